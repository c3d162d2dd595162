// The application's location record in the user's preferences folder (made,
// replaced, left alone when already equal) and the dictionary requests that
// come as one plain text: its fields and their runs of "%", its version,
// its groups by language, and texts cut at their bounds.

#include "app/shell/PreferencesGenerales.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "platform/sys/AttributsMac.h"

namespace {

namespace fs = std::filesystem;

constexpr plat::OSType kPAV = plat::CodeQuatreCar("PAV ");

struct Ouverture {
    int sorte;
    std::string mot;  // UTF-8
};

// An instance whose dictionaries window is a record of what it was asked.
struct Requetes {
    std::vector<Ouverture> ouvertures;
    PreferencesGenerales prefs{[this](int sorte, const UniChaine& mot) {
        ouvertures.push_back({sorte, mot.PreteCString(UniChaine::kCodageUTF8)});
    }};
};

TEST(PreferencesGenerales, FieldsEndAtAnOddRunOfPercents)
{
    const char* texte = "412%fr%a%%b%un%deux";
    const char* curseur = texte;
    std::vector<std::string> champs;
    char champ[PreferencesGenerales::kTailleChamp];
    while (*curseur != '\0') {
        PreferencesGenerales::LisChamp(curseur, champ, sizeof champ);
        champs.emplace_back(champ);
    }
    EXPECT_EQ(champs, (std::vector<std::string>{"412", "fr", "a%b", "un", "deux"}));

    struct Cas {
        const char* texte;
        const char* champ;
        const char* reste;
    };
    for (const Cas& c : {Cas{"a%%%b", "a%", "b"}, Cas{"a%%%%b%c", "a%%b", "c"}, Cas{"%x", "", "x"},
                         Cas{"ab%%", "ab%", ""}, Cas{"", "", ""}, Cas{"abc", "abc", ""}}) {
        const char* k = c.texte;
        PreferencesGenerales::LisChamp(k, champ, sizeof champ);
        EXPECT_STREQ(champ, c.champ) << c.texte;
        EXPECT_STREQ(k, c.reste) << c.texte;
    }
    // A field longer than its buffer is cut, the rest of it skipped.
    const char* long_ = "abcdefgh%suite";
    char petit[4];
    PreferencesGenerales::LisChamp(long_, petit, sizeof petit);
    EXPECT_STREQ(petit, "abc");
    EXPECT_STREQ(long_, "suite");
}

TEST(PreferencesGenerales, TheWordOfThePreferredLanguage)
{
    struct Cas {
        const char* texte;
        int generation;
        const char* mot;  // null: the window without a word
    };
    for (const Cas& c : {
             Cas{"412%fr%a%%b%un%deux", 2, "deux"},
             // The second word empty: the first.
             Cas{"312%fr%x%  premier%", 1, "premier"},
             Cas{"312%fr%x%un%  deux", 1, "deux"},
             // Another language first, then French.
             Cas{"312%esp%x%uno%dos%fr%y%  trois", 1, "trois"},
             Cas{"412%esp%x%uno%dos%z%fr%y%trois", 2, "trois"},
             Cas{"312%ESP%x%uno%dos%FR%y%trois", 1, "trois"},
             // No group in French: the first group's word.
             Cas{"312%ang%x%one%two", 1, "two"},
             Cas{"312%esp%x%uno%dos%itl%y%tre", 1, "dos"},
             // An unknown code counts as French.
             Cas{"312%de%x%eins%zwei", 1, "zwei"},
             // The version is every digit of the first field.
             Cas{"v3.1.2%fr%x%un%deux", 1, "deux"},
             // The normalisation before an outside lookup.
             Cas{"312%fr%x%un%l'arbre", 1, "arbre"},
             // Versions out of range.
             Cas{"299%fr%x%un%deux", 0, nullptr},
             Cas{"500%fr%x%un%deux", 0, nullptr},
             Cas{"%fr%x%un%deux", 0, nullptr},
             Cas{"", 0, nullptr},
             Cas{"000000000000000412%fr%x%un%deux", 0, nullptr},
             Cas{"00000000000000412%fr%x%un%deux", 2, "deux"},
         }) {
        Requetes r;
        r.prefs.TraiteRequete(c.texte);
        ASSERT_EQ(r.ouvertures.size(), 1u) << c.texte;
        EXPECT_EQ(r.ouvertures[0].sorte, 1) << c.texte;
        EXPECT_EQ(r.ouvertures[0].mot, c.mot != nullptr ? c.mot : "") << c.texte;
        EXPECT_EQ(r.prefs.maGeneration, c.generation) << c.texte;
    }
}

TEST(PreferencesGenerales, TheRequestIsCutAtItsBound)
{
    // The word stands past byte 2,048: it is not read.
    std::string texte = "312%fr%x%un%";
    texte += std::string(2048 - texte.size(), ' ');
    texte += "deux";
    Requetes r;
    r.prefs.TraiteRequete(texte.c_str());
    ASSERT_EQ(r.ouvertures.size(), 1u);
    EXPECT_EQ(r.ouvertures[0].mot, "un");

    // A word longer than its buffer is cut to it.
    const std::string mot(1000, 'a');
    Requetes longue;
    longue.prefs.TraiteRequete(("312%fr%x%" + mot).c_str());
    ASSERT_EQ(longue.ouvertures.size(), 1u);
    EXPECT_EQ(longue.ouvertures[0].mot, std::string(PreferencesGenerales::kTailleChamp - 1, 'a'));

    Requetes nulle;
    nulle.prefs.TraiteRequete(nullptr);
    ASSERT_EQ(nulle.ouvertures.size(), 1u);
    EXPECT_EQ(nulle.ouvertures[0].mot, "");
}

// A preferences folder of the test's own.
class EmplacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* ancien = std::getenv("XDG_CONFIG_HOME");
        if (ancien != nullptr) monAncien = ancien;
        aAncien = ancien != nullptr;
        dossier = fs::temp_directory_path() / ("prefs-generales-" + std::to_string(getpid()));
        fs::remove_all(dossier);
        setenv("XDG_CONFIG_HOME", (dossier / "config").c_str(), 1);
    }
    void TearDown() override
    {
        if (aAncien) {
            setenv("XDG_CONFIG_HOME", monAncien.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        fs::remove_all(dossier);
    }
    static std::vector<std::uint8_t> Executable()
    {
        const std::string chemin = fs::read_symlink("/proc/self/exe").string();
        return {chemin.begin(), chemin.end()};
    }
    static std::vector<std::uint8_t> Enregistrement()
    {
        std::vector<std::uint8_t> donnees;
        const std::int16_t ref = plat::OuvreFichierRessources(PreferencesGenerales::CheminFichier(), false);
        if (ref < 0) return {};
        plat::LisRessource(kPAV, 1, donnees);
        plat::FermeFichierRessources(ref);
        return donnees;
    }

    fs::path dossier;
    std::string monAncien;
    bool aAncien = false;
};

TEST_F(EmplacementTest, TheRecordIsMadeThenLeftWhenEqual)
{
    const std::string chemin = PreferencesGenerales::CheminFichier();
    EXPECT_EQ(chemin, (dossier / "config" / "elvorin" / "Préfs générales d’Elvorin").string());
    PreferencesGenerales prefs([](int, const UniChaine&) {});
    ASSERT_TRUE(prefs.EnregistreEmplacement());
    EXPECT_EQ(Enregistrement(), Executable());
    plat::OSType type = 0, createur = 0;
    if (plat::DonneTypeCreateur(chemin, &type, &createur)) {
        EXPECT_EQ(type, 0x50728E66u);
        EXPECT_EQ(createur, plat::CodeQuatreCar("TeQX"));
    }
    // The same record again: the file is not written.
    const std::string ressources = plat::CheminFichierRessources(chemin);
    const auto ancienne = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(ressources, ancienne);
    ASSERT_TRUE(prefs.EnregistreEmplacement());
    EXPECT_EQ(fs::last_write_time(ressources), ancienne);
    // No resource file is left open nor current.
    EXPECT_EQ(plat::FichierRessourcesCourant(), -1);
}

TEST_F(EmplacementTest, AnotherRecordIsReplacedAndOtherResourcesKept)
{
    const std::string chemin = PreferencesGenerales::CheminFichier();
    fs::create_directories(fs::path(chemin).parent_path());
    {
        std::ofstream(chemin).put('\0');
    }
    const std::int16_t ref = plat::OuvreFichierRessources(chemin, true);
    ASSERT_GE(ref, 0);
    ASSERT_EQ(plat::AjouteRessource(kPAV, 1, {'/', 'a', 'i', 'l', 'l', 'e', 'u', 'r', 's'}, ""), 0);
    ASSERT_EQ(plat::AjouteRessource(plat::CodeQuatreCar("STR "), 2, {'x'}, "autre"), 0);
    // The file current before stays current after.
    PreferencesGenerales prefs([](int, const UniChaine&) {});
    ASSERT_TRUE(prefs.EnregistreEmplacement());
    EXPECT_EQ(plat::FichierRessourcesCourant(), ref);
    plat::FermeFichierRessources(ref);
    EXPECT_EQ(Enregistrement(), Executable());
    const std::int16_t relu = plat::OuvreFichierRessources(chemin, false);
    std::vector<std::uint8_t> autre;
    EXPECT_TRUE(plat::LisRessource(plat::CodeQuatreCar("STR "), 2, autre));
    plat::FermeFichierRessources(relu);
    EXPECT_EQ(autre, std::vector<std::uint8_t>{'x'});
}

TEST_F(EmplacementTest, AFolderThatCannotBeMadeIsAFailure)
{
    // The configuration folder is a file.
    fs::create_directories(dossier);
    {
        std::ofstream((dossier / "config").string()) << "x";
    }
    PreferencesGenerales prefs([](int, const UniChaine&) {});
    EXPECT_FALSE(prefs.EnregistreEmplacement());
    // Initialise goes on without the record.
    prefs.maGeneration = 2;
    prefs.Initialise(3);
    EXPECT_EQ(prefs.maLangue, 3);
    EXPECT_EQ(prefs.maGeneration, 0);
}

TEST_F(EmplacementTest, TheProcessInstanceIsFrenchAndRecordsAtOnce)
{
    ASSERT_EQ(PreferencesGenerales::DonneInstance(), nullptr);
    PreferencesGenerales& prefs = PreferencesGenerales::Assure();
    EXPECT_EQ(&PreferencesGenerales::Assure(), &prefs);
    EXPECT_EQ(prefs.maLangue, 1);
    EXPECT_EQ(prefs.maGeneration, 0);
    EXPECT_EQ(Enregistrement(), Executable());
    PreferencesGenerales::Detruis();
    EXPECT_EQ(PreferencesGenerales::DonneInstance(), nullptr);
}

}  // namespace
