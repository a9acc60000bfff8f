#include "settings/TimeZoneModel.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const kZoneInfo = "/usr/share/zoneinfo";

const char* const kRegions[] = {"Africa", "America", "Asia",     "Australia",  "Europe", "Etc",
                                "Atlantic", "Pacific", "Indian", "Antarctica", "Arctic", "US"};

QFileInfoList entriesOf(const QString& folder)
{
    // Files and folders, links included, hidden ones and "." and ".." not;
    // by name, case-sensitive.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TimeZoneModel::TimeZoneModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // With the empty filter every name is visible from the start.
    setup();
}

void TimeZoneModel::appendRegion(QStringList& names, const QString& path)
{
    const QString prefix = QFileInfo(path).fileName() + QLatin1Char('/');
    const QFileInfoList entries = entriesOf(path);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            names << prefix + entry.fileName();
            continue;
        }
        // One level down, whatever the entries are; nothing deeper.
        const QFileInfoList inner = entriesOf(entry.filePath());
        for (const QFileInfo& innerEntry : inner)
            names << prefix + entry.fileName() + QLatin1Char('/') + innerEntry.fileName();
    }
}

QStringList TimeZoneModel::allZoneNames()
{
    QStringList names{QStringLiteral("UTC")};
    const QString root = Platform::path(QLatin1String(kZoneInfo)) + QLatin1Char('/');
    for (const char* region : kRegions)
        appendRegion(names, root + QLatin1String(region));
    return names;
}

void TimeZoneModel::setup()
{
    beginResetModel();
    m_all = allZoneNames();
    applyFilter();
    endResetModel();
}

void TimeZoneModel::addSubFolder(const QString& path)
{
    appendRegion(m_all, path);
}

void TimeZoneModel::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    beginResetModel();
    m_filter = filter;
    applyFilter();
    endResetModel();
    emit filterChanged();
}

void TimeZoneModel::applyFilter()
{
    if (m_filter.isEmpty()) {
        m_visible = m_all;
        return;
    }
    m_visible.clear();
    for (const QString& name : qAsConst(m_all)) {
        if (name.contains(m_filter, Qt::CaseInsensitive))
            m_visible << name;
    }
}

int TimeZoneModel::getIndexOf(const QString& entryName) const
{
    const int index = m_visible.indexOf(entryName);
    return index < 0 ? 0 : index;
}

int TimeZoneModel::getNumOfEntries() const
{
    return m_visible.size();
}

int TimeZoneModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_visible.size();
}

QVariant TimeZoneModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_visible.size())
        return QVariant();
    // The name, whatever the role; only Qt's own roles whose values are of
    // another kind (icons, fonts, colours, sizes, alignment, check state)
    // have none, so views that ask for them are not handed a name.
    switch (role) {
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::SizeHintRole:
    case Qt::InitialSortOrderRole:
        return QVariant();
    default:
        return m_visible.at(index.row());
    }
}

QHash<int, QByteArray> TimeZoneModel::roleNames() const
{
    return {{TimeZoneRole, "timeZone"}};
}
