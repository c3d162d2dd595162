#pragma once
// Identity of the threads of this process.

#include <sys/types.h>

#include <functional>

namespace plat {

// True on the process's initial thread (the one that ran main).
bool EstFilPrincipal();

// Runs `travail` on the main thread through its loop and waits for its
// end; at once when called on the main thread. Only the calling thread
// waits: the main thread keeps running its loop meanwhile, and must run it
// for the work to be done. An exception of `travail` is thrown again on
// the calling thread (it never reaches the main loop).
void ExecuteSurLeFilPrincipal(const std::function<void()>& travail);

// Kernel identifier of the calling thread (cached per thread).
pid_t IdFilCourant();

}  // namespace plat
