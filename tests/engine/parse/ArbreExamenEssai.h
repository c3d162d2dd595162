#pragma once
// Fixture of the tests of the passes over a finished tree and of the review
// spans: words of a sentence in a pool, leaves and links made with the
// thread's candidate state current.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

class ArbreExamenEssai : public ::testing::Test {
protected:
    ArbreExamenEssai() : tas(65536, 65536) { InstalleCandidatCourant(&candidat); }
    ~ArbreExamenEssai() override { InstalleCandidatCourant(nullptr); }

    // A reading of category `categorie` over [debut, fin).
    Mot* MotDe(uint16_t categorie, int debut, int fin, uint8_t poids = 128)
    {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(poids);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin, uint8_t poids = 128)
    {
        return FeuilleDe(MotDe(categorie, debut, fin, poids));
    }
    SArbre* FeuilleDe(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // Head + dependant under `fonction`, keeping the head's category; `sorte`
    // 1 and 2 hang the dependant without widening the span; `combinaison`
    // and `secondaire` give the entry flags 0x4 and 0x8.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction, uint8_t sorte = 0, bool combinaison = false,
                bool secondaire = false)
    {
        candidat.Reinitialise();
        candidat.categorie = 34;
        return new (&tas) SArbre(tete, dependant, fonction, sorte, false, combinaison, secondaire, false, &tas);
    }

    Tas tas;
    CandidatArbre candidat;
};
