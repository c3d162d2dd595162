// The kind-26 agent through the built-in plug-in to a text server in
// another process (the fake text host), and to servers that answer
// malformed data: the call fails and the link is lost.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "connectors/core/ServeurTexteur.h"
#include "connectors/core/TableRelaisCocoa.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/ipc/ConnexionIPC.h"
#include "tests/hotes/LanceHote.h"
#include "tests/platform/ipc/FilServeur.h"

namespace {

using plat::ValeurIPC;

const std::string kIdentifiant = "com.exemple.editeur-de-textes.fenetre-3.vue-texte-principale-12";

std::string TexteExemple()
{
    std::ifstream f(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string S(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

ValeurIPC Dis(const std::string& service, const std::string& selecteur, std::vector<ValeurIPC> arguments = {})
{
    auto c = plat::ConnexionIPC::Connecte(service);
    ValeurIPC r;
    if (c) c->Appelle(selecteur, arguments, &r);
    return r;
}

TEST(TexteurPluginProcessus, ATextOfAnotherProcessIsReadCorrectedAndLostWhenItsHostGoes)
{
    essai::PrepareDossierServices();
    auto hote = std::make_unique<essai::HoteLance>(
        ELVORIN_HOTE_TEXTE, std::vector<std::string>{"--id", kIdentifiant, "--texte",
                                                     std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt"});
    const std::u16string texte(UniChaine(TexteExemple(), UniChaine::kCodageUTF8).Vue());
    {
        TexteurPlugin agent;
        agent.MetsIdentConnexion(kIdentifiant.c_str());
        EXPECT_FALSE(agent.EstDansApplication());
        ASSERT_TRUE(agent.InitPourCorrecteur());
        EXPECT_EQ(agent.maFinDocument, static_cast<std::int32_t>(texte.size()));
        UniChaine bloc;
        agent.DonneBloc(57, 62, bloc);
        EXPECT_EQ(S(bloc), "19ème");
        EXPECT_TRUE(agent.PeutCorriger(57, 62, bloc));
        ASSERT_TRUE(agent.CorrigeDansTexteur(57, 62, 80, -2, UniChaine("19e", UniChaine::kCodageUTF8), false));
        const std::u16string apres = Dis(kIdentifiant, "essaiTexte").EnUtf16();
        EXPECT_NE(apres.find(u"son 19e carnet"), std::u16string::npos);
        EXPECT_EQ(agent.DonnePosFinBoite(3), agent.maFinDocument);
        EXPECT_FALSE(agent.DocEstMort());
        EXPECT_FALSE(agent.ConnexionPerdue());
    }
    const std::string journal = Dis(kIdentifiant, "essaiJournal").EnUtf8();
    EXPECT_NE(journal.find("replaceTextRangeFrom:to:with: 57 62 19e\n"), std::string::npos) << journal;
    EXPECT_NE(journal.find("texteurMeurt\n"), std::string::npos) << "a healthy agent says farewell";

    TexteurPlugin agent;
    agent.MetsIdentConnexion(kIdentifiant.c_str());
    ASSERT_TRUE(agent.InitPourCorrecteur());
    hote.reset();
    EXPECT_TRUE(agent.DocEstMort());
    EXPECT_TRUE(agent.ConnexionPerdue());
    EXPECT_FALSE(agent.Reprends(1));
}

// A text server whose answers are not of the message's form.
class ServeurMalforme : public ::testing::Test {
protected:
    void SetUp() override { essai::PrepareDossierServices(); }
    // A correct server over `hote`, with the selector's handler replaced.
    void Serveur(const std::string& nom, const std::string& selecteur, plat::ObjetIPC::Gestionnaire g)
    {
        auto racine = CreeServeurTexteur(monHote);
        if (g) racine->Ajoute(selecteur, std::move(g));
        ASSERT_NE(monFil.Enregistre(nom, racine), nullptr);
    }
    TexteurMemoire monHote{std::string("Un texte assez court.")};
    essai::FilServeur monFil;
};

// A read that answers `reponse` for any range but the empty one, which is
// answered as it should.
plat::ObjetIPC::Gestionnaire Lecture(ValeurIPC reponse)
{
    return [reponse](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC&) {
        if (a.size() == 2 && a[0].EnEntier32() == a[1].EnEntier32()) return ValeurIPC::Utf16(u"");
        return reponse;
    };
}

TEST_F(ServeurMalforme, AnAnswerOfTheWrongFormFailsTheCallAndLosesTheLink)
{
    using A = std::vector<ValeurIPC>;
    using C = plat::ContexteAppelIPC;
    const struct {
        const char* selecteur;
        plat::ObjetIPC::Gestionnaire g;
        bool lecture;  // the failure shows in a read, not in the positions
    } cas[] = {
        {relais::kTextLength, [](A&, const C&) { return ValeurIPC::Utf8("21"); }, false},
        {relais::kTextLength, [](A&, const C&) { return ValeurIPC::Entier32(-4); }, false},
        {relais::kTextLength, [](A&, const C&) -> ValeurIPC { throw std::runtime_error("échec"); }, false},
        {relais::kSelectionStart,
         [](A& a, const C&) {
             a = {ValeurIPC::Utf8("0"), ValeurIPC::Utf8("1")};
             return ValeurIPC::Booleen(true);
         },
         false},
        {relais::kSelectionStart, [](A&, const C&) { return ValeurIPC::Entier32(1); }, false},
        {relais::kTextRangeFrom, Lecture(ValeurIPC::Entier32(3)), true},
        {relais::kTextRangeFrom, Lecture(ValeurIPC::Utf8("texte")), true},
        {relais::kTextRangeFrom, Lecture(ValeurIPC::Booleen(false)), true},
    };
    int n = 0;
    for (const auto& k : cas) {
        const std::string nom = kIdentifiant + "-" + std::to_string(n++);
        Serveur(nom, k.selecteur, k.g);
        TexteurPlugin agent;
        agent.MetsIdentConnexion(nom.c_str());
        if (!k.lecture) {
            EXPECT_FALSE(agent.InitPourCorrecteur()) << k.selecteur;
        } else {
            ASSERT_TRUE(agent.InitPourCorrecteur()) << k.selecteur;
            UniChaine t;
            EXPECT_THROW(agent.DonneBloc(0, 5, t), std::exception) << k.selecteur;
            EXPECT_EQ(t.Longueur(), 0);
        }
        EXPECT_TRUE(agent.ConnexionPerdue()) << k.selecteur;
        EXPECT_TRUE(agent.DocEstMort()) << k.selecteur;
    }
}

TEST_F(ServeurMalforme, AServerThatDoesNotKnowTheChangeQuestionSaysChanged)
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    auto complet = CreeServeurTexteur(monHote);
    for (const char* s : {relais::kTextLength, relais::kSelectionStart, relais::kTextRangeFrom,
                          relais::kBringWindowToFront, relais::kTexteurMeurt})
        racine->Ajoute(s, [complet, s](std::vector<ValeurIPC>& a, const plat::ContexteAppelIPC& c) {
            ValeurIPC r;
            std::string e;
            complet->Appelle(s, a, c, r, e);
            return r;
        });
    ASSERT_NE(monFil.Enregistre(kIdentifiant, racine), nullptr);
    TexteurPlugin agent;
    agent.MetsIdentConnexion(kIdentifiant.c_str());
    ASSERT_TRUE(agent.InitPourCorrecteur());
    monHote.synchroFinie();
    EXPECT_TRUE(agent.TexteModifieDepuisSynchro());
    EXPECT_FALSE(agent.ConnexionPerdue());
    // A frame end it cannot answer is a failure: the document's end.
    EXPECT_EQ(agent.DonnePosFinBoite(2), agent.maFinDocument);
}

TEST(TexteurPluginProcessus, NobodyServingTheIdentifierLosesTheLink)
{
    essai::PrepareDossierServices();
    TexteurPlugin agent;
    agent.MetsIdentConnexion((kIdentifiant + "-personne").c_str());
    EXPECT_FALSE(agent.InitPourCorrecteur());
    EXPECT_TRUE(agent.ConnexionPerdue());
    EXPECT_TRUE(agent.DocEstMort());
}

}  // namespace
