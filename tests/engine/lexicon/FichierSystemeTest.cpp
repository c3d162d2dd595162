/*
 * Checks how Fichier and FichierMultiOS act on real files, each test working in a temporary folder
 * of its own. An object is first given a path, then opened, and reads, writes, locks or mappings
 * go through the descriptor it holds; results on disk are mostly read back by helpers that do not
 * use the class. Failures come in two forms: some calls throw an int and leave a group number in
 * gNoErr, others just return false or zero. There is no fixture here, so a test that provokes a
 * group sets gNoErr back to zero itself. Closing an object drops its name, and a new path is
 * needed before it can be used again.
 */
#include "engine/lexicon/Fichier.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/text/ErreurGlobale.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/FichierMultiOS.h"
#include "platform/sys/AttributsMac.h"
#include "platform/sys/Horloge.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::LisFichier;

plat::URLFichier URL(const std::string& chemin)
{
    return plat::URLFichier::DepuisChemin(chemin);
}

TEST(FichierSysteme, EcrireEnMode2NeTronquePas)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "dix", "0123456789");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "dix");
    f.OuvreEnEcriture();
    EXPECT_TRUE(f.EstOuvert());
    EXPECT_EQ(gNoErr, 0);
    // Sets where the write starts, so the result does not depend on where opening leaves the
    // position. Three bytes are replaced and the other seven stay.
    f.Positionne(0);
    EXPECT_EQ(f.Ecris("abc", 3), 3);
    f.FermeSiOuvert();
    EXPECT_FALSE(f.EstOuvert());
    EXPECT_EQ(LisFichier(tmp / "dix"), "abc3456789");
}

TEST(FichierSysteme, LectureEcriturePositionsEtTaille)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "f", "0123456789");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "f");
    f.OuvreEnLectureEcriture();
    char tampon[8] = {};
    f.Positionne(4);
    EXPECT_EQ(f.DonneTaille(), 10);
    EXPECT_EQ(f.Lis(tampon, 3), 3);  // the size did not move the position
    EXPECT_EQ(std::string(tampon, 3), "456");
    // The filler shows which bytes a short read leaves alone: from position 8 of 10 only "89"
    // arrives, and the next two are still '#'.
    std::memset(tampon, '#', sizeof tampon);
    f.Positionne(8);
    EXPECT_EQ(f.Lis(tampon, 5), 2);  // fewer at the end, the rest left
    EXPECT_EQ(std::string(tampon, 4), "89##");
    // Position 10 is the end of the file, so the two bytes lengthen it to 12.
    f.Positionne(10);
    EXPECT_EQ(f.Ecris("AB", 2), 2);
    EXPECT_EQ(f.DonneTaille(), 12);
    // Cutting to 5 removes the added "AB" and also the digits from '5' on.
    EXPECT_TRUE(f.Tronque(5));
    EXPECT_EQ(f.DonneTaille(), 5);
    EXPECT_TRUE(f.Synchronise());
    EXPECT_EQ(gNoErr, 0);
    EXPECT_GE(f.DonneDescripteur(), 0);
    f.FermeSiOuvert();
    EXPECT_EQ(f.DonneDescripteur(), -1);
    EXPECT_TRUE(f.DonneNom().empty());  // closing drops the name
    EXPECT_EQ(LisFichier(tmp / "f"), "01234");
}

TEST(FichierSysteme, OuvrirUnFichierAbsentLeveEtLaisse35)
{
    DossierTemporaire tmp;
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "absent");
    EXPECT_THROW(f.OuvreEnLecture(), int);
    // The group for a failed opening is 35, while a failed creation in a missing folder leaves
    // another.
    EXPECT_EQ(gNoErr, 35);
    EXPECT_FALSE(f.EstOuvert());
    gNoErr = 0;
    // A folder is not a file.
    ::mkdir((tmp / "dossier").c_str(), 0755);
    f.MetsChemin(URL(tmp.Chemin()), "dossier");
    EXPECT_FALSE(f.Existe());
    EXPECT_TRUE(EstUnDossierExistant(URL(tmp / "dossier")));
    EXPECT_FALSE(EstUnDossierExistant(URL(tmp / "absent")));
    // A folder that does not exist still counts as usable, so a true result does not mean that it
    // is there.
    EXPECT_TRUE(DossierEstUtilisable(URL(tmp / "absent")));
}

// The superuser reads a file whatever its mode: a test run as root checks
// the refusal in a child that has dropped to the unprivileged «nobody».
TEST(FichierSysteme, FichierExistantMaisIllisibleSansDescripteur)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "ferme", "x");
    ::chmod((tmp / "ferme").c_str(), 0);
    // True when opening obtains no right and the read and the write that follow, on an object
    // without a descriptor, each give 0 instead of throwing.
    auto refuse = [&] {
        Fichier f;
        f.MetsChemin(URL(tmp.Chemin()), "ferme");
        char c;
        return f.OuvreSiModifiable() == 0 && f.Lis(&c, 1) == 0 && f.Ecris("y", 1) == 0;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(refuse());
        return;
    }
    ::chmod(tmp.Chemin().c_str(), 0755);
    // The temporary folder has just been opened to everyone. Otherwise the child could be stopped
    // by the folder, and the mode of the file would not be what is tested.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const gid_t personne = 65534;
        // The order matters: once the user is changed, the process no longer has the right to
        // change its groups. Code 3 keeps this failure apart from a wrong answer, which gives 1.
        // Leaving by _exit skips the destructors, so the child does not delete the folder its
        // parent still uses.
        if (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0) ::_exit(3);
        ::_exit(refuse() ? 0 : 1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    // A child ended by a signal has no exit status to read.
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "3: the child could not drop its privileges";
}

TEST(FichierSysteme, MetsCheminDepuisUnCheminOuUneURL)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "été.txt", "e");
    Fichier f;
    // A single path is split into folder and name. The name is held in Mac Roman, é being the byte
    // 8E, and is turned back into UTF-8 when the URL of the file is asked for.
    EXPECT_TRUE(f.MetsChemin(UniChaine((tmp / "été.txt").c_str(), UniChaine::kCodageUTF8)));
    EXPECT_EQ(f.DonneNom(),
              "\x8E"
              "t\x8E.txt");  // Mac Roman
    EXPECT_EQ(f.DonneURLDossier().CheminPOSIX(), tmp.Chemin());
    EXPECT_TRUE(f.Existe());
    EXPECT_EQ(f.DonneURLFichier().CheminPOSIX(), tmp / "été.txt");
    EXPECT_EQ(f.OuvreSiLisible(), true);
    char c = 0;
    EXPECT_EQ(f.Lis(&c, 1), 1);
    EXPECT_EQ(c, 'e');
    f.FermeSiOuvert();

    Fichier g;
    EXPECT_TRUE(g.MetsChemin(URL(tmp / "été.txt")));
    EXPECT_TRUE(g.Existe());
    // A name that Mac Roman cannot write is refused rather than changed.
    Fichier h;
    // After the refusal the object designates no file: it reports that nothing exists, and
    // creation returns false without throwing.
    EXPECT_FALSE(h.MetsChemin(UniChaine((tmp / "日本.txt").c_str(), UniChaine::kCodageUTF8)));
    EXPECT_FALSE(h.Existe());
    EXPECT_FALSE(h.CreeFichier());
}

TEST(FichierSysteme, CreeRemplaceEtGardeLesCodes)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "dico", "ancien contenu");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "dico");
    // The codes are set before creation, which is what writes them to the file.
    f.MetsCodes(plat::CodeQuatreCar("TEXT"), plat::CodeQuatreCar("QRL1"));
    // Creating over an existing file empties it, unlike opening it for writing.
    ASSERT_TRUE(f.CreeFichier());
    EXPECT_EQ(LisFichier(tmp / "dico"), "");
    plat::OSType type = 0;
    plat::OSType createur = 0;
    if (plat::DonneTypeCreateur(tmp / "dico", &type, &createur)) {
        EXPECT_EQ(type, plat::CodeQuatreCar("TEXT"));
        EXPECT_EQ(createur, plat::CodeQuatreCar("QRL1"));
    }
    Fichier sansDossier;
    sansDossier.MetsChemin(URL(tmp / "absent"), "x");
    // CreeFichier reports a missing folder by returning false, where Cree throws.
    EXPECT_FALSE(sansDossier.CreeFichier());
}

TEST(FichierSysteme, Supprime)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "export", "x");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "export");
    f.OuvreEnLecture();
    // The argument is the group to leave in gNoErr if the deletion fails; it is not used on
    // success. The open file is closed as well.
    f.Supprime(84);
    EXPECT_EQ(gNoErr, 0);
    EXPECT_FALSE(f.EstOuvert());
    EXPECT_NE(::access((tmp / "export").c_str(), F_OK), 0);

    Fichier absent;
    absent.MetsChemin(URL(tmp.Chemin()), "absent");
    absent.Supprime(84);  // not a failure
    EXPECT_EQ(gNoErr, 0);

    // The superuser could delete the file in spite of the folder's mode.
    if (::geteuid() != 0) {
        ::mkdir((tmp / "protege").c_str(), 0755);
        EcrisFichier(tmp / "protege/f", "x");
        ::chmod((tmp / "protege").c_str(), 0555);
        Fichier p;
        p.MetsChemin(URL(tmp / "protege"), "f");
        // Deleting a name needs write permission on the folder that holds it, so the mode of the
        // file plays no part.
        EXPECT_THROW(p.Supprime(84), int);
        EXPECT_EQ(gNoErr, 84);  // for the caller's message
        gNoErr = 0;
        ::chmod((tmp / "protege").c_str(), 0755);
    }
}

TEST(FichierSysteme, VerrouAutreProcessus)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "perso", "x");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "perso");
    // The wish to lock is stated before opening; the lock itself is taken by the separate call to
    // Verrouille.
    f.MetsVerrouillageVoulu(true);
    f.OuvreEnLectureEcriture();
    ASSERT_TRUE(f.Verrouille());
    EXPECT_TRUE(f.EstVerrouille());

    // Another process tries the lock: 1 when it got it, 0 when refused.
    auto essaiAutreProcessus = [&tmp]() {
        // The child opens the file through an object of its own, so it competes for the lock as a
        // stranger would. It leaves by _exit, so it neither runs the remaining tests nor deletes
        // the shared folder.
        pid_t pid = ::fork();
        if (pid == 0) {
            Fichier autre;
            autre.MetsChemin(plat::URLFichier::DepuisChemin(tmp.Chemin()), "perso");
            autre.OuvreEnLectureEcriture();
            ::_exit(autre.Verrouille() ? 1 : 0);
        }
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        // A child ended by a signal gives -1, which matches neither expected answer.
        return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    };
    EXPECT_EQ(essaiAutreProcessus(), 0);
    ASSERT_TRUE(f.Deverrouille());
    EXPECT_FALSE(f.EstVerrouille());
    // The same attempt succeeds once the lock is released, so the earlier refusal came from the
    // lock and not from the opening.
    EXPECT_EQ(essaiAutreProcessus(), 1);
    f.FermeSiOuvert();
}

TEST(FichierSysteme, Projection)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "combi", "donnees");
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "combi");
    f.OuvreEnLecture();
    void* adresse = f.DonneProjection(1);
    // A failed mapping is MAP_FAILED, which is not null, so a test against nullptr would miss it.
    ASSERT_NE(adresse, MAP_FAILED);
    EXPECT_EQ(std::string(static_cast<const char*>(adresse), 7), "donnees");
    f.LibereProjection(adresse);
    f.LibereProjection(nullptr);  // nothing
    f.FermeSiOuvert();

    EcrisFichier(tmp / "vide", "");
    Fichier v;
    v.MetsChemin(URL(tmp.Chemin()), "vide");
    v.OuvreEnLecture();
    // mmap refuses a length of zero, so an empty file cannot be mapped.
    EXPECT_EQ(v.DonneProjection(1), MAP_FAILED);
}

TEST(FichierSysteme, DateDeModificationALiensSuivis)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "cible", "x");
    // 978307200 is the number of seconds from 1970 to 1 January 2001, the origin of the dates
    // returned here, which leaves 1000. UTIME_OMIT keeps the access time unchanged.
    struct timespec dates[2] = {{0, UTIME_OMIT}, {978307200 + 1000, 0}};  // 1000 s after 1 January 2001
    ASSERT_EQ(::utimensat(AT_FDCWD, (tmp / "cible").c_str(), dates, 0), 0);
    // The target is relative to the folder of the link. The link's own date is the present, so
    // 1000 can only come from the file it points to.
    ASSERT_EQ(::symlink("cible", (tmp / "lien").c_str()), 0);
    Fichier f;
    f.MetsChemin(URL(tmp.Chemin()), "lien");
    EXPECT_DOUBLE_EQ(f.DonneDateModification(), 1000.0);
    Fichier absent;
    absent.MetsChemin(URL(tmp.Chemin()), "absent");
    // A missing file gives 0.0, the same value as a date exactly at the origin.
    EXPECT_EQ(absent.DonneDateModification(), 0.0);
}

TEST(FichierMultiOS, TexteConvertiDansLeCodageDuFichier)
{
    DossierTemporaire tmp;
    struct Cas {
        UniChaine::eCodage codage;
        std::string attendu;
    };
    // The text given is Mac Roman, and each line holds the bytes expected for "été!". UTF-16 is
    // written low byte first with no leading mark; its length, 4 characters of 2 bytes, is stated
    // because a zero byte would otherwise end the string.
    const Cas cas[] = {
        {UniChaine::kCodageUTF8, "\xC3\xA9t\xC3\xA9!"},
        {UniChaine::kCodageMacRoman, "\x8Et\x8E!"},
        {UniChaine::kCodageWindowsLatin1, "\xE9t\xE9!"},
        {UniChaine::kCodageUTF16, std::string("\xE9\0t\0\xE9\0!\0", 8)},
    };
    for (const auto& c : cas) {
        // Emptied at each round because opening for writing does not cut the file: the 4 bytes of
        // Mac Roman would otherwise keep the last 2 of the 6 written in UTF-8.
        EcrisFichier(tmp / "export", "");
        FichierMultiOS f(c.codage);
        f.MetsChemin(URL(tmp.Chemin()), "export");
        f.OuvreEnEcriture();
        // Only the low byte of the character counts: 0x121 is written as 0x21, '!'.
        f.EcrisTexte("\x8Et\x8E").EcrisCaractere(0x100 | '!');
        f.FermeSiOuvert();
        EXPECT_EQ(LisFichier(tmp / "export"), c.attendu) << int(c.codage);
    }
}

}  // namespace

namespace {

TEST(FichierSysteme, RenommerUnFichierOuvertFermeSonDescripteur)
{
    outils_fichiers::DossierTemporaire tmp;
    outils_fichiers::EcrisFichier(tmp / "a", "x");
    Fichier f;
    f.MetsChemin(plat::URLFichier::DepuisChemin(tmp.Chemin()), "a");
    f.OuvreEnLecture();
    // Kept aside because the object forgets the number when it takes a new path.
    int desc = f.DonneDescripteur();
    ASSERT_GE(desc, 0);
    f.MetsChemin(plat::URLFichier::DepuisChemin(tmp.Chemin()), "b");
    EXPECT_EQ(f.DonneDescripteur(), -1);
    // fcntl fails on a closed descriptor. Nothing may be opened between the change of path and
    // this check, since the system could give the same number out again.
    EXPECT_EQ(::fcntl(desc, F_GETFD), -1);  // closed, not leaked
}

}  // namespace
