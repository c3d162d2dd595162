#pragma once
// The outline of the dictionaries window's results made of heading rows and
// data rows, fed by a DOutlineViewDataSource over a tree of LigneDOV and
// driven by a DOutlineViewDelegate. Over the model's outline it adds: arrow
// keys that move between data rows (Command+arrow: to the first row of the
// next list), headings that open and close with one click, truncation rows
// under the pointing hand, opening or closing every row, the client side of
// the find panel, Copy as text, the context menu of the clicked row,
// centring of the selection, a saved state of the whole view, and printing
// as paginated lists: every open row at the view's row height in its
// columns, with the page header, the column titles, the note and the
// footer.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/ContratImpression.h"
#include "app/shell/DPanneauRecherche.h"
#include "dictionaries/window/outline/CelluleDOV.h"
#include "dictionaries/window/outline/ColonneDOV.h"
#include "dictionaries/window/outline/EtatDOutlineView.h"
#include "dictionaries/window/outline/LigneDOV.h"
#include "platform/ui/Imprimable.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueArborescente.h"
#include "platform/ui/VueEnTeteTable.h"

class DOutlineViewDataSource;
class DOutlineViewDelegate;

class DOutlineView : public plat::ui::VueArborescente,
                     public plat::ui::Imprimable,
                     public RecoitInitImpression,
                     public RecoitFinImpression,
                     public ClientRecherche,
                     public plat::ui::SourceEnTete {
public:
    explicit DOutlineView(plat::ui::Rect cadre = {});
    ~DOutlineView() override;

    // ---- Layout (not owned: the tab keeps its data source and delegate).
    void setDataSource(DOutlineViewDataSource* source);
    DOutlineViewDataSource* dataSource() const { return monDataSource; }
    void setDelegate(DOutlineViewDelegate* delegue) { monDelegue = delegue; }
    DOutlineViewDelegate* delegate() const { return monDelegue; }
    void ajouteColonne(ColonneDOV colonne);
    const std::vector<ColonneDOV>& tableColumns() const { return mesColonnes; }
    std::vector<ColonneDOV>& tableColumns() { return mesColonnes; }
    const ColonneDOV* tableColumnWithIdentifier(const std::string& identifiant) const;
    // Rows of their own heights (asked of the delegate) or one height.
    void MetsLignesDeHauteursVariables(bool oui);
    bool permetLignesDeHauteursVariables() const { return mesLignesVariables; }
    double rowHeight() const { return HauteurLigne(); }
    void setRowHeight(double h);
    plat::ui::Menu& menu() { return monMenu; }
    // Expires when the view goes (its owner may outlive it, or go first).
    std::weak_ptr<bool> Jeton() const { return monJeton; }

    // ---- The outline's own operations, on rows.
    // Reads the tree again (the open rows of a tree handed over since are
    // forgotten).
    void reloadData();
    bool isItemExpandable(const LigneDOV* item) const;
    bool isItemExpanded(const LigneDOV* item) const { return EstDeveloppe(item); }
    void expandItem(LigneDOV* item);
    void collapseItem(LigneDOV* item);
    long rowForItem(const LigneDOV* item) const { return LigneDItem(item); }
    LigneDOV* itemAtRow(long ligne) const;
    long selectedRow() const { return LigneChoisie(); }
    // The row of the last click (-1 outside the rows).
    long clickedRow() const { return maLigneCliquee; }
    // The modifiers (ModificateurClavier) held at the last click.
    unsigned modificateursDernierClic() const { return mesModificateursClic; }
    // Selects only that row (out of range: nothing), or none.
    void selectRow(long ligne);
    void deselectAll();
    void scrollRowToVisible(long ligne);
    const std::vector<DescripteurTri>& sortDescriptors() const { return mesDescripteurs; }
    // The data source is told (it sorts and reloads).
    void setSortDescriptors(std::vector<DescripteurTri> descripteurs);
    // A click on a column's header: sorts by its identifier ascending, or
    // the other way when it already sorts by it.
    void cliqueEnTete(const std::string& identifiant);
    // The columns' header: each column's title and width, the first sort
    // key's column marked with its direction; a click on a column is
    // cliqueEnTete on its identifier.
    std::vector<plat::ui::ColonneEnTete> ColonnesEnTete() const override;
    void CliqueColonneEnTete(int colonne) override;

    // ---- Clicks and keys.
    void premierClicSurConteneur(bool oui) { monPremierClicSurConteneur = oui; }
    bool dernierClicSurConteneur() const { return monPremierClicSurConteneur; }
    // Up and Down move between data rows, with Command to the first row of
    // the next list; with Shift or Option, or another key, the table's
    // handling.
    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    // Type-select keeps to the rows the delegate lets a person select.
    bool LigneChoisissable(long ligne) const override;
    // A click: the triangle opens or closes; on a row the row is selected
    // when the delegate lets it, then the delegate's click action (two
    // clicks: its double-click action).
    bool CliqueEnPoint(plat::ui::Point p, int nbClics, unsigned modificateurs) override;
    bool CliqueRelache(plat::ui::Point p, double delai, unsigned modificateurs) override;
    // The release: a heading that the click did not reach opens or closes.
    bool SourisRelachee(plat::ui::Point p) override;
    // Opening or closing a row keeps the selected rows that stay shown
    // selected (the delegate hears of a change only when one goes).
    void Developpe(Item item) override;
    void Replie(Item item) override;

    void ouvreOuFermeLigne(LigneDOV* item);
    void ouvreLigneEtEnfants(LigneDOV* item, bool slmtParDefaut);
    void ouvreToutesLesLignes(bool slmtParDefaut);
    void fermeToutesLesLignes();
    void ouvreToiEtTesAscendants(LigneDOV* item);
    void selectionnePremiereFeuille();
    bool selectionneProchaineLigne(bool versLeBas);
    void selectionnePremiereLigneConteneurSuivant(bool versLeBas);
    LigneDOV* donneItemSelectionne() const;
    std::vector<LigneDOV*> donneItemsSelectionnes() const;
    void remetsSelection(const LigneDOV* item);
    void scrolleJusquAItem(const LigneDOV* item);
    // The pointing hand over the first column of a truncation row.
    std::string Curseur(plat::ui::Point p) const override;

    // ---- Saved state.
    std::unique_ptr<EtatDOutlineView> donneEtat() const;
    void retablisEtat(const EtatDOutlineView& etat);

    // ---- Searches.
    std::optional<bool> contientSeulement() override;
    std::optional<std::string> donneSelection() override;
    std::optional<bool> cherche(const std::string& texte, int direction, bool respecterCasse, bool boucle,
                                int typeRecherche) override;
    plat::ui::Vue* VueDuClient() override { return this; }
    bool chercheParFonction(sParamRechercheDOV::Fonction fonction, void* contexte);
    bool chercheAvecParam(sParamRechercheDOV& p);

    // ---- Copy, drag, menu, centring.
    void copy();
    void copy(plat::ui::PressePapiers& pp);
    unsigned draggingSourceOperationMaskForLocal(bool local) const;
    bool GlisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp) override;
    // The menu at a point of the bounds: the row under it selected first
    // (when the delegate lets it); below the rows the selection cleared.
    plat::ui::Menu* menuForEvent(plat::ui::Point p);
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override { return menuForEvent(p); }
    void centerSelectionInVisibleArea();

    // ---- Drawing and printing.
    std::vector<double> LargeursColonnes() const override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    // The cell of a row and column as the delegate prepares it.
    CelluleDOV CellulePour(const ColonneDOV& colonne, LigneDOV& item, bool enSurbrillance);

    void initImpression() override;
    void finImpression() override;
    bool ConnaitPages(int& premiere, int& derniere) override;
    plat::ui::Rect RectPourPage(int page) override;
    double AjusteHauteurPage(double haut, double bas, double limite) override;
    void DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille) override;
    std::optional<std::string> TitreTravail() const override { return monTitreTravail; }
    void MetsTitreTravail(std::optional<std::string> titre) { monTitreTravail = std::move(titre); }

    std::vector<RangeeImprimee> rangees();
    long nombreDeRangees() { return static_cast<long>(rangees().size()); }
    plat::ui::Rect rectPourUneRangee(long index) const;
    void dessineRangee(plat::ui::ContexteDessin& c, const RangeeImprimee& rangee, long index);
    const std::vector<double>& largeursDesColonnesPourImpression();
    // The page geometry of the current print operation (else of the shared
    // print information).
    plat::ui::Taille tailleDuPapier() const;
    double margeHaut() const;
    double margeBas() const;
    double margeGauche() const;
    double margeDroite() const;
    double hauteurDeLaZoneImprimable() const;
    double largeurDeLaZoneImprimable() const;
    double hauteurDUneRangee() const { return rowHeight(); }
    // At least one row a page, however small the printable height.
    long rangeesParPage() const;
    // The footer band: 44 with a note shown, else 20.
    double hauteurNote() const;
    const std::optional<plat::ui::TexteAttribue>& noteAImprimer() const { return maNoteAImprimer; }

private:
    bool EnImpression() const;
    void DessineCellule(plat::ui::ContexteDessin& c, const ColonneDOV& colonne, const CelluleDOV& cellule,
                        const plat::ui::Rect& r, bool police10);
    void DefileVers(plat::ui::Point p);
    template <class F>
    void GardeSelection(F&& f);

    bool monPremierClicSurConteneur = false;
    std::optional<std::vector<double>> mesLargeursImpression;
    std::optional<plat::ui::TexteAttribue> maNoteAImprimer;
    plat::ui::Rect monFrameAvantImpression{};
    plat::ui::Point maPositionScroll{};

    DOutlineViewDataSource* monDataSource = nullptr;
    DOutlineViewDelegate* monDelegue = nullptr;
    std::vector<ColonneDOV> mesColonnes;
    std::vector<DescripteurTri> mesDescripteurs;
    bool mesLignesVariables = false;
    long maLigneCliquee = -1;
    unsigned mesModificateursClic = 0;
    bool monClicEnvoye = false;
    bool maSelectionMuette = false;
    const DOutlineViewDataSource* maSourceConnue = nullptr;
    unsigned long maGenerationConnue = 0;
    plat::ui::Menu monMenu;
    std::optional<std::string> monTitreTravail;
    std::shared_ptr<bool> monJeton = std::make_shared<bool>(true);
};
