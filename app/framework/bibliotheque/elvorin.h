/*
 * elvorin.h: the function interface of the Elvorin engine library
 * (libelvorin.so). A text is cut into sentence records; each record tells
 * whether its sentence contains an error and carries the sentence's
 * detections: where each one lies, its kind, its proposals and the
 * explanation of each proposal (the message). The first mention of an
 * attachment is reported, and whether a text is French enough is answered.
 * Compiles as C (C11 and later) and as C++ (C++11 and later):
 *
 *     cc prog.c $(pkg-config --cflags --libs elvorin)
 *
 * Texts. They cross the interface as NUL-terminated Windows-1252 strings,
 * both ways. The explanation texts may hold the engine's markup: the byte
 * 0x0B followed by one code byte ("\vG" ... "\vg" around the words a message
 * names, "\vS" ... "\vs" around a heading); a caller that shows plain text
 * drops each 0x0B together with the byte after it. Offsets count bytes.
 *
 * Records. Their layouts are fixed (little-endian, 8-byte pointers; the
 * sizes are checked below). The caller reads them and never writes to a
 * record the library made, except through the functions below.
 *
 * Who owns what.
 * - The array of sentence records that ADecoupeEtCorrige stores in *phrases
 *   belongs to the caller, with every record in it. Release it in one of
 *   these ways: hand it back to the next ADecoupeEtCorrige call (which
 *   reuses the records of unchanged sentences and frees the others, or
 *   frees them all for a null text); or ALiberePhrases(phrases, nombre),
 *   which frees the records and the array; or ASupprimePhrase on each record
 *   then ALiberePhrases(phrases, 0), which frees the array only. Never
 *   free() or delete[] it: the library allocates it with the C++ runtime.
 * - Everything a sentence record points to (its text, its detection records,
 *   their proposals and explanations, its word-analysis records) belongs to
 *   the record and is freed with it.
 * - The mention text of a StatsLib belongs to the caller from the call that
 *   filled it; ALibereStats frees it. The StatsLib and OptionsLib records
 *   themselves are the caller's (on its stack, say).
 * - ARaisonEchec's text belongs to the library (valid until the next call).
 *
 * Threads. The functions are called from one thread at a time (any thread,
 * one after the other; never two calls at once): they are not reentrant.
 * Inside ADecoupeEtCorrige the sentences are analysed by the library's own
 * worker threads, one per processor the calling thread may run on, while
 * the calling thread waits; every record is left alone by the library once
 * the call returns.
 *
 * The lexicon. The first call starts the library, which reads its compiled
 * lexicon from the folder named by the environment variable ELVORIN_DATA
 * when it is set and not empty, else from the installed data folder: the
 * folder share/elvorin of the prefix the library is installed under (found
 * from the library's own place, so a moved prefix still works), else that
 * of the prefix it was built for. The folder must hold Zaduzodu.psi.
 *
 * Failures. When the start fails (no lexicon, say), ADecoupeEtCorrige
 * returns a non-zero ELVORIN_ERREUR_ code and changes nothing,
 * AContientLangueTraitee returns false, ASupprimePhrase and ALibereStats
 * free nothing, and ARaisonEchec tells why; nothing is written on the
 * standard error stream unless AEcritEchecs(true) asked for it. Nothing
 * remembers the failure: the next call tries to start again. No function
 * lets an exception out.
 */
#ifndef ELVORIN_H
#define ELVORIN_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The library's own build declares the functions below with the C++
 * definitions of these records (the same layouts). */
#ifndef ELVORIN_RECORDS_INTERNES

/* The options of a check (20 bytes), filled by the caller: zero it, then
 * set the two fields the library reads. */
typedef struct OptionsLib {
    uint8_t reserve0;
    uint8_t reserve1;
    int16_t limiteErreurs; /* sentences with an error after which no further sentence is analysed; -1: no limit */
    int32_t reserve4;
    uint8_t reserve8[3];
    int32_t reserve12;
    uint8_t mentionSeule; /* non-zero: only the attachment mention is sought; no error, no detection */
} OptionsLib;

/* What a check found besides the sentences (16 bytes), provided by the
 * caller, cleared and filled by the library. */
typedef struct StatsLib {
    uint8_t mentionTrouvee; /* 1 once a mention was recorded */
    uint8_t reserve[7];
    char* mention; /* the first attachment mention, or NULL: freed by ALibereStats */
} StatsLib;

/* One explanation of a proposal (24 bytes): one message of the detection
 * for that proposal. */
typedef struct ExplicationLib {
    char* libelle;     /* the message's text (else the name of its class); "?" appended beyond the proposal's own */
    char* texte;       /* "\vS" the name of its class "\vs", then each distinct message of that number after a "\r" */
    int16_t code;      /* the message's number; negative when it does not hold for this proposal */
    int16_t categorie; /* its category (0 in this build) */
    int32_t sorte;     /* the kind of its number (0 in this build) */
} ExplicationLib;

/* One correction proposal of a detection (40 bytes). */
typedef struct PropositionLib {
    int32_t sorte; /* from the detection's underline: 2 kinds 0-3, 1 kind 4 (alternative spellings), 0 above */
    char* texte;   /* the text proposed for the detection's span, or NULL */
    int32_t identiqueOriginal; /* 1 when it is the original text */
    uint8_t soutenue;          /* 1 when an analysis of the sentence that makes it is retained */
    uint8_t explicationVerifiee;
    int16_t nbExplications;
    int16_t ecartLongueur; /* length of the original span minus length of the proposed text */
    ExplicationLib** explications;
} PropositionLib;

/* One detection of a sentence (24 bytes): its span [jeton, fin) in the
 * sentence's text (add the sentence's `debut` for the caller's text). A
 * detection has a record when it has proposals (or follows a break of a
 * partial analysis). */
typedef struct DetectionLib {
    int16_t jeton; /* the start of its first word */
    int16_t fin;   /* the end of its last word */
    int16_t nbPropositions;
    PropositionLib** propositions; /* in order of preference, or NULL */
    uint8_t marqueFranchie;        /* 1: the first detection after a break of a partial analysis */
    int32_t sorte;                 /* the cutter's kind of its first token: 0 to 3, 4 any other */
} DetectionLib;

/* A personal-dictionary entry proposed for an unknown word (64 bytes). */
typedef struct AnalyseMotLib {
    char* formes[4];
    int32_t sorte;
    uint64_t traits;
    uint64_t marques;
    int32_t valeurUsager;
} AnalyseMotLib;

struct CellulePhrase;

/* One sentence (72 bytes). */
typedef struct PhraseLib {
    char* texte; /* the sentence's text */
    int16_t sautsDeLigne;
    int16_t nbDetections;                /* the detections of the sentence (some may have no record) */
    int16_t nbEnregistrementsDetections; /* entries of `detections` */
    int16_t nbDetectionsSorte0;
    int16_t nbDetectionsSorte1;
    int16_t erreur; /* 1 when the sentence contains an error */
    int16_t tempsAnalyse;
    int64_t debut;             /* its offset in the caller's text, excluded-zone markers removed */
    DetectionLib** detections; /* in text order, or NULL */
    int16_t nbAnalysesMots;
    AnalyseMotLib** analysesMots;
    uint8_t aAnalyser;
    uint8_t analyseeMaintenant; /* 1 when the last call analysed it (0: an unchanged sentence kept) */
    uint8_t reserve;
    uint8_t exclue;                /* it lies in an excluded zone: never analysed */
    uint8_t limiteAtteinte;        /* not analysed: the error limit was reached */
    struct CellulePhrase* cellule; /* the library's */
} PhraseLib;

#ifdef __cplusplus
#define ELVORIN_VERIFIE(c, m) static_assert(c, m)
#else
#define ELVORIN_VERIFIE(c, m) _Static_assert(c, m)
#endif
ELVORIN_VERIFIE(sizeof(OptionsLib) == 20 && offsetof(OptionsLib, limiteErreurs) == 2 &&
                    offsetof(OptionsLib, reserve12) == 12 && offsetof(OptionsLib, mentionSeule) == 16,
                "OptionsLib");
ELVORIN_VERIFIE(sizeof(StatsLib) == 16 && offsetof(StatsLib, mention) == 8, "StatsLib");
ELVORIN_VERIFIE(sizeof(ExplicationLib) == 24 && offsetof(ExplicationLib, code) == 16 &&
                    offsetof(ExplicationLib, categorie) == 18 && offsetof(ExplicationLib, sorte) == 20,
                "ExplicationLib");
ELVORIN_VERIFIE(sizeof(PropositionLib) == 40 && offsetof(PropositionLib, texte) == 8 &&
                    offsetof(PropositionLib, identiqueOriginal) == 16 && offsetof(PropositionLib, soutenue) == 20 &&
                    offsetof(PropositionLib, nbExplications) == 22 && offsetof(PropositionLib, ecartLongueur) == 24 &&
                    offsetof(PropositionLib, explications) == 32,
                "PropositionLib");
ELVORIN_VERIFIE(sizeof(DetectionLib) == 24 && offsetof(DetectionLib, fin) == 2 &&
                    offsetof(DetectionLib, nbPropositions) == 4 && offsetof(DetectionLib, propositions) == 8 &&
                    offsetof(DetectionLib, marqueFranchie) == 16 && offsetof(DetectionLib, sorte) == 20,
                "DetectionLib");
ELVORIN_VERIFIE(sizeof(AnalyseMotLib) == 64 && offsetof(AnalyseMotLib, sorte) == 32 &&
                    offsetof(AnalyseMotLib, traits) == 40 && offsetof(AnalyseMotLib, valeurUsager) == 56,
                "AnalyseMotLib");
ELVORIN_VERIFIE(sizeof(PhraseLib) == 72 && offsetof(PhraseLib, erreur) == 18 && offsetof(PhraseLib, debut) == 24 &&
                    offsetof(PhraseLib, detections) == 32 && offsetof(PhraseLib, nbAnalysesMots) == 40 &&
                    offsetof(PhraseLib, analysesMots) == 48 && offsetof(PhraseLib, aAnalyser) == 56 &&
                    offsetof(PhraseLib, limiteAtteinte) == 60 && offsetof(PhraseLib, cellule) == 64,
                "PhraseLib");
#undef ELVORIN_VERIFIE

#endif /* ELVORIN_RECORDS_INTERNES */

/* The results of ADecoupeEtCorrige. */
enum {
    ELVORIN_OK = 0,
    ELVORIN_ERREUR_ARGUMENTS = 1, /* `phrases` or `nombre` is NULL: nothing done */
    ELVORIN_ERREUR_LEXIQUE = 2,   /* the start failed: no lexicon in the folder searched */
    ELVORIN_ERREUR_DEMARRAGE = 3, /* the start failed otherwise (the lexicon unreadable, no memory) */
    ELVORIN_ERREUR_ANALYSE = 4    /* the check failed (no memory): release what *phrases holds */
};

#ifdef __cplusplus
extern "C" {
#endif

/* Cuts `texte` (may be NULL) into the records that replace *phrases (the
 * array of *nombre records handed back from the previous call, or NULL
 * with *nombre 0), reusing those whose text is unchanged, and analyses the
 * sentences that need it. `options` (NULL: those of the previous call) and
 * `stats` may be NULL; `reserve` is ignored (pass NULL). ELVORIN_OK, or the
 * code of the failure: after a failed start or missing arguments *phrases
 * and *nombre are unchanged; after a failed check they hold the records left
 * (an entry may be NULL), to be released with ALiberePhrases. */
int ADecoupeEtCorrige(const char* texte, PhraseLib*** phrases, int* nombre, const OptionsLib* options, void* reserve,
                      StatsLib* stats);
/* Frees a record and everything it owns (NULL ignored). */
void ASupprimePhrase(PhraseLib* phrase);
/* Frees the first `nombre` records of the array, then the array (NULL
 * ignored; 0: the array only, its records freed before). Needs no start. */
void ALiberePhrases(PhraseLib** phrases, int nombre);
/* Frees the mention text and sets it to NULL; the found flag stays (NULL
 * ignored). */
void ALibereStats(StatsLib* stats);
/* Whether at least a quarter of the text's sentence bytes are French. */
bool AContientLangueTraitee(const char* texte);
/* Stops the workers and releases the library's state; any later call starts
 * the library again. */
void ATermine(void);
/* Why the last start failed (UTF-8, one line), or NULL when the last start
 * succeeded or none was tried. */
const char* ARaisonEchec(void);
/* With true, each failed start writes the line
 * "\r *** ERREUR A L'INITIALISATION DU CORRECTEUR *** \r", a line feed, the
 * reason and a line feed on the standard error stream; false (the default)
 * writes nothing. */
void AEcritEchecs(bool ecrire);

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
