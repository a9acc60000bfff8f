#pragma once

// The tests of one folder share one executable. Each test file ends with
// KAVREL_TEST_MAIN(Class) (or its GUILESS or APPLESS form, as Qt Test's
// QTEST_*MAIN), which registers the class under the test's name,
// "<folder>_<file>" (tst_filesystem.cpp in tests/core: "core_tst_filesystem").
// main() runs the test its first argument names, with the rest of the
// arguments:
//   core_tests core_tst_filesystem -v2 isFileAndIsFolder
// An executable of one test runs it without the name, as Qt Test's own main.

#include <QtTest>

namespace TestRegistry {

using Run = int (*)(int argc, char* argv[]);

// Registers the test whose main is `run`, named after `file` (its __FILE__).
bool add(const char* file, Run run);

} // namespace TestRegistry

#define KAVREL_TEST_REGISTER_(TestObject)                                                                     \
    [[maybe_unused]] static const bool kavrelTestRegistered_##TestObject =                                   \
        TestRegistry::add(__FILE__, kavrelTestRun_##TestObject);

#define KAVREL_TEST_MAIN(TestObject)                                                                          \
    static int kavrelTestRun_##TestObject(int argc, char* argv[]) { QTEST_MAIN_IMPL(TestObject) }            \
    KAVREL_TEST_REGISTER_(TestObject)

#define KAVREL_TEST_GUILESS_MAIN(TestObject)                                                                  \
    static int kavrelTestRun_##TestObject(int argc, char* argv[])                                            \
    {                                                                                                        \
        QTest::Internal::callInitMain<TestObject>();                                                         \
        QCoreApplication app(argc, argv);                                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    KAVREL_TEST_REGISTER_(TestObject)

#define KAVREL_TEST_APPLESS_MAIN(TestObject)                                                                  \
    static int kavrelTestRun_##TestObject(int argc, char* argv[])                                            \
    {                                                                                                        \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    KAVREL_TEST_REGISTER_(TestObject)
