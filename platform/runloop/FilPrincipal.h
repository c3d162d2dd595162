#pragma once
// Identity of the threads of this process.

#include <sys/types.h>

namespace plat {

// True on the process's initial thread (the one that ran main).
bool EstFilPrincipal();

// Kernel identifier of the calling thread (cached per thread).
pid_t IdFilCourant();

}  // namespace plat
