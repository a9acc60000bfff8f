#pragma once

// Base of the protocol modules on the connectivity manager's links: a module
// decides what the bytes of its connections mean. It reaches the settings and
// the background thread through its manager.

#include <QObject>

class ConnectivityManager;

class ConnectivityModule : public QObject
{
    Q_OBJECT
public:
    explicit ConnectivityModule(ConnectivityManager* manager, QObject* parent = nullptr);
    ~ConnectivityModule() override;

    ConnectivityManager* getManager() const;

public slots:
    // Called by the manager once the boot is complete; does nothing here.
    virtual void init();

private:
    ConnectivityManager* m_manager;
};
