#pragma once

// Enumerations shared by cooking steps, the cooking managers and QML:
// algorithm numbers, the preparation a recipe needs, the smoker-box prompt.

#include <QObject>

class CookingEnums : public QObject
{
    Q_OBJECT
public:
    enum Algo {
        NoAlgo = 0,
        Steam = 1,
        Combi = 2,
        Convection = 3,
        ALaCarte = 4,
        Banquet = 5,
        Plate = 6,
        Smoke = 7,
        AutoStart = 8,
        MessageAction = 9,
        MessageNoAction = 10,
        HotSmokeSteam = 11,
        HotSmokeCombi = 12,
        HotSmokeConvection = 13,
        SmokeModeSelection = 14,
        HotSmokeSelection = 15
    };
    Q_ENUM(Algo)

    enum CookingPrepare {
        NeedsNothing = 0,
        NeedsCooldown = 1,
        NeedsPreheat = 2
    };
    Q_ENUM(CookingPrepare)

    // Reaches QML only as a plain number.
    enum SmokerBoxState {
        SmokerBoxNothing = 0,
        SmokerBoxLoad = 1,
        SmokerBoxUnload = 2
    };

    explicit CookingEnums(QObject* parent = nullptr);
};
