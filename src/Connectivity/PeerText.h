#pragma once

// Text that came from a peer (a camera module, the cloud agent), made safe
// for where it goes: a line of standard output, which the supervisor reads
// for its power commands, or the operator's message pop-up.

#include <QString>

namespace PeerText {

// Longest peer text put into one line of standard output.
constexpr int MaxLineLength = 64;
// Longest peer message shown to the operator; the pop-up lays it out at once.
constexpr int MaxMessageLength = 1000;

// The text for a line of standard output: every control, format and line or
// paragraph separator character replaced by "?", so the text can never start
// a line of its own, and cut to the length with "…" at the end.
QString forLine(const QString& text, int maxLength = MaxLineLength);

// The text cut to the length with "…" at the end; line breaks stay.
QString bounded(const QString& text, int maxLength);

} // namespace PeerText
