// The root check on trees built by hand from the readings of real sentences:
// a sentence ends in punctuation when its last sign is a full stop, or a
// closing sign right after one. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

int gPremiersMots = 0;
void ComptePremierMot(Mot*, SArbre*, uint8_t)
{
    ++gPremiersMots;
}

class RacinePhraseReel : public essai_reel::PhraseReelEssai {
protected:
    void SetUp() override
    {
        PhraseReelEssai::SetUp();
        passes.verifiePremierMot = &ComptePremierMot;
        avant = &DonnePassesPhrase();
        InstallePassesPhrase(&passes);
        gPremiersMots = 0;
    }
    void TearDown() override
    {
        InstallePassesPhrase(avant);
        PhraseReelEssai::TearDown();
    }
    SArbre* Feuille(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        ADD_FAILURE() << "no reading of category " << categorie << " at token " << jeton;
        return nullptr;
    }
    // The head with the dependant, linked as the analyser links them.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* candidat = DonneCandidatCourant();
        candidat->Reinitialise();
        candidat->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        candidat->Reinitialise();
        return n;
    }
    // «il dort» with the signs after it, the last the rightmost.
    SArbre* IlDort(std::initializer_list<std::pair<int, uint16_t>> signes)
    {
        SArbre* racine = Lie(Feuille(1, 151), Feuille(0, 108), 270);
        for (const auto& [jeton, categorie] : signes) racine = Lie(racine, Feuille(jeton, categorie), 219);
        return racine;
    }

    PassesPhrase passes;
    const PassesPhrase* avant = nullptr;
    Tas tas{1 << 16, 1 << 16};
};

TEST_F(RacinePhraseReel, AClosingQuoteAfterAFullStopEndsTheSentenceInPunctuation)
{
    Analyse("Il dort. »"_mr);
    VerifiePhraseEntiere(IlDort({{2, 180}, {3, 176}}));
    EXPECT_EQ(gPremiersMots, 1);
    // The quote alone does not.
    Analyse("Il dort »"_mr);
    VerifiePhraseEntiere(IlDort({{2, 176}}));
    EXPECT_EQ(gPremiersMots, 1);
    // Nor a sentence without a final sign.
    Analyse("Il dort"_mr);
    VerifiePhraseEntiere(IlDort({}));
    EXPECT_EQ(gPremiersMots, 1);
}

}  // namespace
