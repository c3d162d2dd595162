// The candidate that holds its copy of another sentence's description: every
// field, both labels and the positions copied as Antecedent::Copie copies
// them, nothing shared with the source, and the copy freed with the
// candidate through the base class.

#include "engine/parse/AnaphoreCopiee.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "base/containers/Liste.h"
#include "engine/parse/Antecedent.h"

namespace {

// Gives most fields a value of their own, so that a field the copy misses or swaps shows up in the
// comparison. The unique_ptr lets a test free the source before it reads the copy.
std::unique_ptr<Antecedent> Source()
{
    // The seventh argument is texteSecond and the eighth texte; the two null pointers are the node
    // and the cell.
    auto a = std::make_unique<Antecedent>(0x20 | 0x8000, 45, 1234, 2, 1, 3, "second", "premier", nullptr, nullptr, 5);
    a->categorieNoeud = 61;
    a->genreResolu = 3;
    a->nombreSecond = 2;
    a->genreAutre = 1;
    a->nombreAutre = 2;
    a->noMotLie = 77;
    a->valeurSupplementaire = -4;
    a->fonction = 270;
    a->scoreBase = 19;
    a->debut = 8;
    a->fin = 11;
    a->noMotSecond = 4321;
    a->categorieMotSecond = 113;
    a->categorieNoeudSecond = 62;
    a->genreSecondaire = 2;
    a->noMotAssocie = 99;
    a->position = 6;
    a->AjoutePosition(10, 1);
    a->AjoutePosition(20, 2);
    a->AjoutePosition(30, 3);
    // Leaves the list's cursor off its head: a copy walking from Courant instead of Debut would
    // miss an element and hold two positions, not three.
    a->positions->Courant = a->positions->Debut->suivant;
    return a;
}

// Both descriptions must outlive the call, and a.positions must not be null, since only b's list
// is checked before use.
void ExpectMemesChamps(const Antecedent& a, const Antecedent& b)
{
    EXPECT_EQ(a.drapeaux, b.drapeaux);
    EXPECT_EQ(a.noMot, b.noMot);
    EXPECT_EQ(a.categorieNoeud, b.categorieNoeud);
    EXPECT_EQ(a.categorieMot, b.categorieMot);
    EXPECT_EQ(a.genre, b.genre);
    EXPECT_EQ(a.genreSecond, b.genreSecond);
    EXPECT_EQ(a.genreResolu, b.genreResolu);
    EXPECT_EQ(a.nombre, b.nombre);
    EXPECT_EQ(a.nombreSecond, b.nombreSecond);
    EXPECT_EQ(a.genreAutre, b.genreAutre);
    EXPECT_EQ(a.nombreAutre, b.nombreAutre);
    EXPECT_EQ(a.noMotLie, b.noMotLie);
    EXPECT_EQ(a.valeurSupplementaire, b.valeurSupplementaire);
    EXPECT_EQ(a.fonction, b.fonction);
    EXPECT_EQ(a.scoreBase, b.scoreBase);
    EXPECT_EQ(a.debut, b.debut);
    EXPECT_EQ(a.fin, b.fin);
    EXPECT_EQ(a.rangOccurrence, b.rangOccurrence);
    // Labels are compared by content because each copy has its own buffer; two null labels also
    // count as equal.
    EXPECT_STREQ(a.texte, b.texte);
    EXPECT_STREQ(a.texteSecond, b.texteSecond);
    EXPECT_EQ(a.noMotSecond, b.noMotSecond);
    EXPECT_EQ(a.categorieMotSecond, b.categorieMotSecond);
    EXPECT_EQ(a.categorieNoeudSecond, b.categorieNoeudSecond);
    EXPECT_EQ(a.genreSecondaire, b.genreSecondaire);
    EXPECT_EQ(a.cellule, b.cellule);
    EXPECT_EQ(a.arbre, b.arbre);
    EXPECT_EQ(a.noMotAssocie, b.noMotAssocie);
    EXPECT_EQ(a.personne, b.personne);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.PremierePosition(), b.PremierePosition());
    EXPECT_EQ(a.PremierNoMot(), b.PremierNoMot());
    // A failed ASSERT returns from this helper only, before the null list is read; the calling
    // test goes on.
    ASSERT_NE(b.positions, nullptr);
    EXPECT_EQ(a.positions->Grandeur, b.positions->Grandeur);
}

TEST(AnaphoreCopiee, HoldsTheSameCopyAsCopieSharingNothing)
{
    std::unique_ptr<Antecedent> source = Source();
    // A second, independent copy serves as the reference, because the source is gone by the last
    // comparison.
    std::unique_ptr<Antecedent> attendu = source->Copie();
    std::unique_ptr<Anaphore> c = std::make_unique<AnaphoreCopiee>(*source, 2, 1);
    ASSERT_NE(c->antecedent, nullptr);
    EXPECT_NE(c->antecedent, source.get());
    EXPECT_EQ(c->possede, 1);
    EXPECT_EQ(c->distance, 2);
    EXPECT_EQ(c->apresDetections, 1);
    ExpectMemesChamps(*attendu, *c->antecedent);
    // The contents already matched above, so different addresses here mean separate buffers.
    EXPECT_NE(c->antecedent->texte, source->texte);
    EXPECT_NE(c->antecedent->texteSecond, source->texteSecond);
    EXPECT_NE(c->antecedent->positions, source->positions);
    // The source goes first, as an earlier cell reset: the copy stands.
    source.reset();
    // A label or list still pointing into the source would now be read after being freed.
    ExpectMemesChamps(*attendu, *c->antecedent);
    EXPECT_STREQ(c->antecedent->DonneTexte(), "second");
    // Freed through the base class, the description with it, once.
    c.reset();
}

TEST(AnaphoreCopiee, LabelsOfEveryLengthAreCopied)
{
    // Around the length held in the candidate itself, and far beyond it.
    for (std::size_t n :
         {std::size_t{0}, AnaphoreCopiee::kTailleTexteLocal - 1, AnaphoreCopiee::kTailleTexteLocal, std::size_t{255}}) {
        // With its terminator a label of n letters takes n + 1 bytes, so kTailleTexteLocal - 1
        // letters fill exactly kTailleTexteLocal bytes and one more letter goes past.
        const std::string texte(n, 'a');
        auto source = std::make_unique<Antecedent>(0, 45, 1, 1, 1, 3, nullptr, texte.c_str(), nullptr, nullptr, 0);
        std::unique_ptr<Anaphore> c = std::make_unique<AnaphoreCopiee>(*source, 1, 0);
        source.reset();
        // For n = 0 the copy must be an empty string, not null; std::string below cannot be built
        // from a null pointer.
        ASSERT_NE(c->antecedent->texte, nullptr);
        EXPECT_EQ(std::string(c->antecedent->texte), texte) << n;
        c.reset();
    }
}

// Null labels and a null position list must stay null in the copy, not become empty ones.
TEST(AnaphoreCopiee, ASpecialDescriptionWithoutLabelsOrPositions)
{
    const Antecedent source(nullptr);
    AnaphoreCopiee c(source, 0, 0);
    EXPECT_TRUE(c.antecedent->ADrapeau(Antecedent::kSpeciale));
    EXPECT_EQ(c.antecedent->texte, nullptr);
    EXPECT_EQ(c.antecedent->texteSecond, nullptr);
    EXPECT_EQ(c.antecedent->positions, nullptr);
    EXPECT_EQ(c.DonneArbre(), nullptr);
}

}  // namespace
