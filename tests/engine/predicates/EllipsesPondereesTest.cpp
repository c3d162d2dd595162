// The completion of gapped coordinations with the library's parallelism
// weighing installed, on the analyser's own small rule table: "le chat mange
// la souris et le chien un os", the second conjunct lacking its verb. The
// test of which node may stand for a child is a fixture (a node of the same
// category that took its determiner); the weighing is the library's.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Mot.h"
#include "settings/Prefs.h"

namespace {

class SansRapports : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

bool MemeCategorieAvecDeterminant(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() && candidat->ADeterminant();
}

bool SansPonderation(const SArbre*, const SArbre*, int)
{
    return true;
}

class EllipsesPonderees : public ::testing::Test {
protected:
    EllipsesPonderees() { Analyseur::InitialiseTables(); }
    ~EllipsesPonderees() override
    {
        analyseur.TerminePhrase();
        InstalleTestsEllipse(nullptr);
        InstalleServicesArbreParse(nullptr);
    }

    // The sentence of one-token words of these categories; the weights of
    // the clauses completed from token 6 (headed by a zero-width copy of the
    // verb), by their end.
    std::vector<std::pair<int, int>> Completees(const std::vector<uint16_t>& categories)
    {
        analyseur.TerminePhrase();
        const int n = static_cast<int>(categories.size());
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), n));
        Tas* tas = analyseur.DonneTas();
        for (int i = 0; i < n; ++i) {
            Mot* m = new (tas) Mot();
            m->MetsCategorie(categories[static_cast<std::size_t>(i)]);
            m->MetsDebut(i);
            m->MetsFin(i + 1);
            m->MetsPoids(128);
            EXPECT_NE(analyseur.AjouteFeuille(m), nullptr);
        }
        EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
        std::vector<std::pair<int, int>> r;
        if (Liste* l = analyseur.DonneDebuts(6))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* noeud = static_cast<SArbre*>(c->donnee);
                const Mot* v = noeud->DonneNoyau();
                if (v != nullptr && v->DonneDebut() == v->DonneFin() && v->DonneCategorie() == 151)
                    r.emplace_back(noeud->DonneFin(), noeud->DonnePoids());
            }
        return r;
    }
    // The same sentence completed with the library's weighing and with none.
    void Compare(const std::vector<uint16_t>& categories, std::vector<std::pair<int, int>>* installe,
                 std::vector<std::pair<int, int>>* neutre)
    {
        InstallePredicats();
        TestsEllipse tests = DonneTestsEllipse();
        ASSERT_NE(tests.pondereParallelisme, nullptr);
        tests.peutRemplacerFils = MemeCategorieAvecDeterminant;
        InstalleTestsEllipse(&tests);
        *installe = Completees(categories);
        tests.pondereParallelisme = SansPonderation;
        *neutre = Completees(categories);
    }

    Analyseur analyseur;
    SansRapports controleur;
};

TEST_F(EllipsesPonderees, ParallelConjunctsKeepTheirWeight)
{
    std::vector<std::pair<int, int>> installe, neutre;
    Compare({53, 45, 151, 53, 45, 155, 53, 45, 53, 45}, &installe, &neutre);
    ASSERT_FALSE(neutre.empty());
    EXPECT_EQ(installe, neutre);
}

// "... et le chien un os blanc blanc blanc": the clause whose object takes
// the three adjectives, 5 words against "la souris"'s 2, is lowered to 94 %;
// the shorter completions, 3 words at most, keep their weight.
TEST_F(EllipsesPonderees, LongerConjunctWeighedByItsWordCount)
{
    std::vector<std::pair<int, int>> installe, neutre;
    Compare({53, 45, 151, 53, 45, 155, 53, 45, 53, 45, 51, 51, 51}, &installe, &neutre);
    const std::vector<std::pair<int, int>> attenduNeutre{{10, 68}, {11, 68}, {12, 68}, {13, 68}};
    const std::vector<std::pair<int, int>> attenduInstalle{{10, 68}, {11, 68}, {12, 68}, {13, 63}};
    EXPECT_EQ(neutre, attenduNeutre);
    EXPECT_EQ(installe, attenduInstalle);
}

}  // namespace
