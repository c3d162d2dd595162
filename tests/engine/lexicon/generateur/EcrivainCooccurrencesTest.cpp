// The verbs' cooccurrence records of the lexicon compiler, on a small
// dictionary of verbs of each tag letter, with the mapping files of the
// compiler and reviewed files of the tests; the readers' stops on faulty
// lines; the tables read back by the engine's reader and dictionary.

#include "engine/lexicon/generateur/EcrivainCooccurrences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/generateur/CompilateurLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/EmetteurLexique.h"
#include "tests/engine/lexicon/generateur/DonneesTestGenerateur.h"

namespace {

namespace fs = std::filesystem;

// One verb of each tag letter: t and i, t alone (twice: the commonest list),
// i and n, n alone, p, the copula e, none.
constexpr const char* kDictionnaire =
    "8\n"
    "aimer/a0() po:v1_it____a\n"
    "chanter/a0() po:v1__t____a\n"
    "chercher/a0() po:v1__t____a\n"
    "r\xC3\xAAver/a0() po:v1_i_n___a\n"
    "consister/a0() po:v1___n___a\n"
    "adonner/a0() po:v1____p__a\n"
    "sembler/a0() po:v1e______a\n"
    "d\xC3\xA9nuer/a0() po:v1_______a\n";

// A folder of mapping files: the compiler's, with the two cooccurrence files
// given.
std::string Dossier(const std::string& nom, const std::string& verbes, const std::string& ensembles = "")
{
    // The process number keeps parallel test processes out of each other's folders. A folder left
    // by an earlier run is removed first, because copy_file throws when its target already exists.
    const fs::path d = fs::path(nom + "." + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    for (const auto& f : fs::directory_iterator(DossierCorrespondances()))
        if (f.is_regular_file()) fs::copy_file(f.path(), d / f.path().filename());  // not the definitions' folder
    // Written after the copy, so that it replaces any file of that name among the compiler's. In
    // the other order the copy would meet an existing file and throw.
    EcrisFichierTest((d / ConstructionsCooc::kFichierVerbes).string(), verbes);
    // When no sets are given, the compiler's own copy stays in place, so a test that passes only
    // verbs runs against the real sets.
    if (!ensembles.empty()) EcrisFichierTest((d / ConstructionsCooc::kFichierEnsembles).string(), ensembles);
    return d.string();
}

// Reads and analyses the dictionary above with the given mapping folder. Nothing is caught here:
// an exception from reading or analysis reaches the test, which is what the entry limit's test
// relies on.
std::unique_ptr<CompilateurLexique> Compile(const std::string& dossier)
{
    // Each call writes the same name with the same content, and the rename swaps it in whole, so
    // parallel tests can share this file.
    const std::string dic = EcrisFichierTest("cooc-verbes.dic", kDictionnaire);
    auto c = std::make_unique<CompilateurLexique>();
    c->Lis(DossierMini() + "/mini.aff", dic, dossier);
    c->Analyse();
    return c;
}

// The lemma as Mac Roman bytes, the form in which the source is searched. ASCII letters are the
// same in both encodings, which is why some tests pass "aimer" or "chanter" to Cherche directly;
// an accented lemma has to come through here.
std::string MR(const char* utf8)
{
    static const ConvertisseurMacRoman c;
    std::u32string u;
    DecodeUtf8(utf8, u);
    std::string s;
    c.Convertis(u, s);
    return s;
}

// The constructions of a verb, "name/class" each.
std::vector<std::string> Noms(const CompilateurLexique& c, const char* verbe)
{
    std::vector<std::string> noms;
    const LexemeSource* lx = c.DonneSource().Cherche(MR(verbe), 151);
    // The order is kept as the compiler gives it, so the expected lists check order as well as
    // content. The names come back in UTF-8, unlike the lemma that was searched.
    for (const ConstructionCooc& k : c.DonneCooccurrences().DonneConstructions(lx))
        noms.push_back(k.Nom() + "/" + std::to_string(k.classe));
    return noms;
}

using V = std::vector<std::string>;

TEST(EcrivainCooccurrences, EachTagLetterGivesItsConstructions)
{
    // No verb is reviewed here, so every construction comes from the tag letters.
    const auto c = Compile(Dossier("cooc-etiquettes", ""));
    const struct {
        const char* verbe;
        V constructions;
    } cas[] = {
        {"aimer", {"cod/6", "sujet/6"}},
        {"chanter", {"cod/6", "sujet/4"}},
        {"chercher", {"cod/6", "sujet/4"}},
        {"r\xC3\xAAver", {"sujet/6", "\xC3\xA0/4", "de/4"}},
        {"consister", {"\xC3\xA0/4", "de/4"}},
        {"adonner", {"pron/6"}},
        {"sembler", {"attr/6"}},
        {"d\xC3\xA9nuer", {"sujet/6"}},
    };
    // t gives cod/6 and i gives sujet/6; t without i still gets a subject, but a weak one,
    // sujet/4. n gives à/4 and de/4, p gives pron/6, e gives attr/6, and a verb with no letter
    // falls back on sujet/6.
    for (const auto& k : cas) EXPECT_EQ(Noms(*c, k.verbe), k.constructions) << k.verbe;
    const RapportCooccurrences& r = c->DonneRapport().cooccurrences;
    EXPECT_EQ(r.verbes, 8);
    EXPECT_EQ(r.parEtiquettes, 8);
    // The two verbs with n, rêver and consister, whose «à» and «de» come from the tag alone.
    EXPECT_EQ(r.indirectsNonRevises, 2);
    // Strong subjects are those of class 6: aimer, rêver and dénuer. The weak ones, of class 4,
    // are those of chanter and chercher.
    EXPECT_EQ(r.sujetsForts, 3);
    EXPECT_EQ(r.sujetsFaibles, 2);
    // chanter and chercher, the two verbs whose list is exactly cod/6 and sujet/4.
    EXPECT_EQ(r.verbesForme27, 2);
    EXPECT_NE(c->DonneRapport().Texte().find("cooccurrences: verbs with records 8 (tags 8, reviewed 0); constructions "
                                             "cod 3, sujet 3 (weak 2), attr 1, \xC3\xA0 2, de 2, pron 1"),
              std::string::npos)
        << c->DonneRapport().Texte();
    // Header constructions stay the tags' for verbs not reviewed.
    for (const auto& [cle, lx] : c->DonneSource().DonneLexemes()) {
        // Even rêver and consister, which do have «à» and «de» in their lists, must keep 0 in the
        // header.
        if (lx.EstVerbe()) {
            EXPECT_EQ(c->DonneCooccurrences().DonneEnTete(&lx)->constructions, 0) << lx.lemme;
        }
    }
}

// A plain line drops what the tags gave, a line whose first field is "+" keeps it and appends, and
// a construction written without a class gets class 6. In "de-inf:4" the number after the colon is
// a relation, not a class.
TEST(EcrivainCooccurrences, AReviewedLineReplacesTheTagsAndAPlusLineAddsToThem)
{
    const auto c = Compile(Dossier("cooc-revises",
                                   "aimer\tsujet/5\tcod+\xC3\xA0\tde-inf:4\tde\n"
                                   "r\xC3\xAAver\tsujet\t\xC3\xA0/5\n"
                                   "chanter\t+\tattr\tcod\n"
                                   "parler\tsujet\n"));
    // The tags alone would give cod/6 and sujet/6. Both are gone: the list is the line's, in the
    // line's order.
    EXPECT_EQ(Noms(*c, "aimer"), (V{"sujet/5", "cod+\xC3\xA0/6", "de-inf:4/6", "de/6"}));
    // «cod» is the tags' already: not twice.
    EXPECT_EQ(Noms(*c, "chanter"), (V{"cod/6", "sujet/4", "attr/6"}));
    // Both header bits are expected, from cod+à/6 and de/6.
    const LexemeSource* aimer = c->DonneSource().Cherche("aimer", 151);
    // Main constructions with «à» and «de»: 2682 and 2683 in the header; a
    // weaker «à» (class 5) or «de» and an infinitive give nothing.
    EXPECT_EQ(c->DonneCooccurrences().DonneEnTete(aimer)->constructions, 2 | 4);
    EXPECT_EQ(c->DonneCooccurrences().DonneEnTete(c->DonneSource().Cherche(MR("r\xC3\xAAver"), 151))->constructions, 0);
    const RapportCooccurrences& r = c->DonneRapport().cooccurrences;
    // aimer and rêver. The "+" line of chanter is not counted as a review, and parler, which the
    // dictionary lacks, is listed as absent instead.
    EXPECT_EQ(r.revises, 2);
    EXPECT_EQ(r.revisesAbsents, V{"parler"});
    EXPECT_NE(c->DonneRapport().Texte().find("reviewed lemmas absent: parler\n"), std::string::npos);
    // No frequencies: the commonest verbs are not known.
    EXPECT_NE(c->DonneRapport().Texte().find("top-200 verbs not reviewed: unknown"), std::string::npos);
}

TEST(EcrivainCooccurrences, FaultyLinesStopTheReading)
{
    const std::string ensembles = DossierCorrespondances() + "/" + ConstructionsCooc::kFichierEnsembles;
    const struct {
        const char* ensembles;  // null: the compiler's
        const char* verbes;
        const char* erreur;
    } cas[] = {
        {nullptr, "aimer\tcod\naimer\tsujet\n", ":2: verb given twice: aimer"},
        {nullptr, "aimer\tinconnu\n", ":1: unknown set: inconnu"},
        {nullptr, "aimer\tlibre\n", ":1: unknown set: libre"},
        {nullptr, "aimer\tcod/9\n", ":1: weight class out of range: 9"},
        {nullptr, "aimer\tcod/\n", ":1: weight class out of range: "},
        {nullptr, "aimer\tcod+que\n", ":1: two sets under relation 1: cod+que"},
        {nullptr, "aimer\tcod\tcod/5\n", ":1: construction given twice: cod"},
        {nullptr, "aimer\tde-inf:16\n", ":1: relation out of range: 16"},
        {nullptr, "aimer\tde-inf:6\n", ":1: relations 6, 12 and 13 are the free complements'"},
        {nullptr, "aimer\tcod+\n", ":1: unknown set: cod+"},
        {nullptr, "\n\naimer\n", ":3: lemma and constructions expected"},
        {"cod 1 2616\ncod 1 2384\n", "", ":2: set given twice: cod"},
        {"cod 0 2616\n", "", ":1: relation out of range: 0"},
        {"cod 6 2616\n", "", ":1: relations 6, 12 and 13 are the free complements' alone: 6"},
        {"cod 1 2009\n", "", ":1: code 2009 ends a condition list"},
        {"cod 1 2616 2616\n", "", ":1: code given twice: 2616"},
        {"cod 1\n", "", ":1: set, relation, codes expected"},
        {"cod 1 2616\n", "", ":0: no set \"libre\""},
    };
    for (const auto& k : cas) {
        // A new object for each case, so that sets or verbs read by an earlier one can't cause a
        // false "given twice".
        ConstructionsCooc d;
        const std::string v = EcrisFichierTest("cooc-verbes.txt", k.verbes);
        try {
            // The sets come first, since the verb lines are checked against their names and
            // relations. In the cases with a faulty sets file the stop happens here and the verbs
            // are never read.
            d.LisEnsembles(k.ensembles != nullptr ? EcrisFichierTest("cooc-ensembles.txt", k.ensembles) : ensembles);
            d.LisVerbes(v);
            ADD_FAILURE() << "no stop for " << k.verbes << (k.ensembles ? k.ensembles : "");
        } catch (const ErreurSourceLexique& e) {
            EXPECT_NE(std::string(e.what()).find(k.erreur), std::string::npos) << e.what();
        }
    }
}

// The limit counts entries, not constructions: 17 times 4 is 68, over the limit, while 16 times 4
// is exactly 64 and passes. Each line is well formed by itself, so the stop is a length_error and
// not the readers' ErreurSourceLexique.
TEST(EcrivainCooccurrences, MoreThan64EntriesStopTheCompilerWithTheVerb)
{
    // 17 constructions, four entries each.
    const std::string dossier =
        Dossier("cooc-trop",
                "aimer\tsujet\tcod\tque\tinf\tde-inf\tattr\t\xC3\xA0\t\xC3\xA0-inf\tde\tpron\t"
                "attr-cod\tcod+\xC3\xA0\tcod+de\tcod+pron\tque+\xC3\xA0\tinf+\xC3\xA0\tattr+de\n");
    try {
        Compile(dossier);
        ADD_FAILURE() << "no stop";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "more than 64 cooccurrence entries for the verb \"aimer\"");
    }
    // Sixteen are allowed.
    EXPECT_NO_THROW(Compile(Dossier("cooc-seize",
                                    "aimer\tsujet\tcod\tque\tinf\tde-inf\tattr\t\xC3\xA0\t\xC3\xA0-inf\tde\tpron\t"
                                    "attr-cod\tcod+\xC3\xA0\tcod+de\tcod+pron\tque+\xC3\xA0\tinf+\xC3\xA0\n")));
}

// The file passes the engine's reader, and each verb's dictionary built on it
// from its header gives its entries: four per construction, its sets'
// relations with the free complements, the weights of their classes.
TEST(EcrivainCooccurrences, TheTablesGiveEachVerbItsDictionary)
{
    const auto c = Compile(Dossier("cooc-tables", "aimer\tsujet/4\tcod+\xC3\xA0\n"));
    const EcrivainCooccurrences& e = c->DonneCooccurrences();
    auto tables = std::make_unique<TablesCooc>();
    // An assertion and not an expectation: without loaded tables the rest of the test would have
    // nothing to read.
    ASSERT_TRUE(tables->Charge(e.DonneImage().data(), e.DonneImage().size()));
    EXPECT_EQ(tables->DonneImage(), e.DonneImage());
    // The tables are handed over here and the local pointer is empty afterwards. They are not
    // passed to ConstruisCoocDico, so they must be installed before the first dictionary is built.
    InstalleTablesCooc(std::move(tables));
    Tas tas(16384, 16384);
    // The header holds only two offsets, one for the relations and one for the records; they are
    // all that ties a verb to its part of the tables.
    const auto dictionnaire = [&](const char* verbe) {
        const EnTeteCooc* t = e.DonneEnTete(c->DonneSource().Cherche(MR(verbe), 151));
        return CoocDico::ConstruisCoocDico(static_cast<Dico*>(nullptr), &tas, t->relations, t->records, 0, 0, 0);
    };
    // An entry's relations are a mask with bit n for relation n. For cod+à it starts at 0x000B:
    // bit 0, bit 1 for cod and bit 3 for «à». The free complements are then added cumulatively, 6,
    // then 12, then 13, giving 0x004B, 0x104B and 0x304B, hence four entries and not eight. Class
    // 4 weighs 96 and class 6 weighs 128.
    const auto entrees = [](const CoocDico* d) {
        std::vector<std::pair<uint16_t, int>> v;
        for (int i = 0; i < d->DonneNbEntrees(); ++i)
            v.emplace_back(d->DonneRelationsEntree(i), d->DonnePoidsEntree(i));
        return v;
    };
    using E = std::vector<std::pair<uint16_t, int>>;
    // relations 0, 6, 12, 13: 0x0001, 0x0040, 0x1000, 0x2000.
    EXPECT_EQ(entrees(dictionnaire("aimer")), (E{{0x0001, 96},
                                                 {0x0041, 96},
                                                 {0x1041, 96},
                                                 {0x3041, 96},
                                                 {0x000B, 128},
                                                 {0x004B, 128},
                                                 {0x104B, 128},
                                                 {0x304B, 128}}));
    // Built from the tags: cod comes first with class 6, then the weak subject, which has no
    // relation of its own beyond bit 0.
    EXPECT_EQ(entrees(dictionnaire("chanter")), (E{{0x0003, 128},
                                                   {0x0043, 128},
                                                   {0x1043, 128},
                                                   {0x3043, 128},
                                                   {0x0001, 96},
                                                   {0x0041, 96},
                                                   {0x1041, 96},
                                                   {0x3041, 96}}));
    const CoocDico* aimer = dictionnaire("aimer");
    EXPECT_TRUE(aimer->ContientConditionRelation(1, 2384, false));
    EXPECT_TRUE(aimer->ContientConditionRelation(3, 2456, false));
    EXPECT_TRUE(aimer->ContientConditionRelation(6, 2630, false));
    // Neither of aimer's constructions uses relation 2, so no code can be found under it.
    EXPECT_FALSE(aimer->ContientConditionRelation(2, 2613, false));
    const CoocDico* consister = dictionnaire("consister");
    // Relation 4 comes from «de», which the n tag gave. There is no cod, so relation 1 holds
    // nothing.
    EXPECT_TRUE(consister->ContientConditionRelation(4, 2537, false));
    EXPECT_FALSE(consister->ContientConditionRelation(1, 2616, false));
    // The installed tables outlast this test's scope unless they are removed. This comes after the
    // last question to a dictionary; the checks below use only the compiler's headers.
    InstalleTablesCooc(nullptr);
    // The two verbs of the commonest list (t without i: cod and a weak
    // sujet) use the short form; the offsets fit the header.
    EXPECT_TRUE(e.DonneEnTete(c->DonneSource().Cherche("chanter", 151))->Court());
    EXPECT_TRUE(e.DonneEnTete(c->DonneSource().Cherche("chercher", 151))->Court());
    // The reviewed line gave aimer a list of its own, so it can't share the short form.
    EXPECT_FALSE(e.DonneEnTete(c->DonneSource().Cherche("aimer", 151))->Court());
    for (const auto& [cle, lx] : c->DonneSource().DonneLexemes()) {
        if (!lx.EstVerbe()) continue;
        // Checked for every verb, in the short form or not: each offset must stay below 131072.
        EXPECT_LT(e.DonneEnTete(&lx)->relations, 1u << 17);
        EXPECT_LT(e.DonneEnTete(&lx)->records, 1u << 17);
    }
}

// Two separate compilers read the same folder, so a result that depended on addresses or on an
// unstable order of traversal could show up as a difference. The cooccurrence tables are compared
// first, then the whole emitted lexicon.
TEST(EcrivainCooccurrences, SameInputSameBytes)
{
    const std::string dossier = Dossier("cooc-memes", "aimer\tsujet/4\tcod+\xC3\xA0\tque\n");
    const auto a = Compile(dossier);
    const auto b = Compile(dossier);
    EXPECT_EQ(a->DonneCooccurrences().DonneImage(), b->DonneCooccurrences().DonneImage());
    EmetteurLexique ea(*a), eb(*b);
    // The lexicon file is compared only once both emitters have run.
    ea.Emets();
    eb.Emets();
    EXPECT_EQ(ea.DonneEcrivain().DonneFichierLexique(), eb.DonneEcrivain().DonneFichierLexique());
}

}  // namespace
