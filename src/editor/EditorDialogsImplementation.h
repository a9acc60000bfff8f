#pragma once

// The editor's questions as modal Qt Widgets dialogs over the QML window.

#include "editor/EditorDialogs.h"

class EditorDialogsImplementation : public EditorDialogs
{
    Q_OBJECT
public:
    explicit EditorDialogsImplementation(QObject* parent = nullptr);

    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter, QString* selectedFilter) override;
    bool askKey(bool confirm, QString* key) override;
    bool confirm(const QString& question) override;
    void inform(const QString& message) override;
};
