#include "hostplugins/bureautique/composant/EtatComposant.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "hostplugins/bureautique/DetectionHote.h"
#include "hostplugins/bureautique/Server.h"

namespace uno = com::sun::star::uno;

namespace EtatComposant {

namespace {

std::once_flag gDetection;
std::once_flag gServeur;
std::atomic<std::int32_t> gResultat{2};
std::atomic<bool> gServeurDemarre{false};

}  // namespace

void InstanceCreee(const uno::Reference<uno::XComponentContext>& contexte)
{
    if (!contexte.is()) return;
    std::call_once(gDetection, [&] {
        std::string nom, version;
        const DetectionHote d = DetectionHote::DepuisSuite(contexte, &nom, &version);
        gResultat = d.resultat;
        Server::MetsClasseHote(d.classe);
        std::fprintf(stderr, "Elvorin : %s %s, résultat %d, classe %d\n", nom.c_str(), version.c_str(), d.resultat,
                     d.classe);
    });
    Server::MetsContexte(contexte);
}

uno::Reference<uno::XComponentContext> Contexte()
{
    return Server::Contexte();
}

std::int32_t ResultatDetection()
{
    return gResultat;
}

void DemarreServeur()
{
    std::call_once(gServeur, [] {
        Server::OublieContexte();
        try {
            std::thread(Server::ServeurPrincipal).detach();
            gServeurDemarre = true;
        } catch (const std::system_error&) {
            std::fprintf(stderr, "Elvorin : le fil du serveur de textes n'a pas pu être créé\n");
        }
    });
}

bool ServeurDemarre()
{
    return gServeurDemarre;
}

}  // namespace EtatComposant
