/*
 * Works as a slide show driven by a repeating timer: each tick moves to the next screen number,
 * switches to it and writes a grab of the view to disk. Nothing happens until init() starts the
 * timer. The interval and the end of the range can be set separately.
 */
#include "core/AutoScreenshotGenerator.h"

#include "core/BaseScreenSwitcher.h"
#include "core/platform/Platform.h"
#include "core/Screenshot.h"
#include "core/TimerImplementation.h"

#include <QImage>
#include <QQuickView>

AutoScreenshotGenerator::AutoScreenshotGenerator(BaseScreenSwitcher* switcher, QQuickView* view, QObject* parent)
    : AutoScreenshotGenerator(switcher, view, new TimerImplementation(), parent)
{
}

AutoScreenshotGenerator::AutoScreenshotGenerator(BaseScreenSwitcher* switcher, QQuickView* view, Timer* timer,
                                                 QObject* parent)
    : BaseManager(parent)
    , m_switcher(switcher)
    , m_view(view)
    , m_timer(timer)
    , m_folder(Platform::path(QStringLiteral("/tmp/")))
{
    m_timer->setParent(this);
    m_timer->setSingleShot(false);
    m_timer->setInterval(1000);
    connect(m_timer, &Timer::timeout, this, &AutoScreenshotGenerator::next);
}

void AutoScreenshotGenerator::init()
{
    m_timer->start();
}

void AutoScreenshotGenerator::setInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void AutoScreenshotGenerator::setMaxScreenIndex(int index)
{
    m_maxScreenIndex = index;
}

void AutoScreenshotGenerator::next()
{
    ++m_screenIndex;
    // The maximum is exclusive. The index starts at -1, so with the default maximum of 1 the first
    // tick handles screen 0 and the second returns here.
    if (m_screenIndex >= m_maxScreenIndex)
        return;
    m_switcher->setScreen(m_screenIndex);
    // A picture that cannot be saved is skipped.
    const QImage image = Screenshot::grab(*m_view);
    if (!image.isNull())
        image.save(QStringLiteral("%1/screen-%2.png").arg(m_folder).arg(m_screenIndex), "PNG");
}
