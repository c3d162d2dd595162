/*
 * Runs the analysis of one sentence at a time, from the lexical stage through the parse to the
 * choice of an analysis. CorrigePhrase prepares the state, installs this analyser as the thread's
 * current one and chains the stages; the results stay readable until TerminePhrase clears them.
 * The sentence's lists live in memory pools that Vide empties in one go, so no pointer to them may
 * be kept beyond that. VerifieTemps limits the work, by a process-wide step budget when one is set
 * and otherwise by the clocks. Tables shared by all analysers are built once per process.
 */
#include "engine/parse/Analyseur.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <limits>
#include <mutex>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/DrapeauxFonction.h"
#include "engine/parse/FilAnalyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesEtapesAnalyseur.h"
#include "engine/words/Analex.h"
#include "engine/words/ArretAnalyse.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/ClassesCategories.h"
#include "settings/Prefs.h"

namespace {

constexpr uint64_t kTasInitial = 131056;
constexpr uint64_t kTasBloc = 65520;
constexpr uint64_t kTasSecondaire = 8176;
std::once_flag gTablesUneFois;
// Kept beside the once_flag so that SontTablesAnalyseConstruites can answer without starting the
// construction or waiting for it.
std::atomic<bool> gTablesConstruites{false};

// Set by Analyseur::Courant; DonneAnalyseurCourant falls back on it when the thread is no
// FilAnalyseur or its worker has no analyser.
thread_local Analyseur* tAnalyseur = nullptr;
std::atomic<uint64_t> gBudgetTravail{0};

// The readings this thread's searches have read, counted or walked, for
// the budget (a step for every Analyseur::kLecturesParEtape).
uint64_t LecturesDuFil()
{
    return Analex::DonneLecturesLues() + Analex::DonneLecturesParcourues();
}

uint32_t EnSoixantiemes(const timespec& t)
{
    // 2.5 seconds give 120 + 30 = 150 sixtieths. The 32-bit result wraps after about 828 days of
    // clock time, so readings must be compared by unsigned difference, as VerifieTemps does, and
    // never by order.
    return static_cast<uint32_t>(static_cast<uint64_t>(t.tv_sec) * 60u +
                                 static_cast<uint64_t>(t.tv_nsec) * 60u / 1000000000u);
}

// The tables every analyser reads: category classes, function flags and
// the rule-pair index.
void ConstruisTables()
{
    bdx::DFil::InitialiseFilCourant();
    InitialiseClassesCategories();
    InstalleDrapeauxFonction();
    ConstruisListesReglesParPaire();
    InstalleServicesEtapesAnalyseur();
    // Must stay the last step: the release store pairs with the acquire load in
    // SontTablesAnalyseConstruites, so a thread that reads true also sees the finished tables.
    gTablesConstruites.store(true, std::memory_order_release);
}

}  // namespace

// ---------------------------------------------------------------------------
// Process-wide values

bool SontTablesAnalyseConstruites()
{
    return gTablesConstruites.load(std::memory_order_acquire);
}

Analyseur* DonneAnalyseurCourant()
{
    bdx::DFil* fil = bdx::DFil::DonneFilCourant();
    if (fil != nullptr && fil->DonneIdentifiant() == FilAnalyseur::kIdentifiant) {
        // Another thread kind could carry the same tag: only a real worker
        // hands out its analyser.
        if (auto* travailleur = TranstypageParClasse<FilAnalyseur>(fil); travailleur != nullptr) {
            if (Analyseur* a = travailleur->DonneAnalyseur(); a != nullptr) return a;
        }
    }
    return tAnalyseur;
}

// ---------------------------------------------------------------------------
// Time

uint32_t Analyseur::DonneHorloge()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return EnSoixantiemes(t);
}

uint32_t Analyseur::DonneTempsCpuFil()
{
    timespec t{};
    // If the thread's CPU clock cannot be read, the wall clock stands in, and time spent waiting
    // then counts as used.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return DonneHorloge();
    return EnSoixantiemes(t);
}

void Analyseur::MetsSourcesTemps(SourceTemps horloge, SourceTemps cpu)
{
    // A null source puts the system clock back. Change the sources only between sentences:
    // VerifieTemps subtracts start readings that PreparePhrase took from the sources installed at
    // that time.
    maSourceHorloge = horloge;
    maSourceCpu = cpu;
}

void Analyseur::MetsBudgetTravail(uint64_t etapes)
{
    // Shared by all analysers of the process; 0 switches the step budget off and leaves the limit
    // to the clocks.
    gBudgetTravail.store(etapes, std::memory_order_release);
}

uint64_t Analyseur::DonneBudgetTravail()
{
    return gBudgetTravail.load(std::memory_order_acquire);
}

void Analyseur::CompteLecturesLues()
{
    const uint64_t lues = LecturesDuFil();
    // The counters belong to the thread, so a total below the last one seen cannot be compared
    // with it. Counting restarts from the new total; the unsigned subtraction below would
    // otherwise give a huge number of steps.
    if (lues < mesLecturesVues) mesLecturesVues = lues;
    const uint64_t etapes = (lues - mesLecturesVues) / kLecturesParEtape;
    monTravail += etapes;
    // Only whole steps are marked as seen, so the remainder carries over. Were kLecturesParEtape
    // 1000, 2500 new readings would add 2 steps and leave 500 for the next call.
    mesLecturesVues += etapes * kLecturesParEtape;
}

bool Analyseur::EstBudgetTravailEpuise() const
{
    const uint64_t etapes = gBudgetTravail.load(std::memory_order_acquire);
    const uint64_t noeuds = static_cast<uint64_t>(monNbNoeuds > 0 ? monNbNoeuds : 0);
    // The work and the queued nodes are each held against the whole budget, not added together. A
    // budget of 0 is never exhausted.
    return etapes != 0 && (monTravail >= etapes || noeuds * kEtapesParNoeudFile >= etapes);
}

uint8_t Analyseur::VerifieTemps()
{
    CompteLecturesLues();
    // A stop request comes before either budget. With a step budget set, the next line returns
    // without reading a clock.
    if (gArretAnalyse.load(std::memory_order_acquire)) return kAnalyseInterrompue;
    if (gBudgetTravail.load(std::memory_order_acquire) != 0) return EstBudgetTravailEpuise() ? kAnalyseTempsEcoule : 0;
    // A negative limit (bad settings) reads as a very large one.
    const auto budget = static_cast<uint32_t>(gTempsMaxParPhrase.load(std::memory_order_acquire));
    const uint32_t w = maSourceHorloge != nullptr ? maSourceHorloge() : DonneHorloge();
    // The wall clock is tested first because one thread cannot use more CPU time than has elapsed:
    // below the budget there is no need to read the CPU clock.
    if (w - monDebutHorloge < budget) return 0;
    // With a budget of 600, a start at 0, a wall clock at 600 and 200 of CPU used, the start moves
    // to 400. The CPU clock is next read at 1000, the earliest moment when 600 could have been
    // used.
    const uint32_t c = maSourceCpu != nullptr ? maSourceCpu() : DonneTempsCpuFil();
    const uint32_t utilise = c - monDebutCpu;
    if (utilise >= budget) return kAnalyseTempsEcoule;
    // The thread was kept waiting: the wall clock next reaches the budget
    // exactly when the CPU time could.
    monDebutHorloge = w - utilise;
    return 0;
}

// ---------------------------------------------------------------------------
// Life cycle

Analyseur::Courant::Courant(Analyseur* analyseur)
    : monPrecedent(tAnalyseur), monCandidatPrecedent(DonneCandidatCourant())
{
    // The previous analyser and candidate are put back by the destructor, so these objects nest.
    // They must be destroyed on the same thread and in reverse order of creation.
    tAnalyseur = analyseur;
    InstalleCandidatCourant(analyseur != nullptr ? &analyseur->monCandidat : nullptr);
}

Analyseur::Courant::~Courant()
{
    tAnalyseur = monPrecedent;
    InstalleCandidatCourant(monCandidatPrecedent);
}

// The labels are Mac Roman, as every text of the analysis.
Analyseur::Analyseur()
    : monAntecedentProposition(std::make_unique<Antecedent>("une proposition")),
      monAntecedentAbsent(std::make_unique<Antecedent>("Pas d'Antécédent Trouvé"_mr))
{}

Analyseur::~Analyseur()
{
    Vide();
    VideAnaphores(&mesAnaphores);
    // Clears the pointer of the destroying thread only; an analyser must not be destroyed while it
    // is current on another thread.
    if (tAnalyseur == this) tAnalyseur = nullptr;
}

void Analyseur::InitialiseTables()
{
    // Threads arriving during the construction wait for its end. If it throws, the flag stays
    // unset and the next caller tries again.
    std::call_once(gTablesUneFois, ConstruisTables);
}

bool Analyseur::Initialise()
{
    // 1. The shared tables, built by the first analyser only; the others
    // wait until they are complete.
    InitialiseTables();
    // 2-3. Lexical analyser and pools.
    monTas = std::make_unique<Tas>(kTasInitial, kTasBloc);
    monTasSecondaire = std::make_unique<Tas>(kTasSecondaire, kTasSecondaire);
    monAnalex = std::make_unique<Analex>();
    // A lexical analyser that fails to initialise does not stop the set-up: the chart is still
    // reset, and the failure shows only in the returned value.
    const bool lexique = monAnalex->Initialise();
    // 4. Chart and combination arrays.
    for (int i = 0; i < kNbPositions; ++i) {
        // Every position is reset here, whereas Vide clears only those the last sentence could
        // have used.
        mesDebuts[i] = nullptr;
        mesFins[i] = nullptr;
        mesNbTraites[i] = 0;
        mesDerniersTraites[i] = nullptr;
        mesAttentesDebuts[i].derniers.clear();
        mesAttentesDebuts[i].aJour = true;
        mesAttentesFins[i].derniers.clear();
        mesAttentesFins[i].aJour = true;
    }
    VideCombinaisons();
    mesAntecedentsPhrase = nullptr;
    // 5. Fixed antecedents: made with the analyser (the candidates on them
    // point at them until the sentence ends).
    return lexique;
}

Liste* Analyseur::NouvelleListe()
{
    // The list is built inside the main pool: never delete it, and drop every pointer to it when
    // Vide empties the pool.
    return new (monTas.get()) Liste(monTas.get());
}

bool Analyseur::PreparePhrase(IControleurAnalyse* controleur, CellulePhrase* cellule, const IterListe& position,
                              int nbJetons)
{
    // Refused before any member changes, so a rejected call leaves the earlier state intact. Zero
    // tokens are accepted.
    if (nbJetons < 0 || nbJetons > kMaxJetons) return false;
    if (!monTas) {
        // Makes the pools when Initialise has not run; it does not make the lexical analyser.
        monTas = std::make_unique<Tas>(kTasInitial, kTasBloc);
        monTasSecondaire = std::make_unique<Tas>(kTasSecondaire, kTasSecondaire);
    }
    monCtrlCorr = controleur;
    maCellule = cellule;
    maPosition = position;
    monNbJetons = static_cast<uint16_t>(nbJetons);
    MetsMarquePhrase(0, 0);
    monCandidat.nbJetons = nbJetons;
    monEtape = 0;
    estTerminee = 0;
    maMeilleureAnalyse = nullptr;
    monPoidsMin = 19;
    monSeuil = 112;
    monIndiceSeuil = 0;
    monNbNoeuds = 0;
    monNbNoeudsEllipse = 0;
    // Reads maCellule and monNbJetons, so it must come after both are set.
    MarqueSuitesSignes();
    mesFeuilles = NouvelleListe();
    std::fill(std::begin(mesDernieresFeuilles), std::end(mesDernieresFeuilles), nullptr);
    mesMotsAjoutes = NouvelleListe();
    mesNoeudsUniques = NouvelleListe();
    mesCopiesVirgule = NouvelleListe();
    mesAnalysesCompletes = NouvelleListe();
    mesAnalysesRejetees = NouvelleListe();
    mesNoeudsRefuses = NouvelleListe();
    VideIndexesTableau();
    VideCombinaisons();
    mesCombinaisonsCandidates = NouvelleListe();
    estRecuperationBloquee = 0;
    maPosRecuperation = -1;
    maListeEllipse = nullptr;
    monModeEllipse = 0;
    monCompteurEllipse = 0;
    monNbNoeudsCompletion = 0;
    maFonctionRequise = 0;
    estEllipseEnCours = 0;
    monSeuilCombinaisons = 0.0f;
    monScoreRetenuMinimal = std::numeric_limits<float>::max();
    monCurseur = 0;
    monNbTraitesBalayage = 0;
    AlloueCandidatsSauves(5);
    mesAntecedentsPhrase = nullptr;
    // The links of an earlier sentence were handed over or are dropped.
    mesLiensCellules.clear();
    // Start of the budget.
    monTravail = 0;
    // Starts from the thread's present total, so the readings of earlier sentences are not charged
    // to this one.
    mesLecturesVues = LecturesDuFil();
    monNbAnalysesReportees = 0;
    monDebutHorloge = maSourceHorloge != nullptr ? maSourceHorloge() : DonneHorloge();
    monDebutCpu = maSourceCpu != nullptr ? maSourceCpu() : DonneTempsCpuFil();
    return true;
}

uint8_t Analyseur::CorrigePhrase(IControleurAnalyse* controleur, CellulePhrase* cellule, const IterListe& position)
{
    // The chart has 512 positions: a longer cell is refused here rather
    // than trusted to the caller.
    const int nbJetons = cellule != nullptr ? cellule->monNbJetons : 0;
    // A null cell gets the same code as one with too many tokens.
    if (cellule == nullptr || !PreparePhrase(controleur, cellule, position, nbJetons)) return kAnalyseTropDeJetons;
    // Installed once the preparation has succeeded; its destructor restores the previous analyser
    // on every return below.
    Courant courant(this);
    // 3. Lexical stage (it feeds the leaves and looks for repetitions).
    uint8_t resultat = LanceEtapeLexicale();
    // 4-5.
    if (gArretAnalyse.load(std::memory_order_acquire)) return kAnalyseInterrompue;
    // A nonzero code from the lexical stage skips the parse and is what the caller receives.
    if (resultat == 0) resultat = Analyse();
    // 6-8.
    if (gArretAnalyse.load(std::memory_order_acquire)) return kAnalyseInterrompue;
    // A sentence that ran out of time still goes through the choice, like a finished one; any
    // other code skips it.
    if (resultat == kAnalyseFinie || resultat == kAnalyseTempsEcoule) ChoisitAnalyse();
    if (gArretAnalyse.load(std::memory_order_acquire)) return kAnalyseInterrompue;
    return resultat;
}

void Analyseur::TerminePhrase()
{
    // Also drops the cell links, so the caller must take them with PrendsLiensCellules first.
    Vide();
    if (monAnalex) monAnalex->TerminePhrase();
}

void Analyseur::VideIndexesTableau()
{
    // Called when a sentence is prepared and again when it is cleared, so that no index answers
    // with nodes of an earlier sentence.
    monIndexDebuts.Vide();
    monIndexDerniersFils.Vide();
    VideIndex(monIndexCompletes);
    VideIndex(monIndexRejetees);
    VideIndex(monIndexRefuses);
    mesJetonsExacts.clear();
    sontJetonsExactsAJour = false;
    mesAnalysesHomophones.clear();
    monAppuiFortHomophone = -1;
    mesPartenairesLus.clear();
    maListeLue = nullptr;
    mesLusDeListe = nullptr;
    mesEssaisEllipseVides.clear();
    monMemoFaitsMots.Vide();
}

void Analyseur::MarqueSuitesSignes()
{
    // Cleared before the early return, so a sentence without token text has no runs and
    // EstPaireAdmiseDansSuite restricts nothing in it.
    std::fill(std::begin(mesSuitesSignes), std::end(mesSuitesSignes), uint16_t{0});
    if (maCellule == nullptr || maCellule->mesJetons == nullptr || maCellule->monTexteJetons == nullptr) return;
    // The smallest of the three bounds keeps the loop inside both the cell's tokens and the array.
    const int n = std::min<int>({monNbJetons, maCellule->monNbJetons, kNbPositions});
    // The sign byte of a token, 0 when it is not a lone sign.
    const auto signe = [this](int t) -> unsigned char {
        // Only a one-byte token whose class lies strictly between digit and blank counts. The
        // position is checked against the text length before the byte is read.
        const JetonPhrase& j = maCellule->mesJetons[t];
        if (j.longueurCopie != 1 || j.debutCopie < 0 || j.debutCopie >= maCellule->maLongueurJetons) return 0;
        const char c = maCellule->monTexteJetons[j.debutCopie];
        const uint8_t classe = ClasseCar(c);
        return classe > kClasseChiffre && classe < kClasseBlanc ? static_cast<unsigned char>(c) : 0;
    };
    // Each long enough run gets its own number, and 0 means none. Were kLongueurSuiteSignes 3, the
    // tokens "a - - - ! ! ! -" would give 0 1 1 1 2 2 2 0, so two touching runs stay distinct.
    uint16_t numero = 0;
    for (int t = 0; t < n;) {
        const unsigned char c = signe(t);
        int fin = t + 1;
        while (c != 0 && fin < n && signe(fin) == c) ++fin;
        if (c != 0 && fin - t >= kLongueurSuiteSignes) {
            ++numero;
            std::fill(mesSuitesSignes + t, mesSuitesSignes + fin, numero);
        }
        t = fin;
    }
}

bool Analyseur::EstPaireAdmiseDansSuite(const SArbre* gauche, const SArbre* droite) const
{
    // The span covered by both nodes together, with the end excluded. The order of the arguments
    // does not matter here, but it does in the final test, which wants the left node first.
    const int debut = std::min(gauche->DonneDebut(), droite->DonneDebut());
    const int fin = std::max(gauche->DonneFin(), droite->DonneFin());
    // This filter only restricts pairs inside a run; a span it cannot look up is let through.
    if (debut < 0 || fin <= debut || fin > monNbJetons) return true;
    const uint16_t suite = mesSuitesSignes[debut];
    // Comparing the first and last tokens is enough: a run is contiguous and its number is not
    // reused in the sentence, so equal numbers mean that the whole span lies in one run.
    if (suite == 0 || mesSuitesSignes[fin - 1] != suite) return true;
    // Inside the run: the chain from its first sign, and the next sign.
    const bool debutDeSuite = debut == 0 || mesSuitesSignes[debut - 1] != suite;
    // In a run over tokens 4 to 9, a left node 4-7 with the childless node 7-8 is admitted, while
    // 5-6 with 6-7 is refused because it does not start at the first sign. A run is thus joined in
    // one way, sign by sign from the left, instead of in every possible grouping.
    return debutDeSuite && gauche->DonneDebut() == debut && droite->DonneNbFils() == 0 &&
           droite->DonneDebut() == gauche->DonneFin() && droite->DonneFin() == fin && fin - droite->DonneDebut() == 1;
}

void Analyseur::Vide()
{
    // Comes first, while the antecedents and nodes of the sentence still exist.
    VideAnaphores(&mesAnaphores);
    // One more than the token count, since a node's end can equal that count. It must be read
    // before monNbJetons is set to 0 below.
    const int n = monNbJetons + 1;
    for (int i = 0; i < n && i < kNbPositions; ++i) {
        mesDebuts[i] = nullptr;
        mesFins[i] = nullptr;
        mesNbTraites[i] = 0;
        mesSuitesSignes[i] = 0;
        mesDerniersTraites[i] = nullptr;
        mesAttentesDebuts[i].derniers.clear();
        mesAttentesDebuts[i].aJour = true;
        mesAttentesFins[i].derniers.clear();
        mesAttentesFins[i].aJour = true;
    }
    mesCellulesRerangees.clear();
    monNoeudRerange = nullptr;
    // The lists are forgotten, not deleted: their memory belongs to the pool emptied at the end.
    mesFeuilles = mesMotsAjoutes = mesNoeudsUniques = mesCopiesVirgule = nullptr;
    std::fill(std::begin(mesDernieresFeuilles), std::end(mesDernieresFeuilles), nullptr);
    mesAnalysesCompletes = mesAnalysesRejetees = mesNoeudsRefuses = nullptr;
    VideIndexesTableau();
    VideCombinaisons();
    maListeEllipse = nullptr;
    maMeilleureAnalyse = nullptr;
    mesAntecedentsPhrase = nullptr;
    mesLiensCellules.clear();
    maCellule = nullptr;
    // Lets go of the caller's list, which need not outlive the sentence.
    maPosition = IterListe(nullptr);
    monNbJetons = 0;
    monCandidat.nbJetons = 0;
    // The snapshots live outside the pools; they are dropped with the
    // sentence all the same.
    monCandidat.AlloueCandidatsSauves(0);
    // The pools are emptied last, once the members above no longer point into them.
    if (monTas) monTas->Vide();
    if (monTasSecondaire) monTasSecondaire->Vide();
}

// ---------------------------------------------------------------------------
// Anaphora and controller

void Analyseur::AjouteAnaphore(Anaphore* anaphore)
{
    // The anaphora stays in mesAnaphores until Vide; null is ignored.
    if (anaphore != nullptr) mesAnaphores.AjouteFin(anaphore);
}

void Analyseur::RetientLienCellules(CellulePhrase* cellule, CellulePhrase* autre)
{
    // Links to null or from a cell to itself are dropped; a link given twice is kept twice.
    if (cellule != nullptr && autre != nullptr && cellule != autre) mesLiensCellules.emplace_back(cellule, autre);
}

std::vector<std::pair<CellulePhrase*, CellulePhrase*>> Analyseur::PrendsLiensCellules()
{
    std::vector<std::pair<CellulePhrase*, CellulePhrase*>> liens;
    // The swap leaves the member empty, so a second call returns nothing until new links are kept.
    liens.swap(mesLiensCellules);
    return liens;
}

Anaphore* Analyseur::DonneAnaphoreProposition()
{
    if (!monAntecedentProposition) return nullptr;
    auto* anaphore = new Anaphore(monAntecedentProposition.get(), false, 0);
    AjouteAnaphore(anaphore);
    return anaphore;
}

void Analyseur::AjouteAnaphoreSansAntecedent()
{
    AjouteAnaphore(new Anaphore(monAntecedentAbsent.get(), false, 0));
}

void Analyseur::AnalysePhrasesSuivantes(int nombre, Liste* resultat)
{
    if (mesAntecedentsPhrase != nullptr) {
        IterListe it(mesAntecedentsPhrase);
        void* v = nullptr;
        while (it.Suivant(&v)) {
            if (v == nullptr) continue;
            // The same object goes into resultat and mesAnaphores. The caller must not free what
            // it finds in resultat, nor use it after Vide.
            auto* a = new Anaphore(static_cast<Antecedent*>(v), false, 0);
            if (resultat != nullptr) resultat->AjouteFin(a);
            mesAnaphores.AjouteFin(a);
        }
    }
    if (monCtrlCorr != nullptr && nombre > 0) {
        // The controller gets the address of a copy, so moving it leaves maPosition on the current
        // sentence for TermineAnalysePhrases.
        IterListe position = maPosition;
        monCtrlCorr->AjouteAntecedentsPrecedents(this, &position, nombre, resultat);
    }
}

void Analyseur::TermineAnalysePhrases(int nombre, Liste* liste, bool drapeau)
{
    if (monCtrlCorr != nullptr) monCtrlCorr->TermineAnalysePhrases(this, maPosition, nombre, liste, drapeau);
}

bool Analyseur::AccepteCorrectionDetection()
{
    // Without a controller the answer is no.
    return monCtrlCorr != nullptr && monCtrlCorr->AccepteCorrectionDetection();
}

int Analyseur::EstDebutDeLigne() const
{
    return maCellule != nullptr && maCellule->estDebutDeLigne ? 1 : 0;
}

bool Analyseur::ASautsApres() const
{
    return maCellule != nullptr && maCellule->mesSautsApres > 0;
}

void Analyseur::VideDrapeauxCombinaisons()
{
    estCombinaisonAjoutee = 0;
    estRafraichissementDemande = 0;
}

Liste* Analyseur::DonneDebuts(int jeton) const
{
    // A position outside the chart gives null, just like one where no list has been made, so
    // callers must test the result in both cases.
    return jeton >= 0 && jeton < kNbPositions ? mesDebuts[jeton] : nullptr;
}

Liste* Analyseur::DonneFins(int jeton) const
{
    return jeton >= 0 && jeton < kNbPositions ? mesFins[jeton] : nullptr;
}

int Analyseur::DonneNbTraites(int jeton) const
{
    // Outside the chart the count is 0, as for a position not yet treated.
    return jeton >= 0 && jeton < kNbPositions ? mesNbTraites[jeton] : 0;
}
