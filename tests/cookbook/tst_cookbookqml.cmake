# The cookbook pages load the QML tree from the resources and use the
# shared QML test support.
target_link_libraries(cookbook_tst_cookbookqml PRIVATE qmlresources qmltestsupport)
