/*
 * Answers yes-or-no questions about syntax tree nodes from their head word's lexeme and traits,
 * their gender, number, tense and person bits, and the functions of their children. Small helpers
 * join the presence check of the head word to one query, so tests can chain them on children that
 * may be absent. Node tests compare nodes or inspect one; link tests read a MaillonParcours and
 * climb through its parent. Larger tests rest on smaller ones: EstPropositionComplete negates
 * VerbeAvecComplement95Ou143, which first asks Lexie110IndicatifPresent3Singulier. The functions
 * here keep no state between calls.
 */
#include "engine/predicates/RelationsEtLiens.h"

#include <initializer_list>

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The word queries under their names here: Mot::SorteLectureEntre1Et4 is
// Mot::ANiveau1A4, Mot::AMarque4 Mot::AEtatBit4, the value of trait 442
// Mot::DonnePersonnesLexie (of a reading with morphology), a semantic trait
// in a sense Mot::ATraitSemantiqueQualifie with no qualifier;
// SArbre::SansFils is SArbre::SansFilsSignificatif,
// SArbre::DonneFilsApresVerbeDeFonction SArbre::DonneFilsApresVerbe, the
// category-field flag 0x400 SArbre::ADeterminant.

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::FinitOuCommence;

using lectures_noeud::AutreEtendue;
using lectures_noeud::SurMot;
// Callers hand over the result of a child search or of Gouverneur without testing it, so AvecNoyau
// has to come before DonneNoyau. A true answer also proves that the node exists, and many tests
// below dereference it on that ground alone.
bool NoyauDeLexie(const SArbre* noeud, uint16_t lexie)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->EstLexie(lexie);
}
bool NoyauDeTrait(const SArbre* noeud, uint16_t trait)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->ATrait(trait);
}
// One matching trait is enough, and an empty list gives false.
bool UnTraitDuNoyau(const SArbre* noeud, std::initializer_list<uint16_t> traits)
{
    for (uint16_t t : traits)
        if (NoyauDeTrait(noeud, t)) return true;
    return false;
}
bool Categorie(const SArbre* noeud, uint16_t categorie)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->EstCategorie(categorie, false);
}

// The mark is asked of the other node with this node as argument: an other node that is a marked
// child of this one is refused. The two public tests that call this differ only by the trait.
bool EstNomDrapeau400NonMarque(SArbre* noeud, SArbre* autre, uint16_t trait)
{
    return Categorie(noeud, 45) && noeud->ADeterminant() && autre != nullptr && !autre->EstFilsMarque(noeud) &&
           NoyauATraitDeValeur128(noeud, trait);
}

// The parent is itself a link, hence the extra step to its node. At the root the result is null,
// which NoyauDeLexie and NoyauDeTrait take as a plain false.
SArbre* Gouverneur(const MaillonParcours* maillon)
{
    return maillon->parent != nullptr ? maillon->parent->noeud : nullptr;
}

}  // namespace

bool EstLexie110OuLexie185NonFrancophone(SArbre* noeud, SArbre* autre, uint16_t code)
{
    const bool lexie = NoyauDeLexie(noeud, lexie::avoir) || (NoyauDeLexie(noeud, lexie::etre) && code == 2 &&
                                                             DonneReglagesPredicats().auteur.nonFrancophone != 0);
    return lexie && NoyauEstLexie407Ou237AvecDeterminantCardinal(autre);
}

bool EstLexie1056ApresLexie527Seul(SArbre* noeud, SArbre* autre)
{
    return NoyauDeLexie(autre, 527) && autre->SansFilsSignificatif(false) &&
           EstLexie1056AvecFils45Et77Contigus(noeud, false);
}

// Requires the unbroken sequence determiner, node, other node, although the determiner hangs from
// the other node.
bool EstLexie716Ou355EntreDeterminantEtLocalite(SArbre* noeud, SArbre* autre)
{
    if (!(NoyauDeLexie(noeud, lexie::grand) || NoyauDeLexie(noeud, 355)) || !AvecNoyau(autre)) return false;
    // Gender is compared by equality, not by mask: a node of gender 3, both bits set, is refused
    // here, and so is such a determiner below.
    if (!noeud->EstImmediatementAvant(autre) || noeud->DonneGenre() != 1) return false;
    if (!autre->DonneNoyau()->ATraitSemantique(1524)) return false;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    return determinant != nullptr && determinant->DonneNombre() == 1 && determinant->DonneGenre() == 1 &&
           determinant->EstImmediatementAvant(noeud);
}

bool EstLexie185CompositeAvecFils187(SArbre* noeud, SArbre* autre)
{
    if (!NoyauDeLexie(noeud, lexie::etre)) return false;
    const uint16_t temps = noeud->DonneTemps();
    const uint16_t modes = noeud->DonneModes();
    // Mode and tense must match as pairs. Modes 1 with tense 0x80 passes, while modes 2 with tense
    // 2 does not, since mode bit 2 goes only with tense 0x20.
    const bool compose = ((modes & 1) != 0 && (temps & (2 | 0x80)) != 0) || ((modes & 2) != 0 && (temps & 0x20) != 0);
    if (!compose) return false;
    // The list only limits which functions the children may have; the search that follows is what
    // makes a left child of 187 compulsory.
    if (!noeud->FonctionsFilsParmi(nullptr, nullptr, false, 187, fonction::auxiliaire) ||
        noeud->DonneFilsGaucheDeFonction(187) == nullptr)
        return false;
    const uint16_t personnes = noeud->DonnePersonnes();
    // Persons are single bits (1, 2, 4), compared whole: a plural form whose persons are 3, first
    // and second together, is not refused by this line.
    if (noeud->DonneNombre() == 2 && (personnes == 1 || personnes == 2)) return false;
    if (!AvecNoyau(autre)) return false;
    // A personal pronoun is settled here: one with significant children fails without its node
    // category being tried.
    if (Categorie(autre, 109)) return autre->SansFilsSignificatif(false);
    const uint16_t categorie = autre->DonneCategorie();
    if (categorie != 511) return categorie == 68 || categorie == 407;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    return determinant == nullptr || determinant->DonneCategorie() != 255;
}

bool ASemantique1862EtAutreLexie150_996_984Seul(SArbre* noeud, SArbre* autre)
{
    return AvecNoyau(noeud) && autre != nullptr && autre->SansFilsSignificatif(false) &&
           noeud->DonneNoyau()->ATraitSemantique(1862) && NoyauEstLexie150_996_984(autre);
}

bool ASemantique1862EtAutreDeListe536(SArbre* noeud, SArbre* autre)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->ATraitSemantique(1862) && autre != nullptr &&
           NoyauEstLexie536_150_996_929_640_226_981_1092_354_660_449_1046_718(autre);
}

bool EstLexie828Ou827AvecDeterminantLexie348(SArbre* noeud, SArbre* autre)
{
    return (NoyauDeLexie(noeud, 828) || NoyauDeLexie(noeud, 827)) &&
           noeud->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant) && autre != nullptr &&
           NoyauEstLexie348Singulier(autre->DonneFilsGaucheDeFonction(fonction::determinant));
}

bool EstLexie185OuPresentAvecCompletive374(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || !NoyauDeLexie(autre, 374) || autre->DonneCategorie() != 405 ||
        !autre->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227))
        return false;
    return NoyauDeLexie(noeud, lexie::etre) || EstLexie1093PresentIndicatifPremierSingulier(noeud);
}

bool EstCategorieArbre404Lexie735AvecAutreDeClasse627(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && noeud->DonneCategorie() == 404 && NoyauDeLexie(noeud, 735) && autre != nullptr &&
           EstCategorieDeClasse(autre->DonneCategorie(), 627);
}

bool EstNomDrapeau400NonMarqueTrait2481(SArbre* noeud, SArbre* autre)
{
    return EstNomDrapeau400NonMarque(noeud, autre, 2481);
}

bool EstNomDrapeau400NonMarqueTrait2532(SArbre* noeud, SArbre* autre)
{
    return EstNomDrapeau400NonMarque(noeud, autre, 2532);
}

// The other node passes at once when it has neither trait 2103 nor 2104. With either of them it
// still passes unless its left determiner has trait 1066, so a missing determiner is accepted.
bool EstCategorieArbre405Ou403AutreSansTrait2103(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || (noeud->DonneCategorie() != 405 && noeud->DonneCategorie() != 403)) return false;
    // A mask, so number 3 (singular and plural) is accepted as well as 2.
    if ((noeud->DonneNombre() & 2) == 0 || autre == nullptr) return false;
    if (!NoyauDeTrait(autre, 2103) && !NoyauDeTrait(autre, 2104)) return true;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    return determinant == nullptr || !NoyauDeTrait(determinant, 1066);
}

bool SujetAccordeEnGenreAvecFils234Ou289(SArbre* noeud, SArbre* second, SArbre* sujet)
{
    if (noeud == nullptr || second == nullptr) return false;
    SArbre* attribut = second->DonneFilsGaucheDeFonction(234);
    if (attribut == nullptr) attribut = second->DonneFilsGaucheDeFonction(289);
    // Without an attribute there is nothing to agree with, so the answer is true even when no
    // subject can be found.
    if (attribut == nullptr) return true;
    SArbre* s = sujet != nullptr ? sujet : noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    // A subject given or found on the left settles the answer: if it fails, the one after the verb
    // is not tried. A given subject goes through SujetAccepteAttribut wherever it stands.
    if (s != nullptr) {
        if (NoyauDeTrait(s, 1421)) return false;
        // Genders agree when they share a bit: 3 against 1 gives 1 and passes, 1 against 2 gives 0
        // and fails.
        return (attribut->DonneGenre() & s->DonneGenre()) != 0 && SujetAccepteAttribut(s, noeud);
    }
    SArbre* apres = noeud->DonneFilsApresVerbe(fonction::sujet);
    if (apres == nullptr || NoyauDeTrait(apres, 1421)) return false;
    return (attribut->DonneGenre() & apres->DonneGenre()) != 0 && SujetApresVerbeAccepteAttribut(apres, noeud);
}

bool PremierEtDernierNoeudsEtTitre(SArbre* premier, SArbre* second, SArbre* troisieme)
{
    return premier != nullptr && AvecNoyau(troisieme) && premier->PremierNoeudSatisfait(&NoyauEstGuillemetOuvrant) &&
           premier->DernierNoeudSatisfait(&NoyauEstGuillemetFermant) &&
           NoyauATraitParmi1272_1277_1278_1279_2057(second) && troisieme->DonneNoyau()->AEtatBit4();
}

bool ComplementDeLexie475Ou755(SArbre* noeud, SArbre* autre, bool strict)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return false;
    // A preceding word with a determiner reading rules the relation out before any trait is looked
    // at.
    if (autre->ChercheMotPrecedent(&SurMot<&MotEstDeterminant>, nullptr) != nullptr) return false;
    // No child outside function 23 is tolerated, and one found there must be the lexeme tres;
    // having no such child is accepted.
    if (!autre->FonctionsFilsParmi(nullptr, nullptr, false, 23)) return false;
    SArbre* fils = autre->DonneFilsDeFonction(23);
    if (fils != nullptr && !NoyauDeLexie(fils, lexie::tres)) return false;
    if (NoyauDeLexie(autre, 475) &&
        (NoyauATrait1122_1123_2128(noeud) || AutreEtendue<&MotATrait1122Ou1123Ou2128>(noeud)) &&
        (!strict || NoyauATrait1122_1123_2128(noeud)))
        return true;
    if (!NoyauDeLexie(autre, lexie::joyeux)) return false;
    if (NoyauATrait1168Ou1169(noeud) || AutreEtendue<&MotATrait1168Ou1169>(noeud))
        return !strict || NoyauATrait1168Ou1169(noeud);
    return false;
}

// Unlike ComplementDeLexie475Ou755, this counts only the node's own head word, never another
// reading of its span. `option` lifts the requirement that the node be of category 1 or 359.
bool EstPrecedeDeLexie475Ou755(SArbre* noeud, SArbre* autre, bool option)
{
    if (noeud == nullptr || autre == nullptr) return false;
    if (!option && noeud->DonneCategorie() != 1 && noeud->DonneCategorie() != 359) return false;
    // The other node is passed first because it is the one that precedes;
    // EstSemantique1664OuLexie771AvantTrait1107 passes its nodes the opposite way round.
    if (!FinitOuCommence(autre, noeud)) return false;
    if (NoyauDeLexie(autre, 475) && NoyauATrait1122_1123_2128(noeud)) return true;
    return NoyauDeLexie(autre, lexie::joyeux) && NoyauATrait1168Ou1169(noeud);
}

bool EstSemantique1664OuLexie771AvantTrait1107(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !(noeud->DonneNoyau()->ATraitSemantique(1664) || NoyauDeLexie(noeud, 771))) return false;
    return NoyauDeTrait(autre, 1107) && autre->SansFilsSignificatif(false) && FinitOuCommence(noeud, autre);
}

// A chain of independent grounds, each sufficient: a complement or left child that is present but
// does not qualify leaves the later ones open.
bool EstQuantifieOuDetermine(SArbre* premier, SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (EstCategorieDeClasse(noeud->DonneCategorie(), 602) || NoyauDeLexie(noeud, 1065)) return true;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(137);
    if (complement != nullptr && (complement->DonneCategorie() == 286 || NoyauDeLexie(complement, 991))) return true;
    SArbre* gauche = noeud->DonneFilsGaucheDeFonction(138);
    if (gauche != nullptr && (ComplementGauche18Ou23(gauche) || NoyauEstLexie1064_984_150_1143_991(gauche)))
        return true;
    if (Categorie(noeud->DonneFilsGaucheDeFonction(fonction::determinant), 101)) return true;
    if (NoyauEstLexie1064_984_150_1143_991(noeud)) return true;
    // `premier` may be null, in which case this ground fails and the last one is still tried.
    if (Lexie185SubjonctifSujetLexie118(premier, false) && DeterminantEstLexie307(noeud)) return true;
    // Last resort: the current head word has failed, but another reading over the same span may
    // still be one of these lexemes.
    return AutreEtendue<&MotEstLexie150Ou1143Ou991>(noeud);
}

bool EstVerbeTrait1277AvecSujetInverseSemantique1645(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || autre == nullptr || autre->DonneCategorie() != 154) return false;
    // The trait may sit on the node itself or, when the node is one of three lexemes that take a
    // dependent verb, on its right child of function 76.
    const bool verbe =
        NoyauATrait1277_1279_1288(noeud) || ((NoyauEstLexie189Ou1027(noeud) || NoyauDeLexie(noeud, lexie::laisser)) &&
                                             NoyauATrait1277_1279_1288(noeud->DonneFilsDroitDeFonction(76)));
    if (!verbe) return false;
    // One child of a function outside this list is enough to refuse the node.
    if (!noeud->FonctionsFilsParmi(nullptr, nullptr, false, fonction::objetDirect, 76, fonction::sujet, 77,
                                   fonction::auxiliaire, 59, 57))
        return false;
    SArbre* objet = noeud->DonneFilsDeFonction(fonction::objetDirect);
    // Only a gender of exactly 2 is refused; an object of gender 3 goes through.
    if (!NoyauEstPronom148Singulier(objet) || objet->DonneGenre() == 2) return false;
    // Searched on the right only, so a subject placed before the verb does not count.
    SArbre* sujet = noeud->DonneFilsDroitDeFonction(fonction::sujet);
    if (!AvecNoyau(sujet)) return false;
    return sujet->DonneNoyau()->ATraitSemantiqueQualifie(1645, 0) || sujet->DonneNoyau()->ATraitSemantique(10191);
}

bool EstAdjectifTrait1000Ou1005AvantNom(SArbre* noeud, SArbre* autre)
{
    // The noun is looked for among the other readings over the second node's span, not in its
    // current head word.
    return Categorie(noeud, 51) && (NoyauDeTrait(noeud, 1000) || NoyauDeTrait(noeud, 1005)) && AvecNoyau(autre) &&
           FinitOuCommence(noeud, autre) && AutreEtendue<&MotEstNom45HorsTraitsHorsLexie658>(autre);
}

// Gender 2 is tested by equality, so a node of gender 3 is handled with gender 1 and needs a trait
// of the first list.
bool GenreSelonTraitsDeLAutre(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    if (noeud->DonneGenre() != 2 && UnTraitDuNoyau(autre, {2138, 2139, 2140, 2137, 2144})) return true;
    return noeud->DonneGenre() == 2 && UnTraitDuNoyau(autre, {2141, 2142});
}

bool ATrait1342Ou1057AvecLexieHors696(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || !UnTraitDuNoyau(autre, {1342, 1057})) return false;
    if (!NoyauATrait1114OuSemantique1664Ou1828(noeud)) return false;
    // Past this point trait 1057 is present, and its stricter conditions apply even if the other
    // node also has trait 1342.
    if (!NoyauDeTrait(autre, 1057)) return true;
    return autre->DonneFilsGaucheDeFonction(18) != nullptr && !NoyauDeLexie(noeud, lexie::fois);
}

bool EstPossessifDeMemeValeur442(SArbre* noeud, SArbre* autre)
{
    if (!NoyauDeTrait(noeud, 1072) || !Categorie(autre, 123)) return false;
    const uint16_t valeur = noeud->DonneNoyau()->DonnePersonnesLexie();
    // Equal values are not enough, they must also be a single bit: 4 against 4 passes, 3 against 3
    // does not.
    return valeur == autre->DonneNoyau()->DonnePersonnesLexie() && (valeur == 1 || valeur == 2 || valeur == 4);
}

bool EstLexie764SingulierSans338(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || !NoyauDeLexie(autre->DonneFilsGaucheDeFonction(120), lexie::plupart))
        return false;
    // The node's number is tested by mask, so 2 and 3 are both refused, whereas the other node
    // needs exactly 1.
    if ((noeud->DonneNombre() & 2) != 0 || autre->DonneNombre() != 1 || NoyauDeLexie(noeud, lexie::temps)) return false;
    return !NoyauDeLexie(noeud, 844) || !NoyauDeTrait(autre, 1066);
}

bool ComplementAttenduSelonTraits(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || autre == nullptr) return false;
    // The three complement tests of the other node, each asked once.
    int a = -1, b = -1, c = -1;
    const auto A = [&] {
        // -1 stands for not asked yet, 0 and 1 for the stored answer. With traits 2455 and 2457
        // and a false first test, the 2457 line reuses the stored 0 and goes on to the second
        // test.
        return a < 0 ? (a = AvecFils67Ou77DeCategorie150OuFils162DeCategorie139_140_402_400(autre)) : a;
    };
    const auto B = [&] {
        return b < 0 ? (b = AvecFils165OuFils162DeCategorie139_140_399_401OuFils77DeCategorie149(autre)) : b;
    };
    const auto C = [&] { return c < 0 ? (c = AComplement165_162Ou77(autre)) : c; };
    if (NoyauDeTrait(noeud, 2455) && A()) return true;
    if (NoyauDeTrait(noeud, 2459) && B()) return true;
    if (NoyauDeTrait(noeud, 2457) && (A() || B())) return true;
    if (NoyauDeTrait(noeud, 2456) && C()) return true;
    if (NoyauDeTrait(noeud, 2458) && (A() || C())) return true;
    // Reached only when none of the expectations above was met, so a node with both kinds of trait
    // gets a second chance here.
    if (UnTraitDuNoyau(noeud, {2537, 2536, 2532, 2467, 2483}))
        return autre->DonneFilsDeFonction(163) != nullptr || autre->DonneFilsDeFonction(164) != nullptr;
    return false;
}

bool Lexie110IndicatifPresent3Singulier(SArbre* noeud)
{
    // Mode and tense are masks and may hold other bits; number and person must be exactly singular
    // and third (4).
    return NoyauDeLexie(noeud, lexie::avoir) && (noeud->DonneModes() & 1) != 0 && (noeud->DonneTemps() & 1) != 0 &&
           noeud->DonneNombre() == 1 && noeud->DonnePersonnes() == 4 && noeud->DonneNoyau()->ANiveau1A4();
}

// Two shapes are accepted, told apart by node category: 469, where the children are always
// restricted, and 489, where `complet` decides whether they are. A node of 469 with a child of
// another function is therefore refused even when `complet` is false.
bool Lexie185SubjonctifSujetLexie118(SArbre* noeud, bool complet)
{
    if (!NoyauDeLexie(noeud, lexie::etre) || (noeud->DonneModes() & 2) == 0 ||
        !NoyauDeLexie(noeud->DonneFilsGaucheDeFonction(fonction::sujet), lexie::cePronomSujet))
        return false;
    if (noeud->DonneCategorie() == 469 && noeud->FonctionsFilsParmi(nullptr, nullptr, true, 96, fonction::sujet))
        return true;
    SArbre* attribut = noeud->DonneFilsGaucheDeFonction(fonction::attributDuSujet);
    if (noeud->DonneCategorie() == 489 && attribut != nullptr && attribut->DonneCategorie() == 126)
        return !complet ||
               noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::attributDuSujet, fonction::sujet);
    return false;
}

bool Lexie566Fonction74SousLexie286(const MaillonParcours* maillon)
{
    return maillon != nullptr && NoyauDeLexie(maillon->noeud, 566) && maillon->fonction == fonction::objetDirect &&
           maillon->parent != nullptr && NoyauDeLexie(Gouverneur(maillon), lexie::prendre);
}

bool LienDeFonctionAdverbiale(const MaillonParcours* maillon)
{
    if (maillon == nullptr) return false;
    switch (maillon->fonction) {
        case 23: {
            SArbre* gouverneur = Gouverneur(maillon);
            // At the root the governor is null, so the trait test fails and the link counts as
            // adverbial; this also protects the call on the governor below.
            if (NoyauDeLexie(maillon->noeud, 813) && NoyauDeTrait(gouverneur, 1251))
                return !gouverneur->EstImmediatementAvant(maillon->noeud);
            return true;
        }
        case 52:
        case 59:
        case 69:
        case 0:
        case 28:
        case 83:
        case 86:
        case 97:
        case 123:
        case 253:
        case 29: return true;
        default: return false;
    }
}

bool LienDeFonctionAdverbialeSansLexie162(const MaillonParcours* maillon)
{
    if (!LienDeFonctionAdverbiale(maillon)) return false;
    // The lexeme is excluded only in a reading of kind 1 to 4; in another reading it keeps the
    // adverbial answer.
    return !NoyauDeLexie(maillon->noeud, lexie::donc) || !maillon->noeud->DonneNoyau()->ANiveau1A4();
}

bool VerbeAvecComplement95Ou143(const MaillonParcours* maillon, SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstVerbe()) return false;
    if (Lexie110IndicatifPresent3Singulier(noeud)) return true;
    SArbre* complement = noeud->DonneFilsGaucheDeFonction(95);
    // A left child of 95 that meets none of these conditions does not end the test; the governor
    // and the other children are still examined.
    if (complement != nullptr &&
        (NoyauDeTrait(complement, 1063) || NoyauDeLexie(complement, 527) ||
         (NoyauDeLexie(complement, lexie::siConjonction) && maillon != nullptr && NoyauDeTrait(maillon->noeud, 1232))))
        return true;
    // This is the parent link, so the function read from it is the one the governor holds in its
    // own governor, not the function of the current link.
    const MaillonParcours* gouverneur = maillon != nullptr ? maillon->parent : nullptr;
    const uint16_t fonction = gouverneur != nullptr ? gouverneur->fonction : 0;
    const bool sousSubordonnee = gouverneur != nullptr && (fonction == 211 || fonction == 212);
    const bool subjonctif96 =
        noeud->DonneFilsGaucheDeFonction(96) != nullptr && noeud->EstVerbe() && (noeud->DonneModes() & 2) != 0;
    // Outside a 211 or 212 governor and the subjunctive with a left child of 96, a left child of
    // 143 is the last way to pass.
    if (!sousSubordonnee && !subjonctif96) return noeud->DonneFilsGaucheDeFonction(143) != nullptr;
    return true;
}

bool EstPropositionComplete(const MaillonParcours* maillon, SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A verb held back by VerbeAvecComplement95Ou143 is not refused yet: a lexeme 110 in the
    // present third singular, for example, still passes with a right child of 87. Nodes that are
    // not verbs depend wholly on the children below.
    if (noeud->EstVerbe() && !VerbeAvecComplement95Ou143(maillon, noeud)) return true;
    for (uint16_t fonction : {248, 87, 206})
        if (noeud->DonneFilsDroitDeFonction(fonction) != nullptr) return true;
    return noeud->DonneFilsGaucheDeFonction(fonction::agent) != nullptr;
}
