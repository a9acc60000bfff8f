#pragma once

// The real timer behind the Timer interface: a QTimer of the object's thread,
// repeating unless set to single shot.

#include "core/Timer.h"

#include <QTimer>

class TimerImplementation : public Timer
{
    Q_OBJECT
public:
    explicit TimerImplementation(QObject* parent = nullptr);

    void setInterval(int milliseconds) override;
    int interval() const override;
    void setSingleShot(bool singleShot) override;
    bool isSingleShot() const override;
    void start() override;
    void stop() override;
    bool isActive() const override;

private:
    QTimer m_timer;
};
