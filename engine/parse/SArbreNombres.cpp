// Node queries of numbers written in words: whether a node is a cardinal,
// its value and its digits. The values come from lexicon data, so every
// product and sum is checked: a number beyond 64 bits has no value.

#include <memory>
#include <string>

#include "base/bytes/FormatageTextes.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

namespace {

// A number of groups of three digits beyond which a number has no digits.
constexpr int64_t kGroupesMax = 40;
// Links followed along the parts of one number (a tree of a sentence of at
// most 511 tokens has fewer).
constexpr int kPartiesMax = 512;

bool Multiplie(int64_t a, int64_t b, int64_t* r)
{
    return a != SArbre::kSansValeur && b != SArbre::kSansValeur && !__builtin_mul_overflow(a, b, r) &&
           *r != SArbre::kSansValeur;
}

bool Ajoute(int64_t a, int64_t b, int64_t* r)
{
    return a != SArbre::kSansValeur && b != SArbre::kSansValeur && !__builtin_add_overflow(a, b, r) &&
           *r != SArbre::kSansValeur;
}

// 1000 to the power k, false beyond 64 bits (k > 6) or for k < 0.
bool PuissanceDeMille(int64_t k, int64_t* r)
{
    if (k < 0 || k > 6) return false;
    *r = 1;
    for (int64_t i = 0; i < k; ++i) *r *= 1000;
    return true;
}

}  // namespace

bool SArbre::EstCardinalEnLettres()
{
    if (!EstCardinal()) return false;
    const uint16_t c = monNoyau->DonneCategorie();
    // A number in digits (71) counts only with bit 1 of its agreement byte
    // (Mot::AEtatBit1, the agreement mark 1 that the passes set).
    return c != 70 && (c != 71 || monNoyau->AEtatBit1()) && !monNoyau->EstLexie(lexie::unNombre);
}

bool SArbre::EstCardinalEnLettresPluriel()
{
    return EstCardinalEnLettres() && !monNoyau->EstLexie(lexie::unNombre) && DonneValeurCardinal() != 1;
}

bool SArbre::EstCardinalPluriel()
{
    return EstCardinal() && !monNoyau->EstLexie(lexie::unNombre) && DonneValeurCardinal() != 1;
}

int64_t SArbre::DonneValeurCardinal()
{
    if (monNoyau == nullptr) return 0;
    const int64_t v = monNoyau->DonneValeurNombre();
    SArbre* m = DonneFilsGaucheDeFonction(186);
    SArbre* r = DonneFilsDroitDeFonction(14);
    int64_t resultat = 0;
    if (!monNoyau->EstMultiplicateur()) {
        if (m != nullptr) return Multiplie(v, m->DonneValeurCardinal(), &resultat) ? resultat : kSansValeur;
        if (r != nullptr) {
            int64_t code = r->DonneValeurCardinal();
            if (code <= 0) code = 2;
            return Ajoute(v, code, &resultat) ? resultat : kSansValeur;
        }
        return v;
    }
    if (!Multiplie(v, 1000, &resultat)) return kSansValeur;
    if (SArbre* puissance = DonneFilsDroitDeFonction(105))
        if (!Ajoute(resultat, puissance->DonneValeurCardinal() - 1000000, &resultat)) return kSansValeur;
    if (m != nullptr) {
        const int64_t d = m->DonneValeurCardinal();
        int64_t ajout = 0;
        if (d == 1)
            ajout = 0;
        else if (d < 1000)
            ajout = 10;
        else if (d <= 999999)
            ajout = 1010;
        else if (!Multiplie((d - 1000000) / 1000, 1000, &ajout) || !Ajoute(ajout, 10, &ajout))
            return kSansValeur;
        if (!Ajoute(resultat, ajout, &resultat)) return kSansValeur;
    }
    if (r != nullptr || DonneFilsDroitDeFonction(144) != nullptr || DonneFilsDroitDeFonction(146) != nullptr ||
        DonneFilsDroitDeFonction(145) != nullptr)
        if (!Ajoute(resultat, 1, &resultat)) return kSansValeur;
    if (resultat > 999999) return resultat;
    return r != nullptr ? 1100001 : 1100000;
}

int64_t SArbre::DonneValeurNombre()
{
    int64_t somme = 0;
    int parties = 0;
    for (SArbre* n = this; n != nullptr; n = n->DonneFilsDroitDeFonction(14)) {
        if (n->monNoyau == nullptr || ++parties > kPartiesMax) return kSansValeur;
        int64_t c = n->monNoyau->DonneValeurNombre();
        if (n->monNoyau->EstMultiplicateur()) {
            if (!PuissanceDeMille(c - 1000, &c)) return kSansValeur;
            if (SArbre* puissance = n->DonneFilsDroitDeFonction(105))
                if (!Multiplie(c, puissance->DonneValeurNombre(), &c)) return kSansValeur;
        }
        if (SArbre* multiple = n->DonneFilsGaucheDeFonction(186))
            if (!Multiplie(c, multiple->DonneValeurNombre(), &c)) return kSansValeur;
        if (!Ajoute(somme, c, &somme)) return kSansValeur;
    }
    return somme;
}

std::string SArbre::DonneChiffresNombre()
{
    if (monNoyau == nullptr) return {};
    if (monNoyau->EstMultiplicateur()) {
        int64_t groupes = monNoyau->DonneValeurNombre() - 1000;
        if (SArbre* puissance = DonneFilsDroitDeFonction(105)) {
            if (puissance->monNoyau == nullptr) return {};
            groupes += puissance->monNoyau->DonneValeurNombre() - 1000;
        }
        if (groupes < 0 || groupes > kGroupesMax) return {};
        int64_t tete = 1;
        if (SArbre* multiple = DonneFilsGaucheDeFonction(186)) tete = multiple->DonneValeurNombre();
        if (tete == kSansValeur || tete < 0) return {};
        std::string chiffres = std::to_string(tete) + std::string(static_cast<std::size_t>(3 * groupes), '0');
        if (SArbre* suite = DonneFilsDroitDeFonction(14)) {
            // The following part writes over the end, right-aligned, only
            // when it fits.
            const std::string fin = suite->DonneChiffresNombre();
            if (fin.empty() || fin.size() > chiffres.size()) return {};
            chiffres.replace(chiffres.size() - fin.size(), fin.size(), fin);
        }
        return chiffres;
    }
    const uint16_t c = monNoyau->DonneCategorie();
    if (c == 69 || c == 73) {
        const int64_t v = DonneValeurNombre();
        return v == kSansValeur ? std::string() : std::to_string(v);
    }
    const char* texte = monNoyau->DonneForme();
    return texte != nullptr ? std::string(texte) : std::string();
}

namespace {

// The fixed reading of a number in digits.
constexpr int kMotEternelNombre = 27;

}  // namespace

Mot* SArbre::RemplaceParChiffres(Analex* analex, Tas* tas, SArbre** gauche)
{
    SArbre* premier = DonnePremierNoeud();
    if (premier == nullptr) premier = this;
    if (gauche != nullptr) *gauche = premier;
    if (analex == nullptr || premier->monNoyau == nullptr) return nullptr;
    const std::string chiffres = DonneChiffresNombre();
    if (chiffres.empty() || chiffres.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    // The grouped text is ComposeChaine's own string: the new word copies
    // it into its pool and it is freed here.
    const std::unique_ptr<char[]> groupe(ComposeChaine(chiffres.c_str(), nullptr,
                                                       Mot::SeparateurGroupes(analex->DonneReglages(), chiffres.size()),
                                                       0, "", false, false));
    if (groupe == nullptr) return nullptr;
    Mot* nouveau = analex->DonneMotEternel(kMotEternelNombre, tas);
    if (nouveau == nullptr) return nullptr;
    Mot* ancien = premier->monNoyau;
    nouveau->MetsDebut(ancien->DonneDebut());
    nouveau->MetsFin(ancien->DonneFin());
    nouveau->RemplaceForme(groupe.get(), 0);
    if (premier != this) monNoyau->MarqueRemplace();
    premier->monNoyau = nouveau;
    return nouveau;
}
