/*
 * Answers yes-or-no questions about a syntax node from its category, its head word's traits and
 * the children found under given function codes. Most tests fetch a child by function, check its
 * word, then check order or contiguity with the node; a child that may be absent is often handed
 * straight to the small helpers, which therefore have to accept null. The later functions serve
 * the earlier ones: the circumstantial tests search the subtree through an adapter around
 * EstCoordonneAdverbialValide, and the attribute test finds a subject, then follows a chain of
 * complements with it. Extra results leave through optional output pointers, and some of these are
 * written only on success.
 */
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"

#include "engine/parse/Analyseur.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

#include <initializer_list>

// The queries under their names here: Mot::MemeLexieQue is
// Mot::EstMemeLexieQue (no entry), Mot::AMarque0 is Mot::AEtatBit0,
// Mot::PeutPrendreMajuscule is Mot::CommenceParMinusculeEnTete,
// Mot::ATraitSemantiqueDansUnSens is Mot::ATraitSemantiqueQualifie with no
// qualifier, SArbre::SansFils is SArbre::SansFilsSignificatif,
// SArbre::UnFilsGaucheSatisfaitSelonFonction is
// SArbre::UnFilsGaucheSatisfaitCode, SArbre::UnDescendantSatisfaitAvec is
// SArbre::UnFilsSatisfaitAvecCodeDansSousArbre, the category-field flag
// 0x400 is SArbre::ADeterminant.

namespace {

using outils_noeud::ATrait;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;

bool Parmi(uint16_t v, std::initializer_list<uint16_t> codes)
{
    for (uint16_t c : codes)
        if (v == c) return true;
    return false;
}

// Compares the category of the node itself, and a null node belongs to no category, so callers can
// pass the result of a child lookup directly.
bool DeCategorieArbre(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    return noeud != nullptr && Parmi(noeud->DonneCategorie(), categories);
}

bool DansUnSens(const Mot* mot, uint16_t semantique)
{
    return mot != nullptr && mot->ATraitSemantiqueQualifie(semantique, 0);
}

// The unused second parameter is there to fit the callback type of AAutreLectureMemeEtendue.
bool Lexie150Ou452(Mot* mot, void*)
{
    return mot->EstLexie(lexie::dernier) || mot->EstLexie(452);
}

bool NomASemantique1641Hors1668(Mot* mot, void*)
{
    return MotEstNomASemantique1641Hors1668(mot);
}

// 0x60000 is 0x20000 plus 0x40000, bits 17 and 18; either one is enough. The node must not be
// null.
bool Marque17Ou18(SArbre* noeud)
{
    return (noeud->DonneMarques() & 0x60000ULL) != 0;
}

// Adapter for the subtree search, whose extra argument is a plain value: the caller casts a node
// pointer to ValeurArbre and it is cast back here, so the two casts must stay paired.
bool CoordonneAdverbialValide(SArbre* noeud, ValeurArbre autre, uint16_t fonction)
{
    return EstCoordonneAdverbialValide(noeud, reinterpret_cast<SArbre*>(autre), fonction);
}

}  // namespace

// ---------------------------------------------------------------------------
// Child-set tests

bool EstLexie895AvecSeulSujetNomAvant(SArbre* noeud)
{
    if (!EstLexie(noeud, 895)) return false;
    SArbre* sujet = nullptr;
    // The subject pointer is checked as well as the answer, because it is dereferenced next.
    return noeud->FonctionsFilsParmi(&sujet, nullptr, true, fonction::sujet) && sujet != nullptr &&
           sujet->DonneCategorie() == 45 && SArbre::Precede(sujet, noeud);
}

bool EstVerbeLexie320AvecSujetLexie79Ou366(SArbre* noeud)
{
    if (noeud == nullptr || !noeud->EstVerbe() || !EstLexie(noeud, lexie::savoir)) return false;
    SArbre* sujet = nullptr;
    if (!noeud->FonctionsFilsParmi(&sujet, nullptr, true, fonction::sujet, 35) || sujet == nullptr) return false;
    if (!EstLexie(sujet, lexie::tu) && !EstLexie(sujet, lexie::vousSujet)) return false;
    // Tense and mood are compared exactly, so a form whose mood mask is 3 fails although it
    // contains bit 1.
    return SArbre::Precede(sujet, noeud) && noeud->DonneTemps() == 1 && noeud->DonneModes() == 1;
}

bool EstLexie1056AvecFils45Et77Contigus(SArbre* noeud, bool etendu)
{
    if (!EstLexie(noeud, 1056)) return false;
    SArbre* attribut = nullptr;
    // The wider list, which also admits function 95, is tried only for `etendu` and only after the
    // narrow one fails.
    if (!noeud->FonctionsFilsParmi(&attribut, nullptr, false, fonction::attributDuSujet, 77, fonction::auxiliaire) &&
        (!etendu ||
         !noeud->FonctionsFilsParmi(&attribut, nullptr, true, fonction::attributDuSujet, 77, fonction::auxiliaire, 95)))
        return false;
    if (!EstLexie(attribut, 475) || attribut->DonneGenre() != 1 || !attribut->SansFilsSignificatif(false)) return false;
    SArbre* objet = noeud->DonneFilsGaucheDeFonction(77);
    if (!DeCategorieArbre(objet, {108, 149}) || !Contigus(attribut, objet)) return false;
    // The object may touch either the node or its auxiliary, so attribute, object, auxiliary, verb
    // is accepted as well as attribute, object, verb.
    if (!Contigus(objet, noeud) && !Contigus(objet, noeud->DonneAuxiliaire())) return false;
    // With `etendu` the left child 95 must be lexeme 527 even when the narrow list already
    // matched.
    return !etendu || EstLexie(noeud->DonneFilsGaucheDeFonction(95), 527);
}

bool EstNombreOuNomAvecDeterminantTrait1066(SArbre* noeud)
{
    if (Noyau(noeud) == nullptr) return false;
    // An ordinal outside categories 75 and 74 goes straight to the determiner test. Anything else,
    // ordinals of those two categories included, must be of category 45 and have another reading
    // as one of the two lexemes of the callback.
    if (!noeud->EstOrdinal() || EstCategorie(noeud, 75) || EstCategorie(noeud, 74)) {
        if (!EstCategorie(noeud, 45) || !noeud->AAutreLectureMemeEtendue(&Lexie150Ou452, nullptr)) return false;
    }
    SArbre* determinant = nullptr;
    return noeud->FonctionsFilsParmi(&determinant, nullptr, false, fonction::determinant, 30, 186, 14) &&
           ATrait(determinant, 1066);
}

bool EstNomTrait548AvecIntroducteurEtDeterminant(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    if (introducteur == nullptr) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!ATrait(noeud, 548)) return false;
    // Once these three conditions hold, this branch decides alone: a failure inside it returns
    // false without trying the lexeme-based routes below.
    if (EstCategorie(introducteur, 5) && ATrait(noeud, 556) &&
        noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) {
        if (determinant == nullptr) return false;
        const Mot* d = determinant->DonneNoyau();
        if (!(d->ATrait(1066) && d->AEtatBit0()) && !d->EstLexie(510)) return false;
        // One plural-side bit is enough, on the noun or on its determiner: masks 1 and 3 pass
        // through the 3, masks 1 and 1 fail.
        return (noeud->DonneNombre() & 2) != 0 || (determinant->DonneNombre() & 2) != 0;
    }
    const bool nombreOuCardinal = EstCategorie(determinant, 69) || EstCategorie(determinant, 71);
    // Any introducer other than lexie::par must be lexie::enPreposition with a determiner of
    // category 69 or 71, and the determiner is then listed among the admitted functions.
    if (!EstLexie(introducteur, lexie::par)) {
        if (!EstLexie(introducteur, lexie::enPreposition) || !nombreOuCardinal) return false;
        return noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 223, 137);
    }
    if (ATrait(noeud, 556) && nombreOuCardinal && !EstLexie(determinant, lexie::unNombre) &&
        noeud->FonctionsFilsParmi(nullptr, nullptr, true, fonction::determinant, 223, 137))
        return true;
    // The last route for lexie::par leaves the determiner out of the list; only the test above,
    // for trait 556 and a number determiner other than lexie::unNombre, admits one.
    return noeud->FonctionsFilsParmi(nullptr, nullptr, true, 223, 137);
}

bool ComplementDroitLieuOuTrait996(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* p = noeud->DonneFilsDroitDeFonction(137);
    SArbre* y = nullptr;
    if (!noeud->FonctionsFilsDroitsParmi(&y, nullptr, false, 85, 137, 294)) return false;
    // A marked child of function 137 settles the answer before the category of `y` is looked at.
    if (p != nullptr && noeud->EstFilsMarque(p)) return true;
    if (!DeCategorieArbre(y, {407})) return false;
    if (ATrait(y, 996)) return true;
    // The place name counts only without a child 137; trait 996 above counts with or without one.
    return p == nullptr && EstNomPropreDeLieu(y);
}

// ---------------------------------------------------------------------------
// Introducer tests

bool ComplementDroitEstPronomIntroduitParLexie642(SArbre* noeud, SArbre** complement)
{
    SArbre* c = nullptr;
    if (noeud != nullptr) {
        // The order is a priority: the first function that has a child wins, and a later one is
        // not tried even if the child found then fails the test.
        for (uint16_t fonction : {85, 108, 106}) {
            c = noeud->DonneFilsDroitDeFonction(fonction);
            if (c != nullptr) break;
        }
    }
    // Written whatever the answer, and set to null when there is no node or no such child, so the
    // caller can read it after a false result.
    if (complement != nullptr) *complement = c;
    return EstCategorieArbre407PronomIntroduitParLexie642(c);
}

bool EstNomRepeteAvecComplement85Ou91(SArbre* noeud, bool introduit, bool sansMarques)
{
    if (noeud == nullptr) return false;
    // Category 387 is accepted outright, before any look at the complement or the two flags.
    if (noeud->DonneCategorie() == 387) return true;
    SArbre* x = noeud->DonneFilsDroitDeFonction(85);
    if (x == nullptr) x = noeud->DonneFilsDroitDeFonction(91);
    if (x == nullptr) return false;
    if (sansMarques && !SansMarques18F00000(x)) return false;
    // Both occurrences must be bare: a determiner or a child of function fonction::montant on
    // either side refuses the pair.
    if (noeud->ADeterminant() || x->ADeterminant()) return false;
    if (noeud->DonneFilsDeFonction(fonction::montant) != nullptr ||
        x->DonneFilsDeFonction(fonction::montant) != nullptr)
        return false;
    const Mot* a = noeud->DonneNoyau();
    const Mot* b = x->DonneNoyau();
    if (a == nullptr || b == nullptr || !a->EstMemeLexieQue(b, 0) || !a->EstCategorie(45, false) ||
        !b->EstCategorie(45, false))
        return false;
    if (introduit && IntroducteurEstLexie420_335_917_263(x)) return true;
    // `sansMarques` both restricts the complement above and opens this second route, where the
    // complement is introduced by lexie::enPreposition and the node by a word of category 6. With
    // both flags false, only category 387 can answer true.
    if (sansMarques) {
        SArbre* introducteur = x->DonneIntroducteur();
        if (EstLexie(introducteur, lexie::enPreposition)) return noeud->IntroducteurEstDeCategorie(6);
    }
    return false;
}

bool EstSubordonneeIntroduiteParTrait1363(SArbre* noeud, bool* avec973)
{
    // A coordination is judged by its first member alone; the null test comes after this step
    // because it replaces `noeud`.
    if (noeud != nullptr && noeud->EstCoordination()) noeud = static_cast<Coordonnant*>(noeud)->DonnePremierCoordonne();
    if (noeud == nullptr || noeud->DonneCategorie() != 338) return false;
    SArbre* conjonction = noeud->DonneFilsGaucheDeFonction(95);
    if (!EstCategorie(conjonction, 174) || !ATrait(conjonction, 1363)) return false;
    // The flag is only ever raised, never cleared, so the caller must set it to false beforehand.
    if (ATrait(conjonction, 973) && avec973 != nullptr) *avec973 = true;
    return true;
}

bool EstTitreFemininApresPreposition(SArbre* noeud)
{
    if (!DeCategorieArbre(noeud, {391, 322}) || Noyau(noeud) == nullptr) return false;
    SArbre* introducteur = noeud->DonneIntroducteur();
    if (!DeCategorieArbre(introducteur, {5})) return false;
    const Mot* mot = noeud->DonneNoyau();
    const bool titre = mot->EstCategorie(45, false) && mot->ATraitSemantique(1641) &&
                       (mot->ATraitSemantique(1668) || noeud->AMajusculeSignificative(false));
    // A head word that is not itself such a noun can still pass as category 51, provided another
    // reading over the same span is a noun with 1641 and without 1668.
    if (!titre && (!mot->EstCategorie(51, false) || !mot->CommenceParMinusculeEnTete() ||
                   !noeud->AAutreLectureMemeEtendue(&NomASemantique1641Hors1668, nullptr)))
        return false;
    // Gender is a bit test and number an exact one: gender 3 passes, number 3 does not.
    if ((noeud->DonneGenre() & 2) == 0 || noeud->DonneNombre() != 1) return false;
    SArbre* determinant = noeud->DonneFilsGaucheDeFonction(fonction::determinant);
    if (!ATrait(determinant, 1066) || (determinant->DonneGenre() & 2) == 0 || !Contigus(introducteur, determinant))
        return false;
    // Introducer, determiner and node must follow without a gap. The one thing allowed between the
    // last two is a left child of function 222, which must then touch both.
    if (Contigus(determinant, noeud)) return true;
    SArbre* x = noeud->DonneFilsGaucheDeFonction(222);
    if (!DeCategorieArbre(x, {2}) || !x->DonneNoyau()->ATraitSemantique(1641)) return false;
    return Contigus(determinant, x) && Contigus(x, noeud);
}

// ---------------------------------------------------------------------------
// Determiner and complement tests

bool DeterminantTrait1066DeNombre(SArbre* noeud, uint16_t nombre)
{
    // The first test has to stay first, since the second dereferences the determiner unchecked.
    // The number is matched exactly, so a determiner of mask 3 does not answer for 1 or 2.
    return DeterminantATrait1066HorsCategorieArbre255(noeud) &&
           noeud->DonneFilsGaucheDeFonction(fonction::determinant)->DonneNombre() == nombre;
}

bool EstLexie269AvecFils23Lexie813Contigu(SArbre* noeud)
{
    if (!EstLexie(noeud, lexie::pas)) return false;
    SArbre* fils = noeud->DonneFilsGaucheDeFonction(23);
    return EstLexie(fils, 813) && Contigus(fils, noeud);
}

bool ComplementGauche18Ou23(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* fils18 = nullptr;
    if (!noeud->FonctionsFilsGauchesParmi(&fils18, nullptr, false, 18, 23)) return false;
    if (fils18 != nullptr && EstLexie277Ou234OuLexie826AvantParticipe(fils18, noeud)) return true;
    // Reached when there is no child 18 or when that child is not an accepted one; trait 993 on
    // the node itself then decides.
    return ATrait(noeud, 993);
}

bool ATrait1186ApresOrdinal138(SArbre* noeud)
{
    if (!ATrait(noeud, 1186)) return false;
    SArbre* ordinal = noeud->DonneFilsGaucheDeFonction(138);
    return DeCategorieArbre(ordinal, {75, 74}) && Contigus(ordinal, noeud);
}

bool ATrait2681SansComplement74Marque(SArbre* noeud)
{
    if (!ATrait(noeud, 2681) || (noeud->DonneMarques() & 0x2ULL) != 0) return false;
    if (!noeud->ACooccurrence(2616, 1, 1, true, false)) return false;
    bool marque = false;
    bool drapeau100 = false;
    // No direct object is enough for true. When there is one, the two flags filled by this lookup
    // decide: the second must be set and the first clear.
    if (noeud->DonneFilsDeFonctionEtMarques(fonction::objetDirect, &marque, &drapeau100) == nullptr) return true;
    return drapeau100 && !marque;
}

bool EstAttributTrait2663AvecSujet(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    SArbre* sujet = noeud->DonneFilsDeFonction(fonction::sujet);
    return sujet != nullptr && EstAttributTrait2663EnChaine(noeud, sujet);
}

// ---------------------------------------------------------------------------
// Verbal, morphology and neighbour tests

bool EstLexie110SingulierAvecFils262(SArbre* noeud)
{
    if (noeud == nullptr || EstPrecedeDeMotDeSorte(noeud, 1)) return false;
    return EstLexie(noeud, lexie::avoir) && noeud->DonneNombre() == 1 &&
           noeud->UnFilsGaucheSatisfaitCode(&NoyauEstPronom150EnFonction262);
}

bool AComplementCirconstanciel(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsGaucheDeFonction(17) != nullptr) return true;
    // The node's own marks 17 and 18 guard the subtree search, and the node is passed along as the
    // reference for the order tests in EstCoordonneAdverbialValide.
    if ((noeud->DonneMarques() & 0x60000ULL) != 0 &&
        noeud->UnFilsSatisfaitAvecCodeDansSousArbre(&CoordonneAdverbialValide, reinterpret_cast<ValeurArbre>(noeud)))
        return true;
    SArbre* complement = noeud->DonneFilsGaucheDeFonction(66);
    // Function 65 is only a replacement for a missing 66: a child 66 without trait 1048 gives
    // false even if a child 65 has it.
    if (complement == nullptr) complement = noeud->DonneFilsGaucheDeFonction(65);
    return ATrait(complement, 1048);
}

// `plus` tells the caller that only the additional cases matched. It is left untouched when
// AComplementCirconstanciel answers or when nothing does, so it needs a starting value.
bool AComplementCirconstancielOuPlus(SArbre* noeud, bool* plus)
{
    if (noeud == nullptr) return false;
    if (AComplementCirconstanciel(noeud)) return true;
    bool vrai = false;
    // Mark 0x100 is sufficient without a child 245. With one, a right complement of category 405
    // must stand before it.
    if ((noeud->DonneMarques() & 0x100ULL) != 0) {
        SArbre* restriction = noeud->DonneFilsDeFonction(245);
        if (restriction == nullptr) {
            vrai = true;
        } else {
            for (uint16_t fonction : {74, 271, 45}) {
                SArbre* c = noeud->DonneFilsDroitDeFonction(fonction);
                if (!DeCategorieArbre(c, {405})) continue;
                vrai = SArbre::Precede(c, restriction);
                // The first child of category 405 decides: if the one under 74 follows the
                // restriction, the one under 45 is not consulted, though the two tests below still
                // run.
                break;
            }
        }
    }
    if (!vrai) vrai = noeud->DonneCategorie() == 436 && EstLexie(noeud->DonneIntroducteur(), lexie::sans);
    if (!vrai) vrai = noeud->DonneCategorie() == 338 && EstLexie(noeud->DonneFilsGaucheDeFonction(95), 1049);
    if (vrai && plus != nullptr) *plus = true;
    return vrai;
}

bool EstNomPropreDeRegionElidable(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr || !mot->EstCategorie(68, false)) return false;
    if (DansUnSens(mot, 1560)) return true;
    if (!DansUnSens(mot, 1811) || mot->ATrait(346)) return false;
    if ((noeud->DonneNombre() & 1) == 0 && !noeud->EstNombreVariable()) return false;
    // Exact comparison: gender 2 passes at once, while a mask of 3 still needs the initial vowel
    // tested next.
    if (noeud->DonneGenre() == 2) return true;
    if (!mot->CommenceParVoyelle(nullptr)) return false;
    // An initial y that got through the vowel test is refused only when the word has trait 1230;
    // other vowels pass.
    return !mot->CommencePar('y') || !mot->ATrait(1230);
}

// ---------------------------------------------------------------------------
// Called by the members above

bool VerbeLexie110AvecSujetLexie200(SArbre* noeud, SArbre* sujet, bool gaucheSeul, bool toutNombre, bool toutNoyau)
{
    // Each flag lifts one condition: `toutNoyau` the lexeme, `toutNombre` the exact singular of
    // verb and subject. `gaucheSeul` matters only when no subject is given, as it chooses where to
    // look for one.
    if (Noyau(noeud) == nullptr || (!toutNoyau && !EstLexie(noeud, lexie::avoir))) return false;
    if (noeud->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnel150) == nullptr) return false;
    // A mood mask of exactly 16 succeeds before any subject is sought, so a null subject is no
    // obstacle here.
    if (noeud->DonneModes() == 16) return true;
    if (sujet == nullptr)
        sujet = gaucheSeul ? noeud->DonneFilsGaucheDeFonction(fonction::sujet)
                           : noeud->DonneFilsDeFonction(fonction::sujet);
    if (!NoyauEstLexie200Masculin(sujet)) return false;
    return toutNombre || (noeud->DonneNombre() == 1 && sujet->DonneNombre() == 1);
}

// At each link a success test ends the walk with true; otherwise the link must qualify as a
// passage to the next one. The same subject serves all the links and is not looked up again lower
// down.
bool EstAttributTrait2663EnChaine(SArbre* noeud, SArbre* sujet)
{
    // Each link goes down to a complement with its own head word, so an
    // honest chain has fewer links than a sentence has tokens.
    for (int liens = 0; liens < Analyseur::kNbPositions; ++liens) {
        const Mot* mot = Noyau(noeud);
        if (mot == nullptr) return false;
        if (mot->ATrait(2670)) return true;
        if (VerbeLexie110AvecSujetLexie200(noeud, sujet, false, false, false) ||
            Lexie200MasculinAvecMarque4(noeud, sujet))
            return true;
        // Without a subject only the first link is examined, since the conditions for going
        // further need one.
        if (sujet == nullptr) return false;
        if (!mot->ATrait(2663) || NoyauATrait2496Ou2497Ou2498(noeud) || !NoyauEstLexie200MasculinSingulier(sujet))
            return false;
        // An attribute is optional, but one that is present must have trait 2512 and no sense
        // 1862, or the chain stops.
        if (SArbre* attribut = noeud->DonneFilsDeFonction(fonction::attributDuSujet)) {
            if (!ATrait(attribut, 2512) || DansUnSens(attribut->DonneNoyau(), 1862)) return false;
        }
        SArbre* suite = noeud->DonneFilsDeFonction(76);
        // Function 76 is followed in preference to 93; with neither, the chain ends without
        // success.
        if (suite == nullptr) suite = noeud->DonneFilsDeFonction(93);
        if (suite == nullptr) return false;
        noeud = suite;
    }
    return false;
}

bool EstCoordonneAdverbialValide(SArbre* noeud, SArbre* autre, uint16_t fonction)
{
    if (noeud == nullptr || (noeud->DonneMarques() & 0x60000ULL) == 0) return false;
    // A node with a child that also carries mark 17 or 18 is refused, leaving the search to judge
    // that child in its own right.
    if (noeud->UnFilsSatisfait(&Marque17Ou18)) return false;
    const Mot* mot = noeud->DonneNoyau();
    if (mot == nullptr) return false;
    // Category 55 is accepted outright when it precedes `autre`; otherwise it still has to pass
    // the category test below.
    if (mot->EstCategorie(55, false) && autre != nullptr && SArbre::Precede(noeud, autre)) return true;
    if (!mot->EstCategorie(36, false) && !mot->EstCategorie(37, false)) return false;
    if (mot->ATrait(993) || mot->EstLexie(lexie::siAdverbe) || mot->EstLexie(lexie::aussi) || mot->EstLexie(962))
        return false;
    // Only function 60 imposes an order: the node must then precede `autre`, and a null `autre`
    // fails.
    if (fonction != 60) return true;
    return autre != nullptr && SArbre::Precede(noeud, autre);
}

bool EstLexie277Ou234OuLexie826AvantParticipe(SArbre* noeud, SArbre* autre)
{
    // These two lexemes are accepted whatever `autre` is; lexeme 826 depends on it.
    if (NoyauEstLexie277Ou234(noeud)) return true;
    return EstLexie(noeud, 826) && EstCategorie(autre, 208);
}
