# The settings store in a program of its own, with the library that reports
# its syncs preloaded (support/preload): the child of the store's durability
# test.
add_executable(core_settings_saver ${CMAKE_CURRENT_LIST_DIR}/settings_saver.cpp)
target_link_libraries(core_settings_saver PRIVATE core)
if(TARGET core_tst_settingsstore)
  add_dependencies(core_tst_settingsstore core_settings_saver syncdelay)
  set_property(TEST core_tst_settingsstore APPEND PROPERTY ENVIRONMENT
    "KAVREL_SETTINGS_SAVER=$<TARGET_FILE:core_settings_saver>" "KAVREL_SYNC_DELAY_LIB=$<TARGET_FILE:syncdelay>")
endif()
