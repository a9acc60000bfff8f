#pragma once

// A named list of up to 20 cooking steps with optional picture, preheat and
// automatic start. A value: copies are deep, except the shared picture.

#include "cookbook/AutoStart.h"
#include "cookbook/RecipeImage.h"
#include "cookbook/RecipePreheat.h"
#include "cookbook/Step.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

class Recipe
{
public:
    static const int maxSteps = 20;

    Recipe() = default;
    Recipe(const Recipe& other);
    Recipe& operator=(const Recipe& other);
    ~Recipe();

    QString getID() const { return m_id; }
    void setID(const QString& id) { m_id = id; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    int getOvenSize() const { return m_ovenSize; }
    void setOvenSize(int size) { m_ovenSize = size; }
    int getExtraFunctions() const { return m_extraFunctions; }
    void setExtraFunctions(int functions) { m_extraFunctions = functions; }

    AutoStart* getAutoStart() const { return m_autoStart; }
    // Takes ownership; null removes the automatic start.
    void setAutoStart(AutoStart* autoStart);
    bool hasAutoStart() const { return m_autoStart != nullptr; }
    void setAutoStartActive(bool active);

    QSharedPointer<RecipeImage> getImage() const { return m_image; }
    void setImage(const QSharedPointer<RecipeImage>& image) { m_image = image; }
    bool hasImage() const { return !m_image.isNull(); }
    QString getImageId() const;
    QString getImageUri() const;

    RecipePreheat* getPreheat() const { return m_preheat; }
    // Takes ownership of a preheat that is not null.
    void setPreheat(RecipePreheat* preheat);
    bool hasPreheat() const { return m_preheat != nullptr; }

    int getNumOfSteps() const { return m_steps.size(); }
    QSharedPointer<Step> getStep(int index) const;
    QList<QSharedPointer<Step> >& getAllSteps() { return m_steps; }
    const QList<QSharedPointer<Step> >& getAllSteps() const { return m_steps; }
    Step* getLastStep() const;
    bool addStep(const QSharedPointer<Step>& step);
    bool insertStep(int index, const QSharedPointer<Step>& step);
    void removeStep(int index);
    void swapSteps(int a, int b);
    void clearSteps();

    static Recipe createSingleStep(int algo, int temperature, int time, int fanSpeed, int extras);

    bool isValid() const;
    int getFirstTemperature() const;
    int getStepDurations(int from) const;
    bool isTimeBased(int from) const;
    Step* getNextCtcStep(int from) const;
    bool isSmokerRecipe() const;

    // A batch recipe carries its tray list in square brackets at the end of
    // its name, e.g. "Rolls [1,3/5]".
    bool isBatch() const;
    QList<int> getBatchTrayList() const;
    QString getBatchTrayString() const;
    QString getTrimmedName() const;

    // Prepares a copy for being added as a new recipe.
    void removeIDs();

    void copyTo(Recipe* target) const;
    bool operator==(const Recipe& other) const;
    bool operator!=(const Recipe& other) const { return !(*this == other); }

private:
    QString m_id;
    QString m_name;
    int m_type = 0;
    int m_ovenSize = 0;
    int m_extraFunctions = 0;
    AutoStart* m_autoStart = nullptr;
    QSharedPointer<RecipeImage> m_image;
    RecipePreheat* m_preheat = nullptr;
    QList<QSharedPointer<Step> > m_steps;
};
