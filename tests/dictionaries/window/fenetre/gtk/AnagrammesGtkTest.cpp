// The word-list tab as a person sees it, on the lexicon the build compiled:
// «chien» in the anagrams lists «niche» and «chine» with their lengths, and
// «ma?son» in the joker patterns the list with its four columns. The
// anagrams' options bar under the list; a real double click on «niche»
// consults it; a real click on the box that adds letters computes the list
// again and keeps the word selected. Real clicks on the columns' header
// sort the list by length, then the other way, the list on screen
// following. A long joker list scrolled with the wheel and the arrow keys
// scrolls the tab's scroll view, the list on screen shown from its
// position, and Back brings the position back. The pictures and the tree
// dumps are kept in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoTableView.h"
#include "controls/CouleurFondView.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/CaseBulle.h"
#include "dictionaries/window/onglets/TabAnagrammes.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

// The row of the table whose first cell is the word; -1 when none.
long RangeeDe(const TexoTableView& t, const std::string& mot)
{
    for (long i = 0; i < t.NombreLignes(); ++i)
        if (t.TexteCellule(i, 0) == mot) return i;
    return -1;
}

// The program on screen, its dictionaries window opened on «chien» in the
// anagrams, the list shown with «niche»; given a test's folder, the same
// opening made first without a display (its dump in sansEcran).
class AnagrammesGtk : public ::testing::Test {
protected:
    void Ouvre(const std::string& dossierSansEcran = std::string())
    {
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        if (!dossierSansEcran.empty()) {
            FenBibliotheque::Installe();
            sansEcran = ecran_dictionnaires::DumpSansEcran(dossierSansEcran, TexoDefs::kAnagrammes, "chien");
            ASSERT_FALSE(sansEcran.empty());
            std::ofstream(dossierSansEcran + "/sans-ecran-anagrammes-chien.arbre.txt") << sansEcran;
        }
        plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
        FenBibliotheque::Installe();
        application = std::make_unique<CtrlApp>();
        application->Lance();
        fen = ecran_dictionnaires::OuvreSur(*application, TexoDefs::kAnagrammes, "chien");
        ASSERT_NE(fen, nullptr);
        cocoa = fen->DonneFenCocoa();
        f = fen->DonneFenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(*f));
        tab = dynamic_cast<TabAnagrammes*>(cocoa->pileArticles()->pile().tabAnag());
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(
            essai_ecran::AttendsQue([&] { return cocoa->pileArticles()->pile().selectedTabViewItem() == tab; }));
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(*tab->maListeView, "niche") >= 0; }, 10000ms))
            << tab->maListeView->NombreLignes();
    }
    void TearDown() override
    {
        if (f != nullptr) f->Ferme();
        plat::web::MoteurWeb::InstalleFabrique(nullptr);
        application.reset();
    }

    std::unique_ptr<CtrlApp> application;
    FenBibliotheque* fen = nullptr;
    FenDictionnairesCocoa* cocoa = nullptr;
    plat::ui::Fenetre* f = nullptr;
    TabAnagrammes* tab = nullptr;
    std::string sansEcran;
};

TEST_F(AnagrammesGtk, ChienPuisLesJokersDeMaSon)
{
    const std::string dossier = ecran_dictionnaires::Prepare("anagrammes");
    ASSERT_NO_FATAL_FAILURE(Ouvre(dossier));
    plat::ui::Fenetre& f = *this->f;
    const TexoTableView& liste = *tab->maListeView;
    ASSERT_EQ(liste.colonnes().size(), 3U);
    for (const char* mot : {"niche", "chine"}) {
        const long r = RangeeDe(liste, mot);
        ASSERT_GE(r, 0) << mot;
        EXPECT_EQ(liste.TexteCellule(r, 2), "5") << mot;
    }
    essai_ecran::Laisse(300ms);
    const std::string arbre = plat::ui::DumpArbre(f);
    std::ofstream(dossier + "/anagrammes-chien.arbre.txt") << arbre;
    EXPECT_EQ(arbre, sansEcran) << "the window's tree is the one of the run without a display";
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-chien.png"));

    fen->Consulte(UniChaine("ma?son", UniChaine::kCodageUTF8), nullptr, TexoDefs::kJokers, false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "maison") >= 0; }, 10000ms))
        << liste.NombreLignes();
    EXPECT_EQ(liste.colonnes().size(), 4U);
    EXPECT_EQ(liste.TexteCellule(RangeeDe(liste, "maison"), 2), "6");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/jokers-maison.png"));
}

TEST_F(AnagrammesGtk, LaBarreDOptionsEtLeDoubleClic)
{
    const std::string dossier = ecran_dictionnaires::Prepare("anagrammes-options");
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    FenDictionnairesCocoa& cocoa = *this->cocoa;
    plat::ui::Fenetre& f = *this->f;
    TexoTableView& liste = *tab->maListeView;

    // The anagrams' bar, its boxes with their help texts.
    ASSERT_EQ(tab->modulateursAffiches(), tab->modulateursAnagrammesView);
    EXPECT_FALSE(tab->modulateursAnagrammesView->EstCachee());
    EXPECT_TRUE(tab->modulateursJokersView->EstCachee());
    EXPECT_EQ(tab->caseAjouter->Bulle(), "Génère les anagrammes en ajoutant un ou deux caractères");
    EXPECT_EQ(tab->casePonctAnagr->Bulle(), "Génère des mots comportant des symboles ou de la ponctuation");
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());

    // A real double click on «niche» (the short list shows it without
    // scrolling) consults it in the anagrams.
    long r = RangeeDe(liste, "niche");
    ASSERT_GE(r, 0);
    const plat::ui::Rect rangee = liste.VersFenetre(liste.RectDeLigne(r));
    ASSERT_TRUE(x.Clique(f, {rangee.x + 20, rangee.y + rangee.hauteur / 2}, 2));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.vedette()->stringValue() == "niche"; }, 10000ms))
        << cocoa.vedette()->stringValue();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "chien") >= 0; }, 10000ms));
    EXPECT_EQ(cocoa.pileArticles()->pile().selectedTabViewItem(), tab);
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-double-clic.png"));

    // «chien» selected, then a real click on the box that adds letters: the
    // list computed again with «chien» still selected.
    const bool ajouteAvant = tab->caseAjouterCochee();
    const long nbAvant = liste.NombreLignes();
    r = RangeeDe(liste, "chien");
    ASSERT_GE(r, 0);
    liste.SelectionneLigne(r);
    const plat::ui::Rect boite = tab->caseAjouter->VersFenetre(tab->caseAjouter->Limites());
    ASSERT_TRUE(x.Clique(f, {boite.x + 8, boite.y + boite.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->caseAjouterCochee() != ajouteAvant; }, 5000ms));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.NombreLignes() != nbAvant; }, 10000ms))
        << "adding letters changes the list";
    ASSERT_GE(liste.LigneChoisie(), 0);
    EXPECT_EQ(liste.TexteCellule(liste.LigneChoisie(), 0), "chien") << "the word selected before";
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/anagrammes-options.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-options.png"));
    // The box back as the person had it.
    tab->metsCaseAjouter(ajouteAvant);
    tab->sauvegardePreferences();
}

TEST_F(AnagrammesGtk, UnClicSurLEnTeteTrieLaListe)
{
    const std::string dossier = ecran_dictionnaires::Prepare("anagrammes-tri");
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    plat::ui::Fenetre& f = *this->f;
    const TexoTableView& liste = *tab->maListeView;
    plat::ui::VueEnTeteTable& entete = *tab->monEnTete;
    ASSERT_EQ(entete.Colonnes().size(), 3U);
    EXPECT_EQ(entete.Colonnes()[2].titre, "Longueur");
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(liste);
    ASSERT_NE(gtk, nullptr);
    // The words as the model has them and as the list shows them.
    const auto mots = [&] {
        std::vector<std::string> m;
        for (long i = 0; i < liste.NombreLignes(); ++i) m.push_back(liste.TexteCellule(i, 0));
        return m;
    };
    const auto commeLeModele = [&] {
        long liees = 0;
        for (long i = 0; i < liste.NombreLignes(); ++i) {
            const std::optional<std::string> t = gtk->TexteAffiche(i, 0);
            if (!t) continue;
            if (*t != liste.TexteCellule(i, 0)) return false;
            ++liees;
        }
        return liees > 0;
    };
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    int numero = -1, direction = -1;
    // Sorted by the word, ascending: a click on «Mot» turns it round.
    ASSERT_TRUE(tab->colonneDeTri(numero, direction));
    ASSERT_EQ(numero, 0);
    ASSERT_EQ(direction, 1);
    const std::vector<std::string> avant = mots();
    const plat::ui::Rect mot = entete.VersFenetre(entete.RectColonne(0));
    ASSERT_TRUE(x.Clique(f, {mot.x + 20, mot.y + mot.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->colonneDeTri(numero, direction) && direction == 2; }));
    EXPECT_EQ(numero, 0);
    // The same words, the other way (words equal but for case keep their
    // order).
    std::vector<std::string> apres = mots(), triesAvant = avant;
    EXPECT_NE(apres, avant);
    std::sort(apres.begin(), apres.end());
    std::sort(triesAvant.begin(), triesAvant.end());
    EXPECT_EQ(apres, triesAvant);
    ASSERT_TRUE(essai_ecran::AttendsQue(commeLeModele)) << testing::PrintToString(mots());
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-mot-inverse.png"));

    // A click on «Catégorie»: by category in its prototype's direction.
    const plat::ui::Rect categorie = entete.VersFenetre(entete.RectColonne(1));
    ASSERT_TRUE(x.Clique(f, {categorie.x + 20, categorie.y + categorie.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return tab->colonneDeTri(numero, direction) && numero == 1; }));
    EXPECT_EQ(entete.Colonnes()[1].tri, direction == 1 ? 1 : -1);
    EXPECT_EQ(entete.Colonnes()[0].tri, 0);
    ASSERT_TRUE(essai_ecran::AttendsQue(commeLeModele)) << testing::PrintToString(mots());
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/anagrammes-tri.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/anagrammes-categorie.png"));
}

TEST_F(AnagrammesGtk, LaMoletteEtLesFlechesDefilentLaVueDuModele)
{
    const std::string dossier = ecran_dictionnaires::Prepare("anagrammes-defilement");
    ASSERT_NO_FATAL_FAILURE(Ouvre());
    FenDictionnairesCocoa& cocoa = *this->cocoa;
    plat::ui::Fenetre& f = *this->f;
    TexoTableView& liste = *tab->maListeView;
    plat::ui::VueDefilement& d = *tab->maScrollView;
    fen->Consulte(UniChaine("c???", UniChaine::kCodageUTF8), nullptr, TexoDefs::kJokers, false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "chat") >= 0; }, 10000ms)) << liste.NombreLignes();
    const double clip = d.TailleClip().hauteur;
    ASSERT_GT(clip, 0);
    ASSERT_GT(liste.BasDesLignes(), 2 * clip) << liste.NombreLignes() << " rows for a clip of " << clip;
    // The table as tall as its rows: the scroll view can move over them.
    EXPECT_EQ(liste.Cadre().hauteur, liste.BasDesLignes());
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(liste);
    ASSERT_NE(gtk, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d.Position().y == 0 && essai_ecran::CommeLeDefilement(liste); }));
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());

    // Three turns of the wheel down over the list.
    const plat::ui::Rect cadre = d.VersFenetre(d.Limites());
    const plat::ui::Point milieu{cadre.x + 40, cadre.y + clip / 2};
    ASSERT_TRUE(x.Clique(f, milieu, 3, 5));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d.Position().y > 0 && essai_ecran::CommeLeDefilement(liste); }))
        << d.Position().y << " / " << gtk->PositionAffichee();
    essai_ecran::Laisse(300ms);
    ASSERT_TRUE(essai_ecran::CommeLeDefilement(liste));
    const double apresMolette = d.Position().y;
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/liste-molette.png"));

    // A click on the row at the top of the list, then the Down arrow past
    // the bottom of the clip: the selection moves and stays in sight.
    const long enHaut = liste.LigneEnPoint(plat::ui::Point{1, apresMolette + 1});
    ASSERT_GE(enHaut, 0);
    const plat::ui::Rect rangee = liste.RectDeLigne(enHaut + 1);
    ASSERT_TRUE(x.Clique(f, {cadre.x + 40, cadre.y + rangee.y - apresMolette + rangee.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.LigneChoisie() == enHaut + 1; }))
        << liste.LigneChoisie() << " for " << enHaut + 1;
    EXPECT_EQ(d.Position().y, apresMolette) << "a click on a row shown does not scroll";
    ASSERT_TRUE(x.DonneClavier(f));
    const long pas = static_cast<long>(clip / liste.RectDeLigne(0).hauteur) + 3;
    for (long i = 0; i < pas; ++i) x.Touche(XK_Down);
    const long voulue = enHaut + 1 + pas;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste.LigneChoisie() == voulue; }))
        << liste.LigneChoisie() << " for " << voulue;
    const plat::ui::Rect choisie = liste.RectDeLigne(voulue), visible = d.RectVisible();
    EXPECT_GT(d.Position().y, apresMolette);
    EXPECT_GE(choisie.y, visible.y);
    EXPECT_LE(choisie.y + choisie.hauteur, visible.y + visible.hauteur + 0.5);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(liste); }))
        << d.Position().y << " / " << gtk->PositionAffichee();
    // On screen the selected row is the last one shown.
    EXPECT_EQ(gtk->RangeeAffichee(choisie.y - d.Position().y + choisie.hauteur / 2), voulue);
    // Letters typed in the list select nothing (no type-select here).
    for (KeySym k : {XK_c, XK_h, XK_a}) x.Touche(k);
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(liste.LigneChoisie(), voulue) << "letters typed move no selection";
    const double apresFleches = d.Position().y;
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/liste-clavier.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/liste-clavier.png"));

    // Another consultation, then the back arrow: the list comes back at
    // its position, on screen too.
    fen->Consulte(UniChaine("chien", UniChaine::kCodageUTF8), nullptr, TexoDefs::kAnagrammes, false);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "niche") >= 0; }, 10000ms));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d.Position().y == 0 && essai_ecran::CommeLeDefilement(liste); }));
    essai_ecran::Laisse(300ms);
    const plat::ui::Rect fleche = cocoa.flechesGauche()->VersFenetre(cocoa.flechesGauche()->Limites());
    ASSERT_TRUE(x.Clique(f, {fleche.x + fleche.largeur / 2, fleche.y + fleche.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RangeeDe(liste, "chat") >= 0; }, 10000ms));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return d.Position().y == apresFleches && essai_ecran::CommeLeDefilement(liste); }, 5000ms))
        << d.Position().y << " for " << apresFleches << ", shown from " << gtk->PositionAffichee();
    EXPECT_EQ(liste.LigneChoisie(), voulue);
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/liste-retour.png"));
}

}  // namespace
