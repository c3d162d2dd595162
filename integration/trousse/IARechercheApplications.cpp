/*
 * Finds the installed applications that suit each description by asking which desktop entries open
 * a file of its kind. For each description a probe file is made, its extension is looked up in the
 * index of MIME types, and the entries found are filtered by the description itself. One index
 * serves a whole search, and the delegate receives either the complete result or the news of a
 * cancellation, never a partial list.
 */
#include "integration/trousse/IARechercheApplications.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "integration/trousse/IALog_.h"
#include "platform/sys/AttributsMac.h"

namespace integ {

std::shared_ptr<IARechercheApplications> IARechercheApplications::RechercheApplications()
{
    return std::shared_ptr<IARechercheApplications>(new IARechercheApplications());
}

void IARechercheApplications::TrouveApplicationsPourIntegrations(std::vector<Entree> entrees)
{
    // The thread owns a reference to the search and its own copy of the entries, so the caller may
    // let go of both at once.
    std::thread([soi = shared_from_this(), entrees = std::move(entrees)] {
        soi->TrouveApplicationsPourIntegrationsIci(entrees);
    }).detach();
}

void IARechercheApplications::TrouveApplicationsPourIntegrationsIci(const std::vector<Entree>& entrees)
{
    std::vector<Element> sortie;
    const IndexTypesMime index;
    const auto annulee = [this] {
        if (const auto d = monDeleguay.lock()) d->RechercheApplicationsAnnulee(*this);
    };
    for (const Entree& entree : entrees) {
        // Nothing sets this flag back to false: once cancelled, the same object reports its later
        // searches as cancelled too.
        if (rechercheAnnulee) return annulee();
        if (const auto* integration = std::get_if<std::shared_ptr<const IAIntegration>>(&entree)) {
            if (!*integration) continue;
            for (auto& liste : TrouveApplicationsPourIntegration(**integration, index))
                sortie.emplace_back(std::move(liste));
        } else {
            std::vector<Listes> groupe;
            for (const auto& integration : std::get<Groupe>(entree)) {
                // Leaves the group incomplete, which is harmless: the flag stays set, so the
                // search ends in a cancellation and this output is dropped.
                if (rechercheAnnulee) break;
                // A null description still adds an empty entry, so that the positions in the
                // result match those in the group. Outside a group it is skipped.
                groupe.push_back(integration ? TrouveApplicationsPourIntegration(*integration, index) : Listes());
            }
            sortie.emplace_back(std::move(groupe));
        }
    }
    if (rechercheAnnulee) return annulee();
    if (const auto d = monDeleguay.lock()) d->RechercheApplicationsATrouvayApplicationsPourIntegrations(*this, sortie);
}

IARechercheApplications::Listes IARechercheApplications::TrouveApplicationsPourIntegration(
    const IAIntegration& integration) const
{
    return TrouveApplicationsPourIntegration(integration, IndexTypesMime());
}

IARechercheApplications::Listes IARechercheApplications::TrouveApplicationsPourIntegration(
    const IAIntegration& integration, const IndexTypesMime& index) const
{
    const auto sonde = CreerFichierAvecExtension(integration.ExtensionFichier(), integration.CreateurHFS());
    if (!sonde) return {};
    std::vector<IAApplication> gardees;
    for (const std::string& emplacement : TrouveApplicationsPourFichier(*sonde, index)) {
        IAApplication application(emplacement);
        if (!integration.AccepteApplication(application)) continue;
        if (std::find(gardees.begin(), gardees.end(), application) != gardees.end()) continue;
        gardees.push_back(std::move(application));
    }
    std::error_code ec;
    std::filesystem::remove(*sonde, ec);
    // No application kept means no list at all, rather than an empty one, and nothing in the log.
    if (gardees.empty()) return {};
    IALog_& log = IALog_::Partagee();
    log.Log("_trouveApplicationsPourIntegration: " + integration.Nom());
    for (const IAApplication& a : gardees) log.Log(">>>>> " + a.Emplacement());
    Listes listes;
    listes.emplace_back(std::make_shared<IAIntegration>(integration), std::move(gardees));
    return listes;
}

std::optional<std::string> IARechercheApplications::CreerFichierAvecExtension(
    const std::string& extension, const std::optional<std::string>& createur)
{
    // The extension becomes part of a path, where a slash would name another folder.
    if (extension.empty() || extension.find('/') != std::string::npos) return std::nullopt;
    const std::uint32_t code = createur ? OSTypeDeChaine(*createur) : 0;
    if (createur && code == 0) return std::nullopt;
    const char* tmp = std::getenv("TMPDIR");
    // TMPDIR counts only when it is an absolute path. For «odt» the model ends in
    // «lookupXXXXXX.odt», and the suffix length passed below is 4, the point included; mkstemps
    // needs the six X just before that suffix.
    std::string modele = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/lookupXXXXXX." + extension;
    // mkstemps makes the file with O_EXCL under a name of its own.
    const int fd = ::mkstemps(modele.data(), static_cast<int>(extension.size() + 1));
    if (fd < 0) return std::nullopt;
    ::close(fd);
    if (code != 0) plat::MetsTypeCreateur(modele, 0, code);
    return modele;
}

std::vector<std::string> IARechercheApplications::TrouveApplicationsPourFichier(const std::string& chemin)
{
    return TrouveApplicationsPourFichier(chemin, IndexTypesMime());
}

std::vector<std::string> IARechercheApplications::TrouveApplicationsPourFichier(const std::string& chemin,
                                                                                const IndexTypesMime& index)
{
    const std::string extension = std::filesystem::path(chemin).extension().string();
    // The extension comes with its point: «.odt» is looked up as «odt», while nothing or a lone
    // point has no type to look up.
    if (extension.size() < 2) return {};
    return index.EntreesPourTypes(index.TypesPourExtension(extension.substr(1)));
}

}  // namespace integ
