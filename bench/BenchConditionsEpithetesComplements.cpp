// The conditions of the detached epithets, of the epithets 137 and 138 and
// of the complements and modifiers 82, 85, 87, 61, 15 and 253 on fixture
// pairs like those of their tests, with an analyser current (the
// conditions write its candidate state). No peer: goal <= 1 us a call for
// each condition, <= 1.5 us for the exclusion of a detached epithet through
// its 20 steps; each benchmark runs its condition once on every pair of its
// list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/EpithetesPartagees.h"
#include "engine/rules/conditions/EtapesEpithetesDetachees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using namespace paires_conditions;

// A finite verb at token 2 with a left child 10, an adjective set apart at
// token 0, a plain adjective at token 3, a noun at token 1, a group 407 at
// token 2.
SArbre* Verbe(uint16_t modes = 1, std::vector<TraitLexie> traits = {})
{
    Banc& b = DonneBanc();
    return b.Lie(b.N({.categorie = 151, .traits = std::move(traits), .debut = 2, .personnes = 4, .modes = modes}),
                 b.F(35, 1), 10);
}
SArbre* Detache(int lexie = 0)
{
    return DonneBanc().N({.categorie = 51, .lexie = lexie, .marques = 0x2100000});
}
SArbre* Adjectif(std::vector<TraitLexie> traits = {}, int lexie = 0)
{
    return DonneBanc().N({.categorie = 51, .lexie = lexie, .traits = std::move(traits), .debut = 3});
}
SArbre* Nom(std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sens = {})
{
    return DonneBanc().N({.categorie = 45, .traits = std::move(traits), .sens = std::move(sens), .debut = 1});
}
SArbre* Groupe()
{
    return DonneBanc().N({.categorie = 45, .debut = 2, .categorieArbre = 407});
}

// Three pairs for the conditions of a noun head and an adjective after it.
std::vector<Paire> NomEtAdjectif()
{
    return {{Nom(), Adjectif()}, {Nom({T(1218)}), Adjectif({T(996)})}, {Nom(), Adjectif({T(980)})}};
}
std::vector<Paire> VerbeEtEpithete()
{
    return {{Verbe(1), Detache()}, {Verbe(8), Detache()}, {Verbe(1), Adjectif({T(983)})}};
}

#define BANC_CONDITION(nom, paires)                          \
    void BM_##nom(benchmark::State& etat)                    \
    {                                                        \
        static const std::vector<Paire> p = paires;          \
        MesureAvec(etat, DonneBanc().analyseur, &nom, p, 6); \
    }                                                        \
    BENCHMARK(BM_##nom)

BANC_CONDITION(VerifieEpitheteDetacheeApresNoyau, NomEtAdjectif());
BANC_CONDITION(VerifieEpitheteDetacheeDeNom, NomEtAdjectif());
BANC_CONDITION(VerifieEpitheteDetacheeAvantVerbe, VerbeEtEpithete());
BANC_CONDITION(VerifieEpitheteDetacheeAvantVerbe279, VerbeEtEpithete());
BANC_CONDITION(VerifieEpitheteDetacheeAvantNoyau, VerbeEtEpithete());
BANC_CONDITION(VerifieEpitheteDetacheeFinale, VerbeEtEpithete());
BANC_CONDITION(VerifieEpitheteDetacheeDeProposition, VerbeEtEpithete());
BANC_CONDITION(VerifieEpitheteDetacheeDeSujet, VerbeEtEpithete());
BANC_CONDITION(EpitheteDetacheeAvantVerbeSelonSujet, VerbeEtEpithete());
BANC_CONDITION(EpitheteDetacheeDePropositionSelonVerbe, VerbeEtEpithete());
BANC_CONDITION(VerifieEpithete138, NomEtAdjectif());
BANC_CONDITION(VerifieEpitheteDeComplement108, NomEtAdjectif());
BANC_CONDITION(VerifieEpitheteDeLexie502, NomEtAdjectif());
BANC_CONDITION(VerifieEpithete137, NomEtAdjectif());
BANC_CONDITION(VerifieComplementDuNom, (std::vector<Paire>{{Nom(), Groupe()}, {Nom({T(2149)}), Groupe()}}));
BANC_CONDITION(VerifieComplementDuNomCategorise, (std::vector<Paire>{{Nom({T(1202)}), Groupe()}, {Nom(), Groupe()}}));
BANC_CONDITION(VerifieComplementDuNomTrait1421, (std::vector<Paire>{{Nom({T(1421)}), Groupe()}, {Nom(), Groupe()}}));
BANC_CONDITION(VerifieComplement82, (std::vector<Paire>{{Nom({T(433)}), Groupe()}, {Nom(), Groupe()}}));
BANC_CONDITION(VerifieComplement87,
               (std::vector<Paire>{{Adjectif({T(2529, 2708)}), Groupe()}, {Adjectif(), Groupe()}}));
BANC_CONDITION(VerifieComplementAdverbial61,
               (std::vector<Paire>{{Verbe(1), Adjectif({T(1261)})}, {Verbe(1), Adjectif()}}));
BANC_CONDITION(VerifieModifieur15, (std::vector<Paire>{{Nom({}, {S(0, 1547)}), Adjectif()}, {Nom(), Adjectif()}}));
BANC_CONDITION(VerifieModifieur253,
               (std::vector<Paire>{{Adjectif(), DonneBanc().F(35, 2)}, {Nom(), DonneBanc().F(35, 0)}}));
BANC_CONDITION(VerifieModifieur253Detache, (std::vector<Paire>{{Adjectif(), DonneBanc().F(35, 2)}}));

// The exclusion of a detached epithet: steps 1 to 4, and steps 5 to 20 on
// pairs that go through all of them (a verb without trait 2153, or with it
// and an epithet of lexeme 515).
bool Exclue(SArbre* tete, SArbre* autre)
{
    return EpitheteDetacheeEstExclue(tete, autre, true);
}
BANC_CONDITION(Exclue, VerbeEtEpithete());
BANC_CONDITION(EpitheteDetacheeExclueSelonTete,
               (std::vector<Paire>{{Verbe(1), Detache()}, {Verbe(1, {T(2153)}), Detache(515)}, {Verbe(1), Detache()}}));

}  // namespace

BENCHMARK_MAIN();
