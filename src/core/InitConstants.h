#pragma once

// Constants shared with QML, offered there as the singleton "InitConstants".

#include <QObject>

class InitConstants : public QObject
{
    Q_OBJECT
    // The marker of an invalid integer: the largest 32-bit signed value.
    Q_PROPERTY(int INVALID_INT READ INVALID_INT CONSTANT)
public:
    explicit InitConstants(QObject* parent = nullptr);

    int INVALID_INT() const;
    // One process-wide instance; QML gets one of its own per engine.
    static InitConstants* getInstance();
};
