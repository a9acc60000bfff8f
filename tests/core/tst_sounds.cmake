# Many short sequences against stand-in player processes: a minute is not
# enough on a machine busy with other tests, and the guard is only for a hang.
set_tests_properties(core_tst_sounds PROPERTIES TIMEOUT 180)
