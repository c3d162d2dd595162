// The correction tooltip's model: the explanation bubble filled from a
// styled stream (headings, icons before the tabs, titles linked in orange
// or greyed), the button pools and the keyboard's order through them, the
// limit of icons, the panel laid out to its rows and bubble (top-left
// corner kept, the bubble narrowed while much wider than high and bounded
// before it scrolls), the stretching of the background's areas, the text
// size, and bad input.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTooltipBulle.h"
#include "app/corrector/window/TexoTooltipLayoutManager.h"
#include "app/corrector/window/TexoTooltipPanel.h"
#include "app/corrector/window/TexoTooltipView.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "base/styled/oSTstream.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/TexteAttribue.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::Taille;

// A stream of UTF-8 text with the stream's markers (\v...), as Mac Roman.
void Remplis(TooltipCocoa& tt, const std::string& utf8)
{
    oSTstream flux(0);
    // The converted bytes are copied into a `std::string` at once, because the `UniChaine` they
    // come from is a temporary that ends with this statement.
    const std::string octets = UniChaine(utf8, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    flux.Ecris(octets.c_str());
    tt.RemplisBulle(flux, -1);
}

// The placeholder character that stands for an icon in the bubble's text. Offsets into that text
// are in bytes, so code that steps over an icon has to use the size of this string and not 1.
const std::string kIcone = TooltipCocoa::kCaractereIcone;

// Gives each test a tooltip model `tt` tied to a real tooltip over a shown parent window. Members
// are destroyed in reverse order, so the model goes before the tooltip and the tooltip before its
// parent; keep the declarations in this order.
class Infobulle : public ::testing::Test {
protected:
    void SetUp() override
    {
        parent.OrdonneDevant();
        tt.MetsTexoTooltip(texo);
    }
    // Stays null in these tests, so clicks and links run without a controller. The tooltip reads
    // it through the lambda at each use.
    CtrlCorrecteur* ctrl = nullptr;
    // The origin 100, 50 matters to the test that shows the panel at a point of the parent and
    // expects screen coordinates.
    plat::ui::Fenetre parent{Rect{100, 50, 800, 600}};
    std::shared_ptr<TexoTooltip> texo = std::make_shared<TexoTooltip>(&parent, nullptr, [this] { return ctrl; });
    TooltipCocoa tt;
};

TEST_F(Infobulle, HeadingsGetTheirIconBeforeTheTabAndTheirTitleLinkedInOrange)
{
    tt.mesDrapeaux = 1 | 2;
    // This returns the number of icons after adding, while `AjouteBoutonLien` returns the index of
    // its icon. The first icon therefore gives 1 and the button after it also gives 1.
    EXPECT_EQ(tt.AjouteIconeAnalysePartielle(), 1);
    EXPECT_EQ(tt.AjouteBoutonLien(579, 1), 1);
    EXPECT_EQ(tt.AjouteBoutonLien(12, 0), 2);
    // The tabs take the icons in the order they were added: the partial analysis icon, then button
    // 579, then the inactive 12. The markers around "Nombres" and "Autre" delimit the titles and
    // do not reach the bubble's text, and each title is linked to the button of its own paragraph.
    Remplis(tt, "\tAnalyse partielle\r\t\vSNombres\vs – Ce numéral est mal abrégé.\r\t\vSAutre\vs – Un texte.");
    const plat::ui::TexteAttribue& b = tt.DonneBulle();
    EXPECT_EQ(b.Texte(), kIcone + "\tAnalyse partielle\r" + kIcone + "\tNombres – Ce numéral est mal abrégé.\r" +
                             kIcone + "\tAutre – Un texte.");
    ASSERT_EQ(tt.DonneIconesBulle().size(), 3u);
    EXPECT_EQ(tt.IconeA(0)->image(), TexoTooltip::kImageAnalysePartielle);
    const long nombres = static_cast<long>(b.Texte().find("Nombres"));
    const plat::ui::AttributsTexte& titre = b.AttributsA(nombres).Attributs();
    // The link is the button's number written as text, which is how a click on the title finds the
    // same target as a click on the button.
    EXPECT_EQ(titre.lien, "579");
    EXPECT_EQ(titre.premierPlan, TooltipCocoa::kOrangeLien);
    EXPECT_EQ(titre.soulignement, plat::ui::StyleSoulignement::Aucun);
    ASSERT_TRUE(titre.police.has_value());
    EXPECT_TRUE(titre.police->gras);
    // "Nombres" has 7 letters. A longer run would make the dash and the explanation clickable too.
    EXPECT_EQ(b.AttributsA(nombres).longueur, 7) << "the link covers the title only";
    // The inactive button's title: grey, and no link to follow.
    const long autre = static_cast<long>(b.Texte().find("Autre"));
    EXPECT_TRUE(b.AttributsA(autre).Attributs().lien.empty());
    EXPECT_EQ(b.AttributsA(autre).Attributs().premierPlan, TooltipCocoa::kGrisLien);
    // From the start of "Autre", one byte back is the tab, and the icon's own bytes before that
    // lead to where the icon begins.
    EXPECT_EQ(tt.IconeA(autre - 1 - static_cast<long>(kIcone.size())), tt.DonneIconesBulle()[2].cellule.get());
    EXPECT_FALSE(TexoTooltipLayoutManager::attributsDeDessin(titre).soulignement != plat::ui::StyleSoulignement::Aucun)
        << "a numbered link is drawn in its own colour, not underlined";
    // Request bit 1: indented paragraphs, 8 before each.
    EXPECT_EQ(tt.DonneStyleBulle(), TexoTooltip::paragraphStyleWithTabsAt(16, true, 8));
    // The tracking rectangles: the guide button and its title, never the
    // grey title nor the inactive button.
    texo->editeurVue().MetsCadre(Rect{0, 0, 445, 172});
    texo->setNbItems(0, &tt, -1);
    texo->editeurVue().resetCursorRects();
    bool titreSuivi = false;
    for (const TexoTooltipBulle::Zone& z : texo->editeurVue().zones()) {
        EXPECT_NE(z.debut, autre);
        if (z.debut == nombres) titreSuivi = z.numero == 579;
    }
    EXPECT_TRUE(titreSuivi);
    // Every zone has its own tracking tag. If the two lists drifted apart, removing the old
    // rectangles would leave some of them behind.
    EXPECT_EQ(texo->editeurVue().zones().size(), texo->editeurVue().trackingRectTags().size());
}

TEST_F(Infobulle, AnExplanationWithoutTabGetsOneAtItsStartAndAnEmptyStreamShowsNothing)
{
    tt.AjouteBoutonLien(150, 1);
    Remplis(tt, "Le mot original est peut-être correct.");
    // The text gets a leading tab so that it lines up with explanations that have headings. That
    // tab is added by the model and takes no icon, although a button is waiting.
    EXPECT_EQ(tt.DonneBulle().Texte(), "\tLe mot original est peut-être correct.");
    EXPECT_TRUE(tt.DonneIconesBulle().empty()) << "no tab to stand before";
    EXPECT_EQ(tt.DonneStyleBulle(), TexoTooltip::paragraphStyleWithTabsAt(16, false, 0));
    tt.Vide();
    Remplis(tt, "");
    EXPECT_EQ(tt.DonneBulle().Longueur(), 0);
    texo->setNbItems(0, &tt, -1);
    // With no text the frame is zero in both directions, without even the margins, so that no
    // empty strip shows below the rows.
    texo->dimensionneEditeurLargeurMin(0);
    EXPECT_EQ(texo->scrollerView().Cadre().largeur, 0);
    EXPECT_EQ(texo->scrollerView().Cadre().hauteur, 0);
}

TEST_F(Infobulle, TheKindsOfLinksAndTheKeyboardGoingRoundTheActiveButtons)
{
    struct Cas {
        std::uint16_t numero;
        int sorte;
        std::uint8_t marqueur;
        bool navigable;
    };
    // The second number chooses the kind: 2 is the dictionary, 1 the guide, 0 an inactive button.
    // All four get a marker, but the inactive one is left out of the navigation, which explains
    // the counts 4 and 3 below.
    const Cas cas[] = {{133, 2, TooltipCocoa::kDictionnaire, true},
                       {579, 1, TooltipCocoa::kGuide, true},
                       {935, 0, TooltipCocoa::kInactif, false},
                       {934, 1, TooltipCocoa::kGuide, true}};
    EXPECT_FALSE(tt.ALiens());
    // With no buttons the call returns false and must not index the empty navigation list.
    EXPECT_FALSE(tt.ActiveLienSuivant());
    for (const Cas& c : cas) tt.AjouteBoutonLien(c.numero, c.sorte);
    ASSERT_EQ(tt.DonneMarqueurs().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tt.DonneMarqueurs()[i], cas[i].marqueur) << i;
    ASSERT_EQ(tt.DonneNavigation().size(), 3u);
    EXPECT_EQ(tt.DonneNavigation()[0]->representedObject(), std::optional<std::uint16_t>(133));
    EXPECT_EQ(tt.DonneNavigation()[0]->image(), TexoTooltip::kImageDictionnaire);
    EXPECT_EQ(tt.DonneNavigation()[1]->image(), TexoTooltip::kImageGuide);
    Remplis(tt, "\tun\r\tdeux");
    EXPECT_EQ(tt.DonneIndexNavigation(), 1);
    // Four presses: the three buttons, then the first again.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(tt.ActiveLienSuivant());
    // Four presses over three buttons go 0, 1, 2 and 0 again, hence the counts 2, 1, 1. The
    // inactive button is skipped without using up a press.
    EXPECT_EQ(tt.DonneNavigation()[0]->nbClics(), 2);
    EXPECT_EQ(tt.DonneNavigation()[1]->nbClics(), 1);
    EXPECT_EQ(tt.DonneNavigation()[2]->nbClics(), 1);
    // A new content reuses the pool's buttons from its start.
    TexoTextAttachmentCell* premier = tt.DonneNavigation()[1];
    tt.Vide();
    EXPECT_FALSE(tt.ALiens());
    tt.AjouteBoutonLien(200, 1);
    EXPECT_EQ(tt.DonneNavigation().at(0), premier);
    EXPECT_EQ(premier->representedObject(), std::optional<std::uint16_t>(200));
}

TEST_F(Infobulle, AContentHoldsAtMostSixteenIcons)
{
    // The returned indexes run from 0 to 14. The partial analysis icon then takes the sixteenth
    // and last place.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tt.AjouteBoutonLien(static_cast<std::uint16_t>(140 + i), 1), i);
    EXPECT_EQ(tt.AjouteIconeAnalysePartielle(), 16);
    // Both refused additions happen while stderr is captured, so the message can be checked. One
    // reports the failure as -1 and the other by returning an unchanged count of 16.
    testing::internal::CaptureStderr();
    EXPECT_EQ(tt.AjouteBoutonLien(300, 1), -1);
    EXPECT_EQ(tt.AjouteIconeAnalysePartielle(), 16);
    const std::string journal = testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("détection"), std::string::npos) << journal;
    EXPECT_EQ(tt.DonneMarqueurs().size(), 16u);
    // The partial analysis icon has a marker but cannot be activated, so the navigation holds one
    // entry fewer than the markers.
    EXPECT_EQ(tt.DonneNavigation().size(), 15u);
}

TEST_F(Infobulle, ResizingKeepsTheTopLeftCorner)
{
    const TooltipCocoa::Item court[] = {{"19ème", "Ce numéral est mal abrégé.", 2, 0, false, false, 1},
                                        {"19e", "", 3, 0, true, false, 0}};
    tt.MetsItems(2, court);
    tt.mesDrapeaux = 1;
    // The point is relative to the parent window at 100, 50, so 30, 40 puts the panel at 130, 90.
    tt.Montre(Point{30, 40});
    const Rect avant = texo->window().Cadre();
    EXPECT_EQ(avant.x, 130);
    EXPECT_EQ(avant.y, 90);
    // A longer message and a third row force the panel to grow in both directions, which is what
    // could move its corner.
    const TooltipCocoa::Item longs[] = {
        {"19ème", "Un message bien plus long que le premier message.", 2, 0, false, false, 1},
        {"19e", "", 3, 0, true, false, 0},
        {"dix-neuvième", "", 0, 0, false, false, 0}};
    tt.MetsItems(3, longs);
    // Bit 2 asks for the explanation bubble along with the rows of bit 1. The bubble is filled
    // before the refresh, since the panel is sized from its content.
    tt.mesDrapeaux = 1 | 2;
    Remplis(tt, "\tUne explication.");
    tt.Rafraichis();
    const Rect apres = texo->window().Cadre();
    EXPECT_EQ(apres.x, avant.x);
    EXPECT_EQ(apres.y, avant.y);
    EXPECT_GT(apres.largeur, avant.largeur);
    EXPECT_GT(apres.hauteur, avant.hauteur);
    // The bubble under the columns, the areas to the panel's edges.
    EXPECT_FALSE(texo->scrollerView().EstCachee());
    const TexoTooltipView& fond = texo->vueFond();
    EXPECT_EQ(fond.rectGraphie().x, 0);
    EXPECT_EQ(fond.rectGraphie().y, 0);
    // The message area is stretched to the right edge and the bubble to the bottom, so the
    // background leaves no gap when the rows are narrower than the bubble or the reverse.
    EXPECT_EQ(fond.rectMessage().x + fond.rectMessage().largeur, apres.largeur);
    EXPECT_EQ(fond.rectBulle().y + fond.rectBulle().hauteur, apres.hauteur);
    EXPECT_EQ(texo->matriceMessage().etatTriangle(0), 0);
    // Row 1 is the one whose checked flag is set, and its triangle stands for the bubble. Row 0
    // has none to open.
    EXPECT_EQ(texo->matriceMessage().indexTriangleOuvrableCourant(), 1) << "the checked row";
    EXPECT_EQ(texo->matriceMessage().etatTriangle(1), 1) << "open above a bubble";
    // Only the rows: the bubble hidden, the triangle closed.
    tt.mesDrapeaux = 1;
    tt.Rafraichis();
    EXPECT_TRUE(texo->scrollerView().EstCachee());
    EXPECT_TRUE(fond.rectBulle().EstVide());
    EXPECT_EQ(texo->matriceMessage().etatTriangle(1), 0);
}

TEST_F(Infobulle, AShortExplanationIsNarrowedInStepsButNeverBelowTheMinimum)
{
    texo->setNbItems(0, &tt, -1);
    // One line of 80 characters: 440 wide for 16.5 high.
    Remplis(tt, std::string(79, 'a') + "a");
    const plat::ui::TexteAttribue& b = tt.DonneBulle();
    // Measures the same text with the same style at any width, to compare the tooltip's choice
    // with the unforced layout.
    const auto mesure = [&](double largeur) { return TexoTooltipBulle::Dispose(b, tt.DonneStyleBulle(), 11, largeur); };
    const TexoTooltipBulle::MiseEnPage entier = mesure(443);
    // If the text were not wider than the allowed ratio, nothing would be narrowed and the checks
    // below would mean nothing, so the test stops here.
    ASSERT_GT(entier.plusLarge / entier.hauteurUtilisee, TexoTooltip::kRapportBulle);
    texo->dimensionneEditeurLargeurMin(0);
    const Rect libre = texo->scrollerView().Cadre();
    // The frame includes the text margins on both sides, and its height one unit more. They are
    // taken off to compare text with text.
    const double largeurLibre = libre.largeur - 2 * TexoTooltip::kMargeTexteX;
    const double hauteurLibre = libre.hauteur - 2 * TexoTooltip::kMargeTexteY - 1;
    EXPECT_LT(largeurLibre, entier.plusLarge);
    EXPECT_GT(hauteurLibre, entier.hauteurUtilisee);
    // The width goes down in steps, so the result does not land exactly on the ratio. The bound of
    // twice the ratio leaves room for the size of a step.
    EXPECT_LE(largeurLibre / hauteurLibre, 2 * TexoTooltip::kRapportBulle);
    // With a minimum: never narrower than it.
    texo->dimensionneEditeurLargeurMin(400);
    const double largeurMin = texo->scrollerView().Cadre().largeur - 2 * TexoTooltip::kMargeTexteX;
    EXPECT_GE(largeurMin, 400);
    EXPECT_GT(largeurMin, largeurLibre);
}

TEST_F(Infobulle, AtTextSizeOneTheExplanationIsAtMost445By172BeforeScrolling)
{
    texo->setNbItems(0, &tt, -1);
    std::string long_;
    // The text has 2080 characters, at 5.5 each about 11440 units. At 445 wide that is at least 26
    // lines, well beyond a height of 172, so the bubble must scroll.
    for (int i = 0; i < 40; ++i) long_ += "Une phrase d’explication assez longue pour remplir. ";
    Remplis(tt, long_);
    texo->dimensionneEditeurLargeurMin(0);
    const Rect r = texo->scrollerView().Cadre();
    // When the bubble scrolls, the frame also holds the scroller, so its width comes off along
    // with the margins.
    EXPECT_LE(r.largeur - 2 * TexoTooltip::kMargeTexteX - TexoTooltip::kLargeurDefileur, 445);
    EXPECT_EQ(r.hauteur, 172 + 2 * TexoTooltip::kMargeTexteY + 1);
    // Twice the size: bounds grown by 1 + ln 2.
    texo->setTextSizeMultiplier(2);
    texo->dimensionneEditeurLargeurMin(0);
    // The bound grows with the logarithm and not in proportion: 172 * 1.693 gives 291 after
    // rounding down, where plain doubling would give 344.
    EXPECT_EQ(texo->scrollerView().Cadre().hauteur,
              std::floor(172 * (1 + std::log(2.0))) + 2 * TexoTooltip::kMargeTexteY + 1);
}

TEST(InfobulleEtirement, EachAlignmentGrowsTowardsItsEdges)
{
    // The rectangle spans 10 to 40 across and 20 to 60 down, in a container of 100 by 200.
    const Rect r{10, 20, 30, 40};
    const Taille t{100, 200};
    struct Cas {
        int alignement;
        Rect attendu;
    };
    // Each edge either stays where it is or goes to the container's edge. Alignment 6 keeps the
    // left and top, so it runs from 10, 20 to 100, 200; alignment 1 keeps the bottom at 60 and
    // grows the other three ways; 0 fills the container.
    const Cas cas[] = {{1, {0, 0, 100, 60}},  {2, {10, 0, 90, 60}},   {3, {0, 0, 40, 60}},
                       {4, {10, 0, 90, 200}}, {5, {0, 20, 100, 180}}, {6, {10, 20, 90, 180}},
                       {7, {0, 20, 40, 180}}, {8, {0, 0, 40, 200}},   {0, {0, 0, 100, 200}}};
    for (const Cas& c : cas) {
        const Rect s = TexoTooltip::maximize(r, t, c.alignement);
        EXPECT_EQ(s.x, c.attendu.x) << c.alignement;
        EXPECT_EQ(s.y, c.attendu.y) << c.alignement;
        EXPECT_EQ(s.largeur, c.attendu.largeur) << c.alignement;
        EXPECT_EQ(s.hauteur, c.attendu.hauteur) << c.alignement;
    }
}

TEST(InfobulleStyle, TabStopsAtOneTwoAndThreeTimesAndTheHeadIndentWhenIndented)
{
    const StyleParagrapheTT s = TexoTooltip::paragraphStyleWithTabsAt(16, true, 8);
    EXPECT_EQ(s.tabulations, (std::vector<double>{16, 32, 48}));
    // The indent equals the first tab stop, so wrapped lines start under the text and not under
    // the icon. The first line keeps an indent of 0 because its icon stands before the tab.
    EXPECT_EQ(s.retrait, 16);
    EXPECT_EQ(s.espaceAvant, 8);
    EXPECT_EQ(s.interligne, 1.2);
    EXPECT_EQ(s.retraitPremiereLigne, 0);
    EXPECT_EQ(TexoTooltip::paragraphStyleWithTabsAt(16, false, 0).retrait, 0);
}

TEST_F(Infobulle, TheTextSizeScalesTheButtonsAndTheBubblesFonts)
{
    tt.AjouteBoutonLien(579, 1);
    tt.AjouteIconeAnalysePartielle();
    // The bubble is filled at size 1 and the multiplier is changed afterwards, so the content
    // already there has to be rescaled: cells, fonts and tab stops.
    Remplis(tt, "\tTexte");
    texo->setNbItems(0, &tt, -1);
    TexoTextAttachmentCell* bouton = tt.DonneNavigation().at(0);
    const double base = bouton->hauteurDeBase();
    texo->setTextSizeMultiplier(1.5);
    EXPECT_EQ(bouton->cellSize().hauteur, std::floor(1.5 * base));
    // The height is rounded down, so the width must be derived from the rounded height. Scaling
    // both separately would distort the image.
    EXPECT_NEAR(bouton->cellSize().largeur / bouton->cellSize().hauteur, 14 / base, 1e-9) << "proportions kept";
    const plat::ui::AttributsTexte& a = tt.DonneBulle().AttributsA(tt.DonneBulle().Longueur() - 1).Attributs();
    ASSERT_TRUE(a.police.has_value());
    // The font goes from 11 to 16.5 and the first tab stop from 16 to 24, so the text still starts
    // at the same place relative to the icons.
    EXPECT_DOUBLE_EQ(a.police->taille, 11 * 1.5);
    EXPECT_EQ(tt.DonneStyleBulle().tabulations.front(), 24);
    EXPECT_EQ(texo->textSizeMultiplier(), 1.5);
}

TEST_F(Infobulle, ThePanelNeverBecomesKeyAndValidatesThroughTheChain)
{
    TexoTooltipPanel& p = texo->panneau();
    // A tooltip that took the keyboard focus would pull it from the text being corrected.
    EXPECT_FALSE(p.canBecomeKeyWindow());
    EXPECT_EQ(p.Alpha(), 0.95);
    EXPECT_EQ(p.Propriete("sansBordure"), "1");
    EXPECT_EQ(p.Propriete("jamaisCle"), "1");
    EXPECT_TRUE(p.validateMenuItem("performClose:"));
    EXPECT_FALSE(p.validateMenuItem("copy:")) << "nobody answers";
    // The first link has no opinion, the second decides, and the third would accept anything.
    // "paste:" is refused by the second, which shows that a false answer ends the search as a true
    // one does.
    p.metsChaineValidation({[](const std::string&) { return std::optional<bool>(); },
                            [](const std::string& a) { return std::optional<bool>(a == "copy:"); },
                            [](const std::string&) { return std::optional<bool>(true); }});
    EXPECT_TRUE(p.validateMenuItem("copy:"));
    EXPECT_FALSE(p.validateMenuItem("paste:")) << "the first that answers decides";
    tt.mesDrapeaux = 1;
    const TooltipCocoa::Item items[] = {{"a", "", 0, 0, false, false, 0}};
    tt.MetsItems(1, items);
    tt.Montre(Point{0, 0});
    EXPECT_TRUE(texo->isChildOf(&parent));
    // Ordering the panel out must also detach it from the parent, not just make it invisible.
    p.orderOut();
    EXPECT_FALSE(texo->isVisible());
    EXPECT_FALSE(texo->isChildOf(&parent));
}

TEST_F(Infobulle, BadInputShowsAndFollowsNothing)
{
    const TooltipCocoa::Item items[] = {{"a", "m", 0, 0, false, false, 0}, {"b", "", 0, 0, true, false, 0}};
    tt.MetsItems(2, items);
    // There are two rows, so 7 is out of range and the check mark stays on row 1. The mark is part
    // of the spelling itself: a hook and a tab before "b".
    tt.MetsCrochet(7);
    EXPECT_EQ(tt.DonneItem(1)->graphie, std::string(TooltipCocoa::kCrochet) + "\tb") << "unchanged";
    EXPECT_EQ(tt.DonneIndexCoche(), 1);
    EXPECT_EQ(tt.DonneItem(2), nullptr);
    texo->afficheItem(*tt.DonneItem(0), 9);  // beyond the rows: ignored
    // A count with a null array gives 0 rows, so the array is not read.
    EXPECT_EQ(tt.MetsItems(3, nullptr), 0);
    // An empty message, a link 0 and a click beyond the rows reach no
    // controller and break nothing.
    EXPECT_TRUE(texo->textViewClickedOnLink(""));
    EXPECT_TRUE(texo->textViewClickedOnLink("#"));
    texo->clic(texo->matriceGraphie(), 5, 1, 0);
    std::string s;
    EXPECT_FALSE(tt.DonneSelection(s));
    // A missing image gives an empty cell.
    const TexoTextAttachmentCell off = *TexoTooltip::CelluleDeBouton(0, 1);
    EXPECT_TRUE(off.image().empty());
    plat::ui::ContexteDessin c;
    off.dessine(c, Rect{0, 0, 14, 14});
    EXPECT_TRUE(c.Liste().empty());
}

TEST_F(Infobulle, ADoubleClickSelectsTheWordOfTheExplanation)
{
    Remplis(tt, "\tmot choisi");
    texo->setNbItems(0, &tt, -1);
    texo->editeurVue().MetsCadre(Rect{0, 0, 300, 40});
    // The frame and the limits are set by hand, because the panel is not shown and nothing else
    // lays out the view. Without them the point could not be matched to a character.
    texo->editeurVue().MetsLimites(Rect{0, 0, 300, 40});
    // "choisi" starts at byte 5: 5.5 units a character at 11 points.
    texo->editeurVue().mouseDown(Point{1 + 7 * 5.5, 3 + 4}, 2);
    EXPECT_EQ(texo->selection(), "choisi");
    EXPECT_EQ(std::string(tt.DonneMot().PreteCString(UniChaine::kCodageUTF8)), "choisi");
}

}  // namespace

namespace {

TEST(InfobulleFond, TheRoundedPanelItsGradientsAndItsSeparatorLines)
{
    TexoTooltipView v(Rect{0, 0, 200, 100});
    v.MetsLimites(Rect{0, 0, 200, 100});
    // Draws the view again into a fresh recording context each time, so a call sees nothing of the
    // drawing before it. Strokes give the separator lines and axial gradients give the number of
    // painted areas, two for each.
    const auto traits = [&v] {
        plat::ui::ContexteDessin c;
        v.Dessine(c, v.Limites());
        std::vector<plat::ui::Couleur> couleurs;
        int degrades = 0;
        for (const plat::ui::ElementAffichage& e : c.Liste()) {
            if (e.genre == plat::ui::ElementAffichage::Trace) couleurs.push_back(e.couleur);
            if (e.genre == plat::ui::ElementAffichage::DegradeAxial) ++degrades;
        }
        return std::make_pair(couleurs, degrades);
    };
    // Rows only: the line right of the spellings.
    v.setRectGraphie(Rect{0, 0, 40, 100}, Rect{40, 0, 160, 100}, Rect{});
    auto [lignes, degrades] = traits();
    EXPECT_EQ(lignes, (std::vector<plat::ui::Couleur>{TexoTooltipView::kLigneFoncee}));
    EXPECT_EQ(degrades, 4) << "two areas, two stretches each";
    // With the bubble under the messages: its two lines, dark then light.
    v.setRectGraphie(Rect{0, 0, 40, 30}, Rect{40, 0, 160, 30}, Rect{0, 30, 200, 70});
    std::tie(lignes, degrades) = traits();
    EXPECT_EQ(lignes, (std::vector<plat::ui::Couleur>{TexoTooltipView::kLigneFoncee, TexoTooltipView::kLigneFoncee,
                                                      TexoTooltipView::kLigneClaire}));
    EXPECT_EQ(degrades, 6);
    // A bubble alone: no line.
    v.setRectGraphie(Rect{}, Rect{}, Rect{0, 0, 200, 100});
    std::tie(lignes, degrades) = traits();
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(degrades, 2);
}

}  // namespace

namespace {

TEST(InfobulleCurseur, ThePointingHandComesFiftyMillisecondsLaterAndLeavingCancelsIt)
{
    auto horloge = std::make_shared<testui::MinuteurFactice>();
    // The fake clock replaces a timer shared by the whole process. The previous one is kept and
    // put back at the end so that other tests are not left with a clock that stands still.
    auto ancien = plat::ui::Minuteur::Installe(horloge);
    {
        plat::ui::Fenetre parent(Rect{0, 0, 400, 300});
        TexoTooltip texo(&parent, nullptr, [] { return static_cast<CtrlCorrecteur*>(nullptr); });
        texo.mouseEntered(TexoTooltip::kCurseurMain);
        // At 40 ms the hand must not show yet. The next step brings the total to 60 ms, past the
        // 50 ms delay.
        horloge->Avance(std::chrono::milliseconds(40));
        EXPECT_EQ(texo.curseurCourant(), TexoTooltip::kCurseurFleche);
        horloge->Avance(std::chrono::milliseconds(20));
        EXPECT_EQ(texo.curseurCourant(), TexoTooltip::kCurseurMain);
        texo.mouseExited();
        EXPECT_EQ(texo.curseurCourant(), TexoTooltip::kCurseurFleche);
        texo.mouseEntered(TexoTooltip::kCurseurMain);
        texo.mouseExited();
        horloge->Avance(std::chrono::milliseconds(100));
        EXPECT_EQ(texo.curseurCourant(), TexoTooltip::kCurseurFleche) << "cancelled";
        // Started and left pending on purpose. The destructor has to cancel it, or the last
        // advance of the clock would call into a destroyed tooltip.
        texo.mouseEntered(TexoTooltip::kCurseurMain);
    }
    // Gone before its delay: nothing runs on it.
    horloge->Avance(std::chrono::milliseconds(100));
    plat::ui::Minuteur::Installe(ancien);
}

}  // namespace

namespace {

// The text runs a bubble draws: their text and rectangle.
std::vector<std::pair<std::string, Rect>> TextesDessines(TexoTooltipBulle& bulle)
{
    // The view draws into a context that records its elements, so positions can be compared with
    // the layout without looking at pixels.
    plat::ui::ContexteDessin c;
    bulle.Dessine(c, bulle.Limites());
    std::vector<std::pair<std::string, Rect>> r;
    for (const plat::ui::ElementAffichage& e : c.Liste())
        if (e.genre == plat::ui::ElementAffichage::Texte) r.emplace_back(e.texte, e.rect);
    return r;
}

}  // namespace

TEST_F(Infobulle, TheExplanationIsMeasuredAsItIsDrawn)
{
    // Fixed metrics: 5.5 a character of the small font, 6.05 in bold.
    tt.mesDrapeaux = 1;
    tt.AjouteBoutonLien(579, 1);
    // One button for three tabs: the icon goes before the first tab, and the two tabs of the
    // second line stand alone.
    Remplis(tt, "\t\vSTitre\vs – ab\r\tcd\teéf");
    texo->setNbItems(0, &tt, -1);
    const plat::ui::TexteAttribue& b = tt.DonneBulle();
    const StyleParagrapheTT& style = tt.DonneStyleBulle();
    ASSERT_EQ(style.tabulations.front(), 16);
    // `Dispose` does not know the icons by itself. Without these widths the first line would be
    // measured as if the button took no room of its own.
    const TexoTooltipBulle::LargeurIcone icones = TexoTooltipBulle::LargeursIcones(*texo);
    const TexoTooltipBulle::MiseEnPage m = TexoTooltipBulle::Dispose(b, style, 11, 400, icones);
    ASSERT_EQ(m.lignes.size(), 2u);
    // The first line: the button's icon, the tab to 16, «Titre» in bold,
    // « – ab»; the second: the tab to 16, «cd», the tab to 32, «eéf».
    const double icone = tt.IconeA(0)->cellFrameForTextContainer(true, nullptr).largeur;
    ASSERT_GT(icone, 0);
    // The icon must end before the first stop. If it were 16 or wider, the tab would go on to the
    // stop at 32 and all the positions below would shift.
    ASSERT_LT(icone, 16);
    const double titre = 5 * 0.55 * 11, suite = 5 * 0.5 * 11;
    // The title is 30.25 wide and the rest 27.5, so the line is 73.75 and `plusLarge` is rounded
    // up to 74. The second line ends at 32 + 16.5 = 48.5.
    EXPECT_DOUBLE_EQ(m.lignes[0].rect.largeur, 16 + titre + suite);
    EXPECT_DOUBLE_EQ(m.lignes[1].rect.largeur, 32 + 3 * 5.5);
    EXPECT_EQ(m.plusLarge, std::ceil(16 + titre + suite));
    std::vector<std::pair<long, double>> places;
    for (const TexoTooltipBulle::Morceau& x : m.morceaux)
        if (x.genre == TexoTooltipBulle::Morceau::Texte) places.emplace_back(x.debut, x.x);
    // Finds a piece by the byte offset where it starts. A text that does not begin a piece gives
    // -1, which fails the comparison instead of matching by chance.
    const auto place = [&](const std::string& mot) {
        const long i = static_cast<long>(b.Texte().find(mot));
        for (auto [debut, x] : places)
            if (debut == i) return x;
        return -1.0;
    };
    EXPECT_EQ(place("Titre"), 16);
    EXPECT_DOUBLE_EQ(place("– ab"), 16 + titre + 5.5) << "after the space of its run";
    EXPECT_EQ(place("cd"), 16);
    // "cd" ends at 27, so the next stop is 32. The accented letter takes two bytes but counts as
    // one character in the width.
    EXPECT_EQ(place("eéf"), 32);
    // The view draws each run where it was measured, and the widest run
    // ends at the measured width.
    TexoTooltipBulle& bulle = texo->editeurVue();
    // The frame is 400 plus both margins, which leaves the text the same width as the measurement
    // above. With another width the lines could break differently.
    bulle.MetsCadre(Rect{0, 0, 400 + 2 * TexoTooltip::kMargeTexteX, 100});
    bulle.MetsLimites(Rect{0, 0, 400 + 2 * TexoTooltip::kMargeTexteX, 100});
    double droite = 0;
    for (const auto& [texte, r] : TextesDessines(bulle)) {
        droite = std::max(droite, r.x + r.largeur - 1 - TexoTooltip::kMargeTexteX);
        if (texte == "eéf") {
            EXPECT_EQ(r.x - TexoTooltip::kMargeTexteX, 32);
        }
    }
    EXPECT_LE(droite, m.plusLarge);
    // The widest run ends at 73.75, between 73 and 74. A drawing that used other font metrics than
    // the measurement would fall outside that unit.
    EXPECT_GT(droite, m.plusLarge - 1);
    // A link's tracking rectangle is where its title is drawn.
    bulle.resetCursorRects();
    const long debutTitre = static_cast<long>(b.Texte().find("Titre"));
    bool vu = false;
    for (const TexoTooltipBulle::Zone& z : bulle.zones())
        if (z.debut == debutTitre) {
            vu = true;
            EXPECT_NEAR(z.rect.x + 1, 16 + TexoTooltip::kMargeTexteX, 1e-9);
            EXPECT_NEAR(z.rect.largeur, titre, 1e-9);
        }
    EXPECT_TRUE(vu);
    // The character under a point is the one drawn there.
    const Point dansE{TexoTooltip::kMargeTexteX + 32 + 5.5 + 1, TexoTooltip::kMargeTexteY + m.lignes[1].rect.y + 2};
    EXPECT_EQ(bulle.indexEnPoint(dansE), static_cast<long>(b.Texte().find("éf")));
    // Narrow: lines break between words, none measured wider than the width.
    const TexoTooltipBulle::MiseEnPage etroite = TexoTooltipBulle::Dispose(b, style, 11, 60, icones);
    EXPECT_GT(etroite.lignes.size(), 2u);
    for (const plat::ui::FragmentLigne& l : etroite.lignes) EXPECT_LE(l.rect.x + l.rect.largeur, 60) << l.debut;
}

TEST(InfobulleMesure, AWordWiderThanTheLineIsCutAndTabsPastTheLastStopGoOnAtIntervals)
{
    plat::ui::TexteAttribue t;
    // The attributes carry no font of their own, so the size 10 passed to `Dispose` applies and
    // each character is 5 wide.
    t.Ajoute(std::string(30, 'x') + "\ta\t\t\tb\tc", std::make_shared<const plat::ui::AttributsTexte>());
    StyleParagrapheTT style;
    style.tabulations = {16, 32, 48};
    // 30 characters of 5 at a width of 50: lines of 10 characters.
    const TexoTooltipBulle::MiseEnPage etroite = TexoTooltipBulle::Dispose(t, style, 10, 50);
    // Checked with an assertion that stops the test, since the lines are indexed just below.
    ASSERT_GE(etroite.lignes.size(), 3u);
    EXPECT_EQ(etroite.lignes[0].longueur, 10);
    EXPECT_EQ(etroite.lignes[1].longueur, 10);
    EXPECT_EQ(etroite.lignes[0].rect.largeur, 50);
    // Wide: past the last stop (48) the stops are 28 apart: after the x's
    // (150) 160, after «a» 188, 216, 244, after «b» 272.
    const TexoTooltipBulle::MiseEnPage m = TexoTooltipBulle::Dispose(t, style, 10, 400);
    ASSERT_EQ(m.lignes.size(), 1u);
    std::vector<double> tabs;
    for (const TexoTooltipBulle::Morceau& x : m.morceaux)
        if (x.genre == TexoTooltipBulle::Morceau::Tabulation) tabs.push_back(x.x + x.largeur);
    // The x's end at 150, beyond the stops 76, 104 and 132, so the first tab goes to 48 + 4 * 28 =
    // 160. Three tabs in a row each advance by a whole interval, and "c" from 272 ends at 277.
    EXPECT_EQ(tabs, (std::vector<double>{160, 188, 216, 244, 272}));
    EXPECT_EQ(m.plusLarge, 277);
    // An empty text gives no line at all, not one empty line, so callers cannot count on a first
    // line being there.
    EXPECT_TRUE(TexoTooltipBulle::Dispose(plat::ui::TexteAttribue{}, style, 10, 50).lignes.empty());
}
