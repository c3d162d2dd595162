#include "hostplugins/cocoa/CommandesModule.h"

#include <cstring>

namespace module_cm {

namespace {

using plat::CodeQuatreCar;

constexpr std::uint32_t kNull = CodeQuatreCar("null");
constexpr std::uint32_t kCor = CodeQuatreCar("OCor");
constexpr std::uint32_t kDic = CodeQuatreCar("ODic");
constexpr std::uint32_t kGui = CodeQuatreCar("OGui");

constexpr EntreeCommande kTable[kNbCommandes + 1] = {
    {"C0", kCor, kNull},
    {"D0", kDic, kNull},
    {"D1", kDic, CodeQuatreCar("TDef")},
    {"D4", kDic, CodeQuatreCar("TLoc")},
    {"D2", kDic, CodeQuatreCar("TSyn")},
    {"D3", kDic, CodeQuatreCar("TAnt")},
    {"D5", kDic, CodeQuatreCar("TCom")},
    {"D6", kDic, CodeQuatreCar("TFam")},
    {"D7", kDic, CodeQuatreCar("TAlg")},
    {"D8", kDic, CodeQuatreCar("TCit")},
    {"D9", kDic, CodeQuatreCar("TAgr")},
    {"D10", kDic, CodeQuatreCar("TCjg")},
    {"G0", kGui, kNull},
    {"G1", kGui, CodeQuatreCar("TOrt")},
    {"G2", kGui, CodeQuatreCar("TLex")},
    {"G3", kGui, CodeQuatreCar("TGrm")},
    {"G4", kGui, CodeQuatreCar("TStx")},
    {"G5", kGui, CodeQuatreCar("TPon")},
    {"G6", kGui, CodeQuatreCar("TSty")},
    {"G8", kGui, CodeQuatreCar("TTyp")},
    {"G7", kGui, CodeQuatreCar("TRed")},
    {"G9", kGui, CodeQuatreCar("TPDL")},
    {"G10", kGui, CodeQuatreCar("TRct")},
    {"D11", kDic, CodeQuatreCar("THis")},
    {"D12", kDic, CodeQuatreCar("TIll")},
    {"G11", kGui, CodeQuatreCar("THis")},
    {"G12", kGui, CodeQuatreCar("TFav")},
    {"", 0, 0},
};

}  // namespace

std::uint32_t CommandeDeCle(const char* cle)
{
    if (cle == nullptr) return 0;
    for (std::int32_t n = 0; n < kNbCommandes; ++n)
        if (std::strcmp(kTable[n].cle, cle) == 0) return kBaseCommande + static_cast<std::uint32_t>(n);
    return 0;
}

std::int32_t IndexDeCommande(std::uint32_t commande)
{
    const std::int64_t n = static_cast<std::int64_t>(commande) - kBaseCommande;
    return n >= 0 && n <= kNbCommandes ? static_cast<std::int32_t>(n) : kIndexRepli;
}

EntreeCommande Entree(std::int32_t index)
{
    if (index < 0 || index > kNbCommandes) index = kIndexRepli;
    return kTable[index];
}

}  // namespace module_cm
