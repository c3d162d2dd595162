// The connector inside the office suite, from the application's side: the
// package installed with unopkg into a user installation of the bench's
// own, the suite started headless on it with a Writer document in a
// (headless) window holding chapter 3 of the French Debian Reference, the
// connector's service created once (which starts its server thread), and
// the document reached as the application's office-suite agent reaches it,
// through the factory "ServeurTexoOo" and the text server it publishes.
//
// DonneBloc16384: one block of 16,384 units read from the text server;
// goal: median ≤ 5 ms.
// PublicationFabrique/TexteDuCorps: the factory's publishing of the
// document (a texteur made, a server registered, and the texteur's model
// built inside the suite at the agent's first request for the corrector's
// mode, with the document's end asked) against the suite's own string of the body, asked
// over the bridge by this process; goal: ≤ 4×. The peer crosses the
// bridge, where the goal has it inside the suite's process, so it costs
// the bridge's round trip more than the suite's own call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include "connectors/peers/ConnexionTexteurOo.h"
#include "connectors/peers/EnvoisTexoProtoTexteurOo.h"
#include "connectors/peers/TexoProtoTexteurOo.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"
#include "tests/hostplugins/bureautique/composant/PaquetEssai.h"

namespace uno = com::sun::star::uno;
using essai::EnUtf8;
using uno::Reference;

namespace {

Reference<com::sun::star::text::XTextDocument> gChapitre;
std::string gServeur;

void DonneBloc16384(benchmark::State& etat)
{
    ConnexionTexteurOo serveur(gServeur.c_str());
    serveur.InitPourCorrecteur();
    serveur.SynchronisePositions();
    const std::int32_t fin = serveur.DonneFinDoc();
    if (fin < 16384) {
        etat.SkipWithError("the document holds fewer than 16,384 units");
        return;
    }
    std::vector<UniChar> tampon(16385);
    for (auto _ : etat) {
        serveur.DonneBloc(tampon.data(), 0, 16384);
        benchmark::DoNotOptimize(tampon.data());
    }
    etat.counters["unites"] = 16384;
}
BENCHMARK(DonneBloc16384)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void PublicationFabrique(benchmark::State& etat)
{
    UniChar nom[texoproto::kTailleNom];
    std::u16string precedent;
    for (auto _ : etat) {
        std::int32_t longueur = 0;
        CreeInterfaceTexteurOpenOfficeWriterMac(nom, longueur);
        // A new server each time; the last name again means no texteur
        // could be made.
        const std::u16string publie(reinterpret_cast<const char16_t*>(nom), static_cast<std::size_t>(longueur));
        if (longueur <= 0 || publie == precedent) {
            etat.SkipWithError("the factory published no new server");
            break;
        }
        precedent = publie;
        // The texteur builds its model when the agent first asks for the
        // corrector's mode: that is part of publishing the document.
        ConnexionTexteurOo serveur(EnUtf8(publie).c_str());
        serveur.InitPourCorrecteur();
        benchmark::DoNotOptimize(serveur.DonneFinDoc());
    }
}
// Every publishing keeps its server: a bounded number of them.
BENCHMARK(PublicationFabrique)->Unit(benchmark::kMillisecond)->Iterations(40);

void TexteDuCorps(benchmark::State& etat)
{
    for (auto _ : etat) {
        rtl::OUString texte = gChapitre->getText()->getString();
        benchmark::DoNotOptimize(texte.getLength());
    }
}
BENCHMARK(TexteDuCorps)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    char modele[] = "/tmp/elvorin-banc-composant-XXXXXX";
    if (mkdtemp(modele) == nullptr) return 1;
    const std::string dossier = modele;
    setenv("HOME", (dossier + "/maison").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dossier + "/maison/.config").c_str(), 1);
    std::filesystem::create_directories(dossier + "/maison/.config");
    essai::DonneAuNonPrivilegie(dossier);
    const std::string profil = dossier + "/profil";
    const std::string ajout = essai::Unopkg(std::string("add --suppress-license '") + ELVORIN_PAQUET_BUREAUTIQUE + "'",
                                            profil, dossier + "/maison");
    int code = 1;
    essai::SuiteEssai& suite = essai::SuiteEssai::Instance();
    if (ajout.find("statut=0") == std::string::npos) {
        std::fprintf(stderr, "unopkg: %s\n", ajout.c_str());
    } else {
        suite.Demarre(profil);
        if (!suite.Prete()) {
            std::fprintf(stderr, "the office suite did not start: %s\n", suite.Raison().c_str());
        } else {
            gChapitre = suite.NouveauDocument(false);
            essai::Redacteur redacteur(gChapitre);
            for (const std::string& p : essai::ChapitreReference()) redacteur.Paragraphe(p);
            // The connector's server thread starts with its first service.
            const auto& contexte = suite.Contexte();
            Reference<uno::XInterface> service =
                contexte->getServiceManager()->createInstanceWithContext("fr.elvorin.Elvorin", contexte);
            // The thread registers the factory a moment later.
            for (int essai = 0; essai < 100 && gServeur.empty(); ++essai) {
                gServeur = ConnexionTexteurOo(35).DonneNom();
                if (gServeur.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            if (!service.is() || gServeur.empty()) {
                std::fprintf(stderr, "the connector's factory gave no server\n");
            } else {
                benchmark::RunSpecifiedBenchmarks();
                code = 0;
            }
            essai::Ferme(gChapitre);
            gChapitre.clear();
        }
        suite.Arrete();
    }
    std::error_code e;
    std::filesystem::remove_all(dossier, e);
    benchmark::Shutdown();
    return code;
}
