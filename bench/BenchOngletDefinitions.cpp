// The definitions tab showing the definitions article of 30 senses: the work's
// article and heading put in the tab, the page loaded and, after its load,
// the disclosure tested and the page scrolled to its first highlight;
// beside the style sheet applied alone to the same article in the same run
// (the tab's own share is the difference). The label names the web engine
// the tab ran on (the headless one unless a back end installed another).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/text/UniChaine.h"
#include "bench/ArticleDefinitionsBanc.h"
#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/onglets/TabDefinitions.h"
#include "platform/web/MoteurWebSansTete.h"
#include "platform/web/VueWeb.h"

namespace {

UniChaine U(const std::string& s)
{
    return UniChaine(s.c_str(), UniChaine::kCodageUTF8);
}

const std::string& Article()
{
    return banc::ArticleDefinitions();
}

// A definitions work whose article is the one above.
class CtrlBanc : public CtrlDictionnaires {
public:
    CtrlBanc() : CtrlDictionnaires(nullptr), monArticle(U(Article())) { monNbResultats = 30; }
    UniChaine DonneTitreResultats(std::int32_t) override { return U("Définitions"); }
    UniChaine DonneTexteResultat(UniChaine, bool) override { return U("Définitions de <b>maison</b>"); }
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override { return TexoDefs::kDefinitions; }
    bool CalculeResultats() override { return false; }
    void ChangeMot(const Fiche*, const UniChaine&) override {}
    EtatAbstrait* CreeEtat() override { return new EtatDefinitionsLocutions; }
    const UniChaine& DonneTexteArticle() override { return monArticle; }

private:
    UniChaine monArticle;
};

void BM_OngletDefinitionsAfficheEtDefile(benchmark::State& etat)
{
    TabDefinitions tab;
    CtrlBanc ctrl;
    tab.afficheToi(&ctrl);
    if (tab.monWebView->Moteur().Texte().find("maison") == std::string::npos) {
        etat.SkipWithError("the tab shows no article");
        return;
    }
    for (auto _ : etat) tab.afficheToi(nullptr);
    etat.SetLabel(dynamic_cast<plat::web::MoteurWebSansTete*>(&tab.monWebView->Moteur()) != nullptr
                      ? "headless engine"
                      : "engine of the back end");
}
BENCHMARK(BM_OngletDefinitionsAfficheEtDefile)->Unit(benchmark::kMicrosecond);

void BM_FeuilleSeule(benchmark::State& etat)
{
    const std::string& xml = Article();
    for (auto _ : etat) benchmark::DoNotOptimize(TabOuvrages::appliqueDicosElvorinXSLT(xml));
}
BENCHMARK(BM_FeuilleSeule)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
