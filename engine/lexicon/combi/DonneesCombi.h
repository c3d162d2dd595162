#pragma once
// The word-combination data of the process: the nine files "Combi.01.psi" to
// "Combi.09.psi" of the folder "Combinatoire2" of the installed data, loaded
// once and read-only afterwards, and every lookup of the combinations engine.
//
// Files: 04 (records), 05 (record lengths) and 07 (per-lexeme lists) are
// mapped; 01 (example sentences, zlib blocks of 512) is read block by block
// with positioned reads, so that threads never share a file position; 02
// (block sizes), 06 (record block starts) and 09 (string pool, zlib) are read
// whole once; 03 (sources) is read through one stream under a lock; 08 (the
// per-class lexeme tables) is read once into six hash tables.
//
// Every offset, length and count read from the files is checked before use:
// a damaged item is absent (a null entry, a false read), never a stray read.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/TableHuffman.h"
#include "engine/lexicon/combi/CitationCombi.h"
#include "engine/lexicon/combi/Combi.h"
#include "engine/lexicon/combi/CombiAnalyse.h"
#include "engine/lexicon/combi/EntreeLexieCombi.h"
#include "engine/lexicon/combi/ExceptionsCombi.h"
#include "engine/lexicon/combi/GroupesCombi.h"
#include "engine/lexicon/combi/RefCombi.h"
#include "engine/lexicon/combi/RefExemple.h"
#include "engine/lexicon/combi/ResultatMultiMots.h"
#include "platform/sys/URLFichier.h"

class Analex;
class Mot;
class Tas;

namespace combi2 {

class LecteurSourcesCombi;

// Reading modes of a record.
inline constexpr int kModeAnalyse = 1;  // the parser: no details, no sentences
inline constexpr int kModeDico = 2;     // the dictionary: node details and sentence numbers

// Sentences per block of "Combi.01.psi", and the longest sentence text.
inline constexpr int kPhrasesParBloc = 512;
inline constexpr int kLongueurMaxPhrase = 1000;

// An item of a multi-word query: the word and, when given, the word that
// must introduce it in the record (its linking word).
struct MotRequeteCombi {
    Mot* mot = nullptr;
    Mot* motLiaison = nullptr;
};

using TableLexiesCombi = bdx::TableHache<uint32_t, EntreeLexieCombi>;

class DonneesCombi {
public:
    // Loads the files of the folder (see the .cpp); a missing folder or file
    // leaves the object empty or partial. Without avecExemples the sentence
    // files 01, 02 and 03 are not opened (no sentence can then be read).
    explicit DonneesCombi(const plat::URLFichier& dossier, bool avecExemples = true);
    ~DonneesCombi();
    DonneesCombi(const DonneesCombi&) = delete;
    DonneesCombi& operator=(const DonneesCombi&) = delete;

    // ---- Lexeme entries and lists

    // The entry of a lexeme in a class; none when the class is not a slot,
    // the slot is empty, the lexeme is absent or its list offset is 0.
    std::optional<EntreeLexieCombi> DonneEntreeLexie(int classe, uint32_t lexie) const;
    // Combinations the dictionary announces for the word; 0 when none.
    int DonneNbCombis(const Mot* mot) const;
    // Example sentences of the word; 0 when none.
    int DonneNbExemples(const Mot* mot) const;
    // The record references of group 2 to 5 (records of that many words), or
    // of all four groups merged in increasing record number (group 0). False
    // for another group, an empty group, an entry without references, or
    // references outside the mapped file.
    bool DonneCombisLexie(const EntreeLexieCombi& entree, std::vector<RefCombi>& refs, int groupe) const;
    // The example references of an entry; false when the entry is missing,
    // has none, or they lie outside the file.
    bool DonneExemplesLexie(int classe, uint32_t lexie, std::vector<RefExemple>& refs) const;

    // ---- Records

    // Byte offset and length of record n in "Combi.04.psi"; false when n is
    // not a record number, its length is 0 or its block is unknown.
    bool PositionneCombi(int32_t n, int64_t& decalage, int& longueur) const;
    // Record n decoded for the parser (kModeAnalyse) or the dictionary
    // (kModeDico); null when it does not exist, is filtered out by the mode,
    // or cannot be decoded.
    std::unique_ptr<Combi> LisCombi(Analex* analex, int32_t n, int mode) const;

    // ---- Sentences

    // Example sentence n with its source; false when it cannot be read.
    bool LisPhrase(int32_t n, CitationCombi& citation) const;

    // ---- Strings

    // Pool string i with typographic apostrophes (empty when i is not a
    // string of the pool), and as stored.
    std::string DonneChaine(int i) const;
    const std::string& DonneChaineBrute(int i) const;

    // ---- Pair scoring (parser)

    // Fills score, scoreBrut and drapeaux of the pair; the matched record
    // number goes to noCombi when given.
    void EvalueAnalyse(CombiAnalyse& analyse, int32_t* noCombi = nullptr) const;

    // ---- Dictionary queries

    // The combinations of a word by sense and group; meilleurScore receives
    // the highest record score found (0 when none).
    void DonneCombisDuMot(Analex* analex, ResultatCombisMot& resultat, Tas* tas, Mot* mot, float* meilleurScore) const;
    // Records holding all the query words (2 to 5 of them); results already
    // given (dejaDonnes) are skipped, new ones added there.
    void ChercheCombisMultiMots(Analex* analex, Tas* tas, std::vector<ResultatMultiMots>& resultats,
                                const std::vector<MotRequeteCombi>& requete, std::set<int32_t>& dejaDonnes) const;

    // ---- Citations

    // The word's readable example sentences in citation order; nb receives
    // the count of its references (readable or not).
    std::vector<CitationCombi> DonneCitationsMot(Mot* mot, int& nb) const;
    // The XML text of the word's citations article (empty without article
    // services or references), with at most `maximum` citations (all when
    // negative).
    void DonneArticleCitationsMot(Mot* mot, UniChaine& texte, int& nb, int maximum = -1) const;
    // The XML text of the citations article of a record; with `exemples`,
    // its examples article.
    void DonneArticleCitationsCombi(Combi& combi, UniChaine& texte, Tas* tas, Mot* mot, bool exemples = false) const;
    // The first example sentence of a record with all its words highlighted
    // and three source texts; false when the record has none readable.
    bool DonneExempleCombi(Combi& combi, std::string& texte, std::vector<std::pair<int, int>>& etendues,
                           UniChaine sources[3]) const;

    // ---- State

    int32_t DonneNbCombisTotal() const { return monNbCombis; }
    int DonneVersion() const { return maVersion; }
    int DonneNbChaines() const { return static_cast<int>(mesChaines.size()); }
    int DonneNbBlocsPhrases() const { return static_cast<int>(mesTaillesBlocsPhrases.size()); }
    int DonneNbBlocsCombis() const { return static_cast<int>(mesDebutsBlocs.size()); }
    uint64_t DonneNbSources() const;
    bool ATable(int classe) const;
    const ExceptionsCombi& DonneExceptions() const { return mesExceptions; }
    const TableHuffman& DonneDecodeur(int k) const { return mesDecodeurs[static_cast<size_t>(k)]; }

private:
    void ChargeFichiers(bool avecExemples);
    void ChargeChaines();
    void ChargeTables();
    void ChargeDebutsBlocs();
    void ChargeBlocsPhrases();
    bool Projette(::Fichier& f, const char* nom, const unsigned char*& donnees, int64_t& taille);
    // Decoding of one record (LectureCombi.cpp).
    bool DecodeCombi(Combi& combi, const unsigned char* octets, int nbBits, int mode) const;
    // Reads the i-th reference of a group list.
    friend class LecteurRefsCombi;

    plat::URLFichier monDossier;
    std::array<std::unique_ptr<TableLexiesCombi>, 6> mesTables;
    std::vector<int64_t> mesDebutsBlocs;
    ::Fichier monFichier07, monFichier05, monFichier04, monFichier01;
    const unsigned char* mes07 = nullptr;
    const unsigned char* mes05 = nullptr;
    const unsigned char* mes04 = nullptr;
    int64_t maTaille07 = 0, maTaille05 = 0, maTaille04 = 0, maTaille01 = 0;
    int32_t monNbCombis = 0;
    std::vector<int64_t> mesTaillesBlocsPhrases;
    std::vector<int64_t> mesDebutsBlocsPhrases;
    std::unique_ptr<LecteurSourcesCombi> monLecteurSources;
    std::vector<std::string> mesChaines;
    int maVersion = 11;
    std::array<TableHuffman, 6> mesDecodeurs;
    ExceptionsCombi mesExceptions;
};

// The process-wide data, created on the first call from the installed data
// folder ("Combinatoire2"), once even when threads ask at the same time;
// never null until LibereDonneesCombi, null after it.
DonneesCombi* DonneDonneesCombi();
// Destroys the process-wide data (when the application quits, no reader left).
void LibereDonneesCombi();

}  // namespace combi2
