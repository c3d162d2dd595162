/*
 * Pins down who destroys the objects in a list of pointers: EnleveTout cleans up and deletes them,
 * while the list's destructor leaves them alone. Witness objects write to a log declared before
 * them, and the order of its entries is what the tests compare.
 */
#include "base/containers/ListeTDePtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records its clean-up and destruction in a shared log.
class Temoin : public bdx::Objet {
public:
    Temoin(std::vector<std::string>& journal, std::string nom) : monJournal(journal), monNom(std::move(nom)) {}
    ~Temoin() override { monJournal.push_back("delete " + monNom); }
    void EnleveTout() override { monJournal.push_back("vide " + monNom); }

private:
    // Held by reference, so the log must outlive the witness, whose destructor still writes to it.
    std::vector<std::string>& monJournal;
    std::string monNom;
};

}  // namespace

TEST(ListeTDePtr, EnleveToutDetruitLesObjetsDansLOrdre)
{
    std::vector<std::string> journal;
    bdx::ListeTDePtr l(2);
    EXPECT_EQ(l.DonneCapacite(), 2u);
    l.AjouteFin(new Temoin(journal, "a"));
    // A null entry takes up a place in the list, but EnleveTout passes over it.
    l.AjouteFin(nullptr);
    l.AjouteFin(new Temoin(journal, "b"));
    // The third append exceeds the capacity of 2 and brings it to 4.
    EXPECT_EQ(l.DonneCapacite(), 4u);
    bdx::Objet* objet = &l;
    objet->EnleveTout();  // through the base's virtual operation
    EXPECT_EQ(journal, std::vector<std::string>({"vide a", "delete a", "vide b", "delete b"}));
    EXPECT_EQ(l.DonneTaille(), 0u);
    // The object part comes first.
    EXPECT_EQ(static_cast<void*>(objet), static_cast<void*>(&l));
}

TEST(ListeTDePtr, LeDestructeurNeDetruitPasLesObjets)
{
    std::vector<std::string> journal;
    auto* t = new Temoin(journal, "t");
    {
        bdx::ListeTDePtr l;
        l.AjouteFin(t);
    }
    EXPECT_TRUE(journal.empty());
    // The list is already gone, so the object is still the test's to delete.
    delete t;
    EXPECT_EQ(journal, std::vector<std::string>({"delete t"}));
}
