#pragma once

// The compact edition's cleaning service: asks the local cleaning gateway to
// run one of its programs (chosen from the loaded profile's compact type),
// follows the gateway's status records, raises the gateway's faults as
// errors and keeps "ws/cln" while a forced rinse is owed, so that a power
// loss repeats it.

#include "cleaning/CleaningManager.h"

#include <memory>

class ErrorHandler;
class Oven;
class Timer;
class TolkGatewayManager;

namespace sib {
class CleaningStatus;
}

class TolkCleaningManager : public CleaningManager
{
    Q_OBJECT
public:
    // Processing follows this long after the last record of a burst.
    static constexpr int StatusDelayMs = 100;

    // Why the last start ended in cleaningStartFailed.
    enum class StartFailure {
        None,
        // The gateway did not get the request.
        NotDelivered,
        // The loaded program is none the gateway runs (runsProgram).
        NotRunHere,
    };

    // Whether the gateway runs a program of this type: the compact automatic
    // cleaning (19-54), the forced rinse, water flush and express. A start
    // of any other is refused.
    static bool runsProgram(CleaningProfile::Type type);

    static QString warmstartFilePath() { return QStringLiteral("ws/cln"); }

    TolkCleaningManager(TolkGatewayManager* gateway, Oven* oven, ErrorHandler* errorHandler,
                        QObject* parent = nullptr);
    // Takes the status timer (tests fire it by hand).
    TolkCleaningManager(TolkGatewayManager* gateway, Oven* oven, ErrorHandler* errorHandler, Timer* statusTimer,
                        QObject* parent = nullptr);
    ~TolkCleaningManager() override;

public slots:
    void init() override;
    void reconfigure(SettingsInterface& settings) override;

    // A start the gateway could not be given ends in cleaningStartFailed, and
    // so does the refused start of a program it does not run (nothing is
    // sent); getStartFailure tells which. One the oven's use refuses is told
    // by the oven use's notice.
    void startCleaning() override;
    // Its Start too goes straight to the gateway, which asks for the food to
    // be taken out itself.
    void requestStart() override;
    void stopCleaning() override;
    void cancelCleaning() override;
    void cancelCleaningByService() override;
    void resumeAfterError() override;
    void userInteractionDone() override;
    bool holdsOven() const override;
    int getCleaningState() const override;
    int getNotificationState() const override;
    CleaningProfile* getCurrentProfile() const override;
    QString getCurrentProfileName() const override;
    int getCurrentStepIndex() const override;
    int getRemainingTime() const override;
    void loadProfile(CleaningProfile::Type type, CleaningProfile::Options options) override;
    int getTotalCleaningDuration() override;
    bool needsToContinueCleaning() override;
    void resumeCleaningAfterPoweroff() override;
    void noWarmstart() override;
    UserCleaningProfileManager* getUserCleaningProfileManager() override;
    void loadUserProfile(const UserCleaningProfile& profile) override;
    void saveUserProfiles() override;
    void deleteUserCleaningProfile(int index) override;
    QByteArray getCurrentJobId() const override;
    bool isForcedRinsingAvailable() const override;
    QString getExtraMessage() const override;

public:
    // State the interface reports by signal only, for tests and holders that
    // join late.
    bool isStoppable() const;
    bool isForcedRinseNeeded() const;
    bool isCleaningProblem() const;
    // Whether status records are taken into account (a job runs).
    bool isStatusAccepted() const;
    const sib::CleaningStatus& getCurrentStatus() const;
    // None since the last start that was sent.
    StartFailure getStartFailure() const;
    // Detergent dosages sent for detergent levels 1-3 and for express.
    int getDosage(int detergentLevel) const;
    int getExpressDosage() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};
