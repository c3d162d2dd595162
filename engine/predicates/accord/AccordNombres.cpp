/*
 * Checks the complement of a number word and makes a noun and its determiner agree, raising
 * detections for what changed. ComplementDeNombreAccorde filters the complement and, when
 * applying, hands it with its determiner to AccordeDeterminantAvecNoyau, which settles number and
 * then gender through AccordeEnNombre and AccordeEnGenre. Those can lead back here through the
 * quantity test, which they run without applying.
 */
#include "engine/predicates/accord/AccordNombres.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

// The determiner takes the noun's number: "<determiner> prend le nombre de
// <noun>, qu’il détermine."
void SignaleNombrePrisDuNoyau(SArbre* noyau, SArbre* determinant)
{
    typContexte contexte;
    contexte.AjouteMot(determinant->DonneNoeudDesFils(), 1);
    contexte.AjouteTexte(" prend le nombre de ");
    contexte.AjouteMot(noyau->DonneNoeudDesFils(), 1);
    contexte.AjouteTexte(", qu’il détermine."_mr);
    determinant->SignaleDetection(55, 2, 27, &contexte, 381, 1, 0);
}

}  // namespace

bool AccordeDeterminantAvecNoyau(SArbre* n, SArbre* d, bool signale, bool fraction)
{
    if (!AvecNoyau(n) || !AvecNoyau(d)) return false;
    // Read before any agreement is made, because the later tests must compare the original
    // numbers, not those just imposed.
    const uint16_t m = n->DonneNombre();
    const uint16_t q = d->DonneNombre();
    bool nombreChange = false;
    if (signale && !fraction &&
        (DeClasse(d, 583) || (NoyauATrait1072EtTrait442DeValeur32(d) &&
                              !(NoyauATrait1069HorsSemantique1641Et1668(n) && NoyauATrait1069DeValeur128(n))))) {
        AccordeEnNombre(d, 2, false);
        SignaleNombrePrisDuNoyau(n, d);
        if (m != 2) {
            AccordeEnNombre(n, 2, false);
            // Narrowing an ambiguous noun is no correction: m = 1 becomes plural and is reported,
            // m = 3 becomes plural silently.
            nombreChange = m != 3;
        }
    } else if (m != q) {
        if (m == 3) {
            AccordeEnNombre(n, static_cast<uint8_t>(q), false);
        } else if (n->EstNombreVariable()) {
            AccordeEnNombre(n, static_cast<uint8_t>(q), false);
            nombreChange = true;
        }
    }
    bool genreChange = false;
    const uint16_t u = n->DonneGenre();
    const uint16_t w = d->DonneGenre();
    // Equal genders need nothing. With u = 3 and w = 2 the noun is narrowed to feminine without a
    // report; with u = 1 and w = 2 only a variable noun changes, and that is reported.
    if (u == w) {
    } else if (w == 3) {
        AccordeEnGenre(d, static_cast<uint8_t>(u), false);
    } else if (u == 3) {
        AccordeEnGenre(n, static_cast<uint8_t>(w), false);
    } else if (n->EstGenreVariable()) {
        AccordeEnGenre(n, static_cast<uint8_t>(w), false);
        genreChange = true;
    }
    // One detection covers both features, with gender taking precedence in its argument; a change
    // of number alone therefore still gives a false result.
    if (nombreChange || genreChange) SignaleDesaccord(n, d, genreChange ? 1 : 0, 70, 40, 381);
    return genreChange;
}

bool ComplementDeNombreAccorde(SArbre* x, SArbre* y, SArbre** sortie, bool indulgent, bool applique)
{
    if (!AvecNoyau(x) || !SansMarques18F00000(x)) return false;
    SArbre* d = x->DonneFilsGaucheDeFonction(fonction::determinant);
    // A test that fails: false, unless the lenient form lets a determiner of
    // class 583 through.
    const bool passe = indulgent && DeClasse(d, 583);
    if (d != nullptr) {
        if (!EstCategorie(d, 53) && !passe) return false;
        if (EstLexie(y, 1125) && !passe) return false;
        if (ATrait(y, 2104) && ATrait(y->DonneFilsGaucheDeFonction(fonction::determinant), 1066) &&
            y->DonneFilsGaucheDeFonction(138) == nullptr)
            return false;
        const bool f = NoyauATrait1166OuEstFraction(y) || ATrait(y, 1195);
        // The determiner must be plural and nothing else: masks 1 and 3 both fail unless one of
        // the listed exceptions holds.
        if (d->DonneNombre() != 2 && !f && !NoyauATrait1072EtTrait442DeValeur32(d) && !passe) return false;
        // Reached once the tests have passed, so a refused complement is never modified. For a
        // fraction or similar word, `f` turns off the forced plural.
        if (applique) AccordeDeterminantAvecNoyau(x, d, true, f);
    } else if (x->DonneNombre() != 2) {
        // With no determiner to show the number, the noun itself must be unambiguously plural;
        // mask 3 is not enough.
        return false;
    }
    if (sortie != nullptr) *sortie = x;
    return true;
}

bool NomATrait1421QuantiteAvecComplement(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && ATrait(noeud, 1421) && EstQuantiteAvecComplementVerifiee(noeud);
}
