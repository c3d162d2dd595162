#pragma once
// What the integration side's benchmarks share: the time of one call in
// milliseconds, and a file's bytes read whole (the reading pass a search or
// a record is set beside).
#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace banc {

inline double MesureMs(const std::function<void()>& f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
}

inline std::size_t LisOctetsFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return octets.size();
}

}  // namespace banc
