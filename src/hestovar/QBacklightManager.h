#pragma once

// Brightness of the display backlight in the kernel's raw levels; every call
// reads or writes the kernel file anew.

#include <QDBusContext>
#include <QObject>

class QBacklightManager : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    explicit QBacklightManager(QObject* parent = nullptr);

public slots:
    // 0 when the file cannot be read.
    uchar getBacklight();
    // A write that cannot be done is skipped.
    void setBacklight(uchar value);
};
