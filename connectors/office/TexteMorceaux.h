#pragma once
// The flat text both presentation-program agents hand the corrector and the
// tools: the pieces of the presentation (the text of one frame of one shape,
// or of one table cell, on a slide, a notes page or a master) one after the
// other with nothing between them, and the arithmetic over them: a position
// to its piece and its offset there, the end of a piece, a range of text,
// a piece patched after a correction was written into the program.
//
// A piece is the agents' text run (SegmentPresentation): its first number
// is the slide (1 for a master), its second the shape's index in its
// container. Pieces, their texts and the lists live in the agent's arena
// and are released with it; a patched piece's old text stays there.
// Positions are byte offsets into the pieces' texts (Mac Roman, one byte a
// character).
//
// With no list, or an empty one, nothing is read nor written: no piece,
// offset 0, the document end, an empty text.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/core/SegmentPresentation.h"

class Liste;
class Tas;

using MorceauTexte = SegmentPresentation;

class TexteMorceaux {
public:
    explicit TexteMorceaux(Tas* tas) : monTas(tas) {}

    // The current list (the agent's list of its mode); null: none.
    void MetsListe(Liste* liste) { maListe = liste; }
    Liste* DonneListe() const { return maListe; }
    // A new piece in the arena, its text copied (`longueur` bytes), appended
    // to `liste`.
    MorceauTexte* AjouteMorceau(Liste& liste, int32_t colonne, int32_t rangee, int32_t diapo, int32_t forme,
                                const char* texte, int32_t longueur);

    // The piece holding `pos`: the first whose end exceeds it (empty pieces
    // are passed over); the last one at or past the end; null without
    // pieces. Searched among the pieces' ends, which are kept from one call
    // to the next while the list is the same one with the same cells and
    // nothing was appended or patched through this object.
    MorceauTexte* DonneMorceau(int32_t pos) const;
    // The start of the piece: the lengths of the pieces before the first one
    // of the same slide, shape, row and column; the total when none is.
    int32_t DonneDebutMorceau(const MorceauTexte* morceau) const;
    int32_t DonneDecalageDansMorceau(int32_t pos) const;
    // The end of the first piece whose end exceeds `pos`; `finDocument` when
    // there is none.
    int32_t DonnePosFinBoite(int32_t pos, int32_t finDocument) const;
    // The text of [debut, fin), every line break 0x0B handed out as a
    // paragraph end; a range past the last piece gives what the pieces hold.
    void DonneTexteSelectionnay(int32_t debut, int32_t fin, UniChaine& texte) const;
    // Patches `morceau`, the piece holding `debut`, after [debut, fin) was
    // replaced by `texte` in the program: a new text of the old one's head,
    // `texte` and the old one's tail, and the length changed by `delta`.
    // The new text is sized by what it holds, the range clamped to the
    // piece, so that a `delta` or a range that does not fit the piece cannot
    // write past it (the length is then what the text holds).
    void RemplaceDansMorceau(MorceauTexte* morceau, int32_t debut, int32_t fin, int32_t delta, const char* texte);
    // The sum of the pieces' lengths; 0 without a list.
    int32_t LongueurTotale() const;

private:
    // The kept ends are those of the current list as it is.
    bool IndexValide() const;
    void Indexe() const;

    Tas* monTas;
    Liste* maListe = nullptr;
    // Bumped by every append and patch.
    uint64_t maGeneration = 0;
    // The pieces of the list indexed and their ends, with what the list
    // was when they were taken.
    mutable std::vector<MorceauTexte*> mesMorceauxIndex;
    mutable std::vector<int32_t> mesFins;
    mutable const Liste* maListeIndexee = nullptr;
    mutable const void* monDebutIndexe = nullptr;
    mutable const void* maFinIndexee = nullptr;
    mutable int32_t maGrandeurIndexee = -1;
    mutable uint64_t maGenerationIndexee = 0;
};
