/*
 * Cuts the text first and then swaps characters one for one, so cleaning a line never changes its
 * length.
 */
#include "Connectivity/PeerText.h"

namespace {

const QChar Ellipsis(0x2026);

bool breaksOrHides(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace PeerText {

QString bounded(const QString& text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // One place is kept for the ellipsis: with a limit of 64, a text of 65 keeps 63. A limit of 0
    // still yields the ellipsis.
    int cut = qMax(0, maxLength - 1);
    // Never half a surrogate pair.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + Ellipsis;
}

QString forLine(const QString& text, int maxLength)
{
    QString line = bounded(text, maxLength);
    for (QChar& c : line) {
        if (breaksOrHides(c))
            c = QLatin1Char('?');
    }
    return line;
}

} // namespace PeerText
