// The «à» + infinitive group that a head ending with a participle leaves to
// that participle.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsDeLaBase.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/InfinitifApresParticipe.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class InfinitifApresParticipe : public TetesEssai {
protected:
    ~InfinitifApresParticipe() override { InstalleAdmissionsEnAttente(nullptr); }
    // The «à» + infinitive group after the head: «à terminer».
    SArbre* Groupe(int debut) { return N({.categorie = 151, .debut = debut, .modes = 16, .categorieArbre = 420}); }
};

TEST_F(InfinitifApresParticipe, AParticipleAtTheHeadsEndTakesTheGroup)
{
    // «Il a laissé le dossier commencé | à terminer.»: «commencé» holds it.
    SArbre* laisse = Reel(N({.categorie = 205, .debut = 2, .modes = 32, .forme = "laissé"}),
                          N({.categorie = 208, .debut = 3, .forme = "commencé"}), fonction::objetDirect);
    EXPECT_TRUE(InfinitifLaisseAuParticipeProche(laisse, Groupe(4)));
    InstalleAdmissionsEnAttente(DonneAdmissionsDeLaBase());
    EXPECT_TRUE(ExclutComplementApresParticipe(laisse, Groupe(4)));
}

TEST_F(InfinitifApresParticipe, AHeadEndingWithItsOwnWordOrANounKeepsTheGroup)
{
    InstalleAdmissionsEnAttente(DonneAdmissionsDeLaBase());
    // «Ils ont été autorisés | à changer le mot de passe.»: the participle
    // is the head's own word.
    SArbre* autorises = Reel(N({.categorie = 205, .debut = 2, .modes = 32, .forme = "autorisés"}),
                             N({.categorie = 206, .debut = 1, .forme = "ont"}), fonction::auxiliaire);
    EXPECT_FALSE(InfinitifLaisseAuParticipeProche(autorises, Groupe(3)));
    EXPECT_FALSE(ExclutComplementApresParticipe(autorises, Groupe(3)));
    // «Il commence le travail | à huit heures»: a noun ends the head.
    SArbre* commence = Reel(N({.categorie = 151, .debut = 1, .modes = 1, .forme = "commence"}),
                            N({.categorie = 45, .debut = 2, .forme = "travail"}), fonction::objetDirect);
    EXPECT_FALSE(InfinitifLaisseAuParticipeProche(commence, Groupe(3)));
    // A head without children, no node.
    EXPECT_FALSE(InfinitifLaisseAuParticipeProche(N({.categorie = 151, .forme = "part"}), Groupe(1)));
    EXPECT_FALSE(InfinitifLaisseAuParticipeProche(nullptr, Groupe(1)));
    EXPECT_FALSE(InfinitifLaisseAuParticipeProche(commence, nullptr));
}

}  // namespace
