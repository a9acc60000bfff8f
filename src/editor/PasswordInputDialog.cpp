/*
 * Builds the key prompt and keeps its Ok button in step with the text. Every edit of either field
 * runs check(), which enables the button from isKeyValid(); accept() is reached through that
 * button, and the caller then fetches the text with getKey().
 */
#include "editor/PasswordInputDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMinimumKeyLength = 2;
}

PasswordInputDialog::PasswordInputDialog(bool confirm, QWidget* parent)
    : QDialog(parent)
    , m_key(new QLineEdit(this))
{
    // Stays null when no confirmation is asked, which the other methods test for. Qt's Tab order
    // follows creation, so this field is made before the buttons: key, confirmation, Ok, cancel.
    if (confirm)
        m_confirmation = new QLineEdit(this);
    m_ok = new QPushButton(tr("Ok"), this);
    m_key->setObjectName(QStringLiteral("keyField"));
    m_key->setEchoMode(QLineEdit::Password);
    connect(m_key, &QLineEdit::textChanged, this, &PasswordInputDialog::check);

    auto* box = new QVBoxLayout;
    auto* keyLabel = new QLabel(tr("Enter Password"), this);
    auto* cancel = new QPushButton(tr("cancel"), this);
    box->addWidget(keyLabel);
    box->addWidget(m_key);
    if (m_confirmation) {
        m_confirmation->setObjectName(QStringLiteral("confirmationField"));
        m_confirmation->setEchoMode(QLineEdit::Password);
        auto* confirmationLabel = new QLabel(tr("Reenter Password"), this);
        box->addWidget(confirmationLabel);
        box->addWidget(m_confirmation);
        connect(m_confirmation, &QLineEdit::textChanged, this, &PasswordInputDialog::check);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(cancel);
    row->addWidget(m_ok);
    box->addLayout(row);
    setLayout(box);

    m_ok->setObjectName(QStringLiteral("okButton"));
    // Return confirms a valid key, never cancels.
    m_ok->setDefault(true);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // No text has changed yet, so without this call Ok would start enabled over an empty key.
    check();
}

QString PasswordInputDialog::getKey() const
{
    return m_key->text();
}

bool PasswordInputDialog::isKeyValid() const
{
    // "a" is refused for its length; "ab" passes alone, but not with "aB" as its confirmation.
    if (m_key->text().size() < kMinimumKeyLength)
        return false;
    return !m_confirmation || m_key->text() == m_confirmation->text();
}

void PasswordInputDialog::check()
{
    m_ok->setEnabled(isKeyValid());
}

void PasswordInputDialog::clear()
{
    // Clearing a filled field emits textChanged, so check() disables Ok again.
    m_key->clear();
    if (m_confirmation)
        m_confirmation->clear();
}
