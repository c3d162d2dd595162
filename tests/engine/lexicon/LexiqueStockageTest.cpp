/*
 * Checks a Huffman decoder, the reader of a binary header file and the closing of a file object,
 * on data small enough to work out by hand. Entete builds the header image; the tests append the
 * region and final block, write the result under /tmp and compare what EnteteZaduzodu returns with
 * the bytes written. One test goes through the process-wide record instead, which finds its file
 * through ELVORIN_DATA, so the variable is set before the first request. The last test counts
 * virtual closings with a subclass of Fichier.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lexicon/CodeHuff.h"
#include "engine/lexicon/EnteteZaduzodu.h"
#include "engine/lexicon/Fichier.h"

namespace {

TEST(CodeHuff, VideEtDecodage)
{
    CodeHuff vide;
    EXPECT_EQ(vide.DonneRacine(), -1);
    int position = 5;
    unsigned char rien = 0;
    EXPECT_EQ(vide.Decode(&rien, 0, &position), -1);

    // Three symbols: 0 -> "0", 1 -> "10", 2 -> "11". Internal nodes 3 (root)
    // and 4.
    static const uint16_t description[] = {3, 2, /*3*/ 0, 4, /*4*/ 1, 2};
    CodeHuff code;
    code.Initialise(description);
    EXPECT_EQ(code.DonneRacine(), 3);
    EXPECT_EQ(code.DonneNbSymboles(), 3);
    const unsigned char bits[] = {0b01011000};  // 0 | 10 | 11 | 0...
    std::vector<int> symboles;
    position = 0;
    // The start goes in by value and the end comes back through the pointer, so each call resumes
    // where the last stopped: 0, 1, 3, 5, then 6.
    for (int i = 0; i < 4; ++i) symboles.push_back(code.Decode(bits, position, &position));
    EXPECT_EQ(symboles, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(position, 6);
}

// Gives the fixed head: n, 406 offsets and m as big-endian 32-bit words, 408 * 4 = 1632 bytes. The
// region of n bytes and the block of m bytes are left to the caller.
std::string Entete(uint32_t n, uint32_t m)
{
    std::string octets;
    auto ajoute = [&octets](uint32_t v) {
        for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<char>((v >> d) & 0xFF));
    };
    ajoute(n);
    for (uint32_t i = 0; i < 406; ++i) ajoute(i * 3);
    ajoute(m);
    return octets;
}

TEST(EnteteZaduzodu, LitLaTeteEtLesDeuxBlocs)
{
    char modele[] = "/tmp/elvorin-zaduzodu-XXXXXX";
    int desc = ::mkstemp(modele);
    ASSERT_GE(desc, 0);
    ::close(desc);
    std::string contenu = Entete(5, 3) + "ABCDE" + "xyz" + "reste";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(modele, std::ios::binary) << contenu;

    EnteteZaduzodu entete(modele);
    ASSERT_TRUE(entete.EstCharge());
    EXPECT_EQ(entete.DonneTaille(), 5u);
    EXPECT_EQ(entete.DonneDecalage(0), 0u);
    EXPECT_EQ(entete.DonneDecalage(405), 1215u);
    // One past the last offset. The word stored there is m, here 3, so 0 shows that the index is
    // bounded.
    EXPECT_EQ(entete.DonneDecalage(406), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entete.DonneEntete()), 1632 + 5), contenu.substr(0, 1637));
    EXPECT_EQ(entete.DonneTailleBlocFinal(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entete.DonneBlocFinal()), 3), "xyz");

    // A head that announces more than the file holds gives an empty record.
    std::ofstream(modele, std::ios::binary) << Entete(0xFFFFFFF0u, 3) << "AB";
    // In 32 bits, 1632 + 0xFFFFFFF0 would wrap to 1616, and with the final 3 bytes seem to fit
    // this 1634-byte file. The refusal has to hold for such sizes too.
    EnteteZaduzodu abime(modele);
    EXPECT_FALSE(abime.EstCharge());
    EXPECT_EQ(abime.DonneTaille(), 0u);
    std::ofstream(modele, std::ios::binary) << "court";
    EXPECT_FALSE(EnteteZaduzodu(modele).EstCharge());
    std::remove(modele);
    EXPECT_FALSE(EnteteZaduzodu("/tmp/elvorin-absent/Zaduzodu.psi").EstCharge());
}

// A file whose region is empty (N = 0): the copy of its head is the 1632
// bytes of the head alone, and the final block follows them.
TEST(EnteteZaduzodu, RegionVideGardeLesSeulsOctetsDeTete)
{
    char modele[] = "/tmp/elvorin-zaduzodu-XXXXXX";
    int desc = ::mkstemp(modele);
    ASSERT_GE(desc, 0);
    ::close(desc);
    const std::string contenu = Entete(0, 2) + "xy";
    ASSERT_EQ(contenu.size(), EnteteZaduzodu::kTailleEntete + 2);
    std::ofstream(modele, std::ios::binary) << contenu;
    EnteteZaduzodu entete(modele);
    // Removed before the checks, so a failed assertion leaves no file behind and the answers below
    // cannot come from reopening the path.
    std::remove(modele);
    ASSERT_TRUE(entete.EstCharge());
    EXPECT_EQ(entete.DonneTaille(), 0u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entete.DonneEntete()), EnteteZaduzodu::kTailleEntete),
              contenu.substr(0, EnteteZaduzodu::kTailleEntete));
    EXPECT_EQ(entete.DonneTailleBlocFinal(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entete.DonneBlocFinal()), 2), "xy");
}

TEST(EnteteZaduzodu, EnregistrementDuProcessus)
{
    char modele[] = "/tmp/elvorin-donnees-XXXXXX";
    ASSERT_NE(::mkdtemp(modele), nullptr);
    std::string chemin = std::string(modele) + "/Zaduzodu.psi";
    std::ofstream(chemin, std::ios::binary) << Entete(2, 1) << "ab"
                                            << "c";
    ::setenv("ELVORIN_DATA", modele, 1);
    EnteteZaduzodu* entete = DonneEnteteZaduzodu();
    ASSERT_NE(entete, nullptr);
    EXPECT_TRUE(entete->EstCharge());
    EXPECT_EQ(entete->DonneTaille(), 2u);
    EXPECT_EQ(DonneEnteteZaduzodu(), entete);
    LibereEnteteZaduzodu();
    ::unsetenv("ELVORIN_DATA");
    std::remove(chemin.c_str());
    ::rmdir(modele);
}

// Records the closings that reach the virtual Ferme.
class FichierCompte : public Fichier {
public:
    explicit FichierCompte(int* compte) : monCompte(compte) {}
    // The call is made here because, once the base destructor runs, a virtual call no longer
    // reaches this class and the closing would go uncounted.
    ~FichierCompte() override { FermeSiOuvert(); }
    void Ferme() override
    {
        ++*monCompte;
        Fichier::Ferme();
    }
    // Sets the open state without any real file behind it.
    void MarqueOuvert() { monEstOuvert = true; }

private:
    int* monCompte;
};

TEST(Fichier, FermeSiOuvertPasseParLaTableVirtuelle)
{
    int compte = 0;
    {
        FichierCompte f(&compte);
        f.FermeSiOuvert();  // not open: nothing
        EXPECT_EQ(compte, 0);
        f.MarqueOuvert();
        f.FermeSiOuvert();
        EXPECT_EQ(compte, 1);
        EXPECT_FALSE(f.EstOuvert());
        f.MarqueOuvert();
    }
    EXPECT_EQ(compte, 2);  // the destructor closed it
}

}  // namespace
