// Tests of the toolbar controls: icons that follow the toolbar's size, the
// press-and-hold menu button on a fake clock, its disabled image, the
// validation of toolbar items, the zoom slider, the separator, and the menu
// buttons made from the works menu.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/BoutonsMenuBarreOutils.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DAXIgnoredButton.h"
#include "app/shell/DAXIgnoredButtonCell.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DToolbarBouton.h"
#include "app/shell/SeparateurCocoa.h"
#include "app/shell/TexoSeparateur.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/TexoToolbarItem.h"
#include "controls/FonctionsExportees.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Images.h"
#include "platform/ui/Menu.h"
#include "tests/app/shell/PaquetTemporaire.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;
using plat::ui::Taille;

// Puts the toolbar controls on a fake clock with three known images. The timer, the menu
// constructor and the toolbar dictionary are shared by the whole process, so TearDown has to undo
// them or later tests would see them.
class BoutonsBarreOutilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        horloge_ = std::make_shared<testui::MinuteurFactice>();
        // Installe returns the timer that was in place, kept here so that TearDown can put it
        // back.
        ancien_ = plat::ui::Minuteur::Installe(horloge_);
        plat::ui::Images::Enregistre("Icone32", Taille{32, 32});
        plat::ui::Images::Enregistre("Icone16", Taille{16, 16});
        plat::ui::Images::Enregistre("IconeGrise", Taille{32, 32});
    }
    void TearDown() override
    {
        CtrlApp::InstalleConstructeurMenus(nullptr);
        OublieToolbarDict();
        plat::ui::Minuteur::Installe(ancien_);
    }

    // A menu of four items whose actions record their position.
    std::unique_ptr<plat::ui::Menu> MenuDeQuatre()
    {
        auto menu = std::make_unique<plat::ui::Menu>("Outils");
        for (int i = 0; i < 4; ++i) {
            // i is captured by value because the loop variable is gone when the action runs. The
            // action also uses the fixture through this, so the menu must not outlive the test.
            menu->AjouteElement("Élément " + std::to_string(i), i).MetsAction([this, i](plat::ui::ElementMenu&) {
                choisis_.push_back(i);
            });
        }
        return menu;
    }
    // The button owns the menu that is moved into it. Its own action counts in actions_ while the
    // menu's items write to choisis_, so a test can tell a click from a menu choice.
    std::shared_ptr<DMenuBouton> BoutonAvecMenu()
    {
        auto b = std::make_shared<DMenuBouton>(Rect{0, 0, 32, 32});
        b->MetsImage("Icone32");
        b->MetsMenu(MenuDeQuatre());
        b->MetsAction([this](plat::ui::Controle&) { ++actions_; });
        return b;
    }

    // Time passes only when a test calls Avance, which makes the delays below exact and instant.
    std::shared_ptr<testui::MinuteurFactice> horloge_;
    std::shared_ptr<plat::ui::Minuteur> ancien_;
    std::vector<int> choisis_;
    int actions_ = 0;
};

TEST_F(BoutonsBarreOutilsTest, LIconeSuitLaTailleDeLaBarre)
{
    auto grand = std::make_shared<DToolbarBouton>(Rect{0, 0, 32, 32});
    grand->MetsImage("Icone32");
    grand->MetsImageAlternative(ImageBouton{"Icone32", {32, 32}});
    auto petit = std::make_shared<DToolbarBouton>(Rect{0, 0, 32, 32});
    petit->MetsImage("Icone16");

    plat::ui::BarreOutils barre("document");
    // Elements are inserted in the order of this list, so grand is element 0 of the bar and petit
    // element 1.
    for (auto& [id, b] : {std::pair{"grand", grand}, std::pair{"petit", petit}}) {
        barre.InsereElement(MakeToolbarItem(true, ClasseElementBarre<TexoToolbarItem>(), id, id, id, {}, {}, {},
                                            SetterContenu::MetsVue, ContenuElement{b, {}}, {}, nullptr));
    }
    // The test never sets this link itself: it is made while the item is built around the button
    // and inserted.
    ASSERT_EQ(grand->ToolbarItem(), barre.Elements()[0].get());

    // The bar's new size must reach the button: icon and frame height go from 32 to 24 and the
    // font to 11. The item's minimum and maximum have to follow, or the bar would still reserve
    // the former space.
    barre.MetsTaille(plat::ui::TailleBarre::Petite);
    EXPECT_EQ(grand->ControlSize(), TailleControle::Petite);
    EXPECT_EQ(grand->Image().taille, (Taille{24, 24}));
    EXPECT_EQ(grand->ImageAlternative().taille, (Taille{32, 32}));  // the same image: scaled once
    EXPECT_EQ(grand->Cadre().hauteur, 24);
    EXPECT_EQ(grand->TaillePolice(), 11);
    EXPECT_EQ(barre.Elements()[0]->TailleMin(), (Taille{24, 24}));
    EXPECT_EQ(barre.Elements()[0]->TailleMax(), (Taille{24, 24}));
    // An icon smaller than the button keeps its size.
    EXPECT_EQ(petit->Image().taille, (Taille{16, 16}));
    // The shared image is not scaled.
    EXPECT_EQ(plat::ui::Images::Taille("Icone32"), (Taille{32, 32}));

    // Set on the button itself this time, without the bar: Mini takes the icon from 24 to 16.
    grand->SetControlSize(TailleControle::Mini);
    EXPECT_EQ(grand->Image().taille, (Taille{16, 16}));
    // A size without icon size scales nothing.
    grand->SetControlSize(TailleControle::Grande);
    // The 16 is left from the Mini step: the control size changes, but the image stays as it was
    // last scaled.
    EXPECT_EQ(grand->Image().taille, (Taille{16, 16}));
    EXPECT_EQ(grand->ControlSize(), TailleControle::Grande);
    // A later change of the bar's size replaces the one set directly on the button.
    barre.MetsTaille(plat::ui::TailleBarre::Normale);
    EXPECT_EQ(grand->ControlSize(), TailleControle::Normale);
}

TEST_F(BoutonsBarreOutilsTest, TenirLeBoutonOuvreSonMenu)
{
    auto b = BoutonAvecMenu();
    EXPECT_TRUE(b->SourisEnfoncee({5, 5}));
    EXPECT_TRUE(b->EstSurligne());
    // The menu opens at exactly 300 ms: 299 are not enough, and the single one added below is.
    horloge_->Avance(299ms);
    EXPECT_EQ(b->MenuDeroulant(), nullptr);
    horloge_->Avance(1ms);
    plat::ui::Menu* m = b->MenuDeroulant();
    ASSERT_NE(m, nullptr);
    // Five elements for a menu of four: an entry with an empty title comes first, so item i of the
    // button's menu stands at i + 1. Index 3 is therefore «Élément 2», whose action records 2.
    ASSERT_EQ(m->Elements().size(), 5u);
    EXPECT_EQ(m->Elements()[0]->Titre(), "");
    EXPECT_EQ(m->Elements()[3]->Titre(), "Élément 2");
    // The third item of the button's menu.
    m->Elements()[3]->Choisis();
    EXPECT_EQ(choisis_, (std::vector<int>{2}));
    // The choice alone closes the menu and removes the highlight, before the mouse release
    // arrives.
    EXPECT_EQ(b->MenuDeroulant(), nullptr);
    EXPECT_FALSE(b->EstSurligne());
    // The release that ends the menu sends nothing.
    b->SourisRelachee({5, 5});
    EXPECT_EQ(actions_, 0);

    // Held, then released over no item: no action, no choice.
    b->SourisEnfoncee({5, 5});
    // Past the 300 ms, so the menu is open when the release comes; that release closes it and must
    // not count as a click.
    horloge_->Avance(400ms);
    ASSERT_NE(b->MenuDeroulant(), nullptr);
    b->SourisRelachee({5, 5});
    EXPECT_EQ(b->MenuDeroulant(), nullptr);
    EXPECT_EQ(actions_, 0);
    // Still the single choice made in the first half of the test.
    EXPECT_EQ(choisis_.size(), 1u);
}

TEST_F(BoutonsBarreOutilsTest, UnClicCourtEnvoieLActionSeulement)
{
    auto b = BoutonAvecMenu();
    b->SourisEnfoncee({5, 5});
    // Shorter than the 300 ms delay, so the release comes first: it sends the action and stops the
    // timer.
    horloge_->Avance(100ms);
    b->SourisRelachee({5, 5});
    EXPECT_EQ(actions_, 1);
    EXPECT_FALSE(b->MinuterieEnCours());
    EXPECT_FALSE(b->EstSurligne());
    // Goes well past the delay counted from the press: a timer left running would open the menu
    // now.
    horloge_->Avance(1s);
    EXPECT_EQ(b->MenuDeroulant(), nullptr);
    EXPECT_TRUE(choisis_.empty());

    // Without a menu no timer starts.
    DMenuBouton seul(Rect{0, 0, 32, 32});
    seul.SourisEnfoncee({1, 1});
    EXPECT_FALSE(seul.MinuterieEnCours());
}

TEST_F(BoutonsBarreOutilsTest, UnBoutonDesactiveIgnoreLaSouris)
{
    auto b = BoutonAvecMenu();
    b->MetsActif(false);
    // The press is refused with false, and nothing that it normally starts may begin.
    EXPECT_FALSE(b->SourisEnfoncee({5, 5}));
    EXPECT_FALSE(b->EstSurligne());
    // Looks at the clock itself, which rules out a timer that was started and whose effect was
    // merely ignored.
    EXPECT_EQ(horloge_->EnAttente(), 0u);
    horloge_->Avance(1s);
    EXPECT_FALSE(b->SourisRelachee({5, 5}));
    EXPECT_EQ(actions_, 0);
    EXPECT_EQ(b->MenuDeroulant(), nullptr);
}

TEST_F(BoutonsBarreOutilsTest, LeTitreAlternatifNommeLImageDesactivee)
{
    DMenuBouton b(Rect{0, 0, 32, 32});
    EXPECT_TRUE(b.Titre().empty());
    b.MetsImage("Icone32");
    b.MetsTitreAlternatif("IconeGrise");
    // InitWithCoder takes the alternate title as the name of the disabled image, then clears it,
    // so the title must be set before this call. It also turns dimming off, since a separate image
    // now shows the disabled state.
    b.InitWithCoder();
    EXPECT_TRUE(b.TitreAlternatif().empty());
    EXPECT_FALSE(b.AttenueImages());
    EXPECT_EQ(b.Image().nom, "Icone32");
    b.MetsActif(false);
    EXPECT_EQ(b.Image().nom, "IconeGrise");
    b.MetsActif(true);
    EXPECT_EQ(b.Image().nom, "Icone32");

    // Made disabled: the disabled image at once, its own when enabled.
    auto d = std::make_shared<DMenuBouton>(Rect{0, 0, 32, 32});
    d->MetsImage("Icone32");
    // The reverse order of the case above: the button is already disabled when InitWithCoder runs,
    // so the switch of image cannot wait for a later MetsActif.
    d->MetsActif(false);
    d->MetsTitreAlternatif("IconeGrise");
    d->InitWithCoder();
    EXPECT_EQ(d->Image().nom, "IconeGrise");
    // Through its toolbar item.
    TexoToolbarItem element("d");
    element.MetsVue(d);
    // The validation answers true, so Valide enables the button through the item. Its normal image
    // has to come back although the test never calls MetsActif(true) on it.
    element.MetsValidationCible([](const plat::ui::ElementBarreOutils&) { return true; });
    element.Valide();
    EXPECT_EQ(d->Image().nom, "Icone32");

    // Without alternate title the images are dimmed as usual.
    DMenuBouton sans(Rect{0, 0, 32, 32});
    sans.MetsImage("Icone32");
    sans.InitWithCoder();
    EXPECT_TRUE(sans.AttenueImages());
    sans.MetsActif(false);
    EXPECT_EQ(sans.Image().nom, "Icone32");
}

TEST_F(BoutonsBarreOutilsTest, ValidationDesElementsAVue)
{
    using V = plat::ui::ElementBarreOutils::Validateur;
    const V oui = [](const plat::ui::ElementBarreOutils&) { return true; };
    const V non = [](const plat::ui::ElementBarreOutils&) { return false; };
    // The target's answer wins over the delegate's, whichever it is: {oui, non} enables and {non,
    // oui} disables. Without a target, shown as {}, the delegate decides, and with neither the
    // item is disabled.
    const struct {
        V cible;
        V delegue;
        bool actif;
    } cas[] = {
        {oui, non, true}, {non, oui, false}, {{}, oui, true}, {{}, non, false}, {{}, {}, false},
    };
    for (const auto& c : cas) {
        plat::ui::BarreOutils barre("b");
        barre.MetsValidationDelegue(c.delegue);
        auto element = std::make_unique<TexoToolbarItem>("e");
        element->MetsVue(std::make_shared<DToolbarBouton>(Rect{0, 0, 32, 32}));
        element->MetsValidationCible(c.cible);
        element->MetsMenuForme(std::make_unique<plat::ui::ElementMenu>("e"));
        // The unique_ptr is empty after the move, so the test goes on with the reference that
        // InsereElement returns to the item now held by the bar.
        auto& e = static_cast<TexoToolbarItem&>(barre.InsereElement(std::move(element)));
        // Starts from the opposite of the expected state, so that a validation that did nothing
        // would fail the checks.
        e.MetsActif(!c.actif);
        barre.ValideElements();
        EXPECT_EQ(e.EstActif(), c.actif);
        // The menu form and the button must follow the item, so that the three never disagree.
        EXPECT_EQ(e.MenuForme()->EstActif(), c.actif);
        EXPECT_EQ(static_cast<plat::ui::Controle*>(e.VueElement())->EstActif(), c.actif);
    }
    // Without a view: the platform's way (enabled without validations).
    plat::ui::BarreOutils barre("b");
    auto& sansVue = barre.InsereElement(std::make_unique<TexoToolbarItem>("s"));
    sansVue.MetsActif(false);
    barre.ValideElements();
    // Nothing answers for this item either, yet it ends enabled, the opposite of the table's last
    // row: having a view is what makes the difference.
    EXPECT_TRUE(sansVue.EstActif());
    // A palette copy keeps the class.
    EXPECT_NE(dynamic_cast<TexoToolbarItem*>(sansVue.Copie().get()), nullptr);
}

TEST_F(BoutonsBarreOutilsTest, LeCurseurDeZoomRevientAZeroSurUnDoubleClic)
{
    auto zoom = TexoSliderZoom::Cree();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom->View(), nullptr);
    EXPECT_EQ(zoom->View()->Identifiant(), "view");
    EXPECT_EQ(zoom->Slider()->TitreAccessibilite(), "Changer la taille des caractères");
    EXPECT_EQ(zoom->Slider()->AideAccessibilite(),
              "Changer la taille des caractères (double-cliquez pour revenir au défaut)");
    std::vector<double> envoyees;
    zoom->SetAction([&](TexoSliderZoom& z) { envoyees.push_back(z.DoubleValue()); });
    zoom->SetMinValue(-4);
    zoom->SetMaxValue(4);
    EXPECT_EQ(zoom->MinValue(), -4);
    EXPECT_EQ(zoom->MaxValue(), 4);

    zoom->Slider()->GlisseVers(3);
    EXPECT_EQ(envoyees, (std::vector<double>{3}));
    zoom->Slider()->GlisseVers(10);
    // 10 lies beyond the maximum and is brought back to 4, which is also the value that the first
    // release below sends.
    EXPECT_EQ(zoom->DoubleValue(), 4);
    // Drops what the drags sent, so that the list below holds only the two releases.
    envoyees.clear();
    // The first release of a double click sends the value, the second sets 0
    // and sends once.
    zoom->Slider()->Relache(1);
    zoom->Slider()->Relache(2);
    EXPECT_EQ(envoyees, (std::vector<double>{4, 0}));
    EXPECT_EQ(zoom->FloatValue(), 0.0f);

    // Another sender than the slider sends nothing.
    envoyees.clear();
    plat::ui::Controle autre;
    zoom->ActionGlissiere(autre);
    EXPECT_TRUE(envoyees.empty());
    // Each loader has its own views.
    auto second = TexoSliderZoom::Cree();
    // Guards the next line, which would otherwise read through a null pointer.
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Slider(), zoom->Slider());
}

TEST_F(BoutonsBarreOutilsTest, LeSeparateur)
{
    plat::ui::Vue hote(Rect{0, 0, 300, 400});
    {
        // The inner scope sets the separator's lifetime: its view joins the host here and has to
        // be gone after the closing brace.
        SeparateurCocoa s(hote);
        ASSERT_EQ(hote.SousVues().size(), 1u);
        // The view has no size until Place gives it one.
        EXPECT_TRUE(s.Vue().Cadre().EstVide());
        s.Place(Rect{10, 20, 200, 12});
        // Place takes 5 off each side: x goes from 10 to 15 and the width from 200 to 190, while y
        // and the height stay.
        EXPECT_EQ(s.Vue().Cadre(), (Rect{15, 20, 190, 12}));
        EXPECT_TRUE(s.EstVisible());
        s.Cache();
        EXPECT_FALSE(s.EstVisible());

        plat::ui::ContexteDessin c;
        // Dessine is called directly, so it does not matter that the separator has just been
        // hidden.
        s.Vue().Dessine(c, Rect{0, 0, 190, 12});
        ASSERT_EQ(c.Liste().size(), 2u);
        const auto& ligne = c.Liste()[0];
        EXPECT_EQ(ligne.genre, plat::ui::ElementAffichage::Trace);
        EXPECT_EQ(ligne.epaisseur, 2);
        // In a width of 190 the line runs from 1 to 189, one unit in from each end, and its y of 6
        // is half the height of 12.
        EXPECT_EQ(ligne.chemin.Segments()[0].x, 1);
        EXPECT_EQ(ligne.chemin.Segments()[0].y, 6);
        EXPECT_EQ(ligne.chemin.Segments()[1].x, 189);
        const auto& reflet = c.Liste()[1];
        EXPECT_EQ(reflet.couleur, (plat::ui::Couleur{0.89, 0.89, 0.89, 0.87}));
        // The second line is the first moved by one to the left and one down: 1 to 189 at y = 6
        // becomes 0 to 188 at y = 7. Coming later in the list, it is drawn over the first.
        EXPECT_EQ(reflet.chemin.Segments()[0].x, 0);
        EXPECT_EQ(reflet.chemin.Segments()[0].y, 7);
        EXPECT_EQ(reflet.chemin.Segments()[1].x, 188);
    }
    EXPECT_TRUE(hote.SousVues().empty());
    EXPECT_TRUE(DAXIgnoredButton().AccessibilityIsIgnored());
    EXPECT_TRUE(DAXIgnoredButtonCell().AccessibilityIsIgnored());
}

TEST_F(BoutonsBarreOutilsTest, LesBoutonsDesOutilsCopientLeMenuDesOuvrages)
{
    PaquetTemporaire paquet;
    // The image has to exist before the button is made, since the button's frame takes its size;
    // 30 differs from the usual 32 so that the check on the frame can tell.
    paquet.Ressource("IconeCorrecteur.png", PaquetTemporaire::EntetePNG(32, 30));
    auto ouvrages = std::make_shared<plat::ui::Menu>("Ouvrages");
    auto& correcteur = ouvrages->AjouteElement("Correcteur");
    auto sous = std::make_unique<plat::ui::Menu>("Correcteur");
    int corrige = 0;
    sous->AjouteElement("Corriger le texte").MetsAction([&](plat::ui::ElementMenu&) { ++corrige; });
    sous->AjouteElement("Corriger la sélection");
    correcteur.MetsSousMenu(std::move(sous));
    ouvrages->AjouteElement("Dictionnaires");  // no submenu
    // The delegate's works menu.
    CtrlApp::InstalleConstructeurMenus([ouvrages] {
        // The lambda holds its own shared_ptr to the menu, so the menu lives at least as long as
        // this constructor stays installed.
        MenusApplication m;
        m.menuOuvrages = ouvrages;
        return m;
    });
    auto delegue = std::make_unique<CtrlApp>();
    // The menu constructor is installed and the delegate awakened before any button is made,
    // because the buttons reach the works menu through the delegate.
    delegue->AwakeFromNib();

    auto b = BoutonMenuCorrecteur();
    EXPECT_EQ(b->Cadre(), (Rect{0, 0, 32, 30}));
    EXPECT_EQ(b->Image().nom, "IconeCorrecteur");
    ASSERT_NE(b->MenuBouton(), nullptr);
    EXPECT_EQ(b->MenuBouton()->Titre(), "Correcteur");
    ASSERT_EQ(b->MenuBouton()->Elements().size(), 2u);
    // The button has a copy, and the submenu stays in the works menu. The copy keeps the actions
    // too: choosing its first item raises corrige to 1.
    EXPECT_NE(b->MenuBouton(), ouvrages->Elements()[0]->SousMenu());
    EXPECT_EQ(b->MenuBouton()->Elements()[1]->Titre(), "Corriger la sélection");
    b->MenuBouton()->Elements()[0]->Choisis();
    EXPECT_EQ(corrige, 1);

    // An item without submenu, a missing item, no works menu: no menu; a
    // missing image: no icon.
    EXPECT_EQ(BoutonMenuDictionnaires()->MenuBouton(), nullptr);
    EXPECT_EQ(CreeBoutonGuidesBarreOutils()->MenuBouton(), nullptr);
    EXPECT_TRUE(BoutonMenuDictionnaires()->Image().EstVide());
    // Without the delegate the works menu can no longer be reached, although ouvrages is still
    // alive, so a button made from now on has no menu.
    delegue.reset();
    EXPECT_EQ(BoutonMenuCorrecteur()->MenuBouton(), nullptr);
}

}  // namespace
