#pragma once

// A board link that records the error handler's commands and lets a test
// play the board's records and the link's failure reports.

#include "sib/NoSibCommunication.h"

#include <QStringList>

class RecordingLink : public NoSibCommunication
{
    Q_OBJECT
public:
    using NoSibCommunication::NoSibCommunication;

    QStringList calls;

    int count(const QString& call) const { return calls.count(call); }

    // One status cycle as the link delivers it: failed reads first, then the records.
    void cycle(const SibAdapter::ErrorInfo& info, bool firstHalfFails = false, bool secondHalfFails = false)
    {
        if (firstHalfFails)
            emit internalErrorDetected(66666);
        if (secondHalfFails)
            emit internalErrorDetected(66667);
        emit errorReceived(info);
        emit limitsReceived(limits);
    }

    SibAdapter::Limits limits;

public slots:
    void requestAssertionInfo() override { calls << QStringLiteral("requestAssertionInfo"); }
    void sendConfirmError() override { calls << QStringLiteral("sendConfirmError"); }
    void sendAcknowledgeError() override { calls << QStringLiteral("sendAcknowledgeError"); }
};
