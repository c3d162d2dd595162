#include "platform/audio/SortieAudio.h"

#include <cstdlib>
#include <string>

namespace plat::audio {

std::unique_ptr<SortieAudio> CreeSortieAudioParDefaut()
{
    const char* reglage = std::getenv("ELVORIN_SORTIE_AUDIO");
    const std::string valeur = reglage != nullptr ? reglage : "";
    if (valeur.empty()) return CreeSortiePeripherique();
    if (valeur.rfind("wav:", 0) == 0 && valeur.size() > 4) return CreeSortieWAV(valeur.substr(4));
    // "aucune", and any setting we do not know: no sound rather than a
    // guess at what was meant.
    return nullptr;
}

}  // namespace plat::audio
