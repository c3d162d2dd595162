// The later presentation program's agent before a command: the messages of
// no presentation, a running slide show, the slide sorter and the panes of
// the normal view no command may be called from (the notes pane's question
// switching to the notes page view on yes), the alerts of the program's
// first 2008 release through the application's "do not show again" alert;
// and its preparer in the request server: the versions and generations it
// accepts, the presentation known by its window's name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "tests/connectors/office/PresentationArbres.h"

namespace {

using namespace presentation_arbres;
using TD = TypesDialogue;

// Puts the agent in front of a fake presentation program described by a Programme, and checks
// which commands it allows and which alerts it raises. The fixture's Agent installs the object
// tree, then initialises the agent on it; AlertesVues stands in for the alert service, records
// each request and supplies the answer. The cases read the alerts back together with the program's
// journal, so the recorded list is cleared between two commands. The last test goes through the
// preparer table instead, from the version rule to the key, the agent and the check before a
// command.
std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

// Records the alerts shown and answers them.
class AlertesVues : public ServiceAlertes {
public:
    // The service is global: the constructor installs this one and keeps the previous, which the
    // destructor puts back. Two of them alive at once must therefore be destroyed in reverse
    // order.
    AlertesVues() : monAncien(InstalleServiceAlertes(this)) {}
    ~AlertesVues() override { InstalleServiceAlertes(monAncien); }
    UniChaine MessageStocke(int) override { return UniChaine(); }
    TD::typBoutonDlg Montre(const DemandeAlerte& d) override
    {
        vues.push_back(d);
        // Without a set answer, the request's own default button is returned, as if the user had
        // pressed Return.
        return reponse != TD::kBoutonAucun ? reponse : BoutonRetourDemande(d);
    }
    std::vector<DemandeAlerte> vues;
    // kBoutonAucun here means that no answer has been chosen, not that an alert returns no button.
    TD::typBoutonDlg reponse = TD::kBoutonAucun;

private:
    ServiceAlertes* monAncien;
};

class TexteurPowerPoint2008AlertesTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurPowerPoint2008> Agent(const Programme& p)
    {
        // The tree must be in place before the agent is initialised and looks for its presentation
        // by name.
        programme.Arbre(Application(p));
        auto agent = std::make_unique<TexteurPowerPoint2008>();
        agent->Initialise(programme.Psn(), p.nom.c_str());
        agent->TexteurExiste();
        return agent;
    }
    Presentation programme;
    AlertesVues alertes;
};

TEST_F(TexteurPowerPoint2008AlertesTest, EachViewNoCommandMayBeCalledFromGivesItsMessage)
{
    struct Cas {
        const char* nom;
        long presentations, diaporamas;
        int vue, panneau;
        // The corrector and the tools are judged separately, since the same pane can allow one and
        // refuse the other.
        bool correcteur, outils;
        const char* messageCorrecteur;
        const char* messageOutils;
    };
    const char* const aucun = "Il n’y a pas de document ouvert dans PowerPoint.";
    const char* const diaporama = "L’affichage «Diaporama» ne permet pas d’appeler Elvorin.";
    const char* const trieuse = "L’affichage «Trieuse de diapositives» ne permet pas d’appeler Elvorin.";
    const char* const plan = "Cet outil ne peut pas être appelé du panneau «Plan».";
    const char* const panneau = "Cet outil ne peut pas être appelé de ce panneau.";
    // A refusal need not come with a message: in the outline view the corrector is refused
    // silently. The outline pane does the opposite of that view, accepting the corrector and
    // refusing the tools.
    for (const Cas& c :
         {Cas{"no presentation", 0, 0, 1, 1, false, false, aucun, aucun},
          Cas{"slide show", 1, 1, 1, 1, false, false, diaporama, diaporama},
          Cas{"sorter", 1, 0, 7, 1, false, false, trieuse, trieuse}, Cas{"slide view", 1, 0, 1, 1, true, true, "", ""},
          Cas{"normal view, slide pane", 1, 0, 9, 1, true, true, "", ""},
          Cas{"outline pane", 1, 0, 9, 6, true, false, "", plan},
          Cas{"thumbnails pane", 1, 0, 9, 11, false, false, panneau, panneau},
          Cas{"print preview pane", 1, 0, 9, 10, true, false, "", panneau},
          Cas{"outline view", 1, 0, 6, 1, false, true, "", ""}}) {
        Programme p;
        p.nbPresentations = c.presentations;
        p.nbDiaporamas = c.diaporamas;
        p.vue = c.vue;
        p.panneau = c.panneau;
        auto agent = Agent(p);
        // Building the agent is not part of what is measured, so anything recorded until now is
        // dropped.
        alertes.vues.clear();
        EXPECT_EQ(agent->PeutAppelerCorrecteur(), c.correcteur) << c.nom;
        // Asking for the corrector also puts the agent in corrector mode, even when the answer is
        // no; asking for the tools below takes it out again.
        EXPECT_TRUE(agent->TravaillePourLeCorrecteur());
        std::string vu = alertes.vues.empty() ? "" : Utf8(alertes.vues[0].message);
        EXPECT_EQ(vu, c.messageCorrecteur) << c.nom;
        // One alert at most per command, so the user is not told twice of the same refusal.
        EXPECT_LE(alertes.vues.size(), 1u) << c.nom;
        for (const DemandeAlerte& d : alertes.vues) {
            EXPECT_EQ(d.niveau, TD::kNiveauAvertissement) << c.nom;
            EXPECT_EQ(d.sorte, TD::kSorteOK) << c.nom;
            EXPECT_TRUE(d.explication.EstVide()) << c.nom;
        }
        // Otherwise the corrector's message would still be first in the list and be taken for the
        // tools' one.
        alertes.vues.clear();
        EXPECT_EQ(agent->PeutAppelerOutils(), c.outils) << c.nom;
        EXPECT_FALSE(agent->TravaillePourLeCorrecteur());
        vu = alertes.vues.empty() ? "" : Utf8(alertes.vues[0].message);
        EXPECT_EQ(vu, c.messageOutils) << c.nom;
        EXPECT_LE(alertes.vues.size(), 1u) << c.nom;
    }
}

TEST_F(TexteurPowerPoint2008AlertesTest, TheNotesPaneAsksToSwitchToTheNotesPageView)
{
    struct Cas {
        TD::typBoutonDlg reponse;
        const char* journal;
    };
    // Yes must write the new view to the program, as the journal line shows; no must write
    // nothing.
    for (const Cas& c : {Cas{TD::kBoutonOui, "setd app.AAWn pVty 0x00CA0003\n"}, Cas{TD::kBoutonNon, ""}}) {
        Programme p;
        p.vue = 9;
        p.panneau = 3;
        auto agent = Agent(p);
        alertes.vues.clear();
        alertes.reponse = c.reponse;
        // Even on yes the corrector's call is refused: the answer changes the view, but the
        // command does not carry on.
        EXPECT_FALSE(agent->PeutAppelerCorrecteur());
        ASSERT_EQ(alertes.vues.size(), 1u);
        EXPECT_EQ(Utf8(alertes.vues[0].message),
                  "Cet outil ne peut pas être appelé de ce panneau. Voulez-vous passer en affichage «Commentaires»?");
        EXPECT_EQ(alertes.vues[0].sorte, TD::kSorteOuiNon);
        EXPECT_EQ(programme.Journal(), c.journal);
        // In the notes page view the tools may be called.
        EXPECT_EQ(agent->PeutAppelerOutils(), c.reponse == TD::kBoutonOui);
    }
    // Yes is the question's default answer.
    EXPECT_EQ(TD::BoutonRetour(TD::kSorteOuiNon), TD::kBoutonOui);
}

TEST_F(TexteurPowerPoint2008AlertesTest, TheFirstReleasesAlertsGoThroughTheApplicationsDoNotShowAgainAlert)
{
    std::vector<std::string> vues;
    // The handler is static and captures a local list by reference, so it has to be removed before
    // that list goes out of scope.
    TexteurPowerPoint2008::MetsAlerteSelonPreference(
        [&](const UniChaine& message, const UniChaine& information, const UniChaine& cle) {
            vues.push_back(Utf8(message) + "|" + Utf8(information) + "|" + Utf8(cle));
        });
    Programme p;
    p.version = "12.0";
    p.diapos = {Diapo(1, 256, {FormeTexte("Titre", "Un.")})};
    auto agent = Agent(p);
    // The order matters: starting the corrector gives the first alert. The tools' mode is then set
    // so that the replacement that follows gives the second.
    ASSERT_TRUE(agent->InitPourCorrecteur());
    agent->InitPourOutils();
    agent->RemplaceMot(UniChaine("mot", UniChaine::kCodageUTF8));
    TexteurPowerPoint2008::MetsAlerteSelonPreference(nullptr);
    ASSERT_EQ(vues.size(), 2u);
    // Each entry joins the message, the information and the preference key, in the order the
    // handler receives them.
    EXPECT_EQ(vues[0],
              "Elvorin corrigera tout le document.|Une limitation dans cette version de PowerPoint 2008 "
              "impose la correction de tout le document. Pour éliminer cette limitation, veuillez mettre à "
              "jour Microsoft Office 2008.|nePlusAlerterPP2008CorrigeTout");
    EXPECT_EQ(vues[1],
              "Elvorin ne peut procéder au remplacement.|Une limitation dans cette version de PowerPoint "
              "2008 empêche le remplacement. Pour éliminer cette limitation, veuillez mettre à jour Microsoft "
              "Office 2008.|nePlusAlerterPP2008RemplDict");
    // While a handler is set, these alerts do not go through the alert service as well.
    EXPECT_TRUE(alertes.vues.empty());
    // Without the application's alert: a plain warning, every time.
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // With the handler removed, the same message reaches the alert service, and the information
    // text travels as its explanation.
    ASSERT_EQ(alertes.vues.size(), 1u);
    EXPECT_EQ(Utf8(alertes.vues[0].message), "Elvorin corrigera tout le document.");
    EXPECT_FALSE(alertes.vues[0].explication.EstVide());
    // A later release shows nothing.
    Programme q = p;
    // Only the version differs from the first program, so the absence of an alert can only come
    // from it.
    q.version = "12.3";
    auto autre = Agent(q);
    alertes.vues.clear();
    ASSERT_TRUE(autre->InitPourCorrecteur());
    EXPECT_TRUE(alertes.vues.empty());
}

TEST(TexteurPowerPoint2008Preparateur, TheLaterGenerationsAreServedAndKnownByTheirWindowsName)
{
    EnregistreFamillePowerPoint();
    // The table is filled by the registration call, which must come before the lookup.
    EntreePreparateur e;
    ASSERT_TRUE(TrouvePreparateur(plat::CodeQuatreCar("PPT3"), e));
    EXPECT_EQ(e.code, TexteurPowerPoint2008::kCodeTexteur);
    struct Cas {
        const char* bundle;
        long version;
        bool acceptee;
        bool accepte;
    };
    // Two conditions are combined: the program's own version must be a served one, and the
    // request's version must lie from 300 to 399. A request accepted through the agent passes even
    // with -1. «112.0» is refused although it contains «12.0», so a plain substring search would
    // not do.
    for (const Cas& c : {Cas{"14.2", 350, false, true}, Cas{"12.3", 300, false, true}, Cas{"12.3", 399, false, true},
                         Cas{"12.3", 400, false, false}, Cas{"12.3", 1250, false, false}, Cas{"12.3", -1, true, true},
                         Cas{"11.5", 350, false, false}, Cas{"112.0", 350, false, false}}) {
        Presentation programme(c.bundle);
        ContexteRequete ctx;
        ctx.signature = plat::CodeQuatreCar("PPT3");
        ctx.version = c.version;
        ctx.accepteeParAgent = c.acceptee;
        // The rule is given no bundle version in the context; the process number is what leads to
        // it.
        ctx.psn = programme.Psn();
        EXPECT_EQ(e.regleVersion(ctx), c.accepte) << c.bundle << " " << c.version;
    }
    Presentation programme("14.2");
    Programme p;
    p.nom = "Cours du lundi.pptx";
    p.vue = 7;
    programme.Arbre(Application(p));
    ContexteRequete ctx;
    ctx.psn = programme.Psn();
    ctx.sorte = 1;
    std::string cle;
    // The key is the window's name, and the same string then builds the agent and comes back as
    // its document name.
    ASSERT_TRUE(e.cle(ctx, cle));
    EXPECT_EQ(cle, "Cours du lundi.pptx");
    // The factory returns a raw pointer that the caller owns, hence the unique_ptr around it.
    std::unique_ptr<AgentTexteur> agent(e.fabrique(ctx, cle));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->monCodeTexteur, TexteurPowerPoint2008::kCodeTexteur);
    EXPECT_EQ(agent->DonneNomDocument(), cle);
    // The cast is unchecked and relies on the code compared just above to tell the type.
    EXPECT_TRUE(static_cast<TexteurPowerPoint2008*>(agent.get())->EstOffice2011());
    // The sorter: its message, and no corrector on the presentation.
    AlertesVues alertes;
    // A separate pointer is passed, so the unique_ptr keeps ownership; the check after the call
    // verifies that the agent was not exchanged for another.
    AgentTexteur* a = agent.get();
    EXPECT_FALSE(e.avantCommande(a, ctx));
    EXPECT_EQ(a, agent.get());
    ASSERT_EQ(alertes.vues.size(), 1u);
    // No window: no key, no agent.
    programme.Arbre(Objet({}));
    // An application object with no properties has no window to name, so the key function reports
    // failure and the factory is not called.
    EXPECT_FALSE(e.cle(ctx, cle));
}

}  // namespace
