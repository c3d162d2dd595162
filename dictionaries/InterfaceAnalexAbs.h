#pragma once
// The base of the dictionary query interface and the record that carries one
// dictionary reading out of the engine.
//
// The base holds the record (the correction controllers cache one per
// counted word) and the forms of a word that the article generators mark.
// The other query operations (look-ups, articles) arrive with the dictionary
// side. The conjugation queries are an interface of their own
// (RequetesConjugaison).

#include <cstdint>
#include <set>

#include "base/text/UniChaine.h"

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

        // A record holds a word when its form or its category label is not
        // empty, or it has a lexeme number or an engine reading.
        bool EstRempli() const;
        // Back to the cleared record of construction.
        void EffaceMotResultat();
        // A record of a word known by its number and text alone: the given
        // numbers, form and affixes (Mac Roman; null is empty; each cut to
        // its field), everything else cleared (no canonical form, no rank).
        void RemplisMotResultat(int32_t numero, const char* texte, int32_t categorie, const char* avant,
                                const char* apres);
        // prefixe + mot + suffixe, decoded from Mac Roman, nothing between.
        UniChaine FormeAvecAffixes() const;
        // prefixe + fCanon + suffixe, likewise.
        UniChaine CanonAvecAffixes() const;
    };

    virtual ~InterfaceAnalexAbs() = default;

    // Adds to `formes` every form of the word of `mot`. This base knows no
    // lexicon: it adds the record's own form and canonical form (when not
    // empty); an interface on the lexicon adds every inflected form.
    virtual void DonneFormes(const MotResultat& mot, std::set<UniChaine>& formes);

protected:
    InterfaceAnalexAbs() = default;
    InterfaceAnalexAbs(const InterfaceAnalexAbs&) = default;
    InterfaceAnalexAbs& operator=(const InterfaceAnalexAbs&) = default;
};
