// Typing in the corrector and reading its host again: 400 sentences of the
// French Debian Reference shown through the recording window. Per
// keystroke inside a word of sentence 200, the edit accepted and recorded
// (a letter typed, then removed); and, after one letter changed in
// sentence 200 of the host, the re-reading's alignment, merge and rebuilt
// display (the cells analysed again are counted), against its peer in the
// same run, the host text read alone into new cells (the re-reading's first
// step). Counters "mediane_us" and "p99_us".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "base/text/UniChaine.h"
#include "bench/CorrecteurBanc.h"
#include "bench/PhrasesMoteur.h"
#include "connectors/core/TexteurMemoire.h"
#include "connectors/core/TexteurPlugin.h"
#include "engine/words/CellulePhrase.h"
#include "platform/runloop/Boucle.h"
#include "platform/sys/Processeurs.h"
#include "tests/app/corrector/FenCorrecteurEnregistreuse.h"

namespace {

using namespace correcteur_banc;

using Horloge = std::chrono::steady_clock;

constexpr std::int32_t kPhrase = 200;

bool AttendsFin(CtrlCorrecteur* ctrl, int avant)
{
    return plat::Boucle::Courante().TourneJusqua([ctrl, avant] { return ctrl->DonneNbFinsAnalyse() > avant; },
                                                 std::chrono::minutes(5));
}

// A corrector over the whole text, every sentence shown.
struct Correcteur {
    std::optional<TexteurMemoire> hote;
    TexteurPlugin agent;
    CtrlCorrecteur* ctrl = nullptr;
    fen_essai::FenCorrecteurEnregistreuse* fenetre = nullptr;

    bool Ouvre(benchmark::State& etat)
    {
        const std::string utf8 = TexteHote(etat);
        if (utf8.empty()) return false;
        hote.emplace(utf8);
        agent.MetsIdentifiant(hote->DonneIdentifiant());
        fenetre = new fen_essai::FenCorrecteurEnregistreuse;
        ctrl = Corrige(agent, fenetre);
        if (ctrl == nullptr) {
            etat.SkipWithError("attachment failed");
            return false;
        }
        if (ctrl->DonneNbFinsAnalyse() == 0 || ctrl->monNbAffichages <= kPhrase) {
            etat.SkipWithError("the text was not shown");
            return false;
        }
        return true;
    }
    ~Correcteur()
    {
        if (ctrl != nullptr) ctrl->FermeCorrecteur(false);
    }
    Affichage* Phrase(std::int32_t i) const
    {
        const Cellule* c = ctrl->mesAffichages->Debut;
        for (std::int32_t k = 0; k < i && c != nullptr; ++k) c = c->suivant;
        return c != nullptr ? static_cast<Affichage*>(c->donnee) : nullptr;
    }
};

// The offset of the second letter of the sentence's first word of at least
// three letters.
std::int32_t DansUnMot(const Affichage* a)
{
    for (std::int32_t i = 0; i + 2 < a->maLongueur; ++i) {
        const auto c = [a](std::int32_t k) { return static_cast<unsigned char>(a->monTexte[k]); };
        if (std::isalpha(c(i)) && std::isalpha(c(i + 1)) && std::isalpha(c(i + 2))) return a->maPosition + i + 1;
    }
    return a->maPosition;
}

void BM_AccepteEtEnregistreEdition(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    const std::int32_t p = DansUnMot(c.Phrase(kPhrase));
    const UniChaine lettre("a", UniChaine::kCodageUTF8);
    const UniChaine rien;
    std::vector<double> durees;
    bool insere = true;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        bool accepte = false;
        if (insere) {
            accepte = c.ctrl->AccepteEdition(p, p, lettre);
            if (accepte) c.ctrl->EnregistreEdition(p, p, lettre);
        } else {
            accepte = c.ctrl->AccepteEdition(p, p + 1, rien);
            if (accepte) c.ctrl->EnregistreEdition(p, p + 1, rien);
        }
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
        if (!accepte) {
            etat.SkipWithError("the edit was refused");
            break;
        }
        insere = !insere;
    }
    // The window itself was not changed: nothing goes to the host.
    c.ctrl->jAiUneEditionEnCours = false;
    NoteDurees(etat, durees);
}
BENCHMARK(BM_AccepteEtEnregistreEdition)->Iterations(4000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RelisTexteUneLettre(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    std::vector<double> durees;
    double reanalysees = 0;
    for (auto _ : etat) {
        const Affichage* a = c.Phrase(kPhrase);
        const CellulePhrase* cellule = a->maPhrase;
        const std::int32_t p = cellule->monDebut + (DansUnMot(a) - a->maPosition);
        const std::u16string lettre = c.hote->DonneTexte()[static_cast<std::size_t>(p)] == u'a' ? u"e" : u"a";
        c.hote->Remplace(p, p + 1, lettre);
        // A record made again has a later creation number.
        std::uint64_t dernier = 0;
        for (const Cellule* k = c.ctrl->mesAffichages->Debut; k != nullptr; k = k->suivant)
            dernier = std::max(dernier, static_cast<const Affichage*>(k->donnee)->DonneNumeroCreation());
        const int fins = c.ctrl->DonneNbFinsAnalyse();
        const auto t0 = Horloge::now();
        c.ctrl->RelisTexte(false, nullptr, false, false, false);
        durees.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - t0).count() * 1000.0);
        etat.PauseTiming();
        AttendsFin(c.ctrl, fins);
        int n = 0;
        for (const Cellule* k = c.ctrl->mesAffichages->Debut; k != nullptr; k = k->suivant)
            n += static_cast<const Affichage*>(k->donnee)->DonneNumeroCreation() > dernier ? 1 : 0;
        reanalysees += n;
        etat.ResumeTiming();
    }
    etat.counters["cellules_reanalysees"] = benchmark::Counter(reanalysees, benchmark::Counter::kAvgIterations);
    NoteDurees(etat, durees);
}
BENCHMARK(BM_RelisTexteUneLettre)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer of the re-reading: the host text read into new cells, freed.
void BM_LectureHoteSeule(benchmark::State& etat)
{
    Correcteur c;
    if (!c.Ouvre(etat)) return;
    std::vector<double> durees;
    for (auto _ : etat) {
        const auto t0 = Horloge::now();
        Tas tas(8192, 8192);
        auto* delimiteurs = new (&tas) Liste(&tas);
        ListeD lues;
        const bool lu = c.agent.DecoupeBlocEnPhrases(c.ctrl, &lues, delimiteurs, &tas);
        const auto nombre = lues.Grandeur;
        while (lues.Grandeur > 0) delete static_cast<CellulePhrase*>(lues.EnlevePremier());
        durees.push_back(std::chrono::duration<double, std::micro>(Horloge::now() - t0).count());
        if (!lu || nombre <= kPhrase) {
            etat.SkipWithError("the host text was not read");
            break;
        }
    }
    NoteDurees(etat, durees);
}
BENCHMARK(BM_LectureHoteSeule)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
