#pragma once
// The texteur of a spreadsheet: the text cells of the active sheet that
// the selection names, laid end to end as the linear text (FeuilleDeCalcul),
// each cell a box. A single selected cell with text is the whole text; a
// single empty cell (or a cell without text) stands for every text cell of
// the sheet; a range or several ranges are read as selected. What is read
// is always bounded by the smallest rectangle holding the sheet's text
// cells.
//
// The texteur never fails to be made: an error while it is made or while
// it reads marks it dead (DocEstMort true, nothing read), and the error
// word tells why (3 for a missing interface, 1 for an error of the suite).
// Corrections and dictionary replacements are written into the cells.

#include <memory>

#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

#include "hostplugins/bureautique/FeuilleDeCalcul.h"
#include "hostplugins/bureautique/InterfaceTexteurOpenOffice2.h"

class TexteurOpenOffice2_Calc : public InterfaceTexteurOpenOffice2 {
public:
    TexteurOpenOffice2_Calc(const com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext>& contexte,
                            std::int32_t classeHote);
    ~TexteurOpenOffice2_Calc() override;

    std::int32_t CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta, const UniChar* texte,
                                    std::int32_t drapeau) override;
    bool DocEstMort() override;
    UniChar* DonneBloc(std::int32_t de, std::int32_t a) override;
    void LibereTampon(UniChar* tampon) override;
    void ReinitialiseTexteur(std::int32_t drapeau) override;
    bool PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte) override;
    // Lets go of the document: the texteur is dead and holds nothing of it;
    // the server forgets it.
    void RompsLienTexteur() override;
    void SelectionneIntervalle(std::int32_t de, std::int32_t a) override;
    std::int32_t TailleBlocDeTexte() override;
    std::int32_t DonnePosFinBoite(std::int32_t position) override;
    void InitPourCorrecteur() override;
    void InitPourOutils() override;
    bool PermetsRetourDeCharriot() override;
    void RemplaceMot(const UniChar* texte) override;
    void RetourneAuTexteur() override;
    void SelectionneApresRemplace(std::int32_t position) override;
    bool SynchronisePositions() override;
    std::int32_t DonneIdDocument() override;
    UniChar* DonneTitreDoc(std::int32_t& longueur) override;

    bool EstMort() const { return monEstMort; }
    const FeuilleDeCalcul* Modele() const { return monTexte.get(); }
    const com::sun::star::table::CellRangeAddress& PlageEnglobante() const { return maPlageEnglobante; }

private:
    void Construis();
    // The current selection as ranges (a single cell or one range counts as
    // one); raises "XSheetCellRanges" when it is neither.
    com::sun::star::uno::Reference<com::sun::star::uno::XInterface> Selection() const;
    // The cells of `objet` (a range or ranges) within the bounding range;
    // null when the sheet has no text cell.
    com::sun::star::uno::Reference<com::sun::star::sheet::XSheetCellRanges> DansLaPlageEnglobante(
        const com::sun::star::uno::Reference<com::sun::star::uno::XInterface>& objet) const;
    // The model's start of the first, or end of the last, cell the current
    // selection holds; 0 when none is in the model.
    std::int32_t PositionSelection(bool debut) const;
    // The first cell of the selection when it is one range (null otherwise);
    // raises "XSpreadsheetView" or "XSelectionSupplier".
    com::sun::star::uno::Reference<com::sun::star::table::XCell> PremiereCelluleSelectionnee() const;
    void Meurs(std::int32_t erreur);

    bool monEstMort = false;
    com::sun::star::table::CellRangeAddress maPlageEnglobante;
    com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> monContexte;
    DocumentHote monHote;
    com::sun::star::uno::Reference<com::sun::star::sheet::XSpreadsheetDocument> monClasseur;
    com::sun::star::uno::Reference<com::sun::star::sheet::XSpreadsheet> maFeuilleActive;
    com::sun::star::uno::Reference<com::sun::star::sheet::XSheetCellRange> maPlageSelectionnee;
    com::sun::star::uno::Reference<com::sun::star::sheet::XSheetCellRanges> mesPlagesALire;
    bool monConstruit = false;
    bool enSynchronisation = false;
    std::unique_ptr<FeuilleDeCalcul> monTexte;
};
