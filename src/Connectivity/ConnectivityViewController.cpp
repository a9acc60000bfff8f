/*
 * Keeps no copy of the connection state: every read asks the module, and the module's change
 * signal is passed on so bindings read again.
 */
#include "Connectivity/ConnectivityViewController.h"

#include "Connectivity/ConnectivityQuantelixGtrm.h"

ConnectivityViewController::ConnectivityViewController(ConnectivityQuantelixGtrm* module, QObject* parent)
    : BaseViewController(parent)
    , m_module(module)
{
    connect(m_module, &ConnectivityQuantelixGtrm::gtrmCloudConnectionChanged, this,
            &ConnectivityViewController::gtrmConnectedChanged);
}

bool ConnectivityViewController::getIsGtrmConnected() const
{
    return m_module->isGtrmConnectedToCloud();
}
