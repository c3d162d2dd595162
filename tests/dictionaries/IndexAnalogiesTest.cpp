// The analogy index on files its writer wrote: the lexeme table, the radix
// tree of the forms, the related words of a lexeme, the refusals, and the
// process's object.
#include "dictionaries/IndexAnalogies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/io/EcrivainIndexAnalogies.h"
#include "base/text/Exception.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "platform/sys/Dossiers.h"
#include "tests/base/io/EntreesAnalogieEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

namespace fs = std::filesystem;
using bdx::EntreeAnalogie;

using analogies_essai::E;

// Copies the list through its index operator, so that a whole result can be compared with an
// expected vector in one check.
std::vector<EntreeAnalogie> Vecteur(const bdx::ListeEntreesAnalogie& l)
{
    std::vector<EntreeAnalogie> v;
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(l[i]);
    return v;
}

// Joins the explanation and the message, so a test can search for a phrase without knowing which
// of the two texts carries it.
std::string Detail(const bdx::exceptions::TableNonValide& e)
{
    return e.Explication().PreteCString(UniChaine::kCodageUTF8) + std::string("|") +
           e.Message().PreteCString(UniChaine::kCodageUTF8);
}

class IndexAnalogiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and the test's name make the folder distinct, so tests run at the
        // same time in separate processes do not share files.
        monDossier = fs::temp_directory_path() / ("analogies-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
    }
    void TearDown() override { fs::remove_all(monDossier); }
    std::string Ecris(const bdx::EcrivainIndexAnalogies& e)
    {
        // monNumero goes up with each file, here and in EcrisOctets, so a test can keep several
        // indexes without one overwriting another.
        const fs::path chemin = monDossier / ("i" + std::to_string(monNumero++) + ".psi");
        e.EcrisFichier(chemin.string());
        return chemin.string();
    }
    // Puts bytes on disk as they are, which lets a test alter the writer's output first. The
    // temporary stream is closed at the end of its statement, before the path is returned.
    std::string EcrisOctets(const std::vector<std::uint8_t>& o)
    {
        const fs::path chemin = monDossier / ("i" + std::to_string(monNumero++) + ".psi");
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        return chemin.string();
    }
    // The refusal's text of an index, empty when it opens.
    std::string Refus(const std::vector<std::uint8_t>& o)
    {
        // Catches the refusal type alone; any other exception leaves the helper and fails the
        // test.
        try {
            IndexAnalogies index(EcrisOctets(o));
        } catch (const bdx::exceptions::TableNonValide& e) {
            return Detail(e);
        }
        return "";
    }
    fs::path monDossier;
    int monNumero = 0;
};

TEST_F(IndexAnalogiesTest, KeysOutsideTheTableAndBetweenItsKeysAreAbsent)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(100, 1, 0, {E(7, 1, 1)});
    e.AjouteLexie(200, 1, 0, {E(8, 1, 1)});
    e.AjouteLexie(300, 1, 0, {E(9, 1, 1)});
    IndexAnalogies index(Ecris(e));
    // One key below the first, two between neighbours, one just above the last, and both ends of
    // the 32-bit range.
    for (std::uint32_t cle : {0u, 99u, 150u, 299u, 301u, 0xFFFFFFFFu}) {
        bdx::ListeEntreesAnalogie l;
        l.AjouteFin(E(1, 1, 1));  // emptied first
        // Starting from 9 makes the zeroing visible: an untouched output would still hold 9.
        std::uint64_t total = 9, propres = 9;
        EXPECT_FALSE(index.ChercheParNumero(cle, &l, &total, &propres)) << cle;
        EXPECT_EQ(l.DonneTaille(), 0u) << cle;
        EXPECT_EQ(total, 0u) << cle;
        EXPECT_EQ(propres, 0u) << cle;
    }
    for (std::uint32_t cle : {100u, 200u, 300u}) {
        bdx::ListeEntreesAnalogie l;
        ASSERT_TRUE(index.ChercheParNumero(cle, &l, nullptr, nullptr)) << cle;
        ASSERT_EQ(l.DonneTaille(), 1u);
        // Keys 100, 200 and 300 were given words 7, 8 and 9, for example 7 + (300 - 100) / 100 =
        // 9.
        EXPECT_EQ(l[0].monNoMot, 7 + (cle - 100) / 100);
    }
    // Without any output the answer still tells whether the key is there.
    EXPECT_TRUE(index.ChercheParNumero(200, nullptr, nullptr, nullptr));
    EXPECT_FALSE(index.ChercheParNumero(201, nullptr, nullptr, nullptr));
}

TEST_F(IndexAnalogiesTest, TheRecordCountsItsWordsAndItsProperNouns)
{
    bdx::EcrivainIndexAnalogies e;
    // The counts 5 and 2 are passed in apart from the list, which has two entries. The reader must
    // return the stored 5, not the list's length.
    e.AjouteLexie(42, 5, 2, {E(1, 1, 1), E(2, 5, 1)});
    IndexAnalogies index(Ecris(e));
    std::uint64_t total = 0, propres = 0;
    ASSERT_TRUE(index.ChercheParNumero(42, nullptr, &total, &propres));
    EXPECT_EQ(total, 5u);
    EXPECT_EQ(propres, 2u);
    EXPECT_EQ(total - propres, 3u);  // the words without the proper nouns
}

// The multi-word search's reading of a lexeme's records: outputs emptied
// and zeroed first, nothing from null data or a lexeme without record.
TEST_F(IndexAnalogiesTest, CompteAnalogiesGivesTheRecordsOfALexeme)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(42, 5, 2, {E(1, 1, 1), E(2, 5, 1)});
    IndexAnalogies index(Ecris(e));
    bdx::ListeEntreesAnalogie l;
    std::uint64_t total = 9, propres = 9;
    ASSERT_TRUE(CompteAnalogies(&index, 42, &l, &total, &propres));
    EXPECT_EQ(l.DonneTaille(), 2u);
    EXPECT_EQ(total, 5u);
    EXPECT_EQ(propres, 2u);
    // The list still holds the two entries of lexeme 42 here, so a size of 0 afterwards comes from
    // the emptying, not from a fresh list.
    EXPECT_FALSE(CompteAnalogies(&index, 43, &l, &total, &propres));
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_EQ(total, 0u);
    l.AjouteFin(E(1, 1, 1));
    total = 9;
    EXPECT_FALSE(CompteAnalogies(nullptr, 42, &l, &total, nullptr));
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_EQ(total, 0u);
    // A negative lexeme number is answered with false even with a valid index, and all three
    // outputs may be null.
    EXPECT_FALSE(CompteAnalogies(&index, -1, nullptr, nullptr, nullptr));
}

TEST_F(IndexAnalogiesTest, AWrittenIndexGivesBackEveryEntryByNumberAndByForm)
{
    // The fixed seed makes a failure repeatable with the same build.
    std::mt19937 hasard(266);
    std::map<std::uint32_t, std::vector<EntreeAnalogie>> parNumero;
    std::map<std::string, std::vector<EntreeAnalogie>> parForme;
    // Syllables that begin alike, such as "ma" and "mai", give forms with shared prefixes. "é"
    // takes two bytes in UTF-8, so prefixes can also part inside a character.
    const char* syllabes[] = {"ma", "mai", "son", "pom", "me", "é", "ti", "er", "", "s"};
    // The loop counts distinct keys: a number drawn twice replaces its entries and does not bring
    // the end nearer. With hasard() % 5, lists of 0 to 4 entries occur, so empty records are
    // covered too.
    while (parNumero.size() < 400) {
        const std::uint32_t no = hasard() % 3000000;
        std::vector<EntreeAnalogie> v;
        for (unsigned k = hasard() % 5; k > 0; --k)
            v.push_back(E(hasard(), static_cast<std::uint8_t>(hasard() % 14), static_cast<std::uint16_t>(hasard()),
                          static_cast<std::uint8_t>(hasard())));
        parNumero[no] = v;
    }
    while (parForme.size() < 300) {
        std::string f;
        for (unsigned k = 1 + hasard() % 4; k > 0; --k) f += syllabes[hasard() % 10];
        // The empty syllable can be drawn each time and leave nothing, and AjouteForme throws on
        // an empty form.
        if (f.empty()) continue;
        parForme[f] = {E(hasard() % 1000, 6, static_cast<std::uint16_t>(parForme.size()))};
    }
    bdx::EcrivainIndexAnalogies e;
    // The total is set to the list's length here, which is what the check on total below relies
    // on.
    for (const auto& [no, v] : parNumero) e.AjouteLexie(no, v.size(), 0, v);
    for (const auto& [f, v] : parForme) e.AjouteForme(f, v);
    IndexAnalogies index(Ecris(e));
    EXPECT_EQ(index.DonneNbCles(), 400u);
    for (const auto& [no, v] : parNumero) {
        bdx::ListeEntreesAnalogie l;
        std::uint64_t total = 0;
        ASSERT_TRUE(index.ChercheParNumero(no, &l, &total, nullptr)) << no;
        EXPECT_EQ(total, v.size());
        const std::vector<EntreeAnalogie> lues = Vecteur(l);
        ASSERT_EQ(lues.size(), v.size()) << no;
        // monAttribut is checked entry by entry as well, so its result does not depend on what the
        // list's == compares.
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(lues[i].monAttribut, v[i].monAttribut);
        EXPECT_EQ(lues, v) << no;
    }
    for (const auto& [f, v] : parForme) {
        bdx::ListeEntreesAnalogie l;
        ASSERT_TRUE(index.ChercheParTexte(f, &l)) << f;
        EXPECT_EQ(Vecteur(l), v) << f;
        // A form cut by its last byte or lengthened is another word.
        if (parForme.count(f + "x") == 0) {
            EXPECT_FALSE(index.ChercheParTexte(f + "x", nullptr)) << f;
        }
        // The cut form may itself be in the map, as "ma" is for "mas" when both were drawn, hence
        // the test before the lookup. A one-byte form such as "s" is cut to the empty string,
        // which must not be found.
        const std::string court = f.substr(0, f.size() - 1);
        if (parForme.count(court) == 0) {
            EXPECT_FALSE(index.ChercheParTexte(court, nullptr)) << f;
        }
    }
    EXPECT_FALSE(index.ChercheParTexte(std::string(), nullptr));
    // The UniChaine overload has to reach the same entry as the UTF-8 string.
    EXPECT_TRUE(index.ChercheParTexte(UniChaine(parForme.begin()->first.c_str(), UniChaine::kCodageUTF8), nullptr));
}

TEST_F(IndexAnalogiesTest, FormsOfOnePrefixShareItsNode)
{
    bdx::EcrivainIndexAnalogies e;
    // The longer word goes in first, so the shared node cannot depend on the shorter one being
    // added before it.
    e.AjouteForme("pommier", {E(2, 6, 1)});
    e.AjouteForme("pomme", {E(1, 6, 1)});
    const std::vector<std::uint8_t> octets = e.Octets();
    const std::string texte(octets.begin(), octets.end());
    // One node "pomm", two children "e" and "ier".
    EXPECT_NE(texte.find("\x84pomm"), std::string::npos);
    // The whole word is nowhere in the bytes, since its last letter sits in a child node. A label
    // starts with a byte of 0x80 plus its length: 0x84 before the four letters "pomm", 0x83 before
    // "ier".
    EXPECT_EQ(texte.find("pomme"), std::string::npos);
    EXPECT_NE(texte.find("\x83ier"), std::string::npos);
    IndexAnalogies index(EcrisOctets(octets));
    bdx::ListeEntreesAnalogie l;
    ASSERT_TRUE(index.ChercheParTexte(std::string("pomme"), &l));
    EXPECT_EQ(Vecteur(l), std::vector<EntreeAnalogie>{E(1, 6, 1)});
    // The list still holds the entry of "pomme"; the lookup must replace it, not add to it.
    ASSERT_TRUE(index.ChercheParTexte(std::string("pommier"), &l));
    EXPECT_EQ(Vecteur(l), std::vector<EntreeAnalogie>{E(2, 6, 1)});
    // These stop at different places: "pom" inside a label, "pomm" on a node that carries no
    // entry, "pommes" beyond a complete form, and "z" and "a" on either side of the first letter.
    for (const char* absent : {"pom", "pomm", "pommes", "pommiers", "p", "z", "a"}) {
        l.AjouteFin(E(9, 9, 9));
        EXPECT_FALSE(index.ChercheParTexte(std::string(absent), &l)) << absent;
        EXPECT_EQ(l.DonneTaille(), 0u) << absent;
    }
}

TEST_F(IndexAnalogiesTest, TheSameEntriesGiveTheSameBytesWhateverTheOrder)
{
    // The forms cover a word that is the prefix of another ("chat", "chatte") and a branch after
    // "ch" ("chien"), so the tree has to come out the same however its nodes were split.
    bdx::EcrivainIndexAnalogies a, b;
    a.AjouteLexie(5, 1, 0, {E(1, 1, 1)});
    a.AjouteLexie(70000, 2, 1, {E(2, 5, 3), E(3, 1, 1)});
    a.AjouteForme("chat", {E(5, 6, 0)});
    a.AjouteForme("chatte", {E(6, 6, 0)});
    a.AjouteForme("chien", {E(7, 6, 0)});
    b.AjouteForme("chien", {E(7, 6, 0)});
    b.AjouteForme("chatte", {E(6, 6, 0)});
    b.AjouteLexie(70000, 2, 1, {E(2, 5, 3), E(3, 1, 1)});
    b.AjouteForme("chat", {E(5, 6, 0)});
    b.AjouteLexie(5, 1, 0, {E(1, 1, 1)});
    EXPECT_EQ(a.Octets(), b.Octets());
}

TEST_F(IndexAnalogiesTest, TheKeyAndOffsetWidthsAreTheNarrowest)
{
    // Header: byte 0, the compact L, a compact 0, then n, kw, ow.
    auto largeurs = [](const bdx::EcrivainIndexAnalogies& e) {
        // Positions 4 and 5 hold while L and n each fit in one byte, as they do with the one or
        // two records of these cases.
        const std::vector<std::uint8_t> o = e.Octets();
        return std::make_pair(int(o[4]), int(o[5]));
    };
    bdx::EcrivainIndexAnalogies petit;
    petit.AjouteLexie(255, 0, 0, {});
    // 255 is the largest key that fits in one byte.
    EXPECT_EQ(largeurs(petit), std::make_pair(1, 1));
    bdx::EcrivainIndexAnalogies moyen;
    moyen.AjouteLexie(256, 0, 0, {});
    moyen.AjouteLexie(70000, 0, 0, {});
    // The largest key sets the width for the whole table: 70000 is above 65535 and needs three
    // bytes, and 256 is then stored on three as well.
    EXPECT_EQ(largeurs(moyen), std::make_pair(3, 1));
    bdx::EcrivainIndexAnalogies grand;
    grand.AjouteLexie(0xFFFFFFFFu, 0, 0, {});
    EXPECT_EQ(largeurs(grand), std::make_pair(4, 1));
    IndexAnalogies index(Ecris(grand));
    // The largest 32-bit key must also be found again, where a search that computes key + 1 would
    // wrap to 0.
    EXPECT_TRUE(index.ChercheParNumero(0xFFFFFFFFu, nullptr, nullptr, nullptr));
}

TEST_F(IndexAnalogiesTest, TheWriterRefusesWhatTheFormatCannotHold)
{
    bdx::EcrivainIndexAnalogies e;
    // One above the largest 32-bit key; the argument is wide enough to carry it, so it is refused
    // and not cut down to 0.
    EXPECT_THROW(e.AjouteLexie(0x100000000ull, 0, 0, {}), std::length_error);
    e.AjouteLexie(3, 0, 0, {});
    // A second record for a key is an error even with another count; records are not merged or
    // replaced.
    EXPECT_THROW(e.AjouteLexie(3, 1, 0, {}), std::invalid_argument);
    EXPECT_THROW(e.AjouteForme("", {}), std::invalid_argument);
    e.AjouteForme("mot", {});
    EXPECT_THROW(e.AjouteForme("mot", {}), std::invalid_argument);
    EXPECT_THROW(e.AjouteForme(std::string(4097, 'a'), {}), std::length_error);
    // The counts stay at one each, so the refused calls above left nothing behind in the writer.
    EXPECT_EQ(e.DonneNbLexies(), 1u);
    EXPECT_EQ(e.DonneNbFormes(), 1u);
    // The parent folder was never created, so the file cannot be opened for writing.
    EXPECT_THROW(e.EcrisFichier((monDossier / "absent" / "x.psi").string()), std::runtime_error);
}

TEST_F(IndexAnalogiesTest, AnotherVersionADamagedHeaderOrNoFileIsRefused)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(1, 1, 0, {E(2, 1, 1)});
    e.AjouteForme("a", {E(2, 6, 1)});
    const std::vector<std::uint8_t> bon = e.Octets();
    // The unaltered bytes must open, otherwise the refusals below would say nothing about the
    // single change each case makes.
    EXPECT_EQ(Refus(bon), "");
    // L below 128: section B starts at 3 + L.
    const std::size_t b = 3 + bon[1] - 0x80;
    // b skips byte 0, the one-byte L and the compact 0, then section A: if bon[1] were 0x8A, L
    // would be 10 and b would be 13. The assertion stops the test if the layout moves, before a
    // wrong byte is altered.
    ASSERT_EQ(bon[b], 100);
    std::vector<std::uint8_t> v101 = bon;
    v101[b] = 101;
    EXPECT_NE(Refus(v101).find("Version non gérée"), std::string::npos) << Refus(v101);
    // A key width of 0 or 5.
    for (std::uint8_t kw : {0, 5}) {
        // Each width starts from a fresh copy, so one altered byte is tested at a time.
        std::vector<std::uint8_t> o = bon;
        o[4] = kw;
        EXPECT_NE(Refus(o).find("endommagé"), std::string::npos) << int(kw);
    }
    // A key count larger than the table.
    std::vector<std::uint8_t> compte = bon;
    // Byte 3 is the key count n; 0x80 + 100 announces 100 keys where one was written.
    compte[3] = 0x80 + 100;
    EXPECT_NE(Refus(compte).find("endommagé"), std::string::npos);
    // Cut short anywhere before the nodes, empty, missing.
    for (std::size_t n : {std::size_t(0), std::size_t(1), std::size_t(3), b, b + 1, b + 7})
        EXPECT_NE(Refus(std::vector<std::uint8_t>(bon.begin(), bon.begin() + n)), "") << n;
    // The constructor itself throws for a missing file or an empty path, with the same type as for
    // bad content, so callers have one exception to catch.
    EXPECT_THROW(IndexAnalogies((monDossier / "absent.psi").string()), bdx::exceptions::TableNonValide);
    EXPECT_THROW(IndexAnalogies(""), bdx::exceptions::TableNonValide);
}

TEST_F(IndexAnalogiesTest, DamagedRecordsAndNodesFindNothingAndACycleEnds)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteForme("a", {E(2, 6, 1)});
    std::vector<std::uint8_t> o = e.Octets();
    // The root's child offset (after its empty label and its flag) made 0:
    // the root is its own child.
    const std::size_t b = 3 + o[1] - 0x80;
    const std::size_t noeuds = b + 2 + 4 + 1 + 1;
    // These two assertions pin the layout before the overwrite, so a change of format shows up
    // here and not as a corrupted file of another kind.
    ASSERT_EQ(o[noeuds], 0x80);   // the root's empty label
    ASSERT_EQ(o[noeuds + 1], 4);  // a child follows
    // The child offset fills the eight bytes from noeuds + 2 to noeuds + 9; clearing them all
    // gives 0, the root's own place.
    std::fill(o.begin() + static_cast<std::ptrdiff_t>(noeuds + 2), o.begin() + static_cast<std::ptrdiff_t>(noeuds + 10),
              0);
    // The index still opens, so the lookup must cope with the loop by itself. The root's label is
    // empty, so going round consumes no letter and the text's length alone cannot end the walk.
    IndexAnalogies index(EcrisOctets(o));
    EXPECT_FALSE(index.ChercheParTexte(std::string("b"), nullptr));
    // "a" was written but can no longer be reached from the root, so it counts as absent, like
    // "b".
    EXPECT_FALSE(index.ChercheParTexte(std::string("a"), nullptr));

    // A record cut by the end of section A: its entry list is refused.
    bdx::EcrivainIndexAnalogies f;
    // 300 does not fit in one compact byte, which makes the entry long enough for two bytes to be
    // taken off its end.
    f.AjouteLexie(1, 1, 0, {E(300, 1, 300)});
    std::vector<std::uint8_t> p = f.Octets();
    p[1] -= 2;  // L two bytes shorter: the list's last bytes now belong to section B
    const std::size_t finA = 3 + p[1] - 0x80;
    // Erasing the same two bytes puts section B back at 3 + L. The file therefore opens normally,
    // and the record is the one thing cut short.
    p.erase(p.begin() + static_cast<std::ptrdiff_t>(finA), p.begin() + static_cast<std::ptrdiff_t>(finA + 2));
    IndexAnalogies coupe(EcrisOctets(p));
    bdx::ListeEntreesAnalogie l;
    std::uint64_t total = 7;
    // The key is in the table, but an unreadable list makes the whole lookup fail: false, no
    // entries, and a total set back to 0.
    EXPECT_FALSE(coupe.ChercheParNumero(1, &l, &total, nullptr));
    EXPECT_EQ(l.DonneTaille(), 0u);
    EXPECT_EQ(total, 0u);
}

TEST_F(IndexAnalogiesTest, TheRelatedWordsOfALexeme)
{
    bdx::EcrivainIndexAnalogies e;
    // Lexeme 10: two entries of lexeme 20 (types 1 and 6), types 4, 10, 11
    // from 30, one pair given twice; 40 only by a synonym.
    e.AjouteLexie(
        10, 4, 0,
        {E(30, 4, 1), E(20, 1, 2), E(20, 6, 3), E(30, 10, 2), E(30, 11, 3), E(30, 4, 1, 9), E(40, 6, 1), E(30, 12, 5)});
    IndexAnalogies index(Ecris(e));
    InterfaceAnalex interface;
    IndexAnalogies::ListeGroupes groupes;
    bool propre = true;
    std::uint64_t total = 0;
    // Entries are grouped by lexeme, and types without a display code are dropped. Type 6 goes
    // from lexeme 20, type 12 from 30, and lexeme 40, which has type 6 alone, gets no group.
    index.DonneAnalogies(10, interface, groupes, true, &propre, &total, nullptr);
    EXPECT_EQ(total, 4u);
    ASSERT_EQ(groupes.size(), 2u);
    // Groups come in order of lexeme number, although an entry for 30 stands first in the record.
    EXPECT_EQ(groupes[0].noLexie, 20u);
    EXPECT_EQ(groupes[0].codes, (std::set<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(groupes[0].mot->leMot, nullptr);
    EXPECT_EQ(groupes[1].noLexie, 30u);
    // Each pair is the display code and the entry's third value: types 4, 10 and 11 become 7, 6
    // and 4. The repeated (4, 1) differs in its fourth value alone and leaves one pair in the set.
    EXPECT_EQ(groupes[1].codes, (std::set<std::pair<int, int>>{{7, 1}, {6, 2}, {4, 3}}));
    // A lexeme without record adds nothing to the list.
    index.DonneAnalogies(11, interface, groupes, true, nullptr, nullptr, nullptr);
    EXPECT_EQ(groupes.size(), 2u);
}

TEST_F(IndexAnalogiesTest, AProperNounSetsTheFlagAndIsDroppedUnlessAsked)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(10, 5, 2, {E(31, 5, 1), E(20, 1, 2), E(32, 5, 1)});
    IndexAnalogies index(Ecris(e));
    // Lexemes above 30 read as proper nouns.
    const IndexAnalogies::FabriqueMot fabrique = [](std::uint32_t no, Tas* tas) {
        // DonneAnalogies must hand the factory a heap, even though this one makes its result
        // without using it.
        EXPECT_NE(tas, nullptr);
        auto* r = new InterfaceAnalexAbs::MotResultat;
        r->noMot = static_cast<std::int32_t>(no);
        r->noCateg = no > 30 ? 68 : 45;
        return r;
    };
    IndexAnalogies::ListeGroupes groupes;
    bool propre = false;
    std::uint64_t total = 0, propres = 0;
    index.DonneAnalogies(10, fabrique, groupes, false, &propre, &total, &propres);
    // The flag reports proper nouns found in the record, including those that were dropped from
    // the groups.
    EXPECT_TRUE(propre);
    // The counts come from the record, 5 - 2 = 3, and do not follow the filter, which leaves a
    // single group.
    EXPECT_EQ(total - propres, 3u);
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].noLexie, 20u);
    // DonneAnalogies adds to the list it receives, so it has to be emptied between calls.
    groupes.clear();
    index.DonneAnalogies(10, fabrique, groupes, true, &propre, nullptr, nullptr);
    ASSERT_EQ(groupes.size(), 3u);
    EXPECT_EQ(groupes[1].noLexie, 31u);
    EXPECT_EQ(groupes[1].codes, (std::set<std::pair<int, int>>{{5, 1}}));
    // Without a proper noun the flag is cleared.
    bdx::EcrivainIndexAnalogies f;
    f.AjouteLexie(10, 1, 0, {E(20, 1, 2)});
    IndexAnalogies sans(Ecris(f));
    groupes.clear();
    // propre is reused from the earlier calls, so the false that follows has to be written by this
    // one.
    sans.DonneAnalogies(10, fabrique, groupes, false, &propre, nullptr, nullptr);
    EXPECT_FALSE(propre);
    EXPECT_EQ(groupes.size(), 1u);
}

// The word services of a test: the lexeme given is a gentilé.
class ServicesGentile : public ServicesMotsDefinitions {
public:
    explicit ServicesGentile(const Lexie* gentile) : monGentile(gentile) {}
    // This answer and the other fixed ones below are neutral fillers that the interface requires;
    // EstGentile is the one that depends on its argument.
    HacheDef* DonneHacheDef(ServicesAnalex*) override { return nullptr; }
    Mot* DonneMotSubstitut(ServicesAnalex*, Tas*) override { return nullptr; }
    int32_t DonneNoLexie(const Mot*) override { return 0; }
    uint16_t DonneMarqueLexie(const Mot*) override { return 0; }
    bool ADefinitionsCachees(const Mot*) override { return false; }
    int DonneCategorie(const Mot*) override { return 0; }
    bool EstVerbe(const Mot*) override { return false; }
    bool EstVerbeAParticipes(const Mot*) override { return false; }
    bool EstInvariableParTrait(const Mot*) override { return false; }
    bool EstNomOuAdjectifVariable(const Mot*) override { return false; }
    bool EstElidable(const Mot*) override { return false; }
    int DonneGenreLexie(const Mot*) override { return 0; }
    int DonneClasseMorpho(const Mot*) override { return 0; }
    int DonneFormeCanonique(const Mot*, char*, int) override { return 0; }
    int DonneTexteEcrit(const Mot*, char*, int) override { return 0; }
    int DonneFormeFlechie(Mot*, int, int, char*, int) override { return 0; }
    int DonneFormeVerbale(Mot*, int, int, int, char*, int) override { return 0; }
    // Compares addresses, so the answer is true for that very object and not for another lexeme
    // with the same text.
    bool EstGentile(const Lexie* lexie) override { return lexie == monGentile; }

private:
    const Lexie* monGentile;
};

// A gentilé shows the category «gent.»; its engine reading is dropped from
// the record.
TEST_F(IndexAnalogiesTest, AGentileShowsItsCategory)
{
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(10, 2, 0, {E(20, 1, 1), E(30, 1, 2)});
    IndexAnalogies index(Ecris(e));
    // Declared before the two words that keep its address, so it is destroyed after them.
    Tas tas(65536, 65536);
    VerbeEssai parisien{&tas, {{42, "parisien"}}};
    VerbeEssai autre{&tas, {{42, "autre"}}};
    ServicesGentile services(&parisien);
    // The services are process-wide, so the previous ones are kept to be put back.
    ServicesMotsDefinitions* avant = DonneServicesMotsDefinitions();
    InstalleServicesMotsDefinitions(&services);
    const IndexAnalogies::FabriqueMot fabrique = [&](std::uint32_t no, Tas*) {
        auto* r = new InterfaceAnalexAbs::MotResultat;
        r->noMot = static_cast<std::int32_t>(no);
        r->noCateg = 45;
        // Both words start as "n.", so a changed category can be told from one left alone.
        std::strcpy(r->categorieMot, "n.");
        VerbeEssai* lexie = no == 20 ? &parisien : &autre;
        // Allocated in the test's own heap, not in the one passed to the factory, whose parameter
        // is left unnamed.
        r->leMot = NouveauVerbe(tas, *lexie);
        return r;
    };
    IndexAnalogies::ListeGroupes groupes;
    index.DonneAnalogies(10, fabrique, groupes, false, nullptr, nullptr, nullptr);
    // Put back before the first ASSERT, which would leave the function on failure and keep a
    // pointer to the local services installed.
    InstalleServicesMotsDefinitions(avant);
    ASSERT_EQ(groupes.size(), 2u);
    EXPECT_STREQ(groupes[0].mot->categorieMot, "gent.");
    EXPECT_STREQ(groupes[0].mot->categorieMotPourTri, "gent.");
    EXPECT_STREQ(groupes[1].mot->categorieMot, "n.");
    EXPECT_EQ(groupes[0].mot->leMot, nullptr);
    // The factory gave both words a reading, so null here means it is dropped for ordinary words
    // as well as for the gentilé.
    EXPECT_EQ(groupes[1].mot->leMot, nullptr);
}

TEST_F(IndexAnalogiesTest, TheDisplayCodes)
{
    const std::map<int, int> attendus = {{1, 1}, {2, 2}, {3, 3}, {4, 7}, {5, 5}, {10, 6}, {11, 4}};
    // The range goes past both ends of the map and over its gap from 6 to 9; types without an
    // entry, such as 12, must give 0.
    for (int t = 0; t <= 14; ++t) {
        const auto it = attendus.find(t);
        EXPECT_EQ(IndexAnalogies::CodeAffichage(t), it == attendus.end() ? 0 : it->second) << t;
    }
}

TEST_F(IndexAnalogiesTest, TheProcessObjectIsTheDataFoldersFileAndARefusalKeepsNone)
{
    // Drops an object that an earlier test may have left, so the first request below really looks
    // in this test's folder.
    LibereIndexAnalogies();
    plat::MetsDossierDonneesInstallees(monDossier.string());
    EXPECT_EQ(DonneIndexAnalogies(), nullptr);  // no file
    std::vector<std::uint8_t> refuse = bdx::EcrivainIndexAnalogies().Octets();
    // A writer without entries still produces both sections, so the version byte is found at 3 + L
    // as in the refusal test, and 101 makes the file unacceptable.
    refuse[3 + refuse[1] - 0x80] = 101;
    {
        std::ofstream(monDossier / IndexAnalogies::kNomFichier, std::ios::binary)
            .write(reinterpret_cast<const char*>(refuse.data()), static_cast<std::streamsize>(refuse.size()));
    }
    EXPECT_EQ(DonneIndexAnalogies(), nullptr);
    bdx::EcrivainIndexAnalogies e;
    e.AjouteLexie(8, 1, 0, {E(9, 1, 1)});
    // Replaces the refused file under the same name.
    e.EcrisFichier((monDossier / IndexAnalogies::kNomFichier).string());
    IndexAnalogies* index = DonneIndexAnalogies();  // the next call tries again
    ASSERT_NE(index, nullptr);
    // The interface must hand out the same object, not load a second copy of the file.
    EXPECT_EQ(InterfaceAnalex::DonneIndexAnalogies(), index);
    EXPECT_TRUE(index->ChercheParNumero(8, nullptr, nullptr, nullptr));
    // The object and the folder setting are global. Both are reset so that later tests do not
    // depend on a folder that TearDown deletes; index must not be used after this call.
    LibereIndexAnalogies();
    plat::MetsDossierDonneesInstallees("");
}

}  // namespace
