#include "engine/parse/DrapeauxFonction.h"

#include <array>
#include <initializer_list>

#include "engine/parse/ServicesArbreParse.h"

namespace {

constexpr std::array<uint16_t, 300> Construis()
{
    std::array<uint16_t, 300> t{};
    for (int f : {36, 82, 83, 84, 85, 87, 106, 137, 138}) t[f] |= kFonctionPrioritaire;
    // The complements: their dependants are re-attached by cooccurrence.
    for (int f : {45, 46, 52, 53, 54, 55, 56, 74, 76, 77, 78, 93, 262, 263, 270, 271}) t[f] |= kFonctionCooccurrence;
    // A coordinated dependant of these (the auxiliary, the determiner, the
    // subject among them) meets their rules whole, a coordinated governor
    // conjunct by conjunct.
    for (int f : {47, 106, 108, 109, 110, 261, 270}) t[f] |= kFonctionDependantEntier;
    // Functions that a head takes once: the subject, the determiner, the
    // auxiliary and the direct object of the rules in use. The full list comes
    // with the rule base.
    for (int f : {47, 74, 110, 270}) t[f] |= kFonctionUnique;
    return t;
}

}  // namespace

// Constant-initialised: readable from any thread at any time.
constinit const std::array<uint16_t, 300> DrapeauxFonction = Construis();

void InstalleDrapeauxFonction()
{
    static const TableDrapeauxFonctions table{DrapeauxFonction.data(), 300};
    InstalleDrapeauxFonctions(&table);
}
