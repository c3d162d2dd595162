#pragma once
// Plain mutual-exclusion lock over a POSIX mutex (not recursive).

#include <pthread.h>

namespace bdx {

class DCondAttente;

class DMutex {
public:
    DMutex();
    ~DMutex();  // the mutex must be free

    DMutex(const DMutex&) = delete;
    DMutex& operator=(const DMutex&) = delete;

    // Takes the mutex, waiting as long as needed.
    void Verrouille();
    // Releases the mutex held by the caller.
    void Deverrouille();
    // Tries to take the mutex without waiting. Beware the inverted result:
    // true when the mutex was NOT taken (another thread holds it), false when
    // the caller now holds it.
    bool EssaieVerrouille();

private:
    friend class DCondAttente;
    pthread_mutex_t mutex;
};

}  // namespace bdx
