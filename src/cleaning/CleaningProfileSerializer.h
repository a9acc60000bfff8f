#pragma once

// Which profile file holds which cleaning program on which oven, and how one
// is read. A file is a 16-bit little-endian step count followed by that many
// 100-byte steps; nothing in the panel writes them.

#include "cleaning/CleaningProfile.h"

#include <QString>

namespace SibAdapter {
class OvenConfig;
}

class CleaningProfileSerializer
{
public:
    static constexpr int MaxSteps = 254;

    explicit CleaningProfileSerializer(const SibAdapter::OvenConfig& config);
    virtual ~CleaningProfileSerializer();

    static QString folder() { return QStringLiteral("cleaningProfiles"); }
    static QString getProfileFileName(CleaningProfile::Type type, const SibAdapter::OvenConfig& config);
    static QString getProfileFilePathName(CleaningProfile::Type type, const SibAdapter::OvenConfig& config);
    // Options 1, 2 and 3; any other value names the folder alone.
    static QString getProfileAddonFilePathName(CleaningProfile::Options options, const SibAdapter::OvenConfig& config);

    // Appends the steps of the type's file; the forced rinse then marks every
    // step of the profile with its mode. Type and options of the profile are
    // the caller's.
    void load(CleaningProfile& profile, CleaningProfile::Type type) const;
    // Appends the steps of the add-on file.
    void load(CleaningProfile& profile, CleaningProfile::Options options) const;
    // Appends the steps of one file. A missing or unreadable file adds
    // nothing; so does anything but a regular file (said on standard error,
    // a folder aside), which is never waited on. A count above MaxSteps says
    // so on standard error and adds nothing; a file shorter than its count
    // completes the last steps from the defaults of a new step.
    static void load(CleaningProfile* profile, const QString& path);

private:
    const SibAdapter::OvenConfig& m_config;
};
