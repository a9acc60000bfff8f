#pragma once

// Lets QML sound the alarms directly: one signal per sound type, and a stop.

#include "core/BaseViewController.h"

class OvenSound;

class SoundViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit SoundViewController(OvenSound* sound);

signals:
    void recipeReady();
    void notice();
    void cookingDoor();
    void cleaningDoor();
    void stop();
};
