#pragma once

// Decides whether a recipe may join the recipes already on the shelves of a
// multi-shelf cooking. The screens that use multi-shelf cooking install the
// policy they need on the parallel cooking manager.

class Recipe;
class TrayManager;

class FilterPolicy
{
public:
    virtual ~FilterPolicy() = default;

    // running: the recipe the oven runs for the loaded trays (no steps when
    // none is loaded); cooking: some tray is Running or Paused.
    virtual bool accept(const Recipe& candidate, const TrayManager& trays, const Recipe& running,
                        bool cooking) const = 0;
};
