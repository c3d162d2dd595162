/*
 * These tests treat a coordination as seen through its current conjunct, and many of them hold
 * only when that conjunct is the last one. A plain node is handled apart: depending on the
 * function it is refused, counts as its own single conjunct, or is searched for a coordination
 * below it. The cast to Coordonnant is made after EstCoordination has answered true, or after a
 * helper that includes that test. Several functions answer without side effects, while the
 * agreement and determiner weightings scale the candidate and one path restores its starting
 * weight.
 */
#include "engine/rules/predicates/PredicatsCoordination.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::EstPositionneSurDernierCoordonne
// is SArbre::EstDernierElement, EstCoordinationDeTypeN
// EstCoordinationDeSorteN, EstEntreVirgulesOuApresFrontiere
// EstDetacheOuEnDebut, BordDroitSatisfaitNoeud BordDroitSatisfait,
// DonneFilsDeFonctionEtDrapeaux DonneFilsDeFonctionEtMarques (its second
// answer is the entry's flag 0x100), FilsEstMarque EstFilsMarque,
// SansFilsDroits SansFilsDroit, UnFilsSatisfaitAvecArgumentEtFonction
// UnFilsSatisfaitAvecCode; Coordonnant::TousCoordonnesSatisfont and
// UnCoordonneSatisfait keep their names.

bool RienApresDernierCoordonne(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // A plain node has no shared dependant to look for and answers true, so callers that need a
    // real coordination must test for it themselves.
    if (!noeud->EstCoordination()) return true;
    return !static_cast<const Coordonnant*>(noeud)->ADependantPartageADroite(false);
}

bool EstCoordinationSansMarqueurOuFils160(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->EstCoordination()) return RienApresDernierCoordonne(noeud);
    return noeud->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 160);
}

namespace {

// The head word is a past participle (category 205) of a verbal node whose
// right child of function 12 is of category 536.
bool EstParticipeAvecCoordonne536(SArbre* noeud, const SArbre* coordonne)
{
    const Mot* mot = noeud->DonneNoyau();
    return coordonne != nullptr && coordonne->DonneCategorie() == 536 && mot != nullptr && mot->EstCategorie(205) &&
           noeud->EstVerbe();
}

}  // namespace

bool ADependant10OuParticipeCoordonne536(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->EstCoordination()) {
        // For a coordination, the absence of a shared right dependant is enough; otherwise a left
        // child 10 or the participle case can still answer true.
        if (RienApresDernierCoordonne(noeud) || noeud->DonneFilsGaucheDeFonction(10) != nullptr) return true;
        return EstParticipeAvecCoordonne536(noeud, noeud->DonneFilsDroitDeFonction(12));
    }
    // A plain node: one pass over its entries, the left ones from the left
    // end (a child of function 10 answers), the right ones from the right
    // end (all of function 160, ignorable ones apart, answer; the first of
    // function 12 is kept for the participle).
    const typFils* f = noeud->DonneEntrees();
    // The scan relies on the left entries being stored first and the right ones last. After the
    // first loop `gauche` is the index just past the left entries, and the second loop does not go
    // below it.
    const int n = noeud->DonneNbFils();
    int gauche = 0;
    for (; gauche < n && f[gauche].A(typFils::kGauche); ++gauche)
        if (f[gauche].maFonction == 10) return true;
    // Starts true, so a node without right entries answers true. With right entries 12 then 160,
    // the scan accepts 160, then 12 clears the flag and is kept, and the participle test decides.
    bool tous160 = true;
    const SArbre* coordonne = nullptr;
    for (int i = n - 1; i >= gauche && f[i].A(typFils::kDroite); --i) {
        if (f[i].maFonction != 160 && !f[i].A(typFils::kIgnorable)) tous160 = false;
        // The scan runs from the right end, so the child kept is the rightmost one of function 12.
        if (coordonne == nullptr && f[i].maFonction == 12) coordonne = f[i].monFils;
    }
    return tous160 || EstParticipeAvecCoordonne536(noeud, coordonne);
}

namespace {

// A coordination whose current conjunct is its last one.
bool RepresenteDernierCoordonne(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCoordination() && noeud->EstDernierElement();
}

// Every conjunct of a coordination passes the test; a plain node is its
// own single conjunct.
bool TousCoordonnes(SArbre* noeud, PredicatNoeud test)
{
    return noeud->EstCoordination() ? static_cast<Coordonnant*>(noeud)->TousCoordonnesSatisfont(test) : test(noeud);
}
bool UnCoordonne(SArbre* noeud, PredicatNoeud test)
{
    return noeud->EstCoordination() ? static_cast<Coordonnant*>(noeud)->UnCoordonneSatisfait(test) : test(noeud);
}

// The candidate's weight back to its fresh 128 (off the analysis workers,
// nothing changed).
void RetablitPoidsCandidat()
{
    // This drops every weighting applied to the candidate so far, including those of the caller,
    // not just the last one.
    if (DonneAnalyseurCourant() != nullptr) DonneCandidatCourant()->facteurPoids = 128;
}

}  // namespace

bool EstDernierCoordonneGenre4Lexie427Ou534(SArbre* noeud)
{
    return RepresenteDernierCoordonne(noeud) && noeud->EstCoordinationDeSorte4() &&
           NoyauEstLexie427_534_535_688_689_706_1072(noeud);
}

bool DernierCoordonneAFils180(SArbre* noeud)
{
    return RepresenteDernierCoordonne(noeud) && noeud->UnFilsSatisfait(&NoyauEstCategorie164);
}

bool DernierCoordonneASujetNonMarque(SArbre* noeud)
{
    if (!RepresenteDernierCoordonne(noeud)) return false;
    bool marque = false;
    bool sansEtendue = false;
    // A subject whose entry carries the flag returned in the second answer is refused in the same
    // way as a missing subject.
    return noeud->DonneFilsDeFonctionEtMarques(fonction::sujet, &marque, &sansEtendue) != nullptr && !sansEtendue;
}

bool DernierCoordonneASemantique1783(SArbre* noeud)
{
    if (!RepresenteDernierCoordonne(noeud)) return false;
    const Mot* mot = noeud->DonneNoyau();
    return mot != nullptr && mot->ATraitSemantique(1783);
}

bool VerifieMarque0x10SiConjoint(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    // The mark is required only when all three conditions hold together; if one fails, the pair is
    // accepted without looking at it.
    if ((autre->EstDetacheOuEnDebut() || autre->BordDroitSatisfait(&EstCategorie269)) &&
        ADependant10OuParticipeCoordonne536(noeud) && noeud->DonneFilsGaucheDeFonction(97) == nullptr)
        return (noeud->DonneMarques() & 0x10) != 0;
    return true;
}

bool EstCoordinationDeGenre8Ou4(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    // The function passes itself as the child test, so a plain child is searched in turn and a
    // coordination deeper in the tree can answer.
    if (!noeud->EstCoordination()) return noeud->UnFilsSatisfait(&EstCoordinationDeGenre8Ou4);
    if (noeud->EstCoordinationDeSorte8()) {
        // The weighting happens during the search, so it also applies when the type 8 coordination
        // is found below a plain node.
        PondereCandidat(70, true);
        return true;
    }
    return noeud->EstCoordinationDeSorte4();
}

bool EstCoordinationGenre1OuMarque24(SArbre* noeud)
{
    // The mark suffices by itself, even on a node that is not a coordination.
    return noeud != nullptr && (noeud->EstCoordinationDeSorte1() || (noeud->DonneMarques() & 0x1000000) != 0);
}

bool EstCoordinationMarquee(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCoordination() && !SansMarques18F00000(noeud);
}

bool AComplementDroit85CoordonneIntroduit(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
    return EstCoordinationMarquee(complement) && complement->DonneFilsGaucheDeFonction(227) != nullptr;
}

bool CoordinationPasAUnSeulCoordonne(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCoordination() &&
           static_cast<const Coordonnant*>(noeud)->DonneNbCoordonnes() != 1;
}

bool EstGenreFemininPossible(SArbre* noeud)
{
    // One bit is tested, so a gender mask of 3 passes here, while PondereAccordDeCoordination
    // compares with exactly 2.
    return noeud != nullptr && (noeud->DonneGenre() & 2) != 0;
}

bool AFilsDroit137Marque(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* fils = noeud->DonneFilsDroitDeFonction(137);
    return fils != nullptr && noeud->EstFilsMarque(fils);
}

void PondereAccordDeCoordination(SArbre* tete, SArbre* dependant)
{
    if (tete == nullptr || dependant == nullptr) return;
    const uint16_t nombreTete = tete->DonneNombre();
    const uint16_t nombreDependant = dependant->DonneNombre();
    if (RepresenteDernierCoordonne(tete)) {
        const uint16_t genreTete = tete->DonneGenre();
        const uint16_t genreDependant = dependant->DonneGenre();
        // The dependant disagrees with the last conjunct, being plural after a singular or of
        // gender 1 after gender 2, which can fit the coordination as a whole. The candidate gets
        // its full weight back instead of a penalty.
        if ((nombreDependant == 2 && nombreTete == 1) || (genreDependant == 1 && genreTete == 2)) {
            RetablitPoidsCandidat();
            return;
        }
        // When both genders are 2 but some conjunct cannot be, the 85 % applies whatever the
        // numbers. Otherwise it needs both numbers to be 1: genders 2 and 2 with every conjunct
        // fitting are weighed for numbers 1 and 1, and left alone for 2 and 2.
        if (genreDependant != 2 || genreTete != 2 ||
            static_cast<Coordonnant*>(tete)->TousCoordonnesSatisfont(&EstGenreFemininPossible)) {
            if (nombreDependant != 1 || nombreTete != 1) return;
        }
        PondereCandidat(85, true);
        return;
    }
    // From here the head is a plain node or a coordination not on its last conjunct. The dependant
    // travels as the opaque argument of the child test, and no matching child means no weighting.
    if (!tete->UnFilsSatisfaitAvecCode(&EstFils137NonContiguAutre, reinterpret_cast<ValeurArbre>(dependant))) return;
    // Nothing is weighed when every conjunct has its own right child 137, or when a single
    // conjunct has a marked one.
    if (TousCoordonnes(tete, &AFilsDroit137) || UnCoordonne(tete, &AFilsDroit137Marque)) return;
    if (dependant->DonneCategorie() == 286) {
        SArbre* determinant = dependant->DonneFilsGaucheDeFonction(fonction::determinant);
        // For category 286 the number is read on the determiner, not on the dependant: a missing
        // determiner or any number other than exactly 2 costs 65 %.
        if (determinant == nullptr || determinant->DonneNombre() != 2) PondereCandidat(65, true);
        return;
    }
    if (nombreDependant == 2) return;
    // The condition of the choice is the whole conjunction: category 208 with right children gives
    // 85 %, and the same category without them falls to 65 %.
    PondereCandidat(dependant->DonneCategorie() == 208 && !dependant->SansFilsDroit(false) ? 85 : 65, true);
}

bool PondereSelonDeterminantCoordonne(SArbre* noeud, SArbre* autre, bool option)
{
    // Nothing to judge, so the pair is accepted; this includes a null node, which most tests above
    // refuse.
    if (!RepresenteDernierCoordonne(noeud)) return true;
    if (SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant)) {
        // A partitive inside the determiner refuses in both modes, the trait 1064 with number 2
        // only when `option` is set.
        if (determinant->DonneFilsGaucheDeFonction(fonction::determinantPartitif) != nullptr ||
            (option && EstDeterminantATrait1064EtNombre(determinant, 2)))
            return false;
        const Mot* mot = determinant->DonneNoyau();
        if (mot != nullptr && (mot->ATrait(1066) || mot->ATrait(1072) || mot->ATrait(1068))) {
            const Mot* motAutre = autre != nullptr ? autre->DonneNoyau() : nullptr;
            // The refusal precedes the weighting, so a refused pair keeps its weight. Category 129
            // is accepted below without the 70 %.
            if (motAutre != nullptr && motAutre->AFanionEntree0()) return false;
            if (noeud->DonneCategorie() != 129) PondereCandidat(70, true);
            return true;
        }
        const Mot* tete = noeud->DonneNoyau();
        // A cardinal before this noun is accepted at full weight; other determiners reaching this
        // point cost 70 % or 75 % according to `option`.
        if (tete != nullptr && tete->EstLexie(lexie::mois) && determinant->EstCardinal()) return true;
        PondereCandidat(option ? 70 : 75, true);
        return true;
    }
    if (!option) return true;
    auto* coordination = static_cast<Coordonnant*>(noeud);
    // No left determiner was found above, so the search is widened to a child of that function on
    // any side. A missing one, one of number 2 or an indefinite one ends the matter without
    // weighing.
    SArbre* commun = coordination->DonneFilsDeFonction(fonction::determinant);
    if (commun == nullptr || commun->DonneNombre() == 2 || NoyauEstLexie510OuAdjectifIndefini(commun)) return true;
    SArbre* complement = coordination->DonneFilsDeFonction(85);
    // From here on the answer is true in every case; a complement 85 of category 407 just lowers
    // the weight.
    if (complement != nullptr && complement->DonneCategorie() == 407) PondereCandidat(75, true);
    return true;
}
