# The cleaning inside the main program's model: the app library as well.
kavrel_test_program(cleaning_tst_cleaningboot program)
target_link_libraries(${program} PRIVATE app)
