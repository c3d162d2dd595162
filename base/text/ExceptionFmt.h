#pragma once
// An exception whose message is built from a printf-style format; usable
// wherever a standard exception is caught.

#include <exception>

#include "base/text/UniChaine.h"

class ExceptionFmt : public std::exception {
public:
    // The format, decoded as a C string in `codage`, expanded with the
    // arguments by the platform formatter (as UniChaine::vsprintf).
    ExceptionFmt(UniChaine::eCodage codage, const char* format, ...);
    ExceptionFmt(const ExceptionFmt&) = default;
    ExceptionFmt& operator=(const ExceptionFmt&) = default;
    ~ExceptionFmt() override;

    // The message in UTF-8, valid while this object lives unchanged.
    const char* what() const noexcept override;

protected:
    UniChaine monMessage;
};
