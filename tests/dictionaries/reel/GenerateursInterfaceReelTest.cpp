// The query interface's generators on the compiled lexicon, through the
// article services the application installs: the definitions of a word
// given by its text and entry number, the synonyms and antonyms generators
// of a record (both in the synonyms' pool, whose readings last until the
// next call that empties it) and the multi-word article of a query.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

using GenerateursInterfaceReel = lexique_reel::EssaiArticles;

TEST_F(GenerateursInterfaceReel, TheDefinitionsOfAWordByItsTextAndNumber)
{
    auto maison = Cherche("maison");
    ASSERT_GT(maison->noMot, 0);
    const MotResultat consulte = *maison;
    struct Cas {
        const char* texte;
        std::int32_t numero;
        const char* attendu;  // the form of the record found
        bool lexie;           // found as maison's lexeme
    };
    for (const Cas& c : {
             Cas{"maison", maison->noMot, "maison", true},
             // A text that is not that entry's: the lexicon's text of the
             // entry.
             Cas{"zibroulette", maison->noMot, "maison", true},
             Cas{"", maison->noMot, "maison", true},
             // No number: the text's first reading.
             Cas{"maison", 0, "maison", true},
             // Neither: the bare text.
             Cas{"zibroulette", 0, "zibroulette", false},
         }) {
        MotResultat trouve;
        std::unique_ptr<XMLGenerateurDefinitions> g(
            monInterface.DonneArticleDefinitionsForme(consulte, U(c.texte), c.numero, &trouve, true));
        ASSERT_NE(g, nullptr) << c.texte;
        EXPECT_STREQ(trouve.mot, c.attendu) << c.texte;
        EXPECT_EQ(trouve.noMot, c.lexie ? maison->noMot : 0) << c.texte;
        EXPECT_EQ(trouve.leMot != nullptr, c.lexie) << c.texte;
        EXPECT_EQ(Utf8(g->DonneVedette()), c.attendu) << c.texte;
        // A reading's annexes wait for their completion.
        EXPECT_EQ(g->mesAnnexesEnAttente, c.lexie) << c.texte;
        if (c.lexie) {
            EXPECT_GE(g->monNbDefinitions, 1) << c.texte;
        }
        monInterface.CompleteArticleDefinitions(trouve, true, g.get());
        EXPECT_FALSE(g->mesAnnexesEnAttente) << c.texte;
    }
    // The consulted record is not changed.
    EXPECT_EQ(std::memcmp(&consulte, maison.get(), sizeof consulte), 0);
    // Nothing to look up: no generator, the record untouched.
    MotResultat intact;
    std::strcpy(intact.mot, "intact");
    EXPECT_EQ(monInterface.DonneArticleDefinitionsForme(consulte, UniChaine(), 0, &intact, true), nullptr);
    EXPECT_STREQ(intact.mot, "intact");
    // The window's name is the same call.
    MotResultat parNom;
    std::unique_ptr<XMLGenerateurDefinitions> h(
        monInterface.CreeGenerateurMot(consulte, U("zibroulette"), maison->noMot, &parNom, 1));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(parNom.noMot, maison->noMot);
}

TEST_F(GenerateursInterfaceReel, ARecordFoundInTheSynonymsPoolLastsUntilItIsEmptied)
{
    auto maison = Cherche("maison");
    MotResultat trouve;
    std::unique_ptr<XMLGenerateurDefinitions> g(
        monInterface.DonneArticleDefinitionsForme(*maison, U("maison"), maison->noMot, &trouve, false));
    const Mot* lecture = trouve.leMot;
    ASSERT_NE(lecture, nullptr);
    // Until the pool is emptied again, the record keeps its reading.
    EXPECT_EQ(monInterface.ValideMotResultat(trouve), maison->noMot);
    EXPECT_EQ(trouve.leMot, lecture);
    // The synonyms' generators empty the pool: the record's reading is
    // forgotten and made anew at its next validation, never read again.
    MotResultat chat = *Cherche("chat");
    XMLGenerateurSynonymes* synonymes = nullptr;
    monInterface.DonneGenerateursSynonymes(chat, &synonymes, nullptr);
    delete synonymes;
    EXPECT_EQ(monInterface.ValideMotResultat(trouve), maison->noMot);
    ASSERT_NE(trouve.leMot, nullptr);
    EXPECT_NE(trouve.leMot, lecture);
    EXPECT_EQ(trouve.leMot->DonneNoLexie(), maison->noMot);
    EXPECT_STREQ(trouve.mot, "maison");
}

TEST_F(GenerateursInterfaceReel, ARecordFilledInTheDefinitionsPoolIsFilledAgainOnceItIsEmptied)
{
    auto chat = Cherche("chat");
    std::unique_ptr<MotResultat> r(
        monInterface.CreeMotResultatTexte(chat->noMot, U("chat"), monInterface.DonneTasDefinitions()));
    const Mot* lecture = r->leMot;
    ASSERT_NE(lecture, nullptr);
    EXPECT_EQ(monInterface.ValideMotResultat(*r), chat->noMot);
    EXPECT_EQ(r->leMot, lecture);
    // The pool is emptied for the next article: the reading is not read
    // again, the record takes a new one.
    monInterface.DonneTasDefinitions();
    EXPECT_EQ(monInterface.ValideMotResultat(*r), chat->noMot);
    ASSERT_NE(r->leMot, nullptr);
    EXPECT_NE(r->leMot, lecture);
    EXPECT_EQ(r->leMot->DonneNoLexie(), chat->noMot);
}

TEST_F(GenerateursInterfaceReel, TheSynonymsGeneratorsOfARecord)
{
    // A record made by another interface: its reading is taken again.
    MotResultat maison;
    {
        InterfaceAnalex autre;
        UniChaine t = U("maison");
        std::unique_ptr<MotResultat> r(autre.ChercheMotResultat(t, false));
        maison = *r;
    }
    XMLGenerateurSynonymes* synonymes = nullptr;
    XMLGenerateurSynonymes* antonymes = nullptr;
    monInterface.DonneGenerateursSynonymes(maison, &synonymes, &antonymes);
    std::unique_ptr<XMLGenerateurSynonymes> s(synonymes);
    std::unique_ptr<XMLGenerateurSynonymes> a(antonymes);
    ASSERT_NE(maison.leMot, nullptr);
    EXPECT_STREQ(maison.mot, "maison");
#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->DonneNbMots(), 20);
    const std::string article = Utf8(s->GenereArticle(4));
    EXPECT_TRUE(BienForme(article)) << article;
    EXPECT_NE(article.find(">demeure<"), std::string::npos) << article;
#endif
    // The thesaurus gives no antonyms.
    if (a != nullptr) {
        EXPECT_EQ(a->DonneNbMots(), 0);
    }
    // Only what is asked is made.
    XMLGenerateurSynonymes* seul = nullptr;
    monInterface.CreeGenerateurSynonymes(maison, 1, nullptr, &seul);
    delete seul;
    // A record that holds no word: nothing, both outputs cleared.
    MotResultat vide;
    XMLGenerateurSynonymes* x = s.get();
    XMLGenerateurSynonymes* y = s.get();
    monInterface.DonneGenerateursSynonymes(vide, &x, &y);
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
}

TEST_F(GenerateursInterfaceReel, WithoutServicesNoGenerator)
{
    ServicesArticlesDico::Installe(nullptr);
    auto maison = Cherche("maison");
    MotResultat trouve;
    EXPECT_EQ(monInterface.DonneArticleDefinitionsForme(*maison, U("maison"), maison->noMot, &trouve, true), nullptr);
    // The record is still found.
    EXPECT_EQ(trouve.noMot, maison->noMot);
    XMLGenerateurSynonymes* s = nullptr;
    monInterface.DonneGenerateursSynonymes(*maison, &s, nullptr);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(monInterface.DonneArticleDefinitions(*maison, true, false), nullptr);
    EXPECT_EQ(monInterface.GenereMultiMots(U("pomme terre"), false), nullptr);
}

TEST_F(GenerateursInterfaceReel, TheHistoryArticleAndTheRecordOfANumberUnderTheirOtherNames)
{
    auto chat = Cherche("chat");
    std::unique_ptr<MotResultat> parNumero(monInterface.CreeMotResultatNumeroTexte(chat->noMot, U("chat"), nullptr));
    ASSERT_NE(parNumero, nullptr);
    EXPECT_EQ(parNumero->noMot, chat->noMot);
    EXPECT_STREQ(parNumero->fCanon, "chat");
    std::unique_ptr<XMLGenerateurHistorique> h(monInterface.DonneArticleHistorique(*chat));
    ASSERT_NE(h, nullptr);
    const std::string a = Utf8(h->GenereArticle());
    EXPECT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("chat"), std::string::npos) << a;
    std::unique_ptr<XMLGenerateurHistorique> k(monInterface.CreeGenerateurHistorique(*chat));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(Utf8(k->GenereArticle()), a);
    // An empty list of proposals is left as it is.
    InterfaceAnalex::ListeMotsResultat vide;
    int x = 5;
    int y = 6;
    monInterface.OrdonnePropositions(vide, &x, &y, 0x100);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
TEST_F(GenerateursInterfaceReel, TheMultiWordArticleOfAQuery)
{
    CacheMultiMots::Vide();
    // The process's analogy index is the data folder's.
    ::setenv("ELVORIN_DATA", lexique_reel::Donnees().c_str(), 0);
    ASSERT_NE(InterfaceAnalex::DonneIndexAnalogies(), nullptr);
    std::unique_ptr<XMLGenerateurMultiMots> g(monInterface.GenereMultiMots(U("pomme terre"), false));
    ASSERT_NE(g, nullptr);
    const std::string a = Utf8(g->GenereArticle());
    EXPECT_NE(a.find("pomme de terre"), std::string::npos) << a;
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 1);
    // The second call is the cache's copy: the same article, one entry; the
    // pasted query is another entry.
    std::unique_ptr<XMLGenerateurMultiMots> h(monInterface.DonneMultiMots(U("pomme terre"), 0));
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h.get(), g.get());
    EXPECT_EQ(Utf8(h->GenereArticle()), a);
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 1);
    std::unique_ptr<XMLGenerateurMultiMots> k(monInterface.GenereMultiMots(U("pomme terre"), true));
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 2);
    CacheMultiMots::Vide();
}
#endif

}  // namespace
