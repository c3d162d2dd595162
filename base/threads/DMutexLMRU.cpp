#include "base/threads/DMutexLMRU.h"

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

void DMutexLMRU::VerrouilleRedacteur()
{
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
}

}  // namespace bdx
