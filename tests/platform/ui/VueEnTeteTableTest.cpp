// Tests of the header band of a table's columns: the columns laid out over
// the band (the last one taking what is left), the titles and the sort
// triangle drawn, a click given to the source only when released on the
// column pressed, a subview taking its own clicks, no source answering
// nothing.

#include "platform/ui/VueEnTeteTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"

namespace {

using namespace plat::ui;

class SourceEssai : public SourceEnTete {
public:
    std::vector<ColonneEnTete> colonnes{{"Mot", 100, 1}, {"Catégorie", 50, 0}, {"Longueur", 80, 0}};
    std::vector<int> clics;
    std::vector<ColonneEnTete> ColonnesEnTete() const override { return colonnes; }
    void CliqueColonneEnTete(int colonne) override { clics.push_back(colonne); }
};

std::vector<std::string> Textes(const ContexteDessin& c)
{
    std::vector<std::string> t;
    for (const ElementAffichage& e : c.Liste())
        if (e.genre == ElementAffichage::Texte) t.push_back(e.texte);
    return t;
}

// The filled paths of three points: the sort triangles.
std::vector<Chemin> Triangles(const ContexteDessin& c)
{
    std::vector<Chemin> t;
    for (const ElementAffichage& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis && e.chemin.Segments().size() == 4) t.push_back(e.chemin);
    return t;
}

TEST(VueEnTeteTable, LaDerniereColonnePrendCeQueLaBandeLaisse)
{
    SourceEssai s;
    VueEnTeteTable e(Rect{0, 0, 300, VueEnTeteTable::kHauteur});
    e.MetsSource(&s);
    const std::vector<ColonneEnTete> c = e.Colonnes();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].largeur, 100);
    EXPECT_EQ(c[1].largeur, 50);
    EXPECT_EQ(c[2].largeur, 150);
    EXPECT_EQ(e.RectColonne(1).x, 100);
    EXPECT_EQ(e.RectColonne(2).largeur, 150);
    EXPECT_TRUE(e.RectColonne(3).EstVide());
    // A narrower band: the last column shrinks to what is left; when
    // nothing is left it keeps its own width.
    e.MetsCadre(Rect{0, 0, 200, VueEnTeteTable::kHauteur});
    EXPECT_EQ(e.Colonnes()[2].largeur, 50);
    e.MetsCadre(Rect{0, 0, 120, VueEnTeteTable::kHauteur});
    EXPECT_EQ(e.Colonnes()[2].largeur, 80);
    const struct {
        double x;
        int colonne;
    } kCas[] = {{-1, -1}, {0, 0}, {99.5, 0}, {100, 1}, {149, 1}, {150, 2}, {229, 2}, {230, -1}};
    for (const auto& cas : kCas) EXPECT_EQ(e.ColonneEnX(cas.x), cas.colonne) << cas.x;
}

TEST(VueEnTeteTable, DessineLesTitresEtLeTriangleDuTri)
{
    SourceEssai s;
    VueEnTeteTable e(Rect{0, 0, 300, VueEnTeteTable::kHauteur});
    e.MetsSource(&s);
    e.MetsRetraitPremiereColonne(22);
    ContexteDessin c;
    e.Dessine(c, e.Limites());
    EXPECT_EQ(Textes(c), (std::vector<std::string>{"Mot", "Catégorie", "Longueur"}));
    // The first title after the room left, each title within its column.
    for (const ElementAffichage& el : c.Liste()) {
        if (el.genre != ElementAffichage::Texte) continue;
        if (el.texte == "Mot") {
            EXPECT_GE(el.rect.x, 22);
        }
        if (el.texte == "Catégorie") {
            EXPECT_GE(el.rect.x, 100);
            EXPECT_LE(el.rect.x + el.rect.largeur, 150);
        }
    }
    // Ascending: the triangle's apex up, in the first column's right part.
    std::vector<Chemin> t = Triangles(c);
    ASSERT_EQ(t.size(), 1u);
    const auto& montant = t[0].Segments();
    EXPECT_GT(montant[0].x, 100 - VueEnTeteTable::kLargeurIndicateur - 4);
    EXPECT_LT(montant[2].y, montant[0].y);
    EXPECT_EQ(e.TitreArbre(), "Mot \u25b2 | Catégorie | Longueur");

    // Descending on the third column: the apex down, no triangle in the first.
    s.colonnes[0].tri = 0;
    s.colonnes[2].tri = -1;
    ContexteDessin d;
    e.Dessine(d, e.Limites());
    t = Triangles(d);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_GT(t[0].Segments()[0].x, 150);
    EXPECT_GT(t[0].Segments()[2].y, t[0].Segments()[0].y);
    EXPECT_EQ(e.TitreArbre(), "Mot | Catégorie | Longueur \u25bc");
}

TEST(VueEnTeteTable, UnClicRelacheSurLaColonneEnfonceeVaALaSource)
{
    SourceEssai s;
    Fenetre f(Rect{0, 0, 300, 100});
    auto& e = f.VueContenu().AjouteNouvelle<VueEnTeteTable>(Rect{0, 10, 300, VueEnTeteTable::kHauteur});
    e.MetsSource(&s);
    auto& bouton = e.AjouteNouvelle<Controle>(GenreControle::Case, Rect{2, 0, 16, 16});
    int boutons = 0;
    bouton.MetsAction([&](Controle&) { ++boutons; });

    EXPECT_TRUE(f.Clique(Point{120, 15}));
    EXPECT_TRUE(f.Clique(Point{250, 15}));
    EXPECT_EQ(s.clics, (std::vector<int>{1, 2}));
    // Pressed on one column, released on another: nothing.
    f.SourisEnfoncee(Point{120, 15});
    EXPECT_EQ(e.ColonneEnfoncee(), 1);
    f.SourisRelachee(Point{40, 15});
    EXPECT_EQ(e.ColonneEnfoncee(), -1);
    // Released below the band: nothing.
    f.SourisEnfoncee(Point{40, 15});
    f.SourisRelachee(Point{40, 60});
    EXPECT_EQ(s.clics.size(), 2u);
    // The button in the first column takes its click; the column does not.
    f.Clique(Point{8, 15});
    EXPECT_EQ(boutons, 1);
    EXPECT_EQ(s.clics.size(), 2u);
    f.Clique(Point{60, 15});
    EXPECT_EQ(s.clics, (std::vector<int>{1, 2, 0}));
}

// The application's look: the background drawn column by column, the
// pressed one highlighted, no band of the header's own.
TEST(VueEnTeteTable, UnFondParColonneEnfonceeSurlignee)
{
    SourceEssai s;
    VueEnTeteTable e(Rect{0, 0, 300, VueEnTeteTable::kHauteur});
    e.MetsSource(&s);
    std::vector<std::pair<Rect, bool>> fonds;
    e.MetsDessinFond([&](ContexteDessin&, const Rect& r, bool enfoncee) { fonds.emplace_back(r, enfoncee); });
    ASSERT_TRUE(e.SourisEnfoncee(Point{120, 5}));
    ContexteDessin c;
    e.Dessine(c, e.Limites());
    ASSERT_EQ(fonds.size(), 3u);
    EXPECT_EQ(fonds[0].first, (Rect{0, 0, 100, VueEnTeteTable::kHauteur}));
    EXPECT_EQ(fonds[2].first, (Rect{150, 0, 150, VueEnTeteTable::kHauteur}));
    EXPECT_FALSE(fonds[0].second);
    EXPECT_TRUE(fonds[1].second);
    for (const ElementAffichage& el : c.Liste()) EXPECT_NE(el.genre, ElementAffichage::DegradeAxial);
    EXPECT_EQ(Textes(c).size(), 3u);
}

TEST(VueEnTeteTable, SansSourceNiColonneNiClic)
{
    VueEnTeteTable e(Rect{0, 0, 200, VueEnTeteTable::kHauteur});
    EXPECT_TRUE(e.Colonnes().empty());
    EXPECT_EQ(e.ColonneEnX(10), -1);
    EXPECT_FALSE(e.SourisEnfoncee(Point{10, 5}));
    EXPECT_FALSE(e.SourisRelachee(Point{10, 5}));
    ContexteDessin c;
    e.Dessine(c, e.Limites());
    EXPECT_TRUE(Textes(c).empty());
    // A source taken back mid-click: the release gives nothing.
    SourceEssai s;
    e.MetsSource(&s);
    EXPECT_TRUE(e.SourisEnfoncee(Point{10, 5}));
    e.MetsSource(nullptr);
    EXPECT_FALSE(e.SourisRelachee(Point{10, 5}));
    EXPECT_TRUE(s.clics.empty());
}

}  // namespace
