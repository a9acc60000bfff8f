#pragma once

// What a cookbook holds at one moment, for writing it on the background
// thread: taken on the GUI thread in a fraction of a deep copy's time, since
// every recipe and group entry list that did not change since the previous
// snapshot is shared with it instead of copied. Nothing in a snapshot changes once taken, so the
// background thread reads it while the GUI thread edits the cookbook.

#include <QHash>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class Cookbook;
class Recipe;
class RecipeImage;

class CookbookSnapshot
{
public:
    // previous: the last snapshot of the same cookbook, or null.
    static QSharedPointer<const CookbookSnapshot> take(const Cookbook& cookbook,
                                                       const QSharedPointer<const CookbookSnapshot>& previous);

    // A cookbook of its own with the content of the snapshot, as a deep copy
    // of the cookbook would have been; any thread.
    void copyTo(Cookbook& target) const;

private:
    struct Entry
    {
        int recipe;    // index into recipes
        int trays;
        int usergroup;
    };
    struct Group
    {
        QString id;
        QString name;
        QSharedPointer<RecipeImage> image;
        QVector<Entry> entries;
    };

    QString m_name;
    QString m_version;
    QString m_userVersion;
    // Copies of the recipes, never changed after they were made; the
    // cookbook's recipe each was copied from, only compared, never followed.
    QVector<QSharedPointer<const Recipe> > m_recipes;
    QHash<const Recipe*, int> m_indexOfSource;
    int m_listed = 0; // recipes of the cookbook's list; the rest only in groups
    QVector<Group> m_groups;
    // The cookbook's own, shared: its recipe pointers are keys of
    // m_indexOfSource only.
    QMap<QString, Recipe*> m_modelIds;
};
