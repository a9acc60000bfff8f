/*
 * Turns the entered and exited signals into the flag behind isInScreen(), and reaches the settings
 * through the parent view, with null when there is none.
 */
#include "core/BaseViewController.h"

#include "core/BaseView.h"

BaseViewController::BaseViewController(QObject* parent)
    : QObject(parent)
{
    // Direct slots run in the order they were connected, so connecting here, in the constructor,
    // updates the flag before slots connected later ask for it.
    connect(this, &BaseViewController::screenEntered, this, [this] { m_inScreen = true; }, Qt::DirectConnection);
    connect(this, &BaseViewController::screenExited, this, [this] { m_inScreen = false; }, Qt::DirectConnection);
}

void BaseViewController::retranslate() {}
void BaseViewController::registerTypes() {}
void BaseViewController::reconfigure(SettingsInterface&) {}

SettingsInterface* BaseViewController::getSettings() const
{
    BaseView* view = getView();
    return view ? view->getSettings() : nullptr;
}

BaseView* BaseViewController::getView() const
{
    return qobject_cast<BaseView*>(parent());
}

void BaseViewController::init()
{
    emit initialized();
}

bool BaseViewController::isInScreen() const
{
    return m_inScreen;
}
