// The data generator of the diagnostic builders: the sources it wrote from
// the folder's fixture files (composers of each kind, detection values, a
// table), and its refusals of malformed files, each named by file and line
// with nothing written.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/containers/Cellule.h"
#include "base/text/TamponMemoire.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/EtatEcritureMots.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/contexte/typContexteFonction.h"
#include "tests/engine/diagnostics/generateur/donnees/MessagesEssai.h"
#include "tests/engine/diagnostics/generateur/donnees/TableEssai.h"

namespace {

namespace fs = std::filesystem;

// Tests the data generator from both ends: the composers, constants and table it wrote from the
// fixture files are compiled in and called directly, and the program itself is run through the
// shell on small files written for the occasion. The composer tests compare exact bytes and the
// addresses of the references, read by Texte and References. The tests that run the program each
// work in a temporary folder of their own and judge by the exit status, the error log and the
// files left there. A separate fixture replaces the process-wide writer of designated words while
// a composer that writes words at once is tested.
std::string Texte(typContexteDirect& c)
{
    return std::string(c.DonneTexte(), static_cast<size_t>(c.DonneLongueur()));
}

std::vector<const void*> References(const Liste& liste)
{
    std::vector<const void*> r;
    // Follows the cells from the head, so the vector has the order of insertion. The pointers are
    // only compared as addresses and stay owned by others.
    for (const Cellule* c = liste.Debut; c != nullptr; c = c->suivant) r.push_back(c->donnee);
    return r;
}

TEST(GenerateurDonneesDiagnostics, ContextComposerAppendsReferencesInOrder)
{
    int n = 0, m = 0;
    typContexte c;
    ComposeDeuxMotsDesignes(c, &n, &m);
    // « » ’ … and the no-break space as Mac Roman; each word slot is 0x07
    // and its form code, its reference listed in the order of the slots.
    EXPECT_EQ(Texte(c), std::string("\xC7\x0BG\x07\x06\x0Bg\xC8 \xD5 \xC9\xCAx\x07\x01. "));
    // The slot with form code 6 comes first in the text and the one with code 1 last, so &n
    // belongs to the former and &m to the latter.
    EXPECT_EQ(References(c.DonneReferences()), (std::vector<const void*>{&n, &m}));

    typContexte sans;
    ComposeSansEmplacement(sans);
    // \x90 is the Mac Roman ê of "être". A message without slots leaves the reference list empty.
    EXPECT_EQ(Texte(sans), std::string("Le verbe doit \x90tre au subjonctif.\r"));
    EXPECT_EQ(sans.DonneReferences().Grandeur, 0);
}

TEST(GenerateurDonneesDiagnostics, DetectionValues)
{
    struct Cas {
        ValeursDetection v;
        int type, gravite, numero, categorie, drapeaux, extra;
    };
    // The rows include the limits that the refusal test approaches from outside: gravity 0 and 2,
    // number 1 and 505, category 117 and 956.
    const Cas cas[] = {
        {kDeuxMotsDesignes, 7, 1, 12, 200, 1, 0},
        {kSansEmplacement, 0, 0, 1, 117, 16, 255},
        {kPremiereDescription, 0, 2, 505, 956, 2, 3},
        {kNoteDUsage, 0, 0, 1, 117, 8, 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.v.type, c.type);
        EXPECT_EQ(c.v.gravite, c.gravite);
        EXPECT_EQ(c.v.numero, c.numero);
        EXPECT_EQ(c.v.categorie, c.categorie);
        EXPECT_EQ(c.v.drapeaux, c.drapeaux);
        EXPECT_EQ(c.v.extra, c.extra);
    }
}

// A writer of designated words that shows what it was asked.
void EcrivainEssai(bdx::TamponMemoire& sortie, uint8_t code, const void* reference, bool emphase, EtatEcritureMots&)
{
    // A null reference still writes something, so the output shows that the writer was called.
    // Code 5 with emphasis and a reference gives "[mot 5 G]".
    sortie.Ecris(reference == nullptr ? "[null " : "[mot ");
    sortie.Ecris(std::to_string(code).c_str());
    sortie.Ecris(emphase ? " G]" : "]");
}

// The writer is shared by the whole process, so the fixture puts back the one it found; later
// tests would otherwise get the bracketed text.
class GenerateurDonneesAvecEcrivain : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before installing, or the test writer would be saved as its own predecessor.
        precedent_ = DonneEcrivainMotDesigne();
        InstalleEcrivainMotDesigne(EcrivainEssai);
    }
    void TearDown() override { InstalleEcrivainMotDesigne(precedent_); }
    EcrivainMotDesigne precedent_ = nullptr;
};

TEST_F(GenerateurDonneesAvecEcrivain, FunctionComposerKeepsLongFragmentsStatic)
{
    int n = 0;
    const char* argument = "verbe principal";
    typContexteFonction c;
    ComposePremiereDescription(c, &n, argument);
    // "Complément " (11 characters) and the argument are listed as long
    // texts; " de " is inline; the word is written at once, emphasised.
    EXPECT_EQ(Texte(c), std::string("\x08[mot 5 G] de \x08"));
    const std::vector<const void*> longs = References(c.DonneTextesLongs());
    ASSERT_EQ(longs.size(), 2u);
    EXPECT_STREQ(static_cast<const char*>(longs[0]), "Compl\x8Ement ");
    // Compared by address: the context keeps the caller's pointer, so the argument has to live as
    // long as the context is read.
    EXPECT_EQ(longs[1], argument);  // the caller's text, not a copy
}

TEST_F(GenerateurDonneesAvecEcrivain, BufferComposerWritesWordsAtOnce)
{
    int w = 0;
    bdx::TamponMemoire sortie(256);
    // Both calls append to the same buffer, so the second note begins right after "autre".
    ComposeNoteDUsage(sortie, &w, "autre");
    ComposeNoteDUsage(sortie, nullptr, nullptr);  // a null text argument writes nothing
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), sortie.DonneTaille()),
              "\x0BQVoir\x0Bq: [mot 1 G] ou autre\x0BQVoir\x0Bq: [null 1 G] ou ");
}

TEST(GenerateurDonneesDiagnostics, TableRows)
{
    // Stops here if the count is wrong, before the rows are indexed.
    ASSERT_EQ(kNbLignesTableEssai, 2);
    EXPECT_EQ(TableEssai[0].numero, 12);
    EXPECT_EQ(TableEssai[0].poids, 3);
    // A bar inside the quotes belongs to the text and does not separate columns.
    EXPECT_STREQ(TableEssai[0].libelle, "un | libell\x8E");
    EXPECT_EQ(TableEssai[1].numero, 505);
    EXPECT_EQ(TableEssai[1].poids, 255);
    EXPECT_STREQ(TableEssai[1].libelle, "\x0BGfin\x0Bg");
}

// Runs the generator on one file; its exit status and what it wrote on stderr.
struct Resultat {
    // The exit code, or -1 if the program did not end by a normal exit.
    int statut;
    std::string erreurs;
};

Resultat Genere(const fs::path& sortie, const fs::path& fichier)
{
    // The log lies in the output folder itself, so it counts among the files found there after a
    // run.
    const fs::path journal = sortie / "erreurs.txt";
    const std::string commande = std::string(ELVORIN_GENERATEUR_DONNEES) + " '" + sortie.string() + "' essai '" +
                                 fichier.string() + "' 2> '" + journal.string() + "'";
    // The value returned is a wait status, not the exit code, which has to be extracted from it
    // below.
    const int brut = std::system(commande.c_str());
    std::ifstream f(journal);
    std::string erreurs((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return {WIFEXITED(brut) ? WEXITSTATUS(brut) : -1, erreurs};
}

TEST(GenerateurDonneesDiagnostics, MalformedFilesStopTheGeneratorAtTheirLine)
{
    struct Cas {
        const char* quoi;
        const char* nom;
        std::string contenu;
        int ligne;
    };
    const std::string bon = "Bon | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"Bien.\"\n";
    // Comments and blank lines count in the line number: the repeated identifier after a blank
    // line is reported at 3, and 506 in the table at 5, after two header lines, a blank one and
    // the valid 505. Flags 3 and 32 are refused, while 1, 2, 8 and 16 appear in the values tested
    // above.
    const Cas cas[] = {
        {"number 506", "a.messages", "# c\n" + bon + "X | 0 | 1 | 506 | 200 | 1 | 0 | contexte | \"t\"\n", 3},
        {"number 0", "a.messages", "X | 0 | 1 | 0 | 200 | 1 | 0 | contexte | \"t\"\n", 1},
        {"gravity 3", "a.messages", bon + "X | 0 | 3 | 12 | 200 | 1 | 0 | contexte | \"t\"\n", 2},
        {"category 116", "a.messages", bon + "X | 0 | 1 | 12 | 116 | 1 | 0 | contexte | \"t\"\n", 2},
        {"category 957", "a.messages", bon + "X | 0 | 1 | 12 | 957 | 1 | 0 | contexte | \"t\"\n", 2},
        {"flags 3", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 3 | 0 | contexte | \"t\"\n", 2},
        {"flags 32", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 32 | 0 | contexte | \"t\"\n", 2},
        {"duplicate id", "a.messages", bon + "\n" + bon, 3},
        {"unknown escape", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"a\\vX\"\n", 2},
        {"unknown backslash escape", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"a\\n\"\n", 1},
        {"character outside Mac Roman", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"\xC5\x9B\"\n",
         2},
        {"lone \\vG", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"\\vGmot\"\n", 2},
        {"\\vg before \\vG", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"\\vgmot\\vG\"\n", 1},
        {"unclosed slot", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"{n:6\"\n", 1},
        {"form code 0", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"{n:0}\"\n", 1},
        {"slot used twice", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"{n:1}{n:2}\"\n", 1},
        {"unknown kind", "a.messages", "X | 0 | 1 | 12 | 200 | 1 | 0 | texte | \"t\"\n", 1},
        {"missing field", "a.messages", bon + "X | 0 | 1 | 12 | 200 | 1 | contexte | \"t\"\n", 2},
        {"table value out of range", "t.table", "table T L\ncolonnes n:entier:1..505\n\n505\n506\n", 5},
        {"table row of the wrong width", "t.table", "table T L\ncolonnes n:entier s:texte\n1 | \"a\" | 2\n", 3},
        {"table without columns", "t.table", "table T L\nlignes\n", 2},
        {"name given twice", "t.table", "table T L\ncolonnes code:entier nom:nom\n1 | sujet\n2 | sujet\n", 4},
        {"a keyword as a name", "t.table", "table T L\ncolonnes code:entier nom:nom\n1 | or\n", 3},
        {"a name that is no identifier", "t.table", "table T L\ncolonnes code:entier nom:nom\n1 | 2e\n", 3},
        {"names without a code column", "t.table", "table T L\ncolonnes n:entier nom:nom\n1 | a\n", 2},
    };
    // The process number keeps test processes running at the same time out of each other's folder.
    const fs::path dossier = fs::temp_directory_path() / ("generateur-donnees-" + std::to_string(getpid()));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Emptied for each case, since files left by the previous one would upset the count at the
        // end of the loop.
        fs::remove_all(dossier);
        fs::create_directories(dossier);
        const fs::path fichier = dossier / c.nom;
        // The temporary stream is closed at the end of this statement, so the content is on disk
        // before the program starts. Binary mode keeps the bytes as written.
        std::ofstream(fichier, std::ios::binary) << c.contenu;
        const Resultat r = Genere(dossier, fichier);
        EXPECT_EQ(r.statut, 1);
        EXPECT_NE(r.erreurs.find(fichier.string() + ":" + std::to_string(c.ligne) + ": "), std::string::npos)
            << r.erreurs;
        // Nothing written: the folder holds only the data file and the log.
        int nb = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier)) ++nb;
        EXPECT_EQ(nb, 2);
    }
    fs::remove_all(dossier);
}

TEST(GenerateurDonneesDiagnostics, AWellFormedFileIsWritten)
{
    const fs::path dossier = fs::temp_directory_path() / ("generateur-donnees-bon-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    // The output names come from the file name: the hyphen goes and each part takes a capital,
    // giving MesMessages.
    const fs::path fichier = dossier / "mes-messages.messages";
    std::ofstream(fichier, std::ios::binary) << "Bon | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"Bien.\"\n";
    const Resultat r = Genere(dossier, fichier);
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_TRUE(fs::exists(dossier / "MesMessages.h"));
    EXPECT_TRUE(fs::exists(dossier / "MesMessages.cpp"));
    // The detection values have internal linkage: a catalogue of another
    // folder may use the same id with other values, and each file that
    // includes a header reads its own.
    std::ifstream entree(dossier / "MesMessages.h", std::ios::binary);
    const std::string entete((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
    // The leading newline requires the declaration to open its line, so a specifier in front of
    // constexpr would make the search fail.
    EXPECT_NE(entete.find("\nconstexpr ValeursDetection kBon{0, 1, 12, 200, 1, 0};"), std::string::npos) << entete;
    EXPECT_EQ(entete.find("inline constexpr ValeursDetection"), std::string::npos) << entete;
    fs::remove_all(dossier);
}

// The column of names stays out of the rows; --noms writes one constant a
// named row, whose value is the row's code, and nothing for a "-".
TEST(GenerateurDonneesDiagnostics, NamesOfTheRowsGiveAHeaderOfConstants)
{
    const fs::path dossier = fs::temp_directory_path() / ("generateur-donnees-noms-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const fs::path fichier = dossier / "fonctions.table";
    // Three rows cover the two outcomes: 47 and 270 have a name and give a constant, 74 has "-"
    // and gives none.
    std::ofstream(fichier, std::ios::binary) << "table TableF LigneF\ncolonnes code:entier:0..299 texte:texte nom:nom\n"
                                                "47 | \"a\" | auxiliaire\n74 | \"b\" | -\n270 | \"c\" | sujet\n";
    const fs::path entete = dossier / "NomsF.h";
    // This mode takes the namespace, the path of the header to write and then the data file,
    // unlike Genere, which passes an output folder and a library name.
    const std::string commande = std::string(ELVORIN_GENERATEUR_DONNEES) + " --noms fonction '" + entete.string() +
                                 "' '" + fichier.string() + "' 2> '" + (dossier / "e.txt").string() + "'";
    const int brut = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 0);
    std::ifstream f(entete);
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(texte.find("namespace fonction {"), std::string::npos) << texte;
    EXPECT_NE(texte.find("inline constexpr int auxiliaire = 47;\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("inline constexpr int sujet = 270;\n"), std::string::npos) << texte;
    // Neither 47 nor 270 contains the digits 74, so a search for the bare number is enough to show
    // that the unnamed row left no trace.
    EXPECT_EQ(texte.find("74"), std::string::npos) << texte;
    // The rows themselves keep their other columns only.
    const Resultat r = Genere(dossier, fichier);
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    std::ifstream g(dossier / "Fonctions.h");
    const std::string rangee((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rangee.find(" nom;"), std::string::npos) << rangee;
    fs::remove_all(dossier);
}

TEST(GenerateurDonneesDiagnostics, OneBadFileWritesNothingForTheOthers)
{
    const fs::path dossier = fs::temp_directory_path() / ("generateur-donnees-deux-" + std::to_string(getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    const fs::path bon = dossier / "bons.messages", mauvais = dossier / "mauvais.messages";
    std::ofstream(bon, std::ios::binary) << "Bon | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"Bien.\"\n";
    // The same id in a second file of the same library.
    std::ofstream(mauvais, std::ios::binary) << "Bon | 0 | 1 | 12 | 200 | 1 | 0 | contexte | \"Encore.\"\n";
    // The good file is given first, so its missing outputs show that nothing is written until
    // every file has been accepted.
    const std::string commande = std::string(ELVORIN_GENERATEUR_DONNEES) + " '" + dossier.string() + "' essai '" +
                                 bon.string() + "' '" + mauvais.string() + "' 2> '" + (dossier / "e.txt").string() +
                                 "'";
    const int brut = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(brut) && WEXITSTATUS(brut) == 1);
    std::ifstream f(dossier / "e.txt");
    const std::string erreurs((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The report points to the second file, where the repetition is met, and names the constant
    // kBon, not the identifier as written in the data.
    EXPECT_NE(erreurs.find(mauvais.string() + ":1: duplicate identifier kBon"), std::string::npos) << erreurs;
    EXPECT_FALSE(fs::exists(dossier / "Bons.h"));
    EXPECT_FALSE(fs::exists(dossier / "Bons.cpp"));
    fs::remove_all(dossier);
}

}  // namespace
