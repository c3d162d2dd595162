// The random words drawn from the compiled lexicon's random-word table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/io/TableHasard.h"
#include "dictionaries/HasardDicos.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/dictionaries/reel/LexiqueReel.h"

namespace {

using lexique_reel::U;
using lexique_reel::Utf8;
using MotResultat = InterfaceAnalex::MotResultat;

class MotAuHasardReel : public lexique_reel::EssaiInterface {
protected:
    // Whether some reading of the text has one of the semantic traits.
    bool UneLectureA(const UniChaine& texte, std::initializer_list<std::uint16_t> traits)
    {
        InterfaceAnalex::ListeMotsResultat lectures;
        monInterface.DonneFormesCompletes(texte, lectures, true);
        bool a = false;
        for (MotResultat* r : lectures) {
            if (r->leMot != nullptr)
                for (const std::uint16_t t : traits) a = a || r->leMot->ATraitSemantique(t);
            delete r;
        }
        return a;
    }
};

}  // namespace

TEST_F(MotAuHasardReel, UnPaysUneRegionOuUneIle)
{
    HasardDicos::Seme(275);
    for (int i = 0; i < 20; ++i) {
        const UniChaine mot = monInterface.DonneMotAuHasard(3);
        ASSERT_FALSE(mot.EstVide());
        EXPECT_TRUE(UneLectureA(mot, {1560, 1811, 1647})) << Utf8(mot);
    }
}

TEST_F(MotAuHasardReel, LesSortesDeLaFenetre)
{
    HasardDicos::Seme(7);
    struct Cas {
        int sorte;
        std::initializer_list<std::uint16_t> traits;
    };
    for (const Cas& c : {Cas{1, {1726, 1783}}, Cas{2, {1524}}}) {
        const UniChaine mot = monInterface.DonneMotAuHasard(c.sorte);
        ASSERT_FALSE(mot.EstVide()) << c.sorte;
        EXPECT_TRUE(UneLectureA(mot, c.traits)) << c.sorte << " " << Utf8(mot);
    }
    EXPECT_FALSE(monInterface.DonneMotAuHasard(4).EstVide());
    EXPECT_FALSE(monInterface.DonneMotAuHasard(0).EstVide());
    EXPECT_TRUE(monInterface.DonneMotAuHasard(5).EstVide());
    EXPECT_TRUE(monInterface.DonneMotAuHasard(-1).EstVide());
}

TEST_F(MotAuHasardReel, ClasseEtPlageDeFrequence)
{
    HasardDicos::Seme(11);
    std::unique_ptr<MotResultat> r;
    ASSERT_TRUE(monInterface.MotAuHasardDeClasse(7, r, {41, -1}));
    EXPECT_GE(r->freq, 41);
    // A range no word of the class reaches: bounded, no word.
    std::unique_ptr<MotResultat> aucun;
    EXPECT_FALSE(monInterface.MotAuHasardDeClasse(7, aucun, {0, 10}));
    EXPECT_EQ(aucun, nullptr);
    // Frequent words lie outside the table.
    std::unique_ptr<MotResultat> frequent;
    ASSERT_TRUE(monInterface.MotAuHasardFrequent(frequent));
    EXPECT_GE(frequent->freq, 41);
    EXPECT_FALSE(monInterface.DonneTableHasard().Contient(static_cast<std::uint32_t>(frequent->noMot)));
}

TEST_F(MotAuHasardReel, TiragePondere)
{
    HasardDicos::Seme(3);
    std::array<InterfaceAnalex::PoidsHasard, 8> poids{};
    poids[3].probabilite = 1.0f;  // class 2 only: countries
    std::unique_ptr<MotResultat> r;
    ASSERT_TRUE(monInterface.MotAuHasardPondere(r, poids));
    EXPECT_TRUE(UneLectureA(UniChaine(r->mot, UniChaine::kCodageMacRoman), {1560})) << r->mot;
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
    monInterface.MetsTableHasard(endommagee);
    EXPECT_TRUE(monInterface.DonneMotAuHasard(3).EstVide());
    std::unique_ptr<MotResultat> r;
    EXPECT_FALSE(monInterface.MotAuHasardDeClasses(2, 3, r));
    // A table whose lexeme numbers the lexicon does not have: bounded.
    bdx::TableHasard etrangere;
    const auto o = bdx::TableHasard::Ecris({bdx::TableHasard::kMaxLexie | bdx::TableHasard::BitClasse(2)});
    ASSERT_TRUE(etrangere.Lis(o.data(), o.size()));
    monInterface.MetsTableHasard(etrangere);
    EXPECT_TRUE(monInterface.DonneMotAuHasard(3).EstVide());
}
