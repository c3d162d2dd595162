// The hyphen check of a word in the parsed tree (Mot::VerifieTraitDUnion,
// through the diagnostics installed for the process) on fixture trees: a
// noun complement written without a hyphen (the check ends at once), and
// the pronoun of «Donne-moi» after its imperative, written with its hyphen
// (the hyphen marked, no remark). Goals: the word without a hyphen
// <= 100 ns, the hyphenated pronoun <= 2 us.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using MotBanc = MasquesEssai<Mot>;

struct Fixture {
    Fixture()
    {
        InstalleDiagnosticsMot();
        tete = Noeud(Mot_("livre", 45, 0, 0));
        dependant = Noeud(Mot_("papier", 45, 2, 0));
        tete->AjouteFilsEnTete(dependant, 85, &tas, 2, 0);
        haut = typLien{nullptr, tete, 0, 0};
        lien = typLien{&haut, dependant, 85, 0};

        verbe = Noeud(Mot_("Donne", 151, 0, 8));
        MotBanc* moi = Mot_("moi", 108, 1, 0);
        moi->MetsEtatBit4(true);
        pronom = Noeud(moi);
        verbe->AjouteFilsEnTete(pronom, 74, &tas, 2, 0);
        hautVerbe = typLien{nullptr, verbe, 0, 0};
        lienPronom = typLien{&hautVerbe, pronom, 74, 0};
    }
    MotBanc* Mot_(const char* forme, uint16_t categorie, int32_t debut, uint16_t modes)
    {
        auto& lexie = categorie == 151 ? lexieVerbe : categorie == 108 ? lexiePronom : lexieNom;
        auto* m = new (&tas) MotBanc();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexie);
        m->MetsPoids(128);
        m->modes = modes;
        return m;
    }
    SArbre* Noeud(Mot* m) { return new (&tas) SArbre(m, &tas); }

    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot lexieNom{&tas, 45};
    LexieEssaiMot lexieVerbe{&tas, 151};
    LexieEssaiMot lexiePronom{&tas, 108};
    SArbre* tete = nullptr;
    SArbre* dependant = nullptr;
    SArbre* verbe = nullptr;
    SArbre* pronom = nullptr;
    typLien haut{}, lien{}, hautVerbe{}, lienPronom{};
};

void BM_VerifieTraitDUnionSansTrait(benchmark::State& state)
{
    Fixture f;
    Mot* mot = f.dependant->DonneNoyau();
    for (auto _ : state) mot->VerifieTraitDUnion(&f.lien, f.dependant, false);
    state.counters["ns_objectif"] = 100;
}
BENCHMARK(BM_VerifieTraitDUnionSansTrait);

void BM_VerifieTraitDUnionPronomImperatif(benchmark::State& state)
{
    Fixture f;
    Mot* mot = f.pronom->DonneNoyau();
    for (auto _ : state) mot->VerifieTraitDUnion(&f.lienPronom, f.pronom, false);
    state.counters["ns_objectif"] = 2000;
    state.counters["trait_demande"] = mot->AMarqueB4() ? 1 : 0;
}
BENCHMARK(BM_VerifieTraitDUnionPronomImperatif);

}  // namespace

BENCHMARK_MAIN();
