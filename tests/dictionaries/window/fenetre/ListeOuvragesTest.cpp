// The list of works of the dictionaries window: its rows and counts, the
// selection made by code or by the user, the next and previous work going
// round, the encyclopedia's spinner, drops on a row and the relays to the
// tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/InterfaceAnalexMotResultatObjC.h"
#include "app/shell/DSelectionTableView.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/ViewCell.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/ui/PressePapiers.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"
#include "tests/dictionaries/window/fenetre/PileEssai.h"

namespace {

using namespace ouvrages_essai;
using namespace fenetre_essai;

// Each test starts with a window wired to the recording stack and a list that already has its
// works. The member order matters: the settings, the application and the stack are declared before
// the window, so they exist when it is built and are destroyed after it. The list is a reference
// into the window, so it is bound after it.
class ListeOuvrages : public ::testing::Test {
protected:
    ListeOuvrages() : fen(std::make_unique<FenBibliotheque>()), liste(fen->DonneFenCocoa()->listeOuvragesDelegue())
    {
        // The recording stack goes in before the works are handed over, because taking the works
        // is what makes their tabs join the stack.
        fen->DonneFenCocoa()->prendsPileOuvrages(&pile);
        liste.prendsCtrlOuvrages(&Ouvrages());
        // Registered last, so that a refresh posted during the set-up is not counted.
        id = plat::CentreNotifications::ParDefaut().AjouteObservateur(
            FenListeOuvrages::kNotificationRafraichir, nullptr, [this](const plat::Notification&) { ++nbRafraichir; });
    }
    ~ListeOuvrages() override
    {
        // The observer captures this fixture, so it must be gone before the counter it increments
        // is.
        plat::CentreNotifications::ParDefaut().RetireObservateur(id);
        fen->DonneFenCocoa()->prendsPileOuvrages(nullptr);
    }
    CtrlOuvragesDictionnaires& Ouvrages() { return fen->DonneCtrlBibliotheque()->DonneOuvrages(); }
    DSelectionTableView& Table() { return *liste.view(); }
    // Gives the position in the visible works, which is also the table's row, or -1 when the work
    // is not listed. Callers check for -1 before using it as a row.
    long LigneDe(TexoDefs::eTypeDictionnaire type)
    {
        const auto& v = liste.ouvragesVisibles();
        const auto it = std::find(v.begin(), v.end(), type);
        return it == v.end() ? -1 : static_cast<long>(it - v.begin());
    }

    ReglagesEssai reglages;
    AppliEnregistreuse appli;
    PileEssai pile;
    std::unique_ptr<FenBibliotheque> fen;
    FenListeOuvrages& liste;
    plat::CentreNotifications::IdObservateur id = 0;
    int nbRafraichir = 0;
};

TEST_F(ListeOuvrages, EveryWorkWithATabJoinsTheStackOnce)
{
    // The constructor already handed the works over, so this is the second time. A count of 1
    // shows that a tab already in the stack is not added again, and that types sharing a tab, such
    // as 2 and 3, add it once between them.
    liste.prendsCtrlOuvrages(&Ouvrages());
    for (int t : {1, 2, 5, 10, 11, 13})
        EXPECT_EQ(std::count(pile.ajoutes.begin(), pile.ajoutes.end(), pile.Onglet(t)), 1) << t;
}

TEST_F(ListeOuvrages, TheRowsAreTheVisibleWorksAndAnEmptyCountShowsNothing)
{
    fen->DonneFenCocoa()->lanceNouvelleRecherche("zibroulettes", nullptr);
    ASSERT_GT(Table().NombreLignes(), 1);
    EXPECT_EQ(liste.ouvragesVisibles(), Ouvrages().DonneTypesOuvragesVisibles());
    for (long l = 0; l < Table().NombreLignes(); ++l) {
        const auto type = liste.ouvragesVisibles()[static_cast<std::size_t>(l)];
        EXPECT_EQ(liste.typeDicoAtRow(l), type);
        // The expected text comes from the controller's own count, so the test does not depend on
        // what the lexicon finds: 3 must show "3", 0 must show an empty cell.
        const std::int32_t nb = Ouvrages().DonneNbResultatsOuvrage(type);
        EXPECT_EQ(Table().TexteCellule(l, FenListeOuvrages::kColonneNombre), nb > 0 ? std::to_string(nb) : "")
            << static_cast<int>(type);
        EXPECT_EQ(Table().TexteCellule(l, FenListeOuvrages::kColonneOuvrages),
                  Utf8(Ouvrages().DonneTitreOuvrage(type)));
        EXPECT_NE(Table().TexteCellule(l, FenListeOuvrages::kColonneNombre), "0");
    }
    // Valid rows run from 0 to the count less one; the row just before and the row just after must
    // both give no work.
    EXPECT_EQ(liste.typeDicoAtRow(-1), TexoDefs::kAucunDictionnaire);
    EXPECT_EQ(liste.typeDicoAtRow(Table().NombreLignes()), TexoDefs::kAucunDictionnaire);
}

TEST_F(ListeOuvrages, SelectingByCodePostsNothingAndTheUsersChoicePostsTheRefresh)
{
    // This changes the controller only; the refresh then brings the table's selection and the
    // chosen tab into line without a notification.
    Ouvrages().ActiveOuvrage(TexoDefs::kSynonymes);
    liste.rafraichisToi();
    EXPECT_EQ(nbRafraichir, 0);
    ASSERT_GE(LigneDe(TexoDefs::kSynonymes), 0);
    EXPECT_EQ(Table().LigneChoisie(), LigneDe(TexoDefs::kSynonymes));
    EXPECT_EQ(pile.ongletChoisi(), pile.Onglet(2));
    // The user picks the anagrams.
    const long anagrammes = LigneDe(TexoDefs::kAnagrammes);
    ASSERT_GE(anagrammes, 0);
    // Unlike the refresh above, a selection made on the table itself counts as the user's: it
    // posts one notification and changes the active work.
    Table().SelectionneLigne(anagrammes);
    EXPECT_EQ(nbRafraichir, 1);
    EXPECT_EQ(Ouvrages().DonneTypeOuvrageActif(), TexoDefs::kAnagrammes);
}

TEST_F(ListeOuvrages, TheNextAndPreviousWorkGoRound)
{
    const long n = Table().NombreLignes();
    ASSERT_GT(n, 1);
    // From the last row, 0 asks for the next work and 1 for the previous one. With five rows the
    // selection goes 4, 0, 1, 0, 4, crossing the end once in each direction.
    Table().SelectionneLigne(n - 1);
    liste.cmdChangeOuvrage(0);
    EXPECT_EQ(Table().LigneChoisie(), 0);
    liste.cmdChangeOuvrage(0);
    EXPECT_EQ(Table().LigneChoisie(), 1);
    liste.cmdChangeOuvrage(1);
    EXPECT_EQ(Table().LigneChoisie(), 0);
    liste.cmdChangeOuvrage(1);
    EXPECT_EQ(Table().LigneChoisie(), n - 1);
}

TEST_F(ListeOuvrages, TheEncyclopediasSpinnerTurnsOnlyWhileItsPageLoads)
{
    // The encyclopedia is listed while it is consulted.
    Ouvrages().ActiveOuvrage(TexoDefs::kWikipedia);
    liste.rafraichisToi();
    const long ligne = LigneDe(TexoDefs::kWikipedia);
    ASSERT_GE(ligne, 0);
    ViewCell cellule;
    // The cell is prepared by a direct call, so no display is needed. The spinner is created and
    // attached even though nothing loads yet; it is just not running.
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne);
    plat::ui::IndicateurAttente* spinner = liste.indicateur(TexoDefs::kWikipedia);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(cellule.indicateur(), spinner);
    EXPECT_FALSE(spinner->EstEnCours());
    // The flag is what the tab answers when asked whether it is loading; the spinner is checked
    // after the cell is prepared again.
    pile.Onglet(10)->charge = true;
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne);
    EXPECT_TRUE(spinner->EstEnCours());
    pile.Onglet(10)->charge = false;
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne);
    EXPECT_FALSE(spinner->EstEnCours());
    // One spinner per work, kept; another row gets none.
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne);
    EXPECT_EQ(liste.indicateur(TexoDefs::kWikipedia), spinner);
    // The same cell is reused for a row other than the encyclopedia's, so the spinner attached
    // earlier must be taken off it.
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne == 0 ? 1 : 0);
    EXPECT_EQ(cellule.indicateur(), nullptr);
    // Loading, then the work leaves the list: the spinner stops.
    pile.Onglet(10)->charge = true;
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, ligne);
    ASSERT_TRUE(spinner->EstEnCours());
    Ouvrages().EnleveOuvragesConsultation(true);
    liste.rafraichisToi();
    ASSERT_LT(LigneDe(TexoDefs::kWikipedia), 0);
    // The encyclopedia no longer has a row of its own, so any remaining row is prepared instead.
    // The spinner is still read afterwards: the list has to keep it alive after its work has left.
    liste.willDisplayCell(cellule, FenListeOuvrages::kColonneNombre, 0);
    EXPECT_FALSE(spinner->EstEnCours());
}

TEST_F(ListeOuvrages, ADictionaryResultDroppedOnTheSynonymsRowOpensItThere)
{
    const long synonymes = LigneDe(TexoDefs::kSynonymes);
    ASSERT_GE(synonymes, 0);
    InterfaceAnalexAbs::MotResultat mot;
    mot.RemplisMotResultat(12, "maison", 1, nullptr, nullptr);
    plat::ui::PressePapiers pp("essai-depot");
    pp.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers, InterfaceAnalexMotResultatObjC(mot).Archive());
    EXPECT_TRUE(liste.acceptDrop(pp, synonymes));
    ASSERT_EQ(appli.appels.size(), 1u);
    // The 2 is the synonyms' type. The two spaces surround an empty text, because the word travels
    // in the record checked below; a dropped string fills that place instead, as with "logis".
    EXPECT_EQ(appli.appels[0], "OuvreDictionnaires 2  -1 0");
    ASSERT_NE(appli.fiche, nullptr);
    EXPECT_STREQ(appli.fiche->mot, "maison");
    // A string is consulted there too; malformed data and a row without a
    // work are refused.
    plat::ui::PressePapiers texte("essai-texte");
    texte.MetsChaine("logis");
    EXPECT_TRUE(liste.acceptDrop(texte, synonymes));
    EXPECT_EQ(appli.appels.back(), "OuvreDictionnaires 2 logis -1 0");
    plat::ui::PressePapiers mauvais("essai-mauvais");
    // The type is the right one but the content cannot be decoded, so the refusal comes from the
    // data and not from the type.
    mauvais.MetsDonnees(InterfaceAnalexMotResultatObjC::kTypePressePapiers, "pas une archive");
    EXPECT_FALSE(liste.acceptDrop(mauvais, synonymes));
    // This string was accepted on the synonyms' row, so only the row can be the reason for the
    // refusal.
    EXPECT_FALSE(liste.acceptDrop(texte, Table().NombreLignes() + 3));
    EXPECT_EQ(appli.appels.size(), 2u);
}

TEST_F(ListeOuvrages, TheWorksRelaysReachTheirTabs)
{
    CtrlDictionnaires* synonymes = Ouvrages().TrouveOuvrage(TexoDefs::kSynonymes);
    ASSERT_NE(synonymes, nullptr);
    // Drops what the set-up recorded, so that the comparison below sees the four relays alone, in
    // their order.
    pile.Onglet(2)->appels.clear();
    fen->OuvrageInitialiseOptions(synonymes);
    fen->OuvrageDemandeReaffichage(synonymes);
    EtatCompte etat(TexoDefs::kSynonymes, "maison");
    fen->OuvrageRetablitEtat(synonymes, &etat);
    fen->OuvrageProduitEtat(synonymes, &etat);
    EXPECT_EQ(pile.Onglet(2)->appels,
              (std::vector<std::string>{"options 2", "afficheToi 2", "retablisEtat 2", "remplisEtat 2"}));
    // A work without a tab: nothing.
    fen->OuvrageDemandeReaffichage(nullptr);
}

}  // namespace
