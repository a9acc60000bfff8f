# The child process of the SafeFile kill test.
add_executable(core_safefile_writer ${CMAKE_CURRENT_LIST_DIR}/safefile_writer.cpp)
target_link_libraries(core_safefile_writer PRIVATE core)
if(TARGET core_tst_safefile)
  add_dependencies(core_tst_safefile core_safefile_writer)
  kavrel_test_program(core_tst_safefile program)
  target_compile_definitions(${program} PRIVATE
    SAFEFILE_WRITER="$<TARGET_FILE:core_safefile_writer>")
endif()
