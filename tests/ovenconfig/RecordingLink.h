#pragma once

// A board link for the manager's tests: records the configuration commands
// and, when told to, answers reads at once from its own two blocks, taking
// writes into them (or ignoring them, or failing reads) like a board would.

#include "sib/NoSibCommunication.h"
#include "sib/SibRegisterMap.h"

#include <QStringList>

class RecordingLink : public NoSibCommunication
{
    Q_OBJECT
public:
    using NoSibCommunication::NoSibCommunication;

    QStringList calls;
    SibAdapter::OvenConfig boardConfig;
    SibAdapter::TunablesBlock boardTunables;
    bool answer = false;       // reads are answered inside the call
    bool ignoreWrites = false; // writes do not reach the blocks
    int failTunablesReads = 0; // the next n tunables reads fail
    int failConfigReads = 0;

    int count(const QString& call) const { return calls.count(call); }

    // What the board sends for the blocks it holds now.
    void reply()
    {
        emit ovenConfigReceived(boardConfig);
        emit tunablesReceived(boardTunables);
    }

public slots:
    void requestOvenConfiguration() override
    {
        calls << QStringLiteral("requestOvenConfiguration");
        if (!answer)
            return;
        if (failConfigReads > 0) {
            --failConfigReads;
            emit internalErrorDetected(SibError::ReadOvenConfig);
            return;
        }
        emit ovenConfigReceived(boardConfig);
    }
    void requestTunables() override
    {
        calls << QStringLiteral("requestTunables");
        if (!answer)
            return;
        if (failTunablesReads > 0) {
            --failTunablesReads;
            emit internalErrorDetected(SibError::ReadTunables);
            return;
        }
        emit tunablesReceived(boardTunables);
    }
    void sendOvenConfig(const SibAdapter::OvenConfig& config) override
    {
        calls << QStringLiteral("sendOvenConfig");
        if (!ignoreWrites)
            boardConfig = config;
    }
    void sendTunables(const SibAdapter::TunablesBlock& tunables) override
    {
        calls << QStringLiteral("sendTunables");
        if (!ignoreWrites)
            boardTunables = tunables;
    }
    void sendResetTunables() override { calls << QStringLiteral("sendResetTunables"); }
};
