// The verb's complement or subject that a qualifying word takes up.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/ComplementQualifie.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class ComplementQualifie : public TetesEssai {
protected:
    SArbre* Verbe(int debut, const char* forme) { return N({.categorie = 151, .debut = debut, .forme = forme}); }
    SArbre* Feuille(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, const char* forme)
    {
        return N({.categorie = categorie, .debut = debut, .genre = genre, .nombre = nombre, .forme = forme});
    }
};

TEST_F(ComplementQualifie, TheObjectOrTheSubjectThatAgreesIsFound)
{
    // «Il rend la salle propre.»: «la salle».
    SArbre* salle = Feuille(45, 3, 2, 1, "salle");
    SArbre* rend =
        Avec(Avec(Verbe(1, "rend"), salle, fonction::objetDirect, 2), Feuille(113, 0, 1, 1, "il"), fonction::sujet);
    SArbre* repris = nullptr;
    EXPECT_TRUE(TrouveComplementQualifie(rend, nullptr, Feuille(51, 4, 2, 1, "propre"), &repris, true));
    EXPECT_EQ(repris, salle);
    // «Elle est arrivée fatiguée.»: no complement, the subject.
    SArbre* elle = Feuille(113, 0, 2, 1, "elle");
    SArbre* arrivee = Avec(Verbe(1, "arrivee"), elle, fonction::sujet);
    EXPECT_TRUE(TrouveComplementQualifie(arrivee, nullptr, Feuille(208, 3, 2, 1, "fatiguee"), &repris, true));
    EXPECT_EQ(repris, elle);
    // The output may be null.
    EXPECT_TRUE(TrouveComplementQualifie(arrivee, nullptr, Feuille(208, 3, 2, 1, "fatiguee"), nullptr, true));
}

TEST_F(ComplementQualifie, NothingThatAgreesIsNothingFound)
{
    // «Il rend la salle propres.»: neither «la salle» nor «il» is plural.
    SArbre* rend = Avec(Avec(Verbe(1, "rend"), Feuille(45, 3, 2, 1, "salle"), fonction::objetDirect, 2),
                        Feuille(113, 0, 1, 1, "il"), fonction::sujet);
    SArbre* repris = nullptr;
    EXPECT_FALSE(TrouveComplementQualifie(rend, nullptr, Feuille(51, 4, 0, 2, "propres"), &repris, true));
    EXPECT_EQ(repris, nullptr);
    // A verb alone, no node.
    EXPECT_FALSE(TrouveComplementQualifie(Verbe(0, "part"), nullptr, Feuille(51, 1, 0, 1, "seul"), &repris, true));
    EXPECT_FALSE(TrouveComplementQualifie(nullptr, nullptr, Feuille(51, 1, 0, 1, "seul"), &repris, true));
}

}  // namespace
