// Word readings: the reading that a replacement text names (the class
// wanted, its fallback, the lengths, the text's shape) and the copy of a
// trait text into a caller's buffer of a given size.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class MotRemplacement : public ::testing::Test {
protected:
    Mot* Lecture(uint16_t categorie, const char* forme, std::map<int, std::string> textes = {})
    {
        lexies.emplace_back(&tas, categorie);
        lexies.back().MetsAnalex(&analex);
        lexies.back().textes = std::move(textes);
        return NouveauMot(tas, lexies.back(), forme);
    }
    Tas tas{65536, 65536};
    AnalexFormesEssai analex;
    std::deque<LexieTextesEssai> lexies;
};

// The choice among the readings of the form "fort" (4 bytes): the class
// wanted at the form's length, then the fallback at that length, then the
// last of the class wanted, then the last of the fallback.
TEST_F(MotRemplacement, TheReadingChosenByClassAndLength)
{
    Mot* nom = Lecture(45, "fort");
    Mot* adjectif = Lecture(51, "fort");
    Mot* adjectifCourt = Lecture(51, "for");
    Mot* adjectifLong = Lecture(51, "forte");
    Mot* participe = Lecture(205, "fort");
    Mot* participeCourt = Lecture(205, "for");
    Mot* participeLong = Lecture(205, "forts");
    Mot* participe208 = Lecture(208, "fort");
    Mot* verbe = Lecture(151, "forte");
    Mot* article = Lecture(55, "fort");
    Mot* articleLong = Lecture(55, "forts");
    Mot* elimine = Lecture(51, "fort");
    elimine->MetsEtatElimination(2);
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint16_t trait;
        std::vector<Mot*> lectures;
        Mot* attendu;
    };
    const std::vector<Cas> cas = {
        {"wanted at length", 51, 111, {nom, adjectifCourt, adjectif, participe}, adjectif},
        {"fallback at length before a wanted of another length", 51, 111, {adjectifCourt, participe}, participe},
        {"last wanted of another length", 51, 111, {adjectifCourt, participeLong, adjectifLong}, adjectifLong},
        {"last fallback", 51, 111, {participeCourt, nom, participeLong}, participeLong},
        {"an eliminated reading is never chosen", 51, 111, {elimine, adjectifCourt}, adjectifCourt},
        {"no reading of the class", 51, 111, {nom, article}, nullptr},
        {"a noun has no fallback", 45, 111, {participe, adjectif}, nullptr},
        {"trait 73 wants an adjective", 45, 73, {nom, adjectif}, adjectif},
        {"a participle reads as a verb", 151, 111, {verbe, participe208}, participe208},
        {"a participle wanted as a verb", 205, 111, {participeLong, verbe}, verbe},
        {"class 57 falls back on 55", 57, 111, {articleLong, article}, article},
        {"class 57, the last 55", 57, 111, {articleLong}, articleLong},
    };
    for (const Cas& c : cas) {
        analex.formes["fort"] = c.lectures;
        Mot* mot = Lecture(c.categorie, "puissant");
        EXPECT_EQ(mot->DonneMotRemplacement(c.trait, "\vGfort\vg"), c.attendu) << c.quoi;
    }
}

// The form runs from after the byte 11 (and its emphasis letter) to the
// next byte 11, a comma or the text's end; the text of the trait itself is
// read emphasised when none is given.
TEST_F(MotRemplacement, TheFormThatTheTextNames)
{
    Mot* courriel = Lecture(45, "courriel");
    Mot* fin = Lecture(45, "fin de semaine");
    analex.formes = {{"courriel", {courriel}}, {"fin de semaine", {fin}}};
    Mot* mot = Lecture(45, "email", {{111, "courriel"}, {112, "fin de semaine"}, {58, "courriel@mel"}});
    struct Cas {
        const char* texte;
        Mot* attendu;
    };
    const std::vector<Cas> cas = {
        {"\vGcourriel\vg, \vGmel\vg", courriel},
        {"\vGcourriel,mel", courriel},
        {"\vcourriel", courriel},
        {"\vGcourriel", courriel},
        {"\vGfin de semaine\vg", fin},
        {"courriel", nullptr},
        {"\vG\vg", nullptr},
        {"\v", nullptr},
        {"", nullptr},
        {"\vGmel\vg", nullptr},
    };
    for (const Cas& c : cas) EXPECT_EQ(mot->DonneMotRemplacement(111, c.texte), c.attendu) << c.texte;
    // The lexeme's own texts, emphasised: a single form and a list.
    EXPECT_EQ(mot->DonneMotRemplacement(111, nullptr), courriel);
    EXPECT_EQ(mot->DonneMotRemplacement(112, nullptr), fin);
    EXPECT_EQ(mot->DonneMotRemplacement(58, nullptr), courriel);
    // No text of the trait.
    EXPECT_EQ(mot->DonneMotRemplacement(56, nullptr), nullptr);
    // A word whose lexeme has no analyser finds nothing.
    lexies.emplace_back(&tas, 45);
    Mot* seul = NouveauMot(tas, lexies.back(), "email");
    EXPECT_EQ(seul->DonneMotRemplacement(111, "\vGcourriel\vg"), nullptr);
}

// The copy never goes past the buffer: cut at a whole character, never
// between an emphasis byte and its letter; empty without a text.
TEST_F(MotRemplacement, TheCopyOfATraitTextStaysInItsBuffer)
{
    // Trait 365 is a remark: its raw text is a label, a blank, then the text.
    Mot* mot = Lecture(45, "$",
                       {{365,
                         "Typographie Ce symbole s\x8E"
                         "crit \vGUS$\vg."}});
    const std::string entier =
        "Ce symbole s\x8E"
        "crit \vGUS$\vg.";
    struct Cas {
        int32_t capacite;
        std::string attendu;
    };
    const std::vector<Cas> cas = {
        {1032, entier},
        {static_cast<int32_t>(entier.size()) + 1, entier},
        {static_cast<int32_t>(entier.size()), entier.substr(0, entier.size() - 1)},
        // "Ce symbole s\x8E" is 13 bytes: the accented letter is one.
        {14, "Ce symbole s\x8E"},
        // Cut right after the emphasis byte: it goes too.
        {static_cast<int32_t>(entier.find('\v')) + 2, entier.substr(0, entier.find('\v'))},
        {1, ""},
    };
    for (const Cas& c : cas) {
        std::vector<char> tampon(static_cast<std::size_t>(c.capacite) + 8, 'x');
        mot->CopieTexteTrait(365, tampon.data(), c.capacite);
        EXPECT_EQ(std::string(tampon.data()), c.attendu) << c.capacite;
        EXPECT_EQ(tampon[static_cast<std::size_t>(c.capacite)], 'x') << c.capacite;
    }
    // No text: empty; no buffer or no room: nothing written.
    char tampon[8] = "xyz";
    mot->CopieTexteTrait(366, tampon, sizeof tampon);
    EXPECT_STREQ(tampon, "");
    char intact[4] = "xyz";
    mot->CopieTexteTrait(365, intact, 0);
    EXPECT_STREQ(intact, "xyz");
    mot->CopieTexteTrait(365, nullptr, 8);
    lexies.emplace_back(&tas, 45);
    Mot* sansTexte = NouveauMot(tas, lexies.back(), "$");
    sansTexte->CopieTexteTrait(365, intact, sizeof intact);
    EXPECT_STREQ(intact, "");
}

}  // namespace
