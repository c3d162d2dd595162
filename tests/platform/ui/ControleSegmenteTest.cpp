// Tests of the segmented control: the program's choice without the action,
// the person's click on a segment with it, a segment past the end or
// disabled refused, the segments' places and the tree dump's line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ControleSegmente.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"

namespace {

using namespace plat::ui;

// The first three tests each build a Temps: a control 150 points wide with three segments, whose
// action appends the index chosen at that moment to actions. They drive it by SelectionneSegment,
// by CliqueSegment or by the mouse entry points, then compare SegmentChoisi with actions, so an
// action run too often or not at all shows in the vector. The last test places its own control in
// a window, since it reads the window's tree dump.
struct Temps {
    Temps() : c(Rect{0, 0, 150, 20})
    {
        // The lambda holds this, so a Temps must stay where it was built. The cast is valid
        // because the action is set on c itself.
        c.MetsAction([this](Controle& k) { actions.push_back(static_cast<ControleSegmente&>(k).SegmentChoisi()); });
        c.AjouteSegment("Simples", 10);
        c.AjouteSegment("Composés", 11);
        c.AjouteSegment("Périphrastiques", 12);
    }
    ControleSegmente c;
    std::vector<int> actions;
};

TEST(ControleSegmente, TheProgramsChoiceRunsNoActionAndTheClickDoes)
{
    Temps t;
    EXPECT_EQ(t.c.SegmentChoisi(), -1);
    EXPECT_TRUE(t.c.SelectionneSegment(1));
    EXPECT_EQ(t.c.SegmentChoisi(), 1);
    EXPECT_EQ(t.c.TitreArbre(), "Composés");
    EXPECT_TRUE(t.actions.empty());
    EXPECT_TRUE(t.c.CliqueSegment(2));
    EXPECT_EQ(t.c.Segments()[2].tag, 12);
    EXPECT_TRUE(t.c.SelectionneSegment(-1)) << "none chosen";
    EXPECT_EQ(t.c.TitreArbre(), "");
    // The two SelectionneSegment calls around the click left no entry.
    EXPECT_EQ(t.actions, (std::vector<int>{2}));
}

TEST(ControleSegmente, RefusesASegmentPastTheEndOrDisabled)
{
    Temps t;
    t.c.SelectionneSegment(0);
    // 3 is the first index past the three segments; -2 lies below -1, the one negative index
    // SelectionneSegment accepts.
    for (int index : {3, 7, -2}) {
        EXPECT_FALSE(t.c.SelectionneSegment(index)) << index;
        EXPECT_FALSE(t.c.CliqueSegment(index)) << index;
    }
    EXPECT_FALSE(t.c.CliqueSegment(-1)) << "a click is on a segment";
    EXPECT_FALSE(t.c.MetsLibelleSegment(3, "x"));
    EXPECT_FALSE(t.c.MetsSegmentActif(3, false));
    EXPECT_TRUE(t.c.MetsSegmentActif(2, false));
    EXPECT_FALSE(t.c.CliqueSegment(2));
    // Segment 1 is still enabled, so its refusal comes from the whole control being off.
    t.c.MetsActif(false);
    EXPECT_FALSE(t.c.CliqueSegment(1));
    EXPECT_EQ(t.c.SegmentChoisi(), 0);
    EXPECT_TRUE(t.actions.empty());
}

TEST(ControleSegmente, APressAndReleaseOverASegmentClicksIt)
{
    Temps t;
    // 150 points over three segments give 50 each, and a right edge is excluded: x = 149 is in
    // segment 2, x = 150 in none.
    EXPECT_EQ(t.c.RectSegment(1), (Rect{50, 0, 50, 20}));
    EXPECT_EQ(t.c.SegmentAuPoint({149, 5}), 2);
    EXPECT_EQ(t.c.SegmentAuPoint({150, 5}), -1);
    EXPECT_TRUE(t.c.SourisEnfoncee({60, 5}));
    EXPECT_TRUE(t.c.SourisRelachee({70, 5}));
    EXPECT_EQ(t.c.SegmentChoisi(), 1);
    // Released over another segment: no click.
    EXPECT_TRUE(t.c.SourisEnfoncee({10, 5}));
    EXPECT_TRUE(t.c.SourisRelachee({120, 5}));
    EXPECT_EQ(t.c.SegmentChoisi(), 1);
    EXPECT_EQ(t.actions, (std::vector<int>{1}));
}

TEST(ControleSegmente, ItsTreeDumpLineHoldsTheChosenSegment)
{
    Fenetre f(Rect{0, 0, 200, 40});
    auto& c = f.VueContenu().AjouteNouvelle<ControleSegmente>(Rect{10, 10, 100, 20});
    c.MetsIdentifiant("verbe");
    c.AjouteSegment("Verbe");
    c.AjouteSegment("Pronominal");
    c.SelectionneSegment(1);
    // valeur is the index counted from zero over the number of segments: index 1 of 2 gives 1/2.
    EXPECT_NE(DumpArbre(f).find("segmente id=\"verbe\" titre=\"Pronominal\" valeur=\"1/2\" actif 10,10,100,20"),
              std::string::npos)
        << DumpArbre(f);
}

}  // namespace
