// The finite-verb checks that read the other readings of the head word and
// the readings around the node, on hand-written sentences whose leaves the
// tests make of their readings. An analyser is current so that the weights
// the checks give are read back.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "tests/engine/rules/predicates/mots/MotsReglesEssai.h"

namespace {

class VerbesFinisLectures : public MotsReglesEssai {
protected:
    SArbre* Feuille(Mot* m) { return new (&tas) SArbre(m, &tas); }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 5;
        return c;
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

TEST_F(VerbesFinisLectures, APresentParticipleAlsoReadAsLexeme623BeforeAComplement52)
{
    // «tenant» also read as the noun of known lexeme 623 (or 938), with a
    // right child 52 (or 268): doubtful only with the bool.
    for (uint16_t autre : {623, 938}) {
        for (uint16_t fonction : {52, 268}) {
            const auto p = Phrase({
                {.debut = 0, .categorie = 151, .forme = "tenant", .modes = 32},
                {.debut = 0, .categorie = 45, .forme = "tenant", .lexie = autre, .nombre = 1},
                {.debut = 1, .categorie = 35, .forme = "bien"},
            });
            SArbre* n = Lie(Feuille(p[0]), Feuille(p[2]), fonction);
            CandidatArbre* c = Frais();
            EXPECT_TRUE(ParticipePresentDouteux(n, true)) << autre << " " << fonction;
            EXPECT_FALSE(ParticipePresentDouteux(n, false)) << autre << " " << fonction;
            EXPECT_FALSE(EstParticipePresentPlausible(n, true));
            EXPECT_TRUE(EstParticipePresentPlausible(n, false));
            EXPECT_EQ(c->facteurPoids, 128);
        }
    }
    // Lexeme 938 must be singular; another function does not count.
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "tenant", .modes = 32},
        {.debut = 0, .categorie = 45, .forme = "tenant", .lexie = 938, .nombre = 2},
        {.debut = 1, .categorie = 35, .forme = "bien"},
    });
    EXPECT_FALSE(ParticipePresentDouteux(Lie(Feuille(p[0]), Feuille(p[2]), 52), true));
    EXPECT_FALSE(ParticipePresentDouteux(Lie(Feuille(p[0]), Feuille(p[2]), 60), true));
}

TEST_F(VerbesFinisLectures, APresentParticipleAlsoReadAsANounBeforeAPronounObject)
{
    struct Cas {
        uint16_t genre, fonction;
        bool avecBool, sansBool;
        int poids;
    };
    const Cas cas[] = {
        {1, 74, true, false, 96},    // a masculine object pronoun: weighed without the bool
        {3, 74, true, false, 96},    // both genders are not feminine alone
        {2, 74, false, false, 128},  // feminine alone
        {1, 52, false, false, 128},  // not an object
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 151, .forme = "marchant", .modes = 32},
            {.debut = 0, .categorie = 45, .forme = "marchant"},
            {.debut = 1, .categorie = 148, .forme = "le", .genre = c.genre},
        });
        SArbre* n = Lie(Feuille(p[0]), Feuille(p[2]), c.fonction);
        CandidatArbre* candidat = Frais();
        EXPECT_EQ(ParticipePresentDouteux(n, true), c.avecBool) << c.genre << " " << c.fonction;
        EXPECT_EQ(candidat->facteurPoids, 128);
        EXPECT_EQ(ParticipePresentDouteux(n, false), c.sansBool) << c.genre << " " << c.fonction;
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.genre << " " << c.fonction;
    }
    // A noun reading of known lexeme 926 does not count.
    const auto p = Phrase({
        {.debut = 0, .categorie = 151, .forme = "marchant", .modes = 32},
        {.debut = 0, .categorie = 45, .forme = "marchant", .lexie = 926},
        {.debut = 1, .categorie = 148, .forme = "le", .genre = 1},
    });
    CandidatArbre* candidat = Frais();
    EXPECT_FALSE(ParticipePresentDouteux(Lie(Feuille(p[0]), Feuille(p[2]), 74), false));
    EXPECT_EQ(candidat->facteurPoids, 128);
}

TEST_F(VerbesFinisLectures, AnInfinitiveAfterAPrepositionThatMayReadAsAParticiple)
{
    // «à aimer» where «aimer» may also be a past participle of a marked verb
    // lexeme, with no verbal reading before the preposition: 85 %.
    struct Cas {
        bool verbeAvant, verbeMarque, participe;
        int poids;
    };
    const Cas cas[] = {
        {false, true, true, 108},
        {true, true, true, 128},    // a verb before the preposition
        {false, false, true, 128},  // the verb lexeme is not marked
        {false, true, false, 128},  // no participle reading
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = static_cast<uint16_t>(c.verbeAvant ? 151 : 45), .forme = "va"},
            {.debut = 1, .categorie = 5, .forme = "a"},
            {.debut = 2, .categorie = 151, .forme = "aimer", .modes = 16, .verbeMarque = c.verbeMarque},
            {.debut = 2, .categorie = static_cast<uint16_t>(c.participe ? 205 : 45), .forme = "aimer"},
        });
        CandidatArbre* candidat = Frais();
        EXPECT_TRUE(EstInfinitifSansFilsDroit11Ni252(Feuille(p[2]), Feuille(p[1])));
        EXPECT_EQ(candidat->facteurPoids, c.poids) << c.verbeAvant << c.verbeMarque << c.participe;
    }
    // The weighing comes before the mood test: a node that is not an
    // infinitive alone is refused, already weighed.
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "va"},
        {.debut = 1, .categorie = 5, .forme = "a"},
        {.debut = 2, .categorie = 151, .forme = "aimer", .modes = 16 | 1, .verbeMarque = true},
        {.debut = 2, .categorie = 205, .forme = "aimer"},
    });
    CandidatArbre* candidat = Frais();
    EXPECT_FALSE(EstInfinitifSansFilsDroit11Ni252(Feuille(p[2]), Feuille(p[1])));
    EXPECT_EQ(candidat->facteurPoids, 108);
}

TEST_F(VerbesFinisLectures, AParticipleOfLexeme619AfterLexeme842)
{
    // «un tel fait»-like: a masculine singular determiner of trait 1064,
    // then lexeme 842, then the participle of lexeme 619.
    const auto p = Phrase({
        {.debut = 0, .categorie = 53, .forme = "un", .traits = {T(1064)}, .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 51, .forme = "tel", .lexie = 842},
        {.debut = 2, .categorie = 208, .forme = "fait", .lexie = 619, .nombre = 1},
        {.debut = 3, .categorie = 208, .forme = "fait", .lexie = 619, .nombre = 2},
    });
    EXPECT_TRUE(EstParticipePasseLexie619Singulier(Feuille(p[2])));
    EXPECT_FALSE(EstVerbeOuParticipeSansComplementNominal(Feuille(p[2]), Feuille(p[0])));
    EXPECT_FALSE(EstParticipePasseLexie619Singulier(Feuille(p[3])));  // plural, and not after 842
}

}  // namespace
