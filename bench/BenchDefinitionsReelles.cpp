// The definitions article of a real entry of our own definitions, «prendre»
// (verb), read from the compiled definitions file: its coded definitions
// converted with the reading behind them (ConvertisDefinitions) and written
// as the "def" article (GenereDefinitions; goal: at most 300 us), beside the
// same two steps on the 30-sense entry of our own fixture in the same run
// (its coded text converted, ConvertisTexteCode, then written). The ratio
// printed at the end is the real entry's time over the fixture's.
// Without the compiled lexicon, or without definitions for «prendre», the
// real benchmark is skipped with the reason.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/DefinitionsTrenteSensBanc.h"
#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/articles/XMLConvertisseurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesMotsDefinitionsMot.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The fixture's coded text, made once before the compiled lexicon is
// installed: its definitions file stands in the lexicon folder only while
// the text is translated.
const std::string& TexteTrenteSens()
{
    static const std::string texte = [] {
        banc_trente_sens::Banc b;
        return b.pret ? b.TexteCode() : std::string();
    }();
    return texte;
}

// The compiled lexicon with the word services that read its definitions
// file, and the verb reading of «prendre» (its lemma, category 151).
struct Reel {
    std::unique_ptr<IndexAnalogies> index;
    std::unique_ptr<InterfaceAnalex> interface;
    std::unique_ptr<InterfaceAnalex::MotResultat> prendre;
    std::string erreur;

    Reel()
    {
        TexteTrenteSens();
        if (!lexique_banc::InstalleLexique(index)) {
            erreur = "no compiled lexicon in " ELVORIN_DONNEES_BANC;
            return;
        }
        InstalleServicesMotsDefinitionsMot();
        interface = std::make_unique<InterfaceAnalex>();
        if (interface->DonneAnalex() == nullptr) {
            erreur = "the analyser did not start";
            return;
        }
        const UniChaine lemme = U("prendre");
        for (InterfaceAnalex::MotResultat* r : interface->DonneListeFormes(lemme, nullptr, nullptr, true, false)) {
            char canonique[Mot::kTailleTamponTexte];
            canonique[0] = 0;
            const char* forme = r->leMot != nullptr ? r->leMot->DonneFormeCanonique(0, canonique) : nullptr;
            if (prendre == nullptr && forme != nullptr && std::string(forme) == "prendre" &&
                r->leMot->DonneCategorie() == 151)
                prendre.reset(r);
            else
                delete r;
        }
        if (prendre == nullptr) {
            erreur = "no verb reading of «prendre»";
            return;
        }
        bool indicateur = false;
        if (prendre->leMot->DonneDefinitionsCodees(&indicateur).empty())
            erreur = "«prendre» has no definitions in the compiled file";
    }
};

Reel& LeReel()
{
    static Reel reel;
    return reel;
}

void BM_DefinitionsPrendreReelles(benchmark::State& etat)
{
    Reel& r = LeReel();
    if (!r.erreur.empty()) {
        etat.SkipWithError(r.erreur.c_str());
        return;
    }
    const UniChaine vedette = U("prendre");
    banc_trente_sens::ChronometreArticle(etat, [&](XMLConvertisseurDefinitions& c) {
        return c.ConvertisDefinitions(r.prendre->leMot, vedette, r.interface.get(), nullptr, nullptr);
    });
}
BENCHMARK(BM_DefinitionsPrendreReelles)->Unit(benchmark::kMicrosecond);

void BM_DefinitionsTrenteSens(benchmark::State& etat)
{
    const std::string& texte = TexteTrenteSens();
    if (texte.empty()) {
        etat.SkipWithError("the fixture's entry cannot be coded");
        return;
    }
    const UniChaine vedette = U("chat");
    banc_trente_sens::ChronometreArticle(
        etat, [&](XMLConvertisseurDefinitions& c) { return c.ConvertisTexteCode(texte, vedette); });
}
BENCHMARK(BM_DefinitionsTrenteSens)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto reel = rapporteur.TempsFonction("BM_DefinitionsPrendreReelles");
    const auto fixture = rapporteur.TempsFonction("BM_DefinitionsTrenteSens");
    if (reel) std::printf("definitions article of «prendre» on the real file: %.1f us (goal: at most 300 us)\n", *reel);
    if (const auto r = rapport_ratio::Ratio(reel, fixture))
        std::printf("«prendre» takes %.2f times the 30-sense fixture's article\n", *r);
    return 0;
}
