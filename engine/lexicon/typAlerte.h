#pragma once
// A usage alert read from an alert list: the remark it raises (code n + 2388
// for class 1, n + 104 for the others), the position of its text in the
// lexicon's second trie level, and the conditions under which it applies.
// The inherited condition fields hold: sorte 2 (entry alert), 3 (government
// alert) or 4 (lexeme alert); code the relation (0 for entry alerts, 0xFFFF
// for a government alert without conditions); valeur the condition offset
// (0: none); mode 3.

#include <cstdint>

#include "engine/lexicon/typCondCooc.h"

class Dico;
struct CandidatCooc;
struct typLien;

class typAlerte : public typCondCooc {
public:
    virtual ~typAlerte() = default;

    // Tests the alert on the cell's node and raises it when it holds.
    virtual void Verifie(typLien* cellule, int argument, const CandidatCooc* candidat) = 0;
    // Raises the remark on the head word of the cell's node.
    virtual void Signale(typLien* cellule, int argument);

    uint16_t monNumero = 0;
    uint32_t monTexte = 0;
    uint32_t maPositionTexte = 0;
    uint8_t mesDrapeaux = 0;  // class in bits 0-1
    Dico* monProprietaire = nullptr;

    int DonneClasse() const { return mesDrapeaux & 3; }

protected:
    // The checks shared by every kind: whether the settings signal the
    // remark at all.
    bool ASignaler(typLien* cellule) const;
    // An alert without conditions is of no use on a head that has no marked
    // child, a weight byte of 72 or less and no child of its weight.
    static bool Inutile(typLien* cellule);
};

// An alert of a cooccurrence entry: its conditions (a relation list) must
// hold for the head's dependants.
class typAlerteCooc : public typAlerte {
public:
    void Verifie(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};

// A government alert of a whole dictionary: the dependant of its relation
// must satisfy its sorte-4 list.
class typAlerteRegime : public typAlerte {
public:
    void Verifie(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};

// A lexeme's alert: raised on the node that its code designates for the
// head, when its conditions hold there.
class typAlerteAdj : public typAlerte {
public:
    void Verifie(typLien* cellule, int argument, const CandidatCooc* candidat) override;
};
