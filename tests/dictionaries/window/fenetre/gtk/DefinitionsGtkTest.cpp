// The definitions tab as a person sees it, in WebKit on the lexicon the
// build compiled: «été» opened in the definitions shows the article of its
// first reading, the participle of «être», under our style sheet with its
// homograph, the noun «été»; the picture is checked for dark text where the
// page says the headword and the homograph link are. A click on the
// homograph through the X test extension consults the noun (its article,
// the near words' row, the history); a click on the back arrow comes back
// to «être» at its scroll position. «chat» typed letter by letter into the
// search field shows and updates the proposals under it, and Return
// consults the proposal chosen. Pictures and tree dumps are kept in the
// test's folder.
#include <gtest/gtest.h>
// After the test framework: the X headers' macros (None, Bool) would
// break its own names.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/x11/gdkx.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/FenProposition.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoTableView.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/CtrlEtats.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "dictionaries/window/onglets/EnTeteOuvrage.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/web/VueWeb.h"
#include "platform/web/webkit/MoteurWebKit.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

using ecran_dictionnaires::DansLaFenetre;
using ecran_dictionnaires::RectDe;
using essai_ecran::PixelsSombres;

TEST(DefinitionsGtk, EteSonHomographeEtreEtLeRetour)
{
    const std::string dossier = ecran_dictionnaires::Prepare("definitions");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    const std::string sansEcran = ecran_dictionnaires::DumpSansEcran(dossier, TexoDefs::kDefinitions, "été");
    ASSERT_FALSE(sansEcran.empty());
    std::ofstream(dossier + "/sans-ecran-definitions-ete.arbre.txt") << sansEcran;
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, "été");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
    ASSERT_NE(tab, nullptr);
    plat::web::VueWeb& vue = *tab->monWebView;
    ASSERT_NE(dynamic_cast<plat::web::webkit::MoteurWebKit*>(&vue.Moteur()), nullptr);

    // The definitions tab shows «été»'s header and its homograph.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.pileArticles()->pile().selectedTabViewItem() == tab; }));
    ASSERT_TRUE(essai_ecran::AttendsQue(
        [&] { return vue.EvalueScript("document.querySelector('a.homographe') ? 'oui' : 'non'") == "oui"; }, 10000ms))
        << vue.EvalueScript("document.body ? document.body.innerHTML : ''");
    const std::string kVedette = "document.querySelector('.formecanonique').textContent.trim()";
    EXPECT_EQ(vue.EvalueScript(kVedette), "être");
    const std::string titre = tab->titreOuvrageView->Titre().Texte();
    EXPECT_EQ(titre, "Définitions de être (participe passé)");
    essai_ecran::Laisse(500ms);
    const plat::ui::Rect vedette = DansLaFenetre(vue, RectDe(vue, ".formecanonique"));
    const plat::ui::Rect homographe = DansLaFenetre(vue, RectDe(vue, "a.homographe"));
    ASSERT_GT(vedette.largeur, 0);
    ASSERT_GT(homographe.largeur, 0);
    const std::string arbre = plat::ui::DumpArbre(f);
    std::ofstream(dossier + "/definitions-ete.arbre.txt") << arbre;
    EXPECT_EQ(arbre, sansEcran) << "the window's tree is the one of the run without a display";
    const std::string image = dossier + "/definitions-ete.png";
    ASSERT_TRUE(essai_ecran::Capture(f, image));
    // The picture holds the title bar and the bar attached there: the
    // rectangles are moved by the content's offset in it.
    plat::ui::Rect vedetteImage{}, homographeImage{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(f, vedette, vedetteImage));
    ASSERT_TRUE(essai_ecran::DansLaCapture(f, homographe, homographeImage));
    EXPECT_GT(vedetteImage.y, vedette.y) << "the content lies below the title bar in the picture";
    EXPECT_GT(PixelsSombres(image, vedetteImage), 20) << "the headword's text is drawn";
    EXPECT_GT(PixelsSombres(image, homographeImage), 5) << "the homograph link is drawn";

    // A real click on the homograph consults the noun «été».
    ASSERT_NE(fen->DonneCtrlBibliotheque(), nullptr);
    const CtrlEtats* historique = &fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneCtrlEtats();
    const std::uint32_t etatsAvant = historique->DonneNbEtats();
    const double positionAvant = tab->positionDefilement();
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    ASSERT_TRUE(x.Clique(f, {homographe.x + homographe.largeur / 2, homographe.y + homographe.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.EvalueScript(kVedette) == "été"; }, 10000ms))
        << vue.EvalueScript(kVedette);
    EXPECT_EQ(cocoa.vedette()->stringValue(), "été");
    const long ligne = cocoa.motsProchesView()->LigneChoisie();
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(cocoa.motsProchesView()->TexteCellule(ligne, 1), "nom");
    EXPECT_NE(tab->titreOuvrageView->Titre().Texte(), titre);
    EXPECT_GT(historique->DonneNbEtats(), etatsAvant);
    EXPECT_TRUE(cocoa.flechesGauche()->EstActif());
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/lien-suivi.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/lien-suivi.png"));

    // The back arrow: «être» again, at its scroll position.
    const plat::ui::Rect fleche = cocoa.flechesGauche()->VersFenetre(cocoa.flechesGauche()->Limites());
    ASSERT_TRUE(x.Clique(f, {fleche.x + fleche.largeur / 2, fleche.y + fleche.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.EvalueScript(kVedette) == "être"; }, 10000ms))
        << vue.EvalueScript(kVedette);
    EXPECT_EQ(tab->titreOuvrageView->Titre().Texte(), titre);
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(tab->positionDefilement(), positionAvant);
    std::ofstream(dossier + "/retour-lien.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/retour-lien.png"));
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

// The X server's keyboard focus is the toolkit window of a model window.
bool AuClavier(const plat::ui::Fenetre& f)
{
    auto* w = static_cast<GtkWidget*>(plat::ui::gtk::FenetreGtkDe(f));
    GdkSurface* s = w != nullptr ? gtk_native_get_surface(GTK_NATIVE(w)) : nullptr;
    if (s == nullptr || !GDK_IS_X11_SURFACE(s)) return false;
    Display* d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(s));
    Window focus = 0;
    int retour = 0;
    XGetInputFocus(d, &focus, &retour);
    return focus == gdk_x11_surface_get_xid(s);
}

// The proposals' rows as the pop-up holds them, its first column.
std::vector<std::string> Rangees(const FenProposition& p)
{
    std::vector<std::string> r;
    for (long i = 0; i < p.numberOfRowsInTableView(); ++i) r.push_back(p.tableViewObjectValue(0, i));
    return r;
}

// «chat» typed through the X test extension into the search field of the
// window opened on «maison» in the definitions, a letter at a time: after
// each one the entry and the field hold what was typed, the pop-up under
// the field shows the proposals of that text (mapped on screen, its
// picture kept for the first and the last letter) and the keyboard stays
// with the dictionaries window; Return consults the proposal selected, the
// first: its article painted in the definitions, the pop-up gone.
TEST(DefinitionsGtk, ChatTypedLetterByLetterShowsItsProposalsThenReturnConsults)
{
    const std::string dossier = ecran_dictionnaires::Prepare("propositions");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    FenBibliotheque::Installe();
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, "maison");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
    ASSERT_NE(tab, nullptr);
    plat::web::VueWeb& vue = *tab->monWebView;
    const std::string kVedette =
        "(() => { const e = document.querySelector('.formecanonique'); return e ? e.textContent.trim() : ''; })()";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.EvalueScript(kVedette) == "maison"; }, 10000ms));
    FenProposition* propositions = cocoa.fenProposition();
    ASSERT_NE(propositions, nullptr);
    EXPECT_EQ(cocoa.vedette()->delegate(), propositions);

    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    cocoa.vedette()->setStringValue("");
    ASSERT_TRUE(x.DonneClavier(f));
    const plat::ui::Rect champ = cocoa.vedette()->VersFenetre(cocoa.vedette()->Limites());
    ASSERT_TRUE(x.Clique(f, {champ.x + champ.largeur / 2, champ.y + champ.hauteur / 2}));
    essai_ecran::Laisse(200ms);
    std::string tape;
    std::vector<std::vector<std::string>> vues;
    for (KeySym k : {XK_c, XK_h, XK_a, XK_t}) {
        tape += static_cast<char>(k);
        SCOPED_TRACE(tape);
        x.Frappe(k);
        // The field's model holds the letter, the pop-up asked the
        // proposals of the text and shows them once they came (another
        // list than the previous letter's).
        const bool montre = essai_ecran::AttendsQue([&] {
            auto* w = static_cast<GtkWidget*>(plat::ui::gtk::WidgetGtkDe(propositions->fenetre()));
            return cocoa.vedette()->stringValue() == tape && propositions->vedetteTapee() == tape &&
                   propositions->numberOfRowsInTableView() > 0 && propositions->fenetre().EstVisible() &&
                   w != nullptr && gtk_widget_get_mapped(w) && (vues.empty() || Rangees(*propositions) != vues.back());
        });
        ASSERT_TRUE(montre) << "the field «" << cocoa.vedette()->stringValue() << "», the pop-up's «"
                            << propositions->vedetteTapee() << "», " << propositions->numberOfRowsInTableView()
                            << " rows";
        EXPECT_TRUE(propositions->estAttachee());
        // The keys are still the window's: the next letter reaches the
        // entry.
        EXPECT_TRUE(AuClavier(f)) << [&] {
            auto* w = static_cast<GtkWidget*>(plat::ui::gtk::WidgetGtkDe(propositions->fenetre()));
            GdkSurface* s = w != nullptr ? gtk_native_get_surface(GTK_NATIVE(w)) : nullptr;
            Display* d = gdk_x11_display_get_xdisplay(gdk_display_get_default());
            Window focus = 0;
            int retour = 0;
            XGetInputFocus(d, &focus, &retour);
            return "focus " + std::to_string(focus) + " popover " +
                   std::to_string(s != nullptr ? gdk_x11_surface_get_xid(s) : 0) + " mapped " +
                   std::to_string(w != nullptr && gtk_widget_get_mapped(w));
        }();
        vues.push_back(Rangees(*propositions));
        essai_ecran::Laisse(150ms);
        if (tape == "c" || tape == "chat") {
            EXPECT_TRUE(essai_ecran::Capture(propositions->fenetre(), dossier + "/propositions-" + tape + ".png"));
            // On screen where its model frame says: its top left corner at
            // the field's bottom left one, in the model and on the screen.
            const plat::ui::Rect cadre = propositions->fenetre().Cadre();
            EXPECT_EQ(cadre.x - f.Cadre().x, champ.x);
            EXPECT_EQ(cadre.y - f.Cadre().y, champ.y + champ.hauteur);
            int xp = 0, yp = 0, xc = 0, yc = 0;
            ASSERT_TRUE(plat::ui::gtk::PointEcran(propositions->fenetre(), {0, 0}, xp, yp));
            ASSERT_TRUE(plat::ui::gtk::PointEcran(f, {champ.x, champ.y + champ.hauteur}, xc, yc));
            EXPECT_NEAR(xp, xc, 1);
            EXPECT_NEAR(yp, yc, 1);
        }
    }
    std::ofstream liste(dossier + "/propositions.txt");
    for (std::size_t i = 0; i < vues.size(); ++i) {
        liste << std::string("chat").substr(0, i + 1) << ":";
        for (const std::string& r : vues[i]) liste << " " << r;
        liste << "\n";
    }
    // Each list is the typed text's: «chat» proposes words that begin with
    // it (the first «chattes», whose word is «chat»).
    EXPECT_EQ(vues.back().front().rfind("chat", 0), 0u) << vues.back().front();
    std::ofstream(dossier + "/propositions.arbre.txt") << plat::ui::DumpArbre(f);

    // Return: the first proposal consulted, the article of its word
    // painted.
    x.Frappe(XK_Return);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !vue.EstEnChargement() && vue.EvalueScript(kVedette) == "chat"; },
                                        10000ms))
        << vue.EvalueScript(kVedette);
    EXPECT_FALSE(propositions->fenetre().EstVisible());
    EXPECT_EQ(cocoa.vedette()->stringValue(), "chat");
    essai_ecran::Laisse(500ms);
    const plat::ui::Rect vedette = DansLaFenetre(vue, RectDe(vue, ".formecanonique"));
    ASSERT_GT(vedette.largeur, 0);
    std::ofstream(dossier + "/chat-consulte.arbre.txt") << plat::ui::DumpArbre(f);
    const std::string image = dossier + "/chat-consulte.png";
    ASSERT_TRUE(essai_ecran::Capture(f, image));
    plat::ui::Rect vedetteImage{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(f, vedette, vedetteImage));
    EXPECT_GT(PixelsSombres(image, vedetteImage), 20) << "the headword's text is drawn";
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

// A word of the definitions we write, its first sense as the source gives
// it.
struct MotDefini {
    const char* mot;
    const char* premierSens;
};
const MotDefini kMotsDefinis[] = {
    {"maison", "Bâtiment construit pour servir d'habitation à une ou plusieurs familles."},
    {"prendre", "Saisir quelque chose avec la main ou un instrument."},
    {"social", "Qui concerne la société, les relations entre les personnes qui la forment."},
};

// The same openings without a display (no peer for the windows), from
// settings of their own as fresh as the screen run's: the window's tree
// dump once opened on each word in the definitions.
std::vector<std::string> DumpsSansEcran(const std::string& dossier)
{
    std::vector<std::string> dumps;
    ecran_dictionnaires::SansEcran(dossier, [&] {
        CtrlApp application;
        application.Lance();
        for (const MotDefini& m : kMotsDefinis) {
            FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, m.mot);
            if (fen == nullptr) break;
            dumps.push_back(plat::ui::DumpArbre(*fen->DonneFenetre()));
        }
        if (auto* fen =
                dynamic_cast<FenBibliotheque*>(application.DonneAppli() != nullptr
                                                   ? application.DonneAppli()->DonneFenModule(FenModule::kDictionnaires)
                                                   : nullptr))
            fen->DonneFenetre()->Ferme();
    });
    return dumps;
}

// «maison» (noun), «prendre» (verb) and «social» (adjective) in the definitions tab on the compiled
// lexicon: the article of our definitions, its senses numbered from 1 with
// their examples; the page says where the first sense's number and text
// lie, inside the web view's frame, and the picture has dark text there;
// the list of works gives the definitions their count, the number of senses
// the page shows; the tree dumps equal those of the run without a display.
TEST(DefinitionsGtk, MaisonPrendreSocialSensNumerotesEtExemples)
{
    const std::string dossier = ecran_dictionnaires::Prepare("definitions-mots");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    const std::vector<std::string> sansEcran = DumpsSansEcran(dossier);
    ASSERT_EQ(sansEcran.size(), std::size(kMotsDefinis));
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    CtrlApp application;
    application.Lance();
    for (std::size_t i = 0; i < std::size(kMotsDefinis); ++i) {
        const MotDefini& m = kMotsDefinis[i];
        SCOPED_TRACE(m.mot);
        std::ofstream(dossier + "/sans-ecran-" + m.mot + ".arbre.txt") << sansEcran[i];
        FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, m.mot);
        ASSERT_NE(fen, nullptr);
        FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        auto* tab = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
        ASSERT_NE(tab, nullptr);
        plat::web::VueWeb& vue = *tab->monWebView;
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.pileArticles()->pile().selectedTabViewItem() == tab; }));
        const std::string kPremierSens =
            "(() => { const e = document.querySelector('.definition .atome'); return e ? e.textContent.trim() : ''; "
            "})()";
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.EvalueScript(kPremierSens) == m.premierSens; }, 10000ms))
            << vue.EvalueScript("document.body ? document.body.innerHTML : ''");
        EXPECT_EQ(vue.EvalueScript("document.querySelector('.formecanonique').textContent.trim()"), m.mot);
        // The senses numbered 1, 2… in order, each with its example.
        const std::string numeros = vue.EvalueScript(
            "Array.from(document.querySelectorAll('.definition > .numero')).map(e => e.textContent).join(' ')");
        const std::string nbSens = vue.EvalueScript("String(document.querySelectorAll('.definition').length)");
        const std::string nbExemples =
            vue.EvalueScript("String(document.querySelectorAll('.definition .exemple').length)");
        ASSERT_GE(std::stoi(nbSens), 2) << numeros;
        std::string attendus;
        for (int n = 1; n <= std::stoi(nbSens); ++n) attendus += (n > 1 ? " " : "") + std::to_string(n);
        EXPECT_EQ(numeros, attendus);
        EXPECT_EQ(nbExemples, nbSens);
        essai_ecran::Laisse(500ms);
        // The first sense's number and text inside the web view's frame.
        const plat::ui::Rect numero = RectDe(vue, ".definition > .numero");
        const plat::ui::Rect texte = RectDe(vue, ".definition .atome");
        const plat::ui::Rect cadre = vue.Limites();
        for (const plat::ui::Rect& r : {numero, texte}) {
            EXPECT_GT(r.largeur, 0);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.largeur, cadre.largeur);
            EXPECT_LE(r.y + r.hauteur, cadre.hauteur);
        }
        // The remark blocks (inflection, frequency…) each take the page's
        // width and their titles one line: the frequency block, whose type
        // names its gauge as well, is no gauge itself.
        const std::string largeurs = vue.EvalueScript(
            "Array.from(document.querySelectorAll('.blocremarque')).map(e => "
            "Math.round(e.getBoundingClientRect().width)).join(' ')");
        const std::string lignesTitres = vue.EvalueScript(
            "Array.from(document.querySelectorAll('.blocremarque .titre .long .sing')).map(e => "
            "e.getClientRects().length).join(' ')");
        EXPECT_NE(vue.EvalueScript("document.querySelector('.blocremarque.frequence') ? 'oui' : 'non'"), "non");
        {
            std::istringstream l(largeurs);
            std::vector<int> valeurs{std::istream_iterator<int>(l), std::istream_iterator<int>()};
            ASSERT_FALSE(valeurs.empty()) << m.mot;
            for (int v : valeurs) EXPECT_EQ(v, valeurs.front()) << m.mot << ": " << largeurs;
            EXPECT_GT(valeurs.front(), 300) << m.mot;
            std::istringstream t(lignesTitres);
            for (int n; t >> n;) EXPECT_EQ(n, 1) << m.mot << ": " << lignesTitres;
        }
        // The works' list: the definitions' count is the number of senses.
        const DSelectionTableView& ouvrages = *cocoa.listeOuvragesView();
        const long definitions = ecran_dictionnaires::LigneDe(ouvrages, "Définitions");
        ASSERT_GE(definitions, 0);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !ouvrages.TexteCellule(definitions, 1).empty(); }));
        EXPECT_EQ(ouvrages.TexteCellule(definitions, 1), nbSens);
        const std::string arbre = plat::ui::DumpArbre(f);
        std::ofstream(dossier + "/definitions-" + m.mot + ".arbre.txt") << arbre;
        EXPECT_EQ(arbre, sansEcran[i]);
        const std::string image = dossier + "/definitions-" + m.mot + ".png";
        ASSERT_TRUE(essai_ecran::Capture(f, image));
        plat::ui::Rect numeroImage{}, texteImage{};
        ASSERT_TRUE(essai_ecran::DansLaCapture(f, DansLaFenetre(vue, numero), numeroImage));
        ASSERT_TRUE(essai_ecran::DansLaCapture(f, DansLaFenetre(vue, texte), texteImage));
        EXPECT_GT(PixelsSombres(image, numeroImage), 3) << "the first sense's number is drawn";
        EXPECT_GT(PixelsSombres(image, texteImage), 40) << "the first sense's text is drawn";
    }
    if (auto* fen = dynamic_cast<FenBibliotheque*>(application.DonneAppli()->DonneFenModule(FenModule::kDictionnaires)))
        fen->DonneFenetre()->Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

// «souvenir» in the definitions tab: the verb used only as a pronominal,
// an entry of our definitions under its infinitive, shows as «se souvenir»
// with its sense and example; the picture has the sense's text drawn.
TEST(DefinitionsGtk, SouvenirLeVerbePronominal)
{
    const std::string dossier = ecran_dictionnaires::Prepare("definitions-souvenir");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    plat::web::webkit::MoteurWebKit::InstallePourToutesLesVues();
    CtrlApp application;
    application.Lance();
    FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(application, TexoDefs::kDefinitions, "souvenir");
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* tab = dynamic_cast<TabDefinitions*>(cocoa.pileArticles()->pile().tabDefs());
    ASSERT_NE(tab, nullptr);
    plat::web::VueWeb& vue = *tab->monWebView;
    const std::string sens = "À la forme pronominale\u00a0: garder en mémoire une chose passée, se la rappeler.";
    const std::string kPremierSens =
        "(() => { const e = document.querySelector('.definition .atome'); return e ? e.textContent.trim() : ''; })()";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return vue.EvalueScript(kPremierSens) == sens; }, 10000ms))
        << vue.EvalueScript("document.body ? document.body.innerHTML : ''");
    EXPECT_EQ(vue.EvalueScript("document.querySelector('.formecanonique').textContent.trim()"), "se souvenir");
    EXPECT_EQ(vue.EvalueScript("String(document.querySelectorAll('.definition').length)"), "1");
    EXPECT_EQ(vue.EvalueScript("document.querySelector('.definition .exemple').textContent.trim()"),
              "Je me souviens très bien de notre premier voyage.");
    essai_ecran::Laisse(500ms);
    const plat::ui::Rect texte = RectDe(vue, ".definition .atome");
    const std::string image = dossier + "/definitions-souvenir.png";
    ASSERT_TRUE(essai_ecran::Capture(f, image));
    plat::ui::Rect texteImage{};
    ASSERT_TRUE(essai_ecran::DansLaCapture(f, DansLaFenetre(vue, texte), texteImage));
    EXPECT_GT(PixelsSombres(image, texteImage), 40) << "the sense's text is drawn";
    f.Ferme();
    plat::web::MoteurWeb::InstalleFabrique(nullptr);
}

}  // namespace
