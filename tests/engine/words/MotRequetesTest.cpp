// Word queries: traits and semantic traits, known lexemes, categories, fixed
// code combinations, letters of the forms and state-word comparisons.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Mot.h"
#include "engine/words/TableCategoriesGenrees.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

class MotRequetes : public ::testing::Test {
protected:
    void SetUp() override { InstalleTablesCooc(std::make_unique<TablesCooc>()); }
    void TearDown() override
    {
        InstalleTablesCooc(nullptr);
        OublieTableLexiesConnues();
    }

    Tas tas{65536, 65536};
};

TEST_F(MotRequetes, TraitRanges)
{
    LexieEssaiMot lexie(&tas, 45, {T(12), T(2940), T(2941), T(1700), T(300)}, {S(0, 1700)});
    Mot* mot = NouveauMot(tas, lexie);
    EXPECT_FALSE(mot->ATrait(1700));
    EXPECT_TRUE(mot->ATraitSemantique(1700));
    EXPECT_TRUE(mot->ATrait(2940));
    EXPECT_FALSE(mot->ATrait(2941));
    EXPECT_TRUE(mot->ATrait(12));
    EXPECT_TRUE(mot->AUnTraitEntre(10, 12));
    EXPECT_FALSE(mot->AUnTraitEntre(13, 20));
    // Traits 255 to 274 are present when their value is stored.
    EXPECT_FALSE(mot->ATrait(260));
    lexie.MetsValeurEntierA(260, 4);
    EXPECT_TRUE(mot->ATrait(260));
    EXPECT_EQ(mot->DonneValeurTraitEntierA(260), 4);
    EXPECT_EQ(mot->DonneValeurTraitEntierA(300), 0);
}

TEST_F(MotRequetes, SemanticTraits)
{
    LexieEssaiMot lexie(&tas, 68, {}, {S(583, 1464), S(0, 1645), S(0, 1500)});
    Mot* mot = NouveauMot(tas, lexie);
    EXPECT_TRUE(mot->ATraitSemantique(10000 + 555 * 2 + 10));
    EXPECT_FALSE(mot->ATraitSemantique(10000 + 555 * 3 + 10));
    EXPECT_FALSE(mot->ATraitSemantique(1464));
    EXPECT_TRUE(mot->ATraitSemantique(1645));
    EXPECT_TRUE(mot->ATraitSemantique(1500));
    // Indicators 33 to 36 hide nine traits, not the others.
    mot->MetsIndicateurs(uint64_t{1} << 34, true);
    EXPECT_FALSE(mot->ATraitSemantique(1645));
    EXPECT_TRUE(mot->ATraitSemantique(1500));
    mot->MetsIndicateurs(uint64_t{1} << 34, false);
    EXPECT_TRUE(mot->ATraitSemantique(1645));
    // 1641 or trait 321, without 1668.
    EXPECT_FALSE(mot->ASemantique1641Ou321Sans1668());
    LexieEssaiMot gentile(&tas, 45, {T(321)}, {});
    EXPECT_TRUE(NouveauMot(tas, gentile)->ASemantique1641Ou321Sans1668());
    LexieEssaiMot exclu(&tas, 45, {T(321)}, {S(0, 1668)});
    EXPECT_FALSE(NouveauMot(tas, exclu)->ASemantique1641Ou321Sans1668());
}

TEST_F(MotRequetes, KnownLexemes)
{
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[185] = 42;
    numeros[249] = 50;
    numeros[1250] = 60;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));

    LexieEssaiMot etre(&tas, 151, {}, {}, 42);
    Mot* mot = NouveauMot(tas, etre);
    EXPECT_TRUE(mot->EstLexie(185));
    EXPECT_FALSE(mot->EstLexie(186));
    EXPECT_FALSE(mot->EstLexie(0));
    // Codes outside the table never match.
    EXPECT_FALSE(mot->EstLexie(1251));
    EXPECT_FALSE(mot->EstLexie(65535));
    EXPECT_TRUE(mot->ANoLexie(42));

    LexieEssaiMot zero(&tas, 45, {}, {}, 0);
    EXPECT_TRUE(NouveauMot(tas, zero)->EstLexie(0));
    EXPECT_FALSE(NouveauMot(tas, zero)->EstLexie(1));  // unassigned
    LexieEssaiMot sansNumero(&tas, 45, {}, {}, -1);
    EXPECT_FALSE(NouveauMot(tas, sansNumero)->EstLexie(2));

    LexieEssaiMot liste(&tas, 45, {}, {}, 50);
    EXPECT_TRUE(NouveauMot(tas, liste)->EstLexie249_882_250());
    LexieEssaiMot dernier(&tas, 45, {}, {}, 60);
    EXPECT_TRUE(NouveauMot(tas, dernier)->EstLexie(1250));

    // The same lexeme, or the same entry.
    Mot* autre = NouveauMot(tas, etre);
    EXPECT_TRUE(mot->EstMemeLexieQue(autre, 0));
    EXPECT_FALSE(mot->EstMemeLexieQue(NouveauMot(tas, liste), 0));
}

TEST_F(MotRequetes, Categories)
{
    const struct {
        uint16_t lexique;
        uint16_t affichage;
    } cas[] = {{46, 45}, {38, 35}, {45, 45}, {151, 151}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.lexique);
        EXPECT_EQ(NouveauMot(tas, lexie)->DonneCategorieAffichage(), c.affichage) << c.lexique;
    }
    LexieEssaiMot gentile(&tas, 67);
    Mot* mot = NouveauMot(tas, gentile);
    mot->MetsCategorie(45);
    EXPECT_EQ(mot->DonneCategorieAffichage(), 45);
    EXPECT_EQ(mot->DonneCategorieLexie(), 67);

    // Changing the category keeps only bit 1 of the state properties.
    mot->MetsProprieteEtat(0xFF);
    mot->MetsCategorie16(0x10000 + 151);
    EXPECT_EQ(mot->DonneCategorie(), 151);
    EXPECT_EQ(mot->DonneProprietesEtat(), 2u);
    EXPECT_TRUE(mot->EstFormeVerbale());
    EXPECT_TRUE(mot->EstVerbe());

    for (uint16_t c : {2, 3}) {
        LexieEssaiMot affixe(&tas, c);
        EXPECT_TRUE(NouveauMot(tas, affixe)->EstAffixe());
    }
    LexieEssaiMot pronom(&tas, 148);
    EXPECT_TRUE(NouveauMot(tas, pronom)->EstCategorie108Ou146A150());

    // The gender label table.
    EXPECT_EQ(TableCategoriesGenrees[45], 1);
    EXPECT_EQ(TableCategoriesGenrees[54], 0);
    EXPECT_EQ(TableCategoriesGenrees[184], 0);
    EXPECT_EQ(TableCategoriesGenrees[185], 1);
    EXPECT_EQ(TableCategoriesGenrees[208], 1);
    uint16_t genre = 0;
    NouveauMot(tas, pronom)->DonneEtiquetteEtGenre(&genre);
    EXPECT_EQ(genre, 2241);
    LexieEssaiMot adverbe(&tas, 16);
    NouveauMot(tas, adverbe)->DonneEtiquetteEtGenre(&genre);
    EXPECT_EQ(genre, 2242);
}

TEST_F(MotRequetes, NominalAndVerbalWithTraits)
{
    const struct {
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool nominal;
        bool verbeSans1280;
    } cas[] = {
        {45, {}, true, false},       {150, {}, true, false},         {44, {}, false, false},
        {45, {T(58)}, false, false}, {45, {T(56)}, false, false},    {45, {T(346)}, true, false},
        {151, {}, false, true},      {205, {T(1280)}, false, false},
    };
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie, c.traits);
        lexie.MetsForme("mot", 3);
        Mot* mot = NouveauMot(tas, lexie);
        EXPECT_EQ(mot->EstNominalOrdinaire(), c.nominal) << c.categorie;
        EXPECT_EQ(mot->EstVerbeSansTrait1280(), c.verbeSans1280) << c.categorie;
    }
    // Trait 346 with a one-letter text is not an ordinary nominal.
    LexieEssaiMot lettre(&tas, 45, {T(346)});
    lettre.MetsForme("a", 1);
    Mot* mot = NouveauMot(tas, lettre);
    EXPECT_FALSE(mot->EstNominalOrdinaire());
    EXPECT_TRUE(mot->EstLettreSeule());
}

TEST_F(MotRequetes, PrefixExponent)
{
    const struct {
        const char* forme;
        bool trait;
        uint8_t exposant;
    } cas[] = {{"km", true, 1}, {"Gs", true, 3}, {"ms", true, 0}, {"Mo", true, 2}, {"Yo", true, 8}, {"km", false, 0}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, 45, c.trait ? std::vector<TraitLexie>{T(1198)} : std::vector<TraitLexie>{});
        EXPECT_EQ(NouveauMot(tas, lexie, c.forme)->DonneExposantPrefixe(), c.exposant) << c.forme;
    }
}

TEST_F(MotRequetes, LettersOfTheForms)
{
    LexieEssaiMot lexie(&tas, 45);
    const struct {
        std::string forme;
        bool voyelle, voyelleSimple, a, e, finitVoyelle, finitE, majuscule, minuscule;
    } cas[] = {
        {"arbre", true, true, true, false, true, true, false, true},
        {"àla"_mr, true, false, true, false, true, false, false, true},
        {"école"_mr, true, false, false, true, true, true, false, true},
        {"yeux", true, true, false, false, false, false, false, true},
        {"Chat", false, false, false, false, false, false, true, false},
        {"œuvre"_mr, true, true, false, false, true, true, false, true},
        {"cri", false, false, false, false, true, false, false, true},
    };
    for (const auto& c : cas) {
        Mot* mot = NouveauMot(tas, lexie, c.forme.c_str());
        EXPECT_EQ(mot->CommenceParVoyelle(nullptr), c.voyelle) << c.forme;
        EXPECT_EQ(mot->CommenceParVoyelleSimple(), c.voyelleSimple) << c.forme;
        EXPECT_EQ(mot->CommenceParA(), c.a) << c.forme;
        EXPECT_EQ(mot->CommenceParE(), c.e) << c.forme;
        EXPECT_EQ(mot->FinitParVoyelle(), c.finitVoyelle) << c.forme;
        EXPECT_EQ(mot->FinitParE(), c.finitE) << c.forme;
        EXPECT_EQ(mot->FormeCouranteCommenceParMajuscule(), c.majuscule) << c.forme;
        EXPECT_EQ(mot->FormeCouranteCommenceParMinuscule(), c.minuscule) << c.forme;
        EXPECT_EQ(mot->CommencePar(c.forme[0]), true) << c.forme;
        EXPECT_EQ(mot->FinitPar(c.forme.back()), true) << c.forme;
    }
    // "y" ends no simple vowel.
    EXPECT_FALSE(NouveauMot(tas, lexie, "pays")->FinitParVoyelleSimple());
    EXPECT_TRUE(NouveauMot(tas, lexie, "cru")->FinitParVoyelleSimple());

    const struct {
        const char* forme;
        bool separateur;
    } separateurs[] = {{"aujourd'hui", true}, {"porte-clef", true}, {"a/b", true}, {"chat", false}, {"pomme de", true}};
    for (const auto& s : separateurs)
        EXPECT_EQ(NouveauMot(tas, lexie, s.forme)->FormeCouranteContientSeparateur(), s.separateur) << s.forme;
}

TEST_F(MotRequetes, LettersThenDigits)
{
    const struct {
        const char* texte;
        bool attendu;
    } cas[] = {{"A380", true}, {"380A", false}, {"abc", false}, {"a-12", true},
               {"123", false}, {"B2B", false},  {"", false}};
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, 71);
        lexie.MetsForme(c.texte, static_cast<int>(std::strlen(c.texte)));
        EXPECT_EQ(NouveauMot(tas, lexie)->FormeLexieEstLettresPuisChiffres(), c.attendu) << c.texte;
    }
}

TEST_F(MotRequetes, ElisionAndEpithets)
{
    const struct {
        const char* forme;
        uint16_t categorie;
        std::vector<TraitLexie> traits;
        bool permet;
    } cas[] = {
        {"arbre", 45, {}, true},         {"homme", 45, {}, true},  {"chat", 45, {}, false},
        {"onze", 45, {T(1230)}, false},  {"arbre", 84, {}, false}, {"arbre", 70, {}, false},
        {"hache", 45, {T(1229)}, false},
    };
    for (const auto& c : cas) {
        LexieEssaiMot lexie(&tas, c.categorie, c.traits);
        Mot* mot = NouveauMot(tas, lexie, c.forme);
        EXPECT_EQ(mot->PermetElision(), c.permet) << c.forme;
    }
    LexieEssaiMot simple(&tas, 51);
    EXPECT_TRUE(NouveauMot(tas, simple)->PeutEtreAdjectifEpithete(true));
    LexieEssaiMot strict(&tas, 51, {T(1390)});
    EXPECT_FALSE(NouveauMot(tas, strict)->PeutEtreAdjectifEpithete(true));
    EXPECT_TRUE(NouveauMot(tas, strict)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot restreint(&tas, 51, {T(1396)});
    EXPECT_FALSE(NouveauMot(tas, restreint)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot permis(&tas, 51, {T(1396), T(1394)});
    EXPECT_TRUE(NouveauMot(tas, permis)->PeutEtreAdjectifEpithete(false));
    LexieEssaiMot exclu(&tas, 51, {T(110)});
    EXPECT_FALSE(NouveauMot(tas, exclu)->PeutEtreAdjectifEpithete(false));

    EXPECT_TRUE(NouveauMot(tas, simple)->PeutEtrePrecede(true));
    LexieEssaiMot jamais(&tas, 51, {T(61)});
    EXPECT_FALSE(NouveauMot(tas, jamais)->PeutEtrePrecede(false));
}

TEST_F(MotRequetes, AssociatedWordAndVariant)
{
    LexieEssaiMot lexie(&tas, 45);
    Mot* mot = NouveauMot(tas, lexie);
    EXPECT_FALSE(mot->MotAssocieATrait105A112Ou58());
    LexieEssaiMot marque(&tas, 45, {T(58)});
    mot->MetsMotAssocie(NouveauMot(tas, marque));
    EXPECT_TRUE(mot->MotAssocieATrait105A112Ou58());
    EXPECT_FALSE(mot->MotAssocieATrait105A112());

    // Variant 64 asked: forced, or computed from the traits and the state.
    LexieEssaiMot variable(&tas, 45, {T(2678), T(1357)});
    Mot* v = NouveauMot(tas, variable);
    v->MetsNombreCourant(2);
    EXPECT_FALSE(v->CalculeVariante64(false));
    EXPECT_FALSE(v->AVariante64());
    EXPECT_TRUE(v->CalculeVariante64(true));
    v->MetsNombreCourant(1);
    EXPECT_TRUE(v->CalculeVariante64(false));
    LexieEssaiMot adverbe(&tas, 16, {T(2678), T(1357)});
    EXPECT_FALSE(NouveauMot(tas, adverbe)->CalculeVariante64(false));
    EXPECT_TRUE(NouveauMot(tas, lexie)->CalculeVariante64(false));

    // The variant asked for, from the current and the initial state.
    Mot* d = NouveauMot(tas, lexie);
    d->Fige();
    EXPECT_EQ(d->DonneVarianteDemandee(), 0);
    d->ChoisisVariante64();
    EXPECT_EQ(d->DonneVarianteDemandee(), 64);
    d->MetsVariante4096Initiale(false);
    d->MetsVariante4096(true);
    EXPECT_EQ(d->DonneVarianteDemandee(), 4096);
}

TEST_F(MotRequetes, StateComparisons)
{
    LexieEssaiMot lexie(&tas, 151);
    Mot* mot = NouveauMot(tas, lexie);
    mot->MetsPersonnesCourantes(4);
    mot->Fige();
    EXPECT_FALSE(mot->TesteChangementA());
    mot->MetsEtatBit2(true);
    EXPECT_TRUE(mot->TesteChangementA());
    mot->MetsPersonnesCourantes(2);
    EXPECT_FALSE(mot->TesteChangementA());
    EXPECT_FALSE(mot->TesteChangementB());  // bit 2 differs
    mot->MetsEtatBit2(false);
    EXPECT_TRUE(mot->TesteChangementB());  // initial persons have 4
    mot->MetsModesCourants(8);
    EXPECT_FALSE(mot->TesteChangementB());
}

}  // namespace
