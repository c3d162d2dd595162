#include "app/verifie/ProgrammeVerifie.h"

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/TravailleursEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Execution {
    int code;
    std::string sortie;
    std::string erreurs;
};

Execution Execute(std::vector<const char*> arguments, const std::string& donnees, const std::string& entree = "")
{
    std::vector<const char*> argv{"elvorin-verifie"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::ostringstream sortie;
    std::ostringstream erreurs;
    std::istringstream in(entree);
    const int code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), donnees, sortie, erreurs, &in);
    return {code, sortie.str(), erreurs.str()};
}

// The checks of this program read no personal dictionary of the person
// running them: their data home is an empty folder of their own, set before
// the first check looks for it.
class DonneesUsagerVides : public ::testing::Environment {
public:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("elvorin-verifie-usager-" + std::to_string(::getpid()));
        fs::create_directories(monDossier);
        ::setenv("XDG_DATA_HOME", monDossier.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(monDossier); }

private:
    fs::path monDossier;
};
[[maybe_unused]] ::testing::Environment* const gDonneesUsagerVides =
    ::testing::AddGlobalTestEnvironment(new DonneesUsagerVides);

class ProgrammeVerifie : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("elvorin-verifie-" + std::to_string(::getpid()));
        fs::create_directories(monDossier / "donnees-vides");
    }
    void TearDown() override { fs::remove_all(monDossier); }

    std::string Ecris(const std::string& nom, const std::string& octets)
    {
        const fs::path p = monDossier / nom;
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    std::string DonneesVides() const { return (monDossier / "donnees-vides").string(); }

    // A sentence checked with the rule base and the one detection expected
    // on it (its word, message and first proposal), none for a word "".
    struct CasBaseRegles {
        const char* texte;
        const char* mot;
        const char* message;
        const char* proposition;
    };
    void VerifieAvecBaseRegles(const std::vector<CasBaseRegles>& cas);

    // The findings lines of the check of `texte` with the data home
    // `maison` and the options; `code` receives the exit status.
    std::vector<std::string> VerifieDansMaison(const fs::path& maison, const std::string& options, int* code,
                                               const std::string& texte)
    {
        const fs::path sortie = monDossier / "sortie.tsv";
        const std::string commande = "XDG_DATA_HOME='" + maison.string() + "' '" ELVORIN_PROGRAMME_VERIFIE "' --tsv " +
                                     options + " '" + texte + "' >'" + sortie.string() + "' 2>/dev/null";
        const int statut = std::system(commande.c_str());
        *code = WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
        std::ifstream lu(sortie);
        std::vector<std::string> lignes;
        for (std::string ligne; std::getline(lu, ligne);)
            if (ligne.rfind("0\t", 0) == 0) lignes.push_back(ligne);
        return lignes;
    }

    fs::path monDossier;
};

// The tests run once with each rule table, each in a process of its own
// under ctest: the engine starts once a process, with the table of its
// first check, so one process cannot check with both.
class ProgrammeVerifieTables : public ProgrammeVerifie, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        EXPECT_EQ(BaseReglesDemarree(), GetParam()) << "le moteur a démarré avec l’autre table";
        ProgrammeVerifie::TearDown();
    }

    // A sentence checked with the table of the run, its one detection's
    // word and first proposal, or none for a word "".
    struct CasUneDetection {
        const char* texte;
        const char* mot;
        const char* proposition;
    };
    void VerifieUneDetectionOuAucune(const std::vector<CasUneDetection>& cas);
};
INSTANTIATE_TEST_SUITE_P(Tables, ProgrammeVerifieTables, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "BaseRegles" : "PetiteTable";
                         });

// Every error is a message on the error output, a stated exit code and
// nothing on the standard output; the file is never touched.
TEST_F(ProgrammeVerifie, ErrorsAreReportedInFrenchWithTheirExitCode)
{
    const std::string latin1 = Ecris("latin1.txt", "Il a \xE9t\xE9 l\xE0.");
    const std::string texte = Ecris("texte.txt", "Le chat dort.");
    const std::string utf16 = Ecris("utf16.txt", std::string("\xFF\xFEL\0e\0", 6));
    struct Cas {
        std::vector<const char*> arguments;
        int code;
        std::string message;
    };
    const std::string absent = (monDossier / "absent.txt").string();
    const std::string dossier = monDossier.string();
    const Cas cas[] = {
        {{},
         kSortieUsage,
         "usage : elvorin-verifie [--tsv] [--base-regles | --petite-table] [--sans-dico-perso] FICHIER"},
        {{texte.c_str(), texte.c_str()},
         kSortieUsage,
         "usage : elvorin-verifie [--tsv] [--base-regles | --petite-table] [--sans-dico-perso] FICHIER"},
        {{"--rapide", texte.c_str()}, kSortieUsage, "option inconnue « --rapide »"},
        {{absent.c_str()}, kSortieEchec, "fichier introuvable"},
        {{dossier.c_str()}, kSortieEchec, "c’est un dossier"},
        {{latin1.c_str()}, kSortieEchec, "n’est pas un texte UTF-8 valide (octet 5)"},
        {{utf16.c_str()}, kSortieEchec, "est codé en UTF-16"},
        {{texte.c_str()}, kSortieEchec, "aucun lexique dans"},
    };
    for (const Cas& c : cas) {
        std::vector<const char*> argv{"elvorin-verifie"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::ostringstream sortie;
        std::ostringstream erreurs;
        EXPECT_EQ(ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), DonneesVides(), sortie, erreurs), c.code)
            << c.message;
        EXPECT_TRUE(sortie.str().empty()) << c.message;
        EXPECT_NE(erreurs.str().find(c.message), std::string::npos) << erreurs.str();
    }
    std::ifstream f(latin1, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "Il a \xE9t\xE9 l\xE0.");
}

TEST_F(ProgrammeVerifie, AnEmptyFileGivesNoOutput)
{
    const std::string vide = Ecris("vide.txt", "");
    const std::string bom = Ecris("bom.txt", "\xEF\xBB\xBF");
    for (const std::string& f : {vide, bom}) {
        const Execution e = Execute({f.c_str()}, DonneesVides());
        EXPECT_EQ(e.code, kSortieOk);
        EXPECT_TRUE(e.sortie.empty());
        EXPECT_TRUE(e.erreurs.empty());
    }
}

// Bad usage, unreadable files and a missing lexicon all exit with 2.
TEST(ProgrammeVerifieCodes, ExitCodes)
{
    EXPECT_EQ(kSortieOk, 0);
    EXPECT_EQ(kSortieDetections, 1);
    EXPECT_EQ(kSortieUsage, 2);
    EXPECT_EQ(kSortieEchec, 2);
}

// --help and -h print the usage, the exit codes and the environment
// variables read, instead of being taken for file names.
TEST_F(ProgrammeVerifie, HelpPrintsTheUsage)
{
    for (const char* option : {"--help", "-h"}) {
        const Execution e = Execute({option}, DonneesVides());
        EXPECT_EQ(e.code, kSortieOk);
        EXPECT_TRUE(e.erreurs.empty());
        for (const char* texte :
             {"usage : elvorin-verifie [--tsv] [--base-regles | --petite-table] [--sans-dico-perso] FICHIER", "--tsv",
              "--petite-table", "--base-regles", "Codes de sortie", "ELVORIN_DATA"})
            EXPECT_NE(e.sortie.find(texte), std::string::npos) << option << " " << texte;
    }
}

// The help says which table is the default: its option is accepted and
// changes nothing; the other one is the one that selects.
TEST_F(ProgrammeVerifie, HelpSaysWhichTableIsTheDefault)
{
    const std::string aide = Execute({"--help"}, DonneesVides()).sortie;
    const std::string defaut = kBaseReglesApplication ? "--base-regles" : "--petite-table";
    const std::string autre = kBaseReglesApplication ? "--petite-table" : "--base-regles";
    const auto ligne = [&](const std::string& option) {
        const std::size_t debut = aide.find("  " + option);
        return debut == std::string::npos ? std::string() : aide.substr(debut, aide.find('\n', debut) - debut);
    };
    EXPECT_NE(ligne(defaut).find("sans effet"), std::string::npos) << aide;
    EXPECT_EQ(ligne(autre).find("sans effet"), std::string::npos) << aide;
    EXPECT_NE(ligne(autre).find("analyse avec"), std::string::npos) << aide;
}

TEST(TexteMoteurEnUTF8, MacRomanBytesAndTheThinSpace)
{
    const char texte[] = "\x8Et\x8E\x05!\xD2x\xD3";
    EXPECT_EQ(TexteMoteurEnUTF8(texte, sizeof texte - 1), "été\u2009!“x”");
}

}  // namespace

namespace {

// The report lines of the words: offsets, detection numbers and the word
// or its correction, tab-separated.
std::vector<std::string> Lignes(const std::string& rapport)
{
    std::vector<std::string> v;
    std::istringstream lignes(rapport);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("    ", 0) == 0) continue;
        std::vector<std::string> champs;
        std::istringstream c(ligne);
        for (std::string champ; std::getline(c, champ, '\t');) champs.push_back(champ);
        if (champs.size() >= 6) v.push_back(champs[1] + "\t" + champs[3] + "\t" + champs[5]);
    }
    return v;
}

// The offsets of a report line's word ("start-end" in its second column).
std::vector<std::string> Etendues(const std::string& rapport)
{
    std::vector<std::string> etendues;
    std::istringstream lignes(rapport);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("    ", 0) == 0) continue;
        const std::size_t a = ligne.find('\t');
        const std::size_t b = ligne.find('\t', a + 1);
        if (a != std::string::npos && b != std::string::npos) etendues.push_back(ligne.substr(a + 1, b - a - 1));
    }
    return etendues;
}

// Characters the engine's text holds as one byte each, or not at all, or
// as one byte for two input characters: the words after them keep their
// offsets in characters of the file.
TEST_F(ProgrammeVerifie, OffsetsCountInputCharacters)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string phrase = "Il part vers 10 pm avec son 19ème carnet.";
    // « ﬁ », « € », an emoji, a decomposed « é »: 8 characters and a space.
    const std::string prefixe = "\xEF\xAC\x81 \xE2\x82\xAC \xF0\x9F\x98\x80 e\xCC\x81 ";
    const std::string simple = Ecris("simple.txt", phrase);
    const std::string prefixee = Ecris("prefixe.txt", prefixe + phrase);
    const Execution a = Execute({"--tsv", simple.c_str()}, travailleurs_essai::DonneesCompilees());
    const Execution b = Execute({"--tsv", prefixee.c_str()}, travailleurs_essai::DonneesCompilees());
    ASSERT_EQ(a.code, kSortieDetections) << a.erreurs;
    ASSERT_EQ(b.code, kSortieDetections) << b.erreurs;
    const std::vector<std::string> ea = Etendues(a.sortie);
    const std::vector<std::string> eb = Etendues(b.sortie);
    ASSERT_FALSE(ea.empty()) << a.sortie;
    // The time "10 pm" (characters 13-18 of the sentence) is reported in
    // both, 9 characters further in the second.
    EXPECT_NE(std::find(ea.begin(), ea.end(), "13-18"), ea.end()) << a.sortie;
    EXPECT_NE(std::find(eb.begin(), eb.end(), "22-27"), eb.end()) << b.sortie;
    // The same text checked twice gives the same report.
    EXPECT_EQ(Execute({"--tsv", simple.c_str()}, travailleurs_essai::DonneesCompilees()).sortie, a.sortie);
}

// The homophone table's readings are offered to the parse, which keeps the
// words as written in correct sentences: the preposition «à» after «été»
// is not reported as the verb «a», and the readings of «ça» over «Sa»
// leave the next words unreported.
TEST_F(ProgrammeVerifie, HomophoneReadingsLeaveCorrectWordsUnreported)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string plage = Ecris("plage.txt", "Elle a été à la plage.\n");
    const Execution a = Execute({"--tsv", plage.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(a.code, kSortieOk) << a.sortie;
    EXPECT_TRUE(Lignes(a.sortie).empty()) << a.sortie;
    // «Sa va bien.»: nothing on «va» (characters 3-5) nor «bien» (6-10).
    const std::string va = Ecris("va.txt", "Sa va bien.\n");
    const Execution b = Execute({"--tsv", va.c_str()}, travailleurs_essai::DonneesCompilees());
    for (const std::string& e : Etendues(b.sortie)) {
        EXPECT_NE(e, "3-5") << b.sortie;
        EXPECT_NE(e, "6-10") << b.sortie;
    }
}

// A lexicon compiled without word frequencies (ELVORIN_SANS_FREQUENCES=ON)
// is said once on the error output, whatever the number of sentences; with
// them nothing is said.
TEST_F(ProgrammeVerifie, MissingWordFrequenciesAreSaidOnce)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("frequences.txt", "Le chat dort. Le chien aussi.\nIl pleut sur la ville.\n");
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    ASSERT_NE(DonneDonneesChargees(), nullptr);
    const bool sans = !DonneDonneesChargees()->DonneTables().AClasses();
    std::size_t n = 0;
    for (std::size_t p = e.erreurs.find("fréquences des mots"); p != std::string::npos;
         p = e.erreurs.find("fréquences des mots", p + 1))
        ++n;
    EXPECT_EQ(n, sans ? 1u : 0u) << e.erreurs;
}

// A lexicon compiled without the cities (ELVORIN_SANS_VILLES=ON: no
// notice of their package beside it) is said once on the error output;
// with them nothing is said.
TEST_F(ProgrammeVerifie, MissingCitiesAreSaidOnce)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const std::string f = Ecris("villes.txt", "Je vais à Paris. Il vit au Canada.\n");
    const auto compte = [](const std::string& erreurs) {
        std::size_t n = 0;
        for (std::size_t p = erreurs.find("villes manquent"); p != std::string::npos;
             p = erreurs.find("villes manquent", p + 1))
            ++n;
        return n;
    };
    const bool avec = std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.villes.notice").good();
    EXPECT_EQ(compte(Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees()).erreurs), avec ? 0u : 1u);
    // The same lexicon without the notice.
    const fs::path copie = monDossier / "donnees-sans-villes";
    fs::create_directories(copie);
    for (const auto& e : fs::directory_iterator(travailleurs_essai::DonneesCompilees()))
        if (e.is_regular_file() && e.path().filename() != "Zaduzodu.villes.notice")
            fs::copy_file(e.path(), copie / e.path().filename());
    const Execution sans = Execute({"--tsv", f.c_str()}, copie.string());
    EXPECT_EQ(compte(sans.erreurs), 1u) << sans.erreurs;
    EXPECT_NE(sans.erreurs.find("ELVORIN_SANS_VILLES=ON"), std::string::npos) << sans.erreurs;
}

// The starts of the words a TSV report names, in characters of the file.
std::vector<long> Debuts(const std::string& rapport)
{
    std::vector<long> debuts;
    for (const std::string& e : Etendues(rapport)) debuts.push_back(std::stol(e.substr(0, e.find('-'))));
    return debuts;
}

// A sentence with two detections (the time "10 pm" and the ordinal
// "19ème"), and its start offsets.
const std::string kPhraseFautive = "Il part vers 10 pm avec son 19ème carnet.";

// A 0 byte no longer ends the text: the sentence after it is checked and
// the control character is counted once on the error output.
TEST_F(ProgrammeVerifie, TextAfterANulByteIsChecked)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("nul.txt", std::string("Il dort.\0", 9) + kPhraseFautive + "\n");
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    ASSERT_EQ(e.code, kSortieDetections) << e.erreurs;
    const std::vector<long> debuts = Debuts(e.sortie);
    EXPECT_NE(std::find(debuts.begin(), debuts.end(), 9 + 13), debuts.end()) << e.sortie;
    EXPECT_NE(e.erreurs.find("1 caractère de contrôle remplacé par une espace"), std::string::npos) << e.erreurs;
    EXPECT_EQ(e.sortie.find("\tc\n"), std::string::npos) << e.sortie;
}

// Standard input is read for "-"; a text without detections exits with 0,
// one with detections with 1.
TEST_F(ProgrammeVerifie, StandardInputAndTheExitCodeOfDetections)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("phrase.txt", kPhraseFautive);
    const Execution fichier = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    const Execution entree = Execute({"--tsv", "-"}, travailleurs_essai::DonneesCompilees(), kPhraseFautive);
    EXPECT_EQ(entree.code, kSortieDetections);
    EXPECT_EQ(entree.sortie, fichier.sortie);
    const Execution vide = Execute({"-"}, travailleurs_essai::DonneesCompilees(), "");
    EXPECT_EQ(vide.code, kSortieOk);
    EXPECT_TRUE(vide.sortie.empty());
}

// The report for a writer: FILE:LINE:COLUMN: message, the sentence with
// the word underlined, the proposals, the explanation indented, and the
// closing count.
TEST_F(ProgrammeVerifie, ReadableReport)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("lisible.txt", "Le titre.\n\n" + kPhraseFautive + "\n");
    const Execution e = Execute({f.c_str()}, travailleurs_essai::DonneesCompilees());
    ASSERT_EQ(e.code, kSortieDetections) << e.erreurs;
    EXPECT_NE(e.sortie.find(f + ":3:14: "), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("    Il part vers 10 pm avec son 19ème carnet.\n                 ^~~~~\n"),
              std::string::npos)
        << e.sortie;
    EXPECT_NE(e.sortie.find(f + ":3:29: "), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("\n        "), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("détections dans 2 phrases\n"), std::string::npos) << e.sortie;
    EXPECT_EQ(e.sortie.find('\t'), std::string::npos) << e.sortie;
}

// The message of a detection for a writer: the word it names between « and
// », an unknown word as the text writes it (the message's own capital is
// not the writer's), no mark of an alert; the tab-separated report keeps
// the classes as they are shown in the corrector.
TEST_F(ProgrammeVerifie, MessagesQuoteTheWordAsWritten)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("inconnu.txt", "Il voit un zorglub vert.\n");
    const Execution e = Execute({f.c_str()}, travailleurs_essai::DonneesCompilees());
    ASSERT_EQ(e.code, kSortieDetections) << e.erreurs;
    EXPECT_NE(e.sortie.find(f + ":1:12: « zorglub » semble ici être un "), std::string::npos) << e.sortie;
    const std::string premiere = e.sortie.substr(0, e.sortie.find('\n'));
    EXPECT_EQ(premiere.find("Zorglub"), std::string::npos) << premiere;
    EXPECT_EQ(premiere.find('?'), std::string::npos) << premiere;
    const Execution tsv = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_NE(tsv.sortie.find("\tZorglub semble ici être un "), std::string::npos) << tsv.sortie;
}

// A sentence too long for the analyser is cut, never skipped: the findings
// of its last words are reported and the error output names it.
TEST_F(ProgrammeVerifie, LongSentencesAreCheckedInPieces)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    // 459 words, one sentence; then a line of 3,000 words without any
    // sentence punctuation.
    std::string longue;
    for (int i = 0; i < 50; ++i) longue += "il part vers 10 pm et ";
    for (int i = 0; i < 209; ++i) longue += "la ";
    longue += "fin.";
    std::string ligne;
    for (int i = 0; i < 500; ++i) ligne += "il part vers 10 pm ";
    const std::string f = Ecris("longue.txt", longue + "\n" + ligne + "\n");
    // The findings of the lexical stage do not depend on the budget: a low
    // one keeps the test short.
    MetsBudgetTravailVerifie(20000);
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    MetsBudgetTravailVerifie(0);
    ASSERT_EQ(e.code, kSortieDetections) << e.erreurs;
    const std::vector<long> debuts = Debuts(e.sortie);
    // The time of the last group of each.
    const long derniereLongue = 49 * 22 + 13;
    const long derniereLigne = static_cast<long>(longue.size()) + 1 + 499 * 19 + 13;
    EXPECT_NE(std::find(debuts.begin(), debuts.end(), derniereLongue), debuts.end()) << e.sortie;
    EXPECT_NE(std::find(debuts.begin(), debuts.end(), derniereLigne), debuts.end());
    EXPECT_NE(e.erreurs.find(f + ":1:1 : phrase trop longue pour l’analyse grammaticale (« il part vers 10 pm et"),
              std::string::npos)
        << e.erreurs;
}

}  // namespace

namespace {

// The same file gives the same report whatever the number of workers, the
// load and the run: the budget of the check counts work, not time (a low
// budget makes many sentences reach it).
TEST_F(ProgrammeVerifie, SameReportWhateverTheWorkersAndTheLoad)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    std::string texte;
    for (int i = 0; i < 3; ++i)
        texte +=
            "Hier soir, Paul est arrivé a la gare vers 10 pm avec son 19ème carnet de zibroulettes. "
            "Les enfants qu’elle a vu jouer dans le jardin de leurs grands-parents sont rentrés tard, "
            "et personne n’a pensé à leur demander ce qu’ils avaient fait de tout l’après-midi. "
            "Quoi qu’on en dise, la réunion que nous avions prévue pour jeudi prochain aura lieu "
            "malgré les intempéries annoncées par la météo.\n";
    const std::string f = Ecris("determinisme.txt", texte);
    std::atomic<bool> fin{false};
    std::thread charge([&fin] {
        volatile std::uint64_t x = 0;
        while (!fin.load(std::memory_order_relaxed)) x = x + 1;
    });
    for (const std::uint64_t budget : {std::uint64_t{3000}, std::uint64_t{0}}) {
        MetsBudgetTravailVerifie(budget);
        std::string premier;
        for (int tour = 0; tour < 8; ++tour) {
            // The pool is made again with 1 or 8 workers.
            DetruitTravailleurs();
            plat::MetsNbProcesseursEssai(tour % 2 == 0 ? 1 : 8);
            const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
            ASSERT_EQ(e.code, kSortieDetections) << e.erreurs;
            if (tour == 0)
                premier = e.sortie;
            else
                EXPECT_EQ(e.sortie, premier) << "budget " << budget << ", tour " << tour;
        }
    }
    MetsBudgetTravailVerifie(0);
    fin.store(true);
    charge.join();
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// A worker keeps its analyser from one sentence to the next: nothing the
// analysis of one leaves behind changes the report of a later one. Checked
// by one worker, «Prenez le le livre.» gets the report it gets alone
// whatever was checked before it (a locution first once left per-pair
// state that weighed its pairs and took its detection away).
TEST_F(ProgrammeVerifie, ASentenceIsCheckedAsIfAlone)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const std::string phrase = "Prenez le le livre.";
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    const std::string seule = Ecris("seule.txt", phrase + "\n");
    const Execution e = Execute({"--tsv", "--base-regles", seule.c_str()}, travailleurs_essai::DonneesCompilees());
    // The engine starts once a process, with the table of its first check.
    ASSERT_TRUE(BaseReglesDemarree()) << "le processus a démarré la petite table : lancez ce test seul";
    const std::vector<std::string> attendues = Lignes(e.sortie);
    for (const char* avant : {"En attente.", "Mise en attente.", "Une attente."}) {
        const std::string f = Ecris("deux.txt", std::string(avant) + "\n" + phrase + "\n");
        // The second sentence's lines, their offsets made its own.
        const long decalage = static_cast<long>(std::string(avant).size()) + 1;
        std::vector<std::string> secondes;
        for (const std::string& l :
             Lignes(Execute({"--tsv", "--base-regles", f.c_str()}, travailleurs_essai::DonneesCompilees()).sortie)) {
            const std::size_t tiret = l.find('-');
            const std::size_t tab = l.find('\t');
            const long debut = std::stol(l.substr(0, tiret));
            const long fin = std::stol(l.substr(tiret + 1, tab - tiret - 1));
            if (debut >= decalage)
                secondes.push_back(std::to_string(debut - decalage) + "-" + std::to_string(fin - decalage) +
                                   l.substr(tab));
        }
        EXPECT_EQ(secondes, attendues) << avant;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// The detection numbers of a TSV report's lines (its fourth column), and
// the word each names.
std::vector<std::pair<std::string, std::string>> NumerosEtMots(const std::string& rapport, const std::string& texte)
{
    std::vector<std::pair<std::string, std::string>> v;
    std::istringstream lignes(rapport);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("    ", 0) == 0) continue;
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string champ; std::getline(l, champ, '\t');) champs.push_back(champ);
        if (champs.size() < 4) continue;
        const long a = std::stol(champs[1].substr(0, champs[1].find('-')));
        const long b = std::stol(champs[1].substr(champs[1].find('-') + 1));
        // Offsets count characters; these sentences are ASCII before the
        // word, or the word is found by its own text.
        std::string mot = texte.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
        v.emplace_back(champs[3], mot);
    }
    return v;
}

// The whole check on correct sentences: an exact reading of the text is
// never replaced by a spelling proposal, whichever analysis wins; « à »
// before a noun group or an infinitive stays the preposition; a past
// participle after « avoir » or « être » is not a verb of « vous ». And
// where the text holds the error, the detection still comes.
TEST_F(ProgrammeVerifie, CorrectWordsAndConfusionsOnRealSentences)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    struct Cas {
        const char* texte;
        const char* numeros;  // the detection numbers expected in the report, in order ("" none)
    };
    const Cas cas[] = {
        {"Le chat est noir.", ""},
        // «à» stays the preposition; the rule base reads «une espace» as
        // the noun group and gives the remark on the feminine of «espace»
        // (typographic only).
        {"Il pense \xC3\xA0 une espace.", "20"},
        {"Il est ferm\xC3\xA9.", ""},
        {"Les fichiers sont copi\xC3\xA9s.", ""},
        {"Il a achet\xC3\xA9 du pain.", ""},
        {"Il faut penser \xC3\xA0 partir.", ""},
        // A confusion's reading of another word (« différant », « à ») does
        // not replace the text's own word, in a complete analysis (the
        // first) as in a cover; where the text's word has no reading of
        // its own, the confusion is still shown.
        {"C\xE2\x80\x99"
         "est diff\xC3\xA9rent des archives.",
         ""},
        {"Ce livre est diff\xC3\xA9rent de l\xE2\x80\x99"
         "autre.",
         ""},
        {"Debian a sa propre mani\xC3\xA8re.", ""},
        {"Pour ceux-ci, il y a une diff\xC3\xA9rence claire.", ""},
        {"Nous chantont bien.", "48"},
        {"Ils croyent tout.", "48"},
        // «ci-gît», the inverted first persons, signs alone.
        {"Ci-g\xC3\xAEt le roi.", ""},
        {"Puiss\xC3\xA9-je venir\xC2\xA0!", ""},
        {"Euss\xC3\xA9-je su, je serais venu.", ""},
        {"Fuss\xC3\xA9-je roi, je resterais.", ""},
        {"Aim\xC3\xA8-je cela\xC2\xA0?", ""},
        {"Vous entrerez dans la salle.", ""},
        {"Nous parlerons demain.", ""},
        {"Vous entrrez dans la salle.", "48"},
        {"Tapez # puis _ ensuite.", ""},
        // Subject and verb agree: the agreement searches and settlement
        // raise nothing.
        {"Les enfants jouent dans le jardin.", ""},
        {"Je pense que tu as raison.", ""},
    };
    for (const Cas& c : cas) {
        const std::string f = Ecris("phrase.txt", c.texte);
        const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        std::string numeros;
        for (const auto& [n, mot] : NumerosEtMots(e.sortie, c.texte)) numeros += (numeros.empty() ? "" : " ") + n;
        EXPECT_EQ(numeros, c.numeros) << c.texte << "\n" << e.sortie;
        EXPECT_EQ(e.code, numeros.empty() ? kSortieOk : kSortieDetections) << c.texte;
    }
}

// The whole check on sentences with one misspelt word: one detection, on
// that word, and its own word proposed first (an accent, a verb ending, a
// doubled or missing letter, swapped letters).
TEST_F(ProgrammeVerifie, MisspeltWordsGetTheirWordFirst)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    struct Cas {
        const char* texte;
        const char* mot;
    };
    const Cas cas[] = {
        {"La maison est tres belle.", "tr\xC3\xA8s"},
        {"Le r\xC3\xA8seau est lent.", "r\xC3\xA9seau"},
        {"Il faut supprimre ce fichier.", "supprimer"},
        {"Nous mangeon ensemble.", "mangeons"},
        {"Il chantaitt fort.", "chantait"},
        {"Il arr\xC3\xAAterra demain.", "arr\xC3\xAAtera"},
        // An ending the model makes only after an «e»: an ill-formed form.
        {"Vous entrrez dans la salle.", "entrerez"},
        {"Nous parlrons demain.", "parlerons"},
        // The number of the determiner before it.
        {"Les enfents jouent dans le jardin.", "enfants"},
        {"Un enfent joue.", "enfant"},
    };
    for (const Cas& c : cas) {
        const std::string f = Ecris("phrase.txt", c.texte);
        const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        std::vector<std::vector<std::string>> detections;
        std::istringstream lignes(e.sortie);
        for (std::string ligne; std::getline(lignes, ligne);) {
            if (ligne.rfind("    ", 0) == 0) continue;
            std::vector<std::string> champs;
            std::istringstream l(ligne);
            for (std::string champ; std::getline(l, champ, '\t');) champs.push_back(champ);
            if (champs.size() >= 6) detections.push_back(champs);
        }
        ASSERT_EQ(detections.size(), 1u) << c.texte << "\n" << e.sortie;
        const std::string& propositions = detections[0][5];
        EXPECT_EQ(propositions.substr(0, propositions.find(" | ")), c.mot) << c.texte << "\n" << e.sortie;
        EXPECT_EQ(e.code, kSortieDetections) << c.texte;
    }
}

// The whole check of a correct text written in the file f: no detection.
void ExpectNoDetection(const std::string& f, const std::string& texte)
{
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(e.code, kSortieOk) << texte << "\n" << e.sortie;
    EXPECT_EQ(e.sortie, "") << texte;
}

// Elided words glued to the next word, at the start of a sentence (with
// their capital) and inside it, and words written with an apostrophe, with
// the typographic and the straight apostrophe: correct French, no detection.
TEST_F(ProgrammeVerifie, ElidedWordsRaiseNoAlarm)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const char* const phrases[] = {
        "L’interface est prête.",
        "Je vois l’interface.",
        "C’est le même fichier.",
        "C’est différent des archives.",
        "Il dit que c’est vrai.",
        "J’ai acheté du pain.",
        "Puis j’ai vu le chat.",
        "D’autres paquets existent.",
        "Le nom d’un paquet change.",
        "Qu’il vienne demain.",
        "Il faut qu’il parte.",
        "N’ouvrez pas ce fichier.",
        "Il n’a rien vu.",
        "M’aider serait gentil.",
        "Il m’a dit la vérité.",
        "S’il vient, je pars.",
        "Il s’en va.",
        "Je t’ai vu hier.",
        "Jusqu’à midi, il dort.",
        "Il dort jusqu’à midi.",
        "Lorsqu’il pleut, je lis.",
        "Puisqu’il le faut, il part.",
        "Aujourd’hui il pleut.",
        "Quelqu’un a vu la presqu’île.",
        "L’auteur remercie tous ceux qui ont aidé à rendre possible ce document.",
        "C’est un gros avantage.",
    };
    const std::string typographique = "\xE2\x80\x99";
    for (const char* phrase : phrases) {
        std::string droite = phrase;
        for (std::size_t i; (i = droite.find(typographique)) != std::string::npos;)
            droite.replace(i, typographique.size(), "'");
        ExpectNoDetection(Ecris("phrase.txt", phrase), phrase);
        ExpectNoDetection(Ecris("phrase.txt", droite), droite);
    }
}

// Signs alone between words (dashes, quotation marks, an apostrophe alone,
// the middle dot, typographic signs, a character the engine's text cannot
// hold): no misspelt word, no detection.
TEST_F(ProgrammeVerifie, SignsAloneRaiseNoAlarm)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const char* const phrases[] = {
        "Je l’ai vu hier à la gare – vraiment.",
        "En règle générale — à moins d’avoir une raison — il faut partir.",
        "Le chat · noir dort.",
        "Il a 10 % de plus.",
        "Le chat & le chien.",
        "Voir le § 3.",
        "Il coûte 10 € et 5 $.",
        "Utilisez «\xC2\xA0"
        "File→Insert file\xC2\xA0» ici.",
    };
    for (const char* phrase : phrases) ExpectNoDetection(Ecris("phrase.txt", phrase), phrase);
    // The quote checks report the quotes, and nothing else does: a straight
    // apostrophe alone opens, and the standard puts a guillemet in its place
    // (the report names the reading that stands there; the faulty one keeps
    // the detection of the quote without a twin); the guillemet that stands
    // there asks for the non-breaking space inside it.
    const Execution e =
        Execute({"--tsv", Ecris("phrase.txt", "Il dit ' bonjour.").c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(Lignes(e.sortie), (std::vector<std::string>{"7-8\t421,392\t«"})) << e.sortie;
    // Curly quotes of the first rank: the standard wants guillemets, with
    // their non-breaking spaces (the closing one joins the word before it).
    const Execution c = Execute({"--tsv", Ecris("phrase.txt", "Il dit “oui” puis ‘non’.").c_str()},
                                travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(Lignes(c.sortie), (std::vector<std::string>{"7-8\t416,392\t«", "8-12\t416,392\toui\xC2\xA0»",
                                                          "18-19\t416,392\t«", "19-23\t416,392\tnon\xC2\xA0»"}))
        << c.sortie;
}

// The paired signs of a text, paired over the whole text: straight quotes
// become guillemets, second-rank parentheses brackets, the parenthesis
// never closed is reported; correct guillemets, curly quotes, parentheses
// and dashes raise nothing.
TEST_F(ProgrammeVerifie, PairedSignsAreChecked)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("signes.txt",
                                "Il a dit \"bonjour\" à Marie.\n"
                                "Il est venu (avec Marie (sa sœur)) hier.\n"
                                "Il a dit «\xC2\xA0"
                                "bonjour\xC2\xA0» à Marie.\n"
                                "Elle a répondu\xC2\xA0: «\xC2\xA0Il m’a dit “non” hier.\xC2\xA0»\n"
                                "Il est venu (avec Marie) hier.\n"
                                "Le train – qui était en retard – est arrivé.\n"
                                "Il est parti (sans rien dire.\n");
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(e.code, kSortieDetections) << e.erreurs;
    EXPECT_EQ(Lignes(e.sortie), (std::vector<std::string>{"9-10\t416,392\t«", "10-18\t416,392\tbonjour\xC2\xA0»",
                                                          "52-53\t390\t[", "60-61\t390\t]", "232-233\t388\t-"}))
        << e.sortie;
    EXPECT_NE(e.sortie.find("Un guillemet de premier rang doit être un guillemet français."), std::string::npos);
    EXPECT_NE(e.sortie.find("La parenthèse ouvrante ne semble pas être refermée."), std::string::npos);
}

// A preposition before a name written with its capital, a run of correct
// words: no correction spanning them.
TEST_F(ProgrammeVerifie, CorrectWordsAreNoOneMisspeltWord)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    for (const char* phrase :
         {"Ce système ressemble à UNIX.", "Il accède directement à Internet.", "Le système Linux démarre.",
          "J’utilise Debian et Unicode.", "C’est le même fichier, en mode texte.", "Je ne sais pas ce que tu veux."})
        ExpectNoDetection(Ecris("phrase.txt", phrase), phrase);
}

// A sequence of two words said again right after itself: detection 505 on
// the last repeated word, with its message; a comma between the two, or no
// repetition at all: nothing.
TEST_F(ProgrammeVerifie, RepeatedWordsAreSignalledOnTheLastOne)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const struct {
        const char* phrase;
        const char* etendue;  // null: no detection
    } cas[] = {
        {"Je pense que tu que tu as raison.", "20-22"},
        {"Il dit que le chat le chat dort.", "22-26"},
        {"Je pense que tu, que tu as raison.", nullptr},
        {"Je pense que tu as raison.", nullptr},
    };
    for (const auto& c : cas) {
        const Execution e =
            Execute({"--tsv", Ecris("phrase.txt", c.phrase).c_str()}, travailleurs_essai::DonneesCompilees());
        if (c.etendue == nullptr) {
            EXPECT_EQ(e.code, kSortieOk) << c.phrase << "\n" << e.sortie;
            EXPECT_EQ(e.sortie, "") << c.phrase;
            continue;
        }
        EXPECT_EQ(e.code, kSortieDetections) << c.phrase << "\n" << e.erreurs;
        EXPECT_EQ(Etendues(e.sortie), std::vector<std::string>{c.etendue}) << c.phrase << "\n" << e.sortie;
        EXPECT_NE(e.sortie.find("\t505\t"), std::string::npos) << e.sortie;
        EXPECT_NE(e.sortie.find("Ces mots semblent être répétés involontairement."), std::string::npos) << e.sortie;
    }
}

// Sentences whose verbs take their subject, objects, attribute and
// complements through their cooccurrences (the attachment route itself
// comes with the cooccurrence rules): the whole check, with the small rule
// table and with the rule base. Rows marked `enEchec` are known faults not
// met yet: the row fails the day the program meets it, to be marked met.
TEST_P(ProgrammeVerifieTables, SentencesOfTheVerbsCooccurrences)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Cas {
        const char* texte;
        const char* numeros;  // the detection numbers expected, in order ("" none)
        bool enEchec;
    };
    const Cas cas[] = {
        {"Les enfants mangent une pomme.", "", false},
        {"Elle parle \xC3\xA0 son fr\xC3\xA8re de ses vacances.", "", false},
        {"Mon fr\xC3\xA8re est devenu m\xC3\xA9"
         "decin.",
         "", false},
        {"Les fleurs semblent fan\xC3\xA9"
         "es.",
         "", false},
        {"Ils se souviennent de cette journ\xC3\xA9"
         "e.",
         "", false},
        {"Elle se souvient de lui.", "", false},
        {"Nous nous moquons de ce d\xC3\xA9tail.", "", false},
        {"Il s\xE2\x80\x99occupe de ses enfants.", "", false},
        {"Il mange dans la cuisine.", "", false},
        {"Il dort.", "", false},
        // The a/à row after the subject pronoun «il» (113) gives «a» its
        // reading of «avoir» with detection 120, which the choice between
        // the two readings takes: a subject pronoun before and a noun after
        // are for «avoir», not for the preposition.
        {"Il \xC3\xA0 faim.", "120", false},
        // A number in figures after a subject pronoun and its verb (as
        // after «nous») gets no spelling proposal.
        {"Ils utilisent 4 octets.", "", false},
    };
    {
        const bool baseRegles = GetParam();
        const char* option = baseRegles ? "--base-regles" : "--petite-table";
        for (const Cas& c : cas) {
            const std::string f = Ecris("phrase.txt", c.texte);
            std::vector<const char*> arguments = {"--tsv", f.c_str()};
            arguments.insert(arguments.begin(), option);
            const Execution e = Execute(arguments, travailleurs_essai::DonneesCompilees());
            std::string numeros;
            for (const auto& [n, mot] : NumerosEtMots(e.sortie, c.texte)) numeros += (numeros.empty() ? "" : " ") + n;
            if (c.enEchec)
                EXPECT_NE(numeros, c.numeros) << c.texte << " " << option << ": now met, mark the row met";
            else
                EXPECT_EQ(numeros, c.numeros) << c.texte << " " << option << "\n" << e.sortie;
        }
    }
}

// The link check that every tree goes through leaves correct French
// alone, with the small table and with the rule base: the emphatic
// «C’est … qui» without a comma, the preposition «à» where it belongs, and
// «mais» between two brief attributes without a comma.
TEST_P(ProgrammeVerifieTables, TheLinkCheckLeavesCorrectFrenchAlone)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const char* const phrases[] = {
        "C’est Pierre qui vient.",
        "C’est lui qui a raison.",
        "Il a mangé à la maison.",
        "Une maison à vendre.",
        "Il pense à la mer.",
        "Il va à Paris.",
        "Elle est très précise mais très difficile à comprendre.",
    };
    {
        const bool baseRegles = GetParam();
        for (const char* phrase : phrases) {
            const std::string f = Ecris("phrase.txt", phrase);
            std::vector<const char*> arguments = {"--tsv", f.c_str()};
            arguments.insert(arguments.begin(), baseRegles ? "--base-regles" : "--petite-table");
            const Execution e = Execute(arguments, travailleurs_essai::DonneesCompilees());
            EXPECT_EQ(e.code, kSortieOk) << phrase << (baseRegles ? " --base-regles" : " --petite-table") << "\n"
                                         << e.sortie;
            EXPECT_EQ(e.sortie, "") << phrase;
        }
    }
}

// Corpus sentences where «de» introduces a group (function 227) stay
// silent with both tables: a quotation the preposition introduces whole
// keeps «de» unelided, a capital beside a name is the name's, a conjunction
// after a closing quote does not join the quotation's last noun alone, and
// a group of the bare article «de» is no subject a participle agrees with.
TEST_P(ProgrammeVerifieTables, CorpusSentencesWithAGroupAfterDeStaySilent)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const char* const phrases[] = {
        "Supprimer le contenu de «\u00A0Autres destinations dont le courriel doit être accepté\u00A0».",
        "Pour un guide spécifique de Debian moderne sur les infrastructures réseaux, lisez Le Livre de "
        "l'Administrateur Debian - Infrastructure réseau.",
        "Contrairement à l’interpréteur de commandes en mode interactif (consultez Section\u00A01.5, «\u00A0La "
        "commande simple de l’interpréteur de commandes\u00A0» et Section\u00A01.6, «\u00A0Traitement des "
        "données textuelles à la UNIX\u00A0»), les scripts de l’interpréteur de commandes utilisent souvent des "
        "paramètres, des conditions et des boucles.",
        "Tous les noms possibles de «\u00A0sections\u00A0» de l’archive sont indiqués dans l’archive sous "
        "«\u00A0Composants\u00A0».",
    };
    const bool baseRegles = GetParam();
    for (const char* phrase : phrases) {
        const std::string f = Ecris("phrase.txt", phrase);
        const Execution e = Execute({baseRegles ? "--base-regles" : "--petite-table", "--tsv", f.c_str()},
                                    travailleurs_essai::DonneesCompilees());
        EXPECT_EQ(e.code, kSortieOk) << phrase << (baseRegles ? " --base-regles" : " --petite-table") << "\n"
                                     << e.sortie;
        EXPECT_EQ(e.sortie, "") << phrase;
    }
}

// The sentences whose analysis stopped at the budget are counted on one
// last line of the error output, only when there is one.
TEST_F(ProgrammeVerifie, SentencesThatSpendTheirBudgetAreCounted)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent de " << travailleurs_essai::DonneesCompilees();
    const std::string f =
        Ecris("deux.txt",
              "Les paquets sont installés sur le disque.\n\nLes fichiers et les répertoires sont copiés à la fin.\n");
    const Execution normal = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(normal.erreurs.find("budget"), std::string::npos) << normal.erreurs;
    MetsBudgetTravailVerifie(20);
    const Execution court = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    MetsBudgetTravailVerifie(0);
    // The last line of the error output.
    const std::string ligne =
        "elvorin-verifie : " + f + " : 2 phrases ont atteint le budget d’analyse (analyse partielle)\n";
    ASSERT_GE(court.erreurs.size(), ligne.size()) << court.erreurs;
    EXPECT_EQ(court.erreurs.substr(court.erreurs.size() - ligne.size()), ligne) << court.erreurs;
}

// A sentence of garbled words, each read many ways, spends the rule base's
// budget in the conditions' walks of its words' other readings (counted in
// it), where it took more than a second uncounted; the small table, which
// asks few of them, analyses it whole.
TEST_P(ProgrammeVerifieTables, AGarbledSentenceStopsAtItsBudgetWithTheRuleBase)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const bool baseRegles = GetParam();
    const std::string f = Ecris("brouillee.txt", "r´s rr e v a ec s9√®\n");
    const Execution e = Execute({baseRegles ? "--base-regles" : "--petite-table", "--tsv", f.c_str()},
                                travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(e.code, kSortieDetections) << e.erreurs;
    const bool epuise = e.erreurs.find(f + " : 1 phrase a atteint le budget d’analyse") != std::string::npos;
    EXPECT_EQ(epuise, baseRegles) << e.erreurs;
}

// The detections of a TSV report on a one-sentence file: the word (its text
// in the sentence, offsets in characters), the message and the first
// proposal ("-" for none), in report order.
struct DetectionTable {
    std::string mot;
    std::string message;
    std::string proposition;
};

std::vector<DetectionTable> DetectionsDuRapport(const std::string& rapport, const std::string& phrase)
{
    // Each character's first byte in the sentence.
    std::vector<std::size_t> octets;
    for (std::size_t i = 0; i < phrase.size(); ++i)
        if ((static_cast<unsigned char>(phrase[i]) & 0xC0) != 0x80) octets.push_back(i);
    octets.push_back(phrase.size());
    std::vector<DetectionTable> v;
    std::istringstream lignes(rapport);
    std::string ligne;
    while (std::getline(lignes, ligne)) {
        if (ligne.rfind("    ", 0) == 0) continue;
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string champ; std::getline(l, champ, '\t');) champs.push_back(champ);
        if (champs.size() < 6) continue;
        const auto a = static_cast<std::size_t>(std::stol(champs[1].substr(0, champs[1].find('-'))));
        const auto b = static_cast<std::size_t>(std::stol(champs[1].substr(champs[1].find('-') + 1)));
        const std::size_t debut = octets[std::min(a, octets.size() - 1)];
        const std::size_t fin = octets[std::min(b, octets.size() - 1)];
        v.push_back({phrase.substr(debut, fin - debut), champs[4], champs[5].substr(0, champs[5].find(" | "))});
    }
    return v;
}

void ProgrammeVerifieTables::VerifieUneDetectionOuAucune(const std::vector<CasUneDetection>& cas)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compil\xC3\xA9 absent";
    const char* option = GetParam() ? "--base-regles" : "--petite-table";
    for (const CasUneDetection& c : cas) {
        const Execution e =
            Execute({option, "--tsv", Ecris("phrase.txt", c.texte).c_str()}, travailleurs_essai::DonneesCompilees());
        const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, c.texte);
        if (*c.mot == '\0') {
            EXPECT_EQ(e.code, kSortieOk) << c.texte << " " << option << "\n" << e.sortie;
            EXPECT_TRUE(trouvees.empty()) << c.texte << " " << option;
            continue;
        }
        ASSERT_EQ(trouvees.size(), 1u) << c.texte << " " << option << "\n" << e.sortie;
        EXPECT_EQ(trouvees[0].mot, c.mot) << c.texte << " " << option;
        EXPECT_EQ(trouvees[0].proposition, c.proposition) << c.texte << " " << option;
    }
}

// A subject pronoun and a verb of another number are reported with both
// tables where the cover would otherwise keep the verb's word alone: the
// node that attaches the verb's subject and object comes before the word
// kept by itself when the object's relative clause heads a longer piece.
// Their corrected forms are left alone.
TEST_P(ProgrammeVerifieTables, TheCoverKeepsTheSubjectWithItsVerb)
{
    VerifieUneDetectionOuAucune({
        {"Il mangent des pommes qui nourrissent les enfants du village.", "mangent", "mange"},
        {"Il mange des pommes qui nourrissent les enfants du village.", "", ""},
        {"Ils mange des pommes qui nourrissent les enfants du village.", "mange", "mangent"},
        {"Dans tous les cas, il contiennent des informations qui initialisent les routines du r\xC3\xA9solveur.",
         "contiennent", "contient"},
        {"Dans tous les cas, il contient des informations qui initialisent les routines du r\xC3\xA9solveur.", "", ""},
        {"Elles est analogues aux motifs g\xC3\xA9n\xC3\xA9riques du shell mais elles sont plus compliqu\xC3\xA9"
         "es.",
         "est", "sont"},
        {"Elles sont analogues aux motifs g\xC3\xA9n\xC3\xA9riques du shell mais elles sont plus compliqu\xC3\xA9"
         "es.",
         "", ""},
    });
}

// A third-person subject pronoun and a verb of the other number, in the
// corpus's prose, with both tables: the verb is the side corrected, where
// the pronoun made to agree would give a wrong sentence (an impersonal
// «il», a pronoun standing for a noun of an earlier sentence). Their
// corrected forms are left alone.
TEST_P(ProgrammeVerifieTables, APronounSubjectsVerbIsTheSideCorrected)
{
    VerifieUneDetectionOuAucune({
        {"Il sont possible que vous ne voyiez pas ce que vous entrez.", "sont", "est"},
        {"Il est possible que vous ne voyiez pas ce que vous entrez.", "", ""},
        {"Il existent une carte tr\xC3\xA8s d\xC3\xA9taill\xC3\xA9"
         "e.",
         "existent", "existe"},
        {"Il existe une carte tr\xC3\xA8s d\xC3\xA9taill\xC3\xA9"
         "e.",
         "", ""},
        {"Ils contient aussi des interfaces pour modifier certains param\xC3\xA8tres du noyau.", "contient",
         "contiennent"},
        {"Ils contiennent aussi des interfaces pour modifier certains param\xC3\xA8tres du noyau.", "", ""},
        {"Elle sont tr\xC3\xA8s pr\xC3\xA9"
         "cise mais tr\xC3\xA8s difficile \xC3\xA0 comprendre.",
         "sont", "est"},
        {"Elle est tr\xC3\xA8s pr\xC3\xA9"
         "cise mais tr\xC3\xA8s difficile \xC3\xA0 comprendre.",
         "", ""},
        {"Il ont aussi \xC3\xA9t\xC3\xA9 mis \xC3\xA0 jour par les contributeurs.", "ont", "a"},
        {"Il a aussi \xC3\xA9t\xC3\xA9 mis \xC3\xA0 jour par les contributeurs.", "", ""},
    });
}

// The real-sentence table (tests/app/verifie/phrases-reelles.tsv): each row
// a sentence of real French and what the whole check program reports on it
// (each detection's word, message and first proposal; a message "*" stands
// for any). A row marked "échec-attendu" is what the engine should report
// and does not yet: the test fails when such a row is met (its mark is to
// be removed, the progress then shows) and when any other row is not.
TEST_F(ProgrammeVerifie, RealSentenceTable)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent de " << travailleurs_essai::DonneesCompilees();
    std::ifstream table(ELVORIN_PHRASES_REELLES);
    ASSERT_TRUE(table.good()) << ELVORIN_PHRASES_REELLES;
    int lignes = 0;
    int echecsAttendus = 0;
    std::string ligne;
    for (int numero = 1; std::getline(table, ligne); ++numero) {
        if (ligne.empty() || ligne[0] == '#') continue;
        std::vector<std::string> champs;
        std::istringstream l(ligne);
        for (std::string champ; std::getline(l, champ, '\t');) champs.push_back(champ);
        ASSERT_TRUE(champs.size() >= 2 && champs.size() % 3 == 2 && (champs[0] == "ok" || champs[0] == "échec-attendu"))
            << "ligne " << numero << " mal formée : " << ligne;
        const bool echecAttendu = champs[0] == "échec-attendu";
        const std::string& phrase = champs[1];
        std::vector<DetectionTable> attendues;
        for (std::size_t k = 2; k + 2 < champs.size(); k += 3)
            attendues.push_back({champs[k], champs[k + 1], champs[k + 2]});
        const Execution e =
            Execute({"--tsv", Ecris("phrase.txt", phrase).c_str()}, travailleurs_essai::DonneesCompilees());
        const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, phrase);
        bool tenue =
            e.code == (attendues.empty() ? kSortieOk : kSortieDetections) && trouvees.size() == attendues.size();
        for (std::size_t k = 0; tenue && k < attendues.size(); ++k)
            tenue = trouvees[k].mot == attendues[k].mot && trouvees[k].proposition == attendues[k].proposition &&
                    (attendues[k].message == "*" || trouvees[k].message == attendues[k].message);
        std::string rapport;
        for (const DetectionTable& d : trouvees) rapport += "\t" + d.mot + "\t" + d.message + "\t" + d.proposition;
        if (echecAttendu) {
            ++echecsAttendus;
            EXPECT_FALSE(tenue) << "ligne " << numero << " tenue : enlevez sa marque « échec-attendu »\n" << phrase;
        } else {
            EXPECT_TRUE(tenue) << "ligne " << numero << " : " << phrase
                               << "\n  rapporté :" << (rapport.empty() ? " rien" : rapport) << "\n"
                               << e.sortie;
        }
        ++lignes;
    }
    EXPECT_GE(lignes, 40);
    EXPECT_LT(echecsAttendus, lignes);
}

// The word-pair pass on real sentences, with the small table and with the
// rule base: the elision missing before a vowel, the elision refused by an
// aspirated h, the digit groups of a number against the default settings
// (a non-breaking space between groups), and correct French left alone.
TEST_P(ProgrammeVerifieTables, TheWordPairPassOnRealSentences)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Cas {
        const char* phrase;
        const char* mot;
        const char* numero;
        const char* message;
    };
    const Cas signalees[] = {
        {"Il regarde le arbre.", "le", "299", "Le s’élide devant la voyelle initiale de arbre."},
        {"L’héros arrive.", "L’", "301", "Le «h» aspiré (et non muet) de héros interdit l’élision."},
        {"Il a payé 25000 euros.", "25000", "466",
         "Vos réglages demandent une espace insécable comme séparateur de triades."},
    };
    const char* const correctes[] = {
        "Il regarde l’arbre.",
        "Il regarde le hibou.",
        "Il regarde la ouate.",
        "Le héros arrive.",
        "L’homme arrive.",
        "Il a payé 1000 euros.",
        "Il a payé 25\u00A0000 euros.",
        "Il vient de le voir.",
        "Vous devriez consulter le BTS avant de les installer.",
        "Ils servent à vous aider à les utiliser.",
        "Il parle des enfants.",
        "Il va au marché.",
        "Qu’il vienne.",
        "C’était bien.",
        "Lorsqu’il vient, j’ai peur.",
        "S’il vient, n’hésite pas.",
        "Il m’a dit qu’on l’attend.",
    };
    {
        const bool baseRegles = GetParam();
        const char* option = baseRegles ? " --base-regles" : " --petite-table";
        const auto verifie = [&](const std::string& phrase) {
            const std::string f = Ecris("phrase.txt", phrase);
            std::vector<const char*> arguments = {"--tsv", f.c_str()};
            arguments.insert(arguments.begin(), baseRegles ? "--base-regles" : "--petite-table");
            return Execute(arguments, travailleurs_essai::DonneesCompilees());
        };
        for (const Cas& c : signalees) {
            const Execution e = verifie(c.phrase);
            const std::vector<DetectionTable> d = DetectionsDuRapport(e.sortie, c.phrase);
            ASSERT_EQ(d.size(), 1u) << c.phrase << option << "\n" << e.sortie;
            EXPECT_EQ(d[0].mot, c.mot) << c.phrase << option;
            EXPECT_EQ(d[0].message, c.message) << c.phrase << option;
            EXPECT_NE(e.sortie.find("\t" + std::string(c.numero) + "\t"), std::string::npos) << c.phrase << option;
        }
        for (const char* phrase : correctes) {
            const Execution e = verifie(phrase);
            EXPECT_EQ(e.sortie, "") << phrase << option;
        }
    }
}

// A preposition the partial cover leaves unattached still contracts with the
// article after it: here the cover sets «« control »» in apposition to
// «fichier» and «« smarthost »» to «système», and «de» stands alone.
TEST_F(ProgrammeVerifie, AnUnattachedPrepositionContractsWithTheArticle)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const char* const phrases[] = {
        "Le système Debian offre un ensemble cohérent de paquets binaires par l’intermédiaire de son mécanisme de "
        "déclaration de dépendances binaires versionnées dans les champs de le fichier « control ».",
        "Définir « Nom réseau ou adresse IP de le système « smarthost » » à « smtp.hostname.dom:587 ».",
    };
    for (const char* phrase : phrases) {
        const std::string f = Ecris("phrase.txt", phrase);
        const Execution e = Execute({"--base-regles", "--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        const std::vector<DetectionTable> d = DetectionsDuRapport(e.sortie, phrase);
        const auto contraction = std::find_if(d.begin(), d.end(), [](const DetectionTable& x) {
            return x.mot == "de le" && x.message == "De le se contracte en du." && x.proposition == "du";
        });
        EXPECT_NE(contraction, d.end()) << phrase << "\n" << e.sortie;
    }
}

// The last field of a report line says what the first proposal writes when
// applied, as the corrector applies it: the characters it replaces and its
// text. A contraction is written over its preposition and its article, with
// the capital the preposition had; a word written twice merged with the
// first gives one word over both; a spacing correction takes the blanks;
// an alert that proposes nothing writes nothing ("-"). Each sentence is
// checked on a line of its own (one at a line start).
TEST_F(ProgrammeVerifie, TheLastFieldIsWhatTheFirstProposalWrites)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const struct {
        const char* phrase;
        const char* champ;  // in characters of the sentence
        const char* corrigee;
    } cas[] = {
        {"Le système est connecté à le réseau.", "24-28:au", "Le système est connecté au réseau."},
        {"Le prix de le pain monte.", "8-13:du", "Le prix du pain monte."},
        {"Il parle à les enfants.", "9-14:aux", "Il parle aux enfants."},
        {"La liste de les fichiers est longue.", "9-15:des", "La liste des fichiers est longue."},
        {"Il pense à le maisons.", "9-13:aux", "Il pense aux maisons."},
        {"À le bout du chemin, il tourne.", "0-4:Au", "Au bout du chemin, il tourne."},
        {"De le pain et du vin.", "0-5:Du", "Du pain et du vin."},
        {"le le chat dort.", "0-5:le", "le chat dort."},
        {"Il mange le pain pain.", "12-21:pain", "Il mange le pain."},
        {"Il a son 19ème carnet.", "9-14:19e", "Il a son 19e carnet."},
        {"Elle chante  bien.", "5-13:chante ", "Elle chante bien."},
        {"Il faut apprendre à à utiliser ce programme.", "18-21:à", "Il faut apprendre à utiliser ce programme."},
        {"Il mange le pain pain, puis il dort.", "-", nullptr},
    };
    // Each sentence's first character in the file, and the file's text in
    // characters.
    std::string texte;
    std::vector<std::size_t> debuts;
    const auto caracteres = [](const std::string& s) {
        std::vector<std::string> v;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
                v.emplace_back(1, s[i]);
            else
                v.back() += s[i];
        }
        return v;
    };
    for (const auto& c : cas) {
        debuts.push_back(caracteres(texte).size());
        texte += std::string(c.phrase) + "\n";
    }
    const std::string f = Ecris("premieres.txt", texte);
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    // The last field of each sentence's first detection.
    std::vector<std::string> champs(std::size(cas), "(aucune détection)");
    std::vector<bool> vu(std::size(cas), false);
    std::istringstream lignes(e.sortie);
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.rfind("    ", 0) == 0) continue;
        std::vector<std::string> l;
        std::istringstream flux(ligne);
        for (std::string champ; std::getline(flux, champ, '\t');) l.push_back(champ);
        ASSERT_EQ(l.size(), 7u) << ligne;
        const auto phrase = static_cast<std::size_t>(std::stol(l[0]));
        const auto k = static_cast<std::size_t>(std::find(debuts.begin(), debuts.end(), phrase) - debuts.begin());
        ASSERT_LT(k, std::size(cas)) << ligne;
        if (vu[k]) continue;
        vu[k] = true;
        champs[k] = l[6];
        if (l[6] == "-") continue;
        // The range made relative to the sentence.
        const std::size_t tiret = l[6].find('-');
        const std::size_t deuxPoints = l[6].find(':');
        ASSERT_TRUE(tiret != std::string::npos && deuxPoints != std::string::npos && tiret < deuxPoints) << ligne;
        champs[k] =
            std::to_string(std::stol(l[6].substr(0, tiret)) - static_cast<long>(phrase)) + "-" +
            std::to_string(std::stol(l[6].substr(tiret + 1, deuxPoints - tiret - 1)) - static_cast<long>(phrase)) +
            l[6].substr(deuxPoints);
    }
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        EXPECT_EQ(champs[k], cas[k].champ) << cas[k].phrase << "\n" << e.sortie;
        if (cas[k].corrigee == nullptr || champs[k] != cas[k].champ) continue;
        // The field applied gives the corrected sentence.
        const std::string& c = champs[k];
        const auto a = static_cast<std::size_t>(std::stol(c.substr(0, c.find('-'))));
        const auto b = static_cast<std::size_t>(std::stol(c.substr(c.find('-') + 1)));
        const std::vector<std::string> p = caracteres(cas[k].phrase);
        std::string applique;
        for (std::size_t i = 0; i < a; ++i) applique += p[i];
        applique += c.substr(c.find(':') + 1);
        for (std::size_t i = b; i < p.size(); ++i) applique += p[i];
        EXPECT_EQ(applique, cas[k].corrigee);
    }
}

// A determiner, a preposition or an object pronoun written twice in a row
// is remarked on its second occurrence with both tables, whether or not the
// cover links the repetition; the doublings French writes on purpose are
// not.
TEST_P(ProgrammeVerifieTables, AWordWrittenTwiceIsRemarkedWhereverTheCoverPutsIt)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Cas {
        const char* phrase;
        const char* mot;
    };
    const Cas signalees[] = {
        {"Elle lance le noyau du du système avec son système de fichiers racine en mémoire.", "du"},
        {"Ne supposez donc pas que c’est le cas sur votre système avant avant de l’avoir vérifié vous-même.", "avant"},
        {"Il existe quelques outils standard de traitement de de texte qui sont très souvent utilisés sur les "
         "systèmes « UNIX-like ».",
         "de"},
    };
    const char* const correctes[] = {
        "Les partitions peuvent être redimensionnées en y concaténant des extensions ou en en tronquant les "
        "extensions.",
        "Il entre entre les murs.",
        "Nous nous lavons.",
        "Il faut le faire faire.",
    };
    const bool baseRegles = GetParam();
    const char* option = baseRegles ? " --base-regles" : " --petite-table";
    const auto verifie = [&](const std::string& phrase) {
        const std::string f = Ecris("phrase.txt", phrase);
        return Execute({baseRegles ? "--base-regles" : "--petite-table", "--tsv", f.c_str()},
                       travailleurs_essai::DonneesCompilees());
    };
    for (const Cas& c : signalees) {
        const Execution e = verifie(c.phrase);
        const std::vector<DetectionTable> d = DetectionsDuRapport(e.sortie, c.phrase);
        const auto repetition = std::find_if(d.begin(), d.end(), [&](const DetectionTable& x) {
            return x.mot == c.mot && x.message.rfind("Enlevez ce mot, qui répète un mot qui précède.", 0) == 0;
        });
        EXPECT_NE(repetition, d.end()) << c.phrase << option << "\n" << e.sortie;
    }
    for (const char* phrase : correctes) {
        const Execution e = verifie(phrase);
        EXPECT_EQ(e.sortie.find("\t505\t"), std::string::npos) << phrase << option << "\n" << e.sortie;
    }
}

}  // namespace

// The blanks between words, with the small table and with the rule base,
// under the default settings: each detection's number, word (the span
// underlined: a correction that glues a sign to the word before covers
// both) and message; correct typography and hyphens raise nothing.
TEST_P(ProgrammeVerifieTables, SpacingBetweenWordsWithBothTables)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Attendue {
        const char* numero;
        const char* mot;
        const char* message;
    };
    struct Cas {
        const char* texte;
        std::vector<Attendue> attendues;
        // A known fault of the rule base, not met yet: the row fails the day
        // it is met, to be marked met.
        bool enEchecBase = false;
    };
    const char* const guillemet = "Vos réglages demandent une espace insécable entre le mot et le guillemet français.";
    const Cas cas[] = {
        {"Il pleut , je reste.", {{"405", "pleut ,", "L’espace à gauche est inutile dans ce contexte."}}},
        {"Il pleut,je reste.", {{"393", ",", "Une espace est requise à droite dans ce contexte."}}},
        {"Il pleut  fort.", {{"400", "pleut", "*"}}},
        {"Voici la liste: des pommes.",
         {{"403", "liste:", "Vos réglages demandent de mettre une espace insécable devant le deux-points."}}},
        {"Voici la liste : des pommes.", {{"408", "liste :", "*"}}},
        {"Il pleut .", {{"404", "pleut .", "On ne met aucune espace entre le mot et le point final."}}},
        // Two complete analyses share the quotation marks: the second reads
        // the text's blank after «« », not the one the first corrected.
        {"Il a dit «oui».", {{"416", "«", guillemet}, {"416", "oui»", guillemet}}},
        {"Il pleut ; je reste.", {{"409", "pleut ;", "*"}}},
        {"Il pleut, je reste.", {}},
        {"Il pleut. Je reste.", {}},
        {"Voici la liste\xC2\xA0: des pommes.", {}},
        {"Il pleut\xC2\xA0; je reste.", {}},
        {"Il pleut\xE2\x80\xAF; je reste.", {}},
        {"Il a dit «\xC2\xA0oui\xC2\xA0».", {}},
        {"Faites-y attention.", {}},
        {"Reconnectez-vous.", {}},
        {"Il pleut.", {}},
    };
    {
        const bool baseRegles = GetParam();
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.texte) + (baseRegles ? " --base-regles" : " --petite-table"));
            const std::string f = Ecris("phrase.txt", c.texte);
            std::vector<const char*> arguments = {"--tsv", f.c_str()};
            arguments.insert(arguments.begin(), baseRegles ? "--base-regles" : "--petite-table");
            const Execution e = Execute(arguments, travailleurs_essai::DonneesCompilees());
            const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, c.texte);
            const auto numeros = NumerosEtMots(e.sortie, c.texte);
            if (baseRegles && c.enEchecBase) {
                bool tenue = trouvees.size() == c.attendues.size() && numeros.size() == c.attendues.size();
                for (std::size_t k = 0; tenue && k < trouvees.size(); ++k)
                    tenue =
                        numeros[k].first == c.attendues[k].numero && trouvees[k].mot == c.attendues[k].mot &&
                        (std::string(c.attendues[k].message) == "*" || trouvees[k].message == c.attendues[k].message);
                EXPECT_FALSE(tenue) << "tenue : enlevez sa marque\n" << e.sortie;
                continue;
            }
            EXPECT_EQ(e.code, c.attendues.empty() ? kSortieOk : kSortieDetections) << e.sortie;
            ASSERT_EQ(trouvees.size(), c.attendues.size()) << e.sortie;
            ASSERT_EQ(numeros.size(), c.attendues.size()) << e.sortie;
            for (std::size_t k = 0; k < trouvees.size(); ++k) {
                EXPECT_EQ(numeros[k].first, c.attendues[k].numero) << e.sortie;
                EXPECT_EQ(trouvees[k].mot, c.attendues[k].mot) << e.sortie;
                if (std::string(c.attendues[k].message) != "*") {
                    EXPECT_EQ(trouvees[k].message, c.attendues[k].message) << e.sortie;
                }
            }
        }
    }
}

// The commas next to signs and the forbidden sequences, with the small table
// and with the rule base, under the default settings: the superfluous comma
// or word is deleted by the proposal, which covers it and the word that
// takes its place; a comma after an exclamation mark or after the point of
// an abbreviation, a comma before a word and correct sequences raise
// neither detection.
TEST_P(ProgrammeVerifieTables, CommasAndForbiddenSequencesWithBothTables)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Cas {
        const char* texte;
        const char* numero;
        const char* mot;
        const char* message;
        const char* proposition;
    };
    const Cas signalees[] = {
        {"Il pleut,, je reste.", "338", ",,", "Il y a deux virgules consécutives.", ","},
        {"Il pleut,.", "338", ",.", "On ne met jamais de virgule devant le signe «.».", "."},
        {"Je pense que que tu as raison.", "80", "que que", "La combinaison que que est interdite en français.", "que"},
        {"Il pleut,,, je reste.", "338", ",,,", "Il y a deux virgules consécutives.", ","},
    };
    const char* const sansVirguleNiSuite[] = {
        "Il pleut, je reste.",
        "Je pense que tu as raison.",
        "Il parle de la mer.",
        "Il parle d’amis.",
        "Quelle joie\u00A0!, dit-il.",
        "Lors du changement vers une nouvelle version, etc., vous devriez envisager une installation propre.",
    };
    {
        const bool baseRegles = GetParam();
        const auto verifie = [&](const char* texte) {
            const std::string f = Ecris("phrase.txt", texte);
            std::vector<const char*> arguments = {"--tsv", f.c_str()};
            arguments.insert(arguments.begin(), baseRegles ? "--base-regles" : "--petite-table");
            return Execute(arguments, travailleurs_essai::DonneesCompilees());
        };
        for (const Cas& c : signalees) {
            SCOPED_TRACE(std::string(c.texte) + (baseRegles ? " --base-regles" : " --petite-table"));
            const Execution e = verifie(c.texte);
            EXPECT_EQ(e.code, kSortieDetections) << e.sortie;
            const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, c.texte);
            const auto numeros = NumerosEtMots(e.sortie, c.texte);
            ASSERT_EQ(trouvees.size(), 1u) << e.sortie;
            ASSERT_EQ(numeros.size(), 1u) << e.sortie;
            EXPECT_EQ(numeros[0].first, c.numero) << e.sortie;
            EXPECT_EQ(trouvees[0].mot, c.mot) << e.sortie;
            EXPECT_EQ(trouvees[0].message, c.message) << e.sortie;
            EXPECT_EQ(trouvees[0].proposition, c.proposition) << e.sortie;
        }
        for (const char* texte : sansVirguleNiSuite) {
            SCOPED_TRACE(std::string(texte) + (baseRegles ? " --base-regles" : " --petite-table"));
            const Execution e = verifie(texte);
            for (const auto& [numeros, mot] : NumerosEtMots(e.sortie, texte)) {
                std::istringstream l(numeros);
                for (std::string n; std::getline(l, n, ',');) {
                    EXPECT_NE(n, "338") << e.sortie;
                    EXPECT_NE(n, "80") << e.sortie;
                }
            }
        }
    }
}

// Compound forms with the rule base, which links the auxiliary to its
// participle (the small table leaves them apart): the participle under
// «être» takes its subject's gender, under «avoir» without an object it
// stays invariable, «être» is conjugated with «avoir»; correct compound
// forms, passives and pronominal verbs raise nothing, nor do the corpus's
// sentences whose subject or object the parse does not vouch for.
void ProgrammeVerifie::VerifieAvecBaseRegles(const std::vector<CasBaseRegles>& cas)
{
    for (const CasBaseRegles& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::string f = Ecris("phrase.txt", c.texte);
        const Execution e = Execute({"--base-regles", "--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, c.texte);
        if (*c.mot == 0) {
            EXPECT_TRUE(trouvees.empty()) << e.sortie;
            EXPECT_EQ(e.code, kSortieOk) << e.sortie;
            continue;
        }
        ASSERT_EQ(trouvees.size(), 1u) << e.sortie;
        EXPECT_EQ(trouvees[0].mot, c.mot) << e.sortie;
        EXPECT_EQ(trouvees[0].message, c.message) << e.sortie;
        EXPECT_EQ(trouvees[0].proposition, c.proposition) << e.sortie;
    }
}

// «les» or «le» after a preposition, before a word read as a noun and as a
// verb, is a determiner: its noun agrees with it, and «car» joins no two
// noun groups into the subject of the verb after them.
TEST_F(ProgrammeVerifie, DeterminersBeforeANounThatIsAlsoAVerbWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Il existe des programmes pour convertir le codes sources.", "codes",
         "Code et le doivent être du même genre et du même nombre.", "code"},
        {"Toutes la commandes de configuration doivent être lancées.", "commandes",
         "Commande et la doivent être du même genre et du même nombre.", "commande"},
        {"Éviter d’utiliser les séquences d’échappement dans les chaînes de caractères car leur prise en compte "
         "varie.",
         "", "", ""},
        {"Les modules sont chargés.", "", "", ""},
        {"Il charge le noyau, les modules et les pilotes au démarrage.", "", "", ""},
    });
}

// A subject pronoun right before a verb of another person is its subject
// all the same, and the verb takes the pronoun's person; a pronoun that is
// the verb's object, or one farther from a word read as a verb, is left
// alone.
TEST_F(ProgrammeVerifie, SubjectPronounsBeforeAVerbOfAnotherPersonWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Sinon, vous devra pratiquer.", "devra", "Devrez s’accorde avec vous.", "devrez"},
        {"Nous mange.", "mange", "Mangeons s’accorde en nombre avec Nous.", "mangeons"},
        {"Vous trouvera ci-après quelques raccourcis.", "trouvera", "Trouverez s’accorde avec Vous.", "trouverez"},
        {"Nous va regarder le mécanisme.", "va", "Allons s’accorde avec Nous.", "allons"},
        {"Si vous appuyez sur F6, la zone sélectionnée sera déplacée.", "", "", ""},
        {"Il vous parle.", "", "", ""},
        {"Vous vous trompez.", "", "", ""},
        {"Vous devrez pratiquer.", "", "", ""},
    });
}

// «vous» or «nous» after a verb whose subject is the same pronoun right
// before it, and before an infinitive, is the infinitive's object: it takes
// no hyphen; an inverted subject pronoun still asks for one.
TEST_F(ProgrammeVerifie, ThePronounOfAnInfinitiveAfterTheSubjectsVerbTakesNoHyphenWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Devez vous partir demain.", "vous",
         "Le pronom personnel vous prend un trait d’union quand il est placé après le verbe.", "-"},
        {"Vous devez vous assurer de la compatibilité des paquets.", "", "", ""},
        {"En utilisant une source d’archive mixte, vous devez vous assurer par vous-même de la compatibilité des "
         "paquets.",
         "", "", ""},
        {"Nous devons nous rendre à la gare.", "", "", ""},
    });
}

// After a comma, «vous» or «nous» right before a conjugated verb opens a
// clause as its subject: it is neither a conjunct of the group before the
// comma nor the object of a verb sharing the clause's subject, so the verb
// is corrected; a clause whose verbs share a noun subject stays silent.
TEST_F(ProgrammeVerifie, APronounAfterACommaBeforeItsVerbOpensAClauseWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Lorsque vous utilisez cette archive, vous doit vérifier la compatibilité des paquets.", "doit",
         "Devez s’accorde avec vous.", "devez"},
        {"Une fois qu’un fichier XML propre est créé, vous peut utiliser la technologie XSLT.", "peut",
         "Pouvez s’accorde avec vous.", "pouvez"},
        {"Lorsque vous utilisez cette archive, vous devez vérifier la compatibilité des paquets.", "", "", ""},
        {"Une fois qu’un fichier XML propre est créé, vous pouvez utiliser la technologie XSLT.", "", "", ""},
        {"Le chat mange, vous regarde et dort.", "", "", ""},
        {"Paul, vous et moi partirons demain.", "", "", ""},
    });
}

// A pronoun opening a clause before «avoir» and the participle of a verb
// that is transitive direct only is the compound form's subject; before the
// participle of a verb that may be intransitive («plu», «échappé») it may be
// an indirect object whose subject comes after, and stays alone.
TEST_F(ProgrammeVerifie, APronounBeforeAvoirAndATransitiveParticipleIsItsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous a déjà installé ces paquets, aucun nouveau paquet ne sera installé.", "a",
         "Avez s’accorde avec vous.", "avez"},
        {"Par exemple, si vous a compilé votre propre noyau, vous pouvez sauter l’étape.", "a",
         "Avez s’accorde avec vous.", "avez"},
        {"Même si vous a accidentellement supprimé un fichier, il est possible de le récupérer.", "a",
         "Avez s’accorde avec vous.", "avez"},
        {"Si vous a plu ce livre, lisez le suivant.", "", "", ""},
        {"Si vous a échappé ce détail, relisez le texte.", "", "", ""},
        {"Si vous avez déjà installé ces paquets, aucun nouveau paquet ne sera installé.", "", "", ""},
    });
}

// A determiner of the other gender before a noun whose only adjective
// reading is a guess lengthening the written word is flagged, in a partial
// analysis too; a guess of another spelling, or a real adjective or adverb
// reading («la plus rapide»), leaves the pair alone.
TEST_F(ProgrammeVerifie, AGuessLengtheningTheNounLeavesItsGenderCertainWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"La paquet peut partir.", "La", "Le et paquet doivent être du même genre.", "Le"},
        {"Je pense que la paquet part.", "la", "Le et paquet doivent être du même genre.", "le"},
        {"Le paquet peut partir.", "", "", ""},
        {"Pour la socket, ces processus partent.", "", "", ""},
        {"La plus rapide peut partir.", "", "", ""},
    });
}

// A subject pronoun that opens the sentence before a present whose own
// forms refuse its person or number («peut», «est», «a») is its subject all
// the same; farther in the sentence the pronoun before such a verb is left
// to be its object («Il vous a dit», «Lorsque vous a été remis le colis»).
TEST_F(ProgrammeVerifie, SentenceOpeningPronounsBeforeAPresentOfAnotherPersonWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Vous peut ensuite déplacer votre curseur.", "peut", "Pouvez s’accorde avec Vous.", "pouvez"},
        {"Vous est finalement responsable de votre système.", "est", "Êtes s’accorde avec Vous.", "êtes"},
        {"Vous avez maintenant une certaine idée du système.", "", "", ""},
        {"Il vous a dit la vérité.", "", "", ""},
        {"Cela vous a plu.", "", "", ""},
        {"Lorsque vous a été remis le colis, il était abîmé.", "", "", ""},
    });
}

// The same pronoun opening a clause after a comma or «si», «lorsque»,
// «quand», «puisque», right before a present of another verb than «être» and
// «avoir» whose forms refuse it, is its subject; before «être» or «avoir»,
// after «que» or «qui», or with its subject after the verb, it is left to
// be an object.
TEST_F(ProgrammeVerifie, ClauseOpeningPronounsBeforeAPresentOfAnotherPersonWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous veut séparer des mots dans un nom, de bons choix sont le point.", "veut",
         "Voulez s’accorde avec vous.", "voulez"},
        {"En réalité, vous peut rencontrer quelques complications.", "peut", "Pouvez s’accorde avec vous.", "pouvez"},
        {"Dans tous les cas, il contiennent des informations.", "contiennent", "Contient s’accorde en nombre avec il.",
         "contient"},
        {"En réalité, vous pouvez rencontrer quelques complications.", "", "", ""},
        {"Si vous a plu ce livre, lisez la suite.", "", "", ""},
        {"Si vous est arrivé un malheur, appelez-nous.", "", "", ""},
        {"Ce travail, nous a dit Paul, est difficile.", "", "", ""},
        {"Hier, vous a téléphoné votre frère.", "", "", ""},
        {"Voici ce que vous a dit Paul.", "", "", ""},
        {"Si vous convient cette date, dites-le.", "", "", ""},
        {"Ensuite, nous manque le temps.", "", "", ""},
    });
}

// Before «être» right before a preposition no subject can come after the
// verb, so the pronoun opening the clause is its subject; before a
// participle it is left to be the object of a verb whose subject follows.
TEST_F(ProgrammeVerifie, AClauseOpeningPronounBeforeEtreAndAPrepositionWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous est sur une console en mode caractères, cela vous fera retourner à l’invite.", "est",
         "Êtes s’accorde avec vous.", "êtes"},
        {"Si vous est sur le point de configurer le serveur, lisez ce document.", "est", "Êtes s’accorde avec vous.",
         "êtes"},
        {"Si vous êtes sur une console en mode caractères, cela vous fera retourner à l’invite.", "", "", ""},
        {"Si vous est arrivé un malheur, appelez-nous.", "", "", ""},
        {"Lorsque vous est parvenu le colis, il était abîmé.", "", "", ""},
    });
}

// An object pronoun between such a verb and its infinitive («le», «vous»,
// «leur») is no determiner of an inverted subject: the pronoun before the
// verb stays its subject. A determiner before a noun after the verb still
// opens the inverted subject («…, nous dit le manuel»).
TEST_F(ProgrammeVerifie, APronounBeforeTheInfinitiveLeavesTheSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Ensuite, vous doit vous assurer de la compatibilité.", "doit", "Devez s’accorde avec vous.", "devez"},
        {"Ensuite, vous doit le vérifier.", "doit", "Devez s’accorde avec vous.", "devez"},
        {"Vous doit vous assurer de la compatibilité.", "doit", "Devez s’accorde avec Vous.", "devez"},
        {"Ensuite, vous doit leur parler.", "doit", "Devez s’accorde avec vous.", "devez"},
        {"Ensuite, vous devez le vérifier.", "", "", ""},
        {"Ensuite, vous devez leur parler.", "", "", ""},
        {"Ce réglage, nous dit le manuel, est facultatif.", "", "", ""},
    });
}

// A homophone that the lexical stage lays beside the word after the verb
// («sa» beside «sans») is not the word written: it opens no inverted
// subject, and the pronoun that opens the clause stays the verb's subject.
TEST_F(ProgrammeVerifie, AHomophoneAfterTheVerbOpensNoInvertedSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Avec ces outils, vous connaît sans doute le système.", "connaît", "Connaissez s’accorde avec vous.",
         "connaissez"},
        {"Avec des outils en ligne de commande, vous connaît sans doute tout ce que j’explique ici.", "connaît",
         "Connaissez s’accorde avec vous.", "connaissez"},
        {"Avec ces outils, vous connaissez sans doute le système.", "", "", ""},
        {"Ce réglage, nous dit le manuel, est facultatif.", "", "", ""},
    });
}

// An inverted subject agrees with its verb: a determiner after the verb
// whose number is that of no verb reading of the word opens the verb's
// object, and «nous» or «vous» opening the clause is the verb's subject. A
// determiner that may agree with one of the readings still opens an
// inverted subject («convient»: «convier», plural, and «convenir»).
TEST_F(ProgrammeVerifie, ADeterminerOfAnotherNumberThanTheVerbOpensNoInvertedSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous rencontre des problèmes avec un paquet, faites une recherche.", "rencontre",
         "Rencontrez s’accorde avec vous.", "rencontrez"},
        {"Nous encourage les fabricants de CD à lire les licences de ces paquets.", "encourage",
         "Encourageons s’accorde en nombre avec Nous.", "encourageons"},
        {"Vous trouvera des conseils actualisés sur le wiki.", "trouvera", "Trouverez s’accorde avec Vous.",
         "trouverez"},
        {"Si vous rencontrez des problèmes avec un paquet, faites une recherche.", "", "", ""},
        {"Nous encourageons les fabricants de CD à lire les licences de ces paquets.", "", "", ""},
        {"Vous trouverez des conseils actualisés sur le wiki.", "", "", ""},
        {"Si vous plaisent ces livres, lisez la suite.", "", "", ""},
        {"Si vous convient cette date, dites-le.", "", "", ""},
        {"Ce réglage, nous dit le manuel, est facultatif.", "", "", ""},
    });
}

// After «que» the subject may follow the verb («ce que vous propose le
// système»): «nous» or «vous» right after it is the subject only of a verb
// that ends the clause.
TEST_F(ProgrammeVerifie, APronounAfterQueIsTheSubjectOfAVerbEndingTheClauseWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Il est possible que vous ne voyiez pas ce que vous entre.", "entre", "Entrez s’accorde avec vous.", "entrez"},
        {"Il est possible que vous ne voyiez pas ce que vous entrez.", "", "", ""},
        {"Voici ce que vous propose le système, sans plus.", "", "", ""},
        {"Voici ce que vous a dit Paul.", "", "", ""},
        {"Je sais ce qui vous plaît.", "", "", ""},
    });
}

// «vous» that opens a clause right before «avoir» and a determiner is the
// subject of the verb of possession: no participle follows that would let
// the subject come after the verb. Before a participle, or after a subject
// of its own, it stays the object.
TEST_F(ProgrammeVerifie, APronounBeforeAvoirAndADeterminerIsItsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous a des questions sur ces commandes de la console, veuillez consulter la page de manuel.", "a",
         "Avez s’accorde avec vous.", "avez"},
        {"Si vous avez des questions sur ces commandes de la console, veuillez consulter la page de manuel.", "", "",
         ""},
        {"Lorsque vous a été remis le colis, signez le reçu.", "", "", ""},
        {"Il vous a dit la vérité.", "", "", ""},
        {"Cela vous a des airs de fête.", "", "", ""},
        {"Il nous a des amis partout.", "", "", ""},
    });
}

// «vous» right after «que», before a verb that ends the clause, is linked
// as that verb's subject: the verb has no subject after it.
TEST_F(ProgrammeVerifie, APronounAfterQueBeforeAVerbEndingTheClauseIsLinkedAsItsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"À moins que vous ne sachiez exactement ce que vous fait, ce ne sont que d’énormes quantités de données "
         "inutiles.",
         "fait", "Faites s’accorde avec vous.", "faites"},
        {"À moins que vous ne sachiez exactement ce que vous faites, ce ne sont que d’énormes quantités de données "
         "inutiles.",
         "", "", ""},
        {"Voici ce que vous a dit Paul.", "", "", ""},
        {"Je crois que vous plaît ce livre.", "", "", ""},
        {"Il sait ce que vous coûte, et ce que vous rapporte ce travail.", "", "", ""},
    });
}

// After a clause that «si» opens, «vous» or «nous» right after the comma
// and before the verb is the main clause's subject, not an object of a
// verb sharing the subject of «si»'s clause: the verb is put in its person.
TEST_F(ProgrammeVerifie, ThePronounAfterASubordinateClauseIsItsVerbsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si votre système est sérieusement cassé, vous devrait faire une sauvegarde complète du système dans un "
         "endroit sûr et effectuer une installation propre.",
         "devrait", "Devrez s’accorde avec vous.", "devrez"},
        {"Si votre système est cassé, vous devrait faire une sauvegarde.", "devrait", "Devrez s’accorde avec vous.",
         "devrez"},
        {"Si votre système est cassé, vous devriez faire une sauvegarde.", "", "", ""},
        {"Si le paquet est cassé, nous devrait le réparer.", "devrait", "Devrions s’accorde avec nous.", "devrions"},
        {"Si le système plante, vous devez redémarrer.", "", "", ""},
        {"Lorsque le noyau démarre, vous voyez des messages.", "", "", ""},
    });
}

// A noun phrase written with a capital right after a closing quote starts
// the next sentence, whose point the writer left out (the corpus's «…,
// soit « répertoire root » Le contexte de son utilisation devraient»): it
// is the subject of the verb after it, no group detached from the verb
// before the quote. The capital is reported in both sentences, the verb in
// the one where it disagrees.
TEST_F(ProgrammeVerifie, ANounPhraseWithACapitalAfterAClosingQuoteIsTheNextVerbsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const std::string fautive =
        "Le mot «\u00a0racine\u00a0» désigne soit «\u00a0utilisateur\u00a0», soit "
        "«\u00a0répertoire\u00a0» Le contexte de son utilisation devraient permettre de "
        "les distinguer.";
    const std::string correcte =
        "Le mot «\u00a0racine\u00a0» désigne soit «\u00a0utilisateur\u00a0», soit "
        "«\u00a0répertoire\u00a0» Le contexte de son utilisation devrait permettre de "
        "les distinguer.";
    for (const std::string& texte : {fautive, correcte}) {
        SCOPED_TRACE(texte);
        const std::string f = Ecris("phrase.txt", texte);
        const Execution e = Execute({"--base-regles", "--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, texte);
        const bool erreur = texte == fautive;
        ASSERT_EQ(trouvees.size(), erreur ? 2u : 1u) << e.sortie;
        EXPECT_EQ(trouvees[0].mot, "Le") << e.sortie;
        EXPECT_EQ(trouvees[0].proposition, "le") << e.sortie;
        if (!erreur) continue;
        EXPECT_EQ(trouvees[1].mot, "devraient") << e.sortie;
        EXPECT_EQ(trouvees[1].message, "Devrait s’accorde en nombre avec contexte.") << e.sortie;
        EXPECT_EQ(trouvees[1].proposition, "devrait") << e.sortie;
    }
}

// An incise «je crois» between commas, parsed by the rule base as the first
// conjunct of a list joined by commas alone, gives its subject to none of
// the verbs after it: «partira» keeps its own subject, and the rule is
// silent; the incise's own verb is still put in the pronoun's person.
TEST_F(ProgrammeVerifie, AnInciseGivesItsSubjectToNoVerbAfterItWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Le train, je crois, partira à midi.", "", "", ""},
        {"Le train, je pense, arrivera.", "", "", ""},
        {"Paul, je pense, viendra demain.", "", "", ""},
        {"Le train, je croit, partira à midi.", "croit", "Crois s’accorde en personne avec je.", "crois"},
    });
}

// After a comma, an object pronoun that is also a determiner before a verb
// that is also a noun («…, la zone sélectionnée») is the noun phrase of the
// next clause, no verb joined to the one before the comma: the subject
// pronoun of that one keeps its verb.
TEST_F(ProgrammeVerifie, ANounReadAsAVerbAfterACommaIsNoConjunctWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si vous appuie sur F6, la zone sélectionnée sera déplacée jusqu’à l’emplacement du curseur.", "appuie",
         "Appuyez s’accorde avec vous.", "appuyez"},
        {"Si vous appuyez sur F6, la zone sélectionnée sera déplacée jusqu’à l’emplacement du curseur.", "", "", ""},
        {"Il prend le livre, le lit et le range.", "", "", ""},
        {"Il prend la clé, la tourne et entre.", "", "", ""},
        // «les» before «modules» keeps only its pronoun reading in the
        // lexical stage: its form says it is also a determiner.
        {"Il charge le noyau, les modules et les pilotes au démarrage.", "", "", ""},
        {"Il charge le noyau, les modules.", "", "", ""},
    });
}

// A noun phrase with its determiner after a comma, right before a
// conjugated verb, opens a clause as its subject: it is no second conjunct
// of the one group before the comma. An enumeration that opens the sentence
// stays one.
TEST_F(ProgrammeVerifie, ANounPhraseAfterACommaBeforeItsVerbIsNoConjunctWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Avec LVM2, les partitions peut être créées sur des volumes logiques plutôt que sur des disques durs "
         "physiques.",
         "peut", "Peuvent s’accorde en nombre avec partitions.", "peuvent"},
        {"Avec LVM2, les partitions peuvent être créées sur des volumes logiques plutôt que sur des disques durs "
         "physiques.",
         "", "", ""},
        {"Lorsqu’un paquet comporte des bogues dans les scripts de suppression, le paquet peuvent devenir impossible "
         "à supprimer et assez déplaisant.",
         "peuvent", "Peut s’accorde en nombre avec paquet.", "peut"},
        {"Le noyau, les modules sont chargés au démarrage.", "", "", ""},
        {"Dans ce cas, le fichier est supprimé.", "", "", ""},
    });
}

// A noun phrase with its determiner right after «lorsque», «que» and the
// like, right before its verb, is that clause's subject on a partial
// analysis too, as one that opens the sentence is.
TEST_F(ProgrammeVerifie, ANounPhraseOpeningASubordinateClauseIsItsSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Lorsque les documents devient plus importants, le travail ralentit.", "devient",
         "Deviennent s’accorde en nombre avec documents.", "deviennent"},
        {"Nous savons tous que les ordinateurs est parfois victimes de pannes.", "est",
         "Sont s’accorde en nombre avec ordinateurs.", "sont"},
        {"Lorsque les documents deviennent plus importants, le travail ralentit.", "", "", ""},
        {"Nous savons tous que les ordinateurs sont parfois victimes de pannes.", "", "", ""},
        {"Lorsque la liste des paquets est longue, le travail ralentit.", "", "", ""},
    });
}

// The same after the first comma of a sentence that opens with a
// complement (a preposition, an adverb, a conjunction); the members of an
// enumeration of subjects, a sentence that opens with a noun phrase and the
// words of quantity are left alone.
TEST_F(ProgrammeVerifie, ANounPhraseAfterAnOpeningComplementIsItsClauseSubjectWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Sinon, le fichier pourront être supprimé par un utilisateur.", "pourront",
         "Pourra s’accorde en nombre avec fichier.", "pourra"},
        {"En d’autres termes, ces entrées est virtuelles.", "est", "Sont s’accorde en nombre avec entrées.", "sont"},
        {"Sinon, le fichier pourra être supprimé par un utilisateur.", "", "", ""},
        {"En d’autres termes, ces entrées sont virtuelles.", "", "", ""},
        {"Dans ce cas, le noyau, les pilotes, la documentation sont prêts.", "", "", ""},
        {"Le noyau, les pilotes, la documentation sont prêts.", "", "", ""},
        {"Pour les débutants, la plupart des outils sont difficiles.", "", "", ""},
        {"Avec le temps, la moitié des fichiers sont perdus.", "", "", ""},
        {"En pratique, un grand nombre de paquets sont installés.", "", "", ""},
    });
}

// An adjective right after its noun that disagrees with it is its epithet
// with the rule base too, and the agreement rules correct it; an epithet
// that may qualify a noun before the «de» group, a noun without a
// determiner of its own and a determiner that disagrees with its noun in a
// group that does not end the sentence leave the adjective alone (the pair
// the determiner makes is corrected; at the sentence's end the epithet
// follows the noun's correction: tests/app/verifie/phrases-reelles.tsv).
TEST_F(ProgrammeVerifie, EpithetsThatDisagreeWithTheirNounWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Le système Linux est une plateforme informatiques très performante pour un ordinateur.", "informatiques",
         "Informatique et plateforme doivent être du même genre et du même nombre.", "informatique"},
        {"Il a une voiture rouges.", "rouges", "Rouge et voiture doivent être du même genre et du même nombre.",
         "rouge"},
        {"Elle porte une robe blanc.", "blanc", "Blanche et robe doivent être du même genre et du même nombre.",
         "blanche"},
        {"Il faudrait s’abstenir de créer un liens physiques ici.", "un", "Des et liens doivent être du même nombre.",
         "des"},
        {"Ils partagent des syntaxe commune avec Perl.", "des", "Une et syntaxe doivent être du même nombre.", "une"},
        {"Le système Linux est une plateforme informatique très performante pour un ordinateur.", "", "", ""},
        {"Son utilisation est fortement recommandée, sauf cas spécifiques.", "", "", ""},
        {"Une mise à niveau complète est prévue.", "", "", ""},
    });
}

// A determiner that disagrees with its noun makes its group with the rule
// base too when the noun's other reading of the same form is a verb
// («paramètres», «données») or an adjective that does not agree either
// («menu»): the agreement rules correct the pair. A group the cover used to
// lose beside a longer piece («les meilleure manière», «ce commande», «la
// mises à jour») is kept in the gap that piece leaves. An epithet after a
// «de» group and a determiner that is itself a spelling proposal («TeX»
// read as «Tes» before «complet») still leave the words alone.
TEST_F(ProgrammeVerifie, DeterminersThatDisagreeWithTheirNounWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Certaines commandes prennent un paramètres.", "paramètres",
         "Paramètre et un doivent être du même genre et du même nombre.", "paramètre"},
        {"Écrire une données directement dans ces fichiers est parfois utile.", "données",
         "Donnée et une doivent être du même genre et du même nombre.", "donnée"},
        {"Consultez les menu du programme.", "menu", "Menus et les doivent être du même genre et du même nombre.",
         "menus"},
        {"C’est les meilleure manière d’apprendre.", "meilleure",
         "Meilleures et les doivent être du même genre et du même nombre.", "meilleures"},
        {"Utilisez ce commande avec précaution.", "ce", "Cette et commande doivent être du même genre.", "cette"},
        {"Cela accélérera la mises à jour des métadonnées de l’archive.", "mises",
         "Mise et la doivent être du même genre et du même nombre.", "mise"},
        {"Il existe une conversion automatiques des nombres en chaîne de caractères.", "automatiques",
         "Automatique et conversion doivent être du même genre et du même nombre.", "automatique"},
        {"Certaines commandes prennent un paramètre.", "", "", ""},
        {"Vous pouvez consulter les menus du programme.", "", "", ""},
        {"Pour apprendre ces commandes, veuillez lire les pages de manuel correspondantes.", "", "", ""},
        {"La distribution logicielle TeX Live offre un système TeX complet.", "", "", ""},
    });
}

// A cardinal is the subject of a verb of the third person only: before a
// form that is a plural noun and the second person of a verb («paramètres»,
// «modules», «commandes»), «un» and «une» are the noun's determiner, and the
// agreement rules correct the pair (the determiner where an adjective after
// the noun agrees with the noun); a cardinal standing alone for its noun
// keeps its verb.
TEST_F(ProgrammeVerifie, ACardinalBeforeASecondPersonIsADeterminerWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Un paramètres spéciaux sont utilisés dans les scripts.", "Un",
         "Des et paramètres doivent être du même nombre.", "Des"},
        {"Il existe un modules bien établis pour cela.", "modules",
         "Module et un doivent être du même genre et du même nombre.", "module"},
        {"Une commandes semblables sont disponibles.", "Une", "Des et commandes doivent être du même nombre.", "Des"},
        {"Un paramètre spécial est utilisé dans les scripts.", "", "", ""},
        {"Il en existe un bien établi pour cela.", "", "", ""},
        {"Un suffit.", "", "", ""},
        {"Trois dorment sur le canapé.", "", "", ""},
    });
}

// «le», «la» or «les» opening the sentence or a clause after «que» before a
// form that is a plural noun and a verb of the second person singular is
// the noun's article: «tu» would stand before the pronoun. With «tu» the
// pronoun and its verb are left alone.
TEST_F(ProgrammeVerifie, AnArticleBeforeANounReadAsASecondPersonWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"La commandes colorisées sont pratiques pour examiner la sortie.", "La",
         "Les et commandes doivent être du même nombre.", "Les"},
        {"Ce menu est plus facile à apprendre que la commandes UNIX standard.", "commandes",
         "Commande et la doivent être du même genre et du même nombre.", "commande"},
        {"La commande colorisée est pratique pour examiner la sortie.", "", "", ""},
        {"Ce menu est plus facile à apprendre que les commandes UNIX standard.", "", "", ""},
        {"Tu la commandes chaque semaine.", "", "", ""},
        {"Je crois que tu la commandes trop souvent.", "", "", ""},
    });
}

// A coordination stands for each of its conjuncts in turn when the rules
// walk the conjunct's links: the determiner the first conjunct carries is
// that noun's own and agrees with it alone, whatever the other conjuncts
// carry («une fichier … comme un tuyau», «une vélo et une voiture»); a
// determiner shared by the coordination stays doubtful as before.
TEST_F(ProgrammeVerifie, TheDeterminerOfTheFirstConjunctWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const char* message = "Un et fichier doivent être du même genre.";
    VerifieAvecBaseRegles({
        {"Un tube nommé est une fichier qui se comporte comme un tuyau.", "une", message, "un"},
        {"Il a acheté une vélo et une voiture.", "une", "Un et vélo doivent être du même genre.", "un"},
        {"Une fichier et un dossier sont ouverts.", "Une", message, "Un"},
        {"La programme et la documentation sont fournis.", "La", "Le et programme doivent être du même genre.", "Le"},
        {"Un tube nommé est un fichier qui se comporte comme un tuyau.", "", "", ""},
        {"Une pomme et un fichier sont là.", "", "", ""},
        {"Il a acheté une voiture et un vélo.", "", "", ""},
        {"Le programme et la documentation sont fournis.", "", "", ""},
    });
}

// The determiner a later conjunct carries (after a comma or «et») is that
// noun's own too and agrees with it alone; one that may be a cardinal keeps
// the doubt after a conjunct that may be a cardinal too («vingt et un
// ans», «vingt et une années»), not after a noun («un fichier et une
// répertoire», «comme une tuyau»), and so does a noun the sentence writes
// earlier with a determiner of the same gender («la socket … et la socket»):
// the text keeps to its own gender, whatever the dictionary gives. A
// plural subject after a singular determiner, before a plural verb, keeps
// its number: the determiner is corrected («la partitions peuvent»).
TEST_F(ProgrammeVerifie, TheDeterminerOfALaterConjunctWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Si une de ces adresses est assignée à une machine, ce machine ne doit pas accéder à Internet.", "ce",
         "Cette et machine doivent être du même genre.", "cette"},
        {"Avec LVM2, la partitions peuvent être créées sur des volumes logiques.", "la",
         "Les et partitions doivent être du même nombre.", "les"},
        {"Pour les jeux de caractères ASCII et ISO-8859, les codage des caractères signifie la même chose.", "codage",
         "Codages et les doivent être du même genre et du même nombre.", "codages"},
        {"Si une de ces adresses est assignée à une machine, cette machine ne doit pas accéder à Internet.", "", "",
         ""},
        {"Avec LVM2, les partitions peuvent être créées sur des volumes logiques.", "", "", ""},
        {"Pour les jeux de caractères ASCII et ISO-8859, le codage des caractères signifie la même chose.", "", "", ""},
        {"Les deux plus courantes sont la socket Internet et la socket du domaine UNIX.", "", "", ""},
        {"Il a vu vingt et un ans passer.", "", "", ""},
        {"Il a vu vingt et une années passer.", "", "", ""},
        {"Il copie un fichier et une répertoire.", "une", "Un et répertoire doivent être du même genre.", "un"},
        {"Un tube nommé est un fichier qui se comporte comme une tuyau.", "une",
         "Un et tuyau doivent être du même genre.", "un"},
        {"Il copie un fichier et un répertoire.", "", "", ""},
    });
}

// «préférer» calls a comparison: with the rule base its «que» and the
// compared group hang on the verb (functions 242 and 238) and the rule of
// the comparison remarks «que» after «préférer»; a relative clause after
// the object («que vous avez écrits», «que mon père achète»), which the
// rule base does not attach to its noun, is no term of a comparison.
TEST_F(ProgrammeVerifie, ThePreferenceComparisonWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    const char* message =
        "L’emploi du verbe préférer dans cette construction comparative est fautif. C’est l’expression aimer mieux "
        "qu’il faut plutôt utiliser. Il est également correct de remplacer le que par un à (ex.: «je préfère le vin "
        "à la bière»).";
    VerifieAvecBaseRegles({
        {"Je préfère le vin que la bière.", "préfère", message, "-"},
        {"Il préférait la mer que la montagne.", "préférait", message, "-"},
        {"Je préfère le vin à la bière.", "", "", ""},
        {"Je préfère que tu viennes.", "", "", ""},
        {"Nous préférons les livres que vous avez écrits.", "", "", ""},
        {"Je préfère le vin que mon père achète.", "", "", ""},
        {"Ils préfèrent le modèle que Paul utilise.", "", "", ""},
    });
}

TEST_F(ProgrammeVerifie, CompoundFormsWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"Elle est parti hier.", "parti",
         "Partie, participe passé employé avec «être», s’accorde avec son sujet, Elle.", "partie"},
        {"Ils ont mangés.", "mangés", "Mangé reste invariable puisqu’il n’a pas de COD.", "mangé"},
        {"Il est été malade.", "est", "Le verbe être doit se conjuguer avec l’auxiliaire «avoir».", "a"},
        // A subject of several words is written with the blanks the text has.
        {"Les chats sont mangé.", "mangé",
         "Mangés, participe passé employé avec «être», s’accorde avec son sujet, Les chats.", "mangés"},
        {"Elle est partie hier.", "", "", ""},
        {"Ils ont mangé.", "", "", ""},
        {"Ils ont dormi.", "", "", ""},
        {"Il a été malade.", "", "", ""},
        {"Elle a mangé une pomme.", "", "", ""},
        {"Nous sommes allés au marché.", "", "", ""},
        {"La porte a été fermée.", "", "", ""},
        {"Elle s’est lavée.", "", "", ""},
        {"Ils se sont parlé.", "", "", ""},
        // Subjects and objects the parse does not vouch for: a proper noun,
        // «vous» of politeness, a complement taken for the subject, an
        // object put after the participle while «que» opens its clause.
        {"Debian est fourni avec de nombreux éditeurs différents.", "", "", ""},
        {"Vous êtes encouragé à lire la documentation en entrant.", "", "", ""},
        {"Page de code est utilisée comme synonyme de table de codage de caractères pour certaines d’entre-elles "
         "spécifiques au fournisseur.",
         "", "", ""},
        {"De nombreuses parties proviennent des connaissances que j’ai acquises sur la liste de diffusion.", "", "",
         ""},
        {"Les connaissances que j’ai acquises sur la liste de diffusion sont utiles.", "", "", ""},
        {"Les sockets sont utilisées de manière intensive dans les communications par Internet.", "", "", ""},
    });
}

// Adverbs before an adjective through the rule base, which attaches them
// under function 23: «moins pire» is told on «moins»; the same adverbs
// before other words, the one-word forms and «davantage» before a word
// also read as a noun raise nothing.
TEST_F(ProgrammeVerifie, AdverbsBeforeAdjectivesWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    VerifieAvecBaseRegles({
        {"C’est moins pire.", "moins",
         "Pire signifie «plus mauvais». L’expression moins pire signifie donc «moins plus pire», ce qui est "
         "incohérent. On peut la remplacer par «mieux», «meilleur» ou «moins mauvais», selon le contexte.",
         "-"},
        {"C’est moins mauvais.", "", "", ""},
        {"C’est beaucoup intéressant.", "beaucoup",
         "Cet emploi de beaucoup est familier. Dans la langue courante, on lui préfèrera l’adverbe très.", "très"},
        {"C’est très intéressant.", "", "", ""},
        {"Il va mieux.", "", "", ""},
        {"Il viendra bientôt.", "", "", ""},
        {"Il a vingt et un ans.", "", "", ""},
        {"Il a trente-deux ans.", "", "", ""},
        {"Quelqu’un de spécial est venu.", "", "", ""},
        // «sujet», also a noun, is a doubtful adjective (corpus prose).
        {"Cela rend le système davantage sujet aux bogues critiques de paquets.", "", "", ""},
    });
}

// Hours and apposed numbers through the rule base, which attaches the
// minutes under the hour and a number under the noun it follows: an hour
// half in figures and half in letters is told on the letters; hours written
// alike and a number whose gender is right raise nothing.
TEST_F(ProgrammeVerifie, HoursAndApposedNumbersWithTheRuleBase)
{
    ASSERT_TRUE(std::ifstream(travailleurs_essai::DonneesCompilees() + "/Zaduzodu.psi").good())
        << "lexique compilé absent";
    struct Cas {
        const char* texte;
        std::vector<std::string> numeros;
        const char* mot;
        const char* message;
    };
    const Cas cas[] = {
        {"Il est 10 h trente.",
         {"375"},
         "trente",
         "L’alternance de nombres en chiffres (10 h) et en lettres (trente) complique la lecture de l’heure. Il "
         "vaut mieux uniformiser en utilisant les chiffres partout, ou les lettres partout."},
        {"Il est 10 h 30.", {}, "", ""},
        {"Il est dix heures trente.", {}, "", ""},
        {"Ouvrez le livre à la page vingt et un.", {}, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::string f = Ecris("phrase.txt", c.texte);
        const Execution e = Execute({"--base-regles", "--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        const auto numeros = NumerosEtMots(e.sortie, c.texte);
        ASSERT_EQ(numeros.size(), c.numeros.size()) << e.sortie;
        EXPECT_EQ(e.code, c.numeros.empty() ? kSortieOk : kSortieDetections) << e.sortie;
        if (c.numeros.empty()) continue;
        const std::vector<DetectionTable> trouvees = DetectionsDuRapport(e.sortie, c.texte);
        EXPECT_EQ(numeros[0].first, c.numeros[0]) << e.sortie;
        EXPECT_EQ(trouvees[0].mot, c.mot) << e.sortie;
        EXPECT_EQ(trouvees[0].message, c.message) << e.sortie;
    }
}

namespace {

// An output that cuts a file to `taille` bytes at its first write: the file
// changes under the check once the first report comes, after the first pass
// read it whole and while the check reads it block after block.
class SortieQuiCoupe : public std::stringbuf {
public:
    SortieQuiCoupe(std::string chemin, std::uintmax_t taille) : monChemin(std::move(chemin)), maTaille(taille) {}

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        Coupe();
        return std::stringbuf::xsputn(s, n);
    }
    int overflow(int c) override
    {
        Coupe();
        return std::stringbuf::overflow(c);
    }

private:
    void Coupe()
    {
        if (monFait) return;
        monFait = true;
        fs::resize_file(monChemin, maTaille);
    }
    std::string monChemin;
    std::uintmax_t maTaille;
    bool monFait = false;
};

}  // namespace

// A file cut while it is checked (to nothing, or to a part of what was read):
// the findings of what was read, then the file named as changed and the
// sentence from which it is not checked, and exit 2. A file left alone ends
// as before.
TEST_F(ProgrammeVerifie, AFileThatChangesWhileCheckedIsSaid)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    std::string texte;
    for (int i = 0; i < 20000; ++i) texte += kPhraseFautive + "\n";
    for (const std::uintmax_t taille : {std::uintmax_t{0}, std::uintmax_t{100000}}) {
        const std::string f = Ecris("coupe.txt", texte);
        SortieQuiCoupe tampon(f, taille);
        std::ostream sortie(&tampon);
        std::ostringstream erreurs;
        const char* argv[] = {"elvorin-verifie", "--tsv", f.c_str()};
        EXPECT_EQ(ExecuteVerifie(3, argv, travailleurs_essai::DonneesCompilees(), sortie, erreurs), kSortieEchec)
            << erreurs.str();
        EXPECT_NE(tampon.str().find("Ce numéral est mal abrégé."), std::string::npos) << taille;
        EXPECT_NE(erreurs.str().find("« " + f + " » a changé pendant la vérification"), std::string::npos)
            << erreurs.str();
        const std::string nonVerifie = "« " + f + " » n’est pas vérifié à partir de la phrase ";
        const auto phrase = erreurs.str().find(nonVerifie);
        ASSERT_NE(phrase, std::string::npos) << erreurs.str();
        // Not the first sentence, nor past the last.
        const long premiere = std::atol(erreurs.str().c_str() + phrase + nonVerifie.size());
        EXPECT_GT(premiere, 1) << erreurs.str();
        EXPECT_LE(premiere, 20000) << erreurs.str();
    }
    const std::string f = Ecris("entier.txt", texte.substr(0, 10 * (kPhraseFautive.size() + 1)));
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(e.code, kSortieDetections);
    EXPECT_EQ(e.erreurs.find("a changé"), std::string::npos) << e.erreurs;
}

// Each file of the lexicon the check opens, cut to half, emptied or with 200
// bytes flipped, is refused as the lexicon opens: exit 2, the file's name and
// why on the error output, never an abort. Run as a program of its own: the
// engine starts once a process.
TEST_F(ProgrammeVerifie, ADamagedLexiconFileIsRefused)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string texte = Ecris("phrase.txt", kPhraseFautive + "\n");
    const fs::path dossier = monDossier / "lexique";
    for (const char* fichier : {"Zaduzodu.tables", "Zaduzodu.psi", "Zaduzodu.cooc"}) {
        for (const std::string abime : {"coupé", "vide", "inversé"}) {
            fs::remove_all(dossier);
            fs::create_directories(dossier);
            for (const fs::directory_entry& e : fs::directory_iterator(travailleurs_essai::DonneesCompilees()))
                if (e.path().filename() != fichier) fs::create_symlink(e.path(), dossier / e.path().filename());
            std::ifstream original(fs::path(travailleurs_essai::DonneesCompilees()) / fichier, std::ios::binary);
            std::string octets((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
            ASSERT_GT(octets.size(), 400u) << fichier;
            if (abime == "coupé")
                octets.resize(octets.size() / 2);
            else if (abime == "vide")
                octets.clear();
            else
                for (std::size_t i = octets.size() / 2; i < octets.size() / 2 + 200; ++i) octets[i] = ~octets[i];
            std::ofstream(dossier / fichier, std::ios::binary) << octets;
            const fs::path erreurs = monDossier / "erreurs.txt";
            const std::string commande = "ELVORIN_DATA='" + dossier.string() +
                                         "' '" ELVORIN_PROGRAMME_VERIFIE "' --tsv '" + texte + "' >/dev/null 2>'" +
                                         erreurs.string() + "'";
            const int statut = std::system(commande.c_str());
            ASSERT_TRUE(WIFEXITED(statut)) << fichier << " " << abime;
            EXPECT_EQ(WEXITSTATUS(statut), kSortieEchec) << fichier << " " << abime;
            std::ifstream lues(erreurs);
            const std::string message((std::istreambuf_iterator<char>(lues)), std::istreambuf_iterator<char>());
            EXPECT_NE(message.find("ne s’ouvre pas : " + std::string(fichier) + " : "), std::string::npos)
                << fichier << " " << abime << " : " << message;
        }
    }
}

// A sentence that keeps more marks open than the pairing holds: the marks
// past them are read as plain signs, and the sentence is named on the error
// output; a sentence of a few marks is not.
TEST_F(ProgrammeVerifie, TooManyOpenMarksAreSaidWithTheirSentence)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("marques.txt", "Il dort (bien). Le chat " + std::string(300, '(') + " dort.\n");
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_EQ(e.code, kSortieDetections) << e.erreurs;
    const std::string note =
        "trop de parenthèses ou de guillemets ouverts, les suivants sont lus comme de simples signes";
    EXPECT_EQ(e.erreurs.find(note), e.erreurs.rfind(note)) << e.erreurs;
    ASSERT_NE(e.erreurs.find(note), std::string::npos) << e.erreurs;
    EXPECT_EQ(e.erreurs.find("(bien)"), std::string::npos) << e.erreurs;
    const std::string peu = Ecris("peu.txt", "Il dort (bien). Le chat (((a))) dort.\n");
    EXPECT_EQ(Execute({"--tsv", peu.c_str()}, travailleurs_essai::DonneesCompilees()).erreurs.find(note),
              std::string::npos);
}

// The characters the engine's text cannot hold are counted once on the error
// output; a text of French letters only gets no such line.
TEST_F(ProgrammeVerifie, CharactersOutsideTheEnginesSetAreCounted)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const std::string f = Ecris("hors.txt", "Le mot \xD0\xBC\xD0\xB8\xD1\x80 veut dire paix \xF0\x9F\x98\x80.\n");
    const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
    EXPECT_NE(e.erreurs.find(f + " : 4 caractères hors du jeu du correcteur (non vérifiés)"), std::string::npos)
        << e.erreurs;
    const std::string un = Ecris("un.txt", "Le chat \xE2\x98\x83 dort.\n");
    EXPECT_NE(Execute({"--tsv", un.c_str()}, travailleurs_essai::DonneesCompilees())
                  .erreurs.find(un + " : 1 caractère hors du jeu du correcteur (non vérifié)"),
              std::string::npos);
    const std::string francais = Ecris("francais.txt", "L’été, ça dépend.\n");
    EXPECT_EQ(Execute({"--tsv", francais.c_str()}, travailleurs_essai::DonneesCompilees()).erreurs.find("hors du jeu"),
              std::string::npos);
}

// The words of letters and digits mixed, which the check reads as
// identifiers without checking them, are counted once on the error output;
// an ordinal, an hour, a number and its unit apart, an address and plain
// words are checked and not counted.
TEST_F(ProgrammeVerifie, WordsOfLettersAndDigitsAreCountedAsNotChecked)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const struct {
        const char* texte;
        const char* attendu;  // null: nothing said
    } cas[] = {
        {"Le chat9 dort et le fichier mp3 est là, le sdfg5hj aussi.\n",
         " : 3 mots non vérifiés (lettres et chiffres mêlés)"},
        {"Il a pris le A4.\n", " : 1 mot non vérifié (lettres et chiffres mêlés)"},
        {"Le 3e jour, à 10 h, il a couru 5 km sur www.exemple.fr avec le chat.\n", nullptr},
    };
    int n = 0;
    for (const auto& c : cas) {
        const std::string f = Ecris("mots" + std::to_string(n++) + ".txt", c.texte);
        const Execution e = Execute({"--tsv", f.c_str()}, travailleurs_essai::DonneesCompilees());
        if (c.attendu == nullptr)
            EXPECT_EQ(e.erreurs.find("non vérifié"), std::string::npos) << c.texte << e.erreurs;
        else
            EXPECT_NE(e.erreurs.find(f + c.attendu), std::string::npos) << c.texte << e.erreurs;
        // Said once.
        EXPECT_EQ(e.erreurs.find("lettres et chiffres"), e.erreurs.rfind("lettres et chiffres")) << e.erreurs;
    }
}

// A verb of the person's on a model of two stems («-ger»): its forms on
// either stem are not reported, a form of no word still is, and without
// the personal dictionary the forms are reported.
TEST_F(ProgrammeVerifie, APersonalVerbOfTwoStemsIsConjugatedInTheCheck)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const fs::path maison = monDossier / "maison-verbe";
    const fs::path support = maison / "Quorel";
    fs::create_directories(support);
    {
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(support.string()), "Dico perso v2");
        MotDicoUsager rien;
        MotDicoUsager verbe;
        std::strcpy(verbe.maGraphie, "zibrouler");
        verbe.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 1, 3, 0, 11);
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, verbe, nullptr, true));
        dico.FermeDicoUsager();
    }
    int code = -1;
    for (const char* phrase :
         {"Nous zibrouleons souvent.\n", "Ils zibroulent la porte.\n", "Il a zibroul\xC3\xA9 la porte.\n"}) {
        const std::string fichier = Ecris("zibrouler.txt", phrase);
        const std::vector<std::string> lignes = VerifieDansMaison(maison, "", &code, fichier);
        EXPECT_EQ(code, kSortieOk) << phrase;
        EXPECT_TRUE(lignes.empty()) << phrase << (lignes.empty() ? "" : lignes[0]);
        EXPECT_FALSE(VerifieDansMaison(maison, "--sans-dico-perso", &code, fichier).empty()) << phrase;
        EXPECT_EQ(code, kSortieDetections) << phrase;
    }
    EXPECT_EQ(VerifieDansMaison(maison, "", &code, Ecris("zibroulx.txt", "Nous zibroulxons souvent.\n")).size(), 1u);
    EXPECT_EQ(code, kSortieDetections);
}

// The person's words reach the check: with the data home in a folder of
// the test, a noun added to the personal dictionary is no longer reported
// on the sample text (two findings, not three), a verb added there is not
// reported when conjugated, --sans-dico-perso checks without them, and the
// check never changes the file.
TEST_F(ProgrammeVerifie, ThePersonsDictionaryReachesTheCheck)
{
    ASSERT_TRUE(travailleurs_essai::LexiqueCompileLa());
    const fs::path maison = monDossier / "maison";
    const fs::path support = maison / "Quorel";
    fs::create_directories(support);
    {
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(support.string()), "Dico perso v2");
        MotDicoUsager rien;
        MotDicoUsager mot;
        std::strcpy(mot.maGraphie, "zibroulette");
        mot.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
        ASSERT_STREQ(mot.maFormeMP, "zibroulettes");
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true));
        MotDicoUsager verbe;
        std::strcpy(verbe.maGraphie, "googliser");
        verbe.RemplisMotTape(MotDicoUsager::kCategorieVerbe, 1, 3, 0, MotDicoUsager::kModeleACalculer);
        ASSERT_TRUE(dico.ModifieMotDicoUsager(false, rien, verbe, nullptr, true));
        dico.FermeDicoUsager();
    }
    const fs::path fichier = support / "Dico perso v2";
    std::ifstream avantLu(fichier, std::ios::binary);
    const std::string avant((std::istreambuf_iterator<char>(avantLu)), {});
    const auto dateAvant = fs::last_write_time(fichier);
    const std::string exemple = ELVORIN_SOURCES_TEST "/exemples/texte.txt";
    const auto verifie = [&](const std::string& options, int* code, const std::string& texte) {
        return VerifieDansMaison(maison, options, code, texte);
    };
    int code = -1;
    const std::vector<std::string> avecDico = verifie("", &code, exemple);
    EXPECT_EQ(code, kSortieDetections);
    ASSERT_EQ(avecDico.size(), 3u);
    for (const std::string& l : avecDico) EXPECT_EQ(l.find("73-85"), std::string::npos) << l;
    const std::vector<std::string> sansDico = verifie("--sans-dico-perso", &code, exemple);
    EXPECT_EQ(code, kSortieDetections);
    ASSERT_EQ(sansDico.size(), 4u);
    EXPECT_NE(sansDico[3].find("73-85"), std::string::npos) << sansDico[3];
    // A verb of the person's, conjugated.
    const std::string phrase = Ecris("googliser.txt", "Ils googlisent tout.\n");
    EXPECT_TRUE(verifie("", &code, phrase).empty());
    EXPECT_EQ(code, kSortieOk);
    EXPECT_EQ(verifie("--sans-dico-perso", &code, phrase).size(), 1u);
    EXPECT_EQ(code, kSortieDetections);
    // Read, never written: the same bytes, the same date, no backup.
    std::ifstream apresLu(fichier, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(apresLu)), {}), avant);
    EXPECT_EQ(fs::last_write_time(fichier), dateAvant);
    EXPECT_FALSE(fs::exists(support / "Dico perso v2 ancien"));
    EXPECT_FALSE(fs::exists(support / "Dico perso v2.tmp"));
}
