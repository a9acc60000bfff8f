# A run against the fake board (free ports).
kavrel_test_program(cleaning_tst_cleaningboard program)
target_link_libraries(${program} PRIVATE app)
set_tests_properties(cleaning_tst_cleaningboard PROPERTIES TIMEOUT 60)
if(TARGET fakeboard)
  add_dependencies(cleaning_tst_cleaningboard fakeboard)
endif()
