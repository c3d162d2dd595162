#pragma once
// A connection to a named service and its root object: typed calls with
// their replies and out-parameters, one-way calls, "does the root answer
// this selector", request and reply time-outs (60 s when none is set), and a
// notice when the peer goes away. One request at a time per connection
// (callers from several threads wait their turn); a reply that comes after
// its call gave up is dropped, matched by its request's number.
//
// Before its first call the connection checks that the server runs as this
// user (SO_PEERCRED); another user's server is never talked to. A name
// beginning "!!local!!-" reaches an object of this process directly.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/ipc/MessageIPC.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/runloop/Boucle.h"

namespace plat {

class ConnexionIPC {
public:
    // The connection; null when nobody serves the name, the folder is
    // refused or the server is another user's.
    static std::unique_ptr<ConnexionIPC> Connecte(const std::string& nom);
    ~ConnexionIPC();
    ConnexionIPC(const ConnexionIPC&) = delete;
    ConnexionIPC& operator=(const ConnexionIPC&) = delete;

    void MetsDelais(std::chrono::milliseconds requete, std::chrono::milliseconds reponse);

    // Calls `selecteur` with `arguments`, which come back as the handler
    // left them (out-parameters). The result goes to `resultat`, a handler's
    // failure message to `erreur`. With `boucle` (the calling thread's loop)
    // the wait runs that loop, nested, so its other work goes on meanwhile;
    // otherwise the thread blocks.
    StatutIPC Appelle(const std::string& selecteur, std::vector<ValeurIPC>& arguments, ValeurIPC* resultat = nullptr,
                      std::string* erreur = nullptr, Boucle* boucle = nullptr);
    // Sends a call whose reply nobody waits for: Reussi once it is sent.
    StatutIPC EnvoieSansReponse(const std::string& selecteur, const std::vector<ValeurIPC>& arguments);
    // Whether the root object answers `selecteur` (false when the peer is
    // gone or does not reply).
    bool RepondA(const std::string& selecteur);

    // Called once, on the thread that finds it, when the peer is found gone.
    void SurMort(std::function<void()> rappel);
    // Watches the connection on `boucle` so that the peer's leaving is
    // noticed without a call.
    void SurveilleMort(Boucle& boucle);
    bool EstMorte() const { return maMort.load(); }
    // The server's process (0 for a local object).
    pid_t PidPair() const { return monPidPair; }

private:
    ConnexionIPC() = default;
    enum class Attente { Reponse, Delai, Mort };
    Attente AttendsReponse(uint64_t id, std::chrono::milliseconds delai, Boucle* boucle, MessageIPC& reponse);
    // Cuts the bytes received into replies; false when a frame is refused.
    bool RangeRecues();
    void Meurt();
    StatutIPC AppelleLocal(MessageIPC::Genre genre, const std::string& selecteur, std::vector<ValeurIPC>& arguments,
                           ValeurIPC* resultat, std::string* erreur);

    int monFd = -1;
    pid_t monPidPair = 0;
    std::shared_ptr<ObjetIPC> maRacineLocale;
    std::chrono::milliseconds monDelaiRequete{0};
    std::chrono::milliseconds monDelaiReponse{0};
    std::recursive_mutex monVerrou;  // recursive: a nested loop may call again on this thread
    TramesRecues mesRecues;
    uint64_t monProchainId = 1;
    std::set<uint64_t> mesAttendues;
    std::map<uint64_t, MessageIPC> mesReponses;
    std::atomic<bool> maMort{false};
    std::atomic<bool> monAvisDonne{false};
    std::mutex monVerrouAvis;
    std::function<void()> monAvis;
    std::shared_ptr<Boucle> maBoucleSurveillance;
    Boucle::IdSource maSourceSurveillance = 0;
    std::shared_ptr<std::atomic<ConnexionIPC*>> monSoi;
};

}  // namespace plat
