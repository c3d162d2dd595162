#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableHomophones.h"

TEST(PredicatsLexicauxGrammaire, TheWordChecksReachTheGrammarPredicates)
{
    EXPECT_EQ(DonnePredicatsLexicaux().verbeConjugue, nullptr);
    InstallePredicatsLexicauxGrammaire();
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    EXPECT_EQ(p.verbeConjugue, &MotEstVerbeConjugue);
    EXPECT_EQ(p.trait1223Ou1224Ou1227OuValeur219Basse, &MotATrait1223Ou1224Ou1227OuPoidsFaible);
    EXPECT_EQ(p.guillemetSansMarque303, &MotEstGuillemetSansMarque303);
    // Not written yet: not installed.
    EXPECT_EQ(p.voisinageNomPropre, nullptr);
    InstallePredicatsLexicaux(nullptr);
    EXPECT_EQ(DonnePredicatsLexicaux().verbeConjugue, nullptr);
}

namespace {

// A table of one row whose word condition has the given name.
bool LisLigneAvecCondition(const std::string& nom, TableHomophones& table, std::string* erreur)
{
    LigneHomophone l;
    l.lexieConnue = 1;
    l.premierEnsemble = PaqueteNumeros({110});
    l.noDetection = 120;
    l.categorieDetection = 227;
    l.message = "m";
    l.conditionMot = nom;
    const std::vector<uint8_t> octets = TableHomophones::Ecris({l});
    return table.Lis(octets.data(), octets.size(), erreur);
}

}  // namespace

TEST(PredicatsLexicauxGrammaire, HomophoneRowsNameTheWordPredicates)
{
    InstallePredicatsLexicauxGrammaire();
    for (const char* nom : {"MotEstVerbeConjugue", "MotEstNom45", "MotEstGuillemetSansMarque303"}) {
        TableHomophones table;
        std::string erreur;
        ASSERT_TRUE(LisLigneAvecCondition(nom, table, &erreur)) << nom << ": " << erreur;
        ASSERT_EQ(table.DonneLignes().size(), 1u);
        EXPECT_NE(table.DonneLignes()[0].testMot, nullptr) << nom;
    }
    // A name nobody registered refuses the row, by that name.
    TableHomophones table;
    std::string erreur;
    EXPECT_TRUE(LisLigneAvecCondition("MotEstInconnuDeTous", table, &erreur)) << erreur;
    EXPECT_TRUE(table.DonneLignes().empty());
    ASSERT_EQ(table.DonneRefus().size(), 1u);
    EXPECT_NE(table.DonneRefus()[0].find("MotEstInconnuDeTous"), std::string::npos);
    InstallePredicatsLexicaux(nullptr);
}
