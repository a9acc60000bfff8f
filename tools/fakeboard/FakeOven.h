#pragma once

// The oven the fake control board plays: its bank of holding registers, set
// up as an idle oven, and the board's reactions to what the panel writes.

#include "FakeCleaning.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QVector>

#include <array>
#include <functional>

class EventLog;

class FakeOven
{
public:
    static constexpr int RegisterCount = 2048;

    // One write of the panel, kept for tests.
    struct Write {
        qint64 msecs = 0; // since the fake started
        QString source;   // the transport: "sim" or "rtu"
        int address = 0;
        QVector<quint16> values;
    };

    explicit FakeOven(EventLog& log);

    // Back to the power-on image; forgets the writes and the counters, and
    // drops the writes still waiting out the lag (the lag itself stays).
    void powerUp();

    // A register transaction of the panel. False (and nothing done) when the
    // range leaves the bank.
    bool read(int address, int count, quint16* destination) const;
    bool write(const QString& source, int address, int count, const quint16* values);

    // A change on the board's side (a test, the demo door): no entry in the
    // write log, and no reaction but the cooking state following the door.
    bool set(int address, const QVector<quint16>& values);
    quint16 value(int address) const;

    // The simulator's digital inputs, as the demo door toggles them.
    bool setDigitalInput(int input, bool on);

    const QVector<Write>& writes() const { return m_writes; }
    void clearWrites() { m_writes.clear(); }
    qint64 elapsed() const { return m_clock.elapsed(); }

    // A board that shows records late: each write of the panel is answered
    // and logged (writes()) as it arrives, but takes effect on the bank, with
    // the board's reaction, milliseconds later, in the order written. Real
    // time on the event loop, not the board's clock: advance() does not
    // hurry it. 0 (the default): at once, once the writes waiting are done.
    // Sets the lag of every write: a lag of steps goes.
    void setWriteLag(int milliseconds);
    int writeLag() const { return m_writeLag; }
    // A board that takes a stop at once but needs its time for a step: the
    // records that start a cooking step (a pre-step too) or a cleaning step
    // take effect milliseconds late, the next count of them (every one for
    // a count below 1), while stops, holds and every other write keep the
    // lag of every write. In the order written with all the others.
    void setStepLag(int milliseconds, int count = 0);
    // -1: none.
    int stepLag() const { return m_stepLag; }
    // How many records the lag of steps still holds back; 0: every one.
    int stepLagsLeft() const { return m_stepLagsLeft; }
    // Writes still waiting to take effect.
    int waitingWrites() const { return m_lateWrites.size(); }

    int restarts() const { return m_restarts; }
    int shutdownAcknowledgements() const { return m_shutdownAcks; }

    // Errors of the board. It reports one event at a time in its error
    // registers and puts up the next only once the panel has confirmed the
    // last; events wait in order until then.
    using ErrorCodes = std::array<quint16, 4>;
    // False when the error is present already.
    bool raiseError(const ErrorCodes& codes, bool recoverable);
    // Reports the error's recovery; false when it is not present.
    bool clearError(const ErrorCodes& codes);
    // Recovers every present error; returns how many.
    int clearAllErrors();
    const QVector<ErrorCodes>& activeErrors() const { return m_activeErrors; }
    int pendingErrorReports() const { return m_pendingReports.size(); }
    int errorAcknowledgements() const { return m_errorAcks; }

    // Puts a failed assertion of the firmware into the assertion report (line
    // 0 takes it back). False when the file name does not fit its 32 bytes.
    bool setAssertion(const QByteArray& fileName, quint16 line, quint32 programCounter = 0);

    static QVector<quint16> powerOnImage();

    // Service processes that take time: a boiler flush the panel asks for
    // (242 = 4 from the cooking page, 5 manual from the service screens, 12
    // the cleaning's automatic flush) ends with status 6 after
    // ManualBoilerFlushSeconds of the board's clock.
    static constexpr int ManualBoilerFlushSeconds = 5;

    // Cooking (FakeOvenCooking.cpp). The cooking step the board runs, as
    // its record gave it.
    struct CookingRun {
        quint16 processType = 0;
        quint16 stopType = 0;
        quint16 setPoint = 0;   // chamber, 1/100 C
        quint16 coreTarget = 0; // core probe, 1/100 C
        int step = 0;           // 1-based, as the record counts
        int steps = 0;
        quint16 fan = 0;        // fan level x 20, as written
        quint16 humidity = 0;   // humidity-feature level x 20, as written
    };
    // Runs the board's clock: every simulated second moves the temperatures
    // and the running step.
    void advance(int seconds);
    const CookingRun& cookingRun() const { return m_cookingRun; }
    // Registers 139-141.
    int cookingState() const;
    unsigned cookingRemainingTime() const;
    // One line for the control channel: state, remaining time, step, set-points
    // and temperatures (1/100 C), then the fan and humidity words the step's
    // record carried.
    QString cookingSummary() const;

    // The board's clock runs scale times faster than real time as tick()
    // finds it; advance() moves it on at once.
    void setTimeScale(int scale);
    int timeScale() const { return m_timeScale; }
    void tick();
    // Told every move of the board's clock (the cleaning gateway follows it).
    void setClockListener(std::function<void(int seconds)> listener) { m_clockListener = std::move(listener); }

    // Cleaning (FakeCleaning).
    const FakeCleaning& cleaning() const { return m_cleaning; }
    FakeCleaning& cleaning() { return m_cleaning; }

private:
    void advanceService(int seconds);
    // The service screens' commands: fan commands show in the fan status
    // words, a manual boiler flush starts.
    void reactService(int address, int count);
    static void putServiceStatus(QVector<quint16>& bank);

    // A write's effect: the bank, then the board's reaction; a cooking-step
    // record is judged with operatingMode.
    void apply(int address, const QVector<quint16>& values, quint16 operatingMode);
    // The lag a write gets: the lag of steps for a record that starts a
    // step while one is set (and counts it off), else the lag of every write.
    int lagOf(int address, const QVector<quint16>& values);
    // A whole cooking-step record that starts a step or pre-step
    // (FakeOvenCooking.cpp).
    static bool startsCookingStep(int address, const QVector<quint16>& values);
    void applyDueWrites();
    void scheduleLateWrites();
    void react(int address, int count, quint16 shutdownStatusBefore, quint16 operatingMode);
    void restart();
    void forgetErrors();
    void putUpNextErrorReport();

    // Cooking (FakeOvenCooking.cpp).
    void reactToCookingWrite(int address, int count, quint16 operatingMode);
    void takeCookingStep(quint16 operatingMode);
    void holdCookingStep();
    void followDoor();
    void cookOneSecond();
    void moveTemperatures();
    void endCookingStep();
    void setCookingState(quint16 state);
    void setCookingRemainingTime(unsigned seconds);
    bool isCookingStepRunning() const;
    void resetCooking();

    struct ErrorReport {
        quint16 status = 0;
        ErrorCodes codes {};
    };

    EventLog& m_log;
    QVector<quint16> m_bank;
    QVector<Write> m_writes;
    QElapsedTimer m_clock;
    int m_restarts = 0;
    int m_shutdownAcks = 0;
    QVector<ErrorCodes> m_activeErrors;
    QVector<ErrorReport> m_pendingReports;
    int m_errorAcks = 0;
    // Seconds the running boiler flush has left; -1 for none.
    int m_flushLeft = -1;
    // The flush request that runs (242 as the panel wrote it).
    quint16 m_flushRequest = 0;
    CookingRun m_cookingRun;
    FakeCleaning m_cleaning;
    int m_timeScale = 1;
    QElapsedTimer m_tickClock;
    qint64 m_pendingMs = 0;
    std::function<void(int)> m_clockListener;

    // Writes waiting out the lag, in the order they came.
    struct LateWrite {
        qint64 due = 0; // m_clock's milliseconds
        QString source;
        int address = 0;
        QVector<quint16> values;
        quint16 operatingMode = 0; // in force when it was written
    };
    int m_writeLag = 0;
    int m_stepLag = -1;
    int m_stepLagsLeft = 0;
    QQueue<LateWrite> m_lateWrites;
    QTimer m_lagTimer;
    // Register 17 as the panel's writes and the board's sets have left it in
    // the order they came, the late writes counted as written: the mode a
    // record is judged with.
    quint16 m_modeAsWritten = 0;
};
