#pragma once
// Small changes of texts (UTF-16) for a French interface: a time interval
// in words, removing a text, truncating after n words, collapsing spaces,
// reversing, and re-escaping a URL uniformly in UTF-8.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// «1 jour 1 heure», «2 années», «0 seconde»: years of 365 days, months of
// 30.5 days, days, hours, minutes, whole seconds; a negative or not-a-number
// interval counts as 0.
std::u16string stringPourTimeInterval(double secondes);
// The text without any occurrence of `aRetirer` (an empty one: unchanged).
std::u16string stringByRemovingOccurencesOfString(std::u16string_view texte, std::u16string_view aRetirer);
// The first n pieces between single spaces followed by " …"; the text itself
// when it has no more than n pieces.
std::u16string stringEnTronquantApresXEspaces(std::u16string_view texte, uint64_t n);
// Tabs and line feeds become spaces, carriage returns no-break spaces, runs
// of spaces one space, and leading and trailing spaces go.
std::u16string stringAvecEspacesSimples(std::u16string_view texte);
// The units in reverse order.
std::u16string stringByReversing(std::u16string_view texte);
// The URL with its escapes decoded then escaped again in UTF-8 by the
// platform's escaping ("#" and "%" kept, so doubly escaped parts come out
// escaped once); none when an escape is malformed or its bytes are no
// UTF-8, or when the result is not a URL (no scheme).
std::optional<std::string> ajusteEncodage(std::string_view url);
