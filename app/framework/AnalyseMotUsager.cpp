#include "app/framework/AnalyseMotUsager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/framework/AnalyseMotLib.h"
#include "dictionaries/FormesMotDicoUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/framework/ConversionsMacWindows.h"

namespace {

// The bits of the weight classes 0 to 3.
constexpr std::uint64_t kBitsClassePoids[4] = {0x20000000, 0x10000000, 0x40000000, 0x8000000};
constexpr std::uint64_t kMarques = 0xF;

// A form of the word record as a record text: null when empty.
char* CopieForme(const char* forme)
{
    const std::size_t n = strnlen(forme, MotDicoUsager::kTailleForme - 1);
    if (n == 0) return nullptr;
    auto* copie = new char[n + 1];
    ConvertisMacVersWindows(forme, static_cast<std::int32_t>(n), copie);
    return copie;
}

// A record text into a form of the word record: at most 199 bytes and a
// NUL.
void LisForme(char* forme, const char* texte)
{
    std::memset(forme, 0, MotDicoUsager::kTailleForme);
    if (texte == nullptr) return;
    const std::size_t n = strnlen(texte, MotDicoUsager::kTailleForme - 1);
    ConvertisWindowsVersMac(texte, static_cast<std::int32_t>(n), forme);
}

}  // namespace

AnalyseMotLib* CreeAnalyseMotLib(const MotDicoUsager& mot)
{
    auto analyse = std::make_unique<AnalyseMotLib>();
    if (mot.sorte >= 1 && mot.sorte <= 8) analyse->sorte = mot.sorte - 1;
    try {
        if (mot.sorte == MotDicoUsager::kVerbe) {
            analyse->formes[0] = CopieForme(mot.formeEcrite);
        } else {
            for (int i = 0; i < 4; ++i) analyse->formes[i] = CopieForme(mot.formes[i]);
        }
    } catch (...) {
        LibereAnalyseMotLib(analyse.release());
        throw;
    }
    analyse->traits = DonneBitsTraitsMot(mot.sorte, mot.traits) | kBitsClassePoids[DonneClassePoids(mot)];
    analyse->marques = mot.marques & kMarques;
    return analyse.release();
}

std::uint64_t LisAnalyseMotLib(MotDicoUsager& mot, const AnalyseMotLib& analyse)
{
    mot = MotDicoUsager{};
    mot.sorte = analyse.sorte == 7 ? MotDicoUsager::kAdjectif2 : static_cast<std::uint8_t>(analyse.sorte + 1);
    mot.categorie = DonneCategorieSorteMot(mot.sorte);
    if (mot.sorte == MotDicoUsager::kVerbe) {
        LisForme(mot.formeEcrite, analyse.formes[0]);
    } else {
        for (int i = 0; i < 4; ++i) LisForme(mot.formes[i], analyse.formes[i]);
    }
    mot.traits = EncodeTraitsMot(mot.sorte, analyse.traits);
    if (mot.sorte == MotDicoUsager::kVerbe) {
        if ((analyse.traits & kBitsClassePoids[3]) != 0)
            mot.poids = CalculePoids(mot.formeEcrite);
        else if ((analyse.traits & kBitsClassePoids[1]) != 0)
            mot.poids = 1;
        else if ((analyse.traits & kBitsClassePoids[0]) != 0)
            mot.poids = 0;
        else if ((analyse.traits & kBitsClassePoids[2]) != 0)
            mot.poids = 2;
    }
    const std::uint64_t marques = analyse.marques & kMarques;
    mot.marques = static_cast<std::uint16_t>(marques);
    return marques;
}

void LibereAnalyseMotLib(AnalyseMotLib* analyse)
{
    if (analyse == nullptr) return;
    for (char* forme : analyse->formes) delete[] forme;
    delete analyse;
}
