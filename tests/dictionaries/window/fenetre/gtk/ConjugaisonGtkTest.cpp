// The conjugation tab as a person sees it: the dictionaries opened on
// «prendre» in the conjugation work, its simple panel with the forms under
// their pronouns, their endings in green and the consulted infinitive on the
// highlight colour (the picture kept), the compound tenses, and a double click on a form that
// consults it. The window's tree dumps on the simple and compound panels
// equal those the same steps give without a display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/TexoSearchField.h"
#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

std::string PrepareConjugaison()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/dictionnaires/conjugaison";
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier + "/config");
    setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dossier + "/config").c_str(), 1);
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    return dossier;
}

std::vector<std::string> Textes(const ConjugueurMatrix& m)
{
    std::vector<std::string> v;
    for (const auto& c : m.cells()) v.push_back(c->stringValue());
    return v;
}

// Whether a pixel of a rectangle of a PNG (red, green, blue) meets the test.
bool PixelDans(const std::string& png, int x0, int y0, int l, int h,
               const std::function<bool(const std::array<int, 3>&)>& convient)
{
    GError* erreur = nullptr;
    GdkTexture* t = gdk_texture_new_from_filename(png.c_str(), &erreur);
    if (t == nullptr) {
        g_clear_error(&erreur);
        return false;
    }
    const int lt = gdk_texture_get_width(t), ht = gdk_texture_get_height(t);
    std::vector<guchar> octets(static_cast<size_t>(lt) * ht * 4);
    gdk_texture_download(t, octets.data(), static_cast<gsize>(lt) * 4);
    g_object_unref(t);
    for (int y = std::max(0, y0); y < std::min(ht, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(lt, x0 + l); ++x) {
            const guchar* p = &octets[(static_cast<size_t>(y) * lt + x) * 4];
            if (convient({p[2], p[1], p[0]})) return true;
        }
    return false;
}

// Whether a pixel of the colour (within 3 of each component) lies in a
// rectangle of a PNG.
bool CouleurDans(const std::string& png, int x0, int y0, int l, int h, std::array<int, 3> couleur)
{
    return PixelDans(png, x0, y0, l, h, [&](const std::array<int, 3>& p) {
        return std::abs(p[0] - couleur[0]) <= 3 && std::abs(p[1] - couleur[1]) <= 3 && std::abs(p[2] - couleur[2]) <= 3;
    });
}

// Whether a pixel of a rectangle shows text of the colour on a white
// ground: a glyph's edge blends its colour with the ground, so a pixel
// counts when it is the colour covering at least half of it (the same
// share of the colour, within 0.15, in every component).
bool TexteDeCouleurDans(const std::string& png, int x0, int y0, int l, int h, std::array<int, 3> couleur)
{
    return PixelDans(png, x0, y0, l, h, [&](const std::array<int, 3>& p) {
        double mini = 1, maxi = 0;
        for (int i = 0; i < 3; ++i) {
            if (couleur[i] >= 255) continue;  // a component the ground has too
            const double part = (255.0 - p[i]) / (255.0 - couleur[i]);
            mini = std::min(mini, part);
            maxi = std::max(maxi, part);
        }
        return mini >= 0.5 && maxi - mini <= 0.15;
    });
}

// The tab of the dictionaries opened on «prendre» in the conjugation work;
// null when the window or the tab is missing.
TabConjugaison* OngletConjugaison(FenBibliotheque* fen)
{
    if (fen == nullptr || fen->DonneFenCocoa()->pileArticles() == nullptr) return nullptr;
    return dynamic_cast<TabConjugaison*>(fen->DonneFenCocoa()->pileArticles()->pile().tabConj());
}

// The same steps without a display, from settings as fresh as the screen
// run's: the window's tree dump once the simple panel of «prendre» is
// filled, then on the compound panel.
std::vector<std::string> DumpsSansEcran(const std::string& dossier)
{
    std::vector<std::string> dumps;
    ecran_dictionnaires::SansEcran(dossier, [&] {
        CtrlApp application;
        application.Lance();
        FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kConjugaison, "prendre");
        TabConjugaison* tab = OngletConjugaison(fen);
        if (tab == nullptr) return;
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        const ConjugView& s = *tab->panneauSimple();
        if (plat::Boucle::Courante().TourneJusqua([&] { return Textes(*s.indicatif1Conj).at(0) == "prends"; },
                                                  std::chrono::seconds(10)))
            dumps.push_back(plat::ui::DumpArbre(f));
        tab->boutonsTemps->CliqueSegment(1);
        if (plat::Boucle::Courante().TourneJusqua(
                [&] { return tab->panneauConjugaisonSelectionnay() == TabConjugaison::kAvoir; },
                std::chrono::seconds(10)))
            dumps.push_back(plat::ui::DumpArbre(f));
        f.Ferme();
        GestionnaireFormesEuphoniques::reset();
    });
    return dumps;
}

TEST(ConjugaisonGtk, PrendreSurLePanneauDesTempsSimples)
{
    const std::string dossier = PrepareConjugaison();
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    const std::vector<std::string> sansEcran = DumpsSansEcran(dossier);
    ASSERT_EQ(sansEcran.size(), 2u);
    for (std::size_t i = 0; i < sansEcran.size(); ++i)
        std::ofstream(dossier + "/sans-ecran-" + std::to_string(i + 1) + ".arbre.txt") << sansEcran[i];
    CtrlApp application;
    application.Lance();
    AppliElvorin* appli = application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    appli->OuvreDictionnaires(TexoDefs::kConjugaison, UniChaine("prendre", UniChaine::kCodageUTF8),
                              static_cast<IAgentTexteur*>(nullptr),
                              static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    ASSERT_NE(cocoa.pileArticles(), nullptr);
    auto* tab = dynamic_cast<TabConjugaison*>(cocoa.pileArticles()->pile().tabConj());
    ASSERT_NE(tab, nullptr);
    const ConjugView& s = *tab->panneauSimple();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return Textes(*s.indicatif1Conj).at(0) == "prends"; }))
        << Textes(*s.indicatif1Conj).at(0);
    essai_ecran::Laisse(500ms);
    EXPECT_EQ(cocoa.pileArticles()->pile().selectedTabViewItem(), tab);
    EXPECT_EQ(Textes(*s.indicatif1Conj),
              (std::vector<std::string>{"prends", "prends", "prend", "prenons", "prenez", "prennent"}));
    EXPECT_EQ(Textes(*s.indicatif1Pron), (std::vector<std::string>{"je", "tu", "il", "ns", "vs", "ils"}));
    EXPECT_FALSE(tab->valeurVerbe->EstCachee());
    EXPECT_TRUE(tab->boutonsVerbe->EstCachee());
    EXPECT_EQ(tab->valeurVerbe->Titre(), "prendre");
    const ConjugueurTextFieldCell& infinitif = *s.infinitifConj->cellAtRow(0);
    ASSERT_EQ(infinitif.stringValue(), "prendre");
    ASSERT_TRUE(infinitif.estSurlignay());
    std::ofstream(dossier + "/conjugaison-prendre.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);

    // The highlight colour inside the model's rectangle of «prendre».
    const std::string png = dossier + "/conjugaison-prendre.png";
    const plat::ui::Rect cadre = s.infinitifConj->VersFenetre(infinitif.cadreForme());
    const plat::ui::Couleur c = ConjugueurTextFieldCell::couleurSurlignage();
    const std::array<int, 3> surligne{static_cast<int>(c.rouge * 255 + 0.5), static_cast<int>(c.vert * 255 + 0.5),
                                      static_cast<int>(c.bleu * 255 + 0.5)};
    int x0 = 0, y0 = 0, xc = 0, yc = 0;
    ASSERT_TRUE(plat::ui::gtk::PointEcran(f, {0, 0}, x0, y0));
    ASSERT_TRUE(plat::ui::gtk::PointEcran(f, {cadre.x, cadre.y}, xc, yc));
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    graphene_point_t o = GRAPHENE_POINT_INIT(0, 0), dansFenetre;
    ASSERT_TRUE(gtk_widget_compute_point(gtk_window_get_child(w), GTK_WIDGET(w), &o, &dansFenetre));
    const int xf = x0 - static_cast<int>(dansFenetre.x), yf = y0 - static_cast<int>(dansFenetre.y);
    // Each try captures the whole window: on a loaded machine a few tries
    // can take the default five seconds. A try that does not show it draws
    // the window again before the next: on some full runs of the tests the
    // first picture of the panel came out as a few glyphs blown up over the
    // content, try after try, while the same steps alone draw it right.
    const bool surlignee = essai_ecran::AttendsQue(
        [&] {
            if (plat::ui::gtk::CaptureFenetrePNG(f, png) &&
                CouleurDans(png, xc - xf, yc - yf, static_cast<int>(cadre.largeur), static_cast<int>(cadre.hauteur),
                            surligne))
                return true;
            essai_ecran::RedessineTout(GTK_WIDGET(w));
            return false;
        },
        std::chrono::seconds(30));
    // Without it, what the X server shows is kept beside the snapshot.
    if (!surlignee) essai_ecran::CaptureServeurX(GTK_WIDGET(w), dossier + "/conjugaison-prendre-ecran.png");
    EXPECT_TRUE(surlignee) << "no highlight inside " << xc - xf << "," << yc - yf;

    // The endings in green: inside the model's rectangle of the last
    // characters of «prends» («s») and «prenons» («ons»), and nowhere over
    // their stems.
    const std::array<int, 3> vert{0, 120, 12};
    const auto zone = [&](const ConjugueurTextFieldCell& cellule, bool fin) {
        const std::string& texte = cellule.texteDessine().Texte();
        const long octetsFin = static_cast<long>(cellule.longueurTerminaison());
        const long debut = fin ? static_cast<long>(texte.size()) - octetsFin : 0;
        const long longueur = fin ? octetsFin : static_cast<long>(texte.size()) - octetsFin;
        const plat::ui::Police police = cellule.lastAttributes().police.value_or(cellule.font());
        const std::vector<plat::ui::Rect> r =
            plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(texte, police, 0, debut, longueur);
        plat::ui::Rect z = cellule.cadreForme();
        if (r.empty()) return z;
        z.x += r.front().x;
        z.largeur = r.back().x + r.back().largeur - r.front().x;
        int xz = 0, yz = 0;
        plat::ui::gtk::PointEcran(f, {s.indicatif1Conj->VersFenetre(z).x, s.indicatif1Conj->VersFenetre(z).y}, xz, yz);
        return plat::ui::Rect{static_cast<double>(xz - xf), static_cast<double>(yz - yf), z.largeur, z.hauteur};
    };
    for (int ligne : {0, 3}) {
        const ConjugueurTextFieldCell& forme = *s.indicatif1Conj->cellAtRow(ligne);
        ASSERT_EQ(forme.longueurTerminaison(), ligne == 0 ? 1u : 3u) << forme.stringValue();
        const plat::ui::Rect fin = zone(forme, true), radical = zone(forme, false);
        EXPECT_TRUE(TexteDeCouleurDans(png, static_cast<int>(fin.x), static_cast<int>(fin.y),
                                       static_cast<int>(fin.largeur) + 1, static_cast<int>(fin.hauteur), vert))
            << "no green ending in " << forme.stringValue() << " at " << fin.x << "," << fin.y << " " << fin.largeur
            << "x" << fin.hauteur;
        EXPECT_FALSE(TexteDeCouleurDans(png, static_cast<int>(radical.x), static_cast<int>(radical.y),
                                        static_cast<int>(radical.largeur) - 1, static_cast<int>(radical.hauteur), vert))
            << "green over the stem of " << forme.stringValue();
    }

    // The compound tenses.
    tab->boutonsTemps->CliqueSegment(1);
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return tab->panneauConjugaisonSelectionnay() == TabConjugaison::kAvoir; }));
    EXPECT_EQ(Textes(*tab->panneauAvoir()->indicatif1Conj).at(0), "ai pris");
    EXPECT_GT(tab->panneauAvoir()->sujetSelect->NombreElements(), 1);
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/conjugaison-prendre-composes.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/conjugaison-prendre-composes.png"));

    // A double click on «prenons» consults it.
    tab->boutonsTemps->CliqueSegment(0);
    tab->panneauSimple()->indicatif1Conj->CliqueLigne(3, 2);
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.vedette()->stringValue() == "prenons"; }))
        << cocoa.vedette()->stringValue();
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/conjugaison-prenons.png"));
    f.Ferme();
    GestionnaireFormesEuphoniques::reset();
}

}  // namespace
