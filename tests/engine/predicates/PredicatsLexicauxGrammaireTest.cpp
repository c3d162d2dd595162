#include "engine/predicates/PredicatsLexicauxGrammaire.h"

#include <gtest/gtest.h>

#include "engine/predicates/PredicatsMot.h"
#include "engine/words/PredicatsLexicaux.h"

TEST(PredicatsLexicauxGrammaire, TheWordChecksReachTheGrammarPredicates)
{
    EXPECT_EQ(DonnePredicatsLexicaux().verbeConjugue, nullptr);
    InstallePredicatsLexicauxGrammaire();
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    EXPECT_EQ(p.verbeConjugue, &MotEstVerbeConjugue);
    EXPECT_EQ(p.trait1223Ou1224Ou1227OuValeur219Basse, &MotATrait1223Ou1224Ou1227OuValeur219Basse);
    EXPECT_EQ(p.guillemetSansMarque303, &MotEstGuillemetSansMarque303);
    // Not written yet: not installed.
    EXPECT_EQ(p.voisinageNomPropre, nullptr);
    InstallePredicatsLexicaux(nullptr);
    EXPECT_EQ(DonnePredicatsLexicaux().verbeConjugue, nullptr);
}
