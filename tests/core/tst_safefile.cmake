# The commit on a stick pulled after its rename: the test runs itself again
# with the library that stands in for the stick (support/preload).
kavrel_test_program(core_tst_safefile program)
target_compile_definitions(${program} PRIVATE KAVREL_STICK_FAULTS_LIB="$<TARGET_FILE:stickfaults>")
add_dependencies(${program} stickfaults)
