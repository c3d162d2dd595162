/*
 * Lays the text cells of a host table end to end on the document's position line and answers
 * position queries by handing them to the cell concerned. Lis builds the cells, and the lookups
 * all go through CelluleTrouvee except DonnePosition, which asks the cells in turn. Cells hold
 * absolute positions, so a change of length in one has to be carried to the later cells and to the
 * table's end.
 */
#include "hostplugins/bureautique/Tableau.h"

#include <atomic>

#include <com/sun/star/text/XTextTable.hpp>

#include "hostplugins/bureautique/Positions.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

namespace {
// Table cells are numbered across the process, never reset.
std::atomic<std::int32_t> gCompteurCellules{0};
}  // namespace

Tableau::Tableau(const uno::Any& element, std::int32_t debut_, std::int32_t numero)
    : Paragraphe(element, debut_, numero)
{
    maSorte = kSorteTableau;
}

Tableau::~Tableau() = default;

void Tableau::Lis()
{
    // An element that is not a table leaves here with no cells and an empty span, fin equal to
    // debut.
    fin = debut;
    Reference<text::XTextTable> table(monElement, UNO_QUERY);
    if (!table.is()) return;
    std::int32_t p = debut;
    const uno::Sequence<rtl::OUString> noms = table->getCellNames();
    // Each cell starts where the previous one ended: from debut 10, texts of 3 and 4 units span 10
    // to 13 and 13 to 17. A cell whose content is not text takes no room and is dropped, though it
    // has used up a number.
    for (const rtl::OUString& nom : noms) {
        auto cellule = std::make_unique<Cellule>(table->getCellByName(nom), p, gCompteurCellules++);
        if (cellule->Contenu() != Cellule::kContenuTexte) continue;
        p += cellule->Fin() - cellule->Debut();
        mesCellules.push_back(std::move(cellule));
    }
    bur::PrendsBornes(mesCellules, debut, fin);
}

void Tableau::Relis(const uno::Any& element)
{
    // Lis only appends, so the old cells must go before the table is read again. The note pointers
    // go with them, since the cells' texts own those notes.
    mesNotes.clear();
    mesCellules.clear();
    Paragraphe::Relis(element);
}

void Tableau::Decale(std::int32_t delta)
{
    Paragraphe::Decale(delta);
    for (auto& cellule : mesCellules) cellule->Decale(delta);
}

Cellule* Tableau::CelluleTrouvee(std::int32_t p, bool pourDebut) const
{
    return bur::PieceTrouvee(mesCellules, p, pourDebut);
}

std::int32_t Tableau::DonnePosFinBoite(std::int32_t p)
{
    Cellule* cellule = CelluleTrouvee(p, true);
    return cellule != nullptr ? cellule->DonnePosFinBoite(p) : -1;
}

Reference<text::XTextRange> Tableau::DonnePlageA(std::int32_t p, bool pourDebut)
{
    Cellule* cellule = CelluleTrouvee(p, pourDebut);
    return cellule != nullptr ? cellule->DonnePlageA(p, pourDebut) : nullptr;
}

Reference<text::XTextCursor> Tableau::DonneCurseur(std::int32_t p, bool pourDebut)
{
    Cellule* cellule = CelluleTrouvee(p, pourDebut);
    return cellule != nullptr ? cellule->DonneCurseur(p, pourDebut) : nullptr;
}

void Tableau::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b)
{
    bur::AjouteTexteEntre(mesCellules, s, a, b, debut, fin);
}

std::int32_t Tableau::DonnePosition(const Reference<text::XTextRange>& r)
{
    for (auto& cellule : mesCellules) {
        const std::int32_t position = cellule->DonnePosition(r);
        if (position >= 0) return position;
    }
    return -1;
}

bool Tableau::InsereNote(std::int32_t p, const Reference<text::XFootnote>& note, std::int32_t& longueur,
                         NoteDeBasDePage** creee)
{
    longueur = 0;
    Cellule* cellule = CelluleTrouvee(p, false);
    // The table keeps every note it places, asked for or not: a later
    // correction in the table puts them back from this list.
    NoteDeBasDePage* nouvelle = nullptr;
    // On a refusal neither the cells nor fin have moved here, and Texte::InsereNote then places
    // the note after the table.
    if (cellule == nullptr || !cellule->InsereNote(p, note, longueur, &nouvelle)) return false;
    if (nouvelle != nullptr) mesNotes.push_back(nouvelle);
    if (creee != nullptr) *creee = nouvelle;
    // The flag is raised after the test, so the receiving cell itself is not shifted. A note
    // taking 6 in the cell 10 to 13 moves the next from 13 to 17 to 19 to 23.
    bool apres = false;
    for (auto& autre : mesCellules) {
        if (apres) autre->Decale(longueur);
        apres = apres || autre.get() == cellule;
    }
    fin += longueur;
    return true;
}

void Tableau::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    bur::Journal(profondeur, "Tableau : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin));
    for (auto& cellule : mesCellules) cellule->Affiche(profondeur + 1);
}
