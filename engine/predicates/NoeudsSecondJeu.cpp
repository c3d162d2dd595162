/*
 * Tests parse-tree nodes against combinations of category, head word, children and the other
 * readings of their words. The public tests mostly reject on category or word first and only then
 * read children or search readings, so later dereferences depend on the earlier conditions. Three
 * local searches go deeper: one follows the last right children downwards, one recurses through
 * descendants, and one scans the chart of the current analyser and charges the cells read to its
 * work count. They take predicates by address, including tests from NoeudsPremiereSerie, so the
 * signatures of those tests are part of the arrangement.
 */
#include "engine/predicates/NoeudsSecondJeu.h"

#include "base/containers/Liste.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using lectures_noeud::AutreEtendue;
using outils_noeud::CommeCoordination;
using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Fils;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;
using outils_noeud::Noyau;
using outils_noeud::Parmi;
// Reads the node directly, so the caller must rule out null first, as
// EstInfinitifCoordonneDeSorte4ATaille does.
bool EstInfinitif(SArbre* noeud)
{
    return noeud->EstVerbe() && noeud->DonneModes() == 16;
}
// A coordination of kind 4 or 8.
bool DeSorte4Ou8(SArbre* noeud)
{
    return noeud->EstCoordination() && (noeud->EstCoordinationDeSorte4() || noeud->EstCoordinationDeSorte8());
}

// The last right child (children without span left out), level by level;
// the predicate gets the node reached and the function of its link (the node
// itself and 0 when it has no right child).
bool DernierDescendantDroitSatisfait(SArbre* noeud, bool (*predicat)(SArbre*, uint16_t))
{
    uint16_t fonction = 0;
    for (;;) {
        // Kept apart from fonction so that the last, failed step cannot overwrite the function of
        // the link that led to the current node.
        uint16_t f = 0;
        SArbre* fils = noeud->DonneDernierFilsDroitEtFonction(nullptr, &f);
        if (fils == nullptr) break;
        noeud = fils;
        fonction = f;
    }
    return predicat(noeud, fonction);
}

// The predicate holds for a child (with the function of its link) or for a
// node inside it; `droits` restricts the first level to the right children,
// scanned from the right end.
bool UnDescendantSatisfaitAvec(SArbre* noeud, SArbre* autre, bool (*predicat)(SArbre*, SArbre*, uint16_t), bool droits)
{
    const typFils* e = noeud->DonneEntrees();
    for (int i = noeud->DonneNbFils() - 1; i >= 0; --i) {
        // An ignorable entry is skipped together with its whole subtree, because the recursion
        // below is not reached for it.
        if (e[i].monFils == nullptr || e[i].A(typFils::kIgnorable) || (droits && !e[i].A(typFils::kDroite))) continue;
        // A child is tried before its own descendants, and the starting node itself is not tried.
        // The recursion passes false, so below a right child the left children are searched too.
        if (predicat(e[i].monFils, autre, e[i].maFonction) ||
            UnDescendantSatisfaitAvec(e[i].monFils, autre, predicat, false))
            return true;
    }
    return false;
}

// Among the nodes of the chart built on the head word of the other node's
// leftmost descendant, the one passing the predicate whose head starts where
// the node's head starts; else the passing one whose head start is the
// nearest after it.
SArbre* ChercheNoeudSatisfaisantDepuis(SArbre* noeud, bool (*predicat)(SArbre*), SArbre* autre)
{
    // When there is no leftmost descendant to return, the other node supplies the head word
    // itself.
    SArbre* premier = autre->DonnePremierNoeud();
    const Mot* mot = Noyau(premier != nullptr ? premier : autre);
    Analyseur* a = DonneAnalyseurCourant();
    if (mot == nullptr || a == nullptr) return nullptr;
    const int depart = noeud->DonneDebutNoyau();
    SArbre* proche = nullptr;
    // The walk reads the start lists of the chart, which grow with it: a
    // step of the analysis budget for every four nodes read, as for the
    // analyser's own list searches.
    uint32_t lus = 0;
    SArbre* egal = nullptr;
    // Only start positions up to the head word's own start are read, since a node containing that
    // word cannot begin after it. The scan stops at the first exact match.
    for (int t = 0; t <= mot->DonneDebut() && t < a->DonneNbJetons() && egal == nullptr; ++t) {
        Liste* debuts = a->DonneDebuts(t);
        if (debuts == nullptr) continue;
        for (Cellule* c = debuts->Debut; c != nullptr && egal == nullptr; c = c->suivant, ++lus) {
            auto* n = static_cast<SArbre*>(c->donnee);
            // A cell without a node is skipped and does not end the walk, unlike in the list
            // walkers of NoeudsPremiereSerie.
            if (n == nullptr || n->DonneNoyau() != mot || !predicat(n)) continue;
            const int d = n->DonneDebutNoyau();
            if (d == depart)
                egal = n;
            else if (d > depart && (proche == nullptr || d < proche->DonneDebutNoyau()))
                proche = n;
        }
    }
    // Rounds up: 1 to 4 cells cost one step, 5 cost two, none cost nothing. The cell that gave the
    // exact match is counted too, because the loop's increment still runs after it.
    a->CompteTravail((lus + 3) / 4);
    return egal != nullptr ? egal : proche;
}

bool EstNom45Semantique1711(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(45, false) && mot->ATraitSemantique(1711);
}
bool EstDeterminantTrait1072(Mot* mot, void* /*argument*/)
{
    return mot->EstCategorie(53, false) && mot->ATrait(1072);
}
// Turns a one-word test into the three-argument callback that ChercheLectureEnglobanteSelon takes,
// ignoring the reference word. The test is a template argument because a plain function pointer
// has no room to carry it.
template <bool (*Predicat)(const Mot*)>
bool SurMotRelatif(Mot* mot, Mot* /*reference*/, void* /*argument*/)
{
    return Predicat(mot);
}

}  // namespace

bool EstCategorieArbre529a572Ou134(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    return (c >= 529 && c <= 572) || c == 134;
}

bool GenreNonDoubleEtClasse613(SArbre* noeud)
{
    // Gender 3 has both the masculine and feminine bits, so an ambiguous node is refused before
    // its class matters. Class 613 may then come from the node's category or from its head word's.
    if (noeud == nullptr || noeud->DonneGenre() == 3) return false;
    if (DeClasse(noeud, 613)) return true;
    const Mot* m = Noyau(noeud);
    return m != nullptr && EstCategorieDeClasse(m->DonneCategorie(), 613);
}

bool EstCategorieArbre370Indefini133IntroduitPar6(SArbre* noeud)
{
    return DeCategorie(noeud, {370}) && EstCategorie(noeud, 133) && noeud->IntroducteurEstDeCategorie(6);
}

bool EstValeur1a31OuLexie89Coordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const int64_t v = noeud->DonneValeurCardinal();
    if (v >= 1 && v <= 31) return true;
    // A value outside 1 to 31 is not final: word 89 still passes when the node is a coordination.
    return EstLexie(noeud, 89) && noeud->EstCoordination();
}

bool EstCategorieArbre347_433OuClasse637Complete(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (!DeCategorie(noeud, {347}) && !DeClasse(noeud, 637) && !DeCategorie(noeud, {433})) return false;
    Mot* m = Noyau(noeud);
    // Comes before the check on the head word, so a determiner alone is enough even for a node
    // without one.
    if (noeud->ADeterminant()) return true;
    if (m == nullptr) return false;
    if (m->ATraitSemantique(1664) || m->ATraitSemantique(1711)) return true;
    const uint16_t c = m->DonneCategorie();
    if (Parmi(c, {68, 69, 71, 109, 110, 112, 119, 120, 124, 129})) return true;
    // Category 121 needs a right child in one of these functions. Without one it is not refused
    // yet: the subject and the 159 and 160 pair below can still accept it.
    if (c == 121)
        for (uint16_t f : {248, 108, 91, 137, 206})
            if (FilsDroit(noeud, f) != nullptr) return true;
    if (EstCategorie(FilsGauche(noeud, fonction::sujet), 130)) return true;
    if (c >= 131 && c <= 134) return true;
    // The last way to pass needs the pair: a left child of function 159 and a right child of
    // function 160.
    if (FilsGauche(noeud, 159) == nullptr) return false;
    return FilsDroit(noeud, 160) != nullptr;
}

bool EstCategorieArbre437IntroduitPar263(SArbre* noeud)
{
    // Category 437 is neither 347 nor 433, so the final call can let the node through only by way
    // of class 637.
    return DeCategorie(noeud, {437}) && noeud->IntroducteurEstLexie(lexie::par) &&
           EstCategorieArbre347_433OuClasse637Complete(noeud);
}

bool EstInfinitifCoordonneDeSorte4ATaille(SArbre* noeud, uint16_t taille)
{
    if (noeud == nullptr || !EstInfinitif(noeud)) return false;
    const Coordonnant* c = CommeCoordination(noeud);
    // The size is a minimum: with 3, coordinations of three or four conjuncts pass and one of two
    // does not.
    return c != nullptr && noeud->EstCoordinationDeSorte4() && c->DonneNbCoordonnes() >= taille;
}

bool DeterminantDeClasse583OuCoordinationSorte4Ou8(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* d = FilsGauche(noeud, fonction::determinant);
    // DeSorte4Ou8 dereferences its argument, so the class test must stay in front of it to stop a
    // missing determiner.
    if (DeClasse(d, 583) && DeSorte4Ou8(d)) return true;
    if (!DeSorte4Ou8(noeud)) return false;
    // Category 369 is refused and 467 accepted outright. For the others every conjunct must have
    // an amount child or a cardinal determiner.
    if (DeCategorie(noeud, {369})) return false;
    if (DeCategorie(noeud, {467})) return true;
    // The coordination pointer is used directly because DeSorte4Ou8 has already required the node
    // to be a coordination.
    return CommeCoordination(noeud)->TousCoordonnesSatisfont(&AvecFils184OuDeterminantCardinal);
}

bool CoordinationDeLexie882_883(SArbre* noeud)
{
    // The node's own word can settle the question, so a node that is not a coordination may pass
    // here.
    if (EstLexie(noeud, lexie::nousTonique) || EstLexie(noeud, lexie::nousMeme)) return true;
    const Coordonnant* c = CommeCoordination(noeud);
    // The shared head is the first conjunct's.
    if (c == nullptr || c->DonneIndiceCoordonne() != 0) return false;
    // One conjunct passing either test is enough; the two tests need not agree on the same
    // conjunct.
    return c->UnCoordonneSatisfait(&NoyauEstLexie249_250_882_883) || c->UnCoordonneSatisfait(&NoyauEstLexie837Ou838);
}

bool EstConjugueAvecCooccurrenceEtFilsMarque11(SArbre* noeud)
{
    return noeud != nullptr && EstIndicatifSubjonctifOuConditionnel(noeud) && noeud->ADrapeauCoocs(1) &&
           VerbeAvecFilsMarque11(noeud);
}

bool CoordinationDeDeuxVerbesMarques(SArbre* noeud)
{
    const Coordonnant* c = CommeCoordination(noeud);
    // Category 334 is read on the node returned by DonneNoeudDesFils, not on the coordination
    // itself.
    if (c == nullptr || c->DonneNbCoordonnes() != 2 || !DeCategorie(noeud->DonneNoeudDesFils(), {334})) return false;
    SArbre* premier = c->DonnePremierCoordonne();
    // The verb tests below look at the first conjunct, which has to be a node distinct from the
    // coordination.
    if (premier == nullptr || premier == noeud) return false;
    return EstConjugueAvecCooccurrenceEtFilsMarque11(premier) || EstInfinitifVerbalAvecFilsMarque11(premier);
}

bool EstDeterminantATrait1064EtNombre(SArbre* noeud, uint16_t nombre)
{
    const Mot* m = Noyau(noeud);
    // The number is compared whole: asking for 1 refuses a determiner whose mask is 3, which could
    // be singular or plural.
    return DeCategorie(noeud, {53}) && m != nullptr && m->ATrait(1064) && noeud->DonneNombre() == nombre;
}

bool EstAdjectifSansDroitAutreLecture690SuiviNom1711(SArbre* noeud)
{
    // The conditions on the node come first, and the search for a following word runs only once
    // they all hold.
    return EstCategorie(noeud, 51) && noeud->SansFilsDroit(false) && AutreEtendue<&MotEstLexie690>(noeud) &&
           noeud->ChercheMotSuivant(&EstNom45Semantique1711, nullptr) != nullptr;
}

// Checks that the word's other noun readings could agree with its object pronoun. Gender and
// number are tested separately, so two different readings may satisfy them: with gender 2 and
// number 1, one reading that can be feminine and one that can be singular are enough.
bool NomAAutreLectureEtDeterminantPronom148(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr || !AutreEtendue<&MotEstNom45HorsTraits1223a1227EtLexie926>(noeud)) return false;
    SArbre* pronom = FilsGauche(noeud, fonction::objetDirect);
    if (!EstCategorie(pronom, 148)) return false;
    const uint16_t genre = pronom->DonneGenre();
    const bool accordGenre = ((genre & 2) != 0 && AutreEtendue<&MotEstNom45HorsTraitsPeutEtreFeminin>(noeud)) ||
                             ((genre & 1) != 0 && AutreEtendue<&MotEstNom45HorsTraitsPeutEtreMasculin>(noeud));
    if (!accordGenre) return false;
    const uint16_t nombre = pronom->DonneNombre();
    // A pronoun of number 3 that finds no singular reading gets a second chance with the plural on
    // the next line; one of number 2 goes straight there.
    if ((nombre & 1) != 0 && AutreEtendue<&MotEstNom45HorsTraitsPeutEtreSingulier>(noeud)) return true;
    if ((nombre & 2) != 0) return AutreEtendue<&MotEstNom45HorsTraitsPeutEtrePluriel>(noeud);
    return false;
}

bool EstNombreDeValeur8Ou15IntroduitParLexie166(SArbre* noeud)
{
    if (!EstCategorie(noeud, 69) && !EstCategorie(noeud, 71)) return false;
    const int64_t v = noeud->DonneValeurCardinal();
    if (v != 8 && v != 15) return false;
    SArbre* premier = nullptr;
    // The child is read only after the call has reported a match for function 223, which is why
    // the word test stands second.
    return noeud->FonctionsFilsParmi(&premier, nullptr, false, 223) && EstLexie(premier, lexie::enPreposition);
}

bool EstCategorie405_403_407AvecIntroducteur227(SArbre* noeud, uint16_t code)
{
    if (noeud == nullptr) return false;
    const uint16_t c = noeud->DonneCategorie();
    // Category 405 passes this stage for any code, and code 2291 admits nothing else. Otherwise
    // 403 passes as it is, while 407 must be word 944 or a category 45 without a determiner.
    if (c != 405) {
        if (code == 2291) return false;
        if (c == 407) {
            if (!EstLexie(noeud, 944) && !(EstCategorie(noeud, 45) && !noeud->ADeterminant())) return false;
        } else if (c != 403) {
            return false;
        }
    }
    // Without a left child of function 227 the node is accepted at once. With one, the head word
    // must have none of the semantic traits 1664, 1711 and 1828.
    if (!noeud->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227)) return true;
    const Mot* m = Noyau(noeud);
    return m != nullptr && !m->ATraitSemantique(1664) && !NoyauASemantique1711Ou1828(noeud);
}

bool EstLexie286_140PlurielDeterminantPluriel(SArbre* noeud, SArbre* autre)
{
    if (!EstLexie(noeud, lexie::prendre) || !EstLexie(autre, lexie::cour) || autre->DonneNombre() != 2) return false;
    SArbre* d = FilsGauche(autre, fonction::determinant);
    // The determiner only needs the plural bit, so mask 3 passes, whereas the noun above must be
    // exactly plural.
    return d != nullptr && (d->DonneNombre() & 2) != 0;
}

bool SansFils49Lexie110(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || (noeud->DonneMarques() & 0x4) != 0 ||
        Fils(noeud, fonction::auxiliaireDeLAuxiliaire) != nullptr)
        return false;
    SArbre* fils48 = Fils(noeud, fonction::auxiliaireDuParticipe);
    // The participle's auxiliary is judged when there is one; the second node is only the
    // fallback.
    return EstLexie(fils48 != nullptr ? fils48 : autre, lexie::avoir);
}

bool EstLexie110AvecFilsAttributs(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::avoir)) return false;
    // The cheaper path is tried first: one descent along the last right children. Only if it fails
    // are all the descendants on the right searched.
    if (DernierDescendantDroitSatisfait(noeud, &FonctionAdmisePourCategorie)) return true;
    // The node is passed twice, as the root of the search and as the reference whose end the
    // pronoun must share.
    return UnDescendantSatisfaitAvec(noeud, noeud, &PronomAttributEnFonction271Ou74, true);
}

bool EstLexie926AvecDeterminantOu138(SArbre* noeud, bool* vu, SArbre* autre)
{
    if (noeud == nullptr) return false;
    bool marque = false;
    bool cooc = false;
    SArbre* fils138 = noeud->DonneFilsGaucheDeFonctionEtDrapeaux(138, &marque, &cooc);
    if (!EstLexie(noeud, 926)) return false;
    // A determiner makes this branch final. It needs the second node, another reading of category
    // 129 or 69 on the determiner, and a suitable node in the chart.
    if (SArbre* d = FilsGauche(noeud, fonction::determinant); d != nullptr) {
        if (autre == nullptr) return false;
        const Mot* m = Noyau(d);
        if (m == nullptr || !(m->ExisteAutreLectureDeCategorie(129) || m->ExisteAutreLectureDeCategorie(69)))
            return false;
        return ChercheNoeudSatisfaisantDepuis(noeud, &NoyauAAutreLectureAdjectifOuParticipe, autre) != nullptr;
    }
    if (FilsGauche(noeud, 227) != nullptr) {
        if (!EstLexie(fils138, 226)) return false;
        // Written only on this path and left as it was on all others, so the caller must set it
        // beforehand.
        if (vu != nullptr) *vu = true;
        return true;
    }
    // A child of function 138 carrying neither flag is treated like no child at all. With either
    // flag set, only word 475 is accepted.
    if (fils138 == nullptr || (!marque && !cooc)) return true;
    return EstLexie(fils138, 475);
}

bool EstNomSingulierEnDebutSansFils(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The singular condition applies to the category 45 alternative alone; lexie::bien passes
    // whatever its number. The variable shares its name with the namespace, but before :: the
    // language ignores variables, so lexie::bien still resolves.
    const bool lexie = EstLexie(noeud, lexie::bien) ||
                       (EstCategorie(noeud, 45) && AutreEtendue<&MotEstLexie468>(noeud) && noeud->DonneNombre() == 1);
    return lexie && noeud->DonneNbFils() == 0 && noeud->EstEnDebutDePhrase();
}

bool EstLexie252DeSorte3AvecDeterminant1072(SArbre* noeud)
{
    // The head word is dereferenced on the strength of the word test before it, so the order of
    // these conditions must be kept.
    return EstLexie(noeud, lexie::on) && Noyau(noeud)->ANiveau3() &&
           noeud->AAutreLectureMemeEtendue(&EstDeterminantTrait1072, nullptr);
}

bool AutreLectureLexie798EtAutreLexie357Avec227(SArbre* noeud, SArbre* autre)
{
    // The second node is dereferenced only after its word test has succeeded, which also excludes
    // null.
    return Noyau(noeud) != nullptr && AutreEtendue<&MotEstLexie798>(noeud) && EstLexie(autre, lexie::vivre) &&
           autre->FonctionsFilsParmi(nullptr, nullptr, false, 227);
}

bool EstLexie628Avec463FemininEt209Marque2(SArbre* noeud, SArbre* second, SArbre* troisieme)
{
    return EstLexie(noeud, 628) && EstLexie(second, 463) && second->DonneGenre() == 2 &&
           EstLexie(troisieme, lexie::lePronom) && Noyau(troisieme)->AEtatBit2();
}

bool EstOrdinalIntroduit(SArbre* noeud)
{
    if (!EstCategorie(noeud, 73) || !SansMarques18F00000(noeud)) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    // Trait 1009 is sought on the other readings of the introducer, not on those of the ordinal.
    return EstCategorie(introducteur, 14) && AutreEtendue<&MotATrait1009>(introducteur);
}

// The complement's function and category choose the preposition to look for: 85 leads to 12 or 14,
// 87 to 13 or 15. A class 636 complement of function 85, for instance, gives 14. Any other
// combination is refused.
bool Nom45AvecComplement85Ou87LecturePreposition(SArbre* noeud, bool englobante)
{
    if (!EstCategorie(noeud, 45)) return false;
    uint16_t cherchee = 0;
    if (SArbre* c = FilsDroit(noeud, 85); c != nullptr) {
        // The complement must begin exactly where the head word ends, with nothing between them;
        // the other branch asks the same.
        if (c->DonneDebut() != noeud->DonneFinNoyau()) return false;
        if (DeClasse(c, 634) || DeCategorie(c, {390}))
            cherchee = 12;
        else if (DeClasse(c, 636) || DeCategorie(c, {405}))
            cherchee = 14;
        else
            return false;
    } else {
        // The variable declared in the if is still in scope here and is reused. This branch runs
        // only when there is no right child of function 85, since one that does not fit has
        // already returned false.
        c = FilsDroit(noeud, 87);
        if (c == nullptr || c->DonneDebut() != noeud->DonneFinNoyau()) return false;
        if (DeCategorie(c, {420}))
            cherchee = 13;
        else if (DeCategorie(c, {424}))
            cherchee = 15;
        else
            return false;
    }
    Mot* m = Noyau(noeud);
    if (!englobante) return m->ExisteAutreLectureDeCategorie(cherchee);
    // The code can only be 12, 13, 14 or 15 at this point, so the last branch stands for 15
    // without testing it.
    Analex::PredicatMot2 test = cherchee == 12   ? &SurMotRelatif<&MotEstPreposition12>
                                : cherchee == 13 ? &SurMotRelatif<&MotEstPreposition13>
                                : cherchee == 14 ? &SurMotRelatif<&MotEstPreposition14>
                                                 : &SurMotRelatif<&MotEstPreposition15>;
    return ChercheLectureEnglobanteSelon(m, test, false) != nullptr;
}

// Has the signature UnDescendantSatisfaitAvec expects. The pronoun must reach the very end of the
// reference node: if that node ends at 7, a pronoun ending at 6 is refused. The null check on the
// reference must precede that comparison.
bool PronomAttributEnFonction271Ou74(SArbre* noeud, SArbre* autre, uint16_t fonction)
{
    return DeCategorie(noeud, {131, 132, 120}) && autre != nullptr && noeud->DonneFin() == autre->DonneFin() &&
           noeud->FonctionsFilsParmi(nullptr, nullptr, false, 104) &&
           (fonction == 271 || fonction == fonction::objetDirect);
}
