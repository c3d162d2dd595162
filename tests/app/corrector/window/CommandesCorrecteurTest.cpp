// The corrector window's commands, keys, zoom, printing, placement and
// split-view dividers: what reaches the correction controller and when.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/DetectionsView.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSliderZoom.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/app/corrector/window/FenetreEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using fenetre_essai::FenetreCorrecteur;
using plat::ui::EvenementClavier;
using C = CtrlCorrecteur;

// Drives a corrector window through its public commands, key events and views, then checks the
// command it last recorded. A typical test sets the active commands with Actifs, clears the
// record, acts, and reads the code back through Envoye. The record keeps the previous command
// until it is cleared or replaced, so a test that expects silence has to clear it first. Delayed
// work such as the search bar runs when a test advances the fake clock.
class CommandesCorrecteur : public FenetreCorrecteur {
protected:
    void Actifs(std::uint32_t a)
    {
        // The controller and the window each hold a copy of the active set. Both are written
        // before the toolbar is validated, so the buttons are checked against the same set the
        // controller has.
        ctrl.mesCommandesActives = a;
        cocoa->setActifs(a);
        cocoa->valideBarreOutils();
    }
    std::uint32_t Envoye() const
    {
        // All ones stands for no command recorded. Zero could not serve, because cmdNavDetections
        // without a sender really does record code 0.
        return cocoa->derniereCommande().has_value() ? cocoa->derniereCommande()->code : 0xFFFFFFFF;
    }
    plat::ui::Controle* Cellule(long tag)
    {
        auto* f = cocoa->window()->VueContenu().SousVues().empty() ? nullptr : cocoa->window();
        if (f == nullptr) return nullptr;
        return dynamic_cast<plat::ui::Controle*>(Trouve(f->VueContenu(), tag));
    }
    static plat::ui::Vue* Trouve(plat::ui::Vue& v, long tag)
    {
        // Tags are compared only among the direct children of the view identified as "fleches". A
        // control elsewhere that carries tag 0 or 1 is therefore not taken for an arrow.
        if (v.Identifiant() == "fleches") {
            for (const auto& s : v.SousVues())
                if (auto* c = dynamic_cast<plat::ui::Controle*>(s.get()); c != nullptr && c->Tag() == tag) return c;
        }
        // Depth first, and the first match ends the search. A null result means that no arrow
        // under this view has the tag, so callers assert on it before dereferencing.
        for (const auto& s : v.SousVues())
            if (plat::ui::Vue* r = Trouve(*s, tag)) return r;
        return nullptr;
    }
    // The search bar of the list shown (after its delay).
    DetectionsView* ListeAvecRecherche()
    {
        DetectionsView* liste = cocoa->detectionsView();
        if (liste == nullptr) return nullptr;
        liste->afficheBarreRecherche();
        // The bar appears after a delay, and time moves here only when the fake clock is advanced.
        // Without this step a caller would still find the bar hidden.
        horloge.horloge->Avance(std::chrono::seconds(1));
        return liste;
    }
    // Being a member, the clock is constructed before gtest calls SetUp and outlives TearDown.
    testui::HorlogeFactice horloge;
    PrefsInstallees reglages;
};

TEST_F(CommandesCorrecteur, EachCommandMethodSendsItsCode)
{
    struct Cas {
        std::function<void(FenCorrecteurCocoa&)> methode;
        std::uint32_t code;
    };
    const Cas cas[] = {{[](FenCorrecteurCocoa& f) { f.cmdCorriger(); }, 0x8},
                       {[](FenCorrecteurCocoa& f) { f.cmdDecorriger(); }, 0x20},
                       {[](FenCorrecteurCocoa& f) { f.cmdReactiver(); }, 0x100},
                       {[](FenCorrecteurCocoa& f) { f.cmdAjouter(); }, 0x800},
                       {[](FenCorrecteurCocoa& f) { f.cmdReglages(); }, 0x2000},
                       {[](FenCorrecteurCocoa& f) { f.cmdGramDiag(); }, 0x80000},
                       {[](FenCorrecteurCocoa& f) { f.cmdAnalyseDetaillee(); }, 0x400000}};
    for (const Cas& c : cas) {
        // Clearing before each row makes a method that sends nothing fail, instead of passing or
        // failing on what the row before it left.
        cocoa->oublieDerniereCommande();
        c.methode(*cocoa);
        // The whole record is compared, so these commands must also leave the second field false
        // and the third at 0.
        EXPECT_EQ(cocoa->derniereCommande(), (FenCorrecteurCocoa::Commande{c.code, false, 0})) << c.code;
    }
    // The explanation and the nature follow the active commands.
    cocoa->setActifs(C::kCmdExplication | C::kCmdNatureFonction);
    // Each of these two methods picks between two neighbouring codes. With its bit active
    // cmdErreur sends 0x8000, and with no bit active 0x10000; cmdNatureFonction goes from 0x20000
    // to 0x40000 in the same way. Successive expected codes differ, so a call that sent nothing
    // would show without clearing the record.
    cocoa->cmdErreur();
    EXPECT_EQ(Envoye(), 0x8000u);
    cocoa->cmdNatureFonction();
    EXPECT_EQ(Envoye(), 0x20000u);
    cocoa->setActifs(0);
    cocoa->cmdErreur();
    EXPECT_EQ(Envoye(), 0x10000u);
    cocoa->cmdNatureFonction();
    EXPECT_EQ(Envoye(), 0x40000u);
}

TEST_F(CommandesCorrecteur, IgnoreSendsTheSendersTagOrIgnore)
{
    // A positive tag is sent unchanged as the code. Zero and negative tags fall back to 0x40, so
    // -3 is not converted to the unsigned 0xFFFFFFFD.
    cocoa->cmdIgnorer(0x80);
    EXPECT_EQ(Envoye(), 0x80u);
    cocoa->cmdIgnorer(0);
    EXPECT_EQ(Envoye(), 0x40u);
    cocoa->cmdIgnorer(-3);
    EXPECT_EQ(Envoye(), 0x40u);
}

TEST_F(CommandesCorrecteur, NavigationSendsByItsSender)
{
    // The arrow cells are told apart by tag: 1 sends 0x400 for the next detection and 0 sends
    // 0x200 for the previous one.
    plat::ui::Controle* droite = Cellule(1);
    plat::ui::Controle* gauche = Cellule(0);
    ASSERT_NE(droite, nullptr);
    ASSERT_NE(gauche, nullptr);
    cocoa->cmdNavDetections(*droite);
    EXPECT_EQ(Envoye(), 0x400u);
    cocoa->cmdNavDetections(*gauche);
    EXPECT_EQ(Envoye(), 0x200u);
    // A click on the right arrow, through the window's cell.
    cocoa->oublieDerniereCommande();
    Actifs(C::kCmdSuivant);
    droite->Clique();
    EXPECT_EQ(Envoye(), 0x400u);
    // For a menu item the tag is itself the code: 1024 is 0x400, the same command as the right
    // arrow. With no sender at all the code is 0, which still counts as a recorded command.
    plat::ui::ElementMenu item("Détection suivante", 1024);
    cocoa->cmdNavDetections(item);
    EXPECT_EQ(Envoye(), 1024u);
    cocoa->cmdNavDetections();
    EXPECT_EQ(Envoye(), 0u);
    // The navigation menu's items send their tags.
    ASSERT_NE(cocoa->menuNaviguer(), nullptr);
    // The first item carries 512, which is 0x200, so it sends the same command as the left arrow.
    cocoa->menuNaviguer()->Elements()[0]->Choisis();
    EXPECT_EQ(Envoye(), 512u);
}

TEST_F(CommandesCorrecteur, AButtonIsPressedThroughItsKeyEquivalentOrNotAtAll)
{
    Actifs(C::kCmdCorriger);
    cocoa->oublieDerniereCommande();
    cocoa->simuleClicSurBouton(C::kCmdCorriger);
    EXPECT_EQ(Envoye(), 0x8u);
    // Previous detection has no button; a bare bit neither.
    cocoa->oublieDerniereCommande();
    cocoa->simuleClicSurBouton(0x200);
    cocoa->simuleClicSurBouton(0x3);
    EXPECT_FALSE(cocoa->derniereCommande().has_value());
    // A disabled button takes no key.
    Actifs(0);
    cocoa->simuleClicSurBouton(C::kCmdCorriger);
    EXPECT_FALSE(cocoa->derniereCommande().has_value());
    // Restore: the same button on Option-Return.
    Actifs(C::kCmdRetablir);
    // Restore sends 0x20, the code cmdDecorriger sends in the first test. Option-Return below must
    // give the same code, which ties the simulated click to the key equivalent.
    cocoa->simuleClicSurBouton(C::kCmdRetablir);
    EXPECT_EQ(Envoye(), 0x20u);
    // Plain Return does not restore.
    cocoa->oublieDerniereCommande();
    cocoa->performKeyEquivalent(EvenementClavier{"\r", 0});
    EXPECT_FALSE(cocoa->derniereCommande().has_value());
    EXPECT_TRUE(cocoa->performKeyEquivalent(EvenementClavier{"Return", plat::ui::kModOption}));
    EXPECT_EQ(Envoye(), 0x20u);
}

TEST_F(CommandesCorrecteur, TheKeyTableReadsTheModelsKeyNames)
{
    // A key may arrive by name or as its character, and both forms must give the same code point.
    // Arrows use the AppKit function-key range, where left is U+F702 and right is U+F703.
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche("Return"), U'\r');
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche("\r"), U'\r');
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche(plat::ui::kToucheGauche), 0xF702u);
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche("\uF703"), 0xF703u);
    // The argument is read as UTF-8: the two bytes C3 A9 become the single code point U+00E9. A
    // lone C3 lacks its continuation byte and gives 0, the value for no character.
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche("é"), U'é');
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche(""), 0u);
    EXPECT_EQ(FenCorrecteurCocoa::CaractereTouche("\xC3"), 0u);
    // A key without character is not consumed.
    EXPECT_FALSE(cocoa->handleKeyPress(EvenementClavier{"", plat::ui::kModCommande}));
    // Without Command neither key is consumed. The period matters because Command-period closes
    // the search in the next test, so the modifier has to be part of the match.
    EXPECT_FALSE(cocoa->handleKeyPress(EvenementClavier{"x", 0}));
    EXPECT_FALSE(cocoa->handleKeyPress(EvenementClavier{".", 0}));
}

TEST_F(CommandesCorrecteur, EscapeReachesTheKeyTableWithAListFocusedOtherKeysDoNot)
{
    DetectionsView* liste = ListeAvecRecherche();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->barreRechercheEstAffichee());
    // Focus decides who gets the key, so the list is made first responder explicitly and the focus
    // query is asserted before any key is sent.
    cocoa->window()->PrendsPremierRepondeur(liste);
    ASSERT_TRUE(cocoa->focusEstDansListe());
    // Tab from the list is not the key table's: nothing is ignored.
    Actifs(C::kCmdIgnorer);
    cocoa->oublieDerniereCommande();
    // Ignore is active at this point, so a Tab that reached the key table would record 0x40, as it
    // does from the text view in the next test. An empty record shows that the list kept the key.
    cocoa->sendEvent(EvenementClavier{"Tab", 0});
    EXPECT_FALSE(cocoa->derniereCommande().has_value());
    // Escape ends the search.
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Escape", 0}));
    // Hiding the bar is checked after the clock has advanced, as showing it was.
    horloge.horloge->Avance(std::chrono::seconds(1));
    EXPECT_FALSE(liste->barreRechercheEstAffichee());
    ListeAvecRecherche();
    ASSERT_TRUE(liste->barreRechercheEstAffichee());
    // The search was closed and reopened, so focus is put back on the list before the second key.
    // Command-period must then act exactly as Escape did.
    cocoa->window()->PrendsPremierRepondeur(liste);
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{".", plat::ui::kModCommande}));
    horloge.horloge->Avance(std::chrono::seconds(1));
    EXPECT_FALSE(liste->barreRechercheEstAffichee());
}

TEST_F(CommandesCorrecteur, FromTheTextTabIgnoresAndCommandThreeOpensTheAnalysis)
{
    cocoa->window()->PrendsPremierRepondeur(cocoa->textView());
    Actifs(C::kCmdIgnorer);
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"Tab", 0}));
    EXPECT_EQ(cocoa->derniereCommande(), (FenCorrecteurCocoa::Commande{0x40, false, 0}));
    cocoa->oublieDerniereCommande();
    // Ignore is the sole active command here, yet Command-3 still sends 0x400000, the code of
    // cmdAnalyseDetaillee. This key does not depend on that command's bit being in the active set.
    EXPECT_TRUE(cocoa->sendEvent(EvenementClavier{"3", plat::ui::kModCommande}));
    EXPECT_EQ(Envoye(), 0x400000u);
}

TEST_F(CommandesCorrecteur, TheTextViewsAndTheWindowsKeysGoThroughTheKeyTable)
{
    // A key of the text view (as a toolkit's text view hands it over).
    Actifs(C::kCmdIgnorer);
    cocoa->oublieDerniereCommande();
    // The text view hands over the character "\t" where the window test used the name "Tab". Both
    // must end in 0x40.
    EXPECT_TRUE(cocoa->textView()->ToucheTexte(EvenementClavier{"\t", 0}));
    EXPECT_EQ(Envoye(), 0x40u);
    // A key of the window with its modifiers.
    cocoa->oublieDerniereCommande();
    EXPECT_TRUE(cocoa->window()->ToucheEvenement(EvenementClavier{"3", plat::ui::kModCommande}));
    EXPECT_EQ(Envoye(), 0x400000u);
    // The window's toolbar is the one a back end shows.
    EXPECT_EQ(cocoa->window()->BarreOutilsFenetre(), cocoa->barreOutils());
}

TEST_F(CommandesCorrecteur, ArrowsInThePrismPanelAreTheTreesOwn)
{
    ASSERT_NE(cocoa->arbrePrisme(), nullptr);
    cocoa->window()->PrendsPremierRepondeur(cocoa->arbrePrisme());
    EXPECT_TRUE(cocoa->focusEstDansPanneauPrisme());
    EXPECT_TRUE(fen->FocusEstDansPanneauPrisme());
    EXPECT_FALSE(cocoa->focusEstDansListe());
    // A false result means the window did not consume the key, which leaves it to the focused tree
    // even with Command held.
    for (const char* fleche : {plat::ui::kToucheHaut, plat::ui::kToucheBas, plat::ui::kToucheGauche})
        EXPECT_FALSE(cocoa->handleKeyPress(EvenementClavier{fleche, plat::ui::kModCommande})) << fleche;
    cocoa->window()->PrendsPremierRepondeur(cocoa->textView());
    EXPECT_FALSE(cocoa->focusEstDansPanneauPrisme());
}

TEST_F(CommandesCorrecteur, ACommandKeyAtTheEndOfTheChainStaysOutOfTheSearchField)
{
    DetectionsView* liste = ListeAvecRecherche();
    ASSERT_NE(liste, nullptr);
    plat::ui::Vue* avant = cocoa->window()->PremierRepondeur();
    // The Command case comes first because the plain key moves the focus. In the other order there
    // would be no unchanged first responder left to compare with.
    cocoa->noResponderFor(EvenementClavier{"k", plat::ui::kModCommande});
    EXPECT_EQ(cocoa->window()->PremierRepondeur(), avant);
    cocoa->noResponderFor(EvenementClavier{"k", 0});
    EXPECT_EQ(cocoa->window()->PremierRepondeur(), liste->barreRecherche());
}

// ---- Zoom

class ZoomCorrecteur : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the directory name keeps test processes running at the same time from
        // sharing one preferences store.
        dossier = std::filesystem::temp_directory_path() / ("zoom-correcteur-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dossier);
        prefs = std::make_unique<plat::PreferencesUtilisateur>("essai.zoom", dossier.string());
        // The preferences are handed over through the class, not a window, so this has to come
        // before Fenetre: the stored zoom is read when a window opens.
        FenCorrecteurCocoa::MetsPreferencesUtilisateur(prefs.get());
    }
    void TearDown() override
    {
        // The class was given a raw pointer to an object the fixture owns. It is cleared here,
        // before the fixture's destruction frees that object.
        FenCorrecteurCocoa::MetsPreferencesUtilisateur(nullptr);
        std::filesystem::remove_all(dossier);
    }
    // A window over its own controller (freed with it).
    FenCorrecteurCocoa* Fenetre()
    {
        // Assigning the new controller frees the previous one and its window. A pointer returned
        // by an earlier call is dead from here on, which is why the tests fetch their window
        // again.
        ctrl = std::make_unique<CtrlCorrecteur>();
        return (new FenCorrecteur(ctrl.get()))->DonneControleurCocoa();
    }
    std::filesystem::path dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> prefs;
    // Declared after prefs so that it is destroyed before them, should a test stop early with a
    // window still open.
    std::unique_ptr<CtrlCorrecteur> ctrl;
    testui::HorlogeFactice horloge;
};

TEST_F(ZoomCorrecteur, TheStoredPercentageGivesTheOpeningMagnification)
{
    FenCorrecteurCocoa* f = Fenetre();
    ASSERT_NE(f->sliderZoom(), nullptr);
    EXPECT_FLOAT_EQ(f->textView()->textSizeMultiplier(), 1.0f);
    // The bounds are copied out because the slider goes away with the controller below. Reading
    // them from the slider also keeps the test independent of the range it is built with.
    const float min = static_cast<float>(f->sliderZoom()->MinValue());
    const float max = static_cast<float>(f->sliderZoom()->MaxValue());
    ctrl.reset();
    for (auto [pourcent, attendu] : {std::pair{0, min}, std::pair{100, max}}) {
        prefs->Mets(FenCorrecteurCocoa::kCleZoom, plat::ValeurPref::Entier(pourcent));
        f = Fenetre();
        EXPECT_FLOAT_EQ(f->sliderZoom()->FloatValue(), attendu);
        // The slider holds the natural logarithm of the magnification: 0 gives 1, and the
        // multiplier is exp of the value. A stored 0 or 100 selects the lower or upper bound.
        EXPECT_NEAR(f->textView()->textSizeMultiplier(), std::exp(attendu), 1e-4);
        ctrl.reset();
    }
}

TEST_F(ZoomCorrecteur, SmallValuesAndSmallChangesChangeNothing)
{
    FenCorrecteurCocoa* f = Fenetre();
    TexoSliderZoom* z = f->sliderZoom();
    ASSERT_NE(z, nullptr);
    // With a range of -1 to 1 the stored percentage is (value + 1) / 2 * 100, which makes the
    // expected numbers below easy to follow.
    z->SetMinValue(-1);
    z->SetMaxValue(1);
    // The key is removed first, so finding it absent afterwards proves that the small value was
    // not stored.
    prefs->Enleve(FenCorrecteurCocoa::kCleZoom);
    z->SetDoubleValue(0.004);
    f->changerTaille();
    EXPECT_FLOAT_EQ(f->textView()->textSizeMultiplier(), 1.0f);
    EXPECT_FALSE(prefs->DonneEntier(FenCorrecteurCocoa::kCleZoom).has_value());
    // 1.000 to 1.009: the multiplier moves by less than 0.01.
    f->textView()->setTextSizeMultiplier(1.0f);
    z->SetDoubleValue(0.009);
    f->changerTaille();
    EXPECT_FLOAT_EQ(f->textView()->textSizeMultiplier(), 1.0f);
    // Values 1, -1 and 0 store 100, 0 and 50.
    for (auto [valeur, pourcent] : {std::pair{1.0, 100}, std::pair{-1.0, 0}, std::pair{0.0, 50}}) {
        // The order makes each step a large one: the multiplier goes to about 2.718, then 0.368,
        // then back to 1. The final 0 is therefore stored as 50, although the small values above
        // changed nothing.
        z->SetDoubleValue(valeur);
        f->changerTaille();
        EXPECT_EQ(prefs->DonneEntier(FenCorrecteurCocoa::kCleZoom), std::optional<std::int64_t>(pourcent)) << valeur;
    }
    // The slider keeps its value within its range.
    z->SetDoubleValue(0);
    // A gesture of 7 is far beyond the range, so the value has to stop at the maximum of 1.
    f->gesteZoom(7);
    EXPECT_LE(z->DoubleValue(), 1.0);
    f->zoomDefaut();
    EXPECT_DOUBLE_EQ(z->DoubleValue(), 0.0);
    f->zoomAugmenter();
    EXPECT_NEAR(z->DoubleValue(), 0.2, 1e-9);
    // One step is 0.2, so two steps down from 0.2 end at -0.2. The tolerance is there because 0.2
    // has no exact binary form.
    f->zoomDiminuer();
    f->zoomDiminuer();
    EXPECT_NEAR(z->DoubleValue(), -0.2, 1e-9);
    ctrl.reset();
}

TEST_F(ZoomCorrecteur, TheTooltipFollowsTheWindowsZoom)
{
    FenCorrecteurCocoa* f = Fenetre();
    TexoSliderZoom* z = f->sliderZoom();
    ASSERT_NE(z, nullptr);
    TexoTooltip* texo = f->texoTooltip();
    ASSERT_NE(texo, nullptr);
    EXPECT_EQ(texo->textSizeMultiplier(), 1.0);
    auto bouton = texo->celluleBoutonPlus(1);
    // Both sizes are taken while the multiplier is still 1, since the later checks are relative to
    // them.
    const double base = bouton->hauteurDeBase();
    const double colonne = texo->matriceMessage().Limites().largeur;
    z->SetMinValue(-1);
    z->SetMaxValue(1);
    z->SetDoubleValue(0.4);
    f->changerTaille();
    const double m = std::exp(0.4f);
    EXPECT_NEAR(texo->textSizeMultiplier(), m, 1e-6);
    // Icon heights are rounded down to whole units. For example, a base of 16 at exp(0.4), about
    // 1.492, gives 23.87 and so 23.
    EXPECT_EQ(bouton->cellSize().hauteur, std::floor(texo->textSizeMultiplier() * base)) << "the icons scaled";
    if (colonne > 0) {
        // The matrix's limits shrink as the magnification grows: a width of 300 becomes about 201
        // at 1.492. An empty column has no width to compare, hence the guard.
        EXPECT_NEAR(texo->matriceMessage().Limites().largeur, colonne / m, 1e-6) << "the columns zoomed";
    }
    // Back to 1, and a window opened at a stored zoom starts its tooltip
    // there.
    z->SetDoubleValue(0);
    f->changerTaille();
    EXPECT_NEAR(texo->textSizeMultiplier(), 1.0, 1e-6);
    EXPECT_EQ(bouton->cellSize().hauteur, std::floor(base));
    ctrl.reset();
    prefs->Mets(FenCorrecteurCocoa::kCleZoom, plat::ValeurPref::Entier(100));
    f = Fenetre();
    ASSERT_NE(f->texoTooltip(), nullptr);
    // The new window has its own slider with its own range, not the -1 to 1 set earlier. The
    // tooltip is therefore compared with the text view and not with a fixed number.
    EXPECT_NEAR(f->texoTooltip()->textSizeMultiplier(), f->textView()->textSizeMultiplier(), 1e-6);
    EXPECT_GT(f->texoTooltip()->textSizeMultiplier(), 1.0);
    ctrl.reset();
}

// ---- Printing, placement, dividers

TEST_F(CommandesCorrecteur, GreyHighlightsLastFromPaginationToTheEndOfTheJob)
{
    cocoa->debuteImpression();
    EXPECT_FALSE(cocoa->etatImpressionCourant());
    // The first call showed that pagination alone does not turn the grey on. The setting has to be
    // 1 when the job begins.
    reglages.prefs.imprimeSurlignesNoirBlanc = 1;
    cocoa->debuteImpression();
    EXPECT_TRUE(cocoa->etatImpressionCourant());
    // Automatic display is switched off along with the grey highlights and comes back when the job
    // ends.
    EXPECT_FALSE(cocoa->affichageAuto());
    EXPECT_EQ(fen->CouleurSurlignage(false, 1), (plat::ui::Couleur{0.8, 0.8, 0.8, 1}));
    cocoa->printOperationDidRun(true);
    EXPECT_FALSE(cocoa->etatImpressionCourant());
    EXPECT_TRUE(cocoa->affichageAuto());
    EXPECT_NE(fen->CouleurSurlignage(false, 1), (plat::ui::Couleur{0.8, 0.8, 0.8, 1}));
    // The setting turned off during a job: the grey stays.
    cocoa->debuteImpression();
    reglages.prefs.imprimeSurlignesNoirBlanc = 0;
    cocoa->printOperationDidRun(true);
    EXPECT_TRUE(cocoa->etatImpressionCourant());
}

TEST(PlacementCorrecteur, TheFirstWindowMovedPlacesTheSecond)
{
    testui::HorlogeFactice horloge;
    // Placement depends on the windows opened before, so the test needs to start with none open.
    ASSERT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 0);
    auto* premier = new CtrlCorrecteur;
    FenCorrecteurCocoa* a = (new FenCorrecteur(premier))->DonneControleurCocoa();
    a->window()->MetsCadre(plat::ui::Rect{100, 300, 780, 560});
    // The move notification is called by hand after the frame is set, because it is the step under
    // test that shifts the next window's position.
    a->windowDidMove();
    auto* second = new CtrlCorrecteur;
    FenCorrecteurCocoa* b = (new FenCorrecteur(second))->DonneControleurCocoa();
    const plat::ui::Rect c = b->window()->Cadre();
    EXPECT_EQ(c.x, 121);
    // The origin is at the bottom, so y plus height is the top edge. The first window's top is 300
    // + 560 = 860 and the second's must be 23 lower, at 837, while its left edge goes from 100 to
    // 121.
    EXPECT_EQ(c.y + c.hauteur, 300 + 560 - 23);
    // Once two have loaded, moving changes nothing.
    b->window()->MetsCadre(plat::ui::Rect{500, 100, 780, 560});
    b->windowDidMove();
    auto* troisieme = new CtrlCorrecteur;
    FenCorrecteurCocoa* t = (new FenCorrecteur(troisieme))->DonneControleurCocoa();
    // The third window follows the second one's opening place: 121 + 20 = 141. Had the move to 500
    // counted, it would open far to the right.
    EXPECT_EQ(t->window()->Cadre().x, c.x + 20);
    delete troisieme;
    delete second;
    delete premier;
    EXPECT_EQ(FenCorrecteurCocoa::NbFenetresOuvertes(), 0);
}

TEST_F(CommandesCorrecteur, APointOneInsideAPanesRightEdgeDragsItsDivider)
{
    // The interface file's layout: the prism pane 0-200, the text pane
    // 201-780 above the list pane.
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{779.5, 300}), std::optional<int>(1));
    // The prism pane ends at 200, so 199.5 is within one unit of its edge and picks divider 0.
    // Points well inside a pane, such as the two below, pick none.
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{199.5, 100}), std::optional<int>(0));
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{400, 250}), std::nullopt);
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{400, 100}), std::nullopt);
    // The header strips are drag handles too.
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{300, 520}), std::optional<int>(1));
    EXPECT_EQ(cocoa->splitViewDividerForPoint(plat::ui::Point{50, 520}), std::optional<int>(0));
    // The cursor area gains one unit on the left: x goes from 200 to 199 and the width from 1 to
    // 2, so the right edge stays at 201. This matches the one-unit grab zone inside the pane.
    EXPECT_EQ(FenCorrecteurCocoa::splitViewCursorRect(plat::ui::Rect{200, 0, 1, 530}),
              (plat::ui::Rect{199, 0, 2, 530}));
}

}  // namespace
