// The dictionaries window as a person sees it: opened on «maisons» by the
// application, its picture kept; «chat» typed into the search field through
// the X test extension and Return; the back arrow and its menu; Alt+Left
// back to «maisons». The tree dumps and pictures of each step are kept in
// the test's folder for a person to look at.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/TexoSearchField.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

using ecran_dictionnaires::LigneDe;
using ecran_dictionnaires::Prepare;

TEST(DictionnairesGtk, MaisonsThenChatTypedThenAltLeftBackToMaisons)
{
    const std::string dossier = Prepare("maisons");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    CtrlApp application;
    application.Lance();
    AppliElvorin* appli = application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    appli->OuvreDictionnaires(0, UniChaine("maisons", UniChaine::kCodageUTF8), static_cast<IAgentTexteur*>(nullptr),
                              static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(700ms);

    EXPECT_EQ(f.Titre(), "Elvorin - Dictionnaires");
    EXPECT_EQ(cocoa.vedette()->stringValue(), "maisons");
    // The form searched, its reading «maison» chosen.
    const long choisie = cocoa.motsProchesView()->LigneChoisie();
    ASSERT_GE(choisie, 0);
    const CtrlBibliotheque::MotResultat* ligne =
        cocoa.listeResultatsModele()[static_cast<std::size_t>(choisie)].objetMot;
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(std::string(ligne->monCanon.PreteCString(UniChaine::kCodageUTF8)), "maison");
    const DSelectionTableView& ouvrages = *cocoa.listeOuvragesView();
    EXPECT_GE(LigneDe(ouvrages, "Anagrammes"), 0);
    const long synonymes = LigneDe(ouvrages, "Synonymes");
    ASSERT_GE(synonymes, 0);
    // The counts are a column of their own on screen: the thesaurus's count
    // for «maison» is shown beside its work.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !ouvrages.TexteCellule(synonymes, 1).empty(); }));
    const auto* liste = plat::ui::gtk::VueListeGtk::De(ouvrages);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->NombreColonnes(), 2);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste->TexteAffiche(synonymes, 1).has_value(); }));
    EXPECT_EQ(liste->TexteAffiche(synonymes, 1), ouvrages.TexteCellule(synonymes, 1));
    std::ofstream(dossier + "/dictionnaires-maisons.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/dictionnaires-maisons.png"));

    // «chat» typed into the search field, then Return.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    cocoa.vedette()->setStringValue("");
    ASSERT_TRUE(x.DonneClavier(f));
    // A click in the search field gives it the keys.
    const plat::ui::Rect champ = cocoa.vedette()->VersFenetre(cocoa.vedette()->Limites());
    ASSERT_TRUE(x.Clique(f, {champ.x + champ.largeur / 2, champ.y + champ.hauteur / 2}));
    essai_ecran::Laisse(200ms);
    for (KeySym k : {XK_c, XK_h, XK_a, XK_t}) x.Frappe(k);
    x.Frappe(XK_Return);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return cocoa.vedette()->stringValue() == "chat" && cocoa.motsProchesView()->TexteCellule(0, 0) == "chat";
    })) << "«"
        << cocoa.vedette()->stringValue() << "» «" << cocoa.motsProchesView()->TexteCellule(0, 0) << "»";
    EXPECT_TRUE(cocoa.flechesGauche()->EstActif());
    plat::ui::Menu& arriere = *cocoa.flechesGauche()->MenuBouton();
    cocoa.menuNeedsUpdate(arriere);
    ASSERT_FALSE(arriere.Elements().empty());
    EXPECT_NE(arriere.Elements()[0]->Titre().find("maison"), std::string::npos) << arriere.Elements()[0]->Titre();
    std::ofstream(dossier + "/chat.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/chat.png"));

    // Alt+Left: «maisons» again, «maison» selected.
    x.Touche(XK_Left, {XK_Alt_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.vedette()->stringValue() == "maisons"; }))
        << cocoa.vedette()->stringValue();
    essai_ecran::Laisse(700ms);
    EXPECT_EQ(cocoa.motsProchesView()->LigneChoisie(), choisie);
    std::ofstream(dossier + "/retour.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/retour.png"));
    // A real close deletes the window.
    f.Ferme();
}

}  // namespace

#include "tests/app/shell/gtk/ProgrammeEcran.h"

namespace {

// The corrector on the example text opens the dictionaries on «carnet» from
// its Dictionaries command, the word selected (with the caret alone in the
// word the corrector gives no word, and the saved word is consulted).
TEST(DictionnairesGtk, TheCorrectorOpensTheDictionariesOnTheWordOfTheCaret)
{
    const std::string dossier = Prepare("correcteur");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenCorrecteur::Installe();
    FenBibliotheque::Installe();
    const std::string texte = essai_ecran::Exemple();
    ASSERT_FALSE(texte.empty());
    essai_ecran::Programme p(texte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    FenCorrecteurCocoa& correcteur = *p.Cocoa();
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    const std::u16string t(u.Vue());
    const std::size_t carnet = t.find(u"carnet");
    ASSERT_NE(carnet, std::u16string::npos);
    correcteur.textView()->MetsSelection(static_cast<std::int32_t>(carnet), 6);
    correcteur.doCmdDictionnaire(nullptr);
    AppliElvorin* appli = p.application.DonneAppli();
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(fen->DonneFenCocoa()->vedette()->stringValue(), "carnet");
    std::ofstream(dossier + "/correcteur-vers-dictionnaires.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/correcteur-vers-dictionnaires.png"));
    f.Ferme();
}

}  // namespace
