#pragma once
// The fixture of the rule conditions' word tests: sentences of hand-written
// readings (tests/engine/predicates/PhrasesEssai.h), and readings that the
// notation does not write (a lexeme string, an agreement value).

#include <cstring>
#include <deque>
#include <vector>

#include "tests/engine/predicates/PhrasesEssai.h"

// A reading of the notation whose agreement value (the value of trait 442)
// the test gives.
class MotValeurAccord : public MotPhrase {
public:
    uint16_t DonnePersonnesLexie() const override { return valeurAccord; }
    uint16_t valeurAccord = 0;
};

class MotsReglesEssai : public PhrasesEssai {
protected:
    // The single reading of a sentence of one token.
    MotPhrase* Seul(const LectureEcrite& l) { return Phrase({l})[0]; }

    // A reading at token 0 of a new one-token sentence with the lexeme
    // string `lemme`.
    Mot* AvecLemme(uint16_t categorie, const char* lemme, std::vector<TraitLexie> traits = {})
    {
        EXPECT_TRUE(analex.PreparePhrase(nullptr, 1));
        LexieTextesEssai& lexie = lemmes.emplace_back(&tas, categorie, std::move(traits));
        lexie.MetsLemme(lemme);
        lexie.MetsAnalex(&analex);
        auto* m = new (&tas) MotPhrase();
        m->Initialise(0, 1, lemme, lemme, static_cast<int32_t>(std::strlen(lemme)), 0, &lexie);
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }

    // A determiner at token 0 of a new one-token sentence with its traits,
    // number and agreement value.
    Mot* AvecValeurAccord(std::vector<TraitLexie> traits, uint16_t nombre, uint16_t valeur)
    {
        EXPECT_TRUE(analex.PreparePhrase(nullptr, 1));
        LexieEssaiMot& lexie = lexies.emplace_back(&tas, 53, std::move(traits));
        lexie.MetsAnalex(&analex);
        auto* m = new (&tas) MotValeurAccord();
        m->Initialise(0, 1, "les", "les", 3, 0, &lexie);
        m->nombre = nombre;
        m->valeurAccord = valeur;
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }

    std::deque<LexieTextesEssai> lemmes;
};

// A case of a word test on one reading: the test, the reading, the answer.
struct CasSeul {
    const char* quoi;
    bool (*test)(const Mot*);
    LectureEcrite lu;
    bool attendu;
};
