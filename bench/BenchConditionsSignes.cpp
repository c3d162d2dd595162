// The conditions of the punctuation marks, repeated interjections,
// symbols, dashes and comma pauses (functions 239, 254, 264, 266, 274,
// 281, 282, 294-296) and of the single-function rules of 259-297, on
// fixture pairs like those of their tests, with an analyser current (the
// conditions write its candidate state). No peer: goal <= 500 ns a call for
// each condition; each benchmark runs its condition once on every pair of
// its list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/CasConditionsBanc.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;
using namespace cas_conditions;

// A function rather than a global table: the list is built at the first call, so the initialiser
// that registers it finds it complete wherever it stands in the file.
const std::vector<Mesuree>& Conditions()
{
    // Rows hold descriptions of nodes, not nodes: a name, a condition, then cases of a first and a
    // second element. A third brace, as in two cases of Cond264Symbole196OuTiret, adds a function
    // number with one more description. Cases of a row tend to differ by little: in
    // Cond239Interruption the second changes the head from 48 to 45 and the third drops trait
    // 1234. Designated fields must follow their order of declaration, or the row does not compile.
    static const std::vector<Mesuree> conditions = {
        {"Cond239Interruption",
         &Cond239Interruption,
         {{{.categorie = 48}, {.categorie = 180, .traits = {T(1234)}, .debut = 1}},
          {{.categorie = 45}, {.categorie = 180, .traits = {T(1234)}, .debut = 1}},
          {{.categorie = 45}, {.categorie = 180, .debut = 1}}}},
        {"Cond254RepetitionInterjection",
         &Cond254RepetitionInterjection,
         {{{.categorie = 1, .lexie = 30, .traits = {T(1098)}},
           {.categorie = 1, .lexie = 30, .traits = {T(1098)}, .debut = 2}},
          {{.categorie = 1, .lexie = 30}, {.categorie = 1, .lexie = 31, .debut = 2}}}},
        {"Cond264Symbole196OuTiret",
         &Cond264Symbole196OuTiret,
         {{{.categorie = 45, .debut = 1}, {.categorie = 196, .debut = 2}, {{110, {.categorie = 69, .valeur = 3}}}},
          {{.categorie = 45, .debut = 1}, {.categorie = 196, .debut = 2}, {{85, {.categorie = 45, .debut = 2}}}},
          {{.categorie = 184, .debut = 1}, {.categorie = 196, .debut = 2}}}},
        {"Cond274Symbole",
         &Cond274Symbole,
         {{{.categorie = 45, .debut = 1, .categorieArbre = 100}, {.categorie = 192}},
          {{.categorie = 45}, {.categorie = 192, .debut = 1}},
          {{.categorie = 45, .debut = 1}, {.categorie = 190}}}},
        {"Cond296VirguleApresNom",
         &Cond296VirguleApresNom,
         {{{.categorie = 45}, {.categorie = 184, .debut = 1}},
          {{.categorie = 45, .debut = 1}, {.categorie = 184, .debut = 2}},
          {{.categorie = 45, .categorieArbre = 119}, {.categorie = 184, .debut = 1}}}},
        {"Cond265ModifieurAdjectif",
         &Cond265ModifieurAdjectif,
         {{{.categorie = 129, .traits = {T(378)}}, {.categorie = 51, .lexie = 1064, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 69}, {.categorie = 51, .lexie = 1064, .debut = 1}},
          {{.categorie = 45}, {.categorie = 51, .debut = 1}}}},
        {"Cond277Nominal",
         &Cond277Nominal,
         {{{.categorie = 520}, {.categorie = 45, .debut = 1}},
          {{.categorie = 520}, {.categorie = 129, .debut = 1}},
          {{.categorie = 520}, {.categorie = 45, .debut = 1, .categorieArbre = 494}}}},
        {"Cond280ModifieurAdjectif",
         &Cond280ModifieurAdjectif,
         {{{.categorie = 45}, {.categorie = 51, .lexie = 1112, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 69}, {.categorie = 51, .lexie = 1112, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 456}, {.categorie = 51, .lexie = 1112, .debut = 1}}}},
        {"Cond289PronomApresNombre",
         &Cond289PronomApresNombre,
         {{{.categorie = 69, .valeur = 3}, {.categorie = 133, .debut = 1}},
          {{.categorie = 69, .valeur = 12}, {.categorie = 133, .debut = 1}}}},
        {"Cond261Apposition",
         &Cond261Apposition,
         {{{.categorie = 45, .categorieArbre = 633}, {.categorie = 45, .debut = 1, .categorieArbre = 501}},
          {{.categorie = 45}, {.categorie = 45, .debut = 1, .categorieArbre = 260}}}},
    };
    // Returned by reference to the static list, so a reference to a row stays good after the call,
    // as a benchmark run later from main would need.
    return conditions;
}

// Initialised before main for the effect of the call, which hands the whole table over; a
// condition added as a row above needs no other line here.
const bool kEnregistrees = Enregistre(Conditions());

}  // namespace

// Must stay outside the unnamed namespace, since it defines the program's main. By then the
// initialiser of kEnregistrees has run, so the table has been handed over before the library reads
// the command line and starts measuring.
BENCHMARK_MAIN();
