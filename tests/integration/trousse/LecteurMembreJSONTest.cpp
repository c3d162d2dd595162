#include "integration/trousse/LecteurMembreJSON.h"

#include <gtest/gtest.h>

#include "platform/foundation/JSON.h"

namespace {

using integ::LecteurMembreJSON;
const std::vector<std::string> kChemin = {"extensions", "settings", "abc"};

struct Cas {
    std::string texte;
    bool objet;
    std::optional<std::string> valeur;  // the member's value, as JSON text
};

TEST(LecteurMembreJSON, TheMemberOnThePathAsTheWholeReadingGivesIt)
{
    const std::vector<Cas> cas = {
        {R"({"extensions": {"settings": {"abc": {"state": 1, "path": "abc/7.6.0_0"}}}})", true,
         R"({"state": 1, "path": "abc/7.6.0_0"})"},
        // Other members passed over: strings holding brackets, quotes and
        // escapes, nested arrays and objects, numbers and literals.
        {R"({"a": "}{\"[", "b": [1, [2, {"c": "]"}]], "d": -1.5e3, "e": null, "extensions": {"x": true,)"
         R"( "settings": {"zzz": {}, "abc": [1, "deux"]}}})",
         true, R"([1, "deux"])"},
        // Names with escapes are decoded before they are compared.
        {R"({"ext\u0065nsions": {"settings": {"\u0061bc": "oui"}}})", true, R"("oui")"},
        {"\t{ \"extensions\" :{\"settings\":{\"abc\":12}}}\n", true, "12"},
        // No such member: an object, no value.
        {R"({"extensions": {"settings": {"abd": 1}}})", true, std::nullopt},
        {R"({"extensions": {}})", true, std::nullopt},
        {"{}", true, std::nullopt},
        // A value on the path that is no object.
        {R"({"extensions": {"settings": [1, 2]}})", true, std::nullopt},
        {R"({"extensions": "settings"})", true, std::nullopt},
        // No object, or a structure broken before the member.
        {"[]", false, std::nullopt},
        {"", false, std::nullopt},
        {"{pas du JSON", false, std::nullopt},
        {R"({"a": "jamais fermée)", false, std::nullopt},
        {R"({"a": [1, 2)", false, std::nullopt},
        {R"({"a" 1})", false, std::nullopt},
        {R"({"a": 1 "extensions": {}})", false, std::nullopt},
        {R"({"extensions": {"settings": {"abc": )", false, std::nullopt},
        // The member itself is read strictly.
        {R"({"extensions": {"settings": {"abc": {"state": 1,}}}})", false, std::nullopt},
        {R"({"extensions": {"settings": {"abc": tru}}})", false, std::nullopt},
    };
    for (const Cas& c : cas) {
        const auto r = LecteurMembreJSON::Membre(c.texte, kChemin);
        EXPECT_EQ(r.objet, c.objet) << c.texte;
        ASSERT_EQ(r.valeur.has_value(), c.valeur.has_value()) << c.texte;
        if (c.valeur) {
            EXPECT_EQ(*r.valeur, *plat::JSON::Lis(*c.valeur)) << c.texte;
        }
        // Where the whole text reads, the member is the whole reading's.
        if (const auto entier = plat::JSON::Lis(c.texte); entier && entier->EstDictionnaire()) {
            const plat::ValeurPref* v = &*entier;
            for (const auto& cle : kChemin) v = v && v->EstDictionnaire() ? v->Cherche(cle) : nullptr;
            EXPECT_EQ(r.valeur.has_value(), v != nullptr) << c.texte;
            if (v && r.valeur) {
                EXPECT_EQ(*r.valeur, *v) << c.texte;
            }
        }
    }
}

TEST(LecteurMembreJSON, DeepNestingPassedOverWithoutLimit)
{
    const std::string profond = std::string(100000, '[') + std::string(100000, ']');
    const auto r =
        LecteurMembreJSON::Membre(R"({"a": )" + profond + R"(, "extensions": {"settings": {"abc": 1}}})", kChemin);
    EXPECT_TRUE(r.objet);
    ASSERT_TRUE(r.valeur);
    EXPECT_EQ(*r.valeur, plat::ValeurPref::Entier(1));
    EXPECT_FALSE(LecteurMembreJSON::Membre(R"({"a": )" + std::string(100000, '['), kChemin).objet);
}

}  // namespace
