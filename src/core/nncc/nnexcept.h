#pragma once

// Exceptions of the nanomsg wrapper: one carrying nanomsg's error number, and
// a family carrying a text of the wrapper itself (size and type faults).

#include <exception>
#include <string>

namespace nncc {

class nnexcept : public std::exception
{
public:
    explicit nnexcept(int errorcode) noexcept : m_errorcode(errorcode) {}

    const char* what() const noexcept override { return "nnexcept nanomsg exception"; }
    int get_errorcode() const noexcept { return m_errorcode; }

private:
    int m_errorcode;
};

class nnccexcept : public std::exception
{
public:
    explicit nnccexcept(std::string text) : m_text(std::move(text)) {}

    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

class nnccsizeexcept : public nnccexcept
{
public:
    using nnccexcept::nnccexcept;
};

class nncctypeexcept : public nnccexcept
{
public:
    using nnccexcept::nnccexcept;
};

} // namespace nncc
