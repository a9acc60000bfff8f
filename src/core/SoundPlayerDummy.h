#pragma once

// A silent sound output for programs without audio (the recipe editor): it
// plays nothing and never reports an end.

#include "core/SoundPlayer.h"

class SoundPlayerDummy : public SoundPlayer
{
    Q_OBJECT
public:
    explicit SoundPlayerDummy(QObject* parent = nullptr);

    void play(const QString& file, int repeat) override;
    void stop(bool kill) override;
    void setVolume(int percent) override;
    int getVolume() override;
    QString getCurrentFile() const override;
};
