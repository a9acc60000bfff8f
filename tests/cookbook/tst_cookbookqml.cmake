# The cookbook pages load the QML tree from the resources and use the
# shared QML test support.
kavrel_test_program(cookbook_tst_cookbookqml program)
target_link_libraries(${program} PRIVATE qmlresources qmltestsupport)
