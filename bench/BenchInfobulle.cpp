// The correction tooltip headless: laying out the panel for three rows and
// a twelve-line explanation (goal: at most 1 ms), and filling the bubble
// from a 2 KB explanation with its headings, icons and links (goal: at most
// 0.5 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"
#include "platform/ui/Fenetre.h"

namespace {

// The conversion makes an accented letter one byte instead of two, so sizes have to be measured on
// its result and not on the UTF-8 text.
std::string MacRoman(const std::string& utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
}

// Paragraphs of an explanation, each a tab, an underlined title and its
// text, up to about `octets` bytes.
std::string Explication(std::size_t octets, int paragraphes)
{
    // Works in two ways. With (0, 12) the size is met at once and the count decides: the loop
    // breaks at i = 11, after twelve paragraphs. With (2048, 0) paragraphs are added until the
    // converted text reaches 2,048 bytes, so it may run over by part of one. The carriage return
    // goes between paragraphs, never after the last.
    std::string t;
    for (int i = 0; MacRoman(t).size() < octets || i < paragraphes; ++i) {
        if (i > 0) t += '\r';
        t += "\t\vSAccord " + std::to_string(i) + "\vs – Le participe passé s’accorde avec le complément placé avant.";
        if (paragraphes > 0 && i + 1 >= paragraphes && MacRoman(t).size() >= octets) break;
    }
    return MacRoman(t);
}

void Remplis(TooltipCocoa& tt, const std::string& octets, int liens)
{
    // The bubble is emptied first because the filling benchmark calls this in each round. Of
    // twelve links, the third, sixth, ninth and twelfth get 0 as second argument, the others 1.
    tt.Vide();
    for (int i = 0; i < liens; ++i) tt.AjouteBoutonLien(static_cast<std::uint16_t>(136 + i), i % 3 == 2 ? 0 : 1);
    oSTstream flux(0);
    flux.Ecris(octets.c_str());
    tt.RemplisBulle(flux, -1);
}

void BM_DisposeTroisLignesEtDouzeLignesDExplication(benchmark::State& state)
{
    plat::ui::Fenetre parent(plat::ui::Rect{0, 0, 800, 600});
    // The callback returns a null corrector, so the panel is built without one. The parent window
    // is declared first and so outlives the tooltip.
    auto texo = std::make_shared<TexoTooltip>(&parent, nullptr, [] { return static_cast<CtrlCorrecteur*>(nullptr); });
    TooltipCocoa tt;
    tt.MetsTexoTooltip(texo);
    const TooltipCocoa::Item items[] = {{"19ème", "Ce numéral est mal abrégé.", 2, 0, false, false, 2},
                                        {"19e", "", 3, 0, true, false, 0},
                                        {"dix-neuvième", "", 0, 0, false, false, 0}};
    // The count must match the array, whose length is not passed along with the pointer.
    tt.MetsItems(3, items);
    tt.mesDrapeaux = 1 | 2;
    // The content is set and refreshed once, before the loop, so that the time is that of
    // sizeToFit and of reading the frame.
    Remplis(tt, Explication(0, 12), 12);
    tt.Rafraichis();
    for (auto _ : state) {
        texo->sizeToFit();
        benchmark::DoNotOptimize(texo->window().Cadre());
    }
    state.counters["largeur"] = texo->window().Cadre().largeur;
    state.counters["hauteur"] = texo->window().Cadre().hauteur;
}
BENCHMARK(BM_DisposeTroisLignesEtDouzeLignesDExplication)->Unit(benchmark::kMicrosecond);

void BM_RemplisBulleDeDeuxKo(benchmark::State& state)
{
    plat::ui::Fenetre parent(plat::ui::Rect{0, 0, 800, 600});
    auto texo = std::make_shared<TexoTooltip>(&parent, nullptr, [] { return static_cast<CtrlCorrecteur*>(nullptr); });
    TooltipCocoa tt;
    tt.MetsTexoTooltip(texo);
    tt.mesDrapeaux = 1 | 2;
    // The text is prepared outside the loop; each round then times emptying the bubble, adding
    // sixteen links and reading the text in.
    const std::string texte = Explication(2048, 0);
    for (auto _ : state) {
        Remplis(tt, texte, 16);
        benchmark::DoNotOptimize(tt.DonneBulle().Longueur());
    }
    state.counters["octets"] = static_cast<double>(texte.size());
    state.counters["icones"] = static_cast<double>(tt.DonneIconesBulle().size());
}
BENCHMARK(BM_RemplisBulleDeDeuxKo)->Unit(benchmark::kMicrosecond);

}  // namespace

// The goals are not tested by the program: it prints the times and counters to compare with them.
BENCHMARK_MAIN();
