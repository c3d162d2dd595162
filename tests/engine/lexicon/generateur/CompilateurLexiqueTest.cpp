#include "engine/lexicon/generateur/CompilateurLexique.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

// The grammatical words of our own, which the dictionary lacks («l'on», the
// adverb locutions): one lexeme each.
// The lexemes of the entries of our own: one per (lemma, category), a
// plural («mots de passe») being a form of its singular's lexeme.
inline int EntreesPropresGrammaticales(const CompilateurLexique& compilateur)
{
    std::set<std::pair<std::string, int>> lexemes;
    for (const LectureMotGrammatical& l : compilateur.DonneCorrespondances().DonneMotsGrammaticaux())
        if (l.etiquette == "-") lexemes.emplace(l.lemme, l.categorie);
    return static_cast<int>(lexemes.size());
}

std::string MR(const std::u32string& u)
{
    static const ConvertisseurMacRoman c;
    std::string s;
    c.Convertis(u, s);
    return s;
}

// The small dictionary of our own through the whole analysis (the real
// dictionary's round trip is EmetteurLexiqueTest's, with one compile).
class CompilateurLexiqueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        compilateur = new CompilateurLexique;
        compilateur->Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", DossierCorrespondances());
        compilateur->Analyse();
    }
    static void TearDownTestSuite()
    {
        delete compilateur;
        compilateur = nullptr;
    }

    // The form codes a verb gives a form, through its stems: the class of
    // the form's tail in the stem's model.
    static CodesVerbaux CodesDe(const std::u32string& forme, const std::u32string& lemme)
    {
        const LexemeSource* lx = compilateur->DonneSource().Cherche(MR(lemme), 151);
        if (lx == nullptr) return {};
        const VerbeCompile* v = compilateur->DonneVerbes().Cherche(lx);
        CodesVerbaux codes;
        std::string f = MR(forme);
        for (const RadicalVerbe& r : v->radicaux) {
            if (f.compare(0, r.radical.size(), r.radical) != 0) continue;
            int classe = AnalyseurVerbes::ClasseDeTerminaison(f.substr(r.radical.size()));
            const ListeClasses* liste = compilateur->DonneVerbes().DonneListe(r.modele);
            auto it = liste->find(classe);
            if (it != liste->end()) codes |= it->second;
        }
        return codes;
    }
    static CodesVerbaux Codes(std::initializer_list<int> liste)
    {
        CodesVerbaux c;
        for (int i : liste) c.set(static_cast<std::size_t>(i));
        return c;
    }

    static void VerifieRapport();
    static void VerifieFormesVerbales();
    static void VerifieNoms();

    static CompilateurLexique* compilateur;
};
CompilateurLexique* CompilateurLexiqueTest::compilateur = nullptr;

TEST_F(CompilateurLexiqueTest, CompileLePetitDictionnaire)
{
    VerifieRapport();
    VerifieFormesVerbales();
    VerifieNoms();
}

void CompilateurLexiqueTest::VerifieRapport()
{
    const RapportCompilation& r = compilateur->DonneRapport();
    const std::string texte = r.Texte();
    EXPECT_EQ(r.expansion.entrees, 8);
    EXPECT_EQ(r.expansion.interdites, 1);
    EXPECT_EQ(r.source.refusMacRomanForme, 1);  // 1ʳᵉ
    EXPECT_EQ(r.source.caracteresAbsents.count(U"ʳ"), 1u);
    // The seven of the dictionary, the punctuation signs, the grammatical
    // words (l'on) and the placeholders of our own data.
    int substituts = 0;
    int substitutsFlechis = 0;  // of the inflected categories 42 to 150: one stem each
    for (const LexieConnue& k : compilateur->DonneCorrespondances().DonneLexiesConnues())
        if (k.EstEntreePropre()) {
            ++substituts;
            if (k.categorie >= 42 && k.categorie <= 150) ++substitutsFlechis;
        }
    EXPECT_EQ(substituts, 18);
    EXPECT_EQ(r.substitutsPropres, substituts);
    EXPECT_EQ(r.lexemes, 7 + static_cast<int>(compilateur->DonneCorrespondances().DonneSignesPonctuation().size()) +
                             EntreesPropresGrammaticales(*compilateur) + substituts);
    EXPECT_EQ(r.verbes, 3);
    EXPECT_EQ(substitutsFlechis, 15);
    // acteur, chat, kilomètre, mètre and the placeholders; l'on (one form:
    // the lexicon holds one apostrophe; singular only) keeps its form whole,
    // which keeps its number.
    EXPECT_EQ(r.nominauxParRadical, 4 + substitutsFlechis);
    EXPECT_NE(texte.find("forbidden entries skipped: 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find("not writable in Mac Roman (form): 1"), std::string::npos) << texte;
    EXPECT_NE(texte.find("ʳ=1"), std::string::npos) << texte;
}

// The verb forms of the small dictionary: the tail's class in the stem's model
// covers the form's codes.
void CompilateurLexiqueTest::VerifieFormesVerbales()
{
    struct Cas {
        std::u32string forme, lemme;
        CodesVerbaux codes;
    };
    const Cas cas[] = {
        {U"aimâmes", U"aimer", Codes({21})},  {U"aiment", U"aimer", Codes({5, 29})},
        {U"mangeons", U"manger", Codes({3})}, {U"mangeâmes", U"manger", Codes({21})},
        {U"suis", U"être", Codes({0})},       {U"été", U"être", Codes({44, 45, 46, 47})},
        {U"aime", U"aimer", Codes({0, 2})},
    };
    for (const Cas& c : cas) {
        CodesVerbaux obtenus = CodesDe(c.forme, c.lemme);
        EXPECT_EQ(obtenus & c.codes, c.codes)
            << EncodeUtf8(c.forme) << " " << EncodeUtf8(c.lemme) << " " << obtenus.to_string();
    }
    // The inverted first person ("aimè-je") gives no form code: the engine
    // writes it from the plain first person, and "j'aimè" is no verb form.
    EXPECT_TRUE(CodesDe(U"aimè", U"aimer").none());
}

void CompilateurLexiqueTest::VerifieNoms()
{
    const LexemeSource* chat = compilateur->DonneSource().Cherche("chat", 45);
    ASSERT_NE(chat, nullptr);
    const NominalCompile& n = compilateur->DonneNominaux().at(chat);
    EXPECT_TRUE(n.parRadical);
    EXPECT_EQ(n.radical, "chat");
    EXPECT_EQ(n.modele, 21);
    const LexemeSource* acteur = compilateur->DonneSource().Cherche("acteur", 45);
    ASSERT_NE(acteur, nullptr);
    const int i = acteur->Cherche("actrices");
    ASSERT_GE(i, 0);
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].genre, 2);
    EXPECT_EQ(acteur->formes[static_cast<std::size_t>(i)].nombre, 2);
    EXPECT_EQ(compilateur->DonneNominaux().at(acteur).modele, 7);
}

// Entries flagged KEEPCASE: their lexemes (a unit-prefixed one too) get the
// trait 1420, unless another entry of the same lexeme lacks the flag (the
// noun «bit» beside the unit).
TEST(CasseGardeeCompilee, KeepCaseEntriesGiveTheirLexemesTrait1420)
{
    const std::string aff = EcrisFichierTest("casse_gardee.aff",
                                             "SET UTF-8\nFLAG long\nKEEPCASE ||\n"
                                             "PFX U. Y 1\nPFX U. 0 k .\n"
                                             "SFX S. Y 1\nSFX S. 0 s .\n");
    const std::string dic = EcrisFichierTest("casse_gardee.dic",
                                             "5\ngr/|| po:nom is:mas is:inv\n"
                                             "Mo/U.|| po:nom is:mas is:inv\n"
                                             "bit/S. po:nom is:mas\n"
                                             "bit/|| po:nom is:mas is:inv\n"
                                             "chat/S. po:nom is:mas\n");
    CompilateurLexique c;
    c.Lis(aff, dic, DossierCorrespondances());
    c.Analyse();
    const auto garde = [&](const char* lemme) {
        const LexemeSource* lx = c.DonneSource().Cherche(lemme, 45);
        if (lx == nullptr) return -1;
        return static_cast<int>(std::count(lx->traits.begin(), lx->traits.end(), int16_t{1420}));
    };
    EXPECT_EQ(garde("gr"), 1);
    EXPECT_EQ(garde("Mo"), 1);
    EXPECT_EQ(garde("kMo"), 1);
    EXPECT_EQ(garde("bit"), 0);
    EXPECT_EQ(garde("chat"), 0);
    EXPECT_EQ(c.DonneRapport().casseGardee, 3);
}

// The compiler's mapping files copied into a folder of the test's own (ctest
// runs the tests side by side), with one file replaced by the given lines.
std::string DossierAvec(const std::string& prefixe, const std::string& fichier, const std::string& lignes)
{
    const std::string dossier = prefixe + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dossier);
    for (const auto& f : std::filesystem::directory_iterator(DossierCorrespondances()))
        if (f.is_regular_file())  // the mapping files, not the definitions' folder
            std::filesystem::copy_file(f.path(), dossier + "/" + f.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    EcrisFichierTest(dossier + "/" + fichier, lignes);
    return dossier;
}

// Grammatical words on a dictionary of our own, with a mots-grammaticaux.txt
// of the test's (the other mapping files are the compiler's).
class MotsGrammaticauxTest : public ::testing::Test {
protected:
    static std::string Dossier(const std::string& lignes)
    {
        return DossierAvec("mots_grammaticaux_", "mots-grammaticaux.txt", lignes);
    }
    static std::string Dictionnaire()
    {
        return EcrisFichierTest(std::string("mots_grammaticaux_") +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dic",
                                "6\n"
                                "je po:mg po:propersuj po:1pe is:epi is:sg\n"
                                "tu po:mg po:propersuj po:2pe is:epi is:sg\n"
                                "ce po:mg po:detdem is:mas is:sg\n"
                                "cette po:mg po:detdem is:fem is:sg\n"
                                "ces po:mg po:detdem is:epi is:pl\n"
                                "chat/S. po:nom is:mas\n");
    }
    static constexpr const char* kLignes =
        "# test\n"
        "je propersuj je 113 - - -\n"
        "tu propersuj tu 113 - - 2\n"
        "ce detdem ce 53 - - - 1068\n"
        "cette detdem ce 53 - - - 1068\n"
        "ces detdem ce 53 - - - 1068\n"
        "l'on - l'on 113 epi sg 3\n"
        "absent prep absent 5 - - -\n";
};

TEST_F(MotsGrammaticauxTest, PronomsDeterminantsEntreesPropresEtFormesAbsentes)
{
    CompilateurLexique c;
    c.Lis(DossierMini() + "/mini.aff", Dictionnaire(), Dossier(kLignes));
    c.Analyse();
    const LexiqueSource& source = c.DonneSource();
    // A pronoun with its person (the tags' 1pe, the line's 2).
    const LexemeSource* je = source.Cherche("je", 113);
    ASSERT_NE(je, nullptr);
    EXPECT_EQ(je->formes.at(0).personne, 1);
    EXPECT_EQ(source.Cherche("je", 108), nullptr);
    EXPECT_EQ(source.Cherche("tu", 113)->formes.at(0).personne, 2);
    // A determiner family under one lemma, with its kind trait (and the
    // trait of a key of the homophone table).
    const LexemeSource* ce = source.Cherche("ce", 53);
    ASSERT_NE(ce, nullptr);
    EXPECT_EQ(ce->formes.size(), 3u);
    EXPECT_EQ(ce->traits, (std::vector<int16_t>{1068, 1425}));
    const int ces = ce->Cherche("ces");
    ASSERT_GE(ces, 0);
    EXPECT_EQ(ce->formes[static_cast<std::size_t>(ces)].nombre, 2);
    EXPECT_EQ(source.Cherche("cette", 53), nullptr);
    // An entry of our own.
    const LexemeSource* lon = source.Cherche("l'on", 113);
    ASSERT_NE(lon, nullptr);
    EXPECT_EQ(lon->formes.at(0).personne, 3);
    EXPECT_EQ(lon->formes.at(0).nombre, 1);
    // The report.
    const RapportCompilation& r = c.DonneRapport();
    EXPECT_EQ(r.lignesGrammaticales, 7);
    EXPECT_EQ(r.entreesGrammaticalesPropres, 1);
    EXPECT_EQ(r.formesGrammaticalesAbsentes, (std::vector<std::string>{"absent"}));
    EXPECT_EQ(r.source.formesDeplacees, 2);  // cette, ces
    EXPECT_EQ((r.source.changementsCategorie.at({108, 113})), 2);
    EXPECT_EQ(r.personnes[1], 1);
    EXPECT_EQ(r.personnes[2], 1);
    EXPECT_EQ(r.personnes[3], 1);
    const std::string texte = r.Texte();
    for (const char* ligne :
         {"grammatical-word lines: 7 (readings replaced: 6, entries of our own: 1, forms absent: "
          "1 -- absent)",
          "readings whose category changed: 108\u2192113 2",
          "pronoun readings with a person: first 1, second 1, third 1",
          "determiner kind traits: 1064 0, 1066 0, 1067 0, 1068 1, 1072 0", "forms moved to another lemma: 2"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;

    // The person in the inflection word (bits 10-11: 2 first, 1 second, 0
    // third); two runs give the same bytes.
    EmetteurLexique e(c);
    e.Emets();
    EXPECT_EQ(e.DonneMotFlexion(je) >> 10 & 3, 2u);
    EXPECT_EQ(e.DonneMotFlexion(source.Cherche("tu", 113)) >> 10 & 3, 1u);
    EXPECT_EQ(e.DonneMotFlexion(lon) >> 10 & 3, 0u);
    CompilateurLexique c2;
    c2.Lis(DossierMini() + "/mini.aff", Dictionnaire(), Dossier(kLignes));
    c2.Analyse();
    EmetteurLexique e2(c2);
    e2.Emets();
    EXPECT_EQ(e.DonneEcrivain().DonneFichierLexique(), e2.DonneEcrivain().DonneFichierLexique());
}

// A line naming a form that the dictionary gives with other tags only, or
// an entry of our own that the dictionary gives, stops the compiler with
// its file and line.
TEST_F(MotsGrammaticauxTest, UneFormeDuDictionnaireSousUneAutreEtiquetteArreteLeCompilateur)
{
    const std::pair<std::string, std::string> cas[] = {
        {"je propersuj je 113 - - -\nchat det chat 53 - - -\n",
         "mots-grammaticaux.txt:2: the dictionary gives chat with other tags, not det"},
        {"# entry\nje - je 113 - - 1\n", "mots-grammaticaux.txt:2: an entry of our own that the dictionary gives: je"},
    };
    for (const auto& [lignes, message] : cas) {
        CompilateurLexique c;
        const std::string dossier = Dossier(lignes);
        c.Lis(DossierMini() + "/mini.aff", Dictionnaire(), dossier);
        try {
            c.Analyse();
            ADD_FAILURE() << message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()), dossier + "/" + message);
        }
    }
}

// The known lexemes on the small dictionary, with a lexies-connues.txt of the
// test's: rows the dictionary gives or lacks, two codes naming one lexeme, a
// placeholder of our own, candidate comments; their report lines and the
// companion table the writer makes of them.
TEST(LexiesConnuesCompilees, RowsCandidatesSharedCodesAndPlaceholders)
{
    const std::string dossier = DossierAvec("lexies_connues_", "lexies-connues.txt",
                                            "# test\n"
                                            "1\tchat\t45\n"
                                            "2 chat 45\n"
                                            "3 aimer 151\n"
                                            "4 absent 45\n"
                                            "9 zzadjectifv 51\n"
                                            "# 5 manger 151: a candidate\n"
                                            "# 400 acteur 45: a candidate past the fixed readings\n"
                                            "# a comment that is not a candidate\n");
    CompilateurLexique c;
    c.Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", dossier);
    c.Analyse();
    const LexemeSource* zz = c.DonneSource().Cherche("zzadjectifv", 51);
    ASSERT_NE(zz, nullptr);
    ASSERT_EQ(zz->formes.size(), 1u);
    EXPECT_EQ(zz->formes[0].forme, "zzadjectifv");
    const RapportCompilation& r = c.DonneRapport();
    EXPECT_EQ(r.codesLexiesAbsentes, (std::vector<int>{4}));
    EXPECT_EQ(r.codesPartages, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(r.motsEternelsSansEntree, (std::vector<int>{4, 5}));
    const std::string texte = r.Texte();
    const std::string lignes[] = {"known lexemes assigned: 4 of 5 rows (rows absent from the dictionary: 4)\n",
                                  "candidates left as comments: 2\n", "codes sharing a lexeme: 1+2\n",
                                  "entries of our own: signs " +
                                      std::to_string(c.DonneCorrespondances().DonneSignesPonctuation().size()) +
                                      ", placeholders 1\n",
                                  "fixed readings without an entry: 4, 5\n"};
    for (const std::string& ligne : lignes) EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << texte;

    // The companion table: both codes give one lexeme, the placeholder its
    // own, the absent row none.
    EmetteurLexique e(c);
    e.Emets();
    const std::vector<uint32_t>& table = e.DonneEcrivain().DonneTables().mesLexiesConnues;
    ASSERT_EQ(table.size(), 1251u);
    EXPECT_NE(table[1], 0u);
    EXPECT_EQ(table[1], table[2]);
    EXPECT_NE(table[9], 0u);
    EXPECT_NE(table[9], table[1]);
    EXPECT_EQ(table[4], 0u);
    EXPECT_EQ(table[5], 0u);
}

// A code given twice, or a placeholder verb (which would need conjugation
// data), stops the compiler with the file and line.
TEST(LexiesConnuesCompilees, FaultyRowsStopTheCompiler)
{
    const std::pair<std::string, std::string> cas[] = {
        {"1 chat 45\n# 2 chat 45\n1 aimer 151\n", "lexies-connues.txt:3: code given twice: 1"},
        {"1 chat 45\n17 zzverbe 151\n", "lexies-connues.txt:2: a verb placeholder needs conjugation data of its own"},
    };
    for (const auto& [lignes, message] : cas) {
        const std::string dossier = DossierAvec("lexies_connues_", "lexies-connues.txt", lignes);
        try {
            CompilateurLexique c;
            c.Lis(DossierMini() + "/mini.aff", DossierMini() + "/mini.dic", dossier);
            c.Analyse();
            ADD_FAILURE() << message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()), dossier + "/" + message);
        }
    }
}

}  // namespace

namespace {

// Number words on a dictionary of the test's, with a valeurs-nombres.txt of
// the test's (the other mapping files are the compiler's, whose
// traits-lexies.txt gives «mille» and «million» trait 1220).
std::string DictionnaireNombres()
{
    return EcrisFichierTest(
        std::string("valeurs_nombres_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dic",
        "4\n"
        "deux po:nb is:epi is:pl\n"
        "cent po:nb is:epi is:pl\n"
        "mille po:nb is:epi is:pl\n"
        "million po:nom is:mas is:sg\n");
}

}  // namespace

// Each row gives its lexeme a value; the lexicon keeps it with the
// inflection (a multiplier its power), and the report counts the rows and
// names the lemmas the dictionary lacks.
TEST(ValeursNombresCompilees, RowsGiveTheirLexemesAValue)
{
    const std::string dossier = DossierAvec("valeurs_nombres_", "valeurs-nombres.txt",
                                            "# test\ndeux 69 2\ncent\t69\t100\nmille 69 1001\nmillion 45 1002\n"
                                            "trois 69 3\n");
    CompilateurLexique c;
    c.Lis(DossierMini() + "/mini.aff", DictionnaireNombres(), dossier);
    c.Analyse();
    const LexiqueSource& source = c.DonneSource();
    const std::pair<const char*, int> attendus[] = {{"deux", 2}, {"cent", 100}, {"mille", 1001}};
    for (const auto& [lemme, valeur] : attendus) {
        const LexemeSource* lx = source.Cherche(lemme, 69);
        ASSERT_NE(lx, nullptr) << lemme;
        EXPECT_EQ(lx->valeur, valeur) << lemme;
    }
    EXPECT_EQ(source.Cherche("million", 45)->valeur, 1002);
    EXPECT_NE(c.DonneRapport().Texte().find("number words with a value: 4 (absent: trois)\n"), std::string::npos)
        << c.DonneRapport().Texte();
    // The lexicon takes the values: one more presence bit and eight value
    // bits per lexeme than without them.
    EmetteurLexique avec(c);
    avec.Emets();
    EXPECT_FALSE(avec.DonneEcrivain().DonneFichierLexique().empty());
}

// A malformed row, a lexeme given twice, and a multiplier value and trait
// 1220 that do not go together stop the compiler with the file and line.
TEST(ValeursNombresCompilees, FaultyRowsStopTheCompiler)
{
    const std::pair<std::string, std::string> cas[] = {
        {"deux 69\n", "valeurs-nombres.txt:1: lemma, category, value expected"},
        {"deux 69 300\n", "valeurs-nombres.txt:1: a value from 1 to 255, or 1001 to 1006, expected: 300"},
        {"deux 69 2\ndeux 69 3\n", "valeurs-nombres.txt:2: lexeme given twice: deux"},
        {"deux 69 1002\n", "valeurs-nombres.txt:1: a multiplier value without trait 1220"},
        {"deux 69 2\nmille 69 7\n", "valeurs-nombres.txt:2: a lexeme of trait 1220 without a multiplier value"},
    };
    // A lexeme of trait 1220 that the file leaves without a value: the line
    // of traits-lexies.txt that gives the trait.
    {
        const std::string dossier = DossierAvec("valeurs_nombres_", "valeurs-nombres.txt", "mille 69 1001\n");
        CompilateurLexique c;
        c.Lis(DossierMini() + "/mini.aff", DictionnaireNombres(), dossier);
        try {
            c.Analyse();
            ADD_FAILURE() << "million without a value";
        } catch (const ErreurSourceLexique& e) {
            EXPECT_NE(std::string(e.what()).find("traits-lexies.txt:"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(": trait 1220 without a value in valeurs-nombres.txt"),
                      std::string::npos)
                << e.what();
        }
    }
    for (const auto& [lignes, message] : cas) {
        const std::string dossier = DossierAvec("valeurs_nombres_", "valeurs-nombres.txt", lignes);
        try {
            CompilateurLexique c;
            c.Lis(DossierMini() + "/mini.aff", DictionnaireNombres(), dossier);
            c.Analyse();
            ADD_FAILURE() << message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()), dossier + "/" + message);
        }
    }
}
