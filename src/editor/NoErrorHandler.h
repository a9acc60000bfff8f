#pragma once

// The error handler of the recipe editor: there is no oven, so there is never
// an error, every feature is available and no signal is ever emitted.

#include "errors/ErrorHandler.h"

class NoErrorHandler : public ErrorHandler
{
    Q_OBJECT
public:
    explicit NoErrorHandler(QObject* parent = nullptr);

public slots:
    int getNumOfErrors() const override { return 0; }
    bool isDeviceFullyFunctional() const override { return true; }
    void createError(int, int, int, int) override {}
    void clearError(int, int, int, int) override {}
    void acknowledge() override {}
    const QList<Error>& getErrorList() const override { return m_errors; }
    const ErrorLimits& getLimits() const override { return m_limits; }
    void addFilterMainCode(int) override {}
    void removeFilterMainCode(int) override {}
    void registerLimit(Error, Limiter) override {}
    bool hasUnacknowledgedErrors() const override { return false; }

private:
    const QList<Error> m_errors;
    // Every range unset, every feature available, no limiters.
    const ErrorLimits m_limits;
};
