// The detection lists: the list of corrections (rows, pop-ups, filters,
// maintenance, keyboard and mouse choices, colours, copying), the list of a
// prism, their table with its selection frames, cells and badges.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Souligne.h"
#include "app/corrector/window/CelluleCorr.h"
#include "app/corrector/window/CelluleCorrPopup.h"
#include "app/corrector/window/CelluleNbCas.h"
#include "app/corrector/window/CorrectionDetectionsColumn.h"
#include "app/corrector/window/CorrectionDetectionsView.h"
#include "app/corrector/window/PrismeDetectionsView.h"
#include "app/corrector/window/RangeTriable.h"
#include "app/corrector/window/TableViewCorr.h"
#include "controls/Couleurs.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "tests/app/corrector/PrefsInstallees.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::PressePapiers;
using plat::ui::Rect;
using Texte = CorrectionDetectionsView::TexteDetection;

// A list of corrections that records what it tells the controller.
class ListeEssai : public CorrectionDetectionsView {
public:
    ListeEssai() : CorrectionDetectionsView(Rect{0, 0, 570, 200}) {}
    // One entry per call, so the size tells how many times the list reported, and an unwanted echo
    // shows as an extra entry.
    std::vector<std::vector<Souligne*>> selections;
    // The index chosen, then true for the keyboard and false for the mouse.
    std::vector<std::pair<int, bool>> choix;
    std::vector<Souligne*> bascules;
    // Runs inside envoieSelection, which lets a test answer the list while it is still reporting,
    // as a controller could.
    std::function<void()> pendantSelection;

protected:
    void envoieSelection(const std::vector<Souligne*>& s) override
    {
        // Recorded before the callback, so a nested report would come after this one in the
        // vector.
        selections.push_back(s);
        if (pendantSelection) pendantSelection();
    }
    void envoieChoix(Souligne*, int c, bool clavier) override { choix.emplace_back(c, clavier); }
    void envoieBascule(Souligne* s) override { bascules.push_back(s); }
};

// Gives a list made-up records whose texts come from a map and not from a document. Tests create
// records with Record, show them with Remplis and read the visible rows back with Textes.
class ListeCorrections : public ::testing::Test {
protected:
    // The reader is set on the class, not on one list, and it captures this fixture, so TearDown
    // must take it away before the fixture dies.
    void SetUp() override
    {
        CorrectionDetectionsView::MetsLecteur([this](const Souligne& s) {
            auto it = textes.find(&s);
            // A record without an entry in the map reads as an empty text with no proposition.
            return it != textes.end() ? it->second : Texte{};
        });
    }
    void TearDown() override { CorrectionDetectionsView::MetsLecteur(nullptr); }

    // A listed, drawn, active record with its texts.
    Souligne* Record(std::string texte, std::vector<std::string> propositions = {}, int choisie = 0)
    {
        // The last argument is the number of records already made: 0 for the first, 1 for the
        // second. The size is read before push_back adds the new one.
        records.push_back(std::make_unique<SouligneLib>(3, nullptr, static_cast<std::int16_t>(records.size())));
        Souligne* s = records.back().get();
        s->MetsEfface(false);
        // Clears the modified mark, so a test that wants a changed record has to mark it itself.
        s->OublieModification();
        // Keyed by address, which holds because the vector stores unique_ptrs: its growth moves
        // the pointers, not the records.
        textes[s] = Texte{std::move(texte), std::move(propositions), choisie};
        return s;
    }
    // Adds at the end, then refreshes. Both steps are needed, since added rows stay pending until
    // the refresh.
    void Remplis(std::vector<Souligne*> v)
    {
        liste.ajouteDetectionsDansListe(v, true, nullptr);
        liste.rafraichisListeDetections();
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> v;
        // Reads the arranged rows, after sorting and filtering, and not the full set that Rangees
        // returns.
        for (long i = 0; i < liste.nombreRangeesArrangees(); ++i)
            v.push_back(liste.objectAtIndex(i)->premiereColonne.Texte());
        return v;
    }

    // The list is declared last and so destroyed first, while the records and texts its rows refer
    // to still exist.
    PrefsInstallees prefs;
    std::vector<std::unique_ptr<Souligne>> records;
    std::map<const Souligne*, Texte> textes;
    ListeEssai liste;
};

TEST_F(ListeCorrections, LesRangeesNeChangentQuAuRafraichissement)
{
    Souligne* a = Record("un");
    Souligne* b = Record("deux");
    // Marked on purpose, to show that adding the record to the list uses up the mark.
    a->MarqueModifie();
    liste.ajouteDetectionsDansListe({a, b}, true, nullptr);
    EXPECT_FALSE(a->EstModifie());
    EXPECT_TRUE(liste.detectionsModifiees());
    // The rows are pending: neither the arranged rows nor the table sees them before the refresh.
    EXPECT_EQ(liste.nombreRangeesArrangees(), 0);
    EXPECT_EQ(liste.tableDetections()->NombreLignes(), 0);
    liste.rafraichisListeDetections();
    EXPECT_FALSE(liste.detectionsModifiees());
    EXPECT_EQ(Textes(), (std::vector<std::string>{"un", "deux"}));
    EXPECT_EQ(liste.tableDetections()->NombreLignes(), 2);
    // Inserted after a row, or at the top.
    Souligne* c = Record("trois");
    Souligne* d = Record("zéro");
    // With false, the last argument is the record to insert after; null means the top. The result
    // below is "zéro" first and "trois" just after "un".
    liste.ajouteDetectionsDansListe({c}, false, a);
    liste.ajouteDetectionsDansListe({d}, false, nullptr);
    EXPECT_EQ(liste.nombreRangeesArrangees(), 2);
    liste.rafraichisListeDetections();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"zéro", "un", "trois", "deux"}));
    // The record "un" is now at row 1, so the next index is 2; a null record gives 0, the start of
    // the list.
    EXPECT_EQ(liste.donneIndexDetectSuiv(a), 2);
    EXPECT_EQ(liste.donneIndexDetectSuiv(nullptr), 0);
    // Four rows have indexes 0 to 3, and an index outside them gives null, so callers must test
    // the result.
    EXPECT_EQ(liste.objectAtIndex(4), nullptr);
    EXPECT_EQ(liste.objectAtIndex(-1), nullptr);
}

TEST_F(ListeCorrections, UneDeuxOuTroisPropositions)
{
    Souligne* aucune = Record("zorglub");
    Souligne* une = Record("19ème", {"19e"});
    Souligne* trois = Record("ver", {"vers", "verre", "vert"}, 1);
    Remplis({aucune, une, trois});
    TableViewCorr& t = *liste.tableDetections();
    // The propositions are in the last column; the first one holds the text found.
    const ColonneTable& col2 = t.colonnes().back();
    EXPECT_EQ(liste.tableViewObjectValue(t, col2, 0).Texte(), "");
    EXPECT_EQ(liste.tableViewObjectValue(t, col2, 1).Texte(), "19e");
    // A single proposition is shown as plain text. The menu is made when there is a choice to
    // offer, and code using leMenu must accept null.
    EXPECT_EQ(liste.objectAtIndex(1)->leMenu, nullptr);
    // Three: a pop-up on the chosen one.
    const auto* r = liste.objectAtIndex(2);
    ASSERT_NE(r->leMenu, nullptr);
    EXPECT_EQ(r->leMenu->Elements().size(), 3u);
    EXPECT_EQ(r->choix, 1);
    EXPECT_EQ(liste.tableViewObjectValue(t, col2, 2).Texte(), "verre");
    CorrectionDetectionsColumn colonne(CorrectionDetectionsView::kCol2, &liste);
    std::unique_ptr<CelluleCorrPopup> popup = colonne.dataCellForRow(2);
    // Null here means that the column's ordinary cell is to be used. That is the answer for a row
    // without a menu, a row out of range and the first column.
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->indexOfSelectedItem(), 1);
    // The pop-up shares the row's own menu object, so a change to that menu is seen by both.
    EXPECT_EQ(popup->menu(), r->leMenu.get());
    EXPECT_FALSE(popup->bordered());
    EXPECT_EQ(colonne.dataCellForRow(1), nullptr);
    EXPECT_EQ(colonne.dataCellForRow(-1), nullptr);
    EXPECT_EQ(CorrectionDetectionsColumn(CorrectionDetectionsView::kCol1, &liste).dataCellForRow(2), nullptr);
}

TEST_F(ListeCorrections, LesFlechesChangentLeChoixSansCorriger)
{
    Souligne* trois = Record("ver", {"vers", "verre", "vert"}, 2);
    Remplis({Record("a"), trois});
    liste.setSelectionIndexes({1});
    // An arrow tells the controller and leaves the row's own choice alone. From 2, right wraps to
    // 0; the left key that follows starts from 2 again and gives 1, not a step back from 0.
    liste.tableDetections()->ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheDroite});
    liste.tableDetections()->ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheGauche});
    textes[trois].choix = 0;
    // The mark makes the update read the record again, so the row takes choice 0; left from there
    // wraps to 2.
    trois->MarqueModifie();
    liste.actualiseListeDetections();
    liste.tableDetections()->ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheGauche});
    EXPECT_EQ(liste.choix, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
    // Choosing with the mouse corrects.
    liste.tableViewSetObjectValue(CorrectionDetectionsView::kCol2, 1, 1);
    EXPECT_EQ(liste.choix.back(), (std::pair<int, bool>{1, false}));
    // Unlike an arrow, the mouse changes the row's choice at once.
    EXPECT_EQ(liste.objectAtIndex(1)->choix, 1);
    // Without a menu, or out of range: nothing.
    liste.setSelectionIndexes({0});
    liste.moveRight();
    liste.tableViewSetObjectValue(CorrectionDetectionsView::kCol2, 1, 7);
    liste.tableViewSetObjectValue(CorrectionDetectionsView::kCol1, 1, 0);
    liste.tableViewSetObjectValue(CorrectionDetectionsView::kCol2, 9, 0);
    // Three arrows and one mouse choice. Had a call above got through, whether without a menu,
    // with choice 7 of three, in the wrong column or on row 9, there would be a fifth.
    EXPECT_EQ(liste.choix.size(), 4u);
}

TEST_F(ListeCorrections, CopieEnTexteEtEnRTF)
{
    Remplis({Record("10 pm", {"22 h"}), Record("ver", {"vers", "verre", "vert"}), Record("rien")});
    // A pasteboard with its own name keeps the copy apart from those the other tests use.
    PressePapiers& pp = PressePapiers::DeNom("essai-liste");
    TableViewCorr& t = *liste.tableDetections();
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(t, {0, 1}, pp));
    // A tab separates the columns and a slash the propositions. The proposed texts are all copied,
    // not just the chosen one.
    EXPECT_EQ(pp.Chaine(), "10 pm\t22 h\nver\tvers/verre/vert\n");
    const std::optional<std::string> rtf = pp.Donnees(PressePapiers::kTypeRTF);
    ASSERT_TRUE(rtf.has_value());
    // The RTF is read back and compared as text, so the test does not depend on how the markup is
    // written.
    const auto relu = plat::ui::ConversionRTF::Lis(*rtf);
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(relu->Texte().substr(0, 32), "10 pm\t22 h\nver\tvers/verre/vert\n");
    // The richer type is declared first, before the plain text.
    EXPECT_EQ(pp.Types(), (std::vector<std::string>{PressePapiers::kTypeRTF, PressePapiers::kTypeTexte}));
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(t, {1}, pp));
    // A single row has no line feed at its end, so it can be pasted inside a sentence.
    EXPECT_EQ(pp.Chaine(), "ver\tvers/verre/vert");
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(t, {2}, pp));
    // The tab stays even without a proposition, which keeps the columns aligned when pasted.
    EXPECT_EQ(pp.Chaine(), "rien\t");
    // No rows: nothing written.
    pp.MetsChaine("avant");
    EXPECT_FALSE(liste.tableViewWriteRowsWithIndexes(t, {}, pp));
    // An index past the last row is treated like an empty set: the call answers false and leaves
    // the earlier contents in place.
    EXPECT_FALSE(liste.tableViewWriteRowsWithIndexes(t, {9}, pp));
    EXPECT_EQ(pp.Chaine(), "avant");
}

TEST_F(ListeCorrections, OterApresLaTroisiemeEnLaisseTrois)
{
    std::vector<Souligne*> cinq;
    for (const char* m : {"a", "b", "c", "d", "e"}) cinq.push_back(Record(m));
    Remplis(cinq);
    // Selects "e", one of the rows about to go, to check that no index is left pointing past the
    // end.
    liste.setSelectionIndexes({4});
    liste.oteDetectionsApres(cinq[2]);
    // Unlike additions, removals show at once: no refresh is called in this test after them.
    EXPECT_EQ(Textes(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(liste.selectionIndexes().empty());
    // Rangees holds the rows before filtering, so this shows that they were removed and not just
    // hidden.
    EXPECT_EQ(liste.Rangees().size(), 3u);
    const std::vector<Souligne*> deuxieme{cinq[1]};
    // Takes a pointer because null has its own meaning, used further down: remove every row.
    liste.oteDetectionsDansListe(&deuxieme);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"a", "c"}));
    // The record has just been made and has no row, so there is nothing to keep and the list is
    // emptied.
    liste.oteDetectionsApres(Record("sans rangée"));
    EXPECT_TRUE(Textes().empty());
    Remplis({cinq[0]});
    liste.oteDetectionsDansListe(nullptr);
    EXPECT_TRUE(Textes().empty());
    EXPECT_TRUE(liste.Rangees().empty());
}

TEST_F(ListeCorrections, ActualiserSuitLesRecords)
{
    Souligne* a = Record("a");
    Souligne* b = Record("b");
    Remplis({a, b});
    // Ignored: it leaves the list; corrected: it stays.
    a->MetsEtat(1);
    b->MetsEtat(2);
    b->OublieModification();
    b->MetsNbDetectionsMultiples(4);
    liste.actualiseListeDetections();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"b"}));
    // The mark is cleared even though the row leaves the list, so the next update does not treat
    // the record as changed again.
    EXPECT_FALSE(a->EstModifie());
    // The row keeps its own copy of the count, which the update brings in line with the record.
    EXPECT_EQ(liste.objectAtIndex(0)->nbDetectionsMultiples, 4u);
    // A changed record's row is made again.
    textes[b].texte = "bé";
    b->MarqueModifie();
    liste.actualiseListeDetections();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"bé"}));
    // A record not listed or erased is not shown.
    a->MetsEtat(0);
    a->MetsListe(false);
    liste.actualiseListeDetections();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"bé"}));
}

TEST_F(ListeCorrections, PredicatDeDetectionMultiple)
{
    Souligne* a = Record("a");
    Souligne* cache = Record("caché");
    Souligne* c = Record("c");
    cache->MetsListe(false);
    // Highlighted and corrected together, to see which colour wins: the temporary one here, the
    // state's once the multiple filter is on.
    a->MetsSurligneTemporairement(true);
    a->MetsEtat(2);
    a->OublieModification();
    Remplis({a, cache, c});
    EXPECT_EQ(Textes(), (std::vector<std::string>{"a", "c"}));
    const auto& p = prefs.prefs.couleurSurligneTemporaireListe;
    EXPECT_EQ(liste.couleurDeFondRangee(0), (Couleur{p.rouge, p.vert, p.bleu, p.alpha}));
    // This filter replaces the usual test of what may be shown: "caché" appears although it is not
    // listed, and "c" goes because it is not in the set.
    liste.setPredicatDetectionsMultiples(std::set<const Souligne*>{a, cache});
    EXPECT_EQ(Textes(), (std::vector<std::string>{"a", "caché"}));
    // A highlighted member keeps its state colour.
    EXPECT_EQ(liste.couleurDeFondRangee(0), (Couleur{193.0 / 255, 236.0 / 255, 193.0 / 255, 1}));
    // The search keeps what it matches, with the other filter.
    liste.setPredicatRecherche(
        [](const CorrectionDetectionsView::Rangee& r) { return r.premiereColonne.Texte() != "a"; });
    EXPECT_EQ(Textes(), (std::vector<std::string>{"caché"}));
    // nullopt lifts this filter alone. The search still applies, so of the usual "a" and "c" only
    // "c" is left.
    liste.setPredicatDetectionsMultiples(std::nullopt);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"c"}));
    liste.setPredicatRecherche(std::nullopt);
    EXPECT_EQ(Textes(), (std::vector<std::string>{"a", "c"}));
}

TEST_F(ListeCorrections, CouleursDesRangeesSelonLEtat)
{
    Souligne* actif = Record("actif");
    Souligne* ignore = Record("ignoré");
    Souligne* corrige = Record("corrigé");
    Remplis({actif, ignore, corrige});
    // State 3 leaves the list as state 1 does in the update test, hence the two rows expected
    // below.
    ignore->MetsEtat(3);
    corrige->MetsEtat(2);
    liste.actualiseListeDetections();
    ASSERT_EQ(liste.nombreRangeesArrangees(), 2);
    EXPECT_EQ(liste.couleurDeFondRangee(0), *donneCouleurListe(4));
    EXPECT_EQ(liste.couleurDeFondRangee(1), (Couleur{193.0 / 255, 236.0 / 255, 193.0 / 255, 1}));
    // The setting is read when the colour is asked for, so the change shows without any update of
    // the list.
    prefs.prefs.couleurCorrigesListe = 1;
    EXPECT_EQ(liste.couleurDeFondRangee(1), (Couleur{170.0 / 255, 187.0 / 255, 247.0 / 255, 1}));
    // Ignored rows are shown only with a multiple detection: light grey.
    liste.setPredicatDetectionsMultiples(std::set<const Souligne*>{ignore});
    EXPECT_EQ(liste.couleurDeFondRangee(0), (Couleur{0.85, 0.85, 0.85, 1}));
    // The cell of "Col2" also takes the count.
    corrige->MetsNbDetectionsMultiples(3);
    // Lifting the filter puts the corrected record back on row 1, the row drawn below.
    liste.setPredicatDetectionsMultiples(std::nullopt);
    CelluleCorr& cellule = *liste.celluleColonne(CorrectionDetectionsView::kCol2);
    // One cell serves the whole column, so it has to be given the row's count and background
    // before each row is drawn.
    liste.tableViewWillDisplayCell(cellule, CorrectionDetectionsView::kCol2, 1);
    EXPECT_EQ(cellule.nbCas(), 3u);
    EXPECT_EQ(cellule.couleurDeFond(), (Couleur{170.0 / 255, 187.0 / 255, 247.0 / 255, 1}));
    // An unknown column name gives null, so the result must be tested unless the name is one of
    // the list's own.
    EXPECT_EQ(liste.celluleColonne("autre"), nullptr);
    EXPECT_EQ(liste.celluleColonne(CorrectionDetectionsView::kCol1)->margeGauche(), 7);
    EXPECT_EQ(cellule.margeGauche(), 3);
    EXPECT_EQ(cellule.margeDroite(), 5);
}

TEST_F(ListeCorrections, LaSelectionNeRevientPasEnBoucle)
{
    Souligne* a = Record("a");
    Souligne* b = Record("b");
    Remplis({a, b});
    // While the list tells the controller, its answer is not applied.
    liste.pendantSelection = [&] {
        // The flag is up just while the list reports; it is what makes the nested call below do
        // nothing.
        EXPECT_TRUE(liste.jeProvoqueChgmtSel());
        liste.selectionneDetectionDansListe(a);
    };
    liste.tableDetections()->SelectionneLigne(1);
    ASSERT_EQ(liste.selections.size(), 1u);
    EXPECT_EQ(liste.selections[0], (std::vector<Souligne*>{b}));
    // Still row 1: had the answer been applied, the selection would have jumped to row 0, where
    // "a" is.
    EXPECT_EQ(liste.selectionIndexes(), (std::set<long>{1}));
    // The controller's own selection reaches the list, and is not told back.
    liste.pendantSelection = nullptr;
    liste.selectionneDetectionDansListe(a);
    EXPECT_EQ(liste.selectionIndexes(), (std::set<long>{0}));
    // The list and its table each hold a selection, and the two must stay equal.
    EXPECT_EQ(liste.tableDetections()->LignesChoisies(), (std::set<long>{0}));
    EXPECT_EQ(liste.selections.size(), 1u);
    EXPECT_EQ(liste.Selection(), a);
    // Rows added meanwhile do not report either.
    liste.ajouteDetectionsDansListe({Record("c")}, true, nullptr);
    // The refresh reloads the table, which must keep "a" selected without sending a new report.
    liste.rafraichisListeDetections();
    EXPECT_EQ(liste.selections.size(), 1u);
    std::vector<Souligne*> choisies;
    liste.donneDetectionsSelectionnees(choisies);
    EXPECT_EQ(choisies, (std::vector<Souligne*>{a}));
}

TEST_F(ListeCorrections, LeBadgeBasculeLaDetectionMultiple)
{
    Souligne* un = Record("un");
    Souligne* deux = Record("deux");
    un->MetsNbDetectionsMultiples(1);
    deux->MetsNbDetectionsMultiples(2);
    Remplis({un, deux});
    const Rect l0 = liste.tableDetections()->RectDeLigne(0);
    const Rect l1 = liste.tableDetections()->RectDeLigne(1);
    // 12 points in from the right edge of the second column, where the badge is drawn.
    const double x =
        liste.tableDetections()->colonnes().front().largeur + liste.tableDetections()->colonnes().back().largeur - 12;
    // A badge of 1 ignores the mouse.
    EXPECT_FALSE(liste.cliqueDansBadge(0, {Point{x, l0.y + 8}, Point{x, l0.y + 8}}));
    EXPECT_TRUE(liste.bascules.empty());
    // Pressed and released inside.
    EXPECT_TRUE(liste.cliqueDansBadge(1, {Point{x, l1.y + 8}, Point{x, l1.y + 8}}));
    EXPECT_EQ(liste.bascules, (std::vector<Souligne*>{deux}));
    // A click on the badge also selects its row.
    EXPECT_EQ(liste.selectionIndexes(), (std::set<long>{1}));
    // Released outside.
    EXPECT_FALSE(liste.cliqueDansBadge(1, {Point{x, l1.y + 8}, Point{x - 200, l1.y + 8}}));
    EXPECT_EQ(liste.bascules.size(), 1u);
    EXPECT_EQ(liste.tableDetections()->celluleTracking(), liste.celluleColonne(CorrectionDetectionsView::kCol2));
    // There is no row 5: the call answers false and does not look for a cell.
    EXPECT_FALSE(liste.cliqueDansBadge(5, {Point{x, 0}}));
}

TEST(PrismeDetections, OrdreDuTexteEtRangesOtees)
{
    // False makes a list without context; the next test passes true and gets three columns.
    PrismeDetectionsView liste(false, Rect{0, 0, 400, 200});
    // The pairs are start and length, added out of order on purpose: the rows must come out sorted
    // by start.
    for (auto [d, l] : {std::pair{15, 2}, std::pair{5, 5}, std::pair{14, 3}, std::pair{30, 1}})
        liste.ajouteDetection("m" + std::to_string(d), d, l, std::nullopt);
    liste.rafraichisListeDetections();
    std::vector<std::int32_t> debuts;
    for (const auto& r : liste.RangeesArrangees()) debuts.push_back(r.debut);
    EXPECT_EQ(debuts, (std::vector<std::int32_t>{5, 14, 15, 30}));
    // The range covers 10 to 14. It takes away the detection at 14, but not 5 with length 5, which
    // ends at 9, nor 15, which starts just after.
    liste.enleveDetectionsDansRange(10, 5);
    liste.rafraichisListeDetections();
    debuts.clear();
    for (const auto& r : liste.RangeesArrangees()) debuts.push_back(r.debut);
    EXPECT_EQ(debuts, (std::vector<std::int32_t>{5, 15, 30}));
    // No title has been given, so the header is just the count of rows left.
    EXPECT_EQ(liste.titreEntete(), " (3)");
    // Both start and length must match. With 15 and 2 row 1 is chosen; with 15 and 3 no row fits
    // and the selection is cleared.
    liste.selectionneDetectionDansListe(15, 2);
    EXPECT_EQ(liste.Selection(), (std::vector<std::size_t>{1}));
    liste.selectionneDetectionDansListe(15, 3);
    EXPECT_TRUE(liste.Selection().empty());
    // Copy: text alone, one row without a line feed.
    PressePapiers& pp = PressePapiers::DeNom("essai-prisme");
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(*liste.tableDetections(), {0, 2}, pp));
    // Rows 0 and 2 of the sorted list. With several rows each line ends with a line feed, the last
    // one included.
    EXPECT_EQ(pp.Chaine(), "m5\nm30\n");
    EXPECT_EQ(pp.Types(), (std::vector<std::string>{PressePapiers::kTypeTexte}));
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(*liste.tableDetections(), {1}, pp));
    EXPECT_EQ(pp.Chaine(), "m15");
    EXPECT_FALSE(liste.tableViewWriteRowsWithIndexes(*liste.tableDetections(), {}, pp));
    liste.enleveToutesLesDetections();
    liste.rafraichisListeDetections();
    EXPECT_EQ(liste.nombreRangeesArrangees(), 0);
}

TEST(PrismeDetections, LeContexteElargitLaColonneDuCentre)
{
    PrismeDetectionsView liste(true, Rect{0, 0, 400, 200});
    // A reference to the table's own columns, so the widths read below follow each addition.
    const auto& c = liste.tableDetections()->colonnes();
    ASSERT_EQ(c.size(), 3u);
    liste.ajouteDetection("ab", "avant", "après", 3, 2, Couleur{1, 0, 0, 1});
    // Copied as a number before the wider text is added; a reference would change along with the
    // column.
    const double premiere = c[1].largeur;
    liste.ajouteDetection("beaucoup plus large", "g", "d", 1, 2, std::nullopt);
    EXPECT_GT(c[1].largeur, premiere);
    // The column is the widest centre text seen so far plus 6.
    EXPECT_DOUBLE_EQ(c[1].largeur, liste.largeurMinColCentre() + 6);
    EXPECT_DOUBLE_EQ(c[0].largeur, c[2].largeur);
    // The two context columns share equally what the centre leaves of the 400 points, so the total
    // never changes.
    EXPECT_DOUBLE_EQ(c[0].largeur * 2 + c[1].largeur, 400);
    // A narrower one changes nothing.
    const double large = c[1].largeur;
    liste.ajouteDetection("x", "g", "d", 9, 1, std::nullopt);
    EXPECT_DOUBLE_EQ(c[1].largeur, large);
    liste.rafraichisListeDetections();
    // Sorted by start, the rows are 1, 3 and 9, so the red one added first is now row 1.
    EXPECT_EQ(liste.couleurDeFondRangee(1), (Couleur{1, 0, 0, 1}));
    EXPECT_EQ(liste.couleurDeFondRangee(0), std::nullopt);
    PressePapiers& pp = PressePapiers::DeNom("essai-contexte");
    ASSERT_TRUE(liste.tableViewWriteRowsWithIndexes(*liste.tableDetections(), {1}, pp));
    // A row with context is copied in reading order: before, text, after, with tabs between them.
    EXPECT_EQ(pp.Chaine(), "avant\tab\taprès");
}

TEST(PrismeDetections, UneRangeeChoisieChoisitSaPlageAuTourSuivant)
{
    // A hand-driven clock, so the delayed steps run when the test advances it and no real time is
    // spent.
    auto horloge = std::make_shared<testui::MinuteurFactice>();
    auto ancien = plat::ui::Minuteur::Installe(horloge);
    {
        // The inner block destroys the list before the former clock is put back, so its timers
        // never meet another clock.
        PrismeDetectionsView liste(false, Rect{0, 0, 400, 200});
        liste.ajouteDetection("a", 5, 3, std::nullopt);
        liste.ajouteDetection("b", 1, 2, std::nullopt);
        liste.rafraichisListeDetections();
        liste.tableDetections()->SelectionneLigne(1);
        // Choosing a row has queued work for the next turn of the loop, and has not run it yet.
        EXPECT_FALSE(horloge->Vide());
        horloge->Avance(std::chrono::milliseconds(1));
        // The rows sort as "b" at 1 and "a" at 5, so row 1 is the one added first.
        EXPECT_EQ(liste.Selection(), (std::vector<std::size_t>{1}));
        // The search bar: shown 0.1 s later, hidden again.
        EXPECT_FALSE(liste.barreRechercheEstAffichee());
        liste.actionPanneauRecherche();
        EXPECT_FALSE(liste.barreRechercheEstAffichee());
        // 150 ms passes the 100 ms delay with some room.
        horloge->Avance(std::chrono::milliseconds(150));
        EXPECT_TRUE(liste.barreRechercheEstAffichee());
        EXPECT_FALSE(liste.barreRecherche()->EstCachee());
        EXPECT_GT(liste.largeurMin(), 0);
        liste.setFiltre([](const PrismeDetectionsView::Rangee& r) { return r.texte == "a"; });
        EXPECT_EQ(liste.nombreRangeesArrangees(), 1);
        // Ending the search drops the filter and the "shown" state at once, but the bar itself is
        // hidden only after more time has passed.
        liste.simuleClicSurTermineRecherche();
        EXPECT_FALSE(liste.barreRechercheEstAffichee());
        EXPECT_EQ(liste.nombreRangeesArrangees(), 2);
        horloge->Avance(std::chrono::seconds(1));
        EXPECT_TRUE(liste.barreRecherche()->EstCachee());
        // With the bar gone there is no minimum width, which is written as -1.
        EXPECT_EQ(liste.largeurMin(), -1);
    }
    plat::ui::Minuteur::Installe(ancien);
}

TEST(RangeTriable, ComparaisonEgaliteIntersection)
{
    // Start and length, so this range covers 10 to 14, with 15 outside it.
    const RangeTriable a(10, 5);
    EXPECT_EQ(a.compare(RangeTriable(14, 3)), -1);
    // compare looks at the start alone: same start, other length gives 0. Equality needs isEqual,
    // which also checks the length.
    EXPECT_EQ(a.compare(RangeTriable(10, 1)), 0);
    EXPECT_EQ(a.compare(RangeTriable(5, 5)), 1);
    EXPECT_TRUE(a.isEqual(RangeTriable(10, 5)));
    EXPECT_FALSE(a.isEqual(RangeTriable(10, 4)));
    struct Cas {
        RangeTriable r;
        bool coupe;
    };
    // Touching is not meeting: a range from 15 and one ending at 9 do not count, while one ending
    // at 10 shares a single position and does. An empty range meets nothing, even at 12, inside
    // the other.
    for (const Cas& c : {Cas{{14, 3}, true}, Cas{{15, 2}, false}, Cas{{5, 5}, false}, Cas{{5, 6}, true},
                         Cas{{12, 0}, false}, Cas{{0, 100}, true}})
        EXPECT_EQ(a.intersecte(c.r), c.coupe) << c.r.location() << "," << c.r.length();
}

TEST(TableViewCorr, DeuxCadresPourDeuxSuites)
{
    TableViewCorr t(Rect{0, 0, 300, 200});
    t.MetsSource([] { return 10L; }, [](long, int) { return std::string("x"); });
    t.Recharge();
    // The true argument adds the row to the selection and does not replace it.
    for (long l : {2L, 3L, 4L, 7L}) t.SelectionneLigne(l, true);
    // Runs are given as first and last row, both included; a lone row is its own run.
    EXPECT_EQ(t.runsSelection(), (std::vector<std::pair<long, long>>{{2, 4}, {7, 7}}));
    const Rect f = t.RectDeLigne(2);
    const Rect l = t.RectDeLigne(4);
    // The frame is inset by 1 on either side and stops 1 short of the last row's bottom edge.
    EXPECT_EQ(t.rectSelection(2, 4), (Rect{f.x + 1, f.y, f.largeur - 2, (l.hauteur - 1) + (l.y - f.y)}));
    plat::ui::ContexteDessin c;
    t.Dessine(c, t.Limites());
    int cadres = 0;
    for (const auto& e : c.Liste())
        if (e.genre == plat::ui::ElementAffichage::Trace && e.epaisseur == 2) ++cadres;
    EXPECT_EQ(cadres, 2);
    EXPECT_EQ(t.HauteurLigne(), 16);
    EXPECT_EQ(t.couleurFond(), *donneCouleurListe(4));
    // No highlight colour for the cells, since the selection is shown by the frames.
    EXPECT_EQ(t._highlightColorForCell(), std::nullopt);
    // Without the focus, the pale colour.
    EXPECT_EQ(t.couleurSelection(), t.couleurSelectionInactive());
}

TEST(TableViewCorr, TabPasseAuSuivant)
{
    TableViewCorr t(Rect{0, 0, 300, 200});
    t.MetsSource([] { return 3L; }, [](long, int) { return std::string("x"); });
    t.Recharge();
    t.SelectionneLigne(1);
    // Without a next responder, Tab is reported as not handled.
    EXPECT_FALSE(t.ToucheEnfoncee(plat::ui::EvenementClavier{"\t"}));
    int suivant = 0;
    // Counts the calls and answers true, so the table's result is the one the responder gave.
    t.metsRepondeurSuivant([&](const plat::ui::EvenementClavier&) { return ++suivant > 0; });
    EXPECT_TRUE(t.ToucheEnfoncee(plat::ui::EvenementClavier{"\t"}));
    EXPECT_EQ(suivant, 1);
    EXPECT_EQ(t.LignesChoisies(), (std::set<long>{1}));
    // Other keys are still handled by the table itself: the down arrow moves the selection from 1
    // to 2.
    EXPECT_TRUE(t.ToucheEnfoncee(plat::ui::EvenementClavier{plat::ui::kToucheBas}));
    EXPECT_EQ(t.LignesChoisies(), (std::set<long>{2}));
}

TEST(CelluleCorr, LOvaleNeParaitQuAPartirDeDeux)
{
    struct Cas {
        std::uint32_t nb;
        bool ovale;
    };
    const Rect cadre{0, 0, 200, 16};
    for (const Cas& c : {Cas{0, false}, Cas{1, false}, Cas{2, true}, Cas{25, true}}) {
        CelluleCorr cellule(3, 5);
        cellule.setObjectValue(plat::ui::TexteAttribue("texte"));
        cellule.metsNbCas(c.nb);
        const Rect m = cellule.donneRectMoinsMarges(cadre);
        // 200 less the margins of 3 and 5 leaves 192, starting at 3.
        EXPECT_EQ(m, (Rect{3, 0, 192, 16}));
        const Rect t = cellule.rectTexte(cadre);
        if (c.ovale)
            EXPECT_DOUBLE_EQ(t.largeur, m.largeur - cellule.ovale()->cellSize().largeur - 2) << c.nb;
        else
            EXPECT_DOUBLE_EQ(t.largeur, m.largeur) << c.nb;
        const Rect o = cellule.donneRectOvale(m);
        // The badge runs 2 points into the right margin: its edge is at 3 + 192 + 2 = 197, 3 short
        // of the cell's. The rectangle is worked out the same way for counts of 0 and 1, when no
        // badge is drawn.
        EXPECT_DOUBLE_EQ(o.x + o.largeur, m.x + m.largeur + 5 - 3) << c.nb;
        plat::ui::ContexteDessin dc;
        cellule.drawInteriorWithFrame(dc, cadre);
        // The place of the badge answers the same for any of these counts; it is the badge's own
        // tracking that refuses a count below 2.
        EXPECT_EQ(cellule.hitTestForEvent(Point{o.x + 1, o.y + 1}, cadre), CelluleCorr::kTestContenuEtSuivi);
        EXPECT_EQ(cellule.hitTestForEvent(Point{4, 8}, cadre), 1);
    }
    // A copy makes its own badge.
    CelluleCorr a(7, 7);
    a.metsNbCas(3);
    a.metsCouleurDeFond(Couleur{1, 0, 0, 1});
    CelluleCorr b(a);
    // The badge is not shared: the copy has none until it is given a count. The colour, by
    // contrast, is copied.
    EXPECT_EQ(b.ovale(), nullptr);
    EXPECT_EQ(b.couleurDeFond(), a.couleurDeFond());
    b.metsNbCas(4);
    EXPECT_NE(b.ovale(), a.ovale());
    EXPECT_EQ(a.ovale()->nbCas(), 3u);
}

TEST(CelluleNbCas, TailleEtSuivi)
{
    CelluleNbCas badge;
    badge.metsNbCas(12);
    EXPECT_EQ(badge.texte(), "12");
    const double r = badge.rayonOvale();
    EXPECT_GT(r, 0);
    // The overlap is a quarter of the radius, and the badge is as high as the full circle, twice
    // the radius.
    EXPECT_DOUBLE_EQ(badge.empietementOvale(), 0.25 * r);
    EXPECT_DOUBLE_EQ(badge.cellSize().hauteur, 2 * r);
    int clics = 0;
    badge.metsCible([&](plat::ui::Vue*) { ++clics; });
    // A frame of exactly the badge's size, so its corners lie outside the rounded ends.
    const Rect cadre{0, 0, badge.cellSize().largeur, badge.cellSize().hauteur};
    const Point centre{cadre.largeur / 2, cadre.hauteur / 2};
    // A corner outside the rounded outline does not start.
    EXPECT_FALSE(badge.startTrackingAt(Point{0.1, 0.1}, cadre));
    // Leaving and coming back is allowed: where the button is released decides, and the target is
    // called once.
    EXPECT_TRUE(badge.trackMouse({centre, Point{100, 100}, centre}, cadre, nullptr));
    EXPECT_EQ(clics, 1);
    EXPECT_FALSE(badge.trackMouse({centre, Point{100, 100}}, cadre, nullptr));
    EXPECT_EQ(clics, 1);
    // Pressed, it darkens.
    const Couleur normale = badge.couleurCourante();
    EXPECT_EQ(normale, *donneCouleurListe(3));
    ASSERT_TRUE(badge.startTrackingAt(centre, cadre));
    EXPECT_TRUE(badge.enPression());
    EXPECT_LT(badge.couleurCourante().rouge, normale.rouge);
    // Dragging outside releases the pressed look while tracking goes on.
    badge.continueTracking(Point{100, 100}, cadre);
    EXPECT_FALSE(badge.enPression());
    // Stopped outside, so the target is not called and the count of clicks stays at 1.
    badge.stopTracking(Point{100, 100}, cadre, true, nullptr);
    EXPECT_EQ(clics, 1);
    badge.metsNbCas(1);
    // A badge of 1 refuses the press even at its centre.
    EXPECT_FALSE(badge.trackMouse({centre, centre}, cadre, nullptr));
    badge.metsCouleur(Couleur{0, 0, 1, 1});
    EXPECT_EQ(badge.couleurCourante(), (Couleur{0, 0, 1, 1}));
}

TEST(CelluleCorrPopup, SeulsLesDouzeDerniersPointsOuvrent)
{
    CelluleCorrPopup p;
    auto menu = std::make_shared<plat::ui::Menu>();
    for (const char* t : {"un", "deux", "trois"}) menu->AjouteElement(t);
    p.setMenu(menu);
    p.selectItemAtIndex(0);
    // The frame runs from 10 to 110, so its last 12 points begin at 98: a press at 97.9 is left to
    // the table, one at 98 opens the menu.
    const Rect cadre{10, 0, 100, 16};
    EXPECT_FALSE(p.trackMouse(Point{20, 8}, cadre, 2));
    EXPECT_FALSE(p.trackMouse(Point{97.9, 8}, cadre, 2));
    EXPECT_EQ(p.indexOfSelectedItem(), 0);
    // The last argument is the item picked in the open menu.
    EXPECT_TRUE(p.trackMouse(Point{98, 8}, cadre, 2));
    EXPECT_EQ(p.indexOfSelectedItem(), 2);
    // Item 7 does not exist among three. The press still counts as handled, since the menu opened,
    // but the earlier choice stays.
    EXPECT_TRUE(p.trackMouse(Point{109, 8}, cadre, 7));
    EXPECT_EQ(p.indexOfSelectedItem(), 2);
    p.metsDessineFond(true);
    p.metsCouleurDeFond(Couleur{1, 1, 1, 1});
    plat::ui::ContexteDessin c;
    p.drawWithFrame(c, cadre);
    // Checked after drawing on a white background, for which the light style is expected.
    EXPECT_TRUE(p.styleFondClair());
}

}  // namespace
