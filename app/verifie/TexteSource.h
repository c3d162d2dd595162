#pragma once
// A text file read for checking: its UTF-8 bytes validated, the byte-order
// mark skipped, the text composed (NFC) and converted to the engine's 8-bit
// text, one byte per composed character, with the input character each byte
// comes from, so that positions found by the engine can be given back in
// characters of the file.
//
// The bytes may come in blocks (Commence, Ajoute, Termine): the engine's
// text then grows at its end, and gives up its start once it is read no
// more (OublieAvant), so a large file is held a window at a time. Offsets
// are always those of the whole text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TexteSource {
public:
    // The byte that stands in the engine's text for a character the 8-bit
    // text cannot hold (an emoji, a Chinese character...): the lozenge, a
    // visible symbol that is no letter, digit, blank or punctuation, so the
    // words around it keep their boundaries.
    static constexpr unsigned char kOctetSansEquivalent = 0xD7;
    // The largest number of characters a text may have.
    static constexpr std::int64_t kMaxCaracteres = 2147483647;

    enum class Resultat {
        Ok,
        UTF8Invalide,  // monPositionErreur: offset of the first bad byte
        TropLong,      // more than kMaxCaracteres characters
        UTF16,         // a UTF-16 byte-order mark (either order): not read
    };

    // Reads the bytes of a file (UTF-8, with or without a byte-order mark).
    // A control character other than tab, line feed, carriage return and
    // form feed (a 0 byte among them) is read as a space and counted.
    Resultat LisOctets(std::string_view octets);

    // The same in blocks: Commence, Ajoute for each block (a character or
    // a group of combining marks may straddle two), Termine. After a result
    // other than Ok the text read stays and nothing more is read.
    // `valideSeulement`: the bytes are checked and counted, no text made.
    void Commence(bool valideSeulement = false);
    Resultat Ajoute(std::string_view bloc);
    Resultat Termine();
    // The bytes of the engine's text before `octet` are read no more.
    void OublieAvant(std::int64_t octet);
    // Bytes of input taken so far (the byte-order mark counted).
    std::int64_t OctetsLus() const { return mesOctetsLus; }

    // The engine's text (Mac OS Roman, the thin spaces marked 0x05): the
    // part kept, from offset Base() of the whole text, to Fin().
    const std::string& Texte() const { return monTexte; }
    std::int64_t Base() const { return maBase; }
    std::int64_t Fin() const { return maBase + static_cast<std::int64_t>(monTexte.size()); }
    // The byte at offset `octet` of the whole text (Base() <= octet < Fin()).
    char Octet(std::int64_t octet) const { return monTexte[static_cast<std::size_t>(octet - maBase)]; }
    // The byte offset of the first invalid byte after a failed read.
    std::size_t PositionErreur() const { return maPositionErreur; }
    // Number of characters of the input (the byte-order mark not counted).
    std::int64_t NombreCaracteres() const { return monNombreCaracteres; }
    // Number of control characters read as spaces.
    std::int64_t NombreControles() const { return monNombreControles; }
    // Number of characters the engine's text cannot hold, each read as
    // kOctetSansEquivalent (counted as the text is made: 0 for a reading
    // that only checks).
    std::int64_t NombreSansEquivalent() const { return monNombreSansEquivalent; }
    // The line (from 1) of the input character `caractere`.
    std::int64_t LigneDeCaractere(std::int64_t caractere) const;
    // The column (from 1, in characters) of the input character `caractere`.
    std::int64_t ColonneDeCaractere(std::int64_t caractere) const;
    // The input character where the engine's byte at `octet` starts; for
    // `octet` at or past the end of the text, the number of characters.
    std::int64_t CaractereDeOctet(std::size_t octet) const;

private:
    // Forgets every count and position (not the text).
    void Oublie();
    // The group of a base character and its combining marks, composed and
    // converted onto the text's end.
    void TermineGroupe();
    // The byte-order marks at the start; false on the UTF-16 one.
    bool LisDebut();
    // Reads the bytes waiting; `fin`: no block comes after them.
    Resultat Decode(bool fin);

    std::string monTexte;
    std::int64_t maBase = 0;
    // The input character of each byte of monTexte, kept where it is not the
    // character after the previous byte's (a byte made of several
    // characters, or several bytes of one): the byte and its character, in
    // order. Between two of them the bytes follow the characters one for
    // one, so a large text costs a few entries, not one per byte.
    struct Reprise {
        std::int64_t octet;
        std::int64_t caractere;
    };
    std::vector<Reprise> mesReprises;
    std::int64_t maLongueur = 0;        // bytes mapped
    std::int64_t monDernierDebut = -1;  // the character of the last byte mapped
    std::int64_t monNombreCaracteres = 0;
    std::int64_t monNombreControles = 0;
    std::int64_t monNombreSansEquivalent = 0;
    // The input character after each line feed, in order; those before
    // the text kept are counted only, the last of them kept.
    std::vector<std::int64_t> mesDebutsLignes;
    std::int64_t monNbLignesOubliees = 0;
    std::int64_t monDernierDebutOublie = 0;
    std::size_t maPositionErreur = 0;
    // Reading in blocks: the bytes of a character not complete yet, the
    // group being read, the result so far.
    std::string monEnAttente;
    std::int64_t monDebutAttente = 0;  // the input offset of its first byte
    std::u16string monGroupe;
    std::int64_t monDebutGroupe = 0;
    std::int64_t mesOctetsLus = 0;
    bool monDebutLu = false;
    bool monValideSeulement = false;
    Resultat monResultat = Resultat::Ok;
};
