#pragma once
// The French names of Debian's iso-codes (LGPL-2.1+): the ISO 3166-1
// countries (short, official and common names) and the ISO 3166-2
// subdivisions, read from the package's JSON lists and translated through
// its French message catalogues (a name the catalogue does not translate is
// its own French name, as gettext gives it). Malformed JSON or catalogues
// stop the reading with ErreurSourceLexique naming the file.

#include <cstdint>
#include <string>
#include <vector>

struct NomIso {
    enum Sorte : uint8_t {
        pays,            // a country's name (ISO 3166-1)
        ile,             // an island a country's name names as such («Christmas, Île», «îles Cook»)
        subdivision,     // a subdivision (ISO 3166-2)
        ileSubdivision,  // a subdivision whose type is an island's
    };
    Sorte sorte;
    std::string code;  // FR, FR-BRE
    std::string nom;   // French, UTF-8
};

class LecteurIsoCodes {
public:
    // `json`: the folder of iso_3166-1.json and iso_3166-2.json;
    // `catalogues`: the folder of the French iso_3166-1.mo and iso_3166-2.mo.
    static std::vector<NomIso> Lis(const std::string& json, const std::string& catalogues);
    // The island named by a name: «X, Île…» or «X, Îles…» gives X, «île X»
    // or «îles X» (one word X) gives X; empty otherwise.
    static std::string IleNommee(const std::string& nom);
};
