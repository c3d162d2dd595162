#pragma once
// One decoded combination record: score, flags, text, example sentences and
// the tree of its words.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/text/UniChaine.h"
#include "engine/lexicon/combi/NoeudCombi.h"

class Analex;
class Tas;
class Mot;

namespace combi2 {

class DonneesCombi;

// Record flags (the T0 value).
inline constexpr uint16_t kCombiDicoSeul = 0x01;      // shown by the dictionary only
inline constexpr uint16_t kCombiAnalyseSeule = 0x02;  // used by the parser only
inline constexpr uint16_t kCombiDrapeauAnalyse = 0x04;

class Combi {
public:
    Combi(int32_t noCombi, uint16_t drapeaux, Analex* analex);
    ~Combi();
    Combi(const Combi&) = delete;
    Combi& operator=(const Combi&) = delete;

    // The word of the first link of a marked node that has the group (with
    // a group code), or the word of the unmarked nodes with the smallest
    // usable rank; null when none.
    Mot* DonneMotRepresentatif(Tas* tas, const int* groupe = nullptr);
    // Its written form (empty when none).
    UniChaine DonneGraphieRepresentative(Tas* tas, const int* groupe = nullptr);

    // Calls f on every node in pre-order.
    template <class F>
    void PourChaqueNoeud(F&& f)
    {
        if (maRacine) Parcours(maRacine.get(), f);
    }

    const DonneesCombi* mesDonnees = nullptr;  // the data the record was read from
    int32_t monNoCombi = 0;
    float monScore = 0;
    uint16_t mesDrapeaux = 0;
    int32_t monNoTexte = 0;
    int32_t monNbExemples = 0;
    std::vector<int32_t> mesPhrases;
    Analex* monAnalex = nullptr;
    std::unique_ptr<NoeudCombi> maRacine;
    int32_t monNbNoeuds = 0;
    UniChaine monTexteSimple;
    bool aTexteSimple = false;
    UniChaine monTexteAffiche;
    int monGroupeAffiche = -1;  // -1: no display text yet
    std::vector<Combi*> mesVariantes;

private:
    template <class F>
    static void Parcours(NoeudCombi* n, F& f)
    {
        f(*n);
        for (auto& l : n->mesLiens) Parcours(l->monNoeud.get(), f);
    }
};

}  // namespace combi2
