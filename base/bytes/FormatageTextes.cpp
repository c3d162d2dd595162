#include "base/bytes/FormatageTextes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"

namespace {

constexpr char kEspaceInsecable = static_cast<char>(0xCA);
constexpr char kSeparateurDernier = static_cast<char>(0xD6);  // ÷

// Copies as much of the text as fits, with its NUL; returns the bytes copied.
std::size_t CopieBornee(const std::string& texte, char* destination, std::size_t capacite)
{
    if (destination == nullptr || capacite == 0) return 0;
    const std::size_t n = std::min(texte.size(), capacite - 1);
    std::memcpy(destination, texte.data(), n);
    destination[n] = '\0';
    return n;
}

std::string Nombre(const char* format, std::int64_t valeur)
{
    char tampon[48];
    std::snprintf(tampon, sizeof tampon, format, static_cast<long long>(valeur));
    return tampon;
}

void AjoutePartie(std::string& texte, const std::string& partie)
{
    if (!texte.empty()) texte += ' ';
    texte += partie;
}

std::string Temps(int sorte, const std::int64_t* v, bool insecable)
{
    std::string texte;
    switch (sorte) {
        case kTempsDuree:
            if (v[0] >= 0) AjoutePartie(texte, Nombre("%1lld min", v[0]));
            if (v[1] > 0) AjoutePartie(texte, Nombre("%1lld s", v[1]));
            break;
        case kTempsAngle: {
            const char* format = v[2] != 0 ? "%1lld° %1lld' %1lld\""_mr : "%1lld° %1lld'"_mr;
            char tampon[96];
            std::snprintf(tampon, sizeof tampon, format, static_cast<long long>(v[0]), static_cast<long long>(v[1]),
                          static_cast<long long>(v[2]));
            texte = tampon;
            break;
        }
        case kTempsHeure: {
            std::int64_t heures = v[0];
            if (v[3] > 0 && heures >= 0 && heures <= 12)
                heures += 12;
            else if (v[3] == 0 && heures >= 13 && heures <= 24)
                heures -= 12;
            const bool avecSecondes = v[2] >= 0;
            if (heures >= 0) AjoutePartie(texte, Nombre("%1lld h", heures));
            if (v[1] > 0) AjoutePartie(texte, Nombre(avecSecondes ? "%1lld min" : "%1lld", v[1]));
            if (avecSecondes && v[2] > 0) AjoutePartie(texte, Nombre("%1lld s", v[2]));
            if (insecable)
                for (char& c : texte)
                    if (c == ' ') c = kEspaceInsecable;
            break;
        }
        default: break;
    }
    return texte;
}

// The digits grouped from the right or from the left.
std::string Groupe(const char* chiffres, char separateur, bool depuisFin)
{
    const std::size_t n = std::strlen(chiffres);
    std::string texte;
    texte.reserve(n + n / 3);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (depuisFin ? (n - i) % 3 == 0 : i % 3 == 0)) texte += separateur;
        texte += chiffres[i];
    }
    return texte;
}

bool GroupeEnPlace(char* chiffres, std::size_t capacite, char separateur, bool depuisFin)
{
    if (chiffres == nullptr || separateur == '\0') return chiffres != nullptr;
    const std::string texte = Groupe(chiffres, separateur, depuisFin);
    if (texte.size() + 1 > capacite) return false;
    std::memcpy(chiffres, texte.c_str(), texte.size() + 1);
    return true;
}

struct FormeListe {
    const char* ouverture;
    const char* separateur;
    const char* dernier;
    const char* fermeture;
};

FormeListe FormeDe(int sorte)
{
    switch (sorte) {
        case kFormatListeGras: return {"\vG", "\vg, \vG", "\vg ou \vG", "\vg"};
        case kFormatListeGuillemets: return {"«"_mr, "», «"_mr, "» ou «"_mr, "»"_mr};
        case kFormatListeNiveaux: return {"\v1", ".\v1", ".\v1", "."};
        case kFormatListeCodes: return {"", "\v", "\v", ""};
        case kFormatListeItalique: return {"\vI", "\vi, \vI", "\vi ou \vI", "\vi"};
        default: return {"", ", ", " ou ", ""};
    }
}

const char* EtiquetteRegion(unsigned char code)
{
    switch (code) {
        case 0xC4: return "[UK] ";
        case 0xC6: return "[USA] ";
        case 0xC3: return "[Canada] ";
        default: return "";
    }
}

}  // namespace

void FormateTemps(char* destination, std::size_t capacite, int sorte, const std::int64_t* valeurs, bool insecable)
{
    CopieBornee(valeurs == nullptr ? std::string() : Temps(sorte, valeurs, insecable), destination, capacite);
}

char* ComposeChaine(const char* entier, const char* decimales, char separateurGroupes, char separateurDecimal,
                    const char* suffixe, bool zeroSiVide, bool grouperDecimales)
{
    std::string texte;
    if (entier != nullptr && *entier != '\0')
        texte = separateurGroupes != '\0' ? Groupe(entier, separateurGroupes, true) : entier;
    else if (zeroSiVide)
        texte = "0";
    if (decimales != nullptr && *decimales != '\0') {
        if (separateurDecimal != '\0') texte += separateurDecimal;
        if (grouperDecimales && separateurGroupes != '\0' && ClasseCar(separateurGroupes) == kClasseBlanc)
            texte += Groupe(decimales, separateurGroupes, false);
        else
            texte += decimales;
    }
    if (suffixe != nullptr) texte += suffixe;
    char* resultat = new char[texte.size() + 1];
    std::memcpy(resultat, texte.c_str(), texte.size() + 1);
    return resultat;
}

bool GroupeChiffresDepuisFin(char* chiffres, std::size_t capacite, char separateur)
{
    return GroupeEnPlace(chiffres, capacite, separateur, true);
}

bool GroupeChiffresDepuisDebut(char* chiffres, std::size_t capacite, char separateur)
{
    return GroupeEnPlace(chiffres, capacite, separateur, false);
}

bool EntierVersTexte(std::int32_t valeur, char* destination, std::size_t capacite, int base)
{
    if (destination == nullptr || capacite == 0) return false;
    destination[0] = '\0';
    if (valeur < 0 || base < 2 || base > 10) return false;
    char chiffres[33];
    int n = 0;
    do {
        chiffres[n++] = static_cast<char>('0' + valeur % base);
        valeur /= base;
    } while (valeur > 0);
    if (static_cast<std::size_t>(n) + 1 > capacite) return false;
    for (int i = 0; i < n; ++i) destination[i] = chiffres[n - 1 - i];
    destination[n] = '\0';
    return true;
}

char* EcrisEntier64(char* destination, std::size_t capacite, std::int64_t valeur)
{
    if (destination != nullptr && capacite > 0)
        std::snprintf(destination, capacite, "%lld", static_cast<long long>(valeur));
    return destination;
}

void FormateListe(int sorte, const char* source, char* destination, std::size_t capacite, std::int32_t& longueur)
{
    const std::int32_t n = source == nullptr ? 0 : longueur;
    if (n <= 0) {
        longueur = static_cast<std::int32_t>(CopieBornee(std::string(), destination, capacite));
        return;
    }
    const FormeListe forme = FormeDe(sorte);
    std::string texte = forme.ouverture;
    bool debutItem = true;          // no byte of the item written yet
    bool etiquettePossible = true;  // a region label may still come
    for (std::int32_t i = 0; i < n; ++i) {
        const char c = source[i];
        if (etiquettePossible && c == ';') {
            if (i + 1 < n) texte += EtiquetteRegion(static_cast<unsigned char>(source[++i]));
            etiquettePossible = false;
            continue;
        }
        if (c == '@') {
            if (i + 1 < n && source[i + 1] == '@') {
                ++i;
                texte += '@';
                debutItem = etiquettePossible = false;
            } else {
                texte += forme.separateur;
                debutItem = etiquettePossible = true;
            }
            continue;
        }
        if (c == kSeparateurDernier) {
            texte += forme.dernier;
            debutItem = etiquettePossible = true;
            continue;
        }
        char octet = c;
        if (debutItem && sorte == kFormatListeNiveaux && ClasseCar(c) <= kClasseMinVoyelle)
            octet = static_cast<char>(InfoCar(c).autreCasse);
        texte += octet;
        debutItem = etiquettePossible = false;
    }
    texte += forme.fermeture;
    std::size_t ecrits = CopieBornee(texte, destination, capacite);
    // A text cut to fit never ends inside a markup code.
    if (ecrits < texte.size() && ecrits > 0 && destination[ecrits - 1] == '\v') destination[--ecrits] = '\0';
    longueur = static_cast<std::int32_t>(ecrits);
}

std::int32_t PositionSeparateurListe(const char* source, std::int32_t defaut)
{
    if (source == nullptr) return defaut;
    if (const char* p = std::strchr(source, '@')) return static_cast<std::int32_t>(p - source);
    if (const char* p = std::strchr(source, kSeparateurDernier)) return static_cast<std::int32_t>(p - source);
    return defaut;
}
