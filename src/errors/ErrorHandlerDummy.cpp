/*
 * Appends a created error without a duplicate check and emits it as not recoverable, leaving
 * limits untouched.
 */
#include "errors/ErrorHandlerDummy.h"

ErrorHandlerDummy::ErrorHandlerDummy(QObject* parent)
    : ErrorHandler(parent)
{
}

void ErrorHandlerDummy::createError(int mainCode, int subCode1, int subCode2, int subCode3)
{
    const Error error(mainCode, subCode1, subCode2, subCode3);
    m_errors.append(error);
    emit errorDetected(error, false);
}
