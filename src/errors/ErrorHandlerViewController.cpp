/*
 * Mirrors the error handler's state into properties for the pages and keeps the list model in
 * step. Handler signals and the acknowledge click lead to checkErrors, which refreshes both flags
 * before emitting and then updates the rows.
 */
#include "errors/ErrorHandlerViewController.h"

#include "errors/ErrorHandler.h"
#include "errors/ErrorListModel.h"

ErrorHandlerViewController::ErrorHandlerViewController(ErrorHandler* handler, QObject* parent)
    : BaseViewController(parent)
    , m_handler(handler)
    , m_model(new ErrorListModel(handler, this))
{
    if (m_handler) {
        // A repeated report also lands here; the model then finds no growth and leaves its rows
        // alone.
        connect(m_handler, &ErrorHandler::errorDetected, this, [this] { checkErrors(true); });
        connect(m_handler, &ErrorHandler::errorCleared, this, [this] { checkErrors(); });
        connect(m_handler, &ErrorHandler::assertInfoReceived, this, &ErrorHandlerViewController::receivedAssertionInfo);
    }
    connect(this, &ErrorHandlerViewController::acknowledgeClicked, this, &ErrorHandlerViewController::acknowledge);
}

void ErrorHandlerViewController::setPopupMessage(const QString& message)
{
    if (message == m_popupMessage)
        return;
    m_popupMessage = message;
    emit popupMessageChanged();
}

void ErrorHandlerViewController::retranslate()
{
    m_model->refresh();
}

void ErrorHandlerViewController::checkErrors(bool onlyAppended)
{
    if (!m_handler)
        return;
    m_errorPresent = !m_handler->getErrorList().isEmpty();
    m_unacknowledgedErrorPresent = m_handler->hasUnacknowledgedErrors();
    // Announced every time: the main page decides on each report whether
    // the dialog opens.
    emit errorPresentChanged(m_errorPresent);
    emit unacknowledgedChanged();
    if (onlyAppended)
        m_model->takeAppended();
    else
        m_model->update();
}

void ErrorHandlerViewController::acknowledge()
{
    if (!m_handler)
        return;
    m_handler->acknowledge();
    // The handler's errorAcknowledged signal is not connected here, so the flags and row states
    // must be refreshed by hand.
    checkErrors();
}
