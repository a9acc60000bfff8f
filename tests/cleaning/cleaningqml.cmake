# The cleaning pages, loaded from the program's QML resources with the
# panel's access objects (tests/qml).
target_link_libraries(cleaning_tst_cleaningqml PRIVATE keyboard qmlresources qmltestsupport Qt5::Quick Qt5::Qml)
target_include_directories(cleaning_tst_cleaningqml PRIVATE ${CMAKE_SOURCE_DIR}/tests/qml)
set_tests_properties(cleaning_tst_cleaningqml PROPERTIES TIMEOUT 120)
