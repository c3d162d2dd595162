#pragma once
// A run loop on a thread of its own, on which the services of a test are
// served; the services it registers are destroyed once the loop stopped.

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"

namespace essai {

class FilServeur {
public:
    FilServeur()
    {
        std::promise<std::shared_ptr<plat::Boucle>> p;
        auto f = p.get_future();
        monFil = std::thread([&] {
            p.set_value(plat::Boucle::Courante().Partage());
            plat::Boucle::Courante().Tourne();
        });
        maBoucle = f.get();
    }
    ~FilServeur() { Arrete(); }
    void Arrete()
    {
        if (monFil.joinable()) {
            maBoucle->Arrete();
            monFil.join();
        }
        mesServices.clear();
    }
    plat::Boucle& Boucle_() { return *maBoucle; }
    // Registers a service on the loop; null when refused.
    plat::ServiceIPC* Enregistre(const std::string& nom, std::shared_ptr<plat::ObjetIPC> racine)
    {
        auto s = plat::ServiceIPC::Enregistre(nom, std::move(racine), *maBoucle);
        if (!s) return nullptr;
        mesServices.push_back(std::move(s));
        return mesServices.back().get();
    }

private:
    std::thread monFil;
    std::shared_ptr<plat::Boucle> maBoucle;
    std::vector<std::unique_ptr<plat::ServiceIPC>> mesServices;
};

}  // namespace essai
