#pragma once
// One installable service of a process: a shared instance that a program or
// a test installs and that any thread reads (null when none is installed).

#include <memory>
#include <mutex>

namespace plat {

template <class T>
class Installable {
public:
    // Installs `service` (null for none) and returns the previous one.
    std::shared_ptr<T> Installe(std::shared_ptr<T> service)
    {
        std::lock_guard l(m_);
        auto ancien = std::move(service_);
        service_ = std::move(service);
        return ancien;
    }
    std::shared_ptr<T> Courant() const
    {
        std::lock_guard l(m_);
        return service_;
    }

private:
    mutable std::mutex m_;
    std::shared_ptr<T> service_;
};

}  // namespace plat
