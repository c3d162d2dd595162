#pragma once
// The messages of a connection between processes and their frames: a
// 32-bit length (at most kTailleMaxTrame), then the message. A frame whose
// length, counts or contents do not hold is refused whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/ValeurIPC.h"

namespace plat {

// The largest message a connection carries (16 MiB).
inline constexpr uint32_t kTailleMaxTrame = 16u * 1024 * 1024;

// How a call ended, as the caller sees it.
enum class StatutIPC : uint8_t {
    Reussi = 0,
    Echec,             // the handler failed (an exception), or the message was refused
    SelecteurInconnu,  // the root object does not answer the selector
    DelaiRequete,      // the request could not be sent in time
    DelaiReponse,      // no reply came in time
    ConnexionMorte,    // the peer is gone (or never was)
    TropGrand,         // the request is over the frame limit (nothing was sent)
};

struct MessageIPC {
    enum class Genre : uint8_t {
        Appel = 1,             // a call waiting for its reply
        AppelSansReponse = 2,  // a call answered by nothing
        RepondA = 3,           // does the root answer the selector?
        Reponse = 4,
    };
    Genre genre = Genre::Appel;
    uint64_t id = 0;  // the reply carries the id of its request
    std::string selecteur;
    std::vector<ValeurIPC> arguments;  // in a reply: the arguments after the call (out-parameters)
    StatutIPC statut = StatutIPC::Reussi;
    std::string erreur;
    ValeurIPC resultat;

    // The frame: length, then the message.
    std::vector<uint8_t> Trame() const;
    // Reads one message (without its length); none when it does not hold
    // (unknown kind, count or length beyond the bytes, bytes left over).
    static std::optional<MessageIPC> Lis(const uint8_t* octets, size_t taille);
};

// Gathers the bytes received on a connection and cuts them into frames.
class TramesRecues {
public:
    void Ajoute(const uint8_t* octets, size_t taille) { mesOctets.insert(mesOctets.end(), octets, octets + taille); }
    enum class Etat { Incomplete, Prete, Refusee };
    // The next whole frame's message: Prete with `message` set, Incomplete
    // while its bytes are still coming, Refusee (for good) when its length is
    // over the limit or its message does not read.
    Etat Suivante(MessageIPC& message);
    // Whether bytes of a frame not whole yet are held.
    bool EnCours() const { return monDebut < mesOctets.size(); }

private:
    std::vector<uint8_t> mesOctets;
    size_t monDebut = 0;
    bool monRefus = false;
};

}  // namespace plat
