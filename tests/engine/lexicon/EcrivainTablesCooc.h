#pragma once
// Test writer of the nine cooccurrence tables: builds lists in their formats,
// gives their offsets, and produces the companion file image or the tables
// themselves. Every table starts with two pad bytes, since the offsets 0 and
// 1 never begin a list.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "engine/lexicon/TablesCooc.h"

class EcrivainTablesCooc {
public:
    using T = TablesCooc;

    EcrivainTablesCooc()
    {
        for (int t = 0; t < T::kNbTables; ++t) {
            if (t != T::kGroupes && t != T::kPoids) mesTables[t] = {0, 0};
        }
        mesTables[T::kGroupes].assign(2 * T::kNbGroupes, 0);
        mesTables[T::kPoids].assign(std::begin(kPoidsCoocParDefaut), std::end(kPoidsCoocParDefaut));
    }

    // Raw bytes and big-endian integers at the end of a table.
    uint32_t Position(T::NoTable t) const { return static_cast<uint32_t>(mesTables[t].size()); }
    EcrivainTablesCooc& Octet(T::NoTable t, uint8_t v)
    {
        mesTables[t].push_back(v);
        return *this;
    }
    EcrivainTablesCooc& Mot16(T::NoTable t, uint16_t v)
    {
        Octet(t, static_cast<uint8_t>(v >> 8));
        return Octet(t, static_cast<uint8_t>(v));
    }
    EcrivainTablesCooc& Mot32(T::NoTable t, uint32_t v)
    {
        Mot16(t, static_cast<uint16_t>(v >> 16));
        return Mot16(t, static_cast<uint16_t>(v));
    }

    // Sorte 2 (record table): {u16 code, u8 value} ended by code 0. A last
    // code with bit 15 set may end the list instead (`dernier`, 0: none).
    uint32_t ListeSorte2(std::initializer_list<std::pair<uint16_t, uint8_t>> conditions, uint16_t dernier = 0)
    {
        const uint32_t debut = Position(T::kCooccurrences);
        for (auto [code, valeur] : conditions) Mot16(T::kCooccurrences, code).Octet(T::kCooccurrences, valeur);
        Mot16(T::kCooccurrences, dernier);
        return debut;
    }

    // Relation list (sorte 3): {u8 key, u32 conditions}, ended by key 0.
    uint32_t ListeRelations(std::initializer_list<std::pair<uint8_t, uint32_t>> relations)
    {
        const uint32_t debut = Position(T::kRelations);
        for (auto [cle, conditions] : relations) Octet(T::kRelations, cle).Mot32(T::kRelations, conditions);
        Octet(T::kRelations, 0);
        return debut;
    }

    // Sorte 4 (or 66 in its own table): {u16 code, u32 value}, ended by 2009.
    uint32_t ListeSorte4(std::initializer_list<std::pair<uint16_t, uint32_t>> conditions,
                         T::NoTable t = T::kConditionsRelation)
    {
        const uint32_t debut = Position(t);
        for (auto [code, valeur] : conditions) Mot16(t, code).Mot32(t, valeur);
        Mot16(t, 2009);
        return debut;
    }

    // Sorte 5: {u16 code, u32 value}, no value word for 2241 to 2310 and 431;
    // ended by 1443.
    uint32_t ListeSorte5(const std::vector<std::pair<uint16_t, uint32_t>>& conditions)
    {
        const uint32_t debut = Position(T::kConditions);
        for (auto [code, valeur] : conditions) {
            Mot16(T::kConditions, code);
            if (!((code >= 2241 && code <= 2310) || code == 431)) Mot32(T::kConditions, valeur);
        }
        Mot16(T::kConditions, 1443);
        return debut;
    }

    // Trait list (condition table): u16 words ended by 0.
    uint32_t ListeTraits(std::initializer_list<uint16_t> mots)
    {
        const uint32_t debut = Position(T::kConditions);
        for (uint16_t mot : mots) Mot16(T::kConditions, mot);
        Mot16(T::kConditions, 0);
        return debut;
    }

    // Packed word list: each {value, first extension, second extension}
    // (an extension of 0 is absent); bit 29 on the last word.
    struct MotPaquet {
        uint32_t valeur;
        uint32_t extensionA = 0;
        uint32_t extensionB = 0;
    };
    uint32_t ListeMotsPaquets(T::NoTable t, const std::vector<MotPaquet>& mots)
    {
        const uint32_t debut = Position(t);
        for (size_t i = 0; i < mots.size(); ++i) {
            uint32_t mot = mots[i].valeur & 0x1FFFFFFF;
            if (i + 1 == mots.size()) mot |= 1u << 29;
            if (mots[i].extensionA) mot |= 1u << 31;
            if (mots[i].extensionB) mot |= 1u << 30;
            Mot32(t, mot);
            if (mots[i].extensionA) Mot32(t, mots[i].extensionA);
            if (mots[i].extensionB) Mot32(t, mots[i].extensionB);
        }
        return debut;
    }

    // Record lists of the record table.
    struct Element {
        uint32_t relations;
        int trait = -1;  // trait byte, -1: none
    };
    // Shared group n (1 to 26): its element list, and its entry in the group
    // table.
    uint32_t Groupe(int n, const std::vector<Element>& elements)
    {
        const uint32_t debut = Position(T::kCooccurrences);
        for (const Element& e : elements) {
            Mot32(T::kCooccurrences, e.relations);
            Octet(T::kCooccurrences, e.trait >= 0 ? 0x40 : 0);
            if (e.trait >= 0) Octet(T::kCooccurrences, static_cast<uint8_t>(e.trait));
        }
        Mot32(T::kCooccurrences, 0);
        MetsGroupe(n, static_cast<uint16_t>(debut));
        return debut;
    }
    void MetsGroupe(int n, uint16_t decalage)
    {
        mesTables[T::kGroupes][2 * (n - 1)] = static_cast<uint8_t>(decalage >> 8);
        mesTables[T::kGroupes][2 * (n - 1) + 1] = static_cast<uint8_t>(decalage);
    }

    // One record of a record list.
    struct Record {
        enum Sorte { kEntree, kGroupe, kAlertesRegime } sorte;
        uint32_t index;      // relation list, or group number
        uint8_t classe = 0;  // weight class (f & 7 is added to the flags)
        uint32_t alertes = 0;
        int trait = -1;
        bool bit31 = false;
    };
    static Record Entree(uint32_t relations, uint8_t classe, int trait = -1, uint32_t alertes = 0)
    {
        return {Record::kEntree, relations, classe, alertes, trait};
    }
    static Record RefGroupe(uint32_t n, uint8_t classe) { return {Record::kGroupe, n, classe}; }
    static Record AlertesRegime(uint32_t alertes) { return {Record::kAlertesRegime, 0x7FFFFFFF, 0, alertes}; }

    // A record list ended by the index 0 (unless it ends with the government
    // alerts, or `fin` is false).
    uint32_t ListeRecords(const std::vector<Record>& records, bool fin = true)
    {
        const uint32_t debut = Position(T::kCooccurrences);
        for (const Record& r : records) {
            Mot32(T::kCooccurrences, r.index | (r.bit31 ? 0x80000000u : 0));
            switch (r.sorte) {
                case Record::kAlertesRegime: Mot32(T::kCooccurrences, r.alertes); return debut;
                case Record::kGroupe: Octet(T::kCooccurrences, r.classe); break;
                case Record::kEntree: {
                    uint8_t f = r.classe;
                    if (r.alertes) f |= 0x80;
                    if (r.trait >= 0) f |= 0x40;
                    Octet(T::kCooccurrences, f);
                    if (r.alertes) Mot32(T::kCooccurrences, r.alertes);
                    if (r.trait >= 0) Octet(T::kCooccurrences, static_cast<uint8_t>(r.trait));
                    break;
                }
            }
        }
        if (fin) Mot32(T::kCooccurrences, 0);
        return debut;
    }

    // Room to place a record at a chosen offset of the record table (its
    // relation-list offset doubles as its index, which must exceed 26).
    void Remplis(T::NoTable t, uint32_t jusqua)
    {
        while (Position(t) < jusqua) Octet(t, 0);
    }

    std::vector<uint8_t>& Table(T::NoTable t) { return mesTables[t]; }

    // The companion file image: nine sizes, then the tables.
    std::vector<uint8_t> Image() const
    {
        std::vector<uint8_t> image;
        auto mot32 = [&image](uint32_t v) {
            for (int d = 24; d >= 0; d -= 8) image.push_back(static_cast<uint8_t>(v >> d));
        };
        for (const auto& table : mesTables) mot32(static_cast<uint32_t>(table.size()));
        for (const auto& table : mesTables) image.insert(image.end(), table.begin(), table.end());
        return image;
    }

    std::unique_ptr<TablesCooc> Tables() const
    {
        auto tables = std::make_unique<TablesCooc>();
        const std::vector<uint8_t> image = Image();
        if (!tables->Charge(image.data(), image.size())) return nullptr;
        return tables;
    }

    // Makes these tables the process-wide ones.
    void Installe() const { InstalleTablesCooc(Tables()); }

private:
    std::array<std::vector<uint8_t>, T::kNbTables> mesTables;
};

// Installs tables for the life of a test and forgets them afterwards.
struct TablesCoocInstallees {
    explicit TablesCoocInstallees(const EcrivainTablesCooc& ecrivain) { ecrivain.Installe(); }
    ~TablesCoocInstallees() { LibereTablesCooc(); }
};
