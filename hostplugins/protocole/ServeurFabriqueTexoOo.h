#pragma once
// The server side of the office suite's factory ("ServeurTexoOo"): one a
// host process, asked to open a text server on the host's current
// document of a kind and to answer that server's name. A derived factory
// makes the server; this base answers the four creation messages, "quitte"
// and "log:". A creation that fails or throws answers nothing (the client
// then has no server); "log:" takes any object and does nothing.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

class ServeurFabriqueTexoOo {
public:
    ServeurFabriqueTexoOo();
    virtual ~ServeurFabriqueTexoOo();
    ServeurFabriqueTexoOo(const ServeurFabriqueTexoOo&) = delete;
    ServeurFabriqueTexoOo& operator=(const ServeurFabriqueTexoOo&) = delete;

    std::shared_ptr<plat::ObjetIPC> Racine() const { return maRacine; }
    // Registers the root object under texoproto::kNomFabriqueOo, or `nom`.
    std::unique_ptr<plat::ServiceIPC> Publie(plat::Boucle& boucle = plat::Boucle::Courante(),
                                             const std::string& nom = std::string());
    // From now on every creation answers nothing.
    void Ferme();

    // Opens a text server on the current document of the kind
    // (texoproto::kSorteWriter, kSorteCalc, kSorteImpress, kSorteDraw):
    // its registered name; none when there is no such document.
    virtual std::optional<std::u16string> CreeInterfaceTexteur(int sorte) = 0;
    // "quitte": asked to stop serving. This one keeps serving (the office
    // suite's factory lives as long as its host process).
    virtual void Quitte();

    struct Lien;

private:
    std::shared_ptr<Lien> monLien;
    std::shared_ptr<plat::ObjetIPC> maRacine;
};
