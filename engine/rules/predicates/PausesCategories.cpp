/*
 * Decides from a node's category, then from its head word and children, whether the node admits a
 * comma pause or must refuse one. Category lists are bit sets built at compile time, and class
 * membership is tested by intersecting masks of three words. The two admission tests share one
 * check for categories 129, 131 and 132. Admission and refusal are computed apart and neither
 * calls the other, so a node can pass both, and a caller that needs the final answer has to ask
 * both.
 */
#include "engine/rules/predicates/PausesCategories.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

// A set of node categories 0-575, built at compile time.
class CategoriesListees {
public:
    // The range loop needs i + 1 to be a valid index, so an odd value left at the end of plages is
    // ignored. Both ends of a pair are included: {428, 434} sets seven categories. Values must
    // stay below 576, because Mets does not check them; in a constexpr object a larger one indexes
    // past the array and the build fails.
    constexpr CategoriesListees(std::initializer_list<uint16_t> categories, std::initializer_list<uint16_t> plages = {})
    {
        for (uint16_t c : categories) Mets(c);
        // Ranges as pairs (first, last).
        for (std::size_t i = 0; i + 1 < plages.size(); i += 2)
            for (uint16_t c = plages.begin()[i]; c <= plages.begin()[i + 1]; ++c) Mets(c);
    }
    // The bound comes first because c >> 6 would run past the ninth word from 576 on; such
    // categories are simply not in the set. For 319 the word is 4 and the bit 63.
    constexpr bool Contient(uint16_t c) const { return c < kTaille && (mots[c >> 6] >> (c & 63) & 1u) != 0; }

private:
    static constexpr uint16_t kTaille = 576;
    constexpr void Mets(uint16_t c) { mots[c >> 6] |= uint64_t{1} << (c & 63); }
    // Zeroed so that Mets can build the set with OR alone; a category listed twice changes
    // nothing.
    std::array<uint64_t, kTaille / 64> mots{};
};

// The categories that admit a pause by themselves.
constexpr CategoriesListees kCategoriesPause({36, 38, 63, 66, 73, 90, 93, 94, 209, 217, 221, 225, 226, 235, 236, 237,
                                              238, 259, 260, 262, 264, 270, 273, 275, 282, 283, 284, 285, 291, 292, 295,
                                              297, 312, 315, 316, 320, 325, 330, 339, 340, 341, 344, 345, 346, 347, 350,
                                              355, 359, 366, 367, 368, 377, 384, 386, 390, 404, 405, 406, 423, 466, 472,
                                              478, 483, 485, 495, 496, 497, 498, 500, 501, 503, 505, 506, 507, 512, 513,
                                              516, 518, 521, 522, 535,
                                              // Last step of the list.
                                              1, 45, 100, 112, 151, 299, 302, 364, 420, 424, 469},
                                             {428, 434});
// The narrower list.
constexpr CategoriesListees kCategoriesPauseStricte({37, 45, 63, 100, 112, 121, 151, 237, 282, 299, 302, 319, 364, 420,
                                                     424, 469});

// A set of classes 576-671 in the layout of a category's class set.
constexpr EnsembleClasses Classes(std::initializer_list<int> classes)
{
    EnsembleClasses e{};
    for (int k : classes) {
        const int d = k - kPremiereClasseCategories;
        // Counting from 576, class 632 gives d = 56, hence word 1, bit 24. Three words of 32 bits
        // hold exactly the 96 classes, so a number outside 576-671 must not be listed.
        e.mots[d >> 5] |= uint32_t{1} << (d & 31);
    }
    return e;
}

// True when the two sets share at least one class. An empty set meets nothing.
bool Rencontre(const EnsembleClasses& a, const EnsembleClasses& b)
{
    return ((a.mots[0] & b.mots[0]) | (a.mots[1] & b.mots[1]) | (a.mots[2] & b.mots[2])) != 0;
}

// The classes that admit a pause, and class 622 outside class 624.
constexpr EnsembleClasses kClassesPause = Classes({632, 634, 585, 588, 636, 595, 642, 633});
// Kept out of kClassesPause because class 622 admits a node only after the exclusions tested in
// AdmetPauseSelonCategorie.
constexpr EnsembleClasses kClasse622 = Classes({622});
constexpr EnsembleClasses kClasse624 = Classes({624});

// Category 1 at the sentence start whose right children are one child of
// function 35 that ends the sentence.
bool EstInterjectionSeuleEnPhrase(SArbre* noeud)
{
    // The node must not be null here; the strict test has checked it before calling.
    if (!noeud->EstEnDebutDePhrase()) return false;
    SArbre* fils = nullptr;
    // The null test covers a query that succeeds without handing back a child.
    return noeud->FonctionsFilsDroitsParmi(&fils, nullptr, false, 35) && fils != nullptr && fils->EstEnFinDePhrase();
}

// Category 407 on lexeme 673 or 803 with a feminine singular determiner of
// trait 1066 and a neutral right complement 87 of category 469.
bool EstNoeud407AvecComplement87Neutre(SArbre* noeud)
{
    if (!NoyauEstLexie673Ou803(noeud)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // The gender is compared as a whole value, so a determiner whose gender is not exactly 2
    // fails.
    if (determinant == nullptr || !NoyauATrait1066EtNombre(determinant, 1) || determinant->DonneGenre() != 2)
        return false;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(87);
    return complement != nullptr && complement->DonneCategorie() == 469 && SansMarques18F00000(complement);
}

}  // namespace

bool AdmetPauseSelonCategorie(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The steps only add admissions: the table tests first, then those that
    // read the node.
    const uint16_t c = noeud->DonneCategorie();
    // A category without a class set yields null and goes straight on to the table.
    if (const EnsembleClasses* classes = DonneClassesDeCategorie(c)) {
        if (Rencontre(*classes, kClassesPause)) return true;
        // 492 and 553 are barred from this route alone. They are in neither kCategoriesPause nor
        // the switch, so the classes tested just above are their sole way in.
        if (Rencontre(*classes, kClasse622) && !Rencontre(*classes, kClasse624) && c != 492 && c != 553) return true;
    }
    if (c == 319 || kCategoriesPause.Contient(c)) return true;
    // These categories depend on the node itself. 37 is admitted here on a condition, while
    // kCategoriesPauseStricte takes it outright, so do not assume that a strict admission implies
    // this one.
    switch (c) {
        case 37: return NoyauEstLexie326EnDebut(noeud);
        case 30: {
            const Mot* mot = noeud->DonneNoyau();
            return mot != nullptr && mot->EstLexie(876);
        }
        case 287: return noeud->DonneFilsDroitDeFonction(136) != nullptr;
        // The helper tests the category again, and it is there that 129 must show trait 1418.
        case 129:
        case 131:
        case 132: return EstNoeud131Ou132OuTrait1418Entre12Et227(noeud);
        default: return false;
    }
}

bool AdmetPauseSelonCategorieStricte(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (EstCategorieDeClasse(c, 633) || kCategoriesPauseStricte.Contient(c)) return true;
    if (c == 407 && EstNoeud407AvecComplement87Neutre(noeud)) return true;
    // When the exclusion applies, the last line cannot rescue the node, since it demands category
    // 129, 131 or 132.
    if (c == 1 && !EstInterjectionSeuleEnPhrase(noeud)) return true;
    return EstNoeud131Ou132OuTrait1418Entre12Et227(noeud);
}

bool EstNoeud131Ou132OuTrait1418Entre12Et227(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    const Mot* mot = noeud->DonneNoyau();
    if (!(c == 131 || c == 132 || (c == 129 && mot != nullptr && mot->ATrait(1418)))) return false;
    SArbre* f91 = nullptr;
    // One child of another function fails the node: children 91 and 12 go on, children 91, 12 and
    // 85 do not. The next test refuses a null f91, the case where no child 91 was found.
    if (!noeud->FonctionsFilsParmi(&f91, nullptr, true, 91, 12)) return false;
    return f91 != nullptr && f91->DonneCategorie() == 250 && EstLexie277_234_826(f91) &&
           f91->FonctionsFilsParmi(nullptr, nullptr, true, 227);
}

bool EstNoeudRefusantPause(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Read before the head word, so the mark refuses even a node that has none. Past this point a
    // node without a head word is not refused, and its introducer is not looked at.
    if ((noeud->DonneMarquesEtat() & 0x100) != 0) return true;
    const Mot* mot = noeud->DonneNoyau();
    if (mot == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    if (c == 511 && mot->EstLexie(1020)) return true;
    if (c == 121 && mot->EstLexie(lexie::celui)) return true;
    if (c == 45 && (mot->ATrait(1197) || (mot->EstLexie(271) && noeud->SansFilsSignificatif(false)))) return true;
    // A node of category 68 without the required left child 138 is not settled here; it goes on to
    // the tests below.
    if (NoyauATrait1128Ou2016OuFilsGauche197(noeud) && !noeud->ADeterminant()) {
        if (!mot->EstCategorie(68, false)) return true;
        SArbre* f138 = noeud->DonneFilsGaucheDeFonction(138);
        if (f138 != nullptr && f138->DonneNoyau() != nullptr && f138->DonneNoyau()->EstLexie(lexie::certainAdjectif))
            return true;
    }
    // Category 38 is also in kCategoriesPause, so it is admitted by category and then refused here
    // unless both conditions hold.
    if (c == 38 && !(lectures_noeud::AutreEtendue<&MotEstLexie950>(noeud) && noeud->EstEnDebutDePhrase())) return true;
    return IntroducteurEstLexie555Ou284AvecModifieur1022(noeud);
}

bool EstLexie555Ou284AvecModifieur1022EnMilieu(SArbre* preposition, SArbre* modifieur)
{
    if (preposition == nullptr || modifieur == nullptr || !NoyauEstLexie555Ou284(preposition)) return false;
    const Mot* mot = modifieur->DonneNoyau();
    if (mot == nullptr || !mot->ATrait(1022) || !modifieur->SansFilsSignificatif(false)) return false;
    // All four edges are tested: one of the two nodes touching either end of the sentence makes
    // the result false.
    return !modifieur->EstEnDebutDePhrase() && !modifieur->EstEnFinDePhrase() && !preposition->EstEnDebutDePhrase() &&
           !preposition->EstEnFinDePhrase();
}

bool IntroducteurEstLexie555Ou284AvecModifieur1022(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    // A missing head word leads to the introducer, just as a head word of another category does.
    SArbre* p = mot != nullptr && mot->EstCategorie(4, false) ? noeud : noeud->DonneIntroducteur();
    if (p == nullptr) return false;
    SArbre* m = p->DonneFilsGaucheDeFonction(23);
    return m != nullptr && EstLexie555Ou284AvecModifieur1022EnMilieu(p, m);
}
