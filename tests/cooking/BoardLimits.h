#pragma once

// The limits record of the control board as a test writes it, as a short
// text: "steam=3000-12000 combi=locked nebrovar=locked ctc=locked" (set-point
// ranges in 1/100 C, locked modes, locked features); apply() delivers it the
// way a status cycle does.

#include "RecordingLink.h"

#include <QPair>
#include <QStringList>

struct BoardLimits
{
    // Words of the limits record.
    enum Range { Steam = 0, Convection = 2, Combi = 4, Retherm = 10, Ctc = 16 };
    enum Lock { SmokerLock = 0, NebrovarLock = 1, TormeloLock = 2, VellicorLock = 3, AdditionalSteamLock = 4 };

    SibAdapter::Limits limits;

    BoardLimits& range(Range range, int from, int to)
    {
        limits.setWord(unsigned(range), quint16(from));
        limits.setWord(unsigned(range) + 1, quint16(to));
        return *this;
    }
    // Both ends 65535: the board does not offer the mode.
    BoardLimits& lockMode(Range mode) { return range(mode, 0xFFFF, 0xFFFF); }
    BoardLimits& lock(Lock feature)
    {
        limits.setWord(18, quint16(limits.word(18) | (1u << feature)));
        return *this;
    }
    void apply(RecordingLink& link) const { emit link.limitsReceived(limits); }

    // False for a token it does not know.
    bool parse(const QString& text)
    {
        for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!parseToken(token.section(QLatin1Char('='), 0, 0), token.section(QLatin1Char('='), 1)))
                return false;
        }
        return true;
    }

private:
    bool parseToken(const QString& name, const QString& value)
    {
        static const QList<QPair<QString, Range>> ranges {
            { QStringLiteral("steam"), Steam }, { QStringLiteral("combi"), Combi },
            { QStringLiteral("convection"), Convection }, { QStringLiteral("retherm"), Retherm },
            { QStringLiteral("ctc"), Ctc } };
        static const QList<QPair<QString, Lock>> locks {
            { QStringLiteral("smoker"), SmokerLock }, { QStringLiteral("nebrovar"), NebrovarLock },
            { QStringLiteral("tormelo"), TormeloLock }, { QStringLiteral("vellicor"), VellicorLock },
            { QStringLiteral("additionalsteam"), AdditionalSteamLock } };
        for (const auto& entry : ranges) {
            if (entry.first != name)
                continue;
            if (value == QLatin1String("locked")) {
                lockMode(entry.second);
                return true;
            }
            bool fromOk = false;
            bool toOk = false;
            const int from = value.section(QLatin1Char('-'), 0, 0).toInt(&fromOk);
            const int to = value.section(QLatin1Char('-'), 1).toInt(&toOk);
            if (!fromOk || !toOk)
                return false;
            range(entry.second, from, to);
            return true;
        }
        for (const auto& entry : locks) {
            if (entry.first == name && value == QLatin1String("locked")) {
                lock(entry.second);
                return true;
            }
        }
        return false;
    }
};
