#pragma once

// Which process has the oven. A cooking and a cleaning never run on the board
// at once: each side tells here whether it holds the oven, and every start of
// the other asks first, whichever way it comes in.

#include <QObject>

#include <functional>

class OvenUse : public QObject
{
    Q_OBJECT
public:
    enum Process { Cooking = 0, Cleaning = 1 };
    Q_ENUM(Process)

    using Holds = std::function<bool()>;

    explicit OvenUse(QObject* parent = nullptr);

    // What tells whether `process` holds the oven now; none set, it never does.
    void setHolds(Process process, Holds holds);
    bool isHeldBy(Process process) const;
    // Whether `process` may start: false while the other one holds the oven,
    // and then refused(process) tells whoever explains it to the cook.
    bool mayStart(Process process);

signals:
    void refused(OvenUse::Process process);

private:
    Holds m_holds[2];
};
