#include "cleaning/CleaningManagerImplementation.h"

#include "cleaning/CleaningProfileSerializer.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "core/AsyncTask.h"
#include "core/BoundedFile.h"
#include "core/Filesystem.h"
#include "core/SafeFile.h"
#include "core/TimerImplementation.h"
#include "errors/Error.h"
#include "errors/ErrorHandler.h"
#include "errors/RecordsNotTaken.h"
#include "oven/Oven.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/SIBCommunicationInterface.h"
#include "sib/SibAdapter.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <functional>

namespace {

using States = BoardModel::States;

// Board cleaning states (register 142).
enum BoardState {
    BoardIdle = 0,
    BoardRunning = 1,
    BoardWaitingForUser = 2,
    BoardStepDone = 3,
    BoardDoorOrCooling = 4,
    BoardFinished = 5,
    BoardProblem = 6,
    BoardProblem2 = 7,
};

// Process types of a profile step.
enum StepType { StepRun = 0, StepAddDetergent = 5, StepAddCare = 6, StepAddFlasks = 7, StepAddDescaler = 8 };

// Process words of the cancel records: the technician's and the user's.
constexpr auto ServiceCancel = SibAdapter::CleaningProcess::ProcessState(13);
constexpr auto UserCancel = SibAdapter::CleaningProcess::ProcessState(14);

// The board state a record leads to: a stop or cancel to idle, an add
// request to waiting for the user, a run or prime to running.
int leadsTo(const SibAdapter::CleaningProcess& record)
{
    switch (record.getProcessType()) {
    case SibAdapter::CleaningProcess::ProcessStateStop:
    case ServiceCancel:
    case UserCancel:
        return BoardIdle;
    case SibAdapter::CleaningProcess::ProcessStateAddFlasks:
    case SibAdapter::CleaningProcess::ProcessStateAddCare:
        return BoardWaitingForUser;
    default:
        return BoardRunning;
    }
}

// What the record shows on the board once taken: a stop or cancel the idle
// board; an add request the board waiting for the cook; a step (or the
// pump's priming) running, then done.
BoardModel::Effect effectOf(const SibAdapter::CleaningProcess& record)
{
    using M = BoardModel;
    M::Effect effect;
    const States all = M::only(BoardRunning) | M::only(BoardWaitingForUser) | M::only(BoardDoorOrCooling)
        | M::only(BoardProblem) | M::only(BoardProblem2);
    switch (leadsTo(record)) {
    case BoardIdle:
        effect.runs = M::only(BoardIdle);
        effect.settles = true;
        return effect;
    case BoardWaitingForUser:
        effect.runs = M::only(BoardWaitingForUser) | M::only(BoardDoorOrCooling) | M::only(BoardProblem)
            | M::only(BoardProblem2);
        effect.leads = M::only(BoardWaitingForUser);
        return effect;
    default:
        break;
    }
    effect.runs = all;
    effect.ends = M::only(BoardStepDone) | M::only(BoardFinished);
    // A step done may still see the door, the cooling, a problem or a wait
    // for the door pass by.
    effect.afterEnd = M::only(BoardWaitingForUser) | M::only(BoardDoorOrCooling) | M::only(BoardProblem)
        | M::only(BoardProblem2);
    // A step counts down from its duration (a door or the cooling hold it):
    // a time left that no record before it can read shows it taken, as does
    // its time begun again after a write of it. A prime has no time of its
    // own: the states tell it apart. A step runs far longer than a status
    // cycle: the board shows it running before its end.
    if (record.getProcessType() == StepRun && record.word(2) > 0) {
        effect.time = M::Time::Counts;
        effect.seconds = record.word(2);
    }
    effect.leads = M::only(BoardRunning);
    effect.showsRunFirst = true;
    effect.leastRunMs = 0;
    return effect;
}

// The refill errors of the cleaning: water, detergent, care agent.
constexpr int RefillErrors[] = {1, 58, 59};

// What "ws/cln" holds.
struct WarmstartRecord
{
    int type = 0;
    int options = 0;
    int restorePoint = 0;
    QByteArray jobId;
    // Detergent reached the cabinet: a forced rinse is owed. A fifth line
    // "1"; a record without it owes only what its steps up to the restore
    // point dosed.
    bool rinseOwed = false;
};

enum class WarmstartRead { Missing, Invalid, Valid };

// Far more than the four short lines a record holds.
constexpr qint64 MaxWarmstartBytes = 4096;

// One line of the record as a decimal number, blanks around it ignored.
bool parseNumber(const QByteArray& line, int* value)
{
    bool ok = false;
    *value = line.trimmed().toInt(&ok, 10);
    return ok;
}

WarmstartRead readWarmstartFile(WarmstartRecord* record, QString* problem)
{
    QByteArray content;
    bool truncated = false;
    const BoundedFile::Result result =
        BoundedFile::read(CleaningManagerImplementation::warmstartFilePath(), MaxWarmstartBytes, &content, &truncated);
    if (result == BoundedFile::Missing)
        return WarmstartRead::Missing;
    if (result != BoundedFile::Read) {
        *problem = QString::fromLatin1(BoundedFile::describe(result));
        return WarmstartRead::Invalid;
    }
    if (truncated) {
        *problem = QStringLiteral("longer than a record");
        return WarmstartRead::Invalid;
    }
    // Type, options, restore point and job id, one a line.
    const QList<QByteArray> lines = content.split('\n');
    int type = 0;
    int options = 0;
    int restorePoint = 0;
    if (lines.size() < 3 || !parseNumber(lines.at(0), &type) || !parseNumber(lines.at(1), &options)
        || !parseNumber(lines.at(2), &restorePoint)) {
        *problem = QStringLiteral("not a record");
        return WarmstartRead::Invalid;
    }
    QByteArray jobId = lines.value(3);
    if (jobId.endsWith('\r'))
        jobId.chop(1);
    if (type < 0 || type > CleaningProfile::ForcedRinse || restorePoint < 0 || restorePoint > 255 || options < 0
        || options > CleaningProfile::SteamDisinfectionAndDrying) {
        *problem = QStringLiteral("type %1, options %2, restore point %3").arg(type).arg(options).arg(restorePoint);
        return WarmstartRead::Invalid;
    }
    record->type = type;
    record->options = options;
    record->restorePoint = restorePoint;
    record->jobId = jobId;
    record->rinseOwed = lines.value(4).trimmed() == "1";
    return WarmstartRead::Valid;
}

// A step the board runs or that asks the user for something; the panel
// skips any other.
bool isKnownStep(const CleaningStep& step)
{
    switch (step.getProcessType()) {
    case StepRun:
    case StepAddDetergent:
    case StepAddCare:
    case StepAddFlasks:
    case StepAddDescaler:
        return true;
    default:
        return false;
    }
}

// Whether a step from index from on does anything: a program of unknown
// steps only would report "finished" although nothing ran.
bool hasKnownStep(const CleaningProfile& profile, int from)
{
    for (int i = qMax(from, 0); i < profile.getNumOfSteps(); ++i) {
        if (isKnownStep(profile.getStep(i)))
            return true;
    }
    return false;
}

// The seconds of the steps from index from on that run: a step the panel
// skips takes no time, so the time shown and the progress leave it out.
int runningTime(const CleaningProfile& profile, int from = 0)
{
    int seconds = 0;
    for (int i = qMax(from, 0); i < profile.getNumOfSteps(); ++i) {
        const CleaningStep& step = profile.getStep(i);
        if (isKnownStep(step))
            seconds += int(step.getDuration());
    }
    return seconds;
}

// A step that brings detergent or care agent into the cabinet, or asks the
// user to put detergent in.
bool doses(const CleaningStep& step)
{
    return step.isDetergentUsed() || step.getProcessType() == StepAddDetergent
        || step.getProcessType() == StepAddFlasks;
}

} // namespace

struct CleaningManagerImplementation::Impl
{
    Impl(CleaningManager& manager, Oven* oven, SIBCommunicationInterface* link, ErrorHandler* errors,
         Timer* doorTimer, Timer* resumeTimer, RecordWindow::Clock clock)
        : oven(oven)
        , link(link)
        , errors(errors)
        , doorTimer(doorTimer)
        , resumeTimer(resumeTimer)
        , userProfiles(manager, [this](int id, int options) {
            return profileDuration(CleaningProfile::Type(id), CleaningProfile::Options(options));
        })
        , clock(clock ? std::move(clock) : RecordWindow::Clock(RecordWindow::steadyMsecs))
        , model(link, this->clock)
    {
    }

    const SibAdapter::OvenConfig& config() const { return oven->getConfiguration(); }
    // What the board reads; idle once its reset is told, before the status
    // of that read is delivered.
    int boardState() const { return resetUnread ? BoardIdle : int(oven->getCleaningProcessStatus().getState()); }

    // A record written, as the model keeps it: its run (a stop or cancel:
    // the run it ends) and the state it leads to.
    struct Sent
    {
        BoardModel::Id id = 0;
        RunLedger::Run run = RunLedger::NoRun;
        int leadsTo = BoardIdle;
    };

    // The record of the list the status being delivered belongs to, when it
    // alone explains it; null for what the board ran before any record.
    const Sent* readRecord() const;
    // The last good read belongs to the run going on's newest record.
    bool readsOwnRecord() const;
    // The last good read belongs to one record of the panel's alone, and
    // not to the run going on's newest: a stop or cancel, a record of a run
    // that has ended, or the record before the newest.
    bool readsOtherRecord() const;
    // Nothing of the panel's explains what the board reads: it runs what
    // it was left with, or what it did on its own.
    bool readsNothingOwn() const;

    // Loads the program and its add-ons into the profile; returns the
    // running seconds the add-ons added.
    int loadInto(CleaningProfile& target, CleaningProfile::Type type, CleaningProfile::Options options) const
    {
        const CleaningProfileSerializer serializer(config());
        serializer.load(target, type);
        if (int(options) <= 0)
            return 0;
        const int before = runningTime(target);
        switch (int(options)) {
        case CleaningProfile::SteamDisinfection:
        case CleaningProfile::Drying:
            serializer.load(target, options);
            break;
        case CleaningProfile::SteamDisinfectionAndDrying:
            // Two files, not the combined one.
            serializer.load(target, CleaningProfile::SteamDisinfection);
            serializer.load(target, CleaningProfile::Drying);
            break;
        default:
            break;
        }
        return runningTime(target) - before;
    }

    int profileDuration(CleaningProfile::Type type, CleaningProfile::Options options) const
    {
        CleaningProfile scratch;
        loadInto(scratch, type, options);
        return runningTime(scratch);
    }

    Oven* oven;
    SIBCommunicationInterface* link;
    ErrorHandler* errors;
    Timer* doorTimer;
    Timer* resumeTimer;
    CleaningProfile profile;
    UserCleaningProfileManager userProfiles;
    QByteArray jobId;
    int stepIndex = -1;
    int remainingTime = 0;
    int lastBoardState = -1;
    int cleaningState = Idle;
    int notificationState = None;
    int boilerFlushThreshold = 0;
    int forcedRinseDuration = 0;
    int restorePoint = 0;
    bool forcedRinseNeeded = false;
    bool stoppable = true;
    bool cleaningProblem = false;
    bool resumePending = false;
    bool forcedRinsing = false;
    bool boilerFlushPending = false;
    bool running = false;
    bool primePending = false;
    bool safeCooldown = false;
    RecordWindow::Clock clock;
    // The board and the records on it that it may still act on; the last
    // record sent (it goes again until shown), what it leads to and its run.
    BoardModel model;
    std::vector<Sent> records;
    SibAdapter::CleaningProcess record;
    int recordLeadsTo = BoardIdle;
    // The last stop or cancel: once shown by nothing but an idle read (the
    // board idle at its write already), it must show again if the board
    // cleans after it with no run of the panel's going on.
    BoardModel::Id endRecord = 0;
    bool endShown = false;
    // A reset read while a record of the run may still come; whether the
    // board held the run then; what the run would have sent meanwhile.
    bool resetPending = false;
    bool resetHeld = false;
    std::function<void()> heldWhileReset;
    // A read that belongs to a record of the run going on alone has shown
    // the board running it (a record taken for shown by a rule has not).
    bool runShown = false;
    // The board's reset is told, its status not delivered yet.
    bool resetUnread = false;
    // A stop or cancel of the panel's went again: the board has not shown it.
    bool endUnseen = false;
    // Above 0 while a status change is being followed: a record sent then
    // was written after that status was read.
    int followingStatus = 0;
    // The record the run's state was last followed for.
    BoardModel::Id followedRecord = 0;
    // The good reads of an idle board during a run that nothing of the
    // panel's explains.
    ReadSpan idleReads;
    bool idleCounting = false;
    // The runs, and the one the record that waits belongs to (a stop or
    // cancel to none: it ends the run before it).
    RunLedger runs;
    RunLedger::Run recordRun = RunLedger::NoRun;
};

const CleaningManagerImplementation::Impl::Sent* CleaningManagerImplementation::Impl::readRecord() const
{
    const BoardModel::Id id = model.readOf();
    for (const Sent& sent : records) {
        if (sent.id == id)
            return &sent;
    }
    return nullptr;
}

bool CleaningManagerImplementation::Impl::readsOwnRecord() const
{
    const Sent* read = readRecord();
    if (!read || read->leadsTo == BoardIdle || !runs.isCurrent(read->run))
        return false;
    // The newest record of the run.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->leadsTo != BoardIdle && runs.isCurrent(it->run))
            return it->id == read->id;
    }
    return false;
}

bool CleaningManagerImplementation::Impl::readsOtherRecord() const
{
    return readRecord() != nullptr && !readsOwnRecord();
}

bool CleaningManagerImplementation::Impl::readsNothingOwn() const
{
    return model.isFreshRead() && (!model.explained() || (model.readOf() != 0 && !readRecord()));
}

CleaningManagerImplementation::CleaningManagerImplementation(Oven* oven, SIBCommunicationInterface* link,
                                                             ErrorHandler* errorHandler, QObject* parent)
    : CleaningManagerImplementation(oven, link, errorHandler, new TimerImplementation, new TimerImplementation,
                                    parent)
{
}

CleaningManagerImplementation::CleaningManagerImplementation(Oven* oven, SIBCommunicationInterface* link,
                                                             ErrorHandler* errorHandler, Timer* doorTimer,
                                                             Timer* resumeTimer, QObject* parent,
                                                             RecordWindow::Clock clock)
    : CleaningManager(parent)
    , d(std::make_unique<Impl>(*this, oven, link, errorHandler, doorTimer, resumeTimer, std::move(clock)))
{
    doorTimer->setParent(this);
    doorTimer->setInterval(DoorTimerMs);
    doorTimer->setSingleShot(false);
    resumeTimer->setParent(this);
    resumeTimer->setInterval(ResumeDelayMs);
    resumeTimer->setSingleShot(true);

    connect(oven, &Oven::doorClosed, this, &CleaningManagerImplementation::onDoorClosed);
    connect(oven, &Oven::doorOpened, this, &CleaningManagerImplementation::onDoorOpened);
    connect(oven, &Oven::boardReset, this, &CleaningManagerImplementation::onBoardReset);
    // After the oven has taken the status in.
    connect(link, &SIBCommunicationInterface::cleaningStatusReceived, this,
            &CleaningManagerImplementation::onCleaningRead);
    connect(errorHandler, &ErrorHandler::limitsChanged, this, &CleaningManagerImplementation::onLimitsChanged);
    // An acknowledgement of an error does not continue a run: a refill is
    // confirmed on the cleaning screen (userInteractionDone).
    connect(errorHandler, &ErrorHandler::errorDetected, this,
            [this](const Error& error, bool) { onErrorDetected(error); });
    if (OvenConfigManager* configManager = oven->getConfigManager()) {
        connect(configManager, &OvenConfigManager::configurationChanged, this,
                &CleaningManagerImplementation::onConfigurationChanged);
    }
    connect(doorTimer, &Timer::timeout, this, &CleaningManagerImplementation::onDoorTimer);
    connect(resumeTimer, &Timer::timeout, this, &CleaningManagerImplementation::onResume);
}

CleaningManagerImplementation::~CleaningManagerImplementation() = default;

void CleaningManagerImplementation::init()
{
    Filesystem::createFolderIfNotExists(UserCleaningProfileManager::folder());
    d->userProfiles.load(UserCleaningProfileManager::folder());
    emit userProfilesChanged();
}

// ------------------------------------------------------------------ state

void CleaningManagerImplementation::setCleaningState(int state)
{
    if (d->cleaningState == state)
        return;
    d->cleaningState = state;
    emit cleaningStateChanged(state);
}

void CleaningManagerImplementation::setNotificationState(int state)
{
    if (d->notificationState == state)
        return;
    d->notificationState = state;
    emit userInteractionStateChanged(state);
}

void CleaningManagerImplementation::setForcedRinseNeeded(bool on)
{
    if (d->forcedRinseNeeded == on)
        return;
    d->forcedRinseNeeded = on;
    emit isForcedRinseNeededChanged(on);
}

void CleaningManagerImplementation::setStoppable(bool on)
{
    if (d->stoppable == on)
        return;
    d->stoppable = on;
    emit isStoppableChanged(on);
}

void CleaningManagerImplementation::setCleaningProblem(bool on)
{
    if (d->cleaningProblem == on)
        return;
    d->cleaningProblem = on;
    emit isCleaningProblemChanged(on);
}

void CleaningManagerImplementation::filterRefillErrors(bool on)
{
    for (int code : RefillErrors) {
        if (on)
            d->errors->addFilterMainCode(code);
        else
            d->errors->removeFilterMainCode(code);
    }
}

void CleaningManagerImplementation::send(const SibAdapter::CleaningProcess& record)
{
    if (d->resetPending && leadsTo(record) != BoardIdle) {
        // The board was reset while a record of the run may still come:
        // nothing more of the run goes until the board shows it going on.
        d->heldWhileReset = [this, record] { send(record); };
        return;
    }
    d->heldWhileReset = nullptr;
    d->record = record;
    d->recordLeadsTo = leadsTo(record);
    // A stop or cancel ends the run going on (it belongs to the run it
    // ends); any other record belongs to it.
    Impl::Sent sent;
    sent.leadsTo = d->recordLeadsTo;
    sent.run = d->runs.current() != RunLedger::NoRun || d->recordLeadsTo != BoardIdle ? d->runs.current()
                                                                                       : d->runs.last();
    if (d->recordLeadsTo == BoardIdle)
        d->runs.end(d->runs.current());
    d->recordRun = sent.run;
    // A board that reads the state the record leads to already cannot show
    // it taken: then its write result tells.
    const bool visible = d->boardState() != d->recordLeadsTo;
    d->link->sendCleaningStep(record);
    sent.id = d->model.sent(sent.run, d->recordLeadsTo, effectOf(record), visible, d->followingStatus > 0);
    d->records.push_back(sent);
    if (d->recordLeadsTo == BoardIdle) {
        d->endRecord = sent.id;
        d->endShown = false;
    }
    if (goesUntilShown())
        d->model.untilShown();
    followEndUnseen();
}

bool CleaningManagerImplementation::goesUntilShown() const
{
    return d->recordLeadsTo == BoardIdle || d->forcedRinsing;
}

bool CleaningManagerImplementation::isRecordStillWanted() const
{
    return d->recordLeadsTo == BoardIdle || d->runs.isCurrent(d->recordRun);
}

void CleaningManagerImplementation::tellEnd(bool finished)
{
    const RunLedger::Run run = d->runs.current();
    if (run == RunLedger::NoRun)
        return;
    d->runs.end(run);
    if (finished)
        emit cleaningFinished();
    else
        emit cleaningCanceled();
}

void CleaningManagerImplementation::resend()
{
    d->link->sendCleaningStep(d->record);
    d->model.resent(d->followingStatus > 0);
}

void CleaningManagerImplementation::followEndUnseen()
{
    const bool unseen = d->model.waiting() != 0 && d->recordLeadsTo == BoardIdle && d->model.tries() > 1;
    if (d->endUnseen == unseen)
        return;
    d->endUnseen = unseen;
    emit endUnseenChanged(unseen);
}

int CleaningManagerImplementation::getCleaningState() const { return d->cleaningState; }
int CleaningManagerImplementation::getNotificationState() const { return d->notificationState; }
CleaningProfile* CleaningManagerImplementation::getCurrentProfile() const { return &d->profile; }
int CleaningManagerImplementation::getCurrentStepIndex() const { return d->stepIndex; }
QByteArray CleaningManagerImplementation::getCurrentJobId() const { return d->jobId; }
bool CleaningManagerImplementation::isForcedRinsingAvailable() const { return d->forcedRinseDuration > 0; }
QString CleaningManagerImplementation::getExtraMessage() const { return QString(); }
UserCleaningProfileManager* CleaningManagerImplementation::getUserCleaningProfileManager() { return &d->userProfiles; }
bool CleaningManagerImplementation::isRunning() const { return d->running; }
bool CleaningManagerImplementation::isEndUnseen() const { return d->endUnseen; }

bool CleaningManagerImplementation::holdsOven() const
{
    // A cancelled run has the oven until the board is idle again, a finished
    // one until the cook confirms it, an interrupted one from the moment its
    // resume is decided. Whatever the panel holds, a board that reports a
    // cleaning has the oven too.
    return d->running || d->resumeTimer->isActive() || d->cleaningState == Finished
        || d->cleaningState == Canceled || d->boardState() != BoardIdle;
}
bool CleaningManagerImplementation::isForcedRinsing() const { return d->forcedRinsing; }
bool CleaningManagerImplementation::isForcedRinseNeeded() const { return d->forcedRinseNeeded; }
bool CleaningManagerImplementation::isStoppable() const { return d->stoppable; }
bool CleaningManagerImplementation::isCleaningProblem() const { return d->cleaningProblem; }
int CleaningManagerImplementation::getForcedRinseDuration() const { return d->forcedRinseDuration; }

QString CleaningManagerImplementation::getCurrentProfileName() const
{
    return CleaningProfileSerializer::getProfileFileName(d->profile.getType(), d->config());
}

int CleaningManagerImplementation::getRemainingTime() const
{
    return runningTime(d->profile, d->stepIndex + 1) + int(d->oven->getCleaningProcessStatus().getRemainingTime());
}

int CleaningManagerImplementation::getTotalCleaningDuration()
{
    return runningTime(d->profile);
}

int CleaningManagerImplementation::getProfileDuration(CleaningProfile::Type type,
                                                      CleaningProfile::Options options) const
{
    return d->profileDuration(type, options);
}

// ------------------------------------------------------------- loading

void CleaningManagerImplementation::loadProfile(CleaningProfile::Type type, CleaningProfile::Options options)
{
    // The steps being sent stay: no selection, reminder or new user program
    // replaces them mid-run.
    if (d->running) {
        std::fprintf(stderr, "cleaning: program %d not loaded while a cleaning runs\n", int(type));
        return;
    }
    CleaningProfile profile;
    const int addonSeconds = d->loadInto(profile, type, options);

    const bool noFlushType = type == CleaningProfile::WaterFlush || type == CleaningProfile::SpecialMultiDosage
        || type == CleaningProfile::SpecialSingleDosage || type == CleaningProfile::SemiAutomatic
        || type == CleaningProfile::ForcedRinse;
    d->boilerFlushPending = d->config().isBoiler() && !noFlushType;
    d->boilerFlushThreshold = BoilerFlushLeadSeconds + (int(options) <= 0 ? 0 : addonSeconds);

    profile.setType(type);
    profile.setOptions(options);
    d->profile = profile;

    emit totalTimeChanged(getTotalCleaningDuration());

    const bool forcedRinse = type == CleaningProfile::ForcedRinse;
    if (d->forcedRinsing != forcedRinse) {
        d->forcedRinsing = forcedRinse;
        if (forcedRinse)
            setNotificationState(ForcedRinsePending);
        emit forcedRinsingChanged(forcedRinse);
    }
}

void CleaningManagerImplementation::loadUserProfile(const UserCleaningProfile& profile)
{
    loadProfile(CleaningProfile::Type(profile.getCleaningProfileId()), CleaningProfile::Options(profile.getOptions()));
}

// ------------------------------------------------------------- the run

void CleaningManagerImplementation::startCleaning()
{
    if (d->running) {
        std::fputs("cleaning: start refused, a cleaning runs\n", stderr);
        return;
    }
    if (!mayStartCleaning())
        return;
    d->resumePending = false;
    readSafeCooldown();

    d->stepIndex = 0;
    emit stepIndexChanged(0);
    d->restorePoint = 0;
    d->primePending = false;
    d->jobId = QUuid::createUuid().toByteArray();

    // A program without running time has nothing to send; one step is enough.
    if (d->profile.getDuration() == 0)
        return;
    // Nor has one whose every step the board would not know.
    if (!hasKnownStep(d->profile, 0)) {
        std::fprintf(stderr, "cleaning: %s not started, none of its steps can run\n",
                     qPrintable(getCurrentProfileName()));
        return;
    }

    // The forced rinse is owed until it has run to its end: a reset or a
    // power loss during it leads to it again.
    setForcedRinseNeeded(d->forcedRinsing);
    updateWarmstartFile();
    d->running = true;

    setStoppable(!d->forcedRinsing);
    setCleaningProblem(!d->errors->isDeviceFullyFunctional());
    setNotificationState(d->forcedRinsing ? ForcedRinsePending : None);
    setCleaningState(Running);

    d->runs.begin();
    d->runShown = false;
    d->resetPending = false;
    d->heldWhileReset = nullptr;
    processStep();
    emit cleaningStarted();
    filterRefillErrors(true);
}

void CleaningManagerImplementation::requestStart()
{
    if (d->running || d->cleaningState != Idle || d->endUnseen) {
        std::fputs("cleaning: start request refused, a cleaning is under way\n", stderr);
        return;
    }
    if (getTotalCleaningDuration() == 0) {
        std::fprintf(stderr, "cleaning: start request refused, %s does not run on this oven\n",
                     qPrintable(getCurrentProfileName()));
        emit cleaningStartFailed();
        return;
    }
    if (mayStartCleaning())
        emit startRequested();
}

void CleaningManagerImplementation::readSafeCooldown()
{
    OvenConfigManager* configManager = d->oven->getConfigManager();
    d->safeCooldown = configManager && configManager->isSafeCooldownEnabled();
}

void CleaningManagerImplementation::processStep()
{
    if (d->stepIndex < 0 || d->stepIndex >= d->profile.getNumOfSteps()) {
        tellEnd(false);
        return;
    }
    CleaningStep& step = d->profile.getStep(d->stepIndex);
    switch (step.getProcessType()) {
    case StepRun: {
        setCleaningState(Running);
        if (step.isLastStep() && d->stepIndex != d->profile.getNumOfSteps() - 1)
            step.setToNotEnd();
        SibAdapter::CleaningProcess record;
        record.setLowRawData(step.data());
        send(record);
        break;
    }
    case StepAddDetergent:
    case StepAddFlasks:
        owesRinse();
        setCleaningState(WaitingForUser);
        setNotificationState(requestShown(step));
        send(SibAdapter::CleaningProcess::createAddFlasks());
        break;
    case StepAddCare:
    case StepAddDescaler:
        setCleaningState(WaitingForUser);
        setNotificationState(requestShown(step));
        send(SibAdapter::CleaningProcess::createAddCare());
        break;
    default:
        // The board would wait for a step it never gets: go on without it.
        std::fprintf(stderr, "cleaning: step %d of %s skipped, unknown process type %d\n", d->stepIndex,
                     qPrintable(getCurrentProfileName()), step.getProcessType());
        advance();
        break;
    }
}

int CleaningManagerImplementation::requestShown(const CleaningStep& step) const
{
    // The semi-automatic program asks for detergent and care agent by name.
    const bool specialTab = d->profile.getType() == CleaningProfile::SemiAutomatic;
    switch (step.getProcessType()) {
    case StepAddDetergent:
        return AddDetergent;
    case StepAddCare:
        return AddCareAgent;
    case StepAddFlasks:
        return specialTab ? AddDetergent : AddDetergentFlask;
    case StepAddDescaler:
        return specialTab ? AddCareAgent : AddDescaler;
    default:
        return None;
    }
}

void CleaningManagerImplementation::showStep()
{
    if (d->stepIndex < 0 || d->stepIndex >= d->profile.getNumOfSteps())
        return;
    const CleaningStep& step = d->profile.getStep(d->stepIndex);
    if (step.getProcessType() == StepRun) {
        setCleaningState(Running);
        // What the board asked of the door or the cooling is over.
        const int n = d->notificationState;
        if (n == CloseDoor || n == CoolDownOpenDoor || n == SafeCooldown)
            setNotificationState(None);
    } else if (isKnownStep(step)) {
        setCleaningState(WaitingForUser);
        setNotificationState(requestShown(step));
    }
}

void CleaningManagerImplementation::advance()
{
    ++d->stepIndex;
    emit stepIndexChanged(d->stepIndex);
    if (d->stepIndex >= d->profile.getNumOfSteps()) {
        setCleaningState(Finished);
        tellEnd(true);
        return;
    }
    const CleaningStep& step = d->profile.getStep(d->stepIndex);
    if (step.isDetergentUsed())
        owesRinse();
    if (step.isRestorePoint()) {
        d->restorePoint = d->stepIndex;
        updateWarmstartFile();
    }
    setCleaningState(Running);
    processStep();
}

void CleaningManagerImplementation::onCleaningStatus(const SibAdapter::CleaningProcessStatus& status)
{
    ++d->followingStatus;
    const auto done = qScopeGuard([this] { --d->followingStatus; });
    d->remainingTime = getRemainingTime();
    emit remainingTimeChanged(d->remainingTime);
    setStoppable(!d->forcedRinsing && d->remainingTime > d->forcedRinseDuration);

    // Only a run flushes the boiler: a program merely loaded, or the steps
    // left of one that ended, must not.
    if (d->running && d->boilerFlushPending && d->remainingTime < d->boilerFlushThreshold) {
        d->link->sendBoilerFlush(BoilerFlushRequest);
        d->boilerFlushPending = false;
    }
    if (!d->model.isFreshRead())
        return;

    // A read of a newer record than the last followed (a step taken and
    // done between two reads) moves the run even in the same state.
    const int state = status.getState();
    const bool own = d->readsOwnRecord();
    const bool again = own && d->model.readOf() != d->followedRecord
        && (state == BoardStepDone || state == BoardFinished);
    if (own)
        d->followedRecord = d->model.readOf();
    if (state == d->lastBoardState && !again)
        return;

    // A cancelled run is over until the board shows it stopped: the step
    // the board ends meanwhile, or its running on, moves nothing
    // (onCleaningRead ends the wait).
    if (d->cleaningState == Canceled) {
        d->lastBoardState = state;
        return;
    }
    if (d->lastBoardState == BoardProblem) {
        if (!d->forcedRinsing && !d->forcedRinseNeeded && d->cleaningState != Idle)
            setCleaningState(Idle);
        if (!d->running && !d->resumePending && !d->forcedRinseNeeded && d->errors->isDeviceFullyFunctional()) {
            setCleaningProblem(false);
            setStoppable(true);
        }
    }
    d->lastBoardState = state;
    // A read that belongs to what ran before alone (a step of a run that
    // has ended, or the step before the one not shown yet) moves nothing
    // but a problem the board reports, or a state no record leads to.
    const bool known = state >= BoardIdle && state <= BoardProblem2;
    const bool problem = state == BoardProblem || state == BoardProblem2;
    if (d->readsOtherRecord() && known && !problem) {
        const Impl::Sent* read = d->readRecord();
        const bool ownRun = read->leadsTo != BoardIdle && d->runs.isCurrent(read->run);
        // Back at the end of the step before, after a door, cooling or
        // problem passed by, while the record of the next waits: the cook
        // sees the step the panel sent, and nothing moves on.
        if (ownRun && state == BoardStepDone) {
            if (d->running && d->model.waiting() != 0)
                showStep();
            return;
        }
        // The run's program ended on the board all the same (its last step
        // done while the records after it went) and anything else of the
        // run goes as the board shows it; a record of a run that has ended,
        // or a stop, moves nothing.
        if (!ownRun)
            return;
    }
    onBoardState(state);
}

void CleaningManagerImplementation::onCleaningRead()
{
    const auto told = qScopeGuard([this] { followEndUnseen(); });
    const SibAdapter::CleaningProcessStatus& status = d->oven->getCleaningProcessStatus();
    d->resetUnread = false;
    d->model.narrow(status.getState(), status.getRemainingTime());
    d->records.erase(std::remove_if(d->records.begin(), d->records.end(),
                                    [this](const Impl::Sent& sent) { return !d->model.isInList(sent.id); }),
                     d->records.end());
    if (const Impl::Sent* read = d->model.isFreshRead() ? d->readRecord() : nullptr;
        read && read->leadsTo != BoardIdle && d->runs.isCurrent(read->run)) {
        const BoardModel::Entry* entry = d->model.entry(read->id);
        d->runShown = d->runShown || (entry && !entry->assumed);
    }
    if (followReset())
        return;
    onCleaningStatus(status);

    const int leads = d->recordLeadsTo;
    awaitEndIfBoardCleans();
    switch (d->model.verdict()) {
    case BoardModel::Verdict::None:
    case BoardModel::Verdict::Waiting:
        break;
    case BoardModel::Verdict::Taken:
    case BoardModel::Verdict::TakenAndEnded:
        // A stop or cancel written to a board that read idle already (or
        // nothing yet) is shown by nothing but the idle: a board that
        // cleans after it has not taken it.
        if (leads == BoardIdle) {
            const BoardModel::Entry* end = d->model.entry(d->endRecord);
            d->endShown = end && (end->stateAtWrite == BoardIdle || end->stateAtWrite < 0);
        }
        RecordsNotTaken::clear(d->errors, RecordsNotTaken::Cleaning);
        if (leads == BoardIdle && d->cleaningState == Canceled && d->boardState() == BoardIdle) {
            endCancel();
            return;
        }
        break;
    case BoardModel::Verdict::Again:
        // Nothing of a run that has ended goes to the board.
        if (!isRecordStillWanted()) {
            d->model.stopWaiting();
            break;
        }
        // The board, late or its reply lost, may run the step already, and a
        // write of it taken then starts the step's time anew: a cleaning
        // record has no word that keeps the running time. A step goes again
        // only once the board would show an earlier write of it by now.
        // (Nothing else of the cleaning counts a time: a stop, a cancel, a
        // request or a prime goes in its window.)
        if (const BoardModel::Entry* waiting = d->model.entry(d->model.waiting());
            waiting && waiting->effect.time == BoardModel::Time::Counts && !d->model.wouldShowByNow(waiting->id))
            break;
        // A stop or cancel, and the forced rinse, go on until the board shows
        // them; after the third try unseen the cook is told the board does
        // not take them.
        if (goesUntilShown() && d->model.tries() >= BoardModel::MaxTries
            && !RecordsNotTaken::isRaisedBy(d->errors, RecordsNotTaken::Cleaning)) {
            std::fputs(leads == BoardIdle ? "cleaning: the control board does not show the cleaning stopped; the "
                                            "panel goes on telling it\n"
                                          : "cleaning: the control board does not run the forced rinse; the panel "
                                            "goes on sending it\n",
                       stderr);
            RecordsNotTaken::raise(d->errors, RecordsNotTaken::Cleaning);
        }
        resend();
        break;
    case BoardModel::Verdict::GaveUp:
        if (!isRecordStillWanted())
            break;
        giveUp();
        return;
    }
    // A cancel that sent nothing (detergent in, the board reporting a
    // problem) waits for a good read of an idle board.
    if (d->cleaningState == Canceled) {
        if (d->model.waiting() == 0 && d->boardState() == BoardIdle && d->link->isStatusReadAfter(d->model.mark()))
            endCancel();
        return;
    }
    followIdleBoard();
}

void CleaningManagerImplementation::awaitEndIfBoardCleans()
{
    // A stop or cancel shown by an idle read, followed by a good read of a
    // board that cleans, with no run of the panel's going on: the board
    // ignored it, or took a record of the ended run after it. It is not
    // taken until the board shows it, and goes again once a window until
    // then, as a stop does; the oven is held meanwhile.
    if (d->model.waiting() != 0 || d->running || d->resumePending || d->runs.current() != RunLedger::NoRun
        || !d->model.isInList(d->endRecord))
        return;
    const int board = d->boardState();
    if (board == BoardIdle || !d->model.isFreshRead() || !d->link->isStatusReadAfter(d->model.mark()))
        return;
    // So too one counted shown by an idle that a record before it explains
    // as well (a late stop of the run before): the board now cleans on a
    // record written before it, which it read it ended.
    if (!d->endShown && d->model.mayBeOnTheBoard(d->endRecord))
        return;
    d->endShown = false;
    d->model.awaitShown(d->endRecord);
}

void CleaningManagerImplementation::followIdleBoard()
{
    // A run the board shows no more, with nothing of the panel's explaining
    // the idle (no stop or cancel of its own, no reset its flag told), ends
    // once the board has read idle for a whole window, with nothing of the
    // run waiting to be shown. Not while the cook refills: the board stops
    // the step until it is sent again.
    const int n = d->notificationState;
    const bool follows = d->running && !d->resetPending && d->cleaningState != Finished && n != NeedsWater
        && n != NeedsDetergent && n != NeedsCareAgent;
    if (!follows || d->model.waiting() != 0 || d->boardState() != BoardIdle) {
        d->idleCounting = false;
        return;
    }
    const qint64 now = d->clock();
    // A status repeated after a failed read adds nothing, but the window
    // learns of the outage.
    if (!d->model.isFreshRead()) {
        if (d->idleCounting)
            d->idleReads.add(*d->link, now);
        return;
    }
    if (!d->readsNothingOwn()) {
        d->idleCounting = false;
        return;
    }
    if (!d->idleCounting) {
        d->idleReads.start(d->model.mark(), now);
        d->idleCounting = true;
    }
    d->idleReads.add(*d->link, now);
    if (d->idleReads.length() < RecordWindow::WindowMs)
        return;
    // Nothing the panel wrote, nor the cook, ends a run the board showed
    // so: the board lost it, as a reset does whose flag still stood from
    // the reset before (or whose clear had not landed). It ends as by that
    // reset, the cook told why.
    if (d->runShown)
        endByReset(true);
    else
        interrupt();
}

void CleaningManagerImplementation::onBoardReset()
{
    // The board was reset: the cleaning it ran has ended there. The run
    // ends, its cook told why; detergent left in is rinsed out as after any
    // interruption (the rinse stays owed). A run the board never showed
    // taking (no read belonged to a record of it alone) ended for want of
    // its records instead, as far as the panel can tell.
    const bool held = d->runShown || (d->resetPending && d->resetHeld);
    // A program the board never had (it refused every write of it, and said
    // so) did not end there: its record waits on in its window, and the
    // program is given up only once its last try is refused too.
    const BoardModel::Id neverHad = d->running && !held ? recordOfARunNeverHad(d->runs.current()) : 0;
    d->model.reset(neverHad);
    d->resetUnread = true;
    d->idleCounting = false;
    d->endShown = false;
    d->resetPending = false;
    d->heldWhileReset = nullptr;
    if (!d->running)
        return;
    if (neverHad != 0 && d->model.waiting() == neverHad) {
        // The board reads idle now: only its running shows the record.
        d->model.awaitShown(neverHad);
        return;
    }
    // (A record kept past the reset was written since the read before:
    // however long ago, the board may have taken it after the reset, and
    // the read that tells the reset shows whether it runs it.)
    for (const Impl::Sent& sent : d->records) {
        if (sent.leadsTo != BoardIdle && d->runs.isCurrent(sent.run) && d->model.mayHaveTakenAWrite(sent.id)) {
            d->resetPending = true;
            d->resetHeld = held;
            return;
        }
    }
    endByReset(held);
}

bool CleaningManagerImplementation::followReset()
{
    if (!d->resetPending)
        return false;
    if (!d->running) {
        d->resetPending = false;
        d->heldWhileReset = nullptr;
        return false;
    }
    const Impl::Sent* read = d->model.isFreshRead() ? d->readRecord() : nullptr;
    if (read && read->leadsTo != BoardIdle && d->runs.isCurrent(read->run)) {
        // The record came after the reset: the run goes on, and so does
        // what it would have sent meanwhile.
        d->resetPending = false;
        if (d->heldWhileReset) {
            const std::function<void()> held = std::move(d->heldWhileReset);
            d->heldWhileReset = nullptr;
            held();
        }
        return false;
    }
    for (const Impl::Sent& sent : d->records) {
        if (sent.leadsTo != BoardIdle && d->runs.isCurrent(sent.run) && d->model.mayStillCome(sent.id))
            return false;
    }
    d->resetPending = false;
    // The board refused every write of the program, and has said so since:
    // it never had the program, and the reset ended nothing of it
    // (onBoardReset). Its record waits on, and what the program would have
    // sent meanwhile goes.
    if (const BoardModel::Id neverHad = d->resetHeld ? 0 : recordOfARunNeverHad(d->runs.current())) {
        d->model.awaitShown(neverHad);
        if (d->heldWhileReset) {
            const std::function<void()> held = std::move(d->heldWhileReset);
            d->heldWhileReset = nullptr;
            held();
        }
        return false;
    }
    d->heldWhileReset = nullptr;
    endByReset(d->resetHeld);
    return true;
}

BoardModel::Id CleaningManagerImplementation::recordOfARunNeverHad(RunLedger::Run run) const
{
    // (A run of which the board may have had a record, passed or gone
    // since, it had.)
    if (run == RunLedger::NoRun || d->model.mayHaveHadRun(run))
        return 0;
    BoardModel::Id newest = 0;
    for (const Impl::Sent& sent : d->records) {
        if (sent.run != run || sent.leadsTo == BoardIdle)
            continue;
        if (!d->model.isInList(sent.id) || d->model.mayHaveTakenAWrite(sent.id))
            return 0;
        newest = sent.id;
    }
    return newest;
}

void CleaningManagerImplementation::endByReset(bool held)
{
    emit cleaningEndedUnasked(held);
    if (!held) {
        std::fputs("cleaning: the control board did not take the cleaning record\n", stderr);
        RecordsNotTaken::raise(d->errors, RecordsNotTaken::Cleaning);
    }
    interrupt();
}

void CleaningManagerImplementation::onBoardState(int state)
{
    // Without a run of the panel's the board's cleaning moves nothing: no
    // step of a run that ended goes out.
    if (!d->running && state != BoardProblem && state != BoardProblem2)
        return;
    switch (state) {
    case BoardIdle:
        // A cancel ends, and a run the board shows no more is interrupted,
        // on the status reads (onCleaningRead).
        break;
    case BoardRunning:
        setCleaningState(Running);
        setNotificationState(None);
        break;
    case BoardWaitingForUser:
        if (d->notificationState >= AddDetergent && d->notificationState <= AddDescaler)
            d->doorTimer->start();
        else if (d->notificationState != CloseDoor)
            setNotificationState(CloseDoor);
        break;
    case BoardStepDone:
        setCleaningState(Running);
        if (d->primePending) {
            // The pump is primed; the step it interrupted runs again.
            d->primePending = false;
            processStep();
        } else if (!d->profile.isEmpty()) {
            advance();
        }
        break;
    case BoardDoorOrCooling:
        setCleaningState(DoorInteraction);
        setNotificationState(d->safeCooldown ? SafeCooldown : CoolDownOpenDoor);
        break;
    case BoardFinished:
        if (d->forcedRinsing) {
            d->forcedRinsing = false;
            emit forcedRinsingChanged(false);
            // The rinse has run to its end: nothing is owed any more.
            setForcedRinseNeeded(false);
        }
        setCleaningState(Finished);
        setNotificationState(None);
        tellEnd(true);
        deleteWarmstartFile();
        break;
    case BoardProblem:
    case BoardProblem2:
        setCleaningState(Problem);
        setCleaningProblem(true);
        break;
    default:
        std::fprintf(stderr, "UNHANDLED CLNS: %d\n", state);
        break;
    }
}

void CleaningManagerImplementation::userInteractionDone()
{
    const int n = d->notificationState;
    if (n == NeedsWater || n == NeedsDetergent || n == NeedsCareAgent) {
        resumeAfterError();
        return;
    }
    if (n == 11 || d->cleaningState == 4 || d->cleaningState == Problem) {
        if (d->running && !d->resumePending && d->stoppable && !d->forcedRinseNeeded)
            cancelCleaning();
        return;
    }
    setNotificationState(None);
    if (d->cleaningState == DoorInteraction || !d->running)
        return;
    advance();
}

// ------------------------------------------------------------ door, timers

void CleaningManagerImplementation::onDoorOpened()
{
    const int n = d->notificationState;
    if (n >= AddDetergent && n <= AddDescaler) {
        setNotificationState(None);
        emit notificationSoundOff();
    } else if (n == CoolDownOpenDoor) {
        userInteractionDone();
        setCleaningState(DoorInteraction);
        emit userInteractionFinished();
    }
}

void CleaningManagerImplementation::onDoorClosed()
{
    const int n = d->notificationState;
    if (d->cleaningState == WaitingForUser
        && (n == CloseDoor || n == CoolDownOpenDoor || (n >= AddDetergent && n <= AddDescaler))) {
        userInteractionDone();
    } else if (d->cleaningState == Finished) {
        stopCleaning();
        emit cleaningFinishConfirmed();
    }
}

void CleaningManagerImplementation::onDoorTimer()
{
    if (d->oven->isDoorOpen() && d->notificationState > CloseDoor)
        setNotificationState(CloseDoor);
}

// ----------------------------------------------------------------- errors

void CleaningManagerImplementation::onErrorDetected(const Error& error)
{
    // A run that has finished asks for no refill: what it would send is past.
    if (!d->running || d->runs.current() == RunLedger::NoRun || error.getState() != Error::New)
        return;
    switch (error.getMainCode()) {
    case 1:
        setCleaningState(WaitingForUser);
        setNotificationState(NeedsWater);
        break;
    case 58:
        setCleaningState(WaitingForUser);
        setNotificationState(NeedsDetergent);
        break;
    case 59:
        setCleaningState(WaitingForUser);
        setNotificationState(NeedsCareAgent);
        break;
    default:
        break;
    }
}

void CleaningManagerImplementation::onLimitsChanged()
{
    if (!d->errors->isDeviceFullyFunctional())
        setCleaningProblem(true);
    else if (d->cleaningState != 4 && d->cleaningState != Problem)
        setCleaningProblem(false);
}

void CleaningManagerImplementation::resumeAfterError()
{
    if (!d->running || d->runs.current() == RunLedger::NoRun)
        return;
    const int n = d->notificationState;
    if (n != NeedsWater && n != NeedsDetergent && n != NeedsCareAgent)
        return;
    if (n != NeedsWater)
        d->primePending = true;
    setNotificationState(None);
    d->oven->setOperatingMode(SibAdapter::OperatingMode::Cleaning);
    processStep();
    if (n == NeedsDetergent)
        send(SibAdapter::CleaningProcess::createPrimeDetergent());
    else if (n == NeedsCareAgent)
        send(SibAdapter::CleaningProcess::createPrimeCare());
}

// ------------------------------------------------------------- ending

void CleaningManagerImplementation::stopCleaning()
{
    letGo();
    send(SibAdapter::CleaningProcess::createStopCleaning());
}

void CleaningManagerImplementation::cancelCleaning()
{
    if (d->cleaningState == Canceled) {
        // Stop tapped again: the cancel under way goes on, once a window,
        // until the board shows the cleaning stopped.
        std::fputs("cleaning: stop asked again; the cancel under way goes on until the board shows it\n", stderr);
        emit cancelPending();
        return;
    }
    if (!d->running)
        return;
    if (!d->stoppable) {
        // The run goes on to its end: nothing is cancelled, nothing recorded.
        std::fputs("cleaning: stop refused, the cleaning can no longer be stopped\n", stderr);
        emit cancelRefused();
        return;
    }
    d->running = false;
    // No record of the stopped run goes again.
    d->model.stopWaiting();
    followEndUnseen();
    if (!d->forcedRinseNeeded)
        deleteWarmstartFile();
    filterRefillErrors(false);
    setCleaningState(Canceled);
    setNotificationState(None);
    // Told while the cancelled program is still the loaded one and before a
    // rinse starts: the records name the program that was cancelled, and
    // the rinse's own start follows.
    tellEnd(false);
    if (d->forcedRinseNeeded) {
        // Detergent reached the cabinet: a forced rinse replaces the run.
        if (!d->cleaningProblem) {
            loadProfile(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions);
            startCleaning();
        }
        // Not started (the board reports a problem): it starts once the
        // board is idle, and a power loss meanwhile resumes it.
        if (!d->running)
            saveOwedRinse();
    } else {
        send(SibAdapter::CleaningProcess::createCancelCleaning(UserCancel));
    }
}

void CleaningManagerImplementation::cancelCleaningByService()
{
    d->running = false;
    deleteWarmstartFile();
    filterRefillErrors(false);
    setCleaningState(Canceled);
    setNotificationState(None);
    // Told before the cancel goes, which ends the run; only a run going on
    // is cancelled (not one finished, cancelled already, or none).
    tellEnd(false);
    send(SibAdapter::CleaningProcess::createCancelCleaning(ServiceCancel));
    d->jobId.clear();
    setCleaningProblem(!d->errors->isDeviceFullyFunctional());
    setForcedRinseNeeded(false);
    setStoppable(true);
}

bool CleaningManagerImplementation::rinseOrLetGo()
{
    // Detergent left in is rinsed out now; without, or if the rinse cannot
    // start, the panel lets go of the oven.
    if (d->forcedRinseNeeded) {
        loadProfile(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions);
        startCleaning();
        if (d->running)
            return true;
    }
    letGo();
    return false;
}

void CleaningManagerImplementation::endCancel()
{
    // The board shows the cancelled run stopped.
    rinseOrLetGo();
}

void CleaningManagerImplementation::giveUp()
{
    std::fputs("cleaning: the control board did not take the cleaning record\n", stderr);
    RecordsNotTaken::raise(d->errors, RecordsNotTaken::Cleaning);
    if (!d->running)
        return;
    // A record of the run never shown: the run ends here, cancelled once,
    // and the board is stopped; the stop goes again until the board shows
    // it, so the oven is held no longer than the board cleans.
    d->running = false;
    d->idleCounting = false;
    if (d->runs.current() != RunLedger::NoRun)
        emit cleaningEndedUnasked(false);
    tellEnd(false);
    if (d->forcedRinseNeeded) {
        // Detergent is in: as after a cancel, the rinse runs once the board
        // shows the cleaning stopped.
        filterRefillErrors(false);
        saveOwedRinse();
        setNotificationState(None);
        setCleaningState(Canceled);
        send(SibAdapter::CleaningProcess::createStopCleaning());
        return;
    }
    letGo();
    send(SibAdapter::CleaningProcess::createStopCleaning());
    emit cleaningInterrupted();
}

void CleaningManagerImplementation::interrupt()
{
    std::fputs("cleaning: the control board shows the cleaning no more; the run ends\n", stderr);
    d->running = false;
    d->idleCounting = false;
    deleteWarmstartFile();
    filterRefillErrors(false);
    setNotificationState(None);
    // As after a cancel: the program is told cancelled, before the rinse
    // that detergent left in needs has its own start.
    tellEnd(false);
    if (!rinseOrLetGo())
        emit cleaningInterrupted();
}

void CleaningManagerImplementation::letGo()
{
    d->running = false;
    d->idleCounting = false;
    // Told before the state: a rinse no longer shows once idle.
    if (d->forcedRinsing) {
        d->forcedRinsing = false;
        emit forcedRinsingChanged(false);
    }
    setNotificationState(None);
    setCleaningState(Idle);
    filterRefillErrors(false);
    deleteWarmstartFile();
    d->jobId.clear();
    setCleaningProblem(!d->errors->isDeviceFullyFunctional());
    setForcedRinseNeeded(false);
    setStoppable(true);
}

// ------------------------------------------------------------ warm start

void CleaningManagerImplementation::updateWarmstartFile()
{
    // Options of a user program without add-ons read -1: stored as none.
    const int options = int(d->profile.getOptions()) < 0 ? 0 : int(d->profile.getOptions());
    writeWarmstartFile(int(d->profile.getType()), options, d->restorePoint, d->jobId, d->forcedRinseNeeded);
}

void CleaningManagerImplementation::saveOwedRinse()
{
    writeWarmstartFile(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions, 0, QUuid::createUuid().toByteArray(),
                       true);
}

void CleaningManagerImplementation::owesRinse()
{
    if (d->forcedRinseNeeded)
        return;
    setForcedRinseNeeded(true);
    // Saved at once: a power loss before the next restore point resumes the
    // run owing the rinse.
    if (d->running)
        updateWarmstartFile();
}

void CleaningManagerImplementation::writeWarmstartFile(int type, int options, int restorePoint,
                                                        const QByteArray& jobId, bool rinseOwed)
{
    const QString path = warmstartFilePath();
    Filesystem::createFolderIfNotExists(QFileInfo(path).path());
    SafeFile file;
    QFile* out = file.open(path, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!out || !out->isOpen()) {
        std::fprintf(stderr, "cleaning: %s cannot be written, the run goes on without it\n", qPrintable(path));
        return;
    }
    QByteArray text = QByteArray::number(type) + '\n' + QByteArray::number(options) + '\n'
        + QByteArray::number(restorePoint) + '\n' + jobId + '\n';
    if (rinseOwed)
        text += "1\n";
    const bool written = out->write(text) == text.size();
    if (!file.close() || !written) {
        std::fprintf(stderr, "cleaning: %s could not be saved\n", qPrintable(path));
        return;
    }
    if (QThread* thread = getBackgroundThread())
        (new AsyncTask([] { Filesystem::sync(); }))->start(thread);
}

void CleaningManagerImplementation::deleteWarmstartFile()
{
    Filesystem::deleteFile(warmstartFilePath());
}

bool CleaningManagerImplementation::needsToContinueCleaning()
{
    WarmstartRecord record;
    QString problem;
    switch (readWarmstartFile(&record, &problem)) {
    case WarmstartRead::Missing:
        return false;
    case WarmstartRead::Invalid:
        std::fprintf(stderr, "cleaning: %s holds no run to resume (%s); left as it is\n",
                     qPrintable(warmstartFilePath()), qPrintable(problem));
        return false;
    case WarmstartRead::Valid:
        break;
    }
    // Which program the record names depends on the oven: before its
    // configuration is known nothing can be resumed, and an answer given then
    // would not hold once it is.
    if (!d->oven->isConfigured())
        return false;
    // The program must reach the restore point and have a step there that
    // runs, or the resumed run would wait forever or end at once.
    CleaningProfile scratch;
    d->loadInto(scratch, CleaningProfile::Type(record.type), CleaningProfile::Options(record.options));
    const QString name = CleaningProfileSerializer::getProfileFileName(CleaningProfile::Type(record.type), d->config());
    if (record.restorePoint >= scratch.getNumOfSteps()) {
        std::fprintf(stderr, "cleaning: %s names step %d of %s, a program of %d steps on this oven; left as it is\n",
                     qPrintable(warmstartFilePath()), record.restorePoint, qPrintable(name), scratch.getNumOfSteps());
        return false;
    }
    if (!hasKnownStep(scratch, record.restorePoint)) {
        std::fprintf(stderr, "cleaning: %s names step %d of %s, from which no step can run; left as it is\n",
                     qPrintable(warmstartFilePath()), record.restorePoint, qPrintable(name));
        return false;
    }
    return true;
}

void CleaningManagerImplementation::resumeCleaningAfterPoweroff()
{
    d->resumePending = true;
    d->resumeTimer->start();
}

void CleaningManagerImplementation::noWarmstart()
{
    send(SibAdapter::CleaningProcess::createStopCleaning());
}

void CleaningManagerImplementation::onResume()
{
    // A cleaning started on the screen in the meantime keeps its steps.
    if (d->running) {
        std::fputs("cleaning: the interrupted cleaning is not resumed, another one runs\n", stderr);
        return;
    }
    if (!needsToContinueCleaning() || !mayStartCleaning())
        return;
    WarmstartRecord record;
    QString problem;
    if (readWarmstartFile(&record, &problem) != WarmstartRead::Valid)
        return;

    loadProfile(CleaningProfile::Type(record.type), CleaningProfile::Options(record.options));
    d->forcedRinsing = record.type == CleaningProfile::ForcedRinse;
    d->jobId = record.jobId;
    d->stepIndex = record.restorePoint;
    emit stepIndexChanged(d->stepIndex);
    d->restorePoint = record.restorePoint;
    d->primePending = false;
    d->running = true;
    // The resumed run cools down as the oven is set up now, like a started one.
    readSafeCooldown();

    // What was dosed up to the restore point needs rinsing out, and so does
    // what the record says was dosed after it; a rinse is owed until it has
    // run to its end.
    bool dosed = record.rinseOwed || d->forcedRinsing;
    for (int i = 0; i <= record.restorePoint && i < d->profile.getNumOfSteps(); ++i)
        dosed = dosed || doses(d->profile.getStep(i));
    setForcedRinseNeeded(dosed);

    if (d->forcedRinsing) {
        setNotificationState(ForcedRinsePending);
        setStoppable(false);
    } else {
        setNotificationState(None);
        setStoppable(d->remainingTime > d->forcedRinseDuration);
    }
    setCleaningState(Running);
    d->runs.begin();
    d->runShown = false;
    d->resetPending = false;
    d->heldWhileReset = nullptr;
    processStep();
    emit cleaningStarted();
    emit cleaningWarmstarted();
    filterRefillErrors(true);
}

void CleaningManagerImplementation::onConfigurationChanged()
{
    d->forcedRinseDuration = d->profileDuration(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions);
    emit configChanged();
}

// -------------------------------------------------------------- user programs

void CleaningManagerImplementation::saveUserProfiles()
{
    const bool saved = d->userProfiles.save(UserCleaningProfileManager::folder());
    if (!saved)
        std::fputs("cleaning: the user cleaning programs could not be saved\n", stderr);
    emit userProfilesChanged();
    if (!saved)
        emit userProfilesSaveFailed();
}

void CleaningManagerImplementation::deleteUserCleaningProfile(int index)
{
    d->userProfiles.removeProfile(index);
    // The shorter list replaces the longer one whole: the programs behind the
    // removed one move up, and a cut never leaves one of them twice.
    const bool saved = d->userProfiles.save(UserCleaningProfileManager::folder());
    if (!saved)
        std::fputs("cleaning: the user cleaning programs could not be saved\n", stderr);
    emit userProfilesChanged();
    if (!saved)
        emit userProfilesSaveFailed();
}
