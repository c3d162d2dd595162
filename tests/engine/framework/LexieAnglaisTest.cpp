/*
 * Checks how an English lexical entry is built from its record and what it answers afterwards.
 * Essai loads the fixture's data, finds the trait lists of a record and initialises the entry,
 * which sorts the traits into case, grammatical codes, semantic codes and flags. An alternative
 * form has a second list, that of its target, read after its own and under stricter rules. The
 * tests also cover the texts read back from the lists, the canonical form, cloning and a damaged
 * list.
 */
#include "engine/framework/LexieAnglais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/framework/DonneesZaduzoduA.h"
#include "tests/engine/framework/AnalexAnglaisEssai.h"
#include "tests/engine/framework/FixtureZaduzoduA.h"

namespace {

using essai_anglais::AnalexAnglaisEssai;
using essai_anglais::FixtureZaduzoduA;
using essai_anglais::TraitEssai;

// The array of traits ends with a code 0 and the pointer is null when there are none, so both
// cases have to be handled.
std::vector<int> Codes(const Lexie& l)
{
    std::vector<int> v;
    if (l.DonneTraits() != nullptr)
        for (const TraitLexie* t = l.DonneTraits(); t->monCode != 0; ++t) v.push_back(t->monCode);
    return v;
}

std::vector<int> Semantiques(const Lexie& l)
{
    std::vector<int> v;
    if (l.DonneSememes() != nullptr)
        for (const SememeLexie* s = l.DonneSememes(); s->monTrait != 0; ++s) v.push_back(s->monTrait);
    return v;
}

// The entries point into donnees and are allocated in the heap of analex, so they must not be used
// after this object.
struct Essai {
    AnalexAnglaisEssai analex;
    DonneesZaduzoduA donnees;
    // record is the entry to read; secondaires is the start of the target's trait list for an
    // alternative form, 0 for a plain entry.
    LexieAnglais* Lexie(uint32_t record, uint32_t secondaires = 0)
    {
        auto* l = new (analex.DonneTasMots()) LexieAnglais();
        l->DefinisDonnees(&donnees);
        if (secondaires != 0) l->DefinisTraitsSecondaires(secondaires);
        // The traits start 7 bytes into a plain record and 5 bytes into a reference to another
        // record.
        const uint32_t primaires = donnees.EstEntreeRenvoi(false, record) ? record + 5 : record + 7;
        // A target is a plain record, so 7 bytes back from its traits is its start. The entry
        // bytes, number and category then come from the target, the primary traits from the
        // alternative.
        const uint32_t lexie = secondaires != 0 ? secondaires - 7 : record;
        // The data, the second list and these bytes are set before Initialise, which reads the
        // lists.
        l->CopieOctetsEntree(donnees.DonneAdresseDonnees(lexie + 3));
        EXPECT_TRUE(l->Initialise(&analex, static_cast<int32_t>(lexie), static_cast<int32_t>(primaires), "w", 1,
                                  donnees.DonneCategorieEntree(lexie), 0));
        return l;
    }
};

TEST(LexieAnglais, LesTraitsDeLaListePrimaire)
{
    FixtureZaduzoduA f;
    const uint32_t r = f.AjouteLexie("word", 44,
                                     {{3, 0, ""},
                                      {17, 0, "word"},
                                      {1500, 0, ""},
                                      {165, 0, "a"},
                                      {164, 0, "b"},
                                      {123, 0, "c"},
                                      {310, 4, "d"},
                                      {311, 0, "e"},
                                      {400, 0, ""}},
                                     {1, 2, 3, 4});
    Essai e{{}, f.Charge()};
    LexieAnglais* l = e.Lexie(r);
    // Case code 3: kind 2, not kept; 17 not kept outside kind 4; 2679 once
    // before 164-166; 307-335 kept, flagged only with a value.
    EXPECT_EQ(l->DonneCasse(), 2);
    EXPECT_EQ(Codes(*l), (std::vector<int>{2679, 165, 164, 123, 310, 311, 400}));
    // 1500 goes to the semantic list and so is missing from the codes above.
    EXPECT_EQ(Semantiques(*l), std::vector<int>{1500});
    EXPECT_TRUE(l->ADrapeauTraitOctet(310));
    EXPECT_FALSE(l->ADrapeauTraitOctet(311));
    EXPECT_FALSE(l->ADrapeauTraitOctet(306));
    EXPECT_EQ(std::vector<uint8_t>(l->DonneOctetsEntree(), l->DonneOctetsEntree() + 4),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(l->DonneMarqueurAnglais(), 1);
    // The number is the place of the record shifted by a base, so two records cannot share one.
    EXPECT_EQ(l->DonneNoLexie(), LexieAnglais::kBaseNoLexie + static_cast<int32_t>(r));
}

TEST(LexieAnglais, LaCasseIrreguliereGardeLeTrait17)
{
    FixtureZaduzoduA f;
    const uint32_t r = f.AjouteLexie("McDonald", 44, {{5, 0, ""}, {17, 0, "McDonald"}});
    Essai e{{}, f.Charge()};
    LexieAnglais* l = e.Lexie(r);
    // Code 5 gives kind 4, the one in which the text of trait 17 is kept as a trait.
    EXPECT_EQ(l->DonneCasse(), 4);
    EXPECT_EQ(Codes(*l), std::vector<int>{17});
    // The spelling comes from trait 17: the entry was initialised with w.
    EXPECT_STREQ(l->DonneGraphie(), "McDonald");
}

TEST(LexieAnglais, UneFormeAlternativeLitSesTraitsPuisCeuxDeSaCible)
{
    FixtureZaduzoduA f;
    const uint32_t cible = f.AjouteLexie("go", 44,
                                         {{2, 0, ""},
                                          {17, 0, "go"},
                                          {164, 0, "x"},
                                          {122, 0, "y"},
                                          {1600, 0, ""},
                                          {320, 2, "z"},
                                          {321, 0, "z"},
                                          {500, 0, ""}});
    const uint32_t alternative =
        f.AjouteRenvoi("went", cible, {{1, 0, ""}, {166, 0, "p"}, {124, 0, "q"}, {600, 0, ""}});
    Essai e{{}, f.Charge()};
    // The target's record plus 7 is the start of its trait list.
    LexieAnglais* l = e.Lexie(alternative, cible + 7);
    // The target's case (2) and text (17) are not read: the alternative's
    // case 0 stays; 164 after 2679 and 122 after 124 are skipped; 320 sets
    // its flag only, 321 (no value) is kept.
    EXPECT_EQ(l->DonneCasse(), 0);
    // 2679, 166, 124 and 600 come from the alternative, 321 and 500 from the target. 2679 is put
    // in before 166 and not again for the target's list.
    EXPECT_EQ(Codes(*l), (std::vector<int>{2679, 166, 124, 600, 321, 500}));
    EXPECT_EQ(Semantiques(*l), std::vector<int>{1600});
    EXPECT_TRUE(l->ADrapeauTraitOctet(320));
    // The reference was added without a category, so 44 can come from the target alone.
    EXPECT_EQ(l->DonneCategorie(), 44);
    // The canonical form comes from the target's trait 17, in the
    // alternative's case.
    int longueur = 0;
    // The canonical form is built here and must be prepared before it is asked for.
    l->PrepareForme();
    EXPECT_STREQ(l->DonneFormeCanoniqueAnglaise(&longueur), "Go");
    EXPECT_EQ(longueur, 2);
}

TEST(LexieAnglais, Trait2679DeLaListeSecondaireQuandLaPrimaireNEnAPas)
{
    FixtureZaduzoduA f;
    const uint32_t cible = f.AjouteLexie("a", 44, {{165, 0, "s"}, {123, 0, "t"}});
    const uint32_t alternative = f.AjouteRenvoi("b", cible, {});
    Essai e{{}, f.Charge()};
    // With an empty primary list nothing is skipped: 165 brings 2679 with it, and 123 is kept.
    EXPECT_EQ(Codes(*e.Lexie(alternative, cible + 7)), (std::vector<int>{2679, 165, 123}));
}

TEST(LexieAnglais, LeTexteDUnTraitDansLaListePrimairePuisSecondaire)
{
    FixtureZaduzoduA f;
    const uint32_t cible = f.AjouteLexie("a", 44, {{40, 0, "cible"}, {41, 0, "seconde"}, {2, 0, ""}});
    const uint32_t alternative = f.AjouteRenvoi("b", cible, {{40, 0, "propre"}, {330, 9, "octet"}});
    Essai e{{}, f.Charge()};
    LexieAnglais* l = e.Lexie(alternative, cible + 7);
    char tampon[64];
    bool marque = true;
    // Both lists have trait 40; the primary one is searched first and its text wins. The result is
    // the length without the final zero.
    EXPECT_EQ(l->DonneTexteTraitNiveaux(40, 0, tampon, sizeof tampon, &marque), 6);
    EXPECT_STREQ(tampon, "propre");
    EXPECT_FALSE(marque);
    // Trait 41 is missing from the primary list, so the search goes on in the target's.
    EXPECT_EQ(l->DonneTexteTraitBrut(41, 0, tampon, sizeof tampon), 7);
    EXPECT_STREQ(tampon, "seconde");
    // A value, here 9, stands beside the text of trait 330 and must not end up in it.
    EXPECT_EQ(l->DonneTexteTraitBrut(330, 0, tampon, sizeof tampon), 5);
    EXPECT_STREQ(tampon, "octet");
    // Absent, or without a string: nothing.
    EXPECT_EQ(l->DonneTexteTraitBrut(42, 0, tampon, sizeof tampon), 0);
    // The buffer still held octet: a failed search has to empty it.
    EXPECT_STREQ(tampon, "");
    EXPECT_EQ(l->DonneTexteTraitBrut(2, 0, tampon, sizeof tampon), 0);
    // Cut to the buffer.
    char petit[4];
    // Four bytes leave room for three characters and the final zero; the length returned is that
    // of the cut text.
    EXPECT_EQ(l->DonneTexteTraitBrut(41, 0, petit, sizeof petit), 3);
    EXPECT_STREQ(petit, "sec");
}

TEST(LexieAnglais, LaFormeCanoniqueSelonLaCasse)
{
    struct Cas {
        uint16_t codeCasse;
        const char* texte;
        const char* attendu;
    };
    // Code 2 leaves the text in lower case, 7 raises its first letter, 3 raises them all, and 5
    // keeps the capitals where the text has them.
    for (const Cas& c :
         {Cas{2, "house", "house"}, Cas{7, "london", "London"}, Cas{3, "nato", "NATO"}, Cas{5, "iPhone", "iPhone"}}) {
        FixtureZaduzoduA f;
        const uint32_t r = f.AjouteLexie("w", 44, {{c.codeCasse, 0, ""}, {17, 0, c.texte}});
        Essai e{{}, f.Charge()};
        LexieAnglais* l = e.Lexie(r);
        l->PrepareForme();
        int longueur = 0;
        EXPECT_STREQ(l->DonneFormeCanoniqueAnglaise(&longueur), c.attendu) << c.texte;
        EXPECT_EQ(longueur, static_cast<int>(std::string(c.attendu).size()));
    }
}

TEST(LexieAnglais, LesReponsesTriviales)
{
    FixtureZaduzoduA f;
    const uint32_t r = f.AjouteLexie("w", 44, {{2, 0, ""}});
    Essai e{{}, f.Charge()};
    LexieAnglais* l = e.Lexie(r);
    // These values are accepted but not kept: the reads below still give 0.
    l->MetsValeur255(260, 5);
    l->MetsValeur2389(2400, 5);
    EXPECT_EQ(l->DonneValeur255(260), 0);
    EXPECT_EQ(l->DonneValeur2389(2400), 0);
    EXPECT_FALSE(l->ATrait(260));
    EXPECT_EQ(l->DonneClasse(), 0);
    // Without trait 17, the canonical form is empty.
    l->PrepareForme();
    // Starts at 7 so that the 0 must have been written by the call.
    int longueur = 7;
    EXPECT_STREQ(l->DonneFormeCanoniqueAnglaise(&longueur), "");
    EXPECT_EQ(longueur, 0);
}

TEST(LexieAnglais, UnCloneResteAnglais)
{
    FixtureZaduzoduA f;
    const uint32_t r = f.AjouteLexie("w", 44, {{2, 0, ""}, {17, 0, "w"}, {40, 0, "t"}});
    Essai e{{}, f.Charge()};
    LexieAnglais* l = e.Lexie(r);
    Lexie* copie = l->Clone(nullptr, &e.analex, true);
    // Clone returns the base type, so the cast is what shows that the copy is still an English
    // entry.
    auto* anglaise = dynamic_cast<LexieAnglais*>(copie);
    ASSERT_NE(anglaise, nullptr);
    EXPECT_EQ(anglaise->DonneMarqueurAnglais(), 1);
    char tampon[8];
    // The text is read from the data and not from the list of codes, so the copy must have kept
    // its access to them.
    EXPECT_EQ(anglaise->DonneTexteTraitBrut(40, 0, tampon, sizeof tampon), 1);
    EXPECT_EQ(Codes(*anglaise), Codes(*l));
}

TEST(LexieAnglais, UneListeEndommageeSArreteALaFaute)
{
    FixtureZaduzoduA f;
    const uint32_t r = f.AjouteLexie("w", 44, {{2, 0, ""}, {400, 0, ""}, {40, 0, "texte sans fin"}});
    // Cuts the end of the last trait, whose text then has no end within the data. This has to be
    // done before Charge, which takes the bytes as they are.
    f.DonneDonnees().resize(f.DonneDonnees().size() - 3);
    Essai e{{}, f.Charge()};
    // What was read before the cut is kept: 2 set the case, 400 is in the list.
    EXPECT_EQ(Codes(*e.Lexie(r)), std::vector<int>{400});
}

}  // namespace
