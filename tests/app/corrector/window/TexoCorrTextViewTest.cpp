// The corrector's text view on the fixed metrics, with a delegate of the
// test's: the clickable elements of the visible underlines, the waits of a
// mouse down on the test clock, the context click, the selection by words,
// the size multiplier, the emptying; the underline drawing into the
// recording context; the typesetter's line breaks; the tooltip's rows.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoLayoutManager.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TexoTypesetter.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/corrector/window/TraitsSoulignes.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using plat::ui::ContexteDessin;
using plat::ui::ElementAffichage;
using plat::ui::EvenementSouris;
using plat::ui::Point;
using plat::ui::Rect;
using plat::ui::SegmentChemin;
using K = FenCorrecteurCocoa;
using namespace std::chrono_literals;

// Colour attributes are written as text: red, green and blue from 0 to 65535, then an alpha from 0
// to 1. This one is drawn with a red of 57054 / 65535 and full opacity.
const std::string kRouge = "57054,0,0,1";

// Records what the view asks; answers as told.
class DelegueEssai : public DelegueCorrTextView, public ProprietaireSuivi {
public:
    struct Clic {
        int nbClics;
        bool avecDrapeau;
        bool pourMenu;
    };
    // Each call is recorded before it is answered, so a test can count calls even when the click
    // is refused. apresDelai is null when the caller accepts no delay, as for the context menu,
    // hence the test before writing to it; avecDrapeau keeps which of the two happened.
    bool clicDansFenCorr(const EvenementSouris& e, bool* apresDelai, bool pourMenuC) override
    {
        clics.push_back(Clic{e.nbClics, apresDelai != nullptr, pourMenuC});
        if (apresDelai != nullptr) *apresDelai = demandeDelai;
        return traite;
    }
    void invalidateCursorRects() override { ++invalidations; }
    // With no controller the view has nobody to ask whether text may be removed, which is why
    // "cut:" is disabled in these tests.
    CtrlCorrecteur* controleurCorrection() const override { return nullptr; }
    bool selectionToucheRect(const Rect&) override { return false; }
    // Tracking events come back to this same object, so mouseEntered and mouseExited below can log
    // them in the order they arrive.
    ProprietaireSuivi* proprietaireSuivi() override { return this; }
    // The three output values are written only when the answer is true; a caller must not read
    // them after false.
    bool tooltipVisible(Rect& cadre, std::int32_t& debut, std::int32_t& fin) override
    {
        if (!tooltip) return false;
        cadre = cadreTooltip;
        debut = debutTooltip;
        fin = finTooltip;
        return true;
    }
    // The view gives its line rectangles relative to the text, so the inset is added here. The 4
    // must match the MetsMarge(4, 4) of the views under test: the first character, at (0, 0) in
    // the text, gets an element at (4, 4).
    std::vector<Rect> rectArrayForCharacterRange(std::int32_t debut, std::int32_t longueur) const override
    {
        std::vector<Rect> v = vue->RectanglesLignes(debut, longueur);
        for (Rect& r : v) {
            r.x += 4;
            r.y += 4;
        }
        return v;
    }
    void mouseEntered(const EvenementSuivi& e) override { suivi.push_back("entre " + std::to_string(e.tag)); }
    void mouseExited(const EvenementSuivi& e) override { suivi.push_back("sort " + std::to_string(e.tag)); }

    // Not owned, and read without a check by rectArrayForCharacterRange, so it must point at a
    // live view before the cursor rectangles are built. A test that makes its own view sets it
    // again.
    TexoCorrTextView* vue = nullptr;
    std::vector<Clic> clics;
    std::vector<std::string> suivi;
    bool traite = false;
    // Answered through apresDelai: true asks the view to wait for a possible second press before
    // giving the click to the text system.
    bool demandeDelai = false;
    int invalidations = 0;
    bool tooltip = false;
    Rect cadreTooltip{};
    std::int32_t debutTooltip = 0, finTooltip = 0;
};

class VueCorrecteur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installe hands back the clock it replaces, which TearDown needs. The test clock goes in
        // before the view is built so that no wait of the view runs on real time.
        ancienMinuteur = plat::ui::Minuteur::Installe(horloge);
        // 4 + 30 × 6.5 + 4 = 203: exactly 30 characters fit between the two margins, which the
        // wrapping tests count on.
        vue = std::make_unique<TexoCorrTextView>(Rect{0, 0, 4 + 30 * 6.5 + 4, 200});
        vue->MetsMarge(plat::ui::Taille{4, 4});
        vue->MetsDelegueCorr(&delegue);
        delegue.vue = vue.get();
    }
    void TearDown() override
    {
        // The view goes while the test clock is still installed; the other order would let it
        // outlive the clock its waits were started on.
        vue.reset();
        plat::ui::Minuteur::Installe(ancienMinuteur);
    }
    // Inserts at the start and removes nothing, so a second call puts its text before the first
    // one's; call vide() first to start again.
    void Texte(const std::string& t) { vue->Stockage().Remplace(0, 0, t); }
    // An underline over [debut, fin) (ASCII texts: bytes are characters).
    void Souligner(long debut, long fin, const std::string& style, const std::string& couleur,
                   const std::string& special = {}, const void* objet = reinterpret_cast<const void*>(0x1000))
    {
        plat::ui::StockageTexte& s = vue->Stockage();
        char p[32];
        std::snprintf(p, sizeof p, "%p", objet);
        // The underline's identity is its pointer printed as text. The addresses used by default
        // are made up and only compared, so two underlines need different ones to be told apart.
        // Attributes take a start and a length, hence fin - debut.
        s.MetsAttributTemporaire(debut, fin - debut, K::kAttributObjetSouligne, p);
        s.MetsAttributTemporaire(debut, fin - debut, K::kAttributSoulignement, style);
        s.MetsAttributTemporaire(debut, fin - debut, K::kAttributCouleurSoulignement, couleur);
        // Left out when empty, so that a plain underline has no such attribute at all rather than
        // an empty one.
        if (!special.empty()) s.MetsAttributTemporaire(debut, fin - debut, K::kAttributStyleSouligne, special);
    }
    EvenementSouris Souris(EvenementSouris::Genre g, Point p, int nb = 1, unsigned mods = 0)
    {
        EvenementSouris e;
        e.genre = g;
        e.point = p;
        e.nbClics = nb;
        e.modificateurs = mods;
        return e;
    }
    // The point over the character (first line).
    static Point SurCaractere(int i) { return Point{4 + i * 6.5 + 3, 4 + 8}; }
    static std::vector<traits_soulignes::Trait> Traits(const ContexteDessin& c) { return traits_soulignes::Traits(c); }

    std::shared_ptr<testui::MinuteurFactice> horloge = std::make_shared<testui::MinuteurFactice>();
    std::shared_ptr<plat::ui::Minuteur> ancienMinuteur;
    DelegueEssai delegue;
    std::unique_ptr<TexoCorrTextView> vue;
};

// ---- Drawing

TEST_F(VueCorrecteur, AThickUnderlineIsOneSegmentClippedToItsIntegralRectangle)
{
    Texte("un mot faux ici");
    Souligner(3, 6, "2", kRouge);
    ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    const auto traits = Traits(c);
    ASSERT_EQ(traits.size(), 1u);
    // "mot": x 19.5 to 39, 16.25 high, made integral.
    EXPECT_EQ(traits[0].decoupe, (Rect{19, 0, 20, 17}));
    const ElementAffichage& t = *traits[0].trace;
    // Twice a 25th of the height in whole pixels (at least one).
    EXPECT_DOUBLE_EQ(t.epaisseur, 2);
    EXPECT_EQ(t.couleur, (plat::ui::Couleur{57054 / 65535.0, 0, 0, 1}));
    const auto& s = t.chemin.Segments();
    // A move to the left end, then one straight line to the right end.
    ASSERT_EQ(s.size(), 2u);
    // Depth 0.75 of the baseline's offset above the line's bottom (16.25
    // high, its baseline at 13: 3.25), the line in the descent.
    const double decalage = std::floor(-(0.75 * 3.25 + 2) / 2) + 1;
    EXPECT_EQ(s[0].genre, SegmentChemin::Deplace);
    EXPECT_DOUBLE_EQ(s[0].x, 19);
    // In numbers: 0.75 × 3.25 = 2.4375, then -(2.4375 + 2) / 2 = -2.21875, floored to -3, plus
    // half the thickness gives y = -2.
    EXPECT_NEAR(s[0].y, decalage, 1e-9);
    EXPECT_DOUBLE_EQ(s[1].x, 39);
    // The whole is translated by the inset, then to the rectangle's bottom.
    std::vector<Point> translations;
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Translation) translations.push_back(e.p0);
    ASSERT_EQ(translations.size(), 2u);
}

TEST_F(VueCorrecteur, ADottedUnderlineIsDashesOfTwiceTheThicknessWithGapsOfIt)
{
    Texte("un mot faux ici");
    Souligner(7, 11, "258", kRouge);
    ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    const auto traits = Traits(c);
    ASSERT_EQ(traits.size(), 1u);
    // The thickness is the same 2 as for the plain thick line, so dashes are 4 long and gaps 2.
    const double t = 2;
    const double trait = std::rint(2 * t), blanc = std::rint(t);
    const auto& s = traits[0].trace->chemin.Segments();
    // Two dashes at least, so that the loop compares a gap and size() - 2 below cannot wrap
    // around.
    ASSERT_GE(s.size(), 4u);
    // "faux": 45.5 to 71.5, integral 45 to 72.
    EXPECT_EQ(traits[0].decoupe, (Rect{45, 0, 27, 17}));
    // Segments go in pairs, a move to the start of a dash and a line to its end, so i steps over
    // whole dashes.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        EXPECT_DOUBLE_EQ(s[i + 1].x - s[i].x, trait);
        if (i + 2 < s.size()) {
            EXPECT_DOUBLE_EQ(s[i + 2].x - s[i + 1].x, blanc);
        }
    }
    // The last dash must start inside the rectangle but may end past it, the clip cutting the
    // rest. With dashes starting at 45, 51, 57, 63 and 69, the last one would run to 73 for a
    // right edge of 72.
    EXPECT_LT(s[s.size() - 2].x, 72);
}

TEST_F(VueCorrecteur, AWavyLineAndTheVerticalMarkAreQuadraticWaves)
{
    Texte("un mot faux ici");
    // The special style picks the shape: "1" waves along the line, "2" is the vertical mark. The
    // second call has its own object so that the two stay separate underlines.
    Souligner(3, 6, "1", kRouge, "1");
    Souligner(12, 13, "1", "65535,34952,0,1", "2", reinterpret_cast<const void*>(0x2000));
    ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    const auto traits = Traits(c);
    ASSERT_EQ(traits.size(), 2u);
    // m = 0.975, the amplitude a = 1.2675 and the wavelength p = 3.042, all derived from the same
    // depth of 0.75 × 3.25 as the straight line.
    const double m = 0.75 * 3.25 * 0.4, a = 1.3 * m, p = 2.4 * a;
    // Along the line: waves from x 19 for 20 points.
    const auto& w = traits[0].trace->chemin.Segments();
    // One move, then two curves a wave. 20 / 3.042 is about 6.6, rounded up to 7 waves so that the
    // whole width is covered: 15 segments.
    ASSERT_EQ(w.size(), 1u + 2 * static_cast<std::size_t>(std::ceil(20 / p)));
    EXPECT_EQ(w[1].genre, SegmentChemin::Quadratique);
    // The control point is a quarter of a wave along and the curve ends at half a wave; the next
    // curve bends the other way, so their control points are 2a apart in height.
    EXPECT_NEAR(w[1].cx, 19 + p / 4, 1e-9);
    EXPECT_NEAR(w[1].x, 19 + p / 2, 1e-9);
    EXPECT_NEAR(w[2].cy - w[1].cy, 2 * a, 1e-9);
    // The mark runs down the page from the line's top (17 - 16.25).
    const auto& v = traits[1].trace->chemin.Segments();
    EXPECT_NEAR(v[0].x, 0, 1e-9);
    EXPECT_NEAR(v[0].y, 17 - 16.25, 1e-9);
    EXPECT_NEAR(v[1].y, 17 - 16.25 + p / 2, 1e-9);
    // For the mark the axes are swapped: it advances in y by half a wave a curve and swings in x
    // by the amplitude.
    EXPECT_NEAR(v[1].cx, a, 1e-9);
    EXPECT_EQ(traits[1].trace->couleur, (plat::ui::Couleur{1, 34952 / 65535.0, 0, 1}));
}

TEST_F(VueCorrecteur, ALowBaselineGivesTheDepthOfTheBaselineItself)
{
    struct Cas {
        double base;
        double profondeur;
    };
    // The depth is three quarters of the baseline's offset, unless that falls under 2, when the
    // offset itself is taken. 0.75 × 2.6 = 1.95 is too little, so the depth is 2.6; 0.75 × 8/3 = 2
    // is just enough, so it is 2; an offset of 4 gives 3.
    for (const Cas& cas : {Cas{2.0, 2.0}, Cas{2.6, 2.6}, Cas{8.0 / 3, 2.0}, Cas{4.0, 3.0}}) {
        ContexteDessin c;
        TexoLayoutManager::AttributsSouligne a;
        a.style = 1;
        a.couleur = plat::ui::Couleur::Noir();
        // Drawn directly, without the view, so that the baseline can be chosen. A height of 25
        // gives a thickness of 25 / 25 = 1.
        TexoLayoutManager::DessineSouligne(c, a, Rect{0, 0, 10, 25}, 1, cas.base, Point{}, 25);
        const auto traits = Traits(c);
        ASSERT_EQ(traits.size(), 1u);
        const double t = 1;
        // For the offset 2.6: -(2.6 + 1) / 2 = -1.8, floored to -2, plus half the thickness gives
        // -1.5.
        EXPECT_NEAR(traits[0].trace->chemin.Segments()[0].y, std::floor(-(cas.profondeur + t) / 2) + t / 2, 1e-9)
            << cas.base;
    }
}

TEST_F(VueCorrecteur, NothingIsDrawnWithoutAColourNorOutsideTheRectangle)
{
    Texte("un mot faux ici\nune autre ligne");
    // A style with neither a colour nor an object: it must stay undrawn in both passes below.
    vue->Stockage().MetsAttributTemporaire(3, 3, K::kAttributSoulignement, "2");
    Souligner(16, 19, "2", kRouge);
    ContexteDessin c;
    // The second line starts at character 16 and at y = 4 + 16.25 = 20.25, below a rectangle 10
    // high, so its underline is skipped here. The pass over the whole view draws that one alone.
    vue->DessineSurcouche(c, Rect{0, 0, 200, 10});
    EXPECT_TRUE(Traits(c).empty());
    ContexteDessin tout;
    vue->DessineSurcouche(tout, vue->Limites());
    EXPECT_EQ(Traits(tout).size(), 1u);
}

TEST_F(VueCorrecteur, AnUnderlineOverTwoLinesIsDrawnOnEachClippedToItsLine)
{
    // 30 characters a line: "aaaa..." then the underlined words wrap.
    Texte("aaaaaaaaaaaaaaaaaaaaaaaaa bbbb cccc dddd");
    // The underlined range is "bbbb cccc". 25 letters, a space and "bbbb" fill the 30 characters
    // of the first line, so "cccc" opens the second.
    Souligner(26, 35, "2", kRouge);
    ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    const auto traits = Traits(c);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[0].decoupe.y, 0);
    // The second line's top, 16.25, is rounded down to 16 when its rectangle is made integral.
    EXPECT_EQ(traits[1].decoupe.y, 16);
}

TEST_F(VueCorrecteur, TheViewDrawsItsTextThenItsUnderlines)
{
    Texte("un mot");
    Souligner(3, 6, "2", kRouge);
    ContexteDessin c;
    vue->DessineTout(c);
    std::vector<ElementAffichage::Genre> genres;
    // Translations and clips are left out; only the order of text and strokes counts, the
    // underline being drawn over the glyphs.
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Texte || e.genre == ElementAffichage::Trace) genres.push_back(e.genre);
    EXPECT_EQ(genres, (std::vector<ElementAffichage::Genre>{ElementAffichage::Texte, ElementAffichage::Trace}));
}

// ---- Typesetter

TEST_F(VueCorrecteur, AOneCharacterSpecialRunIsNeverLeftAloneAtALineEnd)
{
    // Room for 8 characters: "aaaa bb" and its space fill the first line exactly, and "cccc"
    // starts at character 8.
    vue->MetsCadre(Rect{0, 0, 4 + 8 * 6.5 + 4, 100});
    Texte("aaaa bb cccc");
    // Without a mark the first line ends with "bb".
    EXPECT_EQ(vue->RectanglesLignes(8, 1)[0].x, 0);
    // A vertical mark on the space after "bb": the line breaks before "bb".
    Souligner(7, 8, "1", "65535,34952,0,1", "2");
    const auto bb = vue->RectanglesLignes(5, 2);
    ASSERT_EQ(bb.size(), 1u);
    EXPECT_EQ(bb[0].x, 0);
    EXPECT_EQ(bb[0].y, 16.25);
    // "bb cccc" is 7 characters long and fits on the second line, so moving "bb" down adds no
    // third line.
    EXPECT_EQ(vue->Lignes().size(), 2u);
    // The index is that of the character that would open the next line. Before 8 stands the marked
    // space, a special run one character long, so the break is refused; before 5 stands a plain
    // space. Index 0 has nothing before it and must be accepted without looking there.
    EXPECT_FALSE(TexoTypesetter::sharedTypesetter().shouldBreakLineByWordBeforeCharacterAtIndex(vue->Stockage(), 8));
    EXPECT_TRUE(TexoTypesetter::sharedTypesetter().shouldBreakLineByWordBeforeCharacterAtIndex(vue->Stockage(), 5));
    EXPECT_TRUE(TexoTypesetter::sharedTypesetter().shouldBreakLineByWordBeforeCharacterAtIndex(vue->Stockage(), 0));
    EXPECT_EQ(&TexoTypesetter::sharedTypesetter(), &TexoTypesetter::sharedTypesetter());
}

TEST_F(VueCorrecteur, TheLastLineOfAParagraphGetsTheSpacingOfTheOthers)
{
    Rect r{0, 0, 100, 16}, u{0, 0, 80, 16};
    // Both rectangles are changed in place, and only when the flag for a paragraph's last line is
    // set: 16 + 3 = 19 for the fragment and for its used part alike.
    TexoTypesetter::sharedTypesetter().willSetLineFragmentRect(r, u, false, 3);
    EXPECT_EQ(r.hauteur, 16);
    TexoTypesetter::sharedTypesetter().willSetLineFragmentRect(r, u, true, 3);
    EXPECT_EQ(r.hauteur, 19);
    EXPECT_EQ(u.hauteur, 19);
}

// ---- Clickable elements

TEST_F(VueCorrecteur, EveryVisibleUnderlineOrBackgroundGetsElementsOneALine)
{
    Texte("aaaaaaaaaaaaaaaaaaaaaaaaa bbbb cccc dddd");
    Souligner(0, 4, "2", kRouge);
    Souligner(26, 35, "2", kRouge, {}, reinterpret_cast<const void*>(0x2000));
    vue->Stockage().MetsAttributTemporaire(36, 4, K::kAttributFond, "0,0,65535,1");
    vue->resetCursorRects();
    const auto& e = vue->elementsCliquables();
    // One for "aaaa", two for the underline that wraps after "bbbb", one for the background on
    // "dddd".
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0]->frame(), (Rect{4, 4, 26, 16.25}));
    EXPECT_EQ(e[1]->objetSouligne(), e[2]->objetSouligne());
    EXPECT_NE(e[1]->frame().y, e[2]->frame().y);
    // The background run: an element without underline object.
    EXPECT_FALSE(e[3]->objetSouligne().has_value());
    // Each has its arrow cursor and its tracking rectangle.
    EXPECT_EQ(vue->rectsCurseur().size(), 4u);
    EXPECT_EQ(vue->rectsSuivi().size(), 4u);
    // Entering and leaving are reported by tag, so each element needs one of its own, and 0 is not
    // a valid one.
    for (const auto& el : e) EXPECT_NE(el->tag(), 0);
    EXPECT_EQ(e[0]->description(), "ElementCliquable {{4, 4}, {26, 16.25}}");
    // Rebuilt: the old rectangles go.
    vue->resetCursorRects();
    // Still 4 and not 8: a rebuild must remove the former tracking rectangles, or each hover would
    // be told several times.
    EXPECT_EQ(vue->rectsSuivi().size(), 4u);
}

TEST_F(VueCorrecteur, TheMouseTestOfAnUnderlineLooksAtItsFirstElementOnly)
{
    Texte("aaaaaaaaaaaaaaaaaaaaaaaaa bbbb cccc dddd");
    const void* objet = reinterpret_cast<const void*>(0x2000);
    Souligner(26, 35, "2", kRouge, {}, objet);
    vue->resetCursorRects();
    // The made-up address is taken as a SouligneCocoa and then converted to its base, so that the
    // conversion applies the offset of the base if there is one. Casting 0x2000 straight to
    // Souligne* could give a pointer that does not compare equal.
    const std::optional<Souligne*> valeur(static_cast<Souligne*>(reinterpret_cast<SouligneCocoa*>(0x2000)));
    ASSERT_EQ(vue->elementsCliquables().size(), 2u);
    // The pointer has not moved over the view yet, so there is no position to test.
    EXPECT_FALSE(vue->sourisDansZoneSouligne(valeur));
    // On the second line's part.
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, Point{10, 4 + 16.25 + 5}));
    EXPECT_FALSE(vue->sourisDansZoneSouligne(valeur));
    // On the first.
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, Point{4 + 27 * 6.5, 10}));
    EXPECT_TRUE(vue->sourisDansZoneSouligne(valeur));
    EXPECT_FALSE(vue->sourisDansZoneSouligne(std::nullopt));
}

// Leaving must come first when the pointer goes straight from one underline to another, so that
// the owner drops the old one before it takes the new one.
TEST_F(VueCorrecteur, TrackingRectanglesTellEnteringAndLeavingLeavingFirst)
{
    Texte("un mot faux ici");
    Souligner(3, 6, "2", kRouge);
    Souligner(7, 11, "2", kRouge, {}, reinterpret_cast<const void*>(0x2000));
    vue->resetCursorRects();
    const long t1 = vue->elementsCliquables()[0]->tag(), t2 = vue->elementsCliquables()[1]->tag();
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, SurCaractere(4)));
    // The same place again: staying inside a rectangle must not report a second entry.
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, SurCaractere(4)));
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, SurCaractere(8)));
    // The pointer leaves the view from inside the second underline, which ends that hover and also
    // forgets the position.
    vue->mouseMoved(Souris(EvenementSouris::Sortie, Point{-5, -5}));
    EXPECT_EQ(delegue.suivi, (std::vector<std::string>{"entre " + std::to_string(t1), "sort " + std::to_string(t1),
                                                       "entre " + std::to_string(t2), "sort " + std::to_string(t2)}));
    EXPECT_FALSE(vue->positionSouris().has_value());
}

TEST_F(VueCorrecteur, OnlyTheVisibleUnderlinesOfALongTextGetElements)
{
    plat::ui::VueDefilement defilement(Rect{0, 0, 4 + 30 * 6.5 + 4, 100});
    auto propre = std::make_unique<TexoCorrTextView>(Rect{0, 0, 4 + 30 * 6.5 + 4, 400 * 16.25 + 8});
    // The scroll view takes ownership just after; this pointer stays good as long as defilement
    // lives.
    TexoCorrTextView* v = propre.get();
    v->MetsMarge(plat::ui::Taille{4, 4});
    defilement.MetsVueDocument(std::move(propre));
    std::string texte;
    for (int i = 0; i < 400; ++i) texte += "Une phrase avec un mot faux.\n";
    v->Stockage().Remplace(0, 0, texte);
    // Characters in a phrase with its line break; "mot" starts 19 characters into it. At 28
    // characters a phrase fits on one line, so phrase i is also line i.
    const long ligne = 29;
    for (int i = 0; i < 400; ++i) {
        char p[32];
        std::snprintf(p, sizeof p, "%p", reinterpret_cast<const void*>(0x1000 + 16 * i));
        // The object attribute alone, without style or colour, is enough to get an element.
        v->Stockage().MetsAttributTemporaire(i * ligne + 19, 3, K::kAttributObjetSouligne, p);
    }
    v->resetCursorRects();
    // 100 points show the lines from 0 to 96 (4 + 6 × 16.25 = 101.5).
    EXPECT_EQ(v->elementsCliquables().size(), 6u);
    // The sixth line runs to 101.5, so its element must be cut at the edge of the visible part.
    for (const auto& e : v->elementsCliquables()) EXPECT_LE(e->frame().y + e->frame().hauteur, 100);
    // Scrolled down, the elements follow the screen.
    defilement.DefileVers(Point{0, 3000});
    v->resetCursorRects();
    EXPECT_EQ(v->elementsCliquables().size(), 7u);
    for (const auto& e : v->elementsCliquables()) {
        EXPECT_GE(e->frame().y, 3000);
        EXPECT_LE(e->frame().y + e->frame().hauteur, 3100);
    }
}

TEST_F(VueCorrecteur, WithoutATooltipThereIsNoBridgeZone)
{
    Texte("un mot faux ici");
    vue->resetCursorRects();
    // The delegate reports no tooltip by default, so no zone is built and the mouse test must cope
    // with its absence.
    EXPECT_EQ(vue->zonePont(), nullptr);
    EXPECT_FALSE(vue->sourisDansZonePont(Souris(EvenementSouris::Deplacee, SurCaractere(4))));
}

TEST_F(VueCorrecteur, TheBridgeZoneCoversTheGapAboveTheTooltip)
{
    plat::ui::Fenetre fenetre(Rect{100, 50, 400, 300});
    auto propre = std::make_unique<TexoCorrTextView>(Rect{10, 20, 4 + 30 * 6.5 + 4, 200});
    TexoCorrTextView* v = propre.get();
    v->MetsMarge(plat::ui::Taille{4, 4});
    v->MetsDelegueCorr(&delegue);
    delegue.vue = v;
    // The window owns the view from here on; v is valid while fenetre is.
    fenetre.VueContenu().AjouteSousVue(std::move(propre));
    v->Stockage().Remplace(0, 0, "un mot faux ici");
    delegue.tooltip = true;
    delegue.debutTooltip = 3;
    delegue.finTooltip = 6;
    // The tooltip's top at the point below the word (window 10 + 4 + 1.2 h).
    const double h0 = 16.25, haut = 20 + 4 + std::rint(1.2 * h0);
    // The tooltip's frame is in screen coordinates, so the window's origin (100, 50) is added. 1.2
    // × 16.25 = 19.5 rounds to 20, which puts the top at 44 in the window and 94 on the screen.
    delegue.cadreTooltip = Rect{100 + 40, 50 + haut, 120, 60};
    v->resetCursorRects();
    ASSERT_NE(v->zonePont(), nullptr);
    const Rect z = v->zonePont()->frame();
    // Back in the view's coordinates: x = 40 - 10 = 30, and the height is what lies between the
    // line's bottom and the tooltip, 20 - 16.25 = 3.75. The zone starts at y = 44 - 20 - 3.75 =
    // 20.25, exactly under the first line, so the pointer can reach the tooltip without crossing a
    // gap.
    EXPECT_EQ(z, (Rect{40 - 10, haut - 20 - (std::rint(1.2 * h0) - h0), 120, std::rint(1.2 * h0) - h0}));
    EXPECT_TRUE(v->zonePont()->estZonePont());
    // An optional holding null: the zone takes part in the tracking, but stands for no underline.
    EXPECT_EQ(v->zonePont()->objetSouligne(), std::optional<Souligne*>(nullptr));
    EXPECT_TRUE(v->sourisDansZonePont(Souris(EvenementSouris::Deplacee, Point{z.x + 1, z.y + 1})));
    const std::size_t suivis = v->rectsSuivi().size();
    v->cacheRegionEntreSouligneEtInfobulle();
    EXPECT_EQ(v->zonePont(), nullptr);
    // Hiding the zone must also take its tracking rectangle away; otherwise it would go on
    // reporting the pointer.
    EXPECT_EQ(v->rectsSuivi().size(), suivis - 1);
    v->MetsDelegueCorr(nullptr);
}

// ---- Mouse

TEST_F(VueCorrecteur, AClickInsideTheSelectionReleasedWithin200msGoesToTheController)
{
    Texte("un mot faux ici");
    vue->MetsSelection(3, 3);
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(4)));
    // A press inside the selection may be the start of a drag, so it is held back and nobody is
    // told yet.
    EXPECT_TRUE(delegue.clics.empty());
    horloge->Avance(150ms);
    vue->mouseUp(Souris(EvenementSouris::Relachee, SurCaractere(4)));
    ASSERT_EQ(delegue.clics.size(), 1u);
    EXPECT_TRUE(delegue.clics[0].avecDrapeau);
    EXPECT_FALSE(delegue.clics[0].pourMenu);
    horloge->Avance(1s);
    // The release must cancel the pending drag, or it would start now that its delay is over.
    EXPECT_EQ(vue->nbGlissements(), 0);
}

TEST_F(VueCorrecteur, AClickHeldInsideTheSelectionStartsADrag)
{
    Texte("un mot faux ici");
    vue->MetsSelection(3, 3);
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(4)));
    horloge->Avance(250ms);
    EXPECT_EQ(vue->nbGlissements(), 1);
    vue->mouseUp(Souris(EvenementSouris::Relachee, SurCaractere(4)));
    // Once the drag has started, the release belongs to it and is not reported as a click.
    EXPECT_TRUE(delegue.clics.empty());
    EXPECT_EQ(delegue.invalidations, 1);
}

TEST_F(VueCorrecteur, AShiftClickAndAClickOutsideTheSelectionGoToTheControllerAtOnce)
{
    Texte("un mot faux ici");
    vue->MetsSelection(3, 3);
    // The point is inside the selection, but the shift key shows that the selection is to be
    // extended, so the press is not held.
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(4), 1, plat::ui::kModMajuscule));
    EXPECT_EQ(delegue.clics.size(), 1u);
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(9)));
    EXPECT_EQ(delegue.clics.size(), 2u);
    // An empty selection never holds the click.
    vue->MetsSelection(4, 0);
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(4)));
    EXPECT_EQ(delegue.clics.size(), 3u);
}

TEST_F(VueCorrecteur, AHandledClickInvalidatesTheCursorRectanglesAndNothingElse)
{
    Texte("un mot faux ici");
    delegue.traite = true;
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(9)));
    EXPECT_EQ(delegue.invalidations, 1);
    // A click the controller has handled must not reach the text system, which would move the
    // caret.
    EXPECT_EQ(vue->nbClicsSysteme(), 0);
    // Not handled: the text system places the caret.
    delegue.traite = false;
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(9)));
    EXPECT_EQ(vue->nbClicsSysteme(), 1);
    EXPECT_EQ(vue->DebutSelection(), 9);
    EXPECT_EQ(vue->LongueurSelection(), 0);
    // Only a caret is placed, but the granularity is already by words, so a later extension goes
    // from word to word.
    EXPECT_EQ(vue->selectionGranularity(), TexoCorrTextView::Granularite::Mot);
}

TEST_F(VueCorrecteur, AClickToHandleAfterADelayWaitsForASecondPress)
{
    Texte("un mot faux ici");
    // The delegate leaves the click unhandled and asks for the delay, so the press stays pending
    // on the clock.
    delegue.demandeDelai = true;
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(9)));
    horloge->Avance(300ms);
    EXPECT_EQ(vue->nbClicsSysteme(), 0);
    // The second press of a double click: the first is never the system's.
    delegue.demandeDelai = false;
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(9), 2));
    horloge->Avance(1s);
    // One call, that of the double click, even a second later: the second press cancelled the
    // pending first one. It selects "faux", characters 7 to 11.
    EXPECT_EQ(vue->nbClicsSysteme(), 1);
    EXPECT_EQ(vue->DebutSelection(), 7);
    EXPECT_EQ(vue->LongueurSelection(), 4);
    // Alone: the system has it after 0.6 s.
    delegue.demandeDelai = true;
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(1)));
    horloge->Avance(550ms);
    // 550 ms is still within the wait, so the count has not moved; 100 ms more takes it past 0.6 s
    // and the caret goes to character 1.
    EXPECT_EQ(vue->nbClicsSysteme(), 1);
    horloge->Avance(100ms);
    EXPECT_EQ(vue->nbClicsSysteme(), 2);
    EXPECT_EQ(vue->DebutSelection(), 1);
}

TEST_F(VueCorrecteur, ATripleClickLeavesTheSelection)
{
    Texte("un mot faux ici\nautre");
    vue->MetsSelection(7, 4);
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, SurCaractere(8), 3));
    // The press falls inside the selection, yet it reaches the text system with no move of the
    // clock: a third press is not held as a possible drag.
    EXPECT_EQ(vue->nbClicsSysteme(), 1);
    EXPECT_EQ(vue->DebutSelection(), 7);
    EXPECT_EQ(vue->LongueurSelection(), 4);
}

TEST_F(VueCorrecteur, AShiftClickExtendsTheSelectionByWords)
{
    Texte("un mot faux ici");
    vue->MetsSelection(3, 3);
    delegue.traite = false;
    // Goes straight to the text system's part, without the delegate. The start stays at 3 and the
    // end moves to that of "ici", the word under character 13: 15 - 3 = 12.
    vue->mouseDownSysteme(Souris(EvenementSouris::Enfoncee, SurCaractere(13), 1, plat::ui::kModMajuscule));
    EXPECT_EQ(vue->DebutSelection(), 3);
    EXPECT_EQ(vue->LongueurSelection(), 12);
}

TEST_F(VueCorrecteur, TheContextMenuMovesTheControllerOnlyOnASingleClick)
{
    Texte("un mot faux ici");
    vue->menuForEvent(Souris(EvenementSouris::MenuContextuel, SurCaractere(4)));
    ASSERT_EQ(delegue.clics.size(), 1u);
    // No pointer is passed, as a menu has to open at once and cannot wait for a second press.
    EXPECT_FALSE(delegue.clics[0].avecDrapeau);
    EXPECT_TRUE(delegue.clics[0].pourMenu);
    vue->menuForEvent(Souris(EvenementSouris::MenuContextuel, SurCaractere(4), 2));
    EXPECT_EQ(delegue.clics.size(), 1u);
}

TEST_F(VueCorrecteur, ThePressesOfAToolkitReachTheModel)
{
    Texte("un mot faux ici");
    plat::ui::VueTexte* t = vue->CommeVueTexte();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->SourisTexte(Souris(EvenementSouris::Enfoncee, SurCaractere(9))));
    EXPECT_EQ(delegue.clics.size(), 1u);
    // False tells the toolkit that the view did not take the event; only the press is claimed
    // here.
    EXPECT_FALSE(t->SourisTexte(Souris(EvenementSouris::Deplacee, SurCaractere(9))));
    EXPECT_FALSE(t->AccepteDepots());
    EXPECT_TRUE(t->CollageTexteSeul());
    EXPECT_FALSE(vue->permetSelectionsMultiples());
}

// ---- Size, emptying, commands

TEST_F(VueCorrecteur, TheMultiplierScalesTheFontAndAStoredZeroActsAsOne)
{
    EXPECT_EQ(vue->textSizeMultiplier(), 1);
    vue->setTextSizeMultiplier(2);
    EXPECT_EQ(vue->Police().taille, 26);
    EXPECT_EQ(delegue.invalidations, 1);
    vue->setTextSizeMultiplier(2);
    // Setting the same multiplier again does nothing, so the cursor rectangles are not invalidated
    // a second time.
    EXPECT_EQ(delegue.invalidations, 1);
    // A view whose multiplier was stored as 0 (a field never set).
    TexoCorrTextView zero(Rect{0, 0, 100, 100});
    zero.MetsMultiplicateurStocke(0);
    zero.setTextSizeMultiplier(1.5f);
    // The size is rescaled from the former multiplier; taking the stored 0 as 1 gives 13 × 1.5 =
    // 19.5. This view has no delegate to tell, which must be accepted too.
    EXPECT_DOUBLE_EQ(zero.Police().taille, 13 * 1.5);
    EXPECT_EQ(zero.textSizeMultiplier(), 1.5f);
}

TEST_F(VueCorrecteur, EmptyingRemovesEveryTemporaryAttributeAndTheText)
{
    Texte("un mot faux ici");
    Souligner(3, 6, "2", kRouge, "1");
    vue->Stockage().MetsAttributTemporaire(7, 4, K::kAttributFond, "0,0,65535,1");
    // Attributes set by different paths, underline and background, must all go with the text; any
    // left over would apply to the next text put in.
    vue->vide();
    EXPECT_TRUE(vue->Stockage().Texte().empty());
    EXPECT_TRUE(vue->Stockage().AttributsTemporaires().empty());
    EXPECT_EQ(vue->longueur(), 0);
}

TEST_F(VueCorrecteur, CutNeedsTheControllerOtherItemsAreTheSystems)
{
    EXPECT_FALSE(vue->validateMenuItem("cut:"));
    EXPECT_TRUE(vue->validateMenuItem("copy:"));
}

// ---- Tooltip rows

TEST(TooltipLignes, SeveralRowsGetATabAndTheCheckMarkMoves)
{
    TooltipCocoa tt;
    // After the text and the message, the fifth value marks the checked row, the sixth a partial
    // analysis, and the last comes back as nbCas.
    const TooltipCocoa::Item items[] = {{"19ème", "Ce numéral est mal abrégé.", 2, 0, false, false, 3},
                                        {"19e", "", 3, 0, true, false, 0}};
    EXPECT_EQ(tt.MetsItems(2, items), 2);
    EXPECT_EQ(tt.DonneItem(0)->graphie, "\t19ème");
    EXPECT_EQ(tt.DonneItem(1)->graphie, std::string(TooltipCocoa::kCrochet) + "\t19e");
    EXPECT_EQ(tt.DonneItem(0)->message, "Ce numéral est mal abrégé.");
    EXPECT_EQ(tt.DonneItem(0)->nbCas, 3u);
    EXPECT_EQ(tt.DonneIndexCoche(), 1);
    // Moving the mark rewrites both rows: the old one loses the sign but keeps its tab, so the
    // texts stay aligned.
    tt.MetsCrochet(0);
    EXPECT_EQ(tt.DonneItem(0)->graphie, std::string(TooltipCocoa::kCrochet) + "\t19ème");
    EXPECT_EQ(tt.DonneItem(1)->graphie, "\t19e");
    EXPECT_EQ(tt.DonneIndexCoche(), 0);
}

TEST(TooltipLignes, ASingleRowHasNoMarkNorTabAndAPartialAnalysisStartsWithItsIcon)
{
    TooltipCocoa tt;
    const TooltipCocoa::Item seule[] = {{"mot", "Un message.", 1, 0, true, false, 0}};
    tt.MetsItems(1, seule);
    EXPECT_EQ(tt.DonneItem(0)->graphie, "mot");
    // The row was given as checked, but a mark means nothing without a choice, so no index is
    // reported.
    EXPECT_EQ(tt.DonneIndexCoche(), -1);
    const TooltipCocoa::Item partielle[] = {{"mot", "", 1, 0, false, true, 0}};
    tt.MetsItems(1, partielle);
    EXPECT_EQ(tt.DonneItem(0)->graphie, std::string("\uFFFC") + TooltipCocoa::kEspaceFine + "mot");
    // Asking past the last row gives null rather than a row left from an earlier call.
    EXPECT_EQ(tt.DonneItem(1), nullptr);
}

TEST(TooltipLignes, TheRowsShowInThePanelAtThePointAndHide)
{
    plat::ui::Fenetre parent(Rect{100, 50, 400, 300});
    parent.OrdonneDevant();
    auto partage =
        std::make_shared<TexoTooltip>(&parent, nullptr, [] { return static_cast<CtrlCorrecteur*>(nullptr); });
    TexoTooltip& texo = *partage;
    TooltipCocoa tt;
    tt.MetsTexoTooltip(partage);
    const TooltipCocoa::Item items[] = {{"19ème", "Ce numéral est mal abrégé.", 2, 0, false, false, 0},
                                        {"19e", "", 3, 0, true, false, 0}};
    tt.MetsItems(2, items);
    tt.mesDrapeaux = 1;
    EXPECT_FALSE(tt.EstVisible());
    tt.Montre(Point{30, 40});
    EXPECT_TRUE(tt.EstVisible());
    EXPECT_EQ(texo.window().Role(), TexoTooltip::kRole);
    // The point is relative to the parent window: 100 + 30 = 130 and 50 + 40 = 90 on the screen.
    EXPECT_EQ(texo.window().Cadre().x, 130);
    EXPECT_EQ(texo.window().Cadre().y, 90);
    EXPECT_EQ(texo.window().Parent(), &parent);
    EXPECT_EQ(texo.matriceGraphie().NombreLignes(), 2);
    EXPECT_EQ(texo.matriceGraphie().TexteCellule(1, 0), std::string(TooltipCocoa::kCrochet) + "\t19e");
    EXPECT_EQ(texo.matriceMessage().TexteCellule(0, 0), "Ce numéral est mal abrégé.");
    EXPECT_TRUE(texo.mouseInWindow(Point{130, 90}));
    // The test has some tolerance around the panel: half a point outside still counts, two points
    // do not.
    EXPECT_TRUE(texo.mouseInWindow(Point{129.5, 89.5}));
    EXPECT_FALSE(texo.mouseInWindow(Point{128, 90}));
    tt.Cache();
    EXPECT_FALSE(tt.EstVisible());
    // The same point as before: a hidden panel contains nothing, whatever its frame.
    EXPECT_FALSE(texo.mouseInWindow(Point{130, 90}));
    EXPECT_EQ(texo.window().Parent(), nullptr);
}

TEST(TooltipLignes, EitherSideMayGoFirst)
{
    plat::ui::Fenetre parent(Rect{100, 50, 400, 300});
    auto texo = std::make_shared<TexoTooltip>(&parent, nullptr, [] { return static_cast<CtrlCorrecteur*>(nullptr); });
    const TooltipCocoa::Item items[] = {{"a", "", 0, 0, false, false, 0}, {"b", "", 0, 0, true, false, 0}};
    {
        TooltipCocoa tt;
        tt.MetsTexoTooltip(texo);
        tt.MetsItems(2, items);
        tt.mesDrapeaux = 1;
        tt.Montre(Point{0, 0});
        EXPECT_EQ(texo->matriceGraphie().NombreLignes(), 2);
    }
    // The tooltip gone: the panel reads no rows of it.
    EXPECT_EQ(texo->tooltipCocoa(), nullptr);
    // Reads the rows again after tt has been destroyed. This holds only because the tooltip's end
    // clears the panel's pointer to it; the table would otherwise read freed memory.
    texo->matriceGraphie().Recharge();
    EXPECT_EQ(texo->matriceGraphie().NombreLignes(), 0);
    // The panel gone: the tooltip shows nowhere.
    TooltipCocoa tt;
    tt.MetsTexoTooltip(texo);
    // Drops the test's own hold on the panel. Montre and Cache must then do nothing, instead of
    // reaching for a panel that is gone.
    texo.reset();
    tt.mesDrapeaux = 1;
    tt.Montre(Point{0, 0});
    tt.Cache();
    EXPECT_FALSE(tt.EstVisible());
}

}  // namespace

// ---- Colours by kind, state and accent, as drawn

namespace {

// A record that draws nothing by itself.
class SouligneMuet : public SouligneCocoa {
public:
    using SouligneCocoa::SouligneCocoa;
    void Redessine() override {}
};

const plat::ui::Couleur kGrisClair{0xCCCC / 65535.0, 0xCCCC / 65535.0, 0xCCCC / 65535.0, 1};
const plat::ui::Couleur kGris{0xBBBB / 65535.0, 0xBBBB / 65535.0, 0xBBBB / 65535.0, 1};
// The red of kRouge: 0xDEDE is 57054.
const plat::ui::Couleur kRougeC{0xDEDE / 65535.0, 0, 0, 1};
const plat::ui::Couleur kVertC{0x2A2A / 65535.0, 0xBFBF / 65535.0, 0x5555 / 65535.0, 1};
const plat::ui::Couleur kBleuC{0x3333 / 65535.0, 0x3333 / 65535.0, 1, 1};

}  // namespace

TEST_F(VueCorrecteur, TheColourOfAnUnderlineFollowsItsKindStateAndAccent)
{
    PrefsEnMemoire prefs;
    // The instance points at a local, so it is cleared at the end of the test, before prefs goes.
    Prefs::MetsInstance(&prefs);
    struct Cas {
        int sorte, etat;
        bool accent;
        std::uint8_t bleu;
        plat::ui::Couleur couleur;
        bool vertical;
    };
    // Records of no shown sentence are not up to date: half opacity,
    // unless with accent.
    const Cas cas[] = {
        {1, 1, false, 0, kGris.AvecAlpha(0.5), true},     // an ignored mark keeps its vertical mark, grey
        {1, 0, true, 0, kGrisClair, true},                // with accent: light grey, full
        {7, 0, false, 0, kRougeC.AvecAlpha(0.5), false},  // an error: red
        {7, 2, false, 0, kVertC.AvecAlpha(0.5), false},   // corrected: green
        {7, 2, false, 1, kBleuC.AvecAlpha(0.5), false},   // or blue with the setting
        {7, 0, true, 0, kGrisClair, false},               // with accent: light grey in every state
        {7, 2, true, 1, kGrisClair, false},
    };
    Texte("un mot faux ici");
    for (const Cas& c : cas) {
        // Set before the attributes are asked for, as the colour is chosen at that moment.
        prefs.couleurSoulignes = c.bleu;
        SouligneMuet s(c.sorte, nullptr, 0);
        s.MetsEtat(c.etat);
        s.MetsAccent(c.accent);
        // Without this the text of the case before would stay behind the new one and its
        // attributes could be drawn as well.
        vue->vide();
        Texte("un mot faux ici");
        for (const auto& [cle, valeur] : K::donneAttributsSouligne(&s))
            vue->Stockage().MetsAttributTemporaire(3, 3, cle, valeur);
        ContexteDessin d;
        vue->DessineSurcouche(d, vue->Limites());
        const auto traits = Traits(d);
        ASSERT_EQ(traits.size(), 1u) << c.sorte << "/" << c.etat;
        const plat::ui::Couleur& vu = traits[0].trace->couleur;
        // Colours pass through their written form, so they are compared with a tolerance; the
        // alphas, 0.5 and 1, come back exactly.
        EXPECT_NEAR(vu.rouge, c.couleur.rouge, 1e-9) << c.sorte << "/" << c.etat << "/" << c.accent;
        EXPECT_NEAR(vu.vert, c.couleur.vert, 1e-9) << c.sorte << "/" << c.etat << "/" << c.accent;
        EXPECT_NEAR(vu.bleu, c.couleur.bleu, 1e-9) << c.sorte << "/" << c.etat << "/" << c.accent;
        EXPECT_EQ(vu.alpha, c.couleur.alpha) << c.sorte << "/" << c.etat << "/" << c.accent;
        // The vertical mark runs down: its path's x stays on the mark.
        const auto& seg = traits[0].trace->chemin.Segments();
        // A line or wave along the text ends at the height where it began, whereas the vertical
        // mark ends lower on the page.
        EXPECT_EQ(seg.front().y != seg.back().y, c.vertical) << c.sorte;
    }
    Prefs::MetsInstance(nullptr);
}

TEST_F(VueCorrecteur, PrintingTheTextKeepsItsUnderlines)
{
    Texte("un mot faux ici");
    Souligner(3, 6, "2", kRouge);
    plat::ui::OperationImpression op(*vue, plat::ui::InfoImpression{});
    ASSERT_TRUE(op.Execute());
    ASSERT_FALSE(op.Pages().empty());
    EXPECT_EQ(Traits(op.Pages()[0]).size(), 1u);
    // The temporary attributes drawn are the same on paper as on screen.
    const auto& a = vue->Stockage().AttributsTemporaires();
    // Compared by address: with false, for paper, the very set given is returned, neither filtered
    // nor copied.
    EXPECT_EQ(&K::layoutManagerShouldUseTemporaryAttributes(a, false), &a);
}

TEST_F(VueCorrecteur, AClickPastTheTextsEndIsAtItsLength)
{
    Texte("un mot");
    EXPECT_EQ(vue->characterIndexForPoint(Point{150, 12}), 6);
    // Below the last line counts as past the end as well: both give 6, an index at which text can
    // be inserted but no character stands.
    EXPECT_EQ(vue->characterIndexForPoint(Point{10, 180}), 6);
    EXPECT_EQ(vue->characterIndexForPoint(SurCaractere(3)), 3);
}

TEST_F(VueCorrecteur, APrintedPageGetsItsHeaderAboveAndItsFooterBelowTheMargins)
{
    ContexteDessin c;
    vue->drawPageBorderWithSize(c, plat::ui::Taille{595, 842}, "Lettre", 50, 40, 30, 20);
    // Text runs in the header's band and in the footer's.
    bool entete = false, pied = false;
    for (const ElementAffichage& e : c.Liste()) {
        // Only text and images have content to look for; lines and translations are skipped.
        if (e.genre != ElementAffichage::Texte && e.genre != ElementAffichage::Image) continue;
        // The header's title is looked for between y = 29 and 50, with one point of slack above
        // the band. The footer is anything drawn from 842 - 40 - 1 = 801 down.
        if (e.rect.y >= 30 - 1 && e.rect.y < 50) entete = entete || e.texte.find("Lettre") != std::string::npos;
        if (e.rect.y >= 842 - 40 - 1) pied = true;
    }
    EXPECT_TRUE(entete);
    EXPECT_TRUE(pied);
}

namespace {

// Fixed metrics that also give the line break a rectangle, as some layouts
// do.
class MetriquesAvecFinsDeLigne final : public plat::ui::GeometrieTexte {
public:
    double HauteurLigne(const plat::ui::Police& p) const override { return fixes.HauteurLigne(p); }
    std::vector<plat::ui::FragmentLigne> FragmentsLignes(const std::string& t, const plat::ui::Police& p,
                                                         double l) const override
    {
        return fixes.FragmentsLignes(t, p, l);
    }
    // Goes line by line: the requested range is cut to each line and passed on to the fixed
    // metrics, then a rectangle of no width is added at the line's right end if the range covers
    // the character just after it.
    std::vector<Rect> RectanglesGlyphes(const std::string& t, const plat::ui::Police& p, double l, long debut,
                                        long longueur) const override
    {
        std::vector<Rect> r;
        for (const plat::ui::FragmentLigne& f : fixes.FragmentsLignes(t, p, l)) {
            const long fin = f.debut + f.longueur;
            // The part of the range on this line; when e is not above d the line has none and is
            // skipped.
            const long d = std::max(f.debut, debut), e = std::min(fin, debut + longueur);
            if (e > d)
                for (const Rect& g : fixes.RectanglesGlyphes(t, p, l, d, e - d)) r.push_back(g);
            // fin is the index just past the line. The last line ends with the text and has no
            // break to represent, hence the first test. For a line "un mot" of 6 characters, the
            // extra rectangle stands at x = 39.
            if (fin < static_cast<long>(t.size()) && fin >= debut && fin < debut + longueur)
                r.push_back(Rect{f.rect.largeur, f.rect.y, 0, f.rect.hauteur});
        }
        return r;
    }
    long IndexEnPoint(const std::string& t, const plat::ui::Police& p, double l, Point pt) const override
    {
        return fixes.IndexEnPoint(t, p, l, pt);
    }
    plat::ui::MetriquesFixes fixes;
};

}  // namespace

TEST_F(VueCorrecteur, ALayoutWithRectanglesOfLineEndsStillPairsEachCharacter)
{
    auto ancienne = plat::ui::GeometrieTexte::Installe(std::make_shared<MetriquesAvecFinsDeLigne>());
    Texte("un mot\nfaux ici");
    const auto faux = vue->RectanglesLignes(7, 4);
    // The geometry is shared by every view, so it is put back before the checks: a failing ASSERT
    // leaves the test at once.
    plat::ui::GeometrieTexte::Installe(ancienne);
    ASSERT_EQ(faux.size(), 1u);
    // "faux" opens the second line and is 4 × 6.5 = 26 wide. If the rectangle of the line break
    // were counted as a character's, those after it would be off by one.
    EXPECT_EQ(faux[0], (Rect{0, 16.25, 26, 16.25}));
}
