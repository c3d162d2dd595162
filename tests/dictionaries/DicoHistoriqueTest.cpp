/*
 * Writes small history files from data built in memory, opens them with DicoHistorique and checks
 * what is read back. Exemple() supplies the common word data, and the fixture turns its bytes into
 * a new file for each reader. A lookup fills a Historique, whose attestations are then passed to
 * the functions that mark quotations or add rectified spellings. Two tests feed truncated or
 * altered bytes to the same path and look mainly for the absence of a crash. The last test works
 * outside the fixture on the process-wide instance, so it has to release that instance and remove
 * its file itself.
 */
#include "dictionaries/DicoHistorique.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <unistd.h>

#include "base/huffman/CodeHuffmanUniChaineHistorique.h"
#include "tests/dictionaries/EcrivainDicoHistorique.h"

namespace {

namespace fs = std::filesystem;
using H = DicoHistorique;

std::string Utf8(const UniChaine& t)
{
    return t.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine U(const char* t)
{
    return UniChaine(t, UniChaine::kCodageUTF8);
}

// Gives each test a folder named after the process id and the test name, so that concurrent runs
// do not write over each other's files. The folder and its contents go in TearDown.
class DicoHistoriqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monDossier = fs::temp_directory_path() / ("historique-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(monDossier);
    }
    void TearDown() override { fs::remove_all(monDossier); }
    std::unique_ptr<H> Ouvre(const EcrivainDicoHistorique& e) { return OuvreOctets(e.Octets05()); }
    std::unique_ptr<H> OuvreOctets(const std::vector<unsigned char>& o)
    {
        const fs::path chemin = monDossier / ("f" + std::to_string(monNumero++) + ".psi");
        // The stream is a temporary, destroyed at the end of this statement. The bytes are thus
        // flushed and the file closed before the reader below opens it.
        std::ofstream(chemin, std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
        return std::make_unique<H>(UniChemin(chemin.string().c_str()));
    }
    fs::path monDossier;
    // Goes up with each file, giving f0.psi, f1.psi and so on, so a reader still open never has
    // its file overwritten by the next one.
    int monNumero = 0;
};

// A word of two centuries: forms numbered through the record, the v/u and
// j/i rules before the 16th century, the uncertain forms, the sources and
// authors.
EcrivainDicoHistorique Exemple()
{
    EcrivainDicoHistorique e;
    // Reached in two steps: attestation 100 names source 7, whose first value is author 1. The
    // stars are part of the stored name and must be gone when it is read back.
    e.auteurs[1] = "**Chrétien de Troyes*";
    e.sources[7] = {1, {"https://exemple.org/a"}, "Perceval"};
    // The last three values of a form are its offset in the quotation, its length and its text. In
    // "vn iour de mai", offset 3 and length 4 give "iour". The length of "vn?" is 2, because the
    // question mark is not in the quotation.
    e.attestations[100] = {7, {{0, 0, 2, "vn?"}, {0, 3, 4, "iour"}}, "vn iour de mai"};
    e.attestations[101] = {7, {{0, 0, 4, "avoir"}}, "avoir"};
    e.attestations[102] = {0, {{0, 0, 2, "vn"}, {1, 3, 4, "ja"}}, "vn ja ;"};
    e.attestations[103] = {0, {{0, 0, 3, "jvn"}}, "jvn vrai"};
    e.attestations[104] = {0, {{0, 0, 2, "vn"}}, "vn"};
    // The values 3 and 4 come back as the two counts of the lookup. Attestation 104 is listed
    // under centuries 10 and 16, so one stored "vn" is read under both spelling rules.
    e.mots[5] = {0, 3, 4, {}, {{10, {104}}, {12, {100, 101, 102}}, {16, {103, 104}}}};
    return e;
}

TEST_F(DicoHistoriqueTest, LesFormesParSiecle)
{
    auto d = Ouvre(Exemple());
    ASSERT_TRUE(d->EstOuvert());
    H::Historique h;
    // Starting at -1 shows whether the lookup really wrote the counts.
    std::int32_t c1 = -1, c2 = -1;
    ASSERT_TRUE(d->DonneHistorique(5, &h, &c1, &c2));
    EXPECT_EQ(h.noMot, 5);
    EXPECT_EQ(c1, 3);
    EXPECT_EQ(c2, 4);
    ASSERT_EQ(h.siecles.DonneTaille(), 3u);
    // Century 10: «vn» becomes «un», deduced.
    const H::Forme& f10 = h.siecles[0].attestations[0].formes[0];
    EXPECT_EQ(Utf8(f10.texte), "un");
    EXPECT_TRUE(f10.deduite);
    EXPECT_EQ(f10.index, 0);
    // Century 12: «vn?» stays «vn», uncertain; the same text shares its
    // index; «avoir» turns its v to u; «ja» its j to i.
    const H::Siecle& s12 = h.siecles[1];
    EXPECT_EQ(s12.numero, 12);
    const H::Forme& vn = s12.attestations[0].formes[0];
    EXPECT_EQ(Utf8(vn.texte), "vn");
    EXPECT_TRUE(vn.incertaine);
    EXPECT_FALSE(vn.deduite);
    EXPECT_EQ(vn.index, 1);
    EXPECT_EQ(s12.attestations[0].formes[1].index, 2);
    EXPECT_EQ(Utf8(s12.attestations[1].formes[0].texte), "auoir");
    EXPECT_TRUE(s12.attestations[1].formes[0].deduite);
    // This "vn" is stored without a question mark, yet it has the index of the uncertain one:
    // sharing goes by the text, not by the uncertain mark.
    EXPECT_EQ(s12.attestations[2].formes[0].index, 1);
    EXPECT_EQ(Utf8(s12.attestations[2].formes[1].texte), "ia");
    EXPECT_TRUE(s12.attestations[2].formes[1].deduite);
    // Century 16: j and v stay; «vn» of century 10 gets a new index.
    const H::Siecle& s16 = h.siecles[2];
    EXPECT_EQ(Utf8(s16.attestations[0].formes[0].texte), "jvn");
    EXPECT_FALSE(s16.attestations[0].formes[0].deduite);
    // The same attestation 104 gave "un" in century 10. The century it is listed under decides the
    // change, not the attestation itself.
    EXPECT_EQ(Utf8(s16.attestations[1].formes[0].texte), "vn");
    EXPECT_NE(s16.attestations[1].formes[0].index, f10.index);
    // The source and the author without its stars.
    const H::Attestation& a = s12.attestations[0];
    EXPECT_EQ(Utf8(a.citation), "vn iour de mai");
    EXPECT_EQ(Utf8(a.titreSource), "Perceval");
    ASSERT_EQ(a.liens.DonneTaille(), 1u);
    EXPECT_EQ(Utf8(a.liens[0]), "https://exemple.org/a");
    EXPECT_EQ(Utf8(a.auteur), "Chrétien de Troyes");
    // A key absent from its table leaves the texts empty.
    EXPECT_EQ(Utf8(h.siecles[0].attestations[0].auteur), "");
    // Counts alone.
    c1 = -1;
    // A null history is accepted when only the counts are wanted. Since c1 has just been reset,
    // the 3 must come from this call.
    EXPECT_TRUE(d->DonneHistorique(5, nullptr, &c1));
    EXPECT_EQ(c1, 3);
    // Word 6 has no entry, which gives false.
    EXPECT_FALSE(d->DonneHistorique(6, &h));
}

TEST_F(DicoHistoriqueTest, LesRenvois)
{
    EcrivainDicoHistorique e = Exemple();
    e.mots[8].renvoi = 5;
    e.mots[9].renvoi = 9;    // to itself
    e.mots[20].renvoi = 21;  // a cycle
    e.mots[21].renvoi = 20;
    // Words 30 to 39 each point to the next, and 40 holds the content. Word 32 needs 40 - 32 = 8
    // steps and word 31 needs 9, so the two lookups at the end stand on either side of the limit.
    for (std::uint32_t k = 30; k < 40; ++k) e.mots[k].renvoi = k + 1;  // a long chain
    e.mots[40] = e.mots[5];
    auto d = Ouvre(e);
    H::Historique h;
    ASSERT_TRUE(d->DonneHistorique(8, &h));
    // The history carries the number of the word reached, 5, not the 8 that was asked for.
    EXPECT_EQ(h.noMot, 5);
    EXPECT_EQ(h.siecles.DonneTaille(), 3u);
    EXPECT_FALSE(d->DonneHistorique(9, &h));
    EXPECT_FALSE(d->DonneHistorique(20, &h));
    EXPECT_TRUE(d->DonneHistorique(32, &h));   // 8 redirects
    EXPECT_FALSE(d->DonneHistorique(31, &h));  // 9
}

TEST_F(DicoHistoriqueTest, LaCitationMarqueSesFormes)
{
    H::Attestation a;
    a.citation = U("vn iour & vne nuit ;");
    H::Forme f;
    f.debut = 0;
    f.longueur = 2;
    f.index = 3;
    a.formes.AjouteFin(f);
    // Offsets count in the raw quotation: "vne" starts at 10 there. Once "&" has become "&amp;" it
    // starts at 14, so the marks have to be placed by the raw offsets.
    f.debut = 10;
    f.longueur = 3;
    f.index = 4;
    a.formes.AjouteFin(f);
    // The %d of the opening mark takes the index of each form, here 3 and 4, and the final ";"
    // becomes an ellipsis.
    EXPECT_EQ(Utf8(H::DonneTexteCitation(a, U("<b class=\"f%d\">"), U("</b>"))),
              "<b class=\"f3\">vn</b> iour &amp; <b class=\"f4\">vne</b> nuit …");
    H::Attestation seul;
    seul.citation = U("jour");
    // A single word stays bare, whereas the two words "il dit" below receive an ellipsis.
    EXPECT_EQ(Utf8(H::DonneTexteCitation(seul, U("["), U("]"))), "jour");
    H::Attestation fin;
    fin.citation = U("il dit.");
    EXPECT_EQ(Utf8(H::DonneTexteCitation(fin, U("["), U("]"))), "il dit.");
    fin.citation = U("il dit");
    EXPECT_EQ(Utf8(H::DonneTexteCitation(fin, U("["), U("]"))), "il dit…");
    fin.citation = U("il dit...");
    EXPECT_EQ(Utf8(H::DonneTexteCitation(fin, U("["), U("]"))), "il dit…");
    // Forms past the quotation are clamped.
    H::Forme loin;
    loin.debut = 50;
    loin.longueur = 9;
    fin.formes.AjouteFin(loin);
    // The quotation is still "il dit...", and the form at offset 50 is brought back to its end
    // with no length. This gives an empty pair of marks after the dots, which then stay as three
    // characters, and the ellipsis follows the marks.
    EXPECT_EQ(Utf8(H::DonneTexteCitation(fin, U("["), U("]"))), "il dit...[]…");
    // No texte was set on these forms, so the words returned are cut from the quotation by offset
    // and length.
    const auto formes = H::DonneFormesCitation(a);
    ASSERT_EQ(formes.DonneTaille(), 2u);
    EXPECT_EQ(Utf8(formes[0]), "vn");
    EXPECT_EQ(Utf8(formes[1]), "vne");
    EXPECT_EQ(Utf8(H::EchappeEsperluette(U("a & b &"))), "a &amp; b &amp;");
}

TEST_F(DicoHistoriqueTest, LOrthographeRectifiee)
{
    auto d = Ouvre(Exemple());
    H::Historique h;
    ASSERT_TRUE(d->DonneHistorique(5, &h));
    // An empty rectified spelling adds nothing, and the three centuries stay as they were.
    d->AjouteTexteRectifie(UniChaine(), h);
    EXPECT_EQ(h.siecles.DonneTaille(), 3u);
    d->AjouteTexteRectifie(U("ognon"), h);
    ASSERT_EQ(h.siecles.DonneTaille(), 5u);
    EXPECT_EQ(h.siecles[3].numero, 20);
    EXPECT_EQ(h.siecles[4].numero, 21);
    const H::Attestation& conseil = h.siecles[3].attestations[0];
    EXPECT_EQ(Utf8(conseil.citation), "ognon");
    EXPECT_EQ(Utf8(conseil.auteur), "Conseil supérieur de la langue française");
    EXPECT_EQ(Utf8(conseil.titreSource), "Les rectifications de l’orthographe");
    EXPECT_EQ(conseil.liens.DonneTaille(), 0u);  // no address set
    ASSERT_EQ(conseil.formes.DonneTaille(), 1u);
    // Added forms carry a reserved index instead of a number from the running sequence of the
    // record.
    EXPECT_EQ(conseil.formes[0].index, H::kIndexRectification);
    EXPECT_EQ(conseil.formes[0].longueur, 5);
    EXPECT_EQ(Utf8(h.siecles[4].attestations[0].formes[0].texte), "ognon");
    // With a century 21 already there, century 20 goes before it.
    H::Historique deux;
    H::Siecle s21;
    s21.numero = 21;
    deux.siecles.AjouteFin(s21);
    // The address is kept by the reader, so it has to be set before the call that builds the
    // attestations. The earlier call, made without it, gave no link.
    d->MetsAdresseRectifications("https://exemple.org/rectifications");
    d->AjouteTexteRectifie(U("ognon"), deux);
    // The century 21 already present is reused: two entries, not three.
    ASSERT_EQ(deux.siecles.DonneTaille(), 2u);
    EXPECT_EQ(deux.siecles[0].numero, 20);
    EXPECT_EQ(deux.siecles[1].numero, 21);
    ASSERT_EQ(deux.siecles[0].attestations[0].liens.DonneTaille(), 1u);
}

// Damaged files: nothing found, nothing broken.
TEST_F(DicoHistoriqueTest, UnFichierAbimeNeTrouveRien)
{
    const auto o = Exemple().Octets05();
    ::testing::internal::CaptureStderr();
    // Tries every length from an empty file to one byte short of the whole. The results of the
    // lookups are ignored, since a cut may fall in bytes that these words do not need; what
    // matters is that each call returns.
    for (std::size_t n = 0; n < o.size(); ++n) {
        auto d = OuvreOctets(std::vector<unsigned char>(o.begin(), o.begin() + static_cast<long>(n)));
        H::Historique h;
        d->DonneHistorique(5, &h);
        d->DonneHistorique(8, &h);
    }
    // A key width of 5.
    auto large = o;
    large[4] = 5;
    auto d = OuvreOctets(large);
    H::Historique h;
    EXPECT_FALSE(d->EstOuvert());
    EXPECT_FALSE(d->DonneHistorique(5, &h));
    // Ends the capture, so it has to come after the openings whose messages are wanted. Googletest
    // allows one capture of a stream at a time, and each one must be closed.
    const std::string journal = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(journal.find("authors table is damaged"), std::string::npos) << journal;
    // A missing file does not make the constructor fail; the lookup simply finds nothing.
    H absent(UniChemin((monDossier / "rien.psi").string().c_str()));
    EXPECT_FALSE(absent.DonneHistorique(5, &h));
}

}  // namespace

namespace {

// Bytes changed at random in a written file: a history or none, never a
// read outside the file.
TEST_F(DicoHistoriqueTest, DesOctetsChangesAuHasardNeCassentRien)
{
    EcrivainDicoHistorique e = Exemple();
    e.mots[8].renvoi = 5;
    e.mots[20].renvoi = 21;
    e.mots[21].renvoi = 20;
    const auto o = e.Octets05();
    // The fixed seed makes each run change the same bytes, so a failing trial can be reproduced.
    std::mt19937 alea(20270102);
    ::testing::internal::CaptureStderr();
    for (int essai = 0; essai < 2000; ++essai) {
        auto m = o;
        // Changes one to four bytes according to the trial number; the same position may be drawn
        // twice.
        for (int k = 0; k < 1 + essai % 4; ++k) m[alea() % m.size()] = static_cast<unsigned char>(alea());
        auto d = OuvreOctets(m);
        // These words take three paths: a direct entry, a redirect to it, and a cycle.
        for (std::int32_t mot : {5, 8, 20}) {
            H::Historique h;
            if (!d->DonneHistorique(mot, &h)) continue;
            for (unsigned long s = 0; s < h.siecles.DonneTaille(); ++s)
                for (unsigned long a = 0; a < h.siecles[s].attestations.DonneTaille(); ++a) {
                    // Altered offsets and lengths reach the code that cuts the quotation, so it is
                    // run on each attestation found. The text itself is of no interest.
                    H::DonneTexteCitation(h.siecles[s].attestations[a], U("<%d>"), U("</>"));
                    H::DonneFormesCitation(h.siecles[s].attestations[a]);
                }
        }
    }
    ::testing::internal::GetCapturedStderr();
}

}  // namespace

// One instance a process, made on first use with the shared history code,
// both released at shutdown; a reader made apart keeps working.
TEST(DicoHistoriqueInstance, UneInstanceParProcessus)
{
    // This pointer is used only before the release below, after which it no longer designates a
    // live object.
    H* premiere = &H::DonneInstance();
    EXPECT_EQ(premiere, &H::DonneInstance());
    EXPECT_NE(CodeHuffmanUniChaineHistorique::DonneInstance(), nullptr);
    EXPECT_STREQ(H::kNomFichier, "Zaduzodu.05.psi");
    const fs::path chemin = fs::temp_directory_path() / ("historique-instance-" + std::to_string(::getpid()) + ".psi");
    Exemple().Ecris(chemin);
    // Opened while the shared code still exists, then used after its release, to show that the
    // reader does not depend on it.
    H apart(UniChemin(chemin.string().c_str()));
    H::Libere();
    // Gives null after the release instead of making a new object, unlike the reader's own
    // DonneInstance().
    EXPECT_EQ(CodeHuffmanUniChaineHistorique::DonneInstance(), nullptr);
    H::Historique h;
    EXPECT_TRUE(apart.DonneHistorique(5, &h));
    EXPECT_EQ(h.siecles.DonneTaille(), 3u);
    EXPECT_FALSE(H::DonneInstance().EstOuvert());
    // The line above has made a new instance, so a second release is needed.
    H::Libere();
    fs::remove(chemin);
}
