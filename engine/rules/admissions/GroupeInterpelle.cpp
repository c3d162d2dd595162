/*
 * Sorts a noun group by its determiner: when there is one, it alone gives the answer, and the
 * other node is consulted only for a bare noun. Verbs and heads that are neither common nor proper
 * nouns are turned away first.
 */
#include "engine/rules/admissions/GroupeInterpelle.h"

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

constexpr uint16_t kTraitPossessif = 1072;
constexpr uint16_t kSensPersonne = 1645;
constexpr uint16_t kModeImperatif = 8;
constexpr uint16_t kDeuxiemePersonne = 2;

// A possessive of the first person: the lexemes «mon» («ma», «mes») and
// «notre» («nos»), the lexicon's possessives having one lemma a possessor.
bool EstPossessifDePremierePersonne(SArbre* determinant)
{
    // The node is used without a null test, so the caller must have found a determiner before
    // asking.
    const Mot* mot = determinant->DonneNoyau();
    if (mot == nullptr || !mot->ATrait(kTraitPossessif)) return false;
    return mot->EstLexie(lexie::mon) || mot->EstLexie(lexie::notre);
}

bool ParleALaDeuxiemePersonne(SArbre* autre)
{
    // With no verb beside it, nothing speaks against the address, so a null node also answers yes.
    if (autre == nullptr || !autre->EstVerbe()) return true;
    // Both values are masks, so one reading is enough: persons 3 pass because 3 & 2 is 2, persons
    // 1 do not.
    return (autre->DonneModes() & kModeImperatif) != 0 || (autre->DonnePersonnes() & kDeuxiemePersonne) != 0;
}

}  // namespace

bool GroupeInterpelleSelonDeterminant(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (mot == nullptr || noeud->EstVerbe()) return false;
    const bool propre = mot->EstCategorie(68, false);
    if (!propre && !mot->EstCategorie(45, false)) return false;
    if (SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant))
        return EstPossessifDePremierePersonne(determinant);
    // A node can report a determiner without having a left child of that function; it is not a
    // bare noun either.
    if (noeud->ADeterminant()) return false;
    // A proper noun skips the sense test, which only a common noun has to pass.
    if (!propre && !mot->ATraitSemantiqueQualifie(kSensPersonne, 0)) return false;
    return ParleALaDeuxiemePersonne(autre);
}
