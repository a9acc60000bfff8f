/*
 * Implements a recipe as a value that owns its automatic start and preheat through raw pointers
 * and holds its steps through shared ones. Copy construction and assignment both go through
 * copyTo, which rebuilds the target with its own setters. Those setters also give an id to a part
 * that arrives without one, so parts put in through them can be identified later. The queries at
 * the end of the class work on the step list or on the tray list written in the name.
 */
#include "cookbook/Recipe.h"

#include "cookbook/UUIDGenerator.h"
#include "cooking/CookingEnums.h"

#include <QRegularExpression>

// The in-class initialisers have already set both owned pointers to null, which copyTo needs
// because it deletes what the target held.
Recipe::Recipe(const Recipe& other)
{
    other.copyTo(this);
}

Recipe& Recipe::operator=(const Recipe& other)
{
    if (this != &other)
        other.copyTo(this);
    return *this;
}

Recipe::~Recipe()
{
    delete m_autoStart;
    delete m_preheat;
}

void Recipe::setAutoStart(AutoStart* autoStart)
{
    // Passing the object already held must not delete it, as it is stored again below.
    if (autoStart != m_autoStart)
        delete m_autoStart;
    m_autoStart = autoStart;
    if (m_autoStart && m_autoStart->getID().isEmpty())
        m_autoStart->setID(UUIDGenerator::create());
}

// Switching on replaces an existing automatic start with a new default one; its settings are not
// kept.
void Recipe::setAutoStartActive(bool active)
{
    setAutoStart(active ? new AutoStart : nullptr);
}

QString Recipe::getImageId() const
{
    return m_image ? m_image->getID() : QString();
}

QString Recipe::getImageUri() const
{
    return m_image ? QStringLiteral("image://cookbook/%1").arg(m_image->getID()) : QString();
}

// Null is ignored, not taken as a removal; copyTo therefore clears the target's preheat itself.
void Recipe::setPreheat(RecipePreheat* preheat)
{
    if (!preheat)
        return;
    if (preheat != m_preheat)
        delete m_preheat;
    m_preheat = preheat;
    if (m_preheat->getID().isEmpty())
        m_preheat->setID(UUIDGenerator::create());
}

QSharedPointer<Step> Recipe::getStep(int index) const
{
    return index >= 0 && index < m_steps.size() ? m_steps.at(index) : QSharedPointer<Step>();
}

// The pointer does not keep the step alive: it is good only while the recipe or another shared
// pointer holds the step.
Step* Recipe::getLastStep() const
{
    return m_steps.isEmpty() ? nullptr : m_steps.last().data();
}

// Stores the caller's step itself, not a copy, so later changes to it show up in the recipe.
bool Recipe::addStep(const QSharedPointer<Step>& step)
{
    if (m_steps.size() >= maxSteps || !step)
        return false;
    m_steps.append(step);
    if (step->getID().isEmpty())
        step->setID(UUIDGenerator::create());
    return true;
}

// Out-of-range positions are clamped: with three steps, index 7 appends and index -2 inserts at
// the front.
bool Recipe::insertStep(int index, const QSharedPointer<Step>& step)
{
    if (m_steps.size() >= maxSteps || !step)
        return false;
    if (index >= m_steps.size())
        return addStep(step);
    m_steps.insert(qMax(index, 0), step);
    if (step->getID().isEmpty())
        step->setID(UUIDGenerator::create());
    return true;
}

void Recipe::removeStep(int index)
{
    if (index >= 0 && index < m_steps.size())
        m_steps.removeAt(index);
}

void Recipe::swapSteps(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_steps.size() && b < m_steps.size())
        m_steps.swapItemsAt(a, b);
}

void Recipe::clearSteps()
{
    m_steps.clear();
}

Recipe Recipe::createSingleStep(int algo, int temperature, int time, int fanSpeed, int extras)
{
    Recipe recipe;
    auto step = QSharedPointer<Step>::create();
    step->setAlgo(algo);
    step->setTemperature(temperature);
    step->setTime(time);
    step->setExtras(extras);
    step->setFanSpeed(fanSpeed);
    recipe.addStep(step);
    return recipe;
}

bool Recipe::isValid() const
{
    if (m_steps.isEmpty())
        return false;
    for (const auto& step : m_steps) {
        if (!step->isValid())
            return false;
    }
    return true;
}

int Recipe::getFirstTemperature() const
{
    // Without steps the result is 30000, or 300.00 °C in the 1/100 °C that Q7StepConverter
    // produces.
    return m_steps.isEmpty() ? 30000 : m_steps.first()->getTemperature();
}

// Sums from the given step on, that step included: times of 60, 120 and 300 with from = 1 give
// 420. A start past the end gives 0.
int Recipe::getStepDurations(int from) const
{
    int sum = 0;
    for (int i = qMax(from, 0); i < m_steps.size(); ++i)
        sum += m_steps.at(i)->getTime();
    return sum;
}

// Also true when no steps are left from that index on.
bool Recipe::isTimeBased(int from) const
{
    return getNextCtcStep(from) == nullptr;
}

Step* Recipe::getNextCtcStep(int from) const
{
    for (int i = qMax(from, 0); i < m_steps.size(); ++i) {
        if (m_steps.at(i)->isCtcBased())
            return m_steps.at(i).data();
    }
    return nullptr;
}

bool Recipe::isSmokerRecipe() const
{
    for (const auto& step : m_steps) {
        if (step->getAlgo() == CookingEnums::Smoke || step->getExtrasDetails().isHotSmoker())
            return true;
    }
    return false;
}

// The last bracket pair decides, and a name must come before it: "Rolls [1,3/5]" has them at 6 and
// 12 and counts, "[1]" does not. Text after the closing bracket does not matter.
bool Recipe::isBatch() const
{
    const int open = m_name.lastIndexOf(QLatin1Char('['));
    const int close = m_name.lastIndexOf(QLatin1Char(']'));
    return open >= 1 && open < close;
}

// Trays are numbered from 1 in the name and from 0 in the list: "Rolls [1,3/5]" gives 0, 2, 4.
// Order and repeats are kept.
QList<int> Recipe::getBatchTrayList() const
{
    QList<int> trays;
    if (!isBatch())
        return trays;
    const int open = m_name.lastIndexOf(QLatin1Char('['));
    const int close = m_name.lastIndexOf(QLatin1Char(']'));
    static const QRegularExpression separators(QStringLiteral("[\\;\\,\\.\\/]"));
    const QStringList parts = m_name.mid(open + 1, close - open - 1).split(separators);
    for (const QString& part : parts) {
        // Text that is no number converts to 0 and so ends up at -1, which the next test drops
        // along with a written 0.
        const int index = part.toInt(nullptr, 10) - 1;
        if (index >= 0)
            trays.append(index);
    }
    return trays;
}

// Rewrites the list with one separator, so "[1,3/5]" gives "1/3/5".
QString Recipe::getBatchTrayString() const
{
    QStringList numbers;
    for (int index : getBatchTrayList())
        numbers.append(QString::number(index + 1));
    return numbers.isEmpty() ? QString() : numbers.join(QLatin1Char('/'));
}

QString Recipe::getTrimmedName() const
{
    const int open = m_name.lastIndexOf(QLatin1Char('['));
    return open >= 1 ? m_name.left(open).trimmed() : m_name;
}

// Clears the ids in the step objects themselves, so other holders of the same steps see it too.
// Calling setID on the parts bypasses the recipe's setters, which would fill in new ids at once.
void Recipe::removeIDs()
{
    m_id.clear();
    if (m_autoStart)
        m_autoStart->setID(QString());
    if (m_preheat)
        m_preheat->setID(QString());
    for (const auto& step : m_steps) {
        step->setID(QString());
        step->setMessageID(QString());
    }
}

void Recipe::copyTo(Recipe* target) const
{
    if (target == this)
        return;
    target->setID(m_id);
    target->setName(m_name);
    target->setType(m_type);
    target->setOvenSize(m_ovenSize);
    target->setExtraFunctions(m_extraFunctions);
    // Emptied first because addStep appends and refuses steps beyond maxSteps.
    target->clearSteps();
    for (const auto& step : m_steps) {
        auto copy = QSharedPointer<Step>::create();
        step->copyTo(copy.data());
        target->addStep(copy);
    }
    target->setImage(m_image);
    if (m_autoStart) {
        auto* autoStart = new AutoStart;
        m_autoStart->copyTo(autoStart);
        target->setAutoStart(autoStart);
    } else {
        target->setAutoStart(nullptr);
    }
    if (m_preheat) {
        auto* preheat = new RecipePreheat;
        m_preheat->copyTo(preheat);
        target->setPreheat(preheat);
    } else {
        delete target->m_preheat;
        target->m_preheat = nullptr;
    }
}

// Ids count, so equal content under another id differs. Pictures are compared by pointer: the same
// picture loaded twice is unequal.
bool Recipe::operator==(const Recipe& other) const
{
    if (m_id != other.m_id || m_name != other.m_name || m_type != other.m_type
        || m_ovenSize != other.m_ovenSize || m_extraFunctions != other.m_extraFunctions)
        return false;
    // Comparing presence first means both objects exist by the time they are dereferenced.
    if (bool(m_autoStart) != bool(other.m_autoStart) || (m_autoStart && *m_autoStart != *other.m_autoStart))
        return false;
    if (bool(m_preheat) != bool(other.m_preheat) || (m_preheat && *m_preheat != *other.m_preheat))
        return false;
    if (m_image != other.m_image || m_steps.size() != other.m_steps.size())
        return false;
    for (int i = 0; i < m_steps.size(); ++i) {
        if (*m_steps.at(i) != *other.m_steps.at(i))
            return false;
    }
    return true;
}
