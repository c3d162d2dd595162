// The verb that admits a real subject after it, on the leaves of real
// sentences read on the compiled lexicon. Skipped without it.

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/SujetReelAdmis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"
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
    // The verb of that infinitive at token 1 with «il» (token 0) as its
    // subject, or null.
    SArbre* VerbeAIl(const char* infinitif)
    {
        SArbre* verbe = Verbe(1, infinitif);
        SArbre* il = Feuille(0, 113);
        if (verbe == nullptr || il == nullptr) return nullptr;
        return Attache(verbe, il, 270);
    }
    // The noun group of the determiner at the token and its noun after it.
    SArbre* Groupe(int jeton)
    {
        SArbre* nom = Feuille(jeton + 1, 45);
        SArbre* determinant = Feuille(jeton, 53);
        if (nom == nullptr || determinant == nullptr) return nullptr;
        SArbre* groupe = Attache(nom, determinant, 110);
        groupe->MetsCategorie(511);
        return groupe;
    }
    bool SujetReel(SArbre* verbe, SArbre* groupe)
    {
        DonneCandidatCourant()->Reinitialise();
        const bool admis = ConditionSujetReel(verbe, groupe);
        DonneCandidatCourant()->Reinitialise();
        return admis;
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

TEST_F(SujetReelAdmisReel, TheNounGroupAfterAnImpersonalIlIsTheRealSubject)
{
    base_regles_essai::BaseReglesInstallee base;
    struct Cas {
        const char* phrase;
        const char* infinitif;
        bool admis;
    };
    // A verb construed with a real subject after «il» takes the noun group
    // after it; a verb with an object does not («il mange une pomme»).
    const Cas cas[] = {
        {"Il existe une carte.", "exister", true},  {"Il manque un fichier.", "manquer", true},
        {"Il existe des livres.", "exister", true}, {"Il mange une pomme.", "manger", false},
        {"Il lit une carte.", "lire", false},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        SArbre* verbe = VerbeAIl(c.infinitif);
        SArbre* groupe = Groupe(2);
        ASSERT_NE(verbe, nullptr) << c.phrase;
        ASSERT_NE(groupe, nullptr) << c.phrase;
        EXPECT_EQ(SujetReel(verbe, groupe), c.admis) << c.phrase;
    }
    // Without «il» on its left the verb takes no real subject: «une carte
    // existe», the group its subject, not after it.
    Analyse("Une carte existe.");
    SArbre* existe = Verbe(2, "exister");
    SArbre* groupe = Groupe(0);
    ASSERT_NE(existe, nullptr);
    ASSERT_NE(groupe, nullptr);
    EXPECT_FALSE(SujetReel(existe, groupe));
}

}  // namespace
