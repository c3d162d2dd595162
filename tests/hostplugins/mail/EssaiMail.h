#pragma once
// What the mail plug-ins' tests share: the agent application of the mail
// tests with a correction launch that can take its time and fail, an
// alert responder that records every sheet and answers from a script, and
// a fixture that installs both and gives the controller back its state at
// load after each test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/shell/DAlerteTranslucide.h"
#include "hostplugins/courriel/RoutinesCourrielleurs.h"
#include "hostplugins/mail/ElvorinCourrielPJBundle.h"
#include "hostplugins/mail/InstallationMail.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "tests/hostplugins/courriel/AgentCourrielEssai.h"

namespace essaimail {

// One launch the agent received.
struct Lancement {
    std::string outil;
    std::int32_t version = 0;
    std::string titre;
    std::string texteur;
    bool surFilPrincipal = true;
};

struct EtatLancements {
    std::mutex mutex;
    std::vector<Lancement> lancements;
    std::chrono::milliseconds duree{0};
    bool echoue = false;
    std::thread::id filPrincipal = std::this_thread::get_id();
};

class AgentMailEssai : public essaicourriel::AgentCourrielEssai {
public:
    AgentMailEssai(essaicourriel::EtatAgent& etat, EtatLancements& l) : AgentCourrielEssai(etat), l(l) {}
    void LanceOuvrageElvorin(const UniChaine& outil, std::int32_t version, const UniChaine& titre,
                             const UniChaine& texteur) override
    {
        std::chrono::milliseconds duree;
        bool echoue;
        {
            std::lock_guard g(l.mutex);
            l.lancements.push_back({essaicourriel::Utf8(outil), version, essaicourriel::Utf8(titre),
                                    essaicourriel::Utf8(texteur), std::this_thread::get_id() == l.filPrincipal});
            duree = l.duree;
            echoue = l.echoue;
        }
        std::this_thread::sleep_for(duree);
        if (echoue) throw std::runtime_error("agent");
    }

private:
    EtatLancements& l;
};

// One sheet or alert as it was shown.
struct Feuille {
    std::string message;
    std::string information;
    std::vector<std::string> boutons;
    std::vector<bool> actifs;
    bool enFeuille = false;
    bool surFilPrincipal = true;
    std::string icone;
};

class FixtureMail : public ::testing::Test {
public:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-mail-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        RoutinesCourrielleurs::MetsDossierPreferences(dossier);
        MetsFabriqueInterfaceAgent([this] { return new AgentMailEssai(agent, lancements); });
        ancien = plat::ui::Alerte::MetsRepondeur([this](plat::ui::Alerte& a) { Repond(a); });
        // The first-use notice is not what these tests look at.
        RoutinesCourrielleurs::EnregistreAvisPresenceUlvani();
    }
    void TearDown() override
    {
        // No launch outlives the test's agent.
        TourneJusqua([] { return ElvorinCourrielPJBundle::LancementsEnCours() == 0; }, std::chrono::seconds(10));
        Tourne(std::chrono::milliseconds(10));
        ElvorinCourrielPJBundle::Reinitialise();
        Tourne(std::chrono::milliseconds(20));
        OublieInstallationsMail();
        DAlerteTranslucide::AnnuleAlerte();
        plat::ui::Alerte::MetsRepondeur(std::move(ancien));
        MetsFabriqueInterfaceAgent({});
        RoutinesCourrielleurs::MetsDossierPreferences("");
        std::error_code ec;
        std::filesystem::remove_all(dossier, ec);
    }

    // The messages whose attachment question was settled are the
    // process's: a test forgets those of its identifiers.
    static void OublieCourriels(std::initializer_list<std::string> identifiants)
    {
        auto& liste = RoutinesCourrielleurs::RegistreCourriels::DonneInstance().PreteListeCourrielsPJVerifies();
        for (const std::string& id : identifiants) {
            RoutinesCourrielleurs::InfoCourriel info;
            while (liste.Trouve(id, info)) liste.Supprime(id);
        }
    }
    void Repond(plat::ui::Alerte& a)
    {
        Feuille f{a.Message(),
                  a.Information(),
                  {},
                  {},
                  a.Parent() != nullptr,
                  std::this_thread::get_id() == lancements.filPrincipal,
                  a.Propriete("icone")};
        for (const auto* b : a.Boutons()) {
            f.boutons.push_back(b->Titre());
            f.actifs.push_back(b->EstActif());
        }
        feuilles.push_back(f);
        if (pendant) pendant(a);
        if (reponses.empty()) return;
        const std::string titre = reponses.front();
        reponses.pop_front();
        dansReponse = true;
        for (auto* b : a.Boutons()) {
            if (b->Titre() == titre) b->Clique();
        }
        dansReponse = false;
    }
    // Runs the main loop for a while.
    static void Tourne(std::chrono::milliseconds duree) { plat::Boucle::Courante().TournePendant(duree); }
    static bool TourneJusqua(const std::function<bool()>& condition, std::chrono::milliseconds max)
    {
        return plat::Boucle::Courante().TourneJusqua(condition, max);
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> m;
        for (const auto& f : feuilles) m.push_back(f.message);
        return m;
    }
    std::size_t NombreLancements()
    {
        std::lock_guard g(lancements.mutex);
        return lancements.lancements.size();
    }

    essaicourriel::EtatAgent agent;
    EtatLancements lancements;
    std::deque<std::string> reponses;
    // Run inside each sheet before it is answered.
    std::function<void(plat::ui::Alerte&)> pendant;
    // While a scripted button's click (and the end handler it runs) runs.
    bool dansReponse = false;
    std::vector<Feuille> feuilles;
    std::string dossier;
    plat::ui::Alerte::Repondeur ancien;
};

}  // namespace essaimail
