/*
 * Cuts a byte stream into filtered lines, working on the stream buffer directly and remembering
 * from call to call whether a UTF-8 mark was met.
 */
#include "dictionaries/personal/LecteurLignesImport.h"

bool LecteurLignesImport::LisLigne(std::string& ligne)
{
    ligne.clear();
    std::streambuf* tampon = monFlux.rdbuf();
    if (tampon == nullptr) return false;
    using Traits = std::char_traits<char>;
    Traits::int_type lu = tampon->sbumpc();
    if (Traits::eq_int_type(lu, Traits::eof())) return false;
    while (!Traits::eq_int_type(lu, Traits::eof())) {
        const auto octet = static_cast<unsigned char>(Traits::to_char_type(lu));
        if (octet == '\r' || octet == '\n' || octet == 0xFF) {
            // Peeks before consuming, so a byte other than NUL stays for the next line.
            if (Traits::eq_int_type(tampon->sgetc(), Traits::to_int_type('\0'))) tampon->sbumpc();
            break;
        }
        // Bytes past the limit are still consumed, so the next call starts on a new line.
        if ((octet > 31 || octet == '\t') && octet != 127 && ligne.size() < kTailleLigneMax)
            ligne += static_cast<char>(octet);
        lu = tampon->sbumpc();
    }
    if (!mUtf8 && ligne.size() >= 3 && ligne.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        ligne.erase(0, 3);
        mUtf8 = true;
    }
    return true;
}
