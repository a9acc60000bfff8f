#pragma once

// The start of an imitation of the board inside the program: it answers the
// version request and ignores the hand-shake commands; everything else is
// left to a subclass, so no program creates it as it stands. The fake control
// board (tools/fakeboard) is the board of the tests and the desktop demo.

#include "sib/SIBCommunicationInterface.h"

#include <QElapsedTimer>

class SIBSimulator : public SIBCommunicationInterface
{
    Q_OBJECT
public:
    explicit SIBSimulator(QObject* parent = nullptr);

    // Time since construction, the simulated board's clock.
    qint64 elapsedMs() const { return m_clock.elapsed(); }

public slots:
    void requestVersion() override;
    void sendBooted() override {}
    void sendVersion(const SibAdapter::Version&) override {}
    void sendOperatingMode(const SibAdapter::OperatingMode&) override {}
    void sendDateTime(const QDateTime&) override {}

private:
    QElapsedTimer m_clock;
};
