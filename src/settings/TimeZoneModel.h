#pragma once

// The time-zone names of the system's zone database, "UTC" first, narrowed
// by a filter text, for the time-zone lists of the locale pages. QML creates
// it (type TimeZoneModel of "Brannovale" 1.0); it scans the database at once.

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

class TimeZoneModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterChanged)

public:
    enum Role
    {
        TimeZoneRole = Qt::UserRole + 1
    };

    explicit TimeZoneModel(QObject* parent = nullptr);

    // Every name the scan finds, in scan order: "UTC", then the regions.
    static QStringList allZoneNames();

    void setup();
    void addSubFolder(const QString& path);

    QString getFilter() const { return m_filter; }
    void setFilter(const QString& filter);

    // The row of the name among the visible names; 0 when it is not there.
    Q_INVOKABLE int getIndexOf(const QString& entryName) const;
    Q_INVOKABLE int getNumOfEntries() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterChanged();

private:
    static void appendRegion(QStringList& names, const QString& path);
    void applyFilter();

    QStringList m_all;
    QStringList m_visible;
    QString m_filter;
};
