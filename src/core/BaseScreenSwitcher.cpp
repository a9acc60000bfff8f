/*
 * Keeps one step of history, so back() called twice returns to where it began: from 3 to 1 and
 * again to 3.
 */
#include "core/BaseScreenSwitcher.h"

BaseScreenSwitcher::BaseScreenSwitcher(QObject* parent)
    : BaseManager(parent)
{
}

void BaseScreenSwitcher::setScreen(int screen)
{
    if (screen == m_screen)
        return;
    m_oldScreen = m_screen;
    m_screen = screen;
    emit screenChanged(screen);
}

int BaseScreenSwitcher::getScreen() const
{
    return m_screen;
}

void BaseScreenSwitcher::back()
{
    setScreen(m_oldScreen);
}
