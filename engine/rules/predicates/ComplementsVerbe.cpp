/*
 * Tests whether a verb or participle can take a given complement, from the traits, lexemes and
 * node categories of both head words, the neighbouring words and the children already attached.
 * The boolean tests read the tree and change nothing; PondereVerbeInfinitif59 also lowers the
 * weight of the current candidate when its flag is set. AdmetComplementTrait1016 calls
 * MotSuivantConvientATrait1039, which leaves the choice of the determiner test to a local helper.
 * In these functions a missing node and a node without a head word are refused alike, before any
 * weighting.
 */
#include "engine/rules/predicates/ComplementsVerbe.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::DonneTempsRelatif is
// SArbre::DonneTemps; "b precedes a" is SArbre::Precede(b, a).

namespace {

using lectures_noeud::Apres;

// Accepts a null node, so one null check on the result covers both a missing child and a child
// without a head word.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// The determiner test, before a preposition 6, that a word of trait 1039
// asks of the reading after the node.
bool SuiviDuDeterminantDemande(SArbre* noeud, const Mot* mot)
{
    // The trait is read before the lexemes, so a word of trait 1029 asks for trait 1083 even if
    // its lexeme appears further down.
    if (mot->ATrait(1029)) return Apres<&MotEstDeterminant55ATrait1083AvantPreposition6>(noeud);
    if (mot->EstLexie(lexie::tres) || mot->EstLexie(1133))
        return Apres<&MotEstDeterminant55ATrait1084AvantPreposition6>(noeud);
    if (mot->EstLexie(lexie::beaucoup)) return Apres<&MotEstDeterminant55ATrait1087AvantPreposition6>(noeud);
    if (mot->EstLexie(702)) return Apres<&MotEstDeterminant55ATrait1088AvantPreposition6>(noeud);
    if (mot->EstLexie(lexie::bien)) return Apres<&MotEstDeterminant55ATrait1086AvantPreposition6>(noeud);
    if (mot->EstLexie(1170) || mot->EstLexie(633)) return Apres<&MotEstDeterminant55ATrait1085AvantPreposition6>(noeud);
    if (mot->EstLexie(lexie::plusNegation)) return Apres<&MotEstDeterminant55ATrait1299AvantPreposition6>(noeud);
    return Apres<&MotEstDeterminant55ATrait1089AvantPreposition6>(noeud);
}

bool EstCoordinationNoeud(SArbre* noeud)
{
    return noeud->EstCoordination();
}

// EstNonPronomSansComplementVirgule as a child callback, the other node as
// the value.
bool EstNonPronomSansComplementVirguleAvec(SArbre* fils, ValeurArbre autre, uint16_t /*fonction*/)
{
    // The callback value carries a node pointer: PondereVerbeInfinitif59 casts b to ValeurArbre
    // and this cast restores it. Pass nothing but an SArbre* through it.
    return EstNonPronomSansComplementVirgule(fils, reinterpret_cast<SArbre*>(autre));
}

}  // namespace

bool MotSuivantConvientATrait1039(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->ATrait(1039)) return false;
    if (Apres<&MotATrait1039SuiviDeDeterminantAttendu>(noeud)) return true;
    return SuiviDuDeterminantDemande(noeud, mot);
}

bool AdmetComplementTrait1016(SArbre* a, SArbre* b)
{
    const Mot* mot = Noyau(b);
    // a's head word is not read afterwards, but a node without one is refused all the same.
    if (mot == nullptr || Noyau(a) == nullptr) return false;
    if (mot->ATrait(1016)) {
        if (SArbre::Precede(b, a) && a->BordGaucheSatisfait(&NoyauEstQuantifiantNominal)) return true;
        // Here the order is reversed: a comes first, then b, then the quantifier. If neither order
        // fits, a word of trait 1016 is not refused but goes on to the tests below.
        if (SArbre::Precede(a, b) && Apres<&MotEstQuantifiant>(b)) return true;
    }
    // Placed after the trait 1016 tests, so a marked b can still be accepted by them; the marks
    // close only the remaining paths.
    if (!SansMarques18F00000(b)) return false;
    if (MotSuivantConvientATrait1039(b)) return true;
    if (mot->ATrait(375) &&
        (!mot->EstLexie(lexie::davantage) || Apres<&MotEstAdverbeTrait1451OuTrait1037Sans1036>(b))) {
        const uint16_t c = b->DonneCategorie();
        // The other categories ask for MotEstAdverbeNonAmbigu, not known.
        if ((c == 36 || c == 37 || c == 287) && Apres<&MotEstAdverbe35Ou38SansTrait1046>(b)) return true;
    }
    // Also reached by a word of trait 375 whose own tests failed, so a word with both traits gets
    // a second chance.
    return mot->ATrait(1043) && Apres<&MotEstAdverbeComparatif36>(b);
}

bool EstInfinitifSansSujetNiLexie185(SArbre* a, SArbre* b)
{
    const Mot* verbe = Noyau(a);
    const Mot* mot = Noyau(b);
    if (verbe == nullptr || mot == nullptr) return false;
    // The mood must be 16 alone: a form that also reads as a present participle has 16 + 32 = 48
    // and is refused.
    if (a->DonneModes() != 16 || a->DonneFilsDroitDeFonction(11) != nullptr ||
        a->DonneFilsDroitDeFonction(252) != nullptr)
        return false;
    if (!verbe->EstLexie(lexie::etre) && IntroducteurEstLexie555Ou284AvecModifieur1022(b)) return false;
    if (!mot->ATrait(2525) && !(mot->ATrait(2526) && a->DonneTemps() == 16) &&
        !(mot->EstLexie(lexie::par) && b->DonneFilsDroitDeFonction(23) == nullptr) && b->DonneCategorie() != 154)
        return false;
    if (!mot->EstLexie(lexie::entre)) return true;
    return a->EstCoordination() || a->UnFilsDroitSatisfait(&EstCoordinationNoeud);
}

bool EstNonParticipeAvecComplement(SArbre* a, SArbre* b)
{
    const Mot* mot = Noyau(a);
    const Mot* participe = Noyau(b);
    if (mot == nullptr || participe == nullptr) return false;
    if (b->DonneCategorie() == 208 && participe->ATrait(2127)) {
        // Only the first child found, in the order 57, 52, 59, is examined: a child 57 that does
        // not start right after the head hides a suitable child 52.
        SArbre* p = b->DonneFilsDroitDeFonction(57);
        if (p == nullptr) p = b->DonneFilsDroitDeFonction(52);
        if (p == nullptr) p = b->DonneFilsDroitDeFonction(59);
        const Mot* pm = Noyau(p);
        // p needs no null check of its own, since Noyau gives a null word for a null p.
        if (pm != nullptr && p->DonneDebut() == b->DonneFinNoyau()) {
            if (pm->EstLexie(396)) return true;
            if (NoyauEstLexie673Ou803(p) && p->DonneCategorie() == 407 &&
                p->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 227)) {
                SArbre* d = p->DonneFilsGaucheDeFonction(fonction::determinant);
                if (Noyau(d) != nullptr && d->DonneNoyau()->ATrait(1068) && d->DonneNombre() == 1) return true;
            }
            SArbre* introducteur = nullptr;
            // The introducer must be of category 154, while the word tests below it bear on the
            // head of the group p, not on the introducer.
            if (p->DonneCategorie() == 437 && p->FonctionsFilsParmi(&introducteur, nullptr, false, 223) &&
                introducteur != nullptr && introducteur->DonneCategorie() == 154 &&
                (pm->EstCategorie(119) || pm->EstLexie(499) || pm->EstLexie(lexie::cela)))
                return true;
        }
    }
    // A participle that matches none of the patterns above is not refused for that; the answer
    // then depends on a alone.
    if (mot->EstCategorie(131) || mot->EstCategorie(132) || mot->EstCategorie(122) || mot->ATrait(1233)) return false;
    return !EstVerbalInfinitifOuCategorieArbre456_464_469_494(a);
}

bool PondereVerbeInfinitif59(SArbre* a, SArbre* b, bool pondere)
{
    const Mot* verbe = Noyau(a);
    const Mot* mot = Noyau(b);
    if (verbe == nullptr || mot == nullptr) return false;
    if (NoyauEstLexie269AvecFilsGauche23Lexie874(b) || EstLexie277Ou278DevantDeterminant110(a, b) ||
        !VerifieVerbeFini(a, b))
        return false;
    const uint16_t modes = a->DonneModes();
    // Exact comparison: moods 48 (16 + 32) skip this weighting, although the bit test further down
    // still counts them as infinitive. Before «pas» the two factors combine to 0.75 x 0.85, about
    // 64 %.
    if (modes == 16 && pondere) {
        PondereCandidat(75, true);
        if (mot->EstLexie(lexie::pas)) PondereCandidat(85, true);
    }
    if (a->DonneFilsGaucheDeFonction(187) == nullptr) {
        if ((modes & 16) != 0) return false;
        // A present participle of lexeme 219 before lexeme 278 is refused
        // whatever the flag; the flag only weighs.
        if (mot->EstLexie(lexie::plusNegation)) {
            if (modes == 32 && verbe->EstLexie(lexie::maintenir)) return false;
            PondereCandidat(75, pondere);
        } else {
            // The flag goes to PondereCandidat as its second argument, so without it the verb is
            // accepted here at an unchanged weight.
            PondereCandidat(verbe->ATrait(1289) ? 75 : 90, pondere);
        }
    }
    // A compound form, or one right child that passes the callback, is enough to make trait 1041
    // necessary.
    if (!a->EstFormeComposee() &&
        !a->UnFilsDroitSatisfaitAvecCode(&EstNonPronomSansComplementVirguleAvec, reinterpret_cast<ValeurArbre>(b)))
        return true;
    if (!mot->ATrait(1041)) return false;
    if (!pondere) return true;
    // These factors add to the earlier ones: with lexeme 752 and the right edge test they give 0.9
    // x 0.9 x 0.5, about 40 %, before counting the 75 % or 90 % of a verb without a left child
    // 187.
    PondereCandidat(90, true);
    if (mot->EstLexie(752)) PondereCandidat(90, true);
    if (a->BordDroitSatisfait(&EstVerbeAvecFils187SansFils24)) PondereCandidat(50, true);
    return true;
}
