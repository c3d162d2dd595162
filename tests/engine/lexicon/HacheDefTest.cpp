// The reader of the definitions file: index, part chain, coded texts,
// headwords, reference lists and their records, damaged files.

#include "engine/lexicon/HacheDef.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/text/ErreurGlobale.h"
#include "engine/lexicon/LecteurRenvois.h"
#include "engine/lexicon/PropRech.h"
#include "tests/engine/lexicon/CarnetEssai.h"

namespace {

using essai_carnet::CarnetInstalle;
using essai_carnet::DecodeursCarnet;
using essai_carnet::MotEssai;
using essai_carnet::ServicesInstalles;

// A record whose headword was not read gives "?", which keeps it distinct from one whose headword
// is empty.
std::vector<std::string> Textes(Liste* groupe)
{
    std::vector<std::string> v;
    for (Cellule* c = groupe->Debut; c != nullptr; c = c->suivant) {
        auto* p = static_cast<PropRech*>(c->donnee);
        v.push_back(p->DonneVedette() != nullptr ? p->DonneVedette() : "?");
    }
    return v;
}

// Entry numbers in list order, for the lists where no headword is read or where the order itself
// is checked.
std::vector<int32_t> Numeros(Liste* groupe)
{
    std::vector<int32_t> v;
    for (Cellule* c = groupe->Debut; c != nullptr; c = c->suivant)
        v.push_back(static_cast<PropRech*>(c->donnee)->DonneNoEntree());
    return v;
}

// A reference list is a list of lists: each outer cell holds one group, whose cells hold PropRech
// records.
std::vector<Liste*> Groupes(Liste* externe)
{
    std::vector<Liste*> v;
    for (Cellule* c = externe->Debut; c != nullptr; c = c->suivant) v.push_back(static_cast<Liste*>(c->donnee));
    return v;
}

TEST(HacheDef, HeadwordsCarryTheirCategoryAndGender)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    ASSERT_TRUE(e.AjouteVedette(3, "chat", 45, 1));
    ASSERT_TRUE(e.AjouteVedette(4, "été"_mr, 45, 3));
    ASSERT_TRUE(e.AjouteVedette(5, "vite", 35, 2));  // no gender outside 45 to 150
    ASSERT_TRUE(e.AjouteVedette(6, "", 45, 1));
    // The count is set above the highest entry written, so that 7 and 9 lie inside the index
    // without having any part.
    e.MetsNbEntrees(10);
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    ASSERT_TRUE(h.EstOuvert());
    EXPECT_EQ(h.DonneNbEntrees(), 10);

    int l = 0;
    const char* t = h.LisDefinition(3, l);
    EXPECT_STREQ(t, "chat");
    EXPECT_EQ(l, 4);
    // Category and gender are read from the text pointer alone, because they are stored in a
    // header just before the first character. These two functions must be given the start of a
    // headword that has such a header, not a copy or a pointer into the text.
    EXPECT_EQ(DonneCategorieVedette(t), 45);
    EXPECT_EQ(DonneGenreVedette(t), 1);
    t = h.LisDefinition(4, l);
    EXPECT_STREQ(t, "été"_mr);
    EXPECT_EQ(DonneGenreVedette(t), 3);
    t = h.LisDefinition(5, l);
    EXPECT_STREQ(t, "vite");
    EXPECT_EQ(DonneCategorieVedette(t), 35);
    EXPECT_EQ(DonneGenreVedette(t), 0);

    // Absent: no part, cell 0, out of range.
    for (int n : {0, 7, 9, 10, 11, -1, 1 << 30}) {
        t = h.LisDefinition(n, l);
        EXPECT_STREQ(t, "") << n;
        EXPECT_EQ(l, 0) << n;
        // Even the empty text returned for an absent entry has a header before it, with category
        // 0, so callers need not test for absence first.
        EXPECT_EQ(DonneCategorieVedette(t), 0) << n;
    }
    // Three bytes leave room for two characters and the terminator.
    char copie[3];
    h.CopieDefinition(3, copie, sizeof copie);
    EXPECT_STREQ(copie, "ch");

    ServicesInstalles s;
    // DonneVedetteDefinition takes no reader as argument; it finds it through the installed
    // services, so this must come before the call.
    s.services.lecteur = &h;
    // Starting from -1 shows that the function really writes the three values, zeros included.
    int16_t categorie = -1, genre = -1, troisieme = -1;
    EXPECT_STREQ(DonneVedetteDefinition(nullptr, 3, &categorie, &genre, &troisieme), "chat");
    EXPECT_EQ(categorie, 45);
    EXPECT_EQ(genre, 1);
    EXPECT_EQ(troisieme, 0);
    // An empty headword (6), an entry without parts (8) and a negative number give the same
    // bullet, with the three values set to 0.
    for (int n : {6, 8, -3}) {
        categorie = genre = troisieme = -1;
        EXPECT_STREQ(DonneVedetteDefinition(nullptr, n, &categorie, &genre, &troisieme), "•"_mr) << n;
        EXPECT_EQ(categorie, 0);
        EXPECT_EQ(genre, 0);
        EXPECT_EQ(troisieme, 0);
    }
    EXPECT_STREQ(DonneVedetteDefinition(nullptr, 3, nullptr, nullptr, nullptr), "chat");
}

TEST(HacheDef, HeadwordPartLengths)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    // Low nibble 3: a 1-byte header and a 5-byte payload.
    e.AjoutePartie(1, {0x53, 1, 2, 3, 4, 5});
    e.AjouteTexte(1, 0x40, "x");
    // Low nibble 0: the payload length in the next byte.
    e.AjoutePartie(2, {0x50, 2, 9, 9});
    e.AjouteTexte(2, 0x40, "y");
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    int charge = 0, longueur = 0;
    const int debut1 = h.DonneDebutEntree(1);
    ASSERT_TRUE(h.CherchePartie(debut1, 0x50, charge, longueur));
    // The returned offset points at the payload, past the header: one byte after the start here,
    // two when the length has its own byte.
    EXPECT_EQ(charge, debut1 + 1);
    EXPECT_EQ(longueur, 5);
    ASSERT_TRUE(h.CherchePartie(debut1, 0x40, charge, longueur));
    // Six bytes for the whole first part (one of header, five of payload), then three for the
    // header of the text part: its kind and a two-byte length. For entry 2 the first part takes 2
    // + 2 = 4 bytes. A wrong length for the first part would make the second one impossible to
    // find.
    EXPECT_EQ(charge, debut1 + 6 + 3);
    const int debut2 = h.DonneDebutEntree(2);
    ASSERT_TRUE(h.TrouvePartie(2, 0x50, charge, longueur));
    EXPECT_EQ(charge, debut2 + 2);
    EXPECT_EQ(longueur, 2);
    ASSERT_TRUE(h.TrouvePartie(2, 0x40, charge, longueur));
    EXPECT_EQ(charge, debut2 + 4 + 3);
    // The end mark stops a search.
    EXPECT_FALSE(h.TrouvePartie(2, 0x60, charge, longueur));
    // A failed search sets the length to 0, replacing the one left by the previous success.
    EXPECT_EQ(longueur, 0);
}

TEST(HacheDef, LongHeadwordIsCutAtItsBufferAndKeepsItsCategory)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    const std::string long_(240, 'b');
    ASSERT_TRUE(e.AjouteVedette(1, long_, 51, 2));
    CarnetInstalle c(e);
    int l = 0;
    const char* t = c.Lecteur().LisDefinition(1, l);
    // One byte of the buffer is kept for the terminator, and the length returned is that of the
    // cut text, not the 240 bytes stored.
    EXPECT_EQ(l, HacheDef::kTailleVedette - 1);
    EXPECT_EQ(std::string(t), long_.substr(0, HacheDef::kTailleVedette - 1));
    // The cut takes characters from the end, so the header in front of the text is untouched.
    EXPECT_EQ(DonneCategorieVedette(t), 51);
    EXPECT_EQ(DonneGenreVedette(t), 2);
    // More than 255 payload bytes cannot be written.
    EXPECT_FALSE(e.AjouteVedette(2, std::string(300, 'b'), 51, 2));
}

TEST(HacheDef, CodedTextsDecodeEveryByteAndTheEscape)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    // All 256 byte values, zero among them: kind 0x40 stores a count and can therefore hold a
    // zero, which the zero-terminated kind 0x10 cannot.
    std::string tous;
    for (int i = 0; i < 256; ++i) tous += static_cast<char>(i);
    ASSERT_TRUE(e.AjouteTexte(1, 0x40, tous));
    ASSERT_TRUE(e.AjouteTexte(1, 0x60, "notes aéiou"_mr));
    // The explicit length 8 keeps the two zeros of the literal, which would otherwise end it after
    // 'x'. They belong to the escape opened by byte 6; "cd" after it checks that normal decoding
    // resumes, for 10 bytes in all.
    const std::string echappe = std::string("ab\x06x\0\0\x01\x02", 8) + "cd";
    ASSERT_TRUE(e.AjouteTexte(1, 0x10, echappe));
    // A zero outside an escape cannot be written in a zero-terminated text.
    EXPECT_FALSE(e.AjouteTexte(2, 0x10, std::string("a\0b", 3)));
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    std::vector<uint8_t> brut(HacheDef::kTailleRenvoi + 64);
    std::vector<char> sortie(HacheDef::kTailleSortie2);
    int l = 0;
    h.LisPartie(1, 0x40, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    ASSERT_EQ(l, 256);
    // Built from a length, since the text begins with a zero byte and a C string comparison would
    // stop there.
    EXPECT_EQ(std::string(sortie.data(), 256), tous);
    h.LisPartie(1, 0x60, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    EXPECT_STREQ(sortie.data(), "notes aéiou"_mr);
    h.LisPartie(1, 0x10, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    ASSERT_EQ(l, 10);
    EXPECT_EQ(std::string(sortie.data(), 10), echappe);
    // Cut at the buffer, NUL-ended.
    h.LisPartie(1, 0x40, brut.data(), sortie.data(), 11, l);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(sortie[10], 0);
    // Absent part: empty text.
    h.LisPartie(2, 0x40, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(sortie[0], 0);

    // A kind that holds no text decodes nothing.
    const uint8_t octets[16] = {0x41, 0x42};
    int position = 0;
    uint8_t contexte = 6;
    char petit[8] = "zzz";
    // The output buffer starts non-empty and the position at 0: the call reports length 0 and
    // consumes no byte.
    h.DecodeTexte(octets, 2, 0x30, position, contexte, petit, sizeof petit, l);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(position, 0);
}

TEST(HacheDef, CountedTextLongerThanItsBytesIsBounded)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    // A definitions part that announces 65,535 bytes and holds 3.
    std::vector<uint8_t> charge = e.CodeTexte(0x40, "abc");
    // The first two bytes of the coded text are its character count. Only that count is falsified:
    // the part header built below still gives the true number of bytes.
    charge[0] = 0xFF;
    charge[1] = 0xFF;
    std::vector<uint8_t> partie{0x40, static_cast<uint8_t>(charge.size() >> 8), static_cast<uint8_t>(charge.size())};
    partie.insert(partie.end(), charge.begin(), charge.end());
    e.AjoutePartie(1, partie);
    CarnetInstalle c(e);
    std::vector<uint8_t> brut(HacheDef::kTailleRenvoi + 64);
    std::vector<char> sortie(HacheDef::kTailleSortie2);
    int l = 0;
    c.Lecteur().LisPartie(1, 0x40, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    // What the decoder produces after "abc" is not specified, so the test bounds the length and
    // compares the first three characters only.
    EXPECT_GE(l, 3);
    EXPECT_LT(l, static_cast<int>(sortie.size()));
    EXPECT_EQ(std::string(sortie.data(), 3), "abc");
}

TEST(HacheDef, DamagedChainsAreAbsent)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    // Eleven 4-byte items before the headword: more than 10 parts.
    for (int i = 0; i < 11; ++i) e.AjoutePartie(1, {0x20, 0, 0, 0});
    e.AjouteVedette(1, "loin", 45, 1);
    // An unknown kind before the headword.
    e.AjoutePartie(2, {0xC0, 1, 2});
    e.AjouteVedette(2, "inconnu", 45, 1);
    // A part longer than 24,999 bytes.
    std::vector<uint8_t> gros{0x40, 0x75, 0x30};
    gros.resize(3 + 30000, 0x55);
    e.AjoutePartie(3, gros);
    // A list whose count runs past the data area.
    e.AjoutePartie(4, {0x3F, 0xFF, 0, 5});
    // Ten parts exactly: found.
    for (int i = 0; i < 9; ++i) e.AjoutePartie(5, {0x20, 0, 0, 0});
    e.AjouteVedette(5, "dix", 45, 1);
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    int l = 0;
    EXPECT_STREQ(h.LisDefinition(1, l), "");
    EXPECT_STREQ(h.LisDefinition(2, l), "");
    EXPECT_STREQ(h.LisDefinition(5, l), "dix");
    std::vector<uint8_t> brut(HacheDef::kTailleRenvoi + 64);
    std::vector<char> sortie(HacheDef::kTailleSortie2);
    h.LisPartie(3, 0x40, brut.data(), sortie.data(), static_cast<int>(sortie.size()), l);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(sortie[0], 0);
    ServicesInstalles s;
    Tas tas(4096, 4096);
    // Starting from -1 shows that the count is set to 0 on failure rather than left alone.
    int nombre = -1;
    EXPECT_EQ(h.DonneListeRenvois(nullptr, 0x30, true, &tas, nombre, true, 4, false), nullptr);
    EXPECT_EQ(nombre, 0);
}

TEST(HacheDef, MissingOrTruncatedFileGivesAnEmptyReader)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    e.AjouteVedette(1, "chat", 45, 1);
    std::vector<uint8_t> octets = e.Ecris();
    // An index that the file does not hold.
    octets[7] = 200;
    {
        // The error globals outlive each reader, so the code is cleared first to show that this
        // opening sets it.
        gNoErr = 0;
        CarnetInstalle c(octets);
        EXPECT_FALSE(c.Lecteur().EstOuvert());
        EXPECT_EQ(gNoErr, 33);
        EXPECT_EQ(gNoSousErr, 801);
        EXPECT_EQ(c.Lecteur().DonneNbEntrees(), 0);
        int l = 0;
        EXPECT_STREQ(c.Lecteur().LisDefinition(1, l), "");
    }
    {
        // A data area larger than the file.
        octets = e.Ecris();
        octets[0] = 0x7F;
        gNoErr = 0;
        CarnetInstalle c(octets);
        EXPECT_FALSE(c.Lecteur().EstOuvert());
        EXPECT_EQ(gNoErr, 33);
    }
    {
        // Shorter than its header.
        gNoErr = 0;
        CarnetInstalle c(std::vector<uint8_t>{0, 0, 0});
        EXPECT_FALSE(c.Lecteur().EstOuvert());
        EXPECT_EQ(gNoSousErr, 801);
    }
    {
        // No file at all.
        const std::string ancien = DonneDossierLexique();
        MetsDossierLexique(essai_lexique::DossierTemporaire());
        gNoErr = 0;
        HacheDef h;
        h.Ouvre();
        EXPECT_FALSE(h.EstOuvert());
        EXPECT_EQ(gNoErr, 33);
        EXPECT_EQ(gNoSousErr, 801);
        int l = 5;
        EXPECT_STREQ(h.LisDefinition(1, l), "");
        // Even without a file the result is an empty text and not a null pointer.
        EXPECT_EQ(h.DonneConstructions(1, nullptr, 45, true), std::string());
        MetsDossierLexique(ancien);
    }
    // Clears the errors provoked here on purpose, so that they do not leak into later tests.
    gNoErr = 0;
    gNoSousErr = 0;
}

TEST(LecteurRenvois, ControlCodes)
{
    // 7; 1 then 5 (0x10005); 0 then 6; 2 then 3 (literal 3); 4; 2 then 0
    // (literal 0); 3 then 0x0001 0x0002.
    const uint8_t octets[] = {0, 7, 0, 1, 0, 5, 0, 0, 0, 6, 0, 2, 0, 3, 0, 4, 0, 2, 0, 0, 0, 3, 0, 1, 0, 2, 9};
    LecteurRenvois r(octets, sizeof octets);
    uint32_t item = 0;
    std::vector<uint32_t> vus;
    while (r.DonneSuivant(item)) {
        vus.push_back(item);
        // A literal 3 and the code 3 come out as the same value; only EstLong tells them apart.
        // After the code, DonneLong must be called to consume the two halves 1 and 2, which form
        // 0x10002.
        if (item == 3 && r.EstLong()) {
            ASSERT_TRUE(r.DonneLong(item));
            vus.push_back(item);
        }
    }
    EXPECT_EQ(vus, (std::vector<uint32_t>{7, 0x10005, 6, 3, 4, 0, 3, 0x10002}));
    EXPECT_EQ(r.DonneReste(), 1);
    LecteurRenvois court(octets, 1);
    EXPECT_FALSE(court.DonneSuivant(item));
    // Offset 20 is the code 3 of the array. Four bytes cover the code and its first half, so the
    // code is given but the long number is refused.
    LecteurRenvois demi(octets + 20, 4);  // 0, 3 then one value only
    ASSERT_TRUE(demi.DonneSuivant(item));
    EXPECT_EQ(item, 3u);
    EXPECT_FALSE(demi.DonneLong(item));
}

class HacheDefRenvois : public ::testing::Test {
protected:
    // The writer is made from the decoders, so mesDecodeurs must stay declared before monEcrivain:
    // members are initialised in declaration order.
    HacheDefRenvois() : mesDecodeurs(), monEcrivain(mesDecodeurs.NouvelEcrivain()) {}

    void Prepare()
    {
        EcrivainCarnet& e = monEcrivain;
        e.AjouteVedette(3, "trois", 45, 2);
        e.AjouteVedette(40, "zèbre"_mr, 45, 1);
        e.AjouteVedette(41, "abeille", 45, 2);
        e.AjouteVedette(42, "moulin", 60, 2);
        e.AjouteVedette(43, "rouge", 51, 1);
        e.AjouteVedette(44, "maison", 45, 0);
        // Entry 50, the word described: its family (0xA0), synonyms (0x30)
        // in two groups, and 0x70 with the special values and the own number.
        e.AjouteVedette(50, "mot", 45, 1);
        e.AjouteRenvois(50, 0xA0, {40, 50, 41});
        // The 4 ends the first group and the 0 is skipped, which leaves {40, 50, 41} and {44, 43}.
        e.AjouteRenvois(50, 0x30, {40, 50, 41, 4, 44, 0, 43});
        // Read as 0x10005 (1 then 5), a skipped 0, a literal 3 (2 then 3), 42 and the entry's own
        // 50.
        e.AjouteRenvois(50, 0x70, {1, 5, 0, 2, 3, 42, 50});
        e.AjouteRenvois(50, 0x80, {44, 40});
        // Entry 51 redirects its 0x30 list to entry 50's.
        e.AjouteRenvois(51, 0x30, {3, 0, 50});
        // Entries 52 and 53 redirect to each other.
        e.AjouteRenvois(52, 0x30, {3, 0, 53});
        e.AjouteRenvois(53, 0x30, {3, 0, 52});
        // Installed last, once the writer holds the whole file; tests must call Prepare before
        // using monCarnet, which is null until then.
        monCarnet = std::make_unique<CarnetInstalle>(e);
    }

    DecodeursCarnet mesDecodeurs;
    EcrivainCarnet monEcrivain;
    std::unique_ptr<CarnetInstalle> monCarnet;
    ServicesInstalles mesServices;
    // The heap handed to each list call. It belongs to the fixture, so lists and records can be
    // read until the end of the test.
    Tas monTas{8192, 8192};
};

TEST_F(HacheDefRenvois, GroupsAreSortedAndTheOwnNumberLeftOut)
{
    Prepare();
    HacheDef& h = monCarnet->Lecteur();
    MotEssai mot{50, 0};
    int nombre = 0;
    Liste* l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x30, true, &monTas, nombre, false, 0, false);
    ASSERT_NE(l, nullptr);
    std::vector<Liste*> g = Groupes(l);
    ASSERT_EQ(g.size(), 2u);
    // Stored as 40, 50, 41: entry 50 is the word itself and is left out, and "abeille" (41) moves
    // ahead of "zèbre" (40).
    EXPECT_EQ(Textes(g[0]), (std::vector<std::string>{"abeille", "zèbre"_mr}));
    EXPECT_EQ(Textes(g[1]), (std::vector<std::string>{"maison", "rouge"}));
    // The count covers both groups and excludes the word's own number: 2 + 2.
    EXPECT_EQ(nombre, 4);

    // The word family keeps the own number.
    l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0xA0, true, &monTas, nombre, false, 0, false);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Textes(Groupes(l)[0]), (std::vector<std::string>{"abeille", "mot", "zèbre"_mr}));
    EXPECT_EQ(nombre, 3);

    // Only the count.
    EXPECT_EQ(h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x30, false, &monTas, nombre, false, 0, false),
              nullptr);
    EXPECT_EQ(nombre, 4);

    // Lists other than 0x30, 0x70 and 0xA0 keep their order.
    l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x80, true, &monTas, nombre, false, 0, false);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Numeros(Groupes(l)[0]), (std::vector<int32_t>{44, 40}));
}

TEST_F(HacheDefRenvois, HighFlagLiteralsAndWithoutTexts)
{
    Prepare();
    HacheDef& h = monCarnet->Lecteur();
    MotEssai mot{50, 0};
    int nombre = 0;
    Liste* l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x70, true, &monTas, nombre, false, 0, true);
    ASSERT_NE(l, nullptr);
    std::vector<Liste*> g = Groupes(l);
    ASSERT_EQ(g.size(), 1u);
    // Sorted by headword: none was read, the order is kept.
    EXPECT_EQ(Numeros(g[0]), (std::vector<int32_t>{0x10005, 3, 42}));
    EXPECT_EQ(nombre, 3);
    for (Cellule* c = g[0]->Debut; c != nullptr; c = c->suivant)
        EXPECT_EQ(static_cast<PropRech*>(c->donnee)->DonneVedette(), nullptr);
}

TEST_F(HacheDefRenvois, RedirectionsAndWhoIsServed)
{
    Prepare();
    HacheDef& h = monCarnet->Lecteur();
    int nombre = 0;
    // A marked word is served only when redirected.
    MotEssai marque{51, 9};
    // The sixth argument is what tells the reader that the call comes from a redirection. With
    // false, a marked word gets nothing, and neither does a call without a word, even when an
    // entry number is given.
    EXPECT_EQ(h.DonneListeRenvois(essai_carnet::CommeMot(&marque), 0x30, true, &monTas, nombre, false, 0, false),
              nullptr);
    EXPECT_EQ(h.DonneListeRenvois(nullptr, 0x30, true, &monTas, nombre, false, 51, false), nullptr);
    // Entry 51 redirects to entry 50: that entry's list and count; without a
    // word, the own number is the entry's (50, left out).
    Liste* l = h.DonneListeRenvois(nullptr, 0x30, true, &monTas, nombre, true, 51, true);
    ASSERT_NE(l, nullptr);
    std::vector<Liste*> g = Groupes(l);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(Textes(g[0]), (std::vector<std::string>{"abeille", "zèbre"_mr}));
    EXPECT_EQ(nombre, 4);
    // A word redirected leaves out its own number: 50 is listed.
    MotEssai mot{51, 0};
    l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x30, true, &monTas, nombre, false, 0, false);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Textes(Groupes(l)[0]), (std::vector<std::string>{"abeille", "mot", "zèbre"_mr}));
    // One more than the 4 above, because entry 50 is now listed: the own number compared is the
    // word's 51, not that of the entry redirected to.
    EXPECT_EQ(nombre, 5);
    // A loop of redirections ends without a list.
    EXPECT_EQ(h.DonneListeRenvois(nullptr, 0x30, true, &monTas, nombre, true, 52, false), nullptr);
    // Not positive, absent.
    EXPECT_EQ(h.DonneListeRenvois(nullptr, 0x30, true, &monTas, nombre, true, 0, false), nullptr);
    // Entry 44 exists, with a headword, but has no list of this kind.
    EXPECT_EQ(h.DonneListeRenvois(nullptr, 0x30, true, &monTas, nombre, true, 44, false), nullptr);
}

TEST_F(HacheDefRenvois, RecordsGiveTheirLabelsTextsAndWords)
{
    Prepare();
    HacheDef& h = monCarnet->Lecteur();
    MotEssai mot{50, 0};
    int nombre = 0;
    Liste* l = h.DonneListeRenvois(essai_carnet::CommeMot(&mot), 0x70, true, &monTas, nombre, false, 0, false);
    ASSERT_NE(l, nullptr);
    std::vector<PropRech*> p;
    for (Cellule* c = Groupes(l)[0]->Debut; c != nullptr; c = c->suivant)
        p.push_back(static_cast<PropRech*>(c->donnee));
    ASSERT_EQ(p.size(), 3u);
    // Sorted: "" (0x10005 has no headword), "moulin", "trois".
    EXPECT_EQ(p[0]->DonneNoEntree(), 0x10005);
    EXPECT_STREQ(p[0]->DonneEtiquette(&monTas), "");
    EXPECT_STREQ(p[1]->DonneVedette(), "moulin");
    EXPECT_STREQ(p[1]->DonneEtiquette(&monTas), "adj. f.");
    EXPECT_STREQ(p[2]->DonneEtiquette(&monTas), "n. f.");
    // Kept once computed.
    EXPECT_EQ(p[2]->DonneEtiquette(&monTas), p[2]->DonneEtiquette(nullptr));
    char* copie = p[1]->DonneTexte(&monTas);
    EXPECT_STREQ(copie, "moulin");
    // The text is a separate copy in the heap, not the record's own headword.
    EXPECT_NE(copie, p[1]->DonneVedette());

    // The word: the analyser's reading, else its placeholder, whose lexeme
    // number becomes the entry's.
    Mot* substitut = p[2]->DonneMot(nullptr, &monTas);
    EXPECT_EQ(substitut, essai_carnet::CommeMot(&mesServices.services.substitut));
    // DonneMot changes the record: its number was 3 and is now the placeholder's -7. Read the
    // entry number before asking for the word if it is still needed.
    EXPECT_EQ(p[2]->DonneNoEntree(), -7);
    EXPECT_EQ(p[2]->DonneMot(nullptr, &monTas), substitut);
}

TEST(PropRech, CategoryLabels)
{
    Tas tas(1024, 1024);
    struct Cas {
        int categorie;
        int genre;
        // Without a heap only labels needing no assembly are given: category 60 with gender 2
        // falls back to "adj.", while 51 with gender 2 still gives "adj. f.". For 45 and 51 a
        // gender of 0 reads as masculine; for 60 it adds nothing.
        bool avecTas;
        const char* attendu;
    };
    const Cas cas[] = {
        {45, 0, true, "n. m."},   {45, 1, false, "n. m."},   {45, 2, true, "n. f."},     {45, 3, true, "n."},
        {51, 0, true, "adj. m."}, {51, 2, false, "adj. f."}, {60, 2, true, "adj. f."},   {60, 1, true, "adj. m."},
        {60, 0, true, "adj."},    {60, 2, false, "adj."},    {68, 1, true, "n. pr. m."}, {151, 1, true, "v."},
        {35, 2, true, "adv."},    {0, 1, true, ""},          {22, 0, true, ""},
    };
    for (const Cas& c : cas) {
        // Rebuilds by hand the layout of a headword in memory: category on two bytes, high byte
        // first, then gender, then the text. MetsVedette gets the address after this header, and
        // the label is worked out by reading back before it.
        char vedette[8] = {static_cast<char>(c.categorie >> 8), static_cast<char>(c.categorie & 0xFF),
                           static_cast<char>(c.genre), 'x', 0};
        // A new record for each case, because a label is kept once computed and would hide the
        // next one.
        PropRech p;
        p.MetsVedette(vedette + kTailleEnTeteVedette);
        EXPECT_STREQ(p.DonneEtiquette(c.avecTas ? &tas : nullptr), c.attendu) << c.categorie << " " << c.genre;
    }
    // A record without a headword answers with empty texts and entry number -1, so it can be
    // questioned before being filled.
    PropRech sans;
    EXPECT_STREQ(sans.DonneEtiquette(&tas), "");
    EXPECT_STREQ(sans.DonneTexte(&tas), "");
    EXPECT_EQ(sans.DonneNoEntree(), -1);
}

TEST(HacheDef, ConstructionsPresence)
{
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    e.AjouteVedette(1, "manger", 151, 0);
    e.AjouteTexte(1, 0x10, "qc");
    e.AjouteVedette(2, "rien", 35, 0);
    CarnetInstalle c(e);
    HacheDef& h = c.Lecteur();
    EXPECT_STREQ(h.DonneConstructions(2, nullptr, 35, true), "");
    // With the last argument false the answer only signals presence: a single space when the entry
    // has constructions. With true the text itself is given, "qc" being written out as "Qqch."
    // behind a level mark. An entry without constructions gives an empty text.
    EXPECT_STREQ(h.DonneConstructions(1, nullptr, 35, false), " ");
    EXPECT_STREQ(h.DonneConstructions(1, nullptr, 35, true), "\v1Qqch.");
}

}  // namespace
