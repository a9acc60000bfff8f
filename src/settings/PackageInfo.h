#pragma once

// The version texts of the information page that come from files of the
// installed software and the operating system: "swversions" (read once),
// "/etc/version", "cleaningProfiles/version.txt" and the cloud agent's
// registration token (read on every call). A missing file gives empty texts;
// so does one that is no regular file or longer than any such file, and a
// link in the token's place.

#include <QString>

class PackageInfo
{
public:
    PackageInfo();

    QString getPackageVersion() const { return m_packageVersion; }
    QString getGtrmVersion() const { return m_gtrmVersion; }
    QString getDeviceAPIVersion() const { return m_deviceApiVersion; }

    QString getOSVersion() const;
    QString getCleaningVersion() const;
    QString getCloudRegToken() const;

private:
    QString m_packageVersion;
    QString m_gtrmVersion;
    QString m_deviceApiVersion;
};
