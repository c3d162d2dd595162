/*
 * Checks the chained hash table through its free functions: insertion, lookup, replacement,
 * removal, traversal and resizing, then the hash and comparison functions alone. The table tests
 * build a Table, which creates the hash table and frees it at the end of the scope. Keys and
 * values are plain pointers, so a test compares either the text or the address, depending on what
 * it proves. Note collects keys during a traversal, and HacheConstante forces all keys into one
 * chain so that the order inside it can be seen.
 */
#include "engine/framework/HacheChainee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/framework/TableauPtr.h"

namespace {

// Owns one table for the length of a scope. The hash function comes first here and the comparison
// second, the reverse of CreeHacheChainee.
struct Table {
    HacheChainee* h;
    explicit Table(FonctionHache f = HacheChaine, ComparaisonCles c = CompareChaines) : h(CreeHacheChainee(c, f)) {}
    ~Table() { LibereHacheChainee(h); }
};

// Literals go in through the non-const pointers that the table takes; nothing may write through
// the result.
char* C(const char* s)
{
    return const_cast<char*>(s);
}

uint32_t HacheConstante(const void*, uint32_t)
{
    return 5;
}

// usager must be the address of a std::vector<std::string>; the key is copied as text, so it has
// to be a C string.
void Note(void* cle, void*, void* usager)
{
    static_cast<std::vector<std::string>*>(usager)->push_back(static_cast<const char*>(cle));
}

TEST(HacheChainee, UneNouvelleTableAQuatreVingtDixSeptSeaux)
{
    Table t;
    EXPECT_EQ(t.h->maTaille, 97u);
    EXPECT_EQ(DonneNombreElements(t.h), 0u);
    EXPECT_EQ(ChercheValeur(t.h, "a"), nullptr);
}

TEST(HacheChainee, AjouteEntreeDUneClePresenteGardeLAncienneValeur)
{
    Table t;
    EXPECT_EQ(AjouteEntree(t.h, C("chat"), C("1")), 1);
    EXPECT_EQ(AjouteEntree(t.h, C("chat"), C("2")), 0);
    EXPECT_STREQ(static_cast<const char*>(ChercheValeur(t.h, "chat")), "1");
    EXPECT_EQ(DonneNombreElements(t.h), 1u);
}

TEST(HacheChainee, ChercheCleRendLaCleStockee)
{
    Table t;
    char cle[] = "Chien";
    AjouteEntree(t.h, cle, C("v"));
    std::string autre = "Chien";
    // Address comparison: the stored pointer comes back, not the equal text passed for the search.
    EXPECT_EQ(ChercheCle(t.h, autre.c_str()), cle);
    EXPECT_EQ(ChercheCle(t.h, "chien"), nullptr);
}

TEST(HacheChainee, RemplaceEtRetire)
{
    Table t;
    // A null result means the key was new and has been inserted; otherwise the replaced value
    // comes back.
    EXPECT_EQ(RemplaceValeur(t.h, C("a"), C("1")), nullptr);
    EXPECT_STREQ(static_cast<const char*>(RemplaceValeur(t.h, C("a"), C("2"))), "1");
    EXPECT_STREQ(static_cast<const char*>(ChercheValeur(t.h, "a")), "2");
    EXPECT_EQ(RetireCle(t.h, "b"), 0);
    EXPECT_EQ(RetireCle(t.h, "a"), 1);
    EXPECT_EQ(DonneNombreElements(t.h), 0u);
    EXPECT_EQ(ChercheValeur(t.h, "a"), nullptr);
}

TEST(HacheChainee, LesNouveauxNoeudsVontEnTeteDeLeurChaine)
{
    Table t(HacheConstante);
    for (const char* c : {"un", "deux", "trois"}) AjouteEntree(t.h, C(c), nullptr);
    std::vector<std::string> vus;
    PourChaque(t.h, Note, &vus);
    EXPECT_EQ(vus, (std::vector<std::string>{"trois", "deux", "un"}));
    // Removing from the middle of a chain keeps the others.
    EXPECT_EQ(RetireCle(t.h, "deux"), 1);
    vus.clear();
    PourChaque(t.h, Note, &vus);
    EXPECT_EQ(vus, (std::vector<std::string>{"trois", "un"}));
}

TEST(HacheChainee, DonneClesEtValeursDansLOrdreDePourChaque)
{
    Table t;
    for (const char* c : {"a", "b", "c", "d"}) AjouteEntree(t.h, C(c), C(c));
    std::vector<std::string> ordre;
    PourChaque(t.h, Note, &ordre);
    TableauPtr* cles = CreeTableauPtr();
    TableauPtr* valeurs = CreeTableauPtr();
    // A null list is skipped, so keys and values can be asked for separately.
    DonneClesEtValeurs(t.h, cles, nullptr);
    DonneClesEtValeurs(t.h, nullptr, valeurs);
    ASSERT_EQ(DonneNombreElements(cles), 4u);
    ASSERT_EQ(DonneNombreElements(valeurs), 4u);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(static_cast<const char*>(DonneElement(cles, i)), ordre[i]);
        EXPECT_EQ(static_cast<const char*>(DonneElement(valeurs, i)), ordre[i]);
    }
    LibereTableauPtr(cles);
    LibereTableauPtr(valeurs);
}

TEST(HacheChainee, DefinisTailleSeulementSurUneTableVide)
{
    Table t;
    DefinisTaille(t.h, 0);
    EXPECT_EQ(t.h->maTaille, 97u);
    DefinisTaille(t.h, 13);
    EXPECT_EQ(t.h->maTaille, 13u);
    AjouteEntree(t.h, C("x"), C("1"));
    // Size 31 is ignored because the table holds an entry; 0 was ignored even when it was empty.
    DefinisTaille(t.h, 31);
    EXPECT_EQ(t.h->maTaille, 13u);
    EXPECT_STREQ(static_cast<const char*>(ChercheValeur(t.h, "x")), "1");
}

TEST(HacheChainee, FonctionsDeHachage)
{
    const char octet128[] = {static_cast<char>(0x80), 0};
    // The byte counts as a signed -128, widened to 32 bits; read as unsigned it would give 128 mod
    // 97 = 31.
    EXPECT_EQ(HacheChaine(octet128, 97), 4u);  // 4,294,967,168 mod 97
    EXPECT_EQ(HacheChaine("", 97), 0u);
    EXPECT_EQ(HacheChaine("abc", 0), 0u);
    // h = ((('a' << 1) ^ 'b') << 1) ^ 'c'
    EXPECT_EQ(HacheChaine("abc", 1000003), static_cast<uint32_t>(((('a' << 1) ^ 'b') << 1) ^ 'c') % 1000003);
    EXPECT_EQ(HacheChaineSansCasse("ABC", 97), HacheChaine("abc", 97));
    EXPECT_EQ(HacheEntier(reinterpret_cast<void*>(uintptr_t{200}), 97), 200u % 97);
    EXPECT_EQ(HacheEntier(reinterpret_cast<void*>(uintptr_t{200}), 0), 0u);
}

TEST(HacheChainee, Comparaisons)
{
    EXPECT_EQ(CompareChaines("a", "a"), 0);
    EXPECT_NE(CompareChaines("a", "A"), 0);
    EXPECT_EQ(CompareChainesSansCasse("Maison", "mAISON"), 0);
    const int x = 0;
    const int y = 0;
    EXPECT_EQ(ComparePointeurs(&x, &x), 0);
    EXPECT_EQ(ComparePointeurs(&x, &y), 1);
}

TEST(HacheChainee, TableSansCasseEtTableDEntiers)
{
    Table t(HacheChaineSansCasse, CompareChainesSansCasse);
    AjouteEntree(t.h, C("Paris"), C("1"));
    EXPECT_STREQ(static_cast<const char*>(ChercheValeur(t.h, "PARIS")), "1");

    Table e(HacheEntier, ComparePointeurs);
    // Key 0 is a null pointer and is stored like the others; values start at 1 so that a null
    // result can only mean absence. Modulo 97, keys 0, 97, 194 and 291 collide.
    for (uintptr_t k = 0; k < 300; ++k) AjouteEntree(e.h, reinterpret_cast<void*>(k), reinterpret_cast<void*>(k + 1));
    EXPECT_EQ(DonneNombreElements(e.h), 300u);
    for (uintptr_t k = 0; k < 300; ++k)
        EXPECT_EQ(ChercheValeur(e.h, reinterpret_cast<void*>(k)), reinterpret_cast<void*>(k + 1));
}

}  // namespace
