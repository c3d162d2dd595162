#include "app/corpus/CoupuresAnalyse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/parse/RegleBinaire.h"

namespace {

// Two boundaries of one refusal make one group of two, with the first two
// examples; a boundary of several refusals counts in each of its groups;
// a sentence that spent its budget groups its boundaries under "budget".
TEST(CoupuresAnalyse, GroupsByPairAndRefusal)
{
    CoupuresAnalyse::Coupure a;
    a.categorieGauche = 45;
    a.categorieDroite = 180;
    a.teteGauche = "chat";
    a.teteDroite = ".";
    a.refus = {"condition C étape ?", "aucune règle"};
    CoupuresAnalyse::Coupure b = a;
    b.teteGauche = "chien";
    b.refus = {"condition C étape ?"};
    CoupuresAnalyse::Coupure c = a;
    c.teteGauche = "loup";
    CoupuresAnalyse::Coupure d = a;
    d.categorieDroite = 181;
    d.refus = {"budget"};
    CoupuresAnalyse::Regroupement r;
    r.Ajoute(a, "A.");
    r.Ajoute(b, "B.");
    r.Ajoute(c, "C.");
    r.Ajoute(d, "D.");
    const std::vector<CoupuresAnalyse::Groupe> g = r.DonneGroupes();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].refus, "condition C étape ?");
    EXPECT_EQ(g[0].nombre, 3);
    EXPECT_EQ(g[0].exemples, (std::vector<std::string>{"«chat» | «.» : A.", "«chien» | «.» : B."}));
    EXPECT_EQ(g[1].refus, "aucune règle");
    EXPECT_EQ(g[1].nombre, 2);
    EXPECT_EQ(g[2].refus, "budget");
    EXPECT_EQ(g[2].categorieDroite, 181);
    EXPECT_EQ(g[2].nombre, 1);
}

// Each step of the check is written with its number; a condition with
// its name from the rule list and an unnamed step.
TEST(CoupuresAnalyse, RefusalsAreWrittenWithTheirStep)
{
    using Sorte = RefusRegle::Sorte;
    RegleBinaire regle{};
    regle.fonction = 54;
    const struct {
        Sorte sorte;
        const char* nom;
        const char* attendu;
    } cas[] = {
        {Sorte::FonctionUnique, nullptr, "étape 1 fonction unique"},
        {Sorte::Veto, "rattachementInterdit", "étape 2 veto rattachementInterdit"},
        {Sorte::Veto, "rattachementInterditApresPrepositionInverse",
         "étape 3 veto rattachementInterditApresPrepositionInverse"},
        {Sorte::Veto, "rattachementInterditPronomIndefini", "étape 7 veto rattachementInterditPronomIndefini"},
        {Sorte::Coordination, nullptr, "étape 6 coordination"},
        {Sorte::Marques, nullptr, "étape 3 marques"},
        {Sorte::MarquesRequises, nullptr, "étape 4 marques requises"},
        {Sorte::CombinaisonExistante, nullptr, "étape 8 combinaison existante"},
        {Sorte::Constructeur, nullptr, "constructeur de la fonction 54"},
        {Sorte::Acceptee, nullptr, "acceptée"},
        // A rule outside the rule base's table: its condition unnamed.
        {Sorte::Condition, nullptr, "condition ? étape ?"},
    };
    for (const auto& c : cas) {
        RefusRegle r;
        r.regle = &regle;
        r.sorte = c.sorte;
        r.nom = c.nom;
        EXPECT_EQ(CoupuresAnalyse::DecrisRefus(r), c.attendu);
    }
}

}  // namespace
