#include "hostplugins/cocoa/NomConnexionModule.h"

#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace {

// Where a cut at `n` bytes falls back to so as not to split a UTF-8
// character: before the lead byte of a sequence that would be left short.
std::size_t CoupureUtf8(const std::string& s, std::size_t n)
{
    if (n >= s.size()) return s.size();
    std::size_t i = n;
    std::size_t suite = 0;
    while (i > 0 && suite < 3 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
        --i;
        ++suite;
    }
    const auto tete = static_cast<unsigned char>(s[i]);
    const bool estTete = tete >= 0xC0 && tete < 0xF8;
    // The byte at n continues a character begun at i: cut before it.
    if (suite > 0 && estTete) return i;
    return n;
}

}  // namespace

std::string NomConnexionModule(const std::string& nomProcessus, pid_t pid, const void* vue)
{
    char suffixe[64];
    std::snprintf(suffixe, sizeof suffixe, "-%d-%" PRIxPTR, static_cast<int>(pid),
                  reinterpret_cast<std::uintptr_t>(vue));
    std::string nom = nomProcessus + suffixe;
    nom.resize(CoupureUtf8(nom, kLongueurNomConnexion));
    nom.resize(kLongueurNomConnexion, ' ');
    return nom;
}

std::string NomProcessusCourant()
{
    // The program's own name, whole (the kernel's short form is cut at 15
    // bytes, possibly inside a character).
    return program_invocation_short_name != nullptr ? program_invocation_short_name : "";
}
