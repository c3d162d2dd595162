/*
 * Checks a small JSON reader that admits two shapes only: an array of strings, returned as a
 * vector, and an array of objects with string values, handed one by one to a callback. The array
 * of objects may also be the single member of an outer object, whose name the caller gives. Champ
 * then finds a value in an object by its name. Faults are thrown as ErreurSourceLexique, the type
 * declared with the Hunspell reader.
 */
#include "engine/lexicon/generateur/LecteurJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lexicon/generateur/LecteurHunspell.h"

namespace {

TEST(LecteurJsonTest, ArraysOfStringsWithTheirEscapes)
{
    struct Cas {
        std::string json;
        std::vector<std::string> chaines;
    };
    // Escapes come out as UTF-8. A surrogate pair makes one character: D83D and DE00 give 0x10000
    // + 0x3D * 0x400 + 0x200 = U+1F600, the four bytes F0 9F 98 80, the same as when written
    // directly.
    const Cas cas[] = {
        {"[]", {}},
        {" \n[ ]\r\n", {}},
        {R"(["de","l'", "est-ce"])", {"de", "l'", "est-ce"}},
        {"[\n  \"\xC3\xA9t\xC3\xA9\",\t\"\xC3\xA7\xC3\xA0\"\n]", {"\xC3\xA9t\xC3\xA9", "\xC3\xA7\xC3\xA0"}},
        {R"(["a\"b\\c\/d", "\b\f\n\r\t"])", {"a\"b\\c/d", "\b\f\n\r\t"}},
        {R"(["\u00e9\u0153", "\uD83D\uDE00", "\u0041"])", {"\xC3\xA9\xC5\x93", "\xF0\x9F\x98\x80", "A"}},
        {"[\"\xF0\x9F\x98\x80\"]", {"\xF0\x9F\x98\x80"}},
    };
    for (const Cas& c : cas) EXPECT_EQ(LecteurJson::LisListeChaines(c.json, "l.json"), c.chaines) << c.json;
}

// Malformed input is refused with the file, the line and the column (in
// bytes, from 1) of the fault.
TEST(LecteurJsonTest, MalformedInputIsRefusedWithItsPosition)
{
    struct Cas {
        std::string json;
        const char* message;
    };
    const Cas cas[] = {
        {"", "l.json:1:1: '[' expected"},
        {"{}", "l.json:1:1: '[' expected"},
        {"[\"a\" \"b\"]", "l.json:1:6: ',' or ']' expected"},
        {"[\"a\",]", "l.json:1:6: a string expected"},
        {"[1, 2]", "l.json:1:2: a string expected"},
        {"[\"a\"", "l.json:1:5: ',' or ']' expected, end of file found"},
        {"[\n\"a\",\n\"b", "l.json:3:1: string not closed"},
        {"[\"a\"] x", "l.json:1:7: bytes after the array"},
        {"[\"a\tb\"]", "l.json:1:4: control character in a string"},
        {"[\"\\x\"]", "l.json:1:3: unknown escape"},
        {"[\"\\u12G4\"]", "l.json:1:7: four hexadecimal digits expected"},
        {"[\"\\uDE00\"]", "l.json:1:3: lone surrogate"},
        {"[\"\\uD83D\"]", "l.json:1:3: lone surrogate"},
        {"[\"\\uD83D\\u0041\"]", "l.json:1:3: lone surrogate"},
        {"[\"\xC3\"]", "l.json:1:3: invalid UTF-8"},
        {"[\"\xC0\xAF\"]", "l.json:1:3: invalid UTF-8"},
        {"[\"\xED\xA0\x80\"]", "l.json:1:3: invalid UTF-8"},
        {"[\"\xE0\x80\xAF\"]", "l.json:1:3: invalid UTF-8"},
        {"[\n  \"a\",\n  \"\xFF\"\n]", "l.json:3:4: invalid UTF-8"},
    };
    for (const Cas& c : cas) {
        try {
            LecteurJson::LisListeChaines(c.json, "l.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ErreurSourceLexique& e) {
            // Searching backwards from position 0 tests for a prefix, so a message may go on after
            // the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what() << " for " << c.json;
        }
    }
}

// The place lists: arrays of objects of strings, alone or as the one
// member of an object; each object in file order, its members too.
TEST(LecteurJsonTest, ReadsArraysOfObjectsOfStrings)
{
    std::vector<ObjetJson> lus;
    LecteurJson::LisObjets("[{\"name\":\"Qu\\u00e9bec\",\"country\":\"CA\"}, {}, {\"name\":\"L\xC3\xA8ge\"}]", "v.json",
                           "", [&](const ObjetJson& o) { lus.push_back(o); });
    // The empty object in the middle is delivered too, not skipped.
    ASSERT_EQ(lus.size(), 3u);
    EXPECT_EQ(lus[0], (ObjetJson{{"name",
                                  "Qu\xC3\xA9"
                                  "bec"},
                                 {"country", "CA"}}));
    EXPECT_TRUE(lus[1].empty());
    ASSERT_NE(LecteurJson::Champ(lus[2], "name"), nullptr);
    EXPECT_EQ(*LecteurJson::Champ(lus[2], "name"), "L\xC3\xA8ge");
    // A missing member gives a null pointer, so callers must test it before reading the value.
    EXPECT_EQ(LecteurJson::Champ(lus[2], "country"), nullptr);
    int n = 0;
    // The counter grows only for an object with exactly one member of value "FR", so 1 also proves
    // that the callback ran.
    LecteurJson::LisObjets(" {\"3166-1\": [ {\"alpha_2\": \"FR\"} ] } ", "i.json", "3166-1",
                           [&](const ObjetJson& o) { n += o.size() == 1 && o[0].second == "FR"; });
    EXPECT_EQ(n, 1);
    struct Cas {
        const char* json;
        const char* membre;
        const char* message;
    };
    // Numbers and nested objects are refused as values, and so is a trailing comma. In the case
    // with "y", the comma at column 13 is the fault: after the array the outer object must close.
    const Cas fautes[] = {
        {"[{\"a\":1}]", "", "o.json:1:7: a string value expected"},
        {"[{\"a\":{\"b\":\"c\"}}]", "", "o.json:1:7: a string value expected"},
        {"[\"a\"]", "", "o.json:1:2: an object expected"},
        {"[{\"a\" \"b\"}]", "", "o.json:1:7: ':' expected"},
        {"[{\"a\":\"b\",}]", "", "o.json:1:11: a member name expected"},
        {"[{\"a\":\"b\"}", "", "o.json:1:11: ',' or ']' expected, end of file found"},
        {"[{\"a\":\"b\"] ", "", "o.json:1:10: ',' or '}' expected"},
        {"{\"x\": []}", "liste", "o.json:1:2: the member \"liste\" expected"},
        {"{\"liste\": [], \"y\": []}", "liste", "o.json:1:13: '}' expected: one member only"},
        {"[]", "liste", "o.json:1:1: '{' expected"},
    };
    for (const Cas& c : fautes) {
        try {
            LecteurJson::LisObjets(c.json, "o.json", c.membre, [](const ObjetJson&) {});
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ErreurSourceLexique& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what() << " for " << c.json;
        }
    }
}

}  // namespace
