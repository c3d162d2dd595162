#pragma once
// A text range of the word processor: its specifier, its target, its
// bounds in the document as read once (-1 until then), a sub-range as
// offsets into the text of the cached range (-1 when none), its story kind
// (2 for the stories collapsed before they are selected) and its origin:
// 1 the range of an object or a created range, 2 and 3 the range of an
// element w156 or w157, 4 range 2349 of an element w158 (bounds cached),
// 5 range w122 read with the caller's story kind.

#include "connectors/wordproc/ObjetWord.h"

class PlageWord : public OperationsWord {
public:
    PlageWord() = default;
    explicit PlageWord(const AEDesc* cible) : maCible(cible) {}
    PlageWord(const PlageWord& autre) { CopiePlage(autre); }
    PlageWord& operator=(const PlageWord& autre)
    {
        if (this != &autre) CopiePlage(autre);
        return *this;
    }
    // A copy of an object: origin 1.
    explicit PlageWord(const ObjetWord& objet)
    {
        Copie(objet);
        monOrigine = 1;
    }

    const AEDesc* DonneCible() const override { return maCible; }
    void MetsCible(const AEDesc* cible) override { maCible = cible; }
    const StAEDescriptor& DonneSpec() const override { return monSpec; }
    StAEDescriptor& DonneSpec() override { return monSpec; }

    // Target, specifier, bounds, sub-range, story kind and origin.
    void CopiePlage(const PlageWord& autre);

    // The cached start when above 0, else 'wSCx'; the cached end when
    // above 0, else '1656'.
    int32_t DonneDebut() const;
    int32_t DonneFin() const;
    int32_t DonneLongueur() const;
    // Reads both bounds into the cache.
    void LisBornes();
    // The text (1650), cut to the sub-range when it has a valid one.
    void DonneTexte(UniChaine& texte) const;
    // The sub-range [debut, fin) (document positions) of this range.
    void DonneSousPlage(int32_t debut, int32_t fin, PlageWord& plage, int genre) const;
    // Moves the start by n characters (n above 0).
    void DeplaceDebut(int32_t n);
    // Moves the end to `fin`; sends nothing when it is the current end.
    void DeplaceFin(int32_t fin);
    void Reduis(bool versFin);
    // Every field of the range (class w170), with the global time-out
    // raised to 36000 ticks meanwhile; false on error.
    bool DonneTousChamps(StAEDescriptor& liste) const;

    StAEDescriptor monSpec;
    const AEDesc* maCible = nullptr;
    int32_t monDebut = -1;
    int32_t maFin = -1;
    int32_t monDebutSousPlage = -1;
    int32_t maFinSousPlage = -1;
    int16_t monGenre = 1;
    int32_t monOrigine = 1;
};
