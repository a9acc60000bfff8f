// The hardware service's program with shortened times, for the tests that
// run it as a process of its own: the same assembly as the real program, with
// the command limit, the pause after the audio server and the sampling
// interval taken from the environment, and the allowed caller's uid too.

#include "core/TimerImplementation.h"
#include "hestovar/CallerCheck.h"
#include "hestovar/HestovarService.h"
#include "hestovar/StartCommands.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace {

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Samples at the test's pace whatever interval the service asks for.
class TestbedTimer : public TimerImplementation
{
public:
    explicit TestbedTimer(int intervalMs) : m_intervalMs(intervalMs) {}
    void setInterval(int) override { TimerImplementation::setInterval(m_intervalMs); }

private:
    int m_intervalMs;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    CallerCheck::setAllowedUid(uint(fromEnvironment("HESTOVAR_TESTBED_ALLOWED_UID", 0)));
    StartCommandTimes times;
    times.commandLimitMs = fromEnvironment("HESTOVAR_TESTBED_LIMIT_MS", times.commandLimitMs);
    times.pauseAfterAudioMs = fromEnvironment("HESTOVAR_TESTBED_PAUSE_MS", times.pauseAfterAudioMs);
    runStartCommands(times);
    HestovarService service(std::make_unique<TestbedTimer>(
        fromEnvironment("HESTOVAR_TESTBED_SAMPLING_MS", QSensorManager::samplingIntervalMs)));
    service.registerObjects(QDBusConnection::systemBus());
    return application.exec();
}
