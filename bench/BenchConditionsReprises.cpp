// The conditions of the introducing word attached to the phrase it
// introduces, and of the detached noun phrase or pronoun beside a verb
// (apostrophe, theme, pronoun taken up), on fixture pairs like those of
// their tests, with an analyser current. No peer: goal <= 500 ns a call for
// each condition; each benchmark runs its condition once on every pair of
// its list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using namespace paires_conditions;

// The introduced phrase (head, token 1) after an introducer (token 0).
std::vector<Paire> PairesIntroduites(uint16_t tete, int lexieTete, uint16_t introducteur, int lexie,
                                     std::vector<TraitLexie> traits, uint16_t modes = 0)
{
    // The same Banc that the other pair builders draw on. The vector returned holds only the
    // pairs, and their nodes come from the N, F and Lie calls on this object.
    Banc& b = DonneBanc();
    // Three pairs with the same two categories: a bare head, a head with a dependant 51 after it
    // under function 137, and a head of gender 2 and number 1. The lexemes and traits reach the
    // first two pairs only: for Cond223Lexie642 these have an introducer 4 of lexeme 642, the
    // third a plain introducer 4. The modes go on all three heads. The traits are copied into each
    // introducer; moving them into the first would leave the second with none.
    return {
        {b.N({.categorie = tete, .lexie = lexieTete, .debut = 1, .modes = modes}),
         b.N({.categorie = introducteur, .lexie = lexie, .traits = traits})},
        {b.Lie(b.N({.categorie = tete, .lexie = lexieTete, .debut = 1, .modes = modes}), b.F(51, 2), 137),
         b.N({.categorie = introducteur, .lexie = lexie, .traits = traits})},
        {b.N({.categorie = tete, .debut = 1, .genre = 2, .nombre = 1, .modes = modes}), b.F(introducteur)},
    };
}

// A verb or participle (token 2) with its pronoun children, and a
// detached dependant before or after it.
std::vector<Paire> PairesReprises(uint16_t tete, uint16_t modes, uint16_t dependant, uint16_t categorieArbre,
                                  bool apres)
{
    // The arguments fix the categories, the modes and the side of the dependant. The agreement
    // features and marks are set here, so a change to them touches every condition measured
    // through this builder.
    Banc& b = DonneBanc();
    // The verb stands at token 2 and its pronoun at token 1. At 0 the dependant therefore comes
    // before both; at 4 it follows the verb with token 3 left between them.
    const int debut = apres ? 4 : 0;
    // Each call makes a new verb and a new pronoun, so the three pairs that use it do not share a
    // tree. Only the function linking the pronoun and the pronoun's category change from one call
    // to the next.
    auto verbe = [&b, tete, modes](uint16_t fonction, uint16_t pronom) {
        // The verb has number 1 and the pronoun number 2 while both have person 4, so a dependant
        // can match one in number and not the other.
        return b.Lie(b.N({.categorie = tete, .debut = 2, .nombre = 1, .personnes = 4, .modes = modes}),
                     b.N({.categorie = pronom, .lexie = 249, .debut = 1, .nombre = 2, .personnes = 4}), fonction);
    };
    // The dependant of the first pair has number 1, like the verb, with a gender and marks. That
    // of the second has number 2, like the pronoun. The third gives neither number nor person and
    // links a pronoun 148 by function 263. The fourth has a verb without any pronoun, marked 0x2,
    // so a condition that looks for the pronoun among the children meets a head that has none.
    return {
        {verbe(74, 108), b.N({.categorie = dependant,
                              .debut = debut,
                              .genre = 2,
                              .nombre = 1,
                              .personnes = 4,
                              .categorieArbre = categorieArbre,
                              .marques = 0x2100000})},
        {verbe(77, 108),
         b.N({.categorie = dependant, .debut = debut, .nombre = 2, .personnes = 4, .categorieArbre = categorieArbre})},
        {verbe(263, 148), b.N({.categorie = dependant, .debut = debut, .categorieArbre = categorieArbre})},
        {b.N({.categorie = tete, .debut = 2, .modes = modes, .marques = 0x2}),
         b.N({.categorie = dependant, .debut = debut, .nombre = 1, .categorieArbre = categorieArbre})},
    };
}

// One row a benchmark. It keeps the means of building the pairs and not the pairs themselves, so
// filling the table creates no node.
struct Cas {
    // Points to a string literal, which lasts as long as the program; the prefix BM_ is added at
    // registration.
    const char* nom;
    // Written apart from the name in each row: a row that paired one name with another condition
    // would still compile and report its time under the wrong name.
    Condition condition;
    // A plain function pointer, so the lambdas of the table can capture nothing; what varies
    // between rows is written as constants in their bodies.
    std::vector<Paire> (*paires)();
};

// Stands before kEnregistres, whose initialiser walks it, and has static storage because the
// registered benchmarks keep references to its rows. The benchmarks are registered in the order of
// the rows.
const Cas kCas[] = {
    {"Cond223NomIntroduit", &Cond223NomIntroduit, [] { return PairesIntroduites(45, 0, 14, 0, {}); }},
    {"Cond223NomIntroduitPondere", &Cond223NomIntroduitPondere,
     [] { return PairesIntroduites(45, 0, 4, 166, {T(1247)}); }},
    {"Cond223CardinalIntroduit", &Cond223CardinalIntroduit, [] { return PairesIntroduites(69, 0, 4, 166, {}); }},
    {"Cond223OrdinalIntroduit", &Cond223OrdinalIntroduit, [] { return PairesIntroduites(73, 0, 4, 166, {}); }},
    {"Cond223Ensemble642", &Cond223Ensemble642, [] { return PairesIntroduites(45, 0, 4, 166, {T(1127)}); }},
    {"Cond223Ensemble642Introduit", &Cond223Ensemble642Introduit, [] { return PairesIntroduites(45, 0, 4, 166, {}); }},
    {"Cond223Lexie642", &Cond223Lexie642, [] { return PairesIntroduites(45, 0, 4, 642, {}); }},
    {"Cond223NombreOuAnnee", &Cond223NombreOuAnnee, [] { return PairesIntroduites(69, 0, 4, 0, {T(1101)}); }},
    {"Cond223Lexie166SansComplement23", &Cond223Lexie166SansComplement23,
     [] { return PairesIntroduites(45, 0, 4, 166, {}); }},
    {"Cond223Lexie166ParticipePresent", &Cond223Lexie166ParticipePresent,
     [] { return PairesIntroduites(151, 0, 4, 166, {}, 32); }},
    {"Cond223AdverbeIntroduit", &Cond223AdverbeIntroduit,
     [] {
         // Both traits go on the introducer 4, not on the adverb 35; the third pair shows the
         // condition the same categories without them.
         return PairesIntroduites(35, 0, 4, 0, {T(375), T(1055)});
     }},
    {"Cond223VerbeIntroduit", &Cond223VerbeIntroduit,
     [] { return PairesIntroduites(151, 0, 4, 0, {T(2525, 2707)}, 16); }},
    {"Cond223InfinitifIntroduit", &Cond223InfinitifIntroduit,
     [] { return PairesIntroduites(151, 0, 6, 0, {T(2525)}, 16); }},
    {"Cond223Interjection", &Cond223Interjection, [] { return PairesIntroduites(1, 0, 4, 166, {}); }},
    {"Cond223PrepositionPronomRelatif", &Cond223PrepositionPronomRelatif,
     [] { return PairesIntroduites(128, 0, 5, 0, {}); }},
    {"Cond223PrepositionPronomRelatifAdverbial", &Cond223PrepositionPronomRelatifAdverbial,
     [] { return PairesIntroduites(143, 0, 4, 0, {T(1257)}); }},
    {"Cond223PrepositionPronomInterrogatif", &Cond223PrepositionPronomInterrogatif,
     [] { return PairesIntroduites(127, 0, 5, 0, {}); }},
    {"Cond223PrepositionAdverbeInterrogatif", &Cond223PrepositionAdverbeInterrogatif,
     [] { return PairesIntroduites(41, 256, 6, 0, {}); }},
    {"Cond223PronomIndefiniConjonction", &Cond223PronomIndefiniConjonction,
     [] { return PairesIntroduites(133, 0, 154, 0, {}); }},
    {"Cond223Preposition8Determinant", &Cond223Preposition8Determinant,
     [] { return PairesIntroduites(45, 0, 8, 0, {}); }},
    {"Cond223ApresDeuxPoints", &Cond223ApresDeuxPoints, [] { return PairesIntroduites(151, 0, 154, 0, {}); }},
    {"Cond223Trait1102", &Cond223Trait1102, [] { return PairesIntroduites(45, 0, 14, 0, {T(1102)}); }},
    {"Cond223Introducteur404Ou414", &Cond223Introducteur404Ou414, [] { return PairesIntroduites(45, 0, 4, 206, {}); }},
    {"Cond223Introducteur594", &Cond223Introducteur594, [] { return PairesIntroduites(109, 0, 136, 0, {}); }},
    {"Cond223NomSubordonnee", &Cond223NomSubordonnee,
     [] {
         // The arguments are head category, head lexeme, introducer category, introducer lexeme,
         // then the introducer's traits: here a noun 45 after a word 4 that has traits 1061 and
         // 1247 in the first two pairs.
         return PairesIntroduites(45, 0, 4, 0, {T(1061), T(1247)});
     }},
    {"Cond223ParticipePasseConjonction", &Cond223ParticipePasseConjonction,
     [] { return PairesIntroduites(208, 613, 154, 0, {}); }},
    {"Cond223Lexie696Ordinal", &Cond223Lexie696Ordinal, [] { return PairesIntroduites(45, 696, 4, 284, {}); }},
    {"Cond235ApostropheCoordonneeApresVerbe", &Cond235ApostropheCoordonneeApresVerbe,
     [] { return PairesReprises(151, 1, 45, 511, true); }},
    {"Cond235ApostropheApresVerbe", &Cond235ApostropheApresVerbe, [] { return PairesReprises(151, 8, 112, 0, true); }},
    {"Cond235ApostropheCoordonneeAvantVerbe", &Cond235ApostropheCoordonneeAvantVerbe,
     [] { return PairesReprises(151, 1, 45, 511, false); }},
    {"Cond235ApostropheAvantVerbe", &Cond235ApostropheAvantVerbe,
     [] { return PairesReprises(151, 8, 45, 407, false); }},
    {"Cond235ApostropheAvantParticipe", &Cond235ApostropheAvantParticipe,
     [] { return PairesReprises(205, 64, 45, 407, false); }},
    {"Cond236RepriseApostrophe", &Cond236RepriseApostrophe, [] { return PairesReprises(151, 8, 112, 0, true); }},
    {"Cond237Theme", &Cond237Theme, [] { return PairesReprises(151, 1, 45, 642, false); }},
    {"Cond255RepriseAvantParticipe", &Cond255RepriseAvantParticipe,
     [] { return PairesReprises(205, 64, 45, 259, false); }},
    {"Cond255AdjectifIndefiniAvantParticipe", &Cond255AdjectifIndefiniAvantParticipe,
     [] { return PairesReprises(205, 64, 63, 0, false); }},
    {"Cond255RepriseAvantVerbe", &Cond255RepriseAvantVerbe, [] { return PairesReprises(151, 8, 45, 259, false); }},
    {"Cond283InsistanceAvantVerbe", &Cond283InsistanceAvantVerbe,
     [] { return PairesReprises(151, 1, 45, 259, false); }},
    {"Cond255PronomObjet", &Cond255PronomObjet, [] { return PairesReprises(151, 1, 124, 0, true); }},
    {"Cond255RepriseApresVerbe", &Cond255RepriseApresVerbe, [] { return PairesReprises(151, 1, 69, 514, true); }},
    {"Cond255Reprise259ApresVerbe", &Cond255Reprise259ApresVerbe, [] { return PairesReprises(151, 1, 45, 259, true); }},
    {"Cond255RepriseCoordonneeApresVerbe", &Cond255RepriseCoordonneeApresVerbe,
     [] { return PairesReprises(151, 1, 45, 514, true); }},
    {"Cond256PronomObjetIndirect", &Cond256PronomObjetIndirect, [] { return PairesReprises(151, 1, 124, 0, true); }},
    {"Cond256Reprise391", &Cond256Reprise391, [] { return PairesReprises(151, 16, 112, 391, true); }},
    {"Cond257Reflechi", &Cond257Reflechi, [] { return PairesReprises(151, 1, 124, 0, true); }},
    {"Cond258Pronom113ApresAuxiliaire", &Cond258Pronom113ApresAuxiliaire,
     [] { return PairesReprises(205, 64, 113, 0, false); }},
    {"Cond283InsistanceAvantParticipe", &Cond283InsistanceAvantParticipe,
     [] { return PairesReprises(205, 64, 45, 259, false); }},
    {"Cond284RepriseAvantParticipe", &Cond284RepriseAvantParticipe,
     [] { return PairesReprises(205, 64, 133, 618, false); }},
    {"Cond284RepriseApresVerbe", &Cond284RepriseApresVerbe, [] { return PairesReprises(151, 16, 63, 618, true); }},
    {"Cond284RepriseAvantVerbe", &Cond284RepriseAvantVerbe, [] { return PairesReprises(151, 16, 63, 618, false); }},
    {"Cond285RepriseAvantParticipe208", &Cond285RepriseAvantParticipe208,
     [] { return PairesReprises(208, 64, 45, 523, false); }},
    {"Cond285RepriseAvantParticipe", &Cond285RepriseAvantParticipe,
     [] { return PairesReprises(205, 64, 45, 618, false); }},
    {"Cond285RepriseAvantVerbe", &Cond285RepriseAvantVerbe, [] { return PairesReprises(151, 16, 45, 618, false); }},
    {"Cond285RepriseApresVerbe", &Cond285RepriseApresVerbe, [] { return PairesReprises(151, 1, 45, 618, true); }},
};

// Set for the effect of its initialiser, which runs before main and so registers the benchmarks
// before the library looks for them.
const bool kEnregistres = [] {
    // The reference matters: c names the row in kCas itself, where a copy would be gone after each
    // turn of the loop.
    for (const Cas& c : kCas) {
        // The benchmark runs long after this loop has ended, and the captured reference still
        // holds because it is bound to a row of static storage. The temporary string lasts until
        // the call returns, and the library keeps its own copy of the name: "Cond237Theme" becomes
        // "BM_Cond237Theme".
        benchmark::RegisterBenchmark((std::string("BM_") + c.nom).c_str(), [&c](benchmark::State& etat) {
            // Built at each call of the benchmark function, which the library may call several
            // times to settle the number of iterations. It is done before Mesure receives the
            // state, so the cost of building stays out of the time reported.
            const std::vector<Paire> paires = c.paires();
            // The list is local and outlives this call, which is where the iterations run.
            Mesure(etat, c.condition, paires);
        });
    }
    // The value carries no result; it only gives the constant something to hold.
    return true;
}();

}  // namespace
// Defines main, hence its place outside the unnamed namespace. The rows of kCas are already
// registered when it starts.
BENCHMARK_MAIN();
