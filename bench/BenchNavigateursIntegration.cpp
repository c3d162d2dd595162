// The browsers' integrations: the connector's package put into five
// profiles of a «profiles.ini» (each written whole, beside and renamed)
// beside the same five file copies alone (`rapport`, goal at most 1.2), the
// two sides alternating and keeping their best runs; and the state's
// reading of a 2 MB «Secure Preferences» (goal at most 10 ms): the state's
// own walk to the connector's member (`lecture_ms`) beside the whole
// object's reading (`objet_ms`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/DossierBanc.h"
#include "bench/MesuresIntegrationBanc.h"
#include "integration/trousse/IAActionPaquetMozilla.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IntegrationChromium.h"
#include "integration/trousse/UtilJSONPreferences.h"

namespace {

namespace fs = std::filesystem;

void BM_CinqProfilsContreCopies(benchmark::State& state)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/banc-navigateurs-XXXXXX");
    integ::IALog_::Partagee().MetsEcritSurStdErr(false);
    integ::IALog_::Partagee().MetsChemin(dossier + "/integrateurapp.log");
    const std::string paquet = dossier + "/connecteur.xpi";
    {
        std::ofstream f(paquet, std::ios::binary);
        for (int i = 0; i < 200 * 1024; ++i) f.put(static_cast<char>((i * 7919) & 0xFF));
    }
    std::string ini;
    for (int i = 0; i < 5; ++i) {
        fs::create_directories(dossier + "/firefox/p" + std::to_string(i) + "/extensions");
        fs::create_directories(dossier + "/copies/p" + std::to_string(i) + "/extensions");
        ini += "[Profile" + std::to_string(i) + "]\nIsRelative=1\nPath=p" + std::to_string(i) + "\n\n";
    }
    std::ofstream(dossier + "/firefox/profiles.ini") << ini;
    const auto action = integ::IAActionPaquetMozilla::ActionPlace(dossier + "/firefox/profiles.ini", paquet,
                                                                  "connecteur@elvorin.fr.xpi");
    const plat::ValeurPref variables = plat::ValeurPref::DeDictionnaire();
    double meilleurAction = 1e9, meilleurCopies = 1e9;
    bool reussi = true;
    for (auto _ : state) {
        meilleurAction = std::min(meilleurAction,
                                  banc::MesureMs([&] { reussi = action->ExecuteAvecVariables(variables) && reussi; }));
        meilleurCopies = std::min(
            meilleurCopies, banc::MesureMs([&] {
                for (int i = 0; i < 5; ++i)
                    fs::copy_file(paquet,
                                  dossier + "/copies/p" + std::to_string(i) + "/extensions/connecteur@elvorin.fr.xpi",
                                  fs::copy_options::overwrite_existing);
            }));
    }
    if (!reussi) state.SkipWithError("the action failed");
    state.counters["profils_ms"] = meilleurAction;
    state.counters["copies_ms"] = meilleurCopies;
    state.counters["rapport"] = meilleurAction / meilleurCopies;
    fs::remove_all(dossier);
}
BENCHMARK(BM_CinqProfilsContreCopies)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SecurePreferences2Mo(benchmark::State& state)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/banc-navigateurs-XXXXXX");
    const std::string fichier = dossier + "/Secure Preferences";
    {
        std::ofstream f(fichier);
        f << R"({"extensions": {"settings": {)";
        int n = 0;
        for (; f.tellp() < 2 * 1024 * 1024; ++n) {
            char id[33];
            for (int k = 0; k < 32; ++k) id[k] = static_cast<char>('a' + (n * 31 + k * 7) % 16);
            id[32] = 0;
            f << "\"" << id << n << R"(": {"location": 1, "manifest": {"name": "Extension )" << n
              << R"(", "version": "1.0.)" << n << R"(", "permissions": ["tabs", "storage"]}, "path": ")" << id
              << R"(/1.0_0", "state": 1, "install_time": "13300000000000000"},)";
        }
        f << "\"" << integ::UtilJSONPreferences::kCleInstallation
          << R"(": {"manifest": {"name": "Elvorin", "version": "7.6.0"}, "state": 1}}}, "protection": {"macs": {}}})";
    }
    double meilleur = 1e9, meilleurObjet = 1e9;
    bool trouve = true;
    for (auto _ : state) {
        meilleur = std::min(meilleur, banc::MesureMs([&] {
                                trouve = integ::IntegrationChromium::EntreeDansFichier(fichier).has_value() && trouve;
                            }));
        meilleurObjet = std::min(meilleurObjet, banc::MesureMs([&] {
                                     const auto prefs = integ::UtilJSONPreferences::LisObjet(fichier, "banc");
                                     trouve = prefs && integ::IntegrationChromium::EntreeConnecteur(*prefs) && trouve;
                                 }));
    }
    if (!trouve) state.SkipWithError("the connector's entry was not found");
    state.counters["lecture_ms"] = meilleur;
    state.counters["objet_ms"] = meilleurObjet;
    state.counters["octets"] = static_cast<double>(fs::file_size(fichier));
    fs::remove_all(dossier);
}
BENCHMARK(BM_SecurePreferences2Mo)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
