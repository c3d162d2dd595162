#pragma once
// The drawing plug-in's resources: the about dialog and the error dialog
// (their numbers, names and items), and the string list of the errors'
// messages. The list's texts are UTF-8; its last message answers every code
// it does not hold.
//
// The plug-in reads its string lists through the source installed here
// (the built-in resources by default; a test installs its own).

#include <cstdint>
#include <functional>
#include <vector>

namespace RessourcesDessin {

inline constexpr std::int16_t kDialogueAPropos = 16050;
inline constexpr const char* kNomDialogueAPropos = "About Dialog";
inline constexpr std::int16_t kDialogueErreur = 16051;
inline constexpr const char* kNomDialogueErreur = "Error Dialog";
// The error dialog's items: the button, the message, the number.
inline constexpr int kItemOK = 1;
inline constexpr int kItemMessage = 2;
inline constexpr int kItemNumero = 3;

inline constexpr std::int16_t kListeErreurs = 16050;

// The bytes of a string list of the plug-in; empty for an unknown number.
std::vector<std::uint8_t> ListeIntegree(std::int16_t numero);

using SourceListes = std::function<std::vector<std::uint8_t>(std::int16_t numero)>;
// The installed source (the built-in lists when none or an empty one is
// installed).
std::vector<std::uint8_t> Liste(std::int16_t numero);
void InstalleSource(SourceListes source);

}  // namespace RessourcesDessin
