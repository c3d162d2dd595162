// The name of the spreadsheet's active chart: from its last «Chart» on,
// whole when it holds none; a chart that cannot be reached leaves the name.

#include "connectors/office/RefGraphique.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RefGraphique, TheActiveChartsNameFromItsLastChart)
{
    struct Cas {
        const char* nom;
        const char* attendu;
    };
    for (const Cas& c :
         {Cas{"Feuil1 Chart 1", "Chart 1"}, Cas{"Chart Chart 2", "Chart 2"}, Cas{"Ventes Chart 3 Chart 4", "Chart 4"},
          Cas{"Graphique 1", "Graphique 1"}, Cas{"chart 5", "chart 5"}, Cas{"", ""}, Cas{"Chart", "Chart"}}) {
        EXPECT_EQ(RefGraphique::NomDepuisChart(c.nom), c.attendu) << c.nom;
    }
}

TEST(RefGraphique, AnUnboundChartLeavesTheName)
{
    std::string nom = "avant";
    RefGraphique().DonneNom(nom);
    EXPECT_EQ(nom, "avant");
}

}  // namespace
