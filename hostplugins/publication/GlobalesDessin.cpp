#include "hostplugins/publication/GlobalesDessin.h"

#include <cstring>

namespace {

constexpr const char* kCodes[GlobalesDessin::kNbPoignees] = {
    "A0",  "C0", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9",  "D10", "D11",
    "D12", "G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "G10", "G11", "G12",
};

}  // namespace

dessin::HandleMenu* GlobalesDessin::Poignee(const char* code)
{
    if (code == nullptr) return nullptr;
    for (int i = 0; i < kNbPoignees; ++i)
        if (std::strcmp(code, kCodes[i]) == 0) return &poignees[i];
    return nullptr;
}

const char* GlobalesDessin::Code(int index)
{
    return index >= 0 && index < kNbPoignees ? kCodes[index] : nullptr;
}

const char* GlobalesDessin::CodeDe(dessin::HandleMenu item) const
{
    if (item == 0) return nullptr;
    for (int i = 0; i < kNbPoignees; ++i)
        if (poignees[i] == item) return kCodes[i];
    return nullptr;
}
