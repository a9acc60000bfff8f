/*
 * Turns a refused start into a message and a change of screen. The refusal names the process that
 * was turned away, so the text and the page belong to the other one, which still has the oven.
 * Both callbacks are optional and have a fallback.
 */
#include "app/OvenUseNotices.h"

#include "core/NotificationManager.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"
#include "oven/OvenUse.h"

OvenUseNotices::OvenUseNotices(OvenUse& use, NotificationManager& notifications, UserManager& users,
                               CookingScreen cookingScreen, QObject* parent)
    : QObject(parent)
    , m_notifications(notifications)
    , m_users(users)
    , m_cookingScreen(std::move(cookingScreen))
{
    // The header only forward-declares OvenUse, so its nested enum reaches refused() as an int.
    connect(&use, &OvenUse::refused, this, [this](OvenUse::Process process) { refused(process); });
}

void OvenUseNotices::refused(int process)
{
    if (process == OvenUse::Cooking) {
        // A cleaning that has ended waits for the cook's confirmation, on
        // the page shown.
        const bool ended = m_cleaningEnded && m_cleaningEnded();
        m_notifications.showMessage(ended ? tr("The cleaning has ended. Confirm its end, then you can cook.")
                                          : tr("A cleaning is running. You can cook once it has ended."),
                                    NoticeSeconds);
        m_users.setScreen(Q9ScreenSwitcher::Cleaning);
    } else {
        m_notifications.showMessage(tr("A cooking is running. End it before you start a cleaning."), NoticeSeconds);
        // With no callback set, a refused cleaning leads to the plain Cooking page.
        m_users.setScreen(m_cookingScreen ? m_cookingScreen() : Q9ScreenSwitcher::Cooking);
    }
}
