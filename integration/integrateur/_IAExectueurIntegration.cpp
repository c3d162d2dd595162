#include "integration/integrateur/_IAExectueurIntegration.h"

#include <thread>

#include "integration/integrateur/IAFenIntegrateur.h"
#include "integration/trousse/IALog_.h"
#include "platform/runloop/Boucle.h"

namespace integ {

namespace {

void SurLeFilPrincipal(std::function<void()> travail)
{
    plat::Boucle::Principale().Poste(std::move(travail));
}

}  // namespace

void _IAExectueurIntegration::LanceVerifieLesConditions(std::shared_ptr<IAFenIntegrateur> fen)
{
    std::thread([moi = shared_from_this(), fen = std::move(fen)] { moi->VerifieLesConditions(fen); }).detach();
}

void _IAExectueurIntegration::LanceEffectueIntegration(std::shared_ptr<IAFenIntegrateur> fen)
{
    std::thread([moi = shared_from_this(), fen = std::move(fen)] { moi->EffectueIntegration(fen); }).detach();
}

void _IAExectueurIntegration::VerifieLesConditions(const std::shared_ptr<IAFenIntegrateur>& fen)
{
    std::vector<ErreurIntegration> erreurs;
    for (HoteAIntegrer& hote : mesListes) {
        if (!hote.coche || !hote.integration) continue;
        std::optional<IAErreur> erreur;
        if (!hote.integration->VerifieConditionIntegrationPourApplication(hote.copie, onIntegre, &erreur))
            erreurs.push_back(
                ErreurIntegration{erreur.value_or(IAErreur(IAErreur::kConditionImpossible)), hote.application});
    }
    SurLeFilPrincipal(
        [fen, erreurs = std::move(erreurs)]() mutable { fen->VerifieLesConditionsTerminay(std::move(erreurs)); });
}

void _IAExectueurIntegration::EffectueIntegration(const std::shared_ptr<IAFenIntegrateur>& fen)
{
    std::vector<ErreurIntegration> erreurs;
    for (HoteAIntegrer& hote : mesListes) {
        if (hote.coche && hote.integration) {
            const std::string nom = hote.copie.NomAvecVersion();
            SurLeFilPrincipal([fen, nom] { fen->MontreApplicationInstallation(nom); });
            std::optional<IAErreur> erreur;
            if (hote.integration->EffectueIntegrationPourApplication(hote.copie, onIntegre, false, &erreur)) {
                IALog_::Partagee().Log((onIntegre ? "Integration reussie pour " : "Desinstallation reussie pour ") +
                                       hote.copie.Description());
                SurLeFilPrincipal([fen, application = hote.application, oui = onIntegre] {
                    fen->DecocheApplication(application, oui);
                });
            } else {
                const IAErreur e = erreur.value_or(IAErreur(IAErreur::kEchecInstallation));
                IALog_::Partagee().Log((onIntegre ? "Echec de l'integration (" : "Echec de la desinstallation (") +
                                       std::to_string(e.No()) + ") pour " + hote.copie.Description());
                erreurs.push_back(ErreurIntegration{e, hote.application});
                // Without administrator rights the run stops here.
                if (e.No() == IAErreur::kDroitsAdministrateur) {
                    SurLeFilPrincipal([fen] { fen->AvanceProgres(); });
                    break;
                }
            }
        }
        SurLeFilPrincipal([fen] { fen->AvanceProgres(); });
    }
    SurLeFilPrincipal(
        [fen, erreurs = std::move(erreurs)]() mutable { fen->EffectueIntegrationTerminay(std::move(erreurs)); });
}

}  // namespace integ
