#include "hostplugins/bureautique/Cellule.h"

#include <algorithm>

#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/text/XText.hpp>

#include "hostplugins/bureautique/Positions.h"
#include "hostplugins/bureautique/Texte.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using uno::Reference;
using uno::UNO_QUERY;

Cellule::Cellule(const Reference<com::sun::star::table::XCell>& cellule, std::int32_t debut_, std::int32_t numero)
    : maCellule(cellule), debut(debut_), fin(debut_), monNumero(numero)
{
    if (!maCellule.is()) return;
    monContenu = static_cast<std::int32_t>(maCellule->getType());
    Relis();
}

Cellule::~Cellule() = default;

void Cellule::Relis(const Reference<com::sun::star::table::XCell>& cellule)
{
    if (cellule.is()) maCellule = cellule;
    Relis();
}

void Cellule::Relis()
{
    if (monContenu != kContenuTexte) return;
    monTexte.reset();
    monTexte = std::make_unique<Texte>(Reference<text::XText>(maCellule, UNO_QUERY), debut);
    fin = monTexte->Fin();
}

void Cellule::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
    if (monTexte) monTexte->Decale(delta);
}

void Cellule::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (monTexte) monTexte->DonneTexte(s, a, b);
}

std::int32_t Cellule::DonnePosition(const Reference<text::XTextRange>& r) const
{
    return monTexte ? monTexte->DonnePosition(r) : -1;
}

Reference<text::XTextRange> Cellule::DonnePlageA(std::int32_t p, bool pourDebut) const
{
    if (monTexte) return monTexte->DonnePlageA(p, pourDebut);
    try {
        Reference<text::XText> texte(maCellule, UNO_QUERY);
        if (!texte.is()) return nullptr;
        Reference<text::XTextCursor> curseur = texte->createTextCursor();
        curseur->gotoStart(false);
        if (!bur::AvanceCurseur(curseur, std::max(p, debut) - debut, false)) return nullptr;
        return Reference<text::XTextRange>(curseur, UNO_QUERY);
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

Reference<text::XTextCursor> Cellule::DonneCurseur(std::int32_t p, bool pourDebut) const
{
    return monTexte ? monTexte->DonneCurseur(p, pourDebut) : nullptr;
}

Reference<text::XTextCursor> Cellule::DonneCurseurDebut() const
{
    return monTexte ? monTexte->DonneCurseur(monTexte->Debut(), true) : nullptr;
}

bool Cellule::InsereNote(std::int32_t p, const Reference<text::XFootnote>& note, std::int32_t& longueur,
                         NoteDeBasDePage** creee)
{
    longueur = 0;
    if (!monTexte) return false;
    monTexte->InsereNote(p, note, longueur, creee, true);
    fin += longueur;
    return true;
}

std::int32_t Cellule::DonnePosFinBoite(std::int32_t p) const
{
    const std::int32_t boite = monTexte ? monTexte->DonnePosFinBoite(p) : -1;
    return boite == -1 ? fin : boite;
}

bool Cellule::MemeCellule(const Cellule& autre) const
{
    Reference<com::sun::star::sheet::XCellAddressable> a(maCellule, UNO_QUERY), b(autre.maCellule, UNO_QUERY);
    if (!a.is() || !b.is()) return false;
    const com::sun::star::table::CellAddress x = a->getCellAddress(), y = b->getCellAddress();
    return x.Sheet == y.Sheet && x.Column == y.Column && x.Row == y.Row;
}

void Cellule::Affiche(int profondeur) const
{
    if (!bur::JournalActif()) return;
    std::u16string texte;
    DonneTexte(texte, -1, -1);
    bur::Journal(profondeur, "Cellule : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin) + " -- " +
                                 bur::EnUtf8(texte));
    if (monTexte) monTexte->Affiche(profondeur + 1);
}
