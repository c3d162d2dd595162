/*
 * Writes messages to standard error, each prefixed with its component and ended by a line feed.
 * JournalF formats its arguments, then hands the text to Journal.
 */
#include "platform/sys/Journal.h"

#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace plat {

void Journal(std::string_view composant, std::string_view ligne)
{
    std::string texte;
    texte.reserve(composant.size() + ligne.size() + 3);
    texte.append(composant).append(": ").append(ligne).push_back('\n');
    const char* p = texte.data();
    size_t reste = texte.size();
    // A short write is resumed where it stopped; an error drops the rest of the message.
    while (reste > 0) {
        ssize_t n = ::write(STDERR_FILENO, p, reste);
        if (n <= 0) break;
        p += n;
        reste -= static_cast<size_t>(n);
    }
}

void JournalF(std::string_view composant, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copie;
    va_copy(copie, args);
    // This first pass only measures, on a copy because it uses up the list.
    int n = std::vsnprintf(nullptr, 0, format, copie);
    va_end(copie);
    std::string ligne;
    if (n > 0) {
        ligne.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(ligne.data(), ligne.size(), format, args);
        ligne.resize(static_cast<size_t>(n));
    }
    va_end(args);
    Journal(composant, ligne);
}

}  // namespace plat
