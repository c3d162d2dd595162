/*
 * Answers yes or no about a parse node, usually by matching its head word first and then looking
 * at its children by function, at neighbouring readings or at the other node of a rule. That first
 * match also turns away a null node, which lets the following lines dereference it. Child lists
 * work as closed sets: an unlisted function refuses the node but an absent one does not, so a
 * required child is tested separately. No state is kept between calls, and a few tests build on
 * others here.
 */
#include "engine/rules/predicates/LexiesConnuesEntourage.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: a node without children is
// SArbre::SansFilsSignificatif(false), without right children
// SArbre::SansFilsDroit, without left ones SArbre::SansFilsGauche; a node set
// apart is SArbre::EstDetache; "ends at its head but for marked right
// children" is SArbre::FilsDroitsTousMarques; the numeric value of a node is
// SArbre::DonneValeurNombre (kSansValeur when it has no exact one); a sense of
// semantic trait n is Mot::ATraitSemantiqueQualifie(n, 0).

using outils_noeud::ATrait;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;

bool NoyauEstLexie696DetermineSeulement(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::fois)) return false;
    SArbre* determinant = nullptr;
    // The determiner code must stay first in the list, since only the first function fills the
    // pointer; children of function 227 are merely tolerated. A node without a determiner passes
    // the list, hence the null test.
    return noeud->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant, 227) &&
           determinant != nullptr && NoyauATrait1066EtNombre(determinant, 2);
}

bool NoyauEstLexie447DetermineTrait1066(SArbre* noeud, uint8_t nombre)
{
    if (!EstLexie(noeud, lexie::autreNom)) return false;
    SArbre* determinant = nullptr;
    if (!noeud->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant) || !ATrait(determinant, 1066))
        return false;
    // Zero means that the number does not matter. Otherwise the masks are compared whole, so a
    // determiner with mask 3 fails for code 1.
    return nombre == 0 || determinant->DonneNombre() == nombre;
}

bool NoyauEstLexie696AvecDeterminantNumeral(SArbre* noeud, bool avec1142, bool valeurSuperieureA1, bool avec961,
                                            bool avec307)
{
    if (avec1142 && EstLexie(noeud, 1142)) return true;
    if (!EstLexie(noeud, lexie::fois)) return false;
    SArbre* d = nullptr;
    bool tous = false;
    // The node category decides which children may stand beside the determiner. In both lists its
    // code comes first, so d receives the determiner and never a child of function 224 or 168.
    switch (noeud->DonneCategorie()) {
        case 511: tous = noeud->FonctionsFilsParmi(&d, nullptr, true, fonction::determinant); break;
        case 429: tous = noeud->FonctionsFilsParmi(&d, nullptr, false, fonction::determinant, 224, 168); break;
        default: return false;
    }
    const Mot* mot = Noyau(d);
    // A missing determiner and one without a head word both give a null word here, so d can be
    // dereferenced from this point on.
    if (!tous || mot == nullptr || mot->EstMarque295()) return false;
    // From here on the tests are alternatives: one that fails hands over to the next instead of
    // refusing the node. The written form "x" needs no flag.
    if (mot->EstForme("x")) return true;
    if (valeurSuperieureA1 && NoyauEstCardinalHorsLexie1137NonUn(d)) {
        // A number without an exact value is not compared.
        const int64_t valeur = d->DonneValeurNombre();
        // With an exact value of 3 the test succeeds; with 1, or without an exact value, the
        // determiner can still be accepted by the flags below.
        if (valeur != SArbre::kSansValeur && valeur > 1) return true;
    }
    if (avec1142 && d->DonneCategorie() == 71) return true;
    if (avec961 && mot->EstLexie(961)) return true;
    return avec307 && mot->EstLexie(lexie::quelqueDeterminant);
}

bool EstNoeud391Lexie803AvecComplement481Ou424(SArbre* noeud)
{
    if (!EstLexie(noeud, 803) || noeud->DonneCategorie() != 391) return false;
    const SArbre* relative = noeud->DonneFilsDroitDeFonction(248);
    // A child of function 248 with another category does not refuse the node; the child of
    // function 87 then decides.
    if (relative != nullptr && relative->DonneCategorie() == 481) return true;
    const SArbre* complement = noeud->DonneFilsDroitDeFonction(87);
    return complement != nullptr && complement->DonneCategorie() == 424;
}

bool EstLexie1043AvecSujetLexie200Singulier(SArbre* noeud)
{
    if (!EstLexie(noeud, 1043)) return false;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    // Gender and number are compared for equality, so a subject that leaves either of them open is
    // refused.
    if (!EstLexie(sujet, lexie::il) || sujet->DonneGenre() != 1 || sujet->DonneNombre() != 1) return false;
    SArbre* objet = noeud->DonneFilsGaucheDeFonction(fonction::objetDirect);
    if (objet != nullptr && !EstLexie(objet, lexie::enPronom)) return false;
    // Both children were fetched above, so no pointer is asked for; the call only refuses a node
    // that has children of other functions.
    return noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::sujet, fonction::objetDirect);
}

bool EstLexie185InfinitifAvecInfinitifLexie185(SArbre* noeud, SArbre* autre)
{
    if (Noyau(noeud) == nullptr) return false;
    // Equality with 16 refuses a form that has other modes besides the infinitive. The second
    // branch accepts a node whose own reading is something else, provided another reading of the
    // same span is the infinitive.
    const bool infinitif = (EstLexie(noeud, lexie::etre) && noeud->DonneModes() == 16) ||
                           lectures_noeud::AutreEtendue<&MotEstLexie185Infinitif>(noeud);
    // The other node gets no such alternative: its own reading must be the infinitive.
    return infinitif && EstLexie(autre, lexie::etre) && autre->DonneModes() == 16 &&
           EstLexie(autre->DonneFilsGaucheDeFonction(24), lexie::pas) &&
           autre->DonneFilsGaucheDeFonction(187) != nullptr;
}

bool EstVerbeLexie185InfinitifOuSujet122(SArbre* noeud, SArbre* autre)
{
    if (!EstLexie(noeud, lexie::etre) || autre == nullptr) return false;
    if (noeud->UnFilsGaucheSatisfait(&NoyauEstPronomPersonnel)) return false;
    // Outside the infinitive the subject is required, and it may stand on either side of the verb.
    if (noeud->DonneModes() != 16 && !EstCategorie(noeud->DonneFilsDeFonction(fonction::sujet), 122)) return false;
    // This case narrows the answer. With a child of function 24, for instance, the condition fails
    // and the result is true without function 245 being looked at.
    if (autre->DonneCategorie() == 469 && noeud->DonneFilsGaucheDeFonction(187) != nullptr &&
        noeud->DonneFilsDeFonction(24) == nullptr)
        return noeud->DonneFilsDeFonction(245) != nullptr;
    return true;
}

bool EstVerbeLexie185SansFilsDroit11(SArbre* noeud, SArbre* autre)
{
    // The first call must stay in front: it refuses null nodes before the child lookup
    // dereferences noeud.
    return EstVerbeLexie185InfinitifOuSujet122(noeud, autre) && noeud->DonneFilsDroitDeFonction(11) == nullptr &&
           EstClasse633OuPronom(autre);
}

bool EstNomDetermineOuNumeral(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    if (noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return true;
    SArbre* d = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // A determiner that fits neither test does not refuse the node; the later signs are still
    // tried.
    if (d != nullptr && (NoyauEstCardinalHorsLexie1137NonUn(d) || EstLexie(d, 510))) return true;
    if (mot->EstCategorie(69, false) || mot->EstCategorie(71, false) ||
        noeud->DonneFilsGaucheDeFonction(fonction::jourDuMois) != nullptr ||
        noeud->DonneFilsGaucheDeFonction(234) != nullptr)
        return true;
    SArbre* q = noeud->DonneFilsGaucheDeFonction(138);
    if (Noyau(q) == nullptr) return false;
    return q->EstOrdinal() || NoyauEstLexie150Ou452(q);
}

bool EstComplement19Lexie874Ou813Avant(SArbre* noeud)
{
    SArbre* c = Fils(noeud, 19);
    SArbre* m = FilsGauche(c, 148);
    const Mot* mot = Noyau(c);
    // The child m is required in both cases below, although only the first one reads its position.
    if (mot == nullptr || m == nullptr || Noyau(noeud) == nullptr) return false;
    if (SArbre::Precede(c, noeud) &&
        (mot->EstLexie(lexie::non) || mot->EstLexie(813) || mot->EstCategorie(21, false) ||
         mot->EstCategorie(36, false)) &&
        m->EstImmediatementAvant(c))
        return true;
    // When c stands first but fails the word or adjacency test, this line answers false, because
    // the order is the reverse one.
    return SArbre::Precede(noeud, c) && !noeud->EstDetache() && noeud->DonneCategorie() == 501 &&
           c->DonneCategorie() == 35;
}

bool AComplement138SansLexie946(SArbre* noeud)
{
    SArbre* q = FilsGauche(noeud, 138);
    if (q == nullptr) return false;
    if (EstLexie(q->DonneFilsGaucheDeFonction(23), 597)) return true;
    // The head word check is needed because the negated lexeme test alone would accept a q without
    // a head word.
    if (q->DonneFilsGaucheDeFonction(30) != nullptr) return Noyau(q) != nullptr && !EstLexie(q, 946);
    return false;
}

bool EstParticipePasse208Lexie607AvecComplements(SArbre* noeud)
{
    if (!EstLexie(noeud, 607) || noeud->DonneCategorie() != 208 || !noeud->SansFilsGauche(true)) return false;
    SArbre* circonstant = nullptr;
    // Function 57 is listed first so that its child lands in circonstant. The three complements
    // are optional, and each is checked only when present.
    if (!noeud->FonctionsFilsDroitsParmi(&circonstant, nullptr, true, 57, 55, 78)) return false;
    if (circonstant != nullptr && !circonstant->IntroducteurEstLexie(lexie::pour)) return false;
    const SArbre* c78 = noeud->DonneFilsDroitDeFonction(78);
    if (c78 != nullptr && c78->DonneCategorie() != 424) return false;
    SArbre* c55 = noeud->DonneFilsDroitDeFonction(55);
    if (c55 == nullptr) return true;
    const Mot* mot = Noyau(c55);
    return c55->DonneCategorie() == 407 && mot != nullptr && mot->ATraitSemantiqueQualifie(1511, 0);
}

bool EstComplement18Lexie277OuAdjectifNieSansComplement(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // The condition on the other node is checked first, and either form of it is enough.
    if (!EstLexie(autre->DonneFilsGaucheDeFonction(18), lexie::plus) && !EstAdjectifAvecNegation21(autre)) return false;
    // Mark 0x80 is tested as a single bit: marks of 0x01 pass, marks of 0x81 do not.
    return noeud->DonneFilsGaucheDeFonction(187) != nullptr && noeud->DonneFilsDeFonction(24) == nullptr &&
           noeud->DonneFilsDeFonction(245) == nullptr && (noeud->DonneMarques() & 0x80) == 0;
}

bool AComplement82Lexie217SansAutre(SArbre* noeud, SArbre* autre, bool avec407)
{
    if (autre == nullptr) return false;
    SArbre* c = FilsDroit(noeud, 82);
    // The flag replaces the expected category rather than adding one, so with it a complement of
    // category 391 is refused.
    return c != nullptr && c->DonneCategorie() == (avec407 ? 407 : 391) &&
           NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(c) &&
           !autre->UnFilsGaucheSatisfait(&NoyauEstLexie217AvecCategorie149OuLexie882Ou1167);
}

bool EstComplement223Lexie166AvecNom(SArbre* noeud)
{
    // This reads the category of the head word, not that of the node as DonneCategorie does.
    if (!EstCategorie(noeud, 45)) return false;
    SArbre* introducteur = nullptr;
    return noeud->FonctionsFilsGauchesParmi(&introducteur, nullptr, false, 223) &&
           EstLexie(introducteur, lexie::enPreposition) && noeud->FilsDroitsTousMarques() &&
           EstNomDeRoleSansLectureParticipePresent(noeud);
}

bool EstLexie960DetermineTrait1066Sans(SArbre* noeud)
{
    if (!EstLexie(noeud, 960)) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    // Adjacency leaves no room for a word between determiner and head. One fitting reading after
    // the node is enough to refuse, even if other readings at that place do not fit.
    return ATrait(determinant, 1066) && determinant->EstImmediatementAvant(noeud) &&
           !lectures_noeud::Apres<&MotEstAdjectifOuParticipe208>(noeud);
}

bool EstCardinalAvecIntroducteur555_284_263(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || !noeud->EstCardinal()) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    // The lexeme tests fail on an absent introducer, so a bare cardinal is refused.
    return (EstLexie(introducteur, 555) || EstLexie(introducteur, lexie::pour) || EstLexie(introducteur, lexie::par)) &&
           SansMarques18F00000(noeud) && !EstEnsemble583AvecMotSuivant195(noeud);
}

bool EstBordDroitLexie690ApresLexie1055(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && EstLexie(autre, 1055) &&
           autre->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) &&
           noeud->BordDroitSatisfait(&EstLexie690SansFilsDroit);
}

bool EstLectureDeterminantAvantClasse636Ou405(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || autre == nullptr) return false;
    // Lexeme 349 counts in both tests below. It therefore accepts another node either of class 636
    // or of category 405, whereas a reading of category 56 or 57 alone accepts only the class.
    const bool lexie349 = mot->EstLexie(349);
    if ((lectures_noeud::AutreEtendue<&MotEstPronomIndefiniATrait2537>(noeud) ||
         mot->ExisteAutreLectureDeCategorie(56) || mot->ExisteAutreLectureDeCategorie(57) || lexie349) &&
        EstCategorieDeClasse(autre->DonneCategorie(), 636))
        return true;
    if (mot->ExisteAutreLectureDeCategorie(55) || lexie349) return autre->DonneCategorie() == 405;
    return false;
}

bool EstNom1664OuLexie591_434AvantCardinal8Ou15(SArbre* noeud, SArbre* autre)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    // The trait counts only on a node of category 45, while lexemes 591 and 434 are accepted
    // whatever the node category.
    const bool nom = noeud->DonneCategorie() == 45 && mot->ATraitSemantique(1664);
    return (nom || mot->EstLexie(591) || mot->EstLexie(434)) && noeud->SansFilsSignificatif(false) &&
           EstCardinalHuitOuQuinzeIntroduitLexie166(autre);
}

bool EstEnDebutTrait1177AvecAutreEnFin(SArbre* noeud, SArbre* autre)
{
    // The pair must hold both ends of the sentence, noeud the start and autre the end; what stands
    // between them is not examined here.
    return noeud != nullptr && autre != nullptr && noeud->EstEnDebutDePhrase() && NoyauATrait1177Et1127Ou1247(noeud) &&
           ComplementsParmi138_40_193AvecLexie515(noeud) && autre->EstEnFinDePhrase();
}

bool ComplementsParmi138_40_193AvecLexie515(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* modifieur = nullptr;
    if (!noeud->FonctionsFilsParmi(&modifieur, nullptr, false, 138, 40, 193)) return false;
    // A node without a child of function 138 passes, even with no children at all. Children of
    // functions 40 and 193 are not compared with the lexeme.
    return modifieur == nullptr || EstLexie(modifieur, lexie::cher);
}
