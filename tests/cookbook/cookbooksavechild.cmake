# The program the kill test starts and kills while it saves.
add_executable(cookbooksavechild ${CMAKE_CURRENT_SOURCE_DIR}/cookbooksavechild.cpp)
target_link_libraries(cookbooksavechild PRIVATE cookbook)
add_dependencies(cookbook_tst_cookbookmanager_kill cookbooksavechild)
kavrel_test_program(cookbook_tst_cookbookmanager_kill program)
target_compile_definitions(${program} PRIVATE
  COOKBOOK_SAVE_CHILD="$<TARGET_FILE:cookbooksavechild>")
