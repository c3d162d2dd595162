/*
 * Answers grammatical questions about pairs of nodes or a single node, mostly by comparing gender,
 * number and person bit masks, categories, traits and the words beside a node. Most answers are
 * plain yes or no, and null nodes are turned away before they are read. A few tests also lower the
 * weight of the candidate under construction through PondereCandidat, so asking one of them twice
 * is not neutral. The tests on introduced clauses share EstPropositionIntroduiteAdmise, and one of
 * them also leaves a mark on the node it admits.
 */
#include "engine/predicates/NoeudsConditionsRegles.h"

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

// A coordination's comma of function 3 that starts (`debut`) or ends at the
// token.
bool VirguleDeCoordination(SArbre* noeud, bool debut, uint16_t jeton)
{
    if (noeud == nullptr || !noeud->EstCoordination()) return false;
    SArbre* porteur = noeud->DonneNoeudDesFils();
    if (porteur == nullptr) return false;
    const typFils* fils = porteur->DonneEntrees();
    // A null entry array ends the loop at once, so a coordination without children answers false.
    for (int i = 0; fils != nullptr && i < porteur->DonneNbFils(); ++i) {
        SArbre* f = fils[i].monFils;
        if (fils[i].maFonction != fonction::coordonnant || !EstCategorie(f, 184)) continue;
        if ((debut ? f->DonneDebut() : f->DonneFin()) == jeton) return true;
    }
    return false;
}

// Two masks agree when they share a bit; an unknown mask (0) agrees with any.
bool Accordent(uint16_t a, uint16_t b)
{
    return a == 0 || b == 0 || (a & b) != 0;
}

}  // namespace

// A verbal node, node category 404 or 250, or category 1 passes with no agreement test and no
// weighting. For the rest, full agreement with the noun costs nothing, half agreement costs
// weight, and the third node is consulted only when both gender and number clash with the noun.
bool AccordeAdjectifEtNom(SArbre* adjectif, SArbre* nom, SArbre* autre, bool /*complement*/, SArbre* /*facultatif*/)
{
    if (adjectif == nullptr || nom == nullptr) return false;
    if (adjectif->EstVerbe() || Parmi(adjectif->DonneCategorie(), {404, 250}) || EstCategorie(adjectif, 1)) return true;
    const uint16_t genre = adjectif->DonneGenre();
    const uint16_t nombre = adjectif->DonneNombre();
    const bool genreAccorde = Accordent(genre, nom->DonneGenre());
    const bool nombreAccorde = Accordent(nombre, nom->DonneNombre());
    if (genreAccorde && nombreAccorde) return true;
    if (genreAccorde || nombreAccorde) {
        // A gender clash alone keeps 95 % and a number clash alone 90 %. For example, genders 1
        // and 1 with numbers 1 and 2 give 90.
        PondereCandidat(nombreAccorde ? 95 : 90, true);
        return true;
    }
    // Here one shared mask is not enough: the third node must agree in both gender and number, and
    // the candidate then keeps 95 %.
    if (autre != nullptr && Accordent(genre, autre->DonneGenre()) && Accordent(nombre, autre->DonneNombre())) {
        PondereCandidat(95, true);
        return true;
    }
    return false;
}

SArbre* DonneDeterminantOuQuantifiant(SArbre* noeud)
{
    if (noeud == nullptr) return nullptr;
    // The order is a priority: a left child of function 184 hides one of 197, which hides one of
    // 110.
    for (uint16_t fonction : {184, 197, 110})
        if (SArbre* fils = noeud->DonneFilsGaucheDeFonction(fonction)) return fils;
    return nullptr;
}

// The answer is a gender mask. 3 carries both bits, so a clause whose subject is missing agrees
// with either gender, while mood 16 and node categories 469 and 464 are fixed at 1.
uint16_t GenreDuSujetDeProposition(SArbre* noeud)
{
    if (noeud == nullptr) return 3;
    if (noeud->DonneModes() == 16 || Parmi(noeud->DonneCategorie(), {469, 464})) return 1;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    return sujet != nullptr ? sujet->DonneGenre() : 3;
}

bool GenreDeterminantAdmisPourNom(SArbre* determinant, SArbre* nom)
{
    if (determinant == nullptr || !AvecNoyau(nom)) return false;
    // The comparison is with exactly 2, so a mask of 3 or an unknown 0 takes the same branch as 1
    // and needs one of these five traits.
    if (determinant->DonneGenre() != 2) {
        for (uint16_t trait : {2138, 2139, 2140, 2137, 2144})
            if (ATrait(nom, trait)) return true;
        return false;
    }
    return ATrait(nom, 2141) || ATrait(nom, 2142);
}

bool DeterminantsCompatibles(SArbre* determinant, SArbre* autre)
{
    if (!AvecNoyau(determinant) || !AvecNoyau(autre)) return false;
    // Category 54 accepts trait 1066 at full weight, and 1072 or 1068 at 75 %. Trait 1066 is
    // tested first so that a word having several of these traits is not lowered.
    if (EstCategorie(determinant, 54)) {
        if (ATrait(autre, 1066)) return true;
        if (ATrait(autre, 1072) || ATrait(autre, 1068)) {
            PondereCandidat(75, true);
            return true;
        }
    }
    if (!EstCategorie(determinant, 57) && !EstCategorie(determinant, 56)) return false;
    // Category 57 needs the other node's number to be exactly 2, so a mask of 3 fails; category 56
    // is exempt from this.
    if (autre->DonneNombre() != 2 && !EstCategorie(determinant, 56)) return false;
    for (uint16_t trait : {1072, 1068, 1066, 1067})
        if (ATrait(autre, trait)) return true;
    return false;
}

bool AccordPossesseurDeterminant(SArbre* determinant, SArbre* pronom)
{
    if (!ATrait(determinant, 1072) || !EstCategorie(pronom, 123)) return false;
    const uint16_t valeur = Noyau(determinant)->DonnePersonnesLexie();
    // The determiner's value must be a single person bit, and the pronoun's must equal it: 2 with
    // 2 passes, but 3 with 3 fails because 3 covers two persons.
    return Parmi(valeur, {1, 2, 4}) && Noyau(pronom)->DonnePersonnesLexie() == valeur;
}

bool SujetPrecedeNoeudVerbal(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    SArbre* verbal = noeud->DonneNoeudVerbal();
    return sujet != nullptr && verbal != nullptr && SArbre::Precede(sujet, verbal);
}

bool EstMemeCategorie(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && autre != nullptr && noeud->DonneCategorie() == autre->DonneCategorie();
}

bool EstMemeNoeud(SArbre* noeud, SArbre* voulu)
{
    return noeud != nullptr && noeud == voulu;
}

bool OntMemePresenceDeFonction(SArbre* a, SArbre* b, uint16_t fonction)
{
    if (a == nullptr || b == nullptr) return false;
    // Compares presence only, so two nodes that both lack the function also answer true.
    return (a->DonneFilsDeFonction(fonction) != nullptr) == (b->DonneFilsDeFonction(fonction) != nullptr);
}

bool NoyauATrait2481Valeur80(SArbre* noeud, uint16_t trait)
{
    return ATrait(noeud, trait) && OctetTraitMot(Noyau(noeud), trait) == 0x80;
}

bool EstCategorie407DetermineNombre(SArbre* noeud, uint16_t nombre)
{
    if (noeud == nullptr || noeud->DonneCategorie() != 407) return false;
    SArbre* determinant = nullptr;
    // The search fills `determinant`, so it must stay on the left of the && for the trait and
    // number test to receive the child found.
    return noeud->FonctionsFilsGauchesParmi(&determinant, nullptr, true, fonction::determinant, 227) &&
           NoyauATrait1066EtNombre(determinant, nombre);
}

bool EstCardinalHuitOuQuinzeIntroduitLexie166(SArbre* noeud)
{
    if (!EstCategorie(noeud, 69) && !EstCategorie(noeud, 71)) return false;
    const int64_t valeur = noeud->DonneValeurNombre();
    return (valeur == 8 || valeur == 15) && EstLexie(noeud->DonneFilsDeFonction(223), lexie::enPreposition);
}

bool EstInfinitifCoordonneDeType4(SArbre* noeud, uint16_t taille)
{
    if (noeud == nullptr || !noeud->EstVerbe() || noeud->DonneModes() != 16) return false;
    const Coordonnant* c = CommeCoordination(noeud);
    // The size is a minimum: with 2 asked, a coordination of three conjuncts passes.
    return c != nullptr && noeud->EstCoordinationDeSorte4() && c->DonneNbCoordonnes() >= taille;
}

// True when the mismatch between verb and subject has one particular shape: tense 4, mood exactly
// 1, a verb of number 1 with person bit 1, facing a subject of person 4, or of person 2 and number
// 1. So verb person 1 with subject person 2 passes when both numbers are 1, and fails when the
// subject's number is 2. Identical person and number leave nothing to confuse and answer false.
bool ConfusionFuturPremierePersonne(uint16_t personnesVerbe, uint16_t personnesSujet, uint16_t nombreVerbe,
                                    uint16_t nombreSujet, uint16_t temps, uint16_t modes)
{
    if (personnesVerbe == personnesSujet && nombreVerbe == nombreSujet) return false;
    if (temps != 4 || modes != 1 || nombreVerbe != 1 || (personnesVerbe & 1) == 0) return false;
    return personnesSujet == 4 || (personnesSujet == 2 && nombreSujet == 1);
}

bool EstEncadreParVirgulesOuBornes(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A coordination's comma that begins where the node ends counts as a closing comma. Once the
    // right side is closed, the left side alone decides and the test below is not reached.
    if (noeud->FinitParVirgule() || VirguleDeCoordination(noeud, true, noeud->DonneFin()))
        return noeud->EstEnDebutDePhrase() || noeud->CommenceParVirgule();
    // Without a closing comma, the node must open with a comma, its own or a coordination's that
    // ends where the node starts, and then reach the end of the sentence.
    const bool commence = noeud->CommenceParVirgule() || VirguleDeCoordination(noeud, false, noeud->DonneDebut());
    return commence && noeud->EstEnFinDePhrase();
}

bool AdmetLexie447DetermineSingulier(SArbre* noeud, bool pondere)
{
    if (!EstLexie(noeud, lexie::autreNom)) return false;
    SArbre* determinant = nullptr;
    if (!noeud->FonctionsFilsParmi(&determinant, nullptr, true, fonction::determinant, 227, fonction::coordonnant) ||
        !AvecNoyau(determinant))
        return false;
    const Mot* d = Noyau(determinant);
    if (!((d->ATrait(1066) && d->EstMarque277()) || d->ATrait(1064))) return false;
    // The number must be exactly 1, but gender is tested by its bit, so a determiner of gender 3
    // passes as well as one of 1.
    if (determinant->DonneNombre() != 1 || (determinant->DonneGenre() & 1) == 0) return false;
    if (EstEnDebutOuPrecedeDeVirgule(noeud) && EstEnFinOuSuiviDeVirgule(noeud)) return true;
    // Between boundaries or commas the node has already been admitted at full weight. Here a
    // following noun accepted by the callback lowers the candidate to 85 %; the answer is true
    // either way.
    if (pondere && noeud->ChercheMotSuivant([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); },
                                            nullptr) != nullptr)
        PondereCandidat(85, true);
    return true;
}

bool EstLexie277Ou278DevantDeterminant110(SArbre* noeud, SArbre* autre)
{
    if (!EstLexie(autre, lexie::plus) && !EstLexie(autre, lexie::plusNegation)) return false;
    if (!EstLexie(noeud, lexie::avoir) || EstCategorie(noeud, 205) || noeud->DonneFilsGaucheDeFonction(187) != nullptr)
        return false;
    return EstCategorie(noeud->DonneFilsGaucheDeFonction(fonction::objetDirect), 108) && Contigus(noeud, autre);
}

// True needs two things: genders that clash, and another reading of the noun's word over the same
// span that could explain the clash. A clash without such a reading answers false, so false does
// not mean that the genders agree.
bool GenreIncompatibleSansExceptions(SArbre* nom, SArbre* determinant, bool lectureAccordee)
{
    if (!AvecNoyau(nom) || determinant == nullptr) return false;
    if (Noyau(nom)->MotAssocieATrait105A112Ou58() || EstNomSemantique1703AvecQuantifieur(nom, determinant))
        return false;
    if (Accordent(nom->DonneGenre(), determinant->DonneGenre())) return false;
    if (!lectureAccordee)
        return nom->AAutreLectureAvecMemeEtendue(
            [](Mot* lecture, Mot* mot, void*) { return MotNominalDeMemeForme(lecture, mot); }, nullptr);
    // The callback reads this through a void pointer as uint16_t, so the variable must keep that
    // type. With noun gender 1 and determiner gender 2, a reading of gender 2 or 3, or of unknown
    // gender 0, makes the answer true.
    uint16_t genre = determinant->DonneGenre();
    return nom->AAutreLectureAvecMemeEtendue(
        [](Mot* lecture, Mot* mot, void* g) {
            return MotNominalDeMemeForme(lecture, mot) && Accordent(lecture->DonneGenre(), *static_cast<uint16_t*>(g));
        },
        &genre);
}

bool AccordeAvecSujetOuImperatif(SArbre* verbe, SArbre* autre)
{
    if (verbe == nullptr || autre == nullptr) return false;
    // With mood bit 8 the verb's own node stands in for the subject, so its person and number are
    // compared directly. Unlike Accordent, the comparison below gives an unknown mask of 0 no
    // benefit: it shares no bit and fails.
    SArbre* sujet = (verbe->DonneModes() & 8) != 0 ? verbe : verbe->DonneFilsDeFonction(fonction::sujet);
    if (sujet == nullptr) return false;
    return (sujet->DonnePersonnes() & autre->DonnePersonnes()) != 0 &&
           (sujet->DonneNombre() & autre->DonneNombre()) != 0;
}

bool RelativeDuComplementJouxteDependant(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return false;
    // Function 85 has priority over 87. In a coordination the last conjunct is taken, since it is
    // the one whose right edge can touch the dependant.
    SArbre* complement = tete->DonneFilsDroitDeFonction(85);
    if (complement == nullptr) complement = tete->DonneFilsDroitDeFonction(87);
    if (const Coordonnant* c = CommeCoordination(complement)) complement = c->DonneDernierCoordonne();
    if (complement == nullptr) return false;
    SArbre* relative = complement->ChercheBordDroitSatisfaisant(
        [](SArbre* n) { return n->DonneCategorie() >= 489 && n->DonneCategorie() <= 493; }, false);
    // A node's end equals the start of what directly follows it, so this equality demands that
    // nothing stand between the two.
    if (relative == nullptr || relative->DonneFin() != dependant->DonneDebut()) return false;
    return relative->ChercheMotPrecedent(
               [](Mot* m, void*) {
                   return m->EstLexie(lexie::cePronom) || m->EstLexie(lexie::cePronomSujet) ||
                          (m->EstLexie(lexie::ceDeterminant) && m->DonneNombre() == 1 && m->DonneGenre() == 1 &&
                           !m->EstMarque277());
               },
               nullptr) != nullptr;
}

// Three independent ways to pass. The first two tie a subject to a given verb lexeme; the last
// accepts its subject lexeme with any verb that has a head word.
bool SujetLexie890_964_368Admis(SArbre* sujet, SArbre* verbe)
{
    if (!AvecNoyau(sujet) || !AvecNoyau(verbe)) return false;
    if (EstLexie(verbe, 1062) &&
        (EstCategorie(sujet, 131) ||
         sujet->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstLexie(890); }, nullptr)))
        return true;
    if (EstLexie(verbe, lexie::etre) && EstLexie(sujet, 964) && sujet->DonneNombre() == 1 && !sujet->ADeterminant())
        return true;
    return EstLexie(sujet, lexie::ySujet);
}

namespace {

// The agent of an infinitive (function 81, «…, par ses amis, être
// accueilli») is someone who acts, as a subject is: the node is admitted by
// its own word, at full weight, by the test that admits a subject by its
// meaning at the same step (SujetAdmisSelonSemantique): a head word of a
// person (sense 1645 or 10191, trait 1187 or 1279), a name written with a
// significant capital, or a place name
// (NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu). The animals and
// the words of trait 1201 come after, at three quarters. «Par la table»
// names no one: its word does not admit it.
bool NoeudAdmisSelonSonMot(SArbre* noeud)
{
    return NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(noeud);
}

}  // namespace

bool EstPropositionIntroduiteAdmise(SArbre* noeud, SArbre* /*autre*/, bool /*option*/)
{
    // At least one of mood bits 1, 2 and 4 is required, so a node whose only mood is 16 is
    // refused.
    if (!AvecNoyau(noeud) || !noeud->EstVerbe() || (noeud->DonneModes() & 7) == 0) return false;
    if (noeud->DonneFilsDeFonction(fonction::sujet) == nullptr) return false;
    const Mot* introducteur = Noyau(noeud->DonneIntroducteur());
    if (introducteur == nullptr) return false;
    const uint16_t c = introducteur->DonneCategorie();
    return c >= 170 && c <= 174;
}

bool EstPronomSujet113Admis(SArbre* sujet, SArbre* verbe, bool /*option*/)
{
    if (!AvecNoyau(sujet) || verbe == nullptr || sujet->EstCoordination()) return false;
    return sujet->DonneNoyau()->DonneCategorie() == 113 && sujet->EstImmediatementAvant(verbe);
}

bool EstPropositionAdmiseEntreVirgules(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A node already bearing this bit is admitted without its category or surrounding commas being
    // examined again.
    if ((noeud->DonneMarquesEtat() & 0x200000000ULL) != 0) return true;
    if (!EstPropositionIntroduiteAdmise(noeud, nullptr, true)) return false;
    if (EstEntreVirgules(noeud)) return true;
    const bool apres = EstSuiviDeVirgule(noeud);
    const bool avant = EstPrecedeDeVirgule(noeud);
    const uint64_t marques = noeud->DonneMarques();
    // One real comma can be completed by a first mark: a comma after needs a comma before or mark
    // 0x200000, while a comma before alone needs mark 0x100000. This path also marks the node, so
    // the question changes its state.
    if ((apres && (avant || (marques & 0x200000) != 0)) || (avant && !apres && (marques & 0x100000) != 0))
        return AjouteMarquesSecondaires(0x200000000ULL, noeud);
    return false;
}

bool EstPropositionAdmiseEnFinDePhrase(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstEnFinDePhrase() && EstPropositionIntroduiteAdmise(noeud, nullptr, true);
}

bool NoeudAdmisParInfinitif(SArbre* noeud, SArbre* verbe, bool strict, bool pondere)
{
    if (!AvecNoyau(noeud) || verbe == nullptr) return false;
    // With first mark 0x2 on the verb, only this lexeme in gender 1 and number 1 is accepted, and
    // the verbal node must be of number 1. Failure here is final: the tests by meaning below are
    // not tried.
    if ((verbe->DonneMarques() & 0x2) != 0) {
        if (!EstLexie(noeud, lexie::il) || noeud->DonneGenre() != 1 || noeud->DonneNombre() != 1) return false;
        SArbre* verbal = verbe->DonneNoeudVerbal();
        return verbal != nullptr && verbal->DonneNombre() == 1;
    }
    if (NoeudAdmisSelonSonMot(noeud)) return true;
    const Mot* mot = Noyau(noeud);
    // The tiers run from best to worst: full weight above, 75 % here, 60 % for any other word. A
    // strict call stops after this tier and refuses the remaining words.
    if (mot->ATraitSemantiqueQualifie(1466, 0) || mot->ATrait(1201)) {
        PondereCandidat(75, pondere);
        return true;
    }
    if (strict) return false;
    PondereCandidat(60, true);
    return true;
}
