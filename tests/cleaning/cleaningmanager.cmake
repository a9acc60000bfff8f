# The HACCP recorder listens to the cleaning manager (CleaningHaccp.h).
kavrel_test_program(cleaning_tst_cleaningmanager program)
target_link_libraries(${program} PRIVATE records)
