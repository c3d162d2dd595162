// The corrector on the real engine over a document of the fake page-layout
// program under the signature of each publishing family, reached through
// the agent the family's preparer builds for a corrector request: the
// sample text in a story read as the flat text with its detections, and
// the correction of «19ème» written back into that story.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/UtilAE.h"
#include "connectors/publishing/FamillesPublication.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/connectors/publishing/DocumentsMiseEnPage.h"

namespace {

using namespace documents_mise_en_page;
using hote_essai::TexteExemple;

// Receives the agents built by the request server, keeps them alive for the test and passes each
// command's agent to the opening callback.
class ServicesCorrecteur : public ServicesRequetes {
public:
    explicit ServicesCorrecteur(std::function<void(AgentTexteur*)> ouvre) : monOuverture(std::move(ouvre)) {}
    void ExecuteCommande(AgentTexteur* agent, int, int, const UniChaine&) override
    {
        if (agent == nullptr) return;
        // The list takes ownership of the agent. A command repeated for the last agent must not
        // add it again, since two owners would delete it twice.
        if (agents.empty() || agents.back().get() != agent) agents.emplace_back(agent);
        monOuverture(agent);
    }
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long, const char*) override
    {
        // An agent matches on both its code and its document name. The null test comes first
        // because a string cannot be compared with a null pointer.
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

// The sample in one story, in each family's object model; where the
// story's text is read back.
struct Famille {
    const char* signature;
    // Builds the program's whole object tree around the sample text. The article below is the path
    // to the story inside that tree, and contenu the property read there, so the three must agree.
    std::function<AEDesc(const std::string&)> arbre;
    AEDesc article;
    const char* contenu;
};

std::vector<Famille> Familles()
{
    // Captured by value in the drawing family's builder, which is stored in the result and runs
    // after this function has returned.
    const AEDesc premier = ParIndex("docu", 1, Application());
    auto miseEnPage = [](const std::string& texte) {
        Publication p;
        p.stories = {{texte, 101}};
        // One page with one frame, which names story 1.
        p.pages = {{1}};
        return Arbre(p);
    };
    auto boites = [](const std::string& texte) {
        const AEDesc null = AEDesc::Code(plat::typeType, plat::CodeQuatreCar("null"));
        return Objet(
            {{"docu",
              Elements({Objet({{"pnam", Texte("Gazette")},
                               {"TXTB", Elements({Objet({{"cflo", Elements({Objet({{"pcnt", Texte(texte)}})})}})})},
                               {"sprd", Elements({Objet({{"TXTB", Elements({Objet({{"PVBX", null}})})}})})}})})}});
    };
    auto dessin = [premier](const std::string& texte) {
        // Each story carries a reference to itself by index in the first document, so i must be
        // its rank in the list, counted from 1.
        auto article = [premier](long i, const std::string& t) {
            return Objet({{"pCNT", Texte(t)}, {"pST0", ParIndex("cSTO", i, premier)}});
        };
        return Objet(
            {{"docu", Elements({Objet({{"pnam", Texte("Affiche")}, {"cSTO", Elements({article(1, texte)})}})})}});
    };
    // The tests pick families by position, so the order matters. The first two share tree and path
    // and differ only in signature.
    return {
        {"InDn", miseEnPage, Article(1), "pcnt"},
        {"InCd", miseEnPage, Article(1), "pcnt"},
        {"XPR3", boites, ParIndex("cflo", 1, ParIndex("TXTB", 1, ParNom("docu", "Gazette", Application()))), "pcnt"},
        {"ART5", dessin, ParIndex("cSTO", 1, premier), "pCNT"}};
}

class CorrecteurMiseEnPage : public hote_essai::CorrecteurHote {
protected:
    void OuvreSur(AgentTexteur* a)
    {
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // The engine is taken off the controller before it is deleted, otherwise it could go on
        // working with a destroyed object. The fixture's pointer is cleared only if it still
        // designates that controller.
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
        // Waiting for the end of the work ensures that the detections are complete before the
        // caller looks for one.
        ASSERT_TRUE(AttendsFin());
    }
    void Sur(std::int32_t position)
    {
        Affichage* a = ctrl->TrouveAffichage(position);
        ASSERT_NE(a, nullptr);
        std::int32_t index = 0;
        ctrl->TrouveAffichage(position, &index);
        // The index found counts over the whole text while the controller expects one relative to
        // its current display, hence the subtraction.
        ctrl->AllerADetection(index - ctrl->monIndexAffichage, a->DonneJetonAPosition(position), false);
        ASSERT_TRUE(ctrl->jAiUneDetectionCourante);
        // Refreshes the active commands for the detection just reached; the caller tests that mask
        // next.
        ctrl->CalculeCommandes();
    }
    // The detection of «19ème» is the third one the window shows (its
    // positions are the window's, which counts a box end between stories).
    void Corrige(const Famille& f, bool parLaFenetre = false)
    {
        EnregistreFamillesPublication();
        MiseEnPage programme(f.signature);
        programme.Arbre(f.arbre(TexteExemple()));
        // The callback opens the corrector while the request is handled, so the window and its
        // detections exist once the server has finished.
        ServicesCorrecteur services([this](AgentTexteur* a) { OuvreSur(a); });
        ServeurRequetesExternes serveur;
        serveur.MetsServices(&services);
        AEDesc adresse;
        UtilAE::CreeAdresseClient(programme.Psn(), adresse);
        AppleEvent e = AEDesc::Evenement(ServeurRequetesExternes::kClasse, plat::CodeQuatreCar("Corr"), adresse);
        e.MetsParametre(plat::CodeQuatreCar("Vers"), AEDesc::Entier32(300));
        serveur.AnalyseRequeteExterne(plat::CodeQuatreCar("Corr"), e);
        serveur.SersRequeteExterne();
        ASSERT_EQ(services.agents.size(), 1u);
        AgentTexteur* agent = services.agents.front().get();
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(fen_essai::Rangees(*etat).size(), 4u) << fen_essai::DumpArbre(*etat);
        // When the word is missing, find gives npos, which becomes -1 here and is caught by the
        // next check.
        const auto position = static_cast<std::int32_t>(agent->DonneCopie().find(u"19\u00e8me"));
        ASSERT_GE(position, 0);
        if (parLaFenetre) {
            const auto rangees = fen_essai::Rangees(*etat);
            // Checked again because the earlier expectation does not stop the test, and reading
            // row 2 of a shorter list would be out of bounds.
            ASSERT_EQ(rangees.size(), 4u);
            Sur(rangees[2].debut);
        } else {
            Sur(position);
        }
        ASSERT_NE(ctrl->mesCommandesActives & CtrlCorrecteur::kCmdCorriger, 0u) << fen_essai::DumpArbre(*etat);
        ctrl->AppliqueAction(false, false, CtrlCorrecteur::kCmdCorriger);
        // Read from the fake program's own story and not from the agent's copy, so the check
        // proves that the correction was really written back.
        const std::string apres = programme.Lis(f.article, f.contenu);
        EXPECT_NE(apres.find("son 19e carnet"), std::string::npos) << apres << "\n" << programme.Journal();
        // The corrector is attached to the agent, so it is closed before the agents are destroyed.
        Ferme();
        services.agents.clear();
    }
};

TEST_F(CorrecteurMiseEnPage, TheLayoutProgramsStoryIsCorrected)
{
    Corrige(Familles()[0]);
}

TEST_F(CorrecteurMiseEnPage, TheSecondStoryOfALayoutProgramsDocumentIsCorrectedInPlace)
{
    Famille f = Familles()[0];
    f.arbre = [](const std::string& texte) {
        Publication p;
        p.stories = {{"Titre. ", 101}, {texte, 102}};
        // The first frame shows story 2 and the second story 1, so the order of the frames differs
        // from that of the stories.
        p.pages = {{2, 1}};
        return Arbre(p);
    };
    // The result is read in story 2, so a correction written into the title story would make the
    // test fail.
    f.article = Article(2);
    // The window's position is used because, with two stories, it no longer equals the position in
    // the flat copy.
    Corrige(f, true);
}

TEST_F(CorrecteurMiseEnPage, TheCopyEditorsStoryIsCorrected)
{
    Corrige(Familles()[1]);
}

TEST_F(CorrecteurMiseEnPage, TheBoxChainProgramsStoryIsCorrected)
{
    Corrige(Familles()[2]);
}

TEST_F(CorrecteurMiseEnPage, TheDrawingProgramsStoryIsCorrected)
{
    Corrige(Familles()[3]);
}

}  // namespace
