/*
 * Keeps formatted text as a shared attributed string with copy on write. Construction builds a
 * fresh string, copying shares it and clears the ownership flag on both sides, and colouring goes
 * through DonneChaineModifiable, which duplicates a string not marked as owned before handing it
 * out. The flag, not the pointer's use count, decides whether a duplicate is made.
 */
#include "app/corrector/window/UniChaineFormatee.h"

#include <algorithm>

#include "app/shell/DTextView.h"

namespace {

const plat::ui::Couleur kCouleurs[] = {
    {0, 0, 0, 1}, {0.5, 0.5, 0.5, 1}, {0.93, 0, 0, 1}, {0, 0.57, 0, 1}, {0.2, 0.2, 1, 1},
};

}  // namespace

plat::ui::Couleur UniChaineFormatee::DonneCouleur(int couleur)
{
    return couleur >= 0 && couleur <= 4 ? kCouleurs[couleur] : kCouleurs[0];
}

UniChaineFormatee::UniChaineFormatee(const UniChaineFormatee& autre)
{
    Partage(autre);
}

UniChaineFormatee& UniChaineFormatee::operator=(const UniChaineFormatee& autre)
{
    if (this != &autre) Partage(autre);
    return *this;
}

void UniChaineFormatee::Partage(const UniChaineFormatee& autre)
{
    // A source without a string gives an empty one to the copy alone; the source keeps its null
    // pointer.
    maChaine = autre.maChaine != nullptr ? autre.maChaine : std::make_shared<plat::ui::TexteAttribue>();
    estModifiable = false;
    // Clearing the source's flag matters as much: otherwise its next change would be made in place
    // and show in the copy.
    autre.estModifiable = false;
}

UniChaineFormatee::UniChaineFormatee(const UniChaine& texte, int couleur, bool italique)
{
    Construis(texte, couleur, italique);
}

UniChaineFormatee::UniChaineFormatee(const char* texte, UniChaine::eCodage codage, int longueur, int couleur,
                                     bool italique)
{
    Construis(texte != nullptr ? UniChaine(texte, codage, longueur) : UniChaine(), couleur, italique);
}

void UniChaineFormatee::Construis(const UniChaine& texte, int couleur, bool italique)
{
    plat::ui::AttributsTexte attributs;
    // Colour 0 leaves the foreground unset, whereas DonneCouleur(0) would set black.
    if (couleur != 0) attributs.premierPlan = DonneCouleur(couleur);
    // An oblique text: the font's italic trait.
    if (italique) attributs.police = plat::ui::Police{"system", 13, false, true};
    maChaine =
        std::make_shared<plat::ui::TexteAttribue>(std::string(texte.PreteCString(UniChaine::kCodageUTF8)), attributs);
    estModifiable = false;
}

std::shared_ptr<const plat::ui::TexteAttribue> UniChaineFormatee::DonneChaine() const
{
    if (maChaine != nullptr) return maChaine;
    return std::make_shared<const plat::ui::TexteAttribue>();
}

plat::ui::TexteAttribue& UniChaineFormatee::DonneChaineModifiable()
{
    if (maChaine == nullptr)
        maChaine = std::make_shared<plat::ui::TexteAttribue>();
    else if (!estModifiable)
        maChaine = std::make_shared<plat::ui::TexteAttribue>(*maChaine);
    // Later changes are made in place until the next copy clears this flag.
    estModifiable = true;
    return *maChaine;
}

int UniChaineFormatee::Longueur() const
{
    if (maChaine == nullptr) return 0;
    return UniChaine(maChaine->Texte(), UniChaine::kCodageUTF8).Longueur();
}

std::string UniChaineFormatee::Texte() const
{
    return maChaine != nullptr ? maChaine->Texte() : std::string();
}

void UniChaineFormatee::ColorieIntervalle(int couleur, int debut, int fin)
{
    if (fin <= debut) return;
    plat::ui::TexteAttribue& t = DonneChaineModifiable();
    // Units become UTF-8 byte offsets here: in "été", units [1, 3) are bytes 2 to 5, so three
    // bytes are coloured.
    const long d = OctetDeUnite(t.Texte(), std::max(debut, 0));
    const long f = OctetDeUnite(t.Texte(), fin);
    if (f <= d) return;
    plat::ui::AttributsTexte valeurs;
    valeurs.premierPlan = DonneCouleur(couleur);
    t.AjouteAttributs(d, f - d, valeurs, plat::ui::AttributPremierPlan);
}

void UniChaineFormatee::Colorie(int couleur)
{
    ColorieIntervalle(couleur, 0, Longueur());
}
