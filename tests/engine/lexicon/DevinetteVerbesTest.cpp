/*
 * Checks how a conjugated French form is traced back to candidate stems and to a numbered
 * conjugation model. The model is first checked from a stem and ending given directly, then
 * through the candidates that DevineLemme fills in, each carrying the ending rule it came from.
 * Candidats makes that call and ParRegle picks out the candidate of one rule, so most checks do
 * not depend on its rank. The last test goes through an installed deduction, which it removes
 * before it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "engine/lexicon/DevinetteVerbes.h"

namespace {

std::vector<LemmeDevine> Candidats(const char* forme, bool premierSeul = false, bool principalesSeules = false)
{
    // DevineLemme gets a bare pointer and no capacity, so the buffer is sized for the whole rule
    // table up front and cut down to the reported count afterwards.
    std::vector<LemmeDevine> sortie(kNbReglesTerminaisons);
    // Starts at a value that cannot be a count: left unwritten, it would make the resize below
    // throw.
    int nb = -1;
    const bool ok = DevineLemme(forme, -1, sortie.data(), nb, premierSeul, principalesSeules);
    EXPECT_EQ(ok, nb > 0);
    sortie.resize(static_cast<std::size_t>(nb));
    return sortie;
}

// A copy of the candidate of the rule with the given ending (null when
// none).
std::shared_ptr<LemmeDevine> ParRegle(const std::vector<LemmeDevine>& c, const char* terminaison)
{
    for (const LemmeDevine& l : c)
        if (std::string(l.maRegle.terminaison) == terminaison) return std::make_shared<LemmeDevine>(l);
    // Returning a copy lets callers pass a temporary list, as in ParRegle(Candidats("battue"),
    // "ue"), and still read the result afterwards.
    return nullptr;
}

TEST(DevineModele, ListesEtPaires)
{
    // The stem and the ending count as one text wherever it is cut: "cacheter" with an empty
    // ending still gets a model of its own, 32. Length -1 means the whole string.
    struct Cas {
        const char* radical;
        const char* terminaison;
        int modele;
    };
    const Cas cas[] = {
        {"rappel", "er", 42},   {"appel", "er", 42}, {"aim", "er", 28},    {"céd"_mr, "er", 47},
        {"jet", "er", 44},      {"ficel", "er", 30}, {"cacheter", "", 32}, {"interpell", "er", 55},
        {"interpel", "er", 55}, {"mod", "eler", 29}, {"achet", "er", 31},  {"pes", "er", 72},
        {"", "", 28},           {"er", "", 28},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DevineModele(c.radical, -1, c.terminaison, -1), c.modele) << c.radical << "+" << c.terminaison;
    // Counted lengths.
    EXPECT_EQ(DevineModele("jetxxx", 3, "erzz", 2), 44);
    // A very long stem keeps its end.
    const std::string longue = std::string(1000, 'a') + "rappel";
    EXPECT_EQ(DevineModele(longue.c_str(), -1, "er", -1), 42);
}

TEST(DevineLemme, AlternancesDuPremierGroupe)
{
    // remplace is how many letters leave the end of the stem, and texte is what takes their place.
    // For "jette", removing "e" leaves "jett"; dropping 3 letters and adding "et" gives "jet". For
    // "mangeons", "mange" loses 1 letter and gains nothing: "mang".
    struct Cas {
        const char* forme;
        const char* terminaison;  // rule of the candidate
        int modele;
        bool alternance;
        int remplace;
        const char* texte;
        bool second;
    };
    // A text can be set with nothing to replace: "cédons" has "éd" with a count of 0, so the text
    // alone does not signal an alternation.
    const Cas cas[] = {
        {"jette", "e", 44, true, 3, "et", false},      {"cède"_mr, "e", 47, true, 2, "éd"_mr, true},
        {"plaçons"_mr, "ons", 33, true, 1, "c", true}, {"mangeons", "ons", 36, true, 1, "", true},
        {"essuie", "e", 40, true, 1, "y", true},       {"dèze"_mr, "e", 62, true, 2, "éz"_mr, true},
        {"table", "e", 28, false, 0, "", true},        {"cédons"_mr, "ons", 47, false, 0, "éd"_mr, true},
        {"appelle", "e", 42, true, 3, "el", false},    {"lèvera"_mr, "era", 28, false, 0, "", true},
    };
    for (const Cas& c : cas) {
        const auto candidats = Candidats(c.forme);
        const auto l = ParRegle(candidats, c.terminaison);
        ASSERT_NE(l, nullptr) << c.forme;
        EXPECT_EQ(l->monModele, c.modele) << c.forme;
        EXPECT_EQ(l->monAlternance, c.alternance) << c.forme;
        EXPECT_EQ(l->monNbARemplacer, c.remplace) << c.forme;
        EXPECT_STREQ(l->monTexte, c.texte) << c.forme;
        // The count is in bytes, which equals letters here because Mac Roman stores "é" in one
        // byte.
        EXPECT_EQ(l->monNbGardes, static_cast<int>(std::string(c.texte).size())) << c.forme;
        EXPECT_EQ(l->monSecondDrapeau, c.second) << c.forme;
        EXPECT_TRUE(l->monPremierDrapeau) << c.forme;
    }
}

TEST(DevineLemme, FormesRefuseesEtOrdre)
{
    EXPECT_TRUE(Candidats("met").empty());
    EXPECT_TRUE(Candidats("parlo").empty());
    EXPECT_TRUE(Candidats("").empty());
    // A nonzero start shows that a refused call resets the count itself.
    int nb = 7;
    EXPECT_FALSE(DevineLemme(nullptr, 0, nullptr, nb, false, false));
    EXPECT_EQ(nb, 0);

    // "parlerait": the rules in table order, and only the first with
    // premierSeul.
    const auto tous = Candidats("parlerait");
    ASSERT_GE(tous.size(), 2u);
    EXPECT_STREQ(tous[0].maRegle.terminaison, "erait");
    EXPECT_EQ(tous[0].monModele, 28);
    // "parlerait" has 9 letters and "erait" 5, which leaves the 4 of "parl".
    EXPECT_EQ(tous[0].maLongueurRadical, 4);
    const auto premier = Candidats("parlerait", true);
    ASSERT_EQ(premier.size(), 1u);
    EXPECT_STREQ(premier[0].maRegle.terminaison, "erait");

    // Main rules only: "t" (weights 0x2C ...) is not tried.
    EXPECT_NE(ParRegle(Candidats("finit"), "t"), nullptr);
    EXPECT_EQ(ParRegle(Candidats("finit", false, true), "t"), nullptr);
}

TEST(DevineLemme, GroupesEtVariantes)
{
    // Second group: a stem ending in a vowel is refused except for the
    // infinitive.
    const auto finir = Candidats("finir");
    const auto ir = ParRegle(finir, "ir");
    ASSERT_NE(ir, nullptr);
    EXPECT_EQ(ir->monModele, 76);
    // "jouira" leaves "jou", ending in a vowel; "finira" leaves "fin" and is accepted.
    EXPECT_EQ(ParRegle(Candidats("jouira"), "ira"), nullptr);
    EXPECT_NE(ParRegle(Candidats("finira"), "ira"), nullptr);
    // Group 2, variant 9: refused after q or g.
    EXPECT_EQ(ParRegle(Candidats("manque"), "ue"), nullptr);
    EXPECT_EQ(ParRegle(Candidats("fatigue"), "ue"), nullptr);
    const auto ue = ParRegle(Candidats("battue"), "ue");
    ASSERT_NE(ue, nullptr);
    EXPECT_EQ(ue->monModele, 75);
    // Group 4.
    const auto dre = ParRegle(Candidats("vendre"), "dre");
    ASSERT_NE(dre, nullptr);
    EXPECT_EQ(dre->monModele, 77);
    // Variant 8 clears the second flag, variant 7 the first.
    const auto asse = ParRegle(Candidats("parlassé"_mr), "assé"_mr);
    ASSERT_NE(asse, nullptr);
    EXPECT_FALSE(asse->monSecondDrapeau);
    const auto assee = ParRegle(Candidats("parlassè"_mr), "assè"_mr);
    ASSERT_NE(assee, nullptr);
    EXPECT_FALSE(assee->monPremierDrapeau);
    // Variant 3 skips stems in c or g; variant 2 skips stems in ç.
    EXPECT_EQ(ParRegle(Candidats("placons"), "ons"), nullptr);
    // "plaçez" leaves "plaç" before "ez", while the same stem before "ons" is accepted in
    // "plaçons" above.
    EXPECT_EQ(ParRegle(Candidats("plaçez"_mr), "ez"), nullptr);
    // Variant 5 (infinitive).
    const auto er = ParRegle(Candidats("céder"_mr), "er");
    ASSERT_NE(er, nullptr);
    EXPECT_EQ(er->monModele, 47);
    EXPECT_EQ(ParRegle(Candidats("placer"), "er")->monModele, 33);
}

TEST(DevineLemme, ModeleVerbeUsager)
{
    // The answer is the personal dictionary's model of the deduced
    // conjugation number (42 for «rappeler»).
    InstalleModeleVerbeUsager();
    int modele = 0;
    EXPECT_TRUE(DevineModeleVerbeUsager("rappeler", -1, modele));
    EXPECT_EQ(modele, DonneModeleDeCodeConjugaison(42));
    // Without this check, the equality above would also hold if both sides were the out-of-table
    // value.
    EXPECT_NE(modele, kModeleVerbeHorsTable);
    EXPECT_FALSE(DevineModeleVerbeUsager("chat", -1, modele));
    // Removing the deduction makes the word found above fail, and keeps it from staying installed
    // for tests that run later.
    InstalleDeductionModeleVerbe(nullptr);
    EXPECT_FALSE(DevineModeleVerbeUsager("rappeler", -1, modele));
}

}  // namespace
