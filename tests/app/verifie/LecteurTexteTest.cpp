// The check program reading its text block after block: the same reports
// as on the whole text, the standard input reported as it comes, the words
// too long for the lexical stage named.

#include "app/verifie/LecteurTexte.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DemarrageMoteur.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/RapportVerifie.h"
#include "app/verifie/TexteSource.h"
#include "engine/parse/Analyseur.h"
#include "platform/sys/Processeurs.h"

namespace {

namespace fs = std::filesystem;

// The budget of a sentence in these tests: their findings come from the
// lexical stage and the short sentences, and a low budget keeps them short.
constexpr std::uint64_t kBudget = 20000;

std::string Donnees()
{
    const char* env = std::getenv("ELVORIN_DATA");
    return env != nullptr && *env != 0 ? env : ELVORIN_DONNEES_COMPILEES_TEST;
}

struct Execution {
    int code;
    std::string sortie;
    std::string erreurs;
};

Execution Execute(std::vector<const char*> arguments, std::istream* entree = nullptr)
{
    std::vector<const char*> argv{"elvorin-verifie"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::ostringstream sortie;
    std::ostringstream erreurs;
    std::istringstream vide;
    const int code = ExecuteVerifie(static_cast<int>(argv.size()), argv.data(), Donnees(), sortie, erreurs,
                                    entree != nullptr ? entree : &vide);
    return {code, sortie.str(), erreurs.str()};
}

class LecteurTexteVerifie : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::is_regular_file(Donnees() + "/Zaduzodu.psi")) << "no compiled lexicon in " << Donnees();
        monDossier = fs::temp_directory_path() / ("elvorin-lecteur-" + std::to_string(::getpid()));
        fs::create_directories(monDossier);
        MetsBudgetTravailVerifie(kBudget);
    }
    void TearDown() override
    {
        MetsBudgetTravailVerifie(0);
        fs::remove_all(monDossier);
    }
    std::string Ecris(const std::string& nom, const std::string& octets)
    {
        const fs::path p = monDossier / nom;
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    fs::path monDossier;
};

// The tab-separated report of the whole text read at once and cut in
// memory, as the program gave it before it read in blocks.
std::string RapportDuTexteEntier(const std::string& octets)
{
    TexteSource source;
    EXPECT_EQ(source.LisOctets(octets), TexteSource::Resultat::Ok);
    EXPECT_TRUE(DemarreMoteur(Donnees()));
    const std::uint64_t precedent = Analyseur::DonneBudgetTravail();
    Analyseur::MetsBudgetTravail(kBudget);
    std::ostringstream sortie;
    {
        CtrlCorrSimple ctrl;
        const std::string& texte = source.Texte();
        ctrl.CorrigeEnFlux(texte.data(), static_cast<std::int32_t>(texte.size()), 256,
                           [&](const std::vector<Souligne*>& soulignes, std::int32_t, std::int32_t) {
                               EcrisRapport(soulignes, source, sortie);
                           });
    }
    Analyseur::MetsBudgetTravail(precedent);
    return sortie.str();
}

// The sample, a sentence too long for the analyser and a run without
// sentence punctuation, a 0 byte, and a generated text of 5 MB (sentences
// with findings, quotes and brackets over lines, long blank runs, accents
// and decomposed letters, carriage returns): the report of the file and of
// the standard input read in blocks is the report of the whole text.
TEST_F(LecteurTexteVerifie, ReportsAreThoseOfTheWholeText)
{
    std::string longue;
    for (int i = 0; i < 50; ++i) longue += "il part vers 10 pm et ";
    for (int i = 0; i < 209; ++i) longue += "la ";
    longue += "fin.\n";
    for (int i = 0; i < 500; ++i) longue += "il part vers 10 pm ";
    longue += "\n";
    std::string grand;
    // Few sentences for many bytes: the check stays short.
    std::string blancs;
    for (int k = 0; k < 60; ++k) blancs += std::string(70, ' ') + (k % 20 == 19 ? "\n" : "");
    for (int i = 0; grand.size() < (std::size_t{5} << 20); ++i) {
        grand += i % 3 == 0 ? "« Hier, Paul est arrivé a la gare vers 10 pm. Il a dit : “ bonjour ”. »"
                            : "Le cafe\xCC\x81 est froid (dit-il.\r\n";
        grand += i % 2 == 0 ? blancs + "\n" : "\n\n" + blancs;
        if (i % 500 == 0) grand += "Son 19ème carnet de zibroulettes.\n";
    }
    std::ifstream exemple(fs::path(ELVORIN_SOURCES_TEST) / "exemples/texte.txt", std::ios::binary);
    const std::string echantillon((std::istreambuf_iterator<char>(exemple)), {});
    ASSERT_FALSE(echantillon.empty());
    const struct {
        const char* nom;
        std::string octets;
    } cas[] = {
        {"exemple.txt", echantillon},
        {"longue.txt", longue},
        {"nul.txt", std::string("Il dort.\0Il part vers 10 pm avec son 19ème carnet.\n", 52)},
        {"grand.txt", grand},
    };
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(8);
    for (const auto& c : cas) {
        const std::string attendu = RapportDuTexteEntier(c.octets);
        ASSERT_FALSE(attendu.empty()) << c.nom;
        const std::string f = Ecris(c.nom, c.octets);
        const Execution fichier = Execute({"--tsv", f.c_str()});
        EXPECT_EQ(fichier.code, kSortieDetections) << c.nom << "\n" << fichier.erreurs;
        EXPECT_TRUE(fichier.sortie == attendu) << c.nom;
        std::istringstream in(c.octets);
        const Execution entree = Execute({"--tsv", "-"}, &in);
        EXPECT_EQ(entree.code, kSortieDetections) << c.nom << "\n" << entree.erreurs;
        EXPECT_TRUE(entree.sortie == attendu) << c.nom;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
}

// A stream buffer that gives its first part, then waits until the test
// lets the rest go (or a minute has passed).
class EntreeRetenue : public std::streambuf {
public:
    EntreeRetenue(std::string debut, std::string fin) : monDebut(std::move(debut)), maFin(std::move(fin))
    {
        setg(monDebut.data(), monDebut.data(), monDebut.data() + monDebut.size());
    }
    void Relache()
    {
        std::lock_guard<std::mutex> verrou(monMutex);
        monRelache = true;
        maCondition.notify_all();
    }
    bool Attendu() const { return monAttendu; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (maFinDonnee) return traits_type::eof();
        std::unique_lock<std::mutex> verrou(monMutex);
        if (!maCondition.wait_for(verrou, std::chrono::minutes(1), [this] { return monRelache; })) monAttendu = true;
        maFinDonnee = true;
        setg(maFin.data(), maFin.data(), maFin.data() + maFin.size());
        return maFin.empty() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    std::string monDebut;
    std::string maFin;
    std::mutex monMutex;
    std::condition_variable maCondition;
    bool monRelache = false;
    bool maFinDonnee = false;
    bool monAttendu = false;
};

// An output buffer that lets the input go on as soon as a first line is
// written out.
class SortieQuiRelache : public std::stringbuf {
public:
    explicit SortieQuiRelache(EntreeRetenue& entree) : monEntree(entree) {}

protected:
    // The program flushes its output after each sentence reported.
    int sync() override
    {
        if (str().find('\n') != std::string::npos) monEntree.Relache();
        return std::stringbuf::sync();
    }

private:
    EntreeRetenue& monEntree;
};

// The standard input is checked as it comes: the first finding is printed
// while the rest of the input has not come yet.
TEST_F(LecteurTexteVerifie, TheStandardInputIsReportedBeforeItEnds)
{
    std::string debut = "Il part vers 10 pm avec son carnet.\n";
    while (debut.size() < 100000) debut += "Le chat dort dans le jardin.\n";
    EntreeRetenue tampon(debut, "Il dort.\n");
    std::istream entree(&tampon);
    SortieQuiRelache sortieTampon(tampon);
    std::ostream sortie(&sortieTampon);
    std::ostringstream erreurs;
    const char* argv[] = {"elvorin-verifie", "--tsv", "-"};
    EXPECT_EQ(ExecuteVerifie(3, argv, Donnees(), sortie, erreurs, &entree), kSortieDetections) << erreurs.str();
    EXPECT_FALSE(tampon.Attendu()) << "the first finding waited for the end of the input";
    EXPECT_EQ(sortieTampon.str().rfind("0\t13-18\t", 0), 0u) << sortieTampon.str().substr(0, 200);
}

// An output that takes one line and no more.
class SortieUneLigne : public std::streambuf {
public:
    const std::string& Texte() const { return monTexte; }

protected:
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        const char octet = traits_type::to_char_type(c);
        return xsputn(&octet, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        if (monTexte.find('\n') != std::string::npos) return 0;
        monTexte.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string monTexte;
};

// A report that can no longer be written ends the check at once: the input
// is read no further than the sentences cut ahead of the first report, the
// error is said and the exit code is the failure's.
TEST_F(LecteurTexteVerifie, AReportThatCanNoLongerBeWrittenEndsTheCheck)
{
    std::string octets;
    while (octets.size() < 1000000) octets += "Il part vers 10 pm avec son carnet.\n";
    std::istringstream in(octets);
    SortieUneLigne tampon;
    std::ostream sortie(&tampon);
    std::ostringstream erreurs;
    const char* argv[] = {"elvorin-verifie", "--tsv", "-"};
    EXPECT_EQ(ExecuteVerifie(3, argv, Donnees(), sortie, erreurs, &in), kSortieEchec);
    EXPECT_EQ(tampon.Texte().rfind("0\t13-18\t", 0), 0u) << tampon.Texte().substr(0, 200);
    EXPECT_EQ(erreurs.str(), "elvorin-verifie : écriture impossible sur la sortie\n");
    const std::streamoff lus = in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    EXPECT_LT(lus, static_cast<std::streamoff>(octets.size() / 2));
}

// A bad byte far into the standard input: what came before it is reported,
// then the error, and the exit code is the failure's. A file is read
// through first: the error alone.
TEST_F(LecteurTexteVerifie, ABadByteLateInTheInput)
{
    std::string octets = "Il part vers 10 pm avec son carnet.\n";
    while (octets.size() < 200000) octets += "Le chat dort.\n";
    const std::size_t mauvais = octets.size();
    octets += "\xFF fin.\n";
    std::istringstream in(octets);
    const Execution entree = Execute({"--tsv", "-"}, &in);
    EXPECT_EQ(entree.code, kSortieEchec);
    EXPECT_EQ(entree.sortie.rfind("0\t13-18\t", 0), 0u) << entree.sortie.substr(0, 200);
    EXPECT_NE(entree.erreurs.find("n’est pas un texte UTF-8 valide (octet " + std::to_string(mauvais) + ")"),
              std::string::npos)
        << entree.erreurs;
    const std::string f = Ecris("mauvais.txt", octets);
    const Execution fichier = Execute({"--tsv", f.c_str()});
    EXPECT_EQ(fichier.code, kSortieEchec);
    EXPECT_EQ(fichier.sortie, "");
    EXPECT_NE(fichier.erreurs.find("(octet " + std::to_string(mauvais) + ")"), std::string::npos) << fichier.erreurs;
}

// A word the lexical stage reads gets its finding; a longer one, with no
// reading to check, is named on the error output with its line and column
// and counted at the end, never passed over in silence.
TEST_F(LecteurTexteVerifie, AWordTooLongForTheLexicalStageIsNamed)
{
    const auto mot = [](std::size_t n) {
        std::string m;
        while (m.size() < n) m += "zorglubax";
        return m.substr(0, n);
    };
    const struct {
        std::size_t longueur;
        bool note;
    } cas[] = {{99, false}, {150, true}, {400, true}};
    for (const auto& c : cas) {
        const std::string f = Ecris("mot.txt", "Le titre.\nIl voit un " + mot(c.longueur) + " vert.\n");
        const Execution tsv = Execute({"--tsv", f.c_str()});
        const Execution lisible = Execute({f.c_str()});
        const std::string note =
            "elvorin-verifie : " + f + ":2:12 : mot trop long pour l’analyse (« zorglubaxzorglubaxzorglubaxzor… »)\n";
        if (!c.note) {
            EXPECT_EQ(tsv.code, kSortieDetections) << c.longueur;
            EXPECT_NE(tsv.sortie.find("\t21-" + std::to_string(21 + c.longueur) + "\t"), std::string::npos)
                << tsv.sortie;
            EXPECT_EQ(tsv.erreurs.find("mot trop long"), std::string::npos) << tsv.erreurs;
            EXPECT_EQ(lisible.sortie.find("mot trop long"), std::string::npos) << lisible.sortie;
            continue;
        }
        EXPECT_EQ(tsv.erreurs, note + "elvorin-verifie : " + f + " : 1 mot trop long pour l’analyse\n") << c.longueur;
        EXPECT_EQ(lisible.erreurs, note) << c.longueur;
        EXPECT_NE(lisible.sortie.find(" dans 2 phrases, 1 mot trop long pour l’analyse\n"), std::string::npos)
            << lisible.sortie;
    }
}

}  // namespace
