/*
 * Conditions for attaching subjects, clitic pronouns, interrogatives and proper names to a verb.
 * Each first refuses missing nodes or words, then checks categories and agreement, and several
 * lower the candidate weight or put a mark on the head. Marks carry state between calls: a head
 * that already has mark 4 or 8 is not examined again for its clitics, and the proper name test
 * needs a mark set beforehand.
 */
#include "engine/rules/conditions/AidesSujetsEtClitiques.h"

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

namespace {

// The clitic pronouns a verb's left children may hold, one bit each.
enum Clitique : uint8_t { k225 = 1, k337 = 2, k249 = 4, k365 = 8 };

// Notes in the mask given as the value the clitic that the child's head word
// is; never satisfied, so that the walk visits every unskipped left child.
bool NoteClitique(SArbre* fils, ValeurArbre valeur, uint16_t /*fonction*/)
{
    // The value is the address of the caller's byte, which must outlive the walk. Bits are added
    // and never cleared, so the order of the children does not matter.
    auto* masque = reinterpret_cast<uint8_t*>(valeur);
    if (NoeudLexie225(fils)) *masque |= k225;
    if (NoeudLexie337(fils)) *masque |= k337;
    if (NoeudLexie249(fils)) *masque |= k249;
    if (NoeudLexie365(fils)) *masque |= k365;
    return false;
}

// The lexeme sets of the subject, each with the clitic of its own person
// (mark 4); any other of the four gives mark 8.
struct JeuLexies {
    // Unused places hold 0, which EstDuJeu skips so that it is never compared as a lexeme.
    uint16_t lexies[3];
    bool (*autre)(SArbre*);
    uint8_t propre;
};

// The sets are tried in this order and the first that holds the dependant decides.
constexpr JeuLexies kJeux[] = {
    {{202, 837, 838}, nullptr, k225},
    {{79, 0, 0}, &Lexie1123Ou1124, k337},
    {{250, 883, 882}, nullptr, k249},
    {{366, 1168, 1167}, nullptr, k365},
};

bool EstDuJeu(SArbre* dependant, const JeuLexies& jeu)
{
    for (uint16_t l : jeu.lexies)
        if (l != 0 && EstLexie(dependant, l)) return true;
    return jeu.autre != nullptr && jeu.autre(dependant);
}

}  // namespace

bool ASujetInverseNonPronominal(SArbre* noeud)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    // The subject has to come after the verb; one in the usual place before it gives false.
    if (sujet == nullptr || !SArbre::Precede(noeud, sujet)) return false;
    return Noyau(sujet) != nullptr && !EstCategorie(sujet, 113) && !EstCategorie(sujet, 122);
}

bool DependantEntreGuillemets276(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || dependant->DonneNoyau() == nullptr) return false;
    const uint16_t categorie = dependant->DonneCategorie();
    // Category 374 counts when the node was 276 before, so a change of category does not hide the
    // case.
    if (categorie != 276 && !(categorie == 374 && dependant->DonneCategorieAnterieure() == 276)) return false;
    // Only the first word of the dependant is read.
    if (!dependant->PremierMotEstCategorie(176)) return false;
    // The mark has two effects: with a head of the listed traits it gives true, otherwise it
    // lowers the weight to 40 percent and the answer is false.
    const bool marque = dependant->AMarque(0x400000);
    if ((marque && NoyauATraitParmi1272_1277_1278_1279_2057(tete)) || EstCategorie(dependant, 151) ||
        (EstCategorie(dependant, 205) && dependant->EstFormeComposee()))
        return true;
    PondereCandidat(40, marque);
    return false;
}

bool AccordPersonneImperatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || Noyau(tete) == nullptr || Noyau(dependant) == nullptr) return false;
    // The person masks are compared whole: head 1 with dependant 2 is refused, while an ambiguous
    // head of 3 passes.
    const uint16_t a = tete->DonnePersonnes();
    const uint16_t b = dependant->DonnePersonnes();
    if (a == 1 && b == 2) return false;
    if (a == 2 && b == 2) {
        // Both are of the second person here, so the number decides: a plural head refuses «toi»,
        // a singular one refuses lexemes 365, 1167 and 366. A head whose number is neither 1 nor 2
        // accepts both.
        if (tete->DonneNombre() == 2 && EstLexie(dependant, lexie::toi)) return false;
        if (tete->DonneNombre() == 1 && Noyau(dependant)->EstLexie365_1167_366()) return false;
    }
    return true;
}

bool AjouteMarqueSelonFilsGauches(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || tete->DonneNoyau() == nullptr) return false;
    // One of the two marks is enough: the head was settled earlier, and the dependant is not
    // compared with it again.
    if (tete->AMarque(0x4) || tete->AMarque(0x8)) return true;
    for (const JeuLexies& jeu : kJeux) {
        if (!EstDuJeu(dependant, jeu)) continue;
        // One walk of the unskipped left children notes every clitic.
        uint8_t clitiques = 0;
        tete->UnFilsGaucheSatisfaitAvecCode(&NoteClitique, reinterpret_cast<ValeurArbre>(&clitiques));
        // The clitic of the subject's own set goes first. For a dependant of lexeme 202, a mask of
        // 3 (k225 and k337) gives 3 & 1 = 1 and mark 4; a mask of 2 gives 0 and falls to mark 8.
        // The result is then whether the head could take the mark.
        if ((clitiques & jeu.propre) != 0) return AjouteMarqueSiCompatible(4, tete);
        if (clitiques != 0) return AjouteMarqueSiCompatible(8, tete);
        // Without a clitic on the left there is nothing to mark, and the pair is admitted.
        return true;
    }
    // A dependant outside the four sets is admitted, and the head stays unmarked.
    return true;
}

bool VerifieSujetPronominal(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || tete->DonneNoyau() == nullptr) return false;
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr || mot->EstLexie(lexie::ySujet)) return false;
    // A word with this state bit follows a narrower path: the form with its determiner is admitted
    // at once, without the agreement test; a word that passes the refusals has its weight halved
    // and still has to agree with the verb.
    if (mot->AEtatBit2()) {
        if (Lexie252AvecDeterminant1072(dependant)) return true;
        if (mot->EstLexie(lexie::tu) || !mot->EstMarqueF() || mot->ANiveau1A4()) return false;
        PondereCandidat(50, true);
    }
    if (!EstVerbeFiniSimpleSansFilsDroit(tete, dependant) || !VerifieAccordSujetVerbe(tete, dependant)) return false;
    if (!NoyauEstLexie110Ou185(tete)) return true;
    // A participle further on makes a head of lexeme 110 or 185 a likely auxiliary, so the
    // candidate keeps 10 percent; together with the halving above that leaves 5. It is not
    // refused.
    PondereCandidat(10, dependant->ChercheMotSuivant(&MotEstParticipeSansAutreLecture, nullptr) != nullptr);
    return true;
}

bool DependantSansLexie202OuMarqueF(SArbre* /*tete*/, SArbre* dependant)
{
    const Mot* mot = Noyau(dependant);
    if (mot == nullptr) return false;
    // «je» is the one lexeme tested: it needs mark F, while other words pass without it.
    return !mot->EstLexie(lexie::je) || mot->EstMarqueF();
}

bool VerifieInterrogatif(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr || tete->DonneNoyau() == nullptr || Noyau(dependant) == nullptr)
        return false;
    // A node of category 348 must have a head word of category 41.
    if (dependant->DonneCategorie() == 348 && !EstCategorie(dependant, 41)) return false;
    if (EstCategorie(dependant, 127) && EstLexie1093PresentIndicatifPremierSingulier(tete)) {
        SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
        // The reduction to 75 percent applies when the verb already has a first person singular
        // pronoun as subject; without a subject child the weight is unchanged.
        PondereCandidat(75, sujet != nullptr && EstCategorie(sujet, 113) && sujet->DonnePersonnes() == 1 &&
                                sujet->DonneNombre() == 1);
    }
    if (!AjouteMarque0x8000EtCategorieVerbe(tete)) return false;
    // Category 469 is enough by itself. Another head needs both tests, and the second, which also
    // weighs, is asked after the first has held.
    if (tete->DonneCategorie() != 469 &&
        (!ADependant10OuParticipeCoordonne536(tete) || !PondereSujet469EtMarque64(tete)))
        return false;
    // The result of this marking is not read: a head that cannot take mark 16 is still admitted.
    if (EstLexie(dependant, 312) && EstLexie1043AvecSujetLexie200Singulier(tete)) AjouteMarqueSiCompatible(16, tete);
    return true;
}

bool VerifieNomPropre407ApresVerbe(SArbre* tete, SArbre* dependant, SArbre* autre, bool option)
{
    if (tete == nullptr || dependant == nullptr || autre == nullptr || tete->DonneNoyau() == nullptr) return false;
    // One of the two marks must already be on the head; this function sets neither.
    if (!tete->AMarque(0x100) && !tete->AMarque(0x800)) return false;
    if (!VerbeLexie110AvecPronom150(tete, dependant, true, false, option)) return false;
    // The name must be of node category 407 with a head word of category 68, stand after the verb
    // and have no determiner.
    if (autre->DonneCategorie() != 407 || !SArbre::Precede(tete, autre) || !EstCategorie(autre, 68) ||
        autre->ADeterminant())
        return false;
    SArbre* introducteur = autre->DonneFilsGaucheDeFonction(227);
    // A name without a left child 227 is refused before the proper name test, which needs that
    // child as its introducer.
    return introducteur != nullptr && EstNomPropreAdmis(autre, introducteur, false);
}
