// The pronunciation player played into the WAV output (as a person's
// speakers would get it) and read back: a buffer that is no Ogg stream, a
// mono and a stereo tone at their own rate and length, a stream shorter
// than the duration it announces, a damaged stream, a format the output
// refuses and no output at all. The messages are the error output's.
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/visual/LecteurOgg.h"
#include "dictionaries/visual/LecteurOggMac.h"
#include "tests/dictionaries/visual/TonOgg.h"

namespace {

using Octets = std::vector<uint8_t>;
namespace fs = std::filesystem;

struct Wav {
    bool lu = false;
    uint16_t format = 0;
    uint16_t canaux = 0;
    uint32_t frequence = 0;
    std::vector<float> echantillons;  // interleaved
    size_t Trames() const { return canaux == 0 ? 0 : echantillons.size() / canaux; }
    double Energie(uint16_t canal, size_t debut, size_t fin) const
    {
        double e = 0;
        for (size_t i = debut; i < fin && i < Trames(); ++i) e += std::fabs(echantillons[i * canaux + canal]);
        return e;
    }
};

uint32_t Lis32(const Octets& o, size_t i)
{
    return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<uint32_t>(o[i + 3]) << 24;
}

Wav LisWav(const std::string& chemin)
{
    Wav w;
    std::ifstream f(chemin, std::ios::binary);
    const Octets o((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (o.size() < 44 || std::string(o.begin(), o.begin() + 4) != "RIFF" ||
        std::string(o.begin() + 8, o.begin() + 16) != "WAVEfmt " ||
        std::string(o.begin() + 36, o.begin() + 40) != "data")
        return w;
    w.format = static_cast<uint16_t>(o[20] | o[21] << 8);
    w.canaux = static_cast<uint16_t>(o[22] | o[23] << 8);
    w.frequence = Lis32(o, 24);
    const uint32_t taille = Lis32(o, 40);
    if (44 + static_cast<size_t>(taille) > o.size()) return w;
    w.echantillons.resize(taille / 4);
    std::memcpy(w.echantillons.data(), o.data() + 44, w.echantillons.size() * 4);
    w.lu = true;
    return w;
}

std::shared_ptr<bdx::TamponMemoire> Tampon(const Octets& octets)
{
    auto t = std::make_shared<bdx::TamponMemoire>(static_cast<unsigned long>(octets.size() + 1));
    t->Mets(octets.data(), static_cast<unsigned long>(octets.size()));
    t->PositionneAuDebut();
    return t;
}

// The pages of a stream: their offsets.
std::vector<size_t> Pages(const Octets& ogg)
{
    std::vector<size_t> pages;
    for (size_t i = 0; i + 27 <= ogg.size();) {
        if (std::memcmp(ogg.data() + i, "OggS", 4) != 0) break;
        pages.push_back(i);
        const size_t segments = ogg[i + 26];
        size_t corps = 0;
        for (size_t s = 0; s < segments; ++s) corps += ogg[i + 27 + s];
        i += 27 + segments + corps;
    }
    return pages;
}

// Sets the granule position of the page at that offset, its checksum
// recomputed.
void MetsGranule(Octets& ogg, size_t page, int64_t granule)
{
    for (int b = 0; b < 8; ++b) ogg[page + 6 + b] = static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * b));
    const size_t segments = ogg[page + 26];
    size_t corps = 0;
    for (size_t s = 0; s < segments; ++s) corps += ogg[page + 27 + s];
    ogg_page p;
    p.header = ogg.data() + page;
    p.header_len = static_cast<long>(27 + segments);
    p.body = ogg.data() + page + 27 + segments;
    p.body_len = static_cast<long>(corps);
    ogg_page_checksum_set(&p);
}

class LecteurOggTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-lecteur-ogg-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        monDossier = modele;
        monWav = monDossier + "/sortie.wav";
        ::setenv("ELVORIN_SORTIE_AUDIO", ("wav:" + monWav).c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("ELVORIN_SORTIE_AUDIO");
        fs::remove_all(monDossier);
    }
    // Plays the sound; answers the error output and the seconds it took.
    std::string Joue(const Octets& son, double* secondes = nullptr)
    {
        const auto lecteur = CreeLecteurOgg(Tampon(son));
        testing::internal::CaptureStderr();
        const auto debut = std::chrono::steady_clock::now();
        lecteur->JoueSurSortieParDefaut();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - debut;
        if (secondes != nullptr) *secondes = d.count();
        return testing::internal::GetCapturedStderr();
    }

    std::string monDossier;
    std::string monWav;
};

TEST_F(LecteurOggTest, ABufferThatIsNoOggStreamOpensNoOutput)
{
    const std::string texte = "pas un flux ogg";
    EXPECT_EQ(Joue(Octets(texte.begin(), texte.end())), "Input does not appear to be an Ogg bitstream.15\n");
    EXPECT_FALSE(fs::exists(monWav));
    EXPECT_EQ(Joue(Octets()), "Input does not appear to be an Ogg bitstream.0\n");
    EXPECT_FALSE(fs::exists(monWav));
}

TEST_F(LecteurOggTest, MonoAndStereoPlayAtTheirOwnRateAndLength)
{
    struct Cas {
        int canaux;
        int frequence;
    };
    for (const Cas& c : {Cas{1, 22050}, Cas{2, 44100}}) {
        SCOPED_TRACE(c.canaux);
        double secondes = 0;
        const std::string erreurs = Joue(panorel::essai::EncodeTon(440, c.canaux, c.frequence, 0.5), &secondes);
        EXPECT_EQ(erreurs, "Fin du decodage du fichier ogg.\n");
        EXPECT_GE(secondes, 0.5);
        const Wav w = LisWav(monWav);
        ASSERT_TRUE(w.lu);
        EXPECT_EQ(w.format, 3);
        EXPECT_EQ(w.canaux, c.canaux);
        EXPECT_EQ(w.frequence, static_cast<uint32_t>(c.frequence));
        // The tone's length, to the output's chunk ahead and a loaded
        // machine's lag: the paced output writes silence for the time the
        // player fell behind, so the bound above is loose (the tone's own
        // length is checked by its energy below).
        const double duree = static_cast<double>(w.Trames()) / c.frequence;
        EXPECT_GT(duree, 0.45);
        EXPECT_LT(duree, 1.5);
        // Sound in every channel over the tone, silence after it.
        const size_t ton = static_cast<size_t>(c.frequence * 0.5);
        for (uint16_t canal = 0; canal < w.canaux; ++canal) {
            EXPECT_GT(w.Energie(canal, 0, ton) / static_cast<double>(ton), 0.1);
            EXPECT_EQ(w.Energie(canal, ton, w.Trames()), 0.0);
        }
        fs::remove(monWav);
    }
}

TEST_F(LecteurOggTest, AStreamShorterThanItsDurationEndsAndTheCallWaits)
{
    Octets ogg = panorel::essai::EncodeTon(440, 1, 22050, 0.3);
    const std::vector<size_t> pages = Pages(ogg);
    ASSERT_GE(pages.size(), 3u);
    // The last page announces 1.2 s.
    MetsGranule(ogg, pages.back(), 22050 * 12 / 10);
    double secondes = 0;
    EXPECT_EQ(Joue(ogg, &secondes), "Fin du decodage du fichier ogg.\n");
    EXPECT_GE(secondes, 1.2);
    const Wav w = LisWav(monWav);
    ASSERT_TRUE(w.lu);
    EXPECT_GT(static_cast<double>(w.Trames()) / 22050, 1.15);
    EXPECT_EQ(w.Energie(0, 22050 * 4 / 10, w.Trames()), 0.0);
}

TEST_F(LecteurOggTest, ADamagedStreamStopsThePlayAndReturns)
{
    Octets ogg = panorel::essai::EncodeTon(440, 1, 22050, 3.0);
    const std::vector<size_t> pages = Pages(ogg);
    ASSERT_GE(pages.size(), 5u);
    // A byte of an audio page's body: its checksum no longer holds.
    ogg[pages[pages.size() / 2] + 60] ^= 0x5A;
    double secondes = 0;
    EXPECT_EQ(Joue(ogg, &secondes), "Erreur dans le decodage du fichier ogg.\n");
    EXPECT_LT(secondes, 2.9);
    EXPECT_TRUE(LisWav(monWav).lu);
}

TEST_F(LecteurOggTest, AFormatTheOutputRefusesAndNoOutput)
{
    // Nine channels: more than the output takes.
    EXPECT_EQ(Joue(panorel::essai::EncodeTon(440, 9, 22050, 0.2)),
              "Impossible de configurer les paramètres du flux de sortie audio.\n");
    EXPECT_FALSE(fs::exists(monWav));
    ::setenv("ELVORIN_SORTIE_AUDIO", "aucune", 1);
    EXPECT_EQ(Joue(panorel::essai::EncodeTon(440)), "Aucune sortie n'est disponible.\n");
    // A WAV file that cannot be made.
    ::setenv("ELVORIN_SORTIE_AUDIO", ("wav:" + monDossier + "/absent/sortie.wav").c_str(), 1);
    EXPECT_EQ(Joue(panorel::essai::EncodeTon(440)), "Impossible d'initialiser le flux de sortie audio.\n");
}

TEST_F(LecteurOggTest, TheDecoderCallbacksStayWithinTheBuffer)
{
    const Octets octets{1, 2, 3, 4, 5};
    auto t = Tampon(octets);
    void* source = t.get();
    uint8_t lu[8] = {};
    EXPECT_EQ(PositionnementOgg(source, -10, SEEK_SET), 0);
    EXPECT_EQ(PositionOgg(source), 0);
    EXPECT_EQ(PositionnementOgg(source, 1000, SEEK_SET), 0);
    EXPECT_EQ(PositionOgg(source), 5);
    EXPECT_EQ(t->DonneCapacite(), 6);
    EXPECT_EQ(PositionnementOgg(source, -3, SEEK_CUR), 0);
    EXPECT_EQ(LectureOgg(lu, 1, sizeof lu, source), 3u);
    EXPECT_EQ(lu[0], 3);
    EXPECT_EQ(LectureOgg(lu, 1, sizeof lu, source), 0u);
    EXPECT_EQ(PositionnementOgg(source, -2, SEEK_END), 0);
    EXPECT_EQ(PositionOgg(source), 5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PositionnementOgg(source, 0, 7), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Il faut utiliser l'une des options: SEEK_SET, SEEK_CUR ou SEEK_END.\n");
    EXPECT_EQ(FermetureOgg(source), -1);
    EXPECT_EQ(t.use_count(), 1);
}

}  // namespace
