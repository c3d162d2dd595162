#pragma once
// The applications running for this session, as the agent hands them to
// the floating bar and to the injection: a process whose program lies in a
// bundle folder (<bundle>/Contents/MacOS/<program>), described by its
// bundle's identifier and path and its process serial number.
//
// The watch stands in for the launch and termination notices a desktop
// does not give: a scan of the process table on the run loop (every
// second), each scan compared with the previous one. The applications
// found by the first scan are the ones already running at start-up: they
// are never reported as launched. A scan reads at most kMaxProcessus
// processes and passes over a process that ends while it is read; a
// bundle's information is read once per bundle path and scan.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runloop/Boucle.h"
#include "platform/sys/Processus.h"

namespace agent {

struct InfoApplication {
    std::string identifiant;  // "CFBundleIdentifier" of the bundle; empty when none
    std::string chemin;       // the bundle folder
    plat::ProcessSerialNumber psn;
    pid_t Pid() const { return static_cast<pid_t>(psn.lowLongOfPSN); }
    bool operator==(const InfoApplication& autre) const
    {
        return identifiant == autre.identifiant && chemin == autre.chemin && Pid() == autre.Pid();
    }
};

inline constexpr size_t kMaxProcessus = 4096;

// The running applications, in the order of the process table.
std::vector<InfoApplication> ReleveApplications(size_t maxProcessus = kMaxProcessus);

class SurveillanceProcessus {
public:
    using Source = std::function<std::vector<InfoApplication>()>;
    using Rappel = std::function<void(const InfoApplication&, bool lancee)>;
    static constexpr std::chrono::seconds kIntervalle{1};

    // The source defaults to the process table; a test gives its own.
    explicit SurveillanceProcessus(Source source = [] { return ReleveApplications(); });
    ~SurveillanceProcessus();
    SurveillanceProcessus(const SurveillanceProcessus&) = delete;
    SurveillanceProcessus& operator=(const SurveillanceProcessus&) = delete;

    // Scans once: the first time, the running applications (no notice);
    // then a notice for each application gone (terminated) and each new
    // one (launched), in that order.
    void Releve();
    void MetsRappel(Rappel rappel) { monRappel = std::move(rappel); }
    // The applications of the last scan.
    const std::vector<InfoApplication>& Applications() const { return mesApplications; }
    bool PremierReleveFait() const { return monPremierFait; }

    // Scans on the loop every kIntervalle (or `intervalle`) until Arrete.
    void Demarre(plat::Boucle& boucle, plat::Horloge::duration intervalle = kIntervalle);
    void Arrete();

private:
    Source maSource;
    Rappel monRappel;
    std::vector<InfoApplication> mesApplications;
    bool monPremierFait = false;
    plat::Boucle* maBoucle = nullptr;
    plat::Boucle::IdMinuterie maMinuterie = 0;
};

}  // namespace agent
