# The overlay interceptor over a small tree of its own and its overlay.
set_property(TARGET core_tst_qmloverlay APPEND PROPERTY SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/data/qmloverlay/qmloverlay.qrc)
set_target_properties(core_tst_qmloverlay PROPERTIES AUTORCC ON)
