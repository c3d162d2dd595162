// The conditions of the introducing word attached to the phrase it
// introduces, on fixture pairs: the introduced phrase is the head (on the
// right), the introducer the dependant.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class ConditionsIntroduits223 : public CandidatEssai {
protected:
    // A preposition at token 0 of the category, known lexeme and traits.
    SArbre* Preposition(uint16_t categorie, int lexie = 0, std::vector<TraitLexie> traits = {})
    {
        return N({.categorie = categorie, .lexie = lexie, .traits = std::move(traits), .debut = 0});
    }
    SArbre* Droit(SArbre* tete, SArbre* fils, uint16_t fonction) { return Avec(tete, fils, fonction, 2); }
};

TEST_F(ConditionsIntroduits223, AnIndefinitePronounAfterAConjunctionAtTheStartIsWeighedTwice)
{
    // «Une que ...»: a feminine singular pronoun, the conjunction opening
    // the sentence, no determiner after the pronoun, no qualifying word
    // before the conjunction: 25 % then 90 %.
    SArbre* pronom = N({.categorie = 133, .debut = 1, .genre = 2, .nombre = 1});
    Frais();
    EXPECT_TRUE(Cond223PronomIndefiniConjonction(pronom, Preposition(154)));
    EXPECT_EQ(Poids(), 28);
    EXPECT_EQ(Poids(), PoidsPondere(PoidsPondere(128, 25), 90));
    // Another gender or number: 70 % only, here after the 25 % of the start.
    Frais();
    EXPECT_TRUE(
        Cond223PronomIndefiniConjonction(N({.categorie = 133, .debut = 1, .genre = 1, .nombre = 1}), Preposition(154)));
    EXPECT_EQ(Poids(), PoidsPondere(32, 70));
    // A pronoun carrying a first-word mark of 0x18f00000, or coordinated,
    // is refused.
    EXPECT_FALSE(
        Cond223PronomIndefiniConjonction(N({.categorie = 133, .debut = 1, .marques = 0x100000}), Preposition(154)));
}

TEST_F(ConditionsIntroduits223, TheTraitWeightOf2525ScalesAnIntroducedInfinitive)
{
    // A trait's value 2704 + i names the weight i of the cooccurrence
    // tables (64 among the default weights); a trait without one weighs
    // 128, the weight left unchanged.
    constexpr int32_t kPoids64 = 2707;
    SArbre* infinitif = N({.categorie = 151, .debut = 1, .modes = 16});
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        uint8_t poids;
    };
    const Cas cas[] = {
        {"trait 2525 of weight 64: x 50 %", {T(2525, kPoids64)}, 64},
        {"trait 2525 of weight 128: unchanged", {T(2525)}, 128},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Frais();
        EXPECT_TRUE(Cond223VerbeIntroduit(infinitif, Preposition(4, 0, c.traits)));
        EXPECT_EQ(Poids(), c.poids);
    }
    // Mark 0x10 on the verb: 80 % more.
    Frais();
    EXPECT_TRUE(Cond223VerbeIntroduit(N({.categorie = 151, .debut = 1, .modes = 16, .marques = 0x10}),
                                      Preposition(4, 0, {T(2525, kPoids64)})));
    EXPECT_EQ(Poids(), PoidsPondere(64, 80));
    // Not an infinitive: refused before any weighting.
    Frais();
    EXPECT_FALSE(
        Cond223VerbeIntroduit(N({.categorie = 151, .debut = 1, .modes = 1}), Preposition(4, 0, {T(2525, kPoids64)})));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(ConditionsIntroduits223, ABareNounTakesOnlyAnIntroducerOfWordCategory14)
{
    // A neutral noun with no children. A preposition of word category 4
    // («de», «à», «avec» in the compiled lexicon), without traits 1247 and
    // 1127 and not a conjunction, is refused; one of word category 14 is
    // weighed 85 %.
    SArbre* nom = N({.categorie = 45, .debut = 1, .categorieArbre = 607});
    Frais();
    EXPECT_FALSE(Cond223NomIntroduit(nom, Preposition(4, 166)));
    EXPECT_FALSE(Cond223NomIntroduit(nom, Preposition(4, 642)));
    Frais();
    EXPECT_TRUE(Cond223NomIntroduit(nom, Preposition(14)));
    EXPECT_EQ(Poids(), 108);
    // An introducer of trait 1247 or 1127, or a subordinating conjunction,
    // escapes the test (no weighting).
    for (uint16_t trait : {1247, 1127}) {
        Frais();
        EXPECT_TRUE(Cond223NomIntroduit(nom, Preposition(4, 0, {T(trait)}))) << trait;
        EXPECT_EQ(Poids(), 128) << trait;
    }
    Frais();
    EXPECT_TRUE(Cond223NomIntroduit(nom, Preposition(154)));
    EXPECT_EQ(Poids(), 128);
    // A head that is not neutral is refused at once.
    EXPECT_FALSE(Cond223NomIntroduit(N({.categorie = 45, .debut = 1, .marques = 0x800000}), Preposition(14)));
}

TEST_F(ConditionsIntroduits223, TheNounAfterDe)
{
    SArbre* de = Preposition(4, 166, {T(1247)});
    // Lexeme 271 with no children takes only «de».
    EXPECT_TRUE(Cond223NomIntroduit(N({.categorie = 45, .lexie = 271, .debut = 1}), de));
    EXPECT_FALSE(Cond223NomIntroduit(N({.categorie = 45, .lexie = 271, .debut = 1}), Preposition(4, 0, {T(1247)})));
    // A head of word category 49 likewise.
    EXPECT_TRUE(Cond223NomIntroduit(N({.categorie = 49, .debut = 1}), de));
    EXPECT_FALSE(Cond223NomIntroduit(N({.categorie = 49, .debut = 1}), Preposition(4, 0, {T(1247)})));
    // Lexeme 926 needs children, then 50 %.
    EXPECT_FALSE(Cond223NomIntroduit(N({.categorie = 45, .lexie = 926, .debut = 1}), de));
    Frais();
    EXPECT_TRUE(Cond223NomIntroduit(Reel(N({.categorie = 45, .lexie = 926, .debut = 1}), F(51, 2), 137), de));
    EXPECT_EQ(Poids(), 64);
    // A preposition with a right child of function 23 and none of 156.
    EXPECT_FALSE(Cond223NomIntroduit(N({.categorie = 45, .debut = 1}), Droit(Preposition(4, 0, {T(1247)}), F(35), 23)));
}

TEST_F(ConditionsIntroduits223, Lexeme166WithoutAComplement23)
{
    SArbre* de = Preposition(4, 166);
    // A head with no right children at all is accepted, as one whose right
    // children are all of function 14.
    EXPECT_TRUE(Cond223Lexie166SansComplement23(N({.categorie = 45, .debut = 1, .categorieArbre = 638}), de));
    EXPECT_TRUE(Cond223Lexie166SansComplement23(Droit(N({.categorie = 45, .debut = 1}), F(69, 2), 14), de));
    EXPECT_FALSE(Cond223Lexie166SansComplement23(Droit(N({.categorie = 45, .debut = 1}), F(45, 2), 85), de));
    // Another preposition, or «de» with a right child of function 23.
    EXPECT_FALSE(Cond223Lexie166SansComplement23(N({.categorie = 45, .debut = 1}), Preposition(4, 167)));
    EXPECT_FALSE(
        Cond223Lexie166SansComplement23(N({.categorie = 45, .debut = 1}), Droit(Preposition(4, 166), F(35), 23)));
}

TEST_F(ConditionsIntroduits223, AnInterjectionAfterDe)
{
    SArbre* de = Preposition(4, 166);
    // An interjection of trait 1094 with no children.
    EXPECT_TRUE(Cond223Interjection(N({.categorie = 1, .traits = {T(1094)}, .debut = 1}), de));
    EXPECT_FALSE(Cond223Interjection(N({.categorie = 1, .debut = 1}), de));
    EXPECT_FALSE(Cond223Interjection(N({.categorie = 1, .traits = {T(1094)}, .debut = 1}), Preposition(4, 167)));
    // A complement of function 91: of category 407 with semantic trait
    // 1665 only; any child of another function refuses.
    auto avec91 = [&](uint16_t categorie, std::vector<SememeLexie> sens) {
        return Droit(N({.categorie = 1, .traits = {T(1094)}, .debut = 1}),
                     N({.categorie = 45, .sens = std::move(sens), .debut = 2, .categorieArbre = categorie}), 91);
    };
    EXPECT_TRUE(Cond223Interjection(avec91(407, {S(0, 1665)}), de));
    EXPECT_FALSE(Cond223Interjection(avec91(407, {}), de));
    EXPECT_FALSE(Cond223Interjection(avec91(405, {S(0, 1665)}), de));
    EXPECT_FALSE(Cond223Interjection(Droit(N({.categorie = 1, .traits = {T(1094)}, .debut = 1}), F(45, 2), 85), de));
}

TEST_F(ConditionsIntroduits223, ThePrepositionOfAPronoun)
{
    SArbre* pronom = N({.categorie = 128, .debut = 1});
    EXPECT_TRUE(Cond223PrepositionPronomRelatif(pronom, Preposition(5)));
    EXPECT_FALSE(Cond223PrepositionPronomRelatif(pronom, Droit(Preposition(5), F(35), 23)));
    EXPECT_TRUE(Cond223PrepositionPronomRelatif(pronom, Droit(Droit(Preposition(5), F(35), 23), F(35), 156)));
    EXPECT_FALSE(Cond223PrepositionPronomInterrogatif(pronom, Droit(Preposition(5, 458), F(45), 182)));
    // The adverbial relative pronoun: a rare preposition needs trait 1257
    // (50 %) unless it is one of the lexemes 263, 205, 284, 1151.
    Frais();
    EXPECT_TRUE(Cond223PrepositionPronomRelatifAdverbial(pronom, Preposition(4, 284)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond223PrepositionPronomRelatifAdverbial(pronom, Preposition(4, 300)));
    Frais();
    EXPECT_TRUE(Cond223PrepositionPronomRelatifAdverbial(pronom, Preposition(4, 300, {T(1257)})));
    EXPECT_EQ(Poids(), 64);
    // The interrogative adverb: lexeme 256 only; a preposition of word
    // category 6 is accepted at once.
    EXPECT_TRUE(Cond223PrepositionAdverbeInterrogatif(N({.categorie = 41, .lexie = 256, .debut = 1}), Preposition(6)));
    EXPECT_FALSE(Cond223PrepositionAdverbeInterrogatif(N({.categorie = 41, .lexie = 257, .debut = 1}), Preposition(6)));
    EXPECT_FALSE(Cond223PrepositionAdverbeInterrogatif(N({.categorie = 41, .lexie = 256, .debut = 1}), Preposition(4)));
}

TEST_F(ConditionsIntroduits223, ThePastParticipleAfterAConjunction)
{
    // Trait 1290, or lexeme 613 masculine with children; the conjunction
    // without children just before it.
    EXPECT_TRUE(
        Cond223ParticipePasseConjonction(N({.categorie = 208, .traits = {T(1290)}, .debut = 1}), Preposition(154)));
    EXPECT_FALSE(Cond223ParticipePasseConjonction(N({.categorie = 208, .debut = 1}), Preposition(154)));
    EXPECT_FALSE(
        Cond223ParticipePasseConjonction(N({.categorie = 208, .traits = {T(1290)}, .debut = 2}), Preposition(154)));
    SArbre* participe = Reel(N({.categorie = 208, .lexie = 613, .debut = 1, .genre = 1}), F(45, 2), 57);
    EXPECT_TRUE(Cond223ParticipePasseConjonction(participe, Preposition(154)));
}

TEST_F(ConditionsIntroduits223, TheTwoTestsOfTheNounOfRule1921WeighTheSameCandidate)
{
    // The nominal complement test first, then the noun test, without
    // anything restored between them: the pair is accepted when both hold
    // and the weight is what both left.
    SArbre* nom = N({.categorie = 45, .debut = 1});
    for (SArbre* introducteur : {Preposition(14), Preposition(4)}) {
        Frais();
        const bool premier = Cond227ComplementNominal276(nom, introducteur);
        const bool second = premier && Cond223NomIntroduit(nom, introducteur);
        const uint8_t poids = Poids();
        Frais();
        EXPECT_EQ(Cond223NomIntroduitPondere(nom, introducteur), second);
        if (second) {
            EXPECT_EQ(Poids(), poids);
        }
    }
}

TEST_F(ConditionsIntroduits223, AnAdverbAfterAPreposition)
{
    // An adverb of trait 1055 after a preposition of trait 375.
    SArbre* adverbe = N({.categorie = 35, .traits = {T(1055)}, .debut = 1});
    EXPECT_TRUE(Cond223AdverbeIntroduit(adverbe, Preposition(4, 0, {T(375)})));
    // Without trait 1055 (and not comparative), refused.
    EXPECT_FALSE(Cond223AdverbeIntroduit(N({.categorie = 35, .debut = 1}), Preposition(4, 0, {T(375)})));
    // Lexeme 256, or a left child outside {23, 18, 32}: refused.
    EXPECT_FALSE(Cond223AdverbeIntroduit(N({.categorie = 35, .lexie = 256, .traits = {T(1055)}, .debut = 1}),
                                         Preposition(4, 0, {T(375)})));
    EXPECT_FALSE(Cond223AdverbeIntroduit(Avec(N({.categorie = 35, .traits = {T(1055)}, .debut = 1}), F(35), 30),
                                         Preposition(4, 0, {T(375)})));
    // A comparative adverb after a preposition of category 5 or 6 only as
    // one of the lexemes 443, 579, 826, 234, 277.
    EXPECT_TRUE(Cond223AdverbeIntroduit(N({.categorie = 36, .lexie = 443, .debut = 1}), Preposition(5, 0, {T(375)})));
    EXPECT_FALSE(Cond223AdverbeIntroduit(N({.categorie = 36, .lexie = 444, .debut = 1}), Preposition(5, 0, {T(375)})));
    // Lexeme 642 after nothing else: only a coordination.
    EXPECT_FALSE(Cond223AdverbeIntroduit(adverbe, Preposition(4, 642)));
    // With the dependant of trait 1258, a head of trait 1017 is accepted
    // unless it has trait 1053.
    EXPECT_TRUE(Cond223AdverbeIntroduit(N({.categorie = 35, .traits = {T(1055), T(1017)}, .debut = 1}),
                                        Preposition(4, 0, {T(1258)})));
    EXPECT_FALSE(Cond223AdverbeIntroduit(N({.categorie = 35, .traits = {T(1055), T(1017), T(1053)}, .debut = 1}),
                                         Preposition(4, 0, {T(1258)})));
}

TEST_F(ConditionsIntroduits223, TheSubordinateOfANoun)
{
    // The introducer needs trait 1061 and trait 1247 or 1127.
    SArbre* nom = N({.categorie = 45, .debut = 1});
    EXPECT_TRUE(Cond223NomSubordonnee(nom, N({.categorie = 4, .traits = {T(1061), T(1247)}, .categorieArbre = 590})));
    EXPECT_FALSE(Cond223NomSubordonnee(nom, N({.categorie = 4, .traits = {T(1061)}, .categorieArbre = 590})));
    EXPECT_FALSE(Cond223NomSubordonnee(nom, N({.categorie = 4, .traits = {T(1127)}, .categorieArbre = 590})));
    // Lexeme 271 singular without children, or lexeme 658: refused.
    EXPECT_FALSE(Cond223NomSubordonnee(N({.categorie = 45, .lexie = 271, .debut = 1, .nombre = 1}),
                                       N({.categorie = 4, .traits = {T(1061), T(1247)}, .categorieArbre = 590})));
    EXPECT_FALSE(Cond223NomSubordonnee(N({.categorie = 45, .lexie = 658, .debut = 1}),
                                       N({.categorie = 4, .traits = {T(1061), T(1247)}, .categorieArbre = 590})));
}

TEST_F(ConditionsIntroduits223, SmallTestsOfTheIntroducedPhrase)
{
    // Trait 1102 on a neutral head.
    EXPECT_TRUE(Cond223Trait1102(F(45, 1), Preposition(14, 0, {T(1102)})));
    EXPECT_FALSE(Cond223Trait1102(N({.debut = 1, .marques = 0x100000}), Preposition(14, 0, {T(1102)})));
    EXPECT_FALSE(Cond223Trait1102(F(45, 1), Preposition(14)));
    // Lexeme 642 before a plain node (no coordination of kind 4 or 8).
    EXPECT_FALSE(Cond223Lexie642(F(45, 1), Preposition(4, 642)));
    // The present participle after «de»: mood exactly 32.
    EXPECT_FALSE(Cond223Lexie166ParticipePresent(N({.categorie = 151, .debut = 1, .modes = 16}), Preposition(4, 166)));
    EXPECT_FALSE(Cond223Lexie166ParticipePresent(N({.categorie = 151, .lexie = 929, .debut = 1, .modes = 32}),
                                                 Preposition(4, 166)));
    // The group after a colon: a left child 159 of category 251 whose own
    // left child 125 is a colon (word category 185).
    SArbre* deuxPoints = Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 251}), F(185, 1), 125);
    EXPECT_TRUE(Cond223ApresDeuxPoints(Avec(N({.categorie = 151, .debut = 3, .categorieArbre = 363}), deuxPoints, 159),
                                       Preposition(154)));
    EXPECT_FALSE(Cond223ApresDeuxPoints(N({.categorie = 151, .debut = 3, .categorieArbre = 363}), Preposition(154)));
    // The introducer 404 must be lexeme 206.
    Phrase(3);
    EXPECT_FALSE(Cond223Introducteur404Ou414(F(45, 1), N({.categorie = 4, .lexie = 207, .categorieArbre = 404})));
    EXPECT_TRUE(Cond223Introducteur404Ou414(F(45, 1), N({.categorie = 4, .lexie = 206, .categorieArbre = 404})));
}

TEST_F(ConditionsIntroduits223, NumbersAndYears)
{
    // A number that is not neutral is refused; a neutral one with no
    // children after a preposition of trait 1101 is accepted.
    EXPECT_TRUE(
        Cond223NombreOuAnnee(N({.categorie = 69, .debut = 1, .categorieArbre = 583}), Preposition(4, 0, {T(1101)})));
    EXPECT_FALSE(Cond223NombreOuAnnee(N({.categorie = 69, .debut = 1, .categorieArbre = 583, .marques = 0x100000}),
                                      Preposition(4, 0, {T(1101)})));
    // Without trait 1101, a plain preposition refuses a bare number.
    EXPECT_FALSE(Cond223NombreOuAnnee(N({.categorie = 69, .debut = 1, .categorieArbre = 583}), Preposition(4)));
    // A head with a right child of function 248.
    EXPECT_FALSE(Cond223NombreOuAnnee(Droit(N({.categorie = 69, .debut = 1, .categorieArbre = 583}), F(45, 2), 248),
                                      Preposition(4, 0, {T(1101)})));
}

// ---- The rule table. ----

TEST_F(ConditionsIntroduits223, TheAdverbConditionServesRulesOfThreeFunctions)
{
    struct Cas {
        uint16_t numero, tete, dependant, fonction, resultat;
    };
    const std::vector<Cas> cas = {
        {1967, 35, 6, 227, 404},   {1968, 41, 6, 227, 404}, {1970, 35, 5, 224, 348}, {1971, 36, 5, 224, 349},
        {1972, 41, 5, 224, 348},   {1973, 35, 4, 223, 328}, {1974, 41, 4, 223, 328}, {1975, 35, 590, 223, 328},
        {1980, 41, 590, 223, 328}, {1981, 35, 8, 223, 328},
    };
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    for (const Cas& k : cas) {
        bool trouvee = false;
        for (std::size_t i = 0; i < nb; ++i) {
            if (noms[i].numero != k.numero) continue;
            trouvee = true;
            EXPECT_STREQ(noms[i].condition, "Cond223AdverbeIntroduit") << k.numero;
            EXPECT_EQ(regles[i].DonneCategorieTete(), k.tete) << k.numero;
            EXPECT_EQ(regles[i].DonneCategorieDependant(), k.dependant) << k.numero;
            EXPECT_EQ(regles[i].teteAGauche, 0) << k.numero;
            EXPECT_EQ(regles[i].fonction, k.fonction) << k.numero;
            EXPECT_EQ(regles[i].DonneCategorieResultat(), k.resultat) << k.numero;
        }
        EXPECT_TRUE(trouvee) << k.numero;
    }
}

}  // namespace
