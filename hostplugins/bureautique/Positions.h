#pragma once
// What the text model's elements share: finding the piece (portion, cell,
// element) that holds a position, moving a host cursor by a count of any
// size, and the outline the model prints for debugging.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include <rtl/ustring.hxx>

#include "platform/strings/UniChar.h"

namespace bur {

// The index of the first piece with Debut() ≤ p ≤ Fin(); when pourDebut is
// true and p is that piece's end, the next one, and again while p is the
// end of the piece reached, stopping at the last piece. -1 when no piece
// holds p. So a boundary belongs to the earlier piece when it ends a range
// and to the later one when it starts a range.
template <class T>
std::ptrdiff_t IndiceQuiTient(const std::vector<std::unique_ptr<T>>& pieces, std::int32_t p, bool pourDebut)
{
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(pieces.size());
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (p < pieces[i]->Debut() || p > pieces[i]->Fin()) continue;
        while (pourDebut && p == pieces[i]->Fin() && i + 1 < n) ++i;
        return i;
    }
    return -1;
}

// The piece found for p within a paragraph's portions or a table's cells:
// the one IndiceQuiTient finds, else the first when p is before the first
// piece, the last when p is after the last, none otherwise (or without
// pieces).
template <class T>
T* PieceTrouvee(const std::vector<std::unique_ptr<T>>& pieces, std::int32_t p, bool pourDebut)
{
    if (pieces.empty()) return nullptr;
    const std::ptrdiff_t i = IndiceQuiTient(pieces, p, pourDebut);
    if (i >= 0) return pieces[static_cast<std::size_t>(i)].get();
    if (p < pieces.front()->Debut()) return pieces.front().get();
    if (p > pieces.back()->Fin()) return pieces.back().get();
    return nullptr;
}

// An element's bounds from its pieces: the first one's start and the last
// one's end; unchanged without pieces.
template <class T>
void PrendsBornes(const std::vector<std::unique_ptr<T>>& pieces, std::int32_t& debut, std::int32_t& fin)
{
    if (pieces.empty()) return;
    debut = pieces.front()->Debut();
    fin = pieces.back()->Fin();
}

// Moves every piece after `piece` by delta.
template <class T>
void DecaleApres(const std::vector<std::unique_ptr<T>>& pieces, const T* piece, std::int32_t delta)
{
    bool apres = false;
    for (auto& suivante : pieces) {
        if (apres) suivante->Decale(delta);
        apres = apres || suivante.get() == piece;
    }
}

// Appends the text of the pieces between a and b (-1: the element's start
// `debut`, its end `fin`): the first piece from the one found for a as a
// start, the last from the one found for b as an end; the pieces strictly
// between them whole; nothing between pieces. When the last piece comes
// before the first, the first piece's text from a to b.
template <class T>
void AjouteTexteEntre(const std::vector<std::unique_ptr<T>>& pieces, std::u16string& s, std::int32_t a, std::int32_t b,
                      std::int32_t debut, std::int32_t fin)
{
    if (pieces.empty()) return;
    const T* premiere = a == -1 ? pieces.front().get() : PieceTrouvee(pieces, a, true);
    const T* derniere = b == -1 ? pieces.back().get() : PieceTrouvee(pieces, b, false);
    if (a == -1) a = debut;
    if (b == -1) b = fin;
    if (premiere == nullptr || derniere == nullptr) return;
    if (premiere == derniere || derniere->Numero() < premiere->Numero()) {
        premiere->DonneTexte(s, a, b);
        return;
    }
    bool dedans = false;
    for (auto& piece : pieces) {
        if (piece.get() == premiere) {
            piece->DonneTexte(s, a, -1);
            dedans = true;
        } else if (piece.get() == derniere) {
            piece->DonneTexte(s, -1, b);
            return;
        } else if (dedans) {
            piece->DonneTexte(s, -1, -1);
        }
    }
}

// The object as an enumeration access into `acces` and a new enumeration
// of it. Raises ExceptionInterface "XEnumerationAccess" or "XEnumeration".
com::sun::star::uno::Reference<com::sun::star::container::XEnumeration> Enumere(
    const com::sun::star::uno::Reference<com::sun::star::uno::XInterface>& objet,
    com::sun::star::uno::Reference<com::sun::star::container::XEnumerationAccess>& acces);

// Moves the cursor right by n characters (expanding or not). The host's
// moves take a 16-bit count: a longer move is made in steps of 32,767.
// False when the text ends first.
bool AvanceCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends);
// The same to the left; false when the text starts first.
bool ReculeCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends);

// A new NUL-terminated buffer of the string's units (freed with delete[]),
// and a string of a NUL-terminated buffer (empty for none).
UniChar* Tampon(const rtl::OUString& texte);
rtl::OUString DeTampon(const UniChar* texte);

// The model prints its outline to the error output only when
// ELVORIN_JOURNAL_BUREAUTIQUE is set: inside the user's suite each rebuild
// would otherwise print the whole document.
bool JournalActif();
// Writes `profondeur` dashes and `texte` (UTF-8) to the error output.
void Journal(int profondeur, const std::string& texte);
std::string EnUtf8(const std::u16string& texte);

}  // namespace bur
