// The corrector on the real engine over the sample text held by each fake
// host in another process: a 'Corr' request of version 350 from the
// scriptable host and from the text editor, and a word-services batch from
// the word-services host, open the corrector with the sample's detections
// (its three errors and its unknown word); Corriger on «19ème» leaves «son 19e carnet» in the host.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/text/hosts/TexteurCarbon.h"
#include "connectors/text/hosts/TexteurScript.h"
#include "connectors/text/hosts/TexteurWS.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/runloop/Boucle.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/text/hosts/EditeurEssai.h"
#include "tests/connectors/text/hosts/ScriptableEssai.h"
#include "tests/connectors/text/hosts/ServicesEssai.h"

namespace {

using hote_essai::TexteExemple;

// Plays the application's side of a request: the server hands it an agent, it keeps that agent
// alive in a list and passes it to the test's callback. The tests then look at the list to see
// which agent served the request.
class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(AgentTexteur*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int sorte, int, const UniChaine&) override
    {
        if (agent == nullptr) return;
        // The same agent may come twice in a row, and a second unique_ptr on it would delete it
        // twice. Just the last entry is compared.
        if (agents.empty() || agents.back().get() != agent) agents.emplace_back(agent);
        // As the application does before a command runs on a host.
        agent->PrepareRequete(sorte, 0, 0, 0);
        monOuverture(agent);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        for (auto& a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a.get();
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::function<void(AgentTexteur*)> monOuverture;
    // Owns the agents. The tests call Ferme before they clear it, because a controller has been
    // attached to the agent.
    std::vector<std::unique_ptr<AgentTexteur>> agents;
};

class CorrecteurTexteHotes : public hote_essai::CorrecteurHote {
protected:
    void OuvreSur(AgentTexteur* a)
    {
        // Window, controller and agent are tied together before the work is launched, and the
        // function returns once that work has ended, so its callers can read the rows at once. An
        // assertion that fails here leaves just this function; the test itself goes on, which is
        // why ctrl is tested again later.
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // Runs when the controller is withdrawn. The work is relaunched without a controller if
        // this one was current, and ctrl is cleared, both before the delete, so that neither is
        // left with a pointer to a freed object.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new fen_essai::FenCorrecteurEnregistreuse;
        etat = fen->DonneEtat();
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(a));
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    // The sample's four rows (three errors, the unknown word) shown, then
    // Corriger on «19ème».
    void CorrigeDixNeuvieme(AgentTexteur* agent)
    {
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
        // A word that is not found gives npos, which becomes -1 once cast to 32 bits, so the
        // assertion below catches it.
        const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
        ASSERT_GE(position, 0);
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        // The move is counted from the current display: from index 1 to index 3 the step is 2, and
        // 0 stays in place. The token is the one the display holds at the word's position.
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        // The mask of active commands is brought up to date for the new detection before it is
        // read; Corriger is applied once its bit is seen to be set.
        ctrl->CalculeCommandes();
        ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
        ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    }
    // Builds the request addressed to the host at `psn`. Version 350 lies inside the range 300 to
    // 399 that the scriptable family takes; a test may put another 'Vers' over it.
    AppleEvent Corr(const plat::ProcessSerialNumber& psn, const char* titre)
    {
        AEDesc adresse;
        UtilAE::CreeAdresseClient(psn, adresse);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
        e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(350));
        // With no title the request names no document, and the agent has to take the host's front
        // window.
        if (titre != nullptr) e.MetsParametre(plat::CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, titre));
        return e;
    }
};

// AnalyseRequeteExterne recognises the host and SersRequeteExterne then runs the command, which
// opens the corrector and waits for its work inside that call. The agent and the rows are
// therefore ready on the next line.
TEST_F(CorrecteurTexteHotes, TheScriptableHostsDocumentIsCorrected)
{
    EnregistreFamilleScript();
    scriptable_essai::HoteScriptable hote;
    const std::string exemple = TexteExemple();
    hote.Document("Lettre", std::u16string(UniChaine(exemple, UniChaine::kCodageUTF8).Vue()));
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("HScr"); });
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), Corr(hote.Psn(), "Lettre"));
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    AgentTexteur* agent = services.agents.front().get();
    ASSERT_NE(dynamic_cast<TexteurScript*>(agent), nullptr);
    CorrigeDixNeuvieme(agent);
    // Read back from the host by an event, so the check bears on the host's own text and not on
    // the agent's copy.
    const std::u16string apres = hote.Texte("Lettre");
    EXPECT_NE(apres.find(u"son 19e carnet"), std::u16string::npos);
    Ferme();
    services.agents.clear();
}

TEST_F(CorrecteurTexteHotes, AHostWithoutItsOwnPreparerIsScriptableOnlyFromVersion300To399)
{
    EnregistreFamilleScript();
    scriptable_essai::HoteScriptable hote;
    // The callback does nothing: an agent in the list is enough to tell that the request was
    // served, and no corrector opens.
    ServicesCorrecteur services([](AgentTexteur*) {});
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("HScr"); });
    struct Cas {
        long version;
        bool agent;
    };
    // 350 lies inside the range; 299 and 400 are its nearest neighbours outside, one on each side.
    for (const Cas& c : {Cas{350, true}, Cas{299, false}, Cas{400, false}}) {
        services.agents.clear();
        AppleEvent e = Corr(hote.Psn(), "Lettre");
        e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(static_cast<std::int32_t>(c.version)));
        serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
        EXPECT_EQ(serveur.TexteurReconnu(), c.agent) << c.version;
        serveur.SersRequeteExterne();
        EXPECT_EQ(services.agents.size(), c.agent ? 1u : 0u) << c.version;
    }
    services.agents.clear();
}

TEST_F(CorrecteurTexteHotes, TheEditorsFrontWindowIsCorrected)
{
    EnregistreFamilleCarbon();
    editeur_essai::Editeur editeur("R*ch", "8.0");
    editeur.Fenetres({{"Lettre.txt", 12, TexteExemple(), ""}});
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("R*ch"); });
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), Corr(editeur.Psn(), nullptr));
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    AgentTexteur* agent = services.agents.front().get();
    ASSERT_NE(dynamic_cast<TexteurCarbon*>(agent), nullptr);
    EXPECT_EQ(agent->monNomDocument, "Lettre.txt");
    CorrigeDixNeuvieme(agent);
    EXPECT_NE(editeur.TexteDevant().find("son 19e carnet"), std::string::npos) << editeur.TexteDevant();
    Ferme();
    services.agents.clear();
}

TEST_F(CorrecteurTexteHotes, TheWordServicesBatchIsCorrected)
{
    EnregistreFabriqueTexteurWS();
    services_essai::HoteServices hote("ABCD");
    hote.Documents({{"Lettre", TexteExemple()}});
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    // The shared server, unlike the local ones of the other tests: it outlives `services`, so its
    // pointer to them is taken back at the end.
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("ABCD"); });
    // The host sends the batch to this process, which answers it at once.
    ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
    // The handler just prepares the batch and returns the answer to the host as the direct object;
    // the batch stays pending in the server until SersVerificationLot.
    plat::TableGestionnairesAE::Installe(plat::CodeQuatreCar("WSrv"), plat::CodeQuatreCar("Btch"),
                                         [&serveur](const AppleEvent& e, AppleEvent& r) {
                                             AEDesc reponse;
                                             serveur.PrepareVerificationLot(e, reponse);
                                             r.MetsParametre(plat::keyDirectObject, reponse);
                                             return plat::noErr;
                                         });
    // True once the host has accepted the order. Its batch comes as a separate event, which this
    // process receives while the loop below runs.
    ASSERT_TRUE(hote.EnvoieLot({"Lettre"}));
    const bool recu = plat::Boucle::Courante().TourneJusqua([&serveur] { return serveur.AVerificationLot(); },
                                                            std::chrono::seconds(20));
    // Handler and port are taken away before `recu` is asserted, so a batch that does not come
    // within 20 seconds leaves neither of them behind for the next test.
    plat::TableGestionnairesAE::Retire(plat::CodeQuatreCar("WSrv"), plat::CodeQuatreCar("Btch"));
    plat::PortEvenementsAE::Ferme();
    ASSERT_TRUE(recu);
    serveur.SersVerificationLot();
    ASSERT_EQ(services.agents.size(), 1u);
    AgentTexteur* agent = services.agents.front().get();
    ASSERT_NE(dynamic_cast<TexteurWS*>(agent), nullptr);
    CorrigeDixNeuvieme(agent);
    EXPECT_NE(hote.TexteDe("Lettre").find("son 19e carnet"), std::string::npos) << hote.TexteDe("Lettre");
    Ferme();
    serveur.MetsServices(nullptr);
    services.agents.clear();
}

// A word-services agent whose host also gives «19ème» a sense of its own.
class AgentSensPropre : public TexteurWS {
public:
    using TexteurWS::TexteurWS;
    // Refuses the one word and leaves the others to the base class. With a std::string on one side
    // the comparison bears on the characters, not on the pointers.
    bool MotEstSignalable(const UniChaine& mot) const override
    {
        return mot.PreteCString(UniChaine::kCodageUTF8) != std::string("19\xc3\xa8me") &&
               TexteurWS::MotEstSignalable(mot);
    }
};

TEST_F(CorrecteurTexteHotes, TheCorrectorAsksTheAgentBeforeReportingAWord)
{
    const std::string texte = "Le chat dort * dans son 19\xc3\xa8me panier.";
    struct Cas {
        const char* cas;
        bool sensPropre;
        std::size_t detections;
    };
    // The text and the agent's kind are the same in both cases; just the agent's answer differs,
    // and the one row for «19ème» disappears.
    for (const Cas& c : {Cas{"every word may be reported", false, 1}, Cas{"«19ème» may not", true, 0}}) {
        services_essai::HoteServices hote("ABCD");
        hote.Documents({{"Lettre", texte}});
        ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
        TexteurWS* agent = c.sensPropre ? new AgentSensPropre(3) : new TexteurWS(3);
        ASSERT_EQ(agent->AccepteLot(hote.Lot({"Lettre"})), plat::noErr);
        services.ExecuteCommande(agent, 1, 0, UniChaine());
        ASSERT_NE(ctrl, nullptr) << c.cas;
        EXPECT_EQ(fen_essai::Rangees(*etat).size(), c.detections) << c.cas << "\n" << fen_essai::DumpArbre(*etat);
        Ferme();
        services.agents.clear();
    }
}

TEST_F(CorrecteurTexteHotes, TheMailProgramsProbeRefreshesTheCorrectorsTitle)
{
    services_essai::HoteServices hote("CSOm");
    hote.Documents({{"Lettre", TexteExemple()}});
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    struct Cas {
        std::uint8_t sorte;
        bool suit;
    };
    // An agent of kind 7 brings its new document name to the title; with one of kind 3 the new
    // name does not appear there.
    for (const Cas& c : {Cas{7, true}, Cas{3, false}}) {
        auto* agent = new TexteurWS(c.sorte);
        ASSERT_EQ(agent->AccepteLot(hote.Lot({"Lettre"})), plat::noErr);
        services.ExecuteCommande(agent, 1, 0, UniChaine());
        ASSERT_NE(ctrl, nullptr);
        EXPECT_NE(etat->fenetre.Titre().find("« Lettre »"), std::string::npos) << etat->fenetre.Titre();
        agent->MetsNomDocument("Lettre du soir");
        // The probe comes between the new name and the reading of the title, as it is what passes
        // the name on. The document must still count as alive after the renaming.
        EXPECT_FALSE(agent->DocEstMort());
        EXPECT_EQ(etat->fenetre.Titre().find("« Lettre du soir »") != std::string::npos, c.suit)
            << int(c.sorte) << " " << etat->fenetre.Titre();
        Ferme();
        services.agents.clear();
    }
}

}  // namespace
