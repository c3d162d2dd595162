#include "engine/lexicon/generateur/CorrespondancesLexique.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

CodesVerbaux Codes(std::initializer_list<int> liste)
{
    CodesVerbaux c;
    for (int i : liste) c.set(static_cast<std::size_t>(i));
    return c;
}

class CorrespondancesLexiqueTest : public ::testing::Test {
protected:
    void SetUp() override { c.Lis(DossierCorrespondances()); }
    CorrespondancesLexique c;
};

TEST_F(CorrespondancesLexiqueTest, LesEtiquettesDonnentCategorieEtTrait)
{
    struct Cas {
        const char* tag;
        CategorieEtiquette::Sorte sorte;
        int categorie, trait;
    };
    const Cas cas[] = {
        {"nom", CategorieEtiquette::donneCategorie, 45, 0},
        {"adj", CategorieEtiquette::donneCategorie, 51, 0},
        {"v1_it_q__a", CategorieEtiquette::donneCategorie, 151, 0},
        {"v0ei_____a", CategorieEtiquette::donneCategorie, 151, 0},
        {"adv", CategorieEtiquette::donneCategorie, 35, 0},
        {"interj", CategorieEtiquette::donneCategorie, 1, 0},
        {"npr", CategorieEtiquette::donneCategorie, 68, 0},
        {"prn", CategorieEtiquette::donneCategorie, 68, 1783},
        {"patr", CategorieEtiquette::donneCategorie, 68, 1726},
        {"mg", CategorieEtiquette::rien, 0, 0},
        {"err", CategorieEtiquette::refus, 0, 0},
    };
    for (const Cas& k : cas) {
        const CategorieEtiquette* e = c.DonneCategorie(k.tag);
        ASSERT_NE(e, nullptr) << k.tag;
        EXPECT_EQ(e->sorte, k.sorte) << k.tag;
        EXPECT_EQ(e->categorie, k.categorie) << k.tag;
        EXPECT_EQ(e->trait, k.trait) << k.tag;
    }
    EXPECT_EQ(c.DonneCategorie("inconnu"), nullptr);
}

TEST_F(CorrespondancesLexiqueTest, LesEtiquettesVerbalesDonnentLesCodesDeForme)
{
    struct Cas {
        std::vector<std::string> morpho;
        CodesVerbaux codes;
    };
    const Cas cas[] = {
        {{"po:ipsi", "po:1pl"}, Codes({21})},
        {{"po:ipre", "po:spre", "po:1sg", "po:3sg"}, Codes({0, 2, 24, 26})},
        {{"po:ipre", "po:3pl!"}, Codes({5})},
        {{"po:impe", "po:2sg"}, Codes({48})},
        {{"po:ipre", "po:impe", "po:1pl"}, Codes({3, 49})},
        {{"po:infi"}, Codes({42})},
        {{"po:ppre"}, Codes({43})},
        {{"po:ppas", "po:adj", "is:fem", "is:pl"}, Codes({47})},
        {{"po:ppas", "po:1jsg", "is:epi", "is:inv"}, Codes({44, 45, 46, 47})},
        {{"po:ppas", "is:mas", "is:sg"}, Codes({44})},
        {{"po:ipre", "po:1isg"}, CodesVerbaux{}},  // the inverted first person gives no code
        {{"po:v1_it____a", "po:cond", "po:2pl"}, Codes({40})},
    };
    for (const Cas& k : cas) {
        std::string inconnue;
        EXPECT_EQ(c.DonneCodes(k.morpho, inconnue), k.codes) << k.morpho[0];
        EXPECT_EQ(inconnue, "");
    }
    std::string inconnue;
    c.DonneCodes({"po:ipre", "po:9zz"}, inconnue);
    EXPECT_EQ(inconnue, "9zz");
}

TEST_F(CorrespondancesLexiqueTest, LexiesConnuesEtMotsGrammaticaux)
{
    const auto& connues = c.DonneLexiesConnues();
    ASSERT_GE(connues.size(), 5u);
    EXPECT_EQ(connues[0].code, 1);
    EXPECT_EQ(connues[0].lemme, "\x88");  // à
    EXPECT_EQ(connues[0].categorie, 5);
    bool etre = false;
    for (const LexieConnue& k : connues) etre |= k.code == 185 && k.lemme == "\x90tre" && k.categorie == 151;
    EXPECT_TRUE(etre);
}

// The readings of grammatical words by (form, tag): a preposition with its
// gender and number, a tag whose reading is dropped, two readings of one
// tag, a person, a lemma of another form with its kind trait, an entry of
// our own.
TEST_F(CorrespondancesLexiqueTest, LecturesDesMotsGrammaticaux)
{
    const auto au = c.DonneLecturesMotGrammatical("au", "prep");
    ASSERT_EQ(au.size(), 1u);
    EXPECT_EQ(au[0]->categorie, 5);
    EXPECT_EQ(au[0]->genre, 1);
    EXPECT_EQ(au[0]->nombre, 1);
    const auto article = c.DonneLecturesMotGrammatical("au", "det");
    ASSERT_EQ(article.size(), 1u);
    EXPECT_EQ(article[0]->categorie, 0);
    const auto nous = c.DonneLecturesMotGrammatical("nous", "properobj");
    ASSERT_EQ(nous.size(), 2u);
    EXPECT_EQ(nous[0]->categorie, 108);
    EXPECT_EQ(nous[1]->categorie, 109);
    EXPECT_EQ(nous[1]->personne, 1);
    const auto cette = c.DonneLecturesMotGrammatical("cette", "detdem");
    ASSERT_EQ(cette.size(), 1u);
    EXPECT_EQ(cette[0]->lemme, "ce");
    EXPECT_EQ(cette[0]->traits, (std::vector<int16_t>{1068}));
    const auto lon = c.DonneLecturesMotGrammatical("l'on", "-");
    ASSERT_EQ(lon.size(), 1u);
    EXPECT_EQ(lon[0]->categorie, 113);
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("chat", "nom").empty());
    EXPECT_TRUE(c.DonneLecturesMotGrammatical("au", "nom").empty());
    EXPECT_TRUE(c.NommeMotGrammatical("au"));
    EXPECT_FALSE(c.NommeMotGrammatical("chat"));
    EXPECT_EQ(CorrespondancesLexique::DonnePersonne({"po:mg", "po:propersuj", "po:2pe", "is:sg"}), 2);
    EXPECT_EQ(CorrespondancesLexique::DonnePersonne({"po:mg", "po:det"}), 0);
}

// A malformed line of mots-grammaticaux.txt names its file and line.
TEST(CorrespondancesLexiqueFichiersTest, UneLigneGrammaticaleMalFormeeNommeSaLigne)
{
    const struct {
        const char* texte;
        const char* message;
    } cas[] = {
        {"# c\nje propersuj je 113 - - 4\n", "gram_test.txt:2: number out of range: 4"},
        {"je propersuj je 209 - - 1\n", "gram_test.txt:1: number out of range: 209"},
        {"je inconnue je 113 - - 1\n", "gram_test.txt:1: tag without a category: inconnue"},
        {"je propersuj je 113 sg - 1\n", "gram_test.txt:1: not a gender: sg"},
        {"je propersuj je 113 - - 1 1500\n", "gram_test.txt:1: not a plain trait: 1500"},
        {"je propersuj je 113 - -\n", "gram_test.txt:1: form, tag, lemma, category, gender, number, person expected"},
        {"l'on - l'on - - - 3\n", "gram_test.txt:1: an entry of our own needs a category"},
        {"je propersuj je 113 - - 1\nje propersuj je 113 - - 1\n", "gram_test.txt:2: reading given twice: je"},
    };
    for (const auto& k : cas) {
        CorrespondancesLexique c;
        c.LisCategories(EcrisFichierTest("cat_gram_test.txt", "propersuj 108\nmg -\n"));
        c.LisGenresNombres(EcrisFichierTest("gn_gram_test.txt", "mas 1 -\nsg - 1\n"));
        try {
            c.LisMotsGrammaticaux(EcrisFichierTest("gram_test.txt", k.texte));
            ADD_FAILURE() << k.message;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), k.message);
        }
    }
}

// Our own data: the punctuation signs with their tags, the plain traits of
// some lexemes, and the known lexeme 371 (the name of the letter a).
TEST_F(CorrespondancesLexiqueTest, SignesDePonctuationEtTraitsDesLexies)
{
    std::map<std::string, int16_t> categories;
    for (const SignePonctuation& p : c.DonneSignesPonctuation())
        categories[p.forme] = c.DonneCategorie(p.etiquette)->categorie;
    EXPECT_EQ(categories.at(","), 184);
    EXPECT_EQ(categories.at("."), 180);
    EXPECT_EQ(categories.at(";"), 187);
    EXPECT_EQ(categories.at(":"), 185);
    EXPECT_EQ(categories.at("…"), 183);
    EXPECT_EQ(categories.at("«"), 176);
    EXPECT_EQ(categories.at("("), 179);
    const auto traits = [&](const std::string& lemme, int16_t categorie) {
        for (const TraitsLexie& t : c.DonneTraitsLexies())
            if (t.lemme == lemme && t.categorie == categorie) return t.traits;
        return std::vector<int16_t>{};
    };
    EXPECT_EQ(traits("\x88", 5), (std::vector<int16_t>{1425}));  // à
    EXPECT_EQ(traits("a", 45), (std::vector<int16_t>{1425}));
    EXPECT_EQ(traits("?", 180), (std::vector<int16_t>{1233}));
    EXPECT_TRUE(traits("a", 151).empty());
    bool lettre = false;
    for (const LexieConnue& k : c.DonneLexiesConnues()) lettre |= k.code == 371 && k.lemme == "a" && k.categorie == 45;
    EXPECT_TRUE(lettre);
}

TEST(CorrespondancesLexiqueFichiersTest, UneLigneMalFormeeNommeSonFichierEtSaLigne)
{
    CorrespondancesLexique c;
    const std::pair<std::string, std::string> cas[] = {
        {"cat_test.txt", "# comment\nnom 45\nadj deux\n"},
        {"cat_test.txt", "nom 45\nnom 46\n"},
        {"cat_test.txt", "nom 999\n"},
    };
    const char* messages[] = {"cat_test.txt:3: number out of range: deux", "cat_test.txt:2: tag given twice: nom",
                              "cat_test.txt:1: number out of range: 999"};
    for (int i = 0; i < 3; ++i) {
        CorrespondancesLexique d;
        try {
            d.LisCategories(EcrisFichierTest(cas[i].first, cas[i].second));
            ADD_FAILURE() << messages[i];
        } catch (const ErreurSourceLexique& e) {
            EXPECT_STREQ(e.what(), messages[i]);
        }
    }
    EXPECT_THROW(c.LisLexiesConnues(EcrisFichierTest("connues_test.txt", "1251 mot 45\n")), ErreurSourceLexique);
    EXPECT_THROW(c.LisLexiesConnues(EcrisFichierTest("connues_test.txt", "1 ʳ 45\n")), ErreurSourceLexique);
    // Signs: a tag without a category, a sign given twice, a sign Mac Roman
    // cannot write.
    CorrespondancesLexique p;
    p.LisCategories(EcrisFichierTest("cat_test.txt", "virg 184\nmg -\n"));
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", mg\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", inconnue\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", ", virg\n, virg\n")), ErreurSourceLexique);
    EXPECT_THROW(p.LisPonctuation(EcrisFichierTest("ponct_test.txt", "ʳ virg\n")), ErreurSourceLexique);
    // Traits: none given, a code with a payload or a meaning of its own, a
    // lexeme given twice.
    for (const char* texte :
         {"a 45\n", "a 45 1500\n", "a 45 307\n", "a 45 2419\n", "a 45 1425\na 45 1232\n", "a 209 1425\n"})
        EXPECT_THROW(p.LisTraitsLexies(EcrisFichierTest("traits_test.txt", texte)), ErreurSourceLexique) << texte;
}

}  // namespace
