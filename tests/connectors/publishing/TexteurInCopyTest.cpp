// The copy editor's agent against the fake under its signature: a
// correction started in another view selects in the layout view, and the
// first view comes back when the corrector closes; a window whose view
// cannot be read makes the preparation fail.

#include "connectors/publishing/TexteurInCopy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/connectors/publishing/DocumentsMiseEnPage.h"

namespace {

using namespace documents_mise_en_page;

// A test loads a publication into the fake, binds an agent to its process number and document
// name, then drives the agent as a corrector would. The outcome is checked in the fake: its
// journal gives the events in order of arrival, and its properties can be read back.
class TexteurInCopyTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurInCopy> Agent(const Publication& p)
    {
        // The tree goes in before Initialise, so that the agent finds a document under the name it
        // is given.
        programme.Arbre(Arbre(p));
        auto agent = std::make_unique<TexteurInCopy>();
        agent->Initialise(programme.Psn(), kNomDocument);
        return agent;
    }
    MiseEnPage programme{"InCd"};
};

TEST_F(TexteurInCopyTest, ACorrectionSelectsInTheLayoutViewAndPutsTheFirstViewBack)
{
    Publication p;
    p.vue = "eStr";
    p.stories = {{"Un texte", 101}};
    p.pages = {{1}};
    auto agent = Agent(p);
    EXPECT_EQ(agent->monCodeTexteur, 39);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(agent->monModeVueInitial, plat::CodeQuatreCar("eStr"));
    // Flat positions count from 0 with the end excluded, the host's characters from 1 with the end
    // included: only the start moves, so 3 to 8 becomes cha[4..8].
    agent->SelectionneIntervalle(3, 8, -1);
    // Already in the layout view: not set again.
    agent->SelectionneIntervalle(0, 2, -1);
    agent->EnregistreCorrection(true);
    // The whole journal is compared, so order counts: the layout view is set before the first
    // selection, and the first view returns after the last.
    EXPECT_EQ(programme.Journal(),
              "setd app.cwin[1] DcVw eLay\n"
              "selt app.docu[\"Revue\"].cflo[1].cha[4..8]\nshtx app.sele\n"
              "selt app.docu[\"Revue\"].cflo[1].cha[1..2]\nshtx app.sele\n"
              "setd app.cwin[1] DcVw eStr\n");
    EXPECT_EQ(programme.Lis(ParIndex("cwin", 1, Application()), "DcVw"), "eStr");
}

TEST_F(TexteurInCopyTest, ACorrectionStartedInTheLayoutViewLeavesTheView)
{
    Publication p;
    p.vue = "eLay";
    p.stories = {{"Un texte", 101}};
    p.pages = {{1}};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    agent->SelectionneIntervalle(0, 2, -1);
    agent->EnregistreCorrection(true);
    // The closing still writes the first view, although it never changed; only the switch before
    // selecting is skipped.
    EXPECT_EQ(programme.Journal(),
              "selt app.docu[\"Revue\"].cflo[1].cha[1..2]\nshtx app.sele\n"
              "setd app.cwin[1] DcVw eLay\n");
}

TEST_F(TexteurInCopyTest, ClosingTheCorrectorOfTheToolsLeavesTheView)
{
    Publication p;
    p.vue = "eStr";
    p.stories = {{"Un texte", 101}};
    p.pages = {{1}};
    p.selection = Caracteres(1, 2, Article(1));
    auto agent = Agent(p);
    // Prepared for the tools, the agent writes no view at closing, hence the empty journal.
    agent->InitPourOutils();
    agent->EnregistreCorrection(true);
    EXPECT_EQ(programme.Journal(), "");
    EXPECT_EQ(programme.Lis(ParIndex("cwin", 1, Application()), "DcVw"), "eStr");
}

TEST_F(TexteurInCopyTest, AnUnreadableViewMakesThePreparationFail)
{
    Publication p;
    p.stories = {{"Un texte", 101}};
    p.pages = {{1}};
    // The document is there but the list of windows is empty, so no window can give its DcVw.
    programme.Arbre(Objet({{"vers", Texte("7.0")},
                           {"docu", Elements({Objet({{"pnam", Texte(kNomDocument)}, {"cflo", Elements({})}})})},
                           {"cwin", Elements({})}}));
    TexteurInCopy agent;
    agent.Initialise(programme.Psn(), kNomDocument);
    // The preparation turns the failed reading into false, whereas LisModeVue called directly lets
    // the OSErr through.
    EXPECT_FALSE(agent.InitPourCorrecteur());
    EXPECT_THROW(agent.LisModeVue(), OSErr);
}

}  // namespace
