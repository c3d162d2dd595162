/*
 * Answers yes-or-no questions about parse nodes, combining checks written here with optional
 * function pointers taken from DonneTestsBaseRegles. Each pointer is tested before use, and a null
 * one gives a neutral answer: an acceptance test admits, an exclusion or a search finds nothing.
 * Some paths also call PondereCandidat, so they act on the candidate as well as returning a
 * result, and the order of their checks matters.
 */
#include "engine/predicates/ConditionsBaseRegles.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/TestsBaseRegles.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

bool SujetEn113(SArbre* sujet)
{
    return sujet != nullptr && sujet->DonneNoyau() != nullptr && sujet->DonneNoyau()->DonneCategorie() == 113;
}

bool AccordSujetAttribut(SArbre* sujet, SArbre* noeud)
{
    const TestsBaseRegles& t = DonneTestsBaseRegles();
    return t.accordSujetAttribut == nullptr || t.accordSujetAttribut(sujet, noeud);
}

// Known lexeme 696 whose children are all determiners (function 110).
bool EstLexie696DeterminantsSeuls(SArbre* b)
{
    // The loop below looks for a child of another function, so a node with no children also
    // answers true, and ComplementNumeralAdmis refuses the bare word too.
    if (b->DonneNoyau() == nullptr || !b->DonneNoyau()->EstLexie(lexie::fois)) return false;
    const typFils* fils = b->DonneEntrees();
    for (int i = 0; i < b->DonneNbFils(); ++i)
        if (fils[i].maFonction != fonction::determinant) return false;
    return true;
}

}  // namespace

bool SujetAccepteAttribut(SArbre* sujet, SArbre* noeud)
{
    if (sujet == nullptr || noeud == nullptr) return false;
    // A category 113 subject is settled by agreement alone and does not reach the sujetAttribut
    // test.
    if (SujetEn113(sujet)) return AccordSujetAttribut(sujet, noeud);
    const TestsBaseRegles& t = DonneTestsBaseRegles();
    return t.sujetAttribut == nullptr || t.sujetAttribut(sujet, noeud);
}

bool SujetApresVerbeAccepteAttribut(SArbre* sujet, SArbre* noeud)
{
    if (sujet == nullptr || noeud == nullptr) return false;
    if (SujetEn113(sujet)) return AccordSujetAttribut(sujet, noeud);
    // Reached only by subjects outside category 113; a null node or a 113 subject returns earlier
    // and leaves the weight alone.
    PondereCandidat(25, true);
    return true;
}

bool ComplementNumeralAdmis(SArbre* a, SArbre* b)
{
    if (a == nullptr || b == nullptr) return false;
    const TestsBaseRegles& t = DonneTestsBaseRegles();
    if (EstLexie696DeterminantsSeuls(b)) return false;
    if (t.exclusionComplementNumeral != nullptr && t.exclusionComplementNumeral(a, b)) return false;
    if (a->DonneCategorie() == 71) {
        if (a->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr) return false;
        if (t.chercheFilsNombre != nullptr && t.chercheFilsNombre(a) != nullptr) return false;
        // Weighed before the tests on B and on the other children of A, so a pair refused further
        // down has already been weighed. Moving this line would change which candidates carry the
        // weight.
        PondereCandidat(85, true);
    }
    if (t.complementNumeral != nullptr && !t.complementNumeral(b)) return false;
    if (b->DonneFilsGaucheDeFonction(216) != nullptr || a->DonneFilsDroitDeFonction(44) != nullptr) return false;
    SArbre* f91 = a->DonneFilsDroitDeFonction(91);
    if (f91 == nullptr) return true;
    // A function 91 child without a head word refuses the pair, whereas having no such child
    // accepts it.
    return f91->DonneNoyau() != nullptr && f91->DonneNoyau()->ATrait(1064);
}

bool EstCategorie255OuDeterminantPluriel(SArbre* noeud, bool admet254)
{
    if (noeud == nullptr) return false;
    const uint16_t categorie = noeud->DonneCategorie();
    // Decided on the node category before the head word is read, so these nodes pass even without
    // one.
    if (categorie == 255 || (admet254 && categorie == 254)) return true;
    const Mot* noyau = noeud->DonneNoyau();
    // The number is a mask, and equality with 2 asks for plural alone: a determiner that can be
    // singular or plural (3) is refused.
    return noyau != nullptr && MotEstDeterminant(noyau) && noyau->ATrait(1064) && noeud->DonneNombre() == 2;
}

bool EstIndicatifSubjonctifOuConditionnel(SArbre* noeud)
{
    // Any one of the three low bits is enough: a mask of 18 passes through bit 2, while 16 alone
    // gives 0 and fails.
    return noeud != nullptr && noeud->DonneNoyau() != nullptr && (noeud->DonneModes() & 7) != 0;
}

namespace {

bool MotAvantTitre(Mot* mot, void*)
{
    // Without an installed test no word matches, the search finds nothing, and
    // NoyauTitreNonPrecede then rests on the title head alone.
    const TestsBaseRegles& t = DonneTestsBaseRegles();
    return t.motAvantTitre != nullptr && t.motAvantTitre(mot);
}

}  // namespace

bool NoyauTitreNonPrecede(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (!NoyauATrait1183Ou1184AvecComplements137_193_85(noeud, false)) return false;
    return noeud->ChercheMotPrecedent(&MotAvantTitre, nullptr) == nullptr;
}

void EcritDiagnosticMot(SArbre* noeud, Mot* mot)
{
    const TestsBaseRegles& t = DonneTestsBaseRegles();
    if (t.ecritDiagnosticMot != nullptr && noeud != nullptr) t.ecritDiagnosticMot(noeud, mot);
}

bool GroupeNominalIntroduitAvecQuantifiant(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* introducteur = noeud->DonneFilsGaucheDeFonction(227);
    if (introducteur == nullptr || introducteur->DonneDebut() != noeud->DonneDebut()) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The pieces must touch: with a group and its introducer starting at 4 and the introducer
    // ending at 5, the determiner must start at 5.
    if (determinant == nullptr || determinant->DonneDebut() != introducteur->DonneFin()) return false;
    const Mot* mot = determinant->DonneNoyau();
    // Here bit 2 is enough, so a number mask of 3 passes, unlike in
    // EstCategorie255OuDeterminantPluriel.
    if (mot == nullptr || !mot->ATrait(1066) || (determinant->DonneNombre() & 2) == 0) return false;
    return noeud->DonneFilsDeFonction(fonction::quantifieur) != nullptr &&
           NoyauATrait1069HorsSemantique1641Et1668(noeud) && NoyauATrait1069DeValeur128(noeud);
}
