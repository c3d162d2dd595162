// The storage layer's file: construction, creation with codes, opening by
// access rights, whole-file reads, copies; engine objects placed in a pool.

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "base/containers/Tas.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/ObjetSysto.h"
#include "platform/sys/AttributsMac.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::LisFichier;

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

// Gives each test its own temporary folder and puts the error pair back to zero after it.
class FichierStockage : public ::testing::Test {
protected:
    // Several tests end with a group still in gNoErr, such as 34 after a failed creation. The pair
    // belongs to the thread, so without this reset it would still be set when the next test starts
    // on the same thread.
    void TearDown() override
    {
        gNoErr = 0;
        gNoSousErr = 0;
    }
    DossierTemporaire tmp;
};

TEST_F(FichierStockage, ConstructeursEtCodes)
{
    // Built from a folder and a name, the object already carries a creator and a type. Nothing is
    // opened yet.
    Fichier parDossier(URL(tmp.Chemin()), "dico");
    EXPECT_EQ(parDossier.DonneCreateur(), plat::CodeQuatreCar("TeQX"));
    EXPECT_EQ(parDossier.DonneType(), plat::CodeQuatreCar("DiPe"));
    EXPECT_EQ(parDossier.DonneNom(), "dico");
    EXPECT_FALSE(parDossier.EstOuvert());
    EXPECT_FALSE(parDossier.EstModifiable());
    EXPECT_FALSE(parDossier.EstVerrouille());
    parDossier.Cree();
    EXPECT_EQ(gNoErr, 0);
    EXPECT_EQ(LisFichier(tmp / "dico"), "");
    plat::OSType type = 0;
    plat::OSType createur = 0;
    // The codes are compared only when they could be read back; if the call returns false, the
    // test passes without looking at them.
    if (plat::DonneTypeCreateur(tmp / "dico", &type, &createur)) {
        EXPECT_EQ(type, plat::CodeQuatreCar("DiPe"));
        EXPECT_EQ(createur, plat::CodeQuatreCar("TeQX"));
    }

    // From a whole path, the last component becomes the name and is turned from UTF-8 into Mac
    // Roman: each é goes from the two bytes C3 A9 to the single byte 8E, so five bytes become
    // three.
    Fichier parChemin(UniChemin((tmp / "été").c_str()));
    EXPECT_EQ(parChemin.DonneNom(),
              "\x8E"
              "t\x8E");
    EXPECT_EQ(parChemin.DonneURLDossier().CheminPOSIX(), tmp.Chemin());
    // Unlike the constructor that takes a folder, this one leaves both codes at zero.
    EXPECT_EQ(parChemin.DonneCreateur(), 0u);
    EXPECT_EQ(parChemin.DonneType(), 0u);

    // The slash that ends the folder must not be doubled in the joined path.
    EXPECT_EQ(DonneCheminFichier(URL(tmp.Chemin() + "/"), "été").DonneUTF8(), tmp / "été");
}

TEST_F(FichierStockage, CreeDansUnDossierAbsentLeveAvecLeGroupe34)
{
    // Construction accepts a missing folder; the failure appears at creation, as a thrown int with
    // the group in gNoErr.
    Fichier f(URL(tmp / "absent"), "x");
    EXPECT_THROW(f.Cree(), int);
    EXPECT_EQ(gNoErr, 34);
}

TEST_F(FichierStockage, OuvreOuCreeGardeLeContenuExistant)
{
    Fichier nouveau(URL(tmp.Chemin()), "nouveau");
    // Mode 2 is followed by writes here, and mode 1 below by a read.
    nouveau.OuvreOuCree(2);
    EXPECT_TRUE(nouveau.EstOuvert());
    EXPECT_EQ(gNoErr, 0);
    // The casts choose the overloads: one character, then a null string, which adds nothing. The
    // file gets 3 + 1 + 0 = 4 bytes.
    nouveau << "abc" << static_cast<unsigned char>('!') << static_cast<const char*>(nullptr);
    nouveau.FermeSiOuvert();
    EXPECT_EQ(LisFichier(tmp / "nouveau"), "abc!");

    Fichier existant(URL(tmp.Chemin()), "nouveau");
    existant.OuvreOuCree(1);
    unsigned long taille = 0;
    // The caller owns the returned array, which is released with delete[]. It ends with a NUL that
    // the size leaves out: 4 is reported for "abc!".
    std::unique_ptr<char[]> tout(existant.DonneToutLeFichier(&taille));
    EXPECT_EQ(taille, 4u);
    EXPECT_STREQ(tout.get(), "abc!");
}

TEST_F(FichierStockage, DonneToutLeFichierDansUnTamponJusteAssezGrand)
{
    EcrisFichier(tmp / "f", "0123456789");
    Fichier f(URL(tmp.Chemin()), "f");
    f.OuvreEnLecture();
    char tampon[11];
    // The size goes in as the capacity of the buffer and comes out as the number of bytes read: 11
    // becomes 10.
    long taille = 11;  // 10 bytes and the NUL
    EXPECT_EQ(f.DonneToutLeFichier(tampon, &taille), tampon);
    EXPECT_EQ(taille, 10);
    EXPECT_STREQ(tampon, "0123456789");
    taille = 10;  // one byte short
    EXPECT_THROW(f.DonneToutLeFichier(tampon, &taille), int);
    EXPECT_EQ(taille, 10);
}

TEST_F(FichierStockage, OuvreSelonDroits)
{
    EcrisFichier(tmp / "f", "x");
    {
        Fichier f(URL(tmp.Chemin()), "f");
        // The result adds up the rights obtained, 1 for reading and 2 for writing: 3 means both,
        // and 0 means that nothing was opened.
        EXPECT_EQ(f.OuvreSelonDroits(), 3);
        EXPECT_TRUE(f.EstOuvert());
    }
    // The superuser passes over permission bits, so these refusals can be seen only from an
    // ordinary account.
    if (::geteuid() != 0) {
        // A file that refuses writing, in a writable folder: read-only.
        ::chmod((tmp / "f").c_str(), 0444);
        Fichier lecture(URL(tmp.Chemin()), "f");
        EXPECT_EQ(lecture.OuvreSelonDroits(), 1);
        EXPECT_GE(lecture.DonneDescripteur(), 0);
        lecture.FermeSiOuvert();
        // A file that refuses reading too: nothing opened.
        ::chmod((tmp / "f").c_str(), 0);
        Fichier rien(URL(tmp.Chemin()), "f");
        EXPECT_EQ(rien.OuvreSelonDroits(), 0);
        EXPECT_FALSE(rien.EstOuvert());
        ::chmod((tmp / "f").c_str(), 0644);
        // A folder without write access: read-only.
        ::mkdir((tmp / "protege").c_str(), 0755);
        // Written before the folder loses its write permission, since no file could be created in
        // it afterwards.
        EcrisFichier(tmp / "protege/f", "x");
        ::chmod((tmp / "protege").c_str(), 0555);
        // The file itself still accepts writing; it is the folder's mode that brings the answer
        // down from 3 to 1.
        Fichier protege(URL(tmp / "protege"), "f");
        EXPECT_EQ(protege.OuvreSelonDroits(), 1);
        // The folder then gets its write permission back, without which the file inside could not
        // be deleted.
        protege.FermeSiOuvert();
        ::chmod((tmp / "protege").c_str(), 0755);
    }
    // A missing file throws, whereas an existing one that refuses reading gives 0.
    Fichier absent(URL(tmp.Chemin()), "absent");
    EXPECT_THROW(absent.OuvreSelonDroits(), int);
}

TEST_F(FichierStockage, CopieVers)
{
    struct Cas {
        const char* nom;
        std::string contenu;
        bool ouvertAvant;
    };
    // The lengths are 0, 3, 5003 and 4096 bytes: an empty file, a small one, one past a 4096-byte
    // boundary and one exactly on it.
    const Cas cas[] = {
        {"vide", "", false},
        {"petit", "abc", true},
        {"grand", std::string(5000, 'z') + "fin", false},
        {"ouvert", std::string(4096, 'o'), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrisFichier(tmp / c.nom, c.contenu);
        // These 40 bytes are longer than the first two contents, so a copy that did not cut the
        // old file would leave a visible tail.
        EcrisFichier(tmp / "copie", "un ancien contenu plus long que certains");
        Fichier source(URL(tmp.Chemin()), c.nom);
        if (c.ouvertAvant) source.OuvreEnLecture();
        source.CopieVers("copie");
        EXPECT_EQ(gNoErr, 0);
        EXPECT_EQ(LisFichier(tmp / "copie"), c.contenu);
        // The copy gives the source back as it found it, open or closed.
        EXPECT_EQ(source.EstOuvert(), c.ouvertAvant);
        if (c.ouvertAvant) {
            // Left after its last byte.
            char octet = 0;
            EXPECT_EQ(source.Lis(&octet, 1), 0);
            // Closing drops the name, so a name still present shows that the source was not closed
            // on the way.
            EXPECT_EQ(source.DonneNom(), c.nom);
        }
    }
}

// A file put in the place of another by a rename: the other is replaced
// whole; a rename the disk refuses leaves both as they were.
TEST_F(FichierStockage, RemplaceParRenommage)
{
    EcrisFichier(tmp / "nouveau", "le nouveau contenu");
    EcrisFichier(tmp / "cible", "l'ancien");
    Fichier nouveau(URL(tmp.Chemin()), "nouveau");
    // Opened on purpose: the rename must also close the file that it moves.
    nouveau.OuvreEnLecture();
    nouveau.RemplaceParRenommage("cible");
    EXPECT_EQ(gNoErr, 0);
    EXPECT_FALSE(nouveau.EstOuvert());
    EXPECT_EQ(LisFichier(tmp / "cible"), "le nouveau contenu");
    // The old name is looked up through a new object, the first one having been closed.
    EXPECT_FALSE(Fichier(URL(tmp.Chemin()), "nouveau").Existe());

    EcrisFichier(tmp / "autre", "un autre");
    // The installed function supplies the errno value to fail with. It acts on every Fichier,
    // including those built later, until it is taken away.
    InstallePanneEcritureFichier([] { return EIO; });
    Fichier autre(URL(tmp.Chemin()), "autre");
    EXPECT_THROW(autre.RemplaceParRenommage("cible"), int);
    EXPECT_EQ(gNoErr, 37);
    // Every write fails too while the failure is installed.
    Fichier ecrit(URL(tmp.Chemin()), "autre");
    ecrit.OuvreEnLectureEcriture();
    // Writing and synchronising report the failure by their result, 0 or false, where the rename
    // throws.
    EXPECT_EQ(ecrit.Ecris("x", 1), 0);
    EXPECT_FALSE(ecrit.Synchronise());
    ecrit.FermeSiOuvert();
    // Taken away before the last case, so that its exception comes from the missing file and not
    // from the installed failure.
    InstallePanneEcritureFichier(nullptr);
    gNoErr = 0;
    EXPECT_EQ(LisFichier(tmp / "cible"), "le nouveau contenu");
    EXPECT_EQ(LisFichier(tmp / "autre"), "un autre");
    // A file of a name that does not exist cannot be put anywhere.
    Fichier absent(URL(tmp.Chemin()), "absent");
    EXPECT_THROW(absent.RemplaceParRenommage("cible"), int);
    gNoErr = 0;
    EXPECT_EQ(LisFichier(tmp / "cible"), "le nouveau contenu");
}

TEST_F(FichierStockage, CopieVersUnDossierDisparuLaisseLeGroupe)
{
    ::mkdir((tmp / "d").c_str(), 0755);
    EcrisFichier(tmp / "d/f", "x");
    Fichier f(URL(tmp / "d"), "f");
    // Once open, the file stays readable through its descriptor after its name and folder are
    // gone. What fails is creating the copy, hence 34, the same group as creating a file in a
    // missing folder.
    f.OuvreEnLecture();
    ::unlink((tmp / "d/f").c_str());
    ::rmdir((tmp / "d").c_str());
    EXPECT_THROW(f.CopieVers("copie"), int);
    EXPECT_EQ(gNoErr, 34);
    EXPECT_TRUE(f.EstOuvert());  // still open, as before the call
}

TEST_F(FichierStockage, ProjectionSuivieDeZeros)
{
    std::string contenu = "donnees de 21 octets!";
    EcrisFichier(tmp / "combi", contenu);
    Fichier f(URL(tmp.Chemin()), "combi");
    f.OuvreEnLecture();
    auto* adresse = static_cast<const unsigned char*>(f.ProjetteEnMemoire(1));
    ASSERT_NE(adresse, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(adresse), contenu.size()), contenu);
    // With pages of 4096 bytes, the loop checks offsets 21 to 8191.
    long page = ::sysconf(_SC_PAGESIZE);
    // Past the file, the rest of its page and one whole page read as zeros.
    for (long i = static_cast<long>(contenu.size()); i < 2 * page; ++i) ASSERT_EQ(adresse[i], 0) << i;
    f.LibereProjection(const_cast<unsigned char*>(adresse));

    EcrisFichier(tmp / "vide", "");
    Fichier vide(URL(tmp.Chemin()), "vide");
    vide.OuvreEnLecture();
    // An empty file gives a null pointer here, not MAP_FAILED as DonneProjection does.
    EXPECT_EQ(vide.ProjetteEnMemoire(1), nullptr);
}

// An engine record with a variable tail: a 16-byte head and 8-byte items.
struct EnregistrementEssai : ObjetSysto {
    int64_t tete[2];
    // Declared with one item, which sizeof already counts: 16 + 8 = 24. Further items live in the
    // extra bytes asked for at allocation.
    int64_t items[1];
};
struct ObjetQuiEchoue : ObjetSysto {
    ObjetQuiEchoue() { throw 7; }
    char octets[24];
};

TEST(ObjetSysto, PlaceLesObjetsDansLeTas)
{
    Tas tas(4096, 4096);
    static_assert(sizeof(EnregistrementEssai) == 24);
    for (size_t n : {1u, 2u, 5u}) {
        // Only the items after the first need extra room: for n = 5, 32 bytes on top of 24, or 56
        // in all.
        size_t supplement = 8 * (n - 1);
        auto* a = new (supplement, &tas) EnregistrementEssai;
        auto* b = new (supplement, &tas) EnregistrementEssai;
        // Two records placed in a row touch each other, their size being rounded up to a multiple
        // of 4: 24, 32 and 56 bytes for n = 1, 2 and 5.
        EXPECT_EQ(reinterpret_cast<char*>(b) - reinterpret_cast<char*>(a), static_cast<long>((16 + 8 * n + 3) / 4 * 4));
        a->items[n - 1] = 1;  // the tail belongs to the record
    }
    auto* x = new (&tas) EnregistrementEssai;
    EXPECT_EQ(tas.DonneDernier(), x);
    // A failing constructor leaves its memory in the pool.
    EXPECT_THROW(new (&tas) ObjetQuiEchoue, int);
}

TEST(ErreurMoteur, LeveExceptionRemplitLaPaireDuFil)
{
    try {
        // The first number is both thrown and stored in gNoErr; the second goes only to
        // gNoSousErr.
        LeveException(39, 202);
        FAIL();
    } catch (int groupe) {
        EXPECT_EQ(groupe, 39);
    }
    EXPECT_EQ(gNoErr, 39);
    EXPECT_EQ(gNoSousErr, 202);
    // Another thread has its own pair.
    int autre = -1;
    // The join comes before the read of autre, which the thread writes. The initial -1 shows that
    // the 0 really came from that thread.
    std::thread([&autre] { autre = gNoErr; }).join();
    EXPECT_EQ(autre, 0);
    // This test has no fixture to reset the pair for it.
    gNoErr = 0;
    gNoSousErr = 0;
}

}  // namespace
