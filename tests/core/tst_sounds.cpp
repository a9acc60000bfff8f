// Alarm sounds and notifications, down to the argument vectors of the player
// and mixer commands (stand-ins that record their calls).

#include "core/NotificationManager.h"
#include "core/NotificationViewController.h"
#include "core/OvenSound.h"
#include "core/platform/Platform.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SoundPlayerAplay.h"
#include "core/SoundPlayerDummy.h"
#include "core/SoundSettingsViewController.h"
#include "core/SoundViewController.h"
#include "core/TaskNotification.h"

#include "CommandRecorder.h"
#include "ManualTimer.h"
#include "StateWait.h"
#include "StderrCapture.h"
#include "StoredOvenSound.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

const QStringList soundCommands{"/usr/bin/aplay", "/usr/bin/gst-launch-0.10", "/usr/bin/amixer"};

// A store that counts its saves.
class CountingStore : public SettingsFromFilesystem
{
public:
    using SettingsFromFilesystem::SettingsFromFilesystem;
    bool save() override
    {
        // Counted before the real save, so an attempt that fails is counted too.
        ++saves;
        return SettingsFromFilesystem::save();
    }
    int saves = 0;
};

// Polls a real peer (a stand-in process) more finely than QTRY_* does, so
// the many short waits of the sequences add up to little.
template<class Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    // The predicate is tried before the deadline is looked at, so a condition that already holds
    // succeeds even with a timeout of 0.
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        // qWait() runs the event loop. A plain sleep would not deliver the process and timer
        // events that most predicates wait for.
        QTest::qWait(2);
    }
    return true;
}

bool isAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only asks whether the process exists. A child that has ended
    // but has not been reaped still exists in this sense, so the answer turns false only after
    // QProcess has collected it.
    return ::kill(pid_t(pid), 0) == 0;
}

// True when every running player process has run its stand-in far enough
// to record itself, and the processes of ended passes are gone.
bool settled(const QObject& player, const CommandRecorder& recorder, const QString& log)
{
    // Process ids are compared, not counts, because the log also keeps the passes that ended long
    // ago.
    QList<qint64> recorded;
    for (const auto& call : recorder.calls(log))
        recorded << call.pid;
    // Relies on the player being the QObject parent of its processes.
    for (QProcess* process : player.findChildren<QProcess*>()) {
        if (process->state() == QProcess::Starting)
            return false;
        if (process->state() == QProcess::Running && !recorded.contains(process->processId()))
            return false;
    }
    // A player without any process is settled as well, so this alone does not prove that something
    // was played.
    return true;
}

// Children forked while armed stop before they run anything, until the
// test closes the write end of the pipe they read: as a child of a busy,
// many-threaded program can stall on a lock another thread held at the fork.
std::atomic<bool> holdChildren{false};
// Both ends of the pipe are set before holdChildren is armed, and a forked child inherits the
// values along with the descriptors.
int heldRead = -1;
int heldWrite = -1;

// Runs in the child right after a fork, where other threads no longer exist and their locks may
// stay locked. It therefore keeps to plain close() and read() calls. The child closes its own copy
// of the write end first, since the pipe would otherwise never reach its end for the child.
void holdChild()
{
    if (!holdChildren)
        return;
    ::close(heldWrite);
    char c;
    // Nothing is ever written to the pipe: read() returns 0 once the last write end is closed, and
    // that ends the loop. Only an interruption by a signal is tried again.
    while (::read(heldRead, &c, 1) < 0 && errno == EINTR) {
    }
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The relative paths in the cases, such as settings and sounds, resolve in this directory.
        m_work.reset(new TestWorkDir);
        m_recorder.reset(new CommandRecorder(soundCommands));
        QVERIFY(m_recorder->isValid());
        // Both player commands write to one log, so a case that mixes wav files with other formats
        // still sees the order of its passes.
        m_recorder->shareLog("aplay", "player");
        m_recorder->shareLog("gst-launch-0.10", "player");
        // Each pass ends at once unless a case holds it: the player's own
        // passes are what these cases count.
        m_recorder->setRunTime("aplay", 0);
    }

    void cleanup()
    {
        // Taken down in the reverse order of init().
        m_recorder.reset();
        m_work.reset();
    }

    void playerVolume_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("mixer");
        // Full volume is 187% at the mixer and the rest is scaled and cut off, not rounded: 50
        // gives 93.5 and so 93, 10 gives 18.7 and so 18, 1 gives 1.87 and so 1.
        QTest::newRow("100") << 100 << "-q sset 'Digital' 187% unmute";
        QTest::newRow("50") << 50 << "-q sset 'Digital' 93% unmute";
        QTest::newRow("10") << 10 << "-q sset 'Digital' 18% unmute";
        QTest::newRow("1") << 1 << "-q sset 'Digital' 1% unmute";
        // Zero does not just set the level to 0%, it also mutes the channel, and the other rows
        // unmute it again.
        QTest::newRow("0 mutes") << 0 << "-q sset 'Digital' 0% mute";
    }

    void playerVolume()
    {
        QFETCH(int, percent);
        QFETCH(QString, mixer);
        SoundPlayerAplay player;
        // Values outside 0 to 100 are ignored, not clamped: a clamped -1 would leave 0 here, not
        // 100. Neither may reach the mixer, which is why one call is expected in the end.
        player.setVolume(101);
        player.setVolume(-1);
        QCOMPARE(player.getVolume(), 100);
        player.setVolume(percent);
        QCOMPARE(player.getVolume(), percent);
        QVERIFY(waitUntil([&] { return !m_recorder->callLines("amixer").isEmpty(); }));
        // In the row for 100 the player already reports that volume, yet the call must still come.
        QCOMPARE(m_recorder->callLines("amixer"), QStringList{mixer});
    }

    // The volume goes to the mixer without waiting for it, not even for its
    // start: a mixer child that stalls before it runs does not stall the
    // panel. Its call still comes once the child goes on.
    void volumeDoesNotWaitForTheMixer()
    {
        // A fork handler cannot be taken back, so the static registers it once for the whole
        // process. Outside this case it does nothing, as holdChildren is false.
        static const int registered = ::pthread_atfork(nullptr, nullptr, holdChild);
        QCOMPARE(registered, 0);
        int fds[2];
        // Close-on-exec keeps programs started meanwhile from inheriting the write end, which
        // would hold the pipe open after the test has closed its own.
        QVERIFY(::pipe2(fds, O_CLOEXEC) == 0);
        heldRead = fds[0];
        heldWrite = fds[1];
        // Should the call wait for the child, the children are let go after
        // a while, so a failure ends.
        std::promise<void> returned;
        std::future<void> done = returned.get_future();
        std::atomic<bool> inTime{false};
        // The thread closes the write end in either outcome: soon after setVolume() returns, or
        // after five seconds if it does not. Only the first sets inTime.
        std::thread release([&] {
            inTime = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            ::close(heldWrite);
        });
        SoundPlayerAplay player;
        // Armed around this one call, so that forks made elsewhere are not held.
        holdChildren = true;
        player.setVolume(50);
        holdChildren = false;
        returned.set_value();
        // After the join the write end is closed and inTime has its final value.
        release.join();
        ::close(heldRead);
        QVERIFY2(inTime, "setting the volume waited for the mixer's child");
        QVERIFY(waitUntil([&] { return !m_recorder->callLines("amixer").isEmpty(); }));
        QCOMPARE(m_recorder->callLines("amixer"), QStringList{QStringLiteral("-q sset 'Digital' 93% unmute")});
    }

    void playerCommand_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("call");
        // Wav files go to aplay, other formats to the GStreamer pipeline. The suffix is compared
        // without regard to case, as the next row shows.
        QTest::newRow("wav") << "sounds/a.wav" << "-q sounds/a.wav";
        QTest::newRow("upper-case WAV") << "sounds/B.WAV" << "-q sounds/B.WAV";
        // playbin needs an absolute, encoded URI; a relative path would be read as a host.
        QTest::newRow("mp3 with a space") << "sounds/my song.mp3" << "playbin uri=file://$PWD/sounds/my%20song.mp3";
        QTest::newRow("ogg absolute") << "$PWD/c.ogg" << "playbin uri=file://$PWD/c.ogg";
    }

    void playerCommand()
    {
        QFETCH(QString, file);
        QFETCH(QString, call);
        // The work directory is known only at run time, so the rows carry a placeholder for it.
        file.replace("$PWD", m_work->path());
        call.replace("$PWD", m_work->path());
        SoundPlayerAplay player;
        // The spy is connected before play(), as a pass that ends at once could otherwise be
        // missed.
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play(file, 1);
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_recorder->callLines("player"), QStringList{call});
        QVERIFY(player.getCurrentFile().isEmpty());
    }

    void playerRepeats_data()
    {
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("passes");
        // A repeat count of 0 does not mean silence, nor does it mean endless, which is -1.
        QTest::newRow("0 is one pass") << 0 << 0 << 1;
        QTest::newRow("1 is one pass") << 1 << 0 << 1;
        QTest::newRow("3 passes") << 3 << 0 << 3;
        QTest::newRow("error ends repeat 3") << 3 << 1 << 1;
        // An endless sound whose player fails must not be restarted over and over. An endless row
        // without an error is left out because it would never finish.
        QTest::newRow("error ends endless repeat") << -1 << 1 << 1;
    }

    void playerRepeats()
    {
        QFETCH(int, repeat);
        QFETCH(int, exitCode);
        QFETCH(int, passes);
        m_recorder->setExitCode("aplay", exitCode);
        SoundPlayerAplay player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play("x.wav", repeat);
        QCOMPARE(player.getCurrentFile(), QString("x.wav"));
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        // Waiting once more after finished gives a surplus pass time to show up in the log before
        // the passes are counted.
        QVERIFY(waitUntil([&] { return settled(player, *m_recorder, "player"); }));
        QCOMPARE(m_recorder->calls("player").size(), passes);
        // The signal comes once per play(), not once per pass.
        QCOMPARE(finished.count(), 1);
        QVERIFY(player.getCurrentFile().isEmpty());
    }

    // The whole-program tests' stand-in player plays a while, as aplay plays
    // a sound: an endless sound starts its next pass no sooner than that,
    // not hundreds of times a second.
    void panelPlayerPassesTakeTheirTime()
    {
        // The case's own recorder goes first: its end puts the seam back.
        m_recorder.reset();
        m_recorder.reset(new CommandRecorder(CommandRecorder::panelCommands()));
        QVERIFY(m_recorder->isValid());
        SoundPlayerAplay player;
        QElapsedTimer sinceStart;
        sinceStart.start();
        player.play("x.wav", -1);
        // The second call in the log means that the first pass has run its course and been
        // followed.
        QVERIFY(waitUntil([&] { return m_recorder->calls("aplay").size() >= 2; }, StateWaitMs));
        // Only a lower bound is checked. The clock started before play(), so a slow machine can
        // lengthen the time but cannot make the check fail.
        QVERIFY2(sinceStart.elapsed() >= CommandRecorder::PlayerPassMs, qPrintable(QString::number(sinceStart.elapsed())));
        // An endless sound does not finish by itself.
        player.stop(true);
    }

    void playerStop()
    {
        m_recorder->setHold("aplay", true);
        SoundPlayerAplay player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play("x.wav", -1);
        QVERIFY(waitUntil([&] { return settled(player, *m_recorder, "player"); }));
        QCOMPARE(m_recorder->calls("player").size(), 1);
        const qint64 pid = m_recorder->calls("player").first().pid;

        // Without kill the pass plays to its end, then nothing follows.
        player.stop(false);
        // stop(false) cancels the repeats but leaves the process alone. The signal sent next
        // stands for the natural end of the pass.
        QVERIFY(isAlive(pid));
        ::kill(pid_t(pid), SIGTERM);
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        // Still one call, although the sound was started as endless.
        QCOMPARE(m_recorder->calls("player").size(), 1);

        // With kill the pass ends at once.
        player.play("y.wav", -1);
        // The log is cumulative: the first entry is x.wav, so two entries mean that y.wav has
        // started.
        QVERIFY(waitUntil([&] { return m_recorder->calls("player").size() == 2; }));
        QCOMPARE(m_recorder->calls("player").size(), 2);
        const qint64 second = m_recorder->calls("player").last().pid;
        player.stop(true);
        QVERIFY(waitUntil([&] { return finished.count() == 2; }));
        QCOMPARE(finished.count(), 2);
        // finished alone does not prove that the process is gone, so its id is checked too.
        QVERIFY(waitUntil([&] { return !isAlive(second); }));
        QVERIFY(player.getCurrentFile().isEmpty());
        QCOMPARE(m_recorder->calls("player").size(), 2);
    }

    void playerReplacedPassIsNotRepeated()
    {
        m_recorder->setHold("aplay", true);
        SoundPlayerAplay player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play("a.wav", -1);
        // Settling between the calls makes sure that a pass is logged before the next one replaces
        // it; a process killed too early would leave no trace.
        QVERIFY(waitUntil([&] { return settled(player, *m_recorder, "player"); }));
        player.play("b.wav", -1);
        QVERIFY(waitUntil([&] { return settled(player, *m_recorder, "player"); }));
        player.play("c.wav", 2);
        QVERIFY(waitUntil([&] { return settled(player, *m_recorder, "player"); }));
        const auto calls = m_recorder->calls("player");
        QCOMPARE(m_recorder->callLines("player"), QStringList({"-q a.wav", "-q b.wav", "-q c.wav"}));
        // Replacing a sound ends its process, otherwise two sounds would play at once.
        QVERIFY(waitUntil([&] { return !isAlive(calls.at(0).pid); }));
        QVERIFY(waitUntil([&] { return !isAlive(calls.at(1).pid); }));
        // Lets a late end of a replaced process reach the player. It must not be taken for the end
        // of c.wav, which would start a fourth pass or clear the current file.
        QCoreApplication::processEvents();
        QCOMPARE(m_recorder->calls("player").size(), 3);
        // A replaced sound does not report finished, and c.wav is still held, so the count stays
        // 0.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(player.getCurrentFile(), QString("c.wav"));
    }

    void playerThatCannotStart()
    {
        // The path does not exist, so the process fails to start, which QProcess reports as an
        // error and not as an exit.
        Platform::setCommand("/usr/bin/aplay", m_work->filePath("missing"));
        StderrCapture err;
        SoundPlayerAplay player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.play("x.wav", -1);
        // The failed start has to end the whole play, even an endless one; a caller waiting for
        // finished would otherwise hang.
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        QVERIFY(player.getCurrentFile().isEmpty());
    }

    void playerDestroyedEndsItsProcess()
    {
        m_recorder->setHold("aplay", true);
        // Held by pointer so that the player can be destroyed in the middle of a pass.
        auto player = std::make_unique<SoundPlayerAplay>();
        player->play("x.wav", -1);
        QVERIFY(waitUntil([&] { return settled(*player, *m_recorder, "player"); }));
        const qint64 pid = m_recorder->calls("player").first().pid;
        player.reset();
        QVERIFY(waitUntil([&] { return !isAlive(pid); }));
    }

    void dummyPlayer()
    {
        // The dummy accepts calls without effect: volume stays 0, no file is current and finished
        // never comes. Cases that wait for the end of a sound therefore need the real player.
        SoundPlayerDummy player;
        QSignalSpy finished(&player, &SoundPlayer::finished);
        player.setVolume(50);
        player.play("x.wav", 1);
        QCOMPARE(player.getVolume(), 0);
        QVERIFY(player.getCurrentFile().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 0);
    }

    // Event sequences through notifications, sounds, player and stand-ins.
    // Ops: nE notify(E), tE:S notifyTimed(E, S), s stopNotification, pT
    // OvenSound::play(T), stop OvenSound::stop, end the running pass ends by
    // itself, fsound / ftimer fire the sound's / the notification's timer.
    void eventSequences_data()
    {
        QTest::addColumn<QString>("ops");
        QTest::addColumn<QStringList>("player");
        QTest::addColumn<QStringList>("mixer");
        QTest::addColumn<QString>("buzzer");
        // The file that is current after the last op, empty when nothing plays; the next column
        // counts the timeout signals of OvenSound.
        QTest::addColumn<QString>("playing");
        QTest::addColumn<int>("timeouts");

        const QString finish = "-q sounds/finishAlarm.wav";
        const QString door = "-q sounds/doorAlarm.WAV";
        const QString cooking = "playbin uri=file://$PWD/sounds/cooking%20door.mp3";
        const QString cleaning = "playbin uri=file://$PWD/sounds/clean.ogg";
        const QString v80 = "-q sset 'Digital' 149% unmute";
        const QString v50 = "-q sset 'Digital' 93% unmute";
        const QString v10 = "-q sset 'Digital' 18% unmute";
        const QString v0 = "-q sset 'Digital' 0% mute";

        // Three passes come from one start and two ends, and the final s kills the third. The
        // mixer is called once, since the volume is set per sound and not per pass.
        QTest::newRow("recipe ready repeats until confirmed")
            << "n1 end end s" << QStringList{finish, finish, finish} << QStringList{v80} << "on off" << "" << 0;
        // The event is already active, so the second notify() does not restart the sound or switch
        // the buzzer again.
        QTest::newRow("same event twice sounds once")
            << "n1 n1" << QStringList{finish} << QStringList{v80} << "on" << "sounds/finishAlarm.wav" << 0;
        // The new event changes file and volume but leaves the buzzer on. It goes off when the
        // notification is stopped, so there is one on and one off.
        QTest::newRow("notice replaces recipe ready, buzzer stays")
            << "n1 n2 end s" << QStringList{finish, door, door} << QStringList{v80, v50} << "on off" << "" << 0;
        // Neither door event switches the buzzer. The sound with volume 0 is still started, only
        // muted at the mixer.
        QTest::newRow("door sounds through the pipeline")
            << "n3 n4" << QStringList{cooking, cleaning} << QStringList{v10, v0} << "" << "sounds/clean.ogg" << 0;
        QTest::newRow("notice stops after its duration")
            << "n2 fsound" << QStringList{door} << QStringList{v50} << "" << "" << 1;
        // The s stops the sound's timer, so firing it later must not cut off the recipe sound. The
        // buzzer gets an off from s although it was never on.
        QTest::newRow("stopped notice leaves no timer behind")
            << "n2 s n1 fsound" << QStringList{door, finish} << QStringList{v50, v80} << "off on"
            << "sounds/finishAlarm.wav" << 0;
        // p1 starts a timer for its 5 seconds. p0 has no duration, and if the old timer were left
        // running it would end the wrong sound.
        QTest::newRow("untimed sound replacing a timed one keeps playing")
            << "p1 p0 fsound" << QStringList{door, finish} << QStringList{v50, v80} << ""
            << "sounds/finishAlarm.wav" << 0;
        // Once the timer has fired, the event is no longer active. The same event then sounds
        // again instead of being taken for a repeat.
        QTest::newRow("timed notification ends its event")
            << "t2:600 ftimer n2" << QStringList{door, door} << QStringList{v50, v50} << "off"
            << "sounds/doorAlarm.WAV" << 0;
        QTest::newRow("timed recipe ready switches the buzzer off at its end")
            << "t1:10 ftimer" << QStringList{finish} << QStringList{v80} << "on off" << "" << 0;
        // The first notification's timer has to end with it, or ftimer would stop the door sound
        // started after it.
        QTest::newRow("stopped notification leaves no timer behind")
            << "t1:600 s n3 ftimer" << QStringList{finish, cooking} << QStringList{v80, v10} << "on off"
            << "sounds/cooking door.mp3" << 0;
        // stopNotification() does nothing without an active event: the sound goes on and no buzzer
        // off is sent.
        QTest::newRow("no event: stop leaves a direct sound playing")
            << "p0 s" << QStringList{finish} << QStringList{v80} << "" << "sounds/finishAlarm.wav" << 0;
        // Four passes but three mixer calls: the last pass repeats the cleaning sound and does not
        // set the volume again.
        QTest::newRow("direct sounds replace each other")
            << "p0 p2 p3 end" << QStringList{finish, cooking, cleaning, cleaning} << QStringList{v80, v10, v0} << ""
            << "sounds/clean.ogg" << 0;
        QTest::newRow("stop ends the sound") << "p3 stop" << QStringList{cleaning} << QStringList{v0} << "" << "" << 0;
        // Five numbers just outside or beyond the valid ranges: none starts a process, and each
        // must leave one line on stderr.
        QTest::newRow("bad numbers are ignored") << "n0 n5 t7:3 p4 p-1" << QStringList{} << QStringList{} << "" << ""
                                                 << 0;
    }

    void eventSequences()
    {
        QFETCH(QString, ops);
        QFETCH(QStringList, player);
        QFETCH(QStringList, mixer);
        QFETCH(QString, buzzer);
        QFETCH(QString, playing);
        QFETCH(int, timeouts);
        for (QString& line : player)
            line.replace("$PWD", m_work->path());

        // Both players are held, so a pass ends only through an op and the sequences do not depend
        // on timing.
        m_recorder->setHold("aplay", true);
        m_recorder->setHold("gst-launch-0.10", true);
        SoundPlayerAplay aplay;
        // OvenSound works with this timer, and the test keeps the pointer to fire it without
        // waiting out the duration.
        auto* soundTimer = new ManualTimer;
        OvenSound sound(&aplay, soundTimer, nullptr);
        sound.setSoundFilePath(OvenSound::RecipeReady, "sounds/finishAlarm.wav");
        sound.setSoundVolume(OvenSound::RecipeReady, 80);
        sound.setSoundFilePath(OvenSound::Notice, "sounds/doorAlarm.WAV");
        sound.setSoundVolume(OvenSound::Notice, 50);
        // The only sound here that is given a duration, so fsound has something to end only after
        // a notice.
        sound.setSoundDuration(OvenSound::Notice, 5);
        sound.setSoundFilePath(OvenSound::CookingDoorOpen, "sounds/cooking door.mp3");
        sound.setSoundVolume(OvenSound::CookingDoorOpen, 10);
        sound.setSoundFilePath(OvenSound::CleaningDoorOpen, "sounds/clean.ogg");
        sound.setSoundVolume(OvenSound::CleaningDoorOpen, 0);
        auto* notificationTimer = new ManualTimer;
        NotificationManager notifications(&sound, notificationTimer, nullptr);
        QSignalSpy buzzerSpy(&notifications, &NotificationManager::signalTowerBuzzerRequested);
        QSignalSpy timeoutSpy(&sound, &OvenSound::timeout);
        StderrCapture err;

        // Counts the ops with an invalid number as they run, to be compared with the lines on
        // stderr at the end.
        int badNumbers = 0;
        for (const QString& op : ops.split(' ')) {
            if (op == "s") {
                notifications.stopNotification();
            } else if (op == "stop") {
                sound.stop();
            } else if (op == "fsound") {
                soundTimer->fire();
            } else if (op == "ftimer") {
                notificationTimer->fire();
            } else if (op == "end") {
                const auto calls = m_recorder->calls("player");
                QVERIFY(!calls.isEmpty());
                // Every op settles before the next, so the last entry in the log is the pass that
                // runs now.
                const qint64 pid = calls.last().pid;
                ::kill(pid_t(pid), SIGTERM);
                // Waits until QProcess has collected the old process. Otherwise settled() could
                // find it still in the state before the end and return ahead of the next pass.
                QVERIFY(waitUntil([&] { return !isAlive(pid); }));
            } else if (op.startsWith('n')) {
                const int event = op.mid(1).toInt();
                // The comparison adds 0 or 1. Events are valid from 1 to 4, whereas the sound
                // types further down run from 0 to 3.
                badNumbers += event < 1 || event > 4;
                notifications.notify(NotificationManager::Event(event));
            } else if (op.startsWith('t')) {
                const QStringList parts = op.mid(1).split(':');
                const int event = parts.at(0).toInt();
                badNumbers += event < 1 || event > 4;
                notifications.notifyTimed(NotificationManager::Event(event), parts.at(1).toInt());
                // A refused event need not touch the timer, so the interval is checked for valid
                // ones: 600 seconds become 600000 milliseconds.
                if (event >= 1 && event <= 4)
                    QCOMPARE(notificationTimer->interval(), parts.at(1).toInt() * 1000);
            } else if (op.startsWith('p')) {
                const int type = op.mid(1).toInt();
                badNumbers += type < 0 || type > 3;
                sound.play(OvenSound::SoundType(type));
            } else {
                QFAIL(qPrintable("unknown op " + op));
            }
            QVERIFY(waitUntil([&] { return settled(aplay, *m_recorder, "player"); }));
        }

        QCOMPARE(m_recorder->callLines("player"), player);
        // settled() covers only the player log, so the mixer calls need a wait of their own.
        // Waiting for at least the expected number lets surplus calls still fail the comparison.
        QVERIFY(waitUntil([&] { return m_recorder->callLines("amixer").size() >= mixer.size(); }));
        QStringList mixerCalls = m_recorder->callLines("amixer");
        // Separate mixer processes may record themselves in any order, so both lists are sorted:
        // what was called is compared, not in which order.
        mixerCalls.sort();
        mixer.sort();
        QCOMPARE(mixerCalls, mixer);
        QStringList buzzerCalls;
        for (const auto& call : buzzerSpy)
            buzzerCalls << (call.at(0).toBool() ? "on" : "off");
        QCOMPARE(buzzerCalls.join(' '), buzzer);
        // A killed pass ends asynchronously.
        QVERIFY(waitUntil([&] { return aplay.getCurrentFile() == playing; }));
        QCOMPARE(aplay.getCurrentFile(), playing);
        QCOMPARE(timeoutSpy.count(), timeouts);
        // One line for each refused number also means that valid ops print nothing.
        QCOMPARE(QString(err.text()).count('\n'), badNumbers);
    }

    void soundTimers()
    {
        auto* timer = new ManualTimer;
        SoundPlayerDummy player;
        OvenSound sound(&player, timer, nullptr);
        // Durations are in seconds and the timer counts milliseconds, hence 5000 below.
        sound.setSoundDuration(OvenSound::RecipeReady, 5);
        sound.play(OvenSound::RecipeReady);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 5000);
        sound.stop();
        QVERIFY(!timer->isActive());
        // playTimed() uses the given 7 seconds, although no duration has been set for this sound.
        sound.playTimed(OvenSound::Notice, 7);
        QCOMPARE(timer->interval(), 7000);
        QVERIFY(timer->isActive());
    }

    void tryAudio_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<QString>("mixer");
        QTest::newRow("150 is full") << 150 << "-q sset 'Digital' 187% unmute";
        // A volume below the range becomes full volume here, not silence. This differs from
        // setVolume() of the player, which ignores such values.
        QTest::newRow("-5 is full") << -5 << "-q sset 'Digital' 187% unmute";
        QTest::newRow("100 is full") << 100 << "-q sset 'Digital' 187% unmute";
        QTest::newRow("40") << 40 << "-q sset 'Digital' 74% unmute";
        QTest::newRow("0 mutes") << 0 << "-q sset 'Digital' 0% mute";
    }

    void tryAudio()
    {
        QFETCH(int, volume);
        QFETCH(QString, mixer);
        SoundPlayerAplay player;
        OvenSound sound(&player, nullptr);
        QSignalSpy finished(&player, &SoundPlayer::finished);
        sound.tryAudio("sounds/x.wav", volume);
        // The trial is not repeated: finished arrives without a stop.
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_recorder->callLines("player"), QStringList{"-q sounds/x.wav"});
        QVERIFY(waitUntil([&] { return !m_recorder->callLines("amixer").isEmpty(); }));
        QCOMPARE(m_recorder->callLines("amixer"), QStringList{mixer});
    }

    void reconfigureFreshStore()
    {
        CountingStore store("settings");
        SoundPlayerDummy player;
        OvenSound sound(&player, nullptr);
        // The store is empty, so the defaults are written into it and saved in one go, not key by
        // key.
        sound.reconfigure(store);
        QCOMPARE(store.saves, 1);

        // A second store reads the files again, which shows what reached the disk and not what the
        // first store holds in memory.
        SettingsFromFilesystem reread("settings");
        SettingsGroup& group = reread.getGroup("sound");
        // Four sounds with three settings apiece: file, volume and duration.
        QCOMPARE(group.getSettings().size(), 12);
        QCOMPARE(group.get("finishAlarm").toString(), QString("sounds/finishAlarm.wav"));
        QCOMPARE(group.get("doorAlarm").toString(), QString("sounds/doorAlarm.wav"));
        QCOMPARE(group.get("cookingDoorAlarm").toString(), QString("sounds/doorAlarm.wav"));
        QCOMPARE(group.get("cleaningDoorAlarm").toString(), QString("sounds/doorAlarm.wav"));
        for (const char* key : {"finishAlarm", "doorAlarm", "cookingDoorAlarm", "cleaningDoorAlarm"}) {
            QCOMPARE(group.get(QString(key) + "Volume").toInt(), 100);
            QCOMPARE(group.get(QString(key) + "Duration").toInt(), 0);
        }

        // A second reconfiguration finds everything and writes nothing.
        sound.reconfigure(store);
        QCOMPARE(store.saves, 1);
    }

    void reconfigureReadsStore()
    {
        // The first sound is complete and the second has only its file, so one reconfiguration has
        // to both read values and fill gaps.
        QVERIFY(m_work->write("settings/sound",
                              "finishAlarm=sounds/ding.ogg\nfinishAlarmDuration=12\nfinishAlarmVolume=35\n"
                              "doorAlarm=sounds/knock.wav\n"));
        CountingStore store("settings");
        SoundPlayerDummy player;
        OvenSound sound(&player, nullptr);
        sound.reconfigure(store);
        QCOMPARE(sound.getSoundFilePath(OvenSound::RecipeReady), QString("sounds/ding.ogg"));
        QCOMPARE(sound.getSoundDuration(OvenSound::RecipeReady), 12);
        QCOMPARE(sound.getSoundVolume(OvenSound::RecipeReady), 35);
        // A missing volume means full volume, not silence; it is written back.
        QCOMPARE(sound.getSoundFilePath(OvenSound::Notice), QString("sounds/knock.wav"));
        QCOMPARE(sound.getSoundVolume(OvenSound::Notice), 100);
        QCOMPARE(sound.getSoundDuration(OvenSound::Notice), 0);
        QCOMPARE(store.saves, 1);
        SettingsFromFilesystem reread("settings");
        QCOMPARE(reread.get("sound", "doorAlarmVolume").toInt(), 100);
        // Writing back the missing values must not overwrite those that were already set.
        QCOMPARE(reread.get("sound", "finishAlarmVolume").toInt(), 35);
    }

    void outOfRangeTypes()
    {
        SoundPlayerDummy player;
        OvenSound sound(&player, nullptr);
        StderrCapture err;
        // The casts build values just outside the enum, 4 above and -1 below, which must not reach
        // the storage of the four sounds.
        sound.setSoundFilePath(OvenSound::SoundType(4), "x.wav");
        sound.setSoundVolume(OvenSound::SoundType(4), 5);
        sound.setSoundDuration(OvenSound::SoundType(-1), 5);
        QCOMPARE(sound.getSoundFilePath(OvenSound::SoundType(4)), QString());
        // For an unknown type the volume is -1, which no valid sound can have, while file and
        // duration are empty and 0.
        QCOMPARE(sound.getSoundVolume(OvenSound::SoundType(4)), -1);
        QCOMPARE(sound.getSoundDuration(OvenSound::SoundType(4)), 0);
        // The four real sounds still have their defaults, so the refused setters changed nothing
        // next to them.
        for (int type = 0; type < 4; ++type) {
            QVERIFY(sound.getSoundFilePath(OvenSound::SoundType(type)).startsWith("sounds/"));
            QCOMPARE(sound.getSoundVolume(OvenSound::SoundType(type)), 100);
            QCOMPARE(sound.getSoundDuration(OvenSound::SoundType(type)), 0);
        }
        // The three setters print one line apiece; the getters stay silent.
        QCOMPARE(QString(err.text()).count('\n'), 3);
    }

    void settingsPage()
    {
        CountingStore store("settings");
        SoundPlayerAplay player;
        // This sound object is given the store as well, so that a save from the page ends up in
        // the files read back below.
        StoredOvenSound sound(&player, &store);
        sound.reconfigure(store);
        SoundSettingsViewController controller(&sound);
        QSignalSpy changed(&controller, &SoundSettingsViewController::changed);
        QCOMPARE(controller.property("soundStorageFolder").toString(), QString("sounds"));
        QVERIFY(qobject_cast<QAbstractItemModel*>(controller.property("fileList").value<QObject*>()));

        // The page talks to the controller by emitting its signals, and the test does the same.
        emit controller.noticeSoundChanged("beep.ogg");
        emit controller.noticeVolumeChanged(42);
        emit controller.noticeDurationChanged(9);
        emit controller.cleaningDoorOpenSoundChanged("bell.wav");
        QCOMPARE(changed.count(), 4);
        // The page deals in bare file names: the folder is added when the name is stored and taken
        // off again when the property is read.
        QCOMPARE(sound.getSoundFilePath(OvenSound::Notice), QString("sounds/beep.ogg"));
        QCOMPARE(controller.property("noticeSound").toString(), QString("beep.ogg"));
        QCOMPARE(controller.property("noticeVolume").toFloat(), 42.0f);
        QCOMPARE(controller.property("noticeDuration").toInt(), 9);
        QCOMPARE(controller.property("cleaningDoorOpenSound").toString(), QString("bell.wav"));
        QCOMPARE(controller.property("recipeReadySound").toString(), QString("finishAlarm.wav"));

        // Names from the page stay inside the sound folder.
        {
            // The capture is limited to this block, so that only the refusals are counted.
            StderrCapture err;
            emit controller.recipeReadySoundChanged("../../etc/passwd");
            emit controller.recipeReadySoundChanged("/etc/passwd");
            emit controller.recipeReadySoundChanged(".hidden");
            emit controller.playClicked("../secret.wav", 50);
            // One line per refused name: a way out through the parent folder, an absolute path, a
            // hidden file, and the same check on the play button.
            QCOMPARE(QString(err.text()).count('\n'), 4);
        }
        QCOMPARE(sound.getSoundFilePath(OvenSound::RecipeReady), QString("sounds/finishAlarm.wav"));
        // Still the count from before the block: a refused name does not announce a change.
        QCOMPARE(changed.count(), 4);

        emit controller.saveClicked();
        SettingsFromFilesystem reread("settings");
        QCOMPARE(reread.get("sound", "doorAlarm").toString(), QString("sounds/beep.ogg"));
        QCOMPARE(reread.get("sound", "doorAlarmVolume").toInt(), 42);
        QCOMPARE(reread.get("sound", "doorAlarmDuration").toInt(), 9);
        QCOMPARE(reread.get("sound", "cleaningDoorAlarm").toString(), QString("sounds/bell.wav"));

        QSignalSpy finished(&player, &SoundPlayer::finished);
        emit controller.playClicked("beep.ogg", 60);
        QVERIFY(waitUntil([&] { return finished.count() == 1; }));
        QCOMPARE(finished.count(), 1);
        // The list holds just this call, so the refused ../secret.wav was never started either.
        QCOMPARE(m_recorder->callLines("player"),
                 QStringList{"playbin uri=file://" + m_work->path() + "/sounds/beep.ogg"});
    }

    void soundViewController()
    {
        m_recorder->setHold("aplay", true);
        SoundPlayerAplay player;
        OvenSound sound(&player, nullptr);
        auto controller = std::make_unique<SoundViewController>(&sound);
        // The controller must not take the sound as its QObject parent; the unique_ptr owns it,
        // and a parent would be a second owner.
        QVERIFY(!controller->parent());
        sound.setSoundFilePath(OvenSound::CookingDoorOpen, "cook.wav");
        emit controller->cookingDoor();
        QCOMPARE(player.getCurrentFile(), QString("cook.wav"));
        emit controller->stop();
        // The held pass is killed by stop, and the player clears its file only after the process
        // has ended.
        QVERIFY(waitUntil([&] { return player.getCurrentFile().isEmpty(); }));
    }

    void notificationViewController()
    {
        SoundPlayerDummy player;
        OvenSound sound(&player, nullptr);
        auto* timer = new ManualTimer;
        NotificationManager manager(&sound, timer, nullptr);
        TaskNotification tasks;
        NotificationViewController controller(&manager, &tasks);
        QSignalSpy buzzer(&manager, &NotificationManager::signalTowerBuzzerRequested);
        QSignalSpy message(&controller, &NotificationViewController::messageNotificationRequested);
        QSignalSpy showNotification(&controller, &NotificationViewController::showNotificationChanged);
        QSignalSpy showDialog(&controller, &NotificationViewController::showCleaningDialogChanged);
        QSignalSpy profile(&controller, &NotificationViewController::cleaningProfileChanged);
        QSignalSpy busy(&controller, &NotificationViewController::busyChanged);
        QSignalSpy startCleaning(&manager, &NotificationManager::startScheduledCleaning);

        manager.showMessage("Time for a cleaning", 3);
        QCOMPARE(message.count(), 1);
        QCOMPARE(message.at(0).at(0).toString(), QString("Time for a cleaning"));
        QCOMPARE(message.at(0).at(1).toInt(), 3);

        // Reminder levels: 1 shows only, 2 and 3 open the dialog, 0 leaves it.
        manager.notifyCleaningProfileEvent(1);
        QCOMPARE(controller.property("showNotification").toInt(), 1);
        QCOMPARE(controller.property("showCleaningDialog").toInt(), 0);
        QCOMPARE(showDialog.count(), 0);
        manager.notifyCleaningProfileEvent(2);
        QCOMPARE(controller.property("showCleaningDialog").toInt(), 2);
        manager.notifyCleaningProfileEvent(3);
        QCOMPARE(controller.property("showCleaningDialog").toInt(), 3);
        manager.notifyCleaningProfileEvent(0);
        QCOMPARE(controller.property("showNotification").toInt(), 0);
        QCOMPARE(controller.property("showCleaningDialog").toInt(), 3);
        // Four calls with the levels 1, 2, 3 and 0 give four signals, but only 2 and 3 changed the
        // dialog.
        QCOMPARE(showNotification.count(), 4);
        QCOMPARE(showDialog.count(), 2);
        controller.setShowCleaningDialog(0);
        // Setting the value it already has emits nothing, so the two calls add one signal to the
        // two before.
        controller.setShowCleaningDialog(0);
        QCOMPARE(showDialog.count(), 3);

        manager.notifyCleaningProfileInfo("Intensive", "14:30");
        QCOMPARE(profile.count(), 1);
        QCOMPARE(controller.property("cleaningProfileName").toString(), QString("Intensive"));
        QCOMPARE(controller.property("cleaningProfileTime").toString(), QString("14:30"));

        emit controller.notifyNotice();
        emit controller.stop();
        // The notice does not switch the buzzer on, so the single request comes from stop and is
        // an off.
        QCOMPARE(buzzer.count(), 1);
        QCOMPARE(buzzer.at(0).at(0).toBool(), false);
        emit controller.startCleaning();
        QCOMPARE(startCleaning.count(), 1);

        const int task = tasks.registerTask();
        tasks.startTask(task);
        QCOMPARE(busy.count(), 1);
        QVERIFY(controller.property("isDeviceBusy").toBool());
        tasks.stopTask(task);
        // Stopping the last task does not end the busy state at once: a timer runs first, which
        // bridges short gaps between tasks.
        QVERIFY(tasks.finishTimer()->isActive());
        // Restarted with 0 milliseconds, the timer fires on the next turn of the event loop, so
        // the test need not sit out the real delay.
        tasks.finishTimer()->start(0);
        QVERIFY(waitUntil([&] { return busy.count() == 2; }));
        QCOMPARE(busy.count(), 2);
        QVERIFY(!controller.property("isDeviceBusy").toBool());
    }

private:
    // Members are destroyed in reverse order, so the recorder goes before the work directory here
    // too, as in cleanup().
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_recorder;
};

KAVREL_TEST_MAIN(TestSounds)
#include "tst_sounds.moc"
