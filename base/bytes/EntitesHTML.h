#pragma once
// The process-wide table of the named character references of HTML 4.01
// (the Latin-1, symbol and special entity sets: 252 names, no "apos"), with
// the look-ups in both directions, the encoding of a text with named
// references and the capitalisation of a text whose first letter may be
// written as a reference.
//
// The table is built by its first user, on any thread, and is read-only
// afterwards: look-ups may run on any number of threads at once.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/text/UniChaine.h"

class EntitesHTML {
public:
    // Number of names in the table.
    static constexpr int kNbEntites = 252;

    // The table, built on first use.
    static const EntitesHTML& DonneInstance();
    // Destroys the table (at teardown, when no other thread uses it); a later
    // DonneInstance builds it again.
    static void LibereInstance();

    // Whether the name is a key (case-sensitive). The 8-bit forms read their
    // bytes as Mac OS Roman; a null pointer is an empty name.
    bool EstEntite(const UniChaine& nom) const;
    bool EstEntite(const char* nom) const;
    bool EstEntite(const std::string& nom) const;
    bool EstEntite(const char* nom, std::int32_t longueur) const;

    // The code point of a name, 0 when the name is no key.
    std::uint16_t DonneCode(const UniChaine& nom) const;
    std::uint16_t DonneCode(const char* nom) const;
    std::uint16_t DonneCode(const char* nom, std::int32_t longueur) const;
    std::uint16_t DonneCode(const std::string& nom) const;

    // The name of a code point, empty when it has none: as a UniChaine, or as
    // Mac OS Roman bytes (names are ASCII).
    UniChaine DonneNom(std::uint16_t code) const;
    void DonneNom(std::uint16_t code, UniChaine& nom) const;
    void DonneNom(std::uint16_t code, std::string& nom) const;

    // A new string where every character that has a name is written as '&',
    // the name and ';'.
    UniChaine Encode(const UniChaine& texte) const;

    // Capitalises the first letter of the string in place; a leading
    // reference ("&eacute;...") is replaced by that of the upper-case form.
    void MajusculiseInitiale(UniChaine& texte) const;
    // The same on a writable NUL-terminated Mac OS Roman text held in a
    // buffer of `capacite` bytes. A rewritten reference that would not fit in
    // the buffer leaves the text unchanged and answers false; true otherwise.
    bool MajusculiseInitiale(char* texte, std::size_t capacite) const;

private:
    EntitesHTML();

    std::uint16_t CodeDe(std::u16string_view nom) const;
    std::u16string_view NomDe(std::uint16_t code) const;

    std::map<std::u16string, std::uint16_t, std::less<>> mesCodes;
    std::map<std::uint16_t, std::u16string_view> mesNoms;

    static std::atomic<EntitesHTML*> monInstance;
};
