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

// The process-wide table read before the grammar predicates register their
// tests (a sentence analysed first) refuses the rows that name them; once
// they are registered it resolves them, like a table read afresh then.
TEST(PredicatsLexicauxGrammaire, TheProcessTableTakesTestsRegisteredAfterItsFirstUse)
{
    const std::size_t avant = DonneTableHomophones().DonneLignes().size();
    InstallePredicatsLexicauxGrammaire();
    const TableHomophones& table = DonneTableHomophones();
    std::vector<std::string> refus;
    const std::vector<uint8_t> octets = TableHomophones::Ecris(TableHomophones::LignesDonnees(&refus));
    TableHomophones fraiche;
    ASSERT_TRUE(fraiche.Lis(octets.data(), octets.size(), nullptr));
    refus.insert(refus.end(), fraiche.DonneRefus().begin(), fraiche.DonneRefus().end());
    EXPECT_EQ(table.DonneRefus(), refus);
    ASSERT_EQ(table.DonneLignes().size(), fraiche.DonneLignes().size());
    EXPECT_GE(table.DonneLignes().size(), avant);
    for (std::size_t i = 0; i < table.DonneLignes().size(); ++i) {
        EXPECT_EQ(table.DonneLignes()[i].rang, fraiche.DonneLignes()[i].rang) << i;
        EXPECT_EQ(table.DonneLignes()[i].testMot, fraiche.DonneLignes()[i].testMot) << i;
        EXPECT_EQ(table.DonneLignes()[i].testSeul, fraiche.DonneLignes()[i].testSeul) << i;
    }
    // Registering the same tests again leaves the table as it is.
    InstallePredicatsLexicauxGrammaire();
    EXPECT_EQ(&DonneTableHomophones(), &table);
    InstallePredicatsLexicaux(nullptr);
}
