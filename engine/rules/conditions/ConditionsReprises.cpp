// The conditions of the detached noun phrase or pronoun beside a verb or a
// past participle: the person spoken to (functions 235, 283), the subject
// taken up (236, 258, 285), the theme (237) and the clitic complement taken
// up (255, 256, 257, 284).
//
// The operations under their names here: "between commas" is
// SArbre::EstDetache; the shared child first SArbre::EstPremierElement; a
// coordination of kind k SArbre::EstCoordinationDeSorteK; the node's flags
// 0x800 and 0x400 of its category word SArbre::EstFormeComposee and
// SArbre::ADeterminant; the second mark word SArbre::DonneMarquesEtat; the
// right subject from the verbal node SArbre::DonneFilsApresVerbe; "in
// degrees 1 to 4" Mot::ANiveau1A4. A missing node refuses the pair.

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/RefusDEmbleeConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using notation_conditions::AUnSens;
using notation_conditions::MotAvant;
using outils_noeud::AMarque;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FinitOuCommence;
using outils_noeud::Noyau;

// ---- The coordinated apostrophe. ----

bool EstPronom109OuPronom112Admis(SArbre* noeud)
{
    if (EstCategorie(noeud, 109) && !EstLexie(noeud, lexie::soi)) return true;
    if (noeud->DonneCategorie() != 112) return false;
    // Persons and number read as bit masks: 4 is the third person, 1 the singular, 2 the plural. A
    // 112 pronoun with person 4 and number exactly 1 must have a variable number; with number 3 it
    // passes without that test.
    if (noeud->DonnePersonnes() == 4 && noeud->DonneNombre() == 1) return noeud->EstNombreVariable();
    return true;
}

bool EstNonPronom109Semantique1645(SArbre* noeud)
{
    return outils_noeud::AvecNoyau(noeud) && !EstCategorie(noeud, 109) && AUnSens(noeud, 1645);
}

bool EstPronom109AvecRelative248(SArbre* noeud)
{
    return EstCategorie(noeud, 109) && noeud->DonneFilsDeFonction(248) != nullptr;
}

// True when the coordination can be addressed as one group. A node that is no coordination is
// refused first, so callers need not test for it. The strict flag only decides what a member with
// a relative clause does: refuse the whole, or weight it by 75. The conditions below pass true.
bool VerifieCoordinationApostrophe(SArbre* noeud, bool strict)
{
    Coordonnant* c = outils_noeud::CommeCoordination(noeud);
    if (c == nullptr) return false;
    // The kind and the members are checked only when the coordination is marked as having its
    // shared child first. It then needs a member that is an admitted pronoun and also one that is
    // not of category 109 but has the sense 1645.
    if (c->EstPremierElement()) {
        if (!c->EstCoordinationDeSorte4() && !c->EstCoordinationDeSorte8()) return false;
        if (!c->UnCoordonneSatisfait(&EstPronom109OuPronom112Admis) ||
            !c->UnCoordonneSatisfait(&EstNonPronom109Semantique1645))
            return false;
    }
    // A child of function 248 on the coordination itself refuses it whatever the flag says; only
    // one on a member depends on strict.
    if (c->DonneFilsDeFonction(248) != nullptr) return false;
    if (c->UnCoordonneSatisfait(&EstPronom109AvecRelative248)) {
        if (strict) return false;
        PondereCandidat(75, true);
    }
    return true;
}

// ---- The pronoun beside the verb. ----

bool VerifieApostropheVerbe(SArbre* verbe, SArbre* pronom, bool applique)
{
    if (!ADependant10OuParticipeCoordonne536(verbe)) return false;
    if ((pronom->DonneMarquesEtat() & 0x40) != 0) return false;
    const Mot* mot = Noyau(pronom);
    // A pronoun without a word of its own skips this veto and goes on to the agreement test.
    if (mot != nullptr && mot->EstMarque315()) return false;
    // The applique flag is simply handed on. The 235 conditions pass true, while Cond237Theme,
    // which only wants to know whether the pronoun could be an apostrophe, passes false.
    return VerifieAccordAvecPronomSujet(verbe, pronom, applique);
}

// The pronoun comes first and the verb second, the opposite of the head and dependant order in the
// conditions that call it.
bool VerifieReprisePronom(SArbre* pronom, SArbre* verbe)
{
    if (!EstLexie(pronom, lexie::nousClitique) && !EstLexie(pronom, 365) && !EstLexie(pronom, lexie::se)) return false;
    // The verb must be able to take mark 4, and this is tried before any agreement is checked. A
    // refusal for person or number below therefore comes after the attempt.
    if (!AjouteMarqueSiCompatible(4, verbe)) return false;
    // "se" and a verb whose mood is exactly 16 need no agreement with a subject, so both leave
    // before the comparison.
    if (EstLexie(pronom, lexie::se) || verbe->DonneModes() == 16) return true;
    SArbre* sujet = verbe->DonneFilsDeFonction(fonction::sujet);
    if (sujet != nullptr) {
        if (sujet->DonnePersonnes() != pronom->DonnePersonnes()) return false;
        // The plural bit is enough: a subject of number 2 or 3 passes and one of number 1 fails.
        // Without a subject, only the verb's person is compared and its number is not looked at.
        return (sujet->DonneNombre() & 2) != 0;
    }
    return verbe->DonnePersonnes() == pronom->DonnePersonnes();
}

// The arguments are not interchangeable. Persons must be equal, and differing numbers are excused
// only if a is "se", or if b is third person (4) and feminine (2). With a of number 1 and b of
// number 2, person 4, gender 2 the answer is true; with gender 1 it is false.
bool AccordPersonneNombre(SArbre* a, SArbre* b)
{
    if (a->DonnePersonnes() != b->DonnePersonnes()) return false;
    if (a->DonneNombre() != b->DonneNombre() && !EstLexie(a, lexie::se))
        return b->DonnePersonnes() == 4 && b->DonneGenre() == 2;
    return true;
}

bool MotQuantifieSingulierMasculin(const Mot* mot)
{
    if (mot == nullptr || !(MotEstDeterminantATrait1064(mot) || mot->EstLexie(lexie::unNombre))) return false;
    // The word only has to allow the singular, so number 3 passes, but its gender must be exactly
    // masculine. The node in EstSingulierMasculinQuantifie is held to more: its number must be
    // exactly 1.
    return (mot->DonneNombre() & 1) != 0 && mot->DonneGenre() == 1;
}

bool EstSingulierMasculinQuantifie(SArbre* noeud)
{
    return noeud->DonneNombre() == 1 && noeud->DonneGenre() == 1 && MotAvant<&MotQuantifieSingulierMasculin>(noeud);
}

bool EstFilsGaucheNonAdverbial(SArbre* noeud)
{
    return !outils_noeud::DeCategorie(noeud, {35, 36, 37, 207, 176});
}

// Used to find a left child that spoils the construction: true for whatever is neither a pronoun
// of these categories nor a node of category 176. A node without a word counts as no pronoun.
bool EstNonPronomNiGuillemet(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    return !(mot != nullptr && mot->EstCategorie108Ou146A150()) && noeud->DonneCategorie() != 176;
}

bool MotEstLexie117OuDeterminantDefini(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(lexie::cePronom) || MotEstDeterminantDefiniOuSingulier1064(mot));
}

bool VerifieRepriseApresVerbe(SArbre* verbe, SArbre* dependant)
{
    if (!VerifieVerbeFini(verbe, dependant)) return false;
    // A composed form is accepted only when the dependant has a right child of function 91.
    if (verbe->EstFormeComposee() && dependant->DonneFilsDroitDeFonction(91) == nullptr) return false;
    // For a mood of exactly 16 the dependant must be plural without doubt: number 2 passes, number
    // 3 does not. The following word must not be "ce" or a definite determiner either, and the
    // accepted pair is weighted by 85.
    if (verbe->DonneModes() == 16) {
        if (dependant->DonneNombre() != 2 ||
            notation_conditions::MotApres<&MotEstLexie117OuDeterminantDefini>(dependant))
            return false;
        PondereCandidat(85, true);
    }
    return true;
}

bool VerifieRepriseAvantVerbe(SArbre* verbe, SArbre* dependant)
{
    // A verb that already has children on its right can no longer take the repeated element on its
    // left.
    if (!verbe->SansFilsDroit(false)) return false;
    bool pondere = false;
    // Two ways in, each with its own reason for the weighting of 75. A dependant that passes
    // EstComplement91Lexie176 is weighted when it is not between commas. Any other needs a verb
    // that allows mood 16 and has only pronouns or 176 nodes on its left, and is weighted when its
    // number is exactly 1.
    if (EstComplement91Lexie176(dependant, true)) {
        pondere = !dependant->EstDetache();
    } else {
        if ((verbe->DonneModes() & 16) == 0 || verbe->UnFilsGaucheSatisfait(&EstNonPronomNiGuillemet)) return false;
        pondere = dependant->DonneNombre() == 1;
    }
    PondereCandidat(75, pondere);
    return true;
}

bool PondereSelonNombreReprise(SArbre* verbe, SArbre* dependant)
{
    const uint16_t nombre = dependant->DonneNombre();
    // The pronouns are tried in order: plural, then 148 singular, then 108 singular, and the first
    // found settles the weighting. A verb with both a plural and a singular one is thus judged by
    // the plural. Finding none refuses the pair.
    if (verbe->UnFilsGaucheSatisfaitCode(&EstPronomPluriel148_149Ou108)) {
        PondereCandidat(75, nombre == 1);
    } else if (!verbe->UnFilsGaucheSatisfait(&EstPronom148Singulier)) {
        if (!verbe->UnFilsGaucheSatisfaitCode(&EstPronom108SingulierHorsFonction263)) return false;
        PondereCandidat(nombre == 2 ? 25 : 50, true);
    } else {
        // A mismatch of number is weighted, not refused: a singular 148 with a dependant of number
        // 2 gets 75, while number 1 or 3 leaves the candidate as it is.
        PondereCandidat(75, nombre == 2);
    }
    return true;
}

bool PondereSelonMarquesReprise(SArbre* tete, SArbre* dependant)
{
    if (AMarque(tete, 0x10)) return false;
    // Number 2 or 3 is accepted here with no weighting. Cond285RepriseAvantParticipe208 admits
    // only number 2, so for that caller the mark 0x10 is the sole thing that can refuse, and the
    // rest of the method is not reached.
    if (dependant->DonneNombre() != 1) return true;
    SArbre* auxiliaire = tete->DonneFilsGaucheDeFonction(fonction::auxiliaireDuParticipe);
    // From here the dependant is exactly singular. One of these marks or traits gives 85; trait
    // 2681 counts only with the auxiliary "être". Without them a 208 head is refused and another
    // head is weighted by 65.
    if (AMarque(tete, 0x2) || (EstLexie(auxiliaire, lexie::etre) && outils_noeud::ATrait(tete, 2681)) ||
        outils_noeud::ATrait(tete, 2665) || outils_noeud::ATrait(tete, 2666)) {
        PondereCandidat(85, true);
        return true;
    }
    if (tete->DonneCategorie() == 208) return false;
    PondereCandidat(65, true);
    return true;
}

bool MotEstPreposition5(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(5, false);
}

// Works in two stages that can both weight the same candidate: first the subject, or its absence,
// then the numbers of the dependant and of the verbal node. A subject of category 276 with a
// singular dependant, for instance, gets 50 and then 75, 60 or 50. Refusals come only from the
// first part.
bool PondereSelonSujetReprise(SArbre* verbe, SArbre* dependant)
{
    // 1-3.
    if (AMarque(verbe, 0x10) || !EstComplement91Lexie176(dependant, false)) return false;
    SArbre* g = nullptr;
    if (!dependant->FonctionsFilsParmi(&g, nullptr, true, 91, 232)) return false;
    SArbre* s = verbe->DonneFilsDeFonction(fonction::sujet);
    SArbre* v = verbe->DonneNoeudVerbal();
    // Without a verbal node the number is 0, which neither equals 1 nor has the singular bit, so
    // the later tests treat it as not singular.
    const uint16_t nombreVerbal = v != nullptr ? v->DonneNombre() : 0;
    // 4-5.
    if (s != nullptr) {
        // Infinitive-like subjects skip the category vetoes, unless they are coordinated in the
        // way the second test describes. The vetoes then apply to them as to ordinary subjects.
        if (!EstVerbalInfinitifOuCategorieArbre456_464_469_494(s) || EstInfinitifCoordonneDeType4(s, 3)) {
            if (EstCategorie(s, 131) || EstCategorie(s, 132) || EstCategorie(s, 133) || EstCategorie(s, 110) ||
                (EstCategorie(s, 109) && s->DonneFilsDroitDeFonction(196) != nullptr) ||
                outils_noeud::DeCategorie(s, {69, 71}) || (EstCategorie(s, 68) && ArbreTailleEgale2(s)))
                return false;
        }
        if (s->DonneCategorie() == 276) {
            PondereCandidat(50, true);
        } else if ((EstLexie(s, lexie::je) || EstLexie(s, lexie::tu) || s->DonneCategorie() == 68) &&
                   !EstLexie(verbe, 615)) {
            // Gender and number agree when the masks share a bit: 3 and 1 agree, 1 and 2 do not.
            // The weighting of 50 is dropped only if all four conditions hold, the last being a
            // word of category 5 right after the dependant.
            const bool accorde = outils_noeud::ATrait(verbe, 2658) &&
                                 (s->DonneGenre() & dependant->DonneGenre()) != 0 &&
                                 (s->DonneNombre() & dependant->DonneNombre()) != 0 &&
                                 notation_conditions::MotApres<&MotEstPreposition5>(dependant);
            PondereCandidat(50, !accorde);
        }
    } else {
        // With no subject, only a verb that allows the imperative and whose verbal node is exactly
        // singular is weighted.
        PondereCandidat(50, (verbe->DonneModes() & 8) != 0 && nombreVerbal == 1);
    }
    // 6-7.
    if (dependant->DonneNombre() != 1 || (g != nullptr && EstLexie(g, 176))) {
        if (nombreVerbal != 1 || (s != nullptr && NoyauEstLexie252Ou212(s))) return true;
        PondereCandidat(25, true);
        return true;
    }
    // Here the singular bit is enough, unlike the equality test above: a verbal number of 3 gives
    // 75. If nothing singular or marked is found, a feminine dependant gets 60 and any other 50.
    if (AMarque(verbe, 0x2) || outils_noeud::ATrait(verbe, 2665) || outils_noeud::ATrait(verbe, 2666) ||
        (nombreVerbal & 1) != 0)
        PondereCandidat(75, true);
    else
        PondereCandidat(dependant->DonneGenre() == 2 ? 60 : 50, true);
    return true;
}

// The vetoes shared by the pronouns taken up: a pronoun of category 133 that
// is not a coordination of kind 4, a quantified masculine singular.
bool ExclutReprise(SArbre* dependant)
{
    if (dependant->DonneCategorie() == 133 && !EstCoordinationDeType4Noeud(dependant)) return true;
    return EstSingulierMasculinQuantifie(dependant);
}

// A determined cardinal other than a group 259, or a group 259 between
// commas.
bool CardinalOuGroupeDetache(SArbre* dependant)
{
    const bool groupe = dependant->DonneCategorie() == 259;
    if (EstCardinalDetermine(dependant, false, false)) return !groupe || dependant->EstDetache();
    return groupe && dependant->EstDetache();
}

// The word after the verb is lexeme 366 or 200, or lets the verb stand
// without an expressed subject (the installed test; none without one).
bool MotSuitVerbeSansSujet(const Mot* mot)
{
    return mot != nullptr &&
           (mot->EstLexie(lexie::vousSujet) || mot->EstLexie(lexie::il) || MotAdmetSujetNonExprime(mot));
}

// The verb may go without an expressed subject: the word after it, an
// imperative or a third person in the plural, or a tense that does not
// mark the person.
bool EstSansSujetExprimeAdmis(SArbre* verbe)
{
    if (!outils_noeud::AvecNoyau(verbe)) return false;
    if (notation_conditions::MotApres<&MotSuitVerbeSansSujet>(verbe)) return true;
    // The imperative or third person alone is not enough; the plural bit is needed too. A singular
    // imperative falls through to the test on the tense.
    const bool pluriel = (verbe->DonneNombre() & 2) != 0;
    if (pluriel && ((verbe->DonneModes() & 8) != 0 || (verbe->DonnePersonnes() & 4) != 0)) return true;
    return !EstVerbeATempsMarque(verbe);
}

bool SujetAdmisPourReprise(SArbre* verbe)
{
    // Only a subject on the left is checked for compatibility. One on the right is treated as no
    // subject, and the verbal node must then be able to stand without one.
    SArbre* sujet = verbe->DonneFilsGaucheDeFonction(fonction::sujet);
    if (sujet != nullptr) return SujetCompatibleAvecApostrophe(sujet, verbe);
    return EstSansSujetExprimeAdmis(verbe->DonneNoeudVerbal());
}

bool EstObjetNominalOuPronom148(SArbre* objet)
{
    return objet != nullptr && (DeClasse(objet, 633) || objet->DonneCategorie() == 148);
}

}  // namespace

bool Cond235ApostropheCoordonneeApresVerbe(SArbre* tete, SArbre* dependant)
{
    // VerifieCoordinationApostrophe refuses a dependant that is no
    // coordination, first.
    if (Cond235ApostropheCoordonneeApresVerbeRefuseDEmblee(tete, dependant)) return false;
    // The coordination is checked before the inverted subject, so VerifieSujetInverse, called with
    // true, does not run on a coordination that is refused.
    return VerifieCoordinationApostrophe(dependant, true) && VerifieSujetInverse(tete, dependant, true);
}

bool Cond235ApostropheApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return VerifieSujetInverse(tete, dependant, true);
}

bool Cond235ApostropheCoordonneeAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return VerifieCoordinationApostrophe(dependant, true) && VerifieApostropheVerbe(tete, dependant, true);
}

bool Cond235ApostropheAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    return EstNoeud407Pronom112Introduit(dependant) && VerifieApostropheVerbe(tete, dependant, true);
}

bool Cond235ApostropheAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // Only bit 0x40 of the pair's cooccurrences refuses here, while
    // Cond255AdjectifIndefiniAvantParticipe refuses on any bit at all.
    if ((notation_conditions::CooccurrencesPaire() & 0x40) != 0) return false;
    if (!EstNoeud407Pronom112Introduit(dependant) || dependant->DonneFilsGaucheDeFonction(259) != nullptr) return false;
    // Once its own vetoes have passed, the pair is judged exactly as function 57 would judge it.
    return Cond57ComplementDuParticipe(tete, dependant);
}

bool Cond236RepriseApostrophe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    // The apostrophe must already be attached under function 235, since the new dependant is
    // compared with it and not with the verb. Persons must be equal, but genders only need a
    // common bit: 3 with 2 passes, 1 with 2 does not.
    SArbre* c = tete->DonneFilsDeFonction(235);
    if (c == nullptr || !DeClasse(c, 642)) return false;
    if (c->DonnePersonnes() != dependant->DonnePersonnes() || (c->DonneGenre() & dependant->DonneGenre()) == 0)
        return false;
    if (c->DonneNombre() == dependant->DonneNombre()) return true;
    // Differing numbers are excused only for a feminine third person, the same exception as in
    // AccordPersonneNombre.
    return dependant->DonnePersonnes() == 4 && dependant->DonneGenre() == 2;
}

bool Cond237Theme(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!ADependant10OuParticipeCoordonne536(tete)) return false;
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, true, 29, 41)) return false;
    // A pronoun that would do as an apostrophe is left to function 235, so that one word does not
    // give both readings. The check is made with applique false.
    if (EstNoeud407Pronom112Introduit(dependant) && VerifieApostropheVerbe(tete, dependant, false)) return false;
    SArbre* s = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    SArbre* o = tete->DonneFilsGaucheDeFonction(66);
    // A theme needs a subject on the verb's left and a boundary before itself. The object of
    // function 66 is optional and serves only in the test for a 119 subject.
    if (s == nullptr || !EstEnDebutOuPrecedeDeFrontiere(dependant, true)) return false;
    if (dependant->EstDetache()) return true;
    // Without commas around the theme, a 119 subject can still justify it through FinitOuCommence,
    // either with the subject or with a 66 object of category 41. Failing that, the mark 0x100000
    // decides alone.
    if (s->DonneCategorie() == 119) {
        if (FinitOuCommence(dependant, s)) return true;
        if (o != nullptr && o->DonneCategorie() == 41 && FinitOuCommence(dependant, o)) return true;
    }
    return AMarque(dependant, 0x100000);
}

bool Cond255RepriseAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!tete->SansFilsDroit(false)) return false;
    // Lets through the same dependants as CardinalOuGroupeDetache: a determined cardinal that is
    // no 259, or a 259 between commas.
    if (!(EstCardinalDetermine(dependant, false, false) && dependant->DonneCategorie() != 259) &&
        !(dependant->DonneCategorie() == 259 && dependant->EstDetache()))
        return false;
    // The head takes the mark when it can; the pair stands either way.
    AjouteMarquesSecondaires(1, tete);
    return true;
}

bool Cond255AdjectifIndefiniAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // This condition applies only to a pair with no cooccurrence flag at all.
    if (notation_conditions::CooccurrencesPaire() != 0) return false;
    if (dependant->DonneNombre() != 1 || EstSingulierMasculinQuantifie(dependant)) return false;
    // The dependant must touch the participle; an intervening word refuses the pair, even one that
    // would be harmless elsewhere.
    if (!dependant->FonctionsFilsParmi(nullptr, nullptr, false, 232) || !Contigus(dependant, tete)) return false;
    const Mot* mot = Noyau(tete);
    return mot == nullptr || !mot->ANiveau1A4();
}

bool Cond255RepriseAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!ADependant10OuParticipeCoordonne536(tete) || !CardinalOuGroupeDetache(dependant)) return false;
    SArbre* o = tete->DonneFilsDeFonction(fonction::objetDirect);
    if (!EstObjetNominalOuPronom148(o)) return false;
    // The subject does not refuse the pair here; it only decides whether the weighting of 50
    // applies. The same holds for the nominal object and the 75 on the next line, so both can fall
    // on one candidate.
    PondereCandidat(50, SujetAdmisPourReprise(tete));
    PondereCandidat(75, dependant->DonneCategorie() != 259 && DeClasse(o, 633));
    return true;
}

bool Cond255PronomObjet(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* p = tete->DonneFilsDeFonction(fonction::objetDirect);
    // The dependant is only checked for presence. What is verified is the clitic already attached
    // to the verb and its agreement with the subject, or with the verb itself.
    return p != nullptr && VerifieReprisePronom(p, tete);
}

bool Cond255RepriseApresVerbeRefuseDEmblee(SArbre* tete, SArbre* dependant)
{
    // The dependant is a plural cardinal in letters: the first test of
    // EstCardinalDetermineStrict, before the determiner's weight.
    return tete == nullptr || dependant == nullptr || dependant->DonneNoyau() == nullptr ||
           !dependant->EstCardinalEnLettresPluriel();
}

bool Cond255RepriseApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (Cond255RepriseApresVerbeRefuseDEmblee(tete, dependant)) return false;
    if (!EstCardinalDetermineStrict(dependant)) return false;
    SArbre* o = tete->DonneFilsDeFonction(fonction::objetDirect);
    if (!EstObjetNominalOuPronom148(o) || !VerifieVerbeFini(tete, dependant)) return false;
    PondereCandidat(85, SujetAccordeAvecComplementCardinal(tete, dependant, nullptr));
    PondereCandidat(75, DeClasse(o, 633));
    // A verb that allows the imperative must be exactly plural, since the dependant is a plural
    // cardinal; number 3 is refused. Other moods carry no such limit.
    return (tete->DonneModes() & 8) == 0 || tete->DonneNombre() == 2;
}

bool Cond255Reprise259ApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!VerifieVerbeFini(tete, dependant)) return false;
    SArbre* o = tete->DonneFilsDeFonction(fonction::objetDirect);
    // An object that can be plural accepts the pair without marking the verb. A missing or
    // unsuitable object is not yet a refusal: the pair then stands only if the verb can take the
    // mark 0x40000.
    if (o != nullptr && (DeClasse(o, 633) || EstPronom148_149Ou108HorsFonction263(o, 74)) && PeutEtrePluriel(o))
        return true;
    return AjouteMarquesSecondaires(0x40000, tete);
}

bool Cond255RepriseCoordonneeApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!VerifieCoordinationApostrophe(dependant, true) || !VerifieVerbeFini(tete, dependant)) return false;
    SArbre* o = tete->DonneFilsGaucheDeFonction(fonction::objetDirect);
    if (o == nullptr || o->DonneCategorie() != 148) return false;
    // The group must be closed on its right by a comma, its own last one or the one that follows,
    // or by the end of the sentence. The next line asks for a comma on the left as well, so the
    // start of a sentence would not do there.
    if (!dependant->FinitParVirgule() && !EstSuiviDeVirgule(dependant) && !dependant->EstEnFinDePhrase()) return false;
    return EstPrecedeDeVirgule(dependant) || dependant->CommenceParVirgule();
}

bool Cond256PronomObjetIndirect(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* p = tete->DonneFilsDeFonction(77);
    return p != nullptr && VerifieReprisePronom(p, tete);
}

bool Cond256Reprise391(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* i = tete->DonneFilsDeFonction(77);
    if (i == nullptr) return false;
    const bool i108Ou149 = i->DonneCategorie() == 108 || i->DonneCategorie() == 149;
    // Four kinds of dependant are told apart, and the 112 one has the strictest rules: a clitic of
    // category 108 only, no child outside function 224, agreement, and a verb that takes mark 4.
    // Its failure is final and the later cases are not tried.
    if (EstCategorie(dependant, 112)) {
        if (i->DonneCategorie() != 108 || !dependant->FonctionsFilsParmi(nullptr, nullptr, false, 224) ||
            !AccordPersonneNombre(i, dependant) || !AjouteMarqueSiCompatible(4, tete))
            return false;
        PondereCandidat(85, !SansMarques18F00000(dependant));
        if (tete->DonneModes() == 16) return true;
        SArbre* s = tete->DonneFilsDeFonction(fonction::sujet);
        // The subject must have the person of the clitic. "il" must moreover have exactly the
        // gender of the dependant: a mask of 3 against 1 fails, since no common bit is looked for
        // here.
        if (s != nullptr)
            return s->DonnePersonnes() == i->DonnePersonnes() &&
                   (!EstLexie(s, lexie::il) || s->DonneGenre() == dependant->DonneGenre());
        // Without a subject, only "nous" and lexeme 365 have to match the verb's person; another
        // clitic is accepted as it stands.
        return (!EstLexie(i, lexie::nousClitique) && !EstLexie(i, 365)) ||
               tete->DonnePersonnes() == i->DonnePersonnes();
    }
    // The clitic is passed first, which is what lets the exception for "se" in
    // AccordPersonneNombre apply to it.
    if (EstCategorie(dependant, 109)) return i108Ou149 && AccordPersonneNombre(i, dependant);
    if (EstLexie122OuPronom133AvecIntroducteur224(dependant) || EstCardinalPlurielDetermine234(dependant))
        return i108Ou149 && (i->DonneNombre() & 2) != 0;
    return false;
}

bool Cond257Reflechi(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    SArbre* c = tete->DonneFilsDeFonction(263);
    // The plural bit is enough, so a form of number 3 passes. The verb must then still accept mark
    // 4.
    if (c == nullptr || (c->DonneNombre() & 2) == 0) return false;
    return AjouteMarqueSiCompatible(4, tete);
}

bool Cond258Pronom113ApresAuxiliaire(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!notation_conditions::MotAvant<&MotEstAuxiliaire206>(dependant)) return false;
    // The head here is the subject pronoun, not the verb. "il" passes as it is, "tu" passes with a
    // weighting of 60, and other heads are refused.
    if (EstLexie(tete, lexie::il)) return true;
    if (!EstLexie(tete, lexie::tu)) return false;
    PondereCandidat(60, true);
    return true;
}

bool Cond283InsistanceAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!tete->SansFilsDroit(false)) return false;
    return CardinalOuGroupeDetache(dependant);
}

bool Cond283InsistanceAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (!ADependant10OuParticipeCoordonne536(tete) || !CardinalOuGroupeDetache(dependant)) return false;
    SArbre* s = tete->DonneFilsGaucheDeFonction(fonction::sujet);
    // A subject on the left decides alone, and may refuse. Without one the pair is always
    // accepted, with a weighting of 80 if the verb could not normally do without a subject.
    if (s != nullptr) return SujetCompatibleAvecApostrophe(s, tete);
    PondereCandidat(80, !EstSansSujetExprimeAdmis(tete->DonneNoeudVerbal()));
    return true;
}

bool Cond284RepriseAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutReprise(dependant) || tete->UnFilsGaucheSatisfait(&EstFilsGaucheNonAdverbial)) return false;
    // The mark decides the answer, whereas Cond255RepriseAvantParticipe tries the same mark and
    // ignores the outcome.
    return AjouteMarquesSecondaires(1, tete);
}

bool Cond284RepriseApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutReprise(dependant) || !VerifieRepriseApresVerbe(tete, dependant)) return false;
    // This last step can still refuse, when the verb has no suitable clitic on its left, even
    // though VerifieRepriseApresVerbe may already have weighted the candidate by 85.
    return PondereSelonNombreReprise(tete, dependant);
}

bool Cond284RepriseAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutReprise(dependant) || !VerifieRepriseAvantVerbe(tete, dependant)) return false;
    return PondereSelonNombreReprise(tete, dependant);
}

bool Cond285RepriseAvantParticipe208(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (EstSingulierMasculinQuantifie(dependant) || dependant->DonneNombre() != 2) return false;
    // The comma or sentence start is required only for this 208 case; Cond285RepriseAvantParticipe
    // instead looks at the participle's left children.
    if (!EstEnDebutOuPrecedeDeVirgule(dependant)) return false;
    return PondereSelonMarquesReprise(tete, dependant);
}

bool Cond285RepriseAvantParticipe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutReprise(dependant) || tete->UnFilsGaucheSatisfait(&EstFilsGaucheNonAdverbial)) return false;
    return PondereSelonMarquesReprise(tete, dependant);
}

bool Cond285RepriseAvantVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // ExclutReprise comes first because it only reads the dependant, while the check after it may
    // weight the candidate.
    if (ExclutReprise(dependant) || !VerifieRepriseAvantVerbe(tete, dependant)) return false;
    return PondereSelonSujetReprise(tete, dependant);
}

bool Cond285RepriseApresVerbe(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    if (ExclutReprise(dependant) || !VerifieRepriseApresVerbe(tete, dependant)) return false;
    return PondereSelonSujetReprise(tete, dependant);
}
