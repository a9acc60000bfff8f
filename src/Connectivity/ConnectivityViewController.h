#pragma once

// What QML shows of the cloud agent: whether it reports itself connected to
// the cloud platform (the footer's connected-state icon).

#include "core/BaseViewController.h"

class ConnectivityQuantelixGtrm;

class ConnectivityViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(bool isGtrmConnected READ getIsGtrmConnected NOTIFY gtrmConnectedChanged)
public:
    explicit ConnectivityViewController(ConnectivityQuantelixGtrm* module, QObject* parent = nullptr);

    bool getIsGtrmConnected() const;

signals:
    void gtrmConnectedChanged();

private:
    ConnectivityQuantelixGtrm* m_module;
};
