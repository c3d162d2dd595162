// The moods and tenses that constructions impose: the future, the
// indicative and the subjunctive imposed with their flags and remarks, the
// conditional after an imparfait, the «eut/eût» remarks, the context marks
// of a governing verb and its infinitive chain, the lowered weight of an
// imparfait, and the construction predicates.

#include "engine/diagnostics/ModesEtTempsConstructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"
#include "tests/engine/diagnostics/ModesEssai.h"

namespace {

// Nodes built with V or Verbe carry a MotImpose, so a mood or tense imposed by the function under
// test is both recorded in order and written into the word's masks. Each test builds a small tree,
// calls one function, then reads back the recorded lists and the detections on the head word.
// Because the masks really change, a node that has been through a successful call no longer stands
// for its starting case.
class ModesEtTemps : public ModesEssai {};

TEST_F(ModesEtTemps, FutureImposedWithItsRemarkUnlessAlreadyFuture)
{
    // Mood mask 1 with tense mask 4 is exactly what ImposeFutur imposes, so the call must leave
    // the word untouched and raise nothing, even when an error is asked for.
    SArbre* futur = Verbe(1, 4);
    ImposeFutur(futur, true);
    EXPECT_TRUE(Lu(futur)->modesImposes.empty());
    EXPECT_TRUE(Lu(futur)->tempsImposes.empty());
    EXPECT_TRUE(Detections(futur).empty());

    // The boolean chooses between an error (gravity 2, number 46) and a question (gravity 0,
    // number 47). The type, the category and the imposed masks are the same in both, so they are
    // checked outside the table.
    struct Cas {
        bool avecErreur;
        int gravite, numero;
        const char* message;
    };
    const Cas cas[] = {
        {true, 2, 46, "Employé dans cette construction, le verbe doit être au futur."_mr},
        {false, 0, 47, "le verbe ne-doit-il pas être au futur?"_mr},
    };
    for (const Cas& c : cas) {
        // A fresh node is needed for each case: after one call the word is in the future and a
        // second call would do nothing. Mood 4 and tense 1 both differ from the target, so both
        // must appear in the recorded lists.
        SArbre* present = Verbe(4, 1);
        ImposeFutur(present, c.avecErreur);
        EXPECT_EQ(Lu(present)->modesImposes, std::vector<uint16_t>{1});
        EXPECT_EQ(Lu(present)->tempsImposes, std::vector<uint16_t>{4});
        const auto v = Detections(present);
        // The size is asserted, not just expected, because reading v[0] of an empty vector is
        // undefined; the test has to stop here if no detection was raised.
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].type, 51);
        EXPECT_EQ(v[0].gravite, c.gravite);
        EXPECT_EQ(v[0].numero, c.numero);
        EXPECT_EQ(v[0].categorie, 454);
        EXPECT_EQ(v[0].message, c.message);
    }
    ImposeFutur(nullptr, true);
}

TEST_F(ModesEtTemps, IndicativeAndSubjunctiveImposedWithTheirFlags)
{
    // The imposition and the flag are separate results. Mask 3 holds bits 1 and 2: imposing the
    // indicative narrows it to 1 and is recorded, but the flag stays false since bit 1 was already
    // possible. Mask 2 lacks bit 1, so the same call also sets the flag.
    struct Cas {
        bool subjonctif;
        uint16_t modes;
        std::vector<uint16_t> imposes;
        bool change;
    };
    const Cas cas[] = {
        // The indicative leaves an indicative, a conditional or an
        // infinitive as they are.
        {false, 1, {}, false},
        {false, 4, {}, false},
        {false, 16, {}, false},
        {false, 2, {1}, true},
        {false, 3, {1}, false},
        {false, 8, {1}, true},
        // The subjunctive leaves only a subjunctive alone.
        {true, 2, {}, false},
        {true, 3, {2}, false},
        {true, 1, {2}, true},
        {true, 4, {2}, true},
    };
    for (const Cas& c : cas) {
        SArbre* v = Verbe(c.modes, 1);
        // Reset for each case because the functions never write false; a true left by one case
        // would hide a missing or unexpected change in the next.
        bool change = false;
        if (c.subjonctif)
            ImposeSubjonctif(v, change);
        else
            ImposeIndicatif(v, change);
        EXPECT_EQ(Lu(v)->modesImposes, c.imposes) << c.subjonctif << " " << c.modes;
        EXPECT_EQ(change, c.change) << c.subjonctif << " " << c.modes;
    }
    // The flag is only ever set, never cleared.
    bool change = true;
    ImposeIndicatif(Verbe(1, 1), change);
    EXPECT_TRUE(change);
    // With no node there is nothing to impose, and the caller's flag must come through unchanged.
    ImposeSubjonctif(nullptr, change);
    EXPECT_TRUE(change);
}

TEST_F(ModesEtTemps, ConditionalAfterAnImparfait)
{
    // The rule needs tense mask 2 on the first verb and tense mask 4 on the second. Only the
    // second verb is corrected: its mood becomes 4 and it carries the detection, while the first
    // is merely referred to.
    SArbre* disait = Verbe(1, 2, 0, 1);
    SArbre* viendra = Verbe(1, 4, 0, 4);
    SignaleConditionnelApresImparfait(disait, nullptr, viendra);
    EXPECT_EQ(Lu(viendra)->modesImposes, std::vector<uint16_t>{4});
    const auto v = Detections(viendra);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 51);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 47);
    EXPECT_EQ(v[0].categorie, 412);
    EXPECT_EQ(
        v[0].message,
        "Parce que \x07\x01 est à l’imparfait, il est requis ici d’utiliser le conditionnel (et non le futur)."_mr);
    // One reference for the one \x07\x01 mark in the message; the two counts have to stay in step
    // when the wording changes.
    EXPECT_EQ(v[0].references, 1);

    // A present first verb, or a second verb that is not in the future.
    for (auto [premier, second] : {std::pair{1, 4}, std::pair{2, 1}, std::pair{2, 8}}) {
        // The mood stays 1 on both verbs, so the tense pair alone decides. (1, 4) fails on the
        // first verb, while (2, 1) and (2, 8) fail on the second.
        SArbre* a = Verbe(1, static_cast<uint16_t>(premier));
        SArbre* b = Verbe(1, static_cast<uint16_t>(second));
        SignaleConditionnelApresImparfait(a, nullptr, b);
        EXPECT_TRUE(Lu(b)->modesImposes.empty()) << premier << " " << second;
        EXPECT_TRUE(Detections(b).empty());
    }
    // Each verb is left out in turn while the other is valid, so neither null check can be covered
    // by the other.
    SignaleConditionnelApresImparfait(disait, nullptr, nullptr);
    SignaleConditionnelApresImparfait(nullptr, nullptr, viendra);
}

TEST_F(ModesEtTemps, PasseAnterieurAndCircumflexRemarksOnTheAuxiliary)
{
    // «eut fini»: the participle with its auxiliary of function 47.
    SArbre* eut = Verbe(1, 8, 110);
    SArbre* fini = V({.categorie = 208, .debut = 1, .forme = "fini"});
    Avec(fini, eut, 47);
    SignalePasseAnterieurOuConditionnel(fini, eut, false);
    auto v = Detections(eut);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 26);
    EXPECT_EQ(v[0].gravite, 0);
    EXPECT_EQ(v[0].numero, 45);
    EXPECT_EQ(v[0].categorie, 153);
    // A fixture word has no infinitive: it is written empty. The
    // auxiliary, the participle twice and the auxiliary again.
    EXPECT_EQ(v[0].message,
              "\x07\x01 \x07\x01 est le pass\x8E ant\x8Erieur de \vG\vg. S\xD5il d\x8E"
              "crit une action ant\x8Erieure \x88 une autre action pass\x8E"
              "e, il est bien \x8E"
              "crit. Mais si on peut le remplacer par \vGavait\vg \x07\x01, alors c'est un conditionnel "
              "pass\x8E, et \x07\x01 prend l\xD5"
              "accent circonflexe.");
    // Four marks in the message, four references: auxiliary and participle at the start, the
    // participle after «avait», the auxiliary before «prend».
    EXPECT_EQ(v[0].references, 4);

    // With a child of function 48 («eût été fini»): written after the
    // auxiliary and after the replacement; «aurait» for the conditional.
    SArbre* eut2 = Verbe(1, 8, 110);
    SArbre* ete = V({.categorie = 208, .debut = 1, .forme = "été"});
    SArbre* fini2 = V({.categorie = 208, .debut = 2, .forme = "fini"});
    // The child of function 48 is not passed to the function, which has to find it among the
    // participle's children. It must therefore be attached before the call. The starts 0, 1 and 2
    // give the word order of «eût été fini».
    Avec(fini2, ete, 48);
    Avec(fini2, eut2, 47);
    SignalePasseAnterieurOuConditionnel(fini2, eut2, true);
    v = Detections(eut2);
    ASSERT_EQ(v.size(), 1u);
    // Only the two passages that the extra child and the conditional change are searched for; the
    // rest of the wording is covered by the full comparison above.
    EXPECT_NE(v[0].message.find("\x07\x01 \x07\x01 \x07\x01 est le pass"), std::string::npos);
    EXPECT_NE(v[0].message.find("par \vGaurait\vg \x07\x01 \x07\x01, alors"), std::string::npos);
    // Three marks open the message, two follow «aurait» and one stands for the auxiliary at the
    // end: 3 + 2 + 1 = 6, against 2 + 1 + 1 = 4 without the child of function 48.
    EXPECT_EQ(v[0].references, 6);

    // The circumflex: «serait»/«était» for the auxiliary «être» (185),
    // «aurait»/«avait» otherwise.
    struct Cas {
        int lexie;
        bool conditionnel;
        const char* remplacant;
    };
    // Both lexemes are crossed with both values of the boolean, so a mix-up of either choice
    // shows. The accented entry carries _mr because it is joined to text whose accents are written
    // as Mac Roman bytes.
    const Cas cas[] = {{185, true, "serait"}, {185, false, "était"_mr}, {110, true, "aurait"}, {110, false, "avait"}};
    for (const Cas& c : cas) {
        SArbre* aux = Verbe(2, 2, c.lexie);
        SArbre* part = V({.categorie = 208, .debut = 1});
        Avec(part, aux, 47);
        SignaleAccentCirconflexeConditionnel(part, aux, c.conditionnel);
        v = Detections(aux);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].categorie, 152);
        EXPECT_EQ(v[0].numero, 45);
        EXPECT_EQ(v[0].type, 26);
        // The literals are cut after some escapes because a hexadecimal escape swallows every hex
        // digit that follows: \xD5 directly before the «a» of «accent» would be read as one
        // longer, invalid escape. The std::string at the head is what allows the + with the
        // replacement word, since two character pointers cannot be added.
        EXPECT_EQ(v[0].message,
                  std::string("L\xD5"
                              "accent circonflexe sur \x07\x01 est correct si \x07\x06 est un conditionnel "
                              "pass\x8E, c\xD5"
                              "est-\x88-dire qu\xD5on pourrait le remplacer par \vG") +
                      c.remplacant +
                      "\vg \x07\x01. Sinon, \x8Eliminez l\xD5"
                      "accent circonflexe.");
    }
    SignalePasseAnterieurOuConditionnel(nullptr, eut, false);
    SignaleAccentCirconflexeConditionnel(fini, nullptr, false);
}

TEST_F(ModesEtTemps, ImparfaitWithoutAuxiliaryLowersTheWeightOfTheTop)
{
    SArbre* racine = Verbe(1, 1);
    SArbre* proposition = Verbe(1, 2, 0, 1);
    // Links are chained by address: each points to the one above it, and a null first field marks
    // the top. They live on the stack, so every upper link must outlive the calls made with the
    // lower one.
    const typLien haut{nullptr, racine, 0, 0};
    const typLien lien{&haut, proposition, 85, 0};
    EXPECT_TRUE(AbaissePoidsImparfaitSansAuxiliaire(proposition, proposition, &lien));
    // 128 × ⌊35 × 128 / 100⌋ / 128 on the node at the top of the chain.
    EXPECT_EQ(racine->DonnePoids(), 44);
    // The clause that triggered the rule keeps its starting weight of 128; only the top of the
    // chain is lowered. The division truncates: 35 × 128 / 100 is 44.8 and gives 44, so rounding
    // to nearest would fail the check above.
    EXPECT_EQ(proposition->DonnePoids(), 128);

    // With an auxiliary child, or not an imparfait: nothing.
    SArbre* avecAuxiliaire = Verbe(1, 2, 0, 1);
    Avec(avecAuxiliaire, Verbe(1, 2), 47);
    SArbre* autreRacine = Verbe(1, 1);
    const typLien haut2{nullptr, autreRacine, 0, 0};
    const typLien lien2{&haut2, avecAuxiliaire, 85, 0};
    EXPECT_FALSE(AbaissePoidsImparfaitSansAuxiliaire(avecAuxiliaire, avecAuxiliaire, &lien2));
    EXPECT_FALSE(AbaissePoidsImparfaitSansAuxiliaire(Verbe(1, 1), Verbe(1, 1), &lien2));
    // One check covers both refusals, since they share the same chain: neither the verb with an
    // auxiliary nor the one in another tense may have touched this root.
    EXPECT_EQ(autreRacine->DonnePoids(), 128);
    EXPECT_FALSE(AbaissePoidsImparfaitSansAuxiliaire(nullptr, proposition, &lien2));
    EXPECT_FALSE(AbaissePoidsImparfaitSansAuxiliaire(proposition, nullptr, &lien2));

    // 80 percent gives 102; without a link the node itself is weighed.
    SArbre* seul = Verbe(1, 1);
    // The same truncation applies here: 80 × 128 / 100 is 102.4, kept as 102.
    PondereRacineDuLien(seul, nullptr, 80);
    EXPECT_EQ(seul->DonnePoids(), 102);
    PondereRacineDuLien(nullptr, nullptr, 80);
}

class ChaineInfinitive : public ModesEtTemps {
protected:
    void SetUp() override
    {
        ModesEtTemps::SetUp();
        // Functions 74 and 270 with the chain flag 2, 85 with another.
        drapeaux[74] = 0x0002;
        drapeaux[270] = 0x0002;
        drapeaux[85] = 0x0004;
        InstalleDrapeauxFonctions(&table);
    }
    void TearDown() override
    {
        // The installed table outlives no test: it is a member of this fixture, so the global
        // pointer to it must be withdrawn before the fixture is destroyed, or later tests would
        // read freed memory.
        InstalleDrapeauxFonctions(nullptr);
        ModesEtTemps::TearDown();
    }
    uint16_t drapeaux[300] = {};
    // The table is built over the array before SetUp fills it, so it relies on seeing the array's
    // later contents. Its size of 300 makes 299 the last valid function code.
    const TableDrapeauxFonctions table{drapeaux, 300};
};

TEST_F(ChaineInfinitive, ClimbsWhileTheFirstFunctionIsFlagged)
{
    // «ne pas vouloir partir»: the negation mark on the verb two levels up.
    SArbre* haut = Verbe(16, 0, 0, 0, 0x100);
    SArbre* milieu = Verbe(16, 0, 0, 1);
    SArbre* bas = Verbe(16, 0, 0, 2);
    const typLien l0{nullptr, haut, 0, 0};
    const typLien l1{&l0, milieu, 74, 0};
    const typLien l2{&l1, bas, 74, 0};
    // From «bas» the climb passes an infinitive linked by 74, then «milieu» likewise, and reaches
    // «haut», which bears 0x100. The next call starts one level higher and must find the same
    // mark.
    EXPECT_TRUE(ChaineInfinitiveAIndicateurs(0x100, &l2));
    EXPECT_TRUE(ChaineInfinitiveAIndicateurs(0x100, &l1));
    EXPECT_FALSE(ChaineInfinitiveAIndicateurs(0x1000, &l2));  // the root ends the climb

    // A conjugated verb on the way ends it.
    SArbre* conjugue = Verbe(1, 1, 0, 1);
    // The chain still hangs from l0, whose node bears 0x100, so a false result can only mean that
    // the climb stopped at the conjugated verb, which has no mark of its own.
    const typLien c1{&l0, conjugue, 74, 0};
    const typLien c2{&c1, bas, 74, 0};
    EXPECT_FALSE(ChaineInfinitiveAIndicateurs(0x100, &c2));

    struct Cas {
        const char* quoi;
        uint16_t fonction;
        uint16_t modes;
    };
    // Each case breaks one condition under a parent that does bear the mark. Code 300 is the first
    // index past the table and 65535 the largest a uint16_t holds: both must count as unflagged
    // without the array being read.
    const Cas cas[] = {
        {"a function without the flag", 85, 16},
        {"the subject", 270, 16},
        {"a code beyond the flag table", 300, 16},
        {"a code far beyond it", 65535, 16},
        {"not an infinitive", 74, 1},
    };
    for (const Cas& c : cas) {
        const typLien l{&l0, Verbe(c.modes, 0, 0, 1), c.fonction, 0};
        EXPECT_FALSE(ChaineInfinitiveAIndicateurs(0x100, &l)) << c.quoi;
    }
    // A link may have no node; the climb has to test for that before asking for the mood.
    const typLien vide{&l0, nullptr, 74, 0};
    EXPECT_FALSE(ChaineInfinitiveAIndicateurs(0x100, &vide));
    EXPECT_FALSE(ChaineInfinitiveAIndicateurs(0x100, nullptr));
}

TEST_F(ChaineInfinitive, ContextMarksOfTheGoverningVerb)
{
    // Mark 0x100 gives the negative flag, 0x1000 the interrogative one, and 0x1100 both at once,
    // so they are read as independent bits. The imperative comes from mood mask 8, not from a
    // mark.
    struct Cas {
        uint64_t marques;
        uint16_t modes;
        bool negatif, interrogatif, imperatif;
    };
    const Cas cas[] = {
        {0x100, 1, true, false, false}, {0x1000, 1, false, true, false}, {0x1100, 1, true, true, false},
        {0, 8, false, false, true},     {0, 1, false, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* g = Verbe(c.modes, 1, 0, 0, c.marques);
        bool n = false, q = false, p = false;
        LitMarquesSubordonnee(g, nullptr, n, q, p);
        EXPECT_EQ(n, c.negatif) << c.marques << " " << c.modes;
        EXPECT_EQ(q, c.interrogatif) << c.marques << " " << c.modes;
        EXPECT_EQ(p, c.imperatif) << c.marques << " " << c.modes;
    }
    // The imperative flag is only set; the other two come from the chain.
    SArbre* haut = Verbe(1, 1, 0, 0, 0x1000);
    SArbre* infinitif = Verbe(16, 0, 0, 1);
    const typLien l0{nullptr, haut, 0, 0};
    const typLien l1{&l0, infinitif, 74, 0};
    // The starting values are chosen to tell writing from setting: n must go from true to false
    // because no 0x100 is found up the chain, q must turn true through the parent's 0x1000, and p
    // must stay true although the verb is an infinitive.
    bool n = true, q = false, p = true;
    LitMarquesSubordonnee(infinitif, &l1, n, q, p);
    EXPECT_FALSE(n);
    EXPECT_TRUE(q);
    EXPECT_TRUE(p);
}

TEST_F(ModesEtTemps, ConstructionPredicates)
{
    // «il eut»: the passé simple of «avoir», third person singular, in a
    // compound form.
    auto compose = [&] { return V({.categorie = 208, .debut = 1})->AttacheSansEtendre(F(206), 47, &tas); };
    // This guards the refusals below: if the built node were not compound, they would all return
    // false for that reason alone and prove nothing.
    ASSERT_TRUE(compose()->EstFormeComposee());
    EXPECT_TRUE(EstPasseSimplePersonne4Lexie110(compose(), Verbe(1, 8, 110)));
    EXPECT_FALSE(EstPasseSimplePersonne4Lexie110(V({.categorie = 208}), Verbe(1, 8, 110)));  // not compound
    EXPECT_FALSE(EstPasseSimplePersonne4Lexie110(compose(), Verbe(1, 8, 185)));
    EXPECT_FALSE(EstPasseSimplePersonne4Lexie110(compose(), Verbe(1, 2, 110)));
    // Mask 3 includes the indicative bit but also the subjunctive, and is refused: the mood has to
    // be 1 exactly.
    EXPECT_FALSE(EstPasseSimplePersonne4Lexie110(compose(), Verbe(3, 8, 110)));
    EXPECT_FALSE(EstPasseSimplePersonne4Lexie110(nullptr, Verbe(1, 8, 110)));

    // Lexeme 320 with a child of 77, a right child of 74 of lexeme 719 and
    // no child of 59 or 268; its right child of 78 of category 424 gives r.
    auto savoir = [&](bool avec424, bool avec59) {
        SArbre* n = V({.categorie = 151, .lexie = 320, .debut = 1});
        if (avec59) Avec(n, F(45, 5), 59, 2);
        Avec(n, V({.categorie = 45, .debut = 4, .categorieArbre = static_cast<uint16_t>(avec424 ? 424 : 45)}), 78, 2);
        Avec(n, V({.categorie = 45, .lexie = 719, .debut = 2}), 74, 2);
        Avec(n, F(45, 0), 77);
        return n;
    };
    // The second argument must agree with the presence of category 424: (with, true) and (without,
    // false) succeed, the two crossed pairs fail. A child of function 59 then rules the
    // construction out whichever value is asked for.
    EXPECT_TRUE(EstConstructionLexie320(savoir(true, false), true));
    EXPECT_FALSE(EstConstructionLexie320(savoir(true, false), false));
    EXPECT_FALSE(EstConstructionLexie320(savoir(false, false), true));
    EXPECT_TRUE(EstConstructionLexie320(savoir(false, false), false));
    EXPECT_FALSE(EstConstructionLexie320(savoir(true, true), true));
    EXPECT_FALSE(EstConstructionLexie320(savoir(false, true), false));
    EXPECT_FALSE(EstConstructionLexie320(nullptr, false));

    // Lexeme 1166 with an infinitive complement of 74 and an auxiliary in
    // the future indicative.
    auto aller = [&](uint16_t tempsAuxiliaire, uint16_t categorie) {
        SArbre* n = V({.categorie = 151, .lexie = 1166, .debut = 1, .categorieArbre = categorie});
        Avec(n, Verbe(16, 0, 0, 3), 74, 2);
        Avec(n, Verbe(1, tempsAuxiliaire), 47);
        return n;
    };
    // With the auxiliary in tense 4 both values of the second argument succeed, as no region
    // setting is in play yet. The later pair differs only by the region, which makes the value
    // true fail.
    EXPECT_TRUE(EstLexie1166AuxiliaireAuFutur(aller(4, 151), false));
    EXPECT_TRUE(EstLexie1166AuxiliaireAuFutur(aller(4, 151), true));
    EXPECT_FALSE(EstLexie1166AuxiliaireAuFutur(aller(1, 151), false));
    EXPECT_FALSE(EstLexie1166AuxiliaireAuFutur(aller(4, 489), false));
    EXPECT_FALSE(EstLexie1166AuxiliaireAuFutur(nullptr, false));
    {
        // The writer of region 3, read from the current analyser's settings.
        InstallePredicats();
        Analyseur analyseur;
        analyseur.Initialise();
        // The analyser has to own its lexical part by now, since the settings are attached through
        // that pointer just below.
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        _Reglages reglages;
        reglages.auteur.region = 3;
        analyseur.DonneAnalex()->MetsReglages(&reglages);
        {
            // The inner block limits how long this analyser is the current one; its end comes
            // before the settings are detached.
            Analyseur::Courant courant{&analyseur};
            EXPECT_FALSE(EstLexie1166AuxiliaireAuFutur(aller(4, 151), true));
            EXPECT_TRUE(EstLexie1166AuxiliaireAuFutur(aller(4, 151), false));
        }
        // The settings are a local declared after the analyser, so they are destroyed first.
        // Detaching them keeps the analyser from holding a dangling pointer during its own
        // destruction.
        analyseur.DonneAnalex()->MetsReglages(nullptr);
    }

    // A clause whose subject is «je» (113, first person singular).
    auto proposition = [&](int lexie66, int lexie223, uint16_t fonction, bool composee) {
        SArbre* n = V({.categorie = 151, .debut = 2});
        SArbre* fils = V({.categorie = 10, .lexie = lexie66, .debut = 1});
        if (lexie223 != 0) Avec(fils, V({.categorie = 10, .lexie = lexie223, .debut = 0}), 223);
        if (composee) Avec(fils, Verbe(1, 1, 110, 1), 47);
        Avec(n, fils, fonction);
        Avec(n, V({.categorie = 113, .debut = 1, .nombre = 1, .personnes = 1, .categorieArbre = 113}), 270);
        return n;
    };
    // Two shapes are accepted under function 66: the child itself is of lexeme 976, or it has a
    // child of function 223 of lexeme 284. The same 284 under function 57 is refused, so the outer
    // function counts too.
    EXPECT_TRUE(EstPropositionLexie976Ou284(proposition(976, 0, 66, false)));
    EXPECT_TRUE(EstPropositionLexie976Ou284(proposition(0, 284, 66, false)));
    EXPECT_FALSE(EstPropositionLexie976Ou284(proposition(0, 0, 66, false)));
    EXPECT_FALSE(EstPropositionLexie976Ou284(proposition(0, 284, 57, false)));
    EXPECT_FALSE(EstPropositionLexie976Ou284(nullptr));

    // The order of the arguments matters: the same two lexemes swapped are refused.
    EXPECT_TRUE(EstLexie189AvantLexie715(V({.lexie = 189}), V({.lexie = 715})));
    EXPECT_FALSE(EstLexie189AvantLexie715(V({.lexie = 189}), nullptr));
    EXPECT_FALSE(EstLexie189AvantLexie715(V({.lexie = 715}), V({.lexie = 189})));
}

TEST_F(ModesEtTemps, NodeAndWordCallbacks)
{
    struct Cas {
        const char* quoi;
        tetes_essai::Tete t;
        bool conditionnel, infinitifOu469;
    };
    // The conditional is matched exactly: mask 5 (4 with 1) fails. The other predicate first
    // requires a verb, then either an infinitive or tree category 469; the noun has both mood 16
    // and 469 and still fails on its category 45.
    const Cas cas[] = {
        {"a conditional", {.categorie = 151, .modes = 4}, true, false},
        {"conditional or indicative", {.categorie = 151, .modes = 5}, false, false},
        {"an infinitive", {.categorie = 151, .modes = 16}, false, true},
        {"a verb of category 469", {.categorie = 151, .modes = 1, .categorieArbre = 469}, false, true},
        {"a noun of category 469", {.categorie = 45, .modes = 16, .categorieArbre = 469}, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = V(c.t);
        EXPECT_EQ(NoeudEstVerbeAuConditionnel(n), c.conditionnel) << c.quoi;
        EXPECT_EQ(NoeudEstInfinitifOuCategorie469(n), c.infinitifOu469) << c.quoi;
    }
    EXPECT_FALSE(NoeudEstVerbeAuConditionnel(nullptr));
    EXPECT_FALSE(NoeudEstInfinitifOuCategorie469(nullptr));

    // Here the subjunctive is tested as a bit, so the ambiguous mask 3 is enough, unlike the
    // conditional above. The third case has the right mood but lexeme 185, so the lexeme is
    // required as well.
    EXPECT_TRUE(MotEstLexie110AuSubjonctif(V({.categorie = 151, .lexie = 110, .modes = 3})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie110AuSubjonctif(V({.categorie = 151, .lexie = 110, .modes = 1})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie110AuSubjonctif(V({.categorie = 151, .lexie = 185, .modes = 2})->DonneNoyau()));
    EXPECT_FALSE(MotEstLexie110AuSubjonctif(nullptr));
}

// The rules' conditional check, until they install theirs: the
// conditional imposed and its error when asked to correct; nothing for a
// conditional, nor as a question.
TEST_F(ModesEtTemps, ConditionalCheckOfTheRulesStandsIn)
{
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    SArbre* futur = Verbe(1, 4);
    s.VerifieVerbeAuConditionnel(futur, true);
    EXPECT_EQ(Lu(futur)->modesImposes, std::vector<uint16_t>{4});
    const auto v = Detections(futur);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].type, 51);
    EXPECT_EQ(v[0].gravite, 2);
    EXPECT_EQ(v[0].numero, 46);
    EXPECT_EQ(v[0].categorie, 454);
    // The comparison is byte for byte and includes the two spaces after the comma.
    EXPECT_EQ(v[0].message, "Employé dans cette construction,  le verbe doit être au conditionnel."_mr);

    SArbre* conditionnel = Verbe(4, 1);
    s.VerifieVerbeAuConditionnel(conditionnel, true);
    // The same masks as the first verb, so the boolean alone explains why nothing happens. This
    // differs from ImposeFutur, where false still imposes the future and raises a question.
    SArbre* question = Verbe(1, 4);
    s.VerifieVerbeAuConditionnel(question, false);
    for (SArbre* n : {conditionnel, question}) {
        EXPECT_TRUE(Lu(n)->modesImposes.empty());
        EXPECT_TRUE(Detections(n).empty());
    }
    s.VerifieVerbeAuConditionnel(nullptr, true);
}

}  // namespace
