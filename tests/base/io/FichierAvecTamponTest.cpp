/*
 * Reads and writes small files through windows of a few bytes, so that refills and writes fall in
 * the middle of lines, of UTF-16 units and of CR LF pairs. Input files are prepared byte by byte
 * in a temporary folder, and written ones are compared with their whole content on disk. Writers
 * live in inner blocks, since bytes still held in the window reach the disk only when the object
 * is closed or destroyed. In the constructor calls, mode 2 reads, 1 writes from scratch and 5
 * appends.
 */
#include "base/io/FichierAvecTampon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/Exception.h"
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

// Notes the stream position of every refill of the window.
class FichierEspion : public bdx::FichierAvecTampon {
public:
    using FichierAvecTampon::FichierAvecTampon;
    // The base class fills its window through this virtual method, which is what lets the override
    // see each refill. The position is noted before forwarding, as the read moves it, and the
    // qualified call asks for the position of the stream below the window.
    unsigned long DonneLePlus(unsigned long n, unsigned char* destination) override
    {
        mesRemplissages.push_back(bdx::Fichier::DonnePosition());
        return FichierAvecTampon::DonneLePlus(n, destination);
    }
    std::vector<long> mesRemplissages;
};

TEST(FichierAvecTampon, FenetreDeQuatreOctetsSurDixOctets)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "d", "ABCDEFGHIJ");
    // Ten bytes through a window of four need refills at 0, 4 and 8, the last one bringing only
    // two bytes.
    FichierEspion f(Chemin(tmp / "d"), 2, 4, UniChaine::kCodageMacRoman, true);
    std::string lu;
    for (int i = 0; i < 10; ++i) lu.push_back(static_cast<char>(f.Donne()));
    EXPECT_EQ(lu, "ABCDEFGHIJ");
    // At the end this class answers 0, where a plain bdx::Fichier answers 0xFF. The value alone
    // does not tell the end from a byte 0 in the file.
    EXPECT_EQ(f.Donne(), 0);  // the eleventh
    EXPECT_EQ(f.DonnePosition(), 10);
    // Further refill attempts at the end are tolerated. The assertion also protects the begin() +
    // 3 below, which would be invalid on a shorter vector.
    ASSERT_GE(f.mesRemplissages.size(), 3u);
    EXPECT_EQ(std::vector<long>(f.mesRemplissages.begin(), f.mesRemplissages.begin() + 3),
              (std::vector<long>{0, 4, 8}));

    f.mesRemplissages.clear();
    // Position 7 lies outside the current window, so the new one starts exactly there and not at a
    // multiple of 4. It then covers bytes 7 to 9, which is why the move to 8 costs no refill.
    f.Positionne(7);
    EXPECT_EQ(f.Donne(), 'H');
    EXPECT_EQ(f.mesRemplissages, (std::vector<long>{7}));
    f.Positionne(8);
    EXPECT_EQ(f.Donne(), 'I');  // from the window
    EXPECT_EQ(f.mesRemplissages.size(), 1u);

    f.PositionneAuDebut();
    // Stepping back at the very start leaves the position at 0 and does not make it negative.
    f.RetireDonne();
    EXPECT_EQ(f.DonnePosition(), 0);
    unsigned char octets[16] = {};
    f.Positionne(2);
    EXPECT_EQ(f.Donne(16, octets), 8u);  // fewer at the end
    EXPECT_EQ(std::string(reinterpret_cast<char*>(octets), 8), "CDEFGHIJ");
    f.PositionneALaFin();
    EXPECT_EQ(f.DonnePosition(), 10);
    // The end-of-file query is not available on the buffered class. Its users detect the end by
    // the counts and booleans that the reads return.
    EXPECT_THROW(f.EstALaFin(), bdx::exceptions::OperationInvalide);
}

TEST(FichierAvecTampon, MarqueSauteeParLeConstructeur)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "m", "\xEF\xBB\xBFxy");
    bdx::FichierAvecTampon f(Chemin(tmp / "m"), 2, 64, UniChaine::kCodageUTF8);
    // Positions count from the first byte of the file, mark included, so the text starts at 3 and
    // not at 0.
    EXPECT_EQ(f.DonnePosition(), 3);
    EXPECT_EQ(f.Donne(), 'x');
    bdx::FichierAvecTampon g(64);
    g.Ouvre(Chemin(tmp / "m"), 2, UniChaine::kCodageUTF8);
    EXPECT_EQ(g.DonnePosition(), 3);
    EXPECT_EQ(g.Donne(), 'x');
}

TEST(FichierAvecTampon, LignesATraversLaFenetre)
{
    DossierTemporaire tmp;
    EcrisFichier(tmp / "t", "un\r\ndeux\rtrois\nquatre\r");
    // With windows of three bytes, the first holds "un" and CR while the LF opens the next one.
    // Treating them as two line ends would add an empty line after "un".
    bdx::FichierAvecTampon f(Chemin(tmp / "t"), 2, 3, UniChaine::kCodageMacRoman, true);
    std::vector<std::string> lignes;
    UniChaine ligne;
    while (f.DonneLigne(ligne)) lignes.push_back(Utf8(ligne));
    EXPECT_EQ(lignes, (std::vector<std::string>{"un", "deux", "trois", "quatre"}));

    EcrisFichier(tmp / "b", "abc\ndefgh");
    bdx::FichierAvecTampon g(Chemin(tmp / "b"), 2, 2, UniChaine::kCodageMacRoman, true);
    EXPECT_EQ(g.Donne(), 'a');
    char tampon[16];
    // Byte reads and line reads share one position: after 'a' the line is only "bc", and the
    // position moves past its LF to 4.
    EXPECT_TRUE(g.DonneLigne(tampon, sizeof tampon));  // from the position
    EXPECT_STREQ(tampon, "bc");
    EXPECT_EQ(g.DonnePosition(), 4);
    EXPECT_EQ(g.Donne(), 'd');
    EXPECT_TRUE(g.DonneLigne(tampon, sizeof tampon));
    EXPECT_STREQ(tampon, "efgh");
    EXPECT_EQ(g.DonnePosition(), 9);
    EXPECT_FALSE(g.DonneLigne(tampon, sizeof tampon));
    // Moving back also has to undo the end-of-file state left by the failed read, or the next line
    // would be refused.
    g.Positionne(0);
    EXPECT_TRUE(g.DonneLigne(tampon, sizeof tampon));  // a move back reads again
    EXPECT_STREQ(tampon, "abc");
}

// UTF-16 lines (host order) read through windows of every small size: a line
// ends at the units U+000A and U+000D, even when a unit or a CR LF pair
// straddles two windows, and a last half unit is dropped.
TEST(FichierAvecTampon, LignesEnUTF16)
{
    DossierTemporaire tmp;
    const std::u16string texte = u"un\r\ndeux\rtrois\n\u0A0D\u0D0A\r\nété";
    std::string octets(reinterpret_cast<const char*>(texte.data()), texte.size() * 2);
    // One byte too many leaves half a unit at the end, which must neither be added to "été" nor
    // form a line of its own.
    octets += 'x';
    EcrisFichier(tmp / "u", octets);
    // Odd sizes cut units in two, and a window of 1 never holds a complete unit.
    for (unsigned long fenetre = 1; fenetre <= 7; ++fenetre) {
        SCOPED_TRACE(fenetre);
        bdx::FichierAvecTampon f(Chemin(tmp / "u"), 2, fenetre, UniChaine::kCodageUTF16, true);
        std::vector<std::string> lignes;
        UniChaine ligne;
        while (f.DonneLigne(ligne)) lignes.push_back(Utf8(ligne));
        EXPECT_EQ(lignes, (std::vector<std::string>{"un", "deux", "trois", "\u0A0D\u0D0A", "été"}));
    }
    // A file of one byte read as UTF-16 has no line; with its mark FF FE
    // skipped by the constructor, "A" follows.
    EcrisFichier(tmp / "a", "A");
    bdx::FichierAvecTampon a(Chemin(tmp / "a"), 2, 4, UniChaine::kCodageUTF16, true);
    UniChaine ligne;
    EXPECT_FALSE(a.DonneLigne(ligne));
    // The length is given because the text contains a zero byte, at which a plain literal would
    // stop.
    EcrisFichier(tmp / "m", std::string("\xFF\xFE\x41\x00", 4));
    bdx::FichierAvecTampon m(Chemin(tmp / "m"), 2, 3, UniChaine::kCodageUTF16);
    ASSERT_TRUE(m.DonneLigne(ligne));
    EXPECT_EQ(Utf8(ligne), "A");
    EXPECT_FALSE(m.DonneLigne(ligne));
}

TEST(FichierAvecTampon, EcritureParFenetres)
{
    DossierTemporaire tmp;
    {
        bdx::FichierAvecTampon f(Chemin(tmp / "e"), 1, 4);
        const unsigned char octets[] = {'0', '1', '2', '3', '4', '5', '6'};
        // Seven bytes exceed the window of four, and the count returned covers those still waiting
        // in the window too.
        EXPECT_EQ(f.Mets(octets, 7), 7u);
        f.Mets(static_cast<unsigned char>('7'));
        f.Mets(reinterpret_cast<const unsigned char*>("89"), 2);
        // The destructor runs right after this explicit close and must not write the window a
        // second time, as the exact content checked below shows.
        f.Ferme();
    }
    EXPECT_EQ(LisFichier(tmp / "e"), "0123456789");
    {
        bdx::FichierAvecTampon f(Chemin(tmp / "e"), 5, 4);  // append
        f.Mets(reinterpret_cast<const unsigned char*>("abcdef"), 6);
    }  // the destructor writes the last, partly filled window
    EXPECT_EQ(LisFichier(tmp / "e"), "0123456789abcdef");
    {
        bdx::FichierAvecTampon f(Chemin(tmp / "z"), 1, 0);  // a window of 0 counts as 1
        EXPECT_EQ(f.DonneTailleTampon(), 1u);
        f.Mets(reinterpret_cast<const unsigned char*>("xyz"), 3);
    }
    EXPECT_EQ(LisFichier(tmp / "z"), "xyz");
}

TEST(FichierAvecTampon, EcrisEtTextePassentParLaFenetre)
{
    DossierTemporaire tmp;
    {
        // Mets, Ecris and the << operators are mixed on purpose: if one of them went straight to
        // the disk, its bytes would overtake those waiting in the window and the letters would
        // come out of order.
        bdx::FichierAvecTampon f(Chemin(tmp / "t"), 1, 4);
        f.Mets(reinterpret_cast<const unsigned char*>("ab"), 2);
        f.Ecris("cdefg", 5);
        f << UniChaine("hi", UniChaine::kCodageUTF8);
        f.Mets(static_cast<unsigned char>('j'));
        // 2.25 is exact in binary and lies halfway, so one decimal rounds it to the even 2.2. The
        // 7 follows with no separator, hence "2.27".
        f << bdx::fixed << bdx::setprecision(1) << 2.25 << 7L << bdx::endl;
        f.Mets(static_cast<unsigned char>('k'));
    }
    EXPECT_EQ(LisFichier(tmp / "t"), "abcdefghij2.27\nk");
}

TEST(FichierAvecTampon, FichierAbsent)
{
    DossierTemporaire tmp;
    // A missing file raises nothing in the constructor. The object is merely in a bad state, and
    // each read then reports that it got nothing.
    bdx::FichierAvecTampon f(Chemin(tmp / "absent"), 2, 8);
    EXPECT_FALSE(f.EstEnBonEtat());
    EXPECT_EQ(f.Donne(), 0);
    unsigned char octets[4];
    EXPECT_EQ(f.Donne(4, octets), 0u);
    UniChaine ligne;
    EXPECT_FALSE(f.DonneLigne(ligne));
}

}  // namespace
