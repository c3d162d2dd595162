// A 'Dico' request of the word processor, as its macro sends it: the fake
// word processor, another process, asks this program for the dictionaries
// with host version 350, its caret inside «carnet» of the example text. The family's preparer builds one later agent
// for the document, the agent widens the caret to the word, and the dictionaries window opens on screen on «carnet»
// (its picture kept). A second request from the same document finds that agent again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <unistd.h>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "base/text/UniChaine.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "tests/connectors/wordproc/TraitementTexteEssai.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

std::u16string TexteExemple()
{
    std::ifstream f(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt", std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return std::u16string(UniChaine(octets.c_str(), UniChaine::kCodageUTF8).Vue());
}

// The word the dictionaries window shows; empty while it is not open.
std::string Vedette(AppliElvorin& appli)
{
    if (!appli.FenModuleExiste(FenModule::kDictionnaires)) return {};
    auto* fen = dynamic_cast<FenBibliotheque*>(appli.DonneFenModule(FenModule::kDictionnaires));
    return fen != nullptr ? fen->DonneFenCocoa()->vedette()->stringValue() : std::string();
}

// The fake word processor asks this program for the dictionaries, as its
// macro does, while this thread's loop serves the request and the agent's
// calls back to the fake; whether the window came to show `attendu`.
bool DemandeDico(essai::PiloteTraitementTexte& hote, AppliElvorin& appli, const std::string& attendu)
{
    hote.Essai("requ", {{"pid ", hote.Nombre(static_cast<int32_t>(::getpid()))},
                        {"evid", AEDesc::Code(plat::typeType, essai::C("Dico"))},
                        {"Vers", hote.Nombre(350)}});
    return essai_ecran::AttendsQue([&] { return Vedette(appli) == attendu; }, std::chrono::seconds(20));
}

TEST(DicoTraitementTexteGtk, TheWordProcessorsRequestOpensTheDictionariesOnTheWordOfItsCaret)
{
    const std::string dossier = ecran_dictionnaires::Prepare("traitement-texte");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    // This process's event port in the services folder the fake and the
    // connector share.
    essai::PrepareDossierServices();
    ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
    {
        essai::PiloteTraitementTexte hote;
        hote.Demarre();
        const std::u16string texte = TexteExemple();
        const std::size_t carnet = texte.find(u"carnet");
        ASSERT_NE(carnet, std::u16string::npos);
        hote.Document(u"Carnet", texte);
        hote.Essai("vers", {{"valu", hote.Texte(u"14.0")}});
        // The caret between «car» and «net».
        const auto caret = static_cast<int32_t>(carnet + 3);
        hote.Essai("regl", {{"sdeb", hote.Nombre(caret)}, {"sfin", hote.Nombre(caret)}});

        CtrlApp application;
        application.Lance();
        AppliElvorin* appli = application.DonneAppli();
        ASSERT_NE(appli, nullptr);
        ASSERT_EQ(appli->DonneNbTexteurs(), 0);
        ASSERT_TRUE(DemandeDico(hote, *appli, "carnet")) << Vedette(*appli);
        // One agent of the later kind, bound to the document and to the
        // fake's process; the caret widened to the word in the host.
        ASSERT_EQ(appli->DonneNbTexteurs(), 1);
        AgentTexteur* agent = appli->TrouveTexteur(36, "Carnet", 0, nullptr);
        ASSERT_NE(agent, nullptr);
        EXPECT_NE(dynamic_cast<TexteurWordCtrl*>(agent), nullptr);
        EXPECT_EQ(agent->monPSN.lowLongOfPSN, static_cast<uint32_t>(hote.monHote->Pid()));
        EXPECT_EQ(hote.Selection(), (std::pair<long, long>{static_cast<long>(carnet), static_cast<long>(carnet + 6)}));

        auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        essai_ecran::Laisse(300ms);
        std::ofstream(dossier + "/traitement-texte-carnet.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/traitement-texte-carnet.png"));

        // The same document asks again, its caret now in «gare»: the agent
        // is found again, none is made, and the window follows.
        const std::size_t gare = texte.find(u"gare");
        ASSERT_NE(gare, std::u16string::npos);
        const auto caret2 = static_cast<int32_t>(gare + 2);
        hote.Essai("regl", {{"sdeb", hote.Nombre(caret2)}, {"sfin", hote.Nombre(caret2)}});
        EXPECT_TRUE(DemandeDico(hote, *appli, "gare")) << Vedette(*appli);
        EXPECT_EQ(appli->DonneNbTexteurs(), 1);
        EXPECT_EQ(appli->TrouveTexteur(36, "Carnet", 0, nullptr), agent);
        f.Ferme();
    }
    plat::PortEvenementsAE::Ferme();
}

}  // namespace
