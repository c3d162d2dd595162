// The test that decides whether an epithet's agreement is checked, on the
// readings the lexical stage gives a real sentence: the exemption read
// from the neighbouring words, and the flag that skips it. Skipped without
// the compiled lexicon.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class AccordsAVerifierReel : public essai_reel::PhraseReelEssai {
protected:
    // The leaf of the retained reading of that category at the token.
    SArbre* Feuille(int jeton, uint16_t categorie)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
    bool AutreLectureNom(int jeton) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 45) return true;
        return false;
    }
    Tas tas{65536, 65536};
};

// «grand» after the determiner «le» may be the noun «un grand»: its
// agreement as an epithet is not checked, unless the caller skips the
// neighbours' exemptions.
TEST_F(AccordsAVerifierReel, AnEpithetThatMayBeANounAfterADeterminer)
{
    Analyse("Le grand chat dort.");
    SArbre* grand = Feuille(1, 51);
    SArbre* chat = Feuille(2, 45);
    ASSERT_NE(grand, nullptr);
    ASSERT_NE(chat, nullptr);
    ASSERT_TRUE(AutreLectureNom(1));
    const typLien racine{nullptr, chat, 0, 0};
    const typLien lien{&racine, grand, 137, 0};
    EXPECT_FALSE(AccordEpitheteEstAVerifier(&lien, grand, chat, false));
    EXPECT_TRUE(AccordEpitheteEstAVerifier(&lien, grand, chat, true));
    // Without a determiner before it, the exemption does not hold.
    Analyse("Un chat grand dort.");
    SArbre* apres = Feuille(2, 51);
    SArbre* nom = Feuille(1, 45);
    ASSERT_NE(apres, nullptr);
    ASSERT_NE(nom, nullptr);
    const typLien racine2{nullptr, nom, 0, 0};
    const typLien lien2{&racine2, apres, 137, 0};
    EXPECT_TRUE(AccordEpitheteEstAVerifier(&lien2, apres, nom, false));
}

}  // namespace
