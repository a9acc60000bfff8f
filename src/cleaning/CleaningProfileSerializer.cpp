/*
 * Turns a program type or add-on choice into a file path for this oven and appends the steps found
 * there to a profile. Both member loads build a path and hand it to the static load, which does
 * the reading and checking. Failures add no steps and are not returned, so a caller sees them only
 * as a profile that did not grow.
 */
#include "cleaning/CleaningProfileSerializer.h"

#include "core/BoundedFile.h"
#include "sib/SibAdapter.h"

#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

QString fuelLetter(const SibAdapter::OvenConfig& config)
{
    return config.isElectric() ? QStringLiteral("e") : QStringLiteral("g");
}

} // namespace

CleaningProfileSerializer::CleaningProfileSerializer(const SibAdapter::OvenConfig& config)
    : m_config(config)
{
}

CleaningProfileSerializer::~CleaningProfileSerializer() = default;

QString CleaningProfileSerializer::getProfileFileName(CleaningProfile::Type type, const SibAdapter::OvenConfig& config)
{
    const QString fuel = fuelLetter(config);
    const QString model = config.getOvenModelString();
    switch (int(type)) {
    case CleaningProfile::WaterFlush:
        return QStringLiteral("w%1%2.cln").arg(fuel, model);
    case CleaningProfile::SpecialMultiDosage:
        return QStringLiteral("c%1%2.mld").arg(fuel, model);
    case CleaningProfile::SpecialSingleDosage:
        return QStringLiteral("c%1%2.sld").arg(fuel, model);
    case CleaningProfile::SemiAutomatic:
        return QStringLiteral("m%1%2.cln").arg(fuel, model);
    case CleaningProfile::ForcedRinse:
        return QStringLiteral("f%1%2.cln").arg(fuel, model);
    // Type 6 on an electric oven gives "e2l3", then the model and the dosage suffix: 6 / 4 + 1 = 2
    // and 6 % 4 + 1 = 3.
    default:
        // Automatic cleaning; any other code falls to the same pattern.
        return QStringLiteral("%1%2l%3%4.%5")
            .arg(fuel)
            .arg(int(type) / 4 + 1)
            .arg(int(type) % 4 + 1)
            .arg(model, config.hasSingleDosageClean() ? QStringLiteral("sld") : QStringLiteral("mld"));
    }
}

QString CleaningProfileSerializer::getProfileFilePathName(CleaningProfile::Type type,
                                                          const SibAdapter::OvenConfig& config)
{
    return QStringLiteral("%1/%2").arg(folder(), getProfileFileName(type, config));
}

QString CleaningProfileSerializer::getProfileAddonFilePathName(CleaningProfile::Options options,
                                                               const SibAdapter::OvenConfig& config)
{
    QString name;
    switch (int(options)) {
    case CleaningProfile::SteamDisinfection:
        // The name keeps its %1 and %2 here; the return at the end fills in fuel and model for the
        // three cases alike.
        name = QStringLiteral("s%1%2.cln");
        break;
    case CleaningProfile::Drying:
        name = QStringLiteral("d%1%2.cln");
        break;
    case CleaningProfile::SteamDisinfectionAndDrying:
        name = QStringLiteral("sd%1%2.cln");
        break;
    default:
        return folder() + QLatin1Char('/');
    }
    return QStringLiteral("%1/%2").arg(folder(), name.arg(fuelLetter(config), config.getOvenModelString()));
}

void CleaningProfileSerializer::load(CleaningProfile& profile, CleaningProfile::Type type) const
{
    load(&profile, getProfileFilePathName(type, m_config));
    if (type == CleaningProfile::ForcedRinse) {
        // The loop starts at 0, so steps that were in the profile before this load are marked too.
        for (int i = 0; i < profile.getNumOfSteps(); ++i)
            profile.getStep(i).setMode(CleaningProfile::ForcedRinse);
    }
}

void CleaningProfileSerializer::load(CleaningProfile& profile, CleaningProfile::Options options) const
{
    load(&profile, getProfileAddonFilePathName(options, m_config));
}

void CleaningProfileSerializer::load(CleaningProfile* profile, const QString& path)
{
    if (!profile)
        return;
    // Only the count word and the steps it promises are read: bytes after
    // them are no part of the program.
    QByteArray bytes;
    // The limit is 2 + 254 x 100 = 25402 bytes, the largest file an accepted count can describe.
    const BoundedFile::Result result = BoundedFile::read(path, 2 + qint64(MaxSteps) * CleaningStep::Size, &bytes);
    if (result != BoundedFile::Read) {
        // The folder itself (an add-on path without a name) is no profile
        // file, and a missing file is no program on this oven.
        if (result == BoundedFile::NotRegular && !QFileInfo(path).isDir())
            std::fprintf(stderr, "cleaning: %s is %s, no program read\n", qPrintable(path),
                         BoundedFile::describe(result));
        return;
    }
    if (bytes.size() < 2)
        return;
    // Low byte first: 0x2C 0x01 reads as 300, which is above 254, so no step is added.
    const int count = quint8(bytes.at(0)) | (quint8(bytes.at(1)) << 8);
    if (count > MaxSteps) {
        std::fputs("New CleaningProfile not implemented yet!\n", stderr);
        return;
    }
    for (int i = 0; i < count; ++i) {
        CleaningStep step;
        // A short file leaves the rest of the step at its defaults.
        const int offset = 2 + i * CleaningStep::Size;
        // With a count of 3 and 150 bytes, step 1 starts at 102 and gets 48 bytes, so its set
        // point at offset 80 keeps the default. Step 2 starts at 202, where the bound turns -52
        // into 0, and is added as a default step.
        const int available = qBound(0, bytes.size() - offset, int(CleaningStep::Size));
        if (available > 0)
            std::memcpy(step.data(), bytes.constData() + offset, size_t(available));
        step.fixSetPoint();
        profile->add(step);
    }
}
