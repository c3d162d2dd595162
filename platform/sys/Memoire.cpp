/*
 * Wraps glibc's malloc_trim with a pad of 0, which asks for no slack at the top of the heap.
 */
#include "platform/sys/Memoire.h"

#include <malloc.h>

namespace plat {

void RendMemoireLibre()
{
    malloc_trim(0);
}

}  // namespace plat
