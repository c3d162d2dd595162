#pragma once
// An audio output: a stream of frames of 32-bit floats, one buffer per
// channel (non-interleaved), at the format's rate. A render callback fills
// the buffers on the output's own thread, from the start of the output to
// its stop; the buffers it is handed hold silence (zeros), so frames it
// leaves unfilled play as silence.
//
// The set-up follows a device's steps, each of which may fail on its own
// (the callers report which): the callback, the format, the
// initialisation, the device's own rate, start, then stop (which also ends
// the initialisation). An output is set up and started once; it is used
// from one thread (the render callback excepted).
//
// CreeSortieAudioParDefaut gives the output of the process's setting
// ELVORIN_SORTIE_AUDIO: "wav:FILE" a WAV file, "aucune" none, unset (or
// empty) the default device; null when there is none.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace plat::audio {

struct FormatFlux {
    double frequence = 0;
    std::uint32_t canaux = 0;
};

// Fills `nbTrames` frames into each of the `nbTampons` buffers.
using RenduSortie = std::function<void(std::uint32_t nbTrames, float* const* tampons, std::uint32_t nbTampons)>;

class SortieAudio {
public:
    virtual ~SortieAudio() = default;

    // False for an empty callback.
    virtual bool MetsRendu(RenduSortie rendu) = 0;
    // False for a rate or a channel count the output does not take.
    virtual bool MetsFormat(const FormatFlux& format) = 0;
    virtual bool Initialise() = 0;
    // The rate the device runs at.
    virtual bool DonneFrequenceSortie(double& frequence) = 0;
    virtual bool Demarre() = 0;
    // Stops the callbacks (none runs once it returns) and ends the
    // initialisation.
    virtual bool Arrete() = 0;
};

std::unique_ptr<SortieAudio> CreeSortieAudioParDefaut();

// The outputs themselves: the default device (null without one) and a WAV
// file of 32-bit floats written at the stop.
std::unique_ptr<SortieAudio> CreeSortiePeripherique();
std::unique_ptr<SortieAudio> CreeSortieWAV(const std::string& fichier);

}  // namespace plat::audio
