/*
 * Turns a reason number and a side into the wording of a missing-comma message. The side is first
 * resolved into ready-made words, then one switch picks the catalogue text for the reason,
 * sometimes refined by the node's category, children or traits, and passes it those words. The
 * composing function does not look at the writer's setting: a rule that depends on it has to ask
 * AlerteVirgules itself, as the rules for wrong and expected commas do.
 */
#include "engine/rules/VirgulesRequises.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/donnees/TextesVirgules.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

// The side words: the participles (feminine, masculine) and the side noun.
struct MotsDuCote {
    // Both genders are kept because the catalogue texts differ in the noun they agree with: reason
    // 16 takes the feminine form, for instance, and reason 8 the masculine.
    const char* feminin;
    const char* masculin;
    const char* cote;
};

// The members point to literals, so the structure can be returned and copied freely. In this file
// the literals with accents or curly apostrophes carry _mr, while plain ASCII ones need no
// conversion, their bytes being the same in Mac Roman.
MotsDuCote DonneMotsDuCote(bool avant)
{
    if (avant) return {"précédée"_mr, "précédé"_mr, "gauche"};
    return {"suivie", "suivi", "droite"};
}

// "emphatique " when a child of function 19 has trait 1026 or 1027.
const char* DonneEmphase(SArbre* noeud)
{
    // The word ends with a blank because it is inserted before another word of the text. The empty
    // string leaves no stray blank when there is no emphasis.
    SArbre* f = Fils(noeud, 19);
    return ATrait(f, 1026) || ATrait(f, 1027) ? "emphatique " : "";
}

}  // namespace

// The setting is read at each call and not kept here.
uint8_t AlerteVirgules()
{
    return DonneReglagesPredicats().ponctuation.alerterVirgulesManquantes;
}

// The text is added to the context the caller supplies. A null node gives a null designated word
// and category 0, which equals none of the category numbers compared with k below.
void ComposeMessageVirguleRequise(SArbre* noeud, uint16_t raison, bool avant, typContexte& contexte)
{
    const MotsDuCote m = DonneMotsDuCote(avant);
    const void* n = noeud != nullptr ? noeud->DonneNoeudDesFils() : nullptr;
    const uint16_t k = noeud != nullptr ? noeud->DonneCategorie() : 0;
    switch (raison) {
        case 2: ComposeVirguleRequiseAppelDeLettre(contexte); return;
        case 3:
            ComposeVirguleRequiseDebutDePhrase(
                contexte, n, ATrait(noeud, 1036) ? " quand il est placé"_mr : " puisqu’il s’agit d’un complément"_mr);
            return;
        case 4: ComposeVirguleRequiseHypotheses(contexte, n, m.cote); return;
        case 5:
            // Three outcomes for reason 5. The listed categories take the feminine construction
            // text. Category 513 with a left agent of category 129 takes the text of the type's
            // complement. The rest share the text of reason 6: a 513 whose agent has category 130,
            // with the comma before it, ends there with «précédé».
            if (DeCategorie(noeud, {260, 501, 503, 505, 506})) {
                ComposeVirguleRequiseConstruction(contexte, DonneEmphase(noeud), n, m.feminin);
                return;
            }
            if (k == 513) {
                SArbre* f = FilsGauche(noeud, fonction::agent);
                if (f != nullptr && f->DonneCategorie() == 129) {
                    ComposeVirguleRequiseComplementDuType(contexte, n, m.masculin);
                    return;
                }
            }
            ComposeVirguleRequiseDevrait(contexte, n, m.masculin);
            return;
        case 6: ComposeVirguleRequiseDevrait(contexte, n, m.masculin); return;
        case 7:
            if (NoyauEstLexie117AvecFilsDroit248(noeud))
                ComposeVirguleRequiseElementIncident(contexte, n);
            else
                ComposeVirguleRequisePropositionIncidente(contexte, n);
            return;
        case 8: ComposeVirguleRequiseEpitheteDetachee(contexte, n, m.masculin); return;
        case 9:
            // Only the strength of the statement varies: category 157 makes the comma an
            // obligation, other categories make it the general usage.
            ComposeVirguleRequiseDansConstruction(
                contexte, n, EstCategorie(noeud, 157) ? " doit toujours être "_mr : " est généralement "_mr,
                m.masculin);
            return;
        case 10: ComposeVirguleRequiseDevantEt(contexte); return;
        case 11: ComposeVirguleRequiseAGauche(contexte, n); return;
        case 12: ComposeVirguleRequiseLieuDate(contexte, n); return;
        case 13: ComposeVirguleRequiseApostrophe(contexte, n, m.cote); return;
        case 14:
            // The side word and the position word go together: before the node they are «gauche»
            // and «à gauche», after it «droite» and «loin». After the node, class 633 has a text
            // of its own, with the same two words.
            if (avant)
                ComposeVirguleRequiseMiseEnEvidence(contexte, m.cote, n, "à gauche"_mr);
            else if (EstCategorieDeClasse(k, 633))
                ComposeVirguleRequiseMiseEnEvidenceApres(contexte, m.cote, n, "loin");
            else
                ComposeVirguleRequiseMiseEnEvidence(contexte, m.cote, n, "loin");
            return;
        case 15: ComposeVirguleRequiseLigneAdresse(contexte, n); return;
        case 16: ComposeVirguleRequiseParticipiale(contexte, n, m.feminin); return;
        case 17:
            if (k == 511 || k == 514)
                ComposeVirguleRequiseRepriseSujet(contexte, n, m.masculin);
            else
                ComposeVirguleRequiseRepriseSujetGroupe(contexte, n, m.masculin);
            return;
        case 18: ComposeVirguleRequiseTheme(contexte, n); return;
        case 19: ComposeVirguleRequiseRelative(contexte, n, m.feminin); return;
        case 20: ComposeVirguleRequiseRelativeExplicative(contexte, n, m.feminin); return;
        case 21: ComposeVirguleRequiseConstructionGeneralement(contexte, DonneEmphase(noeud), n, m.feminin); return;
        case 22:
            // With a right child of function 218 the text asks only for the comma before. Without
            // one, the inserted words ask for the comma after as well.
            ComposeVirguleRequiseEncadrerPrecedee(
                contexte, n,
                FilsDroit(noeud, 218) != nullptr ? "" : "non seulement le faire suivre d’une virgule, mais aussi "_mr);
            return;
        case 23: ComposeVirguleRequiseConstructionToujours(contexte, n, m.feminin); return;
        case 24: ComposeVirguleRequiseNumeroEtVoie(contexte); return;
        case 25: ComposeVirguleRequiseApposition(contexte, n); return;
        case 26: ComposeVirguleRequiseEncadrerSuivie(contexte, n); return;
        case 27: ComposeVirguleRequiseIncise(contexte); return;
        case 28: ComposeVirguleRequiseComplementBref(contexte, n); return;
        case 29:
            // Both calls write into the same context, so the order matters: the text of reason 24
            // comes first and the addition follows it.
            ComposeVirguleRequiseNumeroEtVoie(contexte);
            ComposeVirguleRequiseAjoutez(contexte);
            return;
        case 30: ComposeVirguleRequiseComplementAdverbial(contexte, n); return;
        case 31: ComposeVirguleRequiseTelleQue(contexte, n, m.feminin); return;
        case 32: ComposeVirguleRequiseInterjection(contexte, n, m.feminin); return;
        default: ComposeVirguleRequise(contexte); return;
    }
}
