#pragma once

// The kernel's text files (sysfs and the fuse driver) as the hardware service
// reads and writes them. Paths are board paths, mapped by the platform seam.

#include <QString>

// The file's first line without its line end; empty when it cannot be opened.
QString readFileLine(const QString& boardPath);

// Writes the text as given (no line end added) over the file's content.
// Whether it reached the file: sysfs refuses data only when they are flushed,
// which for a buffered file happens at close, so the close counts as well.
bool writeFileText(const QString& boardPath, const QString& text);
