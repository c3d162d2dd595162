/*
 * Looks for expressions whose gender or number is fixed by usage and, where a whole pattern
 * matches, corrects a node, attaches a remark to it, or both. Each check is a chain of early
 * returns over head lexemes, child functions and word positions, so later lines rely on nodes that
 * earlier tests have already proved present. Where a check itself corrects and remarks, the
 * correction comes first, so the remark is composed on the settled node. The region and the gender
 * of «je» come from the shared predicate settings, and some agreement work is handed to the shared
 * sentence-rule services.
 */
#include "engine/diagnostics/ExpressionsGenreNombre.h"

#include <initializer_list>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsConstructions.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/donnees/ExpressionsGenreNombre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NomPropreHomographe.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: DonneSujetDuVerbe is
// outils_constructions::SujetDuVerbe; Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier;
// NoyauTrait548AvecIntroducteur is
// EstNomTrait548AvecIntroducteurEtDeterminant.

using namespace outils_descriptions;
using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

bool TousFilsParmi(SArbre* n, bool sauteVirgules, std::initializer_list<int32_t> fonctions)
{
    // The list is passed as a size and a raw pointer. Its backing array lives until the end of the
    // caller's full expression, which covers this call but nothing that would keep the pointer.
    return n->FonctionsFilsParmiV(false, nullptr, nullptr, sauteVirgules, static_cast<int>(fonctions.size()),
                                  fonctions.begin());
}

bool SensAnime(SArbre* s)
{
    // A node without a head word gives false, the same answer as an inanimate one, so a caller
    // that must tell them apart tests the head word first, as VerifieAccordAvecAir does.
    const Mot* m = Noyau(s);
    return m != nullptr && (m->ATraitSemantiqueQualifie(1645, 0) || m->ATraitSemantiqueQualifie(1466, 0));
}

// The emphasised form of «tout» by the gender of the reference node.
const char* FormeDeTout(SArbre* reference)
{
    // Any gender other than exactly 1 or 2 gets the form with the feminine in brackets. The
    // results are string literals, so the remark lambdas may hold the pointer freely.
    const uint16_t genre = reference->DonneGenre();
    return genre == 1 ? "\vGtous\vg" : genre == 2 ? "\vGtoutes\vg" : "\vGtou(te)s\vg";
}

// Every child, commas skipped, of one of the functions, and the first child
// of function `premiere` (null when there is none or the test fails).
SArbre* PremierSiTousParmi(SArbre* n, uint16_t premiere, std::initializer_list<int32_t> fonctions)
{
    // Null covers both a stray child and a missing one. Callers treat the two alike and stop.
    return TousFilsParmi(n, true, fonctions) ? Fils(n, premiere) : nullptr;
}

// Some child of the node is feminine (gender exactly 2): the writer marked
// the feminine around the word.
bool UnFilsFeminin(SArbre* n)
{
    // The children are read from the node that carries them, which may be absent; that counts as
    // no feminine child.
    SArbre* porteur = n->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, k = porteur->DonneNbFils(); i < k; ++i)
        if (f[i].monFils != nullptr && f[i].monFils->DonneGenre() == 2) return true;
    return false;
}

}  // namespace

bool EstLienOuFilsMarque40(SArbre* noeud, const typLien* lien)
{
    // The link is tested before the node, so a flagged link answers true even when the node is
    // null.
    if (lien != nullptr && (lien->mesDrapeaux & typFils::kDrapeau40) != 0) return true;
    return noeud != nullptr && noeud->AFilsDrapeau40();
}

bool EstCategorie636Ou405(SArbre* noeud)
{
    return noeud != nullptr && (DeClasse(noeud, 636) || noeud->DonneCategorie() == 405);
}

// Region 3 accepts both numbers and gets only an explanation; elsewhere a singular complement is
// made plural and a plural one passes without a remark.
void VerifieNombreDeConferences(SArbre* n)
{
    if (!EstLexie(n, 796)) return;
    SArbre* r = FilsDroit(n, 85);
    // The complement must begin exactly where the head word ends, so a word placed between the two
    // stops the check.
    if (!EstLexie(r, 543) || r->DonneCategorie() != 405 || r->DonneDebut() != n->DonneFinNoyau()) return;
    if (DonneReglagesPredicats().auteur.region == 3) {
        if (r->DonneNombre() == 2)
            Remarque(r, kConferencesPlurielCorrect, [&](typContexte& c) { ComposeConferencesPlurielCorrect(c, n); });
        else
            Remarque(r, kConferenceSingulierCorrect, [&](typContexte& c) { ComposeConferenceSingulierCorrect(c, n); });
        return;
    }
    if (r->DonneNombre() != 1) return;
    // Only a number of exactly 1 reaches this line; an undecided number is left as it is.
    r->ImposeNombre(2);
    Remarque(r, kConferencesPluriel, [&](typContexte& c) { ComposeConferencesPluriel(c, n); });
}

void VerifieEspaceFeminin(const typLien* lien)
{
    SArbre* n = N(lien);
    // A marked child, or the 0x40 flag on the link or on a child entry, rules the node out before
    // its gender evidence is looked at.
    if (!EstLexie(n, 653) || n->AUnFilsMarque() || EstLienOuFilsMarque40(n, lien)) return;
    // The feminine reading may be the parse's choice alone («les espaces»,
    // «l’espace»): without a feminine word beside it, nothing says the writer
    // meant it.
    if (!UnFilsFeminin(n)) return;
    Remarque(n, kEspaceFeminin, [](typContexte& c) { ComposeEspaceFeminin(c); });
}

void VerifieGenreDuPronomJe(const typLien* lien)
{
    SArbre* n = N(lien);
    // Function 154 is enough by itself; with any other function the node needs a right child of
    // function 12.
    if (!EstLexie(n, 607) || (lien->maFonction != 154 && FilsDroit(n, 12) == nullptr)) return;
    const uint8_t choix = DonneReglagesPredicats().pronoms.genreJe;
    const uint16_t genre = n->DonneGenre();
    uint8_t nouveau = 0;
    // Only a gender that contradicts the setting is changed: setting 2 with gender 1 gives 2, and
    // setting 3 with gender 2 gives 1. Every other pair returns, including a gender that is
    // neither 1 nor 2.
    if (choix == 2 && genre == 1)
        nouveau = 2;
    else if (choix == 3 && genre == 2)
        nouveau = 1;
    else
        return;
    AccordeEnGenre(n, nouveau, true);
    // The gender is read again after the agreement, so the word in the remark names what the node
    // now carries rather than what was asked for.
    const char* mot = n->DonneGenre() == 2 ? "féminin"_mr : "masculin";
    Remarque(n, kGenreDuPronomJe, [&](typContexte& c) { ComposeGenreDuPronomJe(c, n, mot); });
}

// Matches «avoir» with a direct object of lexeme 397, a singular determiner and a qualifier right
// after the object. It only remarks on the qualifier and changes no agreement.
void VerifieAccordAvecAir(SArbre* n, const typLien* lien)
{
    if (!EstLexie(n, lexie::avoir)) return;
    SArbre* o = FilsDroit(n, fonction::objetDirect);
    if (!EstLexie(o, 397)) return;
    const int32_t determinant[] = {110};
    // The object may have no left child of a function other than 110, so an extra word before the
    // noun stops the check.
    if (!o->FonctionsFilsGauchesParmiV(false, nullptr, nullptr, false, 1, determinant)) return;
    SArbre* e = FilsGauche(o, fonction::determinant);
    if (e == nullptr || !NoyauATrait1066EtNombre(e, 1)) return;
    SArbre* a = FilsDroit(o, 137);
    if (!AvecNoyau(a) || a->DonneDebut() != o->DonneFinNoyau()) return;
    SArbre* s = outils_constructions::SujetDuVerbe(lien);
    // A masculine singular subject is dropped because agreement with it would show no difference.
    // With number 1 and gender 2, or with number 2 and any gender, the check goes on.
    if (!AvecNoyau(s) || SensAnime(s) || (s->DonneNombre() != 2 && s->DonneGenre() != 2)) return;
    Remarque(a, kAccordAvecAir, [&](typContexte& c) { ComposeAccordAvecAir(c, s, a, a, s); });
}

void VerifieServiceAuSingulier(const typLien* lien)
{
    SArbre* n = N(lien);
    if (!EstLexie(n, 1061) || n->DonneCategorie() != 391 || (lien->maFonction != 53 && lien->maFonction != 58)) return;
    // One child outside these three functions ends the check; commas do not count.
    if (!TousFilsParmi(n, true, {85, 224, 110})) return;
    SArbre* c = Fils(n, 85);
    SArbre* e = FilsGauche(n, fonction::determinant);
    // The determiner must be plural here, since a singular one already fits the remark. The node's
    // own number is not changed.
    if (!EstCategorie636Ou405(c) || e == nullptr || !NoyauATrait1066EtNombre(e, 2)) return;
    Remarque(n, kServiceAuSingulier, [](typContexte& t) { ComposeServiceAuSingulier(t); });
}

// Sorts a masculine node of lexeme 470 into three remarks by its function and its determiner; only
// the first case changes the gender.
void VerifieBienvenue(SArbre* n, uint16_t fonction)
{
    if (!EstLexie(n, 470) || n->DonneGenre() != 1) return;
    // The parameter does not hide the namespace of the same name, because a name before :: is
    // looked up only among namespaces, types and templates.
    SArbre* d = FilsGauche(n, fonction::determinant);
    // The noun case is tried first, so it wins even when the determiner would also fit a later
    // case.
    if (fonction == 85 && n->DonneCategorie() == 405 && TousFilsParmi(n, true, {227})) {
        AccordeEnGenre(n, 2, false);
        Remarque(n, kBienvenueNom, [&](typContexte& c) { ComposeBienvenueNom(c, n); });
    } else if (!AvecNoyau(d) || (!ATrait(d, 1066) && d->DonneGenre() != 1)) {
        Remarque(n, kBienvenuSansDeterminantDefini,
                 [&](typContexte& c) { ComposeBienvenuSansDeterminantDefini(c, n); });
    } else if (!ATrait(d, 1066)) {
        // Left for a determiner of gender 1 without trait 1066. A determiner that has the trait
        // matches no branch and gets no remark.
        Remarque(n, kBienvenuAvecAutreDeterminant,
                 [&](typContexte& c) { ComposeBienvenuAvecAutreDeterminant(c, n, d, n); });
    }
}

// Matches phrases shaped like «une fois par deux jours»: x hangs on «fois», i is «par», and y
// hangs on the complement r. The remark is placed on «par», and the form of «tout» follows the
// gender of r.
void VerifieImproprieteTousLesLexie696(SArbre* n, SArbre* /*determinant*/, const typLien* /*lien*/)
{
    if (!EstLexie(n, lexie::fois)) return;
    SArbre* x = PremierSiTousParmi(n, 110, {110, 85});
    if (!AvecNoyau(x) || !(EstLexie(x, lexie::unDeterminant) || EstCategorie(x, 69) || EstCategorie(x, 71))) return;
    SArbre* r = FilsDroit(n, 85);
    if (!EstNomTrait548AvecIntroducteurEtDeterminant(r)) return;
    SArbre* i = FilsGauche(r, 223);
    // y comes back only if the children of r are all of functions 110 or 223, so a complement with
    // a further qualifier stops here.
    SArbre* y = PremierSiTousParmi(r, 110, {110, 223});
    if (!EstLexie(i, lexie::par) || !AvecNoyau(y) || EstLexie(y, lexie::unNombre) ||
        !(EstCategorie(y, 69) || EstCategorie(y, 71)))
        return;
    const char* w = FormeDeTout(r);
    Remarque(i, kImproprieteTousLesLexie696, [&](typContexte& c) { ComposeImproprieteTousLesLexie696(c, r, w, y, r); });
}

void VerifieImproprieteTousLesDevantNom(SArbre* n, SArbre* d, const typLien* lien)
{
    if (!AvecNoyau(n) || n->DonneCategorie() != 391 || !EstCategorie(n, 45) ||
        !n->DonneNoyau()->ATraitSemantiqueQualifie(1862, 0) || !ATrait(n, 556))
        return;
    // The child of function 197 is required, and it may not be «un» nor have a left child of
    // function 232.
    SArbre* x = PremierSiTousParmi(n, 197, {197, 110, 224});
    if (!AvecNoyau(x) || EstLexie(x, lexie::unNombre) || FilsGauche(x, 232) != nullptr) return;
    if (d == nullptr || !NoyauATrait1066EtNombre(d, 2)) return;
    // A node with no governor passes. Otherwise its function must be 52, 53 or 58, or 85 under
    // «fois».
    if (SArbre* g = G(lien)) {
        const uint16_t f = lien->maFonction;
        if (f != 52 && f != 53 && f != 58 && !(f == 85 && EstLexie(g, lexie::fois))) return;
    }
    // The remark needs this introducer as its anchor, so without one nothing is said even though
    // the rest matched.
    SArbre* p = FilsGauche(n, 224);
    if (!AvecNoyau(p)) return;
    const char* w = FormeDeTout(n);
    Remarque(p, kImproprieteTousLesDevantNom,
             [&](typContexte& c) { ComposeImproprieteTousLesDevantNom(c, n, w, x, n); });
}

namespace {

bool EstAdjectifLu(Mot* mot, void* /*argument*/)
{
    // Used as a callback on the other readings of a word, hence the unused argument and the null
    // test.
    return mot != nullptr && mot->EstCategorie(51, false);
}

// The degree that «le plus» (neutral) means for the qualifier N: by its
// adverb of degree Q when there is one, else by the qualifier itself.
const char* FragmentDeDegre(SArbre* n, SArbre* q)
{
    // The fragments of this branch start with a space and those below do not. Each group goes to
    // its own composer, so the spacing must stay with its group.
    if (q != nullptr) {
        if (EstLexie(q, lexie::plus) || EstLexie(q, 826)) return " au plus haut degré"_mr;
        if (EstLexie(q, lexie::moins)) return " au plus bas degré"_mr;
        return " à l’extrême"_mr;
    }
    if (EstLexie(n, lexie::pire) || EstLexie(n, 951)) return "au pire degré"_mr;
    if (EstLexie(n, 822)) return "au meilleur degré"_mr;
    return "au plus bas degré"_mr;
}

}  // namespace

// Two independent halves: the first settles number, then gender, of the complement x; the second
// explains a neutral «le» and corrects nothing.
void VerifiePlurielParmiEtLePlus(const typLien* lien)
{
    SArbre* n = N(lien);
    if (!AvecNoyau(n)) return;
    SArbre* d = FilsGauche(n, fonction::determinant);
    SArbre* x = DeClasse(n, 602) ? FilsDroit(n, 91) : nullptr;
    const int32_t introducteur[] = {227};
    if (EstCategorie(x, 133) && x->FonctionsFilsGauchesParmiV(false, nullptr, nullptr, false, 1, introducteur)) {
        if (x->DonneNombre() == 1) {
            const bool defini = AvecNoyau(d) && ATrait(d, 1066);
            // A singular x stays singular only when n is masculine singular with a determiner of
            // trait 1066; with n feminine, for instance, x becomes plural.
            if (!(n->DonneGenre() == 1 && n->DonneNombre() == 1 && defini)) {
                AccordeEnNombre(x, 2, false);
                Remarque(x, kPlurielParmiRequis, [](typContexte& c) { ComposePlurielParmiRequis(c); });
            } else if (x->DonneGenre() == 2) {
                DonneServicesReglesPhrase().VerifieInvariableSelonSens(x, 91);
            }
        }
        // The service reports through this flag whether it changed a gender, so an x that already
        // agrees gets no remark.
        bool genreChange = false;
        DonneServicesReglesPhrase().AccordeGenreDesNoeuds(x, n, true, genreChange);
        if (genreChange) Remarque(x, kGenreParmi, [&](typContexte& c) { ComposeGenreParmi(c, x, n); });
    }
    if (d == nullptr || !EstDeterminantATrait1066MasculinSingulierSansBit277(d)) return;
    // The determiner is masculine singular, so only a feminine or plural n shows a mismatch:
    // gender 2 with number 1 goes on, gender 1 with number 1 stops.
    if (n->DonneGenre() != 2 && n->DonneNombre() != 2) return;
    // «le Canada»: the masculine singular of the proper noun the common
    // homograph's reading hides, not a neutral «le plus».
    if (NomPropreHomographeAdmet(n, 1, 1)) return;
    // «Le résultat et une liste»: a coordination carries its group's gender
    // and number, not a qualifier's; «le» there is its first conjunct's
    // determiner, no neutral «le plus».
    if (CommeCoordination(n) != nullptr) return;
    // The neutral «le» qualifies a degree: a head word that no reading
    // makes an adjective («le copie» of «un programme le copie») is no
    // qualifier, whatever its gender.
    if (!EstCategorie(n, 51) && !n->AAutreLectureMemeEtendue(&EstAdjectifLu, nullptr)) return;
    SArbre* q = FilsGauche(n, 18);
    const char* g = FragmentDeDegre(n, q);
    if (q != nullptr)
        Remarque(d, kLePlusFormeNeutre, [&](typContexte& c) { ComposeLePlusFormeNeutre(c, d, n, g, n, n, d, n); });
    else
        Remarque(d, kLePlusFormeNeutreSansDegre,
                 [&](typContexte& c) { ComposeLePlusFormeNeutreSansDegre(c, d, g, n, n, d, n); });
}
