#pragma once

// Gathers, on the control-board thread, the signals the worker emits while it
// runs one queued call, and hands them to the GUI thread as one event: a
// status cycle wakes the GUI thread once, not once per record.

#include <QMetaType>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class SIBCommunication;

// One re-emission on the facade, with copies of the worker's arguments.
using WorkerEmission = std::function<void(SIBCommunication&)>;

struct WorkerSignals
{
    std::shared_ptr<const std::vector<WorkerEmission>> emissions;
};
Q_DECLARE_METATYPE(WorkerSignals)

class WorkerSignalBatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void add(WorkerEmission emission) { m_pending.push_back(std::move(emission)); }

    // Hands over what was gathered, in the order it was emitted.
    void flush()
    {
        if (m_pending.empty())
            return;
        auto batch = std::make_shared<std::vector<WorkerEmission>>();
        batch->swap(m_pending);
        emit ready(WorkerSignals{std::move(batch)});
    }

signals:
    void ready(const WorkerSignals& batch);

private:
    std::vector<WorkerEmission> m_pending;
};
