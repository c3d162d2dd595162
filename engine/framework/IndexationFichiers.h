#pragma once
// Full-text index of a corpus of files. The indexer reads a list of corpus
// files with their attributes (LisCorpus or DefinisFichiers), loads every
// file, makes one suffix position per byte, sorts the positions into a
// suffix array with one thread per processor and writes one index file
// (Indexe, Compile). The same object opens such a file (Ouvre) and finds
// the occurrences of words in it, optionally across accent and case
// variants and between word separators (Cherche, ChercheTexte).
//
// Index file: three sections, without header.
//   1. Contents: compact count F of files, then for each file a compact
//      count of attributes and, for each, its name and value as texts in
//      UTF-8.
//   2. Data: compact count of blocks, then for each file its bytes as a
//      text (in the corpus encoding, unchanged) followed by their number as
//      a little-endian u32.
//   3. Suffix array: compact count N of positions, then N entries of 6 bytes
//      in sorted order: the offset (little-endian u32), the file number
//      (little-endian u16).
// Compact integers are those of bdx::EcrisEntierCompact; a text is a compact
// byte count followed by the bytes, without terminator.
//
// File numbers are 16 bits and offsets 32 bits: a corpus of more than
// 65,536 files, a file of 4 GiB or more, or a corpus whose files add up to
// 4 GiB or more is refused with a message, and no index is written.
//
// Messages (in French) go to the receiver, the default one writing them on
// standard error. Building runs on the calling thread (the sort excepted).
// After Ouvre, several threads may search at once, each with its own stream
// number; the stream of every number is created (DonneFlux) on one thread
// before the searches start.

#include <cstdint>
#include <memory>

#include "base/text/FluxEntree.h"
#include "base/text/ListeT.h"
#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "base/text/UniChemin.h"
#include "engine/framework/AttributFichier.h"
#include "engine/framework/DonneesFichier.h"
#include "engine/framework/IndexationFichiersReceveur.h"
#include "engine/framework/IndexationFichiersReceveurDefaut.h"
#include "engine/framework/ListeIntervallesRecherche.h"
#include "engine/framework/PositionSuffixe.h"
#include "engine/framework/ResultatsCorpus.h"

namespace bdx {

class IndexationFichiers {
public:
    using PositionSuffixe = bdx::PositionSuffixe;

    // Search options, to be added up.
    static constexpr int kOptionAccents = 1;    // a character also matches its accent variants
    static constexpr int kOptionCasse = 2;      // ... and its case variants (and theirs)
    static constexpr int kOptionMotEntier = 4;  // a word separator before and after the match
    static constexpr int kOptionDebutMot = 8;   // a word separator before the match
    static constexpr int kOptionFinMot = 16;    // a word separator after the match

    // The limits of the 16-bit file numbers and 32-bit offsets.
    static constexpr uint64_t kNbFichiersMax = 65536;
    static constexpr uint64_t kLongueurMax = 0xFFFFFFFFu;

    IndexationFichiers();
    ~IndexationFichiers();
    IndexationFichiers(const IndexationFichiers&) = delete;
    IndexationFichiers& operator=(const IndexationFichiers&) = delete;

    // ---- Settings

    // The receiver of the messages; null gives the default one back. The
    // indexer does not own it.
    void DefinisReceveur(IndexationFichiersReceveur* receveur);
    // The encoding of the corpus bytes (a UniChaine::eCodage value, 0 at
    // first), used to encode the query characters and decode the contexts.
    void DefinisCodage(int codage) { monCodage = codage; }
    int DonneCodage() const { return monCodage; }
    // Whether an opened index file is read whole into memory, the streams of
    // every search thread sharing that copy (false at first). Set before
    // Ouvre.
    void DefinisEnMemoire(bool enMemoire) { monEnMemoire = enMemoire; }
    // The folder the corpus paths are relative to (empty at first: the
    // current folder). Compile and Ouvre then set the same path to the index
    // file's.
    void DefinisDossierCorpus(const UniChemin& dossier) { monChemin = dossier; }
    const UniChemin& DonneCheminIndex() const { return monChemin; }

    // ---- Corpus list

    // Appends one attribute list per `fichier` element of the `corpus`
    // elements of an XML corpus list: each element inside a `fichier` (at
    // any depth) gives the pair (its name, its content serialised as XML).
    // A list that cannot be read or parsed adds nothing (false).
    bool LisCorpus(const UniChemin& chemin);
    // Replaces the corpus list by one entry per path, holding only its
    // "chemin".
    void DefinisFichiers(const ListeT<UniChemin>& chemins);

    unsigned long DonneNbFichiers() const { return mesFichiers.DonneTaille(); }
    AttributsFichier& DonneFichier(unsigned long i) { return mesFichiers[i]; }
    const AttributsFichier& DonneFichier(unsigned long i) const { return mesFichiers[i]; }

    // Attributes of one file: the value of the first pair of that name, or
    // the empty text.
    static UniChaine DonneAttribut(const AttributsFichier& fichier, const UniChaine& nom);
    static UniChaine DonneTitre(const AttributsFichier& fichier);
    static UniChaine DonneAuteur(const AttributsFichier& fichier);
    static UniChemin DonneChemin(const AttributsFichier& fichier);
    // Replaces the value of the "chemin" pair, or appends one.
    static void DefinisChemin(AttributsFichier& fichier, const UniChemin& chemin);
    static void AjouteAttribut(AttributsFichier& fichier, const UniChaine& nom, const UniChaine& valeur);

    // ---- Building

    // Reads the corpus files (each at its "chemin" joined to the folder),
    // makes and sorts the positions and writes the index file. A file that
    // cannot be opened gives its message and an empty block. False, with a
    // message and no index, when the corpus is beyond the limits or the
    // index cannot be written.
    bool Indexe(const UniChemin& chemin);
    // Writes the index file from the corpus list, the texts and the
    // positions held (1 MiB buffered stream). False, with a message, when
    // they are beyond the limits (nothing is written) or the file could not
    // be written whole.
    bool Compile(const UniChemin& chemin);

    // The positions while building (the suffix array once sorted).
    const ListeT<PositionSuffixe>& DonnePositions() const { return mesPositions; }
    // The text of a file (while building or once opened).
    const DonneesFichier& DonneDonnees(unsigned long i) const { return mesDonnees[i]; }

    // ---- Search

    // Opens an index file for searching: reads its contents and texts,
    // checks every count, length and position entry against what the file
    // holds, and answers the offset of the first position entry; 0, with a
    // message and nothing opened, when the file cannot be read or is not a
    // whole, consistent index.
    uint64_t Ouvre(const UniChemin& chemin);
    // The input stream of search thread t, created on first use (a file
    // stream, or in memory a copy sharing stream 0's bytes). Takes no lock.
    FluxEntree* DonneFlux(unsigned t);
    uint64_t DonneNbPositions() const { return monNbPositions; }
    uint64_t DonneDebutPositions() const { return monDebutPositions; }
    // Reads entry k of the suffix array through stream t (maLongueur is left
    // as it is). False for k at or past the number of positions, or when
    // the stream gives fewer bytes.
    bool LisPosition(uint64_t k, PositionSuffixe& position, unsigned t);
    // Reads at most n entries from entry k on into the array; answers the
    // number read (0 for k at or past the number of positions).
    uint64_t LisPositions(uint64_t k, uint64_t n, PositionSuffixe* positions, unsigned t);

    // Searches several words (sorted), at most `maximum` occurrences per
    // word over all files.
    void Cherche(const ListeT<UniChaine>& mots, ResultatsCorpus& resultats, unsigned long maximum, int options,
                 unsigned t);
    // Searches one text.
    void ChercheTexte(const UniChaine& texte, ResultatsCorpus& resultats, unsigned long maximum, int options,
                      unsigned t);

    // The byte at the position in its file's text and the number of bytes
    // from there to the end of that text; null (and 0) outside the texts.
    const char* DonneTexte(const PositionSuffixe& position, uint64_t& reste) const;
    // The text around an occurrence: from `avant` bytes before it (or the
    // text's start) over at most `fenetre` bytes, decoded; avantMot receives
    // the length in UTF-16 units of the part before the occurrence, mot that
    // of the occurrence itself.
    UniChaine DonneContexte(const PositionSuffixe& position, uint64_t avant, uint64_t fenetre, int& avantMot,
                            int& mot) const;

private:
    using Occurrences = ListeT<PositionSuffixe>;

    void Signale(const UniChaine& message);
    void Signale(const char* message);
    // Frees the texts and empties the data list.
    void LibereDonnees();
    // Deletes the search streams, the last first.
    void LibereFlux();
    // The limits of the index's numbers; false with a message when the
    // held corpus goes beyond them.
    bool VerifieLimites();
    // Ouvre's reading; false with the reason when the file does not hold a
    // consistent index.
    bool LisIndex(FluxEntree& flux, const char*& raison);

    // The first entry in [lo, hi) whose suffix, from its byte p on, compares
    // at or above the key (a NUL-terminated byte string). With a following
    // key (above the key), the entries read also narrow [*debutSuivante,
    // *finSuivante) to where that key's bound can be.
    uint32_t ChercheBorne(uint32_t lo, uint32_t hi, uint32_t p, const char* cle, unsigned t,
                          const char* cleSuivante = nullptr, uint32_t* debutSuivante = nullptr,
                          uint32_t* finSuivante = nullptr);
    // Narrows each input range by character i of the query (and its
    // variants under the options), appending the ranges found.
    void EtendsRecherche(const UniChaine& requete, int i, const ListeIntervallesRecherche& entrees, int options,
                         ListeIntervallesRecherche& sorties, unsigned t, bool etendsMot);
    // The ranges that match words [a, e) from their character p on, the
    // words walked as a tree of common prefixes.
    void ChercheMots(const ListeT<UniChaine>& mots, unsigned long a, unsigned long e, int p,
                     const ListeIntervallesRecherche& intervalles, int options, ListeIntervallesRecherche& sortie,
                     unsigned t);
    // Collects the occurrences of the words, by word.
    void ChercheOccurrences(const ListeT<UniChaine>& mots, TableHache<UniChaine, Occurrences>& collecteur,
                            unsigned long maximum, int options, unsigned t);
    // The separators matched before (avant) or after the ranges.
    void AjouteSeparateurs(ListeIntervallesRecherche& intervalles, bool avant, unsigned t);

    UniChemin monChemin;
    ListeT<AttributsFichier> mesFichiers;
    ListeT<DonneesFichier> mesDonnees;
    ListeT<FluxEntree*> mesFlux;
    uint64_t monNbPositions = 0;
    uint64_t monDebutPositions = 0;
    int monCodage = 0;
    bool monEnMemoire = false;
    ListeT<PositionSuffixe> mesPositions;
    std::unique_ptr<IndexationFichiersReceveurDefaut> monReceveurDefaut;
    IndexationFichiersReceveur* monReceveur;
};

}  // namespace bdx
