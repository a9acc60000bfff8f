#pragma once

// Writes every detected and recovered error and every board assertion as a
// line of the error log, for service staff to copy off the oven.

#include "core/BaseManager.h"
#include "errors/Error.h"

class ErrorLogger : public BaseManager
{
    Q_OBJECT
public:
    explicit ErrorLogger(QObject* parent = nullptr) : BaseManager(parent) {}

public slots:
    virtual void logError(Error error) = 0;
    virtual void logClearedError(Error error) = 0;
    virtual void logAssertion(const QString& fileName, int lineNumber) = 0;
    virtual void log(const QString& message) = 0;
};
