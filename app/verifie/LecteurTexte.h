#pragma once
// The text of a file or of the standard input read block after block into a
// TexteSource, as the stream the check cuts (TexteEnFlux): each block is
// checked, converted and laid at the text's end; the text's start goes once
// the check reads it no more.

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>

#include "app/corrector/TexteEnFlux.h"
#include "app/verifie/TexteSource.h"

class LecteurTexte final : public TexteEnFlux {
public:
    // The size of a block read.
    static constexpr std::size_t kTailleBloc = 65536;

    // Reads an open file (not closed here), a file descriptor (the standard
    // input) or a stream, into `source` (begun here). From a descriptor or a
    // stream each read takes what is there, waiting only for a first byte,
    // so a pipe is checked as it comes.
    LecteurTexte(std::FILE* fichier, TexteSource& source);
    LecteurTexte(int descripteur, TexteSource& source);
    LecteurTexte(std::istream& flux, TexteSource& source);

    bool LisSuite() override;
    bool EstComplet() const override { return monComplet; }
    const char* Octets() const override { return maSource.Texte().data(); }
    std::int32_t Base() const override { return static_cast<std::int32_t>(maSource.Base()); }
    std::int32_t Longueur() const override { return static_cast<std::int32_t>(maSource.Texte().size()); }
    void Oublie(std::int32_t position) override { maSource.OublieAvant(position); }

    // Why the reading stopped short, once complete: the source's result
    // (not Ok), a system error (errno, not 0), or a text too long for the
    // engine's offsets.
    TexteSource::Resultat DonneResultat() const { return monResultat; }
    int DonneErreurSysteme() const { return monErreurSysteme; }
    bool EstTropLongPourLeMoteur() const { return monTropLong; }
    bool EstEnEchec() const { return monResultat != TexteSource::Resultat::Ok || monErreurSysteme != 0 || monTropLong; }

private:
    // Up to kTailleBloc bytes into monBloc: their number, 0 at the end, -1
    // on an error.
    long LisBloc();

    TexteSource& maSource;
    std::FILE* monFichier = nullptr;
    int monDescripteur = -1;
    std::istream* monFlux = nullptr;
    std::string monBloc;
    bool monComplet = false;
    TexteSource::Resultat monResultat = TexteSource::Resultat::Ok;
    int monErreurSysteme = 0;
    bool monTropLong = false;
};
