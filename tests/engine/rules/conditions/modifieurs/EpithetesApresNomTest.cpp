// The epithet of a noun weighed against the noun's complement, on
// hand-written sentences: the weight by the length of the complement's own
// epithet, the participle with right dependants, the complement's own
// complement that must agree, and the entry flags that accept.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rules/conditions/EpithetesApresNom.h"
#include "tests/engine/rules/conditions/determinants/NoeudsLecturesEssai.h"

namespace {

class EpitheteSelonComplements : public NoeudsLecturesEssai {
protected:
    // « N C p … E »: the noun N at token 0, its complement C at token 1
    // whose right epithet p (token 2) has `mots` - 1 right dependants
    // (tokens 3 on); E at token 14, of category 51 or a participle 208 with
    // or without a right dependant (token 15). Sets n, c, e.
    void Phrase(int mots, uint16_t categorieE = 51, bool dependantE = false, uint64_t marquesP = 0)
    {
        std::vector<LectureEcrite> l = {{.debut = 0, .categorie = 45, .forme = "chat"},
                                        {.debut = 1, .categorie = 45, .forme = "maison"},
                                        {.debut = 2, .categorie = 51, .forme = "grande"}};
        for (int i = 1; i < mots; ++i) l.push_back({.debut = 2 + i, .categorie = 35, .forme = "bien"});
        l.push_back({.debut = 14, .categorie = categorieE, .forme = "noir"});
        l.push_back({.debut = 15, .categorie = 45, .forme = "jour"});
        const std::vector<MotPhrase*> m = NoeudsLecturesEssai::Phrase(l, 17);
        SArbre* p = Noeud(m[2]);
        for (int i = 1; i < mots; ++i) p = Attache(p, Noeud(m[2 + static_cast<std::size_t>(i)]), 82);
        p->MetsMarques(marquesP);
        n = Noeud(m[0]);
        c = Attache(Noeud(m[1]), p, 137);
        const std::size_t ie = 2 + static_cast<std::size_t>(mots);
        e = dependantE ? Attache(Noeud(m[ie]), Noeud(m[ie + 1]), 82) : Noeud(m[ie]);
        Frais();
    }
    SArbre* n = nullptr;
    SArbre* c = nullptr;
    SArbre* e = nullptr;
};

TEST_F(EpitheteSelonComplements, TheComplementsOwnEpithetWeighsByItsLength)
{
    struct Cas {
        int mots;
        uint16_t categorieE;
        bool dependantE;
        uint8_t poids;
    };
    // 90 % up to 3 words, 80 % from 4 to 8, 60 % from 9; a participle with
    // a right dependant 95 % whatever the length; a participle without one
    // goes by the length.
    const Cas cas[] = {{2, 51, false, 115}, {3, 51, false, 115}, {4, 51, false, 102}, {8, 51, false, 102},
                       {9, 51, false, 76},  {11, 51, false, 76}, {3, 208, true, 121}, {9, 208, true, 121},
                       {9, 208, false, 76}, {4, 51, true, 102}};
    for (const Cas& k : cas) {
        Phrase(k.mots, k.categorieE, k.dependantE);
        EXPECT_TRUE(VerifieEpitheteSelonComplements(e, n, c, false, false)) << k.mots << " " << k.categorieE;
        EXPECT_EQ(Candidat()->facteurPoids, k.poids) << k.mots << " " << k.categorieE << " " << k.dependantE;
    }
}

TEST_F(EpitheteSelonComplements, NoLengthWeightWithoutRightDependantsOrWithMarks)
{
    // A one-word epithet of the complement has no right dependants.
    Phrase(1);
    EXPECT_TRUE(VerifieEpitheteSelonComplements(e, n, c, false, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    // A marked epithet of the complement, or a marked E.
    Phrase(4, 51, false, 0x100000);
    EXPECT_TRUE(VerifieEpitheteSelonComplements(e, n, c, false, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    Phrase(4);
    e->MetsMarques(0x100000);
    EXPECT_TRUE(VerifieEpitheteSelonComplements(e, n, c, true, false));
    EXPECT_EQ(Candidat()->facteurPoids, 128);
    EXPECT_FALSE(VerifieEpitheteSelonComplements(nullptr, n, c, false, false));
    EXPECT_FALSE(VerifieEpitheteSelonComplements(e, n, nullptr, false, false));
}

TEST_F(EpitheteSelonComplements, AComplementOfTheComplementFollowedByA248RefusesAMarkFreeEpithet)
{
    // « N C r s E », all masculine singular: C's right complement r (85)
    // with a right child 248.
    const std::vector<MotPhrase*> m =
        NoeudsLecturesEssai::Phrase({{.debut = 0, .categorie = 45, .genre = 1, .nombre = 1},
                                     {.debut = 1, .categorie = 45, .genre = 1, .nombre = 1},
                                     {.debut = 2, .categorie = 45, .genre = 1, .nombre = 1},
                                     {.debut = 3, .categorie = 45, .genre = 1, .nombre = 1},
                                     {.debut = 4, .categorie = 51, .genre = 1, .nombre = 1}},
                                    6);
    for (bool avec248 : {false, true}) {
        SArbre* r = Noeud(m[2]);
        if (avec248) r = Attache(r, Noeud(m[3]), 248);
        SArbre* complement = Attache(Noeud(m[1]), r, 85);
        Frais();
        const bool accepte = VerifieEpitheteSelonComplements(Noeud(m[4]), Noeud(m[0]), complement, false, false);
        EXPECT_TRUE(accepte || avec248) << avec248;
        if (avec248) {
            EXPECT_FALSE(accepte);
        }
    }
}

}  // namespace

namespace {

// « N C E , »: the noun N at token 0 with its complement C (token 1) as its
// right child 85 (or no complement), the adjective E at token 2, a comma at
// token 3 (or a noun). Sets n and e.
class EpitheteBloquee : public NoeudsLecturesEssai {
protected:
    struct Phrase {
        uint64_t marques = 0x200000;
        bool virgule = true;
        bool complement = true;
        bool drapeau4 = true;
    };
    void Construit(const Phrase& q)
    {
        const std::vector<MotPhrase*> m = NoeudsLecturesEssai::Phrase(
            {{.debut = 0, .categorie = 45, .forme = "chat"},
             {.debut = 1, .categorie = 45, .forme = "maison"},
             {.debut = 2, .categorie = 51, .forme = "noir"},
             {.debut = 3, .categorie = static_cast<uint16_t>(q.virgule ? 184 : 45), .forme = q.virgule ? "," : "jour"}},
            5);
        m[2]->MetsEtatBit4(q.drapeau4);
        n = q.complement ? Attache(Noeud(m[0]), Noeud(m[1]), 85) : Noeud(m[0]);
        e = Noeud(m[2]);
        e->MetsMarques(q.marques);
        Frais();
    }
    SArbre* n = nullptr;
    SArbre* e = nullptr;
};

TEST_F(EpitheteBloquee, AMarkedEpithetBeforeTheCommaClosingTheComplementTakesTheMarksThenGoesOn)
{
    // All four requirements: the marks are added, steps 5-6 answer (N does
    // not precede E: C lies between them, so the epithet stays blocked).
    Construit({});
    EXPECT_TRUE(EpitheteEstBloquee(n, e));
    EXPECT_EQ(Candidat()->marquesAAjouter & 0x1000000, 0x1000000u);
    EXPECT_EQ(Candidat()->marquesEtatAAjouter & 128, 128u);
    // Without lexical flag 4, step 5 answers false: not blocked.
    Construit({.drapeau4 = false});
    EXPECT_FALSE(EpitheteEstBloquee(n, e));
    EXPECT_EQ(Candidat()->marquesAAjouter & 0x1000000, 0x1000000u);
}

TEST_F(EpitheteBloquee, AMarkedEpithetMissingOneRequirementIsBlockedWithoutMarks)
{
    struct Cas {
        const char* quoi;
        Phrase phrase;
    };
    const Cas cas[] = {
        {"a mark of 0x18F00000 other than 0x200000", {.marques = 0x100000}},
        {"no comma after it", {.virgule = false}},
        {"the noun's last child is no complement 85", {.complement = false}},
    };
    for (const Cas& c : cas) {
        Construit(c.phrase);
        EXPECT_TRUE(EpitheteEstBloquee(n, e)) << c.quoi;
        EXPECT_EQ(Candidat()->marquesAAjouter, 0u) << c.quoi;
        EXPECT_EQ(Candidat()->marquesEtatAAjouter, 0u) << c.quoi;
    }
}

TEST_F(EpitheteBloquee, AMarkFreeEpithetAnswersByItsFlagAndPlace)
{
    // Mark-free, of lexical flag 4: blocked unless N precedes it.
    Construit({.marques = 0});
    EXPECT_TRUE(EpitheteEstBloquee(n, e));
    EXPECT_EQ(Candidat()->marquesAAjouter, 0u);
    const std::vector<MotPhrase*> m = NoeudsLecturesEssai::Phrase(
        {{.debut = 0, .categorie = 45, .forme = "chat"}, {.debut = 1, .categorie = 51, .forme = "noir"}}, 3);
    m[1]->MetsEtatBit4(true);
    EXPECT_FALSE(EpitheteEstBloquee(Noeud(m[0]), Noeud(m[1])));
    m[1]->MetsEtatBit4(false);
    EXPECT_FALSE(EpitheteEstBloquee(Noeud(m[0]), Noeud(m[1])));
}

}  // namespace
