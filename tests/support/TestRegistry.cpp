#include "TestRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// By test name; filled by the test files' static initialisers.
std::map<std::string, TestRegistry::Run>& tests()
{
    static std::map<std::string, TestRegistry::Run> registered;
    return registered;
}

// "<folder>_<file>" of ".../tests/<folder>/<file>.cpp".
std::string testName(const char* file)
{
    const QStringList parts = QString::fromLocal8Bit(file).split(QLatin1Char('/'));
    const QString stem = parts.last().section(QLatin1Char('.'), 0, 0);
    const QString folder = parts.size() > 1 ? parts.at(parts.size() - 2) : QString();
    return (folder.isEmpty() ? stem : folder + QLatin1Char('_') + stem).toStdString();
}

} // namespace

bool TestRegistry::add(const char* file, Run run)
{
    const std::string name = testName(file);
    if (!tests().emplace(name, run).second) {
        std::fprintf(stderr, "Two tests are named %s\n", name.c_str());
        std::abort();
    }
    return true;
}

// Picks and runs the test: main() of every test executable.
int main(int argc, char* argv[])
{
    const auto& registered = tests();
    const auto named = argc > 1 ? registered.find(argv[1]) : registered.end();
    if (named != registered.end()) {
        // The test runs as the program of its name would: QCoreApplication
        // takes the application name, Qt Test its output's name from
        // argv[0].
        std::string program(argv[0]);
        const size_t slash = program.rfind('/');
        program = (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + named->first;
        std::vector<char*> arguments{program.data()};
        arguments.insert(arguments.end(), argv + 2, argv + argc);
        arguments.push_back(nullptr);
        return named->second(argc - 1, arguments.data());
    }
    if (registered.size() == 1)
        return registered.begin()->second(argc, argv);

    std::fprintf(stderr, "Usage: %s <test> [Qt Test options]\nTests:\n", argc > 0 ? argv[0] : "tests");
    for (const auto& test : registered)
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}
