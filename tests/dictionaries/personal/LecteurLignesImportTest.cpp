// The import's line reader over the bytes a text file may hold.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dictionaries/personal/LecteurLignesImport.h"

namespace {

// What one reading gives: the lines in order, empty ones included, and whether the reader met a
// UTF-8 mark.
struct Lecture {
    std::vector<std::string> lignes;
    bool utf8 = false;
};

Lecture Lis(const std::string& octets)
{
    std::istringstream flux(octets);
    LecteurLignesImport lecteur(flux);
    Lecture lecture;
    std::string ligne;
    while (lecteur.LisLigne(ligne)) lecture.lignes.push_back(ligne);
    // Asked once all lines are read, since the mark may stand at the head of a later line.
    lecture.utf8 = lecteur.EstUtf8();
    return lecture;
}

using Lignes = std::vector<std::string>;

// A last line without an end is still returned, but an end at the very end of the text opens no
// further line: "\r" gives one empty line, and an empty text gives none.
TEST(LecteurLignesImport, EndsLinesAtCrLfAndByte255)
{
    EXPECT_EQ(Lis("a\rb\nc\xFF"
                  "d")
                  .lignes,
              (Lignes{"a", "b", "c", "d"}));
    // CR LF gives an empty line between, which the import ignores.
    EXPECT_EQ(Lis("un\r\ndeux\r\n").lignes, (Lignes{"un", "", "deux", ""}));
    EXPECT_TRUE(Lis("").lignes.empty());
    EXPECT_EQ(Lis("\r").lignes, Lignes{""});
}

// Eleven bytes go in and seven come out: 01, 7F, 1F and the NUL are dropped without ending the
// line. The length 9 covers the first literal.
TEST(LecteurLignesImport, KeepsPrintableBytesAndTab)
{
    const std::string octets = std::string(
                                   "a\x01\tb\x7F"
                                   "c\x1F\x80\xE9",
                                   9) +
                               std::string(1, '\0') + "d";
    EXPECT_EQ(Lis(octets).lignes, Lignes{"a\tbc\x80\xE9"
                                         "d"});
}

TEST(LecteurLignesImport, SkipsOneNulAfterALineEnd)
{
    // The length is given because a string built from the pointer alone would stop at the first
    // NUL. Of the two NULs before "c", one is skipped for the line end and the other is dropped
    // like any control byte.
    const std::string octets("a\r\0b\r\0\0c", 8);
    EXPECT_EQ(Lis(octets).lignes, (Lignes{"a", "b", "c"}));
}

TEST(LecteurLignesImport, ReadsTheByteOrderMarkOnce)
{
    const auto lecture =
        Lis("\xEF\xBB\xBFmot\r\xEF\xBB\xBF"
            "autre\r");
    // The second mark stays in its line as three ordinary bytes.
    EXPECT_TRUE(lecture.utf8);
    EXPECT_EQ(lecture.lignes, (Lignes{"mot",
                                      "\xEF\xBB\xBF"
                                      "autre"}));
    // Past a first line without it, the mark still starts UTF-8.
    const auto tardive = Lis("//\r\xEF\xBB\xBFmot");
    EXPECT_TRUE(tardive.utf8);
    EXPECT_EQ(tardive.lignes, (Lignes{"//", "mot"}));
    // In the middle of a line the mark does not count.
    EXPECT_FALSE(Lis("mot\xEF\xBB\xBF").utf8);
}

// The 1000 bytes over the limit are lost, not returned as a line of their own, and reading resumes
// after the CR.
TEST(LecteurLignesImport, CutsALongLineAndGoesOn)
{
    const std::string longue(LecteurLignesImport::kTailleLigneMax + 1000, 'x');
    const auto lecture = Lis(longue + "\rsuite");
    ASSERT_EQ(lecture.lignes.size(), 2u);
    EXPECT_EQ(lecture.lignes[0].size(), LecteurLignesImport::kTailleLigneMax);
    EXPECT_EQ(lecture.lignes[1], "suite");
}

}  // namespace
