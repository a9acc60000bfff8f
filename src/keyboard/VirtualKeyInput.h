#pragma once

// Turns the keys of the on-screen keyboard and the key pads into key-press
// events for one target (the main view, which hands them to the item that
// has the focus), as if a real keyboard had been pressed.

#include <QObject>
#include <QPointer>
#include <QString>

class VirtualKeyInput : public QObject
{
    Q_OBJECT
public:
    explicit VirtualKeyInput(QObject* parent = nullptr);

    // The receiver of every later event; not owned.
    void setTarget(QObject* target);
    QObject* getTarget() const { return m_target; }

public slots:
    // "_back", "_return", "_space", "_left" and "_right" act as those keys;
    // any other text types its first character. An empty text types nothing.
    void generateKeyInput(const QString& key);
    void generateKeyPeriod();
    void generateKeyBack();
    void generateKeyLeft();
    void generateKeyRight();
    void generateKeySpace();
    void generateKeyReturn();

private:
    void send(int key, const QString& text);

    // Guarded: a target destroyed before us receives nothing.
    QPointer<QObject> m_target;
};
