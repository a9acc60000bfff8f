#pragma once

// The sample cookbook of the desktop demo: a few recipes with drawn pictures,
// three product groups, favourites and two model ids.

#include <QString>

class Cookbook;

namespace SampleCookbook {

// Fills an empty cookbook. Its pictures also join the picture cache, as
// loaded pictures do.
void fill(Cookbook& book);

// Writes the sample as an SQLite cookbook file; false when it cannot.
bool write(const QString& path);

} // namespace SampleCookbook
