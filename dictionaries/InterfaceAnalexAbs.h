#pragma once
// The base of the dictionary query interface and the record that carries one
// dictionary reading out of the engine.
//
// For now the base holds the record only: the correction controllers cache
// one per counted word. The query operations (look-ups, forms, articles)
// arrive with the dictionary side; until then the base has nothing but its
// destructor. The conjugation queries are an interface of their own
// (RequetesConjugaison).

#include <cstdint>

class Mot;

class InterfaceAnalexAbs {
public:
    // One dictionary reading: a plain record, copied with its bytes. Texts
    // are Mac Roman and NUL-terminated. A new record is cleared: empty
    // texts, no rank in a list (-1), numbers 0, no engine reading.
    struct MotResultat {
        static constexpr int kTailleTexte = 100;
        static constexpr int kTailleEtiquette = 10;

        char mot[kTailleTexte] = {};           // the written form
        char fCanon[kTailleTexte] = {};        // canonical form of the reading
        char categorieMot[kTailleTexte] = {};  // category label shown
        char categorieMotPourTri[kTailleTexte] = {};
        char prefixe[kTailleTexte] = {};
        char suffixe[kTailleTexte] = {};
        char etiquette[kTailleEtiquette] = {};  // short spelling label
        std::uint32_t masqueFormat = 0;
        std::int32_t noInsertion = -1;  // rank in the list it came from
        std::int32_t noMot = 0;         // lexeme number, 0 when not known
        std::int32_t noCateg = 0;       // category code in context
        std::int32_t freq = 0;          // 0 until computed, -1 without reading
        // The engine reading; not owned, valid only while the analyser and
        // the pool that made it live. May be null.
        Mot* leMot = nullptr;
    };

    virtual ~InterfaceAnalexAbs() = default;

protected:
    InterfaceAnalexAbs() = default;
    InterfaceAnalexAbs(const InterfaceAnalexAbs&) = default;
    InterfaceAnalexAbs& operator=(const InterfaceAnalexAbs&) = default;
};
