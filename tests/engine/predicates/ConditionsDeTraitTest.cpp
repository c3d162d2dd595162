// The morphological conditions of the construction traits: the answer, the
// report flag and the label of each row, strict and lenient, and what the
// combination check's proposals get once the library is installed.

#include "engine/predicates/ConditionsDeTrait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// A reading whose gender the test makes variable or fixed.
class MotGenre : public MotMasques {
public:
    // Overriding the base answer keeps variability apart from the gender mask, so a row can give a
    // head gender 1 and still choose whether it counts as fixed or as variable.
    bool EstGenreVariable() const override { return variable; }
    bool variable = false;
};

// What a case's node is: its head word (category, traits, masks, whether
// its gender is variable), its node category and first mark word, and the
// gender of its left determiner (0: none).
struct Noeud {
    // Category 45 is what the rows call a noun. The adjective row sets 51 and the verb rows 151,
    // because the gender conditions treat a fixed noun and a fixed adjective differently.
    uint16_t categorie = 45;
    std::vector<TraitLexie> traits = {};
    // The masks are bit sets: for gender, 1 is masculine, 2 feminine and 3 both; for number, 1 is
    // singular, 2 plural and 3 both. A value of 0 leaves the form without gender or number.
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t modes = 0;
    bool variable = false;
    // Zero means that the node keeps the category its constructor gave it; N calls the setter only
    // for another value.
    uint16_t categorieArbre = 0;
    uint64_t marques = 0;
    uint16_t genreDeterminant = 0;
};

// Outside the index range of kEtiquettesAccord, so it cannot be mistaken for a label. It stands
// for a row where the caller's label must be left untouched.
constexpr int kSansEtiquette = -1;
// Serves as a sentinel: its address is compared, not its text, to see whether the function
// replaced the caller's pointer.
const char* const kEtiquetteAppelant = "appelant";

// Builds the words and nodes with placement new in the fixture's tas. The tests never delete them
// one by one, so a node must not be used beyond the life of the fixture.
class ConditionsDeTrait : public LecturesEssai {
protected:
    ConditionsDeTrait() : LecturesEssai({}) {}

    // Makes a head word with the category and traits given and empty masks, which the caller fills
    // in afterwards. N uses it for both the head and the determiner.
    MotGenre* Tete(uint16_t categorie, std::vector<TraitLexie> traits)
    {
        auto* m = new (&tas) MotGenre();
        m->Initialise(0, 1, "mot", "mot", 3, 0, &Lexie(categorie, std::move(traits)));
        m->MetsPoids(128);
        return m;
    }
    // Turns a row's description into a real node. Masks go on the word while category and marks go
    // on the node, since the conditions may read either one.
    SArbre* N(const Noeud& n)
    {
        MotGenre* m = Tete(n.categorie, n.traits);
        m->genre = n.genre;
        m->nombre = n.nombre;
        m->modes = n.modes;
        m->variable = n.variable;
        auto* noeud = new (&tas) SArbre(m, &tas);
        if (n.categorieArbre != 0) noeud->MetsCategorie(n.categorieArbre);
        noeud->MetsMarques(n.marques);
        // The determiner is a node of its own, of category 53 and carrying only a gender, attached
        // with function 110 on side 1. Without it, a fixed noun is judged on its own.
        if (n.genreDeterminant != 0) {
            MotGenre* d = Tete(53, {});
            d->genre = n.genreDeterminant;
            noeuds_essai::Avec(tas, noeud, new (&tas) SArbre(d, &tas), 110, 1);
        }
        return noeud;
    }
    void noeud_essai_Avec(SArbre* noeud, SArbre* determinant) { noeuds_essai::Avec(tas, noeud, determinant, 110, 1); }
};

// One row: the call's inputs, then the three things expected from it. A false answer may still be
// reported and labelled, so the three are stated separately.
struct Cas {
    const char* quoi;
    uint16_t trait;
    bool indulgent;
    Noeud noeud;
    bool attendu;
    uint8_t signale;
    // Index into kEtiquettesAccord, or kSansEtiquette when the label must stay the caller's.
    int etiquette;
};

TEST_F(ConditionsDeTrait, EachRowAnswersReportsAndLabels)
{
    // The determiner outweighs a fixed noun's own gender: for trait 95, a noun of gender 1 under a
    // determiner of gender 2 meets the feminine, unreported. A fixed adjective ignores it: for
    // trait 75, gender 1 under a determiner of gender 1 is still met. A variable head is judged on
    // its mask, so gender 3 contains the feminine bit and passes trait 78.
    const Cas cas[] = {
        // 73, 92, 103: always reported.
        {"73 lenient", 73, true, {}, true, 1, kSansEtiquette},
        {"92 a past participle node", 92, false, {.categorieArbre = 208}, true, 1, kSansEtiquette},
        {"103 with mark 0x2", 103, false, {.marques = 0x2}, true, 1, kSansEtiquette},
        {"73 neither", 73, false, {.marques = 0x4}, false, 1, kSansEtiquette},
        // 74, 76, 77, 80: met.
        {"74", 74, false, {}, true, 0, kSansEtiquette},
        {"80 lenient", 80, true, {}, true, 0, kSansEtiquette},
        // 75, 78, 82, 95: the feminine.
        {"75 lenient", 75, true, {.genre = 1}, true, 1, kEtiquetteFeminin},
        {"78 variable feminine", 78, false, {.genre = 3, .variable = true}, true, 1, kEtiquetteFeminin},
        {"82 variable masculine", 82, false, {.genre = 1, .variable = true}, false, 1, kEtiquetteFeminin},
        {"95 a fixed noun, feminine determiner",
         95,
         false,
         {.genre = 1, .genreDeterminant = 2},
         true,
         0,
         kSansEtiquette},
        {"75 a fixed noun, masculine determiner",
         75,
         false,
         {.genre = 2, .genreDeterminant = 1},
         false,
         0,
         kSansEtiquette},
        {"75 a fixed noun without determiner", 75, false, {.genre = 1}, true, 0, kSansEtiquette},
        {"75 a fixed adjective, masculine determiner",
         75,
         false,
         {.categorie = 51, .genre = 1, .genreDeterminant = 1},
         true,
         0,
         kSansEtiquette},
        // 83, 86, 104: the masculine, never reported.
        {"83 lenient", 83, true, {.genre = 2, .variable = true}, true, 0, kSansEtiquette},
        {"86 variable feminine", 86, false, {.genre = 2, .variable = true}, false, 0, kSansEtiquette},
        {"104 variable both", 104, false, {.genre = 3, .variable = true}, true, 0, kSansEtiquette},
        {"83 a fixed noun, feminine determiner",
         83,
         false,
         {.genre = 1, .genreDeterminant = 2},
         false,
         0,
         kSansEtiquette},
        {"83 a fixed noun without determiner", 83, false, {.genre = 2}, true, 0, kSansEtiquette},
        // 84, 96: the plural.
        {"84 lenient", 84, true, {.nombre = 1}, true, 1, kEtiquettePluriel},
        {"84 both numbers", 84, false, {.nombre = 3}, true, 1, kEtiquettePluriel},
        {"96 singular", 96, false, {.nombre = 1}, false, 1, kEtiquettePluriel},
        // 87: a present participle.
        {"87 lenient", 87, true, {}, true, 1, kSansEtiquette},
        {"87 a verb node in the present participle",
         87,
         false,
         {.categorie = 151, .modes = 32},
         true,
         1,
         kSansEtiquette},
        {"87 a verb node of another mood too", 87, false, {.categorie = 151, .modes = 33}, false, 1, kSansEtiquette},
        // 91: the masculine plural.
        {"91 lenient", 91, true, {}, true, 1, kEtiquetteMasculinPluriel},
        {"91 masculine plural", 91, false, {.genre = 3, .nombre = 2}, true, 1, kEtiquetteMasculinPluriel},
        {"91 feminine plural", 91, false, {.genre = 2, .nombre = 2}, false, 1, kEtiquetteMasculinPluriel},
        // 93: the singular, reported only when lenient.
        {"93 lenient", 93, true, {.nombre = 2}, true, 1, kEtiquetteSingulier},
        {"93 plural", 93, false, {.nombre = 2}, false, 0, kSansEtiquette},
        {"93 singular", 93, false, {.nombre = 1}, true, 0, kSansEtiquette},
        // 81, 85 (trait 284) and 94, 97 (trait 288): without the valued
        // trait, met; with it the form must be admitted, and no value admits
        // a form in the test data.
        {"81 without trait 284", 81, false, {.categorie = 151}, true, 0, kSansEtiquette},
        {"81 without trait 284, lenient", 81, true, {.categorie = 151}, true, 0, kSansEtiquette},
        {"85 with trait 284, lenient", 85, true, {.categorie = 151, .traits = {T(284, 3)}}, true, 1, kSansEtiquette},
        {"85 with trait 284",
         85,
         false,
         {.categorie = 151, .traits = {T(284, 3)}, .modes = 1},
         false,
         1,
         kSansEtiquette},
        {"85 with trait 284 on an infinitive",
         85,
         false,
         {.categorie = 151, .traits = {T(284, 3)}, .modes = 16},
         false,
         0,
         kSansEtiquette},
        {"94 with trait 284 only", 94, false, {.categorie = 151, .traits = {T(284, 3)}}, true, 0, kSansEtiquette},
        {"97 with trait 288",
         97,
         false,
         {.categorie = 151, .traits = {T(288, 3)}, .modes = 1},
         false,
         1,
         kSansEtiquette},
        // No condition.
        {"79", 79, true, {}, false, 0, kSansEtiquette},
        {"90", 90, false, {}, false, 0, kSansEtiquette},
        {"102 lenient", 102, true, {}, false, 0, kSansEtiquette},
        {"72", 72, true, {}, false, 0, kSansEtiquette},
        {"105", 105, false, {}, false, 0, kSansEtiquette},
        {"0", 0, true, {}, false, 0, kSansEtiquette},
    };
    for (const Cas& c : cas) {
        // 7 is neither of the expected values, so a row also fails if the function forgets to
        // write the flag.
        uint8_t signale = 7;
        // Reset for each row; otherwise a label set by one row could hide that the next row wrote
        // none.
        const char* etiquette = kEtiquetteAppelant;
        EXPECT_EQ(SatisfaitConditionDuTrait(N(c.noeud), c.trait, &signale, &etiquette, c.indulgent), c.attendu)
            << c.quoi;
        EXPECT_EQ(signale, c.signale) << c.quoi;
        // EXPECT_EQ on character pointers compares addresses, so the function must hand out the
        // table's own entry and not a copy with the same text.
        EXPECT_EQ(etiquette, c.etiquette == kSansEtiquette ? kEtiquetteAppelant : kEtiquettesAccord[c.etiquette])
            << c.quoi;
    }
}

// Fixes the order of the label table as well as its texts, since the named indices used by the
// rows above are positions in it.
TEST_F(ConditionsDeTrait, TheLabelTexts)
{
    // The accented label is written through the _mr literal so that EXPECT_STREQ compares bytes in
    // the same encoding as the table. The other labels are plain ASCII and need no conversion.
    const char* const attendus[] = {"féminin"_mr, "masculin",           "singulier",
                                    "pluriel",    "masculin singulier", "masculin pluriel"};
    for (int i = 0; i < kNbEtiquettesAccord; ++i) EXPECT_STREQ(kEtiquettesAccord[i], attendus[i]) << i;
}

// No node, no head word, or no out-parameters: sound answers, the flag
// cleared whenever it is given.
TEST_F(ConditionsDeTrait, MissingNodeOrOutputs)
{
    // Starts at 1 so that the 0 expected after the call proves a write. It is set again before the
    // next call, because the first one cleared it.
    uint8_t signale = 1;
    const char* etiquette = kEtiquetteAppelant;
    // Leniency does not rescue a missing node: trait 84 is met by a singular node when lenient,
    // yet null gives false and leaves the label alone.
    EXPECT_FALSE(SatisfaitConditionDuTrait(nullptr, 84, &signale, &etiquette, true));
    EXPECT_EQ(signale, 0);
    EXPECT_EQ(etiquette, kEtiquetteAppelant);
    SArbre* sansTete = N({});
    // The node is built whole and then loses its head word. Trait 74, met by an ordinary node,
    // must then fail.
    sansTete->MetsNoyau(nullptr);
    signale = 1;
    EXPECT_FALSE(SatisfaitConditionDuTrait(sansTete, 74, &signale, &etiquette, false));
    EXPECT_EQ(signale, 0);
    // Traits 84 and 75 are chosen because these calls would both report and label, so each null
    // output is met on a path that has something to write.
    EXPECT_TRUE(SatisfaitConditionDuTrait(N({.nombre = 2}), 84, nullptr, nullptr, false));
    EXPECT_TRUE(SatisfaitConditionDuTrait(N({}), 75, nullptr, nullptr, true));
}

// Installed, the combination check's proposals admit a construction trait
// only when the node meets it strictly.
TEST_F(ConditionsDeTrait, TheProposalsAskTheStrictCondition)
{
    // The installed tests are shared state that outlives a test, so the check starts from an empty
    // installation to show that InstallePredicats is what fills the entry.
    InstalleTestsCombinaisons(nullptr);
    EXPECT_EQ(DonneTestsCombinaisons().admetTraitAlternatives, nullptr);
    InstallePredicats();
    const auto admet = DonneTestsCombinaisons().admetTraitAlternatives;
    ASSERT_NE(admet, nullptr);
    EXPECT_TRUE(admet(N({.nombre = 2}), 84));
    // This tells strict from lenient: the lenient row for trait 84 accepts the same singular node.
    // The plural node under trait 93 below does the same job.
    EXPECT_FALSE(admet(N({.nombre = 1}), 84));
    EXPECT_FALSE(admet(N({.nombre = 2}), 93));
    EXPECT_FALSE(admet(N({}), 79));
    EXPECT_TRUE(admet(N({.genre = 1}), 75));
    // Both installations are emptied again so that tests run later in the same process do not
    // depend on this one.
    InstalleTestsCombinaisons(nullptr);
    InstallePredicatsLexicaux(nullptr);
}

}  // namespace
