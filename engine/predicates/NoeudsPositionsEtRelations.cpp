/*
 * Answers yes or no about where a node stands among commas and neighbouring readings, and about
 * how two nodes fit together by adjacency, order, agreement or lexeme. A test first refuses
 * missing nodes or head words, then compares token positions, category codes and marks, and may
 * ask the templates of lectures_noeud for the reading before, after or over the same span. The
 * tests change nothing in the tree, and one of them also depends on a predicate setting. Some
 * build on others: the participle test starts from the one for punctuation before a node, and the
 * 1677 place test combines three of the place-name tests.
 */
#include "engine/predicates/NoeudsPositionsEtRelations.h"

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The word queries under their names here: Mot::ALectureDeCategorie is
// Mot::ExisteAutreLectureDeCategorie, Mot::AMarque4 Mot::AEtatBit4,
// Mot::ATroisiemeMarque0 Mot::ADrapeauMorpho0, Mot::EstFormeConjuguee
// Mot::EstVerbeFini, Mot::MemeLexieQue Mot::MemeLexieHorsListeC, the
// written-form gender Mot::DonneGenreInitial, a semantic trait in a sense
// Mot::ATraitSemantiqueQualifie with no qualifier; SArbre::SansFils is
// SArbre::SansFilsSignificatif, SArbre::DonneDernierDescendant
// SArbre::DonneDernierDescendantDroit, SArbre::ChercheDernierDescendantDroit
// SArbre::ChercheBordDroitSatisfaisant, SArbre::CompteMots
// SArbre::NonAnalyseDansSousArbreBis.

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::FinitOuCommence;

using lectures_noeud::Apres;
using lectures_noeud::ApresNoyau;
using lectures_noeud::AutreEtendue;
using lectures_noeud::Avant;
using lectures_noeud::AvantNoyau;

// Reads the head word without a check, as PeutAvoir does, so callers must have passed AvecNoyau on
// the node first. NoyauDeLexie makes that check itself and can be handed a child lookup that may
// be null.
bool Categorie(SArbre* noeud, uint16_t categorie)
{
    return noeud->DonneNoyau()->EstCategorie(categorie, false);
}
bool NoyauDeLexie(SArbre* noeud, uint16_t lexie)
{
    return AvecNoyau(noeud) && noeud->DonneNoyau()->EstLexie(lexie);
}
bool PeutAvoir(SArbre* noeud, uint16_t trait)
{
    return noeud->DonneNoyau()->ATraitSemantiqueQualifie(trait, 0);
}

// The comma (184) is not in the list, nor is 188. In PonctuationsNonConsecutives a head of 180
// beside one of 184 therefore passes, while 180 beside 176 fails.
bool MotPonctuation(const Mot* mot)
{
    for (uint16_t c : {176, 177, 178, 179, 180, 189, 191, 196, 197})
        if (mot->EstCategorie(c, false)) return true;
    return false;
}

bool MotPoint1234(const Mot* mot)
{
    return mot->EstCategorie(180, false) && mot->ATrait(1234);
}

bool MotVirguleOuMarque2(const Mot* mot)
{
    return MotEstVirgule(mot) || MotAMarque2(mot);
}

// The coordination's child of function 3 has a comma head word.
Mot* VirguleDeCoordination(SArbre* noeud)
{
    // Null covers three cases alike: no coordination, no child of function 3 with a head word, or
    // a head word that is not a comma. EncadreDeVirgules then simply falls back on the node's own
    // edges.
    if (!noeud->EstCoordination()) return nullptr;
    SArbre* fils = noeud->DonneFilsDeFonction(fonction::coordonnant);
    Mot* mot = fils != nullptr ? fils->DonneNoyau() : nullptr;
    return mot != nullptr && mot->EstCategorie(184, false) ? mot : nullptr;
}

// Callback for AAutreLectureMemeEtendue. The untyped argument must point to a uint16_t lexeme
// number that stays alive during the call, as the local in Lexie1062Ou185AvecNoyauCompatible does.
bool AutreLectureLexie(Mot* candidat, void* lexie)
{
    return !candidat->ANiveau1A5() && candidat->EstLexie(*static_cast<const uint16_t*>(lexie));
}

}  // namespace

bool SansVirguleNiPonctuationAvant(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if ((noeud->DonneMarques() & ((1ULL << 21) | (1ULL << 26) | (1ULL << 25))) != 0) return false;
    if (Avant<&MotVirguleOuMarque2>(noeud)) return false;
    // The test above looks at the reading before the node; this one looks at the node's own first
    // word, which may belong to a descendant and not to the head.
    if (noeud->PremierMotEstCategorie(184) || noeud->PremierMotEstCategorie(188) || noeud->PremierMotEstCategorie(179))
        return false;
    // This comes after the comma refusals, so a high setting lifts only the check on the point of
    // trait 1234 and never lets a comma through.
    if (DonneReglagesPredicats().ponctuation.alerterVirgulesManquantes >= 2) return true;
    return !Avant<&MotPoint1234>(noeud);
}

bool EncadreDeVirgules(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    // The edges are measured on the node that holds the children, which may differ from `noeud`,
    // while the coordination comma is looked up on `noeud` itself.
    SArbre* q = noeud->DonneNoeudDesFils();
    Mot* virgule = VirguleDeCoordination(noeud);
    // For a coordination the comma can lie just outside the span. If q covers tokens 4 to 7, a
    // comma ending at 4 opens it, and a comma starting at 7 closes it.
    const bool ouvrante = q->CommenceParVirgule() || (virgule != nullptr && virgule->DonneFin() == q->DonneDebut());
    const bool fermante = q->FinitParVirgule() || (virgule != nullptr && virgule->DonneDebut() == q->DonneFin());
    // A sentence edge stands in for one missing comma, but at least one real comma is required: a
    // node that fills the whole sentence without commas gives false.
    if (fermante) return ouvrante || q->EstEnDebutDePhrase();
    return ouvrante && q->EstEnFinDePhrase();
}

bool EntreVirgules(SArbre* noeud, SArbre* avant, SArbre* apres)
{
    if (!AvecNoyau(noeud)) return false;
    // Nodes at the start of the sentence are refused early, since no comma can come before them.
    // This holds for `noeud` and for both neighbours, whichever side they turn out to be on.
    if (avant != nullptr && avant->EstEnDebutDePhrase()) return false;
    if (noeud->DonneNoyau()->DonneDebut() == 0) return false;
    if (apres != nullptr && apres->EstEnDebutDePhrase()) return false;
    // The other node whose comma after it must be there (the last step).
    SArbre* borne = apres;
    if (avant != nullptr) {
        // The names `avant` and `apres` do not guarantee the order in the sentence, so Precede
        // settles it for each. A neighbour that really comes first needs a comma before it; one
        // that really follows needs a comma after it.
        const bool avantPrecede = SArbre::Precede(avant, noeud);
        if (avantPrecede && !Avant<&MotEstVirgule>(avant)) return false;
        if (apres != nullptr) {
            const bool apresPrecede = SArbre::Precede(apres, noeud);
            // Here the neighbours are swapped, the order being apres, noeud, avant. The commas are
            // then asked for at the outer edges of the group, before `apres` and after `avant`.
            if (!avantPrecede && apresPrecede) return Avant<&MotEstVirgule>(apres) && Apres<&MotEstVirgule>(avant);
            if (!apresPrecede) return true;
            // Both neighbours come before the node, so the comma that closes the group is the one
            // after the node's head word.
            return ApresNoyau<&MotEstVirgule>(noeud);
        }
        if (avantPrecede) return ApresNoyau<&MotEstVirgule>(noeud);
        // With `avant` alone and standing after the node, it takes the part of the right-hand
        // neighbour in the last step: a comma after it and one before the node's head word.
        borne = avant;
    } else {
        if (apres == nullptr) return AvantNoyau<&MotEstVirgule>(noeud);
        if (SArbre::Precede(apres, noeud)) return Avant<&MotEstVirgule>(apres) && ApresNoyau<&MotEstVirgule>(noeud);
    }
    return Apres<&MotEstVirgule>(borne) && AvantNoyau<&MotEstVirgule>(noeud);
}

bool PresentatifEnDebutAvecFils134Capitalise(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || autre == nullptr) return false;
    const Mot* mot = noeud->DonneNoyau();
    // Start position 0 means the first token of the sentence. The capital is searched for in the
    // nodes under `autre`, so it need not be on its head word.
    return (mot->ExisteAutreLectureDeCategorie(49) || mot->ExisteAutreLectureDeCategorie(48)) &&
           noeud->DonneDebut() == 0 && noeud->FonctionsFilsParmi(nullptr, nullptr, false, fonction::elementIncident) &&
           autre->PremierNoeudSatisfait(&NoyauCommenceParMajuscule);
}

bool ParticipeApresAuxiliaireAdjacentSansVirgule(SArbre* noeud, SArbre* autre)
{
    // SansVirguleNiPonctuationAvant must stay first: it also refuses a null node or one without a
    // head word, which the next operand dereferences.
    return SansVirguleNiPonctuationAvant(noeud) && noeud->DonneNoyau()->ExisteAutreLectureDeCategorie(205) &&
           AvecNoyau(autre) && autre->DonneNoyau()->ExisteAutreLectureDeCategorie(206) &&
           autre->EstImmediatementAvant(noeud);
}

bool AdverbeAutreLectureAdjacent(SArbre* noeud, SArbre* autre)
{
    return AvecNoyau(noeud) && Categorie(noeud, 35) && !noeud->EstDetache() &&
           AutreEtendue<&MotEstPreposition4HorsTraits1223a1227ATrait420>(noeud) && autre != nullptr &&
           FinitOuCommence(noeud, autre);
}

bool Semantique1711SansFilsGaucheEtJourEnFin(SArbre* noeud, SArbre* autre)
{
    return noeud != nullptr && AvecNoyau(autre) && autre->DonneNoyau()->ATraitSemantique(1711) &&
           autre->SansFilsGauche(false) && noeud->DernierNoeudSatisfait(&EstNombreDeJourArbre);
}

bool PonctuationFinaleAcceptee(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* mot = noeud->DonneNoyau();
    // A node with children is refused unless its head word admits "!" or "?". The later word
    // counts do not make up for that.
    if (noeud->DonneNoeudDesFils()->DonneNbFils() > 0 && !mot->AccepteCaractere('!') && !mot->AccepteCaractere('?'))
        return false;
    const bool point = mot->AccepteCaractere('.');
    const bool suspension = mot->AccepteCaractere(static_cast<char>(201));
    if (!point && !suspension) return true;
    // The words are counted only for a head that admits a point or an ellipsis. With 4 words a
    // point passes, since 4 > 4 is false, but an ellipsis fails, since 4 < 4 is false; a head
    // admitting both is thus held to 3.
    const auto nonAnalyses = noeud->NonAnalyseDansSousArbreBis();
    if (point && nonAnalyses > 4) return false;
    return !suspension || nonAnalyses < 4;
}

bool MemeCategorieArbre(SArbre* noeud, SArbre* autre)
{
    // Two null nodes do not count as equal; the answer is false.
    return noeud != nullptr && autre != nullptr && noeud->DonneCategorie() == autre->DonneCategorie();
}

bool OntDeterminantsEquivalents(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* premier = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    SArbre* second = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!AvecNoyau(premier) || !AvecNoyau(second)) return false;
    const Mot* a = premier->DonneNoyau();
    const Mot* b = second->DonneNoyau();
    // Only the first determiner decides which comparison applies. Outside category 53 two
    // different lexemes still match, provided their head words share a category.
    if (!a->EstCategorie(53, false)) return a->DonneCategorie() == b->DonneCategorie();
    return premier->DonneCategorie() == second->DonneCategorie() && a->MemeLexieHorsListeC(b);
}

bool PonctuationsNonConsecutives(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return false;
    return !MotPonctuation(noeud->DonneNoyau()) || !MotPonctuation(autre->DonneNoyau());
}

bool GenresOpposesAvecDeterminantAmbigu(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || !AvecNoyau(autre)) return false;
    const uint16_t genre = noeud->DonneGenre();
    const uint16_t genreAutre = autre->DonneGenre();
    // Gender 3 is refused because it does not settle on one gender. A value of 0 on `noeud` is not
    // refused here, whereas 0 on `autre` reaches the final false.
    if (genre == 3 || genreAutre == 3 || genre == genreAutre) return false;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!AvecNoyau(determinant) || determinant->DonneNoyau()->DonneGenreInitial() != 3) return false;
    // Example: `noeud` has gender 1, `autre` 2 and the determiner's form 3. The determiner allows
    // either gender, so a masculine noun reading of the head of `autre` would let the two agree,
    // and the answer is true if one exists.
    if (genreAutre == 2) return AutreEtendue<&MotEstNom45Masculin>(autre);
    if (genreAutre == 1) return AutreEtendue<&MotEstNomOuRegionPeutEtreFeminin>(autre);
    return false;
}

bool FinitOuComplement137MarqueFinitAvant(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || autre == nullptr) return false;
    if (noeud->DonneNoyau()->DonneFin() == autre->DonneDebut()) return true;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(137);
    // The gap between the head word and `autre` may be filled by a right child of 137, but only
    // when the node holds it as a marked child. The end compared is that of the child's head word,
    // not of its whole subtree.
    return AvecNoyau(complement) && noeud->EstFilsMarque(complement) &&
           complement->DonneNoyau()->DonneFin() == autre->DonneDebut();
}

bool Complement137Fils30SuiviAdjectifDetermine63(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* x = noeud->DonneFilsDroitDeFonction(137);
    if (x == nullptr || x->DonneFilsGaucheDeFonction(30) == nullptr) return false;
    // A coordination of sort 1 is let off the adjacency condition; the conditions on readings and
    // determiner below still apply to it.
    if (!FinitOuCommence(x, autre) && !noeud->EstCoordinationDeSorte1()) return false;
    if (autre->DonneNoyau() == nullptr ||
        (!AutreEtendue<&MotEstAdjectif51HorsTraits1223a1227>(autre) && !AutreEtendue<&MotEstParticipePasse208>(autre)))
        return false;
    SArbre* determinant = autre->DonneFilsGaucheDeFonction(fonction::determinant);
    return determinant != nullptr && determinant->DonneCategorie() == 63 && determinant->EstImmediatementAvant(autre);
}

bool Fils139SuiviDeNomPropre68Ou511(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* fils = noeud->DonneFilsGaucheDeFonction(139);
    return fils != nullptr && FinitOuCommence(autre, fils) &&
           (autre->DonneCategorie() == 511 || autre->DonneCategorie() == 68);
}

bool Complement85Ou87SuiviDeLexie116_117_118(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || autre == nullptr) return false;
    SArbre* complement = noeud->DonneFilsDroitDeFonction(85);
    if (complement == nullptr) complement = noeud->DonneFilsDroitDeFonction(87);
    // For a coordinated complement only the last conjunct can touch what follows, so the search
    // down the right edge starts there. EstCoordination has to be tested before the static_cast.
    if (complement != nullptr && complement->EstCoordination())
        complement = static_cast<Coordonnant*>(complement)->DonneDernierCoordonne();
    if (complement == nullptr) return false;
    SArbre* y = complement->ChercheBordDroitSatisfaisant(&EstCategorieArbre489a493, false);
    return y != nullptr && FinitOuCommence(y, autre) && Avant<&MotEstLexie117Ou118OuLexie116MasculinSingulier>(y);
}

bool PrecedeDeVirguleEtCoordinationAdjacente(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || autre == nullptr) return false;
    if (!AvantNoyau<&MotEstVirgule>(noeud) || autre->DonneCategorie() != 369 || !autre->EstCoordination()) return false;
    SArbre* conjoint = static_cast<Coordonnant*>(autre)->DonnePremierCoordonne();
    if (!AvecNoyau(conjoint) || !FinitOuCommence(noeud, conjoint)) return false;
    // Noun and adjective must have readings of the same gender. A noun reading only as masculine
    // with an adjective reading only as feminine fails both pairs.
    if (AutreEtendue<&MotEstNom45HorsTraitsPeutEtreMasculin>(noeud) &&
        AutreEtendue<&MotEstAdjectifHorsTraitsPeutEtreMasculin>(conjoint))
        return true;
    return AutreEtendue<&MotEstNom45HorsTraitsPeutEtreFeminin>(noeud) &&
           AutreEtendue<&MotEstAdjectifHorsTraitsPeutEtreFeminin>(conjoint);
}

bool NomMarque4PrecedeDeDescendantAdjacent(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr || !AvecNoyau(autre)) return false;
    if (!autre->DonneNoyau()->AEtatBit4() || !AutreEtendue<&MotEstNom45HorsTraitsHorsLexie658EtSemantique1641>(autre))
        return false;
    SArbre* dernier = noeud->DonneDernierDescendantDroit(false);
    // Both sides are judged on alternative readings: `autre` as a noun, and the last right-hand
    // descendant of `noeud` as a noun following a noun or a guillemet.
    return AvecNoyau(dernier) && FinitOuCommence(dernier, autre) &&
           AutreEtendue<&MotEstNomApresNomOuGuillemet>(dernier);
}

bool HorsPronom112_113Personne3EtDemonstratifFeminin(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    const uint16_t c = noeud->DonneNoyau()->DonneCategorie();
    const uint16_t personnes = noeud->DonnePersonnes();
    // The person values are compared whole, not bit by bit: 4 or 32 alone is refused, while a
    // combined value such as 36 passes. The gender test below is exact too, so 3 passes.
    if ((c == 112 || c == 113) && (personnes == 4 || personnes == 32)) return false;
    if ((c == 120 || c == 121) && noeud->DonneGenre() == 2) return false;
    return true;
}

bool PronomPersonnel109Personne2IntroduitEloigne(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !Categorie(noeud, 109) || noeud->DonnePersonnes() != 2 ||
        noeud->DonneIntroducteur() == nullptr || autre == nullptr)
        return false;
    // Accepts `autre` either touching the pronoun or well away from it. If the pronoun ends at 5,
    // a start at 5 or from 9 on passes, while 6, 7 and 8 fail.
    return autre->DonneDebut() == noeud->DonneFin() || autre->DonneDebut() > noeud->DonneFin() + 3;
}

bool VerbeConjugueApresPositionAvecSujet(SArbre* noeud, uint16_t position)
{
    if (!AvecNoyau(noeud)) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot->DonneDebut() < position) return false;
    // A word of category 205 counts as conjugated only with an auxiliary as left child; a finite
    // verb needs none.
    if (!mot->EstVerbeFini() &&
        !(mot->EstCategorie(205, false) && noeud->DonneFilsGaucheDeFonction(fonction::auxiliaire) != nullptr))
        return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    // The subject may be on either side of the verb, but it too must start at `position` or later,
    // so one reaching back before that token fails.
    return sujet != nullptr && sujet->DonneDebut() >= position;
}

bool EstIleOuRegionPlurielle(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || noeud->DonneNombre() != 2 || noeud->EstNombreVariable()) return false;
    if (PeutAvoir(noeud, 1647)) return true;
    return PeutAvoir(noeud, 1811) && !PeutAvoir(noeud, 1560) && !noeud->DonneNoyau()->ATrait(1219);
}

bool EstNomDeRegionMasculin(SArbre* noeud)
{
    return AvecNoyau(noeud) && Categorie(noeud, 68) && PeutAvoir(noeud, 1811) && !PeutAvoir(noeud, 1560) &&
           noeud->DonneGenre() == 1 && ((noeud->DonneNombre() & 1) != 0 || noeud->EstNombreVariable()) &&
           !noeud->DonneNoyau()->CommenceParVoyelle(nullptr);
}

bool EstPaysOuRegionFeminin(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !Categorie(noeud, 68) || (!PeutAvoir(noeud, 1560) && !PeutAvoir(noeud, 1811)))
        return false;
    const Mot* w = noeud->DonneNoyau();
    if (w->ATrait(346) || ((noeud->DonneNombre() & 1) == 0 && !noeud->EstNombreVariable())) return false;
    if (noeud->DonneGenre() == 2) return true;
    // The letter y is settled here and never reaches the vowel test, so the result for it rests on
    // trait 1230 alone.
    if (w->CommencePar('y')) return !w->ATrait(1230);
    return w->CommenceParVoyelle(nullptr);
}

bool NoyauEstLocaliteOuIleSinguliere(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (PeutAvoir(noeud, 1524)) return true;
    // Number is tested by bit: 1 and 3 pass, while 2 passes only when the number is variable.
    return PeutAvoir(noeud, 1647) && ((noeud->DonneNombre() & 1) != 0 || noeud->EstNombreVariable());
}

bool NoyauPeutAvoir1677NomPropreDeLieu(SArbre* noeud)
{
    if (!AvecNoyau(noeud) || !PeutAvoir(noeud, 1677)) return false;
    if (!Categorie(noeud, 68)) return true;
    if (noeud->DonneNoyau()->ADrapeauMorpho0()) return false;
    // A proper noun needs one of these three patterns. A feminine singular region with neither
    // 1524 nor 1647 matches none of them and gives false, whereas a word outside category 68 has
    // already passed on 1677 alone.
    if (EstNomDeRegionMasculin(noeud) || NoyauEstLocaliteOuIleSinguliere(noeud)) return true;
    return EstIleOuRegionPlurielle(noeud);
}

bool Lexie1062Ou185AvecNoyauCompatible(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return false;
    if (NoyauDeLexie(autre, 1062)) {
        uint16_t lexie = 890;
        return noeud->DonneCategorie() == 131 || noeud->AAutreLectureMemeEtendue(&AutreLectureLexie, &lexie);
    }
    // This case returns its own answer, so the last line is reached only when `autre` is headed by
    // neither 1062 nor this verb.
    if (NoyauDeLexie(autre, lexie::etre))
        return NoyauDeLexie(noeud, 964) && noeud->DonneNombre() == 1 && !noeud->ADeterminant();
    return NoyauDeLexie(noeud, lexie::ySujet);
}

bool Lexie200MasculinAvecMarque4(SArbre* noeud, SArbre* autre)
{
    // The test on `autre` must run before the rest of the expression, which dereferences `autre`
    // without a null check of its own. Mark 0x10 on either of the two nodes is enough.
    return noeud != nullptr && NoyauEstLexie200MasculinHorsSorte1a4(autre) &&
           ((noeud->DonneMarques() | autre->DonneMarques()) & 0x10) != 0 && !autre->EstCoordination();
}

bool Categorie489AvecSemantique1511Lexie110(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre) || autre->DonneCategorie() != 489) return false;
    if (!PeutAvoir(noeud, 1511) || noeud->DonneFilsDroitDeFonction(85) != nullptr) return false;
    if ((autre->DonneMarques() & 0x200000) != 0) return false;
    // The lexeme may be the head of `autre` itself or, failing that, that of one of its right
    // children.
    return NoyauDeLexie(autre, lexie::avoir) || autre->UnFilsDroitSatisfait(&NoyauEstLexie110);
}

bool Lexie184PrecedeDePreposition6Participe(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return false;
    if (!NoyauDeLexie(noeud, lexie::etreNom) || noeud->DonneNombre() != 1 || noeud->AMajusculeSignificative(false))
        return false;
    if (!Categorie(autre, 6) || !FinitOuCommence(autre, noeud)) return false;
    SArbre* participe = noeud->DonneFilsDroitDeFonction(137);
    if (!AvecNoyau(participe) || !Categorie(participe, 208)) return false;
    // True means that the participle does not agree with the noun. The noun's number is exactly 1
    // here, so with a shared gender a participle of number 2 gives true, and 1 or 3 gives false.
    // Without a shared gender the number is not looked at.
    if ((participe->DonneGenre() & noeud->DonneGenre()) != 0)
        return (participe->DonneNombre() & noeud->DonneNombre()) == 0;
    return true;
}

bool SujetLexie250Ou366AvecLexie882Ou1167(SArbre* noeud, SArbre* autre)
{
    if (noeud == nullptr) return false;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    // The pairs are not crossed: each subject form goes only with the tonic form of the same
    // person. A null `sujet` or `autre` just fails the lexeme test.
    if (NoyauDeLexie(sujet, lexie::nousSujet) && NoyauDeLexie(autre, lexie::nousTonique)) return true;
    return NoyauDeLexie(sujet, lexie::vousSujet) && NoyauDeLexie(autre, lexie::vousTonique);
}

bool FinitAvantNomPropreOuMajuscule(SArbre* noeud, SArbre* autre)
{
    if (!AvecNoyau(noeud) || !AvecNoyau(autre)) return false;
    if (noeud->DonneNoyau()->DonneFin() != autre->DonneDebut() || autre->DonneNoyau()->AMarqueB4()) return false;
    return Categorie(autre, 68) || autre->AMajusculeSignificative(false);
}

bool SansMarque2OuSujetLexie200Masculin(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if ((noeud->DonneMarques() & 0x2) == 0) return true;
    if ((noeud->DonneMarques() & 0x10) != 0) return false;
    SArbre* sujet = noeud->DonneFilsGaucheDeFonction(fonction::sujet);
    // With mark 0x2 set and 0x10 clear, only this subject, with gender exactly 1 and number
    // exactly 1, gives false. Number 3, another subject or no subject at all gives true.
    if (NoyauDeLexie(sujet, lexie::il) && sujet->DonneGenre() == 1) return sujet->DonneNombre() != 1;
    return true;
}

bool Indefini131IntroduitParLexie284Adjacent(SArbre* noeud)
{
    // Both levels are checked: 131 is the category of the head word, 437 that of the node in the
    // tree.
    if (!AvecNoyau(noeud) || !Categorie(noeud, 131) || noeud->DonneCategorie() != 437) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    return NoyauDeLexie(introducteur, lexie::pour) && FinitOuCommence(introducteur, noeud);
}

bool PronomPersonnel113AvantAutre(SArbre* noeud, SArbre* autre, bool admet)
{
    if (!AvecNoyau(noeud) || autre == nullptr || !Categorie(noeud, 113)) return false;
    const Mot* mot = noeud->DonneNoyau();
    // An ambiguous form is refused, with two exceptions: `tu` without state bit 2, and feminine
    // lexeme 200 with no reading of a preposition before it. A form without another reading over
    // its span skips these checks.
    if (AutreEtendue<&ToujoursVraiMot>(noeud) && (!mot->EstLexie(lexie::tu) || mot->AEtatBit2()) &&
        (!NoyauEstLexie200Feminin(noeud) || Avant<&MotEstPreposition4_5_6_8>(noeud)))
        return false;
    // These refusals concern only a pronoun that starts before `autre`; one placed after it may
    // carry state bit 4 or follow a verb.
    if (noeud->DonneDebut() < autre->DonneDebut() && (mot->AEtatBit4() || Avant<&EstVerbeOuAuxiliaire>(noeud)))
        return false;
    if (!autre->EstCoordination()) return true;
    return admet && static_cast<Coordonnant*>(autre)->DonneFilsDeFonction(fonction::sujet) == nullptr;
}
