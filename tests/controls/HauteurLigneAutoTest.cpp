// The auto-height table and outline views: fixed heights with the flag off
// (the panel still follows the rows), measuring at the column width less
// the indentation, empty and null values, the cache emptied by a change of
// width, the panel grown by the rows' total and wheel scrolling passed on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/QCHauteurLigneAutoOutlineView.h"
#include "controls/QCHauteurLigneAutoScrollView.h"
#include "controls/QCHauteurLigneAutoTableView.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

namespace {

struct Noeud {
    std::optional<std::string> texte;
    std::vector<Noeud*> enfants{};
};

// An outline of nodes in a 300-wide scroll view of 60 points inside a panel
// of 200 inside an outer scroll view.
struct Arbre {
    explicit Arbre(std::vector<Noeud*> racines) : racines_(std::move(racines))
    {
        exterieur = &fond.AjouteNouvelle<VueDefilement>(Rect{0, 0, 320, 150});
        auto p = std::make_unique<Vue>(Rect{0, 0, 320, 200});
        panneau = p.get();
        exterieur->MetsVueDocument(std::move(p));
        defil = &panneau->AjouteNouvelle<QCHauteurLigneAutoScrollView>(Rect{0, 20, 300, 60});
        auto o = std::make_unique<QCHauteurLigneAutoOutlineView>(Rect{0, 0, 300, 60});
        vue = o.get();
        defil->MetsVueDocument(std::move(o));
        vue->MetsSourceArbre(
            [this](VueArborescente::Item i) {
                return static_cast<long>(i ? static_cast<const Noeud*>(i)->enfants.size() : racines_.size());
            },
            [this](VueArborescente::Item i, long k) -> VueArborescente::Item {
                return i ? static_cast<const Noeud*>(i)->enfants[static_cast<size_t>(k)]
                         : racines_[static_cast<size_t>(k)];
            },
            [](VueArborescente::Item i) { return !static_cast<const Noeud*>(i)->enfants.empty(); },
            [](VueArborescente::Item i, int) { return static_cast<const Noeud*>(i)->texte.value_or(""); });
        vue->colonne().setWidth(300);
        vue->colonne().setFont(Police{"system", 10});  // lines of 12.5, characters of 5
        vue->colonne().setValeur([](VueArborescente::Item i) { return static_cast<const Noeud*>(i)->texte; });
        vue->awakeFromNib();
        vue->setVueEnglobante(panneau);
        vue->MetsHauteurLigne(17);
    }
    std::vector<double> Hauteurs() const
    {
        std::vector<double> h;
        for (long l = 0; l < vue->NombreLignes(); ++l) h.push_back(vue->RectDeLigne(l).hauteur);
        return h;
    }
    std::vector<Noeud*> racines_;
    Vue fond{Rect{0, 0, 400, 400}};
    VueDefilement* exterieur = nullptr;
    Vue* panneau = nullptr;
    QCHauteurLigneAutoScrollView* defil = nullptr;
    QCHauteurLigneAutoOutlineView* vue = nullptr;
};

// A text of n characters of 5 points without spaces: one line at any width
// of at least 5n.
std::string Mots(int nbMots)
{
    std::string s;
    for (int i = 0; i < nbMots; ++i) s += (i ? " " : "") + std::string(9, 'a');
    return s;
}

}  // namespace

TEST(HauteurLigneAuto, DrapeauEteintHauteurFixeEtLePanneauSuitQuandMeme)
{
    Noeud a{Mots(20)}, b{Mots(40)}, c{Mots(1)};
    Arbre t({&a, &b, &c});
    t.vue->reloadData();
    EXPECT_EQ(t.Hauteurs(), (std::vector<double>{17, 17, 17}));
    // 3 × 17 = 51 rows in a list showing 60: the panel loses 9 points.
    EXPECT_EQ(t.panneau->Cadre().hauteur, 191);
    t.vue->ajusteHauteurAuContenu();
    EXPECT_EQ(t.panneau->Cadre().hauteur, 191);  // the list now shows them all
}

TEST(HauteurLigneAuto, MesureALaLargeurMoinsLIndentation)
{
    // Level 0: 300 − 20 = 280 wide (56 characters); level 1: 300 − 36 = 264
    // (52 characters, 5 words of 9 and their spaces: 10 words take two lines).
    Noeud enfant{Mots(10)};
    Noeud parent{Mots(5), {&enfant}};
    Arbre t({&parent});
    t.vue->setAjusteAutoHauteurLigne(true);
    t.vue->reloadData();
    t.vue->Developpe(&parent);
    ASSERT_EQ(t.vue->NombreLignes(), 2);
    EXPECT_EQ(t.vue->NiveauDeLigne(1), 1);
    const double attendu = GeometrieTexte::Installee().TailleTexte(Mots(10), Police{"system", 10}, 264).hauteur;
    EXPECT_EQ(t.Hauteurs(), (std::vector<double>{12.5, attendu}));
    EXPECT_EQ(attendu, 25);
    EXPECT_NE(GeometrieTexte::Installee().TailleTexte(Mots(10), Police{"system", 10}, 280).hauteur, 12.5 * 3);
}

TEST(HauteurLigneAuto, ValeurVideOuNulleHauteurFixe)
{
    Noeud vide{std::string{}}, nul{std::nullopt}, plein{Mots(1)};
    Arbre t({&vide, &nul, &plein});
    t.vue->setAjusteAutoHauteurLigne(true);
    t.vue->reloadData();
    EXPECT_EQ(t.Hauteurs(), (std::vector<double>{17, 17, 12.5}));
}

TEST(HauteurLigneAuto, ElargirLaColonneVideLeCache)
{
    Noeud a{Mots(12)}, b{Mots(3)};
    Arbre t({&a, &b});
    t.vue->setAjusteAutoHauteurLigne(true);
    t.vue->reloadData();
    (void)t.Hauteurs();
    const long mesures = t.vue->proxyHauteur().nbMesures();
    EXPECT_EQ(t.vue->proxyHauteur().tailleCache(), 2u);
    t.vue->NoteHauteursLignesChangees();
    (void)t.Hauteurs();
    EXPECT_EQ(t.vue->proxyHauteur().nbMesures(), mesures);  // from the cache
    t.vue->colonne().setWidth(301);
    (void)t.Hauteurs();
    EXPECT_EQ(t.vue->proxyHauteur().largeurColonneDansCache(), 301);
    EXPECT_EQ(t.vue->proxyHauteur().nbMesures(), mesures + 2);  // every row again
}

TEST(HauteurLigneAuto, LePanneauGranditDeLaDifference)
{
    // Rows of 17, 34 and 51 (lines of 17 with a font of 13.6).
    Noeud a{Mots(1)}, b{Mots(1) + " " + std::string(35, 'b')},
        c{Mots(1) + " " + std::string(35, 'c') + " " + std::string(35, 'd')};
    Arbre t({&a, &b, &c});
    t.vue->colonne().setFont(Police{"system", 13.6});
    t.vue->setAjusteAutoHauteurLigne(true);
    t.vue->reloadData();
    ASSERT_EQ(t.Hauteurs(), (std::vector<double>{17, 34, 51}));
    EXPECT_EQ(t.panneau->Cadre().hauteur, 242);
    EXPECT_EQ(t.defil->Cadre().hauteur, 102);
}

TEST(HauteurLigneAuto, TableSansVueEnglobanteEtHauteursFixes)
{
    QCHauteurLigneAutoTableView table(Rect{0, 0, 200, 100});
    table.MetsSource([] { return 3L; }, [](long l, int) { return Mots(static_cast<int>(l) * 30); });
    table.awakeFromNib();
    table.setAjusteAutoHauteurLigne(true);
    table.reloadData();  // no enclosing view: nothing resized, nothing thrown
    EXPECT_EQ(table.tableViewHeightOfRow(2), 17);
    EXPECT_EQ(table.RectDeLigne(2), (Rect{0, 34, 200, 17}));
    Vue panneau(Rect{0, 0, 200, 300});
    table.setVueEnglobante(&panneau);
    table.ajusteHauteurAuContenu();  // not in a view: nothing visible, rows 51
    EXPECT_EQ(panneau.Cadre().hauteur, 351);
}

TEST(HauteurLigneAuto, LaMoletteFaitDefilerLePanneauExterieur)
{
    Noeud a{Mots(1)};
    Arbre t({&a});
    EXPECT_TRUE(t.defil->scrollWheel(30));
    EXPECT_EQ(t.exterieur->Position().y, 30);
    EXPECT_EQ(t.defil->Position().y, 0);
    QCHauteurLigneAutoScrollView seule(Rect{0, 0, 10, 10});
    EXPECT_FALSE(seule.scrollWheel(5));
}
