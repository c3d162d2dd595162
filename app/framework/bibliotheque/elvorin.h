/*
 * The function interface of the engine framework Elvorin (libelvorin.so):
 * a text is cut into sentence records, each telling whether it contains an
 * error; the first mention of an attachment is reported; whether a text is
 * French enough is answered. Compilable by a C compiler.
 *
 * Texts cross the interface as NUL-terminated Windows-1252 strings. The
 * records are little-endian with 8-byte pointers. The caller owns the
 * array of sentence records (freed with delete[]), each record (freed by
 * ASupprimePhrase) and the mention text of the statistics record (freed by
 * ALibereStats): the library allocates them with the one C++ runtime of the
 * process, which it links dynamically, never a copy of its own.
 *
 * The functions are called from one thread at a time; none lets an
 * exception out. A failed start writes one line on the standard error
 * stream and the call then does nothing.
 */
#ifndef ELVORIN_H
#define ELVORIN_H

#ifdef __cplusplus
#include "app/framework/OptionsLib.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/StatsLib.h"
#else
#include <stdbool.h>
#include <stdint.h>

/* The options of a check (20 bytes). */
typedef struct OptionsLib {
    uint8_t reserve0;
    uint8_t reserve1;
    int16_t limiteErreurs; /* sentences with an error after which none is analysed; -1: no limit */
    int32_t reserve4;
    uint8_t reserve8[3];
    int32_t reserve12;
    uint8_t mentionSeule; /* non-zero: only the attachment mention is sought */
} OptionsLib;

/* What a check found besides the sentences (16 bytes). */
typedef struct StatsLib {
    uint8_t mentionTrouvee; /* 1 once a mention was recorded */
    uint8_t reserve[7];
    char* mention; /* the first mention (Windows-1252), or null */
} StatsLib;

struct CellulePhrase;
struct DetectionLib;
struct AnalyseMotLib;

/* One sentence (72 bytes). */
typedef struct PhraseLib {
    char* texte;
    int16_t sautsDeLigne;
    int16_t nbDetections;
    int16_t nbEnregistrementsDetections;
    int16_t nbDetectionsSorte0;
    int16_t nbDetectionsSorte1;
    int16_t erreur; /* 1 when the sentence contains an error */
    int16_t tempsAnalyse;
    int64_t debut; /* its offset in the text, excluded-zone markers removed */
    struct DetectionLib** detections;
    int16_t nbAnalysesMots;
    struct AnalyseMotLib** analysesMots;
    uint8_t aAnalyser;
    uint8_t analyseeMaintenant;
    uint8_t reserve;
    uint8_t exclue;
    uint8_t limiteAtteinte;
    struct CellulePhrase* cellule;
} PhraseLib;

_Static_assert(sizeof(OptionsLib) == 20, "OptionsLib");
_Static_assert(sizeof(StatsLib) == 16, "StatsLib");
_Static_assert(sizeof(PhraseLib) == 72, "PhraseLib");
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Cuts `texte` (may be null) into the records that replace *phrases (an
 * array of *nombre records handed back from the previous call, or null),
 * reusing those whose text is unchanged, and analyses the sentences that
 * need it. `options` and `stats` may be null; `reserve` is ignored. */
void ADecoupeEtCorrige(const char* texte, PhraseLib*** phrases, int* nombre, const OptionsLib* options, void* reserve,
                       StatsLib* stats);
/* Frees a record and what it owns (null ignored). */
void ASupprimePhrase(PhraseLib* phrase);
/* Frees the mention text and sets it to null; the found flag stays (null
 * ignored). */
void ALibereStats(StatsLib* stats);
/* Whether at least a quarter of the text's sentence bytes are French. */
bool AContientLangueTraitee(const char* texte);
/* Stops the workers and deletes the controller and the preference object;
 * any later call starts the library again. */
void ATermine(void);

#ifdef __cplusplus
}

class InterfaceAnalex;
/* Creates the dictionaries' etymology and word-history data when absent;
 * always 1; does not start the library. */
int InitDicos();
/* A new query interface of the dictionaries, owned by the caller. */
InterfaceAnalex* DonnePtrOpaqueLibTexo();
#endif

#endif
