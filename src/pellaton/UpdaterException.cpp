/*
 * Carries its own copy of the failure text, which what() exposes until destruction.
 */
#include "pellaton/UpdaterException.h"

#include <utility>

UpdaterException::UpdaterException(std::string message)
    : m_message(std::move(message))
{
}

UpdaterException::~UpdaterException() = default;

const char* UpdaterException::what() const noexcept
{
    return m_message.c_str();
}
