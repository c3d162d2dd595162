#include "base/containers/TableHacheDePtr.h"

#include <gtest/gtest.h>

#include "base/containers/ObjetNumerique.h"
#include "base/text/Exception.h"

namespace {

// Counts its live instances and the EnleveTout calls it receives.
struct Compte : bdx::Objet {
    static inline int vivants = 0;
    static inline int videes = 0;
    Compte() { ++vivants; }
    ~Compte() override { --vivants; }
    void EnleveTout() override { ++videes; }
};

TEST(TableHacheDePtr, OwnsKeysAndValues)
{
    Compte::vivants = Compte::videes = 0;
    {
        bdx::TableHacheDePtr table;
        bdx::Objet* cles[20];
        for (bdx::Objet*& c : cles) {
            c = new Compte;
            table.Mets(c, new Compte);
        }
        // An object used as both key and value is deleted once.
        bdx::Objet* double_ = new Compte;
        table.Mets(double_, double_);
        EXPECT_EQ(table.DonneNbElements(), 21u);
        EXPECT_TRUE(table.Contient(cles[7]));
        Compte autre;
        EXPECT_FALSE(table.Contient(&autre)) << "keys compare by address";
        EXPECT_EQ(Compte::vivants, 42);

        table.EnleveTout();
        EXPECT_EQ(Compte::vivants, 1);  // only `autre` is left
        EXPECT_EQ(Compte::videes, 41);
        EXPECT_EQ(table.DonneNbElements(), 0u);
        EXPECT_EQ(table.DonneNbPierresTombales(), 0u);
        EXPECT_FALSE(table.Contient(&autre));

        // The destructor frees only the slots.
        table.Mets(&autre, &autre);
    }
    EXPECT_EQ(Compte::vivants, 0);
}

// A null default value would read as an empty slot: no operator[].
template <class T>
concept Indexable = requires(T& t, bdx::Objet* k)
{
    t[k];
};
static_assert(!Indexable<bdx::TableHacheDePtr>);

TEST(TableHacheDePtr, RemovalAndNullValues)
{
    bdx::TableHacheDePtr table;
    bdx::ObjetNumerique cle(-3), valeur(4);
    EXPECT_EQ(cle.hash(), static_cast<uint64_t>(-3));
    EXPECT_THROW(table.Mets(&cle, nullptr), bdx::exceptions::PointeurInvalide);
    table.Mets(&cle, &valeur);
    bdx::Objet* lu = nullptr;
    EXPECT_TRUE(table.Contient(&cle, &lu));
    EXPECT_EQ(lu, &valeur);
    EXPECT_TRUE(table.Enleve(&cle));
    EXPECT_EQ(table.DonneNbPierresTombales(), 1u);
    EXPECT_FALSE(table.Contient(&cle));
    table.EnleveTout();  // nothing left to delete; the tombstone goes
    EXPECT_EQ(table.DonneNbPierresTombales(), 0u);
}

}  // namespace
