#pragma once
// What the corrector benches share: the 400 reference sentences as one host
// text with the 8 analysis workers made once, a corrector opened over a host
// agent and shown through a recording window (`CorrecteurOuvert` over the
// in-memory host), and the median and the 99th
// percentile of a bench's durations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/text/UniChaine.h"
#include "bench/PhrasesMoteur.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"

namespace correcteur_banc {

constexpr int kTravailleurs = 8;

// The workers made once, each display slice shown by the current corrector.
inline void PrepareTravailleurs()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        plat::MetsNbProcesseursEssai(kTravailleurs);
        CreeTravailleurs();
        TravailleurAfficheur::InstalleAppele([] {
            if (auto* c = dynamic_cast<CtrlCorrecteur*>(DonneCtrlCourant()); c != nullptr)
                c->AfficheResultats(false, 0);
        });
    });
}

// The 400 sentences as one text, in Mac Roman; empty, with the reason in
// `erreur`, when the data miss. The workers are made with it.
inline const std::string& TexteMacRoman(std::string& erreur)
{
    static std::string texte;
    static std::string erreurBanc;
    static std::once_flag fait;
    std::call_once(fait, [] {
        const phrases_moteur::Phrases& phrases = phrases_moteur::DonnePhrases();
        if (!phrases.erreur.empty()) {
            erreurBanc = phrases.erreur;
            return;
        }
        for (const std::string& p : phrases.phrases) texte += p + " ";
        PrepareTravailleurs();
    });
    erreur = erreurBanc;
    return texte;
}

// The text in UTF-8, as a host holds it; empty, the bench told why, when
// the data miss.
inline std::string TexteHote(benchmark::State& etat)
{
    std::string erreur;
    const std::string& texte = TexteMacRoman(erreur);
    if (!erreur.empty() || texte.empty()) {
        etat.SkipWithError(erreur.empty() ? "Debian Reference absente" : erreur.c_str());
        return {};
    }
    return UniChaine(texte, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

// A corrector over the agent's host, shown in `fenetre` (a new recording
// window when null), once its first analysis has ended; it stays attached
// for the caller, who closes it. Null when the attachment fails.
inline CtrlCorrecteur* Corrige(TexteurPlugin& agent, fen_essai::FenCorrecteurEnregistreuse* fenetre = nullptr)
{
    auto* ctrl = new CtrlCorrecteur;
    if (fenetre == nullptr) fenetre = new fen_essai::FenCorrecteurEnregistreuse;
    fenetre->MetsControleur(ctrl);
    ctrl->MetsFenetre(fenetre);
    ctrl->MetsRetrait([](CtrlCorrecteur* c) {
        if (DonneCtrlCourant() == c) LanceTravail(nullptr);
        delete c;
    });
    MetsCtrlCourant(ctrl);
    if (!ctrl->AttacheTexteur(&agent)) return nullptr;
    LanceTravail(ctrl);
    plat::Boucle::Courante().TourneJusqua([ctrl] { return ctrl->DonneNbFinsAnalyse() > 0; }, std::chrono::minutes(5));
    return ctrl;
}

// A corrector over the 400 sentences held by an in-memory host, every
// sentence shown once `Ouvre` answers true (the bench told why otherwise);
// closed when it goes.
struct CorrecteurOuvert {
    std::optional<TexteurMemoire> hote;
    TexteurPlugin agent;
    CtrlCorrecteur* ctrl = nullptr;

    bool Ouvre(benchmark::State& etat)
    {
        const std::string utf8 = TexteHote(etat);
        if (utf8.empty()) return false;
        hote.emplace(utf8);
        agent.MetsIdentifiant(hote->DonneIdentifiant());
        ctrl = Corrige(agent);
        if (ctrl == nullptr || ctrl->DonneNbFinsAnalyse() == 0) {
            etat.SkipWithError("the text was not shown");
            return false;
        }
        return true;
    }
    ~CorrecteurOuvert()
    {
        if (ctrl != nullptr) ctrl->FermeCorrecteur(false);
    }
};

// The median and the 99th percentile of the durations, in microseconds.
inline void NoteDurees(benchmark::State& etat, std::vector<double>& durees)
{
    std::sort(durees.begin(), durees.end());
    if (durees.empty()) return;
    etat.counters["mediane_us"] = durees[durees.size() / 2];
    etat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
}

}  // namespace correcteur_banc
