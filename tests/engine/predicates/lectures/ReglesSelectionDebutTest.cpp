// The first local selection rules of a token position before parsing, each
// on a table of tiny sentences written reading by reading: the case that
// acts, the cases that do not, the strong flag and the weighing figures.

#include "engine/predicates/ReglesSelection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/predicates/EtapesSelectionLectures.h"
#include "engine/predicates/VerificationLocale.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "settings/_Reglages.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// The analyser whose settings the predicates read.
Analex* gAnalexReglages = nullptr;

struct Cas {
    const char* quoi;
    std::vector<LectureEcrite> phrase;
    std::vector<int> codes;
    std::vector<int> poids;  // empty: every reading keeps 128
};

class ReglesSelectionDebut : public PhrasesEssai {
protected:
    // Runs the rules at the position on each case and compares what they
    // left.
    void Verifie(const std::vector<Cas>& cas, int32_t position)
    {
        for (const Cas& k : cas) {
            const auto p = Phrase(k.phrase);
            AppliqueReglesSelectionDebut(analex, position);
            EXPECT_EQ(Codes(p), k.codes) << k.quoi;
            const std::vector<int> plein(k.phrase.size(), 128);
            EXPECT_EQ(Poids(p), k.poids.empty() ? plein : k.poids) << k.quoi;
        }
    }
};

const uint64_t kBits6Et43 = (uint64_t{1} << 6) | (uint64_t{1} << 43);

// A third-person present verb of trait 2681 before a noun of mark 4 that
// has no pronoun reading: both keep only those readings (code 3), the verb
// gets bits 6 and 43, and the position's checks end.
TEST_F(ReglesSelectionDebut, ThirdPersonPresentBeforeANoun)
{
    const LectureEcrite verbe{.debut = 0,
                              .categorie = 151,
                              .forme = "porte",
                              .traits = {T(2681)},
                              .nombre = 1,
                              .personnes = 4,
                              .modes = 1,
                              .temps = 1};
    const LectureEcrite determinant{.debut = 0, .categorie = 53, .forme = "porte"};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "plainte", .marques = 16};
    const LectureEcrite adjectif{.debut = 1, .categorie = 51, .forme = "plainte"};
    LectureEcrite sorte2 = verbe;
    sorte2.sorte = 2;
    LectureEcrite nomSansMarque = nom;
    nomSansMarque.marques = 0;
    const struct {
        const char* quoi;
        std::vector<LectureEcrite> phrase;
        bool applique;
        std::vector<int> codes;
    } cas[] = {
        {"a noun of mark 4 after", {verbe, determinant, nom, adjectif}, true, {0, 3, 0, 3}},
        {"the noun is also a pronoun 108",
         {verbe, determinant, nom, {.debut = 1, .categorie = 108, .forme = "plainte"}},
         false,
         {0, 0, 0, 0}},
        {"the noun is also a pronoun 113",
         {verbe, determinant, nom, {.debut = 1, .categorie = 113, .forme = "plainte"}},
         false,
         {0, 0, 0, 0}},
        {"the noun is also a pronoun 109",
         {verbe, determinant, nom, {.debut = 1, .categorie = 109, .forme = "plainte"}},
         false,
         {0, 0, 0, 0}},
        {"a noun without mark 4", {verbe, determinant, nomSansMarque, adjectif}, false, {0, 0, 0, 0}},
        {"a verb of kind 2", {sorte2, determinant, nom, adjectif}, false, {0, 0, 0, 0}},
    };
    for (const auto& k : cas) {
        const auto p = Phrase(k.phrase);
        EXPECT_EQ(AppliqueRegleTroisiemePersonnePresent(analex, 0), k.applique) << k.quoi;
        EXPECT_EQ(Codes(p), k.codes) << k.quoi;
        EXPECT_EQ(Drapeaux(p, kBits6Et43)[0], k.applique) << k.quoi;
    }
    // Nothing outside the sentence.
    Phrase({verbe, nom});
    EXPECT_FALSE(AppliqueRegleTroisiemePersonnePresent(analex, 2));
    EXPECT_FALSE(AppliqueRegleTroisiemePersonnePresent(analex, -1));
}

// When the rule of the third-person present applies, the later rules of the
// position do not run: the conjugated reading after «est» that follows
// known lexeme 321 stays, where it goes (strongly) once the noun after the
// verb is also a pronoun.
TEST_F(ReglesSelectionDebut, TheThirdPersonPresentEndsThePosition)
{
    const LectureEcrite c{.debut = 0, .categorie = 108, .forme = "c", .lexie = 321};
    const LectureEcrite est{.debut = 1,
                            .categorie = 151,
                            .forme = "est",
                            .lexie = 185,
                            .traits = {T(2681)},
                            .nombre = 1,
                            .personnes = 4,
                            .modes = 1,
                            .temps = 1};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "porte", .marques = 16};
    const LectureEcrite long_{.debut = 2, .fin = 4, .categorie = 151, .forme = "porte x", .modes = 1};
    const LectureEcrite pronom{.debut = 2, .categorie = 108, .forme = "porte"};
    auto p = Phrase({c, est, nom, long_});
    VerifieMotLocalement(analex, 1);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(Drapeaux(p, kBits6Et43)[1]);
    p = Phrase({c, est, nom, long_, pronom});
    VerifieMotLocalement(analex, 1);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 3, 0}));
    EXPECT_FALSE(Drapeaux(p, kBits6Et43)[1]);
}

// A time-zone abbreviation (trait 1378): after an hour the determiner
// reading of «CET» goes strongly, between parentheses without the strong
// flag; away from an hour the abbreviation weighs half.
TEST_F(ReglesSelectionDebut, TimeZoneAbbreviations)
{
    const LectureEcrite heure{.debut = 0, .categorie = 90, .forme = "10h"};
    const LectureEcrite nom{.debut = 0, .categorie = 45, .forme = "jour"};
    const auto abreviation = [](int32_t debut, const char* forme, uint8_t sorte = 0) {
        return LectureEcrite{
            .debut = debut, .categorie = 45, .forme = forme, .traits = {T(337), T(1378)}, .sorte = sorte};
    };
    const auto determinant = [](int32_t debut, const char* forme) {
        return LectureEcrite{.debut = debut, .categorie = 53, .forme = forme, .traits = {T(1068)}};
    };
    const LectureEcrite parenthese1{.debut = 1, .categorie = 179, .forme = "("};
    const LectureEcrite parenthese2{.debut = 2, .categorie = 179, .forme = ")"};
    const LectureEcrite parenthese3{.debut = 3, .categorie = 179, .forme = ")"};
    const std::vector<Cas> cas = {
        {"after an hour", {heure, abreviation(1, "CET"), determinant(1, "CET")}, {0, 0, 3}, {}},
        {"away from an hour", {nom, abreviation(1, "CET"), determinant(1, "CET")}, {0, 0, 0}, {128, 64, 128}},
        {"another form", {heure, abreviation(1, "cet"), determinant(1, "cet")}, {0, 0, 0}, {}},
        {"«hnec» of kind 6, the anglicisms not replaced",
         {heure, abreviation(1, "hnec", 6), determinant(1, "hnec")},
         {0, 0, 0},
         {}},
        {"an abbreviation of kind 3 is not looked at",
         {nom, abreviation(1, "CET", 3), determinant(1, "CET")},
         {0, 0, 0},
         {}},
    };
    Verifie(cas, 1);
    // Between parentheses after an hour: code 2.
    auto p = Phrase({heure, parenthese1, abreviation(2, "CET"), determinant(2, "CET"), parenthese3});
    p[1]->MetsOuvrant(true);
    AppliqueReglesSelectionDebut(analex, 2);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 2, 0}));
    // An opening parenthesis before a closing one after an hour counts as
    // the hour; the abbreviation is not between parentheses: code 3.
    p = Phrase({heure, parenthese1, parenthese2, abreviation(2, "CET"), determinant(2, "CET")});
    p[1]->MetsOuvrant(true);
    AppliqueReglesSelectionDebut(analex, 2);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0, 3}));
    // The same parenthesis without an hour before it: the abbreviation
    // weighs half.
    p = Phrase({nom, parenthese1, parenthese2, abreviation(2, "CET"), determinant(2, "CET")});
    p[1]->MetsOuvrant(true);
    AppliqueReglesSelectionDebut(analex, 2);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{128, 128, 128, 64, 128}));
}

// «une» at the start of the sentence before a conjugated form that has
// another reading: its readings that are neither determiners nor numbers
// and the verb weigh 35 %, and then its noun reading (no feminine
// determiner before it) 35 % again: 128, 44, 15.
TEST_F(ReglesSelectionDebut, TwoWeighingsBy35)
{
    const LectureEcrite une{.debut = 0, .categorie = 45, .forme = "une", .genre = 2, .nombre = 1};
    const LectureEcrite uneDet{.debut = 0, .categorie = 53, .forme = "une", .genre = 2, .nombre = 1};
    const LectureEcrite verbe{
        .debut = 1, .categorie = 151, .forme = "porte", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
    const LectureEcrite adjectif{.debut = 1, .categorie = 51, .forme = "porte"};
    const auto p = Phrase({une, uneDet, verbe, adjectif});
    AppliqueReglesSelectionDebut(analex, 0);
    EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Poids(p), (std::vector<int>{15, 128, 44, 128}));
}

// A determiner before a verb form: the verb readings go, or keep 75 % after
// «une» (known lexeme 332) when the form is conjugated and not a plural
// other than the third person; a token is never left empty. Without a
// determiner, a number other than one drops the conjugated reading of a
// form of trait 287 that is also a noun.
TEST_F(ReglesSelectionDebut, DeterminerBeforeAVerbForm)
{
    // A word before, so that the rule of «la» and «une» at the start of the
    // sentence stays out of the way.
    const LectureEcrite jour{.debut = 0, .categorie = 45, .forme = "jour"};
    const LectureEcrite la{.debut = 1, .categorie = 53, .forme = "la", .genre = 2, .nombre = 1};
    const LectureEcrite une{.debut = 1, .categorie = 53, .forme = "une", .lexie = 332, .genre = 2, .nombre = 1};
    const LectureEcrite verbe{
        .debut = 2, .categorie = 151, .forme = "porte", .nombre = 1, .personnes = 4, .modes = 1, .temps = 1};
    const LectureEcrite infinitif{.debut = 2, .categorie = 151, .forme = "porter", .modes = 16};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "porte"};
    const LectureEcrite trois{.debut = 1, .categorie = 71, .forme = "3", .valeur = 3};
    const LectureEcrite un{.debut = 1, .categorie = 71, .forme = "1", .valeur = 1};
    const LectureEcrite verbe287{.debut = 2, .categorie = 151, .forme = "livre", .traits = {T(287)}, .modes = 1};
    const LectureEcrite nom287{.debut = 2, .categorie = 45, .forme = "livre"};
    const std::vector<Cas> cas = {
        {"«la» before a verb and a noun", {jour, la, verbe, nom}, {0, 0, 2, 0}, {}},
        {"«la» before a lone verb: the token keeps it", {jour, la, verbe}, {0, 0, 0}, {}},
        {"«une» before a conjugated verb", {jour, une, verbe, nom}, {0, 0, 0, 0}, {128, 128, 96, 128}},
        {"«une» before an infinitive", {jour, une, infinitif, nom}, {0, 0, 2, 0}, {}},
        {"three before a verb of trait 287 that is a noun", {jour, trois, verbe287, nom287}, {0, 0, 2, 0}, {}},
        {"one before it", {jour, un, verbe287, nom287}, {0, 0, 0, 0}, {}},
    };
    Verifie(cas, 1);
}

// «être» after a subject pronoun: the conjugated reading after it goes,
// strongly after known lexeme 321, without the strong flag after another
// pronoun only when «être» is the token's only reading.
TEST_F(ReglesSelectionDebut, ConjugatedFormAfterEtre)
{
    const LectureEcrite c{.debut = 0, .categorie = 108, .forme = "c", .lexie = 321};
    const LectureEcrite il{.debut = 0, .categorie = 108, .forme = "il", .traits = {T(1443)}, .nombre = 1};
    const LectureEcrite est{.debut = 1, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    const LectureEcrite estNom{.debut = 1, .categorie = 45, .forme = "est"};
    const LectureEcrite verbe{.debut = 2, .categorie = 151, .forme = "porte", .modes = 1};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "porte"};
    const std::vector<Cas> cas = {
        {"after known lexeme 321", {c, est, verbe, nom}, {0, 0, 3, 0}, {}},
        {"after «il», «est» alone", {il, est, verbe, nom}, {0, 0, 2, 0}, {}},
        {"after «il», «est» also a noun", {il, est, estNom, verbe, nom}, {0, 0, 0, 0, 0}, {}},
        {"no pronoun before", {{.debut = 0, .categorie = 45, .forme = "jour"}, est, verbe, nom}, {0, 0, 0, 0}, {}},
    };
    Verifie(cas, 1);
}

// A verb reading of mark 4 among other distinct readings weighs 40 %; a
// third-person simple past after the auxiliary «avoir» and a second-person
// plural verb of token kind 6 after trait 2042 are dropped.
TEST_F(ReglesSelectionDebut, SmallVerbRules)
{
    const LectureEcrite verbe4{.debut = 0, .categorie = 151, .forme = "porte", .marques = 16};
    const LectureEcrite nom{.debut = 0, .categorie = 45, .forme = "porte"};
    const LectureEcrite a{.debut = 0, .categorie = 206, .forme = "a", .lexie = 110};
    const LectureEcrite aVerbe{.debut = 0, .categorie = 151, .forme = "a", .lexie = 111};
    const LectureEcrite passe{
        .debut = 1, .categorie = 151, .forme = "fit", .nombre = 1, .personnes = 4, .modes = 1, .temps = 8, .sorte = 1};
    const LectureEcrite passeNom{.debut = 1, .categorie = 45, .forme = "fit"};
    const std::vector<Cas> marque4 = {
        {"a verb of mark 4 and a noun", {verbe4, nom}, {0, 0}, {51, 128}},
        {"a verb of mark 4 alone", {verbe4}, {0}, {}},
    };
    Verifie(marque4, 0);
    const std::vector<Cas> passeSimple = {
        {"after the auxiliary «avoir»", {a, passe, passeNom}, {0, 2, 0}, {}},
        {"after another verb", {aVerbe, passe, passeNom}, {0, 0, 0}, {}},
    };
    Verifie(passeSimple, 1);
}

// After known lexeme 244 a verb that competes with another reading goes
// strongly; after a preposition a conjugated form weighs half when another
// reading follows, and a participle of known lexeme 788 goes.
TEST_F(ReglesSelectionDebut, AfterLexeme244OrAPreposition)
{
    const LectureEcrite l244{.debut = 0, .categorie = 45, .forme = "x", .lexie = 244};
    const LectureEcrite sur{.debut = 0, .categorie = 6, .forme = "sur"};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "porte", .modes = 1};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "porte"};
    const LectureEcrite p788{.debut = 1, .categorie = 205, .forme = "vu", .lexie = 788};
    const LectureEcrite nomVu{.debut = 1, .categorie = 45, .forme = "vu"};
    const std::vector<Cas> cas = {
        {"244 before a verb and a noun", {l244, verbe, nom}, {0, 3, 0}, {}},
        {"244 before a lone verb", {l244, verbe}, {0, 0}, {}},
        {"a preposition before a verb and a noun", {sur, verbe, nom}, {0, 0, 0}, {128, 64, 128}},
        {"a preposition before a lone verb", {sur, verbe}, {0, 0}, {}},
        {"a preposition before a participle of 788", {sur, p788, nomVu}, {0, 2, 0}, {}},
        {"no preposition", {{.debut = 0, .categorie = 45, .forme = "jour"}, verbe, nom}, {0, 0, 0}, {}},
    };
    Verifie(cas, 0);
}

// A preposition and a determiner of mark 0 (trait 1066): the verb readings
// after the determiner go, after a singular determiner and a preposition
// of category 6 only when no preposition of category 5 follows it.
TEST_F(ReglesSelectionDebut, PrepositionAndDeterminerBeforeAVerb)
{
    // The determiner also reads as a pronoun, so that the rule after a
    // preposition alone does not take it.
    const LectureEcrite sur{.debut = 0, .categorie = 6, .forme = "sur", .marques = 1};
    const LectureEcrite de{.debut = 0, .categorie = 5, .forme = "de", .marques = 1};
    const LectureEcrite le{.debut = 1, .categorie = 53, .forme = "le", .traits = {T(1066)}, .nombre = 1, .marques = 1};
    const LectureEcrite les{
        .debut = 1, .categorie = 53, .forme = "les", .traits = {T(1066)}, .nombre = 2, .marques = 1};
    const LectureEcrite pronom{.debut = 1, .categorie = 148, .forme = "le"};
    const LectureEcrite verbe{.debut = 2, .categorie = 151, .forme = "porte", .modes = 1};
    const LectureEcrite nom{.debut = 2, .categorie = 45, .forme = "porte"};
    const LectureEcrite preposition5{.debut = 2, .categorie = 5, .forme = "porte"};
    const std::vector<Cas> cas = {
        {"category 6 at the start, singular", {sur, le, pronom, verbe, nom}, {0, 0, 0, 2, 0}, {}},
        {"category 6, singular, a category 5 after",
         {sur, le, pronom, verbe, nom, preposition5},
         {0, 0, 0, 0, 0, 0},
         {}},
        {"category 5, singular", {de, le, pronom, verbe, nom, preposition5}, {0, 0, 0, 2, 0, 0}, {}},
        {"category 6, plural", {sur, les, pronom, verbe, nom, preposition5}, {0, 0, 0, 2, 0, 0}, {}},
        // Without mark 0 the determiner is one of the rule after a
        // preposition: its pronoun reading and the verb after it go.
        {"a determiner without mark 0",
         {sur, {.debut = 1, .categorie = 53, .forme = "le", .traits = {T(1066)}, .nombre = 1}, pronom, verbe, nom},
         {0, 0, 2, 2, 0},
         {}},
    };
    Verifie(cas, 0);
}

// A determiner of trait 1066 at the start of the sentence before a
// conjugated form that reads otherwise too: the determiner stays and the
// verb goes; before a pronoun of mark 4 it is the other way round; a verb of
// trait 1289 loses its interjection reading and the determiner weighs half;
// known lexeme 1036 in the second person plural before known lexeme 365
// leaves a masculine determiner alone.
TEST_F(ReglesSelectionDebut, DeterminerAtTheStartBeforeAConjugatedForm)
{
    const auto det = [](uint16_t genre) {
        return LectureEcrite{.debut = 0, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = genre};
    };
    const LectureEcrite pronom{.debut = 0, .categorie = 148, .forme = "la"};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "porte", .modes = 1};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "porte"};
    const LectureEcrite verbe1289{.debut = 1, .categorie = 151, .forme = "porte", .traits = {T(1289)}, .modes = 1};
    const LectureEcrite interjection{.debut = 1, .categorie = 1, .forme = "porte"};
    const LectureEcrite je{.debut = 2, .categorie = 108, .forme = "je", .lexie = 202, .marques = 16};
    const LectureEcrite v1036{.debut = 1,
                              .categorie = 151,
                              .forme = "avez",
                              .lexie = 1036,
                              .nombre = 2,
                              .personnes = 2,
                              .modes = 1,
                              .temps = 1};
    const LectureEcrite n1036{.debut = 1, .categorie = 45, .forme = "avez"};
    const LectureEcrite l365{.debut = 2, .categorie = 108, .forme = "en", .lexie = 365, .marques = 16};
    const std::vector<Cas> cas = {
        {"before a verb that is also a noun", {det(2), pronom, verbe, nom}, {0, 2, 2, 0}, {}},
        {"before a pronoun of mark 4", {det(2), pronom, verbe, nom, je}, {2, 0, 0, 2, 0}, {}},
        {"a verb of trait 1289", {det(2), pronom, verbe1289, interjection}, {0, 0, 0, 2}, {64, 128, 128, 128}},
        {"1036 before 365, masculine", {det(1), pronom, v1036, n1036, l365}, {0, 0, 0, 0, 0}, {}},
        {"1036 before 365, feminine", {det(2), pronom, v1036, n1036, l365}, {2, 0, 0, 2, 0}, {}},
    };
    Verifie(cas, 0);
}

// «la» at the start of the sentence before a conjugated form that reads
// otherwise too: its pronoun reading goes, its other readings that are no
// determiner and the verb weigh 35 %; after a comma 90 %. A first-person
// verb of mark 2 stays only before known lexeme 202 of mark 4.
TEST_F(ReglesSelectionDebut, LaBeforeAConjugatedForm)
{
    const auto la = [](int32_t debut, uint16_t categorie) {
        return LectureEcrite{.debut = debut, .categorie = categorie, .forme = "la", .genre = 2, .nombre = 1};
    };
    const auto verbe = [](int32_t debut) {
        return LectureEcrite{.debut = debut, .categorie = 151, .forme = "porte", .modes = 1};
    };
    const auto nom = [](int32_t debut) { return LectureEcrite{.debut = debut, .categorie = 45, .forme = "porte"}; };
    const LectureEcrite virgule{.debut = 0, .categorie = 184, .forme = ","};
    const LectureEcrite jour{.debut = 0, .categorie = 45, .forme = "jour"};
    std::vector<Cas> cas = {
        {"at the start",
         {la(0, 53), la(0, 148), la(0, 45), verbe(1), nom(1)},
         {0, 2, 0, 0, 0},
         {128, 128, 44, 44, 128}},
    };
    Verifie(cas, 0);
    cas = {
        {"after a comma",
         {virgule, la(1, 53), la(1, 45), verbe(2), nom(2)},
         {0, 0, 0, 0, 0},
         {128, 128, 115, 115, 128}},
        {"after a noun", {jour, la(1, 53), la(1, 45), verbe(2), nom(2)}, {0, 0, 0, 0, 0}, {}},
    };
    Verifie(cas, 1);
    const LectureEcrite aime{
        .debut = 0, .categorie = 151, .forme = "aime", .nombre = 1, .personnes = 1, .modes = 1, .marques = 4};
    const LectureEcrite aimeNom{.debut = 0, .categorie = 45, .forme = "aime"};
    const LectureEcrite je{.debut = 1, .categorie = 108, .forme = "je", .lexie = 202, .marques = 16};
    const LectureEcrite tu{.debut = 1, .categorie = 108, .forme = "tu"};
    cas = {
        {"before «je» of mark 4", {aime, aimeNom, je}, {0, 2, 0}, {}},
        {"before another pronoun", {aime, aimeNom, tu}, {2, 0, 0}, {}},
    };
    Verifie(cas, 0);
}

// «une» after a feminine determiner keeps only its noun reading (strongly
// after a preposition before the determiner); without one it weighs 35 %,
// 85 % after a feminine singular determiner of trait 18 that follows a
// preposition of category 5.
TEST_F(ReglesSelectionDebut, TheNounUne)
{
    const auto une = [](int32_t debut, uint16_t categorie) {
        return LectureEcrite{.debut = debut, .categorie = categorie, .forme = "une", .genre = 2, .nombre = 1};
    };
    const LectureEcrite jour{.debut = 0, .categorie = 45, .forme = "jour"};
    const LectureEcrite sur{.debut = 0, .categorie = 4, .forme = "sur"};
    const LectureEcrite de{.debut = 0, .categorie = 5, .forme = "de"};
    const LectureEcrite la{.debut = 1, .categorie = 53, .forme = "la", .traits = {T(1066)}, .genre = 2};
    const LectureEcrite ma{.debut = 1, .categorie = 53, .forme = "ma", .traits = {T(18)}, .genre = 2, .nombre = 1};
    const std::vector<Cas> cas = {
        {"after a noun and a feminine determiner",
         {jour, la, une(2, 45), une(2, 53)},
         {0, 0, 0, 0},
         {128, 128, 128, 64}},
        {"after a preposition and a feminine determiner", {sur, la, une(2, 45), une(2, 53)}, {0, 0, 0, 3}, {}},
        {"after «de» and a feminine determiner", {de, la, une(2, 45), une(2, 53)}, {0, 0, 0, 2}, {}},
        {"after «de» and a determiner of trait 18",
         {de, ma, une(2, 45), une(2, 53)},
         {0, 0, 0, 0},
         {128, 128, 108, 128}},
        {"after a noun and a determiner of trait 18",
         {jour, ma, une(2, 45), une(2, 53)},
         {0, 0, 0, 0},
         {128, 128, 44, 128}},
    };
    Verifie(cas, 2);
}

// «avoir» and «être» before their participle keep their auxiliary reading
// (their verb reading goes strongly) and the participle its reading of
// category 205; a token without an auxiliary reading keeps its verb. Without
// a participle, a past participle of category 208 right after weighs 60 %.
// Before its own simple past «avoir» keeps its auxiliary reading and the
// simple past goes.
TEST_F(ReglesSelectionDebut, AuxiliariesAndTheirParticiples)
{
    const LectureEcrite jour{.debut = 0, .categorie = 45, .forme = "jour"};
    const LectureEcrite aux{.debut = 1, .categorie = 206, .forme = "est", .lexie = 185};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "est", .lexie = 185, .modes = 1};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "est"};
    const auto participe = [](int32_t debut, uint16_t categorie) {
        return LectureEcrite{.debut = debut, .categorie = categorie, .forme = "venu"};
    };
    const LectureEcrite pas{.debut = 2, .categorie = 21, .forme = "pas"};
    const LectureEcrite aAux{.debut = 1, .categorie = 206, .forme = "a", .lexie = 110};
    const LectureEcrite aVerbe{.debut = 1, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1};
    const LectureEcrite eut{.debut = 2,
                            .categorie = 151,
                            .forme = "eut",
                            .lexie = 110,
                            .nombre = 1,
                            .personnes = 1,
                            .modes = 1,
                            .temps = 8};
    const LectureEcrite eutNom{.debut = 2, .categorie = 45, .forme = "eut"};
    const std::vector<Cas> cas = {
        {"an auxiliary before its participle",
         {jour, aux, verbe, participe(2, 205), participe(2, 208)},
         {0, 0, 3, 0, 3},
         {}},
        {"no auxiliary reading", {jour, verbe, nom, participe(2, 205), participe(2, 208)}, {0, 0, 0, 0, 3}, {}},
        {"behind a negative adverb",
         {jour, aux, verbe, pas, participe(3, 205), participe(3, 208)},
         {0, 0, 3, 0, 0, 3},
         {}},
        {"a past participle 208 alone after", {jour, aux, verbe, participe(2, 208)}, {0, 0, 0, 0}, {128, 128, 128, 76}},
        {"«avoir» before its simple past", {jour, aAux, aVerbe, eut, eutNom}, {0, 0, 3, 3, 0}, {}},
        {"without an auxiliary reading", {jour, aVerbe, eut, eutNom}, {0, 0, 3, 0}, {}},
    };
    Verifie(cas, 1);
}

// «HNEC» of kind 6 after an hour loses its determiner reading strongly when
// the anglicisms are both reported and replaced; with the replacement off,
// it keeps it.
TEST_F(ReglesSelectionDebut, HnecWhenTheAnglicismsAreReplaced)
{
    _Reglages reglages;
    MetsReglagesParDefaut(reglages);
    analex.MetsReglages(&reglages);
    gAnalexReglages = &analex;
    InstalleDonneurAnalexCourant([] { return gAnalexReglages; });
    const std::vector<LectureEcrite> phrase = {
        {.debut = 0, .categorie = 90, .forme = "10h"},
        {.debut = 1, .categorie = 45, .forme = "HNEC", .traits = {T(337), T(1378)}, .sorte = 6},
        {.debut = 1, .categorie = 53, .forme = "HNEC", .traits = {T(1068)}},
    };
    for (const uint8_t remplacer : {uint8_t{1}, uint8_t{0}}) {
        reglages.expressionsAnglaises.alerterAnglicismes = 1;
        reglages.expressionsAnglaises.remplacerAnglicismes = remplacer;
        const auto p = Phrase(phrase);
        AppliqueReglesSelectionDebut(analex, 1);
        EXPECT_EQ(Codes(p), (std::vector<int>{0, 0, remplacer != 0 ? 3 : 0})) << int{remplacer};
    }
    InstalleDonneurAnalexCourant(nullptr);
    gAnalexReglages = nullptr;
}

// After a preposition and a determiner that is also a pronoun: the verb
// after the determiner goes, and the pronoun with it unless the verb also
// reads as an infinitive; or, behind a lone adjective, the verb after the
// adjective and the pronoun.
TEST_F(ReglesSelectionDebut, AfterAPrepositionTheDeterminerAndItsVerb)
{
    const LectureEcrite sur{.debut = 0, .categorie = 6, .forme = "sur"};
    const LectureEcrite le{.debut = 1, .categorie = 53, .forme = "le", .traits = {T(1066)}};
    const LectureEcrite pronom{.debut = 1, .categorie = 148, .forme = "le"};
    const LectureEcrite conjugue{.debut = 2, .categorie = 151, .forme = "faire", .modes = 1};
    const LectureEcrite infinitif{.debut = 2, .categorie = 151, .forme = "faire", .modes = 16};
    const LectureEcrite petit{.debut = 2, .categorie = 51, .forme = "petit"};
    const LectureEcrite verbe3{.debut = 3, .categorie = 151, .forme = "porte", .modes = 1};
    const LectureEcrite nom3{.debut = 3, .categorie = 45, .forme = "porte"};
    const std::vector<Cas> cas = {
        {"a verb that is also an infinitive", {sur, le, pronom, conjugue, infinitif}, {0, 0, 0, 2, 0}, {}},
        {"behind a lone adjective", {sur, le, pronom, petit, verbe3, nom3}, {0, 0, 2, 0, 2, 0}, {}},
    };
    Verifie(cas, 0);
    // A preposition and a determiner of mark 0 before a lone adjective: the
    // verb after the adjective goes.
    const std::vector<Cas> marque0 = {
        {"a determiner of mark 0 behind a preposition 5",
         {{.debut = 0, .categorie = 5, .forme = "de", .marques = 1},
          {.debut = 1, .categorie = 53, .forme = "le", .traits = {T(1066)}, .nombre = 1, .marques = 1},
          pronom,
          petit,
          verbe3,
          nom3},
         {0, 0, 0, 0, 2, 0},
         {}},
    };
    Verifie(marque0, 0);
}

// A masculine singular determiner after a preposition of category 6 of mark
// 0, before a verb that also reads as an infinitive: «avoir», «être» or a
// vowel keep only the infinitive; another verb keeps its noun or
// infinitive readings when «avoir» comes before the preposition, and
// nothing changes otherwise.
TEST_F(ReglesSelectionDebut, MasculineDeterminerBeforeAnInfinitive)
{
    const auto pour = [](int32_t debut) {
        return LectureEcrite{.debut = debut, .categorie = 6, .forme = "pour", .marques = 1};
    };
    const auto le = [](int32_t debut) {
        return LectureEcrite{
            .debut = debut, .categorie = 53, .forme = "le", .traits = {T(1066)}, .genre = 1, .nombre = 1};
    };
    const auto lecture = [](int32_t debut, uint16_t categorie, const char* forme, uint16_t lexie, uint16_t modes) {
        return LectureEcrite{.debut = debut, .categorie = categorie, .forme = forme, .lexie = lexie, .modes = modes};
    };
    const std::vector<Cas> avoir = {
        {"«avoir»",
         {pour(0), le(1), lecture(2, 151, "avoir", 110, 1), lecture(2, 151, "avoir", 110, 16),
          lecture(2, 45, "avoir", 0, 0)},
         {0, 0, 2, 0, 2},
         {}},
        {"a vowel",
         {pour(0), le(1), lecture(2, 151, "aimer", 0, 1), lecture(2, 151, "aimer", 0, 16),
          lecture(2, 45, "aimer", 0, 0)},
         {0, 0, 2, 0, 2},
         {}},
    };
    Verifie(avoir, 1);
    const std::vector<LectureEcrite> porter = {lecture(3, 151, "porter", 0, 1), lecture(3, 151, "porter", 0, 16),
                                               lecture(3, 45, "porter", 0, 0), lecture(3, 51, "porter", 0, 0)};
    std::vector<LectureEcrite> apresAvoir = {lecture(0, 151, "a", 110, 1), pour(1), le(2)};
    std::vector<LectureEcrite> sansAvoir = {lecture(0, 45, "jour", 0, 0), pour(1), le(2)};
    apresAvoir.insert(apresAvoir.end(), porter.begin(), porter.end());
    sansAvoir.insert(sansAvoir.end(), porter.begin(), porter.end());
    const std::vector<Cas> autre = {
        {"after «avoir»", apresAvoir, {0, 0, 0, 2, 0, 0, 2}, {}},
        {"no «avoir» before", sansAvoir, {0, 0, 0, 0, 0, 0, 0}, {}},
    };
    Verifie(autre, 2);
}

// «avoir» before a participle after a subject pronoun of known lexeme 321:
// the infinitive of kind 1 to 4 at the participle's token goes. A
// capitalised known lexeme 371 after a noun gets its frequency weight back
// when «avoir» has no participle after it.
TEST_F(ReglesSelectionDebut, AuxiliariesInfinitivesAndCapitalisedNouns)
{
    const LectureEcrite c{.debut = 0, .categorie = 108, .forme = "c", .lexie = 321};
    const LectureEcrite jour{.debut = 0, .categorie = 45, .forme = "jour"};
    const LectureEcrite aux{.debut = 1, .categorie = 206, .forme = "a", .lexie = 110};
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1};
    const LectureEcrite infinitif{
        .debut = 2, .categorie = 151, .forme = "venir", .modes = 16, .sorte = 2, .verbeMarque = true};
    const LectureEcrite participe{.debut = 2, .categorie = 205, .forme = "venu", .verbeMarque = true};
    const std::vector<Cas> cas = {
        {"after known lexeme 321", {c, aux, verbe, infinitif, participe}, {0, 0, 3, 2, 0}, {}},
        {"after a noun", {jour, aux, verbe, infinitif, participe}, {0, 0, 3, 0, 0}, {}},
        {"a capitalised known lexeme 371 of trait 1227",
         {jour,
          {.debut = 1, .categorie = 151, .forme = "A", .lexie = 110, .modes = 1},
          {.debut = 1, .categorie = 45, .forme = "A", .lexie = 371, .traits = {T(1227)}, .poids = 50}},
         {0, 0, 0},
         {128, 128, 79}},
        {"in lower case",
         {jour,
          {.debut = 1, .categorie = 151, .forme = "a", .lexie = 110, .modes = 1},
          {.debut = 1, .categorie = 45, .forme = "a", .lexie = 371, .traits = {T(1227)}, .poids = 50}},
         {0, 0, 0},
         {128, 128, 50}},
    };
    Verifie(cas, 1);
}

// A second-person plural verb of token kind 6 goes after a word of trait
// 2042. A first-person verb of mark 2 whose case field has its low bit
// loses the field's second bit.
TEST_F(ReglesSelectionDebut, TokenKind6AndTheCaseBitsOfAFirstPersonVerb)
{
    const LectureEcrite verbe{.debut = 1, .categorie = 151, .forme = "portez", .nombre = 2, .personnes = 2};
    const LectureEcrite nom{.debut = 1, .categorie = 45, .forme = "portez"};
    for (const bool trait : {true, false})
        for (const uint8_t rang : {uint8_t{6}, uint8_t{5}}) {
            auto p =
                Phrase({{.debut = 0, .categorie = 45, .forme = "x", .traits = {T(trait ? 2042 : 2041)}}, verbe, nom});
            p[1]->MetsRang(rang);
            AppliqueReglesSelectionDebut(analex, 1);
            EXPECT_EQ(Codes(p), (std::vector<int>{0, trait && rang == 6 ? 2 : 0, 0})) << trait << int{rang};
        }
    for (const uint8_t casse : {uint8_t{3}, uint8_t{2}, uint8_t{7}}) {
        auto p = Phrase({{.debut = 0, .categorie = 151, .forme = "aime", .nombre = 1, .personnes = 1, .marques = 4},
                         {.debut = 1, .categorie = 108, .forme = "je", .lexie = 202, .marques = 16}});
        p[0]->MetsCasseEtendue(casse);
        AppliqueReglesSelectionDebut(analex, 0);
        EXPECT_EQ(p[0]->DonneCasseEtendue(), (casse & 1) != 0 ? casse & ~2 : casse) << int{casse};
    }
}

}  // namespace
