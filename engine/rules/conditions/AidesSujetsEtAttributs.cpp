/*
 * Tests shared by attachment conditions on subjects, attributes and relative complements. They
 * read categories, lexemes and traits through helpers that take the node, and leave the finer
 * decisions to shared predicates. Two of those may act on the candidate, by its category or its
 * weight, so the point at which they are called is part of the behaviour.
 */
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// Mot::DonnePoidsTrait is OctetTraitMot; SArbre::FilsEstMarque
// SArbre::EstFilsMarque; span flag 0x400 SArbre::ADeterminant.

using namespace outils_noeud;

bool AttributDuSujet(SArbre* tete, SArbre* dependant, SArbre** attribut)
{
    // Cleared before the first test, so an early refusal never leaves the caller an old pointer.
    if (attribut != nullptr) *attribut = nullptr;
    if (!AvecNoyau(tete) || !AvecNoyau(dependant)) return false;
    if (!EstLexie(tete, lexie::etre) && !EstLexie(tete, 1056) && !EstLexie(tete, 922)) return false;
    const uint16_t c = dependant->DonneCategorie();
    if (!((c == 113 && !EstLexie(dependant, lexie::je)) || c == 511)) return false;
    SArbre* fils = FilsGauche(tete, fonction::attributDuSujet);
    // Handed over before the child is judged: the caller may receive a child although the answer
    // is false.
    if (attribut != nullptr) *attribut = fils;
    if (fils == nullptr || fils->DonneNoyau() == nullptr) return false;
    const uint16_t cf = fils->DonneCategorie();
    // EstAdjectivalAdmis stays last, since it may set the candidate category; it is reached just
    // when the other tests hold.
    return (cf == 51 || cf == 208) && EstComplement18Lexie108Ou326(fils) && EstAdjectivalAdmis(fils);
}

bool Lexie110IndicatifPresentPluriel(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::avoir)) return false;
    // Mood, tense and person are bit tests, so a person mask of 5 passes; the number must be
    // exactly 2, so 3 fails.
    return (noeud->DonneModes() & 1) != 0 && (noeud->DonneTemps() & 1) != 0 && (noeud->DonnePersonnes() & 4) != 0 &&
           noeud->DonneNombre() == 2;
}

bool DernierNoeudAdjectifATrait(SArbre* dernier, SArbre* dependant, SArbre* tete, uint16_t trait)
{
    const Mot* r = Noyau(dernier);
    if (r == nullptr || !AvecNoyau(dependant) || !AvecNoyau(tete) || dependant->DonneCategorie() == 431) return false;
    // A noun (45) is accepted here when its node has a determiner.
    if (!r->EstCategorie(51, false) && !(r->EstCategorie(45, false) && dernier->ADeterminant())) return false;
    // The junction with the dependant may be made by the last node itself or by its incidental
    // right child.
    if (!FinitOuCommence(dernier, dependant) &&
        !FinitOuCommence(FilsDroit(dernier, fonction::elementIncident), dependant))
        return false;
    // The degree is compared for equality: 127 or 129 would not do.
    if (OctetTraitMot(r, trait) != 128 || tete->EstFilsMarque(dernier)) return false;
    if (dependant->DonneCategorie() == 424)
        return (r->ATrait(2175) || r->ATrait(2532)) && !EstLexie(tete, lexie::avoir);
    return true;
}

bool PondereCooccurrencesEtComplementRelatif(SArbre* noeud, SArbre* autre, bool pondere)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // The weighing runs first and whatever the outcome: a pair refused below has still been
    // through it. The second predicate is asked when the first holds.
    PondereSelonCooccurrencesPaire(noeud, autre, pondere);
    return ConditionCoocPronomRelatif(noeud, autre) && EstVerbalMarque2OuDescendantRelatif(noeud, autre);
}
