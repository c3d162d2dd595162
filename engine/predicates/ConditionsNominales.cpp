/*
 * Decides whether modifiers, determiners, subjects and nominal groups may attach, by questioning
 * head words, children and neighbouring readings, and lowers the weight of the current candidate
 * on less likely paths. Null nodes and missing head words are refused first, since the later tests
 * dereference them. The larger predicates call the smaller ones, and those may weigh too, so one
 * call can apply several weights. The candidate is shared state: a weight applied before a later
 * refusal is not taken back here, except by PoidsGarde, so the order of tests and weights is part
 * of the result.
 */
#include "engine/predicates/ConditionsNominales.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PonderationsRegles.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations under their names here: a semantic trait in one of the
// senses is Mot::ATraitSemantiqueQualifie with no qualifier,
// Mot::DonneOctetTrait is OctetTraitMot, SArbre::ADrapeauCooc is
// SArbre::ADrapeauCoocs, SArbre::UnDescendantSatisfait is
// SArbre::UnFilsSatisfaitDansSousArbre, SArbre::UnNoeudDuBordGaucheSatisfait
// is SArbre::BordGaucheSatisfait, SArbre::ALectureEnglobante is
// ChercheLectureEnglobanteSelon on the head word, a node without real child
// passes SArbre::SansFilsSignificatif, the candidate's flag word is its
// drapeauxAnalyseur.

using namespace outils_noeud;
using lectures_noeud::Apres;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;

namespace {

bool Sens(const Mot* mot, uint16_t semantique)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(semantique, 0);
}

void Pondere(int pourcentage, bool applique = true)
{
    PondereCandidat(pourcentage, applique);
}

// The weight of a graded trait byte: v × 100 / 128 when v is not full.
void PondereSelonOctet(const Mot* mot, uint16_t trait)
{
    // A byte of 128 counts as full and weighs nothing; 64 gives 50 and 100 gives 78, as the
    // integer division truncates. The product is computed in int, so the byte cannot overflow.
    const uint8_t v = OctetTraitMot(mot, trait);
    if (v != 128) Pondere(v * 100 / 128);
}

bool MotDeCategorie63(const Mot* mot)
{
    return mot->EstCategorie(63, false);
}
bool MotDeCategorie69Ou71(const Mot* mot)
{
    return mot->EstCategorie(69, false) || mot->EstCategorie(71, false);
}
bool MotDeCategorie76(const Mot* mot)
{
    return mot->EstCategorie(76, false);
}

bool AutreLectureMemeEtendue(SArbre* noeud)
{
    return Noyau(noeud) != nullptr && AutreEtendue<&ToujoursVraiMot>(noeud);
}

bool EnglobeParAdverbe(Mot* candidat, Mot* /*reference*/, void* /*argument*/)
{
    return MotEstAdverbe35HorsTraits1223a1227(candidat);
}

bool AdverbeAdjacentA(SArbre* fils, ValeurArbre autre)
{
    // The second node travels as an integer through UnFilsSatisfaitAvec, so this cast must mirror
    // the one made in EstLexie1093AvecComplementDirect170.
    return AdverbeAutreLectureAdjacent(fils, reinterpret_cast<SArbre*>(autre));
}

// Puts the candidate's weight back on leaving unless it may change.
class PoidsGarde {
public:
    explicit PoidsGarde(bool pondere)
        : monCandidat(DonneCandidatCourant()), monPoids(monCandidat->facteurPoids), monPondere(pondere)
    {}
    ~PoidsGarde()
    {
        // Only the weight is restored; marks or flags added to the candidate in the meantime stay.
        // The candidate is held by pointer and must outlive the guard.
        if (!monPondere) monCandidat->facteurPoids = monPoids;
    }
    // A copy would write the old weight back a second time, at the end of its own lifetime.
    PoidsGarde(const PoidsGarde&) = delete;
    PoidsGarde& operator=(const PoidsGarde&) = delete;

private:
    // Must stay declared before monPoids: members are initialised in declaration order, and
    // monPoids is read through this pointer.
    CandidatArbre* monCandidat;
    uint8_t monPoids;
    bool monPondere;
};

}  // namespace

bool PropositionAvecTeteMarquee10000(SArbre* n)
{
    if (Noyau(n) == nullptr) return false;
    if (!EstIndicatifSubjonctifOuConditionnel(n) || !n->ADrapeauCoocs(1)) return false;
    const uint64_t m = n->DonneMarques();
    // One bit is required and three are forbidden, so marks 0x10800 are refused although 0x10000
    // is present.
    if ((m & 0x10000) == 0 || (m & (0x800 | 0x1000 | 0x4000)) != 0) return false;
    SArbre* porteur = n->EstCoordination() ? n->DonneNoeudDesFils() : n;
    SArbre* c = nullptr;
    // Stops at the first marked child; if there is none, c stays null and the head word test below
    // refuses.
    for (int i = 0; i < porteur->DonneNbFils() && c == nullptr; ++i) {
        SArbre* fils = porteur->DonneEntrees()[i].monFils;
        if (fils != nullptr && (fils->DonneMarques() & 0x10000) != 0) c = fils;
    }
    if (Noyau(c) == nullptr) return false;
    if (EstLexie(c, 301) || c->DonneDebut() != n->DonneDebut()) return false;
    if (!ATrait(c, 1232) && !EstCategorie(c, 19)) {
        if (ATrait(FilsGauche(c, fonction::determinant), 1232)) Pondere(80);
        return true;
    }
    // Another reading takes precedence over the lexeme: a 498 that has one gets 80, not 40.
    if (AutreLectureMemeEtendue(c))
        Pondere(80);
    else if (EstLexie(c, 498))
        Pondere(40);
    return true;
}

bool PropositionAvecTeteMarquee10000SelonPoids(SArbre* n, bool pondere)
{
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the call. As it is, the answer is computed first and the weight is put
    // back on the way out.
    PoidsGarde garde(pondere);
    return PropositionAvecTeteMarquee10000(n);
}

bool CardinalPlurielDetermine(SArbre* n, bool strict, bool tousFils)
{
    if (Noyau(n) == nullptr || !n->EstCardinalEnLettresPluriel()) return false;
    if (SArbre* det = FilsGauche(n, fonction::determinant)) {
        if (!ATrait(det, 1066) || det->DonneNombre() != 2) return false;
        if (FilsGauche(n, 234) != nullptr) {
            // The value affects the weight, not the answer: with a child 234, both 10 and 12 go on
            // to the last test, but only 12 is weighed.
            Pondere(25, n->DonneValeurCardinal() > 10);
        } else {
            if (strict || FilsGauche(n, 241) != nullptr) return false;
            if (Avant<&MotDeCategorie63>(n)) return false;
        }
    } else if (FilsGauche(n, 289) == nullptr) {
        return false;
    }
    return tousFils || n->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 289, 234);
}

bool CardinalPlurielDetermineStrict(SArbre* n)
{
    return CardinalPlurielDetermine(n, true, false);
}

bool NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(SArbre* n)
{
    const Mot* m = Noyau(n);
    if (m == nullptr) return false;
    return Sens(m, 1645) || Sens(m, 10191) || m->ATrait(1187) || m->ATrait(1279) || n->AMajusculeSignificative(false) ||
           (EstNomPropreDeLieu(n) && !NoyauATrait1223Ou1224Ou1227(n));
}

bool SujetAdmisSelonSemantique(SArbre* x, SArbre* y, bool strict, bool pondere)
{
    const Mot* m = Noyau(x);
    if (m == nullptr || y == nullptr) return false;
    // With mark 0x2 on y, the semantics, `strict` and `pondere` play no part: x must be the lexeme
    // il with gender exactly 1 and number 1, beside a singular verbal node.
    if ((y->DonneMarques() & 0x2) != 0) {
        SArbre* verbal = y->DonneNoeudVerbal();
        return m->EstLexie(lexie::il) && x->DonneGenre() == 1 && x->DonneNombre() == 1 && verbal != nullptr &&
               verbal->DonneNombre() == 1;
    }
    if (NoyauSemantique1645Ou10191OuTrait1187Ou1279OuLieu(x)) return true;
    // The tests run from the best subject to the weakest: unweighted above, 75 here, then 60 for
    // whatever remains, which `strict` refuses.
    if (Sens(m, 1466) || m->ATrait(1201)) {
        Pondere(75, pondere);
        return true;
    }
    if (strict) return false;
    Pondere(60, pondere);
    return true;
}

bool ModifieurInadmissible(SArbre* x, SArbre* y)
{
    const Mot* m = Noyau(x);
    if (m == nullptr || y == nullptr) return false;
    if (!SansMarques18F00000(x) || m->EstLexie(lexie::la)) return true;
    // k says that the word itself is acceptable. If it is false the function ends by answering
    // true, that is, inadmissible; if it is true, the right children tested at the end still
    // decide.
    bool k;
    if (m->ATrait(374) || m->EstLexie(lexie::non) || m->EstLexie(lexie::autant)) {
        // Lexemes 826 and 577 are acceptable on category 208, and on 51 through the block below,
        // which sets k back to true once its own conditions hold.
        k = !((m->EstLexie(826) || m->EstLexie(577)) && y->DonneCategorie() != 208);
        if (y->DonneCategorie() == 51) {
            if (NoyauATrait1223Ou1224Ou1227(x) || !NoyauATrait1037SansTraitsExclus(x)) return true;
            if (!NoyauEstAdjectif51HorsTraits1223a1227(y) || AutreLectureMemeEtendue(x) || !Contigus(x, y)) return true;
            Pondere(75);
            k = true;
        }
    } else {
        k = !m->ATrait(1044) && !m->ATrait(1045);
    }
    // An acceptable word becomes inadmissible with any of these three right children, or without
    // them when it has trait 1022 and a left child 215.
    if (k && FilsDroit(x, 91) == nullptr && FilsDroit(x, fonction::pointDeComparaison) == nullptr &&
        FilsDroit(x, 6) == nullptr)
        return m->ATrait(1022) && FilsGauche(x, 215) != nullptr;
    return true;
}

bool NoyauAdmisSurNoyau(SArbre* n, SArbre* o, bool b)
{
    if (Noyau(n) == nullptr || Noyau(o) == nullptr) return false;
    // 1-3: the shapes that refuse the modification.
    if (SArbre* p = FilsDroit(o, fonction::elementIncident)) {
        if (p->DonneCategorie() == 342) return false;
        Pondere(50);
    }
    if (o->DonneCategorie() == 29 && n->DonneFilsGaucheSatisfaisant(&NoyauEstLexie277) != nullptr) return false;
    if (!n->SansFilsDroit(false) || n->CommenceParVirgule() || n->DonneCategorie() == 324 || n->EstCoordination())
        return false;
    // The arguments are swapped on purpose of role: the modifier o goes first and the node n
    // second. The weight of 75 this call may apply does not depend on b.
    if (DeCategorie(FilsGauche(n, 18), {37}) || ModifieurInadmissible(o, n)) return false;
    // 4-8: lexical refusals.
    if (EstLexie(n, 973)) {
        if (n->SansFilsGauche(false)) {
            SArbre* f = FilsGauche(o, 18);
            if (NoyauEstLexie277Ou234(f) && Avant<&MotEstDeterminant1066MasculinSingulierSansMarque0>(f)) return false;
        } else if (o->DonneCategorie() == 36 && NoyauEstLexie277Ou234(o) && FilsGauche(n, 23) != nullptr &&
                   Avant<&MotEstDeterminant1066MasculinSingulier>(o)) {
            return false;
        }
    }
    if (EstLexie(o, 441) && EstLexie(n, 619) && Contigus(o, n)) return false;
    if (EstLexie(o, 813) && NoyauATrait1223Ou1224Ou1227(n) &&
        AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(n))
        return false;
    if (EstLexie(o, lexie::moins) && AutreEtendue<&MotEstLexie1008>(n)) return false;
    if (o->SansFilsSignificatif(false)) {
        if ((ATrait(o, 375) || ATrait(o, 1043)) && n->BordGaucheSatisfait(&EstCategorieArbre36Trait1014)) return false;
        if (EstLexie(n, 226) && ATrait(o, 1018)) return false;
    }
    // 9-10: weights.
    const Mot* mo = Noyau(o);
    // The trait wins over the lexeme: a 597 with trait 374 is weighed by its byte and never by the
    // 75 below, even when b is false.
    if (mo->ATrait(374)) {
        if (b) PondereSelonOctet(mo, 374);
    } else if (mo->EstLexie(597)) {
        Pondere(75, b);
    }
    if (mo->ATrait(1016) && n->BordGaucheSatisfait(&SansFilsGaucheEtTrait1090OuAdjectifOuNombre)) Pondere(50, b);
    if (FilsGauche(n, 30) != nullptr) Pondere(65, b);
    // These branches exclude one another, so beaucoup on a node of trait 993 gets no weight here,
    // not even through trait 1023. The two weights just above are independent and can both apply.
    if (mo->EstLexie(lexie::beaucoup)) {
        if (!ATrait(n, 993)) Pondere(80, b);
    } else if (mo->ATrait(1023) && Avant<&MotDeCategorie69Ou71>(o)) {
        Pondere(80, b);
    } else if (mo->EstLexie(lexie::bien) && (EstLexie(n, lexie::sur) || EstLexie(n, lexie::surAdjectif)) &&
               Contigus(o, n)) {
        Pondere(n->DonneGenre() == 1 && n->DonneNombre() == 1 ? 75 : 85, b);
    }
    // 11-13.
    if (mo->EstLexie(962) && DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->drapeauxAnalyseur |= 0x20000;
    // The refusals from here on come after the weights and the flag, which therefore remain on the
    // candidate when the answer is false.
    if (o->DonneCategorie() == 328 && !AjouteMarque32SaufIntroducteur223Categorie8(o, n)) return false;
    if (!AccepteLexieHors532_639_1115(n, o)) return false;
    if (!mo->ATrait(991)) return true;
    return n->SansFilsGauche(false) && !n->EstCoordination();
}

bool NoyauAdmisSurPremierElement(SArbre* n, SArbre* o, bool pondere)
{
    SArbre* premier = n != nullptr ? n->DonnePremierElement() : nullptr;
    return premier != nullptr && NoyauAdmisSurNoyau(premier, o, pondere);
}

bool NoyauATrait974PondereAuFeminin(SArbre* n, SArbre* autre)
{
    if (Noyau(n) == nullptr || autre == nullptr) return false;
    if ((autre->DonneCategorie() == 469 && ATrait(n, 2481)) || (autre->DonneCategorie() == 424 && ATrait(n, 2532)))
        return false;
    if (!ATrait(n, 974)) return false;
    // The comparison is exact, so a node whose gender holds both bits (3) is accepted without a
    // weight.
    Pondere(50, n->DonneGenre() == 2);
    return true;
}

bool NoyauATrait974EnFinOuMarque512(SArbre* n, SArbre* autre, bool frontiere)
{
    // The first call may already have weighed a feminine node before the sentence end is tested,
    // so that weight stays on a refusal.
    if (!NoyauATrait974PondereAuFeminin(n, autre) || !autre->EstEnFinDePhrase()) return false;
    if (n->EstEnDebutDePhrase()) return true;
    if (frontiere && EstEnDebutOuPrecedeDeFrontiere(n, true)) return true;
    // Tried last because it changes the candidate: a node that opens the sentence or follows an
    // admitted boundary gets no mark. Its result becomes the answer.
    return AjouteMarquesSecondaires(512, n);
}

bool EstLexie1093AvecComplementDirect170(SArbre* n, bool s, const typCadreNoeud* liens)
{
    auto abaisse = [liens] {
        if (liens != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, liens, 50);
    };
    if (!EstLexie1093PresentIndicatifPremierSingulier(n)) return false;
    SArbre* p = Fils(n, fonction::objetDirect);
    // A missing complement and the pronoun en are treated alike at first: a child with trait 420
    // is enough to accept, whatever s is. After that a missing complement is settled by s, while
    // en goes on to the tests below.
    if (p == nullptr || EstLexie(p, lexie::enPronom)) {
        if (n->UnFilsSatisfait(&IntroducteurATrait420) || n->UnFilsSatisfait(&EstAdverbe35Trait420HorsPhrase))
            return true;
        if (p == nullptr) {
            if (s) return true;
            abaisse();
            return false;
        }
    }
    if (!s) {
        // Without s the answer is already false; the adverb test only decides whether the linked
        // node is lowered too. p cannot be null here, since the block above returned in that case.
        if (n->UnFilsSatisfaitAvec(&AdverbeAdjacentA, reinterpret_cast<ValeurArbre>(p))) abaisse();
        return false;
    }
    return ATrait(p, 372);
}

bool NoyauEstLexie138AvecDeterminantMarque2(SArbre* n, bool pondere)
{
    if (!EstLexie(n, 138) ||
        !n->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 227, 138, fonction::coordonnant))
        return false;
    SArbre* det = Fils(n, fonction::determinant);
    if (det == nullptr || !NoyauATrait1066EtMarque2(det) || !EstLexie(FilsGauche(n, 138), lexie::autreAdjectif))
        return false;
    // The weight is spared only when the node is set off on both sides; a boundary on one side
    // alone does not prevent it.
    if (pondere && !(EstEnDebutOuPrecedeDeVirgule(n) && EstEnFinOuSuiviDeVirgule(n)) &&
        Apres<&MotEstPreposition6HorsSorte1a4>(n))
        Pondere(60);
    return true;
}

bool NoyauEstLexie447AvecDeterminantSingulierMasculin(SArbre* n, bool pondere)
{
    if (!EstLexie(n, lexie::autreNom) ||
        !n->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 227, fonction::coordonnant))
        return false;
    SArbre* d = Fils(n, fonction::determinant);
    if (Noyau(d) == nullptr || (!NoyauATrait1066EtMarque2(d) && !ATrait(d, 1064))) return false;
    // Number must be exactly singular, but the gender test is on a bit, so a determiner of gender
    // 3 passes as well as one of gender 1.
    if (d->DonneNombre() != 1 || (d->DonneGenre() & 1) == 0) return false;
    // A node set off on both sides is accepted before the next word is looked at. Otherwise the
    // first noun test refuses and the second, narrower in other ways, only weighs.
    if (EstEnDebutOuPrecedeDeVirgule(n) && EstEnFinOuSuiviDeVirgule(n)) return true;
    if (Apres<&MotEstNom45HorsLocution>(n)) return false;
    if (pondere && Apres<&MotEstNom45HorsTraits1223a1227EtLexie926>(n)) Pondere(85);
    return true;
}

bool LocutionDeterminanteAdmetDeterminant(SArbre* n, SArbre* autre)
{
    if (Noyau(n) == nullptr || Noyau(autre) == nullptr) return false;
    if (EstCategorie(n, 54)) {
        if (ATrait(autre, 1066)) return true;
        if (ATrait(autre, 1072) || ATrait(autre, 1068)) {
            Pondere(75);
            return true;
        }
    }
    // A word that failed as category 54 can still pass as 56 or 57. Category 57 alone requires a
    // plural determiner; a word that is also 56 accepts a singular one.
    const bool categorie56 = EstCategorie(n, 56);
    if (!EstCategorie(n, 57) && !categorie56) return false;
    if (!categorie56 && autre->DonneNombre() != 2) return false;
    return ATrait(autre, 1072) || ATrait(autre, 1068) || ATrait(autre, 1066) || ATrait(autre, 1067);
}

bool NoyauPondereSelonTrait2532EtComplements(SArbre* n, SArbre* /*autre*/)
{
    const Mot* m = Noyau(n);
    if (m == nullptr) return false;
    // A head word without the trait has no byte to weigh by.
    if (m->ATrait(2532)) PondereSelonOctet(m, 2532);
    const bool lexie338 = m->EstLexie(lexie::temps);
    SArbre* det = nullptr;
    if (lexie338) {
        if (!n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138, 137)) return false;
        det = Fils(n, fonction::determinant);
        if (det != nullptr) {
            if (det->DonneNombre() == 2) return false;
            if (!NoyauATrait1066EtNombre(det, 1)) Pondere(70);
        }
        // This adds to the 70 above rather than replacing it: a determiner failing that test
        // together with a child 138 gives both weights.
        if (FilsGauche(n, 138) != nullptr || FilsDroit(n, 137) != nullptr) Pondere(60);
    }
    // A right child 248 is free only under category 489 with one of the four lexemes. Other
    // lexemes there, and categories 455 and 490 to 493, weigh 80; any other category refuses.
    if (SArbre* p = FilsDroit(n, 248)) {
        const uint16_t c = n->DonneCategorie();
        if (c == 489) {
            if (!(EstLexie(p, lexie::avoir) || EstLexie(p, 324) || EstLexie(p, 649) || EstLexie(p, 1040))) Pondere(80);
        } else if (c == 455 || (c >= 490 && c <= 493)) {
            Pondere(80);
        } else {
            return false;
        }
    }
    if (lexie338 && ATrait(det, 1068)) return false;
    return FilsDroit(n, 38) == nullptr;
}

bool NoyauATrait2532OuAutreCondition(SArbre* n, SArbre* autre)
{
    if (Noyau(n) == nullptr || autre == nullptr) return false;
    // The weighing call stands last so that it runs only once the other conditions hold. If it
    // then refuses, its weights remain and the alternative reading below decides.
    if (ATrait(n, 2532) && (SansMarques18F00000(autre) || n->DonneCategorie() == 511) &&
        (!EstLexie(n, 617) || EstDetermineParLexie305(n)) && NoyauPondereSelonTrait2532EtComplements(n, autre))
        return true;
    return AutreLectureLexie798EtAutreLexie357Avec227(n, autre);
}

bool PlurielPondereHorsDebut(SArbre* n, SArbre* autre)
{
    if (Noyau(n) == nullptr || Noyau(autre) == nullptr) return false;
    if (EstPrecedeDeMotDeSorte(n, 0)) return false;
    if (EstLexie(autre, lexie::avoir) && autre->DonneNombre() != 2) return false;
    if (!EstEnDebutOuPrecedeDeFrontiere(n, false)) return false;
    if (ATrait(autre, 2670)) return true;
    // Both halves are needed to escape the weight: a plural `autre` after a mere boundary, or a
    // singular one at the sentence start, is accepted with 35.
    if (autre->DonneNombre() == 2 && n->EstEnDebutDePhrase()) return true;
    Pondere(35);
    return true;
}

bool NoyauEstLexie695AvecComplement(SArbre* a, SArbre* b)
{
    if (Noyau(a) == nullptr || Noyau(b) == nullptr) return false;
    // Lexeme 695 may be on either side. When b carries it, trait 1419 of a settles the answer
    // alone and the category tests below are not reached.
    if (EstLexie(b, 695)) return ATrait(a, 1419);
    if (!EstLexie(a, 695)) return false;
    // An adjective-like b is judged by its semantics only when it precedes a; placed after, it
    // falls through to the other categories.
    if ((EstCategorie(b, 51) || EstCategorie(b, 208)) && SArbre::Precede(b, a)) return Sens(Noyau(b), 10057);
    if (EstCategorie(b, 55)) {
        if (ATrait(b, 1075)) return true;
        if (ATrait(b, 1081)) Pondere(b->DonneNombre() == 2 ? 50 : 75);
        return false;
    }
    if (EstCategorie(b, 63)) return true;
    if (EstCategorie(b, 53)) return ATrait(b, 1075) || ATrait(b, 1080);
    return false;
}

bool AccordAdmisSelonGenreJe(SArbre* n, SArbre* o)
{
    Mot* mo = Noyau(o);
    if (n == nullptr || mo == nullptr) return false;
    if (o->UnFilsSatisfaitDansSousArbre(&NoyauEstLexie555Ou284)) return false;
    SArbre* d = FilsGauche(o, fonction::determinant);
    if (d == nullptr) {
        if (NoyauEstLexie837Ou838(o)) return false;
        if (mo->EstLexie(374) && o->FonctionsFilsGauchesParmi(nullptr, nullptr, true, 227)) return false;
    } else {
        // Category 6 is looked for on the determiner and on its locution part, so a determiner
        // made of several words is caught as well.
        if ((EstCategorie(d, 6) || EstCategorie(FilsDroit(d, fonction::partieDeLocution), 6)) &&
            EstSingulierNoyauNomOuAdjectif(o))
            return false;
        if (FilsGauche(n, 163) != nullptr && ATrait(d, 1066) && EstLexie(Fils(n, fonction::sujet), lexie::je))
            return false;
    }
    const bool lexie1065Ou1064 = mo->EstLexie(1065) || mo->EstLexie(1064);
    if (NoyauAutreLectureAdjectifDeterminant63(o) || mo->EstLexie(210)) return false;
    if (mo->EstCategorie(112, false) && mo->DonnePersonnes() == 1 && mo->DonneNombre() == 1) return false;
    if ((n->DonneMarques() & 0x100) != 0 && lexie1065Ou1064) return false;
    bool sorties[5];
    if (mo->ATrait(1114) || AnalyseGroupeDeQuantite(o, true, false, sorties)) return false;
    if (ChercheLectureEnglobanteSelon(mo, &EnglobeParAdverbe, false) != nullptr) Pondere(75);
    if (d == nullptr && mo->EstCategorie(84, false)) Pondere(75);
    const uint8_t g = DonneReglagesPredicats().pronoms.genreJe;
    const uint16_t genre = o->DonneGenre();
    // Setting 1 takes this branch for any gender, 2 only for gender exactly 2, and 3 only for
    // gender exactly 1. With setting 2 and gender 3, control goes to the lenient end, where
    // lexemes 1065 and 1064 cost 75 instead of being refused.
    if (g == 1 || (g == 2 && genre == 2) || (g == 3 && genre == 1)) {
        if (mo->ATrait(372)) Pondere(60);
        if (Sens(mo, 1645) || NoyauPeutAvoirSemantique1645(o)) Pondere(85);
        return !lexie1065Ou1064;
    }
    if (lexie1065Ou1064) Pondere(75);
    return true;
}

bool NomOuTitreAdmisOuPondere25(SArbre* n, SArbre* autre, bool pondere)
{
    const Mot* ma = Noyau(autre);
    if (Noyau(n) == nullptr || ma == nullptr) return false;
    if ((autre->DonneCategorie() == 511 || autre->DonneCategorie() == 68) &&
        Avant<&MotEstLexie117_118_116SansMarque4>(autre))
        return false;
    // Acceptance here is unweighted. What follows is the fallback, which needs semantic 1645 or
    // 1466, no sign of 1862 or category 76, and a determiner of trait 1066 before it grants the
    // 25.
    if (NomOuTitreAdmisAupresDe(autre, n)) return true;
    if (!Sens(ma, 1645) && !Sens(ma, 1466)) return false;
    if (Sens(ma, 1862) || ma->EstCategorie(76, false) || AutreEtendue<&MotDeCategorie76>(autre)) return false;
    if (!ATrait(FilsGauche(autre, fonction::determinant), 1066)) return false;
    Pondere(25, pondere);
    return true;
}

bool GroupeOuvertParArticleContracte(SArbre* n)
{
    if (n == nullptr || n->DonneCategorie() != 511) return false;
    SArbre* premier = n->DonnePremierNoeud();
    // Compares the nodes themselves: the determiner must be the very first node of the group, so
    // one preceded by anything else does not count.
    if (premier == nullptr || premier != n->DonneFilsGaucheDeFonction(fonction::determinant)) return false;
    const Mot* article = premier->DonneNoyau();
    return article != nullptr && (article->EstForme("du") || article->EstForme("des"));
}
