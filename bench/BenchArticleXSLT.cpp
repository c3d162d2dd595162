// The article style sheet applied to a definitions article of 30 senses
// (goal: 3 ms at most), beside xsltproc applying the same sheet to the same
// article in the same run (goal: at most 1.2 times its applying time). Our
// call also parses the article and writes the page out, which xsltproc's
// applying time leaves out (it times them apart, in whole milliseconds):
// the same library's applying alone, on the sheet compiled once as
// xsltproc does, shows that share.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include "bench/ArticleDefinitionsBanc.h"
#include "dictionaries/window/TabOuvrages.h"

namespace {

const std::string& Article()
{
    return banc::ArticleDefinitions();
}

void BM_AppliqueDicosElvorinXSLT(benchmark::State& etat)
{
    const std::string& xml = Article();
    if (std::getenv("ELVORIN_BANC_ARTICLE") != nullptr) std::fwrite(xml.data(), 1, xml.size(), stdout);
    if (TabOuvrages::appliqueDicosElvorinXSLT(xml).empty()) {
        etat.SkipWithError("the article sheet gives no page");
        return;
    }
    for (auto _ : etat) benchmark::DoNotOptimize(TabOuvrages::appliqueDicosElvorinXSLT(xml));
    etat.counters["octets_article"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_AppliqueDicosElvorinXSLT)->Unit(benchmark::kMicrosecond);

// The applying alone (no parse of the article, no page written out), as
// xsltproc times it.
void BM_ApplicationSeule(benchmark::State& etat)
{
    const std::string& xml = Article();
    const std::string chemin = TabOuvrages::dossierAffichage() + "/dicos_elvorin.xsl";
    xsltStylesheetPtr feuille = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(chemin.c_str()));
    xmlDocPtr source = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (feuille == nullptr || source == nullptr) {
        etat.SkipWithError("the article sheet or the article cannot be read");
    } else {
        for (auto _ : etat) {
            xmlDocPtr page = xsltApplyStylesheet(feuille, source, nullptr);
            benchmark::DoNotOptimize(page);
            etat.PauseTiming();
            xmlFreeDoc(page);
            etat.ResumeTiming();
        }
    }
    if (source != nullptr) xmlFreeDoc(source);
    if (feuille != nullptr) xsltFreeStylesheet(feuille);
}
BENCHMARK(BM_ApplicationSeule)->Unit(benchmark::kMicrosecond);

// xsltproc's own applying time of the sheet, 20 applications per run as its
// --timing --repeat tells it (apt-get install xsltproc).
void BM_Xsltproc(benchmark::State& etat)
{
    const std::string chemin = "/tmp/elvorin-bench-article-" + std::to_string(::getpid()) + ".xml";
    std::ofstream(chemin, std::ios::binary) << Article();
    const std::string commande = "/usr/bin/xsltproc --timing --repeat --nonet '" + TabOuvrages::dossierAffichage() +
                                 "/dicos_elvorin.xsl' '" + chemin + "' 2>&1 >/dev/null";
    int sousResolution = 0;
    for (auto _ : etat) {
        FILE* p = ::popen(commande.c_str(), "r");
        double ms = -1;
        int fois = 0;
        char ligne[512];
        // Every line is read (the program stops once its output is taken).
        while (p != nullptr && std::fgets(ligne, sizeof ligne, p) != nullptr)
            if (fois == 0) std::sscanf(ligne, "Applying stylesheet %d times took %lf ms", &fois, &ms);
        const int fin = p != nullptr ? ::pclose(p) : -1;
        if (fin != 0 || ms < 0 || fois <= 0) {
            etat.SkipWithError("xsltproc did not run (apt-get install xsltproc)");
            break;
        }
        // Its clock counts whole milliseconds: a run shorter than one is
        // taken as one, an upper bound (counted in "sous_resolution").
        if (ms <= 0) ++sousResolution;
        etat.SetIterationTime((ms > 0 ? ms : 1.0) / 1000.0 / fois);
    }
    etat.counters["sous_resolution"] = sousResolution;
    std::remove(chemin.c_str());
}
BENCHMARK(BM_Xsltproc)->Iterations(20)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
