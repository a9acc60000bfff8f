#pragma once

// The shelves of the oven in shelf order, and the rule that derives from the
// recipes on the loaded shelves the one recipe the oven runs for all of them.
// A plain value held by the parallel cooking manager; it emits nothing.

#include "cooking/Tray.h"

#include <QList>

class CookingClock;

class TrayManager
{
public:
    TrayManager();
    // The trays read their "now" from the clock, which must outlive them.
    explicit TrayManager(const CookingClock* clock);

    // Drops every tray and creates n Empty ones (none for n <= 0).
    void reserveTrays(int n);
    int getNumOfTrays() const { return m_count; }
    int getNumOfTraysInState(Tray::State state) const;

    // Every tray Empty; a Blocked tray makes the list not empty.
    bool isEmpty() const;
    // No tray Empty.
    bool isFull() const;
    // Some tray Invalid.
    bool hasConflicts() const;
    // i is a tray and that tray is Empty or Blocked; false for any other i.
    bool isTrayEmpty(int i) const;

    // Throw std::invalid_argument("trayIndex out of range") for an i outside
    // the list.
    const Tray& getTray(int i) const;
    Tray& getTray(int i);
    const QList<Tray>& getTrayList() const { return m_trays; }
    QList<Tray>& getTrayList() { return m_trays; }

    // Position of the first tray that is neither Empty, Blocked nor Invalid;
    // -1 when none.
    int getFirstLoadedTray() const;
    // Copies of the trays that are neither Empty nor Blocked, in order.
    QList<Tray> getNonEmptyTrays() const;

    void clear();
    // These throw std::invalid_argument("trayIndex out of range") for an i
    // outside the configured count.
    void blockTray(int i);
    void remove(int i);
    void addRecipe(const Recipe& recipe, int i);
    void addInvalidRecipe(const Recipe& recipe, int i);

    // The Running trays follow the executor's step.
    void setAllCurrentStepIndex(int index);
    // Each tray in use starts its current step now, with the step's
    // compensated time.
    void setNextStepTimes();
    void setNextCTCTemp();

    // The recipe the oven runs for the trays in use; reference becomes a
    // copy of the tray that carries the cooking across a power loss.
    Recipe calculateCommonRecipe(Tray& reference) const;

private:
    Tray& checkedTray(int i);

    const CookingClock* m_clock;
    QList<Tray> m_trays;
    int m_count = 0;
};
