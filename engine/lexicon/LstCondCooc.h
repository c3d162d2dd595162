#pragma once
// A cooccurrence condition list, designated by its kind (sorte), its value
// (as a rule its offset in the table of its kind) and the mode in which it is
// evaluated. Lists are small values built on the stack for one evaluation.
//
// Kinds: 2 sorte-2 lists of the record table, 3 relation lists, 4 lists of
// relation conditions, 5 condition lists, 64 and 65 the single condition
// 2609 or 2610 whose value is the list's own, 66 the lists of their own
// table read as kind 4. Any other kind, and the value 0, is the empty list.

#include <cstdint>

#include "engine/lexicon/PoidsCond.h"
#include "engine/lexicon/typCondCooc.h"

class SArbre;
struct typLien;

class LstCondCooc {
public:
    LstCondCooc() = default;

    // The sub-list of a condition: its kind follows from the condition's
    // (SorteDeCondition), its value and mode are the condition's.
    explicit LstCondCooc(const typCondCooc& condition) { MetsDepuisCondition(condition); }

    // The list of the next level below a list of kind `sorte`: kinds 4 and
    // below are raised by one, the others kept; mode 0.
    LstCondCooc(uint32_t valeur, uint8_t sorte)
        : maSorte(sorte <= 4 ? static_cast<uint8_t>(sorte + 1) : sorte), maValeur(valeur)
    {}

    uint32_t DonneValeur() const { return maValeur; }
    uint8_t DonneSorte() const { return maSorte; }
    uint8_t DonneMode() const { return monMode; }

    void MetsDepuisCondition(const typCondCooc& condition)
    {
        maSorte = SorteDeCondition(condition.maSorte, condition.monCode);
        maValeur = condition.maValeur;
        monMode = condition.monMode;
    }
    void MetsValeur(uint32_t valeur) { maValeur = valeur; }
    void MetsSorte(uint8_t sorte) { maSorte = sorte; }
    void MetsMode(uint8_t mode) { monMode = mode; }

    // Evaluation on parse-tree nodes, built with the node conditions.
    // The list on the node through the node's own evaluation, with a stop
    // byte of its own.
    bool EvalueSurNoeud(SArbre* noeud, typLien* cellule, SArbre* autre, int relation, PoidsCond* poids) const;
    // The same with the caller's stop byte.
    bool EvalueSurNoeudAvecArret(SArbre* noeud, typLien* cellule, SArbre* autre, int relation, PoidsCond* poids,
                                 uint8_t* arret) const;
    // Every condition in turn on node `noeud` with `autre` (as a rule its
    // head) and the analyser cell of the head, while each holds: true when
    // every condition evaluated holds (an empty list holds). A selection
    // code may end the walk early with its own result. Sub-lists nest
    // through the conditions' values; past kProfondeurMax nested lists the
    // answer is false, so that data whose lists loop cannot exhaust the
    // stack.
    static constexpr int kProfondeurMax = 32;
    bool Evalue(SArbre* noeud, SArbre* autre, typLien* cellule, uint16_t* code, int relation, PoidsCond* poids) const;

private:
    uint8_t maSorte = 0;
    uint32_t maValeur = 0;
    uint8_t monMode = 0;
};
