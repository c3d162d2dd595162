// The readings of the typed text among the proposals: a reading of a
// locution start (a sub-locution) is proposed only when the request asks for
// sub-locutions; the other filters of the readings hold either way.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/InterfaceAnalex.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using MotResultat = InterfaceAnalex::MotResultat;

std::string Forme(const bdx::Proposition& p)
{
    return p.maForme.PreteCString(UniChaine::kCodageMacRoman);
}

class PropositionsLectures : public ::testing::Test {
protected:
    ~PropositionsLectures() override
    {
        for (MotResultat* r : mesLectures) delete r;
    }

    // A record of a reading, as the conversion of the readings makes it.
    void AjouteLecture(Mot* mot, const char* forme, int categorie)
    {
        auto* r = new MotResultat;
        std::strcpy(r->mot, forme);
        std::strcpy(r->categorieMot, "loc.");
        r->noMot = mot->DonneNoLexie();
        r->noCateg = categorie;
        r->masqueFormat = mot->EstSousLocution() ? 0 : 0x100;
        r->leMot = mot;
        mesLectures.push_back(r);
    }

    std::vector<std::string> Propose(bool sousLocutions, int sautes, std::set<int> lexies = {})
    {
        bdx::ListePropositions sortie;
        InterfaceAnalex::AjoutePropositionsLectures(mesLectures, sautes, sousLocutions, lexies, sortie);
        std::vector<std::string> formes;
        for (const auto& p : sortie) formes.push_back(Forme(*p) + "/" + std::to_string(p->monNoMot));
        return formes;
    }

    Tas tas{65536, 65536};
    InterfaceAnalex::ListeMotsResultat mesLectures;
};

// A locution start is a sub-locution; a noun, a preposition and a
// conjunction are not.
TEST_F(PropositionsLectures, ALocutionStartIsASubLocution)
{
    struct Cas {
        uint16_t categorie;
        bool sousLocution;
    };
    for (const Cas& c : {Cas{14, true}, Cas{12, true}, Cas{10, true}, Cas{56, true}, Cas{45, false}, Cas{4, false},
                         Cas{11, false}, Cas{18, false}, Cas{53, false}, Cas{60, false}}) {
        LexieEssaiMot lexie(&tas, c.categorie);
        EXPECT_EQ(NouveauMot(tas, lexie, "instar")->EstSousLocution(), c.sousLocution) << c.categorie;
    }
    Mot sansLexie;
    EXPECT_FALSE(sansLexie.EstSousLocution());
}

TEST_F(PropositionsLectures, ASubLocutionOnlyWhenAsked)
{
    LexieEssaiMot nom(&tas, 45, {}, {}, 11);
    LexieEssaiMot debut(&tas, 14, {}, {}, 12);  // as «instar» before «de»
    LexieEssaiMot autre(&tas, 35, {}, {}, 13);
    // The text itself first (it stands for the text, skipped), then the
    // readings.
    auto* texte = new MotResultat;
    std::strcpy(texte->mot, "instar");
    texte->masqueFormat = 0x4;
    mesLectures.push_back(texte);
    AjouteLecture(NouveauMot(tas, debut, "instar"), "instar", 14);
    AjouteLecture(NouveauMot(tas, nom, "instar"), "instar", 45);
    AjouteLecture(NouveauMot(tas, autre, "instar"), "instar", 35);

    EXPECT_EQ(Propose(false, 1), (std::vector<std::string>{"instar/11", "instar/13"}));
    EXPECT_EQ(Propose(true, 1), (std::vector<std::string>{"instar/12", "instar/11", "instar/13"}));
    // A lexeme already proposed by a search is not proposed again, asked or
    // not.
    EXPECT_EQ(Propose(true, 1, {12}), (std::vector<std::string>{"instar/11", "instar/13"}));
    // The unknown-word record is never proposed, even when not skipped.
    EXPECT_EQ(Propose(false, 0), (std::vector<std::string>{"instar/11", "instar/13"}));
}

// The list stops at twelve proposals, whether sub-locutions are asked or
// not.
TEST_F(PropositionsLectures, NoMoreThanTwelve)
{
    // Records live in place (their class is made in pools).
    std::deque<LexieEssaiMot> lexies;
    for (int i = 0; i < 14; ++i) {
        lexies.emplace_back(&tas, i % 2 == 0 ? 14 : 45, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 100 + i);
        AjouteLecture(NouveauMot(tas, lexies.back(), "forme"), "forme", i % 2 == 0 ? 14 : 45);
    }
    EXPECT_EQ(Propose(false, 0).size(), 7u);
    EXPECT_EQ(Propose(true, 0).size(), 12u);
}

}  // namespace
