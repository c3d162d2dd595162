// The negation check of a complete tree on fixture nodes of mark 8: the
// nodes it refuses, the negation without «ne» handed to the rules' handler
// (once per verb word), the triple negation, the after-word check, the
// superfluous or misplaced «ne», the negation word the tree left unlinked
// and the negation word after an infinitive. Tokens: the subject at 0,
// «ne» at 1, the verb at 2, its right dependants from 3.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/VerificationNegation.h"
#include "engine/words/typDetection.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

constexpr uint64_t kMarque7 = 0x80;
constexpr uint64_t kMarque8 = 0x100;
constexpr uint64_t kMarque10 = 0x400;
constexpr uint64_t kMarque17 = 0x20000;
constexpr uint64_t kMarque38 = 1ULL << 38;

// A fixture verb word whose lexeme may be marked and which may have another
// reading of a category over its span.
class MotNegation : public MotAccordEssai {
public:
    bool EstVerbeLexieA() const override { return marque; }
    bool ExisteAutreLectureDeCategorie(uint16_t c) const override { return c != 0 && c == autreCategorie; }
    bool marque = false;
    uint16_t autreCategorie = 0;
};

class VerificationNegation : public PremierParcoursEssai {
protected:
    // A verb at token 2 (a finite form unless said) with the marks given,
    // mark 8 always.
    SArbre* Verbe(uint64_t marques = 0, uint16_t modes = 1, uint16_t categorieArbre = 0)
    {
        return N<MotNegation>({.categorie = 151,
                               .debut = 2,
                               .personnes = 1,
                               .modes = modes,
                               .temps = 1,
                               .categorieArbre = categorieArbre,
                               .marques = marques | kMarque8,
                               .forme = "mange"});
    }
    static TraitLexie T(uint16_t code) { return TraitLexie{0, code, 0, 255}; }
    static MotNegation* Mot(SArbre* n) { return static_cast<MotNegation*>(n->DonneNoyau()); }
    SArbre* Ne() { return A({.categorie = 21, .lexie = 242, .debut = 1, .forme = "ne"}); }
    SArbre* Pas(int debut = 3) { return A({.categorie = 21, .lexie = 269, .debut = debut, .forme = "pas"}); }
    // «ne» on the verb's left. The children of a fixture node are attached
    // from the innermost right one outward, then the left ones inward:
    // «ne» after the right children, before the other left ones.
    SArbre* AvecNe(SArbre* n) { return Avec(n, Ne(), 187, 1); }

    // The detections of list 1 of the node's head word.
    static std::vector<const typDetection*> Liste1(SArbre* n)
    {
        std::vector<const typDetection*> v;
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<const typDetection*>(c->donnee));
        return v;
    }
    // The single detection of the node, its fields checked; null when it
    // has none or several.
    static const typDetection* Seule(SArbre* n, uint16_t type, uint8_t gravite, uint16_t numero, int32_t categorie)
    {
        const auto v = Liste1(n);
        EXPECT_EQ(v.size(), 1u);
        if (v.size() != 1) return nullptr;
        EXPECT_EQ(v[0]->monType, type);
        EXPECT_EQ(v[0]->maGravite, gravite);
        EXPECT_EQ(v[0]->monNoDetection, numero);
        EXPECT_EQ(v[0]->maCategorie, categorie);
        EXPECT_EQ(v[0]->mesIndicateurs, 1);
        return v[0];
    }
    static const void* PremiereReference(const typDetection* d)
    {
        return d != nullptr && d->mesReferences != nullptr && d->mesReferences->Debut != nullptr
                   ? d->mesReferences->Debut->donnee
                   : nullptr;
    }
    // The frame of the node at the root.
    static typCadreNoeud Racine(SArbre* n) { return typCadreNoeud{nullptr, n, 0, 0}; }
};

// A node of mark 8 that is no verb: a past participle node passes, and so
// does a personal pronoun (109) with its right child 29 of lexeme 876; any
// other is refused.
TEST_F(VerificationNegation, ANodeThatIsNoVerb)
{
    struct Cas {
        const char* quoi;
        uint16_t categorie;
        uint16_t categorieArbre;
        int lexie29;  // the right child 29's lexeme (-1: none)
        bool attendu;
    } cas[] = {
        {"past participle node", 51, 208, -1, true},
        {"pronoun with its child 29 of lexeme 876", 109, 0, 876, true},
        {"pronoun with another child 29", 109, 0, 877, false},
        {"pronoun alone", 109, 0, -1, false},
        {"noun", 45, 0, 876, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = A({.categorie = c.categorie, .debut = 2, .categorieArbre = c.categorieArbre, .marques = kMarque8});
        if (c.lexie29 >= 0) Avec(n, A({.categorie = 35, .lexie = c.lexie29, .debut = 3}), 29, 2);
        const typCadreNoeud f = Racine(n);
        EXPECT_EQ(VerifieNegation(&f), c.attendu);
        EXPECT_TRUE(Liste1(n).empty());
    }
    EXPECT_TRUE(VerifieNegation(nullptr));
}

// No «ne», a negation auxiliary: an infinitive under a governing verb that
// has its «ne», or an auxiliary right before a colon that ends the verb's
// node, passes untouched (the handler does not run: no weight, no mark on
// the word).
TEST_F(VerificationNegation, NoNeYetLinkedElsewhere)
{
    {
        SCOPED_TRACE("infinitive under a verb with ne");
        SArbre* regissant = Avec(A({.categorie = 151, .debut = 0, .modes = 1}), Ne(), 187, 1);
        SArbre* n = Avec(Verbe(0, 16), Pas(), 245, 2);
        const typCadreNoeud r = Racine(regissant);
        const typCadreNoeud f{&r, n, 74, 0};
        EXPECT_TRUE(NeDansVerbeRegissant(&f));
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(regissant->DonnePoids(), 128);
        EXPECT_FALSE(n->DonneNoyau()->AIndicateurs(0x20000000));
        EXPECT_TRUE(Liste1(n).empty());
    }
    {
        SCOPED_TRACE("auxiliary before a colon");
        // The colon widens the verb's node (the fixture's other children
        // keep the span and are not on its edge).
        SArbre* n = Reel(Verbe(), A({.categorie = 185, .debut = 4, .forme = ":"}), 219);
        n->MetsMarques(kMarque8);
        Avec(n, Pas(), 245, 2);
        const typCadreNoeud f = Racine(n);
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(n->DonnePoids(), 128);
        EXPECT_FALSE(n->DonneNoyau()->AIndicateurs(0x20000000));
    }
    {
        SCOPED_TRACE("«ni» after «sans», mark 38");
        SArbre* n = Avec(Avec(Verbe(kMarque38), A({.categorie = 155, .lexie = 244, .debut = 1}), 4, 1),
                         A({.categorie = 4, .lexie = 319, .debut = 0}), 223, 1);
        const typCadreNoeud f = Racine(n);
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_FALSE(n->DonneNoyau()->AIndicateurs(0x20000000));
        EXPECT_TRUE(Liste1(n).empty());
    }
}

// No «ne» otherwise: the handler runs once per verb word. With a negation
// auxiliary or an adverb of lexeme 278 the root's weight goes to 60 %
// (128 → 76); without either, the missing «ne» is signalled unless the
// settings tolerate it; a second check of the same word neither weighs
// nor signals.
TEST_F(VerificationNegation, NoNeHandledOncePerWord)
{
    struct Cas {
        const char* quoi;
        bool auxiliaire;
        int lexie24;  // the adverb 24's lexeme (0: none)
        uint8_t tolere;
        uint8_t poids;
        size_t detections;
    } cas[] = {
        {"negation auxiliary", true, 0, 0, 76, 0},
        {"adverb of lexeme 278", false, 278, 0, 76, 0},
        {"adverb of another lexeme", false, 752, 0, 128, 1},
        {"no negation word", false, 0, 0, 128, 1},
        {"no negation word, tolerated", false, 0, 1, 128, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        reglages.tolerances.tolereNeManquant = c.tolere;
        SArbre* racine = A({.categorie = 151, .debut = 0, .modes = 1});
        SArbre* n = Verbe();
        if (c.lexie24 != 0) Avec(n, A({.categorie = 21, .lexie = c.lexie24, .debut = 4}), 24, 2);
        if (c.auxiliaire) Avec(n, Pas(), 245, 2);
        const typCadreNoeud r = Racine(racine);
        const typCadreNoeud f{&r, n, 76, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(racine->DonnePoids(), c.poids);
        EXPECT_TRUE(n->DonneNoyau()->AIndicateurs(0x20000000));
        const auto v = Liste1(n);
        ASSERT_EQ(v.size(), c.detections);
        if (!v.empty()) {
            EXPECT_EQ(v[0]->monNoDetection, 87);
            EXPECT_EQ(v[0]->maCategorie, 532);
            EXPECT_EQ(std::string(v[0]->monMessage),
                      "Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr);
        }
        // The second tree that holds the word.
        reglages.tolerances.tolereNeManquant = 0;
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ(racine->DonnePoids(), c.poids);
        EXPECT_EQ(Liste1(n).size(), c.detections);
    }
}

// «ne», mark 7 and a negation word of function 24: the triple negation on
// the verb, unless the word is lexeme 278, or lexeme 752 beside a pronoun
// of category 131, or a node below the verb is lexeme 244. With mark 7 and
// no word 24, never this message: the after-word check runs.
TEST_F(VerificationNegation, TripleNegation)
{
    struct Cas {
        const char* quoi;
        int lexie24;
        bool pronom131;
        bool ni;
        bool signale;
    } cas[] = {
        {"another negation word", 960, false, false, true},           {"lexeme 278", 278, false, false, false},
        {"lexeme 752 beside a pronoun 131", 752, true, false, false}, {"lexeme 752 alone", 752, false, false, true},
        {"lexeme 244 below the verb", 960, false, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Verbe(kMarque7);
        if (c.ni)
            Avec(n, Avec(A({.categorie = 45, .debut = 6}), A({.categorie = 155, .lexie = 244, .debut = 5}), 23, 1), 74,
                 2);
        Avec(n, A({.categorie = 21, .lexie = c.lexie24, .debut = 4}), 24, 2);
        AvecNe(n);
        if (c.pronom131) Avec(n, A({.categorie = 131, .debut = 0}), 270, 1);
        const typCadreNoeud f = Racine(n);
        EXPECT_TRUE(VerifieNegation(&f));
        if (!c.signale) {
            EXPECT_TRUE(Liste1(n).empty());
            continue;
        }
        const typDetection* d = Seule(n, 26, 0, 89, 532);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage),
                  "Cette phrase présente une triple négation. Vérifiez que ce n’est pas une erreur."_mr);
    }
}

// The after-word check (mark 7 without a word 24, or a word 24 without mark
// 7): after an introducer 95 of lexeme 1049 or 877, detection 489 on «ne»,
// ending with "." without mark 7 and with the positive sense of the
// negation word with it; nothing when the parent carries mark 8 or for
// another introducer.
TEST_F(VerificationNegation, AfterWordCheck)
{
    const std::string debut = "Il est préférable d’enlever le \vGne\vg. Il doit être évité après "_mr;
    const std::string avecMarque7 =
        debut + "\x07\x06" + ", car le mot négatif qu’on trouve dans cette proposition a en fait un sens positif."_mr;
    const std::string sansMarque7 = debut + "\x07\x06.";
    struct Cas {
        const char* quoi;
        bool marque7;
        int lexie95;
        bool parent8;
        const std::string* message;  // null: nothing raised
        bool auxiliaire = false;     // a negation auxiliary 245 as well
    } cas[] = {
        {"mark 7, introducer 1049", true, 1049, false, &avecMarque7},
        {"word 24, introducer 877", false, 877, false, &sansMarque7},
        {"word 24 and auxiliary, introducer 1049", false, 1049, false, &sansMarque7, true},
        {"word 24 and auxiliary, another introducer", false, 877 + 1, false, nullptr, true},
        {"word 24, introducer 1049, parent of mark 8", false, 1049, true, nullptr},
        {"mark 7, another introducer", true, 877 + 1, false, nullptr},
        {"mark 7, no introducer", true, 0, false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Verbe(c.marque7 ? kMarque7 : 0);
        if (!c.marque7) Avec(n, A({.categorie = 21, .lexie = 960, .debut = 4}), 24, 2);
        if (c.auxiliaire) Avec(n, Pas(), 245, 2);
        AvecNe(n);
        SArbre* ne = n->DonneFilsGaucheDeFonction(187);
        SArbre* i = A({.categorie = 17, .lexie = c.lexie95, .debut = 0, .forme = "que"});
        if (c.lexie95 != 0) Avec(n, i, 95, 1);
        SArbre* parent = A({.categorie = 51, .debut = 0, .marques = c.parent8 ? kMarque8 : 0});
        const typCadreNoeud r = Racine(parent);
        const typCadreNoeud f{&r, n, 238, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_TRUE(Liste1(n).empty());
        if (c.message == nullptr) {
            EXPECT_TRUE(Liste1(ne).empty());
            continue;
        }
        const typDetection* d = Seule(ne, 26, 1, 489, 535);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage), *c.message);
        EXPECT_EQ(PremiereReference(d), i);
    }
}

// A «ne» that no negation word follows: left alone with a negation
// auxiliary, on a node of category 297 or before an infinitive with its
// own auxiliary; with mark 10 nothing either; otherwise the missing
// auxiliary on the verb when a right child is of node category 30, else
// the superfluous «ne» on «ne». Both are raised with flags 10, which the
// detection keeps as 1.
TEST_F(VerificationNegation, SuperfluousOrMissingWord)
{
    const char* superflu = "L’adverbe de négation \vGne\vg semble ici superflu."_mr;
    const char* manque = "Il manque un auxiliaire de négation (ex.: «pas»)."_mr;
    struct Cas {
        const char* quoi;
        uint64_t marques;
        uint16_t categorieArbre;
        int dependant;  // 1: auxiliary 245; 2: infinitive with its 245; 3: right child of category 30
        const char* surVerbe;
        const char* surNe;
    } cas[] = {
        {"«Je ne mange pas»", 0, 0, 1, nullptr, nullptr},
        {"node 297", 0, 297, 0, nullptr, nullptr},
        {"infinitive with its auxiliary", 0, 0, 2, nullptr, nullptr},
        {"right child of category 30", 0, 0, 3, manque, nullptr},
        {"mark 10", kMarque10, 0, 0, nullptr, nullptr},
        {"superfluous", 0, 0, 0, nullptr, superflu},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Verbe(c.marques, 1, c.categorieArbre);
        if (c.dependant == 1) Avec(n, Pas(), 245, 2);
        if (c.dependant == 2) Avec(n, Avec(Verbe(0, 16), Pas(4), 245, 2), 74, 2);
        if (c.dependant == 3) Avec(n, A({.categorie = 45, .debut = 3, .categorieArbre = 30}), 74, 2);
        SArbre* ne = AvecNe(n)->DonneFilsGaucheDeFonction(187);
        const typCadreNoeud f = Racine(n);
        EXPECT_TRUE(VerifieNegation(&f));
        if (c.surVerbe == nullptr) {
            EXPECT_TRUE(Liste1(n).empty());
        } else {
            const typDetection* d = Seule(n, 26, 2, 88, 531);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(std::string(d->monMessage), c.surVerbe);
        }
        if (c.surNe == nullptr) {
            EXPECT_TRUE(Liste1(ne).empty());
        } else {
            const typDetection* d = Seule(ne, 26, 2, 89, 531);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(std::string(d->monMessage), c.surNe);
        }
    }
}

// «ne» to remove: after «sans» with a child of mark 7; after a
// comparative introducer 95 of trait 1286 and lexeme 1049 (unless the
// parent carries mark 8; trait 1286 alone: nothing); in a correlative
// clause brought by «aussi» (lexeme 108 before the verb in a parent of
// mark 17).
TEST_F(VerificationNegation, NeToRemove)
{
    const std::string apres = std::string("Après "_mr) + "\x07\x06" +
                              ", le \vGne\vg n’est pas recommandé (sauf dans certains contextes); il serait "
                              "préférable de l’omettre."_mr;
    const char* sans =
        "Enlevez le \vGne\vg. Il ne doit pas être utilisé après \vGsans\vg, car le mot négatif qu’on trouve plus "
        "loin, à droite de \vGne\vg, a en fait un sens positif."_mr;
    const char* aussi =
        "L’adverbe \vGne\vg doit être enlevé s’il s’agit d’une proposition corrélative amenée par «aussi»."_mr;
    {
        SCOPED_TRACE("after sans");
        SArbre* n = Avec(AvecNe(Avec(Verbe(), A({.categorie = 131, .debut = 3, .marques = kMarque7}), 74, 2)),
                         A({.categorie = 4, .lexie = 319, .debut = 0}), 223, 1);
        SArbre* ne = n->DonneFilsGaucheDeFonction(187);
        const typCadreNoeud f = Racine(n);
        EXPECT_TRUE(VerifieNegation(&f));
        const typDetection* d = Seule(ne, 26, 2, 89, 535);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage), sans);
    }
    struct Comparatif {
        const char* quoi;
        int lexie;
        bool parent8;
        bool signale;
    } comparatifs[] = {
        {"comparative 1049", 1049, false, true},
        {"comparative 1049, parent of mark 8", 1049, true, false},
        {"trait 1286 alone", 1048, false, false},
    };
    for (const Comparatif& c : comparatifs) {
        SCOPED_TRACE(c.quoi);
        SArbre* i = A({.categorie = 17, .lexie = c.lexie, .traits = {T(1286)}, .debut = 0, .forme = "plutot"});
        SArbre* n = Avec(AvecNe(Verbe()), i, 95, 1);
        SArbre* ne = n->DonneFilsGaucheDeFonction(187);
        SArbre* parent = A({.categorie = 51, .debut = 0, .marques = c.parent8 ? kMarque8 : 0});
        const typCadreNoeud r = Racine(parent);
        const typCadreNoeud f{&r, n, 238, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_TRUE(Liste1(n).empty());
        if (!c.signale) {
            EXPECT_TRUE(Liste1(ne).empty());
            continue;
        }
        const typDetection* d = Seule(ne, 26, 2, 89, 535);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage), apres);
        EXPECT_EQ(PremiereReference(d), i);
    }
    struct Correlative {
        const char* quoi;
        bool parent17;
        int aussi;  // 1: «aussi» a child of the parent; 2: below a child of mark 17; 0: none
        bool signale;
    } correlatives[] = {
        {"aussi in a parent of mark 17", true, 1, true},
        {"aussi below a child of mark 17", true, 2, true},
        {"parent of mark 17 without aussi", true, 0, false},
    };
    for (const Correlative& c : correlatives) {
        SCOPED_TRACE(c.quoi);
        SArbre* parent = A({.categorie = 51, .debut = 0, .marques = c.parent17 ? kMarque17 : 0});
        SArbre* a = A({.categorie = 35, .lexie = 108, .debut = 0, .forme = "aussi"});
        SArbre* n = AvecNe(Verbe());
        Avec(parent, n, 238, 2);
        if (c.aussi == 1) Avec(parent, a, 242, 1);
        if (c.aussi == 2) Avec(parent, Avec(A({.categorie = 51, .debut = 0, .marques = kMarque17}), a, 242, 1), 59, 1);
        const typCadreNoeud r = Racine(parent);
        const typCadreNoeud f{&r, n, 238, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_TRUE(Liste1(n->DonneFilsGaucheDeFonction(187)).empty());
        if (!c.signale) {
            EXPECT_TRUE(Liste1(n).empty());
            continue;
        }
        const typDetection* d = Seule(n, 26, 2, 89, 534);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage), aussi);
    }
}

// A negation word (lexeme 277, 960 or 279) the tree left unlinked to «ne»
// refuses it: found among the first five nodes examined right of the head
// (the fifth: refused; the sixth: not, and the «ne» is then superfluous);
// after the auxiliary in the subtrees left of the head; or as another
// reading (category 21) of the verb over its span.
TEST_F(VerificationNegation, UnlinkedNegationWord)
{
    struct Cas {
        const char* quoi;
        int rang;  // the negation word's place in a chain of right nodes (0: none)
        bool apresAuxiliaire;
        uint16_t autreCategorie;
        bool attendu;
    } cas[] = {
        {"fifth node examined", 5, false, 0, false},
        {"sixth node examined", 6, false, 0, true},
        {"after the auxiliary", 0, true, 0, false},
        {"another reading of category 21", 0, false, 21, false},
        {"another reading of category 35", 0, false, 35, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Verbe();
        Mot(n)->autreCategorie = c.autreCategorie;
        if (c.rang != 0) {
            // A chain of right dependants, each under the one before: the
            // search examines them in that order.
            SArbre* bas = A({.categorie = 35, .lexie = 277, .debut = 3 + c.rang, .forme = "plus"});
            for (int k = c.rang - 1; k >= 1; --k) bas = Avec(A({.categorie = 45, .debut = 3 + k}), bas, 85, 2);
            Avec(n, bas, 74, 2);
        }
        AvecNe(n);
        if (c.apresAuxiliaire) {
            // «ne» (1) has an auxiliary (2) and the verb's head comes later:
            // «plus» (3) sits between them.
            n = Avec(A({.categorie = 151, .debut = 4, .modes = 1, .marques = kMarque8}),
                     A({.categorie = 35, .lexie = 277, .debut = 3, .forme = "plus"}), 35, 1);
            Avec(n, A({.categorie = 206, .lexie = 110, .debut = 2, .modes = 1}), 47, 1);
            Avec(n, Ne(), 187, 1);
        }
        const typCadreNoeud f = Racine(n);
        EXPECT_EQ(VerifieNegation(&f), c.attendu);
        if (!c.attendu) {
            EXPECT_TRUE(Liste1(n->DonneFilsGaucheDeFonction(187)).empty());
        }
    }
    // The counter belongs to the caller: each search starts at 0.
    SArbre* plus = A({.categorie = 35, .lexie = 277, .debut = 3});
    int compteur = 4;
    EXPECT_TRUE(EstMotNegatifLimite(plus, &compteur));
    EXPECT_FALSE(EstMotNegatifLimite(plus, &compteur));
    EXPECT_EQ(compteur, 6);
}

// A negation word of function 24 after an infinitive: at the root, on a
// marked verb, the root's weight goes to 60 % without a message; elsewhere
// (under a link, an unmarked verb, a node of category 420) detection 172
// on the negation word, which names it and the infinitive.
TEST_F(VerificationNegation, NegationWordAfterAnInfinitive)
{
    const std::string message = std::string("\x07\x0c") + ", placé à la droite du verbe infinitif "_mr + "\x07\x01" +
                                ", relève de la langue soutenue. Dans la langue courante, on le place plutôt entre "
                                "le «ne» et l’infinitif."_mr;
    struct Cas {
        const char* quoi;
        bool racine;
        bool marque;
        uint16_t categorieArbre;
        bool signale;
    } cas[] = {
        {"root, marked verb", true, true, 0, false},
        {"under a link", false, true, 0, true},
        {"root, unmarked verb", true, false, 0, true},
        {"root, node 420", true, true, 420, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Verbe(0, 16, c.categorieArbre);
        Mot(n)->marque = c.marque;
        SArbre* jamais = A({.categorie = 21, .lexie = 960, .debut = 3, .forme = "jamais"});
        AvecNe(Avec(n, jamais, 24, 2));
        SArbre* parent = A({.categorie = 151, .debut = 0, .modes = 1});
        const typCadreNoeud r = Racine(parent);
        const typCadreNoeud f = c.racine ? Racine(n) : typCadreNoeud{&r, n, 52, 0};
        EXPECT_TRUE(VerifieNegation(&f));
        EXPECT_EQ((c.racine ? n : parent)->DonnePoids(), c.signale ? 128 : 76);
        if (!c.signale) {
            EXPECT_TRUE(Liste1(jamais).empty());
            continue;
        }
        const typDetection* d = Seule(jamais, 47, 2, 172, 531);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(std::string(d->monMessage), message);
    }
}

}  // namespace
