// The unknown-word work: its heading by the results of the multi-word search
// of the consulted text, its state, and its links turned into states of the
// other works that the application shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dictionaries/window/CtrlMotInconnu.h"
#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/EtatMotInconnu.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/GenerateursEssai.h"

namespace {

using namespace ouvrages_essai;

class MotInconnu : public ::testing::Test {
protected:
    MotInconnu() : ouvrages(&fen, {}) {}

    void Consulte(const char* texte)
    {
        ctrl.ChangeMot(nullptr, U(texte));
        ctrl.CalculeResultats();
    }

    FenOuvragesEnregistreuse fen;
    OuvragesEssai ouvrages;
    ServicesEssai services;
    AppliEnregistreuse appli;
    CtrlMotInconnu ctrl{&ouvrages};
};

TEST_F(MotInconnu, TheHeadingCountsTheResultsOfTheMultiWordSearch)
{
    // Before any computation: nothing found yet, an empty article.
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U("x"), true)), "Mot inconnu");
    EXPECT_TRUE(ctrl.DonneTexteArticle().EstVide());
    EXPECT_EQ(ctrl.DonneTypeDictionnaire(), TexoDefs::kMotInconnu);
    EXPECT_EQ(ctrl.DonneGenreOuvrage(), 1);
    EXPECT_EQ(ctrl.DonneGenreAffichage(), 1);

    services.multimots["pomme terre"] = {2, 1, 4};
    Consulte("pomme terre");
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U(""), false)), "Résultats multimots (7)");
    EXPECT_NE(Utf8(ctrl.DonneTexteArticle()).find("<dicos"), std::string::npos);
    EXPECT_EQ(ctrl.DonneNbResultats(), 1);
    // Computed once a change: the window asking again gets false.
    EXPECT_FALSE(ctrl.CalculeResultats());
    EXPECT_EQ(services.nbMultiMots, 1);

    // A text whose search has no result.
    Consulte("zibroulettes");
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U(""), false)), "Mot inconnu");

    // A clipboard request, once: its heading and its state.
    services.multimots["une phrase du presse-papier"] = {3};
    ctrl.DemandePressePapier();
    Consulte("une phrase du presse-papier");
    EXPECT_EQ(services.derniereOptionMultiMots, 1);
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U(""), false)), "Résultats extraits du presse-papier (3)");
    std::unique_ptr<EtatAbstrait> etat(ctrl.CreeEtat());
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1, etat.get())), "Résultats extraits du presse-papier");
    EXPECT_EQ(Utf8(ctrl.DonneTitreResultats(-1)), "Résultats multimots");
    Consulte("une phrase du presse-papier");
    EXPECT_EQ(services.derniereOptionMultiMots, 0);
    EXPECT_EQ(Utf8(ctrl.DonneTexteResultat(U(""), false)), "Résultats multimots (3)");
}

TEST_F(MotInconnu, ARestoredStateIsComputedAgainFromItsText)
{
    services.multimots["pomme terre"] = {2};
    Consulte("pomme terre");
    std::unique_ptr<EtatAbstrait> etat(ctrl.CreeEtat());
    auto* propre = dynamic_cast<EtatMotInconnu*>(etat.get());
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(Utf8(propre->DonneTexteConsulte()), "pomme terre");
    const std::string document = Utf8(ctrl.DonneTexteArticle());
    EXPECT_EQ(Utf8(propre->DonneDocument()), document);

    Consulte("autre chose");
    fen.appels.clear();
    ctrl.RestaureEtat(etat.get());
    EXPECT_EQ(Utf8(ctrl.DonneTexteConsulte()), "pomme terre");
    EXPECT_EQ(Utf8(ctrl.DonneTexteArticle()), document);
    EXPECT_EQ(ctrl.DonneGenerateur(), nullptr);
    EXPECT_TRUE(ctrl.EstCalculRequis());
    EXPECT_EQ(fen.appels, std::vector<std::string>{"OuvrageRetablitEtat 15"});

    // An empty text keeps the text and the document, and computes again.
    ctrl.CalculeResultats();
    EtatMotInconnu vide(U(""), U(""));
    ctrl.RestaureEtat(&vide);
    EXPECT_EQ(Utf8(ctrl.DonneTexteConsulte()), "pomme terre");
    EXPECT_EQ(Utf8(ctrl.DonneTexteArticle()), document);
    EXPECT_TRUE(ctrl.EstCalculRequis());

    // No state, or another work's: nothing, the window not told.
    ctrl.CalculeResultats();
    fen.appels.clear();
    EtatSynonymes autre;
    ctrl.RestaureEtat(nullptr);
    ctrl.RestaureEtat(&autre);
    EXPECT_FALSE(ctrl.EstCalculRequis());
    EXPECT_TRUE(fen.appels.empty());
}

// What a link leaves: the application's requests, and the state it shows.
struct CasLien {
    const char* lien;
    std::vector<std::string> appels;
    // The state shown: its work, its pair of the generator, its highlighted
    // words, its first text.
    int type = -1;
    std::set<std::pair<int, int>> paires = {};
    std::vector<std::int32_t> surlignes = {};
    const char* texte = "";
};

TEST_F(MotInconnu, EachLinkOpensItsWork)
{
    const CasLien cas[] = {
        {"ajout_zibroulettes", {"AjouteMotAuDicoPerso zibroulettes 1"}},
        // The wrong number of fields: accepted, nothing done.
        {"ajout_abc_def", {}},
        {"definition_12_3", {}},
        {"mot_12", {}},
        {"synonyme_1_2_3", {}},
        {"mot_0_maison", {"AfficheEtatDictionnaires 1"}, 1},
        {"definition_12_3_40_41", {"AfficheEtatDictionnaires 1"}, 1, {{1, 3}}, {40, 41}},
        {"defduneloc_5_2_7", {"AfficheEtatDictionnaires 4"}, 4, {{3, 2}}, {7}},
        {"defdunelocfautive_5_2_7", {"AfficheEtatDictionnaires 4"}, 4, {{4, 2}}, {7}},
        {"locution_8_pomme de terre", {"AfficheEtatDictionnaires 4"}, 4, {}, {}, "pomme de terre"},
        {"locutionfautive_8_au jour d’aujourd’hui", {"AfficheEtatDictionnaires 4"}, 4, {}, {}, "au jour d’aujourd’hui"},
        {"synonyme_9_patate", {"AfficheEtatDictionnaires 2"}, 2, {}, {}, ""},
        {"antonyme_9_petit", {"AfficheEtatDictionnaires 3"}, 3},
        {"combinatoire_0_maison_17", {"AfficheEtatDictionnaires 5"}, 5},
        // A field that is not a number reads 0.
        {"definition_x_3_y", {"AfficheEtatDictionnaires 1"}, 1, {{1, 3}}, {0}},
    };
    for (const CasLien& c : cas) {
        appli.appels.clear();
        appli.optionsAjout.clear();
        appli.fiche.reset();
        int type = -1;
        std::set<std::pair<int, int>> paires;
        std::vector<std::int32_t> surlignes;
        std::string texte;
        std::string forme;
        bool hypo = false, hyper = false;
        std::int32_t combinaison = -1, indexProposition = -2;
        appli.inspecteEtat = [&](const EtatAbstrait& e) {
            type = e.monTypeDictionnaire;
            indexProposition = e.monIndexProposition;
            if (const auto* d = dynamic_cast<const EtatDefinitionsLocutions*>(&e)) {
                for (const ElementCible& p : d->maSelectionGenerateur) paires.insert({p.sorte, p.numero});
                surlignes = d->mesMotsSurlignes;
                texte = Utf8(d->mesTextes[0]);
            }
            if (const auto* s = dynamic_cast<const EtatSynonymes*>(&e)) {
                forme = Utf8(s->mesTextes[1]);
                hypo = s->mesOptions[EtatSynonymes::kHyponymes];
                hyper = s->mesOptions[EtatSynonymes::kHyperonymes];
            }
            if (const auto* a = dynamic_cast<const EtatAntonymes*>(&e)) forme = Utf8(a->maFormeSurlignee);
            if (const auto* k = dynamic_cast<const EtatCombinatoire*>(&e)) {
                combinaison = k->monNoCombiSelectionnee;
                EXPECT_FALSE(k->AEtatListe());
            }
        };
        EXPECT_TRUE(ctrl.TraiteLien(U(c.lien))) << c.lien;
        // The request and its work (the word a number names is the
        // lexicon's, when the tests find one).
        std::vector<std::string> appels;
        for (const std::string& a : appli.appels) {
            const std::size_t espace = a.find(' ', a.find(' ') + 1);
            appels.push_back(a.rfind("AfficheEtatDictionnaires", 0) == 0 ? a.substr(0, espace) : a);
        }
        EXPECT_EQ(appels, c.appels) << c.lien;
        // A word given by its text keeps it.
        if (c.type == 1 && std::string(c.lien).rfind("mot_", 0) == 0) {
            ASSERT_NE(appli.fiche, nullptr);
            EXPECT_STREQ(appli.fiche->mot, "maison") << c.lien;
        }
        if (c.type == 5) {
            ASSERT_NE(appli.fiche, nullptr);
            EXPECT_STREQ(appli.fiche->mot, "maison") << c.lien;
        }
        EXPECT_EQ(type, c.type) << c.lien;
        EXPECT_EQ(paires, c.paires) << c.lien;
        EXPECT_EQ(surlignes, c.surlignes) << c.lien;
        if (c.type == 4) {
            EXPECT_EQ(texte, c.texte) << c.lien;
        }
        if (c.type == 2) {
            EXPECT_EQ(forme, "patate");
            EXPECT_TRUE(hypo && hyper);
        }
        if (c.type == 3) {
            EXPECT_EQ(forme, "petit");
        }
        if (c.type == 5) {
            EXPECT_EQ(combinaison, 17);
        }
        if (c.type == 1 || c.type == 4 || c.type == 5) {
            EXPECT_EQ(indexProposition, 0) << c.lien;
        }
    }
    // The add-word editor's option values.
    ASSERT_TRUE(ctrl.TraiteLien(U("ajout_zibroulettes")));
    EXPECT_EQ(appli.optionsAjout, (std::vector<int>{1, 0, 0, 0, 4, 0}));
    // A link of another kind goes to the base: a guide link opens the
    // guides.
    appli.appels.clear();
    EXPECT_TRUE(
        ctrl.TraiteLien(ServicesArticlesInterface::SansSchema(XMLGenerateurOuvrage::DonneLienGuide(12, U("")))));
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0].rfind("OuvreGuidesArticle", 0), 0u) << appli.appels[0];
}

}  // namespace
