/*
 * Holds the manager pointer for derived modules and gives them an init() that does nothing by
 * default.
 */
#include "Connectivity/ConnectivityModule.h"

ConnectivityModule::ConnectivityModule(ConnectivityManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

ConnectivityModule::~ConnectivityModule() = default;

ConnectivityManager* ConnectivityModule::getManager() const
{
    return m_manager;
}

void ConnectivityModule::init() {}
