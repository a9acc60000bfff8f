#pragma once

// Converts between a step of the earlier product generation's step file and
// a cookbook step; throws std::logic_error for what the other side cannot hold.

class Q7Step;
class Recipe;
class Step;

class Q7StepConverter
{
public:
    // A step of the other generation stores temperatures in 1/100 K.
    static constexpr int kelvinOffset = 27315;
    // Steps a program of the other generation can hold.
    static constexpr int maxSteps = 9;

    virtual ~Q7StepConverter() = default;

    void convertQ7ToQ8(const Q7Step& from, Step& to) const;
    void convertQ8ToQ7(const Step& from, Q7Step& to) const;

    bool canConvertToQ7(const Step& step) const;
    bool canConvertToQ7(const Recipe& recipe) const;
};
