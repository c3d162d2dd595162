#pragma once
// The engine framework's correction controller: no window, no host
// document. It takes a whole text of the framework's interface
// (Windows-1252), cuts it into sentence records (PhraseLib), each with its
// sentence cell, keeps the results of the sentences that did not change
// since the caller's previous check, has the others analysed by the pool of
// analysis workers and tells per sentence whether it contains an error.
// While the sentences are analysed it records the first attachment mention
// of the text, and it stops analysing once a number of sentences with an
// error is reached. It also tells whether enough of a text is French.
//
// The records and their cells belong to the caller between two checks: the
// controller lists the cells only while the workers analyse them and never
// deletes a listed cell (each record owns its cell). One controller exists
// per process; its checks run on one thread at a time, which waits for the
// workers.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/corrector/CtrlCorr.h"

class Affichage;
class Analex;
class CellulePhrase;
struct ComparaisonLib;
struct OptionsLib;
struct PhraseLib;
struct StatsLib;

class LibCorr : public CtrlCorr {
public:
    // The sentence buffer of the split, and how far past its position the
    // split looks for the end of a sentence.
    static constexpr std::int32_t kTamponPhrase = 65400;
    static constexpr std::int32_t kPorteeRecherche = 32700;
    // The share of the text's sentence bytes that must be French.
    static constexpr float kPartFrancaisMin = 0.25f;
    // The markers of an excluded zone in the engine's text (0x07 0x9F and
    // 0x07 0xFF in the interface's text).
    static constexpr unsigned char kMarqueZone = 0x07;
    static constexpr unsigned char kOuvreZone = 0xD9;
    static constexpr unsigned char kFermeZone = 0xD8;

    // Its own analyser for the split (kept only when it finds its lexicon:
    // without one the split reads no abbreviation), no error limit, the
    // second set of quick settings (the mail's).
    LibCorr();
    // No worker serves the controller any more once it is gone.
    ~LibCorr() override;

    // ---- Checks (the caller's thread)

    // Cuts `texte` (Windows-1252, NUL-terminated, may be null) into new
    // records that replace `*phrases` (a new[] array of `nombre` records, or
    // null): an old record whose text is byte-equal to a new one's takes
    // its place and keeps its results, analysed again only when the ending
    // of the sentence before it changed; the old records left over are
    // freed, and so is the old array. With `analyse`, the records that need
    // it are analysed. `options` (may be null: the values of the previous
    // check) gives the error limit and the mention-only mode; `stats` (may
    // be null) is cleared, then receives the first attachment mention. The
    // record texts are Windows-1252 on return.
    void DecoupeEtCorrige(const char* texte, PhraseLib**& phrases, std::int32_t& nombre, const OptionsLib* options,
                          bool analyse, StatsLib* stats);
    // Cuts the engine's text texte[0, longueur) into new records, each with
    // its cell chained after the previous one, stored as a new[] array in
    // `sortie` (left untouched when there are none); a sentence that lies
    // in a zone given by `debutsZones` and `finsZones` (both or neither) is
    // excluded. The number of records.
    std::int32_t DecoupeEnPhrases(const char* texte, std::int32_t longueur, PhraseLib**& sortie,
                                  const std::vector<std::int32_t>* debutsZones,
                                  const std::vector<std::int32_t>* finsZones);
    // Removes the excluded-zone markers of texte[0, longueur) in place (the
    // new length is stored, a NUL written after it) and appends each zone
    // closed after it opened: its start and end offsets in the text without
    // markers. A second opening replaces a pending one, a closing without
    // an opening is dropped, a 0x07 before any other byte (or last) stays.
    static void ExtraitZonesExclues(char* texte, std::int32_t& longueur, std::vector<std::int32_t>& debuts,
                                    std::vector<std::int32_t>& fins);
    // The record's cell: a copy of its text, its start and line breaks,
    // chained after `precedente`, with the blanks after the sentence and
    // whether something else follows it.
    CellulePhrase* CreeCellule(const PhraseLib& phrase, CellulePhrase* precedente, std::int16_t espacesApres = 0,
                               bool suiviAutre = false);
    // True when the sentences that the language test judges French hold at
    // least kPartFrancaisMin of the sentence bytes of `texte` (Windows-1252,
    // may be null); false for a text without sentences.
    bool ContientLangueTraitee(const char* texte);
    // Frees a record (null ignored): its detection records, its cell and
    // text, the record.
    static void SupprimePhrase(PhraseLib* phrase);
    // Frees the record's detection and word-analysis records; the record is
    // no longer "analysed now".
    static void LibereDetections(PhraseLib* phrase);
    // Frees the mention text (nothing when there is none); the found flag
    // stays.
    static void LibereStats(StatsLib* stats);
    // Whether the stretch of a sentence between the start of token
    // `premier` and the end of token `dernier` holds a stop word of the
    // language (0 English, 1 French, other: either).
    bool ContientMotVide(const Affichage* affichage, std::int16_t premier, std::int16_t dernier, int langue);

    // ---- The analysis workers

    // One step of a worker: the next cell handed out is analysed when its
    // record needs it and the error limit is not reached, then its error
    // flag is counted. False once nothing is left, or once the mention was
    // found when only the mention is sought (nothing more is handed out).
    bool AnalyseProchainePhrase() override;
    // The sentence's display record completed, its detections copied into
    // the record (CollecteDetections) and its error flag set (except when
    // only the mention is sought), then the display record freed: only the
    // record's fields outlive the analysis.
    void TermineAnalysePhrase(CellulePhrase* cellule) override;
    void PreparePhrase(CellulePhrase* cellule, bool analysable) override;
    // The first tree recorded for a cell gives the cell's attachment
    // mentions; in mention-only mode nothing of the tree is recorded.
    void AjouteAnalyse(CellulePhrase* cellule, SArbre* racine, std::int32_t partielle, Liste* detections,
                       std::uint8_t rapportPoids) override;
    // Empties the list of cells without deleting them (their records own
    // them) and puts the hand-out back at the start.
    void EnlevePhrases() override;
    // Adds a sentence's error flag to the count and notes its mention,
    // under the framework's mutex.
    void ComptePhrase(std::int16_t erreur, CellulePhrase* cellule);
    // With a statistics record whose found flag is clear: the cell's first
    // attachment mention, converted to Windows-1252, becomes the record's
    // text and the flag is set. True when the mention was recorded now.
    bool NoteMention(CellulePhrase* cellule);

    // ---- State

    std::int16_t DonneLimiteErreurs() const { return maLimiteErreurs; }
    std::int16_t DonneNbErreurs() const { return monNbErreurs.load(std::memory_order_acquire); }
    // The preference object's mention-only setting (off without a store).
    static bool EstModeMentionSeule();
    Analex* DonneAnalex() const { return monAnalex.get(); }

private:
    // The cells of the list analysed by the workers, then the list emptied
    // (its cells are not the controller's).
    void AnalyseListe();
    // The found flag of the statistics record of the check under way.
    bool MentionTrouvee() const;
    // Nothing more is handed out to the workers.
    void ArreteDistribution();

    std::unique_ptr<Analex> monAnalex;
    // -1: no limit. Set between checks only.
    std::int16_t maLimiteErreurs = -1;
    // Added to under the framework's mutex; the limit test reads it without.
    std::atomic<std::int16_t> monNbErreurs{0};
    // The caller's record, during a check only.
    StatsLib* monStats = nullptr;

    // ---- Detection and word-analysis records, word queries, one sentence
    // at a time, comparison of two versions (LibCorrDetections.cpp,
    // LibCorrMots.cpp, LibCorrEntrees.cpp)
public:
    // Copies the detections of a sentence whose display record still
    // exists into the record: their counts, and a detection record for each
    // detection with proposals or first at or after a discontinuity mark of
    // a partial analysis; the error field then counts the detections with
    // proposals. The records held before are freed; the word-analysis array
    // is left empty. Only the error field is cleared when the display
    // record is not usable.
    static void CollecteDetections(const Affichage* affichage, PhraseLib* phrase);
    // The detections whose underline is of kind 4 or 7 (alternative
    // spellings); 0 when the display record is not usable.
    static std::int32_t CompteDetectionsAlternatives(const Affichage* affichage);
    // True when one of the sentence's analyses gives no reading at the
    // token.
    static bool TokenSansReponse(const Affichage* affichage, std::int16_t jeton);
    // Frees the record's arrays of detection and word-analysis records.
    static void LibereEnregistrements(PhraseLib* phrase);
    // Proposes a personal-dictionary entry for the word of tokens premier
    // to premier + nombre - 1 when it is unknown, three bytes long or more,
    // and the form generator makes forms of it that are unknown too: the
    // new word-analysis record, with the caller's value, is appended to the
    // sentence record's array.
    static void AjouteAnalyseMot(const Affichage* affichage, std::int16_t premier, std::int16_t nombre,
                                 PhraseLib* phrase, bool prendGenre, int mode, std::int32_t valeurUsager,
                                 Analex* analex);
    // Cuts an engine text (rewritten in place: its tokens upper-cased, one
    // blank kept after each) into its words of letters, appended to `mots`;
    // digits and other signs give none. The new length, a NUL written after
    // it.
    static std::int32_t DecoupeEnMots(char* tampon, std::int32_t longueur, std::vector<std::unique_ptr<char[]>>& mots);
    // The number of word differences (insertions and deletions) between two
    // interface texts (each may be null), with their word counts.
    static std::int32_t CompareListesMots(const char* a, const char* b, std::int32_t& nbMotsA, std::int32_t& nbMotsB);
    // The share of words changed between two versions of a text of four
    // parts: the differences of the four pairs over their words, in
    // percent; 0 when no part holds a word.
    static void CompareTextes(const char* const versionA[4], const char* const versionB[4], ComparaisonLib* resultat);
    // A new record of a text the caller keeps (not copied), with its line
    // breaks, error and needs-analysis values, every other field 0 and no
    // cell.
    static PhraseLib* CreePhrase(char* texte, std::int16_t sautsDeLigne, bool aAnalyser, std::int16_t erreur);
    // Analyses one record by itself (null ignored): nothing once the error
    // limit is reached (its limit flag then set) or once its cell is
    // analysed; the cell is made when the record has none.
    void CorrigePhrase(PhraseLib* phrase);
};
