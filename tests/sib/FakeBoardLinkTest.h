#pragma once

// A fake board on a fresh serial line for each test, and a transport of
// either kind ("sim" or "rtu") to it.

#include "FakeBoard.h"
#include "PtyPair.h"
#include "sib/BlockingNanoModbus.h"
#include "sib/ComPortConfig.h"
#include "sib/LibModbusMaster.h"
#include "sib/SibAdapter.h"

#include <QTest>

#include <memory>

class FakeBoardLinkTest : public QObject
{
    Q_OBJECT

public:
    // Short, for the tests whose late replies must time out.
    static constexpr int SimulatorTimeoutMs = 150;
    // For all others: a loaded machine running sanitised builds can take
    // longer than the short one to answer, and a time-out is not under test.
    static constexpr int RoomySimulatorTimeoutMs = 2000;

protected slots:
    void init()
    {
        SibAdapter::registerMetaTypes();
        m_line = std::make_unique<PtyPair>();
        QVERIFY(m_line->start());
        m_board = std::make_unique<FakeBoard>();
        QVERIFY2(m_board->start({QStringLiteral("--serial"), m_line->boardEnd()}),
                 qPrintable(m_board->errorString()));
    }
    void cleanup()
    {
        m_board.reset();
        m_line.reset();
    }

protected:
    std::unique_ptr<BlockingModbusMaster> transport(const QString& kind,
                                                   int simulatorTimeoutMs = RoomySimulatorTimeoutMs)
    {
        if (kind == QLatin1String("sim"))
            return std::make_unique<BlockingNanoModbus>(m_board->simulatorEndpoint().toStdString(), 1,
                                                        simulatorTimeoutMs);
        const ComPortConfig config(m_line->panelEnd().toLocal8Bit().constData(), 115200, 8, ComPortConfig::None,
                                   1);
        return std::make_unique<LibModbusMaster>(config, 1);
    }

    std::unique_ptr<PtyPair> m_line;
    std::unique_ptr<FakeBoard> m_board;
};
