/*
 * Fills the six sets and the map of floors that the class's queries look up. Lis reads the whole
 * file and hands its text to LisTexte, which takes one entry per line; entries accumulate over
 * calls, as nothing is cleared first.
 */
#include "engine/lexicon/combi/ExceptionsCombi.h"

#include <fstream>
#include <sstream>

namespace combi2 {

namespace {

// A decimal number of at most 9 digits, nothing else.
bool LisNombre(const std::string& mot, int64_t& valeur)
{
    // Nine digits give at most 999999999, so the casts to int32_t and uint32_t in LisTexte cannot
    // overflow.
    if (mot.empty() || mot.size() > 9) return false;
    valeur = 0;
    for (char c : mot) {
        if (c < '0' || c > '9') return false;
        valeur = valeur * 10 + (c - '0');
    }
    return true;
}

}  // namespace

void ExceptionsCombi::Lis(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux) return;
    std::ostringstream texte;
    texte << flux.rdbuf();
    LisTexte(texte.str());
}

void ExceptionsCombi::LisTexte(const std::string& texte)
{
    std::istringstream lignes(texte);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream mots(ligne);
        std::string cle, a, b, reste;
        // Words missing from the line stay empty, and a fourth word lands in reste, which rejects
        // the line.
        mots >> cle >> a >> b >> reste;
        int64_t x = 0, y = 0;
        if (!reste.empty() || !LisNombre(a, x)) continue;
        const bool deux = LisNombre(b, y);
        // An empty b means a one-number entry, while a b that is present but not a number drops
        // the whole line: "plancher 120 3" passes with x = 120 and y = 3, "plancher 120 3x" does
        // not.
        if (!b.empty() && !deux) continue;
        const auto lexie = static_cast<uint32_t>(x);
        const auto combi = static_cast<int32_t>(x);
        if (cle == "plancher") {
            // A later line for the same record replaces its floor.
            if (deux) mesPlanchers[combi] = static_cast<float>(y);
            continue;
        }
        if (deux) continue;
        if (cle == "sans-exemples")
            mesSansExemples.insert(lexie);
        else if (cle == "trois-exemples")
            mesTroisExemples.insert(lexie);
        else if (cle == "non-combinable")
            mesNonCombinables.insert(lexie);
        else if (cle == "dependant-exclu")
            mesDependantsExclus.insert(lexie);
        else if (cle == "combi-exclue")
            mesCombisExclues.insert(combi);
        else if (cle == "verbe-sujet-secondaire")
            mesVerbesSujetSecondaire.insert(lexie);
    }
}

float ExceptionsCombi::DonnePlancher(int32_t r) const
{
    const auto it = mesPlanchers.find(r);
    return it == mesPlanchers.end() ? 0.0f : it->second;
}

bool ExceptionsCombi::EstVide() const
{
    return mesSansExemples.empty() && mesTroisExemples.empty() && mesNonCombinables.empty() &&
           mesDependantsExclus.empty() && mesVerbesSujetSecondaire.empty() && mesCombisExclues.empty() &&
           mesPlanchers.empty();
}

}  // namespace combi2
