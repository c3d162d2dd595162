#pragma once
// One sentence of a corrected text: a private Mac Roman copy of the sentence,
// its place in the host text, its tokens with their spacing, the pairing of
// its quotation marks, brackets and dashes, its analysis result and
// antecedents, the cells it depends on, and the wait by which the analysis of
// a later sentence waits for its analysis.
//
// Inside the copy, the bytes 19 and 21 bracket a hidden span, 6 replaces an
// emoticon and 7 masked text, 30 is a hyphen, 31 is dropped inside a word, 5
// is a narrow space and 202 a non-breaking space.
//
// Cells are made and edited on the main thread and analysed on a worker, one
// worker per cell at a time; the analysis state is guarded by the cell's
// mutex.

#include <cstdint>
#include <string>
#include <vector>

#include "base/threads/DCondAttente.h"
#include "base/threads/DMutex.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/ReceveurTrace.h"

class ICtrlCellules;
class IResultatPhrase;
class IAntecedentCellule;
class Liste;
class Tas;

class CellulePhrase : public ReceveurTrace {
public:
    // The longest text a cell holds, in bytes: lengths and room are signed
    // 16-bit values and the room grows by steps of 20.
    static constexpr std::int32_t kLongueurMax = 31767;
    static constexpr std::int16_t kPasCapacite = 20;

    // Copies the text (NUL-terminated), records its host offset and what
    // follows it, and notes how the previous cell ended. No tokens yet.
    // Throws std::invalid_argument for a null text and std::length_error for
    // a text longer than kLongueurMax.
    CellulePhrase(const char* texte, std::int32_t debut, const CellulePhrase* precedente, std::int16_t espacesApres,
                  std::int16_t sautsApres, bool suiviAutre, ICtrlCellules* ctrl);
    // The same on the `longueur` bytes at `texte`, whatever they hold: a
    // cell is cut by its length, a 0 byte inside it is one of its bytes.
    CellulePhrase(const char* texte, std::int32_t longueur, std::int32_t debut, const CellulePhrase* precedente,
                  std::int16_t espacesApres, std::int16_t sautsApres, bool suiviAutre, ICtrlCellules* ctrl);
    ~CellulePhrase() override;

    // ---- Tokens

    // Builds the token text and the tokens, then applies the pairing of the
    // marks (`marques`, or the controller's records for the cell when null).
    void DecoupeEnJetons(Liste* marques = nullptr);
    // Applies the pairing records to the tokens; true when a token's nesting,
    // state, role or partner changed.
    bool AppliqueMarques(Liste* marques);
    void LibereJetons();

    // Offset in the raw text after token i: with `avecEspaces` the start of
    // token i + 1 (for the last one, the length plus mesEspacesApres), else
    // the end of its own characters. -1 for a token that does not exist.
    std::int32_t DonneDecalageJeton(int i, bool avecEspaces) const;
    // The same in the token text (the last token with spaces: its length).
    std::int32_t DonneDecalageJetonCopie(int i, bool avecEspaces) const;
    // The last token that starts at or before the host offset; -1 without
    // tokens, before the first one, or at or after the end of the last one's
    // characters.
    int DonneJetonAPosition(std::int32_t position) const;
    // State 1: the partner's index; 3: the token count; 2: -1; false for an
    // unpaired token or one that does not exist.
    bool DonnePartenaire(int i, int& partenaire) const;
    // Every opening or closing token strictly between a and b is paired
    // within that interval.
    bool EstSansMarqueOuverteEntre(int a, int b) const;
    // New NUL-terminated copies (delete[]) of the raw text, resp. the token
    // text, from token i to the end of token j - 1; empty when i >= j. The
    // second takes i = -1 for the start and i >= count for the end.
    char* CopieTexteEntreJetons(int i, int j) const;
    char* CopieTexteJetonsEntreJetons(int i, int j) const;
    // Whole-word occurrences of `mot` in the raw text that start at or
    // before token i.
    int CompteOccurrences(const char* mot, int i) const;
    // A control byte (class 15 other than 29, or byte 17) lies in the host
    // range [debut, fin), or the range runs past the text and other material
    // follows the sentence.
    bool ContientCaractereControle(std::int32_t debut, std::int32_t fin) const;
    // A line break follows and the sentence does not end with punctuation
    // (a closing parenthesis does not count as punctuation here).
    bool FinitSansPonctuation() const;
    // With an analysis result: one of its detections has one of `codes`, or
    // one of `textes` (Mac Roman) occurs in the token text, both lowered.
    bool ContientExclusion(const std::vector<std::int32_t>& codes, const std::vector<std::string>& textes) const;

    // ---- Edits (main thread)

    // Replaces the whole text when it differs; true when it changed. A text
    // longer than kLongueurMax is refused with std::length_error and the
    // cell is left unchanged.
    bool RemplaceTexte(const char* texte);
    // Replaces [position, position + longueur) of the raw text by
    // `longueurTexte` bytes of `texte` and shifts the tokens after it. With
    // `finEnEspaces`, a replacement at the very end counts its trailing
    // blanks as spaces after the sentence instead of text. Offsets outside
    // the text are refused with std::out_of_range, a result longer than
    // kLongueurMax with std::length_error; the cell is then unchanged.
    void RemplaceIntervalle(std::int32_t position, std::int32_t longueur, const char* texte, std::int32_t longueurTexte,
                            bool finEnEspaces);
    // New values of what follows the sentence; `change` is set when the
    // analysis must be redone because of them (only under the spacing
    // setting that reads them).
    void MetsAJourFin(std::int16_t espacesApres, std::int16_t sautsApres, bool suiviAutre, bool* change);
    // Notes how the previous cell ended; true when it changed anything.
    bool NoteFinPhrasePrecedente(const CellulePhrase* precedente);
    // What NoteFinPhrasePrecedente notes, from the previous sentence's text
    // (null: no previous sentence) and the line ends after it, for a
    // sentence of text `texte`: maSorteFinPrecedente into `sorte`,
    // estDebutDeLigne into `debutDeLigne`.
    static void DonneFinPhrasePrecedente(const char* precedent, std::int32_t longueurPrecedent,
                                         std::int16_t sautsPrecedent, const char* texte, std::int32_t longueur,
                                         std::uint8_t& sorte, bool& debutDeLigne);

    // ---- Result, antecedents and dependencies

    // The cell takes ownership of the result (the previous one is deleted).
    void MetsResultat(IResultatPhrase* resultat);
    IResultatPhrase* DonneResultat() const { return monResultat; }
    void OublieResultat();
    // Keeps the record unless an equal one is kept (the record is then
    // deleted); the cell owns it. Under the cell's mutex: a later sentence's
    // worker may be reading the records at the same time.
    void AjouteAntecedent(IAntecedentCellule* antecedent);
    // Calls `visite` on each kept record, in order, under the cell's mutex,
    // which is why what the visit keeps of a record or of the cell's pool
    // must be a copy of its own (a reset deletes them, under the mutex).
    // The visit must not call the cell back.
    void ParcoursAntecedents(void (*visite)(IAntecedentCellule& antecedent, void* donnee), void* donnee) const;
    int DonneNbAntecedents() const;
    // This cell depends on `autre` (no duplicate entries); under both cells'
    // mutexes, taken in address order.
    void LieCellules(CellulePhrase* autre);
    // Deletes the result, the kept records and the pool's contents (those
    // two under the mutex), leaves the cells it depended on, and marks the
    // cell not analysed.
    void Reinitialise(bool redecoupe, Liste* marques);
    void ReinitialiseDependantes();
    // Leaves the cells that depend on this one as they are, analysed or
    // not, no longer tied to it: for a cell that goes once its text and
    // theirs are final (a text read as a stream drops the sentences it
    // reported long ago).
    void DetacheDesDependantes();

    // ---- Synchronisation

    // Marks the cell analysed with a new result to show (result-ready 1)
    // and wakes its waiters, under the cell's mutex.
    void SignaleAnalyseFinie();
    // Wakes the waiters; called after the workers' stop flag is set.
    void ReveilleAttente();
    // Returns once the analysis is finished or the workers must stop.
    void AttendsAnalyse();
    bool EstAnalysee() const;
    // The result-ready byte: 0 nothing new to show, 1 a new analysis to
    // show, 2 the sentence to show again without a new analysis.
    std::uint8_t EstAnalyseeBis() const;
    void MetsAnalyseeBis(std::uint8_t valeur);
    // The result-ready byte read and set to 0, and the analysed flag, in one
    // hold of the mutex: a result the worker signals meanwhile is never
    // lost between the two readings.
    std::uint8_t PrendsAnalyseeBis(bool& analysee);
    // Called by AttendsAnalyse between its test and its wait, with the mutex
    // held; null outside the tests that use it to place a stop there.
    static void (*ourCrochetAvantAttente)(CellulePhrase& cellule);

    // ---- Members (in the order of the record)

    ICtrlCellules* monCtrl = nullptr;
    char* monTexteJetons = nullptr;
    char* monTexte = nullptr;
    std::int32_t monDebut = 0;
    std::int16_t maLongueurJetons = 0;
    std::int16_t maLongueur = 0;
    std::int16_t maCapacite = 0;
    std::int16_t mesEspacesApres = 0;
    std::int16_t mesSautsApres = 0;
    bool estSuiviAutre = false;
    bool estADecouper = true;
    // How the previous sentence ended: 1 semicolon without a line break, 3
    // semicolon with one (or a colon when this sentence ends with a
    // semicolon), 2 question mark, 0 otherwise.
    std::uint8_t maSorteFinPrecedente = 0;
    bool estDebutDeLigne = true;
    Liste* mesAntecedents = nullptr;
    Liste* mesDependantes = nullptr;
    Liste* mesSources = nullptr;
    Tas* monTas = nullptr;
    // The tokens (in the block of monTexteJetons), or null.
    JetonPhrase* mesJetons = nullptr;
    std::int16_t monNbJetons = 0;
    // The sentence record of the engine framework that owns the cell, or
    // null (the cell does not own it).
    void* monEnregistrement = nullptr;
    // The attachment mentions of the sentence (Mac Roman texts), as its
    // first recorded parse tree gives them, and whether that tree has been
    // searched; written and read by the worker that analyses the cell.
    std::vector<std::string> mesMentionsPieceJointe;
    bool mesMentionsCherchees = false;

private:
    // Splits a contracted tail off the last of the nbJetons tokens, whose
    // token text is being written in `copie` (the room holds one more token).
    void SepareContraction(const char* copie, JetonPhrase* jetons, int& nbJetons);
    // AppliqueMarques; without `compare` (fresh tokens) it answers false
    // without comparing.
    bool Apparie(Liste* marques, bool compare);
    void DetacheDesSources();
    void ReinitialiseDependantes(std::vector<CellulePhrase*>& vues);
    bool EstAvant(std::int32_t a, std::int32_t b) const;
    void MetsLongueur(std::int32_t longueur);

    mutable bdx::DMutex monMutex;
    bdx::DCondAttente maCondition;
    // Guarded by monMutex: mesAntecedents, what monTas holds of them, and
    // the entries of mesDependantes and mesSources.
    bool estAnalysee = false;
    std::uint8_t estAnalyseeBis = 0;
    IResultatPhrase* monResultat = nullptr;
};

// The test of CellulePhrase::ContientCaractereControle on a plain text.
bool ContientCaractereControle(const char* texte, std::int32_t longueur);
