#pragma once

// The recipe editor's application: builds and wires every object of the
// program in its constructor, with do-nothing stand-ins for the oven.

#include "core/BaseApplication.h"

#include <memory>

class EditorDialogs;
class PlenvariumOptions;
class QmlOverlay;

class Plenvarium4 : public BaseApplication
{
    Q_OBJECT
public:
    Plenvarium4(SettingsInterface* settings, const PlenvariumOptions& options);
    // The editor's questions come from the dialogs given (owned).
    Plenvarium4(SettingsInterface* settings, const PlenvariumOptions& options, EditorDialogs* dialogs);
    ~Plenvarium4() override;

private:
    // Outlives the view's engine, which does not own it.
    std::unique_ptr<QmlOverlay> m_overlay;
};
