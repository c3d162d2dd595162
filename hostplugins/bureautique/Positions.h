#pragma once
// What the text model's elements share: finding the piece (portion, cell,
// element) that holds a position, moving a host cursor by a count of any
// size, and the outline the model prints for debugging.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <com/sun/star/text/XTextCursor.hpp>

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

// Moves the cursor right by n characters (expanding or not). The host's
// moves take a 16-bit count: a longer move is made in steps of 32,767.
// False when the text ends first.
bool AvanceCurseur(const com::sun::star::uno::Reference<com::sun::star::text::XTextCursor>& curseur, std::int32_t n,
                   bool etends);

// The model prints its outline to the error output only when
// ELVORIN_JOURNAL_BUREAUTIQUE is set: inside the user's suite each rebuild
// would otherwise print the whole document.
bool JournalActif();
// Writes `profondeur` dashes and `texte` (UTF-8) to the error output.
void Journal(int profondeur, const std::string& texte);
std::string EnUtf8(const std::u16string& texte);

}  // namespace bur
