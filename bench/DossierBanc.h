#pragma once
// The folder of a benchmark that starts the programs it talks to: made
// under /tmp from `modele` (ending in XXXXXX), the services folder and the
// person's folders (home, settings, data) pointed at it, so that the
// programs started afterwards serve and read there and nothing of the
// user's is touched. Empty when it cannot be made.

#include <cstdlib>
#include <string>

namespace banc {

inline std::string PrepareDossierBanc(std::string modele)
{
    if (mkdtemp(modele.data()) == nullptr) return {};
    for (const char* variable : {"XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        setenv(variable, modele.c_str(), 1);
    return modele;
}

}  // namespace banc
