/*
 * Rules on attributes, subjects and noun groups attached to a verb, by ordered series of refusals
 * and weighings over one candidate pair. RattacheADroite354 takes the attribute after its verb: it
 * applies the common refusals, hands relation 9 to AttributDuVerbeAdmis and judges relation 2
 * itself. Rattache113 takes the subject relation for pronouns, and RattacheAGauche427 the group
 * before its verb, once PreRattachementVerbal has let it through. They share the current
 * candidate, whose weight and marks change as the steps run, so moving a refusal across a weighing
 * or a mark changes more than the answer.
 */
#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"
#include "engine/rules/conditions/AidesSujetsEtClitiques.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/conditions/AidesSujetsEtAttributs.h"
#include "engine/rules/conditions/ComplementsAdverbiaux.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: Mot::ADrapeauLexical4 is
// Mot::AEtatBit4, Mot::EstMarqueC bit 0 of Mot::DonneValeurDrapeau2,
// Mot::EstFormeVerbaleFinie Mot::EstVerbeFini, Mot::AAutreLectureLexie
// Mot::ExisteLectureDeLexie; span flags 0x400 and 0x800 SArbre::ADeterminant
// and SArbre::EstFormeComposee; NomCompatibleAvecDependant
// NomAccordeAvecDependant; Refuse424Ou151SansTrait
// EstNoeud424OuVerbeSansTrait2525; EstSujetQui
// NoyauEstLexie119OuPronomDemonstratif119; AccordSujetVerbePossible
// VerifieAccordSujetVerbe; SArbre::EstCoordinationDrapeau20
// SArbre::ADrapeauCoordination5; SArbre::UnFilsSatisfaitSelonFonction
// SArbre::UnFilsSatisfaitCode; SArbre::ChercheSurBordDroit
// SArbre::ChercheBordDroitSatisfaisant; SArbre::NAPasDeDependantGauche
// SArbre::SansFilsGauche; NomSansDependantDroit EstNomFinissantAuNoyau.
//
// Not given, so neutral: the fixed participle form of a reading of trait
// 1431 (no reading is one), the complement test of an attribute beside the verb's object (it refuses
// nothing) and the weight of the number or gender disagreements of an
// attribute, its object and its verb (not applied).

using lectures_noeud::AutreEtendue;
using lectures_noeud::SurMot;
using namespace outils_noeud;
using rattachement::Recevable;

namespace {

void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

// The word must exist. The two node tests that follow accept null instead and answer false, which
// lets them serve as tests for the searches over children and conjuncts.
bool MotCategorie51(const Mot* mot)
{
    return mot->EstCategorie(51, false);
}

// Reads the category of the node, which can differ from that of its word; EstCategorie, used below
// for 150, puts the question in its other form.
bool NoeudCategorie51(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 51;
}

bool NoeudCategorie436(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 436;
}

bool NoeudMotCategorie150(SArbre* noeud)
{
    return EstCategorie(noeud, 150);
}

// Another reading of category 205 or 207 outside levels 1 to 5.
bool MotParticipe205Ou207HorsNiveau(const Mot* mot)
{
    return (mot->EstCategorie(205, false) || mot->EstCategorie(207, false)) && !mot->ANiveau1A5();
}

// An infinitive verb reading.
bool MotInfinitif(const Mot* mot)
{
    return mot->EstVerbe() && mot->DonneModes() == 16;
}

// The noun or number determined otherwise than by an article, after «il
// fait»: the measure of the impersonal «faire», a noun a number determines,
// or with `nombre` the number itself (ComplementDetermineParUnNombre); the
// third argument changes nothing (its callers give false). Under it the
// direct-object reading is weighed down by half; a noun with an article,
// a demonstrative or a possessive keeps its weight.
bool ComplementAvecDeterminantSpecial(SArbre* noeud, bool nombre, bool /*option*/)
{
    return ComplementDetermineParUnNombre(noeud, nombre);
}

// The weight step of an attribute on the verb's right edge.
void PondereBordDroitNominal(SArbre* verbe, SArbre* attribut)
{
    // The condition is the second argument: 30 % applies if some node of the verb's right edge is
    // a noun agreeing with the attribute, which could then just as well qualify that noun.
    PondereCandidat(30, verbe->BordDroitSatisfaitAvecNoeud(&NomAccordeAvecDependant, attribut, false));
}

// The verb's right child placed after its head word.
bool ApresNoyau(SArbre* fils, SArbre* tete)
{
    // Strict comparison: a child that starts at the position of the head word itself does not
    // count as placed after it.
    return fils->DonneDebut() > tete->DonneDebutNoyau();
}

// A node of the right edge that lacks first mark 0x100000.
bool SansMarque100000(SArbre* noeud)
{
    // Null answers false, so in step 6.19 of RattacheAGauche427 a search that finds no determiner
    // leads to no refusal.
    return noeud != nullptr && !noeud->AMarque(0x100000);
}

}  // namespace

// Without a right child of function 84 and category 424 the answer is false, that is, nothing is
// refused; with one, EstNoeud424OuVerbeSansTrait2525 decides.
bool ComplementDroit84Categorie424Refuse(SArbre* noeud)
{
    SArbre* fils = FilsDroit(noeud, 84);
    return fils != nullptr && fils->DonneCategorie() == 424 && EstNoeud424OuVerbeSansTrait2525(noeud, fils);
}

bool VerbeLexie189Ou1027Trait2665Ou2666(SArbre* tete, SArbre* dependant)
{
    return AvecNoyau(tete) && AvecNoyau(dependant) && NoyauEstLexie189Ou1027(tete) &&
           (ATrait(dependant, 2665) || ATrait(dependant, 2666));
}

// Takes the dependant first and the head second, the reverse of the attachment predicates. A
// subject (relation 0) passes at once, so none of the trait tests below bears on it.
bool PreRattachementVerbal(SArbre* dependant, SArbre* tete, int relation)
{
    if (!AvecNoyau(dependant) || !AvecNoyau(tete)) return false;
    if (relation == 0) return true;
    const Mot* dm = Noyau(dependant);
    if (dm->ATrait(1445)) return false;
    if (dm->ATrait(1433) && dependant->FonctionsFilsParmi(nullptr, nullptr, false, 223, 227, 224)) return false;
    // Trait 1431 costs 75 % for relations other than 2 and 8. For those two, words with and
    // without the trait both go on to the last test.
    if (dm->ATrait(1431)) {
        // The fixed participle form is not given: no other reading is one.
        if (relation != 8 && relation != 2) {
            Pondere(75);
            return true;
        }
    } else if (relation != 8 && relation != 2) {
        return true;
    }
    // Reached by relations 2 and 8 alone: lexeme 122 is refused as soon as it has a significant
    // dependant, and accepted bare.
    return !(dm->EstLexie(122) && !dependant->SansFilsSignificatif(false));
}

bool NoyauLexie110AvecTestVerbal(SArbre* noeud)
{
    // Person, number, tense and mode are each compared as a whole, so a form shared with another
    // person or tense does not match.
    return EstLexie(noeud, lexie::avoir) && noeud->DonnePersonnes() == 4 && noeud->DonneNombre() == 1 &&
           noeud->DonneTemps() == 1 && noeud->DonneModes() == 1;
}

bool NoyauLexie189AvecTestVerbal(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::faire)) return false;
    SArbre* sujet = Fils(noeud, fonction::sujet);
    // The impersonal «il fait». The subject must already be attached to the verb, or the answer is
    // false. The person is tested by mask here, so a form that is third person among others still
    // matches.
    return sujet != nullptr && NoyauEstLexie200Masculin(sujet) && sujet->DonneNombre() == 1 &&
           (noeud->DonnePersonnes() & 4) != 0 && noeud->DonneNombre() == 1;
}

bool AdjectifTrait2529OuVerbeCooc2529(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    // A right child 84 disqualifies the adjective; the node can then still succeed through the
    // verb test below.
    if (AdjectifTrait2529Plein(noeud) && FilsDroit(noeud, 84) == nullptr) return true;
    if (!noeud->EstVerbe()) return false;
    return noeud->ACooccurrence(2529, 3, 1, false, false) || noeud->ACooccurrence(2529, 7, 1, false, false);
}

// Judges attribute a of verb v; s is the verb's subject and may be null. Refusals tied to
// particular lexemes come first, then weighings mixed with further refusals, and from step 9 on
// the verb's object directs the rest. RattacheADroite354 calls it for relation 9.
bool AttributDuVerbeAdmis(SArbre* a, SArbre* v, SArbre* s)
{
    if (!AvecNoyau(a) || !AvecNoyau(v)) return false;
    const Mot* am = Noyau(a);
    const bool adjectif = am->EstCategorie(51, false);
    const bool participe = am->EstCategorie(208, false);
    // 1.
    if (am->EstLexie(467) && !a->EstCoordination()) return false;
    if (adjectif && !AdjectifAttributCompatible(v, a, false)) return false;
    if (VerbeLexie189Ou1027Trait2665Ou2666(v, a)) return false;
    // 2.
    if (EstLexie(v, lexie::prendre) && (am->EstLexie(924) || am->EstLexie(1039))) return false;
    // Refuses both a word that is a participle (208) and one that has a participle of lexeme 143
    // as another reading: after «avoir» a participle would form a compound tense.
    if (EstLexie(v, lexie::avoir) && (participe || AutreEtendue<&MotEstLexie143Participe205>(a))) return false;
    // 3.
    if (SArbre* objet = Fils(v, fonction::objetDirect); objet != nullptr && EstParticipePasse208MarqueDeNiveau1a4(a) &&
                                                        !ApresNoyau(objet, v) && objet->EstImmediatementAvant(a))
        return false;
    // 4.
    if (EstLexie(v, lexie::avoir) && AutreEtendue<&MotParticipe205Ou207HorsNiveau>(a)) return false;
    // 5.
    if ((ATrait(v, 2509) || ATrait(v, 2510)) && adjectif && ComplementDroit84Categorie424Refuse(a) &&
        (am->ATrait(2510) || am->ATrait(2509)))
        return false;
    // 6.
    if (am->EstLexie(1064)) {
        if (NoyauEstLexie189Ou1027(v)) return false;
        Pondere(80);
        // A left child of function 30 costs a second weighing on top of the one just applied.
        if (FilsGauche(a, 30) != nullptr) Pondere(80);
    }
    // 7.
    if (EstLexie(v, lexie::faire) && !a->EstCoordination() && participe && AutreEtendue<&MotInfinitif>(a)) {
        // The participle can also be read as an infinitive after «faire»: refused at levels 1 to
        // 5, kept at 75 % otherwise.
        if (am->ANiveau1A5()) return false;
        Pondere(75);
    }
    // 8.
    if (EstLexie863AvecFils18Ou95(a) && FilsDroit(a, fonction::pointDeComparaison) == nullptr) Pondere(85);
    if (am->EstLexie(lexie::cher) && EstLexie(FilsGauche(a, 23), 597)) return false;
    // The word after lexeme 395 may be an adverb, and adverbs do not inflect. Gender 2 therefore
    // settles the question for the adjective and accepts at once, without the later steps; a
    // plural costs little (90 %), and a form without either sign is halved.
    if (EstLexie(v, 395) && am->ExisteAutreLectureDeCategorie(35)) {
        if (a->DonneGenre() == 2) return true;
        Pondere(a->DonneNombre() == 2 ? 90 : 50);
    }
    // 9.
    if (a->AMarque(0x200000)) Pondere(85);
    // The child of function 271 stands in when there is no direct object. Steps 9 and 10 depend on
    // whether either was found.
    SArbre* o = Fils(v, fonction::objetDirect);
    if (o == nullptr) o = Fils(v, 271);
    bool sauteEtape9 = false;
    if (o != nullptr) {
        // A word of category 148 («le», «la», «les») touches a verb that can also be read as a
        // noun, so the pair may be article and noun. Without a subject the attribute needs trait
        // 1005 to go on; those that do go on pay 85 %.
        if (v->AAutreLectureMemeEtendue(&SurMot<&MotEstNom45HorsTraits1223a1227EtLexie926>, nullptr) &&
            o->EstImmediatementAvant(v) && EstCategorie(o, 148)) {
            if (s == nullptr && !am->ATrait(1005)) return false;
            Pondere(85);
        }
        if (NoyauEstLexie189Ou1027(v) || EstLexie(v, 324) || EstLexie(v, lexie::voir) || EstLexie(v, lexie::laisser)) {
            const bool objet148 = EstCategorie(o, 148);
            // This weighing replaces the participle test below, which the flag skips; without the
            // flag the same pair could still be refused there.
            if (objet148 && v->DonneModes() == 8 && !am->EstLexie(1112)) {
                Pondere(60);
                sauteEtape9 = true;
            }
            if (!sauteEtape9 && objet148 && participe && am->EstVerbeLexieA()) {
                // For a participle after these verbs, lexeme 324 and «voir» cost 85 %. The others,
                // «faire», «laisser» and lexeme 1027, require trait 2681 with the value 2930 and
                // refuse without it.
                if (EstLexie(v, 324) || EstLexie(v, lexie::voir))
                    Pondere(85);
                else if (EstCategorie(o, 108) || objet148) {
                    if (!am->ATrait(2681) || am->DonneValeurTrait(2681) != 2930) return false;
                }
            }
        }
    }
    // 10.
    if (EstLexie(v, lexie::vouloir) || EstLexie(v, lexie::savoir)) {
        // The call both tests and adds mark 64, so once past this line the candidate keeps it.
        // With an object the attribute then stands after the right-edge weighing; without one it
        // pays 75 % and continues to step 11.
        if (v->DonneModes() == 8 || !AjouteMarqueSiCompatible(64, v)) return false;
        if (o != nullptr) {
            PondereBordDroitNominal(v, a);
            return true;
        }
        Pondere(75);
    } else if (o != nullptr) {
        // An object ends the judgment here, so the participle weighing of step 11 concerns
        // attributes of verbs without an object.
        PondereBordDroitNominal(v, a);
        return true;
    }
    // 11.
    if (participe && am->ANiveau1A5() &&
        (v->ACooccurrence(2525, 7, 0, false, false) || v->ACooccurrence(2525, 10, 0, false, false) ||
         v->ACooccurrence(2525, 8, 0, false, false)))
        Pondere(50);
    PondereBordDroitNominal(v, a);
    return true;
}

// Steps 1 to 3 refuse under any relation. Step 4 weighs the pair, sends relation 9 to
// AttributDuVerbeAdmis and drops the other relations, so that steps 5 and 6 deal with relation 2
// alone.
bool RattacheADroite354(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    const Mot* hm = Noyau(h);
    const Mot* dm = Noyau(d);
    // 1.
    if (FilsGauche(h, 187) != nullptr && Fils(h, 24) == nullptr &&
        (EstCategorie(FilsGauche(d, 23), 21) || FilsGauche(d, 24) != nullptr))
        return false;
    // 2.
    if (dm->AEtatBit4() && !dm->ATraitSemantique(1641) && FilsGauche(d, 222) == nullptr &&
        !ATrait(FilsGauche(d, 23), 991))
        return false;
    // 3.
    if (DernierDependantPrecedeNomAmbigu(h, d)) return false;
    SArbre* s = Fils(h, fonction::sujet);
    const Analyseur* analyseur = DonneAnalyseurCourant();
    // Applied before the relations are sorted, so relation 9 carries this 95 % into
    // AttributDuVerbeAdmis. There may be no current analyser, hence the null test.
    if (analyseur != nullptr && analyseur->AIndicateurPaire()) Pondere(95);
    // 4.
    if (relation == 2 && NoyauTrait2509a2511(h)) {
        SArbre* verbe = FilsDroit(h, 271);
        // With a subject present, a verb attached as child 271 after the head word closes relation
        // 2.
        if (s != nullptr && verbe != nullptr && verbe->EstVerbe() && ApresNoyau(verbe, h)) return false;
        PondereRattachement123(h, d, 2);
    } else {
        PondereRattachement123(h, d, relation);
        if (relation == 9) return AttributDuVerbeAdmis(d, h, s);
        if (relation != 2) return false;
    }
    // 5. Relation 2 refused.
    Coordonnant* coordination = CommeCoordination(d);
    // A coordination counts as adjectival if the node itself is of category 51 or if a single
    // conjunct is; that is enough to lift the next refusal.
    const bool coordination51 =
        coordination != nullptr && (d->DonneCategorie() == 51 || coordination->UnCoordonneSatisfait(&NoeudCategorie51));
    // After «être», a word of category 208 that can also be read as 205 is refused as an
    // attribute. Each negated condition is an exception that suffices alone: mark 0x2000000000 on
    // the verb, trait 2671, one of the listed children, an adjectival coordination or the class
    // 632 test.
    if (hm->EstLexie(lexie::etre) && !h->AMarque(0x2000000000) && dm->EstCategorie(208, false) &&
        dm->ExisteAutreLectureDeCategorie(205) && !dm->ATrait(2671) && FilsGauche(d, 30) == nullptr &&
        FilsGauche(d, 222) == nullptr && FilsDroit(d, fonction::rencherissement) == nullptr && !coordination51 &&
        !EstClasse632AvecFilsGauche23Categorie29(d))
        return false;
    // «avoir» admits relation 2 when its direct object is lexeme 397. For every verb, an inverted
    // non-pronominal subject or a right child of category 436 refuses it.
    if ((hm->EstLexie(lexie::avoir) && !EstLexie(Fils(h, fonction::objetDirect), 397)) ||
        ASujetInverseNonPronominal(h) || h->UnFilsDroitSatisfait(&NoeudCategorie436))
        return false;
    if (hm->ATrait(2511) && MotCategorie51(dm) && (dm->ATrait(2509) || dm->ATrait(2510) || dm->ATrait(2511)) &&
        ComplementDroit84Categorie424Refuse(d) && s != nullptr &&
        (NoyauEstLexie200Masculin(s) || NoyauEstLexie119OuPronomDemonstratif119(s)))
        return false;
    if (VerbeLexie189Ou1027Trait2665Ou2666(h, d) || FilsGauche(d, 31) != nullptr) return false;
    // 6.
    if (d->AMarque(0x200000)) Pondere(75);
    // The same right-edge search as in PondereBordDroitNominal, but milder for relation 2: 60 %
    // instead of 30 %, and waived when ComplementLexie110Determine holds.
    if (h->BordDroitSatisfaitAvecNoeud(&NomAccordeAvecDependant, d, false) && !ComplementLexie110Determine(h, d))
        Pondere(60);
    if (dm->EstLexie(467) && (hm->EstLexie(lexie::etre) || hm->ATrait(2662))) Pondere(75);
    if (EstCategorie(s, 122) && h->DonneNombre() == 2) {
        if (Noyau(s)->ANiveau1A4()) return false;
        const uint16_t modes = h->DonneModes();
        const uint16_t temps = h->DonneTemps();
        // Modes and tenses are sets of bits. Mode 4 passes with any tense, mode 2 needs tense bit
        // 1, and mode 1 needs tense bit 2: modes 1 with tense 2 passes, modes 1 with tense 1 is
        // refused.
        if (!((modes & 4) != 0 || ((modes & 2) != 0 && (temps & 1) != 0) || ((modes & 1) != 0 && (temps & 2) != 0)))
            return false;
        Pondere(50);
    }
    // Adjectives have one more test to pass, with true as its last argument where
    // AttributDuVerbeAdmis gives false; other words are accepted here.
    if (MotCategorie51(dm)) return AdjectifAttributCompatible(h, d, true);
    return true;
}

// The rules of RattacheADroite354 restricted to relation 2, so AttributDuVerbeAdmis is not reached
// from here.
bool RattacheADroite66(SArbre* tete, SArbre* dependant, int relation)
{
    return relation == 2 && RattacheADroite354(tete, dependant, relation);
}

// Relation 0 alone. One configuration of a plural verb form with the auxiliary «avoir» is refused,
// «nous» or «vous» after a simple form costs 90 %, and lexie::ySujet is left to
// SujetLexie368Admis; any other pronoun is accepted. The side is found by comparing starting
// positions.
bool Rattache113(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation) || relation != 0) return false;
    const Mot* hm = Noyau(h);
    const Mot* dm = Noyau(d);
    // 2.
    if (AutreEtendue<&MotLexie277>(h) && hm->DonneNombre() == 2 && hm->DonneGenre() == 1 &&
        NoyauEstLexie200Masculin(d) && h->UnFilsGaucheSatisfait(&NoeudMotCategorie150) &&
        EstLexie(FilsGauche(h, fonction::auxiliaire), lexie::avoir))
        return false;
    // 3. « nous » or « vous » after the verb.
    if (!h->EstFormeComposee() && d->DonneDebut() > h->DonneDebut() &&
        (dm->EstLexie(lexie::nousSujet) || dm->EstLexie(lexie::vousSujet)) && !dm->AEtatBit4())
        Pondere(90);
    // 4.
    if (dm->EstLexie(lexie::ySujet)) return SujetLexie368Admis(d, h);
    return true;
}

// After three common steps the relations part: 6 is settled by the node category, 1, 2, 8 and 14
// by the determiner, and 0 by a long series of subject refusals closed by the agreement test. Step
// 1 spares relation 0, and the remaining relations are refused.
bool RattacheAGauche427(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    const Mot* hm = Noyau(h);
    const Mot* dm = Noyau(d);
    // 1.
    if (relation != 0 &&
        (d->AMarqueEtat(0x10000000) || !VerifieComplementDeVerbe(h, d, true) || CoordinationDeMemesVerbesEtSujets(h)))
        return false;
    // 2.
    if (!PreRattachementVerbal(d, h, relation)) return false;
    // 3.
    if (NoyauLexie189AvecTestVerbal(h)) {
        // After «il fait» relation 8 and the others are treated in opposite ways. A noun
        // determined by a number keeps its weight under relation 8 and is halved under the rest;
        // another noun is refused under relation 8 and left untouched under the rest.
        if (!ComplementAvecDeterminantSpecial(d, false, false)) {
            if (relation == 8) return false;
        } else if (relation != 8) {
            Pondere(50);
        }
    }
    // 4.
    if (relation == 6) return d->DonneCategorie() != 456 && d->DonneCategorie() != 494;
    // May be null for a group without a determiner; each use below tests for it.
    SArbre* l = FilsGauche(d, fonction::determinant);
    if (relation == 1 || relation == 2 || relation == 8 || relation == 14) {
        // 5.
        if (!AjouteMarqueSiCompatible(64, h) || Lexie646AvecDependant2553(h, d)) return false;
        if (d->DonneCategorie() == 427 || (l != nullptr && (l->DonneCategorie() == 61 || EstCategorie(l, 58)))) {
            // The group opens the sentence, the verb ends it and the punctuation sought follows:
            // mark 0x1000 is then put down for removal. The group is accepted whether or not this
            // applies.
            if (d->EstEnDebutDePhrase() && h->EstEnFinDePhrase() &&
                h->ChercheMotSuivant(&SurMot<&MotPonctuation180Trait1232>, nullptr) != nullptr)
                AjouteMarquesARetirer(0x1000);
            return true;
        }
        if (l != nullptr && (l->DonneCategorie() == 62 || EstCategorie(l, 59))) return true;
        // Without one of the determiners accepted above, a group before the verb has a single way
        // left: direct object of an infinitive of trait 2186, provided its word has a reading of
        // lexeme 1133.
        if (relation == 1 && hm->ATrait(2186) && h->DonneModes() == 16) return dm->ExisteLectureDeLexie(1133);
        return false;
    }
    if (relation != 0) return false;
    // 6. The subject before its verb.
    // 6.1
    if (Pronom119AvecDeterminant1072(d) && dm->DonneNiveau() == 3) return false;
    // 6.2 Only the answer of the time-complement test counts, not its weights.
    CandidatArbre* candidat = DonneCandidatCourant();
    // The weight factor is saved before the call and put back after it, so both lines must enclose
    // the test: a factor of 100 that the test lowered to 50 is 100 again. No other field of the
    // candidate is restored here.
    const uint8_t poids = candidat->facteurPoids;
    const bool complementTemps = VerifieComplementTempsAntepose(h, d, false);
    candidat->facteurPoids = poids;
    // 6.3
    if (l != nullptr) {
        if (complementTemps && Lexie110IndicatifPresentPluriel(h) && DeterminantSingulierAdmis(l, d)) return false;
        // Plural determiner, number word, then a verb that can also be read as a plural noun: the
        // noun is preferred. After «les deux», «portes» (verb number 1, person 2) can be refused,
        // while «portent» (number 2, persons 4) is exempt, as are compound forms.
        if (EstDeterminantATrait1064EtNombre(l, 2) &&
            (dm->EstCategorie(69, false) || dm->EstCategorie(71, false) || dm->EstCategorie(73, false) ||
             dm->EstCategorie(75, false)) &&
            !h->EstFormeComposee() && (h->DonneNombre() != 2 || h->DonnePersonnes() != 4) &&
            AutreEtendue<&MotNomPlurielHorsNiveau>(h))
            return false;
    }
    // 6.4
    if (h->AMarqueEtat(0x1000) && DependantTouchantFils139(h, d)) return false;
    // 6.5
    if (dm->ExisteAutreLectureDeCategorie(150) && hm->EstLexie(541) && d->EstImmediatementAvant(h)) return false;
    // 6.6
    if (NoyauLexie110AvecTestVerbal(h) && dm->EstCategorie(45, false) && dm->ExisteAutreLectureDeCategorie(12) &&
        !d->ADeterminant() && d->EstImmediatementAvant(h))
        return false;
    // 6.7
    if (d->DonneCategorie() == 119 && h->AMarqueEtat(0x800 | 0x1000)) return false;
    // 6.8
    if (d->ADrapeauCoordination5() && !d->UnFilsSatisfaitCode(&Fonction3Trait1365)) return false;
    // 6.9
    SArbre* auxiliaire = h->DonneAuxiliaire();
    // The auxiliary may be null for a simple form, and the test then does not apply. The group
    // must end exactly where the auxiliary starts, and its right edge must hold an adjective or
    // verb tied to trait 2529.
    if (auxiliaire != nullptr && AuxiliaireLexie110IndicatifPresentSingulier(auxiliaire) && hm->EstVerbeLexieA() &&
        hm->ANiveau1A4() && d->DonneFin() == auxiliaire->DonneDebut() &&
        d->BordDroitSatisfait(&AdjectifTrait2529OuVerbeCooc2529))
        return false;
    // 6.10
    if (dm->EstCategorie(45, false) && (d->SansFilsDroit(false) || d->BordDroitSatisfait(&EstNomFinissantAuNoyau)) &&
        ComplementFinal391Ou407(h, d, nullptr, true))
        return false;
    // 6.11
    if (dm->ATraitSemantique(1674) && !d->ADeterminant() && !(d->AMarque(0x40000000) && d->AMarque(0x80000000)) &&
        dm->ExisteAutreLectureDeCategorie(150))
        return false;
    // 6.12 « ben » before « falloir ».
    if (dm->EstCategorie(68, false) && (dm->EstForme("ben") || dm->EstForme("bin")) && hm->EstLexie(lexie::voiler) &&
        EstTemps8Personne4Singulier(h) && h->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnel108) == nullptr)
        return false;
    // 6.13
    if ((d->AIndicateur34() || d->AIndicateur35()) && AutreEtendue<&MotNomOuAdjectifPlein>(d) &&
        d->EstEnDebutDePhrase() && hm->ANiveau1A5()) {
        // The group opening the sentence may itself be a noun or adjective of another kind. If the
        // verb, at levels 1 to 5, can also be a noun, an adjective or a preposition, the subject
        // reading is given up.
        if (AutreEtendue<&MotNomOuAdjectifPlein>(h)) return false;
        if (AutreEtendue<&MotEstPreposition5>(h)) return false;
    }
    // 6.14
    if (hm->EstCategorie(205, false) && (hm->DonneValeurDrapeau2() & 1) != 0 && EstLexie(auxiliaire, lexie::avoir) &&
        auxiliaire->EstImmediatementAvant(h) && d->EstImmediatementAvant(auxiliaire) &&
        dm->TraitContientLexieDe(hm, 257))
        return false;
    // 6.15
    if (AdjectifTrait1000Ou1005Avant(d, h)) {
        // The same configuration is refused for a verb at levels 1 to 5 and merely weighed beyond
        // them.
        if (hm->ANiveau1A5()) return false;
        Pondere(75);
    }
    // 6.16
    if (DeClasse(d, 583) && AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(h) && d->EstImmediatementAvant(h) &&
        h->SansFilsGauche(false)) {
        Pondere(70);
        // A group of category 71 pays the 70 % a second time when the verb's noun reading also
        // passes the 1717 test.
        if (d->DonneCategorie() == 71 && AutreEtendue<&MotEstNom1717HorsTraits1223a1227>(h)) Pondere(70);
    }
    // 6.17
    if (hm->EstLexie(lexie::etre) && dm->EstLexie(1114)) Pondere(90);
    // 6.18
    if (Lexie646AvecDependant2553(h, d)) return false;
    // 6.19 A number clash with a determiner left of the verb.
    if (!h->SansFilsGauche(true) && hm->EstVerbeFini() && h->DonneNombre() != d->DonneNombre() &&
        !d->EstCoordination()) {
        if (SArbre* p = FilsGauche(h, 57); p != nullptr) {
            // Verb and subject already differ in number here. If the left child 57 holds an
            // unmarked determiner that can share the verb's number, the verb goes with it and not
            // with the subject: for a plural verb and singular subject, a possibly plural
            // determiner refuses, while a purely singular one leaves the matter to the agreement
            // test.
            if ((h->DonneNombre() == 2 &&
                 SansMarque100000(p->ChercheBordDroitSatisfaisant(&DeterminantPeutEtrePluriel, false))) ||
                (h->DonneNombre() == 1 &&
                 SansMarque100000(p->ChercheBordDroitSatisfaisant(&DeterminantPeutEtreSingulier, false))))
                return false;
        }
    }
    // 6.20
    if (!EstIndicatifSubjonctifOuConditionnel(h)) return false;
    // The sole way for relation 0 to succeed: the steps above refuse or weigh, and the agreement
    // of subject and verb gives the answer. Weighings made on the way remain on the candidate.
    return VerifieAccordSujetVerbe(h, d);
}
