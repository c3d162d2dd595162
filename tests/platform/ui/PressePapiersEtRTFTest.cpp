// Pasteboards and styled text through RTF.

#include <gtest/gtest.h>

#include "platform/ui/ConversionRTF.h"
#include "platform/ui/PressePapiers.h"

namespace {

using namespace plat::ui;

TEST(PressePapiersEtRTF, TypesEtDonnees)
{
    auto& pp = PressePapiers::DeNom("essai-types");
    EXPECT_EQ(&pp, &PressePapiers::DeNom("essai-types"));
    EXPECT_NE(&PressePapiers::General(), &PressePapiers::Recherche());
    // Keeps the change count: only declaring raises it here, as the two MetsDonnees that follow
    // leave it at n and the next declaration returns n + 1.
    const long n = pp.DeclareTypes({PressePapiers::kTypeTexte});
    pp.MetsDonnees(PressePapiers::kTypeTexte, "bonjour");
    // This type was not declared; giving it data adds it to the list, after the declared one.
    pp.MetsDonnees("DMotPBoardType", "mot");
    EXPECT_EQ(pp.Types(), (std::vector<std::string>{PressePapiers::kTypeTexte, "DMotPBoardType"}));
    EXPECT_EQ(pp.Donnees(PressePapiers::kTypeTexte), "bonjour");
    EXPECT_FALSE(pp.Donnees(PressePapiers::kTypeRTF));
    // Declaring no types also drops the data held so far.
    EXPECT_EQ(pp.DeclareTypes({}), n + 1);
    EXPECT_FALSE(pp.Donnees(PressePapiers::kTypeTexte));
}

TEST(PressePapiersEtRTF, LesPressePapiersNommesGardentLeurTexte)
{
    // The four named ones are distinct and stay the same.
    std::vector<PressePapiers*> nommes{&PressePapiers::General(), &PressePapiers::Recherche(),
                                       &PressePapiers::Services(), &PressePapiers::Glisser()};
    for (std::size_t i = 0; i < nommes.size(); ++i)
        for (std::size_t j = i + 1; j < nommes.size(); ++j) EXPECT_NE(nommes[i], nommes[j]);
    EXPECT_EQ(&PressePapiers::Services(), &PressePapiers::DeNom("services"));
    EXPECT_EQ(&PressePapiers::Glisser(), &PressePapiers::DeNom("drag"));
    // A pasteboard lives on under its name, so this one must be used by no other test, or the
    // first check could find a text.
    auto& pp = PressePapiers::DeNom("essai-chaine");
    EXPECT_FALSE(pp.Chaine()) << "no text: none, not an empty one";
    pp.DeclareTypes({PressePapiers::kTypeRTF});
    pp.MetsDonnees(PressePapiers::kTypeRTF, "{\\rtf1}");
    const long avant = pp.CompteChangements();
    // Sets the text in place of everything there, so the RTF type declared above goes.
    pp.MetsChaine("maison");
    EXPECT_EQ(pp.Chaine(), "maison");
    EXPECT_EQ(pp.Types(), (std::vector<std::string>{PressePapiers::kTypeTexte})) << "the text alone";
    EXPECT_GT(pp.CompteChangements(), avant);
}

TEST(PressePapiersEtRTF, TexteAttribueAllerRetour)
{
    AttributsTexte a;
    a.police = Police{"Times", 12, true, false};
    a.premierPlan = Couleur{1, 0, 0, 1};
    a.soulignement = StyleSoulignement::Simple;
    a.alignement = AlignementParagraphe::Centre;
    AttributsTexte b;
    b.exposant = 1;
    b.lien = "http://ex.org";
    b.arrierePlan = Couleur{0, 0, 1, 1};
    // Two runs with different attributes, the second with accented letters, so the comparison
    // covers changes of style and characters beyond ASCII.
    TexteAttribue t("Titre ", a);
    t.Ajoute(TexteAttribue("d\xc3\xa9j\xc3\xa0", b));
    auto lu = ConversionRTF::Lis(ConversionRTF::Ecris(t));
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, t);
    // A cut header gives no text at all, not an empty one.
    EXPECT_FALSE(ConversionRTF::Lis("{\\rt"));
}

}  // namespace
