#pragma once

#include <exception>

// The run-time error classes of the program. Handlers catch RuntimeError and
// choose their message by number().
enum class ErrorClass : int {
    None = 0,
    InvalidArgument = 5, // square root of a negative number
    Overflow = 6,        // result beyond the double range, 0 / 0, number text too large
    DivisionByZero = 11, // a non-zero number divided by 0
    TypeMismatch = 13,   // a text that is not a number
};

class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(ErrorClass errorClass) noexcept
        : m_class(errorClass)
    {
    }

    ErrorClass errorClass() const noexcept { return m_class; }
    int number() const noexcept { return static_cast<int>(m_class); }
    const char *what() const noexcept override;

private:
    ErrorClass m_class;
};
