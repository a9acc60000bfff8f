#pragma once

// The set-point limits every step obeys (a fixed row per algorithm, narrowed
// by the ranges the control board allows now), and what the board offers.
// Checks and clamps steps and the shown step values.

class CookingStepValues;
class ErrorHandler;
class ErrorLimits;
class Recipe;
class Step;

class RecipeValidator
{
public:
    explicit RecipeValidator(ErrorHandler& handler);
    virtual ~RecipeValidator();

    virtual bool isRecipeValid(const Recipe& recipe) const;
    virtual bool isStepValid(const Step& step) const;
    virtual bool isStepValid(const CookingStepValues& values) const;
    virtual void limitTemperature(CookingStepValues& values) const;
    virtual void limitTemperature(Step& step) const;
    virtual void limitCtc(CookingStepValues& values) const;

    // The row's bounds narrowed by the board's range for the algorithm.
    int getMaxTemperature(int algo) const;
    int getMinTemperature(int algo) const;

    bool isSteamAvailable() const;
    bool isCombiAvailable() const;
    bool isConvectionAvailable() const;
    bool isSmokerAvailable() const;
    bool isRethermAvailable() const;
    bool isNebrovarAvailable() const;
    bool isTormeloAvailable() const;
    bool isVellicorAvailable() const;
    bool isAdditionalSteamAvailable() const;
    bool isCtcAvaialble() const;

private:
    int clampedTemperature(int algo, bool hotSmoker, int temperature) const;

    ErrorHandler& m_handler;
    // The handler keeps the same object for its whole life.
    const ErrorLimits& m_limits;
};
