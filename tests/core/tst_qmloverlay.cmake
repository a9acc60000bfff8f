# The overlay interceptor over a small tree of its own and its overlay.
kavrel_test_program(core_tst_qmloverlay program)
target_sources(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/data/qmloverlay/qmloverlay.qrc)
