// The synonyms article of an entry the size of the thesaurus's «prendre»
// (one sense line of 85 words, multi-word ones among them): its synonyms
// part decoded into a tree, the model built and the "syn" article written
// (goal: 300 us); and the quotations article of 100 quotations (goal:
// 2 ms). The compiler's own steps (the thesaurus into the definitions file,
// the analogy index) are timed in the lexicon's report beside the whole
// compile.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/articles/XMLConvertisseurSynonymes.h"
#include "dictionaries/articles/XMLGenerateurCitations.h"
#include "dictionaries/articles/XMLGenerateurSynonymes.h"
#include "engine/lexicon/ArbreSyn.h"
#include "engine/lexicon/PartieSynonymes.h"

namespace {

std::vector<uint8_t> PartiePrendre()
{
    ArbreSynSource a;
    GroupeSynSource g;
    SensSynSource s;
    for (int i = 0; i < 85; ++i) {
        GroupeMotsSynSource m;
        m.mots = {{i % 9 == 0 ? "se saisir de " + std::to_string(i) : "saisir" + std::to_string(i), i % 3 ? i : 0}};
        m.separateur = i + 1 < 85 ? ',' : 'F';
        s.groupes.push_back(m);
    }
    g.sens = {s};
    a.groupes = {g};
    return EncodePartieSynonymes('S', a);
}

void BM_ArticleSynonymesPrendre(benchmark::State& etat)
{
    const std::vector<uint8_t> partie = PartiePrendre();
    Tas tas(1 << 16, 1 << 16);
    for (auto _ : etat) {
        tas.Vide();
        const ArbreSyn* arbre = DecodePartieSynonymes(partie.data() + 3, partie.size() - 3, &tas);
        XMLGenerateurSynonymes g;
        g.maNature = true;
        XMLConvertisseurSynonymes().RemplisModele(arbre, g);
        benchmark::DoNotOptimize(g.GenereArticle(2).Longueur());
    }
}
BENCHMARK(BM_ArticleSynonymesPrendre)->Unit(benchmark::kMicrosecond);

void BM_ArticleCentCitations(benchmark::State& etat)
{
    XMLGenerateurCitations g;
    g.MetsVedette(UniChaine("chat", UniChaine::kCodageUTF8));
    for (int i = 0; i < 100; ++i) {
        FicheCitation c;
        c.texte = "Le chat de la voisine dormait au soleil quand le chien passa devant la maison, " + std::to_string(i);
        c.mesOccurrences = {{49, 54}, {3, 7}};
        c.litteraire = i % 2 == 0;
        c.auteur = UniChaine("Colette", UniChaine::kCodageUTF8);
        c.titre = UniChaine("La Chatte", UniChaine::kCodageUTF8);
        c.source = UniChaine("<i>La Chatte</i>, 1933", UniChaine::kCodageUTF8);
        c.url = UniChaine("http://exemple.org/", UniChaine::kCodageUTF8);
        g.mesCitations.push_back(c);
    }
    for (auto _ : etat) benchmark::DoNotOptimize(g.GenereArticleCitations().Longueur());
}
BENCHMARK(BM_ArticleCentCitations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
