#pragma once
// How the drawing plug-in reports an error code: its message from the
// plug-in's string list of errors, and the code as the user reads it.
//
// The list holds pairs (code, message) from string 1. A code that begins
// with "-" or a digit is a number, taken toward zero and compared with the
// error as 16-bit values (so -108 and 65428 are one code); any other is a
// four-character code, its first four characters (spaces for those it
// lacks), the first one most significant. The message is the string after
// the matching code. The list ends at the first empty code or at its end,
// a last code without its message included: the string just before that
// end, the list's last message, is the message of every code it does not
// hold (none for a list without strings).

#include <string>

#include "hostplugins/publication/HoteDessin.h"
#include "hostplugins/publication/ListeChaines.h"

namespace ErreursDessin {

std::string Message(const ListeChaines& liste, dessin::ASErr erreur);
// The code as a decimal number when its upper 16 bits are all 0 or all 1
// (a 16-bit value, negative ones included), else as its four characters,
// the most significant first (a byte outside printable ASCII as '?').
std::string Numero(dessin::ASErr erreur);

}  // namespace ErreursDessin
