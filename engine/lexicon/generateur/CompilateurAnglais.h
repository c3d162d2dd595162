#pragma once
// The compiler of the framework's English lexicon: reads a Hunspell
// dictionary (Debian's hunspell-en-us: en_US.aff and en_US.dic) with the
// lexicon compiler's reader, expands every entry, and fills an
// EcrivainZaduzoduA with one word per entry and one form per derived form.
// Words and forms that Mac Roman cannot write (or that hold a byte the tree
// reserves) are skipped and counted; a word skipped takes its forms with it.

#include <string>

#include "engine/lexicon/generateur/EcrivainZaduzoduA.h"

struct BilanAnglais {
    long entrees = 0;         // entries of the .dic read
    long interdites = 0;      // entries flagged as forbidden words
    long motsEcrits = 0;      // type-0 records
    long formesEcrites = 0;   // type-2 records
    long motsRefuses = 0;     // words Mac Roman cannot write
    long formesRefusees = 0;  // forms Mac Roman cannot write
    long octetsFichier = 0;

    // The report's lines ("key: value").
    std::string Texte() const;
};

class CompilateurAnglais {
public:
    // Reads and expands both files into the writer; throws
    // ErreurSourceLexique on a malformed or missing file.
    BilanAnglais Compile(const std::string& cheminAff, const std::string& cheminDic, EcrivainZaduzoduA& ecrivain);
};
