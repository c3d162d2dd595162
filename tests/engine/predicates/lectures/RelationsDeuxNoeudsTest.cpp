// The relations of two nodes that look at the other readings of the
// sentence, on readings filed in a lexical analyser's lists: a reading of
// the other gender over the same span, the comma that ends the sentence
// after an interjection, a preposition after lexeme 646, and the boundary
// before lexeme 693 that weighs the candidate.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

class RelationsLues : public FrontieresEssai {
protected:
    // A reading of the gender given, filed in the lists.
    MotMasquesLu* Lu(uint16_t categorie, int debut, const char* forme, uint16_t genre = 0,
                     std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sens = {}, uint16_t lexie = 0)
    {
        MotMasquesLu* m = LuMasques(categorie, debut, forme, lexie, std::move(traits), std::move(sens));
        m->genre = genre;
        return m;
    }
    SArbre* N(Mot* m) { return new (&tas) SArbre(m, &tas); }
    void Phrase(int jetons)
    {
        ASSERT_TRUE(analex.PreparePhrase(nullptr, jetons));
        candidat.nbJetons = jetons;
    }
};

TEST_F(RelationsLues, AReadingOfTheOtherGenderOverTheSameSpan)
{
    // «le chat Paul Marc»: "chat" and "Paul" have a reading of each gender.
    SArbre* feminin = N(Lu(53, 0, "la", 2));
    SArbre* chat = N(Lu(45, 1, "chat", 1));
    Lu(45, 1, "chat", 2);
    SArbre* objet = N(Lu(45, 2, "objet", 1));
    SArbre* paul = N(Lu(68, 3, "Paul", 1, {}, {S(0, 1774)}));
    Lu(68, 3, "Paul", 2, {}, {S(0, 1774)});
    SArbre* marc = N(Lu(68, 4, "Marc", 1, {}, {S(0, 1774)}));

    EXPECT_TRUE(GenresDisjointsAvecAutreLecture(chat, feminin));
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(objet, feminin));
    EXPECT_FALSE(GenresDisjointsAvecAutreLecture(chat, N(Lu(53, 0, "les", 3))));
    // The variant explains the opposed genders of "Paul", not of "Marc".
    EXPECT_FALSE(GenresOpposesNonExpliques(paul, feminin));
    EXPECT_TRUE(GenresOpposesNonExpliques(marc, feminin));
}

TEST_F(RelationsLues, TheCommaThatEndsTheSentenceAfterAnInterjection)
{
    // «Oh Paul ,»: the interjection opens the sentence, a comma ends it.
    Phrase(3);
    SArbre* oh = N(Lu(1, 0, "Oh"));
    SArbre* prenom = N(Lu(68, 1, "Paul", 0, {}, {S(0, 1783)}));
    SArbre* nom = N(Lu(45, 1, "chat"));
    SArbre* lexie1123 = N(Lu(45, 1, "bon", 0, {}, {}, 1123));
    Lu(184, 2, ",");
    EXPECT_FALSE(AttacheApresInterjection(prenom, oh));
    EXPECT_TRUE(AttacheApresInterjection(nom, oh));
    EXPECT_FALSE(AttacheApresInterjection(lexie1123, oh));
    // Not an interjection: false whatever follows.
    EXPECT_FALSE(AttacheApresInterjection(nom, N(Lu(45, 0, "le"))));
}

TEST_F(RelationsLues, APrepositionAfterLexeme646)
{
    // Lexeme 646 also read as a preposition (4), before a node of 2553.
    SArbre* sauf = N(Lu(35, 0, "sauf", 0, {}, {}, 646));
    Lu(4, 0, "sauf");
    SArbre* complement = N(Lu(45, 1, "objet", 0, {T(2553)}));
    EXPECT_TRUE(NoyauEstLexie646AvantComplement2553(sauf, complement));
    EXPECT_FALSE(NoyauEstLexie646AvantComplement2553(sauf, N(Lu(45, 1, "chat"))));
    // A preposition starting where it ends refuses.
    Lu(5, 1, "de");
    EXPECT_FALSE(NoyauEstLexie646AvantComplement2553(sauf, complement));
}

TEST_F(RelationsLues, TheBoundaryBeforeLexeme693)
{
    // «chat et Pierre Paul»: a coordinator in mid-sentence is a wide
    // boundary but not a strict one, which is a penalty.
    Phrase(4);
    Lu(45, 0, "chat");
    Lu(167, 1, "et");
    SArbre* y = N(Lu(45, 2, "Pierre", 0, {}, {}, 693));
    Lu(208, 2, "Pierre");
    SArbre* x = N(Lu(68, 3, "Paul"));
    struct Cas {
        const char* quoi;
        bool peutPonderer;
        bool strict;
        bool attendu;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"may weigh", true, false, true, 96},
        {"may not weigh", false, false, true, 128},
        {"strict", true, true, false, 128},
    };
    // Without an analyser on the thread nothing is weighed.
    for (const Cas& c : cas) {
        candidat.Reinitialise();
        EXPECT_EQ(NoyauNomPropreAdmisAvecLexie693Ou1117(x, y, c.peutPonderer, c.strict), c.attendu) << c.quoi;
        EXPECT_EQ(candidat.facteurPoids, 128) << c.quoi;
    }
    Analyseur analyseur;
    analyseur.Initialise();
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* enCours = DonneCandidatCourant();
    ASSERT_NE(enCours, nullptr);
    for (const Cas& c : cas) {
        enCours->Reinitialise();
        EXPECT_EQ(NoyauNomPropreAdmisAvecLexie693Ou1117(x, y, c.peutPonderer, c.strict), c.attendu) << c.quoi;
        EXPECT_EQ(enCours->facteurPoids, c.poids) << c.quoi;
    }
    // The participle reading of "Pierre" asks the strict form.
    EXPECT_FALSE(ParticipeSansFilsGaucheAdmisPar(y, x));
}

}  // namespace
