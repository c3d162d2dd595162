// The random words drawn from the compiled lexicon's random-word table.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/io/TableHasard.h"
#include "dictionaries/HasardDicos.h"
#include "engine/words/Analex.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

// Draws random words from the compiled lexicon through the query interface and checks each against
// the random-word table it should come from. The helpers work from opposite ends: one takes a text
// and seeks an entry of the wanted classes with that headword, the other takes a record, looks up
// its lexeme number in the table and then compares its headword. Tests that draw from the compiled
// table seed the generator first. The damaged and foreign tables replace the one held by the
// fixture's interface, and the draws must then give no word.
class MotAuHasardReel : public lexique_reel::EssaiInterface {
protected:
    // Whether the text is the headword of a lexeme of one of the table's
    // classes (the compiler gives the classes from the semantic traits:
    // 2 countries 1560, 3 regions 1811 and islands 1647, ...).
    bool EstDeClasses(const UniChaine& texte, std::initializer_list<int> classes)
    {
        const bdx::TableHasard& table = monInterface.DonneTableHasard();
        const std::string cherche = Utf8(texte);
        for (std::size_t i = 0; i < table.DonneNbEntrees(); ++i) {
            const std::uint32_t e = table.DonneEntree(i);
            bool dans = false;
            // An entry packs the lexeme number and one bit for each class into 32 bits, so one
            // lexeme may belong to several classes and a single match is enough.
            for (const int k : classes) dans = dans || bdx::TableHasard::EstDeClasse(e, k);
            if (!dans) continue;
            int n = 0;
            const char* d =
                monInterface.DonneAnalex()->DonneDefinition(static_cast<int>(bdx::TableHasard::Lexie(e)), &n);
            // The string takes the n bytes of the definition, then c_str() cuts it at the first
            // zero byte, so only the leading headword is compared. It is decoded from Mac Roman
            // because the sought text is in UTF-8.
            if (d != nullptr && Utf8(UniChaine(std::string(d, static_cast<std::size_t>(n)).c_str(),
                                               UniChaine::kCodageMacRoman)) == cherche)
                return true;
        }
        return false;
    }
    // The record is of a lexeme of one of the classes, with its headword.
    bool RecordDeClasses(const MotResultat& r, std::initializer_list<int> classes)
    {
        const bdx::TableHasard& table = monInterface.DonneTableHasard();
        bool dans = false;
        // The scan does not stop at the first match: if a lexeme had several entries, their
        // classes would add up.
        for (std::size_t i = 0; i < table.DonneNbEntrees(); ++i)
            if (static_cast<std::int32_t>(bdx::TableHasard::Lexie(table.DonneEntree(i))) == r.noMot)
                for (const int k : classes) dans = dans || bdx::TableHasard::EstDeClasse(table.DonneEntree(i), k);
        int n = 0;
        const char* d = monInterface.DonneAnalex()->DonneDefinition(r.noMot, &n);
        // The null test comes before the string is built from d. Both headwords are compared as
        // raw bytes, without conversion.
        return dans && d != nullptr &&
               std::string(std::string(d, static_cast<std::size_t>(n)).c_str()) == std::string(r.mot);
    }
};

}  // namespace

TEST_F(MotAuHasardReel, UnPaysUneRegionOuUneIle)
{
    HasardDicos::Seme(275);
    for (int i = 0; i < 20; ++i) {
        const UniChaine mot = monInterface.DonneMotAuHasard(3);
        ASSERT_FALSE(mot.EstVide());
        EXPECT_TRUE(EstDeClasses(mot, {2, 3})) << Utf8(mot);
        std::unique_ptr<MotResultat> r;
        ASSERT_TRUE(monInterface.MotAuHasardDeClasses(2, 3, r));
        EXPECT_TRUE(RecordDeClasses(*r, {2, 3})) << r->mot;
    }
}

TEST_F(MotAuHasardReel, LesSortesDeLaFenetre)
{
    HasardDicos::Seme(7);
    struct Cas {
        int sorte;
        std::initializer_list<int> classes;
    };
    // The window's kinds are not class numbers: kind 1 covers classes 0 and 1, kind 2 covers 4 and
    // 5, kind 4 covers 6. Kind 3, classes 2 and 3, has the test above.
    for (const Cas& c : {Cas{1, {0, 1}}, Cas{2, {4, 5}}, Cas{4, {6}}}) {
        const UniChaine mot = monInterface.DonneMotAuHasard(c.sorte);
        ASSERT_FALSE(mot.EstVide()) << c.sorte;
        EXPECT_TRUE(EstDeClasses(mot, c.classes)) << c.sorte << " " << Utf8(mot);
    }
    EXPECT_FALSE(monInterface.DonneMotAuHasard(0).EstVide());
    // Kinds just outside 0 to 4 give an empty text.
    EXPECT_TRUE(monInterface.DonneMotAuHasard(5).EstVide());
    EXPECT_TRUE(monInterface.DonneMotAuHasard(-1).EstVide());
}

TEST_F(MotAuHasardReel, ClasseEtPlageDeFrequence)
{
    HasardDicos::Seme(11);
    std::unique_ptr<MotResultat> r;
    // The upper end -1 stands for no limit: read literally, a range from 41 to -1 would hold no
    // frequency and the draw would fail.
    ASSERT_TRUE(monInterface.MotAuHasardDeClasse(7, r, {41, -1}));
    EXPECT_GE(r->freq, 41);
    // A range no word of the class reaches: bounded, no word.
    std::unique_ptr<MotResultat> aucun;
    EXPECT_FALSE(monInterface.MotAuHasardDeClasse(7, aucun, {0, 10}));
    EXPECT_EQ(aucun, nullptr);
    // Frequent words lie outside the table's classes 0 to 6.
    std::unique_ptr<MotResultat> frequent;
    ASSERT_TRUE(monInterface.MotAuHasardFrequent(frequent));
    EXPECT_GE(frequent->freq, 41);
    const std::uint32_t e = monInterface.DonneTableHasard().Cherche(static_cast<std::uint32_t>(frequent->noMot));
    for (int k = 0; k < 7; ++k) EXPECT_FALSE(bdx::TableHasard::EstDeClasse(e, k)) << k;
}

TEST_F(MotAuHasardReel, TiragePondere)
{
    HasardDicos::Seme(3);
    std::array<InterfaceAnalex::PoidsHasard, 8> poids{};
    // Slots are shifted by one from the classes, so slot 3 weighs class 2. The braces above set
    // the other weights to zero.
    poids[3].probabilite = 1.0f;  // class 2 only: countries
    std::unique_ptr<MotResultat> r;
    ASSERT_TRUE(monInterface.MotAuHasardPondere(r, poids));
    EXPECT_TRUE(RecordDeClasses(*r, {2}))
        << r->mot << " " << r->noMot << " "
        << monInterface.DonneTableHasard().Contient(static_cast<std::uint32_t>(r->noMot));
    // Weights that cover nothing: no word.
    std::array<InterfaceAnalex::PoidsHasard, 8> vides{};
    std::unique_ptr<MotResultat> aucun;
    EXPECT_FALSE(monInterface.MotAuHasardPondere(aucun, vides));
}

TEST_F(MotAuHasardReel, UneTableEndommageeNeDonneAucunMot)
{
    bdx::TableHasard endommagee;
    const std::uint8_t octets[] = {'H', 'S', 'R', 'D', 0, 0, 0, 9, 1, 2};
    EXPECT_FALSE(endommagee.Lis(octets, sizeof octets));
    // The table is installed although its reading was refused, so the draws below run on a table
    // without usable entries.
    monInterface.MetsTableHasard(endommagee);
    EXPECT_TRUE(monInterface.DonneMotAuHasard(3).EstVide());
    std::unique_ptr<MotResultat> r;
    EXPECT_FALSE(monInterface.MotAuHasardDeClasses(2, 3, r));
    // A table whose lexeme numbers the lexicon does not have: bounded.
    bdx::TableHasard etrangere;
    // The single entry is well formed and of class 2, which kind 3 draws from. Reading therefore
    // succeeds, and the draw can fail only when the lexeme is looked up in the lexicon.
    const auto o = bdx::TableHasard::Ecris({bdx::TableHasard::kMaxLexie | bdx::TableHasard::BitClasse(2)});
    ASSERT_TRUE(etrangere.Lis(o.data(), o.size()));
    monInterface.MetsTableHasard(etrangere);
    EXPECT_TRUE(monInterface.DonneMotAuHasard(3).EstVide());
}

TEST_F(MotAuHasardReel, UneListeDeClasses)
{
    HasardDicos::Seme(41);
    // Three classes at once: family names, countries, towns of France.
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<MotResultat> r;
        ASSERT_TRUE(monInterface.DonneMotAuHasardParClasses({0, 2, 4}, r));
        EXPECT_TRUE(RecordDeClasses(*r, {0, 2, 4})) << r->mot;
    }
    // A class outside the table's is no class: with no other, no word.
    std::unique_ptr<MotResultat> aucun;
    EXPECT_FALSE(monInterface.DonneMotAuHasardParClasses({8, -1}, aucun));
    EXPECT_FALSE(monInterface.DonneMotAuHasardParClasses(std::vector<int>{}, aucun));
    EXPECT_EQ(aucun, nullptr);
    std::unique_ptr<MotResultat> pays;
    // Class 9 is ignored rather than making the whole list fail, which leaves class 2 alone.
    ASSERT_TRUE(monInterface.DonneMotAuHasardParClasses({9, 2}, pays));
    EXPECT_TRUE(RecordDeClasses(*pays, {2})) << pays->mot;
}
