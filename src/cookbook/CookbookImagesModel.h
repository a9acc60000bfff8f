#pragma once

// The pictures of the picture cache for the image chooser; its role names are
// those of the file list, so one delegate shows cache and USB stick alike.

#include <QAbstractListModel>

class CookbookImagesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole,
        PathRole,
        FilePathRole,
        FilePathUrlRole,
    };

    explicit CookbookImagesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE int getIndexByImageId(QString id);
};
