// The application over a word-services host: the dictionaries opened on a
// batch whose object the host cannot give as text, the user choosing the
// dictionaries, let go of the host's agent when the window resumes it.
#include <gtest/gtest.h>

#include "connectors/text/hosts/TexteurWS.h"
#include "tests/app/shell/appli/AppliEssai.h"
#include "tests/connectors/text/hosts/ServicesEssai.h"

namespace appli_essai {
namespace {

TEST_F(AppliTest, TheDictionariesLetGoOfABatchWhoseObjectHasNoText)
{
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    services_essai::HoteServices hote("ABCD");
    hote.Documents({{"Lettre", "Le chat dort."}, {"Image", "rien"}});
    struct Cas {
        const char* objet;
        bool lache;
    };
    for (const Cas& c : {Cas{"Lettre", false}, Cas{"Image", true}}) {
        auto* agent = new TexteurWS(3);
        ASSERT_EQ(agent->AccepteLot(hote.Lot({c.objet})), plat::noErr);
        // The dictionaries' question, if asked, answered by its button 8.
        services_essai::Alertes oui(TypesDialogue::kBoutonOui);
        Commande(agent, FenModule::kDictionnaires, 1, "chat");
        EXPECT_EQ(agent->DemandeFermeture(), c.lache) << c.objet;
        EXPECT_EQ(oui.vues.size(), c.lache ? 1u : 0u) << c.objet;
        FenModule* dico = appli->DonneFenModule(FenModule::kDictionnaires);
        ASSERT_NE(dico, nullptr);
        ASSERT_EQ(dico->DonneTexteur(), agent) << c.objet;
        appli->ReprendsTexteurDuModule(dico);
        EXPECT_EQ(oui.vues.size(), c.lache ? 1u : 0u) << c.objet << ": resuming asks nothing again";
        EXPECT_EQ(dico->DonneTexteur() == nullptr, c.lache) << c.objet;
        EXPECT_EQ(appli->TexteurExiste(agent), !c.lache) << c.objet;
        if (!c.lache) dico->LibereTexteur();
    }
}

}  // namespace
}  // namespace appli_essai
