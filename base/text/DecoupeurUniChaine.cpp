/*
 * Walks its own copy of the text with a single index, which token calls move forward and never
 * back. That index can end one past the length, so the methods compare it with the length before
 * taking any part of the text.
 */
#include "base/text/DecoupeurUniChaine.h"

DecoupeurUniChaine::DecoupeurUniChaine(const UniChaine& texte, const UniChaine& separateurs)
    : monTexte(texte), mesSeparateurs(separateurs)
{}

bool DecoupeurUniChaine::AEncoreDesJetons() const
{
    return maPosition < monTexte.Longueur();
}

UniChaine DecoupeurUniChaine::DonneJetonSuivant()
{
    const std::u16string_view v = monTexte.Vue();
    const std::int32_t longueur = static_cast<std::int32_t>(v.size());
    if (maPosition >= longueur) return UniChaine();
    std::int32_t fin = maPosition;
    while (fin < longueur && !mesSeparateurs.Contient(v[static_cast<std::size_t>(fin)])) ++fin;
    const std::int32_t debut = maPosition;
    // Past the separator, or one past the end when the text ran out.
    maPosition = fin + 1;
    // For "a,b," cut at ",", the first call returns "a" and moves to 2, the second returns "b" and
    // moves to 4, the length, so no empty last token follows.
    return monTexte.SousChaine(debut, fin - debut);
}

UniChaine DecoupeurUniChaine::DonneReste() const
{
    if (maPosition >= monTexte.Longueur()) return UniChaine();
    return monTexte.SousChaine(maPosition);
}

UniChaine DecoupeurUniChaine::PrendsReste()
{
    UniChaine reste = DonneReste();
    maPosition = monTexte.Longueur() + 1;
    return reste;
}
