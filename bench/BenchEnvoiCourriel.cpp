// The mail plug-ins' send hook, from the host's Send command to the
// controller's decision (the moment it asks the agent to close the
// message's tools, the first step of letting the message go; the whole
// hook is `crochet_us`), on a fake compose window of the system mail application whose
// message of three paragraphs in a handled language mentions no
// attachment, the check of the attachment on, the fake agent of the tests
// started by the bench in a services folder of its own; beside it the mail
// check of the same message alone (DonneSorteInterventionAvecFeuillet).
// What lies between them is the hook's reading of the compose controller
// and its web document, the send context, the guard and the records of the
// send's state (goal: `rapport` at most 1.2). The two sides alternate in
// every iteration and each keeps its median, so that a machine busy with
// other work weighs on both alike; the deferred sends run between the
// measures.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AgentFacticeBanc.h"
#include "bench/DossierBanc.h"
#include "bench/MesuresAllerRetour.h"
#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/core/InterfaceAgentElvorinMac.h"
#include "hostplugins/cocoa/NomConnexionModule.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/mail/ElvorinCourrielPJ.h"
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"
#include "hostplugins/mail/ImplMailInterfaceCourrielleur.h"
#include "hostplugins/mail/InstallationMail.h"
#include "platform/ipc/ConnexionIPC.h"
#include "platform/runloop/Boucle.h"
#include "tests/hotes/courrielleur/CompositionFactice.h"

namespace {

using Horloge = std::chrono::steady_clock;
using banc::DisAgent;
using plat::ValeurIPC;

using banc::kTexte;

// The attachment check on, the automatic correction off, as the
// application's settings say (no round trip); every other answer is the
// agent's.
// The moment the controller, its decision taken, asks the agent to close
// the message's tools: the first thing it does once it knows the kind.
Horloge::time_point gDecision;

class ClientBanc : public InterfaceAgentElvorinMac {
public:
    ClientBanc() : InterfaceAgentElvorinMac("/nonexistent") {}
    bool CorrectionAutomatiqueEstActivee() override { return false; }
    bool DetectionPiecesManquantesEstActivee() override { return true; }
    void FermeModuleDuCourriel(const UniChaine& id) const override
    {
        gDecision = Horloge::now();
        InterfaceAgentElvorinMac::FermeModuleDuCourriel(id);
    }
};

struct Banc {
    std::string dossier, erreur;
    std::unique_ptr<banc::AgentFacticeBanc> faux;
    std::unique_ptr<courrielleur_factice::CompositionFactice> composition;

    Banc()
    {
        dossier = banc::PrepareDossierBanc("/tmp/elvorin-banc-envoi-XXXXXX");
        if (dossier.empty()) {
            erreur = "mkdtemp";
            return;
        }
        std::filesystem::create_directories(dossier + "/preferences");
        RoutinesCourrielleurs::MetsDossierPreferences(dossier + "/preferences");
        RoutinesCourrielleurs::EnregistreAvisPresenceUlvani();
        faux = std::make_unique<banc::AgentFacticeBanc>(ELVORIN_FAUX_AGENT_BANC);
        if (!faux->EstPret()) {
            erreur = "l'agent factice n'a pas démarré";
            return;
        }
        MetsFabriqueInterfaceAgent([] { return new ClientBanc; });
        MetsNomProcessusHote("Mail");
        courrielleur_factice::OptionsComposition o;
        o.texte = kTexte;
        composition = std::make_unique<courrielleur_factice::CompositionFactice>(false, o);
        InitialiseClasseMail(ClasseControleurCourriel());
        // One send: the hook must get to the controller and send.
        composition->Envoyer();
        plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));
        if (composition->Envois() != 1) erreur = "le message n'est pas parti";
    }
    ~Banc()
    {
        composition.reset();
        OublieInstallationsMail();
        MetsNomProcessusHote("");
        MetsFabriqueInterfaceAgent({});
        faux.reset();
        RoutinesCourrielleurs::MetsDossierPreferences("");
        std::error_code ec;
        std::filesystem::remove_all(dossier, ec);
    }
};

Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

void BM_CrochetEnvoiCourriel(benchmark::State& etat)
{
    Banc& banc = DonneBanc();
    if (!banc.erreur.empty()) {
        etat.SkipWithError(banc.erreur.c_str());
        return;
    }
    auto& c = *banc.composition;
    // The same message as the hook hands to the check.
    ImplMailInterfaceCourrielleur courriel(NomConnexionModule("Mail", ::getpid(), c.document.get()),
                                           UniChaine(kTexte.data(), static_cast<int>(kTexte.size())), 0);
    std::vector<double> crochets, decisions, verifications, etats;
    int reponse = 0;
    const int envoisAvant = c.Envois();
    for (auto _ : etat) {
        const auto debut = Horloge::now();
        c.Envoyer();
        const auto milieu = Horloge::now();
        plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));
        const auto avant = Horloge::now();
        reponse = RoutinesCourrielleurs::DonneSorteInterventionAvecFeuillet(&courriel, false);
        const auto fin = Horloge::now();
        // The guard and the record of the send's state a send makes before
        // its check, alone (and the record of its end, untimed).
        RoutinesCourrielleurs::VerifieUlvaniEtAviseAvantEnvoi(RoutinesCourrielleurs::eCourrielleurMail);
        RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(RoutinesCourrielleurs::eCourrielleurMail, false);
        etats.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - fin).count());
        RoutinesCourrielleurs::EnregistreEtatEnvoiAvecUlvani(RoutinesCourrielleurs::eCourrielleurMail, true);
        decisions.push_back(std::chrono::duration<double, std::micro>(gDecision - debut).count());
        crochets.push_back(std::chrono::duration<double, std::micro>(milieu - debut).count());
        verifications.push_back(std::chrono::duration<double, std::micro>(fin - avant).count());
        etat.SetIterationTime(std::chrono::duration<double>(gDecision - debut).count());
    }
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(0));
    if (c.Envois() - envoisAvant != static_cast<int>(etat.iterations()))
        etat.SkipWithError("a send did not go through the hook");
    const double h = mesures::Quantile(crochets, 0.5), v = mesures::Quantile(verifications, 0.5);
    const double d = mesures::Quantile(decisions, 0.5);
    etat.counters["crochet_us"] = h;
    etat.counters["decision_us"] = d;
    etat.counters["verification_us"] = v;
    const double e = mesures::Quantile(etats, 0.5);
    etat.counters["etat_envoi_us"] = e;
    etat.counters["rapport"] = v > 0 ? d / v : 0;
    // The same without the guard and the record of the send's state.
    etat.counters["rapport_sans_etat"] = v > 0 ? (d - e) / v : 0;
    etat.counters["reponse"] = reponse;
}
BENCHMARK(BM_CrochetEnvoiCourriel)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
