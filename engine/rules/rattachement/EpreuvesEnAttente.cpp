/*
 * Answers yes or no about a node from its word, its determiner child and its verb form, without
 * weighing the candidate or keeping anything between calls.
 */
#include "engine/rules/rattachement/EpreuvesEnAttente.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

bool AntecedentCompatible(SArbre* /*verbe*/, SArbre* /*antecedent*/)
{
    return false;
}

bool AdjectifAccepteNoyau(SArbre* /*adjectif*/, SArbre* /*tete*/)
{
    return false;
}

bool NoyauEstLexie338DeterminantSimple(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstLexie(lexie::temps)) return false;
    // The determiner: one word of the determiners' category, with no child
    // of its own, the only child left of the noun.
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    const Mot* d = Noyau(determinant);
    // The null test on the word comes first because it also proves that the determiner node exists
    // before its children are asked for.
    if (d == nullptr || !d->EstCategorie(53, false) || !determinant->SansFilsSignificatif(false)) return false;
    return noeud->DonnePremierFilsGauche(nullptr) == determinant;
}

// Mood, tense and person are masks, so tense 3 passes since 3 & 1 is 1; the number must equal 1.
bool EstLexie1093AuPresent1reSingulier(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstVerbeFini() && mot->EstLexie(1093) && (noeud->DonneModes() & 1) != 0 &&
           (noeud->DonneTemps() & 1) != 0 && (noeud->DonnePersonnes() & 1) != 0 && noeud->DonneNombre() == 1;
}

bool ComplementDetermineParUnNombre(SArbre* noeud, bool nombre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // A cardinal node is settled here by the flag alone. The flag plays no part for a noun, which
    // passes only with a cardinal determiner.
    if (noeud->EstCardinal()) return nombre;
    if (!mot->EstCategorie(45, false)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    return Noyau(determinant) != nullptr && determinant->EstCardinal();
}
