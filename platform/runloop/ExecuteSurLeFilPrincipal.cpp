/*
 * Hands the work to the main loop as a closure that uses the caller's locals by reference, which
 * the caller's wait keeps alive.
 */
#include "platform/runloop/ExecuteSurLeFilPrincipal.h"

#include <condition_variable>
#include <exception>
#include <mutex>

#include "platform/runloop/Boucle.h"
#include "platform/runloop/FilPrincipal.h"

namespace plat {

void ExecuteSurLeFilPrincipal(const std::function<void()>& travail)
{
    // Posting and then waiting here would block the very loop that must run the work.
    if (EstFilPrincipal()) {
        travail();
        return;
    }
    std::mutex m;
    std::condition_variable cv;
    bool fait = false;
    std::exception_ptr exception;
    Boucle::Principale().Poste([&] {
        std::exception_ptr e;
        try {
            travail();
        } catch (...) {
            e = std::current_exception();
        }
        std::lock_guard l(m);
        exception = e;
        fait = true;
        // Notifying under the lock keeps cv alive: the waiter cannot return and destroy it before
        // the lock is released.
        cv.notify_all();
    });
    std::unique_lock l(m);
    cv.wait(l, [&] { return fait; });
    if (exception) std::rethrow_exception(exception);
}

}  // namespace plat
