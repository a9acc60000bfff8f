#pragma once

// The cooking executor of the recipe editor: the cooking screens need one,
// but there is no oven to cook in. Every operation has a fixed result or no
// effect; no signal is ever emitted and no recipe handed in is kept.

#include "cooking/CookingManager.h"

#include <memory>

class ErrorHandler;

class NoCookingManager : public CookingManager
{
    Q_OBJECT
public:
    NoCookingManager(ErrorHandler& errorHandler, QObject* parent = nullptr);
    ~NoCookingManager() override;

public slots:
    CookingManager::CookingState getCookingState() const override { return Stopped; }
    RemainingTime getStepRemainingTime() const override { return RemainingTime(0); }
    RemainingTime getRecipeRemainingTime() const override { return RemainingTime(0); }
    Recipe* getCurrentRecipe() const override { return m_recipe.get(); }
    Step* getCurrentStep() const override;
    int getCurrentStepIndex() const override { return 0; }
    void startPreheatCooldown(const Recipe*, int) override {}
    void skipPrestep() override {}
    bool isInPrestep() override { return false; }
    bool isCooking() override { return false; }
    void startCooking(Recipe*) override {}
    void updateCooking(Recipe*, int) override {}
    void startWarmstartCooking(Recipe*, Tray*, int) override {}
    void stopCooking() override {}
    void updateCurrentStep(Step*, bool) override {}
    RecipeValidator* getRecipeValidator() override { return m_validator.get(); }
    void jumpToStep(int) override {}
    bool canCook(const Recipe&) const override { return false; }
    void startAdditionalSteam() override {}
    void stopAdditionalSteam() override {}
    void setCookingState(CookingManager::CookingState) override {}

private:
    // One steam step of the standard oven.
    const std::unique_ptr<Recipe> m_recipe;
    const std::unique_ptr<RecipeValidator> m_validator;
};
