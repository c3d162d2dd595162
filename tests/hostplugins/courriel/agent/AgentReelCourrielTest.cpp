// The check before a send with the agent program as the connectors reach
// it (its engine, the default client made and destroyed by each check),
// automatic correction and the attachment check switched on in the
// application's settings: a French message is of a handled language, an
// English one is not, and the check of the English one answers 0 with no
// alert, no record and no attachment check, where a French one is checked
// by the engine. The attachment mention waits
// for the engine's mention words; its lines use the fake agent.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/io/DossierPreferences.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "tests/agent/programme/EssaiApplication.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"
#include "tests/hostplugins/courriel/CourrielEssai.h"

namespace {

using essai_agent::Attends;
using essai_agent::DossierEssai;
using essai_agent::Processus;
using essaicourriel::AlertesCourrielEssai;
using essaicourriel::CourrielEssai;
using RC = RoutinesCourrielleurs;

UniChaine U(const char* s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

class AgentReelCourriel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(AgentElvorinEstValideMac()) << "no agent before the test's";
        // The application's settings, as its preferences window saves them.
        const std::string dossierPrefs = DonneCheminDossierPreferences();
        ASSERT_FALSE(dossierPrefs.empty());
        plat::DomainePreferences domaine(kIdentifiantApplication, dossierPrefs);
        domaine.Mets("ulvani", plat::ValeurPref::DeDictionnaire({
                                   {"correctionAutomatiqueCourriel", plat::ValeurPref::Entier(1)},
                                   {"detectePiecesJointesManquantes", plat::ValeurPref::Entier(1)},
                               }));
        ASSERT_TRUE(domaine.Synchronise());
        std::filesystem::create_directories(dossier.Chemin() + "/enregistrements");
        RC::MetsDossierPreferences(dossier.Chemin() + "/enregistrements");
        agent = std::make_unique<Processus>(ELVORIN_AGENT, std::vector<std::string>{}, dossier.Chemin() + "/erreurs");
        ASSERT_GT(agent->Pid(), 0);
        ASSERT_TRUE(Attends([] { return AgentElvorinEstValideMac(); }))
            << essai_agent::LisFichier(dossier.Chemin() + "/erreurs");
    }
    void TearDown() override { RC::MetsDossierPreferences(""); }

    DossierEssai dossier;
    std::unique_ptr<Processus> agent;
};

TEST_F(AgentReelCourriel, AFrenchBodyIsOfAHandledLanguageAndAnEnglishOneIsNot)
{
    EXPECT_TRUE(ContientLangueTraiteeMac(U("Bonjour Paul, la réunion est reportée à jeudi matin.")));
    EXPECT_FALSE(ContientLangueTraiteeMac(U("See you on Thursday morning.")));
    InterfaceAgentElvorinMac client;
    EXPECT_TRUE(client.CorrectionAutomatiqueEstActivee()) << "the settings are read";
    EXPECT_TRUE(client.DetectionPiecesManquantesEstActivee());
}

TEST_F(AgentReelCourriel, TheCheckOfAnEnglishMessageAnswers0WithoutAlertNorRecord)
{
    AlertesCourrielEssai alertes;
    int avis = 0;
    MetsAfficheurTranslucide([&avis](const UniChaine&, const UniChaine&) { return ++avis > 0; });
    // French: the engine finds nothing (the notice, 0), or an error, for
    // which the corrector cannot open here (no application installed): the
    // warning, answered "Poursuivre l'envoi", 0.
    CourrielEssai juste("reel-fr-1", u"Bonjour Paul, la réunion est reportée à jeudi matin.");
    EXPECT_EQ(RC::DonneSorteIntervention(&juste), 0);
    EXPECT_EQ(avis, 1);
    EXPECT_TRUE(alertes.demandes.empty());
    CourrielEssai faute("reel-fr-2", u"Les enfants mange une pomme.");
    EXPECT_EQ(RC::DonneSorteIntervention(&faute), 0);
    EXPECT_EQ(avis, 1);
    ASSERT_EQ(alertes.demandes.size(), 1u);
    EXPECT_EQ(essaicourriel::Utf8(alertes.demandes[0].message), "L’application Elvorin Vantor est introuvable.");
    alertes.demandes.clear();
    avis = 0;
    CourrielEssai anglais("reel-en-1", u"See you on Thursday morning.");
    EXPECT_EQ(RC::DonneSorteIntervention(&anglais), 0);
    EXPECT_TRUE(alertes.demandes.empty());
    EXPECT_FALSE(DonneSiCorrectionAEteDemandeeMac(U("reel-en-1"))) << "no record";
    EXPECT_EQ(DonneTexteDerniereCorrectionMac(U("reel-en-1")).Longueur(), 0);
    EXPECT_FALSE(RC::PieceJointeManquanteAEteVerifiee(&anglais)) << "no attachment check";
    // The sheet variant answers the same.
    EXPECT_EQ(RC::DonneSorteInterventionAvecFeuillet(&anglais, false), 0);
    EXPECT_TRUE(alertes.demandes.empty());
    EXPECT_EQ(avis, 0) << "nothing checked, nothing said";
    MetsAfficheurTranslucide({});
}

}  // namespace
