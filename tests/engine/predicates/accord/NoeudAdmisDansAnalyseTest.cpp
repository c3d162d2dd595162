// The test of every node of a candidate tree when the analyser picks the
// analysis of a span.

#include "engine/predicates/accord/NoeudAdmisDansAnalyse.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

using noeuds_essai::Avec;

// Nodes and readings of these tests are built in the fixture's heap tas, and the tests hold plain
// pointers to them without deleting any.
class NoeudAdmis : public LecturesEssai {
protected:
    // The lexemes the tables name, 139, 264 and 358, have to be in this list; a row on a new
    // lexeme needs its number added here.
    NoeudAdmis() : LecturesEssai(LexiesConnuesNumerotees({113, 139, 264, 298, 358})) {}

    // Builds a node on a fresh reading. Category 0 keeps the category the constructor gave,
    // whereas both mark words are written even when they are 0, so a row can't ask for the
    // constructor's own marks.
    SArbre* N(const Lu& l, uint16_t categorie = 0, uint64_t premier = 0, uint64_t second = 0)
    {
        auto* n = new (&tas) SArbre(Lis(l), &tas);
        if (categorie != 0) n->MetsCategorie(categorie);
        n->MetsMarques(premier);
        n->MetsMarquesEtat(second);
        return n;
    }

    // courant takes the analyser's address, so analyseur must be declared first; it is then also
    // destroyed last.
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

// The node alone (the root of its tree): its category, marks and head word.
TEST_F(NoeudAdmis, ByTheNodeItself)
{
    // The nodes are built while the table is initialised, one per row, before the first call.
    // Several rows go in pairs that differ by one thing: category 5 is accepted at token 0 and
    // refused at token 2, and trait 2138 is accepted once a child of function 121 is there.
    const struct {
        const char* quoi;
        SArbre* noeud;
        bool attendu;
    } cas[] = {
        {"a plain noun", N(Lu{}), true},
        {"node category 540", N(Lu{}, 540), false},
        {"node category 528", N(Lu{}, 528), true},
        {"second mark 0x2000000", N(Lu{}, 0, 0, 0x2000000), false},
        {"first mark 0x100000000000", N(Lu{}, 0, 0x100000000000), false},
        {"a reading of kind 2", N(Lu{.sorte = 2}), false},
        {"a reading of kind 5", N(Lu{.sorte = 5}), false},
        {"kind 2, lexeme 358", N(Lu{.lexie = 358, .sorte = 2}), true},
        {"kind 3, lexeme 139", N(Lu{.lexie = 139, .sorte = 3}), true},
        {"kind 1, lexeme 264", N(Lu{.lexie = 264, .sorte = 1}), true},
        {"kind 1, category 5 at the sentence start", N(Lu{.categorie = 5, .sorte = 1}), true},
        {"kind 1, category 5 inside the sentence", N(Lu{.categorie = 5, .sorte = 1, .debut = 2}), false},
        {"kind 2, first mark 0x100000000000, lexeme 358", N(Lu{.lexie = 358, .sorte = 2}, 0, 0x100000000000), true},
        {"category 371", N(Lu{.categorie = 371}), false},
        {"a name of trait 2138 without child 121", N(Lu{.categorie = 68, .traits = {T(2138)}}), false},
        {"a name of trait 2138 with child 121",
         Avec(tas, N(Lu{.categorie = 68, .traits = {T(2138)}, .debut = 1}), N(Lu{}), 121, 1), true},
    };
    // The walk link is null for the whole table, so a result here comes from the node alone.
    for (const auto& c : cas) EXPECT_EQ(NoeudAdmisDansAnalyse(c.noeud, nullptr), c.attendu) << c.quoi;
    EXPECT_FALSE(NoeudAdmisDansAnalyse(nullptr, nullptr));
}

// By the walk link: function 46 needs a parent with a child of function 74;
// node category 309 is refused at the root.
TEST_F(NoeudAdmis, ByTheWalkLink)
{
    // The same child serves the three links of function 46; what differs is the parent the link
    // leads to.
    SArbre* fils = N(Lu{.debut = 2});
    SArbre* sans74 = N(Lu{.categorie = 151});
    SArbre* avec74 = Avec(tas, N(Lu{.categorie = 151}), N(Lu{.debut = 1}), 74, 2);
    const MaillonParcours racineSans{nullptr, sans74, 0, 0};
    const MaillonParcours racineAvec{nullptr, avec74, 0, 0};
    const MaillonParcours sous46Sans{&racineSans, fils, 46, 0x1000};
    const MaillonParcours sous46Avec{&racineAvec, fils, 46, 0x1000};
    // Function 46 with no link above it: there is no parent to search for a child of function 74,
    // so the node is refused as with sous46Sans.
    const MaillonParcours seul46{nullptr, fils, 46, 0};
    EXPECT_FALSE(NoeudAdmisDansAnalyse(fils, &sous46Sans));
    EXPECT_TRUE(NoeudAdmisDansAnalyse(fils, &sous46Avec));
    EXPECT_FALSE(NoeudAdmisDansAnalyse(fils, &seul46));
    SArbre* n309 = N(Lu{}, 309);
    const MaillonParcours racine309{nullptr, n309, 0, 0};
    const MaillonParcours sous52{&racineAvec, n309, 52, 0x1000};
    // One node gives three answers. Its link without a parent refuses category 309, a link of
    // function 52 under a parent accepts it, and so does a null link: having no link is not the
    // same as being the root of a walk.
    EXPECT_FALSE(NoeudAdmisDansAnalyse(n309, &racine309));
    EXPECT_TRUE(NoeudAdmisDansAnalyse(n309, &sous52));
    EXPECT_TRUE(NoeudAdmisDansAnalyse(n309, nullptr));
}

}  // namespace
