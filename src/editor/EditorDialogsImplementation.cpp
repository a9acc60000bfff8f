/*
 * Each question opens a modal dialog without a parent window and blocks the caller until the user
 * has answered.
 */
#include "editor/EditorDialogsImplementation.h"

#include "editor/PasswordInputDialog.h"

#include <QFileDialog>
#include <QMessageBox>

EditorDialogsImplementation::EditorDialogsImplementation(QObject* parent)
    : EditorDialogs(parent)
{
}

QString EditorDialogsImplementation::openFileName(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, QString(), filter, nullptr, QFileDialog::ReadOnly);
}

QString EditorDialogsImplementation::saveFileName(const QString& caption, const QString& filter,
                                                  QString* selectedFilter)
{
    // Overwriting a file the user named is the file dialog's own question.
    return QFileDialog::getSaveFileName(nullptr, caption, QString(), filter, selectedFilter);
}

bool EditorDialogsImplementation::askKey(bool confirm, QString* key)
{
    // Ok can be pressed only for a valid key, so an accepted dialog needs no second check here.
    // After a cancel, *key is left as the caller had it.
    PasswordInputDialog dialog(confirm, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *key = dialog.getKey();
    return true;
}

bool EditorDialogsImplementation::confirm(const QString& question)
{
    // No is the default button and also what Escape gives, so only a deliberate Yes returns true.
    return QMessageBox::question(nullptr, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void EditorDialogsImplementation::inform(const QString& message)
{
    QMessageBox::warning(nullptr, QString(), message);
}
