// Build-time generator of the built-in character data of UniCaractere.
//
// Usage: generateur_donnees_caracteres UnicodeData.txt DerivedAge.txt sortie.cpp
//
// The data is the Unicode 6.0.0 view of the Basic Multilingual Plane. It is
// rebuilt from a later UnicodeData.txt with the help of DerivedAge.txt:
// - only code points assigned in 6.0 or before are kept;
// - a First/Last range ends at its last code point assigned in 6.0 or before;
// - a case mapping whose target was assigned after 6.0 counts as empty;
// - the general categories changed by a later version are set back to their
//   6.0 value (kCategories60 below).
//
// The block written (little-endian 16-bit fields):
// 1. the number of records, as a compact integer;
// 2. the records in ascending order, 9 bytes each: unit, lower case, upper
//    case, unaccented form (16 bits each), category (8 bits);
// 3. the equivalence table in the table-file form (version 100): for every
//    key unit, the units whose unaccented form is the key and the units whose
//    lower-case form is the key;
// 4. the word separators: a compact count then the units.
//
// The output is a C++ source defining kDonneesCaracteres and
// kTailleDonneesCaracteres (base/text/DonneesCaracteres.h).

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kNbCodes = 0x110000;

// Unicode general categories, numbered from 1 in this order.
const char* const kCategories[] = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl",
                                   "No", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc",
                                   "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co"};

enum Categorie : uint8_t { kZs = 23 };

// Code points assigned in 6.0 or before whose general category was changed
// by a later version of the database, with their 6.0 category: Georgian
// letters (Ll since 11.0), Cherokee letters (Lu since 8.0), the Mongolian
// vowel separator (Cf since 6.3), New Tai Lue vowels, a few marks and
// symbols, and the changes of 6.1: the ordinal indicators ª and º (Lo
// since), the section signs § and ¶ and two other section marks (Po since),
// the subscript letters (Lm since), the Khmer inherent vowels (Mn since), the
// Hangul tone marks (Mc since) and the circled numbers on black squares (No
// since).
struct CategoriePlage {
    uint32_t premier;
    uint32_t dernier;
    const char* categorie;
};
const CategoriePlage kCategories60[] = {
    {0x00A7, 0x00A7, "So"}, {0x00AA, 0x00AA, "Ll"}, {0x00B6, 0x00B6, "So"}, {0x00BA, 0x00BA, "Ll"},
    {0x0F14, 0x0F14, "So"}, {0x1360, 0x1360, "So"}, {0x17B4, 0x17B5, "Cf"}, {0x1D62, 0x1D6A, "Ll"},
    {0x2C7C, 0x2C7C, "Ll"}, {0x302E, 0x302F, "Mn"}, {0x3248, 0x324F, "So"}, {0x10D0, 0x10FA, "Lo"},
    {0x13A0, 0x13F4, "Lo"}, {0x166D, 0x166D, "Po"}, {0x1734, 0x1734, "Mn"}, {0x180E, 0x180E, "Zs"},
    {0x1885, 0x1886, "Lo"}, {0x19B0, 0x19C0, "Mc"}, {0x19C8, 0x19C9, "Mc"}, {0x1A1B, 0x1A1B, "Mc"},
    {0x1CF2, 0x1CF2, "Mc"}, {0x2308, 0x230B, "Sm"}, {0xA9BD, 0xA9BD, "Mc"}, {0xFD3E, 0xFD3E, "Ps"},
    {0xFD3F, 0xFD3F, "Pe"},
};

struct Enregistrement {
    uint16_t unite = 0;
    uint16_t minuscule = 0;
    uint16_t majuscule = 0;
    uint16_t sansAccent = 0;
    uint8_t categorie = 0;
};

[[noreturn]] void Echec(const std::string& message)
{
    std::cerr << "generateur_donnees_caracteres: " << message << "\n";
    std::exit(1);
}

std::vector<std::string> Decoupe(const std::string& ligne, char separateur)
{
    std::vector<std::string> champs;
    std::string champ;
    std::istringstream flux(ligne);
    while (std::getline(flux, champ, separateur)) champs.push_back(champ);
    if (!ligne.empty() && ligne.back() == separateur) champs.emplace_back();
    return champs;
}

std::string Nettoie(const std::string& s)
{
    size_t debut = s.find_first_not_of(" \t\r");
    if (debut == std::string::npos) return {};
    size_t fin = s.find_last_not_of(" \t\r");
    return s.substr(debut, fin - debut + 1);
}

uint32_t LisHexa(const std::string& s)
{
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
        Echec("code point hexadécimal invalide: '" + s + "'");
    uint32_t v = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
    if (v >= kNbCodes) Echec("code point hors limites: " + s);
    return v;
}

// Age of every code point, as major * 100 + minor; 0 when unassigned.
std::vector<uint16_t> LisAges(const char* chemin)
{
    std::ifstream f(chemin);
    if (!f) Echec(std::string("impossible de lire ") + chemin);
    std::vector<uint16_t> ages(kNbCodes, 0);
    std::string ligne;
    while (std::getline(f, ligne)) {
        ligne = ligne.substr(0, ligne.find('#'));
        if (Nettoie(ligne).empty()) continue;
        auto champs = Decoupe(ligne, ';');
        if (champs.size() < 2) Echec("ligne d'âge invalide: " + ligne);
        std::string plage = Nettoie(champs[0]);
        std::string version = Nettoie(champs[1]);
        uint32_t premier, dernier;
        size_t points = plage.find("..");
        if (points == std::string::npos) {
            premier = dernier = LisHexa(plage);
        } else {
            premier = LisHexa(plage.substr(0, points));
            dernier = LisHexa(plage.substr(points + 2));
        }
        size_t point = version.find('.');
        if (point == std::string::npos) Echec("version invalide: " + version);
        int age = std::stoi(version.substr(0, point)) * 100 + std::stoi(version.substr(point + 1));
        if (age <= 0 || age > 0xFFFF || premier > dernier) Echec("ligne d'âge invalide: " + ligne);
        for (uint32_t c = premier; c <= dernier; ++c) ages[c] = static_cast<uint16_t>(age);
    }
    return ages;
}

constexpr uint16_t kAgeRetenu = 600;  // Unicode 6.0

bool EstRetenu(const std::vector<uint16_t>& ages, uint32_t c)
{
    return ages[c] != 0 && ages[c] <= kAgeRetenu;
}

std::vector<Enregistrement> LisEnregistrements(const char* chemin, const std::vector<uint16_t>& ages)
{
    std::ifstream f(chemin);
    if (!f) Echec(std::string("impossible de lire ") + chemin);
    std::vector<Enregistrement> enregistrements;
    std::string ligne;
    uint32_t debutPlage = 0;
    bool dansPlage = false;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty()) continue;
        auto champs = Decoupe(ligne, ';');
        if (champs.size() != 15) Echec("ligne invalide: " + ligne);
        uint32_t code = LisHexa(champs[0]);
        const std::string& nom = champs[1];
        bool premier = nom.size() > 8 && nom.compare(nom.size() - 8, 8, ", First>") == 0;
        bool dernier = nom.size() > 7 && nom.compare(nom.size() - 7, 7, ", Last>") == 0;
        if (premier) {
            debutPlage = code;
            dansPlage = true;
        } else if (dernier) {
            if (!dansPlage || code < debutPlage) Echec("fin de plage sans début: " + ligne);
            dansPlage = false;
            // The range ends at its last code point assigned in 6.0 or before.
            while (code > debutPlage && !EstRetenu(ages, code)) --code;
        }
        if (code > 0xFFFF || !EstRetenu(ages, code)) continue;

        Enregistrement e;
        e.unite = static_cast<uint16_t>(code);
        std::string categorie = champs[2];
        for (const CategoriePlage& p : kCategories60)
            if (code >= p.premier && code <= p.dernier) categorie = p.categorie;
        for (size_t i = 0; i < std::size(kCategories); ++i)
            if (categorie == kCategories[i]) e.categorie = static_cast<uint8_t>(i + 1);
        if (e.categorie == 0) Echec("catégorie inconnue: " + ligne);

        auto casse = [&](const std::string& champ) -> uint16_t {
            if (champ.empty()) return e.unite;
            uint32_t cible = LisHexa(champ);
            // A mapping to a character added after 6.0 did not exist then.
            if (!EstRetenu(ages, cible)) return e.unite;
            if (cible > 0xFFFF) Echec("correspondance de casse hors du plan de base: " + ligne);
            return static_cast<uint16_t>(cible);
        };
        e.majuscule = casse(champs[12]);
        e.minuscule = casse(champs[13]);

        // First code point of the decomposition (any tag ignored), one level
        // only, cut to 16 bits.
        std::string decomposition = Nettoie(champs[5]);
        if (!decomposition.empty() && decomposition[0] == '<') {
            size_t fin = decomposition.find('>');
            if (fin == std::string::npos) Echec("décomposition invalide: " + ligne);
            decomposition = Nettoie(decomposition.substr(fin + 1));
        }
        if (decomposition.empty()) {
            e.sansAccent = e.unite;
        } else {
            std::string premierCode = decomposition.substr(0, decomposition.find(' '));
            e.sansAccent = static_cast<uint16_t>(LisHexa(premierCode) & 0xFFFF);
        }
        if (!enregistrements.empty() && enregistrements.back().unite >= e.unite) Echec("lignes hors d'ordre: " + ligne);
        enregistrements.push_back(e);
    }
    if (dansPlage) Echec("plage non terminée");
    return enregistrements;
}

// ---------------------------------------------------------------------------
// Word separators, by the same rule as UniCaractere::EstSeparateurDeMots.

bool EstReturn(uint16_t c)
{
    return c == 0x0A || c == 0x0B || c == 0x0D || c == 0x11 || c == 0x0C || c == 0x0E;
}

bool EstSeparateur(uint16_t c, uint8_t categorie)
{
    static const uint16_t ponctuation[] = {'!', '"', '(', ')',    ',',    '.',    ':',    ';',    '?',    '[',
                                           ']', '{', '}', 0x00AB, 0x00BB, 0x201A, 0x201C, 0x201D, 0x201E, 0x2026};
    static const uint16_t autres[] = {0x0027, 0x0060, 0x00B4, 0x2018, 0x2019, '-', 0x0A,
                                      0x0D,   '<',    '>',    '&',    '+',    '=', '/'};
    static const uint16_t traitsDUnion[] = {0x2010, 0x2011, 0x058A, 0x05BE, 0x1806,
                                            0x2E17, 0x30FB, 0xFE63, 0xFF0D, 0xFF65};
    if (categorie == kZs || EstReturn(c)) return true;
    for (uint16_t p : ponctuation)
        if (p == c) return true;
    for (uint16_t p : autres)
        if (p == c) return true;
    for (uint16_t p : traitsDUnion)
        if (p == c) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Output of the block.

void Ecris16(std::vector<uint8_t>& sortie, uint16_t v)
{
    sortie.push_back(static_cast<uint8_t>(v & 0xFF));
    sortie.push_back(static_cast<uint8_t>(v >> 8));
}

// Compact prefix-length integer: n bytes (1 to 8), n - 1 leading zero bits
// then a marker bit in the first byte, 7n payload bits, and an offset per
// length so that each length covers its own range.
void EcrisCompact(std::vector<uint8_t>& sortie, uint64_t v)
{
    uint64_t decalage = 0;
    int n = 1;
    while (n < 8 && v - decalage >= (uint64_t{1} << (7 * n))) {
        decalage += uint64_t{1} << (7 * n);
        ++n;
    }
    uint64_t charge = v - decalage;
    uint8_t premier = static_cast<uint8_t>(0x80u >> (n - 1));
    premier |= static_cast<uint8_t>(charge >> (8 * (n - 1)));
    sortie.push_back(premier);
    for (int i = n - 2; i >= 0; --i) sortie.push_back(static_cast<uint8_t>(charge >> (8 * i)));
}

void EcrisListe(std::vector<uint8_t>& sortie, const std::vector<uint16_t>& liste)
{
    EcrisCompact(sortie, liste.size());
    for (uint16_t u : liste) Ecris16(sortie, u);
}

struct Equivalences {
    std::vector<uint16_t> sansAccent;  // units whose unaccented form is the key
    std::vector<uint16_t> minuscule;   // units whose lower-case form is the key
};

// Places every key where a look-up with double hashing on a table of
// nbCases slots finds it (hash of a 16-bit key: its value).
std::vector<int32_t> PlaceLesCles(const std::map<uint16_t, Equivalences>& table, uint64_t nbCases)
{
    static const uint64_t kPas[16] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};
    std::vector<int32_t> cases(nbCases, -1);
    for (const auto& [cle, valeur] : table) {
        (void)valeur;
        uint64_t h = cle;
        uint64_t pas = kPas[h % 16];
        if (pas == nbCases) pas = kPas[(h + 1) % 16];
        uint64_t debut = h % nbCases;
        uint64_t i = debut;
        while (cases[i] != -1) {
            i = (i + pas) % nbCases;
            if (i == debut) Echec("table d'équivalences pleine");
        }
        cases[i] = cle;
    }
    return cases;
}

void EcrisTable(std::vector<uint8_t>& sortie, const std::map<uint16_t, Equivalences>& table, uint32_t nbCases,
                float facteur)
{
    constexpr uint8_t kLargeurCompteurs = 4;
    Ecris16(sortie, 100);                // version
    Ecris16(sortie, kLargeurCompteurs);  // width of the two counts
    Ecris16(sortie, 1);                  // width of an information byte
    auto ecris32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) sortie.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    ecris32(nbCases);
    ecris32(static_cast<uint32_t>(table.size()));
    uint32_t bits;
    std::memcpy(&bits, &facteur, sizeof bits);
    ecris32(bits);
    if (table.empty()) return;
    for (int32_t cle : PlaceLesCles(table, nbCases)) {
        if (cle < 0) {
            sortie.push_back(0);
            continue;
        }
        sortie.push_back(1);
        Ecris16(sortie, static_cast<uint16_t>(cle));
        const Equivalences& e = table.at(static_cast<uint16_t>(cle));
        EcrisListe(sortie, e.sansAccent);
        EcrisListe(sortie, e.minuscule);
    }
}

void EcrisSource(const char* chemin, const std::vector<uint8_t>& bloc)
{
    std::ofstream f(chemin, std::ios::binary);
    if (!f) Echec(std::string("impossible d'écrire ") + chemin);
    f << "// Generated by generateur_donnees_caracteres from the Unicode Character\n"
         "// Database; do not edit.\n\n"
         "#include \"base/text/DonneesCaracteres.h\"\n\n"
         "alignas(16) const unsigned char kDonneesCaracteres[] = {\n";
    char tampon[8];
    for (size_t i = 0; i < bloc.size(); ++i) {
        std::snprintf(tampon, sizeof tampon, "0x%02X,", bloc[i]);
        f << (i % 16 == 0 ? "    " : " ") << tampon;
        if (i % 16 == 15 || i + 1 == bloc.size()) f << '\n';
    }
    f << "};\n\nconst std::size_t kTailleDonneesCaracteres = sizeof kDonneesCaracteres;\n";
    if (!f) Echec(std::string("erreur d'écriture de ") + chemin);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) Echec("usage: generateur_donnees_caracteres UnicodeData.txt DerivedAge.txt sortie.cpp");
    std::vector<uint16_t> ages = LisAges(argv[2]);
    std::vector<Enregistrement> enregistrements = LisEnregistrements(argv[1], ages);

    std::map<uint16_t, Equivalences> table;
    std::vector<uint16_t> separateurs;
    for (const Enregistrement& e : enregistrements) {
        if (e.sansAccent != e.unite) table[e.sansAccent].sansAccent.push_back(e.unite);
        if (e.minuscule != e.unite) table[e.minuscule].minuscule.push_back(e.unite);
        if (EstSeparateur(e.unite, e.categorie)) separateurs.push_back(e.unite);
    }

    std::vector<uint8_t> bloc;
    EcrisCompact(bloc, enregistrements.size());
    for (const Enregistrement& e : enregistrements) {
        Ecris16(bloc, e.unite);
        Ecris16(bloc, e.minuscule);
        Ecris16(bloc, e.majuscule);
        Ecris16(bloc, e.sansAccent);
        bloc.push_back(e.categorie);
    }
    EcrisTable(bloc, table, 2984, 0.8f);
    EcrisListe(bloc, separateurs);
    EcrisSource(argv[3], bloc);

    std::cout << "character data: " << enregistrements.size() << " records, " << table.size() << " equivalence keys, "
              << separateurs.size() << " separators, " << bloc.size() << " bytes\n";
    return 0;
}
