// The query interface's articles on the compiled lexicon, through the
// article services the application installs: the synonyms, header and
// definitions articles of a typed word or of a record, and a word drawn at
// random.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/articles/XMLConvertisseurEntete.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;

using MotResultat = InterfaceAnalex::MotResultat;

using ArticlesInterfaceReel = lexique_reel::EssaiArticles;

#ifdef ELVORIN_SYNONYMES_COMPILES_TEST
TEST_F(ArticlesInterfaceReel, SynonymsOfMaisonHoldDemeure)
{
    int nb = -1;
    const std::string a = Utf8(monInterface.GenereArticleSynonymes(U("maison"), &nb, nullptr));
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_GE(nb, 20);
    // The angle brackets ask for an element whose text starts and ends with the word, so a longer
    // one such as «demeurer» would not pass.
    EXPECT_NE(a.find(">demeure<"), std::string::npos) << a;
    // The same through a record the caller holds.
    auto maison = Cherche("maison");
    int nb2 = -1;
    EXPECT_EQ(Utf8(monInterface.GenereArticleSynonymes(U("maison"), &nb2, maison.get())), a);
    EXPECT_EQ(nb2, nb);
}
#endif

TEST_F(ArticlesInterfaceReel, HeaderOfChatHoldsItsWordAndLabel)
{
    auto chat = Cherche("chat");
    ASSERT_NE(chat->leMot, nullptr);
    const std::string a = Utf8(monInterface.GenereEntete(U("chat"), nullptr));
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("chat"), std::string::npos) << a;
    // The expected label comes from a generator built on the same record, so the test names no
    // category of its own and follows the lexicon.
    const auto g = XMLConvertisseurEntete().CreeGenerateur(chat.get(), U("chat"));
    ASSERT_FALSE(g->DonneCategorie().EstVide());
    EXPECT_NE(a.find("categorie=\"" + Utf8(g->DonneCategorie()) + "\""), std::string::npos) << a;
    // A record whose reading went stale is validated first: the same text.
    for (MotResultat* r : monInterface.DonneListeFormes(U("maison"), nullptr, nullptr, true, false)) delete r;
    EXPECT_EQ(Utf8(monInterface.GenereEntete(U("chat"), chat.get())), a);
}

TEST_F(ArticlesInterfaceReel, HeaderOfAnUnknownTextIsThatOfAClearedRecord)
{
    const std::string a = Utf8(monInterface.GenereEntete(U("zzqxw"), nullptr));
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("zzqxw"), std::string::npos) << a;
    MotResultat vide;
    EXPECT_EQ(Utf8(DonneServicesArticlesInterface()->EcrisEntete(vide, U("zzqxw"))), a);
}

TEST_F(ArticlesInterfaceReel, DefinitionsOfAWordWithoutAny)
{
    // The count starts at -1 so that a written 0 can be told from a count the call left alone; it
    // is set back to -1 before the second call for the same reason.
    int nb = -1;
    bool variante = false;
    const std::string a = Utf8(monInterface.GenereArticleDefinitions(U("girafe"), &nb, &variante, nullptr));
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_EQ(nb, 0);
    EXPECT_NE(a.find("girafe"), std::string::npos) << a;
    // The whole work adds the locutions article, still without an entry.
    variante = true;
    nb = -1;
    const std::string complet = Utf8(monInterface.GenereArticleDefinitions(U("girafe"), &nb, &variante, nullptr));
    EXPECT_EQ(nb, 0);
    // Searching backwards from position 0 can match only at position 0, so this tests that the
    // longer text starts with the first article, byte for byte.
    EXPECT_EQ(complet.rfind(a, 0), 0u);
    EXPECT_GT(complet.size(), a.size());
}

TEST_F(ArticlesInterfaceReel, WithoutServicesNoArticle)
{
    // With the services taken away, the calls must fail without touching their outputs: 7, 3 and
    // «x» are marks that have to come back unchanged.
    ServicesArticlesDico::Installe(nullptr);
    int nb = 7;
    EXPECT_TRUE(monInterface.GenereArticleSynonymes(U("maison"), &nb, nullptr).EstVide());
    EXPECT_EQ(nb, 7);
    EXPECT_TRUE(monInterface.GenereEntete(U("chat"), nullptr).EstVide());
    int numero = 3;
    UniChaine mot = U("x");
    EXPECT_FALSE(monInterface.DecodeLienHomographe(U("homographe_1_35_chat"), &numero, mot));
    EXPECT_EQ(numero, 3);
    EXPECT_EQ(Utf8(mot), "x");
}

TEST_F(ArticlesInterfaceReel, LinksThroughTheInterface)
{
    int numero = 0;
    UniChaine mot;
    // The number right after the link's name and the word at its end are returned: 1234 and
    // «chat», while the 35 between them is not given back.
    ASSERT_TRUE(monInterface.DecodeLienHomographe(U("texodico:homographe_1234_35_chat"), &numero, mot));
    EXPECT_EQ(numero, 1234);
    EXPECT_EQ(Utf8(mot), "chat");
    // In this synonym link it is the second number that is returned, 88 and not 1. Both variables
    // still hold the first link's results, so the call must overwrite them.
    ASSERT_TRUE(monInterface.DecodeLienSynonyme(U("syn_no_1_88_demeure"), &numero, mot));
    EXPECT_EQ(numero, 88);
    EXPECT_EQ(Utf8(mot), "demeure");
}

TEST_F(ArticlesInterfaceReel, RandomWordIsALexiconWord)
{
    // Each draw is the text of an entry; most entries read back as a word
    // (names of the entries' own spelling may not).
    int relus = 0;
    // A record with a noMot of 0 counts as not read back. Of the twenty draws up to ten may fail
    // that way, but an empty draw ends the test at once.
    for (int i = 0; i < 20; ++i) {
        const UniChaine mot = monInterface.DonneMotAuHasard();
        ASSERT_FALSE(mot.EstVide());
        EXPECT_LT(mot.Longueur(), MotResultat::kTailleTexte);
        auto r = Cherche(Utf8(mot).c_str());
        if (r->noMot != 0) ++relus;
    }
    EXPECT_GE(relus, 10);
}

}  // namespace

namespace {

TEST(GroupeEtiquette, LabelsToGroups)
{
    // Order inside a label counts: «n. f. pl.» is a noun but «n. pl. m.» falls to «Autre», as do
    // an empty label and an unrecognised one. «Autres», which «non fr.» gives, is a separate group
    // from that fallback.
    const std::pair<const char*, const char*> cas[] = {
        {"adj. f. pl.", "Adjectif"},
        {"adj.", "Adjectif"},
        {"n. pr.", "Nom propre"},
        {"n. m.", "Nom"},
        {"n. f. pl.", "Nom"},
        {"v.", "Verbe"},
        {"p. p.", "Verbe"},
        {"dét.", "Determinant"},
        {"prép.", "Preposition"},
        {"guill.", "Ponctuation"},
        {"non fr.", "Autres"},
        {"symb.", "Symbole"},
        {"n. pl. m.", "Autre"},
        {"xyz", "Autre"},
        {"", "Autre"},
        {"adj. m. f.", "Autre"},
    };
    for (const auto& [etiquette, groupe] : cas)
        EXPECT_EQ(Utf8(InterfaceAnalex::DonneGroupeEtiquette(U(etiquette))), groupe) << etiquette;
}

TEST_F(ArticlesInterfaceReel, GroupsOfRealWords)
{
    const std::pair<const char*, const char*> cas[] = {{"belles", "Adjectif"},
                                                       {"maison", "Nom"},
                                                       {"courir", "Verbe"},
                                                       {"Paris", "Nom propre"},
                                                       {"Maroc", "Nom propre"}};
    for (const auto& [texte, groupe] : cas) {
        // The caller owns the reading returned, hence the unique_ptr. The group asked for is then
        // worked out again from the reading, which shows that both directions agree.
        std::unique_ptr<MotResultat> r(monInterface.ChercheLectureDeGroupe(U(texte), U(groupe)));
        ASSERT_NE(r, nullptr) << texte;
        EXPECT_EQ(Utf8(monInterface.DonneGroupeCategorie(*r)), groupe) << texte;
        EXPECT_EQ(Utf8(U(r->mot)), texte);
    }
    // «Paris» is the proper noun first, the plural of «pari» after it.
    std::unique_ptr<MotResultat> premierParis(monInterface.ChercheLectureDeGroupe(U("Paris"), UniChaine()));
    ASSERT_NE(premierParis, nullptr);
    EXPECT_EQ(Utf8(monInterface.DonneGroupeCategorie(*premierParis)), "Nom propre");
    // «Nom» does not take in «Nom propre»: asking for it passes over the proper noun that comes
    // first and gives the plural noun, whose fCanon is «pari».
    std::unique_ptr<MotResultat> pari(monInterface.ChercheLectureDeGroupe(U("Paris"), U("Nom")));
    ASSERT_NE(pari, nullptr);
    EXPECT_EQ(Utf8(U(pari->fCanon)), "pari");
    // Written in lower case, no proper noun.
    EXPECT_EQ(monInterface.ChercheLectureDeGroupe(U("paris"), U("Nom propre")), nullptr);
    // A group the word has no reading in.
    EXPECT_EQ(monInterface.ChercheLectureDeGroupe(U("courir"), U("Pronom")), nullptr);
    // Any reading; none for an unknown text.
    std::unique_ptr<MotResultat> premier(monInterface.ChercheLectureDeGroupe(U("courir"), UniChaine()));
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(monInterface.ChercheLectureDeGroupe(U("zzqxw"), UniChaine()), nullptr);
    // Without a reading, no group.
    MotResultat vide;
    // An empty text and not «Autre», the group that DonneGroupeEtiquette gives for an empty label.
    EXPECT_TRUE(monInterface.DonneGroupeCategorie(vide).EstVide());
}

TEST_F(ArticlesInterfaceReel, SameWordAcrossVerbAndParticiple)
{
    std::unique_ptr<MotResultat> mange(monInterface.CreeMotResultatExact(U("mange"), 151, -1, nullptr));
    std::unique_ptr<MotResultat> participe(monInterface.CreeMotResultatExact(U("mangé"), 205, -1, nullptr));
    auto chat = Cherche("chat");
    ASSERT_NE(mange, nullptr);
    ASSERT_NE(participe, nullptr);
    EXPECT_TRUE(InterfaceAnalex::EstMemeMotResultat(*mange, *participe));
    EXPECT_TRUE(InterfaceAnalex::EstMemeMotResultat(*participe, *mange));
    EXPECT_FALSE(InterfaceAnalex::EstMemeMotResultat(*mange, *chat));
    // The same lexeme in another category is another word.
    MotResultat autre = *mange;
    // Everything else in autre is a copy of mange, so noCateg alone causes the refusal.
    autre.noCateg = 35;
    EXPECT_FALSE(InterfaceAnalex::EstMemeMotResultat(*mange, autre));
    // Without a lexeme, the displayed forms decide.
    MotResultat a;
    MotResultat b;
    std::strcpy(a.mot, "zzq");
    std::strcpy(b.mot, "zzq");
    EXPECT_TRUE(InterfaceAnalex::EstMemeMotResultat(a, b));
    // mot is still equal on both sides; the suffix by itself is enough to tell two words apart.
    std::strcpy(b.suffixe, "2");
    EXPECT_FALSE(InterfaceAnalex::EstMemeMotResultat(a, b));
}

}  // namespace

namespace {

TEST_F(ArticlesInterfaceReel, MultiWordArticleIsCached)
{
    // The cache is reached through static calls and shared by the whole process; an entry left by
    // an earlier test would make the count of 1 below wrong.
    CacheMultiMots::Vide();
    IndexAnalogies index(lexique_reel::Donnees() + "/" + IndexAnalogies::kNomFichier);
    auto g = ServicesArticlesInterface::DonneMultiMots(monInterface, U("pomme terre"), 0, &index);
    ASSERT_NE(g, nullptr);
    const std::string a = Utf8(g->GenereArticle());
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("pomme de terre"), std::string::npos) << a;
    EXPECT_NE(a.find("patate"), std::string::npos) << a;
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 1);
    // The second call is the cache's copy: the same article, no new entry.
    auto h = ServicesArticlesInterface::DonneMultiMots(monInterface, U("pomme terre"), 0, &index);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h.get(), g.get());
    EXPECT_EQ(CacheMultiMots::DonneNombre(), 1);
    // g is destroyed before h writes its article, so h must hold all it needs itself; a copy that
    // shared g's data would break here.
    g.reset();
    EXPECT_EQ(Utf8(h->GenereArticle()), a);
    // Leaves nothing behind for later tests. A failed ASSERT skips this line, which is another
    // reason for emptying the cache at the start.
    CacheMultiMots::Vide();
}

}  // namespace
