#pragma once

// The current and the previous screen of a program. The screen numbers are
// the program's own enumeration.

#include "core/BaseManager.h"

class BaseScreenSwitcher : public BaseManager
{
    Q_OBJECT
    // Read-only for QML: screens change through the user manager, which
    // checks access levels first.
    Q_PROPERTY(int screen READ getScreen NOTIFY screenChanged)
public:
    explicit BaseScreenSwitcher(QObject* parent = nullptr);

    Q_INVOKABLE virtual void setScreen(int screen);
    Q_INVOKABLE virtual int getScreen() const;
    Q_INVOKABLE virtual void back();
    int getOldScreen() const { return m_oldScreen; }

signals:
    void screenChanged(int screen);

private:
    int m_screen = -1;
    int m_oldScreen = 0;
};
