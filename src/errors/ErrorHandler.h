#pragma once

// The program's list of current errors and what follows from them. Every part
// of the program learns about errors only through this interface.

#include "core/BaseManager.h"
#include "errors/Error.h"
#include "errors/ErrorLimits.h"
#include "errors/Limiter.h"

#include <QList>

class ErrorHandler : public BaseManager
{
    Q_OBJECT
public:
    explicit ErrorHandler(QObject* parent = nullptr);

public slots:
    virtual int getNumOfErrors() const = 0;
    virtual bool isDeviceFullyFunctional() const = 0;
    // An error the program detected itself.
    virtual void createError(int mainCode, int subCode1, int subCode2, int subCode3) = 0;
    virtual void clearError(int mainCode, int subCode1, int subCode2, int subCode3) = 0;
    // The operator has seen the errors.
    virtual void acknowledge() = 0;
    virtual const QList<Error>& getErrorList() const = 0;
    virtual const ErrorLimits& getLimits() const = 0;
    // Errors of a filtered main code are announced but kept out of the list.
    virtual void addFilterMainCode(int mainCode) = 0;
    virtual void removeFilterMainCode(int mainCode) = 0;
    virtual void registerLimit(Error error, Limiter limiter) = 0;
    virtual bool hasUnacknowledgedErrors() const = 0;

signals:
    void errorDetected(Error error, bool isRecoverable);
    void errorCleared(Error error);
    void errorAcknowledged();
    void limitsChanged();
    void assertInfoReceived(QString name, int line);
    void allErrorsCleared();
};
