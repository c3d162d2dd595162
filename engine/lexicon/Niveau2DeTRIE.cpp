/*
 * Decodes the text records of a region through a window owned by the object, which the base
 * class's bit readers take as their data. ChargeFenetre brings in one record; ChercheChaineDeCode
 * and AjouteNote load it and then decode from bit 8, and LisRenvoi continues in the same window
 * where the note's text stopped. The window is shared state: loading another record makes earlier
 * bit positions meaningless.
 */
#include "engine/lexicon/Niveau2DeTRIE.h"

#include <algorithm>
#include <cstring>

#include "engine/lexicon/FormesExpression.h"
#include "engine/lexicon/ServicesAnalex.h"

namespace {

constexpr int kNbDebuts = 406;

}  // namespace

Niveau2DeTRIE::Niveau2DeTRIE()
{
    // With nothing copied, the readable data is the pad byte alone, so a read at position 8 fails.
    RepositionneFenetre();
}

void Niveau2DeTRIE::MetsRegion(const unsigned char* region, uint32_t taille, const uint32_t* debuts)
{
    maRegion = region;
    maTailleRegion = region == nullptr ? 0 : taille;
    mesDebuts = debuts;
    // The same offset in another region is another record, so the remembered one is dropped.
    monDecalage = 0;
    monNbCopies = 0;
    RepositionneFenetre();
}

int32_t Niveau2DeTRIE::DonneDebutTexte(int code, int* largeur) const
{
    if (largeur != nullptr) *largeur = kLargeurTexte;
    const int entree = DonneCase401(code);
    return mesDebuts != nullptr ? static_cast<int32_t>(mesDebuts[entree]) : 0;
}

int Niveau2DeTRIE::ChargeFenetre(int32_t decalage, int* position)
{
    if (decalage == 0) return -1;
    // A record already present answers 0, which is a success: callers must test for a negative
    // result.
    if (decalage == monDecalage && monDecalage != 0) {
        RepositionneFenetre();
        *position = 8;
        return 0;
    }
    // An offset outside the region copies nothing and leaves an empty
    // window, which no read can pass.
    monDecalage = 0;
    monNbCopies = 0;
    if (decalage < 0 || maRegion == nullptr || static_cast<uint32_t>(decalage) >= maTailleRegion) {
        RepositionneFenetre();
        return -1;
    }
    // In a region of 5,000 bytes, offset 4,200 copies the 800 bytes left.
    const int n =
        static_cast<int>(std::min<uint32_t>(kTailleFenetre, maTailleRegion - static_cast<uint32_t>(decalage)));
    std::memcpy(maFenetre + 1, maRegion + decalage, static_cast<std::size_t>(n));
    // The code decoder reads without a bound, so what follows the copy is zeroed; otherwise bits
    // of the previous record could be decoded.
    std::memset(maFenetre + 1 + n, 0, sizeof maFenetre - 1 - static_cast<std::size_t>(n));
    monNbCopies = n;
    monDecalage = decalage;
    RepositionneFenetre();
    *position = 8;
    return n;
}

int Niveau2DeTRIE::ChercheChaineDeCode(int code, int decalage, int /*drapeaux*/, char* sortie, int taille, bool* marque)
{
    if (taille > 0) sortie[0] = 0;
    if (marque != nullptr) *marque = false;
    int p = 0;
    if (ChargeFenetre(decalage, &p) < 0) return 0;
    for (;;) {
        const int lu = LisCodeTrait(&p);
        if (lu <= 0 || lu == 336) break;
        // Strings carry no length, so those of other codes are decoded too, just to reach the next
        // pair. They pass through the caller's buffer, hence the clearing at the end.
        const int n = LisChaineCodee(&p, sortie, taille);
        if (n < 0) break;
        if (lu == code) return n;
    }
    if (taille > 0) sortie[0] = 0;
    return 0;
}

int Niveau2DeTRIE::DonneEntreeNote(int code)
{
    switch (code) {
        case 105:
        case 110: return 403;
        case 111: return 404;
        case 149: return 402;
        case 164: return 401;
        default: return 405;
    }
}

int Niveau2DeTRIE::AjouteNote(int code, int32_t decalage, typContexte* contexte, Mot* mot, Mot** lecture)
{
    if (lecture != nullptr) *lecture = nullptr;
    if (mesDebuts == nullptr) return -1;
    // The sum is made in 64 bits and checked before it is narrowed to a region offset.
    const int64_t cible = int64_t{decalage} + mesDebuts[DonneEntreeNote(code)];
    if (cible <= 0 || cible > 0x7FFFFFFF) return -1;
    int p = 0;
    if (ChargeFenetre(static_cast<int32_t>(cible), &p) < 0) return -1;
    uint32_t drapeau = 0;
    if (!Lis(&p, 1, &drapeau)) return -1;
    char texte[kTailleFenetre + 1];
    if (LisChaineCodee(&p, texte, sizeof texte) < 0) return -1;
    if (ServicesDiagnostics* diagnostics = DonneServicesDiagnostics(); diagnostics != nullptr && contexte != nullptr) {
        diagnostics->AjouteTexte(contexte, texte);
    }
    if (mot != nullptr) {
        // p now stands just after the text, where the cross-reference begins. The returned flag
        // does not tell whether that reference was found.
        Mot* trouve = LisRenvoi(code, p, mot);
        if (lecture != nullptr) *lecture = trouve;
    }
    return static_cast<int>(drapeau);
}

Mot* Niveau2DeTRIE::LisRenvoi(int code, int position, Mot* mot)
{
    switch (code) {
        case 105:
        case 106:
        case 109:
        case 110: {
            ServicesPredicats* predicats = DonneServicesPredicats();
            // The word is tested before any bit of the reference is read, so a refusal costs no
            // decoding.
            if (predicats == nullptr || !predicats->MotQualifiePourRenvoi(mot)) return nullptr;
            break;
        }
        case 111: break;
        case 107:
        case 108:
            if (monAnalex == nullptr || !monAnalex->RenvoisActifs(code)) return nullptr;
            break;
        default: return nullptr;
    }
    if (monAnalex == nullptr) return nullptr;
    int p = position;
    uint32_t drapeau = 0, lexie = 0;
    if (!Lis(&p, 1, &drapeau) || !drapeau) return nullptr;
    char forme[kMaxChaine];
    const int n = LisChaineCodee(&p, forme, sizeof forme);
    if (n < 0 || !Lis(&p, 1, &drapeau) || !drapeau) return nullptr;
    const int relation = LisCodeTrait(&p);
    if (relation < 0 || !Lis(&p, 18, &lexie)) return nullptr;
    Mot* lu = monAnalex->DonneMot(forme, n, static_cast<int32_t>(lexie), 1);
    if (lu != nullptr) {
        // A reading with another relation code is returned without being attached.
        if (relation == 2675) {
            monAnalex->AttacheAPremiereListe(mot, lu);
        } else if (relation == 2677) {
            monAnalex->AttacheALaLectureGouvernante(mot, lu);
        }
    }
    return lu;
}
