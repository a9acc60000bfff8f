#pragma once

// What the error dialog, the footer's error button and the message dialog
// see: the current errors, whether any is new, and a message to confirm.

#include "core/BaseViewController.h"
#include "errors/ErrorListModel.h"

class ErrorHandler;

class ErrorHandlerViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* model READ getErrorListModel CONSTANT)
    Q_PROPERTY(bool errorPresent READ getErrorPresent NOTIFY errorPresentChanged)
    Q_PROPERTY(bool unacknowledgedErrorPresent READ getUnacknowledgedErrorPresent NOTIFY unacknowledgedChanged)
    Q_PROPERTY(QString popupMessage READ getPopupMessage WRITE setPopupMessage NOTIFY popupMessageChanged)
public:
    explicit ErrorHandlerViewController(ErrorHandler* handler, QObject* parent = nullptr);

    ErrorListModel* getErrorListModel() const { return m_model; }
    bool getErrorPresent() const { return m_errorPresent; }
    bool getUnacknowledgedErrorPresent() const { return m_unacknowledgedErrorPresent; }
    QString getPopupMessage() const { return m_popupMessage; }
    void setPopupMessage(const QString& message);

    // The rows' descriptions are translated when read: read them again.
    void retranslate() override;

signals:
    // From the pages.
    void acknowledgeClicked();
    void showErrorScreenClicked();
    void messageConfirmed();

    void errorPresentChanged(bool errorPresent);
    void unacknowledgedChanged();
    void showMessageRequested(QString message);
    void popupMessageChanged();
    void receivedAssertionInfo(QString filename, int lineNumber);

private:
    // After a new error the list has only grown; after anything else rows
    // may have gone or changed.
    void checkErrors(bool onlyAppended = false);
    void acknowledge();

    ErrorHandler* m_handler;
    ErrorListModel* m_model;
    bool m_errorPresent = false;
    bool m_unacknowledgedErrorPresent = false;
    QString m_popupMessage;
};
