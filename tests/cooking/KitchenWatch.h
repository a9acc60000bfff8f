#pragma once

// The soundness rules of the simulated kitchen, checked after every event.
// They are not the program's expected outputs: they hold for any kitchen.
//
//  a. No record of a run that has ended or been replaced reaches the board.
//     Each manual cooking is a run, each start of the shelf timers'
//     endless step, each cleaning program, and on quick start each run of
//     the oven: a recipe's cooking, a preheat or cool-down, a hold.
//  b. The board never cooks a step twice in one run, nor past the last
//     step (after the board finished the run), quick start's runs as every
//     other. A step whose time the board restarts, taking again the record
//     it runs (a record that went again), counts as cooked again. The
//     shelves' common step changes as shelves come and go: a step counts
//     once while it is the common step, and the return to one after another
//     took its place is a new one.
//     Exempt, as nothing the panel can read tells them from a step never
//     taken: a middle step whose write the board took while its reply said
//     it failed, and whose whole run on the board fell among failed reads
//     (and so a last step written over the finish of the run before, or
//     over the end of an endless step written after the last read: its
//     finish reads as that one; a read of a step whose record another run
//     wrote word for word (its overwrite-time word aside: no read shows
//     it), and that the panel read last before it, shows nothing of it);
//     a step whose whole run fell before any
//     read and that a reset ended while the board's reset flag still stood
//     from the reset before, or before any good read had shown it cleared
//     since (no flag told that reset: one read set, never read clear since
//     the reset before, is that reset's), or that ended by itself before
//     such a reset, its end read by no good read (the board reads idle after
//     it, as after a step never taken); a change written
//     before any read showed the step's end (it crossed that end on its
//     way), or the run's end.
//  c. Every run the cook started ends once, finished or cancelled. A run
//     that ends without the cook's word shows why, and the reason is this
//     end's own: the board reset that ended it (the run was on the board,
//     or its record on its way, and nothing of it ran after), or an error
//     shown for its side ("Communication lost" that its side holds, or an
//     error come up since the run began). And a run whose record the board
//     runs, or has taken and will act on, with no fault of the board since,
//     is never ended without the cook's word.
//  d. Once the board behaves again, within a bounded time: the panel's
//     picture (the executor's state and what it holds, cooking, cleaning,
//     shelves, the pages' pre-steps) matches the board's; nothing holds the
//     oven for a run that is over; a new cooking can start (the last is
//     played by the cook, see KitchenCook::probe).
//  e. Once detergent is dosed, a rinse runs to its end before any cooking;
//     a cooking never runs on the board beside a cleaning.
//  f. The HACCP record has one START and one END or CANCEL per run: no END
//     or CANCEL without its START open (a CANCEL of every shelf with none
//     open included), and no record that the runs and the cook's actions
//     do not explain.
//  g. A preparation (a preheat, a cool-down, a hold) is announced ready
//     only once the panel has read the board's wait after its pre-step. An
//     end of it by the board, a give-up or the finish of its step is no
//     ready; neither is the cook's own Skip checked here.
//
// What a run is, the watch learns from the cook (a page entered or left,
// Start, Stop, a cleaning chosen or cancelled) and from what the panel says
// of the runs it holds (the executor's run number for quick start). What a
// record written to the board belongs to, it learns from the record: manual
// cooking (KitchenCook) cooks at set-points of x.5 C, every set-point of
// quick start (KitchenPanel) is a multiple of 10 C, and a quick-start run
// owns the set-points of its recipe as pre-step, step or endless step; a
// cleaning record carries its program's own pattern. A cooking record the
// board takes in another operating mode than cooking, it ignores: it
// starts nothing.
// A step the board still runs for a run that has ended, its stops refused,
// is the run's that writes a record no read tells from it, when that write
// went through: the same record, or a pre-step the board answers and never
// acts on. When a run has ended is set by the cook's word, by the panel
// letting go of it, or by the first good read after the board ended it (the
// panel has seen it end); a record of it written after that moment is one
// too many. (Unless the read was a reset's, and a record of the run written
// before the panel heard of that reset came after it: the board runs the
// run's record with no fault since, and the panel that goes on with the run
// has it again.) A finish of a record that a write of another run, failed for
// the panel, may as well have started shows the panel no end of this run: no
// read tells the two apart. The board's reset flag tells the panel of a
// reset: no step that a reset ended is exempt from b. A reset that no flag
// tells (one read set, never read clear since the reset before) leaves an
// idle that shows the panel no end of the runs the board held: the panel may
// go on with them, and a record of theirs after it is no record after their
// end.

#include "BoardPicture.h"
#include "KitchenBoard.h"
#include "KitchenPanel.h"
#include "KitchenShelfView.h"

#include "errors/Error.h"
#include "errors/RecordsNotTaken.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <vector>

class KitchenWatch
{
public:
    using Note = std::function<void(const QString&)>;
    static constexpr quint64 Never = std::numeric_limits<quint64>::max();
    // How long a mismatch of the panel's picture must last to count.
    static constexpr qint64 MismatchMs = 10000;

    enum class Kind { Manual, Extension, QuickStart, Automated, Cleaning };

    struct StepStart
    {
        qint64 appliedAt = 0;
        qint64 endedAt = -1;
        quint64 endedSeq = 0;
        bool replyLost = false;
        bool middle = false;
        // The panel's last good read at the write showed the board finished,
        // or an endless step whose end the panel had written since.
        bool overFinish = false;
        int goodReads = 0;
        // A reset ended it while the board's reset flag still stood from the
        // reset before, or no good read had shown it cleared since: no flag
        // told the panel of this one.
        bool endedByUnflaggedReset = false;
        // The panel's last good read at its start showed the very same
        // record, another run's (its overwrite-time word aside, which no
        // read shows): no read tells this one from it.
        bool likeTheOneBefore = false;
    };

    struct Run
    {
        int id = 0;
        Kind kind = Kind::Manual;
        QString name;
        QSet<int> setPoints;
        int program = -1; // cleaning: the program's number (its pattern / 10)
        bool askedForDetergent = false;
        quint64 executorRun = 0; // an extension: the executor's run of its endless step
        quint64 endedSeq = Never;
        QString endedBy;
        bool endedByCook = false;
        bool ranOnBoard = false;
        // A good read the panel took in showed a step of the run running.
        bool seenRunning = false;
        qint64 boardEndedAt = -1;
        // The journal entry of that end: a read in the same millisecond
        // before it (the board reset after the read) shows the run going on.
        quint64 boardEndedSeq = 0;
        bool boardFinished = false;
        // Its last step was taken while its reply was lost, over the finish
        // of the run before that the panel read at the write: until a good
        // read shows the step running, a finish read is the one before.
        bool finishUntold = false;
        QString boardEnd;
        int resetsAtBegin = 0;
        // The journal entry where the run began.
        quint64 begunSeq = 0;
        QMap<QString, StepStart> starts;
        // Quick start: the records the run may write, as "set-point/kind"
        // (pre-step, step, endless), learned from the executor's recipe
        // while the run is the executor's.
        QSet<QString> signatures;
        // The journal entry of the read where the panel saw the board's
        // wait after the run's pre-step; the cook skipped the pre-step.
        quint64 prestepWaitReadSeq = 0;
        bool prestepSkipped = false;
        // The multi-shelf manager cooks its shelves in it.
        bool shelves = false;
        // The watch's event in which the executor let go of it or began
        // another run (-1: it did not), whether that answered no end of it
        // on the board (answersNoEndOf), and the status cycles the panel had
        // begun to hear by then.
        qint64 stoppedInEvent = -1;
        bool stoppedBeforeHearing = false;
        quint64 stoppedAtCycle = 0;
        // The journal entries where the board reset while the run was on it
        // (its step, its wait or finish, or a record of it on its way), and
        // where a step of it began on the board (a cleaning: a record of it
        // taken).
        QVector<quint64> resets;
        QVector<quint64> onBoard;

        // A reset before entry seq ended the run: nothing of it ran after.
        bool endedByResetBefore(quint64 seq) const
        {
            quint64 reset = 0;
            for (quint64 r : resets) {
                if (r < seq)
                    reset = r;
            }
            if (reset == 0)
                return false;
            for (quint64 b : onBoard) {
                if (b > reset && b < seq)
                    return false;
            }
            return true;
        }

        bool isCooking() const { return kind != Kind::Cleaning; }
        bool isQuickStart() const { return kind == Kind::QuickStart || kind == Kind::Automated; }
    };

    KitchenWatch(KitchenPanel& panel, KitchenBoard& board, const qint64* now, Note note)
        : m_panel(panel), m_board(board), m_now(now), m_note(std::move(note))
        , m_quickShelves(qobject_cast<QAbstractItemModel*>(panel.quick->property("trayModel").value<QObject*>()),
                         panel.quick)
        , m_automatedShelves(qobject_cast<QAbstractItemModel*>(
                                 panel.automated->property("trayModel").value<QObject*>()),
                             panel.automated)
    {
        m_board.onWritten = [this](const KitchenBoard::Write& w) {
            // A record the executor writes for a run that began just now:
            // the run is known before the record is judged.
            if (w.isCookingRecord())
                followExecutor();
            journal(Entry::Written, w);
        };
        m_board.onApplied = [this](const KitchenBoard::Write& w, const BoardPicture& before,
                                   const BoardPicture& after) {
            Entry e = entry(Entry::Applied);
            e.write = w;
            e.before = before;
            e.after = after;
            m_journal.push_back(e);
        };
        m_board.onMoved = [this](const BoardPicture& before, const BoardPicture& after) {
            Entry e = entry(Entry::Moved);
            e.before = before;
            e.after = after;
            m_journal.push_back(e);
        };
        m_board.onReset = [this](const BoardPicture& before, const QVector<quint64>& dropped) {
            Entry e = entry(Entry::Reset);
            e.before = before;
            e.after = m_board.picture();
            e.dropped = dropped;
            m_journal.push_back(e);
        };
        m_board.onRead = [this](const BoardPicture& picture) {
            Entry e = entry(Entry::Read);
            e.after = picture;
            m_journal.push_back(e);
        };
        m_panel.link.beforeSibStates = [this](const SibAdapter::SibStatus& states) {
            ++m_cyclesHeard;
            if (states.getSibReset())
                m_resetFlagHeard = true;
        };
        m_panel.link.beforeStatus = [this](bool read, qint64 readAt) {
            Entry e = entry(Entry::Delivered);
            // A status repeated after a failed read shows the panel nothing
            // new: no end of a run.
            if (read)
                m_statusHeardSeq = e.seq;
            e.good = read;
            e.readAt = readAt;
            m_journal.push_back(e);
        };
        connectPanel();
    }
    // The board and the panel outlive the watch: nothing they do later
    // reaches it.
    ~KitchenWatch()
    {
        m_panel.executorTells.begins = nullptr;
        m_board.onWritten = nullptr;
        m_board.onApplied = nullptr;
        m_board.onMoved = nullptr;
        m_board.onReset = nullptr;
        m_board.onRead = nullptr;
        m_panel.link.beforeSibStates = nullptr;
        m_panel.link.beforeStatus = nullptr;
    }

    // ------------------------------------------------------------ the cook

    // The cook is about to act; a word that ends runs (Stop, leaving a
    // page, a cleaning cancelled) ends them before anything the action
    // sends.
    void cookActs(const QString& what)
    {
        m_cookAction = what;
        ++m_seq;
    }
    void cookDone() { m_cookAction.clear(); }
    bool isCookActing() const { return !m_cookAction.isEmpty(); }
    // The cook skips the pre-step of the manual cooking: the load wait that
    // follows is the cook's word, not the pre-step ready.
    void cookSkipsThePrestep()
    {
        if (Run* run = liveRun(Kind::Manual))
            run->prestepSkipped = true;
    }

    // The cook asks the manual cooking to end (Stop, cancelling everything):
    // its end, when the board shows it, is the cook's word.
    void cookEndsManual() { m_manualEndAsked = true; }
    // The cook opens the door on a finished cooking: that confirms its end,
    // whichever page it belongs to.
    void cookOpensTheDoor()
    {
        if (m_panel.cooking.getCookingState() == CookingManager::Finished) {
            m_manualEndAsked = true;
            m_parallelEndAsked = true;
        }
    }

    // The cook's word ends the runs of a kind.
    void endRuns(Kind kind, const QString& why)
    {
        for (Run& run : m_runs) {
            if (run.kind == kind && run.endedSeq == Never) {
                end(run, why);
                run.endedByCook = true;
            }
        }
    }
    Run& beginRun(Kind kind, const QString& name)
    {
        Run run;
        run.id = int(m_runs.size()) + 1;
        run.kind = kind;
        run.name = QStringLiteral("%1 #%2").arg(name).arg(run.id);
        run.resetsAtBegin = m_board.resets();
        run.begunSeq = ++m_seq;
        m_runs.push_back(run);
        m_note(QStringLiteral("run begins: %1").arg(m_runs.back().name));
        return m_runs.back();
    }
    // Credits for the cleaning starts the HACCP record may show: the cook's
    // start, and every rinse that detergent in the cabinet makes owed.
    void cleaningStartAsked() { ++m_cleaningStartsExplained; }
    bool isRinseOwed() const { return m_rinseOwed; }
    void cookCancelsCleaning() {}
    // The cook confirms having put detergent in: the cabinet needs its rinse.
    void cookAddsDetergent()
    {
        if (m_rinseOwed)
            return;
        m_rinseOwed = true;
        m_dosedAt = *m_now;
        ++m_rinseStartsExplained;
        m_note(QStringLiteral("the cook put detergent in: a rinse is owed"));
    }

    // ------------------------------------------------------------ the clock

    // After every event: what the board and the panel did is judged.
    void afterEvent()
    {
        ++m_event;
        m_statusHeardSeq = 0;
        m_resetFlagHeard = false;
        followPanelRuns();
        while (!m_journal.empty()) {
            const Entry e = m_journal.front();
            m_journal.pop_front();
            judge(e);
        }
        endRunsThePanelLetGo();
        judgeCancels();
        judgeReady();
        notePages();
        if (m_settling)
            watchPicture();
    }

    // The board behaves again from now on (d): the picture is compared from
    // a while after this on.
    void settle(qint64 fromMs, qint64 untilMs)
    {
        m_settling = true;
        m_compareFrom = fromMs;
        m_compareUntil = untilMs;
        m_mismatchSince.clear();
    }
    void stopSettling() { m_settling = false; }

    // At the end of the schedule: every run has ended, every HACCP start is
    // closed.
    void finalChecks()
    {
        if (m_manualOpen)
            violate(QStringLiteral("c"), QStringLiteral("the manual cooking begun at %1 never ended")
                                             .arg(seconds(m_manualBegunAt)));
        if (m_parallelOpen > 0)
            violate(QStringLiteral("c"), QStringLiteral("a multi-shelf cooking never ended"));
        if (m_cleaningOpen > 0)
            violate(QStringLiteral("c"), QStringLiteral("a cleaning run never ended"));
        if (m_haccpManualOpen)
            violate(QStringLiteral("f"), QStringLiteral("HACCP: a manual cooking START has no END or CANCEL"));
        if (!m_haccpShelvesOpen.isEmpty())
            violate(QStringLiteral("f"), QStringLiteral("HACCP: shelves %1 have a START without END or CANCEL")
                                             .arg(list(m_haccpShelvesOpen)));
        if (m_haccpCleaningOpen > 0)
            violate(QStringLiteral("f"), QStringLiteral("HACCP: %1 cleaning START without END or CANCEL")
                                             .arg(m_haccpCleaningOpen));
    }

    // What the panel shows and holds, for the event list.
    QString describePanel() const
    {
        QStringList errors;
        for (const Error& error : m_panel.errors.getErrorList())
            errors << error.toString();
        return QStringLiteral("executor state %1 holds %2 prestep %3 run %4; manual %5; cooking page %6; quick start %7; "
                              "automated %8; multi-shelf cooking %9 preparing %10; cleaning state %11 running %12 "
                              "holds %13 asks %15; errors [%14]")
            .arg(int(m_panel.cooking.getCookingState()))
            .arg(m_panel.cooking.holdsOven())
            .arg(m_panel.cooking.isInPrestep())
            .arg(m_panel.cooking.currentRun())
            .arg(m_panel.manual.isIndividualCooking())
            .arg(m_panel.page.activeStates().join(QLatin1Char(',')))
            .arg(m_panel.quick->activeStates().join(QLatin1Char(',')))
            .arg(m_panel.automated->activeStates().join(QLatin1Char(',')))
            .arg(m_panel.parallel.isCooking())
            .arg(m_panel.parallel.isPreparing())
            .arg(m_panel.cleaning.getCleaningState())
            .arg(m_panel.cleaning.isRunning())
            .arg(m_panel.cleaning.holdsOven())
            .arg(errors.join(QLatin1Char(' ')))
            .arg(m_panel.cleaning.getNotificationState());
    }

    const QStringList& violations() const { return m_violations; }
    const std::vector<Run>& runs() const { return m_runs; }
    // The panel's shelf lists as their views show them.
    // The shelves a page on the screen shows cooking.
    QVector<int> shelvesShownCooking() const
    {
        if (m_panel.quick->isInScreen())
            return m_quickShelves.cookingRows();
        if (m_panel.automated->isInScreen())
            return m_automatedShelves.cookingRows();
        return {};
    }

private:
    // What a good status read found: whose step the board ran (empty key:
    // none ran).
    struct Seen
    {
        qint64 at = -1;
        int owner = 0;
        QString key;
        quint64 seq = 0;
        QVector<quint16> record; // the cooking record the board ran, if any
        bool finished = false;   // the board showed a cooking finished
        // The panel wrote the end of an endless step, and no read since
        // showed the board leave the step: the finish it leads to reads as
        // the end of a last step written after.
        bool endlessEndWritten = false;
        // The board waited after the pre-step of this run (0: no such wait).
        int waitAfterPrestepOf = 0;
        // The board's reset flag stood.
        bool resetFlag = false;
        // The record whose finish the board showed, if it did.
        QVector<quint16> finishedRecord;
    };

    struct Entry
    {
        enum Type { Written, Applied, Moved, Reset, Read, Delivered };
        Type type = Written;
        quint64 seq = 0;
        qint64 at = 0;
        KitchenBoard::Write write;
        BoardPicture before;
        BoardPicture after;
        bool good = false;
        qint64 readAt = 0;
        QVector<quint64> dropped;
        // A write made while the cook acted, or while the panel followed the
        // door the cook opened or closed: the cook's own word.
        bool byCook = false;
    };

    Entry entry(Entry::Type type)
    {
        Entry e;
        e.type = type;
        e.seq = ++m_seq;
        e.at = *m_now;
        return e;
    }
    void journal(Entry::Type type, const KitchenBoard::Write& write)
    {
        Entry e = entry(type);
        e.write = write;
        e.byCook = isCookActing() || m_panel.doorAnswer.answering;
        m_journal.push_back(e);
    }

    static QString seconds(qint64 ms) { return QStringLiteral("%1 s").arg(double(ms) / 1000.0, 0, 'f', 2); }
    static QString list(const QSet<int>& values)
    {
        QList<int> sorted = values.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList words;
        for (int v : sorted)
            words << QString::number(v);
        return words.join(QLatin1Char(','));
    }

    void violate(const QString& property, const QString& text)
    {
        const QString line = QStringLiteral("%1: %2 (at %3)").arg(property, text, seconds(*m_now));
        if (m_violations.contains(line))
            return;
        m_violations << line;
        m_note(QStringLiteral("VIOLATION ") + line);
    }

    void end(Run& run, const QString& why)
    {
        if (run.endedSeq != Never)
            return;
        run.endedSeq = ++m_seq;
        run.endedBy = why;
        m_note(QStringLiteral("run ends: %1 (%2)").arg(run.name, why));
    }

    Run* liveRun(Kind kind)
    {
        for (auto it = m_runs.rbegin(); it != m_runs.rend(); ++it) {
            if (it->kind == kind && it->endedSeq == Never)
                return &*it;
        }
        return nullptr;
    }
    Run* latestRun(Kind kind)
    {
        for (auto it = m_runs.rbegin(); it != m_runs.rend(); ++it) {
            if (it->kind == kind)
                return &*it;
        }
        return nullptr;
    }
    Run* runById(int id)
    {
        return id > 0 && id <= int(m_runs.size()) ? &m_runs[size_t(id - 1)] : nullptr;
    }

    // ------------------------------------------------------------ runs the panel holds

    static QSet<int> setPointsOf(const Recipe* recipe)
    {
        QSet<int> points;
        if (!recipe)
            return points;
        for (const auto& step : recipe->getAllSteps())
            points << step->getTemperature();
        return points;
    }

    // Quick start's records, by set-point and kind; a manual cooking's are
    // told by their set-point alone.
    enum class RecordClass { Prestep, Step, Endless };
    static RecordClass classOf(const QVector<quint16>& words)
    {
        const int stop = words.value(1);
        return stop == 6 || stop == 8 ? RecordClass::Prestep : stop == 9 ? RecordClass::Endless : RecordClass::Step;
    }
    static QString signature(int setPoint, RecordClass kind)
    {
        return QStringLiteral("%1/%2").arg(setPoint).arg(int(kind));
    }
    static bool isQuickStartRecipe(const Recipe* recipe)
    {
        if (!recipe || recipe->getNumOfSteps() == 0)
            return false;
        for (const auto& step : recipe->getAllSteps()) {
            if (step->getTemperature() % 100 != 0)
                return false;
        }
        return true;
    }
    Run* quickRunOf(quint64 executorRun)
    {
        return executorRun == 0 ? nullptr : runById(m_quickRunOf.value(executorRun, 0));
    }

    // Quick start's runs are the executor's: each run the executor begins
    // for quick start (a recipe's cooking, a preheat or cool-down, a hold)
    // is a run of its own, owning the records its recipe makes. It ends
    // when the executor begins another run, or lets go of it (the panel's
    // stop).
    void followExecutor()
    {
        CookingManagerImplementation& executor = m_panel.cooking;
        const quint64 current = executor.currentRun();
        if (current != 0 && current != m_executorRun) {
            endQuickRuns(QStringLiteral("replaced by another run of the oven"));
            m_executorRun = current;
            const Recipe* recipe = executor.getCurrentRecipe();
            if (isQuickStartRecipe(recipe)) {
                const int degrees = recipe->getStep(0)->getTemperature() / 100;
                const QString prestep = executor.isPrestepCooldown() ? QStringLiteral("cool-down")
                                                                     : QStringLiteral("preheat");
                // Not a pre-step: a hold, or the shelves' cooking.
                Run& run = beginQuickRun(executor.isInPrestep() ? QStringLiteral("%1 to %2 C").arg(prestep).arg(degrees)
                                                                : QStringLiteral("run at %1 C").arg(degrees),
                                         current);
                if (m_shelvesStarting || m_panel.parallel.isCooking())
                    beginShelves(run);
            }
        } else if (current == 0) {
            Run* run = quickRunOf(m_executorRun);
            if (run && run->endedSeq == Never) {
                end(*run, QStringLiteral("the panel let go of it"));
                run->stoppedInEvent = m_event;
                run->stoppedBeforeHearing = answersNoEndOf(*run);
                run->stoppedAtCycle = m_cyclesHeard;
            } else if (run && run->stoppedInEvent < 0 && isCookActing()
                       && run->endedBy.startsWith(QLatin1String("the panel read the board's end"))) {
                // The panel read the run's end on the board (a reset) while
                // the executor still held the run, waiting on a record of it
                // written before it heard of the reset: with that record the
                // run would go on. It lets go of it on the cook's word (the
                // preheat cancelled): its cancel, told once the board shows
                // the stop, is that word's, as above.
                run->stoppedInEvent = m_event;
                run->stoppedBeforeHearing = answersNoEndOf(*run);
                run->stoppedAtCycle = m_cyclesHeard;
            }
        }
        // A multi-shelf cooking that starts on the executor's run going on
        // (the run of a hold, or of the cooking before, whose finish was
        // told) is a run of its own.
        if (m_shelvesStarting && current != 0) {
            const Run* before = quickRunOf(current);
            if (!before || before->endedSeq != Never || !before->shelves) {
                endQuickRuns(QStringLiteral("replaced by the shelves' cooking"));
                beginShelves(beginQuickRun(QStringLiteral("cooking on the oven's run going on"), current));
            }
        }
        if (current != 0)
            m_shelvesStarting = false;
        // What the run going on may write: its recipe as it is now (the
        // multi-shelf manager changes it as shelves come and go).
        if (Run* run = quickRunOf(current)) {
            const Recipe* recipe = executor.getCurrentRecipe();
            for (const auto& step : recipe->getAllSteps())
                run->signatures << signature(step->getTemperature(),
                                             step->isEndless() ? RecordClass::Endless : RecordClass::Step);
            if (executor.isInPrestep() && recipe->getNumOfSteps() > 0)
                run->signatures << signature(recipe->getStep(0)->getTemperature(), RecordClass::Prestep);
        }
    }

    // The panel lets go of the run in this event: it answers no end of the
    // run on the board unless, before, it heard in this event a cooking
    // status read since the run began (a run begun on a read and let go in
    // the same answer, as the page that starts a hold over a door open
    // and stops it at once, heard none; a status cycle whose read failed
    // shows nothing), or the reset flag of a reset that may have ended the
    // run (one of a reset before the run began, told with the door the
    // cook opened, ended nothing of it). No read shows the end of a run the
    // board never had: no step of it ran, and every write of it was refused
    // (or answered and never acted on).
    bool answersNoEndOf(const Run& run) const
    {
        if (!boardMayHaveHad(run))
            return true;
        const bool statusSinceBegun = m_statusHeardSeq > run.begunSeq;
        const bool resetUnjudged = std::any_of(m_journal.begin(), m_journal.end(),
                                               [](const Entry& e) { return e.type == Entry::Reset; });
        const bool resetOfIt = m_resetFlagHeard && (!run.resets.isEmpty() || resetUnjudged);
        return !statusSinceBegun && !resetOfIt;
    }
    bool boardMayHaveHad(const Run& run) const
    {
        if (run.ranOnBoard || !run.onBoard.isEmpty() || !run.resets.isEmpty())
            return true;
        for (auto it = m_owners.cbegin(); it != m_owners.cend(); ++it) {
            if (it.value() == run.id && !m_writeNeverActs.value(it.key(), false))
                return true;
        }
        // (A step record not judged yet may be the run's.)
        return std::any_of(m_journal.begin(), m_journal.end(), [](const Entry& e) {
            return (e.type == Entry::Written || e.type == Entry::Applied) && e.write.isCookingRecord()
                && kindOf(e.write.values) != RecordKind::Stop;
        });
    }

    void endQuickRuns(const QString& why)
    {
        for (Run& run : m_runs) {
            if (run.isQuickStart() && run.endedSeq == Never) {
                end(run, why);
                run.stoppedInEvent = m_event;
                run.stoppedBeforeHearing = answersNoEndOf(run);
                run.stoppedAtCycle = m_cyclesHeard;
            }
        }
    }
    // A run of the page on the screen, on the executor's run.
    Run& beginQuickRun(const QString& what, quint64 executorRun)
    {
        const bool automated = m_panel.automated->isInScreen();
        Run& run = beginRun(automated ? Kind::Automated : Kind::QuickStart,
                            QStringLiteral("%1 %2").arg(automated ? QStringLiteral("automated quick start")
                                                                  : QStringLiteral("quick start"),
                                                        what));
        run.executorRun = executorRun;
        m_quickRunOf.insert(executorRun, run.id);
        return run;
    }

    // The multi-shelf manager cooks its shelves in the run.
    static void beginShelves(Run& run)
    {
        run.shelves = true;
        run.name.replace(QLatin1String(" run at "), QLatin1String(" cooking at "));
    }

    void followPanelRuns()
    {
        followExecutor();
        // A manual cooking the cook started: its set-points as the cook
        // has them now (a change adds one).
        // A run begins when the panel takes one up; one that ended for the
        // watch (its end read) stays the panel's until it lets go.
        const bool individual = m_panel.manual.isIndividualCooking();
        if (individual && !m_wasIndividual)
            beginRun(Kind::Manual, QStringLiteral("manual cooking"));
        m_wasIndividual = individual;
        if (individual) {
            Run* run = latestRun(Kind::Manual);
            run->setPoints += setPointsOf(m_panel.manual.getRecipe());
            run->setPoints += setPointsOf(m_panel.cooking.getCurrentRecipe());
        }
        // The shelf timers extend a finished cooking with its last step.
        if (m_panel.trays.isExtendingCooking() && m_panel.cooking.holdsOven()) {
            const Recipe* recipe = m_panel.cooking.getCurrentRecipe();
            const bool endless = recipe && recipe->getNumOfSteps() == 1 && recipe->getStep(0)->getTime() == 0
                && recipe->getStep(0)->getCTC() == 0;
            // Each start of the endless step is a run of the executor's own.
            const quint64 executorRun = m_panel.cooking.currentRun();
            if (endless && executorRun != m_extensionExecutorRun) {
                m_extensionExecutorRun = executorRun;
                if (Run* before = liveRun(Kind::Extension))
                    end(*before, QStringLiteral("another start of the endless step"));
                beginRun(Kind::Extension, QStringLiteral("shelf-timer extension")).executorRun = executorRun;
            }
            Run* extension = endless ? latestRun(Kind::Extension) : nullptr;
            if (extension)
                extension->setPoints += setPointsOf(recipe);
        }
        // A cleaning the panel runs: the cook's program or the rinse.
        if (m_panel.cleaning.isRunning()) {
            const CleaningProfile* profile = m_panel.cleaning.getCurrentProfile();
            const int type = profile ? int(profile->getType()) : -1;
            Run* run = liveRun(Kind::Cleaning);
            if (run && run->program != programOfType(type))
                end(*run, QStringLiteral("another program runs"));
            run = liveRun(Kind::Cleaning);
            if (!run) {
                run = &beginRun(Kind::Cleaning, QStringLiteral("cleaning type %1").arg(type));
                run->program = programOfType(type);
            }
        }
    }

    void endRunsThePanelLetGo()
    {
        if (Run* run = liveRun(Kind::Manual)) {
            if (!m_panel.manual.isIndividualCooking())
                end(*run, QStringLiteral("the panel let go of it"));
        }
        // An extension the timers have ended may still owe the end of its
        // endless step: it is over once the executor's run is another.
        if (Run* run = liveRun(Kind::Extension)) {
            if (!m_panel.trays.isExtendingCooking() && m_panel.cooking.currentRun() != run->executorRun)
                end(*run, QStringLiteral("the panel let go of it"));
        }
        if (Run* run = liveRun(Kind::Cleaning)) {
            if (!m_panel.cleaning.isRunning())
                end(*run, QStringLiteral("the panel let go of it"));
        }
    }

    // The programs the kitchen's profile files hold (KitchenCook), by the
    // pattern of their steps: ten numbers per program.
    static int programOfType(int type)
    {
        switch (type) {
        case 4:
            return 1;
        case 17:
            return 5;
        case 12:
            return 6;
        case 15:
            return 7;
        default:
            return -1;
        }
    }
    static int programOfRecord(const QVector<quint16>& words)
    {
        const int pattern = (int(words.value(9)) - 18) / 97;
        if ((int(words.value(9)) - 18) % 97 != 0)
            return -1;
        return pattern / 10;
    }

    // ------------------------------------------------------------ the journal

    void judge(const Entry& e)
    {
        switch (e.type) {
        case Entry::Written:
            judgeWritten(e);
            break;
        case Entry::Applied:
            judgeApplied(e);
            break;
        case Entry::Moved:
            followBoard(e.before, e.after, e.at, QStringLiteral("the board"), e.seq);
            break;
        case Entry::Reset: {
            // The runs the board held end here: the one it ran (or whose
            // wait or finish it showed), those whose records it had taken
            // and lost, a cleaning it ran.
            QSet<int> held;
            if (m_boardOwner > 0)
                held << m_boardOwner;
            for (quint64 id : e.dropped) {
                if (m_owners.value(id, 0) > 0)
                    held << m_owners.value(id);
                if (m_cleaningOwners.value(id, 0) > 0)
                    held << m_cleaningOwners.value(id);
            }
            if (e.before.cleaningActive() && m_boardCleaningOwner > 0)
                held << m_boardCleaningOwner;
            for (int id : held) {
                if (Run* run = runById(id))
                    run->resets << e.seq;
            }
            m_boardCleaningOwner = 0;
            m_unflaggedReset = e.before.resetFlag || !m_flagReadClear;
            m_flagReadClear = false;
            m_lastResetSeq = e.seq;
            // A step that ran its whole time unseen, its end read by no good
            // read either, reads idle after a reset no flag tells, as a step
            // never taken does: as one that reset ended.
            if (Run* run = m_unflaggedReset ? runById(m_boardOwner) : nullptr) {
                const auto start = run->starts.find(m_boardKey);
                if (start != run->starts.end() && start->endedAt >= 0 && start->goodReads == 0
                    && (m_reads.empty() || m_reads.back().seq < start->endedSeq))
                    start->endedByUnflaggedReset = true;
            }
            followBoard(e.before, e.after, e.at, QStringLiteral("a board reset"), e.seq);
            m_unflaggedReset = false;
            // The board lost the run: the owed rinse may start once more.
            if (m_rinseOwed || m_panel.cleaning.isForcedRinseNeeded() || m_panel.cleaning.isForcedRinsing())
                ++m_rinseStartsExplained;
            break;
        }
        case Entry::Read:
            if (Run* run = runById(m_boardOwner)) {
                if (run->starts.contains(m_boardKey) && run->starts[m_boardKey].endedAt < 0
                    && !run->starts[m_boardKey].likeTheOneBefore)
                    ++run->starts[m_boardKey].goodReads;
            }
            m_reads.push_back(Seen { e.at, m_boardOwner, m_boardPicture.cookingRuns() ? m_boardKey : QString(), e.seq,
                                     m_boardPicture.cookingRuns() ? m_boardRecord : QVector<quint16>(),
                                     m_boardPicture.cooking == BoardPicture::Finished, false,
                                     m_boardWaitAfterPrestep, e.after.resetFlag,
                                     m_boardPicture.cooking == BoardPicture::Finished ? m_boardRecord
                                                                                      : QVector<quint16>() });
            break;
        case Entry::Delivered:
            judgeDelivered(e);
            break;
        }
    }

    enum class RecordKind { Stop, StepEnd, Step };
    static RecordKind kindOf(const QVector<quint16>& words)
    {
        if (words.value(0) == 0)
            return words.value(1) == 0 ? RecordKind::Stop : RecordKind::StepEnd;
        return RecordKind::Step;
    }

    // The run a cooking record belongs to, by its set-point: the latest
    // live one of those it fits, else the latest. 0 for none.
    int ownerOf(const QVector<quint16>& words, quint64 seq)
    {
        const int setPoint = words.value(2);
        const bool manualFamily = setPoint % 100 == 50;
        const QString quick = signature(setPoint, classOf(words));
        int latest = 0;
        for (auto it = m_runs.rbegin(); it != m_runs.rend(); ++it) {
            const Run& run = *it;
            if (!run.isCooking())
                continue;
            const bool fits = manualFamily ? (!run.isQuickStart() && run.setPoints.contains(setPoint))
                                           : (run.isQuickStart() && run.signatures.contains(quick));
            if (!fits)
                continue;
            if (run.endedSeq > seq)
                return run.id;
            if (latest == 0)
                latest = run.id;
        }
        return latest;
    }

    void judgeWritten(const Entry& e)
    {
        const KitchenBoard::Write& w = e.write;
        QString fate = w.refused ? QStringLiteral(" (refused)")
            : w.replyLost        ? QStringLiteral(" (taken, reply lost)")
            : w.ignored          ? QStringLiteral(" (answered, ignored)")
                                 : QString();
        if (w.isCookingRecord()) {
            if (w.values[0] == 0 && w.values[1] == 9)
                m_panelSees.endlessEndWritten = true;
            m_note(QStringLiteral("panel writes cooking record %1/%2 step %3/%4 set-point %5 time %6%7")
                       .arg(w.values[0])
                       .arg(w.values[1])
                       .arg(w.values[4] & 0xff)
                       .arg(w.values[4] >> 8)
                       .arg(w.values[2])
                       .arg((unsigned(w.values[5]) << 16) | w.values[6])
                       .arg(fate));
            judgeCookingRecord(e);
        } else if (w.isCleaningRecord()) {
            m_note(QStringLiteral("panel writes cleaning record %1 step %2/%3 mode %4%5")
                       .arg(w.values[0])
                       .arg(w.values[1] & 0xff)
                       .arg(w.values[1] >> 8)
                       .arg(w.values.value(BoardPicture::ModeWord))
                       .arg(fate));
            judgeCleaningRecord(e);
        } else if (w.address == 17) {
            m_note(QStringLiteral("panel writes operating mode %1%2").arg(w.values.value(0)).arg(fate));
        } else if (w.address == KitchenBoard::ResetFlag || w.address == 243) {
            m_note(QStringLiteral("panel writes %1 = %2%3").arg(w.address).arg(w.values.value(0)).arg(fate));
        }
    }

    // The panel's last good read showed the board running the extension's
    // endless step.
    bool panelSeesEndlessStepOf(const Run& run) const
    {
        return m_panelSees.owner == run.id && m_panelSees.record.size() > 1 && m_panelSees.record[1] == 9;
    }

    void judgeCookingRecord(const Entry& e)
    {
        const KitchenBoard::Write& w = e.write;
        m_writeNeverActs[w.id] = w.refused || w.ignored;
        m_writeThrough[w.id] = !w.refused && !w.replyLost;
        if (e.byCook)
            m_cookWrites << w.id;
        const RecordKind kind = kindOf(w.values);
        if (kind == RecordKind::Stop)
            return;
        if (kind == RecordKind::StepEnd) {
            // The end of an endless step belongs to the extension that runs
            // it, while the board runs that step.
            Run* run = liveRun(Kind::Extension);
            Run* owner = runById(m_boardOwner);
            if (!run || run->endedSeq < e.seq) {
                violate(QStringLiteral("a"), QStringLiteral("the end of a step (%1/%2, set-point %3) went to the board "
                                                            "with no extension of shelf timers going on")
                                                 .arg(w.values[0])
                                                 .arg(w.values[1])
                                                 .arg(w.values[2]));
            } else if ((!owner || owner->kind != Kind::Extension || !m_boardPicture.cookingRuns()
                        || m_boardPicture.stopType != 9)
                       && !w.refused && !panelSeesEndlessStepOf(*run)) {
                // (A write the board refused reaches nothing; one written
                // while the panel's last good read showed the board running
                // the step crossed the board's change on its way.)
                violate(QStringLiteral("a"), QStringLiteral("the end of the endless step of %1 went to a board that "
                                                            "does not run it (%2)")
                                                 .arg(run->name, m_boardPicture.text()));
            }
            m_owners[w.id] = run ? run->id : 0;
            return;
        }
        const int owner = ownerOf(w.values, e.seq);
        m_owners[w.id] = owner;
        m_seenAtWrite[w.id] = m_panelSees;
        m_recordWrites[w.values] << w.id;
        if (w.refused || w.replyLost)
            m_failedRecordWrites[w.values].insert(owner);
        Run* run = runById(owner);
        if (!run && setPointsOf(m_panel.manual.getRecipe()).contains(w.values[2])) {
            violate(QStringLiteral("a"), QStringLiteral("a record of the cooking page's recipe (set-point %1, step %2/%3) "
                                                        "went to the board while no manual cooking runs")
                                             .arg(w.values[2])
                                             .arg(w.values[4] & 0xff)
                                             .arg(w.values[4] >> 8));
            return;
        }
        if (!run) {
            violate(QStringLiteral("a"), QStringLiteral("a cooking record (set-point %1, step %2/%3) that no run of the "
                                                        "cook explains")
                                             .arg(w.values[2])
                                             .arg(w.values[4] & 0xff)
                                             .arg(w.values[4] >> 8));
            return;
        }
        if (run->endedSeq < e.seq) {
            violate(QStringLiteral("a"), QStringLiteral("a record of %1 (set-point %2, step %3/%4) went to the board after "
                                                        "the run had ended (%5)")
                                             .arg(run->name)
                                             .arg(w.values[2])
                                             .arg(w.values[4] & 0xff)
                                             .arg(w.values[4] >> 8)
                                             .arg(run->endedBy));
            return;
        }
        // The shelves' common step is the one their run writes: once
        // another takes its place, the return to one before is a new one,
        // whether the board took the other or not.
        if (run->shelves) {
            BoardPicture written;
            written.stopType = w.values[1];
            written.setPoint = w.values[2];
            written.step = w.values[4] & 0xff;
            written.steps = w.values[4] >> 8;
            const QString key = keyOf(written, run);
            for (auto it = run->starts.begin(); it != run->starts.end();)
                it = it.key() == key ? std::next(it) : run->starts.erase(it);
        }
        // The board runs the very record this run now writes, taken from a
        // run that has ended, and acts on nothing written between (the
        // stops were refused): what the board shows is this run's record,
        // whatever this write's own fate.
        // So too a pre-step the board answers and never acts on, written
        // over the pre-step it runs with no more time left than the new
        // one's: no read tells the two apart.
        // (The same record counts only when its write went through: the
        // panel then holds it as taken.)
        const Run* boardOwner = runById(m_boardOwner);
        const bool prestepUntold = w.ignored && (w.values[1] == 6 || w.values[1] == 8) && isPrestep(m_boardPicture)
            && w.values[1] == m_boardPicture.stopType
            && m_boardPicture.remaining <= ((unsigned(w.values[5]) << 16) | w.values[6]);
        const bool sameThrough = isSameRecord(w.values, m_boardRecord) && m_writeThrough.value(w.id);
        if (boardOwner && boardOwner->endedSeq < e.seq && m_boardPicture.cookingRuns()
            && (sameThrough || prestepUntold) && nothingActsBetween(m_boardRecordWrite, w.id))
            setBoardOwner(owner, e.seq);
    }

    // Two cooking records the board runs as one step: the same words, the
    // overwrite-time word (7) aside, and the time too where one keeps the
    // time the board counts (word 7 at 0).
    static bool isSameRecord(const QVector<quint16>& a, const QVector<quint16>& b)
    {
        if (a.size() != b.size())
            return false;
        const bool keeps = a.value(7) == 0 || b.value(7) == 0;
        for (int i = 0; i < a.size(); ++i) {
            if (i != 7 && !(keeps && (i == 5 || i == 6)) && a[i] != b[i])
                return false;
        }
        return true;
    }

    // Two cooking records no status read tells apart: the same words, the
    // overwrite-time word (7) aside, which no read shows.
    static bool readsAlike(const QVector<quint16>& a, const QVector<quint16>& b)
    {
        return isSameRecord(a, b) && a.value(5) == b.value(5) && a.value(6) == b.value(6);
    }

    void judgeCleaningRecord(const Entry& e)
    {
        const KitchenBoard::Write& w = e.write;
        const int process = w.values.value(0);
        // Stop (2), prime (3), the cancels (13, 14): always.
        if (process == 2 || process == 3 || process == 13 || process == 14)
            return;
        Run* run = liveRun(Kind::Cleaning);
        if (process == 7 || process == 8 || process == 5 || process == 6) {
            if (!run) {
                violate(QStringLiteral("a"), QStringLiteral("a cleaning request (%1) went to the board with no cleaning "
                                                            "going on")
                                                 .arg(process));
                return;
            }
            m_cleaningOwners[w.id] = run->id;
            // Asked to put detergent in, the cook may have: a rinse after it
            // is explained, once per run.
            if ((process == 5 || process == 7) && !run->askedForDetergent) {
                run->askedForDetergent = true;
                ++m_rinseStartsExplained;
            }
            return;
        }
        const int program = programOfRecord(w.values);
        Run* latest = nullptr;
        Run* live = nullptr;
        for (Run& r : m_runs) {
            if (r.kind != Kind::Cleaning || r.program != program)
                continue;
            latest = &r;
            if (r.endedSeq > e.seq)
                live = &r;
        }
        if (live)
            latest = live;
        if (!latest) {
            violate(QStringLiteral("a"), QStringLiteral("a cleaning step of program %1 that no run of the cook explains")
                                             .arg(program));
            return;
        }
        m_cleaningOwners[w.id] = latest->id;
        if (latest->endedSeq < e.seq)
            violate(QStringLiteral("a"), QStringLiteral("a cleaning step of %1 went to the board after the run had "
                                                        "ended (%2)")
                                             .arg(latest->name, latest->endedBy));
        // A step that doses went out: whether or not the board ran it, a
        // rinse after it is explained, once per run.
        if (w.values.value(BoardPicture::DetergentWord) != 0 && !latest->askedForDetergent) {
            latest->askedForDetergent = true;
            ++m_rinseStartsExplained;
        }
    }

    // What a write did on the board: a step that starts (b, e), a step whose
    // time starts again (b), an end.
    void judgeApplied(const Entry& e)
    {
        const KitchenBoard::Write& w = e.write;
        if (w.isCookingRecord() && w.ignoredInMode) {
            // Taken in another operating mode than cooking, the record did
            // nothing: the board runs on what it ran.
            m_writeNeverActs[w.id] = true;
            followBoard(e.before, e.after, e.at, QStringLiteral("a record"), e.seq);
        } else if (w.isCookingRecord()) {
            int owner = m_owners.value(w.id, 0);
            // A record of a run that has ended, taken late, that a run going
            // on has written since with a write that went through, with
            // nothing in between that the board acts on (a stop taken after
            // it): the board then shows that run's record.
            const Run* ownerRun = runById(owner);
            if (ownerRun && ownerRun->endedSeq < e.seq) {
                for (quint64 later : m_recordWrites.value(w.values)) {
                    const Run* laterRun = runById(m_owners.value(later, 0));
                    if (later > w.id && m_writeThrough.value(later) && laterRun && laterRun->endedSeq > e.seq
                        && nothingActsBetween(w.id, later))
                        owner = laterRun->id;
                }
            }
            const BoardPicture& before = e.before;
            const BoardPicture& after = e.after;
            // A step starts when the board takes another step, or the step
            // of the same number of another run (or, for the shelves, of
            // another kind or set-point).
            const bool sameStep = before.cookingRuns() && after.cookingRuns() && before.step == after.step
                && before.steps == after.steps && isPrestep(before) == isPrestep(after)
                && (owner == 0 || owner == m_boardOwner) && keyOf(after, runById(owner)) == m_boardKey;
            const bool fresh = after.cookingRuns() && !sameStep;
            if (fresh) {
                stepStarts(owner, w, after, e.at, e.seq);
            } else if (after.cookingRuns() && owner > 0) {
                // The very record the board runs, taken again (a record that
                // went again, not the cook's new word), its time set back:
                // the board counts the step's time again. (The first write of
                // a run's record over the same record of a run before, which
                // the board took late, goes no second time.)
                if (sameStep && w.values == m_boardRecord && after.remaining > before.remaining
                    && !m_cookWrites.contains(w.id) && owner == m_boardRecordRun
                    && m_owners.value(m_boardRecordWrite, 0) == owner)
                    stepRestarts(owner, w, before, after);
                setBoardOwner(owner, e.seq);
            }
            if (after.cookingRuns()) {
                m_boardRecord = w.values;
                m_boardRecordWrite = w.id;
                m_boardRecordRun = owner;
            }
            followBoard(before, after, e.at, QStringLiteral("a record"), e.seq);
        } else if (w.isCleaningRecord()) {
            const int owner = m_cleaningOwners.value(w.id, 0);
            if (owner > 0 && e.after.cleaningActive()) {
                m_boardCleaningOwner = owner;
                // The run is on the board again: a reset before this did not
                // end it.
                if (Run* run = runById(owner))
                    run->onBoard << e.seq;
            }
            followBoard(e.before, e.after, e.at, QStringLiteral("a record"), e.seq);
        }
    }

    void stepRestarts(int ownerId, const KitchenBoard::Write& w, const BoardPicture& before, const BoardPicture& after)
    {
        const Run* run = runById(ownerId);
        if (!run)
            return;
        const Seen seen = m_seenAtWrite.value(w.id);
        violate(QStringLiteral("b"), QStringLiteral("the board counts %1 of %2 again: it takes again the record it "
                                                    "runs (%3 s left set back to %4 s; the panel's last read at the "
                                                    "write: %5)")
                                         .arg(m_boardKey, run->name)
                                         .arg(before.remaining)
                                         .arg(after.remaining)
                                         .arg(seconds(seen.at)));
    }

    // Whether the board acts on no cooking write after `first` and before
    // `last`.
    bool nothingActsBetween(quint64 first, quint64 last) const
    {
        for (auto it = m_writeNeverActs.upperBound(first); it != m_writeNeverActs.cend() && it.key() < last; ++it) {
            if (!it.value())
                return false;
        }
        return true;
    }

    static bool isPrestep(const BoardPicture& p) { return p.stopType == 6 || p.stopType == 8; }
    // The step the board runs for a run: its number, and for the shelves
    // (whose common step changes with the shelves) its kind and set-point.
    static QString keyOf(const BoardPicture& p, const Run* run)
    {
        return QStringLiteral("%1%2/%3").arg(isPrestep(p) ? QStringLiteral("pre-step ") : QStringLiteral("step "))
            .arg(p.step)
            .arg(p.steps)
            + (run && run->shelves ? QStringLiteral(" (stop %1 at %2)").arg(p.stopType).arg(p.setPoint) : QString());
    }

    void stepStarts(int ownerId, const KitchenBoard::Write& w, const BoardPicture& after, qint64 at, quint64 seq)
    {
        // e: nothing cooks while detergent waits for its rinse, nor beside
        // a cleaning.
        if (m_rinseOwed)
            violate(QStringLiteral("e"), QStringLiteral("a cooking starts on the board (%1) while detergent dosed at "
                                                        "%2 waits for its rinse")
                                             .arg(after.text(), seconds(m_dosedAt)));
        else if (after.cleaningActive())
            violate(QStringLiteral("e"), QStringLiteral("a cooking starts on the board beside a cleaning (%1)")
                                             .arg(after.text()));
        closeBoardStep(at, seq);
        setBoardOwner(ownerId, seq);
        Run* run = runById(ownerId);
        m_boardKey = keyOf(after, run);
        if (!run)
            return;
        run->ranOnBoard = true;
        // b: each step once per run.
        // The panel wrote while its last good read still showed this very
        // step running: a change of the cook (or that change going again)
        // crossed the step's end on the board, which no read could tell.
        const Seen seen = m_seenAtWrite.value(w.id);
        const bool crossed = run->starts.contains(m_boardKey) && run->starts[m_boardKey].endedAt >= 0
            && seen.seq < run->starts[m_boardKey].endedSeq;
        if (crossed) {
            m_note(QStringLiteral("exempt: a record of %1 of %2 crossed its end on the board: no read the panel had "
                                  "at the write showed that end")
                       .arg(m_boardKey, run->name));
        } else if (run->starts.contains(m_boardKey)) {
            const StepStart& first = run->starts[m_boardKey];
            // No good read showed its first run (a read of the very same
            // record of another run, read last before it, shows nothing of
            // it): the panel cannot tell it from a step never taken (its reply lost, a middle step or a
            // last step over the finish before). A reset that ended it the
            // panel reads in the board's reset flag, unless the flag still
            // stood from the reset before (or no read showed it cleared).
            const bool exempt = first.goodReads == 0
                && ((first.replyLost && (first.middle || first.overFinish)) || first.endedByUnflaggedReset);
            if (exempt) {
                m_note(QStringLiteral("exempt: %1 of %2 cooks again; no good read showed its first run on the board")
                           .arg(m_boardKey, run->name));
            } else {
                violate(QStringLiteral("b"), QStringLiteral("the board cooks %1 of %2 a second time (first from %3 to "
                                                            "%4; the panel's last read at the write: %5)")
                                                 .arg(m_boardKey, run->name, seconds(first.appliedAt),
                                                      seconds(first.endedAt), seconds(seen.at)));
            }
        }
        // The run's end on the board (a reset) that no read the panel had at
        // the write showed: the record, sent on the cook's word, crossed it.
        const bool endUnseen = run->boardEndedAt >= 0 && seen.seq < run->boardEndedSeq;
        if (endUnseen && !crossed) {
            m_note(QStringLiteral("exempt: a record of %1 of %2 crossed the run's end on the board (%3): no read the "
                                  "panel had at the write showed it")
                       .arg(m_boardKey, run->name, run->boardEnd));
        } else if (run->boardEndedAt >= 0 && !crossed
                   && ((run->boardFinished && !run->finishUntold) || run->seenRunning)) {
            violate(QStringLiteral("b"), run->boardFinished
                        ? QStringLiteral("the board cooks %1 of %2 past its last step (%3)")
                              .arg(m_boardKey, run->name, run->boardEnd)
                        : QStringLiteral("the board cooks %1 of %2 after the run had ended there (%3)")
                              .arg(m_boardKey, run->name, run->boardEnd));
        }
        // A board reset that the panel heard of only after the write, the
        // record crossing it: the panel goes on with the cooking the board
        // now runs (the manual cooking, or quick start's run of the oven),
        // and the run is its again. (So too where the board had ended the
        // run before the reset, unread: the panel read the reset, and no
        // read told it that end.)
        const bool readReset = run->boardEnd.endsWith(QLatin1String("by a board reset"))
            || std::any_of(run->resets.begin(), run->resets.end(), [run](quint64 reset) {
                   return reset > run->boardEndedSeq && reset < run->endedSeq;
               });
        const bool panelGoesOn = run->kind == Kind::Manual
            ? m_panel.manual.isIndividualCooking() && latestRun(Kind::Manual) == run
            : run->isQuickStart() && run->executorRun != 0 && m_panel.cooking.currentRun() == run->executorRun
                && quickRunOf(run->executorRun) == run;
        const bool resetUnseen = endUnseen && readReset;
        if ((crossed || resetUnseen) && run->endedSeq != Never
            && run->endedBy == QStringLiteral("the panel read the board's end: %1").arg(run->boardEnd) && readReset
            && panelGoesOn) {
            run->endedSeq = Never;
            m_note(QStringLiteral("run goes on: %1 (the board runs the record the panel wrote before it heard of the "
                                  "reset)")
                       .arg(run->name));
        }
        // The run is on the board again: an end before this is past, and a
        // reset before this did not end it.
        run->boardEndedAt = -1;
        run->boardFinished = false;
        run->onBoard << seq;
        StepStart start;
        start.appliedAt = at;
        start.replyLost = w.replyLost;
        start.middle = !isPrestep(after) && after.step < after.steps;
        start.overFinish = seen.finished || seen.endlessEndWritten;
        start.likeTheOneBefore = m_panelSees.owner > 0 && m_panelSees.owner != ownerId
            && readsAlike(m_panelSees.record, w.values);
        run->finishUntold = start.replyLost && start.overFinish && !start.middle && !isPrestep(after);
        // The shelves' common step follows the shelves: once another takes
        // its place, coming back to it (a core-probe shelf done, the timed
        // shelves cooking on) is a common step of its own.
        if (run->shelves) {
            for (auto it = run->starts.begin(); it != run->starts.end();)
                it = it.key() == m_boardKey ? std::next(it) : run->starts.erase(it);
        }
        run->starts.insert(m_boardKey, start);
    }

    void closeBoardStep(qint64 at, quint64 seq)
    {
        if (Run* run = runById(m_boardOwner)) {
            if (run->starts.contains(m_boardKey) && run->starts[m_boardKey].endedAt < 0) {
                run->starts[m_boardKey].endedAt = at;
                run->starts[m_boardKey].endedSeq = seq;
                run->starts[m_boardKey].endedByUnflaggedReset = m_unflaggedReset;
            }
        }
    }

    void setBoardOwner(int owner, quint64 seq)
    {
        if (owner == m_boardOwner)
            return;
        m_boardOwner = owner;
        m_ownerHistory.push_back({ seq, owner });
        while (m_ownerHistory.size() > 256)
            m_ownerHistory.pop_front();
    }
    // Whose step the board ran once the journal entry seq was judged.
    int boardOwnerAt(quint64 seq) const
    {
        for (auto it = m_ownerHistory.crbegin(); it != m_ownerHistory.crend(); ++it) {
            if (it->first <= seq)
                return it->second;
        }
        return 0;
    }

    // The board's own changes (and those the records made): ends of runs,
    // detergent dosed, a rinse finished.
    void followBoard(const BoardPicture& before, const BoardPicture& after, qint64 at, const QString& cause,
                     quint64 seq)
    {
        m_boardPicture = after;
        if (before.cooking != after.cooking || before.step != after.step || before.cleaning != after.cleaning
            || before.cleaningIndex != after.cleaningIndex || before.doorOpen != after.doorOpen)
            m_note(QStringLiteral("board (%1): %2").arg(cause, after.text()));
        if (before.cookingRuns() && !after.cookingRuns())
            closeBoardStep(at, seq);
        // The board waits after a pre-step of the run it ran (g).
        if (after.cooking != BoardPicture::StepDone)
            m_boardWaitAfterPrestep = 0;
        else if (before.cookingRuns() && isPrestep(before) && m_boardKey.startsWith(QLatin1String("pre-step")))
            m_boardWaitAfterPrestep = m_boardOwner;
        if (Run* run = runById(m_boardOwner)) {
            const bool ended = (after.cooking == BoardPicture::Finished && before.cooking != BoardPicture::Finished)
                || (after.cooking == BoardPicture::Idle && before.cooking != BoardPicture::Idle);
            // (The finish of the shelves' common step ends only the shelves
            // it finishes: the multi-shelf manager tells the cooking's end.)
            const bool shelvesGoOn = run->shelves && after.cooking == BoardPicture::Finished;
            // (An idle that a reset left, no flag telling it, shows the panel
            // no end: the panel may go on with the run, its records after
            // it are the run's.)
            if (ended && run->ranOnBoard && run->boardEndedAt < 0 && !shelvesGoOn && !m_unflaggedReset) {
                run->boardEndedAt = at;
                run->boardEndedSeq = seq;
                run->boardFinished = after.cooking == BoardPicture::Finished;
                run->boardEnd = after.cooking == BoardPicture::Finished
                    ? QStringLiteral("finished at %1").arg(seconds(at))
                    : QStringLiteral("idle at %1 by %2").arg(seconds(at), cause);
            }
            if (after.cooking == BoardPicture::Idle)
                setBoardOwner(0, seq);
        }
        // Detergent goes in with a step that doses it; a rinse that runs to
        // its end takes it out.
        const bool dosing = (after.cleaning == BoardPicture::CleaningRuns && after.detergent)
            || (after.cleaning == BoardPicture::CleaningWaits && (after.cleaningProcess == 5 || after.cleaningProcess == 7));
        if (dosing && !m_rinseOwed) {
            m_rinseOwed = true;
            ++m_rinseStartsExplained;
            m_dosedAt = at;
            m_note(QStringLiteral("detergent dosed or asked for: a rinse is owed"));
        }
        // A program that runs to its end rinses the cabinet itself, the
        // forced rinse as every other.
        if (after.cleaning == BoardPicture::CleaningFinished && before.cleaning != BoardPicture::CleaningFinished
            && m_rinseOwed) {
            m_rinseOwed = false;
            m_note(QStringLiteral("a cleaning has run to its end: nothing more is owed"));
        }
    }

    // A status the panel takes in: once it read a run's end on the board,
    // the run is over for it.
    void judgeDelivered(const Entry& e)
    {
        if (!e.good)
            return;
        while (!m_reads.empty() && m_reads.front().at < e.readAt)
            m_reads.pop_front();
        quint64 readSeq = Never;
        int finishOfAnother = 0;
        if (!m_reads.empty() && m_reads.front().at == e.readAt) {
            readSeq = m_reads.front().seq;
            // An end written of the endless step stays on its way while
            // the board still reads a step running.
            const bool endOnItsWay = m_panelSees.endlessEndWritten;
            m_panelSees = m_reads.front();
            m_panelSees.endlessEndWritten = endOnItsWay && !m_panelSees.finished && !m_panelSees.key.isEmpty();
            m_reads.pop_front();
            // (A read made before the last reset, in its very millisecond,
            // shows nothing of it.)
            if (!m_panelSees.resetFlag && m_panelSees.seq > m_lastResetSeq)
                m_flagReadClear = true;
            // The panel has read the wait after a run's pre-step (g).
            if (Run* run = runById(m_panelSees.waitAfterPrestepOf)) {
                if (run->prestepWaitReadSeq == 0)
                    run->prestepWaitReadSeq = e.seq;
            }
            // A step that a record of another run, its write failed for the
            // panel, may as well have started does not show this run's; nor
            // does its finish show this run's end.
            if (Run* run = runById(m_panelSees.owner)) {
                const auto another = [&](const QVector<quint16>& record) {
                    const QSet<int> failedBy = m_failedRecordWrites.value(record);
                    return failedBy.size() > 1 || (failedBy.size() == 1 && !failedBy.contains(run->id));
                };
                if (!m_panelSees.key.isEmpty() && !another(m_panelSees.record))
                    run->seenRunning = true;
                if (m_panelSees.finished && another(m_panelSees.finishedRecord))
                    finishOfAnother = run->id;
            }
        }
        // The board's finish shows in the read, unless the panel read the
        // finish before at the run's write and no read showed the run
        // since; an idle board shows the end of a run only to a panel that
        // saw the run on the board: else the run may as well never have been
        // taken.
        for (Run& run : m_runs) {
            const bool readAfterEnd = run.boardEndedAt < e.readAt
                || (run.boardEndedAt == e.readAt && run.boardEndedSeq < readSeq);
            if (run.endedSeq == Never && run.boardEndedAt >= 0 && readAfterEnd
                && ((run.boardFinished && !run.finishUntold && finishOfAnother != run.id) || run.seenRunning))
                end(run, QStringLiteral("the panel read the board's end: %1").arg(run.boardEnd));
        }
    }

    // ------------------------------------------------------------ c: the panel's runs

    void connectPanel()
    {
        IndividualCookingManager* manual = &m_panel.manual;
        QObject::connect(manual, &IndividualCookingManager::prestepStarted, &m_context, [this] {
            m_note(QStringLiteral("manual cooking: pre-step started"));
            manualBegins();
        });
        QObject::connect(manual, &IndividualCookingManager::cookingStarted, &m_context, [this] {
            m_note(QStringLiteral("manual cooking: started"));
            manualBegins();
        });
        QObject::connect(manual, &IndividualCookingManager::cookingFinished, &m_context, [this] {
            m_note(QStringLiteral("manual cooking: finished"));
            if (!m_manualOpen)
                violate(QStringLiteral("c"), QStringLiteral("manual cooking announced finished with no run going on"));
            else if (m_manualFinished)
                violate(QStringLiteral("c"), QStringLiteral("manual cooking announced finished twice"));
            m_manualFinished = true;
        });
        QObject::connect(manual, &IndividualCookingManager::cookingCanceled, &m_context, [this] {
            m_note(QStringLiteral("manual cooking: cancelled"));
            if (!m_manualOpen) {
                violate(QStringLiteral("c"), QStringLiteral("a manual cooking cancelled that had ended already, or "
                                                            "never began"));
                return;
            }
            if (m_manualFinished)
                violate(QStringLiteral("c"), QStringLiteral("a finished manual cooking cancelled"));
            manualEnds(QStringLiteral("manual cooking"));
        });
        QObject::connect(manual, &IndividualCookingManager::cookingFinishedConfirmed, &m_context, [this] {
            m_note(QStringLiteral("manual cooking: end confirmed"));
            if (!m_manualOpen)
                violate(QStringLiteral("c"), QStringLiteral("a manual cooking confirmed finished that had ended "
                                                            "already, or never began"));
            else if (!m_manualFinished)
                violate(QStringLiteral("c"), QStringLiteral("a manual cooking confirmed finished before it "
                                                            "finished"));
            m_manualOpen = false;
            m_manualFinished = false;
        });

        ParallelCookingManager* parallel = &m_panel.parallel;
        QObject::connect(parallel, &ParallelCookingManager::cookingStarted, &m_context, [this] {
            m_note(QStringLiteral("multi-shelf cooking: started"));
            ++m_parallelOpen;
            if (m_parallelOpen > 1)
                violate(QStringLiteral("c"), QStringLiteral("a multi-shelf cooking started while one was going on"));
            m_parallelResets = m_board.resets();
            m_parallelEndAsked = false;
            // The shelves start on the executor's run it begins or goes on
            // with next.
            m_shelvesStarting = true;
        });
        const auto parallelEnds = [this](const char* how, bool unasked) {
            m_note(QString::fromLatin1(how));
            if (m_parallelOpen <= 0)
                return;
            --m_parallelOpen;
            Run* run = quickRunOf(m_executorRun);
            if (!run || !run->shelves)
                run = latestShelvesRun();
            if (unasked && !isCookActing() && !m_parallelEndAsked)
                endedUnasked(QString::fromLatin1(how), run, m_parallelResets);
            // The shelves' cooking is over (the board's finish of a step of
            // it was not), unless shelves cooking on or loaded and not
            // started yet keep the oven's run going.
            const bool goesOn = run && m_panel.cooking.currentRun() == run->executorRun
                && (m_panel.parallel.isCooking() || m_panel.parallel.isTrayLoading());
            if (run && run->endedSeq == Never && !goesOn)
                end(*run, QString::fromLatin1(how));
        };
        QObject::connect(parallel, &ParallelCookingManager::cookingFinished, &m_context, [parallelEnds] {
            parallelEnds("multi-shelf cooking finished", false);
        });
        // The door opened over a finished shelf confirms the end, even one a
        // shelf still waiting for its food held back from being told.
        QObject::connect(parallel, &ParallelCookingManager::cookingFinishedConfirmed, &m_context, [parallelEnds] {
            parallelEnds("multi-shelf cooking: the finish confirmed at the door", false);
        });
        QObject::connect(parallel, &ParallelCookingManager::cookingStopped, &m_context, [parallelEnds] {
            parallelEnds("multi-shelf cooking stopped", true);
        });
        QObject::connect(parallel, &ParallelCookingManager::cookingInterrupted, &m_context, [parallelEnds] {
            parallelEnds("multi-shelf cooking interrupted", true);
        });

        CleaningManager* cleaning = &m_panel.cleaning;
        QObject::connect(cleaning, &CleaningManager::cleaningStarted, &m_context, [this] {
            m_note(QStringLiteral("cleaning: started"));
            ++m_cleaningOpen;
            m_cleaningResets = m_board.resets();
        });
        // A run that has come to its dosing step owes its rinse, whether the
        // board ran that step or not: a rinse after it is explained.
        // (Once per program the cook started: a rinse that owes itself again
        // explains no further start.)
        QObject::connect(cleaning, &CleaningManager::isForcedRinseNeededChanged, &m_context, [this](bool needed) {
            const CleaningProfile* profile = m_panel.cleaning.getCurrentProfile();
            if (!needed || (profile && profile->getType() == CleaningProfile::ForcedRinse))
                return;
            Run* run = liveRun(Kind::Cleaning);
            if (run && run->askedForDetergent)
                return;
            if (run)
                run->askedForDetergent = true;
            ++m_rinseStartsExplained;
        });
        QObject::connect(cleaning, &CleaningManager::cleaningFinished, &m_context, [this] {
            m_note(QStringLiteral("cleaning: finished"));
            if (m_cleaningOpen <= 0)
                violate(QStringLiteral("c"), QStringLiteral("a cleaning announced finished with none going on"));
            else
                --m_cleaningOpen;
        });
        QObject::connect(cleaning, &CleaningManager::cleaningCanceled, &m_context, [this] {
            m_note(QStringLiteral("cleaning: cancelled"));
            // The cook cancels only a run the page lets stop: a cancel always
            // ends one.
            if (m_cleaningOpen <= 0) {
                violate(QStringLiteral("c"), QStringLiteral("a cleaning cancelled with none going on"));
                return;
            }
            --m_cleaningOpen;
            if (!isCookActing())
                endedUnasked(QStringLiteral("cleaning"), latestRun(Kind::Cleaning), m_cleaningResets);
        });

        // The executor's ends, as its last listener: a preparation of quick
        // start (a preheat, a cool-down, a hold) that ends without the
        // cook's word (c), the pre-step announced ready (g). Each closes what
        // the panel's first listener opened (KitchenExecutorTelling).
        CookingManager* executor = &m_panel.cooking;
        m_panel.executorTells.begins = [this](KitchenExecutorTelling::What) { m_tellingRuns.push_back(m_executorRun); };
        QObject::connect(executor, &CookingManager::cookingCanceled, &m_context, [this] {
            const quint64 executorRun = endTelling();
            Run* run = quickRunOf(executorRun);
            // The shelves' cooking is told by the multi-shelf manager.
            if (!run || run->shelves || isCookActing())
                return;
            // Stopped by the panel before this event (a page that sleeps, a
            // preparation the next replaced), or in it as no answer to an end
            // of it on the board (answersNoEndOf: the door opened on a hold,
            // read with the reset that shows the stop at once), or before the
            // status cycle now heard (the door opened on a hold, read a cycle
            // before the reset whose idle shows the stop; each cycle an event
            // hands over counts as an event of its own): not unasked.
            const bool panelStopped = run->stoppedInEvent >= 0
                && (run->stoppedInEvent < m_event || run->stoppedBeforeHearing
                    || run->stoppedAtCycle < m_cyclesHeard);
            if (!run->endedByCook && !panelStopped)
                endedUnasked(QStringLiteral("the oven's run"), run, run->resetsAtBegin);
        });
        QObject::connect(executor, &CookingManager::cookingFinished, &m_context, [this] { endTelling(); });
        QObject::connect(executor, &CookingManager::prestepFinished, &m_context, [this] {
            const quint64 executorRun = endTelling();
            if (isCookActing())
                return;
            Run* run = m_panel.manual.isIndividualCooking() ? latestRun(Kind::Manual) : nullptr;
            if (!run)
                run = quickRunOf(executorRun);
            if (run && !run->prestepSkipped)
                m_readyAnnounced << Ready { run->id, ++m_seq,
                                            QStringLiteral("the executor announced the pre-step of %1 ready")
                                                .arg(run->name) };
        });
        // The multi-shelf manager's preparation ended: ready when the
        // executor's pre-step is (judged above), no ready on the end of the
        // executor's run; the panel's own stop of it announces nothing.
        QObject::connect(parallel, &ParallelCookingManager::prestepFinished, &m_context, [this] {
            using T = KitchenExecutorTelling;
            const T& tells = m_panel.executorTells;
            if (isCookActing() || tells.told.empty() || tells.told.back() == T::PrestepFinished)
                return;
            Run* run = quickRunOf(m_tellingRuns.empty() ? 0 : m_tellingRuns.back());
            m_readyAnnounced << Ready { run ? run->id : 0, ++m_seq,
                                        QStringLiteral("quick start announced its preparation (%1) ready as the "
                                                       "oven's run %2")
                                            .arg(run ? run->name : QStringLiteral("none known"),
                                                 tells.told.back() == T::Canceled ? QStringLiteral("was cancelled")
                                                                                  : QStringLiteral("finished")) };
        });
        QObject::connect(&m_panel.errors, &ErrorHandler::errorDetected, &m_context,
                         [this](const Error& error, bool) { m_errorsDetected.insert(error.toString(), ++m_seq); });

        QObject::connect(&m_panel.oven, &Oven::doorOpened, &m_context, [this] { m_note(QStringLiteral("panel: door open; ") + describePanel()); });
        QObject::connect(&m_panel.oven, &Oven::doorClosed, &m_context, [this] { m_note(QStringLiteral("panel: door closed")); });
        QObject::connect(&m_panel.haccp, &HaccpManager::log, &m_context, [this](const QString& event, const QString& data) {
            haccp(event, data);
        });
    }

    void manualBegins()
    {
        if (m_manualOpen)
            return; // a pre-step goes on into its cooking
        m_manualOpen = true;
        m_manualFinished = false;
        m_manualEndAsked = false;
        m_manualBegunAt = *m_now;
        m_manualResets = m_board.resets();
    }
    void manualEnds(const QString& what)
    {
        m_manualOpen = false;
        m_manualFinished = false;
        if (!isCookActing() && !m_manualEndAsked)
            endedUnasked(what, latestRun(Kind::Manual), m_manualResets);
    }

    Run* latestShelvesRun()
    {
        for (auto it = m_runs.rbegin(); it != m_runs.rend(); ++it) {
            if (it->shelves)
                return &*it;
        }
        return nullptr;
    }

    // A run that ended without the cook's word, as the board stood then.
    struct Unasked
    {
        QString what;
        int runId = 0;
        // With no run known: the board resets before it began.
        int resetsAtBegin = 0;
        quint64 seq = 0;
        bool cooking = true;
        BoardPicture board;
        // The board's faults at the end, and once it took the record it ran.
        quint64 faults = 0;
        quint64 faultsAtTaking = 0;
        quint64 recordTaken = 0;
        // The records it had taken and not acted on yet, with no fault since.
        QVector<quint64> waiting;
    };
    void endedUnasked(const QString& what, const Run* run, int resetsAtBegin)
    {
        Unasked u;
        u.what = what;
        u.runId = run ? run->id : 0;
        u.resetsAtBegin = resetsAtBegin;
        u.seq = ++m_seq;
        u.cooking = !run || run->isCooking();
        u.board = m_board.picture();
        u.faults = m_board.faults();
        const KitchenBoard::Write& taken = u.cooking ? m_board.lastCookingStep() : m_board.lastCleaningRecord();
        u.recordTaken = taken.id;
        u.faultsAtTaking = taken.faultsAtApply;
        for (const KitchenBoard::Write& w : m_board.waitingWrites()) {
            if (w.faultsAfter == u.faults && (u.cooking ? w.isCookingRecord() : w.isCleaningRecord()))
                u.waiting << w.id;
        }
        m_unaskedEnds << u;
    }

    // c: an end without the cook's word shows its own reason, and never
    // comes while the board runs the run's record, or will, with no fault
    // since.
    void judgeCancels()
    {
        for (const Unasked& u : m_unaskedEnds) {
            const Run* run = runById(u.runId);
            if (!run) {
                const bool errorShown = !m_panel.errors.getErrorList().isEmpty();
                const bool boardReset = m_board.resets() > u.resetsAtBegin;
                if (!errorShown && !boardReset)
                    violate(QStringLiteral("c"), QStringLiteral("%1 ended without the cook's word and without a "
                                                                "reason shown (no error, no board reset)")
                                                     .arg(u.what));
                continue;
            }
            const bool resetEndedIt = run->endedByResetBefore(u.seq);
            if (!resetEndedIt && !ownErrorShown(*run))
                violate(QStringLiteral("c"), QStringLiteral("%1 (%2) ended without the cook's word and without a "
                                                            "reason of its own shown (no error of its side, no board "
                                                            "reset that ended it)")
                                                 .arg(u.what, run->name));
            // (The board holds the run in its step, its wait or its finish.)
            const int owner = u.cooking ? boardOwnerAt(u.seq) : m_cleaningOwners.value(u.recordTaken, 0);
            const bool holds = u.cooking ? u.board.cooking != BoardPicture::Idle : u.board.cleaningActive();
            if (holds && owner == run->id && u.recordTaken != 0 && u.faultsAtTaking == u.faults)
                violate(QStringLiteral("c"), QStringLiteral("%1 (%2) ended without the cook's word while the board "
                                                            "ran its record, with no fault of the board since it "
                                                            "took it (%3)")
                                                 .arg(u.what, run->name, u.board.text()));
            for (quint64 id : u.waiting) {
                const int waitingOwner = u.cooking ? m_owners.value(id, 0) : m_cleaningOwners.value(id, 0);
                if (waitingOwner == run->id) {
                    violate(QStringLiteral("c"), QStringLiteral("%1 (%2) ended without the cook's word while the "
                                                                "board had taken its record and would act on it, "
                                                                "with no fault of the board since")
                                                     .arg(u.what, run->name));
                    break;
                }
            }
        }
        m_unaskedEnds.clear();
    }

    // An error the cook sees that gives this run's end: "Communication lost"
    // that the run's side holds, or another error come up since it began.
    bool ownErrorShown(const Run& run) const
    {
        const RecordsNotTaken::Raiser side = run.isCooking() ? RecordsNotTaken::Cooking : RecordsNotTaken::Cleaning;
        if (RecordsNotTaken::isRaisedBy(&m_panel.errors, side))
            return true;
        const Error lost(RecordsNotTaken::Codes[0], RecordsNotTaken::Codes[1], RecordsNotTaken::Codes[2],
                         RecordsNotTaken::Codes[3]);
        for (const Error& error : m_panel.errors.getErrorList()) {
            if (!(error == lost) && m_errorsDetected.value(error.toString(), 0) > run.begunSeq)
                return true;
        }
        return false;
    }

    // g: a preparation announced ready after the panel read the board's
    // wait after its pre-step.
    struct Ready
    {
        int runId = 0;
        quint64 seq = 0;
        QString what;
    };
    void judgeReady()
    {
        for (const Ready& r : m_readyAnnounced) {
            const Run* run = runById(r.runId);
            if (run && run->prestepWaitReadSeq != 0 && run->prestepWaitReadSeq < r.seq)
                continue;
            violate(QStringLiteral("g"), QStringLiteral("%1, but no read the panel took showed the board's wait after "
                                                        "its pre-step")
                                             .arg(r.what));
        }
        m_readyAnnounced.clear();
    }

    // ------------------------------------------------------------ f: HACCP

    void haccp(const QString& event, const QString& data)
    {
        const QStringList f = data.split(QLatin1Char(';'));
        const QString kind = f.value(4);
        if (event == QLatin1String("cookingStart")) {
            m_note(QStringLiteral("HACCP START %1 %2").arg(f.value(13), f.value(14)));
            if (f.value(16) != QLatin1String("-1")) {
                if (m_haccpManualOpen)
                    violate(QStringLiteral("f"), QStringLiteral("HACCP: a second START of a manual cooking without "
                                                                "END or CANCEL of the first"));
                m_haccpManualOpen = true;
            } else {
                for (const QString& shelf : f.value(14).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                    if (m_haccpShelvesOpen.contains(shelf.toInt()))
                        violate(QStringLiteral("f"), QStringLiteral("HACCP: shelf %1 STARTs again while it cooks")
                                                         .arg(shelf));
                    m_haccpShelvesOpen << shelf.toInt();
                }
            }
        } else if (event == QLatin1String("cookingEnd")) {
            m_note(QStringLiteral("HACCP END %1 %2").arg(f.value(8), f.value(10)));
            const QString shelves = f.value(10);
            if (shelves == QLatin1String("0") || shelves.isEmpty()) {
                if (!m_haccpManualOpen)
                    violate(QStringLiteral("f"), QStringLiteral("HACCP: END of a manual cooking with no START"));
                m_haccpManualOpen = false;
            } else {
                for (const QString& shelf : shelves.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                    if (!m_haccpShelvesOpen.remove(shelf.toInt()))
                        violate(QStringLiteral("f"), QStringLiteral("HACCP: END of shelf %1 with no START").arg(shelf));
                }
            }
        } else if (event == QLatin1String("cookingCancel")) {
            m_note(QStringLiteral("HACCP CANCEL %1").arg(f.value(5)));
            const int shelf = f.value(5).toInt();
            if (shelf == 0) {
                // Of the manual cooking or of every shelf: one must be open.
                if (!m_haccpManualOpen && m_haccpShelvesOpen.isEmpty())
                    violate(QStringLiteral("f"), QStringLiteral("HACCP: CANCEL;0 with no cooking START open"));
                m_haccpManualOpen = false;
                m_haccpShelvesOpen.clear();
            } else if (!m_haccpShelvesOpen.remove(shelf)) {
                violate(QStringLiteral("f"), QStringLiteral("HACCP: CANCEL of shelf %1 with no START").arg(shelf));
            }
        } else if (event == QLatin1String("cleaningStart")) {
            m_note(QStringLiteral("HACCP cleaning START %1").arg(f.value(13)));
            ++m_haccpCleaningOpen;
            // One START per start of the cook, and one per rinse that
            // detergent made owed (once more after a reset that lost it).
            const bool rinse = f.value(13).startsWith(QLatin1Char('f'));
            int& starts = rinse ? m_haccpRinseStarts : m_haccpCleaningStarts;
            const int explained = rinse ? m_rinseStartsExplained : m_cleaningStartsExplained;
            ++starts;
            if (starts > explained)
                violate(QStringLiteral("f"), QStringLiteral("HACCP: %1 START number %2 with only %3 explained (%4)")
                                                 .arg(rinse ? QStringLiteral("rinse") : QStringLiteral("cleaning"))
                                                 .arg(starts)
                                                 .arg(explained)
                                                 .arg(rinse ? QStringLiteral("detergent dosed, resets meanwhile")
                                                            : QStringLiteral("the cook's starts")));
        } else if (event == QLatin1String("cleaningEnd") || event == QLatin1String("cleaningCancel")) {
            m_note(QStringLiteral("HACCP cleaning %1").arg(kind));
            if (m_haccpCleaningOpen <= 0)
                violate(QStringLiteral("f"), QStringLiteral("HACCP: cleaning %1 with no START open")
                                                 .arg(event == QLatin1String("cleaningEnd") ? QStringLiteral("END")
                                                                                            : QStringLiteral("CANCEL")));
            m_haccpCleaningOpen = qMax(0, m_haccpCleaningOpen - 1);
        }
    }

    // ------------------------------------------------------------ d: the picture

    void watchPicture()
    {
        if (*m_now < m_compareFrom)
            return;
        const BoardPicture board = m_board.picture();
        QStringList mismatches;
        const bool boardIdle = board.cooking == BoardPicture::Idle;
        if (boardIdle && m_panel.cooking.holdsOven())
            mismatches << QStringLiteral("the executor holds the oven over an idle board");
        if (!boardIdle && !m_panel.cooking.holdsOven())
            mismatches << QStringLiteral("the board cooks (%1), the executor follows nothing").arg(board.text());
        const QString executorState = executorStateAgainst(board);
        if (!executorState.isEmpty())
            mismatches << executorState;
        if (boardIdle && m_panel.parallel.isCooking())
            mismatches << QStringLiteral("shelves cook in the multi-shelf manager over an idle board");
        if (boardIdle && !shelvesShownCooking().isEmpty())
            mismatches << QStringLiteral("a page shows shelves cooking over an idle board");
        if (boardIdle && !board.cleaningActive() && m_panel.use.isHeldBy(OvenUse::Cooking))
            mismatches << QStringLiteral("a cooking holds the oven over an idle board");
        if (board.cleaningActive() && !m_panel.cleaning.holdsOven())
            mismatches << QStringLiteral("the board cleans (%1), the panel follows no cleaning").arg(board.text());
        if (!board.cleaningActive() && m_panel.cleaning.isRunning() && m_panel.cleaning.getCleaningState() == 1)
            mismatches << QStringLiteral("the panel runs a cleaning over an idle board");
        // The board runs a step of a run that is over: nobody on the panel
        // will ever stop it.
        // (A finished cooking waits for the cook's confirmation: the board
        // shows its end, it runs nothing.)
        if (const Run* owner = runById(m_boardOwner)) {
            if ((board.cookingRuns() || board.cooking == BoardPicture::StepDone) && owner->endedSeq != Never)
                mismatches << QStringLiteral("the board runs a step of %1, which has ended (%2)")
                                  .arg(owner->name, owner->endedBy);
        }
        // (An endless step at a manual set-point is an extension's; quick
        // start holds its temperature with one of its own.)
        if (board.cookingRuns() && board.stopType == 9 && board.setPoint % 100 == 50
            && !m_panel.trays.isExtendingCooking())
            mismatches << QStringLiteral("the board cooks an extension's endless step that no shelf timer holds");
        if (boardIdle && m_panel.manual.isIndividualCooking())
            mismatches << QStringLiteral("a manual cooking goes on for the panel over an idle board");
        const QStringList manualPage = m_panel.page.activeStates();
        // (Waiting for the load shows an idle board when no pre-step ran; a
        // finished cooking stays finished whatever the board does after.)
        if (boardIdle && m_panel.page.isInScreen() && manualPage.contains(QStringLiteral("Cooking")))
            mismatches << QStringLiteral("the cooking page shows a cooking over an idle board");
        const bool boardPreheats = board.cooking == BoardPicture::Preheat || board.cooking == BoardPicture::Cooldown;
        for (const QString& page : pagesPreheating()) {
            if (!boardPreheats)
                mismatches << QStringLiteral("the %1 shows a pre-step the board does not run").arg(page);
        }
        for (const QString& m : mismatches) {
            if (!m_mismatchSince.contains(m))
                m_mismatchSince.insert(m, *m_now);
        }
        for (auto it = m_mismatchSince.begin(); it != m_mismatchSince.end();) {
            if (!mismatches.contains(it.key()))
                it = m_mismatchSince.erase(it);
            else
                ++it;
        }
        if (*m_now >= m_compareUntil) {
            for (auto it = m_mismatchSince.cbegin(); it != m_mismatchSince.cend(); ++it) {
                // A picture that has not caught up yet is no mismatch.
                if (it.value() > m_compareUntil - MismatchMs)
                    continue;
                violate(QStringLiteral("d"), QStringLiteral("%1, since %2 with the board behaving")
                                                 .arg(it.key(), seconds(it.value())));
            }
            m_settling = false;
        }
    }

    // The executor's state against the board's: empty when they match.
    QString executorStateAgainst(const BoardPicture& board) const
    {
        using S = CookingManager::CookingState;
        // (Recovery: what the executor holds until it first reads a state;
        // like Stopped, it holds nothing.)
        static const QHash<int, QVector<S>> fitting = {
            { BoardPicture::Idle, { S::Stopped, S::Recovery } },
            { BoardPicture::Held, { S::Paused } },
            { BoardPicture::DoorOpen, { S::Paused } },
            { BoardPicture::Preheat, { S::Preheat } },
            { BoardPicture::Cooldown, { S::Cooldown } },
            { BoardPicture::Cooks, { S::Cooking } },
            { BoardPicture::StepDone, { S::WaitingForNextStep, S::WaitForUserFeedback } },
            { BoardPicture::Finished, { S::Finished } },
        };
        const S state = m_panel.cooking.getCookingState();
        if (!fitting.contains(board.cooking) || fitting.value(board.cooking).contains(state))
            return {};
        return QStringLiteral("the executor reads state %1 while the board's cooking is in state %2")
            .arg(int(state))
            .arg(board.cooking);
    }

    // The pages' machines, when they change.
    void notePages()
    {
        const QString states = QStringLiteral("cooking page %1; quick start %2; automated %3; executor %4")
                                   .arg(m_panel.page.activeStates().join(QLatin1Char(',')),
                                        m_panel.quick->activeStates().join(QLatin1Char(',')),
                                        m_panel.automated->activeStates().join(QLatin1Char(',')))
                                   .arg(int(m_panel.cooking.getCookingState()));
        if (states == m_pageStates)
            return;
        m_pageStates = states;
        m_note(QStringLiteral("pages: ") + states);
    }

    QStringList pagesPreheating() const
    {
        QStringList pages;
        const QStringList manual = m_panel.page.activeStates();
        if (m_panel.page.isInScreen()
            && (manual.contains(QStringLiteral("Preheat")) || manual.contains(QStringLiteral("Cooldown"))
                || manual.contains(QStringLiteral("SafeCooldown"))))
            pages << QStringLiteral("cooking page");
        const QStringList quick = m_panel.quick->activeStates();
        if (m_panel.quick->isInScreen()
            && (quick.contains(QStringLiteral("PreheatForRecipe")) || quick.contains(QStringLiteral("CooldownForRecipe"))
                || quick.contains(QStringLiteral("SafeCooldownForRecipe"))))
            pages << QStringLiteral("quick-start page");
        return pages;
    }

    // The executor's run an end being told is of (KitchenExecutorTelling).
    quint64 endTelling()
    {
        m_panel.executorTells.end();
        if (m_tellingRuns.empty())
            return 0;
        const quint64 run = m_tellingRuns.back();
        m_tellingRuns.pop_back();
        return run;
    }

    // The watch's connections go with it.
    QObject m_context;
    KitchenPanel& m_panel;
    KitchenBoard& m_board;
    const qint64* m_now;
    Note m_note;
    KitchenShelfView m_quickShelves;
    KitchenShelfView m_automatedShelves;

    quint64 m_seq = 0;
    std::deque<Entry> m_journal;
    std::vector<Run> m_runs;
    QMap<quint64, int> m_owners;
    // The cleaning run each cleaning record belongs to, and the one whose
    // record the board runs.
    QMap<quint64, int> m_cleaningOwners;
    int m_boardCleaningOwner = 0;
    // Whose step the board ran from which journal entry on (the latest).
    std::deque<std::pair<quint64, int>> m_ownerHistory;
    // The executor's last run, and quick start's run of each.
    quint64 m_executorRun = 0;
    QMap<quint64, int> m_quickRunOf;
    std::vector<quint64> m_tellingRuns;
    // The multi-shelf manager has started a cooking: it goes on the
    // executor's run that begins or goes on next.
    bool m_shelvesStarting = false;
    // The watch's events (afterEvent) so far.
    qint64 m_event = 0;
    // What the panel heard in this event that may show a run's end (a run
    // it lets go of since may be its answer to it): the board's cooking
    // status read (the journal entry of the last good read: 0 for none),
    // its reset flag set.
    quint64 m_statusHeardSeq = 0;
    bool m_resetFlagHeard = false;
    // The status cycles the panel has begun to hear (their board states
    // come first).
    quint64 m_cyclesHeard = 0;
    QList<Ready> m_readyAnnounced;
    QHash<QString, quint64> m_errorsDetected;
    std::deque<Seen> m_reads;
    Seen m_panelSees;
    QMap<quint64, Seen> m_seenAtWrite;
    QString m_cookAction;
    QStringList m_violations;

    BoardPicture m_boardPicture;
    int m_boardOwner = 0;
    // The last cooking record the board took while it cooks, its write, and
    // the run it took it for; the writes of each cooking record.
    QVector<quint16> m_boardRecord;
    quint64 m_boardRecordWrite = 0;
    int m_boardRecordRun = 0;
    QHash<QVector<quint16>, QVector<quint64>> m_recordWrites;
    // Each cooking write, and whether it went through (the reply said the
    // board took it); those the cook's action made.
    QMap<quint64, bool> m_writeThrough;
    QSet<quint64> m_cookWrites;
    // Each cooking write, and whether the board never acts on it.
    QMap<quint64, bool> m_writeNeverActs;
    // A reset being followed came while the board's flag still stood from
    // the reset before, or before a good read showed it cleared since.
    bool m_unflaggedReset = false;
    // A good read the panel took in has shown the reset flag clear since
    // the last reset (the journal entry of that reset).
    bool m_flagReadClear = false;
    quint64 m_lastResetSeq = 0;
    // The runs whose write of a cooking record failed for the panel.
    QHash<QVector<quint16>, QSet<int>> m_failedRecordWrites;
    QString m_boardKey;
    // The board waits after the pre-step of this run (0: it does not).
    int m_boardWaitAfterPrestep = 0;

    bool m_rinseOwed = false;
    qint64 m_dosedAt = 0;
    int m_cleaningStartsExplained = 0;
    int m_rinseStartsExplained = 0;

    bool m_wasIndividual = false;
    quint64 m_extensionExecutorRun = 0;
    bool m_manualOpen = false;
    bool m_manualFinished = false;
    bool m_manualEndAsked = false;
    qint64 m_manualBegunAt = 0;
    int m_manualResets = 0;
    int m_parallelOpen = 0;
    int m_parallelResets = 0;
    bool m_parallelEndAsked = false;
    int m_cleaningOpen = 0;
    int m_cleaningResets = 0;
    QList<Unasked> m_unaskedEnds;

    bool m_haccpManualOpen = false;
    QSet<int> m_haccpShelvesOpen;
    int m_haccpCleaningOpen = 0;
    int m_haccpCleaningStarts = 0;
    int m_haccpRinseStarts = 0;

    QString m_pageStates;
    bool m_settling = false;
    qint64 m_compareFrom = 0;
    qint64 m_compareUntil = 0;
    QMap<QString, qint64> m_mismatchSince;
};
