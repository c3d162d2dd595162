// The node callback of the final walk of the sentence passes: for each
// visited node, in a fixed order, the pronouns that stand for others, the
// clause mood, the usage remarks of the head word, the preposition before a
// place name, the node rules, the particular agreements and numbers, the
// hyphens of the head word, the verb's mood and tense, the agreement of a
// dependant with its governor and the rectified spelling. The order is the
// order in which a node's detections reach its head word.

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
#include "engine/diagnostics/VerificationGens.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/LiensPartages.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/Mot.h"

// The operations under their names here: Mot::ATraitSemantiqueDUnSens is
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::NoyauAIndicateurs33A36
// is Mot::AIndicateurs33A36 of the head word. The hyphens of numerals are the
// number-node walk's (NombresNoeud.cpp).

using outils_noeud::AvecNoyau;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Parmi;

namespace {

SArbre* Parent(const typLien* lien)
{
    return lien->monLienParent != nullptr ? lien->monLienParent->monNoeud : nullptr;
}

// The categories of the words that «entre» may govern as a plural
// complement.
bool EstComplementPossibleDeEntre(uint16_t k)
{
    return k == 45 || (k >= 67 && k <= 76) || k == 84 || (k >= 87 && k <= 91) || (k >= 108 && k <= 150) || k == 440;
}

// The particular agreements and numbers of the node (at most one of the
// chain of the coordinated numeral, the numeral of lexeme 506 or 356 and the
// quantity of category 76).
void VerifieNombresParticuliers(SArbre* n, const typLien* lien, uint16_t categorie)
{
    const Mot* w = n->DonneNoyau();
    if (w->EstLexie(1137) && (lien->maFonction == 14 || lien->maFonction == 179)) {
        // (The gender that the context demands of a coordinated «un».)
    } else if (categorie == 73) {
        // (The number that the context demands of a coordinated numeral.)
    } else if (NoyauEstLexie506Ou356(n)) {
        VerifieAccordNumeral(lien);
    } else if (categorie == 76) {
        VerifiePlurielPuisquIlYEnA(lien);
    }
}

bool AdmetSingulier(SArbre* n)
{
    return (n->DonneNombre() & 1) != 0;
}

// Whether the agreement of a dependant with its governor is checked: never
// for function 260; for function 82 only an adjective governor and a
// dependant of node category 345, 346 or 347; for a determiner (110), not
// before a date, a number or a figure, a governor of category 535 or with a
// child 233, a cardinal or a preposition as determiner, nor a coordinated
// governor; for an epithet or a qualifier (137, 138), not when the governor
// has a child 184, nor a plural dependant after «des plus / des moins»
// (left child 23), nor a dependant with a left child 72, nor a pronoun of
// category 112 on a light tree. The tests these functions take from the
// rules' other conditions, which are not written yet, leave the functions
// 197 and 234 unchecked, and a coordinated dependant of a plural governor
// whose conjuncts all admit the singular.
bool AccordDuLienEstAVerifier(SArbre* d, const typLien* lien, SArbre* g, bool x)
{
    if (!AvecNoyau(g)) return false;
    const uint16_t f = lien->maFonction;
    // A coordinated dependant of a plural governor whose conjuncts all admit
    // the singular: the plural may come from the coordination itself; the
    // rules' tests that tell these apart are not written, so it is left.
    if (const Coordonnant* k = outils_noeud::CommeCoordination(d);
        k != nullptr && g->DonneNombre() == 2 && k->TousCoordonnesSatisfont(&AdmetSingulier))
        return false;
    const uint16_t kd = d->DonneNoyau()->DonneCategorie();
    SArbre* verbe222 = FilsGauche(g, 222);
    if (verbe222 != nullptr && AvecNoyau(verbe222) && verbe222->DonneNoyau()->DonneCategorie() == 151) return false;
    switch (f) {
        case 82: return g->DonneNoyau()->DonneCategorie() == 51 && Parmi(d->DonneCategorie(), {345, 346, 347});
        case 110:
            if (g->EstCoordination() || FilsGauche(g, 197) != nullptr || FilsGauche(g, 116) != nullptr ||
                FilsGauche(g, 233) != nullptr || g->DonneCategorie() == 535)
                return false;
            if (FilsDroit(d, 156) != nullptr && d->DonneNoyau()->ATrait(1081)) return false;
            if (d->EstCardinalPluriel() || kd == 71 || kd == 76 || kd == 6 || NoyauEstLexie506Ou356(g)) return false;
            return true;
        case 137:
        case 138: {
            if (f == 137 && !x && kd == 112) return false;
            if (g->DonneFilsDeFonction(184) != nullptr || FilsGauche(d, 72) != nullptr) return false;
            SArbre* q = FilsGauche(d, 23);
            if (d->DonneNombre() == 2 && (outils_noeud::EstLexie(q, 608) || outils_noeud::EstLexie(q, 606)))
                return false;
            return true;
        }
        default: return false;
    }
}

}  // namespace

void AppliqueParcoursFinal(SArbre* n, const typLien* lien, bool x)
{
    if (lien == nullptr || !AvecNoyau(n) || n->DonneNoyau()->AIndicateurs33A36()) return;
    ServicesReglesPhrase& regles = DonneServicesReglesPhrase();
    SArbre* const p = Parent(lien);
    // The head word is read again at each step: a builder may replace it.
    auto tete = [n] { return n->DonneNoyau(); };
    regles.VerifiePronomsRepresentants(lien, x, false);
    if (n->EstVerbe() && n->DonneModes() != 32 && n->DonneModes() != 16) VerifieModeDeLaProposition(lien, x);
    tete()->SignaleRemarquesDUsage(lien, false);
    if (tete()->DonneCategorie() == 68) {
        if (tete()->ATrait(1215) || tete()->ATrait(1216) || tete()->ATrait(1217))
            SignalePlurielNomPropre(tete());
        else if (tete()->ATraitSemantiqueQualifie(1677, 0))
            VerifiePrepositionDeLieu(lien);
    }
    AppliqueReglesDeNoeud(n, lien, x);
    const uint16_t categorieNoeud = n->DonneCategorie();
    if (categorieNoeud == 133) SignaleToutFemininPluriel(lien);
    if (x && categorieNoeud == 246) VerifieQuelOuQuiQueCeSoit(n);
    if (tete()->EstLexie(514)) SignaleChatainsPluriel(tete());
    if (tete()->EstLexie(642) && p != nullptr && lien->maFonction == 223 && !p->EstCoordination() && AvecNoyau(p) &&
        EstComplementPossibleDeEntre(p->DonneNoyau()->DonneCategorie()))
        VerifiePrepositionComplementPluriel(n, p);
    if (categorieNoeud == 366) SignaleTelQueParticipe(lien);
    VerifieNombresParticuliers(n, lien, tete()->DonneCategorie());
    // «gens» again (the second walk's corrections in place), and the
    // gender or number that a chain of links of functions 14 and 179 takes
    // from the node above it.
    if (tete()->EstLexie(711)) VerifieGens(n);
    if (tete()->EstLexie(1137) && (lien->maFonction == 14 || lien->maFonction == 179))
        ImposeGenreDuCoordonne(lien);
    else if (tete()->DonneCategorie() == 73)
        ImposeNombreDuCoordonne(lien);
    regles.VerifiePronomsRepresentants(lien, x, true);
    if (PermetVerificationTraitDUnion(lien, x)) tete()->VerifieTraitDUnion(lien, n, x);
    if (tete()->DonneCategorie() == 151 || categorieNoeud == 206) RegleModeEtTempsDuVerbe(lien);
    if (categorieNoeud == 405 || (categorieNoeud == 378 && n->IntroducteurEstDeCategorie(6)))
        VerifieLienMarque0x20(lien, p);
    if (p != nullptr && Parmi(lien->maFonction, {82, 110, 137, 138, 197, 234, 260}) &&
        AccordDuLienEstAVerifier(n, lien, p, x))
        VerifieAccordDuDependant(n, lien);
    if (tete()->ATrait(2678)) tete()->SignaleGraphieRectifiee();
}

void VerifieNoeudDernierePasse(SArbre* noeud, const typCadreNoeud* cadre, bool passe)
{
    if (noeud == nullptr || cadre == nullptr) return;
    const LiensDeCadre liens(cadre);
    AppliqueParcoursFinal(noeud, liens.DonneLien(), passe);
}
