#include "agent/SurveillanceProcessus.h"

#include <algorithm>

#include "platform/appleevents/ProcessusAE.h"
#include "platform/appleevents/RegistreApplications.h"

namespace agent {

std::vector<InfoApplication> ReleveApplications(size_t maxProcessus)
{
    std::vector<InfoApplication> applications;
    std::map<std::string, std::string> identifiants;  // by bundle path, for this scan
    std::vector<pid_t> pids = plat::ListeProcessus();
    if (pids.size() > maxProcessus) pids.resize(maxProcessus);
    std::string programme;
    for (const pid_t pid : pids) {
        // A process gone since the list was read has no program link.
        if (!plat::LisCheminProgramme(pid, programme)) continue;
        const std::string paquet = plat::ProcessusAE::PaquetDuProgramme(programme);
        if (paquet.empty()) continue;
        auto trouve = identifiants.find(paquet);
        if (trouve == identifiants.end())
            trouve = identifiants.emplace(paquet, plat::RegistreApplications::ChaineInfo(paquet, "CFBundleIdentifier"))
                         .first;
        InfoApplication app;
        app.identifiant = trouve->second;
        app.chemin = paquet;
        app.psn = {0, static_cast<uint32_t>(pid)};
        applications.push_back(std::move(app));
    }
    return applications;
}

SurveillanceProcessus::SurveillanceProcessus(Source source) : maSource(std::move(source)) {}

SurveillanceProcessus::~SurveillanceProcessus()
{
    Arrete();
}

void SurveillanceProcessus::Releve()
{
    std::vector<InfoApplication> nouvelles = maSource ? maSource() : std::vector<InfoApplication>();
    if (nouvelles.size() > kMaxProcessus) nouvelles.resize(kMaxProcessus);
    std::vector<InfoApplication> anciennes = std::move(mesApplications);
    mesApplications = nouvelles;
    if (!monPremierFait) {
        monPremierFait = true;
        return;
    }
    if (!monRappel) return;
    const auto contient = [](const std::vector<InfoApplication>& liste, const InfoApplication& app) {
        return std::find(liste.begin(), liste.end(), app) != liste.end();
    };
    for (const InfoApplication& app : anciennes) {
        if (!contient(nouvelles, app)) monRappel(app, false);
    }
    for (const InfoApplication& app : nouvelles) {
        if (!contient(anciennes, app)) monRappel(app, true);
    }
}

void SurveillanceProcessus::Demarre(plat::Boucle& boucle, plat::Horloge::duration intervalle)
{
    Arrete();
    maBoucle = &boucle;
    maMinuterie = boucle.AjouteMinuterie(intervalle, intervalle, [this] { Releve(); });
}

void SurveillanceProcessus::Arrete()
{
    if (maBoucle != nullptr && maMinuterie != 0) maBoucle->AnnuleMinuterie(maMinuterie);
    maBoucle = nullptr;
    maMinuterie = 0;
}

}  // namespace agent
