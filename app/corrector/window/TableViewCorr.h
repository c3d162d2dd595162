#pragma once
// The table of the detection lists: it draws its own selection, a frame of
// two points around each run of consecutive selected rows (blue with the
// focus, pale blue without) instead of the system's highlight, its
// background and rows in the list colour 4 with white horizontal grid
// lines, rows 16 high, and passes Tab on to the next responder.

#include <functional>
#include <utility>
#include <vector>

#include "app/shell/TexoTableView.h"
#include "platform/ui/AttributsTexte.h"
#include "platform/ui/ChoixCellules.h"

class CelluleCorr;

class TableViewCorr : public TexoTableView, public plat::ui::ChoixCellules {
public:
    static constexpr double kHauteurRangee = 16;

    explicit TableViewCorr(plat::ui::Rect cadre = {});

    const plat::ui::AttributsTexte& attributsDefaut() const { return mesAttributsDefaut; }
    const plat::ui::Couleur& couleurSelectionActive() const { return maCouleurSelectionActive; }
    const plat::ui::Couleur& couleurSelectionInactive() const { return maCouleurSelectionInactive; }
    // The colour of the frames now: active when the table is the first
    // responder of a main and key window.
    plat::ui::Couleur couleurSelection() const;
    const plat::ui::Couleur& couleurFond() const { return maCouleurFond; }
    void prendsCelluleTracking(CelluleCorr* cellule) { maCelluleTracking = cellule; }
    CelluleCorr* celluleTracking() const { return maCelluleTracking; }

    // The runs of consecutive selected rows, first and last.
    std::vector<std::pair<long, long>> runsSelection() const;
    // The frame of one run.
    plat::ui::Rect rectSelection(long debut, long fin) const;
    void dessineSelDebut(plat::ui::ContexteDessin& c, long debut, long fin) const;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // No system highlight.
    void highlightSelectionInClipRect(plat::ui::ContexteDessin&, const plat::ui::Rect&) const {}
    std::optional<plat::ui::Couleur> _highlightColorForCell() const { return std::nullopt; }

    // Tab goes to the next responder; other keys to the table.
    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    void metsRepondeurSuivant(std::function<bool(const plat::ui::EvenementClavier&)> r)
    {
        monRepondeurSuivant = std::move(r);
    }
    // The left and right arrows (moveLeft:, moveRight:) go to the list:
    // -1 and +1.
    void metsDeplacementLateral(std::function<void(int)> f) { monDeplacementLateral = std::move(f); }
    // The double action (doubleClicDetection:).
    void metsDoubleAction(std::function<void()> action) { maDoubleAction = std::move(action); }
    void doubleClic()
    {
        if (maDoubleAction) maDoubleAction();
    }

    // The pop-up cells of the rows as a back end reads them: given by the
    // list (none without).
    using FournisseurChoix = std::function<bool(long, std::vector<std::string>&, int&, plat::ui::Rect&)>;
    void metsChoixCellules(FournisseurChoix fournisseur, std::function<void(long, int)> choix)
    {
        monFournisseurChoix = std::move(fournisseur);
        monChoix = std::move(choix);
    }
    bool ChoixDeRangee(long rangee, std::vector<std::string>& choix, int& choisi, plat::ui::Rect& cadre) const override
    {
        return monFournisseurChoix && monFournisseurChoix(rangee, choix, choisi, cadre);
    }
    void ChoisisDansRangee(long rangee, int index) override
    {
        if (monChoix) monChoix(rangee, index);
    }

private:
    plat::ui::Couleur maCouleurSelectionActive{0.263, 0.424, 0.639, 1};
    plat::ui::Couleur maCouleurSelectionInactive{0.584, 0.659, 0.753, 1};
    plat::ui::Couleur maCouleurFond;
    plat::ui::AttributsTexte mesAttributsDefaut;
    CelluleCorr* maCelluleTracking = nullptr;
    std::function<bool(const plat::ui::EvenementClavier&)> monRepondeurSuivant;
    std::function<void()> maDoubleAction;
    std::function<void(int)> monDeplacementLateral;
    FournisseurChoix monFournisseurChoix;
    std::function<void(long, int)> monChoix;
};
