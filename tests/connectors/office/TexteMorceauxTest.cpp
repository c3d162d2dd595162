// The presentation's flat text of pieces: positions to pieces and offsets
// (an empty piece passed over), the ends of the pieces, a range across
// pieces with its line breaks handed out as paragraph ends, a piece patched
// after a correction, and a list that is empty or missing.

#include "connectors/office/TexteMorceaux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"

namespace {

std::string Roman(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageMacRoman);
}

class TexteMorceauxTest : public ::testing::Test {
protected:
    void SetUp() override { texte.MetsListe(&liste); }
    MorceauTexte* Ajoute(const char* t, int32_t diapo, int32_t forme, int32_t colonne = 0, int32_t rangee = 0)
    {
        return texte.AjouteMorceau(liste, colonne, rangee, diapo, forme, t, static_cast<int32_t>(std::strlen(t)));
    }
    Tas tas{1024, 1024};
    Liste liste{&tas};
    TexteMorceaux texte{&tas};
};

TEST_F(TexteMorceauxTest, PositionsFindTheirPieceAndAnEmptyPieceIsPassedOver)
{
    MorceauTexte* a = Ajoute("Chat", 1, 1);
    Ajoute("", 1, 2);
    MorceauTexte* c = Ajoute("Rat", 2, 1);
    EXPECT_EQ(texte.LongueurTotale(), 7);
    struct Cas {
        int32_t pos;
        MorceauTexte* morceau;
        int32_t decalage;
    };
    for (const Cas& k : {Cas{0, a, 0}, Cas{3, a, 3}, Cas{4, c, 0}, Cas{6, c, 2}, Cas{7, c, 3}, Cas{50, c, 46}}) {
        EXPECT_EQ(texte.DonneMorceau(k.pos), k.morceau) << k.pos;
        EXPECT_EQ(texte.DonneDecalageDansMorceau(k.pos), k.decalage) << k.pos;
    }
    EXPECT_EQ(texte.DonneDebutMorceau(c), 4);
    EXPECT_EQ(texte.DonnePosFinBoite(2, 99), 4);
    EXPECT_EQ(texte.DonnePosFinBoite(4, 99), 7);
    EXPECT_EQ(texte.DonnePosFinBoite(7, 99), 99);  // past the pieces: the document end
}

TEST_F(TexteMorceauxTest, ARangeAcrossPiecesHasNothingBetweenThem)
{
    Ajoute("Le chat\x0B", 1, 1);
    Ajoute("dort", 1, 2, 1, 1);
    Ajoute(" bien.", 1, 2, 2, 1);
    UniChaine t;
    texte.DonneTexteSelectionnay(3, 14, t);
    EXPECT_EQ(Roman(t), "chat\rdort b");
    texte.DonneTexteSelectionnay(0, 4, t);
    EXPECT_EQ(Roman(t), "Le c");
    texte.DonneTexteSelectionnay(8, 10, t);
    EXPECT_EQ(Roman(t), "do");
    texte.DonneTexteSelectionnay(12, 40, t);  // past the end: what the pieces hold
    EXPECT_EQ(Roman(t), " bien.");
    texte.DonneTexteSelectionnay(5, 5, t);
    EXPECT_EQ(Roman(t), "");
    // The piece keeps its line break.
    EXPECT_EQ(std::string(texte.DonneMorceau(0)->DonneTexte()), "Le chat\x0B");
}

TEST_F(TexteMorceauxTest, APatchedPieceMovesTheLaterStarts)
{
    MorceauTexte* a = Ajoute("Les enfantss jouent.", 1, 1);
    MorceauTexte* b = Ajoute("Fin.", 1, 2);
    // «enfantss» (4..12 of the flat text) becomes «enfant»: eight bytes
    // replaced by six.
    texte.RemplaceDansMorceau(a, 4, 12, -2, "enfant");
    EXPECT_EQ(std::string(a->DonneTexte()), "Les enfant jouent.");
    EXPECT_EQ(a->DonneLongueur(), 18);
    EXPECT_EQ(texte.DonneDebutMorceau(b), 18);
    EXPECT_EQ(texte.DonneMorceau(18), b);
    // The last bytes of a piece: nothing after the new text.
    texte.RemplaceDansMorceau(b, 21, 22, 1, "!!");
    EXPECT_EQ(std::string(b->DonneTexte()), "Fin!!");
    EXPECT_EQ(texte.LongueurTotale(), 23);
    // A range or a change that does not fit the piece writes nothing past
    // it: the length is what the text holds.
    texte.RemplaceDansMorceau(b, 20, 90, 0, "");
    EXPECT_EQ(std::string(b->DonneTexte()), "Fi");
    EXPECT_EQ(b->DonneLongueur(), 2);
}

TEST_F(TexteMorceauxTest, NoListOrAnEmptyOneTouchesNothing)
{
    UniChaine t = UniChaine("avant", UniChaine::kCodageUTF8);
    for (Liste* l : {static_cast<Liste*>(nullptr), &liste}) {
        texte.MetsListe(l);
        EXPECT_EQ(texte.DonneMorceau(3), nullptr);
        EXPECT_EQ(texte.DonneDecalageDansMorceau(3), 0);
        EXPECT_EQ(texte.DonnePosFinBoite(3, 12), 12);
        EXPECT_EQ(texte.LongueurTotale(), 0);
        texte.DonneTexteSelectionnay(0, 5, t);
        EXPECT_EQ(Roman(t), "");
        texte.RemplaceDansMorceau(nullptr, 0, 2, 1, "abc");
    }
}

}  // namespace

// The pieces' ends kept between searches follow every change of the list:
// a patch, an append, another list, a list emptied and filled again.
TEST_F(TexteMorceauxTest, TheKeptEndsFollowTheListsChanges)
{
    MorceauTexte* a = Ajoute("abcde", 1, 1);
    MorceauTexte* b = Ajoute("fg", 1, 2);
    EXPECT_EQ(texte.DonneMorceau(5), b);
    // 5 bytes by 3: position 3 is now the second piece's.
    texte.RemplaceDansMorceau(a, 1, 4, -2, "X");
    EXPECT_EQ(a->DonneLongueur(), 3);
    EXPECT_EQ(texte.DonneMorceau(3), b);
    EXPECT_EQ(texte.DonneMorceau(2), a);
    MorceauTexte* c = Ajoute("hij", 2, 1);
    EXPECT_EQ(texte.DonneMorceau(5), c);
    Liste autre{&tas};
    MorceauTexte* d = texte.AjouteMorceau(autre, 0, 0, 3, 1, "z", 1);
    texte.MetsListe(&autre);
    EXPECT_EQ(texte.DonneMorceau(5), d);
    texte.MetsListe(&liste);
    EXPECT_EQ(texte.DonneMorceau(5), c);
    liste.Vide();
    EXPECT_EQ(texte.DonneMorceau(0), nullptr);
    MorceauTexte* e = Ajoute("kl", 4, 1);
    EXPECT_EQ(texte.DonneMorceau(1), e);
}
