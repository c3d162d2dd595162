#pragma once
// The analogy index "Zaduzodu.07.psi" of the data folder: a reverse index of
// the dictionary articles. For a lexeme it gives the lexemes whose articles
// mention it, each with the kind of mention (bdx::EntreeAnalogie), by two
// keys: the lexeme number (a sorted table, searched by bisection) and the
// written word (a radix tree). bdx::EcrivainIndexAnalogies writes it and
// describes its layout.
//
// The file is mapped whole and every read is checked against it: widths of
// 1 to 4 bytes, a key table that its section holds, offsets inside the
// file, counts that the bytes left can hold; the walk of the tree visits at
// most as many nodes as its area can hold, so that links forming a cycle
// end. A read that does not hold finds nothing.
//
// One object a process (DonneIndexAnalogies), made on first use and deleted
// at quit (LibereIndexAnalogies). Its pool serves DonneAnalogies: the index
// is used from the main thread only (checked in debug builds).

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Tas.h"
#include "base/io/EntreeAnalogie.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class InterfaceAnalex;
namespace bdx {
class ProjectionFichier;
}

class IndexAnalogies {
public:
    static constexpr const char* kNomFichier = "Zaduzodu.07.psi";
    static constexpr std::uint16_t kVersion = 100;

    // A related word of the analogies dictionary: its lexeme, its record
    // (its engine reading cleared; without a lexicon only the cleared
    // record) and the pairs (display code, item number) of its mentions,
    // each pair once.
    struct GroupeAnalogie {
        std::uint32_t noLexie = 0;
        std::unique_ptr<InterfaceAnalexAbs::MotResultat> mot;
        std::set<std::pair<int, int>> codes;
    };
    using ListeGroupes = std::vector<GroupeAnalogie>;

    // Opens the file at the path (UTF-8). Throws
    // bdx::exceptions::TableNonValide: "Version non gérée" when section B
    // does not start with the version 100 (a missing or short file among
    // them), "Index des analogies endommagé" when the header or the key
    // table does not hold in the file.
    explicit IndexAnalogies(const std::string& chemin);
    ~IndexAnalogies();
    IndexAnalogies(const IndexAnalogies&) = delete;
    IndexAnalogies& operator=(const IndexAnalogies&) = delete;

    // The record of a lexeme: its entries, its total of related words and
    // how many of them are proper nouns (each output may be null). The
    // outputs are first set to 0 and emptied; false when the lexeme has no
    // record or its record does not hold in the file (the outputs then stay
    // 0 and empty).
    bool ChercheParNumero(std::uint32_t noLexie, bdx::ListeEntreesAnalogie* entrees, std::uint64_t* total,
                          std::uint64_t* nbNomsPropres) const;
    // The entries of a written word (UTF-8 bytes, or a text); false when the
    // tree has no such word. A node whose label begins the word but that
    // has no child ends the search: the word is absent.
    bool ChercheParTexte(const std::string& mot, bdx::ListeEntreesAnalogie* entrees) const;
    bool ChercheParTexte(const UniChaine& mot, bdx::ListeEntreesAnalogie* entrees) const;

    // The related words of a lexeme for the analogies dictionary, appended
    // to `sortie` in increasing lexeme order: the mentions of the types the
    // dictionary shows (bdx::EstTypeAnalogie), a group a mentioning lexeme,
    // its record made by the interface (category 0, mode 4, on this index's
    // pool); a gentilé shows the category "gent.". The display code of a
    // type: 1 → 1, 2 → 2, 3 → 3, 4 → 7, 5 → 5, 10 → 6, 11 → 4. A proper noun
    // (category 68) sets `nomPropre` and is dropped unless `avecNomsPropres`.
    // The counts are the record's (ChercheParNumero); nothing is appended
    // for a lexeme without record.
    void DonneAnalogies(std::uint32_t noLexie, InterfaceAnalex& interface, ListeGroupes& sortie, bool avecNomsPropres,
                        bool* nomPropre, std::uint64_t* total, std::uint64_t* nbNomsPropres);
    // The same with the records made by `fabrique` (lexeme number, pool) →
    // a new record, never null.
    using FabriqueMot = std::function<InterfaceAnalexAbs::MotResultat*(std::uint32_t, Tas*)>;
    void DonneAnalogies(std::uint32_t noLexie, const FabriqueMot& fabrique, ListeGroupes& sortie, bool avecNomsPropres,
                        bool* nomPropre, std::uint64_t* total, std::uint64_t* nbNomsPropres);

    // The display code of a type of mention, 0 for a type not shown.
    static int CodeAffichage(int type);

    std::uint8_t DonnePremierOctet() const { return monPremierOctet; }
    std::uint64_t DonneNbCles() const { return monNbCles; }

private:
    bool LisEntrees(std::size_t position, std::size_t limite, bdx::ListeEntreesAnalogie* entrees) const;

    std::shared_ptr<bdx::ProjectionFichier> maProjection;
    const std::uint8_t* mesOctets = nullptr;
    std::size_t maTaille = 0;
    std::uint8_t monPremierOctet = 0;
    // Section A: the key table, its key count and widths, the end of the
    // section.
    std::size_t monDebutTable = 0;
    std::uint64_t monNbCles = 0;
    unsigned maLargeurCle = 0;
    unsigned maLargeurDecalage = 0;
    std::size_t maFinSectionA = 0;
    // Section B: the first node, the root's offset and the kept values.
    std::size_t monDebutNoeuds = 0;
    std::uint64_t maRacine = 0;
    std::uint32_t maValeurB = 0;
    std::uint64_t maValeurB2 = 0;
    Tas monTas{2000, 2000};
};

// The process's index, opened on first use; null when the file is missing or
// refused (nothing is kept: the next call tries again).
IndexAnalogies* DonneIndexAnalogies();
// Deletes it; called once at quit.
void LibereIndexAnalogies();

// The analogies data of the multi-word search: the process's index.
inline IndexAnalogies* DonneDonneesAnalogies()
{
    return DonneIndexAnalogies();
}
// The records of a lexeme (IndexAnalogies::ChercheParNumero): the list (may
// be null) emptied and the counts zeroed first; false for null data or a
// lexeme without record.
bool CompteAnalogies(const IndexAnalogies* donnees, std::int32_t noLexie, bdx::ListeEntreesAnalogie* liste,
                     std::uint64_t* total, std::uint64_t* nbNomsPropres);
