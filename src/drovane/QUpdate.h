#pragma once

// The base of the two update state machines: the controller steps one from
// its worker thread, hands archives over and asks whether it is busy. The
// mutex guards the derived machine's state and whatever both threads touch.

#include "drovane/ArchiveExtractor.h"
#include "drovane/Clock.h"
#include "drovane/UpdateTimings.h"

#include <QMutex>
#include <QObject>

#include <memory>

class UpdateArchive;

class QUpdate : public QObject
{
    Q_OBJECT
public:
    // Reboots that may fail before an updater gives up and goes idle; one per
    // step, so about a second of attempts.
    static constexpr int maxFailedReboots = 5;

    explicit QUpdate(QObject* parent = nullptr, const UpdateTimings& timings = UpdateTimings(),
                     const Clock& clock = Clock::steady());

    // An archive already opened (by the scan, which hashed it, or by
    // forceUpdate, which listed it) is read through that descriptor only.
    virtual void start(const QString& path, const std::shared_ptr<UpdateArchive>& archive) = 0;

public slots:
    // A step that throws ends its update with a failure and leaves the updater idle.
    virtual void step() = 0;
    virtual void start(const QString& path) = 0;
    virtual bool isBusy() const = 0;

protected:
    // The limits an archive is listed and extracted within.
    ExtractLimits extractLimits() const;

    mutable QMutex mutex;
    const UpdateTimings timings;
    const Clock& clock;
};
