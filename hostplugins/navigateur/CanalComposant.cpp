/*
 * Matches each numbered request with the answer that comes back for it, through a map keyed by the
 * number. Demande opens an empty slot, sends, and turns the current run loop; Recoit, reached from
 * that loop or from the send itself, fills the slot, which Demande then takes and erases.
 */
#include "hostplugins/navigateur/CanalComposant.h"

#include "platform/runloop/Boucle.h"
#include "platform/sys/Journal.h"

namespace navigateur {

CanalComposant::CanalComposant(FluxSortie flux, std::chrono::milliseconds attente)
    : monFlux(std::move(flux)), monAttente(attente)
{}

std::optional<plat::ValeurPref> CanalComposant::Demande(plat::ValeurPref requete, const std::string& fenetre,
                                                        const std::function<bool()>& tantQue)
{
    if (!monFlux) return std::nullopt;
    const std::int64_t numero = ++monDernierNumero;
    requete.Ajoute("fenetre", plat::ValeurPref::Chaine(fenetre));
    requete.Ajoute("numero", plat::ValeurPref::Entier(numero));
    // The slot must exist before the send: an answer arriving inside monFlux would otherwise find
    // no wait and be dropped.
    mesAttentes[numero];
    // The answer may come within the send itself (a channel in the same
    // process); the wait then runs no pass.
    if (monFlux(requete)) {
        plat::Boucle::Courante().TourneJusqua(
            [&] { return mesAttentes[numero].has_value() || (tantQue && !tantQue()); }, monAttente);
    }
    std::optional<plat::ValeurPref> reponse = std::move(mesAttentes[numero]);
    // From here on, a late answer with this number is counted as rejected.
    mesAttentes.erase(numero);
    if (!reponse)
        plat::JournalF("elvorin-pair", "the request %lld for the window %s had no answer",
                       static_cast<long long>(numero), fenetre.c_str());
    return reponse;
}

bool CanalComposant::Avise(plat::ValeurPref message, const std::string& fenetre)
{
    if (!monFlux) return false;
    message.Ajoute("fenetre", plat::ValeurPref::Chaine(fenetre));
    return monFlux(message);
}

bool CanalComposant::Recoit(const plat::ValeurPref& message)
{
    const plat::ValeurPref* numero = message.Cherche("numero");
    if (numero == nullptr) return false;
    // A "numero" that is not a number matches no wait, yet the message is still consumed.
    auto it = numero->EstNombre() ? mesAttentes.find(numero->DonneEntier()) : mesAttentes.end();
    // The first answer wins: a second one for a filled slot is dropped.
    if (it == mesAttentes.end() || it->second.has_value()) {
        ++monNbRejetes;
        plat::Journal("elvorin-pair", "an answer no request waits for is dropped");
        return true;
    }
    it->second = message;
    return true;
}

}  // namespace navigateur
