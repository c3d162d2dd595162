// The module windows' routing of keys and clicks: Command-arrows to the
// controller's navigation, the arrows of an article to the web view's
// policy delegate, printable keys out of an edited form cell, and a single
// click on a word of an article selecting it (not on images, synonym links
// or over a selection the click made).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CelluleEnEdition.h"
#include "app/shell/TexoFenModule.h"
#include "platform/web/VueWeb.h"

using namespace plat::ui;
using plat::web::NoeudDOM;
using plat::web::PlageDOM;

namespace {

// An engine whose page has a word under every point but those the test
// sets; a double click selects "mot", a single click selects what the test
// says (a drag).
class MoteurFactice : public plat::web::MoteurWeb {
public:
    bool ChargeHTML(const std::string&, const std::string&) override { return true; }
    std::string Titre() const override { return {}; }
    std::vector<plat::web::Lien> Liens() const override { return {}; }
    std::string Texte() const override { return {}; }
    std::string EvalueScript(const std::string&) override { return {}; }
    std::vector<NoeudDOM> NoeudsEnPoint(Point) const override { return noeuds; }
    void Clique(Point, int n) override
    {
        clics.push_back(n);
        selection.texte = n == 2 ? "mot" : glisse;
    }
    PlageDOM SelectionDOM() const override { return selection; }
    std::vector<NoeudDOM> noeuds{{"#text", {}}, {"p", {}}};
    std::string glisse;
    PlageDOM selection;
    std::vector<int> clics;
};

class Delegue : public DelegueTexoFenModule {
public:
    bool cmdNaviguer(const EvenementClavier& e) override
    {
        navigations.push_back(e.caracteres);
        return true;
    }
    bool noResponderFor(const std::string& s, const EvenementClavier& e) override
    {
        sansRepondeur.push_back(s + e.caracteres);
        return true;
    }
    std::vector<std::string> navigations, sansRepondeur;
};

class Politique : public plat::web::DeleguePolitiqueWeb {
public:
    bool webViewDoCommandBySelector(plat::web::VueWeb&, const std::string& s) override
    {
        commandes.push_back(s);
        return true;
    }
    std::vector<std::string> commandes;
};

// A focused view that notes the keys it gets.
class VueNotee : public Vue, public CelluleEnEdition {
public:
    explicit VueNotee(Rect cadre) : Vue(cadre) {}
    bool Touche(const std::string& t) override
    {
        touches.push_back(t);
        return true;
    }
    bool EditeUneMatrice() const override { return matrice; }
    void TermineEdition() override { ++finsEdition; }
    bool matrice = false;
    int finsEdition = 0;
    std::vector<std::string> touches;
};

struct Fixture {
    Fixture()
    {
        auto m = std::make_unique<MoteurFactice>();
        moteur = m.get();
        web = &fenetre.VueContenu().AjouteNouvelle<plat::web::VueWeb>(Rect{0, 0, 400, 300}, std::move(m));
        vue = &fenetre.VueContenu().AjouteNouvelle<VueNotee>(Rect{420, 0, 100, 30});
        fenetre.MetsDelegue(&delegue);
    }
    TexoFenModule fenetre{Rect{0, 0, 600, 400}};
    MoteurFactice* moteur = nullptr;
    plat::web::VueWeb* web = nullptr;
    VueNotee* vue = nullptr;
    Delegue delegue;
};

}  // namespace

TEST(TexoFenModule, CommandeFlecheVaALaNavigation)
{
    Fixture f;
    f.fenetre.PrendsPremierRepondeur(f.vue);
    EXPECT_TRUE(f.fenetre.sendEvent(EvenementClavier{kToucheGauche, kModCommande}));
    EXPECT_TRUE(f.fenetre.sendEvent(EvenementClavier{kToucheDroite, kModCommande}));
    EXPECT_EQ(f.delegue.navigations, (std::vector<std::string>{kToucheGauche, kToucheDroite}));
    EXPECT_TRUE(f.vue->touches.empty());
    f.fenetre.sendEvent(EvenementClavier{kToucheGauche});  // no Command: the focused view
    EXPECT_EQ(f.vue->touches, (std::vector<std::string>{kToucheGauche}));
}

TEST(TexoFenModule, FlechesDUnArticleAuDelegueDePolitique)
{
    Fixture f;
    Politique politique;
    f.web->MetsDeleguePolitique(&politique);
    f.fenetre.PrendsPremierRepondeur(f.web);
    f.fenetre.Touche(kToucheGauche);
    f.fenetre.Touche(kToucheDroite);
    f.fenetre.Touche("a");
    EXPECT_EQ(politique.commandes, (std::vector<std::string>{"moveLeft:", "moveRight:"}));
}

TEST(TexoFenModule, UneLettreDansUneCelluleEditeeVaAuControleur)
{
    Fixture f;
    f.vue->matrice = true;
    f.fenetre.PrendsPremierRepondeur(f.vue);
    f.fenetre.Touche("a");
    EXPECT_EQ(f.vue->finsEdition, 1);
    EXPECT_EQ(f.delegue.sansRepondeur, (std::vector<std::string>{"keyDown:a"}));
    EXPECT_TRUE(f.vue->touches.empty());
    for (const char* t : {"\t", "\r"}) f.fenetre.Touche(t);
    f.fenetre.sendEvent(EvenementClavier{"c", kModCommande});
    EXPECT_EQ(f.vue->touches, (std::vector<std::string>{"\t", "\r", "c"}));
    EXPECT_EQ(f.vue->finsEdition, 1);
    f.vue->matrice = false;  // a plain field: its own keys
    f.fenetre.Touche("b");
    EXPECT_EQ(f.vue->touches.back(), "b");
}

TEST(TexoFenModule, UnClicSimpleSelectionneLeMot)
{
    Fixture f;
    EXPECT_TRUE(f.fenetre.sendEvent(EvenementSouris{true, {50, 50}, 1, 0}));
    EXPECT_EQ(f.moteur->clics, (std::vector<int>{1, 2}));
    EXPECT_EQ(f.web->Selection(), "mot");
}

TEST(TexoFenModule, PasDeSelectionDeMotSurImageLienSynonymeOuGlisser)
{
    struct Cas {
        std::vector<NoeudDOM> noeuds;
        std::string glisse;
        const char* nom;
    };
    const Cas cas[] = {
        {{{"img", {}}, {"p", {}}}, "", "image"},
        {{{"#text", {}}, {"span", {{"class", "LienSyn"}}}, {"p", {}}}, "", "lien synonyme"},
        {{{"#text", {}}, {"p", {}}}, "deux mots", "glisser"},
    };
    for (const Cas& c : cas) {
        Fixture f;
        f.moteur->noeuds = c.noeuds;
        f.moteur->glisse = c.glisse;
        f.fenetre.sendEvent(EvenementSouris{true, {50, 50}, 1, 0});
        EXPECT_EQ(f.moteur->clics, (std::vector<int>{1})) << c.nom;
        EXPECT_EQ(f.web->Selection(), c.glisse) << c.nom;
    }
}

TEST(TexoFenModule, DoubleClicEtClicControleSuiventLaVoieNormale)
{
    Fixture f;
    f.fenetre.sendEvent(EvenementSouris{true, {50, 50}, 2, 0});
    f.fenetre.sendEvent(EvenementSouris{true, {50, 50}, 1, kModControle});
    EXPECT_EQ(f.moteur->clics, (std::vector<int>{1, 1}));         // the inherited dispatch only
    f.fenetre.sendEvent(EvenementSouris{true, {450, 10}, 1, 0});  // not on the article
    EXPECT_EQ(f.moteur->clics.size(), 2u);
}
