// The scroll view (clamped position, the least scroll that shows a
// rectangle, the document taken out and put back), the table's arrows (the
// row reached kept in sight), its room between rows, its height in a scroll
// view, and an attributed text drawn one line per paragraph.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/ContexteDessin.h"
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

// A table of 40 rows of 10 points in a clip area 50 points high.
struct TableDefilee {
    TableDefilee()
    {
        auto t = std::make_unique<VueTable>(Rect{0, 0, 100, 50});
        table = t.get();
        table->MetsHauteurLigne(10);
        table->MetsSource([] { return 40L; }, [](long l, int) { return std::to_string(l); });
        table->Recharge();
        defilement.MetsVueDocument(std::move(t));
    }
    VueDefilement defilement{Rect{0, 0, 100, 50}};
    VueTable* table = nullptr;
};

// The document is drawn within the clip area: its rows past it are cut.
TEST(VueDefilement, LeDocumentSeDessineDansLaZoneVisible)
{
    TableDefilee d;
    d.table->AjusteAuDefilement();
    d.defilement.DefileVers(Point{0, 100});
    ContexteDessin c;
    d.defilement.DessineTout(c);
    const auto& l = c.Liste();
    const auto decoupe = std::find_if(l.begin(), l.end(),
                                      [](const ElementAffichage& e) { return e.genre == ElementAffichage::Decoupe; });
    ASSERT_NE(decoupe, l.end());
    const auto premierTexte =
        std::find_if(l.begin(), l.end(), [](const ElementAffichage& e) { return e.genre == ElementAffichage::Texte; });
    ASSERT_NE(premierTexte, l.end());
    EXPECT_LT(decoupe - l.begin(), premierTexte - l.begin()) << "cut before the rows are drawn";
    std::vector<double> xs, ys;
    for (const SegmentChemin& s : decoupe->chemin.Segments())
        if (s.genre != SegmentChemin::Ferme) {
            xs.push_back(s.x);
            ys.push_back(s.y);
        }
    ASSERT_FALSE(ys.empty());
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 0);
    EXPECT_EQ(*std::max_element(ys.begin(), ys.end()), 50);
    EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 100);
    // A plain view cuts nothing.
    Vue v(Rect{0, 0, 100, 50});
    v.AjouteNouvelle<VueTable>(Rect{0, 0, 100, 400});
    ContexteDessin c2;
    v.DessineTout(c2);
    for (const ElementAffichage& e : c2.Liste()) EXPECT_NE(e.genre, ElementAffichage::Decoupe);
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
    // Keys that are neither an arrow nor a character typed go further.
    EXPECT_FALSE(t.ToucheEnfoncee(EvenementClavier{"a", kModCommande}));
    EXPECT_FALSE(t.ToucheEnfoncee(EvenementClavier{"Return"}));
    EXPECT_EQ(t.LigneEnPoint(Point{0, 40}), 2);
    EXPECT_EQ(t.LigneEnPoint(Point{0, 60}), -1);
    t.DeselectionneTout();
    EXPECT_TRUE(t.LignesChoisies().empty());
    EXPECT_EQ(t.LigneChoisie(), -1);
}

TEST(VueTable, LesFlechesGardentLaLigneEnVue)
{
    TableDefilee d;
    d.table->AjusteAuDefilement();
    d.table->SelectionneLigne(2);
    // Down to row 4, the last one the clip shows whole: no scroll.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(d.table->Touche(kToucheBas));
    EXPECT_EQ(d.defilement.Position().y, 0);
    // Row 5 is below: the least scroll that shows it.
    EXPECT_TRUE(d.table->Touche(kToucheBas));
    EXPECT_EQ(d.table->LigneChoisie(), 5);
    EXPECT_EQ(d.defilement.Position().y, 10);
    // Far down, then back up above the visible part.
    for (int i = 0; i < 30; ++i) d.table->Touche(kToucheBas);
    EXPECT_EQ(d.table->LigneChoisie(), 35);
    EXPECT_EQ(d.defilement.Position().y, 310);
    for (int i = 0; i < 5; ++i) d.table->Touche(kToucheHaut);
    EXPECT_EQ(d.table->LigneChoisie(), 30);
    EXPECT_EQ(d.defilement.Position().y, 300);
    const Rect v = d.defilement.RectVisible(), r = d.table->RectDeLigne(d.table->LigneChoisie());
    EXPECT_GE(r.y, v.y);
    EXPECT_LE(r.y + r.hauteur, v.y + v.hauteur);
}

TEST(VueTable, AuDefilementLaTableALaHauteurDeSesLignes)
{
    TableDefilee d;
    // Before: as tall as the clip, no scroll possible.
    d.defilement.DefileVers(Point{0, 100});
    EXPECT_EQ(d.defilement.Position().y, 0);
    d.table->AjusteAuDefilement();
    EXPECT_EQ(d.table->Cadre().hauteur, 400);
    d.defilement.DefileVers(Point{0, 1000});
    EXPECT_EQ(d.defilement.Position().y, 350);
    // Fewer rows: the position clamped again; fewer than the clip holds:
    // the table keeps the clip's height (a click under the rows is its).
    d.table->MetsSource([] { return 20L; }, [](long l, int) { return std::to_string(l); });
    d.table->Recharge();
    d.table->AjusteAuDefilement();
    EXPECT_EQ(d.table->Cadre().hauteur, 200);
    EXPECT_EQ(d.defilement.Position().y, 150);
    d.table->MetsSource([] { return 2L; }, [](long l, int) { return std::to_string(l); });
    d.table->Recharge();
    d.table->AjusteAuDefilement();
    EXPECT_EQ(d.table->Cadre().hauteur, 50);
    EXPECT_EQ(d.defilement.Position().y, 0);
    // A table outside a scroll view keeps its frame.
    VueTable seule(Rect{0, 0, 100, 30});
    seule.MetsSource([] { return 40L; }, [](long l, int) { return std::to_string(l); });
    seule.Recharge();
    seule.AjusteAuDefilement();
    EXPECT_EQ(seule.Cadre().hauteur, 30);
}

TEST(VueTable, LEspacementAgranditChaqueLigne)
{
    VueTable t(Rect{0, 0, 100, 100});
    t.MetsHauteurLigne(10);
    t.MetsSource([] { return 3L; }, [](long l, int) { return std::to_string(l); });
    t.Recharge();
    EXPECT_EQ(t.BasDesLignes(), 30);
    t.MetsEspacementLignes(4);
    EXPECT_EQ(t.RectDeLigne(1), (Rect{0, 14, 100, 14}));
    EXPECT_EQ(t.BasDesLignes(), 42);
    EXPECT_EQ(t.LigneEnPoint(Point{5, 27}), 1);
    EXPECT_EQ(t.LigneEnPoint(Point{5, 28}), 2);
    EXPECT_EQ(t.LigneEnPoint(Point{5, 42}), -1);
    // Rows of their own heights grow by the same room.
    t.MetsHauteurDeLigne([](long l) { return l == 0 ? 20.0 : 10.0; });
    EXPECT_EQ(t.RectDeLigne(0), (Rect{0, 0, 100, 24}));
    EXPECT_EQ(t.RectDeLigne(2), (Rect{0, 38, 100, 14}));
    EXPECT_EQ(t.LigneEnPoint(Point{5, 30}), 1);
    // A negative room is none.
    t.MetsEspacementLignes(-3);
    EXPECT_EQ(t.EspacementLignes(), 0);
    EXPECT_EQ(t.BasDesLignes(), 40);
    // No rows: no bottom.
    t.MetsSource([] { return 0L; }, [](long, int) { return std::string(); });
    t.Recharge();
    EXPECT_EQ(t.BasDesLignes(), 0);
}

// Type-select over «chat», «Chien», «cheval», «éléphant», «chien»: each
// character typed adds to the text, and the first row beginning with it is
// selected.
TEST(VueTable, LesLettresTapeesChoisissentLaPremiereLigneQuiCommenceAinsi)
{
    const std::vector<std::string> mots{"chat", "Chien", "cheval", "éléphant", "chien", "zèbre gris"};
    TableDefilee d;
    d.table->MetsSource([] { return 40L; },
                        [&](long l, int) { return l < 6 ? mots[static_cast<size_t>(l)] : "zz" + std::to_string(l); });
    d.table->Recharge();
    d.table->AjusteAuDefilement();
    struct Cas {
        const char* touche;
        long ligne;
    };
    // «c» then «h»: «chat»; «i»: «chi» is «Chien» (case ignored).
    for (const Cas& c : {Cas{"c", 0}, Cas{"h", 0}, Cas{"i", 1}}) {
        EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{c.touche})) << c.touche;
        EXPECT_EQ(d.table->LigneChoisie(), c.ligne) << c.touche;
    }
    // «chix» begins no row: the key is taken, the selection stays.
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{"x"}));
    EXPECT_EQ(d.table->LignesChoisies(), (std::set<long>{1}));
    // An arrow starts a new text: «é» then «l» reach «éléphant».
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{"é"}));
    EXPECT_EQ(d.table->LigneChoisie(), 3);
    // A space alone is no text; within one it is a character.
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{kToucheBas}));
    EXPECT_FALSE(d.table->ToucheEnfoncee(EvenementClavier{" "}));
    for (const char* t : {"z", "è", "b", "r", "e", " ", "g"}) EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{t}));
    EXPECT_EQ(d.table->LigneChoisie(), 5);
    // Far down the rows: selected and scrolled into sight.
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{kToucheHaut}));
    for (const char* t : {"z", "z", "3", "7"}) EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{t}));
    EXPECT_EQ(d.table->LigneChoisie(), 37);
    EXPECT_EQ(d.defilement.Position().y, 330);
    // A pause of a second: a new text, «c» is «chat» again.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(d.table->ToucheEnfoncee(EvenementClavier{"c"}));
    EXPECT_EQ(d.table->LigneChoisie(), 0);
    EXPECT_EQ(d.defilement.Position().y, 0);
    // Control, Option or Command held: not typed; turned off: letters go
    // further and the selection stays.
    EXPECT_FALSE(d.table->ToucheEnfoncee(EvenementClavier{"e", kModControle}));
    EXPECT_FALSE(d.table->ToucheEnfoncee(EvenementClavier{"e", kModOption}));
    d.table->MetsSelectionParFrappe(false);
    EXPECT_FALSE(d.table->ToucheEnfoncee(EvenementClavier{"h"}));
    EXPECT_EQ(d.table->LigneChoisie(), 0);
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
