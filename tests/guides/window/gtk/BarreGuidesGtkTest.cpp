// The guides window's toolbar on this display, over the guides the build
// compiles, as a person uses it: the search field is the toolkit's own entry
// in the bar, a click in it and letters typed on the X server search; the
// back arrow is a button of its own, a click on it goes back, a click with
// the secondary button shows its history menu. The window's tree dumps
// equal those of the same steps without a display. Pictures and dumps are
// kept in the test's folder.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/platform/ui/gtk/EssaiEcran.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSearchField.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "settings/PrefsEnMemoire.h"

namespace {

using namespace std::chrono_literals;

std::string Prepare(const char* nom)
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/guides/" + nom;
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    return dossier;
}

std::unique_ptr<FenGuides> Ouvre(PrefsEnMemoire& prefs)
{
    MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
    LibereGuides();
    return FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
}

std::string Onglet(FenGuides& fen)
{
    return fen.onglets().IdentifiantOnglet(fen.onglets().IndexChoisi());
}

int RegleCourante(FenGuides& fen)
{
    auto* item = dynamic_cast<ArticleGuideWebHistoryItem*>(fen.webView().ListeElements().Courant().get());
    return item != nullptr ? item->noRegle() : -1;
}

// The first button of the widget tree under `w` whose label is `libelle`.
GtkWidget* BoutonLibelle(GtkWidget* w, const std::string& libelle)
{
    if (w == nullptr) return nullptr;
    if (GTK_IS_BUTTON(w)) {
        const char* l = gtk_button_get_label(GTK_BUTTON(w));
        if (l != nullptr && libelle == l) return w;
    }
    for (GtkWidget* c = gtk_widget_get_first_child(w); c != nullptr; c = gtk_widget_get_next_sibling(c))
        if (GtkWidget* b = BoutonLibelle(c, libelle)) return b;
    return nullptr;
}

// The steps, each as the toolkit's widgets hand it to the model.
struct Etapes {
    // Two articles, one after the other.
    std::function<void(FenGuides&)> articles = [](FenGuides& fen) {
        fen.AfficheArticle(716, {});
        fen.AfficheArticle(136, {});
    };
    // «heure» typed in the field, a letter at a time.
    std::function<void(FenGuides&, const std::string&)> tape = [](FenGuides& fen, const std::string& texte) {
        fen.champVedette()->TexteEditeNatif(texte, texte.size(), 0);
    };
    std::function<void(FenGuides&)> recule = [](FenGuides& fen) { fen.flecheGauche()->Clique(); };
};

const char* const kMot = "heure";

std::vector<std::string> DumpsSansEcran()
{
    std::vector<std::string> dumps;
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        PrefsEnMemoire prefs;
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        if (fen != nullptr) {
            fen->Montre();
            Etapes e;
            e.articles(*fen);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            const std::string mot = kMot;
            for (std::size_t n = 1; n <= mot.size(); ++n) e.tape(*fen, mot.substr(0, n));
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            e.recule(*fen);
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
        }
        fen.reset();
        LibereGuides();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

TEST(BarreGuidesGtk, LeChampDeLaBarreChercheEtLaFlecheRecule)
{
    const std::string dossier = Prepare("barre");
    const std::vector<std::string> sansEcran = DumpsSansEcran();
    ASSERT_EQ(sansEcran.size(), 3u);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        PrefsEnMemoire prefs;
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        Etapes().articles(*fen);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RegleCourante(*fen) == 136; }, 20000ms));
        essai_ecran::Laisse(500ms);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);

        // The field on screen: the toolkit's entry, in the bar, wide.
        auto* fenetre = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
        ASSERT_NE(fenetre, nullptr);
        GtkWidget* barre = gtk_window_get_titlebar(GTK_WINDOW(fenetre));
        ASSERT_NE(barre, nullptr);
        plat::ui::gtk::ControleGtk* champ = plat::ui::gtk::ControleGtk::De(*fen->champVedette());
        ASSERT_NE(champ, nullptr);
        GtkWidget* entree = champ->Widget();
        ASSERT_TRUE(GTK_IS_SEARCH_ENTRY(entree));
        EXPECT_TRUE(gtk_widget_is_ancestor(entree, barre));
        EXPECT_TRUE(gtk_widget_get_mapped(entree));
        EXPECT_GE(gtk_widget_get_width(entree), 100);
        // The arrows: a button each, back enabled with a page behind,
        // forward disabled.
        GtkWidget* arriere = BoutonLibelle(barre, fen->flecheGauche()->Titre());
        GtkWidget* avant = BoutonLibelle(barre, fen->flecheDroite()->Titre());
        ASSERT_NE(arriere, nullptr);
        ASSERT_NE(avant, nullptr);
        EXPECT_TRUE(gtk_widget_get_mapped(arriere));
        EXPECT_TRUE(gtk_widget_get_sensitive(arriere));
        EXPECT_FALSE(gtk_widget_get_sensitive(avant));
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-barre.png"));

        // A click in the field, then the word typed on the keyboard: each
        // letter searches, the results in their tab.
        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        ASSERT_TRUE(x.DonneClavier(f));
        ASSERT_TRUE(x.CliqueWidget(entree));
        // The keys go to the entry's text, inside it.
        ASSERT_TRUE(essai_ecran::AttendsQue(
            [&] {
                GtkWidget* focus = gtk_root_get_focus(GTK_ROOT(fenetre));
                return focus != nullptr && (focus == entree || gtk_widget_is_ancestor(focus, entree));
            },
            5000ms));
        for (KeySym k : {XK_h, XK_e, XK_u, XK_r, XK_e}) {
            x.Frappe(k);
            essai_ecran::Laisse(50ms);
        }
        ASSERT_TRUE(
            essai_ecran::AttendsQue([&] { return fen->vedette() == kMot && Onglet(*fen) == "Recherche"; }, 10000ms))
            << "«" << fen->vedette() << "» " << Onglet(*fen);
        EXPECT_EQ(std::string(gtk_editable_get_text(GTK_EDITABLE(entree))), kMot);
        EXPECT_FALSE(fen->resultatsRecherche().empty());
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-barre-recherche.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-barre-recherche.png"));

        // The secondary button on the back arrow: its history menu.
        plat::ui::BarreMenus& menus = plat::ui::BarreMenus::Principale();
        const int ouvertures = menus.NombreOuvertures();
        ASSERT_TRUE(x.CliqueWidget(arriere, 3));
        EXPECT_TRUE(essai_ecran::AttendsQue(
            [&] {
                return menus.NombreOuvertures() > ouvertures &&
                       menus.DernierOuvert() == fen->flecheGauche()->MenuBouton();
            },
            5000ms));
        EXPECT_GE(fen->flecheGauche()->MenuBouton()->Elements().size(), 2u);
        x.Touche(XK_Escape);
        essai_ecran::Laisse(300ms);

        // A click on the back arrow: the article before the search.
        ASSERT_TRUE(x.CliqueWidget(arriere));
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RegleCourante(*fen) == 136; }, 20000ms));
        EXPECT_EQ(Onglet(*fen), "Afficheur");
        EXPECT_TRUE(gtk_widget_get_sensitive(avant));
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-barre-retour.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);
        fen.reset();
        LibereGuides();
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
