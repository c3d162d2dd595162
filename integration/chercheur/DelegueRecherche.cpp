/*
 * Runs the search for host programs and counts those that need a connector. ChercheApplications
 * gives the search a delegate; the search hands its results to the delegate, which tests each list
 * and prints as it goes, and the count then becomes the exit status. The count is read right after
 * the search call, so the results must have been delivered by then.
 */
#include "integration/chercheur/DelegueRecherche.h"

#include <memory>
#include <string>

#include "integration/trousse/IALog_.h"

namespace integ {

void DelegueRecherche::RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications&,
                                                                                 const std::vector<Element>& resultats)
{
    monNombreApplications = 0;
    for (const Element& element : resultats) {
        // An element is either a family, whose members each hold several lists, or a single list;
        // std::get below relies on there being only these two cases.
        if (const auto* famille = std::get_if<std::vector<Listes>>(&element)) {
            for (const Listes& membre : *famille)
                for (const IAListeApplicationsIntegration& liste : membre) RechercheApplications(liste);
        } else {
            RechercheApplications(std::get<IAListeApplicationsIntegration>(element));
        }
    }
}

void DelegueRecherche::RechercheApplications(const IAListeApplicationsIntegration& resultat)
{
    for (IAApplication application : resultat.ListeApplications()) {
        // This lookup has to come before the test, which reads the integration state from the same
        // local copy.
        resultat.Integration()->RechercheIntegrationExistantePourApp(application);
        if (application.EstIntegray() && application.IntegrationEstAJour()) continue;
        maSortie << "Application a integrer: " << resultat.Integration()->NomAvecApplication(application) << "\n";
        ++monNombreApplications;
    }
}

void DelegueRecherche::RechercheApplicationsAnnulee(IARechercheApplications&)
{
    maSortie << "Recherche annulee.\n";
    // A cancelled search drops any partial count, so the exit status becomes 0.
    monNombreApplications = 0;
}

std::int32_t DelegueRecherche::DonneNombreApplications()
{
    maSortie << "donne nombre applications: " << monNombreApplications << "\n";
    return monNombreApplications;
}

int ChercheApplications(std::ostream& sortie, const std::vector<IAListeIntegrations::Element>& catalogue)
{
    sortie << "Demarrage de la recherche\n";
    IALog_::Partagee().Log("Demarrage de la recherche");
    auto recherche = IARechercheApplications::RechercheApplications();
    auto delegue = std::make_shared<DelegueRecherche>(sortie);
    recherche->MetsDeleguay(delegue);
    recherche->TrouveApplicationsPourIntegrationsIci(catalogue);
    const std::int32_t nombre = delegue->DonneNombreApplications();
    const std::string fin = "Fin de la recherche: " + std::to_string(nombre) + " applications ont ete trouvees.";
    sortie << fin << "\n";
    sortie.flush();
    IALog_::Partagee().Log(fin);
    return nombre > 0 ? 1 : 0;
}

}  // namespace integ
