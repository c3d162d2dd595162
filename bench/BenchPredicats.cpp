// The word tests of the predicate library: a generated single-query member
// called through a function pointer (as the searches and the rule tables
// call it) against a hand-written function of the same test called the same
// way, on the same readings in the same run; and the generation of every
// member table of the library (the generator program as the build runs it).
// Without a peer: a test derived from another member (goal: at most 10 ns)
// and tests that run one search of the analyser on the readings of a real
// sentence of the compiled lexicon (goal: at most 40 ns); a pre-parse
// composite test (five categories, then the reading kind; at most 10 ns),
// the memoised measure test read from its cache bit (at most 3 ns), and the
// walk back along a chain of numbers, on a run of twenty numbers of two
// readings each (goal: at most 5 µs); the node test of the commas that frame
// a node, on the leaves of a real sentence and a node framed by two of its
// commas (goal: at most 60 ns); a test on a tree-walk link, on links of the
// nodes of that sentence under a few functions (goal: at most 10 ns); and a
// child-set test of a node over eight children (goal: at most 25 ns).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/CellulesReference.h"
#include "bench/PhraseReelle.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ParcoursVoisins.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/TableLexiesConnues.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// The hand-written peers: the same tests, written as a rule author would.
bool NomALaMain(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false);
}

bool Lexie150Ou1143Ou991ALaMain(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(150) || mot->EstLexie(1143) || mot->EstLexie(991));
}

// 64 readings of a few categories and lexemes, made once.
struct Lectures {
    Lectures()
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[150] = 1500;
        numeros[1143] = 11430;
        numeros[991] = 9910;
        ChargeTableLexiesConnues(numeros);
        const uint16_t categories[] = {45, 51, 151, 53, 45, 35, 5, 45};
        const int32_t lexemes[] = {1500, 7, 9910, 8, 11430, 9, 10, 11};
        for (int i = 0; i < 64; ++i) {
            lexies.emplace_back(&tas, categories[i % 8], std::vector<TraitLexie>{}, std::vector<SememeLexie>{},
                                lexemes[(i / 8 + i) % 8]);
            mots.push_back(NouveauMot(tas, lexies.back()));
        }
    }
    Tas tas{1 << 20, 1 << 20};
    std::deque<LexieEssaiMot> lexies;
    std::vector<Mot*> mots;
};

Lectures& DonneLectures()
{
    static Lectures l;
    return l;
}

void Appelle(benchmark::State& state, TestMot f)
{
    const std::vector<Mot*>& mots = DonneLectures().mots;
    // Through a pointer the compiler cannot see through.
    TestMot volatile appel = f;
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = appel(mots[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GenereCategorie(benchmark::State& state)
{
    Appelle(state, ChercheMembreMot("MotEstNom45"));
}
void BM_MainCategorie(benchmark::State& state)
{
    Appelle(state, &NomALaMain);
}
void BM_GenereLexies(benchmark::State& state)
{
    Appelle(state, ChercheMembreMot("MotEstLexie150Ou1143Ou991"));
}
void BM_MainLexies(benchmark::State& state)
{
    Appelle(state, &Lexie150Ou1143Ou991ALaMain);
}
BENCHMARK(BM_GenereCategorie);
BENCHMARK(BM_MainCategorie);
BENCHMARK(BM_GenereLexies);
BENCHMARK(BM_MainLexies);

// A determiner of trait 1066, feminine or of mark 2, on 64 readings of
// determiners (half of them of trait 1066) of each gender and mark.
void BM_DeriveeDeterminant1066FemininOuMarque2(benchmark::State& state)
{
    static Tas tas{1 << 20, 1 << 20};
    static std::deque<LexieEssaiMot> lexies;
    static std::vector<Mot*> mots;
    if (mots.empty())
        for (int i = 0; i < 64; ++i) {
            lexies.emplace_back(&tas, 53, i % 2 == 0 ? std::vector<TraitLexie>{T(1066)} : std::vector<TraitLexie>{});
            Mot* m = NouveauMot(tas, lexies.back());
            m->MetsEtatBit2(i % 4 == 1);
            mots.push_back(m);
        }
    TestMot volatile appel = ChercheMembreMot("MotEstDeterminant1066FemininOuMarque2");
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = appel(mots[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & 63;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeriveeDeterminant1066FemininOuMarque2);

PhraseReelle& DonnePhrase()
{
    static PhraseReelle phrase("Il mange en plus une pomme.");
    return phrase;
}

// One member on every retained reading of the tokens given of a sentence,
// in turn.
void AppelleSurLectures(benchmark::State& state, PhraseReelle& phrase, const char* membre,
                        std::initializer_list<int> jetons)
{
    if (!phrase.erreur.empty()) {
        state.SkipWithError(phrase.erreur.c_str());
        return;
    }
    std::vector<Mot*> mots;
    for (int j : jetons)
        for (Mot* m : phrase.Lectures(j)) mots.push_back(m);
    TestMot volatile appel = ChercheMembreMot(membre);
    if (mots.empty() || appel == nullptr) {
        state.SkipWithError("no reading or no member");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = appel(mots[i]);
        benchmark::DoNotOptimize(r);
        if (++i == mots.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void AppelleSurPhrase(benchmark::State& state, const char* membre, std::initializer_list<int> jetons)
{
    AppelleSurLectures(state, DonnePhrase(), membre, jetons);
}

// "en" followed by "plus": the next word's readings searched once.
void BM_RelationLexie166SuiviLexie277(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotEstLexie166SuiviLexie277", {2});
}
// The readings of "plus" and of "une": another reading of the token handed
// to a relation with the word as reference.
void BM_RelationAutreLectureNom45NonRare(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotAAutreLectureNom45NonRare", {3, 4});
}
// Every reading of the sentence: a previous word that is an imperative.
void BM_RelationPrecedeImperatif(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotPrecedeImperatif", {1, 2, 3, 4, 5});
}
BENCHMARK(BM_RelationLexie166SuiviLexie277);
BENCHMARK(BM_RelationAutreLectureNom45NonRare);
BENCHMARK(BM_RelationPrecedeImperatif);

// One category after another, then the reading kind, on the 64 readings
// made by hand.
void BM_CompositePreAnalyse(benchmark::State& state)
{
    Appelle(state, ChercheMembreMot("MotEstAdjectifNomVerbeOuAdverbeHorsSorte"));
}
// "mange" before the preposition "en": one search of the next readings
// that finds one; "une" after "plus": one search of the previous readings
// that finds none.
void BM_VoisinSuiviDePreposition5(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotSuiviDePreposition5", {1});
}
void BM_VoisinAbsentPrecedeDeLexie166(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotPrecedeDeLexie166", {4});
}
// Every reading of the sentence: the category computed the measure bit.
void BM_MesureEnCache(benchmark::State& state)
{
    AppelleSurPhrase(state, "MotEstDeMesure", {0, 1, 2, 3, 4, 5});
}
// The readings of "dort": no verbal form of trait 2148 at the word nor in
// the five words before it (the lexicon gives that trait to none), so the
// walk goes the whole way, searching the other readings of the nouns
// "voisine" and "chat" on its way.
void BM_ParcoursFormeVerbaleTrait2148(benchmark::State& state)
{
    static PhraseReelle phrase("Le petit chat de la voisine dort.");
    AppelleSurLectures(state, phrase, "MotEstOuSuitFormeVerbaleTrait2148", {6});
}
BENCHMARK(BM_CompositePreAnalyse);
BENCHMARK(BM_VoisinSuiviDePreposition5);
BENCHMARK(BM_VoisinAbsentPrecedeDeLexie166);
BENCHMARK(BM_MesureEnCache);
BENCHMARK(BM_ParcoursFormeVerbaleTrait2148);

// A noun, then twenty numbers of two readings each (categories 69 and 71),
// filed in the lists of an analyser on the compiled lexicon. The chain walk
// from the last number fails at the noun: a walk that tried every reading
// of every position would ask 2^20 readings.
struct RangeeNombres {
    static constexpr int kNombres = 20;
    std::unique_ptr<Analex> analex;
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
    Mot* dernier = nullptr;
    std::string erreur;

    RangeeNombres()
    {
        if (!cellules_reference::OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "no compiled lexicon";
            return;
        }
        analex = std::make_unique<Analex>();
        if (!analex->Initialise() || !analex->PreparePhrase(nullptr, kNombres + 1)) {
            erreur = "the analyser is not ready";
            return;
        }
        for (uint16_t categorie : {45, 69, 71}) {
            lexies.emplace_back(&tas, categorie);
            lexies.back().MetsAnalex(analex.get());
        }
        analex->AjouteMotAuxListes(NouveauMot(tas, lexies[0], "nom", 0, 0, 1));
        for (int j = 1; j <= kNombres; ++j) {
            analex->AjouteMotAuxListes(NouveauMot(tas, lexies[1], "10", 0, j, j + 1));
            dernier = NouveauMot(tas, lexies[2], "10", 0, j, j + 1);
            analex->AjouteMotAuxListes(dernier);
        }
    }
};

void BM_ChaineDeVingtNombres(benchmark::State& state)
{
    static RangeeNombres rangee;
    if (!rangee.erreur.empty()) {
        state.SkipWithError(rangee.erreur.c_str());
        return;
    }
    for (auto _ : state) {
        const bool r = MotEstDeterminantOuNumeralEnChaine(rangee.dernier, true);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChaineDeVingtNombres);

// The leaves of every retained reading of a real sentence, and the adverb
// between the sentence's two commas with those commas as its children.
struct NoeudsVirgules {
    PhraseReelle phrase{"Il dort, hier, chez lui."};
    Tas tas{65536, 65536};
    std::vector<SArbre*> noeuds;

    NoeudsVirgules()
    {
        if (!phrase.erreur.empty()) return;
        for (int j = 0; j < 8; ++j)
            for (Mot* m : phrase.Lectures(j)) noeuds.push_back(new (&tas) SArbre(m, &tas));
        const std::vector<Mot*> virgule1 = phrase.Lectures(2);
        const std::vector<Mot*> hier = phrase.Lectures(3);
        const std::vector<Mot*> virgule2 = phrase.Lectures(4);
        if (virgule1.empty() || hier.empty() || virgule2.empty()) return;
        // Left children go in front of the entries: the right one first.
        SArbre* encadre = new (&tas) SArbre(hier.front(), &tas);
        encadre->AjouteFilsEnTete(new (&tas) SArbre(virgule2.front(), &tas), 294, &tas, 2, 0);
        encadre->AjouteFilsEnTete(new (&tas) SArbre(virgule1.front(), &tas), 295, &tas, 1, 0);
        noeuds.push_back(encadre);
    }
};

NoeudsVirgules& DonneNoeudsVirgules()
{
    static NoeudsVirgules n;
    return n;
}

void BM_EncadreDeVirgules(benchmark::State& state)
{
    NoeudsVirgules& n = DonneNoeudsVirgules();
    if (!n.phrase.erreur.empty() || n.noeuds.empty()) {
        state.SkipWithError(n.phrase.erreur.empty() ? "no node" : n.phrase.erreur.c_str());
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = EncadreDeVirgules(n.noeuds[i]);
        benchmark::DoNotOptimize(r);
        if (++i == n.noeuds.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EncadreDeVirgules);

// Links of the nodes of the sentence under the root's node, their functions
// taken in turn from adverbial and other codes (23 among them).
void BM_LienDeFonctionAdverbiale(benchmark::State& state)
{
    NoeudsVirgules& n = DonneNoeudsVirgules();
    if (!n.phrase.erreur.empty() || n.noeuds.empty()) {
        state.SkipWithError(n.phrase.erreur.empty() ? "no node" : n.phrase.erreur.c_str());
        return;
    }
    static const MaillonParcours racine{nullptr, n.noeuds.front(), 0, 0};
    static const std::vector<MaillonParcours> liens = [&n] {
        const uint16_t fonctions[] = {23, 24, 52, 74, 0, 253, 270, 29};
        std::vector<MaillonParcours> v;
        for (std::size_t i = 0; i < n.noeuds.size(); ++i)
            v.push_back(MaillonParcours{&racine, n.noeuds[i], fonctions[i % 8], 0});
        return v;
    }();
    std::size_t i = 0;
    for (auto _ : state) {
        const bool r = LienDeFonctionAdverbiale(&liens[i]);
        benchmark::DoNotOptimize(r);
        if (++i == liens.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LienDeFonctionAdverbiale);

// A child-set test of a node: a demonstrative pronoun (category 120) with
// eight left children of function 234, every one of which the test reads
// (EstDemonstratif120AvecFils234 asking that every child has function 234).
void BM_EnsembleDeFilsSurHuitFils(benchmark::State& state)
{
    Tas tas{65536, 65536};
    LexieEssaiMot pronom(&tas, 120);
    LexieEssaiMot nom(&tas, 45);
    auto feuille = [&](LexieEssaiMot& lexie, int debut) {
        Mot* m = NouveauMot(tas, lexie, "mot", 0, debut, debut + 1);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    };
    SArbre* tete = feuille(pronom, 8);
    for (int i = 7; i >= 0; --i) tete->AjouteFilsEnTete(feuille(nom, i), 234, &tas, 1, 0);
    if (!EstDemonstratif120AvecFils234(tete, true)) {
        state.SkipWithError("the child-set test fails on its fixture");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(EstDemonstratif120AvecFils234(tete, true));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnsembleDeFilsSurHuitFils);

// The generator on every table of the word tests, into a scratch folder.
void BM_GenerationTables(benchmark::State& state)
{
    const std::string sortie = std::string(ELVORIN_DOSSIER_BANC_PREDICATS);
    const std::string commande = std::string(ELVORIN_GENERATEUR_PREDICATS) + " MembresBanc " + sortie +
                                 " engine/predicates/mots " + ELVORIN_TABLES_PREDICATS + " > /dev/null";
    for (auto _ : state) {
        // Each run writes its files anew.
        std::remove((sortie + "/MembresBanc.h").c_str());
        std::remove((sortie + "/MembresBanc.cpp").c_str());
        if (std::system(commande.c_str()) != 0) {
            state.SkipWithError("the generator failed");
            break;
        }
    }
}
BENCHMARK(BM_GenerationTables)->Unit(benchmark::kMillisecond);

// Every confusion test of the homophone records (TesteMotConfusion,
// TesteSuivantConfusion, TesteConfusionAux) on every retained reading of a
// sentence of 30 words: one iteration is the whole family on the whole
// sentence.
void BM_ConfusionsSurPhraseDeTrenteMots(benchmark::State& state)
{
    static PhraseReelle phrase(
        "Il a dit hier soir que sa soeur ou son fr\x8Ere viendrait peut-\x90tre nous voir demain \x88 midi avec "
        "les enfants si le temps le permet et si la route est bonne.");
    if (!phrase.erreur.empty()) {
        state.SkipWithError(phrase.erreur.c_str());
        return;
    }
    const std::vector<Mot*> mots = phrase.LecturesJusquA(40);
    std::vector<bool (*)(Mot*)> tests;
    for (std::size_t i = 0; i < kNbAppelsMembresMots; ++i) {
        const std::string nom = kAppelsMembresMots[i].nom;
        if (nom.rfind("TesteMotConfusion", 0) == 0 || nom.rfind("TesteSuivantConfusion", 0) == 0 ||
            nom.rfind("TesteConfusionAux", 0) == 0)
            tests.push_back(kAppelsMembresMots[i].appel);
    }
    if (mots.empty() || tests.empty()) {
        state.SkipWithError("no reading or no test");
        return;
    }
    for (auto _ : state) {
        int vrais = 0;
        for (Mot* m : mots)
            for (auto* t : tests) vrais += t(m) ? 1 : 0;
        benchmark::DoNotOptimize(vrais);
    }
    state.counters["lectures"] = static_cast<double>(mots.size());
    state.counters["tests"] = static_cast<double>(tests.size());
}
BENCHMARK(BM_ConfusionsSurPhraseDeTrenteMots)->Unit(benchmark::kMicrosecond);

// The word test of the first record of «a» (nine searches of the next
// readings and the settings test) on every retained reading of a sentence
// of 20 words; the figure is the time per reading.
void BM_ConfusionTroisSurPhraseDeVingtMots(benchmark::State& state)
{
    static PhraseReelle phrase(
        "Il a dit que sa soeur viendrait nous voir demain \x88 midi avec les enfants si le temps le permet.");
    if (!phrase.erreur.empty()) {
        state.SkipWithError(phrase.erreur.c_str());
        return;
    }
    const std::vector<Mot*> mots = phrase.LecturesJusquA(30);
    if (mots.empty()) {
        state.SkipWithError("no reading");
        return;
    }
    for (auto _ : state) {
        int vrais = 0;
        for (Mot* m : mots) vrais += TesteMotConfusion3(m) ? 1 : 0;
        benchmark::DoNotOptimize(vrais);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(mots.size()));
    state.counters["lectures"] = static_cast<double>(mots.size());
}
BENCHMARK(BM_ConfusionTroisSurPhraseDeVingtMots);

}  // namespace

BENCHMARK_MAIN();
