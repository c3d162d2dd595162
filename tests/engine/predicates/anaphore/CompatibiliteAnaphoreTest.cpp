// The gender and number a pronoun takes from a candidate, the description
// bits of a candidate node, and the compatibility of genders and numbers
// between candidates and nodes.

#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"

#include <gtest/gtest.h>

#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/anaphore/CandidatsEssai.h"

namespace {

using tetes_essai::Tete;

// The 1ULL matters: shifting a plain int by 32 or more places is undefined. Bits 32, 39 and 56 are
// fed to the comparisons below as candidate flags, while bit 62 is only expected back, from
// DecritQuantite.
constexpr uint64_t kBit32 = 1ULL << 32;
constexpr uint64_t kBit39 = 1ULL << 39;
constexpr uint64_t kBit56 = 1ULL << 56;
constexpr uint64_t kBit62 = 1ULL << 62;

// Shared by the tests that need no determiner rules; NombresAvecDeterminants derives from it to
// add them. The two category helpers serve the DecritNoeud table, where the tree category decides
// whether the bits 0x200 and 0x40 of class 613 appear.
class CompatibiliteAnaphore : public CandidatsEssai {
protected:
    // A node category in no category class.
    static constexpr uint16_t kHorsClasse = 1000;
    // The first category of class 613.
    static uint16_t Classe613()
    {
        // The search starts at 1 so that the 0 returned when nothing matches cannot be confused
        // with a category that was found.
        for (int c = 1; c < kNbCategoriesClassees; ++c)
            if (EstCategorieDeClasse(c, 613)) return static_cast<uint16_t>(c);
        return 0;
    }
};

// The flags combine: 0x404 is 0x4 (related word) with 0x400 (gender not compared), and 0x20404
// adds 0x20000 for the determiner of 232. With 0x404, second gender 3 and pronoun number 1 equal
// to the candidate's, the secondary gender 2 is returned; with pronoun number 2 the further gender
// 1 is returned instead.
TEST_F(CompatibiliteAnaphore, GenreAAccorderSelonLesAttributs)
{
    // Rows are filled by position, so a member added or moved here shifts the meaning of the
    // values after it in each row.
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genreSecond, genreResolu, genreAutre, genreSecondaire, nombre;
        // Node values are declared 16 bits wide and candidate values 8. They are passed on inside
        // braces, where C++ rejects a narrowing conversion of a variable, so widening a member can
        // stop the test from compiling.
        uint16_t nombrePronom;
        uint8_t attendu;
    } cas[] = {
        {"plain description: its gender", 0, 1, 0, 2, 2, 1, 1, 1},
        {"related word, gender compared: its gender", 0x4, 3, 0, 2, 2, 1, 1, 1},
        {"related word, gender not compared: the further gender", 0x404, 1, 0, 2, 3, 1, 1, 2},
        {"second gender 3 and the pronoun's number: the secondary gender", 0x404, 3, 0, 1, 2, 1, 1, 2},
        {"... but another number: the further gender", 0x404, 3, 0, 1, 2, 1, 2, 1},
        {"... but a determiner of 232: the further gender", 0x20404, 3, 0, 1, 2, 1, 1, 1},
        {"resolved gender 3 stands for the second one", 0xC404, 1, 3, 1, 2, 1, 1, 2},
        {"secondary description with a resolved gender: the secondary gender", 0x8020, 1, 1, 0, 2, 1, 1, 2},
        {"... secondary gender 3: its gender", 0x8020, 1, 1, 0, 3, 1, 1, 1},
        {"... without a resolved gender: its gender", 0x20, 1, 0, 0, 2, 1, 1, 1},
    };
    for (const Cas& k : cas) {
        // The candidate's own gender is fixed at 1, so an expected 2 can only come from one of the
        // other gender fields set below.
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = 1, .nombre = k.nombre});
        c->antecedent->genreSecond = k.genreSecond;
        c->antecedent->genreResolu = k.genreResolu;
        c->antecedent->genreAutre = k.genreAutre;
        c->antecedent->genreSecondaire = k.genreSecondaire;
        // Streaming the row's text names the failing case, and EXPECT rather than ASSERT lets the
        // remaining rows run.
        EXPECT_EQ(GenreAAccorder(P({.categorie = 148, .nombre = k.nombrePronom}), c), k.attendu) << k.quoi;
    }
    // Without a candidate the result is 0, which is none of the gender values 1, 2 and 3 used in
    // the table.
    EXPECT_EQ(GenreAAccorder(F(148), nullptr), 0);
}

// The further number replaces the candidate's own only when several conditions meet: flags 0x804
// (0x800 number not compared, 0x4 related word), a pronoun of another gender, and a second number
// other than 3. Each later row drops one of them and falls back to 2.
TEST_F(CompatibiliteAnaphore, NombreAAccorderSelonLesAttributs)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genre, nombreSecond;
        uint16_t genrePronom;
        uint8_t attendu;
    } cas[] = {
        {"plain description: its number", 0, 1, 2, 2, 2},
        {"related word without number: the further number when genders differ", 0x804, 1, 2, 2, 1},
        {"... but the same gender: its number", 0x804, 2, 2, 2, 2},
        {"... but a second number 3: its number", 0x804, 1, 3, 2, 2},
        {"number not compared without a related word: its number", 0x800, 1, 2, 2, 2},
    };
    for (const Cas& k : cas) {
        // The own number is 2 and the further number 1, so a result of 2 shows that the
        // candidate's own number was kept.
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = k.genre, .nombre = 2});
        c->antecedent->nombreSecond = k.nombreSecond;
        c->antecedent->nombreAutre = 1;
        EXPECT_EQ(NombreAAccorder(P({.categorie = 148, .genre = k.genrePronom, .nombre = 1}), c), k.attendu) << k.quoi;
    }
    // A referent whose head word bears agreement bit 0 leaves the pronoun
    // its own number.
    SArbre* referent = P({.genre = 1, .nombre = 2});
    Anaphore* c = C({.genre = 1, .nombre = 2, .arbre = referent});
    SArbre* pronom = P({.categorie = 148, .genre = 1, .nombre = 1});
    // This first call is the control: with the agreement bit not yet set, the plain candidate
    // gives its own number 2 although the pronoun is singular.
    EXPECT_EQ(NombreAAccorder(pronom, c), 2);
    // The candidate was built before this change and is reused as it is, so the second result also
    // shows that the bit is read from the referent's head word at the time of the call.
    referent->DonneNoyau()->MetsDrapeauMorpho0(true);
    EXPECT_EQ(NombreAAccorder(pronom, c), 1);
}

// Genders behave as bit sets: 1 masculine, 2 feminine, 3 both. Candidate 1 and node 3 share 1,
// while 1 and 2 share nothing. Sharing is not enough by itself: a marker, 0x4 or bit 42, is needed
// as well. Under 0x800 the further gender is what counts, so node 3 is refused when that field is
// 0, even though it shares the candidate's own gender 1.
TEST_F(CompatibiliteAnaphore, GenreNoeudAdmisSelonLeNombreCompare)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genreAutre;
        uint16_t genreNoeud;
        bool attendu;
    } cas[] = {
        {"shared gender and a related word", 0x4, 0, 3, true},
        {"shared gender and bit 42", 1ULL << 42, 0, 1, true},
        {"shared gender without a marker", 0, 0, 1, false},
        {"no shared gender", 0x4, 0, 2, false},
        {"number not compared: the further gender shared", 0x800, 2, 3, true},
        {"number not compared: no further gender", 0x800, 0, 3, false},
    };
    for (const Cas& k : cas) {
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = 1});
        // Set in each row, 0 included, because 0 is itself a case: no further gender to share.
        c->antecedent->genreAutre = k.genreAutre;
        EXPECT_EQ(GenreNoeudAdmis(c, P({.genre = k.genreNoeud})), k.attendu) << k.quoi;
    }
}

// A repeated word earns 2 points from an earlier sentence. Within the same sentence (distance 0)
// it earns 1, or 2 when the secondary word differs. Flags 0x30 add 0x10 to 0x20 and bring that
// last case back to 1. Without 0x20, or for category 148, the score stays at 0.
TEST_F(CompatibiliteAnaphore, AjouteScoreMemeMotSelonLaDistanceEtLeMotSecond)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint16_t categorie;
        int32_t distance;
        bool memeSecond;
        int32_t attendu;
    } cas[] = {
        {"previous sentence", 0x20, 45, 1, true, 2},
        {"same sentence, same secondary word", 0x20, 45, 0, true, 1},
        {"same sentence, another secondary word", 0x20, 45, 0, false, 2},
        {"same sentence, secondary description not applying", 0x30, 45, 0, false, 1},
        {"a personal pronoun repeated", 0x20, 148, 1, true, 0},
        {"no secondary description", 0, 45, 1, true, 0},
    };
    for (const Cas& k : cas) {
        SArbre* n = P({.categorie = k.categorie, .lexie = 5});
        // The candidate takes its word number from the node's own head word, so both name the same
        // word in each row and only flags, category, distance and secondary word decide the score.
        Anaphore* c = C({.drapeaux = k.drapeaux, .distance = k.distance, .noMot = n->DonneNoyau()->DonneIdentifiant()});
        // The secondary word is overwritten only for the row that needs a different one; the other
        // rows keep the value the candidate was built with.
        if (!k.memeSecond) c->antecedent->noMotSecond = 1;
        AjouteScoreMemeMot(c, n);
        EXPECT_EQ(c->score, k.attendu) << k.quoi;
    }
    // Flags 0x20 and distance 1 earn 2 points in the first row; here the word number does not
    // match the node's, and nothing is added.
    Anaphore* autre = C({.drapeaux = 0x20, .distance = 1, .noMot = 1});
    AjouteScoreMemeMot(autre, P({.lexie = 5}));
    EXPECT_EQ(autre->score, 0) << "another word";
}

// The strict comparison wants equal genders, the loose one only a shared gender: 1 against 3 fails
// the first and passes the second. Flag 0x400, bit 39 and the collective exception let even 2
// against 1 through in both modes.
TEST_F(CompatibiliteAnaphore, GenreCompatibleStrictOuSouple)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genreCandidat;
        // The tree category is separate from the head word's category, which stays 148 in the call
        // below. The last row changes only the tree category to 45, and that alone is enough to
        // lose the collective exception.
        uint16_t genre, nombre, categorieArbre;
        bool collectif;
        bool strict, souple;
    } cas[] = {
        {"same gender", 0, 1, 1, 1, 148, false, true, true},
        {"both genders against masculine", 0, 1, 3, 1, 148, false, false, true},
        {"feminine against masculine", 0, 2, 1, 1, 148, false, false, false},
        {"gender not compared", 0x400, 2, 1, 1, 148, false, true, true},
        {"gender left by the form", kBit39, 2, 1, 1, 148, false, true, true},
        {"a collective taken up by a masculine plural pronoun", 0, 2, 1, 2, 148, true, true, true},
        {"... by a singular pronoun", 0, 2, 1, 1, 148, true, false, false},
        {"... by a noun", 0, 2, 1, 2, 45, true, false, false},
    };
    for (const Cas& k : cas) {
        // Both arms of the conditional must have one type, and a bare brace list cannot be an
        // operand, hence the vector spelled out twice. Trait 1166 is what makes the referent a
        // collective here.
        SArbre* referent = P({.traits = k.collectif ? std::vector<TraitLexie>{T(1166)} : std::vector<TraitLexie>{}});
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = k.genreCandidat, .arbre = referent});
        SArbre* n = P({.categorie = 148, .genre = k.genre, .nombre = k.nombre, .categorieArbre = k.categorieArbre});
        EXPECT_EQ(GenreCompatibleAvecNoeud(c, n, true), k.strict) << k.quoi;
        EXPECT_EQ(GenreCompatibleAvecNoeud(c, n, false), k.souple) << k.quoi;
    }
    // A null on either side means not compatible, even in the loose mode.
    EXPECT_FALSE(GenreCompatibleAvecNoeud(nullptr, F(148), false));
    EXPECT_FALSE(GenreCompatibleAvecNoeud(C({}), nullptr, false));
}

// The collective exception works in both orders: trait 1195 on the first node with the pronoun
// second, or trait 1166 on the second node with the pronoun first. It holds for a masculine plural
// pronoun: gender 2 against 1 then passes even strictly, whereas a feminine plural pronoun after a
// masculine collective is refused.
TEST_F(CompatibiliteAnaphore, GenresNoeudsCompatiblesStrictOuSouple)
{
    struct Cas {
        const char* quoi;
        // Whole node descriptions are stored because the rows vary different fields; those a row
        // leaves out keep their defaults.
        Tete a, b;
        bool strict, souple;
    } cas[] = {
        {"same gender", {.genre = 2}, {.genre = 2}, true, true},
        {"both genders against feminine", {.genre = 3}, {.genre = 2}, false, true},
        {"feminine against masculine", {.genre = 2}, {.genre = 1}, false, false},
        {"a collective and a masculine plural pronoun after it",
         {.traits = {T(1195)}, .genre = 2},
         {.categorie = 113, .genre = 1, .nombre = 2},
         true,
         true},
        {"a masculine plural pronoun and a collective after it",
         {.categorie = 113, .genre = 1, .nombre = 2},
         {.traits = {T(1166)}, .genre = 2},
         true,
         true},
        {"a collective and a feminine pronoun",
         {.traits = {T(1195)}, .genre = 1},
         {.categorie = 113, .genre = 2, .nombre = 2},
         false,
         false},
    };
    for (const Cas& k : cas) {
        // The nodes are built anew for each call, so the strict and loose checks cannot influence
        // each other.
        EXPECT_EQ(GenresNoeudsCompatibles(P(k.a), P(k.b), true), k.strict) << k.quoi;
        EXPECT_EQ(GenresNoeudsCompatibles(P(k.a), P(k.b), false), k.souple) << k.quoi;
    }
}

// Adds a determiner rule to the base fixture. Its tests rely on lexeme 300 counting as a unit
// determiner, unless they replace the rule themselves.
class NombresAvecDeterminants : public CompatibiliteAnaphore {
protected:
    // A noun of the number, with a determiner of function 110 of the
    // number: a unit determiner (known lexeme 300 for the installed check),
    // the known lexeme 510, or another one.
    SArbre* Nom(uint16_t nombre, int determinant, int debut = 1)
    {
        SArbre* nom = P({.debut = debut, .genre = 1, .nombre = nombre});
        // A determinant of 0 stands for no determiner at all. Otherwise the determiner starts one
        // position before the noun, at 0 for the default start of 1, and copies the noun's number,
        // so a plural noun gets a plural determiner.
        if (determinant != 0)
            Avec(nom, P({.categorie = 53, .lexie = determinant, .debut = debut - 1, .genre = 1, .nombre = nombre}), 110,
                 1);
        return nom;
    }
    ReglesEssai regles;
    void SetUp() override
    {
        // The base set-up runs first, and the rule is then installed before the test body starts.
        CompatibiliteAnaphore::SetUp();
        regles.unitaire = [](SArbre* d) { return d->DonneNoyau()->EstLexie(300); };
    }
};

// A singular unit determiner on exactly one side inverts the comparison: 1 with 300 against 2
// passes, against 1 fails. On both sides the inversions cancel, so 1 against 1 passes again. On a
// plural noun lexeme 300 inverts nothing, and 2 against 1 fails as usual. A number 3, or a
// determiner 510 or 432, is accepted without regard to the other number.
TEST_F(NombresAvecDeterminants, UnDeterminantUnitaireInverseLeNombre)
{
    struct Cas {
        const char* quoi;
        uint16_t nombreA;
        int determinantA;
        uint16_t nombreB;
        int determinantB;
        bool attendu;
    } cas[] = {
        {"singular with a unit determiner, plural without one", 1, 300, 2, 0, true},
        {"two singulars, one with a unit determiner", 1, 300, 1, 0, false},
        {"two singulars without one", 1, 0, 1, 12, true},
        {"singular and plural without one", 1, 12, 2, 0, false},
        {"both with a unit determiner, same number", 1, 300, 1, 300, true},
        {"a unit determiner that is plural is none", 2, 300, 1, 0, false},
        {"a number 3", 3, 0, 1, 0, true},
        {"determiner 510", 1, 510, 2, 0, true},
        {"determiner 432", 2, 0, 1, 432, true},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(NombresNoeudsCompatibles(Nom(k.nombreA, k.determinantA), Nom(k.nombreB, k.determinantB)), k.attendu)
            << k.quoi;
        // The comparison must be symmetric, so each pair is also tried with its sides exchanged.
        EXPECT_EQ(NombresNoeudsCompatibles(Nom(k.nombreB, k.determinantB), Nom(k.nombreA, k.determinantA)), k.attendu)
            << k.quoi << " (reversed)";
    }
    EXPECT_FALSE(NombresNoeudsCompatibles(nullptr, Nom(1, 0)));
}

TEST_F(NombresAvecDeterminants, SansTestDeDeterminantAucunNEstUnitaire)
{
    // Removing the check after SetUp turns lexeme 300 into an ordinary determiner. The pair 1 with
    // 300 against 1, refused in the table above, now has two equal numbers and passes.
    regles.unitaire = nullptr;
    EXPECT_TRUE(NombresNoeudsCompatibles(Nom(1, 300), Nom(1, 0)));
    EXPECT_FALSE(ADeterminantDeQuantite(Nom(1, 300)));
}

// Bit 32 on the candidate and a unit determiner on the node are two independent inversions. With
// bit 32 alone, 2 against 1 passes and 1 against 1 fails; adding determiner 300 cancels it, and 1
// against 1 passes. Bit 56, a candidate number 3 and determiner 510 let differing numbers through.
TEST_F(NombresAvecDeterminants, NombreDuCandidatContreLeNoeud)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t nombreCandidat;
        uint16_t nombreNoeud;
        int determinant;
        bool attendu;
    } cas[] = {
        {"same number", 0, 1, 1, 0, true},
        {"another number", 0, 2, 1, 0, false},
        {"inverted number comparison", kBit32, 2, 1, 0, true},
        {"inverted, same number", kBit32, 1, 1, 0, false},
        {"the node's unit determiner inverts it too", kBit32, 1, 1, 300, true},
        {"bit 56", kBit56, 2, 1, 0, true},
        {"candidate of both numbers", 0, 3, 1, 0, true},
        {"node of determiner 510", 0, 2, 1, 510, true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(NombreCompatibleAvecNoeud(C({.drapeaux = k.drapeaux, .nombre = k.nombreCandidat}),
                                            Nom(k.nombreNoeud, k.determinant)),
                  k.attendu)
            << k.quoi;
}

// Between two candidates the inversion comes from bit 32 on either side: 1 against 2 passes when
// one candidate has it and fails when both do, since the inversions cancel. Bit 56 on one side, or
// a number 3, accepts the pair.
TEST_F(CompatibiliteAnaphore, NombresDeDeuxCandidats)
{
    struct Cas {
        const char* quoi;
        uint64_t a, b;
        uint8_t nombreA, nombreB;
        bool attendu;
    } cas[] = {
        {"same number", 0, 0, 1, 1, true},       {"another number", 0, 0, 1, 2, false},
        {"one inverted", kBit32, 0, 1, 2, true}, {"both inverted", kBit32, kBit32, 1, 2, false},
        {"bit 56", 0, kBit56, 1, 2, true},       {"both numbers", 0, 0, 3, 2, true},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(
            NombresCompatibles(C({.drapeaux = k.a, .nombre = k.nombreA}), C({.drapeaux = k.b, .nombre = k.nombreB})),
            k.attendu)
            << k.quoi;
}

TEST_F(CompatibiliteAnaphore, NoeudsEtCandidatsPortantGenreEtNombre)
{
    // The last argument selects the strict gender comparison: 1 against 3 passes here and fails in
    // the next line. Number is checked as well, and 1 against 2 fails even in the loose mode.
    EXPECT_TRUE(NoeudsCompatibles(P({.genre = 1, .nombre = 1}), P({.genre = 3, .nombre = 1}), false));
    EXPECT_FALSE(NoeudsCompatibles(P({.genre = 1, .nombre = 1}), P({.genre = 3, .nombre = 1}), true));
    EXPECT_FALSE(NoeudsCompatibles(P({.genre = 1, .nombre = 1}), P({.genre = 1, .nombre = 2}), false));
    // A head word that does not carry gender and number is never compatible.
    EXPECT_FALSE(NoeudsCompatibles(P({.genre = 1, .nombre = 1}), N({.genre = 1, .nombre = 1}), false));

    EXPECT_TRUE(CandidatCompatibleAvecNoeud(C({.genre = 1, .nombre = 1}), P({.genre = 1, .nombre = 1}), true));
    EXPECT_FALSE(CandidatCompatibleAvecNoeud(C({.genre = 1, .nombre = 2}), P({.genre = 1, .nombre = 1}), true));
    // The same pair as in the line before, refused for its number, passes once 0x800 says that
    // number is not compared.
    EXPECT_TRUE(CandidatCompatibleAvecNoeud(C({.drapeaux = 0x800, .genre = 1, .nombre = 2}),
                                            P({.genre = 1, .nombre = 1}), true));
    // The rule on head words without gender and number also holds against a candidate, although
    // both values are equal and the comparison is loose.
    EXPECT_FALSE(CandidatCompatibleAvecNoeud(C({.genre = 1, .nombre = 1}), N({.genre = 1, .nombre = 1}), false));
}

// The result is true when gender or number clashes, and the two flags tell which. Flag 0x4 excuses
// a feminine pronoun from a masculine candidate, 0x800 excuses the number. For category 151
// nothing is compared: 2 and 2 against 1 and 1 still gives false.
TEST_F(CompatibiliteAnaphore, AccordsIncompatiblesEtLeursDrapeaux)
{
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genreCandidat, nombreCandidat;
        uint16_t categorie, genre, nombre;
        bool attendu, genreFaux, nombreFaux;
    } cas[] = {
        {"agreeing", 0, 1, 1, 148, 1, 1, false, false, false},
        {"gender", 0, 1, 1, 148, 2, 1, true, true, false},
        {"feminine pronoun of a related word", 0x4, 1, 1, 148, 2, 1, false, false, false},
        {"number", 0, 1, 2, 148, 1, 1, true, false, true},
        {"number not compared", 0x800, 1, 2, 148, 1, 1, false, false, false},
        {"both", 0, 2, 2, 148, 1, 1, true, true, true},
        {"a verbal node is never tested", 0, 2, 2, 151, 1, 1, false, false, false},
    };
    for (const Cas& k : cas) {
        // Declared inside the loop so that a flag raised by one row cannot leak into the next.
        bool genre = false, nombre = false;
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = k.genreCandidat, .nombre = k.nombreCandidat});
        EXPECT_EQ(AccordsIncompatibles(P({.categorie = k.categorie, .genre = k.genre, .nombre = k.nombre}), c, &genre,
                                       &nombre),
                  k.attendu)
            << k.quoi;
        EXPECT_EQ(genre, k.genreFaux) << k.quoi;
        EXPECT_EQ(nombre, k.nombreFaux) << k.quoi;
        // The flag pointers are optional; passing null must leave the result unchanged.
        EXPECT_EQ(AccordsIncompatibles(P({.categorie = k.categorie, .genre = k.genre, .nombre = k.nombre}), c, nullptr,
                                       nullptr),
                  k.attendu)
            << k.quoi << " (flags not asked)";
    }
}

// The verb itself is not compared; its child of function 45 is, and only when it stands on the
// right. A verb without such a child raises no incompatibility.
TEST_F(CompatibiliteAnaphore, AttributIncompatibleLitLAttributDroit)
{
    Anaphore* masculin = C({.genre = 1, .nombre = 1});
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    EXPECT_FALSE(AttributIncompatible(verbe, masculin, nullptr, nullptr)) << "no attribute";
    Avec(verbe, P({.categorie = 51, .debut = 2, .genre = 2, .nombre = 1}), 45, 2);
    bool genre = false, nombre = false;
    // The feminine singular attribute clashes with the masculine singular candidate in gender
    // alone, so just one of the two flags is raised.
    EXPECT_TRUE(AttributIncompatible(verbe, masculin, &genre, &nombre));
    EXPECT_TRUE(genre);
    EXPECT_FALSE(nombre);
    SArbre* gauche = P({.categorie = 151, .debut = 1});
    // The same adjective, now starting at 0 before the verb at 1, is not read, so its feminine
    // gender causes no clash.
    Avec(gauche, P({.categorie = 51, .debut = 0, .genre = 2, .nombre = 1}), 45, 1);
    EXPECT_FALSE(AttributIncompatible(gauche, masculin, nullptr, nullptr)) << "an attribute on the left";
}

TEST_F(CompatibiliteAnaphore, NoeudsDiscordantsParGenreEtNombre)
{
    bool genre = false, nombre = false, forme = false;
    // The two nodes agree in full, yet the result is true because a form flag is passed with a
    // null link. The three flags must stay false, so a true result does not by itself mean that a
    // flag was raised.
    EXPECT_TRUE(NoeudsDiscordants(P({.genre = 1, .nombre = 1}), nullptr, P({.genre = 1, .nombre = 1}), &genre, &nombre,
                                  &forme, nullptr))
        << "a form flag asked without a link";
    EXPECT_FALSE(genre || nombre || forme);

    // Genders 1 and 3 share a value, so this comparison follows the loose rule.
    EXPECT_FALSE(
        NoeudsDiscordants(P({.genre = 1, .nombre = 1}), nullptr, P({.genre = 3, .nombre = 1}), &genre, &nombre));
    EXPECT_TRUE(
        NoeudsDiscordants(P({.genre = 2, .nombre = 1}), nullptr, P({.genre = 1, .nombre = 1}), &genre, &nombre));
    EXPECT_TRUE(genre);
    EXPECT_FALSE(nombre);
    // The previous call left this flag true; without the reset, the check that a mere number clash
    // does not raise it would fail.
    genre = false;
    EXPECT_TRUE(
        NoeudsDiscordants(P({.genre = 1, .nombre = 2}), nullptr, P({.genre = 1, .nombre = 1}), &genre, &nombre));
    EXPECT_FALSE(genre);
    EXPECT_TRUE(nombre);

    // An object pronoun before a participle of the auxiliary 110 agrees
    // with the participle's gender too.
    SArbre* participe = P({.categorie = 205, .debut = 2, .genre = 2, .nombre = 1});
    // The auxiliary must hang on the participle before the call. Pronoun gender 3 shares 1 with
    // the other node, so the clash can only come from the participle, whose gender is 2.
    Avec(participe, P({.categorie = 206, .lexie = 110, .debut = 1}), 47, 1);
    genre = false;
    EXPECT_TRUE(NoeudsDiscordants(P({.categorie = 148, .genre = 3, .nombre = 1}), participe,
                                  P({.genre = 1, .nombre = 1}), &genre, nullptr));
    EXPECT_TRUE(genre);
    // Without the participle the same pronoun and node no longer clash.
    EXPECT_FALSE(NoeudsDiscordants(P({.categorie = 148, .genre = 3, .nombre = 1}), nullptr,
                                   P({.genre = 1, .nombre = 1}), nullptr, nullptr));
}

// Traits 2028 and 2029 give 0x100 and 0x80, together 0x180. Trait 2040 with a child of function 85
// suppresses the 0x100, without that child it stays. Class 613 gives 0x200, and a masculine noun
// adds 0x40, making 0x240. An initial vowel or h gives 0x2000, unless 0x40 is already present or
// the node is a pronoun 113.
TEST_F(CompatibiliteAnaphore, DecritNoeudSelonLaFormeEtLesTraits)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        bool fils85;
        // The flags held before the call matter, because DecritNoeud keeps them and reads them:
        // starting from 0x40, the vowel bit is not added.
        uint64_t avant, attendu;
    } cas[] = {
        {"a noun beginning with a vowel", {.categorieArbre = kHorsClasse, .forme = "ami"}, false, 0, 0x2000},
        {"... an h", {.categorieArbre = kHorsClasse, .forme = "homme"}, false, 0, 0x2000},
        {"... already 0x40", {.categorieArbre = kHorsClasse, .forme = "ami"}, false, 0x40, 0x40},
        {"a pronoun 113", {.categorie = 113, .categorieArbre = kHorsClasse, .forme = "elle"}, false, 0, 0},
        {"a consonant", {.categorieArbre = kHorsClasse, .forme = "chat"}, false, 0, 0},
        {"traits 2028 and 2029",
         {.traits = {T(2028), T(2029)}, .categorieArbre = kHorsClasse, .forme = "chat"},
         false,
         0,
         0x180},
        {"... on a quantity with its complement",
         {.traits = {T(2028), T(2040)}, .categorieArbre = kHorsClasse, .forme = "chat"},
         true,
         0,
         0},
        {"... on a quantity without one",
         {.traits = {T(2028), T(2040)}, .categorieArbre = kHorsClasse, .forme = "chat"},
         false,
         0,
         0x100},
        {"a masculine noun of class 613",
         {.genre = 1, .categorieArbre = Classe613(), .forme = "chat"},
         false,
         0,
         0x240},
        {"... of both genders", {.genre = 3, .categorieArbre = Classe613(), .forme = "chat"}, false, 0, 0x200},
    };
    for (const Cas& k : cas) {
        SArbre* n = P(k.tete);
        if (k.fils85) Avec(n, P({.debut = 1}), 85, 2);
        // A copy is needed because the row is const and the function writes through the pointer.
        uint64_t drapeaux = k.avant;
        DecritNoeud(n, &drapeaux);
        EXPECT_EQ(drapeaux, k.attendu) << k.quoi;
    }
}

TEST_F(CompatibiliteAnaphore, DecritQuantiteEtSonComplement)
{
    uint64_t drapeaux = 0;
    // The 9 is a marker no gender or number here uses, so an output that still holds it was left
    // untouched.
    uint8_t genreAccord = 9, nombreAccord = 9, genreC = 9, nombreC = 9;
    uint32_t noMotC = 9;
    SArbre* complement = nullptr;
    DecritQuantite(P({.traits = {T(1421)}, .genre = 1, .nombre = 2}), &drapeaux, &genreAccord, &nombreAccord, &genreC,
                   &nombreC, &noMotC, &complement, true);
    EXPECT_EQ(drapeaux, 0u) << "a plural node is no quantity here";
    EXPECT_EQ(genreAccord, 9);

    // A quantity whose children are its determiner and an epithet only.
    SArbre* quantite = P({.traits = {T(1421)}, .debut = 1, .genre = 1, .nombre = 1});
    Avec(quantite, P({.categorie = 53, .debut = 0}), 110, 1);
    // Null is accepted for the outputs that are not wanted. With no complement, the agreement
    // values are those of the quantity itself, and the flags say related word with number not
    // compared, plus bit 62.
    DecritQuantite(quantite, &drapeaux, &genreAccord, &nombreAccord, nullptr, nullptr, nullptr, nullptr, false);
    EXPECT_EQ(drapeaux, 0x4 | 0x800 | kBit62);
    EXPECT_EQ(genreAccord, quantite->DonneGenreOctet());
    EXPECT_EQ(nombreAccord, quantite->DonneNombreOctet());

    // The bits of the previous call are still in the variable and have to be cleared before
    // checking that nothing is added.
    drapeaux = 0;
    DecritQuantite(P({.genre = 1, .nombre = 1}), &drapeaux, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   false);
    EXPECT_EQ(drapeaux, 0u) << "neither trait nor force";

    // A quantity of trait 2040 with its complement of function 85, of
    // another gender.
    SArbre* tete = P({.traits = {T(2040)}, .debut = 0, .genre = 1, .nombre = 1});
    SArbre* nom = P({.lexie = 9, .debut = 2, .genre = 2, .nombre = 3});
    Avec(tete, nom, 85, 2);
    drapeaux = 0;
    // Genders 1 and 2 differ, hence 0x400. Numbers 1 and 3 differ too, but 3 covers both, so 0x800
    // stays out. The complement comes back as the very node attached above, with its gender,
    // number and head word identifier.
    DecritQuantite(tete, &drapeaux, nullptr, nullptr, &genreC, &nombreC, &noMotC, &complement, false);
    EXPECT_EQ(complement, nom);
    EXPECT_EQ(genreC, 2);
    EXPECT_EQ(nombreC, 3);
    EXPECT_EQ(noMotC, nom->DonneNoyau()->DonneIdentifiant());
    EXPECT_EQ(drapeaux, 0x4 | 0x400) << "genders differ; a number 3 is compared with nothing";
}

TEST_F(CompatibiliteAnaphore, TestsDeNoeudsCandidats)
{
    // A noun is different only if it shares no gender with the one asked: 2 against 1 is, 3
    // against 1 is not. Category 51 and a null word give false.
    EXPECT_TRUE(EstNomDeGenreDifferent(P({.genre = 2})->DonneNoyau(), 1));
    EXPECT_FALSE(EstNomDeGenreDifferent(P({.genre = 3})->DonneNoyau(), 1));
    EXPECT_FALSE(EstNomDeGenreDifferent(P({.categorie = 51, .genre = 2})->DonneNoyau(), 1));
    EXPECT_FALSE(EstNomDeGenreDifferent(nullptr, 1));

    EXPECT_TRUE(EstNomSansDeterminantNonPluriel(P({.debut = 1, .nombre = 1})));
    EXPECT_FALSE(EstNomSansDeterminantNonPluriel(P({.debut = 1, .nombre = 2})));
    // The singular noun accepted above is refused as soon as it has a determiner of function 110.
    SArbre* determine = P({.debut = 1, .nombre = 1});
    Avec(determine, P({.categorie = 53}), 110, 1);
    EXPECT_FALSE(EstNomSansDeterminantNonPluriel(determine));

    SArbre* nom = P({.debut = 0});
    EXPECT_FALSE(AFilsEpitheteOuAttribut(nom));
    // The noun has no such child of its own; the attribute of function 45 hangs on the verb, and
    // is found only because the verb is passed as the second argument. A child of function 137 on
    // the noun counts without any verb.
    SArbre* verbe = Avec(P({.categorie = 151, .debut = 1}), P({.categorie = 51, .debut = 2}), 45, 2);
    EXPECT_TRUE(AFilsEpitheteOuAttribut(nom, verbe));
    EXPECT_TRUE(AFilsEpitheteOuAttribut(Avec(P({.debut = 0}), P({.categorie = 51, .debut = 1}), 137, 2)));
}

TEST_F(CompatibiliteAnaphore, ReprisesExcluesEtRelatifsAttributs)
{
    // A verb of known lexeme 285 whose object is the known lexeme 185,
    // and the masculine singular pronoun 200 that may take it up.
    SArbre* a = Avec(P({.categorie = 151, .lexie = 285, .debut = 1}), P({.lexie = 185, .debut = 2}), 74, 2);
    // Mark 0x10 on the pronoun is enough for the exclusion. The unmarked pronoun below is not
    // excluded until it receives an attribute of category 146, and a feminine one is not excluded
    // even with the mark.
    EXPECT_TRUE(ExclutReprisePar285(a, P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1, .marques = 0x10})));
    SArbre* b = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1});
    EXPECT_FALSE(ExclutReprisePar285(a, b));
    Avec(b, P({.categorie = 146, .debut = 1}), 45, 2);
    EXPECT_TRUE(ExclutReprisePar285(a, b)) << "an attribute of category 146";
    EXPECT_FALSE(ExclutReprisePar285(a, P({.categorie = 113, .lexie = 200, .genre = 2, .nombre = 1, .marques = 0x10})))
        << "a feminine pronoun";
    // Lexeme 631 needs no object for this; it excludes category 148 but not 113.
    EXPECT_TRUE(ExclutReprisePar285(P({.categorie = 151, .lexie = 631}), P({.categorie = 148})));
    EXPECT_FALSE(ExclutReprisePar285(P({.categorie = 151, .lexie = 631}), P({.categorie = 113})));

    // Known lexeme 185 between a relative (129) and a demonstrative subject
    // (122) on the left, an attribute on the right.
    SArbre* relatif = P({.categorie = 151, .lexie = 185, .debut = 2});
    Avec(relatif, P({.categorie = 51, .debut = 3}), 45, 2);
    Avec(relatif, P({.categorie = 122, .debut = 1}), 270, 1);
    // Checked before the relative is attached, so that the last step alone turns the answer to
    // true. Positions run 0 relative, 1 demonstrative, 2 verb, 3 attribute.
    EXPECT_FALSE(EstRelatifAttributDemonstratif(relatif)) << "no relative";
    Avec(relatif, P({.categorie = 138, .debut = 0}), 129, 1);
    EXPECT_TRUE(EstRelatifAttributDemonstratif(relatif));
}

}  // namespace
