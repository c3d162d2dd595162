/*
 * Checks the lookup that turns a settings tag and a choice into a help text. A tag may have a text
 * for each choice, one text whatever the choice, or none, in which case the general hint comes
 * back. Expected texts with accents go through the _mr literal, so that they are compared as Mac
 * Roman bytes.
 */
#include "settings/DescriptionsReglages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/bytes/LitteralMacRoman.h"

TEST(DescriptionsReglages, TagsAndChoicesSelectTheirTexts)
{
    const std::string belgeToutes = DonneDescriptionReglage(4221, 2);
    EXPECT_EQ(std::string(DonneDescriptionReglage(4221, 0)),
              "Ne signale pas les belgicismes (expressions propres à la Belgique; ex.: «savonnée» pour «eau "
              "savonneuse»)."_mr);
    EXPECT_NE(belgeToutes, DonneDescriptionReglage(4221, 0));
    EXPECT_EQ(std::string(DonneDescriptionReglage(4680, 0)), DonneDescriptionReglage(4702, 0));
    const std::string aide = "Glissez le curseur sur chaque réglage pour plus de détails."_mr;
    for (int tag : {0, 1, 4100, 9999, -3}) EXPECT_EQ(DonneDescriptionReglage(tag, 0), aide) << tag;
    EXPECT_EQ(std::string(DonneDescriptionReglage(7, 0)),
              "Cliquez ici pour remettre les valeurs de défaut sur le panneau courant."_mr);
    EXPECT_EQ(std::string(DonneDescriptionReglage(8, 0)),
              "Cliquez ici pour choisir un jeu prédéfini de réglages.\vR\vR\vGAttention !\vg Chaque jeu modifie un "
              "ensemble de réglages sur plusieurs panneaux."_mr);
    EXPECT_EQ(std::string(DonneDescriptionReglage(4502, 0)),
              "Ne signale pas les endroits où une virgule pourrait être requise."_mr);
    EXPECT_EQ(std::string(DonneDescriptionReglage(4502, 2)),
              "Signale tous les endroits où une virgule pourrait être requise, quel que soit le contexte."_mr);
    // A fixed tag ignores the choice; a choice beyond the table falls back.
    EXPECT_EQ(std::string(DonneDescriptionReglage(4104, 5)), DonneDescriptionReglage(4104, 0));
    // 1000000 and -1 lie on either side of the choices held for this tag; both must give the hint
    // and not an entry read outside the table.
    EXPECT_EQ(DonneDescriptionReglage(5502, 1000000), aide);
    EXPECT_EQ(DonneDescriptionReglage(5502, -1), aide);
}

TEST(DescriptionsReglages, EveryThreeStateControlHasThreeDistinctTexts)
{
    for (int tag : {4221, 4222, 4223, 4224, 4225, 4226, 4302, 4306, 4351, 4371, 4379, 4402, 4405}) {
        std::set<std::string> textes;
        // The set merges equal texts, so a size of 3 proves that choices 0, 1 and 2 differ; one
        // repeated text would give 2.
        for (int choix = 0; choix < 3; ++choix) textes.insert(DonneDescriptionReglage(tag, choix));
        EXPECT_EQ(textes.size(), 3u) << tag;
    }
}
