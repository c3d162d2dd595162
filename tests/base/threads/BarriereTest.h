#pragma once
// Helper of the thread tests: a one-shot gate a test opens to let threads go on.

#include <condition_variable>
#include <mutex>

namespace outils_fils {

class Barriere {
public:
    void Ouvre()
    {
        std::lock_guard l(m_);
        ouverte_ = true;
        cv_.notify_all();
    }
    void Attends()
    {
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return ouverte_; });
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool ouverte_ = false;
};

}  // namespace outils_fils
