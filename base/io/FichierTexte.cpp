// bdx::Fichier: text and binary files over a standard file stream.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "base/io/Fichier.h"
#include "base/io/LigneUTF16.h"

namespace bdx {

namespace {

// The most asked of the stream in one read; Donne splits a longer request. 3000000000 bytes are
// read as 2147483647, then 852516353.
constexpr unsigned long kMorceauMax = 2147483647UL;

}  // namespace

Fichier::Fichier() = default;

Fichier::Fichier(const UniChemin& chemin, int mode, UniChaine::eCodage codage, bool sansBOM)
{
    // Within a constructor this call reaches Fichier's own Ouvre, so a derived class has to set up
    // its own state afterwards.
    Ouvre(chemin, mode, codage, sansBOM);
}

Fichier::~Fichier()
{
    // The derived part is already destroyed here, so a class with pending bytes must write them
    // out in its own destructor.
    if (monFlux) Fichier::Ferme();
}

// ---- Opening and closing

void Fichier::Init(bool sansBOM, bool changeCodage)
{
    // Each opening gets a new stream, so an earlier error state, precision or notation does not
    // carry over.
    monFlux = std::make_unique<std::fstream>();
    std::ios::openmode ouverture;
    // Bit 2 (reading) wins over bit 1 (writing), and bit 4 counts only when writing: mode 1
    // empties the file, mode 5 appends to it, mode 4 alone is refused.
    if (monMode & 2) {
        ouverture = std::ios::in | std::ios::binary;
    } else if (monMode & 1) {
        ouverture = std::ios::out | std::ios::binary | ((monMode & 4) ? std::ios::app : std::ios::trunc);
    } else {
        // The stream object is kept, though never opened, so that EstEnBonEtat answers false.
        monFlux->setstate(std::ios::failbit);  // no valid mode
        return;
    }
    monFlux->open(monChemin.DonneUTF8(), ouverture);
    // A failed opening throws nothing; it shows in EstEnBonEtat, and no mark is then looked for.
    if (EstEnBonEtat() && monMode == 2 && !sansBOM) LisBOM(changeCodage);
}

void Fichier::Ouvre(const UniChemin& chemin, int mode, UniChaine::eCodage codage, bool sansBOM)
{
    // Init reads these members, so they are set first. As changeCodage is false, a mark is skipped
    // but the caller's codage stands.
    monChemin = chemin;
    monMode = mode;
    monCodage = codage;
    Init(sansBOM, false);
}

void Fichier::Ferme()
{
    if (monFlux) {
        if (monFlux->is_open()) monFlux->close();
        monFlux.reset();
    }
}

bool Fichier::EstEnBonEtat()
{
    return monFlux && monFlux->good();
}

bool Fichier::EstALaFin()
{
    // True only once a read has run into the end: in a 3-byte file it is still false after three
    // calls of Donne, and true after the fourth.
    return monFlux && monFlux->eof();
}

// ---- Positions

long Fichier::DonnePosition()
{
    if (!monFlux) return -1;
    // A failed stream answers -1 too, like a closed file.
    std::streampos position = monMode == 2 ? monFlux->tellg() : monFlux->tellp();
    return static_cast<long>(position);
}

void Fichier::PositionneAuDebut()
{
    Fichier::Positionne(0);
}

// A seek does nothing on a stream whose failbit is set, which a read past the end does; a caller
// who wants to move again must clear the state first.
void Fichier::Positionne(unsigned long n)
{
    if (!monFlux) return;
    if (monMode == 2) {
        monFlux->seekg(static_cast<std::streamoff>(n), std::ios::beg);
    } else {
        monFlux->seekp(static_cast<std::streamoff>(n), std::ios::beg);
    }
}

void Fichier::PositionneALaFin()
{
    if (!monFlux) return;
    if (monMode == 2) {
        monFlux->seekg(0, std::ios::end);
    } else {
        monFlux->seekp(0, std::ios::end);
    }
}

// ---- Reading

unsigned char Fichier::Donne()
{
    if (!monFlux) return 0xFF;
    int c = monFlux->get();
    // 0xFF is both the answer at the end and a possible byte; the stream's state tells them apart.
    return c == std::char_traits<char>::eof() ? 0xFF : static_cast<unsigned char>(c);
}

unsigned long Fichier::Donne(unsigned long n, unsigned char* destination)
{
    if (!monFlux || destination == nullptr) return 0;
    unsigned long total = 0;
    while (total < n) {
        unsigned long morceau = std::min(n - total, kMorceauMax);
        monFlux->read(reinterpret_cast<char*>(destination + total), static_cast<std::streamsize>(morceau));
        unsigned long lus = static_cast<unsigned long>(monFlux->gcount());
        total += lus;
        // A short read means the end or an error, so asking again would give nothing.
        if (lus < morceau) break;
    }
    return total;
}

// In a 10-byte file, three requests of 8 give 8, then 2 with the stream still good, then 0 with
// the end indication kept for the caller to see.
unsigned long Fichier::DonneLePlus(unsigned long n, unsigned char* destination)
{
    if (!monFlux || destination == nullptr || n == 0) return 0;
    unsigned long total = Fichier::Donne(n, destination);
    // Like a read of what is available: a part of the request is not an end.
    if (total > 0 && monFlux->eof() && !monFlux->bad()) monFlux->clear();
    return total;
}

void Fichier::RetireDonne()
{
    if (monFlux) monFlux->unget();
}

bool Fichier::DonneLigne(UniChaine& ligne)
{
    maLigne.Vide();
    if (!Fichier::EstEnBonEtat()) return false;
    if (monCodage == UniChaine::kCodageUTF16) {
        return detail_lignes::LisLigneUTF16(
            ligne,
            [this](UniChar& unite) {
                unsigned char octets[2];
                if (!Fichier::EstEnBonEtat() || Fichier::Donne(2, octets) != 2) return false;
                // The two bytes are copied in file order, without a swap here.
                std::memcpy(&unite, octets, sizeof unite);
                return true;
            },
            [this] { monFlux->seekg(-2, std::ios::cur); });
    }
    // 8-bit text: the line is decoded up to its first 0 byte, the terminator
    // put after it at the latest.
    unsigned char c = Fichier::Donne();
    // An 0xFF read while the stream is good is a byte of the text, so both conditions are needed.
    if (!Fichier::EstEnBonEtat() && c == 0xFF) return false;
    // The state is tested before c is stored, so the 0xFF of a failed read stays out of the line.
    // A last line without a terminator still ends normally and is returned.
    while (Fichier::EstEnBonEtat()) {
        if (c == 0x0D) {
            unsigned char suivant = Fichier::Donne();
            // After a lone CR, the byte read ahead starts the next line: "a", CR, "b" gives "a",
            // then "b".
            if (suivant != 0x0A) Fichier::RetireDonne();
            break;
        }
        if (c == 0x0A) break;
        maLigne.Mets(c);
        c = Fichier::Donne();
    }
    maLigne.Mets(static_cast<unsigned char>(0));
    ligne.Mets(reinterpret_cast<const char*>(maLigne.DonneDonnees()), monCodage, -1);
    return true;
}

bool Fichier::DonneLigne(char* tampon, long taille)
{
    if (!Fichier::EstEnBonEtat()) {
        // The end of the file is an ordinary answer; a closed file or another error throws.
        if (monFlux && monFlux->eof()) return false;
        throw std::runtime_error("### Erreur dans bdx::Fichier::DonneLigne()");
    }
    if (tampon == nullptr || taille < 1) return false;
    monFlux->getline(tampon, static_cast<std::streamsize>(taille));
    // getline counts the LF it removes, so an empty line gives 1 and true. It stops only at LF: a
    // CR before it stays in tampon.
    return monFlux->gcount() > 0;
}

// The caller frees the result with delete[], even for an empty file. When the size cannot be found
// the answer is nullptr and *taille is -1.
unsigned char* Fichier::DonneToutLeFichier(long* taille)
{
    Fichier::PositionneALaFin();
    long n = Fichier::DonnePosition();
    if (taille != nullptr) *taille = n;
    if (n < 0) return nullptr;
    Fichier::PositionneAuDebut();
    auto* octets = new unsigned char[static_cast<size_t>(n)];
    Fichier::Donne(static_cast<unsigned long>(n), octets);
    return octets;
}

// The result is always a 0-terminated text to free with delete[], empty when the size cannot be
// found.
char* Fichier::DonneToutLeTexte(long* taille)
{
    Fichier::PositionneALaFin();
    long n = Fichier::DonnePosition();
    if (n < 0) {
        if (taille != nullptr) *taille = 0;
        return new char[1]{0};
    }
    Fichier::PositionneAuDebut();
    auto* texte = new char[static_cast<size_t>(n) + 1];
    unsigned long lus = Fichier::Donne(static_cast<unsigned long>(n), reinterpret_cast<unsigned char*>(texte));
    // The terminator and *taille follow the bytes really read, not the size measured before.
    texte[lus] = 0;
    if (taille != nullptr) *taille = static_cast<long>(lus);
    return texte;
}

// ---- Writing

void Fichier::Mets(unsigned char octet)
{
    if (monFlux) monFlux->put(static_cast<char>(octet));
}

unsigned long Fichier::Mets(unsigned char const* octets, unsigned long n)
{
    if (octets == nullptr) return 0;
    unsigned long ecrits = 0;
    while (ecrits < n && Fichier::EstEnBonEtat()) {
        // Qualified on purpose: FichierAvecTampon writes its window out through this method, and a
        // virtual call would send the bytes back into that window.
        Fichier::Mets(octets[ecrits]);
        // Tested after the write, so a byte the stream refused is not counted.
        if (!Fichier::EstEnBonEtat()) break;
        ++ecrits;
    }
    return ecrits;
}

void Fichier::Ecris(char const* octets, long n)
{
    if (monFlux && octets != nullptr && n > 0) monFlux->write(octets, static_cast<std::streamsize>(n));
}

Fichier& Fichier::operator<<(const UniChaine& texte)
{
    const char* octets = texte.PreteCString(monCodage);
    size_t longueur;
    if (monCodage == UniChaine::kCodageUTF16) {
        // UTF-16 text holds 0 bytes inside ordinary characters, where strlen would stop: "Ab" is 4
        // bytes, of which two are 0.
        longueur = static_cast<size_t>(texte.Longueur()) * sizeof(UniChar);
    } else {
        longueur = std::strlen(octets);
    }
    // A virtual call, so a derived file's Ecris receives the text.
    Ecris(octets, static_cast<long>(longueur));
    return *this;
}

// Numbers are formatted with the stream's notation and precision, then
// written through Ecris, so that a file with a write buffer of its own keeps
// them in their place among the other bytes.
template <typename T>
static void EcrisNombre(Fichier& fichier, std::fstream& flux, T valeur)
{
    std::ostringstream texte;
    // After MetsNotationFixe and MetsPrecision(2), 2.5 is written as 2.50.
    texte.flags(flux.flags());
    texte.precision(flux.precision());
    texte << valeur;
    const std::string octets = texte.str();
    fichier.Ecris(octets.data(), static_cast<long>(octets.size()));
}

Fichier& Fichier::operator<<(double valeur)
{
    if (monFlux) EcrisNombre(*this, *monFlux, valeur);
    return *this;
}

Fichier& Fichier::operator<<(long valeur)
{
    if (monFlux) EcrisNombre(*this, *monFlux, valeur);
    return *this;
}

void Fichier::MetsPrecision(int precision)
{
    // The setting lives in the stream object: it is ignored on a closed file and lost at the next
    // Ouvre.
    if (monFlux) monFlux->precision(precision);
}

void Fichier::MetsNotationFixe()
{
    if (monFlux) monFlux->setf(std::ios::fixed, std::ios::floatfield);
}

void Fichier::Vide()
{
    if (monFlux) monFlux->flush();
}

Fichier& endl(Fichier& fichier)
{
    // The file is open in binary mode, so the line end is a single 0x0A byte on any platform.
    fichier.Mets(static_cast<unsigned char>('\n'));
    fichier.Vide();
    return fichier;
}

Fichier& fixed(Fichier& fichier)
{
    fichier.MetsNotationFixe();
    return fichier;
}

// ---- Byte-order mark and helpers

void Fichier::LisBOM(bool changeCodage)
{
    // Called right after the opening, at position 0. Bytes used up by a comparison that fails
    // midway are given back by the return to 0 below.
    unsigned char b0 = Fichier::Donne();
    if (b0 == 0xEF) {
        if (Fichier::Donne() == 0xBB && Fichier::Donne() == 0xBF) {
            if (changeCodage) monCodage = UniChaine::kCodageUTF8;
            return;
        }
    } else if (b0 == 0xFE) {
        if (Fichier::Donne() == 0xFF) {
            if (changeCodage) monCodage = UniChaine::kCodageUTF16;
            return;
        }
    } else if (b0 == 0xFF) {
        // The third byte is read too: when it is 0, FF FE is not taken as a mark and the text
        // starts at 0. With FF FE 41 00 the mark is accepted and reading resumes on 41.
        if (Fichier::Donne() == 0xFE && Fichier::Donne() != 0x00) {
            if (changeCodage) monCodage = UniChaine::kCodageUTF16;
            Fichier::Positionne(2);  // the byte after the mark is the first of the text
            return;
        }
    }
    // No mark: back to the start. The stream's state is kept, except the end
    // of file that the probe itself ran into in a file shorter than a mark:
    // keeping that failure would lose the whole content of a one- or two-byte
    // file beginning with EF or FF.
    if (monFlux && monFlux->eof() && !monFlux->bad()) monFlux->clear();
    Fichier::Positionne(0);
    if (changeCodage) monCodage = UniChaine::kCodageMacRoman;
}

char* Fichier::DonneBOMUTF8(int& longueur)
{
    longueur = 3;
    // The caller frees it with delete[]; the closing 0 is not counted in longueur.
    return new char[4]{static_cast<char>(0xEF), static_cast<char>(0xBB), static_cast<char>(0xBF), 0};
}

bool Fichier::SupprimeFichier(const UniChemin& chemin)
{
    return ::unlink(chemin.DonneUTF8().c_str()) == 0;
}

bool Fichier::FichierExiste(const UniChemin& chemin, bool* estDossier)
{
    struct stat infos {};
    // *estDossier is left as it was when nothing is found, so the caller should read it only after
    // a true answer. stat follows symbolic links: a link to nothing answers false.
    if (::stat(chemin.DonneUTF8().c_str(), &infos) != 0) return false;
    if (estDossier != nullptr) *estDossier = S_ISDIR(infos.st_mode);
    return true;
}

}  // namespace bdx
