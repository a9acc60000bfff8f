# The child process of the SafeFile kill test.
add_executable(core_safefile_writer ${CMAKE_CURRENT_LIST_DIR}/safefile_writer.cpp)
target_link_libraries(core_safefile_writer PRIVATE core)
if(TARGET core_tst_safefile)
  add_dependencies(core_tst_safefile core_safefile_writer)
  target_compile_definitions(core_tst_safefile PRIVATE
    SAFEFILE_WRITER="$<TARGET_FILE:core_safefile_writer>")
endif()
