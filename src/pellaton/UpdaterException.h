#pragma once

// The one failure the flasher raises itself: a step of the update that gave
// up. Caught in the program's main, printed and published.

#include <exception>
#include <string>

class UpdaterException : public std::exception
{
public:
    explicit UpdaterException(std::string message);
    ~UpdaterException() override;

    const char* what() const noexcept override;

private:
    std::string m_message;
};
