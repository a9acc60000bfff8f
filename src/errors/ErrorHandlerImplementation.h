#pragma once

// The error handler bound to the control board: keeps the list of current
// errors in step with the board's reports, watches for firmware assertions
// and raises an error of its own while the board does not answer.

#include "errors/ErrorHandler.h"
#include "sib/SibAdapter.h"

#include <QList>
#include <QSet>

#include <map>
#include <memory>

class SIBCommunicationInterface;
class Timer;

class ErrorHandlerImplementation : public ErrorHandler
{
    Q_OBJECT
public:
    static constexpr int AssertionPollIntervalMs = 30000;
    // Status cycles in a row that must fail before the operator is told.
    static constexpr int FailedCyclesBeforeCommunicationLost = 3;
    // The error raised while the board does not answer ("Communication lost").
    static constexpr int CommunicationLostCodes[4] = { 99, 0, 0, 0 };
    static constexpr int AssertionCodes[4] = { 99, 99, 99, 99 };

    // The timer of the assertion polling may be given (tests drive it); the
    // handler adopts it. Without one it makes its own.
    explicit ErrorHandlerImplementation(SIBCommunicationInterface* link, QObject* parent = nullptr,
                                        Timer* assertionTimer = nullptr);
    ~ErrorHandlerImplementation() override;

    // Starts the assertion polling.
    void init() override;

    // Registered limiters whose error is present, each counted once.
    int getNumOfActiveLimiters() const { return m_activeLimiters.size(); }

public slots:
    int getNumOfErrors() const override;
    bool isDeviceFullyFunctional() const override;
    void createError(int mainCode, int subCode1, int subCode2, int subCode3) override;
    void clearError(int mainCode, int subCode1, int subCode2, int subCode3) override;
    void acknowledge() override;
    const QList<Error>& getErrorList() const override;
    const ErrorLimits& getLimits() const override;
    void addFilterMainCode(int mainCode) override;
    void removeFilterMainCode(int mainCode) override;
    void registerLimit(Error error, Limiter limiter) override;
    bool hasUnacknowledgedErrors() const override;

private:
    void handleErrorReport(const SibAdapter::ErrorInfo& info);
    void handleStatusCycle(const SibAdapter::ErrorInfo& info);
    void handleLimits(const SibAdapter::Limits& limits);
    void handleAssertionInfo(const SibAdapter::AssertionInfo& info);
    void handleInternalError(int errorNumber);
    void followCommunication(bool cycleFailed);
    bool activateLimiter(const Error& error);
    bool deactivateLimiter(const Error& error);

    SIBCommunicationInterface* m_link;
    Timer* m_assertionTimer;
    QList<Error> m_errors;
    QSet<int> m_filteredMainCodes;
    std::unique_ptr<ErrorLimits> m_limits;
    SibAdapter::AssertionInfo m_lastAssertion;
    // A node-based map: the active list points into it.
    std::map<quint32, Limiter> m_limiters;
    QList<Limiter*> m_activeLimiters;

    bool m_assertionPolling = false;
    // What the link said about the status cycle in progress.
    bool m_errorReportStale = false;
    bool m_cycleFailed = false;
    int m_failedCycles = 0;
    bool m_communicationLost = false;
};
