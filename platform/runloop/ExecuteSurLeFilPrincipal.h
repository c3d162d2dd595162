#pragma once
// Work handed to the main thread by any other, the caller waiting for its
// end.

#include <functional>

namespace plat {

// Runs `travail` on the main thread through its loop and waits for its
// end; at once when called on the main thread. Only the calling thread
// waits: the main thread keeps running its loop meanwhile, and must run it
// for the work to be done. An exception of `travail` is thrown again on
// the calling thread (it never reaches the main loop).
void ExecuteSurLeFilPrincipal(const std::function<void()>& travail);

}  // namespace plat
