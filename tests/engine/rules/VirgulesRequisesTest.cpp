// The required commas: which numbers may be raised, on which word and in
// which list each side goes, and the message of each reason for each side.

#include "engine/rules/VirgulesRequises.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/TableInfoDetections.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;
using V = std::vector<int>;

// Builds a trait from its code alone, the other fields fixed. The last test gives nodes the codes
// 1026 and 1036 through it.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// The tests take two ways: they call the service and read the detections back from the words, or
// they compose one message directly, without raising anything.
class VirgulesRequises : public PremierParcoursEssai {
protected:
    // A construction of three words: its head at token 1 between a left
    // child at token 0 and a right child at token 2.
    SArbre* Construction(uint16_t categorie = 45, SArbre** premier = nullptr, SArbre** dernier = nullptr)
    {
        // The service writes on the end words and not on the head, so a test that checks
        // detections needs these two pointers back.
        SArbre* g = F(45, 0);
        SArbre* d = F(45, 2);
        // Each Reel returns the node to go on with: the right child is joined first, then the left
        // one is joined to that result.
        SArbre* n = Reel(Reel(A({.categorie = 45, .debut = 1}), d, 137), g, 110);
        // Set last, on the node that the joins returned, so the category asked for is the one the
        // rules read. The head itself is built as 45.
        n->MetsCategorie(categorie);
        if (premier != nullptr) *premier = g;
        if (dernier != nullptr) *dernier = d;
        return n;
    }
    // Keeps the numbers and drops the texts. Comparing with V{342} therefore also proves that the
    // list holds exactly one detection; a word without any gives an empty vector.
    static V Liste(SArbre* n, uint16_t liste)
    {
        V v;
        for (const auto& [numero, texte] : detections_essai::Detections(n->DonneNoyau(), liste)) v.push_back(numero);
        return v;
    }
    // A fresh context for each call keeps the text of one message out of the next, and the string
    // is returned by value, so it outlives the context.
    static std::string Message(SArbre* n, uint16_t raison, bool avant)
    {
        typContexte c;
        ComposeMessageVirguleRequise(n, raison, avant, c);
        return c.DonneTexte();
    }
};

// A number whose kind is not 2 raises nothing, whatever the sides; neither
// side raises nothing either.
TEST_F(VirgulesRequises, ARefusedNumberOrNoSideRaisesNothing)
{
    // Guards the test itself: were 338 of kind 2, the first call would no longer be a refused
    // number, so the test stops here.
    ASSERT_NE(DonneSorteDetection(338), 2);
    SArbre* g = nullptr;
    SArbre* d = nullptr;
    SArbre* n = Construction(45, &g, &d);
    DonneServicesReglesPhrase().SignaleVirgulesRequises(n, true, true, 338, 593, 6, 2);
    // 342 is a number of kind 2, as the next test checks, so here only the two false sides can
    // explain the silence.
    DonneServicesReglesPhrase().SignaleVirgulesRequises(n, false, false, 342, 593, 6, 2);
    for (SArbre* m : {g, d, n}) {
        EXPECT_TRUE(Liste(m, 1).empty());
        EXPECT_TRUE(Liste(m, 2).empty());
    }
}

// Both sides: two detections of the number, the before side in list 2 of
// the first word, the after side in list 1 of the last, each with its own
// message, type 63, flags 1, extra 0, the gravity and category given.
TEST_F(VirgulesRequises, BothSidesGoToTheirWordsAndLists)
{
    // EXPECT rather than ASSERT, with the number printed, so one run names every number whose kind
    // is not 2.
    for (int numero : {340, 341, 342, 343, 344, 346, 362, 363}) EXPECT_EQ(DonneSorteDetection(numero), 2) << numero;
    SArbre* g = nullptr;
    SArbre* d = nullptr;
    SArbre* n = Construction(45, &g, &d);
    // After the number come the category (593), the reason (6) and the gravity (1); the first and
    // the last are read back below from both detections.
    DonneServicesReglesPhrase().SignaleVirgulesRequises(n, true, true, 342, 593, 6, 1);
    EXPECT_EQ(Liste(g, 2), V{342});
    EXPECT_EQ(Liste(d, 1), V{342});
    // The opposite list of each end word must stay empty; without these checks a detection put in
    // both lists would pass.
    EXPECT_TRUE(Liste(g, 1).empty());
    EXPECT_TRUE(Liste(d, 2).empty());
    EXPECT_TRUE(Liste(n, 1).empty());
    const typDetection* avant = detections_essai::PremiereDetection(g->DonneNoyau(), 2);
    const typDetection* apres = detections_essai::PremiereDetection(d->DonneNoyau(), 1);
    ASSERT_NE(avant, nullptr);
    ASSERT_NE(apres, nullptr);
    for (const typDetection* t : {avant, apres}) {
        EXPECT_EQ(t->monType, 63);
        EXPECT_EQ(t->maGravite, 1);
        EXPECT_EQ(t->maCategorie, 593);
        EXPECT_EQ(t->monOctetRegle, 0);
    }
    // The stored message still holds the pair \x07\x05 where the word goes. A hex escape runs on
    // over hex digits, so the character after it must not be one; here it is a space.
    EXPECT_STREQ(avant->monMessage, "\x07\x05 devrait être précédé d’une virgule."_mr);
    EXPECT_STREQ(apres->monMessage, "\x07\x05 devrait être suivi d’une virgule."_mr);

    // One side only.
    SArbre* g2 = nullptr;
    // A new tree, because the words of the first one already carry detections and would hide a
    // side raised by mistake.
    SArbre* d2 = nullptr;
    SArbre* m = Construction(45, &g2, &d2);
    DonneServicesReglesPhrase().SignaleVirgulesRequises(m, false, true, 346, 677, 12, 2);
    EXPECT_TRUE(Liste(g2, 2).empty());
    EXPECT_EQ(Liste(d2, 1), V{346});
}

// The texts by reason and side.
TEST_F(VirgulesRequises, TheMessageOfEachReason)
{
    // Rows that share a reason show what else counts. Reason 5 after the node gives form 7 and a
    // feminine ending for category 260, but form 5 and a masculine one for 45; reason 17 gives
    // form 6 for 511 before, and \x11, that is 17, for 109 after.
    struct Cas {
        uint16_t raison;
        uint16_t categorie;
        bool avant;
        const char* texte;
    } cas[] = {
        {0, 45, true, "Une virgule est requise dans ce contexte."_mr},
        {1, 45, false, "Une virgule est requise dans ce contexte."_mr},
        {33, 45, false, "Une virgule est requise dans ce contexte."_mr},
        {2, 45, false, "Un appel de lettre doit toujours se terminer par une virgule."_mr},
        {4, 45, true,
         "Ici, \x07\x05 est à gauche du verbe et exprime au moins deux hypothèses. Dans ce cas, une "
         "virgule est requise à sa gauche."_mr},
        {4, 45, false,
         "Ici, \x07\x05 est à gauche du verbe et exprime au moins deux hypothèses. Dans ce cas, une "
         "virgule est requise à sa droite."_mr},
        {5, 260, false, "La construction \x07\x07 est généralement suivie d’une virgule."_mr},
        {5, 513, true, "\x07\x05 devrait être précédé d’une virgule."_mr},
        {5, 45, false, "\x07\x05 devrait être suivi d’une virgule."_mr},
        {7, 45, true,
         "Quand elle sert d’élément incident dans une phrase, la proposition \x07\x05 doit être entre "
         "virgules."_mr},
        {9, 45, false, "Dans cette construction, \x07\x01 est généralement suivi d’une virgule."_mr},
        {12, 45, false, "Il faut une virgule entre le lieu (\x07\x06) et la date."_mr},
        {13, 45, true, "Quand \x07\x05 est mis en apostrophe, une virgule est requise à sa gauche."_mr},
        {14, 633, false,
         "Il manque une virgule à droite de \x07\x05 s’il s’agit bien d’une mise en évidence qui "
         "précise un pronom plus loin."_mr},
        {14, 45, true,
         "Il manque une virgule à gauche de \x07\x05 s’il s’agit bien d’une mise en évidence qui "
         "précise un pronom plus à gauche."_mr},
        {16, 45, false, "La proposition participiale \x07\x05 devrait être suivie d’une virgule."_mr},
        {17, 511, true, "Quand \x07\x06 reprend un sujet, il doit être précédé d’une virgule."_mr},
        {17, 109, false, "Quand \x07\x11 reprend un sujet, il doit être suivi d’une virgule."_mr},
        {22, 45, true,
         "Pour bien encadrer \x07\x05, il faut non seulement le faire suivre d’une virgule, mais aussi "
         "le faire PRÉCÉDER d’une virgule."_mr},
        {23, 45, true, "La construction \x07\x07 doit toujours être précédée d’une virgule."_mr},
        {27, 45, false, "Une incise devrait être précédée d’une virgule."_mr},
        {29, 45, false,
         "Vos réglages demandent qu’une virgule sépare le numéro et le nom de la voie de "
         "communication. Ajoutez-en une."_mr},
        {32, 45, false, "L’ interjection \x07\x07 doit être suivie d’une virgule."_mr},
    };
    for (const Cas& c : cas) {
        // The trace gives the reason and the side but not the category, so the two rows of reason
        // 5 after the node can be told apart only by their texts.
        SCOPED_TRACE(testing::Message() << "reason " << c.raison << (c.avant ? " before" : " after"));
        SArbre* n = Construction(c.categorie);
        EXPECT_EQ(Message(n, c.raison, c.avant), c.texte);
    }
}

// Reason 14 after a node of category class 633 writes the word in form 4.
TEST_F(VirgulesRequises, AConstructionPutForwardOfClass633)
{
    // Zero means not found: the loop stops at the first category from 1 to 999 that belongs to the
    // class, so the test names no member itself.
    uint16_t k = 0;
    for (uint16_t c = 1; c < 1000 && k == 0; ++c)
        if (EstCategorieDeClasse(c, 633)) k = c;
    ASSERT_NE(k, 0);
    SArbre* n = Construction(k);
    // The table above expects form 5 for category 633 itself on this same side, so both tests can
    // hold only if the category found is another one.
    EXPECT_EQ(Message(n, 14, false),
              "Il manque une virgule à droite de \x07\x04 s’il s’agit bien d’une mise en "
              "évidence qui précise un pronom plus loin."_mr);
    // The class changes the after side only: before the node, the word keeps form 5, as it does
    // for category 45 in the table.
    EXPECT_EQ(Message(n, 14, true),
              "Il manque une virgule à gauche de \x07\x05 s’il s’agit bien d’une mise en "
              "évidence qui précise un pronom plus à gauche."_mr);
}

// The variants that the node's children choose: the emphasis word of
// reason 5 (and never of reason 23), the adverbial complement of reason 5
// under category 513, the incidental «…» of reason 7, the comma already
// after the construction of reason 22.
TEST_F(VirgulesRequises, TheVariantsTheChildrenChoose)
{
    // The emphasis comes from the added child: category 35, trait 1026, function 19. The table's
    // node of category 260 has no such child and gets the plain text for reason 5.
    SArbre* e = Reel(Construction(260), A({.categorie = 35, .traits = {T(1026)}, .debut = 3}), 19);
    e->MetsCategorie(260);
    EXPECT_EQ(Message(e, 5, true), "La construction emphatique \x07\x07 est généralement précédée d’une virgule."_mr);
    // Same node, same child: reason 23 ignores the emphasis word, while reason 21 just below names
    // it.
    EXPECT_EQ(Message(e, 23, true), "La construction \x07\x07 doit toujours être précédée d’une virgule."_mr);
    EXPECT_EQ(Message(e, 21, false),
              "La construction emphatique \x07\x05 doit généralement être suivie d’une virgule."_mr);

    // The complement is a left child of function 267 whose node category is 129. It turns the mild
    // «devrait être» of reason 5 into «doit toujours être».
    SArbre* t = Reel(A({.categorie = 45, .debut = 1}), A({.categorie = 45, .debut = 0, .categorieArbre = 129}), 267);
    t->MetsCategorie(513);
    EXPECT_EQ(Message(t, 5, false),
              "Un complément adverbial du type \x07\x07 doit toujours être suivi d’une virgule."_mr);

    // Lexeme 117 on the head and a child of function 248 are set together, so this case does not
    // tell which of them turns «la proposition» into the masculine wording.
    SArbre* i = Reel(A({.categorie = 45, .lexie = 117, .debut = 0}), F(45, 1), 248);
    EXPECT_EQ(Message(i, 7, true),
              "Quand il sert d’élément incident dans une phrase, \x07\x05 doit être entre virgules."_mr);

    // The child is a word of category 45, not a comma (184): its function, 218, is what stands for
    // the comma already there. The text then drops «non seulement le faire suivre».
    SArbre* p = Reel(A({.categorie = 45, .debut = 0}), F(45, 1), 218);
    EXPECT_EQ(Message(p, 22, true), "Pour bien encadrer \x07\x05, il faut le faire PRÉCÉDER d’une virgule."_mr);

    SArbre* q = Construction();
    q->MetsCategorie(45);
    // For reason 9 before the node, a head of category 157 gets «doit toujours être»; the table's
    // row, with 45 and the after side, says «est généralement».
    SArbre* c157 = A({.categorie = 157, .debut = 1});
    EXPECT_EQ(Message(c157, 9, true), "Dans cette construction, \x07\x01 doit toujours être précédé d’une virgule."_mr);
    // Trait 1036 on the head chooses the wording for reason 3; the plain construction q, checked
    // last, gets the text about a complement instead.
    SArbre* v = A({.categorie = 45, .traits = {T(1036)}, .debut = 1});
    EXPECT_EQ(Message(v, 3, false), "Une virgule est requise après \x07\x05 quand il est placé en début de phrase."_mr);
    EXPECT_EQ(Message(q, 3, false),
              "Une virgule est requise après \x07\x05 puisqu’il s’agit d’un complément en début de phrase."_mr);
}

}  // namespace
