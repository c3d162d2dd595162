// The neighbour lists of the lexemes and the weight adjustments before
// parsing, on readings filed in a lexical analyser's lists: a rare reading
// that lists its neighbour or that its neighbour lists regains weight and
// lowers its competitors, the constructions through a preposition and a
// determiner, the weight given back after an agreeing determiner; then the
// reading marks and the lowering of the next noun.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MarquesLectures.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PoidsSelonFrequence.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/TableConstructions.h"
#include "tests/engine/parse/lectures/PhraseEssai.h"

namespace {

// The lexemes that the one list of the fixture holds, in increasing order.
constexpr int32_t kListe40 = 40;
constexpr int32_t kListe60 = 60;
constexpr int32_t kListe77 = 77;
// A lexeme number that no list holds.
constexpr int32_t kHorsListe = 50;

// What a reading of the fixture reads.
struct Fiche {
    uint16_t categorie = 45;
    int debut = 0;
    int32_t no = 7;
    std::vector<TraitLexie> traits = {};
    // The list traits whose list is the fixture's one.
    std::vector<uint16_t> listes = {};
    // Trait 1341: the lexeme may be listed.
    bool listable = false;
    uint8_t poids = 128;
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t modes = 0;
    uint16_t connue = 0;
    uint8_t sorte = 0;
    const char* forme = "mot";
    int fin = 0;
};

class ListesCooc : public FrontieresEssai {
protected:
    void SetUp() override
    {
        FrontieresEssai::SetUp();
        // Word 0 unused; the list at 1 holds 40, 60 and 77.
        const std::vector<uint32_t> mots = {0, kListe40, 0, kListe60, 0, 0x20000000u | kListe77, 0};
        std::vector<uint8_t> octets;
        for (uint32_t m : mots)
            for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<uint8_t>(m >> d));
        ASSERT_TRUE(InstalleTableConstructions(octets.data(), octets.size()));
    }
    void TearDown() override
    {
        OublieTableConstructions();
        FrontieresEssai::TearDown();
    }
    void Phrase(int jetons) { ASSERT_TRUE(analex.PreparePhrase(nullptr, jetons)); }

    MotMasquesLu* Lis(const Fiche& l)
    {
        lexies.emplace_back(&tas, l.categorie, l.traits, std::vector<SememeLexie>{}, l.no);
        LexieEssaiMot& lexie = lexies.back();
        lexie.MetsAnalex(&analex);
        for (uint16_t code : l.listes) lexie.MetsValeur255(code, 1);
        if (l.listable) lexie.MetsOption(1);
        auto* m = new (&tas) MotMasquesLu();
        const auto n = static_cast<int32_t>(std::char_traits<char>::length(l.forme));
        m->Initialise(l.debut, l.fin != 0 ? l.fin : l.debut + 1, l.forme, l.forme, n, 0, &lexie);
        m->MetsPoids(l.poids);
        m->MetsNiveau(l.sorte);
        m->genre = l.genre;
        m->nombre = l.nombre;
        m->modes = l.modes;
        m->lexie = l.connue;
        analex.AjouteMotAuxListes(m);
        return m;
    }
};

// A noun of trait 1224 at weight 14 that lists the adjective after it under
// 255 gets 14 x 100 / 12; the other nouns that start at its token and end
// no later lose a quarter of their weight; the rest keep theirs.
TEST_F(ListesCooc, ARareReadingThatListsTheAdjectiveAfterItRises)
{
    Mot* rare = Lis({.traits = {T(1224)}, .listes = {255}, .poids = 14});
    Mot* nom = Lis({.poids = 128});
    Mot* adjectif = Lis({.categorie = 51});
    Mot* long_ = Lis({.fin = 3});
    Mot* suivant = Lis({.categorie = 51, .debut = 1, .no = kListe60, .listable = true});
    AjustePoidsSelonFrequence(analex, rare);
    EXPECT_EQ(rare->DonnePoids(), 116);
    EXPECT_EQ(nom->DonnePoids(), 96);
    EXPECT_EQ(adjectif->DonnePoids(), 128) << "another category";
    EXPECT_EQ(long_->DonnePoids(), 128) << "ends after the rare reading";
    EXPECT_EQ(suivant->DonnePoids(), 128);
}

TEST_F(ListesCooc, WhatKeepsARareReadingFromRising)
{
    const struct {
        const char* quoi;
        Fiche rare;
        Fiche suivant;
    } cas[] = {
        {"known lexeme 371",
         {.traits = {T(1224)}, .listes = {255}, .poids = 14, .connue = 371},
         {.categorie = 51, .debut = 1, .no = kListe60, .listable = true}},
        {"not rare", {.listes = {255}, .poids = 100}, {.categorie = 51, .debut = 1, .no = kListe60, .listable = true}},
        {"the adjective may not be listed",
         {.traits = {T(1224)}, .listes = {255}, .poids = 14},
         {.categorie = 51, .debut = 1, .no = kListe60}},
        {"the adjective is not in the list",
         {.traits = {T(1224)}, .listes = {255}, .poids = 14},
         {.categorie = 51, .debut = 1, .no = kHorsListe, .listable = true}},
        {"a noun after a list of adjectives",
         {.traits = {T(1224)}, .listes = {255}, .poids = 14},
         {.categorie = 45, .debut = 1, .no = kListe60, .listable = true}},
        {"a list of another construction",
         {.traits = {T(1224)}, .listes = {256}, .poids = 14},
         {.categorie = 51, .debut = 1, .no = kListe60, .listable = true}},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Mot* rare = Lis(c.rare);
        Mot* nom = Lis({});
        Lis(c.suivant);
        AjustePoidsSelonFrequence(analex, rare);
        EXPECT_EQ(rare->DonnePoids(), c.rare.poids) << c.quoi;
        EXPECT_EQ(nom->DonnePoids(), 128) << c.quoi;
    }
}

// Known lexeme 208 may rise only after a determiner (one of kind 1 to 5 is
// not looked at), and never beside a reading of known lexeme 874.
TEST_F(ListesCooc, Lexeme208RisesOnlyAfterADeterminer)
{
    const struct {
        const char* quoi;
        Fiche avant;
        bool lexie874;
        uint8_t attendu;
    } cas[] = {
        {"after a determiner", {.categorie = 53}, false, 116},
        {"after an adverb", {.categorie = 35}, false, 14},
        {"after a determiner of kind 3", {.categorie = 53, .sorte = 3}, false, 14},
        {"beside lexeme 874", {.categorie = 53}, true, 14},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Lis(c.avant);
        Mot* rare = Lis({.debut = 1, .traits = {T(1224)}, .listes = {255}, .poids = 14, .connue = 208});
        if (c.lexie874) Lis({.categorie = 35, .debut = 1, .connue = 874});
        Lis({.categorie = 51, .debut = 2, .no = kListe60, .listable = true});
        AjustePoidsSelonFrequence(analex, rare);
        EXPECT_EQ(rare->DonnePoids(), c.attendu) << c.quoi;
    }
}

// Trait 1129: the other readings over the span that hold no lists lose a
// fifth of their weight, then those of the same category a quarter.
TEST_F(ListesCooc, Trait1129LowersTheReadingsWithoutLists)
{
    Mot* rare = Lis({.traits = {T(1223), T(1129)}, .listes = {255}, .poids = 37});
    Mot* nom = Lis({});
    Mot* verbe = Lis({.categorie = 151});
    Mot* avecListes = Lis({.categorie = 151, .listes = {257}});
    Lis({.categorie = 208, .debut = 1, .no = kListe77, .listable = true});
    AjustePoidsSelonFrequence(analex, rare);
    EXPECT_EQ(rare->DonnePoids(), 100);
    EXPECT_EQ(nom->DonnePoids(), 76) << "128 x 80 %, then 75 %";
    EXPECT_EQ(verbe->DonnePoids(), 102);
    EXPECT_EQ(avecListes->DonnePoids(), 128);
}

// A noun that the noun before it lists under 274: a rare one rises, one
// that is not rare keeps its weight; both lower their competitors.
TEST_F(ListesCooc, AReadingListedByTheWordBeforeIt)
{
    for (bool rare : {true, false}) {
        Phrase(5);
        Lis({.listes = {274}});
        Mot* liste = Lis({.debut = 1,
                          .no = kListe40,
                          .traits = rare ? std::vector<TraitLexie>{T(1223)} : std::vector<TraitLexie>{},
                          .listable = true,
                          .poids = static_cast<uint8_t>(rare ? 45 : 128)});
        Mot* autre = Lis({.debut = 1});
        AjustePoidsSelonFrequence(analex, liste);
        EXPECT_EQ(liste->DonnePoids(), rare ? 121 : 128) << rare;
        EXPECT_EQ(autre->DonnePoids(), 96) << rare;
    }
}

// A proper noun written in lower case, with a common-noun homonym that
// holds lists, is neither raised for its own lists nor listable.
TEST_F(ListesCooc, ALowerCaseProperNounWithAListedHomonym)
{
    for (const char* forme : {"paris", "Paris"}) {
        Phrase(5);
        Lis({.listes = {274}});
        Mot* propre = Lis({.categorie = 68,
                           .debut = 1,
                           .no = kListe40,
                           .traits = {T(1223)},
                           .listes = {255},
                           .listable = true,
                           .poids = 45,
                           .forme = forme});
        Lis({.debut = 1, .no = kListe60, .listes = {256}, .forme = forme});
        Lis({.categorie = 51, .debut = 2, .no = kListe77, .listable = true});
        const bool majuscule = forme[0] == 'P';
        EXPECT_EQ(MotNomPropreMajusculeSiHomonyme(propre), majuscule) << forme;
        EXPECT_EQ(MotEstListableParVoisin(propre), majuscule) << forme;
        EXPECT_EQ(MotAListesCoocAdmises(propre), majuscule) << forme;
        AjustePoidsSelonFrequence(analex, propre);
        EXPECT_EQ(propre->DonnePoids(), majuscule ? 121 : 45) << forme;
    }
}

// Known lexeme 1060 may be listed only after a masculine noun and before
// no preposition.
TEST_F(ListesCooc, Lexeme1060IsListableAfterAMasculineNounOnly)
{
    const struct {
        const char* quoi;
        Fiche avant;
        Fiche apres;
        bool attendu;
    } cas[] = {
        {"after a masculine noun", {.genre = 1}, {.debut = 2}, true},
        {"before a preposition", {.genre = 1}, {.categorie = 5, .debut = 2}, false},
        {"before a preposition of kind 2", {.genre = 1}, {.categorie = 5, .debut = 2, .sorte = 2}, false},
        {"after a feminine noun", {.genre = 2}, {.debut = 2}, false},
        {"after an adjective", {.categorie = 51, .genre = 1}, {.debut = 2}, false},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Lis(c.avant);
        Mot* mot = Lis({.debut = 1, .listable = true, .connue = 1060});
        Lis(c.apres);
        EXPECT_EQ(MotEstListableParVoisin(mot), c.attendu) << c.quoi;
    }
}

// W P X and W P D X: the preposition (and the determiner) of each code,
// forward from the listing word and backward from the listed one.
TEST_F(ListesCooc, ConstructionsThroughAPrepositionAndADeterminant)
{
    const Fiche preposition5{.categorie = 5, .debut = 1};
    const Fiche preposition6{.categorie = 6, .debut = 1};
    const Fiche preposition458{.categorie = 4, .debut = 1, .connue = 458};
    const Fiche preposition4{.categorie = 4, .debut = 1};
    const struct {
        uint16_t code;
        Fiche preposition;
        bool determinant;
        bool infinitif;
        bool attendu;
    } cas[] = {
        {268, preposition5, false, false, true},   {269, preposition6, false, false, true},
        {262, preposition458, false, false, true}, {262, preposition4, false, false, false},
        {262, preposition5, false, false, false},  {268, preposition6, false, false, false},
        {264, preposition5, true, false, true},    {267, preposition6, true, false, true},
        {263, preposition458, true, false, true},  {263, preposition4, true, false, false},
        {264, preposition5, false, false, false},  {268, preposition5, true, false, false},
        {257, preposition5, false, true, true},    {258, preposition6, false, true, true},
        {257, preposition6, false, true, false},   {257, preposition5, false, false, false},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Mot* w = Lis({.listes = {c.code}});
        Lis(c.preposition);
        if (c.determinant) Lis({.categorie = 53, .debut = 2, .traits = {T(1066)}});
        const int jeton = c.determinant ? 3 : 2;
        Mot* x = c.infinitif ? Lis({.categorie = 151, .debut = jeton, .no = kListe77, .listable = true, .modes = 16})
                             : Lis({.debut = jeton, .no = kListe77, .listable = true});
        EXPECT_EQ(MotListesCoocTrouventSuivant(w), c.attendu) << c.code << " " << c.preposition.categorie;
        EXPECT_EQ(MotEstListeParPrecedent(x), c.attendu) << c.code << " " << c.preposition.categorie;
    }
}

// X W: an adjective or ordinal before the word that lists it under 256.
TEST_F(ListesCooc, TheAdjectiveBeforeUnder256)
{
    for (uint16_t categorie : {51, 73, 208}) {
        Phrase(5);
        Mot* x = Lis({.categorie = categorie, .no = kListe60, .listable = true});
        Mot* w = Lis({.debut = 1, .listes = {256}});
        EXPECT_EQ(MotListe256TrouvePrecedent(w), categorie != 208) << categorie;
        EXPECT_EQ(MotEstListeParSuivant256(x), categorie != 208) << categorie;
    }
}

// A reading of trait 1223 or 1224 after a determiner of its gender is
// restored to 128 unless a reading without those traits competes with it.
TEST_F(ListesCooc, TheWeightGivenBackAfterAnAgreeingDeterminant)
{
    const struct {
        const char* quoi;
        uint16_t genreDeterminant;
        uint16_t genre;
        bool avecConcurrent;
        Fiche concurrent;
        bool restaure;
    } cas[] = {
        {"alone", 2, 2, false, {}, true},
        {"a determiner of the other gender", 1, 2, false, {}, false},
        {"both genders", 3, 3, false, {}, false},
        {"a noun of its gender", 2, 2, true, {.debut = 1, .genre = 2}, false},
        {"a noun of both genders", 2, 2, true, {.debut = 1, .genre = 3}, false},
        {"an adjective", 2, 2, true, {.categorie = 51, .debut = 1, .genre = 1}, false},
        {"a noun of the other gender", 2, 2, true, {.debut = 1, .genre = 1}, true},
        {"a rare noun of its gender", 2, 2, true, {.debut = 1, .traits = {T(1224)}, .genre = 2}, true},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Lis({.categorie = 53, .traits = {T(1064)}, .genre = c.genreDeterminant, .nombre = 1});
        Mot* rare = Lis({.debut = 1, .traits = {T(1223)}, .poids = 45, .genre = c.genre});
        if (c.avecConcurrent) Lis(c.concurrent);
        RetablitPoidsSelonAccord(analex, rare);
        EXPECT_EQ(rare->DonnePoids(), c.restaure ? 128 : 45) << c.quoi;
    }
    // No determiner before it, or no rarity trait: nothing changes.
    Phrase(5);
    Lis({.categorie = 53, .genre = 2, .nombre = 1});
    Mot* rare = Lis({.debut = 1, .traits = {T(1223)}, .poids = 45, .genre = 2});
    Mot* courant = Lis({.debut = 1, .poids = 45, .genre = 2});
    RetablitPoidsSelonAccord(analex, rare);
    RetablitPoidsSelonAccord(analex, courant);
    EXPECT_EQ(rare->DonnePoids(), 45);
    EXPECT_EQ(courant->DonnePoids(), 45);
    RetablitPoidsSelonAccord(analex, nullptr);
    AjustePoidsSelonFrequence(analex, nullptr);
}

// The readings of the ten words after the word get bit 35 (and so become
// boundaries); a token of readings of kind 1 to 5 only ends the marking, and
// so does the end of the sentence.
TEST_F(ListesCooc, TheWordsAfterADeterminerAreMarked)
{
    constexpr uint64_t kBit35 = 0x800000000ULL;
    const struct {
        const char* quoi;
        int jetons;
        int debut;
        int sorte3;
        int dernierMarque;
    } cas[] = {
        {"ten words", 14, 0, -1, 10},
        {"the end of the sentence", 14, 10, -1, 13},
        {"a token of kind 3 only", 14, 0, 5, 4},
    };
    for (const auto& c : cas) {
        Phrase(c.jetons);
        std::vector<Mot*> mots;
        std::vector<Mot*> seconds;
        for (int i = 0; i < c.jetons; ++i) {
            mots.push_back(Lis({.debut = i, .sorte = static_cast<uint8_t>(i == c.sorte3 ? 3 : 0)}));
            seconds.push_back(Lis({.categorie = 51, .debut = i, .sorte = static_cast<uint8_t>(i == c.sorte3 ? 3 : 0)}));
        }
        MarqueMotsSuivants(mots[static_cast<std::size_t>(c.debut)]);
        for (int i = 0; i < c.jetons; ++i) {
            const bool marque = i > c.debut && i <= c.dernierMarque;
            EXPECT_EQ(mots[static_cast<std::size_t>(i)]->AProprieteLexicale(kBit35), marque) << c.quoi << " " << i;
            EXPECT_EQ(seconds[static_cast<std::size_t>(i)]->AProprieteLexicale(kBit35), marque) << c.quoi << " " << i;
            if (marque) {
                EXPECT_TRUE(MotEstFrontiereLarge(mots[static_cast<std::size_t>(i)])) << c.quoi << " " << i;
            }
        }
    }
    MarqueMotsSuivants(nullptr);
}

// With 25 %: a quarter of the weight of each noun reading of the next word
// that starts at its token and ends no later than the noun found.
TEST_F(ListesCooc, TheNounReadingsOfTheNextWordLoseWeight)
{
    Mot* mot = Lis({.categorie = 53});
    Lis({.categorie = 45, .debut = 1, .sorte = 3});
    Mot* court = Lis({.debut = 1});
    Mot* leger = Lis({.debut = 1, .poids = 100});
    Mot* long_ = Lis({.debut = 1, .fin = 3});
    Mot* adjectif = Lis({.categorie = 51, .debut = 1});
    Mot* apres = Lis({.debut = 2});
    PenaliseNomSuivant(mot, analex, 25);
    EXPECT_EQ(court->DonnePoids(), 32);
    EXPECT_EQ(leger->DonnePoids(), 25);
    EXPECT_EQ(long_->DonnePoids(), 128) << "longer than the noun found";
    EXPECT_EQ(adjectif->DonnePoids(), 128);
    EXPECT_EQ(apres->DonnePoids(), 128);
    // At the end of the sentence nothing is found.
    PenaliseNomSuivant(Lis({.debut = 4}), analex, 25);
    PenaliseNomSuivant(nullptr, analex, 25);
}

// The marking actions through the analyser's walk, and the test that reads
// flags 8 and 4 back with another reading of the same category whose moods
// meet the word's.
TEST_F(ListesCooc, MarksEightAndFourWithAReadingOfTheSameMood)
{
    Mot* verbe = Lis({.categorie = 151, .modes = 1});
    Lis({.categorie = 151, .modes = 3});
    EXPECT_FALSE(MotMarque8Et4AvecLectureMemeMode(verbe));
    analex.AppliqueSiLectures(verbe, &Rappel<&ToujoursVraiMot>, nullptr, &MarqueControle8, nullptr);
    EXPECT_FALSE(MotMarque8Et4AvecLectureMemeMode(verbe)) << "flag 4 missing";
    EXPECT_TRUE(MarqueControle5(verbe));
    EXPECT_TRUE(MotMarque8Et4AvecLectureMemeMode(verbe));
    EXPECT_TRUE(verbe->AProprieteLexicale(1));

    const struct {
        const char* quoi;
        Fiche mot;
        Fiche autre;
        bool attendu;
    } cas[] = {
        {"trait 2671 stands for flag 4",
         {.categorie = 206, .traits = {T(2671)}, .modes = 16},
         {.categorie = 206, .modes = 16},
         true},
        {"another category",
         {.categorie = 151, .traits = {T(2671)}, .modes = 1},
         {.categorie = 205, .modes = 1},
         false},
        {"no mood in common",
         {.categorie = 151, .traits = {T(2671)}, .modes = 1},
         {.categorie = 151, .modes = 2},
         false},
        {"a noun", {.categorie = 45, .traits = {T(2671)}, .modes = 1}, {.categorie = 45, .modes = 1}, false},
    };
    for (const auto& c : cas) {
        Phrase(5);
        Mot* m = Lis(c.mot);
        Lis(c.autre);
        MarqueControle9(m);
        EXPECT_EQ(MotMarque8Et4AvecLectureMemeMode(m), c.attendu) << c.quoi;
    }
    EXPECT_FALSE(MotMarque8Et4AvecLectureMemeMode(nullptr));
    EXPECT_TRUE(MarqueControleSuite(nullptr));
}

}  // namespace
