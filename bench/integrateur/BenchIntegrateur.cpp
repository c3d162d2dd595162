// The integrator's window from its making to its lists shown with the
// search done (the window model without a display: the search on its
// thread, the results handed to the main thread, the lists built), beside
// the search tool's run over the same catalogue on the same home, in this
// process (`rapport`, goal at most 1.2). The home is a temporary one with
// this machine's hosts; both sides run once before timing, so the hosts'
// versions are read once already; they alternate and keep their best runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bench/DossierBanc.h"
#include "bench/MesuresIntegrationBanc.h"
#include "integration/chercheur/DelegueRecherche.h"
#include "integration/integrateur/IAFenIntegrateur.h"
#include "integration/trousse/IALog_.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"

namespace {

namespace fs = std::filesystem;

int Fenetre(const integ::IAFenIntegrateur::Catalogue& catalogue)
{
    auto fen = integ::IAFenIntegrateur::AvecCatalogue(catalogue);
    bool fini = false;
    fen->MetsQuitter([] {});
    fen->MetsQuandRechercheTerminee([&] { fini = true; });
    fen->Fenetre().OrdonneDevant();
    fen->LanceRechercheComplete();
    plat::Boucle::Principale().TourneJusqua([&] { return fini; }, std::chrono::seconds(60));
    const int lignes = static_cast<int>(fen->NombreLignes());
    fen->Fenetre().Cache();
    return lignes;
}

void BM_FenetreContreChercheur(benchmark::State& state)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/banc-integrateur-XXXXXX");
    ::setenv("HOME", dossier.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dossier + "/config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dossier + "/etat").c_str(), 1);
    ::setenv("TMPDIR", dossier.c_str(), 1);
    integ::IALog_::Partagee().MetsEcritSurStdErr(false);
    integ::IALog_::Partagee().MetsChemin(dossier + "/integrateurapp.log");
    // The alerts answered at once («Continuer»).
    plat::ui::Alerte::MetsRepondeur([](plat::ui::Alerte& a) { a.Boutons().back()->Clique(); });
    const auto catalogue = integ::IAListeIntegrations::Liste();
    const auto chercheur = [&] {
        std::ostringstream sortie;
        return integ::ChercheApplications(sortie, catalogue);
    };
    chercheur();
    int lignes = Fenetre(catalogue);
    double meilleurFenetre = 1e9, meilleurChercheur = 1e9;
    for (auto _ : state) {
        meilleurFenetre = std::min(meilleurFenetre, banc::MesureMs([&] { lignes = Fenetre(catalogue); }));
        meilleurChercheur = std::min(meilleurChercheur, banc::MesureMs([&] { chercheur(); }));
    }
    state.counters["fenetre_ms"] = meilleurFenetre;
    state.counters["chercheur_ms"] = meilleurChercheur;
    state.counters["rapport"] = meilleurFenetre / meilleurChercheur;
    state.counters["lignes"] = lignes;
    plat::ui::Alerte::MetsRepondeur(nullptr);
    fs::remove_all(dossier);
}
BENCHMARK(BM_FenetreContreChercheur)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
