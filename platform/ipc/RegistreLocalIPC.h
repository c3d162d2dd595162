#pragma once
// Objects of this process reached by a name beginning "!!local!!-": a
// connection to such a name calls the object directly, without a socket.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/ipc/ObjetIPC.h"

namespace plat {

inline constexpr std::string_view kPrefixeLocalIPC = "!!local!!-";

class RegistreLocalIPC {
public:
    static bool EstLocal(std::string_view nom) { return nom.substr(0, kPrefixeLocalIPC.size()) == kPrefixeLocalIPC; }
    // False when the name is taken (or lacks the prefix).
    static bool Enregistre(const std::string& nom, std::shared_ptr<ObjetIPC> objet);
    static bool Retire(const std::string& nom);
    static std::shared_ptr<ObjetIPC> Trouve(const std::string& nom);

private:
    static std::mutex& Verrou();
    static std::map<std::string, std::shared_ptr<ObjetIPC>>& Table();
};

}  // namespace plat
