/*
 * Formats the message once, at construction, and lends it out as UTF-8.
 */
#include "base/text/ExceptionFmt.h"

ExceptionFmt::ExceptionFmt(UniChaine::eCodage codage, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    monMessage.vsprintf(codage, format, args);
    va_end(args);
}

ExceptionFmt::~ExceptionFmt() = default;

const char* ExceptionFmt::what() const noexcept
{
    // An exception leaving this noexcept function would end the program.
    try {
        return monMessage.PreteCString(UniChaine::kCodageUTF8);
    } catch (...) {
        return "ExceptionFmt";
    }
}
