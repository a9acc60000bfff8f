# The cleaning pages, loaded from the program's QML resources with the
# panel's access objects (tests/qml).
kavrel_test_program(cleaning_tst_cleaningqml program)
target_link_libraries(${program} PRIVATE keyboard qmlresources qmltestsupport Qt5::Quick Qt5::Qml)
target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests/qml)
set_tests_properties(cleaning_tst_cleaningqml PROPERTIES TIMEOUT 120)
