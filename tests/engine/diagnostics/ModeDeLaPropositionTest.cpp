// The mood of clause verbs by what governs the clause, on fixture clauses:
// the «si» clause, the main clause (checked twice), a «que» clause in
// relief, the incise, the conjunction that discourages the indicative, the
// relative clauses and «chaque fois que»; and the callbacks and number step
// of the explanation builders.

#include "engine/diagnostics/ModeDeLaProposition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ModesParSorteDeProposition.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/RemarquesTraitsMot.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Analyseur.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

// Builds a trait entry in which only the code varies. The other three fields are the same for
// every fixture word, so two words given different traits differ by the code alone.
TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// Builders shared by the clause tests. Moods and tenses are bit sets: mood 1 is the indicative, 2
// the subjunctive, 4 the conditional, 8 the imperative, 16 the infinitive; tense 1 is the present,
// 2 the imparfait, 4 the future, 8 the passé simple. A form still open between two readings has
// both bits, so mood 3 means indicative or subjunctive.
class ModeDeLaProposition : public ModesEssai {
protected:
    // A clause verb of the clause code, first person singular unless said.
    SArbre* Proposition(uint16_t code, uint16_t modes, uint16_t temps, int debut = 2, uint16_t personnes = 1,
                        uint64_t marques = 0)
    {
        return V({.categorie = 151,
                  .debut = debut,
                  .nombre = 1,
                  .personnes = personnes,
                  .modes = modes,
                  .temps = temps,
                  .categorieArbre = code,
                  .marques = marques});
    }
    // Each call makes a new node, since each clause under test needs its own conjunction child.
    // Position 0 puts it before the clause verb, which starts at 2 unless the test says otherwise.
    SArbre* Si() { return V({.categorie = 10, .lexie = 227, .debut = 0, .forme = "si"}); }
};

// A current analyser whose settings the test gives (the region of the
// writer), for the tests that read them.
struct AvecReglages {
    explicit AvecReglages(uint8_t region)
    {
        InstallePredicats();
        // The analyser is initialised before its Analex is asked for, and the pointer is still
        // tested, so the settings are handed over only when there is an Analex to receive them.
        analyseur.Initialise();
        reglages.auteur.region = region;
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(&reglages);
    }
    ~AvecReglages()
    {
        // Members are destroyed in reverse order, so reglages goes before analyseur. Clearing the
        // pointer first keeps the analyser from holding the address of destroyed settings while it
        // is itself torn down.
        if (analyseur.DonneAnalex() != nullptr) analyseur.DonneAnalex()->MetsReglages(nullptr);
    }
    Analyseur analyseur;
    _Reglages reglages;
    Analyseur::Courant courant{&analyseur};
};

// A conditional directly after «si» must be narrowed on both axes, mood 4 to 1 and tense 1 to 2,
// with a single detection. An imparfait in the same place must leave the verb untouched.
TEST_F(ModeDeLaProposition, SiWithAConditionalTakesTheImparfait)
{
    // «Si j’aurais le temps, je viendrais.»
    SArbre* aurais = Avec(Proposition(338, 4, 1), Si(), 95);
    SArbre* viendrais = Proposition(151, 4, 1, 6);
    // A link holds the link above it, its node, the function that joins the node to the one above,
    // and flags. A null first field marks the root. Here the main verb is the root and the «si»
    // clause hangs below it by function 57.
    const typLien haut{nullptr, viendrais, 0, 0};
    const typLien lien{&haut, aurais, 57, 0};
    VerifieModeDeLaProposition(&lien, false);
    EXPECT_EQ(Lu(aurais)->modesImposes, std::vector<uint16_t>{1});
    EXPECT_EQ(Lu(aurais)->tempsImposes, std::vector<uint16_t>{2});
    const auto d = Detections(aurais);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].type, 51);
    EXPECT_EQ(d[0].gravite, 2);
    EXPECT_EQ(d[0].numero, 47);
    EXPECT_EQ(d[0].categorie, 454);
    EXPECT_EQ(d[0].message, "Le «si» demande l’imparfait, pas le conditionnel."_mr);

    // «Si j’avais le temps, je viendrais.»: nothing.
    SArbre* avais = Avec(Proposition(338, 1, 2), Si(), 95);
    // The main clause link is used again with a new clause below it. Detections are read per verb,
    // so those raised on aurais can't appear in the result for avais.
    const typLien lien2{&haut, avais, 57, 0};
    VerifieModeDeLaProposition(&lien2, false);
    EXPECT_TRUE(Lu(avais)->modesImposes.empty());
    EXPECT_TRUE(Detections(avais).empty());
}

// The same future form gives two outcomes by the region of the writer: region 2 corrects it like a
// conditional and adds a note on the confusion, region 0 says nothing and imposes nothing.
TEST_F(ModeDeLaProposition, SiWithAFutureWhereTheRegionReadsItAsAConditional)
{
    // «Si je viendrai demain, je serai content.»
    for (auto [region, attendu] : {std::pair{2, true}, std::pair{0, false}}) {
        // The settings live for one turn of the loop. They are withdrawn at the end of each turn,
        // also on the early continue, so region 2 can't leak into the turn for region 0.
        const AvecReglages reglages(static_cast<uint8_t>(region));
        SArbre* viendrai = Avec(Proposition(338, 1, 4), Si(), 95);
        SArbre* serai = Proposition(151, 1, 4, 6);
        const typLien haut{nullptr, serai, 0, 0};
        const typLien lien{&haut, viendrai, 57, 0};
        VerifieModeDeLaProposition(&lien, false);
        const auto d = Detections(viendrai);
        // Silence is checked on the imposed moods as well as on the detections, because a check
        // can narrow a verb without raising a message.
        if (!attendu) {
            EXPECT_TRUE(d.empty()) << region;
            EXPECT_TRUE(Lu(viendrai)->modesImposes.empty()) << region;
            continue;
        }
        EXPECT_EQ(Lu(viendrai)->modesImposes, std::vector<uint16_t>{1});
        EXPECT_EQ(Lu(viendrai)->tempsImposes, std::vector<uint16_t>{2});
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].numero, 47);
        EXPECT_EQ(d[0].message,
                  "Le «si» demande l’imparfait, pas le conditionnel. Note.- Il semble que vous ayez "
                  "confondu ici le futur et le conditionnel."_mr);
    }
}

// The verbs here sit at the root, with no governor to ask for a mood. What decides is the clause
// code, the pass flag and the marks on the verb.
TEST_F(ModeDeLaProposition, MainClauses)
{
    // «Il vienne demain.»: with the pass flag, the indicative and P1.
    for (bool passe : {true, false}) {
        // Mood 2 with tense 1 is a plain subjunctive present. The root link has function 0, so the
        // pass flag is the one thing that differs between the two turns.
        SArbre* vienne = Proposition(151, 2, 1, 1, 4);
        const typLien lien{nullptr, vienne, 0, 0};
        VerifieModeDeLaProposition(&lien, passe);
        const auto d = Detections(vienne);
        if (!passe) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        EXPECT_EQ(Lu(vienne)->modesImposes, std::vector<uint16_t>{1});
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].type, 50);
        EXPECT_EQ(d[0].gravite, 2);
        EXPECT_EQ(d[0].numero, 45);
        EXPECT_EQ(d[0].categorie, 449);
        EXPECT_EQ(d[0].message, "Ce verbe principal doit être à l’indicatif."_mr);
    }

    // «Qu’il vient !» (a root of category 469): P3; «Qu’il vienne !»: nothing.
    for (auto [modes, attendu] : {std::pair{1, 1u}, std::pair{2, 0u}}) {
        SArbre* v = Proposition(469, static_cast<uint16_t>(modes), 1, 1, 4);
        const typLien lien{nullptr, v, 0, 0};
        VerifieModeDeLaProposition(&lien, false);
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), attendu) << modes;
        if (attendu == 0) continue;
        EXPECT_EQ(d[0].type, 12);
        // Severity 0 goes with the conditional wording of the message: the remark only advises,
        // where the imposed corrections above have severity 2.
        EXPECT_EQ(d[0].gravite, 0);
        EXPECT_EQ(d[0].categorie, 453);
        EXPECT_EQ(
            d[0].message,
            "Si cette expression s’apparente à un ordre (ex.: «Qu’il parte!»), le verbe doit être au subjonctif."_mr);
    }

    // A main clause is checked twice: by the main-clause check, then by the
    // construction steps (flag 0x800 asks for the indicative, remark H of
    // category 529); with the pass flag P1 narrows the mood first and H
    // finds nothing left to say.
    for (bool passe : {false, true}) {
        SArbre* v = Proposition(151, 2, 1, 1, 4, 0x800);
        const typLien lien{nullptr, v, 0, 0};
        VerifieModeDeLaProposition(&lien, passe);
        const auto d = Detections(v);
        // Exactly one detection is required in both turns. Two would mean that the second check
        // didn't see the mood already narrowed by the first.
        ASSERT_EQ(d.size(), 1u) << passe;
        // The verb ends in the indicative by either route, so the category is what tells which
        // check spoke: 449 for the main-clause check, 529 for the construction step.
        EXPECT_EQ(d[0].categorie, passe ? 449 : 529) << passe;
        EXPECT_EQ(Lu(v)->modesImposes, passe ? std::vector<uint16_t>{1} : std::vector<uint16_t>{1}) << passe;
    }
    // Flag 0x10000 alone: category 511.
    SArbre* v = Proposition(151, 2, 1, 1, 4, 0x10000);
    const typLien lien{nullptr, v, 0, 0};
    VerifieModeDeLaProposition(&lien, false);
    ASSERT_EQ(Detections(v).size(), 1u);
    EXPECT_EQ(Detections(v)[0].categorie, 511);
}

// The clause must agree in mood with a verb found by climbing the links. Infinitives carry no
// usable mood and are skipped, up to two of them; a third ends the search without a result.
TEST_F(ModeDeLaProposition, QueClauseInReliefAgreesWithItsReferenceVerb)
{
    // The clause of 469 under function 11; the reference verb past up to two
    // infinitives.
    struct Cas {
        const char* quoi;
        // Listed from the nearest governor upwards. The chain {16, 16, 1} is an infinitive
        // directly above the clause, another infinitive above that, and an indicative at the root.
        std::vector<uint16_t> chaine;  // the modes of P, G, the node above G
        // The mood given to the clause verb. In each case that expects a message it is the
        // opposite of the reference verb's mood, so the check has something to correct.
        uint16_t modesV;
        std::vector<uint16_t> imposes;
        // The part of the message that changes with the direction of the correction. Null means
        // that no detection is expected.
        const char* doit;
    };
    const Cas cas[] = {
        {"an indicative parent", {1}, 2, {1}, "ne doit pas"},
        {"a subjunctive parent", {2}, 1, {2}, "doit"},
        {"two infinitives, then an indicative", {16, 16, 1}, 2, {1}, "ne doit pas"},
        {"three infinitives", {16, 16, 16}, 2, {}, nullptr},
        {"an imperative parent", {8}, 2, {}, nullptr},
    };
    for (const Cas& c : cas) {
        // The vector gets its full size before any link is filled, because the links point at one
        // another inside it. Growing it later could move the elements and leave those pointers
        // dangling.
        std::vector<typLien> liens(c.chaine.size() + 1);
        const int n = static_cast<int>(c.chaine.size());
        // For three governors, index 2 is the root with function 0, and indexes 1 and 0 hang below
        // it by function 74, each pointing at the next index up. The tested clause then takes
        // index 3 and points at index 0, its nearest governor.
        for (int i = n - 1; i >= 0; --i)
            liens[static_cast<size_t>(i)] = typLien{i == n - 1 ? nullptr : &liens[static_cast<size_t>(i + 1)],
                                                    Proposition(151, c.chaine[static_cast<size_t>(i)], 1, 0, 4),
                                                    static_cast<uint16_t>(i == n - 1 ? 0 : 74), 0};
        SArbre* v = Proposition(469, c.modesV, 1, 5, 4);
        liens[static_cast<size_t>(n)] = typLien{&liens[0], v, 11, 0};
        VerifieModeDeLaProposition(&liens[static_cast<size_t>(n)], false);
        // The imposed mood copies the reference verb. With {16, 16, 1} and a clause in mood 2,
        // both infinitives are passed over, the indicative is reached, and the result is {1}. With
        // {16, 16, 16} the list stays empty.
        EXPECT_EQ(Lu(v)->modesImposes, c.imposes) << c.quoi;
        const auto d = Detections(v);
        if (c.doit == nullptr) {
            EXPECT_TRUE(d.empty()) << c.quoi;
            continue;
        }
        ASSERT_EQ(d.size(), 1u) << c.quoi;
        // The literal is cut after \xD5 because a hexadecimal escape takes in every hexadecimal
        // digit that follows, and the first letter of «agencer» is one. The adjoining pieces are
        // joined again by the compiler, after the escape has been read.
        EXPECT_EQ(d[0].message,
                  std::string("Dans cette construction (mise en relief), le verbe introduit par «que» "_mr) + c.doit +
                      " \x90tre au subjonctif, afin de bien s\xD5"
                      "agencer avec le mode du verbe \x07\x06.")
            << c.quoi;
    }
}

// The outcome depends on which side of its governor the clause stands. The governor starts at 3,
// so a clause at 0 comes before it and a clause at 5 after it.
TEST_F(ModeDeLaProposition, ClauseInReliefAroundItsGovernor)
{
    // With the pass flag: before the governor, the subjunctive and F; after
    // it, G without narrowing, and nothing when the subjunctive is there.
    struct Cas {
        int debutV;
        uint16_t modesV;
        std::vector<uint16_t> imposes;
        int categorie;
    };
    // The three cases are an indicative before the governor, an indicative after it, and an open
    // form of mood 3 after it. The last already contains the subjunctive bit, so it is accepted
    // and not even narrowed to 2.
    const Cas cas[] = {{0, 1, {2}, 452}, {5, 1, {}, 452}, {5, 3, {}, 0}};
    for (const Cas& c : cas) {
        SArbre* p = Proposition(151, 1, 1, 3, 4);
        SArbre* v = Proposition(469, c.modesV, 1, c.debutV, 4);
        const typLien haut{nullptr, p, 0, 0};
        const typLien lien{&haut, v, 129, 0};
        VerifieModeDeLaProposition(&lien, true);
        EXPECT_EQ(Lu(v)->modesImposes, c.imposes) << c.debutV << " " << c.modesV;
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.categorie == 0 ? 0u : 1u) << c.debutV << " " << c.modesV;
        if (c.categorie == 0) continue;
        // Type 50 goes with the case that imposes the subjunctive, type 12 with the one that only
        // remarks. The category is 452 in both, so the type is needed to tell them apart.
        EXPECT_EQ(d[0].type, c.debutV == 0 ? 50 : 12);
        EXPECT_EQ(d[0].categorie, c.categorie);
    }
}

// All the clauses hang from an indicative main verb by function 134. Within that function the
// clause code, 283 or 342, picks the wording and the category, while the correction itself is the
// same.
TEST_F(ModeDeLaProposition, IncisesAndIncidentes)
{
    // «…, dit-il.» coded 283 in the subjunctive: I; an incidente (342): its
    // own wording and category 330; an indicative one: nothing.
    struct Cas {
        uint16_t code, modes;
        const char* message;
        int categorie;
    };
    const Cas cas[] = {
        {283, 2, "Le verbe d’une proposition incise doit être à l’indicatif plutôt qu’au subjonctif."_mr, 512},
        {342, 2, "Le verbe de cette proposition incidente doit être à l’indicatif plutôt qu’au subjonctif."_mr, 330},
        {283, 1, nullptr, 0},
    };
    for (const Cas& c : cas) {
        SArbre* dit = Proposition(c.code, c.modes, 1, 3, 4);
        // The pronoun subject is a right child, function 270 with side 2, placed at 4 after the
        // verb at 3. That is the inverted order of «dit-il».
        Avec(dit, V({.categorie = 113, .debut = 4, .nombre = 1, .personnes = 4}), 270, 2);
        const typLien haut{nullptr, Proposition(151, 1, 1, 0, 4), 0, 0};
        const typLien lien{&haut, dit, 134, 0};
        VerifieModeDeLaProposition(&lien, false);
        const auto d = Detections(dit);
        if (c.message == nullptr) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        // Both codes narrow the subjunctive to the indicative. The third case, already in the
        // indicative, left the loop above without any detection.
        EXPECT_EQ(Lu(dit)->modesImposes, std::vector<uint16_t>{1});
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].message, c.message);
        EXPECT_EQ(d[0].categorie, c.categorie);
        EXPECT_EQ(d[0].type, 50);
    }
}

// The fixed incidentes of the subjunctive («dût-il partir»): a pronoun
// subject after the verb joined by a hyphen, lexeme 154 with a verbal
// complement. A passé simple there takes the subjunctive; a subjunctive is
// left alone; without the hyphen the indicative stands.
TEST_F(ModeDeLaProposition, FixedIncidentesOfTheSubjunctive)
{
    struct Cas {
        const char* quoi;
        uint16_t modes, temps;
        // Whether the pronoun is joined to the verb by a hyphen. It decides which mood is
        // demanded, so «dût» is accepted with it and corrected to the indicative without it.
        bool tiret;
        std::vector<uint16_t> imposes;
        const char* message;
    };
    const Cas cas[] = {
        {"«dut-il partir»",
         1,
         8,
         true,
         {2},
         "Le verbe de cette proposition incidente doit être au subjonctif plutôt qu’à l’indicatif."_mr},
        {"«dût-il partir»", 2, 2, true, {}, nullptr},
        {"«dût il partir», no hyphen",
         2,
         2,
         false,
         {1},
         "Le verbe de cette proposition incidente doit être à l’indicatif plutôt qu’au subjonctif."_mr},
    };
    for (const Cas& c : cas) {
        // Written out in full because Proposition takes no lexeme, and the lexeme 154 is one of
        // the conditions for the fixed expression.
        SArbre* dut = V({.categorie = 151,
                         .lexie = 154,
                         .debut = 3,
                         .nombre = 1,
                         .personnes = 4,
                         .modes = c.modes,
                         .temps = c.temps,
                         .categorieArbre = 342});
        // The infinitive under function 74 is the verbal complement that the expression needs. It
        // starts at 5, after the pronoun at 4, which follows the verb at 3.
        Avec(dut, Proposition(151, 16, 0, 5), 74, 2);
        Avec(dut,
             V({.categorie = 122,
                .debut = 4,
                .nombre = 1,
                .personnes = 4,
                .marquesMot = static_cast<uint8_t>(c.tiret ? 1 : 0)}),
             270, 2);
        const typLien haut{nullptr, Proposition(151, 1, 1, 0, 4), 0, 0};
        const typLien lien{&haut, dut, 134, 0};
        VerifieModeDeLaProposition(&lien, false);
        // Only the mood is compared. For «dut-il partir», indicative passé simple, the result is
        // {2}; for «dût-il partir» the list stays empty because nothing had to be narrowed.
        EXPECT_EQ(Lu(dut)->modesImposes, c.imposes) << c.quoi;
        const auto d = Detections(dut);
        ASSERT_EQ(d.size(), c.message != nullptr ? 1u : 0u) << c.quoi;
        if (c.message != nullptr) {
            EXPECT_EQ(d[0].message, c.message) << c.quoi;
        }
    }
}

// The trait 354 discourages a mood without forbidding it. A form that can only be indicative or
// conditional gets a remark and keeps its mood; a form still open between indicative and
// subjunctive is settled silently.
TEST_F(ModeDeLaProposition, ConjunctionThatDiscouragesTheIndicative)
{
    struct Cas {
        uint16_t modes;
        std::vector<uint16_t> imposes;
        bool remarque;
    };
    // Mood 1 or 4 gives a remark and no narrowing, mood 3 is narrowed to 2 without a word, and
    // mood 2 already suits the conjunction. The remark and the narrowing never occur together in
    // these cases.
    const Cas cas[] = {{1, {}, true}, {4, {}, true}, {3, {2}, false}, {2, {}, false}};
    for (const Cas& c : cas) {
        SArbre* conjonction = V({.categorie = 172, .traits = {T(354)}, .debut = 0, .forme = "sans que"});
        SArbre* v = Avec(Proposition(273, c.modes, 1, 2, 4), conjonction, 95);
        const typLien haut{nullptr, Proposition(151, 1, 1, 5, 4), 0, 0};
        const typLien lien{&haut, v, 57, 0};
        VerifieModeDeLaProposition(&lien, false);
        EXPECT_EQ(Lu(v)->modesImposes, c.imposes) << c.modes;
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.remarque ? 1u : 0u) << c.modes;
        if (!c.remarque) continue;
        // Type 26 and severity 0 mark the remark as advice, in line with the empty list of imposed
        // moods.
        EXPECT_EQ(d[0].type, 26);
        EXPECT_EQ(d[0].gravite, 0);
        EXPECT_EQ(d[0].categorie, 455);
        // A fixture word has no text of its own for the trait: the built
        // message, naming the conjunction.
        EXPECT_EQ(d[0].message, "Le mode indicatif n’est pas recommandé avec la conjonction \x07\x06."_mr);
    }
}

// The conjunction's own text for trait 354, when the dictionary gives one.
TEST_F(ModeDeLaProposition, ConjunctionsOwnTextForTheTrait)
{
    LexieTextesEssai lexie(&tas, 172, {T(354)});
    // The text is filed under the trait code, the same 354 that the lexeme carries, and it is in
    // place before the check runs.
    lexie.textes[354] = "Avec \vGsans que\vg, préférez le subjonctif."_mr;
    auto* mot = new (&tas) modes_essai::MotImpose();
    // The word is initialised by hand so that it carries this lexeme with its texts. The argument
    // 8 equals the length of «sans que».
    mot->Initialise(0, 1, "sans que", "sans que", 8, 0, &lexie);
    SArbre* conjonction = new (&tas) SArbre(mot, &tas);
    SArbre* v = Avec(Proposition(273, 1, 1, 2, 4), conjonction, 95);
    const typLien haut{nullptr, Proposition(151, 1, 1, 5, 4), 0, 0};
    const typLien lien{&haut, v, 57, 0};
    VerifieModeDeLaProposition(&lien, false);
    const auto d = Detections(v);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].message, "Avec \vGsans que\vg, préférez le subjonctif."_mr);
    EXPECT_EQ(d[0].categorie, 455);
    EXPECT_EQ(d[0].type, 26);
}

// The first part tests a clause attached in the tree under its noun, the second a series of
// relatives known through their links alone. The pass flag is true in both.
TEST_F(ModeDeLaProposition, RelativeClauses)
{
    // «Chaque fois qu’il vienne, …»: a clause of 491 under «fois» (696) with
    // the determiner «chaque» (510): the indicative and R1.
    SArbre* fois = V({.categorie = 45, .lexie = 696, .debut = 1});
    // The determiner is a left child of «fois» by function 110. Both lexemes are set, 696 on the
    // noun and 510 on its determiner, because the message is about the pair and not about the noun
    // alone.
    Avec(fois, V({.categorie = 53, .lexie = 510, .debut = 0}), 110);
    SArbre* vienne = Proposition(491, 2, 1, 3, 4);
    // The clause is attached under function 248 and the link below repeats the same function, so
    // the tree and the chain of links agree on how the clause is governed.
    Avec(fois, vienne, 248, 2);
    const typLien haut{nullptr, fois, 0, 0};
    const typLien lien{&haut, vienne, 248, 0};
    VerifieModeDeLaProposition(&lien, true);
    EXPECT_EQ(Lu(vienne)->modesImposes, std::vector<uint16_t>{1});
    auto d = Detections(vienne);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].message, "Quand il est introduit par \vGchaque fois que\vg, \x07\x01 doit être à l’indicatif."_mr);
    EXPECT_EQ(d[0].categorie, 455);

    struct Cas {
        const char* quoi;
        uint16_t code;
        // Lexeme 1065 is the antecedent that admits the subjunctive. The value 0 gives an
        // antecedent without that property.
        int lexieAntecedent;
        uint16_t modes;
        bool r2;
    };
    // For code 395 the subjunctive is corrected with a plain antecedent. For code 396 the same
    // mood is judged by the antecedent: lexeme 1065 lets it stand, lexeme 0 doesn't. An indicative
    // needs no permission.
    const Cas cas[] = {
        {"a relative of category 395 in the subjunctive", 395, 0, 2, true},
        {"an ordinary relative whose antecedent admits the subjunctive", 396, 1065, 2, false},
        {"an ordinary relative whose antecedent does not", 396, 0, 2, true},
        {"an ordinary relative in the indicative", 396, 0, 1, false},
    };
    for (const Cas& c : cas) {
        SArbre* antecedent = V({.categorie = 45, .lexie = c.lexieAntecedent, .debut = 1});
        SArbre* v = Proposition(c.code, c.modes, 1, 3, 4);
        const typLien l0{nullptr, antecedent, 0, 0};
        const typLien l1{&l0, v, 137, 0};
        VerifieModeDeLaProposition(&l1, true);
        d = Detections(v);
        ASSERT_EQ(d.size(), c.r2 ? 1u : 0u) << c.quoi;
        // An accepted clause must be left exactly as it was, with no detection and no mood
        // imposed.
        if (!c.r2) {
            EXPECT_TRUE(Lu(v)->modesImposes.empty()) << c.quoi;
            continue;
        }
        EXPECT_EQ(Lu(v)->modesImposes, std::vector<uint16_t>{1}) << c.quoi;
        EXPECT_EQ(d[0].message, "Dans cette proposition relative, \x07\x01 se conjugue normalement à l’indicatif."_mr);
        EXPECT_EQ(d[0].categorie, 450);
    }
}

// This check is called on the verb node itself and takes no link, so neither the clause code nor a
// governor plays a part.
TEST_F(ModeDeLaProposition, FutureOfJeBeforeAVerbalComplement)
{
    // «Je voudrai partir»: a verb of trait 2655 in the future of «je» with an
    // infinitive complement of 74.
    SArbre* voudrai =
        V({.categorie = 151, .traits = {T(2655)}, .debut = 1, .nombre = 1, .personnes = 1, .modes = 1, .temps = 4});
    // The infinitive hangs on the right by function 74. The message points to it as the
    // complement, and the name of the verb comes out empty between its two marks.
    Avec(voudrai, Proposition(151, 16, 0, 2), 74, 2);
    VerifieConditionnelPremierePersonne(voudrai);
    const auto d = Detections(voudrai);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].type, 12);
    EXPECT_EQ(d[0].numero, 46);
    EXPECT_EQ(d[0].categorie, 150);
    EXPECT_EQ(d[0].message,
              "Le verbe \vG\vg est généralement au conditionnel quand il est accompagné d’un complément "
              "de nature verbale (\x07\x05). Assurez-vous que le futur est approprié ici."_mr);
    // Not the «je» future, or no verbal complement: nothing.
    SArbre* voudra =
        V({.categorie = 151, .traits = {T(2655)}, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .temps = 4});
    Avec(voudra, Proposition(151, 16, 0, 2), 74, 2);
    VerifieConditionnelPremierePersonne(voudra);
    SArbre* sans = Proposition(151, 1, 4, 1);
    VerifieConditionnelPremierePersonne(sans);
    EXPECT_TRUE(Detections(voudra).empty());
    EXPECT_TRUE(Detections(sans).empty());
    // A null node is accepted. The call has no result to compare and passes by returning.
    VerifieConditionnelPremierePersonne(nullptr);
}

// The remarks the dispatcher raises itself, by clause code and function.
TEST_F(ModeDeLaProposition, RemarksOfTheDispatcher)
{
    struct Cas {
        const char* quoi;
        uint16_t code, fonction, modes;
        // Lexeme 1160 makes function 26 demand the subjunctive. With lexeme 0 the same code and
        // function demand the indicative, so this field alone explains the difference between
        // those two rows.
        int lexieParent;
        // Tree category of the parent, kept apart from its word category, which is 45 in every
        // row. The two concessive rows depend on it as well as on the function: 63 under 244
        // corrects, 80 under 241 stays silent.
        uint16_t categorieParent;
        std::vector<uint16_t> imposes;
        int categorie;
        const char* message;
    };
    const Cas cas[] = {
        {"two hypotheses",
         469,
         57,
         1,
         0,
         45,
         {2},
         453,
         "Dans cette proposition exprimant au moins deux hypothèses, le verbe doit être au subjonctif."_mr},
        {"«avoir hâte que»",
         469,
         26,
         1,
         1160,
         45,
         {2},
         453,
         "Cette expression signifie «avoir hâte que…» et requiert le subjonctif."_mr},
        {"an expression of the indicative",
         469,
         26,
         2,
         0,
         45,
         {1},
         453,
         "Dans cette expression, le verbe doit être à l’indicatif."_mr},
        {"a concessive clause",
         151,
         63,
         1,
         0,
         244,
         {2},
         451,
         "Dans cette construction concessive, le verbe doit être au subjonctif."_mr},
        {"a concessive clause under a node of 241", 151, 80, 1, 0, 241, {}, 0, nullptr},
        {"function 238", 151, 238, 2, 0, 45, {}, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SArbre* v = Proposition(c.code, c.modes, 1, 2, 4);
        // The node is a right child by function 219, at 4, after the clause verb at 2. It is added
        // just for the row with function 57, since the rule is about at least two hypotheses.
        if (c.fonction == 57) Avec(v, V({.categorie = 164, .debut = 4}), 219, 2);  // the second hypothesis
        SArbre* p = V({.categorie = 45, .lexie = c.lexieParent, .debut = 0, .categorieArbre = c.categorieParent});
        const typLien haut{nullptr, p, 0, 0};
        const typLien lien{&haut, v, c.fonction, 0};
        VerifieModeDeLaProposition(&lien, false);
        EXPECT_EQ(Lu(v)->modesImposes, c.imposes) << c.quoi;
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.message != nullptr ? 1u : 0u) << c.quoi;
        if (c.message == nullptr) continue;
        EXPECT_EQ(d[0].message, c.message) << c.quoi;
        EXPECT_EQ(d[0].categorie, c.categorie) << c.quoi;
        EXPECT_EQ(d[0].type, 50) << c.quoi;
    }
}

// A coordination of clauses after «si» (376, a plain node here): the
// future becomes a present (an imparfait after a conditional), a
// subjunctive the indicative; under another function, the indicative.
TEST_F(ModeDeLaProposition, SiClausesWithAFutureOrASubjunctive)
{
    struct Cas {
        const char* quoi;
        // The mood of the parent verb. It matters for the future, where a main clause in mood 4
        // turns the imposed tense from present, 1, into imparfait, 2.
        uint16_t fonction, modes, temps, modesP;
        std::vector<uint16_t> modesImposes, tempsImposes;
        int type, numero;
        const char* message;
    };
    // The first two rows share their message and differ only in the tense imposed. Function 85
    // still refuses the subjunctive but words it without «si», and it lets a conditional pass.
    const Cas cas[] = {
        {"a future",
         57,
         1,
         4,
         1,
         {},
         {1},
         76,
         47,
         "Avec «si», on exprime une condition au présent ou à l’imparfait, et non au futur."_mr},
        {"a future before a conditional",
         57,
         1,
         4,
         4,
         {},
         {2},
         76,
         47,
         "Avec «si», on exprime une condition au présent ou à l’imparfait, et non au futur."_mr},
        {"a subjunctive", 57, 2, 1, 1, {1}, {}, 50, 45, "Le «si» demande le mode indicatif."_mr},
        {"under another function", 85, 2, 1, 1, {1}, {}, 50, 45, "Le mode indicatif est requis ici."},
        {"a conditional under another function", 85, 4, 1, 1, {}, {}, 0, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SArbre* v = Proposition(376, c.modes, c.temps, 2, 4);
        SArbre* p = Proposition(151, c.modesP, 1, 6, 4);
        const typLien haut{nullptr, p, 0, 0};
        const typLien lien{&haut, v, c.fonction, 0};
        VerifieModeDeLaProposition(&lien, false);
        EXPECT_EQ(Lu(v)->modesImposes, c.modesImposes) << c.quoi;
        EXPECT_EQ(Lu(v)->tempsImposes, c.tempsImposes) << c.quoi;
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), c.message != nullptr ? 1u : 0u) << c.quoi;
        if (c.message == nullptr) continue;
        EXPECT_EQ(d[0].message, c.message) << c.quoi;
        EXPECT_EQ(d[0].type, c.type) << c.quoi;
        EXPECT_EQ(d[0].numero, c.numero) << c.quoi;
        // The category is 454 for both repairs and both functions, so the type, 76 or 50, and the
        // number, 47 or 45, are what distinguish a wrong tense from a wrong mood.
        EXPECT_EQ(d[0].categorie, 454) << c.quoi;
    }
}

// Trait 355 mirrors trait 354: here the subjunctive draws the remark and the open form is settled
// as an indicative. The trait can be on a conjunction below the clause or on the adjective above
// it.
TEST_F(ModeDeLaProposition, ConjunctionAndAdjectiveThatDiscourageTheSubjunctive)
{
    // A conjunction of trait 355: Q2 on a subjunctive, the indicative for a
    // mood still open.
    for (auto [modes, remarque] : {std::pair{2, true}, std::pair{3, false}}) {
        SArbre* conjonction = V({.categorie = 172, .traits = {T(355)}, .debut = 0});
        // The conjunction is a child of the clause by function 95. For mood 3 the bit of the
        // subjunctive is dropped without a message and 1 remains.
        SArbre* v = Avec(Proposition(273, static_cast<uint16_t>(modes), 1, 2, 4), conjonction, 95);
        const typLien haut{nullptr, Proposition(151, 1, 1, 5, 4), 0, 0};
        const typLien lien{&haut, v, 57, 0};
        VerifieModeDeLaProposition(&lien, false);
        const auto d = Detections(v);
        ASSERT_EQ(d.size(), remarque ? 1u : 0u) << modes;
        if (remarque)
            EXPECT_EQ(d[0].message, "Le mode subjonctif n’est pas recommandé avec la conjonction \x07\x06."_mr);
        else
            EXPECT_EQ(Lu(v)->modesImposes, std::vector<uint16_t>{1});
    }
    // An adjective of trait 355 governing a subjunctive clause (452 under
    // function 84): Q3.
    SArbre* adjectif = V({.categorie = 51, .traits = {T(355)}, .debut = 0});
    SArbre* v = Proposition(452, 2, 1, 3, 4);
    // The adjective is the node of the link above, so here the trait is read on the governor and
    // not on a child of the clause.
    const typLien haut{nullptr, adjectif, 0, 0};
    const typLien lien{&haut, v, 84, 0};
    VerifieModeDeLaProposition(&lien, false);
    const auto d = Detections(v);
    ASSERT_EQ(d.size(), 1u);
    // This text has straight apostrophes where the other messages have typographic ones. The
    // comparison is exact, so changing the style on one side alone makes the test fail.
    EXPECT_EQ(d[0].message,
              "L'adjectif \x07\x06 est habituellement suivi d'un verbe à l'indicatif. Assurez-vous "
              "que le mode subjonctif est pertinent ici."_mr);
    EXPECT_EQ(d[0].categorie, 448);
    EXPECT_EQ(d[0].type, 26);
}

// The two corrections run in opposite directions, future to conditional and conditional to future,
// by what else the verb governs. Both need «je» as the subject.
TEST_F(ModeDeLaProposition, FutureAndConditionalOfJeInAMainClause)
{
    // Makes a new pronoun node at each call, since each verb needs its own child. Both the word
    // category and the tree category are 113.
    auto je = [&] { return V({.categorie = 113, .debut = 0, .nombre = 1, .personnes = 1, .categorieArbre = 113}); };
    // «je» in the future after lexeme 976 (function 66): the conditional
    // (the rules' check, here its stand-in).
    SArbre* futur = Avec(Proposition(151, 1, 4, 2, 1), je(), 270);
    Avec(futur, V({.categorie = 35, .lexie = 976, .debut = 1}), 66);
    const typLien l1{nullptr, futur, 0, 0};
    VerifieModeDeLaProposition(&l1, false);
    EXPECT_EQ(Lu(futur)->modesImposes, std::vector<uint16_t>{4});
    ASSERT_EQ(Detections(futur).size(), 1u);
    EXPECT_EQ(Detections(futur)[0].numero, 46);

    // «je» in the conditional present with a child of 268 whose child of 137
    // is lexeme 996: the future.
    SArbre* conditionnel = Avec(Proposition(151, 4, 1, 2, 1), je(), 270);
    // Two levels are built: the node of 268 hangs on the verb, and lexeme 996 hangs on that node
    // by function 137. The lexeme directly under the verb would be another construction.
    SArbre* f268 = Avec(V({.categorie = 45, .debut = 4}), V({.categorie = 45, .lexie = 996, .debut = 5}), 137, 2);
    Avec(conditionnel, f268, 268, 2);
    const typLien l2{nullptr, conditionnel, 0, 0};
    VerifieModeDeLaProposition(&l2, false);
    EXPECT_EQ(Lu(conditionnel)->modesImposes, std::vector<uint16_t>{1});
    // Mood and tense are both replaced, from 4 and 1 to 1 and 4, because a future is an indicative
    // and the tense alone would not describe it.
    EXPECT_EQ(Lu(conditionnel)->tempsImposes, std::vector<uint16_t>{4});
    ASSERT_EQ(Detections(conditionnel).size(), 1u);
    EXPECT_EQ(Detections(conditionnel)[0].message, "Employé dans cette construction, le verbe doit être au futur."_mr);

    // The same without the subject «je»: nothing.
    SArbre* sansJe = Proposition(151, 1, 4, 2, 4);
    Avec(sansJe, V({.categorie = 35, .lexie = 976, .debut = 1}), 66);
    Avec(sansJe, V({.categorie = 113, .debut = 0, .nombre = 1, .personnes = 4, .categorieArbre = 113}), 270);
    const typLien l3{nullptr, sansJe, 0, 0};
    VerifieModeDeLaProposition(&l3, false);
    EXPECT_TRUE(Detections(sansJe).empty());
}

// The services the number step calls, recorded.
class ReglesEnregistrees : public ServicesReglesPhrase {
public:
    void AppliqueRegleNombreLien(const typLien* lien, SArbre* noeud, bool drapeau) override
    {
        appels.push_back("lien " + std::to_string(lien != nullptr) + " " + std::to_string(noeud != nullptr) + " " +
                         std::to_string(drapeau));
    }
    void VerifieNombreComplementSelonValeur(SArbre* gouverneur, SArbre* noeud, uint16_t valeur,
                                            int32_t categorie) override
    {
        appels.push_back("complement " + std::to_string(gouverneur != nullptr) + " " +
                         std::to_string(noeud != nullptr) + " " + std::to_string(valeur) + " " +
                         std::to_string(categorie));
    }
    std::vector<std::string> appels;
};

// The number step picks one of two services by a mark on the node two links up, and does nothing
// for a link without flag 0x2000.
TEST_F(ModeDeLaProposition, NumberStepOfALinkFlagged0x2000)
{
    ReglesEnregistrees regles;
    // The recorder is a local object installed by address. It must be uninstalled before the test
    // returns, or the installed pointer would outlive it.
    InstalleServicesReglesPhrase(&regles);
    SArbre* haut = F(45, 0);
    SArbre* parent = F(45, 1);
    SArbre* noeud = F(45, 2);
    const typLien l0{nullptr, haut, 0, 0};
    const typLien l1{&l0, parent, 85, 0};
    // The chain reads upwards from the node by 137 to its parent, then by 85 to haut. The flag is
    // on the lowest link, the one handed to the step.
    const typLien lien{&l1, noeud, 137, 0x2000};
    VerifieLienMarque0x20(&lien, parent);
    // Bit 41 is beyond 32 bits, hence the 64-bit one that is shifted. The same link is then
    // checked again, so this mark alone accounts for the change of service.
    haut->MetsMarques(uint64_t{1} << 41);
    VerifieLienMarque0x20(&lien, parent);
    const typLien sansDrapeau{&l1, noeud, 137, 0};
    VerifieLienMarque0x20(&sansDrapeau, parent);
    VerifieLienMarque0x20(nullptr, parent);
    InstalleServicesReglesPhrase(nullptr);
    // The order of the lines follows the calls: without the mark the complement check, given 2274
    // and 386, then with the mark the link rule, with its flag false. The unflagged link and the
    // null link add no line.
    EXPECT_EQ(regles.appels, (std::vector<std::string>{"complement 1 1 2274 386", "lien 1 1 0"}));
}

// Small yes-or-no tests on a word, a node or a function. Where a positive case has a refused
// neighbour, the two differ by one property, which shows what the test looks at.
TEST_F(ModeDeLaProposition, CallbacksOfTheExplanationBuilders)
{
    EXPECT_TRUE(MotEstLexie617(V({.lexie = 617})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie617(V({.lexie = 616})->DonneNoyau()));
    EXPECT_TRUE(MotEstLexie1127(V({.lexie = 1127})->DonneNoyau()));
    // The trait counts only together with the adverb category 35. The next line gives the same
    // trait to a word of category 45 and expects a refusal.
    EXPECT_TRUE(MotEstAdverbeTrait1012OuNomSemantique1664(V({.categorie = 35, .traits = {T(1012)}})->DonneNoyau()));
    EXPECT_FALSE(MotEstAdverbeTrait1012OuNomSemantique1664(V({.categorie = 45, .traits = {T(1012)}})->DonneNoyau()));

    // The same function is tried on both sides: a child by 100 on side 2 is accepted, one on side
    // 1 is not.
    EXPECT_TRUE(NoeudAFilsDroit100(Avec(F(45, 0), F(45, 1), 100, 2)));
    EXPECT_FALSE(NoeudAFilsDroit100(Avec(F(45, 1), F(45, 0), 100, 1)));
    EXPECT_TRUE(NoeudEstCategorie149(V({.categorieArbre = 149})));
    EXPECT_FALSE(NoeudEstCategorie149(V({.categorieArbre = 148})));
    // Both conditions are needed. The two refusals that follow drop them in turn: first the
    // category, 390 for 391, then the meaning.
    EXPECT_TRUE(NoeudEstCategorie391Semantique1645(V({.sens = {S(0, 1645)}, .categorieArbre = 391})));
    EXPECT_FALSE(NoeudEstCategorie391Semantique1645(V({.sens = {S(0, 1645)}, .categorieArbre = 390})));
    EXPECT_FALSE(NoeudEstCategorie391Semantique1645(V({.categorieArbre = 391})));
    EXPECT_TRUE(MotEstNomPropreSemantique1811Ou1560(V({.categorie = 68, .sens = {S(0, 1560)}})->DonneNoyau()));
    EXPECT_FALSE(MotEstNomPropreSemantique1811Ou1560(V({.categorie = 45, .sens = {S(0, 1811)}})->DonneNoyau()));
    // The node passed is null, so these answers rest on the function number: 15 is outside the
    // listed three, 152 is one of them.
    EXPECT_TRUE(FonctionHors14_152_186(nullptr, 15));
    EXPECT_FALSE(FonctionHors14_152_186(nullptr, 152));

    // The verb whose child of 45 is the other node, of category 126.
    SArbre* sujet = V({.categorie = 126, .debut = 0, .categorieArbre = 126});
    SArbre* verbe = Avec(Proposition(151, 1, 1, 1), sujet, 45);
    EXPECT_TRUE(NoeudEstVerbeDuSujet126(verbe, sujet));
    // A new node with the same category 126 is refused, so the test compares the node itself with
    // the child of the verb and not just its category.
    EXPECT_FALSE(NoeudEstVerbeDuSujet126(verbe, F(126, 0)));
    EXPECT_FALSE(NoeudEstVerbeDuSujet126(nullptr, sujet));

    // A marked child of 138 just before its noun.
    SArbre* nom = V({.categorie = 45, .debut = 1});
    SArbre* prefixe = V({.categorie = 45, .debut = 0});
    ASSERT_TRUE(nom->AjouteFilsEnTete(prefixe, 138, &tas, 1, 0));
    // The child was attached by 138 and the call asks about 137, so the function doesn't match and
    // the answer is no. A null child also gives no.
    EXPECT_FALSE(EstFilsNom138ImmediatementAvant(prefixe, nom, 137));
    EXPECT_FALSE(EstFilsNom138ImmediatementAvant(nullptr, nom, 138));

    // «Paris» glued to a following «(» (spacing code 0), and followed by a
    // blank.
    for (auto [espace, attendu] : {std::pair{0, true}, std::pair{1, false}}) {
        Mot* paris = V({.categorie = 68, .forme = "Paris"})->DonneNoyau();
        // The second code is the spacing after the word, and it is the only difference between the
        // two turns: 0 gives yes, 1 gives no.
        paris->MetsCodesForme(0, static_cast<uint8_t>(espace));
        EXPECT_EQ(MotEstNomPropreNonSuiviDEspace(paris), attendu) << espace;
    }
    EXPECT_FALSE(MotEstNomPropreNonSuiviDEspace(V({.categorie = 45})->DonneNoyau()));
    EXPECT_FALSE(MotEstNomPropreNonSuiviDEspace(nullptr));

    EXPECT_FALSE(EstLexie830AvecNomSemantique1511(nullptr));
    const typLien lien{nullptr, Avec(V({.lexie = 830}), F(45, 1), 85, 2), 0, 0};
    EXPECT_FALSE(EstLexie830AvecNomSemantique1511(&lien));  // the rules' test is neutral until installed
}

}  // namespace
