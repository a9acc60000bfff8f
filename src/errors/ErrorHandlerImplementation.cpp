/*
 * Turns the control board's signals into a list of errors, a set of active limiters and the change
 * signals that listeners follow. Failed reads only set flags in handleInternalError; the next
 * handleStatusCycle consumes them, first to judge whether the board still answers and then to
 * decide whether the error report is fresh enough to use. Reports and createError both end in
 * m_errors and m_activeLimiters, and the limits object reads the latter through a pointer.
 * Assertion polling runs beside this as a loop: init sends the first request, and an answer or a
 * failed read starts the timer for the next.
 */
#include "errors/ErrorHandlerImplementation.h"

#include "core/TimerImplementation.h"
#include "sib/SIBCommunicationInterface.h"
#include "sib/SibRegisterMap.h"

#include <cstdio>

// Before C++17 a static constexpr array needs this definition outside the class once its address
// is taken, as followCommunication does; without it linking fails.
constexpr int ErrorHandlerImplementation::CommunicationLostCodes[4];
constexpr int ErrorHandlerImplementation::AssertionCodes[4];

namespace {

// Low four bits of the board's status word.
enum ReportStatus { ErrorRecoverable = 1, ErrorPresent = 2, ErrorGone = 3 };

} // namespace

// The link may be null: nothing is connected then, and errors arrive only through createError.
ErrorHandlerImplementation::ErrorHandlerImplementation(SIBCommunicationInterface* link, QObject* parent,
                                                       Timer* assertionTimer)
    : ErrorHandler(parent)
    , m_link(link)
    , m_assertionTimer(assertionTimer ? assertionTimer : new TimerImplementation(this))
    , m_limits(std::make_unique<ErrorLimits>())
{
    SibAdapter::registerMetaTypes();
    // A timer passed in now belongs to the handler and is deleted with it, so the caller must not
    // delete it as well.
    m_assertionTimer->setParent(this);
    // The limits keep this pointer, so a limiter added or removed later counts at the next query
    // without another call.
    m_limits->setLimiters(&m_activeLimiters);
    m_assertionTimer->setInterval(AssertionPollIntervalMs);
    // Single shot, so the next request leaves 30 seconds after the last answer or failure and
    // requests do not pile up on a slow link.
    m_assertionTimer->setSingleShot(true);

    if (m_link) {
        connect(m_link, &SIBCommunicationInterface::errorReceived, this, &ErrorHandlerImplementation::handleStatusCycle);
        connect(m_link, &SIBCommunicationInterface::limitsReceived, this, &ErrorHandlerImplementation::handleLimits);
        connect(m_link, &SIBCommunicationInterface::assertionInfoReceived, this,
                &ErrorHandlerImplementation::handleAssertionInfo);
        connect(m_link, &SIBCommunicationInterface::internalErrorDetected, this,
                &ErrorHandlerImplementation::handleInternalError);
        connect(m_assertionTimer, &Timer::timeout, m_link, &SIBCommunicationInterface::requestAssertionInfo);
    }
}

ErrorHandlerImplementation::~ErrorHandlerImplementation() = default;

void ErrorHandlerImplementation::init()
{
    // Set before the request, so that a failed first read already finds polling enabled and starts
    // the timer. The timer itself is not started here.
    m_assertionPolling = true;
    if (m_link)
        m_link->requestAssertionInfo();
}

int ErrorHandlerImplementation::getNumOfErrors() const
{
    return m_errors.size();
}

bool ErrorHandlerImplementation::isDeviceFullyFunctional() const
{
    // Looks at the board's record only, not at the active limiters. Retherm, smoker, preheat,
    // cooldown and CTC locks do not count against a fully working device.
    return m_limits->isSteamAvailable() && m_limits->isCombiAvailable() && m_limits->isConvectionAvailable()
        && m_limits->isAdditionalSteamAvailable() && m_limits->isTormeloAvailable()
        && m_limits->isVellicorAvailable() && m_limits->isNebrovarAvailable();
}

// Unlike a board report, this checks neither duplicates nor the filter: two calls with the same
// codes give two list entries. List and limiter are updated before the first signal, so slots
// already see the new state.
void ErrorHandlerImplementation::createError(int mainCode, int subCode1, int subCode2, int subCode3)
{
    const Error error(mainCode, subCode1, subCode2, subCode3);
    m_errors.append(error);
    const bool limited = activateLimiter(error);
    emit errorDetected(error, false);
    if (limited)
        emit limitsChanged();
}

void ErrorHandlerImplementation::clearError(int mainCode, int subCode1, int subCode2, int subCode3)
{
    const Error error(mainCode, subCode1, subCode2, subCode3);
    // Drops all equal entries, including repeats from createError. The signals below go out even
    // if nothing was listed.
    m_errors.removeAll(error);
    const bool limited = deactivateLimiter(error);
    emit errorCleared(error);
    if (m_errors.isEmpty())
        emit allErrorsCleared();
    if (limited)
        emit limitsChanged();
}

// The board is told only if at least one error was still new, so pressing the button again sends
// nothing and emits nothing.
void ErrorHandlerImplementation::acknowledge()
{
    bool changed = false;
    for (Error& error : m_errors) {
        if (error.getState() == Error::New) {
            error.setState(Error::Acknowledged);
            changed = true;
        }
    }
    if (!changed)
        return;
    if (m_link)
        m_link->sendAcknowledgeError();
    emit errorAcknowledged();
}

const QList<Error>& ErrorHandlerImplementation::getErrorList() const
{
    return m_errors;
}

const ErrorLimits& ErrorHandlerImplementation::getLimits() const
{
    return *m_limits;
}

void ErrorHandlerImplementation::addFilterMainCode(int mainCode)
{
    m_filteredMainCodes.insert(mainCode);
}

void ErrorHandlerImplementation::removeFilterMainCode(int mainCode)
{
    m_filteredMainCodes.remove(mainCode);
}

void ErrorHandlerImplementation::registerLimit(Error error, Limiter limiter)
{
    // Assigned in place: pointers already in the active list stay valid and
    // see the new flags at once.
    m_limiters[error.getID()] = limiter;
}

bool ErrorHandlerImplementation::hasUnacknowledgedErrors() const
{
    for (const Error& error : m_errors) {
        if (error.getState() == Error::New)
            return true;
    }
    return false;
}

// Only notes what failed; handleStatusCycle acts on it. A failed first half sets both flags, a
// failed second half leaves the error report usable but still counts the cycle as failed.
void ErrorHandlerImplementation::handleInternalError(int errorNumber)
{
    switch (errorNumber) {
    case SibError::StatusFirstHalf:
        // The error report lies in the first half: this cycle brings the old one.
        m_errorReportStale = true;
        m_cycleFailed = true;
        break;
    case SibError::StatusSecondHalf:
        m_cycleFailed = true;
        break;
    case SibError::ReadAssertion:
        // A read that failed once must not end the polling for good.
        if (m_assertionPolling)
            m_assertionTimer->start();
        break;
    default:
        break;
    }
}

void ErrorHandlerImplementation::handleStatusCycle(const SibAdapter::ErrorInfo& info)
{
    // The link reports a cycle's failed reads before its records.
    const bool stale = m_errorReportStale;
    const bool failed = m_cycleFailed;
    // Both flags describe one cycle only. Left set, they would make the next good cycle look
    // failed and its report old.
    m_errorReportStale = false;
    m_cycleFailed = false;

    followCommunication(failed);
    // An old report was confirmed already; confirming it again could confirm
    // a newer one the program has never read.
    if (!stale)
        handleErrorReport(info);
}

// Waits for three failed cycles in a row before raising the error, but clears it after one good
// cycle. The sequence fail, fail, good, fail leaves the counter at 1 and raises nothing; a third
// failure in a row raises 99/0/0/0 once.
void ErrorHandlerImplementation::followCommunication(bool cycleFailed)
{
    const int* codes = CommunicationLostCodes;
    if (cycleFailed) {
        // The counter stops at the threshold, so a long outage cannot overflow it;
        // m_communicationLost keeps the error from being raised again in each further cycle.
        if (m_failedCycles < FailedCyclesBeforeCommunicationLost)
            ++m_failedCycles;
        if (m_failedCycles == FailedCyclesBeforeCommunicationLost && !m_communicationLost) {
            m_communicationLost = true;
            std::fputs("ErrorHandler: the control board does not answer\n", stderr);
            std::fflush(stderr);
            createError(codes[0], codes[1], codes[2], codes[3]);
        }
        return;
    }
    m_failedCycles = 0;
    if (m_communicationLost) {
        m_communicationLost = false;
        std::fputs("ErrorHandler: the control board answers again\n", stderr);
        std::fflush(stderr);
        clearError(codes[0], codes[1], codes[2], codes[3]);
    }
}

void ErrorHandlerImplementation::handleErrorReport(const SibAdapter::ErrorInfo& info)
{
    // The upper bits are ignored: 0x12 becomes 2, an error that is present. Values other than 1, 2
    // and 3 carry no report and are not confirmed.
    const int status = info.getStatus() & 0xF;
    if (status != ErrorRecoverable && status != ErrorPresent && status != ErrorGone)
        return;
    // Repeats and filtered codes are confirmed too, since this comes before those checks.
    if (m_link)
        m_link->sendConfirmError();
    const Error error(info.getMainCode(), info.getSubCode1(), info.getSubCode2(), info.getSubCode3());

    if (status == ErrorGone) {
        m_errors.removeAll(error);
        const bool limited = deactivateLimiter(error);
        emit errorCleared(error);
        if (m_errors.isEmpty())
            emit allErrorsCleared();
        if (limited)
            emit limitsChanged();
        return;
    }

    // The filter only keeps an error out of the list. Its limiter is still activated and
    // errorDetected is still emitted, as they are for a repeated report, so listeners must cope
    // with the same error arriving many times.
    if (!m_errors.contains(error) && !m_filteredMainCodes.contains(error.getMainCode()))
        m_errors.append(error);
    const bool limited = activateLimiter(error);
    emit errorDetected(error, status == ErrorRecoverable);
    if (limited)
        emit limitsChanged();
}

void ErrorHandlerImplementation::handleLimits(const SibAdapter::Limits& limits)
{
    if (m_limits->setLimits(limits))
        emit limitsChanged();
}

void ErrorHandlerImplementation::handleAssertionInfo(const SibAdapter::AssertionInfo& info)
{
    // The same assertion is read again at each poll but reported once. An answer without an
    // assertion does not reset the memory, so an identical one later stays silent as well.
    if (info.isAssertion() && info != m_lastAssertion) {
        m_lastAssertion = info;
        const QString fileName = info.getFilename();
        const int line = info.getLineNumber();
        const QByteArray text = QByteArrayLiteral("FATAL ERROR on SIB") + fileName.toUtf8()
            + QByteArrayLiteral(" line ") + QByteArray::number(line) + '\n';
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        std::fflush(stderr);
        createError(AssertionCodes[0], AssertionCodes[1], AssertionCodes[2], AssertionCodes[3]);
        emit assertInfoReceived(fileName, line);
    }
    // Outside the condition, because polling must go on whether or not there was something to
    // report.
    m_assertionTimer->start();
}

// Returns whether a limiter is registered for the error, not whether the active list changed, so a
// repeated report leads to limitsChanged again.
bool ErrorHandlerImplementation::activateLimiter(const Error& error)
{
    const auto it = m_limiters.find(error.getID());
    if (it == m_limiters.end())
        return false;
    // The board repeats its report every status cycle: a limiter is active
    // once, however often its error is reported.
    if (!m_activeLimiters.contains(&it->second))
        m_activeLimiters.append(&it->second);
    return true;
}

bool ErrorHandlerImplementation::deactivateLimiter(const Error& error)
{
    const auto it = m_limiters.find(error.getID());
    if (it == m_limiters.end())
        return false;
    m_activeLimiters.removeAll(&it->second);
    return true;
}
