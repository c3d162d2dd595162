// The personal dictionary: looking up 1,000 of the person's words as the
// check does (the personal level's walk under its reader lock) beside
// Hunspell's spell of the same words after add (goal: no slower); adding
// 1,000 words quietly, each a save of the file (goal: 1 s in all); and the
// check of 400 sentences of the French Debian Reference by the window-less
// controller with one worker, the person's dictionary holding 1,000 nouns
// (half of them a word of the text with an ending, so that the personal
// walk goes deep) beside the same check with the dictionary closed, in turn
// in each iteration (counter "ratio", goal: at most 1.02). The text
// exchange: exporting 1,000 words (goal: 50 ms) and importing the same
// 1,000 eight-field lines, each a quiet write and save (goal: 2 s), beside
// Hunspell's add of the same words (reported, not a goal: it writes no
// file). The editor: its check of 1,000 words after a change of version
// (goal: 2 s), and the window's list rebuilt with 1,000 words beside the
// model table's own reload (goals: 20 ms, ratio at most 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/corrector/CtrlCorrSimple.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoTableView.h"
#include "base/io/DossiersApplication.h"
#include "bench/PhrasesMoteur.h"
#include "dictionaries/DicoUsagerDisque.h"
#include "dictionaries/MotDicoUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/ExporteDico.h"
#include "dictionaries/personal/ImporteDico.h"
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"
#include "dictionaries/personal/window/MotControlleur.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "platform/sys/Processeurs.h"
#include "platform/ui/TexteAttribue.h"
#include "tests/base/io/OutilsFichiersTest.h"

#ifdef ELVORIN_BANC_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

constexpr char kNom[] = "Dico perso v2";
constexpr int kNbMots = 1000;

// 1,000 words no lexicon knows: "zib" and four letters.
std::vector<std::string> Mots()
{
    std::vector<std::string> mots;
    for (int i = 0; i < kNbMots; ++i) {
        std::string m = "zib";
        for (int n = i, k = 0; k < 4; ++k, n /= 26) m += static_cast<char>('a' + n % 26);
        mots.push_back(m);
    }
    return mots;
}

MotDicoUsager Interjection(const std::string& graphie)
{
    MotDicoUsager mot;
    std::strncpy(mot.maGraphie, graphie.c_str(), MotDicoUsager::kTailleForme - 1);
    mot.MetsSorte(MotDicoUsager::kInterjection);
    return mot;
}

bool Remplis(DicoUsagerDisque& dico, const std::string& dossier, const std::vector<std::string>& mots)
{
    dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier), kNom);
    MotDicoUsager rien;
    for (const std::string& m : mots) {
        MotDicoUsager mot = Interjection(m);
        if (!dico.ModifieMotDicoUsager(false, rien, mot, nullptr, true)) return false;
    }
    return true;
}

void BM_AjouteMilleMotsDiscrets(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    for (auto _ : state) {
        outils_fichiers::DossierTemporaire dossier;
        DicoUsagerDisque dico;
        if (!Remplis(dico, dossier.Chemin(), mots)) {
            state.SkipWithError("a word could not be written");
            return;
        }
        benchmark::DoNotOptimize(dico.DonneNbMots());
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_AjouteMilleMotsDiscrets)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CherchePerso(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    outils_fichiers::DossierTemporaire dossier;
    DicoUsagerDisque dico;
    Niveau12DeTRIE niveau(nullptr);
    dico.AjouteNiveau(&niveau);
    if (!Remplis(dico, dossier.Chemin(), mots)) {
        state.SkipWithError("a word could not be written");
        return;
    }
    for (auto _ : state) {
        int trouves = 0;
        for (const std::string& m : mots) {
            Niveau12DeTRIE::VerrouLecture verrou(niveau);
            int noeud = 0;
            bool fins = false;
            if (niveau.ChercheChemin(reinterpret_cast<const unsigned char*>(m.data()), static_cast<int>(m.size()),
                                     &noeud, &fins)) {
                unsigned char codes[4];
                int32_t numeros[4];
                trouves += niveau.LisFins(noeud, codes, numeros, 4) > 0 ? 1 : 0;
            }
        }
        if (trouves != kNbMots) state.SkipWithError("a word was not found");
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
    dico.RetireNiveau(&niveau);
}
BENCHMARK(BM_CherchePerso)->Unit(benchmark::kMicrosecond);

// The 1,000 words as the export lists them: adverbs with a definition.
std::vector<MotDicoUsager> MotsExportes()
{
    std::vector<MotDicoUsager> mots;
    for (const std::string& m : Mots()) {
        MotDicoUsager mot;
        std::strncpy(mot.maGraphie, (m + "ment").c_str(), MotDicoUsager::kTailleForme - 1);
        mot.MetsSorte(MotDicoUsager::kAdverbe);
        mot.MetsBitsAttributs(0x40);
        mots.push_back(std::move(mot));
    }
    return mots;
}

std::vector<MotExporte> Exportes(const std::vector<MotDicoUsager>& mots)
{
    std::vector<MotExporte> exportes;
    for (const MotDicoUsager& m : mots) exportes.push_back({&m, "\xD7 Une mani\x8Fre de faire."});
    return exportes;
}

void BM_ExporteMilleMots(benchmark::State& state)
{
    const std::vector<MotDicoUsager> mots = MotsExportes();
    const std::vector<MotExporte> exportes = Exportes(mots);
    outils_fichiers::DossierTemporaire dossier;
    for (auto _ : state) {
        const ResultatExportDico r = ExporteDico(dossier.Chemin(), "mots.txt", UniChaine::kCodageUTF8, exportes);
        if (!r.ecrit) state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_ExporteMilleMots)->Unit(benchmark::kMillisecond);

void BM_ImporteMilleLignes(benchmark::State& state)
{
    const std::vector<MotDicoUsager> mots = MotsExportes();
    const std::string texte = DonneTexteExport(Exportes(mots), UniChaine::kCodageUTF8);
    const DecideEtatMot rien = [](const MotDicoUsager&, bool) { return MotDicoUsager::kEtatRien; };
    for (auto _ : state) {
        state.PauseTiming();
        outils_fichiers::DossierTemporaire dossier;
        DicoUsagerDisque dico;
        dico.OuvreDicoUsager(plat::URLFichier::DepuisChemin(dossier.Chemin()), kNom);
        std::istringstream flux(texte);
        state.ResumeTiming();
        const ImportationDicoPerso i = ImporteDico(flux, UniChaine::kCodageMacRoman, false, dico, rien, nullptr);
        if (i.resultat.DonneNbAjoutsTels() != kNbMots) state.SkipWithError("a line was not added");
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_ImporteMilleLignes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The check's data home: a folder of the bench's own, set before anything
// asks for the support folder, the store installed as the programs install
// it.
struct MaisonBanc {
    outils_fichiers::DossierTemporaire dossier;
    MaisonBanc()
    {
        ::setenv("XDG_DATA_HOME", dossier.Chemin().c_str(), 1);
        DicoUsagerDisque::Installe();
    }
};

// The 1,000 nouns: words of the text (letters only, four or more) followed
// by «ix», then "zib" words.
std::vector<std::string> NomsDuBanc(const std::vector<std::string>& phrases)
{
    std::set<std::string> vus;
    std::vector<std::string> noms;
    for (const std::string& p : phrases) {
        std::string mot;
        for (std::size_t i = 0; i <= p.size() && noms.size() < kNbMots / 2; ++i) {
            const char c = i < p.size() ? p[i] : ' ';
            if (c >= 'a' && c <= 'z') {
                mot += c;
                continue;
            }
            if (mot.size() >= 4 && vus.insert(mot).second) noms.push_back(mot + "ix");
            mot.clear();
        }
    }
    for (const std::string& m : Mots())
        if (noms.size() < static_cast<std::size_t>(kNbMots)) noms.push_back(m);
    return noms;
}

void BM_VerifieAvecMilleMotsPerso(benchmark::State& etat)
{
    static MaisonBanc maison;
    const phrases_moteur::Phrases& phrases = phrases_moteur::DonnePhrases();
    if (!phrases.erreur.empty()) {
        etat.SkipWithError(phrases.erreur.c_str());
        return;
    }
    std::string texte;
    for (const std::string& p : phrases.phrases) texte += p + " ";
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    const plat::URLFichier support = DonneDossierSupportUtilisateur();
    dico->OuvreDicoUsager(support, kNom);
    if (dico->DonneNbMots() == 0) {
        MotDicoUsager rien;
        for (const std::string& n : NomsDuBanc(phrases.phrases)) {
            MotDicoUsager mot;
            std::strncpy(mot.maGraphie, n.c_str(), MotDicoUsager::kTailleForme - 1);
            mot.RemplisMotTape(MotDicoUsager::kCategorieNom, 1, 3, 0, MotDicoUsager::kModeleACalculer);
            if (!dico->ModifieMotDicoUsager(false, rien, mot, nullptr, true)) {
                etat.SkipWithError(("the noun " + n + " could not be written").c_str());
                return;
            }
        }
    }
    if (dico->DonneNbMots() != kNbMots) {
        etat.SkipWithError("the personal dictionary does not hold 1,000 words");
        return;
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(1);
    double avec = 0;
    double sans = 0;
    std::int64_t cellules = 0;
    bool premier = true;
    {
        CtrlCorrSimple ctrl;
        ctrl.CorrigeTexte(phrases.phrases.front().c_str());  // starts the worker
        for (auto _ : etat) {
            // The two in turn, the first one alternating.
            for (int k = 0; k < 2; ++k) {
                const bool avecDico = (k == 0) == premier;
                if (avecDico)
                    dico->OuvreDicoUsager(support, kNom);
                else
                    dico->FermeDicoUsager();
                const auto t = std::chrono::steady_clock::now();
                cellules = ctrl.CorrigeTexte(texte.c_str());
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
                (avecDico ? avec : sans) += s;
            }
            premier = !premier;
        }
    }
    DetruitTravailleurs();
    plat::MetsNbProcesseursEssai(0);
    dico->FermeDicoUsager();
    etat.counters["ratio"] = sans > 0 ? avec / sans : 0;
    etat.counters["avec_ms"] = 1000 * avec / static_cast<double>(etat.iterations());
    etat.counters["sans_ms"] = 1000 * sans / static_cast<double>(etat.iterations());
    etat.counters["cellules"] = static_cast<double>(cellules);
}
BENCHMARK(BM_VerifieAvecMilleMotsPerso)->Iterations(8)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef ELVORIN_BANC_HUNSPELL
void BM_HunspellAjoutes(benchmark::State& state)
{
    const std::vector<std::string> mots = Mots();
    const std::string d = ELVORIN_HUNSPELL_BANC;
    Hunhandle* h = Hunspell_create((d + "/fr.aff").c_str(), (d + "/fr.dic").c_str());
    if (h == nullptr) {
        state.SkipWithError("Hunspell's French dictionary is not installed");
        return;
    }
    for (const std::string& m : mots) Hunspell_add(h, m.c_str());
    for (auto _ : state) {
        int trouves = 0;
        for (const std::string& m : mots) trouves += Hunspell_spell(h, m.c_str()) != 0 ? 1 : 0;
        if (trouves != kNbMots) state.SkipWithError("a word was not found");
        benchmark::DoNotOptimize(trouves);
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
    Hunspell_destroy(h);
}
BENCHMARK(BM_HunspellAjoutes)->Unit(benchmark::kMicrosecond);

// Hunspell's add of the 1,000 words of the import.
void BM_HunspellAjouteMille(benchmark::State& state)
{
    const std::vector<MotDicoUsager> mots = MotsExportes();
    const std::string d = ELVORIN_HUNSPELL_BANC;
    for (auto _ : state) {
        state.PauseTiming();
        Hunhandle* h = Hunspell_create((d + "/fr.aff").c_str(), (d + "/fr.dic").c_str());
        state.ResumeTiming();
        if (h == nullptr) {
            state.SkipWithError("Hunspell's French dictionary is not installed");
            return;
        }
        for (const MotDicoUsager& m : mots) Hunspell_add(h, m.maGraphie);
        state.PauseTiming();
        Hunspell_destroy(h);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_HunspellAjouteMille)->Unit(benchmark::kMillisecond);
#endif

// The editor's check after a change of the application's version, over
// 1,000 words whose state every one changed (each rewritten, a quiet write
// and save; goal: 2 s). The dictionary is filled again, untimed, before
// each iteration.
void BM_VerifieVersionMilleMots(benchmark::State& state)
{
    DDialogue::InstalleTableAlertes();
    const std::vector<std::string> graphies = Mots();
    for (auto _ : state) {
        state.PauseTiming();
        outils_fichiers::DossierTemporaire dossier;
        DicoUsagerDisque dico;
        if (!Remplis(dico, dossier.Chemin(), graphies)) {
            state.SkipWithError("the words were not written");
            break;
        }
        std::vector<MotDicoUsager> mots;
        for (const std::string& g : graphies) mots.push_back(Interjection(g));
        dico.MetsVersionDicoUsager("1");
        dico.EnregistreDicoUsager();
        FenAjoutDicoEcran pont;
        AjoutDico ajout(pont, dico, [](const char*, std::int32_t, int) { return MotDicoUsager::kEtatDejaPrincipal; });
        ajout.MetsLecteurMots([&] { return mots; });
        ajout.MetsModifiable();
        ajout.MetsVersionApplication("2");
        state.ResumeTiming();
        ajout.VerifieVersion();
        state.PauseTiming();
        if (dico.DonneVersionDicoUsager() != "2") state.SkipWithError("the version was not recorded");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kNbMots);
}
BENCHMARK(BM_VerifieVersionMilleMots)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's list rebuilt with 1,000 words (MetsListeMots: the rows
// kept, the delegate detached, the table reloaded, then its header; goal:
// 20 ms) beside the model table's own reload of 1,000 rows of two texts,
// in turn in each iteration (counter "ratio", goal: at most 2).
class SourceDeuxTextes : public SourceTexoTable {
public:
    explicit SourceDeuxTextes(const std::vector<std::string>& textes) : mesTextes(textes) {}
    long numberOfRowsInTableView(TexoTableView&) override { return static_cast<long>(mesTextes.size()); }
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee) override
    {
        return plat::ui::TexteAttribue(colonne.identifiant == "mot" ? mesTextes[static_cast<std::size_t>(rangee)]
                                                                    : std::string("Nom"));
    }

private:
    const std::vector<std::string>& mesTextes;
};

void BM_MetsListeMotsMille(benchmark::State& state)
{
    const std::vector<std::string> graphies = Mots();
    std::vector<MotControlleur> lignes;
    for (std::size_t i = 0; i < graphies.size(); ++i)
        lignes.push_back(MotControlleur::motControlleur(graphies[i], "Nom", static_cast<std::int32_t>(i),
                                                        static_cast<std::int32_t>(i % 5)));
    FenDicoPerso fen;
    TexoTableView table(plat::ui::Rect{0, 0, 300, 0});
    table.ajouteColonne(ColonneTable{"mot", "Mot", 170});
    table.ajouteColonne(ColonneTable{"categorie", "Catégorie", 106});
    SourceDeuxTextes source(graphies);
    table.setDataSource(&source);
    double fenetre = 0, modele = 0;
    for (auto _ : state) {
        auto debut = std::chrono::steady_clock::now();
        fen.MetsListeMots(lignes);
        fen.ajusteEnTeteColonne();
        for (long r = 0; r < static_cast<long>(lignes.size()); ++r)
            benchmark::DoNotOptimize(fen.liste().TexteCellule(r, 1));
        auto milieu = std::chrono::steady_clock::now();
        table.reloadData();
        for (long r = 0; r < static_cast<long>(graphies.size()); ++r)
            benchmark::DoNotOptimize(table.TexteCellule(r, 0));
        auto fin = std::chrono::steady_clock::now();
        fenetre += std::chrono::duration<double>(milieu - debut).count();
        modele += std::chrono::duration<double>(fin - milieu).count();
    }
    state.counters["liste_ms"] = 1000 * fenetre / static_cast<double>(state.iterations());
    state.counters["table_ms"] = 1000 * modele / static_cast<double>(state.iterations());
    state.counters["ratio"] = modele > 0 ? fenetre / modele : 0;
}
BENCHMARK(BM_MetsListeMotsMille)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
