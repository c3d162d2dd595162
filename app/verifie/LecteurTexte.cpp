/*
 * Feeds a TexteSource from a file, a descriptor or a stream, one block for each call of LisSuite.
 * LisBloc hides which of the three is read and reports a count, 0 at the end or -1 on an error.
 * The end and every failure set monComplet, after which LisSuite returns false without reading
 * again.
 */
#include "app/verifie/LecteurTexte.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <istream>
#include <streambuf>
#include <string>

#include <unistd.h>

LecteurTexte::LecteurTexte(std::FILE* fichier, TexteSource& source)
    : maSource(source), monFichier(fichier), monBloc(kTailleBloc, '\0')
{
    maSource.Commence();
}

LecteurTexte::LecteurTexte(int descripteur, TexteSource& source)
    : maSource(source), monDescripteur(descripteur), monBloc(kTailleBloc, '\0')
{
    maSource.Commence();
}

LecteurTexte::LecteurTexte(std::istream& flux, TexteSource& source)
    : maSource(source), monFlux(&flux), monBloc(kTailleBloc, '\0')
{
    maSource.Commence();
}

long LecteurTexte::LisBloc()
{
    if (monFichier != nullptr) {
        const std::size_t n = std::fread(monBloc.data(), 1, monBloc.size(), monFichier);
        // Bytes read before an error are handed over first; only an empty read reports it. EIO
        // stands in for an errno of 0, which would pass for no error.
        if (n == 0 && std::ferror(monFichier)) {
            monErreurSysteme = errno != 0 ? errno : EIO;
            return -1;
        }
        return static_cast<long>(n);
    }
    if (monFlux != nullptr) {
        // What the stream holds, waiting only for its first byte: a stream
        // fed as it goes is read as it comes, as the standard input is.
        std::streambuf* tampon = monFlux->rdbuf();
        if (tampon == nullptr) return 0;
        std::streamsize n = 0;
        const auto taille = static_cast<std::streamsize>(monBloc.size());
        try {
            while (n < taille) {
                std::streamsize la = tampon->in_avail();
                if (la <= 0) {
                    if (n > 0) break;
                    // Nothing is known to be waiting and the block is empty, so sgetc may block
                    // for one byte. Once it succeeds at least 1 byte can be taken, even if
                    // in_avail still reports none.
                    if (std::char_traits<char>::eq_int_type(tampon->sgetc(), std::char_traits<char>::eof())) break;
                    la = std::max<std::streamsize>(1, tampon->in_avail());
                }
                const std::streamsize k = tampon->sgetn(monBloc.data() + n, std::min(la, taille - n));
                if (k <= 0) break;
                n += k;
            }
        } catch (...) {
            monErreurSysteme = EIO;
            return -1;
        }
        return static_cast<long>(n);
    }
    for (;;) {
        const ssize_t n = ::read(monDescripteur, monBloc.data(), monBloc.size());
        if (n >= 0) return static_cast<long>(n);
        // A signal interrupted the read before any byte came: it is tried again, not reported.
        if (errno == EINTR) continue;
        monErreurSysteme = errno;
        return -1;
    }
}

bool LecteurTexte::LisSuite()
{
    if (monComplet) return false;
    const long n = LisBloc();
    if (n < 0) {
        monComplet = true;
        return false;
    }
    // A block gives at most one byte of text a byte read, and the group
    // left from the block before a few more.
    if (maSource.Fin() + n + 64 > INT32_MAX) {
        // Tested before the block is added, so the offsets handed out as 32-bit integers cannot
        // overflow.
        monTropLong = true;
        monComplet = true;
        return false;
    }
    const TexteSource::Resultat r =
        n > 0 ? maSource.Ajoute(std::string_view(monBloc.data(), static_cast<std::size_t>(n))) : maSource.Termine();
    if (r != TexteSource::Resultat::Ok) {
        monResultat = r;
        monComplet = true;
        return false;
    }
    // False here is the normal end, after Termine accepted the text; EstEnEchec tells it from a
    // failure.
    if (n == 0) {
        monComplet = true;
        return false;
    }
    return true;
}
