// The ranking of the search results (one case per criterion, each seen from
// both sides), the rank of the inflection codes, the display order, the
// gentilé's two readings, the bounded list emptied best first and the
// diagnostic printers.
#include "dictionaries/CompareInfoPourFormeDico.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "base/text/TamponMemoire.h"
#include "dictionaries/AjouteFormeResultat.h"

namespace {

UniChaine U(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

bdx::InfoPourFormeDico Fiche(const char* forme, uint32_t categ = 45, uint32_t freq = 30, uint32_t booleens = 0,
                             std::initializer_list<uint8_t> codes = {})
{
    bdx::InfoPourFormeDico info;
    info.maForme = U(forme);
    info.maCateg = categ;
    info.maFreq = freq;
    info.booleens = booleens;
    for (uint8_t c : codes) info.mesNosFlexions.AjouteFin(c);
    return info;
}

struct CasRang {
    const char* nom;
    const char* vedette;
    uint32_t favorise;
    bdx::InfoPourFormeDico premier;  // must rank before second
    bdx::InfoPourFormeDico second;
};

}  // namespace

TEST(CompareInfoPourFormeDico, ChaqueCritereDansSonOrdre)
{
    const CasRang cas[] = {
        // 1 beats everything after it: the accent-and-case equal form, rarer
        // and flagged "after", still first.
        {"egal-sans-accents", "ecole", 0, Fiche("École", 45, 1, 0x020), Fiche("ecoles", 45, 90)},
        // 2: an affix after a word, even an exact one.
        {"affixe-apres", "anti", 0, Fiche("antique", 51, 10), Fiche("anti-", 2, 90)},
        // 3: among accent-equal forms, the exact one first.
        {"exact", "été", 0, Fiche("été", 45, 10), Fiche("ete", 45, 90)},
        // 4: 0x004 after.
        {"cachee-apres", "ma", 0, Fiche("maison", 45, 10), Fiche("mais", 45, 90, 0x004)},
        // 5: 0x020 after.
        {"apres", "ma", 0, Fiche("maison", 45, 10), Fiche("mais", 45, 90, 0x020)},
        // 6: the favoured category first.
        {"categorie-favorisee", "ma", 151, Fiche("manger", 151, 10, 0, {0}), Fiche("maison", 45, 90)},
        // 7: 0x008 first.
        {"courante", "ma", 0, Fiche("maison", 45, 10, 0x008), Fiche("mais", 45, 90)},
        // 8: a verb form without code 42 after a noun, whatever its frequency.
        {"verbe-apres-nom", "man", 0, Fiche("manche", 45, 10), Fiche("mange", 151, 90, 0, {3, 7})},
        // 8: ... and after an adjective.
        {"verbe-apres-adjectif", "man", 0, Fiche("manchot", 51, 10), Fiche("mange", 151, 90, 0, {3})},
        // 9: a verb with code 42 is ranked by its frequency.
        {"verbe-42-frequence", "man", 0, Fiche("manger", 151, 90, 0, {42}), Fiche("manche", 45, 10)},
        // 9: the higher frequency first.
        {"frequence", "mai", 0, Fiche("mais", 45, 80), Fiche("maison", 45, 40)},
        // 10: a form that begins with the text exactly (the other only
        // ignoring case).
        {"commence-par", "mai", 0, Fiche("maison", 45, 40), Fiche("Maine", 68, 40)},
    };
    for (const CasRang& c : cas) {
        const bdx::CompareInfoPourFormeDico compare(U(c.vedette), c.favorise);
        EXPECT_TRUE(compare(c.premier, c.second)) << c.nom;
        EXPECT_FALSE(compare(c.second, c.premier)) << c.nom;
    }
}

TEST(CompareInfoPourFormeDico, SansCriterePourLesSeparerAucunNePasseDevant)
{
    const bdx::CompareInfoPourFormeDico compare(U("ma"));
    const bdx::InfoPourFormeDico a = Fiche("maison", 45, 40);
    const bdx::InfoPourFormeDico b = Fiche("matin", 45, 40);
    EXPECT_FALSE(compare(a, b));
    EXPECT_FALSE(compare(b, a));
    EXPECT_FALSE(compare(a, a));
    // Without a favoured category the category plays no part.
    EXPECT_FALSE(compare(Fiche("manger", 151, 40, 0, {42}), Fiche("manche", 45, 40)));
}

TEST(CompareInfoPourFormeDico, RangFlexions)
{
    struct {
        std::initializer_list<uint8_t> codes;
        int rang;
    } const cas[] = {
        {{42}, 0},  {{0}, 1},    {{41}, 42}, {{43}, 43},      {{50}, 50},
        {{51}, 51}, {{200}, 51}, {{}, 51},   {{7, 42, 3}, 0}, {{45, 3}, 4},
    };
    for (const auto& c : cas) EXPECT_EQ(bdx::RangFlexions(Fiche("x", 151, 1, 0, c.codes)), c.rang);
}

TEST(CompareInfoPourFormeDico, OrdreAlphabetiqueEtAffixes)
{
    EXPECT_TRUE(bdx::OrdreAlphabetiqueInfoPourFormeDico(Fiche("abeille"), Fiche("Zèbre")));
    EXPECT_FALSE(bdx::OrdreAlphabetiqueInfoPourFormeDico(Fiche("Zèbre"), Fiche("abeille")));
    bdx::InfoPourFormeDico a = Fiche("livre");
    bdx::InfoPourFormeDico b = Fiche("livre");
    a.monNoMot = 3;
    b.monNoMot = 9;
    EXPECT_TRUE(bdx::OrdreAlphabetiqueInfoPourFormeDico(a, b));
    EXPECT_FALSE(bdx::OrdreAlphabetiqueInfoPourFormeDico(b, a));
    b.monNoMot = 3;
    a.monNoMotRepresentant = 5;
    b.monNoMotRepresentant = 1;
    EXPECT_TRUE(bdx::OrdreAlphabetiqueInfoPourFormeDico(b, a));
    b.monNoMotRepresentant = 5;
    b.maFreq = 10;  // a's is 30
    EXPECT_TRUE(bdx::OrdreAlphabetiqueInfoPourFormeDico(b, a));
    EXPECT_FALSE(bdx::OrdreAlphabetiqueInfoPourFormeDico(a, b));
    EXPECT_FALSE(bdx::OrdreAlphabetiqueInfoPourFormeDico(a, a));

    EXPECT_TRUE(bdx::EstAffixe(2));
    EXPECT_TRUE(bdx::EstAffixe(3));
    EXPECT_FALSE(bdx::EstAffixe(45));
    EXPECT_FALSE(bdx::EstAffixe(0));
}

TEST(AjouteFormeResultat, LeGentileDonneUnNomEtUnAdjectif)
{
    bdx::ListeInfoPourFormeDico liste(16);
    bdx::AjouteFormeResultat(liste, Fiche("Parisien", 67, 25));
    bdx::AjouteFormeResultat(liste, Fiche("maison", 45, 25));
    ASSERT_EQ(liste.DonneTaille(), 3u);
    EXPECT_EQ(liste[0].maForme, U("Parisien"));
    EXPECT_EQ(liste[0].maCateg, 45u);
    EXPECT_EQ(liste[1].maForme, U("parisien"));
    EXPECT_EQ(liste[1].maCateg, 51u);
    EXPECT_EQ(liste[2].maForme, U("maison"));

    bdx::ListePrioriteFormes tas{bdx::CompareInfoPourFormeDico(U("pari"))};
    bdx::AjouteFormeResultat(tas, Fiche("Parisien", 67, 25), 12);
    EXPECT_EQ(tas.DonneNbElements(), 2u);
}

TEST(AjouteFormeResultat, DouzeAuPlusEtLaFormeEgaleNeSortJamais)
{
    bdx::ListePrioriteFormes tas{bdx::CompareInfoPourFormeDico(U("mai"))};
    // The equal form (case aside) is the rarest of all; thirty more frequent
    // completions come after it.
    bdx::AjouteFormeResultat(tas, Fiche("Mai", 45, 1), 12);
    for (int i = 0; i < 30; ++i) {
        const std::string forme = "mai" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i);
        bdx::AjouteFormeResultat(tas, Fiche(forme.c_str(), 45, 40 + i), 12);
    }
    bdx::ListeInfoPourFormeDico liste(16);
    bdx::VideDansListe(tas, liste);
    EXPECT_TRUE(tas.EstVide());
    ASSERT_EQ(liste.DonneTaille(), 12u);
    EXPECT_EQ(liste[0].maForme, U("Mai"));
    // Then by frequency, the highest first: the last twelve inserted, but the
    // one pushed out by "Mai".
    EXPECT_EQ(liste[1].maFreq, 69u);
    EXPECT_EQ(liste[11].maFreq, 59u);
    for (unsigned long i = 2; i < liste.DonneTaille(); ++i) EXPECT_GT(liste[i - 1].maFreq, liste[i].maFreq);
}

TEST(InfoPourFormeDico, ImprimantesDeDiagnostic)
{
    bdx::InfoPourFormeDico a = Fiche("blanc", 51, 44, 0x009, {5, 9});
    a.monNoMot = 12;
    a.monNoMotRepresentant = 12;
    a.maTerminaison = U("he");
    bdx::TamponMemoire sortie(64);
    a.DonneTexte(sortie);
    const std::string texte(reinterpret_cast<const char*>(sortie.DonneDonnees()),
                            static_cast<size_t>(sortie.DonneTaille()));
    // Stored: 12, 0, 44, 2, 5, 9, 51, 9 as compact integers (one byte each,
    // high bit set): 8C 80 AC 82 85 89 B3 89.
    EXPECT_EQ(texte,
              "monNoMot : 12\nmonNoMotRepresentant : 12\nmaFreq : 44\nmesNosFlexions : [5,9]\nmaCateg : 51\n"
              "booleens : 9\nmaLgPrefixe : 0\nmaLgSuffixe : 0\ndonnees : jICsgoWJs4k=\n");
    std::ostringstream os;
    os << a;
    EXPECT_EQ(os.str(), "blanc(he) : 44");
}
