#include "engine/predicates/TestsExamenPredicats.h"

// The words watched for repetitions are the content words, those whose
// repetition a reader hears: common nouns (45), proper nouns (68),
// adjectives (51) and verbal adjectives (208), verbs (151) and past
// participles (205), adverbs (35) and the comparative adverbs (36, 37) whose
// grammatical members («plus», «moins», «tant», «si») the taggers leave out
// themselves. Grammatical words (determiners, pronouns, prepositions,
// conjunctions, auxiliaries, negations, punctuation) recur in every sentence:
// counting them would fill the statistics with repetitions nobody avoids,
// so they are refused, the prepositional and conjunctive locutions too.
bool CategorieSuivieEnRepetitions(int categorie)
{
    switch (categorie) {
        case 35:
        case 36:
        case 37:
        case 45:
        case 51:
        case 68:
        case 151:
        case 205:
        case 208: return true;
        default: return false;
    }
}

bool TesteExamenPredicats(TestExamen test, SArbre*, const typCadreNoeud*, SArbre*, int argument)
{
    switch (test) {
        case TestExamen::CategorieIndicateurs: return CategorieSuivieEnRepetitions(argument);
        default: return false;
    }
}

void InstalleTestsExamenPredicats()
{
    InstalleTestsExamen(&TesteExamenPredicats);
}
