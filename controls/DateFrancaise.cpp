/*
 * Formats a timestamp with a French ICU formatter made anew on each call, in ICU's default time
 * zone, and returns UTF-8.
 */
#include "controls/DateFrancaise.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>

#include <memory>

std::string DateLongueFrancaise(double ms)
{
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale("fr")));
    if (!format) return {};
    icu::UnicodeString texte;
    format->format(static_cast<UDate>(ms), texte);
    std::string utf8;
    texte.toUTF8String(utf8);
    return utf8;
}
