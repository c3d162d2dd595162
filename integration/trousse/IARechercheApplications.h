#pragma once
// The search of the hosts of this machine for a catalogue of descriptions,
// on a thread of its own: for each description, the desktop entries that
// open a document of its kind (a probe file of its extension made and
// always removed), a new record for each, kept when the description
// accepts it and no record of the same place is kept already.
//
// The input holds descriptions and groups of descriptions; the output has
// the same shape: the list found for a description (none or one), and for
// a group one element holding, per description, the lists found for it.
// The delegate (not kept alive by the search) is told on the search
// thread; a cancellation is read before each description.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "integration/trousse/IAListeApplicationsIntegration.h"
#include "integration/trousse/IndexTypesMime.h"

namespace integ {

class IARechercheApplications;

class DelegueRechercheApplications {
public:
    virtual ~DelegueRechercheApplications() = default;
    using Listes = std::vector<IAListeApplicationsIntegration>;
    using Element = std::variant<IAListeApplicationsIntegration, std::vector<Listes>>;
    // Each does nothing unless the delegate overrides it.
    virtual void RechercheApplicationsATrouvayApplicationsPourIntegrations(IARechercheApplications&,
                                                                           const std::vector<Element>&)
    {}
    virtual void RechercheApplicationsAnnulee(IARechercheApplications&) {}
};

class IARechercheApplications : public std::enable_shared_from_this<IARechercheApplications> {
public:
    using Groupe = std::vector<std::shared_ptr<const IAIntegration>>;
    using Entree = std::variant<std::shared_ptr<const IAIntegration>, Groupe>;
    using Listes = DelegueRechercheApplications::Listes;
    using Element = DelegueRechercheApplications::Element;

    static std::shared_ptr<IARechercheApplications> RechercheApplications();

    void MetsDeleguay(std::weak_ptr<DelegueRechercheApplications> delegue) { monDeleguay = std::move(delegue); }
    // Starts the search on a detached thread and returns at once; the thread
    // holds the search until it ends.
    void TrouveApplicationsPourIntegrations(std::vector<Entree> entrees);
    void AnnulerRecherche() { rechercheAnnulee = true; }

    // The search's body, on the calling thread.
    void TrouveApplicationsPourIntegrationsIci(const std::vector<Entree>& entrees);
    Listes TrouveApplicationsPourIntegration(const IAIntegration& integration) const;
    // The same with the kinds of document read already (one search reads
    // them once for all its descriptions).
    Listes TrouveApplicationsPourIntegration(const IAIntegration& integration, const IndexTypesMime& index) const;
    // A new empty file «lookup…<.extension>» in the user's temporary folder;
    // none for an empty extension or a creator that is not four characters.
    static std::optional<std::string> CreerFichierAvecExtension(const std::string& extension,
                                                                const std::optional<std::string>& createurHFS);
    // The desktop entries that open the file, by its extension's types.
    static std::vector<std::string> TrouveApplicationsPourFichier(const std::string& chemin);
    static std::vector<std::string> TrouveApplicationsPourFichier(const std::string& chemin,
                                                                  const IndexTypesMime& index);

private:
    IARechercheApplications() = default;

    std::weak_ptr<DelegueRechercheApplications> monDeleguay;
    std::atomic<bool> rechercheAnnulee{false};
};

}  // namespace integ
