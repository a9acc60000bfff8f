#pragma once

// Shows a cookbook save that could not be written as a timed message of the
// panel, on whatever screen is shown: the edits are still in memory, but
// not on the disk, and would be lost with the next start.

#include <QObject>

class CookbookManager;
class NotificationManager;

class CookbookSaveReporter : public QObject
{
    Q_OBJECT
public:
    static const int messageSeconds = 10;

    CookbookSaveReporter(CookbookManager& manager, NotificationManager& notifications, QObject* parent = nullptr);

    static QString message();
};
