#pragma once
// One child entry of a parse-tree node: the dependant, the syntactic
// function under which it hangs and the entry flags set when the entry was
// made. Plain data, copied by blocks.

#include <cstdint>

class SArbre;

struct typFils {
    // Entry flags (mesDrapeaux).
    enum : uint16_t {
        kMarque = 0x0001,  // the analyser's entry-mark byte was 1
        // Attached through a cooccurrence set: a relation kind of the head's
        // own set (its construction: subject, objects...) or a record of a
        // cooccurrence dictionary.
        kParCooccurrence = 0x0002,
        kCombinaison = 0x0004,  // the combination test passed
        kCombinaisonSecondaire = 0x0008,
        kQuatriemeDrapeau = 0x0010,  // given by coordination builders
        kCooc = 0x0020,
        kDrapeau40 = 0x0040,
        kDrapeau7 = 0x0080,
        kSansEtendue = 0x0100,  // the child did not widen the span
        kIgnorable = 0x0200,    // a function the tests on all children pass over
        kFonction1 = 0x0400,
        kGauche = 0x0800,  // left of the head
        kDroite = 0x1000,  // right of the head
        // Attached through a record of a cooccurrence dictionary (a
        // recognised lexical combination, SArbre::AttacheParCooccurrence),
        // not through a relation kind of the head's set; with
        // kParCooccurrence.
        kParCooccurrenceDuDico = 0x2000,
    };

    uint16_t maFonction;
    uint16_t mesDrapeaux;
    SArbre* monFils;

    bool A(uint16_t drapeau) const { return (mesDrapeaux & drapeau) != 0; }
};

// Functions whose entries carry kIgnorable.
bool EstFonctionIgnorable(uint16_t fonction);
// Functions of an introducer (a preposition or conjunction before its group):
// 223, 224, 227, 229 and 230 (bits 0, 1, 4, 6 and 7 from 223).
inline bool EstFonctionIntroducteur(uint16_t fonction)
{
    const unsigned d = static_cast<unsigned>(fonction) - 223u;
    return d < 8u && ((0xD3u >> d) & 1u) != 0;
}
// Functions a left child may hang under in the searches of left children.
bool EstFonctionGaucheAdmise(uint16_t fonction);
// Whether the code (a function or a category) is one of the `nombre` codes
// of the list. Inline: the child-set tests ask it of every child.
inline bool CodeDansListe(uint16_t code, int nombre, const int32_t* codes)
{
    for (int i = 0; i < nombre; ++i)
        if (codes[i] == code) return true;
    return false;
}
