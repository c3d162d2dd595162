#pragma once
// The table of the application's lists: its delegate may take the arrow
// keys, Home and End scroll, the selected rows copy through the data
// source, the delegate may trim the drag image or choose its columns, a
// context menu per row or for the empty area, centring of the selected
// row, and its own printing: rows laid out from the top of each page,
// column widths fitted to the printable width, a header with the job title
// and the column titles, and the shared note and footer.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell/ColonneTable.h"
#include "app/shell/ContratImpression.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/ImageDessinee.h"
#include "platform/ui/Imprimable.h"
#include "platform/ui/InfoImpression.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueTable.h"

namespace plat::ui {
class Menu;
class PressePapiers;
}  // namespace plat::ui

class TexoTableView;

class SourceTexoTable {
public:
    virtual ~SourceTexoTable() = default;
    virtual long numberOfRowsInTableView(TexoTableView& table) = 0;
    virtual plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                         long rangee) = 0;
    // Writes the rows to the pasteboard; false when it wrote nothing.
    virtual bool tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>&, plat::ui::PressePapiers&)
    {
        return false;
    }
};

// Every message is optional: none (the default) means the delegate does not
// answer it.
class DelegueTexoTable {
public:
    virtual ~DelegueTexoTable() = default;
    // Whether the table may handle the key.
    virtual std::optional<bool> texoTableViewRecoitLEvenementKeyDown(TexoTableView&, const plat::ui::EvenementClavier&)
    {
        return std::nullopt;
    }
    virtual std::optional<std::shared_ptr<plat::ui::ImageDessinee>> tableViewTronqueImageDrag(
        TexoTableView&, const std::shared_ptr<plat::ui::ImageDessinee>&)
    {
        return std::nullopt;
    }
    virtual std::optional<std::vector<const ColonneTable*>> tableViewDonneColonnesDrag(TexoTableView&)
    {
        return std::nullopt;
    }
    virtual std::optional<plat::ui::Menu*> tableViewMenuPourAucuneRangee(TexoTableView&) { return std::nullopt; }
    virtual std::optional<plat::ui::Menu*> tableViewMenuForTableColumn(TexoTableView&, const ColonneTable*, long)
    {
        return std::nullopt;
    }
    virtual std::optional<bool> tableViewShouldSelectRow(TexoTableView&, long) { return std::nullopt; }
    virtual void tableViewWillDisplayCell(TexoTableView&, CelluleTable&, const ColonneTable&, long) {}
    // A click on the column's header.
    virtual void tableViewDidClickTableColumn(TexoTableView&, const ColonneTable&) {}
};

class TexoTableView : public plat::ui::VueTable,
                      public plat::ui::Imprimable,
                      public RecoitInitImpression,
                      public RecoitFinImpression,
                      public plat::ui::SourceEnTete {
public:
    explicit TexoTableView(plat::ui::Rect cadre = {});

    void setDataSource(SourceTexoTable* source);
    void setDelegate(DelegueTexoTable* delegue) { delegue_ = delegue; }
    SourceTexoTable* dataSource() const { return source_; }
    DelegueTexoTable* delegate() const { return delegue_; }
    ColonneTable& ajouteColonne(ColonneTable colonne);
    // The columns of that identifier leave the table, with their sort
    // indicator (none: nothing).
    void retireColonne(const std::string& identifiant);
    // The header title of the columns of that identifier (none: nothing).
    void setTitreColonne(const std::string& identifiant, const std::string& titre);
    // The sort indicator of a column's header: 1 ascending, -1 descending,
    // 0 none; an identifier the table has no column of is not kept.
    void setIndicatorImage(int tri, const std::string& identifiant);
    int indicatorImageInTableColumn(const std::string& identifiant) const;
    // The columns' header: the columns' titles, widths and indicators; a
    // click on one is the delegate's tableViewDidClickTableColumn.
    std::vector<plat::ui::ColonneEnTete> ColonnesEnTete() const override;
    void CliqueColonneEnTete(int colonne) override;
    const std::vector<ColonneTable>& colonnes() const { return colonnes_; }
    // The columns' own widths (the bounds' width when it has none).
    std::vector<double> LargeursColonnes() const override;
    // The room between two cells: each cell's text is drawn inset by half
    // of it on each side (across for the width, down for the height); no
    // room by default. Negative sizes count as none.
    plat::ui::Taille intercellSpacing() const { return espacement_; }
    void setIntercellSpacing(plat::ui::Taille espacement);
    void setMenu(plat::ui::Menu* menu) { menu_ = menu; }
    plat::ui::Menu* menu() const { return menu_; }
    // Reads the rows again and sizes the table to them.
    void reloadData();

    // Keys and selection.
    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    // Type-select asks the delegate's tableViewShouldSelectRow.
    bool LigneChoisissable(long ligne) const override;
    void selectionneProchaineLigne();
    void copy();
    bool acceptsFirstResponder() const;
    void scrollSelectionToVisibleAndCenter();
    void centerSelectionInVisibleArea();
    void scrollRowToVisible(long rangee);

    // Drag.
    unsigned draggingSourceOperationMaskForLocal(bool local) const;
    std::shared_ptr<plat::ui::ImageDessinee> dragImageForRows(const std::set<long>& rangees);
    std::shared_ptr<plat::ui::ImageDessinee> dragImageForRowsWithIndexes(
        const std::set<long>& rangees, const std::vector<const ColonneTable*>& colonnes);

    // The context menu of a right-click at a point of the bounds.
    plat::ui::Menu* menuForEvent(plat::ui::Point p);
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override { return menuForEvent(p); }

    // Printing.
    void initImpression() override;
    void finImpression() override;
    plat::ui::Taille tailleDuPapier() const { return Info().papier; }
    double margeHaut() const { return Info().margeHaut; }
    double margeBas() const { return Info().margeBas; }
    double margeGauche() const { return Info().margeGauche; }
    double margeDroite() const { return Info().margeDroite; }
    double hauteurDeLaZoneImprimable() const;
    double largeurDeLaZoneImprimable() const;
    double hauteurDUneRangee() const { return HauteurLigne(); }
    // At least 1: a row taller than the page gets a page of its own.
    long rangeesParPage() const;
    long nombreDeRangees();
    plat::ui::Rect rectPourUneRangee(long r) const;
    const std::vector<double>& largeursDesColonnesPourImpression();
    void dessineRangee(plat::ui::ContexteDessin& c, long r);
    const std::optional<plat::ui::TexteAttribue>& noteAImprimer() const { return noteAImprimer_; }

    bool ConnaitPages(int& premiere, int& derniere) override;
    plat::ui::Rect RectPourPage(int page) override;
    double AjusteHauteurPage(double haut, double bas, double limite) override;
    void DessineBordurePage(plat::ui::ContexteDessin& c, plat::ui::Taille taille) override;
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
    bool SourisEnfoncee(plat::ui::Point p) override;

    // The column under an x of the bounds (screen widths); -1.
    long colonneEnX(double x) const;

private:
    const plat::ui::InfoImpression& Info() const;
    bool EnImpression() const;
    // The frame as tall as the rows, as wide as the columns at least.
    void TailleAuxLignes();
    // The row's cells, each column at its width from x, at y, in a row of
    // that height.
    void DessineCellules(plat::ui::ContexteDessin& c, long r, double x, double y, double hauteur,
                         const std::vector<const ColonneTable*>& colonnes, const std::vector<double>& largeurs,
                         bool pourImpression);

    SourceTexoTable* source_ = nullptr;
    DelegueTexoTable* delegue_ = nullptr;
    std::vector<ColonneTable> colonnes_;
    std::map<std::string, int> indicateurs_;
    plat::ui::Taille espacement_{0, 0};
    plat::ui::Menu* menu_ = nullptr;
    std::optional<std::vector<double>> largeursDesColonnesPourImpression_;
    std::optional<plat::ui::TexteAttribue> noteAImprimer_;
    plat::ui::Rect monFrameAvantImpression_{};
    plat::ui::Point maPositionScroll_{};
};
