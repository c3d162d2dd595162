#pragma once
// The usage note of the word chosen in the dictionaries window: the note
// article of its reading (empty when the reading writes none) and the number
// of its notes, made again at every choice through a query interface of its
// own.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"

class CtrlNote {
public:
    // The note of a record (null: no note): a copy of it completed from the
    // lexicon, converted with its form and affixes as the word; the article
    // kept only when it counts a note.
    void Reconstruis(const InterfaceAnalexAbs::MotResultat* fiche);
    void Vide();

    const UniChaine& DonneNote() const { return maNote; }
    std::uint32_t DonneNombreNotes() const { return monNombreNotes; }

private:
    InterfaceAnalex monInterfaceAnalex;
    UniChaine maNote;
    std::uint32_t monNombreNotes = 0;
};
