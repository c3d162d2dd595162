#pragma once
// The pairs of the determiner-condition tests: a determiner at token 0 and
// a noun at token 1, the noun's further readings being other readings of
// the same token.

#include <utility>
#include <vector>

#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

class DeterminantsEssai : public NoeudsLecturesEssai {
protected:
    // A determiner at token 0 and a noun at token 1 (the noun's readings
    // after the first are other readings of the same token).
    struct Paire {
        SArbre* d;
        SArbre* h;
    };
    Paire Deux(const LectureEcrite& determinant, std::vector<LectureEcrite> noms, uint16_t categorieTete = 0)
    {
        std::vector<LectureEcrite> lectures = {determinant};
        lectures[0].debut = 0;
        for (LectureEcrite& l : noms) {
            l.debut = 1;
            lectures.push_back(l);
        }
        const std::vector<MotPhrase*> p = Phrase(lectures);
        return {Noeud(p[0]), Noeud(p[1], categorieTete)};
    }
    static LectureEcrite Le(uint16_t genre = 1, uint16_t nombre = 1, std::vector<TraitLexie> traits = {T(1066)})
    {
        return {.categorie = 53, .forme = "le", .traits = std::move(traits), .genre = genre, .nombre = nombre};
    }
    static LectureEcrite Nom(uint16_t genre = 1, uint16_t nombre = 1, const char* forme = "chat")
    {
        return {.categorie = 45, .forme = forme, .genre = genre, .nombre = nombre};
    }
};
