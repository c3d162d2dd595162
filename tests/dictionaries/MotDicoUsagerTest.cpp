// The personal dictionary's word record: its tables, its defaults, copies,
// the kind and category, the verb model, and equality.

#include <gtest/gtest.h>

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"

namespace {

MotDicoUsager Nom(const char* ms, const char* mp, const char* fs, const char* fp)
{
    MotDicoUsager mot;
    std::strcpy(mot.maGraphie, ms);
    std::strcpy(mot.maFormeMS, ms);
    std::strcpy(mot.maFormeMP, mp);
    std::strcpy(mot.maFormeFS, fs);
    std::strcpy(mot.maFormeFP, fp);
    mot.MetsSorte(MotDicoUsager::kNom);
    return mot;
}

TEST(MotDicoUsager, ANewRecord)
{
    const MotDicoUsager mot;
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    EXPECT_EQ(mot.maLongueurDefinition, 0u);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(mot.DonneForme(i), "") << i;
    EXPECT_EQ(mot.DonneForme(5), nullptr);
    EXPECT_EQ(mot.DonneForme(-1), nullptr);
    EXPECT_STREQ(mot.maGraphie, "");
    EXPECT_EQ(mot.DonneBitsAttributs(), 0);
    EXPECT_EQ(mot.maCategorie, 0);
    EXPECT_EQ(mot.maSorte, 0);
    EXPECT_EQ(mot.monMasqueAppelant, 1u);
    EXPECT_EQ(mot.monEtat, 0);
    EXPECT_EQ(mot.monModeleVerbe, 50);
    EXPECT_FALSE(mot.monNePasUtiliserPourAnalyse);
    EXPECT_FALSE(mot.mesFormesExplicites);
    EXPECT_EQ(mot.monMot, nullptr);
    EXPECT_EQ(mot.maPositionDefinition, 0u);
    EXPECT_EQ(mot.monNoEnregistrement, 0);
}

TEST(MotDicoUsager, ACopyHoldsItsOwnDefinition)
{
    MotDicoUsager mot = Nom("zibroulette", "zibroulettes", "zibroulette", "zibroulettes");
    mot.MetsDefinition("un jeu\rde cartes", 16);
    ASSERT_NE(mot.DonneDefinition(), nullptr);
    EXPECT_STREQ(mot.DonneDefinition(), "un jeu\rde cartes");
    MotDicoUsager copie = mot;
    ASSERT_NE(copie.DonneDefinition(), nullptr);
    EXPECT_NE(copie.DonneDefinition(), mot.DonneDefinition());
    mot.MetsDefinition("autre", 5);
    EXPECT_STREQ(copie.DonneDefinition(), "un jeu\rde cartes");
    EXPECT_STREQ(copie.maFormeFP, "zibroulettes");
    copie = copie;
    EXPECT_STREQ(copie.DonneDefinition(), "un jeu\rde cartes");
    MotDicoUsager affecte;
    affecte = mot;
    EXPECT_STREQ(affecte.DonneDefinition(), "autre");
    EXPECT_EQ(affecte.maLongueurDefinition, 5u);
    // No text or no length: no definition.
    mot.MetsDefinition(nullptr, 3);
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    mot.MetsDefinition("abc", 0);
    EXPECT_EQ(mot.DonneDefinition(), nullptr);
    EXPECT_EQ(mot.maLongueurDefinition, 0u);
}

TEST(MotDicoUsager, KindsCategoriesAndLatinPhrases)
{
    const std::uint16_t categories[] = {0, 51, 35, 1, 45, 68, 68, 151, 51};
    const char* noms[] = {"", "Adj", "Adv", "Interj", "Nom", "NP", "Acronyme", "Verbe", "LocutionLatine"};
    for (std::uint16_t s = 0; s < 9; ++s) {
        MotDicoUsager mot;
        mot.MetsSorte(s);
        EXPECT_EQ(mot.maSorte, s);
        EXPECT_EQ(mot.maCategorie, categories[s]) << s;
        EXPECT_STREQ(TableSortes[s].nom, noms[s]);
        EXPECT_EQ(DonneCategorieSorteMot(static_cast<std::uint8_t>(s)), categories[s]) << s;
    }
    MotDicoUsager latin;
    latin.MetsSorte(MotDicoUsager::kLocutionLatine, 1);
    EXPECT_EQ(latin.maCategorie, 35);
    latin.MetsSorte(MotDicoUsager::kLocutionLatine, 2);
    EXPECT_EQ(latin.maSorte, 0);
    EXPECT_EQ(latin.maCategorie, 0);
    latin.MetsSorte(9);
    EXPECT_EQ(latin.maSorte, 0);

    EXPECT_EQ(DonneSorteDeCategorie(51), 1);
    EXPECT_EQ(DonneSorteDeCategorie(35), 2);
    EXPECT_EQ(DonneSorteDeCategorie(1), 3);
    EXPECT_EQ(DonneSorteDeCategorie(45), 4);
    EXPECT_EQ(DonneSorteDeCategorie(68), 5);
    EXPECT_EQ(DonneSorteDeCategorie(151), 7);
    EXPECT_EQ(DonneSorteDeCategorie(46), 0);

    EXPECT_TRUE(EstCategorieLocutionLatine(51));
    EXPECT_TRUE(EstCategorieLocutionLatine(35));
    EXPECT_FALSE(EstCategorieLocutionLatine(45));
    EXPECT_EQ(DonneIndexLocutionLatine(35), 1);
    EXPECT_EQ(DonneIndexLocutionLatine(51), 0);
    EXPECT_EQ(ChercheLocutionLatine("Adverbe"), 1);
    EXPECT_EQ(ChercheLocutionLatine("Adjectif"), 0);
    EXPECT_EQ(ChercheLocutionLatine("adverbe"), -1);
    EXPECT_EQ(ChercheLocutionLatine(nullptr), -1);
}

TEST(MotDicoUsager, DefaultAndFilteredAttributes)
{
    const std::uint16_t defauts[] = {0, 0, 0x0010, 0x0010, 0x0044, 0x2000, 0x0002, 0, 0};
    for (std::uint16_t s = 0; s < 9; ++s) {
        MotDicoUsager mot;
        mot.MetsSorte(s);
        mot.MetsAttributsParDefaut();
        EXPECT_EQ(mot.DonneBitsAttributs(), defauts[s]) << s;
    }
    EXPECT_EQ(FiltreAttributsSelonCategorie(1, 0xFFFF), 0x00F0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(35, 0xFFFF), 0x00F0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(45, 0xFFFF), 0x00FE);
    EXPECT_EQ(FiltreAttributsSelonCategorie(51, 0xFFFF), 0x00E0);
    EXPECT_EQ(FiltreAttributsSelonCategorie(68, 0xFFFF), 0xF8FF);
    EXPECT_EQ(FiltreAttributsSelonCategorie(68, 0x0701), 0x0001);
    EXPECT_EQ(FiltreAttributsSelonCategorie(151, 0x1234), 0x1234);
    MotDicoUsager mot;
    mot.MetsBitsAttributs(0xA55A);
    EXPECT_EQ(mot.mesAttributs, 0xA55A);
}

TEST(MotDicoUsager, CellCodes)
{
    const int codes[] = {9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 1293};
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(CodeMoteurDeCellule(static_cast<std::uint8_t>(c)), codes[c - 1]) << c;
        EXPECT_EQ(CelluleDeCodeMoteur(codes[c - 1]), c) << c;
    }
    EXPECT_EQ(CodeMoteurDeCellule(13), 2927);
    EXPECT_EQ(CodeMoteurDeCellule(255), 2927);
    EXPECT_EQ(CelluleDeCodeMoteur(438), 5);
    EXPECT_EQ(CelluleDeCodeMoteur(0), 5);
}

TEST(MotDicoUsager, VerbModel)
{
    MotDicoUsager verbe;
    std::strcpy(verbe.maGraphie, "zorg");
    verbe.MetsSorte(MotDicoUsager::kVerbe);
    char normalise[MotDicoUsager::kTailleForme];
    // An ending the guess does not know: «aimer» and the form + «er».
    verbe.MetsModeleVerbe(50, normalise, sizeof normalise);
    EXPECT_EQ(verbe.monModeleVerbe, 3);
    EXPECT_STREQ(normalise, "zorger");
    verbe.MetsModeleVerbe(11);
    EXPECT_EQ(verbe.monModeleVerbe, 11);
    // The default model is computed again from the written form.
    std::strcpy(verbe.maGraphie, "finir");
    verbe.MetsModeleVerbe(3);
    verbe.RevoisModeleParDefaut();
    EXPECT_EQ(verbe.monModeleVerbe, 1);
    // Any other model is kept.
    std::strcpy(verbe.maGraphie, "manger");
    verbe.RevoisModeleParDefaut();
    EXPECT_EQ(verbe.monModeleVerbe, 1);
    verbe.MetsModeleVerbe(50);
    EXPECT_EQ(verbe.monModeleVerbe, 11);
}

TEST(MotDicoUsager, Equality)
{
    const MotDicoUsager a = Nom("zibroulet", "zibroulets", "zibroulette", "zibroulettes");
    MotDicoUsager b = a;
    // A noun's written form and the definition are not compared.
    std::strcpy(b.maGraphie, "autre");
    b.MetsDefinition("une définition"_mr, 14);
    EXPECT_TRUE(a.EstEgal(b));
    b.maFormeFP[0] = 'Z';
    EXPECT_FALSE(a.EstEgal(b));
    // Outside 45..150 the written form is, the forms are not.
    MotDicoUsager adv;
    std::strcpy(adv.maGraphie, "zibroulement");
    adv.MetsSorte(MotDicoUsager::kAdverbe);
    MotDicoUsager adv2 = adv;
    std::strcpy(adv2.maFormeMS, "autre");
    EXPECT_TRUE(adv.EstEgal(adv2));
    std::strcpy(adv2.maGraphie, "zibroulemen");
    EXPECT_FALSE(adv.EstEgal(adv2));
    // Each of the other fields.
    const auto differe = [&](auto change) {
        MotDicoUsager c = a;
        change(c);
        return !a.EstEgal(c);
    };
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.maCategorie = 46; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.monNePasUtiliserPourAnalyse = true; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.monModeleVerbe = 3; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.mesAttributs = 0x44; }));
    EXPECT_TRUE(differe([](MotDicoUsager& m) { m.MetsEtat(4); }));
    EXPECT_FALSE(differe([](MotDicoUsager& m) { m.monMasqueAppelant = 4; }));
}

}  // namespace
