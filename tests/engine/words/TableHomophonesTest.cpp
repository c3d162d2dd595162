#include "engine/words/TableHomophones.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/SourcesMotsEternels.h"

namespace {

LigneHomophone LigneSimple(uint16_t lexie = 1)
{
    LigneHomophone l;
    l.lexieConnue = lexie;
    l.premierEnsemble = PaqueteNumeros({110});
    l.pourcentPoids = 60;
    l.noDetection = 120;
    l.message = "Ne pas confondre.";
    l.categorieDetection = 227;
    l.indicateur = 1;
    return l;
}

bool VraiMot(Mot*)
{
    return true;
}

// Offset of row i in a table file.
std::size_t Ligne(std::size_t i)
{
    return 16 + i * LigneHomophone::kTaille;
}

}  // namespace

TEST(TableHomophonesTest, PackedNumbersKeepTheirOrderAndStopAtZeroBits)
{
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({110})), std::vector<int>({110}));
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({3, 209})), std::vector<int>({3, 209}));
    EXPECT_EQ(DepaqueteNumeros(PaqueteNumeros({1, 369, 256})), std::vector<int>({1, 369, 256}));
    EXPECT_EQ(PaqueteNumeros({3, 209}), 3u | (209u << 9));
    EXPECT_TRUE(DepaqueteNumeros(0).empty());
}

TEST(TableHomophonesTest, DataRowsHoldTheFirstRowOfThePrepositionA)
{
    std::vector<std::string> refus;
    const std::vector<LigneHomophone> lignes = TableHomophones::LignesDonnees(&refus);
    ASSERT_GE(lignes.size(), 4u);
    // Every row of the data file, or its refusal.
    EXPECT_EQ(lignes.size() + refus.size(), 317u);
    const LigneHomophone& l = lignes[0];
    EXPECT_EQ(l.rang, 1);
    EXPECT_EQ(l.lexieConnue, 1);
    EXPECT_EQ(DepaqueteNumeros(l.premierEnsemble), std::vector<int>({110}));
    EXPECT_EQ(l.secondEnsemble, 0u);
    EXPECT_EQ(l.octetNiveau, 1);
    EXPECT_EQ(l.pourcentPoids, 100);
    EXPECT_EQ(l.noDetection, 120);
    EXPECT_EQ(l.categorieDetection, 227);
    EXPECT_EQ(l.indicateur, 1);
    EXPECT_EQ(l.message, std::string("Ne pas confondre \vGà\vg (préposition) et \vGa\vg (verbe «avoir»)."_mr));
    EXPECT_EQ(l.conditionMot, "MotSuitPronomOuPrecedeDeterminantSelonReglages");
    EXPECT_EQ(l.operationPremier, "AjusteIndicatifPresent3eSingulier");
    // The row of "au" before a determiner, after the rows before a
    // participle and the weak row.
    const LigneHomophone& au = lignes[3];
    EXPECT_EQ(au.conditionMot, "TesteMotConfusion4");
    EXPECT_EQ(au.conditionCandidat, "TesteSuivantConfusion4");
    EXPECT_EQ(au.categorieSuivant, 53);
    EXPECT_EQ(au.pourcentPoids, 85);
    EXPECT_EQ(au.noDetection, 319);
    EXPECT_EQ(au.categorieDetection, 119);
    EXPECT_EQ(au.operationPremier, "AjusteIndicatifPresent1eSingulier");
    // The weak row, under the settings of a skill other than 2.
    EXPECT_EQ(lignes[2].conditionSeule, "PermetReglesNiveau1Habilete");
    EXPECT_EQ(lignes[2].octetNiveau, 0);
    EXPECT_EQ(lignes[2].pourcentPoids, 60);
}

// Rows with two or three readings, a second list, readings of our own
// numbering, and the trailing space or missing point of a message.
TEST(TableHomophonesTest, DataRowsKeepTheirReadingsAndTexts)
{
    const std::vector<LigneHomophone> lignes = TableHomophones::LignesDonnees();
    auto rang = [&](int n) -> const LigneHomophone* {
        for (const LigneHomophone& l : lignes)
            if (l.rang == n) return &l;
        return nullptr;
    };
    const LigneHomophone* avenir = rang(17);
    ASSERT_NE(avenir, nullptr);
    EXPECT_EQ(avenir->lexieConnue, 109);
    EXPECT_EQ(DepaqueteNumeros(avenir->premierEnsemble), std::vector<int>({1}));
    EXPECT_EQ(DepaqueteNumeros(avenir->secondEnsemble), std::vector<int>({354}));
    EXPECT_EQ(avenir->conditionSeule, "PermetReglesNiveau1");
    EXPECT_EQ(avenir->operationSecond, "AjusteInfinitif");
    EXPECT_EQ(avenir->indicateur, 2);
    // «où» in two categories: the relative pronoun of the known lexemes,
    // the adverb a fixed reading of the table's own, numbered from 370.
    const LigneHomophone* ou = rang(175);
    ASSERT_NE(ou, nullptr);
    const std::vector<int> ous = DepaqueteNumeros(ou->premierEnsemble);
    ASSERT_EQ(ous.size(), 2u);
    EXPECT_EQ(ous[0], 256);
    EXPECT_GE(ous[1], 370);
    const LigneHomophone* ca = rang(253);
    ASSERT_NE(ca, nullptr);
    EXPECT_EQ(ca->lexieConnue, 332);
    EXPECT_EQ(DepaqueteNumeros(ca->premierEnsemble), std::vector<int>({115}));
    EXPECT_EQ(ca->noDetection, 152);
    const LigneHomophone* trait = rang(14);
    ASSERT_NE(trait, nullptr);
    const std::vector<int> suite = DepaqueteNumeros(trait->secondEnsemble);
    ASSERT_EQ(suite.size(), 1u);
    EXPECT_GE(suite[0], 370);
    EXPECT_STREQ(DonneSourceMotEternel(suite[0])->texte, "trait");
    const LigneHomophone* an = rang(12);
    ASSERT_NE(an, nullptr);
    EXPECT_EQ(an->message.back(), ' ');
    const LigneHomophone* emprunt = rang(82);
    ASSERT_NE(emprunt, nullptr);
    EXPECT_EQ(emprunt->message.back(), ')');
    // Row 5: the letter «a» read as the preposition.
    const LigneHomophone* a = rang(5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lexieConnue, 371);
    EXPECT_EQ(a->noDetection, 322);
    EXPECT_EQ(a->pourcentPoids, 100);
    EXPECT_EQ(a->octetNiveau, 1);
    EXPECT_EQ(a->indicateur, 2);
    // Row 290, of our own, numbered past the table we keep: «est» read as
    // the conjunction «et» before a verb.
    const LigneHomophone* est = rang(290);
    ASSERT_NE(est, nullptr);
    EXPECT_EQ(est->lexieConnue, 185);
    EXPECT_EQ(est->conditionMot, "TesteMotEstAvantVerbe");
    EXPECT_EQ(DepaqueteNumeros(est->premierEnsemble), std::vector<int>({183}));
    EXPECT_EQ(est->noDetection, 118);
    // Row 292, beside it: «est» read as «et» before a plural determiner
    // or a subject pronoun, after a clause that holds its finite verb.
    const LigneHomophone* estGroupe = rang(292);
    ASSERT_NE(estGroupe, nullptr);
    EXPECT_EQ(estGroupe->lexieConnue, 185);
    EXPECT_EQ(estGroupe->conditionMot, "EstAvantGroupeApresVerbe");
    EXPECT_EQ(DepaqueteNumeros(estGroupe->premierEnsemble), std::vector<int>({183}));
    // Rows 294 and 295, with the rows of their keys: «et» read as «est»
    // before a noun group taken as attribute, «est» read as «et» between two
    // attributes.
    const LigneHomophone* etNominal = rang(294);
    ASSERT_NE(etNominal, nullptr);
    EXPECT_EQ(etNominal->lexieConnue, 183);
    EXPECT_EQ(etNominal->conditionMot, "EtAvantAttributNominal");
    EXPECT_EQ(DepaqueteNumeros(etNominal->premierEnsemble), std::vector<int>({185}));
    const LigneHomophone* estAttributs = rang(295);
    ASSERT_NE(estAttributs, nullptr);
    EXPECT_EQ(estAttributs->lexieConnue, 185);
    EXPECT_EQ(estAttributs->conditionMot, "EstEntreAttributs");
    EXPECT_EQ(DepaqueteNumeros(estAttributs->premierEnsemble), std::vector<int>({183}));
    // Row 296, beside them: «est» read as «et» before a bare plural noun.
    const LigneHomophone* estNomPluriel = rang(296);
    ASSERT_NE(estNomPluriel, nullptr);
    EXPECT_EQ(estNomPluriel->lexieConnue, 185);
    EXPECT_EQ(estNomPluriel->conditionMot, "EstAvantNomPluriel");
    EXPECT_EQ(DepaqueteNumeros(estNomPluriel->premierEnsemble), std::vector<int>({183}));
    // Row 297, with the rows of «mes»: the conjunction «mais» before a
    // determiner, a subject pronoun or an adverb that opens a group.
    const LigneHomophone* mesMais = rang(297);
    ASSERT_NE(mesMais, nullptr);
    EXPECT_EQ(mesMais->lexieConnue, 238);
    EXPECT_EQ(mesMais->conditionMot, "MesAvantMotDeMais");
    EXPECT_EQ(DepaqueteNumeros(mesMais->premierEnsemble), std::vector<int>({221}));
    // Row 293, with the rows of «a»: the preposition «à» before «l’aide
    // de» and like phrases.
    const LigneHomophone* aLocution = rang(293);
    ASSERT_NE(aLocution, nullptr);
    EXPECT_EQ(aLocution->lexieConnue, 110);
    EXPECT_EQ(aLocution->conditionMot, "AvantLocutionDeA");
    EXPECT_EQ(DepaqueteNumeros(aLocution->premierEnsemble), std::vector<int>({1}));
    EXPECT_EQ(aLocution->noDetection, 120);
    // Row 291: «ou» read as the relative «où» between a stressed pronoun
    // and a subject pronoun, with the rows of its key.
    const LigneHomophone* ouApres = rang(291);
    ASSERT_NE(ouApres, nullptr);
    EXPECT_EQ(ouApres->lexieConnue, 255);
    EXPECT_EQ(DepaqueteNumeros(ouApres->premierEnsemble), std::vector<int>({256}));
    // Row 298, beside it: «ou» read as «où» after a noun of place or time
    // before a noun group and its verb.
    const LigneHomophone* ouLieu = rang(298);
    ASSERT_NE(ouLieu, nullptr);
    EXPECT_EQ(ouLieu->lexieConnue, 255);
    EXPECT_EQ(ouLieu->conditionMot, "OuApresNomDeLieu");
    EXPECT_EQ(DepaqueteNumeros(ouLieu->premierEnsemble), std::vector<int>({256}));
    // Row 300, with the rows of «est»: the conjunction before a noun group
    // that has its own verb.
    const LigneHomophone* estVerbe = rang(300);
    ASSERT_NE(estVerbe, nullptr);
    EXPECT_EQ(estVerbe->lexieConnue, 185);
    EXPECT_EQ(estVerbe->conditionMot, "EstAvantGroupeEtSonVerbe");
    EXPECT_EQ(DepaqueteNumeros(estVerbe->premierEnsemble), std::vector<int>({183}));
    // Rows 301 to 305, 307 and 308: «et» read as «est» before «en cours
    // de», «est» read as «et» before a group and a plural verb, between two
    // plural groups and before a preposition repeated, «où» read as «ou»
    // before a verb of the second person plural and between two bare nouns
    // that close the sentence, «est» read as «et» between the last items of
    // a list; row 315, «prêt» read as «près» in «à peu près»; row 341, «la»
    // read as «là» after «être», with the rows of «le»; row 342, «Mais» read
    // as «Mes» opening the sentence before a bare plural noun.
    const struct {
        int rang;
        int cle;
        const char* condition;
        int lecture;
    } nouvelles[] = {{301, 183, "EtAvantEnCours", 185},
                     {302, 185, "EstAvantVerbePluriel", 183},
                     {303, 185, "EstEntreGroupesPluriels", 183},
                     {304, 256, "OuAvantVerbeDeuxiemePluriel", 255},
                     {305, 185, "EstAvantPrepositionRepetee", 183},
                     {307, 256, "OuEntreNomsNusEnFin", 255},
                     {308, 185, "EstEntreItemsDeListe", 183},
                     {315, 289, "PretApresAPeu", 287},
                     {341, 3, "LaApresEtreAvantComplement", 206},
                     {342, 221, "MaisEnTeteAvantNomPluriel", 238}};
    // Row 343, with the rows of «leur»: «leurs» read as the pronoun «leur»
    // between a subject pronoun and a verb, a fixed reading of the table.
    const LigneHomophone* leurs = rang(343);
    ASSERT_NE(leurs, nullptr);
    EXPECT_EQ(leurs->lexieConnue, 774);
    EXPECT_EQ(leurs->conditionMot, "LeursEntreSujetEtVerbe");
    ASSERT_EQ(DepaqueteNumeros(leurs->premierEnsemble).size(), 1u);
    EXPECT_GE(DepaqueteNumeros(leurs->premierEnsemble)[0], 370);
    for (const auto& n : nouvelles) {
        const LigneHomophone* ligne = rang(n.rang);
        ASSERT_NE(ligne, nullptr) << n.rang;
        EXPECT_EQ(ligne->lexieConnue, n.cle) << n.rang;
        EXPECT_EQ(ligne->conditionMot, n.condition) << n.rang;
        EXPECT_EQ(DepaqueteNumeros(ligne->premierEnsemble), std::vector<int>({n.lecture})) << n.rang;
    }
    // Rows of a key are contiguous in the table read from them.
    for (std::size_t i = 1; i < lignes.size(); ++i) {
        if (lignes[i].lexieConnue == lignes[i - 1].lexieConnue) continue;
        for (std::size_t j = 0; j + 1 < i; ++j) EXPECT_NE(lignes[j].lexieConnue, lignes[i].lexieConnue) << i;
    }
}

TEST(TableHomophonesTest, WrittenTableReadsBackWithItsNames)
{
    EnregistreConditionHomophoneMot("VraiMot", &VraiMot);
    std::vector<LigneHomophone> lignes = {LigneSimple(1), LigneSimple(1), LigneSimple(255)};
    lignes[1].categorieSuivant = 53;
    lignes[1].conditionCandidat = "VraiMot";
    lignes[1].secondEnsemble = PaqueteNumeros({3, 209});
    const std::vector<uint8_t> octets = TableHomophones::Ecris(lignes);
    TableHomophones t;
    std::string erreur;
    ASSERT_TRUE(t.Lis(octets.data(), octets.size(), &erreur)) << erreur;
    ASSERT_EQ(t.DonneLignes().size(), 3u);
    EXPECT_EQ(t.DonneLignes()[1].testCandidat, &VraiMot);
    EXPECT_EQ(t.DonneLignes()[1].conditionCandidat, "VraiMot");
    EXPECT_EQ(t.DonneLignes()[0].testCandidat, nullptr);
    EXPECT_EQ(DepaqueteNumeros(t.DonneLignes()[1].secondEnsemble), std::vector<int>({3, 209}));
    EXPECT_EQ(t.PremiereLigne(255), 2);

    const std::string chemin = testing::TempDir() + "homophones_test.tab";
    ASSERT_TRUE(t.EcrisFichier(chemin, &erreur)) << erreur;
    TableHomophones relue;
    ASSERT_TRUE(relue.LisFichier(chemin, &erreur)) << erreur;
    EXPECT_EQ(relue.DonneLignes().size(), 3u);
    std::remove(chemin.c_str());
    EXPECT_FALSE(relue.LisFichier(chemin, &erreur));
}

// Each damage is refused with an error naming the row, and the table keeps
// its previous rows.
TEST(TableHomophonesTest, DamagedRowsAreRefusedWithTheirNumber)
{
    struct Cas {
        const char* nom;
        std::function<void(std::vector<uint8_t>&)> abime;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"lexeme 0", [](auto& o) { o[Ligne(1)] = 0; }, "ligne 1"},
        {"lexeme beyond 1250 before the end", [](auto& o) { o[Ligne(0)] = 0xE3, o[Ligne(0) + 1] = 0x04; }, "ligne 0"},
        {"fixed reading 0", [](auto& o) { o[Ligne(1) + 32] = 0, o[Ligne(1) + 33] = 0; }, "ligne 1"},
        {"fixed reading 0 between two", [](auto& o) { o[Ligne(1) + 33] = 0, o[Ligne(1) + 34] = 0x04; }, "ligne 1"},
        {"second set with 0 first", [](auto& o) { o[Ligne(0) + 36] = 0, o[Ligne(0) + 37] = 2; }, "ligne 0"},
        {"no message", [](auto& o) { o[Ligne(1) + 68] = 0; }, "ligne 1"},
        {"message past the area", [](auto& o) { o[Ligne(1) + 66] = 0x10; }, "ligne 1"},
        {"detection 0", [](auto& o) { o[Ligne(1) + 60] = 0; }, "ligne 1"},
        {"category code 900 + 100", [](auto& o) { o[Ligne(1) + 72] = 0xE8, o[Ligne(1) + 73] = 0x03; }, "ligne 1"},
        {"indicator 3", [](auto& o) { o[Ligne(1) + 76] = 3; }, "ligne 1"},
        {"weight 0", [](auto& o) { o[Ligne(1) + 58] = 0; }, "ligne 1"},
        {"level byte 2", [](auto& o) { o[Ligne(1) + 56] = 2; }, "ligne 1"},
        {"no end row", [](auto& o) { o[Ligne(3)] = 1, o[Ligne(3) + 1] = 0; }, "ligne 3"},
        {"rows of a word apart", [](auto& o) { o[Ligne(2)] = 1; }, "ligne 2"},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> octets = TableHomophones::Ecris({LigneSimple(1), LigneSimple(2), LigneSimple(2)});
        c.abime(octets);
        TableHomophones t;
        std::string erreur;
        EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur)) << c.nom;
        EXPECT_NE(erreur.find(c.attendu), std::string::npos) << c.nom << ": " << erreur;
        EXPECT_TRUE(t.DonneLignes().empty()) << c.nom;
    }
}

// A row whose test the registry does not know is left out alone and named;
// the others are read.
TEST(TableHomophonesTest, RowWithAnUnknownNameIsLeftOutAlone)
{
    EnregistreConditionHomophoneMot("VraiMot", &VraiMot);
    std::vector<LigneHomophone> lignes = {LigneSimple(1), LigneSimple(1), LigneSimple(2)};
    lignes[0].conditionMot = "VraiMot";
    lignes[1].rang = 7;
    lignes[1].conditionMot = "MotInconnuDuRegistre";
    lignes[2].operationSecond = "AjusteInconnu";
    lignes[2].secondEnsemble = PaqueteNumeros({3});
    const std::vector<uint8_t> octets = TableHomophones::Ecris(lignes);
    TableHomophones t;
    std::string erreur;
    ASSERT_TRUE(t.Lis(octets.data(), octets.size(), &erreur)) << erreur;
    ASSERT_EQ(t.DonneLignes().size(), 1u);
    EXPECT_EQ(t.DonneLignes()[0].testMot, &VraiMot);
    EXPECT_EQ(t.DonneRefus(), std::vector<std::string>({"ligne 7 : nom inconnu MotInconnuDuRegistre",
                                                        "ligne 2 : nom inconnu AjusteInconnu"}));
    EXPECT_EQ(t.PremiereLigne(2), -1);
}

TEST(TableHomophonesTest, DamagedHeaderAndSizeAreRefused)
{
    const std::vector<uint8_t> bon = TableHomophones::Ecris({LigneSimple()});
    TableHomophones t;
    std::string erreur;
    ASSERT_TRUE(t.Lis(bon.data(), bon.size(), &erreur)) << erreur;
    for (std::size_t taille : {std::size_t{0}, std::size_t{15}, bon.size() - 1}) {
        EXPECT_FALSE(t.Lis(bon.data(), taille, &erreur)) << taille;
    }
    std::vector<uint8_t> octets = bon;
    octets[8] = 0xFF, octets[9] = 0xFF, octets[10] = 0xFF, octets[11] = 0xFF;  // row count
    EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur));
    octets = bon;
    octets[0] = 'X';
    EXPECT_FALSE(t.Lis(octets.data(), octets.size(), &erreur));
    EXPECT_FALSE(t.Lis(nullptr, 100, &erreur));
    // The previous rows stay.
    EXPECT_EQ(t.DonneLignes().size(), 1u);
}
