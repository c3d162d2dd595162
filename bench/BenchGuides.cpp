// The guides: a folder of 280 articles of our own making (about 600 words
// each, from a vocabulary of 2,000 words) compiled once, then
//   - the compiler over the 280 articles (goal: at most 2 s);
//   - a two-word search with its contexts, beside `grep -c -i -F` of the
//     same two words over the same HTML files in the same run (goal: at most
//     5 ms, and faster than grep);
//   - DonneIndexGuidePourRegle of an identifier (goal: at most 1 µs);
//   - the prisms of a detection's category through the engine's installed
//     guides, the look-up of Affichage::PrismeDeDetection (goal: at most
//     50 ns);
//   - the guides window's outline of 915 rows built from the guide table
//     (goal: at most 5 ms);
//   - on the guides the build compiles, in the guides window without a
//     display: a keystroke's search with its fifteen rows built (goal: at
//     most 10 ms), the largest article highlighted with the last search's
//     occurrences (DonneArticleSurligne, goal: at most 2 ms), and a results
//     item of the history shown again (goal: at most 5 ms), and the article
//     «Nombres_Heure» read, its history item made and loaded to the end of
//     its load (chargeFichier:chaineASurligner:, goal: at most 20 ms).
// Times in the program's own report at the end.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/RapportRatio.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/ServicesArticles.h"
#include "guides/DonneesGuides.h"
#include "guides/GuidesRegles.h"
#include "guides/RechercheGuides.h"
#include "guides/TableEntreesGuides.h"
#include "guides/compilateur/CompilateurGuides.h"
#include "guides/window/FenGuides.h"
#include "guides/window/PlanGuides.h"
#include "settings/PrefsEnMemoire.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Dossier()
{
    static const fs::path d = fs::temp_directory_path() / ("elvorin-bench-guides-" + std::to_string(getpid()));
    return d;
}

// The 280 articles, written once.
void EcrisArticles()
{
    static bool fait = false;
    if (fait) return;
    fait = true;
    fs::remove_all(Dossier());
    fs::create_directories(Dossier() / "sources");
    std::mt19937 alea(42);
    const char* syllabes[] = {"ac", "cor", "par", "ti",  "ci", "pe",  "ver", "be", "nom", "ad",   "jec", "tif",
                              "ré", "gle", "sé",  "man", "ti", "que", "mo",  "de", "plu", "riel", "fé",  "min"};
    std::vector<std::string> vocabulaire{"accord", "participe"};
    while (vocabulaire.size() < 2000) {
        std::string m;
        const int n = 1 + static_cast<int>(alea() % 4);
        for (int k = 0; k < n; ++k) m += syllabes[alea() % std::size(syllabes)];
        vocabulaire.push_back(m);
    }
    std::set<std::string> cles;
    for (int n = PremiereRegleArticles(); n <= 934 && cles.size() < 280; ++n) {
        const std::string cle = DonneCleArticle(TableEntreesGuides[n]).cle;
        if (!cles.insert(cle).second) continue;
        std::string corps;
        for (int p = 0; p < 30; ++p) {
            corps += "<p>";
            for (int w = 0; w < 20; ++w) corps += vocabulaire[alea() % vocabulaire.size()] + (w % 7 == 6 ? ", " : " ");
            corps += "</p>\n";
        }
        std::ofstream f(Dossier() / "sources" / (cle + ".html"), std::ios::binary);
        f << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Article " << n << "</title></head><body>\n"
          << "<h1>Article " << n << "</h1>\n<p class=\"resume\">Résumé de l’article.</p>\n"
          << corps << "</body></html>\n";
    }
}

DonneesGuides& Donnees()
{
    static DonneesGuides* d = [] {
        EcrisArticles();
        CompileGuides((Dossier() / "sources").string(), (Dossier() / "donnees").string());
        return new DonneesGuides((Dossier() / "donnees" / "Zaduzodu.04.psi").string(),
                                 (Dossier() / "donnees" / "Grammaire").string());
    }();
    return *d;
}

void BM_CompilateurGuides(benchmark::State& state)
{
    EcrisArticles();
    for (auto _ : state) {
        const BilanCompilationGuides b =
            CompileGuides((Dossier() / "sources").string(), (Dossier() / "compile").string());
        benchmark::DoNotOptimize(b.mots);
    }
}
BENCHMARK(BM_CompilateurGuides)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RechercheDeuxMots(benchmark::State& state)
{
    DonneesGuides& d = Donnees();
    std::list<RechercheGuidesPropositions::Resultat*> liste;
    for (auto _ : state) {
        LanceRechercheGuides(d, "accord participe", liste, 15);
        benchmark::DoNotOptimize(liste.size());
    }
    state.counters["resultats"] = static_cast<double>(liste.size());
    for (auto* r : liste) delete r;
}
BENCHMARK(BM_RechercheDeuxMots)->Unit(benchmark::kMillisecond);

void BM_GrepDeuxMots(benchmark::State& state)
{
    Donnees();
    const std::string commande =
        "grep -c -i -F -e accord -e participe " + (Dossier() / "sources").string() + "/*.html > /dev/null";
    for (auto _ : state) benchmark::DoNotOptimize(std::system(commande.c_str()));
}
BENCHMARK(BM_GrepDeuxMots)->Unit(benchmark::kMillisecond);

void BM_IndexGuidePourRegle(benchmark::State& state)
{
    const uint16_t ids[] = {0, 1111, 554, 436, 899, 2, 736, 1200};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DonneIndexGuidePourRegle(ids[i++ % std::size(ids)]));
}
BENCHMARK(BM_IndexGuidePourRegle);

void BM_PrismesDUneCategorie(benchmark::State& state)
{
    InstalleGuidesTable();
    const int categories[] = {716, 733, 123, 422, 590, 940};
    std::size_t i = 0;
    for (auto _ : state) {
        uint16_t erreur = 0;
        uint16_t alerte = 0;
        if (ServicesGuides* g = DonneServicesGuides(); g != nullptr)
            g->DonnePrismesPourRegle(categories[i++ % std::size(categories)], erreur, alerte);
        benchmark::DoNotOptimize(erreur + alerte);
    }
    InstalleGuidesRegles(nullptr);
}
BENCHMARK(BM_PrismesDUneCategorie);

void BM_PlanGuides(benchmark::State& state)
{
    std::size_t nb = 0;
    for (auto _ : state) {
        OubliePlanGuides();
        nb = ConstruisPlanGuides();
        benchmark::DoNotOptimize(nb);
    }
    state.counters["items"] = static_cast<double>(nb);
    OubliePlanGuides();
}
BENCHMARK(BM_PlanGuides)->Unit(benchmark::kMillisecond);

// The guides window over the guides the build compiles (null without them).
struct FenetreReelle {
    PrefsEnMemoire prefs;
    std::unique_ptr<FenGuides> fen;
    FenetreReelle()
    {
        MetsDossierLexique(ELVORIN_DONNEES_GUIDES);
        LibereGuides();
        fen = FenGuides::Cree(std::string(ELVORIN_DONNEES_GUIDES) + "/Grammaire", &prefs);
    }
    ~FenetreReelle()
    {
        fen.reset();
        LibereGuides();
    }
};

void BM_FrappeRechercheFenetre(benchmark::State& state)
{
    FenetreReelle f;
    if (!f.fen) {
        state.SkipWithError("no compiled guides");
        return;
    }
    // The keystrokes of «accord» and back, each a search of the field.
    const char* frappes[] = {"ac", "acc", "acco", "accor", "accord", "accor", "acco", "acc"};
    std::size_t i = 0;
    for (auto _ : state) {
        f.fen->controlTextDidChange(frappes[i++ % std::size(frappes)]);
        benchmark::DoNotOptimize(f.fen->resultatsRecherche().size());
    }
    state.counters["lignes"] = static_cast<double>(f.fen->resultatsRecherche().size());
}
BENCHMARK(BM_FrappeRechercheFenetre)->Unit(benchmark::kMillisecond);

void BM_ArticleSurligneLePlusGrand(benchmark::State& state)
{
    FenetreReelle f;
    DonneesGuides* d = DonneGuides();
    if (!f.fen || d == nullptr) {
        state.SkipWithError("no compiled guides");
        return;
    }
    // The largest article file, with the occurrences of a search that finds
    // words all over the guides.
    RechercheGuidesPropositions::Resultat r;
    std::uintmax_t plusGrand = 0;
    const auto& articles = d->DonneArticles();
    for (uint32_t a = 0; a < articles.size(); ++a) {
        std::error_code ec;
        const auto taille =
            fs::file_size(fs::path(ELVORIN_DONNEES_GUIDES) / "Grammaire" / articles[a].monNomFichier, ec);
        if (!ec && taille > plusGrand) {
            plusGrand = taille;
            r.monNoArticle = a;
        }
    }
    f.fen->ctrl().LanceRecherche("les accord");
    std::size_t octets = 0;
    for (auto _ : state) {
        octets = f.fen->ctrl().DonneArticleSurligne(r).size();
        benchmark::DoNotOptimize(octets);
    }
    state.counters["octets"] = static_cast<double>(octets);
    state.counters["fichier"] = static_cast<double>(plusGrand);
}
BENCHMARK(BM_ArticleSurligneLePlusGrand)->Unit(benchmark::kMillisecond);

void BM_ResultatsDeLHistorique(benchmark::State& state)
{
    FenetreReelle f;
    if (!f.fen) {
        state.SkipWithError("no compiled guides");
        return;
    }
    f.fen->controlTextDidChange("accord");
    const auto resultats = f.fen->webView().ListeElements().Courant();
    f.fen->doubleCliqueRecherche(0);
    for (auto _ : state) {
        f.fen->chargeWebHistoryItem(resultats);
        benchmark::DoNotOptimize(f.fen->resultatsRecherche().size());
    }
}
BENCHMARK(BM_ResultatsDeLHistorique)->Unit(benchmark::kMillisecond);

void BM_ChargeFichierNombresHeure(benchmark::State& state)
{
    FenetreReelle f;
    if (!f.fen) {
        state.SkipWithError("no compiled guides");
        return;
    }
    // Without a display the load is over when the call returns; each load
    // is a history item of its own, as a person's clicks make them. The
    // article on show is not loaded again: another one is shown between
    // two timed loads, outside the time.
    const std::string autre = f.fen->ctrl().DonneNomFichierArticle(136);
    for (auto _ : state) {
        state.PauseTiming();
        f.fen->chargeFichier(autre, {});
        state.ResumeTiming();
        f.fen->chargeFichier("Nombres_Heure.html", {});
        benchmark::DoNotOptimize(f.fen->webView().EstEnChargement());
    }
    if (f.fen->webView().TitrePage() != f.fen->ctrl().DonneTitreArticle(716))
        state.SkipWithError("the article did not load");
}
BENCHMARK(BM_ChargeFichierNombresHeure)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    if (const auto t = rapporteur.TempsFonction("BM_CompilateurGuides"))
        std::printf("Compiler over 280 articles: %.0f ms (goal: at most 2000)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_RechercheDeuxMots")) {
        std::printf("Two-word search: %.2f ms (goal: at most 5)\n", *t);
        if (const auto r = rapport_ratio::Ratio(rapporteur.TempsFonction("BM_GrepDeuxMots"), t))
            std::printf("Ratio grep / search: %.1f (goal: above 1)\n", *r);
    }
    if (const auto t = rapporteur.TempsFonction("BM_IndexGuidePourRegle"))
        std::printf("DonneIndexGuidePourRegle: %.0f ns (goal: at most 1000)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_PrismesDUneCategorie"))
        std::printf("Prisms of a category: %.1f ns (goal: at most 50)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_PlanGuides"))
        std::printf("The outline's 915 rows built: %.2f ms (goal: at most 5)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_FrappeRechercheFenetre"))
        std::printf("A keystroke's search in the window: %.2f ms (goal: at most 10)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_ArticleSurligneLePlusGrand"))
        std::printf("Largest article highlighted: %.2f ms (goal: at most 2)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_ResultatsDeLHistorique"))
        std::printf("Results item of the history shown: %.2f ms (goal: at most 5)\n", *t);
    if (const auto t = rapporteur.TempsFonction("BM_ChargeFichierNombresHeure"))
        std::printf("Nombres_Heure loaded without a display: %.2f ms (goal: at most 20)\n", *t);
    std::error_code ec;
    fs::remove_all(Dossier(), ec);
    return 0;
}
