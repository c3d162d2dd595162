// Encodings of UniChaine: decoding of C strings, the C-string views, the
// typographic substitutions that precede 8-bit conversions and the forms
// read by the analyser.

#include "base/text/UniChaine.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/text/BlocAscii.h"
#include "base/text/ConversionsUniChaine.h"
#include "base/text/UniCaractere.h"
#include "platform/strings/Formatage.h"
#include "platform/strings/Normalisation.h"

namespace {

// The byte that stands for a character an 8-bit encoding cannot hold.
constexpr std::uint8_t kOctetPerte = 0x07;

// The byte that marks a thin or narrow space in the analyser's text.
constexpr char kMarqueEspaceFine = 0x05;

bool EstEspacePourAnalyseur(UniChar c)
{
    return c == 0x2006 || c == 0x2008 || c == 0x2009 || c == 0x200A || c == 0x202F;
}

bool EstMonoOctet(UniChaine::eCodage codage)
{
    return codage != UniChaine::kCodageUTF8 && codage != UniChaine::kCodageUTF16;
}

// Any value outside the enumeration counts as Mac OS Roman.
UniChaine::eCodage Normalise(UniChaine::eCodage codage)
{
    return codage <= UniChaine::kCodageDOSLatin1 ? codage : UniChaine::kCodageMacRoman;
}

// ---- Substitution tables, built once per process

struct JeuxDeCaracteres {
    UniChaine::DictionnaireSubstitutions substitutions;
    std::u16string latin1NonMac;
    UniChaine canoLatin1NonMac;
    // The canonical form of every unit (itself when it is not replaced), and
    // the same for Mac OS Roman, which also replaces the Latin-1 symbols it
    // lacks.
    UniChar canonique[65536];
    UniChar canoniqueMac[65536];
};

std::once_flag sJeuxConstruits;
JeuxDeCaracteres* sJeux = nullptr;  // written under sJeuxConstruits

const JeuxDeCaracteres& Jeux()
{
    UniChaine::InitialiseJeuxDeCaracteres();
    return *sJeux;
}

// ---- Output tables of the 8-bit encodings: the byte of every unit after
// substitution, the loss byte included. Built once per encoding.

struct TableSortie {
    std::uint8_t octet[65536];
};

std::once_flag sSortiesConstruites[4];
std::unique_ptr<TableSortie> sSorties[4];

int IndexSortie(UniChaine::eCodage codage)
{
    switch (codage) {
        case UniChaine::kCodageISOLatin9: return 1;
        case UniChaine::kCodageWindowsLatin1: return 2;
        case UniChaine::kCodageDOSLatin1: return 3;
        default: return 0;
    }
}

const std::uint8_t* DonneTableSortie(UniChaine::eCodage codage)
{
    const int i = IndexSortie(codage);
    std::call_once(sSortiesConstruites[i], [&] {
        const JeuxDeCaracteres& jeux = Jeux();
        const UniChar* canonique = codage == UniChaine::kCodageMacRoman ? jeux.canoniqueMac : jeux.canonique;
        const plat::TableMonoOctet& plateforme = plat::DonneTableMonoOctet(UniChaine::CodagePlateforme(codage));
        auto table = std::make_unique<TableSortie>();
        for (int c = 0; c < 65536; ++c) {
            const UniChar u = canonique[c];
            if (U16_IS_SURROGATE(c))
                table->octet[c] = kOctetPerte;
            else if (u == 0)
                table->octet[c] = 0;
            else
                table->octet[c] = plateforme.Contient(u) ? plateforme.depuisUnicode[u] : kOctetPerte;
        }
        sSorties[i] = std::move(table);
    });
    return sSorties[i]->octet;
}

// ---- Decoding

// Reads unit i of a text given as bytes, whatever their alignment.
UniChar LisUnite(const char* octets, std::size_t i)
{
    UniChar u;
    std::memcpy(&u, octets + i * sizeof(UniChar), sizeof u);
    return u;
}

// Decodes n bytes into `dest` (room for n units at least); returns the number
// of units written. Undefined bytes and ill-formed sequences are skipped.
std::size_t Decode(const char* octets, std::size_t n, UniChaine::eCodage codage, UniChar* dest)
{
    // n bytes of UTF-8 give at most n units.
    if (codage == UniChaine::kCodageUTF8) return conversions::DecodeUTF8(octets, n, dest, n);
    std::size_t k = 0;
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(UniChaine::CodagePlateforme(codage));
    for (std::size_t i = 0; i < n; ++i) {
        const UniChar u = table.versUnicode[static_cast<std::uint8_t>(octets[i])];
        if (u != plat::TableMonoOctet::kNonDefini) dest[k++] = u;
    }
    return k;
}

void DecodeDans(std::string_view octets, UniChaine::eCodage codage, std::u16string& sortie)
{
    const std::size_t debut = sortie.size();
    sortie.resize(debut + octets.size());
    sortie.resize(debut + Decode(octets.data(), octets.size(), codage, sortie.data() + debut));
}

// ---- Encoding

// Number of bytes of the text in UTF-8, lone surrogates counting one (they
// become the loss byte).
std::size_t LongueurUTF8(std::u16string_view v)
{
    const std::size_t n = v.size();
    const UniChar* s = v.data();
    std::size_t nb = n;  // one byte each, plus the extra bytes below
    for (std::size_t i = 0; i < n; ++i) {
        const UniChar u = s[i];
        if (u < 0x80) continue;
        if (u < 0x800)
            nb += 1;
        else if (U16_IS_LEAD(u) && i + 1 < n && U16_IS_TRAIL(s[i + 1])) {
            nb += 2;  // two units, four bytes
            ++i;
        } else if (!U16_IS_SURROGATE(u))
            nb += 2;
    }
    return nb;
}

// Writes whole characters of the text in UTF-8, at most `max` bytes; returns
// the number written and sets `complet` when the whole text was written.
// `verifie` false: the caller knows that the whole text fits.
template <bool verifie>
std::size_t EcrisUTF8(std::u16string_view v, char* dest, std::size_t max, bool& complet)
{
    auto* d = reinterpret_cast<std::uint8_t*>(dest);
    std::size_t k = 0;
    const std::size_t n = v.size();
    const UniChar* s = v.data();
    std::size_t i = 0;
    complet = false;
    while (i < n) {
        // A run of ASCII units, the common case, in a tight loop.
        std::size_t fin = n;
        if (verifie && max - k < n - i) fin = i + (max - k);
        while (i < fin && s[i] < 0x80) d[k++] = static_cast<std::uint8_t>(s[i++]);
        if (i == n) break;
        const UniChar u = s[i];
        if (u < 0x80) {
            if (verifie && k + 1 > max) return k;
            d[k++] = static_cast<std::uint8_t>(u);
        } else if (u < 0x800) {
            if (verifie && k + 2 > max) return k;
            d[k++] = static_cast<std::uint8_t>(0xC0 | (u >> 6));
            d[k++] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
        } else if (U16_IS_LEAD(u) && i + 1 < n && U16_IS_TRAIL(s[i + 1])) {
            if (verifie && k + 4 > max) return k;
            const UChar32 c = U16_GET_SUPPLEMENTARY(u, s[i + 1]);
            d[k++] = static_cast<std::uint8_t>(0xF0 | (c >> 18));
            d[k++] = static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F));
            d[k++] = static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F));
            d[k++] = static_cast<std::uint8_t>(0x80 | (c & 0x3F));
            ++i;
        } else if (U16_IS_SURROGATE(u)) {
            if (verifie && k + 1 > max) return k;
            d[k++] = kOctetPerte;
        } else {
            if (verifie && k + 3 > max) return k;
            d[k++] = static_cast<std::uint8_t>(0xE0 | (u >> 12));
            d[k++] = static_cast<std::uint8_t>(0x80 | ((u >> 6) & 0x3F));
            d[k++] = static_cast<std::uint8_t>(0x80 | (u & 0x3F));
        }
        ++i;
    }
    complet = true;
    return k;
}

// Whether the table gives each ASCII character its own byte.
bool AsciiIdentique(const std::uint8_t* table)
{
    for (unsigned c = 0; c < 0x80; ++c)
        if (table[c] != c) return false;
    return true;
}

// Writes the characters of the text through an 8-bit output table, at most
// `max` bytes (a surrogate pair is one character); returns the number
// written. Stops early, setting `marque`, at a combining mark (the text must
// then be composed first).
std::size_t EcrisMonoOctet(std::u16string_view v, const std::uint8_t* table, char* dest, std::size_t max, bool& marque)
{
    const std::uint8_t* marques = plat::TableMarquesCombinantes();
    const std::size_t n = v.size();
    const UniChar* s = v.data();
    std::size_t k = 0;
    marque = false;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Sixteen ASCII units at once, when the table keeps ASCII as it is (a
    // run of text holding anything else goes one character at a time).
    const bool ascii = n >= 16 && max >= 16 && AsciiIdentique(table);
#endif
    while (i < n && k < max) {
        std::size_t bout = n;
#if defined(__SSE2__)
        if (ascii && i + 16 <= n && k + 16 <= max) {
            const bloc_ascii::Bloc16 bloc = bloc_ascii::Lis(s + i);
            const __m128i huit = bloc.octets;
            if (bloc_ascii::ToutAscii(bloc)) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + k), huit);
                i += 16;
                k += 16;
                continue;
            }
            // The ASCII units before the first other one, then that one
            // alone.
            const std::size_t avant = bloc_ascii::AsciiEnTete(bloc);
            alignas(16) char octets[16];
            _mm_store_si128(reinterpret_cast<__m128i*>(octets), huit);
            std::size_t c = 0;
            if (avant >= 8) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + k), huit);
                c = 8;
            }
            for (; c < avant; ++c) dest[k + c] = octets[c];
            i += avant;
            k += avant;
            bout = i + 1;
        }
#endif
        for (; i < bout && i < n && k < max; ++i) {
            const UniChar u = s[i];
            // No ASCII character is a combining mark nor a pair's half.
            if (u >= 0x80 && marques[u]) {
                if (marques[u] == plat::kMarque || plat::EstPaireMarqueCombinante(v, i)) {
                    marque = true;
                    return k;
                }
                if (i + 1 < n && U16_IS_TRAIL(s[i + 1])) ++i;  // a pair: one character
            }
            dest[k++] = static_cast<char>(table[u]);
        }
    }
    return k;
}

// Writes the text through an 8-bit output table, at most `max` bytes; a
// text with combining marks is composed first, so that a letter and its
// accent give the accented letter of the encoding. Returns the number of
// bytes written.
std::size_t EcrisHuitBits(std::u16string_view v, const std::uint8_t* table, char* dest, std::size_t max)
{
    bool marque;
    std::size_t k = EcrisMonoOctet(v, table, dest, max, marque);
    if (!marque) return k;
    // The composed text has no more characters than the text itself.
    const std::u16string compose = plat::CompositionCanonique(v);
    k = 0;
    const std::uint8_t* marques = plat::TableMarquesCombinantes();
    for (std::size_t i = 0; i < compose.size() && k < max; ++i) {
        const UniChar u = compose[i];
        if (marques[u] == plat::kTeteDePaire && i + 1 < compose.size() && U16_IS_TRAIL(compose[i + 1])) ++i;
        dest[k++] = static_cast<char>(table[u]);
    }
    return k;
}

// The Mac OS Roman table of the analyser: the thin and narrow spaces give
// their mark instead of their byte.
struct TableAnalyseur {
    std::uint8_t octet[65536];
};

std::once_flag sAnalyseurConstruit;
std::unique_ptr<TableAnalyseur> sAnalyseur;

const std::uint8_t* DonneTableAnalyseur()
{
    std::call_once(sAnalyseurConstruit, [] {
        auto table = std::make_unique<TableAnalyseur>();
        std::memcpy(table->octet, DonneTableSortie(UniChaine::kCodageMacRoman), sizeof table->octet);
        for (const UniChar c : {0x2006, 0x2008, 0x2009, 0x200A, 0x202F})
            table->octet[c] = static_cast<std::uint8_t>(kMarqueEspaceFine);
        sAnalyseur = std::move(table);
    });
    return sAnalyseur->octet;
}

// Marks the spaces of the analyser's text in `cstr`, the Mac OS Roman view
// of `v` (positions before its terminator only).
void MarqueEspaces(std::u16string_view v, char* cstr)
{
    if (!cstr) return;
    std::size_t i = 0;
    while (i < v.size() && !EstEspacePourAnalyseur(v[i])) ++i;
    if (i == v.size()) return;
    // The Mac OS Roman view holds one byte per character of the composed
    // text. The spaces are normalisation boundaries, so the text can be
    // composed piece by piece between them.
    const std::size_t fin = std::strlen(cstr);
    const bool compose = plat::ContientMarqueCombinante(v);
    std::size_t position = 0;
    std::size_t debut = 0;
    for (; i < v.size(); ++i) {
        if (!EstEspacePourAnalyseur(v[i])) continue;
        const std::u16string_view morceau = v.substr(debut, i - debut);
        position += compose ? plat::NombreDePointsDeCode(plat::CompositionCanonique(morceau))
                            : plat::NombreDePointsDeCode(morceau);
        if (position < fin) cstr[position] = kMarqueEspaceFine;
        ++position;
        debut = i + 1;
    }
}

}  // namespace

// ---- Encodings

UniChaine::eCodage UniChaine::CodageUniChaine(plat::Codage codage)
{
    switch (codage) {
        case plat::Codage::UTF16: return kCodageUTF16;
        case plat::Codage::ISOLatin1:
        case plat::Codage::WindowsLatin1: return kCodageWindowsLatin1;
        case plat::Codage::ISOLatin9: return kCodageISOLatin9;
        case plat::Codage::DOSLatin1: return kCodageDOSLatin1;
        case plat::Codage::UTF8: return kCodageUTF8;
        default: return kCodageMacRoman;
    }
}

plat::Codage UniChaine::CodagePlateforme(eCodage codage)
{
    switch (Normalise(codage)) {
        case kCodageISOLatin9: return plat::Codage::ISOLatin9;
        case kCodageWindowsLatin1: return plat::Codage::WindowsLatin1;
        case kCodageUTF8: return plat::Codage::UTF8;
        case kCodageUTF16: return plat::Codage::UTF16;
        case kCodageDOSLatin1: return plat::Codage::DOSLatin1;
        default: return plat::Codage::MacRoman;
    }
}

// ---- Substitution tables

void UniChaine::InitialiseJeuxDeCaracteres()
{
    std::call_once(sJeuxConstruits, [] {
        auto jeux = std::make_unique<JeuxDeCaracteres>();
        for (int c = 0; c < 65536; ++c) jeux->canonique[c] = static_cast<UniChar>(c);
        for (int e = 0; e < UniCaractere::sNbEnsemblesARemplacer; ++e) {
            const UniChar remplacement = sCarsCanoniques[e];
            std::u16string& ensemble = jeux->substitutions[remplacement];
            for (int k = 0; k < UniCaractere::sNbCarsARemplacer[e]; ++k) {
                const UniChar c = UniCaractere::sCarsARemplacer[e][k];
                ensemble.push_back(c);
                jeux->canonique[c] = remplacement;
            }
        }
        std::memcpy(jeux->canoniqueMac, jeux->canonique, sizeof jeux->canonique);
        for (int k = 0; k < UniCaractere::sNbSymbolesLatin1NonMac; ++k) {
            const UniChar c = UniCaractere::sSymbolesLatin1NonMac[k];
            jeux->latin1NonMac.push_back(c);
            jeux->canoniqueMac[c] = sCarCanoniqueLatin1NonMac;
        }
        jeux->canoLatin1NonMac = UniChaine(&sCarCanoniqueLatin1NonMac, 1);
        sJeux = jeux.release();
        sEnsLatin1NonMac.store(&sJeux->latin1NonMac, std::memory_order_release);
        sCanoLatin1NonMac.store(&sJeux->canoLatin1NonMac, std::memory_order_release);
        // Published last: a reader that sees the dictionary sees the rest.
        sSubstitutions.store(&sJeux->substitutions, std::memory_order_release);
    });
}

const UniChaine::DictionnaireSubstitutions* UniChaine::DonneSubstitutions()
{
    return sSubstitutions.load(std::memory_order_acquire);
}

const std::u16string& UniChaine::DonneEnsLatin1NonMac()
{
    InitialiseJeuxDeCaracteres();
    return *sEnsLatin1NonMac.load(std::memory_order_acquire);
}

const UniChaine& UniChaine::DonneCanoLatin1NonMac()
{
    InitialiseJeuxDeCaracteres();
    return *sCanoLatin1NonMac.load(std::memory_order_acquire);
}

UniChaine& UniChaine::ConvertisCarsTypographiques(eCodage codage)
{
    codage = Normalise(codage);
    if (!EstMonoOctet(codage) || EstVide()) return *this;
    const JeuxDeCaracteres& jeux = Jeux();
    const UniChar* canonique = codage == kCodageMacRoman ? jeux.canoniqueMac : jeux.canonique;
    const std::u16string_view v = Vue();
    std::size_t premier = 0;
    while (premier < v.size() && canonique[v[premier]] == v[premier]) ++premier;
    if (premier == v.size()) return *this;  // nothing to replace: the text stays shared
    plat::Chaine* texte = RendsModifiable();
    UniChar* u = texte->UnitesModifiables();
    for (std::size_t i = premier; i < texte->Longueur(); ++i) u[i] = canonique[u[i]];
    return *this;
}

UniChaine& UniChaine::ConvertisRetoursDeCharriot(eCodage)
{
    return *this;
}

// ---- Decoding of C strings

void UniChaine::DecodeCString(const char* cstr, eCodage codage, int longueur, bool audebut)
{
    if (!cstr) return;
    codage = Normalise(codage);
    if (codage == kCodageUTF16) {
        std::size_t n = 0;
        if (longueur < 0) {
            while (LisUnite(cstr, n) != 0) ++n;
        } else {
            n = static_cast<std::size_t>(longueur);
        }
        if (n == 0) return;
        plat::Chaine* texte = RendsModifiable(n);
        const std::size_t position = audebut ? 0 : texte->Longueur();
        texte->Etends(n);
        UniChar* dest = texte->UnitesModifiables();
        if (audebut) std::memmove(dest + n, dest, (texte->Longueur() - n) * sizeof(UniChar));
        // The units may be unaligned: copied as bytes.
        std::memcpy(dest + position, cstr, n * sizeof(UniChar));
        return;
    }
    const std::size_t n = longueur < 0 ? std::strlen(cstr) : static_cast<std::size_t>(longueur);
    if (n == 0) return;
    if (audebut) {
        std::u16string decode;
        DecodeDans(std::string_view(cstr, n), codage, decode);
        if (!decode.empty()) RendsModifiable(decode.size())->Insere(0, decode.data(), decode.size());
        return;
    }
    if (!monImpl || !modifiable) {
        // Decode first, so that an undecodable text leaves the string as it
        // was (no storage taken for nothing).
        std::u16string decode;
        DecodeDans(std::string_view(cstr, n), codage, decode);
        if (!decode.empty()) RendsModifiable(decode.size())->AjouteFin(decode.data(), decode.size());
        return;
    }
    plat::Chaine* texte = monImpl;
    const std::size_t avant = texte->Longueur();
    UniChar* dest = texte->Etends(n);
    texte->Tronque(avant + Decode(cstr, n, codage, dest));
}

UniChaine& UniChaine::AjouteFin(const char* cstr, eCodage codage, int longueur)
{
    DecodeCString(cstr, codage, longueur, false);
    return *this;
}

UniChaine& UniChaine::AjouteDebut(const char* cstr, eCodage codage, int longueur)
{
    DecodeCString(cstr, codage, longueur, true);
    return *this;
}

// ---- C-string views

char* UniChaine::CacheDe(std::size_t besoin) const
{
    if (maLongueurTamponCStr < static_cast<std::int64_t>(besoin)) {
        std::free(monCStr);
        monCStr = nullptr;
        maLongueurTamponCStr = 0;
        monCStr = static_cast<char*>(std::malloc(besoin));
        if (!monCStr) throw std::bad_alloc();
        maLongueurTamponCStr = static_cast<std::int64_t>(besoin);
    }
    return monCStr;
}

const char* UniChaine::PreteCString(eCodage codage, unsigned int taille, char* tampon) const
{
    codage = Normalise(codage);
    const bool avecTampon = tampon != nullptr && taille != 0;
    std::u16string_view v = Vue();

    if (codage == kCodageUTF16) {
        std::size_t unites = v.size();
        char* dest;
        if (avecTampon) {
            if (taille < 2) {
                tampon[0] = 0;
                return tampon;
            }
            unites = std::min<std::size_t>(unites, (taille - 2) / 2);
            // Never split a surrogate pair.
            if (unites < v.size() && unites > 0 && U16_IS_LEAD(v[unites - 1])) --unites;
            dest = tampon;
        } else {
            dest = CacheDe(2 * unites + 2);
        }
        if (unites) std::memcpy(dest, v.data(), unites * sizeof(UniChar));
        dest[2 * unites] = 0;
        dest[2 * unites + 1] = 0;
        return dest;
    }

    if (codage == kCodageUTF8) {
        bool complet;
        if (avecTampon) {
            tampon[EcrisUTF8<true>(v, tampon, taille - 1, complet)] = 0;
            return tampon;
        }
        // A cache that can hold the text is tried first: for a text converted
        // again, one pass suffices. Otherwise the exact need is counted, the
        // cache grown to it and the text written without checks.
        if (maLongueurTamponCStr > static_cast<std::int64_t>(v.size())) {
            const std::size_t k =
                EcrisUTF8<true>(v, monCStr, static_cast<std::size_t>(maLongueurTamponCStr) - 1, complet);
            if (complet) {
                monCStr[k] = 0;
                return monCStr;
            }
        }
        const std::size_t besoin = LongueurUTF8(v) + 1;
        char* dest = CacheDe(besoin);
        dest[EcrisUTF8<false>(v, dest, besoin - 1, complet)] = 0;
        return dest;
    }

    // 8-bit encodings: every character goes through the substitution and the
    // encoding's table (the loss byte for a character the encoding lacks).
    // A text with combining marks is composed first, so that a letter and
    // its accent give the accented letter of the encoding.
    const std::uint8_t* table = DonneTableSortie(codage);
    char* dest;
    std::size_t max;
    if (avecTampon) {
        dest = tampon;
        max = taille - 1;
    } else {
        // One byte per character: the exact need is only counted when the
        // cache may be too small.
        std::size_t besoin = v.size() + 1;
        if (maLongueurTamponCStr < static_cast<std::int64_t>(besoin)) besoin = plat::NombreDePointsDeCode(v) + 1;
        dest = CacheDe(besoin);
        max = besoin - 1;
    }
    dest[EcrisHuitBits(v, table, dest, max)] = 0;
    return dest;
}

const UniChar* UniChaine::PreteUniCString() const
{
    return reinterpret_cast<const UniChar*>(PreteCString(kCodageUTF16));
}

// ---- Analyser forms

void UniChaine::ConvertisEspacesPourAnalyseur(char* cstr) const
{
    MarqueEspaces(Vue(), cstr);
}

const char* UniChaine::PreteCStringPourAnalyseur() const
{
    const char* cstr = PreteCString(kCodageMacRoman);
    ConvertisEspacesPourAnalyseur(const_cast<char*>(cstr));
    return cstr;
}

char* UniChaine::CreeCStringPourAnalyseur(int& longueur) const
{
    return conversions::CreeCStringPourAnalyseur(Vue(), longueur);
}

namespace {

// Whether an 8-byte word holds a 0 byte.
bool AUnZero(std::uint64_t huit)
{
    return ((huit - 0x0101010101010101ULL) & ~huit & 0x8080808080808080ULL) != 0;
}

#if defined(__SSE2__)
// Writes the m ASCII bytes s[0, m) (m < 16) as units at d, and with kForme
// as bytes at f: two stores of eight, or of four, overlapping, so that
// exactly m are written.
template <bool kForme>
void EcrisAscii(const std::uint8_t* s, std::size_t m, char16_t* d, [[maybe_unused]] char* f)
{
    const __m128i zero = _mm_setzero_si128();
    if (m >= 8) {
        const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s));
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + m - 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(a, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + m - 8), _mm_unpacklo_epi8(b, zero));
        if constexpr (kForme) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(f), a);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(f + m - 8), b);
        }
    } else if (m >= 4) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, s, sizeof a);
        std::memcpy(&b, s + m - 4, sizeof b);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d),
                         _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(a)), zero));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + m - 4),
                         _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b)), zero));
        if constexpr (kForme) {
            std::memcpy(f, &a, sizeof a);
            std::memcpy(f + m - 4, &b, sizeof b);
        }
    } else {
        for (std::size_t j = 0; j < m; ++j) {
            d[j] = s[j];
            if constexpr (kForme) f[j] = static_cast<char>(s[j]);
        }
    }
}
#endif

// The decoder of conversions::DecodeUTF8; with kForme, the analyser's byte
// of each unit written at dest[k] is written at forme[k] (through `table`,
// which must keep ASCII as it is), and `simple` set false as soon as a unit
// written is a combining mark, a pair's half or gives the byte 0: those
// bytes are then not the analyser's form of the units.
template <bool kForme>
std::size_t Decode(const char* octets, std::size_t n, char16_t* dest, std::size_t max, char* forme,
                   const std::uint8_t* table, bool& simple)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(octets);
    [[maybe_unused]] const std::uint8_t* marques = kForme ? plat::TableMarquesCombinantes() : nullptr;
    // A unit of a character of two or three bytes.
    const auto unite = [&](std::size_t k, UniChar u) {
        dest[k] = u;
        if constexpr (kForme) {
            const std::uint8_t o = table[u];
            forme[k] = static_cast<char>(o);
            if (marques[u] != 0 || o == 0) simple = false;
        }
    };
    std::size_t k = 0;
    std::size_t i = 0;
    while (i < n && k < max) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at once, the common case of a text; the ASCII
        // bytes before the first other one of the sixteen likewise.
        if (i + 16 <= n && k + 16 <= max) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const int hors = _mm_movemask_epi8(v);
            [[maybe_unused]] unsigned zeros = 0;
            if constexpr (kForme)
                zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
            if (hors == 0) {
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + k), _mm_unpacklo_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + k + 8), _mm_unpackhi_epi8(v, zero));
                if constexpr (kForme) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(forme + k), v);
                    if (zeros != 0) simple = false;
                }
                k += 16;
                i += 16;
                continue;
            }
            const int avant = __builtin_ctz(static_cast<unsigned>(hors));
            EcrisAscii<kForme>(s + i, static_cast<std::size_t>(avant), dest + k, kForme ? forme + k : nullptr);
            if constexpr (kForme)
                if ((zeros & ((1u << avant) - 1)) != 0) simple = false;
            k += static_cast<std::size_t>(avant);
            i += static_cast<std::size_t>(avant);
        }
#endif
        // Eight ASCII bytes at once, the common case of a text.
        if (i + 8 <= n && k + 8 <= max) {
            std::uint64_t huit;
            std::memcpy(&huit, s + i, sizeof huit);
            if ((huit & 0x8080808080808080ULL) == 0) {
                for (int b = 0; b < 8; ++b) dest[k + b] = s[i + b];
                if constexpr (kForme) {
                    std::memcpy(forme + k, &huit, sizeof huit);
                    if (AUnZero(huit)) simple = false;
                }
                k += 8;
                i += 8;
                continue;
            }
        }
        if (s[i] < 0x80) {
            if constexpr (kForme) {
                forme[k] = static_cast<char>(s[i]);
                if (s[i] == 0) simple = false;
            }
            dest[k++] = s[i++];
            continue;
        }
        // A well-formed two-byte sequence (the accented letters of a text).
        if (s[i] >= 0xC2 && s[i] <= 0xDF && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {
            unite(k++, static_cast<UniChar>(((s[i] & 0x1F) << 6) | (s[i + 1] & 0x3F)));
            i += 2;
            continue;
        }
        const std::size_t reste = std::min<std::size_t>(n - i, INT32_MAX);
        int32_t j = 0;
        UChar32 c;
        U8_NEXT(s + i, j, static_cast<int32_t>(reste), c);
        i += static_cast<std::size_t>(j);
        if (c < 0) continue;
        if (c <= 0xFFFF) {
            unite(k++, static_cast<UniChar>(c));
        } else {
            // A pair is one character of the analyser's text.
            if constexpr (kForme) simple = false;
            unite(k++, U16_LEAD(c));
            if (k < max) unite(k++, U16_TRAIL(c));
        }
    }
    return k;
}

}  // namespace

std::size_t conversions::DecodeUTF8(const char* octets, std::size_t n, char16_t* dest, std::size_t max)
{
    bool simple = true;
    return Decode<false>(octets, n, dest, max, nullptr, nullptr, simple);
}

std::size_t conversions::DecodeUTF8PourAnalyseur(const char* octets, std::size_t n, char16_t* dest, char* forme,
                                                 std::size_t max, bool& simple)
{
    const std::uint8_t* table = DonneTableAnalyseur();
    simple = AsciiIdentique(table);
    return Decode<true>(octets, n, dest, max, forme, table, simple);
}

bool conversions::OctetPourAnalyseur(char16_t u, char& octet)
{
    const std::uint8_t* table = DonneTableAnalyseur();
    octet = static_cast<char>(table[u]);
    // A pair's trailing half belongs to the lead before it, when there is one.
    return table[u] != 0 && plat::TableMarquesCombinantes()[u] == 0 && !U16_IS_SURROGATE(u);
}

char* conversions::CreeCStringPourAnalyseur(std::u16string_view v, int& longueur)
{
    char* cstr = new char[v.size() + 1];
    const std::size_t max = v.size();
    // One pass: without a combining mark, each character gives one byte and
    // the spaces come out marked; otherwise the text is composed first and
    // the spaces found again in it.
    bool marque;
    std::size_t k = EcrisMonoOctet(v, DonneTableAnalyseur(), cstr, max, marque);
    if (marque) {
        k = EcrisHuitBits(v, DonneTableSortie(UniChaine::kCodageMacRoman), cstr, max);
        cstr[k] = 0;
        MarqueEspaces(v, cstr);
    }
    cstr[k] = 0;
    longueur = static_cast<int>(std::strlen(cstr));
    return cstr;
}

char* conversions::CreeFormeParUnitePourAnalyseur(std::u16string_view v, int& longueur)
{
    char* cstr = new char[v.size() + 1];
    const std::uint8_t* table = DonneTableAnalyseur();
    bool marque;
    std::size_t k = EcrisMonoOctet(v, table, cstr, v.size(), marque);
    if (marque || k < v.size()) {
        // A character of several units: its composed byte, then the dropped
        // byte for each unit after its first.
        const std::uint8_t* marques = plat::TableMarquesCombinantes();
        const auto unites = [&](std::size_t j) -> std::size_t {
            return marques[v[j]] == plat::kTeteDePaire && j + 1 < v.size() && U16_IS_TRAIL(v[j + 1]) ? 2 : 1;
        };
        k = 0;
        while (k < v.size()) {
            std::size_t j = k + unites(k);
            while (j < v.size() && (marques[v[j]] == plat::kMarque ||
                                    (marques[v[j]] == plat::kTeteDePaire && plat::EstPaireMarqueCombinante(v, j))))
                j += unites(j);
            if (j == k + 1) {
                cstr[k] = static_cast<char>(table[v[k]]);
                ++k;
                continue;
            }
            // The composed character's byte; a mark it cannot hold is dropped.
            const std::size_t m = std::min<std::size_t>(EcrisHuitBits(v.substr(k, j - k), table, cstr + k, j - k), 1);
            std::memset(cstr + k + m, kOctetOmis, j - k - m);
            k = j;
        }
    }
    cstr[k] = 0;
    longueur = static_cast<int>(std::strlen(cstr));
    return cstr;
}

UniChaine& UniChaine::ConvertisEspacesAnalyseur()
{
    return Remplace(u'\u0005', u'\u2009');
}

// ---- Platform formatting

std::u16string UniChaine::Formate(eCodage codage, const char* format, va_list args)
{
    codage = Normalise(codage);
    const UniChaine modele(format, codage);
    // 8-bit arguments are read in the format's encoding (UTF-8 when the
    // format is UTF-16, whose own texts go through %S).
    const eCodage codageArguments = codage == kCodageUTF16 ? kCodageUTF8 : codage;
    return plat::FormateV(modele.Vue(), args, [codageArguments](std::string_view octets, std::u16string& sortie) {
        DecodeDans(octets, codageArguments, sortie);
    });
}

UniChaine& UniChaine::sprintf(eCodage codage, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsprintf(codage, format, args);
    va_end(args);
    return *this;
}

UniChaine& UniChaine::vsprintf(eCodage codage, const char* format, va_list args)
{
    const std::u16string texte = Formate(codage, format, args);
    if (texte.empty()) return Vide();
    RendsModifiable(texte.size())->Mets(texte.data(), texte.size());
    return *this;
}
