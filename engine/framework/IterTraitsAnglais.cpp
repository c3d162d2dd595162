/*
 * Decodes one trait per call, moving the position past what it read. Code 0 leaves the position
 * just after the list, while a fault clears it. Callers stop at the first false, since another
 * call after code 0 would read the following bytes as a new list.
 */
#include "engine/framework/IterTraitsAnglais.h"

#include <cstring>

bool IterTraitsAnglais::Suivant(uint16_t* code, uint16_t* valeur, const char** texte)
{
    if (code != nullptr) *code = 0;
    if (valeur != nullptr) *valeur = 0;
    if (texte != nullptr) *texte = nullptr;
    // A list that runs past its buffer ends at the fault, with nothing read
    // of the trait.
    const auto faute = [&] {
        maPosition = nullptr;
        if (code != nullptr) *code = 0;
        if (valeur != nullptr) *valeur = 0;
        return false;
    };
    if (maPosition == nullptr) return false;
    if (maFin - maPosition < 2) return faute();
    // The bytes 0x01 0x33 give 307, a code followed by a value and then a string.
    const auto c = static_cast<uint16_t>((maPosition[0] << 8) | maPosition[1]);
    maPosition += 2;
    if (c == 0) return false;
    if (code != nullptr) *code = c;
    if (!APayloadTexte(c)) return true;
    if (APayloadValeur(c)) {
        if (maFin - maPosition < 2) return faute();
        if (valeur != nullptr) *valeur = static_cast<uint16_t>((maPosition[0] << 8) | maPosition[1]);
        maPosition += 2;
    }
    const void* nul = std::memchr(maPosition, 0, static_cast<std::size_t>(maFin - maPosition));
    if (nul == nullptr) return faute();
    if (texte != nullptr) *texte = reinterpret_cast<const char*>(maPosition);
    maPosition = static_cast<const uint8_t*>(nul) + 1;
    return true;
}
