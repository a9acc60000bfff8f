#pragma once

// One settings page: its model and the access filter over it (the object
// given to QML).

#include <QObject>

class UserSettingAccessFilter;
class UserSettingsModel;

class FilteredUserSettingsModel : public QObject
{
    Q_OBJECT
public:
    explicit FilteredUserSettingsModel(QObject* parent = nullptr);

    UserSettingsModel* getModel() const { return m_model; }
    UserSettingAccessFilter* getFilter() const { return m_filter; }

    // Empties the page; its settings go with the last reference to them.
    void clear();
    void setSecurityLevel(int level);

private:
    UserSettingsModel* m_model;
    UserSettingAccessFilter* m_filter;
};
