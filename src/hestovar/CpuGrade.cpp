/*
 * Reads the fuse word as hexadecimal and compares it whole, so a word such as 0x84 matches none of
 * the four grades.
 */
#include "hestovar/CpuGrade.h"

#include "hestovar/KernelFiles.h"

namespace {

uint fuseWord()
{
    bool ok = false;
    const uint word = readFileLine(QStringLiteral("/sys/fsl_otp/HW_OCOTP_MEM0")).toUInt(&ok, 16);
    return ok ? word : 0;
}

} // namespace

bool isCommercial()
{
    return fuseWord() == 0;
}

bool isExtCommercial()
{
    return fuseWord() == 4;
}

bool isIndustrial()
{
    return fuseWord() == 0x80;
}

bool isAutomotive()
{
    return fuseWord() == 0xd0;
}
