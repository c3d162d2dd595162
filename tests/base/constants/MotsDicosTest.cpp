/*
 * Exercises the word tables and small text rules used for dictionary articles: pronouns, etymology
 * labels, history marks, text endings, search variants and wildcards. Most checks convert a UTF-8
 * literal with U, call one function and compare the result through Utf8. Several functions edit
 * their argument in place, so those tests keep a named string and look at it after the call.
 */
#include "base/constants/MotsDicos.h"

#include <gtest/gtest.h>

#include "base/constants/ConstantesGlobales.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

TEST(MotsDicos, PronomsDeConjugaison)
{
    EXPECT_EQ(Utf8(kPronomsConjugaison[4]), "elle");
    // Adding one row length moves from a pronoun to its "que" form: indexes 1 and 11 hold "j’" and
    // "que j’". Index 19 is the last used here, and 20 yields an empty text.
    EXPECT_EQ(Utf8(kPronomsConjugaison[4 + kNbPronomsParRangee]), "qu’elle");
    EXPECT_EQ(Utf8(kPronomsConjugaison[1]), "j’");
    EXPECT_EQ(Utf8(kPronomsConjugaison[11]), "que j’");
    EXPECT_EQ(Utf8(kPronomsConjugaison[19]), "qu’elles");
    EXPECT_EQ(Utf8(DonnePronomConjugaison(20)), "");
    EXPECT_EQ(Utf8(kParticuleDElidee), "d’");
}

TEST(MotsDicos, Etymologie)
{
    struct Cas {
        const char* etiquette;
        const char* contraction;
    };
    // Ordinal labels take "à la ", those opening with a vowel, an accented capital or the y of
    // "yod" take "à l’", and the others, the empty label included, take "au ".
    const Cas cas[] = {{"première personne du singulier", "à la "},
                       {"troisième personne", "à la "},
                       {"indicatif", "à l’"},
                       {"Élément", "à l’"},
                       {"yod", "à l’"},
                       {"pluriel", "au "},
                       {"", "au "}};
    for (const Cas& c : cas) EXPECT_EQ(Utf8(DonneContractionEtiquette(U(c.etiquette))), c.contraction) << c.etiquette;
    EXPECT_EQ(Utf8(DonneSorteOrigine(1)), "hérité");
    EXPECT_EQ(Utf8(DonneSorteOrigine(2)), "emprunté");
    EXPECT_EQ(Utf8(DonneSorteOrigine(4)), "créé");
    // Comparing addresses shows that a code without a name returns the shared null string itself,
    // not a temporary.
    EXPECT_EQ(&DonneSorteOrigine(3), &kUniChaineNulle);
}

TEST(MotsDicos, MarquesDeLHistorique)
{
    UniChaine entree = U("chevalier?");
    EXPECT_TRUE(EnleveMarqueIncertitude(entree));
    EXPECT_EQ(Utf8(entree), "chevalier");
    // The result tells whether a mark was removed, so a second call on the same text returns
    // false.
    EXPECT_FALSE(EnleveMarqueIncertitude(entree));
    UniChaine texte = U("**mot*");
    EnleveEtoiles(texte);
    EXPECT_EQ(Utf8(texte), "mot");
    texte = U("***");
    EnleveEtoiles(texte);
    EXPECT_TRUE(texte.EstVide());
}

TEST(MotsDicos, FinsDesTextesReconstruits)
{
    struct Cas {
        const char* source;
        const char* reconstruit;
        const char* attendu;
    };
    // A final colon, semicolon or "..." becomes one ellipsis, keeping any space before it, and a
    // missing ending gains one. Full stop, question and exclamation marks stay. In the last row
    // only the source differs in kind, and the colon is kept: the source takes part in the
    // decision.
    const Cas cas[] = {
        {"un texte", "il dit :", "il dit …"}, {"un texte", "il dit;", "il dit…"},
        {"un texte", "il dit...", "il dit…"}, {"un texte", "il dit.", "il dit."},
        {"un texte", "il dit ?", "il dit ?"}, {"un texte", "il dit!", "il dit!"},
        {"un texte", "il dit", "il dit…"},    {"un texte", "il dit…", "il dit…"},
        {"texte", "il dit:", "il dit:"},
    };
    for (const Cas& c : cas) {
        UniChaine texte = U(c.reconstruit);
        NormaliseFinTexte(U(c.source), texte);
        EXPECT_EQ(Utf8(texte), c.attendu) << c.reconstruit;
    }
}

TEST(MotsDicos, TextesDeRecherche)
{
    EXPECT_EQ(Utf8(DonneTexteRecherche(U("{}"))), "{}");
    EXPECT_EQ(Utf8(DonneTexteRecherche(U("{abc}"))), "abc");
    EXPECT_EQ(Utf8(DonneTexteRecherche(U("{abc"))), "{abc");
    struct Cas {
        const char* mot;
        const char* variante;
    };
    // The prefix is recognised whatever its case, but its replacement has a fixed spelling and the
    // rest is kept as typed: "SAINT-JEAN" gives "St-JEAN".
    const Cas cas[] = {
        {"St-Jean", "Saint-Jean"}, {"Saint-Jean", "St-Jean"}, {"st-jean", "Saint-jean"}, {"SAINT-JEAN", "St-JEAN"}};
    for (const Cas& c : cas) {
        UniChaine variante;
        EXPECT_TRUE(DonneVarianteSaint(U(c.mot), variante)) << c.mot;
        EXPECT_EQ(Utf8(variante), c.variante);
    }
    UniChaine variante;
    EXPECT_FALSE(DonneVarianteSaint(U("Sa"), variante));
    EXPECT_FALSE(DonneVarianteSaint(U("Paris"), variante));
}

TEST(MotsDicos, JokersEtZones)
{
    UniChaine motif = U("a***b**c*");
    ReduisJokers(motif);
    EXPECT_EQ(Utf8(motif), "a*b*c*");
    EXPECT_EQ(Utf8(DonneNomZone(0)), "Rien");
    EXPECT_EQ(Utf8(DonneNomZone(11)), "DefDuneLocutionFautive");
    EXPECT_EQ(Utf8(DonneNomZone(13)), "ExempleLocution");
    EXPECT_TRUE(DonneNomZone(14).EstVide());
    EXPECT_EQ(&DonneNomZone(255), &kUniChaineNulle);
}
