#pragma once
// The root object of the application's server for the peers' late
// answers: "envoieEntierVersElvorin:" (a 32-bit integer) and
// "envoieChaineVersElvorin:" (a string) put the answer in the box given at
// initialisation and mark it received. A value of another kind, or a
// string over the box's limit, is refused (the call fails, a log line, the
// box unchanged). Once shut down, answers are dropped.

#include <cstdint>
#include <memory>

#include "base/text/UniChaine.h"

namespace plat {
class ObjetIPC;
}
class ReponsePair;

class GoogleChromeTexoInterface : public std::enable_shared_from_this<GoogleChromeTexoInterface> {
public:
    void InitAvecObj(ReponsePair* boite) { monObj = boite; }
    void EnvoieEntierVersElvorin(std::int32_t valeur);
    void EnvoieChaineVersElvorin(const UniChaine& texte);
    // Forgets the box.
    void Ferme() { monObj = nullptr; }
    ~GoogleChromeTexoInterface() { Ferme(); }

    // The server's root object over this one.
    std::shared_ptr<plat::ObjetIPC> CreeRacine();

private:
    ReponsePair* monObj = nullptr;
};
