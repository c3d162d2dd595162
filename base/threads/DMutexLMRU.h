#pragma once
// Readers-writer lock built from one condition and three mutexes. A writer
// that has asked for access holds back every reader that arrives after it,
// so a stream of readers cannot starve a writer. Not recursive: a thread
// holding read access must not ask for it again, nor a writer for anything.

#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"

#include <atomic>
#include <cstdint>

namespace bdx {

class DMutexLMRU {
public:
    DMutexLMRU();
    ~DMutexLMRU();  // the lock must be free

    DMutexLMRU(const DMutexLMRU&) = delete;
    DMutexLMRU& operator=(const DMutexLMRU&) = delete;

    // Shared (read) access.
    void VerrouilleLecteur();
    void DeverrouilleLecteur();
    // Shared access without waiting for a writer: false (nothing taken) while
    // a writer has asked for access or holds it; otherwise waits only for
    // the readers passing the entry gate, takes read access and answers
    // true.
    bool EssaieVerrouilleLecteur();

    // Exclusive (write) access.
    void VerrouilleRedacteur();
    void DeverrouilleRedacteur();

private:
    friend struct SondeDMutexLMRU;  // lets the tests observe a waiting writer

    // Signalled each time a reader leaves; a writer waits on it for the reader
    // count to fall to 0.
    DCondAttente attenteLecteurs;
    // Entry gate: readers pass it briefly; a writer holds it from its request
    // until it has write access, so that no new reader enters meanwhile.
    DMutex mxLecteurs;
    // Held by the writer for the whole of its write access.
    DMutex mxRedacteurs;
    // Guards nbDeLecteurs; the mutex of the waits on attenteLecteurs.
    DMutex mxCompteLecteurs;
    int32_t nbDeLecteurs;
    int32_t nbDeRedacteurs;  // 0 or 1, kept for inspection
    // Writers from their request to their release.
    std::atomic<int32_t> nbDemandesRedacteurs{0};
};

}  // namespace bdx
