/*
 * Builds the remark as one sentence, appended piece by piece: the word in a form chosen by its
 * category, the code and the options, then the other form with its gloss or a hint. The first
 * branch that fits decides the wording, so a participle is handled as one whatever `detail` says.
 * Except for the standard-synonym text, which ends itself, the branches leave the sentence open
 * and the common tail closes it.
 */
#include "engine/diagnostics/MessageConfusion.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

// The operations under their names here: Mot::DonneFormeCanoniqueVerbe is
// Mot::DonneInfinitif.

namespace {

bool AvecTexte(const char* texte)
{
    return texte != nullptr && texte[0] != 0;
}

// " (gloss)" when there is one.
void AjouteSens(typContexte& c, const char* sens)
{
    if (!AvecTexte(sens)) return;
    c.AjouteTexte(" (");
    c.AjouteTexte(sens);
    c.AjouteTexte(")");
}

void AjouteVerbe(typContexte& c, Mot* mot)
{
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;
    const char* infinitif = mot->DonneInfinitif(tampon);
    c.AjouteTexte("\vG");
    // A verb with no infinitive still gets both marks, so the pair stays closed around an empty
    // text.
    c.AjouteTexte(infinitif != nullptr ? infinitif : "");
    c.AjouteTexte("\vg");
}

}  // namespace

typContexte* ComposeMessageConfusion(typContexte* contexte, Mot* mot, uint16_t code, const char* autre,
                                     const char* sensMot, const char* sensAutre, bool detail, const char* nomForme,
                                     bool compact)
{
    if (contexte == nullptr || mot == nullptr) return contexte;
    typContexte& c = *contexte;
    c.AjouteTexte("Ne pas confondre ");
    const uint16_t categorie = mot->DonneCategorie();
    if (categorie == 208 || categorie == 205) {
        c.AjouteMot(mot, 131);
        c.AjouteTexte(", participe passé du verbe "_mr);
        AjouteVerbe(c, mot);
        AjouteSens(c, sensMot);
        c.AjouteTexte(" et ");
        c.AjouteTexte(code == 'g' || code == '\\' || code == 'I' ? "l’adjectif "_mr : "le participe passé de "_mr);
    } else if (detail && categorie == 151) {
        if (compact) {
            c.AjouteTexte("une conjugaison du verbe ");
        } else {
            c.AjouteMot(mot, 131);
            c.AjouteTexte(", du verbe ");
        }
        AjouteVerbe(c, mot);
        AjouteSens(c, sensMot);
        c.AjouteTexte(" et ");
        // With code 'A', no glosses and `compact` false, the sentence runs: the word, «, du
        // verbe», its infinitive, «et certaines formes très voisines du verbe», the other form,
        // then the double-click hint.
        if (code != 'W') c.AjouteTexte("certaines formes très voisines du verbe "_mr);
    } else if (detail && nomForme != nullptr) {
        if (compact) {
            c.AjouteTexte("le ");
        } else {
            c.AjouteMot(mot, 131);
            c.AjouteTexte(", ");
        }
        c.AjouteTexte(nomForme);
        // A gloss needs the word just before it, so the word is written in form 130 first; without
        // a gloss, form 205 follows the name directly.
        if (AvecTexte(sensMot)) {
            c.AjouteTexte(" de ");
            c.AjouteMot(mot, 130);
            AjouteSens(c, sensMot);
        } else {
            c.AjouteMot(mot, 205);
        }
        c.AjouteTexte(" et ");
    } else if (code == 'P') {
        c.AjouteTexte("la forme non standard ");
        c.AjouteMot(mot, 130);
        c.AjouteTexte(" et sa forme standard synonyme ");
        c.AjouteTexte(autre != nullptr ? autre : "");
        c.AjouteTexte(".");
        // The other form and the full stop are already written; going on to the common tail would
        // repeat them.
        return contexte;
    } else {
        if (AvecTexte(sensMot)) {
            c.AjouteMot(mot, 130);
            AjouteSens(c, sensMot);
        } else {
            c.AjouteMot(mot, 141);
        }
        c.AjouteTexte(" et ");
    }
    c.AjouteTexte(autre != nullptr ? autre : "");
    // A gloss takes the place of the double-click hint; a compact text without a gloss gets
    // neither.
    if (AvecTexte(sensAutre))
        AjouteSens(c, sensAutre);
    else if (!compact)
        c.AjouteTexte(" (double-cliquez pour la définition)"_mr);
    c.AjouteTexte(".");
    return contexte;
}
