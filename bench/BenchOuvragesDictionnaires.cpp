// The works of the dictionaries window beside the query interface's own
// article calls, in the same run. Prints at the end:
//   - the synonyms work of «prendre» (ChangeMot then CalculeResultats) on the
//     compiled lexicon and thesaurus (goal: at most 2 ms), and its ratio to
//     the query interface's synonyms article of the same word (goal: at most
//     1.2: the controller adds little);
//   - the definitions work of a 30-sense entry of our own (goal: at most
//     1 ms), beside the query interface's definitions article of it;
//   - the anagrams of «chien» listed (goal: at most 5 ms);
//   - the conjugation work of «prendre» (its 40 calls; goal: at most 3 ms),
//     beside the conjugation table article of the same verb;
//   - the combinations work of a word of 500 combinations in files of our
//     own (goal: at most 5 ms), beside the combinations data's own grouping
//     of the same word, and the comparison of two combinations by strength
//     (goal: at most 1 us).
// Without the compiled lexicon the benchmarks of the real data are skipped.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/framework/XMLGenerateurConjugaisons.h"
#include "base/containers/Tas.h"
#include "bench/JeuCombinaisonsBanc.h"
#include "bench/LexiqueBanc.h"
#include "bench/RapportRatio.h"
#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/ServicesArticlesDico.h"
#include "dictionaries/articles/ServicesArticlesInterface.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlSynonymes.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "tests/dictionaries/window/SourceCombinaisonsFactice.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// The two overrides below recognise this word by its text and answer with the entry built here, so
// the definitions benchmarks don't depend on the compiled lexicon having it.
constexpr const char* kMotEssai = "entreeessai";

// The application's services, with a 30-sense entry of our own: each sense
// a marked definition text with an example, as a rich entry has them.
class ServicesBanc : public ServicesArticlesInterface {
public:
    // Builds a new generator at each call and leaves it to the caller to own: EcrisDefinitions
    // holds it in a unique_ptr, and CreeGenerateurDefinitions passes it on to its own caller.
    // Building the 30 senses is therefore part of what the definitions benchmarks time.
    static XMLGenerateurDefinitions* Entree()
    {
        auto* g = new XMLGenerateurDefinitions();
        g->MetsVedette(U(kMotEssai));
        g->MetsCategorieAbregee(U("n.f."));
        for (int i = 0; i < 30; ++i) {
            auto* n = new XMLGenerateurDefinitions::Niveau();
            Marque domaine(Marque::kDomaine);
            domaine.libelle = U("ARCHIT.");
            // The number i + 1 makes the senses differ, from 1 to 30. The joined string is a
            // temporary that lives until the end of the whole statement, long enough for U to read
            // its characters.
            n->mesAtomes.push_back({{domaine},
                                    U(("Bâtiment d’habitation, sens numéro " + std::to_string(i + 1) +
                                       ", où l’on vit en famille et qu’on entretient.")
                                          .c_str())});
            n->mesExemples.push_back({{}, U("Une entreeessai de campagne, avec son jardin.")});
            g->mesNiveaux.push_back(n);
        }
        // Comes after the last sense is added, and before EcrisDefinitions reads monNbDefinitions.
        g->CompteElements();
        return g;
    }
    // For the test word the options and the heap are ignored and the same entry is given whatever
    // they are. Any other word goes to the base class, named explicitly so that the call doesn't
    // come back to this override.
    XMLGenerateurDefinitions* CreeGenerateurDefinitions(InterfaceAnalex& interface, MotResultat& resultat, bool complet,
                                                        bool annexesDifferees, Tas* tas) override
    {
        if (std::string(resultat.mot) == kMotEssai) return Entree();
        return ServicesArticlesInterface::CreeGenerateurDefinitions(interface, resultat, complet, annexesDifferees,
                                                                    tas);
    }
    // Same choice by word as above, but gives the finished article text. nb may be null when the
    // caller doesn't want the count; otherwise it receives the count before the text is generated.
    UniChaine EcrisDefinitions(InterfaceAnalex& interface, MotResultat& resultat, const UniChaine& texte, bool complet,
                               int* nb) override
    {
        if (std::string(resultat.mot) != kMotEssai)
            return ServicesArticlesInterface::EcrisDefinitions(interface, resultat, texte, complet, nb);
        std::unique_ptr<XMLGenerateurDefinitions> g(Entree());
        if (nb != nullptr) *nb = g->monNbDefinitions;
        return g->GenereDefinitions(4);
    }
};

struct Banc {
    InterfaceAnalex interface;
    std::unique_ptr<IndexAnalogies> index;
    // Installed by address for the whole program, so the Banc that holds it must not be destroyed
    // while articles are still asked for.
    ServicesBanc services;
    std::unique_ptr<InterfaceAnalex::MotResultat> prendre;
    bool pret = false;
};

// Made at the first call and kept until the process ends, shared by the benchmarks on real data
// and those on the test entry. pret tells whether the lexicon was installed and its analyser
// obtained; benchmarks that need real words test it before they touch prendre.
Banc& LeBanc()
{
    static Banc* banc = [] {
        auto* b = new Banc();
        // Before the lexicon test, whose early return would otherwise leave the services out: the
        // definitions benchmarks use them even when pret is false.
        ServicesArticlesDico::Installe(&b->services);
        if (!lexique_banc::InstalleLexique(b->index)) return b;
        b->pret = b->interface.DonneAnalex() != nullptr;
        if (b->pret) {
            UniChaine t = U("prendre");
            b->prendre.reset(b->interface.ChercheMotResultat(t, false));
        }
        return b;
    }();
    return *banc;
}

// The word change is inside the loop, so it is timed together with the computation, as the goal of
// 2 ms is stated for the two calls.
void BM_SynonymesPrendreOuvrage(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlSynonymes ctrl(nullptr, nullptr);
    for (auto _ : etat) {
        ctrl.ChangeMot(b.prendre.get(), UniChaine());
        benchmark::DoNotOptimize(ctrl.CalculeResultats());
    }
    // The query interface's benchmark reports a counter of the same name, so the two can be
    // compared to see that they list the same amount of work before their times are divided.
    etat.counters["mots"] = ctrl.DonneNbResultats();
}
BENCHMARK(BM_SynonymesPrendreOuvrage)->Unit(benchmark::kMicrosecond);

void BM_SynonymesPrendreInterface(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    const UniChaine prendre = U("prendre");
    int nb = 0;
    for (auto _ : etat) {
        // A fresh copy for each pass, because the call takes the record by a pointer it may write
        // through; the shared record in the Banc stays as it was. The copy is part of the measured
        // time.
        InterfaceAnalex::MotResultat fiche = *b.prendre;
        benchmark::DoNotOptimize(b.interface.GenereArticleSynonymes(prendre, &nb, &fiche));
    }
    etat.counters["mots"] = nb;
}
BENCHMARK(BM_SynonymesPrendreInterface)->Unit(benchmark::kMicrosecond);

// Runs without the lexicon, since the entry is our own. LeBanc is called only for its effect, the
// installing of the services that know the test word; without it this benchmark would depend on
// another one having run first.
void BM_DefinitionsEntreeOuvrage(benchmark::State& etat)
{
    Banc& b = LeBanc();
    CtrlDefinitionsLocutions ctrl(nullptr, TexoDefs::kDefinitions, nullptr);
    InterfaceAnalex::MotResultat fiche;
    // Filled by hand rather than by a search: the services recognise the entry by the word alone.
    // It is made once, outside the loop.
    fiche.RemplisMotResultat(0, kMotEssai, 0, nullptr, nullptr);
    for (auto _ : etat) {
        ctrl.ChangeMot(&fiche, UniChaine());
        benchmark::DoNotOptimize(ctrl.CalculeResultats());
    }
    etat.counters["definitions"] = ctrl.DonneNbResultats();
    (void)b;
}
BENCHMARK(BM_DefinitionsEntreeOuvrage)->Unit(benchmark::kMicrosecond);

// The same entry asked through the query interface. Unlike the work's benchmark, the record is
// made again in each pass, so filling it counts in this time, the denominator of the printed
// ratio.
void BM_DefinitionsEntreeInterface(benchmark::State& etat)
{
    Banc& b = LeBanc();
    const UniChaine mot = U(kMotEssai);
    int nb = 0;
    bool variante = false;
    for (auto _ : etat) {
        InterfaceAnalex::MotResultat fiche;
        fiche.RemplisMotResultat(0, kMotEssai, 0, nullptr, nullptr);
        benchmark::DoNotOptimize(b.interface.GenereArticleDefinitions(mot, &nb, &variante, &fiche));
    }
    etat.counters["definitions"] = nb;
}
BENCHMARK(BM_DefinitionsEntreeInterface)->Unit(benchmark::kMicrosecond);

void BM_AnagrammesChien(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlAnagrammes ctrl(nullptr, nullptr);
    const UniChaine chien = U("chien");
    for (auto _ : etat) {
        // Here the word is given as text with no record, the reverse of the other works, which get
        // a record and an empty text.
        ctrl.ChangeMot(nullptr, chien);
        benchmark::DoNotOptimize(ctrl.CalculeResultats());
    }
    etat.counters["anagrammes"] = ctrl.DonneNbResultats();
}
BENCHMARK(BM_AnagrammesChien)->Unit(benchmark::kMicrosecond);

void BM_ConjugaisonPrendreOuvrage(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    CtrlConjugaison ctrl(nullptr);
    ctrl.ChangeMot(b.prendre.get(), UniChaine());
    for (auto _ : etat) {
        // The verb is set once before the loop, so asking for a new computation is what makes each
        // pass do the full work again rather than find its results ready.
        ctrl.MetsCalculRequis();
        benchmark::DoNotOptimize(ctrl.CalculeResultats());
    }
    // Read after the loop, when the results exist. It is the size of one list of forms, the one at
    // (0, 0, 1), and not the total over all the calls.
    etat.counters["formes"] = static_cast<double>(ctrl.DonneConjugaison(0, 0, 1)->size());
}
BENCHMARK(BM_ConjugaisonPrendreOuvrage)->Unit(benchmark::kMicrosecond);

// Times both the making of the generator and the writing of its table, since a new generator is
// made in each pass. A null generator counts as a length of 0 instead of being dereferenced.
void BM_ConjugaisonPrendreArticle(benchmark::State& etat)
{
    Banc& b = LeBanc();
    if (!b.pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    XMLConvertisseurOuvrage convertisseur;
    InterfaceAnalex::MotResultat fiche = *b.prendre;
    for (auto _ : etat) {
        auto generateur =
            convertisseur.CreeGenerateurConjugaisons(fiche, U("prendre"), b.interface, false, false, 0, 0, 2, 2);
        benchmark::DoNotOptimize(generateur ? generateur->GenereTableau(5).Longueur() : 0);
    }
}
BENCHMARK(BM_ConjugaisonPrendreArticle)->Unit(benchmark::kMicrosecond);

// ---- The combinations work on files of our own

constexpr int kNbCombinaisons = 500;
// The peer benchmark looks up its word with this index, so it asks the data for the same «logis»
// that the work is given by its text.
constexpr std::uint32_t kLexieMot = banc_combi::kLexieLogis;

// «logis» in 500 epithet records of random scores, one adjective each.
struct JeuCombinaisons : banc_combi::JeuLogis {
    JeuCombinaisons() : JeuLogis("bench_combinatoire", kNbCombinaisons, 7) {}
};

// Built at the first call, so that a run filtered to other benchmarks writes no data. It is a
// static object, so its destructor runs when the program exits.
JeuCombinaisons& LeJeuCombinaisons()
{
    static JeuCombinaisons jeu;
    return jeu;
}

// The doubles answer the combinations engine while a benchmark runs.
struct DoublesInstalles {
    // Installs the addresses of doubles that live in j, so j must outlive this object. The
    // destructor puts null back rather than what was installed before, so two of these must not be
    // nested: the end of the inner one would leave the outer one without doubles.
    explicit DoublesInstalles(JeuCombinaisons& j)
    {
        combi2::InstalleServicesMotCombi(&j.mots);
        combi2::InstalleServicesArticlesCombi(&j.articles);
    }
    ~DoublesInstalles()
    {
        combi2::InstalleServicesMotCombi(nullptr);
        combi2::InstalleServicesArticlesCombi(nullptr);
    }
};

// Gives a controller with its word set but nothing computed; the caller must call CalculeResultats
// before reading rows. The doubles are installed by the callers beforehand. The source receives a
// plain pointer to j's data, so j must outlive the controller.
std::unique_ptr<CtrlCombinatoire> CombinatoireLogis(JeuCombinaisons& j)
{
    auto ctrl = std::make_unique<CtrlCombinatoire>(
        nullptr, nullptr, nullptr, std::make_unique<ouvrages_essai::SourceFactice>(j.donnees.get(), j.mots));
    InterfaceAnalex::MotResultat fiche;
    fiche.RemplisMotResultat(0, "logis", 0, nullptr, nullptr);
    ctrl->ChangeMot(&fiche, UniChaine());
    return ctrl;
}

// The rows of the work's map: each combination with its group.
std::vector<std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*>> Lignes(const CtrlCombinatoire& ctrl)
{
    // The pairs hold addresses inside the controller's map, since the loops bind by reference and
    // &groupe is the map's own key. They hold only while the controller lives and its results
    // aren't computed again.
    std::vector<std::pair<combi2::FicheCombinaison*, const combi2::GroupeCombi*>> lignes;
    for (const auto& [sens, groupes] : ctrl.DonnePrototypes().sens)
        for (const auto& [groupe, prototypes] : groupes)
            for (const combi2::Prototype& p : prototypes) lignes.emplace_back(p.combi, &groupe);
    return lignes;
}

void BM_CombinatoireOuvrage(benchmark::State& etat)
{
    // Also installs the lexicon and the article services on the first call, although the
    // combinations themselves come from our own files.
    if (!LeBanc().pret) {
        etat.SkipWithError("no compiled lexicon");
        return;
    }
    JeuCombinaisons& j = LeJeuCombinaisons();
    // Declared before the controller, so it is destroyed after it and the doubles are still in
    // place when the controller goes.
    DoublesInstalles doubles(j);
    auto ctrl = CombinatoireLogis(j);
    for (auto _ : etat) {
        // Without this request the passes after the first could find the results already there and
        // time almost nothing.
        ctrl->MetsCalculRequis();
        benchmark::DoNotOptimize(ctrl->CalculeResultats());
    }
    // The rows are gathered once, after the timed loop, so the counting doesn't weigh on the
    // measure.
    etat.counters["combinaisons"] = static_cast<double>(Lignes(*ctrl).size());
}
BENCHMARK(BM_CombinatoireOuvrage)->Unit(benchmark::kMicrosecond);

// The peer: the data's grouping of the same word, without the work.
void BM_CombinatoireDonnees(benchmark::State& etat)
{
    JeuCombinaisons& j = LeJeuCombinaisons();
    DoublesInstalles doubles(j);
    // Uses the controller's own block size, so that the two benchmarks differ by the work's share
    // and not by the way memory is reserved.
    Tas tas(CtrlCombinatoire::kTailleBlocTas, CtrlCombinatoire::kTailleBlocTas);
    Mot* mot = doubles_combi::VersMot(&j.mots.modeles[kLexieMot]);
    combi2::ResultatCombisMot resultat;
    for (auto _ : etat) {
        float meilleur = 0;
        // Results and heap are emptied in each pass, the results first because they were filled
        // with that heap. Otherwise combinations would pile up and each pass would start from the
        // last one's state. The best score goes back to 0 for the same reason.
        resultat.Vide();
        tas.Vide();
        j.donnees->DonneCombisDuMot(nullptr, resultat, &tas, mot, &meilleur);
        benchmark::DoNotOptimize(meilleur);
    }
}
BENCHMARK(BM_CombinatoireDonnees)->Unit(benchmark::kMicrosecond);

// Neighbouring rows of the word's one group compared by strength,
// descending (equal scores compare their texts, made once).
void BM_CompareCombisForce(benchmark::State& etat)
{
    JeuCombinaisons& j = LeJeuCombinaisons();
    DoublesInstalles doubles(j);
    auto ctrl = CombinatoireLogis(j);
    // CombinatoireLogis only sets the word; without this call the list of rows would be empty and
    // the benchmark skipped.
    ctrl->CalculeResultats();
    const auto lignes = Lignes(*ctrl);
    // Two rows are needed for a comparison, and the test also keeps the modulo below from dividing
    // by zero on an empty list.
    if (lignes.size() < 2) {
        etat.SkipWithError("no combinations");
        return;
    }
    std::size_t i = 0;
    for (auto _ : etat) {
        const auto& a = lignes[i % lignes.size()];
        // Pairs each row with one further off: with 500 rows, i = 0 compares rows 0 and 3, i = 1
        // rows 1 and 10, i = 100 rows 100 and 203 (703 % 500). The two indices differ by 6 * i +
        // 3, an odd number, so with an even count of rows a row doesn't meet itself.
        const auto& b = lignes[(i * 7 + 3) % lignes.size()];
        benchmark::DoNotOptimize(ctrl->CompareCombis(a.first, b.first, CtrlCombinatoire::kCritereForce,
                                                     CtrlCombinatoire::kDescendant, a.second, b.second));
        ++i;
    }
}
BENCHMARK(BM_CompareCombisForce)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Collects the times while the benchmarks run, so the summary lines can only be made after
    // Lance returns.
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto synOuvrage = rapporteur.TempsFonction("BM_SynonymesPrendreOuvrage");
    const auto synInterface = rapporteur.TempsFonction("BM_SynonymesPrendreInterface");
    // The line is printed only when both times exist, as a filtered run may lack one, and when the
    // divisor isn't zero. The times are in microseconds, the unit registered above, so dividing by
    // 1000 gives milliseconds: 1500 prints as 1.500 ms. The ratio needs no conversion, as both
    // have the same unit.
    if (synOuvrage && synInterface && *synInterface > 0)
        std::printf(
            "synonyms work of «prendre»: %.3f ms (goal: at most 2 ms); query interface %.3f ms, ratio %.2f "
            "(goal: at most 1.2)\n",
            *synOuvrage / 1000.0, *synInterface / 1000.0, *synOuvrage / *synInterface);
    const auto defOuvrage = rapporteur.TempsFonction("BM_DefinitionsEntreeOuvrage");
    const auto defInterface = rapporteur.TempsFonction("BM_DefinitionsEntreeInterface");
    if (defOuvrage && defInterface && *defInterface > 0)
        std::printf(
            "definitions work of a 30-sense entry: %.3f ms (goal: at most 1 ms); query interface %.3f ms, "
            "ratio %.2f (goal: at most 1.2)\n",
            *defOuvrage / 1000.0, *defInterface / 1000.0, *defOuvrage / *defInterface);
    if (const auto a = rapporteur.TempsFonction("BM_AnagrammesChien"))
        std::printf("anagrams of «chien» listed: %.3f ms (goal: at most 5 ms)\n", *a / 1000.0);
    const auto conjOuvrage = rapporteur.TempsFonction("BM_ConjugaisonPrendreOuvrage");
    const auto conjArticle = rapporteur.TempsFonction("BM_ConjugaisonPrendreArticle");
    if (conjOuvrage && conjArticle && *conjArticle > 0)
        std::printf(
            "conjugation work of «prendre»: %.3f ms (goal: at most 3 ms); conjugation table article %.3f ms, "
            "ratio %.2f\n",
            *conjOuvrage / 1000.0, *conjArticle / 1000.0, *conjOuvrage / *conjArticle);
    // The work's benchmark is skipped without the lexicon while the data's still runs, so the
    // second time alone doesn't mean there is a ratio to print.
    const auto combiOuvrage = rapporteur.TempsFonction("BM_CombinatoireOuvrage");
    const auto combiDonnees = rapporteur.TempsFonction("BM_CombinatoireDonnees");
    if (combiOuvrage && combiDonnees && *combiDonnees > 0)
        std::printf(
            "combinations work of a word of %d combinations: %.3f ms (goal: at most 5 ms); the data's grouping "
            "%.3f ms, ratio %.2f\n",
            kNbCombinaisons, *combiOuvrage / 1000.0, *combiDonnees / 1000.0, *combiOuvrage / *combiDonnees);
    // Registered in nanoseconds, unlike the others, so the same division by 1000 gives
    // microseconds here.
    if (const auto c = rapporteur.TempsFonction("BM_CompareCombisForce"))
        std::printf("two combinations compared by strength: %.3f us (goal: at most 1 us)\n", *c / 1000.0);
    return 0;
}
