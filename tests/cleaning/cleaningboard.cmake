# A run against the fake board (free ports), in shards (TIMEOUT 60 each).
kavrel_test_program(cleaning_tst_cleaningboard program)
target_link_libraries(${program} PRIVATE app)
if(TARGET fakeboard)
  add_dependencies(cleaning_tst_cleaningboard fakeboard)
endif()
