// The spreadsheet's agent giving the program's display back when it goes
// (the comment it showed hidden, each text shape as visible as it was
// read), and its test that the sheet is gone: a workbook behind another
// brought forward, the sheet activated, a window or an activation that
// fails making the sheet gone; in both generations of the fake program.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/AgentExcelEssai.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::Generation;
using tableur_essai::ObjetsEssai;
using tableur_essai::Tableur;

constexpr std::uint32_t kZoneTexte = 0x008C0011;

// Counts the application's coming back to the front.
class ServicesVus : public ServicesRequetes {
public:
    // The services in place are read in the initialiser list, before the body installs this
    // object; reading them afterwards would save this object as its own predecessor.
    ServicesVus() : monAncien(DonneServeurRequetesExternes().DonneServices())
    {
        DonneServeurRequetesExternes().MetsServices(this);
    }
    // The server holds a bare pointer to this object, so the former services are put back before
    // it dies. Instances must therefore go in the reverse order of their making.
    ~ServicesVus() override { DonneServeurRequetesExternes().MetsServices(monAncien); }
    void ExecuteCommande(AgentTexteur*, int, int, const UniChaine&) override {}
    AgentTexteur* TrouveTexteur(int, const char*, long, const char*) override { return nullptr; }
    void FermeCorrecteurDuCourriel(const UniChaine&) override {}
    void ActiveApplication() override { ++activations; }
    void RequeteDicoVisuel(const std::string&) override {}
    int activations = 0;

private:
    ServicesRequetes* monAncien;
};

class AffichageExcel : public tableur_essai::AgentExcelEssai {
protected:
    // The start of the first item of that kind in the flat text, or -1 when the agent holds none.
    // With the seven characters of «cellule» read first, the first shape starts at 7.
    static std::int32_t Debut(const TexteurExcelCtrl& agent, std::uint8_t sorte)
    {
        for (const ObjetExcel& o : agent.Objets())
            if (o.maSorte == sorte) return o.monDebut;
        return -1;
    }
};

// The comment is hidden first, then each shape gets back the visibility it had when the agent read
// it: 0 for the first, 1 for the second, which was never selected.
TEST_P(AffichageExcel, TheAgentGoingHidesItsCommentAndGivesTheShapesTheirVisibility)
{
    tableur->Etat({{1, 1, std::string("cellule")}});
    ObjetsEssai o;
    o.formes = {{"Cachée", kZoneTexte, "zone cachée", false}, {"Visible", kZoneTexte, "zone visible", true}};
    o.commentaires = {{"remarque"}};
    tableur->Objets(o);
    // The agent reads the shapes and their visibility here, so the fake sheet must be filled
    // before.
    auto agent = Agent();
    // The hidden shape shown, then the comment.
    agent->SelectionneIntervalle(Debut(*agent, ObjetExcel::kForme), Debut(*agent, ObjetExcel::kForme) + 4, -1);
    // The comment is selected last because selecting another item would already hide it, leaving
    // nothing for the agent's end to undo.
    agent->SelectionneIntervalle(Debut(*agent, ObjetExcel::kCommentaire), Debut(*agent, ObjetExcel::kCommentaire) + 4,
                                 -1);
    tableur->Objets(o);  // the journal emptied
    agent.reset();
    // Hiding a shape is the object model's only.
    EXPECT_EQ(tableur->Journal(),
              std::string(Macros() ? "macro CacheCommentaire 1\n" : "pvis commentaire 1 0\npvis forme 1 0\n") +
                  "montre forme 2\npvis forme 2 1\n");
}

TEST_P(AffichageExcel, AnAgentThatShowedNothingOverCellsLeavesTheDisplay)
{
    tableur->Etat({{1, 1, std::string("cellule")}});
    auto agent = Agent();
    agent->SelectionneIntervalle(0, 3, -1);
    // Setting the same state again empties the journal of the reading and the cell's selection, so
    // that what follows is seen alone.
    tableur->Etat({{1, 1, std::string("cellule")}});
    agent->RestaureAffichage();
    agent.reset();
    EXPECT_EQ(tableur->Journal(), "");
}

// Window 1 needs only the sheet activated. Window 2 has the workbook activated first and the
// application brought back once, even when the activation is refused; that refusal stops the
// sequence before the sheet. Window -1 is gone with nothing attempted.
TEST_P(AffichageExcel, TheSheetIsGoneWhenItsWindowOrAnActivationFails)
{
    struct Cas {
        long fenetre;
        bool refusee;
        bool morte;
        const char* journal;
        int activations;
    };
    for (const Cas& c : {Cas{1, false, false, "xACT feuille\n", 0},
                         Cas{2, false, false, "xACT classeur\nxACT feuille\n", 1}, Cas{-1, false, true, "", 0},
                         Cas{2, true, true, "xACT classeur\n", 1}, Cas{1, true, true, "xACT feuille\n", 0}}) {
        SCOPED_TRACE(std::to_string(c.fenetre) + (c.refusee ? " refusée" : ""));
        tableur->Etat({{1, 1, std::string("cellule")}});
        auto agent = Agent();
        // Installed after the agent is made, so that only the activations of DocEstMort are
        // counted.
        ServicesVus services;
        ObjetsEssai o;
        o.indexFenetre = c.fenetre;
        o.activationRefusee = c.refusee;
        // Set once the agent exists: it is built on a sheet that answers, and the journal starts
        // empty for DocEstMort.
        tableur->Objets(o);
        EXPECT_EQ(agent->DocEstMort(), c.morte);
        EXPECT_EQ(tableur->Journal(), c.journal);
        EXPECT_EQ(services.activations, c.activations);
        EXPECT_FALSE(agent->maSynchroPermanente);
    }
}

TEST_P(AffichageExcel, ABusyProgramOrAnotherWorkbookMakesTheSheetGone)
{
    tableur->Etat({{1, 1, std::string("cellule")}});
    auto agent = Agent();
    // The workbook's name no longer answers.
    tableur->Etat({{1, 1, std::string("cellule")}}, false, "Classeur2");
    EXPECT_TRUE(agent->DocEstMort());
    // Only the object model is tried with a busy program. The workbook has its usual name again,
    // so the busy state alone makes the sheet gone, and nothing is sent to it.
    if (!Macros()) {
        tableur->Etat({{1, 1, std::string("cellule")}}, true);
        EXPECT_TRUE(agent->DocEstMort());
        EXPECT_EQ(tableur->Journal(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, AffichageExcel,
                         ::testing::Values(Generation{"14.2", LienExcel::kGenerationObjets},
                                           Generation{"11.5", LienExcel::kGenerationMacros}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             // Test names accept only letters, digits and underscores, so the
                             // dotted version cannot serve as the suffix.
                             return i.param.generation == LienExcel::kGenerationObjets ? "ModeleObjets" : "Macros";
                         });

}  // namespace
