/*
 * Gives a table cell's text absolute positions in the document's text model. In kChaine mode a
 * one-paragraph cell is read as a plain string, and its Texte is built by Modele only when a
 * range, a cursor or a note needs it. The string then still answers DonneTexte until InsereNote
 * hands the cell over to the Texte. If the two disagree on length the string stays, and ranges
 * come from moving a cursor.
 */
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

Cellule::Cellule(const Reference<com::sun::star::table::XCell>& cellule, std::int32_t debut_, std::int32_t numero,
                 Lecture lecture)
    : maCellule(cellule), debut(debut_), fin(debut_), monNumero(numero), maLecture(lecture)
{
    // A null cell stays empty, with fin equal to debut.
    if (!maCellule.is()) return;
    monContenu = static_cast<std::int32_t>(maCellule->getType());
    Relis();
}

// Texte is a complete type here, which deleting it through its owning pointer requires.
Cellule::~Cellule() = default;

void Cellule::Relis(const Reference<com::sun::star::table::XCell>& cellule)
{
    if (cellule.is()) maCellule = cellule;
    Relis();
}

void Cellule::Relis()
{
    // Cells of another content type, such as numbers, get no text and keep a length of zero.
    if (monContenu != kContenuTexte) return;
    monTexte.reset();
    // Clearing monTexteEcarte gives a reread cell a new chance to build its Texte.
    monTexteDiffere = monTexteEcarte = false;
    maChaine.clear();
    Reference<text::XText> texte(maCellule, UNO_QUERY);
    if (maLecture == Lecture::kChaine && texte.is()) {
        const rtl::OUString chaine = texte->getString();
        const std::u16string_view vue(reinterpret_cast<const char16_t*>(chaine.getStr()),
                                      static_cast<std::size_t>(chaine.getLength()));
        // A line feed means several paragraphs, which the string alone cannot describe; such a
        // cell builds its Texte at once.
        if (vue.find(u'\n') == std::u16string_view::npos) {
            maChaine.assign(vue);
            monTexteDiffere = true;
            // Positions count UTF-16 units: "abc" at debut 10 gives fin 13.
            fin = debut + static_cast<std::int32_t>(maChaine.size());
            return;
        }
    }
    monTexte = std::make_unique<Texte>(texte, debut);
    fin = monTexte->Fin();
}

const Texte* Cellule::Modele() const
{
    if (monTexte || !monTexteDiffere || monTexteEcarte) return monTexte.get();
    try {
        auto texte = std::make_unique<Texte>(Reference<text::XText>(maCellule, UNO_QUERY), debut);
        // The neighbours' positions already rest on the string's length, so a Texte of another
        // length would shift them. It is refused, and the mark stops later calls from trying
        // again.
        if (texte->Fin() == fin) {
            monTexte = std::move(texte);
        } else {
            monTexteEcarte = true;
            bur::Journal(0, "Cellule : texte de " + std::to_string(texte->Fin() - debut) + " positions pour " +
                                std::to_string(fin - debut) + " caracteres ; la chaine sert");
        }
    } catch (const uno::Exception&) {
        // The host's text no longer reads: the ranges are made by moving a
        // cursor over the cell's text.
        monTexteEcarte = true;
    }
    return monTexte.get();
}

void Cellule::Decale(std::int32_t delta)
{
    debut += delta;
    fin += delta;
    // The string needs no shift, being indexed from debut; a Texte built later starts from the
    // debut of that moment.
    if (monTexte) monTexte->Decale(delta);
}

void Cellule::DonneTexte(std::u16string& s, std::int32_t a, std::int32_t b) const
{
    if (monTexteDiffere) {
        const std::int32_t n = static_cast<std::int32_t>(maChaine.size());
        // Bounds are absolute, with -1 for an open end, and are clamped to the cell. For "abcdef"
        // at debut 10, a = 12 and b = 14 give 2 and 4, hence "cd".
        const std::int32_t de = std::clamp(a == -1 ? 0 : a - debut, 0, n);
        const std::int32_t jusque = std::clamp(b == -1 ? n : b - debut, 0, n);
        if (de < jusque) s.append(maChaine, static_cast<std::size_t>(de), static_cast<std::size_t>(jusque - de));
        return;
    }
    if (monTexte) monTexte->DonneTexte(s, a, b);
}

std::int32_t Cellule::DonnePosition(const Reference<text::XTextRange>& r) const
{
    const Texte* texte = Modele();
    return texte != nullptr ? texte->DonnePosition(r) : -1;
}

Reference<text::XTextRange> Cellule::DonnePlageA(std::int32_t p, bool pourDebut) const
{
    if (const Texte* texte = Modele()) return texte->DonnePlageA(p, pourDebut);
    try {
        Reference<text::XText> texte(maCellule, UNO_QUERY);
        if (!texte.is()) return nullptr;
        Reference<text::XTextCursor> curseur = texte->createTextCursor();
        curseur->gotoStart(false);
        // A position before the cell counts as its start. One the cursor cannot reach gives null.
        if (!bur::AvanceCurseur(curseur, std::max(p, debut) - debut, false)) return nullptr;
        return Reference<text::XTextRange>(curseur, UNO_QUERY);
    } catch (const uno::Exception&) {
        return nullptr;
    }
}

Reference<text::XTextCursor> Cellule::DonneCurseur(std::int32_t p, bool pourDebut) const
{
    const Texte* texte = Modele();
    if (texte != nullptr) return texte->DonneCurseur(p, pourDebut);
    // Without a deferred string there is no cursor, even where DonnePlageA could still make a
    // range.
    if (!monTexteDiffere) return nullptr;
    Reference<text::XTextRange> plage = DonnePlageA(p, pourDebut);
    return plage.is() ? plage->getText()->createTextCursorByRange(plage) : nullptr;
}

Reference<text::XTextCursor> Cellule::DonneCurseurDebut() const
{
    return DonneCurseur(debut, true);
}

bool Cellule::InsereNote(std::int32_t p, const Reference<text::XFootnote>& note, std::int32_t& longueur,
                         NoteDeBasDePage** creee)
{
    longueur = 0;
    // This call also builds a deferred Texte, so it must come before the flag is cleared:
    // afterwards Modele would return the null pointer. On failure the cell is unchanged and
    // longueur is 0.
    if (Modele() == nullptr) return false;
    // From now on the Texte, which holds the note, is the cell's text.
    monTexteDiffere = false;
    monTexte->InsereNote(p, note, longueur, creee, true);
    // Only this cell's end moves here; longueur tells the caller how far the elements after it
    // have to shift.
    fin += longueur;
    return true;
}

std::int32_t Cellule::DonnePosFinBoite(std::int32_t p) const
{
    // A cell of one paragraph is one box.
    const std::int32_t boite = !monTexteDiffere && monTexte ? monTexte->DonnePosFinBoite(p) : -1;
    return boite == -1 ? fin : boite;
}

bool Cellule::MemeCellule(const Cellule& autre) const
{
    // Compares addresses and not references, because two UNO objects may stand for one cell. Cells
    // without a sheet address never match.
    Reference<com::sun::star::sheet::XCellAddressable> a(maCellule, UNO_QUERY), b(autre.maCellule, UNO_QUERY);
    if (!a.is() || !b.is()) return false;
    const com::sun::star::table::CellAddress x = a->getCellAddress(), y = b->getCellAddress();
    return x.Sheet == y.Sheet && x.Column == y.Column && x.Row == y.Row;
}

void Cellule::Affiche(int profondeur) const
{
    // Leaves before the text is assembled when nothing would be logged.
    if (!bur::JournalActif()) return;
    std::u16string texte;
    DonneTexte(texte, -1, -1);
    bur::Journal(profondeur, "Cellule : debut = " + std::to_string(debut) + " : fin = " + std::to_string(fin) + " -- " +
                                 bur::EnUtf8(texte));
    if (monTexte) monTexte->Affiche(profondeur + 1);
}
