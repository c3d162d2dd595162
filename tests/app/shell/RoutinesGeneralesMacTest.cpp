// The small functions over files, folders, resource files, processes and
// clocks: the forms of the paths and their buffers, folder walks, bundle
// versions, process times and memory, and dates.

#include "app/shell/RoutinesGeneralesMac.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Paquet.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "platform/sys/Navigateur.h"

namespace {

namespace fs = std::filesystem;

// An environment variable set for the life of the object.
class Variable {
public:
    // The name is kept as a pointer, not copied, so it must outlive the object; the tests pass
    // literals. The old value is copied, because setenv may invalidate what getenv returned.
    Variable(const char* nom, const std::string& valeur) : monNom(nom)
    {
        if (const char* v = std::getenv(nom)) monAncienne = v, jAvais = true;
        setenv(nom, valeur.c_str(), 1);
    }
    ~Variable()
    {
        // A variable that was absent is removed again instead of being left set to an empty value,
        // which a reader could tell apart.
        if (jAvais)
            setenv(monNom, monAncienne.c_str(), 1);
        else
            unsetenv(monNom);
    }

private:
    const char* monNom;
    std::string monAncienne;
    bool jAvais = false;
};

// Each test gets its own new folder under /tmp, removed with its content afterwards, so files of
// one test cannot show up in the walks of another.
class Routines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so the template must be a writable array and
        // not a pointer to a literal.
        char modele[] = "/tmp/elvorin-routines-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }
    // Parent folders are made on the way. The stream is a temporary, closed at the end of the
    // statement, so the content is on disk when the next call reads it.
    void Fichier(const std::string& chemin, const std::string& texte = "x")
    {
        fs::create_directories(fs::path(dossier + "/" + chemin).parent_path());
        std::ofstream(dossier + "/" + chemin) << texte;
    }
    std::string dossier;
};

TEST_F(Routines, ThePreferencesFolderEndsWithOneSlash)
{
    // This base ends with a slash and the data folder below does not; both must come out with
    // exactly one. A null subfolder name gives the base folder itself.
    Variable config("XDG_CONFIG_HOME", dossier + "/config/");
    char tampon[1024];
    DonneCheminDossierPrefLocal(tampon, nullptr, sizeof tampon);
    EXPECT_EQ(std::string(tampon), dossier + "/config/");
    DonneCheminDossierPrefLocal(tampon, "Quorel", sizeof tampon);
    EXPECT_EQ(std::string(tampon), dossier + "/config/Quorel/");
    Variable donnees("XDG_DATA_HOME", dossier + "/donnees");
    DonneCheminDossierSupportUtilisateur(tampon, "Quorel", sizeof tampon);
    EXPECT_EQ(std::string(tampon), dossier + "/donnees/Quorel/");
}

// A path that does not fit gives an empty string, not a cut path that could name another folder.
// The third size equals the path's length, so only the terminator lacks room.
TEST_F(Routines, ABufferTooSmallGetsNothingPastItsSize)
{
    Variable config("XDG_CONFIG_HOME", dossier);
    const std::string attendu = dossier + "/Quorel/";
    for (int taille : {1, 5, static_cast<int>(attendu.size())}) {
        // Eight marker bytes follow the announced size; if one changes, the function has written
        // past its limit.
        std::vector<char> tampon(static_cast<std::size_t>(taille) + 8, '#');
        DonneCheminDossierPrefLocal(tampon.data(), "Quorel", taille);
        EXPECT_EQ(tampon[0], '\0') << taille;
        for (std::size_t i = static_cast<std::size_t>(taille); i < tampon.size(); ++i)
            EXPECT_EQ(tampon[i], '#') << taille;
    }
    // One byte more than the path, for the terminator, is the smallest size that works.
    std::vector<char> juste(attendu.size() + 1);
    DonneCheminDossierPrefLocal(juste.data(), "Quorel", static_cast<int>(juste.size()));
    EXPECT_EQ(std::string(juste.data()), attendu);
}

TEST_F(Routines, TheResourcesFolderGetsItsSlashOnlyWhenThereIsRoom)
{
    // The main folder is static state shared by the process, which is why the test sets it again
    // at its end.
    plat::Paquet::MetsDossierPrincipal(dossier + "/Elvorin.app");
    const std::string chemin = dossier + "/Elvorin.app/Resources";
    std::vector<char> juste(chemin.size() + 1, '#');
    DonneCheminRessources(juste.data(), static_cast<int>(juste.size()));
    EXPECT_EQ(std::string(juste.data()), chemin) << "a buffer of the path's size: no slash";
    // Path, slash and terminator need the length plus 2. With one byte less the path still comes
    // out whole, without its slash.
    std::vector<char> large(chemin.size() + 2, '#');
    DonneCheminRessources(large.data(), static_cast<int>(large.size()));
    EXPECT_EQ(std::string(large.data()), chemin + "/");
    plat::Paquet::MetsDossierPrincipal("");
}

TEST_F(Routines, ReferencesNamesAndPaths)
{
    Fichier("dossier/lettre.txt");
    FSRef ref;
    EXPECT_FALSE(DonneFSRefDeChemin(ref, (dossier + "/absent").c_str()));
    ASSERT_TRUE(DonneFSRefDeChemin(ref, (dossier + "/dossier/").c_str()));
    char tampon[1024];
    // The last argument chooses the form of a folder's path: false ends it with a slash, true
    // leaves it bare. The path given to build the reference ended with a slash, which does not
    // show in the bare form.
    EXPECT_EQ(DonneCheminDeFSRef(ref, tampon, sizeof tampon, false), 0);
    EXPECT_EQ(std::string(tampon), dossier + "/dossier/");
    EXPECT_EQ(DonneCheminDeFSRef(ref, tampon, sizeof tampon, true), 0);
    EXPECT_EQ(std::string(tampon), dossier + "/dossier");
    DonneCheminFichierDansDossier(ref, "lettre.txt", tampon);
    EXPECT_EQ(std::string(tampon), dossier + "/dossier/lettre.txt");
    FSRef fichier;
    // The buffer still holds the joined path from the call above, so the file's reference depends
    // on that result.
    ASSERT_TRUE(DonneFSRefDeUniChaine(UniChaine(tampon, UniChaine::kCodageUTF8), fichier));
    FSRef parent;
    EXPECT_EQ(DonneNomDeFSRef(fichier, tampon, sizeof tampon, parent), 0);
    EXPECT_EQ(std::string(tampon), "lettre.txt");
    EXPECT_EQ(parent.chemin, dossier + "/dossier");
    UniChemin u;
    DonneUniCheminDeFSRef(u, fichier);
    EXPECT_EQ(std::string(u.PreteCString(UniChaine::kCodageUTF8)), dossier + "/dossier/lettre.txt");
    plat::URLFichier url;
    ASSERT_TRUE(CreeURLDeChemin(url, UniChaine((dossier + "/dossier/lettre.txt").c_str(), UniChaine::kCodageUTF8)));
    EXPECT_EQ(url.CheminPOSIX(), dossier + "/dossier/lettre.txt");
    // An alias is followed to its end.
    fs::create_symlink(dossier + "/dossier/lettre.txt", dossier + "/lien1");
    // Two links in a row, so that following just one step would stop at lien1 and fail.
    fs::create_symlink(dossier + "/lien1", dossier + "/lien2");
    std::string lien = dossier + "/lien2";
    std::vector<char> c(lien.begin(), lien.end());
    // The path is resolved in place and may grow, so the buffer is made larger than the link's own
    // path and filled with zeros, which also end the string.
    c.resize(1024, 0);
    EXPECT_EQ(ResousAlias(c.data(), static_cast<int>(c.size())), 0);
    // The expected side goes through canonical as well, so a link higher up in the temporary path
    // does not matter.
    EXPECT_EQ(std::string(c.data()), fs::canonical(dossier + "/dossier/lettre.txt").string());
    std::vector<char> absent(1024, 0);
    std::strcpy(absent.data(), (dossier + "/absent").c_str());
    EXPECT_EQ(ResousAlias(absent.data(), 1024), kErrFichierAbsent);
    // The executable's alias.
    std::string alias;
    std::int32_t taille = 0;
    // The size handed back must be the path's length without a terminator.
    EXPECT_EQ(CreeAliasExecutable(alias, taille), 0);
    EXPECT_EQ(taille, static_cast<std::int32_t>(alias.size()));
    EXPECT_TRUE(fs::exists(alias));
}

// The starting folder is level 0. With a limit of 1 its files and those of its direct subfolders
// are visited, but d.txt and f.txt, one level deeper, are not; -1 means no limit.
TEST_F(Routines, ARecursiveWalkToDepthOneVisitsTheFilesOfTwoLevels)
{
    Fichier("a.txt");
    Fichier("b.txt");
    Fichier("sous/c.txt");
    Fichier("sous/profond/d.txt");
    Fichier("autre/e.txt");
    Fichier("autre/profond2/f.txt");
    FSRef racine{dossier};
    // In a recursive walk the folders go to the filter and the visitor sees files only. In a flat
    // walk the visitor receives the folders as items and the filter is not asked.
    const struct {
        bool recursif;
        int max;
        std::set<std::string> attendus;
        std::set<std::string> dossiersVus;
    } cas[] = {
        // The filter is asked before the depth is: the deeper folders reach it.
        {true, 1, {"a.txt", "b.txt", "c.txt", "e.txt"}, {"sous", "autre", "profond", "profond2"}},
        {true, -1, {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}, {"sous", "autre", "profond", "profond2"}},
        {true, 0, {"a.txt", "b.txt"}, {"sous", "autre"}},
        {false, 1, {"a.txt", "b.txt", "sous/", "autre/"}, {}},
    };
    for (const auto& c : cas) {
        // Sets are used because the order in which a folder yields its items is not fixed.
        std::set<std::string> vus;
        std::set<std::string> filtres;
        // Starts at true, so finding false afterwards proves that the walk writes the flag even
        // when nobody stops it.
        bool arrete = true;
        const int statut = ParcoursDossier(
            racine,
            [&](const FSRef& e, bool estDossier, void*) {
                // The slash added here marks what the visitor was told is a folder, so the
                // expected sets check that argument too.
                vus.insert(fs::path(e.chemin).filename().string() + (estDossier ? "/" : ""));
                return true;
            },
            [&](const FSRef& d, void*) {
                filtres.insert(fs::path(d.chemin).filename().string());
                return true;
            },
            nullptr, &arrete, c.recursif, 0, c.max);
        EXPECT_EQ(statut, 0);
        EXPECT_FALSE(arrete);
        EXPECT_EQ(vus, c.attendus) << c.recursif << " " << c.max;
        EXPECT_EQ(filtres, c.dossiersVus) << c.recursif << " " << c.max;
    }
    // The filter keeps a folder out; a visitor stops the walk.
    std::set<std::string> vus;
    // Refusing "sous" also loses the "profond" below it, hence no c.txt and no d.txt. The null
    // stop flag shows that a caller may do without it.
    ParcoursDossier(
        racine,
        [&](const FSRef& e, bool, void*) {
            vus.insert(fs::path(e.chemin).filename().string());
            return true;
        },
        [](const FSRef& d, void*) { return fs::path(d.chemin).filename() != "sous"; }, nullptr, nullptr, true, 0, -1);
    EXPECT_EQ(vus, (std::set<std::string>{"a.txt", "b.txt", "e.txt", "f.txt"}));
    int n = 0;
    bool arrete = false;
    // The visitor answers true for the first item and false for the second, so the count must stay
    // at 2. A requested stop is not an error: the status is 0 and only the flag tells it from a
    // complete walk.
    EXPECT_EQ(ParcoursDossier(
                  racine, [&](const FSRef&, bool, void*) { return ++n < 2; }, nullptr, nullptr, &arrete, true, 0, -1),
              0);
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(arrete);
    // The URL form.
    std::set<std::string> urls;
    // Walking by URL must give the same four files as the walk by reference with the same limit of
    // 1.
    EXPECT_EQ(ParcoursDossierURL(
                  plat::URLFichier::DepuisChemin(dossier),
                  [&](const plat::URLFichier& u, bool, void*) {
                      urls.insert(u.DernierComposant());
                      return true;
                  },
                  nullptr, nullptr, nullptr, true, 0, 1),
              0);
    EXPECT_EQ(urls, (std::set<std::string>{"a.txt", "b.txt", "c.txt", "e.txt"}));
}

TEST_F(Routines, ManyItemsAreWalkedInBatches)
{
    // Three full batches and a partial one of 5: an item lost or repeated where two batches meet,
    // or a dropped last batch, would change the count.
    const int n = 3 * kLotParcours + 5;
    for (int i = 0; i < n; ++i) std::ofstream(dossier + "/f" + std::to_string(i));
    int vus = 0;
    EXPECT_EQ(ParcoursDossier(
                  FSRef{dossier}, [&](const FSRef&, bool, void*) { return ++vus > 0; }, nullptr, nullptr, nullptr,
                  false, 0, -1),
              0);
    EXPECT_EQ(vus, n);
}

// A failed walk must still reset the stop flag, so that a caller does not take the error for a
// stop asked by the visitor.
TEST_F(Routines, WalkingAMissingFolderAnswersItsError)
{
    bool arrete = true;
    int vus = 0;
    EXPECT_EQ(ParcoursDossier(
                  FSRef{dossier + "/absent"}, [&](const FSRef&, bool, void*) { return ++vus > 0; }, nullptr, nullptr,
                  &arrete, true, 0, -1),
              kErrFichierAbsent);
    EXPECT_FALSE(arrete);
    EXPECT_EQ(vus, 0);
}

// The short version in Info.plist comes first, and the 'vers' resource serves only when there is
// none. The steps go from neither to the resource alone to both, so their order matters. Having no
// version is an empty optional, not an empty text.
TEST_F(Routines, ABundleGivesItsShortVersionOrTheOneOfItsResource)
{
    const std::string bundle = dossier + "/Outil.app";
    fs::create_directories(bundle + "/Contents");
    EXPECT_FALSE(DonneVersionBundle(bundle).has_value()) << "no version, no resource file";
    EXPECT_FALSE(DonneVersionBundle(dossier + "/absent.app").has_value());
    EXPECT_FALSE(DonneVersionBundle("").has_value());
    // The 'vers' resource: the counted text 6 bytes in.
    const std::int16_t ref = plat::OuvreFichierRessources(bundle, true);
    ASSERT_NE(ref, -1);
    {
        // The inner block ends the guard's life before the file it was given is closed.
        GardeFichierRessources garde(ref);
        // The byte at index 6 is the count, 5, and the next five are "2.4.1". The 9 and the "x"
        // after them must not get into the version, which a read up to the end would let happen.
        const std::vector<std::uint8_t> vers = {1, 0, 0x80, 0, 0, 0, 5, '2', '.', '4', '.', '1', 9, 'x'};
        EXPECT_EQ(EcrisRessource(vers, static_cast<std::int32_t>(vers.size()), plat::CodeQuatreCar("vers"), 1), 0);
        // The same bytes again change nothing; other bytes replace them.
        EXPECT_EQ(EcrisRessource(vers, static_cast<std::int32_t>(vers.size()), plat::CodeQuatreCar("vers"), 1), 0);
    }
    plat::FermeFichierRessources(ref);
    // The file is closed before this, so the version is read back from what was stored.
    EXPECT_EQ(DonneVersionBundle(bundle).value_or("-"), "2.4.1");
    // The resource is still there, so the 3.0 below can only come from the property list taking
    // precedence over 2.4.1.
    std::ofstream(bundle + "/Contents/Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleShortVersionString</key><string>3.0</string>"
           "<key>CFBundleExecutable</key><string>outil</string>"
           "<key>CFBundleIdentifier</key><string>org.elvorin.outil</string></dict></plist>\n";
    EXPECT_EQ(DonneVersionBundle(bundle).value_or("-"), "3.0");
    // A process whose executable lives in the bundle names it.
    plat::DescriptionProcessus d;
    // The description is filled in by hand and no executable is written to disk, so the bundle has
    // to be found from the executable's path.
    d.pid = 42;
    d.nom = "outil";
    d.cheminExecutable = bundle + "/Contents/MacOS/outil";
    const InfoProcessus info = DonneInfoProcessus(d);
    EXPECT_EQ(info.at("BundlePath"), bundle);
    EXPECT_EQ(info.at("CFBundleIdentifier"), "org.elvorin.outil");
    d.cheminExecutable = dossier + "/ailleurs/outil";
    // Outside a bundle the key is missing altogether; a caller must test for it, since at() would
    // throw.
    EXPECT_EQ(DonneInfoProcessus(d).count("BundlePath"), 0u);
}

// The first write stores 2 of the vector's 4 bytes. The second passes the same vector with length
// 4, which differs from what is stored, so resource 5 is replaced and not doubled.
TEST_F(Routines, EcrisRessourceAddsThenReplacesWhenTheBytesDiffer)
{
    const std::int16_t ref = plat::OuvreFichierRessources(dossier + "/doc", true);
    ASSERT_NE(ref, -1);
    {
        GardeFichierRessources garde(ref);
        const std::vector<std::uint8_t> a = {1, 2, 3, 4};
        EXPECT_EQ(EcrisRessource(a, 2, plat::CodeQuatreCar("DATA"), 5), 0);
        std::vector<std::uint8_t> lus;
        ASSERT_TRUE(plat::LisRessource(plat::CodeQuatreCar("DATA"), 5, lus));
        EXPECT_EQ(lus, (std::vector<std::uint8_t>{1, 2})) << "the first `longueur` bytes";
        EXPECT_EQ(EcrisRessource(a, 4, plat::CodeQuatreCar("DATA"), 5), 0);
        // The vector still holds the two bytes of the first read; the comparison with all four
        // also shows that reading replaces its content.
        ASSERT_TRUE(plat::LisRessource(plat::CodeQuatreCar("DATA"), 5, lus));
        EXPECT_EQ(lus, a);
    }
    plat::FermeFichierRessources(ref);
}

TEST_F(Routines, TheProcessesAreWalkedAndThisOneIsFound)
{
    int trouves = 0;
    // The first function chooses the processes and the second acts on those chosen. The pid
    // reaches the first as text in the map and the second as the low half of the serial number.
    ParcoursProcessus([](const InfoProcessus& i) { return i.at("pid") == std::to_string(getpid()); },
                      [&](const plat::ProcessSerialNumber& psn) {
                          EXPECT_EQ(psn.lowLongOfPSN, static_cast<std::uint32_t>(getpid()));
                          ++trouves;
                      });
    EXPECT_EQ(trouves, 1);
    // A default-built serial number must be refused as a bad parameter, not taken as the name of
    // some process.
    EXPECT_EQ(TueProcessus(plat::ProcessSerialNumber{}), kErrParametre);
}

TEST_F(Routines, DocumentsAndURLsOpenThroughTheBrowser)
{
    std::vector<std::string> ouvertes;
    // The opener is replaced by one that notes the address and reports success, so nothing is
    // really opened. It holds a reference to the local list, so the former opener must be back in
    // place before the test ends.
    auto ancien = plat::MetsOuvreurURL([&](const std::string& u) {
        ouvertes.push_back(u);
        return true;
    });
    Fichier("lettre.txt");
    const FSRef refs[] = {FSRef{dossier + "/lettre.txt"}, FSRef{dossier + "/absent"}};
    EXPECT_EQ(OuvreDocuments(1, refs), 0);
    // The missing second document makes the call fail, yet the first has already been opened; that
    // is why the letter appears twice in the list below.
    EXPECT_EQ(OuvreDocuments(2, refs), kErrFichierAbsent);
    EXPECT_EQ(OuvreURL(UniChaine("https://example.org/", UniChaine::kCodageUTF8)), 0);
    // An empty address fails before it reaches the opener: the list has no entry for it.
    EXPECT_EQ(OuvreURL(""), kErrParametre);
    EXPECT_EQ(ouvertes, (std::vector<std::string>{"file://" + dossier + "/lettre.txt",
                                                  "file://" + dossier + "/lettre.txt", "https://example.org/"}));
    plat::MetsOuvreurURL(ancien);
}

TEST_F(Routines, TimesAndMemory)
{
    // The argument is the number of units per second, so 1000 asks for milliseconds.
    const std::uint64_t t0 = DonneTempsFil(1000);
    // Work until the thread has used 50 ms (the process's clock counts in
    // hundredths of a second).
    volatile std::uint64_t x = 0;
    // The limit of 1000 rounds ends the loop even if the thread's clock stands still, and the
    // volatile counter keeps the work from being optimised away.
    for (int tour = 0; tour < 1000 && DonneTempsFil(1000) < t0 + 50; ++tour)
        for (int i = 0; i < 1000000; ++i) x = x + static_cast<std::uint64_t>(i);
    EXPECT_GE(DonneTempsFil(1000), t0 + 50) << "the thread's time goes on while it works";
    EXPECT_GT(DonneTempsProcessus(1000), 0u);
    // Ticks count sixtieths of a second. The two clocks are read one after the other, so a second
    // of difference is allowed.
    EXPECT_NEAR(DonneTicksSecondes(), static_cast<double>(DonneTicks()) / 60.0, 1.0);
    EXPECT_GT(DonneMemoireVirtuelle(), 0u);
    EXPECT_GT(DonneMemoireResidente(), 0u);
    EXPECT_LE(DonneMemoireResidente(), DonneMemoireVirtuelle());
    // Memory can change between the two readings; a thousandth of 2^30 bytes, about 1 MB, is
    // tolerated.
    EXPECT_NEAR(DonneMemoireVirtuelleGo(), static_cast<double>(DonneMemoireVirtuelle()) / (1 << 30), 1e-3);
    EXPECT_GT(DonneMemoireResidenteGo(), 0.0);
}

// The day itself still counts as valid: a date is past only once its day is over.
TEST_F(Routines, TodayIsNotPast)
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    // The tm structure counts years from 1900 and months from 0, while the tested function takes
    // calendar numbers.
    const int a = local.tm_year + 1900;
    const int m = local.tm_mon + 1;
    const int j = local.tm_mday;
    EXPECT_FALSE(DateEstPassee(a, m, j));
    EXPECT_TRUE(DateEstPassee(a - 1, m, j));
    EXPECT_TRUE(DateEstPassee(2000, 1, 1));
    EXPECT_FALSE(DateEstPassee(a + 1, 1, 1));
}

}  // namespace
