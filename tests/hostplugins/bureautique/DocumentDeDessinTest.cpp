// The shapes' texts of a drawing's pages as one text.
#include <gtest/gtest.h>

#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>

#include "hostplugins/bureautique/DocumentDeDessin.h"
#include "tests/hostplugins/bureautique/DessinEssai.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using essai::EnUtf8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// The default bounds of -1 ask for the whole text; otherwise the text runs from a up to, but not
// including, b.
std::string TexteDe(const DocumentDeDessin& dessin, std::int32_t a = -1, std::int32_t b = -1)
{
    std::u16string s;
    dessin.DonneTexte(s, a, b);
    return EnUtf8(s);
}

class DocumentDeDessinTest : public testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so the tests can use monDessin
    // unchecked. TearDown still runs, and resetting a null pointer does nothing.
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        monDessin = std::make_unique<essai::Dessin>();
        ASSERT_TRUE(monDessin->Pret());
    }
    void TearDown() override { monDessin.reset(); }
    // The pages are asked of the document at each call, so EstAJour can compare a model built
    // earlier with the drawing's present state.
    Reference<com::sun::star::container::XIndexAccess> Pages() const
    {
        return Reference<com::sun::star::container::XIndexAccess>(
            Reference<com::sun::star::drawing::XDrawPagesSupplier>(monDessin->Modele(), UNO_QUERY)->getDrawPages(),
            UNO_QUERY);
    }

    std::unique_ptr<essai::Dessin> monDessin;
};

TEST_F(DocumentDeDessinTest, LesFormesDeTexteSeSuiventPageApresPage)
{
    monDessin->Forme(0, "Titre");
    Reference<com::sun::star::drawing::XShape> image = monDessin->Forme(0, nullptr);
    // Page 1 does not exist yet; Forme has it made by asking for it.
    monDessin->Forme(1, "Corps");
    DocumentDeDessin dessin(Pages(), 0);
    ASSERT_EQ(dessin.Formes().size(), 2u);
    // Shapes follow each other without a separator: "Titre" holds 0 to 5 and "Corps" 5 to 10, so
    // position 5 is both an end and a start.
    EXPECT_EQ(dessin.Formes()[0]->Debut(), 0);
    EXPECT_EQ(dessin.Formes()[0]->Fin(), 5);
    EXPECT_EQ(dessin.Formes()[1]->Debut(), 5);
    EXPECT_EQ(dessin.Formes()[1]->Fin(), 10);
    EXPECT_EQ(TexteDe(dessin), "TitreCorps");
    // Positions 2 to 7 take "tre" from the first shape and "Co" from the second; reversed bounds
    // give an empty text, not an error.
    EXPECT_EQ(TexteDe(dessin, 2, 7), "treCo");
    EXPECT_EQ(TexteDe(dessin, 7, 2), "");
    EXPECT_EQ(dessin.DonnePosFinBoite(2), 5);
    // On the shared position 5 the following shape wins, hence its end 10 and not 5.
    EXPECT_EQ(dessin.DonnePosFinBoite(5), 10);
    // The flag settles the shared position: true gives the shape that starts there, false the one
    // that ends there.
    EXPECT_EQ(dessin.Trouve(5, true), dessin.Formes()[1].get());
    EXPECT_EQ(dessin.Trouve(5, false), dessin.Formes()[0].get());
    // The shape without text is not in the model.
    EXPECT_EQ(dessin.TrouveForme(image), nullptr);
    EXPECT_EQ(dessin.TrouveForme(dessin.Formes()[1]->FormeHote()), dessin.Formes()[1].get());
    // Ranges within a shape, none across two.
    ASSERT_TRUE(dessin.DonnePlage(1, 4).is());
    EXPECT_EQ(EnUtf8(dessin.DonnePlage(1, 4)->getString()), "itr");
    // Refused in turn: 3 to 7 crosses the limit at 5, 4 to 2 is reversed, and 8 to 40 runs past
    // the end at 10.
    EXPECT_FALSE(dessin.DonnePlage(3, 7).is());
    EXPECT_FALSE(dessin.DonnePlage(4, 2).is());
    EXPECT_FALSE(dessin.DonnePlage(8, 40).is());
    Forme* forme = nullptr;
    ASSERT_TRUE(dessin.DonnePlageDansForme(6, 8, forme).is());
    EXPECT_EQ(forme, dessin.Formes()[1].get());
}

TEST_F(DocumentDeDessinTest, UneCorrectionDecaleLesFormesSuivantes)
{
    monDessin->Forme(0, "Titre");
    monDessin->Forme(1, "Corps");
    DocumentDeDessin dessin(Pages(), 0);
    // The third argument is the change in length, new text minus replaced range: nothing for the
    // one letter "i" gives -1. The second shape's bounds then move from 5 and 10 to 4 and 9.
    EXPECT_TRUE(dessin.Corrige(1, 2, -1, u""));
    EXPECT_EQ(TexteDe(dessin), "TtreCorps");
    EXPECT_EQ(dessin.Formes()[1]->Debut(), 4);
    EXPECT_EQ(dessin.Formes()[1]->Fin(), 9);
    EXPECT_EQ(dessin.Fin(), 9);
    // A wrong delta is told; a range across two shapes changes nothing.
    EXPECT_FALSE(dessin.Corrige(4, 5, 0, u"Le c"));
    EXPECT_FALSE(dessin.Corrige(2, 6, 0, u"xxxx"));
    // Read from the suite's shape and not from the model, to show that the refused corrections
    // left the document's own text alone.
    EXPECT_EQ(EnUtf8(Reference<com::sun::star::text::XText>(dessin.Formes()[0]->FormeHote(), UNO_QUERY)->getString()),
              "Ttre");
}

// Groups within groups: their shapes take the group's place, in the
// group's order, and a group's bounds are its shapes' in the model.
TEST_F(DocumentDeDessinTest, LesFormesDesGroupesPrennentLeurPlace)
{
    auto a = monDessin->Forme(0, "aa");
    auto b = monDessin->Forme(0, "bbb");
    auto image = monDessin->Forme(0, nullptr);
    auto interieur = monDessin->Groupe(0, {a, b});
    auto c = monDessin->Forme(0, "c");
    auto exterieur = monDessin->Groupe(0, {interieur, image, c});
    auto d = monDessin->Forme(0, "dddd");
    ASSERT_TRUE(exterieur.is());
    // The grouped shapes as the groups hold them.
    auto membres = essai::Dessin::Membres(exterieur);
    ASSERT_EQ(membres.size(), 3u);
    // The outer group is read first because the inner group is itself one of its members; only
    // from that fresh inner group can a and b be fetched. The lookups below need these objects.
    interieur = membres[0];
    image = membres[1];
    c = membres[2];
    membres = essai::Dessin::Membres(interieur);
    ASSERT_EQ(membres.size(), 2u);
    a = membres[0];
    b = membres[1];
    DocumentDeDessin dessin(Pages(), 0);
    // Only the four texts count: "aa" 0 to 2, "bbb" 2 to 5, "c" 5 to 6, "dddd" 6 to 10. The groups
    // and the rectangle add no entry.
    ASSERT_EQ(dessin.Formes().size(), 4u);
    EXPECT_EQ(TexteDe(dessin), "aabbbcdddd");
    EXPECT_EQ(dessin.TrouveForme(c), dessin.Formes()[2].get());
    // A group is no shape of the model, though Bornes can still give the span its members cover.
    EXPECT_EQ(dessin.TrouveForme(exterieur), nullptr);
    struct Cas {
        Reference<com::sun::star::drawing::XShape> forme;
        bool couvre;
        std::int32_t de, a;
    };
    // The inner group spans "aa" and "bbb", 0 to 5, and the outer one adds "c", 0 to 6. The
    // rectangle covers no text, so its two numbers are not compared.
    const Cas cas[] = {
        {interieur, true, 0, 5}, {exterieur, true, 0, 6}, {c, true, 5, 6}, {d, true, 6, 10}, {image, false, 0, 0}};
    for (const Cas& un : cas) {
        // -7 is no valid position, so an output left unwritten cannot pass for an expected 0.
        std::int32_t de = -7, a = -7;
        EXPECT_EQ(dessin.Bornes(un.forme, de, a), un.couvre);
        if (un.couvre) {
            EXPECT_EQ(de, un.de);
            EXPECT_EQ(a, un.a);
        }
    }
    // Being within counts through nested groups (b lies in the inner group) and includes the shape
    // itself, but does not hold the other way round.
    EXPECT_TRUE(dessin.EstDans(b, exterieur));
    EXPECT_TRUE(dessin.EstDans(c, c));
    EXPECT_FALSE(dessin.EstDans(d, exterieur));
    EXPECT_FALSE(dessin.EstDans(exterieur, b));
    // Up to date until a grouped shape's length changes.
    EXPECT_TRUE(dessin.EstAJour(Pages()));
    Reference<com::sun::star::text::XText>(b, UNO_QUERY)->setString(essai::U8("bb"));
    EXPECT_FALSE(dessin.EstAJour(Pages()));
    // The old model does not follow edits made directly in the suite, so a new one is built. There
    // "c" has moved to 4 to 5, which makes 5 the end for position 4.
    DocumentDeDessin relu(Pages(), 0);
    EXPECT_EQ(TexteDe(relu), "aabbcdddd");
    EXPECT_EQ(relu.DonnePosFinBoite(4), 5);
}

TEST_F(DocumentDeDessinTest, SansFormeDeTexteLeModeleEstVide)
{
    monDessin->Forme(0, nullptr);
    // The second argument is the position where the model starts; with no text, its start and end
    // are both 3.
    DocumentDeDessin dessin(Pages(), 3);
    EXPECT_TRUE(dessin.Formes().empty());
    EXPECT_EQ(dessin.Debut(), 3);
    EXPECT_EQ(dessin.Fin(), 3);
    EXPECT_EQ(dessin.DonnePosFinBoite(3), -1);
    EXPECT_EQ(TexteDe(dessin), "");
    // The delta of 1 fits the inserted letter, yet the correction is refused, as there is no shape
    // to receive it.
    EXPECT_FALSE(dessin.Corrige(3, 3, 1, u"x"));
}

}  // namespace
