// The thumbnails of the visual dictionary over the synthetic set: the label
// menu of a thumbnail in its three levels (the title label, the labels that
// name a sub-image, their labels), the sub-images picked by a click and
// highlighted, the loading done once, the thumbnail view connected to its
// item and reconnected as a collection scrolls, and the white pop-up
// button's drawing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/QCCollectionView.h"
#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/visual/window/ColoredRecessedButtonCell.h"
#include "dictionaries/visual/window/PopUpButtonBlanc.h"
#include "dictionaries/visual/window/PopUpButtonBlancCell.h"
#include "dictionaries/visual/window/TabIllustrations.h"
#include "dictionaries/visual/window/VignetteCollectionItem.h"
#include "dictionaries/visual/window/VignetteView.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/VueDefilement.h"
#include "tests/dictionaries/visual/JeuPanorel.h"
#include "tests/dictionaries/visual/JeuSynthetique.h"

namespace {

using panorel::essai::DonneesSynthetiquesInstallees;
using panorel::essai::EcrivainPanorel;
using plat::ui::ContexteDessin;
using plat::ui::ElementAffichage;
using plat::ui::Point;
using plat::ui::Rect;

// The first illustration of the set: «chat» on the plate of «Mammifères».
constexpr std::uint32_t kIllusChat = 1001;

// A menu entry cut down to its title and its level, so that a whole menu can be compared with an
// expected list in one check. The defaulted comparison is what lets two vectors of these be
// compared.
struct Ligne {
    std::string titre;
    int indentation;
    bool operator==(const Ligne&) const = default;
};

// Keeps the order of the menu's entries, so a comparison checks order as well as content. The tag
// and the item behind an entry are dropped; a test that cares about them has to look at the
// entries themselves.
std::vector<Ligne> Lignes(const MenuVignette& m)
{
    std::vector<Ligne> l;
    for (const auto& e : m.Entrees()) l.push_back({e.titre, e.indentation});
    return l;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Ligne.
// Without it a failed comparison would print raw bytes instead of titles and levels.
void PrintTo(const Ligne& l, std::ostream* os)
{
    *os << "{" << l.titre << ", " << l.indentation << "}";
}

// The vignette entry of a plate.
std::pair<panorel::Vignette, std::vector<unsigned char>>& VignetteDe(EcrivainPanorel& e, panorel::IdEcran ecran)
{
    // A linear search that hands back a reference into the writer's own list: what a test changes
    // through it is changed in the set about to be installed.
    for (auto& v : e.vignettes)
        if (v.first == ecran) return v.second;
    // ADD_FAILURE marks the test as failed but does not leave the function, which still owes its
    // caller a reference. The first vignette serves for that, which presumes a list that is not
    // empty.
    ADD_FAILURE() << "no vignette";
    return e.vignettes.front().second;
}

// Follows an item from creation to its loaded state: creating it reads nothing, the first request
// for the menu loads it, and the later questions are answered from that one load.
TEST(VignettesPanorel, LeMenuDuChatSuitLesSousImagesDeSaPlanche)
{
    DonneesSynthetiquesInstallees donnees;
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    EXPECT_EQ(item->etiquette(), 0u) << "not loaded yet";
    EXPECT_EQ(item->nbChargements(), 0);
    auto menu = item->menu();
    ASSERT_TRUE(menu);
    // Level 0 is the plate's title, level 1 a label that names a sub-image, level 2 the labels
    // belonging to that sub-image. The order is that of the sub-images, so «chien» comes after the
    // last label of «chat».
    const std::vector<Ligne> attendu = {{"Mammifères", 0}, {"chat", 1},    {"moustache", 2}, {"griffe", 2},
                                        {"queue", 2},      {"oreille", 2}, {"chien", 1},     {"museau", 2},
                                        {"patte", 2},      {"collier", 2}};
    EXPECT_EQ(Lignes(*menu), attendu);
    // Loading the menu also settles which label the illustration stands for: 4 is the number of
    // «chat». The same number, written as text, is the key of its rectangle below.
    EXPECT_EQ(item->etiquette(), 4u);
    EXPECT_EQ(item->idEcran(), panorel::IdEcran(1, 0));
    EXPECT_TRUE(item->permetLaSelection());
    ASSERT_EQ(item->rectsSelection().count("4"), 1u);
    // Rectangles are fractions of the image, not pixels: «chat» runs from 0.1 to 0.1 + 0.35 = 0.45
    // of the width, whatever size the thumbnail is drawn at.
    EXPECT_DOUBLE_EQ(item->rectsSelection().at("4").x, 0.1);
    EXPECT_DOUBLE_EQ(item->rectsSelection().at("4").largeur, 0.35);
    // Each entry is the item's.
    for (const auto& e : menu->Entrees()) EXPECT_EQ(e.objet.lock(), item);
    // The image: the plate's thumbnail, read once.
    EXPECT_EQ(item->image().taille, (plat::ui::Taille{160, 106}));
    // Still one load after both the menu and the image have been asked for.
    EXPECT_EQ(item->nbChargements(), 1);
    EXPECT_FALSE(item->image().nom.empty());
}

TEST(VignettesPanorel, UneSousImageNommeeParLeTitreNAPasDEntreeAElle)
{
    // The birds' plate holds one sub-image, named by the plate's title
    // label («Oiseaux», 3).
    DonneesSynthetiquesInstallees donnees([](EcrivainPanorel& e) {
        // Label 3 is both in the sub-image's list and, through the box changed next, the label
        // that names it. It must not come back as an entry under itself: what is left is 13 and
        // 14, at level 2 directly below the title.
        VignetteDe(e, panorel::IdEcran(2, 0)).first.mesSousImages = {panorel::essai::Sous(201, {3, 13, 14})};
        e.boites[201].monIdTerme = 3;
    });
    auto item = VignetteCollectionItem::initAvecTypIllustration(1003, nullptr);
    auto menu = item->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(Lignes(*menu), (std::vector<Ligne>{{"Oiseaux", 0}, {"aile", 2}, {"bec", 2}}));
    // A rectangle goes with a level 1 entry. With none here there is nothing to pick on the image,
    // so selection by click is refused although the menu has entries.
    EXPECT_TRUE(item->rectsSelection().empty());
    EXPECT_FALSE(item->permetLaSelection());
}

TEST(VignettesPanorel, UnLibelleDejaVuRangeSesEtiquettesSousLaPremiereEntree)
{
    // Sub-image 103 is named by «chat» again; its labels go under «chat»,
    // after its own. Excluded labels, labels without a term and a sub-image
    // named by no label add nothing.
    DonneesSynthetiquesInstallees donnees([](EcrivainPanorel& e) {
        // The two excluded terms are given a name and a plate like the others, so their absence
        // from the menu comes from their numbers and not from a missing term. Number 777, used
        // below, is the case that has no term at all.
        e.AjouteTerme(3926, "exclu", 4, panorel::IdEcran(1, 0));
        e.AjouteTerme(4086, "exclu aussi", 4, panorel::IdEcran(1, 0));
        VignetteDe(e, panorel::IdEcran(1, 0)).first.mesSousImages = {
            panorel::essai::Sous(101, {4, 6, 3926, 7}), panorel::essai::Sous(102, {5, 10, 4086, 777}),
            panorel::essai::Sous(103, {8, 9}), panorel::essai::Sous(104, {11})};
        // The names decide where labels go: 103 takes label 4, already used by 101, so its labels
        // 8 and 9 join those of «chat» ahead of «chien». 104 is named by 0, meaning no label, so
        // its label 11 is dropped with it.
        e.boites[103].monIdTerme = 4;
        e.boites[104].monIdTerme = 0;
    });
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    auto menu = item->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(Lignes(*menu), (std::vector<Ligne>{{"Mammifères", 0},
                                                 {"chat", 1},
                                                 {"moustache", 2},
                                                 {"griffe", 2},
                                                 {"queue", 2},
                                                 {"oreille", 2},
                                                 {"chien", 1},
                                                 {"museau", 2}}));
    // The repeated label has one rectangle.
    EXPECT_EQ(item->rectsSelection().size(), 2u);
}

// The rule of insertion, without any data set: a new entry goes after the children its parent
// already has, and at the end of the menu when no parent is found.
TEST(VignettesPanorel, LInsertionSousUnParentSansEntreeAjouteALaFin)
{
    MenuVignette m;
    // The fields are title, tag, level and linked item. The tag is what InsereSous searches for;
    // it is not the position in the menu.
    m.Ajoute({"titre", 1, 0, {}});
    m.Ajoute({"a", 2, 1, {}});
    m.Ajoute({"a1", 3, 2, {}});
    m.Ajoute({"b", 4, 1, {}});
    // Parent 2 is «a», which already has «a1»: «a2» lands after «a1» and before «b», not right
    // after its parent.
    m.InsereSous(2, {"a2", 5, 2, {}});
    m.InsereSous(4, {"b1", 6, 2, {}});
    // No entry has tag 99. The entry is kept and added last rather than lost.
    m.InsereSous(99, {"orphelin", 7, 2, {}});
    // The title's tag is not looked at (the scan starts at 1).
    m.InsereSous(1, {"sous titre", 8, 2, {}});
    EXPECT_EQ(
        Lignes(m),
        (std::vector<Ligne>{
            {"titre", 0}, {"a", 1}, {"a1", 2}, {"a2", 2}, {"b", 1}, {"b1", 2}, {"orphelin", 2}, {"sous titre", 2}}));
}

// The image's name serves as the witness of what is shown: a highlighted image has another name
// than the plain one, so the test needs no pixels.
TEST(VignettesPanorel, ChoisirUneEntreeEclaireSaSousImage)
{
    DonneesSynthetiquesInstallees donnees([](EcrivainPanorel& e) {
        // «chien»'s rectangle has no width.
        e.illustrations[1002].monX2 = e.illustrations[1002].monX1;
    });
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    ASSERT_TRUE(item->menu());
    // Taken before any choice is made; every later comparison refers to this plain image.
    const std::string simple = item->image().nom;
    item->setSelectedIndex(1);  // «chat»
    EXPECT_NE(item->image().nom, simple) << "highlighted";
    // Index 2 is a label inside «chat», not the name of a sub-image. Choosing it must not put the
    // plain image back.
    item->setSelectedIndex(2);  // «moustache»: the image stays
    const std::string eclairee = item->image().nom;
    EXPECT_NE(eclairee, simple);
    // Indices count all levels: the title is 0, «chat» 1, its four labels 2 to 5, so «chien» is 6.
    // Its empty rectangle also has to clear the highlight left by «chat».
    item->setSelectedIndex(6);  // «chien»: no width, never highlighted
    EXPECT_EQ(item->image().nom, simple);
    item->setSelectedIndex(0);  // the title: the plain image
    EXPECT_EQ(item->image().nom, simple);
    // No sub-image of zero size is offered to a click.
    EXPECT_EQ(item->sousImageAuxCoordonnees(Point{0.2, 0.5}), 4u);
    EXPECT_EQ(item->sousImageAuxCoordonnees(Point{0.55, 0.5}), 0u);
    // Rectangles are half open: the left and top edges belong to them, the right and bottom ones
    // do not. For «chat» x = 0.1 is inside and x = 0.45 is outside, so two sub-images that touch
    // never both claim a point on their common edge.
    EXPECT_EQ(item->sousImageAuxCoordonnees(Point{0.45, 0.5}), 0u) << "the right edge is outside";
    EXPECT_EQ(item->sousImageAuxCoordonnees(Point{0.1, 0.2}), 4u) << "the top left corner is inside";
}

// An item built on the stack has no shared owner, so no weak link to it can be made. Loading must
// still work, and the entries then carry an empty link: code that locks one has to expect null.
TEST(VignettesPanorel, UnItemHorsDePointeurPartageSeChargeSansLienVersLui)
{
    DonneesSynthetiquesInstallees donnees;
    VignetteCollectionItem item(kIllusChat, nullptr);
    auto menu = item.menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Nombre(), 10u);
    EXPECT_TRUE(menu->EntreeA(0)->objet.expired());
}

TEST(VignettesPanorel, DeuxRectanglesContenantLePointDonnentLePlusPetit)
{
    // The rectangles are set by hand, so this needs no installed data.
    VignetteCollectionItem item(1, nullptr);
    // 30 and 7 have the very same rectangle, so size alone cannot decide between them. The answer
    // must be 7, although as text "7" sorts after "30".
    item.setRectsSelection(
        {{"12", Rect{0, 0, 1, 1}}, {"30", Rect{0.2, 0.2, 0.2, 0.2}}, {"7", Rect{0.2, 0.2, 0.2, 0.2}}});
    EXPECT_EQ(item.sousImageAuxCoordonnees(Point{0.3, 0.3}), 7u);
    EXPECT_EQ(item.sousImageAuxCoordonnees(Point{0.8, 0.8}), 12u);
    // The far corner is outside even the rectangle that covers the whole image, since right and
    // bottom edges are excluded.
    EXPECT_EQ(item.sousImageAuxCoordonnees(Point{1, 1}), 0u);
}

TEST(VignettesPanorel, SansModuleSeulesLesEtiquettesDuTroisiemeNiveauOuvrentLaPlanche)
{
    DonneesSynthetiquesInstallees donnees;
    // A global switch, read by the code under test; it is put back at the end of this test.
    panorel::ModuleForceAbsent = true;
    TabIllustrations tab;
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, &tab);
    ASSERT_TRUE(item->menu());
    const std::string simple = item->image().nom;
    struct Cas {
        long index;
        bool ouvre;
    };
    for (const Cas& c : {Cas{0, false}, Cas{1, false}, Cas{2, true}}) {
        // A new tab and a new item for each case, so that a plate opened by one choice cannot be
        // counted for the next.
        TabIllustrations t;
        auto i = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, &t);
        ASSERT_TRUE(i->menu());
        i->setSelectedIndex(c.index);
        // The choice and the notice of it are two calls: the first changes the index and the
        // highlight, the second is what may open the plate.
        i->laSelectionAChange(c.index);
        // Gives the main loop 20 ms to run what has been posted to it before the tab's mode is
        // read. Without this turn, a deferred opening would not be seen, and the cases that expect
        // none would prove little.
        plat::Boucle::Principale().TournePendant(std::chrono::milliseconds(20));
        EXPECT_EQ(t.estModeEcran(), c.ouvre) << c.index;
    }
    // The highlight changed all the same.
    item->setSelectedIndex(1);
    EXPECT_NE(item->image().nom, simple);
    // Without the module no plate is installed: the entries of the third
    // level are disabled, the others are not.
    const auto menu = item->menu();
    for (const auto& e : menu->Entrees()) EXPECT_EQ(item->validateMenuItem(e), e.indentation != 2) << e.titre;
    // The switch outlives the test: left on, it would make the module absent for the tests that
    // run after this one.
    panorel::ModuleForceAbsent = false;
}

TEST(VignettesPanorel, UneEntreeDontLaPlancheManqueEstDesactivee)
{
    // Sends the term of «griffe» to screen 40, a plate the set does not have. The entry stays in
    // the menu, since its sub-image still lists it, but it has nowhere to lead.
    DonneesSynthetiquesInstallees donnees([](EcrivainPanorel& e) { e.termes[7].first.monNoEcran = 40; });
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    auto menu = item->menu();
    ASSERT_TRUE(menu);
    // Searched by title rather than written as a number. The result is checked to be non-negative
    // before it is cast to an unsigned position further down.
    const long griffe = menu->PremierIndex([](const MenuVignette::Entree& e) { return e.titre == "griffe"; });
    ASSERT_GE(griffe, 0);
    EXPECT_FALSE(item->validateMenuItem(*menu->EntreeA(griffe)));
    EXPECT_TRUE(item->validateMenuItem(*menu->EntreeA(1)));
    // The pop-up offers it disabled, and a choice of it does nothing.
    PopUpButtonBlanc bouton(Rect{0, 0, 174, 22});
    bouton.setMenu(menu);
    // The validator refers to the local item by reference; the button is declared after the item
    // and so is destroyed before it.
    bouton.setValidateur([&item](const MenuVignette::Entree& e) { return item->validateMenuItem(e); });
    long choisi = -1;
    bouton.setActionChoix([&choisi](long i) { choisi = i; });
    // The attached menu has its elements at the same positions as the entries of the thumbnail's
    // menu, which is why one index serves for both.
    plat::ui::Menu* m = bouton.MenuAttache();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Elements()[static_cast<size_t>(griffe)]->EstActif());
    // The level is shown by spaces put before the title, six of them for level 2.
    EXPECT_EQ(m->Elements()[2]->Titre(), "      moustache");
    // Choosing a disabled entry by its index must not reach the action, so the variable keeps its
    // starting value of -1.
    bouton.choisisIndex(griffe);
    EXPECT_EQ(choisi, -1);
    // An enabled entry chosen through the attached menu takes the whole path: the action receives
    // its index and the button takes its title.
    m->Elements()[1]->Choisis();
    EXPECT_EQ(choisi, 1);
    EXPECT_EQ(bouton.titleOfSelectedItem(), "chat");
}

// An empty menu is not remembered as a result: a load that gives no entries leaves the item as if
// not loaded, so the next request for the menu tries again.
TEST(VignettesPanorel, UnePlancheSansSousImageNAPasDeMenuEtReessaie)
{
    DonneesSynthetiquesInstallees donnees(
        [](EcrivainPanorel& e) { VignetteDe(e, panorel::IdEcran(1, 0)).first.mesSousImages.clear(); });
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    EXPECT_FALSE(item->menu());
    EXPECT_EQ(item->etiquette(), 0u);
    EXPECT_FALSE(item->menu());
    EXPECT_EQ(item->nbChargements(), 2) << "each request loads again";
    // The image is loaded all the same.
    EXPECT_EQ(item->image().taille, (plat::ui::Taille{160, 106}));
    // The image came with the earlier loads, so asking for it does not start a third one.
    EXPECT_EQ(item->nbChargements(), 2);
}

TEST(VignettesPanorel, DesOctetsQuelconquesDonnentUneImageOuUneImageVide)
{
    const auto jpeg = panorel::essai::DessineJPEG(40, 30, 10, 20, 30);
    struct Cas {
        std::string octets;
        plat::ui::Taille taille;
    };
    const std::string bon(jpeg.begin(), jpeg.end());
    // No bytes, bytes that are no picture, the two opening bytes of a JPEG alone, a whole picture,
    // and the same picture cut after three bytes. Only the whole one may give a size; the others
    // must end in an empty image without an exception.
    for (const Cas& c : {Cas{"", {}}, Cas{"pas une image", {}}, Cas{std::string("\xFF\xD8", 2), {}}, Cas{bon, {40, 30}},
                         Cas{bon.substr(0, 3), {}}}) {
        VignetteCollectionItem item(1, nullptr);
        // The bytes are given to the item directly, so the load has only to decode them and needs
        // no data set.
        item.setDonneesImage(c.octets);
        item.lazyLoading();
        EXPECT_EQ(item.image().taille, c.taille) << c.octets.size();
        // Name and size go together: an image has no name exactly when its width is zero.
        EXPECT_EQ(item.image().nom.empty(), c.taille.largeur == 0);
    }
}

// A collection of thumbnail views in a window of its own.
struct Collection {
    // The window owns the scroll view, which owns the collection view. The two raw pointers are
    // copies taken before ownership is moved away, and stay valid as long as the window does. The
    // members are initialised before this body runs, so the window is already there to receive the
    // views.
    explicit Collection(QCCollectionView::Donnees donnees, double hauteur = 400)
    {
        auto defil = std::make_unique<plat::ui::VueDefilement>(Rect{0, 0, 600, hauteur});
        defilement = defil.get();
        auto c = std::make_unique<QCCollectionView>(Rect{0, 0, 600, hauteur});
        vue = c.get();
        defil->MetsVueDocument(std::move(c));
        fenetre.VueContenu().AjouteSousVue(std::move(defil));
        TabIllustrations tab;  // registers the item file
        // The view class and the nib name are set before the items are given, so that the
        // collection knows what to build for them.
        vue->setClasseVueItem(QCClasseVueItem::De<VignetteView>("VignetteView"));
        vue->setNomNib("Vignette");
        vue->setEspacement({10, 10});
        vue->setDonnees(std::move(donnees));
        vue->resizeSubviewsWithOldSize();
    }
    // Null when the collection has no view at this index or one of another class, so the tests
    // check the result before using it.
    VignetteView* Vue(long index) const { return dynamic_cast<VignetteView*>(vue->vueDeLIndex(index)); }

    plat::ui::Fenetre fenetre{Rect{0, 0, 600, 400}};
    plat::ui::VueDefilement* defilement = nullptr;
    QCCollectionView* vue = nullptr;
};

// Goes through the states of one thumbnail in order: unselected, selected, sub-image picked, then
// unselected again. The later checks depend on the state left by the earlier ones.
TEST(VignettesPanorel, UnClicSurUneVignetteNonChoisieLaChoisitSeulement)
{
    DonneesSynthetiquesInstallees donnees;
    auto item = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    Collection c({item, VignetteCollectionItem::initAvecTypIllustration(1002, nullptr)});
    VignetteView* v = c.Vue(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->item(), item.get());
    ContexteDessin dc;
    // A drawing pass comes before the questions about the image, which is expected to be connected
    // to its view by then.
    c.vue->DessineTout(dc);
    EXPECT_TRUE(v->imageEstLiee());
    ASSERT_TRUE(v->boutonSelection().menu());
    EXPECT_TRUE(v->boutonAgrandissement().EstCachee());
    // «chat»'s sub-image at (0.2, 0.5) of the image.
    const Point surChat{10 + 0.2 * 164, 8 + 0.5 * 113};
    // The image's frame in the view starts at (10, 8) and measures 164 by 113, so the point is
    // (42.8, 64.5). It lies on «chat», yet the first click is spent on selecting the thumbnail and
    // the index stays 0.
    v->mouseDown(surChat, 1);
    EXPECT_TRUE(item->selected());
    EXPECT_EQ(item->selectedIndex(), 0) << "only selected";
    EXPECT_FALSE(v->boutonAgrandissement().EstCachee());
    {
        // The enlarge button draws its picture within its square, and no
        // text that would run out of it over the thumbnail.
        ContexteDessin bouton;
        v->boutonAgrandissement().DessineTout(bouton);
        bool image = false;
        for (const ElementAffichage& e : bouton.Liste()) {
            EXPECT_NE(e.genre, ElementAffichage::Texte) << e.texte;
            image = image || (e.genre == ElementAffichage::Image && e.texte == "BoutonAgrandissementPanorel");
        }
        EXPECT_TRUE(image);
    }
    // The same point again: now that the thumbnail is selected, the click picks the sub-image. The
    // pop-up must follow the item's new index.
    v->mouseDown(surChat, 1);
    EXPECT_EQ(item->selectedIndex(), 1);
    EXPECT_EQ(v->boutonSelection().titleOfSelectedItem(), "chat");
    // The selected thumbnail's ground, in the system grey.
    dc.Vide();
    // The ground has to be the first thing drawn, since what comes later is painted over it.
    v->DessineTout(dc);
    ASSERT_FALSE(dc.Liste().empty());
    EXPECT_EQ(dc.Liste().front().genre, ElementAffichage::Remplis);
    EXPECT_EQ(dc.Liste().front().couleur, VignetteView::kGrisSelection);
    // The pointing hand: the enlarge button and the two sub-images.
    const auto rects = v->resetCursorRects();
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], v->boutonAgrandissement().Cadre());
    // Fractions of the image turned into view coordinates: the left edge of «chat» is 10 + 16.4 =
    // 26.4, its top 8 + 22.6 = 30.6 and its height 67.8.
    EXPECT_DOUBLE_EQ(rects[1].x, 10 + 164 * 0.1);
    EXPECT_DOUBLE_EQ(rects[1].y, 8 + 113 * 0.2);
    EXPECT_DOUBLE_EQ(rects[1].hauteur, 113 * 0.6);
    // A point outside the image picks nothing.
    v->mouseDown(Point{2, 2}, 1);
    // (2, 2) is left of and above the image's frame; the earlier choice is kept rather than reset
    // to the title.
    EXPECT_EQ(item->selectedIndex(), 1);
    // Not selected: the image's frame alone.
    c.vue->setSelection(1);
    // Selecting the other thumbnail clears this one, and its cursor rectangles shrink with it.
    EXPECT_FALSE(item->selected());
    EXPECT_EQ(v->resetCursorRects(), (std::vector<Rect>{v->vueImage().Cadre()}));
}

TEST(VignettesPanorel, UnPremierClicSurLeMenuDUneVignetteNonChoisieLaChoisit)
{
    DonneesSynthetiquesInstallees donnees;
    auto a = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    auto b = VignetteCollectionItem::initAvecTypIllustration(1002, nullptr);
    Collection c({a, b});
    VignetteView* v = c.Vue(1);
    ASSERT_NE(v, nullptr);
    const Rect menu = v->boutonSelection().Cadre();
    // hitTest takes a point in the coordinates of the parent, hence the view's own origin added to
    // that of the menu.
    const Point dansLeMenu{v->Cadre().x + menu.x + 3, v->Cadre().y + menu.y + 3};
    // The hit test does more than answer: on an unselected thumbnail it also selects the item and
    // makes the view first responder. The selection is thus in place before the button handles the
    // click.
    EXPECT_EQ(v->hitTest(dansLeMenu), &v->boutonSelection());
    EXPECT_TRUE(b->selected());
    EXPECT_EQ(c.fenetre.PremierRepondeur(), v);
    // The image never takes a click of its own; outside, nothing.
    const Point dansLImage{v->Cadre().x + 20, v->Cadre().y + 20};
    // The view answers for its image, so that the click arrives in its own mouseDown, where
    // sub-images are looked up.
    EXPECT_EQ(v->hitTest(dansLImage), v);
    EXPECT_EQ(v->hitTest(Point{-5, -5}), nullptr);
}

TEST(VignettesPanorel, LeBoutonDAgrandissementOuvreCommeUnDoubleClic)
{
    DonneesSynthetiquesInstallees donnees;
    // Counts the double clicks reported by the collection. It is declared before the collection
    // and so outlives it, as the collection is handed its bare address.
    struct Delegue : QCDelegueCollectionView {
        int doubles = 0;
        void collectionViewDoubleCliqueSurObjet(QCCollectionView&, const std::shared_ptr<QCObjetCollection>&) override
        {
            ++doubles;
        }
    } delegue;
    auto a = VignetteCollectionItem::initAvecTypIllustration(kIllusChat, nullptr);
    Collection c({a});
    c.vue->setDelegate(&delegue);
    VignetteView* v = c.Vue(0);
    ASSERT_NE(v, nullptr);
    // The enlarge button shows on a selected thumbnail, so the selection has to come before the
    // click.
    c.vue->setSelection(0);
    ASSERT_FALSE(v->boutonAgrandissement().EstCachee());
    v->boutonAgrandissement().Clique();
    EXPECT_EQ(delegue.doubles, 1);
}

// Views are fewer than items and are reused as the collection scrolls, so an item must lose its
// link when its view goes to another item. Counting the links after scrolling, and again once the
// views are gone, finds those left behind.
TEST(VignettesPanorel, UneCollectionDeDeuxCentsVignettesDefileSansLienPerdu)
{
    DonneesSynthetiquesInstallees donnees;
    QCCollectionView::Donnees items;
    // Weak pointers watch the items without keeping them alive.
    std::vector<std::weak_ptr<VignetteCollectionItem>> faibles;
    for (int i = 0; i < 200; ++i) {
        // The remainder cycles through illustrations 1001 to 1008: 200 separate items over eight
        // illustrations.
        auto item = VignetteCollectionItem::initAvecTypIllustration(1001 + static_cast<std::uint32_t>(i % 8), nullptr);
        faibles.push_back(item);
        items.push_back(item);
    }
    {
        // The collection gets a copy of the list. The inner block destroys the views first while
        // the items live on, which lets the links be checked afterwards.
        Collection c(items);
        const double bas = c.vue->Cadre().hauteur;
        for (int passe = 0; passe < 2; ++passe)
            for (double y = 0; y <= bas; y += 170) {
                // The first pass goes down in steps of 170, the second comes back up from the
                // bottom, so views are reused in both directions.
                c.defilement->DefileVers(Point{0, passe == 0 ? y : bas - y});
                c.vue->ajusteContenu();
                ContexteDessin dc;
                c.vue->DessineTout(dc);
            }
        // Every item shown now has its view, and only those.
        int observes = 0;
        // Each true adds one, so the sum is the number of items that have a view.
        for (const auto& i : items) observes += std::static_pointer_cast<VignetteCollectionItem>(i)->aUnObservateur();
        EXPECT_EQ(observes, static_cast<int>(c.vue->nbVignettes()));
        // A selection change reaches only a connected view.
        for (const auto& i : items) std::static_pointer_cast<VignetteCollectionItem>(i)->setVignetteSelectionnee(true);
    }
    // The views gone, no item keeps a way to them.
    for (const auto& i : items) EXPECT_FALSE(std::static_pointer_cast<VignetteCollectionItem>(i)->aUnObservateur());
    // Drops the last shared owners. The menu belongs to its item and its entries point back to the
    // item; were those links strong, the two would keep each other alive and the weak pointers
    // would not expire.
    items.clear();
    for (const auto& f : faibles) EXPECT_TRUE(f.expired()) << "no cycle through the menus";
}

TEST(VignettesPanorel, LeTriangleDuBoutonBlancPartAvecLePointeur)
{
    plat::ui::Fenetre f(Rect{0, 0, 300, 100});
    auto menu = std::make_shared<MenuVignette>();
    menu->Ajoute({"chat", 4, 1, {}});
    // The button is placed in a window, which owns it, because the pointer's moves are sent
    // through the window.
    auto& bouton = f.VueContenu().AjouteNouvelle<PopUpButtonBlanc>(Rect{50, 20, 174, 22});
    bouton.setMenu(menu);
    bouton.choisisIndex(0);
    // Counts the filled shapes of a fresh drawing. The triangle is the button's one filled shape,
    // so the count is 1 or 0.
    const auto triangles = [&] {
        ContexteDessin c;
        bouton.DessineTout(c);
        int n = 0;
        for (const auto& e : c.Liste()) n += e.genre == ElementAffichage::Remplis;
        return n;
    };
    // The pointer over the button, then beside it, over it again, then out
    // of the window.
    const struct {
        // The button covers x from 50 to 224 and y from 20 to 42: (60, 30) and (100, 25) are
        // inside, (20, 30) is to the left. The last step has no point, as the pointer has left the
        // window.
        Point point;
        bool sortie;
        int triangles;
    } pas[] = {{{60, 30}, false, 1}, {{20, 30}, false, 0}, {{100, 25}, false, 1}, {{}, true, 0}};
    for (const auto& p : pas) {
        // Leaving the window is an event of its own: no move follows it, so a button that relied
        // on moves alone would keep its triangle.
        if (p.sortie)
            f.SourisSortie();
        else
            f.SourisDeplacee(p.point);
        EXPECT_EQ(triangles(), p.triangles) << p.point.x << " " << p.sortie;
        EXPECT_EQ(bouton.cell().mouseInside(), p.triangles == 1);
    }
}

TEST(VignettesPanorel, LeBoutonBlancCentreSonTitreEtNeMontreSonTriangleQueSousLaSouris)
{
    const Rect b{0, 0, 174, 22};
    // The title is measured with the font the cell draws with, so the expected positions hold
    // whatever fonts the machine has.
    const double l = plat::ui::GeometrieTexte::Installee()
                         .TailleTexte("chat", PopUpButtonBlancCell::AttributsEcran().police)
                         .largeur;
    const Rect r = PopUpButtonBlancCell::titleRectAvecTitre(b, "chat");
    EXPECT_DOUBLE_EQ(r.largeur, l);
    // 15 points are kept free on each side, which leaves 174 - 30 = 144 for the title. A title 24
    // wide, for example, would start at 15 + 60 = 75.
    EXPECT_DOUBLE_EQ(r.x, 15 + (144 - l) / 2);
    EXPECT_EQ(r.hauteur, 22);
    const std::string long_(200, 'm');
    // A title wider than the 144 points gets the whole space and no more, so its start never goes
    // below 15.
    EXPECT_EQ(PopUpButtonBlancCell::titleRectAvecTitre(b, long_), (Rect{15, 0, 144, 22}));
    EXPECT_TRUE(PopUpButtonBlancCell::AttributsEcran().police.gras);
    EXPECT_EQ(PopUpButtonBlancCell::AttributsEcran().police.taille, 11);
    EXPECT_EQ(PopUpButtonBlancCell::AttributsImpression().couleur, plat::ui::Couleur::Noir());

    auto menu = std::make_shared<MenuVignette>();
    menu->Ajoute({"chat", 4, 1, {}});
    PopUpButtonBlanc bouton(b);
    bouton.setMenu(menu);
    // A pop-up: the chosen entry is its title.
    bouton.choisisIndex(0);
    EXPECT_EQ(bouton.titleOfSelectedItem(), "chat");
    ContexteDessin c;
    bouton.DessineTout(c);
    auto remplissages = [&c] {
        int n = 0;
        for (const auto& e : c.Liste()) n += e.genre == ElementAffichage::Remplis;
        return n;
    };
    EXPECT_EQ(remplissages(), 0) << "no bezel with the mouse away";
    // No window here: the cell is told directly that the pointer has come in.
    bouton.cell().mouseEntered(bouton);
    // The context adds to its list, so it is emptied before each drawing; otherwise the counts
    // would include the earlier passes.
    c.Vide();
    bouton.DessineTout(c);
    ASSERT_EQ(remplissages(), 1);
    for (const auto& e : c.Liste()) {
        if (e.genre != ElementAffichage::Remplis) continue;
        {
            EXPECT_EQ(e.couleur, plat::ui::Couleur::Blanc());
            const auto& s = e.chemin.Segments();
            // At least three, as the path may hold more than its corners, such as a closing
            // segment.
            ASSERT_GE(s.size(), 3u);
            // The triangle points down and follows the title, not the button's edge: its top side
            // runs from 5 to 12 points after the title at y = 5, and its tip is halfway, at 8.5,
            // at y = 10.
            EXPECT_DOUBLE_EQ(s[0].x, r.x + r.largeur + 5);
            EXPECT_DOUBLE_EQ(s[0].y, 5);
            EXPECT_DOUBLE_EQ(s[1].x, r.x + r.largeur + 12);
            EXPECT_DOUBLE_EQ(s[2].x, r.x + r.largeur + 8.5);
            EXPECT_DOUBLE_EQ(s[2].y, 10);
        }
    }
    for (const auto& e : c.Liste()) {
        if (e.genre == ElementAffichage::Texte) {
            EXPECT_EQ(e.couleur, plat::ui::Couleur::Blanc());
        }
    }
    bouton.cell().mouseExited(bouton);
    c.Vide();
    bouton.DessineTout(c);
    EXPECT_EQ(remplissages(), 0);
}

}  // namespace

namespace {

TEST(ColoredRecessedButtonCell, UnDegradeVertPaleSurLeBiseauEtUnTitreBlanc)
{
    ContexteDessin c;
    plat::ui::Police p;
    p.taille = 11;
    ColoredRecessedButtonCell::drawWithFrame(c, Rect{10, 5, 120, 22}, "Points", p);
    // The order of the three matters, as each is painted over the one before: the bezel, the
    // gradient, then the title.
    ASSERT_EQ(c.Liste().size(), 3u);
    EXPECT_EQ(c.Liste()[0].genre, ElementAffichage::Remplis);
    const ElementAffichage& d = c.Liste()[1];
    EXPECT_EQ(d.genre, ElementAffichage::DegradeAxial);
    EXPECT_EQ(d.couleur, ColoredRecessedButtonCell::kDebut);
    EXPECT_EQ(d.couleur2, ColoredRecessedButtonCell::kFin);
    EXPECT_DOUBLE_EQ(d.couleur.rouge, 154.0 / 255);
    // The gradient ends half transparent, so the bezel drawn before it shows through.
    EXPECT_DOUBLE_EQ(d.couleur2.alpha, 0.5);
    // The height is 22, so the gradient's axis covers 22 - 1 = 21.
    EXPECT_DOUBLE_EQ(d.p1.y - d.p0.y, 21) << "the frame less a point";
    EXPECT_EQ(c.Liste()[2].genre, ElementAffichage::Texte);
    EXPECT_EQ(c.Liste()[2].couleur, plat::ui::Couleur::Blanc());
    EXPECT_EQ(c.Liste()[2].texte, "Points");
}

}  // namespace
