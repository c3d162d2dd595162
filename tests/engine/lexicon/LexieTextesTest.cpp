// Trait texts of lexeme records in their other presentations, and the
// texts that the records take from the definitions file.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "tests/engine/lexicon/CarnetEssai.h"

namespace {

using essai_carnet::CarnetInstalle;
using essai_carnet::DecodeursCarnet;
using essai_carnet::ServicesInstalles;

// A record whose plain traits and trait texts the test sets; texts marked by
// the reader are listed apart.
class LexieTextes : public Lexie {
public:
    // Each key of textes becomes a plain trait that also has a text; the codes in autres become
    // traits without one.
    LexieTextes(Tas* tas, uint16_t categorie, std::map<int, std::string> textes, std::vector<uint16_t> autres = {})
        : mesTextes(std::move(textes))
    {
        monTas = tas;
        maCategorie = categorie;
        // Map iteration gives these codes in ascending order; those of autres follow in the order
        // given. A default TraitLexie closes the array and is counted in monNbTraits, so one text
        // and no autres gives 2.
        for (const auto& [code, texte] : mesTextes) mesT.push_back(TraitLexie{0, static_cast<uint16_t>(code), 0, 255});
        for (uint16_t c : autres) mesT.push_back(TraitLexie{0, c, 0, 255});
        mesT.push_back(TraitLexie{});
        // Taken only after the last push_back, because growth of the vector would move its buffer
        // and leave mesTraits dangling.
        mesTraits = mesT.data();
        monNbTraits = static_cast<int32_t>(mesT.size());
    }
    // Stands in for the reader: a code without a text gives an empty string and 0. Longer texts
    // are cut to capacite - 1 bytes, so capacite must be at least 1 to hold the terminator.
    int DonneTexteTraitNiveaux(int code, int, char* dest, int capacite, bool* marque) override
    {
        if (marque != nullptr) *marque = code == kCodeMarque;
        auto it = mesTextes.find(code);
        const std::string t = it != mesTextes.end() ? it->second : std::string();
        const int n = std::min<int>(static_cast<int>(t.size()), capacite - 1);
        std::memcpy(dest, t.data(), static_cast<size_t>(n));
        dest[n] = 0;
        return n;
    }
    static constexpr int kCodeMarque = 40;

private:
    std::map<int, std::string> mesTextes;
    std::vector<TraitLexie> mesT;
};

TEST(LexieTextes, CopiesOfTraitTexts)
{
    Tas tas(8192, 8192);
    LexieTextes l(&tas, 45, {{38, "@un@deux\xD6trois"}, {40, "marqu\x8E"}, {41, "@"}});
    // Starts true so that the EXPECT_FALSE below proves the call wrote it.
    bool marque = true;
    char* copie = l.DonneTexteTraitCopie(38, 0, &marque, nullptr, 0);
    ASSERT_NE(copie, nullptr);
    EXPECT_STREQ(copie, "un, deux ou trois");
    EXPECT_FALSE(marque);
    // Exact fit: six bytes of text, the accented letter being one MacRoman byte, plus the
    // terminator.
    char petit[7];
    EXPECT_EQ(l.DonneTexteTraitCopie(40, 0, &marque, petit, sizeof petit), petit);
    EXPECT_STREQ(petit, "marqu\x8E");
    EXPECT_TRUE(marque);
    // Room for two characters and the terminator, so "un, deux ou trois" is cut to "un".
    char trois[3];
    l.DonneTexteTraitCopie(38, 0, nullptr, trois, sizeof trois);
    EXPECT_STREQ(trois, "un");

    EXPECT_STREQ(l.DonneTexteTraitSansMarque(38), "un@deux\xD6trois");
    EXPECT_STREQ(l.DonneTexteTraitSansMarque(40), "marqu\x8E");
    // Code 41 holds nothing but the leading @, and 42 has no text at all; both give an empty
    // string, not null.
    EXPECT_STREQ(l.DonneTexteTraitSansMarque(41), "");
    EXPECT_STREQ(l.DonneTexteTraitSansMarque(42), "");

    // The first item of the style-6 text.
    EXPECT_STREQ(l.DonnePremierElementTrait(38, nullptr, 0), "un");
    char dest[16] = "xxxx";
    EXPECT_STREQ(l.DonnePremierElementTrait(38, dest, sizeof dest), "un");
    EXPECT_STREQ(l.DonnePremierElementTrait(40, dest, 4), "mar");
    EXPECT_STREQ(l.DonnePremierElementTrait(39, dest, sizeof dest), "");
    EXPECT_STREQ(l.DonnePremierElementTrait(39, nullptr, 0), "");
}

TEST(LexieTextes, ItemsAreNormalisedIntoTheList)
{
    Tas tas(8192, 8192);
    // The literal is split before CHOSE because C is a hexadecimal digit and would be absorbed
    // into the \xD6 escape. The expected "l\xD5" is split before "ami" for the same reason.
    LexieTextes l(&tas, 45,
                  {{38,
                    "oeuvre@L'ami\xD6"
                    "CHOSE"},
                   {39, "@@"}});
    Liste liste(&tas);
    EXPECT_TRUE(l.AjouteElementsTrait(&liste, &tas, 38));
    std::vector<std::string> items;
    for (Cellule* c = liste.Debut; c != nullptr; c = c->suivant) items.push_back(static_cast<char*>(c->donnee));
    // Normalising lowers the capitals, joins oe into the MacRoman ligature \xCF and turns the
    // straight apostrophe into \xD5.
    EXPECT_EQ(items, (std::vector<std::string>{"\xCFuvre",
                                               "l\xD5"
                                               "ami",
                                               "chose"}));
    // Code 37 has no text, so the call reports false and the three items already in the list stay
    // as they are.
    EXPECT_FALSE(l.AjouteElementsTrait(&liste, &tas, 37));
    EXPECT_EQ(liste.Grandeur, 3);
}

TEST(LexieTextes, TextUnderASubEntry)
{
    ServicesInstalles s;
    DecodeursCarnet d;
    EcrivainCarnet e = d.NouvelEcrivain();
    // Only number 7 gets a text here; the records numbered 8 below therefore take the paths
    // without constructions.
    e.AjouteTexte(7, 0x10, "qc");
    CarnetInstalle c(e);
    s.services.lecteur = &c.Lecteur();
    Tas tas(65536, 65536);

    LexieTextes avec(&tas, 45, {});
    avec.MetsNoLexie(7);
    int ok = -1;
    EXPECT_STREQ(avec.DonneTexteSousEntree(nullptr, 0, ok, true, false), "\v1Qqch.");
    EXPECT_EQ(ok, 1);
    EXPECT_STREQ(avec.DonneTexteSousEntree(nullptr, 0, ok, false, false), " ");
    // Three characters and the terminator: \v, 1 and Q, so the leading mark counts towards the
    // capacity.
    char petit[4];
    EXPECT_STREQ(avec.DonneTexteSousEntree(petit, sizeof petit, ok, true, false), "\v1Q");

    // Trait 58: nothing.
    LexieTextes invariable(&tas, 45, {}, {58});
    invariable.MetsNoLexie(7);
    EXPECT_STREQ(invariable.DonneTexteSousEntree(nullptr, 0, ok, true, false), "");
    EXPECT_EQ(ok, 0);

    // Without constructions: the description of a proper noun.
    LexieTextes propre(&tas, 68, {{336, "ville"}});
    propre.MetsNoLexie(8);
    char attendu[64];
    // The expected text comes from the record itself, so the test does not fix its wording; the
    // check that it is not empty keeps two empty results from passing as equal.
    const std::string description = propre.DonneDescriptionNomPropre(5, attendu, sizeof attendu);
    EXPECT_EQ(propre.DonneTexteSousEntree(nullptr, 0, ok, true, false), description);
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(ok, 0);

    // Trait 987: the mark when asked for, else nothing.
    LexieTextes marque(&tas, 45, {}, {987});
    marque.MetsNoLexie(8);
    EXPECT_STREQ(marque.DonneTexteSousEntree(nullptr, 0, ok, true, true), "\vv");
    EXPECT_EQ(ok, 1);
    // ok stays 1 although the text is empty, so it cannot be read as a sign that there is text.
    EXPECT_STREQ(marque.DonneTexteSousEntree(nullptr, 0, ok, true, false), "");
    EXPECT_EQ(ok, 1);

    // Without a definitions reader: no constructions.
    s.services.lecteur = nullptr;
    EXPECT_STREQ(avec.DonneConstructions(nullptr, 0, 45, true), "");
}

}  // namespace
