// The print operation of the model: the system's pagination with the view
// adjusting each page's bottom, a view that knows its pages, the panel's
// answer and a failing drawing, each ending through the callback.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ui/Fenetre.h"
#include "platform/ui/Imprimable.h"
#include "platform/ui/OperationImpression.h"

using namespace plat::ui;

namespace {

// A column of rows of 30 points that never lets a page cut a row, and
// remembers the page numbers it was drawn for.
class Rangees : public Vue, public Imprimable {
public:
    explicit Rangees(double hauteur) : Vue(Rect{0, 0, 300, hauteur}) {}
    // Rounds the proposed bottom down to a whole row: 800 / 30 is 26.67, cast to 26, so the page
    // ends at 780; the next proposal, 780 + 800 = 1580, gives 52 rows and 1560.
    double AjusteHauteurPage(double, double bas, double) override { return static_cast<long>(bas / 30) * 30.0; }
    void Dessine(ContexteDessin& c, const Rect& rect) override
    {
        // Thrown before the page is noted or anything is drawn, so a failing pass leaves pagesVues
        // as it was.
        if (jette) throw std::runtime_error("dessin");
        // Needs a running operation: Courante() is dereferenced here, and it is null again once
        // Execute has returned.
        pagesVues.push_back(OperationImpression::Courante()->PageCourante());
        c.Remplis(Chemin::Rectangle(rect), Couleur::Noir());
    }
    void DessineBordurePage(ContexteDessin& c, Taille taille) override
    {
        c.DessineTexte("bordure", Rect{0, 0, taille.largeur, 20}, Police{}, Couleur::Noir());
    }
    std::vector<int> pagesVues;
    bool jette = false;
};

// Knows three pages of 100 points each.
class TroisPages : public Vue, public Imprimable {
public:
    TroisPages() : Vue(Rect{0, 0, 100, 300}) {}
    // Returning true replaces the system's pagination by the inclusive range 1 to 3, whose
    // rectangles come from RectPourPage.
    bool ConnaitPages(int& premiere, int& derniere) override
    {
        premiere = 1;
        derniere = 3;
        return true;
    }
    Rect RectPourPage(int p) override { return Rect{0, (p - 1) * 100.0, 100, 100}; }
    std::optional<std::string> TitreTravail() const override { return "trois"; }
};

// The test paper is 595 by 842, so these margins leave 595 - 40 = 555 across and 842 - 42 = 800
// down, the figures that the expected pages and scale rest on.
InfoImpression SansMarges()
{
    InfoImpression info = InfoImpression::PapierDeTest();
    info.margeHaut = info.margeBas = 21;  // printable height 800
    info.margeGauche = info.margeDroite = 20;
    return info;
}

}  // namespace

TEST(OperationImpression, LaPaginationDuSystemeLaisseLaVueAjusterLeBasDesPages)
{
    Rangees vue(2000);
    OperationImpression op(vue, SansMarges());
    ASSERT_TRUE(op.Execute());
    // 800 points a page, cut at 780 (26 rows), then 780 again, then 440.
    ASSERT_EQ(op.RectsPages().size(), 3u);
    EXPECT_EQ(op.RectsPages()[0], (Rect{0, 0, 300, 780}));
    EXPECT_EQ(op.RectsPages()[1], (Rect{0, 780, 300, 780}));
    // The last page takes what is left, 2000 - 1560 = 440, though that is no whole number of rows.
    EXPECT_EQ(op.RectsPages()[2], (Rect{0, 1560, 300, 440}));
    EXPECT_EQ(vue.pagesVues, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OperationImpression::Courante(), nullptr);
    // PageSVG counts from 0, unlike PageCourante, so this is the second page.
    const std::string svg = op.PageSVG(1);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"595\" height=\"842\"", 0), 0u) << svg;
    EXPECT_NE(svg.find("bordure"), std::string::npos);
}

TEST(OperationImpression, UneReponseHorsDeLaPageNEstPasPrise)
{
    // Rows taller than a page: the view answers the page's top, and the page
    // ends where the operation proposed.
    class Hautes : public Rangees {
    public:
        Hautes() : Rangees(2000) {}
        // A page ending at its own top would be empty and the pagination could not advance; the
        // proposal is kept instead, giving bottoms at 800, 1600 and 2000.
        double AjusteHauteurPage(double haut, double, double) override { return haut; }
    } vue;
    OperationImpression op(vue, SansMarges());
    ASSERT_TRUE(op.Execute());
    ASSERT_EQ(op.RectsPages().size(), 3u);
    EXPECT_EQ(op.RectsPages()[1], (Rect{0, 800, 300, 800}));
}

TEST(OperationImpression, LaPaginationAjusteeReduitLaVueALaLargeur)
{
    Rangees vue(100);
    // Twice the printable width: 555 / 1110 gives the scale of 0.5 expected below.
    vue.MetsCadre(Rect{0, 0, 1110, 100});
    InfoImpression info = SansMarges();
    info.paginationHorizontale = Pagination::Ajustee;
    info.centreeHorizontalement = info.centreeVerticalement = false;
    OperationImpression op(vue, info);
    ASSERT_TRUE(op.Execute());
    ASSERT_EQ(op.Pages().size(), 1u);
    EXPECT_NE(op.PageSVG(0).find("scale(0.5 0.5)"), std::string::npos) << op.PageSVG(0);
}

TEST(OperationImpression, UneVueQuiConnaitSesPagesLesDonne)
{
    TroisPages vue;
    OperationImpression op(vue, SansMarges());
    EXPECT_EQ(op.TitreTravail(), "trois");
    ASSERT_TRUE(op.Execute());
    ASSERT_EQ(op.RectsPages().size(), 3u);
    EXPECT_EQ(op.RectsPages()[2], (Rect{0, 200, 100, 100}));
}

TEST(OperationImpression, LaFeuilleFinitParLeRappelMemeAnnuleeOuEnEchec)
{
    Fenetre fenetre(Rect{0, 0, 400, 300});
    fenetre.MetsTitre("Liste");
    auto& vue = fenetre.VueContenu().AjouteNouvelle<Rangees>(100);
    struct Cas {
        bool annule;
        bool jette;
        bool succes;
        size_t pages;
    };
    for (const Cas& cas : {Cas{false, false, true, 1}, Cas{true, false, false, 0}, Cas{false, true, false, 0}}) {
        vue.jette = cas.jette;
        // The handler refers to locals of this pass, so the previous one, returned here, is put
        // back before they go.
        auto precedent = OperationImpression::InstallePanneau([&](const OperationImpression& op) {
            EXPECT_EQ(fenetre.FeuilleAttachee() != nullptr, true);
            // The view gives no title of its own, so the job takes the window's.
            EXPECT_EQ(op.TitreTravail(), "Liste");
            return !cas.annule;
        });
        OperationImpression op(vue, SansMarges());
        op.AjouteOptionsPanneau(kOptionTaillePapier | kOptionEchelle);
        int appels = 0;
        // Starts as the opposite of what is expected, so a callback that never sets it fails the
        // check.
        bool succes = !cas.succes;
        op.LanceFeuille(fenetre, [&](OperationImpression& o, bool s) {
            ++appels;
            succes = s;
            EXPECT_EQ(&o, &op);
        });
        OperationImpression::InstallePanneau(precedent);
        EXPECT_EQ(appels, 1);
        EXPECT_EQ(succes, cas.succes);
        EXPECT_EQ(op.Pages().size(), cas.pages);
        EXPECT_EQ(fenetre.FeuilleAttachee(), nullptr);
        EXPECT_EQ(op.OptionsPanneau(), kOptionTaillePapier | kOptionEchelle);
    }
}
