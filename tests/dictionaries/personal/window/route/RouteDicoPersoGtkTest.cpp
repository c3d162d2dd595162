// A word added from the corrector, then accepted by the check, as a person
// does it on screen: the example text corrected, a real click on
// «zibroulettes», then on the corrector's add button; the personal
// dictionary window comes up with the word written and selected
// in its list (picture dico-perso.png); closing it, the corrector checks
// its sentences again and «zibroulettes» is no longer flagged (picture
// correcteur-apres-ajout.png); the check program with the same data home
// then reports the other findings alone. The application's menus then open
// the window again («Ouvrages»), export the words to the file the save
// panel gives and import a file from the open panel (its result sheet).
// The data home is a folder of this program's own, set before anything
// reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/GeometrieTexte.h"

#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/window/EditeurDicoPerso.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/FenResultatImportation.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/VueTexte.h"
#include "platform/ui/gtk/VueTexteGtk.h"
#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;

// The data home, made and named before main.
const std::string kMaison = [] {
    const std::string d = std::string(ELVORIN_DOSSIER_ESSAI) + "/maison";
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d + "/.local/share");
    std::filesystem::create_directories(d + "/.config");
    setenv("HOME", d.c_str(), 1);
    setenv("XDG_DATA_HOME", (d + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (d + "/.config").c_str(), 1);
    return d;
}();

plat::ui::Vue* VueTexteDe(plat::ui::Vue& v)
{
    if (v.CommeVueTexte() != nullptr) return &v;
    for (const auto& s : v.SousVues())
        if (plat::ui::Vue* t = VueTexteDe(*s)) return t;
    return nullptr;
}

// The centre of a word of the text view, in the window's content.
plat::ui::Point CentreMot(plat::ui::Vue& vue, const std::string& mot)
{
    plat::ui::VueTexte& t = *vue.CommeVueTexte();
    const std::string& texte = t.StockageVue().Texte();
    const size_t p = texte.find(mot);
    auto r = plat::ui::GeometrieTexte::Installee().RectanglesGlyphes(
        texte, t.PoliceTexte(), t.LargeurConteneur(vue.Limites()), static_cast<long>(p), static_cast<long>(mot.size()));
    Rect x = r.at(0);
    x.x += t.MargeTexte().largeur;
    x.y += t.MargeTexte().hauteur;
    x = vue.VersFenetre(x);
    const auto* tv = plat::ui::gtk::VueTexteGtk::De(vue);
    return {x.x + x.largeur / 2 + tv->DecalageX(), x.y + x.hauteur / 2 + tv->DecalageY()};
}

plat::ui::Fenetre* FenetreDeTitre(const std::string& titre)
{
    for (plat::ui::Fenetre* w : plat::ui::Fenetre::FenetresVisibles())
        if (w->Titre() == titre) return w;
    return nullptr;
}

// The check program's findings on a file, one per line.
std::string Verifie(const std::string& fichier)
{
    const std::string commande = std::string("ELVORIN_DATA='") + ELVORIN_DONNEES_COMPILEES_TEST + "' '" +
                                 ELVORIN_PROGRAMME_VERIFIE + "' --tsv '" + fichier + "' 2>/dev/null";
    std::string sortie;
    if (FILE* f = popen(commande.c_str(), "r")) {
        char tampon[4096];
        while (std::size_t n = fread(tampon, 1, sizeof tampon, f)) sortie.append(tampon, n);
        pclose(f);
    }
    return sortie;
}

// The findings of the check program's report: its lines that start with
// the paragraph's number and a tab (an explanation's lines follow them,
// indented).
std::size_t Signalements(const std::string& rapport)
{
    std::size_t n = 0;
    std::istringstream flux(rapport);
    for (std::string l; std::getline(flux, l);) {
        const std::size_t tab = l.find('\t');
        n += tab != std::string::npos && tab > 0 && l.find_first_not_of("0123456789") == tab ? 1 : 0;
    }
    return n;
}

// A menu's item of a title.
plat::ui::ElementMenu* Element(plat::ui::Menu* menu, const std::string& titre)
{
    if (menu == nullptr) return nullptr;
    for (const auto& e : menu->Elements())
        if (e->Titre() == titre) return e.get();
    return nullptr;
}

}  // namespace

TEST(RouteDicoPerso, AWordAddedFromTheCorrectorIsThenAcceptedByTheCheck)
{
    setenv("ELVORIN_DATA", ELVORIN_DONNEES_COMPILEES_TEST, 1);
    const std::string exemple = std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt";
    const std::string avant = Verifie(exemple);
    ASSERT_NE(avant.find("Zibroulettes semble"), std::string::npos) << avant;

    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DicoUsagerDisque::Installe();
    InstalleModeleVerbeUsager();
    EditeurDicoPerso::Installe();
    essai_ecran::Programme p(essai_ecran::Exemple());
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    plat::ui::Fenetre& f = *p.Fenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    plat::ui::Vue* vue = VueTexteDe(f.VueContenu());
    ASSERT_NE(vue, nullptr);

    // A click on the word, then on the corrector's add button, both with
    // the X test extension: the button enabled on a data home whose
    // personal dictionary has no file yet.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, CentreMot(*vue, "zibroulettes")));
    essai_ecran::Laisse(400ms);
    GtkWidget* ajouter =
        essai_ecran::BoutonOutil(gtk_window_get_titlebar(GTK_WINDOW(plat::ui::gtk::FenetreGtkDe(f))), "Ajou");
    ASSERT_NE(ajouter, nullptr) << "the add button of the corrector's toolbar";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_widget_get_sensitive(ajouter) != FALSE; }, 5000ms))
        << "the add button enabled on the word";
    ASSERT_TRUE(x.CliqueWidget(ajouter));
    plat::ui::Fenetre* dico = nullptr;
    ASSERT_TRUE(
        essai_ecran::AttendsQue([&] { return (dico = FenetreDeTitre("Elvorin - Dictionnaire personnel")); }, 10000ms))
        << "the personal dictionary window came up";
    ASSERT_TRUE(essai_ecran::AttendsFenetre(*dico));
    auto* pont = dynamic_cast<FenAjoutDicoEcran*>(p.application.DonneAppli()->DonneFenAjoutDico());
    ASSERT_NE(pont, nullptr);
    FenDicoPerso& fen = pont->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !fen.lignes().empty(); }, 5000ms));
    bool liste = false;
    for (const MotControlleur& m : fen.lignes()) liste = liste || m.mot().find("zibroulet") == 0;
    EXPECT_TRUE(liste) << "the word written, in the list";
    EXPECT_EQ(fen.donneNbMotsSelectionnay(), 1);
    essai_ecran::Laisse(300ms);
    const std::string images = std::string(ELVORIN_DOSSIER_ESSAI);
    EXPECT_TRUE(essai_ecran::Capture(*dico, images + "/dico-perso.png"));
#ifdef ELVORIN_CADRES_ATSPI
    const std::string cadres = essai_ecran::CadresAtspi("Elvorin - Dictionnaire personnel");
    EXPECT_NE(cadres.find("Elvorin - Dictionnaire personnel"), std::string::npos) << cadres;
#endif

    // Closed with its button, without a sheet: the corrector checks again.
    std::vector<std::string> feuilles;
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) { feuilles.push_back(a.Message()); });
    EXPECT_TRUE(fen.windowShouldClose()) << "the shown word is valid";
    EXPECT_TRUE(feuilles.empty()) << feuilles.front();
    const std::int32_t fins = p.Ctrl()->DonneNbFinsAnalyse();
    // The close button's action (a click of the X test extension on it
    // does not reach it yet: see docs/limits.md).
    fen.boutonFermer().Clique();
    const bool ferme = essai_ecran::AttendsQue([&] { return !dico->EstVisible(); }, 5000ms);
    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_TRUE(feuilles.empty()) << feuilles.front();
    ASSERT_TRUE(ferme);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return p.Ctrl()->DonneNbFinsAnalyse() > fins; }, 20000ms))
        << "the sentences were checked again";
    essai_ecran::Laisse(500ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/correcteur-apres-ajout.png"));

    // The check program with the same data home.
    const std::string apres = Verifie(exemple);
    EXPECT_EQ(apres.find("Zibroulettes semble"), std::string::npos) << apres;
    EXPECT_NE(apres.find("Ce numéral est mal abrégé."), std::string::npos) << apres;
    // The others stay, each a fault of the sentence: «a» for «à», «10 pm»
    // for «22 h», «19ème» for «19e».
    EXPECT_NE(apres.find("Ne pas confondre a (du verbe"), std::string::npos) << apres;
    EXPECT_NE(apres.find("L’heure n’est pas correctement écrite.\t22 h"), std::string::npos) << apres;
    EXPECT_EQ(Signalements(apres) + 1, Signalements(avant)) << avant << apres;
    EXPECT_EQ(Signalements(apres), 3u) << apres;

    // The «Ouvrages» menu's item opens the window again, the word listed.
    plat::ui::ElementMenu* item = Element(p.application.MenuOuvrages(), "Dictionnaire personnel");
    ASSERT_NE(item, nullptr);
    item->Choisis();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return dico->EstVisible(); }, 5000ms));
    EXPECT_TRUE(fen.estOuvert());
    EXPECT_NE(std::find_if(fen.lignes().begin(), fen.lignes().end(),
                           [](const MotControlleur& m) { return m.mot().find("zibroulet") == 0; }),
              fen.lignes().end());

    // The File menu's export: the file the panel gives, written with the
    // word, and the one for every system beside it.
    const std::string exporte = kMaison + "/export.txt";
    const std::string importe = kMaison + "/import.txt";
    {
        std::ofstream(importe, std::ios::binary) << "flombrette\tNom\rtrois\tchamps\tici\r";
    }
    plat::ui::PanneauFichier::MetsRepondeur(
        [&](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
            fin(d.sorte == plat::ui::PanneauFichier::Sorte::Enregistrer ? exporte : importe);
        });
    plat::ui::Menu* fichier = p.application.Menus().menuFichier.get();
    item = Element(fichier, "Exporter le dictionnaire personnel…");
    ASSERT_NE(item, nullptr);
    item->Choisis();
    EXPECT_NE(essai_ecran::Lis(exporte).find("zibroulet"), std::string::npos) << essai_ecran::Lis(exporte);
    EXPECT_NE(essai_ecran::Lis(kMaison + "/export_LinMacWin.txt").find("zibroulet"), std::string::npos);

    // Its import: the word of the file listed, the result sheet with the
    // unrecognised line.
    item = Element(fichier, "Importer le dictionnaire personnel…");
    ASSERT_NE(item, nullptr);
    item->Choisis();
    plat::ui::PanneauFichier::MetsRepondeur(nullptr);
    EXPECT_NE(std::find_if(fen.lignes().begin(), fen.lignes().end(),
                           [](const MotControlleur& m) { return m.mot().find("flombret") == 0; }),
              fen.lignes().end());
    FenResultatImportation& feuille = fen.fenResultat();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return feuille.EstMontree(); }, 5000ms));
    EXPECT_EQ(feuille.propriete("tabLigneInconnue"), "Ligne non reconnue (1)");
    feuille.boutonFermer().Clique();
    EXPECT_FALSE(feuille.EstMontree());
    fen.boutonFermer().Clique();
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return !dico->EstVisible(); }, 5000ms));
}
