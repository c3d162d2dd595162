#pragma once
// Reading the answers of a text server in another process: an answer of
// another kind than the message's, an argument left of the wrong kind, or a
// text larger than a read may carry, is a failure (never a default value
// taken for the host's).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/ValeurIPC.h"

namespace relais {

// A success flag: a boolean answer of a call that succeeded.
bool LisSucces(plat::StatutIPC statut, const plat::ValeurIPC& resultat);
// An integer answer (textLength, posFinBoite:).
std::optional<std::int32_t> LisEntier(plat::StatutIPC statut, const plat::ValeurIPC& resultat);
// The selection: a true answer and two integers left in the arguments.
bool LisSelection(plat::StatutIPC statut, const plat::ValeurIPC& resultat,
                  const std::vector<plat::ValeurIPC>& arguments, std::int32_t& debut, std::int32_t& fin);
// A text answer, as UTF-8; false for another kind or a text whose UTF-8
// form needs kTailleMaxTexte bytes or more.
bool LisTexte(plat::StatutIPC statut, const plat::ValeurIPC& resultat, std::string& utf8);
// The UTF-8 form of UTF-16 units (a lone surrogate becomes U+FFFD); false,
// with nothing kept, when it would need kTailleMaxTexte bytes or more.
bool VersUtf8(const std::u16string& texte, std::string& utf8);
// A UTF-8 text as a text-range reading gives it: cut to taille - 1 bytes
// (before a character, never inside one) and NUL-terminated in `tampon`
// (when given and taille > 0), `besoin` its full length plus one.
void CopieCoupee(const std::string& utf8, std::int32_t taille, std::int32_t& besoin, char* tampon);
// The UTF-8 form of UTF-16 units given so, written in place; false,
// with nothing written and `besoin` 0, when VersUtf8 fails.
bool EcrisUtf8Dans(const std::u16string& texte, std::int32_t taille, std::int32_t& besoin, char* tampon);

}  // namespace relais
