#pragma once
// The link a browser opens to a program it starts for its extension: on
// each of the program's standard input and output, a message is a 32-bit
// length in the machine's byte order followed by that many bytes of UTF-8
// JSON text, one object.
//
// Reading: the input is a source of the run loop; its bytes are gathered
// until a message is whole, and only whole messages are handed on, in
// order. A message announced above kTailleMaxRecue is skipped as its bytes
// arrive (never gathered), and one that is not a JSON object is dropped,
// each with a log line: the link stays open. The end of the input (the
// browser closing the port or going away), a read error, or an end inside a
// message, ends the link: the end callback runs once and the source is
// removed. A handler may run the loop again (a wait for an answer): the
// messages that arrive meanwhile are handed on from within that run, and
// none is handed on twice.
//
// Writing: Envoie writes the whole message before it returns; a message the
// JSON writer refuses or whose text is above kTailleMaxEnvoyee (what the
// browser accepts from a program) is not sent, with a log line, and a
// closed output closes the sending side (the program ignores SIGPIPE).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/defaults/ValeurPref.h"
#include "platform/runloop/Boucle.h"

namespace navigateur {

class MessagesNatifs {
public:
    static constexpr std::uint32_t kTailleMaxRecue = 64u << 20;
    static constexpr std::size_t kTailleMaxEnvoyee = 1u << 20;

    using RappelMessage = std::function<void(const plat::ValeurPref& message)>;
    using RappelFin = std::function<void()>;

    // Cuts a stream of bytes into messages, whatever the pieces it comes in.
    class Decoupeur {
    public:
        explicit Decoupeur(RappelMessage rappel) : monRappel(std::move(rappel)) {}
        // The next bytes of the stream; the messages they complete are
        // handed on before it returns.
        void Ajoute(std::string_view octets);
        // Inside a message (its length or its text not all there).
        bool EnCours() const { return maTailleGardee > maLecture || monReste > 0; }
        std::size_t NbRecus() const { return monNbRecus; }
        std::size_t NbRejetes() const { return monNbRejetes; }

    private:
        // Takes the next whole message into `message`; false when none is.
        bool Extrais(plat::ValeurPref& message);

        RappelMessage monRappel;
        std::string monTampon;
        std::size_t maLecture = 0;       // where the next message starts
        std::size_t maTailleGardee = 0;  // bytes of monTampon that hold data
        std::uint64_t monReste = 0;      // bytes still to skip of a message too long
        std::size_t monNbRecus = 0;
        std::size_t monNbRejetes = 0;
    };

    // The link over the two descriptors (the caller's to close, after this
    // object is gone).
    MessagesNatifs(int entree, int sortie);
    ~MessagesNatifs();
    MessagesNatifs(const MessagesNatifs&) = delete;
    MessagesNatifs& operator=(const MessagesNatifs&) = delete;

    // Watches the input on the calling thread's run loop.
    void Ecoute(RappelMessage rappel, RappelFin fin);
    // Writes the message; false when it was not sent.
    bool Envoie(const plat::ValeurPref& message);
    // The bytes of one message holding the text.
    static std::string Trame(std::string_view json);

    bool EntreeOuverte() const { return monSource != 0; }
    bool SortieOuverte() const { return maSortieOuverte; }

private:
    void Lis();
    void Termine();

    int monEntree;
    int maSortie;
    bool maSortieOuverte = true;
    plat::Boucle* maBoucle = nullptr;
    plat::Boucle::IdSource monSource = 0;
    std::unique_ptr<Decoupeur> monDecoupeur;
    RappelFin maFin;
};

}  // namespace navigateur
