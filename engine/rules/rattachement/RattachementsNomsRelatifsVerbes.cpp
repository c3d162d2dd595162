/*
 * Answers whether a dependant may join a head under a numbered relation: to the right of the head
 * in the 45, 123, 151 and 428 predicates, to its left in the 126, 128 and 461 ones. Each predicate
 * passes through Recevable first, then refuses by early returns and splits on the relation, often
 * into a helper for that relation. The boolean is only part of the result: on the way they call
 * PondereCandidat, and 126 and 128 write the category of the shared current candidate as their
 * last act. The small word and node tests are mostly callbacks for searches over other readings or
 * along the tree's right edge.
 */
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoordinationsMemesVerbes.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/rattachement/EpreuvesObjetsEtAttributs.h"
#include "engine/rules/rattachement/FiltreRattachementCooccurrence.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;
using outils_noeud::Parmi;
using rattachement::Recevable;

namespace {

// The whole mood value must equal 16, while other tests here look at single mood bits. A form
// holding 16 and 1 together has the value 17 and does not count as an infinitive.
bool EstModeInfinitif(SArbre* noeud)
{
    return noeud->DonneModes() == 16;
}

// The candidate node takes the category.
bool ChoisitCategorie(uint16_t categorie)
{
    // Writes to the shared current candidate, so one must be in place. The constant true lets a
    // caller end on this call once its last refusal is behind it; a refused pair thus leaves the
    // category untouched.
    DonneCandidatCourant()->categorie = categorie;
    return true;
}

// The reading before the node is of one of the lexemes or has trait 1106.
bool ApresLexie1112A1114OuTrait1106(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && (mot->EstLexie(1112) || mot->EstLexie(1113) || mot->EstLexie(1114) || mot->ATrait(1106));
}

bool MotLexie1112(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(1112);
}

// The reading has the head word's primary category and trait 372.
bool MotNomTrait372(Mot* mot, void* noyau)
{
    // The untyped argument is the node's own word, handed over by AutreLectureNominaleTrait372, so
    // the category compared is that of the reading now in use. A null on either side fails the
    // test.
    const auto* tete = static_cast<const Mot*>(noyau);
    return mot != nullptr && tete != nullptr && mot->DonneCategorie() == tete->DonneCategorie() && mot->ATrait(372);
}

// The searches over other readings want a function of a word and an untyped argument. This wrapper
// passes the argument on; the four after it drop it because their tests take the word alone.
bool LectureParticipeSansNiveau(Mot* mot, void* argument)
{
    return MotParticipeSansNiveau(mot, argument);
}

bool LectureAdjectifSansTraits1004_1226(Mot* mot, void* /*argument*/)
{
    return MotAdjectifSansTraits1004_1226(mot);
}

bool LectureAdjectifOuTraitSansTraits1226_1004(Mot* mot, void* /*argument*/)
{
    return MotAdjectifOuTraitSansTraits1226_1004(mot);
}

bool LectureParticipe208HorsNiveau(Mot* mot, void* /*argument*/)
{
    return MotEstParticipe208HorsNiveau(mot);
}

bool LectureVerbeImperatif(Mot* mot, void* /*argument*/)
{
    return MotVerbeImperatif(mot);
}

// An infinitive verb reading.
bool LectureInfinitifVerbale(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstVerbe() && mot->DonneModes() == 16;
}

bool EstNom(SArbre* noeud)
{
    return EstCategorie(noeud, 45);
}

// The same, a participle reading as the exclusions of MotParticipeSansNiveau
// ask, for the other categories.
bool SansExclusions(Mot* mot)
{
    // Reads the word without a null test. The two callers check the pointer earlier in the same &&
    // chain, and that order has to stay.
    return !MotATrait1223Ou1224Ou1227OuPoidsFaible(mot) && !mot->ANiveau1A4();
}

// Step 4 of RattacheADroite45: the dependant without a left dependant that
// may be read otherwise.
bool DependantDouteux(SArbre* d)
{
    // A left dependant settles the matter at once: none of the other readings is then looked at
    // and no doubt is reported.
    if (!d->SansFilsGauche(false)) return false;
    if (NoyauATrait1223Ou1224Ou1227(d)) return true;
    if (d->AAutreLectureMemeEtendue(&LectureParticipeSansNiveau, nullptr)) {
        SArbre* c137 = d->DonneFilsDroitDeFonction(137);
        // Lexeme 923 can escape the participle doubt when its 137 child carries trait 2015.
        // RattacheADroite45 has already refused 923 without such a child, so on that path the
        // outcome hangs on FonctionsFilsParmi for 137 and 85. A node that escapes here can still
        // be doubtful through the two readings tested next.
        if (!EstLexie(d, 923) || !d->FonctionsFilsParmi(nullptr, nullptr, false, 137, 85) || c137 == nullptr ||
            !Noyau(c137)->ATrait(2015))
            return true;
    }
    return d->AAutreLectureMemeEtendue(&MotPreposition4Pleine, nullptr) ||
           d->AAutreLectureMemeEtendue(&MotLocutionPrepositive14, nullptr);
}

// Relation 2 of RattacheADroite45. Trait 372 on the dependant's word lifts the group of refusals
// in the third test, but neither the check on the head's category nor the one on lexeme 662 under
// etre.
bool AttributNominal45(SArbre* h, SArbre* d, Mot* hm, Mot* dm)
{
    if (!CategorieTeteAdmise(h)) return false;
    if (dm->EstLexie(662) && hm->EstLexie(lexie::etre)) return false;
    if (!dm->ATrait(372) && (VerbeLexie189Ou1027AvecDependant1193(h, d) || NoyauATrait1223Ou1224Ou1227(d) ||
                             dm->EstLexie(lexie::ensemble) || NoyauLexie237AvecEpitheteOuSuite(d) ||
                             d->AAutreLectureMemeEtendue(&LectureAdjectifSansTraits1004_1226, nullptr)))
        return false;
    // Skipped only when the head is etre with a child 245 and the dependant lacks semantic trait
    // 1645. Otherwise the candidate must survive the refusals inside and then takes weight 70,
    // which one of the 85 weights further down may follow.
    if (!hm->EstLexie(lexie::etre) || h->DonneFilsDeFonction(245) == nullptr || dm->ATraitSemantiqueQualifie(1645, 0)) {
        SArbre* r85 = d->DonneFilsDroitDeFonction(85);
        if ((dm->EstLexie(lexie::emprunt) || d->AAutreLectureMemeEtendue(&MotLexie169PresentSingulier, nullptr)) &&
            r85 != nullptr && Parmi(r85->DonneCategorie(), {407, 405}))
            return false;
        if (hm->EstLexie(lexie::etre) && dm->ExisteAutreLectureDeCategorie(205)) return false;
        if (dm->ATraitSemantiqueQualifie(1547, 0) && dm->ExisteAutreLectureDeCategorie(51)) return false;
        PondereCandidat(70, true);
    }
    // This test needs a word without trait 372 and the next step a word with it, so at most one of
    // the two 85 weights is asked for.
    if (AutreLectureNominaleTrait372(d)) {
        PondereCandidat(85, true);
        return true;
    }
    if (dm->ATrait(372))
        PondereCandidat(85, d->AAutreLectureMemeEtendue(&LectureAdjectifOuTraitSansTraits1226_1004, nullptr));
    return true;
}

// Relation 8 of RattacheADroite45. The noun needs at least one right child among functions 36, 85,
// 87 and 137; the 85 and 36 children then face tests of their own that can refuse, while an 87
// child only brings a weight.
bool SujetReelNominal45(SArbre* h, SArbre* d)
{
    if (VerbeLexie189Ou1027AvecDependant1193(h, d) || !CategorieTeteAdmise(h)) return false;
    if (!d->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 36, 85, 87, 137)) return false;
    SArbre* r85 = d->DonneFilsDroitDeFonction(85);
    // An 85 child recognised by EstFilsMarque passes whatever its category. An unmarked one must
    // belong to class 636 or be of category 405 or 437.
    if (r85 != nullptr && !d->EstFilsMarque(r85)) {
        const uint16_t c = r85->DonneCategorie();
        if (!EstCategorieDeClasse(c, 636) && c != 405 && c != 437) return false;
    }
    if (d->DonneFilsDroitDeFonction(36) != nullptr && !AComplementDroit36Admis(d)) return false;
    PondereCandidat(85, d->DonneFilsDroitDeFonction(87) != nullptr);
    return true;
}

// Relation 1 of RattacheADroite45. The two refusals in the first test come before any weight of
// this helper; what follows mostly grades the candidate by the head's last right descendant and by
// the noun's own children.
bool ObjetNominal45(SArbre* h, SArbre* d, Mot* hm, Mot* dm)
{
    if (VerbeLexie189Ou1027AvecDependant1193(h, d) || Fils46BloqueRattachement(h, d)) return false;
    SArbre* dernier = h->DonneDernierDescendantDroit(false);
    // Gender and number are read as bits, not whole values: number 2 and number 3 both meet the &
    // 2 test, number 1 does not. All four conditions must hold for weight 50.
    PondereCandidat(50, h->ACooccurrence(2616, 1, 0, false, false) && (d->DonneGenre() & 1) != 0 &&
                            (d->DonneNombre() & 2) != 0 && NoeudLexie595(dernier));
    // The place of this exit matters: lexeme 558 can still receive weight 50 above, but it escapes
    // the refusal over the last descendant and the weights 75 and 85 below.
    if (dm->EstLexie(558)) return true;
    if (dernier != nullptr && NoyauEstLexie206AvecValeur529(dernier)) return false;
    PondereCandidat(75, !d->SansFilsDroit(false) && !ComplementsNominauxAdmis(d));
    // Without a left dependant the noun is accepted as it stands. With one, the head voir refuses
    // it and any other head accepts it at weight 85.
    if (d->SansFilsGauche(false)) return true;
    if (hm->EstLexie(lexie::voir)) return false;
    PondereCandidat(85, true);
    return true;
}

// The relation 4 path of RattacheADroite151 (relation 1 joins it).
bool ComplementVerbal151(SArbre* h, SArbre* d, Mot* hm, int relation)
{
    const bool infinitif = EstModeInfinitif(d);
    // VerifieVerbeMarque10000SansPoids is not known here: it fails.
    const bool marque =
        relation != 4 || (!EstInfinitifMarque(d) && !EstVerbeConjugueMarque(d) && !EstCoordinationDeVerbesMarques(d) &&
                          (!infinitif || d->DonneAuxiliaire() == nullptr));
    // Under relation 1 marque is true from the start, so CategorieTeteAdmise cannot refuse
    // anything. It decides only under relation 4, when the dependant is one of the marked verb
    // forms or an infinitive with an auxiliary.
    if (!CategorieTeteAdmise(h) && !marque) return false;
    if (hm->EstLexie(lexie::savoir) && infinitif && h->DonneFilsDroitDeFonction(66) != nullptr) return false;
    SArbre* g74 = d->DonneFilsGaucheDeFonction(fonction::objetDirect);
    // The flag 1u << 3 is 8, the same value RattacheADroite424 passes to ADrapeauCoocs. It is
    // consulted for laisser only, where its presence prevents the weight; every case needs an
    // infinitive with a left direct object of category 148.
    PondereCandidat(40, (NoyauEstLexie189Ou1027(h) || hm->EstLexie(lexie::laisser)) && infinitif && g74 != nullptr &&
                            g74->DonneCategorie() == 148 &&
                            (!hm->EstLexie(lexie::laisser) || !h->ADrapeauCoocs(1u << 3)));
    return true;
}

bool Complement10Verbal151(SArbre* h, SArbre* d, Mot* hm, Mot* dm)
{
    const bool infinitif = EstModeInfinitif(d);
    // With these heads, an object already on the right must pass EstCategorie108Ou146A150, or the
    // second complement is refused. The infinitive valoir with a direct object of its own is
    // refused as well.
    if (NoyauEstLexie189Ou1027(h)) {
        SArbre* o = h->DonneFilsDroitDeFonction(fonction::objetDirect);
        if (o != nullptr && !Noyau(o)->EstCategorie108Ou146A150()) return false;
        if (dm->EstLexie(lexie::valoir) && infinitif && d->DonneFilsDeFonction(fonction::objetDirect) != nullptr)
            return false;
    }
    // Refuses faire or laisser before savoir only if both joints are tight: a 148 pronoun, the
    // head's last descendant, directly after the head, and a 108 pronoun, the dependant's first
    // node, directly before the dependant. If either pronoun is missing or apart, the pair goes
    // on.
    if ((hm->EstLexie(lexie::faire) || hm->EstLexie(lexie::laisser)) && (h->DonneModes() & 8) != 0 &&
        dm->EstLexie(lexie::savoir)) {
        SArbre* dernier = h->DonneDernierDescendantDroit(false);
        SArbre* premier = d->DonnePremierNoeud();
        if (dernier != nullptr && Pronom148SingulierMasculinAvant(dernier, h) && premier != nullptr &&
            PrecedePronom108(premier, d))
            return false;
    }
    SArbre* g74 = d->DonneFilsGaucheDeFonction(fonction::objetDirect);
    Mot* om = Noyau(g74);
    // The null test on om stands before every call on it in this chain. The weight also requires
    // the head to touch the dependant's left object directly and to have mood bit 8.
    PondereCandidat(40, hm->ATrait(2672) && om != nullptr &&
                            (om->EstCategorie(148) || om->EstLexie(lexie::nousClitique) || om->EstLexie(365)) &&
                            om->AEtatBit4() && h->EstImmediatementAvant(g74) && (h->DonneModes() & 8) != 0);
    return true;
}

}  // namespace

// ---- Tests. ----

bool MotCompteEntre4Et8(SArbre* noeud)
{
    // Null is answered false, so the function can serve as a search callback. Both bounds count:
    // nodes of 4 and of 8 words pass, those of 3 and 9 fail.
    if (noeud == nullptr || !SansMarques18F00000(noeud)) return false;
    const int mots = noeud->NonAnalyseDansSousArbreBis();
    return mots >= 4 && mots <= 8;
}

bool VerbeLexie189Ou1027AvecDependant1193(SArbre* tete, SArbre* dependant)
{
    // Gender is compared as a whole value: with trait 1194, gender 1 closes the second way in,
    // while gender 3, which merely contains bit 1, leaves it open. Trait 1193 is enough alone,
    // whatever the gender.
    Mot* dm = Noyau(dependant);
    if (dm == nullptr || !NoyauEstLexie189Ou1027(tete)) return false;
    return dm->ATrait(1193) ||
           ((!dm->ATrait(1194) || dependant->DonneGenre() != 1) && NoyauATrait1223Ou1224Ou1227(dependant));
}

bool AutreLectureNominaleTrait372(SArbre* noeud)
{
    // The word's lack of trait 372 is checked first, so the search for another reading runs only
    // where it could change the picture. The word goes along as the argument that MotNomTrait372
    // compares categories with.
    Mot* mot = Noyau(noeud);
    return mot != nullptr && !mot->ATrait(372) && noeud->AAutreLectureRelativeMemeEtendue(&MotNomTrait372, mot);
}

// Can hold under relation 8 alone, so in RattacheADroite45 it may raise the weight for a doubtful
// dependant from 50 to 85 there and nowhere else.
bool Lexie110AvecPronom262Adjacent(SArbre* tete, int relation)
{
    if (relation != 8 || !EstLexie(tete, lexie::avoir)) return false;
    SArbre* pronom = tete->DonneFilsGaucheDeFonction(262);
    if (pronom == nullptr || !EstCategorie(pronom, 150)) return false;
    SArbre* auxiliaire = tete->DonneAuxiliaire();
    // The pronoun may touch the verb or, when there is one, its auxiliary. The auxiliary is tested
    // for null before it is used, so a simple form has to satisfy the first adjacency.
    if (!pronom->EstImmediatementAvant(tete) && (auxiliaire == nullptr || !pronom->EstImmediatementAvant(auxiliaire)))
        return false;
    SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr) return EstModeInfinitif(tete);
    return NoyauEstLexie200SingulierPlein(sujet) &&
           (sujet->EstImmediatementAvant(pronom) || tete->DonneFilsGaucheDeFonction(187) != nullptr);
}

// Takes the dependant first and the head second, the reverse of the attachment predicates;
// RattacheAGauche126 swaps them in its calls. Both pointers have the same type, so the compiler
// will not notice a mix-up.
bool RelatifSansAntecedentLexie2485(SArbre* dependant, SArbre* tete)
{
    if (dependant == nullptr || tete == nullptr) return false;
    if (ReglageSecondOctetEgal2() ||
        dependant->ChercheMotPrecedent(&ApresLexie1112A1114OuTrait1106, nullptr) != nullptr)
        return false;
    return !tete->ACooccurrence(2485, 1, 0, false, false);
}

// The flag plays no part in the answer, so the calls made with false and with true agree.
// RattacheAGauche126 requires this test for relation 3 and refuses it for relation 4; one pair can
// therefore pass under at most one of the two.
bool VerbeLexie430AvecPronom263(SArbre* tete, bool /*drapeau*/)
{
    return EstLexie(tete, 430) && tete->DonneFilsGaucheDeFonction(263) != nullptr;
}

bool VerbeLexie185Ou154_285Construit(SArbre* tete, bool drapeau)
{
    if (Noyau(tete) == nullptr) return false;
    // Two ways lead to the construction: etre itself with a 187 or auxiliary child, or lexeme 154
    // or 285 whose right direct object is etre with an auxiliary child. The second is tried only
    // when the first fails.
    bool construit =
        EstLexie(tete, lexie::etre) && tete->FonctionsFilsParmi(nullptr, nullptr, false, 187, fonction::auxiliaire);
    if (!construit && NoyauEstLexie154Ou285(tete) &&
        tete->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect, fonction::auxiliaire, 187)) {
        SArbre* objet = tete->DonneFilsDroitDeFonction(fonction::objetDirect);
        construit = objet != nullptr && EstLexie(objet, lexie::etre) &&
                    objet->FonctionsFilsParmi(nullptr, nullptr, false, fonction::auxiliaire);
    }
    if (!construit) return false;
    // With the flag, a recognised construction still fails unless the head has mood bit 2. The
    // mood read is that of the head even when the construction was found on its object.
    return !drapeau || (tete->DonneModes() & 2) != 0;
}

bool ComplementLexie110Determine(SArbre* tete, SArbre* dependant)
{
    return EstLexie(tete, lexie::avoir) && EstComplementLexie397Determine(tete, dependant);
}

// Returns nothing, so an early return stops the remaining weights without refusing the pair; the
// decision stays with RattacheADroite123. Weights asked for before the return have already been
// passed on.
void PondereRattachement123(SArbre* h, SArbre* d, int relation)
{
    if (relation == 2 && EstLexie(h, 929) && h->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect)) {
        SArbre* o = h->DonneFilsDeFonction(fonction::objetDirect);
        if (EstNom(o) && Noyau(o)->ATrait(1114)) return;
    }
    if (h->FonctionsFilsParmi(nullptr, nullptr, false, 24, 285)) return;
    // A dependant without significant children brings weight 90, with two ways out:
    // ComplementLexie110Determine, or a 59 child of category 35 with trait 1053 that has
    // significant children itself.
    if (d->SansFilsSignificatif(false) && !ComplementLexie110Determine(h, d)) {
        SArbre* c59 = h->DonneFilsDeFonction(59);
        const bool excepte = c59 != nullptr && h->FonctionsFilsParmi(nullptr, nullptr, false, 59) &&
                             c59->DonneCategorie() == 35 && Noyau(c59)->ATrait(1053) &&
                             !c59->SansFilsSignificatif(true);
        PondereCandidat(90, !excepte);
    }
    if (h->FonctionsFilsParmi(nullptr, nullptr, false, fonction::elementIncident, 166)) {
        SArbre* c = h->DonneFilsDeFonction(fonction::elementIncident);
        // The 166 child is a fallback, read only when no elementIncident child is found. The steps
        // below go on only if the chosen child exists and is not of category 342.
        if (c == nullptr) c = h->DonneFilsDeFonction(166);
        if (c == nullptr || c->DonneCategorie() == 342) return;
    }
    // The introduced non-verbal complement test is not known: a child 57 of
    // category 437 does not pass it.
    if (h->FonctionsFilsParmi(nullptr, nullptr, false, 57) && h->DonneFilsDeFonction(57) == nullptr) return;
    PondereCandidat(30, h->BordDroitSatisfaitCode(&Fonction94SansMarques));
    // Concerns a 208 dependant under relation 9. The remaining weights are dropped when the
    // object's 248 child starts exactly where the dependant's head word ends, has no right child,
    // and neither cooccurrence 2613 query succeeds.
    if (relation == 9 && EstCategorie(d, 208)) {
        SArbre* o = h->DonneFilsDroitDeFonction(fonction::objetDirect);
        SArbre* c248 = o != nullptr ? o->DonneFilsDeFonction(248) : nullptr;
        if (c248 != nullptr && o->FonctionsFilsParmi(nullptr, nullptr, false, 248, fonction::determinant, 138) &&
            c248->DonneDebut() == d->DonneFinMotNoyau() && c248->SansFilsDroit(true) &&
            !h->ACooccurrence(2613, 2, 0, false, false) && !h->ACooccurrence(2613, 9, 0, false, false))
            return;
    }
    // Two separate questions about the right children: one child of 4 to 8 words brings weight 60,
    // and one satisfying NoeudPlusDe8Mots brings 30. A head with children of both kinds gets both
    // calls.
    PondereCandidat(60, h->UnFilsDroitSatisfait(&MotCompteEntre4Et8));
    PondereCandidat(30, h->UnFilsDroitSatisfait(&NoeudPlusDe8Mots));
}

// ---- Readings and callbacks. ----

bool MotLocutionPrepositive14(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(14) && SansExclusions(mot);
}

bool MotPreposition4Pleine(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(4) && SansExclusions(mot);
}

bool MotLexie927(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(927);
}

bool MotLexie169PresentSingulier(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstLexie(lexie::emprunter) && (mot->DonneModes() & 1) != 0 &&
           (mot->DonneTemps() & 1) != 0 && mot->DonneNombre() == 1;
}

// Serves BordDroitSatisfaitCode, which supplies the function code beside the child. The code is
// compared first, so the marks are read only for a child of function 94.
bool Fonction94SansMarques(SArbre* fils, uint16_t fonction)
{
    return fonction == 94 && fils != nullptr && SansMarques18F00000(fils);
}

bool NoeudLexie595(SArbre* noeud)
{
    return EstLexie(noeud, 595);
}

bool NomMarqueSansComplement248(SArbre* noeud)
{
    return EstCategorie(noeud, 45) && noeud->ADeterminant() && !NoyauATrait1223Ou1224Ou1227(noeud) &&
           noeud->DonneFilsDroitDeFonction(248) == nullptr;
}

bool NoyauDeuxPoints185(SArbre* noeud)
{
    return EstCategorie(noeud, 185);
}

bool PrecedePronom108(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->EstImmediatementAvant(autre) && EstCategorie(noeud, 108);
}

// The pronoun is noeud, and autre must stand directly before it: Complement10Verbal151 passes the
// head as autre and its last descendant as noeud. Number and gender must equal 1 exactly, so a
// value of 3, open to two numbers, fails.
bool Pronom148SingulierMasculinAvant(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->DonneCategorie() == 148 && noeud->DonneNombre() == 1 &&
           noeud->DonneGenre() == 1 && autre->EstImmediatementAvant(noeud);
}

// ---- The predicates. ----

bool RattacheADroite45(SArbre* h, SArbre* d, int relation)
{
    // Has to come before everything else: both words are fetched and used below without a null
    // test.
    if (!Recevable(h, d, relation)) return false;
    Mot* hm = h->DonneNoyau();
    Mot* dm = d->DonneNoyau();
    const bool paire = DonneAnalyseurCourant() != nullptr && DonneAnalyseurCourant()->AIndicateurPaire();
    // In this state only relation 6 can still succeed, since the switch below knows no relation
    // beyond 1, 2, 6, 8 and 9.
    if (paire && Parmi(static_cast<uint16_t>(relation), {1, 2, 8, 9})) return false;
    if (Parmi(static_cast<uint16_t>(relation), {2, 8, 9}) && h->AFilsDroitDeFonctionEtCategorie(57, 341)) return false;
    if (dm->EstLexie(lexie::partie) || dm->EstLexie(923)) {
        SArbre* c137 = d->DonneFilsDroitDeFonction(137);
        if (c137 == nullptr || !Noyau(c137)->ATrait(2015)) return false;
    }
    if (DependantDouteux(d)) {
        // A doubtful dependant starts at 70. If the head has another reading of category 206, the
        // figure becomes 50, or 85 with the adjacent pronoun 262: avoir under relation 1 gives 50,
        // under relation 8 with that pronoun 85. Some dependants of avoir are refused outright
        // instead.
        int poids = 70;
        if (hm->ExisteAutreLectureDeCategorie(206)) {
            if (hm->EstLexie(lexie::avoir) &&
                (dm->EstLexie(662) || dm->EstLexie(190) || d->AAutreLectureMemeEtendue(&MotLexie927, nullptr)))
                return false;
            poids = Lexie110AvecPronom262Adjacent(h, relation) ? 85 : 50;
        }
        PondereCandidat(poids, true);
    }
    // Stands before the switch, so it refuses under every relation, relation 6 included, which has
    // no test of its own.
    if (hm->EstLexie(lexie::devoir) && hm->ANiveau3() && h->EstFormeComposee() && h->AMarque(0x1) &&
        h->DonneGenre() == 1 && h->DonneNombre() == 1 && dm->ATrait(1069))
        return false;
    switch (relation) {
        case 1: return ObjetNominal45(h, d, hm, dm);
        case 2: return AttributNominal45(h, d, hm, dm);
        case 6: return true;
        case 8: return SujetReelNominal45(h, d);
        case 9:
            if (!dm->ATrait(372) && VerbeLexie189Ou1027AvecDependant1193(h, d)) return false;
            if (d->DonneFilsGaucheDeFonction(290) != nullptr || !CategorieTeteAdmise(h)) return false;
            PondereCandidat(85, AutreLectureNominaleTrait372(d));
            return true;
        default: return false;
    }
}

bool RattacheAGauche126(SArbre* h, SArbre* d, int relation)
{
    // Relation 0 passes this line but has no case in the switch, so it ends in the default
    // refusal.
    if (!Recevable(h, d, relation) || CoordinationDeMemesVerbesEtSujets(h) || relation > 14) return false;
    switch (relation) {
        case 1:
        case 2: return ChoisitCategorie(489);
        case 3:
            if (!RelatifSansAntecedentLexie2485(d, h) || !VerbeLexie430AvecPronom263(h, false)) return false;
            return ChoisitCategorie(487);
        case 4:
            if (!RelatifSansAntecedentLexie2485(d, h) || VerbeLexie430AvecPronom263(h, true)) return false;
            // Asked for after the refusals of relation 4, so only an accepted pair receives weight
            // 60 from this case.
            PondereCandidat(60, true);
            return ChoisitCategorie(481);
        case 6:
            if (d->ChercheMotPrecedent(&MotLexie1112, nullptr) != nullptr) return false;
            return ChoisitCategorie(491);
        case 8: {
            SArbre* sujet = h->DonneFilsGaucheDeFonction(fonction::sujet);
            Mot* sm = Noyau(sujet);
            // All the conditions are needed for a refusal: ANiveau1A5 true for the pronoun's word
            // and for the subject il on the left, and a head without trait 2670. A verb with
            // another left subject, or none, takes category 493.
            if (d->DonneNoyau()->ANiveau1A5() && !h->DonneNoyau()->ATrait(2670) && sm != nullptr && sm->ANiveau1A5() &&
                sm->EstLexie(lexie::il))
                return false;
            return ChoisitCategorie(493);
        }
        case 9: return ChoisitCategorie(492);
        case 14: return ChoisitCategorie(490);
        default: return false;
    }
}

bool RattacheAGauche461(SArbre* h, SArbre* d, int relation)
{
    // The construction test is made without the mood condition, so a recognised construction is
    // refused in any mood. Relation 0 then rests on the subject and verb agreement, and relation 1
    // on a closed list of four verbs.
    if (!Recevable(h, d, relation) || VerbeLexie185Ou154_285Construit(h, false)) return false;
    if (relation == 0) return VerifieAccordSujetVerbe(h, d);
    if (relation == 1)
        return EstLexie(h, lexie::vouloir) || EstLexie(h, lexie::pouvoir) || EstLexie(h, lexie::savoir) ||
               EstLexie(h, lexie::preferer);
    return false;
}

bool RattacheAGauche128(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation) || relation != 0) return false;
    // Here the mood condition is on: a recognised construction with mood bit 2 gives category 477.
    // The same construction without that bit falls to 455, like any ordinary verb.
    return ChoisitCategorie(VerbeLexie185Ou154_285Construit(h, true) ? 477 : 455);
}

bool RattacheADroite123(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    // Runs before the relation is examined, so its weights come ahead of the 90 of relation 9. A
    // bare dependant under relation 9 can thus lead to two separate calls with 90.
    PondereRattachement123(h, d, relation);
    if (relation == 2) return true;
    if (relation != 9) return false;
    PondereCandidat(90, true);
    return true;
}

bool RattacheADroite151(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    Mot* hm = h->DonneNoyau();
    Mot* dm = d->DonneNoyau();
    const bool infinitif = EstModeInfinitif(d);
    if (infinitif && h->BordDroitSatisfait(&NoeudSansDependantDroitCategorie370Relatif)) return false;
    // An infinitive that could also be read as category 208 is graded under relations 7 and 10.
    // The first branch handles words where ANiveau1A4 holds and the 208 reading covers the same
    // span; the others are weighted only for a par complement after a head with a noun on its
    // right edge.
    if (infinitif && (relation == 7 || relation == 10) && dm->EstVerbeLexieA() &&
        dm->ExisteAutreLectureDeCategorie(208)) {
        if (dm->ANiveau1A4() && d->AAutreLectureMemeEtendue(&LectureParticipe208HorsNiveau, nullptr)) {
            if (hm->ATrait(2662) && h->DonneFilsGaucheDeFonction(163) != nullptr) return false;
            PondereCandidat(85, hm->EstLexie(lexie::etre) &&
                                    EstLexie(h->DonneFilsDeFonction(fonction::sujet), lexie::cePronomSujet));
        } else {
            SArbre* c57 = d->DonneFilsDroitDeFonction(57);
            PondereCandidat(75, c57 != nullptr && d->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 57) &&
                                    c57->IntroducteurEstLexie(lexie::par) && h->BordDroitSatisfait(&EstNom));
        }
    }
    SArbre* sujet = d->DonneFilsGaucheDeFonction(fonction::sujet);
    if (EstVerbeConjugueMarque(d) && EstCategorie(sujet, 127)) {
        SArbre* nom = h->ChercheBordDroitSatisfaisant(&NomMarqueSansComplement248, false);
        // Numbers are bit masks, so a shared bit means the noun could agree with the verb. Noun 1
        // with verb 3 gives 1 and weight 85; noun 1 with verb 2 gives 0 and weight 90.
        if (nom != nullptr) PondereCandidat((nom->DonneNombre() & d->DonneNombre()) != 0 ? 85 : 90, true);
    }
    switch (relation) {
        case 1:
            if (dm->EstLexie(lexie::aller) && infinitif && d->DonneFilsDeFonction(77) != nullptr) return false;
            // After a head ending on a category 185 node, a form that could be either infinitive
            // or imperative is refused in both directions: an infinitive with an imperative
            // reading, and a form with mood bit 8 that has an infinitive reading.
            if (dm->ANiveau1A4() && NoyauDeuxPoints185(h->DonneDernierDescendantDroit(false))) {
                if (infinitif && d->AAutreLectureMemeEtendue(&LectureVerbeImperatif, nullptr)) return false;
                if ((d->DonneModes() & 8) != 0 && d->AAutreLectureMemeEtendue(&LectureInfinitifVerbale, nullptr))
                    return false;
            }
            return ComplementVerbal151(h, d, hm, relation);
        case 4: return ComplementVerbal151(h, d, hm, relation);
        // Only a mood value of exactly 32 makes the head's category matter; for other values
        // relation 6 is accepted here.
        case 6: return d->DonneModes() != 32 || CategorieTeteAdmise(h);
        case 7: {
            if (!hm->EstLexie(lexie::etre)) return true;
            SArbre* r24 = nullptr;
            // With etre as head, a right child 24 is enough. Without one, the pair passes only if
            // no verb is found on the head's right edge. Other heads have already been accepted.
            return h->FonctionsFilsDroitsParmi(&r24, nullptr, false, 24) || !h->BordDroitSatisfait(&NoeudEstVerbe);
        }
        case 8: {
            if (!CategorieTeteAdmise(h)) return false;
            SArbre* g60 = d->DonneFilsGaucheDeFonction(60);
            SArbre* r60 = h->DonneFilsDroitDeFonction(60);
            PondereCandidat(50, hm->EstLexie(lexie::falloir) && h->DonneNombre() == 1 && h->DonnePersonnes() == 4 &&
                                    (dm->EstLexie(lexie::avoir) || dm->EstLexie(lexie::etre)) &&
                                    (EstLexie(r60, 826) || EstLexie(g60, 826)));
            return true;
        }
        case 9: {
            SArbre* objet = h->DonneFilsDroitDeFonction(fonction::objetDirect);
            if (CategorieTeteAdmise(h) && objet != nullptr) PondereNomContiguSansComplement(objet, d);
            return false;
        }
        case 10: return Complement10Verbal151(h, d, hm, dm);
        default: return false;
    }
}

bool RattacheADroite428(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    const uint16_t categorie = h->DonneCategorie();
    // The order decides the weight: a head in both classes whose pair RattacheADroite151 accepts
    // returns here without the 85. Only a pair accepted by way of RattacheADroite420 takes that
    // extra weight.
    if (EstCategorieDeClasse(categorie, 648) && RattacheADroite151(h, d, relation)) return true;
    if (!EstCategorieDeClasse(categorie, 643) || !RattacheADroite420(h, d, relation)) return false;
    PondereCandidat(85, true);
    return true;
}
