#pragma once
// The player on the platform's default audio output. The sound is decoded
// inside the output's render callback, chunk by chunk, straight into the
// output's float buffers (libvorbisfile over the memory buffer); nothing
// decoded is kept.
//
// Playing, in order: the decoder opened on the buffer (not an Ogg stream:
// «Input does not appear to be an Ogg bitstream.» and the buffer's size);
// the stream's rate and channels; the default output (none: «Aucune sortie
// n'est disponible.»); its render callback, the stream's format (a rate or
// a channel count it refuses: its message), its initialisation, its rate;
// the stream's duration read, at most 60 s; the output started, the run
// loop turned for that duration (less when decoding fails), the output
// stopped, then the decoder cleared. Each failure writes its line to the
// error output and ends the play, releasing what was set up.
//
// The render callback is the only user of the decoder while the output
// runs; the main thread reads the duration before starting the output and
// clears the decoder after stopping it. The end of the stream writes «Fin
// du decodage du fichier ogg.», a decoding error «Erreur dans le decodage
// du fichier ogg.»; both leave the rest of the buffers silent and stop
// decoding for the rest of the play.

#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>

#include "dictionaries/visual/LecteurOgg.h"

class LecteurOggMac : public LecteurOgg {
public:
    // The longest a pronunciation plays.
    static constexpr double kDureeMax = 60;

    explicit LecteurOggMac(std::shared_ptr<bdx::TamponMemoire> son);
    ~LecteurOggMac() override;

    void JoueSurSortieParDefaut() override;

    // The decoder's steps, for the player and for the tests that decode
    // without an output: open (false with its message), fill frames
    // (RenduSortieAudio), clear.
    bool OuvreDecodeur();
    void FermeDecodeur();
    int DonneCanaux() const { return monNbCanaux; }
    long DonneFrequence() const { return maFrequence; }
    // The decoding has ended (the stream's end or an error).
    bool DecodageFini() const { return monDecodageFini.load(std::memory_order_acquire); }
    bool DecodageEnErreur() const { return monErreur.load(std::memory_order_acquire); }

private:
    friend void RenduSortieAudio(LecteurOggMac& lecteur, std::uint32_t nbTrames, float* const* tampons,
                                 std::uint32_t nbTampons);

    OggVorbis_File monDecodeur{};
    bool estOuvert = false;
    int monNbCanaux = 0;
    long maFrequence = 0;
    std::atomic<bool> monDecodageFini{false};
    std::atomic<bool> monErreur{false};
};

// Fills the buffers with up to nbTrames decoded frames (channel j into
// buffer j, as many as both have); the rest stays as given.
void RenduSortieAudio(LecteurOggMac& lecteur, std::uint32_t nbTrames, float* const* tampons, std::uint32_t nbTampons);

// The decoder's callbacks over a bdx::TamponMemoire: reads and seeks
// clamped to its data, closing leaves it to its owner.
size_t LectureOgg(void* destination, size_t taille, size_t nombre, void* source);
int PositionnementOgg(void* source, ogg_int64_t decalage, int origine);
int FermetureOgg(void* source);
long PositionOgg(void* source);
