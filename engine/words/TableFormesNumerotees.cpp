/*
 * Builds, once per process, a map from the lower-cased spelling of a fixed reading's source to its
 * number, and answers lookups from it. A spelling is first turned into a number; the second lookup
 * turns that number into a lexeme, from the known lexemes in force at the time of the call or else
 * from the fixed reading's prototype. So the first call freezes the spellings and their numbers,
 * but not the lexemes.
 */
#include "engine/words/TableFormesNumerotees.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/Mot.h"
#include "engine/words/SourcesMotsEternels.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/TableMotsEternels.h"

namespace {

std::once_flag gConstruite;
const std::unordered_map<std::string, int>* gTable = nullptr;

std::string EnMinuscules(const char* texte, int32_t longueur)
{
    std::string s(texte, static_cast<std::size_t>(longueur));
    for (char& c : s) c = DonneMinusculeEtCasse(c);
    return s;
}

const std::unordered_map<std::string, int>& Table()
{
    // call_once holds other threads back until gTable is set; from then on the map is read without
    // a lock.
    std::call_once(gConstruite, [] {
        auto* table = new std::unordered_map<std::string, int>();
        for (int n = 1; n <= TableMotsEternels::kDerniereLexieEternelle; ++n) {
            const SourceMotEternel* source = DonneSourceMotEternel(n);
            if (source == nullptr || source->texte == nullptr) continue;
            // A six-byte source such as "son[1]" drops to length 3 here, while a source of three
            // bytes or fewer keeps its length.
            auto l = static_cast<int32_t>(std::char_traits<char>::length(source->texte));
            // A bracketed homograph mark is not part of the form.
            if (l > 3 && source->texte[l - 1] == ']') l -= 3;
            if (l <= 0) continue;
            // The first number of a form stays.
            table->emplace(EnMinuscules(source->texte, l), n);
        }
        gTable = table;
    });
    return *gTable;
}

}  // namespace

int DonneNumeroFormeNumerotee(const char* forme, int32_t longueur)
{
    if (forme == nullptr) return 0;
    // A negative length means that the form ends at its NUL.
    if (longueur < 0) longueur = static_cast<int32_t>(std::char_traits<char>::length(forme));
    if (longueur <= 0) return 0;
    const auto& table = Table();
    const auto it = table.find(EnMinuscules(forme, longueur));
    return it != table.end() ? it->second : 0;
}

int32_t DonneNoLexieFormeNumerotee(const char* forme, int32_t longueur)
{
    const int n = DonneNumeroFormeNumerotee(forme, longueur);
    if (n <= 0) return 0;
    const int32_t* connues = DonneTableLexiesConnues();
    // Both the unassigned mark and 0 fall through to the prototype.
    if (connues != nullptr && n < kNbLexiesConnues && connues[n] != kLexieConnueNonAttribuee && connues[n] != 0)
        return connues[n];
    const TableMotsEternels* eternels = TableMotsEternels::Donne();
    const Mot* m = eternels != nullptr ? eternels->DonnePrototype(n) : nullptr;
    return m != nullptr ? m->DonneNoLexie() : 0;
}
