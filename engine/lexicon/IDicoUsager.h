#pragma once
// The personal dictionary's store as the lexicon sees it. The store itself
// (its file, heaps, backups and writes) lives with the dictionaries, above
// the engine; it installs the function that gives its process-wide instance,
// and the lexicon reaches it only through this interface.
//
// Every operation takes the store's own lock: the writer lock for opening,
// closing and the level registry, the reader lock for the reads that a level
// brackets with VerrouilleLecteur / DeverrouilleLecteur.

#include <cstdint>

#include "platform/sys/URLFichier.h"

class Niveau12DeTRIE;

// The buffers that the store hands to its personal levels after each load,
// reload or save (all null and 0 when nothing is loaded). They stay valid
// until the store hands the next ones.
struct TamponsDicoUsager {
    const unsigned char* noeuds = nullptr;  // the trie's image (4-byte cells)
    uint32_t tailleNoeuds = 0;              // bytes
    int32_t racine = 0;                     // the root node's cell, 0 for an empty trie
    const unsigned char* enregistrements = nullptr;
    uint32_t tailleEnregistrements = 0;
    const unsigned char* chaines = nullptr;
    uint32_t tailleChaines = 0;
};

class IDicoUsager {
public:
    virtual ~IDicoUsager();

    // Registers a level (a level already registered is not added again) and
    // hands it the current buffers.
    virtual void AjouteNiveau(Niveau12DeTRIE* niveau) = 0;
    // Unregisters a level; a level that is not registered is ignored.
    virtual void RetireNiveau(Niveau12DeTRIE* niveau) = 0;

    // Opens the named personal file of the folder (Mac Roman name) and, when
    // it loads, hands its buffers to every registered level. A damaged file
    // raises an engine error of group 39 (LeveException); an I/O failure or
    // a lack of memory raises another int; a missing file or folder, or a
    // file too recent, opens nothing and raises nothing.
    virtual void OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom) = 0;
    // Releases the file and the heaps; the levels get empty buffers.
    virtual void FermeDicoUsager() = 0;
    // The file is open and its heaps loaded.
    virtual bool EstCharge() = 0;

    // Shared access for the lookups of a level.
    virtual void VerrouilleLecteur() = 0;
    virtual void DeverrouilleLecteur() = 0;
    // Shared access only when no writer has asked for the store (a store
    // being opened or reloaded): false, nothing taken, rather than waiting.
    // By default the reader lock, taken.
    virtual bool EssaieVerrouilleLecteur();

    // ---- What the personal lexeme records ask of the store (the defaults
    // answer "nothing")

    // The store's identifier, which numbers its words' lexemes (0 for the
    // one personal dictionary).
    virtual int32_t DonneIdentifiantDicoUsager();
    // The definition of a word from the reference its record keeps, into
    // dest (capacite bytes, NUL-ended, cut to fit); its length, 0 when none.
    virtual int LisDefinitionUsager(int32_t reference, char* dest, int capacite);
    // Form `code` (0 to 50) of the personal verb of record `enregistrement`,
    // conjugated after the verb's model with the conjugation options, into
    // dest (capacite bytes, NUL-ended); its length, or -1 when the store does
    // not conjugate.
    virtual int ConjugueSelonModele(int32_t enregistrement, int code, int options, char* dest, int capacite);
    // The lexicon's lexeme number of the model verb of a verb-model byte;
    // 0 when unknown.
    virtual int32_t DonneLexieModele(uint8_t modele);
};

// Installs the function that gives the process-wide store (creating it on
// first use) and the one that destroys it; null uninstalls them. Called by
// the program before analysers open their lexicon.
void InstalleDicoUsager(IDicoUsager* (*donneInstance)(), void (*detruisInstance)() = nullptr);
// The process-wide store through the installed function; null when none is
// installed (a program without personal dictionary).
IDicoUsager* DonneDicoUsagerInstalle();
// Destroys the process-wide store through the installed function (the
// engine's teardown, when no analyser is alive); nothing when none is
// installed. The next DonneDicoUsagerInstalle creates a new one.
void DetruisDicoUsagerInstalle();
