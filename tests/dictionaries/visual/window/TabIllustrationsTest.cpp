// The visual dictionary's tab over the synthetic set: the controller taken,
// the page chosen from what the controller asks (a link, a plate, the
// thumbnails; the sample plate without the module), the history's text and
// scroll position, the commands it enables, the thumbnails' header and
// footer on screen and on paper, the logo of the module's presence, and the
// word clicked in the plate view handed to the window.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/CelluleSelectionMot.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/DecodeurJPEG.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/PanneauFichier.h"
#include "tests/app/shell/ImprimeurFactice.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using panorel::essai::DonneesSynthetiquesInstallees;
using plat::ui::ContexteDessin;
using plat::ui::ElementAffichage;
using plat::ui::Point;
using plat::ui::Rect;

// The controller with its count and record set by the test.
class CtrlEssai : public CtrlIllustrations {
public:
    CtrlEssai() : CtrlIllustrations(nullptr) {}
    // Sets the word and the count together, as a finished search would leave them. The canonical
    // form is copied again after the fill so that the test controls its exact bytes; snprintf cuts
    // it to the array's size and ends it with a zero.
    void MetsMot(const char* canon, std::int32_t nb)
    {
        monMotResultat.RemplisMotResultat(12, canon, 0, nullptr, nullptr);
        std::snprintf(monMotResultat.fCanon, sizeof monMotResultat.fCanon, "%s", canon);
        monNbResultats = nb;
    }
    // Changes the count alone, for the header cases where the word must stay empty.
    void MetsNb(std::int32_t nb) { monNbResultats = nb; }
};

// The notifications the tab posts.
struct Ecoute {
    // Observes both notifications from any sender. The callbacks capture this, so the object must
    // stay where it was built and must remove its observers before it goes.
    Ecoute()
    {
        auto& centre = plat::CentreNotifications::ParDefaut();
        for (const char* nom :
             {TabIllustrations::kNotificationArchive, TabIllustrations::kNotificationMotsRemplacement})
            ids.push_back(centre.AjouteObservateur(nom, nullptr, [this](const plat::Notification& n) {
                if (n.nom == TabIllustrations::kNotificationArchive) {
                    ++archives;
                } else {
                    // The pointer form of any_cast gives null instead of throwing when the
                    // notification carries no string. Such a post is recorded as "(aucun)", so it
                    // still counts in the comparisons.
                    const auto* t = std::any_cast<std::string>(&n.infos);
                    mots.push_back(t != nullptr ? *t : "(aucun)");
                }
            }));
    }
    // Without this, a later post would call a lambda whose this has gone, since the notification
    // centre is shared by the whole process.
    ~Ecoute()
    {
        for (auto id : ids) plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    }
    std::vector<plat::CentreNotifications::IdObservateur> ids;
    int archives = 0;
    std::vector<std::string> mots;
};

class TabIllustrationsTest : public ::testing::Test {
protected:
    // The flag is global, so it is reset on both sides of each test: before, against a value left
    // by other code, and after, for the tests that set it to true.
    void SetUp() override { panorel::ModuleForceAbsent = false; }
    void TearDown() override { panorel::ModuleForceAbsent = false; }

    // Being a member, the synthetic set is installed before SetUp and before any tab is built in a
    // test body, and it stays until the fixture is destroyed.
    DonneesSynthetiquesInstallees donnees;
    plat::ui::Fenetre fenetre{Rect{0, 0, 679, 500}};
};

TEST_F(TabIllustrationsTest, PrendsOuvrageRefuseLeMemeEtGardeLeCourantSurNul)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    EXPECT_TRUE(tab.prendsOuvrageIllus(&ctrl));
    EXPECT_FALSE(tab.prendsOuvrageIllus(&ctrl));
    // A null controller is accepted with true, yet the current one stays. The return value
    // therefore does not tell whether the controller changed; ouvrage() does.
    EXPECT_TRUE(tab.prendsOuvrageIllus(nullptr));
    EXPECT_EQ(tab.ouvrage(), &ctrl);
}

TEST_F(TabIllustrationsTest, UnControleurDeType16NeChangeRien)
{
    ouvrages_essai::FenOuvragesEnregistreuse fen;
    ouvrages_essai::OuvragesEssai ouvrages{&fen, {TexoDefs::eTypeDictionnaire(16)}};
    TabIllustrations tab;
    Ecoute ecoute;
    // The tab must leave this controller alone: it is not kept, the page stays on the thumbnails,
    // no replacement word is posted and no alert appears.
    tab.afficheToi(ouvrages.Essai(TexoDefs::eTypeDictionnaire(16)));
    EXPECT_EQ(tab.ouvrage(), nullptr);
    EXPECT_TRUE(tab.estModeVignettes());
    EXPECT_TRUE(ecoute.mots.empty());
    EXPECT_FALSE(tab.alerteAffichee());
    // Without any controller, nothing either.
    tab.afficheToi(nullptr);
    EXPECT_TRUE(ecoute.mots.empty());
}

TEST_F(TabIllustrationsTest, UnLienChoisitLaVignetteDeSaPlancheEtOuvreLaPlanche)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 3);
    // The birds' plate first, then the two of «Mammifères».
    ctrl.mesIllustrations = {1003, 1001, 1002};
    // The link is an entry number, not a plate. The tab has to search the thumbnails' menus for
    // it, choose the thumbnail that holds it and select the entry in that thumbnail's menu.
    ctrl.maRequeteLien = 9;  // «oreille», under «chat»
    tab.afficheToi(&ctrl);
    // Index 1 is illustration 1001, the first thumbnail of the plate that holds the entry. Index 0
    // is another plate, and 1002 at index 2 shows the same plate but comes later.
    EXPECT_EQ(ctrl.maVignetteChoisie, 1);
    EXPECT_TRUE(tab.estModeEcran());
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
    auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(tab.vignettes().donnees()[1]);
    ASSERT_TRUE(item);
    const auto* e = item->menu()->EntreeA(item->selectedIndex());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->tag, 9u);
    EXPECT_EQ(e->indentation, 2);
    EXPECT_EQ(tab.titreEcranTexte(), "Mammifères");
    EXPECT_FALSE(tab.alerteAffichee());
    // Previous and next follow the collection.
    EXPECT_TRUE(tab.boutonPrecedent().EstActif());
    EXPECT_TRUE(tab.boutonSuivant().EstActif());
}

TEST_F(TabIllustrationsTest, SansModuleToutePlancheDemandeeEstLaPlancheIncitative)
{
    // Set before the tab is built, so the tab starts without the module. The synthetic files are
    // still installed; the flag alone makes it absent.
    panorel::ModuleForceAbsent = true;
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    // A request for a plate of the word. Without the module it must not open by itself: the user
    // stays on the thumbnails until one is double-clicked.
    ctrl.maRequeteEcran = 4;
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.estModeVignettes()) << "a plate of the word without the module";
    Ecoute ecoute;
    tab.vignettes().setSelection(1);
    // Calls the delegate method as the collection would on a double click. The tab writes the
    // sample plate's request into the controller, archives the page it leaves once, and turns off
    // previous and next, since the sample plate is not part of the collection.
    tab.collectionViewDoubleCliqueSurObjet(tab.vignettes(), tab.vignettes().selectedObject());
    EXPECT_TRUE(tab.estModeEcran());
    EXPECT_EQ(ctrl.maRequeteEcran, TabIllustrations::kRequeteIncitative);
    EXPECT_FALSE(tab.boutonPrecedent().EstActif());
    EXPECT_FALSE(tab.boutonSuivant().EstActif());
    EXPECT_EQ(ecoute.archives, 1);
    EXPECT_EQ(tab.titre(), "Le Panorel intégré");
    // Space or Return: back, then the sample plate again.
    tab.quicklookIllustration();
    EXPECT_TRUE(tab.estModeVignettes());
    tab.quicklookIllustration();
    EXPECT_TRUE(tab.estModeEcran());
    EXPECT_EQ(ctrl.maRequeteEcran, TabIllustrations::kRequeteIncitative);
    // A controller asking for the sample plate gets it.
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.estModeEcran());
    EXPECT_FALSE(tab.boutonSuivant().EstActif());
}

TEST_F(TabIllustrationsTest, LaPositionSauveeNEstAppliqueeQuUneFoisEtPasPourUnLien)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 40);
    // Forty thumbnails make the collection much taller than its scroll view, so that position 350
    // can be reached. The numbers run from 1001 to 1008 and repeat.
    for (int i = 0; i < 40; ++i) ctrl.mesIllustrations.push_back(1001 + static_cast<std::uint32_t>(i % 8));
    tab.afficheToi(&ctrl);
    EXPECT_EQ(tab.positionDefilement(), 0) << "the first display scrolls to the top";
    EtatIllustrations etat;
    etat.maPositionDefilement = 350;
    // Restoring only stores the position as pending; the display that follows applies it. The
    // order matters because a display without a pending position leaves the scroll alone, as the
    // next step shows.
    tab.retablisEtat(&etat, &ctrl);
    tab.afficheToi(&ctrl);
    EXPECT_EQ(tab.positionDefilement(), 350);
    // A negative y means that no position is pending. Zero could not serve, since it is a real
    // position, the top.
    EXPECT_LT(tab.positionDefilementAAppliquer().y, 0);
    tab.defilement().DefileVers(Point{0, 100});
    tab.afficheToi(&ctrl);
    EXPECT_EQ(tab.positionDefilement(), 100) << "applied once";
    // A link state carries no position; another kind of state, nothing.
    etat.maRequeteLien = 9;
    tab.retablisEtat(&etat, &ctrl);
    EXPECT_LT(tab.positionDefilementAAppliquer().y, 0);
    EtatAnagrammes autre;
    // Puts a known position in wait, so that the two calls below can show that a state of another
    // class and a null state leave it untouched.
    tab.prendsPositionDefilement(20);
    tab.retablisEtat(&autre, &ctrl);
    tab.retablisEtat(nullptr, &ctrl);
    EXPECT_EQ(tab.positionDefilementAAppliquer().y, 20);
    // The history's state: the scroll position, and in the plate page the
    // plate's title.
    EtatIllustrations rempli;
    // The saved value is the current scroll position, 100, not the 350 restored earlier. The null
    // second argument shows that no controller is needed to fill the state.
    tab.remplisEtat(&rempli, nullptr);
    EXPECT_EQ(rempli.maPositionDefilement, 100);
    tab.vignettes().setSelection(0);
    // From the plate page the text of the state becomes the plate's title followed by the
    // dictionary's name.
    tab.afficherEcranAvecVignetteSelectionnee(true);
    tab.remplisEtat(&rempli, nullptr);
    EXPECT_EQ(std::string(rempli.monTexte.PreteCString(UniChaine::kCodageUTF8)), "Mammifères - Le Panorel");
}

TEST_F(TabIllustrationsTest, LExportNEstOffertQueDansLaPageDeLaPlanche)
{
    // A renderer of the toolkit's kind is there.
    const auto ancien = TabIllustrations::MetsRenduPixels(
        [](const ContexteDessin&, int, int, std::vector<unsigned char>&) { return false; });
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    struct Cas {
        const char* action;
        bool vignettes, ecran;
    };
    // Printing works on both pages, exporting on the plate page alone, and copying on neither. The
    // two columns are checked in turn, before and after the plate opens.
    const Cas cas[] = {{"print:", true, true}, {"exporter:", false, true}, {"copy:", false, false}};
    for (const Cas& c : cas) EXPECT_EQ(tab.validateMenuItem(plat::ui::ElementMenu(c.action)), c.vignettes) << c.action;
    // The page shown decides which view takes the keyboard first: the collection here, the plate
    // view once the plate is open.
    EXPECT_EQ(tab.initialFirstResponder(), &tab.vignettes());
    tab.vignettes().setSelection(0);
    tab.quicklookIllustration();
    ASSERT_TRUE(tab.estModeEcran());
    for (const Cas& c : cas) EXPECT_EQ(tab.validateMenuItem(plat::ui::ElementMenu(c.action)), c.ecran) << c.action;
    EXPECT_EQ(tab.initialFirstResponder(), &tab.ecranPanorel());
    EXPECT_TRUE(tab.validateToolbarItem("print:"));
    EXPECT_TRUE(tab.validateToolbarItem("Impr")) << "the window's print item";
    // Export is a menu command alone: the toolbar refuses it even on the plate page, where the
    // menu accepts it.
    EXPECT_FALSE(tab.validateToolbarItem("exporter:"));
    // The window's own printing item, by its title.
    EXPECT_TRUE(tab.validateMenuItem(plat::ui::ElementMenu("Imprimer…")));
    TabIllustrations::MetsRenduPixels(ancien);
}

TEST_F(TabIllustrationsTest, SuivantEtPrecedentParcourentLesPlanchesEtArchiventAvant)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 3);
    // One illustration from each of three plates, so that each move changes the plate: 1001 is on
    // plate 1, 1003 on plate 2 and 1005 on plate 3.
    ctrl.mesIllustrations = {1001, 1003, 1005};
    tab.afficheToi(&ctrl);
    tab.vignettes().setSelection(0);
    tab.afficherEcranAvecVignetteSelectionnee(true);
    ASSERT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
    EXPECT_FALSE(tab.boutonPrecedent().EstActif());
    // Created after the first plate is open, so the count covers the button moves alone: next,
    // next, previous make the three archives expected below.
    Ecoute ecoute;
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    tab.boutonSuivant().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(3, 0));
    // Plate 3 is the last thumbnail, so next is turned off. Moves stop at the ends and do not wrap
    // round.
    EXPECT_FALSE(tab.boutonSuivant().EstActif());
    tab.boutonPrecedent().Clique();
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(2, 0));
    EXPECT_EQ(ecoute.archives, 3);
    // The moves keep the controller's chosen thumbnail in step with the plate: after 0, 1, 2 and
    // back, it is 1.
    EXPECT_EQ(ctrl.maVignetteChoisie, 1);
    // Back to the thumbnails: the thumbnail stays chosen.
    tab.afficherVueVignettes(true);
    EXPECT_EQ(ctrl.maVignetteChoisie, 1);
    EXPECT_EQ(tab.vignettes().selection(), 1);
}

TEST_F(TabIllustrationsTest, UneEtiquetteDuMenuOuvreSaPlancheAuTourSuivant)
{
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    Ecoute ecoute;
    {
        // The tab lives in an inner block so that it is destroyed while a choice is still waiting
        // in the run loop.
        TabIllustrations tab;
        tab.afficheToi(&ctrl);
        auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(tab.vignettes().donnees()[0]);
        // The entry is copied, so it does not depend on the menu during the later steps. Entry 3
        // is «griffe», whose number, 7, is checked on the controller and the plate view below.
        const MenuVignette::Entree griffe = *item->menu()->EntreeA(3);
        ASSERT_EQ(griffe.titre, "griffe");
        // Drops whatever the first display posted, so that the comparison below sees only the word
        // of the chosen label.
        ecoute.mots.clear();
        // Two effects at different times: the replacement word is posted at once, while the plate
        // waits for the next turn of the run loop.
        tab.afficherEtiquette(griffe);
        EXPECT_EQ(ecoute.mots, (std::vector<std::string>{"griffe"}));
        EXPECT_TRUE(tab.estModeVignettes()) << "not before the menu has closed";
        plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
        EXPECT_TRUE(tab.estModeEcran());
        EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
        EXPECT_EQ(ctrl.monEtiquetteChoisie, 7u);
        EXPECT_EQ(tab.ecranPanorel().etiquetteSelectionnee(), 7u);
        EXPECT_EQ(tab.ecranPanorel().delegate(), &tab);
        // A choice whose tab goes before the next turn does nothing.
        tab.afficherEtiquette(griffe);
    }
    // Runs the choice left waiting by the destroyed tab. The test passes if the deferred work
    // notices that its tab is gone instead of reaching into it.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
}

TEST_F(TabIllustrationsTest, LeMotCliqueDansLaPlancheDevientLeMotDeRemplacement)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    // The tab's view must be in a window, because the click below is given in window coordinates
    // and has to travel down to the field.
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    tab.vignettes().setSelection(0);
    tab.afficherEcranAvecVignetteSelectionnee(true);
    Ecoute ecoute;
    // A word of the plate view's definition field, clicked.
    auto& champ = tab.ecranPanorel().AjouteNouvelle<CelluleSelectionMot>(Rect{10, 10, 200, 20});
    champ.MetsTitre("Le chat dort");
    champ.MetsTaillePolice(10);
    const Rect r = champ.VersFenetre(Rect{});
    // Ten-point text is five points a character under the test metrics, so 5 * 4 + 2 = 22 falls in
    // the character at index 4, the h of «chat». The field finds the whole word and the plate view
    // passes it to its delegate, the tab.
    fenetre.SourisEnfoncee(Point{r.x + 5 * 4 + 2, r.y + 5}, 1, 0);
    fenetre.SourisRelachee(Point{r.x + 5 * 4 + 2, r.y + 5}, 1, 0);
    EXPECT_EQ(ecoute.mots, (std::vector<std::string>{"chat"}));
    // A thumbnail chosen: its chosen entry's title.
    ecoute.mots.clear();
    tab.afficherVueVignettes(true);
    tab.vignettes().setSelection(1);
    // The delegate method is called by hand after the selection is set. The tab then posts the
    // title of the entry chosen in the thumbnail's menu, which is here the plate's own title.
    tab.collectionViewSelectionDidChange(tab.vignettes());
    EXPECT_EQ(ecoute.mots, (std::vector<std::string>{"Mammifères"}));
    // None: the consulted word.
    tab.vignettes().setSelection(-1);
    tab.collectionViewSelectionDidChange(tab.vignettes());
    EXPECT_EQ(ecoute.mots.back(), "chat");
}

TEST_F(TabIllustrationsTest, LEnTeteMetLeMotEnValeurASesTroisPositions)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    // Takes the controller without displaying it, so the header's text is computed from the word
    // and count alone, with no thumbnails.
    tab.prendsOuvrageIllus(&ctrl);
    struct Cas {
        std::int32_t nb;
        const char* mot;
        const char* avant;
        const char* emphase;
    };
    // Covers none, one and several, with and without a word. The singular applies to 1, and
    // without a word the text ends before "de" or "pour". In the third case 0x8E is é in the Mac
    // Roman set, and it must come out as UTF-8.
    for (const Cas& c : {Cas{0, "chat", "Aucune illustration pour ", "chat"},
                         Cas{1, "chat", "Illustration de ", "chat"}, Cas{2, "v\x8Elo", "Illustrations de ", "vélo"},
                         Cas{5, "", "Illustrations", ""}, Cas{0, "", "Aucune illustration", ""}}) {
        if (*c.mot != '\0') {
            ctrl.MetsMot(c.mot, c.nb);
        } else {
            // MetsMot would store an empty string through the fill; here the word is cleared
            // through the controller's own ChangeMot, then the count is set separately.
            ctrl.ChangeMot(nullptr, UniChaine());
            ctrl.MetsNb(c.nb);
        }
        const TabIllustrations::TexteEntete t = tab.texteEntete();
        // The emphasis is a range of bytes in the UTF-8 text: for "Illustrations de vélo" it runs
        // from 17 to 22, since é takes two bytes. When the range is empty, the whole text is
        // compared with the plain part.
        EXPECT_EQ(t.texte.substr(0, t.debutEmphase == t.finEmphase ? t.texte.size() : t.debutEmphase), c.avant);
        EXPECT_EQ(t.texte.substr(t.debutEmphase, t.finEmphase - t.debutEmphase), c.emphase);
    }
    // Drawn: the emphasis in the bold italic face, in white on screen.
    ctrl.MetsMot("chat", 2);
    ContexteDessin dc;
    tab.collectionViewDrawEntete(tab.vignettes(), dc, Rect{0, 0, 679, 45});
    // Each text element becomes its string and whether it is bold italic. Two runs are expected,
    // in drawing order, so the word must be drawn apart from the words before it.
    std::vector<std::pair<std::string, bool>> runs;
    for (const auto& e : dc.Liste()) {
        if (e.genre != ElementAffichage::Texte) continue;
        runs.push_back({e.texte, e.police.gras && e.police.italique});
        EXPECT_EQ(e.couleur, plat::ui::Couleur::Blanc());
    }
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, bool>>{{"Illustrations de ", false}, {"chat", true}}));
}

TEST_F(TabIllustrationsTest, SurPapierToutEstNoirEtLeLogoEstCeluiDeLImpression)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    EXPECT_EQ(tab.donneLogo(), "LogoPanorel");
    ContexteDessin ecran;
    tab.collectionViewDrawEntete(tab.vignettes(), ecran, Rect{0, 0, 679, 45});
    // Prints the collection itself. The same header drawing must notice that it is on paper and
    // switch to black text and to the logo made for printing.
    plat::ui::OperationImpression op(tab.vignettes(), plat::ui::InfoImpression::PapierDeTest());
    ASSERT_TRUE(op.Execute());
    ASSERT_FALSE(op.Pages().empty());
    std::vector<std::string> images;
    int textes = 0;
    for (const auto& e : op.Pages()[0].Liste()) {
        if (e.genre == ElementAffichage::Image) images.push_back(e.texte);
        // The header is recognised by the start of its text, which leaves out the thumbnails' own
        // titles. The colour check applies to those elements alone.
        if (e.genre == ElementAffichage::Texte && e.texte.find("Illustrations") == 0) {
            ++textes;
            EXPECT_EQ(e.couleur, plat::ui::Couleur::Noir());
        }
    }
    EXPECT_GE(textes, 1);
    EXPECT_NE(std::find(images.begin(), images.end(), "LogoPanorelImpr"), images.end());
    // The first argument is the module's presence and the second is whether the drawing is
    // printed. Without the module the name gains "Nano", and on paper it ends in "Impr".
    EXPECT_EQ(TabIllustrations::nomLogo(false, true), "LogoPanorelNanoImpr");
    EXPECT_EQ(TabIllustrations::nomLogo(false, false), "LogoPanorelNano");
}

TEST_F(TabIllustrationsTest, LePiedDePageTraceSonFiletEtLaLigneDeCreditSiElleEstReglee)
{
    TabIllustrations tab;
    ContexteDessin dc;
    const Rect f{0, 400, 679, 40};
    tab.collectionViewDrawPiedDePage(tab.vignettes(), dc, f);
    // With an empty credit line no text element is added at all, so the list holds the line across
    // the footer and nothing else.
    ASSERT_EQ(dc.Liste().size(), 1u) << "the rule only";
    EXPECT_EQ(dc.Liste()[0].genre, ElementAffichage::Trace);
    TabIllustrations::MetsLigneCredit("Vignettes : jeu d’essai");
    dc.Vide();
    tab.collectionViewDrawPiedDePage(tab.vignettes(), dc, f);
    ASSERT_EQ(dc.Liste().size(), 2u);
    EXPECT_EQ(dc.Liste()[1].texte, "Vignettes : jeu d’essai");
    // The text ends 10 points before the right edge: 679 - 10 = 669. Its top is 10.5 points below
    // the footer's, 400 + 10.5 = 410.5.
    EXPECT_DOUBLE_EQ(dc.Liste()[1].rect.x + dc.Liste()[1].rect.largeur, 669) << "right-aligned";
    EXPECT_DOUBLE_EQ(dc.Liste()[1].rect.y, 410.5);
    // The credit line is static, so it is emptied again for the tests that follow.
    TabIllustrations::MetsLigneCredit("");
    // The footer's height: 40 with thumbnails, 0 without.
    EXPECT_EQ(tab.collectionViewTaillePiedDePage(tab.vignettes()), 0.0);
    EXPECT_EQ(tab.collectionViewTailleEntete(tab.vignettes()), 45.0);
}

TEST_F(TabIllustrationsTest, LeLogoGardeSonBordDroitQuandSaLargeurChange)
{
    TabIllustrations tab;
    const Rect avant = tab.logoEcran().Cadre();
    EXPECT_EQ(tab.logo(), "LogoPanorel");
    EXPECT_EQ(tab.panneauTitre(), 0);
    panorel::ModuleForceAbsent = true;
    tab.rafraichirModule();
    const Rect apres = tab.logoEcran().Cadre();
    EXPECT_EQ(tab.logo(), "LogoPanorelNano");
    EXPECT_EQ(tab.panneauTitre(), 1);
    EXPECT_NE(apres.largeur, avant.largeur);
    // The two logos differ in width, so x has to move by the difference for the right edge to stay
    // in place.
    EXPECT_DOUBLE_EQ(apres.x + apres.largeur, avant.x + avant.largeur);
    EXPECT_EQ(apres.y, avant.y);
    EXPECT_FALSE(tab.ecranPanorel().copyrightEstAffichay());
}

TEST_F(TabIllustrationsTest, AucuneIllustrationMontreLAlerte)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    // A count of zero with an empty list of illustrations: the tab stays on the thumbnails page
    // and shows the alert in place of a collection.
    ctrl.MetsMot("chat", 0);
    tab.afficheToi(&ctrl);
    EXPECT_TRUE(tab.alerteAffichee());
    EXPECT_TRUE(tab.estModeVignettes());
    // The window's title carries the emphasis as markup, unlike the header, which gives it as a
    // range.
    EXPECT_EQ(tab.titre(), "Aucune illustration pour <b>chat</b>");
    // The same tab and controller are displayed again with results, to check that the alert does
    // not stay from the previous word.
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    EXPECT_FALSE(tab.alerteAffichee());
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A renderer of grey pixels, as many shades as the drawing has elements.
TabIllustrations::RenduPixels RenduGris(int* appels)
{
    // Holds the address of the caller's counter, which must therefore live as long as the renderer
    // is set. The count tells whether a drawing was made at all.
    return [appels](const ContexteDessin& d, int w, int h, std::vector<unsigned char>& rvb) {
        ++*appels;
        // Three bytes a pixel, so an 800 by 530 picture takes 1,272,000 bytes. The shade is 40
        // plus at most 199, which stays within one byte.
        rvb.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3,
                   static_cast<unsigned char>(40 + d.Liste().size() % 200));
        return true;
    };
}

// A temporary folder of its own for each export test, removed with its contents at the end. The
// tests list it to prove which files an export leaves behind.
struct Dossier {
    Dossier()
    {
        // The process number keeps apart test programs running at the same time, and the counter
        // keeps apart the folders made by one program.
        chemin = fs::temp_directory_path() / ("elvorin-export-" + std::to_string(getpid()) + "-" + std::to_string(++n));
        fs::create_directories(chemin);
    }
    ~Dossier() { fs::remove_all(chemin); }
    // Lists a single level and includes subfolders by name. The order of a directory iterator is
    // unspecified, so the names are sorted before they are compared.
    std::vector<std::string> Fichiers() const
    {
        std::vector<std::string> f;
        for (const auto& e : fs::directory_iterator(chemin)) f.push_back(e.path().filename().string());
        std::sort(f.begin(), f.end());
        return f;
    }
    fs::path chemin;
    static inline int n = 0;
};

// Starts each export test on the plate page, with the first thumbnail's plate open, a renderer
// that counts its calls, and a file panel that each test answers through Repond.
class ExportPlanche : public TabIllustrationsTest {
protected:
    void SetUp() override
    {
        TabIllustrationsTest::SetUp();
        ctrl.MetsMot("chat", 2);
        ctrl.mesIllustrations = {1001, 1002};
        tab.afficheToi(&ctrl);
        tab.vignettes().setSelection(0);
        tab.afficherEcranAvecVignetteSelectionnee(true);
        ancien = TabIllustrations::MetsRenduPixels(RenduGris(&appels));
    }
    // The renderer and the panel's responder are static and refer to members of this fixture, so
    // both must be replaced before it is destroyed.
    void TearDown() override
    {
        TabIllustrations::MetsRenduPixels(ancien);
        plat::ui::PanneauFichier::MetsRepondeur({});
        TabIllustrationsTest::TearDown();
    }
    // Answers the file panel at once, without a user. The request is kept for checks on the
    // proposed name and folder, and a nullopt stands for a cancelled panel.
    void Repond(std::optional<std::string> chemin)
    {
        plat::ui::PanneauFichier::MetsRepondeur(
            [this, chemin](const plat::ui::PanneauFichier::Demande& d, plat::ui::PanneauFichier::Completion fin) {
                demande = d;
                fin(chemin);
            });
    }

    CtrlEssai ctrl;
    TabIllustrations tab;
    TabIllustrations::RenduPixels ancien;
    int appels = 0;
    plat::ui::PanneauFichier::Demande demande;
    Dossier dossier;
};

TEST_F(ExportPlanche, LaPlancheEstEcriteEnJPEGDeHuitCentsSurCinqCentTrente)
{
    // The export draws the plate at a size that does not depend on the window, so the frame is
    // noted here to check that it is restored afterwards.
    const Rect cadre = tab.ecranPanorel().Cadre();
    const std::string chemin = (dossier.chemin / "Mammifères.jpg").string();
    Repond(chemin);
    ASSERT_TRUE(tab.validateMenuItem(plat::ui::ElementMenu("exporter:")));
    EXPECT_TRUE(tab.exporter()) << tab.erreurExport();
    // The name proposed in the panel is the plate's title with the JPEG extension.
    EXPECT_EQ(demande.nom, "Mammifères.jpg");
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(tab.ecranPanorel().Cadre(), cadre) << "the view has its size back";
    EXPECT_EQ(dossier.Fichiers(), (std::vector<std::string>{"Mammifères.jpg"})) << "no temporary file left";
    std::ifstream f(chemin, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The size is read back from the file's bytes, so this checks what was written and not just
    // what the renderer was asked for.
    EXPECT_EQ(plat::ui::DecodeurJPEG::TailleDe(octets), (plat::ui::Taille{800, 530}));
    // The next panel opens in that folder.
    Repond(std::nullopt);
    EXPECT_FALSE(tab.exporter());
    EXPECT_EQ(demande.dossier, dossier.chemin.string());
}

TEST_F(ExportPlanche, UnPanneauAnnuleNEcritRien)
{
    Repond(std::nullopt);
    EXPECT_FALSE(tab.exporter());
    // The panel is answered before any drawing is done, so cancelling costs no rendering. It is
    // not a failure either, and leaves the error text empty.
    EXPECT_EQ(appels, 0);
    EXPECT_TRUE(dossier.Fichiers().empty());
    EXPECT_TRUE(tab.erreurExport().empty());
}

TEST_F(ExportPlanche, UnDossierAbsentOuUnNomPrisParUnDossierMontreLEtapeEchoueeEtNeLaisseRien)
{
    // The parent folder does not exist, so the export already fails on its temporary file, and the
    // message must name that step.
    Repond((dossier.chemin / "absent" / "x.jpg").string());
    EXPECT_FALSE(tab.exporter());
    EXPECT_NE(tab.erreurExport().find("provisoire"), std::string::npos) << tab.erreurExport();
    EXPECT_TRUE(dossier.Fichiers().empty());
    // A folder that is not empty holds the chosen name, so a file cannot take its place. The
    // failure comes after the temporary file was written, which is why the folder's contents are
    // checked for a leftover.
    fs::create_directories(dossier.chemin / "pris.jpg" / "dedans");
    Repond((dossier.chemin / "pris.jpg").string());
    EXPECT_FALSE(tab.exporter());
    EXPECT_NE(tab.erreurExport().find("pris.jpg"), std::string::npos) << tab.erreurExport();
    EXPECT_EQ(dossier.Fichiers(), (std::vector<std::string>{"pris.jpg"})) << "the temporary file is gone";
}

TEST_F(ExportPlanche, SansRenduLExportNEstPasOffert)
{
    TabIllustrations::MetsRenduPixels({});
    EXPECT_FALSE(tab.validateMenuItem(plat::ui::ElementMenu("exporter:")));
    // The panel would accept, so the false result has to come from exporter() itself: it checks
    // for a renderer and does not rely on the menu being disabled.
    Repond((dossier.chemin / "x.jpg").string());
    EXPECT_FALSE(tab.exporter());
    EXPECT_TRUE(dossier.Fichiers().empty());
    // In the thumbnails page neither.
    TabIllustrations::MetsRenduPixels(RenduGris(&appels));
    tab.afficherVueVignettes(true);
    EXPECT_FALSE(tab.validateMenuItem(plat::ui::ElementMenu("exporter:")));
}

TEST_F(TabIllustrationsTest, EspaceEtRetourBasculentEntreLesPages)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    tab.vignettes().setSelection(1);
    plat::ui::Vue& vue = *tab.view();
    // Sent to the tab's view, as a key that reached it in the window. A true result means that the
    // key was used and goes no further.
    EXPECT_TRUE(vue.Touche(" "));
    EXPECT_TRUE(tab.estModeEcran());
    EXPECT_EQ(tab.ecranAffichay(), panorel::IdEcran(1, 0));
    EXPECT_TRUE(vue.Touche("Return"));
    EXPECT_TRUE(tab.estModeVignettes());
    // Other keys go on to the page's view: the collection's moves.
    EXPECT_TRUE(vue.Touche(plat::ui::kToucheGauche));
    // The left arrow moves the collection from 1 to 0, and the controller's chosen thumbnail
    // follows without a direct call to the delegate.
    EXPECT_EQ(tab.vignettes().selection(), 0);
    EXPECT_EQ(ctrl.maVignetteChoisie, 0);
}

}  // namespace

namespace {

// The window as the tab reaches it: the items' titles as "<type> <word>",
// the consultations asked.
class FenEssai : public IFenDictionnaires {
public:
    // Keeps the expected strings in plain ASCII: each UTF-16 unit from 128 up becomes a question
    // mark, so an accented letter does not depend on an encoding.
    static std::string Ascii(const std::u16string& mot)
    {
        std::string m;
        for (char16_t c : mot) m += static_cast<char>(c < 128 ? c : '?');
        return m;
    }
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override
    {
        return plat::ui::TexteAttribue(std::to_string(type) + " " + Ascii(mot));
    }
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb&, plat::web::VueWeb&) override {}
    void motCliquePourDef(plat::ui::ElementMenu& element) override
    {
        // The menu item carries its word as a UTF-16 string in a std::any. An item with another
        // type is recorded with its tag and an empty word instead of throwing.
        const auto* mot = std::any_cast<std::u16string>(&element.ObjetRepresente());
        consultations.push_back(std::to_string(element.Tag()) + " " + (mot != nullptr ? Ascii(*mot) : ""));
    }
    bool uneNoteEstAffichee() override { return false; }
    plat::ui::TexteAttribue notePourImpression() override { return {}; }
    void dessineEnTeteImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, const std::string&) override {}
    void dessineNoteImpression(plat::ui::ContexteDessin&, const plat::ui::TexteAttribue&,
                               const plat::ui::Rect&) override
    {}
    void dessinePiedImpression(plat::ui::ContexteDessin&, const plat::ui::Rect&, bool) override {}
    // The window's switch of the visual module: counts the keys offered.
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier&) override
    {
        // Answers true, as a window that takes the key, so the tab's own result shows whether it
        // asked the window at all.
        ++bascules;
        return true;
    }
    int bascules = 0;

    std::vector<std::string> consultations;
};

TEST_F(TabIllustrationsTest, LaBasculeDuModuleNEstOfferteALaFenetreQueDansLaPageDesVignettes)
{
    TabIllustrations tab;
    FenEssai fen;
    tab.ctrlFen = &fen;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    tab.vignettes().setSelection(1);
    const plat::ui::EvenementClavier cle{"V", plat::ui::kModCommande | plat::ui::kModOption | plat::ui::kModMajuscule};
    ASSERT_TRUE(tab.estModeVignettes());
    EXPECT_TRUE(tab.performKeyEquivalent(cle));
    EXPECT_EQ(fen.bascules, 1) << "the thumbnails page offers the key to the window";
    ASSERT_TRUE(tab.view()->Touche(" "));
    ASSERT_TRUE(tab.estModeEcran());
    EXPECT_FALSE(tab.performKeyEquivalent(cle));
    EXPECT_EQ(fen.bascules, 1) << "the plate page takes no key equivalent";
    // Without the window, nothing is taken.
    ASSERT_TRUE(tab.view()->Touche("Return"));
    tab.ctrlFen = nullptr;
    EXPECT_FALSE(tab.performKeyEquivalent(cle));
}

TEST_F(TabIllustrationsTest, LeMenuDeLaPlancheConsulteLeMotDeRemplacementCoupeApresCinqEspaces)
{
    TabIllustrations tab;
    FenEssai fen;
    tab.ctrlFen = &fen;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    tab.prendsOuvrageIllus(&ctrl);
    // Eight words, set as if selected in the plate view. The menu keeps the first five, "le chat
    // dort sur le", for its titles and for the word it consults.
    tab.ecranPanorelDidChangeSelection(std::string("le chat dort sur le tapis du salon"));
    plat::ui::Menu& menu = tab.menuEcran();
    // The items are built when the menu is about to open, so this call stands for that moment and
    // has to be repeated after the selection changes.
    tab.menuNeedsUpdate(menu);
    ASSERT_EQ(menu.Elements().size(), 2u);
    // Each tag is the type of the dictionary to consult. The window receives it with the item and
    // uses it to choose the work, so the tags must match the titles.
    EXPECT_EQ(menu.Elements()[0]->Tag(), 1);
    EXPECT_EQ(menu.Elements()[1]->Tag(), 12);
    EXPECT_EQ(menu.Elements()[0]->Titre().rfind("1 le chat dort sur le", 0), 0u) << menu.Elements()[0]->Titre();
    EXPECT_EQ(menu.Elements()[0]->Titre().find("tapis"), std::string::npos) << "cut after five pieces";
    EXPECT_EQ(menu.Elements()[1]->Titre().rfind("12 le chat", 0), 0u);
    // Choosing the item goes through the tab to the window's motCliquePourDef, with the shortened
    // word and not the full selection.
    menu.Elements()[1]->Choisis();
    ASSERT_EQ(fen.consultations.size(), 1u);
    EXPECT_EQ(fen.consultations[0].rfind("12 le chat dort sur le", 0), 0u);
    // A short word is not cut.
    tab.ecranPanorelDidChangeSelection(std::string("griffe"));
    // The second update must replace the earlier items: element 0 has to be the new word, without
    // anything added after it.
    tab.menuNeedsUpdate(menu);
    EXPECT_EQ(menu.Elements()[0]->Titre(), "1 griffe");
}

}  // namespace

namespace {

TEST_F(TabIllustrationsTest, LOngletSuitLaTailleDeSaVue)
{
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    const Rect mode = tab.boutonModeAffichage().Cadre();
    const Rect ecran = tab.ecranPanorel().Cadre();
    // The width goes from 679 to 879 and the height grows by 100. The differences checked below
    // are these 200 and 100 points, except for the logo, which is checked against the right edge
    // with its 15-point margin.
    tab.view()->MetsCadre(Rect{0, 0, 879, 600});
    ContexteDessin c;
    tab.view()->DessineTout(c);
    EXPECT_EQ(tab.defilement().Cadre().largeur, 879);
    EXPECT_EQ(tab.vignettes().Cadre().largeur, 879);
    EXPECT_EQ(tab.boutonModeAffichage().Cadre().x, mode.x + 200) << "follows the right edge";
    EXPECT_EQ(tab.ecranPanorel().Cadre().largeur, ecran.largeur + 200);
    EXPECT_EQ(tab.ecranPanorel().Cadre().hauteur, ecran.hauteur + 100);
    EXPECT_EQ(tab.logoEcran().Cadre().x + tab.logoEcran().Cadre().largeur, 879 - 15);
}

}  // namespace

namespace {

TEST_F(TabIllustrationsTest, LesDeuxPagesSImprimentAvecLeursTitres)
{
    ImprimeurFactice imprimeur;
    TabIllustrations tab;
    CtrlEssai ctrl;
    ctrl.MetsMot("chat", 2);
    ctrl.mesIllustrations = {1001, 1002};
    tab.afficheToi(&ctrl);
    fenetre.VueContenu().AjouteSousVue(tab.prendsVuePropre());
    // The thumbnails page: the collection's pages, under the header drawn
    // in black.
    tab.print();
    // The pages reach the fake printer in a later turn of the run loop, so reading them straight
    // after print() would find none.
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
    ASSERT_FALSE(imprimeur.pages.empty());
    // The angle brackets make the match cover one whole text run in the page's output. The word is
    // a run of its own, so "Illustrations de " must stand alone between them.
    EXPECT_NE(imprimeur.pages[0].find(">Illustrations de <"), std::string::npos);
    EXPECT_NE(imprimeur.pages[0].find("LogoPanorelImpr"), std::string::npos);
    // The plate page: the plate under its title.
    imprimeur.pages.clear();
    tab.vignettes().setSelection(0);
    tab.quicklookIllustration();
    ASSERT_TRUE(tab.estModeEcran());
    tab.print();
    plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
    ASSERT_FALSE(imprimeur.pages.empty());
    EXPECT_NE(imprimeur.pages[0].find("Mammifères"), std::string::npos);
    // The image's name holds the plate's two numbers, 1 and 0, which proves that the selected
    // thumbnail's own plate was printed.
    EXPECT_NE(imprimeur.pages[0].find("panorel-ecran-1-0"), std::string::npos) << "the plate's image";
}

}  // namespace
