#pragma once
// The names that ICU's CLDR data gives in French, read by the compiler at
// build time (ICU is linked already; no file of ours): the territories
// (countries, ISO 3166 codes), the languages (ISO 639 codes), the currencies
// (their long name) and the measurement units (their full name in the
// singular). Each list is given as it comes, in code order, so that the
// rows never depend on the machine's locale.

#include <string>
#include <vector>

struct NomIcu {
    std::string code;  // the ISO or CLDR code (FR, fr, EUR, length-kilometer)
    std::string nom;   // the French name, UTF-8
};

class LecteurNomsIcu {
public:
    static std::vector<NomIcu> Pays();
    static std::vector<NomIcu> Langues();
    static std::vector<NomIcu> Monnaies();
    static std::vector<NomIcu> Unites();
    // The ICU version and the Unicode CLDR version of its data.
    static std::string Version();
};

// The head noun of a currency's or unit's name: its first word («dollar des
// États-Unis» → «dollar», «mètre par seconde» → «mètre»); a name beginning
// with a digit or a sign gives nothing.
std::string NomTete(const std::string& nom);
