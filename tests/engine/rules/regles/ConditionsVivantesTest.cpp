// Every condition that the generated rule table names has a body, but the
// ones still listed as pending (their generated stubs refuse every rule);
// and the pending ones are exactly those known to be left, each waiting on
// a test or a decision that is not written yet.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "engine/parse/RegleBinaire.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"

namespace {

// The conditions known to be left pending.
const std::set<std::string> kLaissees = {
    "Cond110DeterminantCardinal",
    "Cond110DeterminantOrdinal",
    "Cond11ElementMisEnRelief",
    "Cond124ComplementDuComplement",
    "Cond128DeuxiemeExtremite",
    "Cond129PronomDemonstratif",
    "Cond134IncidenteApres",
    "Cond150NombreCoordonne",
    "Cond163PronomPersonnelAvant",
    "Cond182EnFin",
    "Cond184MontantNombreSansPreposition",
    "Cond193AppositionNomSimple",
    "Cond193AppositionNomTitre",
    "Cond193AppositionSimple",
    "Cond193AppositionTitre",
    "Cond205ParticuleNomPropre",
    "Cond209Verbe320",
    "Cond269Coordonne",
    "Cond283InsistanceApresVerbe",
    "Cond57ParticipeHeure",
    "Cond85GroupeNom636",
    "Cond85NomClasse634",
    "Cond91HeureOuNoeud511",
};

// The names of the pending list of the source tree (its path is given to the
// program when it is built); a list that cannot be read fails the test.
std::set<std::string> NomsEnAttente()
{
    std::set<std::string> noms;
    std::ifstream f(ELVORIN_CONDITIONS_EN_ATTENTE);
    if (!f) {
        ADD_FAILURE() << "cannot read " << ELVORIN_CONDITIONS_EN_ATTENTE;
        return noms;
    }
    std::string ligne;
    while (std::getline(f, ligne)) {
        const std::size_t diese = ligne.find('#');
        if (diese != std::string::npos) ligne.erase(diese);
        const std::size_t debut = ligne.find_first_not_of(" \t\r");
        if (debut == std::string::npos) continue;
        const std::size_t fin = ligne.find_last_not_of(" \t\r");
        noms.insert(ligne.substr(debut, fin - debut + 1));
    }
    return noms;
}

// The condition names of the table.
std::set<std::string> NomsDeLaTable()
{
    std::set<std::string> noms;
    std::size_t nb = 0;
    DonneReglesBinairesGenerees(&nb);
    const RegleNommee* regles = DonneNomsReglesBinaires();
    for (std::size_t i = 0; i < nb; ++i)
        if (regles[i].condition != nullptr) noms.insert(regles[i].condition);
    return noms;
}

TEST(ConditionsVivantes, ThePendingConditionsAreTheKnownLeftOnes)
{
    const std::set<std::string> attente = NomsEnAttente();
    const std::set<std::string> table = NomsDeLaTable();
    std::cout << attente.size() << " pending conditions:";
    for (const std::string& nom : attente) std::cout << " " << nom;
    std::cout << "\n";
    for (const std::string& nom : attente) {
        EXPECT_EQ(kLaissees.count(nom), 1u) << nom << " is pending but not known to be left";
        EXPECT_EQ(table.count(nom), 1u) << nom << " is pending but no rule names it";
    }
}

TEST(ConditionsVivantes, EveryConditionOfTheTableHasABodyButThePendingOnes)
{
    const std::set<std::string> attente = NomsEnAttente();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    std::size_t vivantes = 0;
    for (std::size_t i = 0; i < nb; ++i) {
        if (noms[i].condition == nullptr) continue;
        ASSERT_NE(regles[i].condition, nullptr) << noms[i].numero;
        // A pending condition refuses, whatever it is given.
        if (attente.count(noms[i].condition) != 0)
            EXPECT_FALSE(regles[i].condition(nullptr, &regles[i], nullptr)) << noms[i].condition;
        else
            ++vivantes;
    }
    EXPECT_EQ(NomsDeLaTable().size(), DonneNbConditionsReglesBinaires());
    EXPECT_GT(vivantes, 0u);
}

// The list the analyser is given of the conditions refusing every rule: the
// adapter of each pending condition, once, and nothing else.
TEST(ConditionsVivantes, TheRefusingListHoldsThePendingConditionsOnly)
{
    const std::set<std::string> attente = NomsEnAttente();
    std::size_t nbListe = 0;
    const ConditionRegle* liste = DonneConditionsEnAttente(&nbListe);
    std::set<ConditionRegle> listees;
    for (std::size_t i = 0; i < nbListe; ++i) {
        ASSERT_NE(liste[i], nullptr) << i;
        EXPECT_TRUE(listees.insert(liste[i]).second) << i;
    }
    EXPECT_EQ(liste[nbListe], nullptr);
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    std::set<ConditionRegle> attendues;
    for (std::size_t i = 0; i < nb; ++i) {
        if (noms[i].condition == nullptr) continue;
        const bool enAttente = attente.count(noms[i].condition) != 0;
        EXPECT_EQ(listees.count(regles[i].condition), enAttente ? 1u : 0u) << noms[i].numero;
        if (enAttente) attendues.insert(regles[i].condition);
    }
    EXPECT_EQ(listees, attendues);
    EXPECT_EQ(nbListe, attente.size());
}

}  // namespace
