/*
 * What the two programs of the installed library's test share, in C: the
 * conversions between UTF-8 and Windows-1252 (the library's texts), and
 * an explanation's text without the engine's markup.
 */
#ifndef TEXTE_CLIENT_H
#define TEXTE_CLIENT_H

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* The characters of bytes 0x80 to 0x9F in Windows-1252 (0: none). */
static const uint16_t kWindows1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

/* A malloc'ed Windows-1252 copy of n bytes of UTF-8 (NULL when a character
 * has no byte there). */
static char* VersWindows(const char* utf8, size_t n)
{
    char* r = (char*)malloc(n + 1);
    size_t j = 0;
    for (size_t i = 0; i < n;) {
        const unsigned char c = (unsigned char)utf8[i];
        uint32_t u = c;
        size_t l = 1;
        if (c >= 0xF0) {
            l = 4;
            u = c & 0x07;
        } else if (c >= 0xE0) {
            l = 3;
            u = c & 0x0F;
        } else if (c >= 0xC0) {
            l = 2;
            u = c & 0x1F;
        }
        if (i + l > n) break;
        for (size_t k = 1; k < l; ++k) u = (u << 6) | ((unsigned char)utf8[i + k] & 0x3F);
        i += l;
        int octet = -1;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) octet = (int)u;
        for (int k = 0; k < 32 && octet < 0; ++k)
            if (kWindows1252[k] == u) octet = 0x80 + k;
        if (octet < 0) {
            free(r);
            return NULL;
        }
        r[j++] = (char)octet;
    }
    r[j] = 0;
    return r;
}

/* Appends the UTF-8 of n bytes of Windows-1252 to `sortie` (room for 3n+1
 * bytes), without the markup (0x0B and the byte after it) when `sansStyle`. */
static void AjouteUTF8(char* sortie, const char* windows, size_t n, int sansStyle)
{
    size_t j = strlen(sortie);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = (unsigned char)windows[i];
        if (sansStyle && c == 0x0B) {
            ++i;
            continue;
        }
        const uint32_t u = c >= 0x80 && c < 0xA0 ? kWindows1252[c - 0x80] : c;
        if (u < 0x80) {
            sortie[j++] = (char)u;
        } else if (u < 0x800) {
            sortie[j++] = (char)(0xC0 | (u >> 6));
            sortie[j++] = (char)(0x80 | (u & 0x3F));
        } else {
            sortie[j++] = (char)(0xE0 | (u >> 12));
            sortie[j++] = (char)(0x80 | ((u >> 6) & 0x3F));
            sortie[j++] = (char)(0x80 | (u & 0x3F));
        }
    }
    sortie[j] = 0;
}

#endif
