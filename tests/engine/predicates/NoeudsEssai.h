#pragma once
// Fixture nodes shared by the node-test tests: a child attached under a
// function, a coordination of two conjuncts, a node with a cooccurrence set,
// a node whose detections fail, and the first detection filed on a word.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"

namespace noeuds_essai {

// A child left of the head (sorte 1) or right of it (2).
inline SArbre* Avec(Tas& tas, SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
{
    EXPECT_TRUE(noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0));
    return noeud;
}

// Two conjuncts joined by the coordinator `et`.
inline Coordonnant* Coordination(Tas& tas, SArbre* a, SArbre* et, SArbre* b)
{
    auto* premier = new (&tas) Coordonnant(a, et, &tas);
    return new (&tas) Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
}

// Two conjuncts joined by the coordinator as the coordination rule builds
// them: of the coordinator's kind.
inline Coordonnant* CoordinationConstruite(Tas& tas, SArbre* a, SArbre* coordonnant, SArbre* b)
{
    Coordonnant* premier = Coordonnant::Construit(a, coordonnant, nullptr, &tas);
    return new (&tas) Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
}

// The node with a cooccurrence set (no dictionary: no candidates) awaiting
// the relations `attendues`.
inline SArbre* AvecCoocs(Tas& tas, SArbre* n, uint16_t attendues)
{
    auto* modele = new (&tas) SCoocs(nullptr, &tas);
    n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, attendues, 0, 0, nullptr));
    return n;
}

// A node that records the message it is asked to raise (in either list),
// then fails. It lives in the pool, which never runs its destructor: the
// message goes to a string the test owns.
class NoeudQuiEchoue : public SArbre {
public:
    using SArbre::SArbre;
    void SignaleDetection(uint16_t, uint8_t, uint16_t, typContexte* contexte, int32_t, uint16_t, uint8_t) override
    {
        Echoue(contexte);
    }
    void SignaleDetectionListe0(uint16_t, uint8_t, uint16_t, typContexte* contexte, int32_t, uint16_t, uint8_t) override
    {
        Echoue(contexte);
    }
    std::string* message = nullptr;

private:
    void Echoue(typContexte* contexte)
    {
        if (message != nullptr) *message = contexte->DonneTexte();
        throw std::runtime_error("detection refused");
    }
};

// The first detection of the word's list, or null.
inline const typDetection* Detection(const Mot* mot, uint16_t liste)
{
    Liste* l = mot->DonneListe(liste);
    return l != nullptr && l->Debut != nullptr ? static_cast<const typDetection*>(l->Debut->donnee) : nullptr;
}

}  // namespace noeuds_essai
