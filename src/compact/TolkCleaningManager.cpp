/*
 * Runs one cleaning job at a time over the gateway link and turns the status records into states,
 * prompts and errors. A start builds message 1 from the loaded profile, opens the job and lets
 * records in. An accepted record waits in receivedStatus until the timer runs processStatus, which
 * compares it with the record before and acts on the groups that changed. Stops, reported faults
 * and device limits go through requestStop, which closes the job and shuts records out again. This
 * state lives in Impl; a marker file carries an owed rinse across a power loss.
 */
#include "compact/TolkCleaningManager.h"

#include "cleaning/UserCleaningProfile.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "compact/CleaningStatus.h"
#include "compact/TolkGatewayManager.h"
#include "compact/TolkPpcProt.h"
#include "core/Filesystem.h"
#include "core/SafeFile.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/TimerImplementation.h"
#include "core/nncc/message.h"
#include "core/nncc/socket_types.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "ovenconfig/OvenConfigManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUuid>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

// Cleaning states and interactions this manager uses.
constexpr int StateIdle = CleaningManager::Idle;
constexpr int StateRunning = CleaningManager::Running;
constexpr int StateFinished = CleaningManager::Finished;
constexpr int StateBlocked = CleaningManager::Problem;
constexpr int StateStoppedByUi = CleaningManager::Canceled;

constexpr int InteractionNone = CleaningManager::None;
constexpr int InteractionCloseDoor = CleaningManager::CloseDoor;
constexpr int InteractionTooHot = CleaningManager::CoolDownOpenDoor;
constexpr int InteractionWater = CleaningManager::NeedsWater;
constexpr int InteractionDetergent = CleaningManager::NeedsDetergent;
constexpr int InteractionCare = CleaningManager::NeedsCareAgent;
constexpr int InteractionOpenDoor = CleaningManager::OpenDoor;
constexpr int InteractionRemoveFood = CleaningManager::RemoveFood;
constexpr int InteractionSafeCooldown = CleaningManager::SafeCooldown;

// Gateway programs of message 1.
constexpr std::int32_t ProgramExpress = 6;
constexpr std::int32_t ProgramWaterFlush = 7;

struct ErrorCode
{
    int main, sub1, sub2, sub3;
};

// The errors the gateway's faults raise.
constexpr ErrorCode ConvectionError {21, 3, 0, 0};
constexpr ErrorCode DehumidificationError {16, 0, 0, 0};
constexpr ErrorCode TimeoutError {99, 0, 0, 0};
constexpr ErrorCode FanError {3, 0, 0, 0};
// The one "other" fault bit raises both of these, one after the other.
constexpr ErrorCode OtherErrors[] = {{21, 2, 0, 0}, {21, 1, 0, 0}};

// Keys and defaults share their index: 0 to 2 belong to detergent levels 1 to 3, and 3 to the
// express program.
const char* const DosageKeys[] = {"dosageLevel1", "dosageLevel2", "dosageLevel3", "dosageExpress"};
constexpr int DosageDefaults[] = {2, 3, 4, 3};

// No exception leaves a slot or a handler: one line on standard error.
void guarded(const char* what, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolk cleaning: %s failed: %s\n", what, e.what());
    } catch (...) {
        std::fprintf(stderr, "tolk cleaning: %s failed\n", what);
    }
}

} // namespace

// Holds the job's state and talks to the gateway. It emits the manager's signals itself, so a
// change made here is announced from here, and the public methods add what is special to their own
// case.
class TolkCleaningManager::Impl
{
public:
    Impl(TolkCleaningManager& manager, TolkGatewayManager* gateway, Oven* oven, ErrorHandler* errorHandler,
         Timer* statusTimer)
        : manager(manager)
        , oven(oven)
        , errorHandler(errorHandler)
        , userProfiles(manager, [](int, int) { return 0; })
        , gateway(gateway)
        , socket(gateway ? gateway->getRPC() : nullptr)
        , statusTimer(statusTimer)
    {
    }

    TolkCleaningManager& manager;
    Oven* oven;
    ErrorHandler* errorHandler;
    UserCleaningProfileManager userProfiles;
    // The socket lives as long as the gateway, which may go first at shutdown.
    QPointer<TolkGatewayManager> gateway;
    // Borrowed from the gateway, never deleted here. Test gateway before using it, because this
    // plain pointer does not turn null when the gateway goes.
    nncc::pair_socket* socket;

    int cleaningState = StateIdle;
    int userInteractionState = InteractionNone;
    int remainingTime = 0;
    int totalDuration = 0;
    int stepIndex = 0;
    int dosageLevel[3] = {DosageDefaults[0], DosageDefaults[1], DosageDefaults[2]};
    int dosageExpress = DosageDefaults[3];
    // True from a start request until requestStop or a failed send. While it is false, incoming
    // records are dropped.
    bool statusAccepted = false;
    int lastSmState = 0;
    // needPending and actionPending tell which group of the record still holds a prompt. Both can
    // be true while userInteractionState shows just one of them; the other comes back when the
    // shown one ends.
    bool needPending = false;
    bool actionPending = false;
    // Read from the configuration at each start, so a change of the setting does not switch the
    // prompt in the middle of a job.
    bool safeCooldown = false;
    bool forcedRinseNeeded = false;
    bool stoppable = true;
    bool cleaningProblem = false;
    // The record last processed. It stays after a stop, so cancelCleaning can still ask it whether
    // a rinse is owed.
    sib::CleaningStatus currentStatus;
    // The newest record received, waiting for the timer. A second one arriving before then
    // overwrites it.
    sib::CleaningStatus receivedStatus;
    CleaningProfile profile;
    // Empty when no job is open. A finished cleaning keeps its id until it is stopped, so it still
    // holds the oven.
    QByteArray jobId;
    QString extraMessage;
    StartFailure startFailure = StartFailure::None;
    Timer* statusTimer;

    // Without an error handler the device counts as fully functional.
    bool isFullyFunctional() const { return !errorHandler || errorHandler->isDeviceFullyFunctional(); }
    bool inCleaningMode() const
    {
        return oven && oven->getOperatingMode() == SibAdapter::OperatingMode::Cleaning;
    }

    // Like the two setters below it, this emits only on a real change, so callers may set the same
    // value again without a second signal.
    void setStoppable(bool on)
    {
        if (stoppable == on)
            return;
        stoppable = on;
        emit manager.isStoppableChanged(on);
    }

    void setForcedRinseNeeded(bool on)
    {
        if (forcedRinseNeeded == on)
            return;
        forcedRinseNeeded = on;
        emit manager.isForcedRinseNeededChanged(on);
    }

    void setCleaningProblem(bool on)
    {
        if (cleaningProblem == on)
            return;
        cleaningProblem = on;
        emit manager.isCleaningProblemChanged(on);
    }

    // False, with one line on standard error, when the gateway did not take
    // the request in time (or the link failed).
    bool send(const nncc::message& message, const char* what)
    {
        if (!gateway || !socket) {
            std::fprintf(stderr, "tolk cleaning: %s not sent: no gateway link\n", what);
            return false;
        }
        try {
            socket->send(message, 0);
            return true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tolk cleaning: %s not delivered to the gateway: %s\n", what, e.what());
        } catch (...) {
            std::fprintf(stderr, "tolk cleaning: %s not delivered to the gateway\n", what);
        }
        return false;
    }

    // Message 1 for the loaded profile; false for a type that is no compact type.
    bool buildStart(nncc::message* message) const
    {
        // Checked before anything is added, so a refused profile leaves the message empty.
        if (!runsProgram(profile.getType()))
            return false;
        message->add(tolk::StartCleaning);
        if (profile.isTolkNormalAutoClean()) {
            const int detergent = profile.getTolkDetergentLevel();
            message->add(std::int32_t(profile.getTolkCleaningLevel()));
            // The level picks a configured dosage: with the defaults, level 2 sends dosageLevel[1]
            // = 3. A level outside 1 to 3 sends 0, which also keeps the index inside the array.
            message->add(std::int32_t(detergent >= 1 && detergent <= 3 ? dosageLevel[detergent - 1] : 0));
            // Shining level 2 sends 1; every other level sends 0.
            message->add(std::int32_t(profile.getTolkShiningLevel() == 2 ? 1 : 0));
            return true;
        }
        if (profile.isTolkForcesRinse()) {
            // The forced rinse sends its special type as the program and nothing after it, while
            // the other three programs carry two more values.
            message->add(std::int32_t(profile.getTolkSpecialType()));
            return true;
        }
        if (profile.isTolkWaterFlush()) {
            message->add(ProgramWaterFlush);
            message->add(std::int32_t(0));
            message->add(std::int32_t(0));
            return true;
        }
        if (profile.isTolkExpress()) {
            message->add(ProgramExpress);
            message->add(std::int32_t(dosageExpress));
            message->add(std::int32_t(0));
            return true;
        }
        return false;
    }

    enum class StartResult { Started, Refused, NotDelivered };

    // The job's length is known only while it runs.
    void clearTotal()
    {
        if (totalDuration == 0)
            return;
        totalDuration = 0;
        emit manager.totalTimeChanged(0);
    }

    // Opens a job and sends its start message. The message is built first, so a refused profile
    // returns before any state of the previous job is touched. This method emits no started or
    // failed signal; that is left to the callers, which treat the result differently.
    StartResult requestStart()
    {
        nncc::message message;
        if (!buildStart(&message)) {
            std::fprintf(stderr, "tolk cleaning: profile type %d is no compact cleaning program; not started\n",
                         int(profile.getType()));
            return StartResult::Refused;
        }
        OvenConfigManager* config = oven ? oven->getConfigManager() : nullptr;
        safeCooldown = config && config->isSafeCooldownEnabled();
        // Each job starts fresh: its first record is compared with nothing
        // present, and a record left from the previous job is not taken.
        statusTimer->stop();
        currentStatus = sib::CleaningStatus();
        receivedStatus = sib::CleaningStatus();
        clearTotal();
        needPending = false;
        actionPending = false;
        // The job is opened before the send, so records are already accepted once the request is
        // out. A failed send takes both the id and the acceptance back.
        jobId = QUuid::createUuid().toByteArray();
        statusAccepted = true;
        if (send(message, "start request"))
            return StartResult::Started;
        jobId.clear();
        statusAccepted = false;
        return StartResult::NotDelivered;
    }

    // Closes the job and shuts out further records, whatever state it was in. It does not change
    // cleaningState, so a caller that wants another state sets it, before or after this call.
    void requestStop()
    {
        jobId.clear();
        clearTotal();
        const int previous = cleaningState;
        statusAccepted = false;
        // While blocked no stop message goes out. That is why onLimitsChanged calls requestStop
        // first and enters the blocked state afterwards.
        if (previous == StateBlocked) {
            emit manager.userInteractionStateChanged(userInteractionState);
            return;
        }
        nncc::message message;
        message.add(tolk::StopCleaning);
        // Undelivered, the stop still ends the job here: the panel follows
        // no records until the next start.
        send(message, "stop request");
        userInteractionState = InteractionNone;
        emit manager.cleaningStateChanged(cleaningState);
        emit manager.userInteractionStateChanged(InteractionNone);
        // Closing a finished cleaning settles the owed rinse: the marker goes, and the cleaning
        // may be stopped again. A job stopped in any other state keeps its marker, so the rinse is
        // still found after a restart.
        if (previous == StateFinished) {
            Filesystem::deleteFile(warmstartFilePath());
            // The problem is withdrawn only when the device is fully functional; otherwise it
            // outlives the finished cleaning.
            if (cleaningProblem && isFullyFunctional())
                setCleaningProblem(false);
            setForcedRinseNeeded(false);
            setStoppable(true);
        }
    }

    void setCleaningState(int state)
    {
        cleaningState = state;
        emit manager.cleaningStateChanged(state);
    }

    void setUserInteractionState(int state)
    {
        userInteractionState = state;
        emit manager.userInteractionStateChanged(state);
    }

    // The forced-rinse marker; its content is never read.
    bool writeMarker()
    {
        const QString path = warmstartFilePath();
        // The folder may not exist yet, and the file could not be opened without it.
        Filesystem::createFolderIfNotExists(QFileInfo(path).path());
        SafeFile file;
        QFile* out = file.open(path, QIODevice::WriteOnly | QIODevice::Truncate);
        const bool written = out && out->isOpen() && out->write("1", 1) == 1;
        // close() stands first in the condition so that it runs even when the write failed. The
        // marker counts as written only if both succeeded.
        if (!file.close() || !written) {
            std::fprintf(stderr, "tolk cleaning: %s could not be written; a power loss would lose the owed rinse\n",
                         qPrintable(path));
            return false;
        }
        return true;
    }

    // Status processing ---------------------------------------------------

    void onStatusMessage(const nncc::message& message)
    {
        // While a job is open its records count on any screen: a cleaning
        // that ends while the cook is elsewhere ends as finished.
        if (!statusAccepted)
            return;
        // Field 1 holds the record, so a message with fewer than two fields has none to read.
        if (message.size() < 2)
            return;
        receivedStatus.set(message.get<sib::typ_grr_grst_s>(1));
        // The record is not handled here but when the timer fires, so processStatus sees just the
        // newest of several that arrive close together.
        statusTimer->start();
    }

    // Compares the new record with the one before and calls the handler of each group that
    // changed. Needs come before actions, so when both appear in one record the action's prompt is
    // shown. The first record of a job is compared with all zeros, so any bit set in it counts as
    // a change.
    void processStatus()
    {
        const sib::CleaningStatus previous = currentStatus;
        // Replaced before the handlers run, because they read currentStatus and not a parameter.
        currentStatus = receivedStatus;

        // Compared with the value last announced, not with the previous record, because a start
        // resets the record to zero but not this value.
        if (currentStatus.getSMState() != lastSmState) {
            lastSmState = currentStatus.getSMState();
            emit manager.debugValueChanged(lastSmState);
        }
        if (currentStatus.getRemainingTime() != remainingTime) {
            remainingTime = currentStatus.getRemainingTime();
            emit manager.remainingTimeChanged(remainingTime);
            // The gateway never tells a program's length: the longest time
            // left of this job stands for it, so its progress can be shown.
            if (remainingTime > totalDuration) {
                // Times of 1200, 1500 and 900 seconds leave a total of 1500: it grows with a
                // longer time and does not shrink with the countdown.
                totalDuration = remainingTime;
                emit manager.totalTimeChanged(totalDuration);
            }
        }
        if (currentStatus.hasSomethingNeededChanged(previous))
            updateNeeds();
        if (currentStatus.hasActionChanged(previous))
            updateActions();
        if (currentStatus.hasStatusChanged(previous))
            updateProgram();
        if (currentStatus.hasErrorChanged(previous))
            raiseCleaningErrors();
        if (currentStatus.hasMessageChanged(previous)) {
            extraMessage = messageText(currentStatus.getMessage());
            emit manager.extraMessageChanged();
        }
        // Closes a prompt that neither group holds any longer, in case the handlers above left one
        // standing.
        if (!actionPending && !needPending && userInteractionState != InteractionNone) {
            userInteractionState = InteractionNone;
            emit manager.userInteractionFinished();
        }
        // Acts only when the bit appears, so the marker is written once and not with every record.
        // It comes after the handlers because a requestStop in them may reset these same flags.
        if (currentStatus.isCleaningForcedRinseNeeded() && !previous.isCleaningForcedRinseNeeded()) {
            setStoppable(false);
            setForcedRinseNeeded(true);
            writeMarker();
        }
    }

    static QString messageText(int code)
    {
        // Code 0 clears the text; an unknown code stays visible by its number, so 27 gives "undef
        // 27".
        switch (code) {
        case 0:
            return QString();
        case 1:
            return QCoreApplication::translate("CleaningManager", "Please Wait");
        case 11:
            return QCoreApplication::translate("CleaningManager", "No Cleaner");
        default:
            return QStringLiteral("undef %1").arg(code);
        }
    }

    void finishInteraction()
    {
        userInteractionState = InteractionNone;
        emit manager.userInteractionFinished();
    }

    // Picks the prompt for the needs, or hands over to updateActions when no need is left but an
    // action still is. Each of the two methods has its own pending flag false before it calls the
    // other, so they cannot call each other endlessly.
    void updateNeeds()
    {
        if (currentStatus.isNoNeed()) {
            if (needPending) {
                needPending = false;
                // An action hidden behind the need gets its prompt back. If water and an open door
                // are both asked for, the door prompt shows first, and water returns once the door
                // is closed off the list.
                if (actionPending)
                    updateActions();
                else
                    finishInteraction();
            } else if (actionPending) {
                updateActions();
            }
        }
        // The last matching test wins: flags 0x03 set water first and detergent right after, so
        // detergent is shown. Only the final choice is emitted, below.
        if (currentStatus.isWaterNeeded() && userInteractionState != InteractionWater) {
            userInteractionState = InteractionWater;
            needPending = true;
        }
        if (currentStatus.isDetergentNeeded() && userInteractionState != InteractionDetergent) {
            userInteractionState = InteractionDetergent;
            needPending = true;
        }
        if (currentStatus.isCareNeeded() && userInteractionState != InteractionCare) {
            userInteractionState = InteractionCare;
            needPending = true;
        }
        emit manager.userInteractionStateChanged(userInteractionState);
    }

    void updateActions()
    {
        if (currentStatus.isNoAction()) {
            if (actionPending) {
                actionPending = false;
                if (needPending)
                    updateNeeds();
                else
                    finishInteraction();
            } else if (needPending) {
                updateNeeds();
            }
        }
        const int hot = safeCooldown ? InteractionSafeCooldown : InteractionTooHot;
        // These tests also let the last match win, from too hot over close door and open door to
        // remove food. Flags 0x22 (open door and remove food) end as remove food.
        if ((currentStatus.isActionTooHot() || currentStatus.isActionCooldownOpenDoor())
            && userInteractionState != hot) {
            userInteractionState = hot;
            actionPending = true;
        }
        if ((currentStatus.isActionCloseDoor() || currentStatus.isActionCloseDoorSoundOff()
             || currentStatus.isActionRemoveFoodClose())
            && userInteractionState != InteractionCloseDoor) {
            userInteractionState = InteractionCloseDoor;
            actionPending = true;
        }
        if ((currentStatus.isActionOpenDoor() || currentStatus.isActionSafetyCheck())
            && userInteractionState != InteractionOpenDoor) {
            userInteractionState = InteractionOpenDoor;
            actionPending = true;
        }
        if (currentStatus.isActionRemoveFood() && userInteractionState != InteractionRemoveFood) {
            userInteractionState = InteractionRemoveFood;
            actionPending = true;
        }
        emit manager.userInteractionStateChanged(userInteractionState);
    }

    void updateProgram()
    {
        if (currentStatus.isCleaningRunning() || currentStatus.isForcedCleaningRunning())
            cleaningState = StateRunning;
        // The finish is announced once, when the state is entered. The job stays open and records
        // are still accepted until stopCleaning closes it.
        if (currentStatus.isCleaningFinished() && cleaningState != StateFinished) {
            cleaningState = StateFinished;
            clearTotal();
            emit manager.cleaningStateChanged(StateFinished);
            emit manager.cleaningFinished();
        }
        if (currentStatus.isCleaningStoppedByUi() && cleaningState != StateStoppedByUi) {
            // Set before requestStop, which emits the state as it finds it and takes its finished
            // branch only for StateFinished.
            cleaningState = StateStoppedByUi;
            emit manager.cleaningCanceled();
            requestStop();
        }
        emit manager.cleaningStateChanged(cleaningState);
    }

    void createError(const ErrorCode& code)
    {
        if (errorHandler)
            errorHandler->createError(code.main, code.sub1, code.sub2, code.sub3);
    }

    void raiseCleaningErrors()
    {
        // The handler also runs when faults disappear; then there is nothing to raise or stop.
        if (!currentStatus.hasErrors())
            return;
        // One fault is reported per record, the first in this order: flags 0x50 (timeout and fan)
        // raise just the timeout. A bit without a test here raises no error but still cancels the
        // cleaning below.
        if (currentStatus.isErrorConvection()) {
            createError(ConvectionError);
        } else if (currentStatus.isErrorDehumidification()) {
            createError(DehumidificationError);
        } else if (currentStatus.isErrorTimeout()) {
            createError(TimeoutError);
        } else if (currentStatus.isErrorFan()) {
            createError(FanError);
        } else if (currentStatus.isErrorOther()) {
            for (const ErrorCode& code : OtherErrors)
                createError(code);
        }
        emit manager.cleaningCanceled();
        requestStop();
        // Set after requestStop, which would withdraw the problem again when it closes a finished
        // cleaning.
        setCleaningProblem(true);
    }

    // Blocks cleaning while the device has errors or limits, and releases it to idle once it is
    // fully functional. Outside the cleaning mode changes are ignored, so a block is neither set
    // nor lifted there.
    void onLimitsChanged()
    {
        if (!inCleaningMode())
            return;
        if (cleaningState == StateBlocked) {
            if (isFullyFunctional())
                setCleaningState(StateIdle);
            return;
        }
        // One open error is enough to block, even on a fully functional device, and so is a limit
        // without an error.
        if (!errorHandler || (errorHandler->getNumOfErrors() <= 0 && isFullyFunctional()))
            return;
        if (statusAccepted)
            requestStop();
        setCleaningState(StateBlocked);
    }
};

TolkCleaningManager::TolkCleaningManager(TolkGatewayManager* gateway, Oven* oven, ErrorHandler* errorHandler,
                                         QObject* parent)
    : TolkCleaningManager(gateway, oven, errorHandler, new TimerImplementation, parent)
{
}

TolkCleaningManager::TolkCleaningManager(TolkGatewayManager* gateway, Oven* oven, ErrorHandler* errorHandler,
                                         Timer* statusTimer, QObject* parent)
    : CleaningManager(parent)
    , d(std::make_unique<Impl>(*this, gateway, oven, errorHandler, statusTimer))
{
    // The manager becomes the timer's parent and so deletes it, whether it came from a test or
    // from the other constructor.
    statusTimer->setParent(this);
    statusTimer->setInterval(StatusDelayMs);
    statusTimer->setSingleShot(true);
    connect(statusTimer, &Timer::timeout, this, [this] { guarded("status processing", [this] { d->processStatus(); }); });

    if (gateway) {
        // The gateway may outlive this manager: a record arriving after it is
        // gone finds nobody to hand it to.
        const QPointer<TolkCleaningManager> self(this);
        gateway->addCallback(tolk::StatusReport, [self](const nncc::message& message) {
            if (self)
                self->d->onStatusMessage(message);
        });
    }
    if (errorHandler) {
        // A direct connection runs the handler before the emit returns, so whoever raised the
        // error finds the cleaning already stopped.
        connect(errorHandler, &ErrorHandler::limitsChanged, this,
                [this] { guarded("limits change", [this] { d->onLimitsChanged(); }); }, Qt::DirectConnection);
    }
}

TolkCleaningManager::~TolkCleaningManager() = default;

void TolkCleaningManager::init()
{
    // Created before loading, so the folder is there on a first start and for later saves.
    Filesystem::createFolderIfNotExists(UserCleaningProfileManager::folder());
    d->userProfiles.load(UserCleaningProfileManager::folder());
    emit userProfilesChanged();
}

// Reads the dosages into the fields buildStart uses. They count from the next start on; a job
// already sent keeps its own.
void TolkCleaningManager::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(QStringLiteral("cleaning"));
    for (int i = 0; i < 3; ++i)
        group.getValueOrSetSetting(QLatin1String(DosageKeys[i]), d->dosageLevel[i], DosageDefaults[i]);
    group.getValueOrSetSetting(QLatin1String(DosageKeys[3]), d->dosageExpress, DosageDefaults[3]);
}

// Starts the loaded profile if the base class allows it. The flags for rinse, stop and problem
// change only after the gateway took the request, so a failed start leaves them as they were.
void TolkCleaningManager::startCleaning()
{
    if (!mayStartCleaning())
        return;
    switch (d->requestStart()) {
    case Impl::StartResult::Refused:
        // Nothing runs: the cook is told, not only standard error.
        d->startFailure = StartFailure::NotRunHere;
        emit cleaningStartFailed();
        return;
    case Impl::StartResult::NotDelivered:
        d->startFailure = StartFailure::NotDelivered;
        emit cleaningStartFailed();
        return;
    case Impl::StartResult::Started:
        d->startFailure = StartFailure::None;
        break;
    }
    d->setForcedRinseNeeded(false);
    d->setStoppable(true);
    d->setCleaningProblem(!d->isFullyFunctional());
    emit cleaningStarted();
    // Starting does not set the running state itself; that comes with the first record that has a
    // running bit.
    emit cleaningStateChanged(d->cleaningState);
    emit userInteractionStateChanged(d->userInteractionState);
}

void TolkCleaningManager::requestStart()
{
    startCleaning();
}

void TolkCleaningManager::stopCleaning()
{
    // Read before requestStop, which clears statusAccepted. With it, closing a finished job can be
    // told from stopping one that still runs.
    const bool closingFinished = d->cleaningState == StateFinished && d->statusAccepted;
    d->requestStop();
    if (closingFinished) {
        d->setCleaningState(StateIdle);
        d->setUserInteractionState(InteractionNone);
    }
}

void TolkCleaningManager::cancelCleaning()
{
    // A forced rinse cannot be canceled.
    if (d->profile.isTolkForcesRinse())
        return;
    d->requestStop();
    d->setCleaningState(StateIdle);
    d->setUserInteractionState(InteractionNone);
    // Comes after requestStop, which resets these flags when the cleaning had finished. The last
    // record still tells whether a rinse is owed.
    if (d->currentStatus.isCleaningForcedRinseNeeded()) {
        d->setCleaningProblem(true);
        d->setForcedRinseNeeded(true);
        d->setStoppable(false);
    }
    emit cleaningCanceled();
}

// Unlike cancelCleaning this also ends a forced rinse.
void TolkCleaningManager::cancelCleaningByService()
{
    d->requestStop();
    // The fields are set directly and announced at the end, so a listener to the state signals
    // finds the rinse, stop and problem flags already in place.
    d->cleaningState = StateIdle;
    d->userInteractionState = InteractionNone;
    // After a service cancel a forced rinse is always owed.
    d->setCleaningProblem(true);
    d->setForcedRinseNeeded(true);
    d->setStoppable(false);
    emit cleaningStateChanged(StateIdle);
    emit userInteractionStateChanged(InteractionNone);
    emit cleaningCanceled();
}

void TolkCleaningManager::resumeAfterError()
{
}

// Confirms a need the user has met. The action prompts are not confirmed here; they end when the
// records drop their bits. The prompt shown stays as well until a record no longer asks for it.
void TolkCleaningManager::userInteractionDone()
{
    const int state = d->userInteractionState;
    if (state != InteractionWater && state != InteractionDetergent && state != InteractionCare)
        return;
    nncc::message message;
    message.add(tolk::UserInteractionDone);
    d->send(message, "interaction done");
}

bool TolkCleaningManager::holdsOven() const
{
    // A job is open from its start until its end is confirmed or it is
    // stopped.
    return !d->jobId.isEmpty();
}

int TolkCleaningManager::getCleaningState() const
{
    return d->cleaningState;
}

int TolkCleaningManager::getNotificationState() const
{
    return d->userInteractionState;
}

CleaningProfile* TolkCleaningManager::getCurrentProfile() const
{
    // The manager's own profile, not a copy: what a caller changes in it goes into the next start
    // message.
    return &d->profile;
}

QString TolkCleaningManager::getCurrentProfileName() const
{
    // Cleaning level 2, detergent 3 and shining 1 give "L2 D3 S1".
    return QStringLiteral("L%1 D%2 S%3")
        .arg(d->profile.getTolkCleaningLevel())
        .arg(d->profile.getTolkDetergentLevel())
        .arg(d->profile.getTolkShiningLevel());
}

int TolkCleaningManager::getCurrentStepIndex() const
{
    return d->stepIndex;
}

int TolkCleaningManager::getRemainingTime() const
{
    return d->remainingTime;
}

void TolkCleaningManager::loadProfile(CleaningProfile::Type type, CleaningProfile::Options options)
{
    d->profile.setType(type);
    d->profile.setOptions(options);
}

int TolkCleaningManager::getTotalCleaningDuration()
{
    return d->totalDuration;
}

// The marker's existence alone decides. It is removed when a finished cleaning is closed.
bool TolkCleaningManager::needsToContinueCleaning()
{
    return QFileInfo::exists(warmstartFilePath());
}

// Starts the forced rinse owed from before the power loss, replacing the loaded profile. In
// contrast to startCleaning, the rinse stays marked as needed and cannot be stopped.
void TolkCleaningManager::resumeCleaningAfterPoweroff()
{
    d->profile.setTolkForcedRinse();
    // If starting is not allowed, no request is sent and the result counts as not started.
    const bool started = mayStartCleaning() && d->requestStart() == Impl::StartResult::Started;
    // The rinse stays owed whether or not the gateway took the request.
    d->setStoppable(false);
    d->setForcedRinseNeeded(true);
    d->setCleaningProblem(true);
    // Written again even after a failed start, so the next power-up finds the rinse still owed.
    d->writeMarker();
    d->startFailure = started ? StartFailure::None : StartFailure::NotDelivered;
    if (started)
        emit cleaningWarmstarted();
    else
        emit cleaningStartFailed();
}

void TolkCleaningManager::noWarmstart()
{
}

UserCleaningProfileManager* TolkCleaningManager::getUserCleaningProfileManager()
{
    return &d->userProfiles;
}

void TolkCleaningManager::loadUserProfile(const UserCleaningProfile& profile)
{
    loadProfile(CleaningProfile::Type(profile.getCleaningProfileId()), CleaningProfile::Options(profile.getOptions()));
}

void TolkCleaningManager::saveUserProfiles()
{
    const bool saved = d->userProfiles.save(UserCleaningProfileManager::folder());
    if (!saved)
        std::fputs("tolk cleaning: the user cleaning programs could not be saved\n", stderr);
    // Sent even when saving failed, because the list in memory has its changes either way; the
    // failure signal follows it.
    emit userProfilesChanged();
    if (!saved)
        emit userProfilesSaveFailed();
}

void TolkCleaningManager::deleteUserCleaningProfile(int index)
{
    d->userProfiles.removeProfile(index);
    // The shorter list first; the files it no longer names go only after it
    // is safe.
    const bool saved = d->userProfiles.save(UserCleaningProfileManager::folder());
    if (saved)
        d->userProfiles.removeSurplusFiles(UserCleaningProfileManager::folder());
    else
        std::fputs("tolk cleaning: the user cleaning programs could not be saved\n", stderr);
    emit userProfilesChanged();
    if (!saved)
        emit userProfilesSaveFailed();
}

QByteArray TolkCleaningManager::getCurrentJobId() const
{
    return d->jobId;
}

bool TolkCleaningManager::isForcedRinsingAvailable() const
{
    return true;
}

QString TolkCleaningManager::getExtraMessage() const
{
    return d->extraMessage;
}

bool TolkCleaningManager::runsProgram(CleaningProfile::Type type)
{
    // The types buildStart has a message for.
    CleaningProfile profile;
    // Tried on a temporary profile, so asking about a type does not disturb the loaded one.
    profile.setType(type);
    return profile.isTolkNormalAutoClean() || profile.isTolkForcesRinse() || profile.isTolkWaterFlush()
        || profile.isTolkExpress();
}

TolkCleaningManager::StartFailure TolkCleaningManager::getStartFailure() const
{
    return d->startFailure;
}

bool TolkCleaningManager::isStoppable() const
{
    return d->stoppable;
}

bool TolkCleaningManager::isForcedRinseNeeded() const
{
    return d->forcedRinseNeeded;
}

bool TolkCleaningManager::isCleaningProblem() const
{
    return d->cleaningProblem;
}

bool TolkCleaningManager::isStatusAccepted() const
{
    return d->statusAccepted;
}

const sib::CleaningStatus& TolkCleaningManager::getCurrentStatus() const
{
    // A reference to the live record: its content changes with the next processed record and is
    // reset by the next start.
    return d->currentStatus;
}

int TolkCleaningManager::getDosage(int detergentLevel) const
{
    // The same choice as in buildStart: level 1 reads index 0, and a level outside 1 to 3 gives 0.
    return detergentLevel >= 1 && detergentLevel <= 3 ? d->dosageLevel[detergentLevel - 1] : 0;
}

int TolkCleaningManager::getExpressDosage() const
{
    return d->dosageExpress;
}
