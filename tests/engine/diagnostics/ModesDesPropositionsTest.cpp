// The mood of clause verbs: the complement clause under the mask of its
// governor's cooccurrence alert, the clause under its introducer's mood
// trait, the ambiguous reading settled without a message, the future test,
// the mask that an attribute gives, and the alert's entry point. Fixture
// words have no infinitive: the messages name the verbs as "\vG\vg".

#include "engine/diagnostics/ModesDesPropositions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/diagnostics/ServicesRemarquesDiagnostics.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/words/contexte/typContexte.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

// Only the code changes from one trait to another, so the tables can list a word's traits by their
// numbers.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// Position of a trait code in the alert mask, counted from 2334: Bit(2334) is 1, Bit(2335) is 2,
// Bit(2339) is 32 and Bit(2340) is 64. The code must lie between 2334 and 2365, since a negative
// shift or one of 32 and more is undefined for a 32-bit value.
constexpr uint32_t Bit(int code)
{
    return uint32_t{1} << (code - 2334);
}

class ModesDesPropositions : public ModesEssai {
protected:
    // The governor with the complement clause as its right child of 84.
    SArbre* Gouverneur(SArbre* g, SArbre* c) { return Avec(g, c, 84, 2); }
};

// The context of the governor is weighed with the mask: mark 0x100 makes it negative, 0x1000
// interrogative, and mood 8 is the imperative. The same complement can therefore be right under
// one governor and wrong under another.
TEST_F(ModesDesPropositions, ComplementClauseUnderTheGovernorsMask)
{
    struct Cas {
        const char* quoi;
        // Zero means an ordinary governor. Lexemes 320, 557 and 656 have rules or wording of their
        // own, which the rows named after them exercise.
        int lexieG;
        uint64_t marquesG;
        uint16_t modesG;
        // Several codes can be set at once. A second code that admits the complement's mood either
        // softens the detection or removes it.
        uint32_t masque;
        uint16_t modesV, tempsV;
        // The detection expected (number 0: none) and the mood imposed (0:
        // none).
        int type, gravite, numero;
        uint16_t impose;
        const char* extrait;
    };
    const char* negatif = ", et que ce dernier est en contexte négatif."_mr;
    // Under a negative governor, 2340 alone imposes the subjunctive with type 51 and severity 2.
    // Adding 2334 or 2335 lowers the same case to type 12 and severity 0, with no mood imposed.
    // Codes 2343 and 2336 accept two moods, so the correction follows the tense: a future becomes
    // conditional, 4 with number 47, and a present becomes subjunctive, 2 with number 45.
    const Cas cas[] = {
        {"savoir, subjunctive, negative", 320, 0x100, 2, 0, 1, 1, 51, 2, 45, 2, "lui-même au subjonctif"_mr},
        {"savoir, the complement already subjunctive", 320, 0x100, 2, 0, 2, 1, 0, 0, 0, 0, ""},
        {"negative, 2340", 0, 0x100, 1, Bit(2340), 1, 1, 51, 2, 45, 2, negatif},
        {"negative, 2340, subjunctive already", 0, 0x100, 1, Bit(2340), 2, 1, 0, 0, 0, 0, ""},
        {"negative, 2340 with 2334", 0, 0x100, 1, Bit(2340) | Bit(2334), 1, 1, 12, 0, 45, 0, "normalement au subj"},
        {"negative, 2340 with 2335", 0, 0x100, 1, Bit(2340) | Bit(2335), 1, 1, 12, 0, 45, 0, "bon mode ici."},
        {"negative, 2343, future", 0, 0x100, 1, Bit(2343), 1, 4, 51, 2, 47, 4, "au conditionnel (ou au subj"},
        {"negative, 2343", 0, 0x100, 1, Bit(2343), 1, 1, 51, 2, 45, 2, "au subjonctif (ou au cond"},
        {"negative, 2343 with 2350", 0, 0x100, 1, Bit(2343) | Bit(2350), 1, 1, 0, 0, 0, 0, ""},
        {"negative, 2343, conditional", 0, 0x100, 1, Bit(2343), 4, 1, 0, 0, 0, 0, ""},
        {"negative, 2350 alone", 0, 0x100, 1, Bit(2350) | Bit(2339), 1, 1, 0, 0, 0, 0, ""},
        {"imperative, 2342", 0, 0, 8, Bit(2342), 1, 1, 51, 2, 45, 2, "à l’impératif. "_mr},
        {"imperative, 2342 with 2334", 0, 0, 8, Bit(2342) | Bit(2334), 1, 1, 12, 0, 45, 0, "à l’impératif. L’"_mr},
        {"imperative, 2352 alone", 0, 0, 8, Bit(2352) | Bit(2339), 1, 1, 0, 0, 0, 0, ""},
        {"interrogative, 2341", 0, 0x1000, 1, Bit(2341), 1, 1, 51, 2, 45, 2, "contexte interrogatif."},
        {"interrogative, 2341 with 2335", 0, 0x1000, 1, Bit(2341) | Bit(2335), 1, 1, 12, 0, 45, 0, "interrogatif. L"},
        {"interrogative, subjunctive already", 0, 0x1000, 1, Bit(2341), 2, 1, 0, 0, 0, 0, ""},
        {"2335, lexeme 656, subjunctive", 656, 0, 1, Bit(2335), 2, 1, 12, 0, 45, 0, "«souhaiter»."_mr},
        {"2335, lexeme 656, indicative", 656, 0, 1, Bit(2335), 1, 1, 0, 0, 0, 0, ""},
        {"2335, another governor", 0, 0, 1, Bit(2335), 2, 1, 0, 0, 0, 0, ""},
        {"2334, subjunctive", 0, 0, 1, Bit(2334), 2, 1, 51, 2, 45, 1,
         "à l’indicatif quand il sert de complément au verbe \vG\vg."_mr},
        {"2334, subjunctive imparfait", 0, 0, 1, Bit(2334), 2, 2, 0, 0, 0, 0, ""},
        {"2334, indicative", 0, 0, 1, Bit(2334), 1, 1, 0, 0, 0, 0, ""},
        {"2334, convenir", 557, 0, 1, Bit(2334), 2, 1, 51, 2, 45, 1,
         "Quand il sert de complément au verbe \vGconvenir\vg, le verbe \vG\vg se conjugue à l’indicatif"_mr},
        {"2334 with 2350, subjunctive", 0, 0, 1, Bit(2334) | Bit(2350), 2, 1, 12, 0, 45, 0, "mettre en doute)."},
        {"2334 with 2341, indicative or subjunctive", 0, 0, 1, Bit(2334) | Bit(2341), 3, 1, 0, 0, 0, 0, ""},
        {"2336, future", 0, 0, 1, Bit(2336), 1, 4, 51, 2, 47, 4, "au conditionnel (ou au subjonctif) quand"},
        {"2336, present", 0, 0, 1, Bit(2336), 1, 1, 51, 2, 45, 2, "au subjonctif (ou au conditionnel) quand"},
        {"2336, conditional", 0, 0, 1, Bit(2336), 4, 1, 0, 0, 0, 0, ""},
        {"2336, subjunctive", 0, 0, 1, Bit(2336), 2, 1, 0, 0, 0, 0, ""},
        {"2339", 0, 0, 1, Bit(2339), 1, 1, 51, 2, 45, 2,
         "au subjonctif quand il sert de complément au verbe \vG\vg."_mr},
        {"2339, subjunctive", 0, 0, 1, Bit(2339), 2, 1, 0, 0, 0, 0, ""},
        {"2339, convenir", 557, 0, 1, Bit(2339), 1, 1, 51, 2, 45, 2, "est employé en contexte impersonnel"_mr},
    };
    for (const Cas& c : cas) {
        // The complement starts at 3 and its governor at 1, which is the order of a clause
        // following the verb that it completes.
        SArbre* v = Verbe(c.modesV, c.tempsV, 0, 3);
        SArbre* g = Gouverneur(Verbe(c.modesG, 1, c.lexieG, 1, c.marquesG), v);
        // The link passed to the check is that of the governor, here the root. The complement is
        // given separately, as a node, and is found under the governor by its function 84.
        const typLien lien{nullptr, g, 0, 0};
        VerifieModeDuVerbeComplement(g, &lien, v, c.masque);
        const auto d = Detections(v);
        if (c.numero == 0) {
            EXPECT_TRUE(d.empty()) << c.quoi << ": " << (d.empty() ? "" : d[0].message);
            // A silent case must not narrow the verb either. This would catch a correction made
            // without its detection.
            EXPECT_TRUE(Lu(v)->modesImposes.empty()) << c.quoi;
            continue;
        }
        ASSERT_EQ(d.size(), 1u) << c.quoi;
        EXPECT_EQ(d[0].type, c.type) << c.quoi;
        EXPECT_EQ(d[0].gravite, c.gravite) << c.quoi;
        EXPECT_EQ(d[0].numero, c.numero) << c.quoi;
        EXPECT_EQ(d[0].categorie, 453) << c.quoi;
        // Only a fragment of the message is looked for: enough to tell which wording was chosen,
        // without repeating the sentences that the rows have in common.
        EXPECT_NE(d[0].message.find(c.extrait), std::string::npos) << c.quoi << ": " << d[0].message;
        // Zero in the table becomes an empty list. The advisory rows of type 12 reach this line
        // with a detection and must still have no mood imposed.
        EXPECT_EQ(Lu(v)->modesImposes, c.impose == 0 ? std::vector<uint16_t>{} : std::vector<uint16_t>{c.impose})
            << c.quoi;
    }
}

// Covers refused arguments, the auxiliary of «convenir», the imparfait note and the mask taken
// from an attribute.
TEST_F(ModesDesPropositions, ComplementClauseEdges)
{
    // Not a child of the governor, no link, no governor: nothing.
    SArbre* v = Verbe(1, 1, 0, 3);
    SArbre* g = Verbe(1, 1, 0, 1);
    const typLien lien{nullptr, g, 0, 0};
    // This call must come before the next one, which attaches the same clause to a governor. At
    // this point the clause has no parent, and a mask that would otherwise demand the subjunctive
    // has no effect.
    VerifieModeDuVerbeComplement(g, &lien, v, Bit(2339));
    VerifieModeDuVerbeComplement(Gouverneur(Verbe(1, 1, 0, 1), v), nullptr, v, Bit(2339));
    VerifieModeDuVerbeComplement(nullptr, &lien, v, Bit(2339));
    VerifieModeDuVerbeComplement(g, &lien, nullptr, Bit(2339));
    // One check serves for the calls above, because a detection raised by any of those that
    // received the clause would still be on it.
    EXPECT_TRUE(Detections(v).empty());

    // «convenir» with its flag 0x10 and an auxiliary «être» (185) on the
    // left: nothing; with «avoir», the check goes on.
    for (auto [lexie, attendu] : {std::pair{185, 0u}, std::pair{110, 1u}}) {
        SArbre* w = Verbe(1, 1, 0, 3);
        SArbre* convenir = Gouverneur(Verbe(1, 1, 557, 1, 0x10), w);
        // The auxiliary hangs on the left by function 47 and starts at 0, before «convenir» at 1.
        Avec(convenir, Verbe(1, 1, lexie, 0), 47);
        const typLien l{nullptr, convenir, 0, 0};
        VerifieModeDuVerbeComplement(convenir, &l, w, Bit(2339));
        EXPECT_EQ(Detections(w).size(), attendu) << lexie;
    }

    // An imparfait complement without an auxiliary: the note appended and
    // the weight of the top lowered.
    SArbre* imparfait = Verbe(1, 2, 0, 3);
    SArbre* gi = Gouverneur(Verbe(1, 1, 0, 1), imparfait);
    const typLien li{nullptr, gi, 0, 0};
    VerifieModeDuVerbeComplement(gi, &li, imparfait, Bit(2339));
    auto d = Detections(imparfait);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NE(d[0].message.find("\vG\vg. La reformulation avec un auxiliaire"), std::string::npos) << d[0].message;
    // The weight is read on the governor, which is the node of the root link here, and not on the
    // verb that gets the detection.
    EXPECT_EQ(gi->DonnePoids(), 44);

    // Code 2344: the mask from the attribute (none: 2, the indicative-or-
    // subjunctive code, which raises nothing here; no traits: 32, the
    // subjunctive) and the ending " dans ce contexte.".
    SArbre* sansAttribut = Verbe(1, 1, 0, 3);
    SArbre* g2 = Gouverneur(Verbe(1, 1, 0, 1), sansAttribut);
    const typLien l2{nullptr, g2, 0, 0};
    // With 2339 alone this indicative would be corrected. Adding 2344 makes the attribute decide
    // instead, and since there is none the answer is 2, the value of Bit(2335), under which an
    // indicative stands.
    VerifieModeDuVerbeComplement(g2, &l2, sansAttribut, Bit(2344) | Bit(2339));
    EXPECT_TRUE(Detections(sansAttribut).empty());
    SArbre* avecAttribut = Verbe(1, 1, 0, 3);
    SArbre* g3 = Gouverneur(Verbe(1, 1, 0, 1), avecAttribut);
    // The attribute has no trait, so its mask is 32, the value of Bit(2339). That overrides the
    // 2334 passed below, which would have accepted the indicative.
    Avec(g3, V({.categorie = 51, .debut = 2}), 45, 2);
    const typLien l3{nullptr, g3, 0, 0};
    VerifieModeDuVerbeComplement(g3, &l3, avecAttribut, Bit(2344) | Bit(2334));
    d = Detections(avecAttribut);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].message,
              "Le verbe \vG\vg se conjugue au subjonctif quand il sert de complément au verbe \vG\vg dans ce "
              "contexte."_mr);
}

// The results are masks of the same kind as those built by Bit: 1 is 2334, 2 is 2335 and 32 is
// 2339.
TEST_F(ModesDesPropositions, MaskOfTheAttribute)
{
    struct Cas {
        const char* quoi;
        uint16_t fonction;
        std::vector<TraitLexie> traits;
        uint16_t attendu;
    };
    // Trait 2512 or 2513 alone gives 1. Joined by 2524, 2511, 2509 or 2510 it gives 2. Trait 2524
    // without either of the first two counts for nothing, and the result is 32 as for a word with
    // no trait. A child of 47 isn't taken for an attribute, which leaves the default 2.
    const Cas cas[] = {
        {"2512 with 2524", 45, {T(2512), T(2524)}, 2},
        {"2513 with 2511", 45, {T(2513), T(2511)}, 2},
        {"2512 with 2509", 46, {T(2512), T(2509)}, 2},
        {"2513 with 2510", 45, {T(2513), T(2510)}, 2},
        {"2512", 45, {T(2512)}, 1},
        {"2513", 46, {T(2513)}, 1},
        {"2524 alone", 45, {T(2524)}, 32},
        {"no trait", 46, {}, 32},
        {"another function", 47, {T(2512)}, 2},
    };
    for (const Cas& c : cas) {
        SArbre* g = Avec(Verbe(1, 1), V({.categorie = 51, .traits = c.traits, .debut = 1}), c.fonction, 2);
        EXPECT_EQ(DonneMasqueModeAttribut(g), c.attendu) << c.quoi;
    }
    // The child of 45 comes before that of 46.
    SArbre* g = Avec(Verbe(1, 1), V({.categorie = 51, .traits = {T(2512)}, .debut = 2}), 46, 2);
    Avec(g, V({.categorie = 51, .debut = 1}), 45, 2);
    EXPECT_EQ(DonneMasqueModeAttribut(g), 32);
    // Without an attribute, and without a verb at all, the answer is the same 2.
    EXPECT_EQ(DonneMasqueModeAttribut(Verbe(1, 1)), 2);
    EXPECT_EQ(DonneMasqueModeAttribut(nullptr), 2);
}

// The trait passed names the mood to check, and the introducer's own traits can widen what is
// accepted. The clause is complete in itself, with its introducer attached by function 223.
TEST_F(ModesDesPropositions, ClauseUnderTheIntroducersTrait)
{
    struct Cas {
        const char* quoi;
        // The trait under check is given apart from the introducer's traits. Many rows pass a
        // trait that the introducer doesn't carry, so the check relies on the argument for it.
        uint16_t trait;
        std::vector<TraitLexie> traitsI;
        uint16_t modesV, tempsV;
        std::vector<uint16_t> modes, temps;
        int type, numero;
        const char* texte;
    };
    // With 2329 and 2333 together, a conditional or a future satisfies the pair, and a present is
    // set to the conditional with number 45 instead of 47. Trait 2333 on the introducer also
    // excuses a future under 2336 and 2339. Trait 2330 turns a conditional under 2334 into a
    // future, mood 1 and tense 4, where without it the conditional is left alone.
    const Cas cas[] = {
        {"2329", 2329, {T(2329)}, 1, 1, {4}, {1}, 51, 47, "le conditionnel."},
        {"2329, conditional", 2329, {T(2329)}, 4, 1, {}, {}, 0, 0, ""},
        {"2333", 2333, {T(2333)}, 1, 1, {1}, {4}, 76, 47, "le futur."},
        {"2333, future", 2333, {T(2333)}, 1, 4, {}, {}, 0, 0, ""},
        {"2329 and 2333", 2329, {T(2329), T(2333)}, 1, 1, {4}, {1}, 51, 45, "le conditionnel ou le futur."},
        {"2329 and 2333, future", 2333, {T(2329), T(2333)}, 1, 4, {}, {}, 0, 0, ""},
        {"2329 and 2333, conditional", 2329, {T(2329), T(2333)}, 4, 1, {}, {}, 0, 0, ""},
        {"2334, subjunctive", 2334, {}, 2, 1, {1}, {}, 50, 45, "l’indicatif."_mr},
        {"2335, subjunctive", 2335, {}, 2, 1, {}, {}, 0, 0, ""},
        {"2334, conditional, 2330", 2334, {T(2330)}, 4, 1, {1}, {4}, 51, 45, "l’indicatif."_mr},
        {"2334, conditional", 2334, {}, 4, 1, {}, {}, 0, 0, ""},
        {"2334, indicative", 2334, {}, 1, 1, {}, {}, 0, 0, ""},
        {"2334, indicative or subjunctive", 2334, {}, 3, 1, {1}, {}, 50, 45, "l’indicatif."_mr},
        {"2335 and 354, indicative or subjunctive", 2335, {T(354)}, 3, 1, {2}, {}, 0, 0, ""},
        {"2336", 2336, {}, 1, 1, {2}, {}, 51, 45, "le subjonctif (ou conditionnel)."},
        {"2336, future", 2336, {}, 1, 4, {4}, {}, 51, 45, "le subjonctif (ou conditionnel)."},
        {"2336, future, 2333", 2336, {T(2333)}, 1, 4, {}, {}, 0, 0, ""},
        {"2336, conditional", 2336, {}, 4, 1, {}, {}, 0, 0, ""},
        {"2336, subjunctive", 2336, {}, 2, 1, {}, {}, 0, 0, ""},
        {"2339", 2339, {}, 1, 1, {2}, {}, 50, 45, "le subjonctif."},
        {"2339, subjunctive", 2339, {}, 2, 1, {}, {}, 0, 0, ""},
        {"2339, future, 2333", 2339, {T(2333)}, 1, 4, {}, {}, 0, 0, ""},
        {"2330 is no mood trait", 2330, {T(2330)}, 1, 1, {}, {}, 0, 0, ""},
        {"2337 is ignored", 2337, {}, 1, 1, {}, {}, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        SArbre* i = V({.categorie = 10, .traits = c.traitsI, .debut = 0, .forme = "bien que"});
        SArbre* v = Verbe(c.modesV, c.tempsV, 0, 2);
        Avec(v, i, 223);
        const typLien haut{nullptr, Verbe(1, 1, 0, 5), 0, 0};
        const typLien lien{&haut, v, 57, 0};
        // The clause node and the verb that carries the mood are separate arguments. They are the
        // same node here because the form is simple; in a compound form the second is the
        // auxiliary.
        VerifieModeRequisParIntroducteur(&lien, v, v, i, c.trait, 455);
        // Moods and tenses are compared before the silent rows leave the loop, because one of them
        // does narrow the verb: 2335 with 354 settles mood 3 as {2} without raising anything.
        EXPECT_EQ(Lu(v)->modesImposes, c.modes) << c.quoi;
        EXPECT_EQ(Lu(v)->tempsImposes, c.temps) << c.quoi;
        const auto d = Detections(v);
        if (c.numero == 0) {
            EXPECT_TRUE(d.empty()) << c.quoi;
            continue;
        }
        ASSERT_EQ(d.size(), 1u) << c.quoi;
        EXPECT_EQ(d[0].type, c.type) << c.quoi;
        EXPECT_EQ(d[0].gravite, 2) << c.quoi;
        EXPECT_EQ(d[0].numero, c.numero) << c.quoi;
        EXPECT_EQ(d[0].categorie, 455) << c.quoi;
        EXPECT_EQ(d[0].message, std::string("\x07\x11 demande ") + c.texte) << c.quoi;
        // The message refers to one word, the introducer, so a single reference goes with the
        // detection.
        EXPECT_EQ(d[0].references, 1) << c.quoi;
    }
    // The caller's category goes to the «demande» detections.
    SArbre* i = V({.categorie = 10, .debut = 0});
    SArbre* v = Verbe(1, 1, 0, 2);
    const typLien lien{nullptr, v, 0, 0};
    VerifieModeRequisParIntroducteur(&lien, v, v, i, 2339, 453);
    ASSERT_EQ(Detections(v).size(), 1u);
    EXPECT_EQ(Detections(v)[0].categorie, 453);
    // The last three calls leave out the verb, then the introducer, then the link and the clause.
    // They pass by returning, and they stand after the comparisons so as not to affect them.
    VerifieModeRequisParIntroducteur(&lien, v, nullptr, i, 2339, 453);
    VerifieModeRequisParIntroducteur(&lien, v, v, nullptr, 2339, 453);
    VerifieModeRequisParIntroducteur(nullptr, nullptr, v, i, 2334, 453);
}

// The clause is a subjunctive under trait 2334, which would normally be corrected. The two turns
// differ by the mark 0x100 on the governor two links up.
TEST_F(ModesDesPropositions, NegativeContextOfAnAttributeClause)
{
    // A clause of category 469 under function 84, itself under 45 of a
    // negative governor: a subjunctive is left alone.
    for (auto [marques, attendu] : {std::pair{uint64_t{0x100}, 0u}, std::pair{uint64_t{0}, 1u}}) {
        // Mark 0x100 puts the governor in a negative context. With 0 the same chain gives one
        // detection, which shows that the chain alone doesn't excuse the subjunctive.
        SArbre* g = Verbe(1, 1, 0, 0, marques);
        SArbre* attribut = V({.categorie = 51, .debut = 1});
        SArbre* v = V(
            {.categorie = 151, .debut = 3, .nombre = 1, .personnes = 4, .modes = 2, .temps = 1, .categorieArbre = 469});
        const typLien lg{nullptr, g, 0, 0};
        const typLien la{&lg, attribut, 45, 0};
        // The chain is read upwards: function 84 to the attribute, then 45 to the governor. Both
        // functions and the code 469 of the clause describe the construction that is exempted.
        const typLien lien{&la, v, 84, 0};
        VerifieModeRequisParIntroducteur(&lien, v, v, V({.categorie = 10}), 2334, 455);
        EXPECT_EQ(Detections(v).size(), attendu) << marques;
    }
}

// The clause verb is in the conditional in every row. Trait 2334 doesn't object to it by itself,
// so the detections here come from the introducer's lexeme, 787 or 293.
TEST_F(ModesDesPropositions, LorsqueAndQuandWithAConditional)
{
    struct Cas {
        const char* quoi;
        int lexieI;
        bool parent, parentVerbe;
        uint16_t modesP, tempsP;
        // The person of the clause verb matters when no future in the main clause settles the
        // question. With a present there, the first person gets the advice and the third gets
        // nothing.
        uint16_t personnesV;
        uint16_t fonction;
        int type, numero;
        std::vector<uint16_t> modes;
    };
    // A main verb in the future gives a correction to mood 1 and tense 4. A main verb in the
    // present, or no main clause, gives at most the advice of type 12. A conditional main verb, a
    // main node that isn't a verb, function 85 or another introducer gives nothing.
    const Cas cas[] = {
        {"quand, main verb in the future", 787, true, true, 1, 4, 4, 57, 51, 46, {1}},
        {"lorsque, main verb in the future", 293, true, true, 1, 4, 4, 0, 51, 46, {1}},
        {"quand, main verb in the present, first person", 787, true, true, 1, 1, 1, 57, 12, 46, {}},
        {"quand, main verb in the present, third person", 787, true, true, 1, 1, 4, 57, 0, 0, {}},
        {"quand, main verb conditional", 787, true, true, 4, 1, 1, 57, 0, 0, {}},
        {"quand, main node not a verb", 787, true, false, 0, 0, 1, 57, 0, 0, {}},
        {"quand, no main clause", 787, false, false, 0, 0, 1, 57, 12, 46, {}},
        {"quand, under another function", 787, true, true, 1, 4, 4, 85, 0, 0, {}},
        {"another introducer", 0, true, true, 1, 4, 4, 57, 0, 0, {}},
    };
    for (const Cas& c : cas) {
        // The form is the same for both introducers. The message expected for lexeme 293
        // nevertheless says «lorsque», so that word follows the lexeme and not the text of the
        // fixture.
        SArbre* i = V({.categorie = 10, .lexie = c.lexieI, .forme = "quand"});
        SArbre* v = V({.categorie = 151, .debut = 2, .nombre = 1, .personnes = c.personnesV, .modes = 4, .temps = 1});
        SArbre* p = V({.categorie = static_cast<uint16_t>(c.parentVerbe ? 151 : 45),
                       .debut = 0,
                       .nombre = 1,
                       .personnes = 1,
                       .modes = c.modesP,
                       .temps = c.tempsP});
        const typLien haut{nullptr, p, 0, 0};
        // The row without a main clause has no link above. The node p is built all the same but
        // isn't reachable from the clause.
        const typLien lien{c.parent ? &haut : nullptr, v, c.fonction, 0};
        VerifieModeRequisParIntroducteur(&lien, v, v, i, 2334, 455);
        EXPECT_EQ(Lu(v)->modesImposes, c.modes) << c.quoi;
        const auto d = Detections(v);
        if (c.numero == 0) {
            EXPECT_TRUE(d.empty()) << c.quoi;
            continue;
        }
        ASSERT_EQ(d.size(), 1u) << c.quoi;
        EXPECT_EQ(d[0].type, c.type) << c.quoi;
        EXPECT_EQ(d[0].gravite, c.type == 51 ? 2 : 0) << c.quoi;
        EXPECT_EQ(d[0].numero, c.numero) << c.quoi;
        EXPECT_EQ(d[0].categorie, 150) << c.quoi;
        if (c.type == 51) {
            EXPECT_EQ(Lu(v)->tempsImposes, std::vector<uint16_t>{4}) << c.quoi;
            EXPECT_EQ(d[0].message, std::string("Le verbe introduit par \x07\x01 doit \x90tre au futur (et non au "
                                                "conditionnel) ") +
                                        (c.lexieI == 293 ? "lorsque" : "quand") +
                                        " le verbe de la principale est au futur (\x07\x06).")
                << c.quoi;
            // This message points to two words, the introduced one and the verb of the main
            // clause, hence two references.
            EXPECT_EQ(d[0].references, 2) << c.quoi;
        } else {
            EXPECT_EQ(d[0].message,
                      "Le verbe introduit par \x07\x01 se conjugue rarement au conditionnel. "
                      "Assurez-vous qu’il ne s’agit pas ici d’une erreur pour le futur."_mr)
                << c.quoi;
        }
    }
}

// In a compound form the link holds the participle while the mood, the tense and the detections
// belong to the auxiliary.
TEST_F(ModesDesPropositions, EutAndEutWithACircumflexAfterTheIntroducer)
{
    // «quand il eût fini» (a subjunctive imparfait of «avoir», third person
    // singular, in a compound form): the circumflex remark on the auxiliary.
    SArbre* eut = Verbe(2, 2, 110, 2);
    // The auxiliary is joined to the participle by function 47. Clause and verb are then passed as
    // two different nodes, fini and eut.
    SArbre* fini = V({.categorie = 208, .debut = 3})->AttacheSansEtendre(eut, 47, &tas);
    const typLien lien{nullptr, fini, 57, 0};
    // Lexeme 787 and a subjunctive imparfait, mood 2 and tense 2, lead to category 152. Below, an
    // introducer without that lexeme and a passé simple, mood 1 and tense 8, lead to category 153.
    VerifieModeRequisParIntroducteur(&lien, fini, eut, V({.categorie = 10, .lexie = 787}), 2334, 455);
    auto d = Detections(eut);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].categorie, 152);
    EXPECT_NE(d[0].message.find("par \vGaurait\vg"), std::string::npos);

    // «dès qu’il eut fini» (another introducer, a passé simple of «avoir»):
    // the passé antérieur remark, with «aurait».
    SArbre* eut2 = Verbe(1, 8, 110, 2);
    SArbre* fini2 = V({.categorie = 208, .debut = 3})->AttacheSansEtendre(eut2, 47, &tas);
    const typLien lien2{nullptr, fini2, 57, 0};
    VerifieModeRequisParIntroducteur(&lien2, fini2, eut2, V({.categorie = 10}), 2334, 455);
    d = Detections(eut2);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].categorie, 153);
    EXPECT_NE(d[0].message.find("par \vGaurait\vg"), std::string::npos);
}

// Settles a form that fits several moods or tenses by choosing one. No message is expected in any
// row, since the writer has made no error.
TEST_F(ModesDesPropositions, AmbiguousReadingSettledWithoutAMessage)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete t;
        // Form code given to the word. For a variant, code 11 chooses the subjunctive where code
        // 10 leaves the usual indicative. Zero means that the row doesn't set it.
        uint8_t rang;
        bool fils96;
        std::vector<uint16_t> modes, temps;
    };
    // The usual choice keeps the lowest bit: mood 3 or 9 becomes 1, tense 3 or 9 becomes 1. Mark
    // 0x20 turns mood 9 into the imperative, 8. Lexeme 154 with mood 3 and tense 0x12, and code
    // 322 with its child of 96, are left open. A form with one mood and one tense has nothing to
    // settle.
    const Cas cas[] = {
        {"indicative or subjunctive", {.categorie = 151, .nombre = 1, .modes = 3, .temps = 1}, 0, false, {1}, {}},
        {"indicative or imperative", {.categorie = 151, .nombre = 1, .modes = 9, .temps = 1}, 0, false, {1}, {}},
        {"indicative or imperative, marked 0x20",
         {.categorie = 151, .nombre = 1, .modes = 9, .temps = 1, .marques = 0x20},
         0,
         false,
         {8},
         {}},
        {"a variant of form code 11",
         {.categorie = 151, .nombre = 1, .modes = 3, .temps = 1, .sorte = 1},
         11,
         false,
         {2},
         {}},
        {"a variant of another form code",
         {.categorie = 151, .nombre = 1, .modes = 3, .temps = 1, .sorte = 1},
         10,
         false,
         {1},
         {}},
        {"lexeme 154 in two moods and tenses",
         {.categorie = 151, .lexie = 154, .nombre = 1, .modes = 3, .temps = 0x12},
         0,
         false,
         {},
         {}},
        {"a clause of 322 with a left child of 96",
         {.categorie = 151, .nombre = 1, .modes = 3, .temps = 1, .categorieArbre = 322},
         0,
         true,
         {},
         {}},
        {"present or imparfait", {.categorie = 151, .nombre = 1, .modes = 1, .temps = 3}, 0, false, {}, {1}},
        {"present or passé simple", {.categorie = 151, .nombre = 1, .modes = 1, .temps = 9}, 0, false, {}, {1}},
        {"indicative alone, present alone", {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1}, 0, false, {}, {}},
    };
    for (const Cas& c : cas) {
        SArbre* v = V(c.t);
        if (c.rang != 0) Lu(v)->MetsRang(c.rang);
        // The child stands on the left by function 96. Together with the tree category 322 it is
        // what keeps the last of the open forms from being settled.
        if (c.fils96) Avec(v, F(45, 0), 96);
        const typLien lien{nullptr, v, 0, 0};
        RegleModeEtTempsDuVerbe(&lien);
        EXPECT_EQ(Lu(v)->modesImposes, c.modes) << c.quoi;
        EXPECT_EQ(Lu(v)->tempsImposes, c.temps) << c.quoi;
        EXPECT_TRUE(Detections(v).empty()) << c.quoi;
    }
    // A null link is accepted and has no effect to compare.
    RegleModeEtTempsDuVerbe(nullptr);
}

// There are two ways to a positive answer: a verb in the future, or an infinitive under lexeme 104
// when that governor meets its own conditions.
TEST_F(ModesDesPropositions, FutureOrInfinitiveAfterLexeme104)
{
    const typLien racineFutur{nullptr, Verbe(1, 4), 0, 0};
    EXPECT_TRUE(EstAuFuturOuInfinitifApresLexie104(&racineFutur));
    const typLien racinePresent{nullptr, Verbe(1, 1), 0, 0};
    EXPECT_FALSE(EstAuFuturOuInfinitifApresLexie104(&racinePresent));
    // An infinitive at the root has no governor.
    const typLien racineInfinitif{nullptr, Verbe(16, 0), 0, 0};
    EXPECT_FALSE(EstAuFuturOuInfinitifApresLexie104(&racineInfinitif));

    // Only the first governor qualifies: indicative alone, present alone, with a child of 93. The
    // others each break one condition: no such child, a future instead of a present, or mood 3,
    // where the indicative is not the sole reading.
    for (auto [modes, temps, fils93, attendu] : {std::tuple{1, 1, true, true}, std::tuple{1, 1, false, false},
                                                 std::tuple{1, 4, true, false}, std::tuple{3, 1, true, false}}) {
        SArbre* g = Verbe(static_cast<uint16_t>(modes), static_cast<uint16_t>(temps), 104, 0);
        if (fils93) Avec(g, F(45, 3), 93, 2);
        const typLien haut{nullptr, g, 0, 0};
        // The infinitive is linked to lexeme 104 by function 74. It is tested through the link, so
        // it needn't be attached in the tree.
        const typLien lien{&haut, Verbe(16, 0, 0, 1), 74, 0};
        EXPECT_EQ(EstAuFuturOuInfinitifApresLexie104(&lien), attendu) << modes << " " << temps << " " << fils93;
    }
    EXPECT_FALSE(EstAuFuturOuInfinitifApresLexie104(nullptr));
}

// The entry point applies two checks in turn to the complement and filters out calls that don't
// concern it.
TEST_F(ModesDesPropositions, AlertOfTheGovernorOnItsComplement)
{
    // The mood of the mask, then the conditional after an imparfait.
    SArbre* viendra = Verbe(1, 4, 0, 3);
    SArbre* disait = Gouverneur(Verbe(1, 2, 0, 1), viendra);
    typLien lien{nullptr, disait, 0, 0};
    // Mask 2334 asks for the indicative and a future is one, so the mood check is content. The
    // second check then sees the governor in the imparfait, tense 2, and turns the future into a
    // conditional, which gives number 47 and category 412.
    ExpliqueAccordParticipe(&lien, viendra, Bit(2334), false);
    auto d = Detections(viendra);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].numero, 47);
    EXPECT_EQ(d[0].categorie, 412);
    EXPECT_EQ(Lu(viendra)->modesImposes, std::vector<uint16_t>{4});

    SArbre* vient = Verbe(1, 1, 0, 3);
    SArbre* veux = Gouverneur(Verbe(1, 1, 0, 1), vient);
    typLien l2{nullptr, veux, 0, 0};
    ExpliqueAccordParticipe(&l2, vient, Bit(2339), true);  // the second call, on the governor
    // The complement must still be untouched here, because the same verb is used for the next
    // call, and the single detection expected there has to come from that call alone.
    EXPECT_TRUE(Detections(vient).empty());
    ExpliqueAccordParticipe(&l2, vient, Bit(2339), false);
    d = Detections(vient);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].categorie, 453);
    EXPECT_EQ(Lu(vient)->modesImposes, std::vector<uint16_t>{2});

    // A complement that is not a verb, or no link.
    SArbre* nom = F(45, 3);
    SArbre* g = Gouverneur(Verbe(1, 1, 0, 1), nom);
    typLien l3{nullptr, g, 0, 0};
    ExpliqueAccordParticipe(&l3, nom, Bit(2339), false);
    EXPECT_TRUE(Detections(nom).empty());
    // The null link leaves vient as it was. The call is made after the last comparison and passes
    // by returning.
    ExpliqueAccordParticipe(nullptr, vient, Bit(2339), false);
}

// The lexicon's alerts reach the mood explanations through the record that
// the diagnostics install (code 1425 is no usage remark).
TEST_F(ModesDesPropositions, InstalledForTheLexiconsAlerts)
{
    InstalleDiagnosticsMot();
    ServicesRemarques* r = DonneServicesRemarques();
    // Compares addresses: the services returned must be the very record of the diagnostics. If
    // they aren't, the test stops here and doesn't go on to call through another one.
    ASSERT_EQ(r, &DonneServicesRemarquesDiagnostics());
    SArbre* vient = Verbe(1, 1, 0, 3);
    SArbre* veux = Gouverneur(Verbe(1, 1, 0, 1), vient);
    typLien lien{nullptr, veux, 0, 0};
    // The same case as a direct call with mask 2339, made through the installed record. The result
    // {2} shows that the record leads to the mood check.
    r->ExpliqueAccordParticipe(&lien, vient, Bit(2339), false);
    ASSERT_EQ(Detections(vient).size(), 1u);
    EXPECT_EQ(Lu(vient)->modesImposes, std::vector<uint16_t>{2});
    EXPECT_FALSE(r->RemarqueDUsageEstASignalerSelon(1425, false, &lien));

    // The context is created and released through the services. The test owns it in between and
    // must give it back with DetruisContexte.
    typContexte* c = r->CreeContexte();
    ASSERT_NE(c, nullptr);
    r->AjouteTexte(c, "Le verbe ");
    r->AjouteMot(c, vient, 1);
    // The text is read with its explicit length and not up to a terminator. It has 11 bytes: the
    // nine of «Le verbe » with its final space, then the two that AjouteMot adds in place of the
    // word.
    EXPECT_EQ(std::string(c->DonneTexte(), static_cast<size_t>(c->DonneLongueur())), "Le verbe \x07\x01");
    // Adding the word put one entry in the reference table, while the plain text added before it
    // put none.
    EXPECT_EQ(c->DonneReferences().Grandeur, 1);
    r->DetruisContexte(c);
}

}  // namespace
