#include "connectors/office/LanceurMenuServices.h"

#include <mutex>

#include "base/text/ServiceAlertes.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/core/UtilAE.h"
#include "connectors/office/UtilSystemEvents.h"

namespace {

LanceurMenuServices* gInstance = nullptr;

constexpr plat::OSType kProcessus = plat::CodeQuatreCar("prcs");
constexpr plat::OSType kBarreMenus = plat::CodeQuatreCar("mbar");
constexpr plat::OSType kItemBarre = plat::CodeQuatreCar("mbri");
constexpr plat::OSType kMenu = plat::CodeQuatreCar("menE");
constexpr plat::OSType kItemMenu = plat::CodeQuatreCar("menI");

// Menu bar 1 of the client's process.
AEDesc BarreMenusClient()
{
    AEDesc racine;
    UtilAE::CreeDescNul(racine);
    AEDesc processus;
    UtilAE::CreeSpecNom(kProcessus, LanceurMenuServices::kNomClient, racine, processus);
    AEDesc barre;
    UtilAE::CreeSpecIndex(1, kBarreMenus, processus, barre);
    return barre;
}

}  // namespace

LanceurMenuServices::LanceurMenuServices(UtilSystemEvents* util) : monUtil(util) {}

LanceurMenuServices* LanceurMenuServices::DonneInstance()
{
    return gInstance;
}

void LanceurMenuServices::MetsInstance(LanceurMenuServices* instance)
{
    gInstance = instance;
}

std::optional<RelaisCommande::Commande> LanceurMenuServices::CommandeEnAttente(
    const plat::ProcessSerialNumber& hote) const
{
    if (!jaiLance) return std::nullopt;
    try {
        const plat::ProcessSerialNumber client = UtilAE::LisPSNDesc(monAdresse);
        if (client.highLongOfPSN != hote.highLongOfPSN || client.lowLongOfPSN != hote.lowLongOfPSN) return std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
    return Commande{maCommande, monParametre};
}

UtilSystemEvents* LanceurMenuServices::Util() const
{
    return monUtil != nullptr ? monUtil : UtilSystemEvents::DonneInstance();
}

void LanceurMenuServices::Arme(const plat::ProcessSerialNumber& psn, plat::OSType createur, int commande, int parametre)
{
    jeSuisArme = true;
    monCreateur = createur;
    try {
        UtilAE::CreeAdresseClient(psn, monAdresse);
    } catch (...) {
        monAdresse = AEDesc();
    }
    maCommande = commande;
    monParametre = parametre;
}

AEDesc LanceurMenuServices::ItemServices()
{
    const AEDesc barre = BarreMenusClient();
    AEDesc itemBarre, menu, item;
    UtilAE::CreeSpecNom(kItemBarre, kNomClient, barre, itemBarre);
    UtilAE::CreeSpecNom(kMenu, kNomClient, itemBarre, menu);
    UtilAE::CreeSpecNom(kItemMenu, kItemServices, menu, item);
    return item;
}

AEDesc LanceurMenuServices::ItemApplication()
{
    const AEDesc barre = BarreMenusClient();
    AEDesc itemBarre, menu, item;
    UtilAE::CreeSpecIndex(kMenuBarreApplication, kItemBarre, barre, itemBarre);
    UtilAE::CreeSpecIndex(kMenuApplication, kMenu, itemBarre, menu);
    UtilAE::CreeSpecNom(kItemMenu, kItemApplication, menu, item);
    return item;
}

void LanceurMenuServices::Lance()
{
    if (monCreateur != kCreateurClient) return;
    try {
        UtilSystemEvents* util = Util();
        if (util != nullptr) {
            // 1.
            const AEDesc services = ItemServices();
            util->ActiveProcessus(monAdresse);
            // 2, 3.
            if (util->ElementExiste(services)) {
                const AEDesc item = ItemApplication();
                if (util->ElementExiste(item)) {
                    util->Clique(item);
                } else {
                    MessageAlerte(TypesDialogue::kNiveauAvertissement, 149, 153);
                }
            } else {
                MessageAlerte(TypesDialogue::kNiveauAvertissement, 149, 150);
            }
        }
    } catch (...) {
    }
    // 4.
    jeSuisArme = false;
    jaiLance = true;
}

void EnregistreFamilleMenuServices()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EntreePreparateur e;
        e.signature = LanceurMenuServices::kCreateurClient;
        e.touteVersion = true;
        e.arme = [](const ContexteRequete& ctx) {
            LanceurMenuServices* lanceur = LanceurMenuServices::DonneInstance();
            if (lanceur == nullptr) return false;
            lanceur->Arme(ctx.psn, ctx.signature, ctx.sorte, static_cast<int>(ctx.sousCommande));
            return true;
        };
        e.sersArme = [] {
            LanceurMenuServices* lanceur = LanceurMenuServices::DonneInstance();
            if (lanceur != nullptr && lanceur->EstArme()) lanceur->Lance();
        };
        EnregistrePreparateur(std::move(e));
        // The batch the client sends after the click takes the command.
        DonneServeurRequetesExternes().MetsRelaisCommande(
            []() -> RelaisCommande* { return LanceurMenuServices::DonneInstance(); });
    });
}
