// The rule of function 51 on a parenthesised node: the final point written
// outside a parenthesis that is a whole sentence, and the number in figures
// between parentheses that repeats a number in letters (or the reverse).

#include "engine/rules/PointFinalParenthese.h"

#include <cstdint>
#include <string>

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/NoeudsRegles.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/donnees/ComplementsEtRepetitions.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/SegmentationOctets.h"
#include "engine/words/contexte/typContexte.h"

using namespace outils_noeud;

namespace {

// The parenthesised node: category 268 with its opening (function 203) and
// closing (202) parentheses.
constexpr uint16_t kCategorieParenthese = 268;
constexpr uint16_t kOuvrante = 203;
constexpr uint16_t kFermante = 202;

bool CommenceParChiffre(SArbre* chiffres)
{
    const char* forme = AvecNoyau(chiffres) ? chiffres->DonneNoyau()->DonneForme() : nullptr;
    return forme != nullptr && segmentation::EstChiffre(forme[0]);
}

// The figures' head word replaced in place by a copy, the new word (null
// when no copy could be made).
Mot* DupliqueEnPlace(SArbre* chiffres)
{
    Mot* ancien = chiffres->DonneNoyau();
    chiffres->RemplaceNoyauParCopie(ancien->DonneTasMot());
    Mot* nouveau = chiffres->DonneNoyau();
    return nouveau != ancien ? nouveau : nullptr;
}

// The point after the parenthesis: 335 when the parenthesis already ends
// with its own final point, else 336. Only for a parenthesis that holds a
// clause: a gloss between parentheses after a sentence («(« interprocess
// communication »).») is no sentence whose point would belong inside.
void VerifiePointFinal(SArbre* point, SArbre* parenthese)
{
    if (!EstCategorie(point, 180) || !parenthese->EstVerbe()) return;
    typContexte c;
    if (FilsDroit(parenthese, 219) != nullptr) {
        ComposePointFinalDoubleEmploi(c);
        SignaleAvecValeurs(point, kPointFinalDoubleEmploi, c);
    } else {
        ComposePointFinalADeplacer(c);
        SignaleAvecValeurs(point, kPointFinalADeplacer, c);
    }
}

}  // namespace

void VerifieValeurNombreEntreParentheses(SArbre* lettres, SArbre* chiffres)
{
    if (!AvecNoyaux(lettres, chiffres) || !CommenceParChiffre(chiffres)) return;
    const std::string valeur = DonneTexteValeurNombre(lettres);
    const std::string texte = chiffres->DonneNoyau()->DonneTexteEntier();
    if (valeur.empty() || texte.empty() || valeur == texte) return;
    Mot* nouveau = DupliqueEnPlace(chiffres);
    if (nouveau == nullptr || !nouveau->FixeValeurChiffres(valeur, {})) return;
    typContexte c;
    ComposeValeurEnChiffres(c, lettres->DonneNoeudDesFils(), chiffres->DonneNoeudDesFils(),
                            chiffres->DonneNoeudDesFils());
    SignaleAvecValeurs(nouveau, kValeurEnChiffres, c);
}

void VerifiePointFinalParenthese(const typCadreNoeud* cadre, SArbre* g, SArbre* d, uint8_t /*octet*/)
{
    if (!AvecNoyaux(g, d) || d->DonneCategorie() != kCategorieParenthese) return;
    SArbre* ouvrante = FilsGauche(d, kOuvrante);
    SArbre* fermante = FilsDroit(d, kFermante);
    if (ouvrante == nullptr || fermante == nullptr) return;
    if (SArbre::Precede(d, g)) {
        VerifiePointFinal(g, d);
        return;
    }
    // Letters before the figures: the lettered number is the highest of the
    // numbers in letters that hold the governor.
    if (NoyauEstNumeralEnLettres(g) && NoyauEstNombreEnChiffres(d) && ouvrante->EstImmediatementAvant(d) &&
        d->EstImmediatementAvant(fermante)) {
        const typCadreNoeud* r = cadre != nullptr ? cadre->monPrecedent : nullptr;
        while (r != nullptr && r->monPrecedent != nullptr && r->monPrecedent->monNoeud != nullptr &&
               SArbre::Precede(r->monPrecedent->monNoeud, r->monNoeud) &&
               NoyauEstNumeralEnLettres(r->monPrecedent->monNoeud))
            r = r->monPrecedent;
        if (r != nullptr && r->maFonction != 1) VerifieValeurNombreEntreParentheses(r->monNoeud, d);
    }
    // Figures before the letters.
    if (NoyauEstNumeralEnLettres(d) && NoyauEstNombreEnChiffres(g) && !d->EstCoordination() &&
        !d->UnFilsSatisfaitDansSousArbre(&NoyauNiParentheseNiNombreNiConjonction157))
        VerifieValeurNombreEntreParentheses(d, g);
}
