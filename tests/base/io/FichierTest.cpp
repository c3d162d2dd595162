/*
 * Checks the unbuffered file class on real files: lines in several encodings, byte-order marks,
 * raw bytes and positions, writing, and the static existence and deletion calls. Contents are
 * given as exact bytes and texts are compared in UTF-8, whatever the encoding of the file. Two
 * line readers are covered and they differ: the UniChaine one decodes lines of any tested length,
 * while the char array one is limited by its buffer. The closing test loads files into a memory
 * buffer, which keeps the mark that the file class skips.
 */
#include "base/io/Fichier.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::EcrisFichier;
using outils_fichiers::LisFichier;

UniChemin Chemin(const std::string& s)
{
    return UniChemin(s.c_str());
}
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Reads from the current position until DonneLigne answers false, so the file is left at its end.
// The comparison of whole vectors then catches missing lines as well as extra empty ones.
std::vector<std::string> Lignes(bdx::Fichier& f)
{
    std::vector<std::string> lignes;
    UniChaine ligne;
    while (f.DonneLigne(ligne)) lignes.push_back(Utf8(ligne));
    return lignes;
}

TEST(FichierBdx, LignesTermineesParCrLfLfOuCr)
{
    DossierTemporaire tmp;
    // The three kinds of line end are mixed in one file. CR LF must count once, or an empty line
    // would appear between "a" and "b", and the final LF must not open a fourth line.
    EcrisFichier(tmp / "t", "a\r\nb\rc\n");
    bdx::Fichier f(Chemin(tmp / "t"), 2);
    EXPECT_EQ(Lignes(f), (std::vector<std::string>{"a", "b", "c"}));
    UniChaine ligne;
    EXPECT_FALSE(f.DonneLigne(ligne));

    EcrisFichier(tmp / "u", "sans fin\n\nderni\x8Fre");  // Mac Roman è, last line without end
    bdx::Fichier g(Chemin(tmp / "u"), 2);
    EXPECT_EQ(Lignes(g), (std::vector<std::string>{"sans fin", "", "dernière"}));

    // After a CR the reader has to see whether an LF follows. Here nothing follows, and meeting
    // the end of the file at that moment must not lose the line.
    EcrisFichier(tmp / "v", "fin\r");  // CR at the very end
    bdx::Fichier h(Chemin(tmp / "v"), 2);
    EXPECT_EQ(Lignes(h), (std::vector<std::string>{"fin"}));
}

TEST(FichierBdx, LigneLongueEtOctetNul)
{
    DossierTemporaire tmp;
    std::string longue(300, 'x');
    // The explicit length of 6 keeps the zero byte inside the string. "cd" is read with its line
    // and then dropped; it does not come back as a line of its own.
    EcrisFichier(tmp / "t", longue + "\n" + std::string("ab\0cd\n", 6));
    bdx::Fichier f(Chemin(tmp / "t"), 2);
    EXPECT_EQ(Lignes(f), (std::vector<std::string>{longue, "ab"}));  // the 0 cuts the text
}

TEST(FichierBdx, LignesEnUTF8)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "t", "\xEF\xBB\xBFl\xE2\x80\x99\xC3\xA9t\xC3\xA9\n");
    bdx::Fichier f(Chemin(tmp / "t"), 2, UniChaine::kCodageUTF8);
    EXPECT_EQ(f.DonnePosition(), 3);  // the mark is skipped
    EXPECT_EQ(Lignes(f), (std::vector<std::string>{"l’été"}));
}

// UTF-16 text in host order (little-endian here): a line ends at the unit
// U+000A, U+000D or U+000D U+000A, never at a byte 0x0A inside a unit, and is
// decoded with its own length.
std::string EnUTF16(const std::u16string& texte)
{
    // Copies the units as they lie in memory, hence in host order, and gives the size in bytes,
    // which is twice the number of units.
    return std::string(reinterpret_cast<const char*>(texte.data()), texte.size() * 2);
}

TEST(FichierBdx, LignesEnUTF16)
{
    DossierTemporaire tmp;
    // Each case pairs the raw bytes of a file with the lines expected from it; an empty list means
    // that the first read already fails.
    struct Cas {
        std::string contenu;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        // U+0A0D and U+0D0A hold the bytes 0D and 0A but end no line.
        {EnUTF16(u"un\r\ndeux\rtrois\n\u0A0D\u0D0A\n\nété"), {"un", "deux", "trois", "\u0A0D\u0D0A", "", "été"}},
        {EnUTF16(u"fin\r"), {"fin"}},
        {std::string("A", 1), {}},                       // half a unit: nothing to read
        {EnUTF16(u"AB") + std::string("C", 1), {"AB"}},  // a last half unit is dropped
    };
    for (const Cas& c : cas) {
        // The size identifies the failing case, since the contents hold zero bytes and do not
        // print well.
        SCOPED_TRACE(c.contenu.size());
        EcrisFichier(tmp / "u", c.contenu);
        bdx::Fichier f(Chemin(tmp / "u"), 2, UniChaine::kCodageUTF16, true);
        EXPECT_EQ(Lignes(f), c.lignes);
        UniChaine ligne;
        EXPECT_FALSE(f.DonneLigne(ligne));
    }
    // With the mark detected: FF FE gives UTF-16, and the text after it.
    EcrisFichier(tmp / "m", std::string("\xFF\xFE\x41\x00", 4));
    bdx::Fichier f(Chemin(tmp / "m"), 2, UniChaine::kCodageMacRoman, true);
    // The file was opened as Mac Roman, so "A" can come out as one clean line only if this call
    // both moves past the mark and switches the encoding to UTF-16.
    f.LisBOM(true);
    EXPECT_EQ(Lignes(f), (std::vector<std::string>{"A"}));
}

TEST(FichierBdx, FichierPlusCourtQuUneMarqueGardeSonContenu)
{
    // A file of one or two bytes that begins like a byte-order mark but is
    // none: its bytes are its text. (A lone FE counts as a mark: the missing
    // second byte reads as FF.)
    DossierTemporaire tmp;
    // FF could begin a UTF-16 mark, and EF BB are the first two of the three bytes of the UTF-8
    // one. Looking for a mark consumes bytes and meets the end of the file, so both the position
    // and the stream state have to be restored afterwards.
    for (const std::string& contenu : {std::string("\xFF"), std::string("\xEF\xBB"), std::string("\xFFx")}) {
        SCOPED_TRACE(contenu.size());
        EcrisFichier(tmp / "c", contenu);
        bdx::Fichier f(Chemin(tmp / "c"), 2);
        EXPECT_EQ(f.DonnePosition(), 0);
        // Starts at a value no file can have, so that a size left unset would be noticed.
        long taille = -1;
        // The returned array belongs to the caller and is released with delete[], which
        // unique_ptr<char[]> does.
        std::unique_ptr<char[]> texte(f.DonneToutLeTexte(&taille));
        // Has to stop the test on a mismatch, because the next line reads that many characters
        // from the array.
        ASSERT_EQ(taille, static_cast<long>(contenu.size()));
        EXPECT_EQ(std::string(texte.get(), static_cast<size_t>(taille)), contenu);
    }
}

TEST(FichierBdx, FichierVideEtAbsent)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "vide", "");
    bdx::Fichier f(Chemin(tmp / "vide"), 2);
    UniChaine ligne;
    EXPECT_FALSE(f.DonneLigne(ligne));
    bdx::Fichier g(Chemin(tmp / "vide"), 2);
    long taille = -5;
    std::unique_ptr<char[]> texte(g.DonneToutLeTexte(&taille));
    EXPECT_EQ(taille, 0);
    // An empty file still gives an allocated text holding its final zero, not a null pointer.
    EXPECT_EQ(texte[0], 0);

    bdx::Fichier absent(Chemin(tmp / "absent"), 2);
    EXPECT_FALSE(absent.EstEnBonEtat());
    // 0xFF is also a legitimate byte, so a caller must check the state to tell a failure from
    // data.
    EXPECT_EQ(absent.Donne(), 0xFF);
    unsigned char octets[4];
    EXPECT_EQ(absent.Donne(4, octets), 0u);
    EXPECT_FALSE(absent.DonneLigne(ligne));
    // The file exists, but a mode of 0 asks for neither reading nor writing and leaves the object
    // unusable.
    bdx::Fichier sansMode(Chemin(tmp / "vide"), 0);
    EXPECT_FALSE(sansMode.EstEnBonEtat());
}

TEST(FichierBdx, LigneDOctetsTropLongueLeveEnsuite)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "t", std::string(20, 'y') + "\nz\n");
    bdx::Fichier f(Chemin(tmp / "t"), 2);
    char tampon[10];
    // A buffer of 10 takes nine characters and the final zero. The cut line is still returned with
    // true, so the caller learns of the overflow only at the next call.
    EXPECT_TRUE(f.DonneLigne(tampon, sizeof tampon));
    EXPECT_EQ(std::string(tampon), std::string(9, 'y'));
    try {
        // The cut has left the stream in a failed state. This call raises instead of returning the
        // rest of the line or "z", which keeps a truncated line from passing unnoticed.
        f.DonneLigne(tampon, sizeof tampon);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "### Erreur dans bdx::Fichier::DonneLigne()");
    }

    EcrisFichier(tmp / "u", "un\ndeux");
    bdx::Fichier g(Chemin(tmp / "u"), 2);
    EXPECT_TRUE(g.DonneLigne(tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "un");
    // The last line has no LF and counts as a normal line; only the call after it reports the end.
    EXPECT_TRUE(g.DonneLigne(tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "deux");
    EXPECT_FALSE(g.DonneLigne(tampon, sizeof tampon));  // end: false, no exception
}

// One file beginning, with the encoding that LisBOM should set and the position it should leave. A
// negative position means that it is not checked.
struct CasBOM {
    std::string debut;
    UniChaine::eCodage codage;
    long position;
};

TEST(FichierBdx, MarqueDOrdreDesOctets)
{
    DossierTemporaire tmp;
    const CasBOM cas[] = {
        {"\xEF\xBB\xBFx", UniChaine::kCodageUTF8, 3},
        {"\xFE\xFF\x00x", UniChaine::kCodageUTF16, 2},
        {std::string("\xFF\xFE\x41\x00", 4), UniChaine::kCodageUTF16, 2},
        {std::string("\xFF\xFE\x00\x00", 4), UniChaine::kCodageMacRoman, 0},  // UTF-32: no mark
        {"\xFE", UniChaine::kCodageUTF16, -1},                                // the missing second byte counts as FF
        {"abc", UniChaine::kCodageMacRoman, 0},
    };
    for (const auto& c : cas) {
        EcrisFichier(tmp / "b", c.debut);
        // Windows Latin 1 is the expected result of no case, so every expected encoding proves
        // that LisBOM really set one, including the fall back to Mac Roman when there is no mark.
        bdx::Fichier f(Chemin(tmp / "b"), 2, UniChaine::kCodageWindowsLatin1, true);
        f.LisBOM(true);
        EXPECT_EQ(f.DonneCodage(), c.codage) << c.debut;
        if (c.position >= 0) {
            EXPECT_EQ(f.DonnePosition(), c.position) << c.debut;
        }
    }
    // Without the set-encoding flag, a mark is skipped and the encoding kept.
    EcrisFichier(tmp / "b", "abc");
    bdx::Fichier f(Chemin(tmp / "b"), 2, UniChaine::kCodageMacRoman);
    EXPECT_EQ(f.DonnePosition(), 0);
    EXPECT_EQ(f.DonneCodage(), UniChaine::kCodageMacRoman);
    EcrisFichier(tmp / "b", std::string("\xFF\xFE\x41\x00", 4));
    // The mark FF FE announces UTF-16, yet the encoding given by the caller wins and only the
    // position changes.
    bdx::Fichier g(Chemin(tmp / "b"), 2, UniChaine::kCodageWindowsLatin1);
    EXPECT_EQ(g.DonnePosition(), 2);
    EXPECT_EQ(g.DonneCodage(), UniChaine::kCodageWindowsLatin1);

    int longueur = 0;
    // The array is owned by the caller and ends with a zero not counted in the length, which
    // allows the conversion to std::string below.
    std::unique_ptr<char[]> bom(bdx::Fichier::DonneBOMUTF8(longueur));
    EXPECT_EQ(longueur, 3);
    EXPECT_EQ(std::string(bom.get()), "\xEF\xBB\xBF");
}

TEST(FichierBdx, OctetsPositionsEtToutLeFichier)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "b", "0123456789");
    bdx::Fichier f(Chemin(tmp / "b"), 2, UniChaine::kCodageMacRoman, true);
    EXPECT_EQ(f.Donne(), '0');
    // Gives back the byte just read, so the next read returns the same '0' again.
    f.RetireDonne();
    EXPECT_EQ(f.Donne(), '0');
    unsigned char octets[16] = {};
    EXPECT_EQ(f.Donne(3, octets), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 3), "123");
    f.Positionne(8);
    EXPECT_EQ(f.DonnePosition(), 8);
    // Sixteen bytes are asked for and bytes 8 and 9 remain. A short count is the normal sign of
    // the end, and no exception is raised.
    EXPECT_EQ(f.DonneLePlus(16, octets), 2u);  // what remains
    EXPECT_EQ(f.DonneLePlus(16, octets), 0u);  // the end
    EXPECT_EQ(f.Donne(), 0xFF);
    EXPECT_TRUE(f.EstALaFin());
    EXPECT_FALSE(f.EstEnBonEtat());

    bdx::Fichier g(Chemin(tmp / "b"), 2);
    long taille = 0;
    std::unique_ptr<unsigned char[]> tout(g.DonneToutLeFichier(&taille));
    ASSERT_NE(tout, nullptr);
    EXPECT_EQ(taille, 10);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(tout.get()), 10), "0123456789");
    // The second whole read on the same object also yields the ten bytes, so it does not depend on
    // where the first one left the position. The text form adds a final zero, which the byte form
    // compared above by its length does not promise.
    std::unique_ptr<char[]> texte(g.DonneToutLeTexte(&taille));
    EXPECT_EQ(taille, 10);
    EXPECT_STREQ(texte.get(), "0123456789");
}

TEST(FichierBdx, EcritureTroncatureAjoutEtCodage)
{
    DossierTemporaire tmp;
    // The old content has 14 bytes and the new one 13, so a file that was not truncated on opening
    // would keep a stray last byte.
    EcrisFichier(tmp / "e", "ancien contenu");
    {
        bdx::Fichier f(Chemin(tmp / "e"), 1, UniChaine::kCodageUTF8);
        ASSERT_TRUE(f.EstEnBonEtat());
        f << UniChaine("é", UniChaine::kCodageUTF8) << bdx::endl;
        const unsigned char octets[] = {'a', 'b'};
        EXPECT_EQ(f.Mets(octets, 2), 2u);
        f.Mets(static_cast<unsigned char>('c'));
        f.Ecris("de", 2);
        // Two decimals turn 3.14159 into "3.14", and the integer 7 follows directly, giving
        // "3.147".
        f << bdx::fixed << bdx::setprecision(2) << 3.14159 << 7L;
    }
    EXPECT_EQ(LisFichier(tmp / "e"), "\xC3\xA9\nabcde3.147");
    {
        // The encoding belongs to the open object, not to the file: the same file now receives "è"
        // as the single Mac Roman byte 8F after UTF-8 text.
        bdx::Fichier f(Chemin(tmp / "e"), 5, UniChaine::kCodageMacRoman);
        f << UniChaine("è", UniChaine::kCodageUTF8);
    }
    EXPECT_EQ(LisFichier(tmp / "e"), "\xC3\xA9\nabcde3.147\x8F");
    {
        // Each character becomes two bytes, low byte first on this host, and no mark is written
        // ahead of them.
        bdx::Fichier f(Chemin(tmp / "e"), 1, UniChaine::kCodageUTF16);
        f << UniChaine("é!", UniChaine::kCodageUTF8);
    }
    EXPECT_EQ(LisFichier(tmp / "e"), std::string("\xE9\0!\0", 4));
    bdx::Fichier fermeEtRouvert;
    fermeEtRouvert.Ouvre(Chemin(tmp / "e"), 2, UniChaine::kCodageMacRoman, true);
    EXPECT_EQ(fermeEtRouvert.Donne(), 0xE9);
    fermeEtRouvert.Ferme();
    EXPECT_FALSE(fermeEtRouvert.EstEnBonEtat());
    // Opening again after Ferme must clear the bad state and start from the first byte.
    fermeEtRouvert.Ouvre(Chemin(tmp / "e"), 2, UniChaine::kCodageMacRoman, true);
    EXPECT_EQ(fermeEtRouvert.Donne(), 0xE9);
}

TEST(FichierBdx, ExistenceEtSuppression)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "f", "x");
    // Set to the opposite of the expected answer, so the check proves that the call wrote it.
    bool estDossier = true;
    EXPECT_TRUE(bdx::Fichier::FichierExiste(Chemin(tmp / "f"), &estDossier));
    EXPECT_FALSE(estDossier);
    EXPECT_TRUE(bdx::Fichier::FichierExiste(Chemin(tmp.Chemin()), &estDossier));
    EXPECT_TRUE(estDossier);
    // For a missing path the flag is left as it was, so it means something only when the call
    // returns true.
    estDossier = true;
    EXPECT_FALSE(bdx::Fichier::FichierExiste(Chemin(tmp / "absent"), &estDossier));
    EXPECT_TRUE(estDossier);  // untouched
    EXPECT_TRUE(bdx::Fichier::SupprimeFichier(Chemin(tmp / "f")));
    EXPECT_FALSE(bdx::Fichier::FichierExiste(Chemin(tmp / "f")));
    EXPECT_FALSE(bdx::Fichier::SupprimeFichier(Chemin(tmp / "f")));
}

TEST(TamponMemoire, DepuisUnFichier)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "f", "\xEF\xBB\xBFtexte");
    bdx::TamponMemoire tampon(Chemin(tmp / "f"));
    // The three bytes of the mark count as data here: 3 + 5 = 8. The position is 0, ready for
    // reading without a rewind.
    EXPECT_EQ(tampon.DonneTaille(), 8);
    EXPECT_EQ(tampon.DonneCapacite(), 8);
    EXPECT_EQ(tampon.DonnePosition(), 0);
    // Reading the data as a C string relies on a zero placed after the eight bytes, which the
    // capacity does not count.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(tampon.DonneDonnees())), "\xEF\xBB\xBFtexte");

    // A missing file and an empty one both give a buffer of capacity 0, so the two cannot be told
    // apart by it.
    bdx::TamponMemoire absent(Chemin(tmp / "absent"));
    EXPECT_EQ(absent.DonneTaille(), 0);
    EXPECT_EQ(absent.DonneCapacite(), 0);
    EcrisFichier(tmp / "vide", "");
    bdx::TamponMemoire vide(Chemin(tmp / "vide"));
    EXPECT_EQ(vide.DonneCapacite(), 0);
}

}  // namespace
