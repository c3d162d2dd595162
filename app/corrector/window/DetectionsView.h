#pragma once
// The base of the corrector's detection lists under the text: a details
// panel whose rows the window fills on the controller's behalf. The rows
// reach the table (the array controller's content) only at
// rafraichisListeDetections; a header strip above the table shows the
// list's title, and a search bar below it is shown on demand (0.1 s later,
// growing in 0.25 s). Two flags break the loop between the list's selection
// and the text's: ignoreChgmtSel while the list changes its own content or
// selection, jeProvoqueChgmtSel while it tells the controller. The calls it
// received are kept by name in order. Main thread only.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/corrector/window/PanneauDetails.h"
#include "app/shell/TexoTableView.h"
#include "platform/ui/Minuteur.h"

class CtrlCorrecteur;
class FenCorrecteurCocoa;
class TableViewCorr;

namespace plat::ui {
class AnimationDeVues;
class Menu;
}  // namespace plat::ui

class DetectionsView : public PanneauDetails, public SourceTexoTable, public DelegueTexoTable {
public:
    static constexpr double kDelaiBarre = 0.1;
    static constexpr double kDureeAnimationBarre = 0.25;
    static constexpr double kHauteurEntete = 17;
    static constexpr double kHauteurBarreRecherche = 26;
    // The width of the search bar's done button.
    static constexpr double kLargeurBoutonTermine = 60;

    explicit DetectionsView(plat::ui::Rect cadre = {}, std::string role = "liste-detections");
    ~DetectionsView() override;

    // The rows changed since the table last received them.
    bool detectionsModifiees() const { return mesDetectionsModifiees; }
    // The table gets the rows again.
    virtual void rafraichisListeDetections();
    void initScroll();
    void centreSelectionDansListe();

    TableViewCorr* tableDetections() const { return maTableDetections; }
    // The header strip's column title.
    const std::string& titreEntete() const { return monTitreEntete; }
    // The rows arranged by the array controller, and its selection (indices
    // of arranged rows).
    virtual long nombreRangeesArrangees() const { return 0; }
    const std::set<long>& selectionIndexes() const { return maSelection; }
    // The array controller's selection set (by the table or the list); the
    // list reacts unless ignoreChgmtSel.
    void setSelectionIndexes(const std::set<long>& lignes);
    bool ignoreChgmtSel() const { return monIgnoreChgmtSel; }
    bool jeProvoqueChgmtSel() const { return monJeProvoqueChgmtSel; }

    // ---- Search bar
    void actionPanneauRecherche();
    bool barreRechercheEstAffichee() const;
    void afficheBarreRecherche();
    void cacheBarreRecherche();
    virtual void clicSurTermineRecherche();
    void simuleClicSurTermineRecherche() { clicSurTermineRecherche(); }
    plat::ui::Vue* barreRecherche() const { return maBarreRecherche; }
    // The minimum width given to the list's split subview (-1: none).
    double largeurMin() const { return maLargeurMin; }
    void ajusteLargeurMin(double largeur);

    // ---- The table's source and delegate
    long numberOfRowsInTableView(TexoTableView&) override { return nombreRangeesArrangees(); }
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable&, long) override { return {}; }
    // Context menus: the list becomes the first responder; the window's
    // menu of kind 1 for a row, 3 for the empty area (none while the
    // window has no context menus).
    std::optional<plat::ui::Menu*> tableViewMenuForTableColumn(TexoTableView&, const ColonneTable*, long) override;
    std::optional<plat::ui::Menu*> tableViewMenuPourAucuneRangee(TexoTableView&) override;
    // The double action of the table.
    virtual void doubleClicDetection() {}

    const std::vector<std::string>& Appels() const { return mesAppels; }
    int Compte(const std::string& nom) const
    {
        int n = 0;
        for (const std::string& a : mesAppels) n += a == nom ? 1 : 0;
        return n;
    }

protected:
    void Note(const char* nom) { mesAppels.emplace_back(nom); }
    // The array controller's observers.
    virtual void selectionAChange() {}
    virtual void ajusteTitreListe() {}
    // The content given to the array controller.
    virtual void donneContenu() {}
    void metsTitreEntete(std::string titre) { monTitreEntete = std::move(titre); }
    // The selection set without telling anyone (the table follows).
    void prendsSelection(const std::set<long>& lignes);
    // The table reads the arranged rows again.
    void rechargeTable();

    struct Drapeau {
        bool& d;
        bool avant;
        explicit Drapeau(bool& drapeau) : d(drapeau), avant(drapeau) { d = true; }
        ~Drapeau() { d = avant; }
    };

    bool mesDetectionsModifiees = false;
    bool monIgnoreChgmtSel = false;
    bool monJeProvoqueChgmtSel = false;
    TableViewCorr* maTableDetections = nullptr;

private:
    std::vector<std::string> mesAppels;
    std::string monTitreEntete;
    std::set<long> maSelection;
    plat::ui::Vue* maBarreRecherche = nullptr;
    double maHauteurBarreRecherche = kHauteurBarreRecherche;
    double maLargeurMin = -1;
    bool maBarreAffichee = false;
    plat::ui::Minuteur::Id monMinuteurBarre = 0;
    std::unique_ptr<plat::ui::AnimationDeVues> monAnimation;
};
