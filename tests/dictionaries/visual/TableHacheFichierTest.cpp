// A section of a visual-dictionary data file: its stored table's header
// checks, its probing and its records.
#include <gtest/gtest.h>

#include <string>

#include "base/text/Exception.h"
#include "dictionaries/visual/TableHacheFichier.h"
#include "tests/dictionaries/visual/EcrivainPanorel.h"

namespace {

using panorel::essai::Champs;
using panorel::essai::Octets;

struct Lecture {
    explicit Lecture(Octets o)
        : octets(std::move(o)),
          tampon(reinterpret_cast<char*>(octets.data()), static_cast<long>(octets.size())),
          lecteur(tampon, octets.size())
    {}
    Octets octets;
    bdx::TamponMemoire tampon;
    panorel::LecteurPanorel lecteur;
};

// A table header of our own fields.
Octets Entete(uint16_t version, uint16_t largeur, uint16_t infos, uint64_t cases, uint64_t elements, float facteur)
{
    Champs c;
    c.U16(version).U16(largeur).U16(infos);
    for (uint64_t v : {cases, elements})
        // A width past 8 bytes (refused by the reader) pads with zeros.
        for (int i = 0; i < largeur; ++i) c.U8(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
    return c.F32(facteur).Donne();
}

std::string Refus(const Octets& octets)
{
    Lecture l(octets);
    try {
        panorel::TableHacheFichier<uint32_t> t(l.lecteur, 0);
    } catch (const bdx::exceptions::TableNonValide& e) {
        return e.Explication().PreteCString(UniChaine::kCodageUTF8);
    }
    return "";
}

TEST(TableHacheFichier, AnEmptySectionStoresNoSlotAndAnswersAbsent)
{
    panorel::essai::Section<uint32_t> vide;
    const Octets octets = vide.Ecris();
    Lecture l(octets);
    panorel::TableHacheFichier<uint32_t> t(l.lecteur, 0);
    // The header only: 6 bytes, two counts, the load factor.
    EXPECT_EQ(t.DonneDebutEnregistrements(), octets.size());
    EXPECT_FALSE(t.Contient(0));
    panorel::Terme terme;
    EXPECT_FALSE(t.Lis(0, terme));
}

TEST(TableHacheFichier, PlateKeysHash)
{
    EXPECT_EQ(panorel::IdEcran(3, 1).hash(), 22u);
    EXPECT_EQ(bdx::FonctionDeHache<uint32_t>()(100000), 100000u);
}

TEST(TableHacheFichier, ProbingFollowsTheStepOfTheHash)
{
    // 1830 hashes to slot 22 with step 19, as 22 does: 22 is looked for at
    // 22, 41, 60, 79, 98 (all taken) and lands at 4.
    bdx::TableHache<uint32_t, uint32_t> table(113, 0.8f);
    for (uint32_t k : {1830u, 41u, 60u, 79u, 98u, 22u}) table.Mets(k, k * 10);
    bool trouve = false;
    EXPECT_EQ(table.Cherche(22, trouve), 4u);
    EXPECT_TRUE(trouve);
    bdx::TamponMemoire tampon(256);
    table.Ecris(tampon);
    Octets octets(tampon.DonneDonnees(), tampon.DonneDonnees() + tampon.DonneTaille());
    Lecture l(octets);
    panorel::TableHacheFichier<uint32_t> t(l.lecteur, 0);
    EXPECT_TRUE(t.Contient(22));
    EXPECT_FALSE(t.Contient(23));
    // In 3 slots the step of key 0 (3) equals the size: the next one, 5.
    bdx::TableHache<uint32_t, uint32_t> petite(3, 0.8f);
    petite.Mets(6, 1);
    petite.Mets(0, 2);
    EXPECT_EQ(petite.Cherche(0, trouve), 2u);
    EXPECT_TRUE(trouve);
}

TEST(TableHacheFichier, HeadersAreCheckedBeforeAnythingIsAllocated)
{
    EXPECT_EQ(Refus(Entete(99, 8, 1, 113, 0, 0.8f)), "Version non gérée");
    EXPECT_EQ(Refus(Entete(100, 8, 2, 113, 0, 0.8f)), "Le nombre d'octets pour les infos est incorrect");
    EXPECT_EQ(Refus(Entete(100, 8, 1, 113, 0, 1.0f)), "Le facteur de chargement doit être entre 0 et 1");
    EXPECT_EQ(Refus(Entete(100, 8, 1, 113, 0, 0.0f)), "Le facteur de chargement doit être entre 0 et 1");
    // 2^31 slots, more entries than slots, more slots than bytes left.
    EXPECT_NE(Refus(Entete(100, 8, 1, uint64_t{1} << 31, 1, 0.8f)), "");
    EXPECT_NE(Refus(Entete(100, 8, 1, 5, 6, 0.8f)), "");
    EXPECT_NE(Refus(Entete(100, 8, 1, 1000000, 1, 0.8f)), "");
    EXPECT_NE(Refus(Entete(100, 9, 1, 5, 0, 0.8f)), "");
    EXPECT_NE(Refus(Octets{100, 0, 8}), "");
    // The same header with a valid version and no entry loads.
    EXPECT_EQ(Refus(Entete(100, 8, 1, 113, 0, 0.8f)), "");
}

TEST(TableHacheFichier, RecordsAreReadAtTheirOffsetAndAbsentOnesKeepTheirDefaults)
{
    panorel::essai::Section<panorel::IdEcran> s;
    s.Ajoute(panorel::IdEcran(3, 1), Champs().Bloc({9, 9}).U32(42).U32(7).Sous({}));
    s.Ajoute(panorel::IdEcran(4, 0), Champs().Bloc({}).U32(43).U32(0).Sous({}));
    Lecture l(s.Ecris());
    panorel::TableHacheFichier<panorel::IdEcran> t(l.lecteur, 0);
    panorel::Vignette v;
    ASSERT_TRUE(t.Lis(panorel::IdEcran(3, 1), v));
    EXPECT_EQ(v.monIdTerme, 42u);
    EXPECT_EQ(v.monImage->DonneTaille(), 2);
    ASSERT_TRUE(t.Lis(panorel::IdEcran(4, 0), v));
    EXPECT_EQ(v.monIdTerme, 43u);
    panorel::Vignette absente;
    EXPECT_FALSE(t.Lis(panorel::IdEcran(1, 3), absente));
    EXPECT_EQ(absente.monIdTerme, 0u);
}

TEST(TableHacheFichier, ARecordPastTheEndKeepsItsDefaults)
{
    panorel::essai::Section<uint32_t> s;
    s.Ajoute(5, Champs().Chaine("chat").U32(2).U32(1).U32(0).U32(10).U32(0));
    Octets octets = s.Ecris();
    octets.resize(octets.size() - 10);
    Lecture l(octets);
    panorel::TableHacheFichier<uint32_t> t(l.lecteur, 0);
    EXPECT_TRUE(t.Contient(5));
    panorel::Terme terme;
    EXPECT_FALSE(t.Lis(5, terme));
    EXPECT_TRUE(terme.monTexte->EstVide());
}

}  // namespace
