#pragma once
// The process-wide lexicon data: "Zaduzodu.psi" (its head, level-2 region and
// trie, EnteteZaduzodu) with its companion tables "Zaduzodu.tables", read
// together and refused together. Shared read-only by every analyser once
// loaded.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/lexicon/EnteteZaduzodu.h"
#include "engine/lexicon/TablesZaduzodu.h"

class DonneesZaduzodu {
public:
    // Reads both files from a folder; null, with a reason, when either is
    // missing or malformed, or when they do not belong together (sizes,
    // CRC-32 of the lexicon file, decoder descriptions other than those of
    // the installed decoders when some are given). Tables of the same bytes
    // as the installed ones are those (DonneTablesInstalleesLuesDe): read
    // once, kept once.
    static std::unique_ptr<DonneesZaduzodu> Charge(const std::string& dossier, const TablesZaduzodu* installees,
                                                   std::string* raison = nullptr);

    uint32_t DonneTailleNiveau2() const { return monEntete->DonneTaille(); }        // L
    uint32_t DonneTailleTrie() const { return monEntete->DonneTailleBlocFinal(); }  // T
    const uint32_t* DonneDebuts() const { return mesDebuts; }
    // The level-2 region (L bytes, then zero bytes).
    const unsigned char* DonneRegion() const { return monEntete->DonneEntete() + EnteteZaduzodu::kTailleEntete; }
    // The trie (T bytes, then kMargeLisBits zero bytes).
    const unsigned char* DonneTrie() const { return monEntete->DonneBlocFinal(); }
    const TablesZaduzodu& DonneTables() const { return *mesTables; }
    // What the analysers share that is worked out from this data alone
    // (the lexicon's decoded top nodes): made once, by the first caller
    // (the others wait for it), and freed with the data. Null when the
    // maker gave nothing; a maker that throws leaves it to the next call.
    std::shared_ptr<const void> DonnePartage(const std::function<std::shared_ptr<const void>()>& fabrique) const
    {
        std::call_once(monPartageFait, [&] { monPartage = fabrique(); });
        return monPartage;
    }

private:
    DonneesZaduzodu() = default;
    std::unique_ptr<EnteteZaduzodu> monEntete;
    // The installed tables when the file holds the bytes they were read
    // from.
    std::shared_ptr<const TablesZaduzodu> mesTables;
    uint32_t mesDebuts[EnteteZaduzodu::kNbDecalages] = {};
    mutable std::once_flag monPartageFait;
    mutable std::shared_ptr<const void> monPartage;
};

// The bytes of a file, read in one block (byte after byte when its size
// cannot be known); false when it cannot be opened or read.
bool LisOctetsFichier(const std::string& chemin, std::vector<uint8_t>& octets);

// The folder of the lexicon files: the installed data folder, unless a folder
// was set (tests and tools set their own; an empty text removes it). Takes
// effect for the next load.
void MetsDossierLexique(const std::string& dossier);
std::string DonneDossierLexique();

// The process-wide data, loaded on first request from the data folder under a
// process-wide mutex. On failure: alert 28 and an engine error (an int
// thrown); nothing is kept, so the next request reads the files again. The
// decoders (InitialiseTablesHuff) are set up first.
const DonneesZaduzodu* DonneDonneesZaduzodu();

// Why the last request of DonneDonneesZaduzodu found no data ("Zaduzodu.psi"
// or "Zaduzodu.tables", " : ", the reason), or empty.
std::string DonneRaisonDonneesZaduzodu();

// The data when it is loaded, else null (never loads).
const DonneesZaduzodu* DonneDonneesChargees();

// Teardown: releases the data and the four code tables; a later request
// loads the data again. Only when no analyser uses them.
void LibereDonneesLexique();

// The four process-wide tables keyed by four-character codes (1,301 slots
// each): made by the first Dico::Ouvre, freed by LibereDonneesLexique.
struct TablesCodesQuatreCaracteres;
void AssureTablesCodesQuatreCaracteres();
bool TablesCodesQuatreCaracteresExistent();
