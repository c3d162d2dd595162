// The corrector on the real engine over a presentation of the fake
// presentation program, reached through the later agent the program's
// preparer builds for a corrector request of version 350: the sample text
// in a shape of the first slide read as the flat text, and a correction
// written back into that shape. The same through the older agent, built
// for a request of version 1250, whose macros the fake answers with the
// sample as the shape's piece.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;
using hote_essai::TexteExemple;

// Takes the agent that the request server prepares, keeps it alive for the test and hands it to
// the opening function. It works with the base class because the two tests get agents of different
// classes.
class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(AgentTexteur*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override
    {
        AgentTexteur* a = agent;
        // Either agent class is accepted, and anything else is dropped without being kept or
        // opened.
        if (dynamic_cast<TexteurPowerPoint2008*>(a) == nullptr && dynamic_cast<TexteurPowerPoint*>(a) == nullptr)
            return;
        // Ownership passes to the list here. Comparing with the last entry avoids a second
        // unique_ptr on the same agent if its command is repeated.
        if (agents.empty() || agents.back().get() != a) agents.emplace_back(a);
        monOuverture(a);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        // A match needs the same agent code and the same document name; a null name finds nothing,
        // and the caller does not own the result.
        for (auto& a : agents)
            if (a->monCodeTexteur == sorte && nom != nullptr && a->monNomDocument == nom) return a.get();
        return nullptr;
    }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override {}
    void RequeteDicoVisuel(const std::string&) override {}

    std::function<void(AgentTexteur*)> monOuverture;
    std::vector<std::unique_ptr<AgentTexteur>> agents;
};

class CorrecteurPowerPoint : public hote_essai::CorrecteurHote {
protected:
    // Builds a controller with a recording window, attaches the agent and waits for the analysis.
    // It runs inside the server's command, so the detections are ready when SersRequeteExterne
    // returns to the test.
    void OuvreSur(AgentTexteur* a)
    {
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // The order matters: the work lets go of a current controller, the fixture forgets it, and
        // only then is it deleted.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        auto* fen = new fen_essai::FenCorrecteurEnregistreuse;
        etat = fen->DonneEtat();
        // Window and controller must know each other before the agent is attached and the work
        // starts, since the window records the results that the test reads through etat.
        fen->MetsControleur(ctrl);
        fenetre = fen;
        ctrl->MetsFenetre(fen);
        MetsCtrlCourant(ctrl);
        ASSERT_TRUE(ctrl->AttacheTexteur(a));
        LanceTravail(ctrl);
        ASSERT_TRUE(AttendsFin());
    }
    // Selects the detection at a position of the flat text and refreshes the commands available on
    // it, which must be done before a correction is applied.
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        // The first argument is the distance from the current display: with the target at index 4
        // and the current one at 1, it is 3.
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        ctrl->CalculeCommandes();
    }
};

TEST_F(CorrecteurPowerPoint, ACorrRequestOpensTheCorrectorWhichCorrectsTheShape)
{
    EnregistreFamillePowerPoint();
    Presentation programme("14.2");
    const std::string exemple = TexteExemple();
    Programme p;
    p.nom = "Cours.pptx";
    p.vue = 1;
    p.diapos = {Diapo(1, 256, {FormeTexte("Corps", exemple)})};
    p.selection.diapos = {p.diapos[0]};
    // The tree has to be in place before the request is served, because the agent reads the
    // document name, the slide and its text from it.
    programme.Arbre(Application(p));
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("PPT3"); });
    AEDesc adresse;
    UtilAE::CreeAdresseClient(programme.Psn(), adresse);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
    // Version 350 leads to the later agent. No title is sent, so the expected name "Cours.pptx"
    // can only come from the program's tree.
    e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(350));
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    AgentTexteur* agent = services.agents.front().get();
    EXPECT_EQ(agent->monNomDocument, "Cours.pptx");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    // If the word is missing, npos turns into -1 and the next check ends the test before any
    // selection.
    const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
    ASSERT_GE(position, 0);
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    const std::string journal = programme.Journal();
    // The path is matched up to the opening bracket, which leaves the character positions free
    // while fixing slide 1 and shape 1. The next check shows that the value written is the word
    // "19e" alone and not the whole text.
    EXPECT_NE(journal.find("setd app.AAPr.pSLD[1].pShp[1].TxTF.TObj.cha["), std::string::npos) << journal;
    EXPECT_NE(journal.find(" pTdT 19e\n"), std::string::npos) << journal;
    // The program holds the correction.
    const AdressePowerPoint lecture(programme.Psn());
    // Reading the shape again through a new address checks the program's state and not the agent's
    // copy.
    const ObjetPowerPoint forme = lecture.Application().PresentationActive().Diapo(1).Forme(1);
    const std::string apres = forme.CadreTexte().PlageTexte().LisTexte(ObjetPowerPoint::kContenu);
    EXPECT_NE(apres.find("19e carnet"), std::string::npos) << apres;
    // The controller uses the agent, so it is closed before the list destroys the agents.
    Ferme();
    services.agents.clear();
}

TEST_F(CorrecteurPowerPoint, TheOlderProgramsRequestCorrectsTheShapeThroughTheMacros)
{
    EnregistreFamillePowerPoint();
    // The program's launch prepares the services folder the add-in's
    // answers are sent through: this process's port opens after it.
    Presentation programme("11.5");
    ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
    // The add-in's answers come back as events of their own. These handlers pass them to the
    // server given by DonneServeurRequetesExternes, not to the local one that serves the request
    // below.
    for (const char* id : {"RePP", "erPP"})
        plat::TableGestionnairesAE::Installe(
            ServeurRequetesExternes::kClasse, plat::CodeQuatreCar(id), [](const AppleEvent& e, AppleEvent&) {
                DonneServeurRequetesExternes().GardeReponseComplement(e.IdEvenement(), e);
                return plat::noErr;
            });
    // The object tree is an empty record, so the document can reach the agent only through the
    // macro answers set below.
    programme.Arbre(AEDesc::Enregistrement());
    // The sample in the first shape of slide 1, as the add-in reads it.
    std::string roman =
        UniChaine(TexteExemple().c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    // Paragraphs end with a carriage return in the add-in's text. Swapping one byte for another
    // keeps every offset unchanged.
    std::replace(roman.begin(), roman.end(), '\n', '\r');
    // Index 0 appends, so the items keep the order in which they are written.
    auto liste = [](std::vector<AEDesc> items) {
        AEDesc l = AEDesc::Liste();
        for (auto& i : items) l.MetsItem(0, std::move(i));
        return l;
    };
    auto L = [](std::int32_t n) { return AEDesc::Entier32(n); };
    auto T = [](const std::string& t) { return AEDesc::Texte(plat::typeChar, t); };
    // The answers must be ready before the request is served, because the agent runs Infos and
    // ListeCorrecteur while it is being opened. The single piece in the second answer carries its
    // length in bytes just before its text.
    programme.Reponse("Infos", liste({T("Cours.ppt"), L(1), L(1), L(0), L(1), L(0), L(0), L(0), L(1)}));
    programme.Reponse("ListeCorrecteur",
                      liste({liste({L(1), L(1), L(0), L(0), L(static_cast<std::int32_t>(roman.size())), T(roman)})}));
    programme.Reponse("DocEstMort", liste({L(0)}));
    ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
    ServeurRequetesExternes serveur;
    serveur.MetsServices(&services);
    serveur.MetsSignatureDe([](const plat::ProcessSerialNumber&) { return plat::CodeQuatreCar("PPT3"); });
    AEDesc adresse;
    UtilAE::CreeAdresseClient(programme.Psn(), adresse);
    AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
    e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(1250));
    e.MetsParametre(plat::CodeQuatreCar("titr"), AEDesc::Texte(plat::typeChar, "Cours.ppt"));
    serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
    serveur.SersRequeteExterne();
    ASSERT_EQ(services.agents.size(), 1u);
    AgentTexteur* agent = services.agents.front().get();
    // The agent code confirms that version 1250 led to the older agent.
    EXPECT_EQ(agent->monCodeTexteur, TexteurPowerPoint::kCodeTexteur);
    EXPECT_EQ(agent->monNomDocument, "Cours.ppt");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
    // This position in the agent's copy also serves as a byte offset in roman, which holds because
    // Mac OS Roman uses one byte per character.
    const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
    ASSERT_GE(position, 0);
    // The program still holds the text the correction checks (the word and
    // what follows it, ten bytes).
    programme.Reponse("DonneTexte", liste({T(roman.substr(static_cast<std::size_t>(position), 10))}));
    Sur(position);
    ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u);
    ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
    // The macros in their form: the range's parameters (its start counted
    // without the paragraph ends before it), then the word.
    const std::vector<std::string> macros = programme.Macros();
    // The count is checked first because the first two entries are then read by index.
    ASSERT_GE(macros.size(), 5u);
    EXPECT_EQ(macros[0], "Application.Run \"Elvorin PP X.ppa!Infos\"");
    EXPECT_EQ(macros[1],
              "Dim parametres(1 To 2)\rparametres(1) = 1\rparametres(2) = 1\r"
              "Application.Run \"Elvorin PP X.ppa!ListeCorrecteur\", parametres");
    std::int32_t cr = 0;
    // Counts the paragraph ends up to the word. The position itself holds the "1" of the word, so
    // including it adds nothing.
    for (std::int32_t i = 0; i <= position && i < static_cast<std::int32_t>(roman.size()); ++i)
        if (roman[static_cast<std::size_t>(i)] == '\r') ++cr;
    // Only the macro name, start and length vary. The start counts from 1 and skips paragraph
    // ends: position 40 with two ends before it gives 40 - 2 + 1 = 39.
    auto intervalle = [&](const char* macro, int longueur) {
        return "Dim parametres(1 To 8)\rparametres(1) = 1\rparametres(2) = 1\rparametres(3) = 0\r"
               "parametres(4) = 0\rparametres(5) = " +
               std::to_string(position - cr + 1) + "\rparametres(6) = " + std::to_string(longueur) +
               "\rparametres(7) = 1\rparametres(8) = 1\rApplication.Run \"Elvorin PP X.ppa!" + macro + "\", parametres";
    };
    // Each search starts where the previous one ended, so the macros must come in this order,
    // though others may lie between: the ten characters are checked, the five of the old word are
    // selected, then the word is replaced.
    const auto donne = std::find(macros.begin(), macros.end(), intervalle("DonneTexte", 10));
    ASSERT_NE(donne, macros.end());
    const auto selectionne = std::find(donne, macros.end(), intervalle("SelectionneTexte", 5));
    ASSERT_NE(selectionne, macros.end());
    // The comparison is exact, so the missing spaces around the equal sign are part of the
    // expected macro.
    EXPECT_NE(std::find(selectionne, macros.end(),
                        "Dim parametres(1 To 1)\rparametres(1)=\"19e\"\r"
                        "Application.Run \"Elvorin PP X.ppa!RemplaceMot\", parametres"),
              macros.end());
    // The piece holds the correction.
    UniChaine apres;
    // The new word is three characters long where the old one had five, so the agent's own text
    // must have been updated for this range to read "19e".
    agent->DonneTexteSelectionnay(position, position + 3, apres);
    EXPECT_EQ(std::string(apres.PreteCString(UniChaine::kCodageUTF8)), "19e");
    Ferme();
    services.agents.clear();
    // The handlers were installed in a table that outlives the test, so they are removed before
    // the port is closed.
    for (const char* id : {"RePP", "erPP"})
        plat::TableGestionnairesAE::Retire(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar(id));
    plat::PortEvenementsAE::Ferme();
}

}  // namespace
