#pragma once
// A relay that carries a command out in a host's own menus on the user's
// behalf, for a host that reaches this application only that way (the
// mail client's menu launcher): once it has clicked the host's item, the
// command it did so for stays pending until a word-services batch of that
// host comes, whose deferred step takes it (the request server). The
// request server declares it; the launcher implements it and installs it
// at start-up.
#include <optional>

#include "platform/sys/Processus.h"

class RelaisCommande {
public:
    struct Commande {
        int sorte = 0;
        int variante = 0;
    };
    virtual ~RelaisCommande() = default;
    // The command carried out for this host's menu and not taken yet; none
    // when the relay waits on nothing, or on another host.
    virtual std::optional<Commande> CommandeEnAttente(const plat::ProcessSerialNumber& hote) const = 0;
    // Takes the pending mark away: a later batch finds none.
    virtual void OublieCommandeEnAttente() = 0;
};
