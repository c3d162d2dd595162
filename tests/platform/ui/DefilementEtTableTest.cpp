// The scroll view (clamped position, the least scroll that shows a
// rectangle, the document taken out and put back), the table's arrows and
// an attributed text drawn one line per paragraph.
#include <gtest/gtest.h>

#include "platform/ui/DessinTexteAttribue.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"

using namespace plat::ui;

TEST(VueDefilement, PositionBorneeEtDefilementMinimal)
{
    VueDefilement d(Rect{0, 0, 100, 50});
    EXPECT_TRUE(d.RectVisible().EstVide());
    auto vue = std::make_unique<Vue>(Rect{0, 0, 100, 400});
    Vue* document = vue.get();
    d.MetsVueDocument(std::move(vue));
    EXPECT_EQ(VueDefilement::Englobante(*document), &d);
    d.DefileVers(Point{0, 1000});
    EXPECT_EQ(d.Position().y, 350);
    EXPECT_EQ(d.RectVisible(), (Rect{0, 350, 100, 50}));
    d.RendVisible(Rect{0, 100, 100, 20});
    EXPECT_EQ(d.Position().y, 100);
    d.RendVisible(Rect{0, 190, 100, 20});
    EXPECT_EQ(d.Position().y, 160);
    EXPECT_EQ(document->Cadre().y, -160);
    auto repris = d.RetireVueDocument();
    EXPECT_EQ(repris.get(), document);
    EXPECT_EQ(VueDefilement::Englobante(*document), nullptr);
    EXPECT_EQ(VueDefilement::RectVisibleDe(*document), (Rect{0, 0, 100, 400}));
    d.MetsVueDocument(std::move(repris));
    EXPECT_EQ(document->Cadre().y, -160);
}

TEST(VueTable, LesFlechesDeplacentOuEtendentLaSelection)
{
    VueTable t(Rect{0, 0, 100, 100});
    t.MetsSource([] { return 3L; }, [](long l, int) { return std::to_string(l); });
    t.Recharge();
    EXPECT_EQ(t.LigneChoisie(), -1);
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_EQ(t.LigneChoisie(), 0);
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheHaut}));
    EXPECT_EQ(t.LigneChoisie(), 0);
    EXPECT_TRUE(t.ToucheEnfoncee(EvenementClavier{kToucheBas, kModMajuscule}));
    EXPECT_EQ(t.LignesChoisies(), (std::set<long>{0, 1}));
    EXPECT_EQ(t.LigneChoisie(), 1);
    EXPECT_FALSE(t.ToucheEnfoncee(EvenementClavier{"a"}));
    EXPECT_EQ(t.LigneEnPoint(Point{0, 40}), 2);
    EXPECT_EQ(t.LigneEnPoint(Point{0, 60}), -1);
    t.DeselectionneTout();
    EXPECT_TRUE(t.LignesChoisies().empty());
    EXPECT_EQ(t.LigneChoisie(), -1);
}

TEST(VueTable, LaBulleDUneCelluleVientDeSonProprietaire)
{
    VueTable t(Rect{0, 0, 100, 100});
    t.MetsSource([] { return 2L; }, [](long l, int) { return std::to_string(l); });
    t.Recharge();
    EXPECT_EQ(t.BulleDeCellule(0, 0), "") << "no owner: no tool tip";
    t.MetsBulleCellule([](long l, int c) { return c == 1 && l == 1 ? std::string("état") : std::string(); });
    EXPECT_EQ(t.BulleDeCellule(1, 1), "état");
    EXPECT_EQ(t.BulleDeCellule(1, 0), "");
    EXPECT_EQ(t.BulleDeCellule(2, 1), "") << "no row there";
    EXPECT_EQ(t.BulleDeCellule(-1, 1), "");
}

TEST(DessinTexteAttribue, UneLigneParParagrapheDansSesAttributs)
{
    AttributsTexte gras;
    gras.police = Police{"system", 10, true, false};
    TexteAttribue t("ab", gras);
    t.Ajoute(TexteAttribue("cd\nef"));
    // 2 bold characters of 5.5 then 2 of 6.5 at 13 points; then a line.
    const Taille taille = TailleTexteAttribue(t);
    EXPECT_DOUBLE_EQ(taille.largeur, 11 + 13);
    EXPECT_DOUBLE_EQ(taille.hauteur, 13 * 1.25 * 2);
    ContexteDessin c;
    DessineTexteAttribue(c, t, Rect{10, 20, 100, 100});
    ASSERT_EQ(c.Liste().size(), 3u);
    EXPECT_EQ(c.Liste()[1].texte, "cd");
    EXPECT_EQ(c.Liste()[1].rect.x, 21);
    EXPECT_EQ(c.Liste()[2].texte, "ef");
    EXPECT_EQ(c.Liste()[2].rect, (Rect{10, 20 + 13 * 1.25, 13, 13 * 1.25}));
    EXPECT_EQ(TailleTexteAttribue(TexteAttribue()), (Taille{0, 0}));
}
