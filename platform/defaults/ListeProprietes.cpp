/*
 * Turns a ValeurPref tree into the text of a "plist" document and back. Writing walks the tree
 * with EcrisValeur, which appends to one string that reaches the caller only when the whole tree
 * succeeded. Reading hands the text to libxml2, then LisValeur walks the parsed nodes and builds
 * the tree. Both walks count the depth from 0 at the root and refuse a value deeper than
 * kProfondeurMax, and a failure at any depth gives up the whole list. The only state kept between
 * calls is the one-time initialisation of libxml2.
 */
#include "platform/defaults/ListeProprietes.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace plat {

namespace {

std::once_flag gInitXml;

void InitialiseXml()
{
    // Several threads may start reading at once: the first initialises libxml2 and the others wait
    // until it is done.
    std::call_once(gInitXml, [] { xmlInitParser(); });
}

// ---- Writing

// Decodes one UTF-8 character at i; -1 when the bytes are not valid UTF-8.
long DecodeUtf8(const std::string& s, std::size_t& i)
{
    // The first byte gives the number n of continuation bytes and the top bits of the character;
    // each later byte adds 6 bits. For C3 A9, n is 1 and cp starts at 3, then (3 << 6) | 0x29
    // gives 0xE9 and i moves on by 2. On failure i does not move.
    const auto c = static_cast<unsigned char>(s[i]);
    int n = 0;
    long cp = 0;
    if (c < 0x80) {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0) {
        n = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 3;
        cp = c & 0x07;
    } else {
        return -1;
    }
    // The last byte needed is at i + n, so a character cut short by the end of the string is
    // refused before reading past it.
    if (i + n >= s.size()) return -1;
    for (int k = 1; k <= n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Indexed by n: the smallest character that needs that many continuation bytes. C0 80 decodes
    // to 0, below 0x80, and is refused as an overlong form; surrogates and values above 0x10FFFF
    // are refused too.
    static const long kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    i += static_cast<std::size_t>(n) + 1;
    return cp;
}

// Appends as it goes, so on false sortie already holds the start of the text. This does no harm
// because EcrisListeProprietes drops its whole buffer on failure.
bool AjouteTexteEchappe(const std::string& s, std::string& sortie)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t debut = i;
        const long cp = DecodeUtf8(s, i);
        if (cp < 0) return false;
        if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') return false;
        // These two are valid UTF-8 but not XML characters.
        if (cp == 0xFFFE || cp == 0xFFFF) return false;
        switch (cp) {
            case '&': sortie += "&amp;"; break;
            case '<': sortie += "&lt;"; break;
            case '>': sortie += "&gt;"; break;
            // An XML parser turns a bare carriage return into a line feed, so it is written as a
            // character reference to come back unchanged.
            case '\r': sortie += "&#13;"; break;
            default: sortie.append(s, debut, i - debut);
        }
    }
    return true;
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void AjouteBase64(const std::vector<std::uint8_t>& o, std::string& sortie)
{
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for an empty or one-byte input.
    for (; i + 2 < o.size(); i += 3) {
        const std::uint32_t v = (o[i] << 16) | (o[i + 1] << 8) | o[i + 2];
        sortie += kBase64[(v >> 18) & 63];
        sortie += kBase64[(v >> 12) & 63];
        sortie += kBase64[(v >> 6) & 63];
        sortie += kBase64[v & 63];
    }
    // One or two bytes are left: they are padded with zero bits, and "=" stands for each missing
    // byte. The single byte 0x4D gives the indexes 19 and 16, hence "TQ==".
    if (i < o.size()) {
        std::uint32_t v = o[i] << 16;
        if (i + 1 < o.size()) v |= o[i + 1] << 8;
        sortie += kBase64[(v >> 18) & 63];
        sortie += kBase64[(v >> 12) & 63];
        sortie += i + 1 < o.size() ? kBase64[(v >> 6) & 63] : '=';
        sortie += '=';
    }
}

// Appends the element of v and calls itself for nested values. The depth limit is the one
// LisValeur applies, so a tree nested too deeply to be read again is not written either.
bool EcrisValeur(const ValeurPref& v, std::string& s, int profondeur)
{
    if (profondeur > kProfondeurMax) return false;
    switch (v.DonneSorte()) {
        case ValeurPref::Sorte::kRien: return false;
        case ValeurPref::Sorte::kBooleen: s += v.DonneBooleen() ? "<true/>" : "<false/>"; return true;
        case ValeurPref::Sorte::kEntier: {
            char tampon[32];
            std::snprintf(tampon, sizeof tampon, "%" PRId64, v.DonneEntier());
            s += "<integer>";
            s += tampon;
            s += "</integer>";
            return true;
        }
        case ValeurPref::Sorte::kReel: {
            // 17 significant digits are enough to get the same double back: 0.1 is written as
            // 0.10000000000000001. NaN and the infinities get fixed words, the ones LisValeur
            // tests for, instead of the printf forms.
            const double r = v.DonneReel();
            char tampon[40];
            if (std::isnan(r))
                std::snprintf(tampon, sizeof tampon, "nan");
            else if (std::isinf(r))
                std::snprintf(tampon, sizeof tampon, r > 0 ? "+infinity" : "-infinity");
            else
                std::snprintf(tampon, sizeof tampon, "%.17g", r);
            s += "<real>";
            s += tampon;
            s += "</real>";
            return true;
        }
        case ValeurPref::Sorte::kChaine:
            s += "<string>";
            if (!AjouteTexteEchappe(v.DonneChaine(), s)) return false;
            s += "</string>";
            return true;
        case ValeurPref::Sorte::kDonnees:
            s += "<data>";
            AjouteBase64(v.DonneDonnees(), s);
            s += "</data>";
            return true;
        case ValeurPref::Sorte::kTableau:
            s += "<array>";
            for (const ValeurPref& e : v.DonneTableau())
                if (!EcrisValeur(e, s, profondeur + 1)) return false;
            s += "</array>";
            return true;
        case ValeurPref::Sorte::kDictionnaire:
            s += "<dict>";
            // The entries come in the sorted order of the map; the order kept by Ajoute or
            // FixeOrdreCles is not written.
            for (const auto& [cle, e] : v.DonneDictionnaire()) {
                s += "<key>";
                if (!AjouteTexteEchappe(cle, s)) return false;
                s += "</key>";
                if (!EcrisValeur(e, s, profondeur + 1)) return false;
            }
            s += "</dict>";
            return true;
    }
    return false;
}

// ---- Reading

bool EstNom(const xmlNode* n, const char* nom)
{
    return std::strcmp(reinterpret_cast<const char*>(n->name), nom) == 0;
}

bool EstBlanc(const xmlChar* t)
{
    // A null text counts as blank.
    for (; t != nullptr && *t != 0; ++t)
        if (*t != ' ' && *t != '\t' && *t != '\n' && *t != '\r') return false;
    return true;
}

// The text of an element made of text and CDATA only; false for any other
// child (an entity reference in particular).
bool TexteElement(const xmlNode* e, std::string& texte)
{
    texte.clear();
    // An element without children gives an empty text and true, so callers that need content must
    // test for it. Comments are passed over: 4, a comment, then 2 reads as "42".
    for (const xmlNode* c = e->children; c != nullptr; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
            if (c->content != nullptr) texte += reinterpret_cast<const char*>(c->content);
        } else if (c->type != XML_COMMENT_NODE) {
            return false;
        }
    }
    return true;
}

int ValeurBase64(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Collects 6 bits per symbol and takes out a byte as soon as 8 are there. For "TQ==", 19 and 16
// give acc = 1232 with 12 bits; 1232 >> 4 is 77, the byte 0x4D. Bytes already taken out may stay
// in the high bits of acc, where the 0xFF mask hides them.
bool DecodeBase64(const std::string& texte, std::vector<std::uint8_t>& octets)
{
    octets.clear();
    std::uint32_t acc = 0;
    int bits = 0;
    bool fin = false;
    for (char c : texte) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            fin = true;
            continue;
        }
        // Nothing but blanks and more "=" may follow the first "=".
        if (fin) return false;
        const int v = ValeurBase64(c);
        if (v < 0) return false;
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            octets.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// The next element child at or after n (blank text and comments skipped);
// false when something else stands in between.
bool ProchainElement(const xmlNode*& n)
{
    for (; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) return true;
        if (n->type == XML_COMMENT_NODE) continue;
        if (n->type == XML_TEXT_NODE && EstBlanc(n->content)) continue;
        return false;
    }
    // The end of the list is also a success, with n null, so callers test n after the result.
    return true;
}

// Builds the value of one element, calling itself for nested ones. v is assigned only just before
// returning true, so a failure leaves it as it was.
bool LisValeur(const xmlNode* e, ValeurPref& v, int profondeur)
{
    if (profondeur > kProfondeurMax) return false;
    std::string texte;
    if (EstNom(e, "true") || EstNom(e, "false")) {
        if (e->children != nullptr && !(TexteElement(e, texte) && EstBlanc(BAD_CAST texte.c_str()))) return false;
        v = ValeurPref::Booleen(EstNom(e, "true"));
        return true;
    }
    if (EstNom(e, "integer")) {
        if (!TexteElement(e, texte) || texte.empty()) return false;
        // strtoll sets errno only on failure, so it must be cleared first. The three tests then
        // refuse a number out of range (9223372036854775808), a text without digits, and trailing
        // characters ("12a").
        errno = 0;
        char* fin = nullptr;
        const long long n = std::strtoll(texte.c_str(), &fin, 10);
        if (errno != 0 || fin == texte.c_str() || *fin != '\0') return false;
        v = ValeurPref::Entier(n);
        return true;
    }
    if (EstNom(e, "real")) {
        if (!TexteElement(e, texte) || texte.empty()) return false;
        double r = 0;
        if (texte == "nan") {
            r = NAN;
        } else if (texte == "+infinity" || texte == "infinity") {
            r = INFINITY;
        } else if (texte == "-infinity") {
            r = -INFINITY;
        } else {
            char* fin = nullptr;
            r = std::strtod(texte.c_str(), &fin);
            if (fin == texte.c_str() || *fin != '\0') return false;
        }
        v = ValeurPref::Reel(r);
        return true;
    }
    if (EstNom(e, "string")) {
        // Unlike a number, a string may be empty: its element then gives an empty text.
        if (!TexteElement(e, texte)) return false;
        v = ValeurPref::Chaine(texte);
        return true;
    }
    if (EstNom(e, "data")) {
        std::vector<std::uint8_t> octets;
        if (!TexteElement(e, texte) || !DecodeBase64(texte, octets)) return false;
        v = ValeurPref::Donnees(std::move(octets));
        return true;
    }
    if (EstNom(e, "array")) {
        ValeurPref::Tableau t;
        // ProchainElement moves c to the next element or to null at the end; the null test must
        // come before the loop steps through c->next.
        for (const xmlNode* c = e->children;; c = c->next) {
            if (!ProchainElement(c)) return false;
            if (c == nullptr) break;
            ValeurPref element;
            if (!LisValeur(c, element, profondeur + 1)) return false;
            t.push_back(std::move(element));
        }
        v = ValeurPref::DeTableau(std::move(t));
        return true;
    }
    if (EstNom(e, "dict")) {
        ValeurPref::Dictionnaire d;
        for (const xmlNode* c = e->children;; c = c->next) {
            if (!ProchainElement(c)) return false;
            if (c == nullptr) break;
            // Keys and values must alternate. After the key, c is moved on to its value, and a key
            // without one makes the list unreadable.
            if (!EstNom(c, "key")) return false;
            std::string cle;
            if (!TexteElement(c, cle)) return false;
            c = c->next;
            if (!ProchainElement(c) || c == nullptr) return false;
            ValeurPref element;
            if (!LisValeur(c, element, profondeur + 1)) return false;
            // When a key appears twice, the last value replaces the earlier one.
            d[cle] = std::move(element);
        }
        v = ValeurPref::DeDictionnaire(std::move(d));
        return true;
    }
    return false;
}

}  // namespace

// Builds the document in a local string and moves it out at the end, so texte is untouched on
// failure. It also fails when the value is nested deeper than kProfondeurMax.
bool EcrisListeProprietes(const ValeurPref& valeur, std::string& texte)
{
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    if (!EcrisValeur(valeur, s, 0)) return false;
    s += "\n</plist>\n";
    texte = std::move(s);
    return true;
}

bool LisListeProprietes(const char* texte, std::size_t taille, ValeurPref* valeur)
{
    // xmlReadMemory takes its size as an int, hence the upper bound.
    if (texte == nullptr || valeur == nullptr || taille == 0 || taille > static_cast<std::size_t>(INT_MAX))
        return false;
    InitialiseXml();
    // XML_PARSE_NOENT is left out on purpose of the flags: entity references then stay nodes of
    // their own, which TexteElement and ProchainElement refuse.
    xmlDoc* doc = xmlReadMemory(texte, static_cast<int>(taille), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    bool ok = false;
    const xmlNode* racine = xmlDocGetRootElement(doc);
    if (racine != nullptr && EstNom(racine, "plist")) {
        const xmlNode* c = racine->children;
        ValeurPref lue;
        // The root must hold exactly one value: the first element is read into lue, and the search
        // after it must reach the end before *valeur is replaced.
        if (ProchainElement(c) && c != nullptr && LisValeur(c, lue, 0)) {
            const xmlNode* suite = c->next;
            if (ProchainElement(suite) && suite == nullptr) {
                *valeur = std::move(lue);
                ok = true;
            }
        }
    }
    // The tree read holds its own copies of the texts, so the document can be freed here on
    // success and failure alike.
    xmlFreeDoc(doc);
    return ok;
}

std::vector<std::uint8_t> ArchiveValeur(const ValeurPref& valeur)
{
    std::string texte;
    // A failure gives empty data, which a success never does since the text starts with the XML
    // header. DesarchiveValeur refuses empty data in turn.
    if (!EcrisListeProprietes(valeur, texte)) return {};
    return std::vector<std::uint8_t>(texte.begin(), texte.end());
}

bool DesarchiveValeur(const std::vector<std::uint8_t>& donnees, ValeurPref* valeur)
{
    return LisListeProprietes(reinterpret_cast<const char*>(donnees.data()), donnees.size(), valeur);
}

}  // namespace plat
