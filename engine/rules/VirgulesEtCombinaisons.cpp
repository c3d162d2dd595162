#include "engine/rules/VirgulesEtCombinaisons.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint16_t kNumeroVirgule = 338;
constexpr int32_t kCategorieVirgule = 590;
constexpr uint16_t kTypeVirgule = 63;
constexpr uint16_t kNumeroCombinaison = 80;
constexpr int32_t kCategorieCombinaison = 581;
constexpr uint16_t kTypeCombinaison = 26;

bool EstCategorie(const Mot* m, uint16_t c)
{
    return m->DonneCategorie() == c;
}

// A colon, the known lexeme 370, a semicolon or a sign of category 183:
// the signs a comma may stand neither before nor after.
bool EstSigneDePause(const Mot* m)
{
    return EstCategorie(m, 185) || m->EstLexie(370) || EstCategorie(m, 187) || EstCategorie(m, 183);
}

// An opening sign of categories `premiere` to 179 (176 the quotes, 177 to
// 179 the brackets, braces and parentheses), a straight quote (trait 1333)
// left out.
bool EstSigneOuvrantDepuis(const Mot* m, uint16_t premiere)
{
    const uint16_t c = m->DonneCategorie();
    return c >= premiere && c <= 179 && !m->ATrait(1333) && m->EstSigneOuvrant();
}

// A point glued to the word before it: the shape of an abbreviation
// («etc.,», «cf.,»), which the lexicon does not tell from a final point
// typed too early; the question on the comma after it is not asked there.
bool TermineUnMotColle(const Mot* point)
{
    const Mot* avant = point->ChercheMotPrecedent(
        [](Mot* m, void*) {
            const uint16_t c = m->DonneCategorie();
            return c < 176 || c > 189;
        },
        nullptr);
    return avant != nullptr && avant->DonneNombreEspaces() == 0;
}

// 1. A comma before a point, a pause sign or an opening bracket.
void VerifieVirguleDevantSigne(Mot* w, Mot* r)
{
    if (!EstCategorie(w, 184)) return;
    if (!EstCategorie(r, 180) && !EstSigneDePause(r) && !EstSigneOuvrantDepuis(r, 177)) return;
    // Before an opening bracket the blank after the comma must stay («Il
    // pleut (dit-il)»), which the deletion, giving the bracket the comma's
    // place, would lose: the comma is reported, not deleted.
    if (!EstSigneOuvrantDepuis(r, 177)) w->MarqueSuppressionDevant();
    typContexte c;
    c.AjouteTexte("On ne met jamais de virgule devant le signe «"_mr);
    c.AjouteMot(r, 129);
    c.AjouteTexte("»."_mr);
    w->SignaleDetectionListe3(kTypeVirgule, 2, kNumeroVirgule, &c, kCategorieVirgule, 1, 0);
}

// 2. A comma after a comma or after a sign, other than an exclamation mark
// or an ellipsis, which a comma may follow («Quelle joie !, dit-il.»).
void VerifieVirguleApresSigne(Mot* w, Mot* r)
{
    if (!EstCategorie(r, 184)) return;
    const bool virgule = EstCategorie(w, 184);
    const bool point = EstCategorie(w, 180) && !w->ATrait(1232) && !w->ATrait(1234);
    if (!virgule && !point && !EstSigneDePause(w) && !EstSigneOuvrantDepuis(w, 176)) return;
    typContexte c;
    if (w->ATrait(1231)) {
        if (TermineUnMotColle(w)) return;
        c.AjouteTexte(
            "Si le point qui précède ne termine pas une abréviation, il ne devrait pas être suivi d’une virgule. Vérifiez-en la pertinence ici."_mr);
        r->SignaleDetectionListe1(kTypeVirgule, 0, kNumeroVirgule, &c, kCategorieVirgule, 1, 0);
        return;
    }
    r->MarqueSuppressionApres();
    if (virgule) {
        c.AjouteTexte("Il y a deux virgules consécutives."_mr);
    } else {
        c.AjouteTexte("On ne met jamais de virgule après le signe «"_mr);
        c.AjouteMot(w, 129);
        c.AjouteTexte("»."_mr);
    }
    r->SignaleDetectionListe2(kTypeVirgule, 2, kNumeroVirgule, &c, kCategorieVirgule, 1, 0);
}

// 3. «de de», «de des», «que que».
void VerifieCombinaisonInterdite(Mot* w, Mot* r)
{
    const bool de = EstCategorie(w, 6);
    const bool que = MotEstCategorie170_126_125_19Ou32(w);
    if (!de && !que) return;
    typContexte c;
    if (de && ((EstCategorie(r, 6) && r->EstMarqueB()) || (EstCategorie(r, 53) && MotATrait1064Pluriel(r)))) {
        c.AjouteTexte("La combinaison \vGde\vg ");
        c.AjouteMot(r, 129);
        c.AjouteTexte(" est interdite en français"_mr);
        if (!EstCategorie(r, 53))
            c.AjouteTexte(
                ", sauf si le deuxième \vGde\vg est une particule nobiliaire (ex.: «les romans de \vGDe\vg Beauvoir»)"_mr);
        c.AjouteTexte(".");
    } else if (que && (MotEstCategorie170_126_125_19Ou32(r) || EstCategorie(r, 58))) {
        c.AjouteTexte("La combinaison \vGque\vg ");
        c.AjouteMot(r, 129);
        c.AjouteTexte(" est interdite en français."_mr);
    } else {
        return;
    }
    w->MarqueSuppressionDevant();
    w->SignaleDetectionListe3(kTypeCombinaison, 2, kNumeroCombinaison, &c, kCategorieCombinaison, 1, 0);
}

}  // namespace

bool MotEstCategorie170_126_125_19Ou32(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 170 || c == 126 || c == 125 || c == 19 || c == 32;
}

void VerifieVirgulesEtCombinaisons(Mot* w, Mot* r, Mot* /*apres*/)
{
    // At the end of the sentence there is no R: nothing is read past the
    // last word.
    if (w == nullptr || r == nullptr) return;
    VerifieVirguleDevantSigne(w, r);
    VerifieVirguleApresSigne(w, r);
    VerifieCombinaisonInterdite(w, r);
}
