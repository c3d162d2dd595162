// The summary of a position's readings that the selection rules' searches
// consult: a search whose trigger no reading has finds nothing, one whose
// trigger a reading has (retained or not) walks the readings as before; the
// summary follows the list when a reading is filed, serves only its own
// position and scope, and tells nothing of test doubles.

#include "engine/predicates/ApercuLectures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/predicates/NotationSelection.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

using namespace selection;

// The lexeme number of known lexeme 916 in the fixture's table.
constexpr int32_t kNumero916 = 60916;

class ApercuLecturesTest : public FrontieresEssai {
protected:
    void SetUp() override
    {
        FrontieresEssai::SetUp();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[916] = kNumero916;
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    }
    void TearDown() override
    {
        OublieTableLexiesConnues();
        FrontieresEssai::TearDown();
    }

    // The random tests' table of known lexemes: 916 and 40 to 47 (47
    // numbered like no reading); their categories and forms; and their
    // generator.
    static std::vector<uint32_t> NumerosHasard()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[916] = kNumero916;
        for (uint16_t code = 40; code < 48; ++code) numeros[code] = 1000u + code;
        return numeros;
    }
    static constexpr uint16_t kCategoriesHasard[] = {3, 45, 63, 70, 129, 151, 190, 208, 230, 255};
    static constexpr const char* kFormesHasard[] = {"le", "la", "chat", "mange", "vite", "a", "de"};
    struct Hasard {
        uint32_t graine;
        uint32_t operator()()
        {
            graine = graine * 1103515245u + 12345u;
            return graine >> 8;
        }
    };

    // A plain reading (the analyser's own class) of one token, of the
    // category, form and lexeme number given, filed in the lists.
    Mot* LuMot(uint16_t categorie, int debut, const char* forme, int32_t numero = 7)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, numero);
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) Mot();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }
};

// The triggers of the members used below, as the generator read them.
TEST_F(ApercuLecturesTest, TheMembersUsedHaveTriggers)
{
    EXPECT_FALSE(kDeclencheur<&MotEstLexie916>.libre);
    EXPECT_FALSE(kDeclencheur<&MotEstNom45>.libre);
    EXPECT_FALSE(kDeclencheur<&MotEstFormeLa>.libre);
    EXPECT_TRUE(kDeclencheur<&ToujoursVraiMot>.libre);
}

// Lexeme, category and form: absent from every reading of the position,
// the search finds nothing; present, it finds the reading the plain search
// finds.
TEST_F(ApercuLecturesTest, ASearchWhoseTriggerNoReadingHasFindsNothing)
{
    Mot* le = LuMot(53, 0, "le");
    Mot* nom = LuMot(45, 1, "chat");
    Mot* lexie = LuMot(151, 1, "chat", kNumero916);
    {
        ApercuLectures apercu(analex, 1);
        EXPECT_EQ((Trouve<MotEstLexie916>(analex, 1)), lexie);
        EXPECT_EQ((Trouve<MotEstNom45>(analex, 1)), nom);
        EXPECT_EQ((Trouve<MotEstFormeLa>(analex, 1)), nullptr);
        EXPECT_TRUE(apercu.PeutPasser(kDeclencheur<&MotEstLexie916>));
        EXPECT_TRUE(apercu.PeutPasser(kDeclencheur<&MotEstNom45>));
        EXPECT_FALSE(apercu.PeutPasser(kDeclencheur<&MotEstFormeLa>));
        EXPECT_TRUE(apercu.PeutPasser(kDeclencheur<&ToujoursVraiMot>));
    }
    ApercuLectures apercu(analex, 0);
    EXPECT_FALSE(apercu.PeutPasser(kDeclencheur<&MotEstLexie916>));
    EXPECT_FALSE(apercu.PeutPasser(kDeclencheur<&MotEstNom45>));
    EXPECT_EQ((Trouve<MotEstLexie916>(analex, 0)), nullptr);
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 0)), nullptr);
    EXPECT_EQ((Trouve<ToujoursVraiMot>(analex, 0)), le);
}

// A reading set aside counts (it may come back), and one filed after the
// first search is seen: the summary is taken anew when the list changed.
TEST_F(ApercuLecturesTest, TheSummaryFollowsTheList)
{
    Mot* nom = LuMot(45, 0, "chat");
    nom->MetsEtatElimination(2);
    ApercuLectures apercu(analex, 0);
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 0)), nullptr);
    EXPECT_TRUE(apercu.PeutPasser(kDeclencheur<&MotEstNom45>));
    nom->MetsEtatElimination(0);
    EXPECT_EQ((Trouve<MotEstNom45>(analex, 0)), nom);
    EXPECT_EQ((Trouve<MotEstLexie916>(analex, 0)), nullptr);
    Mot* lexie = LuMot(151, 0, "la", kNumero916);
    EXPECT_EQ((Trouve<MotEstLexie916>(analex, 0)), lexie);
    EXPECT_EQ((Trouve<MotEstFormeLa>(analex, 0)), lexie);
}

// Another position, another analyser, no summary in scope, a token without
// a list: nothing is told; a summary hides the one in scope before it until
// it ends.
TEST_F(ApercuLecturesTest, OnlyItsOwnPositionAndScope)
{
    LuMot(45, 0, "chat");
    Mot* la = LuMot(53, 1, "la");
    EXPECT_TRUE(PositionPeutPasser(analex, 0, kDeclencheur<&MotEstFormeLa>));
    ApercuLectures apercu(analex, 0);
    EXPECT_FALSE(PositionPeutPasser(analex, 0, kDeclencheur<&MotEstFormeLa>));
    EXPECT_TRUE(PositionPeutPasser(analex, 1, kDeclencheur<&MotEstFormeLa>));
    EXPECT_EQ((Trouve<MotEstFormeLa>(analex, 1)), la);
    Analex autre;
    EXPECT_TRUE(PositionPeutPasser(autre, 0, kDeclencheur<&MotEstFormeLa>));
    {
        ApercuLectures interieur(analex, 1);
        EXPECT_TRUE(PositionPeutPasser(analex, 0, kDeclencheur<&MotEstFormeLa>));
        EXPECT_TRUE(PositionPeutPasser(analex, 1, kDeclencheur<&MotEstFormeLa>));
    }
    EXPECT_FALSE(PositionPeutPasser(analex, 0, kDeclencheur<&MotEstFormeLa>));
    {
        // A token without a list when the summary begins: its list made
        // later is walked.
        ApercuLectures vide(analex, 2);
        Mot* tard = LuMot(53, 2, "la");
        EXPECT_TRUE(PositionPeutPasser(analex, 2, kDeclencheur<&MotEstFormeLa>));
        EXPECT_EQ((Trouve<MotEstFormeLa>(analex, 2)), tard);
    }
}

// A reading of a class that redefines the word's tests (a test double):
// the summary of its position tells nothing.
TEST_F(ApercuLecturesTest, ATestDoubleMakesThePositionOpaque)
{
    LuMot(45, 0, "chat");
    auto* double_ = Lu<MotLexieEssai>(151, 0, 1, "mange");
    double_->lexie = 916;
    ApercuLectures apercu(analex, 0);
    EXPECT_TRUE(apercu.PeutPasser(kDeclencheur<&MotEstFormeLa>));
    EXPECT_EQ((Trouve<MotEstLexie916>(analex, 0)), double_);
}

// Random triggers against the positions' readings: the summary lets a
// trigger pass exactly when a reading of the position has one of its
// categories, one of its form keys or one of its lexemes (the answer the
// position's walk would give: one test a category word, a form, a lexeme).
TEST_F(ApercuLecturesTest, RandomTriggersPassExactlyWhenAReadingHasOne)
{
    const std::vector<uint32_t> numeros = NumerosHasard();
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    const auto& categories = kCategoriesHasard;
    const auto& formes = kFormesHasard;
    Hasard suivant{2026u};
    struct Lecture {
        uint16_t categorie;
        const char* forme;
        int32_t numero;
    };
    std::vector<Lecture> lues[5];
    for (int position = 0; position < 5; ++position) {
        const int nb = 1 + static_cast<int>(suivant() % 4);
        for (int k = 0; k < nb; ++k) {
            const Lecture l{categories[suivant() % 10], formes[suivant() % 7],
                            suivant() % 3 == 0 ? kNumero916 : static_cast<int32_t>(1040 + suivant() % 7)};
            LuMot(l.categorie, position, l.forme, l.numero);
            lues[position].push_back(l);
        }
    }
    for (int position = 0; position < 5; ++position) {
        ApercuLectures apercu(analex, position);
        for (int essai = 0; essai < 400; ++essai) {
            Declencheur d;
            d.libre = false;
            bool attendu = false;
            for (int k = static_cast<int>(suivant() % 3); k > 0; --k) {
                const uint16_t c = categories[suivant() % 10];
                d.categories[c / 64] |= uint64_t{1} << (c % 64);
                for (const Lecture& l : lues[position]) attendu = attendu || l.categorie == c;
            }
            for (int k = static_cast<int>(suivant() % 2); k > 0; --k) {
                const char* f = formes[suivant() % 7];
                d.formes |= BitForme(f);
                for (const Lecture& l : lues[position])
                    attendu = attendu || CleForme(l.forme, std::strlen(l.forme)) == CleForme(f, std::strlen(f));
            }
            d.nbLexies = static_cast<uint8_t>(suivant() % 4);
            for (int j = 0; j < d.nbLexies; ++j) {
                d.lexies[j] = suivant() % 5 == 0 ? 916 : static_cast<uint16_t>(40 + suivant() % 8);
                for (const Lecture& l : lues[position])
                    attendu = attendu || static_cast<uint32_t>(l.numero) == numeros[d.lexies[j]];
            }
            EXPECT_EQ(apercu.PeutPasser(d), attendu) << position << " " << essai;
        }
    }
}

// A list that grows between the tests: the test right after a reading is
// filed takes the summary anew, those after it use it as taken; every
// answer is the readings' own, lexemes included.
TEST_F(ApercuLecturesTest, TriggersBetweenReadingsFiledPassExactlyWhenAReadingHasOne)
{
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[916] = kNumero916;
    for (uint16_t code = 40; code < 48; ++code) numeros[code] = 1000u + code;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    const uint16_t categories[] = {3, 45, 63, 70, 129, 151, 190, 208, 230, 255};
    const char* formes[] = {"le", "la", "chat", "mange", "vite", "a", "de"};
    uint32_t graine = 31;
    const auto suivant = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return graine >> 8;
    };
    struct Lecture {
        uint16_t categorie;
        const char* forme;
        int32_t numero;
    };
    std::vector<Lecture> lues;
    LuMot(70, 0, "vite", 1041);
    lues.push_back({70, "vite", 1041});
    ApercuLectures apercu(analex, 0);
    int vrais = 0;
    int faux = 0;
    for (int tour = 0; tour < 12; ++tour) {
        for (int essai = 0; essai < 60; ++essai) {
            Declencheur d;
            d.libre = false;
            bool attendu = false;
            for (int k = static_cast<int>(suivant() % 2); k > 0; --k) {
                const uint16_t c = categories[suivant() % 10];
                d.categories[c / 64] |= uint64_t{1} << (c % 64);
                for (const Lecture& l : lues) attendu = attendu || l.categorie == c;
            }
            for (int k = static_cast<int>(suivant() % 2); k > 0; --k) {
                const char* f = formes[suivant() % 7];
                d.formes |= BitForme(f);
                for (const Lecture& l : lues)
                    attendu = attendu || CleForme(l.forme, std::strlen(l.forme)) == CleForme(f, std::strlen(f));
            }
            d.nbLexies = static_cast<uint8_t>(suivant() % 4);
            for (int j = 0; j < d.nbLexies; ++j) {
                d.lexies[j] = suivant() % 6 == 0 ? 916 : static_cast<uint16_t>(40 + suivant() % 8);
                for (const Lecture& l : lues)
                    attendu = attendu || static_cast<uint32_t>(l.numero) == numeros[d.lexies[j]];
            }
            EXPECT_EQ(apercu.PeutPasser(d), attendu) << tour << " " << essai;
            (attendu ? vrais : faux) += 1;
        }
        // A reading filed: the list has changed.
        const Lecture l{categories[suivant() % 10], formes[suivant() % 7],
                        suivant() % 4 == 0 ? kNumero916 : static_cast<int32_t>(1040 + suivant() % 7)};
        LuMot(l.categorie, 0, l.forme, l.numero);
        lues.push_back(l);
    }
    EXPECT_GT(vrais, 100);
    EXPECT_GT(faux, 100);
}

}  // namespace

namespace {

// Triggers put together against each of them: for random positions and sets
// of up to six random triggers (free ones among them), the union is refused
// exactly when every trigger that is not free is refused, the union asked
// before the triggers or after them, on a list that grows between the
// questions; the union holds each trigger of it.
TEST_F(ApercuLecturesTest, TriggersPutTogetherAreRefusedExactlyWhenEachIs)
{
    const std::vector<uint32_t> numeros = NumerosHasard();
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    const auto& categories = kCategoriesHasard;
    const auto& formes = kFormesHasard;
    Hasard suivant{77u};
    const auto lecture = [&](int position) {
        LuMot(categories[suivant() % 10], position, formes[suivant() % 7],
              suivant() % 4 == 0 ? kNumero916 : static_cast<int32_t>(1040 + suivant() % 7));
    };
    const auto declencheur = [&] {
        Declencheur d;
        d.libre = suivant() % 6 == 0;
        for (int k = static_cast<int>(suivant() % 2); k > 0; --k) {
            const uint16_t c = categories[suivant() % 10];
            d.categories[c / 64] |= uint64_t{1} << (c % 64);
        }
        if (suivant() % 3 == 0) d.formes |= BitForme(formes[suivant() % 7]);
        d.nbLexies = static_cast<uint8_t>(suivant() % 4);
        for (int j = 0; j < d.nbLexies; ++j)
            d.lexies[j] = suivant() % 6 == 0 ? 916 : static_cast<uint16_t>(40 + suivant() % 8);
        return d;
    };
    for (int position = 0; position < 4; ++position) lecture(position);
    int refusees = 0;
    int admises = 0;
    for (int position = 0; position < 4; ++position) {
        ApercuLectures apercu(analex, position);
        for (int tour = 0; tour < 8; ++tour) {
            for (int essai = 0; essai < 80; ++essai) {
                std::vector<Declencheur> ds(1 + suivant() % 6);
                DeclencheursReunis reunis;
                for (Declencheur& d : ds) {
                    d = declencheur();
                    AjouteDeclencheur(reunis, d);
                }
                for (const Declencheur& d : ds) EXPECT_TRUE(ReunisCouvre(reunis, d));
                const bool avant = suivant() % 2 == 0;
                const bool reunie = avant ? apercu.PeutPasserUnDe(reunis) : false;
                bool une = false;
                for (const Declencheur& d : ds) une = une || (!d.libre && apercu.PeutPasser(d));
                const bool obtenu = avant ? reunie : apercu.PeutPasserUnDe(reunis);
                EXPECT_EQ(obtenu, une) << position << " " << tour << " " << essai;
                (obtenu ? admises : refusees) += 1;
            }
            // A reading filed: the summary is taken anew by the next
            // question.
            lecture(position);
        }
    }
    EXPECT_GT(admises, 200);
    EXPECT_GT(refusees, 200);
}

// A union of more lexemes than it keeps is free: it holds none of its
// triggers and passes every position.
TEST_F(ApercuLecturesTest, TriggersPutTogetherBeyondTheLexemesKeptAreFree)
{
    DeclencheursReunis reunis;
    Declencheur d;
    d.libre = false;
    d.nbLexies = kNbLexiesDeclencheur;
    for (uint16_t code = 0; code < 2 * kNbLexiesReunies; ++code) {
        d.lexies[code % kNbLexiesDeclencheur] = code;
        if (code % kNbLexiesDeclencheur == kNbLexiesDeclencheur - 1) AjouteDeclencheur(reunis, d);
    }
    EXPECT_TRUE(reunis.libre);
    EXPECT_FALSE(ReunisCouvre(reunis, d));
    LuMot(45, 0, "chat");
    ApercuLectures apercu(analex, 0);
    EXPECT_TRUE(apercu.PeutPasserUnDe(reunis));
    // Free triggers are left out: a union of them only is refused, and
    // holds them.
    DeclencheursReunis libres;
    AjouteDeclencheur(libres, Declencheur{});
    EXPECT_FALSE(libres.libre);
    EXPECT_TRUE(ReunisCouvre(libres, Declencheur{}));
    EXPECT_FALSE(apercu.PeutPasserUnDe(libres));
}

}  // namespace
