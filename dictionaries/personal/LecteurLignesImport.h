#pragma once
// Reads an import file line by line, whatever its bytes. CR, LF and byte 255
// end a line, and one NUL right after a line end is skipped (a file written
// in UTF-16 by mistake loses its NULs rather than doubling its lines). Of a
// line only the bytes above 31 and TAB are kept, never 127 or 255, up to
// 65,536 bytes; the rest of a longer line is skipped. Until a UTF-8
// byte-order mark has been seen, a line starting with one loses it and the
// rest of the file is UTF-8; past that, the mark's bytes are ordinary bytes.

#include <cstddef>
#include <istream>
#include <string>

class LecteurLignesImport {
public:
    static constexpr std::size_t kTailleLigneMax = 65536;

    explicit LecteurLignesImport(std::istream& flux) : monFlux(flux) {}

    // The next line without its end (maybe empty); false at the end of the
    // stream when no byte was left.
    bool LisLigne(std::string& ligne);
    // Whether a byte-order mark has been read: the lines from it on are UTF-8.
    bool EstUtf8() const { return mUtf8; }

private:
    std::istream& monFlux;
    bool mUtf8 = false;
};
