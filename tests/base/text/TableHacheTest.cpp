/*
 * Tests TableHache as a table in memory and as a sequence of bytes. The first half follows keys
 * through probing: a key starts at its hash modulo the size, moves by a step chosen from its low
 * bits and passes over tombstones until it meets itself or an empty slot. The second half builds
 * files by hand with Entete and AjouteEnregistrement, feeds them to the reader through Charge and
 * takes the writer's bytes from Ecrit. A refused file must leave the table as it was.
 */
#include "base/text/TableHache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "base/text/Exception.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace {

using TableEntiers = bdx::TableHache<int, int32_t>;
using Octets = std::vector<unsigned char>;

std::string EnUtf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// --- Sizes, growth and probing ----------------------------------------------

TEST(TableHache, PrimeSizeOnFirstInsertion)
{
    struct Cas {
        uint64_t demandee, allouee;
    };
    // The first insertion allocates the smallest prime not below the size asked for: 100 gives
    // 101, 114 gives 127, 9 gives 11. Sizes 0 and 1 both give a single slot.
    const Cas cas[] = {{113, 113}, {100, 101}, {114, 127}, {0, 1}, {1, 1}, {2, 3}, {9, 11}};
    for (const Cas& k : cas) {
        TableEntiers table(k.demandee);
        EXPECT_FALSE(table.Contient(7));
        EXPECT_FALSE(table.EstAlloue()) << "a look-up never allocates";
        // Until the allocation, the size reported is the one asked for and not a number of slots.
        EXPECT_EQ(table.DonneTaille(), k.demandee);
        table.Mets(7, 70);
        EXPECT_TRUE(table.EstAlloue());
        EXPECT_EQ(table.DonneTaille(), k.allouee) << k.demandee;
        int32_t v = 0;
        EXPECT_TRUE(table.Contient(7, &v));
        EXPECT_EQ(v, 70);
    }
}

TEST(TableHache, EmptiedSlotsKeepTheSizeAndWalk)
{
    TableEntiers table(11);
    // Keys 0, 3, 6, 9, 12, 15 with values 0 to 5. Six elements stay under 11 x 0.8 = 8.8, so the
    // table does not grow.
    for (int k = 0; k < 6; ++k) table.Mets(k * 3, k);
    table.Enleve(3);
    int somme = 0;
    int nb = 0;
    table.PourChaqueElement([&](int cle, int32_t valeur) {
        somme += cle + valeur;
        ++nb;
    });
    EXPECT_EQ(nb, 5);
    EXPECT_EQ(somme, (0 + 6 + 9 + 12 + 15) + (0 + 2 + 3 + 4 + 5));
    const uint64_t taille = table.DonneTaille();
    // Drops elements and tombstones alike but keeps the number of slots.
    table.VideCases();
    EXPECT_EQ(table.DonneNbElements(), 0u);
    EXPECT_EQ(table.DonneNbPierresTombales(), 0u);
    EXPECT_EQ(table.DonneTaille(), taille);
    EXPECT_FALSE(table.Contient(6));
    nb = 0;
    table.PourChaqueElement([&](int, int32_t) { ++nb; });
    EXPECT_EQ(nb, 0);
    table.Mets(6, 1);  // usable again
    EXPECT_TRUE(table.Contient(6));
    TableEntiers vide;
    vide.VideCases();  // never allocated: nothing to empty
    EXPECT_FALSE(vide.EstAlloue());
}

TEST(TableHache, GrowsPastLoadFactor)
{
    TableEntiers table(113);
    // The load is checked before the insertion: the 91st element finds 90 occupied slots, under
    // 113 x 0.8 = 90.4, and goes in without growth.
    for (int i = 0; i < 91; ++i) table.Mets(i * 7919, i);
    EXPECT_EQ(table.DonneTaille(), 113u);
    EXPECT_EQ(table.DonneNbElements(), 91u);
    // The insertion that finds 91 occupied slots (91 > 113 x 0.8) grows.
    table.Mets(-5, -5);
    // 227 is the first prime not below twice 113.
    EXPECT_EQ(table.DonneTaille(), 227u);
    EXPECT_EQ(table.DonneNbElements(), 92u);
    for (int i = 0; i < 91; ++i) {
        int32_t v = -1;
        ASSERT_TRUE(table.Contient(i * 7919, &v));
        EXPECT_EQ(v, i);
    }

    // Many more: every key stays reachable and the load factor holds.
    for (int i = 1; i <= 20000; ++i) table[-i * 3] = i;
    EXPECT_EQ(table.DonneNbElements(), 92u + 20000u);
    // As the check comes before the insertion, the count may pass the limit by one element.
    EXPECT_LE(double(table.DonneNbElements()), double(table.DonneTaille()) * 0.8 + 1);
    for (int i = 1; i <= 20000; ++i) {
        int32_t v = 0;
        ASSERT_TRUE(table.Contient(-i * 3, &v)) << i;
        EXPECT_EQ(v, i);
    }
}

TEST(TableHache, ProbeStartAndStep)
{
    // Key -1: its hash is 2^64 - 1; it starts at (2^64 - 1) mod 113 and
    // steps by 59 (low 4 bits 15).
    TableEntiers table(113);
    // This is 29, so key 29 fills slot 29 and -1 moves on to 29 + 59 = 88.
    const uint64_t debut = std::numeric_limits<uint64_t>::max() % 113;
    table.Mets(static_cast<int>(debut), 1);  // takes the start slot of -1
    table.Mets(-1, 2);
    bool trouve = false;
    EXPECT_EQ(table.Cherche(static_cast<int>(debut), trouve), debut);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(table.Cherche(-1, trouve), (debut + 59) % 113);
    EXPECT_TRUE(trouve);

    // In a table of 59 slots the key 15 would step by 59: it takes the next
    // step of the table, 3.
    TableEntiers t59(59);
    // A step equal to the size would come back to slot 15 for ever, since 15 + 59 is 15 modulo 59;
    // with a step of 3 the probe reaches slot 18.
    t59.Mets(74, 1);  // 74 mod 59 = 15
    t59.Mets(15, 2);
    EXPECT_EQ(t59.DonneTaille(), 59u);
    EXPECT_EQ(t59.Cherche(74, trouve), 15u);
    EXPECT_EQ(t59.Cherche(15, trouve), 18u);
    EXPECT_TRUE(trouve);
}

TEST(TableHache, ReplaceInsertAndRemove)
{
    TableEntiers table(113);
    table.Mets(1, 10);
    int32_t& ref = table.Mets(1, 11);
    EXPECT_EQ(ref, 11);
    EXPECT_EQ(table.DonneNbElements(), 1u);
    EXPECT_EQ(table[2], 0) << "operator[] inserts the default value";
    table[2] = 20;
    EXPECT_EQ(table.DonneNbElements(), 2u);
    int32_t v = 0;
    EXPECT_TRUE(table.Contient(2, &v));
    EXPECT_EQ(v, 20);

    // 114 collides with 1 (start 1) and steps by 7 to slot 8.
    table.Mets(114, 1140);
    bool trouve = false;
    EXPECT_EQ(table.Cherche(114, trouve), 8u);
    EXPECT_TRUE(table.Enleve(1));
    EXPECT_FALSE(table.Enleve(1));
    EXPECT_FALSE(table.Contient(1));
    EXPECT_EQ(table.DonneNbPierresTombales(), 1u);
    EXPECT_TRUE(table.Contient(114, &v)) << "a look-up passes over a tombstone";
    EXPECT_EQ(v, 1140);
    // 227 also starts at 1: it takes the tombstone met on its way.
    table.Mets(227, 2270);
    // 227 is 2 x 113 + 1. The search has to go on past the tombstone to an empty slot before slot
    // 1 may be reused, or a key stored further along its probe would be added twice.
    EXPECT_EQ(table.Cherche(227, trouve), 1u);
    EXPECT_EQ(table.DonneNbPierresTombales(), 0u);
    EXPECT_EQ(table.DonneNbElements(), 3u);
}

TEST(TableHache, TombstonesAreDroppedByRehash)
{
    TableEntiers table(113);
    // Each round uses new keys, 4000 in all, so tombstones would pile up if a rehash carried them
    // over.
    for (int tour = 0; tour < 50; ++tour) {
        for (int i = 0; i < 80; ++i) table.Mets(tour * 1000 + i, i);
        for (int i = 0; i < 80; ++i) ASSERT_TRUE(table.Enleve(tour * 1000 + i));
    }
    EXPECT_EQ(table.DonneNbElements(), 0u);
    EXPECT_LE(table.DonneTaille(), 227u) << "removals alone never grow the table for good";
    // The probe for an absent key ends at an empty slot, so tombstones must not fill the whole
    // table.
    EXPECT_LT(table.DonneNbPierresTombales(), table.DonneTaille());
    table.Mets(5, 5);
    EXPECT_TRUE(table.Contient(5));
}

TEST(TableHache, InvalidLoadFactorIsRefused)
{
    // Both bounds are excluded. NaN makes every ordered comparison false, so a check for "f <= 0
    // or f >= 1" alone would let it through.
    for (float f : {0.0f, 1.0f, -0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(TableEntiers(113, f), bdx::exceptions::OperationInvalide) << f;
    EXPECT_NO_THROW(TableEntiers(113, 0.5f));
}

TEST(TableHache, FixedTableIsReadOnly)
{
    TableEntiers table(113);
    table.Mets(3, 30);
    table.Fixe();
    EXPECT_TRUE(table.EstFixe());
    int32_t v = 0;
    EXPECT_TRUE(table.Contient(3, &v));
    EXPECT_EQ(v, 30);
    // On a fixed table operator[] still reads a present key; for an absent one it would have to
    // insert, hence the exception on the next line.
    EXPECT_EQ(table[3], 30);
    EXPECT_THROW(table[4], bdx::exceptions::OperationInvalide);
    EXPECT_THROW(table.Mets(4, 40), bdx::exceptions::OperationInvalide);
    EXPECT_THROW(table.Enleve(3), bdx::exceptions::OperationInvalide);
    // The slots already exist, so there is nothing to allocate; the table fixed before its first
    // insertion throws instead.
    EXPECT_NO_THROW(table.AssureAllocation());
    EXPECT_EQ(table.DonneNbElements(), 1u);

    TableEntiers vide(113);
    vide.Fixe();
    EXPECT_FALSE(vide.Contient(3));
    EXPECT_THROW(vide.AssureAllocation(), bdx::exceptions::OperationInvalide);
    EXPECT_FALSE(vide.EstAlloue());
}

TEST(TableHache, StringKeys)
{
    bdx::TableHache<UniChaine, uint32_t> table(113);
    table.Mets(UniChaine("été", UniChaine::kCodageUTF8), 1);
    table.Mets(UniChaine("ete", UniChaine::kCodageUTF8), 2);
    uint32_t v = 0;
    EXPECT_TRUE(table.Contient(UniChaine("été", UniChaine::kCodageUTF8), &v));
    EXPECT_EQ(v, 1u);
    EXPECT_TRUE(table.Contient(UniChaine("ete", UniChaine::kCodageUTF8), &v));
    EXPECT_EQ(v, 2u);
    // Case and accents both count when keys are compared, so this third spelling is absent.
    EXPECT_FALSE(table.Contient(UniChaine("Été", UniChaine::kCodageUTF8)));
}

TEST(TableHache, ConcurrentWritersAndReaders)
{
    TableEntiers table(113);
    constexpr int kFils = 4, kParFil = 3000;
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f) {
        // Thread f alone writes the keys from f x 3000 to f x 3000 + 2999, so key k must end with
        // the value k % 3000 whatever the timing.
        fils.emplace_back([&table, f] {
            for (int i = 0; i < kParFil; ++i) {
                // The reference that Mets and operator[] return is only
                // safe while no other thread changes the table: the values
                // are stored by the calls themselves.
                if (i % 2)
                    table.Mets(f * kParFil + i, i);
                else
                    table.Insere(0, f * kParFil + i, i);
                // Keys shared by every thread: inserted once.
                table[-1 - (i % 100)];
                // Looks into the next thread's range while it may still be filling. The answer
                // depends on timing and is ignored; the point is to run look-ups beside insertions
                // and growth.
                table.Contient(((f + 1) % kFils) * kParFil + i);
            }
        });
    }
    for (std::thread& t : fils) t.join();
    // 4 x 3000 own keys and the 100 shared keys -1 to -100 make 12100; a shared key inserted twice
    // would raise the count.
    EXPECT_EQ(table.DonneNbElements(), uint64_t(kFils * kParFil + 100));
    for (int k = 0; k < kFils * kParFil; ++k) {
        int32_t v = -1;
        ASSERT_TRUE(table.Contient(k, &v));
        EXPECT_EQ(v, k % kParFil);
    }
}

// --- Table file ---------------------------------------------------------------

Octets Entete(uint16_t version, uint16_t largeur, uint16_t infos, uint64_t nbCases, uint64_t nbElements, float facteur)
{
    // Three 16-bit fields, low byte first. The low byte of largeur then sets how many bytes each
    // counter takes. Nothing is checked here, which lets the tests build invalid headers.
    Octets o = {uint8_t(version),      uint8_t(version >> 8), uint8_t(largeur),
                uint8_t(largeur >> 8), uint8_t(infos),        uint8_t(infos >> 8)};
    // Past eight bytes a counter is padded with zeros, since shifting a 64-bit value by 64 is
    // undefined; the width of 9 used below gets there.
    for (uint64_t compte : {nbCases, nbElements})
        for (unsigned i = 0; i < (largeur & 0xFF); ++i) o.push_back(i < 8 ? uint8_t(compte >> (8 * i)) : 0);
    uint32_t bits;
    // Takes the bit pattern of the float: 0.8f is 0x3F4CCCCD, written as CD CC 4C 3F.
    std::memcpy(&bits, &facteur, 4);
    for (int i = 0; i < 4; ++i) o.push_back(uint8_t(bits >> (8 * i)));
    return o;
}

void AjouteEnregistrement(Octets& o, int32_t cle, int32_t valeur)
{
    // A filled slot takes nine bytes: the marker 1, then key and value of four bytes each, low
    // byte first. An empty slot is a single 0.
    o.push_back(1);
    for (int32_t x : {cle, valeur})
        for (int i = 0; i < 4; ++i) o.push_back(uint8_t(uint32_t(x) >> (8 * i)));
}

void Charge(TableEntiers& table, const Octets& octets)
{
    bdx::TamponMemoire tampon(256);
    tampon.Mets(octets.data(), octets.size());
    // Goes back to the first byte written, where Lis has to start.
    tampon.PositionneAuDebut();
    table.Lis(tampon);
}

Octets Ecrit(const TableEntiers& table)
{
    bdx::TamponMemoire tampon(256);
    table.Ecris(tampon);
    const unsigned char* d = tampon.DonneDonnees();
    return Octets(d, d + tampon.DonneTaille());
}

TEST(TableHacheFichier, WriterLayout)
{
    TableEntiers vide(113);
    // An unallocated table is written as its header alone: 12 bytes, with the size asked for and
    // no slots.
    EXPECT_EQ(Ecrit(vide), (Octets{0x64, 0, 1, 0, 1, 0, 113, 0, 0xCD, 0xCC, 0x4C, 0x3F}));

    TableEntiers table(5);
    table.Mets(2, 0x01020304);
    Octets attendu = Entete(100, 1, 1, 5, 1, 0.8f);
    // Key 2 lies in slot 2 of 5, so two empty slots come before its record and two after it: 12 +
    // 2 + 9 + 2 = 25 bytes.
    attendu.insert(attendu.end(), {0, 0});
    AjouteEnregistrement(attendu, 2, 0x01020304);
    attendu.insert(attendu.end(), {0, 0});
    EXPECT_EQ(Ecrit(table), attendu);

    TableEntiers grande(300);
    grande.Mets(1, 1);
    const Octets o = Ecrit(grande);
    // 307 does not fit in one byte, so both counters take two: 0x33, 0x01 is 0x0133 = 307.
    EXPECT_EQ(Octets(o.begin(), o.begin() + 10), (Octets{0x64, 0, 2, 0, 1, 0, 0x33, 0x01, 1, 0}));  // 307 slots
}

TEST(TableHacheFichier, RoundTrip)
{
    TableEntiers source(113);
    for (int i = 0; i < 400; ++i) source.Mets(i * 13 - 2000, i);
    // Takes out 134 of the 400 keys. A removed slot written as plain empty would cut the probes
    // that passed over it, so the 266 kept keys must be found again after loading.
    for (int i = 0; i < 400; i += 3) source.Enleve(i * 13 - 2000);  // leaves tombstones, which a file cannot hold
    ASSERT_GT(source.DonneNbPierresTombales(), 0u);

    TableEntiers copie(7);
    Charge(copie, Ecrit(source));
    copie.Fixe();
    EXPECT_EQ(copie.DonneNbElements(), source.DonneNbElements());
    EXPECT_FLOAT_EQ(copie.DonneFacteurDeChargement(), 0.8f);
    for (int i = 0; i < 400; ++i) {
        int32_t v = -1;
        EXPECT_EQ(copie.Contient(i * 13 - 2000, &v), i % 3 != 0) << i;
        if (i % 3) {
            EXPECT_EQ(v, i);
        }
    }
}

TEST(TableHacheFichier, NoElementsLeavesTableUnallocated)
{
    TableEntiers table(113);
    // With no elements, the 50 slots of the header are ignored and need no bytes after it; the
    // load factor is still taken over.
    Charge(table, Entete(100, 1, 1, 50, 0, 0.5f));
    EXPECT_FALSE(table.EstAlloue());
    EXPECT_EQ(table.DonneTaille(), 113u);
    EXPECT_FLOAT_EQ(table.DonneFacteurDeChargement(), 0.5f);
    table.Fixe();
    EXPECT_FALSE(table.Contient(0));
}

TEST(TableHacheFichier, InvalidFilesAreRejected)
{
    const char* version = "Version non gérée";
    const char* infos = "Le nombre d'octets pour les infos est incorrect";
    const char* facteur = "Le facteur de chargement doit être entre 0 et 1";
    const char* largeur = "Le nombre d'octets pour les compteurs est incorrect";
    const char* sansCase = "La table n'a aucune case pour ses éléments";
    const char* court = "Le fichier de la table est incomplet";

    // Announces 60000 slots but carries one, so the reader runs out of bytes.
    Octets tropDeCases = Entete(100, 2, 1, 60000, 1, 0.8f);
    AjouteEnregistrement(tropDeCases, 0, 0);
    // One empty slot, then a record that stops after two of its four key bytes.
    Octets coupeeDansCle = Entete(100, 1, 1, 3, 1, 0.8f);
    coupeeDansCle.insert(coupeeDansCle.end(), {0, 1, 7, 0});
    // Seven bytes: the data ends after the slot count, before the element count.
    const Octets enteteCoupee = {0x64, 0, 1, 0, 1, 0, 5};

    struct Cas {
        Octets octets;
        const char* detail;
    };
    const Cas cas[] = {
        {Entete(99, 1, 1, 5, 0, 0.8f), version},
        {Entete(100, 1, 2, 5, 0, 0.8f), infos},
        {Entete(100, 1, 1, 5, 0, 1.0f), facteur},
        {Entete(100, 1, 1, 5, 0, 0.0f), facteur},
        {Entete(100, 1, 1, 5, 0, -0.5f), facteur},
        {Entete(100, 1, 1, 5, 0, std::numeric_limits<float>::quiet_NaN()), facteur},
        {Entete(100, 9, 1, 5, 0, 0.8f), largeur},
        {Entete(100, 1, 1, 0, 3, 0.8f), sansCase},
        {tropDeCases, court},
        {coupeeDansCle, court},
        {enteteCoupee, court},
        {Octets{}, court},
    };
    for (const Cas& k : cas) {
        TableEntiers table(113);
        try {
            Charge(table, k.octets);
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const bdx::exceptions::TableNonValide& e) {
            EXPECT_EQ(EnUtf8(e.Explication()), k.detail);
            EXPECT_EQ(EnUtf8(e.MessageComplet()), std::string("Table non valide : ") + k.detail);
        }
        // Neither the size nor the factor read from the header may reach the table before the
        // whole file is accepted.
        EXPECT_FALSE(table.EstAlloue()) << k.detail;
        EXPECT_EQ(table.DonneTaille(), 113u);
        EXPECT_FLOAT_EQ(table.DonneFacteurDeChargement(), 0.8f);
    }
}

// A file may give a size that is not prime: a key whose probe only meets
// occupied slots must not overwrite one of them.
TEST(TableHacheFichier, NonPrimeSizeNeverOverwrites)
{
    // Keys 0, 3 and 6 sit in the slots of the same number. Three elements are far under 9 x 0.9 =
    // 8.1, so the load factor alone gives no reason to grow.
    Octets o = Entete(100, 1, 1, 9, 3, 0.9f);
    for (int i = 0; i < 9; ++i) {
        if (i % 3 == 0)
            AjouteEnregistrement(o, i, i * 10);
        else
            o.push_back(0);
    }
    TableEntiers table(113);
    Charge(table, o);
    EXPECT_EQ(table.DonneTaille(), 9u);
    // 48 starts at 3 and steps by 3: slots 3, 6 and 0 are all taken.
    table.Mets(48, 480);
    // A step of 3 in 9 slots visits only three of them, though six are free, so the new key has to
    // find a place without replacing 0, 3 or 6.
    EXPECT_EQ(table.DonneNbElements(), 4u);
    for (int k : {0, 3, 6, 48}) {
        int32_t v = -1;
        ASSERT_TRUE(table.Contient(k, &v)) << k;
        EXPECT_EQ(v, k * 10);
    }
}

}  // namespace

namespace {

// A record that the probe of its key cannot reach, a key held twice and a
// load factor that would make the table grow without bound are refused, and
// the table is left as it was.
TEST(TableHacheFichier, UnreachableOrRepeatedKeysAndAbsurdFactorsAreRejected)
{
    const char* inaccessible = "Une clé n'est pas à une place où sa recherche la trouve";
    const char* repetee = "Une clé figure deux fois dans la table";
    const char* facteurFichier = "Le facteur de chargement doit être entre 0,05 et 0,95";
    // Five slots of which slot `place` holds {cle, valeur}.
    auto cinqCases = [](float facteur, std::vector<std::pair<int, int32_t>> enregistrements) {
        // Each pair is {place, cle}, and the stored value is 7 throughout. The element count of
        // the header follows the number of pairs, so it agrees with the records.
        Octets o = Entete(100, 1, 1, 5, enregistrements.size(), facteur);
        for (int i = 0; i < 5; ++i) {
            bool rempli = false;
            for (const auto& [place, cle] : enregistrements)
                if (place == i) {
                    AjouteEnregistrement(o, cle, 7);
                    rempli = true;
                }
            if (!rempli) o.push_back(0);
        }
        return o;
    };
    struct Cas {
        Octets octets;
        const char* detail;
    };
    // Key 1 alone in slot 3 is refused because its probe stops at the empty slot 1. The last four
    // factors lie between 0 and 1 but outside the narrower bounds set for files.
    const Cas cas[] = {
        // 65636 starts its probe at slot 1, which is empty: slot 2 is never
        // looked at.
        {cinqCases(0.1f, {{2, 65636}}), inaccessible},
        // 1 starts at slot 1 and steps by 7 (5 is the size): 1, 3, 0, 2.
        {cinqCases(0.8f, {{1, 1}, {3, 1}}), repetee},
        {cinqCases(0.8f, {{3, 1}}), inaccessible},
        {cinqCases(1e-12f, {{1, 1}}), facteurFichier},
        {cinqCases(std::numeric_limits<float>::denorm_min(), {{1, 1}}), facteurFichier},
        {cinqCases(0.04f, {{1, 1}}), facteurFichier},
        {cinqCases(0.96f, {{1, 1}}), facteurFichier},
    };
    for (const Cas& k : cas) {
        TableEntiers table(113);
        try {
            Charge(table, k.octets);
            ADD_FAILURE() << "accepted: " << k.detail;
        } catch (const bdx::exceptions::TableNonValide& e) {
            EXPECT_EQ(EnUtf8(e.Explication()), k.detail);
        }
        EXPECT_FALSE(table.EstAlloue()) << k.detail;
        EXPECT_EQ(table.DonneNbElements(), 0u);
        EXPECT_FLOAT_EQ(table.DonneFacteurDeChargement(), 0.8f);
    }
    // A refused file leaves a loaded table as it was too.
    TableEntiers table(113);
    Charge(table, cinqCases(0.5f, {{1, 1}, {3, 21}}));  // 21 starts at 1, then 3
    // The refused file has five slots too but another factor and another record, so the checks
    // below show that neither got in.
    EXPECT_THROW(Charge(table, cinqCases(0.8f, {{2, 65636}})), bdx::exceptions::TableNonValide);
    EXPECT_EQ(table.DonneTaille(), 5u);
    EXPECT_EQ(table.DonneNbElements(), 2u);
    EXPECT_FLOAT_EQ(table.DonneFacteurDeChargement(), 0.5f);
    // The bounds themselves are accepted, and the loaded table takes
    // insertions of present and new keys.
    for (float facteur : {0.05f, 0.95f}) {
        TableEntiers bornes(113);
        Charge(bornes, cinqCases(facteur, {{1, 1}, {3, 21}}));
        // With a factor of 0.05 the limit is 5 x 0.05 = 0.25 elements, already passed by the two
        // loaded, so the new keys must make the table grow.
        bornes.Mets(21, 60);
        for (int cle = 100; cle < 140; ++cle) bornes.Mets(cle, cle);
        // The two loaded keys and 100 to 139. Putting 21 again only replaced its value, now 60,
        // while key 1 keeps the 7 from the file.
        EXPECT_EQ(bornes.DonneNbElements(), 42u);
        int32_t v = 0;
        EXPECT_TRUE(bornes.Contient(21, &v));
        EXPECT_EQ(v, 60);
        EXPECT_TRUE(bornes.Contient(1, &v));
        EXPECT_EQ(v, 7);
    }
}

}  // namespace
