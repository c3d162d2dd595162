// Word readings: the written form of a number grouped again (with the kind
// of spaces found between its tokens, the separator that the settings ask
// for, or the one a correction asks for), and the queries on the tokens
// around a word.

#include <cstring>
#include <memory>
#include <string>

#include "base/bytes/FormatageTextes.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesAnalexMot.h"
#include "settings/_Reglages.h"

namespace {

constexpr char kBlanc = ' ';
constexpr char kOctet5 = 5;
constexpr char kInsecable = static_cast<char>(0xCA);

inline bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

inline bool EstEspaceGroupe(char c)
{
    return c == kBlanc || c == kOctet5 || c == kInsecable;
}

// A written number: its integer digits, whether they are grouped and with
// what, its decimal mark and decimal digits, and what follows them.
struct NombreLu {
    std::string chiffres;
    bool groupe = false;
    char separateur = 0;
    char marque = 0;
    std::string decimales;
    std::string suite;
};

// Reads the number at the start of a form; false when it does not start
// with a digit. A group separator counts only before exactly three digits.
bool LisNombre(const char* forme, NombreLu& n)
{
    if (forme == nullptr || !EstChiffre(forme[0])) return false;
    const char* p = forme;
    while (true) {
        while (EstChiffre(*p)) n.chiffres += *p++;
        if (EstEspaceGroupe(*p) && EstChiffre(p[1]) && EstChiffre(p[2]) && EstChiffre(p[3]) && !EstChiffre(p[4]) &&
            (!n.groupe || *p == n.separateur)) {
            n.groupe = true;
            n.separateur = *p++;
            continue;
        }
        break;
    }
    if ((*p == ',' || *p == '.') && EstChiffre(p[1])) {
        n.marque = *p++;
        while (EstChiffre(*p) || (EstEspaceGroupe(*p) && EstChiffre(p[1]))) {
            if (EstChiffre(*p)) n.decimales += *p;
            ++p;
        }
    }
    n.suite = p;
    return true;
}

// The separator of a settings value (0 none, 1 a blank, 5 the byte 5, any
// other a non-breaking space) or of a kind of spaces.
char SeparateurReglage(uint8_t valeur)
{
    return valeur == 0 ? 0 : valeur == 1 ? kBlanc : valeur == 5 ? kOctet5 : kInsecable;
}

char SeparateurSorte(int sorte)
{
    return sorte == 1 ? kBlanc : sorte == 2 ? kOctet5 : kInsecable;
}

std::string Compose(const NombreLu& n, char separateur)
{
    std::unique_ptr<char[]> texte(ComposeChaine(n.chiffres.c_str(), n.marque != 0 ? n.decimales.c_str() : nullptr,
                                                separateur, n.marque, n.suite.c_str(), false, false));
    return texte != nullptr ? std::string(texte.get()) : std::string();
}

}  // namespace

void Mot::FormateNombre(const char* chiffres, const char* decimales)
{
    NombreLu n;
    if (!LisNombre(maFormeEcrite, n)) return;
    // The digits and decimals given replace those of the form.
    if (chiffres != nullptr && EstChiffre(chiffres[0])) {
        n.chiffres.clear();
        for (const char* p = chiffres; *p != 0 && n.chiffres.size() < 18; ++p)
            if (EstChiffre(*p)) n.chiffres += *p;
    }
    if (decimales != nullptr && decimales[0] != 0) {
        n.decimales = decimales;
        if (n.marque == 0) n.marque = ',';
    }
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    char separateur = 0;
    if (n.groupe && n.separateur == kBlanc) {
        // Grouped with blanks: the kind of spaces between its tokens.
        separateur = SeparateurSorte(analex != nullptr ? analex->DonneSorteEspaces(monDebut, maFin) : 1);
    } else if (n.groupe) {
        separateur = n.separateur;
    } else if (n.chiffres.size() >= 4) {
        const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
        if (reglages == nullptr) return;
        const _Espacements& e = reglages->espacements;
        separateur = SeparateurReglage(n.chiffres.size() == 4 ? e.espaceNombreDe4Chiffres : e.espaceTriades);
    }
    const std::string forme = Compose(n, separateur);
    if (!forme.empty() && forme != maFormeEcrite) RemplaceForme(forme.c_str(), static_cast<int32_t>(forme.size()));
}

bool Mot::CorrigeSeparateursNombre(int mode, int* sorte)
{
    NombreLu n;
    if (!LisNombre(maFormeEcrite, n) || n.chiffres.size() <= 2) return false;
    if (n.groupe && n.separateur != kBlanc) return false;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    const int trouvee = analex != nullptr ? analex->DonneSorteEspaces(monDebut, maFin) : 3;
    if (sorte != nullptr) *sorte = trouvee;
    int demandee = 0;
    char separateur = 0;
    switch (mode) {
        case 1: demandee = 1, separateur = kBlanc; break;
        case 0: demandee = 3, separateur = 0; break;
        case 2: demandee = 0, separateur = kInsecable; break;
        case 5: demandee = 2, separateur = kOctet5; break;
        default: return false;
    }
    if (trouvee == demandee || (trouvee == 3 && n.groupe)) return false;
    const std::string forme = Compose(n, separateur);
    if (forme.empty() || forme == maFormeEcrite) return false;
    RemplaceForme(forme.c_str(), static_cast<int32_t>(forme.size()));
    MetsDrapeauAnalyse1(true);
    return true;
}

// ---------------------------------------------------------------------------
// Tokens around the word

bool Mot::ASautApresDernierJeton() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    return analex != nullptr && maFin > 0 && analex->ASautApresJeton(maFin - 1);
}

bool Mot::ASautMasqueApresDernierJeton() const
{
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    return analex != nullptr && maFin > 0 && analex->ASautMasqueApresJeton(maFin - 1);
}

bool Mot::CommenceParMinusculeEnTete() const
{
    if (maFormeEcrite == nullptr || ATrait(1131)) return false;
    const unsigned char k = ClasseCar(maFormeEcrite[0]);
    if (k != kClasseMinConsonne && k != kClasseMinVoyelle) return false;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    if (monDebut != 0 || analex == nullptr) return true;
    const int fin = analex->DonneSorteFinPrecedente();
    return fin == 0 || fin == 2;
}

int64_t Mot::DonneValeurNombre() const
{
    return 0;
}

bool Mot::EstMultiplicateur() const
{
    return DonneCategorie() == 76 || ATrait(1220);
}
