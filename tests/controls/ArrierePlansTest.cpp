// Tests of the background rectangle, the gradient background and the
// shadowed label.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "controls/CheminArrondi.h"
#include "controls/QCGradientBackground.h"
#include "controls/QCLabelAvecOmbre.h"
#include "controls/QCRectangleArrierePlan.h"

namespace {

using plat::ArchiveCles;
using plat::ui::Chemin;
using plat::ui::ContexteDessin;
using plat::ui::Couleur;
using plat::ui::ElementAffichage;
using plat::ui::Rect;

// Turns a path into text, so two paths can be compared by what they draw. Colour and size are the
// same for both, so only the outline can differ.
std::string Decrit(const Chemin& c)
{
    ContexteDessin ctx;
    ctx.Remplis(c, Couleur::Noir());
    return ctx.EcrisSVG({1, 1});
}

// Keeps only the kind of each drawing step, in drawing order, for tests that do not care about
// colours or shapes.
std::vector<ElementAffichage::Genre> Genres(const ContexteDessin& c)
{
    std::vector<ElementAffichage::Genre> v;
    for (const auto& e : c.Liste()) v.push_back(e.genre);
    return v;
}

TEST(RectangleArrierePlan, EtatInitialEtCheminDansLaBordure)
{
    QCRectangleArrierePlan r(Rect{0, 0, 100, 40});
    EXPECT_EQ(r.couleurArrierePlanDebut(), Couleur::Blanc(0.25));
    EXPECT_EQ(r.couleurArrierePlanFin(), Couleur::Blanc(0.25));
    EXPECT_EQ(r.couleurBordure(), (Couleur{0.8, 0.8, 0.8, 1}));
    EXPECT_EQ(r.rayonCoinsArrondis(), 8);
    EXPECT_EQ(r.largeurBordure(), 1);
    EXPECT_FALSE(r.degradayActivay());
    EXPECT_TRUE(r.bordureActivay());
    EXPECT_TRUE(r.rayonCoinsArrondisActivay());
    // The path is drawn in by half the border's width so that the stroke stays inside the view: a
    // border of 1 turns 100 by 40 into 99 by 39, starting at 0.5.
    EXPECT_EQ(Decrit(r.rectangleFinal()), Decrit(bezierPathWithRoundedRect(Rect{0.5, 0.5, 99, 39}, 8)));
    // Cached while nothing changes; a new size makes a new path.
    EXPECT_EQ(&r.rectangleFinal(), &r.rectangleFinal());
    r.MetsCadre(Rect{0, 0, 60, 20});
    EXPECT_EQ(Decrit(r.rectangleFinal()), Decrit(bezierPathWithRoundedRect(Rect{0.5, 0.5, 59, 19}, 8)));

    ContexteDessin c;
    r.Dessine(c, r.Limites());
    // The fill comes first; the other way round it would cover the inner half of the border.
    EXPECT_EQ(Genres(c), (std::vector<ElementAffichage::Genre>{ElementAffichage::Remplis, ElementAffichage::Trace}));
    EXPECT_EQ(c.Liste()[0].couleur, Couleur::Blanc(0.25));
    EXPECT_EQ(c.Liste()[1].epaisseur, 1);
}

TEST(RectangleArrierePlan, BordureCoupeeLargeurNulleEtCheminPlein)
{
    QCRectangleArrierePlan r(Rect{0, 0, 100, 40});
    r.setBordureActivay(false);
    // With the border off its width reads as 0, so the path is no longer drawn in and fills the
    // whole view.
    EXPECT_EQ(r.largeurBordure(), 0);
    EXPECT_EQ(Decrit(r.rectangleFinal()), Decrit(bezierPathWithRoundedRect(Rect{0, 0, 100, 40}, 8)));
    ContexteDessin c;
    r.Dessine(c, r.Limites());
    EXPECT_EQ(Genres(c), std::vector<ElementAffichage::Genre>{ElementAffichage::Remplis});

    // Turning it on with no outline colour sets black.
    r.setCouleurBordure(std::nullopt);
    r.setBordureActivay(true);
    EXPECT_EQ(r.couleurBordure(), Couleur::Noir());

    // A negative width is brought up to 0.
    r.setLargeurBordure(-3);
    EXPECT_EQ(r.largeurBordure(), 0);
    // Half of 2 is 1 on each side, hence 98 by 38.
    r.setLargeurBordure(2);
    EXPECT_EQ(Decrit(r.rectangleFinal()), Decrit(bezierPathWithRoundedRect(Rect{1, 1, 98, 38}, 8)));
}

TEST(RectangleArrierePlan, CoinsCarresEtDegrade)
{
    QCRectangleArrierePlan r(Rect{0, 0, 100, 40});
    r.setRayonCoinsArrondisActivay(false);
    // The getter gives the radius in effect, 0 while the switch is off.
    EXPECT_EQ(r.rayonCoinsArrondis(), 0);
    // The switch rebuilds the path at once.
    EXPECT_EQ(Decrit(r.rectangleFinal()), Decrit(Chemin::Rectangle(Rect{0.5, 0.5, 99, 39})));

    // The end colour is stored even while the gradient is off, but the getter answers with the
    // start colour until the gradient is turned on.
    r.setCouleurArrierePlanFin(Couleur{0, 0, 1, 1});
    EXPECT_EQ(r.couleurArrierePlanFin(), Couleur::Blanc(0.25));  // gradient off
    r.setDegradayActivay(true);
    EXPECT_EQ(r.couleurArrierePlanFin(), (Couleur{0, 0, 1, 1}));
    ContexteDessin c;
    r.Dessine(c, r.Limites());
    const auto& l = c.Liste();
    // The gradient needs more steps than a plain fill: the clip has to come before it, or the
    // colours would run past the rounded or square outline.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1].genre, ElementAffichage::Decoupe);
    ASSERT_EQ(l[2].genre, ElementAffichage::DegradeAxial);
    // Vertical: the start colour at the bottom edge (the lower y).
    EXPECT_EQ(l[2].couleur, Couleur::Blanc(0.25));
    EXPECT_EQ(l[2].couleur2, (Couleur{0, 0, 1, 1}));
    EXPECT_EQ(l[2].p0.x, l[2].p1.x);
    // The gradient runs over the path, not the view, so it goes from 0.5 to 39.5.
    EXPECT_EQ(l[2].p0.y, 0.5);
    EXPECT_EQ(l[2].p1.y, 39.5);

    // No start colour: no background of its own.
    r.setCouleurArrierePlanDebut(std::nullopt);
    // The gradient is still on and the end colour still set, yet only the border is drawn.
    ContexteDessin sans;
    r.Dessine(sans, r.Limites());
    EXPECT_EQ(Genres(sans), std::vector<ElementAffichage::Genre>{ElementAffichage::Trace});
}

TEST(RectangleArrierePlan, ArchiveLesValeursEffectives)
{
    QCRectangleArrierePlan r(Rect{0, 0, 100, 40});
    r.setCouleurArrierePlanFin(Couleur{0, 0, 1, 1});  // gradient off: archived as the start colour
    r.setRayonCoinsArrondis(5.3);
    r.setRayonCoinsArrondisActivay(false);  // archived radius 0
    r.setLargeurBordure(2.1);
    ArchiveCles a;
    r.encodeWithCoder(a);
    // White at a quarter opacity, the start colour: the blue set above does not reach the archive.
    EXPECT_EQ(a.LisCouleur("couleurArrierePlanFin"), (plat::CouleurArchivee{1, 1, 1, 0.25}));
    EXPECT_EQ(a.LisReel32("rayonCoinsArrondis"), 0);
    // Reals are archived in single precision, so the expected value goes through float too; 2.1 as
    // a double would not be equal.
    EXPECT_EQ(a.LisReel32("largeurBordure"), static_cast<double>(2.1f));
    EXPECT_EQ(a.LisBooleen("bordureActivay"), true);

    auto lue = ArchiveCles::DepuisDonnees(a.EnDonnees());
    ASSERT_TRUE(lue.has_value());
    QCRectangleArrierePlan copie(Rect{0, 0, 100, 40});
    copie.initWithCoder(*lue);
    EXPECT_EQ(copie.couleurArrierePlanDebut(), Couleur::Blanc(0.25));
    EXPECT_EQ(copie.largeurBordure(), static_cast<double>(2.1f));
    // The copy works out its switch from the archived radius of 0. The 5.3 set earlier is not in
    // the archive and cannot come back.
    EXPECT_FALSE(copie.rayonCoinsArrondisActivay());
    EXPECT_EQ(copie.rayonCoinsArrondis(), 0);
    EXPECT_FALSE(copie.degradayActivay());
}

TEST(GradientBackground, CouleursParDefautEtArchive)
{
    // Without a start colour the end colour is ignored and white to black is drawn. Without an end
    // colour the start colour serves for both ends.
    const struct {
        std::optional<Couleur> debut, fin;
        Couleur attenduDebut, attenduFin;
    } cas[] = {
        {std::nullopt, Couleur{1, 0, 0, 1}, Couleur::Blanc(), Couleur::Noir()},
        {Couleur{0, 1, 0, 1}, std::nullopt, Couleur{0, 1, 0, 1}, Couleur{0, 1, 0, 1}},
        {Couleur{0, 1, 0, 1}, Couleur{0, 0, 1, 1}, Couleur{0, 1, 0, 1}, Couleur{0, 0, 1, 1}},
    };
    for (const auto& c : cas) {
        QCGradientBackground fond(Rect{0, 0, 50, 80});
        fond.setCouleurDebut(c.debut);
        fond.setCouleurFin(c.fin);
        ContexteDessin ctx;
        // The area is a part of the 80-high view. It starts at 10 and is 30 high, so the gradient
        // runs from 10 to 40 and not from 0 to 80.
        fond.Dessine(ctx, Rect{0, 10, 50, 30});
        ASSERT_EQ(ctx.Liste().size(), 4u);
        const auto& d = ctx.Liste()[2];
        EXPECT_EQ(d.couleur, c.attenduDebut);
        EXPECT_EQ(d.couleur2, c.attenduFin);
        // Over the area being drawn.
        EXPECT_EQ(d.p0.y, 10);
        EXPECT_EQ(d.p1.y, 40);

        ArchiveCles a;
        fond.encodeWithCoder(a);
        QCGradientBackground copie;
        copie.initWithCoder(a);
        // The archive keeps the colours as set, not the defaults used for drawing: a missing
        // colour is still missing in the copy.
        EXPECT_EQ(copie.couleurDebut(), c.debut);
        EXPECT_EQ(copie.couleurFin(), c.fin);
    }
}

TEST(LabelAvecOmbre, LueurBlancheParDefautEtOpacite)
{
    QCLabelAvecOmbre label(Rect{0, 0, 120, 20});
    EXPECT_EQ(label.stringValue(), "Label");
    EXPECT_EQ(label.opacitay(), 50);
    EXPECT_EQ(label.rayonBrouillay(), 4);
    // The opacity is a percentage that becomes the shadow colour's alpha: 50 gives 0.5.
    EXPECT_EQ(label.cell().attributOmbre(), (plat::ui::Ombre{0, 0, 4, Couleur::Blanc(0.5)}));
    label.setCouleurOmbre(Couleur::Noir());
    label.setOffsetX(1);
    label.setOffsetY(-2);
    ContexteDessin c;
    label.Dessine(c, label.Limites());
    ASSERT_EQ(c.Liste().size(), 4u);
    // The shadow has to be set before the text at index 2, or the text would be drawn without it.
    EXPECT_EQ(c.Liste()[1].genre, ElementAffichage::MetsOmbre);
    EXPECT_EQ(c.Liste()[1].ombre, (plat::ui::Ombre{1, -2, 4, Couleur::Noir(0.5)}));
    EXPECT_EQ(c.Liste()[2].texte, "Label");
}

TEST(LabelAvecOmbre, ChaquePlageRestyleeAvecLOmbreEtLAspectDeLaCellule)
{
    QCLabelAvecOmbreCell cellule;
    plat::ui::TexteAttribue texte("gras puis simple");
    plat::ui::AttributsTexte gras;
    // Font and underline both differ from the rest of the text. The refresh must overwrite the
    // first and keep the second.
    gras.police = plat::ui::Police{"system", 13, true};
    gras.soulignement = plat::ui::StyleSoulignement::Simple;
    texte.MetsAttributs(0, 4, gras);
    cellule.setAttributedStringValue(texte);
    cellule.setFont(plat::ui::Police{"Lucida Grande", 11});
    cellule.setTextColor(Couleur{0.2, 0.2, 0.2, 1});
    cellule.setBackgroundColor(Couleur{1, 1, 0, 1});
    cellule.setAlignment(plat::ui::AlignementParagraphe::Centre);
    cellule.setOpacitay(100);
    // The setters alone are not relied on here: the runs are checked after this call has restyled
    // them.
    cellule.rafraichirAttributs();
    const auto& plages = cellule.attributedStringValue().Plages();
    ASSERT_EQ(plages.size(), 2u);  // the underline keeps the runs apart
    for (const auto& p : plages) {
        EXPECT_EQ(p.Attributs().police, (plat::ui::Police{"Lucida Grande", 11}));
        EXPECT_EQ(p.Attributs().premierPlan, (Couleur{0.2, 0.2, 0.2, 1}));
        EXPECT_EQ(p.Attributs().alignement, plat::ui::AlignementParagraphe::Centre);
        // A bare cell starts with a black shadow and no blur, unlike the label with its white glow
        // of 4. Opacity 100 leaves the black fully opaque.
        EXPECT_EQ(p.Attributs().ombre, (plat::ui::Ombre{0, 0, 0, Couleur::Noir()}));
        // The background only when the cell draws it.
        EXPECT_FALSE(p.Attributs().arrierePlan.has_value());
    }
    EXPECT_EQ(plages[0].Attributs().soulignement, plat::ui::StyleSoulignement::Simple);
    // The yellow was set from the start; only this switch lets it into the runs at the next
    // refresh.
    cellule.setDrawsBackground(true);
    cellule.rafraichirAttributs();
    EXPECT_EQ(cellule.attributedStringValue().Plages()[1].Attributs().arrierePlan, (Couleur{1, 1, 0, 1}));
}

TEST(LabelAvecOmbre, CelluleArchiveeEnSimplePrecision)
{
    QCLabelAvecOmbre label(Rect{0, 0, 120, 20});
    label.setStringValue("Statistiques");
    // Values such as 0.1 and 33.3 have no exact binary form, so single and double precision give
    // different numbers.
    label.setOffsetX(0.1);
    label.setOffsetY(-1.3);
    label.setOpacitay(33.3);
    label.setRayonBrouillay(2.7);
    label.setCouleurOmbre(Couleur{0, 0.5, 1, 1});
    ArchiveCles a;
    label.encodeWithCoder(a);
    auto lue = ArchiveCles::DepuisDonnees(a.EnDonnees());
    ASSERT_TRUE(lue.has_value());
    QCLabelAvecOmbre copie;
    copie.initWithCoder(*lue);
    EXPECT_EQ(copie.stringValue(), "Statistiques");
    EXPECT_EQ(copie.offsetX(), static_cast<double>(0.1f));
    EXPECT_EQ(copie.offsetY(), static_cast<double>(-1.3f));
    EXPECT_EQ(copie.opacitay(), static_cast<double>(33.3f));
    EXPECT_EQ(copie.rayonBrouillay(), static_cast<double>(2.7f));
    // Proves that precision was really lost on the way; the equalities above would mean little if
    // both forms were the same.
    EXPECT_NE(copie.opacitay(), 33.3);
    EXPECT_EQ(copie.couleurOmbre(), (Couleur{0, 0.5, 1, 1}));
}

}  // namespace
