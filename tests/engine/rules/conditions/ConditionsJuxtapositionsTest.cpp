// The conditions of nominal and numeral nodes side by side (functions 34
// to 44) and of the complements of a past participle, on fixture pairs:
// what each admits, what it refuses first and how it weighs the candidate.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsJuxtapositions : public CandidatEssai {
protected:
    void TearDown() override { InstalleAdmissionsEnAttente(nullptr); }
};

TEST_F(ConditionsJuxtapositions, AProperNounInAppositionNeedsADependantWithChildren)
{
    // A proper noun of sense 1677 opening the two-token sentence, a noun of
    // sense 1677 closing it.
    Phrase(3);
    auto tete = [&] { return N({.categorie = 68, .sens = {S(0, 1677)}}); };
    auto nom = [&] { return N({.categorie = 45, .sens = {S(0, 1677)}, .debut = 1}); };
    EXPECT_TRUE(Cond39NomPropreApposition(tete(), Reel(nom(), F(45, 2), 85)));
    EXPECT_TRUE(Cond39NomPropreApposition(tete(), Reel(nom(), F(45, 2), 137)));
    // Every other test holds: without children the dependant is refused.
    Phrase(2);
    EXPECT_FALSE(Cond39NomPropreApposition(tete(), nom()));
    Phrase(3);
    // Children of another function, a dependant without the sense, a head
    // of category 511 on a common noun.
    EXPECT_FALSE(
        Cond39NomPropreApposition(tete(), Reel(N({.categorie = 45, .sens = {S(0, 1677)}, .debut = 2}), F(53, 1), 110)));
    EXPECT_FALSE(Cond39NomPropreApposition(tete(), Reel(N({.categorie = 45, .debut = 1}), F(45, 2), 85)));
    EXPECT_FALSE(Cond39NomPropreApposition(N({.categorie = 45, .sens = {S(0, 1677)}, .categorieArbre = 511}),
                                           Reel(nom(), F(45, 2), 85)));
}

TEST_F(ConditionsJuxtapositions, ANumberBeforeANounOfTrait2085IsFrom200To4008)
{
    struct Cas {
        int64_t valeur;
        bool attendu;
    } cas[] = {
        {200, true}, {4008, true}, {1999, true}, {199, false}, {4009, false}, {0, false}, {SArbre::kSansValeur, false}};
    for (const Cas& c : cas)
        EXPECT_EQ(Cond36NombreNomTrait2085(N({.categorie = 69, .valeur = c.valeur}),
                                           N({.categorie = 45, .traits = {T(2085)}, .debut = 1})),
                  c.attendu)
            << c.valeur;
    // A value of two groups (4000 and 8 under function 14) is exact.
    SArbre* quatreMilleHuit = Avec(N({.categorie = 69, .valeur = 4000}), N({.categorie = 69, .valeur = 8}), 14, 2);
    EXPECT_TRUE(Cond36NombreNomTrait2085(quatreMilleHuit, N({.categorie = 45, .traits = {T(2085)}, .debut = 1})));
    SArbre* quatreMilleNeuf = Avec(N({.categorie = 69, .valeur = 4000}), N({.categorie = 69, .valeur = 9}), 14, 2);
    EXPECT_FALSE(Cond36NombreNomTrait2085(quatreMilleNeuf, N({.categorie = 45, .traits = {T(2085)}, .debut = 1})));
    // The noun must have trait 2085.
    EXPECT_FALSE(Cond36NombreNomTrait2085(N({.categorie = 69, .valeur = 1990}), N({.categorie = 45, .debut = 1})));
}

TEST_F(ConditionsJuxtapositions, ANounAndANumberAloneAreLeftToTheIdentifierRule)
{
    // «article 12»: a noun of traits 1185 and 1186, a number in digits.
    Phrase(2);
    auto article = [&](int debut) { return N({.categorie = 45, .traits = {T(1185), T(1186)}, .debut = debut}); };
    auto douze = [&](int debut) { return N({.categorie = 71, .debut = debut, .valeur = 12}); };
    EXPECT_FALSE(Cond41NomNombre(article(0), douze(1)));
    EXPECT_TRUE(Cond41NomNombreIdentifiant(article(0), douze(1)));
    // Not the whole sentence: the noun and the number are admitted.
    Phrase(3);
    EXPECT_TRUE(Cond41NomNombre(article(1), douze(2)));
    // A noun of trait 1185 alone is no identifier.
    Phrase(2);
    EXPECT_FALSE(Cond41NomNombreIdentifiant(N({.categorie = 45, .traits = {T(1185)}}), douze(1)));
    EXPECT_TRUE(Cond41NomNombre(N({.categorie = 45, .traits = {T(1185)}}), douze(1)));
    EXPECT_TRUE(Cond41NomNombreIdentifiant(N({.categorie = 45, .traits = {T(1185), T(1125)}}), douze(1)));
    // An identifier with children, or a bracket after the noun, is refused.
    EXPECT_FALSE(Cond41NomNombreIdentifiant(article(0), Reel(douze(1), F(45, 2), 85)));
    EXPECT_FALSE(Cond41NomNombreIdentifiant(Avec(article(0), F(178, 2), 51, 2), douze(1)));
}

TEST_F(ConditionsJuxtapositions, TheApostropheRefusesTheFirstMarkWithoutTheSecond)
{
    Phrase(2);
    struct Cas {
        uint16_t categorieMot;
        uint64_t marques;
        bool attendu;
    } cas[] = {
        {36, 0, true},         {36, 0x100000, false}, {36, 0x300000, true},
        {35, 0x100000, false}, {35, 0x300000, false}, {35, 0x200000, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272}),
                                      N({.categorie = c.categorieMot, .debut = 1, .marques = c.marques})),
                  c.attendu)
            << c.categorieMot << " " << std::hex << c.marques;
    // A head of mark 0x10000000 refuses; so do lexeme 763 and a head after
    // the sentence's start.
    EXPECT_FALSE(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272, .marques = 0x10000000}),
                                     N({.categorie = 36, .debut = 1})));
    EXPECT_FALSE(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272}),
                                     N({.categorie = 36, .lexie = 763, .debut = 1})));
    Phrase(3);
    EXPECT_FALSE(
        Cond35Apostrophe514(N({.categorie = 1, .debut = 1, .categorieArbre = 272}), N({.categorie = 36, .debut = 2})));
    // Before the sentence's end a word that may follow an apostrophe must
    // come next (a conjunction, a present participle...); none does here.
    EXPECT_FALSE(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272}), N({.categorie = 36, .debut = 1})));
    // A noun group needs the determiner's admission, not written yet.
    Phrase(2);
    EXPECT_FALSE(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272}),
                                     N({.categorie = 45, .debut = 1, .categorieArbre = 514})));
    AdmissionsEnAttente admissions;
    admissions.admetApostropheSelonDeterminant = [](SArbre*, SArbre*) { return true; };
    InstalleAdmissionsEnAttente(&admissions);
    EXPECT_TRUE(Cond35Apostrophe514(N({.categorie = 1, .categorieArbre = 272}),
                                    N({.categorie = 45, .debut = 1, .categorieArbre = 514})));
}

TEST_F(ConditionsJuxtapositions, APronounBeforeANumberWeighsTheDigitsAndTheValueAboveTen)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        int64_t valeur;
        uint8_t poids;
    } cas[] = {
        {"twelve in digits", 71, 12, 48},
        {"twelve in words", 583, 12, 96},
        {"ten in digits", 71, 10, 64},
        {"three in words", 583, 3, 128},
    };
    for (const Cas& c : cas) {
        Frais();
        EXPECT_TRUE(
            Cond41PronomNombre(N({.categorie = 109, .lexie = 882}),
                               N({.categorie = 69, .debut = 1, .categorieArbre = c.categorie, .valeur = c.valeur})))
            << c.quoi;
        EXPECT_EQ(Poids(), c.poids) << c.quoi;
    }
    // Lexeme 217 asks for a plural or feminine pronoun; a pronoun with
    // children and the number one are refused.
    SArbre* douze = N({.categorie = 69, .debut = 1, .categorieArbre = 583, .valeur = 12});
    EXPECT_FALSE(Cond41PronomNombre(N({.categorie = 109, .lexie = 217, .nombre = 1}), douze));
    EXPECT_TRUE(Cond41PronomNombre(N({.categorie = 109, .lexie = 217, .nombre = 2}), douze));
    EXPECT_TRUE(Cond41PronomNombre(N({.categorie = 109, .lexie = 217, .genre = 2, .nombre = 1}), douze));
    EXPECT_FALSE(Cond41PronomNombre(N({.categorie = 109, .lexie = 300}), douze));
    EXPECT_FALSE(Cond41PronomNombre(Avec(N({.categorie = 109, .lexie = 882}), F(35, 0), 30, 1), douze));
    EXPECT_FALSE(Cond41PronomNombre(N({.categorie = 109, .lexie = 882}),
                                    N({.categorie = 69, .debut = 1, .categorieArbre = 583, .valeur = 1})));
}

TEST_F(ConditionsJuxtapositions, JuxtaposedNounsAndIdentifiers)
{
    // Cond36IdentifiantsSansFils: neither node has children.
    EXPECT_TRUE(Cond36IdentifiantsSansFils(N({.categorie = 84}), N({.categorie = 84, .debut = 1})));
    EXPECT_FALSE(
        Cond36IdentifiantsSansFils(N({.categorie = 84}), Reel(N({.categorie = 84, .debut = 1}), F(45, 2), 85)));
    // Cond36NomPropreNom: the dependant of lexeme 230, or of trait 1417 or
    // 2151.
    EXPECT_TRUE(Cond36NomPropreNom(N({.categorie = 68}), N({.categorie = 45, .traits = {T(2151)}, .debut = 1})));
    EXPECT_TRUE(Cond36NomPropreNom(N({.categorie = 68}), N({.categorie = 45, .lexie = 230, .debut = 1})));
    EXPECT_FALSE(Cond36NomPropreNom(N({.categorie = 68}), N({.categorie = 45, .debut = 1})));
    // Cond40NomTrait2079Nom: two singular nouns, the head of trait 2079.
    EXPECT_TRUE(Cond40NomTrait2079Nom(N({.categorie = 45, .traits = {T(2079)}, .nombre = 1}),
                                      N({.categorie = 45, .debut = 1, .nombre = 1})));
    EXPECT_FALSE(Cond40NomTrait2079Nom(N({.categorie = 45, .traits = {T(2079)}, .nombre = 1}),
                                       N({.categorie = 45, .debut = 1, .nombre = 2})));
    EXPECT_FALSE(Cond40NomTrait2079Nom(N({.categorie = 45, .traits = {T(2079)}, .nombre = 1}),
                                       N({.categorie = 45, .lexie = 1020, .debut = 1, .nombre = 1})));
    // Cond36NomLexie1087Nom: a dependant of sense 1674, or a capital
    // without another reading of that sense.
    SArbre* tete1087 = N({.categorie = 45, .lexie = 1087});
    EXPECT_TRUE(Cond36NomLexie1087Nom(tete1087, N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1})));
    EXPECT_TRUE(Cond36NomLexie1087Nom(tete1087, N({.categorie = 45, .debut = 1, .forme = "Paris"})));
    EXPECT_FALSE(Cond36NomLexie1087Nom(tete1087, N({.categorie = 45, .debut = 1, .forme = "paris"})));
    EXPECT_FALSE(Cond36NomLexie1087Nom(N({.categorie = 45}), N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1})));
    // Cond36NomTrait1183Nom1185: each noun with its complement; x 75 %
    // after the sentence's start.
    auto avecComplement = [&](uint16_t trait, int debut) {
        return Avec(N({.categorie = 45, .traits = {T(trait), T(1125)}, .debut = debut}), F(71, debut + 1), 41, 2);
    };
    Frais();
    EXPECT_TRUE(Cond36NomTrait1183Nom1185(avecComplement(1183, 0), avecComplement(1185, 2)));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond36NomTrait1183Nom1185(avecComplement(1183, 1), avecComplement(1185, 3)));
    EXPECT_EQ(Poids(), 96);
    EXPECT_FALSE(Cond36NomTrait1183Nom1185(avecComplement(1183, 0), N({.categorie = 45, .traits = {T(1185)}})));
}

TEST_F(ConditionsJuxtapositions, TheOrdinalAfterAProperNounAndTheAdverbAfterANoun)
{
    // Cond42NomPropreOrdinal: trait 1211 accepts, semantic trait 1783 weighs
    // 70 % without trait 1082 on the ordinal.
    EXPECT_TRUE(Cond42NomPropreOrdinal(N({.categorie = 68, .traits = {T(1211)}}), N({.categorie = 75, .debut = 1})));
    Frais();
    EXPECT_TRUE(Cond42NomPropreOrdinal(N({.categorie = 68, .sens = {S(0, 1783)}}), N({.categorie = 75, .debut = 1})));
    EXPECT_EQ(Poids(), 89);
    EXPECT_FALSE(Cond42NomPropreOrdinal(N({.categorie = 68}), N({.categorie = 75, .debut = 1})));
    // Cond38NomAvecVirguleAdverbe: lexeme 1135 after a noun with its comma.
    SArbre* nom = Avec(N({.categorie = 45}), F(184, 1), 184, 2);
    EXPECT_TRUE(Cond38NomAvecVirguleAdverbe(nom, N({.categorie = 35, .lexie = 1135, .debut = 2})));
    EXPECT_FALSE(Cond38NomAvecVirguleAdverbe(N({.categorie = 45}), N({.categorie = 35, .lexie = 1135, .debut = 2})));
    EXPECT_FALSE(Cond38NomAvecVirguleAdverbe(nom, N({.categorie = 35, .lexie = 1136, .debut = 2})));
}

// The first tests of seven juxtapositions, asked alone: where one refuses,
// its condition refuses too and the candidate is left as it was; the
// admitted pairs of the cases above pass them. The noun with a marked
// complement 36 is its whole condition.
TEST_F(ConditionsJuxtapositions, TheFirstTestsOfTheJuxtapositionsRefuseOnlyWhatTheirConditionsRefuse)
{
    Phrase(4);
    SArbre* nomVirgule = Avec(N({.categorie = 45}), F(184, 1), 184, 2);
    SArbre* tete1087 = N({.categorie = 45, .lexie = 1087});
    const std::vector<CasPremierTest> cas = {
        {"1087 before sense 1674", &Cond36NomLexie1087NomRefuseDEmblee, &Cond36NomLexie1087Nom, tete1087,
         N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1}), false},
        {"1086 before a capital", &Cond36NomLexie1087NomRefuseDEmblee, &Cond36NomLexie1087Nom,
         N({.categorie = 45, .lexie = 1086}), N({.categorie = 45, .debut = 1, .forme = "Paris"}), false},
        {"another head", &Cond36NomLexie1087NomRefuseDEmblee, &Cond36NomLexie1087Nom, N({.categorie = 45}),
         N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1}), true},
        {"1087 with a child", &Cond36NomLexie1087NomRefuseDEmblee, &Cond36NomLexie1087Nom,
         Reel(N({.categorie = 45, .lexie = 1087}), F(71, 1), 41),
         N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 2}), true},
        {"1135 after a noun", &Cond38NomAvecVirguleAdverbeRefuseDEmblee, &Cond38NomAvecVirguleAdverbe, nomVirgule,
         N({.categorie = 35, .lexie = 1135, .debut = 2}), false},
        {"732 after a bare noun", &Cond38NomAvecVirguleAdverbeRefuseDEmblee, &Cond38NomAvecVirguleAdverbe,
         N({.categorie = 45}), N({.categorie = 35, .lexie = 732, .debut = 2}), false},
        {"another adverb", &Cond38NomAvecVirguleAdverbeRefuseDEmblee, &Cond38NomAvecVirguleAdverbe, nomVirgule,
         N({.categorie = 35, .lexie = 1136, .debut = 2}), true},
        {"trait 1011", &Cond38GroupeNomAdverbe1011RefuseDEmblee, &Cond38GroupeNomAdverbe1011, N({.categorie = 45}),
         N({.categorie = 35, .traits = {T(1011)}, .debut = 1}), false},
        {"lexeme 763", &Cond38GroupeNomAdverbe1011RefuseDEmblee, &Cond38GroupeNomAdverbe1011, N({.categorie = 45}),
         N({.categorie = 35, .lexie = 763, .debut = 1}), false},
        {"an adverb of neither", &Cond38GroupeNomAdverbe1011RefuseDEmblee, &Cond38GroupeNomAdverbe1011,
         N({.categorie = 45}), N({.categorie = 35, .traits = {T(1057)}, .debut = 1}), true},
        {"complement 36 unmarked", &Cond37NomComplementMarque36RefuseDEmblee, &Cond37NomComplementMarque36,
         Avec(N({.categorie = 45}), F(45, 1), 36, 2), N({.categorie = 45, .debut = 2}), true},
        {"no complement 36", &Cond37NomComplementMarque36RefuseDEmblee, &Cond37NomComplementMarque36,
         N({.categorie = 45}), N({.categorie = 45, .debut = 1}), true},
        {"2079 before a singular noun", &Cond40NomTrait2079NomRefuseDEmblee, &Cond40NomTrait2079Nom,
         N({.categorie = 45, .traits = {T(2079)}, .nombre = 1}), N({.categorie = 45, .debut = 1, .nombre = 1}), false},
        {"a head without 2079", &Cond40NomTrait2079NomRefuseDEmblee, &Cond40NomTrait2079Nom,
         N({.categorie = 45, .nombre = 1}), N({.categorie = 45, .debut = 1, .nombre = 1}), true},
        {"2079 before lexeme 1020", &Cond40NomTrait2079NomRefuseDEmblee, &Cond40NomTrait2079Nom,
         N({.categorie = 45, .traits = {T(2079)}, .nombre = 1}),
         N({.categorie = 45, .lexie = 1020, .debut = 1, .nombre = 1}), true},
        {"1183 before 1185", &Cond36NomTrait1183Nom1185RefuseDEmblee, &Cond36NomTrait1183Nom1185,
         N({.categorie = 45, .traits = {T(1183)}}), N({.categorie = 45, .traits = {T(1185)}, .debut = 1}), false},
        {"1183 before another noun", &Cond36NomTrait1183Nom1185RefuseDEmblee, &Cond36NomTrait1183Nom1185,
         N({.categorie = 45, .traits = {T(1183)}}), N({.categorie = 45, .debut = 1}), true},
        {"another noun before 1185", &Cond36NomTrait1183Nom1185RefuseDEmblee, &Cond36NomTrait1183Nom1185,
         N({.categorie = 45}), N({.categorie = 45, .traits = {T(1185)}, .debut = 1}), true},
        {"583 before 1711", &Cond36NomLexie583Nom1711RefuseDEmblee, &Cond36NomLexie583Nom1711,
         N({.categorie = 45, .lexie = 583}), N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1}), false},
        {"690 before 1711", &Cond36NomLexie583Nom1711RefuseDEmblee, &Cond36NomLexie583Nom1711,
         N({.categorie = 45, .lexie = 690}), N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1}), false},
        {"583 before another noun", &Cond36NomLexie583Nom1711RefuseDEmblee, &Cond36NomLexie583Nom1711,
         N({.categorie = 45, .lexie = 583}), N({.categorie = 45, .debut = 1}), true},
        {"another head before 1711", &Cond36NomLexie583Nom1711RefuseDEmblee, &Cond36NomLexie583Nom1711,
         N({.categorie = 45}), N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1}), true},
    };
    for (const CasPremierTest& k : cas) {
        VerifiePremierTest(k);
        if (k.test == &Cond37NomComplementMarque36RefuseDEmblee) {
            SCOPED_TRACE(k.quoi);
            EXPECT_EQ(k.condition(k.tete, k.dependant), !k.refuse);
        }
    }
    EXPECT_TRUE(Cond36NomLexie1087NomRefuseDEmblee(nullptr, tete1087));
    EXPECT_TRUE(Cond38NomAvecVirguleAdverbeRefuseDEmblee(nomVirgule, nullptr));
    EXPECT_TRUE(Cond38GroupeNomAdverbe1011RefuseDEmblee(nullptr, nomVirgule));
    EXPECT_TRUE(Cond37NomComplementMarque36RefuseDEmblee(nullptr, nomVirgule));
    EXPECT_TRUE(Cond40NomTrait2079NomRefuseDEmblee(nullptr, nomVirgule));
    EXPECT_TRUE(Cond36NomTrait1183Nom1185RefuseDEmblee(nomVirgule, nullptr));
    EXPECT_TRUE(Cond36NomLexie583Nom1711RefuseDEmblee(nullptr, nomVirgule));
}

TEST_F(ConditionsJuxtapositions, TheComplementOfAParticiple)
{
    SArbre* participe = N({.categorie = 205});
    // An adverbial node (66) needs no pause; a bare noun group (511) weighs
    // 50 %, and is refused after a participle read at levels 1 to 5.
    Frais();
    EXPECT_TRUE(Cond57ComplementDuParticipe(participe, N({.categorie = 35, .debut = 1, .categorieArbre = 66})));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond57ComplementDuParticipe(participe, N({.categorie = 45, .debut = 1, .categorieArbre = 511})));
    EXPECT_EQ(Poids(), 64);
    EXPECT_FALSE(Cond57ComplementDuParticipe(N({.categorie = 205, .sorte = 3}),
                                             N({.categorie = 45, .debut = 1, .categorieArbre = 511})));
    // A clause 436 introduced by lexeme 263 is refused.
    EXPECT_FALSE(Cond57ComplementDuParticipe(participe, Avec(N({.categorie = 151, .debut = 2, .categorieArbre = 436}),
                                                             N({.categorie = 4, .lexie = 263, .debut = 1}), 223, 1)));
    // Cond60AdverbeComparatif: x 50 % with the pair's kind 0x40; a neutral
    // adverb of trait 374 is admitted.
    CooccurrencesPaire(0x40);
    Frais();
    EXPECT_TRUE(Cond60AdverbeComparatif(participe, N({.categorie = 36, .traits = {T(374)}, .debut = 1})));
    EXPECT_EQ(Poids(), 64);
    CooccurrencesPaire(0);
    EXPECT_FALSE(
        Cond60AdverbeComparatif(participe, N({.categorie = 36, .traits = {T(374)}, .debut = 1, .marques = 0x100000})));
    EXPECT_TRUE(Cond60AdverbeComparatif(
        participe, N({.categorie = 36, .lexie = 108, .traits = {T(374)}, .debut = 1, .marques = 0x100000})));
    // Cond59ParticipeAdverbe: trait 1044 asks for trait 1058.
    EXPECT_TRUE(Cond59ParticipeAdverbe(participe, N({.categorie = 35, .debut = 1})));
    EXPECT_FALSE(Cond59ParticipeAdverbe(participe, N({.categorie = 35, .traits = {T(1044)}, .debut = 1})));
    EXPECT_TRUE(Cond59ParticipeAdverbe(participe, N({.categorie = 35, .traits = {T(1044), T(1058)}, .debut = 1})));
}

TEST_F(ConditionsJuxtapositions, TheAppositionTakesTheNearestNounBeforeIt)
{
    // A verb at token 0 with its object noun at token 1; the apposition of
    // lexeme 1018 at token 4 asks the noun for a sense of 1645.
    auto verbe = [&](std::vector<SememeLexie> sens) {
        return Reel(N({.categorie = 151}), N({.categorie = 45, .sens = sens, .debut = 1}), 74);
    };
    SArbre* apposition = N({.categorie = 45, .lexie = 1018, .debut = 4, .categorieArbre = 514});
    EXPECT_TRUE(Cond39ApposeeAuNomProche(verbe({S(0, 1645)}), apposition));
    EXPECT_FALSE(Cond39ApposeeAuNomProche(verbe({}), apposition));
    // Right after the noun (one token after its end) it is refused.
    EXPECT_FALSE(Cond39ApposeeAuNomProche(verbe({S(0, 1645)}),
                                          N({.categorie = 45, .lexie = 1018, .debut = 3, .categorieArbre = 514})));
    // No noun or pronoun in the head: the search finds nothing, refused.
    EXPECT_FALSE(Cond39ApposeeAuNomProche(N({.categorie = 151}), apposition));
    // The noun's own lexeme is admitted; another dependant word asks for
    // trait 1432 (and then a sense of 1511).
    EXPECT_TRUE(Cond39ApposeeAuNomProche(verbe({}), N({.categorie = 45, .debut = 4, .categorieArbre = 514})));
    EXPECT_FALSE(Cond39ApposeeAuNomProche(verbe({S(0, 1645)}),
                                          N({.categorie = 45, .lexie = 400, .debut = 4, .categorieArbre = 514})));
    EXPECT_TRUE(Cond39ApposeeAuNomProche(
        verbe({S(0, 1511)}),
        N({.categorie = 45, .lexie = 400, .traits = {T(1432)}, .debut = 4, .categorieArbre = 514})));
}

}  // namespace
