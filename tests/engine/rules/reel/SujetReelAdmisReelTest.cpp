// The verb that admits a real subject after it, on the leaves of real
// sentences read on the compiled lexicon. Skipped without it.

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/SujetReelAdmis.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class SujetReelAdmisReel : public essai_reel::FeuillesReelEssai {
protected:
    // The leaf of the retained verb reading of that infinitive at the token.
    SArbre* Verbe(int jeton, const char* infinitif)
    {
        for (Mot* m : Lectures(jeton)) {
            char tampon[Mot::kTailleTamponTexte];
            tampon[0] = 0;
            const char* lu = m->DonneInfinitif(tampon);
            if (m->EstRetenu() && m->DonneCategorie() == 151 && lu != nullptr && std::strcmp(lu, infinitif) == 0)
                return new (&tas) SArbre(m, &tas);
        }
        return nullptr;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(SujetReelAdmisReel, AnImpersonalVerbAdmitsItsRealSubject)
{
    Analyse("Il en faut trois.");
    SArbre* faut = Verbe(2, "falloir");
    ASSERT_NE(faut, nullptr);
    EXPECT_TRUE(VerbeAttendSonSujetReel(faut));
    Analyse("Il en manque deux.");
    SArbre* manque = Verbe(2, "manquer");
    ASSERT_NE(manque, nullptr);
    EXPECT_TRUE(VerbeAttendSonSujetReel(manque));
    Analyse("Il existe plusieurs méthodes."_mr);
    SArbre* existe = Verbe(1, "exister");
    ASSERT_NE(existe, nullptr);
    EXPECT_TRUE(VerbeAttendSonSujetReel(existe));
}

TEST_F(SujetReelAdmisReel, AVerbWithoutARealSubjectIsRefused)
{
    // «trois» is the object of «mange».
    Analyse("Il en mange trois.");
    SArbre* mange = Verbe(2, "manger");
    ASSERT_NE(mange, nullptr);
    EXPECT_FALSE(VerbeAttendSonSujetReel(mange));
    EXPECT_FALSE(VerbeAttendSonSujetReel(nullptr));
}

}  // namespace
