#pragma once

// Names the processor's temperature grade from its fuse word.

#include <QDBusContext>
#include <QObject>
#include <QString>

class QCpuInfoManager : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    explicit QCpuInfoManager(QObject* parent = nullptr);

public slots:
    // "Commercial", "ExtCommercial", "Industrial", "Automotive" or "Undefined".
    QString getCpuGrade();
};
