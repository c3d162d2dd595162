/*
 * Opens a spreadsheet document through SuiteEssai and lets a test write, read and select cells by
 * name on its first sheet. The constructor keeps the model and that sheet; cell access goes
 * through the sheet, selection through the model's current controller, so both must be set before
 * the other methods are called. The destructor hands the model to Ferme, so the document lasts no
 * longer than the object.
 */
#include "tests/hostplugins/bureautique/ClasseurEssai.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using uno::Reference;
using uno::UNO_QUERY;

namespace essai {

Classeur::Classeur()
{
    monModele = SuiteEssai::Instance().NouveauDocumentDe("scalc", false);
    Reference<com::sun::star::sheet::XSpreadsheetDocument> classeur(monModele, UNO_QUERY);
    // The query gives an empty reference when the model is not a spreadsheet; maFeuille then stays
    // empty.
    if (!classeur.is()) return;
    Reference<com::sun::star::container::XIndexAccess> feuilles(classeur->getSheets(), UNO_QUERY);
    maFeuille.set(feuilles->getByIndex(0), UNO_QUERY);
    monModele->getCurrentController()->getFrame()->activate();
}

Classeur::~Classeur()
{
    Ferme(monModele);
}

Reference<com::sun::star::table::XCell> Classeur::Cellule(const char* nom) const
{
    Reference<com::sun::star::table::XCellRange> plage = maFeuille->getCellRangeByName(U8(nom));
    // The position is relative to the range, not to the sheet: "B2" gives B2, and "B2:C4" gives
    // its top left cell, B2 too.
    return plage->getCellByPosition(0, 0);
}

Classeur& Classeur::Texte(const char* nom, const std::string& texte)
{
    // Through XText the content is stored as text: "12" stays a string, where Nombre would store a
    // value.
    Reference<com::sun::star::text::XText>(Cellule(nom), UNO_QUERY)->setString(U8(texte));
    return *this;
}

Classeur& Classeur::Nombre(const char* nom, double valeur)
{
    Cellule(nom)->setValue(valeur);
    return *this;
}

std::string Classeur::Lis(const char* nom) const
{
    // The string is the cell's text as displayed, so a number comes back formatted.
    return EnUtf8(Reference<com::sun::star::text::XText>(Cellule(nom), UNO_QUERY)->getString());
}

void Classeur::Selectionne(const char* plage) const
{
    Reference<com::sun::star::view::XSelectionSupplier> selection(monModele->getCurrentController(), UNO_QUERY);
    selection->select(uno::Any(maFeuille->getCellRangeByName(U8(plage))));
}

// Collects one or two ranges into a single object; a null name is skipped, so seconde may be null
// for one range alone.
Reference<com::sun::star::sheet::XSheetCellRanges> Classeur::Plages(const char* premiere, const char* seconde) const
{
    Reference<com::sun::star::sheet::XSheetCellRangeContainer> plages(
        Reference<com::sun::star::lang::XMultiServiceFactory>(monModele, UNO_QUERY)
            ->createInstance(U8("com.sun.star.sheet.SheetCellRanges")),
        UNO_QUERY);
    // With false the ranges are not merged: "A1:A2" and "A3:A4" stay two entries although they
    // touch.
    for (const char* nom : {premiere, seconde})
        if (nom != nullptr)
            plages->addRangeAddress(Reference<com::sun::star::sheet::XCellRangeAddressable>(
                                        maFeuille->getCellRangeByName(U8(nom)), UNO_QUERY)
                                        ->getRangeAddress(),
                                    false);
    return Reference<com::sun::star::sheet::XSheetCellRanges>(plages, UNO_QUERY);
}

void Classeur::SelectionnePlusieurs(const char* premiere, const char* seconde) const
{
    Reference<com::sun::star::view::XSelectionSupplier> selection(monModele->getCurrentController(), UNO_QUERY);
    selection->select(uno::Any(Plages(premiere, seconde)));
}

}  // namespace essai
