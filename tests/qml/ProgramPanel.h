#pragma once

// The whole program's window in a test, touched as a cook touches it: items
// and controllers looked up by name, touches once the dialogs have settled,
// and a look at the panel upright and turned (checked for cut-off texts, and
// saved when the test's screenshot variable names a folder).

#include "LayoutCheck.h"
#include "QmlTestSupport.h"

#include "core/BaseView.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

class ProgramPanel
{
protected:
    // The variable that names the folder for the pictures of look().
    explicit ProgramPanel(const char* screenshotVariable) : m_screenshotVariable(screenshotVariable) {}

    QQuickItem* appWindow() const { return QmlTestSupport::findItem(m_view->rootObject(), QStringLiteral("appWindow")); }
    QQuickItem* item(const QString& name) const { return QmlTestSupport::findVisibleItem(appWindow(), name); }
    QObject* controller(const char* name) const
    {
        return qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QLatin1String(name)));
    }

    // Waits until every dialog has faded fully in or out, as a cook would
    // before touching.
    // Fades advance a frame at a time: on a busy machine they take seconds,
    // as does a new screen or a turn of the panel: many seconds when other
    // programs take the cores.
    static constexpr int FadeWaitMs = 20000;

    bool settle() const { return QmlTestSupport::waitForDialogs(appWindow(), FadeWaitMs); }

    // Taps the item once it shows, enabled and faded in; when it does not
    // within the wait, touches nothing and fails the running test, saying
    // what it waited for and what it found.
    bool tap(const QString& name) const
    {
        if (!settle()) {
            untapped(name, QStringLiteral("the dialogs did not settle"));
            return false;
        }
        QQuickItem* target = nullptr;
        // Dialogs and panels fade in: wait until the item is there.
        if (!QTest::qWaitFor([&] { return (target = item(name)) && target->isEnabled() && target->opacity() > 0.99; },
                             FadeWaitMs)) {
            untapped(name, !target ? QStringLiteral("no visible item of that name")
                                   : QStringLiteral("enabled %1, opacity %2")
                                         .arg(target->isEnabled())
                                         .arg(target->opacity()));
            return false;
        }
        QmlTestSupport::scrollIntoView(target);
        QmlTestSupport::tap(m_view, target);
        return true;
    }
    // As QVERIFY2 reports it.
    static void untapped(const QString& name, const QString& found)
    {
        const QString message = QStringLiteral("tap: \"%1\" not touched after waiting %2 ms: %3")
                                    .arg(name)
                                    .arg(FadeWaitMs)
                                    .arg(found);
        QTest::qVerify(false, "item shown", qPrintable(message), __FILE__, __LINE__);
    }

    // Taps the text when it shows. A list makes the delegates beyond its view
    // only when the machine has time to spare: when the text is not there,
    // the lists are scrolled on (from the end back to the top), as an
    // operator scrolls to a recipe, and false tells to look again.
    bool tapText(const QString& text) const
    {
        if (!settle())
            return false;
        const auto texts = QmlTestSupport::visibleItemsOf(appWindow(), "QQuickText");
        for (QQuickItem* shown : texts) {
            if (shown->property("text").toString() == text) {
                QmlTestSupport::scrollIntoView(shown);
                QmlTestSupport::tap(m_view, shown);
                return true;
            }
        }
        const auto views = QmlTestSupport::visibleItemsOf(appWindow(), "QQuickItemView");
        for (QQuickItem* view : views) {
            const qreal top = view->property("originY").toReal();
            const qreal bottom = top + view->property("contentHeight").toReal() - view->height();
            const qreal at = view->property("contentY").toReal();
            view->setProperty("contentY", at < bottom ? qMin(bottom, at + view->height() / 2) : top);
        }
        return false;
    }

    bool dialogOpen(const char* name) const
    {
        QQuickItem* dialog = QmlTestSupport::findItem(appWindow(), QLatin1String(name));
        return dialog && dialog->property("opened").toBool();
    }
    // Taps the button of the open dialog.
    bool answer(const char* dialog, const char* button) const
    {
        QQuickItem* shown = settle() ? item(QLatin1String(dialog)) : nullptr;
        QQuickItem* target = shown ? QmlTestSupport::findVisibleItem(shown, QLatin1String(button)) : nullptr;
        if (!target)
            return false;
        QmlTestSupport::tap(m_view, target);
        return true;
    }

    // What the dialog says that tells why a run ended without the cook, once
    // it shows (empty when it does not).
    QString endedUnaskedText() const
    {
        if (!QTest::qWaitFor([this] { return dialogOpen("endedDialog"); }, FadeWaitMs))
            return QString();
        return item(QStringLiteral("endedDialog"))->property("text").toString();
    }
    // The cook confirms it, and it goes.
    bool confirmEndedUnasked() const
    {
        return answer("endedDialog", "acceptButton")
            && QTest::qWaitFor([this] { return !dialogOpen("endedDialog"); }, FadeWaitMs);
    }

    // The code pad asks for an access code.
    bool padOpen() const
    {
        QQuickItem* pad = QmlTestSupport::findItem(appWindow(), QStringLiteral("accessPad"));
        return pad && pad->property("opened").toBool();
    }

    // Types the code on the open code pad, key by key, and confirms it.
    bool enterCode(const QString& code) const
    {
        for (const QChar digit : code) {
            if (!tap(QStringLiteral("key") + digit))
                return false;
        }
        return tap(QStringLiteral("acceptButton"));
    }

    // Waits until the text shows and taps it, once. A busy machine makes
    // a list's delegates late.
    bool tapTextOnce(const QString& text) const
    {
        return QTest::qWaitFor([&] { return tapText(text); }, FadeWaitMs);
    }

    bool setOrientation(int width, int height) const
    {
        QQmlContext* context = m_view->rootContext();
        context->setContextProperty(QStringLiteral("systemWidth"), width);
        context->setContextProperty(QStringLiteral("systemHeight"), height);
        if (!QTest::qWaitFor([&] { return m_view->size() == QSize(width, height); }, FadeWaitMs))
            return false;
        // Laid out anew on the window's next frame.
        QSignalSpy swapped(m_view, &QQuickWindow::frameSwapped);
        m_view->update();
        return swapped.wait(FadeWaitMs) && settle();
    }

    // Looks at the phase in both orientations, and saves it when asked:
    // "<phase>-portrait.png" and "<phase>-landscape.png".
    void look(const QString& phase) const
    {
        const QString folder = qEnvironmentVariable(m_screenshotVariable);
        const struct { const char* name; int width; int height; } orientations[] = {
            {"portrait", 480, 800}, {"landscape", 800, 480}};
        for (const auto& orientation : orientations) {
            QVERIFY(setOrientation(orientation.width, orientation.height));
            const QImage frame = QmlTestSupport::renderFrame(m_view);
            QVERIFY(!frame.isNull());
            if (!folder.isEmpty()) {
                QVERIFY(QDir().mkpath(folder));
                QVERIFY(frame.save(
                    QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(phase, QLatin1String(orientation.name)))));
            }
            const QStringList problems = LayoutCheck::problems(appWindow());
            QVERIFY2(problems.isEmpty(), qPrintable(phase + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
        }
        QVERIFY(setOrientation(480, 800));
    }

    BaseView* m_view = nullptr;

private:
    const char* m_screenshotVariable;
};
