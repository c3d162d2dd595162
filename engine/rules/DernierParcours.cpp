// The node callback of the final walk of the sentence passes: for each
// visited node, in a fixed order, the pronouns that stand for others, «gens»,
// the clause mood, the usage remarks and homonym genders of the head word,
// the preposition before a place name, the capitals, the cooccurrence
// alerts, the node rules, «entre», the particular agreements
// and numbers, agreement across «ou», the hyphens of the head word, the
// invariable past participles, the verb's mood and tense, the agreement of
// a dependant with its governor and the rectified spelling. The order is
// the order in which a node's detections reach its head word.

#include "engine/diagnostics/AccordsParticuliers.h"
#include "engine/diagnostics/ConcessivesEtDependants.h"
#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/ModeDeLaProposition.h"
#include "engine/diagnostics/ModesDesPropositions.h"
#include "engine/diagnostics/NombresComposes.h"
#include "engine/diagnostics/NombresPremierParcours.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/PrepositionsDeLieu.h"
#include "engine/diagnostics/PronomsRepresentants.h"
#include "engine/diagnostics/ReglesDeNoeud.h"
#include "engine/diagnostics/RemarquesConstructions.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/diagnostics/VerificationGens.h"
#include "engine/diagnostics/donnees/ParcoursFinal.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesForces.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/LiensPartages.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/rules/VerificationMajuscule.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::NoyauAIndicateurs33A36
// is Mot::AIndicateurs33A36 of the head word. The hyphens of numerals are the
// number-node walk's (NombresNoeud.cpp).

using outils_noeud::AvecNoyau;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

// The agreement the context demands of the node (the first that applies:
// the gender of a coordinated «un» of lexeme 1137 under a chain of links of
// functions 14 and 179, the number of a coordinated numeral, the numeral of
// lexeme 506 or 356, the quantity of category 76).
void VerifieNombresParticuliers(SArbre* n, const typLien* lien, uint16_t categorie)
{
    const Mot* w = n->DonneNoyau();
    if (w->EstLexie(lexie::unNombre) && (lien->maFonction == 14 || lien->maFonction == 179)) {
        ImposeGenreDuCoordonne(lien);
    } else if (categorie == 73) {
        ImposeNombreDuCoordonne(lien);
    } else if (NoyauEstLexie506Ou356(n)) {
        VerifieAccordNumeral(lien);
    } else if (categorie == 76) {
        VerifiePlurielPuisquIlYEnA(lien);
    }
}

// The lexical categories of a nominal word that «entre» governs: its
// complement then is a plural.
bool EstComplementNominalDeEntre(uint16_t k)
{
    return k == 45 || (k >= 67 && k <= 76) || k == 84 || (k >= 87 && k <= 91) || (k >= 108 && k <= 150) || k == 440;
}

bool EstCoordination(SArbre* n)
{
    return n->EstCoordination();
}

// The calques of «entre» with an age: «être âgés entre 20 et 30 ans»
// (message A, on the grandparent «âgé») and «entre 20 et 30 ans» (message
// B). Both open a style they close later, which the message catalogue
// refuses: they are composed here.
constexpr ValeursDetection kCalqueAgeEntre{12, 2, 99, 273, 1, 0};
constexpr ValeursDetection kCalqueEntreAns{12, 0, 99, 273, 1, 0};

void ComposeCalqueAgeEntre(typContexte& c, SArbre* grandParent, SArbre* parent)
{
    c.AjouteTexte("\vGEtre ");
    c.AjouteMot(grandParent, 1);
    c.AjouteTexte(" ");
    c.AjouteMot(parent, 7);
    c.AjouteTexte(" constitue un calque de l’anglais. En français, on dira plutôt "_mr);
    c.AjouteMot(grandParent, 1);
    c.AjouteTexte("\vG de x à y ans\vg."_mr);
}

void ComposeCalqueEntreAns(typContexte& c, SArbre* parent)
{
    c.AjouteTexte("Si ");
    c.AjouteMot(parent, 7);
    c.AjouteTexte(" signifie \vGâgé(es) "_mr);
    c.AjouteMot(parent, 7);
    c.AjouteTexte(", il s’agit d’un calque de l’anglais. En français, on dira plutôt \vGâgé(es) de x à y ans.\vg"_mr);
}

// «entre» (lexeme 642) introducing its parent (function 223): the calque of
// an age («entre 20 et 30 ans», the parent «an» with a coordinated
// determiner), then a nominal parent goes to the plural-complement rule,
// and any other parent without a coordinated right child gets the remark
// that «entre» introduces two elements.
void VerifieEntre(SArbre* n, const typLien* lien, SArbre* p)
{
    if (!AvecNoyau(p) || lien->maFonction != 223 || p->EstCoordination()) return;
    const Mot* wp = p->DonneNoyau();
    if (NoyauEstLexie407Ou237AvecDeterminantCardinal(p) && wp->EstLexie(lexie::an) &&
        FilsGauche(p, fonction::determinant) != nullptr && FilsGauche(p, fonction::determinant)->EstCoordination() &&
        DonneReglagesPredicats().expressionsAnglaises.alerterCalques != 0) {
        SArbre* g = lien->monLienParent->DonneParent();
        typContexte contexte;
        if (!AvecNoyau(g)) {
            ComposeCalqueEntreAns(contexte, p);
            SignaleAvecValeurs(n, kCalqueEntreAns, contexte);
        } else if (Parmi(lien->monLienParent->maFonction, {85, 82}) && g->DonneNombre() == 2) {
            if (g->DonneNoyau()->EstLexie(390)) {
                ComposeCalqueAgeEntre(contexte, g, p);
                SignaleAvecValeurs(n, kCalqueAgeEntre, contexte);
            } else {
                ComposeCalqueEntreAns(contexte, p);
                SignaleAvecValeurs(n, kCalqueEntreAns, contexte);
            }
        }
    }
    if (EstComplementNominalDeEntre(wp->DonneCategorie())) {
        VerifiePrepositionComplementPluriel(n, p);
    } else if (!p->UnFilsDroitSatisfaitDansSousArbre(&EstCoordination)) {
        typContexte contexte;
        ComposeEntreDeuxElements(contexte);
        SignaleAvecValeurs(n, kEntreDeuxElements, contexte);
    }
}

// The cooccurrence alerts: those of an adjective's lexeme over its right
// dependants, else those of a verb's cooccurrence candidates, unless
// «être» (lexeme 391) stands with a child 35, as the infinitive of
// lexeme 1166 or as a category 424 under lexeme 290 (function 78).
void VerifieAlertes(SArbre* n, const typLien* lien, SArbre* p, bool x)
{
    // The walk's link is the walk's own; the alerts read it only.
    auto* cellule = const_cast<typLien*>(lien);
    Mot* w = n->DonneNoyau();
    const bool adjectif = w->DonneCategorie() == 51;
    if (!adjectif && !n->EstVerbe()) return;
    const bool niveau1 = ForceOuPermetReglesNiveau1(x);
    if (niveau1 && adjectif && !n->SansFilsDroit(false)) {
        w->VerifieAlertesAdjectif(cellule);
        return;
    }
    bool marque = false;
    const bool fils74 =
        n->DonneFilsDroitDeFonctionEtMarques(fonction::objetDirect, &marque, nullptr, nullptr, nullptr) != nullptr &&
        marque;
    if (!(niveau1 || fils74) || !n->EstVerbe()) return;
    if (w->EstLexie(391)) {
        if (n->DonneFilsDeFonction(35) != nullptr) return;
        if (p != nullptr &&
            ((lien->maFonction == fonction::objetDirect && outils_noeud::EstLexie(p, lexie::vouloir)) ||
             (n->DonneCategorie() == 424 && lien->maFonction == 78 && outils_noeud::EstLexie(p, lexie::prier))))
            return;
    }
    n->VerifieAlertesCooc(cellule);
}

// A cardinal in words (category 69 or 71) above one whose head word admits
// both numbers takes the plural.
void AccordeCardinalEnLettres(SArbre* n)
{
    const uint16_t k = n->DonneNoyau()->DonneCategorie();
    if ((k == 69 || k == 71) && n->DonneNombreMotNoyau() == 3) {
        const int64_t v = n->DonneValeurNombre();
        if (v != SArbre::kSansValeur && v > 1) AccordeEnNombre(n, 2, true);
    }
}

// A node of category 536 under function 12 takes the number of its parent
// (unless the parent admits both), explained.
void AccordeNombreAuParent(SArbre* n, const typLien* lien, SArbre* p)
{
    if (n->DonneCategorie() != 536 || lien->maFonction != 12 || !AvecNoyau(p)) return;
    const uint16_t nombre = p->DonneNombre();
    if (nombre == n->DonneNombre() || nombre == 3) return;
    AccordeEnNombre(n, static_cast<uint8_t>(nombre), false);
    typContexte contexte;
    ComposeNombreDuParent(contexte, n, nombre == 2 ? "pluriel" : "singulier");
    SignaleAvecValeurs(n, kNombreDuParent, p->DonneNoyau()->EstLexie(lexie::il) ? 422 : 346, contexte);
}

bool EstDeterminant(Mot* mot, void*)
{
    return MotEstDeterminant(mot);
}

// A past participle that never agrees (of category 205 whose verb's
// participle is invariable, or «été», lexeme 185 of category 207) written
// in the feminine or the plural: the node takes the masculine singular;
// after a determiner the word may be a noun, otherwise the participle is
// confused with another word.
void VerifieParticipeInvariable(SArbre* n)
{
    Mot* w = n->DonneNoyau();
    const uint16_t k = w->DonneCategorie();
    if (!((k == 205 && w->AParticipeInvariable(false)) || (k == 207 && w->EstLexie(lexie::etre)))) return;
    // The lexicon writes an invariable participle («nui», «semblé») of both
    // genders and numbers: only a form that cannot be masculine singular
    // (a gender or a number without bit 1) is one that agrees.
    const uint16_t genre = w->DonneGenre();
    const uint16_t nombre = n->DonneNombreMotNoyau();
    if (!((genre != 0 && (genre & 1) == 0) || (nombre != 0 && (nombre & 1) == 0))) return;
    AccordeEnGenre(n, 1, false);
    AccordeEnNombre(n, 1, false);
    typContexte contexte;
    if (w->ChercheMotPrecedent(&EstDeterminant, nullptr) != nullptr) {
        const char* dico = DonneReglagesPredicats().majuscules.proposerDicoPerso != 0
                               ? "Si c’est le cas, veuillez l’entrer comme tel dans votre dictionnaire personnel. "_mr
                               : "Si tel n’est pas le cas, vérifiez l’orthographe de ce mot. "_mr;
        ComposeParticipeCommeNom(contexte, n, dico, n);
        SignaleAvecValeurs(n, kParticipeCommeNom, contexte);
    } else if (n->AMarque(0x800)) {
        ComposeParticipeInvariable(contexte, n);
        SignaleAvecValeurs(n, kParticipeInvariable, contexte);
    } else {
        char tampon[Mot::kTailleTamponTexte];
        tampon[0] = 0;
        const char* infinitif = w->DonneInfinitif(tampon);
        ComposeParticipeInvariableConfondu(contexte, n, infinitif != nullptr ? infinitif : "");
        SignaleAvecValeurs(n, kParticipeInvariable, contexte);
    }
}

}  // namespace

void AppliqueParcoursFinal(SArbre* n, const typLien* lien, bool x)
{
    if (lien == nullptr || !AvecNoyau(n) || n->DonneNoyau()->AIndicateurs33A36()) return;
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    SArbre* const p = lien->DonneParent();
    // The head word is read again at each step: a builder may replace it.
    auto tete = [n] { return n->DonneNoyau(); };
    regles.VerifiePronomsRepresentants(lien, x, false);
    // «gens» again (the second walk's corrections in place).
    if (tete()->EstLexie(lexie::gens)) VerifieGens(n);
    if (n->EstVerbe() && n->DonneModes() != 32 && n->DonneModes() != 16) VerifieModeDeLaProposition(lien, x);
    // (The agreement marks of «fait» or «laissé» before an infinitive go
    // to the second feature set of the word, which the words do not keep:
    // there is nothing to mark.)
    tete()->SignaleRemarquesDUsage(lien, false);
    VerifieGenreDesHomonymes(n, lien);
    if ((lien->mesDrapeaux & 0x4) != 0 && p != nullptr) SignaleRemarquesDeCooccurrence(n, lien);
    if (tete()->DonneCategorie() == 68) {
        if (tete()->ATrait(1215) || tete()->ATrait(1216) || tete()->ATrait(1217))
            SignalePlurielNomPropre(tete());
        else if (tete()->ATraitSemantiqueQualifie(1677, 0))
            VerifiePrepositionDeLieu(lien);
    }
    // The capitals of a word whose capital is not settled yet (indicator
    // 16), then the capital by its sense (the lexicon gives neither the
    // traits 303, 304 and 306 nor the sense texts yet: that rule is silent).
    if (!tete()->AIndicateurs(16)) {
        VerifieMajuscule(n, lien, x);
        VerifieMajusculeSelonSens(n, lien);
    }
    VerifieAlertes(n, lien, p, x);
    AppliqueReglesDeNoeud(n, lien, x);
    const uint16_t categorieNoeud = n->DonneCategorie();
    if (categorieNoeud == 133) SignaleToutFemininPluriel(lien);
    if (x && categorieNoeud == 246) VerifieQuelOuQuiQueCeSoit(n);
    if (tete()->EstLexie(lexie::chatain)) SignaleChatainsPluriel(tete());
    if (tete()->EstLexie(lexie::entre) && p != nullptr) VerifieEntre(n, lien, p);
    if (categorieNoeud == 366) SignaleTelQueParticipe(lien);
    VerifieNombresParticuliers(n, lien, tete()->DonneCategorie());
    AccordeCardinalEnLettres(n);
    if (lien->maFonction == 99) VerifieAccordAvecOu(lien);
    AccordeNombreAuParent(n, lien, p);
    regles.VerifiePronomsRepresentants(lien, x, true);
    if (PermetVerificationTraitDUnion(lien, x)) tete()->VerifieTraitDUnion(lien, n, x);
    VerifieParticipeInvariable(n);
    if (tete()->DonneCategorie() == 151 || categorieNoeud == 206) RegleModeEtTempsDuVerbe(lien);
    if (categorieNoeud == 405 || (categorieNoeud == 378 && n->IntroducteurEstDeCategorie(6)))
        VerifieLienMarque0x20(lien, p);
    if (p != nullptr && Parmi(lien->maFonction, {82, 110, 137, 138, 197, 234, 260}) &&
        DoitVerifierAccordDuLien(n, lien, x))
        VerifieAccordDuDependant(n, lien);
    if (tete()->ATrait(2678)) tete()->SignaleGraphieRectifiee();
}

void VerifieNoeudDernierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr) return;
    const LiensDeCadre liens(cadre);
    AppliqueParcoursFinal(noeud, liens.DonneLien(), passe);
}
