// A WAV file as the audio output: the render callback runs on a thread of
// the output at the pace of a device (a chunk of 512 frames rendered once
// the clock reaches it, one chunk ahead), and the frames go to the file
// as they come, interleaved 32-bit floats (WAVE format 3). The sizes of the
// header are written at the stop, so the file holds what was played from
// start to stop. Rates of 1,000 to 384,000 Hz and 1 to 8 channels.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/SortieAudio.h"

namespace plat::audio {

namespace {

constexpr std::uint32_t kTrameParBloc = 512;
constexpr std::uint32_t kCanauxMax = 8;
constexpr double kFrequenceMin = 1000;
constexpr double kFrequenceMax = 384000;
constexpr long kTailleEnTete = 44;

void Ecris32(unsigned char* p, std::uint32_t v)
{
    // Lowest byte first, as WAVE wants, whatever the machine's own order: 0x01020304 gives 04 03
    // 02 01.
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

void Ecris16(unsigned char* p, std::uint16_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

// The caller's thread sets up and stops; the thread running Joue renders and writes. monVerrou
// guards monArret while that thread lives; the file and the counters belong to the thread until
// Arrete has joined it.
class SortieWAV : public SortieAudio {
public:
    explicit SortieWAV(std::string fichier) : monChemin(std::move(fichier)) {}
    SortieWAV(const SortieWAV&) = delete;
    SortieWAV& operator=(const SortieWAV&) = delete;
    ~SortieWAV() override
    {
        // Also covers an output initialised but never started, or one whose first header failed to
        // write, since the file is open then.
        if (monFil.joinable() || monFichier != nullptr) Arrete();
    }

    bool MetsRendu(RenduSortie rendu) override
    {
        monRendu = std::move(rendu);
        return static_cast<bool>(monRendu);
    }
    bool MetsFormat(const FormatFlux& format) override
    {
        // The negated comparisons refuse NaN too, which would pass a plain "less than" test.
        if (format.canaux == 0 || format.canaux > kCanauxMax || !(format.frequence >= kFrequenceMin) ||
            !(format.frequence <= kFrequenceMax))
            return false;
        monFormat = format;
        return true;
    }
    bool Initialise() override
    {
        if (!monRendu || monFormat.canaux == 0 || monFichier != nullptr) return false;
        monFichier = std::fopen(monChemin.c_str(), "wb");
        if (monFichier == nullptr) return false;
        monNbTrames = 0;
        // This first header, with a data size of 0, reserves the 44 bytes that the frames follow.
        return EcrisEnTete();
    }
    bool DonneFrequenceSortie(double& frequence) override
    {
        if (monFichier == nullptr) return false;
        frequence = monFormat.frequence;
        return true;
    }
    bool Demarre() override
    {
        if (monFichier == nullptr || monFil.joinable()) return false;
        // No lock is needed here, as no thread is running yet.
        monArret = false;
        monFil = std::thread([this] { Joue(); });
        return true;
    }
    bool Arrete() override
    {
        {
            const std::lock_guard<std::mutex> verrou(monVerrou);
            monArret = true;
        }
        monReveil.notify_all();
        // The join waits for a block being rendered, so the render callback must not call Arrete
        // itself. After it, the file and the counters can be used without the lock.
        if (monFil.joinable()) monFil.join();
        if (monFichier == nullptr) return false;
        // The header comes first in the test so that it is rewritten even after a failed write of
        // frames.
        const bool ecrit = EcrisEnTete() && !monErreurEcriture;
        const bool ferme = std::fclose(monFichier) == 0;
        monFichier = nullptr;
        return ecrit && ferme;
    }

private:
    void Joue()
    {
        using Horloge = std::chrono::steady_clock;
        const std::uint32_t canaux = monFormat.canaux;
        // One block, channel after channel: with 2 channels it holds 1024 floats, and channel 1
        // starts at 512.
        std::vector<float> plan(static_cast<std::size_t>(kTrameParBloc) * canaux);
        std::vector<float*> tampons(canaux);
        for (std::uint32_t c = 0; c < canaux; ++c)
            tampons[c] = plan.data() + static_cast<std::size_t>(c) * kTrameParBloc;
        std::vector<float> entrelace(plan.size());
        const Horloge::time_point debut = Horloge::now();
        std::unique_lock<std::mutex> verrou(monVerrou);
        for (std::uint64_t rendues = 0;; rendues += kTrameParBloc) {
            // At 48,000 Hz the blocks at 0 and 512 are due at once, the one at 1024 after 512 /
            // 48,000 s, about 10.7 ms. Deadlines count from the start, so delays do not add up.
            const auto avance = static_cast<double>(rendues) - kTrameParBloc;
            const Horloge::time_point echeance =
                debut + std::chrono::duration_cast<Horloge::duration>(
                            std::chrono::duration<double>(avance > 0 ? avance / monFormat.frequence : 0));
            // The predicate is tested before any waiting, so a stop is seen even when the deadline
            // has already passed.
            if (monReveil.wait_until(verrou, echeance, [this] { return monArret; })) return;
            // Rendering and writing run unlocked, so Arrete can set its flag without waiting for
            // the block to finish.
            verrou.unlock();
            std::fill(plan.begin(), plan.end(), 0.0f);
            monRendu(kTrameParBloc, tampons.data(), canaux);
            for (std::uint32_t i = 0; i < kTrameParBloc; ++i)
                for (std::uint32_t c = 0; c < canaux; ++c) entrelace[i * canaux + c] = tampons[c][i];
            // A failed write is only noted: the callback keeps its pace and Arrete reports the
            // failure.
            if (std::fwrite(entrelace.data(), sizeof(float), entrelace.size(), monFichier) != entrelace.size())
                monErreurEcriture = true;
            monNbTrames += kTrameParBloc;
            verrou.lock();
        }
    }

    bool EcrisEnTete()
    {
        const std::uint32_t canaux = monFormat.canaux;
        const std::uint64_t octets = monNbTrames * canaux * sizeof(float);
        // The header's sizes have 32 bits. The cap leaves room for the 36 bytes added to the RIFF
        // size, which therefore cannot wrap round.
        const auto donnees = static_cast<std::uint32_t>(std::min<std::uint64_t>(octets, 0xFFFFFFFFu - kTailleEnTete));
        unsigned char t[kTailleEnTete];
        std::memcpy(t, "RIFF", 4);
        // The RIFF size leaves out its own 8 first bytes: 3 stereo blocks are 1536 * 2 * 4 =
        // 12,288 bytes of data, so 12,324 here.
        Ecris32(t + 4, donnees + kTailleEnTete - 8);
        std::memcpy(t + 8, "WAVEfmt ", 8);
        Ecris32(t + 16, 16);
        Ecris16(t + 20, 3);
        Ecris16(t + 22, static_cast<std::uint16_t>(canaux));
        const auto frequence = static_cast<std::uint32_t>(monFormat.frequence + 0.5);
        Ecris32(t + 24, frequence);
        Ecris32(t + 28, frequence * canaux * 4);
        Ecris16(t + 32, static_cast<std::uint16_t>(canaux * 4));
        Ecris16(t + 34, 32);
        std::memcpy(t + 36, "data", 4);
        Ecris32(t + 40, donnees);
        const long position = std::ftell(monFichier);
        if (std::fseek(monFichier, 0, SEEK_SET) != 0) return false;
        const bool ecrit = std::fwrite(t, 1, sizeof t, monFichier) == sizeof t;
        // Goes back to the end of the frames already written. On the first call the position was
        // 0, and the file stays just after the header.
        if (position > kTailleEnTete) std::fseek(monFichier, position, SEEK_SET);
        return ecrit && std::fflush(monFichier) == 0;
    }

    std::string monChemin;
    std::FILE* monFichier = nullptr;
    FormatFlux monFormat;
    RenduSortie monRendu;
    std::thread monFil;
    std::mutex monVerrou;
    std::condition_variable monReveil;
    bool monArret = false;
    // Written by the output's thread, read once it is joined.
    std::uint64_t monNbTrames = 0;
    bool monErreurEcriture = false;
};

}  // namespace

std::unique_ptr<SortieAudio> CreeSortieWAV(const std::string& fichier)
{
    return std::make_unique<SortieWAV>(fichier);
}

}  // namespace plat::audio
