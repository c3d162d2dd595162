/*
 * Answers yes-or-no questions about a parse node from the function codes its children hang under,
 * often set against a second node. The first group takes nodes directly; the second group is
 * callbacks that a child walk calls with the child, one integer argument and the child's function.
 * The two groups meet where a node test starts a walk: it casts a node pointer, or the address of
 * one to fill, to ValeurArbre and the callback casts it back. The functions here keep no state
 * between calls, so a result travels only through the return value or that argument.
 */
#include "engine/rules/predicates/FilsParFonction.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

// The operations of the node under their names here: SArbre::EstEntreVirgules
// is SArbre::EstDetache, SArbre::SansFilsHorsDeterminantsEtPauses is
// SArbre::FilsGauchesAdmisSelon, SArbre::FilsEstMarque is
// SArbre::EstFilsMarque, SArbre::BordDroitSatisfaitNoeud is
// SArbre::BordDroitSatisfait, SArbre::DernierFilsDeFonction is
// SArbre::DonneDernierFilsDroitSiFonction; Coordonnant::AFilsAvantPremier
// Coordonne is Coordonnant::ADependantPartageAGauche; the word's same lexeme
// is Mot::MemeLexieHorsListeC.

namespace {

// A mask of six bits, and sharing one bit with it is enough to pass. A node with marks 0x00400000
// passes, while 0x04000000 alone does not, since that bit lies outside the mask.
constexpr uint64_t kMarquesPremierMot = 0x18F00000ULL;

// Null stands both for a missing node and for a node without a head word, so one check on the
// result covers both cases. Callers below rely on this: once the word is known to be non-null,
// they dereference the node without testing it again.
Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

// Undoes the cast made by whoever starts the walk. The argument must therefore hold a node
// pointer; 0 comes back as null, which each callback using it has to handle.
SArbre* Autre(ValeurArbre valeur)
{
    return reinterpret_cast<SArbre*>(valeur);
}

bool PorteMarquesPremierMot(SArbre* noeud)
{
    return noeud != nullptr && (noeud->DonneMarques() & kMarquesPremierMot) != 0;
}

}  // namespace

// ---- Node tests. ----

bool AComplementDroit108Ou91Cat250Ou104Cat253(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* c = noeud->DonneFilsDroitDeFonction(108);
    // Function 91 is looked up only when no child of function 108 exists. With a 108 child of
    // category 300 and a 91 child of category 250, the 108 child is the one tested and fails, and
    // the answer then rests on function 104.
    if (c == nullptr) c = noeud->DonneFilsDroitDeFonction(91);
    if (c != nullptr && c->DonneCategorie() == 250) return true;
    SArbre* d = noeud->DonneFilsDroitDeFonction(104);
    return d != nullptr && d->DonneCategorie() == 253;
}

bool AComplementDroit206EtAutreNeutre(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && SansMarques18F00000(autre) && noeud->DonneFilsDroitDeFonction(206) != nullptr;
}

bool AFilsAvantNoyauVerbalCirconstanciel(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* verbal = noeud->DonneNoeudVerbal();
    // The verbal node, not the node itself, is the walk's argument, because the callback compares
    // each child's position with it. It is checked for null first, since the callback would refuse
    // every child without it.
    return verbal != nullptr && noeud->UnFilsGaucheSatisfaitAvecCode(&EstPrecedeeEtFonctionCirconstancielle,
                                                                     reinterpret_cast<ValeurArbre>(verbal));
}

bool AComplement137AccepteAutre(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* p = autre->DonneFilsDroitDeFonction(137);
    if (p == nullptr) return false;
    // The refusals come before the agreement test because that test may weigh the candidate.
    // Moving it up could leave a weight on a pair that is then refused for its class or its
    // commas.
    if (EstClasse632AvantAutre(autre, p)) return false;
    if (autre->EstDetache() && SansMarques18F00000(p)) return false;
    const uint16_t c = autre->DonneCategorie();
    const bool drapeau = c == 390 || c == 391 || c == 405 || c == 407;
    // The answer is negated: a complement that agrees makes the test false, and one that does not
    // agree makes it true.
    return !AccordeAdjectifEtNom(p, autre, noeud, drapeau, nullptr);
}

bool EstLexie468FinalOuDetermine(SArbre* noeud, SArbre* autre, bool sansFinal)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // sansFinal only skips the condition on the node's last node. The conditions on the other node
    // hold in both cases.
    if (!sansFinal && !noeud->DernierNoeudSatisfait(&NoyauEstLexie468)) return false;
    if (EstNoeud511DeterminePluriel(autre, false)) return true;
    if (autre->DonneCategorie() != 407) return false;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    return determinant != nullptr && NoyauATrait1066EtNombre(determinant, 2);
}

bool ACooccurrence512OuLexie154Chaine(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->ADrapeauCoocs(512)) return true;
    // The test calls itself on the right children, and goes down only while the head word is one
    // of the three lexemes. A node of lexeme 154 whose right child is of lexeme 285, itself with a
    // right child carrying flag 512, answers true; a link of another lexeme without the flag ends
    // that branch with false.
    return NoyauEstLexie154Ou285Ou1056(noeud) && noeud->UnFilsDroitSatisfait(&ACooccurrence512OuLexie154Chaine);
}

bool AComplementDroit36Admis(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* c = noeud->DonneFilsDroitDeFonction(36);
    return c != nullptr && AComplement36Admis(c, false);
}

bool ComplementsNominauxAdmis(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->FilsGauchesAdmisSelon()) return true;
    // The cast to Coordonnant holds only for a coordination, so EstCoordination must stay first in
    // the condition.
    if (noeud->EstCoordination() && static_cast<const Coordonnant*>(noeud)->ADependantPartageAGauche(false))
        return true;
    // This pointer serves only to tell whether a child of function 85 exists. The child whose
    // category decides is the last one, fetched by the walk further down.
    SArbre* f85 = nullptr;
    if (!noeud->FonctionsFilsParmi(&f85, nullptr, false, 85, fonction::quantifieur, 138, 137, 193)) return false;
    const SArbre* f137 = noeud->DonneFilsDroitDeFonction(137);
    if (f137 != nullptr && (f137->DonneCategorie() == 521 || f137->DonneCategorie() == 367)) return true;
    if (f85 == nullptr) return true;
    SArbre* dernier = nullptr;
    // The walk's own answer is ignored, because the callback answers false for each child to keep
    // the walk going. The result comes back through dernier: with a first 85 child of category 390
    // and a last one of category 511, dernier holds the second and the test fails.
    noeud->UnFilsSatisfaitAvecCode(&RetientDernierFils85, reinterpret_cast<ValeurArbre>(&dernier));
    if (dernier == nullptr) return false;
    const uint16_t c = dernier->DonneCategorie();
    return c == 390 || c == 391 || c == 407 || c == 405;
}

bool EstVerbalMarque2OuDescendantRelatif(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    // The other node may be null here. It then reaches the callback as 0, which only makes the
    // callback leave out the condition on that node's head word.
    return EstVerbalAvecMarque2(noeud) || noeud->UnFilsSatisfaitAvecCodeDansSousArbre(
                                              &AdmetFonctionSurNoeudRelatif, reinterpret_cast<ValeurArbre>(autre));
}

bool ComplementDroit137AAutreLecture1263(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // Starts as null so that a node whose right children are all of function 294 is refused: there
    // is then no child of function 137, and Noyau answers null for it.
    SArbre* f137 = nullptr;
    return noeud->FonctionsFilsDroitsParmi(&f137, nullptr, false, 137, 294) && Noyau(f137) != nullptr &&
           lectures_noeud::AutreEtendue<&MotATrait1263>(f137);
}

bool EstAutreLecturePreposition4AvantNoeud511(SArbre* noeud, SArbre* autre)
{
    // An end is the token after the last one, so equality means that no token lies between. A head
    // word on token 3 ends at 4, and the other node must start at 4. The end of the head word is
    // used, not that of the whole node, so children right of the head do not move the limit.
    return Noyau(noeud) != nullptr && autre != nullptr &&
           noeud->AAutreLecture(&lectures_noeud::SurMot<&MotEstPrepositionSimple>, nullptr) &&
           autre->DonneCategorie() == 511 && noeud->DonneFinNoyau() == autre->DonneDebut();
}

bool EstNoeud407CardinalIntroduitContigu(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr || noeud->DonneCategorie() != 407) return false;
    if (!autre->BordDroitSatisfait(&EstLexie277Ou234OuTrait1009)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (determinant == nullptr || !determinant->EstCardinal()) return false;
    SArbre* introducteur = noeud->DonneFilsGaucheDeFonction(227);
    // Nothing may stand between the introducing word and the cardinal: if the determiner starts at
    // token 6, the head word of the 227 child must end at 6.
    return introducteur != nullptr && introducteur->DonneFinNoyau() == determinant->DonneDebut();
}

bool AComplementDroitParmi44_106_248_39(SArbre* noeud, bool restreint)
{
    if (noeud == nullptr) return false;
    for (uint16_t f : {44, 106, 248, 39})
        if (noeud->DonneFilsDroitDeFonction(f) != nullptr) return true;
    // restreint closes only these two functions. The last test, on function 91, is reached with or
    // without it.
    if (!restreint && (noeud->DonneFilsDroitDeFonction(145) != nullptr ||
                       noeud->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr))
        return true;
    const SArbre* c = noeud->DonneFilsDroitDeFonction(91);
    return c != nullptr && EstCategorieDeClasse(c->DonneCategorie(), 637);
}

bool EstLexie616FinalAvantClasse636(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    if (noeud->SansFilsDroit(false) || !noeud->BordDroitSatisfait(&EstLexie616Feminin)) return false;
    const uint16_t c = autre->DonneCategorie();
    return (EstCategorieDeClasse(c, 636) || c == 405) && PorteMarquesPremierMot(autre);
}

bool AutreClasse583OuFilsGauche197(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    return EstCategorieDeClasse(autre->DonneCategorie(), 583) ||
           noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr;
}

bool EstDebutNomPropreSans134(SArbre* noeud, SArbre* autre)
{
    // A non-null word here also proves that the other node exists, which the calls on it below
    // depend on.
    const Mot* motAutre = Noyau(autre);
    if (noeud == nullptr || motAutre == nullptr) return false;
    if (noeud->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr ||
        autre->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
        return false;
    if (!autre->EstEnDebutDePhrase()) return false;
    if (!motAutre->ATraitSemantique(1524) && !motAutre->ATraitSemantique(1811) && !motAutre->ATraitSemantique(1647))
        return false;
    return EstDateOuSemantique1711Ou1664(noeud);
}

bool AComplement137ParticipeContigu(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    const Mot* mot = Noyau(p);
    // The word check comes first because it also proves that p is not null. The later terms of the
    // condition dereference p and rely on the short circuit.
    return mot != nullptr && mot->EstCategorie(208, false) && p->SansFilsDroit(false) && !noeud->EstFilsMarque(p) &&
           p->DonneFin() == autre->DonneDebut();
}

// ---- Child callbacks. ----

bool EstFils137NonContiguAutre(SArbre* fils, ValeurArbre autre, uint16_t fonction)
{
    const SArbre* a = Autre(autre);
    // With a child ending at token 7, an other node starting at 7 gives false and one starting at
    // 8 gives true. A missing other node gives false rather than counting as not contiguous.
    return fonction == 137 && fils != nullptr && a != nullptr && fils->DonneFin() != a->DonneDebut();
}

bool EstFils137MemeLexieNonContigu(SArbre* fils, ValeurArbre autre, uint16_t fonction)
{
    SArbre* a = Autre(autre);
    const Mot* mot = Noyau(fils);
    const Mot* motAutre = Noyau(a);
    return fonction == 137 && mot != nullptr && motAutre != nullptr && mot->MemeLexieHorsListeC(motAutre) &&
           fils->DonneFin() != a->DonneDebut();
}

bool EstFonction35(SArbre* fils, ValeurArbre /*argument*/, uint16_t fonction)
{
    return fils != nullptr && fonction == 35;
}

bool EstPrecedeeEtFonctionCirconstancielle(SArbre* fils, ValeurArbre autre, uint16_t fonction)
{
    SArbre* a = Autre(autre);
    if (fils == nullptr || a == nullptr || !SArbre::Precede(fils, a)) return false;
    switch (fonction) {
        case 57:
        case 58:
        case 59:
        case 64:
        case 68:
        case 278:
        case 154: return true;
        default: return false;
    }
}

bool EstFonction248Autre(SArbre* fils, ValeurArbre noeud, uint16_t fonction)
{
    // With no node given, the last comparison holds for each non-null child, so function 248 alone
    // decides. With a node given, the test looks for a child of that function besides the given
    // one.
    return fils != nullptr && fonction == 248 && fils != Autre(noeud);
}

bool EstFonction139_129_134SurNoeudSpecial(SArbre* fils, ValeurArbre /*argument*/, uint16_t fonction)
{
    // Mark 0x4000000 is not part of the first mask, so two separate marks are needed: 0x4100000
    // passes, while 0x4000000 or 0x100000 alone fails.
    return PorteMarquesPremierMot(fils) && (fils->DonneMarques() & 0x4000000ULL) != 0 &&
           (fonction == 139 || fonction == 129 || fonction == fonction::elementIncident);
}

bool ComplementDirectContigu(SArbre* fils, ValeurArbre noeud, uint16_t fonction)
{
    SArbre* n = Autre(noeud);
    if (fils == nullptr || n == nullptr) return false;
    const SArbre* objet = n->DonneFilsDroitDeFonction(fonction::objetDirect);
    // Without a direct object nothing can stand between it and this child, so the child is
    // accepted whatever its function.
    if (objet == nullptr) return true;
    if (objet->DonneFin() != fils->DonneDebut()) return false;
    // For these two functions a child that closes the node is refused. With an object ending at 5
    // and a child from 5 to 8, a node ending at 8 gives false and a node ending at 9 gives true.
    if (fonction == 57 || fonction == 52) return fils->DonneFin() != n->DonneFin();
    return true;
}

bool EstFonction19Conjonction173(SArbre* fils, ValeurArbre /*argument*/, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    return fonction == 19 && mot != nullptr && mot->EstCategorie(173, false);
}

bool EstFilsApresAutreNonPronomNiNegation(SArbre* fils, ValeurArbre autre, uint16_t /*fonction*/)
{
    const SArbre* a = Autre(autre);
    const Mot* mot = Noyau(fils);
    // The other node's end is already the token after it, so a child starting exactly there counts
    // as following: with an end of 6, a start of 6 passes and a start of 5 fails.
    return mot != nullptr && a != nullptr && fils->DonneDebut() >= a->DonneFin() && !mot->EstCategorie108Ou146A150() &&
           !mot->EstCategorie(20, false);
}

bool EstFilsMemeDebutInterrogatif(SArbre* fils, ValeurArbre autre, uint16_t fonction)
{
    const SArbre* a = Autre(autre);
    if (fils == nullptr || a == nullptr || fils->DonneDebut() != a->DonneDebut()) return false;
    // These two functions are accepted before the head word is fetched, so a child without one can
    // still pass under them.
    if (fonction == 65 || fonction == 66) return true;
    const Mot* mot = fils->DonneNoyau();
    if (mot == nullptr) return false;
    for (uint16_t c : {125, 127, 141, 137, 139, 144})
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

bool AdmetFonctionSurNoeudRelatif(SArbre* fils, ValeurArbre autre, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    if (mot == nullptr) return false;
    const uint16_t c = fils->DonneCategorie();
    const bool fonctionNominale = fonction == fonction::objetDirect || fonction == fonction::sujet ||
                                  fonction == fonction::attributDuSujet || fonction == 46 || fonction == 271;
    if (fonctionNominale &&
        (c == 511 || EstCategorieDeClasse(c, 583) || c == 467 || c == 286 || (c == 129 && mot->ATrait(2537)))) {
        // A determiner without a head word is treated like no determiner, and the child is
        // accepted.
        const Mot* determinant = Noyau(fils->DonneFilsGaucheDeFonction(fonction::determinant));
        if (determinant == nullptr) return true;
        const Mot* motAutre = Noyau(Autre(autre));
        const bool aExaminer =
            determinant->ATrait(1068) || (determinant->ATrait(1072) && motAutre != nullptr && motAutre->ANiveau1A4());
        // A determiner of the examined kind does not refuse the child by itself; it only withholds
        // this early acceptance. A child of category 511 as direct object then ends in false, but
        // under function 45 it can still pass below if its head word is of category 51 with trait
        // 2537.
        if (!aExaminer) return true;
    }
    if (fonction == fonction::attributDuSujet || fonction == 46) {
        if (c == 45) return true;
        if (mot->EstCategorie(51, false) && mot->ATrait(2537)) return true;
    }
    // Functions 45 and 46 are absent here, so a child of category 405 under one of them passes
    // only through the adjective test above.
    return c == 405 && (fonction == fonction::objetDirect || fonction == fonction::sujet || fonction == 271);
}

bool RetientDernierFils85(SArbre* fils, ValeurArbre sortie, uint16_t fonction)
{
    // Each new child of function 85 overwrites the one before. The argument must be the address of
    // a node pointer that outlives the walk; with 0 nothing is stored.
    if (fonction == 85 && sortie != 0) *reinterpret_cast<SArbre**>(sortie) = fils;
    return false;
}
