#pragma once

// The main program's domain model: holds every manager and runs the boot
// handshake with the control board.

#include "core/BaseDomainModel.h"

class Q9Model : public BaseDomainModel
{
    Q_OBJECT
public:
    explicit Q9Model(QObject* parent = nullptr);
};
