// The rules of a modifier, an attribute or a word that takes up the subject
// or an object pronoun, each on a fixture link whose words agree (goal: at
// most 500 ns a rule), and the shared check of a word taking up both object
// pronouns of its verb (goal: at most 1 µs). The rule that always raises
// its style detection («tous trois») runs on fresh nodes every 4096 calls
// (rebuilt outside the timing). Fixture readings; the rules' services
// installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ReprisesDeComplement.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"

namespace {

using Regle = void (*)(const typCadreNoeud*, SArbre*, SArbre*, uint8_t);

// A link under a governor, the governor under a node above it: the frames
// and nodes of one measure.
struct Lien {
    // Owns the bench's nodes and the allocator their children are attached with; haut, g and d
    // below are bare pointers obtained through it, so they are of no use once this Lien is gone.
    std::unique_ptr<NoeudsAccordBanc> banc = std::make_unique<NoeudsAccordBanc>();
    SArbre* haut = nullptr;
    SArbre* g = nullptr;
    SArbre* d = nullptr;
    // Function written into the governor's frame by Relie; 74 serves every fixture but the
    // interval one, which sets 45 before the frames are filled.
    uint16_t fonctionG = 74;
    uint16_t fonctionD = 0;
    // The frames point at one another inside this object, so once Relie has run the Lien must stay
    // where it is: moving it would leave cadreD pointing at the old cadreG.
    typCadreNoeud cadreHaut{};
    typCadreNoeud cadreG{};
    typCadreNoeud cadreD{};

    // A node whose features for agreement are its own.
    SArbre* Noeud(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre)
    {
        SArbre* n = banc->Noeud(categorie, debut, genre, nombre);
        // The agreement features repeat the gender and number just given to the node, narrowed to
        // one byte; the fixtures pass values from 1 to 3.
        NoeudsAccordBanc::Mot(n)->genreAccord = static_cast<uint8_t>(genre);
        NoeudsAccordBanc::Mot(n)->nombreAccord = static_cast<uint8_t>(nombre);
        return n;
    }
    // In the fixtures sorte is 2 for a child that starts after its parent and 1 for one that
    // starts at or before it: the subject at 0 under a verb at 1 gets 1, a word at 2 under a
    // dependant at 1 gets 2.
    void Fils(SArbre* n, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        n->AjouteFilsEnTete(fils, fonction, &banc->tas, sorte, 0);
    }
    // Fills the chain cadreD, cadreG, cadreHaut and returns its lower end. It copies g, d and both
    // functions as they stand, so it must come after the fixture has set them; a later change to
    // those fields would not reach the frames.
    const typCadreNoeud* Relie()
    {
        // A fixture that needs a particular node above the governor sets haut first; otherwise
        // this neutral node, placed at 9 beyond the other words, takes the place.
        if (haut == nullptr) haut = Noeud(151, 9, 3, 3);
        // The null parent ends the chain for a rule that climbs it.
        cadreHaut = {nullptr, haut, 0, 0};
        cadreG = {&cadreHaut, g, fonctionG, 0};
        cadreD = {&cadreG, d, fonctionD, 0};
        return &cadreD;
    }
};

using Construit = void (*)(Lien&);

// Builds the link once, before the timed loop, so each call meets the same nodes and whatever the
// earlier calls left on them. Construit is a plain function pointer, which a lambda converts to
// only if it captures nothing: a fixture gets all it needs through its Lien.
void Mesure(benchmark::State& state, Regle regle, Construit construit)
{
    Lien l;
    construit(l);
    const typCadreNoeud* cadre = l.Relie();
    for (auto _ : state) {
        regle(cadre, l.g, l.d, 1);
        // The rule returns nothing, so the barrier makes the compiler treat its writes to memory
        // as observed.
        benchmark::ClobberMemory();
    }
}

uint16_t CategorieNominale()
{
    // Takes the first category from 1 to 573 that belongs to class 632, so the fixture follows the
    // class tables instead of fixing a number; the result is 574 if none belongs.
    uint16_t c = 1;
    while (c < 574 && !EstCategorieDeClasse(c, 632)) ++c;
    return c;
}

// The governor and the dependant of one category each, both masculine
// plural.
void Simple(Lien& l, uint16_t categorieG, uint16_t categorieD, uint16_t fonction)
{
    // Governor at 0, dependant at 1. Fixtures that add children or change a function call this
    // first, because the additions need g and d to exist.
    l.g = l.Noeud(categorieG, 0, 1, 2);
    l.d = l.Noeud(categorieD, 1, 1, 2);
    l.fonctionD = fonction;
}

// A verb with its subject (masculine plural) and the dependant.
void VerbeEtSujet(Lien& l, uint16_t categorieD, uint16_t fonction)
{
    // The verb gets 3 for both features, the value used further down for an open gender, while the
    // subject and the dependant carry the 1 and 2 that must agree.
    l.g = l.Noeud(151, 1, 3, 3);
    l.Fils(l.g, l.Noeud(45, 0, 1, 2), 270, 1);
    l.d = l.Noeud(categorieD, 2, 1, 2);
    l.fonctionD = fonction;
}

void BM_InsistanceUnicite(benchmark::State& state)
{
    Mesure(state, &VerifieAccordInsistanceUnicite, [](Lien& l) {
        Simple(l, 45, 63, 291);
        l.Fils(l.d, l.Noeud(63, 2, 1, 2), 91, 2);
    });
}
BENCHMARK(BM_InsistanceUnicite);

void BM_TournureAvecNumeral(benchmark::State& state)
{
    Lien* l = nullptr;
    std::unique_ptr<Lien> courant;
    const typCadreNoeud* cadre = nullptr;
    int64_t n = 0;
    for (auto _ : state) {
        // True at calls 0, 4096, 8192 and so on. The very first turn therefore builds the link
        // before the rule reads cadre and l, which start null.
        if ((n++ & 4095) == 0) {
            state.PauseTiming();
            // The assignment destroys the previous link, nodes and frames included, so l and cadre
            // must both be taken again from the new one before timing resumes.
            courant = std::make_unique<Lien>();
            l = courant.get();
            Simple(*l, 69, 63, 289);
            cadre = l->Relie();
            state.ResumeTiming();
        }
        VerifieTournureAvecNumeral(cadre, l->g, l->d, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TournureAvecNumeral);

void BM_AttributElliptique(benchmark::State& state)
{
    Mesure(state, &VerifieAttributElliptique, [](Lien& l) {
        Simple(l, 45, 51, 279);
        // An inner group: the dependant at 1 governs this 151 node at 2, which has its own 270
        // child at 3, and then a second 51 at 4.
        SArbre* porteur = l.Noeud(151, 2, 3, 3);
        l.Fils(porteur, l.Noeud(45, 3, 1, 2), 270, 2);
        l.Fils(l.d, porteur, 80, 2);
        l.Fils(l.d, l.Noeud(51, 4, 1, 2), 277, 2);
    });
}
BENCHMARK(BM_AttributElliptique);

void BM_MemeNombreQueGouverneur(benchmark::State& state)
{
    Mesure(state, &VerifieMemeNombreQueGouverneur, [](Lien& l) { Simple(l, 270, 112, 253); });
}
BENCHMARK(BM_MemeNombreQueGouverneur);

void BM_CorrelatifQueLesAutres(benchmark::State& state)
{
    Mesure(state, &VerifieCorrelatifQueLesAutres, [](Lien& l) {
        // The category search runs while the fixture is built, outside the measured calls.
        Simple(l, CategorieNominale(), 288, 242);
        l.Fils(l.d, l.Noeud(63, 1, 1, 2), 171, 1);
    });
}
BENCHMARK(BM_CorrelatifQueLesAutres);

void BM_AccordPostpose(benchmark::State& state)
{
    Mesure(state, &VerifieAccordPostpose, [](Lien& l) { Simple(l, 45, 43, 225); });
}
BENCHMARK(BM_AccordPostpose);

void BM_AccordDansComparaison(benchmark::State& state)
{
    Mesure(state, &VerifieAccordDansComparaison, [](Lien& l) {
        Simple(l, 35, 47, 25);
        // Set before Relie runs, so the link hangs under a 51 node with features 1 and 2 instead
        // of the default 151 node with 3 and 3.
        l.haut = l.Noeud(51, 9, 1, 2);
        l.Fils(l.g, l.Noeud(35, 0, 1, 2), 119, 1);
    });
}
BENCHMARK(BM_AccordDansComparaison);

void BM_AccordModifiePar(benchmark::State& state)
{
    Mesure(state, &VerifieAccordModifiePar, [](Lien& l) {
        Simple(l, 45, 45, 170);
        l.Fils(l.d, l.Noeud(61, 0, 1, 2), 110, 1);
    });
}
BENCHMARK(BM_AccordModifiePar);

void BM_AccordExtremitesIntervalle(benchmark::State& state)
{
    Mesure(state, &VerifieAccordExtremitesIntervalle, [](Lien& l) {
        Simple(l, 365, 45, 128);
        // Here 45 is a link function, not the category 45 given to the dependant on the line
        // above.
        l.fonctionG = 45;
    });
}
BENCHMARK(BM_AccordExtremitesIntervalle);

void BM_AccordMutuel114(benchmark::State& state)
{
    Mesure(state, &VerifieAccordMutuel114, [](Lien& l) { Simple(l, 45, 45, 114); });
}
BENCHMARK(BM_AccordMutuel114);

void BM_AccordValeurAdjectif(benchmark::State& state)
{
    Mesure(state, &VerifieAccordValeurAdjectif, [](Lien& l) { Simple(l, 45, 63, 8); });
}
BENCHMARK(BM_AccordValeurAdjectif);

void BM_AccordEpitheteExclamation(benchmark::State& state)
{
    Mesure(state, &VerifieAccordEpitheteExclamation, [](Lien& l) { Simple(l, 45, 51, 155); });
}
BENCHMARK(BM_AccordEpitheteExclamation);

void BM_AccordAttributLogique(benchmark::State& state)
{
    Mesure(state, &VerifieAccordAttributLogique, [](Lien& l) { Simple(l, 45, 51, 280); });
}
BENCHMARK(BM_AccordAttributLogique);

void BM_AccordSensSeulement(benchmark::State& state)
{
    Mesure(state, &VerifieAccordSensSeulement, [](Lien& l) { Simple(l, 45, 51, 265); });
}
BENCHMARK(BM_AccordSensSeulement);

void BM_SujetReelLexie557(benchmark::State& state)
{
    // The 151 governor takes features 1 and 2 from Simple, unlike the verbs of VerbeEtSujet, which
    // have 3 and 3 and a subject child.
    Mesure(state, &TesteSujetReelLexie557, [](Lien& l) { Simple(l, 151, 45, 272); });
}
BENCHMARK(BM_SujetReelLexie557);

void BM_RepriseSujet(benchmark::State& state)
{
    Mesure(state, &VerifieRepriseSujet, [](Lien& l) { VerbeEtSujet(l, 112, 258); });
}
BENCHMARK(BM_RepriseSujet);

void BM_RepriseTout(benchmark::State& state)
{
    Mesure(state, &VerifieRepriseTout, [](Lien& l) { VerbeEtSujet(l, 63, 285); });
}
BENCHMARK(BM_RepriseTout);

void BM_RepriseInsistance(benchmark::State& state)
{
    Mesure(state, &VerifieRepriseInsistance, [](Lien& l) { VerbeEtSujet(l, 109, 283); });
}
BENCHMARK(BM_RepriseInsistance);

void BM_RepriseSujetOn(benchmark::State& state)
{
    // Same words as BM_RepriseInsistance; the link function alone differs, 34 in place of 283.
    Mesure(state, &VerifieRepriseSujetOn, [](Lien& l) { VerbeEtSujet(l, 109, 34); });
}
BENCHMARK(BM_RepriseSujetOn);

// A verb with the object pronouns given (masculine plural) and the
// dependant.
void VerbeEtPronoms(Lien& l, bool objet, bool indirect, uint16_t categorieD, uint16_t fonction)
{
    // Each pronoun keeps its own place whether or not the other is present: direct at 0 under
    // function 74, indirect at 1 under 77, verb at 2, dependant at 3. With objet false and
    // indirect true, nothing stands at 0.
    l.g = l.Noeud(151, 2, 3, 3);
    if (indirect) l.Fils(l.g, l.Noeud(148, 1, 1, 2), 77, 1);
    if (objet) l.Fils(l.g, l.Noeud(148, 0, 1, 2), 74, 1);
    l.d = l.Noeud(categorieD, 3, 1, 2);
    l.fonctionD = fonction;
}

void BM_AccordRepriseCOI(benchmark::State& state)
{
    Mesure(state, &VerifieAccordRepriseCOI, [](Lien& l) {
        VerbeEtPronoms(l, false, true, 109, 256);
        // Replaces the 109 the node was built with; it has to follow VerbeEtPronoms, which creates
        // l.d.
        l.d->MetsCategorie(391);
    });
}
BENCHMARK(BM_AccordRepriseCOI);

void BM_RepriseToutCOD(benchmark::State& state)
{
    Mesure(state, &VerifieRepriseToutCOD, [](Lien& l) { VerbeEtPronoms(l, true, false, 109, 255); });
}
BENCHMARK(BM_RepriseToutCOD);

void BM_ReprisePronomComplement(benchmark::State& state)
{
    Mesure(state, &VerifieReprisePronomComplement, [](Lien& l) { VerbeEtPronoms(l, true, false, 63, 284); });
}
BENCHMARK(BM_ReprisePronomComplement);

// Both object pronouns count: the direct one singular, the indirect one
// plural of open gender, the word plural.
void BM_AccordRepriseComplementDeuxPronoms(benchmark::State& state)
{
    // Written out instead of going through Mesure, because the check takes a frame and the
    // governor and so does not fit the Regle signature.
    Lien l;
    l.g = l.Noeud(151, 2, 3, 3);
    l.Fils(l.g, l.Noeud(148, 1, 3, 2), 77, 1);
    // The direct pronoun alone (1, 1) would not match the word (1, 2) in number; the plural fits
    // once both pronouns are counted.
    l.Fils(l.g, l.Noeud(148, 0, 1, 1), 74, 1);
    l.d = l.Noeud(63, 3, 1, 2);
    l.fonctionD = 284;
    const typCadreNoeud* cadre = l.Relie();
    for (auto _ : state) {
        // The dependant is not an argument: the check can reach it through cadre, whose node is
        // l.d.
        VerifieAccordRepriseComplement(cadre, l.g);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AccordRepriseComplementDeuxPronoms);

}  // namespace

BENCHMARK_MAIN();
