#pragma once
// One member of a large JSON object read without building the object: the
// value under a path of member names («extensions», «settings», an
// extension's identifier), as a browser's «Secure Preferences» of several
// megabytes holds it.
//
// The walk reads each object on the path member by member: names are read
// (their escapes decoded by the strict reader), the values of other members
// are passed over by their structure only (strings to their closing quote,
// arrays and objects to their matching bracket, any other value to the next
// ',', '}', ']' or blank), without nesting limit or recursion. The member
// found is read by the strict reader (plat::JSON), so its value is exactly
// what the whole text's reading would give it. What is passed over is not
// checked the way the strict reader checks it, and a name given twice on
// the path gives its first value, where the strict reader refuses the whole
// text: this reads the browser's own files for a state, it never rewrites
// them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/defaults/ValeurPref.h"

namespace integ {

class LecteurMembreJSON {
public:
    struct Resultat {
        // The text is an object whose structure reads up to the member (or
        // to its end when the member is missing).
        bool objet = false;
        // The member's value; none when the path leads to no member, or
        // through a value that is no object.
        std::optional<plat::ValeurPref> valeur;
    };

    static Resultat Membre(std::string_view texte, const std::vector<std::string>& chemin);
};

}  // namespace integ
