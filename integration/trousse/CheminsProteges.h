#pragma once
// The places an action never removes or overwrites, whatever a pattern and
// its «..» resolve to: the root, the real user's home and every folder
// above it, and any path of fewer than three components («/usr/lib»,
// «/home/nom»). Symbolic links and «..» are resolved before the check.
#include <string>

namespace integ {

bool EstCheminProtege(const std::string& chemin);
// Whether «dedans» is «dossier» itself or lies below it (both resolved).
bool EstDansDossier(const std::string& dedans, const std::string& dossier);

}  // namespace integ
