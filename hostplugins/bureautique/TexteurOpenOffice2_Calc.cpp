#include "hostplugins/bureautique/TexteurOpenOffice2_Calc.h"

#include <algorithm>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace sheet = com::sun::star::sheet;
namespace table = com::sun::star::table;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

constexpr sal_Int32 kAucuneColonne = 1073741824;

}  // namespace

TexteurOpenOffice2_Calc::TexteurOpenOffice2_Calc(const Reference<uno::XComponentContext>& contexte,
                                                 std::int32_t classeHote)
    : InterfaceTexteurOpenOffice2(classeHote), monContexte(contexte)
{
    try {
        Construis();
    } catch (const ExceptionInterface&) {
        Meurs(3);
    } catch (const uno::Exception&) {
        Meurs(1);
    } catch (...) {
        Meurs(monErreur);
    }
}

TexteurOpenOffice2_Calc::~TexteurOpenOffice2_Calc()
{
    if (monEstMort) return;
    try {
        CesseDEcouter(monHote.modele);
    } catch (...) {
    }
}

void TexteurOpenOffice2_Calc::Meurs(std::int32_t erreur)
{
    monEstMort = true;
    monErreur = erreur;
}

void TexteurOpenOffice2_Calc::Construis()
{
    maPlageEnglobante = table::CellRangeAddress(0, kAucuneColonne, kAucuneColonne, 0, 0);
    monHote = AtteinsDocument(monContexte);
    monClasseur.set(monHote.modele, UNO_QUERY);
    if (!monClasseur.is()) throw ExceptionInterface("XSpreadsheetDocument");
    Reference<sheet::XSpreadsheetView> vue(monHote.controleur, UNO_QUERY);
    if (!vue.is()) throw ExceptionInterface("XSpreadsheetView");
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monHote.controleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    maFeuilleActive = vue->getActiveSheet();
    Reference<sheet::XCellRangesQuery> requete(maFeuilleActive, UNO_QUERY);
    if (!requete.is()) throw ExceptionInterface("XCellRangesQuery");

    // The bounding range of the sheet's text cells.
    Reference<sheet::XSheetCellRanges> textes = requete->queryContentCells(sheet::CellFlags::STRING);
    if (textes.is()) {
        const uno::Sequence<table::CellRangeAddress> adresses = textes->getRangeAddresses();
        for (sal_Int32 i = 0; i < adresses.getLength(); ++i) {
            const table::CellRangeAddress& a = adresses[i];
            if (i == 0) maPlageEnglobante.Sheet = a.Sheet;
            maPlageEnglobante.StartColumn = std::min(maPlageEnglobante.StartColumn, a.StartColumn);
            maPlageEnglobante.StartRow = std::min(maPlageEnglobante.StartRow, a.StartRow);
            maPlageEnglobante.EndColumn = std::max(maPlageEnglobante.EndColumn, a.EndColumn);
            maPlageEnglobante.EndRow = std::max(maPlageEnglobante.EndRow, a.EndRow);
        }
    }

    // What the selection names.
    const uno::Any selection = fournisseur->getSelection();
    Reference<sheet::XSheetCellRange> plage(selection, UNO_QUERY);
    Reference<sheet::XCellRangeAddressable> adressable(selection, UNO_QUERY);
    Reference<table::XCell> cellule(selection, UNO_QUERY);
    bool seule = false;
    if (cellule.is() && adressable.is()) {
        const table::CellRangeAddress a = adressable->getRangeAddress();
        seule = a.StartColumn == a.EndColumn && a.StartRow == a.EndRow;
    }
    Reference<uno::XInterface> aLire;
    if (seule) {
        Cellule modele(cellule, 0, 0);
        if (modele.Fin() == modele.Debut())
            aLire = textes;
        else
            maPlageSelectionnee = plage;
    } else if (plage.is()) {
        maPlageSelectionnee = plage;
    } else {
        Reference<sheet::XSheetCellRanges> plages(selection, UNO_QUERY);
        if (!plages.is()) throw ExceptionInterface("XSheetCellRanges");
        aLire = plages;
    }
    if (maPlageSelectionnee.is()) aLire = maPlageSelectionnee;
    mesPlagesALire = DansLaPlageEnglobante(aLire);

    EcouteModifications(monHote.modele);
    monConstruit = true;
}

Reference<sheet::XSheetCellRanges> TexteurOpenOffice2_Calc::DansLaPlageEnglobante(
    const Reference<uno::XInterface>& objet) const
{
    if (maPlageEnglobante.StartColumn > maPlageEnglobante.EndColumn || !objet.is()) return nullptr;
    Reference<sheet::XCellRangesQuery> requete(objet, UNO_QUERY);
    if (!requete.is()) throw ExceptionInterface("XCellRangesQuery");
    return requete->queryIntersection(maPlageEnglobante);
}

void TexteurOpenOffice2_Calc::ReinitialiseTexteur(std::int32_t)
{
    if (monEstMort) return;
    monTexte.reset();
    const std::int32_t compte = CompteAvantLecture();
    try {
        monTexte = std::make_unique<FeuilleDeCalcul>(mesPlagesALire, 0);
    } catch (const ExceptionInterface&) {
        Meurs(3);
        return;
    } catch (const uno::Exception&) {
        Meurs(1);
        return;
    }
    monTexte->Affiche(0);
    MarqueLu(compte);
    // Within a synchronisation the positions are taken next.
    if (!enSynchronisation) SynchronisePositions();
}

void TexteurOpenOffice2_Calc::InitPourCorrecteur()
{
    ReinitialiseTexteur(0);
}

void TexteurOpenOffice2_Calc::InitPourOutils()
{
    ReinitialiseTexteur(0);
}

bool TexteurOpenOffice2_Calc::SynchronisePositions()
{
    if (monEstMort) {
        maFinDoc = monDebutSelection = maFinSelection = 0;
        return false;
    }
    enSynchronisation = true;
    VerifieModifications();
    enSynchronisation = false;
    if (monEstMort) {
        maFinDoc = monDebutSelection = maFinSelection = 0;
        return false;
    }
    std::int32_t debut = 0, fin = 0;
    try {
        debut = PositionSelection(true);
        fin = PositionSelection(false);
    } catch (...) {
        Meurs(monErreur);
        maFinDoc = monDebutSelection = maFinSelection = 0;
        return false;
    }
    PrendsPositions(monTexte ? monTexte->Fin() : 0, debut, fin);
    return true;
}

Reference<uno::XInterface> TexteurOpenOffice2_Calc::Selection() const
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monHote.controleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    const uno::Any selection = fournisseur->getSelection();
    Reference<sheet::XSheetCellRange> plage(selection, UNO_QUERY);
    if (plage.is()) return plage;
    Reference<sheet::XSheetCellRanges> plages(selection, UNO_QUERY);
    if (!plages.is()) throw ExceptionInterface("XSheetCellRanges");
    return plages;
}

std::int32_t TexteurOpenOffice2_Calc::PositionSelection(bool debut) const
{
    if (!monTexte) return 0;
    Reference<sheet::XSheetCellRanges> dedans = DansLaPlageEnglobante(Selection());
    if (!dedans.is()) return 0;
    Reference<com::sun::star::container::XEnumerationAccess> acces;
    Reference<com::sun::star::container::XEnumeration> cellules = bur::Enumere(dedans->getCells(), acces);
    Reference<table::XCell> retenue;
    while (cellules->hasMoreElements()) {
        retenue.set(cellules->nextElement(), UNO_QUERY);
        if (debut) break;
    }
    if (!retenue.is()) return 0;
    const Cellule cherchee(retenue, 0, 0);
    const Cellule* trouvee = monTexte->TrouveCellule(cherchee);
    if (trouvee == nullptr) return 0;
    return debut ? trouvee->Debut() : trouvee->Fin();
}

std::int32_t TexteurOpenOffice2_Calc::CorrigeDansTexteur(std::int32_t de, std::int32_t a, std::int32_t delta,
                                                         const UniChar* texte, std::int32_t)
{
    if (!monTexte || monEstMort) return 0;
    EcrisSaCorrection([&] { return monTexte->Corrige(de, a, delta, texte); });
    return 0;
}

bool TexteurOpenOffice2_Calc::PeutCorriger(std::int32_t de, std::int32_t a, const UniChar* texte)
{
    if (!monTexte || monEstMort || texte == nullptr) return false;
    Reference<com::sun::star::text::XTextCursor> plage = monTexte->DonnePlage(de, a);
    return plage.is() && plage->getString() == bur::DeTampon(texte);
}

UniChar* TexteurOpenOffice2_Calc::DonneBloc(std::int32_t de, std::int32_t a)
{
    if (monEstMort) return nullptr;
    std::u16string s;
    if (monTexte) monTexte->DonneTexte(s, de, a);
    return bur::Tampon(rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.data()), static_cast<sal_Int32>(s.size())));
}

void TexteurOpenOffice2_Calc::LibereTampon(UniChar* tampon)
{
    delete[] tampon;
}

std::int32_t TexteurOpenOffice2_Calc::DonnePosFinBoite(std::int32_t position)
{
    if (!monTexte || monTexte->Cellules().empty()) return -1;
    Cellule* cellule = monTexte->Trouve(position, true);
    return cellule != nullptr ? cellule->Fin() : -1;
}

void TexteurOpenOffice2_Calc::SelectionneIntervalle(std::int32_t de, std::int32_t)
{
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monHote.controleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    if (!monTexte) return;
    Reference<table::XCell> cellule = monTexte->DonneCelluleA(de);
    if (cellule.is()) fournisseur->select(uno::Any(cellule));
}

Reference<table::XCell> TexteurOpenOffice2_Calc::PremiereCelluleSelectionnee() const
{
    Reference<sheet::XSpreadsheetView> vue(monHote.controleur, UNO_QUERY);
    if (!vue.is()) throw ExceptionInterface("XSpreadsheetView");
    Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monHote.controleur, UNO_QUERY);
    if (!fournisseur.is()) throw ExceptionInterface("XSelectionSupplier");
    try {
        Reference<table::XCellRange> plage(fournisseur->getSelection(), UNO_QUERY);
        return plage.is() ? plage->getCellByPosition(0, 0) : nullptr;
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

void TexteurOpenOffice2_Calc::SelectionneApresRemplace(std::int32_t)
{
    Reference<table::XCell> cellule = PremiereCelluleSelectionnee();
    if (!cellule.is()) return;
    try {
        Reference<com::sun::star::view::XSelectionSupplier>(monHote.controleur, UNO_QUERY)->select(uno::Any(cellule));
    } catch (const uno::Exception&) {
    }
}

void TexteurOpenOffice2_Calc::RemplaceMot(const UniChar* texte)
{
    Reference<table::XCell> cellule = PremiereCelluleSelectionnee();
    if (!cellule.is()) return;
    try {
        cellule->setFormula(bur::DeTampon(texte));
    } catch (const uno::Exception&) {
    }
}

void TexteurOpenOffice2_Calc::RetourneAuTexteur()
{
    if (!monHote.fenetre.is()) throw ExceptionInterface("XTopWindow");
    monHote.fenetre->toFront();
}

bool TexteurOpenOffice2_Calc::DocEstMort()
{
    if (monEstMort) return true;
    const std::int32_t classe = ClasseHote();
    try {
        if (((classe >= 5 && classe <= 7) || classe == 9) && monHote.fenetre.is()) monHote.fenetre->toFront();
    } catch (const uno::Exception&) {
        return true;
    }
    // The view must still give an active sheet of a spreadsheet; a closed
    // document gives none, or answers with the suite's error.
    try {
        Reference<sheet::XSpreadsheetView> vue(monHote.controleur, UNO_QUERY);
        if (!vue.is() || !vue->getActiveSheet().is()) return true;
        if (!Reference<sheet::XSpreadsheetDocument>(monHote.modele, UNO_QUERY).is()) return true;
    } catch (const uno::Exception&) {
        return true;
    }
    monEstMort = false;
    return false;
}

void TexteurOpenOffice2_Calc::RompsLienTexteur()
{
    if (!monEstMort) try {
            CesseDEcouter(monHote.modele);
        } catch (...) {
        }
    monEstMort = true;
    monTexte.reset();
    mesPlagesALire.clear();
    maPlageSelectionnee.clear();
    maFeuilleActive.clear();
    monClasseur.clear();
    monHote = DocumentHote();
}

UniChar* TexteurOpenOffice2_Calc::DonneTitreDoc(std::int32_t& longueur)
{
    return TitreDuModele(monHote.modele, longueur);
}

bool TexteurOpenOffice2_Calc::PermetsRetourDeCharriot()
{
    // A cell's text takes no paragraph end typed into a correction.
    return false;
}

std::int32_t TexteurOpenOffice2_Calc::TailleBlocDeTexte()
{
    return kTailleBlocTexte;
}

std::int32_t TexteurOpenOffice2_Calc::DonneIdDocument()
{
    return IdDocument();
}
