/*
 * Settles special agreements, one per function: each tests a node, link or word and returns at the
 * first test that fails. Corrections set gender or number on the tree, with 1 for masculine or
 * singular and 2 for feminine or plural. An explanation is composed into a fresh typContexte, then
 * signalled on a node through SignaleAvecValeurs or on a word through SignaleSurMot. The functions
 * work alone, except that VerifiePlurielPuisquIlYEnA hands the quantity it finds to
 * SignaleNombreSelonQuantite.
 */
#include "engine/diagnostics/AccordsParticuliers.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/AccordsParticuliers.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: SArbre::DonneValeurNumerale is
// SArbre::DonneValeurNombre; Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie; SArbre::NAQueDesFilsIgnores (without
// the commas) is SArbre::SansFilsSignificatif(false);
// Mot::ATraitSemantiqueDUnSens is Mot::ATraitSemantiqueQualifie with no
// qualifier.

using namespace outils_descriptions;
using namespace outils_noeud;

namespace {

// The category is an argument apart because place names choose it at the call, while the other
// callers pass the one held in v.
void SignaleSurMot(Mot* mot, const ValeursDetection& v, int32_t categorie, typContexte& contexte)
{
    mot->SignaleDetectionListe1(v.type, v.gravite, v.numero, &contexte, categorie, v.drapeaux, v.extra);
}

}  // namespace

void SignaleNombreSelonQuantite(SArbre* noeud, SArbre* quantite)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(quantite)) return;
    const int64_t valeur = quantite->DonneValeurNombre();
    // The sentinel has to be ruled out before the comparison, or a quantity without a value would
    // be taken for a number.
    if (valeur == SArbre::kSansValeur) return;
    typContexte contexte;
    if (valeur < 2) {
        AccordeEnNombre(noeud, 1, false);
        ComposeQuantiteSingulier(contexte, noeud);
        SignaleAvecValeurs(noeud, kQuantiteSingulier, contexte);
    } else {
        AccordeEnNombre(noeud, 2, false);
        ComposeQuantitePluriel(contexte, quantite, noeud);
        SignaleAvecValeurs(noeud, kQuantitePluriel, contexte);
    }
}

void VerifiePlurielPuisquIlYEnA(const typLien* lien)
{
    SArbre* n = N(lien);
    if (!AvecNoyau(n)) return;
    AccordeEnGenre(n, 1, false);
    if (lien->maFonction == 105) {
        AccordeEnNombre(n, 2, false);
        if (SArbre* p = G(lien); AvecNoyau(p)) {
            typContexte contexte;
            ComposeQuantiteDuParent(contexte, p, n);
            SignaleAvecValeurs(n, kQuantiteDuParent, contexte);
        }
        return;
    }
    SArbre* quantite = FilsGauche(n, 186);
    // The second function is tried only when the first finds nothing and the kernel has another
    // reading of category 76. Without a quantity the number stays as it was, though the masculine
    // is already set.
    if (quantite == nullptr && n->DonneNoyau()->ExisteAutreLectureDeCategorie(76))
        quantite = FilsGauche(n, fonction::quantifieur);
    if (quantite == nullptr) return;
    SignaleNombreSelonQuantite(n, quantite);
}

void SignaleMasculinMultiplicateur(const typLien* lien)
{
    SArbre* o = N(lien);
    if (!AvecNoyau(o)) return;
    if (o->DonneGenre() != 1) {
        const typLien* l = nullptr;
        if (lien->maFonction == 186)
            l = lien;
        else if (lien->maFonction == 14 && lien->monLienParent != nullptr && lien->monLienParent->maFonction == 186)
            l = lien->monLienParent;
        // l is the link of function 186, reached directly or one step above a link of function 14.
        // Once it is found the gender is settled here, and the function ends even if a or b has no
        // kernel and nothing is explained.
        if (l != nullptr) {
            AccordeEnGenre(o, 1, false);
            SArbre* a = l->monNoeud;
            SArbre* b = G(l);
            if (AvecNoyau(a) && AvecNoyau(b)) {
                typContexte contexte;
                ComposeMasculinMultiplicateur(contexte, a, b);
                SignaleAvecValeurs(o, kMasculinMultiplicateur, contexte);
            }
            return;
        }
    }
    // Reached when the node is already masculine or no link of function 186 applies; the node's
    // own gender then goes to the node outside the coordination, if there is one.
    if (SArbre* n = DonneServicesReglesPhrase().DonneNoeudHorsCoordination(nullptr, lien))
        AccordeEnGenre(n, static_cast<uint8_t>(o->DonneGenre()), true);
}

void AccordeSurCoordonne(const typLien* lien)
{
    SArbre* o = N(lien);
    if (!AvecNoyau(o)) return;
    SArbre* n = DonneServicesReglesPhrase().DonneNoeudHorsCoordination(nullptr, lien);
    if (n == nullptr) return;
    AccordeEnGenre(n, static_cast<uint8_t>(o->DonneGenre()), true);
    AccordeEnNombre(n, static_cast<uint8_t>(o->DonneNombre()), true);
}

void SignaleToutFemininPluriel(const typLien* lien)
{
    SArbre* o = N(lien);
    if (!AvecNoyau(o) || o->DonneGenre() != 2 || o->DonneNombre() != 1 || lien->maFonction == 284) return;
    if (FilsGauche(o, 223) == nullptr && !o->IntroducteurEstDeCategorie(5) && !o->IntroducteurEstDeCategorie(6)) return;
    typContexte contexte;
    ComposeToutFemininPluriel(contexte);
    SignaleAvecValeurs(o, kToutFemininPluriel, contexte);
    AccordeEnNombre(o, 2, false);
}

void SignalePlurielNomPropre(Mot* mot)
{
    if (mot == nullptr || mot->DonneNombre() != 2) return;
    typContexte contexte;
    // The order matters for a word with several of these traits: 1216 wins over 1215, and 1215
    // over 1217, so at most one explanation is given.
    if (mot->ATrait(1216)) {
        ComposePlurielFamilleIllustre(contexte, mot);
        SignaleSurMot(mot, kPlurielFamilleIllustre, kPlurielFamilleIllustre.categorie, contexte);
    } else if (mot->ATrait(1215)) {
        ComposeDeuxPlurielsFamilleIllustre(contexte, mot, mot);
        SignaleSurMot(mot, kDeuxPlurielsFamilleIllustre, kDeuxPlurielsFamilleIllustre.categorie, contexte);
    } else if (mot->ATrait(1217)) {
        ComposePlurielNomDeLieu(contexte);
        SignaleSurMot(mot, kPlurielNomDeLieu, mot->ATraitSemantiqueQualifie(1677, 0) ? 139 : 140, contexte);
    }
}

void SignaleChatainsPluriel(Mot* mot)
{
    // The word must be read as masculine plural and still be written without its final s.
    if (mot == nullptr || mot->DonneGenre() != 1 || mot->DonneNombre() != 2 || !mot->EstForme("châtain"_mr)) return;
    typContexte contexte;
    ComposeChatainsPluriel(contexte);
    SignaleSurMot(mot, kChatainsPluriel, kChatainsPluriel.categorie, contexte);
}

void SignaleFemininAccepte(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->DonneGenre() != 2) return;
    typContexte contexte;
    ComposeFemininAccepte(contexte, noeud);
    SignaleAvecValeurs(noeud, kFemininAccepte, contexte);
}

void SignaleParticipeSansComplement(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    SArbre* a = FilsDroit(noeud, 137);
    // Child 137 is preferred; child 206 is looked at only when 137 is missing or has significant
    // children of its own. The signal goes on the child, not on noeud.
    if (!AvecNoyau(a) || !a->SansFilsSignificatif(false)) {
        SArbre* b = FilsDroit(noeud, 206);
        if (AvecNoyau(b) && b->SansFilsSignificatif(false)) {
            typContexte contexte;
            ComposeParticipeSansComplement(contexte, noeud);
            SignaleAvecValeurs(b, kParticipeSansComplement, contexte);
        }
        return;
    }
    typContexte contexte;
    if (a->DonneCategorie() == 51) {
        const bool pluriel = noeud->DonneNombre() == 2;
        // The plural is tested first because its article does not vary with gender: a feminine
        // plural gets «les» and «qui sont», a feminine singular «la» and «qui est».
        const char* article = pluriel ? "\vGles\vg" : noeud->DonneGenre() == 2 ? "\vGla\vg" : "\vGle\vg";
        const char* relative = pluriel ? " \vGqui sont\vg " : " \vGqui est\vg ";
        ComposeAdjectifSansComplement(contexte, a, article, noeud, noeud, relative, a);
        SignaleAvecValeurs(a, kAdjectifSansComplement, contexte);
    } else {
        ComposeComplementPrefere(contexte, a, noeud);
        SignaleAvecValeurs(a, kComplementPrefere, contexte);
    }
}
