/*
 * Runs a fixed series of grammar checks on one node of the finished parse tree, reached through
 * its walk record. VerifieExpressionsDuNoeud drives them: it reads the node's flags, parent,
 * determiner and complement, then hands these to small step functions that each test their own
 * conditions. Some steps only signal a remark, while others also change the tree by setting a
 * number or replacing a head word, so a later step works on what an earlier one left. The missing
 * «ne» takes its own path, from VerifieNeManquant through SignaleNeManquantDuLien to
 * SignaleNeManquant. Nothing is stored here between calls; the inputs are the tree, the record and
 * the settings.
 */
#include "engine/diagnostics/VerificationsSecondParcours.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ExpressionsSecondParcours.h"
#include "engine/diagnostics/LectureDeRemplacement.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/VerificationsSecondParcours.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/NeManquant.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: SArbre::UnFilsSatisfaitAvecFonction
// is SArbre::UnFilsSatisfaitCode, SArbre::ChercheFils is
// SArbre::DonneFilsSatisfaisant, Mot::ChangeDeLexie stored as the head word
// is RemplaceNoyauParLexie, Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier, Mot::DonneValeurTrait442 is
// Mot::DonnePersonnesLexie; the per-function flag table is read through
// DonneDrapeauxFonction.

using namespace outils_noeud;
using outils_modes::Remarque;

namespace {

// Node flags (the node's first mark word).
constexpr uint64_t kQueOral = 0x8000;
constexpr uint64_t kQueOralSecond = 0x800;
constexpr uint64_t kSansNe = 0x80;
constexpr uint64_t kNegation = 0x100;
constexpr uint64_t kDrapeau40 = 0x40;
// Flags of the parent's child entry.
constexpr uint16_t kEntreeMarquee = 1;
// An entry with this flag is kept out of step 8, the plural complement after «de».
constexpr uint16_t kEntreeExpression = 4;

// The opaque reference that the Compose functions take for a designated word. The node is
// dereferenced untested, so callers pass only nodes already found non-null.
const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// Folds "no head word" into "no node", so one null test by the caller covers both. Later code
// counts on it when it calls DonneNoyau() on the result without another test.
SArbre* AvecMot(SArbre* n)
{
    return AvecNoyau(n) ? n : nullptr;
}

// Null at the root of the walk and also when the parent node has no head word. The record itself
// must not be null.
SArbre* Parent(const typLien* lien)
{
    return lien->monLienParent != nullptr ? AvecMot(lien->monLienParent->monNoeud) : nullptr;
}

bool Fonction3Lexie244(SArbre* fils, uint16_t fonction)
{
    return fonction == fonction::coordonnant && EstLexie(fils, lexie::ni);
}

// The walk's parent tests of the missing «ne»: true stops the check.
bool ArretSelonParent(const typLien* lien)
{
    const typLien* pl = lien->monLienParent;
    if (pl == nullptr || pl->monNoeud == nullptr) return true;
    const uint16_t f = lien->maFonction;
    // Under a negated parent the answer is settled here and the grandparent is not consulted.
    // Function 272 stops at once; the others stop on their table flag, except 270. The bound f <
    // 300 comes first so that the table is not read for larger codes.
    if ((pl->monNoeud->DonneMarques() & kNegation) != 0) {
        if (f == 272) return true;
        // The clause checks stop below a function whose flag word has bit 2.
        return f < 300 && (DonneDrapeauxFonction(f) & 2) != 0 && f != 270;
    }
    const typLien* ppl = pl->monLienParent;
    // Reached only when the parent is not negated. Function 84 alone looks one level higher: with
    // a plain parent and a grandparent carrying 0x100, the check stops.
    return f == 84 && ppl != nullptr && ppl->monNoeud != nullptr && (ppl->monNoeud->DonneMarques() & kNegation) != 0;
}

// Step 8: the complement of lexeme 384 after «de», plural.
void VerifieComplementPlurielApresDe(SArbre* n, SArbre* c)
{
    // The number must be exactly 1. A form that can be either number has the value 3 and is left
    // as it is.
    if (!EstLexie(c, 384) || c->DonneCategorie() != 405 || c->DonneNombre() != 1) return;
    SArbre* premier = nullptr;
    bool marque = false;
    if (!c->FonctionsFilsParmi(&premier, &marque, false, 227)) return;
    AccordeEnNombre(c, 2, false);
    Remarque(c, kComplementPlurielApresDe,
             [&](typContexte& x) { ComposeComplementPlurielApresDe(x, Designe(c), Designe(n)); });
}

// Step 9: «en» after the auxiliary «être».
void VerifiePlaceDeEn(SArbre* n)
{
    if (!ATrait(n, 2031) || (n->DonneMarques() & kDrapeau40) == 0) return;
    SArbre* r = AvecMot(FilsGauche(n, 262));
    SArbre* a = AvecMot(FilsGauche(n, fonction::auxiliaire));
    // The remark needs both children, with «être» as the auxiliary and standing before the other
    // word; in the opposite order there is nothing to signal.
    if (r == nullptr || a == nullptr || !EstLexie(a, lexie::etre) || !SArbre::Precede(a, r)) return;
    // The correction would put a copy of «en» before the auxiliary; the word
    // has no insertion of another reading yet, so the remark proposes none.
    MarqueMotsDuSousArbre(r);
    typContexte c;
    ComposePlaceDeEn(c);
    const ValeursDetection& v = kPlaceDeEn;
    r->SignaleDetectionListe2(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

// Step 12: «aux crochets», «falloir» without its subject, the plural of a
// complement of trait 1348.
void VerifieSelonLexie(const typLien* lien, SArbre* n, SArbre* p)
{
    // The lexeme cases exclude each other: each returns even when its check signals nothing, so
    // the plural test below never sees these two words.
    if (EstLexie(n, lexie::crochet)) {
        VerifieAuxCrochets(lien);
        return;
    }
    if (EstLexie(n, lexie::falloir)) {
        VerifieTroisiemePersonneEtIlManquant(lien);
        return;
    }
    if (!ATrait(n, 1348) || (lien->mesDrapeaux & kEntreeMarquee) != 0 || n->DonneCategorie() != 390) return;
    // The number is a set of bits: 1 singular, 2 plural, 3 both. A value of 2 is already plural
    // and leaves at the next test.
    const uint16_t nombre = n->DonneNombre();
    if ((nombre & 1) == 0) return;
    // With function 85, a number of 1 or 3 gets the remark and becomes 2. With another function, 3
    // is narrowed to 2 without a remark and 1 stays singular.
    if (lien->maFonction == 85) {
        if (p == nullptr) return;
        Remarque(n, kComplementDeNomPluriel,
                 [&](typContexte& c) { ComposeComplementDeNomPluriel(c, Designe(p), Designe(n)); });
        AccordeEnNombre(n, 2, false);
    } else if (nombre == 3) {
        AccordeEnNombre(n, 2, false);
    }
}

// Step 16: «un de ses jours» for «un de ces jours».
void VerifieCesPourSes(SArbre* n)
{
    const bool un = EstLexie(n, lexie::unNombre);
    if (!un && !EstCategorie(n, 134)) return;
    SArbre* r = AvecMot(FilsDroit(n, un ? 106 : 108));
    if (r == nullptr || !EstCategorieDeClasse(r->DonneCategorie(), 636)) return;
    // The second test requires the head of n to end exactly where r begins, so a word standing
    // between them ends the check.
    if (!r->DonneNoyau()->ATraitSemantiqueQualifie(1862, 0) || n->DonneFinNoyau() != r->DonneDebut()) return;
    SArbre* s = AvecMot(FilsGauche(r, fonction::determinant));
    if (s == nullptr || !ATrait(s, 1072) || s->DonneNoyau()->DonnePersonnesLexie() != 4 || s->DonneNombre() != 2)
        return;
    if (!RemplaceNoyauParLexie(s, lexie::ceDeterminant, 53)) return;
    Remarque(s, kCesPourSes, [](typContexte& c) { ComposeCesPourSes(c); });
}

}  // namespace

// Rebuilds the walk record as a two-link chain for SignaleNeManquant. The parent link has no
// parent of its own, so nothing above it is visible there. Both links are locals and are valid
// only during the call. A null record gives function 0, flags 0 and no parent.
void SignaleNeManquantDuLien(const typLien* lien, SArbre* noeud, bool liaison, bool force)
{
    const typLien* lp = lien != nullptr ? lien->monLienParent : nullptr;
    const MaillonParcours parent{nullptr, lp != nullptr ? lp->monNoeud : nullptr,
                                 lp != nullptr ? lp->maFonction : uint16_t{0},
                                 lp != nullptr ? lp->mesDrapeaux : uint16_t{0}};
    const MaillonParcours maillon{lp != nullptr ? &parent : nullptr, noeud,
                                  lien != nullptr ? lien->maFonction : uint16_t{0},
                                  lien != nullptr ? lien->mesDrapeaux : uint16_t{0}};
    SignaleNeManquant(&maillon, noeud, liaison, force);
}

bool EstLien78PronomRelatif(SArbre* fils, uint16_t fonction)
{
    return fonction == 78 && EstCategorie(fils, 126);
}

bool EstLien77PronomRelatif(SArbre* fils, uint16_t fonction)
{
    return fonction == 77 && EstCategorie(fils, 126);
}

bool EstInfinitifMarque(SArbre* fils)
{
    return AvecNoyau(fils) && (fils->DonneMarques() & kSansNe) != 0 && fils->EstVerbe() && fils->DonneModes() == 16;
}

void VerifieQueAuLieuDeDont(const typLien* lien, bool force)
{
    SArbre* n = lien != nullptr ? AvecMot(lien->monNoeud) : nullptr;
    if (n == nullptr) return;
    const uint16_t f = lien->maFonction;
    SArbre* p = Parent(lien);
    // Two shapes are accepted: the node holds function 78 itself, or it has function 10 and its
    // parent has a relative pronoun as a child of function 78.
    if (f != 78 && !(f == 10 && p != nullptr && p->UnFilsSatisfaitCode(&EstLien78PronomRelatif))) return;
    if (!ForceOuPermetReglesNiveau1(force)) return;
    if (EstCategorie(n, 126)) {
        if (!RemplaceNoyauParLexie(n, lexie::dont, 136)) return;
        Remarque(n, kQuePourDont, [](typContexte& c) { ComposeQuePourDont(c); });
        return;
    }
    // These two categories get a remark only, and no word is replaced. Category 116 also adds the
    // advice to invert the subject.
    const bool inversion = EstCategorie(n, 116);
    if (!inversion && !EstCategorie(n, 125)) return;
    Remarque(n, kQuePourDeQuoi,
             [&](typContexte& c) { ComposeQuePourDeQuoi(c, Designe(n), inversion ? " (et inversez le sujet)" : ""); });
}

void VerifieNeManquant(const typLien* lien, bool force)
{
    SArbre* n = lien != nullptr ? AvecMot(lien->monNoeud) : nullptr;
    if (n == nullptr || !n->EstVerbe() || FilsGauche(n, 187) != nullptr) return;
    if (EstLexie(FilsGauche(n, 95), 1049)) return;
    const bool liaison = DonneServicesReglesPhrase().LiaisonSujetPossible(n);
    // An infinitive with a parent record is decided entirely in this block and never reaches the
    // tolerance setting. Without a parent record it follows the general path below.
    if (n->DonneModes() == 16 && lien->monLienParent != nullptr) {
        if (EstLexie(Fils(n, 223), lexie::sans) || ArretSelonParent(lien) || n->UnFilsSatisfaitCode(&Fonction3Lexie244))
            return;
        SignaleNeManquantDuLien(lien, n, liaison, force);
        return;
    }
    // The walk visits that infinitive too, and its own flag starts this same check there, so the
    // governing verb leaves the matter to it.
    if (n->DonneFilsSatisfaisant(&EstInfinitifMarque) != nullptr) return;
    // Here «ni» and the parent test must both hold to stop, whereas for an infinitive above either
    // one is enough.
    if ((n->DonneCategorie() == 469 || n->DonneCategorie() == 376) && n->UnFilsSatisfaitCode(&Fonction3Lexie244) &&
        ArretSelonParent(lien))
        return;
    // The tolerance silences the check only when no liaison is possible. With the tolerance on and
    // liaison true, the node still goes on to be signalled.
    if (!liaison && DonneReglagesPredicats().tolerances.tolereNeManquant != 0) return;
    SignaleNeManquantDuLien(lien, n, liaison, force);
}

void VerifieExpressionsDuNoeud(const typLien* lien, bool force)
{
    SArbre* n = lien != nullptr ? AvecMot(lien->monNoeud) : nullptr;
    if (n == nullptr) return;
    const uint16_t f = lien->maFonction;
    SArbre* p = Parent(lien);
    const uint64_t marques = n->DonneMarques();
    // 1.
    if ((marques & kQueOral) != 0) {
        SArbre* q = AvecMot(FilsGauche(n, 96));
        // Without a usable child of function 96, the remark is placed on the node itself.
        if (q == nullptr) q = n;
        typContexte c;
        ComposeQueDeLaLangueOrale(c);
        SignaleAvecValeurs(q, kQueDeLaLangueOrale, (marques & kQueOralSecond) != 0 ? 528 : 502, c);
    }
    // 2, 3.
    if ((marques & kSansNe) != 0) VerifieNeManquant(lien, force);
    // This weighed check is skipped when force is set, unlike the one above, which runs either way
    // and receives the flag.
    if (!force && n->EstVerbe() && (marques & kNegation) != 0 && FilsGauche(n, 187) == nullptr)
        DonneServicesReglesPhrase().VerifieNeManquantOuPondere(lien, n, Fils(n, 245), Fils(n, 24), false);
    // 4.
    SArbre* d = AvecMot(FilsGauche(n, fonction::determinant));
    SArbre* c = AvecMot(FilsDroit(n, 85));
    // The fallback also applies when a child of function 85 exists but has no head word.
    if (c == nullptr) c = AvecMot(FilsDroit(n, 87));
    SArbre* i = c != nullptr ? AvecMot(c->DonneIntroducteur()) : nullptr;
    // 5, 6.
    VerifieQueAuLieuDeDont(lien, force);
    // The same two shapes as in VerifieQueAuLieuDeDont, with 77 in place of 78. The remark does
    // not depend on force or on the level 1 settings, and no word is replaced.
    if ((f == 77 || (f == 10 && p != nullptr && p->UnFilsSatisfaitCode(&EstLien77PronomRelatif))) &&
        EstCategorie(n, 126))
        Remarque(n, kQuePourAQuoi, [](typContexte& x) { ComposeQuePourAQuoi(x); });
    // 7.
    VerifieTournuresNoeud297(n);
    VerifieDeuxOccurrencesSingulier(n);
    VerifieSingulierExpression391(n, d, c);
    VerifieDeterminantSingulier(n, d);
    VerifieSingulierApresExpression407(n);
    VerifieQuelqueTemps(n, d);
    // 8, 9.
    if ((lien->mesDrapeaux & kEntreeExpression) == 0 && c != nullptr) VerifieComplementPlurielApresDe(n, c);
    VerifiePlaceDeEn(n);
    // 10.
    VerifieTroisiemePersonneSingulier(n);
    VerifieConditionnelApresSubordonnee58(n);
    VerifieConditionnelDansConstruction(n);
    // 11.
    if (DonneReglagesPredicats().auteur.region == 2 && EstLexie(n, 266) && FilsDroit(n, 213) != nullptr)
        Remarque(n, kPareilQue, [](typContexte& x) { ComposePareilQue(x); });
    // 12, 13.
    VerifieSelonLexie(lien, n, p);
    if (ATraitSemantique(n, 1711)) VerifieNomDeMoisPluriel(n);
    // 14.
    const Mot* h = n->DonneNoyau();
    // The remaining steps need one of these three kinds of head word and also function 268; for
    // other nodes the work ends here.
    if (!h->ATraitSemantiqueQualifie(1862, 0) && !h->EstLexie(lexie::unNombre) && !h->EstCategorie(134, false)) return;
    if (f != 268) return;
    // 15 to 17.
    SArbre* d2 = AvecMot(FilsGauche(n, fonction::determinant));
    // The determiner is looked up afresh for these steps, while c and i still date from step 4.
    VerifiePlurielExpression(n, d2);
    VerifieParSignifiantChaque(n, c, i);
    // This may replace the determiner of n's right child, not n's own, so d2 still serves the next
    // call.
    VerifieCesPourSes(n);
    VerifieSingulierExpression338(n, d2);
}
