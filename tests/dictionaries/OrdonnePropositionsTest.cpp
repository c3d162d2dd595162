// The order of the forms of a typed text in the list of near words: the
// records that are no reading stay first, the readings by group (the
// interjections after "!", the category asked), plain readings before
// corrections, then by frequency; the suggested indexes follow their
// records.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dictionaries/InterfaceAnalex.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

struct Forme {
    const char* mot;
    int categorie;
    std::uint32_t masque;
    int frequence;
};

class Ordre : public ::testing::Test {
protected:
    ~Ordre() override
    {
        for (MotResultat* r : liste) delete r;
    }
    void Remplis(const std::vector<Forme>& formes)
    {
        for (const Forme& f : formes) {
            auto* r = new MotResultat;
            std::snprintf(r->mot, sizeof r->mot, "%s", f.mot);
            r->noCateg = f.categorie;
            r->masqueFormat = f.masque;
            // A computed frequency: the interface does not ask the lexicon.
            r->freq = f.frequence;
            liste.push_back(r);
        }
    }
    std::vector<std::string> Mots() const
    {
        std::vector<std::string> mots;
        for (const MotResultat* r : liste) mots.push_back(r->mot);
        return mots;
    }

    InterfaceAnalex interface;
    InterfaceAnalex::ListeMotsResultat liste;
};

TEST_F(Ordre, PlainReadingsByFrequencyTheIndexesFollow)
{
    Remplis({{"est", 45, 0x100, 20}, {"être", 151, 0x100, 60}, {"ést", 45, 0x10, 70}});
    int general = 0, verbe = 1;
    interface.OrdonnePropositions(liste, &general, &verbe, 0);
    EXPECT_EQ(Mots(), (std::vector<std::string>{"être", "est", "ést"}));
    EXPECT_EQ(general, 1);
    EXPECT_EQ(verbe, 0);
    // -1 stays -1; null indexes are allowed.
    int aucun = -1;
    interface.OrdonnePropositions(liste, &aucun, nullptr, 0);
    EXPECT_EQ(aucun, -1);
}

TEST_F(Ordre, TheTypedTextStaysFirstTheGroupsAskedComeNext)
{
    Remplis({{"ah", 0, 0x4, -1}, {"a", 151, 0x100, 90}, {"ah", 1, 0x100, 10}, {"a", 45, 0x100, 30}});
    int general = 1, verbe = 1;
    // "!" at the end of the text: the interjection first among the readings.
    interface.OrdonnePropositions(liste, &general, &verbe, 0x100);
    EXPECT_EQ(Mots(), (std::vector<std::string>{"ah", "ah", "a", "a"}));
    EXPECT_EQ(liste[0]->masqueFormat, 0x4u);
    EXPECT_EQ(liste[1]->noCateg, 1);
    EXPECT_EQ(general, 2);
    EXPECT_EQ(verbe, 2);
    // The category of the low byte next (45, a noun), before the rest.
    interface.OrdonnePropositions(liste, &general, &verbe, 0x100 | 45);
    EXPECT_EQ(liste[1]->noCateg, 1);
    EXPECT_EQ(liste[2]->noCateg, 45);
    EXPECT_EQ(liste[3]->noCateg, 151);
    EXPECT_EQ(general, 3);
    // Without options, the frequency alone among the readings.
    interface.OrdonnePropositions(liste, &general, &verbe, 0);
    EXPECT_EQ(liste[0]->masqueFormat, 0x4u);
    EXPECT_EQ(liste[1]->noCateg, 151);
    EXPECT_EQ(general, 1);
}

TEST_F(Ordre, AnEmptyListStaysEmpty)
{
    int general = 0, verbe = 0;
    interface.OrdonnePropositions(liste, &general, &verbe, 0x1FF);
    EXPECT_TRUE(liste.empty());
    EXPECT_EQ(general, 0);
}

}  // namespace
