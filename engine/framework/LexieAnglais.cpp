/*
 * Fills an English entry from two trait lists in the lexicon data, a primary one and an optional
 * secondary one, and builds its spelling. Initialise keeps the offset of the primary list;
 * LisTraits walks both lists, primary first, handing traits to the collector and keeping the case,
 * the code 17 text and the flags. CalculeGraphie relies on that case, so it comes after LisTraits.
 * Lookups of a text by code go back to the lists themselves.
 */
#include "engine/framework/LexieAnglais.h"

#include <algorithm>
#include <cstring>

#include "base/bytes/CasseMots.h"
#include "base/containers/Tas.h"
#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/IterTraitsAnglais.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace {

constexpr int kTrait2679 = 2679;
constexpr int kCasseIrreguliere = 4;
constexpr int kTailleTexte = 256;

bool EstSemantique(int code)
{
    return code >= 1454 && code <= 2008;
}

// A copy of a text followed by a NUL in the pool; null without a pool.
const char* CopieDansTas(Tas* tas, const char* texte, int longueur)
{
    if (tas == nullptr) return nullptr;
    return tas->CopieChaine(texte, static_cast<uint64_t>(std::max(longueur, 0)));
}

}  // namespace

LexieAnglais::LexieAnglais()
{
    monMarqueurAnglais = 1;
}

const DonneesZaduzoduA& LexieAnglais::Donnees() const
{
    return mesDonnees != nullptr ? *mesDonnees : DonneDonneesZaduzoduA();
}

void LexieAnglais::CopieOctetsEntree(const uint8_t* octets)
{
    // The source must hold as many bytes as mesOctetsEntree; a null source leaves the present
    // bytes as they are.
    if (octets != nullptr) std::memcpy(mesOctetsEntree, octets, sizeof mesOctetsEntree);
}

bool LexieAnglais::Initialise(ServicesAnalexLexie* analex, int32_t adresse, int32_t position, const char* forme,
                              int longueur, uint16_t categorie, uint16_t codeEntree)
{
    // Set before the base runs, so the offset is in place for whatever the base calls. Offset 0
    // stands for no list, and a negative position is brought to it.
    mesTraitsPrimaires = position > 0 ? static_cast<uint32_t>(position) : 0;
    if (!Lexie::Initialise(analex, adresse, position, forme, longueur, categorie, codeEntree)) return false;
    monNoLexie = kBaseNoLexie + std::max(adresse, 0);
    return true;
}

// The two local flags carry over from the primary list to the secondary one, which is why the
// order of the two loops matters.
void LexieAnglais::LisTraits(RecueilTraits& recueil)
{
    const DonneesZaduzoduA& donnees = Donnees();
    const uint8_t* fin = donnees.DonneDonnees() + donnees.DonneTailleDonnees();
    bool trait2679 = false;
    bool vu122a124 = false;
    uint16_t code = 0;
    uint16_t valeur = 0;
    const char* texte = nullptr;

    if (const uint8_t* p = mesTraitsPrimaires != 0 ? donnees.DonneAdresseDonnees(mesTraitsPrimaires) : nullptr) {
        IterTraitsAnglais it(p, fin);
        while (it.Suivant(&code, &valeur, &texte)) {
            if (code >= 1 && code <= 8) {
                // Codes 1 to 8 become cases 0 to 7, so code 5 gives 4, the irregular case.
                MetsCasse(static_cast<uint8_t>(code - 1));
            } else if (EstSemantique(code)) {
                recueil.AjouteSememe(0, code, 0, 255, 0, false);
            } else if (code == 17) {
                maLongueurTexteCanonique = texte != nullptr ? static_cast<int>(std::strlen(texte)) : 0;
                monTexteCanonique = CopieDansTas(monTas, texte != nullptr ? texte : "", maLongueurTexteCanonique);
                // The case is tested as it stands at this point of the list, so a case code counts
                // here only if it was read earlier.
                if (DonneCasse() == kCasseIrreguliere) recueil.AjouteTrait(code);
            } else if (code >= 164 && code <= 166) {
                // Trait 2679 goes in once, ahead of the first of these codes: a list with 164 and
                // 165 yields 2679, 164, 165.
                if (!trait2679) recueil.AjouteTrait(kTrait2679);
                trait2679 = true;
                recueil.AjouteTrait(code);
            } else if (code >= 122 && code <= 124) {
                vu122a124 = true;
                recueil.AjouteTrait(code);
            } else if (code >= kPremierTraitOctet && code <= kDernierTraitOctet && valeur != 0) {
                mesDrapeaux[code - kPremierTraitOctet] = true;
                recueil.AjouteTrait(code);
            } else {
                recueil.AjouteTrait(code);
            }
        }
    }

    if (const uint8_t* p = mesTraitsSecondaires != 0 ? donnees.DonneAdresseDonnees(mesTraitsSecondaires) : nullptr) {
        IterTraitsAnglais it(p, fin);
        while (it.Suivant(&code, &valeur, &texte)) {
            // The case and the canonical text come from the primary list alone.
            if ((code >= 1 && code <= 8) || code == 17) continue;
            if (EstSemantique(code)) {
                recueil.AjouteSememe(0, code, 0, 255, 0, false);
            } else if (code >= 164 && code <= 166) {
                // One code of this group is enough to shut out the later ones here: with none in
                // the primary list, 164 then 165 yields 2679 and 164.
                if (trait2679) continue;
                recueil.AjouteTrait(kTrait2679);
                trait2679 = true;
                recueil.AjouteTrait(code);
            } else if (code >= 122 && code <= 124) {
                // The flag is not raised in this loop, so without such a code in the primary list
                // every one found here is kept.
                if (!vu122a124) recueil.AjouteTrait(code);
            } else if (code >= kPremierTraitOctet && code <= kDernierTraitOctet && valeur != 0) {
                mesDrapeaux[code - kPremierTraitOctet] = true;
            } else {
                recueil.AjouteTrait(code);
            }
        }
    }
    // The base gives the record its trait-1243 mark once the traits are
    // kept.
}

// The first entry with the code wins. The text is written only on a match, points into the lexicon
// data, and is null when the code carries no string.
bool LexieAnglais::ChercheDansListe(uint32_t decalage, int code, const char** texte) const
{
    const DonneesZaduzoduA& donnees = Donnees();
    const uint8_t* p = decalage != 0 ? donnees.DonneAdresseDonnees(decalage) : nullptr;
    if (p == nullptr) return false;
    IterTraitsAnglais it(p, donnees.DonneDonnees() + donnees.DonneTailleDonnees());
    uint16_t c = 0;
    uint16_t valeur = 0;
    const char* t = nullptr;
    while (it.Suivant(&c, &valeur, &t)) {
        if (c == code) {
            *texte = t;
            return true;
        }
    }
    return false;
}

int LexieAnglais::DonneTexteTraitNiveaux(int code, int /*options*/, char* dest, int capacite, bool* marque)
{
    if (marque != nullptr) *marque = false;
    if (dest == nullptr || capacite <= 0) return 0;
    dest[0] = 0;
    const char* texte = nullptr;
    // The secondary list is consulted only when the primary one lacks the code; a code found there
    // without a string still ends the search, with length 0.
    const bool trouve = ChercheDansListe(mesTraitsPrimaires, code, &texte) ||
                        (mesTraitsSecondaires != 0 && ChercheDansListe(mesTraitsSecondaires, code, &texte));
    if (!trouve || texte == nullptr) return 0;
    // One byte is held back for the NUL, so a capacity of 256 takes at most 255 bytes of text.
    const int longueur = std::min(static_cast<int>(std::strlen(texte)), capacite - 1);
    std::memcpy(dest, texte, static_cast<std::size_t>(longueur));
    dest[longueur] = 0;
    return longueur;
}

int LexieAnglais::DonneTexteTraitBrut(int code, int options, char* dest, int capacite, bool* marque)
{
    return DonneTexteTraitNiveaux(code, options, dest, capacite, marque);
}

bool LexieAnglais::ADrapeauTraitOctet(int code) const
{
    // The range test comes first because it guards the index into the flags.
    return code >= kPremierTraitOctet && code <= kDernierTraitOctet && mesDrapeaux[code - kPremierTraitOctet];
}

void LexieAnglais::PrepareForme()
{
    char texte[kTailleTexte];
    int longueur = 0;
    const uint8_t casse = DonneCasse();
    // The work is done on a local copy, so the case conversion below leaves monTexteCanonique with
    // its own spelling.
    if (monTexteCanonique != nullptr && casse != kCasseIrreguliere) {
        longueur = std::min(maLongueurTexteCanonique, kTailleTexte - 1);
        std::memcpy(texte, monTexteCanonique, static_cast<std::size_t>(longueur));
        texte[longueur] = 0;
    } else {
        // An alternative form may keep its own spelling in trait 2927.
        if (mesTraitsSecondaires != 0) longueur = DonneTexteTraitNiveaux(2927, 0, texte, kTailleTexte);
        if (longueur == 0) longueur = DonneTexteTraitNiveaux(17, 0, texte, kTailleTexte);
    }
    // An irregular case means the spelling is kept exactly as the list gives it.
    if (casse != kCasseIrreguliere && longueur > 0) ConvertisCasse(texte, texte, longueur, casse);
    maFormeCanonique = CopieDansTas(monTas, texte, longueur);
    // Without a pool there is no copy, and the length drops to 0 to match the null text;
    // CalculeGraphie then sets no spelling.
    maLongueurFormeCanonique = maFormeCanonique != nullptr ? longueur : 0;
}

const char* LexieAnglais::DonneFormeCanoniqueAnglaise(int* longueur) const
{
    if (longueur != nullptr) *longueur = maLongueurFormeCanonique;
    return maFormeCanonique != nullptr ? maFormeCanonique : "";
}

void LexieAnglais::CalculeGraphie()
{
    PrepareForme();
    if (maFormeCanonique != nullptr) MetsGraphie(maFormeCanonique, maLongueurFormeCanonique);
}

Lexie* LexieAnglais::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    auto* copie = new (cible) LexieAnglais();
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->mesDonnees = mesDonnees;
    copie->mesTraitsPrimaires = mesTraitsPrimaires;
    copie->mesTraitsSecondaires = mesTraitsSecondaires;
    std::memcpy(copie->mesOctetsEntree, mesOctetsEntree, sizeof mesOctetsEntree);
    std::memcpy(copie->mesDrapeaux, mesDrapeaux, sizeof mesDrapeaux);
    // Both texts are shared by pointer, not copied, so the memory that holds them must outlive the
    // clone too.
    copie->monTexteCanonique = monTexteCanonique;
    copie->maLongueurTexteCanonique = maLongueurTexteCanonique;
    copie->maFormeCanonique = maFormeCanonique;
    copie->maLongueurFormeCanonique = maLongueurFormeCanonique;
    return copie;
}
