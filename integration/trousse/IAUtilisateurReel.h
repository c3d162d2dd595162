#pragma once
// The user a process of the integration side works for, even when it runs
// with the administrator's rights: the one sudo or pkexec started it for,
// else its real user (see plat::UtilisateurReel).
#include <cstdint>

namespace integ {

std::uint32_t IAUtilisateurReel();

}  // namespace integ
