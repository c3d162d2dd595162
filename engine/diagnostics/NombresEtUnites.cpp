/*
 * Checks how a number and its unit are written together, the familiar numerals of durations, and
 * suspension points standing at the root. The unit check first picks the number among the children
 * of the noun or the determiner it is given, then separates units without a number, units written
 * in full, symbols and other abbreviations. Two of its paths change the analysis before the remark
 * is raised: one rewrites the number in figures, the other gives the unit its long form. Their
 * tests therefore come before the change.
 */
#include "engine/diagnostics/NombresEtUnites.h"

#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/PonctuationEtDates.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/donnees/NombresUnites.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre; Mot::ATrait337A345 is Mot::ATrait337A339Ou345;
// SArbre::UnFilsSatisfaitAvecFonction is SArbre::UnFilsSatisfaitCode;
// EcritNombreEnChiffres is SArbre::RemplaceParChiffres (the node that
// receives the leftmost word answers); SArbre::NAQueDesFilsIgnores with the
// commas is SArbre::SansFilsSignificatif(true).

using namespace outils_descriptions;
using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

// Zero stands for a missing head word and matches none of the categories compared here, so callers
// can compare without a test of their own.
uint16_t CategorieMot(SArbre* x)
{
    const Mot* m = Noyau(x);
    return m != nullptr ? m->DonneCategorie() : 0;
}

// Accepts any reading, so that the search using it answers whether another reading of the same
// extent exists at all.
bool Toujours(Mot*, void*)
{
    return true;
}

bool TousFilsGauchesDeFonction(SArbre* n, int32_t fonction)
{
    const int32_t codes[] = {fonction};
    return n->FonctionsFilsGauchesParmiV(false, nullptr, nullptr, false, 1, codes);
}

// Every child, commas skipped, of one of the two functions; the first child
// of function `premiere` is kept.
SArbre* PremierFilsSiTousParmi(SArbre* n, int32_t premiere, int32_t autre)
{
    SArbre* fils = nullptr;
    const int32_t codes[] = {premiere, autre};
    if (!n->FonctionsFilsParmiV(true, &fils, nullptr, true, 2, codes)) return nullptr;
    // Looked up again by function, because a node whose children are all of function `autre`
    // passes the test above but has nothing to return.
    SArbre* c = Fils(n, static_cast<uint16_t>(premiere));
    return c;
}

// The number rewritten in figures; the node of its first word, or null when
// it cannot be.
SArbre* RemplaceNombreEnLettres(SArbre* m)
{
    Analyseur* analyseur = DonneAnalyseurCourant();
    Analex* analex = analyseur != nullptr ? analyseur->DonneAnalex() : nullptr;
    SArbre* gauche = nullptr;
    // The rewriting answers for success only; the node to work with afterwards is the one received
    // in gauche, which is where the caller puts its remark.
    return analex != nullptr && m->RemplaceParChiffres(analex, nullptr, &gauche) != nullptr ? gauche : nullptr;
}

}  // namespace

bool EstCardinalPlurielDeValeur(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !noeud->EstCardinal() || EstLexie(noeud, lexie::unNombre)) return false;
    const uint16_t c = CategorieMot(noeud);
    // A number in figures (71) must also be a positive integer; numbers of the other accepted
    // categories need no such test.
    return c != 70 && (c != 71 || EstEntierPositif(noeud->DonneNoyau()));
}

bool NoyauEstCategorie69Ou76Ou73(SArbre* noeud)
{
    const uint16_t c = CategorieMot(noeud);
    return c == 69 || c == 76 || c == 73;
}

bool EstNumeral8Ou15IntroduitParLexie166(SArbre* noeud)
{
    const uint16_t c = CategorieMot(noeud);
    if (c != 69 && c != 71) return false;
    const int64_t v = noeud->DonneValeurNombre();
    if (v != 8 && v != 15) return false;
    SArbre* premier = nullptr;
    const int32_t codes[] = {223};
    // A numeral without children fails here too, since premier then stays null and has no lexeme
    // to match.
    return noeud->FonctionsFilsParmiV(true, &premier, nullptr, false, 1, codes) &&
           EstLexie(premier, lexie::enPreposition);
}

bool NoyauEstAbreviation(SArbre* noeud)
{
    const Mot* m = Noyau(noeud);
    return m != nullptr && m->ATrait337A339Ou345();
}

Mot* CreeLectureFormeLongue(Mot* mot)
{
    if (mot == nullptr) return nullptr;
    Mot* longue = mot->ChercheVarianteListee();
    // A search that returns the word itself has found no longer form, so it counts as none and the
    // caller replaces nothing.
    return longue != mot ? longue : nullptr;
}

void VerifieNombreEtUnite(const typLien* lien, SArbre* d)
{
    SArbre* n = N(lien);
    if (CategorieMot(n) != 45) return;
    const bool mesure = ATraitSemantique(n, 1703);
    const bool symbole = ATraitSemantique(n, 1717);
    // With trait 1703, the noun is turned away only if it has trait 346 and fails the joint test.
    // Without trait 1703, passing the joint test is required.
    if (mesure ? ATrait(n, 346) && !NoyauATrait346EtSemantique1717(n) : !NoyauATrait346EtSemantique1717(n)) return;
    SArbre* a = symbole ? Fils(n, fonction::montant) : nullptr;
    if (a == nullptr) a = FilsGauche(n, fonction::determinant);
    if (a != nullptr && CategorieMot(a) == 76 && FilsGauche(a, 186) != nullptr) return;
    SArbre* x = FilsGauche(n, fonction::quantifieur);
    SArbre* y = Fils(n, fonction::montant);
    const bool determinantNombre = AvecNoyau(d) && (DeClasse(d, 583) || EstDeterminantATrait1064Singulier(d));
    if (x == nullptr && y == nullptr && !determinantNombre) {
        // A unit without a number beside it.
        if (!NoyauEstAbreviation(n) || n->AAutreLectureMemeEtendue(&Toujours, nullptr)) return;
        if (lien->maFonction == 0 && n->SansFilsSignificatif(true)) return;
        if (TousFilsGauchesDeFonction(n, 203) || TousFilsGauchesDeFonction(n, 295)) return;
        if (FilsGauche(n, 264) != nullptr || FilsDroit(n, 266) != nullptr) return;
        Remarque(n, kAbreviationSansNombre, [&](typContexte& c) { ComposeAbreviationSansNombre(c, n); });
        return;
    }
    // One of the three is present, otherwise the branch above would have returned. Children of the
    // noun come before the determiner passed in.
    SArbre* m = x != nullptr ? x : y != nullptr ? y : d;
    if (mesure && !NoyauEstAbreviation(n)) {
        if (EstLexie(n, lexie::heure) || !ATrait(n, 1294) || !AvecNoyau(m)) return;
        const int64_t v = m->DonneValeurNombre();
        // Only small whole numbers in figures are concerned: «5 kilomètres» passes with 5, and 16
        // is the last value to pass, 17 being left alone.
        if (EstCardinalPlurielDeValeur(m) && CategorieMot(m) == 71 && v != SArbre::kSansValeur && v <= 16 &&
            FilsGauche(m, 179) == nullptr)
            Remarque(m, kUniteLonguePetitNombre, [&](typContexte& c) { ComposeUniteLonguePetitNombre(c, n, m); });
        // Separate from the limit of 16 above: this remark depends on the indicator of the number
        // alone and is placed on the unit.
        if (CategorieMot(m) == 71 && m->DonneNoyau()->AIndicateurs(0x1000000))
            Remarque(n, kNombreDecimalEtUnite, [&](typContexte& c) { ComposeNombreDecimalEtUnite(c, m, n); });
        return;
    }
    // From here the unit is abbreviated or a symbol. A number already in figures agrees with it,
    // so only numbers of other categories go on.
    if (!AvecNoyau(m) || NoyauPeutAvoirSemantique1674(n) || CategorieMot(m) == 71 || CategorieMot(m) == 94) return;
    if (symbole) {
        if (m->UnFilsSatisfaitCode(&FonctionHors14_152_186)) return;
        // The last word of the number must be a numeral too. This is tested before the call below,
        // since that call alters the tree.
        if (!NoyauEstCategorie69Ou76Ou73(m->DonneDernierNoeud())) return;
        SArbre* z = RemplaceNombreEnLettres(m);
        if (!AvecNoyau(z)) return;
        Remarque(z, kSymboleEtNombreEnLettres, [&](typContexte& c) { ComposeSymboleEtNombreEnLettres(c, n); });
        return;
    }
    Mot* longue = CreeLectureFormeLongue(n->DonneNoyau());
    if (longue == nullptr) return;
    // The long form is installed first, so the text of the remark is composed from a node that
    // already carries it. Without a long form the node keeps its word.
    n->MetsNoyau(longue);
    Remarque(n, kNombreLongUniteAbregee, [&](typContexte& c) { ComposeNombreLongUniteAbregee(c, m, n); });
}

void VerifieNumeralFamilier(const typLien* lien)
{
    SArbre* n = N(lien);
    if (!AvecNoyau(n)) return;
    SArbre* c = nullptr;
    if (ATraitSemantique(n, 1664))
        c = PremierFilsSiTousParmi(n, 85, 227);
    else if (EstLexie(n, 434) || EstLexie(n, 591))
        c = PremierFilsSiTousParmi(n, 91, 227);
    // When neither lexical group matched, c is still null and the check ends here.
    if (!AvecNoyau(c) || !EstNumeral8Ou15IntroduitParLexie166(c)) return;
    if (!n->IntroducteurEstDeCategorie(6))
        Remarque(n, kNumeralFamilier, [&](typContexte& t) { ComposeNumeralFamilier(t, n, c, n, c); });
    // Independent of the remark above: a numeral in figures is reported even when the introducer
    // of category 6 has silenced the first one.
    if (CategorieMot(c) == 71) Remarque(c, kNumeralEnLettres, [&](typContexte& t) { ComposeNumeralEnLettres(t, c); });
}

void VerifiePointsDeSuspensionEntreCrochets(SArbre* noeud, uint16_t fonction)
{
    // Two categories are compared: 180 is that of the head word, 268 that of the node built on it.
    if (CategorieMot(noeud) != 180 || noeud->DonneCategorie() != 268 || !ATrait(noeud, 1234) || fonction != 0) return;
    const int32_t codes[] = {203, 202};
    if (!noeud->FonctionsFilsParmiV(false, nullptr, nullptr, false, 2, codes)) return;
    Remarque(noeud, kPointsDeSuspensionEntreParentheses,
             [](typContexte& c) { ComposePointsDeSuspensionEntreParentheses(c); });
}
