#pragma once

// Stands in for the demo-mode controller: the mode is fixed at start, the
// door is what the test sets and announces.

#include <QObject>

class FakeDemo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDummyMode READ isDummyMode CONSTANT)
    Q_PROPERTY(bool isDoorOpen READ isDoorOpen NOTIFY changed)
public:
    explicit FakeDemo(bool dummyMode = true) : dummyMode(dummyMode) {}
    bool isDummyMode() const { return dummyMode; }
    bool isDoorOpen() const { return open; }
    const bool dummyMode;
    bool open = false;
signals:
    void doorClicked();
    void changed();
};
