// Building the integrations' descriptions: the office suites' four
// descriptions, each reading its package's version through «unzip -q -c»
// (packages of a data folder of the benchmark's), beside the same four
// unzip runs alone (`rapport`, goal at most 1.2). The two sides alternate
// and keep their best runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/DossierBanc.h"
#include "bench/MesuresIntegrationBanc.h"
#include "integration/trousse/IALog_.h"
#include "integration/trousse/IATacheUnix.h"
#include "integration/trousse/IntegrationLibreOffice3.h"
#include "integration/trousse/IntegrationLibreOffice7.h"
#include "integration/trousse/IntegrationNeoOffice3.h"
#include "integration/trousse/IntegrationOpenOffice3.h"
#include "platform/sys/Dossiers.h"

namespace {

namespace fs = std::filesystem;

// A package holding a description of version 7.6.0, made by zip.
bool FaisPaquet(const std::string& dossier, const std::string& paquet)
{
    fs::create_directories(dossier + "/contenu");
    // The stream is a temporary, closed at the end of this statement, so the description is
    // complete on disk before zip reads it.
    std::ofstream(dossier + "/contenu/description.xml")
        << "<description xmlns=\"http://openoffice.org/extensions/description/2006\">"
           "<version value=\"7.6.0\"/></description>\n";
    fs::create_directories(fs::path(paquet).parent_path());
    // Changing folder first stores the entry as plain description.xml, the name unzip asks for
    // later; it also means that paquet has to be an absolute path. The quotes keep paths with
    // spaces, such as "Installer dans LibreOffice", in one piece.
    const std::string commande = "cd '" + dossier + "/contenu' && /usr/bin/zip -q '" + paquet + "' description.xml";
    // Because of the &&, a failed cd gives a non-zero status too, so true means that both steps
    // succeeded.
    return std::system(commande.c_str()) == 0;
}

void BM_DescriptionsContreUnzip(benchmark::State& state)
{
    const std::string dossier = banc::PrepareDossierBanc("/tmp/banc-catalogue-XXXXXX");
    // The log goes to a file in the benchmark's folder instead of the error output, and this is
    // set before any integration is asked for its version.
    integ::IALog_::Partagee().MetsEcritSurStdErr(false);
    integ::IALog_::Partagee().MetsChemin(dossier + "/integrateurapp.log");
    // Has to come before the timed loop, since the packages the descriptions read are created
    // under this folder.
    plat::MetsDossierDonneesInstallees(dossier);
    const std::string d = dossier + "/Integration/Donnees/";
    const std::vector<std::string> paquets = {
        d + "Installer dans LibreOffice/Installation.Elvorin.LibreOffice.3.oxt",
        d + "Installer dans LibreOffice/Installation.Elvorin.LibreOffice.oxt",
        d + "Installer dans NeoOffice/Installation.Elvorin.NeoOffice.3.oxt",
        d + "Installer dans OpenOffice.org/Installation.Elvorin.OOo.3.oxt",
    };
    for (const std::string& p : paquets) {
        if (!FaisPaquet(dossier, p)) {
            state.SkipWithError("zip failed");
            return;
        }
    }
    // Starting values far above any real duration in milliseconds, so the first run replaces both.
    double meilleurCatalogue = 1e9, meilleurUnzip = 1e9;
    size_t versions = 0;
    for (auto _ : state) {
        // Both sides run within one iteration, so a slow spell of the machine tends to weigh on
        // both. The time the library reports covers the two together; only the counters tell them
        // apart.
        meilleurCatalogue = std::min(meilleurCatalogue, banc::MesureMs([&] {
                                         // Reset inside the measured function, so the counter
                                         // shows the last run alone: 4 when every description
                                         // found a version, less when one came back empty.
                                         versions = 0;
                                         versions += !integ::IntegrationLibreOffice3::Integration().Version().empty();
                                         versions += !integ::IntegrationLibreOffice7::Integration().Version().empty();
                                         versions += !integ::IntegrationNeoOffice3::Integration().Version().empty();
                                         versions += !integ::IntegrationOpenOffice3::Integration().Version().empty();
                                     }));
        meilleurUnzip = std::min(meilleurUnzip, banc::MesureMs([&] {
                                     for (const std::string& p : paquets) {
                                         // The output is captured in a string made anew for each
                                         // package, so the text does not add up from one to the
                                         // next.
                                         std::string sortie;
                                         integ::IATacheUnix::ExecuteCommande(
                                             "/usr/bin/unzip", {"-q", "-c", p, "description.xml"}, &sortie, nullptr);
                                     }
                                 }));
    }
    state.counters["descriptions_ms"] = meilleurCatalogue;
    state.counters["unzip_ms"] = meilleurUnzip;
    state.counters["rapport"] = meilleurCatalogue / meilleurUnzip;
    state.counters["versions"] = static_cast<double>(versions);
    // The setting stops naming the folder before the folder is deleted.
    plat::MetsDossierDonneesInstallees("");
    fs::remove_all(dossier);
}
BENCHMARK(BM_DescriptionsContreUnzip)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
