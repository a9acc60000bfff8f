#pragma once

// The error handler of a setup without a control board: keeps what it is told
// but reports no errors and a fully working oven.

#include "errors/ErrorHandler.h"

class ErrorHandlerDummy : public ErrorHandler
{
    Q_OBJECT
public:
    explicit ErrorHandlerDummy(QObject* parent = nullptr);

public slots:
    int getNumOfErrors() const override { return 0; }
    bool isDeviceFullyFunctional() const override { return true; }
    void createError(int mainCode, int subCode1, int subCode2, int subCode3) override;
    void clearError(int, int, int, int) override {}
    void acknowledge() override { m_errors.clear(); }
    const QList<Error>& getErrorList() const override { return m_errors; }
    const ErrorLimits& getLimits() const override { return m_limits; }
    void addFilterMainCode(int) override {}
    void removeFilterMainCode(int) override {}
    void registerLimit(Error, Limiter) override {}
    bool hasUnacknowledgedErrors() const override { return false; }

private:
    QList<Error> m_errors;
    // Never given an active-limiter list.
    ErrorLimits m_limits;
};
