#pragma once

// Cleaning profile files for tests, made byte by byte: a 16-bit
// little-endian step count, then 100-byte steps. The words the panel only
// passes through carry a pattern of the step's own, so a record that reaches
// the board can be told apart from any other.

#include "cleaning/CleaningStep.h"
#include "sib/SibAdapter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace ProfileFiles {

struct ProfileStep
{
    int type = 0;
    int index = 0;
    int last = 0;
    int duration = 60;
    int detergent = 0;
    int care = 0;
    int setPoint = 4500;
    bool restorePoint = false;
    int mode = 0;
    // Fills the passed-through words 18-79 and 88-99.
    int pattern = 0;
};

inline void putWord(QByteArray& bytes, int offset, int value)
{
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char((value >> 8) & 0xFF);
}

inline QByteArray step(const ProfileStep& s)
{
    QByteArray bytes(CleaningStep::Size, '\0');
    putWord(bytes, 0, s.type);
    bytes[2] = char(s.index);
    bytes[3] = char(s.last);
    putWord(bytes, 4, s.duration);
    putWord(bytes, 6, s.detergent);
    putWord(bytes, 10, s.detergent ? 30 : 0);
    putWord(bytes, 12, s.care);
    putWord(bytes, 16, s.care ? 20 : 0);
    for (int offset = 18; offset < 80; offset += 2)
        putWord(bytes, offset, (s.pattern * 97 + offset) & 0xFFFF);
    putWord(bytes, 80, s.setPoint);
    putWord(bytes, 84, s.restorePoint ? 1 : 0);
    putWord(bytes, 86, s.mode);
    for (int offset = 88; offset < 100; offset += 2)
        putWord(bytes, offset, (s.pattern * 31 + offset) & 0xFFFF);
    return bytes;
}

// A count word (the number of steps unless given) and the steps' bytes.
inline QByteArray file(const QList<QByteArray>& steps, int count = -1)
{
    QByteArray bytes(2, '\0');
    putWord(bytes, 0, count < 0 ? steps.size() : count);
    for (const QByteArray& s : steps)
        bytes += s;
    return bytes;
}

// A program of the given steps, numbered 1..n as the board counts them.
inline QByteArray program(QList<ProfileStep> steps, int firstPattern = 1)
{
    QList<QByteArray> bytes;
    for (int i = 0; i < steps.size(); ++i) {
        ProfileStep s = steps[i];
        s.index = i + 1;
        if (s.last == 0)
            s.last = steps.size();
        if (s.pattern == 0)
            s.pattern = firstPattern + i;
        bytes << step(s);
    }
    return file(bytes);
}

inline bool write(const QString& name, const QByteArray& bytes, const QString& folder = QStringLiteral("cleaningProfiles"))
{
    if (!QDir().mkpath(folder))
        return false;
    QFile out(folder + QLatin1Char('/') + name);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The step as the board receives it: the step's bytes in a cleaning record.
inline SibAdapter::CleaningProcess record(const QByteArray& stepBytes)
{
    SibAdapter::CleaningProcess r;
    r.setLowRawData(stepBytes.constData());
    return r;
}

// The fake oven's configuration: electric, boiler, 10 x GN 1/1 ("1011"),
// multi-dosage cleaning.
inline SibAdapter::OvenConfig fakeOven()
{
    SibAdapter::OvenConfig config;
    config.setElectric(true);
    config.setBoiler(true);
    config.setAutoClean(true);
    config.setOvenModel(SibAdapter::OvenConfig::Model10x11);
    return config;
}

} // namespace ProfileFiles
