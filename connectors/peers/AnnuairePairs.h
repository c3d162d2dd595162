#pragma once
// The connections to the peers' text servers, by server name, and the one
// way a message reaches one: a server that nobody serves, or a call that
// fails, is a message not sent, never an exception. A connection found gone
// is made again at the next message. Every connection is watched on the
// calling thread's run loop, so that a peer's leaving is noticed during a
// wait. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/ipc/ValeurIPC.h"

class AnnuairePairs {
public:
    // The live connection to the server `nom`; null when nobody serves it.
    static plat::ConnexionIPC* Connexion(const std::string& nom);
    // Sends `selecteur` to the root object of `nom` and waits for its reply
    // (in `resultat`); false when nothing could be sent or the call failed.
    static bool Envoie(const std::string& nom, const std::string& selecteur, std::vector<plat::ValeurIPC> arguments,
                       plat::ValeurIPC* resultat = nullptr);
    // Whether the connection to `nom` is open and its peer still there
    // (nothing is made).
    static bool EstJoignable(const std::string& nom);
    // Closes the connection to `nom` (the next message makes it again).
    static void Oublie(const std::string& nom);

    // ---- Answers read as the protocol's types: any other kind of value
    // gives 0, false or an empty text.
    static std::int32_t EnEntier(const plat::ValeurIPC& v);
    static bool EnBooleen(const plat::ValeurIPC& v);
    static UniChaine EnTexte(const plat::ValeurIPC& v);
    static plat::ValeurIPC DeTexte(const UniChaine& texte);
};
