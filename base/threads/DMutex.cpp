/*
 * Wraps one default-attribute POSIX mutex, which DCondAttente also passes to its waits.
 */
#include "base/threads/DMutex.h"

namespace bdx {

DMutex::DMutex()
{
    pthread_mutex_init(&mutex, nullptr);
}

DMutex::~DMutex()
{
    pthread_mutex_destroy(&mutex);
}

void DMutex::Verrouille()
{
    pthread_mutex_lock(&mutex);
}

void DMutex::Deverrouille()
{
    pthread_mutex_unlock(&mutex);
}

bool DMutex::EssaieVerrouille()
{
    // trylock returns 0 on success, so a taken mutex gives false and EBUSY gives true.
    return pthread_mutex_trylock(&mutex) != 0;
}

}  // namespace bdx
