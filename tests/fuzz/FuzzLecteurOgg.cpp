// A pronunciation of any bytes through the player's decoder: the memory
// callbacks, the stream information and the render callback filling
// output buffers until the stream ends or fails. Any bytes open or fail
// with a message, and decode into the buffers without a read outside them
// nor an end of the process. (The output's pacing is left out: a stream may
// announce a minute of sound.)
#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dictionaries/visual/LecteurOggMac.h"
#include "tests/dictionaries/visual/TonOgg.h"
#include "tests/fuzz/Harnais.h"

namespace {

// The frames at most decoded of one input: some seconds of the largest
// rates.
constexpr std::uint32_t kTramesMax = 1u << 21;
constexpr std::uint32_t kTrameParBloc = 512;
constexpr std::uint32_t kCanaux = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    auto son = std::make_shared<bdx::TamponMemoire>(static_cast<unsigned long>(taille + 1));
    son->Mets(donnees, static_cast<unsigned long>(taille));
    son->PositionneAuDebut();
    std::ostringstream messages;
    std::streambuf* avant = std::cerr.rdbuf(messages.rdbuf());
    LecteurOggMac lecteur(son);
    if (lecteur.OuvreDecodeur()) {
        std::vector<float> plan(kTrameParBloc * kCanaux);
        float* tampons[kCanaux];
        for (std::uint32_t c = 0; c < kCanaux; ++c) tampons[c] = plan.data() + c * kTrameParBloc;
        const auto canaux = static_cast<std::uint32_t>(std::clamp(lecteur.DonneCanaux(), 0, static_cast<int>(kCanaux)));
        for (std::uint32_t faites = 0; faites < kTramesMax && !lecteur.DecodageFini(); faites += kTrameParBloc)
            RenduSortieAudio(lecteur, kTrameParBloc, tampons, canaux);
        lecteur.FermeDecodeur();
    } else {
        FUZZ_VERIFIE(messages.str() == "Input does not appear to be an Ogg bitstream." + std::to_string(taille) + "\n");
    }
    std::cerr.rdbuf(avant);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    return {panorel::essai::EncodeTon(440), panorel::essai::EncodeTon(330, 2, 44100, 0.2),
            fuzz::Octets{'O', 'g', 'g', 'S'}};
}
