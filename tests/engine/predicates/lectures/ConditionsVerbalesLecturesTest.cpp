// The verb whose subject is known lexeme 202 read with the commas and the
// end of its sentence.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsVerbales.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

constexpr uint64_t kMarqueSujetDetache = uint64_t{1} << 33;

class ConditionsVerbalesLectures : public FrontieresEssai {
protected:
    void SetUp() override
    {
        FrontieresEssai::SetUp();
        analyseur.Initialise();
    }
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // Present indicative of trait 2189.
    SArbre* Verbe(int debut)
    {
        auto* m = LuMasques(151, debut, "v", 0, {TraitLexie{0, 2189}});
        m->modes = 1;
        m->temps = 1;
        return N(m);
    }
    SArbre* Sujet(int debut) { return N(LuMasques(108, debut, "s", 202)); }
    void Virgule(int debut) { Lu(184, debut, debut + 1, ","); }
    void Mot(int debut) { Lu(45, debut, debut + 1, "x"); }
    // A fresh sentence of five tokens and candidate.
    CandidatArbre* Phrase()
    {
        EXPECT_TRUE(analex.PreparePhrase(nullptr, 5));
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 5;
        return c;
    }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// The subject after the verb: a comma before the subject, or the subject's
// mark 0x200000; then a comma after the verb, or a comma before the
// subject with the verb's mark 0x100000.
TEST_F(ConditionsVerbalesLectures, SubjectBetweenCommas)
{
    const struct {
        const char* quoi;
        const char* phrase;  // v verb, s subject, c comma, x word
        uint64_t marquesVerbe, marquesSujet;
        bool attendu;
    } cas[] = {
        {"v , s", "vcs", 0, 0, true},
        {"v s", "vs", 0, 0, false},
        {"v s, the subject marked", "vs", 0, 0x200000, false},
        {"v , x s, the subject marked", "vcxs", 0, 0x200000, true},
        {"v , x s, unmarked", "vcxs", 0, 0, false},
        {"v x , s, the verb marked", "vxcs", 0x100000, 0, true},
        {"v x , s, unmarked", "vxcs", 0, 0, false},
    };
    for (const auto& k : cas) {
        CandidatArbre* c = Phrase();
        SArbre* verbe = nullptr;
        SArbre* sujet = nullptr;
        for (int i = 0; k.phrase[i] != '\0'; ++i) {
            switch (k.phrase[i]) {
                case 'v': verbe = Verbe(i); break;
                case 's': sujet = Sujet(i); break;
                case 'c': Virgule(i); break;
                default: Mot(i); break;
            }
        }
        verbe->MetsMarques(k.marquesVerbe);
        sujet->MetsMarques(k.marquesSujet);
        c->Reinitialise();
        c->nbJetons = 5;
        EXPECT_EQ(VerbeAvecSujetLexie202EntreVirgules(verbe, sujet), k.attendu) << k.quoi;
        EXPECT_EQ(c->marquesEtatAAjouter, k.attendu ? kMarqueSujetDetache : 0u) << k.quoi;
    }
}

// Without a visible subject: the verb (its only child a subject 202)
// between commas is marked; at the end of the sentence it is accepted.
TEST_F(ConditionsVerbalesLectures, VerbWithoutVisibleSubject)
{
    CandidatArbre* c = Phrase();
    Mot(0);
    Virgule(1);
    SArbre* verbe = noeuds_essai::Avec(tas, Verbe(2), Sujet(2), 270, 1);
    Virgule(3);
    Mot(4);
    c->Reinitialise();
    c->nbJetons = 5;
    EXPECT_TRUE(VerbeAvecSujetLexie202Detache(verbe));
    EXPECT_EQ(c->marquesEtatAAjouter, kMarqueSujetDetache);
    EXPECT_FALSE(VerbeAvecSujetLexie202EnFin(verbe));

    c = Phrase();
    Mot(0);
    Mot(1);
    Mot(2);
    Mot(3);
    SArbre* final = noeuds_essai::Avec(tas, Verbe(4), Sujet(4), 270, 1);
    c->Reinitialise();
    c->nbJetons = 5;
    EXPECT_TRUE(VerbeAvecSujetLexie202EnFin(final));
    EXPECT_FALSE(VerbeAvecSujetLexie202Detache(final));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
}

}  // namespace
