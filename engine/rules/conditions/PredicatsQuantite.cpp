/*
 * Answers yes-or-no questions about quantity groups from the traits of a node's head word and from
 * the functions of its children. Small tests feed larger ones: the right-child lists of
 * ComplementsDeQuantite6 and ComplementsDeQuantite8 lead through ComplementDeQuantiteAdmis to
 * either ComplementDeNomAdmis or ComplementAdmisApresQuantite, and ClasseAccordQuantite tries the
 * function 38 and introducer tests in a fixed order. The code keeps no state of its own between
 * calls. Most tests check for a head word first, because the member calls after that check
 * dereference the node.
 */
#include "engine/rules/conditions/PredicatsQuantite.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;
using notation_conditions::AUnSens;

namespace {

// Looks at the node alone and not at its head word, so a caller that also needs the word must ask
// AvecNoyau itself.
bool DeCategorieArbre(const SArbre* x, uint16_t categorie)
{
    return x != nullptr && x->DonneCategorie() == categorie;
}

}  // namespace

bool AQuantifieur197(SArbre* n)
{
    return ATraitSemantique(n, 1711) &&
           (n->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr ||
            n->DonneFilsGaucheDeFonction(fonction::jourDuMois) != nullptr) &&
           n->DonneFilsDroitDeFonction(41) == nullptr;
}

bool EstQuantiteNumerique(SArbre* n)
{
    return AvecNoyau(n) && (NoyauATrait1082(n) || n->EstCardinalPluriel());
}

bool EstNomDeMesure(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    return AQuantifieur197(n) || ATraitSemantique(n, 1664) ||
           (ATraitSemantique(n, 1828) && n->DonneFilsDroitDeFonction(41) == nullptr);
}

// Unlike EstNomQuantiteTrait1176, this leaves out AQuantifieur197: a head with semantic trait 1711
// and a left child of function 197, but none of the other traits, passes there and fails here.
bool EstNomDeMesureOuTrait1176(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    return ATraitSemantique(n, 1664) || (ATraitSemantique(n, 1828) && n->DonneFilsDroitDeFonction(41) == nullptr) ||
           ATrait(n, 1176);
}

bool EstNomQuantiteTrait1176(SArbre* n)
{
    return EstNomDeMesure(n) || ATrait(n, 1176);
}

bool EstLexie450Ou419SansFils23(SArbre* n)
{
    return (EstLexie(n, 450) || EstLexie(n, 419)) && n->DonneFilsGaucheDeFonction(23) == nullptr;
}

bool ComplementDeQuantite85Admis(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    SArbre* c = nullptr;
    // 85 must stay first in the list, since c receives the child of the first function named; with
    // 43 first, the wrong child would go to ComplementDeNomAdmis.
    if (!n->FonctionsFilsDroitsParmi(&c, nullptr, true, 85, 43)) return false;
    return c == nullptr || ComplementDeNomAdmis(n, c);
}

bool ComplementsDeQuantite5(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    SArbre* c = nullptr;
    if (!n->FonctionsFilsDroitsParmi(&c, nullptr, true, 248, 43, 41, 85, fonction::elementIncident)) return false;
    // c is the child of function 248 here, not the one of 85, which the next line refuses
    // outright.
    if (c != nullptr && !DeClasse(c, 624) && c->DonneCategorie() != 454) return false;
    return n->DonneFilsDroitDeFonction(85) == nullptr;
}

bool ComplementsDeQuantite6(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    SArbre* c = nullptr;
    // The list test has to run before ComplementDeQuantiteAdmis because it fills c. A c left null
    // is meaningful: it sends that call to the child of function 137.
    return n->FonctionsFilsDroitsParmi(&c, nullptr, true, 85, 204, 137, 43, 41, fonction::elementIncident) &&
           ComplementDeQuantiteAdmis(n, c);
}

bool ComplementsDeQuantite8(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    SArbre* c = nullptr;
    return n->FonctionsFilsDroitsParmi(&c, nullptr, true, 85, 137, 43, 41, fonction::pointDeComparaison,
                                       fonction::elementIncident, 27, 201) &&
           ComplementDeQuantiteAdmis(n, c);
}

bool ComplementDeQuantiteAdmis(SArbre* n, SArbre* c)
{
    if (!AvecNoyau(n)) return false;
    // The child of 85 decides alone: when n has children of both 85 and 137, the one of 137 is not
    // examined here.
    if (c != nullptr) return ComplementDeNomAdmis(n, c);
    SArbre* epithete = n->DonneFilsDroitDeFonction(137);
    return epithete == nullptr || ComplementAdmisApresQuantite(n, epithete);
}

bool ComplementAdmisApresQuantite(SArbre* n, SArbre* c)
{
    if (c == nullptr) return true;
    if (!AvecNoyau(n) || !AvecNoyau(c)) return false;
    // Either trait admits the complement at once, whatever its link to n and even if it is a
    // participle with right dependants.
    if (ATrait(c, 2152) || ATrait(c, 2061)) return true;
    if (!n->EstFilsMarqueOuCooc(c) && !NoyauEstLexie536_640_226_981(c)) return false;
    return c->DonneCategorie() != 208 || c->SansFilsDroit(true);
}

bool ComplementIntroduitPar335Cardinal(SArbre* n)
{
    SArbre* x = FilsDroit(n, 85);
    return AvecNoyau(x) && x->IntroducteurEstLexie(lexie::surPreposition) && x->EstCardinalPluriel();
}

// Tries functions 85, 87 and 91 in turn. A child that fails its own test does not end the search,
// so a head with an unsuitable complement of 85 can still pass through 87 or 91.
bool ComplementIntroduitDeMesure(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    if (SArbre* x = n->DonneFilsDroitDeFonction(85); AvecNoyau(x)) {
        SArbre* i = x->DonneIntroducteur();
        // The ban on left dependants of the introducer applies only to the two lexemes;
        // EstIntroduitPar263Semantique1862 is asked without it.
        if (AvecNoyau(i) && (((EstLexie(i, lexie::apres) || EstLexie(i, lexie::avant)) && i->SansFilsGauche(false)) ||
                             EstIntroduitPar263Semantique1862(x)))
            return true;
    }
    if (SArbre* x = n->DonneFilsDroitDeFonction(87); AvecNoyau(x) && x->DonneCategorie() == 436) {
        SArbre* i = x->DonneIntroducteur();
        if (EstLexie(i, lexie::apres) || EstLexie(i, 455)) return true;
    }
    SArbre* x = n->DonneFilsDroitDeFonction(91);
    if (!AvecNoyau(x) || x->DonneCategorie() != 469) return false;
    SArbre* l = x->DonneFilsGaucheDeFonction(95);
    return EstLexie(l, 456) || EstLexie(l, 421);
}

bool ComplementDeFonction38Lexie611Ou573(SArbre* n)
{
    SArbre* c = FilsDroit(n, 38);
    return EstLexie(c, 611) || EstLexie(c, 573);
}

bool ComplementDeFonction38Quantite(SArbre* n)
{
    SArbre* c = FilsDroit(n, 38);
    if (!AvecNoyau(c)) return false;
    if ((EstLexie(c, 450) || EstLexie(c, 419) || EstLexie(c, 435)) && c->DonneFilsGaucheDeFonction(23) == nullptr)
        return true;
    if (ATrait(c, 1057) && EstLexie(c->DonneFilsGaucheDeFonction(18), lexie::plus)) return true;
    return ATrait(c, 1016);
}

bool ComplementDeFonction145EstLexie255Ou183(SArbre* n)
{
    SArbre* c = FilsDroit(n, 145);
    if (!AvecNoyau(c) || (c->DonneCategorie() != 278 && c->DonneCategorie() != 313)) return false;
    SArbre* l = c->DonneFilsGaucheDeFonction(150);
    if (!EstLexie(l, lexie::ou) && !EstLexie(l, lexie::et)) return false;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // A determiner has to be present: a head without one is refused, not treated as lacking trait
    // 1080.
    return AvecNoyau(d) && !ATrait(d, 1080);
}

// Having no child of function 38 does not make this false; the test is whether the right children
// fit what the head allows.
bool AComplementDeFonction38Admis(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    const bool quantifieur = AQuantifieur197(n);
    SArbre* c = nullptr;
    // Once this list matches, the answer is final. A head of semantic trait 1828 that is no
    // quantifier fails with a child of 38, and passes without one. When the list does not match,
    // the later lists still apply: a child of function 27 is missing here but accepted by the last
    // list.
    if ((ATraitSemantique(n, 1828) || quantifieur) &&
        n->FonctionsFilsDroitsParmi(&c, nullptr, true, 38, 41, 39, 137, fonction::pointDeComparaison,
                                    fonction::elementIncident, 22))
        return c == nullptr || (quantifieur && EstCategorie(c, 35) && ATrait(c, 1016));
    if (ATraitSemantique(n, 1664) &&
        n->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 39, 43, 100, 137, fonction::pointDeComparaison,
                                    fonction::elementIncident, 22, 27))
        return true;
    return n->FonctionsFilsDroitsParmi(nullptr, nullptr, true, 39, 137, fonction::pointDeComparaison,
                                       fonction::elementIncident, 22, 27);
}

bool AComplementDeFonction38SansFils137(SArbre* n)
{
    return AComplementDeFonction38Admis(n) && n->DonneFilsDroitDeFonction(137) == nullptr;
}

// The determiner d matters only for lexeme 757, where a null d refuses; the route through semantic
// trait 1511 never looks at it.
bool ComplementDeQuantiteEstime(SArbre* n, SArbre* x, SArbre* d)
{
    if (!AvecNoyau(n) || !AvecNoyau(x) || (!DeClasse(x, 636) && x->DonneCategorie() != 405)) return false;
    if (AUnSens(x, 1511) && ((!NoyauATrait1166OuEstFraction(n) && !ATrait(n, 1195)) || AUnSens(x, 1862))) return true;
    if (EstLexie(n, 757)) return n->EstFilsMarque(x) && d != nullptr && d->DonneNombre() == 1;
    return false;
}

bool ComplementDePronomIndefiniQuantifie(SArbre* n)
{
    if (!AvecNoyau(n)) return false;
    SArbre* x = nullptr;
    // The branches are empty because the conditions do the work: each one fills x and requires
    // that no right child has another function. x can still be null afterwards, which the
    // AvecNoyau test below catches.
    if (EstLexie(n, 765) && n->FonctionsFilsDroitsParmi(&x, nullptr, true, 108)) {
    } else if ((EstLexie(n, 797) || EstLexie(n, 657)) && n->FonctionsFilsDroitsParmi(&x, nullptr, true, 85)) {
    } else {
        return false;
    }
    if (!AvecNoyau(x) || !(ATrait(x, 539) || EstNomQuantiteTrait1176(x)) || !DeClasse(x, 636)) return false;
    SArbre* d = x->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!AvecNoyau(d)) return false;
    if (ATrait(d, 1066)) return ComplementsDeQuantite5(x) || ComplementsDeQuantite8(x);
    if (!ATrait(d, 1068) && !ATrait(d, 1072)) return false;
    // Trait 1068 on the determiner lifts this exclusion; it binds only determiners admitted
    // through 1072 alone.
    if (!ATrait(d, 1068) && (EstLexie(x, lexie::fois) || EstLexie(x, 410) || AQuantifieur197(x))) return false;
    if (SArbre* c = x->DonneFilsDroitDeFonction(85)) return c->DonneCategorie() == 405;
    return true;
}

// The flags are only ever set to true, never cleared, so the caller must initialise both before
// the call.
bool ClasseAccordQuantite(SArbre* n, bool* a, bool* b)
{
    if (!AvecNoyau(n) || EstQuantiteNumerique(n) || EstLexie(n, lexie::an) || EstLexie(n, 842) ||
        EstLexie(n, lexie::temps))
        return false;
    // The order decides the class. Take a child of function 38, category 35 and trait 1016, with
    // no child of 137: under a head passing AQuantifieur197 it is caught here and sets *a, while
    // under a head with neither semantic trait 1711 nor 1828 this test fails and the next sets *b.
    if (AComplementDeFonction38SansFils137(n)) {
        *a = true;
        return true;
    }
    if (ComplementDeFonction38Quantite(n) || ComplementIntroduitDeMesure(n)) {
        *b = true;
        return true;
    }
    if (ComplementDeFonction38Lexie611Ou573(n)) {
        *a = true;
        return true;
    }
    return false;
}

bool ComplementDeNomAdmis(SArbre* n, SArbre* complement)
{
    // The test leaves the candidate as it was.
    return EstComplementDeNomAdmis(n, complement, true);
}

// The weighing happens before the child tests, so a false result does not mean that the
// candidate's weight is unchanged.
bool VerifieDeterminantNumeral(SArbre* n, bool admetFils241, bool admetAutresFils)
{
    if (!AvecNoyau(n)) return false;
    SArbre* d = n->DonneFilsGaucheDeFonction(fonction::determinant);
    if (AvecNoyau(d) && d->DonneNombre() == 2 && ATrait(d, 1066)) {
        // A value without an exact number (overflowing, unknown) is not 11
        // or more.
        const int64_t valeur = n->DonneValeurNombre();
        // With a child of function 234, a value of 11 weighs the candidate and a value of 10
        // leaves it alone.
        if (n->DonneFilsDroitDeFonction(234) != nullptr && valeur != SArbre::kSansValeur && valeur >= 11)
            PondereCandidat(25, true);
    } else if (n->DonneFilsGaucheDeFonction(289) == nullptr) {
        return false;
    }
    if (!admetFils241 && n->DonneFilsDeFonction(241) != nullptr) return false;
    // Checks children on both sides of the head, unlike the right-child lists above. As 241 is not
    // listed, a child of that function is refused when admetAutresFils is false, even if
    // admetFils241 is true.
    return admetAutresFils || n->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 289, 234);
}

bool EstGroupeDeQuantiteFige(SArbre* /*n*/)
{
    return false;
}

bool EstAdjectifTrait2528SousFonction45(SArbre* fils, uint16_t fonction)
{
    // The parameter has the same name as the namespace, yet the qualified name resolves: C++
    // ignores variables when it looks up a name before "::".
    return fonction == fonction::attributDuSujet && DeCategorieArbre(fils, 51) && ATrait(fils, 2528);
}

bool EstGroupe484Introduit1258(SArbre* n)
{
    return DeCategorieArbre(n, 484) && AvecNoyau(n) && n->IntroducteurATrait(1258);
}
