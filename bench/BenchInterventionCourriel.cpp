// The check of a mail before its send in a host that shows its own sheets
// (DonneSorteInterventionAvecFeuillet: automatic correction and the
// attachment check on, a changed text of three paragraphs in a handled
// language, no errors and no mention), its agent the fake agent of the
// tests started by the bench in a services folder of its own, beside the
// same agent round trips made alone by the client in the same order (read
// from the fake agent's journal after one check): the check's own work is
// what lies between them (goal: `rapport` at most 1.2). The two sides
// alternate in every iteration and each keeps its median, so that a machine
// busy with other work weighs on both alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AgentFacticeBanc.h"
#include "bench/DossierBanc.h"
#include "bench/MesuresAllerRetour.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"

namespace {

using Horloge = std::chrono::steady_clock;
using banc::DisAgent;
using plat::ValeurIPC;

using banc::kTexte;
constexpr const char* kId = "banc-intervention";

// The automatic correction and the attachment check on, as the settings
// of the application say (read from its domain, no round trip); every
// other answer is the agent's.
class ClientBanc : public InterfaceAgentElvorinMac {
public:
    ClientBanc() : InterfaceAgentElvorinMac("/nonexistent") {}
    bool CorrectionAutomatiqueEstActivee() override { return true; }
    bool DetectionPiecesManquantesEstActivee() override { return true; }
};

class CourrielBanc : public ImplInterfaceCourrielleur {
public:
    CourrielBanc() : InterfaceCourrielleur(kId), ImplInterfaceCourrielleur(kId) {}
    int DonneNombrePiecesJointes() const override { return 0; }
    UniChaine DonneTexteDuCourriel() const override
    {
        return UniChaine(kTexte.data(), static_cast<int>(kTexte.size()));
    }
    void InitialiseInterfaceCourriel() override {}
};

struct Banc {
    std::string dossier, erreur;
    std::unique_ptr<banc::AgentFacticeBanc> faux;
    // The client's calls a check made, in order.
    struct Allers {
        std::vector<std::function<void()>> appels;
        std::vector<std::string> selecteurs;
    };
    Allers premiere;

    Banc()
    {
        dossier = banc::PrepareDossierBanc("/tmp/elvorin-banc-intervention-XXXXXX");
        if (dossier.empty()) {
            erreur = "mkdtemp";
            return;
        }
        std::filesystem::create_directories(dossier + "/preferences");
        RoutinesCourrielleurs::MetsDossierPreferences(dossier + "/preferences");
        faux = std::make_unique<banc::AgentFacticeBanc>(ELVORIN_FAUX_AGENT_BANC);
        if (!faux->EstPret()) {
            erreur = "l'agent factice n'a pas démarré";
            return;
        }
        MetsFabriqueInterfaceAgent([] { return new ClientBanc; });
        // One check, and the round trips it made.
        CourrielBanc c;
        DisAgent("essaiOublie");
        RoutinesCourrielleurs::DonneSorteInterventionAvecFeuillet(&c, false);
        LisAllers(DisAgent("essaiJournal").EnUtf8(), c, premiere);
        if (premiere.appels.empty()) erreur = "aucun aller-retour";
    }
    ~Banc()
    {
        MetsFabriqueInterfaceAgent({});
        faux.reset();
        std::error_code ec;
        std::filesystem::remove_all(dossier, ec);
    }

    // The journal's lines that begin with a selector, each as the client's
    // call of that message on the check's text and identifier.
    static void LisAllers(const std::string& journal, const CourrielBanc& c, Allers& allers)
    {
        const UniChaine texte = c.DonneTexteAComparer();
        const UniChaine id(kId, UniChaine::kCodageUTF8);
        const std::map<std::string, std::function<void()>> appels = {
            {"contientLangueTraitee:", [texte] { ContientLangueTraiteeMac(texte); }},
            {"detecteInterventionPourTexteCourriel:analyseRapide:mention:",
             [texte] {
                 UniChaine mention;
                 DetecteInterventionPourTexteCourrielMac(texte, mention, false);
             }},
            {"detecteMentionPiecesJointes:",
             [texte] { DetecteMentionPiecesJointesMac(texte.PreteCString(UniChaine::kCodageUTF8)); }},
            {"donneTexteDerniereCorrection:", [id] { DonneTexteDerniereCorrectionMac(id); }},
            {"donneSiCorrectionAEteDemandee:", [id] { DonneSiCorrectionAEteDemandeeMac(id); }},
            {"enregistreCorrectionDuTexteur:texte:", [id, texte] { EnregistreCorrectionDuTexteurMac(id, texte); }},
            {"desenregistreCorrectionDuTexteur:", [id] { DesenregistreCorrectionDuTexteurMac(id); }},
            {"donneSiCourrielEstTraitee:", [id] { DonneSiCourrielEstTraiteeMac(id); }},
            {"enregistreCourrielTraitee:", [id] { EnregistreCourrielTraiteeMac(id); }},
            {"fermeModuleDuCourriel:", [id] { FermeModuleDuCourrielMac(id); }},
            {"donneEtatInstallationElvorin", [] { DonneEtatInstallationElvorinMac(); }},
        };
        std::istringstream lignes(journal);
        for (std::string ligne; std::getline(lignes, ligne);) {
            const std::string selecteur = ligne.substr(0, ligne.find(' '));
            const auto it = appels.find(selecteur);
            if (it == appels.end()) continue;
            allers.appels.push_back(it->second);
            allers.selecteurs.push_back(selecteur);
        }
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void BM_DonneSorteInterventionAvecFeuillet(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    CourrielBanc c;
    std::vector<double> verifications, allers;
    int reponse = 0;
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        reponse = RoutinesCourrielleurs::DonneSorteInterventionAvecFeuillet(&c, false);
        const auto milieu = Horloge::now();
        for (const auto& aller : banc.premiere.appels) aller();
        const auto fin = Horloge::now();
        verifications.push_back(std::chrono::duration<double, std::micro>(milieu - debut).count());
        allers.push_back(std::chrono::duration<double, std::micro>(fin - milieu).count());
        etat.SetIterationTime(std::chrono::duration<double>(milieu - debut).count());
    }
    // Every check made the same round trips as the first.
    DisAgent("essaiOublie");
    RoutinesCourrielleurs::DonneSorteInterventionAvecFeuillet(&c, false);
    Banc::Allers derniere;
    Banc::LisAllers(DisAgent("essaiJournal").EnUtf8(), c, derniere);
    if (derniere.selecteurs != banc.premiere.selecteurs) etat.SkipWithError("a later check made other round trips");
    const double v = mesures::Quantile(verifications, 0.5), a = mesures::Quantile(allers, 0.5);
    etat.counters["verification_us"] = v;
    etat.counters["allers_us"] = a;
    etat.counters["allers"] = static_cast<double>(banc.premiere.appels.size());
    etat.counters["rapport"] = a > 0 ? v / a : 0;
    etat.counters["reponse"] = reponse;
    std::string noms;
    for (const auto& s : banc.premiere.selecteurs) noms += (noms.empty() ? "" : " ") + s;
    etat.SetLabel(noms);
}
BENCHMARK(BM_DonneSorteInterventionAvecFeuillet)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
