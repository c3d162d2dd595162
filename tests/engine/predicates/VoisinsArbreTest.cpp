// The word tests that read a node: agreement of a noun reading with a
// node's gender and number.

#include "engine/predicates/VoisinsArbre.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/LecturesEssai.h"

namespace {

class VoisinsArbre : public LecturesEssai {
protected:
    VoisinsArbre() : LecturesEssai({}) {}
    // A node on a reading of the masks given.
    SArbre* Noeud(uint16_t categorie, uint16_t genre, uint16_t nombre)
    {
        MotMasques* m = Masques(categorie);
        m->genre = genre;
        m->nombre = nombre;
        m->MetsCategorie(categorie);
        return new (&tas) SArbre(m, &tas);
    }
};

TEST_F(VoisinsArbre, NounsAgreeingWithANode)
{
    SArbre* feminin = Noeud(45, 2, 1);
    SArbre* masculinPluriel = Noeud(45, 1, 2);
    MotMasques* nom = Masques(45);
    nom->genre = 3;
    nom->nombre = 1;
    EXPECT_TRUE(MotEstNomAccordeAvecArbre(nom, feminin));
    EXPECT_FALSE(MotEstNomAccordeAvecArbre(nom, masculinPluriel));
    EXPECT_FALSE(MotEstNomAccordeAvecArbre(Masques(51), feminin));
    EXPECT_FALSE(MotEstNomAccordeAvecArbre(nom, nullptr));
    EXPECT_FALSE(MotEstNomAccordeAvecArbre(nullptr, feminin));
}

}  // namespace
