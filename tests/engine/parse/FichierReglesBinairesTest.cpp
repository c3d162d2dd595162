/*
 * Checks that a table of binary rules survives being written to bytes or to a file and read back,
 * and that damaged input is refused with the right error. Regles() gives a small table, Octets()
 * serialises it, and the tests read those bytes back, inspect them at fixed offsets or damage one
 * place at a time. Conditions are function pointers, so they are stored as numbers: writer and
 * reader must be given the same condition list in the same order.
 */
#include "engine/parse/FichierReglesBinaires.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/parse/ReglesBinairesEssai.h"

namespace {

bool CondA(SArbre*, const RegleBinaire*, SArbre*)
{
    return true;
}
bool CondB(SArbre*, const RegleBinaire*, SArbre*)
{
    return false;
}

// Position decides the stored number, counted from one: CondB, at index 1, is written as 2.
const ConditionRegle kConditions[] = {CondA, CondB};

// The default rule at the end is the terminator. Ecris gets no rule count, so the table must keep
// it.
std::vector<RegleBinaire> Regles()
{
    using R = RegleBinaire;
    return {
        {R::Categories(151, 377, 0, true), 57, 1, 64, 0x20000000, 0x100, CondB},
        {R::Categories(1023, 591, 563), 3, 0, 0, 0, 0, nullptr},
        {R::Categories(45, 53, 1021), 110, 1, 121, ~0ULL, 1, CondA},
        {},
    };
}

std::vector<uint8_t> Octets()
{
    std::vector<uint8_t> o;
    const auto r = Regles();
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    EXPECT_EQ(FichierReglesBinaires::Ecris(r.data(), kConditions, 2, o), FichierReglesBinaires::kLu);
    return o;
}

TEST(FichierReglesBinaires, AllerRetour)
{
    const auto regles = Regles();
    const std::vector<uint8_t> o = Octets();
    // A 16-byte header and three 32-byte records make 112 bytes; the terminator is not written,
    // yet Lis puts it back, hence four rules below.
    ASSERT_EQ(o.size(), 16u + 3 * 32u);
    std::vector<RegleBinaire> lues;
    ASSERT_EQ(FichierReglesBinaires::Lis(o.data(), o.size(), kConditions, 2, lues), FichierReglesBinaires::kLu);
    ASSERT_EQ(lues.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lues[i].categories, regles[i].categories);
        EXPECT_EQ(lues[i].fonction, regles[i].fonction);
        EXPECT_EQ(lues[i].teteAGauche, regles[i].teteAGauche);
        EXPECT_EQ(lues[i].facteurPoids, regles[i].facteurPoids);
        EXPECT_EQ(lues[i].marquesRequises, regles[i].marquesRequises);
        EXPECT_EQ(lues[i].marquesAjoutees, regles[i].marquesAjoutees);
        EXPECT_EQ(lues[i].condition, regles[i].condition);
    }
    EXPECT_TRUE(lues[3].EstFinDeTable());
}

TEST(FichierReglesBinaires, LittleEndian)
{
    const std::vector<uint8_t> o = Octets();
    EXPECT_EQ(std::string(o.begin(), o.begin() + 8), "ELVRGLB1");
    EXPECT_EQ(o[8], 3);
    EXPECT_EQ(o[12], 32);
    // First record: function 57 at offset 4, head side 1, factor 64, condition 2.
    EXPECT_EQ(o[16 + 4], 57);
    EXPECT_EQ(o[16 + 6], 1);
    EXPECT_EQ(o[16 + 7], 64);
    EXPECT_EQ(o[16 + 24], 2);
}

TEST(FichierReglesBinaires, RefuseLesFichiersAbimes)
{
    struct Cas {
        const char* nom;
        std::size_t position;  // byte changed (or the new size when `taille`)
        uint8_t valeur;
        bool taille;
        FichierReglesBinaires::Resultat attendu;
    };
    // Each case damages a fresh 112-byte image. A count of 4 would need 16 + 4 * 32 = 144 bytes,
    // so it is a size error, while 10 bytes cannot hold the header and give a header error.
    // Setting byte 5 of a record to 1 turns function 57 into 57 + 256 = 313.
    const Cas cas[] = {
        {"signature", 0, 'X', false, FichierReglesBinaires::kErreurEntete},
        {"taille d'enregistrement", 12, 31, false, FichierReglesBinaires::kErreurEntete},
        {"compte trop grand", 8, 4, false, FichierReglesBinaires::kErreurTaille},
        {"compte enorme", 11, 0xFF, false, FichierReglesBinaires::kErreurTaille},
        {"tronque", 16 + 3 * 32 - 1, 0, true, FichierReglesBinaires::kErreurTaille},
        {"entete seule tronquee", 10, 0, true, FichierReglesBinaires::kErreurEntete},
        {"bit 31", 16 + 3, 0x80, false, FichierReglesBinaires::kErreurEnregistrement},
        {"fonction 0", 16 + 4, 0, false, FichierReglesBinaires::kErreurEnregistrement},
        {"fonction 300", 16 + 5, 0x01, false, FichierReglesBinaires::kErreurEnregistrement},
        {"cote de tete 2", 16 + 6, 2, false, FichierReglesBinaires::kErreurEnregistrement},
        {"condition 3", 16 + 24, 3, false, FichierReglesBinaires::kErreurCondition},
        {"condition enorme", 16 + 31, 0x80, false, FichierReglesBinaires::kErreurCondition},
    };
    for (const Cas& c : cas) {
        std::vector<uint8_t> o = Octets();
        if (c.taille)
            o.resize(c.position);
        else
            o[c.position] = c.valeur;
        // Starts with two rules so that the emptiness check proves a failed read clears earlier
        // content.
        std::vector<RegleBinaire> lues(2);
        EXPECT_EQ(FichierReglesBinaires::Lis(o.data(), o.size(), kConditions, 2, lues), c.attendu) << c.nom;
        EXPECT_TRUE(lues.empty()) << c.nom;
    }
    std::vector<RegleBinaire> lues;
    EXPECT_EQ(FichierReglesBinaires::Lis(nullptr, 0, kConditions, 2, lues), FichierReglesBinaires::kErreurEntete);
}

TEST(FichierReglesBinaires, ConditionInconnueALEcriture)
{
    auto regles = Regles();
    std::vector<uint8_t> o;
    // With one condition offered, only CondA is known; the first rule uses CondB, so writing fails
    // and leaves no partial output.
    EXPECT_EQ(FichierReglesBinaires::Ecris(regles.data(), kConditions, 1, o), FichierReglesBinaires::kErreurCondition);
    EXPECT_TRUE(o.empty());
}

TEST(FichierReglesBinaires, FichierEtTableDEssai)
{
    // A writable array is needed because mkstemp replaces the X's in place.
    char modele[] = "/tmp/reglesXXXXXX";
    const int fd = mkstemp(modele);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string chemin = modele;
    // The built-in table with its conditions numbered as they come.
    const RegleBinaire* essai = DonneReglesBinairesEssai();
    // Each distinct condition is listed once, in order of first use; the same list serves for
    // writing and reading.
    std::vector<ConditionRegle> conditions;
    for (const RegleBinaire* r = essai; !r->EstFinDeTable(); ++r)
        if (r->condition != nullptr &&
            std::find(conditions.begin(), conditions.end(), r->condition) == conditions.end())
            conditions.push_back(r->condition);
    ASSERT_EQ(FichierReglesBinaires::EcrisFichier(chemin, essai, conditions.data(), conditions.size()),
              FichierReglesBinaires::kLu);
    std::vector<RegleBinaire> lues;
    ASSERT_EQ(FichierReglesBinaires::LisFichier(chemin, conditions.data(), conditions.size(), lues),
              FichierReglesBinaires::kLu);
    ASSERT_EQ(lues.size(), kNbReglesEssai + 1u);
    for (std::size_t i = 0; i < kNbReglesEssai; ++i) {
        EXPECT_EQ(lues[i].categories, essai[i].categories) << i;
        EXPECT_EQ(lues[i].condition, essai[i].condition) << i;
    }
    // Removing the file also sets up the last check, where opening a missing path must fail.
    std::remove(chemin.c_str());
    EXPECT_EQ(FichierReglesBinaires::LisFichier(chemin, nullptr, 0, lues), FichierReglesBinaires::kErreurOuverture);
}

}  // namespace
