#pragma once
// The formatter of the dictionaries' search field: the field holds strings,
// and every white-space or line-break character typed, pasted or set by
// program becomes a plain space, so that the field stays on one line.
// Ranges are in UTF-16 units, as the field's editor counts them.

#include <cstddef>
#include <string>

struct PlageTexte {
    size_t debut = 0;
    size_t longueur = 0;
    bool operator==(const PlageTexte&) const = default;
};

class TexoSearchFieldFormatter {
public:
    // The object value itself.
    std::string stringForObjectValue(const std::string& valeur) const { return valeur; }
    // A copy of the string in the destination when there is one; always
    // true.
    bool getObjectValue(std::string* destination, const std::string& chaine, std::string* erreur) const;
    // True and the string left alone when it has no white space; false
    // with the string changed, each white-space or line-break character a
    // plain space (an ordinary space counts: the copy is the same). The
    // proposed selection stays (the length in UTF-16 units does not change).
    bool isPartialStringValid(std::string* chaine, PlageTexte* selectionProposee, const std::string& originale,
                              PlageTexte selectionOriginale, std::string* erreur) const;
};
