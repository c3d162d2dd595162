#pragma once
// The list of corrections: one row per underline record the controller
// lists, in the order it gives them: the detection's text, its replacement
// or, with several proposals, a pop-up on the chosen one, and a badge with
// the number of detections grouped with it. The array controller shows the
// rows of listed records (listed, not erased, active or corrected), or the
// members of the current multiple detection, and those the search keeps.
// A row never outlives its record: the controller removes it first.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/corrector/window/CelluleCorr.h"
#include "app/corrector/window/CelluleCorrPopup.h"
#include "app/corrector/window/DetectionsView.h"
#include "platform/ui/TexteAttribue.h"

class Souligne;

namespace plat::ui {
class Menu;
class PressePapiers;
}  // namespace plat::ui

class CorrectionDetectionsView : public DetectionsView {
public:
    // The text of a record and its proposals, with the chosen one.
    struct TexteDetection {
        std::string texte;
        std::vector<std::string> propositions;
        int choix = 0;
    };
    using LecteurDetection = std::function<TexteDetection(const Souligne&)>;

    // One row (the row dictionary).
    struct Rangee {
        plat::ui::TexteAttribue premiereColonne;
        // The replacement when there is at most one proposal.
        plat::ui::TexteAttribue deuxiemeColonne;
        // With two proposals or more: the chosen one's index, and the menu.
        int choix = -1;
        std::shared_ptr<plat::ui::Menu> leMenu;
        Souligne* detect = nullptr;
        bool estVisible = false;
        bool estSurligneTemporairement = false;
        std::uint32_t nbDetectionsMultiples = 0;
    };
    using Predicat = std::function<bool(const Rangee&)>;

    static const char* preteNomNib() { return "CorrectionDetections"; }
    static constexpr const char* kCol1 = "Col1";
    static constexpr const char* kCol2 = "Col2";

    explicit CorrectionDetectionsView(plat::ui::Rect cadre = {});
    ~CorrectionDetectionsView() override;

    // How records give their texts (the window's records by default).
    static void MetsLecteur(LecteurDetection lecteur);
    static TexteDetection LisDetection(const Souligne& s);

    // ---- Rows
    std::shared_ptr<Rangee> donneDonnees(Souligne* souligne) const;
    // The records after the row of `precedente` (first when null), or at
    // the end; the table shows them at the next rafraichisListeDetections.
    void ajouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin, Souligne* precedente);
    // Removes the rows of the records; every row with null.
    void oteDetectionsDansListe(const std::vector<Souligne*>* soulignes);
    // Removes every row after the row of `souligne` (every row when it is
    // null or has none).
    void oteDetectionsApres(Souligne* souligne);
    // The rows' records read again (their changed marks cleared), then the
    // array controller arranges again.
    void actualiseListeDetections();
    void rafraichisTout();
    void rafraichisTable();
    void rafraichisListeDetections() override;
    void selectionneDetectionDansListe(Souligne* souligne);
    // The records of the selected rows, in list order, appended.
    void donneDetectionsSelectionnees(std::vector<Souligne*>& soulignes) const;
    // 1 + the index of the record's row; 0 for none.
    long donneIndexDetectSuiv(const Souligne* souligne) const;
    // The arranged row at an index; null out of range.
    const Rangee* objectAtIndex(long index) const;

    // ---- Filter
    void setPredicatRecherche(std::optional<Predicat> predicat);
    // The members of a multiple detection (none: the listed rows).
    void setPredicatDetectionsMultiples(std::optional<std::set<const Souligne*>> membres);
    bool aPredicatDetectionsMultiples() const { return mesMembresMultiples.has_value(); }
    void calculePredicatDetectionsMultiples();
    void recalculePredicat();

    // ---- Table
    long nombreRangeesArrangees() const override { return static_cast<long>(mesArrangees.size()); }
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee) override;
    // The cell of a row: a pop-up for "Col2" of a row with a menu, else
    // null (the column's own cell).
    std::unique_ptr<CelluleCorrPopup> tableViewDataCellForTableColumn(const std::string& colonne, long rangee) const;
    // The column's own cell ("Col1" or "Col2"); null for another.
    CelluleCorr* celluleColonne(const std::string& colonne);
    // The cell set for the row: its background and, for "Col2", its count.
    void tableViewWillDisplayCell(CelluleCorr& cellule, const std::string& colonne, long rangee) const;
    void tableViewWillDisplayCell(CelluleCorrPopup& cellule, const std::string& colonne, long rangee) const;
    plat::ui::Couleur couleurDeFondRangee(long rangee) const;
    // A choice made in the pop-up of a row ("Col2", with a menu).
    void tableViewSetObjectValue(const std::string& colonne, long rangee, int valeur);
    bool tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                       plat::ui::PressePapiers& pp) override;
    // The texts and attributes copying writes.
    std::optional<plat::ui::TexteAttribue> texteDesRangees(const std::set<long>& rangees) const;

    // ---- Actions
    void doubleClicDetection() override;
    // The badge of a row clicked: the row selected, the multiple detection
    // shown or dropped.
    void cliqueSurNbCas(long rangee);
    // A click along a path in the badge of "Col2" of a row.
    bool cliqueDansBadge(long rangee, const std::vector<plat::ui::Point>& chemin);
    void changeDeChoixAvecClavier(int direction);
    void moveLeft() { changeDeChoixAvecClavier(-1); }
    void moveRight() { changeDeChoixAvecClavier(1); }
    // The header's pop-up: its menu ("Liste") and its chosen item (-1).
    const plat::ui::Menu* menuTitre() const { return monMenuTitre.get(); }
    int choixTitre() const { return monChoixTitre; }

    // ---- What the tests and the window read
    // The records of every row, in list order.
    std::vector<Souligne*> Rangees() const;
    // The records of the rows shown (arranged).
    std::vector<Souligne*> RangeesVisibles() const;
    const std::vector<std::shared_ptr<Rangee>>& RangeesArrangees() const { return mesArrangees; }
    // The record of the first selected row.
    Souligne* Selection() const;
    static bool EstVisible(const Souligne& s);
    std::string ValeurArbre() const override;

protected:
    // What the list tells the controller.
    virtual void envoieSelection(const std::vector<Souligne*>& soulignes);
    virtual void envoieChoix(Souligne* souligne, int choix, bool clavier);
    virtual void envoieBascule(Souligne* souligne);
    void selectionAChange() override;
    void ajusteTitreListe() override;
    void donneContenu() override;

private:
    void RemplisRangee(Rangee& r, Souligne* s) const;
    template <class C>
    void PrepareCellule(C& cellule, const std::string& colonne, long rangee) const;
    bool Garde(const Rangee& r) const;
    // The array controller filters and orders again.
    void Arrange();
    void CalculePredicat() { Arrange(); }

    std::vector<std::shared_ptr<Rangee>> mesRangees;
    // The array controller's content and arranged rows.
    std::vector<std::shared_ptr<Rangee>> monContenu;
    std::vector<std::shared_ptr<Rangee>> mesArrangees;
    std::optional<Predicat> monPredicatRecherche;
    std::optional<std::set<const Souligne*>> mesMembresMultiples;
    plat::ui::AttributsTexte mesAttributsDefaut;
    plat::ui::AttributsTexte mesAttributsGrasDefaut;
    std::unique_ptr<CelluleCorr> maCelluleCol1;
    std::unique_ptr<CelluleCorr> maCelluleCol2;
    std::shared_ptr<plat::ui::Menu> monMenuTitre;
    int monChoixTitre = -1;
};
