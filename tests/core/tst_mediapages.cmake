# The media pages load in a QML scene of the shared QML test support.
target_link_libraries(core_tst_mediapages PRIVATE qmltestsupport)
