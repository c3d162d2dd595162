// The introduced clause: a finite verb with its subject under a
// subordinating conjunction.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/words/NomsFonctions.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class PropositionIntroduite : public TetesEssai {
protected:
    // «il est» (tokens 1 and 2), the verb of the mood given, with its
    // subject.
    SArbre* Clause(uint16_t modes = 1)
    {
        return Reel(N({.categorie = 151, .debut = 2, .modes = modes, .forme = "est"}),
                    N({.categorie = 113, .debut = 1, .forme = "il"}), fonction::sujet);
    }
    // The word at token 0 attached as the clause's introducer.
    SArbre* Introduite(SArbre* clause, uint16_t categorie, const char* forme)
    {
        return Reel(clause, N({.categorie = categorie, .debut = 0, .forme = forme}), 227);
    }
};

TEST_F(PropositionIntroduite, AFiniteClauseUnderAConjunctionIsAdmitted)
{
    // «quand il est installé», «qu’il soit installé».
    EXPECT_TRUE(EstPropositionIntroduiteAdmise(Introduite(Clause(), 174, "quand"), nullptr, true));
    EXPECT_TRUE(EstPropositionIntroduiteAdmise(Introduite(Clause(2), 170, "que"), nullptr, true));
}

TEST_F(PropositionIntroduite, AClauseWithoutConjunctionOrSubjectIsRefused)
{
    // «il est installé»: no introducer.
    EXPECT_FALSE(EstPropositionIntroduiteAdmise(Clause(), nullptr, true));
    // «pour installer»: a preposition before an infinitive.
    SArbre* infinitif = N({.categorie = 151, .debut = 1, .modes = 16, .forme = "installer"});
    EXPECT_FALSE(
        EstPropositionIntroduiteAdmise(Reel(infinitif, N({.categorie = 4, .forme = "pour"}), 227), nullptr, true));
    // «quand installé»-like: the conjunction before a verb of no finite
    // mood, or before a finite verb without its subject.
    SArbre* sansSujet = N({.categorie = 151, .debut = 1, .modes = 1, .forme = "est"});
    EXPECT_FALSE(EstPropositionIntroduiteAdmise(Introduite(sansSujet, 174, "quand"), nullptr, true));
    EXPECT_FALSE(EstPropositionIntroduiteAdmise(Introduite(Clause(16), 174, "quand"), nullptr, true));
    EXPECT_FALSE(EstPropositionIntroduiteAdmise(nullptr, nullptr, true));
}

}  // namespace
