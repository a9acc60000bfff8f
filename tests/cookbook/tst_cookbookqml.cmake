# The cookbook pages load the QML tree from the resources and use the
# shared QML test support.
target_link_libraries(cookbook_tst_cookbookqml PRIVATE qmlresources qmltestsupport)
target_include_directories(cookbook_tst_cookbookqml PRIVATE ${CMAKE_SOURCE_DIR}/tests/qml)
