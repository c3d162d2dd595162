// Tests of the window model: peers, input through the model's operations,
// the tree dump, the screen's order and hit tests, modal runs and sheets.

#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PairEnregistreur.h"
#include "platform/ui/RegistreInterfaces.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace plat::ui;

// Installs a factory for the life of a test.
class AvecFabrique {
public:
    // Installing returns the factory that was in place, kept here so that the destructor can put
    // it back. A null factory is accepted and means that objects are built without peers.
    explicit AvecFabrique(std::shared_ptr<FabriquePairs> f) : ancienne_(FabriquePairs::Installe(std::move(f))) {}
    ~AvecFabrique() { FabriquePairs::Installe(ancienne_); }

private:
    // Held as a shared pointer, so the earlier factory stays alive while another one replaces it.
    std::shared_ptr<FabriquePairs> ancienne_;
};

// The button and the table belong to the window's view tree. The raw pointers here are borrowed
// and hold as long as the window does.
struct Scene {
    std::unique_ptr<Fenetre> fenetre;
    Controle* bouton;
    StockageTexte texte;
    VueTable* table;
    Menu menu{"Édition"};
    int clics = 0;
};

// Builds a window with a button and a table, a text storage and a menu.
std::unique_ptr<Scene> Construis()
{
    // On the heap, because the button's action below keeps the address of the scene: returning the
    // unique pointer moves ownership but leaves the scene where it is.
    auto s = std::make_unique<Scene>();
    s->fenetre = std::make_unique<Fenetre>(Rect{100, 100, 300, 200});
    s->fenetre->MetsIdentifiant("fen");
    s->bouton = &s->fenetre->VueContenu().AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{10, 10, 80, 24});
    s->bouton->MetsIdentifiant("ok");
    s->bouton->MetsTitre("OK");
    s->bouton->MetsAction([p = s.get()](Controle&) { ++p->clics; });
    s->table = &s->fenetre->VueContenu().AjouteNouvelle<VueTable>(Rect{10, 50, 200, 100});
    s->table->MetsIdentifiant("table");
    // The source gives the row count and the text of a cell. The table takes no rows from it until
    // it is reloaded, so a freshly built scene has none to select.
    s->table->MetsSource([] { return 3L; }, [](long l, int) { return "ligne " + std::to_string(l); });
    s->texte.MetsIdentifiant("texte");
    s->menu.MetsIdentifiant("menu");
    s->menu.AjouteElement("Copier", 7).MetsIdentifiant("copier");
    return s;
}

// The scripted run of the seams: title, click, text, temporary attribute,
// table reload, menu validation.
void Joue(Scene& s)
{
    s.fenetre->MetsTitre("Essai");
    s.bouton->Clique();
    s.texte.Insere(0, "Bonjour");
    // Covers exactly the seven characters inserted by the line before, so the insertion has to
    // come first.
    s.texte.MetsAttributTemporaire(0, 7, "souligne", "rouge");
    s.table->Recharge();
    // The validator refuses the item, which is what the journal records as "validation 0".
    s.menu.ElementDeTag(7)->Valide([](const ElementMenu&) { return false; });
}

TEST(PairsModele, UnEvenementParChangementDansLOrdre)
{
    auto fabrique = std::make_shared<FabriqueEnregistreuse>();
    // Installed before the scene is built, since the objects get their peers from the factory in
    // place at that time.
    AvecFabrique avec(fabrique);
    auto s = Construis();
    // Drops what the construction itself recorded, so that the comparison covers the scripted run
    // alone.
    fabrique->Vide();
    Joue(*s);
    // Each entry gives the identifier of the object, the kind of event and its detail. In
    // "0+0=Bonjour" nothing is replaced at position 0; in "0+7" the attribute starts at 0 and is 7
    // long.
    const std::vector<std::string> attendu = {
        "fen propriete titre=Essai",         "ok propriete clique=OK", "texte texte 0+0=Bonjour",
        "texte attribut souligne=rouge 0+7", "table rechargement",     "copier validation 0",
    };
    EXPECT_EQ(fabrique->Journal(), attendu);
    EXPECT_EQ(s->clics, 1);
}

// Runs the same script with and without peers and compares the dumps: a peer is told of changes,
// but the state of the model must not depend on one being there.
TEST(PairsModele, SansPairLeMemeArbre)
{
    std::string avecPair, sansPair;
    {
        AvecFabrique avec(std::make_shared<FabriqueEnregistreuse>());
        auto s = Construis();
        // Makes sure that the first run really has peers; otherwise the two dumps would agree
        // without proving anything.
        ASSERT_NE(s->bouton->PairCourant(), nullptr);
        Joue(*s);
        avecPair = DumpArbre(*s->fenetre);
    }
    {
        AvecFabrique avec(nullptr);
        auto s = Construis();
        ASSERT_EQ(s->bouton->PairCourant(), nullptr);
        Joue(*s);
        sansPair = DumpArbre(*s->fenetre);
    }
    EXPECT_EQ(avecPair, sansPair);
    // Each level is indented by two spaces and frames are relative to the parent, so the content
    // view starts at 0,0 although the window is at 100,100. "3 lignes" comes from the reload in
    // the script. The text storage and the menu are not views of the window and do not appear.
    EXPECT_EQ(sansPair,
              "fenetre id=\"fen\" titre=\"Essai\" valeur=\"\" actif 100,100,300,200\n"
              "  vue id=\"\" titre=\"\" valeur=\"\" actif 0,0,300,200\n"
              "    bouton id=\"ok\" titre=\"OK\" valeur=\"\" actif 10,10,80,24\n"
              "    table id=\"table\" titre=\"\" valeur=\"3 lignes\" actif 10,50,200,100\n");
}

TEST(Controles, ClicsEtatsEtEntreesParLeModele)
{
    auto s = Construis();
    s->bouton->MetsActif(false);
    s->bouton->Clique();
    EXPECT_EQ(s->clics, 0) << "a disabled control ignores clicks";
    s->bouton->MetsActif(true);
    // A click at a point of the window reaches the button under it.
    EXPECT_TRUE(s->fenetre->Clique(Point{20, 20}));
    EXPECT_EQ(s->clics, 1);
    // Released outside the button: no click.
    s->fenetre->SourisEnfoncee(Point{20, 20});
    EXPECT_TRUE(s->bouton->EstSurligne());
    // Sent straight to the button, as the end of a press that began on it. The release point lies
    // outside, so the highlight goes without running the action.
    s->bouton->SourisRelachee(Point{500, 500});
    EXPECT_FALSE(s->bouton->EstSurligne());
    EXPECT_EQ(s->clics, 1);

    auto& caseACocher = s->fenetre->VueContenu().AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, 160, 120, 18});
    // From the mixed state a click goes to on, and the next one to off: clicking does not bring
    // the mixed state back.
    caseACocher.MetsEtat(EtatControle::Mixte);
    caseACocher.Clique();
    EXPECT_EQ(caseACocher.Etat(), EtatControle::Allume);
    caseACocher.Clique();
    EXPECT_EQ(caseACocher.Etat(), EtatControle::Eteint);

    // Return presses the control with that key equivalent.
    s->bouton->MetsEquivalentClavier("\r");
    EXPECT_TRUE(s->fenetre->Touche("\r"));
    EXPECT_EQ(s->clics, 2);
    // No control here answers to Escape, so the window reports the key as not handled.
    EXPECT_FALSE(s->fenetre->Touche("\x1b"));
}

TEST(Controles, TableChoixDeLignes)
{
    auto s = Construis();
    s->table->SelectionneLigne(0);
    EXPECT_TRUE(s->table->LignesChoisies().empty()) << "no row before the first reload";
    s->table->Recharge();
    s->table->SelectionneLigne(1);
    // The second argument extends the choice, so row 1 stays chosen beside row 2.
    s->table->SelectionneLigne(2, true);
    // With three rows the valid indices are 0 to 2. Both -1 and 3 are ignored, and neither clears
    // the rows already chosen.
    s->table->SelectionneLigne(-1);
    s->table->SelectionneLigne(3);
    EXPECT_EQ(s->table->LignesChoisies(), (std::set<long>{1, 2}));
    EXPECT_EQ(s->table->TexteCellule(2, 0), "ligne 2");
    // A cell past the last row reads as empty text, although the source itself would build "ligne
    // 3" if it were asked.
    EXPECT_EQ(s->table->TexteCellule(3, 0), "");
    // A click on the first row (17 points high) selects it alone.
    s->fenetre->Clique(Point{20, 55});
    EXPECT_EQ(s->table->LignesChoisies(), (std::set<long>{0}));
}

TEST(Texte, EditionsDeplacentOuRetirentLesAttributsTemporaires)
{
    StockageTexte t("le chat dort");
    std::vector<std::string> vus;
    // The observer receives the position, the length replaced and the length put in its place.
    t.AjouteObservateur([&](long d, long avant, long apres) {
        vus.push_back(std::to_string(d) + ":" + std::to_string(avant) + ">" + std::to_string(apres));
    });
    t.MetsAttributTemporaire(3, 4, "souligne", "bleu");
    // In "le chat dort", "chat" is at 3 to 6 and "dort" at 8 to 11, so the two ranges are separate
    // and can be followed one by one through the edits.
    t.MetsAttributTemporaire(8, 4, "souligne", "rouge");
    t.Remplace(0, 2, "Un");  // before both: they stay in place (same length)
    t.Insere(0, ">> ");      // before both: they move by 3
    ASSERT_EQ(t.AttributsTemporaires().size(), 2u);
    // The replacement of "le" by "Un" leaves the start at 3, then the three characters inserted in
    // front move it to 6.
    EXPECT_EQ(t.AttributsTemporaires()[0], (AttributTemporaire{6, 4, "souligne", "bleu"}));
    t.Remplace(7, 2, "x");  // inside "chat": its underline goes
    ASSERT_EQ(t.AttributsTemporaires().size(), 1u);
    EXPECT_EQ(t.AttributsTemporaires()[0].valeur, "rouge");
    // The start went from 8 to 11 with the insertion, then back to 10 because two characters
    // inside "chat" became one.
    EXPECT_EQ(t.AttributsTemporaires()[0].debut, 10);
    EXPECT_EQ(t.Texte(), ">> Un cxt dort");
    t.Remplace(-5, 1000, "");  // clamped to the whole text
    EXPECT_EQ(t.Texte(), "");
    EXPECT_TRUE(t.AttributsTemporaires().empty());
    // The edits are reported as applied, not as asked: the last one is 0:14>0 where the call said
    // -5 and 1000. Setting the two attributes above added no entry, since the text did not change.
    EXPECT_EQ(vus, (std::vector<std::string>{"0:2>2", "0:0>3", "7:2>1", "0:14>0"}));
    t.MetsAttributTemporaire(-1, 3, "souligne", "x");
    t.MetsAttributTemporaire(0, 0, "souligne", "x");
    EXPECT_TRUE(t.AttributsTemporaires().empty()) << "negative or empty ranges are ignored";
}

TEST(Menus, ValidationEtChoix)
{
    Menu m("Outils");
    int choisis = 0;
    auto& e = m.AjouteElement("Corriger", 1);
    e.MetsAction([&](ElementMenu&) { ++choisis; });
    auto sous = std::make_unique<Menu>("Plus");
    sous->AjouteElement("Guides", 2);
    // The submenu now belongs to the item; from here it is reached through the item.
    e.MetsSousMenu(std::move(sous));
    // Validation goes down into submenus: run on the outer menu, it disables the item of tag 2
    // inside "Plus" and leaves its parent item active.
    m.ValideTout([](const ElementMenu& el) { return el.Tag() != 2; });
    EXPECT_TRUE(e.EstActif());
    EXPECT_FALSE(e.SousMenu()->ElementDeTag(2)->EstActif());
    e.Choisis();
    EXPECT_EQ(choisis, 1);
    m.ValideTout([](const ElementMenu&) { return false; });
    e.Choisis();
    EXPECT_EQ(choisis, 1) << "a disabled item does nothing";
    // An unknown tag gives null, so a caller has to test the result before using it.
    EXPECT_EQ(m.ElementDeTag(9), nullptr);
}

TEST(Ecran, OrdreNiveauxEtClicsAuTravers)
{
    Fenetre dessous(Rect{0, 0, 400, 400});
    dessous.MetsIdentifiant("dessous");
    int clics = 0;
    // The button spans 150 to 250 on both axes and the upper window 100 to 300, so the clicks at
    // (200, 200) below fall inside both.
    auto& b = dessous.VueContenu().AjouteNouvelle<Controle>(GenreControle::Bouton, Rect{150, 150, 100, 100});
    b.MetsAction([&](Controle&) { ++clics; });
    Fenetre voile(Rect{100, 100, 200, 200});
    // The level counts before the order of the calls: a window of a higher level stays in front of
    // one brought forward later.
    voile.MetsNiveau(kNiveauEtat);
    voile.MetsIgnoreSouris(true);
    dessous.OrdonneDevant();
    voile.OrdonneDevant();
    dessous.OrdonneDevant();  // still below the status-level window
    auto visibles = Fenetre::FenetresVisibles();
    // The list of visible windows is shared by the whole process, so a window left open by an
    // earlier test would change this count. That is also why both windows are closed at the end.
    ASSERT_EQ(visibles.size(), 2u);
    // The list runs from front to back.
    EXPECT_EQ(visibles[0], &voile);
    EXPECT_GT(dessous.Numero(), 0);
    EXPECT_EQ(Fenetre::CliqueEcran(Point{200, 200}), &dessous) << "the mouse goes through a window that ignores it";
    EXPECT_EQ(clics, 1);
    voile.MetsIgnoreSouris(false);
    // The front window takes the click even though it holds no control there. Nothing is passed on
    // to the button below, so the count stays at 1.
    EXPECT_EQ(Fenetre::CliqueEcran(Point{200, 200}), &voile);
    EXPECT_EQ(clics, 1);
    voile.Ferme();
    dessous.Ferme();
    // The number is positive while the window is on screen and returns to 0 once it is closed.
    EXPECT_EQ(dessous.Numero(), 0);
    EXPECT_TRUE(Fenetre::FenetresVisibles().empty());
}

TEST(Ecran, EnfantsSuiventLeurParentEtFermetureDemandee)
{
    Fenetre parent(Rect{0, 0, 400, 400});
    Fenetre enfant(Rect{10, 10, 50, 50});
    parent.AjouteEnfant(enfant);
    parent.MetsCadre(Rect{100, 50, 400, 400});
    // The child is moved by as much as its parent, here 100 across and 50 down: (10, 10) becomes
    // (110, 60), with its size unchanged.
    EXPECT_EQ(enfant.Cadre(), (Rect{110, 60, 50, 50}));
    bool accepte = false;
    int fermee = 0;
    // Captures the flag by reference, so the same callback refuses the first request and accepts
    // the second.
    parent.MetsPeutFermer([&] { return accepte; });
    parent.MetsQuandFerme([&] { ++fermee; });
    parent.OrdonneDevant();
    enfant.OrdonneDevant();
    parent.DemandeFermeture();
    EXPECT_TRUE(parent.EstVisible()) << "the delegate refused";
    accepte = true;
    parent.DemandeFermeture();
    EXPECT_FALSE(parent.EstVisible());
    EXPECT_FALSE(enfant.EstVisible());
    // The refused request did not run the closing callback; the accepted one ran it once, and took
    // the child off the screen too.
    EXPECT_EQ(fermee, 1);
}

TEST(Vues, TestDePointEtConversion)
{
    Vue racine(Rect{0, 0, 300, 300});
    auto& milieu = racine.AjouteNouvelle<Vue>(Rect{100, 100, 100, 100});
    auto& feuille = milieu.AjouteNouvelle<Vue>(Rect{10, 10, 20, 20});
    // The leaf covers 110 to 130 in the root's coordinates, so the deepest view under the point is
    // returned. At (150, 150) the search stops at the middle view.
    EXPECT_EQ(racine.TestePoint(Point{115, 115}), &feuille);
    EXPECT_EQ(racine.TestePoint(Point{150, 150}), &milieu);
    EXPECT_EQ(racine.TestePoint(Point{400, 10}), nullptr);
    feuille.MetsCachee(true);
    // A hidden view is skipped by the hit test, and the point goes to the view behind it.
    EXPECT_EQ(racine.TestePoint(Point{115, 115}), &milieu);
    // Each ancestor adds its origin: 1 + 10 + 100 = 111 and 2 + 10 + 100 = 112. The size is kept,
    // and being hidden makes no difference.
    EXPECT_EQ(feuille.VersFenetre(Rect{1, 2, 3, 4}), (Rect{111, 112, 3, 4}));
    feuille.MetsBesoinAffichage(Rect{0, 0, 5, 5});
    feuille.MetsBesoinAffichage(Rect{10, 10, 5, 5});
    // The dirty areas are merged into one enclosing rectangle, so the gap between 5 and 10 is
    // redrawn as well.
    EXPECT_EQ(feuille.RectASafficher(), (Rect{0, 0, 15, 15}));
    // Ownership passes to the returned pointer, which keeps the leaf alive and the reference
    // usable.
    auto retiree = feuille.RetireDeSuperVue();
    EXPECT_EQ(retiree.get(), &feuille);
    EXPECT_TRUE(milieu.SousVues().empty());
    // Already detached, the view has no parent to give up its ownership, so the result is null.
    EXPECT_EQ(retiree->RetireDeSuperVue(), nullptr);
}

// A view whose drawing adds views beside it (a table's cell placing its
// spinner in the table's superview): the walk goes on over the grown list,
// the new views drawn in turn.
class VueQuiAjoute : public Vue {
public:
    using Vue::Vue;
    void Dessine(ContexteDessin& c, const Rect& rect) override
    {
        c.Remplis(Chemin::Rectangle(rect), Couleur::Noir());
        // Growing the list during the walk may move its storage, which would break a walk by
        // iterator. The limit of ten siblings stops the additions, as each new view also adds when
        // it is drawn.
        for (int i = 0; i < 8 && SuperVue() != nullptr && SuperVue()->SousVues().size() < 10; ++i)
            SuperVue()->AjouteNouvelle<VueQuiAjoute>(Rect{0, 0, 1, 1});
    }
};

TEST(Vues, UnDessinQuiAjouteUneVoisineLaDessineAussi)
{
    Vue racine(Rect{0, 0, 100, 100});
    racine.AjouteNouvelle<VueQuiAjoute>(Rect{0, 0, 10, 10});
    ContexteDessin c;
    racine.DessineTout(c);
    // The first view adds eight, which makes nine; the second adds one and reaches the limit; the
    // other eight add none.
    ASSERT_EQ(racine.SousVues().size(), 10U);
    long remplis = 0;
    for (const auto& e : c.Liste())
        if (e.genre == ElementAffichage::Remplis) ++remplis;
    EXPECT_EQ(remplis, 10) << "each view drawn once";
}

// A view that a back end shows by a widget of its own (a check box): the
// model draws nothing of it, its subviews are still drawn, and once the
// widget goes the model draws it again.
TEST(Vues, UneVueMontreeParUnWidgetNEstPasDessineeParLeModele)
{
    Vue racine(Rect{0, 0, 100, 100});
    Controle& caseACocher = racine.AjouteNouvelle<Controle>(GenreControle::Case, Rect{0, 0, 80, 20});
    caseACocher.MetsTitre("Masculin");
    struct VueRemplie : Vue {
        using Vue::Vue;
        void Dessine(ContexteDessin& c, const Rect& rect) override
        {
            c.Remplis(Chemin::Rectangle(rect), Couleur::Noir());
        }
    };
    // This subview gives the one fill that is counted, so the fills show whether subviews are
    // drawn and the texts whether the box draws its title.
    caseACocher.AjouteNouvelle<VueRemplie>(Rect{0, 0, 5, 5});
    // Draws into a new context at each call, so the counts of one pass do not add to those of the
    // next.
    const auto dessine = [&] {
        ContexteDessin c;
        racine.DessineTout(c);
        long textes = 0, remplis = 0;
        for (const auto& e : c.Liste()) {
            textes += e.genre == ElementAffichage::Texte && e.texte == "Masculin";
            remplis += e.genre == ElementAffichage::Remplis;
        }
        return std::pair{textes, remplis};
    };
    EXPECT_EQ(dessine(), (std::pair{1L, 1L}));
    caseACocher.MetsMontreeParUnWidget(true);
    EXPECT_EQ(dessine(), (std::pair{0L, 1L})) << "its title and box left to the widget, its subview drawn";
    caseACocher.MetsMontreeParUnWidget(false);
    EXPECT_EQ(dessine(), (std::pair{1L, 1L}));
}

TEST(Alertes, ModaleRepondueParLeRepondeurOuParRetour)
{
    {
        // With no answerer set, the modal run ends by itself through the Return button, here the
        // first one added.
        Alerte a;
        a.AjouteBouton("Oui");
        a.AjouteBouton("Non");
        EXPECT_EQ(a.LanceModalAlerte(), 0) << "no answerer: the Return button";
        EXPECT_FALSE(a.EstVisible());
    }
    // The answerer is shared by all alerts. The previous one is kept and put back at the end of
    // the test.
    auto ancien = Alerte::MetsRepondeur([](Alerte& a) {
        EXPECT_TRUE(a.EstEnModal());
        EXPECT_TRUE(a.EstVisible());
        // It is called during the modal run, with the alert on screen. Clicking the second button
        // ends the run, and the result is its index in the order of adding, 1.
        a.Boutons()[1]->Clique();
    });
    {
        Alerte a;
        a.MetsMessage("Continuer?");
        a.AjouteBouton("Oui");
        a.AjouteBouton("Non");
        EXPECT_EQ(a.LanceModalAlerte(), 1);
        // The first added button is the rightmost.
        EXPECT_GT(a.Boutons()[0]->Cadre().x, a.Boutons()[1]->Cadre().x);
    }
    Alerte::MetsRepondeur([](Alerte& a) { a.Touche("\x1b"); });
    {
        Alerte a;
        a.AjouteBouton("OK");
        a.AjouteBouton("Annuler").MetsEquivalentClavier("\x1b");
        EXPECT_EQ(a.LanceModalAlerte(), 1) << "Escape presses the Escape button";
    }
    // Back to no answerer, to show that an alert with nothing to press returns at once instead of
    // waiting.
    Alerte::MetsRepondeur(nullptr);
    {
        Alerte a;
        EXPECT_EQ(a.LanceModalAlerte(), -1) << "an alert without buttons answers none";
    }
    Alerte::MetsRepondeur(ancien);
}

TEST(Alertes, FeuilleSurUnParentAvecCompletion)
{
    Fenetre parent(Rect{0, 0, 600, 400});
    parent.OrdonneDevant();
    Alerte a;
    a.AjouteBouton("OK");
    // A value that no answer gives: buttons count from 0, and -1 means an alert without buttons.
    // The wait below can therefore tell when the completion has run.
    long recu = -2;
    a.CommenceFeuilleAlerte(parent, [&](long code) { recu = code; });
    // Starting the sheet returns before it is answered: the sheet is still attached, and the
    // completion comes later, from the loop.
    EXPECT_EQ(parent.FeuilleAttachee(), &a);
    EXPECT_TRUE(a.EstVisible());
    // The five seconds keep a completion that does not come from blocking the whole run; the check
    // after it then fails.
    plat::Boucle::Courante().TourneJusqua([&] { return recu != -2; }, std::chrono::seconds(5));
    EXPECT_EQ(recu, 0);
    EXPECT_EQ(parent.FeuilleAttachee(), nullptr);
    EXPECT_FALSE(a.EstVisible());
    parent.Ferme();
}

TEST(Alertes, CaseDeSuppressionEtVueAccessoireDansLArbre)
{
    Alerte a;
    a.MetsIdentifiant("alerte");
    a.MetsMessage("Message");
    a.MetsInformation("Information");
    a.AjouteBouton("OK");
    a.MontreCaseSuppression(true, "Ne plus afficher ce message");
    auto& acc = a.MetsVueAccessoire(std::make_unique<Vue>(Rect{0, 0, 200, 30}));
    acc.MetsIdentifiant("accessoire");
    // The tree is complete without showing the alert: the setters have already placed the views.
    std::string arbre = DumpArbre(a);
    EXPECT_NE(arbre.find("etiquette id=\"message\" titre=\"Message\""), std::string::npos) << arbre;
    EXPECT_NE(arbre.find("case id=\"suppression\" titre=\"Ne plus afficher ce message\" valeur=\"0\""),
              std::string::npos)
        << arbre;
    EXPECT_NE(arbre.find("vue id=\"accessoire\""), std::string::npos) << arbre;
    // The alert names its own parts. Button identifiers count from 1, while the results of a modal
    // run count from 0.
    EXPECT_NE(arbre.find("bouton id=\"bouton1\" titre=\"OK\""), std::string::npos) << arbre;
    // The box is hidden rather than removed, so it stays in the tree and is dumped as
    // "case(cachee)".
    a.MontreCaseSuppression(false);
    EXPECT_NE(DumpArbre(a).find("case(cachee)"), std::string::npos);
}

// The panel as a person reads it: the message on top, the information
// below it on as many lines as it needs, the suppression box, then the
// buttons in one row at the bottom, each wide enough for its title, all
// inside the panel. The titles given after the buttons were added (as the
// application's alert service does) count once the alert is shown.
TEST(Alertes, MessageEnHautInformationSurSesLignesBoutonsEnBas)
{
    // Frames of the views are relative to the panel, so they are compared with its size from 0,
    // not with its position on the screen.
    const auto dedans = [](const Alerte& a, const Rect& r) {
        const Rect c = a.Cadre();
        return r.x >= 0 && r.y >= 0 && r.x + r.largeur <= c.largeur && r.y + r.hauteur <= c.hauteur;
    };
    struct Cas {
        // Points into text owned elsewhere: for the second case that is the string declared below,
        // which has to outlive the table of cases.
        const char* information;
        std::vector<std::string> boutons;
        bool caseSuppression;
    };
    const std::string longue =
        "Votre message semble faire référence à une pièce jointe : « ci-joint », mais aucun document n’y est "
        "joint. Voulez-vous vraiment l’envoyer tel quel, sans ajouter le document dont il parle ?";
    const std::vector<Cas> cas = {
        {"Une ligne.", {"OK"}, false},
        {longue.c_str(), {" Poursuivre l'envoi ", "Annuler"}, true},
        {"", {"Enregistrer", "Annuler", "Ne pas enregistrer"}, false},
        {"Trois boutons longs.", {"Poursuivre sans le document", "Joindre un document", "Annuler l’envoi"}, false},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.information);
        // The geometry is checked inside the answerer, while the alert is shown and its final
        // layout is in place.
        auto ancien = Alerte::MetsRepondeur([&](Alerte& a) {
            // Relies on the order of the subviews in the panel: the message first, the information
            // second. Another view put before them would be measured instead.
            const Rect m = a.VueContenu().SousVues()[0]->Cadre();
            const Rect i = a.VueContenu().SousVues()[1]->Cadre();
            const Rect s = a.CaseSuppression().Cadre();
            EXPECT_TRUE(dedans(a, m) && dedans(a, i)) << "the texts lie inside the panel";
            EXPECT_LT(m.y, i.y) << "the message above the information";
            EXPECT_LE(m.y + m.hauteur, i.y);
            // The number of lines depends on the width, so the needed height is measured at the
            // width the label was given, less 4 points.
            const Taille t = static_cast<Controle&>(*a.VueContenu().SousVues()[1]).TailleTitre(i.largeur - 4);
            if (!a.Information().empty()) {
                EXPECT_GE(i.hauteur, t.hauteur) << "the information keeps all its lines";
            }
            if (k.caseSuppression) {
                EXPECT_LE(i.y + i.hauteur, s.y) << "the box below the texts";
            }
            // The buttons run from right to left in the order of adding. Each must end at or
            // before the left edge of the previous one, and the first at or before the panel's
            // right side.
            double gauche = a.Cadre().largeur;
            for (Controle* b : a.Boutons()) {
                const Rect r = b->Cadre();
                EXPECT_TRUE(dedans(a, r)) << b->Titre();
                EXPECT_GE(r.largeur, b->TailleTitre().largeur + 8) << "the title fits: " << b->Titre();
                EXPECT_GE(r.y, i.y + i.hauteur) << "the buttons below the texts";
                if (k.caseSuppression) {
                    EXPECT_GE(r.y, s.y + s.hauteur);
                }
                EXPECT_LE(r.x + r.largeur, gauche) << "no two buttons overlap";
                gauche = r.x;
            }
            // Ends the modal run with index 0, which the call below expects.
            a.Boutons()[0]->Clique();
        });
        Alerte a;
        a.MetsMessage("Il semble manquer un document à joindre.");
        a.MetsInformation(k.information);
        // Added under short titles, given their own afterwards.
        for (size_t n = 0; n < k.boutons.size(); ++n) a.AjouteBouton("Oui");
        for (size_t n = 0; n < k.boutons.size(); ++n) a.Boutons()[n]->MetsTitre(k.boutons[n]);
        if (k.caseSuppression) a.MontreCaseSuppression(true, "Ne plus afficher ce message");
        EXPECT_EQ(a.LanceModalAlerte(), 0);
        // Put back at each turn, because the lambda refers to the current case and must not be
        // used after it.
        Alerte::MetsRepondeur(ancien);
    }
    // A long information takes more lines, and the panel grows with it.
    Alerte courte, longueA;
    courte.MetsInformation("Une ligne.");
    longueA.MetsInformation(longue);
    // Neither alert has been shown: setting the information is enough to resize the panel.
    EXPECT_GT(longueA.Cadre().hauteur, courte.Cadre().hauteur);
}

TEST(Interfaces, RegistreParNom)
{
    // The registry keeps the function, not a window: loading by name runs it and hands the window
    // it built to the caller.
    RegistreInterfaces::Enregistre("Essai", [] {
        auto f = std::make_unique<Fenetre>(Rect{0, 0, 10, 10});
        f->MetsTitre("Depuis le registre");
        return f;
    });
    auto f = RegistreInterfaces::Charge("Essai");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Titre(), "Depuis le registre");
    // An unregistered name gives null rather than a failure, so callers can test the result.
    EXPECT_EQ(RegistreInterfaces::Charge("Inconnue"), nullptr);
    EXPECT_FALSE(RegistreInterfaces::Existe("Inconnue"));
}

}  // namespace

namespace {

// A peer that walks every view from a root at each change, as a toolkit's
// window places its widgets.
struct PairMarcheur : plat::ui::Pair {
    // Both pointers are borrowed and have to be set before the first change is signalled, since
    // the walk uses them without a test.
    const Vue* racine = nullptr;
    int* vuesVues = nullptr;
    // The count starts again at each change, so what remains at the end is the size of the tree at
    // the last signal.
    void Change(const ObjetUI&, const EvenementPair&) override
    {
        *vuesVues = 0;
        Compte(*racine);
    }
    void Compte(const Vue& v)
    {
        // Asking each view for its title as well makes the walk touch the object itself, so
        // reaching a freed one is a real access and not just a count.
        ++*vuesVues;
        (void)v.TitreArbre();
        for (const auto& s : v.SousVues()) Compte(*s);
    }
};

// A view that, as it goes, changes one of its own subviews (a list emptying
// its table).
struct VueQuiChangeEnPartant : Vue {
    VueQuiChangeEnPartant() : Vue(Rect{0, 0, 10, 10}, "groupe") {}
    // The subviews still exist while this body runs, so the change reaches the table's peer in the
    // middle of the destruction. At least one subview must have been added.
    ~VueQuiChangeEnPartant() override { SousVues().front()->MetsCadre(Rect{1, 2, 3, 4}); }
};

TEST(ModeleVues, AGoingSubviewIsNoLongerAmongItsSiblingsWhenAnotherSignals)
{
    // Starts at a value no walk can give, so a peer that was not called at all would show as -1.
    int vuesVues = -1;
    {
        auto racine = std::make_unique<Vue>(Rect{0, 0, 100, 100}, "racine");
        // Placed ahead of the group so that it is gone by the time the group's destructor signals
        // the change.
        racine->AjouteNouvelle<Vue>(Rect{0, 0, 5, 5}, "avant");
        auto& groupe = racine->AjouteNouvelle<VueQuiChangeEnPartant>();
        Vue& table = groupe.AjouteNouvelle<Vue>(Rect{0, 0, 8, 8}, "table");
        auto pair = std::make_unique<PairMarcheur>();
        pair->racine = racine.get();
        pair->vuesVues = &vuesVues;
        // Attached to the table, but walking from the root: a change deep inside a going branch
        // makes it look at the whole tree.
        table.MetsPair(std::move(pair));
    }
    // The root alone: «avant», gone first, and the going group with its
    // table have left the root's list (a walk over the list as it was would
    // reach «avant» already freed).
    EXPECT_EQ(vuesVues, 1);
}

}  // namespace
