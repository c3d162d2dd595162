#include "hostplugins/protocole/ServeurFabriqueTexoOo.h"

#include <utility>

#include "connectors/peers/TexoProtoTexteurOo.h"

using plat::ValeurIPC;
namespace tp = texoproto;

struct ServeurFabriqueTexoOo::Lien {
    std::recursive_mutex verrou;
    ServeurFabriqueTexoOo* fabrique = nullptr;
};

ServeurFabriqueTexoOo::ServeurFabriqueTexoOo()
    : monLien(std::make_shared<Lien>()), maRacine(std::make_shared<plat::ObjetIPC>())
{
    monLien->fabrique = this;
    const struct {
        const char* selecteur;
        int sorte;
    } creations[] = {{tp::kCreeWriter, tp::kSorteWriter},
                     {tp::kCreeCalc, tp::kSorteCalc},
                     {tp::kCreeImpress, tp::kSorteImpress},
                     {tp::kCreeDraw, tp::kSorteDraw}};
    for (const auto& c : creations)
        maRacine->Ajoute(
            c.selecteur,
            [lien = monLien, sorte = c.sorte](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) -> ValeurIPC {
                try {
                    std::lock_guard<std::recursive_mutex> garde(lien->verrou);
                    if (lien->fabrique == nullptr) return {};
                    auto nom = lien->fabrique->CreeInterfaceTexteur(sorte);
                    return nom ? ValeurIPC::Utf16(std::move(*nom)) : ValeurIPC();
                } catch (...) {
                    return {};
                }
            });
    maRacine->Ajoute(tp::kQuitte, [lien = monLien](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) {
        try {
            std::lock_guard<std::recursive_mutex> garde(lien->verrou);
            if (lien->fabrique != nullptr) lien->fabrique->Quitte();
        } catch (...) {
        }
        return ValeurIPC();
    });
    maRacine->Ajoute(tp::kLog, [](std::vector<ValeurIPC>&, const plat::ContexteAppelIPC&) { return ValeurIPC(); });
}

ServeurFabriqueTexoOo::~ServeurFabriqueTexoOo()
{
    Ferme();
}

void ServeurFabriqueTexoOo::Ferme()
{
    std::lock_guard<std::recursive_mutex> garde(monLien->verrou);
    monLien->fabrique = nullptr;
}

std::unique_ptr<plat::ServiceIPC> ServeurFabriqueTexoOo::Publie(plat::Boucle& boucle, const std::string& nom)
{
    return plat::ServiceIPC::Enregistre(nom.empty() ? std::string(tp::kNomFabriqueOo) : nom, maRacine, boucle);
}

void ServeurFabriqueTexoOo::Quitte() {}
