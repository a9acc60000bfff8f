/*
 * Passes brightness between bus callers and the kernel file as decimal text, after checking the
 * caller.
 */
#include "hestovar/QBacklightManager.h"

#include "hestovar/CallerCheck.h"
#include "hestovar/KernelFiles.h"

namespace {

const QString brightnessFile = QStringLiteral("/sys/class/backlight/backlight/brightness");

} // namespace

QBacklightManager::QBacklightManager(QObject* parent)
    : QObject(parent)
{
}

uchar QBacklightManager::getBacklight()
{
    if (!CallerCheck::admit(*this))
        return 0;
    // Only the low eight bits are kept: a file holding 300 gives 44, and unparsable text gives 0.
    return static_cast<uchar>(readFileLine(brightnessFile).toUInt() & 0xffu);
}

void QBacklightManager::setBacklight(uchar value)
{
    if (!CallerCheck::admit(*this))
        return;
    writeFileText(brightnessFile, QString::number(value));
}
