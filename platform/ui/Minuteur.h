#pragma once
// The timers of the window model's animations: by default the calling
// thread's run loop; a test installs a fake clock of its own.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace plat::ui {

class Minuteur {
public:
    using Id = std::uint64_t;
    virtual ~Minuteur();
    virtual Id Programme(std::chrono::steady_clock::duration delai, std::function<void()> travail) = 0;
    virtual void Annule(Id id) = 0;

    // The installed timers (the run loop's when none is installed).
    static Minuteur& Installe();
    static std::shared_ptr<Minuteur> Installe(std::shared_ptr<Minuteur> m);
};

}  // namespace plat::ui
