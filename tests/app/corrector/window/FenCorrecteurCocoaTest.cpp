// The corrector window's controller: the text view's edits handed to the
// corrector (the re-analysis 5/3 s after the last change, the one-character
// rule), scrolling, the refresh after a reload, the batch slices with their
// progress, the count of open windows and the toolbar's revalidation.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/corrector/TraitementMultiple.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/IndicateurProgres.h"
#include "platform/ui/Controle.h"
#include "platform/ui/VueDefilement.h"
#include "tests/app/corrector/window/FenetreEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using fenetre_essai::FenetreCorrecteur;
using namespace std::chrono_literals;

// Plays the text view's part in an edit: ask permission, replace the characters, then report the
// change. The window holds the edit as pending between the question and the report, and the report
// starts the delay before the re-analysis. Tape runs the whole sequence, while tests about the
// pending state make the calls one by one. The fake clock lets the delay be measured exactly.
class EditionFenetre : public FenetreCorrecteur {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the lines after it use the controller and put
        // text in the window.
        FenetreCorrecteur::SetUp();
        // Without sentences the controller takes every edit.
        ctrl.monTexteEstModifiable = true;
        Texte("un texte court");
    }
    // A key typed at a position, as the text view does it.
    bool Tape(std::int32_t position, const std::u16string& texte, std::int32_t longueur = 0)
    {
        DTextView* t = cocoa->textView();
        // A refusal stops the sequence here: nothing is replaced and no change is reported.
        if (!t->shouldChangeTextInRange(position, longueur, texte)) return false;
        t->replaceCharactersInRange(position, longueur, texte);
        t->didChangeText();
        return true;
    }
    testui::HorlogeFactice horloge;
};

TEST_F(EditionFenetre, EachKeystrokeRestartsTheTimerOfTheReanalysis)
{
    ASSERT_TRUE(Tape(2, u"x"));
    horloge.horloge->Avance(1s);
    ASSERT_TRUE(Tape(3, u"y"));
    horloge.horloge->Avance(1s);
    ASSERT_TRUE(Tape(4, u"z"));
    // The last key came at 2 s, and 5/3 s is about 1667 ms. At 1600 ms nothing has run yet; 100 ms
    // more passes the limit. Without the restarts, the first key's timer would have fired before
    // the third key.
    horloge.horloge->Avance(1600ms);
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 0);
    horloge.horloge->Avance(100ms);
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 1);
    // The timer fires once. A repeating one would have added several more passes in these ten
    // seconds.
    horloge.horloge->Avance(10s);
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 1);
    EXPECT_EQ(TexteUtf8(), "unxyz texte court");
    EXPECT_FALSE(cocoa->estEnAttenteEdition());
}

TEST_F(EditionFenetre, ACharacterReplacedBeforeTheReportIsAskedAsAnInsertion)
{
    DTextView* t = cocoa->textView();
    // The calls are made one by one and the report is left out, which keeps the edit pending for
    // the next question.
    ASSERT_TRUE(t->shouldChangeTextInRange(3, 0, u"a"));
    t->replaceCharactersInRange(3, 0, u"a");
    EXPECT_TRUE(cocoa->estEnAttenteEdition());
    // The input method replaces it by another character before the report.
    ctrl.monTexteEstModifiable = false;
    // The controller is still consulted when an edit is pending, so its refusal holds here too.
    EXPECT_FALSE(t->shouldChangeTextInRange(3, 1, u"b"));
    ctrl.monTexteEstModifiable = true;
    ASSERT_TRUE(t->shouldChangeTextInRange(3, 1, u"b"));
    // The view asks to replace one character at 3, but that character has not been reported yet.
    // Measured against the text before the edit, this is still an insertion at 3, hence length 0.
    EXPECT_EQ(cocoa->debutEdition(), 3);
    EXPECT_EQ(cocoa->longueurEdition(), 0);
    t->replaceCharactersInRange(3, 1, u"b");
    t->didChangeText();
    EXPECT_EQ(TexteUtf8(), "un btexte court");
    EXPECT_FALSE(cocoa->estEnAttenteEdition());
}

TEST_F(EditionFenetre, ARefusedEditBeepsAndChangesNothing)
{
    ctrl.monTexteEstModifiable = false;
    EXPECT_FALSE(Tape(2, u"x"));
    EXPECT_EQ(cocoa->nbBips(), 1);
    EXPECT_EQ(TexteUtf8(), "un texte court");
    EXPECT_FALSE(cocoa->estEnAttenteEdition());
    // Five seconds is well past the 5/3 s delay, so a timer started by the refused edit would have
    // shown up.
    horloge.horloge->Avance(5s);
    EXPECT_EQ(cocoa->nbTraitementsEdition(), 0);
}

TEST_F(EditionFenetre, TheControllersOwnReplacementPassesWithoutAsking)
{
    ctrl.monTexteEstModifiable = false;
    cocoa->setRemplacementParControleur(true);
    // The controller refuses edits at this moment, so a true result proves that the flag bypasses
    // the question. No pending edit is opened either.
    EXPECT_TRUE(cocoa->textView()->shouldChangeTextInRange(0, 2, u"Un"));
    EXPECT_FALSE(cocoa->estEnAttenteEdition());
    cocoa->setRemplacementParControleur(false);
    EXPECT_EQ(cocoa->nbBips(), 0);
}

TEST_F(EditionFenetre, TheRefreshDuringAPendingEditChangesNothingNotEvenAutodisplay)
{
    // Automatic display is turned off as a marker. A refresh that goes through turns it back on,
    // as the end of the test shows, so a value still false means the refresh stopped early.
    cocoa->setAffichageAuto(false);
    ASSERT_TRUE(cocoa->textView()->shouldChangeTextInRange(2, 0, u"x"));
    ASSERT_TRUE(cocoa->estEnAttenteEdition());
    const int annonces = cocoa->textView()->NombreChangementsAnnonces();
    fen->RafraichisToi();
    EXPECT_FALSE(cocoa->affichageAuto());
    EXPECT_EQ(cocoa->textView()->NombreChangementsAnnonces(), annonces);
    cocoa->textView()->replaceCharactersInRange(2, 0, u"x");
    cocoa->textView()->didChangeText();
    fen->RafraichisToi();
    EXPECT_TRUE(cocoa->affichageAuto());
}

TEST_F(FenetreCorrecteur, AppendedTextIsAnnouncedOnlyWhileTheDisplayIsLive)
{
    // Counts are compared with this starting value because setting up the window may already have
    // announced changes.
    const int avant = cocoa->textView()->NombreChangementsAnnonces();
    ctrl.jePeuxRafraichirFenetre = false;
    Texte("abc");
    // While the controller forbids refreshing, the call just notes that the text is waiting. The
    // next permitted call makes one announcement and clears the note, and a further call finds
    // nothing to announce.
    cocoa->rafraichisTexte(false);
    EXPECT_EQ(cocoa->textView()->NombreChangementsAnnonces(), avant);
    EXPECT_TRUE(cocoa->texteAttendRafraichissementCourant());
    ctrl.jePeuxRafraichirFenetre = true;
    cocoa->rafraichisTexte(false);
    EXPECT_EQ(cocoa->textView()->NombreChangementsAnnonces(), avant + 1);
    EXPECT_FALSE(cocoa->texteAttendRafraichissementCourant());
    cocoa->rafraichisTexte(false);
    EXPECT_EQ(cocoa->textView()->NombreChangementsAnnonces(), avant + 1);
}

TEST_F(FenetreCorrecteur, ScrollingAnEmptyRangeAtTheEndUsesTheLastCharacter)
{
    std::string t;
    // Eighty lines make the text taller than the view, so reaching the end requires scrolling.
    for (int i = 0; i < 80; ++i) t += "ligne " + std::to_string(i) + "\n";
    t += "fin";
    Texte(t);
    const std::int32_t n = fen->DonneLongueurTexte();
    // The position n with length 0 lies past the last character and covers none. The character at
    // n - 1 has to be brought fully into view instead.
    cocoa->scrolleJusqua(n, 0, false);
    const plat::ui::Rect dernier = cocoa->rectPourRange(n - 1, 1);
    const plat::ui::Rect v = cocoa->rectVisible();
    EXPECT_GT(cocoa->defilement()->Position().y, 0);
    EXPECT_GE(dernier.y, v.y);
    EXPECT_LE(dernier.y + dernier.hauteur, v.y + v.hauteur);
    // Already in view: nothing moves.
    const double y = cocoa->defilement()->Position().y;
    cocoa->scrolleJusqua(n - 2, 1, true);
    EXPECT_EQ(cocoa->defilement()->Position().y, y);
}

TEST_F(FenetreCorrecteur, ASavedScrollPositionBelowTheEndScrollsOnlyAsFarAsTheTextGoes)
{
    std::string t;
    for (int i = 0; i < 80; ++i) t += "ligne " + std::to_string(i) + "\n";
    Texte(t);
    // The text is plain ASCII, so its byte count equals its character count. Size - 2 is the last
    // digit of the final line, just before its newline.
    cocoa->scrolleJusqua(static_cast<std::int32_t>(t.size()) - 2, 1, false);
    const double bas = cocoa->defilement()->Position().y;
    ASSERT_GT(bas, 0);
    fen->RemplaceTexte(static_cast<std::int32_t>(t.size()) / 2, 0, UniChaine());
    // The old bottom is kept as the position to restore, although the text is now shorter. The
    // refresh limits it to what the text allows, and -1 afterwards means no position is waiting.
    EXPECT_EQ(cocoa->posDefilement(), bas);
    fen->RafraichisToi();
    EXPECT_LT(cocoa->defilement()->Position().y, bas);
    EXPECT_GT(cocoa->defilement()->Position().y, 0);
    EXPECT_EQ(cocoa->posDefilement(), -1);
}

TEST_F(FenetreCorrecteur, ABatchOfNoRecordShowsZeroPercentAndEndsAtItsFirstSlice)
{
    testui::HorlogeFactice horloge;
    auto* lot =
        new TraitementMultiple(&ctrl, ctrl.mesCasIdentiques.end(), {}, false, false, CtrlCorrecteur::kCmdCorriger);
    fen->CommenceDetectionsMultiples(lot);
    ASSERT_NE(cocoa->progresCorrAuto(), nullptr);
    EXPECT_EQ(cocoa->progresCorrAuto()->Valeur(), 0);
    EXPECT_EQ(cocoa->progresCorrAuto()->DonneNbAffichages(), 1);
    // The progress indicator's container and the statistics text take turns: one is hidden while
    // the other shows, and the end of the batch swaps them back.
    EXPECT_FALSE(cocoa->progresCorrAuto()->SuperVue()->EstCachee());
    EXPECT_TRUE(cocoa->texteStats()->EstCachee());
    EXPECT_EQ(cocoa->correctionDetectionsView()->Compte("rafraichisTable"), 1);
    // The first slice is queued on the clock, not run by the call that starts the batch, so the
    // smallest advance is enough to run it.
    horloge.horloge->Avance(1ms);
    EXPECT_TRUE(cocoa->progresCorrAuto()->SuperVue()->EstCachee());
    EXPECT_FALSE(cocoa->texteStats()->EstCachee());
    EXPECT_FALSE(ctrl.jeTraiteUnLot);
    EXPECT_EQ(cocoa->correctionDetectionsView()->Compte("rafraichisTable"), 1);
    // An empty clock shows that no further slice was queued after the end.
    EXPECT_TRUE(horloge.horloge->Vide());
}

TEST_F(FenetreCorrecteur, TheActiveSetRevalidatesTheToolbarOnlyWhenItChanges)
{
    const int avant = cocoa->nbRevalidations();
    fen->MetsActifs(cocoa->actifs());
    EXPECT_EQ(cocoa->nbRevalidations(), avant);
    // 0x408 combines 0x400 and 0x8, the codes for the next detection and for correcting. Sending
    // the same set again below must not revalidate.
    fen->MetsActifs(0x408);
    EXPECT_EQ(cocoa->nbRevalidations(), avant + 1);
    EXPECT_EQ(cocoa->actifs(), 0x408u);
    fen->MetsActifs(0x408);
    EXPECT_EQ(cocoa->nbRevalidations(), avant + 1);
    fen->MetsImpressionActive(true);
    EXPECT_TRUE(cocoa->impressionActive());
    EXPECT_EQ(cocoa->nbRevalidations(), avant + 2);
}

TEST(FenCorrecteurCocoaFenetres, ClosingTheLastWindowResetsTheCascade)
{
    testui::HorlogeFactice horloge;
    const int avant = FenCorrecteurCocoa::NbFenetresOuvertes();
    ASSERT_EQ(avant, 0);
    auto* premier = new CtrlCorrecteur;
    // The window is not kept in a variable because its controller owns it; deleting the controller
    // closes it.
    new FenCorrecteur(premier);
    auto* second = new CtrlCorrecteur;
    auto* fen2 = new FenCorrecteur(second);
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 2);
    // Each opened window moves the cascade on by 20, so two of them give 40.
    EXPECT_EQ(FenCorrecteurCocoa::PointCascade().x, 40);
    const plat::ui::Rect c2 = fen2->DonneControleurCocoa()->window()->Cadre();
    EXPECT_EQ(c2.x, 40);
    delete premier;
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 1);
    // One window is still open, so the cascade point stays. It returns to the origin when the
    // count reaches zero.
    EXPECT_NE(FenCorrecteurCocoa::PointCascade().x, 0);
    delete second;
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 0);
    EXPECT_EQ(FenCorrecteurCocoa::PointCascade().x, 0);
    EXPECT_EQ(FenCorrecteurCocoa::PointCascade().y, 0);
}

TEST(FenCorrecteurCocoaFenetres, TheCloseBoxAsksTheControllerToCloseOnTheNextTurn)
{
    testui::HorlogeFactice horloge;
    auto* ctrl = new CtrlCorrecteur;
    bool retire = false;
    // The callback deletes the controller, and the window with it, as the application's owner of
    // controllers would.
    ctrl->MetsRetrait([&retire](CtrlCorrecteur* c) {
        retire = true;
        delete c;
    });
    auto* fen = new FenCorrecteur(ctrl);
    plat::ui::Fenetre* f = fen->DonneControleurCocoa()->window();
    fen->AmeneAuPremierPlan();
    f->DemandeFermeture();
    // The request comes through the window itself, so freeing it at once would destroy an object
    // whose method is still running. The window is hidden immediately and the removal waits for
    // the next turn of the clock.
    EXPECT_FALSE(f->EstVisible());
    EXPECT_FALSE(retire);
    // From here on the controller, fen and the window pointer are all dangling. The checks below
    // use just the local flag and the class-wide count.
    horloge.horloge->Avance(1ms);
    EXPECT_TRUE(retire);
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 0);
}

}  // namespace
