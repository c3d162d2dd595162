// The condition of a noun phrase detached after a finite verb (function
// 139) on hand-written sentences: a noun phrase whose first word takes a
// capital right after a closing quote starts the next sentence.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

using GroupeNominalDetache = NoeudsLecturesEssai;

// «… signifie « root » le contexte»: the verb, a closing quote (in the
// engine's bytes, as the lexical stage writes it), then the
// noun phrase with its article. Written «Le» after the quote, the noun
// phrase opens the next sentence (the point left out); written «le», or
// «Le» after another word, it stays a detached group.
TEST_F(GroupeNominalDetache, ACapitalAfterAClosingQuoteOpensTheNextSentence)
{
    struct Cas {
        const char* article;
        const char* avant;
        bool attendu;
    };
    for (const Cas& k : {Cas{"le", "»"_mr, true}, Cas{"Le", "»"_mr, false}, Cas{"Le", "root", true}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "signifie", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1},
            {.debut = 1, .categorie = k.avant[0] == 'r' ? uint16_t{45} : uint16_t{176}, .forme = k.avant},
            {.debut = 2, .categorie = 53, .forme = k.article, .traits = {T(1066)}, .genre = 1, .nombre = 1},
            {.debut = 3, .categorie = 45, .forme = "contexte", .genre = 1, .nombre = 1, .personnes = 4},
        });
        SArbre* groupe = Attache(Noeud(p[3], 511), Noeud(p[2]), 110);
        Frais()->nbJetons = 4;
        EXPECT_EQ(Cond139GroupeNominalDetache(Noeud(p[0]), groupe), k.attendu) << k.article << " after " << k.avant;
    }
}

// «lisez le manuel est les exemples»: the noun phrase after an «est»
// that stands for «et» (a determiner after it, the word before read only
// as a noun, the clause before holding its finite verb) is no group
// detached from «lisez», whatever the determiner's number («lisez le
// manuel est le guide»); after the complement itself («le manuel les
// exemples») it stays one.
TEST_F(GroupeNominalDetache, NoGroupDetachedAfterAnEstThatStandsForEt)
{
    struct Cas {
        const char* avant;
        const char* article;
        uint16_t nombre;
        bool attendu;
    };
    for (const Cas& k : {Cas{"est", "les", 2, false}, Cas{"manuel", "les", 2, true}, Cas{"est", "le", 1, false}}) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "lisez", .nombre = 2, .personnes = 2, .modes = 1, .temps = 1},
            {.debut = 1, .categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1},
            {.debut = 2, .categorie = 45, .forme = "manuel", .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 3, .categorie = 45, .forme = k.avant, .genre = 1, .nombre = 1, .personnes = 4},
            {.debut = 4, .categorie = 53, .forme = k.article, .traits = {T(1066)}, .genre = 1, .nombre = k.nombre},
            {.debut = 5, .categorie = 45, .forme = "exemples", .genre = 1, .nombre = k.nombre, .personnes = 4},
        });
        SArbre* groupe = Attache(Noeud(p[5], 511), Noeud(p[4]), 110);
        Frais()->nbJetons = 6;
        EXPECT_EQ(Cond139GroupeNominalDetache(Noeud(p[0]), groupe), k.attendu) << k.avant << " " << k.article;
    }
}

}  // namespace
