#pragma once

// Not built into the program: names the root-context properties of the main
// program for QML tooling. Calling it is a mistake and throws.

#include "core/BaseView.h"

class DebugView : public BaseView
{
    Q_OBJECT
public:
    explicit DebugView(QWindow* parent = nullptr);

    void trickToGetCodeCompletionInQml();
};
