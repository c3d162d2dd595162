#include "engine/rules/regles/ReglesBinairesGenerees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/words/ClassesCategories.h"

namespace {

constexpr std::size_t kNbRegles = 2394;

// The position in the table of rule `numero`; the table's size when absent.
std::size_t Position(uint16_t numero)
{
    std::size_t nb = 0;
    DonneReglesBinairesGenerees(&nb);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    for (std::size_t i = 0; i < nb; ++i)
        if (noms[i].numero == numero) return i;
    return nb;
}

std::string Condition(std::size_t i)
{
    const char* nom = DonneNomsReglesBinaires()[i].condition;
    return nom != nullptr ? nom : "-";
}

TEST(ReglesBinairesGenerees, TheTableHoldsEveryRuleInNumberOrderAndEnds)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    ASSERT_EQ(nb, kNbRegles);
    EXPECT_TRUE(regles[nb].EstFinDeTable());
    EXPECT_EQ(regles[nb].condition, nullptr);
    const RegleNommee* noms = DonneNomsReglesBinaires();
    std::size_t sansCondition = 0;
    std::set<std::string> conditions;
    for (std::size_t i = 0; i < nb; ++i) {
        EXPECT_FALSE(regles[i].EstFinDeTable()) << noms[i].numero;
        if (i > 0) {
            EXPECT_LT(noms[i - 1].numero, noms[i].numero);
        }
        // A name exactly when the rule has a condition.
        EXPECT_EQ(noms[i].condition == nullptr, regles[i].condition == nullptr) << noms[i].numero;
        if (noms[i].condition == nullptr)
            ++sansCondition;
        else
            conditions.insert(noms[i].condition);
    }
    EXPECT_EQ(sansCondition, 34u);
    EXPECT_EQ(conditions.size(), 812u);
    EXPECT_EQ(DonneNbConditionsReglesBinaires(), 812u);
}

TEST(ReglesBinairesGenerees, RecordsOfTheTable)
{
    const RegleBinaire* regles = DonneReglesBinairesGenerees();
    struct Cas {
        uint16_t numero;
        uint16_t tete;
        uint16_t dependant;
        bool gauche;
        uint16_t fonction;
        uint16_t resultat;
        bool verification;
        uint8_t facteur;
        uint64_t requises;
        uint64_t ajoutees;
        const char* condition;
    };
    const std::vector<Cas> cas = {
        {1790, 606, 596, false, 110, 34, false, 0, 0, 0, "Cond110DeterminantNom"},
        {2249, 68, 497, true, 248, 0, false, 0, 0, 0, "Cond248NomPropreRelative"},
        // The run of rules 2237-2249: redundancy check on 454, 486 and 453.
        {2237, 68, 489, true, 248, 0, false, 0, 0, 0, "Cond248NomPropreRelative"},
        {2241, 68, 454, true, 248, 0, true, 0, 0, 0, "Cond248NomPropreRelative"},
        {2243, 68, 486, true, 248, 0, true, 0, 0, 0, "Cond248NomPropreRelative"},
        {2244, 68, 453, true, 248, 0, true, 0, 0, 0, "Cond248NomPropreRelative"},
        {2588, 572, 599, true, 3, 1022, false, 0, 0, 0, "-"},
        {33, 469, 184, true, 296, 0, false, 89, 0x400000, 0, "-"},
        {2564, 1023, 591, true, 3, 563, false, 0, 0, 0, "Cond3ConjonctionApresElement"},
        // Side, function and result of 1104 for 1105 and 1106.
        {1104, 637, 469, true, 80, 239, false, 0, 0, 0, "Cond80GroupePrepositionnelProposition"},
        {1105, 636, 469, true, 80, 239, false, 0, 0, 0, "Cond80GroupePrepositionnelProposition"},
        {1106, 634, 469, true, 80, 239, false, 0, 0, 0, "Cond80GroupePrepositionnelProposition"},
        // A shared tail ("all D35 L f23") and the participle's defaults (head
        // 205, R, function 57 unless stated).
        {986, 16, 35, true, 23, 0, false, 0, 0, 0, "Cond23PrepositionAdverbe813"},
        {592, 205, 287, false, 57, 0, false, 0, 0, 0, "Cond57ComplementDuParticipe"},
        {596, 208, 359, false, 57, 0, false, 0, 0, 0, "Cond57ComplementDuParticipe"},
        {622, 205, 429, false, 58, 0, false, 108, 0, 0, "Cond57ComplementDuParticipe"},
        // The lead-in "44 rules, all R f10".
        {89, 151, 116, false, 10, 0, false, 0, 0, 0, "Cond10ElementAntepose"},
        // Marks written with "0x", added marks.
        {5, 151, 185, true, 125, 0, false, 0, 0x20000000, 0x100, "Cond125VerbeDeuxPoints"},
        {558, 151, 149, false, 165, 0, false, 102, 0x8, 0x400, "Cond165PronomEnAvant"},
        // The two rules of a preposition after a noun group.
        {1956, 511, 4, true, 225, 386, false, 0, 0, 0, "Cond225Preposition4ApresNom"},
        {1957, 511, 4, true, 225, 384, false, 0, 0, 0, "Cond225PrepositionApresNom"},
        // Cooccurrence attachments (function 9): factor, flag, added and
        // required marks, result.
        {579, 205, 346, false, 9, 0, false, 115, 0, 0, "ConditionCoocToujours"},
        {766, 643, 71, true, 9, 0, false, 64, 0, 0, "ConditionCoocVerbeFini"},
        {647, 151, 146, true, 9, 0, true, 0, 0, 0, "ConditionCoocImperatif146"},
        {546, 151, 146, false, 9, 0, false, 0, 0, 0x400, "ConditionCoocGauche146"},
        {1113, 151, 33, false, 9, 245, false, 0, 0, 0, "ConditionCoocDependant33"},
        {88, 151, 116, false, 9, 0, false, 0, 0x4000, 0, "ConditionCoocDependant116"},
        {669, 644, 112, true, 9, 0, false, 115, 0, 0, "ConditionCoocDependant112"},
        // The clitics, subjects, objects and interrogatives.
        {355, 151, 638, false, 9, 0, false, 102, 0, 0, "ConditionCoocSans74Ni75"},
        {93, 645, 634, false, 9, 34, false, 0, 0, 0, "ConditionCoocParticipeOuVerbe634"},
        {548, 151, 149, false, 9, 0, false, 0, 0x8, 0x400, "ConditionCoocGauche149"},
        {648, 151, 149, true, 9, 0, true, 0, 0x8, 0, "ConditionCoocImperatif149"},
        {704, 205, 151, true, 9, 0, false, 0, 0, 0x8000, "ConditionCoocDependantVerbal151"},
        {388, 151, 125, false, 9, 462, false, 0, 0, 0, "ConditionCoocDependant125"},
        {63, 151, 121, false, 9, 533, true, 0, 0, 0, "ConditionCoocLexie117"},
        {104, 151, 122, true, 9, 0, false, 0, 0x1008, 0, "ConditionCoocSujet122"},
        {566, 205, 113, false, 9, 0, false, 0, 0x1000, 0, "ConditionCoocSujetPronominal113"},
        {359, 151, 60, false, 9, 0, false, 0, 0, 0, "ConditionCoocLexie185Dependant60"},
        {459, 645, 348, false, 9, 34, false, 0, 0, 0, "ConditionCoocInterrogatif"},
        // The subjects of «être», the objects, the relatives and the clitic 108.
        {77, 151, 122, false, 9, 0, false, 0, 0x8, 0, "ConditionCoocSujetLexie185"},
        {707, 151, 425, true, 9, 0, false, 76, 0, 0, "ConditionCoocAdjectif424"},
        {657, 648, 633, true, 9, 34, false, 0, 0, 0, "ConditionCoocObjetDirect"},
        {468, 151, 461, false, 9, 456, false, 0, 0, 0, "ConditionCoocPronomRelatif"},
        {470, 645, 142, false, 9, 482, false, 0, 0, 0, "ConditionCoocRelatifEncadre"},
        {754, 208, 405, false, 9, 0, false, 0, 0, 0, "ConditionCoocLexie1154"},
        {550, 151, 108, false, 9, 0, false, 0, 0, 0x400, "ConditionCoocPronom108"},
        {551, 205, 108, false, 9, 0, false, 0, 0x20, 0, "ConditionCoocPronom108"},
        // The sequels of a punctuated statement, given their categories from
        // what their conditions read: a statement (class 651) after one whose
        // colon or ellipsis announces it.
        {9, 651, 651, true, 211, 0, false, 0, 0, 0, "VerifieSuiteDePonctuation"},
        {10, 651, 651, true, 212, 0, false, 0, 0, 0, "VerifieSuiteDePointsDeSuspension"},
    };
    for (const Cas& k : cas) {
        const std::size_t i = Position(k.numero);
        ASSERT_LT(i, kNbRegles) << k.numero;
        const RegleBinaire& r = regles[i];
        EXPECT_EQ(r.DonneCategorieTete(), k.tete) << k.numero;
        EXPECT_EQ(r.DonneCategorieDependant(), k.dependant) << k.numero;
        EXPECT_EQ(r.teteAGauche != 0, k.gauche) << k.numero;
        EXPECT_EQ(r.fonction, k.fonction) << k.numero;
        EXPECT_EQ(r.DonneCategorieResultat(), k.resultat) << k.numero;
        EXPECT_EQ(r.AVerificationPoids(), k.verification) << k.numero;
        EXPECT_EQ(r.facteurPoids, k.facteur) << k.numero;
        EXPECT_EQ(r.marquesRequises, k.requises) << k.numero;
        EXPECT_EQ(r.marquesAjoutees, k.ajoutees) << k.numero;
        EXPECT_EQ(Condition(i), k.condition) << k.numero;
    }
}

// The cooccurrence attachment rules: 226 installed, under 79 conditions of
// their own that no rule of another function names.
TEST(ReglesBinairesGenerees, TheCooccurrenceAttachmentRules)
{
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    std::size_t cooc = 0;
    std::set<std::string> conditions;
    for (std::size_t i = 0; i < nb; ++i) {
        const bool nommee = Condition(i).rfind("ConditionCooc", 0) == 0;
        EXPECT_EQ(regles[i].fonction == 9, nommee) << DonneNomsReglesBinaires()[i].numero;
        if (regles[i].fonction != 9) continue;
        ++cooc;
        conditions.insert(Condition(i));
    }
    EXPECT_EQ(cooc, 226u);
    EXPECT_EQ(conditions.size(), 79u);
}

TEST(ReglesBinairesGenerees, TheRelativeClausesOfAProperNounInIndexOrder)
{
    const RegleBinaire* regles = DonneReglesBinairesGenerees();
    const uint16_t dependants[] = {489, 493, 455, 481, 454, 482, 486, 453, 484, 496, 498, 495, 497};
    for (uint16_t i = 0; i < 13; ++i) {
        const uint16_t numero = static_cast<uint16_t>(2237 + i);
        const std::size_t p = Position(numero);
        ASSERT_LT(p, kNbRegles) << numero;
        const RegleBinaire& r = regles[p];
        EXPECT_EQ(r.DonneCategorieTete(), 68) << numero;
        EXPECT_EQ(r.DonneCategorieDependant(), dependants[i]) << numero;
        EXPECT_TRUE(r.teteAGauche != 0) << numero;
        EXPECT_EQ(r.fonction, 248) << numero;
        const uint16_t d = dependants[i];
        EXPECT_EQ(r.AVerificationPoids(), d == 454 || d == 486 || d == 453) << numero;
        EXPECT_EQ(Condition(p), "Cond248NomPropreRelative") << numero;
    }
}

TEST(ReglesBinairesGenerees, ConditionsNotWrittenYetRefuse)
{
    const RegleBinaire* regles = DonneReglesBinairesGenerees();
    for (uint16_t numero : {1790, 2249, 2568}) {
        const std::size_t i = Position(numero);
        ASSERT_LT(i, kNbRegles);
        ASSERT_NE(regles[i].condition, nullptr);
        EXPECT_FALSE(regles[i].condition(nullptr, &regles[i], nullptr)) << numero;
    }
}

TEST(ReglesBinairesGenerees, ThePairIndexFindsTheAnyHeadCoordinationRule)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    EXPECT_EQ(index.DonneNbRegles(), nb);
    const std::size_t i2564 = Position(2564);
    ASSERT_TRUE(EstCategorieDeClasse(155, 591));
    // The rules of a pair's run, as positions in the table.
    auto serie = [&index](uint16_t gauche, uint16_t droite) {
        std::vector<std::size_t> positions;
        const uint32_t offset = index.Cherche(gauche, droite);
        if (offset == IndexReglesParPaire::kAucuneSerie) return positions;
        const uint16_t* s = index.DonneSeries();
        for (std::size_t k = offset; k < index.DonneTailleSeries(); ++k) {
            if (k != offset && (s[k] & IndexReglesParPaire::kDebutSerie) != 0) break;
            positions.push_back(s[k] & IndexReglesParPaire::kNumeroRegle);
        }
        return positions;
    };
    auto contient = [](const std::vector<std::size_t>& v, std::size_t x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    // (511, 155): through the any-head run (1023, 155).
    EXPECT_TRUE(contient(serie(RegleBinaire::kToutesCategories, 155), i2564));
    EXPECT_FALSE(contient(serie(511, 155), i2564));
    // A left node of 563 reaches it only through the any-head run, which the
    // analyser does not look up for categories 529-572.
    EXPECT_FALSE(contient(serie(563, 155), i2564));
}

// A subject of category 356 before its verb finds the agreement rule 65;
// an imperative verb before a pronoun 108 finds rule 649.
TEST(ReglesBinairesGenerees, ThePairIndexFindsTheSubjectAndImperativePronounRules)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    auto contient = [&index](uint16_t gauche, uint16_t droite, std::size_t position) {
        const uint32_t offset = index.Cherche(gauche, droite);
        if (offset == IndexReglesParPaire::kAucuneSerie) return false;
        const uint16_t* s = index.DonneSeries();
        for (std::size_t k = offset; k < index.DonneTailleSeries(); ++k) {
            if (k != offset && (s[k] & IndexReglesParPaire::kDebutSerie) != 0) break;
            if ((s[k] & IndexReglesParPaire::kNumeroRegle) == position) return true;
        }
        return false;
    };
    EXPECT_TRUE(contient(356, 151, Position(65)));
    EXPECT_FALSE(contient(151, 356, Position(65)));
    EXPECT_TRUE(contient(151, 108, Position(649)));
    EXPECT_FALSE(contient(108, 151, Position(649)));
}

// The complement an adjective governs and the determiner of a noun: the
// pair of an adjective of a class-576 category before a group 424 runs
// through rule 1129, a determiner 53 before a noun through rule 1825.
// The pair's series of the index holds the rule at that position.
bool SerieContient(const IndexReglesParPaire& index, uint16_t gauche, uint16_t droite, std::size_t position)
{
    const uint32_t offset = index.Cherche(gauche, droite);
    if (offset == IndexReglesParPaire::kAucuneSerie) return false;
    const uint16_t* s = index.DonneSeries();
    for (std::size_t k = offset; k < index.DonneTailleSeries(); ++k) {
        if (k != offset && (s[k] & IndexReglesParPaire::kDebutSerie) != 0) break;
        if ((s[k] & IndexReglesParPaire::kNumeroRegle) == position) return true;
    }
    return false;
}

TEST(ReglesBinairesGenerees, ThePairIndexFindsTheAdjectiveComplementAndDeterminerRecords)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    auto contient = [&index](uint16_t gauche, uint16_t droite, std::size_t position) {
        return SerieContient(index, gauche, droite, position);
    };
    const std::size_t i1129 = Position(1129);
    const std::size_t i1825 = Position(1825);
    ASSERT_LT(i1129, nb);
    ASSERT_LT(i1825, nb);
    EXPECT_STREQ(DonneNomsReglesBinaires()[i1129].condition, "ConditionComplementIntroduit");
    EXPECT_STREQ(DonneNomsReglesBinaires()[i1825].condition, "ConditionDeterminant110");
    for (uint16_t adjectif : {51, 242, 508, 241}) {
        ASSERT_TRUE(EstCategorieDeClasse(adjectif, 576));
        EXPECT_TRUE(contient(adjectif, 424, i1129)) << adjectif;
    }
    EXPECT_FALSE(contient(424, 242, i1129));
    EXPECT_FALSE(contient(45, 424, i1129));
    EXPECT_TRUE(contient(53, 45, i1825));
    EXPECT_FALSE(contient(45, 53, i1825));
    // The head is on the right, the result 379.
    EXPECT_EQ(regles[i1825].teteAGauche, 0);
    EXPECT_EQ(regles[i1825].fonction, 110);
    EXPECT_EQ(regles[i1825].DonneCategorieResultat(), 379);
    EXPECT_EQ(regles[i1129].teteAGauche, 1);
    EXPECT_EQ(regles[i1129].fonction, 84);
}

// The subject taken up after its verb, the comma before a conjunction and
// the noun complement: a verb 151 before a pronoun node 113 runs through
// rule 105 (head marks 0x1040), a comma before a head of class 591 through
// rule 868, a noun before a group of class 637 through rule 1669.
TEST(ReglesBinairesGenerees, ThePairIndexFindsTheSubjectTakeUpPauseAndNounComplementRecords)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    auto contient = [&index](uint16_t gauche, uint16_t droite, std::size_t position) {
        const uint32_t offset = index.Cherche(gauche, droite);
        if (offset == IndexReglesParPaire::kAucuneSerie) return false;
        const uint16_t* s = index.DonneSeries();
        for (std::size_t k = offset; k < index.DonneTailleSeries(); ++k) {
            if (k != offset && (s[k] & IndexReglesParPaire::kDebutSerie) != 0) break;
            if ((s[k] & IndexReglesParPaire::kNumeroRegle) == position) return true;
        }
        return false;
    };
    const std::size_t i105 = Position(105);
    const std::size_t i868 = Position(868);
    const std::size_t i1669 = Position(1669);
    ASSERT_LT(i105, nb);
    ASSERT_LT(i868, nb);
    ASSERT_LT(i1669, nb);
    EXPECT_EQ(Condition(i105), "ConditionRepriseDuSujet");
    EXPECT_EQ(Condition(i868), "ConditionPauseAvant");
    EXPECT_EQ(Condition(i1669), "ConditionComplementDuNom");
    EXPECT_TRUE(contient(151, 113, i105));
    EXPECT_FALSE(contient(113, 151, i105));
    EXPECT_EQ(regles[i105].marquesRequises, 0x1040u);
    EXPECT_EQ(regles[i105].fonction, 258);
    ASSERT_TRUE(EstCategorieDeClasse(155, 591));
    EXPECT_TRUE(contient(184, 155, i868));
    EXPECT_FALSE(contient(155, 184, i868));
    EXPECT_EQ(regles[i868].marquesRequises, 0x8000000u);
    EXPECT_EQ(regles[i868].teteAGauche, 0);
    for (uint16_t c = 209; c < 576; ++c)
        if (EstCategorieDeClasse(c, 637)) {
            EXPECT_TRUE(contient(45, c, i1669)) << c;
            break;
        }
    EXPECT_EQ(regles[i1669].fonction, 85);
    EXPECT_TRUE(regles[i1669].AVerificationPoids());
}

TEST(ReglesBinairesGenerees, TheEpithetRulesBeforeTheNoun)
{
    const RegleBinaire* regles = DonneReglesBinairesGenerees();
    struct Cas {
        uint16_t numero;
        uint16_t tete;
        uint8_t facteur;
    };
    // Head on the right, dependant 51, function 138; the heads 84 and 276
    // carry the factor 108.
    const std::vector<Cas> cas = {{1491, 45, 0}, {1501, 68, 0}, {1496, 84, 108}, {1497, 276, 108}};
    for (const Cas& k : cas) {
        const std::size_t i = Position(k.numero);
        ASSERT_LT(i, kNbRegles) << k.numero;
        const RegleBinaire& r = regles[i];
        EXPECT_EQ(r.DonneCategorieTete(), k.tete) << k.numero;
        EXPECT_EQ(r.DonneCategorieDependant(), 51) << k.numero;
        EXPECT_FALSE(r.teteAGauche != 0) << k.numero;
        EXPECT_EQ(r.fonction, 138) << k.numero;
        EXPECT_EQ(r.facteurPoids, k.facteur) << k.numero;
        EXPECT_EQ(Condition(i), "Cond138EpitheteAvantNom") << k.numero;
        EXPECT_NE(r.condition, nullptr) << k.numero;
    }
}

}  // namespace

namespace {

// The rules whose categories are not settled: listed and checked, not
// installed (each with its reason in docs/seams.md). The epithets, detached
// epithets, adverbial complements, complements, modifiers, determiners and
// quantifiers among them.
TEST(ReglesBinairesGenerees, TheRulesWithoutCategoriesAreKeptOutOfTheTable)
{
    std::size_t nb = 0;
    const RegleNommee* sans = DonneReglesSansCategories(&nb);
    ASSERT_NE(sans, nullptr);
    ASSERT_EQ(nb, 260u);
    EXPECT_EQ(sans[nb].numero, 0);
    EXPECT_EQ(sans[nb].condition, nullptr);
    std::size_t taille = 0;
    DonneReglesBinairesGenerees(&taille);
    std::set<std::string> conditions;
    for (std::size_t i = 0; i < nb; ++i) {
        if (i > 0) {
            EXPECT_LT(sans[i - 1].numero, sans[i].numero);
        }
        ASSERT_NE(sans[i].condition, nullptr) << sans[i].numero;
        conditions.insert(sans[i].condition);
        EXPECT_EQ(Position(sans[i].numero), taille) << sans[i].numero << " is in the table";
    }
    // Their 97 conditions, written.
    EXPECT_EQ(conditions.size(), 97u);
    for (const char* nom :
         {"VerifieFinDePhrase", "VerifieIntroducteur", "VerifieEpitheteDetacheeDeProposition",
          "VerifieModifieur253Detache", "AccepteComplementDeLieu", "AccepteComplement62Antepose",
          "AccepteExclamatifAntepose", "VerifieModifieur174", "VerifieModifieur23", "VerifieDeterminant",
          "VerifieComplement104", "AccepteEpithete", "AccepteEpitheteDePersonne4"})
        EXPECT_EQ(conditions.count(nom), 1u) << nom;
    const auto sansNumero = [&](int numero) {
        for (std::size_t i = 0; i < nb; ++i)
            if (sans[i].numero == numero) return true;
        return false;
    };
    for (int numero : {1183, 1189, 1431, 1437, 261, 243, 314, 315, 1043, 1389, 1403, 1527, 1573, 1821, 11, 16})
        EXPECT_TRUE(sansNumero(numero)) << numero;
    // The sequels of a punctuated statement, and the introducers and adverbial
    // complements given their categories.
    for (int numero : {9, 10, 1047, 1049, 1052, 1931, 240, 253}) EXPECT_FALSE(sansNumero(numero)) << numero;
    // A condition may serve rows installed and rows kept out: a
    // prepositional group before the verb without cooccurrence relation
    // (305) is installed, the same after it (304) is not, both through
    // AccepteComplementSansRelationCooc.
    EXPECT_TRUE(sansNumero(304));
    ASSERT_LT(Position(305), taille);
    EXPECT_EQ(Condition(Position(305)), "AccepteComplementSansRelationCooc");
    EXPECT_EQ(conditions.count("AccepteComplementSansRelationCooc"), 1u);
    // The epithet record 1524 is installed, noun and adjective, through the
    // condition that takes only a disagreeing epithet before AccepteEpithete.
    EXPECT_FALSE(sansNumero(1524));
    const std::size_t i1524 = Position(1524);
    ASSERT_LT(i1524, taille);
    EXPECT_EQ(Condition(i1524), "AccepteEpitheteEnDesaccord");
    const RegleBinaire& r1524 = DonneReglesBinairesGenerees(&taille)[i1524];
    EXPECT_EQ(r1524.fonction, 137);
    EXPECT_EQ(r1524.teteAGauche, 1);
    EXPECT_EQ(r1524.DonneCategorieTete(), 45);
    EXPECT_EQ(r1524.DonneCategorieDependant(), 51);
    EXPECT_EQ(r1524.DonneCategorieResultat(), RegleBinaire::kResultatCategorieTete);
    // The first and the last of them.
    EXPECT_EQ(sans[0].numero, 11);
    EXPECT_STREQ(sans[0].condition, "VerifieFinDePhrase");
    EXPECT_EQ(sans[nb - 1].numero, 2415);
    EXPECT_STREQ(sans[nb - 1].condition, "AccepteVilleDAdresse");
}

}  // namespace

namespace {

// A category of the class (or the category itself), for a pair test.
uint16_t MembreDe(uint16_t code)
{
    while (EstClasseDeCategories(code)) code = DonneMembresClasse(code)[0];
    return code;
}

// The adverbial and comparative records: the pair index finds 1199 for an
// adverb before a node of class 636, and each of 2085-2114 for its pair.
TEST(ReglesBinairesGenerees, ThePairIndexFindsTheAdverbialRecords)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    auto contient = [&index](uint16_t gauche, uint16_t droite, std::size_t position) {
        return SerieContient(index, gauche, droite, position);
    };
    const std::size_t i1199 = Position(1199);
    ASSERT_LT(i1199, nb);
    EXPECT_STREQ(DonneNomsReglesBinaires()[i1199].condition, "ConditionFonction91");
    EXPECT_TRUE(contient(35, 407, i1199));
    EXPECT_FALSE(contient(407, 35, i1199));
    for (int numero = 2085; numero <= 2114; ++numero) {
        const std::size_t i = Position(numero);
        ASSERT_LT(i, nb) << numero;
        EXPECT_STREQ(DonneNomsReglesBinaires()[i].condition, "ConditionFonction123") << numero;
        EXPECT_EQ(regles[i].fonction, 123) << numero;
        EXPECT_EQ(regles[i].teteAGauche, 1) << numero;
        EXPECT_TRUE(
            contient(MembreDe(regles[i].DonneCategorieTete()), MembreDe(regles[i].DonneCategorieDependant()), i))
            << numero;
    }
}

// The incident elements and the elements set in relief: the pair index
// finds 2042 for any head before a node of class 585 (the head on the left,
// in the any-head run only), and 788 for an element of class 633 before a
// verb (the head on the right).
TEST(ReglesBinairesGenerees, ThePairIndexFindsTheIncidentAndReliefRecords)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    const std::size_t i2042 = Position(2042);
    const std::size_t i788 = Position(788);
    ASSERT_LT(i2042, nb);
    ASSERT_LT(i788, nb);
    EXPECT_STREQ(DonneNomsReglesBinaires()[i2042].condition, "ConditionElementIncident");
    EXPECT_STREQ(DonneNomsReglesBinaires()[i788].condition, "ConditionMiseEnEvidence633");
    EXPECT_EQ(regles[i2042].teteAGauche, 1);
    EXPECT_EQ(regles[i2042].fonction, 134);
    EXPECT_TRUE(regles[i2042].AVerificationPoids());
    EXPECT_EQ(regles[i788].teteAGauche, 0);
    EXPECT_EQ(regles[i788].fonction, 129);
    EXPECT_EQ(regles[i788].facteurPoids, 115);
    const uint16_t incident = MembreDe(585);
    EXPECT_TRUE(SerieContient(index, RegleBinaire::kToutesCategories, incident, i2042));
    EXPECT_FALSE(SerieContient(index, 45, incident, i2042));
    EXPECT_FALSE(SerieContient(index, incident, 45, i2042));
    const uint16_t groupe = MembreDe(633);
    EXPECT_TRUE(SerieContient(index, groupe, 151, i788));
    EXPECT_FALSE(SerieContient(index, 151, groupe, i788));
    // The incise records of function 166 and the verbal element records.
    for (int numero : {2068, 2069}) {
        const std::size_t i = Position(numero);
        ASSERT_LT(i, nb) << numero;
        EXPECT_EQ(regles[i].fonction, 166) << numero;
        EXPECT_STREQ(DonneNomsReglesBinaires()[i].condition, "ConditionElementIncident") << numero;
    }
    for (int numero : {796, 799, 800}) {
        const std::size_t i = Position(numero);
        ASSERT_LT(i, nb) << numero;
        EXPECT_EQ(regles[i].facteurPoids, 102) << numero;
        EXPECT_STREQ(DonneNomsReglesBinaires()[i].condition, "ConditionMiseEnEvidenceVerbale") << numero;
    }
}

// The apposition, preposition and correlative records: the pair index finds
// 1863 for a preposition of category 6 before a node of class 633, 1871
// for one before a pronoun 132 and 1906 for one of category 4 before a
// node of class 633 (the preposition on the left, the head on the right),
// 851 for a head of class 632 before a clause 464, and the appositions 1722
// for two nouns and 1726 for a noun before a group 276; every record of the
// preposition introducers is in the table.
TEST(ReglesBinairesGenerees, ThePairIndexFindsTheAppositionPrepositionAndCorrelativeRecords)
{
    InitialiseClassesCategories();
    std::size_t nb = 0;
    const RegleBinaire* regles = DonneReglesBinairesGenerees(&nb);
    IndexReglesParPaire index;
    ASSERT_TRUE(index.Construis(regles, nb + 1, nullptr));
    struct Cas {
        uint16_t numero;
        uint16_t gauche;
        uint16_t droite;
        uint16_t fonction;
        const char* condition;
    };
    const Cas cas[] = {
        {1863, 6, MembreDe(633), 227, "ConditionIntroducteur227"},
        {1871, 6, 132, 227, "ConditionIntroducteur227"},
        {1873, 6, MembreDe(642), 227, "ConditionIntroducteur227"},
        {1875, 6, 112, 227, "ConditionIntroducteur227"},
        {1876, 6, 53, 227, "ConditionIntroducteur227"},
        {1906, 4, MembreDe(633), 223, "ConditionIntroducteur223"},
        {1907, 4, 379, 223, "ConditionIntroducteur223"},
        {1909, 4, 458, 223, "ConditionIntroducteur223"},
        {1910, 4, 457, 223, "ConditionIntroducteur223"},
        {1911, 4, 53, 223, "ConditionIntroducteur223"},
        {1913, 4, 511, 223, "ConditionIntroducteur223Quantite"},
        {1914, 43, MembreDe(633), 223, "ConditionIntroducteur223Locution"},
        {851, MembreDe(632), 464, 238, "ConditionCorrelative238"},
        {1722, 45, 45, 36, "ConditionApposition36"},
        {1726, 45, 276, 36, "ConditionApposition36"},
    };
    for (const Cas& k : cas) {
        const std::size_t i = Position(k.numero);
        ASSERT_LT(i, nb) << k.numero;
        EXPECT_STREQ(DonneNomsReglesBinaires()[i].condition, k.condition) << k.numero;
        EXPECT_EQ(regles[i].fonction, k.fonction) << k.numero;
        EXPECT_TRUE(SerieContient(index, k.gauche, k.droite, i)) << k.numero;
        EXPECT_FALSE(SerieContient(index, k.droite, k.gauche, i) && k.gauche != k.droite) << k.numero;
    }
}

}  // namespace
