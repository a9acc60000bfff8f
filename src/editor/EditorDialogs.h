#pragma once

// The questions the recipe editor asks outside its QML pages: file names,
// the key of a protected cookbook, confirmations and reports. The program
// shows modal widgets dialogs; tests answer from a script.

#include <QObject>
#include <QString>

class EditorDialogs : public QObject
{
    Q_OBJECT
public:
    explicit EditorDialogs(QObject* parent = nullptr);

    // An existing file to read; empty when cancelled.
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
    // A file name to write, and the filter entry the user had selected;
    // empty when cancelled.
    virtual QString saveFileName(const QString& caption, const QString& filter, QString* selectedFilter) = 0;
    // The key of a protected cookbook, typed twice when confirm is true.
    // False when the prompt was cancelled.
    virtual bool askKey(bool confirm, QString* key) = 0;
    // A yes/no question; true for yes.
    virtual bool confirm(const QString& question) = 0;
    // A message the user acknowledges.
    virtual void inform(const QString& message) = 0;
};
