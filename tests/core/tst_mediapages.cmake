# The media pages load in a QML scene of the shared QML test support.
kavrel_test_program(core_tst_mediapages program)
target_link_libraries(${program} PRIVATE qmltestsupport)
