/*
 * Converts a dictionary word record to the framework's record and back. The kind shifts by one,
 * the texts change encoding, and the weight travels as one class bit among the feature bits. The
 * framework record owns its form buffers, so it must be released with the function at the end,
 * which the creation itself uses when a copy fails midway.
 */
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
    // The bound keeps the scan inside the field when no NUL ends it; the buffer then has one byte
    // more for the NUL.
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
    // Clearing the whole field first leaves no trace of an earlier longer text, and makes a null
    // text an empty form.
    std::memset(forme, 0, MotDicoUsager::kTailleForme);
    if (texte == nullptr) return;
    const std::size_t n = strnlen(texte, MotDicoUsager::kTailleForme - 1);
    ConvertisWindowsVersMac(texte, static_cast<std::int32_t>(n), forme);
}

}  // namespace

AnalyseMotLib* CreeAnalyseMotLib(const MotDicoUsager& mot, std::uint16_t marques, std::int16_t poids)
{
    auto analyse = std::make_unique<AnalyseMotLib>();
    // Kinds 1 to 8 become 0 to 7, so 4 gives 3; a kind outside that range leaves the default 0.
    if (mot.maSorte >= 1 && mot.maSorte <= 8) analyse->sorte = mot.maSorte - 1;
    try {
        if (mot.maSorte == MotDicoUsager::kVerbe) {
            analyse->formes[0] = CopieForme(mot.maGraphie);
        } else {
            for (int i = 0; i < 4; ++i) analyse->formes[i] = CopieForme(mot.DonneForme(i));
        }
    } catch (...) {
        // Deleting the record alone would leak the forms already copied, so ownership passes to
        // the function that frees both.
        LibereAnalyseMotLib(analyse.release());
        throw;
    }
    // The weight class indexes a table of four bits, so it must lie between 0 and 3.
    analyse->traits = DonneBitsTraitsMot(static_cast<std::uint8_t>(mot.maSorte), mot.mesAttributs) |
                      kBitsClassePoids[DonneClassePoids(poids)];
    analyse->marques = marques & kMarques;
    return analyse.release();
}

std::uint64_t LisAnalyseMotLib(MotDicoUsager& mot, const AnalyseMotLib& analyse, std::int16_t& poids)
{
    mot = MotDicoUsager{};
    poids = kPoidsDefautMot;
    const auto sorte =
        static_cast<std::uint8_t>(analyse.sorte == 7 ? MotDicoUsager::kLocutionLatine : analyse.sorte + 1);
    mot.maSorte = sorte;
    mot.maCategorie = DonneCategorieSorteMot(sorte);
    if (sorte == MotDicoUsager::kVerbe) {
        LisForme(mot.maGraphie, analyse.formes[0]);
    } else {
        for (int i = 0; i < 4; ++i) LisForme(mot.DonneForme(i), analyse.formes[i]);
    }
    mot.mesAttributs = EncodeTraitsMot(sorte, analyse.traits);
    // Only a verb takes its weight from the bits, tested in the order 3, 1, 0, 2: with 0x30000000
    // set, class 1 wins over class 0. Class 3 computes the weight from the written form, which
    // must therefore be filled before this point.
    if (sorte == MotDicoUsager::kVerbe) {
        if ((analyse.traits & kBitsClassePoids[3]) != 0)
            poids = CalculePoids(mot.maGraphie);
        else if ((analyse.traits & kBitsClassePoids[1]) != 0)
            poids = 1;
        else if ((analyse.traits & kBitsClassePoids[0]) != 0)
            poids = 0;
        else if ((analyse.traits & kBitsClassePoids[2]) != 0)
            poids = 2;
    }
    return analyse.marques & kMarques;
}

void LibereAnalyseMotLib(AnalyseMotLib* analyse)
{
    if (analyse == nullptr) return;
    for (char* forme : analyse->formes) delete[] forme;
    delete analyse;
}
