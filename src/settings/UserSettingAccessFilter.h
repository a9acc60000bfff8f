#pragma once

// The rows of a settings page that the current user may see: hides the rest,
// marks each shown row writeable or read-only, and carries the page's edits
// (by row of the filtered list) to the model. This is the object a page
// shows.

#include <QSortFilterProxyModel>
#include <QVariant>

class UserSettingsModel;

class UserSettingAccessFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY changed)
public:
    UserSettingAccessFilter(UserSettingsModel* model, QObject* parent = nullptr);

    bool hasContent() const;
    int getSecurityLevel() const { return m_securityLevel; }
    // Re-filters all rows and announces changed(), unless the level is the
    // current one.
    void setSecurityLevel(int level);
    // The model's row behind a row of this list; -1 outside it.
    int getRealIndex(int row) const;

signals:
    // From the page: the user changed the row's value, or asks for its default.
    void settingChanged(int index, QVariant value);
    void settingReset(int index);
    // To the page: the row's setting refused the value it was given (no
    // number for a number); nothing changed.
    void settingRefused(int index);
    // The set of rows may have changed: read hasContent again.
    void changed();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The model's row behind a filtered row the user may change; -1 when
    // there is none or it is read-only (with a line on standard error).
    int editableRow(int index, const char* edit) const;
    void change(int index, const QVariant& value);
    void reset(int index);

    UserSettingsModel* m_model;
    int m_securityLevel = 0;
};
