// The interruption mark on real sentences: of the final signs, the compiled
// lexicon gives trait 1234 to the ellipsis only (its «s de suspension»), and
// the condition of the interruption mark refuses each sign after a verb
// ending the sentence, the ellipsis too. Skipped without the lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class PonctuationsReel : public essai_reel::FeuillesReelEssai {
protected:
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(PonctuationsReel, TheEllipsisAloneCarriesTheInterruptionTrait)
{
    struct Cas {
        const char* texte;
        int jeton;
        bool suspension;
    };
    int vus = 0;
    for (const Cas& k :
         {Cas{"Viens.", 1, false}, Cas{"Viens !", 1, false}, Cas{"Viens ?", 1, false}, Cas{"Viens…"_mr, 1, true}}) {
        SCOPED_TRACE(k.texte);
        Analyse(k.texte);
        SArbre* viens = Feuille(0, 151);
        SArbre* signe = Feuille(k.jeton, 180);
        if (viens == nullptr || signe == nullptr) continue;  // no sign reading of category 180 here
        ++vus;
        // The sign ends the sentence, as in the analyser's candidate.
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = NbJetons();
        EXPECT_EQ(signe->DonneNoyau()->ATrait(1234), k.suspension);
        EXPECT_FALSE(Cond239Interruption(viens, signe));
    }
    EXPECT_GE(vus, 3);
}

}  // namespace
