#pragma once

// A developer aid, not built into the program: steps through the screens
// one per interval and saves a picture of each ("<folder>/screen-<n>.png").

#include "core/BaseManager.h"

#include <QString>

class BaseScreenSwitcher;
class QQuickView;
class Timer;

class AutoScreenshotGenerator : public BaseManager
{
    Q_OBJECT
public:
    AutoScreenshotGenerator(BaseScreenSwitcher* switcher, QQuickView* view, QObject* parent = nullptr);
    // The timer (repeating, 1000 ms) for tests; the generator adopts it.
    AutoScreenshotGenerator(BaseScreenSwitcher* switcher, QQuickView* view, Timer* timer, QObject* parent);

    void init() override;
    void setInterval(int milliseconds);
    void setMaxScreenIndex(int index);
    int getScreenIndex() const { return m_screenIndex; }

private:
    void next();

    BaseScreenSwitcher* m_switcher;
    QQuickView* m_view;
    Timer* m_timer;
    QString m_folder;
    int m_screenIndex = -1;
    int m_maxScreenIndex = 1;
};
