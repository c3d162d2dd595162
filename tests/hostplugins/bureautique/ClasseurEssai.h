#pragma once
// A spreadsheet of the tests in a (headless) window, the desktop's current
// document: its first sheet's cells written by name ("A1") as text or as
// a number, and its selection.

#include <string>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCell.hpp>

namespace essai {

class Classeur {
public:
    Classeur();
    ~Classeur();
    Classeur(const Classeur&) = delete;
    Classeur& operator=(const Classeur&) = delete;

    bool Pret() const { return monModele.is() && maFeuille.is(); }
    const com::sun::star::uno::Reference<com::sun::star::frame::XModel>& Modele() const { return monModele; }
    const com::sun::star::uno::Reference<com::sun::star::sheet::XSpreadsheet>& Feuille() const { return maFeuille; }
    com::sun::star::uno::Reference<com::sun::star::table::XCell> Cellule(const char* nom) const;
    Classeur& Texte(const char* nom, const std::string& texte);
    Classeur& Nombre(const char* nom, double valeur);
    // The cell's text as the sheet shows it.
    std::string Lis(const char* nom) const;
    // Selects a cell or a range ("A1", "A1:B3").
    void Selectionne(const char* plage) const;
    // The ranges named ("A1:B3"; a second one when given) as the sheet's
    // ranges object.
    com::sun::star::uno::Reference<com::sun::star::sheet::XSheetCellRanges> Plages(const char* premiere,
                                                                                   const char* seconde = nullptr) const;
    // Selects several ranges at once.
    void SelectionnePlusieurs(const char* premiere, const char* seconde) const;

private:
    com::sun::star::uno::Reference<com::sun::star::frame::XModel> monModele;
    com::sun::star::uno::Reference<com::sun::star::sheet::XSpreadsheet> maFeuille;
};

}  // namespace essai
