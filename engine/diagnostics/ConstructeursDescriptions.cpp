/*
 * Appends French text to a context to say what part a node plays, given its link in the parse tree
 * and a function code. One builder composes its sentence from the table row indexed by that code;
 * the others choose among literals by the node's category, children or number, or by the function
 * of the parent link. They share no changing state: the tree is read, and the pieces go to the
 * context in the order in which they are to be read. Without a context each of them returns before
 * writing.
 */
#include "engine/diagnostics/ConstructeursDescriptions.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsDescriptions.h"
#include "engine/diagnostics/TableDescriptionsFonctions.h"
#include "engine/diagnostics/donnees/LignesDescriptionsFonctions.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexteFonction.h"

using namespace outils_descriptions;
using namespace outils_noeud;

namespace {

const char* const kSegmentAnalyse = "constitue un des éléments du segment analysé"_mr;

}  // namespace

void DecrisTexteDeLaTable(const typLien* lien, typContexteFonction* contexte, uint16_t fonction)
{
    // The code is itself the row index, so the bound must be tested before the access: a code
    // equal to the row count already lies past the end.
    if (contexte == nullptr || fonction >= kNbLignesTableLignesDescriptionsFonctions) return;
    const LigneDescriptionFonction& ligne = TableLignesDescriptionsFonctions[fonction];
    contexte->AjouteTexte(ligne.debut);
    // Form 0 means that the leading text is the whole description; the trailing text and
    // formeNoeud are then ignored even if the row fills them.
    if (ligne.forme == 0) return;
    Designe(contexte, G(lien), ligne.forme);
    if (ligne.fin != nullptr && ligne.fin[0] != 0) contexte->AjouteTexte(ligne.fin);
    if (ligne.formeNoeud != 0) Designe(contexte, N(lien), ligne.formeNoeud);
}

void DecrisNoyauDePhrase(const typLien* lien, typContexteFonction* contexte, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    if (n == nullptr || contexte == nullptr) return;
    if (n->EstVerbe()) {
        // After the "noyau de la " + clause of the entry.
        if (n->DonneFilsGaucheDeFonction(231) != nullptr)
            contexte->AjouteTexte(" constituant l’élément présenté"_mr);
        else if (EstSegmentInfinitif(n))
            contexte->AjouteTexte(kSegmentAnalyse);
        // A verb that meets neither condition adds nothing, and the tests below are not tried for
        // it.
        return;
    }
    for (const uint16_t ponctuation : {180, 183, 184, 185, 187})
        if (EstCategorie(n, ponctuation)) {
            contexte->AjouteTexte("ponctue le texte");
            return;
        }
    // The first match wins: a node with both a child 231 and a child 176 is a presented element,
    // not an apostrophe.
    const uint16_t categorie = n->DonneCategorie();
    if (n->DonneFilsGaucheDeFonction(231) != nullptr)
        contexte->AjouteTexte("noyau de l’élément présenté"_mr);
    else if (n->DonneFilsDeFonction(176) != nullptr || categorie == 293 || categorie == 307 || categorie == 512)
        contexte->AjouteTexte("en apostrophe (interpelle l’interlocuteur)"_mr);
    else if (n->DonneFilsDeFonction(292) != nullptr)
        contexte->AjouteTexte("indique la ville de destination");
    else if (n->DonneFilsDeFonction(189) != nullptr)
        contexte->AjouteTexte("nom générique de la voie de circulation"_mr);
    else if (EstCategorie(n, 45) && !n->SansFilsSignificatif(false))
        contexte->AjouteTexte("noyau du groupe nominal");
    else
        contexte->AjouteTexte(kSegmentAnalyse);
}

void DecrisPauseVirgule(const typLien* lien, typContexteFonction* contexte, uint16_t fonction)
{
    if (contexte == nullptr) return;
    // Both conditions count: code 294 under a parent link of function 189 gives the street text,
    // while 295 under the same parent gives the pause.
    const bool numero =
        fonction == 294 && lien != nullptr && lien->monLienParent != nullptr && lien->monLienParent->maFonction == 189;
    contexte->AjouteTexte(numero ? "sépare le numéro du nom de la voie de circulation"_mr
                                 : "indique une pause brève à l’oral"_mr);
}

void DecrisPersonnePredominante(const typLien* lien, typContexteFonction* contexte, uint16_t /*fonction*/)
{
    SArbre* n = N(lien);
    if (n == nullptr || contexte == nullptr) return;
    // Any number other than 1 takes the plural.
    contexte->AjouteTexte(n->DonneNombre() == 1 ? "Personne prédominante"_mr : "Personnes prédominantes"_mr);
    contexte->AjouteTexte(" dans le déroulement de l’action"_mr);
}
