/*
 * Exercises stored preferences at three levels: the property-list text that carries a value, the
 * domain that keeps values in a file, and the typed reads that look at user values before
 * registered defaults. One sample value, mixing booleans, numbers, text, data, a list and a
 * dictionary, goes through both the text and the file. Changes stay in a domain's memory until
 * Synchronise, so the tests open the same file with a second object to see what was really saved.
 * The privileged writer and the system folder are process-wide, and the test that changes them
 * also puts them back.
 */
#include "platform/defaults/PreferencesUtilisateur.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <limits>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/defaults/ListeProprietes.h"

using plat::DomainePreferences;
using plat::PreferencesUtilisateur;
using plat::ValeurPref;

namespace {

// Temporary directory that lives as long as the object; the names given to Lis and Ecris are
// relative to it. Declared first in a test, it is destroyed after the domains that use it.
class Dossier {
public:
    Dossier()
    {
        char modele[] = "/tmp/elvorin-defaults-XXXXXX";
        monChemin = ::mkdtemp(modele);
    }
    ~Dossier() { std::filesystem::remove_all(monChemin); }
    const std::string& Chemin() const { return monChemin; }
    // A missing file reads as an empty string, with no error of its own.
    std::string Lis(const std::string& nom) const
    {
        std::ifstream f(monChemin + "/" + nom, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void Ecris(const std::string& nom, const std::string& texte) const
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a domain opens it.
        std::ofstream(monChemin + "/" + nom, std::ios::binary) << texte;
    }

private:
    std::string monChemin;
};

// Builds a new value at each call, so comparing two of them compares contents and not shared
// storage.
ValeurPref Exemple()
{
    ValeurPref::Dictionnaire d;
    d["oui"] = ValeurPref::Booleen(true);
    d["non"] = ValeurPref::Booleen(false);
    // This is -(2^53 + 1), which a double cannot hold: a trip through a real would bring back
    // ...992 instead of ...993.
    d["n"] = ValeurPref::Entier(-9007199254740993LL);
    d["r"] = ValeurPref::Reel(0.61176470588);
    // Holds what the markup must escape, a carriage return that an XML parser would turn into a
    // line feed if it stood raw in the text, and characters of several bytes.
    d["texte"] = ValeurPref::Chaine("«Guillemets» & <balises>\r\n\tété");
    d["octets"] = ValeurPref::Donnees({0, 1, 2, 0xFF, 0x80});
    // Empty data has to come back as data of length 0, still a member of the dictionary.
    d["vide"] = ValeurPref::Donnees({});
    d["liste"] = ValeurPref::DeTableau(
        {ValeurPref::Entier(3), ValeurPref::DeDictionnaire({{"objet", ValeurPref::Chaine("x")}})});
    return ValeurPref::DeDictionnaire(std::move(d));
}

}  // namespace

TEST(ListeProprietes, EveryKindSurvivesWritingAndReading)
{
    std::string texte;
    ASSERT_TRUE(plat::EcrisListeProprietes(Exemple(), texte));
    ValeurPref lue;
    ASSERT_TRUE(plat::LisListeProprietes(texte.data(), texte.size(), &lue));
    EXPECT_EQ(lue, Exemple());
    // Data of every length from 0 to 5 bytes (base64 padding).
    for (std::size_t n = 0; n <= 5; ++n) {
        // Lengths 0 to 5 meet each remainder by 3 twice: 1 byte takes two padding signs, 2 bytes
        // take one, 3 bytes none.
        std::vector<std::uint8_t> o(n, 0xA5);
        ValeurPref v;
        ASSERT_TRUE(plat::DesarchiveValeur(plat::ArchiveValeur(ValeurPref::Donnees(o)), &v));
        EXPECT_EQ(v.DonneDonnees(), o);
    }
}

// The reals the property list carries by name read back as the same values:
// a NaN equals itself (and any NaN), the infinities and -0 stay what they
// were, and a NaN is no other real.
TEST(ListeProprietes, NonFiniteRealsReadBackAsTheSameValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double r : {nan, -nan, inf, -inf, -0.0, 0.5}) {
        const ValeurPref v = ValeurPref::DeDictionnaire({{"r", ValeurPref::Reel(r)}});
        // Comparing the doubles with == alone would make a value holding a NaN differ from itself.
        EXPECT_EQ(v, v) << r;
        ValeurPref lue;
        ASSERT_TRUE(plat::DesarchiveValeur(plat::ArchiveValeur(v), &lue)) << r;
        EXPECT_EQ(lue, v) << r;
    }
    EXPECT_EQ(ValeurPref::Reel(nan), ValeurPref::Reel(-nan));
    EXPECT_NE(ValeurPref::Reel(nan), ValeurPref::Reel(0.0));
    // Asked in both orders, since a special case for NaN that looks at one side only would make
    // equality lopsided.
    EXPECT_NE(ValeurPref::Reel(0.0), ValeurPref::Reel(nan));
    EXPECT_NE(ValeurPref::Reel(inf), ValeurPref::Reel(-inf));
}

TEST(ListeProprietes, RefusesWhatXmlCannotCarry)
{
    std::string texte = "avant";
    // The literal is split because a hexadecimal escape takes as many digits as follow: "\x01b"
    // would be the single character 0x1B.
    EXPECT_FALSE(plat::EcrisListeProprietes(ValeurPref::Chaine(std::string("a\x01") + "b"), texte));
    // 0xC3 opens a two-byte UTF-8 sequence that never comes.
    EXPECT_FALSE(plat::EcrisListeProprietes(ValeurPref::Chaine("\xC3"), texte));
    EXPECT_FALSE(plat::EcrisListeProprietes(ValeurPref(), texte));
    // A refusal leaves the caller's text as it was, with no half-written list in it.
    EXPECT_EQ(texte, "avant");
}

TEST(ListeProprietes, RejectsDamagedAndHostileTexts)
{
    // Each text breaks one rule: a key with no value, a value with no key, an integer above
    // 9223372036854775807, two root values, a declared entity, a tag closed out of order, and so
    // on.
    const char* cas[] = {
        "",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><integer>1</integer></dict></plist>",
        "<plist><integer>12x</integer></plist>",
        "<plist><integer>99999999999999999999</integer></plist>",
        "<plist><data>@@@@</data></plist>",
        "<plist><date>2020-01-01T00:00:00Z</date></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<racine><string>a</string></racine>",
        "<!DOCTYPE plist [<!ENTITY e \"x\">]><plist><string>&e;</string></plist>",
        "<plist><dict><key>a</key><string>non fermé</dict></plist>",
    };
    for (const char* t : cas) {
        // The 7 is a marker: a reader that cleared or partly filled the result before failing
        // would be caught by the comparison below.
        ValeurPref v = ValeurPref::Entier(7);
        EXPECT_FALSE(plat::LisListeProprietes(t, std::strlen(t), &v)) << t;
        EXPECT_EQ(v, ValeurPref::Entier(7));
    }
    // Nesting beyond the limit.
    std::string profond = "<plist>";
    // The tags are balanced, so depth is the only ground for refusing this text.
    for (int i = 0; i < 200; ++i) profond += "<array>";
    for (int i = 0; i < 200; ++i) profond += "</array>";
    profond += "</plist>";
    ValeurPref v;
    EXPECT_FALSE(plat::LisListeProprietes(profond.data(), profond.size(), &v));
}

TEST(DomainePreferences, SavesAsAPropertyListAndReadsItBack)
{
    Dossier d;
    {
        // The Preferences folder does not exist yet and has to be made on the way to the save. The
        // inner block destroys this object before the file is looked at.
        DomainePreferences domaine("ca.quorel.Elvorin", d.Chemin() + "/Preferences");
        // A file that is simply absent does not count as damaged.
        EXPECT_FALSE(domaine.EstAbime());
        domaine.Mets("reglages", Exemple());
        domaine.Mets("effacee", ValeurPref::Entier(1));
        // Removed before the save, the key must not reach the file; the reread at the end looks
        // for it.
        domaine.Enleve("effacee");
        ASSERT_TRUE(domaine.Synchronise());
    }
    EXPECT_NE(d.Lis("Preferences/ca.quorel.Elvorin.plist").find("<key>reglages</key>"), std::string::npos);
    struct stat etat {};
    ASSERT_EQ(::stat((d.Chemin() + "/Preferences/ca.quorel.Elvorin.plist").c_str(), &etat), 0);
    // The mask drops the file type bits; what is left must be read and write for the owner alone.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    DomainePreferences relu("ca.quorel.Elvorin", d.Chemin() + "/Preferences");
    ASSERT_NE(relu.Donne("reglages"), nullptr);
    EXPECT_EQ(*relu.Donne("reglages"), Exemple());
    EXPECT_EQ(relu.Donne("effacee"), nullptr);
}

TEST(DomainePreferences, KeepsADamagedFileAsideBeforeOverwritingIt)
{
    Dossier d;
    d.Ecris("dom.plist", "ceci n'est pas une liste");
    DomainePreferences domaine("dom", d.Chemin());
    // The text is no property list, so the domain starts empty and remembers the damage. The save
    // below then puts the old bytes in dom.plist.abime before the new list takes their place.
    EXPECT_TRUE(domaine.EstAbime());
    EXPECT_TRUE(domaine.DonneTout().empty());
    domaine.Mets("a", ValeurPref::Booleen(true));
    ASSERT_TRUE(domaine.Synchronise());
    EXPECT_EQ(d.Lis("dom.plist.abime"), "ceci n'est pas une liste");
    // A new object can read the key, so the file written over the damaged one is a sound list.
    EXPECT_TRUE(DomainePreferences("dom", d.Chemin()).Donne("a")->DonneBooleen());
}

TEST(DomainePreferences, SynchroniseReadsChangesMadeByAnotherWriter)
{
    Dossier d;
    DomainePreferences a("dom", d.Chemin());
    // Both objects open the domain before any file exists, so what b saves is unknown to a until a
    // synchronises in its turn.
    DomainePreferences b("dom", d.Chemin());
    b.Mets("cle", ValeurPref::Chaine("b"));
    ASSERT_TRUE(b.Synchronise());
    EXPECT_EQ(a.Donne("cle"), nullptr);
    ASSERT_TRUE(a.Synchronise());
    ASSERT_NE(a.Donne("cle"), nullptr);
    EXPECT_EQ(a.Donne("cle")->DonneChaine(), "b");
}

TEST(DomainePreferences, ReadOnlyAndNamelessDomainsNeverWrite)
{
    Dossier d;
    // With true as the third argument a change is accepted in memory, but Synchronise answers
    // false and creates nothing.
    DomainePreferences seul("dom", d.Chemin(), true);
    seul.Mets("a", ValeurPref::Entier(1));
    EXPECT_FALSE(seul.Synchronise());
    EXPECT_FALSE(std::filesystem::exists(d.Chemin() + "/dom.plist"));
    // Such names would designate a folder or reach into another one. The domain then has no path,
    // which is what makes its save fail.
    for (const char* nom : {"", ".", "..", "a/b"}) {
        DomainePreferences sansFichier(nom, d.Chemin());
        EXPECT_TRUE(sansFichier.Chemin().empty()) << nom;
        sansFichier.Mets("a", ValeurPref::Entier(1));
        EXPECT_FALSE(sansFichier.Synchronise());
    }
}

TEST(PreferencesUtilisateur, UserValuesOverRegisteredDefaultsWithTypedReads)
{
    Dossier d;
    PreferencesUtilisateur prefs("app", d.Chemin());
    prefs.EnregistreDefaut("couleur", ValeurPref::Donnees({1, 2}));
    prefs.EnregistreDefaut("n", ValeurPref::Entier(4));
    EXPECT_EQ(prefs.DonneDonnees("couleur"), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(prefs.DonneEntier("n"), 4);
    prefs.Mets("n", ValeurPref::Chaine("douze"));
    // A user value of the wrong kind still hides the default: the read answers nothing rather than
    // falling back to the registered 4.
    EXPECT_EQ(prefs.DonneEntier("n"), std::nullopt);
    EXPECT_EQ(prefs.DonneChaine("n"), "douze");
    prefs.Mets("b", ValeurPref::Booleen(true));
    EXPECT_EQ(prefs.DonneBooleen("b"), true);
    // A boolean also reads as an integer, true giving 1, whereas the text above was not converted.
    EXPECT_EQ(prefs.DonneEntier("b"), 1);
    prefs.Enleve("n");
    // Removing the user value uncovers the registered default again.
    EXPECT_EQ(prefs.DonneEntier("n"), 4);
    ASSERT_TRUE(prefs.Synchronise());
    // The registration domain is never saved.
    EXPECT_EQ(d.Lis("app.plist").find("couleur"), std::string::npos);
    EXPECT_EQ(prefs.DonneTableau("b"), nullptr);
    EXPECT_EQ(prefs.DonneDictionnaire("absente"), nullptr);
}

TEST(EcrivainPrivilegie, RefusesUnlessAnotherIsInstalled)
{
    EXPECT_FALSE(plat::DonneEcrivainPrivilegie().EcrisDomaineProtege("d.secure", "moi", ValeurPref::Entier(1)));
    struct Accepte : plat::EcrivainPrivilegie {
        bool EcrisDomaineProtege(const std::string&, const std::string&, const ValeurPref&) override { return true; }
    } accepte;
    // Installing returns the writer it replaces; null stands for the built-in one, which refuses.
    EXPECT_EQ(plat::InstalleEcrivainPrivilegie(&accepte), nullptr);
    EXPECT_TRUE(plat::DonneEcrivainPrivilegie().EcrisDomaineProtege("d.secure", "moi", ValeurPref::Entier(1)));
    // The built-in writer must be put back before the test ends, as accepte is a local object and
    // the process would keep a pointer to it.
    EXPECT_EQ(plat::InstalleEcrivainPrivilegie(nullptr), &accepte);
    plat::MetsDossierPreferencesSysteme("/chemin/essai");
    EXPECT_EQ(plat::DossierPreferencesSysteme(), "/chemin/essai");
    // The folder is shared by the whole process, so the test leaves it at its default for those
    // that follow.
    plat::MetsDossierPreferencesSysteme("");
    EXPECT_EQ(plat::DossierPreferencesSysteme(), "/etc/elvorin/preferences");
}

TEST(ListeProprietes, DamagedCopiesOfAListNeverCrashTheReader)
{
    std::string texte;
    ASSERT_TRUE(plat::EcrisListeProprietes(Exemple(), texte));
    // The seed is fixed, so each run damages the list in the same 3000 ways and a failure can be
    // replayed.
    std::uint32_t graine = 25;
    auto alea = [&graine] {
        graine = graine * 1664525u + 1013904223u;
        // The product wraps modulo 2^32. The low bits of such a generator repeat after a few
        // steps, and the shift drops eight of them.
        return graine >> 8;
    };
    int lues = 0;
    for (int essai = 0; essai < 3000; ++essai) {
        std::string copie = texte;
        const int changements = 1 + static_cast<int>(alea() % 4);
        for (int k = 0; k < changements; ++k) {
            const std::size_t i = alea() % copie.size();
            switch (alea() % 3) {
                case 0: copie[i] = static_cast<char>(alea()); break;
                // erase stops at the end of the string, so a length that runs past it is harmless;
                // i itself is below the size.
                case 1: copie.erase(i, 1 + alea() % 8); break;
                default: copie.insert(i, 1, "<>&/\"="[alea() % 6]);
            }
            // An empty copy would make the next change compute a remainder by zero.
            if (copie.empty()) copie = "x";
        }
        ValeurPref v;
        if (plat::LisListeProprietes(copie.data(), copie.size(), &v)) {
            ++lues;
            std::string reecrit;
            // Whatever was read can be written back, or is refused cleanly.
            plat::EcrisListeProprietes(v, reecrit);
        }
    }
    // Damage inside a text value can leave a readable list, so some copies may be accepted; only
    // accepting the whole lot is a failure.
    EXPECT_LT(lues, 3000);
}
