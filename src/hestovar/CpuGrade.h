#pragma once

// The processor's temperature grade, named by the whole fuse word in
// "/sys/fsl_otp/HW_OCOTP_MEM0". Each test reads the word anew; an unreadable
// or non-hexadecimal word counts as 0, the commercial grade.

bool isCommercial();
bool isExtCommercial();
bool isIndustrial();
bool isAutomotive();
