// The personal dictionary window as a person uses it, on screen: a word
// typed in the new-word field through the X test extension enables the add
// button; a real click on it writes the word, which the list then shows
// selected with its kind, edited in its forms, and the state column's tool
// tip is the cell's; a verb shows its written form and its model's note
// with the emphasis in bold;
// pictures kept. Each step's tree dump equals that of the same steps run
// without a display.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "app/shell/DTextView.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/FenResultatImportation.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"
#include "dictionaries/personal/window/MenuCtxlControle.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "dictionaries/personal/window/TextViewDefinition.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/PressePapiers.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueScindee.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PanneauFichierGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

// The mean of the channels of the pixels of a picture inside a rectangle;
// -1 when the picture cannot be read or the rectangle holds none.
double GrisMoyen(const std::string& png, const plat::ui::Rect& r)
{
    GError* erreur = nullptr;
    GdkPixbuf* p = gdk_pixbuf_new_from_file(png.c_str(), &erreur);
    if (p == nullptr) {
        if (erreur != nullptr) g_error_free(erreur);
        return -1;
    }
    const int l = gdk_pixbuf_get_width(p), h = gdk_pixbuf_get_height(p), n = gdk_pixbuf_get_n_channels(p);
    const int pas = gdk_pixbuf_get_rowstride(p);
    const guchar* px = gdk_pixbuf_get_pixels(p);
    double somme = 0;
    long nombre = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(h, static_cast<int>(r.y + r.hauteur)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(l, static_cast<int>(r.x + r.largeur)); ++x) {
            const guchar* q = px + y * pas + x * n;
            somme += (q[0] + q[1] + q[2]) / 3.0;
            ++nombre;
        }
    g_object_unref(p);
    return nombre > 0 ? somme / nombre : -1;
}

using namespace std::chrono_literals;

std::string Dossier()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/dico-perso";
    std::filesystem::create_directories(dossier);
    return dossier;
}

// The window and its logic over a store of a folder of its own; the list
// as the store lists it: the words it wrote, with the state a word known
// to the lexicon would have.
struct Montage {
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    FenAjoutDicoEcran pont;
    FenDicoPerso& fen = pont.DonneFenetre();
    std::unique_ptr<AjoutDico> ajout;

    Montage()
    {
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
        ajout = std::make_unique<AjoutDico>(pont, dico,
                                            [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatRien; });
        ajout->MetsLecteurMots([this] {
            std::vector<MotDicoUsager> mots;
            for (int i = 0; i < dico.DonneNbMots(); ++i) {
                MotDicoUsager m;
                std::strcpy(m.maGraphie, i == 0 ? "zibroulettes" : "maison");
                m.MetsSorte(MotDicoUsager::kNom);
                std::strcpy(m.maFormeMS, m.maGraphie);
                std::strcpy(m.maFormeMP, (std::string(m.maGraphie) + "s").c_str());
                m.MetsEtat(i == 0 ? MotDicoUsager::kEtatRien : MotDicoUsager::kEtatDejaPrincipal);
                mots.push_back(std::move(m));
            }
            return mots;
        });
        fen.MetsLogique(ajout.get());
    }
    ~Montage()
    {
        fen.MetsLogique(nullptr);
        if (fen.window().EstVisible()) fen.window().Cache();
    }
    // The steps after the first word's add, the same on screen and
    // without: a word the lexicon knows beside it; the first word made a
    // verb (its models' note faded in); a file of one forbidden word and
    // one unrecognised line imported.
    void AjouteMaison()
    {
        ajout->DemandeAjout("maison", 0);
        ajout->AjouteMotDemande();
    }
    bool FaisVerbe()
    {
        ajout->ChangeSelection(0);
        fen.menuCategorie().ChoisisElement(6);
        return essai_ecran::AttendsQue([&] { return fen.donneCateg() == 7 && fen.proprietes().alphaNote() == 100; },
                                       3000ms);
    }
    void Importe()
    {
        std::istringstream fichier("avecque\tAdv\rzib\tTruc\rflombrette\tNom\r");
        const ImportationDicoPerso import = ImporteDico(
            fichier, UniChaine::kCodageMacRoman, false, dico,
            [](const MotDicoUsager& m, bool) {
                return std::string(m.maGraphie) == "avecque" ? MotDicoUsager::kEtatInterdit : MotDicoUsager::kEtatRien;
            },
            nullptr);
        fen.afficheResultat(import.resultat);
    }
};

// The same steps without a display (no peer for the windows made
// meanwhile): the window's tree dump after each, the result sheet's last.
std::vector<std::string> DumpsSansEcran()
{
    std::vector<std::string> dumps;
    const std::shared_ptr<plat::ui::FabriquePairs> ecran = plat::ui::FabriquePairs::Installe(nullptr);
    {
        Montage m;
        m.ajout->AfficheFenetre();
        m.fen.entreeNouvMot().TexteEditeNatif("zibroulettes", 12, 0);
        m.fen.boutonAjouter().Clique();
        dumps.push_back(plat::ui::DumpArbre(m.fen.window()));
        m.AjouteMaison();
        dumps.push_back(plat::ui::DumpArbre(m.fen.window()));
        EXPECT_TRUE(m.FaisVerbe());
        dumps.push_back(plat::ui::DumpArbre(m.fen.window()));
        m.Importe();
        dumps.push_back(plat::ui::DumpArbre(m.fen.fenResultat().window()));
        m.fen.fenResultat().boutonFermer().Clique();
    }
    plat::ui::FabriquePairs::Installe(ecran);
    return dumps;
}

}  // namespace

TEST(DicoPersoGtk, AWordTypedThenAddedShowsSelectedInTheList)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DDialogue::InstalleTableAlertes();
    InstalleModeleVerbeUsager();
    const std::vector<std::string> sansEcran = DumpsSansEcran();
    ASSERT_EQ(sansEcran.size(), 4u);
    Montage m;
    DicoUsagerDisque& dico = m.dico;
    FenDicoPerso& fen = m.fen;
    AjoutDico& ajout = *m.ajout;
    ajout.AfficheFenetre();
    plat::ui::Fenetre& f = fen.window();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.DonneClavier(f));
    const std::string images = Dossier();

    // Typed in the field.
    TextFieldNouveauMot& champ = fen.entreeNouvMot();
    const plat::ui::Rect rc = champ.VersFenetre(champ.Limites());
    ASSERT_TRUE(x.Clique(f, {rc.x + 10, rc.y + rc.hauteur / 2}));
    essai_ecran::Laisse(100ms);
    for (const char c : std::string("zibroulettes")) x.Frappe(XStringToKeysym(std::string(1, c).c_str()));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return champ.texte() == "zibroulettes"; }, 5000ms)) << champ.texte();
    EXPECT_TRUE(fen.boutonAjouter().EstActif());
    auto* entree = plat::ui::gtk::ControleGtk::De(champ);
    ASSERT_NE(entree, nullptr);
    EXPECT_TRUE(GTK_IS_ENTRY(entree->Widget())) << "a plain entry, not a search field";

    // A real click on «Ajouter».
    plat::ui::Controle& ajouter = fen.boutonAjouter();
    const plat::ui::Rect rb = ajouter.VersFenetre(ajouter.Limites());
    ASSERT_TRUE(x.Clique(f, {rb.x + rb.largeur / 2, rb.y + rb.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return dico.DonneNbMots() == 1; }, 5000ms));
    ASSERT_EQ(fen.lignes().size(), 1u);
    EXPECT_EQ(fen.liste().LignesChoisies(), std::set<long>{0});
    EXPECT_EQ(fen.donneLaGraphie(), "zibroulettes");
    // A noun: edited in its forms, the written form's panel in its place.
    EXPECT_EQ(fen.panneauGMCourant(), FenDicoPerso::PanneauGM::Morpho);
    EXPECT_FALSE(fen.proprietes().panneauMorpho().EstCachee());
    EXPECT_TRUE(fen.panneauGraphie().EstCachee());
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return champ.texte().empty(); }, 2000ms));
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso.png"));
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
    // The forms' pane on its light grey ground, the definition's text
    // white under it.
    {
        const plat::ui::Vue& formes = *fen.splitViewDef().Panneau(0);
        const plat::ui::Rect r = formes.VersFenetre(formes.Limites());
        plat::ui::Rect fond{}, texte{};
        ASSERT_TRUE(essai_ecran::DansLaCapture(f, plat::ui::Rect{r.x + 230, r.y + 4, 60, 20}, fond));
        const plat::ui::Rect t = fen.texteDef().VersFenetre(fen.texteDef().Limites());
        ASSERT_TRUE(essai_ecran::DansLaCapture(f, plat::ui::Rect{t.x + 100, t.y + 100, 60, 20}, texte));
        EXPECT_NEAR(GrisMoyen(images + "/dico-perso.png", fond), 0.94 * 255, 3);
        EXPECT_NEAR(GrisMoyen(images + "/dico-perso.png", texte), 255, 1);
    }

    // A word the lexicon knows beside it: its state's image and tool tip.
    m.AjouteMaison();
    ASSERT_EQ(fen.lignes().size(), 2u);
    EXPECT_EQ(fen.liste().BulleDeCellule(1, 0), "Ce mot existe déjà dans le dictionnaire d’Elvorin.");
    EXPECT_EQ(fen.liste().BulleDeCellule(0, 0), "");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso-etats.png"));
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);

    // The first word made a verb: the four models, the chosen one's note.
    ASSERT_TRUE(m.FaisVerbe());
    ProprietesMotsDicoU& p = fen.proprietes();
    ASSERT_EQ(p.modelesVerbe().rangees.size(), 4u);
    for (const plat::ui::Controle* r : p.modelesVerbe().rangees) {
        EXPECT_FALSE(r->EstCachee());
        EXPECT_FALSE(r->SuperVue()->EstCachee()) << r->Titre();
    }
    EXPECT_EQ(p.modelesVerbe().rangees[0]->Titre(), "aimer");
    // One row on, in the model and on screen.
    const int choisie = p.modelesVerbe().choisie;
    for (int i = 0; i < 4; ++i) {
        const plat::ui::Controle& r = *p.modelesVerbe().rangees[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.Etat() == plat::ui::EtatControle::Allume, i == choisie) << i;
        auto* g = plat::ui::gtk::ControleGtk::De(r);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(gtk_check_button_get_active(GTK_CHECK_BUTTON(g->Widget())) != 0, i == choisie) << i;
    }
    EXPECT_FALSE(p.texteNote().empty());
    EXPECT_EQ(fen.etiquetteGraphie(), "Forme à l’infinitif");
    // A verb: its written form's panel instead of the forms; the note's
    // emphasis (the model's name) in bold.
    EXPECT_EQ(fen.panneauGMCourant(), FenDicoPerso::PanneauGM::Graphie);
    EXPECT_TRUE(p.panneauMorpho().EstCachee());
    EXPECT_FALSE(fen.panneauGraphie().EstCachee());
    {
        const plat::ui::TexteAttribue& note = p.vueNote().Stockage().TexteAvecAttributs();
        const std::size_t aimer = note.Texte().find("aimer");
        ASSERT_NE(aimer, std::string::npos) << note.Texte();
        const auto& police = note.AttributsA(static_cast<long>(aimer)).Attributs().police;
        ASSERT_TRUE(police.has_value());
        EXPECT_TRUE(police->gras);
    }
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return p.alphaNote() == 100; }, 3000ms)) << "the note faded in";
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso-verbe.png"));
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);

    // A file of one forbidden word and one unrecognised line imported: the
    // result sheet with both tabs.
    m.Importe();
    FenResultatImportation& feuille = fen.fenResultat();
    ASSERT_TRUE(feuille.EstMontree());
    ASSERT_TRUE(essai_ecran::AttendsFenetre(feuille.window()));
    EXPECT_EQ(feuille.propriete("tabMotInterdit"), "Mot interdit (1)");
    EXPECT_EQ(feuille.propriete("tabLigneInconnue"), "Ligne non reconnue (1)");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(feuille.window(), images + "/dico-perso-import.png"));
    EXPECT_EQ(plat::ui::DumpArbre(feuille.window()), sansEcran[3]);
    feuille.boutonFermer().Clique();
    EXPECT_FALSE(feuille.EstMontree());
}

// The list's header on screen: the columns' titles drawn over the rows; a
// real click on the word column's title sorts the list, on screen as in
// the model, the triangle drawn; again, the other way. Pictures kept.
TEST(DicoPersoGtk, TheHeaderIsDrawnAndAClickOnItSortsTheList)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DDialogue::InstalleTableAlertes();
    Montage m;
    FenDicoPerso& fen = m.fen;
    m.ajout->AfficheFenetre();
    fen.MetsListeMots({MotControlleur::motControlleur("maison", "Nom", 0, 0),
                       MotControlleur::motControlleur("Zèbre", "Nom", 1, 3),
                       MotControlleur::motControlleur("aimer", "Verbe", 2, 0)});
    fen.ajusteEnTeteColonne();
    plat::ui::Fenetre& f = fen.window();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    const std::string images = Dossier();
    plat::ui::VueEnTeteTable& entete = fen.enTete();
    const int mot = 1;
    ASSERT_EQ(fen.liste().colonnes()[mot].identifiant, ListeMotPersoToolTipTableView::kColonneMot);
    EXPECT_EQ(entete.TitreArbre(), "Mots (3) | Catégorie");

    // The titles drawn in their columns.
    const std::string avant = images + "/dico-perso-entete.png";
    ASSERT_TRUE(essai_ecran::Capture(f, avant));
    const plat::ui::Rect colonneMot = entete.VersFenetre(entete.RectColonne(mot));
    const plat::ui::Rect colonneCategorie = entete.VersFenetre(entete.RectColonne(2));
    plat::ui::Rect titre{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(
        f, plat::ui::Rect{colonneMot.x + 2, colonneMot.y + 3, 60, colonneMot.hauteur - 6}, titre));
    EXPECT_GT(essai_ecran::PixelsSombres(avant, titre), 30) << "«Mots (3)» drawn";
    ASSERT_TRUE(essai_ecran::DansLaCapture(
        f, plat::ui::Rect{colonneCategorie.x + 2, colonneCategorie.y + 3, 60, colonneCategorie.hauteur - 6}, titre));
    EXPECT_GT(essai_ecran::PixelsSombres(avant, titre), 30) << "«Catégorie» drawn";
    plat::ui::Rect indicateur{};
    const auto triangle = [&](const std::string& png) {
        EXPECT_TRUE(essai_ecran::DansLaCapture(
            f,
            plat::ui::Rect{colonneMot.x + colonneMot.largeur - plat::ui::VueEnTeteTable::kLargeurIndicateur - 2,
                           colonneMot.y + 3, plat::ui::VueEnTeteTable::kLargeurIndicateur, colonneMot.hauteur - 6},
            indicateur));
        return essai_ecran::PixelsSombres(png, indicateur);
    };
    EXPECT_EQ(triangle(avant), 0) << "no triangle before a sort";

    // A real click on «Mots (3)»: sorted, on screen as in the model.
    const auto* gtk = plat::ui::gtk::VueListeGtk::De(fen.liste());
    ASSERT_NE(gtk, nullptr);
    const auto commeLeModele = [&] {
        for (long l = 0; l < fen.liste().NombreLignes(); ++l) {
            const std::optional<std::string> t = gtk->TexteAffiche(l, mot);
            if (!t || *t != fen.lignes()[static_cast<std::size_t>(l)].mot()) return false;
        }
        return true;
    };
    const auto mots = [&] {
        std::vector<std::string> v;
        for (const MotControlleur& r : fen.lignes()) v.push_back(r.mot());
        return v;
    };
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, {colonneMot.x + 30, colonneMot.y + colonneMot.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fen.colonneTri() == ListeMotPersoToolTipTableView::kColonneMot; },
                                        5000ms));
    EXPECT_EQ(mots(), (std::vector<std::string>{"aimer", "maison", "Zèbre"}));
    ASSERT_TRUE(essai_ecran::AttendsQue(commeLeModele, 5000ms));
    essai_ecran::Laisse(300ms);
    const std::string trie = images + "/dico-perso-entete-tri.png";
    ASSERT_TRUE(essai_ecran::Capture(f, trie));
    EXPECT_GT(triangle(trie), 5) << "the sort's triangle drawn";
    EXPECT_EQ(entete.TitreArbre(), "Mots (3) \u25b2 | Catégorie");

    // Again: the other way.
    ASSERT_TRUE(x.Clique(f, {colonneMot.x + 30, colonneMot.y + colonneMot.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return entete.Colonnes()[mot].tri == -1; }, 5000ms));
    EXPECT_EQ(mots(), (std::vector<std::string>{"Zèbre", "maison", "aimer"}));
    ASSERT_TRUE(essai_ecran::AttendsQue(commeLeModele, 5000ms));
}

// The text fields' context menu on screen: a real right click on the
// new-word field opens the window's menu (not the entry's own) with the
// commands that apply enabled; «Tout sélectionner» selects the entry's
// whole text, «Couper» then empties it, model and entry alike. A right
// click on the definition opens the same menu. Pictures kept.
TEST(DicoPersoGtk, ARightClickOnATextFieldOpensItsContextMenu)
{
    using plat::ui::gtk::MenuGtk;
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DDialogue::InstalleTableAlertes();
    Montage m;
    FenDicoPerso& fen = m.fen;
    m.ajout->AfficheFenetre();
    plat::ui::Fenetre& f = fen.window();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.DonneClavier(f));
    const std::string images = Dossier();
    plat::ui::PressePapiers::General().MetsChaine("");

    TextFieldNouveauMot& champ = fen.entreeNouvMot();
    const plat::ui::Rect rc = champ.VersFenetre(champ.Limites());
    ASSERT_TRUE(x.Clique(f, {rc.x + 10, rc.y + rc.hauteur / 2}));
    essai_ecran::Laisse(100ms);
    for (const char c : std::string("zibou")) x.Frappe(XStringToKeysym(std::string(1, c).c_str()));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return champ.texte() == "zibou"; }, 5000ms)) << champ.texte();
    auto* entree = plat::ui::gtk::ControleGtk::De(champ);
    ASSERT_NE(entree, nullptr);
    GtkEditable* editable = GTK_EDITABLE(entree->Widget());

    const auto ouvert = [] {
        return MenuGtk::PopoverContextuel() != nullptr && gtk_widget_get_mapped(MenuGtk::PopoverContextuel());
    };
    const auto actif = [](const std::string& titre) {
        MenuGtk* c = MenuGtk::Contextuel();
        if (c == nullptr) return false;
        for (const auto& e : c->MenuModele().Elements())
            if (e->Titre() == titre)
                return g_action_group_get_action_enabled(G_ACTION_GROUP(c->Actions()), c->NomAction(*e).c_str()) != 0;
        return false;
    };
    const auto choisis = [](const std::string& titre) {
        MenuGtk* c = MenuGtk::Contextuel();
        if (c == nullptr) return false;
        for (const auto& e : c->MenuModele().Elements())
            if (e->Titre() == titre)
                return gtk_widget_activate_action(MenuGtk::PopoverContextuel(),
                                                  (std::string(MenuGtk::kGroupe) + "." + c->NomAction(*e)).c_str(),
                                                  nullptr) != 0;
        return false;
    };

    // A real right click: the window's menu, nothing selected yet.
    ASSERT_TRUE(x.Clique(f, {rc.x + 10, rc.y + rc.hauteur / 2}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(ouvert, 5000ms));
    ASSERT_NE(MenuGtk::Contextuel(), nullptr);
    EXPECT_EQ(&MenuGtk::Contextuel()->MenuModele(), &fen.menuCtxlControle().menu());
    EXPECT_FALSE(actif("Couper"));
    EXPECT_FALSE(actif("Copier"));
    EXPECT_FALSE(actif("Coller")) << "nothing to paste";
    EXPECT_TRUE(actif("Tout sélectionner"));
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(MenuGtk::PopoverContextuel(), images + "/dico-perso-menu-champ.png"));
    ASSERT_TRUE(choisis("Tout sélectionner"));
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] {
            int debut = 0, fin = 0;
            return gtk_editable_get_selection_bounds(editable, &debut, &fin) && debut == 0 && fin == 5;
        },
        5000ms))
        << "the entry shows the whole text selected";

    // Again: cutting now applies; the word leaves the field and the entry.
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }, 3000ms));
    ASSERT_TRUE(x.Clique(f, {rc.x + 10, rc.y + rc.hauteur / 2}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(ouvert, 5000ms));
    EXPECT_TRUE(actif("Couper"));
    EXPECT_TRUE(actif("Copier"));
    ASSERT_TRUE(choisis("Couper"));
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return champ.texte().empty() && std::string(gtk_editable_get_text(editable)).empty(); }, 5000ms));
    EXPECT_EQ(plat::ui::PressePapiers::General().Chaine(), "zibou");
    EXPECT_FALSE(fen.boutonAjouter().EstActif()) << "the cut reached the logic";

    // The definition: the same menu, pasting now possible.
    ASSERT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }, 3000ms));
    TextViewDefinition& def = fen.texteDef();
    const plat::ui::Rect rd = def.VersFenetre(def.Limites());
    ASSERT_TRUE(x.Clique(f, {rd.x + 20, rd.y + 10}, 1, 3));
    ASSERT_TRUE(essai_ecran::AttendsQue(ouvert, 5000ms));
    EXPECT_EQ(&MenuGtk::Contextuel()->MenuModele(), &fen.menuCtxlControle().menu());
    EXPECT_TRUE(actif("Coller"));
    EXPECT_FALSE(actif("Couper"));
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(MenuGtk::PopoverContextuel(), images + "/dico-perso-menu-definition.png"));
    gtk_popover_popdown(GTK_POPOVER(MenuGtk::PopoverContextuel()));
    EXPECT_TRUE(essai_ecran::AttendsQue([] { return MenuGtk::Contextuel() == nullptr; }, 3000ms));
}

namespace {

// What the toolkit's chooser showed, then the answer given to it.
struct Chooser {
    std::string image;
    std::string reponse;  // a name to accept; empty: cancel
    std::string filtre, nom;
    bool vu = false;
    int tours = 0;
};

gboolean RegardeChooser(gpointer donnees)
{
    auto* c = static_cast<Chooser*>(donnees);
    auto* d = static_cast<GtkWidget*>(plat::ui::gtk::DialogueFichier());
    if (d == nullptr || !gtk_widget_get_mapped(d)) return ++c->tours < 400 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    auto* choix = GTK_FILE_CHOOSER(d);
    if (!c->vu) {
        c->vu = true;
        if (GtkFileFilter* f = gtk_file_chooser_get_filter(choix))
            c->filtre = gtk_file_filter_get_name(f) != nullptr ? gtk_file_filter_get_name(f) : "";
        if (gtk_file_chooser_get_action(choix) == GTK_FILE_CHOOSER_ACTION_SAVE)
            if (char* n = gtk_file_chooser_get_current_name(choix)) {
                c->nom = n;
                g_free(n);
            }
    }
    if (!c->image.empty() && !plat::ui::gtk::CaptureWidgetPNG(d, c->image) && ++c->tours < 240)
        return G_SOURCE_CONTINUE;
    if (c->reponse.empty()) {
        gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
    } else {
        gtk_file_chooser_set_current_name(choix, c->reponse.c_str());
        gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    }
    G_GNUC_END_IGNORE_DEPRECATIONS
    return G_SOURCE_REMOVE;
}

}  // namespace

// The export and import panels through the toolkit's chooser: text files
// only, the export proposing «Dictionnaire personnel.txt»; a name typed
// without the type saves as a text file all the same. Pictures kept.
TEST(DicoPersoGtk, TheFileChoosersListTextFiles)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DDialogue::InstalleTableAlertes();
    Montage m;
    FenDicoPerso& fen = m.fen;
    m.ajout->AfficheFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(fen.window()));
    const std::string images = Dossier();
    auto ancien = plat::ui::PanneauFichier::MetsRepondeur(nullptr);

    Chooser exporte;
    exporte.image = images + "/dico-perso-exporter.png";
    exporte.reponse = "mots";
    const guint m1 = g_timeout_add(50, &RegardeChooser, &exporte);
    const std::optional<std::string> chemin = fen.demandeFichierEtCodage(true);
    if (!exporte.vu) g_source_remove(m1);
    ASSERT_TRUE(exporte.vu) << "the toolkit's chooser was shown";
    EXPECT_EQ(exporte.filtre, "*.txt");
    EXPECT_EQ(exporte.nom, "Dictionnaire personnel.txt");
    ASSERT_TRUE(chemin.has_value());
    EXPECT_EQ(std::filesystem::path(*chemin).filename(), "mots.txt");

    Chooser importe;
    importe.image = images + "/dico-perso-importer.png";
    const guint m2 = g_timeout_add(50, &RegardeChooser, &importe);
    EXPECT_EQ(fen.demandeFichierEtCodage(false), std::nullopt) << "cancelled";
    if (!importe.vu) g_source_remove(m2);
    ASSERT_TRUE(importe.vu);
    EXPECT_EQ(importe.filtre, "*.txt, *.text");
    plat::ui::PanneauFichier::MetsRepondeur(ancien);
}
