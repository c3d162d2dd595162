#include "engine/framework/MotsVides.h"

#include "base/bytes/ApostropheLexique.h"
#include "base/containers/HachageJenkins.h"
#include "base/text/TableHache.h"
#include "engine/framework/donnees/MotsVidesAnglais.h"
#include "engine/framework/donnees/MotsVidesFrancais.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Segmentation.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace {

using segmentation::EstApostrophe;

struct HacheMot {
    uint64_t operator()(std::string_view mot) const { return HacheOctets(mot.data(), mot.size(), 0); }
};

// The keys are views of the words of the constant tables.
using TableMotsVides = bdx::TableHache<std::string_view, int, HacheMot>;

// One table, and for each first and each last byte the lengths of its words
// that start or end with it (bit n: a word of n bytes): most texts are told
// apart from every word without a look-up.
struct TableEtLongueurs {
    TableMotsVides table{409, 0.8f};
    uint32_t longueursParPremier[256] = {};
    uint32_t longueursParDernier[256] = {};

    void Ajoute(std::string_view mot, int valeur)
    {
        if (mot.empty() || mot.size() >= 32) return;  // the generated data hold none
        table.Mets(mot, valeur);
        longueursParPremier[static_cast<unsigned char>(mot.front())] |= uint32_t{1} << mot.size();
        longueursParDernier[static_cast<unsigned char>(mot.back())] |= uint32_t{1} << mot.size();
    }
    // `mot` is not empty.
    bool Contient(std::string_view mot) const
    {
        if (mot.size() >= 32) return false;
        const uint32_t bit = uint32_t{1} << mot.size();
        return (longueursParPremier[static_cast<unsigned char>(mot.front())] & bit) != 0 &&
               (longueursParDernier[static_cast<unsigned char>(mot.back())] & bit) != 0 && table.Contient(mot);
    }
};

struct TablesMotsVides {
    TableEtLongueurs francaise;
    TableEtLongueurs anglaise;

    // `mot` is not empty.
    bool Contient(std::string_view mot, int langue) const
    {
        if (langue == kLangueMotsVidesFrancais) return francaise.Contient(mot);
        if (langue == kLangueMotsVidesAnglais) return anglaise.Contient(mot);
        return francaise.Contient(mot) || anglaise.Contient(mot);
    }
};

TablesMotsVides& Tables()
{
    static TablesMotsVides tables;
    return tables;
}

std::once_flag sRemplissage;
// Set once the tables are filled and fixed: until then the tests answer
// false without touching them.
std::atomic<bool> sRemplies{false};

// The tables once filled, else null.
const TablesMotsVides* TablesRemplies()
{
    return sRemplies.load(std::memory_order_acquire) ? &Tables() : nullptr;
}

// The test of a word of the stretch: its length is taken as a 16-bit
// integer, as EstMotVide's.
bool EstDans(const TablesMotsVides& tables, const char* mot, int32_t longueur, int langue)
{
    const int16_t n = static_cast<int16_t>(std::min<int32_t>(longueur, INT16_MAX));
    return n > 0 && tables.Contient(std::string_view(mot, static_cast<std::size_t>(n)), langue);
}

// Writes the straight apostrophe over every apostrophe-like byte from i to
// fin.
void RedresseApostrophes(char* texte, int32_t i, int32_t fin)
{
    for (; i < fin; ++i)
        if (EstApostrophe(texte[i])) texte[i] = kApostropheLexique;
}

}  // namespace

// The values come from constant data: once the tables are filled, a second
// call has nothing to change, and the fixed tables are read without a lock.
void CreeTablesMotsVides()
{
    std::call_once(sRemplissage, [] {
        TablesMotsVides& t = Tables();
        for (const LigneMotVideFrancais& l : TableMotsVidesFrancais) t.francaise.Ajoute(l.mot, l.autres);
        for (const LigneMotVideAnglais& l : TableMotsVidesAnglais) t.anglaise.Ajoute(l.mot, l.autres);
        t.francaise.table.Fixe();
        t.anglaise.table.Fixe();
        sRemplies.store(true, std::memory_order_release);
    });
}

bool EstMotVide(const char* mot, int16_t longueur, int langue)
{
    const TablesMotsVides* tables = TablesRemplies();
    return mot != nullptr && longueur > 0 && tables != nullptr && EstDans(*tables, mot, longueur, langue);
}

bool ContientMotVide(char* texte, int32_t longueurTexte, const JetonPhrase* jetons, int32_t nbJetons, int16_t premier,
                     int16_t dernier, int langue)
{
    if (texte == nullptr || longueurTexte <= 0) return false;
    if (jetons == nullptr) nbJetons = 0;
    // A bound of the stretch, kept within the text.
    auto borne = [&](int16_t index, bool finDuJeton) -> int32_t {
        if (index < 0) return 0;
        if (index >= nbJetons) return longueurTexte;
        const JetonPhrase& j = jetons[index];
        const int32_t position = finDuJeton ? int32_t{j.debut} + j.longueur : int32_t{j.debut};
        return std::clamp(position, int32_t{0}, longueurTexte);
    };
    const int32_t debut = borne(premier, false);
    const int32_t fin = borne(dernier, true);
    if (fin <= debut) return false;

    // The tables hold the straight apostrophe only. Every apostrophe of the
    // stretch is rewritten, also those after a word that answers.
    const TablesMotsVides* tables = TablesRemplies();
    if (premier == dernier || tables == nullptr) {
        RedresseApostrophes(texte, debut, fin);
        return tables != nullptr && EstDans(*tables, texte + debut, fin - debut, langue);
    }
    auto trouve = [&](int32_t depuis, int32_t jusqua, int32_t suite) {
        if (!EstDans(*tables, texte + depuis, jusqua - depuis, langue)) return false;
        RedresseApostrophes(texte, suite, fin);
        return true;
    };
    int32_t debutMot = -1;  // no word open
    for (int32_t i = debut; i < fin; ++i) {
        const char c = texte[i];
        if (c == ' ') {
            if (debutMot >= 0 && trouve(debutMot, i, i + 1)) return true;
            debutMot = -1;
        } else if (EstApostrophe(c)) {
            texte[i] = kApostropheLexique;
            if (debutMot < 0)
                debutMot = i;
            else if (trouve(debutMot, i + 1, i + 1))
                return true;
        } else if (debutMot < 0) {
            debutMot = i;
        }
    }
    return debutMot >= 0 && EstDans(*tables, texte + debutMot, fin - debutMot, langue);
}
