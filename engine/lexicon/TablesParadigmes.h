#pragma once
// Paradigm sets of the conjugation models: which form codes of a model take
// which ending class.
//
// The tables are a list of 7-byte bit sets (bit n, counted from the most
// significant bit of the first byte, stands for form code n), numbered from
// 1, and for each conjugation model a list of 2-byte pairs: byte 1 holds in
// bit 7 the mark of the last pair and in bits 0-6 an ending class, byte 2 the
// number of a bit set. Classes 1 to 4 are references to four shared lists;
// class 0 ends a list.
//
// Serialised form (integers big-endian):
//   u16 number of bit sets, then 7 bytes per set;
//   u16 number of models, then one u16 offset per model into the pair area
//       (0xFFFF: the model has no list);
//   4 x u16 offsets of the shared lists (0xFFFF: none);
//   u32 size of the pair area, then the pair area.
//
// The tables are read once per process and then shared read-only by every
// thread: a set of tables is published with Publie and reached through
// DonneInstance.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

inline constexpr std::size_t kTailleEnsembleFormes = 7;

// Whether the bit set holds the form code.
bool EnsembleContient(const uint8_t* ensemble, int code);

class TablesParadigmes {
public:
    using Paire = std::pair<uint8_t, uint8_t>;  // {ending class, set number}

    TablesParadigmes() = default;

    // Reads the serialised form; null when it is malformed (truncated, an
    // offset outside the pair area, or a list that runs off its end).
    static std::unique_ptr<TablesParadigmes> Lis(const uint8_t* octets, std::size_t taille);
    std::vector<uint8_t> Ecris() const;

    // Building (for the table writer and the tests).
    // Adds a bit set holding the given codes; answers its number (from 1).
    int AjouteEnsemble(std::initializer_list<int> codes);
    int AjouteEnsemble(const uint8_t (&octets)[kTailleEnsembleFormes]);
    // Sets the pair list of a model, or of shared list 1 to 4; the last pair
    // gets the end mark.
    void DefinisModele(int modele, const std::vector<Paire>& paires);
    void DefinisListePartagee(int numero, const std::vector<Paire>& paires);

    // The bit set of a number (null for 0 or an unknown number).
    const uint8_t* DonneEnsemble(int numero) const;
    // The pair list of a model (null when the model has none).
    const uint8_t* DonnePaires(int modele) const;
    // The pair list of shared list 1 to 4 (null when absent).
    const uint8_t* DonneListePartagee(int numero) const;
    // A number of these tables' content, never given to other tables in the
    // process and changed by every building call: answers kept under it
    // stay true while it stays the same.
    uint64_t DonneVersion() const { return maVersion; }

    // Process-wide tables: null until some are published. Publishing is
    // meant for start-up; the published tables live until the process ends.
    static const TablesParadigmes* DonneInstance();
    static void Publie(std::unique_ptr<TablesParadigmes> tables);

    // A small set of tables of our own, in the format above, for tests.
    static std::unique_ptr<TablesParadigmes> CreeTablesExemple();

private:
    static constexpr uint16_t kAucuneListe = 0xFFFF;
    uint16_t AjouteListe(const std::vector<Paire>& paires);
    static uint64_t NouvelleVersion();
    const uint8_t* Liste(uint16_t decalage) const
    {
        return decalage == kAucuneListe || decalage >= mesPaires.size() ? nullptr : mesPaires.data() + decalage;
    }

    std::vector<uint8_t> mesEnsembles;  // 7 bytes per set, set 1 first
    std::vector<uint16_t> mesModeles;   // offset of each model's list
    uint16_t mesPartagees[4] = {kAucuneListe, kAucuneListe, kAucuneListe, kAucuneListe};
    std::vector<uint8_t> mesPaires;
    uint64_t maVersion = NouvelleVersion();
};

// The ending class of a form code in a conjugation model. `ensemble`, when
// given, must hold the code for anything to be found. Shared lists are
// searched with their pair's bit set as filter. False (and classe = 0) when
// no class is found.
bool TrouveClasseForme(const TablesParadigmes& tables, const uint8_t* ensemble, int code, int modele, int16_t& classe);
// The same on the published tables (nothing found when none are published).
bool TrouveClasseForme(const uint8_t* ensemble, int code, int modele, int16_t& classe);

// ORs the features of every form of a model that takes the ending class
// (every class when classe is -1, the first class met then becoming the wanted
// one) into the cleared outputs; a filter, when given, restricts the forms.
// True when some form was found.
bool DonneTraitsModele(const TablesParadigmes& tables, int modele, int classe, const uint8_t* filtre, uint8_t& modes,
                       uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre);
bool DonneTraitsModele(int modele, int classe, const uint8_t* filtre, uint8_t& modes, uint8_t& temps,
                       uint8_t& personnes, uint8_t& genre, uint8_t& nombre);
// The same, with the number of the past participles apart: `nombre` then
// holds the number of the other forms only.
bool DonneTraitsModele(const TablesParadigmes& tables, int modele, int classe, const uint8_t* filtre, uint8_t& modes,
                       uint8_t& temps, uint8_t& personnes, uint8_t& genre, uint8_t& nombre, uint8_t& nombreParticipe);
