// HTML fragments as attributed text: empty, bold in the bold small system
// font, italic, underline, line breaks and paragraphs, colours, links, the
// paragraph codes, and broken markup.
#include "app/shell/TexteAttribueDeHTML.h"

#include <gtest/gtest.h>

using plat::ui::AttributsTexte;

namespace {

const AttributsTexte& A(const plat::ui::TexteAttribue& t, const std::string& mot)
{
    const size_t i = t.Texte().find(mot);
    EXPECT_NE(i, std::string::npos) << mot << " in " << t.Texte();
    return t.AttributsA(static_cast<long>(i == std::string::npos ? 0 : i)).Attributs();
}

}  // namespace

TEST(TexteAttribueDeHTML, UnFragmentDonneSesStylesDansLaPetitePoliceSysteme)
{
    EXPECT_EQ(TexteAttribueDeHTML("", 0, 4).Longueur(), 0);

    const plat::ui::TexteAttribue t = TexteAttribueDeHTML(
        "<p>Un <b>mot</b> <i>penché</i>, <u>souligné</u><br>et <font color=\"#ff0000\">rouge</font>"
        " <span style=\"color:#00f\">bleu</span></p><p><a href=\"https://exemple.org/\">lien</a> &amp; fin</p>",
        0, 0);
    EXPECT_EQ(t.Texte(), "Un mot penché, souligné\net rouge bleu\nlien & fin");
    const AttributsTexte& normal = A(t, "Un");
    ASSERT_TRUE(normal.police.has_value());
    EXPECT_EQ(*normal.police, (plat::ui::Police{"system", 11, false, false}));
    EXPECT_EQ(*A(t, "mot").police, (plat::ui::Police{"system", 11, true, false})) << "the bold small system font";
    EXPECT_TRUE(A(t, "penché").police->italique);
    EXPECT_EQ(A(t, "souligné").soulignement, plat::ui::StyleSoulignement::Simple);
    EXPECT_EQ(A(t, "rouge").premierPlan, (plat::ui::Couleur{1, 0, 0, 1}));
    EXPECT_EQ(A(t, "bleu").premierPlan, (plat::ui::Couleur{0, 0, 1, 1}));
    EXPECT_EQ(A(t, "lien").lien, "https://exemple.org/");
    EXPECT_EQ(A(t, "fin").lien, "");
    EXPECT_EQ(A(t, "Un").alignement, plat::ui::AlignementParagraphe::Naturel) << "codes 0, 0: nothing applied";

    const plat::ui::TexteAttribue tronque = TexteAttribueDeHTML("<b>gras</b> texte", 0, 4);
    EXPECT_EQ(A(tronque, "texte").coupure, plat::ui::ModeCoupure::TronqueFin);
    EXPECT_EQ(A(tronque, "gras").alignement, plat::ui::AlignementParagraphe::Gauche);
    EXPECT_TRUE(A(tronque, "gras").police->gras);

    // Broken markup is read as far as it goes.
    EXPECT_EQ(TexteAttribueDeHTML("<b>ouvert <i>sans fin", 0, 0).Texte(), "ouvert sans fin");
    // Bytes that are not UTF-8 are dropped: the text stays UTF-8.
    EXPECT_EQ(TexteAttribueDeHTML("<p>a\xff\xfe <b>b</b> \xc3\xa9t\xc3\xa9</p>", 0, 0).Texte(), "a b été");
    EXPECT_EQ(TexteAttribueDeHTML("<<>>\x01", 0, 0).Longueur() >= 0, true);
}
