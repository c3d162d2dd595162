/*
 * Copies text between the interface and the engine without translating characters; only line feeds
 * may change, and only towards the engine. Both directions end their output with a NUL, even for
 * null or empty input, and the pool copy relies on that.
 */
#include "app/framework/ConversionsEnAttente.h"

#include <cstring>

#include "base/containers/Tas.h"

std::int32_t ConvertisWindowsVersMacEnAttente(const char* source, std::int32_t longueur, char* destination)
{
    if (destination == nullptr) return 0;
    if (source == nullptr || longueur < 1) {
        destination[0] = 0;
        return 0;
    }
    for (std::int32_t i = 0; i < longueur; ++i) {
        // For example "a\nb" becomes "a\rb", while "a\r\nb" and a leading line feed stay as they
        // are.
        const char c = source[i];
        // Converting in place, source[i - 1] is the byte already converted.
        destination[i] = c == '\n' && i > 0 && source[i - 1] != '\r' ? '\r' : c;
    }
    destination[longueur] = 0;
    return longueur;
}

std::int32_t ConvertisMacVersWindowsEnAttente(const char* source, std::int32_t longueur, char* destination)
{
    if (destination == nullptr) return 0;
    if (source == nullptr || longueur < 1) {
        destination[0] = 0;
        return 0;
    }
    // memmove, because the two ranges may overlap.
    if (destination != source) std::memmove(destination, source, static_cast<std::size_t>(longueur));
    destination[longueur] = 0;
    return longueur;
}

char* CopieMacVersWindowsEnAttente(const char* source, std::int32_t nombre, Tas* tas, bool viderTas)
{
    if (tas == nullptr) return nullptr;
    if (viderTas) tas->Vide();
    const std::int32_t n = source != nullptr && nombre > 0 ? nombre : 0;
    // The copy belongs to the pool: emptying the pool ends its life, and the caller must not
    // delete it.
    auto* copie = static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(n) + 1));
    ConvertisMacVersWindowsEnAttente(source, n, copie);
    return copie;
}

void CreeTablesMotsVidesEnAttente() {}

bool ContientMotVideEnAttente(char* /*texte*/, const JetonPhrase* /*jetons*/, std::int16_t /*nbJetons*/,
                              std::int16_t /*premier*/, std::int16_t /*dernier*/, int /*langue*/)
{
    return false;
}
