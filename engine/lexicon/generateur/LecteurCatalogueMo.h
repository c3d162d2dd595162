#pragma once
// The reader of a compiled gettext message catalogue (".mo", the French
// names of Debian's iso-codes): a header (magic number, revision, number of
// strings, offsets of the two tables of (length, offset) pairs), the original
// strings and their translations. Either byte order (the magic number tells
// it). A message with a context ("context\x04message") is kept under its
// message; a plural message under its singular, with its first translation.
// A header out of the file, a table or a string past its end, a string not
// ended by its NUL byte, or an unknown revision stops the reading with
// ErreurSourceLexique "file:0: reason" naming the offset.

#include <map>
#include <string>
#include <string_view>

class LecteurCatalogueMo {
public:
    // The translations of the catalogue's bytes, by original (UTF-8 as the
    // catalogue holds them; the empty original, the catalogue's own header,
    // is left out, and so is a message left untranslated).
    static std::map<std::string, std::string> Lis(std::string_view octets, const std::string& fichier);
    // The same for a file; throws ErreurSourceLexique when it cannot be read.
    static std::map<std::string, std::string> LisFichier(const std::string& chemin);
};
