#include "platform/runloop/FilPrincipal.h"

#include <unistd.h>

namespace plat {

pid_t IdFilCourant()
{
    thread_local const pid_t tId = gettid();
    return tId;
}

// The initial thread's kernel identifier is the process identifier.
bool EstFilPrincipal()
{
    return IdFilCourant() == getpid();
}

}  // namespace plat
