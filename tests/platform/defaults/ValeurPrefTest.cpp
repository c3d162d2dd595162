// Tests of the kept key order of the defaults' dictionaries.

#include "platform/defaults/ValeurPref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plat::ValeurPref;

std::vector<std::string> Cles(const ValeurPref& v)
{
    std::vector<std::string> cles;
    for (const auto* entree : v.DonneEntreesOrdonnees()) cles.push_back(entree->first);
    return cles;
}

TEST(ValeurPref, AjouteGardeLOrdreEtFaitUnDictionnaire)
{
    ValeurPref v = ValeurPref::Entier(3);
    v.Ajoute("z", ValeurPref::Entier(1)).Ajoute("a", ValeurPref::Entier(2)).Ajoute("z", ValeurPref::Entier(5));
    EXPECT_TRUE(v.EstDictionnaire());
    EXPECT_EQ(Cles(v), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(*v.Cherche("z"), ValeurPref::Entier(5));
    // The order is copied with the value, and plays no part in equality.
    ValeurPref copie = v;
    EXPECT_EQ(Cles(copie), Cles(v));
    ValeurPref triee = ValeurPref::DeDictionnaire({{"a", ValeurPref::Entier(2)}, {"z", ValeurPref::Entier(5)}});
    EXPECT_EQ(Cles(triee), (std::vector<std::string>{"a", "z"}));
    EXPECT_EQ(triee, v);
}

TEST(ValeurPref, LOrdreNeMontrePasLesClesRetirees)
{
    ValeurPref v;
    v.Ajoute("b", ValeurPref()).Ajoute("a", ValeurPref()).Ajoute("c", ValeurPref());
    v.ModifieDictionnaire().erase("a");
    v.ModifieDictionnaire()["0"] = ValeurPref();
    EXPECT_EQ(Cles(v), (std::vector<std::string>{"b", "c", "0"}));
    EXPECT_TRUE(ValeurPref::Chaine("x").DonneEntreesOrdonnees().empty());
    // A value made again is a new dictionary, without the old order.
    v = ValeurPref::DeDictionnaire({{"y", ValeurPref()}, {"x", ValeurPref()}});
    EXPECT_EQ(Cles(v), (std::vector<std::string>{"x", "y"}));
}

}  // namespace
