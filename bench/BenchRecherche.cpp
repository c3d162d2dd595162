// The word lookup on the compiled French lexicon (the build's data folder, or
// $ELVORIN_DATA) against Hunspell on the same dictionary (the folder of
// fr.aff and fr.dic, or $ELVORIN_HUNSPELL_DIR), in the same run, on the same
// words:
// - Dico::ChercheForme building the readings of 20,000 forms of the
//   dictionary and 20,000 absent forms vs Hunspell's spell() (goal: at least
//   5 times faster);
// - Dico::AnalyseForme (both passes) on 1,000 misspellings at one edit from a
//   form vs Hunspell's suggest() (goal: at least 50 times faster), and the
//   same told the corrections a sentence's analyser refuses;
// - Dico::ChercheMotif("*tion") (goal: at most 50 ms).

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/bytes/CAutomateDet.h"
#include "base/containers/Tas.h"
#include "bench/RapportRatio.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/LexieVerbe.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/lexicon/generateur/ConvertisseurMacRoman.h"
#include "engine/lexicon/generateur/ExpanseurHunspell.h"
#include "engine/lexicon/generateur/LecteurHunspell.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

// A variable that is set but empty counts as unset, so ELVORIN_DATA="" still gives the default
// folder. The value is copied into the returned string, so the result does not depend on the
// environment afterwards.
std::string Variable(const char* nom, const char* defaut)
{
    const char* v = std::getenv(nom);
    return v != nullptr && *v != 0 ? v : defaut;
}

// An analyser that makes every reading as the real one would (the lexeme
// record in its pool, verbs with their record) and counts them.
class AnalexBanc : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }
    // The lexeme pointer goes back dressed as a Mot*, just to be a non-null token for
    // VerifieAbreviation, which tests it against null and counts it. It does not point to a Mot,
    // so no code added here may read a field or call a method through it.
    Mot* FabriqueLecture(const DemandeLecture&, Lexie* lexie, SorteLecture, int, const char*, int) override
    {
        return reinterpret_cast<Mot*>(lexie);
    }
    bool VerifieAbreviation(Mot* lecture, const char*, const char*) override
    {
        ++nbLectures;
        return lecture != nullptr;
    }
    // Verbs are counted here and not in VerifieAbreviation. The record is placed in monTasMots and
    // no pointer to it is kept: its memory goes back when the benchmark loop empties that pool.
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        auto* verbe = new (&monTasMots) LexieVerbe();
        verbe->InitialiseVerbe(this, v.adresse, v.position, 0, v.forme, static_cast<int>(std::strlen(v.forme)), 0, '-');
        ++nbLectures;
        return true;
    }

    Tas monTas{1 << 16, 1 << 16};
    // This pool takes what each search builds and is emptied by the loops after every word or
    // pattern search, while monTas is never emptied here. Its two sizes are 4,194,304 against
    // 65,536 for monTas.
    Tas monTasMots{1 << 22, 1 << 22};
    // Not owned. It stays null while the Dico is being constructed, since Banc sets it just after,
    // so DonneDico returns null during that time.
    Dico* monDico = nullptr;
    long nbLectures = 0;
};

// The constructor records a failure in erreur and returns early instead of throwing, so each
// benchmark must test erreur before it touches the other members. analex is declared before dico
// because the Dico is built with its address: members are destroyed in reverse order, so the
// analyser outlives the dictionary.
struct Banc {
    std::string erreur;
    std::string dossierDonnees = Variable("ELVORIN_DATA", ELVORIN_DONNEES_BANC);
    std::string dossierHunspell = Variable("ELVORIN_HUNSPELL_DIR", ELVORIN_HUNSPELL_BANC);
    AnalexBanc analex;
    std::unique_ptr<Dico> dico;
    std::vector<std::string> motsMacRoman;  // present, then absent
    // Runs parallel to motsMacRoman: the same index holds the same word in the other encoding, so
    // both engines walk the same list in the same order.
    std::vector<std::string> motsUtf8;
    std::vector<std::string> fautesMacRoman;  // one edit from a form
    std::vector<std::string> fautesUtf8;
#ifdef ELVORIN_BANC_HUNSPELL
    // Stays null when the constructor returns early, which is why the destructor and the Hunspell
    // benchmarks test it.
    Hunhandle* hunspell = nullptr;
#endif

    Banc()
    {
        if (!std::ifstream(dossierDonnees + "/Zaduzodu.psi").good()) {
            erreur = "no compiled lexicon in " + dossierDonnees;
            return;
        }
        // Ouvre below is given the root name of the tables and not this folder, so the folder has
        // to be set first.
        MetsDossierLexique(dossierDonnees);
        InitialiseTablesHuff();
        dico = std::make_unique<Dico>(&analex);
        analex.monDico = dico.get();
        // Whatever Ouvre throws is dropped on purpose: the EstOuvert test that follows turns an
        // exception and a quiet failure into the same message.
        try {
            dico->Ouvre(Dico::kRacineDesTables);
        } catch (...) {
        }
        if (!dico->EstOuvert()) {
            erreur = "the lexicon of " + dossierDonnees + " does not open";
            return;
        }
        // The words: every 20th expanded form that Mac Roman writes, each of
        // them with one letter changed when the result is no form, and 1,000
        // misspellings (a letter replaced, deleted, doubled or two swapped).
        LecteurHunspell lecteur;
        // The test words come from these two files, so they are needed even in a build without
        // Hunspell. If either cannot be read, every benchmark is skipped, those of Dico included.
        try {
            lecteur.LisAffixes(dossierHunspell + "/fr.aff");
            lecteur.LisDictionnaire(dossierHunspell + "/fr.dic");
        } catch (const std::exception& e) {
            erreur = e.what();
            return;
        }
        ExpanseurHunspell expanseur(lecteur);
        std::vector<std::u32string> toutes;
        expanseur.ExpanseTout([&](const FormeExpansee& f) { toutes.push_back(f.forme); });
        // Holds every expanded form, also those that Mac Roman cannot write, so that an altered
        // word which happens to be a real form is recognised and dropped.
        std::unordered_set<std::u32string> ensemble(toutes.begin(), toutes.end());
        ConvertisseurMacRoman convertisseur;
        std::vector<std::u32string> presentes;
        // A form that Mac Roman refuses is not replaced by its neighbour. Reaching 20,000 words
        // therefore takes at least 399,981 expanded forms; a smaller dictionary gives a shorter
        // list, and the "mots" counters show the real size.
        for (std::size_t i = 0; i < toutes.size() && presentes.size() < 20000; i += 20) {
            std::string mr;
            if (convertisseur.Convertis(toutes[i], mr) == RefusMacRoman::aucun) presentes.push_back(toutes[i]);
        }
        std::vector<std::u32string> absentes;
        const std::u32string lettres = U"eaistnrulo";
        // Makes up to four passes over the present words. With 20,000 of them, i = 3 on a
        // five-letter word changes position 21 % 5 = 1 to lettres[3], 's'. On the next pass i =
        // 20,003 falls on the same word and position, but adding the pass number gives lettres[4],
        // 't'. Without that term the same letter would come back, as 20,000 is a multiple of 10.
        // An empty presentes ends the loop before any modulo by its size.
        for (std::size_t i = 0; absentes.size() < presentes.size() && i < 4 * presentes.size(); ++i) {
            std::u32string f = presentes[i % presentes.size()];
            f[(i * 7) % f.size()] = lettres[(i / presentes.size() + i) % lettres.size()];
            if (ensemble.count(f) == 0) absentes.push_back(f);
        }
        std::vector<std::u32string> fautes;
        for (std::size_t i = 0; fautes.size() < 1000 && i < presentes.size(); i += 7) {
            std::u32string f = presentes[i];
            if (f.size() < 4) continue;
            // p runs from 1 to size - 2, so the first letter is never altered and p + 1 stays
            // inside the word for the swap. With i = 21 and six letters, i / 7 = 3 gives p = 1 + 3
            // % 4 = 4 and the fourth kind of edit, which swaps the last two letters.
            const std::size_t p = 1 + (i / 7) % (f.size() - 2);
            switch ((i / 7) % 4) {
                case 0: f[p] = lettres[i % lettres.size()]; break;
                case 1: f.erase(p, 1); break;
                case 2: f.insert(p, 1, f[p]); break;
                default: std::swap(f[p], f[p + 1]); break;
            }
            // Also drops edits that change nothing, such as a letter replaced by itself or two
            // equal letters swapped.
            if (ensemble.count(f) == 0) fautes.push_back(f);
        }
        auto ajoute = [&](const std::vector<std::u32string>& liste, std::vector<std::string>& mr8,
                          std::vector<std::string>& utf8) {
            for (const std::u32string& f : liste) {
                std::string mr;
                // The result can be ignored: each character comes from a form that already
                // converted or from the ten plain letters of lettres.
                convertisseur.Convertis(f, mr);
                mr8.push_back(mr);
                utf8.push_back(EncodeUtf8(f));
            }
        };
        ajoute(presentes, motsMacRoman, motsUtf8);
        ajoute(absentes, motsMacRoman, motsUtf8);
        ajoute(fautes, fautesMacRoman, fautesUtf8);
#ifdef ELVORIN_BANC_HUNSPELL
        hunspell = Hunspell_create((dossierHunspell + "/fr.aff").c_str(), (dossierHunspell + "/fr.dic").c_str());
#endif
    }
    ~Banc()
    {
#ifdef ELVORIN_BANC_HUNSPELL
        if (hunspell) Hunspell_destroy(hunspell);
#endif
    }
};

// Built on the first call and shared by all the benchmarks, which call it before their timed loop,
// so loading the lexicon and the word lists stays out of the figures. State left in it by one
// benchmark is seen by the next.
Banc& LeBanc()
{
    static Banc b;
    return b;
}

// One pass over the 40,000 words.
void BM_ChercheForme(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    for (auto _ : etat) {
        for (const std::string& f : b.motsMacRoman) {
            b.dico->ChercheForme(f.data(), f.data() + f.size(), false, true, false, -1);
            // Emptied after each word so that readings do not pile up over the pass. This happens
            // inside the timed loop and is part of the measured time.
            b.analex.monTasMots.Vide();
        }
    }
    // nbLectures is never reset, so it is a running total over the benchmarks and not a count for
    // this one.
    benchmark::DoNotOptimize(b.analex.nbLectures);
    etat.counters["mots"] = static_cast<double>(b.motsMacRoman.size());
}
BENCHMARK(BM_ChercheForme)->Unit(benchmark::kMillisecond);

// One pass over the 1,000 misspellings.
void BM_AnalyseForme(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    long trouves = 0;
    for (auto _ : etat) {
        for (const std::string& f : b.fautesMacRoman) {
            b.dico->AnalyseForme(f.data(), f.data() + f.size(), -1);
            // Counts words, not readings: a misspelling adds 1 however many corrections it gets.
            // The counter below divides by the iterations, so 2,700 found over 3 iterations is
            // shown as 900.
            trouves += b.analex.DonneEtatRecherche().nbMotsPourPosition > 0;
            b.analex.monTasMots.Vide();
        }
    }
    benchmark::DoNotOptimize(trouves);
    etat.counters["mots"] = static_cast<double>(b.fautesMacRoman.size());
    etat.counters["trouves"] = static_cast<double>(trouves) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_AnalyseForme)->Unit(benchmark::kMillisecond);

// The same walks told, as a sentence's words are, that readings of six
// corrections or more are refused (EtatRechercheMots::correctionsRefusees):
// they leave the branches that cost that much.
void BM_AnalyseFormeSansRefusees(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    EtatRechercheMots& recherche = b.analex.DonneEtatRecherche();
    long trouves = 0;
    for (auto _ : etat) {
        for (const std::string& f : b.fautesMacRoman) {
            // Set again before every word, so the limit holds whatever a walk leaves in the shared
            // state.
            recherche.correctionsRefusees = 6;
            b.dico->AnalyseForme(f.data(), f.data() + f.size(), -1);
            trouves += recherche.nbMotsPourPosition > 0;
            b.analex.monTasMots.Vide();
        }
    }
    // The state belongs to the shared analyser. Leaving 6 here would carry the refusal into any
    // benchmark that runs afterwards.
    recherche.correctionsRefusees = INT_MAX;
    benchmark::DoNotOptimize(trouves);
    etat.counters["mots"] = static_cast<double>(b.fautesMacRoman.size());
    etat.counters["trouves"] = static_cast<double>(trouves) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_AnalyseFormeSansRefusees)->Unit(benchmark::kMillisecond);

void BM_ChercheMotif(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty()) {
        etat.SkipWithError(b.erreur.c_str());
        return;
    }
    CAutomateDet compilateur;
    char expression[CAutomateDet::kTailleMaxTraduction + 1];
    // sizeof gives the capacity because expression is an array; with a pointer it would give the
    // pointer's size. Translation and compilation come before the loop, so the search alone is
    // timed.
    compilateur.TraduisMotif("*tion", false, expression, sizeof expression, false, false, false);
    auto automate = compilateur.Compile(expression);
    if (automate == nullptr) {
        etat.SkipWithError("the pattern does not compile");
        return;
    }
    for (auto _ : etat) {
        b.dico->ChercheMotif(compilateur, *automate, true, false);
        b.analex.monTasMots.Vide();
    }
    // Both counters are read once from the state the searches leave, and are not divided by the
    // iterations.
    etat.counters["lectures"] = b.analex.DonneEtatRecherche().nbLecturesMotif;
    etat.counters["correspondances"] = b.analex.DonneEtatRecherche().nbCorrespondances;
}
BENCHMARK(BM_ChercheMotif)->Unit(benchmark::kMillisecond);

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellSpell(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty() || b.hunspell == nullptr) {
        etat.SkipWithError(b.erreur.empty() ? "Hunspell could not open the dictionary" : b.erreur.c_str());
        return;
    }
    long trouves = 0;
    for (auto _ : etat) {
        for (const std::string& f : b.motsUtf8) trouves += Hunspell_spell(b.hunspell, f.c_str());
    }
    benchmark::DoNotOptimize(trouves);
    etat.counters["mots"] = static_cast<double>(b.motsUtf8.size());
}
BENCHMARK(BM_HunspellSpell)->Unit(benchmark::kMillisecond);

void BM_HunspellSuggest(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.erreur.empty() || b.hunspell == nullptr) {
        etat.SkipWithError(b.erreur.empty() ? "Hunspell could not open the dictionary" : b.erreur.c_str());
        return;
    }
    long trouves = 0;
    for (auto _ : etat) {
        for (const std::string& f : b.fautesUtf8) {
            char** liste = nullptr;
            const int n = Hunspell_suggest(b.hunspell, &liste, f.c_str());
            trouves += n > 0;
            // Hunspell allocates a new list on each call, so it is released within the loop, and
            // that cost is part of the suggest() time.
            Hunspell_free_list(b.hunspell, &liste, n);
        }
    }
    benchmark::DoNotOptimize(trouves);
    etat.counters["mots"] = static_cast<double>(b.fautesUtf8.size());
    etat.counters["trouves"] = static_cast<double>(trouves) / static_cast<double>(etat.iterations());
}
// Fixed at one iteration: the time is that of a single pass and not an average, so the printed
// ratio against AnalyseForme rests on one sample.
BENCHMARK(BM_HunspellSuggest)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

}  // namespace

// Written out instead of BENCHMARK_MAIN because the ratios need the times gathered by a custom
// reporter. A line is printed when its times are available, so a build without Hunspell or a
// filtered run can leave some out.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    rapport_ratio::RapporteurTemps rapporteur;
    benchmark::RunSpecifiedBenchmarks(&rapporteur);
    const auto forme = rapporteur.TempsFonction("BM_ChercheForme");
    const auto spell = rapporteur.TempsFonction("BM_HunspellSpell");
    if (const auto r = rapport_ratio::Ratio(spell, forme))
        std::printf("ChercheForme %.1f times faster than Hunspell spell() on %zu words (goal: at least 5)\n", *r,
                    LeBanc().motsMacRoman.size());
    const auto analyse = rapporteur.TempsFonction("BM_AnalyseForme");
    const auto suggest = rapporteur.TempsFonction("BM_HunspellSuggest");
    if (const auto r = rapport_ratio::Ratio(suggest, analyse))
        std::printf("AnalyseForme %.1f times faster than Hunspell suggest() on %zu misspellings (goal: at least 50)\n",
                    *r, LeBanc().fautesMacRoman.size());
    if (const auto m = rapporteur.TempsFonction("BM_ChercheMotif"))
        std::printf("ChercheMotif(\"*tion\"): %.1f ms (goal: at most 50 ms)\n", *m);
    benchmark::Shutdown();
    // The goals are printed for the reader and not enforced: the exit code is 0 even when one is
    // missed or the benchmarks were skipped.
    return 0;
}
