#pragma once
// The senders of the peers' own protocol, one per message, each to the
// root object of the text server named `nom`. Without that server, or when
// the call fails, nothing is sent and the answer is an empty text; the
// senders without answer say whether the message went.

#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"

class ClientPair {
public:
    static bool InitialiseCommunication(const std::string& nom, const UniChaine& ident);
    static bool InitialiseTexteur(const std::string& nom, const UniChaine& ident);
    static UniChaine DonneCommunicationID(const std::string& nom);
    static UniChaine DonneTitreDoc(const std::string& nom);
    static UniChaine DonneTexteSelectionnay(const std::string& nom);
    static UniChaine DonneBloc(const std::string& nom, std::int32_t debut, std::int32_t fin);
    // Its verdict comes later, as an integer answer.
    static bool PeutCorriger(const std::string& nom, std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    static bool CorrigeDansTexteur(const std::string& nom, std::int32_t debut, std::int32_t fin, std::int32_t delta,
                                   const UniChaine& texte);
    static bool RemplaceMot(const std::string& nom, const UniChaine& texte);
};
