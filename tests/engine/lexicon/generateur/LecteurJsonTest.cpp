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
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what() << " for " << c.json;
        }
    }
}

}  // namespace
