/*
 * Imposes moods and tenses on the verbs of a parsed sentence, composes the remarks that go with
 * them, and recognises the constructions that call for them by testing lexemes, categories and
 * child functions. Each operation checks its nodes first, then reads the mood and tense masks, and
 * only then changes the verb or signals. A remark is assembled piece by piece in a local context,
 * so the order of the composing calls is the order of the text. Masks compared with == demand a
 * settled reading, while & accepts one that is still ambiguous.
 */
#include "engine/diagnostics/ModesEtTempsConstructions.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/OutilsModes.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/donnees/MessagesModes.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using namespace outils_modes;
using namespace outils_noeud;

namespace {

// The bit of a function's flag word that links an infinitive to the verb
// above it; function 270 (the subject) never does.
constexpr uint16_t kDrapeauChaineInfinitive = 2;
// Function codes beyond the flag table read as "flag clear".
constexpr uint16_t kNbFonctions = 300;

// The range test comes first, so the flag table is not consulted for a code of 300 or more.
bool EstDansChaineInfinitive(uint16_t fonction)
{
    return fonction < kNbFonctions && fonction != fonction::sujet &&
           (DonneDrapeauxFonction(fonction) & kDrapeauChaineInfinitive) != 0;
}

// "\vGx\vg " for the participle's child of function 48 when there is one.
void AjouteFils48(typContexte& contexte, SArbre* x)
{
    if (x != nullptr) ComposeMotSuiviDUnBlanc(contexte, x);
}

}  // namespace

void PondereRacineDuLien(SArbre* noeud, const typLien* lien, int pourcentage)
{
    // Each step up replaces the candidate, so the node of the topmost link wins over the starting
    // node. If that link has no node, nothing is weighted.
    SArbre* racine = noeud;
    for (const typLien* l = lien; l != nullptr; l = l->monLienParent) racine = l->monNoeud;
    if (racine == nullptr) return;
    const typCadreNoeud cadre{nullptr, racine, 0, 0};
    AppliquePourcentagePoidsDernierNoeud(nullptr, &cadre, pourcentage);
}

// Both a missing head word and a missing infinitive give an empty string, so the result can go to
// a composer without a null test.
const char* InfinitifDuNoyau(SArbre* noeud)
{
    Mot* mot = Noyau(noeud);
    const char* forme = mot != nullptr ? mot->DonneInfinitif(nullptr) : nullptr;
    return forme != nullptr ? forme : "";
}

void ImposeFutur(SArbre* verbe, bool avecErreur)
{
    // The tense is compared whole: a verb ambiguous between present and future (1 + 4 = 5) is
    // still reduced to 4 and gets its remark.
    if (!AvecNoyau(verbe) || verbe->DonneTemps() == 4) return;
    verbe->ImposeMode(1);
    verbe->ImposeTemps(4);
    typContexte contexte;
    if (avecErreur) {
        ComposeFuturRequis(contexte);
        SignaleAvecValeurs(verbe, kFuturRequis, contexte);
    } else {
        ComposeFuturSuggere(contexte);
        SignaleAvecValeurs(verbe, kFuturSuggere, contexte);
    }
}

void SignalePasseAnterieurOuConditionnel(SArbre* verbe, SArbre* auxiliaire, bool conditionnel)
{
    if (!AvecNoyau(verbe) || !AvecNoyau(auxiliaire)) return;
    SArbre* x = verbe->DonneFilsDeFonction(fonction::auxiliaireDuParticipe);
    typContexte contexte;
    ComposePasseAnterieurDebut(contexte, auxiliaire);
    // The child of function 48 is written twice, once in each quoted form of the verb group, and
    // each time is skipped when absent.
    AjouteFils48(contexte, x);
    ComposePasseAnterieurMilieu(contexte, verbe, InfinitifDuNoyau(verbe), conditionnel ? "aurait" : "avait");
    AjouteFils48(contexte, x);
    ComposePasseAnterieurFin(contexte, verbe, auxiliaire);
    SignaleAvecValeurs(auxiliaire, kPasseAnterieurDebut, contexte);
}

void SignaleAccentCirconflexeConditionnel(SArbre* verbe, SArbre* auxiliaire, bool conditionnel)
{
    if (!AvecNoyau(verbe) || !AvecNoyau(auxiliaire)) return;
    // The replacement follows both the auxiliary and the flag: être with `conditionnel` gives
    // «serait», and any other auxiliary without it gives «avait».
    const char* remplacant = EstLexie(auxiliaire, lexie::etre) ? (conditionnel ? "serait" : "était"_mr)
                                                               : (conditionnel ? "aurait" : "avait");
    SArbre* x = verbe->DonneFilsDeFonction(fonction::auxiliaireDuParticipe);
    typContexte contexte;
    ComposeAccentCirconflexeDebut(contexte, auxiliaire, verbe, remplacant);
    AjouteFils48(contexte, x);
    ComposeAccentCirconflexeFin(contexte, verbe);
    SignaleAvecValeurs(auxiliaire, kAccentCirconflexeDebut, contexte);
}

void SignaleConditionnelApresImparfait(SArbre* noeud, const typLien* /*lien*/, SArbre* autre)
{
    SArbre* a = AvecNoyau(noeud) ? noeud->DonneNoeudVerbal() : nullptr;
    SArbre* b = AvecNoyau(autre) ? autre->DonneNoeudVerbal() : nullptr;
    if (!AvecNoyau(a) || !AvecNoyau(b)) return;
    // The imparfait may be one of several readings of the first verb, but the second must be a
    // settled future: tenses 3 and 4 qualify, 2 and 5 do not.
    if ((a->DonneTemps() & 2) == 0 || b->DonneTemps() != 4) return;
    b->ImposeMode(4);
    typContexte contexte;
    ComposeConditionnelApresImparfait(contexte, a);
    SignaleAvecValeurs(b, kConditionnelApresImparfait, contexte);
}

void ImposeIndicatif(SArbre* noeud, bool& change)
{
    if (!AvecNoyau(noeud)) return;
    const uint16_t m = noeud->DonneModes();
    if (m == 1 || m == 4 || m == 16) return;
    // Mood 3 is narrowed to 1 silently because the indicative was already possible; mood 2 becomes
    // 1 and sets `change`. The flag is not cleared here, so the caller must initialise it.
    if ((m & 1) == 0) change = true;
    noeud->ImposeMode(1);
}

void ImposeSubjonctif(SArbre* noeud, bool& change)
{
    if (!AvecNoyau(noeud)) return;
    const uint16_t m = noeud->DonneModes();
    if (m == 2) return;
    // Mood 3 becomes 2 silently, and mood 1 becomes 2 with `change` set. The conditional and the
    // infinitive have no exemption here, unlike in ImposeIndicatif.
    if ((m & 2) == 0) change = true;
    noeud->ImposeMode(2);
}

bool ChaineInfinitiveAIndicateurs(uint64_t masque, const typLien* lien)
{
    // Only a settled infinitive starts the climb; mood 17, for example, is refused.
    if (lien == nullptr || Modes(lien->monNoeud) != 16) return false;
    // The function of the first link decides every step of the climb.
    const uint16_t f = lien->maFonction;
    const typLien* l = lien;
    while (EstDansChaineInfinitive(f)) {
        l = l->monLienParent;
        if (l == nullptr || l->monNoeud == nullptr) return false;
        // The mark is tested before the mood, so a finite verb that carries it still counts,
        // although the climb could not continue beyond that verb. Since `f` does not change, the
        // loop ends only on a marked node, a node that is not an infinitive, or the top of the
        // chain.
        if (l->monNoeud->AMarque(masque)) return true;
        if (Modes(l->monNoeud) != 16) return false;
    }
    return false;
}

void LitMarquesSubordonnee(SArbre* noeud, const typLien* lien, bool& negatif, bool& interrogatif, bool& imperatif)
{
    if (noeud == nullptr) {
        // `imperatif` is left untouched here too, so a value set by the caller survives a null
        // node.
        negatif = interrogatif = false;
        return;
    }
    negatif = noeud->AMarque(0x100) || ChaineInfinitiveAIndicateurs(0x100, lien);
    interrogatif = noeud->AMarque(0x1000) || ChaineInfinitiveAIndicateurs(0x1000, lien);
    if (Modes(noeud) == 8) imperatif = true;
}

bool AbaissePoidsImparfaitSansAuxiliaire(SArbre* gouverneur, SArbre* noeud, const typLien* lien)
{
    if (!AvecNoyau(gouverneur) || gouverneur->DonneAuxiliaire() != nullptr) return false;
    // The tense must be exactly 2; an ambiguous 3 leaves the weight alone. The weight that changes
    // is that of the root above the node, not the node's own.
    if (Temps(noeud) != 2) return false;
    PondereRacineDuLien(noeud, lien, 35);
    return true;
}

bool EstPasseSimplePersonne4Lexie110(SArbre* noeud, SArbre* verbe)
{
    // The masks are compared whole, so a verb that could also be read in another tense, mood or
    // person is refused.
    return AvecNoyau(noeud) && AvecNoyau(verbe) && verbe->DonneTemps() == 8 && verbe->DonneModes() == 1 &&
           verbe->DonnePersonnes() == 4 && verbe->DonneNombre() == 1 && noeud->EstFormeComposee() &&
           EstLexie(verbe, lexie::avoir);
}

bool EstConstructionLexie320(SArbre* noeud, bool b)
{
    if (!EstLexie(noeud, lexie::savoir) || Fils(noeud, 77) == nullptr) return false;
    if (!EstLexie(FilsDroit(noeud, fonction::objetDirect), 719)) return false;
    if (Fils(noeud, 59) != nullptr || Fils(noeud, fonction::complementDeTemps) != nullptr) return false;
    // `b` splits one construction in two: true asks for a right child of function 78 in category
    // 424, false for its absence. The two calls can therefore never both succeed on the same node.
    const bool r = DeCategorie(FilsDroit(noeud, 78), {424});
    return b ? r : !r;
}

bool EstLexie1166AuxiliaireAuFutur(SArbre* noeud, bool b)
{
    // Region 3 closes only the `b` variant. A caller that tries true and then false still reaches
    // the second form there.
    if (b && DonneReglagesPredicats().auteur.region == 3) return false;
    if (!EstLexie(noeud, lexie::vouloir)) return false;
    SArbre* complement = FilsDroit(noeud, fonction::objetDirect);
    if (!AvecNoyau(complement) || !complement->EstVerbe() || (complement->DonneModes() & 16) == 0) return false;
    if (noeud->DonneCategorie() == 489) return false;
    SArbre* auxiliaire = noeud->DonneAuxiliaire();
    // The future indicative is looked for on the auxiliary, so a simple form of the verb does not
    // match.
    return (Modes(auxiliaire) & 1) != 0 && (Temps(auxiliaire) & 4) != 0;
}

bool EstPropositionLexie976Ou284(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !SujetEstPronom113PremierePersonneSingulier(noeud)) return false;
    SArbre* f66 = FilsGauche(noeud, 66);
    // The lexeme may be the child of function 66 itself (976) or may introduce it as a left child
    // of function 223. The second route, through function 57, also demands a compound form.
    if (f66 != nullptr && (EstLexie(f66, 976) || EstLexie(FilsGauche(f66, 223), lexie::pour))) return true;
    SArbre* f57 = FilsGauche(noeud, 57);
    return f57 != nullptr && EstLexie(FilsGauche(f57, 223), lexie::pour) && f57->EstFormeComposee();
}

bool EstLexie189AvantLexie715(SArbre* noeud, SArbre* autre)
{
    return EstLexie(noeud, lexie::faire) && EstLexie(autre, 715);
}

bool NoeudEstVerbeAuConditionnel(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->EstVerbe() && noeud->DonneModes() == 4;
}

bool NoeudEstInfinitifOuCategorie469(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->EstVerbe() && (noeud->DonneModes() == 16 || noeud->DonneCategorie() == 469);
}

bool MotEstLexie110AuSubjonctif(const Mot* mot)
{
    // A bit test: a form that is both indicative and subjunctive (mood 3) matches as well.
    return mot != nullptr && MotEstLexie110(mot) && (mot->DonneModes() & 2) != 0;
}
