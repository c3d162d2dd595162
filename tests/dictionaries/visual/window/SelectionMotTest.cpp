// The bubble fields whose words can be clicked: the shared editor's whole
// word selection and word report, its refusal of typing and arrows, and a
// field's clicks through a window (a single click to the plate view's
// delegate, a double click to the dictionaries window).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dictionaries/visual/window/CelluleSelectionMot.h"
#include "dictionaries/visual/window/EcranPanorel.h"
#include "dictionaries/visual/window/TextViewSelectionMot.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

namespace {

using plat::ui::Point;
using plat::ui::Rect;
using Plage = TextViewSelectionMot::Plage;
using Granularite = TextViewSelectionMot::Granularite;

struct DelegueEssai : DelegueEcranPanorel {
    std::vector<std::string> termes;
    void ecranPanorelDidChangeSelection(EcranPanorel&) override {}
    void ecranPanorelDidChangeSelection(const std::string& terme) override { termes.push_back(terme); }
};

// A field whose control offers a menu.
class ChampAvecMenu : public CelluleSelectionMot {
public:
    using CelluleSelectionMot::CelluleSelectionMot;
    plat::ui::Menu* MenuAttache() const override { return menu.get(); }
    std::unique_ptr<plat::ui::Menu> menu = std::make_unique<plat::ui::Menu>("Champ");
};

TEST(TextViewSelectionMot, ChoisitToujoursDesMotsEntiers)
{
    TextViewSelectionMot e;
    e.setString("Le chat  dort.\nBien");
    struct Cas {
        Plage proposee;
        Granularite granularite;
        Plage attendue;
        const char* motSelectionne;
    };
    const Cas cas[] = {
        {{4, 0}, Granularite::Caractere, {3, 4}, "chat"},      // a click inside a word
        {{4, 2}, Granularite::Caractere, {3, 4}, "chat"},      // a drag over part of it
        {{1, 3}, Granularite::Paragraphe, {0, 7}, "Le chat"},  // over two words' parts
        {{7, 0}, Granularite::Mot, {7, 2}, ""},                // between two words
        {{0, 0}, Granularite::Caractere, {0, 2}, "Le"},
        {{16, 0}, Granularite::Caractere, {15, 4}, "Bien"},  // after the line end
        {{40, 3}, Granularite::Caractere, {19, 0}, ""},      // past the text
    };
    for (const Cas& c : cas) {
        const Plage p = e.selectionRangeForProposedRange(c.proposee, c.granularite);
        EXPECT_EQ(p, c.attendue) << c.proposee.location << "+" << c.proposee.length;
        e.mouseDown(true, c.proposee.location, c.proposee.location + c.proposee.length);
        EXPECT_EQ(e.selectedRange(), c.attendue);
        EXPECT_EQ(e.MotSelectionne(), c.motSelectionne) << c.proposee.location;
    }
    // The release before the press (a drag to the left) sweeps the same.
    e.mouseDown(true, 6, 4);
    EXPECT_EQ(e.selectedRange(), (Plage{3, 4}));
}

TEST(TextViewSelectionMot, LeMotEstRapporteALaCibleSeulementSurUnClicGauche)
{
    CelluleSelectionMot champ(Rect{0, 0, 200, 20});
    champ.MetsTitre("une patte\u00a0avant");
    TextViewSelectionMot e;
    champ.setUpFieldEditorAttributes(e);
    EXPECT_EQ(e.string(), "une patte\u00a0avant");
    EXPECT_EQ(e.cible(), &champ);

    // The report reaches the target: here the field, under no plate view,
    // takes the word and does nothing with it. A target of our own counts
    // the reports instead.
    struct Compteur : CelluleSelectionMot {
        std::vector<std::string> mots;
        void Recoit(TextViewSelectionMot& ed) { mots.push_back(ed.MotSelectionne()); }
    } compteur;
    e.setCible(&compteur);
    e.setAction(static_cast<TextViewSelectionMot::Action>(&Compteur::Recoit));
    e.mouseDown(true, 5, 5);
    e.mouseDown(false, 5, 5);  // the secondary button: selects, reports nothing
    EXPECT_EQ(e.selectedRange(), (Plage{4, 5}));
    e.mouseDown(true, 3, 3);  // the space between two words
    e.mouseDown(true, 9, 9);  // the no-break space
    e.mouseDown(true, 12, 13);
    EXPECT_EQ(compteur.mots, (std::vector<std::string>{"patte", "avant"}));

    // Without a target or an action nothing is reported.
    e.setCible(nullptr);
    e.mouseDown(true, 5, 5);
    e.setCible(&compteur);
    e.setAction(nullptr);
    e.mouseDown(true, 5, 5);
    EXPECT_EQ(compteur.mots.size(), 2u);
}

TEST(TextViewSelectionMot, NiLaFrappeNiLesFlechesNeChangentLeChamp)
{
    TextViewSelectionMot e;
    e.setString("la queue");
    e.mouseDown(true, 5, 5);
    const Plage avant = e.selectedRange();
    EXPECT_FALSE(e.insertText("x")) << "no next responder";
    std::vector<std::string> suivant;
    e.setNextResponder([&](const std::string& t) {
        suivant.push_back(t);
        return true;
    });
    EXPECT_TRUE(e.insertText("abc"));
    e.moveLeft();
    e.moveRight();
    e.moveUp();
    e.moveDown();
    EXPECT_EQ(e.string(), "la queue");
    EXPECT_EQ(e.selectedRange(), avant);
    EXPECT_EQ(suivant, (std::vector<std::string>{"abc"}));
}

TEST(CelluleSelectionMot, UnSeulEditeurEtLeMenuDuChamp)
{
    TextViewSelectionMot& a = CelluleSelectionMot::fieldEditor();
    EXPECT_EQ(&a, &CelluleSelectionMot::fieldEditor());
    ChampAvecMenu avecMenu;
    avecMenu.MetsTitre("museau");
    avecMenu.setUpFieldEditorAttributes(a);
    EXPECT_EQ(a.menuForEvent(), avecMenu.menu.get());
    EXPECT_EQ(a.string(), "museau");
    EXPECT_EQ(a.selectedRange(), (Plage{0, 0}));
    CelluleSelectionMot sansMenu;
    sansMenu.setUpFieldEditorAttributes(a);
    EXPECT_EQ(a.menuForEvent(), nullptr) << "the default menu";
    EXPECT_EQ(a.cible(), &sansMenu) << "every field that starts editing takes the editor";
    {
        ChampAvecMenu passager;
        passager.MetsTitre("moustache");
        passager.setUpFieldEditorAttributes(a);
    }
    EXPECT_EQ(a.cible(), nullptr) << "a field gone is no longer the target";
    EXPECT_EQ(a.menuForEvent(), nullptr);
    a.mouseDown(true, 2, 2);  // reports to no one
    EXPECT_EQ(a.MotSelectionne(), "moustache");
}

// A window holding a plate view with one field of ten-point text: with
// the fixed metrics each character is 5 points wide.
class ChampDansFenetre : public ::testing::Test {
protected:
    void SetUp() override
    {
        ecran = &fenetre.VueContenu().AjouteNouvelle<EcranPanorel>(Rect{0, 0, 400, 300});
        champ = &ecran->AjouteNouvelle<CelluleSelectionMot>(Rect{10, 10, 200, 20});
        champ->MetsTitre("Le chat dort");
        champ->MetsTaillePolice(10);
    }
    // A point of the window over the character at a byte.
    Point Sur(long octet) const { return {10 + 5.0 * static_cast<double>(octet) + 2, 15}; }
    void Clic(long de, long a, int nbClics = 1, unsigned modificateurs = 0)
    {
        fenetre.SourisEnfoncee(Sur(de), nbClics, modificateurs);
        fenetre.SourisRelachee(Sur(a), nbClics, modificateurs);
    }

    plat::ui::Fenetre fenetre{Rect{0, 0, 400, 300}};
    EcranPanorel* ecran = nullptr;
    CelluleSelectionMot* champ = nullptr;
    DelegueEssai delegue;
};

TEST_F(ChampDansFenetre, UnClicDonneLeMotAuDelegueDeLaPlanche)
{
    ecran->setDelegate(&delegue);
    // The field takes no keyboard: clicks in it leave the window's first
    // responder where it was.
    fenetre.PrendsPremierRepondeur(ecran);
    Clic(4, 4);   // inside «chat»
    Clic(2, 2);   // the space after «Le»
    Clic(9, 10);  // a drag over part of «dort»
    EXPECT_EQ(delegue.termes, (std::vector<std::string>{"chat", "dort"}));
    EXPECT_EQ(fenetre.PremierRepondeur(), ecran);
    EXPECT_EQ(CelluleSelectionMot::fieldEditor().selectedRange(), (Plage{8, 4}));
}

TEST_F(ChampDansFenetre, SansDelegueLesClicsSimplesSontIgnores)
{
    ouvrages_essai::AppliEnregistreuse appli;
    Clic(4, 4);
    EXPECT_EQ(CelluleSelectionMot::fieldEditor().MotSelectionne(), "chat") << "the word is still selected";
    // A field outside any plate view, its window's content holding it.
    auto& dehors = fenetre.VueContenu().AjouteNouvelle<CelluleSelectionMot>(Rect{10, 100, 200, 20});
    dehors.MetsTitre("griffe");
    fenetre.SourisEnfoncee(Point{12, 105}, 1, 0);
    fenetre.SourisRelachee(Point{12, 105}, 1, 0);
    EXPECT_EQ(CelluleSelectionMot::fieldEditor().cible(), &dehors);
    EXPECT_TRUE(delegue.termes.empty());
    EXPECT_TRUE(appli.appels.empty());
}

TEST_F(ChampDansFenetre, UnDoubleClicOuvreLesDictionnaires)
{
    ouvrages_essai::AppliEnregistreuse appli;
    ecran->setDelegate(&delegue);
    Clic(5, 5, 1);
    Clic(5, 5, 2);
    Clic(9, 9, 1, plat::ui::kModOption);
    Clic(9, 9, 2, plat::ui::kModOption);
    Clic(2, 2, 2);  // on white space: nothing
    EXPECT_EQ(appli.appels,
              (std::vector<std::string>{"OuvreDictionnaires 1 chat -1 0", "OuvreDictionnaires 0 dort -1 0"}));
    EXPECT_EQ(delegue.termes, (std::vector<std::string>{"chat", "dort"})) << "the first click of each";
    EXPECT_EQ(appli.fiche, nullptr) << "no word record";
}

TEST_F(ChampDansFenetre, UnChampCacheOuVideNePrendPasLeClic)
{
    ecran->setDelegate(&delegue);
    champ->MetsCachee(true);
    Clic(4, 4);
    champ->MetsCachee(false);
    champ->MetsTitre("");
    Clic(4, 4);
    EXPECT_TRUE(delegue.termes.empty());
}

}  // namespace
