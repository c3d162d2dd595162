// The agreement step of the anaphora on the readings of the compiled
// lexicon: a pronoun settled in a gender or number that its written form
// cannot bear is reported ("il", "elle", "ils" have one gender and one
// number that the lexicon does not let vary), one whose form bears both
// ("les") is not. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/anaphore/AccordAnaphore.h"
#include "engine/words/Mot.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class AccordAnaphoreReel : public essai_reel::PhraseReelEssai {
protected:
    // A node on the retained reading of category `categorie` written `forme`
    // in the analysed sentence; null when there is none.
    SArbre* Pronom(const char* forme, uint16_t categorie)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (m->EstRetenu() && m->DonneCategorie() == categorie &&
                    std::strcmp(m->DonneFormeMinusculeFigee(), forme) == 0)
                    return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
    // The numbers of the detections filed on the word (list 1).
    static std::string Detections(const Mot* mot)
    {
        std::string v;
        const Liste* l = mot->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v += std::to_string(static_cast<const typDetection*>(c->donnee)->monNoDetection) + " ";
        return v;
    }

    Tas tas{65536, 65536};
};

TEST_F(AccordAnaphoreReel, ThePronounsFormDecidesTheReport)
{
    struct Cas {
        const char* phrase;
        const char* forme;
        uint16_t categorie;
        uint8_t genre, nombre;
        const char* detections;
    };
    const Cas cas[] = {
        {"Il part.", "il", 113, 2, 0, "22 "},   {"Elle part.", "elle", 113, 1, 0, "22 "},
        {"Il part.", "il", 113, 0, 2, "30 "},   {"Ils partent.", "ils", 113, 0, 1, "30 "},
        {"Il part.", "il", 113, 1, 1, ""},      {"Je les vois.", "les", 148, 1, 2, ""},
        {"Je les vois.", "les", 148, 2, 2, ""},
    };
    Analyseur analyseur;
    Analyseur::Courant courant(&analyseur);
    analyseur.Initialise();
    Anaphore candidat(nullptr, false, 0);
    for (const Cas& k : cas) {
        Analyse(k.phrase);
        SArbre* n = Pronom(k.forme, k.categorie);
        ASSERT_NE(n, nullptr) << k.phrase;
        Antecedent voiture(0, 45, 1, 2, 2, 4, nullptr, "la voiture", nullptr, nullptr, 0);
        candidat.antecedent = &voiture;
        ASSERT_TRUE(AppliqueAntecedent(n, &candidat, nullptr, k.genre, k.nombre)) << k.phrase;
        EXPECT_EQ(Detections(n->DonneNoyau()), k.detections) << k.phrase << " " << int(k.genre) << int(k.nombre);
        candidat.antecedent = nullptr;
    }
}

}  // namespace
