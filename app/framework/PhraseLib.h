#pragma once
// The record of one sentence that the engine framework hands its caller
// across its function interface (little-endian, pointers 8 bytes wide, 72
// bytes): the sentence's text and place in the caller's text, its error
// flag and the flags of the last check, its two arrays of detection and
// word-analysis records, and its sentence cell.
//
// The record owns its cell (and through it the text); the cell points back
// at the record. The framework allocates the records with new; the caller
// owns them between two checks and frees each one through the framework.

#include <cstddef>
#include <cstdint>

class CellulePhrase;
struct AnalyseMotLib;
struct DetectionLib;

struct PhraseLib {
    // The sentence, NUL-terminated (Windows-1252 when a check returns): the
    // cell's own copy.
    char* texte = nullptr;
    // Line-break characters between this sentence and the next one.
    std::int16_t sautsDeLigne = 0;
    // Detections of the sentence and the entries of `detections`, with the
    // number of detections of kind 0 and of kind 1: filled when the
    // sentence is analysed (not in mention-only mode).
    std::int16_t nbDetections = 0;
    std::int16_t nbEnregistrementsDetections = 0;
    std::int16_t nbDetectionsSorte0 = 0;
    std::int16_t nbDetectionsSorte1 = 0;
    // 1 when the sentence contains an error, else 0.
    std::int16_t erreur = 0;
    // The duration of its last analysis, in sixtieths of a second.
    std::int16_t tempsAnalyse = 0;
    // Its offset in the caller's text once the excluded-zone markers are
    // removed, in bytes.
    std::int64_t debut = 0;
    // new[] arrays of records, or null.
    DetectionLib** detections = nullptr;
    std::int16_t nbAnalysesMots = 0;
    AnalyseMotLib** analysesMots = nullptr;
    // The sentence must be (re)analysed.
    std::uint8_t aAnalyser = 0;
    // It was analysed during the last check.
    std::uint8_t analyseeMaintenant = 0;
    // Set to 1 by the split, never read.
    std::uint8_t reserve = 0;
    // It lies wholly inside an excluded zone: never analysed.
    std::uint8_t exclue = 0;
    // The last check did not analyse it: the error limit had been reached.
    std::uint8_t limiteAtteinte = 0;
    CellulePhrase* cellule = nullptr;
};

static_assert(sizeof(PhraseLib) == 72);
static_assert(offsetof(PhraseLib, sautsDeLigne) == 8);
static_assert(offsetof(PhraseLib, erreur) == 18);
static_assert(offsetof(PhraseLib, tempsAnalyse) == 20);
static_assert(offsetof(PhraseLib, debut) == 24);
static_assert(offsetof(PhraseLib, detections) == 32);
static_assert(offsetof(PhraseLib, nbAnalysesMots) == 40);
static_assert(offsetof(PhraseLib, analysesMots) == 48);
static_assert(offsetof(PhraseLib, aAnalyser) == 56);
static_assert(offsetof(PhraseLib, limiteAtteinte) == 60);
static_assert(offsetof(PhraseLib, cellule) == 64);
