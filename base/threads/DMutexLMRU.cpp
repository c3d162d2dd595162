#include "base/threads/DMutexLMRU.h"

#include <thread>

namespace bdx {

DMutexLMRU::DMutexLMRU() : nbDeLecteurs(0), nbDeRedacteurs(0) {}

// The members are destroyed in reverse order: mxCompteLecteurs, mxRedacteurs,
// mxLecteurs, then attenteLecteurs.
DMutexLMRU::~DMutexLMRU() = default;

void DMutexLMRU::VerrouilleLecteur()
{
    // Lock order: mxLecteurs, mxRedacteurs, mxCompteLecteurs.
    mxLecteurs.Verrouille();
    mxRedacteurs.Verrouille();
    mxCompteLecteurs.Verrouille();
    ++nbDeLecteurs;
    mxCompteLecteurs.Deverrouille();
    mxRedacteurs.Deverrouille();
    mxLecteurs.Deverrouille();
}

void DMutexLMRU::DeverrouilleLecteur()
{
    mxCompteLecteurs.Verrouille();
    --nbDeLecteurs;
    mxCompteLecteurs.Deverrouille();
    // Every release wakes the waiting writer, which tests the count again.
    attenteLecteurs.ReveilTous();
}

bool DMutexLMRU::EssaieVerrouilleLecteur()
{
    // The entry gate is held briefly by each reader that enters and, from
    // its request on, by a writer: the count of requests tells them apart.
    // (EssaieVerrouille answers false when it took the mutex.)
    for (;;) {
        if (nbDemandesRedacteurs.load() > 0) return false;
        if (!mxLecteurs.EssaieVerrouille()) break;
        std::this_thread::yield();
    }
    if (mxRedacteurs.EssaieVerrouille()) {
        mxLecteurs.Deverrouille();
        return false;
    }
    mxCompteLecteurs.Verrouille();
    ++nbDeLecteurs;
    mxCompteLecteurs.Deverrouille();
    mxRedacteurs.Deverrouille();
    mxLecteurs.Deverrouille();
    return true;
}

void DMutexLMRU::VerrouilleRedacteur()
{
    ++nbDemandesRedacteurs;
    // From here on no new reader enters and a second writer waits here.
    mxLecteurs.Verrouille();
    mxCompteLecteurs.Verrouille();
    while (nbDeLecteurs > 0) attenteLecteurs.Attends(mxCompteLecteurs);
    mxCompteLecteurs.Deverrouille();
    // Waits while the previous writer still writes.
    mxRedacteurs.Verrouille();
    ++nbDeRedacteurs;
    mxLecteurs.Deverrouille();
}

void DMutexLMRU::DeverrouilleRedacteur()
{
    --nbDeRedacteurs;
    mxRedacteurs.Deverrouille();
    --nbDemandesRedacteurs;
}

}  // namespace bdx
