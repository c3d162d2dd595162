#pragma once
// The application's box for the peers' late answers, one per process: made
// with the first peer link, never destroyed. Making it registers the
// server "GoogleChromeElvorin" (its root a GoogleChromeTexoInterface) on
// the main run loop; the peers send their integer and string answers there.
//
// The bounded wait: the received flag is cleared before the request goes
// (an answer that comes while it is being sent is kept), then the calling
// thread's run loop runs in slices of 0.25 s, at most n of them, until an
// answer has come or the peer is found gone. Timers, events and other
// requests are served meanwhile. One wait at a time: a wait asked while
// another runs (from something served inside it) sends nothing and answers
// no answer at once, with a log line, so that an answer is never taken by
// the wrong request. An answer that comes after its wait stays in the box
// until the next wait clears it. Main thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/text/UniChaine.h"

namespace plat {
class ServiceIPC;
}
class GoogleChromeTexoInterface;

class ReponsePair {
public:
    static constexpr const char* kNomServeur = "GoogleChromeElvorin";
    static constexpr std::chrono::milliseconds kTranche{250};
    // A string answer longer than this (in bytes of UTF-16) is refused.
    static constexpr std::size_t kTailleMaxChaine = 1024 * 1024;

    // The box, made on first call.
    static ReponsePair& Donne();
    // Whether it was made.
    static bool Existe();

    ReponsePair(const ReponsePair&) = delete;
    ReponsePair& operator=(const ReponsePair&) = delete;

    // Sends a request through `envoi` and waits for its answer, at most
    // `tranches` slices. `envoi` answers false when there is nothing to
    // wait for (nothing went, or the reply already settled it): no answer
    // then, at once. The wait also ends when the connection to `nomPair`
    // is found gone. The integer answer, or nothing.
    std::optional<std::int32_t> AttendsReponse(int tranches, const std::function<bool()>& envoi,
                                               const std::string& nomPair);

    // What the server's root object does with an answer.
    void RecoisEntier(std::int32_t valeur);
    void RecoisChaine(const UniChaine& texte);

    // Whether the server could be registered.
    bool EstServi() const { return monService != nullptr; }
    // The slices that the last wait ran.
    int DonneTranchesDerniereAttente() const { return mesTranches; }
    bool AttenteEnCours() const { return monAttenteEnCours; }

    bool monRecu = false;
    UniChaine maChaine;
    std::int32_t monEntier = 0;

private:
    ReponsePair();
    ~ReponsePair() = delete;

    std::shared_ptr<GoogleChromeTexoInterface> maRacine;
    std::unique_ptr<plat::ServiceIPC> monService;
    bool monAttenteEnCours = false;
    int mesTranches = 0;
};
