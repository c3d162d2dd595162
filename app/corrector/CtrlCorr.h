#pragma once
// The controller of one text under correction: it owns the text's sentence
// cells in reading order, hands them out one at a time to the analysis
// workers, runs the per-sentence pipeline on the worker that took a cell
// (display record prepared, analysis by the thread's analyser, record
// completed, waiters woken) and answers the analyser's and the cells'
// questions about the text. The corrector controller and the engine
// framework's controller derive it; the base never touches a window.
//
// It also keeps the pairing records of each block of host text, the order
// of host positions, and the re-synchronisation of cells with an edited text
// by the sequence difference.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "app/corrector/sStats.h"
#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "base/threads/DMutex.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/words/ICtrlCellules.h"
#include "settings/Prefs.h"

class Affichage;
class Analyseur;
class CellulePhrase;
class IterListe;
class Liste;
class ListeD;
class SArbre;
class Souligne;
class Tas;

// A quoted passage of the corrector's text: character offsets, debut <= fin.
struct sPlageCitation {
    std::int32_t debut = 0;
    std::int32_t fin = 0;
};

class CtrlCorr : public ICtrlCellules, public IControleurAnalyse {
public:
    // The longest sentence given to the analyser, in tokens.
    static constexpr std::int16_t kMaxJetonsAnalyses = 511;
    // Pools of the delimiters and of the cached dictionary results.
    static constexpr std::uint64_t kTasDelimiteurs = 8192;
    static constexpr std::uint64_t kTasResultats = 2048;
    // Size of an underline record in the caller's pool.
    static constexpr std::int32_t kTailleSouligne = 24;
    // The repetition distance in words without a settings store.
    static constexpr std::int32_t kDistanceRepetitions = 50;
    // The prism of the quoted passages.
    static constexpr std::uint16_t kPrismeCitations = 204;

    // Idle: no cells, no delimiters until NouvelleListeDelimiteurs.
    CtrlCorr();
    // Deletes every cell (EnlevePhrases) then the controller's lists and
    // pools.
    ~CtrlCorr() override;
    CtrlCorr(const CtrlCorr&) = delete;
    CtrlCorr& operator=(const CtrlCorr&) = delete;

    // ---- Operations the derived controllers may replace, in slot order

    // The paired delimiters of the text (null before the first
    // NouvelleListeDelimiteurs).
    virtual Liste* DonneListeDelimiteurs();
    // Whether the host accepts corrections of detections: no in the base.
    bool AccepteCorrectionDetection() override;
    // Hands one complete analysis of the cell, with the weight byte the
    // analyser computed, to the cell's display record
    // (Affichage::EnregistreAnalyse; also called NoteArbre).
    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t rapportPoids) override;
    // No paired delimiter straddles a boundary of the range between a and b.
    virtual bool IntervalleEstEquilibre(std::int32_t a, std::int32_t b);
    // A cell is left to hand out.
    virtual bool RestePhrasesADistribuer();
    // Antecedent candidates of the n sentences before the cursor's cell,
    // each one appended to `liste` and given to the analyser; returns n.
    std::int32_t AjouteAntecedentsPrecedents(Analyseur* analyseur, IterListe* curseur, std::int32_t n,
                                             Liste* liste) override;
    // The candidates of the n-th sentence before the cursor's cell, unless a
    // break lies between (all of them anyway with `tout`).
    std::int32_t AjouteAntecedentsPhrase(Analyseur* analyseur, IterListe* curseur, std::int32_t n, Liste* liste,
                                         bool tout) override;
    // One step of an analysis worker (also called AnalysePhraseSuivante):
    // false at once under a stop or when
    // nothing is left; else the next cell handed out is analysed and the
    // answer is "no stop was asked".
    virtual bool AnalyseProchainePhrase();
    // The cell's result-ready byte back to 0: nothing more to show here.
    virtual void ApresAnalysePhrase(CellulePhrase* cellule);
    // The quoted passages that end in the shown sentence `affichage` (with
    // `tout`, also those its opening marks begin): a pair of quotation marks
    // read as such in both shown sentences gives a span from the one mark's
    // word to the other's, appended to mesCitations and to `sortie` and
    // counted under kPrismeCitations. Display side, on complete sentences.
    virtual void CalculeCitations(Liste* sortie, Affichage* affichage, bool tout);
    // The per-sentence pipeline on the worker that took the cell (also
    // called AnalyseUnePhrase). An
    // exception out of it completes the cell without analysis, wakes its
    // waiters, writes a log line naming the sentence and is reported
    // through SignaleErreur, SignaleMemoirePleine or SignaleErreurIndefinie;
    // the worker goes on.
    virtual void TraitePhrase(CellulePhrase* cellule, IterListe* curseur);
    // A window-less underline record (SouligneLib) in the given pool, kind
    // (low four bits), sentence and token set, state 0, listed and erased.
    virtual Souligne* CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton);
    // Deletes every cell, restarts the hand-out, no sentences (also called
    // VideListePhrases).
    virtual void EnlevePhrases();
    virtual std::int32_t DonneTailleSouligne();
    // The displayable sentences after (versLAvant) or before the cursor's
    // record, up to the repetition distance in words, within the block (a
    // sentence closing its block is that block's last) and, unless
    // `franchirParagraphes`, within the paragraph; those before
    // `depart` (when given) are passed over. True when the distance was
    // reached, false when the records ran out or a border stopped the walk.
    virtual bool CollecteVoisines(Liste* sortie, IterListe* curseur, bool versLAvant, bool franchirParagraphes,
                                  Affichage* depart);
    // Whether the word at the token of a shown sentence (its text as
    // written, without trailing blanks) occurs nowhere earlier in the text:
    // in no earlier sentence, nor before the token in its own.
    virtual bool EstPremiereOccurrence(const Affichage* affichage, std::int16_t jeton) const;
    // The sentences before `cellule` that EstPremiereOccurrence looks at, in
    // text order: here every earlier sentence of the list.
    virtual std::vector<const CellulePhrase*> DonnePhrasesAvant(const CellulePhrase* cellule) const;
    // Whether `cellule` is the last sentence of the text (its display then
    // adds no separator after it): here the last of the list.
    virtual bool EstDernierePhrase(const CellulePhrase* cellule) const;
    // Failure reports of the analysis: nothing in the base.
    virtual void SignaleErreurIndefinie() {}
    virtual void SignaleMemoirePleine() {}
    virtual void SignaleErreur(std::int32_t /*code*/) {}
    // The analysis of the whole text has been shown: nothing in the base.
    virtual void FinAnalyse(bool /*drapeau*/) {}
    // Completes the cell's display record and marks the cell analysed with
    // a new result to show, waking its waiters (also called TerminePhrase).
    virtual void TermineAnalysePhrase(CellulePhrase* cellule);
    // The hand-out back to the first cell (also called RepositionneAuDebut).
    virtual void RecommenceDistribution();
    // A new empty delimiter list in the emptied delimiter pool (also called
    // VideListeSegments); the split fills it through AppaireMarquesTexte
    // (also called MarqueSegments, ApparieDelimiteurs).
    virtual void NouvelleListeDelimiteurs();
    // Called at the end of RecommenceDistribution: nothing in the base.
    virtual void ApresRecommencement(CellulePhrase** /*phraseADistribuer*/, ListeD* /*phrases*/) {}
    // Resets the statistics of the text; the quotation spans are forgotten
    // with `tout`, else counted again under their prism.
    virtual void VideStatistiques(bool tout);
    // Adds (apres - avant) to the statistics of the text; keys whose count
    // falls to 0 stay in the frequency tables.
    virtual void AjouteDifferenceStatistiques(const sStats& avant, const sStats& apres, bool drapeau);
    // Makes the cell's display record when it has none and, for a sentence
    // to analyse, prepares its analysis pool and lists.
    virtual void PreparePhrase(CellulePhrase* cellule, bool analysable);
    // The hand-out (also called DonnePhraseSuivante): the next cell not yet
    // analysed, with a copy of the hand-out cursor standing on it; false
    // when none is left.
    virtual bool DonneProchainePhrase(CellulePhrase** cellule, IterListe* curseur);

    // ---- Cells

    // Appends a cell the controller owns from then on (the derived
    // controller's split); the count follows.
    void AjoutePhrase(CellulePhrase* cellule);
    ListeD* DonneListePhrases() const { return maListePhrases; }
    // The display record of a cell, or null.
    static Affichage* DonneAffichage(const CellulePhrase* cellule);
    std::int32_t DonneNbPhrasesDistribuees() const;
    // The analysis started from the first sentence, every worker of the
    // pool serving this controller; AttendsFinAnalyse returns once each
    // sentence is treated, and serves the controller served before again.
    void LanceAnalyse();
    void AttendsFinAnalyse();
    // The cells whose analysis spent the sentence's budget (a partial
    // analysis or none was reported), since the controller was made.
    std::int64_t DonneNbPhrasesBudgetEpuise() const { return mesPhrasesBudgetEpuise.load(std::memory_order_relaxed); }

    // ---- Pairing records of the blocks of host text

    // Pairs the marks of the block of host text that starts at `debut` and
    // keeps its records for the cells that lie in it (a block at the same
    // start is replaced).
    void PrepareMarquesBloc(const char* texte, std::int32_t longueur, std::int32_t debut);
    // Forgets every block's records.
    void OublieMarques();
    // The records of the block that holds the cell, else the text's
    // delimiters.
    Liste* DonneListeDelimiteurs(const CellulePhrase& cellule) override;
    int ComparePositions(std::int32_t a, std::int32_t b) const override;
    // Whether the host can hold a thin space: false until the host says
    // so (MetsEspaceFineDisponible).
    bool EspaceFineDisponible() const override { return monEspaceFine.load(std::memory_order_relaxed); }
    void MetsEspaceFineDisponible(bool oui) { monEspaceFine.store(oui, std::memory_order_relaxed); }

    // ---- Stop

    // Cells outside the controller's list whose waits a stop must wake too
    // (the controller does not own them).
    void AjouteCellule(CellulePhrase* cellule);
    void EnleveCellule(CellulePhrase* cellule);
    // Sets the stop flag, then wakes the waiters of every cell.
    void ArreteTravailleurs();
    // Clears the stop flag before new analyses.
    void RelanceTravailleurs();

    // ---- Re-synchronisation

    // The index among `anciennes` of the first old sentence that the new
    // text is a version of, trying the indices at increasing distance before
    // and after `depart`, within [borneMin, borneMax]; tolerant only during
    // the first three tries and when asked. -1 when none.
    static int ChercheSemblable(const char* nouveau, const std::vector<std::string>& anciennes, int depart,
                                int borneMin, int borneMax, bool tolerant);
    // For each new sentence, the index of the old one it continues, or -1:
    // the sequence difference over whole sentences, with a sentence-by-
    // sentence search when fewer than 30 % found a counterpart and at most
    // three are left.
    static std::vector<std::int32_t> ApparieListesPhrases(const std::vector<std::string>& anciennes,
                                                          const std::vector<std::string>& nouvelles);

    // ---- Fields, in the order of the record

    ListeD* maListePhrases = nullptr;
    IterListe* monCurseur = nullptr;
    CellulePhrase* maPhraseADistribuer = nullptr;
    bool jeSuisEnPreparation = false;
    std::int32_t monNbPhrases = 0;
    std::int32_t monNbPhrasesDistribuees = 0;
    Liste* mesDelimiteurs = nullptr;
    Tas* monTasDelimiteurs = nullptr;
    Tas* monTasResultats = nullptr;
    sStats mesStats;
    // sPlageCitation records (new), freed by a full statistics reset and by
    // the destructor.
    Liste* mesCitations = nullptr;
    // Spellings of the counted words the dictionary does not give.
    bdx::TableHache<int, UniChaine> maTableGraphies{113, 0.8f};
    // The dictionary result of each counted word, owned: deleted by a
    // statistics reset and by the destructor.
    bdx::TableHache<sNoMotCateg, const InterfaceAnalexAbs::MotResultat*> maTableResultats{113, 0.8f};
    // {typo, alertes, ambig, hiatus} of the documents, then of the mail.
    _ReglagesRapides mesReglagesRapides[2];
    std::uint8_t monJeuReglages = 0;
    // Adds the written form (Mac Roman) of a word number to maTableGraphies
    // when the table does not hold it yet: one find-or-insert under the
    // table's writer lock, so that two workers recording the same number
    // keep one entry (the first form).
    void NoteGraphie(std::int32_t numero, const char* forme);

    // Guards monCurseur, maPhraseADistribuer and monNbPhrasesDistribuees.
    mutable bdx::DMutex monMutex;

private:
    // The controller served when LanceAnalyse was called.
    CtrlCorr* monCtrlAvantAnalyse = nullptr;
    // Completes a cell whose analysis threw: no analysis, text rebuilt,
    // marked analysed, waiters woken, the failure logged and reported.
    void CompleteApresEchec(CellulePhrase* cellule, Analyseur* analyseur);
    // The log line and the report of the exception being handled.
    void SignaleExceptionCourante(const CellulePhrase* cellule);
    // Deletes every cached dictionary result and empties every slot of
    // maTableResultats.
    void LibereResultats();

    struct Bloc {
        std::int32_t debut;
        std::int32_t fin;
        Liste* marques;
    };
    std::vector<Bloc> mesBlocs;
    Tas* monTasMarques;
    std::mutex monMutexCellules;
    std::vector<CellulePhrase*> mesCellules;
    std::atomic<std::int64_t> mesPhrasesBudgetEpuise{0};
    std::atomic<bool> monEspaceFine{false};
};
