#include "records/HaccpManagerImpl.h"

#include "cleaning/CleaningManager.h"
#include "cleaning/CleaningProfile.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingManager.h"
#include "cooking/CookingStepValues.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "core/BoundedFile.h"
#include "core/Filesystem.h"
#include "core/Logger.h"
#include "core/SafeFile.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "oven/ShutdownManager.h"
#include "oven/TemperatureValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

const QString LogFolder = QStringLiteral("log");
// Which logs an export with clearing took, while they are removed; hidden,
// so never read as a log.
const QString ClearingRecord = QStringLiteral("log/.exportclearing");
// Where a record that is not as an export wrote it goes, kept to be looked
// at and never read again; the latest only.
const QString RejectedClearingRecord = QStringLiteral("log/.exportclearing.rejected");
// Far more than a record of the logs of many years.
constexpr qint64 ClearingRecordBytes = 1 << 20;
const QString IndividualCooking = QStringLiteral("IndividualCooking");
// The cloud agent is silent: a matter of the link, not of the food.
const Error CloudAgentSilent(40, 99, 1, 0);
constexpr int ExportBufferBytes = 1 << 20;

QString number(qint64 value)
{
    return QString::number(value);
}

// A line break inside a name would split one event over two lines.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString recipeId(const QString& id)
{
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QString recipeName(const Recipe* recipe)
{
    const QString name = recipe ? recipe->getName() : QString();
    return name.isEmpty() ? IndividualCooking : oneLine(name);
}

// "1/3/5" for bits 0, 2 and 4; the count of set bits with it.
QString trayList(int bitField, int* count)
{
    QStringList trays;
    const quint32 bits = quint32(bitField);
    for (int i = 0; i < 32; ++i) {
        if (bits & (quint32(1) << i))
            trays << QString::number(i + 1);
    }
    *count = trays.size();
    return trays.join(QLatin1Char('/'));
}

// The first step's values of a start record; all 0 for a recipe without
// steps.
struct FirstStep {
    int algo = 0;
    int temperature = 0;
    int core = 0;

    explicit FirstStep(const Recipe* recipe)
    {
        const QSharedPointer<Step> step = recipe ? recipe->getStep(0) : QSharedPointer<Step>();
        if (!step)
            return;
        algo = step->getAlgo();
        temperature = recipe->getFirstTemperature();
        core = step->getCTC();
    }
};

// Appends one log line (without its line end) to the export: the second
// field, the record number of the frame, becomes the running count; a line
// without ";" has none and is copied as it is.
void appendRenumbered(QByteArray& out, const char* begin, const char* end, qint64* count)
{
    if (end > begin && end[-1] == '\r')
        --end;
    const auto* first = static_cast<const char*>(std::memchr(begin, ';', size_t(end - begin)));
    if (!first) {
        out.append(begin, int(end - begin));
        out.append('\n');
        return;
    }
    const auto* second = static_cast<const char*>(std::memchr(first + 1, ';', size_t(end - first - 1)));
    out.append(begin, int(first + 1 - begin));
    char digits[24];
    int n = 0;
    for (quint64 value = quint64(++*count); value > 0; value /= 10)
        digits[n++] = char('0' + value % 10);
    while (n > 0)
        out.append(digits[--n]);
    if (second)
        out.append(second, int(end - second));
    out.append('\n');
}

// Renumbers a whole log file into the export, a chunk at a time.
bool appendLogFile(QFile& in, QByteArray& out, qint64* count, const std::function<bool()>& flush)
{
    constexpr qint64 ChunkBytes = 4 << 20;
    QByteArray pending;
    for (;;) {
        // No more than the file holds: a buffer of the whole chunk for each
        // of many small logs costs more than reading them.
        const QByteArray chunk = in.read(std::clamp<qint64>(in.size() - in.pos(), 1, ChunkBytes));
        if (in.error() != QFileDevice::NoError)
            return false;
        const bool last = chunk.isEmpty();
        pending += chunk;
        const char* begin = pending.constData();
        const char* end = begin + pending.size();
        while (begin < end) {
            const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
            if (!newline && !last)
                break; // the rest of the line comes with the next chunk
            const char* lineEnd = newline ? newline : end;
            appendRenumbered(out, begin, lineEnd, count);
            begin = newline ? newline + 1 : end;
        }
        pending.remove(0, int(begin - pending.constData()));
        if (out.size() >= ExportBufferBytes && !flush())
            return false;
        if (last)
            return true;
    }
}

QString numberedLogFile(qint64 number)
{
    return QStringLiteral("%1/%2.log").arg(LogFolder).arg(number, 8, 10, QLatin1Char('0'));
}

// A name of the recorder's log folder as an export lists it.
bool isLogName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('.'))
        && name.endsWith(QLatin1String(".log"), Qt::CaseInsensitive);
}

// The name of an export file, as an export names it.
bool isExportName(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d{8}-\\d{6}(-\\d+)?\\.HACCPEXPORT\\.dat")));
    return pattern.match(name).hasMatch();
}

// Writes every record handed to the logger so far, those still queued to it
// included; runs on the logger's thread. On a slow disk the records that came
// during one write all go out with the next, and sync requests queued
// meanwhile find nothing left: the delay stays one write and one batch
// instead of growing with every batch. A report, when given, hears after
// that write whether everything is on the disk.
void syncAllHandedOver(Logger* logger, std::function<void(bool synced)> report = {})
{
    static thread_local bool collecting = false;
    static thread_local std::vector<std::function<void(bool)>> waiting;
    if (report)
        waiting.push_back(std::move(report));
    if (collecting)
        return; // the call that collects writes these too, and tells them
    collecting = true;
    QCoreApplication::sendPostedEvents(logger, QEvent::MetaCall);
    collecting = false;
    logger->sync();
    const bool synced = logger->isSynced();
    for (const auto& told : std::exchange(waiting, {}))
        told(synced);
}

// What an export cut on an earlier day left in the folder it wrote to:
// "<yyyyMMdd-hhmmss>[-n].HACCPEXPORT.dat.tmp", as no other file is named.
void removeStaleExports(const QString& folder)
{
    static const QRegularExpression name(QStringLiteral("^\\d{8}-\\d{6}(-\\d+)?\\.HACCPEXPORT\\.dat\\.tmp$"));
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.HACCPEXPORT.dat.tmp")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && name.match(entry.fileName()).hasMatch())
            Filesystem::deleteFile(entry.filePath());
    }
}

} // namespace

HaccpManager::Impl::Impl(HaccpManager* owner, Oven* oven, IndividualCookingManager* individualCookingManager,
                         ParallelCookingManager* parallelCookingManager, CookingManager* cookingManager,
                         CleaningManager* cleaningManager, ErrorHandler* errorHandler,
                         ShutdownManager* shutdownManager, Timer* dataTimer, std::function<QDateTime()> clock,
                         Timer* syncTimer, const QString& usbFolder)
    : m_owner(owner)
    , m_oven(oven)
    , m_individual(individualCookingManager)
    , m_parallel(parallelCookingManager)
    , m_cooking(cookingManager)
    , m_cleaning(cleaningManager)
    , m_dataTimer(dataTimer ? dataTimer : new TimerImplementation)
    , m_syncTimer(syncTimer ? syncTimer : new TimerImplementation)
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); })
    , m_remove([](const QString& path) { return Filesystem::deleteFile(path); })
    , m_usbFolder(usbFolder)
{
    // Before the log file is chosen: a log name of an earlier export must
    // not be taken for this start's file and then removed.
    finishClearing(false);
    m_logFile = getLogFileName();
    m_logger = new Logger(m_logFile);
    m_dataTimer->setParent(this);
    m_dataTimer->setSingleShot(false);
    // Food-safety records are on the disk within two seconds of their event,
    // not only at the logger's own sync every 30 s.
    m_syncTimer->setParent(this);
    m_syncTimer->setSingleShot(true);
    m_syncTimer->setInterval(SyncDelayMs);

    connect(this, &Impl::doLog, m_logger, static_cast<void (Logger::*)(const QString&)>(&Logger::log),
            Qt::QueuedConnection);
    connect(this, &Impl::doLogSetLogFile, m_logger, &Logger::setLogFile, Qt::QueuedConnection);
    connect(this, &Impl::doLogSync, m_logger, [logger = m_logger.data()] { syncAllHandedOver(logger); },
            Qt::QueuedConnection);
    connectSources(individualCookingManager, parallelCookingManager, cookingManager, cleaningManager, errorHandler,
                   shutdownManager);
    connect(m_dataTimer, &Timer::timeout, this, &Impl::logDataSet);
    connect(m_syncTimer, &Timer::timeout, this, &Impl::doLogSync);
}

HaccpManager::Impl::~Impl()
{
    m_dataTimer->stop();
    m_syncTimer->stop();
    Logger* logger = m_logger.data();
    if (!m_loggerThread) {
        // Never started: the records still queued to it go out with it.
        if (logger)
            QCoreApplication::sendPostedEvents(logger, QEvent::MetaCall);
        delete logger;
        return;
    }
    // Every record queued to the logger is written before its thread ends;
    // the logger goes with the thread, on it.
    if (logger && m_loggerThread->isRunning())
        QMetaObject::invokeMethod(logger, [logger] { logger->sync(); }, Qt::BlockingQueuedConnection);
    m_loggerThread->quit();
    m_loggerThread->wait();
}

void HaccpManager::Impl::connectSources(IndividualCookingManager* individual, ParallelCookingManager* parallel,
                                        CookingManager* cooking, CleaningManager* cleaning, ErrorHandler* errors,
                                        ShutdownManager* shutdown)
{
    if (m_oven) {
        connect(m_oven, &Oven::doorOpened, this, [this] { logOvenEvent(302); });
        connect(m_oven, &Oven::doorClosed, this, [this] { logOvenEvent(303); });
        connect(m_oven, &Oven::boilerFlushStarted, this, [this] { logOvenEvent(500); });
        connect(m_oven, &Oven::boilerFlushFinished, this, [this] { logOvenEvent(501); });
        connect(m_oven, &Oven::boilerFlushCanceled, this, [this] { logOvenEvent(502); });
    }
    if (shutdown)
        connect(shutdown, &ShutdownManager::ovenShutdownRequested, this, &Impl::logShutdown);
    if (errors) {
        connect(errors, &ErrorHandler::errorDetected, this, &Impl::logError);
        connect(errors, &ErrorHandler::assertInfoReceived, this, &Impl::logAssert);
    }
    if (cleaning) {
        connect(cleaning, &CleaningManager::cleaningStarted, this, &Impl::logCleaningStarted);
        connect(cleaning, &CleaningManager::cleaningFinished, this, &Impl::logCleaningFinished);
        connect(cleaning, &CleaningManager::cleaningCanceled, this, &Impl::logCleaningCanceled);
        // A cleaning taken up after a power loss goes on under the START
        // of the log before; its end is written.
        connect(cleaning, &CleaningManager::cleaningWarmstarted, this, [this] { m_cleaningOpen = true; });
    }
    if (individual) {
        connect(individual, &IndividualCookingManager::cookingStarted, this, &Impl::logIndividualStarted);
        connect(individual, &IndividualCookingManager::cookingWarmstarted, this, &Impl::logIndividualTakenUp);
        connect(individual, &IndividualCookingManager::cookingFinished, this, &Impl::logIndividualFinished);
        connect(individual, &IndividualCookingManager::cookingCanceled, this, &Impl::logIndividualCanceled);
        connect(individual, &IndividualCookingManager::cookingRecipeChanged, this, &Impl::logIndividualChanged);
    }
    if (parallel) {
        connect(parallel, &ParallelCookingManager::cookingRecipeStarted, this, &Impl::logTrayRecipeStarted);
        connect(parallel, &ParallelCookingManager::cookingRecipeFinished, this, &Impl::logTrayRecipeFinished);
        connect(parallel, &ParallelCookingManager::trayCanceled, this, &Impl::logTrayCanceled);
        connect(parallel, &ParallelCookingManager::cookingInterrupted, this, &Impl::logShelvesCanceled);
        connect(parallel, &ParallelCookingManager::cookingStopped, this, &Impl::logShelvesCanceled);
        connect(parallel, &ParallelCookingManager::cookingWarmstarted, this, [this] { m_shelvesTakenUp = true; });
    }
    if (cooking)
        connect(cooking, &CookingManager::cookingStepIndexChanged, this, &Impl::logStepIndexChanged);
}

QString HaccpManager::Impl::getLogFileName(const QString& folder)
{
    qint64 highest = 0;
    // Name filters of QDir match regardless of case unless told otherwise.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files);
    for (const QString& name : names) {
        bool ok = false;
        const qint64 value = name.section(QLatin1Char('.'), 0, 0).toLongLong(&ok, 10);
        if (ok && value > highest && value < std::numeric_limits<qint64>::max())
            highest = value;
    }
    return QStringLiteral("%1/%2.log").arg(folder).arg(highest + 1, 8, 10, QLatin1Char('0'));
}

QString HaccpManager::Impl::getIdentifierAndTimestamp()
{
    const int current = m_recordNumber++;
    const QDateTime now = m_clock();
    return QStringLiteral("%1;%2;%3")
        .arg(current)
        .arg(now.date().toString(QStringLiteral("yyyy.M.d")), now.time().toString(QStringLiteral("HH.mm.ss")));
}

void HaccpManager::Impl::setDataInterval(int seconds)
{
    // The settings page keeps the value within these bounds; a file edited by
    // hand might not, and 0 would make the timer spin.
    m_dataInterval = std::clamp(seconds, MinDataInterval, MaxDataInterval);
}

bool HaccpManager::Impl::isDataTimerActive() const
{
    return m_dataTimer->isActive();
}

void HaccpManager::Impl::start()
{
    // Not the application's background thread: a record would wait there
    // behind a cookbook copied from a slow stick and be lost at a power cut.
    if (m_logger && !m_loggerThread) {
        m_loggerThread = new QThread(this);
        m_loggerThread->setObjectName(QStringLiteral("haccp"));
        // Deleted on its thread when that ends, writing out what it holds.
        connect(m_loggerThread, &QThread::finished, m_logger, &QObject::deleteLater);
        m_logger->moveToThread(m_loggerThread);
        m_loggerThread->start();
    }
    logOvenStarted();
}

void HaccpManager::Impl::syncHandedOver(std::function<void(bool synced)> done)
{
    // The answer comes back through this object's thread: the logger's
    // thread ends before this object goes, so nothing is posted to it gone.
    auto report = [this, done = std::move(done)](bool synced) {
        QMetaObject::invokeMethod(this, [done, synced] { done(synced); }, Qt::QueuedConnection);
    };
    Logger* logger = m_logger.data();
    if (!logger) {
        report(false);
        return;
    }
    // Queued like the records, so behind every one handed over before.
    QMetaObject::invokeMethod(logger, [logger, report] { syncAllHandedOver(logger, report); }, Qt::QueuedConnection);
}

QString HaccpManager::Impl::record(const QString& kind, const QStringList& fields)
{
    QStringList parts;
    parts.reserve(fields.size() + 2);
    parts << kind << getIdentifierAndTimestamp();
    parts += fields;
    return parts.join(QLatin1Char(';'));
}

void HaccpManager::Impl::write(const QString& line, const QString& event, const QString& copy)
{
    emit doLog(line);
    if (!m_syncTimer->isActive())
        m_syncTimer->start();
    if (!event.isEmpty())
        emit m_owner->log(event, copy.isNull() ? line : copy);
}

void HaccpManager::Impl::logOvenStarted()
{
    write(record(QStringLiteral("!"), {QStringLiteral("404"), QStringLiteral("0")}), QStringLiteral("ovenEvent"));
}

void HaccpManager::Impl::logOvenEvent(int code)
{
    write(record(QStringLiteral("!"), {number(code), QStringLiteral("0")}), QStringLiteral("ovenEvent"));
    logDataSet();
}

void HaccpManager::Impl::logShutdown()
{
    logOvenEvent(402);
    // The board cuts the power soon: what the logger holds goes out now.
    emit doLogSync();
}

void HaccpManager::Impl::logDataSet()
{
    const TemperatureValues* values = m_oven ? m_oven->getTemperatureValues() : nullptr;
    const int chamber = values ? values->getChamber() : 0;
    const int core = values ? values->getCtc() : 0;
    const QString line = record(QStringLiteral("#"), {number(chamber), number(core)});
    const QString copy = record(QStringLiteral("#"), {number(chamber / 100), number(core / 100)});
    write(line, QStringLiteral("cookingTemp"), copy);
}

void HaccpManager::Impl::logError(const Error& error)
{
    write(record(QStringLiteral("E"), {QStringLiteral("E%1.%2.%3.%4")
                                           .arg(error.getMainCode())
                                           .arg(error.getSubCode1())
                                           .arg(error.getSubCode2())
                                           .arg(error.getSubCode3())}));
    logDataSet();
    // A silent cloud agent does not stop a cooking, so neither its records.
    if (error != CloudAgentSilent)
        reset();
}

void HaccpManager::Impl::logAssert(const QString& name, int line)
{
    write(record(QStringLiteral("E"), {QStringLiteral("SIB assert: %1:%2").arg(name).arg(line)}));
    logDataSet();
    reset();
}

void HaccpManager::Impl::logCleaningStarted()
{
    const CleaningProfile* profile = m_cleaning->getCurrentProfile();
    const QString options = number(profile ? int(profile->getOptions()) : 0);
    const QString zero = QStringLiteral("0");
    write(record(QStringLiteral("&"), {QStringLiteral("START"), zero, zero, zero, options, zero, zero, zero, zero,
                                       oneLine(m_cleaning->getCurrentProfileName()), zero,
                                       QString::fromLatin1(m_cleaning->getCurrentJobId())}),
          QStringLiteral("cleaningStart"));
    m_cleaningOpen = true;
    logDataSet();
}

void HaccpManager::Impl::logCleaningFinished()
{
    if (!std::exchange(m_cleaningOpen, false))
        return;
    const QString zero = QStringLiteral("0");
    write(record(QStringLiteral("&"), {QStringLiteral("END"), zero, QStringLiteral("1"), zero,
                                       oneLine(m_cleaning->getCurrentProfileName()),
                                       QString::fromLatin1(m_cleaning->getCurrentJobId()), zero}),
          QStringLiteral("cleaningEnd"));
    logDataSet();
}

void HaccpManager::Impl::logCleaningCanceled()
{
    if (!std::exchange(m_cleaningOpen, false))
        return;
    write(record(QStringLiteral("&"), {QStringLiteral("CANCEL"), oneLine(m_cleaning->getCurrentProfileName()),
                                       QStringLiteral("0")}),
          QStringLiteral("cleaningCancel"));
    logDataSet();
}

void HaccpManager::Impl::logIndividualStarted()
{
    // A cooking taken up after a power loss is no new start: the warm start
    // hands it its job next, and its step follows.
    if (m_individual->isWarmstart()) {
        m_resumedStepPending = true;
        m_handOverPending = true;
        m_restartJob = m_individual->getCurrentJobId();
        return;
    }
    const Recipe* recipe = m_individual->getRecipe();
    const FirstStep first(recipe);
    const QString trays = recipe && recipe->isBatch() ? oneLine(recipe->getBatchTrayString()) : QStringLiteral("0");
    const auto fields = [&](int divisor) {
        return QStringList {QStringLiteral("START"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            recipeId(recipe ? recipe->getID() : QString()),
                            number(first.algo),
                            number(first.temperature / divisor),
                            number(first.core / divisor),
                            number(recipe ? uint(recipe->getStepDurations(0)) : 0u),
                            number(recipe ? recipe->getExtraFunctions() : 0),
                            recipeName(recipe),
                            QStringLiteral("0"),
                            QString::fromLatin1(m_individual->getCurrentJobId()),
                            trays};
    };
    const QString line = record(QStringLiteral("&"), fields(1));
    const QString copy = record(QStringLiteral("&"), fields(100));
    write(line, QStringLiteral("cookingStart"), copy);
    ++m_openManual;
    logDataSet();
    addRunning(1);
}

bool HaccpManager::Impl::hasRecordedJob() const
{
    const QByteArray& job = m_individual->getCurrentJobId();
    return !job.isEmpty() && job != m_restartJob;
}

void HaccpManager::Impl::logIndividualTakenUp()
{
    // A resumed cooking goes on under the job its start record named: its
    // temperatures are recorded again and its end counts it off. One that
    // had ended before the cut is handed no job, taken up only to end again
    // or to carry its shelf timers: its end is on record already.
    if (!std::exchange(m_handOverPending, false) || !hasRecordedJob())
        return;
    ++m_openManual;
    logDataSet();
    addRunning(1);
}

void HaccpManager::Impl::logIndividualFinished()
{
    // The end of a run that ended before a power loss is on record, and a
    // run that was never started has none.
    if (m_openManual == 0)
        return;
    --m_openManual;
    const Recipe* recipe = m_individual->getRecipe();
    write(record(QStringLiteral("&"), {QStringLiteral("END"), QStringLiteral("0"), QStringLiteral("0"),
                                       recipeId(recipe ? recipe->getID() : QString()), recipeName(recipe),
                                       QString::fromLatin1(m_individual->getCurrentJobId()), QStringLiteral("0")}),
          QStringLiteral("cookingEnd"));
    logDataSet();
    removeRunning(1);
}

void HaccpManager::Impl::logIndividualCanceled()
{
    // A pre-step stopped before its cooking began started nothing.
    if (std::exchange(m_openManual, 0) == 0)
        return;
    logCookingCancel();
}

void HaccpManager::Impl::logShelvesCanceled()
{
    // Told again when the cook leaves quick start, or after the last shelf
    // was cancelled on its own: those shelves have their end already.
    if (m_openShelves.isEmpty())
        return;
    m_openShelves.clear();
    logCookingCancel();
}

void HaccpManager::Impl::logCookingCancel()
{
    write(record(QStringLiteral("&"), {QStringLiteral("CANCEL"), QStringLiteral("0")}),
          QStringLiteral("cookingCancel"));
    logDataSet();
    reset();
}

void HaccpManager::Impl::logIndividualChanged()
{
    const CookingStepValues* values = m_individual->getCurrentCookingStep();
    if (!values)
        return;
    const auto fields = [values](int divisor) {
        return QStringList {number(values->getAlgo()), number(values->getTemperature() / divisor),
                            number(values->getCtc() / divisor), number(values->getTime()),
                            number(values->getExtraFlags())};
    };
    const QString line = record(QStringLiteral("?"), fields(1));
    const QString copy = record(QStringLiteral("?"), fields(100));
    write(line, QStringLiteral("cookingParamChange"), copy);
    logDataSet();
}

const Recipe* HaccpManager::Impl::trayRecipe(const QString& id) const
{
    CookbookManager* cookbooks = m_parallel ? m_parallel->getCookbookManager() : nullptr;
    const Cookbook* cookbook = cookbooks ? cookbooks->getCurrentCookbook() : nullptr;
    return cookbook ? cookbook->getRecipeById(id) : nullptr;
}

bool HaccpManager::Impl::resumingShelves() const
{
    return m_parallel && m_parallel->isWarmstart() && !m_shelvesTakenUp;
}

void HaccpManager::Impl::logTrayRecipeStarted(const QString& id, int selectedTrayBitField)
{
    int trays = 0;
    const QString list = trayList(selectedTrayBitField, &trays);
    // Shelves taken up after a power loss go on as they started before the
    // cut: no second start, but their temperatures are recorded again and
    // their end counts them off.
    m_openShelves[id] |= quint32(selectedTrayBitField);
    if (resumingShelves()) {
        logDataSet();
        addRunning(trays);
        return;
    }
    // A recipe that left the cookbook still gets a complete record.
    const Recipe* recipe = trayRecipe(id);
    const FirstStep first(recipe);
    const auto fields = [&](int divisor) {
        return QStringList {QStringLiteral("START"),
                            QStringLiteral("0"),
                            QStringLiteral("0"),
                            recipeId(id),
                            number(first.algo),
                            number(first.temperature / divisor),
                            number(first.core / divisor),
                            number(recipe ? uint(recipe->getStepDurations(0)) : 0u),
                            number(recipe ? recipe->getExtraFunctions() : 0),
                            recipeName(recipe),
                            list,
                            QStringLiteral("0"),
                            QStringLiteral("-1")};
    };
    const QString line = record(QStringLiteral("&"), fields(1));
    const QString copy = record(QStringLiteral("&"), fields(100));
    write(line, QStringLiteral("cookingStart"), copy);
    logDataSet();
    addRunning(trays);
}

void HaccpManager::Impl::logTrayRecipeFinished(const QString& id, int selectedTrayBitField)
{
    // Only the shelves this recipe started and that have not ended yet; a
    // recipe started without shelves ends without.
    const auto open = m_openShelves.find(id);
    if (open == m_openShelves.end())
        return;
    const quint32 ended = quint32(selectedTrayBitField) & *open;
    if (ended == 0 && (selectedTrayBitField != 0 || *open != 0))
        return;
    *open &= ~ended;
    if (*open == 0)
        m_openShelves.erase(open);
    int trays = 0;
    const QString list = trayList(int(ended), &trays);
    write(record(QStringLiteral("&"), {QStringLiteral("END"), QStringLiteral("0"), QStringLiteral("0"), recipeId(id),
                                       recipeName(trayRecipe(id)), QStringLiteral("0"), list}),
          QStringLiteral("cookingEnd"));
    logDataSet();
    removeRunning(trays);
}

void HaccpManager::Impl::logTrayCanceled(int trayIndex)
{
    const quint32 shelf = trayIndex >= 0 && trayIndex < 32 ? quint32(1) << trayIndex : 0;
    auto open = m_openShelves.begin();
    while (open != m_openShelves.end() && !(*open & shelf))
        ++open;
    // A shelf loaded but never started, or one that has ended.
    if (open == m_openShelves.end())
        return;
    *open &= ~shelf;
    if (*open == 0)
        m_openShelves.erase(open);
    write(record(QStringLiteral("&"), {QStringLiteral("CANCEL"), number(qint64(trayIndex) + 1)}),
          QStringLiteral("cookingCancel"));
    logDataSet();
    removeRunning(1);
}

void HaccpManager::Impl::logStepIndexChanged(int newIndex)
{
    // The step a resumed cooking is taken back to is no change of step.
    if (resumingShelves() || std::exchange(m_resumedStepPending, false))
        return;
    // The first step is in the start record. The step is the one the
    // executor runs, whichever kind of cooking gave it the recipe.
    const Recipe* recipe = m_cooking->getCurrentRecipe();
    const QSharedPointer<Step> step = newIndex > 0 && recipe ? recipe->getStep(newIndex) : QSharedPointer<Step>();
    if (!step)
        return;
    const auto fields = [&](int divisor) {
        return QStringList {QStringLiteral("0"),
                            QStringLiteral("0"),
                            recipeId(recipe->getID()),
                            number(newIndex + 1),
                            number(step->getAlgo()),
                            number(step->getTemperature() / divisor),
                            number(step->getCTC() / divisor),
                            number(step->getTime()),
                            number(step->getExtras())};
    };
    const QString line = record(QStringLiteral("*"), fields(1));
    const QString copy = record(QStringLiteral("*"), fields(100));
    write(line, QStringLiteral("cookingStepChange"), copy);
    logDataSet();
}

void HaccpManager::Impl::startDataTimer()
{
    if (m_runningPrograms != 0 || m_dataTimer->isActive())
        return;
    m_dataTimer->setSingleShot(false);
    m_dataTimer->setInterval(m_dataInterval * 1000);
    m_dataTimer->start();
}

void HaccpManager::Impl::addRunning(int count)
{
    startDataTimer();
    m_runningPrograms += count;
}

void HaccpManager::Impl::removeRunning(int count)
{
    m_runningPrograms -= count;
    if (m_runningPrograms <= 0)
        reset();
}

void HaccpManager::Impl::reset()
{
    m_dataTimer->stop();
    m_runningPrograms = 0;
    m_resumedStepPending = false;
    m_handOverPending = false;
}

void HaccpManager::Impl::flushLogger()
{
    Logger* logger = m_logger.data();
    if (!logger)
        return;
    QThread* thread = logger->thread();
    if (thread == QThread::currentThread()) {
        // Records still queued to it come first.
        QCoreApplication::sendPostedEvents(logger, QEvent::MetaCall);
        logger->sync();
    } else if (thread && thread->isRunning()) {
        // Queued behind every record handed over before.
        QMetaObject::invokeMethod(logger, [logger] { logger->sync(); }, Qt::BlockingQueuedConnection);
    } else {
        logger->sync();
    }
}

QString HaccpManager::Impl::nextExportName(const QString& folder, const QString& stamp) const
{
    const QString suffix = QStringLiteral("HACCPEXPORT.dat");
    QString name = QStringLiteral("%1.%2").arg(stamp, suffix);
    // A second export within the same second must not replace the first.
    for (int n = 2; QFileInfo::exists(folder + QLatin1Char('/') + name); ++n)
        name = QStringLiteral("%1-%2.%3").arg(stamp).arg(n).arg(suffix);
    return name;
}

QString HaccpManager::Impl::exportHeader() const
{
    QStringList fields {QStringLiteral("R8I9ZURIV")};
    if (m_oven) {
        fields << m_oven->getConfiguration().getSerialNumber() << m_oven->getUiVersion().getSoftwareVersion()
               << m_oven->getSibVersion().getSoftwareVersion() << m_oven->getCleaningProfileVersion();
    } else {
        fields << QString() << QString() << QString() << QString();
    }
    fields << QStringLiteral("0.1");
    return fields.join(QLatin1Char(';'));
}

bool HaccpManager::Impl::writeExport(SafeFile& file, const QString& path, QStringList* exported) const
{
    // Written beside its name in the target folder and renamed when whole: a
    // cut leaves nothing half-written under the export's name, and nothing
    // in the log folder.
    QFile* out = file.open(path, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!out->isOpen()) {
        file.cancel();
        return false;
    }
    QByteArray buffer = exportHeader().toUtf8() + '\n';
    const std::function<bool()> flush = [out, &buffer] {
        const bool ok = out->write(buffer) == buffer.size();
        buffer.clear();
        return ok;
    };

    // Plain character order, so the numbered names come in numeric order.
    QFileInfoList files = QDir(LogFolder).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Unsorted);
    std::sort(files.begin(), files.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });

    qint64 count = 0;
    for (const QFileInfo& log : qAsConst(files)) {
        QFile in(log.filePath());
        if (!in.open(QIODevice::ReadOnly) || !appendLogFile(in, buffer, &count, flush)) {
            file.cancel();
            return false;
        }
        exported->append(log.filePath());
    }
    // Whole on the disk before anything records that it was taken.
    if (!flush() || !out->flush() || Filesystem::sync(out->handle()) != 0) {
        file.cancel();
        return false;
    }
    return true;
}

bool HaccpManager::Impl::recordClearing(const QString& target, const QStringList& exported)
{
    QJsonArray logs;
    for (const QString& path : exported)
        logs.append(QFileInfo(path).fileName());
    const QByteArray text =
        QJsonDocument(QJsonObject {{QStringLiteral("export"), target}, {QStringLiteral("logs"), logs}}).toJson();
    SafeFile file;
    QFile* out = file.open(ClearingRecord, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!out->isOpen() || out->write(text) != text.size()) {
        file.cancel();
        return false;
    }
    return file.close();
}

void HaccpManager::Impl::clearExported(const QString& target, const QStringList& exported)
{
    for (const QString& path : exported)
        m_remove(path);
    // The removals are on the disk before their record goes, and that is
    // before a new log may take one of the names; a record that cannot go
    // lists no log any more.
    Filesystem::syncParentFolder(ClearingRecord);
    if (!m_remove(ClearingRecord) && !recordClearing(target, {}))
        std::fprintf(stderr, "HACCP: %s could not be removed\n", qUtf8Printable(ClearingRecord));
    Filesystem::syncParentFolder(ClearingRecord);
}

const char* HaccpManager::Impl::readClearing(const QByteArray& text, QString* target, QStringList* left,
                                             int* listed) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const QJsonValue exportValue = document.object().value(QStringLiteral("export"));
    const QJsonValue logsValue = document.object().value(QStringLiteral("logs"));
    if (error.error != QJsonParseError::NoError || !exportValue.isString() || !logsValue.isArray())
        return "not a record of a clearing";

    // The name an export gives its file, directly in the stick's folder,
    // where an export with clearing writes; a NUL would end the path early.
    *target = exportValue.toString();
    const QString folder = m_usbFolder + QLatin1Char('/');
    if (m_usbFolder.isEmpty() || !target->startsWith(folder) || !isExportName(target->mid(folder.size())))
        return "names no export on the USB stick";
    const QFileInfo exported(*target);
    if (exported.isSymLink() || (exported.exists() && !exported.isFile()))
        return "names no export file";

    const QJsonArray logs = logsValue.toArray();
    *listed = logs.size();
    for (const QJsonValue& log : logs) {
        const QString name = log.toString();
        if (!log.isString() || name.contains(QChar(0)) || !isLogName(name))
            return "lists a name of no log";
        const QString path = LogFolder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if (info.isSymLink() || (info.exists() && !info.isFile()))
            return "lists a log that is no file";
        // One already removed is no longer there.
        if (info.exists())
            left->append(path);
    }
    return nullptr;
}

void HaccpManager::Impl::setClearingAside(const char* reason)
{
    // Not ours as written: nothing is removed under it, nothing lost.
    std::fprintf(stderr, "HACCP: %s %s: logs kept, set aside as %s\n", qUtf8Printable(ClearingRecord), reason,
                 qUtf8Printable(RejectedClearingRecord));
    if (std::rename(QFile::encodeName(ClearingRecord).constData(),
                    QFile::encodeName(RejectedClearingRecord).constData())
        != 0)
        std::fprintf(stderr, "HACCP: %s could not be set aside\n", qUtf8Printable(ClearingRecord));
    Filesystem::syncParentFolder(ClearingRecord);
}

void HaccpManager::Impl::finishClearing(bool clearingFollows)
{
    // A record cut while it was written never counted: nothing was removed
    // under it.
    Filesystem::deleteFile(ClearingRecord + QStringLiteral(".tmp"));
    QByteArray text;
    bool truncated = false;
    // Never through a link, never waiting on a FIFO, never all of a huge file.
    const BoundedFile::Result read =
        BoundedFile::read(ClearingRecord, ClearingRecordBytes, &text, &truncated, BoundedFile::RefuseLinks);
    if (read == BoundedFile::Missing)
        return;
    QString target;
    QStringList left;
    int listed = 0;
    const char* reason = nullptr;
    if (read != BoundedFile::Read)
        reason = BoundedFile::describe(read);
    else if (truncated)
        reason = "too large";
    else
        reason = readClearing(text, &target, &left, &listed);
    if (reason) {
        setClearingAside(reason);
        return;
    }
    if (QFileInfo(target).isFile()) {
        clearExported(target, left);
        return;
    }
    if (clearingFollows || left.isEmpty() || QFileInfo(m_usbFolder).isDir()) {
        // The export never took its name (or its logs go into the next
        // one): the logs stay, what was written of it goes.
        Filesystem::deleteFile(target + QStringLiteral(".tmp"));
        m_remove(ClearingRecord);
        return;
    }
    // The export's folder is away: decided once it is back. Only the logs
    // still there stay listed, so a log made later under a name already
    // removed is never taken for one of them.
    if (left.size() != listed)
        recordClearing(target, left);
}

QString HaccpManager::Impl::exportHACCP(const QString& folder, bool clear)
{
    // Every record handed over so far is in the files before they are read.
    flushLogger();
    const QString stamp = m_clock().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    finishClearing(clear);
    removeStaleExports(folder);

    const QString target = QStringLiteral("%1/%2").arg(folder, nextExportName(folder, stamp));
    QStringList exported;
    SafeFile file;
    // On failure nothing half-written stays behind, and the logs stay as
    // they are.
    if (!writeExport(file, target, &exported))
        return QString();
    const bool clearing = clear && !exported.isEmpty();
    if (clearing && !recordClearing(target, exported)) {
        file.cancel();
        return QString();
    }
    // The logs go only once the export is on the stick under its name for
    // good: a stick pulled right after the rename may have taken the name
    // back, and would leave a temporary file that the next export removes.
    if (!file.closeDurably()) {
        if (clearing)
            m_remove(ClearingRecord);
        // Reported as failed, so nothing of it stays that looks whole; the
        // logs hold every record for the next export.
        Filesystem::deleteFile(target);
        Filesystem::deleteFile(target + QStringLiteral(".tmp"));
        return QString();
    }

    if (clear) {
        // Only what went into the export: nothing can have been added since,
        // as the records are made on this thread.
        if (clearing)
            clearExported(target, exported);
        m_logFile = numberedLogFile(1);
        emit doLogSetLogFile(m_logFile);
        emit doLogSync();
    }
    return target;
}
