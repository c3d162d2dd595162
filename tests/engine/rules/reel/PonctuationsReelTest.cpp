// The interruption mark on real sentences: the compiled lexicon gives no
// sign trait 1234, so the condition of the interruption mark refuses every
// sign it meets there. Skipped without the lexicon.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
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

TEST_F(PonctuationsReel, NoSignOfTheCompiledLexiconCarriesTheInterruptionTrait)
{
    struct Cas {
        const char* texte;
        int jeton;
    };
    int vus = 0;
    for (const Cas& k : {Cas{"Viens.", 1}, Cas{"Viens !", 1}, Cas{"Viens ?", 1}, Cas{"Viens…", 1}}) {
        SCOPED_TRACE(k.texte);
        Analyse(k.texte);
        SArbre* viens = Feuille(0, 151);
        SArbre* signe = Feuille(k.jeton, 180);
        if (viens == nullptr || signe == nullptr) continue;  // no sign reading of category 180 here
        ++vus;
        EXPECT_FALSE(signe->DonneNoyau()->ATrait(1234));
        EXPECT_FALSE(Cond239Interruption(viens, signe));
    }
    EXPECT_GE(vus, 2);
}

}  // namespace
