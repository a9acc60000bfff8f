# The pages load the QML tree from the resources and reach them through the
# root QML with the panel's access objects (tests/qml).
target_link_libraries(records_tst_importexportpages PRIVATE qmlresources qmltestsupport Qt5::Quick Qt5::Qml)
target_include_directories(records_tst_importexportpages PRIVATE ${CMAKE_SOURCE_DIR}/tests/qml)
