#pragma once
// Fixture verbs of the mood checks: a head word whose masks the test gives
// and which keeps the moods and tenses imposed on it, nodes built around
// it, walk links, and the detections raised on a node's head word.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace modes_essai {

// The lists of imposed moods and tenses live outside the words, which the
// sentence pool never destroys: they stay reachable to the end.
inline std::vector<uint16_t>& NouvelleListeImposee()
{
    static std::deque<std::vector<uint16_t>> listes;
    return listes.emplace_back();
}

// A reading whose imposed moods and tenses become its masks, in order.
class MotImpose : public MotMasques {
public:
    uint16_t ImposeMode(uint16_t m) override
    {
        modesImposes.push_back(m);
        modes = m;
        return m;
    }
    uint16_t ImposeTemps(uint16_t t) override
    {
        tempsImposes.push_back(t);
        temps = t;
        return t;
    }
    std::vector<uint16_t>& modesImposes = NouvelleListeImposee();
    std::vector<uint16_t>& tempsImposes = NouvelleListeImposee();
};

// An abbreviation whose long form, when the test gives one, is the reading
// that the lexicon lookup finds (else the word itself, as when none is
// found).
class MotAbrege : public MotMasques {
public:
    Mot* ChercheVarianteListee() override { return longue != nullptr ? ReprendsDe(longue) : this; }
    Mot* longue = nullptr;
};

// A detection as the tests compare it.
struct Vue {
    int type, gravite, numero, categorie;
    std::string message;
    int references;
};

// The node-level detections of a word (list 1), or of a node's head word.
inline std::vector<Vue> Detections(const Mot* mot)
{
    std::vector<Vue> v;
    const Liste* l = mot != nullptr ? mot->DonneListe(1) : nullptr;
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* d = static_cast<const typDetection*>(c->donnee);
        v.push_back({d->monType, d->maGravite, d->monNoDetection, d->maCategorie,
                     d->monMessage != nullptr ? d->monMessage : "",
                     d->mesReferences != nullptr ? d->mesReferences->Grandeur : 0});
    }
    return v;
}

inline std::vector<Vue> Detections(SArbre* n)
{
    return Detections(n != nullptr ? n->DonneNoyau() : nullptr);
}

}  // namespace modes_essai

class ModesEssai : public TetesEssai {
protected:
    // A node whose head word keeps what is imposed on it.
    SArbre* V(const tetes_essai::Tete& t) { return N<modes_essai::MotImpose>(t); }
    static modes_essai::MotImpose* Lu(SArbre* n) { return static_cast<modes_essai::MotImpose*>(n->DonneNoyau()); }
    // A verb of that mood and tense (third person singular), of lexeme
    // `lexie` (0: none), at token `debut`.
    SArbre* Verbe(uint16_t modes, uint16_t temps, int lexie = 0, int debut = 0, uint64_t marques = 0)
    {
        return V({.categorie = 151,
                  .lexie = lexie,
                  .debut = debut,
                  .nombre = 1,
                  .personnes = 4,
                  .modes = modes,
                  .temps = temps,
                  .marques = marques});
    }
    static std::vector<modes_essai::Vue> Detections(SArbre* n) { return modes_essai::Detections(n); }
    static std::vector<modes_essai::Vue> Detections(const Mot* mot) { return modes_essai::Detections(mot); }
};
