/*
 * Turns the names in a folder into list rows: load() lists the matching files, entryFor() splits
 * each name into machine, version and variant, and a view reads the parts back through data()
 * under the names given by roleNames(). Rows change only in load(), which rebuilds them all, so a
 * package copied in later shows up only after another load().
 */
#include "quimbrel/UpdateFileModel.h"

#include <QDir>

namespace {

// In the first three rows the variant start equals the prefix length; the last row's 7 is shorter
// than its prefix, so such a variant begins with "brannovale-".
struct MachinePrefix
{
    const char* prefix;
    const char* machine;
    // Where the variant starts when the name carries none after its version.
    int variantStart;
};

// Tested in this order: the longer 7i prefix before the shorter one.
const MachinePrefix machinePrefixes[] = {
    {"vx-pkg-full-10i-", "OrbenPlus", 16},
    {"vx-pkg-full-7i-tolk-", "Tolk", 20},
    {"vx-pkg-full-7i-", "Orben", 15},
    {"vx-pkg-brannovale-", "---", 7},
};
const char* const unknownMachine = "?";
constexpr int unknownVariantStart = 7;

UpdateFileModel::Entry entryFor(const QString& filename)
{
    UpdateFileModel::Entry entry;
    entry.filename = filename;

    const int extension = filename.lastIndexOf(QLatin1String(".upd"));
    const QString base = extension >= 0 ? filename.left(extension) : filename;
    const QStringList parts = base.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    // The first part with a leading V and a dot is the version, and the rest is joined again:
    // "vx-pkg-full-7i-tolk-a_V1.2_b_c.upd" gives version "V1.2" and variant "b_c".
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.startsWith(QLatin1Char('V')) && part.contains(QLatin1Char('.'))) {
            entry.version = part.trimmed();
            entry.variant = parts.mid(i + 1).join(QLatin1Char('_'));
            break;
        }
    }

    entry.machine = QString::fromLatin1(unknownMachine);
    int variantStart = unknownVariantStart;
    for (const MachinePrefix& p : machinePrefixes) {
        if (filename.startsWith(QLatin1String(p.prefix))) {
            entry.machine = QString::fromLatin1(p.machine);
            variantStart = p.variantStart;
            break;
        }
    }
    // Also reached when nothing follows the version. The cut is made in the full file name, so
    // "vx-pkg-full-10i-demo.upd" gives "demo.upd", extension included.
    if (entry.variant.isEmpty())
        entry.variant = filename.mid(variantStart);
    return entry;
}

} // namespace

UpdateFileModel::UpdateFileModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

UpdateFileModel::~UpdateFileModel() = default;

void UpdateFileModel::load(const QString& directory, const QString& nameFilter)
{
    m_directory = directory;
    beginResetModel();
    m_entries.clear();
    // Files only, no hidden ones; the pattern and the order ignore case.
    const QStringList names =
        QDir(directory).entryList({nameFilter}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        m_entries.append(entryFor(name));
    endResetModel();
}

int UpdateFileModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no row has rows below it.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant UpdateFileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const Entry& entry = m_entries.at(index.row());
    switch (role) {
    case FilenameRole:
        return entry.filename;
    case MachineRole:
        return entry.machine;
    case VersionRole:
        return entry.version;
    case VariantRole:
        return entry.variant;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UpdateFileModel::roleNames() const
{
    return {
        {FilenameRole, "filename"},
        {MachineRole, "machine"},
        {VersionRole, "version"},
        {VariantRole, "variant"},
    };
}
