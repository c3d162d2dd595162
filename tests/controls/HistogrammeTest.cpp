// Tests of the horizontal stacked bar chart: scale search, graduations,
// bars, axes and clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/QCHistogramme.h"

namespace {

using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::ElementAffichage;
using plat::ui::Rect;

std::vector<std::string> Etiquettes(const ContexteDessin& c)
{
    std::vector<std::string> v;
    for (const auto& e : c.Liste()) {
        if (e.genre == ElementAffichage::Texte) v.push_back(e.texte);
    }
    return v;
}

std::vector<Rect> RectanglesRemplis(const ContexteDessin& c)
{
    std::vector<Rect> v;
    for (const auto& e : c.Liste()) {
        // A gradient section shades the clip of its rectangle.
        if (e.genre != ElementAffichage::Remplis && e.genre != ElementAffichage::Decoupe) continue;
        const auto& s = e.chemin.Segments();
        // A rectangle path: move, three lines, close.
        v.push_back(Rect{s[0].x, s[0].y, s[2].x - s[0].x, s[2].y - s[0].y});
    }
    return v;
}

ContexteDessin Dessin(QCHistogramme& h)
{
    ContexteDessin c;
    h.Dessine(c, h.Limites());
    return c;
}

TEST(Histogramme, ValeursInitiales)
{
    QCHistogramme h(Rect{0, 0, 200, 100});
    EXPECT_TRUE(h.EstInversee());
    EXPECT_EQ(h.largeurBandes(), 12);
    EXPECT_EQ(h.espacementBandes(), 5);
    EXPECT_EQ(h.nombreSections(), 1);
    ASSERT_EQ(h.couleurs().size(), 1u);
    EXPECT_EQ(std::get<Couleur>(h.couleurs()[0]), (Couleur{0.18, 0.345, 0.545, 1}));
    EXPECT_EQ(h.couleurBordureDesBandes(), Couleur::Noir());
    EXPECT_EQ(h.couleurDesAxes(), Couleur::Noir());
    EXPECT_FALSE(h.ombrage().has_value());
    EXPECT_TRUE(h.etiquettesAbsolues());
    EXPECT_EQ(h.attributsEtiquettes().police.nom, "Lucida Grande");
    EXPECT_EQ(h.attributsEtiquettes().police.taille, 11);
}

TEST(Histogramme, FinDEchelleEtPasSelonLaPlace)
{
    // Labels of two digits are 11 points wide in the fixed metrics: a view
    // 180 wide has room for 8 of them, one 300 wide for 12 or more.
    struct Cas {
        double largeur;
        bool absolues;
        std::vector<double> donnees;
        std::vector<std::string> etiquettes;
    };
    const Cas cas[] = {
        {180, true, {3, 7, 37}, {"5", "10", "15", "20", "25", "30", "35", "40"}},
        {300, true, {3, 7, 37}, {"4", "8", "12", "16", "20", "24", "28", "32", "36", "40"}},
        // Percent of the grand total: bare numbers.
        {120, false, {1, 3}, {"15", "30", "45", "60", "75"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        QCHistogramme h(Rect{0, 0, c.largeur, 100});
        h.setEtiquettesAbsolues(c.absolues);
        h.setDonnees(c.donnees);
        EXPECT_EQ(Etiquettes(Dessin(h)), c.etiquettes);
        EXPECT_EQ(h.nombreBandes(), static_cast<std::int64_t>(c.donnees.size()));
    }
}

TEST(Histogramme, BarresGraduationsEtAxes)
{
    QCHistogramme h(Rect{0, 0, 180, 100});
    h.setDonnees({3, 7, 37});
    const ContexteDessin c = Dessin(h);
    // U = 177.5 - 5.5 = 172, the scale ends at 40: the longest bar is
    // 37 / 40 of it.
    const auto remplis = RectanglesRemplis(c);
    ASSERT_EQ(remplis.size(), 3u);
    EXPECT_NEAR(remplis[0].largeur, 3.0 / 40 * 172, 1e-9);
    EXPECT_EQ(remplis[0].y, 5);
    EXPECT_EQ(remplis[0].hauteur, 12);
    EXPECT_NEAR(remplis[2].largeur, 37.0 / 40 * 172, 1e-9);
    EXPECT_EQ(remplis[2].y, 5 + 2 * 17);
    // Axis position: 3 × 12 + 2 × 5 + 10 = 56; the last graduation at
    // 0.5 + U.
    const auto& l = c.Liste();
    const auto& dernierAxe = l.back();
    ASSERT_EQ(dernierAxe.genre, ElementAffichage::Trace);
    EXPECT_EQ(dernierAxe.chemin.Segments()[0].y, 56.5);
    EXPECT_EQ(dernierAxe.chemin.Segments()[1].x, 172.5);
    const auto& axeVertical = l[l.size() - 2];
    EXPECT_EQ(axeVertical.chemin.Segments()[1].y, 56);
    EXPECT_EQ(l[0].genre, ElementAffichage::Trace);  // the first tick
    EXPECT_EQ(l[0].chemin.Segments()[0].x, 0.5 + 172.0 / 8);
    EXPECT_EQ(l[1].rect.y, 56 + 6.5);  // its label
}

TEST(Histogramme, BarreTropCourteEtireeADeuxPointsEnProportion)
{
    QCHistogramme h(Rect{0, 0, 300, 100});
    h.setCouleurs({Couleur{1, 0, 0, 1}, std::vector<Couleur>{{0, 0, 1, 1}, {0, 1, 0, 1}}});
    h.setDonnees({1000, 0, 0.5, 1.5});
    h.setOmbrage(plat::ui::Ombre{0, -1, 2, Couleur::Noir(0.5)});
    const ContexteDessin c = Dessin(h);
    const auto remplis = RectanglesRemplis(c);
    // Bar 0: its white underlay then one section; bar 1: underlay then its
    // two sections stretched to 2 points in all, 1 : 3.
    ASSERT_EQ(remplis.size(), 5u);
    EXPECT_NEAR(remplis[3].largeur, 0.5, 1e-9);
    EXPECT_NEAR(remplis[4].x, 0.5, 1e-9);
    EXPECT_NEAR(remplis[4].largeur, 1.5, 1e-9);
    EXPECT_EQ(remplis[2], (Rect{0.5, 5 + 17 + 0.5, 1, 11}));  // the underlay
    int degrades = 0;
    for (const auto& e : c.Liste()) degrades += e.genre == ElementAffichage::DegradeAxial;
    EXPECT_EQ(degrades, 1);
}

TEST(Histogramme, ClicSurUneLigneEtSousLaDerniere)
{
    QCHistogramme h(Rect{0, 0, 200, 100});
    h.setDonnees({1, 2, 3});
    Dessin(h);
    std::vector<std::int64_t> cliquees;
    h.setAction([&](QCHistogramme& sender) { cliquees.push_back(sender.clickedBar()); });
    const struct {
        double x, y;
        std::int64_t barre;
    } cas[] = {{-50, 0, 0}, {100, 19.4, 0}, {0, 19.6, 1}, {10, 40, 2}, {10, 500, 2}};
    for (const auto& c : cas) {
        EXPECT_EQ(h.barAtPoint({c.x, c.y}), c.barre) << c.y;
        h.SourisEnfoncee({c.x, c.y});
        h.SourisRelachee({c.x, c.y});
    }
    EXPECT_EQ(cliquees, (std::vector<std::int64_t>{0, 0, 1, 2, 2}));
}

TEST(Histogramme, SansDonneesCinqLignesEtEchelleDeUn)
{
    QCHistogramme h(Rect{0, 0, 200, 100});
    EXPECT_EQ(Etiquettes(Dessin(h)), std::vector<std::string>{"1"});
    EXPECT_EQ(h.nombreBandes(), 5);
    h.setEtiquettesAbsolues(false);
    EXPECT_EQ(Etiquettes(Dessin(h)).back(), "100");
    // Negative bars only: drawn as an empty chart, nothing divided by zero.
    h.setDonnees({-3, -1});
    const ContexteDessin c = Dessin(h);
    EXPECT_EQ(Etiquettes(c).back(), "100");
    EXPECT_TRUE(RectanglesRemplis(c).empty());
}

TEST(Histogramme, VueTropEtroiteNeDessineRien)
{
    QCHistogramme h(Rect{0, 0, 2.4, 100});
    h.setDonnees({3});
    EXPECT_TRUE(Dessin(h).Liste().empty());
    QCHistogramme juste(Rect{0, 0, 2.5, 100});
    juste.setDonnees({3});
    EXPECT_FALSE(Dessin(juste).Liste().empty());
}

}  // namespace
