// A catalogue message raised on a node into list 1, 2 or 3 of its head word
// with the catalogue's values; nothing without a node or a head word.

#include "engine/diagnostics/SignaleValeurs.h"

#include <gtest/gtest.h>

#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

// Sends one fixed set of values and the text "Texte." through the three raising functions, then
// reads lists 1 to 3 of the head word. Each function must fill its own list and leave the other
// two empty. The null node is tried on the forms for lists 2 and 3, with a context that is used
// again afterwards.
class SignaleValeurs : public TetesEssai {};

// In order: type 55, gravity 2, number 70, category 346, indicators 2, rule byte 10.
constexpr ValeursDetection kValeurs{55, 2, 70, 346, 2, 10};

TEST_F(SignaleValeurs, EachFormFilesIntoItsListWithTheCatalogueValues)
{
    using Forme = void (*)(SArbre*, const ValeursDetection&, typContexte&);
    struct Cas {
        Forme forme;
        uint16_t liste;
    };
    // A lambda without captures converts to a plain function pointer, so it fits in the table
    // beside the two function addresses.
    const Cas cas[] = {
        {[](SArbre* n, const ValeursDetection& v, typContexte& c) { SignaleAvecValeurs(n, v, c); }, 1},
        {&SignaleAvecValeursListe2, 2},
        {&SignaleAvecValeursListe3, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.liste);
        SArbre* n = F();
        typContexte contexte;
        contexte.AjouteTexte("Texte.");
        c.forme(n, kValeurs, contexte);
        for (uint16_t l = 1; l <= 3; ++l) {
            const auto v = detections_essai::Detections(n->DonneNoyau(), l);
            // The zero counts need a node whose word carries no detection yet, hence a call to F()
            // for each case.
            ASSERT_EQ(v.size(), l == c.liste ? 1u : 0u) << l;
        }
        const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), c.liste);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 55);
        EXPECT_EQ(d->maGravite, 2);
        EXPECT_EQ(d->monNoDetection, 70);
        EXPECT_EQ(d->maCategorie, 346);
        EXPECT_EQ(d->mesIndicateurs, 2);
        EXPECT_EQ(d->monOctetRegle, 10);
        EXPECT_STREQ(d->monMessage, "Texte.");
    }
}

TEST_F(SignaleValeurs, NothingWithoutANode)
{
    typContexte contexte;
    contexte.AjouteTexte("Texte.");
    SignaleAvecValeursListe2(nullptr, kValeurs, contexte);
    SignaleAvecValeursListe3(nullptr, kValeurs, contexte);
    // The context is left as it was: it still raises its message.
    SArbre* n = F();
    SignaleAvecValeursListe3(n, kValeurs, contexte);
    const typDetection* d = detections_essai::PremiereDetection(n->DonneNoyau(), 3);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->monMessage, "Texte.");
}

}  // namespace
