#include "connectors/peers/GoogleChromeTexoInterface.h"

#include <stdexcept>

#include "connectors/peers/AnnuairePairs.h"
#include "connectors/peers/ReponsePair.h"
#include "platform/ipc/ObjetIPC.h"
#include "platform/sys/Journal.h"

using plat::ValeurIPC;

void GoogleChromeTexoInterface::EnvoieEntierVersElvorin(std::int32_t valeur)
{
    if (monObj != nullptr) monObj->RecoisEntier(valeur);
}

void GoogleChromeTexoInterface::EnvoieChaineVersElvorin(const UniChaine& texte)
{
    if (monObj == nullptr) return;
    try {
        monObj->RecoisChaine(texte);
    } catch (...) {
        // An answer that cannot be kept is lost, not passed on.
    }
}

std::shared_ptr<plat::ObjetIPC> GoogleChromeTexoInterface::CreeRacine()
{
    auto racine = std::make_shared<plat::ObjetIPC>();
    std::weak_ptr<GoogleChromeTexoInterface> faible = weak_from_this();
    racine->Ajoute(
        "envoieEntierVersElvorin:", [faible](std::vector<ValeurIPC>& args, const plat::ContexteAppelIPC& qui) {
            if (args.size() != 1 || (args[0].DonneGenre() != ValeurIPC::Genre::Entier32 &&
                                     args[0].DonneGenre() != ValeurIPC::Genre::Entier64)) {
                plat::JournalF("pairs", "réponse entière illisible du processus %d", static_cast<int>(qui.pid));
                throw std::runtime_error("réponse entière attendue");
            }
            if (auto soi = faible.lock()) soi->EnvoieEntierVersElvorin(AnnuairePairs::EnEntier(args[0]));
            return ValeurIPC();
        });
    racine->Ajoute(
        "envoieChaineVersElvorin:", [faible](std::vector<ValeurIPC>& args, const plat::ContexteAppelIPC& qui) {
            const bool lisible = args.size() == 1 && (args[0].DonneGenre() == ValeurIPC::Genre::Utf16 ||
                                                      args[0].DonneGenre() == ValeurIPC::Genre::Utf8);
            if (!lisible) {
                plat::JournalF("pairs", "réponse texte illisible du processus %d", static_cast<int>(qui.pid));
                throw std::runtime_error("réponse texte attendue");
            }
            const std::size_t octets = args[0].DonneGenre() == ValeurIPC::Genre::Utf16 ? args[0].EnUtf16().size() * 2
                                                                                       : args[0].EnUtf8().size();
            if (octets > ReponsePair::kTailleMaxChaine) {
                plat::JournalF("pairs", "réponse texte de %zu octets refusée (processus %d)", octets,
                               static_cast<int>(qui.pid));
                throw std::runtime_error("réponse texte trop longue");
            }
            if (auto soi = faible.lock()) soi->EnvoieChaineVersElvorin(AnnuairePairs::EnTexte(args[0]));
            return ValeurIPC();
        });
    return racine;
}
