#pragma once
// The notation of the tests of the reading selection: a small sentence whose
// readings the test writes by hand (tokens, category, form, known lexeme,
// traits, masks, weight, kind, marks), filed in the analyser's lists with
// the predicate library installed, so that a case runs a step on it and
// reads back elimination codes, weights and the bits of the flag word.
//
// How to write a case: one LectureEcrite per reading, in list order (a
// token's readings in the order its list offers them), with designated
// fields in their declaration order; the sentence has as many tokens as
// the last reading ends on unless a count is given.
//
//     const auto p = Phrase({
//         {.debut = 0, .categorie = 108, .forme = "il", .lexie = 200, .personnes = 4},
//         {.debut = 1, .categorie = 151, .forme = "mange", .personnes = 4},
//         {.debut = 1, .categorie = 45, .forme = "mange"},
//     });
//     SelectionneVerbeSuivant(analex, p[0], false);
//     EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 2}));
//
// Known lexemes are compared by index (MotLexieEssai answers EstLexie for
// its index only): no lexicon table is needed. Two readings of the same
// dictionary entry share a record: `.entree` names the earlier reading
// whose record the reading takes (in its own category).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/words/Mot.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

// A hand-written reading: tokens [debut, fin) (fin 0: one token), category
// in context, form, known-lexeme index, traits, gender, number, person,
// mood and tense masks, weight, kind (1 to 5 are skipped by the searches
// that skip), marks (bits 0, 2 and 4 of the marks byte: Mot::AMarque0 ...),
// number value, bits added to the flag word (Mot::AProprieteLexicale, where
// the marking actions put theirs; a verb reading has bit 0 from its
// category), elimination code, the index of an earlier reading whose
// record it shares (-1: a record of its own), whether the reading's verb
// lexeme is marked (Mot::EstVerbeLexieA), and the senses of its record
// (semantic traits).
struct LectureEcrite {
    int32_t debut = 0;
    int32_t fin = 0;
    uint16_t categorie = 45;
    const char* forme = "mot";
    uint16_t lexie = 0;
    std::vector<TraitLexie> traits = {};
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t personnes = 0;
    uint16_t modes = 0;
    uint16_t temps = 0;
    uint8_t poids = 128;
    uint8_t sorte = 0;
    uint8_t marques = 0;
    int64_t valeur = 0;
    uint64_t drapeaux = 0;
    uint8_t code = 0;
    int entree = -1;
    bool verbeMarque = false;
    std::vector<SememeLexie> sens = {};
};

// A reading of the notation: masks, known lexeme and number value given.
class MotPhrase : public MotMasquesLu {
public:
    int64_t DonneValeurNombre() const override { return valeur; }
    bool EstVerbeLexieA() const override { return verbeMarque; }
    int64_t valeur = 0;
    bool verbeMarque = false;
};

class PhrasesEssai : public FrontieresEssai {
protected:
    // A new sentence of `nbJetons` tokens (0: up to the end of the last
    // reading) holding the readings, returned in the order given.
    std::vector<MotPhrase*> Phrase(const std::vector<LectureEcrite>& lectures, int32_t nbJetons = 0)
    {
        int32_t n = nbJetons;
        if (n == 0)
            for (const LectureEcrite& l : lectures) n = std::max(n, l.fin != 0 ? l.fin : l.debut + 1);
        EXPECT_TRUE(analex.PreparePhrase(nullptr, n));
        std::vector<MotPhrase*> p;
        for (const LectureEcrite& l : lectures) {
            LexieEssaiMot* lexie = nullptr;
            if (l.entree >= 0 && static_cast<std::size_t>(l.entree) < p.size()) {
                lexie = static_cast<LexieEssaiMot*>(p[static_cast<std::size_t>(l.entree)]->DonneLexieLecture());
            } else {
                // Each record its own lexeme number: another dictionary entry.
                lexies.emplace_back(&tas, l.categorie, l.traits, l.sens, static_cast<int32_t>(50000 + lexies.size()));
                lexie = &lexies.back();
                lexie->MetsAnalex(&analex);
            }
            auto* m = new (&tas) MotPhrase();
            const int32_t fin = l.fin != 0 ? l.fin : l.debut + 1;
            m->Initialise(l.debut, fin, l.forme, l.forme, static_cast<int32_t>(std::char_traits<char>::length(l.forme)),
                          0, lexie);
            // A reading that shares an earlier one's record may be read in
            // another category.
            if (m->DonneCategorie() != l.categorie) m->MetsCategorie(l.categorie);
            m->lexie = l.lexie;
            m->genre = l.genre;
            m->nombre = l.nombre;
            m->personnes = l.personnes;
            m->modes = l.modes;
            m->temps = l.temps;
            m->valeur = l.valeur;
            m->verbeMarque = l.verbeMarque;
            m->MetsPoids(l.poids);
            m->MetsNiveau(l.sorte);
            MetsMarquesEssai(m, l.marques);
            if (l.drapeaux != 0) m->MetsProprieteLexicale(l.drapeaux);
            m->MetsEtatElimination(l.code);
            analex.AjouteMotAuxListes(m);
            p.push_back(m);
        }
        return p;
    }

    // What the step left on each reading, in the order given.
    static std::vector<int> Codes(const std::vector<MotPhrase*>& p)
    {
        std::vector<int> v;
        for (const Mot* m : p) v.push_back(m->DonneEtatElimination());
        return v;
    }
    static std::vector<int> Poids(const std::vector<MotPhrase*>& p)
    {
        std::vector<int> v;
        for (const Mot* m : p) v.push_back(m->DonnePoids());
        return v;
    }
    // Whether each reading's flag word has every bit of the mask.
    static std::vector<bool> Drapeaux(const std::vector<MotPhrase*>& p, uint64_t masque)
    {
        std::vector<bool> v;
        for (const Mot* m : p) {
            bool tous = true;
            for (uint64_t bit = 1; bit != 0 && bit <= masque; bit <<= 1)
                if ((masque & bit) != 0 && !m->AProprieteLexicale(bit)) tous = false;
            v.push_back(tous);
        }
        return v;
    }
};
