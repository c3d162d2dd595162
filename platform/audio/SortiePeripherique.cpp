// The default device through PortAudio: a non-interleaved float stream on
// PortAudio's default output device, its callback zeroing the buffers
// before handing them to the render callback.
#include <portaudio.h>

#include <cstring>
#include <vector>

#include "platform/audio/SortieAudio.h"

namespace plat::audio {

namespace {

// Calls go in the order Ouvre, MetsRendu and MetsFormat, Initialise, Demarre, Arrete. PortAudio
// receives a bare pointer to this object for its callback, hence no copying, and the object must
// outlive the open stream.
class SortiePeripherique : public SortieAudio {
public:
    SortiePeripherique() = default;
    SortiePeripherique(const SortiePeripherique&) = delete;
    SortiePeripherique& operator=(const SortiePeripherique&) = delete;
    ~SortiePeripherique() override
    {
        // A stream still open is aborted and closed before Pa_Terminate, so no callback can reach
        // the members once they are destroyed.
        if (monFlux != nullptr) {
            Pa_AbortStream(monFlux);
            Pa_CloseStream(monFlux);
        }
        if (estOuverte) Pa_Terminate();
    }

    // False when PortAudio does not start or has no default output device.
    bool Ouvre()
    {
        if (Pa_Initialize() != paNoError) return false;
        // Set before the device is looked up: when there is none, the destructor still balances
        // the successful Pa_Initialize.
        estOuverte = true;
        monPeripherique = Pa_GetDefaultOutputDevice();
        return monPeripherique != paNoDevice;
    }

    bool MetsRendu(RenduSortie rendu) override
    {
        monRendu = std::move(rendu);
        return static_cast<bool>(monRendu);
    }
    bool MetsFormat(const FormatFlux& format) override
    {
        if (format.canaux == 0 || format.frequence <= 0) return false;
        const PaDeviceInfo* info = Pa_GetDeviceInfo(monPeripherique);
        if (info == nullptr || format.canaux > static_cast<std::uint32_t>(info->maxOutputChannels)) return false;
        mesParametres = {};
        mesParametres.device = monPeripherique;
        mesParametres.channelCount = static_cast<int>(format.canaux);
        mesParametres.sampleFormat = paFloat32 | paNonInterleaved;
        mesParametres.suggestedLatency = info->defaultLowOutputLatency;
        // monFormat is stored only after this test, so a format refused on the first call leaves 0
        // channels and Initialise fails.
        if (Pa_IsFormatSupported(nullptr, &mesParametres, format.frequence) != paFormatIsSupported) return false;
        monFormat = format;
        return true;
    }
    bool Initialise() override
    {
        // Rappel calls monRendu and reads the channel count without checks; this test is what
        // allows it.
        if (!monRendu || monFormat.canaux == 0) return false;
        return Pa_OpenStream(&monFlux, nullptr, &mesParametres, monFormat.frequence, paFramesPerBufferUnspecified,
                             paNoFlag, &SortiePeripherique::Rappel, this) == paNoError;
    }
    bool DonneFrequenceSortie(double& frequence) override
    {
        const PaStreamInfo* info = monFlux != nullptr ? Pa_GetStreamInfo(monFlux) : nullptr;
        if (info == nullptr) return false;
        // The rate comes from the open stream, not from the format asked for, so it is known only
        // after Initialise.
        frequence = info->sampleRate;
        return true;
    }
    bool Demarre() override { return monFlux != nullptr && Pa_StartStream(monFlux) == paNoError; }
    bool Arrete() override
    {
        if (monFlux == nullptr) return false;
        // The stream is closed even when stopping it failed, and the pointer is cleared so that
        // the destructor does not close it again.
        const bool arrete = Pa_StopStream(monFlux) == paNoError;
        const bool ferme = Pa_CloseStream(monFlux) == paNoError;
        monFlux = nullptr;
        return arrete && ferme;
    }

private:
    static int Rappel(const void*, void* sortie, unsigned long nbTrames, const PaStreamCallbackTimeInfo*,
                      PaStreamCallbackFlags, void* moi)
    {
        auto* s = static_cast<SortiePeripherique*>(moi);
        auto* const* tampons = static_cast<float* const*>(sortie);
        // With paNonInterleaved, PortAudio passes an array of pointers, one per channel. Each is
        // zeroed for nbTrames floats: 256 frames make 1024 bytes per channel.
        for (std::uint32_t c = 0; c < s->monFormat.canaux; ++c) std::memset(tampons[c], 0, nbTrames * sizeof(float));
        s->monRendu(static_cast<std::uint32_t>(nbTrames), tampons, s->monFormat.canaux);
        return paContinue;
    }

    bool estOuverte = false;
    PaDeviceIndex monPeripherique = paNoDevice;
    PaStreamParameters mesParametres{};
    PaStream* monFlux = nullptr;
    FormatFlux monFormat;
    RenduSortie monRendu;
};

}  // namespace

std::unique_ptr<SortieAudio> CreeSortiePeripherique()
{
    auto sortie = std::make_unique<SortiePeripherique>();
    // On failure the unique_ptr destroys the object, which also ends PortAudio if it had started.
    if (!sortie->Ouvre()) return nullptr;
    return sortie;
}

}  // namespace plat::audio
