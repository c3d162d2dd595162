/*
 * Yes-or-no tests on a pair of parse-tree nodes decide whether one may stand beside, before or
 * under the other. They read the category, traits and lexie of the head word, the function codes
 * of the children, and positions in the sentence. Noyau gives the head word, and a null from it is
 * answered with no before the node is used. Several tests call others with the two nodes swapped,
 * so the roles of the parameters matter more than their order. Two of them,
 * NomOuTitreAdmisAupresDe and NoyauNomPropreAdmisAvecLexie693Ou1117, also call PondereCandidat, so
 * asking them can change the weighting as well as give an answer.
 */
#include "engine/predicates/RelationsDeuxNoeuds.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The queries under their names here: Mot::AFormeMarque1 is
// Mot::ADrapeauAnalyse1, Mot::SorteLectureEntre1Et5 Mot::ANiveau1A5,
// Mot::SorteLectureEgale1 Mot::ANiveau1,
// Mot::DonneSorteCasse Mot::DonneCasse, Mot::LexieContientEspace and
// LexieContientTiret Mot::FormeLexieContientEspace and
// FormeLexieContientTrait, Mot::EstSigleCourt Mot::EstSigleMajuscules,
// Mot::PeutPrendreMajuscule Mot::CommenceParMinusculeEnTete,
// Mot::MotAssocieATrait58Ou105a112 Mot::MotAssocieATrait105A112Ou58,
// Mot::ALectureDeCategorie Mot::ExisteAutreLectureDeCategorie, the written
// length Mot::DonneLongueur, the value of trait 442 Mot::DonnePersonnesLexie,
// a semantic trait in a sense Mot::ATraitSemantiqueQualifie with no
// qualifier; SArbre::SansFils is SArbre::SansFilsSignificatif,
// SArbre::UnNoeudDuBordDroitSatisfait SArbre::BordDroitSatisfait,
// SArbre::UnDescendantDroitSatisfaitAvec
// SArbre::UnFilsDroitSatisfaitAvecDansSousArbre, the initial category
// SArbre::DonneCategorieAnterieure, the category-field flag 0x400
// SArbre::ADeterminant; another reading over the span that passes a test
// with the head word is SArbre::AAutreLectureAvecMemeEtendue.

namespace {

using lectures_noeud::Apres;
using lectures_noeud::Avant;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::CommeCoordination;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

// The tree walk passes its callback one opaque value. Here that value must be an SArbre pointer,
// which is why NomPropreEnDebutSuiviDeNom casts the node before handing it over; the two casts
// have to stay in step.
bool PronomEloigneAvec(SArbre* noeud, ValeurArbre autre)
{
    return PronomPersonnel109Personne2IntroduitEloigne(noeud, reinterpret_cast<SArbre*>(autre));
}
// The unused third parameter is there to fit the callback type of AAutreLectureAvecMemeEtendue;
// the calls below pass nullptr for it.
bool VarianteGenreDifferente(Mot* candidat, Mot* noyau, void*)
{
    return EstVarianteDAccordGenreDifferent(candidat, noyau);
}
bool VarianteGenreExacte(Mot* candidat, Mot* noyau, void*)
{
    return EstVarianteDAccordGenreExact(candidat, noyau);
}

// Every child of the node is of function `fonction` (commas counted); the
// first such child in `fils`.
bool SeulementFils(SArbre* noeud, uint16_t fonction, SArbre** fils = nullptr)
{
    return noeud->FonctionsFilsParmi(fils, nullptr, false, fonction);
}

}  // namespace

bool AttacheApresInterjection(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // Either the present category or the initial one may be 1, so a node whose category has
    // changed since still qualifies.
    if (!EstCategorie(autre, 1) && autre->DonneCategorieAnterieure() != 1) return false;
    // The refusals further down need two things at once: this comma test holding after noeud, and
    // autre opening the sentence. If either is missing, the answer is already yes.
    if (!Apres<&MotEstVirguleSansMotSuivant>(noeud)) return true;
    if (!autre->EstEnDebutDePhrase()) return true;
    if (NoyauATrait1177Et1127Ou1247(noeud)) return false;
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(68, false) && mot->ATraitSemantique(1783)) return false;
    // Lexie 1123 passes only when the node has significant children; other words that get this far
    // pass without that condition.
    if (mot->EstLexie(1123)) return !noeud->SansFilsSignificatif(false);
    return true;
}

// autre is the name being judged and noeud is the node it is set against. NomPropreAdmisDevant
// calls this with its own two arguments exchanged.
bool NomPropreEnDebutSuiviDeNom(SArbre* noeud, SArbre* autre, bool sigle)
{
    const Mot* mot = Noyau(autre);
    if (noeud == nullptr || mot == nullptr) return false;
    if (sigle && !mot->EstSigleMajuscules()) return false;
    // A match found under the right-hand children of noeud settles the question before the
    // position of autre is looked at, so in that case autre need not open the sentence.
    if (noeud->UnFilsDroitSatisfaitAvecDansSousArbre(&PronomEloigneAvec, reinterpret_cast<ValeurArbre>(autre)))
        return true;
    if (!autre->EstEnDebutDePhrase()) return false;
    // Without the traits tested first, the head must be of category 68 and the node may carry
    // children of function 194 only.
    if (!NoyauATrait1177Et1127Ou1247(autre) && (!mot->EstCategorie(68, false) || !SeulementFils(autre, 194)))
        return false;
    // Both remaining tests read the word after autre: a following proper name refuses the pair,
    // and a pronoun that agrees with the next verb is then required.
    if (Apres<&MotEstNomPropre68>(autre)) return false;
    return Apres<&MotEstPronom113AccordeAuVerbeSuivant>(autre);
}

bool NomPropreAdmisDevant(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // The restrictions below concern full proper names; a head that fails this class test is
    // admitted at once.
    if (!NoyauAToutesClassesDeNomPropre(noeud)) return true;
    if (mot->FormeLexieContientEspace()) return false;
    // A name in case 2 that is not detached is admitted only if the stricter test accepts it, with
    // the nodes swapped and the capitals-only check switched on. A detached name in the same case
    // passes.
    if (mot->DonneCasse() == 2 && !noeud->EstDetache()) return NomPropreEnDebutSuiviDeNom(autre, noeud, true);
    return true;
}

// noeud is the capitalised child without significant children, and autre is the node that would
// govern it. A code other than 137 gives no.
bool SansFilsEnMajusculeSousFonction137(SArbre* noeud, SArbre* autre, uint16_t code)
{
    if (Noyau(noeud) == nullptr || code != 137 || !noeud->SansFilsSignificatif(false)) return false;
    if (!noeud->AMajusculeSignificative(false)) return false;
    const Mot* mot = Noyau(autre);
    if (mot == nullptr) return false;
    if (mot->EstCategorie(68, false) || NoyauATrait1177Et1127Ou1247(autre) || mot->ATrait(1208) || mot->ATrait(1187) ||
        mot->ATrait(1201))
        return true;
    // Trait 1181 is needed along with one of the other two: 1183 with 1181 passes, while 1183 with
    // 1184 but without 1181 does not.
    return (mot->ATrait(1183) || mot->ATrait(1184)) && mot->ATrait(1181);
}

// The link is judged first by its own function, then by the right-hand children of its node. The
// flag admis matters only for the child of function 85.
bool MaillonAdmisSelonComplements(const MaillonParcours* maillon, bool admis)
{
    if (maillon == nullptr) return false;
    SArbre* n = maillon->noeud;
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    // A link without a parent has no governor; g is then null below, refuse stays false, and a
    // link of function 193 is accepted.
    SArbre* gouverneur = maillon->parent != nullptr ? maillon->parent->noeud : nullptr;
    if (maillon->fonction == 194) return true;
    if (maillon->fonction == 193) {
        const Mot* g = Noyau(gouverneur);
        const bool refuse = g != nullptr && g->EstCategorie(45, false) && g->CommenceParMinusculeEnTete() &&
                            (g->ATrait(1183) || g->ATraitSemantique(1677));
        // A refusal here does not end the test. The link goes on to the child rules and can still
        // be accepted, for example through a right child of function 194.
        if (!refuse) return true;
    }
    if (n->DonneFilsDroitDeFonction(194) != nullptr || n->DonneFilsDroitDeFonction(193) != nullptr) return true;
    SArbre* c41 = n->DonneFilsDroitDeFonction(41);
    if (c41 != nullptr && c41->DonneCategorie() == 71 && (mot->ATrait(1201) || mot->ATrait(1187))) return true;
    // This refusal comes after the rules for children 194, 193 and 41, so those still admit a
    // place name; the rules for 85 and 137 below do not apply to it.
    if (EstNomPropreDeLieuOuAstre(n)) return false;
    SArbre* c = n->DonneFilsDroitDeFonction(85);
    // The complement must start exactly where the head word ends, so anything standing between
    // them rules it out, as does a descendant of function 248, 206 or 87.
    if (c != nullptr && c->DonneCategorie() == 407 && c->DonneDebut() == mot->DonneFin() &&
        c->ChercheDescendantDeFonction(248) == nullptr && c->ChercheDescendantDeFonction(206) == nullptr &&
        c->ChercheDescendantDeFonction(87) == nullptr) {
        SArbre* det = c->DonneFilsGaucheDeFonction(fonction::determinant);
        // With a determiner, both trait 1066 and admis are required; without one, admis alone
        // decides. When admis is false this branch accepts nothing and the child of function 137
        // is tried.
        if (det != nullptr ? ATrait(det, 1066) && admis : admis) return true;
    }
    SArbre* e = n->DonneFilsDroitDeFonction(137);
    if (e == nullptr) return false;
    return n->EstFilsMarque(e) || SansFilsEnMajusculeSousFonction137(e, n, 137);
}

bool NoyauEstLexie646AvantComplement2553(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    // The last condition looks past noeud at the next word: a preposition there turns the answer
    // to no even when both heads match.
    return mot != nullptr && mot->EstLexie(646) && mot->ExisteAutreLectureDeCategorie(4) && ATrait(autre, 2553) &&
           !Apres<&MotEstPreposition4_5_6_8>(noeud);
}

bool EstLexie1093AvecComplement74Pronom148EtAutreTrait1450(SArbre* noeud, SArbre* autre)
{
    if (!EstLexie1093PresentIndicatifPremierSingulier(noeud)) return false;
    SArbre* objet = FilsGauche(noeud, fonction::objetDirect);
    // Gender and number are compared for equality, so an object whose gender value covers more
    // than 1 is refused.
    if (!EstCategorie(objet, 148) || objet->DonneGenre() != 1 || objet->DonneNombre() != 1) return false;
    return ATrait(autre, 1450) || ATrait(autre, 1451);
}

bool ComplementSemantique1703Ou1717AdmisDevant(SArbre* noeud, SArbre* autre)
{
    // The quantifier on the left is required on both of the paths below, whichever of the two
    // semantic traits matched.
    if (!(ATraitSemantique(noeud, 1703) || ATraitSemantique(noeud, 1717)) ||
        FilsGauche(noeud, fonction::quantifieur) == nullptr)
        return false;
    if (EstCategorie(autre, 51) && NoyauEstLexie475_463_446_150_192OuTrait1001(autre)) return true;
    if (!EstCategorie(autre, 53) || ATrait(autre, 1066) || autre->DonneGenre() != 1 || autre->DonneNombre() != 1)
        return false;
    SArbre* epithete = FilsGauche(noeud, 138);
    // On the category 53 path the lexie test applies to the left child of function 138, not to
    // autre; on the category 51 path it applies to autre itself.
    return epithete != nullptr && NoyauEstLexie475_463_446_150_192OuTrait1001(epithete);
}

bool GenresDisjointsAvecAutreLecture(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || mot->MotAssocieATrait105A112Ou58()) return false;
    if (ComplementSemantique1703Ou1717AdmisDevant(noeud, autre)) return false;
    // Genders are bit masks. Values 1 and 2 share no bit and count as disjoint, while 3 and 1
    // share a bit and stop the test. A value of 0 shares nothing with any gender, so it goes on to
    // the next check.
    if (autre == nullptr || (noeud->DonneGenre() & autre->DonneGenre()) != 0) return false;
    // Disjoint genders are not enough: another reading over the same span must be a variant that
    // differs in gender.
    return noeud->AAutreLectureAvecMemeEtendue(&VarianteGenreDifferente, nullptr);
}

bool NomPropreArbre379FemininAvecMasculin(SArbre* noeud, SArbre* autre)
{
    if (!EstCategorie(noeud, 68)) return false;
    // Category 379 may be the present category of the tree or its initial one.
    if (noeud->DonneCategorie() != 379 && noeud->DonneCategorieAnterieure() != 379) return false;
    if (autre == nullptr || (autre->DonneCategorie() != 255 && !ATrait(autre, 1081))) return false;
    // These are exact values rather than a mask test, so a node with gender 3 on either side is
    // refused.
    return autre->DonneGenre() == 1 && noeud->DonneGenre() == 2;
}

bool SingulierAdmisDevantAutre(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || noeud->DonneNombre() != 1) return false;
    if (mot->ATrait(1064) || mot->ATrait(1068) || mot->EstLexie(510) || noeud->DonneCategorie() == 63 ||
        (mot->ATrait(1072) && mot->DonnePersonnesLexie() != 32))
        return true;
    if (!mot->ATrait(1066)) return false;
    // Trait 1066 suffices when the word lacks the B0 mark. With the mark, autre must be given and
    // must have no left child of function 224.
    if (!mot->AMarqueB0()) return true;
    return autre != nullptr && autre->DonneFilsGaucheDeFonction(224) == nullptr;
}

bool CoordinationDeuxAdmiseAvecSingulier(SArbre* noeud, SArbre* autre, bool toute)
{
    Coordonnant* coordination = CommeCoordination(noeud);
    if (coordination == nullptr) return false;
    // With toute set, being a coordination is sufficient; its sort and the number of its members
    // are not looked at.
    if (toute) return true;
    if (!(noeud->EstCoordinationDeSorte8() || noeud->EstCoordinationDeSorte4()) ||
        coordination->DonneNbCoordonnes() != 2)
        return false;
    // The nodes are swapped for this call: the singular node is tested, and the coordination
    // becomes the one whose left child of function 224 is looked for.
    if (SingulierAdmisDevantAutre(autre, noeud) || NoyauATrait1072EtTrait442DeValeur32(autre)) return true;
    // Lexie 858 goes with sort 8 only. A coordination of two members that is of sort 4 without
    // being of sort 8 is refused here.
    if (EstLexie(autre, 858)) return noeud->EstCoordinationDeSorte8();
    return false;
}

bool NoyauATrait1114AvecComplement234EtDeterminant(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // A caller may pass null for autre, in which case the node's own determiner is used; if it has
    // none either, the answer is no.
    if (autre == nullptr) autre = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (autre == nullptr) return false;
    if (!mot->ATrait(1114) || noeud->DonneFilsGaucheDeFonction(234) == nullptr) return false;
    if (mot->ATrait(568) && NoyauATrait1066EtNombre(autre, 1)) return true;
    if (!mot->ATrait(556)) {
        const _Reglages& reglages = DonneReglagesPredicats();
        // This gate applies to words without trait 556. They go on only if nonFrancophone is set,
        // habilete is not 2 and the head is the lexie temps. Words with trait 556 skip the
        // settings altogether.
        if (reglages.auteur.nonFrancophone == 0 || reglages.auteur.habilete == 2 || !mot->EstLexie(lexie::temps))
            return false;
    }
    // What remains needs a determiner of number 2; number 1 was accepted above for words with
    // trait 568 only.
    return NoyauATrait1066EtNombre(autre, 2);
}

bool GenresOpposesNonExpliques(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    const uint16_t g = autre->DonneGenre();
    const uint16_t h = noeud->DonneGenre();
    // Only a clear opposition counts, 1 against 2 in either order. Equal values, 0 or 3 leave at
    // once.
    if (!((g == 2 && h == 1) || (g == 1 && h == 2))) return false;
    if (noeud->EstGenreVariable()) return false;
    const auto sens = [mot](uint16_t code) { return mot->ATraitSemantiqueQualifie(code, 0); };
    // A category 45 word with none of these marks skips the block. The others must be of category
    // 68, and also need trait 1774 unless they have sense 1645 without sense 1677.
    if (!mot->EstCategorie(45, false) || mot->ATrait(345) || mot->ATrait(337) || sens(1645)) {
        if (!mot->EstCategorie(68, false)) return false;
        if ((sens(1677) || !sens(1645)) && !mot->ATraitSemantique(1774)) return false;
    }
    if (mot->ANiveau1A5() || mot->ADrapeauAnalyse1()) return false;
    // If another reading over the same span is a variant with the right gender, the clash is
    // explained and is not reported.
    if (noeud->AAutreLectureAvecMemeEtendue(&VarianteGenreExacte, nullptr)) return false;
    // The two directions differ. When autre has gender 1 it must be a determiner with trait 1066,
    // number 1, directly against the node; when it has gender 2 neither condition applies.
    if (g == 1 && (!NoyauATrait1066EtNombre(autre, 1) || !Contigus(autre, noeud))) return false;
    if (mot->EstCategorie(68, false)) return true;
    if (mot->ATraitSemantique(1711) || mot->ATraitSemantique(1664)) return false;
    if (sens(1645) && !mot->ATrait(345)) return false;
    if (noeud->AMajusculeSignificative(false)) return true;
    if (mot->DonneCasse() != 2) return false;
    // Without a significant capital, the word must be in case 2 and short: length 4 passes and 5
    // fails. A space or a hyphen in the lexie also refuses it.
    if (mot->DonneLongueur() > 4 || mot->FormeLexieContientEspace()) return false;
    return !mot->FormeLexieContientTrait();
}

bool NoyauEstLexie685Ou757AvecArbre407Determine(SArbre* noeud, SArbre* autre)
{
    if (autre == nullptr || autre->DonneCategorie() != 407) return false;
    if (!(EstLexie(noeud, lexie::fete) || EstLexie(noeud, 757))) return false;
    // A marked child is accepted whatever its traits or determiner; otherwise the trait decides
    // which number is wanted, 1 for traits 1296 and 303, 2 for trait 304.
    if (noeud->EstFilsMarque(autre)) return true;
    if ((ATrait(autre, 1296) || ATrait(autre, 303)) && EstArbre407AvecDeterminant1066DeNombre(autre, 1)) return true;
    return ATrait(autre, 304) && EstArbre407AvecDeterminant1066DeNombre(autre, 2);
}

bool ComplementDirect397DetermineAvant(SArbre* noeud, SArbre* autre, bool contigu)
{
    SArbre* c = FilsDroit(noeud, fonction::objetDirect);
    if (!EstLexie(c, 397)) return false;
    SArbre* det = nullptr;
    // The object may have no child besides its determiner. SeulementFils also hands that
    // determiner back in det, so the call must come before the number test.
    if (!SeulementFils(c, fonction::determinant, &det) || !NoyauATrait1066EtNombre(det, 1)) return false;
    if (Noyau(autre) == nullptr) return false;
    if (!contigu) return SArbre::Precede(c, autre);
    // Contiguity is measured from the end of the object's head word: if that word ends at position
    // 5, autre must begin at 5. Without contigu, coming earlier in the sentence is enough.
    return c->DonneNoyau()->DonneFin() == autre->DonneDebut();
}

bool NoyauEstLexie110AvecComplementDirect397(SArbre* noeud, SArbre* autre)
{
    return EstLexie(noeud, lexie::avoir) && ComplementDirect397DetermineAvant(noeud, autre, true);
}

bool ComplementAdmisParArbre407(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    const Mot* o = Noyau(autre);
    if (mot == nullptr || o == nullptr) return false;
    // These conditions hold for all the rules below: autre has category 407 and passes the mark
    // test, and noeud has at least one right-hand child. Each rule that fails lets the next one
    // try.
    if (autre->DonneCategorie() != 407 || !SansMarques18F00000(autre) || noeud->SansFilsDroit(false)) return false;
    const auto nom1711 = [&] { return o->ATraitSemantique(1711) || NoyauEstNomPropreAutreLectureNom1711(autre); };
    if (o->EstLexie(lexie::mois) || nom1711()) {
        if (noeud->DernierNoeudSatisfait(&NoyauEstLexie690Ou583)) return true;
        // nom1711 is asked again because the lexie mois can also enter this block, and mois alone
        // must not be accepted through lexie 237.
        if (nom1711() && noeud->DernierNoeudSatisfait(&NoyauEstLexie237)) return true;
    }
    // BordDroitSatisfait is met by a node anywhere on the right edge, while DernierNoeudSatisfait
    // looks at the last node, so exchanging them would change which complements pass.
    if (noeud->BordDroitSatisfait(&NoyauEstNom45ATrait1336)) return true;
    if (noeud->BordDroitSatisfait(&EstLexie839AvecDeterminantTrait1066) && DeterminantPlurielOuValeur32(autre))
        return true;
    if (noeud->BordDroitSatisfait(&NoyauEstLexie831Ou830) && o->ATrait(1111) &&
        ATrait(autre->DonneFilsGaucheDeFonction(fonction::determinant), 1066))
        return true;
    if (o->EstLexie(915) &&
        (noeud->DernierNoeudSatisfait(&NoyauEstLexie159) || noeud->DernierNoeudSatisfait(&NoyauEstLexie218)))
        return true;
    if (o->EstLexie(lexie::an) && EstArbre407AvecDeterminant1066DeNombre(autre, 1) &&
        (noeud->DernierNoeudSatisfait(&NoyauATrait1082) || noeud->DernierNoeudSatisfait(&NoyauEstLexie757)))
        return true;
    if (EstNomPropreDeClasse407Semantique1677(autre) &&
        noeud->BordDroitSatisfait(&NomSansTrait996OuLexie825AvecDeterminantSingulier))
        return true;
    if (!mot->EstLexie(lexie::faire) || !(o->EstLexie(lexie::vie) || o->ATrait(1364))) return false;
    // The rule for faire is last, and its head word tests return no for other verbs, so a new rule
    // added after it would not be reached by them.
    return noeud->BordDroitSatisfait(&EstNomDeterminantTrait1066);
}

bool NoyauATrait1110AvantSemantique1641(SArbre* noeud, SArbre* autre)
{
    return ATrait(noeud, 1110) && ATraitSemantique(autre, 1641) && autre->SansFilsSignificatif(false) &&
           Contigus(noeud, autre);
}

bool PrecedeComplementDeClasse632(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr || Noyau(autre) == nullptr || !DeClasse(autre, 632)) return false;
    // Order is checked before the marked-child test, so a marked child standing in front of noeud
    // is refused.
    if (!SArbre::Precede(noeud, autre)) return false;
    return noeud->EstFilsMarque(autre) || NoyauATrait1110AvantSemantique1641(noeud, autre);
}

bool ParticipeSansFilsGaucheAdmisPar(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // The participle category may come from the tree itself or from another reading of its head
    // word.
    if (noeud->DonneCategorie() != 208 && !mot->ExisteAutreLectureDeCategorie(208)) return false;
    // The nodes are swapped here: autre is the name and noeud the participle. The flags turn
    // weighting off and make strict true, so a case that would otherwise lower the candidate is
    // refused.
    return noeud->SansFilsGauche(false) && NoyauNomPropreAdmisAvecLexie693Ou1117(autre, noeud, false, true);
}

bool ComplementAdmisApresTrait1016(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || Noyau(autre) == nullptr) return false;
    SArbre* a = noeud->DonneFilsGaucheDeFonction(23);
    // Category 331 qualifies without the trait and contiguity conditions that follow.
    bool complement = noeud->DonneCategorie() == 331;
    if (!complement && mot->ATrait(1016) && noeud->SansFilsSignificatif(false)) {
        // Lexie 1066 is barred from the contiguous route but can still qualify in front of a
        // cardinal.
        if ((Contigus(noeud, autre) && !mot->EstLexie(1066)) || autre->EstCardinal())
            complement = true;
        else if (autre->DonneCategorie() == 511)
            return true;
    }
    // The remaining way in is lexie 269 with its left child of function 23, and that child must
    // itself come after a preposition.
    if (!complement &&
        (!EstLexie269AvecFils23Lexie813Contigu(noeud) || Noyau(a) == nullptr || !Avant<&MotEstPreposition4_5_6_8>(a)))
        return false;
    if (autre->DonneCategorie() == 511 || NoyauEstLexie832Ou825(autre) || autre->DonneCategorie() == 86) return true;
    return autre->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 14, 146, 144, 145, 105, 23);
}

bool NoyauEtComplementCompatiblesEnNombre(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    const Mot* o = Noyau(autre);
    if (mot == nullptr || o == nullptr) return false;
    if (o->EstLexie(lexie::fois) || autre->EstCardinal()) return false;
    const uint16_t categorie = autre->DonneCategorie();
    if (categorie == 405) {
        if (o->ATraitSemantiqueQualifie(1862, 0)) return true;
        // Sense 1862 has already been accepted above. Sense 1511 alone also needs a bare right
        // side, a noeud that is neither a fraction nor marked 1166, and no trait 1195.
        if (autre->SansFilsDroit(false) && o->ATraitSemantiqueQualifie(1511, 0) && !NoyauATrait1166OuEstFraction(noeud))
            return !mot->ATrait(1195);
        return false;
    }
    if (categorie == 250) return true;
    if (EstCategorieDeClasse(categorie, 636)) {
        if (!(mot->ATrait(1195) || NoyauATrait1166OuEstFraction(noeud))) return true;
        // Sense 1862 lets through a complement that trait 1195 or a fraction would block. If it is
        // absent, control goes on to the category 404 rule instead of returning.
        if (o->ATraitSemantiqueQualifie(1862, 0)) return true;
    }
    if (categorie == 404 && o->EstLexie(1133)) return SeulementFils(autre, 227);
    return false;
}

bool EstArbre512OuComplement138Ou515Admis(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    if (noeud->DonneCategorie() == 512 && SansVirguleNiPonctuationAvant(noeud) &&
        NoyauATrait1177Ou1206EtFilsDroit193(noeud))
        return true;
    if (EstLexie(noeud->DonneFilsGaucheDeFonction(138), lexie::cher)) return true;
    if (NomPropreOuTrait2164AvecDeterminantValeur1(noeud, autre)) return true;
    // This test comes last and may weight the candidate; the earlier returns give their answer
    // without that effect.
    return autre != nullptr && autre->EstVerbe() && NomOuTitreAdmisAupresDe(noeud, autre);
}

bool NomPropreOuTrait2164AvecDeterminantValeur1(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // Trait 1783 qualifies anywhere in the sentence, whereas 2164 and 1700 qualify only at its
    // end.
    if (!(mot->ATraitSemantique(1783) ||
          ((mot->ATrait(2164) || mot->ATraitSemantique(1700)) && noeud->EstEnFinDePhrase())))
        return false;
    if (autre == nullptr || ATrait2681SansComplement74Marque(autre)) return false;
    SArbre* det = nullptr;
    if (!SeulementFils(noeud, fonction::determinant, &det) || !ATrait(det, 1072)) return false;
    // det is set by SeulementFils and has passed the trait test above, so its head word can be
    // read here. Both the value of trait 442 and the number must be 1.
    return det->DonneNoyau()->DonnePersonnesLexie() == 1 && det->DonneNombre() == 1;
}

bool NoyauEstLexie726Ou1416AvecDeterminant1064(SArbre* noeud, SArbre* autre)
{
    if (!NoyauEstLexie726OuATrait1416(noeud) || autre == nullptr) return false;
    return DeClasse(autre, 583) || EstDeterminantATrait1064Singulier(autre);
}

bool DeterminantSingulierOuCardinalAvantNonLexie407(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    // These two forms are accepted without looking at autre, which may even be null.
    if (EstDeterminantATrait1064Singulier(noeud) || noeud->EstCardinalPluriel()) return true;
    if (!(EstDeterminantATrait1064EtNombre(noeud, 2) || noeud->DonneCategorie() == 526) &&
        !(EstLexie(noeud, 961) || EstLexie(noeud, lexie::quelqueDeterminant)))
        return false;
    // The plural, category 526 and lexie forms need a following node, and its head must not be the
    // lexie an.
    return Noyau(autre) != nullptr && !autre->DonneNoyau()->EstLexie(lexie::an);
}

bool ComplementAdmisSelonCategorieEtSemantique(SArbre* s, SArbre* n, uint16_t categorie)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    if (Parmi(categorie, {33, 140, 143, 150, 435, 446, 450, 454})) return true;
    if (Parmi(categorie, {21, 35, 41}) && mot->ATraitSemantique(1677)) return true;
    // Category 453 is refused here when the first node of n is preposition 6, though the rules
    // further down may still accept it.
    if (categorie == 453 && !n->PremierNoeudSatisfait(&NoyauEstPreposition6)) return true;
    if (categorie == 45 && NoyauTitreNonPrecede(n)) return true;
    if (IntroducteurOuNoyauASemantique1677(n, false) || IntroducteurAdmisParNom(n, true, false)) return true;
    if (!DeClasse(n, 634)) return false;
    const auto sens = [mot](uint16_t code) { return mot->ATraitSemantiqueQualifie(code, 0); };
    // Sense 1677 suffices alone; sense 1511 counts only when 1862 is absent.
    if (sens(1677) || (sens(1511) && !sens(1862))) return true;
    // The parameter s matters in this last rule only: with aller, a place sense and trait 372
    // still need a singular determiner with trait 1066.
    return EstLexie(s, lexie::aller) && sens(1645) && mot->ATrait(372) &&
           NoyauATrait1066EtNombre(n->DonneFilsGaucheDeFonction(fonction::determinant), 1);
}

bool DeterminantSingulierAvecComplement405Lexie338(SArbre* premier, SArbre* second, SArbre* troisieme)
{
    // second is the determiner or cardinal, premier the node it is tested against, and troisieme
    // the lexie temps with children of function 227 only.
    return DeterminantSingulierOuCardinalAvantNonLexie407(second, premier) && troisieme != nullptr &&
           troisieme->DonneCategorie() == 405 && EstLexie(troisieme, lexie::temps) && SeulementFils(troisieme, 227);
}

bool NomOuTitreAdmisAupresDe(SArbre* n, SArbre* o)
{
    const Mot* mot = Noyau(n);
    if (mot == nullptr) return false;
    SArbre* det = n->DonneFilsGaucheDeFonction(fonction::determinant);
    // The first part sets accepte from titles and determiners. A false value is not final, since
    // names of category 68 without a determiner get a second chance below. Here each call to
    // PondereCandidat leads to a yes.
    bool accepte = false;
    if (NoyauATrait1177Et1127Ou1247(n) || mot->ATrait(1202) || NoyauATrait1206Ou1207(n)) {
        accepte = n->DonneFilsDroitDeFonction(248) == nullptr && (det == nullptr || NoyauATrait1072DeValeur1(det));
    } else if (det != nullptr) {
        const uint16_t b = det->DonneNombre();
        const bool sansFilsDroit = n->SansFilsDroit(true);
        if (mot->ATraitSemantiqueQualifie(1645, 0) || mot->EstLexie(844) ||
            (mot->EstCategorie(51, false) && mot->ATrait(988) && sansFilsDroit) ||
            (mot->EstCategorie(1, false) && mot->ATrait(1097))) {
            if (NoyauATrait1072DeValeur1(det) && !mot->EstLexie(844)) {
                // Outside category 69 either number passes. Within it, number 2 is accepted with a
                // weight of 45, and number 1 is not accepted.
                if (!mot->EstCategorie(69, false)) {
                    accepte = true;
                } else if (b == 2) {
                    PondereCandidat(45, true);
                    accepte = true;
                }
            } else if (ATrait(det, 1066)) {
                if (b == 2 && sansFilsDroit && !mot->EstLexie(844)) {
                    if (mot->EstCategorie(69, false)) PondereCandidat(25, true);
                    // Lexie 844 follows its own path: a singular determiner, and no children
                    // besides the determiner and function 234. When the 234 child is absent, it is
                    // accepted with a weight of 85.
                    accepte = true;
                } else if (mot->EstLexie(844) && b == 1 &&
                           n->FonctionsFilsParmi(nullptr, nullptr, true, 234, fonction::determinant)) {
                    if (n->DonneFilsDeFonction(234) == nullptr) PondereCandidat(85, true);
                    accepte = true;
                } else {
                    // Other words with a trait 1066 determiner depend on the neighbour, which must
                    // be of category 1.
                    accepte = o != nullptr && o->DonneCategorie() == 1;
                }
            }
        }
    }
    if (accepte) return true;
    if (!mot->EstCategorie(68, false) || n->ADeterminant()) return false;
    if (o == nullptr) return false;
    // These categories of neighbour admit the name before its form, marks or position are
    // examined.
    if (o->DonneCategorie() == 1 || o->DonneCategorie() == 272) return true;
    SArbre* c248 = n->DonneFilsDroitDeFonction(248);
    if (c248 != nullptr && (c248->DonneMarques() & 0x200000) != 0) return false;
    if (!NomPropreAdmisDevant(n, o)) return false;
    if (mot->ATraitSemantiqueQualifie(1645, 0)) return true;
    // If any of these position conditions fails, the name is not refused yet; traits 1692 and 1532
    // can still admit it, with a weight of 75 instead of 85.
    if ((mot->ATraitSemantique(1524) || mot->ATraitSemantique(1811)) && !NoyauATrait1223Ou1224Ou1227(n) &&
        n->EstDetache() && n->EstEnDebutDePhrase() && n->SansFilsSignificatif(true)) {
        PondereCandidat(85, true);
        return true;
    }
    if (mot->ATraitSemantique(1692) || mot->ATraitSemantique(1532)) {
        PondereCandidat(75, true);
        return true;
    }
    return false;
}

bool NoyauNomPropreAdmisAvecLexie693Ou1117(SArbre* x, SArbre* y, bool peutPonderer, bool strict)
{
    const Mot* motY = Noyau(y);
    if (Noyau(x) == nullptr || motY == nullptr) return false;
    if (!(motY->EstLexie(693) || motY->EstLexie(1117)) || !EstEnDebutOuPrecedeDeFrontiere(y, true)) return false;
    // y has already passed the wider boundary test. The penalty applies if it fails the narrower
    // one, or passes it but follows a comma that comes after a conjugated form.
    const bool penalite =
        EstEnDebutOuPrecedeDeFrontiere(y, false) ? Avant<&MotEstVirgulePrecedeDeFormeConjuguee>(y) : true;
    if (penalite) {
        // strict turns the doubtful position into a refusal before any weight is given.
        if (strict) return false;
        PondereCandidat(75, peutPonderer);
    }
    bool admis = false;
    switch (x->DonneCategorie()) {
        case 68:
        case 511: {
            SArbre* det = x->DonneFilsGaucheDeFonction(fonction::determinant);
            // Either a determiner with trait 1066 or category 68 is enough, so a tree of category
            // 511 can pass without a determiner if its word is of category 68.
            admis = (det != nullptr && ATrait(det, 1066)) || EstCategorie(x, 68);
            break;
        }
        case 424: admis = x->EstEnFinDePhrase(); break;
        default: return false;
    }
    if (!admis) return false;
    // This can come on top of the 75 given above, so one accepted pair may be weighted twice.
    if (motY->ANiveau1()) PondereCandidat(85, peutPonderer);
    return true;
}
