// The guides window on this display, over the guides the build compiles:
// the results of «accord» in the column view's three columns (guide,
// context, relevance), each cell named by the model's text; with the
// toolbar in labels only, a key typed on the X server opens the search
// sheet as a window of its own, the keys typed into it go to its field and
// Return searches; the touchpad's gestures over the article (a swipe, a
// two-finger scroll, a pinch) walk the history and zoom the text, while the
// mouse's horizontal wheel does not navigate. An article of the outline
// dragged onto the guide list's «Favoris» row becomes a favourite.
//
// There is no touchpad on a virtual display: the gestures are given to the
// web view's own gesture controllers by their signals, as the toolkit
// emits them for a device's events; the wheel is the X server's. The
// window's tree dumps equal those of the same steps without a display.
// Pictures and dumps are kept in the test's folder.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include "tests/platform/ui/gtk/EssaiEcran.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoSliderZoom.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "guides/DonneesGuides.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/gtk/VueListeGtk.h"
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
    return FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
}

int RegleCourante(FenGuides& fen)
{
    auto* item = dynamic_cast<ArticleGuideWebHistoryItem*>(fen.webView().ListeElements().Courant().get());
    return item != nullptr ? item->noRegle() : -1;
}

// The dumps without a display: the window after the search, the sheet
// with «heure» typed into it.
std::vector<std::string> DumpsSansEcran(const std::string& dossierDefauts)
{
    std::vector<std::string> dumps;
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        plat::PreferencesUtilisateur defauts("com.elvorin.essai.sansecran", dossierDefauts);
        FenGuides::MetsPreferencesUtilisateur(&defauts);
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        if (fen != nullptr) {
            fen->Montre();
            fen->controlTextDidChange("accord");
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            fen->barreOutils()->MetsModeAffichage(plat::ui::ModeAffichageBarre::TexteSeul);
            fen->noResponderFor({"h", 0});
            fen->vedetteFeuillet()->tapeTexte("eure");
            dumps.push_back(plat::ui::DumpArbre(*fen->feuilletRecherche()));
            fen->annuleFeuillet();
        }
        fen.reset();
        FenGuides::MetsPreferencesUtilisateur(nullptr);
        LibereGuides();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

// A gesture controller of the web view's widget, by its name.
GtkEventController* Controleur(GtkWidget* vue, const char* nom)
{
    GListModel* liste = gtk_widget_observe_controllers(vue);
    GtkEventController* trouve = nullptr;
    for (guint i = 0; trouve == nullptr && i < g_list_model_get_n_items(liste); ++i) {
        auto* c = static_cast<GtkEventController*>(g_list_model_get_item(liste, i));
        const char* n = gtk_event_controller_get_name(c);
        if (n != nullptr && std::string(n) == nom) trouve = c;
        g_object_unref(c);
    }
    g_object_unref(liste);
    return trouve;
}

// A two-finger scroll as the toolkit tells it: its start, its steps, its
// end.
void Defile(GtkEventController* c, double dx, double dy, int pas)
{
    g_signal_emit_by_name(c, "scroll-begin");
    for (int i = 0; i < pas; ++i) {
        gboolean pris = FALSE;
        g_signal_emit_by_name(c, "scroll", dx / pas, dy / pas, &pris);
    }
    g_signal_emit_by_name(c, "scroll-end");
    essai_ecran::Laisse(50ms);
}

TEST(FeuilletColonnesGestesGtk, ColonnesFeuilletEtGestesDuPaveTactile)
{
    const std::string dossier = Prepare("feuillet-colonnes-gestes");
    std::filesystem::create_directories(dossier + "/defauts-sans-ecran");
    std::filesystem::create_directories(dossier + "/defauts");
    const std::vector<std::string> sansEcran = DumpsSansEcran(dossier + "/defauts-sans-ecran");
    ASSERT_EQ(sansEcran.size(), 2u);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    plat::PreferencesUtilisateur defauts("com.elvorin.essai", dossier + "/defauts");
    FenGuides::MetsPreferencesUtilisateur(&defauts);
    {
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));

        // The results in three columns of the toolkit's table, each cell
        // named by the model's text of its column.
        fen->controlTextDidChange("accord");
        ASSERT_GE(fen->resultatsRecherche().size(), 2u);
        const std::string guide0 = fen->valeurRecherche(0, "Guide");
        const std::string contexte0 = fen->valeurRecherche(0, "Article");
        const std::string pertinence0 = fen->valeurRecherche(0, "Pertinence");
        ASSERT_FALSE(contexte0.empty());
        auto affiche = [&](int colonne) {
            const auto* liste = plat::ui::gtk::VueListeGtk::De(fen->listeRecherche());
            return liste != nullptr ? liste->TexteAffiche(0, colonne) : std::nullopt;
        };
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return affiche(1) == contexte0; }, 10000ms))
            << affiche(1).value_or("(none)");
        const auto* liste = plat::ui::gtk::VueListeGtk::De(fen->listeRecherche());
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->NombreColonnes(), 3);
        EXPECT_EQ(affiche(0), guide0);
        EXPECT_EQ(affiche(2), pertinence0);
        essai_ecran::Laisse(500ms);
        std::ofstream(dossier + "/guides-colonnes.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-colonnes.png"));

        // Labels only: a key typed in the window opens the sheet, a window
        // of its own on the display; the next keys, typed into it, go to
        // its field, and Return searches its text.
        fen->barreOutils()->MetsModeAffichage(plat::ui::ModeAffichageBarre::TexteSeul);
        essai_ecran::Laisse(300ms);
        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        ASSERT_TRUE(x.DonneClavier(f));
        x.Frappe(XK_h);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fen->feuilletOuvert(); }, 10000ms));
        plat::ui::Fenetre& feuille = *fen->feuilletRecherche();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(feuille));
        EXPECT_NE(plat::ui::gtk::FenetreGtkDe(feuille), plat::ui::gtk::FenetreGtkDe(f));
        EXPECT_EQ(fen->texteFeuillet(), "h");
        // The person clicks into the sheet's field, past its text, and
        // types on.
        ASSERT_TRUE(x.DonneClavier(feuille));
        const plat::ui::Rect rc = fen->vedetteFeuillet()->VersFenetre(fen->vedetteFeuillet()->Limites());
        ASSERT_TRUE(x.Clique(feuille, {rc.x + rc.largeur / 2, rc.y + rc.hauteur / 2}));
        essai_ecran::Laisse(200ms);
        for (KeySym k : {XK_e, XK_u, XK_r, XK_e}) {
            x.Frappe(k);
            essai_ecran::Laisse(50ms);
        }
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fen->texteFeuillet() == "heure"; }, 10000ms))
            << "«" << fen->texteFeuillet() << "»";
        EXPECT_EQ(fen->vedette(), "accord");
        essai_ecran::Laisse(300ms);
        std::ofstream(dossier + "/guides-feuillet.arbre.txt") << plat::ui::DumpArbre(feuille);
        EXPECT_EQ(plat::ui::DumpArbre(feuille), sansEcran[1]);
        EXPECT_TRUE(essai_ecran::Capture(feuille, dossier + "/guides-feuillet.png"));
        x.Frappe(XK_Return);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !fen->feuilletOuvert(); }, 10000ms));
        EXPECT_EQ(fen->vedette(), "heure");
        ASSERT_FALSE(fen->resultatsRecherche().empty());
        EXPECT_EQ(fen->resultatsRecherche().front()->vedetteTapay(), "heure");
        EXPECT_TRUE(essai_ecran::AttendsQue(
            [&] {
                auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(feuille));
                return w == nullptr || !gtk_widget_get_mapped(w);
            },
            10000ms));

        // Two articles, the second on show.
        auto attendsRegle = [&](int regle) {
            return essai_ecran::AttendsQue(
                [&] { return RegleCourante(*fen) == regle && !fen->webView().EstEnChargement(); }, 20000ms);
        };
        fen->AfficheArticle(716, {});
        ASSERT_TRUE(attendsRegle(716));
        fen->AfficheArticle(136, {});
        ASSERT_TRUE(attendsRegle(136));
        GtkWidget* vue = GTK_WIDGET(static_cast<plat::web::webkit::MoteurWebKit&>(fen->webView().Moteur()).Vue());
        GtkEventController* balayage = Controleur(vue, "elvorin-balayage");
        GtkEventController* defilement = Controleur(vue, "elvorin-defilement");
        GtkEventController* pincement = Controleur(vue, "elvorin-pincement");
        ASSERT_NE(balayage, nullptr);
        ASSERT_NE(defilement, nullptr);
        ASSERT_NE(pincement, nullptr);
        EXPECT_TRUE(GTK_IS_GESTURE_SWIPE(balayage));
        EXPECT_TRUE(GTK_IS_GESTURE_ZOOM(pincement));

        // The mouse's horizontal wheel over the article (the X server's
        // buttons 6 and 7): the page's, no navigation.
        const plat::ui::Rect rv = fen->webView().VersFenetre(fen->webView().Limites());
        const plat::ui::Point milieu{rv.x + rv.largeur / 2, rv.y + rv.hauteur / 2};
        ASSERT_TRUE(x.Clique(f, milieu, 3, 6));
        ASSERT_TRUE(x.Clique(f, milieu, 3, 7));
        essai_ecran::Laisse(500ms);
        EXPECT_EQ(RegleCourante(*fen), 136);

        // A swipe to the right: back. A vertical two-finger scroll: the
        // page's. A two-finger scroll towards the right of the page (the
        // fingers to the left): forward. A small one: nothing.
        g_signal_emit_by_name(balayage, "swipe", 900.0, 40.0);
        ASSERT_TRUE(attendsRegle(716));
        Defile(defilement, 5, 240, 8);
        essai_ecran::Laisse(300ms);
        EXPECT_EQ(RegleCourante(*fen), 716);
        Defile(defilement, 10, 0, 2);
        essai_ecran::Laisse(300ms);
        EXPECT_EQ(RegleCourante(*fen), 716);
        Defile(defilement, 180, 12, 6);
        EXPECT_TRUE(attendsRegle(136));

        // A pinch: the slider and WebKit's text larger, then back.
        TexoSliderZoom* zoom = fen->sliderZoom();
        ASSERT_NE(zoom, nullptr);
        const float avant = zoom->FloatValue();
        g_signal_emit_by_name(pincement, "begin", nullptr);
        g_signal_emit_by_name(pincement, "scale-changed", 1.2);
        g_signal_emit_by_name(pincement, "scale-changed", 1.5);
        // Each change is the magnification since the last: 0.2, then 0.25.
        EXPECT_NEAR(zoom->FloatValue(), avant + 0.45f, 1e-4);
        EXPECT_NEAR(fen->webView().MultiplicateurTexte(), std::exp(avant + 0.45f), 1e-3);
        essai_ecran::Laisse(300ms);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-pincement.png"));
        g_signal_emit_by_name(pincement, "begin", nullptr);
        g_signal_emit_by_name(pincement, "scale-changed", 0.55);
        EXPECT_NEAR(zoom->FloatValue(), avant, 1e-4);
        fen.reset();
        LibereGuides();
    }
    FenGuides::MetsPreferencesUtilisateur(nullptr);
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

plat::ui::VueEnTeteTable* EnTeteRecherche(FenGuides& fen)
{
    for (const auto& v : fen.listeRecherche().SuperVue()->SousVues())
        if (v->Identifiant() == "enTeteRecherche") return dynamic_cast<plat::ui::VueEnTeteTable*>(v.get());
    return nullptr;
}

// The middle of a column of the header band, in the window.
plat::ui::Point MilieuColonne(const plat::ui::VueEnTeteTable& enTete, int colonne)
{
    const std::vector<plat::ui::ColonneEnTete> colonnes = enTete.Colonnes();
    const plat::ui::Rect l = enTete.Limites();
    double x = l.x;
    for (int i = 0; i < colonne; ++i) x += colonnes[static_cast<size_t>(i)].largeur;
    const plat::ui::Rect r = enTete.VersFenetre(
        plat::ui::Rect{x + colonnes[static_cast<size_t>(colonne)].largeur / 2, l.y + l.hauteur / 2, 0, 0});
    return plat::ui::Point{r.x, r.y};
}

// The results of «accord» sorted by a person's clicks on the header band
// through the X server: the article titles' column ascending, again
// descending, then the relevance, the highest first. The toolkit's table
// shows the rows in the new order; the dumps equal those of the same
// clicks without a display.
TEST(FeuilletColonnesGestesGtk, UnClicSurLaBandeDEnTeteTrieLesResultats)
{
    const std::string dossier = Prepare("tri-en-tete");
    // The same clicks without a display.
    std::vector<std::string> sansEcran;
    {
        const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
        PrefsEnMemoire prefs;
        LibereGuides();
        if (std::unique_ptr<FenGuides> fen = Ouvre(prefs); fen != nullptr) {
            fen->Montre();
            fen->controlTextDidChange("accord");
            plat::ui::VueEnTeteTable* enTete = EnTeteRecherche(*fen);
            for (int colonne : {1, 1, 2}) {
                if (enTete != nullptr) enTete->Source()->CliqueColonneEnTete(colonne);
                sansEcran.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
            }
        }
        LibereGuides();
        plat::ui::FabriquePairs::Installe(ecran);
    }
    ASSERT_EQ(sansEcran.size(), 3u);
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        fen->controlTextDidChange("accord");
        const FenGuides::Resultats& lignes = fen->resultatsRecherche();
        ASSERT_GE(lignes.size(), 3u);
        const auto* liste = plat::ui::gtk::VueListeGtk::De(fen->listeRecherche());
        ASSERT_NE(liste, nullptr);
        // The toolkit's table shows the model's rows in the model's order.
        auto enOrdre = [&] {
            for (size_t i = 0; i < lignes.size(); ++i)
                if (liste->TexteAffiche(static_cast<long>(i), 1) !=
                    fen->valeurRecherche(static_cast<long>(i), "Article"))
                    return false;
            return true;
        };
        ASSERT_TRUE(essai_ecran::AttendsQue(enOrdre, 10000ms));
        plat::ui::VueEnTeteTable* enTete = EnTeteRecherche(*fen);
        ASSERT_NE(enTete, nullptr);
        ASSERT_EQ(enTete->Colonnes().size(), 3u);
        EXPECT_EQ(enTete->Colonnes()[2].tri, -1);
        essai_ecran::Laisse(300ms);

        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        auto triePar = [&](int colonne, const TriResultats& attendu) {
            ASSERT_TRUE(x.Clique(f, MilieuColonne(*enTete, colonne)));
            ASSERT_TRUE(essai_ecran::AttendsQue(
                [&] { return !fen->trisRecherche().empty() && fen->trisRecherche().front() == attendu; }, 5000ms))
                << colonne;
            EXPECT_TRUE(essai_ecran::AttendsQue(enOrdre, 5000ms)) << colonne;
            essai_ecran::Laisse(300ms);
        };

        triePar(1, TriResultats{"regle", true});
        for (size_t i = 1; i < lignes.size(); ++i)
            EXPECT_LE(FenGuides::CompareTextesResultats(lignes[i - 1]->regle(), lignes[i]->regle()), 0) << i;
        EXPECT_EQ(enTete->Colonnes()[1].tri, 1);
        EXPECT_EQ(enTete->Colonnes()[2].tri, 0);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-tri-article.png"));

        triePar(1, TriResultats{"regle", false});
        for (size_t i = 1; i < lignes.size(); ++i)
            EXPECT_GE(FenGuides::CompareTextesResultats(lignes[i - 1]->regle(), lignes[i]->regle()), 0) << i;
        EXPECT_EQ(enTete->Colonnes()[1].tri, -1);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);

        triePar(2, TriResultats{"pertinence", false});
        for (size_t i = 1; i < lignes.size(); ++i) EXPECT_GE(lignes[i - 1]->pertinence(), lignes[i]->pertinence()) << i;
        EXPECT_EQ(enTete->Colonnes()[2].tri, -1);
        std::ofstream(dossier + "/guides-tri-pertinence.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-tri-pertinence.png"));

        fen.reset();
        LibereGuides();
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

// An article of the outline dragged on the X server (button 1 held,
// the pointer moved in steps) onto the guide list: on another guide's row
// it is refused, on «Favoris» it is added to the favourites.
TEST(FeuilletColonnesGestesGtk, UnArticleGlisseSurLaLigneDesFavoris)
{
    const std::string dossier = Prepare("glisser-favoris");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    {
        PrefsEnMemoire prefs;
        LibereGuides();
        std::unique_ptr<FenGuides> fen = Ouvre(prefs);
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        fen->Montre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        fen->AfficheArticle(716, {});
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return RegleCourante(*fen) == 716; }, 20000ms));
        ASSERT_EQ(fen->ctrl().IndexFavoriPourRegle(716), -1);
        essai_ecran::Laisse(500ms);
        auto& o = fen->articleOutlineView();
        plat::ui::VueTable& guides = fen->listeGuidesView();
        const long favoris = guides.NombreLignes() - 1;
        ASSERT_EQ(guides.TexteCellule(favoris, 0), "Favoris");
        auto milieu = [](const plat::ui::Rect& r) { return plat::ui::Point{r.x + 30, r.y + r.hauteur / 2}; };
        const plat::ui::Point depart = milieu(o.VersFenetre(o.RectDeLigne(o.LigneChoisie())));
        const plat::ui::Point surFavoris = milieu(guides.VersFenetre(guides.RectDeLigne(favoris)));
        const plat::ui::Point surOrthographe = milieu(guides.VersFenetre(guides.RectDeLigne(0)));

        // Where the toolkit's list puts a drop at those points.
        const auto* liste = plat::ui::gtk::VueListeGtk::De(guides);
        ASSERT_NE(liste, nullptr);
        long ligne = -1;
        bool sur = false;
        const plat::ui::Rect rf = guides.RectDeLigne(favoris);
        ASSERT_TRUE(liste->CibleDepotLigne(30, rf.y + rf.hauteur / 2, ligne, sur));
        EXPECT_EQ(ligne, favoris);
        EXPECT_TRUE(sur);

        essai_ecran::ServeurX x;
        ASSERT_TRUE(x.Ouvert());
        auto glisse = [&](plat::ui::Point de, plat::ui::Point vers) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            ASSERT_TRUE(plat::ui::gtk::PointEcran(f, de, x0, y0));
            ASSERT_TRUE(plat::ui::gtk::PointEcran(f, vers, x1, y1));
            Display* d = XOpenDisplay(nullptr);
            ASSERT_NE(d, nullptr);
            XTestFakeMotionEvent(d, -1, x0, y0, 0);
            XFlush(d);
            essai_ecran::Laisse(100ms);
            XTestFakeButtonEvent(d, 1, True, 0);
            XFlush(d);
            essai_ecran::Laisse(100ms);
            for (int i = 1; i <= 20; ++i) {
                XTestFakeMotionEvent(d, -1, x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * i / 20, 0);
                XFlush(d);
                essai_ecran::Laisse(40ms);
            }
            essai_ecran::Laisse(300ms);
            XTestFakeButtonEvent(d, 1, False, 0);
            XFlush(d);
            XCloseDisplay(d);
            essai_ecran::Laisse(500ms);
        };
        glisse(depart, surOrthographe);
        EXPECT_EQ(fen->ctrl().IndexFavoriPourRegle(716), -1);
        glisse(depart, surFavoris);
        EXPECT_TRUE(essai_ecran::AttendsQue([&] { return fen->ctrl().IndexFavoriPourRegle(716) >= 0; }, 5000ms));
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/guides-glisser-favoris.png"));
        fen.reset();
        LibereGuides();
    }
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
