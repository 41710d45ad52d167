/*
 * Gives each error class a fixed English message. None, or any value outside the listed classes,
 * falls through to "No error".
 */
#include "core/runtimeerror.h"

const char *RuntimeError::what() const noexcept
{
    switch (m_class) {
    case ErrorClass::InvalidArgument:
        return "Invalid procedure call or argument";
    case ErrorClass::Overflow:
        return "Overflow";
    case ErrorClass::DivisionByZero:
        return "Division by zero";
    case ErrorClass::TypeMismatch:
        return "Type mismatch";
    case ErrorClass::None:
        break;
    }
    return "No error";
}
