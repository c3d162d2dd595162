/*
 * Lays the text cells of a set of sheet ranges end to end as one run of positions, and writes
 * corrections into the cell that holds them. The constructor fills mesCellules in the order of the
 * host's enumeration, and lookups, ranges and text output go by that list. Corrige relies on
 * DonnePlage to refuse a range over two cells, writes through its cursor, then reads the cell
 * again through a new host object before moving the later ones.
 */
#include "hostplugins/bureautique/FeuilleDeCalcul.h"

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <rtl/ustring.hxx>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// A new object of the host cell, which reads its text as it is now; the
// cell itself when it gives no sheet.
Reference<com::sun::star::table::XCell> CelluleAJour(const Reference<com::sun::star::table::XCell>& cellule)
{
    Reference<com::sun::star::sheet::XSheetCellRange> plage(cellule, UNO_QUERY);
    Reference<com::sun::star::sheet::XCellAddressable> adresse(cellule, UNO_QUERY);
    if (!plage.is() || !adresse.is()) return cellule;
    Reference<com::sun::star::table::XCellRange> feuille(plage->getSpreadsheet(), UNO_QUERY);
    if (!feuille.is()) return cellule;
    // The address counts from the sheet's first cell, and getCellByPosition from the first cell of
    // its range; asked of the whole sheet, the two agree. C5 is Column 2, Row 4.
    const com::sun::star::table::CellAddress a = adresse->getCellAddress();
    return feuille->getCellByPosition(a.Column, a.Row);
}

}  // namespace

FeuilleDeCalcul::FeuilleDeCalcul(const Reference<com::sun::star::sheet::XSheetCellRanges>& plages, std::int32_t debut_)
    : debut(debut_), fin(debut_)
{
    if (!plages.is()) return;
    Reference<com::sun::star::container::XEnumerationAccess> acces;
    Reference<com::sun::star::container::XEnumeration> cellules = bur::Enumere(plages->getCells(), acces);
    std::int32_t p = debut_;
    while (cellules->hasMoreElements()) {
        Reference<com::sun::star::table::XCell> hote(cellules->nextElement(), UNO_QUERY);
        if (!hote.is()) throw ExceptionInterface("XCell");
        auto cellule = std::make_unique<Cellule>(hote, p, 0, Cellule::Lecture::kChaine);
        // A cell without text takes no positions and leaves p alone. From 0, texts of length 4 and
        // 6 with a number between them get 0 to 4 and 4 to 10.
        if (cellule->Contenu() != Cellule::kContenuTexte) continue;
        p += cellule->Fin() - cellule->Debut();
        mesCellules.push_back(std::move(cellule));
    }
    bur::PrendsBornes(mesCellules, debut, fin);
}

FeuilleDeCalcul::~FeuilleDeCalcul() = default;

Cellule* FeuilleDeCalcul::TrouveCellule(const Cellule& cellule) const
{
    // Two host objects can stand for one cell, as CelluleAJour shows, so the address decides and
    // not the object.
    for (auto& gardee : mesCellules)
        if (gardee->MemeCellule(cellule)) return gardee.get();
    return nullptr;
}

Cellule* FeuilleDeCalcul::Trouve(std::int32_t p, bool pourDebut) const
{
    return bur::PieceTrouvee(mesCellules, p, pourDebut);
}

Reference<text::XTextRange> FeuilleDeCalcul::DonnePlageA(std::int32_t p, bool pourDebut) const
{
    Cellule* cellule = Trouve(p, pourDebut);
    return cellule != nullptr ? cellule->DonnePlageA(p, pourDebut) : nullptr;
}

void FeuilleDeCalcul::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (a != -1 && b != -1 && a > b) return;
    bur::AjouteTexteEntre(mesCellules, s, a, b, debut, fin);
}

Reference<com::sun::star::table::XCell> FeuilleDeCalcul::DonneCelluleA(std::int32_t p) const
{
    // Looked up as a start: on the boundary between two cells the later one is given.
    Cellule* cellule = Trouve(p, true);
    return cellule != nullptr ? cellule->CelluleHote() : nullptr;
}

Reference<text::XTextCursor> FeuilleDeCalcul::DonnePlage(std::int32_t a, std::int32_t b) const
{
    try {
        if (a > b || a < debut || b > fin) return nullptr;
        Cellule* premiere = Trouve(a, true);
        Cellule* derniere = Trouve(b, false);
        // A range is made within one cell: the suite would make a cursor
        // across two cells' texts that writes into the first one.
        if (premiere == nullptr || premiere != derniere) return nullptr;
        Reference<text::XTextRange> r1 = premiere->DonnePlageA(a, true);
        Reference<text::XTextRange> r2 = derniere->DonnePlageA(b, false);
        // The cursor has to come from the same cell's text as r1 and r2, since gotoRange works
        // only within one text.
        Reference<text::XTextCursor> curseur = premiere->DonneCurseurDebut();
        if (!r1.is() || !r2.is() || !curseur.is()) return nullptr;
        curseur->gotoRange(r1, false);
        curseur->gotoRange(r2, true);
        return curseur;
    } catch (const uno::Exception&) {
        // Two cells' ranges make no cursor: a correction across them
        // changes nothing.
        return nullptr;
    }
}

Reference<text::XTextCursor> FeuilleDeCalcul::DonneCurseurDebutA(std::int32_t p, bool pourDebut) const
{
    Cellule* cellule = Trouve(p, pourDebut);
    return cellule != nullptr ? cellule->DonneCurseurDebut() : nullptr;
}

bool FeuilleDeCalcul::Corrige(std::int32_t a, std::int32_t b, std::int32_t delta, const UniChar* texte)
{
    // The cursor is made before anything is changed, so a refused range leaves both the sheet and
    // the model untouched.
    Reference<text::XTextCursor> plage = DonnePlage(a, b);
    Cellule* cellule = Trouve(a, true);
    if (!plage.is() || cellule == nullptr) return false;
    const std::int32_t longueurAvant = cellule->Fin() - cellule->Debut();
    // A null text empties the range; any other is read up to its terminating zero.
    plage->setString(texte != nullptr ? rtl::OUString(reinterpret_cast<const sal_Unicode*>(texte)) : rtl::OUString());
    // Read through the former object, the cell could come back with its length from before the
    // write, and the comparison at the end would then fail for a delta other than 0.
    cellule->Relis(CelluleAJour(cellule->CelluleHote()));
    // The later cells and the end move by the caller's delta: with -2, a cell at 10 to 16 goes to
    // 8 to 14. The result tells whether the cell's own length followed.
    bur::DecaleApres(mesCellules, cellule, delta);
    fin += delta;
    return cellule->Fin() - cellule->Debut() == longueurAvant + delta;
}

void FeuilleDeCalcul::Affiche(int profondeur) const
{
    // Spares the building of the strings and the walk over the cells when the log is off.
    if (!bur::JournalActif()) return;
    bur::Journal(profondeur, "FeuilleDeCalcul : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin));
    for (auto& cellule : mesCellules) cellule->Affiche(profondeur + 1);
}
