// The dictionaries window without a lexicon and without a display: a
// consultation from the application and from the search field, the near
// words and their sort, the history walked by the arrows, their menus, the
// keys and swipes, the close box, the zoom saved in the user defaults, the
// replacement word and the keys typed in an article.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DMenuBouton.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/TexoSliderZoom.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "platform/web/VueWeb.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;
using namespace fenetre_essai;
using Cocoa = FenDictionnairesCocoa;

// The window is driven with a stand-alone pile of tabs, so what it selects can be observed without
// real article views. The pile is declared before the window and is therefore destroyed after it.
class Fenetre : public ::testing::Test {
protected:
    Fenetre() : fen(std::make_unique<FenBibliotheque>()), cocoa(*fen->DonneFenCocoa())
    {
        // The pile is attached once the window is built. From then on the window refers to an
        // object it does not own, hence the detaching in the destructor.
        cocoa.prendsPileOuvrages(&pile);
    }
    ~Fenetre() override
    {
        // One test destroys the window itself. The Cocoa reference then points to nothing, so the
        // window pointer has to be checked before the reference is used.
        if (fen) cocoa.prendsPileOuvrages(nullptr);
    }
    CtrlEtats& Historique() { return fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneCtrlEtats(); }
    std::string Vedette() { return cocoa.vedette()->stringValue(); }
    // The words of the near words' rows in their order.
    std::vector<std::string> Mots()
    {
        std::vector<std::string> mots;
        // The sort key is read rather than the displayed text, so the list can be compared without
        // its formatting.
        for (const auto& l : cocoa.listeResultatsModele()) mots.push_back(l.motsProchesPourTri);
        return mots;
    }
    // Shows a tab whose view offers the key equivalents to the window's
    // switch of the visual module, as the article view does.
    void MontreOngletQuiOffreLaBascule()
    {
        // The tab gets the key first and passes it on to the window's own method, whose answer
        // tells whether the key was taken.
        pile.Onglet(1)->equivalent = [this](const plat::ui::EvenementClavier& e) {
            return cocoa.testeBasculeModuleVisuel(e);
        };
        pile.selectionneOnglet(pile.Onglet(1));
    }
    // Searches a word typed in the search field.
    void Tape(const std::string& mot)
    {
        cocoa.vedette()->setStringValue(mot);
        // The click stands for validating the field: it runs the same search as a user's entry,
        // history step included.
        cocoa.vedette()->Clique();
    }

    ReglagesEssai reglages;
    AppliEnregistreuse appli;
    PileEssai pile;
    std::unique_ptr<FenBibliotheque> fen;
    Cocoa& cocoa;
};

TEST_F(Fenetre, TheWindowIsTitledAndAnEmptyWordWithoutRecordDoesNothing)
{
    plat::ui::Fenetre* f = fen->DonneFenetre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Titre(), "Elvorin - Dictionnaires");
    EXPECT_EQ(fen->DonneSorte(), 2);
    EXPECT_TRUE(fen->EstDisponible());
    // The counter is read before the call, since building the window may already have refreshed
    // it. An unchanged value shows that the empty word returned before any display work.
    const int rafraichissements = cocoa.nbRafraichissements();
    cocoa.lanceNouvelleRecherche("", nullptr);
    EXPECT_TRUE(cocoa.listeResultatsModele().empty());
    EXPECT_EQ(Historique().DonneNbEtats(), 0u);
    EXPECT_EQ(cocoa.nbRafraichissements(), rafraichissements);
    EXPECT_FALSE(cocoa.flechesGauche()->EstActif());
    EXPECT_FALSE(cocoa.flechesDroite()->EstActif());
}

TEST_F(Fenetre, ATypedWordListsItsNearWordsAndSelectsOne)
{
    Tape("zibroulettes");
    ASSERT_FALSE(cocoa.listeResultatsModele().empty());
    EXPECT_EQ(Vedette(), "zibroulettes");
    EXPECT_EQ(cocoa.motsProchesView()->NombreLignes(), static_cast<long>(cocoa.listeResultatsModele().size()));
    EXPECT_EQ(cocoa.motsProchesView()->LignesChoisies().size(), 1u);
    const auto& ligne = cocoa.listeResultatsModele()[0];
    EXPECT_EQ(ligne.Valeur(Cocoa::kCleSequence), "0");
    // The word object is checked before the next comparison dereferences it.
    EXPECT_NE(ligne.objetMot, nullptr);
    // The chosen line is the library's.
    EXPECT_EQ(fen->DonneCtrlBibliotheque()->DonneMotChoisi(), ligne.objetMot->monMotResultat);
    // The title is composed from the count the window gives, so the test holds whatever number of
    // near words the library finds.
    EXPECT_EQ(cocoa.titreColonneMotsProches(), "Mots proches (" + std::to_string(cocoa.nombreMotsProches()) + ")");
    // The column's values are the row's keys.
    EXPECT_EQ(cocoa.tableViewObjectValue(*cocoa.motsProchesView(), ColonneTable{"MotsProches", ""}, 0).Texte(),
              ligne.Valeur(Cocoa::kCleMotsProches));
    EXPECT_EQ(cocoa.tableViewObjectValue(*cocoa.motsProchesView(), ColonneTable{"Categorie", ""}, 99).Texte(), "");
}

TEST_F(Fenetre, ATooVariablePatternShowsTheAlertAndChangesNothing)
{
    Tape("zibroulettes");
    // The rows and the number of states are copied before the refused pattern, because the point
    // is that the earlier result survives it.
    const std::vector<std::string> avant = Mots();
    const auto etats = Historique().DonneNbEtats();
    Tape("*");
    // The alerts are recorded in a list instead of being shown, each as a pair of title and
    // explanation. The list is not emptied between searches, so after the accepted pattern below
    // its size is still 1.
    ASSERT_EQ(cocoa.alertes().size(), 1u);
    EXPECT_EQ(cocoa.alertes()[0].first, "L’expression à rechercher est trop variable.");
    EXPECT_EQ(cocoa.alertes()[0].second,
              "Une expression contenant «*» ou «????» doit contenir au moins trois lettres.");
    EXPECT_EQ(Mots(), avant);
    EXPECT_EQ(Historique().DonneNbEtats(), etats);
    // A pattern it admits gives no alert.
    Tape("zib?oulettes");
    EXPECT_EQ(cocoa.alertes().size(), 1u);
}

TEST_F(Fenetre, TheBeepFollowsItsSetting)
{
    reglages.prefs.alerteSonoreSurMotInconnu = 1;
    Tape("zibroulettes");
    EXPECT_EQ(cocoa.nbBips(), 1);
    // The setting is changed between two searches of the same window, so it has to be read at each
    // search. A value kept from the start would have given a second beep.
    reglages.prefs.alerteSonoreSurMotInconnu = 0;
    Tape("blorpatte");
    EXPECT_EQ(cocoa.nbBips(), 1);
}

// The sort works on plain rows and needs no window. Each row's sequence number is its original
// place, so printing those numbers in their current order gives a short signature of the result.
TEST(NearWords, RowsSortByTheirKeysWithoutCaseAndBackBySequence)
{
    std::vector<Cocoa::LigneMotProche> lignes(4);
    const char* mots[] = {"Maison", "abri", "*Logis", "gîte"};
    const char* categories[] = {"n.f.", "n.m.", "n.m.", "n.m."};
    for (unsigned i = 0; i < 4; ++i) {
        // A leading star is left out of the sort key, so "*Logis" is placed under L and not before
        // the letters.
        lignes[i].motsProchesPourTri = std::string(mots[i]).substr(mots[i][0] == '*' ? 1 : 0);
        lignes[i].categorie = plat::ui::TexteAttribue(categories[i]);
        lignes[i].sequence = i;
    }
    auto ordre = [&lignes] {
        std::string s;
        for (const auto& l : lignes) s += std::to_string(l.sequence);
        return s;
    };
    Cocoa::TrieSelon(lignes, {{"MotsProchesPourTri", true}});
    // Without case the words run abri (1), gîte (3), Logis (2), Maison (0). An order that put
    // capitals first would have started with Logis or Maison.
    EXPECT_EQ(ordre(), "1320");
    Cocoa::TrieSelon(lignes, {{"MotsProchesPourTri", false}});
    EXPECT_EQ(ordre(), "0231");
    // Equal categories keep their order.
    Cocoa::TrieSelon(lignes, {{"Categorie", true}});
    // The sort is stable. The rows arrive as 0, 2, 3, 1; row 0 is alone in "n.f." and comes first,
    // and the three "n.m." rows keep the order 2, 3, 1.
    EXPECT_EQ(ordre(), "0231");
    Cocoa::TrieSelon(lignes, {{"Sequence", true}});
    // Sorting by sequence restores the library's order from any other one, which is what the third
    // click on a header relies on.
    EXPECT_EQ(ordre(), "0123");
}

TEST_F(Fenetre, ThreeClicksOnAHeaderReturnToTheFirstOrder)
{
    Tape("zibroulettes");
    // A click reaches the table as two calls, the press in the header and then the click itself.
    // They are sent in that order, as the table would.
    auto clic = [this](const char* colonne) {
        cocoa.tableViewMouseDownInHeaderOfTableColumn(colonne);
        cocoa.tableViewDidClickTableColumn(colonne);
    };
    clic("MotsProches");
    // The column is named "MotsProches" but sorts by "MotsProchesPourTri": the displayed text and
    // the key are separate values of the row.
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"MotsProchesPourTri", true}}));
    clic("MotsProches");
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"MotsProchesPourTri", false}}));
    clic("MotsProches");
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"Sequence", true}}));
    // A fourth click starts again; another column starts ascending.
    clic("MotsProches");
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"MotsProchesPourTri", true}}));
    clic("Categorie");
    // The words were in ascending order and the new column also starts ascending, so the cycle
    // restarts on a change of column rather than moving on to its second step.
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"Categorie", true}}));
    // Re-sorting keeps the chosen line chosen, without a new choice.
    const long r = cocoa.motsProchesView()->LigneChoisie();
    ASSERT_GE(r, 0);
    EXPECT_EQ(cocoa.listeResultatsModele()[static_cast<std::size_t>(r)].objetMot->monMotResultat,
              fen->DonneCtrlBibliotheque()->DonneMotChoisi());
    // A new search lists the library's order again.
    Tape("blorpatte");
    // The sort chosen on the old list is dropped, so the rows of a new search start in the order
    // their sequence numbers give.
    EXPECT_EQ(cocoa.sortDescriptors(), (std::vector<Cocoa::DescripteurTri>{{"Sequence", true}}));
}

TEST_F(Fenetre, TheBackMenuListsEarlierStatesNearestFirstAndItsThirdItemGoesThreeBack)
{
    // Five searches leave the last one current and four behind it, which is why at least four
    // entries are required below.
    for (const char* mot : {"zibroulettes", "blorpatte", "frimoussard", "glurbon", "trapizette"}) Tape(mot);
    ASSERT_TRUE(cocoa.flechesGauche()->EstActif());
    plat::ui::Menu* arriere = cocoa.flechesGauche()->MenuBouton();
    ASSERT_NE(arriere, nullptr);
    // The entries are filled on demand, so the menu has to be updated before it is read, and again
    // after each move.
    cocoa.menuNeedsUpdate(*arriere);
    ASSERT_GE(arriere->Elements().size(), 4u);
    // The title is searched for the word instead of being compared whole, since it may hold more
    // than the word.
    EXPECT_NE(arriere->Elements()[0]->Titre().find("glurbon"), std::string::npos) << arriere->Elements()[0]->Titre();
    EXPECT_NE(arriere->Elements()[1]->Titre().find("frimoussard"), std::string::npos);
    EXPECT_NE(arriere->Elements()[2]->Titre().find("blorpatte"), std::string::npos);
    EXPECT_EQ(arriere->Elements()[0]->EquivalentClavier(), "Left");
    // Only the nearest entry carries the key, because the arrow moves by a single step.
    EXPECT_EQ(arriere->Elements()[1]->EquivalentClavier(), "");
    // Entry 2 is the third one, so it goes three steps back: from trapizette past glurbon and
    // frimoussard to blorpatte. Those two and trapizette then lie ahead.
    arriere->Elements()[2]->Choisis();
    EXPECT_EQ(Vedette(), "blorpatte");
    EXPECT_TRUE(cocoa.flechesDroite()->EstActif());
    // The forward menu now names the two states after it, nearest first.
    plat::ui::Menu* avant = cocoa.flechesDroite()->MenuBouton();
    cocoa.menuNeedsUpdate(*avant);
    ASSERT_GE(avant->Elements().size(), 2u);
    EXPECT_NE(avant->Elements()[0]->Titre().find("frimoussard"), std::string::npos) << avant->Elements()[0]->Titre();
    EXPECT_EQ(avant->Elements()[0]->EquivalentClavier(), "Right");
    // Another menu is left alone.
    plat::ui::Menu autre("Autre");
    // Only the menus of the two arrows are filled; this one matches neither and stays empty.
    cocoa.menuNeedsUpdate(autre);
    EXPECT_TRUE(autre.Elements().empty());
}

TEST_F(Fenetre, AltLeftAndRightWalkTheHistoryAndAVerticalSwipeDoesNothing)
{
    Tape("zibroulettes");
    Tape("blorpatte");
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    // The event goes through the window, so the routing of the key is checked as well as the move.
    EXPECT_TRUE(f.ToucheEvenement({"Left", plat::ui::kModOption}));
    EXPECT_EQ(Vedette(), "zibroulettes");
    // Control+Left is the field's own (a word back): no history move.
    EXPECT_FALSE(f.ToucheEvenement({"Right", plat::ui::kModCommande}));
    EXPECT_EQ(Vedette(), "zibroulettes");
    EXPECT_TRUE(f.ToucheEvenement({"Right", plat::ui::kModOption}));
    EXPECT_EQ(Vedette(), "blorpatte");
    // The first number is the horizontal movement and the second the vertical one. At (2, 5) the
    // vertical part is larger and nothing moves; at (5, 2) the positive horizontal part goes back,
    // and at (-5, 2) it goes forward.
    cocoa.swipeWithEvent(2, 5);
    EXPECT_EQ(Vedette(), "blorpatte");
    cocoa.swipeWithEvent(5, 2);
    EXPECT_EQ(Vedette(), "zibroulettes");
    cocoa.swipeWithEvent(-5, 2);
    EXPECT_EQ(Vedette(), "blorpatte");
    // The menu items of the history follow its moves.
    plat::ui::ElementMenu precedent("Recherche précédente", Cocoa::kTagPrecedent);
    plat::ui::ElementMenu suivant("Recherche suivante", Cocoa::kTagSuivant);
    EXPECT_TRUE(cocoa.validateMenuItem(precedent));
    // The latest state is current after the last swipe, so only going back is possible. One step
    // back makes the forward item valid.
    EXPECT_FALSE(cocoa.validateMenuItem(suivant));
    cocoa.cmdNaviguer(precedent);
    EXPECT_EQ(Vedette(), "zibroulettes");
    EXPECT_TRUE(cocoa.validateMenuItem(suivant));
}

TEST_F(Fenetre, GoingBackThenConsultingFilesAStepOnlyWhenTheStateDiffers)
{
    Tape("zibroulettes");
    Tape("blorpatte");
    Tape("frimoussard");
    cocoa.cmdNaviguerBouton(true);
    ASSERT_EQ(Vedette(), "blorpatte");
    // Both the number of states and the current index are kept: a step wrongly filed could leave
    // one of them unchanged, for instance if it replaced the states ahead.
    const auto nb = Historique().DonneNbEtats();
    const auto index = Historique().DonneIndexEtatCourant();
    // The same word again: no new step, the way forward kept.
    Tape("blorpatte");
    EXPECT_EQ(Historique().DonneNbEtats(), nb);
    EXPECT_EQ(Historique().DonneIndexEtatCourant(), index);
    EXPECT_TRUE(cocoa.flechesDroite()->EstActif());
    // Another word: a step after the restored one, the way forward gone.
    Tape("glurbon");
    // The history was zibroulettes, blorpatte, frimoussard with the second one current. The new
    // word takes the place of frimoussard, so exactly two entries remain behind it and nothing
    // ahead.
    EXPECT_FALSE(cocoa.flechesDroite()->EstActif());
    plat::ui::Menu& arriere = *cocoa.flechesGauche()->MenuBouton();
    cocoa.menuNeedsUpdate(arriere);
    ASSERT_EQ(arriere.Elements().size(), 2u);
    EXPECT_NE(arriere.Elements()[0]->Titre().find("blorpatte"), std::string::npos) << arriere.Elements()[0]->Titre();
    EXPECT_NE(arriere.Elements()[1]->Titre().find("zibroulettes"), std::string::npos);
}

TEST_F(Fenetre, TheCloseBoxHidesTheWindowAndTheNextConsultationKeepsTheHistory)
{
    fen->Consulte(U("zibroulettes"), nullptr, TexoDefs::kAucunDictionnaire, true);
    fen->Montre();
    fen->Consulte(U("blorpatte"), nullptr, TexoDefs::kAucunDictionnaire, true);
    plat::ui::Fenetre* f = fen->DonneFenetre();
    ASSERT_TRUE(f->EstVisible());
    const auto nb = Historique().DonneNbEtats();
    // This is the request the close box makes, unlike a close by code: the window is hidden, but
    // the object and its history stay, so the same pointer is used again below.
    f->DemandeFermeture();
    EXPECT_FALSE(f->EstVisible());
    fen->Consulte(U("frimoussard"), nullptr, TexoDefs::kAucunDictionnaire, true);
    fen->Montre();
    EXPECT_TRUE(f->EstVisible());
    // The word consulted while the window was hidden is added to the earlier states instead of
    // starting a new history.
    EXPECT_GT(Historique().DonneNbEtats(), nb);
    EXPECT_TRUE(cocoa.flechesGauche()->EstActif());
}

TEST_F(Fenetre, TheApplicationsSavedWorkIsTakenThenTheBestWork)
{
    reglages.prefs.ouvrage = TexoDefs::kSynonymes;
    fen->Consulte(U("zibroulettes"), nullptr, TexoDefs::kAucunDictionnaire, true);
    // Synonyms have nothing for an unknown word: the definitions take it
    // unless they are empty too.
    const auto actif = fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif();
    // The work retained depends on what the library finds for the word, so it is compared with the
    // library's own choice rather than with a fixed one.
    EXPECT_EQ(actif, fen->DonneCtrlBibliotheque()->DonneOuvrages().ChoisisOuvrageApresRecherche());
    // The window itself keeps the active work.
    fen->DonneCtrlBibliotheque()->DonneOuvrages().ActiveOuvrage(TexoDefs::kAnagrammes);
    // The last argument is false here, as for a search made from the window: the work active
    // before the call is kept, even though a saved preference exists.
    fen->Consulte(U("blorpatte"), nullptr, TexoDefs::kAucunDictionnaire, false);
    EXPECT_EQ(fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif(), TexoDefs::kAnagrammes);
}

TEST_F(Fenetre, AnOptionDoubleClickOpensTheDefinitionsAndAPlainOneStays)
{
    Tape("zibroulettes");
    fen->DonneCtrlBibliotheque()->DonneOuvrages().ActiveOuvrage(TexoDefs::kAnagrammes);
    // The arguments are the row, the number of clicks and the modifiers. The anagrams are
    // activated first so that a change of work would be visible.
    cocoa.motsProchesView()->CliqueLigne(0, 2, 0);
    EXPECT_EQ(fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif(), TexoDefs::kAnagrammes);
    cocoa.motsProchesView()->CliqueLigne(0, 2, plat::ui::kModOption);
    // The definitions take it; a word they do not know shows as the
    // unknown word, in the definitions' tab.
    const auto actif = fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif();
    // Two outcomes are accepted, as the word is not expected to be known; the tab shown is the
    // same for both and is checked next.
    EXPECT_TRUE(actif == TexoDefs::kDefinitions || actif == TexoDefs::kMotInconnu) << static_cast<int>(actif);
    EXPECT_EQ(pile.ongletChoisi(), pile.Onglet(1));
    // An item without an object does nothing.
    const auto nb = Historique().DonneNbEtats();
    plat::ui::ElementMenu vide("", 1);
    // Without a represented object the item names no word, so the method leaves before filing a
    // state.
    cocoa.motCliquePourDef(vide);
    EXPECT_EQ(Historique().DonneNbEtats(), nb);
}

TEST_F(Fenetre, ADoubleClickInAWebViewConsultsOncePerEvent)
{
    plat::web::VueWeb& vue = *cocoa.noteView();
    vue.MetsSelection("blorpatte");
    // The second argument identifies the event. A repeat of 7 is ignored although the selection
    // has changed in between, so one double click reported twice does not consult twice; 8 is a
    // new event and is taken.
    cocoa.webViewDoubleClic(vue, 7);
    EXPECT_EQ(Vedette(), "blorpatte");
    vue.MetsSelection("glurbon");
    cocoa.webViewDoubleClic(vue, 7);
    EXPECT_EQ(Vedette(), "blorpatte");
    cocoa.webViewDoubleClic(vue, 8);
    EXPECT_EQ(Vedette(), "glurbon");
}

// The slider's position is the logarithm of the text factor: position 0 gives exp(0) = 1, and one
// step up to 0.2 gives about 1.22. What is stored is neither of them but the position as a whole
// percentage of the slider's range.
TEST_F(Fenetre, WithoutASavedFactorTheSliderIsAtZeroAndZoomingStoresItsPosition)
{
    TexoSliderZoom* zoom = cocoa.sliderZoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_DOUBLE_EQ(zoom->DoubleValue(), 0);
    EXPECT_DOUBLE_EQ(pile.facteur, 1);
    EXPECT_EQ(reglages.defauts->DonneDictionnaire("bibliotheque"), nullptr);
    cocoa.zoomAugmenter();
    const double min = zoom->MinValue(), max = zoom->MaxValue();
    const auto* groupe = reglages.defauts->DonneDictionnaire("bibliotheque");
    ASSERT_NE(groupe, nullptr);
    ASSERT_EQ(groupe->count("facteurDeAgrandissement"), 1u);
    // With a range from -1 to 1, for example, the position 0.2 would be stored as (0.2 + 1) * 100
    // / 2 = 60. The bounds are read from the slider, so the check holds for other ranges.
    EXPECT_EQ(groupe->at("facteurDeAgrandissement").DonneEntier(),
              static_cast<std::int64_t>(std::rint((0.2 - min) * 100 / (max - min))));
    EXPECT_NEAR(pile.facteur, std::exp(0.2), 1e-9);
    // A change of 0.01 or less stores nothing.
    reglages.defauts->Enleve("bibliotheque");
    // The move is 0.005, below the threshold, so the pile keeps the factor exp(0.2) and the group
    // stays absent.
    zoom->SetDoubleValue(0.2 + 0.005);
    cocoa.changerTaille();
    EXPECT_EQ(reglages.defauts->DonneDictionnaire("bibliotheque"), nullptr);
    EXPECT_NEAR(pile.facteur, std::exp(0.2), 1e-9);
}

TEST_F(Fenetre, ASavedFactorIsReadBackByTheNextWindow)
{
    plat::ValeurPref::Dictionnaire groupe;
    groupe["facteurDeAgrandissement"] = plat::ValeurPref::Entier(60);
    // A second key is put in the group to see later that storing the zoom changes its own key and
    // does not replace the whole group.
    groupe["mot"] = plat::ValeurPref::Chaine("maison");
    reglages.defauts->Mets("bibliotheque", plat::ValeurPref::DeDictionnaire(groupe));
    // The pile is detached while the window still exists. After the reset the fixture's Cocoa
    // reference must not be used, so the rest goes through the new window.
    cocoa.prendsPileOuvrages(nullptr);
    fen.reset();
    FenBibliotheque autre;
    TexoSliderZoom* zoom = autre.DonneFenCocoa()->sliderZoom();
    ASSERT_NE(zoom, nullptr);
    const double min = zoom->MinValue(), max = zoom->MaxValue();
    // Reading reverses the storing formula: 60 per cent of the range, counted from its minimum.
    // The position comes back only to the nearest hundredth of the range, as the percentage was
    // rounded when stored.
    EXPECT_NEAR(zoom->DoubleValue(), (max - min) / 100 * 60 + min, 1e-9);
    EXPECT_NEAR(autre.DonneFenCocoa()->facteurTexte(), std::exp((max - min) / 100 * 60 + min), 1e-6);
    // The other keys of the group are kept by a new zoom.
    autre.DonneFenCocoa()->zoomDefaut();
    EXPECT_EQ(reglages.defauts->DonneDictionnaire("bibliotheque")->at("mot").DonneChaine(), "maison");
}

TEST_F(Fenetre, ReplacingHidesTheWindowWithTheSettingEvenWithoutHost)
{
    fen->Montre();
    cocoa.champRemplacer()->MetsTexte("maison");
    // The setting is read at the moment of replacing, so the same window stays visible the first
    // time and is hidden the second.
    reglages.prefs.fermeSurRemplace = 0;
    cocoa.boutonRemplacer()->Clique();
    EXPECT_TRUE(fen->DonneFenetre()->EstVisible());
    reglages.prefs.fermeSurRemplace = 1;
    // The method is called directly here and through the button above, so both ways in are
    // covered.
    cocoa.remplaceDansTexteur();
    EXPECT_FALSE(fen->DonneFenetre()->EstVisible());
}

TEST_F(Fenetre, FewerThanTwoReplacementWordsShowTheClearTint)
{
    Tape("zibroulettes");
    // The words arrive by notification, as a string in its payload, in the way the note and the
    // article views send them.
    plat::CentreNotifications::ParDefaut().Poste(
        plat::Notification{Cocoa::kNotificationMotsRemplacement, nullptr, std::string("zibroulettes")});
    EXPECT_LT(cocoa.champRemplacer()->NombreElements(), 2);
    EXPECT_TRUE(cocoa.teinteClaire());
}

TEST_F(Fenetre, ALetterTypedInAnArticleGoesToTheSearchFieldAndPageDownStays)
{
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    plat::web::VueWeb& article = *cocoa.noteView();
    // The tab names the article as its view for the keyboard. Without this and the focus set
    // below, the letter would not be typed from an article.
    pile.Onglet(1)->premier = &article;
    pile.selectionneOnglet(pile.Onglet(1));
    f.PrendsPremierRepondeur(&article);
    cocoa.vedette()->setStringValue("");
    EXPECT_TRUE(f.ToucheEvenement({"m", 0}));
    EXPECT_EQ(f.PremierRepondeur(), cocoa.vedette());
    // The letter that moved the focus is not lost: it is entered in the field too, which was
    // emptied beforehand so that the text is exactly "m".
    EXPECT_EQ(Vedette(), "m");
    // The proposals' pop-up hears of the letter as of one typed in the field.
    ASSERT_NE(cocoa.fenProposition(), nullptr);
    EXPECT_EQ(cocoa.fenProposition()->vedetteTapee(), "m");
    // The focus is put back on the article because the letter had moved it; otherwise the next
    // check would say nothing about the page key.
    f.PrendsPremierRepondeur(&article);
    f.ToucheEvenement({"Page_Down", 0});
    EXPECT_EQ(f.PremierRepondeur(), &article);
    // A command key is not typed.
    EXPECT_FALSE(f.ToucheEvenement({"c", plat::ui::kModCommande}));
    EXPECT_EQ(Vedette(), "m");
}

TEST_F(Fenetre, ControlAltShiftVTogglesTheVisualModuleAndControlAltVDoesNot)
{
    // The switch is shared by the whole program and outlives the window, so the test starts from
    // its present value and switches it twice to leave it as found.
    const bool avant = Cocoa::ModuleVisuelAbsent();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    MontreOngletQuiOffreLaBascule();
    // The key arrives as a capital here and as a small letter below. Both are accepted, so it is
    // the Shift modifier that decides and not the case of the letter.
    EXPECT_TRUE(f.ToucheEvenement({"V", plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModMajuscule}));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), !avant);
    EXPECT_FALSE(cocoa.testeBasculeModuleVisuel({"v", plat::ui::kModCommande | plat::ui::kModOption}));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), !avant);
    EXPECT_TRUE(
        cocoa.testeBasculeModuleVisuel({"v", plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModMajuscule}));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), avant);
}

TEST_F(Fenetre, TheVisualModulesKeyIsTheShownTabsToTake)
{
    const bool avant = Cocoa::ModuleVisuelAbsent();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    const plat::ui::EvenementClavier cle{"v", plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModMajuscule};
    // No tab shown: no view to take it.
    EXPECT_FALSE(f.ToucheEvenement(cle));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), avant);
    // A tab that takes no key equivalent (the plate page): nothing switches.
    int offertes = 0;
    // This tab counts what it is offered and refuses it. The count separates a key that was never
    // offered from one that was offered and declined.
    pile.Onglet(5)->equivalent = [&](const plat::ui::EvenementClavier&) {
        ++offertes;
        return false;
    };
    pile.selectionneOnglet(pile.Onglet(5));
    EXPECT_FALSE(f.ToucheEvenement(cle));
    EXPECT_EQ(offertes, 1) << "offered to the shown tab";
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), avant);
    // A plain letter is not a key equivalent: never offered.
    f.ToucheEvenement({"v", 0});
    EXPECT_EQ(offertes, 1);
    // The tab that offers the switch: it switches, once.
    MontreOngletQuiOffreLaBascule();
    EXPECT_TRUE(f.ToucheEvenement(cle));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), !avant);
    // The second press brings the switch back to its first value, which the tests that follow
    // depend on.
    EXPECT_TRUE(f.ToucheEvenement(cle));
    EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), avant);
}

TEST_F(Fenetre, TheVisualModulesSwitchIsTheDatasOwnAndReadsThemAgain)
{
    const bool avant = panorel::ModuleForceAbsent;
    int lectures = 0;
    // The factory counts its calls and supplies no data, so a reading can be observed without real
    // files. It captures the local counter by reference and must not stay installed after the
    // test.
    panorel::InstalleFabriqueDonneesPanorel([&]() -> std::unique_ptr<panorel::DonneesPanorelFormatElvorin> {
        ++lectures;
        return nullptr;
    });
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    MontreOngletQuiOffreLaBascule();
    const struct {
        unsigned modificateurs;
        bool bascule;
    } cas[] = {
        {plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModMajuscule, true},
        {plat::ui::kModCommande | plat::ui::kModOption, false},
        {plat::ui::kModOption | plat::ui::kModMajuscule, false},
    };
    // Only the first case switches. Each round takes its own starting values, so the later cases
    // are compared with the state the first one left.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.modificateurs);
        const bool absent = panorel::ModuleForceAbsent;
        const int avantLectures = lectures;
        f.ToucheEvenement({"v", c.modificateurs});
        // The flag of the data and the answer of the window have to agree: the window asks that
        // flag and keeps no copy that could drift from it.
        EXPECT_EQ(panorel::ModuleForceAbsent, c.bascule ? !absent : absent) << "the switch every reader asks";
        EXPECT_EQ(Cocoa::ModuleVisuelAbsent(), panorel::ModuleForceAbsent);
        EXPECT_EQ(lectures, avantLectures + (c.bascule ? 1 : 0)) << "the data read again at once";
    }
    // The factory is removed before the data are released, so nothing can call it once its counter
    // is gone. The switch was inverted an odd number of times and is therefore put back by hand.
    panorel::InstalleFabriqueDonneesPanorel({});
    panorel::LibereDonneesPanorel();
    panorel::ModuleForceAbsent = avant;
}

TEST_F(Fenetre, TheAnimationTimesOfTheSplitViews)
{
    plat::ui::VueScindee& gauche = *cocoa.listeSplit();
    const plat::ui::Vue& mots = *gauche.Panneau(1);
    // The duration grows with the distance but not in proportion: 100 gives 0.3, twice as much
    // gives 0.4 and ten times as much only 0.6.
    EXPECT_DOUBLE_EQ(cocoa.DureeAnimation(gauche, mots, 100), 0.3);
    EXPECT_DOUBLE_EQ(cocoa.DureeAnimation(gauche, mots, 200), 0.4);
    EXPECT_DOUBLE_EQ(cocoa.DureeAnimation(gauche, mots, 1000), 0.6);
    // The main split view has its own timing: 750 takes 1.0 here, longer than 1000 does in the
    // list's view.
    EXPECT_DOUBLE_EQ(cocoa.DureeAnimation(*cocoa.maSplitView(), *cocoa.maSplitView()->Panneau(0), 750), 1.0);
}

TEST_F(Fenetre, ANegativeChosenIndexCollapsesTheListButShowsTheFirstResult)
{
    // A pattern chooses no line: the list is hidden, nothing selected.
    Tape("zib?oulettes");
    // The library decides whether a pattern chooses a line, so the hidden list is checked only
    // when the index is negative. The full word afterwards has to show the list again in either
    // case.
    if (fen->DonneCtrlBibliotheque()->DonneIndexChoisi() < 0) {
        EXPECT_TRUE(cocoa.listeMotsProchesInvisible());
        EXPECT_TRUE(cocoa.listeSplit()->EstReplie(1));
    }
    Tape("zibroulettes");
    EXPECT_FALSE(cocoa.listeMotsProchesInvisible());
    EXPECT_FALSE(cocoa.listeSplit()->EstReplie(1));
}

}  // namespace

namespace {

// Open, consult, close box, reopen, then a real close (by code) deletes the
// window; a new one opens after it.
TEST(FenetreCycle, ARealCloseDeletesTheWindowAndANewOneOpensAfterIt)
{
    fenetre_essai::ReglagesEssai reglages;
    ouvrages_essai::AppliEnregistreuse appli;
    // The second round builds everything again after the first window has been deleted, so
    // anything it left behind, such as an observer or a shared toolbar, would be met here.
    for (int tour = 0; tour < 2; ++tour) {
        // The object is created with new and not held by a smart pointer, because the close at the
        // end of the round deletes it; an owner here would delete it a second time.
        auto* fen = new FenBibliotheque();
        fen->Consulte(ouvrages_essai::U("zibroulettes"), nullptr, TexoDefs::kAucunDictionnaire, true);
        fen->Montre();
        plat::ui::Fenetre* f = fen->DonneFenetre();
        // The close box comes first and only hides: both pointers stay valid and the history is
        // kept, as the active back arrow shows below.
        f->DemandeFermeture();
        ASSERT_FALSE(f->EstVisible());
        fen->Consulte(ouvrages_essai::U("blorpatte"), nullptr, TexoDefs::kAucunDictionnaire, true);
        fen->Montre();
        ASSERT_TRUE(f->EstVisible());
        EXPECT_TRUE(fen->DonneFenCocoa()->flechesGauche()->EstActif());
        // The window goes with its controllers and observations: a
        // notification posted afterwards reaches none of them.
        f->Ferme();
        plat::CentreNotifications::ParDefaut().Poste(FenDictionnairesCocoa::kNotificationArchive);
        plat::CentreNotifications::ParDefaut().Poste(FenDictionnairesCocoa::kNotificationRafraichir);
    }
}

}  // namespace
