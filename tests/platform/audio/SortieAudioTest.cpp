// The WAV output as the player drives it: the formats it takes, the render
// callback on a thread of its own handed silent buffers, the frames written
// as 32-bit floats at the stop, no callback after the stop; and the output
// the process's setting chooses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/audio/SortieAudio.h"

namespace {

namespace fs = std::filesystem;
using plat::audio::FormatFlux;

// Gives each test a fresh directory under /tmp and clears both that directory and the environment
// variable afterwards, so neither a file nor an output setting passes from one test to the next.
class SortieAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X in place, so the template has to be a
        // writable array and not a pointer to a literal.
        char modele[] = "/tmp/elvorin-sortie-audio-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        monDossier = modele;
    }
    void TearDown() override
    {
        ::unsetenv("ELVORIN_SORTIE_AUDIO");
        fs::remove_all(monDossier);
    }
    // A file that cannot be opened reads as an empty vector, which the size checks of the callers
    // turn into a plain failure.
    std::vector<unsigned char> Lis(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::string monDossier;
};

TEST_F(SortieAudioTest, TheWavOutputTakesRatesAndChannelsWithinItsRange)
{
    const auto sortie = plat::audio::CreeSortieWAV(monDossier + "/a.wav");
    struct Cas {
        FormatFlux format;
        bool pris;
    };
    // The cases sit on both sides of each bound: 1000 is taken and 999 refused, 8 channels are
    // taken and 9 refused, as is 0.
    for (const Cas& c : {Cas{{22050, 1}, true}, Cas{{44100, 2}, true}, Cas{{384000, 8}, true}, Cas{{1000, 1}, true},
                         Cas{{999, 1}, false}, Cas{{44100, 0}, false}, Cas{{44100, 9}, false}, Cas{{-1, 1}, false},
                         Cas{{1e9, 2}, false}})
        EXPECT_EQ(sortie->MetsFormat(c.format), c.pris) << c.format.frequence << " " << c.format.canaux;
    // Without a callback nothing initialises.
    EXPECT_FALSE(sortie->MetsRendu({}));
    // Formats were accepted in the loop above, so the missing callback is what holds the
    // initialisation back, and the refusal must not leave a file behind.
    EXPECT_FALSE(sortie->Initialise());
    EXPECT_FALSE(fs::exists(monDossier + "/a.wav"));
}

TEST_F(SortieAudioTest, TheRenderCallbackFillsTheFileOnItsOwnThread)
{
    const std::string chemin = monDossier + "/rampe.wav";
    const auto sortie = plat::audio::CreeSortieWAV(chemin);
    // These three are atomic because the render thread writes them while the test thread reads
    // them. The plain counter suivante is touched by the callback alone.
    std::atomic<int> appels{0};
    std::atomic<bool> silence{true};
    std::atomic<bool> autreFil{true};
    const std::thread::id principal = std::this_thread::get_id();
    std::uint32_t suivante = 0;
    ASSERT_TRUE(sortie->MetsRendu([&](std::uint32_t n, float* const* tampons, std::uint32_t nb) {
        if (std::this_thread::get_id() == principal) autreFil = false;
        for (std::uint32_t i = 0; i < n; ++i) {
            for (std::uint32_t c = 0; c < nb; ++c) {
                // Read before the write below: the previous call left its ramp in the samples, so
                // this holds only if the buffers are zeroed again for each call.
                if (tampons[c][i] != 0) silence = false;
                // Channel 1 is left silent past the first chunk.
                if (c == 0 || suivante + i < n) tampons[c][i] = static_cast<float>(c + 1) * (suivante + i);
            }
        }
        // Advanced after the loops, so that during a call it is the file index of the chunk's
        // first frame. On the first call it is 0 and channel 1 is written; on the second it is
        // 512, and 512 + i < 512 fails for each i.
        suivante += n;
        ++appels;
    }));
    ASSERT_TRUE(sortie->MetsFormat({8000, 2}));
    ASSERT_TRUE(sortie->Initialise());
    double frequence = 0;
    ASSERT_TRUE(sortie->DonneFrequenceSortie(frequence));
    EXPECT_EQ(frequence, 8000);
    ASSERT_TRUE(sortie->Demarre());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(sortie->Arrete());
    // One chunk of 512 frames lasts 64 ms at 8000 Hz, so a thread still running would call at
    // least once more in the 150 ms that follow.
    const int apres = appels;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(appels, apres);
    EXPECT_TRUE(silence);
    EXPECT_TRUE(autreFil);

    const std::vector<unsigned char> o = Lis(chemin);
    ASSERT_GE(o.size(), 44u);
    EXPECT_EQ(std::string(o.begin(), o.begin() + 4), "RIFF");
    EXPECT_EQ(o[20], 3);  // IEEE float
    EXPECT_EQ(o[22], 2);
    // The rate is stored low byte first: 8000 is 64 + 31 * 256. The shift binds tighter than the
    // bitwise or.
    EXPECT_EQ(o[24] | o[25] << 8, 8000);
    EXPECT_EQ(o[34], 32);
    std::uint32_t taille = 0;
    std::memcpy(&taille, o.data() + 40, 4);
    ASSERT_EQ(taille + 44u, o.size());
    // A frame is two channels of 4 bytes, and each call of the callback must have put its 512
    // frames in the file, the last one before the stop included.
    const std::size_t trames = taille / 8;
    EXPECT_EQ(trames, static_cast<std::size_t>(apres) * 512);
    // 0.3 s of 8,000 Hz, a chunk ahead, and the lag of a loaded machine.
    EXPECT_GE(trames, 2048u);
    // 0.3 s is 2400 frames, a little under five chunks; the bounds allow from four chunks to
    // eight.
    EXPECT_LE(trames, 4096u);
    std::vector<float> f(trames * 2);
    std::memcpy(f.data(), o.data() + 44, f.size() * 4);
    // Frames 511 and 512 straddle the first chunk boundary. Samples are interleaved, so frame 511
    // holds 511 and 1022, and frame 512 holds 512 and 0.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{511}, std::size_t{512}, trames - 1}) {
        EXPECT_EQ(f[2 * i], static_cast<float>(i)) << i;
        EXPECT_EQ(f[2 * i + 1], i < 512 ? 2.0f * i : 0.0f) << i;
    }
}

TEST_F(SortieAudioTest, TheSettingChoosesTheOutput)
{
    ::setenv("ELVORIN_SORTIE_AUDIO", "aucune", 1);
    EXPECT_EQ(plat::audio::CreeSortieAudioParDefaut(), nullptr);
    ::setenv("ELVORIN_SORTIE_AUDIO", "haut-parleur", 1);
    // A name that is not known gives no output at all, rather than falling back to another one.
    EXPECT_EQ(plat::audio::CreeSortieAudioParDefaut(), nullptr);
    ::setenv("ELVORIN_SORTIE_AUDIO", "wav:", 1);
    EXPECT_EQ(plat::audio::CreeSortieAudioParDefaut(), nullptr);
    ::setenv("ELVORIN_SORTIE_AUDIO", ("wav:" + monDossier + "/b.wav").c_str(), 1);
    const auto wav = plat::audio::CreeSortieAudioParDefaut();
    ASSERT_NE(wav, nullptr);
    ASSERT_TRUE(wav->MetsRendu([](std::uint32_t, float* const*, std::uint32_t) {}));
    ASSERT_TRUE(wav->MetsFormat({22050, 1}));
    ASSERT_TRUE(wav->Initialise());
    ASSERT_TRUE(wav->Arrete());
    // Stopped without ever being started, the output leaves a file that is the 44-byte header and
    // no samples.
    EXPECT_EQ(Lis(monDossier + "/b.wav").size(), 44u);
}

}  // namespace
