// The personal dictionary window as a person uses it, on screen: a word
// typed in the new-word field through the X test extension enables the add
// button; a real click on it writes the word, which the list then shows
// selected with its kind, and the state column's tool tip is the cell's;
// pictures kept.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/DDialogue.h"
#include "base/text/UniChaine.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/FenResultatImportation.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

std::string Dossier()
{
    const std::string dossier = std::string(ELVORIN_DOSSIER_ESSAI) + "/dico-perso";
    std::filesystem::create_directories(dossier);
    return dossier;
}

}  // namespace

TEST(DicoPersoGtk, AWordTypedThenAddedShowsSelectedInTheList)
{
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    DDialogue::InstalleTableAlertes();
    InstalleModeleVerbeUsager();
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), "Dico perso v2");
    FenAjoutDicoEcran pont;
    FenDicoPerso& fen = pont.DonneFenetre();
    std::vector<MotDicoUsager> ecrits;
    AjoutDico ajout(pont, dico, [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatRien; });
    // The list as the store lists it: the words it wrote, with the state a
    // word known to the lexicon would have.
    ajout.MetsLecteurMots([&] {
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
    fen.MetsLogique(&ajout);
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
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return champ.texte().empty(); }, 2000ms));
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso.png"));

    // A word the lexicon knows beside it: its state's image and tool tip.
    ajout.DemandeAjout("maison", 0);
    ajout.AjouteMotDemande();
    ASSERT_EQ(fen.lignes().size(), 2u);
    EXPECT_EQ(fen.liste().BulleDeCellule(1, 0), "Ce mot existe déjà dans le dictionnaire d’Elvorin.");
    EXPECT_EQ(fen.liste().BulleDeCellule(0, 0), "");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso-etats.png"));

    // The first word made a verb: the four models, the chosen one's note.
    ajout.ChangeSelection(0);
    fen.menuCategorie().ChoisisElement(6);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return fen.donneCateg() == 7; }, 2000ms));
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
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return p.alphaNote() == 100; }, 3000ms)) << "the note faded in";
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(f, images + "/dico-perso-verbe.png"));

    // A file of one forbidden word and one unrecognised line imported: the
    // result sheet with both tabs.
    std::istringstream fichier("avecque\tAdv\rzib\tTruc\rflombrette\tNom\r");
    const ImportationDicoPerso import = ImporteDico(
        fichier, UniChaine::kCodageMacRoman, false, dico,
        [](const MotDicoUsager& m, bool) {
            return std::string(m.maGraphie) == "avecque" ? MotDicoUsager::kEtatInterdit : MotDicoUsager::kEtatRien;
        },
        nullptr);
    fen.afficheResultat(import.resultat);
    FenResultatImportation& feuille = fen.fenResultat();
    ASSERT_TRUE(feuille.EstMontree());
    ASSERT_TRUE(essai_ecran::AttendsFenetre(feuille.window()));
    EXPECT_EQ(feuille.propriete("tabMotInterdit"), "Mot interdit (1)");
    EXPECT_EQ(feuille.propriete("tabLigneInconnue"), "Ligne non reconnue (1)");
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::Capture(feuille.window(), images + "/dico-perso-import.png"));
    feuille.boutonFermer().Clique();
    EXPECT_FALSE(feuille.EstMontree());
    fen.MetsLogique(nullptr);
    f.Cache();
}
