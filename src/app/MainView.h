#pragma once

// The main program's window: the QML view that holds every view controller.

#include "core/BaseView.h"

class MainView : public BaseView
{
    Q_OBJECT
public:
    explicit MainView(QWindow* parent = nullptr);
};
