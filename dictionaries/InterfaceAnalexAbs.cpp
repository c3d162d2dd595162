/*
 * Fills and clears dictionary records and decodes their fixed Mac Roman fields into UniChaine
 * text. Reads stop at the field's size even when no terminator is found, and the affixed forms and
 * the default DonneFormes work from these same fields.
 */
#include "dictionaries/InterfaceAnalexAbs.h"

#include <cstring>

namespace {

// Copies a C string into a field, cut to the field and NUL-terminated.
template <std::size_t N>
void Copie(char (&champ)[N], const char* texte)
{
    // Zeroing first supplies the terminator strncpy omits when it truncates: 120 characters leave
    // 99 plus a NUL in a 100-byte field.
    std::memset(champ, 0, N);
    if (texte != nullptr) std::strncpy(champ, texte, N - 1);
}

// The field's text (bounded by the field) decoded from Mac Roman.
template <std::size_t N>
UniChaine Texte(const char (&champ)[N])
{
    return UniChaine(champ, UniChaine::kCodageMacRoman, static_cast<int>(strnlen(champ, N)));
}

UniChaine AvecAffixes(const char (&avant)[InterfaceAnalexAbs::MotResultat::kTailleTexte],
                      const char (&texte)[InterfaceAnalexAbs::MotResultat::kTailleTexte],
                      const char (&apres)[InterfaceAnalexAbs::MotResultat::kTailleTexte])
{
    UniChaine forme;
    if (avant[0] != '\0') forme += Texte(avant);
    forme += Texte(texte);
    if (apres[0] != '\0') forme += Texte(apres);
    return forme;
}

}  // namespace

bool InterfaceAnalexAbs::MotResultat::EstRempli() const
{
    // A canonical form, rank or frequency alone does not count as filled.
    return mot[0] != '\0' || categorieMot[0] != '\0' || noMot != 0 || leMot != nullptr;
}

void InterfaceAnalexAbs::MotResultat::EffaceMotResultat()
{
    *this = MotResultat();
}

void InterfaceAnalexAbs::MotResultat::RemplisMotResultat(int32_t numero, const char* texte, int32_t categorie,
                                                         const char* avant, const char* apres)
{
    // The text arguments must not point into this record, since its fields are emptied before the
    // copies read them.
    EffaceMotResultat();
    noMot = numero;
    noCateg = categorie;
    Copie(mot, texte);
    Copie(prefixe, avant);
    Copie(suffixe, apres);
}

UniChaine InterfaceAnalexAbs::MotResultat::FormeAvecAffixes() const
{
    return AvecAffixes(prefixe, mot, suffixe);
}

UniChaine InterfaceAnalexAbs::MotResultat::CanonAvecAffixes() const
{
    // With fCanon empty, as after RemplisMotResultat, this yields the affixes alone.
    return AvecAffixes(prefixe, fCanon, suffixe);
}

void InterfaceAnalexAbs::DonneFormes(const MotResultat& mot, std::set<UniChaine>& formes)
{
    for (const char* champ : {mot.mot, mot.fCanon}) {
        const UniChaine forme(champ, UniChaine::kCodageMacRoman,
                              static_cast<int>(strnlen(champ, MotResultat::kTailleTexte)));
        // The set keeps one entry when both forms are equal; affixes are not added.
        if (!forme.EstVide()) formes.insert(forme);
    }
}
