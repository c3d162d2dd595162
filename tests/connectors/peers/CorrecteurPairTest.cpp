// The corrector on a text of the fake browser peer and on a message of the
// fake mail peer, through the browser and mail host agent, on the compiled
// lexicon: the detections, a correction awaiting the peer's late verdict,
// the message read once and recorded with the agent application.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/containers/ListeD.h"
#include "connectors/core/InterfaceAgentElvorin.h"
#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ImplTexteurGoogleChrome.h"
#include "connectors/peers/ImplTexteurThunderbird.h"
#include "connectors/peers/ReponsePair.h"
#include "connectors/peers/TexteurGoogleChrome.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/hotes/LanceHote.h"

namespace {

using plat::ValeurIPC;

std::string Journal(const std::string& nom)
{
    ValeurIPC r;
    EXPECT_TRUE(AnnuairePairs::Envoie(nom, "essaiJournal", {}, &r));
    return r.EnUtf8();
}

int Compte(const std::string& journal, const std::string& ligne)
{
    int n = 0;
    for (size_t p = journal.find(ligne); p != std::string::npos; p = journal.find(ligne, p + 1)) ++n;
    return n;
}

struct Enregistrement {
    std::string id, texte;
    int fois = 0;
};
Enregistrement gEnregistre;

class AgentApplicationEssai final : public InterfaceAgentElvorin {
public:
    void EnregistreCorrectionDuTexteur(const UniChaine& id, const UniChaine& texte) override
    {
        gEnregistre.id = id.PreteCString(UniChaine::kCodageUTF8);
        gEnregistre.texte = texte.PreteCString(UniChaine::kCodageUTF8);
        ++gEnregistre.fois;
    }
};

class CorrecteurPair : public hote_essai::CorrecteurHote {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        ReponsePair::Donne();
        CorrecteurHote::SetUp();
        gEnregistre = {};
        MetsFabriqueInterfaceAgent([] { return new AgentApplicationEssai; });
    }
    void TearDown() override
    {
        Ferme();
        monAgent.reset();
        MetsFabriqueInterfaceAgent(nullptr);
        CorrecteurHote::TearDown();
    }
    // The corrector attached to `agent` and the whole text shown.
    void Montre(std::unique_ptr<TexteurGoogleChrome> agent)
    {
        monAgent = std::move(agent);
        Prepare("");
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(monAgent.get()));
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }

    std::unique_ptr<TexteurGoogleChrome> monAgent;
};

TEST_F(CorrecteurPair, UnTexteDuNavigateurEstCorrigeEnPlace)
{
    const std::string nom = "essai-navigateur-correcteur";
    essai::HoteLance pair(ELVORIN_PAIR_NAVIGATEUR,
                          {"--nom", nom, "--texte", std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt",
                           "--titre", "Le carnet de Paul"});
    ASSERT_TRUE(AnnuairePairs::Envoie(nom, "essaiMetsDelai:", {ValeurIPC::Entier32(300)}));
    auto agent = std::make_unique<TexteurGoogleChrome>(TexteurGoogleChrome::kCodeChrome,
                                                       std::make_unique<ImplTexteurGoogleChrome>("", nom));
    ASSERT_TRUE(agent->OuvreLien(UniChaine(), false));
    EXPECT_EQ(agent->monNomDocument, "Le carnet de Paul");
    agent->MetsInfosRequete({0, 0}, agent->DonneTitre(), nom);
    Montre(std::move(agent));

    const std::vector<fen_essai::Rangee> rangees = fen_essai::Rangees(*etat);
    ASSERT_EQ(rangees.size(), 4u);
    Sur(57);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    const std::string journal = Journal(nom);
    // The range is checked with the peer before the correction goes.
    EXPECT_GE(Compte(journal, "peutCorriger:to:with: 57 62 19ème\n"), 1) << journal;
    EXPECT_LT(journal.find("peutCorriger:to:with: 57 62"), journal.find("corrigeDansTexteur:to:delta:with:"));
    EXPECT_EQ(Compte(journal, "corrigeDansTexteur:to:delta:with: 57 62 -2 19e\n"), 1) << journal;
    ValeurIPC texte;
    ASSERT_TRUE(AnnuairePairs::Envoie(nom, "essaiTexte", {}, &texte));
    EXPECT_NE(texte.EnUtf16().find(u"son 19e carnet"), std::u16string::npos);
    AnnuairePairs::Oublie(nom);
}

TEST_F(CorrecteurPair, UnMessageEstLuUneFoisEtEnregistreALaFermeture)
{
    const std::string nom = "essai-courrielleur-correcteur";
    essai::HoteLance pair(ELVORIN_PAIR_COURRIELLEUR,
                          {"--nom", nom, "--texte", std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt"});
    auto agent = std::make_unique<TexteurGoogleChrome>(TexteurGoogleChrome::kCodeCourrielleur,
                                                       std::make_unique<ImplTexteurThunderbird>("courriel-9", nom));
    ASSERT_TRUE(agent->OuvreLien(UniChaine(), false));
    Montre(std::move(agent));
    ASSERT_EQ(fen_essai::Rangees(*etat).size(), 4u);
    const std::string journal = Journal(nom);
    EXPECT_EQ(Compte(journal, "synchronisePositions\n"), 1) << journal;
    EXPECT_EQ(Compte(journal, "donneBloc:to:"), 1) << journal;
    Sur(57);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    Ferme();
    EXPECT_EQ(gEnregistre.fois, 1);
    EXPECT_EQ(gEnregistre.id, "courriel-9");
    EXPECT_NE(gEnregistre.texte.find("son 19e carnet"), std::string::npos) << gEnregistre.texte;
    AnnuairePairs::Oublie(nom);
}

}  // namespace
