// The underlines of the application's corrector window on the real engine,
// over the example text in the in-memory host: their display list, the
// hover of an underlined word opening its tooltip with its rows, a click on
// the word, and a double click on a proposal of the tooltip correcting it.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoLayoutManager.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/InformationsPaquet.h"
#include "base/containers/ListeD.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Minuteur.h"
#include "platform/ui/VueTable.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;
using plat::ui::ElementAffichage;
using plat::ui::EvenementSouris;
using plat::ui::Rect;
using namespace std::chrono_literals;

// Fixture that swaps the interface timer for a fake clock, so hover and tooltip delays elapse only
// when a test calls Avance. The analysis is still awaited through the base fixture's AttendsFin.
class SoulignesReels : public CorrecteurHote {
protected:
    void SetUp() override
    {
        CorrecteurHote::SetUp();
        // Installe hands back the timer it replaces; it is kept so that TearDown can put it back
        // for the tests that follow.
        ancienMinuteur = plat::ui::Minuteur::Installe(horloge);
    }
    void TearDown() override
    {
        // The base goes first, while the fake clock is still installed, so whatever it releases
        // does not meet a different timer from the one it ran with.
        CorrecteurHote::TearDown();
        plat::ui::Minuteur::Installe(ancienMinuteur);
    }
    void Montre(const std::string& texte)
    {
        hote = std::make_unique<TexteurMemoire>(texte);
        agent = std::make_unique<TexteurPlugin>();
        agent->Initialise("Lettre");
        agent->MetsIdentifiant(hote->DonneIdentifiant());
        ctrl = new CtrlCorrecteur;
        ctrl->MetsNomApplication(DonneNomCourtApplication());
        // The controller is a raw pointer whose deletion happens in this callback. The current
        // work is dropped first if it belongs to that controller, then the fixture's pointer is
        // cleared, so neither is left on a deleted object.
        ctrl->MetsRetrait([this](CtrlCorrecteur* c) {
            if (DonneCtrlCourant() == c) LanceTravail(nullptr);
            if (c == ctrl) ctrl = nullptr;
            delete c;
        });
        fen = new FenCorrecteur(ctrl);
        cocoa = fen->DonneControleurCocoa();
        fen->AmeneAuPremierPlan();
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        // No time passes here: the zero step is for work already due, before a test looks at the
        // window.
        horloge->Avance(0s);
    }
    std::pair<std::int32_t, std::int32_t> Selection()
    {
        // Starting at -1 makes a selection that was never filled in show as {-1, -1} instead of
        // passing for an empty one at 0.
        std::int32_t d = -1, f = -1;
        fen->DonneSelection(d, f);
        return {d, f};
    }
    // The centre of the first rectangle of a range (view coordinates).
    plat::ui::Point Centre(std::int32_t debut, std::int32_t fin) const
    {
        // The call takes a start and a length, hence the subtraction: 57 to 62 asks for 5
        // characters from 57. For a word broken over two lines, only the part on the first is
        // aimed at.
        const Rect r = cocoa->rectArrayForCharacterRange(debut, fin - debut).at(0);
        return plat::ui::Point{r.x + r.largeur / 2, r.y + r.hauteur / 2};
    }
    static EvenementSouris Souris(EvenementSouris::Genre g, plat::ui::Point p, int nb = 1)
    {
        EvenementSouris e;
        e.genre = g;
        e.point = p;
        e.nbClics = nb;
        return e;
    }

    std::shared_ptr<testui::MinuteurFactice> horloge = std::make_shared<testui::MinuteurFactice>();
    std::shared_ptr<plat::ui::Minuteur> ancienMinuteur;
    // Neither pointer is deleted by the fixture; cocoa is obtained from fen, so it must not be
    // used once the window is gone.
    FenCorrecteur* fen = nullptr;
    FenCorrecteurCocoa* cocoa = nullptr;
};

TEST_F(SoulignesReels, TheDisplayListOfTheSampleHasItsThreeUnderlines)
{
    Montre(TexteExemple());
    TexoCorrTextView* vue = cocoa->textView();
    plat::ui::ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    // Each stroke with the clip before it.
    struct Trait {
        Rect decoupe;
        const ElementAffichage* trace;
    };
    // Each trace points into the list held by c, so c has to outlive this vector and must not be
    // drawn into again meanwhile.
    std::vector<Trait> traits;
    Rect decoupe{};
    for (const ElementAffichage& e : c.Liste()) {
        if (e.genre == ElementAffichage::Decoupe) {
            // The clip is read back from its path's corners: the first gives the origin, the step
            // to the second the width, the step from the second to the third the height.
            const auto& s = e.chemin.Segments();
            decoupe = Rect{s[0].x, s[0].y, s[1].x - s[0].x, s[2].y - s[1].y};
        }
        if (e.genre == ElementAffichage::Trace) traits.push_back(Trait{decoupe, &e});
    }
    // Fatal on purpose: the loop below indexes three strokes.
    ASSERT_EQ(traits.size(), 3u);
    const plat::ui::Couleur rouge{0xDEDE / 65535.0, 0, 0, 1};
    // Half-open ranges counted in characters, not UTF-8 bytes: «19ème» is 57 to 62, five
    // characters although it takes six bytes.
    const std::pair<std::int32_t, std::int32_t> mots[] = {{42, 47}, {57, 62}, {73, 85}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Clipped to the range's first rectangle, made integral (container
        // coordinates: the inset is the translation before).
        Rect r = cocoa->rectArrayForCharacterRange(mots[i].first, mots[i].second - mots[i].first).at(0);
        r.x -= 4;
        r.y -= 4;
        EXPECT_EQ(traits[i].decoupe, TexoLayoutManager::Integral(r)) << i;
        const double h = traits[i].decoupe.hauteur;
        const ElementAffichage& t = *traits[i].trace;
        EXPECT_EQ(t.couleur, rouge) << i;
        // The thickness follows the clip's height: a height of 20 gives 1.6, hence dashes of
        // rint(3.2) = 3 and gaps of rint(1.6) = 2 for the dashed case.
        EXPECT_DOUBLE_EQ(t.epaisseur, 2 * h / 25) << i;
        const auto& s = t.chemin.Segments();
        if (i < 2) {
            // «10 pm» and «19ème»: one straight segment.
            ASSERT_EQ(s.size(), 2u) << i;
            EXPECT_EQ(s[1].y, s[0].y);
            EXPECT_EQ(s[1].x - s[0].x, traits[i].decoupe.largeur);
        } else {
            // «zibroulettes»: dashes of rint(2t), gaps of rint(t).
            const double e = 2 * h / 25;
            ASSERT_GT(s.size(), 4u);
            // Segments go in pairs, a move then the dash's end. The gap is measured to the next
            // pair's move, so the last dash has none to check.
            for (std::size_t k = 0; k + 1 < s.size(); k += 2) {
                EXPECT_EQ(s[k].genre, plat::ui::SegmentChemin::Deplace);
                EXPECT_DOUBLE_EQ(s[k + 1].x - s[k].x, std::rint(2 * e));
                if (k + 2 < s.size()) {
                    EXPECT_DOUBLE_EQ(s[k + 2].x - s[k + 1].x, std::rint(e));
                }
            }
        }
    }
    // Nothing under «Paul»: no stroke starts before x of «10 pm».
    EXPECT_GT(traits[0].decoupe.x, 11 * 6.5);
}

TEST_F(SoulignesReels, HoveringAnUnderlinedWordOpensItsTooltipWithItsRows)
{
    Montre(TexteExemple());
    cocoa->window()->DevientPrincipale();
    TexoCorrTextView* vue = cocoa->textView();
    vue->resetCursorRects();
    ASSERT_GE(vue->elementsCliquables().size(), 3u);
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, Centre(57, 62)));
    // The underline becomes current at once, on the move itself; the tooltip is looked for only
    // after the clock has advanced.
    ASSERT_NE(cocoa->souligneCourant(), nullptr);
    horloge->Avance(300ms);
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_TRUE(texo->isVisible());
    const plat::ui::VueTable& graphies = texo->matriceGraphie();
    ASSERT_GE(graphies.NombreLignes(), 1);
    std::string lignes;
    // Row i of the spellings goes with row i of the messages; joining them all lets a failure
    // print the whole tooltip.
    for (long i = 0; i < graphies.NombreLignes(); ++i)
        lignes += graphies.TexteCellule(i, 0) + " | " + texo->matriceMessage().TexteCellule(i, 0) + "\n";
    EXPECT_NE(lignes.find("19e"), std::string::npos) << lignes;
    EXPECT_NE(lignes.find("Ce numéral est mal abrégé."), std::string::npos) << lignes;
    // The bridge zone lies between the word and the tooltip.
    horloge->Avance(0s);
    ASSERT_NE(vue->zonePont(), nullptr);
    const Rect mot = cocoa->rectArrayForCharacterRange(57, 5).at(0);
    EXPECT_NEAR(vue->zonePont()->frame().y + vue->zonePont()->frame().hauteur, mot.y + std::rint(1.2 * mot.hauteur),
                1e-9);
    // Leaving the word for somewhere else: closed a sixth of a second later.
    vue->mouseMoved(Souris(EvenementSouris::Deplacee, plat::ui::Point{5, 150}));
    // A sixth of a second is about 167 ms: at 100 ms the tooltip must still be there, at 200 ms it
    // must be gone.
    horloge->Avance(100ms);
    EXPECT_TRUE(texo->isVisible());
    horloge->Avance(100ms);
    EXPECT_FALSE(texo->isVisible());
}

TEST_F(SoulignesReels, AClickOnAWordSelectsItsDetectionAndADoubleClickInTheTooltipCorrectsIt)
{
    Montre(TexteExemple());
    TexoCorrTextView* vue = cocoa->textView();
    // Any detection already selected is cleared, so the selection checked below has to come from
    // the click.
    ctrl->DeselectionneDetection();
    vue->mouseDown(Souris(EvenementSouris::Enfoncee, Centre(57, 62)));
    vue->mouseUp(Souris(EvenementSouris::Relachee, Centre(57, 62)));
    horloge->Avance(1s);
    EXPECT_EQ(Selection(), std::make_pair(57, 62));
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_TRUE(texo->isVisible());
    long ligne = -1;
    for (long i = 0; i < texo->matriceGraphie().NombreLignes(); ++i) {
        const std::string g = texo->matriceGraphie().TexteCellule(i, 0);
        // Only the end of the cell is compared, as other text may precede the proposal. The size
        // test comes first because g.size() - 3 would wrap around on a shorter string.
        if (g.size() >= 3 && g.compare(g.size() - 3, 3, "19e") == 0) ligne = i;
    }
    // Stops the test while ligne is still -1, before it could be used as a row to click.
    ASSERT_GE(ligne, 0);
    texo->matriceGraphie().CliqueLigne(ligne, 2);
    horloge->Avance(1s);
    // The neighbouring words are part of the search, so a correction that damaged the spaces
    // around the word would fail too.
    EXPECT_NE(vue->Stockage().Texte().find("son 19e carnet"), std::string::npos) << vue->Stockage().Texte();
    // A fresh context holds only the strokes drawn after the correction. One green stroke anywhere
    // is enough; its position is not checked.
    plat::ui::ContexteDessin c;
    vue->DessineSurcouche(c, vue->Limites());
    bool vert = false;
    for (const ElementAffichage& e : c.Liste())
        if (e.genre == ElementAffichage::Trace &&
            e.couleur == plat::ui::Couleur{0x2A2A / 65535.0, 0xBFBF / 65535.0, 0x5555 / 65535.0, 1})
            vert = true;
    EXPECT_TRUE(vert);
    // Undone: «19ème» and the red again.
    ASSERT_TRUE(cocoa->annule());
    EXPECT_NE(vue->Stockage().Texte().find("son 19ème carnet"), std::string::npos);
}

}  // namespace
