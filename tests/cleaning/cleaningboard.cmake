# A run against the fake board (free ports).
target_link_libraries(cleaning_tst_cleaningboard PRIVATE app)
set_tests_properties(cleaning_tst_cleaningboard PROPERTIES TIMEOUT 60)
if(TARGET fakeboard)
  add_dependencies(cleaning_tst_cleaningboard fakeboard)
endif()
