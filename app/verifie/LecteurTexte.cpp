#include "app/verifie/LecteurTexte.h"

#include <cerrno>
#include <climits>
#include <istream>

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
        if (n == 0 && std::ferror(monFichier)) {
            monErreurSysteme = errno != 0 ? errno : EIO;
            return -1;
        }
        return static_cast<long>(n);
    }
    if (monFlux != nullptr) {
        monFlux->read(monBloc.data(), static_cast<std::streamsize>(monBloc.size()));
        if (monFlux->bad()) {
            monErreurSysteme = EIO;
            return -1;
        }
        return static_cast<long>(monFlux->gcount());
    }
    for (;;) {
        const ssize_t n = ::read(monDescripteur, monBloc.data(), monBloc.size());
        if (n >= 0) return static_cast<long>(n);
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
    if (n == 0) {
        monComplet = true;
        return false;
    }
    return true;
}
