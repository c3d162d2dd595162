// The outline view: keyboard moves, clicks on headings and truncation rows,
// the context menu's selection, find-panel searches, saved state, cells and
// row heights.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/PressePapiers.h"
#include "tests/dictionaries/window/outline/ArbreEssai.h"

using namespace essai_dov;
using plat::ui::EvenementClavier;

namespace {

// Two headings: «a» with eight leaves (truncated), «b» with two.
std::unique_ptr<LigneDOV> ArbreAB()
{
    // «a» shows five leaves and a row that counts the rest, 8 - 5 = 3. «b» has too few leaves to
    // be cut.
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(Titre("a", Noms("a", 8)));
    titres.push_back(Titre("b", {"b1", "b2"}));
    return Racine(std::move(titres));
}

// Once open, the rows are 0 «a», 1 to 5 «a1» to «a5», 6 the truncation row, 7 «b», 8 «b1» and 9
// «b2». The fixed row numbers and the total of 10 used in the tests come from this layout.
struct VueOuverte : Vue {
    VueOuverte()
    {
        // The tree must be in place first, since opening acts on the rows the view has at that
        // moment.
        Prends(ArbreAB());
        vue->ouvreToutesLesLignes(true);
    }
};

bool Touche(Vue& v, const char* touche, unsigned mods = 0)
{
    // The result tells whether the view took the key. False means that it leaves the key to
    // others.
    return v.vue->ToucheEnfoncee(EvenementClavier{touche, mods});
}

}  // namespace

TEST(DOutlineView, OuvreToutesLesLignesMontreLesListesTronquees)
{
    VueOuverte v;
    EXPECT_EQ(v.Lignes(),
              (std::vector<std::string>{"a", "a1", "a2", "a3", "a4", "a5", "et 3 autres\u2026", "b", "b1", "b2"}));
    // Closing leaves the two headings. The truncation row goes with its list.
    v.vue->fermeToutesLesLignes();
    EXPECT_EQ(v.Lignes(), (std::vector<std::string>{"a", "b"}));
}

TEST(DOutlineView, FlecheBasSansSelectionPrendLaPremiereDonnee)
{
    VueOuverte v;
    // Row 0 is a heading, so the move passes over it and lands on row 1.
    EXPECT_TRUE(Touche(v, plat::ui::kToucheBas));
    EXPECT_EQ(v.Selection(), "a1");
    EXPECT_TRUE(Touche(v, plat::ui::kToucheBas));
    EXPECT_EQ(v.Selection(), "a2");
    EXPECT_TRUE(Touche(v, plat::ui::kToucheHaut));
    EXPECT_EQ(v.Selection(), "a1");
    // Up from the first data row: nothing above.
    EXPECT_TRUE(Touche(v, plat::ui::kToucheHaut));
    EXPECT_EQ(v.Selection(), "a1");
}

TEST(DOutlineView, FlecheAvecMajusculeOuOptionVaAuTraitementOrdinaire)
{
    for (unsigned mod : {unsigned(plat::ui::kModMajuscule), unsigned(plat::ui::kModOption)}) {
        // A new view for each modifier, so that each move starts with no selection.
        VueOuverte v;
        Touche(v, plat::ui::kToucheBas, mod);
        // The table's own move: the first row, a heading.
        EXPECT_EQ(v.Selection(), "a") << mod;
    }
    VueOuverte v;
    // A letter with Command goes further; typed alone it is the ordinary
    // type-select, which finds no row beginning with «x»: nothing selected.
    EXPECT_FALSE(Touche(v, "x", plat::ui::kModCommande));
    const std::string avant = v.Selection();
    EXPECT_TRUE(Touche(v, "x"));
    EXPECT_EQ(v.Selection(), avant);
    // An empty key text is refused before anything tries to read its first character.
    EXPECT_FALSE(Touche(v, ""));
}

TEST(DOutlineView, FlecheBasPasseLeCinquiemeEtMontreToutLaListe)
{
    VueOuverte v;
    // «a5» is the last leaf shown, and the row below it is the truncation row, which cannot take
    // the selection.
    v.vue->selectRow(v.LigneDe("a5"));
    Touche(v, plat::ui::kToucheBas);
    EXPECT_EQ(v.Selection(), "a6");
    // The list had to be shown whole for «a6» to have a row at all.
    EXPECT_FALSE(v.Racine()->enfantALIndex(0)->estTronque());
    // The heading is row 0 and the eight leaves are rows 1 to 8, so the row that shortens the list
    // again is row 9.
    EXPECT_EQ(v.LigneDe("Montrer les 5 premiers\u2026"), 9);
}

TEST(DOutlineView, FlecheBasNEntrePasDansUneLigneDonneeFermee)
{
    Vue v;
    LigneDOV::Enfants variantes;
    variantes.push_back(Feuille("v1"));
    variantes.push_back(Feuille("v2"));
    auto combi =
        LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, std::string("c1")}}, std::move(variantes));
    // «c1» has children and would be treated as a heading. This flag makes it a data row that can
    // be selected.
    combi->setPermetSelMemeSiParent(true);
    // Without this, ouvreToutesLesLignes would open «c1» too, and the closed case could not be
    // tested.
    combi->setOuvreParDefaut(false);
    LigneDOV::Enfants combis;
    combis.push_back(std::move(combi));
    combis.push_back(Feuille("c2"));
    std::vector<std::unique_ptr<LigneDOV>> titres;
    titres.push_back(
        LigneDOV::ligneDOVAvecDic(LigneDOV::Dic{{LigneDOV::kPremiere, std::string("g")}}, std::move(combis)));
    v.Prends(Racine(std::move(titres)));
    v.vue->ouvreToutesLesLignes(true);
    EXPECT_EQ(v.Lignes(), (std::vector<std::string>{"g", "c1", "c2"}));
    // The first row that may be selected is taken, here «c1», although it is not a leaf.
    v.vue->selectionnePremiereFeuille();
    EXPECT_EQ(v.Selection(), "c1");
    // The variants of a closed row have no rows of their own, so the next data row is «c2».
    Touche(v, plat::ui::kToucheBas);
    EXPECT_EQ(v.Selection(), "c2");
    // Open, the variants are reached.
    v.vue->expandItem(v.vue->itemAtRow(1));
    Touche(v, plat::ui::kToucheHaut);
    EXPECT_EQ(v.Selection(), "v2");
}

TEST(DOutlineView, CommandeBasVaALaListeSuivante)
{
    VueOuverte v;
    v.vue->selectRow(v.LigneDe("a2"));
    // The move goes to the first leaf of the next list, from any place in the current one.
    EXPECT_TRUE(Touche(v, plat::ui::kToucheBas, plat::ui::kModCommande));
    EXPECT_EQ(v.Selection(), "b1");
    // Past the last list nothing changes.
    EXPECT_TRUE(Touche(v, plat::ui::kToucheBas, plat::ui::kModCommande));
    EXPECT_EQ(v.Selection(), "b1");
    // Going back also lands on the first leaf of the list, «a1», and not on the leaf nearest to
    // «b».
    EXPECT_TRUE(Touche(v, plat::ui::kToucheHaut, plat::ui::kModCommande));
    EXPECT_EQ(v.Selection(), "a1");
}

TEST(DOutlineView, UnClicSurUnTitreLOuvreSansLeSelectionner)
{
    VueOuverte v;
    // The selected row is outside «a», so closing that heading cannot hide it and the selection
    // can be compared before and after.
    v.vue->selectRow(v.LigneDe("b1"));
    v.Clique(v.LigneDe("a"));
    EXPECT_FALSE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(0)));
    EXPECT_TRUE(v.vue->dernierClicSurConteneur());
    EXPECT_EQ(v.Selection(), "b1");
    // The first click closed the heading, and the second opens it again. Neither may touch the
    // selection.
    v.Clique(v.LigneDe("a"));
    EXPECT_TRUE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(0)));
    EXPECT_EQ(v.Selection(), "b1");
    // A data row is selected and clears the flag.
    v.Clique(v.LigneDe("a3"));
    EXPECT_EQ(v.Selection(), "a3");
    EXPECT_FALSE(v.vue->dernierClicSurConteneur());
}

TEST(DOutlineView, ClicSurLaLigneDeTroncage)
{
    VueOuverte v;
    // A visible height of 60 is less than the rows need, so there is room to scroll later in the
    // test.
    v.defilement.MetsCadre(plat::ui::Rect{0, 0, 300, 60});
    v.vue->selectRow(v.LigneDe("a2"));
    v.Clique(v.LigneDe("et 3 autres\u2026"));
    // The truncation row stays, with another text: «a», eight leaves, that row, «b» and its two
    // leaves make 13.
    EXPECT_EQ(v.vue->NombreLignes(), 13);
    EXPECT_EQ(v.Selection(), "a2");
    // Row 9 is the truncation row. The hand appears over its text at x = 10, but not to the right
    // of the text at x = 250, nor on row 8, which holds «a8».
    EXPECT_EQ(v.vue->Curseur(plat::ui::Point{10, v.vue->RectDeLigne(9).y + 2}), plat::ui::Vue::kCurseurMain);
    EXPECT_EQ(v.vue->Curseur(plat::ui::Point{250, v.vue->RectDeLigne(9).y + 2}), "");
    EXPECT_EQ(v.vue->Curseur(plat::ui::Point{10, v.vue->RectDeLigne(8).y + 2}), "");
    // Scrolled down to the truncation row, a second click shortens the list
    // and brings the heading back.
    v.defilement.DefileVers(plat::ui::Point{0, v.vue->RectDeLigne(9).y});
    v.Clique(v.LigneDe("Montrer les 5 premiers\u2026"));
    EXPECT_EQ(v.vue->NombreLignes(), 10);
    EXPECT_EQ(v.Selection(), "a2");
    // The scroll position must be at or above the top of row 0, or the heading would stay hidden
    // after the list shrinks.
    EXPECT_LE(v.defilement.Position().y, v.vue->RectDeLigne(0).y);
}

TEST(DOutlineView, UneListeMontreeEntiereEstRetronqueeApresFermeture)
{
    VueOuverte v;
    v.Clique(v.LigneDe("et 3 autres\u2026"));
    EXPECT_EQ(v.vue->NombreLignes(), 13);
    // The first click closes the heading and the second opens it. Closing is what resets the list
    // to its short form, so the count goes from 13 back to 10.
    v.Clique(v.LigneDe("a"));
    v.Clique(v.LigneDe("a"));
    EXPECT_EQ(v.vue->NombreLignes(), 10);
    EXPECT_NE(v.LigneDe("et 3 autres\u2026"), -1);
}

TEST(DOutlineView, LeRelachementOuvreUnTitreQueLeClicNAPasAtteint)
{
    VueOuverte v;
    // The flag is set by hand to stand for a press that has not toggled the heading yet.
    v.vue->premierClicSurConteneur(true);
    const plat::ui::Rect r = v.vue->RectDeLigne(v.LigneDe("b"));
    // The release does the toggling the press left undone. «b» was open, so it ends up closed.
    v.vue->SourisRelachee(plat::ui::Point{150, r.y + 2});
    EXPECT_FALSE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(1)));
    // A click that did reach it does not toggle it a second time.
    v.vue->CliqueRelache(plat::ui::Point{150, r.y + 2}, 0.1, 0);
    EXPECT_TRUE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(1)));
}

TEST(DOutlineView, LeMenuContextuelSuitLaLigne)
{
    VueOuverte v;
    v.vue->selectRow(v.LigneDe("a1"));
    // The row's rectangle is read at each call, so the point stays right if the rows move.
    const auto point = [&](long ligne) { return plat::ui::Point{50, v.vue->RectDeLigne(ligne).y + 2}; };
    EXPECT_EQ(v.vue->menuForEvent(point(v.LigneDe("b2"))), &v.vue->menu());
    EXPECT_EQ(v.Selection(), "b2");
    // A heading, and then the truncation row, get the menu without taking the selection, so «b2»
    // stays selected.
    v.vue->menuForEvent(point(v.LigneDe("b")));
    EXPECT_EQ(v.Selection(), "b2");
    v.vue->menuForEvent(point(v.LigneDe("et 3 autres\u2026")));
    EXPECT_EQ(v.Selection(), "b2");
    // The point lies below the last row. With no row under the pointer, the selection is cleared.
    v.vue->menuForEvent(plat::ui::Point{50, v.vue->RectDeLigne(9).y + 40});
    EXPECT_TRUE(v.vue->LignesChoisies().empty());
}

TEST(DOutlineView, RechercheEnBoucleOuvreLeTitreDuResultat)
{
    VueOuverte v;
    // «a» is closed and its list cut, so «a7» has no row when the search starts. The search must
    // go through the tree and not the rows shown.
    v.vue->collapseItem(v.Racine()->enfantALIndex(0));
    v.vue->selectRow(v.LigneDe("b1"));
    // The search starts at «b1» and goes down, so it reaches «a7» by starting again from the top.
    // The fourth argument allows this.
    EXPECT_EQ(v.vue->cherche("a7", 1, false, true, 0), std::optional<bool>(true));
    EXPECT_EQ(v.Selection(), "a7");
    EXPECT_TRUE(v.vue->isItemExpanded(v.Racine()->enfantALIndex(0)));
    // Opening the heading would not be enough: «a7» is beyond the fifth leaf, so the list must
    // also be shown whole.
    EXPECT_FALSE(v.Racine()->enfantALIndex(0)->estTronque());
    // No wrap-around: nothing above is found.
    v.vue->selectRow(v.LigneDe("b1"));
    EXPECT_EQ(v.vue->cherche("a2", 1, false, false, 0), std::optional<bool>(false));
    EXPECT_EQ(v.Selection(), "b1");
    // No match: the selection stays.
    EXPECT_EQ(v.vue->cherche("zz", 1, false, true, 0), std::optional<bool>(false));
    EXPECT_EQ(v.Selection(), "b1");
    // Backward.
    EXPECT_EQ(v.vue->cherche("a", 0, false, false, 1), std::optional<bool>(true));
    EXPECT_EQ(v.Selection(), "a8");
    EXPECT_EQ(v.vue->donneSelection(), std::optional<std::string>("a8"));
    EXPECT_EQ(v.vue->contientSeulement(), std::optional<bool>(false));
}

TEST(DOutlineView, RechercheParFonction)
{
    VueOuverte v;
    // The lambda captures nothing, so it can be passed where a plain function is expected. Context
    // would come through the second parameter, unused here.
    auto b2 = [](LigneDOV& l, void*) { return TexteDeValeurDOV(l.objectForKey(LigneDOV::kPremiere)) == "b2"; };
    EXPECT_TRUE(v.vue->chercheParFonction(b2, nullptr));
    EXPECT_EQ(v.Selection(), "b2");
    // A null function is answered with false and is not called.
    EXPECT_FALSE(v.vue->chercheParFonction(nullptr, nullptr));
    Vue vide;
    EXPECT_FALSE(vide.vue->chercheParFonction(b2, nullptr));
    // With no selection the result is an empty text, not an absent value.
    EXPECT_EQ(vide.vue->donneSelection(), std::optional<std::string>(""));
}

TEST(DOutlineView, CopieLaSelection)
{
    VueOuverte v;
    v.vue->selectRow(v.LigneDe("b1"));
    // The second argument adds the row to the selection instead of replacing it.
    v.vue->SelectionneLigne(v.LigneDe("a1"), true);
    // A pasteboard with its own name, so the test does not overwrite what the user has copied.
    plat::ui::PressePapiers pp("essai.dov.copie");
    v.vue->copy(pp);
    // «b1» was selected first, yet the text follows the order of the rows, with a carriage return
    // between them.
    EXPECT_EQ(pp.Chaine().value_or(""), "a1\rb1");
    EXPECT_EQ(v.vue->draggingSourceOperationMaskForLocal(false), plat::ui::kGlisserCopie);
}

TEST(DOutlineView, EtatDeLaVueSauveEtRetabli)
{
    VueOuverte v;
    v.defilement.MetsCadre(plat::ui::Rect{0, 0, 300, 60});
    // Each step from here changes one part of the state: the whole list, a closed heading, the
    // sort, the selection and the scroll position.
    v.Clique(v.LigneDe("et 3 autres\u2026"));
    v.vue->collapseItem(v.Racine()->enfantALIndex(1));
    v.vue->setSortDescriptors({DescripteurTri{LigneDOV::kPremiere, false}});
    // Selected after the sort, since the state records a row number and sorting moves the rows.
    v.vue->selectRow(v.LigneDe("a6"));
    v.defilement.DefileVers(plat::ui::Point{0, 51});
    const std::vector<std::string> avant = v.Lignes();
    EXPECT_EQ(avant[1], "a8");
    auto etat = v.vue->donneEtat();
    EXPECT_EQ(etat->ligneSelectionnee, v.LigneDe("a6"));
    EXPECT_EQ(etat->positionDefilement.y, 51);

    // The new tree has the same texts but other row objects, so restoring cannot rely on pointers
    // to the old ones.
    v.Prends(ArbreAB());
    // Every part is moved away from its saved value first. Otherwise the checks below could pass
    // with nothing restored.
    v.vue->setSortDescriptors({});
    v.vue->ouvreToutesLesLignes(true);
    v.vue->selectionnePremiereFeuille();
    v.defilement.DefileVers(plat::ui::Point{0, 0});
    v.vue->retablisEtat(*etat);
    EXPECT_EQ(v.Lignes(), avant);
    EXPECT_EQ(v.Selection(), "a6");
    EXPECT_EQ(v.defilement.Position().y, 51);
    EXPECT_EQ(v.vue->sortDescriptors(), etat->descripteursTri);

    // A view without a tree: an empty record; restoring on it does nothing.
    Vue vide;
    auto e = vide.vue->donneEtat();
    // -1 stands for no selection, since 0 is a real row.
    EXPECT_EQ(e->ligneSelectionnee, -1);
    EXPECT_TRUE(e->racine.enfants.empty());
    vide.vue->retablisEtat(*etat);
    EXPECT_EQ(vide.vue->NombreLignes(), 0);
    EXPECT_TRUE(vide.vue->sortDescriptors().empty());
}

TEST(DOutlineView, ClicSurLEnTeteTrieEtInverse)
{
    VueOuverte v;
    v.vue->selectRow(v.LigneDe("a3"));
    v.vue->cliqueEnTete(LigneDOV::kPremiere);
    EXPECT_EQ(v.vue->sortDescriptors().front().ascendant, true);
    // A second click on the same column reverses the order instead of adding a key.
    v.vue->cliqueEnTete(LigneDOV::kPremiere);
    EXPECT_EQ(v.vue->sortDescriptors().front().ascendant, false);
    EXPECT_EQ(v.Lignes()[1], "a8");
    // The leaves are sorted inside their heading, and the headings stay in place. Sorted in
    // descending order too, «b» would come first.
    EXPECT_EQ(v.Lignes()[0], "a");
}

// The outline as the source of its columns' header: each column's title
// and width, the first sort key's column marked; a click on a header column
// is cliqueEnTete on its identifier; out of range, nothing.
TEST(DOutlineView, SonEnTeteMontreLesColonnesEtLeTri)
{
    VueOuverte v;
    plat::ui::VueEnTeteTable entete(plat::ui::Rect{0, 0, 300, plat::ui::VueEnTeteTable::kHauteur});
    entete.MetsSource(v.vue);
    EXPECT_EQ(entete.TitreArbre(), "Cooccurrence | Force");
    // The second column starts where the first ends, and the first is 200 wide.
    EXPECT_EQ(entete.RectColonne(1).x, 200);
    v.vue->CliqueColonneEnTete(0);
    EXPECT_EQ(entete.TitreArbre(), "Cooccurrence \u25b2 | Force");
    v.vue->CliqueColonneEnTete(0);
    EXPECT_EQ(entete.TitreArbre(), "Cooccurrence \u25bc | Force");
    EXPECT_EQ(v.Lignes()[1], "a8");
    // A new column starts in ascending order and becomes the first key. The mark leaves the other
    // column, although its key is still in use.
    v.vue->CliqueColonneEnTete(1);
    EXPECT_EQ(entete.TitreArbre(), "Cooccurrence | Force \u25b2");
    ASSERT_EQ(v.vue->sortDescriptors().size(), 2u) << "the previous key follows";
    EXPECT_EQ(v.vue->sortDescriptors()[1].cle, LigneDOV::kPremiere);
    const auto avant = v.vue->sortDescriptors();
    // There are two columns, so 2 is the first index past the end. Neither this nor -1 may alter
    // the sort keys.
    v.vue->CliqueColonneEnTete(2);
    v.vue->CliqueColonneEnTete(-1);
    EXPECT_EQ(v.vue->sortDescriptors(), avant);
}

TEST(DOutlineView, CentreLaSelection)
{
    VueOuverte v;
    v.defilement.MetsCadre(plat::ui::Rect{0, 0, 300, 60});
    // The view is cut to end at its last row, so the scroll limits follow the rows and not the
    // height of 2000 it was made with.
    v.vue->MetsCadre(plat::ui::Rect{0, 0, 300, v.vue->RectDeLigne(9).y + v.vue->RectDeLigne(9).hauteur});
    v.vue->selectRow(5);
    v.vue->centerSelectionInVisibleArea();
    const plat::ui::Rect r = v.vue->RectDeLigne(5);
    // Half of the height left over goes above the row. A row 20 high at y = 100 would give 100 -
    // (60 - 20) * 0.5 = 80.
    EXPECT_EQ(v.defilement.Position().y, std::floor(r.y - (60 - r.hauteur) * 0.5));
    v.vue->selectRow(0);
    v.vue->centerSelectionInVisibleArea();
    // For row 0 the same formula gives a negative offset, so the position is held at the top.
    EXPECT_EQ(v.defilement.Position().y, 0);
}

TEST(DOutlineViewDelegate, CellulesEtHauteurs)
{
    VueOuverte v;
    LigneDOV* a1 = v.Racine()->enfantALIndex(0)->enfantALIndex(0);
    const ColonneDOV& premiere = *v.vue->tableColumnWithIdentifier(LigneDOV::kPremiere);
    // No font given: no font set, black text; white when highlighted.
    CelluleDOV c = v.vue->CellulePour(premiere, *a1, false);
    EXPECT_FALSE(c.police.has_value());
    EXPECT_EQ(c.couleurTexte, plat::ui::Couleur::Noir());
    EXPECT_EQ(v.vue->CellulePour(premiere, *a1, true).couleurTexte, plat::ui::Couleur::Blanc());
    // The row's colour and font, at the factor.
    a1->setObject(plat::ui::Couleur{1, 0, 0, 1}, LigneDOV::kCouleur);
    a1->setObject(plat::ui::Police{"serif", 10}, LigneDOV::kFonte);
    // Rows of one height need a font to compute it from. There is none, so the factor is not taken
    // and stays at 1.
    v.delegue.outlineViewSetTextSizeMultiplier(*v.vue, 2);  // uniform rows, no default font
    EXPECT_EQ(v.delegue.textSizeMultiplier(), 1.0f);
    // With variable heights each row is measured from its own font, so the factor can now apply.
    v.vue->MetsLignesDeHauteursVariables(true);
    v.delegue.outlineViewSetTextSizeMultiplier(*v.vue, 2);
    EXPECT_EQ(v.delegue.textSizeMultiplier(), 2.0f);
    c = v.vue->CellulePour(premiere, *a1, false);
    EXPECT_EQ(c.couleurTexte, (plat::ui::Couleur{1, 0, 0, 1}));
    // The row's font has size 10, and the factor 2 gives 20.
    EXPECT_EQ(c.police->taille, 20);
    const double h = plat::ui::GeometrieTexte::Installee().HauteurLigne(plat::ui::Police{"serif", 10});
    // The height is measured at size 10, then scaled and rounded. Measuring at size 20 could give
    // a different result.
    EXPECT_EQ(v.delegue.outlineViewHeightOfRowByItem(*v.vue, *a1), std::round(h * 2));
    // The view's own layout must agree with the delegate, so it has to have measured its rows
    // again after the change of factor.
    EXPECT_EQ(v.vue->RectDeLigne(1).hauteur, std::round(h * 2));
    // A heading without a font: the view's row height.
    EXPECT_EQ(v.delegue.outlineViewHeightOfRowByItem(*v.vue, *v.Racine()->enfantALIndex(1)), v.vue->rowHeight());
    // An attributed value: its runs scaled, the largest run's font the cell's.
    plat::ui::AttributsTexte a;
    a.police = plat::ui::Police{"system", 12};
    LigneDOV* b = v.Racine()->enfantALIndex(1);
    b->setObject(plat::ui::TexteAttribue("b", a), LigneDOV::kPremiere);
    c = v.vue->CellulePour(premiere, *b, false);
    ASSERT_TRUE(c.valeurAttribuee.has_value());
    // The factor 2 is still in force, so 12 becomes 24 in the run and in the cell's font. The size
    // stored in the row's value is not what is drawn.
    EXPECT_EQ(c.valeurAttribuee->AttributsA(0).Attributs().police->taille, 24);
    EXPECT_EQ(c.police->taille, 24);
    // A missing value: nothing.
    b->removeObjectForKey(LigneDOV::kPremiere);
    c = v.vue->CellulePour(premiere, *b, false);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(c.valeur));
}

TEST(DOutlineViewDelegate, FacteurSurDesLignesUniformesAvecFonteDefaut)
{
    VueOuverte v;
    // The default font gives the common height its base, which the factor lacked in the previous
    // test. It must be set before the factor.
    v.delegue.prendsFonteDefaut(plat::ui::Police{"system", 12});
    v.delegue.outlineViewSetTextSizeMultiplier(*v.vue, 1.5f);
    const double h = plat::ui::GeometrieTexte::Installee().HauteurLigne(plat::ui::Police{"system", 12});
    EXPECT_EQ(v.vue->rowHeight(), std::round(h * 1.5));
}

TEST(DOutlineViewDelegate, SelectionRefuseeAuxTitresEtAuxLignesDeTroncage)
{
    VueOuverte v;
    LigneDOV* a = v.Racine()->enfantALIndex(0);
    EXPECT_FALSE(v.delegue.outlineViewShouldSelectItem(*v.vue, *a));
    // The truncation row is reached through its heading, since it is not one of the children.
    EXPECT_FALSE(v.delegue.outlineViewShouldSelectItem(*v.vue, *a->ligneTroncage()));
    EXPECT_TRUE(v.delegue.outlineViewShouldSelectItem(*v.vue, *a->enfantALIndex(0)));
    // The same heading becomes selectable through its flag alone, without any change to its
    // children.
    a->setPermetSelMemeSiParent(true);
    EXPECT_TRUE(v.delegue.outlineViewShouldSelectItem(*v.vue, *a));
}
