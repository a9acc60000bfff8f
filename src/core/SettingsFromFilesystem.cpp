#include "core/SettingsFromFilesystem.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

const QString tmpSuffix = QStringLiteral(".tmp");

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// "<path>.tmp" is written and synced, then renamed over the target, so a
// crash leaves either the old or the new file under the group's name.
bool replaceFile(const QString& path, const QByteArray& content)
{
    const QString tmpPath = path + tmpSuffix;
    QFile tmp(tmpPath);
    if (!tmp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool ok = tmp.write(content) == content.size() && tmp.flush() && ::fsync(tmp.handle()) == 0;
    tmp.close();
    ok = ok && tmp.error() == QFileDevice::NoError;
    ok = ok && ::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        QFile::remove(tmpPath);
        return false;
    }
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}

// A group name becomes a file name in the folder, so it must be a bare one.
bool isBareName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

SettingsFromFilesystem::SettingsFromFilesystem() = default;

SettingsFromFilesystem::SettingsFromFilesystem(const QString& folder)
    : m_folder(folder)
{
    QDir().mkpath(m_folder);
    load();
}

SettingsGroup& SettingsFromFilesystem::getGroup(const QString& name)
{
    return m_groups.try_emplace(name, name).first->second;
}

Setting& SettingsFromFilesystem::get(const QString& groupAndSettingName)
{
    const QStringList parts = groupAndSettingName.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        throw std::invalid_argument("groupAndSettingName must contain a '.'");
    return getGroup(parts.at(0).trimmed()).get(parts.at(1).trimmed());
}

QList<SettingsGroup> SettingsFromFilesystem::getGroups() const
{
    QList<SettingsGroup> groups;
    for (const auto& entry : m_groups)
        groups.append(entry.second);
    return groups;
}

bool SettingsFromFilesystem::isDirty() const
{
    for (const auto& entry : m_groups) {
        if (entry.second.isDirty())
            return true;
    }
    return false;
}

QString SettingsFromFilesystem::groupPath(const QString& groupName) const
{
    return QStringLiteral("%1/%2").arg(m_folder, groupName);
}

bool SettingsFromFilesystem::load()
{
    if (m_folder.isEmpty())
        return false;
    const QDir folder(m_folder);
    if (!QFileInfo(m_folder).isDir())
        return false;
    // Hidden files are left out by the filter.
    const QStringList files = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& file : files) {
        // A leftover of an interrupted save, not a group of its own.
        if (file.endsWith(tmpSuffix))
            continue;
        if (!m_followLinks && QFileInfo(groupPath(file)).isSymLink()) {
            qWarning().noquote() << QStringLiteral("settings: %1 is a link, not read").arg(groupPath(file));
            continue;
        }
        loadGroup(getGroup(file));
    }
    return true;
}

void SettingsFromFilesystem::loadGroup(SettingsGroup& group)
{
    QFile file(groupPath(group.getName()));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The whole file, by its length: a NUL byte must not end the text there.
    const QList<QByteArray> lines = file.readAll().split('\n');
    int number = 0;
    for (const QByteArray& bytes : lines) {
        ++number;
        if (bytes.contains('\0')) {
            qWarning().noquote() << QStringLiteral("settings: line %1 of %2 cannot be read, skipped")
                                        .arg(number)
                                        .arg(file.fileName());
            continue;
        }
        const QString line = QString::fromUtf8(bytes.constData(), bytes.size()).trimmed();
        // Split at the first "=", so a value may itself contain "=".
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        Setting& setting = group.get(line.left(equals).trimmed());
        setting.setValue(QVariant(line.mid(equals + 1).trimmed()));
        setting.setDirty(false);
    }
}

bool SettingsFromFilesystem::save()
{
    if (m_folder.isEmpty())
        return false;
    if (!QDir().mkpath(m_folder))
        return false;
    // A group that cannot be written must not keep the others from being
    // saved; it stays dirty and is tried again with the next save.
    bool ok = true;
    for (auto& entry : m_groups) {
        if (entry.second.isDirty() && !saveGroup(entry.second))
            ok = false;
    }
    return ok;
}

bool SettingsFromFilesystem::saveGroup(SettingsGroup& group)
{
    const QString name = group.getName();
    const QString path = groupPath(name);
    if (!isBareName(name)) {
        qWarning().noquote() << QStringLiteral("settings: group name \"%1\" is not a file name, not saved").arg(name);
        return false;
    }
    const QList<Setting> settings = group.getSettings();
    QString text;
    for (const Setting& setting : settings)
        text += setting.getName() + QLatin1Char('=') + setting.getValue().toString() + QLatin1Char('\n');
    if (!replaceFile(path, text.toUtf8())) {
        qWarning().noquote() << QStringLiteral("settings: cannot write %1").arg(path);
        return false;
    }
    // Clean only once the new file is in place.
    for (const Setting& setting : settings)
        group.get(setting.getName()).setDirty(false);
    return true;
}
