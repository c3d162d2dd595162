// The definitions converter on the compiled lexicon with a definitions file
// of the test's own: «maison» holds one coded sense written by the test,
// beside the real lexicon in a folder of its own, so that its annexes come
// from the real reading, at once or when the query interface asks for them
// later. Then, on the installed data: the homographs of a reading in its
// article, and an entry of the compiled definitions file without coded
// definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/LectureAnnexesMot.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "engine/lexicon/EcrivainCarnet.h"
#include "engine/lexicon/HacheDef.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::BienForme;
using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

constexpr int kDecodeurCategories = 2;
constexpr int kDecodeurLettres = 6;
// One sense, as the lexicon codes it: a level of depth 1 and its text.
constexpr const char* kSensMaison =
    "\x0B"
    "1B\x89timent servant d\xd5habitation.";

std::vector<std::string> Textes(const std::vector<UniChaine>& liste)
{
    std::vector<std::string> r;
    for (const UniChaine& t : liste) r.push_back(Utf8(t));
    return r;
}

bool ToutesVides(const std::vector<UniChaine>& liste)
{
    return std::all_of(liste.begin(), liste.end(), [](const UniChaine& t) { return t.EstVide(); });
}

// The annexes of «maison» from its real reading.
void VerifieAnnexesMaison(const XMLGenerateurDefinitions& g, Mot* maison)
{
    EXPECT_FALSE(g.mesAnnexesEnAttente);
    EXPECT_TRUE(g.monAnnexeTrouvee);
    EXPECT_EQ(Textes(g.mesFormesFS), std::vector<std::string>{"maison"});
    EXPECT_EQ(Textes(g.mesFormesFP), std::vector<std::string>{"maisons"});
    EXPECT_TRUE(ToutesVides(g.mesFormesMS)) << Textes(g.mesFormesMS).size();
    EXPECT_TRUE(ToutesVides(g.mesFormesMP)) << Textes(g.mesFormesMP).size();
    EXPECT_FALSE(g.monInvariable);
    EXPECT_TRUE(g.monAvecFrequence);
    ASSERT_NE(maison->DonneLexieLecture(), nullptr);
    EXPECT_EQ(g.monIndiceFrequence, maison->DonneLexieLecture()->DonneClasse());
    EXPECT_GT(g.monIndiceFrequence, 0);
}

// The "def" article of «maison»: its sense, the inflection and frequency
// blocks.
void VerifieArticleMaison(XMLGenerateurDefinitions& g)
{
    const std::string def = Utf8(g.GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_NE(def.find("<entete type=\"def\" nb=\"1\""), std::string::npos) << def;
    EXPECT_NE(def.find("B\xc3\xa2timent servant d\xe2\x80\x99habitation."), std::string::npos) << def;
    EXPECT_NE(def.find("<listemorpho>"), std::string::npos) << def;
    EXPECT_NE(def.find("maisons"), std::string::npos) << def;
    EXPECT_NE(def.find("<frequence indice=\"" + std::to_string(g.monIndiceFrequence) + "\"/>"), std::string::npos)
        << def;
    const std::string loc = Utf8(g.GenereLocutions(2));
    EXPECT_TRUE(BienForme(loc)) << loc;
}

class DefinitionsCarnetReel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lexique_reel::InstalleLexique(); }

    void SetUp() override
    {
        {
            InterfaceAnalex interface;
            ASSERT_NE(interface.DonneAnalex(), nullptr);
            UniChaine t = U("maison");
            std::unique_ptr<MotResultat> r(interface.ChercheMotResultat(t, false));
            monNoMaison = r->noMot;
        }
        ASSERT_GT(monNoMaison, 0);
        const TablesZaduzodu* tables = DonneTablesInstallees();
        ASSERT_NE(tables, nullptr);
        EcrivainCarnet e(tables->mesDescriptions[kDecodeurCategories].data(),
                         tables->mesDescriptions[kDecodeurLettres].data(),
                         tables->mesDescriptions[kDecodeurLettres + 1].data());
        ASSERT_TRUE(e.AjouteVedette(monNoMaison, "maison", 45, 2));
        ASSERT_TRUE(e.AjouteTexte(monNoMaison, 0x40, kSensMaison));
        // The folder: the real data, this definitions file instead of its.
        monCarnet = std::make_unique<lexique_reel::DossierCarnet>(e.Ecris());
        ASSERT_TRUE(monCarnet->EstPret());
        monInterface = std::make_unique<InterfaceAnalex>();
        ASSERT_NE(monInterface->DonneAnalex(), nullptr);
        ServicesArticlesDico::Installe(DonneServicesArticlesInterface());
    }
    void TearDown() override
    {
        ServicesArticlesDico::Installe(nullptr);
        monInterface.reset();
        monCarnet.reset();
    }

    std::unique_ptr<MotResultat> Cherche(const char* texte)
    {
        UniChaine t = U(texte);
        return std::unique_ptr<MotResultat>(monInterface->ChercheMotResultat(t, false));
    }

    std::int32_t monNoMaison = 0;
    std::unique_ptr<lexique_reel::DossierCarnet> monCarnet;
    std::unique_ptr<InterfaceAnalex> monInterface;
};

TEST_F(DefinitionsCarnetReel, TheCodedSenseOfMaisonAndItsAnnexesFromTheRealReading)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    ASSERT_EQ(maison->noMot, monNoMaison);
    bool indicateur = false;
    // The reader's rendering of the part: the coded sense, then the end of
    // the entry.
    EXPECT_EQ(maison->leMot->DonneDefinitionsCodees(&indicateur).rfind(kSensMaison, 0), 0u);
    XMLConvertisseurDefinitions c(nullptr, false, false);
    const auto g = c.ConvertisDefinitions(maison->leMot, U("maison"), monInterface.get(), nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Utf8(g->DonneVedette()), "maison");
    char etiquette[Mot::kTailleTamponTexte] = {};
    const char* longue = maison->leMot->DonneEtiquetteCategorieLongue(1, 1, 1);
    ASSERT_NE(longue, nullptr);
    std::snprintf(etiquette, sizeof etiquette, "%s", longue);
    EXPECT_EQ(Utf8(g->DonneCategorie()), Utf8(UniChaine(etiquette, UniChaine::kCodageMacRoman)));
    EXPECT_FALSE(g->DonneCategorieAbregee().EstVide());
    EXPECT_EQ(g->monNbDefinitions, 1);
    VerifieAnnexesMaison(*g, maison->leMot);
    VerifieArticleMaison(*g);
}

// The window asks for the definitions with the annexes deferred, then for
// the annexes: the generator waits for them until then, and they are filled
// once.
TEST_F(DefinitionsCarnetReel, DeferredAnnexesAreConvertedWhenTheInterfaceAsks)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    std::unique_ptr<XMLGenerateurDefinitions> g(monInterface->DonneArticleDefinitions(*maison, true, true));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->monNbDefinitions, 1);
    EXPECT_TRUE(g->mesAnnexesEnAttente);
    EXPECT_FALSE(g->monAnnexeTrouvee);
    EXPECT_TRUE(g->mesFormesFS.empty());
    const std::string avant = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(avant)) << avant;
    EXPECT_EQ(avant.find("<listemorpho>"), std::string::npos) << avant;

    monInterface->CompleteArticleDefinitions(*maison, true, g.get());
    ASSERT_NE(maison->leMot, nullptr);
    VerifieAnnexesMaison(*g, maison->leMot);
    VerifieArticleMaison(*g);
    // Asked again: nothing more.
    monInterface->CompleteArticleDefinitions(*maison, true, g.get());
    EXPECT_EQ(Textes(g->mesFormesFS), std::vector<std::string>{"maison"});
    EXPECT_EQ(Textes(g->mesFormesFP), std::vector<std::string>{"maisons"});

    // Not deferred: the annexes at once.
    std::unique_ptr<XMLGenerateurDefinitions> tout(monInterface->DonneArticleDefinitions(*maison, true, false));
    ASSERT_NE(tout, nullptr);
    EXPECT_FALSE(tout->mesAnnexesEnAttente);
    EXPECT_EQ(Textes(tout->mesFormesFP), std::vector<std::string>{"maisons"});
    // A word outside this file has no coded definitions: nothing waits.
    auto chat = Cherche("chat");
    ASSERT_NE(chat->leMot, nullptr);
    std::unique_ptr<XMLGenerateurDefinitions> rien(monInterface->DonneArticleDefinitions(*chat, true, true));
    ASSERT_NE(rien, nullptr);
    EXPECT_FALSE(rien->mesAnnexesEnAttente);
    EXPECT_EQ(rien->monNbDefinitions, 0);
}

// On the installed data.
class HomographesReel : public lexique_reel::EssaiArticles {};

// The link "homographe_" of an article: its lexeme and category numbers.
struct LienHomographe {
    int noMot = 0;
    int noCateg = 0;
};

std::vector<LienHomographe> LiensHomographes(const std::string& article)
{
    std::vector<LienHomographe> liens;
    const std::string debut = "id=\"texodico:";
    for (std::size_t p = article.find("<homographe "); p != std::string::npos;
         p = article.find("<homographe ", p + 1)) {
        const std::size_t id = article.find(debut, p);
        const std::size_t fin = id == std::string::npos ? id : article.find('"', id + debut.size());
        if (fin == std::string::npos) break;
        const UniChaine lien = U(article.substr(id + debut.size(), fin - id - debut.size()).c_str());
        EXPECT_EQ(XMLGenerateurOuvrage::DonneTypeLien(lien), XMLGenerateurOuvrage::kLienHomographe);
        liens.push_back(
            {XMLGenerateurOuvrage::DonneNoMotHomographe(lien), XMLGenerateurOuvrage::DonneNoCategHomographe(lien)});
    }
    return liens;
}

TEST_F(HomographesReel, TheNounEteListsTheReadingOfEtreAsItsHomograph)
{
    std::unique_ptr<MotResultat> etre(monInterface.CreeMotResultatExact(U("être"), 151, -1, nullptr));
    ASSERT_NE(etre, nullptr);
    const int noEtre = etre->noMot;
    ASSERT_GT(noEtre, 0);
    std::unique_ptr<MotResultat> ete(monInterface.CreeMotResultatExact(U("été"), 45, -1, nullptr));
    ASSERT_NE(ete, nullptr);
    ASSERT_NE(ete->leMot, nullptr);
    ASSERT_NE(ete->noMot, noEtre);

    // The analyser's homographs: «être»'s reading written «été», never the
    // noun's own lexeme.
    Liste homographes(ete->leMot->DonneTasMot());
    monInterface.DonneAnalex()->ChercheHomographes(ete->leMot, nullptr, &homographes);
    int categorieEtre = -1;
    for (Cellule* c = homographes.Debut; c != nullptr; c = c->suivant) {
        auto* m = static_cast<Mot*>(c->donnee);
        ASSERT_NE(m, nullptr);
        EXPECT_NE(m->DonneNoLexie(), ete->noMot);
        EXPECT_STREQ(m->DonneForme(), ete->leMot->DonneForme());
        if (m->DonneNoLexie() == noEtre && categorieEtre < 0) categorieEtre = m->DonneCategorie();
    }
    ASSERT_GE(categorieEtre, 0) << "no reading of «être» among the homographs of «été»";

    // The article lists it; its link reads back to that lexeme's numbers.
    XMLConvertisseurDefinitions c(nullptr, false, false);
    const auto g = c.ConvertisDefinitions(ete->leMot, U("été"), &monInterface, nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    const std::vector<LienHomographe> liens = LiensHomographes(def);
    const auto trouve = std::find_if(liens.begin(), liens.end(), [&](const LienHomographe& l) {
        return l.noMot == noEtre && l.noCateg == categorieEtre;
    });
    EXPECT_NE(trouve, liens.end()) << def;
    for (const LienHomographe& l : liens) EXPECT_NE(l.noMot, ete->noMot) << def;
    // The link as the window's page hands it over (its percent escapes
    // decoded), through the query interface: the same numbers and word.
    int numero = 0;
    UniChaine mot;
    const std::size_t id = def.find("texodico:homographe_" + std::to_string(noEtre) + "_");
    ASSERT_NE(id, std::string::npos) << def;
    const std::string lien = def.substr(id, def.find('"', id) - id);
    const UniChaine clique = U(lien.c_str()).DonneChaineDesechappeePourcent(UniChaine());
    ASSERT_TRUE(monInterface.DecodeLienHomographe(clique, &numero, mot)) << lien;
    EXPECT_EQ(numero, noEtre);
    EXPECT_EQ(Utf8(mot), "été");
}

// A form in lower case reaches a proper noun written with a capital, and
// the converse; a word without homographs lists none.
TEST_F(HomographesReel, TheFirstLettersCaseIsFolded)
{
    std::unique_ptr<MotResultat> paris(monInterface.CreeMotResultatExact(U("paris"), 45, -1, nullptr));
    ASSERT_TRUE(paris != nullptr && paris->leMot != nullptr);
    XMLConvertisseurDefinitions c(nullptr, false, false);
    auto g = c.ConvertisDefinitions(paris->leMot, U("paris"), &monInterface, nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    bool propre = false;
    for (const LienHomographe& l : LiensHomographes(def)) propre = propre || l.noCateg == 68;
    EXPECT_TRUE(propre) << def;

    auto girafe = Cherche("girafe");
    ASSERT_NE(girafe->leMot, nullptr);
    g = c.ConvertisDefinitions(girafe->leMot, U("girafe"), &monInterface, nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_EQ(def.find("<homographes>"), std::string::npos) << def;
}

// The readings the annexes link to: an entry by its number (an
// abbreviation's target), and the participle of a see-also.
TEST_F(HomographesReel, TheLinkedReadingsOfTheAnnexes)
{
    auto maison = Cherche("maison");
    ASSERT_NE(maison->leMot, nullptr);
    LectureAnnexesMot lecture(maison->leMot);
    const auto liee = lecture.DonneMotLie(maison->noMot, 0);
    ASSERT_TRUE(liee.has_value());
    EXPECT_EQ(Utf8(liee->forme), "maison");
    EXPECT_FALSE(liee->symbole);
    EXPECT_FALSE(lecture.DonneMotLie(0, 0).has_value());
    EXPECT_FALSE(lecture.DonneMotLie(-3, 0).has_value());
    EXPECT_FALSE(lecture.DonneMotLie(99999999, 0).has_value());
    // «maison» is written like no participle and no verb.
    EXPECT_FALSE(lecture.DonneLectureVoir().has_value());

    // The noun «couvert» is written like the participle of «couvrir».
    std::unique_ptr<MotResultat> couvrir(monInterface.CreeMotResultatExact(U("couvert"), 205, -1, nullptr));
    ASSERT_NE(couvrir, nullptr);
    std::unique_ptr<MotResultat> couvert(monInterface.CreeMotResultatExact(U("couvert"), 45, -1, nullptr));
    ASSERT_TRUE(couvert != nullptr && couvert->leMot != nullptr);
    ASSERT_NE(couvert->noMot, couvrir->noMot);
    LectureAnnexesMot nom(couvert->leMot);
    const auto voir = nom.DonneLectureVoir();
    ASSERT_TRUE(voir.has_value());
    EXPECT_EQ(voir->noMot, couvrir->noMot);
    EXPECT_FALSE(voir->forme.EstVide());
    // In an article: the see-also link to the participle.
    XMLConvertisseurDefinitions c(nullptr, false, false);
    const auto g = c.ConvertisTexteCode(
        "\x0B"
        "1Ce qu\xd5on met sur la table pour un repas.\x0Bv",
        U("couvert"), nom, &monInterface, nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->monNoVoirPP, couvrir->noMot);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_NE(def.find("voirpp_" + std::to_string(couvrir->noMot) + "_"), std::string::npos) << def;
}

// An entry of the compiled definitions file that holds no coded definitions
// (none of our definitions' lots names it), picked from the file: its
// article is the header alone and no annex waits.
TEST_F(HomographesReel, AnEntryWithoutCodedDefinitionsPickedFromTheCompiledFile)
{
    HacheDef* carnet = monInterface.DonneAnalex()->DonneHacheDef();
    ASSERT_TRUE(carnet != nullptr && carnet->EstOuvert());
    const int32_t n = carnet->DonneNbEntrees();
    ASSERT_GT(n, 1000);
    int avecDefinitions = 0;
    std::int32_t choisie = 0;
    // Every entry is read for its parts; the first common noun without
    // coded definitions past the first thousand entries (away from the
    // grammatical words) is taken.
    for (std::int32_t e = 1; e < n; ++e) {
        int charge = 0, longueur = 0;
        if (carnet->TrouvePartie(e, 0x40, charge, longueur)) {
            ++avecDefinitions;
            continue;
        }
        if (choisie != 0 || e < 1000) continue;
        int lg = 0;
        const char* vedette = carnet->LisDefinition(e, lg);
        if (vedette == nullptr || lg < 4 || DonneCategorieVedette(vedette) != 45) continue;
        choisie = e;
    }
    EXPECT_GT(avecDefinitions, 250) << "the compiled file holds our definitions";
    ASSERT_NE(choisie, 0);
    SCOPED_TRACE(choisie);
    std::unique_ptr<MotResultat> r(monInterface.CreeMotResultat(choisie, 0, nullptr, 4));
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->leMot, nullptr);
    ASSERT_EQ(r->leMot->DonneNoLexie(), choisie);
    bool indicateur = true;
    EXPECT_EQ(r->leMot->DonneDefinitionsCodees(&indicateur), "");
    EXPECT_FALSE(indicateur);
    XMLConvertisseurDefinitions c(nullptr, false, false);
    const auto g = c.ConvertisDefinitions(r->leMot, UniChaine(r->mot, UniChaine::kCodageMacRoman), &monInterface,
                                          nullptr, nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->mesAnnexesEnAttente);
    EXPECT_FALSE(g->monAnnexeTrouvee);
    EXPECT_TRUE(g->mesFormesFS.empty());
    EXPECT_EQ(g->monNbDefinitions, 0);
    const std::string def = Utf8(g->GenereDefinitions(2));
    EXPECT_TRUE(BienForme(def)) << def;
    EXPECT_NE(def.find("<entete type=\"def\" nb=\"0\""), std::string::npos) << def;
    EXPECT_EQ(def.find("<definition>"), std::string::npos) << def;
    EXPECT_EQ(def.find("<listemorpho>"), std::string::npos) << def;
    EXPECT_NE(def.find("</entete>\n</ouvrage>"), std::string::npos) << def;
}

}  // namespace
