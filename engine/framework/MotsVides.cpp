#include "engine/framework/MotsVides.h"

#include "base/bytes/ApostropheLexique.h"
#include "base/bytes/ComparaisonsPliees.h"
#include "base/containers/HachageJenkins.h"
#include "base/text/TableHache.h"
#include "engine/framework/donnees/MotsVidesAnglais.h"
#include "engine/framework/donnees/MotsVidesFrancais.h"
#include "engine/words/JetonPhrase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct HacheMot {
    uint64_t operator()(const std::string& mot) const { return HacheOctets(mot.data(), mot.size(), 0); }
};

using TableMotsVides = bdx::TableHache<std::string, int, HacheMot>;

TableMotsVides& TableFrancaise()
{
    static TableMotsVides table(409, 0.8f);
    return table;
}

TableMotsVides& TableAnglaise()
{
    static TableMotsVides table(409, 0.8f);
    return table;
}

template <class Ligne, std::size_t N>
std::size_t PlusLong(const Ligne (&lignes)[N])
{
    std::size_t n = 0;
    for (const Ligne& l : lignes) n = std::max(n, std::strlen(l.mot));
    return n;
}

// The longest word of either table: a longer text is none of them.
std::size_t LongueurMaxMot()
{
    static const std::size_t n = std::max(PlusLong(TableMotsVidesFrancais), PlusLong(TableMotsVidesAnglais));
    return n;
}

}  // namespace

void CreeTablesMotsVides()
{
    for (const LigneMotVideFrancais& l : TableMotsVidesFrancais) TableFrancaise().Mets(l.mot, l.autres);
    for (const LigneMotVideAnglais& l : TableMotsVidesAnglais) TableAnglaise().Mets(l.mot, l.autres);
}

bool EstMotVide(const char* mot, int16_t longueur, int langue)
{
    if (mot == nullptr || longueur <= 0 || static_cast<std::size_t>(longueur) > LongueurMaxMot()) return false;
    const std::string cle(mot, static_cast<std::size_t>(longueur));
    if (langue == kLangueMotsVidesFrancais) return TableFrancaise().Contient(cle);
    if (langue == kLangueMotsVidesAnglais) return TableAnglaise().Contient(cle);
    return TableFrancaise().Contient(cle) || TableAnglaise().Contient(cle);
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

    // The tables hold the straight apostrophe only. The whole stretch is
    // rewritten before any test, so that the text holds it afterwards even
    // when an earlier word answers.
    const int32_t n = fin - debut;
    char apostrophe = 0;
    NormaliseApostrophes(texte + debut, n, &apostrophe, kApostropheLexique);
    if (n == 1 && apostrophe != 0) texte[debut] = kApostropheLexique;

    auto estMotVide = [&](int32_t depuis, int32_t jusqua) {
        return EstMotVide(texte + depuis, static_cast<int16_t>(std::min<int32_t>(jusqua - depuis, INT16_MAX)), langue);
    };
    if (premier == dernier) return estMotVide(debut, fin);

    int32_t debutMot = -1;  // no word open
    for (int32_t i = debut; i < fin; ++i) {
        const char c = texte[i];
        if (c == ' ') {
            if (debutMot >= 0 && estMotVide(debutMot, i)) return true;
            debutMot = -1;
        } else if (debutMot < 0) {
            debutMot = i;
        } else if (c == kApostropheLexique && estMotVide(debutMot, i + 1)) {
            return true;
        }
    }
    return debutMot >= 0 && estMotVide(debutMot, fin);
}
