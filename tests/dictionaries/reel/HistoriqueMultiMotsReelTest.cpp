// The history article of a real word over etymology and history files of
// the test's own (the data folder holds neither), and the multi-word check
// of a list of proposals on the compiled lexicon.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/text/ListeT.h"
#include "dictionaries/DicoDiacro.h"
#include "dictionaries/DicoHistorique.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/CacheMultiMots.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/articles/XMLGenerateurHistorique.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/EcrivainDicoDiacro.h"
#include "tests/dictionaries/EcrivainDicoHistorique.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

namespace fs = std::filesystem;
using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

class HistoriqueMultiMotsReel : public lexique_reel::EssaiArticles {
protected:
    void SetUp() override
    {
        lexique_reel::EssaiArticles::SetUp();
        monDossier = fs::temp_directory_path() / ("historique-reel-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
    }
    void TearDown() override
    {
        lexique_reel::EssaiArticles::TearDown();
        fs::remove_all(monDossier);
    }

    // An etymology file giving the lexeme one etymology (a Latin etymon)
    // and a remark of one paragraph; a history file giving history number
    // `historique` one attestation in the 12th century.
    void EcrisDonnees(std::int32_t lexie, std::int32_t historique)
    {
        using E = EcrivainDicoDiacro;
        E e;
        e.textes[1] = {"cattus"};
        e.textes[3] = {"", "chat"};
        e.textes[5] = {"", "latin"};
        e.langues = {{"", ""}, {"", "latin", 0, 1, 0}};
        E::Source s;
        E::Mot etymon;
        etymon.drapeaux = 0x0010;
        etymon.noMot = 0;
        s.etymons.push_back({etymon, 0});
        s.langues.push_back({1, 0});
        s.sens.push_back({{1, 0, 0, 0}, 0});
        e.sources.push_back({s});
        E::Mot forme;
        forme.drapeaux = 0x0010;
        e.motsEtymologies.push_back({1, forme, {}});
        e.renvois[lexie] = {1, {{0, 1, 0, 0}}};
        e.remarques[lexie] = {0, {"Un mot de la langue populaire."}};
        e.Ecris(monDossier / "etymologie.psi");
        EcrivainDicoHistorique h;
        h.auteurs[1] = "Chrétien de Troyes";
        h.sources[7] = {1, {}, "Perceval"};
        h.attestations[100] = {7, {{0, 0, 4, "chat"}}, "chat de la maison"};
        h.mots[static_cast<std::uint32_t>(historique)] = {0, 1, 1, {}, {{12, {100}}}};
        h.Ecris(monDossier / "historique.psi");
    }

    fs::path monDossier;
};

TEST_F(HistoriqueMultiMotsReel, HistoryArticleOfAWordWithItsData)
{
    auto chat = Cherche("chat");
    ASSERT_NE(chat->leMot, nullptr);
    EcrisDonnees(chat->noMot, monInterface.DonneNoHistorique(*chat));
    DicoDiacro etymologie(UniChemin((monDossier / "etymologie.psi").string().c_str()));
    DicoHistorique histoire(UniChemin((monDossier / "historique.psi").string().c_str()));
    ASSERT_TRUE(etymologie.EstOuvert());
    ASSERT_TRUE(histoire.EstOuvert());
    auto g = ServicesArticlesInterface::DonneArticleHistorique(monInterface, *chat, U("chat"), etymologie, histoire);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->mesEtymologies.size(), 1u);
    ASSERT_EQ(g->mesParagraphes.size(), 1u);
    EXPECT_EQ(Utf8(g->mesParagraphes[0]), "Un mot de la langue populaire.");
    ASSERT_EQ(g->monHistorique.siecles.DonneTaille(), 1u);
    EXPECT_EQ(g->monHistorique.siecles[0].numero, 12);
    EXPECT_EQ(g->monNbElements, 2);
    const std::string a = Utf8(g->GenereArticle());
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("<vedette id=\"0\">chat</vedette> de la maison"), std::string::npos) << a;
    EXPECT_NE(a.find("<oeuvre>Perceval</oeuvre>"), std::string::npos) << a;
    EXPECT_NE(a.find("<paragraphe>Un mot de la langue populaire.</paragraphe>"), std::string::npos) << a;
    EXPECT_NE(a.find("categorie_abreg=\"n.\""), std::string::npos) << a;

    // Without etymologies the history is not asked for: the remark alone.
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    auto sans =
        ServicesArticlesInterface::DonneArticleHistorique(monInterface, *maison, U("maison"), etymologie, histoire);
    EXPECT_TRUE(sans->mesEtymologies.empty());
    EXPECT_EQ(sans->monHistorique.siecles.DonneTaille(), 0u);
    EXPECT_EQ(sans->monNbElements, 0);
}

TEST_F(HistoriqueMultiMotsReel, HistoryCountsAndEtymologyRandomWord)
{
    auto chat = Cherche("chat");
    ASSERT_NE(chat->leMot, nullptr);
    const std::int32_t numero = monInterface.DonneNoHistorique(*chat);
    EXPECT_NE(numero, 0);
    EcrisDonnees(chat->noMot, numero);
    DicoDiacro etymologie(UniChemin((monDossier / "etymologie.psi").string().c_str()));
    DicoHistorique histoire(UniChemin((monDossier / "historique.psi").string().c_str()));
    unsigned total = 9;
    unsigned historique = 9;
    int etymologies = 9;
    monInterface.DonneNombresHistoire(*chat, &total, &historique, &etymologies, etymologie, histoire);
    EXPECT_EQ(etymologies, 1);
    EXPECT_EQ(historique, 1u);
    EXPECT_EQ(total, 2u);
    // Each output may be left out.
    monInterface.DonneNombresHistoire(*chat, &total, nullptr, nullptr, etymologie, histoire);
    EXPECT_EQ(total, 2u);
    // A word without etymologies: all 0, the history not asked for.
    auto maison = Cherche("maison");
    monInterface.DonneNombresHistoire(*maison, &total, &historique, &etymologies, etymologie, histoire);
    EXPECT_EQ(total, 0u);
    EXPECT_EQ(historique, 0u);
    EXPECT_EQ(etymologies, 0);
    // Without a reading: 0, no number.
    MotResultat vide;
    total = 9;
    monInterface.DonneNombresHistoire(vide, &total, nullptr, nullptr, etymologie, histoire);
    EXPECT_EQ(total, 0u);
    EXPECT_EQ(monInterface.DonneNoHistorique(vide), 0);

    // The etymologies of the lexeme: one; none for a word without, nor
    // without a reading.
    bdx::ListeT<diacro::Etymologie> liste;
    monInterface.DonneEtymologie(*chat, liste, etymologie);
    EXPECT_EQ(liste.DonneTaille(), 1u);
    bdx::ListeT<diacro::Etymologie> aucune;
    monInterface.DonneEtymologie(*maison, aucune, etymologie);
    monInterface.DonneEtymologie(vide, aucune, etymologie);
    EXPECT_EQ(aucune.DonneTaille(), 0u);

    // The etymology data's one word with a remark is the one drawn.
    std::unique_ptr<MotResultat> tire;
    ASSERT_TRUE(monInterface.MotAuHasardEtymologie(tire, etymologie));
    ASSERT_NE(tire, nullptr);
    EXPECT_EQ(tire->noMot, chat->noMot);
    EXPECT_STREQ(tire->mot, "chat");
    // No data: no word, the record untouched.
    DicoDiacro absent(UniChemin((monDossier / "absent.psi").string().c_str()));
    std::unique_ptr<MotResultat> rien;
    EXPECT_FALSE(monInterface.MotAuHasardEtymologie(rien, absent));
    EXPECT_EQ(rien, nullptr);
}

// The homographs: the other entries written alike, the first letter's
// case aside, as records holding their reading.
TEST_F(HistoriqueMultiMotsReel, HomographsOfARecord)
{
    struct Cas {
        const char* texte;
        int categorie;      // the consulted reading's
        const char* forme;  // a homograph's form
        int autre;          // and its category
    };
    for (const Cas& c : {Cas{"son", 53, "son", 45}, Cas{"paris", 45, "Paris", 68}, Cas{"Paris", 68, "paris", 45}}) {
        std::unique_ptr<MotResultat> r(monInterface.CreeMotResultatExact(U(c.texte), c.categorie, -1, nullptr));
        ASSERT_NE(r, nullptr) << c.texte;
        InterfaceAnalex::ListeMotsResultat homographes;
        monInterface.DonneHomographes(*r, homographes);
        bool trouve = false;
        for (MotResultat* h : homographes) {
            EXPECT_NE(h->noMot, r->noMot) << c.texte;
            EXPECT_NE(h->leMot, nullptr);
            trouve = trouve || (std::strcmp(h->mot, c.forme) == 0 && h->noCateg == c.autre);
        }
        EXPECT_TRUE(trouve) << c.texte;
        for (MotResultat* h : homographes) delete h;
    }
    // Without a reading, none.
    MotResultat vide;
    InterfaceAnalex::ListeMotsResultat aucun;
    monInterface.DonneHomographes(vide, aucun);
    EXPECT_TRUE(aucun.empty());
    // Until the definitions file defines words, no word is rare enough
    // for a draw (its definitions do not suffice).
    auto chat = Cherche("chat");
    EXPECT_FALSE(monInterface.EstMotRarePourHasard(*chat));
}

TEST_F(HistoriqueMultiMotsReel, HistoryArticleTitles)
{
    DicoDiacro etymologie(UniChemin((monDossier / "absent.psi").string().c_str()));
    DicoHistorique histoire(UniChemin((monDossier / "absent.psi").string().c_str()));
    // A reading: its canonical form, apostrophes made typographic.
    auto r = Cherche("aujourd'hui");
    ASSERT_NE(r->leMot, nullptr);
    auto g =
        ServicesArticlesInterface::DonneArticleHistorique(monInterface, *r, U("aujourd'hui"), etymologie, histoire);
    const std::string a = Utf8(g->GenereArticle());
    ASSERT_TRUE(BienForme(a)) << a;
    EXPECT_NE(a.find("aujourd\u2019hui"), std::string::npos) << a;
    EXPECT_EQ(a.find("aujourd'hui"), std::string::npos) << a;
    EXPECT_EQ(g->monNbElements, 0);
    // Without a reading: the record's displayed form, else the typed text.
    MotResultat vide;
    std::strcpy(vide.mot, "zzq");
    std::strcpy(vide.suffixe, "2");
    const std::string b =
        Utf8(ServicesArticlesInterface::DonneArticleHistorique(monInterface, vide, U("autre"), etymologie, histoire)
                 ->GenereArticle());
    ASSERT_TRUE(BienForme(b)) << b;
    EXPECT_NE(b.find("zzq2"), std::string::npos) << b;
    MotResultat efface;
    const std::string c =
        Utf8(ServicesArticlesInterface::DonneArticleHistorique(monInterface, efface, U("autre"), etymologie, histoire)
                 ->GenereArticle());
    EXPECT_NE(c.find("autre"), std::string::npos) << c;
    // Through the interface, the process's data (none installed): the
    // article of the word, count 0.
    int nb = -1;
    const std::string d = Utf8(monInterface.GenereArticleHistorique(U("chat"), &nb, nullptr));
    ASSERT_TRUE(BienForme(d)) << d;
    EXPECT_NE(d.find("chat"), std::string::npos) << d;
    EXPECT_EQ(nb, 0);
    // Without article services, nothing and the count untouched.
    ServicesArticlesDico::Installe(nullptr);
    nb = -1;
    EXPECT_TRUE(monInterface.GenereArticleHistorique(U("chat"), &nb, nullptr).EstVide());
    EXPECT_EQ(nb, -1);
}

TEST_F(HistoriqueMultiMotsReel, MultiWordCheckMarksAnUnknownTextWithExpressions)
{
    CacheMultiMots::Vide();
    // The process's analogy index is the data folder's.
    ::setenv("ELVORIN_DATA", lexique_reel::Donnees().c_str(), 0);
    ASSERT_NE(InterfaceAnalex::DonneIndexAnalogies(), nullptr);
    // The list of an unknown text: the text itself alone.
    int sautes = 0;
    auto liste = monInterface.DonneListeFormes(U("pomme terre"), &sautes, nullptr, true, false);
    ASSERT_EQ(liste.size(), 1u);
    ASSERT_EQ(liste[0]->masqueFormat, 0x4u);
    int a = 7;
    int b = 7;
    monInterface.VerifieMultiMots(liste, &a, &b, 0);
    EXPECT_STREQ(liste[0]->categorieMot, "(multi.)");
    EXPECT_EQ(liste[0]->masqueFormat, 0x300u);
    // Fewer than two records.
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    for (MotResultat* r : liste) delete r;

    // With a reading after it, the counts tell whether there are several
    // expressions; the reading stays valid (the search used an interface of
    // its own).
    auto autres = monInterface.DonneListeFormes(U("maison"), nullptr, nullptr, true, false);
    ASSERT_FALSE(autres.empty());
    auto* texte = new MotResultat;
    std::strcpy(texte->mot, "pomme terre");
    texte->masqueFormat = 0x4;
    autres.insert(autres.begin(), texte);
    const Mot* lecture = autres[1]->leMot;
    ASSERT_NE(lecture, nullptr);
    a = b = 7;
    monInterface.VerifieMultiMots(autres, &a, &b, 0);
    EXPECT_EQ(autres[0]->masqueFormat, 0x300u);
    EXPECT_TRUE(a == 0 || a == 1) << a;
    EXPECT_EQ(a, b);
    monInterface.ValideMotResultat(*autres[1]);
    EXPECT_EQ(autres[1]->leMot, lecture);
    for (MotResultat* r : autres) delete r;

    // A known word, an unknown text without expressions: left as they are.
    for (const char* t : {"maison", "zzqxw"}) {
        auto l = monInterface.DonneListeFormes(U(t), nullptr, nullptr, true, false);
        ASSERT_FALSE(l.empty()) << t;
        const std::uint32_t masque = l[0]->masqueFormat;
        const std::string etiquette = l[0]->categorieMot;
        a = b = 7;
        monInterface.VerifieMultiMots(l, &a, &b, 0);
        EXPECT_EQ(l[0]->masqueFormat, masque) << t;
        EXPECT_EQ(l[0]->categorieMot, etiquette) << t;
        EXPECT_EQ(a, 7) << t;
        EXPECT_EQ(b, 7) << t;
        for (MotResultat* r : l) delete r;
    }
    // An empty list: nothing.
    InterfaceAnalex::ListeMotsResultat vide;
    monInterface.VerifieMultiMots(vide, &a, &b, 0);
    EXPECT_TRUE(vide.empty());
    CacheMultiMots::Vide();
}

TEST_F(HistoriqueMultiMotsReel, MultiWordCheckPutsAnInterjectionFirstWhenAsked)
{
    // «ah» reads as an interjection (category 1) among other readings.
    auto liste = monInterface.DonneListeFormes(U("ah"), nullptr, nullptr, true, false);
    std::size_t interjection = liste.size();
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i]->noCateg == 1 && (liste[i]->masqueFormat & 0x100) != 0) {
            interjection = i;
            break;
        }
    ASSERT_LT(interjection, liste.size());
    const MotResultat* attendu = liste[interjection];
    // Without the option bits, the order stays.
    const MotResultat* premier = liste[0];
    monInterface.VerifieMultiMots(liste, nullptr, nullptr, 0);
    EXPECT_EQ(liste[0], premier);
    monInterface.VerifieMultiMots(liste, nullptr, nullptr, 0x100);
    EXPECT_EQ(liste[0], attendu);
    for (MotResultat* r : liste) delete r;
}

}  // namespace
