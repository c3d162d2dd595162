// Toolbar items made for the toolbar and the palette, the focus of a text
// field, the anchor script, moving a view under another parent, and the
// interface-file helper.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "controls/FonctionsExportees.h"
#include "controls/QCNibHelper.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/RegistreInterfaces.h"

namespace {

using namespace plat::ui;

// A button that keeps its item.
class BoutonDeBarre : public Controle, public VueDElementBarre {
public:
    // The 32 by 28 frame is what the toolbar item later reports as both its smallest and its
    // largest size.
    BoutonDeBarre() : Controle(GenreControle::Bouton, Rect{0, 0, 32, 28}) {}
    // Keeps a plain pointer without owning the item. The tests read it to see which item the view
    // was last given to.
    void setToolbarItem(ElementBarreOutils* e) override { element = e; }
    ElementBarreOutils* element = nullptr;
};

class ElementCompte : public ElementBarreOutils {
public:
    // Counts items built from an identifier. The implicit copy constructor does not pass through
    // here, so a copied item leaves the counter as it is. The first test uses this to tell a copy
    // from a new item.
    explicit ElementCompte(std::string id) : ElementBarreOutils(std::move(id)) { ++crees; }
    static inline int crees = 0;
};

struct Appel {
    bool insertion;
    std::string imagePalette;
    std::unique_ptr<Menu> menu;
};

// Calls MakeToolbarItem with everything fixed except what the tests vary, always under the
// identifier "Corr". The action writes through the pointer actions, so that integer must outlive
// any item whose action may still run.
std::unique_ptr<ElementBarreOutils> Fais(std::shared_ptr<Vue> vue, bool insertion, const std::string& imagePalette,
                                         int* actions, std::unique_ptr<Menu> menu = nullptr)
{
    return MakeToolbarItem(
        insertion, ClasseElementBarre<ElementCompte>(), "Corr", "Correcteur", "Correcteur", "Corrige le texte",
        [](const ElementBarreOutils&) { return true; }, [actions](ElementBarreOutils&) { ++*actions; },
        SetterContenu::MetsVue, ContenuElement{std::move(vue), {}}, imagePalette, std::move(menu));
}

// An insertion without a palette image stores a copy of the item under its identifier, and a later
// palette request gets its item from that copy instead of building one. The insertion therefore
// has to come first.
TEST(MakeToolbarItem, InsertionPuisPaletteDonneLaCopieGardee)
{
    // The dictionary is shared by the whole process, so an entry left by another test would change
    // the result. It is emptied again at the end.
    OublieToolbarDict();
    ElementCompte::crees = 0;
    auto bouton = std::make_shared<BoutonDeBarre>();
    int actions = 0;
    auto insere = Fais(bouton, true, {}, &actions);
    ASSERT_TRUE(insere);
    EXPECT_EQ(insere->VueElement(), bouton.get());
    EXPECT_EQ(bouton->element, insere.get());
    EXPECT_EQ(insere->TailleMin(), (Taille{32, 28}));
    EXPECT_EQ(insere->TailleMax(), (Taille{32, 28}));
    ASSERT_NE(insere->MenuForme(), nullptr);
    EXPECT_EQ(insere->MenuForme()->Titre(), "Correcteur");
    // No menu was passed, so the item made its own menu form, titled with the label. Choosing that
    // form runs the same action as the item.
    insere->MenuForme()->Choisis();
    EXPECT_EQ(actions, 1);
    const ElementBarreOutils* garde = ElementDeToolbarDict("Corr");
    ASSERT_NE(garde, nullptr);
    EXPECT_EQ(garde->VueElement(), bouton.get());
    EXPECT_EQ(ElementCompte::crees, 1);  // the copy is made by the item itself

    auto palette = Fais(bouton, false, {}, &actions);
    EXPECT_EQ(ElementCompte::crees, 1);  // the class made nothing new
    EXPECT_EQ(palette->VueElement(), bouton.get());
    EXPECT_EQ(palette->Libelle(), "Correcteur");
    EXPECT_EQ(palette->MenuForme(), nullptr);
    EXPECT_EQ(bouton->element, insere.get());  // the view still belongs to the toolbar's item
    OublieToolbarDict();
}

// With a palette image, the palette item is that image alone: no view, no action, and the button
// is not told about an item. Nothing is stored in the dictionary, neither here nor by the
// insertion that follows.
TEST(MakeToolbarItem, ImageDePaletteNeGardeRien)
{
    OublieToolbarDict();
    auto bouton = std::make_shared<BoutonDeBarre>();
    int actions = 0;
    auto palette = Fais(bouton, false, "IconeCorrecteur", &actions);
    EXPECT_EQ(palette->NomImage(), "IconeCorrecteur");
    EXPECT_EQ(palette->VueElement(), nullptr);
    EXPECT_FALSE(palette->AUneAction());
    EXPECT_EQ(bouton->element, nullptr);
    EXPECT_EQ(ElementDeToolbarDict("Corr"), nullptr);
    // Inserted with a palette image: the view is shown, not cached.
    auto menu = std::make_unique<Menu>("Outils");
    menu->AjouteElement("Un");
    auto insere = Fais(bouton, true, "IconeCorrecteur", &actions, std::move(menu));
    EXPECT_EQ(insere->VueElement(), bouton.get());
    ASSERT_NE(insere->MenuForme(), nullptr);
    // A supplied menu gives the form its title and becomes its submenu, where the previous test
    // had the label "Correcteur" and no menu.
    EXPECT_EQ(insere->MenuForme()->Titre(), "Outils");
    ASSERT_NE(insere->MenuForme()->SousMenu(), nullptr);
    EXPECT_EQ(insere->MenuForme()->SousMenu()->Elements().size(), 1u);
    EXPECT_EQ(ElementDeToolbarDict("Corr"), nullptr);
}

TEST(MakeToolbarItem, ElementImageSansVue)
{
    OublieToolbarDict();
    // The setter decides which half of the content is used: here the image name, with the view
    // left null. The empty class falls back on a usable item.
    auto e = MakeToolbarItem(true, {}, "Dico", "Dictionnaires", "Dictionnaires", "", {}, {},
                             SetterContenu::MetsNomImage, ContenuElement{nullptr, "IconeDico"}, {}, nullptr);
    EXPECT_EQ(e->NomImage(), "IconeDico");
    EXPECT_EQ(e->MenuForme(), nullptr);  // no view: no menu form
    EXPECT_EQ(ElementDeToolbarDict("Dico"), nullptr);
}

// A field has the focus when it is the first responder of its window. The cases cover no responder
// chosen, another field chosen, the field itself, and a field that is in no window.
TEST(FonctionsExportees, FocusDUnChamp)
{
    Fenetre f;
    auto& champ = f.VueContenu().AjouteNouvelle<Controle>(GenreControle::Champ, Rect{0, 0, 100, 20});
    auto& autre = f.VueContenu().AjouteNouvelle<Controle>(GenreControle::Champ, Rect{0, 30, 100, 20});
    EXPECT_FALSE(TextFieldALeFocus(champ));
    f.PrendsPremierRepondeur(&autre);
    EXPECT_FALSE(TextFieldALeFocus(champ));
    EXPECT_TRUE(TextFieldALeFocus(autre));
    Controle seul(GenreControle::Champ);
    EXPECT_FALSE(TextFieldALeFocus(seul));
}

TEST(FonctionsExportees, ScriptDAncre)
{
    auto js = FonctionJSPourDefilerAAncre("sec\"2");
    // A search backwards from position 0 can match at the very start only, so this checks the
    // prefix.
    EXPECT_EQ(js.rfind("function elementTop (e) { var top = 0;", 0), 0u);
    EXPECT_NE(js.find("}; var anchor = document.anchors[\"sec\"2\"]; window.scrollTo(0, 0); "
                      "window.scrollTo(elementLeft(anchor), elementTop(anchor));"),
              std::string::npos);
}

// The view keeps its place on screen while its frame is rewritten for the new parent. In the
// window it sits at 10 + 5 = 15 and 20 + 5 = 25; relative to b, at (100, 50), that is 15 - 100 =
// -85 and 25 - 50 = -25.
TEST(FonctionsExportees, ChangeSuperviewGardeLaPlace)
{
    Fenetre f(Rect{0, 0, 400, 300});
    auto& a = f.VueContenu().AjouteNouvelle<Vue>(Rect{10, 20, 200, 200});
    auto& b = f.VueContenu().AjouteNouvelle<Vue>(Rect{100, 50, 200, 200});
    auto& v = a.AjouteNouvelle<Vue>(Rect{5, 5, 30, 30});
    const Rect avant = v.VersFenetre(v.Limites());
    ChangeSuperview(v, b);
    EXPECT_EQ(v.SuperVue(), &b);
    EXPECT_EQ(b.SousVues().back().get(), &v);
    EXPECT_EQ(v.VersFenetre(v.Limites()), avant);
    EXPECT_EQ(v.Cadre(), (Rect{-85, -25, 30, 30}));
    // Under its own subview, or without a parent: refused, nothing moves.
    auto& dedans = v.AjouteNouvelle<Vue>(Rect{1, 1, 2, 2});
    // Accepting this would make the view its own ancestor and cut both off from the window.
    ChangeSuperview(v, dedans);
    EXPECT_EQ(v.SuperVue(), &b);
    Vue seule;
    ChangeSuperview(seule, a);
    EXPECT_EQ(seule.SuperVue(), nullptr);
}

class VueEssai : public Vue {
public:
    using Vue::Vue;
};

// Each test registers the interface itself and so can run alone. Two VueEssai surround a plain
// Vue, which lets the tests see which of several matching views is chosen.
void EnregistreInterface()
{
    RegistreInterfaces::Enregistre("EssaiNib", [](const std::any& proprietaire) {
        auto f = std::make_unique<Fenetre>();
        // The cast throws unless the owner holds exactly a std::string, hence the explicit
        // std::string in the calls; a bare literal would be stored as a character pointer.
        f->MetsIdentifiant(std::any_cast<std::string>(proprietaire));
        f->VueContenu().AjouteNouvelle<VueEssai>(Rect{0, 0, 10, 10}).MetsIdentifiant("premiere");
        f->VueContenu().AjouteNouvelle<Vue>(Rect{0, 0, 10, 10}).MetsIdentifiant("simple");
        f->VueContenu().AjouteNouvelle<VueEssai>(Rect{0, 0, 10, 10}).MetsIdentifiant("seconde");
        return f;
    });
}

TEST(QCNibHelper, VuePrincipaleEtCopie)
{
    EnregistreInterface();
    auto h = QCNibHelper::initAvecNomNib("EssaiNib", nullptr, std::string("maitre"),
                                         QCNibHelper::ClasseVue::De<VueEssai>("VueEssai"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->ObjetsRacine().size(), 3u);
    ASSERT_NE(h->preteVuePrincipale(), nullptr);
    // Of the two views of the requested class, the last one becomes the main view.
    EXPECT_EQ(h->preteVuePrincipale()->Identifiant(), "seconde");
    EXPECT_EQ(h->FenetreNib().Identifiant(), "maitre");  // the owner reached the file's function
    EXPECT_EQ(h->preteNom(), "EssaiNib");

    // The copy has its own views, made with the same name, class and owner, so changing one
    // helper's views leaves the other's alone.
    auto copie = h->Copie();
    ASSERT_TRUE(copie);
    EXPECT_NE(copie->preteVuePrincipale(), h->preteVuePrincipale());
    EXPECT_EQ(copie->preteVuePrincipale()->Identifiant(), "seconde");
    EXPECT_EQ(std::any_cast<std::string>(copie->preteOwner()), "maitre");

    // Detaching passes ownership to the caller: the view loses its parent, the helper no longer
    // has a main view, and the root objects drop from 3 to 2.
    auto vue = h->DetacheVuePrincipale();
    ASSERT_TRUE(vue);
    EXPECT_EQ(vue->SuperVue(), nullptr);
    EXPECT_EQ(h->preteVuePrincipale(), nullptr);
    EXPECT_EQ(h->ObjetsRacine().size(), 2u);
}

TEST(QCNibHelper, SansClasseOuFichierInconnu)
{
    EnregistreInterface();
    // A class that no view of the interface has, so the search for a main view finds nothing. That
    // still yields a helper, whereas an unknown interface name yields null.
    struct Autre : Vue {};
    auto h =
        QCNibHelper::initAvecNomNib("EssaiNib", nullptr, std::string("x"), QCNibHelper::ClasseVue::De<Autre>("Autre"));
    ASSERT_TRUE(h);  // logged, returned without main view
    EXPECT_EQ(h->preteVuePrincipale(), nullptr);
    EXPECT_EQ(QCNibHelper::initAvecNomNib("Inconnu", nullptr, {}, {}), nullptr);
}

}  // namespace
