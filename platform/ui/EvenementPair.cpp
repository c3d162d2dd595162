/*
 * Turns a peer event into one line of text: a word for its kind, then the fields that this kind
 * uses.
 */
#include "platform/ui/EvenementPair.h"

#include "platform/ui/NombreSVG.h"

namespace plat::ui {

std::string DecrisEvenement(const EvenementPair& e)
{
    switch (e.genre) {
        case GenreEvenement::Propriete: return "propriete " + e.cle + "=" + e.valeur;
        case GenreEvenement::BesoinAffichage:
            return "affichage " + NombreSVG(e.rect.x) + "," + NombreSVG(e.rect.y) + "," + NombreSVG(e.rect.largeur) +
                   "," + NombreSVG(e.rect.hauteur);
        case GenreEvenement::EditionTexte:
            // Replacing 3 characters at 5 by "ab" gives "texte 5+3=ab"; a deletion ends at the
            // equals sign.
            return "texte " + std::to_string(e.debut) + "+" + std::to_string(e.longueur) + "=" + e.valeur;
        case GenreEvenement::AttributTemporaire:
            return "attribut " + e.cle + "=" + e.valeur + " " + std::to_string(e.debut) + "+" +
                   std::to_string(e.longueur);
        case GenreEvenement::EditionAttributs:
            return "attributs " + e.cle + " " + std::to_string(e.debut) + "+" + std::to_string(e.longueur) +
                   (e.valeur.empty() ? "" : " " + e.valeur);
        case GenreEvenement::RechargementTable: return "rechargement";
        case GenreEvenement::ValidationMenu: return "validation " + e.valeur;
        case GenreEvenement::SousObjet: return "sous-objet " + e.cle + " " + e.valeur;
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new kind is not handled above.
    return {};
}

}  // namespace plat::ui
