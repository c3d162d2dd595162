/*
 * Walks a parse tree and records coded spans of token positions in a list, one or more per
 * finding. EvalueConditionsArbre starts the walk, which visits a node before its children, hands
 * it to the Marque... routines and links a frame to each child so that the tests can look upward.
 * Two constant tables turn function and category numbers into span codes, where 0 means that there
 * is nothing to record. AjouteSpan is the gate that checks range and overlap before a span enters
 * the list. The shared tests combine word traits read here with answers from TesteExamen.
 */
#include "engine/parse/ExamenSpans.h"

#include <atomic>
#include <initializer_list>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Installations.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ExamenOutils.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/parse/TestsExamen.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "settings/_Reglages.h"

using namespace examen;

namespace {

// The function table: filter code of a child by its function.
struct TableFonctions {
    // Zero-filled, so a function that the constructor doesn't name has no code, and MarqueFonction
    // records nothing for it. The size must match the bound in DonneCodeFonctionExamen.
    uint16_t codes[300] = {};
    // Runs at compile time for kFonctions, so an index of 300 or more stops the build instead of
    // writing past the array.
    constexpr TableFonctions()
    {
        codes[270] = 281;
        for (int f : {271, 272, 273}) codes[f] = 282;
        for (int f : {74, 76}) codes[f] = 284;
        for (int f : {77, 78}) codes[f] = 285;
        for (int f : {28, 52, 53, 54, 55, 56, 57, 58, 59, 60, 62, 63, 64, 67, 68, 79, 80, 123, 128, 268, 278})
            codes[f] = 286;
        codes[263] = 287;
        for (int f : {137, 138}) codes[f] = 288;
        codes[45] = 290;
        codes[46] = 291;
    }
};
constexpr TableFonctions kFonctions;

// The category table: filter code of a word or node category.
struct TableCategories {
    uint16_t codes[512] = {};
    // Plain assignment: a category listed under two codes would keep the later one, without any
    // warning.
    constexpr void Mets(uint16_t code, std::initializer_list<int> categories)
    {
        for (int c : categories) codes[c] = code;
    }
    // Both ends are included: MetsDe(278, 479, 498) fills twenty entries.
    constexpr void MetsDe(uint16_t code, int premier, int dernier)
    {
        for (int c = premier; c <= dernier; ++c) codes[c] = code;
    }
    constexpr TableCategories()
    {
        Mets(218, {47, 68, 301});
        Mets(219, {45, 46});
        Mets(221, {51, 67});
        Mets(222, {52, 63});
        Mets(223, {60, 65});
        Mets(224, {208});
        Mets(227, {205});
        Mets(228, {151});
        Mets(229, {206, 207});
        Mets(231, {29, 31, 33, 34, 35, 38, 42, 66});
        Mets(232, {36, 37, 101});
        Mets(234, {20, 21, 30, 32});
        Mets(236, {18, 41});
        Mets(237, {19});
        Mets(239, {108, 109, 110, 112, 113, 146, 148, 149, 150});
        Mets(240, {119, 120, 121, 122});
        Mets(241, {118});
        Mets(242, {124, 129, 131, 132, 133, 134, 258});
        Mets(243, {114, 115, 116, 117, 125, 127, 137, 139, 141, 144});
        Mets(244, {123});
        Mets(245, {126, 128, 130, 136, 138, 140, 142, 143, 145});
        Mets(247, {53});
        Mets(251, {58, 61, 256});
        Mets(252, {54, 55, 56, 57, 257});
        Mets(253, {59, 62});
        Mets(254, {255});
        Mets(256, {80, 81, 82});
        Mets(258, {69, 71, 72, 76, 100, 467});
        Mets(259, {73, 74, 75});
        Mets(260, {70});
        Mets(261, {4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 43, 329});
        Mets(263, {155, 156, 157, 163, 164, 165, 166, 167, 168});
        Mets(264, {10, 16, 17, 152, 153, 154, 169, 170, 171, 172, 173, 174, 175, 248});
        Mets(265, {1});
        Mets(267, {180, 181, 183, 184, 185, 187, 188});
        Mets(268, {176, 177, 178, 179});
        Mets(271, {227, 334, 360, 369, 370, 372, 373, 374, 375, 379, 387, 427, 511});
        Mets(274, {338, 339, 341, 343, 376, 451, 452, 464, 469});
        Mets(275, {283, 284});
        Mets(276, {420, 421, 422, 423, 424, 425, 426, 428, 431, 434, 436});
        Mets(277, {280, 316, 352, 353});
        MetsDe(278, 479, 498);
        Mets(278, {453, 454, 455});
        MetsDe(279, 265, 269);
        Mets(6, {94});
        Mets(10, {91, 249});
        Mets(11, {90, 344, 386, 388, 392});
        MetsDe(13, 209, 219);
        Mets(13, {93});
        Mets(14, {87});
        Mets(65, {44});
    }
};
constexpr TableCategories kCategories;

}  // namespace

// Null until InstalleTestsExamen stores a function. It is atomic because one thread may install
// while another reads.
std::atomic<FonctionTestExamen> detail_tests_examen::gTests{nullptr};

void InstalleTestsExamen(FonctionTestExamen fonction)
{
    NoteInstallation("InstalleTestsExamen", fonction != nullptr);
    // The release order lets a thread that loads the pointer with acquire also see what the
    // installing thread wrote before this call.
    detail_tests_examen::gTests.store(fonction, std::memory_order_release);
}

// Appends one span, or two when the code has a companion in prismeTemps. Invalid input is dropped
// silently: a null heap or list, a code outside 1 to kNbPrismes - 1, a negative start, an empty
// span or an end beyond kSpanMaxJeton. Callers get no sign that nothing was added.
void AjouteSpan(Tas* tas, Liste* liste, int32_t debut, int32_t fin, uint16_t code)
{
    if (tas == nullptr || liste == nullptr) return;
    if (code < 1 || code >= kNbPrismes || debut < 0 || debut >= fin || fin > static_cast<int32_t>(kSpanMaxJeton))
        return;
    const InfoPrisme& e = TableInfoPrismes[code];
    // The no-overlap flag is read from the entry named by prismeAffiche, not from the code's own
    // entry. The loop below still compares the code itself, so two different codes that share that
    // entry may overlap.
    const InfoPrisme* groupe = DonneInfoPrisme(e.prismeAffiche);
    if (groupe != nullptr && (groupe->drapeaux & kPrismeSansChevauchement) != 0) {
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            const uint32_t s = *static_cast<const uint32_t*>(c->donnee);
            // The end is exclusive, so spans that only touch don't clash. With 2-5 in the list,
            // 4-6 is dropped (2 < 6 and 5 > 4), while 5-7 is kept because 5 > 5 fails. The span
            // recorded first wins.
            if (DonneCodeSpan(s) == code && static_cast<int32_t>(DonneDebutSpan(s)) < fin &&
                static_cast<int32_t>(DonneFinSpan(s)) > debut)
                return;
        }
    }
    auto ajoute = [&](uint16_t c) {
        // The list holds a pointer to this packed value, so the heap must live as long as the list
        // is read.
        uint32_t* s = static_cast<uint32_t*>(tas->Alloue(sizeof(uint32_t)));
        *s = CodeSpan(static_cast<uint32_t>(debut), static_cast<uint32_t>(fin), c);
        liste->AjouteFin(s);
    };
    ajoute(code);
    // The companion span covers the same tokens but skips the overlap test, and its own
    // prismeTemps is not followed. If the main span was refused above, the companion is not added
    // either.
    if (e.prismeTemps >= 1 && e.prismeTemps < kNbPrismes) ajoute(e.prismeTemps);
}

void examen::Sortie::Ajoute(int32_t debut, int32_t fin, uint16_t code)
{
    if (code < 1 || code >= kNbPrismes || debut >= fin) return;
    // Set before AjouteSpan runs, so it stays true even if the span is then dropped for overlap.
    fait = true;
    AjouteSpan(tas, liste, debut, fin, code);
}

uint16_t DonneCodeFonctionExamen(uint16_t fonction)
{
    // Returns 0 both for numbers beyond the table and for functions without a code, so callers
    // need only one test.
    return fonction < 300 ? kFonctions.codes[fonction] : 0;
}

uint16_t DonneCodeCategorieExamen(uint16_t categorie)
{
    if (categorie >= 512) return 0;
    return kCategories.codes[categorie];
}

// Same lookup as DonneCodeCategorieExamen, except that the listed categories are forced to 0
// although the table gives them a code. Category 45, for example, yields 219 there and 0 here.
uint16_t DonneCodeCategorieStat(uint16_t categorie)
{
    switch (categorie) {
        case 5:
        case 6:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 35:
        case 36:
        case 45:
        case 51:
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
        case 70:
        case 143: return 0;
        default: return DonneCodeCategorieExamen(categorie);
    }
}

bool EstFiltreStyleActif(uint16_t code, const _Reglages* reglages)
{
    // Last resort in the search for settings: the argument comes first, then those of the current
    // analyser, then these default values. The pointer read below is therefore never null.
    static const _Reglages kDefauts{};
    if (reglages == nullptr) {
        const Analyseur* a = DonneAnalyseurCourant();
        const Analex* analex = a != nullptr ? a->DonneAnalex() : nullptr;
        reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
        if (reglages == nullptr) reglages = &kDefauts;
    }
    switch (code) {
        // The index in filtresStyle doesn't follow the order of the codes, so a new pair must be
        // matched by hand. Code 203 has no switch and is always on; a code not listed here counts
        // as off.
        case 187: return reglages->filtresStyle[0] != 0;
        case 175: return reglages->filtresStyle[1] != 0;
        case 176: return reglages->filtresStyle[2] != 0;
        case 177: return reglages->filtresStyle[3] != 0;
        case 178: return reglages->filtresStyle[4] != 0;
        case 170: return reglages->filtresStyle[5] != 0;
        case 203: return true;
        default: return false;
    }
}

// Sorts a word into classes 1 to 6, or 0 when none fits. The order of the tests matters because
// category 45 can end in three classes: 1 as a proper-name abbreviation, otherwise 6 with trait
// 346, otherwise 2.
int DonneClasseMotStat(SArbre* noeud)
{
    Mot* w = noeud->DonneNoyau();
    const uint16_t c = w->DonneCategorie();
    if (c == 35 || c == 36) return 5;
    if (c == 68 || (c == 45 && EstAbreviationNomPropre(noeud))) return 1;
    const uint16_t code = DonneCodeCategorieExamen(c);
    // Codes 267 and 268 bring in whole groups of categories through the table: category 180 maps
    // to 267 and so gives 6.
    if ((c == 45 && w->ATrait(346)) || code == 267 || code == 268) return 6;
    if (c == 45) return 2;
    if (c == 51 || c == 208) return 3;
    if (c == 151 || c == 205) return 4;
    return 0;
}

// ---------------------------------------------------------------------------
// Shared tests.

bool EstAbreviation(SArbre* n)
{
    return n->DonneNoyau()->ATrait(345) || TesteExamen(TestExamen::EstMotFormeNode, n, nullptr, nullptr, 2);
}

bool EstAbreviationNomPropre(SArbre* n)
{
    if (!EstAbreviation(n)) return false;
    const Mot* w = n->DonneNoyau();
    return w->ATraitSemantique(1532) || w->ATrait(1201) || TesteExamen(TestExamen::AbreviationNomPropre, n);
}

bool EstPropositionImpersonnelle(const typCadreNoeud* cadre)
{
    SArbre* n = cadre->monNoeud;
    if (!n->EstVerbe()) return false;
    SArbre* p = Parent(cadre);
    // Bit 4 counts only where the parent lacks it, so in a chain of marked nodes only the topmost
    // one qualifies this way. The others need a subject that passes SujetImpersonnel.
    const bool bit4 = AMarqueBit(n, 4) && !(p != nullptr && AMarqueBit(p, 4));
    SArbre* sujet = n->DonneFilsDeFonction(fonction::sujet);
    if (!bit4 && !(sujet != nullptr && TesteExamen(TestExamen::SujetImpersonnel, sujet, nullptr, n))) return false;
    return !n->DonneNoyau()->ATrait(2656) && !TesteExamen(TestExamen::ImpersonnelExclu, n, cadre);
}

// Both output pointers may be null. drapeau receives the PersonneMot answer on every path, whereas
// personne is only ever set to true, so the caller must initialise it.
bool EstPersonnePragmatique(const typCadreNoeud* cadre, Mot* mot, bool* personne, bool* drapeau, bool final)
{
    SArbre* n = cadre->monNoeud;
    SArbre* p = Parent(cadre);
    bool pp = TesteExamen(TestExamen::PersonneMot, n, cadre, nullptr, final ? 0 : 1);
    if (drapeau != nullptr) *drapeau = pp;
    // Once PersonneNoeud1 passes, the answer is settled here: yes, unless PersonneNoeud2 also
    // passes and the node has no right child with function 193 or 40.
    if (TesteExamen(TestExamen::PersonneNoeud1, n, cadre))
        return !TesteExamen(TestExamen::PersonneNoeud2, n, cadre) || n->DonneFilsDroitDeFonction(193) != nullptr ||
               n->DonneFilsDroitDeFonction(40) != nullptr;
    // A category 68 word that fails this condition ends in false, since the later branches accept
    // only categories 151 and 45.
    if (mot->DonneCategorie() == 68 && !TesteExamen(TestExamen::PersonneNomPropre, n, cadre) &&
        !mot->ATraitSemantique(1774) && !(p != nullptr && p->DonneNoyau()->ATrait(1208))) {
        if (mot->ATraitSemantiqueQualifie(1645, 0) || mot->ATraitSemantique(10191)) return true;
        if (!mot->ATraitSemantique(1532) && !mot->ATraitSemantique(1692)) return pp;
        if (TesteExamen(TestExamen::PersonneNomPropre2, n, cadre)) return pp;
        return true;
    }
    if (!pp || !TesteExamen(TestExamen::PersonneNoeud, n, cadre) || n->DonneCasse() == 2) return false;
    const uint16_t c = mot->DonneCategorie();
    if (c == 151 && n->DonneModes() != 16) {
        if (personne != nullptr) *personne = true;
        return true;
    }
    if (c == 45 && (mot->ATrait(1187) || mot->ATraitSemantique(10191) || mot->ATrait(1201) ||
                    mot->ATraitSemantiqueQualifie(1511, 0))) {
        if (personne != nullptr) *personne = true;
        return true;
    }
    return false;
}

// Numbered steps tried in order; the first that decides returns, and the rest fall through.
// drapeau is written only in step 6, and only with true, so the caller must initialise it.
bool EstConnecteurLogique(const typCadreNoeud* cadre, uint16_t categorie, bool* drapeau)
{
    SArbre* n = cadre->monNoeud;
    Mot* w = n->DonneNoyau();
    SArbre* p = Parent(cadre);
    const uint16_t f = cadre->maFonction;
    const uint16_t cw = w->DonneCategorie();
    // 1.
    if (cw == 36 || TesteExamen(TestExamen::ConnecteurNoeud, n, cadre))
        return f == 60 && (w->ATrait(1036) || (p != nullptr && SArbre::Precede(n, p) && p->DonneModes() != 16));
    // 2.
    if (f == 185 || cw == 156) return true;
    // 3.
    const bool second = TesteExamen(TestExamen::ConnecteurSecond, n, cadre);
    if ((w->ATrait(1036) || TesteExamen(TestExamen::ConnecteurTrait, n, cadre)) && !w->ATrait337A339Ou345() &&
        (!w->ATrait(1010) || second)) {
        const bool locution = categorie == 4 || categorie == 10 || (categorie >= 12 && categorie <= 17) ||
                              categorie == 152 || categorie == 153 || categorie == 174 || categorie == 175;
        const bool parent57 = cadre->monPrecedent != nullptr && cadre->monPrecedent->maFonction == 57;
        // A word whose categorie is in the locution set and whose node category is 4 is not
        // decided here, unless the enclosing frame has function 57 and the second test passed.
        // With categorie 12 and no such frame, control goes on to step 4; with categorie 5 the
        // step returns at once.
        if (!locution || n->DonneCategorie() != 4 || (parent57 && second))
            return !(cw == 35 && !TesteExamen(TestExamen::AdverbeConnecteur, n, cadre));
    }
    // 4.
    if (cw == 167 || cw == 166 || cw == 172 || cw == 165 || w->EstLexie(488))
        return n->DonneDebut() == 0 || AMarqueBit(n, 21) || (p != nullptr && p->EstVerbe());
    // 5.
    if (cw == 157 || cw == 164) return f != 1 && n->DonneDebut() == 0;
    // 6.
    if (!second) return false;
    const uint16_t cn = n->DonneCategorie();
    // Each node category is accepted only with its own functions: 437 with 57, 391 with 58 or 53,
    // 407 with 64 or 55.
    const bool place =
        (cn == 437 && f == 57) || (cn == 391 && (f == 58 || f == 53)) || (cn == 407 && (f == 64 || f == 55));
    if (!place) return false;
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    if (cw == 120 || cw == 119 || (cw == 109 && n->DonnePersonnes() == 4) ||
        (det != nullptr && det->DonneNoyau()->ATrait(1068))) {
        if (drapeau != nullptr) *drapeau = true;
        return true;
    }
    return false;
}

// Quick filter in front of EstUsageSansTexteUnParUn. Its bounds must enclose every entry of
// kTraits there; a trait added outside 307 to 335 would be missed unless the range is widened too.
bool EstUsageSansTexte(SArbre* n)
{
    // Every trait asked below lies from 307 to 335: most heads have none.
    if (!n->DonneNoyau()->AUnTraitEntre(307, 335)) return false;
    return EstUsageSansTexteUnParUn(n);
}

// The order of kTraits is significant: the first trait that the word holds decides the result, and
// later ones are not looked at. A word with both 309 and 324 is judged on 309 alone.
bool EstUsageSansTexteUnParUn(SArbre* n)
{
    Mot* w = n->DonneNoyau();
    static constexpr uint16_t kTraits[] = {307, 309, 324, 323, 320, 321, 316, 315,
                                           333, 332, 322, 319, 317, 318, 335, 334};
    for (uint16_t t : kTraits) {
        if (!w->ATrait(t)) continue;
        // Trait 307 counts only together with semantic trait 1645; otherwise the search moves on
        // to the next trait.
        if (t == 307 && !w->ATraitSemantiqueQualifie(1645, 0)) continue;
        const uint16_t lu = t == 321 ? 320 : t;
        char tampon[256];
        const char* texte = w->DonneTexteValeurTrait(lu, tampon);
        // True when the trait carries a nonzero value but no text, whether the text is null or
        // empty.
        return w->DonneValeurTraitOctet(lu) != 0 && (texte == nullptr || texte[0] == 0);
    }
    return false;
}

// ---------------------------------------------------------------------------
// The walk.

namespace {

// Two separate gates apply. A core word with state bit 1 skips the marking of this node, yet its
// children are still visited. A frame with kSansEtendue cuts off the node and its whole subtree.
void EvalueNoeudExamen(const typCadreNoeud* cadre, uint8_t* etat, Tas* tas, Liste* liste)
{
    SArbre* n = cadre->monNoeud;
    const bool garde = (cadre->mesDrapeaux & typFils::kSansEtendue) == 0;
    if (!n->DonneNoyau()->AEtatBit1() && garde) {
        MarqueVerbeEtPhrase(n, cadre, tas, liste);
        MarqueContenuSemantique(n, cadre, tas, liste, true, nullptr, nullptr, nullptr, nullptr);
        MarquePropositions(n, cadre, tas, liste);
        MarqueCharnieres(n, cadre, tas, liste);
        MarquePragmatique(n, cadre, tas, liste, etat);
        MarqueLocuteursEtMots(n, cadre, tas, liste);
        MarqueGroupes(n, cadre, tas, liste);
        MarqueTempsComposes(n, cadre, tas, liste);
        MarqueGenre(n, cadre, tas, liste);
    }
    if (!garde) return;
    // The children may hang on another node than n, so the entries and their count must both be
    // read from this one.
    SArbre* porteur = n->DonneNoeudDesFils();
    const typFils* f = porteur->DonneEntrees();
    for (int i = 0, nb = porteur->DonneNbFils(); i < nb; ++i) {
        // The frame lives on the stack and points to its parent's frame, so it is valid only
        // during this iteration. Nothing called from here may keep its address.
        const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
        // Done by the parent before the descent, so a child's function span comes ahead of the
        // spans found inside it, and a child flagged kSansEtendue can still receive one.
        MarqueFonction(f[i].monFils, &c, f[i].maFonction, tas, liste);
        EvalueNoeudExamen(&c, etat, tas, liste);
    }
}

}  // namespace

void EvalueConditionsArbre(SArbre* racine, Tas* tas, Liste* liste)
{
    // One byte for each position from 0 to kSpanMaxJeton, cleared for each tree and shared by all
    // nodes of the walk through MarquePragmatique.
    uint8_t etat[kSpanMaxJeton + 1] = {};
    // The root has no enclosing frame and function 0, and it never goes through MarqueFonction,
    // which is called only for children.
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    EvalueNoeudExamen(&cadre, etat, tas, liste);
}

void EtiquetteMotInspection(const typCadreNoeud* cadre, void* valeurs)
{
    if (cadre == nullptr || valeurs == nullptr) return;
    // The untyped pointer must really address a ValeursSemantiques; nothing here can check it. If
    // either argument is null, the values stay untouched.
    auto* v = static_cast<ValeursSemantiques*>(valeurs);
    EvalueContenuSemantique(cadre->monNoeud, cadre, &v->negatif, &v->positif, &v->fort, &v->faible);
}

// Records the span for the role that x plays under its parent; cadre is the frame of x itself, not
// the parent's. Function 52 gives code 286, while function 1 has no code and adds nothing.
void MarqueFonction(SArbre* x, const typCadreNoeud* cadre, uint16_t fonction, Tas* tas, Liste* liste)
{
    if (x->DonneNoyau()->AEtatBit1()) return;
    const uint16_t code = DonneCodeFonctionExamen(fonction);
    if (code == 0) return;
    SArbre* p = Parent(cadre);
    // Functions 58, 64, 59 and 60 have a code but can still be refused, depending on a test made
    // with the parent. For 59 and 60 that test is asked only if the parent's core word has trait
    // 374.
    if ((fonction == 58 || fonction == 64) && TesteExamen(TestExamen::MotPrecedentCirconstanciel, x, cadre, p)) return;
    if ((fonction == 59 || fonction == 60) && p != nullptr && p->DonneNoyau()->ATrait(374) &&
        TesteExamen(TestExamen::MotSuivant374, x, cadre, p))
        return;
    // The span stops at the last significant word of x, which may lie before the end of the node.
    AjouteSpan(tas, liste, x->DonneDebut(), x->DonneFinDernierMotSignificatif(), code);
}
