/*
 * Plays an Ogg Vorbis buffer by letting the audio output pull decoded frames. libvorbisfile
 * reaches the buffer through four callbacks that receive it as an untyped source pointer.
 * JoueSurSortieParDefaut opens the decoder, sets up the output, then turns the run loop while
 * RenduSortieAudio decodes on demand. The two sides share the decoder and two atomic flags, so the
 * decoder must be open before the output starts and cleared after it has stopped.
 */
#include "dictionaries/visual/LecteurOggMac.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "platform/audio/SortieAudio.h"
#include "platform/runloop/Boucle.h"

namespace {

bdx::TamponMemoire& Tampon(void* source)
{
    return *static_cast<bdx::TamponMemoire*>(source);
}

// A position within the buffer's data.
unsigned long Borne(bdx::TamponMemoire& tampon, ogg_int64_t position)
{
    // With 1000 bytes of data, -5 becomes 0 and 1200 becomes 1000.
    const ogg_int64_t taille = tampon.DonneTaille();
    return static_cast<unsigned long>(std::clamp<ogg_int64_t>(position, 0, taille));
}

void Signale(const char* message)
{
    std::cerr << message << std::endl;
}

}  // namespace

// Answers in whole elements, as fread does: with 10 bytes left and elements of 4, it copies 8
// bytes and returns 2. A return of 0 tells the decoder that the data has ended.
size_t LectureOgg(void* destination, size_t taille, size_t nombre, void* source)
{
    if (taille == 0 || destination == nullptr) return 0;
    bdx::TamponMemoire& tampon = Tampon(source);
    // The position is capped at the size before the unsigned conversion, so a position past the
    // end gives 0 and not a huge count.
    const auto reste =
        static_cast<size_t>(tampon.DonneTaille() - std::min(tampon.DonnePosition(), tampon.DonneTaille()));
    const size_t voulu = std::min(nombre, reste / taille) * taille;
    return tampon.Donne(voulu, static_cast<unsigned char*>(destination)) / taille;
}

int PositionnementOgg(void* source, ogg_int64_t decalage, int origine)
{
    bdx::TamponMemoire& tampon = Tampon(source);
    switch (origine) {
        case SEEK_SET: tampon.Positionne(Borne(tampon, decalage)); return 0;
        case SEEK_CUR: tampon.Positionne(Borne(tampon, tampon.DonnePosition() + decalage)); return 0;
        case SEEK_END: tampon.PositionneALaFin(); return 0;
        default: Signale("Il faut utiliser l'une des options: SEEK_SET, SEEK_CUR ou SEEK_END."); return -1;
    }
}

// The buffer belongs to the player's shared pointer, so nothing is released here; ov_clear ignores
// the result.
int FermetureOgg(void*)
{
    return -1;
}

long PositionOgg(void* source)
{
    return Tampon(source).DonnePosition();
}

LecteurOggMac::LecteurOggMac(std::shared_ptr<bdx::TamponMemoire> son) : LecteurOgg(std::move(son)) {}

// Covers a caller that opened the decoder without playing; after a play the decoder is already
// cleared and this does nothing.
LecteurOggMac::~LecteurOggMac()
{
    FermeDecodeur();
}

bool LecteurOggMac::OuvreDecodeur()
{
    FermeDecodeur();
    if (!monSon) return false;
    // An earlier opening may have left the position anywhere, and the decoder looks for the
    // stream's headers from the current one.
    monSon->PositionneAuDebut();
    const ov_callbacks rappels{&LectureOgg, &PositionnementOgg, &FermetureOgg, &PositionOgg};
    if (ov_open_callbacks(monSon.get(), &monDecodeur, nullptr, 0, rappels) != 0) {
        std::cerr << "Input does not appear to be an Ogg bitstream." << monSon->DonneTaille() << std::endl;
        return false;
    }
    // Set only after a successful opening: a failed ov_open_callbacks leaves nothing for ov_clear
    // to release.
    estOuvert = true;
    const vorbis_info* info = ov_info(&monDecodeur, -1);
    monNbCanaux = info != nullptr ? info->channels : 0;
    maFrequence = info != nullptr ? info->rate : 0;
    monDecodageFini.store(false, std::memory_order_release);
    monErreur.store(false, std::memory_order_release);
    return true;
}

void LecteurOggMac::FermeDecodeur()
{
    if (!estOuvert) return;
    ov_clear(&monDecodeur);
    estOuvert = false;
}

void RenduSortieAudio(LecteurOggMac& lecteur, std::uint32_t nbTrames, float* const* tampons, std::uint32_t nbTampons)
{
    // Once the end or an error has been met, later calls leave the buffers as given and write no
    // second message.
    if (!lecteur.estOuvert || lecteur.DecodageFini()) return;
    std::uint32_t faites = 0;
    while (faites < nbTrames) {
        float** pcm = nullptr;
        // One call may give fewer frames than asked, hence the loop: for 512 frames it may return
        // 300, then 212. The samples stay in the decoder's own memory until its next call, so they
        // are copied at once.
        const long k = ov_read_float(&lecteur.monDecodeur, &pcm, static_cast<int>(nbTrames - faites), nullptr);
        if (k == 0) {
            Signale("Fin du decodage du fichier ogg.");
            lecteur.monDecodageFini.store(true, std::memory_order_release);
            return;
        }
        if (k < 0) {
            Signale("Erreur dans le decodage du fichier ogg.");
            // The error is stored before the end flag, so a thread that sees the decoding finished
            // also sees why.
            lecteur.monErreur.store(true, std::memory_order_release);
            lecteur.monDecodageFini.store(true, std::memory_order_release);
            return;
        }
        // A chained stream may change its channel count: the link's own.
        const vorbis_info* info = ov_info(&lecteur.monDecodeur, -1);
        // A mono link played into two buffers fills the first only; a stereo link with one buffer
        // loses its second channel.
        const std::uint32_t canaux = std::min(
            nbTampons, info != nullptr && info->channels > 0 ? static_cast<std::uint32_t>(info->channels) : 0u);
        const auto n = static_cast<std::uint32_t>(std::min<long>(k, nbTrames - faites));
        for (std::uint32_t j = 0; j < canaux; ++j) std::copy(pcm[j], pcm[j] + n, tampons[j] + faites);
        faites += n;
    }
}

void LecteurOggMac::JoueSurSortieParDefaut()
{
    if (!OuvreDecodeur()) return;
    // Declared before the output, so destroyed after it: on each return the output goes first and
    // the decoder its callback uses is cleared last.
    struct Ferme {
        LecteurOggMac& lecteur;
        ~Ferme() { lecteur.FermeDecodeur(); }
    } fermeALaFin{*this};
    std::unique_ptr<plat::audio::SortieAudio> sortie = plat::audio::CreeSortieAudioParDefaut();
    if (!sortie) return Signale("Aucune sortie n'est disponible.");
    if (!sortie->MetsRendu(
            [this](std::uint32_t n, float* const* t, std::uint32_t nb) { RenduSortieAudio(*this, n, t, nb); }))
        return Signale("Impossible de configurer le callback pour la sortie audio.");
    // Both values are 0 when the decoder gave no stream information, which is refused before the
    // output is asked.
    if (monNbCanaux <= 0 || maFrequence <= 0 ||
        !sortie->MetsFormat({static_cast<double>(maFrequence), static_cast<std::uint32_t>(monNbCanaux)}))
        return Signale("Impossible de configurer les paramètres du flux de sortie audio.");
    if (!sortie->Initialise()) return Signale("Impossible d'initialiser le flux de sortie audio.");
    double frequenceSortie = 0;
    if (!sortie->DonneFrequenceSortie(frequenceSortie)) {
        sortie->Arrete();
        return Signale("Impossible de configurer le SampleRate.");
    }
    // Read before the output starts: from then on the decoder is the
    // render callback's.
    const double total = ov_time_total(&monDecodeur, -1);
    // ov_time_total answers a negative code on failure, which becomes 0 and ends the wait at once;
    // 75 s becomes 60.
    const double duree = std::clamp(total, 0.0, kDureeMax);
    if (!sortie->Demarre()) {
        sortie->Arrete();
        return Signale("Impossible de lancer le système audio.");
    }
    using Horloge = std::chrono::steady_clock;
    const Horloge::time_point fin =
        Horloge::now() + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(duree));
    // Only an error shortens the wait: the normal end of decoding does not, since frames already
    // handed over may still have to be heard.
    plat::Boucle& boucle = plat::Boucle::Courante();
    // The loop turns in slices so that a decoding error ends the wait.
    for (Horloge::time_point maintenant = Horloge::now(); maintenant < fin && !DecodageEnErreur();
         maintenant = Horloge::now())
        boucle.TournePendant(std::min<Horloge::duration>(fin - maintenant, std::chrono::milliseconds(20)));
    if (!sortie->Arrete()) Signale("Impossible de nettoyer le système audio.");
}
