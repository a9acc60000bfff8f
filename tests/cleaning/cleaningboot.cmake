# The cleaning inside the main program's model: the app library as well.
target_link_libraries(cleaning_tst_cleaningboot PRIVATE app)
