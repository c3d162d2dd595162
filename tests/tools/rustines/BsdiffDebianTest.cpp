// Patches made by Debian's bsdiff 4.3: the applier rebuilds from each the
// same bytes as Debian's bspatch, on files of the shapes a release gives
// (lines inserted and removed in a text, blocks of a binary moved back and
// forth, a file grown from one byte, a file cut to one byte), and refuses a
// patch of bsdiff cut short as bspatch does; cut inside the last bzip2
// stream's trailer (its check), the patch is still applied by bspatch, which
// stops reading once it has its bytes, and refused here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "tests/base/io/OutilsFichiersTest.h"
#include "tests/tools/rustines/BsdiffDebian.h"
#include "tests/tools/rustines/EcrivainBsdiff.h"
#include "tools/rustines/Bsdiff40.h"

namespace {

namespace fs = std::filesystem;
using essai::Octets;

using outils_fichiers::EcrisFichier;
using outils_fichiers::LisOctets;

Octets Texte(const std::string& s)
{
    return Octets(s.begin(), s.end());
}

// A text of `lignes` numbered lines.
Octets Lignes(int lignes, const std::string& ajout)
{
    std::string s;
    for (int i = 0; i < lignes; ++i)
        s += "ligne " + std::to_string(i) + " du fichier de réglages" + (i % 7 == 3 ? ajout : "") + "\n";
    return Texte(s);
}

Octets Hasard(std::size_t taille, std::uint32_t graine)
{
    std::mt19937 hasard(graine);
    Octets o(taille);
    for (auto& x : o) x = static_cast<std::uint8_t>(hasard());
    return o;
}

// A binary whose blocks of 4 KB are moved: the last ones first, a few
// bytes changed in each, so that the patch seeks backwards and forwards.
Octets BlocsDeplaces(const Octets& ancien)
{
    const std::size_t bloc = 4096;
    Octets nouveau;
    for (std::size_t debut = (ancien.size() / bloc) * bloc;; debut -= bloc) {
        const std::size_t fin = std::min(ancien.size(), debut + bloc);
        nouveau.insert(nouveau.end(), ancien.begin() + static_cast<std::ptrdiff_t>(debut),
                       ancien.begin() + static_cast<std::ptrdiff_t>(fin));
        if (fin > debut) nouveau[nouveau.size() - (fin - debut) / 2] ^= 0x5a;
        if (debut == 0) break;
    }
    return nouveau;
}

class BsdiffDebian : public testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-bsdiff-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        monDossier = modele;
    }
    void TearDown() override { fs::remove_all(monDossier); }

    // Debian's patch from `ancien` to `nouveau`.
    Octets RustineDebian(const Octets& ancien, const Octets& nouveau)
    {
        EcrisFichier(monDossier / "ancien", ancien);
        EcrisFichier(monDossier / "nouveau", nouveau);
        EXPECT_EQ(essai::LanceOutilDebian(ELVORIN_BSDIFF,
                                          {(monDossier / "ancien").string(), (monDossier / "nouveau").string(),
                                           (monDossier / "rustine").string()}),
                  0);
        return LisOctets(monDossier / "rustine");
    }

    // Debian's bspatch on `rustine`: its status and the file it wrote.
    int BspatchDebian(const Octets& ancien, const Octets& rustine, Octets& sortie)
    {
        EcrisFichier(monDossier / "ancien", ancien);
        EcrisFichier(monDossier / "rustine", rustine);
        fs::remove(monDossier / "sortie");
        const int statut = essai::LanceOutilDebian(
            ELVORIN_BSPATCH,
            {(monDossier / "ancien").string(), (monDossier / "sortie").string(), (monDossier / "rustine").string()});
        sortie = LisOctets(monDossier / "sortie");
        return statut;
    }

    fs::path monDossier;
};

#if defined(ELVORIN_BSDIFF) && defined(ELVORIN_BSPATCH)

TEST_F(BsdiffDebian, LesMemesOctetsQueBspatch)
{
    const Octets binaire = Hasard(200000, 7);
    Octets binaireModifie = binaire;
    for (std::size_t i = 0; i < binaireModifie.size(); i += 997) binaireModifie[i] ^= 0x11;
    const struct {
        const char* nom;
        Octets ancien;
        Octets nouveau;
    } cas[] = {
        {"texte, lignes changées et ajoutées", Lignes(3000, ""), Lignes(3200, " (modifiée)")},
        {"texte, lignes retirées", Lignes(3000, " (ancienne)"), Lignes(1000, "")},
        {"binaire, octets changés", binaire, binaireModifie},
        {"binaire, blocs déplacés", binaire, BlocsDeplaces(binaire)},
        // Debian's bsdiff maps both files and cannot read an empty one.
        {"fichier d'un octet agrandi", Texte("l"), Lignes(200, "")},
        {"fichier réduit à un octet", Lignes(200, ""), Texte("\n")},
        {"fichier identique", Lignes(500, ""), Lignes(500, "")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Octets rustine = RustineDebian(c.ancien, c.nouveau);
        ASSERT_GE(rustine.size(), 32u);
        Octets deBspatch;
        ASSERT_EQ(BspatchDebian(c.ancien, rustine, deBspatch), 0);
        Octets obtenu;
        std::string cause;
        ASSERT_TRUE(outils::AppliqueBsdiff40(c.ancien, rustine, obtenu, cause)) << cause;
        EXPECT_EQ(obtenu, deBspatch);
        EXPECT_EQ(obtenu, c.nouveau);
    }
}

TEST_F(BsdiffDebian, RustineCoupeeRefuseeCommeParBspatch)
{
    const Octets ancien = Lignes(2000, "");
    const Octets rustine = RustineDebian(ancien, Lignes(2100, " (modifiée)"));
    for (const std::size_t garde : {rustine.size() - 1, rustine.size() / 2, std::size_t{40}, std::size_t{31}}) {
        SCOPED_TRACE(garde);
        const Octets coupee(rustine.begin(), rustine.begin() + static_cast<std::ptrdiff_t>(garde));
        Octets deBspatch;
        const int statut = BspatchDebian(ancien, coupee, deBspatch);
        if (garde + 1 == rustine.size())
            EXPECT_EQ(statut, 0);
        else
            EXPECT_NE(statut, 0);
        Octets obtenu;
        std::string cause;
        EXPECT_FALSE(outils::AppliqueBsdiff40(ancien, coupee, obtenu, cause));
        EXPECT_TRUE(obtenu.empty());
    }
}

#else

TEST_F(BsdiffDebian, LesMemesOctetsQueBspatch)
{
    GTEST_FAIL() << "Debian's bsdiff is not installed (scripts/test installs it)";
}

#endif

}  // namespace
