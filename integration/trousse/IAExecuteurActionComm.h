#pragma once
// What the dispatcher and the privileged executor say to each other. The
// executor is started by the dispatcher (through pkexec for administrator
// rights) and speaks only over its standard input and output, so only the
// process that started it can reach it; its registered name is the lock
// that keeps one executor per user.
//
// Over that channel go the platform's message frames: the executor first
// says it started (kDemarre, once pkexec has let it run), then that it holds
// its name (kEnregistre); the dispatcher then sends calls of kExecuteAction
// (the action's sequential archive, the variables' archive of strings;
// answered by a boolean) and, one way, kArreteProcessus.
#include <string_view>

namespace integ {

// The name the executor registers under on this machine.
inline constexpr std::string_view IAExecuteurActionNomEnregistrement = "IAExecuteurActionNomEnregistrement";

namespace comm {
inline constexpr std::string_view kExecuteAction = "executeAction:avecVariables:";
inline constexpr std::string_view kArreteProcessus = "arreteProcessus";
inline constexpr std::string_view kCondition = "condition:estSatisfaitePourApplication:avecVariables:erreur:";
inline constexpr std::string_view kDemarre = "executeurDemarre";
inline constexpr std::string_view kEnregistre = "executeurEnregistre";
}  // namespace comm

}  // namespace integ
