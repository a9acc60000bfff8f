#pragma once

// Asks for the key of a protected cookbook: once to open one, typed twice to
// save one. Ok is enabled only for a key of two characters or more that,
// when confirmed, matches its confirmation exactly.

#include <QDialog>

class QLineEdit;
class QPushButton;

class PasswordInputDialog : public QDialog
{
    Q_OBJECT
public:
    PasswordInputDialog(bool confirm, QWidget* parent = nullptr);

    QString getKey() const;
    bool isKeyValid() const;

public slots:
    void check();
    void clear();

private:
    QLineEdit* m_key;
    QLineEdit* m_confirmation = nullptr;
    QPushButton* m_ok;
};
