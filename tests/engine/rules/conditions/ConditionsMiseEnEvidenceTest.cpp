// The conditions of an element put in relief on fixture pairs: a verb whose
// object pronoun takes up the detached element after it («je le lis, ce
// livre»), the pronoun's test and the participle admission installed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/predicates/AdmissionsPhrase.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

bool Reprend(SArbre*, SArbre*, uint16_t)
{
    return true;
}

bool Admis(SArbre*)
{
    return true;
}

class ConditionsMiseEnEvidence : public CandidatEssai {
protected:
    void SetUp() override
    {
        CandidatEssai::SetUp();
        admissions.estPronomRepriseDe = &Reprend;
        InstalleAdmissionsEnAttente(&admissions);
        InstalleEstVerbeParticipeAdmis(&Admis);
    }
    void TearDown() override
    {
        InstalleAdmissionsEnAttente(nullptr);
        InstalleEstVerbeParticipeAdmis(nullptr);
        CandidatEssai::TearDown();
    }
    // «le lis» over tokens 0-1: the pronoun under function 74.
    SArbre* Verbe(uint16_t categoriePronom = 148)
    {
        return Reel(N({.categorie = 151, .debut = 1, .modes = 1}), N({.categorie = categoriePronom}), 74);
    }
    // The detached element at token 2.
    SArbre* Detache(uint16_t categorie, uint64_t marques = 0)
    {
        return N({.categorie = 45, .debut = 2, .categorieArbre = categorie, .marques = marques});
    }

    AdmissionsEnAttente admissions;
};

TEST_F(ConditionsMiseEnEvidence, AnElementNotEndingTheSentenceIsWeighed)
{
    struct Cas {
        const char* nom;
        int32_t jetons;
        uint64_t marques;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {"at the end", 3, 0, 128},
        {"before more words", 4, 0, 64},
        {"before more words, mark 0x100000", 4, 0x100000, 102},
    };
    for (const Cas& k : cas) {
        Phrase(k.jetons);
        Frais();
        EXPECT_TRUE(Cond129MiseEnEvidenceProposition(Verbe(), Detache(421, k.marques))) << k.nom;
        EXPECT_EQ(Poids(), k.poids) << k.nom;
    }
}

TEST_F(ConditionsMiseEnEvidence, TheCommonTestRefuses)
{
    Phrase(3);
    // A dependant of category 456, a verb with the second-word mark 0x100.
    EXPECT_FALSE(Cond129MiseEnEvidenceProposition(Verbe(), Detache(456)));
    SArbre* marque = Verbe();
    marque->MetsMarquesEtat(0x100);
    EXPECT_FALSE(Cond129MiseEnEvidenceProposition(marque, Detache(421)));
    // No pronoun below the verb takes the element up.
    admissions.estPronomRepriseDe = nullptr;
    EXPECT_FALSE(Cond129MiseEnEvidenceProposition(Verbe(), Detache(421)));
}

TEST_F(ConditionsMiseEnEvidence, AnInfinitiveInReliefIsWeighedByTheVerbsObjectFirst)
{
    Phrase(3);
    auto infinitif = [this] { return N({.categorie = 151, .debut = 2, .modes = 16}); };
    // The object's word of category 119: 80 %; another: 50 % (the object
    // 148 takes the element up before a verb of trait 1279).
    Frais();
    Cond129MiseEnEvidenceVerbale(Verbe(119), infinitif());
    EXPECT_EQ(Poids(), 102);
    SArbre* verbe1279 = Reel(N({.categorie = 151, .traits = {T(1279)}, .debut = 1, .modes = 1}),
                             N({.categorie = 148, .nombre = 1}), 74);
    Frais();
    EXPECT_TRUE(Cond129MiseEnEvidenceVerbale(verbe1279, infinitif()));
    EXPECT_EQ(Poids(), 64);
    // The weighting stands before the common tests: it is left when they
    // refuse.
    admissions.estPronomRepriseDe = nullptr;
    Frais();
    EXPECT_FALSE(Cond129MiseEnEvidenceVerbale(verbe1279, infinitif()));
    EXPECT_EQ(Poids(), 64);
    // A verb that is not an infinitive.
    EXPECT_FALSE(Cond129MiseEnEvidenceVerbale(Verbe(148), N({.categorie = 151, .debut = 2, .modes = 1})));
}

TEST_F(ConditionsMiseEnEvidence, AClause463IsDecidedByTheVerb185Alone)
{
    Phrase(3);
    // No pronoun test is needed: lexeme 185 and a finite verb decide.
    admissions.estPronomRepriseDe = nullptr;
    SArbre* clause = N({.categorie = 151, .debut = 2, .modes = 1, .categorieArbre = 463});
    SArbre* verbe185 = N({.categorie = 151, .lexie = 185, .modes = 1});
    EXPECT_TRUE(Cond129MiseEnEvidenceVerbale(verbe185, clause));
    // Its subject must be a word of category 122.
    SArbre* sujet = Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1}), N({.categorie = 148}), 270);
    EXPECT_FALSE(Cond129MiseEnEvidenceVerbale(sujet, clause));
    SArbre* ce = Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .modes = 1}), N({.categorie = 122}), 270);
    EXPECT_TRUE(Cond129MiseEnEvidenceVerbale(ce, clause));
    // The second-word mark 0x100, another verb.
    verbe185->MetsMarquesEtat(0x100);
    EXPECT_FALSE(Cond129MiseEnEvidenceVerbale(verbe185, clause));
    EXPECT_FALSE(Cond129MiseEnEvidenceVerbale(N({.categorie = 151, .modes = 1}), clause));
}

}  // namespace
