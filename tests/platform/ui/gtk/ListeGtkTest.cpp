// The tables and outlines of a shown window as column views, and the
// containers of sliding panels as stacks: the toolkit's rows follow the
// model's (an outline's expansion included), real clicks reach the model's
// rows, a drop's place is computed from the row under the point, a new
// panel slides in the way the model says, the tree dump stays the headless
// one, and a table in a scroll view is shown from the model's position.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ChoixCellules.h"
#include "platform/ui/Controle.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/VueArborescente.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueTable.h"
#include "platform/ui/gtk/ControleGtk.h"
#include "platform/ui/gtk/PileGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Point;
using plat::ui::Rect;

// An outline of two groups (three and two leaves) and a leaf, which
// records the released clicks it is given.
class Arborescence final : public plat::ui::VueArborescente {
public:
    explicit Arborescence(Rect cadre) : VueArborescente(cadre)
    {
        noeuds_.reserve(16);
        auto& a = noeuds_.emplace_back(N{"Groupe A", {}});
        auto& b = noeuds_.emplace_back(N{"Groupe B", {}});
        noeuds_.emplace_back(N{"Feuille", {}});
        for (const char* n : {"A1", "A2", "A3"}) a.enfants.push_back(&noeuds_.emplace_back(N{n, {}}));
        for (const char* n : {"B1", "B2"}) b.enfants.push_back(&noeuds_.emplace_back(N{n, {}}));
        racine_ = {&noeuds_[0], &noeuds_[1], &noeuds_[2]};
        auto enfants = [this](Item i) -> const std::vector<N*>& {
            return i == nullptr ? racine_ : static_cast<const N*>(i)->enfants;
        };
        MetsSourceArbre([enfants](Item i) { return static_cast<long>(enfants(i).size()); },
                        [enfants](Item i, long k) -> Item { return enfants(i).at(static_cast<size_t>(k)); },
                        [enfants](Item i) { return !enfants(i).empty(); },
                        [](Item i, int) { return static_cast<const N*>(i)->nom; });
        RechargeArbre();
    }
    struct N {
        std::string nom;
        std::vector<N*> enfants;
    };
    Item Noeud(size_t i) const { return &noeuds_[i]; }
    std::vector<std::string> clics;

    bool CliqueRelache(Point p, double delai, unsigned modificateurs) override
    {
        clics.push_back(std::to_string(LigneEnPoint(p)) + (delai < 0.2 ? " vite" : " lent"));
        return VueArborescente::CliqueRelache(p, delai, modificateurs);
    }

private:
    std::vector<N> noeuds_;
    std::vector<N*> racine_;
};

// A container of panels of the stack's role, which tells its peer the way
// of the next slide as the controls' container does.
class Conteneur final : public plat::ui::Vue {
public:
    explicit Conteneur(Rect cadre) : Vue(cadre, plat::ui::gtk::PileGtk::kRole) {}
    void Remplace(std::unique_ptr<plat::ui::Vue> panneau, const char* sens)
    {
        SignalePropriete("glissement", sens);
        while (!SousVues().empty()) SousVues().back()->RetireDeSuperVue();
        panneau->MetsCadre(Limites());
        AjouteSousVue(std::move(panneau));
    }
};

class Peinte final : public plat::ui::Vue {
public:
    Peinte(Rect cadre, plat::ui::Couleur c) : Vue(cadre, "vue"), c_(c) {}
    void Dessine(plat::ui::ContexteDessin& c, const Rect&) override
    {
        c.Remplis(plat::ui::Chemin::Rectangle(Limites()), c_);
    }

private:
    plat::ui::Couleur c_;
};

struct FenetreListes {
    FenetreListes() : fenetre(Rect{60, 60, 420, 260})
    {
        fenetre.MetsTitre("Listes");
        arbre = &fenetre.VueContenu().AjouteNouvelle<Arborescence>(Rect{0, 0, 200, 200});
        arbre->MetsIdentifiant("arbre");
        table = &fenetre.VueContenu().AjouteNouvelle<plat::ui::VueTable>(Rect{210, 0, 200, 120});
        table->MetsIdentifiant("table");
        table->MetsSource([] { return 20L; }, [](long l, int) { return "rang " + std::to_string(l); });
        table->Recharge();
        table->MetsQuandClic(
            [this](long l, int n, unsigned) { clics.push_back(std::to_string(l) + "x" + std::to_string(n)); });
        conteneur = &fenetre.VueContenu().AjouteNouvelle<Conteneur>(Rect{210, 130, 200, 120});
        conteneur->MetsIdentifiant("conteneur");
        conteneur->Remplace(std::make_unique<Peinte>(Rect{}, plat::ui::Couleur{1, 0, 0, 1}), "");
    }
    plat::ui::Fenetre fenetre;
    Arborescence* arbre;
    plat::ui::VueTable* table;
    Conteneur* conteneur;
    std::vector<std::string> clics;
};

// A table whose second row has a pop-up cell of three proposals.
class TableAChoix final : public plat::ui::VueTable, public plat::ui::ChoixCellules {
public:
    explicit TableAChoix(Rect cadre) : VueTable(cadre)
    {
        MetsSource([] { return 4L; }, [](long l, int) { return "détection " + std::to_string(l); });
        Recharge();
    }
    bool ChoixDeRangee(long rangee, std::vector<std::string>& choix, int& c, Rect& cadre) const override
    {
        if (rangee != 1) return false;
        choix = {"22 h", "22 heures", "dix heures"};
        c = choisi;
        cadre = Rect{100, RectDeLigne(rangee).y, 90, RectDeLigne(rangee).hauteur};
        return true;
    }
    void ChoisisDansRangee(long rangee, int index) override
    {
        choix.push_back(std::to_string(rangee) + ":" + std::to_string(index));
        choisi = index;
    }
    int choisi = 0;
    std::vector<std::string> choix;
};

class ListesGtk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(essai_ecran::InstalleBackEnd()) << "no display"; }
};

}  // namespace

TEST_F(ListesGtk, LesRangeesDeLaVueAColonnesSuiventLArbreDuModeleEtLArbreDuDumpResteCeluiSansTete)
{
    std::string sansTete;
    {
        auto gtk = plat::ui::FabriquePairs::Installe(nullptr);
        FenetreListes h;
        h.fenetre.OrdonneDevant();
        h.arbre->Developpe(h.arbre->Noeud(0));
        sansTete = plat::ui::DumpArbre(h.fenetre);
        h.fenetre.Ferme();
        plat::ui::FabriquePairs::Installe(gtk);
    }
    FenetreListes e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* arbre = plat::ui::gtk::VueListeGtk::De(*e.arbre);
    auto* table = plat::ui::gtk::VueListeGtk::De(*e.table);
    ASSERT_NE(arbre, nullptr) << "the outline is a column view";
    ASSERT_NE(table, nullptr) << "the table is a column view";
    EXPECT_EQ(arbre->NombreRangees(), 3);
    EXPECT_EQ(table->NombreRangees(), 20);
    // Expanded in the model: the tree-list row opens with it.
    e.arbre->Developpe(e.arbre->Noeud(0));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return arbre->NombreRangees() == 6; }));
    EXPECT_TRUE(arbre->RangeeDeveloppee(0));
    EXPECT_FALSE(arbre->RangeeDeveloppee(4));
    e.arbre->Developpe(e.arbre->Noeud(1));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return arbre->NombreRangees() == 8; }));
    e.arbre->Replie(e.arbre->Noeud(1));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return arbre->NombreRangees() == 6; }));
    EXPECT_FALSE(arbre->RangeeDeveloppee(4));
    essai_ecran::Laisse(100ms);
    EXPECT_EQ(plat::ui::DumpArbre(e.fenetre), sansTete) << "the back end leaves the model as it is";
    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/listes.png";
    EXPECT_TRUE(essai_ecran::Capture(e.fenetre, png));
    e.fenetre.Ferme();
}

TEST_F(ListesGtk, UnClicReelVaAuRangDuModeleEtLeTriangleDeLArbreLeDeveloppe)
{
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    FenetreListes e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    essai_ecran::Laisse(200ms);
    // Row 3 of the table, clicked twice.
    const Rect r = e.table->VersFenetre(e.table->RectDeLigne(3));
    ASSERT_TRUE(x.Clique(e.fenetre, {r.x + 20, r.y + r.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.table->LigneChoisie() == 3; }));
    ASSERT_FALSE(e.clics.empty());
    EXPECT_EQ(e.clics.front(), "3x1");
    // The triangle of «Groupe B» (row 1): the outline opens it.
    const Rect t = e.arbre->VersFenetre(e.arbre->RectCelluleDeveloppement(1));
    ASSERT_FALSE(t.EstVide());
    ASSERT_TRUE(x.Clique(e.fenetre, {t.x + t.largeur / 2, t.y + t.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return e.arbre->EstDeveloppe(e.arbre->Noeud(1)); }));
    auto* arbre = plat::ui::gtk::VueListeGtk::De(*e.arbre);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return arbre->NombreRangees() == 5; }));
    ASSERT_FALSE(e.arbre->clics.empty());
    EXPECT_EQ(e.arbre->clics.back(), "1 vite") << "the click reaches the outline once released, with its delay";
    // A click on the row «B2» selects it.
    const Rect b2 = e.arbre->VersFenetre(e.arbre->RectDeLigne(3));
    ASSERT_TRUE(x.Clique(e.fenetre, {b2.x + 60, b2.y + b2.hauteur / 2}));
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return e.arbre->LigneChoisie() == 3; }))
        << e.arbre->LigneChoisie() << " " << e.arbre->clics.back() << " " << e.arbre->clics.size();
    e.fenetre.Ferme();
}

TEST_F(ListesGtk, LaPlaceDUnDepotSeLitDuRangSousLePoint)
{
    FenetreListes e;
    e.arbre->Developpe(e.arbre->Noeud(0));
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* arbre = plat::ui::gtk::VueListeGtk::De(*e.arbre);
    ASSERT_NE(arbre, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return arbre->NombreRangees() == 6; }));
    essai_ecran::Laisse(200ms);
    const double h = e.arbre->HauteurLigne();
    // Rows: Groupe A, A1, A2, A3, Groupe B, Feuille; the item as the row
    // that shows it (-1: the root).
    const struct {
        double y;
        long ligneItem;
        int index;
    } cas[] = {
        {2 * h + h / 2, 2, -1},  // the middle of «A2»: on it
        {2 * h + 1, 0, 1},       // its top: before it in «Groupe A»
        {2 * h + h - 1, 0, 2},   // its bottom: after it
        {4 * h + h / 2, 4, -1},  // on «Groupe B»
        {5 * h + 1, -1, 2},      // the top of «Feuille»: before it in the root
        {190, -1, 3},            // below the rows: the end of the root
    };
    for (const auto& k : cas) {
        const void* item = &k;
        int index = -9;
        ASSERT_TRUE(arbre->CibleDepot(20, k.y, item, index)) << k.y;
        EXPECT_EQ(item, k.ligneItem < 0 ? nullptr : e.arbre->ItemDeLigne(k.ligneItem)) << k.y;
        EXPECT_EQ(index, k.index) << k.y;
    }
    e.fenetre.Ferme();
}

TEST_F(ListesGtk, UnNouveauPanneauGlisseDansLeSensQueDitLeModele)
{
    FenetreListes e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* pile = plat::ui::gtk::PileGtk::De(*e.conteneur);
    ASSERT_NE(pile, nullptr) << "the container is a stack";
    GtkWidget* avant = gtk_stack_get_visible_child(pile->Pile());
    const struct {
        const char* sens;
        GtkStackTransitionType transition;
    } cas[] = {
        {"gauche", GTK_STACK_TRANSITION_TYPE_SLIDE_LEFT},
        {"droite", GTK_STACK_TRANSITION_TYPE_SLIDE_RIGHT},
        {"haut", GTK_STACK_TRANSITION_TYPE_SLIDE_DOWN},
        {"bas", GTK_STACK_TRANSITION_TYPE_SLIDE_UP},
        {"", GTK_STACK_TRANSITION_TYPE_NONE},
    };
    for (const auto& k : cas) {
        e.conteneur->Remplace(std::make_unique<Peinte>(Rect{}, plat::ui::Couleur{0, 0, 1, 1}), k.sens);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_stack_get_visible_child(pile->Pile()) != avant; }))
            << k.sens;
        EXPECT_EQ(pile->DerniereTransition(), k.transition) << k.sens;
        EXPECT_EQ(gtk_stack_get_transition_type(pile->Pile()), k.transition) << k.sens;
        avant = gtk_stack_get_visible_child(pile->Pile());
        essai_ecran::Laisse(300ms);
    }
    // Only the model's change of panel moves the stack.
    e.conteneur->MetsBesoinAffichage();
    essai_ecran::Laisse(100ms);
    EXPECT_EQ(gtk_stack_get_visible_child(pile->Pile()), avant);
    e.fenetre.Ferme();
}

namespace {

// A panel holding one check box at a place of its bounds.
std::unique_ptr<plat::ui::Vue> PanneauACase(Rect place, plat::ui::Controle*& c)
{
    auto p = std::make_unique<Peinte>(Rect{}, plat::ui::Couleur{0.9, 0.9, 0.9, 1});
    c = &p->AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Case, place);
    c->MetsTitre("Fort");
    return p;
}

// A widget's frame in the window's content, as the toolkit lays it out.
Rect CadreSurEcran(GtkWidget* w, GtkWidget* contenu)
{
    graphene_rect_t b;
    if (!gtk_widget_compute_bounds(w, contenu, &b)) return {};
    return Rect{b.origin.x, b.origin.y, b.size.width, b.size.height};
}

}  // namespace

TEST_F(ListesGtk, LesWidgetsDUnPanneauGlissentAvecSonImageEtFinissentOuLesMetLeModele)
{
    FenetreListes e;
    e.fenetre.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(e.fenetre));
    auto* pile = plat::ui::gtk::PileGtk::De(*e.conteneur);
    ASSERT_NE(pile, nullptr);
    GtkWidget* contenu = gtk_widget_get_parent(pile->Couche());
    ASSERT_NE(contenu, nullptr);
    plat::ui::Controle* premiere = nullptr;
    e.conteneur->Remplace(PanneauACase(Rect{10, 10, 120, 18}, premiere), "");
    auto widget = [](const plat::ui::Vue* v) {
        auto* c = plat::ui::gtk::ControleGtk::De(*v);
        return c != nullptr ? c->Widget() : nullptr;
    };
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return widget(premiere) != nullptr; }));
    essai_ecran::Laisse(150ms);
    EXPECT_EQ(gtk_widget_get_parent(widget(premiere)), pile->Couche()) << "a child of the sliding layer";
    const Rect a = CadreSurEcran(widget(premiere), contenu);
    EXPECT_EQ(a.x, 210 + 10);
    EXPECT_EQ(a.y, 130 + 10);
    // The next panel slides in from the right: its check box with it.
    plat::ui::Controle* seconde = nullptr;
    e.conteneur->Remplace(PanneauACase(Rect{30, 40, 100, 18}, seconde), "gauche");
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return widget(seconde) != nullptr && pile->DecalageX() > 0; }));
    double plusADroite = 0;
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        plusADroite = CadreSurEcran(widget(seconde), contenu).x - (210 + 30);
        return plusADroite > 0 && plusADroite < 200;
    }));
    EXPECT_EQ(widget(premiere), nullptr) << "the panel gone has no widget";
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return pile->DecalageX() == 0; }, 2000ms));
    essai_ecran::Laisse(100ms);
    const Rect b = CadreSurEcran(widget(seconde), contenu);
    EXPECT_EQ(b.x, 210 + 30);
    EXPECT_EQ(b.y, 130 + 40);
    EXPECT_GE(b.largeur, 100);
    // Between the widgets the layer takes no pointer: the window's content
    // does.
    GtkWidget* pris = gtk_widget_pick(contenu, 210 + 180, 130 + 100, GTK_PICK_DEFAULT);
    for (GtkWidget* w = pris; w != nullptr; w = gtk_widget_get_parent(w)) EXPECT_NE(w, pile->Couche());
    // Clicked on screen, the check box is the model's.
    g_signal_emit_by_name(widget(seconde), "activate");
    essai_ecran::Laisse(100ms);
    EXPECT_EQ(seconde->Etat(), plat::ui::EtatControle::Allume);
    e.fenetre.Ferme();
}

TEST_F(ListesGtk, UneCelluleAChoixEstUneListeDeroulanteDontLeChoixVaALaTable)
{
    plat::ui::Fenetre f(Rect{60, 60, 300, 120});
    f.MetsTitre("Choix");
    auto& t = f.VueContenu().AjouteNouvelle<TableAChoix>(Rect{0, 0, 200, 100});
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* l = plat::ui::gtk::VueListeGtk::De(t);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return l->ListeDeroulante(1) != nullptr; }));
    EXPECT_EQ(l->ListeDeroulante(0), nullptr) << "a row without a pop-up cell has none";
    EXPECT_EQ(l->ListeDeroulante(2), nullptr);
    GtkDropDown* d = l->ListeDeroulante(1);
    GListModel* m = gtk_drop_down_get_model(d);
    ASSERT_EQ(g_list_model_get_n_items(m), 3u);
    EXPECT_STREQ(gtk_string_list_get_string(GTK_STRING_LIST(m), 2), "dix heures");
    EXPECT_EQ(gtk_drop_down_get_selected(d), 0u);
    EXPECT_TRUE(t.choix.empty()) << "showing the model's choice chooses nothing";
    // The person's choice goes to the table.
    gtk_drop_down_set_selected(d, 2);
    EXPECT_EQ(t.choix, (std::vector<std::string>{"1:2"}));
    // The table's own change: the drop-down follows, and nothing is chosen.
    t.choisi = 1;
    t.MetsBesoinAffichage();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return gtk_drop_down_get_selected(l->ListeDeroulante(1)) == 1u; }));
    EXPECT_EQ(t.choix.size(), 1u);
    f.Ferme();
}

namespace {

// A table of three columns (a name, a kind and a count, 90, 60 and 50
// wide), each cell drawn at its column as the application's tables draw.
class TableATroisColonnes final : public plat::ui::VueTable {
public:
    explicit TableATroisColonnes(Rect cadre) : VueTable(cadre)
    {
        MetsSource([] { return 3L; },
                   [](long l, int c) {
                       static const char* const textes[3][3] = {
                           {"Synonymes", "liste", "12"}, {"Anagrammes", "liste", "3"}, {"Citations", "texte", ""}};
                       return l >= 0 && l < 3 && c >= 0 && c < 3 ? std::string(textes[l][c]) : std::string();
                   });
        Recharge();
    }
    std::vector<double> LargeursColonnes() const override { return {90, 60, 50}; }
    void Dessine(plat::ui::ContexteDessin& c, const Rect&) override
    {
        plat::ui::Police p;
        const auto largeurs = LargeursColonnes();
        for (long l = 0; l < NombreLignes(); ++l) {
            double x = Limites().x;
            for (int k = 0; k < 3; ++k) {
                const Rect rl = RectDeLigne(l);
                c.DessineTexte(TexteCellule(l, k), Rect{x, rl.y, largeurs[static_cast<size_t>(k)], rl.hauteur}, p,
                               plat::ui::Couleur::Noir());
                x += largeurs[static_cast<size_t>(k)];
            }
        }
    }
};

}  // namespace

TEST_F(ListesGtk, ChaqueColonneDuModeleEstUneColonneDeLaVueAvecLesTextesDeSesCellules)
{
    plat::ui::Fenetre f(Rect{60, 60, 260, 100});
    f.MetsTitre("Colonnes");
    auto& t = f.VueContenu().AjouteNouvelle<TableATroisColonnes>(Rect{0, 0, 200, 60});
    auto& simple = f.VueContenu().AjouteNouvelle<plat::ui::VueTable>(Rect{0, 70, 200, 30});
    simple.MetsSource([] { return 1L; }, [](long, int c) { return "seule " + std::to_string(c); });
    simple.Recharge();
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    auto* l = plat::ui::gtk::VueListeGtk::De(t);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->NombreColonnes(), 3);
    GListModel* colonnes = gtk_column_view_get_columns(l->Colonnes());
    auto largeurFixe = [&](guint i) {
        auto* c = static_cast<GtkColumnViewColumn*>(g_list_model_get_item(colonnes, i));
        const int w = gtk_column_view_column_get_fixed_width(c);
        g_object_unref(c);
        return w;
    };
    EXPECT_EQ(largeurFixe(0), 90);
    EXPECT_EQ(largeurFixe(1), 60);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return l->TexteAffiche(2, 2).has_value(); }));
    for (long r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(l->TexteAffiche(r, c), t.TexteCellule(r, c)) << r << "," << c;
    // The widget under each column's place in the model holds that cell.
    essai_ecran::Laisse(200ms);
    GtkWidget* vue = GTK_WIDGET(l->Colonnes());
    auto texteEn = [&](double x, double y) -> std::string {
        GtkWidget* w = gtk_widget_pick(vue, x, y, GTK_PICK_DEFAULT);
        for (; w != nullptr && w != vue; w = gtk_widget_get_parent(w))
            if (const auto* s = static_cast<const char*>(g_object_get_data(G_OBJECT(w), "texte"))) return s;
        return "(rien)";
    };
    const double y = t.RectDeLigne(0).y + t.RectDeLigne(0).hauteur / 2;
    EXPECT_EQ(texteEn(45, y), "Synonymes");
    EXPECT_EQ(texteEn(120, y), "liste");
    EXPECT_EQ(texteEn(175, y), "12") << "the count column is on screen";
    EXPECT_EQ(texteEn(175, t.RectDeLigne(1).y + 2), "3");
    // A plain table keeps its one column over its width.
    auto* s = plat::ui::gtk::VueListeGtk::De(simple);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NombreColonnes(), 1);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return s->TexteAffiche(0, 0).has_value(); }));
    EXPECT_EQ(s->TexteAffiche(0, 0), "seule 0");
    const std::string png = std::string(ELVORIN_DOSSIER_ESSAI) + "/colonnes.png";
    EXPECT_TRUE(essai_ecran::Capture(f, png));
    f.Ferme();
}

// A table of 60 rows of 16 points with 4 points between rows, in a scroll
// view whose clip shows five of them: the list on screen is shown from the
// model's scroll position (a move of the program's), each row on screen as
// tall as the model's, and the wheel moves the model's scroll view.
TEST_F(ListesGtk, LaListeSeMontreALaPositionDuDefilementDuModele)
{
    plat::ui::Fenetre f(Rect{60, 60, 260, 140});
    f.MetsTitre("Défilement");
    auto& d = f.VueContenu().AjouteNouvelle<plat::ui::VueDefilement>(Rect{10, 20, 200, 100});
    auto t = std::make_unique<plat::ui::VueTable>(Rect{0, 0, 200, 100});
    plat::ui::VueTable& table = *t;
    table.MetsHauteurLigne(16);
    table.MetsEspacementLignes(4);
    table.MetsSource([] { return 60L; }, [](long l, int) { return "rang " + std::to_string(l); });
    table.Recharge();
    d.MetsVueDocument(std::move(t));
    table.AjusteAuDefilement();
    ASSERT_EQ(table.Cadre().hauteur, 60 * 20);
    f.OrdonneDevant();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    const auto* l = plat::ui::gtk::VueListeGtk::De(table);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(table); }));

    // The program scrolls the model: the list follows, row 15 at its top.
    d.DefileVers(Point{0, 300});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::CommeLeDefilement(table); }))
        << l->PositionAffichee();
    EXPECT_EQ(l->RangeeAffichee(1), 15);
    // Each row on screen is 20 points high, as the model's.
    struct Cas {
        double y;
        long rangee;
    };
    for (const Cas& c : {Cas{19, 15}, Cas{21, 16}, Cas{41, 17}, Cas{79, 18}, Cas{81, 19}, Cas{99, 19}})
        EXPECT_EQ(l->RangeeAffichee(c.y), c.rangee) << c.y;
    essai_ecran::Laisse(200ms);
    EXPECT_TRUE(essai_ecran::Capture(f, std::string(ELVORIN_DOSSIER_ESSAI) + "/defilement-programme.png"));

    // Two turns of the wheel up over the list: the model moves up.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    const Rect cadre = d.VersFenetre(d.Limites());
    ASSERT_TRUE(x.Clique(f, {cadre.x + 50, cadre.y + 50}, 2, 4));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return d.Position().y < 300 && essai_ecran::CommeLeDefilement(table); }))
        << d.Position().y << " / " << l->PositionAffichee();
    essai_ecran::Laisse(300ms);
    EXPECT_TRUE(essai_ecran::CommeLeDefilement(table)) << "the position stays the model's";
    // A click on the row at the top selects that row, and does not scroll.
    const double avant = d.Position().y;
    const long enHaut = table.LigneEnPoint(Point{1, avant + 1});
    const Rect r = table.RectDeLigne(enHaut + 1);
    ASSERT_TRUE(x.Clique(f, {cadre.x + 50, cadre.y + r.y - avant + r.hauteur / 2}));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return table.LigneChoisie() == enHaut + 1; })) << table.LigneChoisie();
    EXPECT_EQ(d.Position().y, avant);
    EXPECT_TRUE(essai_ecran::Capture(f, std::string(ELVORIN_DOSSIER_ESSAI) + "/defilement-molette.png"));
    f.Ferme();
}
