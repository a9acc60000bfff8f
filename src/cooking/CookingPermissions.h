#pragma once

// Whether the board's current error limits let a step or a recipe run at
// all: a locked mode or feature, a set-point outside the board's range or an
// active error that affects cooking forbids it.

class ErrorLimits;
class Recipe;
class Step;

bool isStepAllowedByLimits(const Step& step, const ErrorLimits& limits);
bool isRecipeAllowedByLimits(const Recipe& recipe, const ErrorLimits& limits);
