/*
 * Maps key names to Qt key codes and text and delivers each as one key press to the current
 * target. Every generator ends in send(), the one place that checks the target and builds the
 * event.
 */
#include "keyboard/VirtualKeyInput.h"

#include <QCoreApplication>
#include <QKeyEvent>

VirtualKeyInput::VirtualKeyInput(QObject* parent)
    : QObject(parent)
{
}

void VirtualKeyInput::setTarget(QObject* target)
{
    m_target = target;
}

void VirtualKeyInput::generateKeyInput(const QString& key)
{
    // Names match whole: an unlisted "_x" types "_", with key code 0, so the receiver must go by
    // the text.
    if (key == QLatin1String("_back"))
        generateKeyBack();
    else if (key == QLatin1String("_return"))
        generateKeyReturn();
    else if (key == QLatin1String("_space"))
        generateKeySpace();
    else if (key == QLatin1String("_left"))
        generateKeyLeft();
    else if (key == QLatin1String("_right"))
        generateKeyRight();
    else if (!key.isEmpty())
        send(0, key.left(1));
}

void VirtualKeyInput::generateKeyPeriod() { send(Qt::Key_Period, QStringLiteral(".")); }
void VirtualKeyInput::generateKeyBack() { send(Qt::Key_Backspace, QString()); }
void VirtualKeyInput::generateKeyLeft() { send(Qt::Key_Left, QStringLiteral(" ")); }
void VirtualKeyInput::generateKeyRight() { send(Qt::Key_Right, QStringLiteral(" ")); }
void VirtualKeyInput::generateKeySpace() { send(Qt::Key_Space, QStringLiteral(" ")); }
void VirtualKeyInput::generateKeyReturn() { send(Qt::Key_Return, QString()); }

void VirtualKeyInput::send(int key, const QString& text)
{
    if (!m_target)
        return;
    // sendEvent() returns only after delivery, so the event can live on the stack.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(m_target, &event);
}
