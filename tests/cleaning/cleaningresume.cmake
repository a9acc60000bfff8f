# The program itself, killed and started again, against the fake board.
kavrel_test_program(cleaning_tst_cleaningresume program)
target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests/app)
set_tests_properties(cleaning_tst_cleaningresume PROPERTIES TIMEOUT 120)
set_property(TEST cleaning_tst_cleaningresume APPEND PROPERTY ENVIRONMENT "KAVREL_BIN=$<TARGET_FILE:Kavrel>")
add_dependencies(cleaning_tst_cleaningresume Kavrel)
if(TARGET fakeboard)
  add_dependencies(cleaning_tst_cleaningresume fakeboard)
endif()
