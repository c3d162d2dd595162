// Decoding throughput of a long text coded with the fixed code of the
// etymology texts: one string record of about a million units read with
// LisChaine, and the same bits read symbol by symbol with DecodeSymbole.
// The goal is at least 40 million symbols per second; the rate is reported
// as the "symboles/s" counter.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/huffman/CodeHuffmanUniChaineDiacro.h"
#include "base/text/TamponMemoire.h"
#include "base/text/UniChaine.h"

namespace {

// French etymology-like text with a few units outside the code's alphabet.
std::u16string Texte()
{
    const std::u16string paragraphe =
        u"chat n. m. (bas latin cattus, d'origine obscure ; attesté au IVe siècle). "
        u"Ancien français chat, chaz ; cf. italien gatto, espagnol gato, anglais cat. "
        u"Le mot a éliminé le latin classique felis. Dérivés : chaton, chatière, "
        u"chatterie, chattemite (« chatte douce », 1295). Grec ailouros ; arabe qiṭṭ "
        u"(ṭ emphatique) ; persan gurba — voir aussi matou (1532), minet, greffier. "
        u"Forme dialectale « cat » en picard et normand ; chinois \u732B. ";
    std::u16string texte;
    while (texte.size() < 1000000) texte += paragraphe;
    return texte;
}

struct Donnees {
    std::u16string texte = Texte();
    bdx::TamponMemoire record{256};
    bdx::TamponMemoire symboles{256};
    Donnees()
    {
        const CodeHuffmanUniChaineDiacro& code = Code();
        const UniChaine chaine(texte.data(), static_cast<int>(texte.size()));
        code.EcrisChaine(chaine, record);
        code.EcrisSymboles(chaine, symboles);
    }
    static const CodeHuffmanUniChaineDiacro& Code()
    {
        static const CodeHuffmanUniChaineDiacro code;
        return code;
    }
};

Donnees& DonneDonnees()
{
    static Donnees d;
    return d;
}

void BM_LisChaine(benchmark::State& etat)
{
    Donnees& d = DonneDonnees();
    const CodeHuffmanUniChaineDiacro& code = Donnees::Code();
    for (auto _ : etat) {
        d.record.PositionneAuDebut();
        UniChaine lue;
        const bool ok = code.LisChaine(d.record, lue);
        if (!ok || lue.Longueur() != static_cast<int>(d.texte.size())) etat.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(lue);
    }
    etat.counters["symboles/s"] = benchmark::Counter(
        static_cast<double>(d.texte.size()) * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
    etat.counters["octets/symbole"] = static_cast<double>(d.record.DonneTaille()) / static_cast<double>(d.texte.size());
}
BENCHMARK(BM_LisChaine)->Unit(benchmark::kMillisecond);

void BM_DecodeSymbole(benchmark::State& etat)
{
    Donnees& d = DonneDonnees();
    const CodeHuffmanUniChaineDiacro& code = Donnees::Code();
    for (auto _ : etat) {
        d.symboles.PositionneAuDebut();
        EtatBits bits = EtatBits::PourLire();
        unsigned somme = 0;
        for (size_t i = 0; i < d.texte.size(); ++i) somme += code.DecodeSymbole(d.symboles, bits);
        benchmark::DoNotOptimize(somme);
    }
    etat.counters["symboles/s"] = benchmark::Counter(
        static_cast<double>(d.texte.size()) * static_cast<double>(etat.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeSymbole)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
