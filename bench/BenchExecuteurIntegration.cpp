// The integration's search and its privileged executor, on this machine:
//
// - BM_RechercheCatalogue: the search of this machine's desktop entries for
//   a catalogue of 40 descriptions (ten kinds of document, four hosts each;
//   the hosts' versions read by their «application.ini» key), beside one
//   pass reading the bytes of the same entries and of the MIME globs
//   (`rapport`, goal at most 2; the search, goal at most 150 ms). The two
//   sides alternate and keep their best runs.
// - BM_AllerRetourPrivilegie: one action's round trip through the running
//   executor (started once, its start not counted; `/usr/bin/env` stands
//   for pkexec and asks nothing), beside the same action run in this
//   process; the median of the round trips in `mediane_ms`, goal at most
//   1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench/DossierBanc.h"
#include "bench/MesuresIntegrationBanc.h"
#include "integration/trousse/IAActionFichierExiste.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IARechercheApplications.h"
#include "integration/trousse/IARepartiteurExecuteurAction.h"

namespace {

namespace fs = std::filesystem;
using integ::IAIntegration;

std::vector<std::shared_ptr<const IAIntegration>> Catalogue()
{
    const char* extensions[] = {"html", "htm", "xhtml", "odt", "ods", "odp", "odg", "txt", "eml", "doc"};
    const char* hotes[] = {"firefox-esr", "chromium", "libreoffice-writer", "libreoffice-calc"};
    std::vector<std::shared_ptr<const IAIntegration>> catalogue;
    for (const char* extension : extensions) {
        for (const char* hote : hotes) {
            integ::IACritereRecherche critere(std::nullopt, hote);
            critere.MetsClefPourVersion("application.ini:App:Version");
            catalogue.push_back(
                std::make_shared<IAIntegration>(std::string(hote) + " " + extension, "7.6", critere, nullptr, nullptr,
                                                integ::IAScriptIntegration::ScriptAvecActions({}, false),
                                                integ::IAScriptIntegration::ScriptAvecActions({}, false), std::nullopt,
                                                extension, plat::ValeurPref::DeDictionnaire(), 1, 2));
        }
    }
    return catalogue;
}

// What the search reads: the desktop entries of the data folders and the
// MIME globs.
std::vector<std::string> FichiersLus()
{
    std::vector<std::string> fichiers;
    std::error_code ec;
    for (const char* dossier : {"/usr/share/applications", "/usr/local/share/applications"}) {
        for (const auto& e : fs::directory_iterator(dossier, ec)) {
            if (e.path().extension() == ".desktop") fichiers.push_back(e.path().string());
        }
    }
    for (const char* globs : {"/usr/share/mime/globs2", "/usr/local/share/mime/globs2"}) {
        if (fs::exists(globs)) fichiers.push_back(globs);
    }
    return fichiers;
}

void BM_RechercheCatalogue(benchmark::State& state)
{
    const auto catalogue = Catalogue();
    std::vector<integ::IARechercheApplications::Entree> entrees(catalogue.begin(), catalogue.end());
    const auto fichiers = FichiersLus();
    const auto recherche = integ::IARechercheApplications::RechercheApplications();
    double meilleureRecherche = 1e9, meilleurOctets = 1e9;
    size_t trouves = 0, octets = 0;
    for (auto _ : state) {
        meilleureRecherche =
            std::min(meilleureRecherche, banc::MesureMs([&] {
                         trouves = 0;
                         const integ::IndexTypesMime index;
                         for (const auto& d : catalogue) {
                             for (const auto& l : recherche->TrouveApplicationsPourIntegration(*d, index))
                                 trouves += l.ListeApplications().size();
                         }
                     }));
        meilleurOctets = std::min(meilleurOctets, banc::MesureMs([&] {
                                      octets = 0;
                                      for (const std::string& f : fichiers) octets += banc::LisOctetsFichier(f);
                                  }));
    }
    state.counters["recherche_ms"] = meilleureRecherche;
    state.counters["octets_ms"] = meilleurOctets;
    state.counters["rapport"] = meilleureRecherche / meilleurOctets;
    state.counters["descriptions"] = static_cast<double>(catalogue.size());
    state.counters["trouves"] = static_cast<double>(trouves);
}
BENCHMARK(BM_RechercheCatalogue)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_AllerRetourPrivilegie(benchmark::State& state)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/banc-executeur-XXXXXX");
    const std::string etat = dossier + "/etat";
    setenv("XDG_STATE_HOME", etat.c_str(), 1);
    integ::IALog_::Partagee().MetsEcritSurStdErr(false);
    integ::IALog_::Partagee().MetsChemin(dossier + "/integrateurapp.log");
    integ::IARepartiteurExecuteurAction repartiteur;
    repartiteur.MetsCheminPkexec("/usr/bin/env");
    if (!repartiteur.DemarreEnRoot(true)) {
        state.SkipWithError("the executor did not start");
        return;
    }
    const auto action = integ::IAActionFichierExiste::ActionAvecFichier("/usr", true);
    const plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    std::vector<double> allers, ici;
    for (auto _ : state) {
        bool reussi = false;
        allers.push_back(banc::MesureMs([&] { reussi = repartiteur.ExecuteAction(*action, variables); }));
        ici.push_back(banc::MesureMs([&] { reussi = action->ExecuteAvecVariables(variables) && reussi; }));
        if (!reussi) {
            state.SkipWithError("the action failed");
            break;
        }
    }
    auto mediane = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["mediane_ms"] = mediane(allers);
    state.counters["ici_ms"] = mediane(ici);
}
BENCHMARK(BM_AllerRetourPrivilegie)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
