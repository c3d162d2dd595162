#pragma once
// The component road's requests to the extension's content script, each
// waited for: a request is one message of the relay's vocabulary with two
// members more, "fenetre" (the window it is for, as the extension named it)
// and "numero" (a number of this channel, counting from 1), and the script
// answers it with one of the script library's answer functions carrying the
// same number:
//   {"fonction": "EnregistreReponseEntier_c", "arguments": [1], "numero": 7}
// (ReponseSynchronisePositions_c, EnregistreReponseEntier_c or
// EnregistreReponseChaine_c, with the library's arguments).
//
// Demande sends and runs the calling thread's run loop until the answer of
// that number is in, the wait's limit has passed, or the condition it is
// given stops holding (the window closed meanwhile); the messages that
// arrive meanwhile, other requests and their own waits included, are served
// from within that run. An answer whose number no wait holds (too late, or
// never asked) is dropped with a log line; one for a wait still running is
// kept for it, whatever wait is innermost.
//
// Without a channel, or when the request cannot be sent, Demande answers
// nothing at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/defaults/ValeurPref.h"

namespace navigateur {

class CanalComposant {
public:
    using FluxSortie = std::function<bool(const plat::ValeurPref& requete)>;
    static constexpr std::chrono::milliseconds kAttenteMax{2000};

    explicit CanalComposant(FluxSortie flux, std::chrono::milliseconds attente = kAttenteMax);

    // The answer message of the request (the whole function call), or
    // nothing when none came in time.
    std::optional<plat::ValeurPref> Demande(plat::ValeurPref requete, const std::string& fenetre,
                                            const std::function<bool()>& tantQue = nullptr);
    // A message of the window that needs no answer (not numbered); false
    // when it could not be sent.
    bool Avise(plat::ValeurPref message, const std::string& fenetre);
    // Takes a message carrying a request number; false when it carries none
    // (it is not this channel's).
    bool Recoit(const plat::ValeurPref& message);

    std::size_t NbEnAttente() const { return mesAttentes.size(); }
    std::size_t NbRejetes() const { return monNbRejetes; }

private:
    FluxSortie monFlux;
    std::chrono::milliseconds monAttente;
    std::int64_t monDernierNumero = 0;
    // The waits running, by number; the answer once it is in.
    std::map<std::int64_t, std::optional<plat::ValeurPref>> mesAttentes;
    std::size_t monNbRejetes = 0;
};

}  // namespace navigateur
