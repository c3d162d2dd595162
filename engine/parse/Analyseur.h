#pragma once
// The syntactic analyser of one analysis worker thread. It owns the thread's
// lexical analyser and the pools in which the readings, nodes and lists of a
// sentence live, and runs one sentence at a time: the lexical stage, then a
// best-first agenda over a chart of nodes in which adjacent nodes combine
// under the binary rules, and the report of the best analysis (or of the best
// cover of the sentence when no complete analysis is found in time).
//
// Rule code reaches the analyser of its own thread through
// DonneAnalyseurCourant; the candidate state that the rule conditions and
// node builders read and write (CandidatArbre) lives inside it and is made
// current on the thread while the analyser works.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/EnsembleCellules.h"
#include "engine/parse/IndexNoeudsParCle.h"
#include "engine/parse/MemoFaitsMots.h"
#include "engine/parse/RefusRegle.h"
#include "engine/words/ReceveurTrace.h"

class Analex;
struct CadreCombinaison;
class Antecedent;
class Coordonnant;
class Anaphore;
class CellulePhrase;
class IControleurAnalyse;
class IndexReglesParPaire;
class Mot;
class SArbre;
class Tas;
struct RegleBinaire;
struct ServicesAnalyseur;
struct TableDrapeauxFonctions;
namespace combi2 {
class CombiAnalyse;
class MotCombi;
}  // namespace combi2

// Result codes of a sentence.
enum : uint8_t {
    kAnalyseFinie = 0,
    kAnalyseTempsEcoule = 2,
    kAnalyseInterrompue = 3,
    kAnalyseEtapesFinies = 5,
    // A cell of 512 tokens or more (the chart has 512 positions).
    kAnalyseTropDeJetons = 6,
};

// An analysis stopped inside a recursion (the completion of gapped
// coordinations): thrown with the result code, caught by the pass that
// started the recursion.
struct tErrAnalyse {
    uint8_t valeur;
};

class Analyseur : public ReceveurTrace {
public:
    static constexpr int kNbPositions = 512;
    static constexpr int kMaxJetons = kNbPositions - 1;

    // Time sources in sixtieths of a second (the thread's CPU time and a
    // wall clock); replaceable for one analyser.
    using SourceTemps = uint32_t (*)();
    static uint32_t DonneTempsCpuFil();
    static uint32_t DonneHorloge();

    // The pair indicator: set after a rule whose candidate gave the new
    // entry its mark, cleared for each new pair.
    bool AIndicateurPaire() const { return monOctetPaire != 0; }

    // Makes this analyser (and its candidate state) current on the calling
    // thread for the guard's lifetime; the previous ones come back after.
    class Courant {
    public:
        explicit Courant(Analyseur* analyseur);
        ~Courant();
        Courant(const Courant&) = delete;
        Courant& operator=(const Courant&) = delete;

    private:
        Analyseur* monPrecedent;
        CandidatArbre* monCandidatPrecedent;
    };

    Analyseur();
    ~Analyseur() override;
    Analyseur(const Analyseur&) = delete;
    Analyseur& operator=(const Analyseur&) = delete;

    // Builds the process-wide tables once (whichever worker comes first) and
    // this analyser's lexical analyser, pools and fixed antecedents. Answers
    // whether the lexical analyser found its lexicon (without one the
    // analyser still parses leaves given to it).
    bool Initialise();
    // The process-wide part of Initialise alone (category classes, function
    // flags, rule-pair index, the lexical stage's services): built by the
    // first caller, the others wait until it is complete.
    static void InitialiseTables();

    // One sentence: the lexical stage, the parse and the report. Result:
    // kAnalyseFinie, kAnalyseTempsEcoule (a partial analysis was reported
    // when no complete one was), kAnalyseInterrompue, kAnalyseTropDeJetons,
    // or a non-zero value from the lexical stage. TerminePhrase follows in
    // every case.
    uint8_t CorrigePhrase(IControleurAnalyse* controleur, CellulePhrase* cellule, const IterListe& position);
    // Prepares the per-sentence state for a sentence of `nbJetons` tokens
    // (CorrigePhrase's first step; drivers that feed leaves themselves call
    // it directly). False when nbJetons is outside 0 to kMaxJetons.
    bool PreparePhrase(IControleurAnalyse* controleur, CellulePhrase* cellule, const IterListe& position, int nbJetons);
    void TerminePhrase();
    void Vide();
    // 3 when the stop flag (gArretAnalyse) is set, 2 when the sentence's
    // budget is spent, else 0. The budget is the CPU time limit
    // gTempsMaxParPhrase, or, when a work budget is set for the process,
    // that many steps of work (the same answer on a loaded machine) and
    // that many nodes filed over kEtapesParNoeudFile.
    uint8_t VerifieTemps();
    // Under a work budget, a sentence also stops once it has filed a node
    // for every this many steps of the budget: a chart that large is
    // exploding (under the check program's 2,000,000 steps, 31,250 nodes,
    // three times what the heaviest sentences of real prose file, about
    // 10,600 with the rule base, while a word repeated thirty times files
    // them within 300,000 steps), and stopping it there spares it most of
    // the time its steps would take.
    static constexpr uint64_t kEtapesParNoeudFile = 64;
    // VerifieTemps at one call in 16 (0 at the others): the test of the
    // budget where the work is done, pair after pair, node after node.
    uint8_t VerifieTempsParIntervalles() { return (++monNbAppelsTemps & 15) == 0 ? VerifieTemps() : 0; }
    void MetsSourcesTemps(SourceTemps horloge, SourceTemps cpu);
    // The work budget of a sentence for every analyser of the process, in
    // steps (a pair of nodes tried, a leaf filed, a comparison of the
    // repetition search); 0, the default, keeps the clock budget.
    static void MetsBudgetTravail(uint64_t etapes);
    static uint64_t DonneBudgetTravail();
    // The steps of work of the current sentence (counted in both modes).
    void CompteTravail(uint32_t etapes = 1) { monTravail += etapes; }
    // Adds to the work the readings the list searches of this thread read
    // since the last count (VerifieTemps does it first): the rule
    // conditions' searches of the reading lists and their walks of a word's
    // other readings (Analex::DonneLecturesLues and
    // DonneLecturesParcourues), a step for every kLecturesParEtape readings
    // (a reading tested costs about that part of a pair tried with its
    // rules). The walks of the other readings weigh little on prose (at
    // most about 7,700,000 readings, 240,000 steps, for a sentence of the
    // French corpus, whose heaviest sentences count below 500,000 steps with
    // the rule base), but on a sentence of garbled words, each read many
    // ways, they are most of its time: 385 million readings for the 12
    // tokens of «r´s rr e v a ec s9√®», more than a second uncounted.
    void CompteLecturesLues();
    static constexpr uint64_t kLecturesParEtape = 32;
    uint64_t DonneTravail() const { return monTravail; }
    // Whether a node's list of the coordinations that may take it as their
    // conjunct holds `coordination`, a step of work for every four cells
    // read. Those lists only grow (a coordination is appended once, nothing
    // leaves them) and live as long as the sentence: the last answer stands
    // while its list has the same length, and the rules of one pair ask the
    // same question of the same list.
    bool EstPartenairePermis(Liste* liste, const SArbre* coordination);

    // ---- Candidate state ----
    CandidatArbre& DonneCandidat() { return monCandidat; }
    void ReinitialiseCandidat() { monCandidat.Reinitialise(); }
    void AlloueCandidatsSauves(std::size_t n) { monCandidat.AlloueCandidatsSauves(n); }
    void AssureCandidatsSauves(std::size_t n) { monCandidat.AssureCandidatsSauves(n); }
    void VideCandidatsSauves() { monCandidat.VideCandidatsSauves(); }

    // ---- Anaphora support ----
    void AjouteAnaphore(Anaphore* anaphore);
    // A new non-owning candidate on the fixed "une proposition" description,
    // registered in the analyser's list (which deletes it after the
    // sentence).
    Anaphore* DonneAnaphoreProposition();
    void AjouteAnaphoreSansAntecedent();
    // The candidates of a pronoun (also called DonneCandidats): a new
    // candidate at distance 0 for every description of the current sentence,
    // then the controller's copies of those of the `nombre` previous
    // sentences (AjouteAntecedentsPrecedents); each one appended to
    // `resultat` and registered in the analyser's list.
    void AnalysePhrasesSuivantes(int nombre, Liste* resultat);
    void TermineAnalysePhrases(int nombre, Liste* liste, bool drapeau);
    Liste* DonneAnaphores() { return &mesAnaphores; }
    void MetsAntecedentsPhrase(Liste* antecedents) { mesAntecedentsPhrase = antecedents; }
    Liste* DonneAntecedentsPhrase() const { return mesAntecedentsPhrase; }
    // A link between two sentence cells found while analysing (a pronoun of
    // one resolved to a referent of the other). It is kept with the analysis
    // and made by the controller when it takes the sentence over, never from
    // the worker, for another worker may be linking the same cell.
    void RetientLienCellules(CellulePhrase* cellule, CellulePhrase* autre);
    // The links kept since the sentence's analysis started, handed over
    // once (the analyser forgets them); the controller makes them.
    std::vector<std::pair<CellulePhrase*, CellulePhrase*>> PrendsLiensCellules();
    // The mark of the sentence under analysis: a flag byte and a counter,
    // both 0 when a sentence starts (the stage that marks a sentence sets
    // them).
    void MetsMarquePhrase(uint8_t drapeau, uint16_t compteur)
    {
        monDrapeauPhrase = drapeau;
        monCompteurPhrase = compteur;
    }
    uint8_t DonneDrapeauPhrase() const { return monDrapeauPhrase; }
    uint16_t DonneCompteurPhrase() const { return monCompteurPhrase; }
    Antecedent* DonneAntecedentProposition() const { return monAntecedentProposition.get(); }
    Antecedent* DonneAntecedentAbsent() const { return monAntecedentAbsent.get(); }

    bool AccepteCorrectionDetection();
    int EstDebutDeLigne() const;
    bool ASautsApres() const;
    void VideDrapeauxCombinaisons();

    // ---- Word combinations retained during the parse ----
    // Offered analyses are filed under every token of their first span (the
    // sentence pool's lists, or the secondary lists in `secondaire`); in the
    // main lists, during the first 7 recovery steps, one above the threshold
    // or a bare candidate (flag 256) also becomes a candidate. `change` is
    // set when the candidates changed.
    void AjouteCombinaison(combi2::CombiAnalyse* analyse, bool secondaire, bool* change);
    void RetireCombinaison(combi2::CombiAnalyse* analyse, bool secondaire, bool* change);
    // The equal analysis filed under the first token of its first span.
    combi2::CombiAnalyse* ChercheCombinaison(const combi2::CombiAnalyse* analyse, bool secondaire) const;
    // A copy in the sentence pool (the second pool in `secondaire`).
    combi2::CombiAnalyse* CopieCombinaison(const combi2::CombiAnalyse* analyse, bool secondaire);
    // The analyses filed under the first token of a word.
    void AjouteCombinaisonMot(combi2::CombiAnalyse* analyse, int jeton);
    void RetireCombinaisonMot(combi2::CombiAnalyse* analyse, int jeton);
    Liste* DonneCombinaisonsMot(const Mot* mot) const;
    // Recomputes the retained analyses, winners and combination words.
    void RetientCombinaisons();
    // Applies a changed retained set to the chart and to the recorded
    // analyses; `change` is set when something was re-admitted.
    void VerifieNoeudsCombinaisons(bool* change);
    void VerifieAnalysesCombinaisons(bool* change);
    // Tests of the nodes against the retained set.
    bool MotCompatibleCombinaisons(Mot* mot) const;
    bool SpanCompatibleCombinaisons(int debut, int fin, const combi2::CombiAnalyse* analyse, SArbre* noeud,
                                    uint8_t drapeaux) const;
    bool RelationCompatibleCombinaisons(uint16_t fonction, SArbre* noeud, SArbre* autre) const;
    bool PaireCompatibleCombinaisons(SArbre* noeud, SArbre* autre, uint16_t fonction) const;
    // Per-sentence state read by the pair analysis and the tests.
    Liste* DonneCombinaisonsCandidates() const { return mesCombinaisonsCandidates; }
    Liste* DonneCombinaisonsParJeton(int jeton) const { return ListeCombinaisons(mesCombinaisonsParJeton, jeton); }
    Liste* DonneCombinaisonsSecondaires(int jeton) const
    {
        return ListeCombinaisons(mesCombinaisonsSecondaires, jeton);
    }
    Liste* DonneMotsCombines(int jeton) const { return ListeCombinaisons(mesMotsCombinesParJeton, jeton); }
    Liste* DonneRetenues(int jeton) const { return ListeCombinaisons(mesRetenuesParJeton, jeton); }
    combi2::CombiAnalyse* DonneGagnante(int jeton) const
    {
        return jeton >= 0 && jeton < kNbPositions ? mesGagnantesParJeton[jeton] : nullptr;
    }
    float DonneSeuilCombinaisons() const { return monSeuilCombinaisons; }
    void MetsSeuilCombinaisons(float seuil) { monSeuilCombinaisons = seuil; }
    float DonneScoreRetenuMinimal() const { return monScoreRetenuMinimal; }
    bool EstCombinaisonAjoutee() const { return estCombinaisonAjoutee != 0; }
    bool EstRetraitRequis() const { return estRetraitRequis != 0; }
    bool EstReadmissionRequise() const { return estReadmissionRequise != 0; }
    // One combination step of the recovery schedule (steps 2, 4, 6 use the
    // limits 200, 1200 and none); 1 when something changed.
    uint8_t RelacheCombinaisons();
    // The check of a node filed with a dependant; 0 refuses.
    uint8_t VerifieNouveauNoeud(SArbre* noeud, uint8_t validation, SArbre* dependant);
    // The start tokens of words that carry alternative lists and took part
    // in a scored pair.
    void NoteDebutMotAlternatives(int jeton);
    Liste* DonneDebutsMotsAlternatives() const { return mesDebutsMotsAlternatives; }

    // ---- Pair step, filing and leaves ----
    // A run of identical signs (commas, hyphens, semicolons, brackets…) of
    // at least this many tokens is parsed as one chain: inside the run, a
    // node is paired only with the leaf of the next sign, and only when it
    // starts where the run starts. The signs of a run would otherwise
    // combine in exponentially many ways, none saying more than another.
    // Three stays below it: an ellipsis written with three points.
    static constexpr int kLongueurSuiteSignes = 4;
    // Whether the pair may be tried: always, unless both lie inside one run
    // of identical signs and they are not the run's chain and its next
    // sign.
    bool EstPaireAdmiseDansSuite(const SArbre* gauche, const SArbre* droite) const;
    uint8_t EssaiePaire(SArbre* gauche, SArbre* droite);
    // A right node on a coordination list that does not hold the left one:
    // EssaiePaire tries none of the pair's rules (see there).
    bool EstHorsDeLaListeDroite(SArbre* gauche, SArbre* droite);
    // Why the rules do not join a pair of adjacent nodes of this sentence's
    // chart, asked once its analysis is over (a report of where a partial
    // analysis breaks): `admise` false when EssaiePaire would refuse the
    // pair before its rules (inside a run of identical signs, or a right node
    // on a coordination list that does not hold the left one); else, for
    // each rule the pair's categories select, in EssaiePaire's order (the
    // pair's own run, then the rules for any category on the left, then on
    // the right), the step of the check that ends its trial (RefusRegle).
    // The steps are VerifieRegleAvec's, asked in its order with the same
    // arguments, but nothing is built, filed or completed: the completion of
    // a gapped conjunct (step 5) is left out, as are the builders of step 9
    // (Sorte::Constructeur). A rule's condition is asked whole (conditions
    // are not split into steps the query could name). The candidate state,
    // the pair's indicator and its satisfied kinds are put back after. The
    // parse never calls it: the check pays nothing for it.
    struct ExplicationPaire {
        bool admise = true;
        std::vector<RefusRegle> regles;
    };
    ExplicationPaire ExpliquePaire(SArbre* gauche, SArbre* droite);
    // The node of the chart that starts at `debut`, ends at `fin`, has the
    // category and the head word given (the first one met in its start
    // list), else null: the chart's own node of a cover's first piece, which
    // the cover's root copies.
    SArbre* ChercheNoeudDuGraphe(int debut, int fin, uint16_t categorie, const Mot* noyau) const;
    // Whether the sentence spent its work budget (VerifieTemps's test under
    // a work budget, without counting the readings read since); false under
    // the clock budget.
    bool EstBudgetTravailEpuise() const;
    // With `repetee`, the rules of a pair tried already with the same
    // coordination lists (EstPaireListeDejaEssayee); with `vetos`, the
    // answers of the vetoes' pair test kept for the pair (VetosDeLaPaire,
    // below).
    struct VetosDeLaPaire;
    uint8_t AppliqueListeRegles(SArbre* gauche, SArbre* droite, uint32_t offset, bool repetee = false,
                                VetosDeLaPaire* vetos = nullptr);
    // 1: build the node the ordinary way; 0: refused or built specially.
    uint8_t VerifieRegle(const RegleBinaire* regle, SArbre* tete, SArbre* dependant, bool* condition);
    // The same check with the installed services and function flags taken
    // once by the caller (a list of rules fetches them once for all); inline
    // in the loop of the rules, its only caller but VerifieRegle and
    // ExpliquePaire (`kExplique`, which gets each refusal's step in `refus`).
    // With `kRepetee`, the check of a repeated pair (EstPaireListeDejaEssayee):
    // only a completion of step 5 runs, and it answers 0.
    // The answers of the vetoes' pair test (ServicesAnalyseur::
    // vetosPermettantPaire) for the pair EssaiePaire tries, one a side of
    // the head: most of a pair's rules ask it of the same head and
    // dependant. Of the head the test reads the head word, the marks and the
    // category (a coordination's head word and marks follow the conjunct a
    // walk left it on: they are part of the key). An answer is kept when
    // the test says it may be (kVetosPaireGardable: it read only facts the
    // memo holds), and read back while the memo has lost no fact (`pertes`).
    struct VetoPaire {
        // Null: no answer kept (the other fields are then not read).
        const SArbre* tete = nullptr;
        const SArbre* dependant;
        const Mot* noyauTete;
        uint64_t marquesTete;
        uint64_t marquesEtatTete;
        uint32_t pertes;
        uint16_t categorieTete;
        uint8_t permis;
    };
    struct VetosDeLaPaire {
        VetoPaire cotes[2];
    };
    // With `vetos`, the pair test of the vetoes is asked through the answers
    // kept for the pair.
    template <bool kRepetee = false, bool kExplique = false>
    inline uint8_t VerifieRegleAvec(const RegleBinaire* regle, SArbre* tete, SArbre* dependant, bool* condition,
                                    const ServicesAnalyseur& services, const TableDrapeauxFonctions* drapeaux,
                                    RefusRegle* refus = nullptr, VetosDeLaPaire* vetos = nullptr);
    // Steps 1-3 of a rule's trial: a fresh candidate and the new node's category.
    inline void PrepareCandidat(const RegleBinaire* regle, SArbre* tete, SArbre* dependant);
    // The loop of AppliqueListeRegles, for a repeated pair with `kRepetee`.
    template <bool kRepetee>
    uint8_t AppliqueListeReglesSelon(SArbre* gauche, SArbre* droite, uint32_t offset, VetosDeLaPaire* vetos);
    // The vetoes' pair test asked of the services and its answer kept in
    // `v` when it may be (out of the loop of the rules: the answer kept is
    // read back inline).
    uint8_t DemandeVetosPaire(SArbre* tete, SArbre* dependant, bool teteAGauche, VetoPaire* v);
    // Files a new node (null: only releases the temporary list, answers 0).
    uint8_t InsereNoeud(SArbre* noeud, Liste* temporaire, bool doublons, uint8_t validation, SArbre* dependant,
                        SArbre** existant);
    SArbre* ChercheNoeudEgal(SArbre* noeud);
    // The same with the key of the node's children (CleFils) already made.
    SArbre* ChercheNoeudEgal(SArbre* noeud, uint64_t cleFils);
    void RendNoeudUnique(SArbre*& noeud, Liste* temporaire);
    SArbre* AjouteFeuille(Mot* mot);
    SArbre* CreeFeuilleArtificielle(Mot* mot, int debut, int fin);
    SArbre* ChercheMotAjoute(int debut, int fin, int32_t lexie, uint16_t categorie, uint16_t genre, uint16_t nombre);
    SArbre* CreeSujetImplicite(int debut, int fin, SArbre* noeud);
    void AjouteSujetImplicite(SArbre* noeud);

    // ---- Chart and agenda ----
    uint8_t Analyse();
    uint8_t EtapeSuivante();
    void TraiteAnalyseComplete(SArbre* noeud);
    // With `admetsHomophones`, an analysis that takes a homophone's reading
    // is weighed as the others (ChoixHomophones.h).
    void TraiteAnalyseComplete(SArbre* noeud, bool admetsHomophones);
    void ChoisitAnalyse();
    // The complete analyses set aside for a homophone's reading, weighed
    // when no complete analysis keeps the text's reading, against the
    // text's cover (of pieces `morceauxTexte`): whether one is now the best
    // analysis.
    bool ChoisitAnalyseHomophone(const std::vector<SArbre*>& morceauxTexte);
    // The cover that takes a homophone's reading in place of the text's
    // cover `texte` (of pieces `morceaux`) where it joins the sentence
    // clearly better and its detection's evidence holds; else `texte`.
    SArbre* ChoisitCouvertureHomophone(SArbre* texte, const std::vector<SArbre*>& morceaux);
    // Whether the detection of each homophone's reading the tree takes
    // passes the evidence test of detections on partial analyses, the tree
    // read as one piece when it is complete: where the text's reading fits
    // a node as heavy over the same words, the choice is one guess among
    // several (AppuisDetections.h).
    bool AppuisHomophonesTiennent(SArbre* arbre);
    // Whether a homophone's reading that competes with the text's, laid in
    // the chart or kept by the lexical stage for the later steps, has words
    // beside it that leave the text's reading no place (AppuiFortHomophone):
    // judged once a sentence, at its first complete analysis.
    bool HomophoneAppuiFort();
    // The best cover of [debut, fin); `morceaux`, when given, receives its
    // pieces. With `imposee`, a reading a homophone row laid over the text's
    // word, the best cover that reads the word so: the same walk over the
    // chart's pieces, those over the word kept only when they hold that
    // reading (the reading alone when none does), the text's readings of the
    // other words as in the text's cover.
    SArbre* ConstruisCouverture(int debut, int fin, std::vector<SArbre*>* morceaux = nullptr,
                                const Mot* imposee = nullptr);
    void ReporteAnalysePartielle(SArbre* noeud, bool complete, bool reporte);
    void ReintegreNoeudsRefuses();
    void MetsAJourMeilleure();
    using PredicatNoeudArg = bool (*)(SArbre* noeud, void* donnee);
    SArbre* ChercheDansDebuts(int debut, PredicatNoeudArg predicat, void* donnee, bool enAttente);
    // ChercheDansDebuts for an existing combination ending with the frame's
    // dependant (CompareCombinaison's frames of the right side, which the
    // redundancy check of the rules asks of each pair it judges): the same
    // answer and the same work counted, most of the lists not walked.
    SArbre* ChercheCombinaisonDansDebuts(int debut, PredicatNoeudArg predicat, const CadreCombinaison* cadre,
                                         bool enAttente);
    // A node into its start list, indexed for ChercheNoeudEgal.
    void InsereDansDebuts(SArbre* noeud);
    void InsereDansDebuts(SArbre* noeud, uint64_t cleFils);
    // 1 when a repeated word sequence was found (step 0: signalled only).
    uint8_t ChercheRepetitions();
    // 1 when a quoted or bracketed segment was wrapped into a node.
    uint8_t EmballeSegments();
    // Wraps the segment [a, b) whose mark is at its right (else left) end.
    uint8_t EmballeSegment(int a, int b, bool marqueADroite);
    // Relation kinds satisfied by cooccurrence attachments (0) and those made
    // with the entry mark (1).
    uint16_t DonneSortesSatisfaites(int i) const { return mesSortesSatisfaites[i & 1]; }
    // Set for the pair under test once a rule's candidate gave the new entry
    // its mark (the conditions read it; the analyser clears it per pair).
    uint8_t DonneOctetPaire() const { return monOctetPaire; }
    void AjouteSortesSatisfaites(uint16_t bits, bool marque)
    {
        mesSortesSatisfaites[0] |= bits;
        if (marque) mesSortesSatisfaites[1] |= bits;
    }
    void VideSortesSatisfaites() { mesSortesSatisfaites[0] = mesSortesSatisfaites[1] = 0; }
    // The flag byte of the local word checks of the lexical stage.
    void MetsDrapeauLocal(uint8_t valeur) { monDrapeauLocal = valeur; }
    uint8_t DonneDrapeauLocal() const { return monDrapeauLocal; }

    // ---- Per-sentence state read by rule code and tests ----
    Analex* DonneAnalex() const { return monAnalex.get(); }
    Tas* DonneTas() const { return monTas.get(); }
    Tas* DonneTasSecondaire() const { return monTasSecondaire.get(); }
    CellulePhrase* DonneCellule() const { return maCellule; }
    IControleurAnalyse* DonneControleur() const { return monCtrlCorr; }
    int DonneNbJetons() const { return monNbJetons; }
    Liste* DonneDebuts(int jeton) const;
    Liste* DonneFins(int jeton) const;
    int DonneNbTraites(int jeton) const;
    Liste* DonneFeuilles() const { return mesFeuilles; }
    Liste* DonneMotsAjoutes() const { return mesMotsAjoutes; }
    Liste* DonneNoeudsRefuses() const { return mesNoeudsRefuses; }
    Liste* DonneAnalysesCompletes() const { return mesAnalysesCompletes; }
    Liste* DonneAnalysesRejetees() const { return mesAnalysesRejetees; }
    SArbre* DonneMeilleureAnalyse() const { return maMeilleureAnalyse; }
    uint8_t DonneSeuil() const { return monSeuil; }
    uint8_t DonnePoidsMin() const { return monPoidsMin; }
    uint8_t DonneEtape() const { return monEtape; }
    bool EstRecuperationBloquee() const { return estRecuperationBloquee != 0; }
    bool EstEnPasseRegles() const { return estEnPasseRegles != 0; }
    bool EstEnModeEllipse() const { return maListeEllipse != nullptr; }
    int32_t DonneNbNoeuds() const { return monNbNoeuds; }

private:
    friend class Courant;

    // The waiting part of a chart list (its cells past the processed ones)
    // stays in order of weight (heaviest first), then span (shortest
    // first): for each key of weight and span met there, in that order, the
    // last cell of the key, so that a node is filed without a walk. Stale
    // after a cell left the list, rebuilt from it on the next filing.
    struct IndexAttente {
        std::vector<std::pair<uint32_t, Cellule*>> derniers;
        bool aJour = true;
    };
    // A node into a list after the waiting cells of its weight and span,
    // the processed ones (up to `dernierTraite`, null: none) left as they
    // are.
    // Returns the node's new cell.
    Cellule* InsereSelonPoids(Liste*& liste, SArbre* noeud, Cellule* dernierTraite, IndexAttente& index);
    static void ReindexeAttente(const Liste* liste, Cellule* dernierTraite, IndexAttente& index);
    // The first waiting node of a start list becomes a processed one.
    void MarqueTraite(int jeton, Cellule* cellule);
    // The nodes of a list by children and functions, in the list's order:
    // the equal-node search reads it instead of walking the complete,
    // rejected and refused nodes. Rebuilt from its list after a cell left
    // it (aJour cleared) or when the counts differ.
    struct IndexNoeuds {
        IndexNoeudsParCle noeuds;
        int32_t nb = 0;
        bool aJour = false;
    };
    // The node at the end of the list, and in its index.
    static void AjouteIndexe(Liste* liste, IndexNoeuds& index, SArbre* noeud);
    // The first node of the list equal to `noeud` (itself excepted).
    static SArbre* ChercheIndexe(const Liste* liste, IndexNoeuds& index, SArbre* noeud, uint64_t cleFils);
    static void VideIndex(IndexNoeuds& index);
    // The indexes of the chart and the exact-token cache, emptied between
    // two sentences.
    void VideIndexesTableau();
    // After nodes left the chart's lists: the last processed cells found
    // again and every index made stale.
    void ReindexeListes();
    // The tokens where an exact reading starts (JetonsExacts over the whole
    // sentence), kept until a leaf enters or leaves a start list.
    const std::vector<bool>& JetonsExactsPhrase();

    void CreeListes();
    Liste* NouvelleListe();
    // Numbers the runs of identical signs among the cell's tokens (each a
    // single sign byte, neither letter, digit nor blank) into
    // mesSuitesSignes.
    void MarqueSuitesSignes();
    void MetsEtape(uint8_t etape) { monEtape = etape; }
    bool TesteMarques(SArbre* h, SArbre* d, const RegleBinaire* r);
    bool TesteCoordination(SArbre* h, SArbre* d, const RegleBinaire* r);
    struct PartenaireVu {
        const Liste* liste = nullptr;
        const SArbre* coordination = nullptr;
        int32_t grandeur = -1;
        bool present = false;
    };
    // A pair tried with the facts of its coordination lists and the step
    // (EstPaireListeDejaEssayee).
    struct PaireEssayee {
        const SArbre* gauche;
        const SArbre* droite;
        uint32_t etat;
        bool operator==(const PaireEssayee&) const = default;
    };
    struct HachagePaireEssayee {
        std::size_t operator()(const PaireEssayee& p) const
        {
            uint64_t h = reinterpret_cast<std::uintptr_t>(p.gauche) * 0x9E3779B97F4A7C15ULL;
            h ^= reinterpret_cast<std::uintptr_t>(p.droite) + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
            return static_cast<std::size_t>(h ^ (static_cast<uint64_t>(p.etat) << 32) ^ (h >> 29));
        }
    };
    using PairesEssayees = std::unordered_set<PaireEssayee, HachagePaireEssayee>;
    // A partner list's cells read so far (up to a no-value cell, which ends
    // the walk): the first place of each value, the number of values, the
    // list's first cell, its last cell read and its length then.
    struct PartenairesLus {
        const Cellule* premiere = nullptr;
        const Cellule* derniere = nullptr;
        int32_t grandeur = 0;
        uint32_t nombre = 0;
        bool arretee = false;
        std::unordered_map<const void*, uint32_t> places;
        // The pairs tried with a node of the list (EstPaireListeDejaEssayee),
        // forgotten with the lists read (at the end of a sentence).
        PairesEssayees paires;
    };
    // Reads the cells appended to the list since it was last read.
    static void LisPartenaires(const Liste* liste, PartenairesLus& lus);
    // The entry of mesPartenairesLus for the list (made empty if it has
    // none), the last one asked kept aside: the entry the map gives.
    PartenairesLus& LusDe(const Liste* liste)
    {
        if (mesLusDeListe == nullptr || liste != maListeLue) {
            mesLusDeListe = &mesPartenairesLus[liste];
            maListeLue = liste;
        }
        return *mesLusDeListe;
    }
    // Whether the list holds the node, as EstPartenairePermis answers, but
    // without counting work nor changing its last answer.
    bool ContientPartenaire(Liste* liste, const SArbre* noeud);
    // Whether the coordination list holds the node anywhere (the agenda's
    // choice of a further cell's partners): read from the cells of the list
    // read so far, as ContientPartenaire, when no no-value cell stopped
    // their reading, else by a walk of the whole list. `lues`, if given,
    // keeps the list's cells read from one call to the next on the same
    // list (null before the first).
    bool ListeTientNoeud(Liste* liste, const SArbre* noeud, PartenairesLus** lues = nullptr);
    // Whether the pair, a coordination on the left on the list of the node
    // on its right, was tried already, outside ellipsis mode, in the same
    // step and with the same lists (whether the left node has one, whether
    // it holds the right node); any other pair is never one. When not, and
    // the pair is such a one, `paires` and `cle` tell where to note it tried
    // once its trial is over (else `paires` is null).
    bool EstPaireListeDejaEssayee(SArbre* gauche, SArbre* droite, PairesEssayees** paires, PaireEssayee* cle);
    // The ellipsis completion of coordinations.
    uint8_t CompleteEllipse(SArbre* tete, SArbre* dependant, const RegleBinaire* regle);
    // The completion of gapped coordinations ("Pierre mange une pomme et
    // Paul une poire"): the pass over the chart (0, or 2 / 3 when time ran
    // out or the correction was stopped) and the pair step's own (always 0).
    struct Alignement;
    uint8_t CompleteCoordinations();
    uint8_t CompleteEllipseCoordination(SArbre* coordination, SArbre* dependant, const RegleBinaire* regle);
    // True when CompleteEllipseCoordination would return at once, changing
    // nothing.
    bool CompletionEllipseSansEffet(SArbre* coordination, SArbre* dependant) const;
    // A completed clause filed, which only the coordination may take as its
    // conjunct.
    void RangeConjointComplete(SArbre* noeud, Coordonnant* coordination);

public:
    // For the tests: with false, the further cells of a completed clause
    // filed again are tried with all their partners, as any cell, and every
    // pair with all its rules (the pairs of a node on a coordination list,
    // see EssaiePaire; the chart built must be the same); the number of
    // such cells told apart in the sentence.
    void MetsEssaisRerangesRestreints(bool restreints) { sontEssaisRerangesRestreints = restreints; }
    std::size_t DonneNbCellulesRerangees() const { return mesCellulesRerangees.size(); }
    // For the tests: with false, the agenda walks a coordination list to the
    // end for each partner of a further cell, as before the lists read were
    // kept (ListeTientNoeud), for every analyser of the process; the answers
    // read from the lists read, on the calling thread.
    static void MetsListesCoordinationLues(bool lues);
    static uint64_t DonneNbListesCoordinationLues();
    // The pairs whose trial stopped before the rule conditions, tried
    // already with the same coordination lists (EstPaireListeDejaEssayee),
    // since the analyser was built.
    uint64_t DonneNbPairesRepetees() const { return monNbPairesRepetees; }
    // The pairs whose rules were not tried, the right node on a coordination
    // list without the left one (EssaiePaire), since the analyser was built.
    uint64_t DonneNbPairesSansRegle() const { return monNbPairesSansRegle; }
    // The rules refused without their check, their condition refusing every
    // rule (AppliqueListeReglesSelon), since the analyser was built.
    uint64_t DonneNbReglesSansIssue() const { return monNbReglesSansIssue; }
    // The rules refused without their check by the first test of their
    // condition (RefusDEmbleeRegle, AppliqueListeReglesSelon), since the
    // analyser was built.
    uint64_t DonneNbReglesRefuseesDEmblee() const { return monNbReglesRefuseesDEmblee; }
    // For the tests: with false, every ellipsis trial is run, even one that
    // filed nothing before under the same facts; the trials left out since
    // the analyser was built.
    void MetsEssaisEllipseRetenus(bool retenus) { sontEssaisEllipseRetenus = retenus; }
    uint64_t DonneNbEssaisEllipseEvites() const { return monNbEssaisEllipseEvites; }

private:
    void ApparieConjoint(Alignement& a, int suivant, int jeton, int gauches, int droits, bool pause, int32_t plusGrand);
    void ConstruisConjointElliptique(Alignement& a, int h, SArbre* finale, SArbre* auxiliaire);
    Liste* AttacheEnfant(Liste* partiels, Alignement& a, int i, SArbre* copieVerbe, SArbre* auxiliaire, uint8_t cote,
                         bool drapeau);
    Liste* AttacheAuxResultats(Liste* partiels, Alignement& a, uint8_t cote, SArbre* noeud, bool copie,
                               uint16_t fonction, uint16_t requise);
    Liste* EssaiePairesEllipse(SArbre* noeud, Liste* partiels, uint8_t cote, uint16_t requise, uint8_t mode,
                               Coordonnant* coordination, SArbre* proposition);
    Liste* EssaiePairesEllipseTous(SArbre* noeud, Liste* partiels, uint8_t cote, uint16_t requise, uint8_t mode,
                                   Coordonnant* coordination, SArbre* proposition, bool testsPasses);
    // In ellipsis mode, after the candidate was reset for a rule: the weight
    // and the two words of non-inherited marks saved for the completion come
    // back (the pair step's rules all start from them).
    void RestaureCandidatEllipse();
    SArbre* CreeCopieMot(int debut, int fin, int32_t lexie, uint16_t categorie, Mot* mot);
    // The per-sentence combination state emptied (start and end of a sentence).
    void VideCombinaisons();
    static Liste* ListeCombinaisons(Liste* const* tableau, int jeton)
    {
        return jeton >= 0 && jeton < kNbPositions ? tableau[jeton] : nullptr;
    }
    Liste*& ListeDe(Liste** tableau, int jeton);
    combi2::MotCombi* ChercheMotCombine(const combi2::MotCombi& modele) const;
    void FileMotCombine(combi2::MotCombi* mot);
    // The lexical stage of the sentence, and its re-analysis around a token
    // (1 when it fed new leaves).
    uint8_t LanceEtapeLexicale();
    uint8_t RecupereAutour(int jeton);
    // The readings the lexical stage kept in its first (0) or second
    // reserve, as leaves; 1 when one was fed.
    uint8_t AjouteReserve(int liste);
    void RetourAuPremierSeuil();

    // Candidate state and per-pair bookkeeping.
    CandidatArbre monCandidat;
    uint8_t monOctetPaire = 0;
    uint8_t monDrapeauLocal = 0;
    uint8_t estEnPasseRegles = 0;
    uint16_t mesSortesSatisfaites[2] = {};

    std::unique_ptr<Analex> monAnalex;
    IControleurAnalyse* monCtrlCorr = nullptr;
    std::unique_ptr<Tas> monTas;
    std::unique_ptr<Tas> monTasSecondaire;
    CellulePhrase* maCellule = nullptr;
    IterListe maPosition{nullptr};
    uint16_t monNbJetons = 0;
    uint8_t monDrapeauPhrase = 0;
    uint16_t monCompteurPhrase = 0;

    // Chart and agenda.
    int32_t monCurseur = 0;
    int32_t monNbNoeuds = 0;
    int32_t monNbNoeudsEllipse = 0;
    int32_t monNbTraitesBalayage = 0;
    uint8_t monSeuil = 112;
    uint8_t monPoidsMin = 19;
    uint16_t monIndiceSeuil = 0;
    int32_t maPosRecuperation = -1;
    uint8_t estTerminee = 0;
    uint8_t monEtape = 0;
    uint8_t estRecuperationBloquee = 0;
    Liste* mesFeuilles = nullptr;
    // For each start token, the last cell of mesFeuilles whose leaf starts
    // there (null: none yet): a new leaf goes after the last cell of the
    // nearest token before its start, without a walk over the list.
    Cellule* mesDernieresFeuilles[kNbPositions] = {};
    Liste* mesMotsAjoutes = nullptr;
    Liste* mesDebuts[kNbPositions] = {};
    Liste* mesFins[kNbPositions] = {};
    uint16_t mesNbTraites[kNbPositions] = {};
    // For each token, the number (from 1) of the run of identical signs it
    // belongs to, 0 outside one.
    uint16_t mesSuitesSignes[kNbPositions] = {};
    // The last processed cell of each start list (null: none yet).
    Cellule* mesDerniersTraites[kNbPositions] = {};
    IndexAttente mesAttentesDebuts[kNbPositions];
    IndexAttente mesAttentesFins[kNbPositions];
    // The cells a completed clause already in its start list got when it was
    // filed again for a coordination (RangeConjointComplete), and the node
    // being so filed: the agenda tries such a cell only with the
    // coordinations of the node's list (see Analyse).
    EnsembleCellules mesCellulesRerangees;
    const SArbre* monNoeudRerange = nullptr;
    bool sontEssaisRerangesRestreints = true;
    // JetonsExactsPhrase's answer and whether it still holds.
    std::vector<bool> mesJetonsExacts;
    bool sontJetonsExactsAJour = false;
    Liste* mesNoeudsUniques = nullptr;
    Liste* mesCopiesVirgule = nullptr;
    Liste* mesAnalysesCompletes = nullptr;
    Liste* mesAnalysesRejetees = nullptr;
    // The complete analyses that only a homophone's reading kept out.
    std::vector<SArbre*> mesAnalysesHomophones;
    // HomophoneAppuiFort's answer: -1 not judged yet, else 0 or 1.
    int8_t monAppuiFortHomophone = -1;
    Liste* mesNoeudsRefuses = nullptr;
    // The nodes put in the start lists, by start token and children (the
    // equal-node search reads it instead of walking a start list).
    IndexNoeudsParCle monIndexDebuts;
    // The same nodes by start token, end token and last child
    // (ChercheCombinaisonDansDebuts).
    IndexNoeudsParCle monIndexDerniersFils;
    IndexNoeuds monIndexCompletes;
    IndexNoeuds monIndexRejetees;
    IndexNoeuds monIndexRefuses;
    SArbre* maMeilleureAnalyse = nullptr;

    // Ellipsis completion.
    Liste* maListeEllipse = nullptr;
    uint8_t monModeEllipse = 0;
    uint32_t monCompteurEllipse = 0;
    int32_t monNbNoeudsCompletion = 0;
    uint16_t maFonctionRequise = 0;
    uint8_t estEllipseEnCours = 0;
    // The last answer of EstPartenairePermis, forgotten at every pair.
    PartenaireVu monPartenaireVu;
    uint64_t monNbPairesRepetees = 0;
    uint64_t monNbPairesSansRegle = 0;
    uint64_t monNbReglesSansIssue = 0;
    uint64_t monNbReglesRefuseesDEmblee = 0;
    bool sontEssaisEllipseRetenus = true;
    // The partner lists it has read in the sentence, under their address.
    std::unordered_map<const Liste*, PartenairesLus> mesPartenairesLus;
    // The entry of the list asked last (LusDe), null once the map is
    // emptied: a pair's tests, the agenda's walk of a further cell's
    // partners and the completion of an ellipsis ask the same list many
    // times in a row. The map's entries stay where they are while it grows.
    const Liste* maListeLue = nullptr;
    PartenairesLus* mesLusDeListe = nullptr;
    // The facts of the words the attachment vetoes ask of (the current memo
    // during the rule checks of a pair), forgotten with the tables.
    MemoFaitsMots monMemoFaitsMots;
    uint8_t monPoidsEllipse = 128;
    // The candidate's marks of the dependant not to inherit (first and
    // second word) saved for the rules tried in ellipsis mode.
    uint64_t monBlocageEllipse = 0;
    uint64_t monBlocageEtatEllipse = 0;
    // The ellipsis trials of one node with one other that filed nothing,
    // under everything of the trial that may change in the sentence (see
    // EssaiePairesEllipse), forgotten with the tables. The nodes are keyed
    // by address: they live in the sentence's pool, which gives none back
    // before the sentence ends, so an address names one node.
    struct EssaiEllipse {
        const SArbre* x = nullptr;
        const SArbre* p = nullptr;
        uint64_t marquesX = 0, marquesEtatX = 0, marquesP = 0, marquesEtatP = 0;
        uint64_t marquesAAjouter = 0, marquesARetirer = 0, blocageTransmission = 0;
        uint64_t marquesEtatAAjouter = 0, marquesEtatARetirer = 0, blocageTransmissionEtat = 0;
        uint32_t drapeauxAnalyseur = 0;
        int32_t listeX = 0, listeP = 0;  // a list's length + 1, 0 without one
        uint16_t requise = 0, categorie = 0, categorieTete = 0, drapeauxEntree = 0, indicateursRegle = 0;
        uint8_t cote = 0, etape = 0, poidsX = 0, poidsP = 0, octetMarqueEntree = 0, facteurPoids = 0;
        uint8_t sorteAttachement = 0, octetAnalyseur = 0, octetCooc = 0;
        // The pair's facts the conditions read, as the trial found them.
        uint16_t sortes0 = 0, sortes1 = 0;
        uint8_t octetPaire = 0;
        bool operator==(const EssaiEllipse&) const = default;
    };
    // What the trial's pair step left of the pair's facts.
    struct ApresEssaiEllipse {
        uint16_t sortes0 = 0, sortes1 = 0;
        uint8_t octetPaire = 0;
        PartenaireVu partenaireVu;
    };
    struct HachageEssaiEllipse {
        std::size_t operator()(const EssaiEllipse& e) const;
    };
    std::unordered_map<EssaiEllipse, ApresEssaiEllipse, HachageEssaiEllipse> mesEssaisEllipseVides;
    uint64_t monNbEssaisEllipseEvites = 0;

    // Combinations: the candidates in decreasing score, the offered analyses
    // by token of their first span (main and secondary pools) and by first
    // token of a word, the current retained words, analyses and winners by
    // token, and the three work arrays of a retention.
    Liste* mesCombinaisonsCandidates = nullptr;
    Liste* mesCombinaisonsParJeton[kNbPositions] = {};
    Liste* mesCombinaisonsParMot[kNbPositions] = {};
    Liste* mesCombinaisonsSecondaires[kNbPositions] = {};
    Liste* mesMotsCombinesParJeton[kNbPositions] = {};
    Liste* mesRetenuesParJeton[kNbPositions] = {};
    combi2::CombiAnalyse* mesGagnantesParJeton[kNbPositions] = {};
    Liste* mesNouveauxMotsCombines[kNbPositions] = {};
    Liste* mesNouvellesRetenues[kNbPositions] = {};
    combi2::CombiAnalyse* mesNouvellesGagnantes[kNbPositions] = {};
    Liste* mesDebutsMotsAlternatives = nullptr;
    uint8_t estCombinaisonAjoutee = 0;
    uint8_t estRafraichissementDemande = 0;
    uint8_t estRetraitRequis = 0;
    uint8_t estReadmissionRequise = 0;
    float monSeuilCombinaisons = 0.0f;
    float monScoreRetenuMinimal = 0.0f;
    // The per-token combination arrays hold entries below this position only.
    uint16_t monEtendueCombinaisons = 0;

    // Time.
    uint64_t monTravail = 0;
    // The readings read (Analex::DonneLecturesLues and
    // DonneLecturesParcourues) when they were last counted.
    uint64_t mesLecturesVues = 0;
    uint32_t monNbAppelsTemps = 0;
    // The complete analyses reported to the controller for the sentence.
    uint32_t monNbAnalysesReportees = 0;
    uint32_t monDebutCpu = 0;
    uint32_t monDebutHorloge = 0;
    SourceTemps maSourceHorloge = nullptr;
    SourceTemps maSourceCpu = nullptr;

    // Anaphora.
    Liste* mesAntecedentsPhrase = nullptr;
    std::unique_ptr<Antecedent> monAntecedentProposition;
    std::unique_ptr<Antecedent> monAntecedentAbsent;
    Liste mesAnaphores;
    // Cell links awaiting the controller (RetientLienCellules).
    std::vector<std::pair<CellulePhrase*, CellulePhrase*>> mesLiensCellules;
};

// The calling thread's analyser: the analysis worker's, else the analyser
// whose CorrigePhrase (or Courant guard) is running on this thread; null
// otherwise.
Analyseur* DonneAnalyseurCourant();

// The stop flag of the analysis is gArretAnalyse (engine/words/ArretAnalyse.h)
// and the time limit of a sentence gTempsMaxParPhrase (settings/Prefs.h).

// Whether the process-wide tables were built (by the first Initialise).
bool SontTablesAnalyseConstruites();
