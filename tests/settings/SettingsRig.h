#pragma once

// A manager of the settings screens as the program holds it: adopted by a
// domain model of an application object over a settings store in a
// temporary working folder (with the background thread), and the board's
// paths under a temporary root.

#include "TestWorkDir.h"

#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"
#include "core/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

struct SettingsRig
{
    SettingsRig()
    {
        Platform::setRoot(root.path());
        settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        app = std::make_unique<BaseApplication>(settings.get());
        model = new BaseDomainModel;
        app->setModel(model);
    }

    ~SettingsRig()
    {
        app.reset();
        Platform::reset();
    }

    template <class Manager>
    Manager* add(Manager* manager)
    {
        model->addManager(manager);
        return manager;
    }

    // A board path under the root.
    QString board(const QString& boardPath) const { return Platform::path(boardPath); }
    bool writeBoard(const QString& boardPath, const QByteArray& content) const
    {
        const QString path = board(boardPath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }
    QByteArray readBoard(const QString& boardPath) const
    {
        QFile file(board(boardPath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A group's file as the store saved it.
    QByteArray stored(const QString& group) const { return work.read(QStringLiteral("settings/") + group); }

    TestWorkDir work;
    QTemporaryDir root;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<BaseApplication> app;
    BaseDomainModel* model = nullptr;
};
