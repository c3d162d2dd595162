// Word frequencies of the compiler on lists of our own
// (tests/data/frequences/package) and a small dictionary: the scale, the
// sums over forms, the elided entries, proper nouns, absent words, skipped
// entries and the report; the notice beside the data.

#include "engine/lexicon/generateur/FrequencesLexique.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

std::string DossierPaquetEssai()
{
    return VariableOu("ELVORIN_TEST_DATA", "tests/data") + "/frequences/package";
}

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

TEST(FrequencesLexiqueTest, TheScaleIsTenLog10OfOccurrencesPerBillion)
{
    struct Cas {
        double f;
        int classe;
    };
    // 0.1 per million is 20, one per million 30, one per thousand 60; the
    // scale keeps within 1..99 and 0 stays "absent".
    const Cas cas[] = {{0, 0},    {-3, 0},   {0.5, 1},  {1, 1},     {100, 20},   {1000, 30}, {1e6, 60},
                       {1e7, 70}, {316, 25}, {317, 25}, {3163, 35}, {2.5e7, 74}, {1e12, 99}, {NAN, 0}};
    for (const Cas& c : cas) EXPECT_EQ(FrequencesLexique::Classe(c.f), c.classe) << c.f;
}

class FrequencesCompileesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string dic = EcrisFichierTest("frequences_test.dic",
                                                 "8\n"
                                                 "le po:mg po:det is:mas is:sg\n"
                                                 "le po:mg po:properobj po:preverb is:mas is:sg\n"
                                                 "la po:mg po:det is:fem is:sg st:le\n"
                                                 "la po:mg po:properobj po:preverb is:fem is:sg st:le\n"
                                                 "la po:nom is:mas is:inv\n"
                                                 "chat/S. po:nom is:mas\n"
                                                 "Paris po:npr is:epi is:inv\n"
                                                 "pt\xC3\xA9rodactyle/S. po:nom is:mas\n");
        compilateur = new CompilateurLexique;
        compilateur->Lis(DossierMini() + "/mini.aff", dic, DossierCorrespondances());
        compilateur->LisFrequences(DossierPaquetEssai());
        compilateur->Analyse();
    }
    static void TearDownTestSuite()
    {
        delete compilateur;
        compilateur = nullptr;
    }
    static int Classe(const std::u32string& lemme, int categorie)
    {
        const LexemeSource* lx = compilateur->DonneSource().Cherche(MR(lemme), static_cast<int16_t>(categorie));
        if (lx == nullptr) return -1;
        const auto it = compilateur->DonneClasses().find(lx);
        return it == compilateur->DonneClasses().end() ? -2 : it->second;
    }
    static CompilateurLexique* compilateur;
};
CompilateurLexique* FrequencesCompileesTest::compilateur = nullptr;

// C = 25,000,000 per billion; f(r) = C / r in each list, the larger of the
// two lists per form, summed over a lexeme's forms, plus each elided entry
// once whose full form the lexeme has.
TEST_F(FrequencesCompileesTest, ClassesOfTheLexemes)
{
    struct Cas {
        std::u32string lemme;
        int categorie;
        double f;
    };
    const double c = FrequencesLexique::kConstanteZipf;
    const Cas cas[] = {
        // chat: rank 1 of the subtitles (rank 3 in Wikipedia); chats rank 4.
        {U"chat", 45, c + c / 4},
        // The article: le (rank 1 in Wikipedia), la (rank 2 there), and l'
        // (rank 2 of the subtitles) once.
        {U"le", 53, c + c / 2 + c / 2},
        {U"le", 148, c + c / 2 + c / 2},
        // The note "la": its form and the elided l' that may stand for it.
        {U"la", 45, c / 2 + c / 2},
        // A proper noun takes its lower-cased form's (rank 8).
        {U"Paris", 68, c / 8},
        // Neither list holds it.
        {U"ptérodactyle", 45, 0},
    };
    for (const Cas& k : cas) {
        const int attendue = k.f > 0 ? static_cast<int>(std::lround(10 * std::log10(k.f))) : 0;
        EXPECT_EQ(Classe(k.lemme, k.categorie), attendue) << k.categorie;
    }
    EXPECT_EQ(compilateur->DonneFrequences()->DonneFrequence("le"), c);
    EXPECT_EQ(compilateur->DonneFrequences()->DonneFrequence("qu'"), c / 4);  // "qu" of Wikipedia, rank 4
    EXPECT_EQ(compilateur->DonneFrequences()->DonneFrequence("absent"), 0);
}

TEST_F(FrequencesCompileesTest, TheReportCountsFormsLexemesAndClasses)
{
    const RapportFrequences& r = compilateur->DonneRapport().frequences;
    EXPECT_TRUE(r.presentes);
    EXPECT_EQ(r.entrees[0], 8);
    EXPECT_EQ(r.entrees[1], 4);
    EXPECT_EQ(r.refusMacRoman, 1);  // "ś"
    // Found: chat, chats, le, la, l', paris; not found: qu' (no "que" in
    // this dictionary), then xénophile, the most frequent first.
    EXPECT_EQ(r.formesTrouvees, 6);
    EXPECT_EQ(r.formesAbsentes, 2);
    EXPECT_EQ(r.absentesFrequentes, (std::vector<std::string>{"qu'", "x\xC3\xA9nophile"}));
    long parDizaines = 0;
    for (long n : r.parDizaines) parDizaines += n;
    EXPECT_EQ(parDizaines, r.lexemesAvecClasse);
    EXPECT_EQ(r.parDizaines[7], 4);  // chat, le (two), la
    EXPECT_EQ(r.parDizaines[6], 1);  // Paris
    EXPECT_EQ(r.lexemesAvecClasse, 5);
    EXPECT_EQ(r.lexemes, compilateur->DonneRapport().lexemes);
    const std::string texte = compilateur->DonneRapport().Texte();
    for (const char* ligne :
         {"word frequencies: @zxcvbn-ts/language-fr 4.1.2, commonWords.json 8 entries, wikipedia.json 4 entries, "
          "not writable in Mac Roman 1\n",
          "  forms of the lists found in the lexicon: 6, not found: 2 (the most frequent: qu', x\xC3\xA9nophile)\n",
          "  lexemes with a class: 5 of ", "  classes by tens: 1-9 0, 10-19 0, ",
          "60-69 1, 70-79 4, 80-89 0, 90-99 0\n", "  frequency step: "})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;
}

// Two runs give the same classes, hence the same bytes; the classes go into
// the companion tables by lexeme number, and the notice beside the data.
TEST_F(FrequencesCompileesTest, TheTablesHoldTheClassesAndTheNoticeIsWritten)
{
    CompilateurLexique autre;
    autre.Lis(DossierMini() + "/mini.aff", "frequences_test.dic", DossierCorrespondances());
    autre.LisFrequences(DossierPaquetEssai());
    autre.Analyse();
    EmetteurLexique a(*compilateur);
    EmetteurLexique b(autre);
    a.Emets();
    b.Emets();
    EXPECT_EQ(a.DonneEcrivain().DonneFichierTables(), b.DonneEcrivain().DonneFichierTables());
    const TablesZaduzodu& tables = a.DonneEcrivain().DonneTables();
    ASSERT_TRUE(tables.AClasses());
    EXPECT_EQ(tables.mesClasses.size(), tables.mesPositionsLexies.size() + 1);
    for (const auto& [lexeme, classe] : compilateur->DonneClasses())
        EXPECT_EQ(tables.DonneClasse(a.DonneEcrivain().DonneNoLexie(a.DonneCle(lexeme))), classe) << lexeme->lemme;

    char modele[] = "/tmp/elvorin-frequences-XXXXXX";
    const std::string dossier = ::mkdtemp(modele);
    a.EcrisFichiers(dossier);
    std::ifstream f(dossier + "/" + EmetteurLexique::kNomNotice);
    std::stringstream notice;
    notice << f.rdbuf();
    for (const char* texte : {"@zxcvbn-ts/language-fr 4.1.2", "ODC-BY", "A notice of the test lists",
                              "The licence of the test lists", "- a test corpus"})
        EXPECT_NE(notice.str().find(texte), std::string::npos) << texte;
    // A lexicon compiled without frequencies has no classes and leaves no
    // notice behind.
    CompilateurLexique sans;
    sans.Lis(DossierMini() + "/mini.aff", "frequences_test.dic", DossierCorrespondances());
    sans.Analyse();
    EmetteurLexique c(sans);
    c.Emets();
    EXPECT_FALSE(c.DonneEcrivain().DonneTables().AClasses());
    c.EcrisFichiers(dossier);
    EXPECT_FALSE(std::ifstream(dossier + "/" + EmetteurLexique::kNomNotice).good());
    EXPECT_NE(sans.DonneRapport().Texte().find("word frequencies: none (built with ELVORIN_SANS_FREQUENCES=ON)"),
              std::string::npos);
    for (const char* n : {"/Zaduzodu.psi", "/Zaduzodu.tables", "/Zaduzodu.rapport", "/Le Carnet Vobel.psi"})
        std::remove((dossier + n).c_str());
    std::remove(dossier.c_str());
}

// A malformed list stops the compiler with the file and the position.
TEST(FrequencesLexiqueTest, AMalformedListNamesItsFileAndPosition)
{
    FrequencesLexique f;
    try {
        f.AjouteListe(0, "[\"de\",\n \"le\" \"la\"]", "commonWords.json");
        ADD_FAILURE() << "accepted";
    } catch (const ErreurSourceLexique& e) {
        EXPECT_STREQ(e.what(), "commonWords.json:2:7: ',' or ']' expected");
    }
    EXPECT_THROW(f.LisPaquet("/nonexistent"), std::runtime_error);
}

}  // namespace
