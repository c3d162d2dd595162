// The conditions of the dates and hours that fill a sentence (functions 100
// to 103: year, added information, hour or place, final sign) and of the
// complements of numbers, nouns and pronouns (104 to 109), the indefinite,
// interrogative and demonstrative pronouns filtering what they accept. The
// head is always the left node.
//
// The operations under their names here: Mot::AAutreLectureLexie is
// Mot::ExisteLectureDeLexie, Mot::AAutreLectureDeCategorie
// Mot::ExisteAutreLectureDeCategorie, Mot::LexieContientEspace
// Mot::FormeLexieContientEspace, Mot::EstEnumere529 Mot::ANiveau1A4;
// SArbre::EstEntreVirgules is EstDetache, UnFilsDroitSatisfaitAvec
// UnFilsDroitSatisfaitAvecCode, UnDescendantSatisfait
// UnFilsSatisfaitDansSousArbre, ACooccurrence(node, relation, code, which)
// SArbre::ACooccurrence(code, relation, which, false, false); D's node flag
// 0x400 is SArbre::ADeterminant. "Another reading of a node" is another
// reading over the same tokens; "the node ends with its head" compares
// SArbre::DonneFin with SArbre::DonneFinNoyau; "neutral" is
// SansMarques18F00000.

#include <cstdint>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace notation_conditions;
using namespace outils_noeud;

namespace {

bool Neutre(SArbre* n)
{
    return SansMarques18F00000(n);
}

bool FinitParSonNoyau(SArbre* n)
{
    return n->DonneFin() == n->DonneFinNoyau();
}

bool EstCategorieMot(SArbre* n, uint16_t categorie)
{
    return EstCategorie(n, categorie);
}

// ---- Private tests ----

bool MotEstNomTrait1343(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(45, false) && mot->ATrait(1343);
}

bool EstNoeud405PlurielAvecLectureAdjectivale(SArbre* n)
{
    // The number is compared for equality, so a node carrying bit 2 together with another bit
    // fails here, unlike in the mask test that ends Cond109PronomComplement.
    return n != nullptr && n->DonneCategorie() == 405 && n->DonneNombre() == 2 &&
           AutreLecture<&MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse>(n);
}

// The child is detached between commas and ends where the node ends.
bool EstEntreVirgulesEnFinDe(SArbre* fils, ValeurArbre noeud, uint16_t /*fonction*/)
{
    // The second argument is the parent node carried as an integer. The caller must pass an SArbre
    // pointer cast to ValeurArbre, as Cond108PronomComplement does with d, because it is
    // dereferenced as a node here.
    auto* n = reinterpret_cast<SArbre*>(noeud);
    return fils != nullptr && n != nullptr && fils->EstDetache() && fils->DonneFin() == n->DonneFin();
}

bool MotEstLocutionAvecEspace(const Mot* mot)
{
    return mot != nullptr && mot->FormeLexieContientEspace();
}

bool MotEstConjonctionOuVirguleConjonction(const Mot* mot)
{
    // A conjunction counts by itself. A comma counts only if the search for a following word finds
    // such a conjunction, so a plain enumeration comma does not close the group for
    // Cond109PronomComplement.
    if (MotEstConjonction157_164_168(mot)) return true;
    return MotEstVirgule(mot) && mot->ChercheMotSuivant(&Rappel<MotEstConjonction157_164_168>, nullptr) != nullptr;
}

// An hour or a determined noun group (X, or X's complement 101, else Y's)
// paired with an adverb or noun of quantity, or a place or person.
bool EstHeureOuLieuApparie(SArbre* x, SArbre* y)
{
    // x is tried on the hour side and y on the quantity or place side, so Cond102HeureOuLieu has
    // to call this both ways round. A complement 101 of x hides one of y, and x itself is still
    // tested when the complement fails.
    SArbre* z = x->DonneFilsDroitDeFonction(101);
    if (z == nullptr) z = y->DonneFilsDroitDeFonction(101);
    if ((z != nullptr && EstHeureOuNominalDetermine(z)) || EstHeureOuNominalDetermine(x))
        return EstAdverbeOuNomDeQuantite(y) || NoyauEstNomPropreLieuOuPersonne(y);
    return false;
}

}  // namespace

// ---- Dates and hours ----

bool Cond100AnneeOuNombre(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    const bool mesure = NoyauASemantique1711(d);
    // A d with none of these four signs is refused before the head is looked at. The measure
    // result is kept because it opens a second way in below, through EstNomDeMesure1711, for a d
    // that is not a determined singular number.
    if (!mesure && !EstCategorieMot(d, 69) && !EstCategorieMot(d, 71) && !NoyauATrait1082(d)) return false;
    if (EstSemantique1664AvecComplement137Lexie996(h)) {
        if (EstNombreDetermineSingulier(d)) return true;
        if (mesure) return EstNomDeMesure1711(d);
    }
    return false;
}

bool Cond101InformationDate(SArbre* h, SArbre* d)
{
    return h != nullptr && d != nullptr && EstDateOuNoeud350Admis(h, d, true);
}

bool Cond102HeureOuLieu(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    // Either node may carry the hour, hence the two calls. The sentence start is required of h,
    // whereas a d that stops short of the sentence end is still accepted, with a weight of 75.
    if (!(EstHeureOuLieuApparie(h, d) || EstHeureOuLieuApparie(d, h)) || !h->EstEnDebutDePhrase()) return false;
    if (!d->EstEnFinDePhrase()) PondereCandidat(75, true);
    return true;
}

bool Cond103FinDeDate(SArbre* h, SArbre* d)
{
    // d is checked for null and nothing more: its content plays no part in this condition, which
    // rests on the place and kind of h.
    if (h == nullptr || d == nullptr || !h->EstEnDebutDePhrase()) return false;
    if (h->DonneCategorie() == 249) return true;
    return EstDateOuSemantique1711Ou1664(h);
}

// ---- Functions 104 to 107 ----

bool Cond104ComplementDuGroupe403(SArbre* h, SArbre* d)
{
    // The refusals come first, then the weights of step 7, and last the neutral test on d, which
    // can still refuse a pair already weighted.
    const Mot* mot = Noyau(h);
    const Mot* dep = Noyau(d);
    if (mot == nullptr || dep == nullptr) return false;
    // 1-3.
    if (h->ChercheDescendantDroitDeFonction(87) != nullptr) return false;
    // A noun with trait 2212 is turned away here, while Cond104PronomComplement403 takes that same
    // trait as a reason to accept a head.
    if (mot->EstCategorie(45, false) && mot->ATrait(2212)) return false;
    if (h->DonneFilsGaucheDeFonction(289) != nullptr || h->DonneFilsDroitDeFonction(248) != nullptr) return false;
    // 4.
    if (SArbre* q = h->DonneFilsGaucheDeFonction(fonction::determinant)) {
        // Such a determiner closes the head unless a left quantifier is there too. Trait 1066 does
        // not count on a determiner of category 255, but traits 1072 and 1068 do, whatever the
        // category.
        if (((ATrait(q, 1066) && q->DonneCategorie() != 255) || ATrait(q, 1072) || ATrait(q, 1068)) &&
            h->DonneFilsGaucheDeFonction(fonction::quantifieur) == nullptr)
            return false;
    }
    // 5-6.
    if (d->DonneFilsDroitDeFonction(248) != nullptr) return false;
    // All three signs are needed to refuse: left children of d within function 227, sense 1703 on
    // the head, and another reading of d as a noun with trait 1343.
    if (d->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 227) && mot->ATraitSemantique(1703) &&
        AutreLecture<&MotEstNomTrait1343>(d))
        return false;
    // 7.
    const uint16_t categorie = h->DonneCategorie();
    if (categorie == 511 || categorie == 405) {
        if (!dep->EstCategorie(208, false)) PondereCandidat(dep->ATraitSemantique(1547) ? 55 : 75, true);
        // This is independent of the weight just given, so one pair may receive both. A d of
        // number 2 gets 50, another number 85.
        if (AutreLecture<&MotEstNom45HorsTraits1223a1227EtLexie926>(d) &&
            (ConcordeValeurTrait2274(h, d, true) || ConcordeValeurTrait2275(h, d, true)))
            PondereCandidat(d->DonneNombre() == 2 ? 50 : 85, true);
    } else {
        if (h->DonneFilsDroitDeFonction(44) != nullptr || h->DonneFilsDroitDeFonction(106) != nullptr ||
            h->DonneFilsDroitDeFonction(107) != nullptr || h->DonneFilsDroitDeFonction(85) != nullptr)
            PondereCandidat(85, true);
        if (!dep->EstCategorie(208, false)) PondereCandidat(dep->ATraitSemantique(1547) ? 55 : 75, true);
    }
    // 8.
    if (!Neutre(d)) return false;
    // Other heads are accepted at this point. For a head of category 405 the answer is that of
    // AjouteMarquesSecondaires: if the mark 0x4000000 is refused, so is the pair.
    if (categorie != 405) return true;
    return AjouteMarquesSecondaires(0x4000000, h);
}

bool Cond104PronomComplement403(SArbre* h, SArbre* d)
{
    const Mot* mot = Noyau(h);
    const Mot* dep = Noyau(d);
    // Past this guard a head needs one of three signs: trait 2212, a node of category 370 over a
    // word of category 145, or trait 1347 with a dependant other than autreAdjectif.
    if (mot == nullptr || dep == nullptr) return false;
    // 1.
    if (!mot->ATrait(2212) && (h->DonneCategorie() != 370 || !mot->EstCategorie(145, false)) &&
        !(mot->ATrait(1347) && !dep->EstLexie(lexie::autreAdjectif)))
        return false;
    // 2.
    if (!Neutre(d) || h->DonneFilsDroitDeFonction(108) != nullptr || d->DonneFilsDroitDeFonction(248) != nullptr)
        return false;
    // 3.
    if (dep->EstCategorie(208, false) && dep->ANiveau1A4() && EstParticipePasse208AvecValeur271(d))
        PondereCandidat(75, true);
    // 4-5.
    if (d->DonneCategorie() != 253) return true;
    // The result of this first call is not looked at; that of the second, which puts a mark on h,
    // decides the condition.
    AjouteMarquesNonHeritees(0x40000);
    return AjouteMarqueSiCompatible(0x20000, h);
}

bool Cond105NomAvecComplement105(SArbre* h, SArbre* d)
{
    return h != nullptr && d != nullptr && h->SansFilsSignificatif(false) &&
           d->FonctionsFilsParmi(nullptr, nullptr, false, 227, 105);
}

bool Cond106ComplementDuNombre(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    // 1.
    if (NoyauEstLexie696DetermineSeulement(d) || ExclutComplement407(h, d, false) ||
        EstCategorie405Lexie237Introduit(d) || EstNoeud405PlurielAvecLectureAdjectivale(d) ||
        GenreDeterminantContraire(h, d))
        return false;
    // 2.
    if (h->DonneCategorie() == 71) {
        // For a head of category 71 these two signs refuse. Cond107Nombre467Complement is milder
        // about the same preceding word, which only brings a weight of 50 there.
        if (MotAvant<&MotATrait1182Ou1120>(h) || h->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr)
            return false;
        PondereCandidat(85, true);
    }
    // 3.
    if (!Neutre(d) || d->DonneFilsGaucheDeFonction(216) != nullptr || h->DonneFilsDroitDeFonction(44) != nullptr)
        return false;
    // 4.
    SArbre* c = h->DonneFilsDroitDeFonction(91);
    return c == nullptr || EstLexie(c, 1064);
}

bool Cond107Nombre467Complement(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr) return false;
    if (!ATrait(d, 2113) && !ATrait(d, 2114)) return false;
    if (EstCategorie405Lexie237Introduit(d) || EstNoeud405PlurielAvecLectureAdjectivale(d)) return false;
    if (MotAvant<&MotATrait1182Ou1120>(h)) PondereCandidat(50, true);
    return h->DonneFilsDroitDeFonction(fonction::elementIncident) == nullptr && Neutre(d);
}

bool Cond107NomComplement(SArbre* h, SArbre* d)
{
    // Unlike in Cond107Nombre467Complement, the head is judged by its readings: it needs another
    // one of category 76, and children within the quantifier function.
    const Mot* mot = Noyau(h);
    return mot != nullptr && Noyau(d) != nullptr && (ATrait(d, 2113) || ATrait(d, 2114)) &&
           h->FonctionsFilsParmi(nullptr, nullptr, false, fonction::quantifieur) &&
           mot->ExisteAutreLectureDeCategorie(76);
}

// ---- Functions 108 and 109: the complements of pronouns ----

bool Cond108PronomDemonstratif405(SArbre* h, SArbre* d)
{
    if (Noyau(h) == nullptr || Noyau(d) == nullptr || EstCategorie405Lexie237Introduit(d)) return false;
    return !EstLexie(h, lexie::cePronom) && FinitParSonNoyau(h) && Neutre(d) &&
           d->DonneFilsGaucheDeFonction(216) == nullptr;
}

bool Cond108PronomComplement(SArbre* h, SArbre* d)
{
    const Mot* mot = Noyau(h);
    const Mot* dep = Noyau(d);
    if (mot == nullptr || dep == nullptr) return false;
    // Steps 1 to 10 only refuse, 11 and 12 weight the candidate and choose the new node's
    // category, and 13 to 15 accept. A pair that meets none of the accepting cases is refused even
    // though nothing rejected it earlier.
    const uint16_t categorie = h->DonneCategorie();
    // 1.
    if (!Neutre(d) || EstPronomIndefini134AvecQuantifiantPluriel(h) || ExclutComplement407(h, d, false) ||
        EstCategorie405Lexie237Introduit(d))
        return false;
    // 2.
    if (EstPronomIndefini134AvecFilsGauche114(h) && h->SansFilsSignificatif(false) && dep->EstLexie(lexie::autreNom)) {
        SArbre* q = d->DonneFilsGaucheDeFonction(fonction::determinant);
        // With number 2 on both the pronoun and the determiner the pair is refused; with 1 against
        // 2 it goes on to the next steps.
        if (q != nullptr && ATrait(q, 1066) && q->DonneNombre() == h->DonneNombre()) return false;
    }
    // 3-4.
    if (h->DonneFilsDroitDeFonction(248) != nullptr) return false;
    if (NoyauEstLexie696DetermineSeulement(d) && (categorie == 127 || categorie == 130)) return false;
    // 5.
    if (categorie == 121) {
        if (!mot->EstLexie(lexie::celui)) return false;
        SArbre* g = d->DonneFilsDroitDeFonction(248);
        if (EstPronom407IntroduitLexie642(d) && g != nullptr && Neutre(g)) return false;
    }
    // 6-7.
    if (dep->EstLexie(944) && d->FonctionsFilsParmi(nullptr, nullptr, false, 227)) return false;
    if (mot->EstCategorie(134, false) &&
        d->UnFilsDroitSatisfaitAvecCode(&EstEntreVirgulesEnFinDe, reinterpret_cast<ValeurArbre>(d)))
        return false;
    // 8.
    if (SArbre* r = h->DonneFilsDroitDeFonction(91)) {
        if (r->DonneCategorie() == 420 &&
            (r->ACooccurrence(2537, 4, 1, false, false) || r->ACooccurrence(2536, 4, 1, false, false)))
            return false;
    }
    // 9-10.
    if (d->DonneFilsGaucheDeFonction(216) != nullptr) return false;
    if (mot->ExisteLectureDeLexie(871) && d->DonneFilsGaucheDeFonction(229) == nullptr) return false;
    // 11.
    if (mot->ATrait(1438) && !mot->EstLexie(122) && !EstLexie(d->DonneFilsGaucheDeFonction(223), lexie::entre))
        PondereCandidat(70, true);
    // 12.
    if (categorie == 121) {
        if (SArbre* g = d->DonneFilsDroitDeFonction(248)) {
            SArbre* q = d->DonneFilsGaucheDeFonction(fonction::determinant);
            if (g->UnFilsSatisfaitDansSousArbre(&NoeudEstLexie277_234_826_822Ou950) || ATrait(q, 1072) ||
                ATrait(q, 1068))
                PondereCandidat(85, true);
        }
        // Choosing the category is not accepting: steps 13 to 15 may still refuse the pair.
        MetsCategorieCandidat(EstPronom407IntroduitLexie642(d) ? 227 : 334);
    }
    // 13-15.
    if ((mot->ATrait(2537) || (h->EstCoordination() && NoyauEstLexie447DetermineTrait1066(h, 0))) &&
        (!mot->EstLexie(122) || d->DonneCategorie() != 405))
        return true;
    // With lexeme 122 and a d of category 405 the test above does not accept, and neither line
    // here can: this one wants category 250 and the next excludes 405.
    if (categorie == 144 && d->DonneCategorie() == 250) return true;
    return mot->EstLexie(765) && !d->ADeterminant() && d->DonneCategorie() != 405;
}

bool Cond109PronomComplement(SArbre* h, SArbre* d)
{
    const Mot* mot = Noyau(h);
    if (mot == nullptr || Noyau(d) == nullptr) return false;
    // 1-3.
    if (!EstLexie122OuPronom133PlurielOuFeminin(h)) return false;
    if (h->AAutreLecture(&Rappel<MotEstLocutionAvecEspace>, nullptr)) return false;
    if (!h->SansFilsSignificatif(false)) return false;
    // 4.
    if (!d->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 224, 223, 85)) return false;
    SArbre* q = d->DonneFilsDeFonction(fonction::determinant);
    bool pluriel = false;
    if (q != nullptr) {
        // Trait 1072 is tested first and sets the flag that brings in the number test of steps 7
        // and 8; trait 1066 lets the pair through without it, and a determiner with neither
        // refuses. Without a determiner, d must keep to children 223 and not be a coordination.
        if (ATrait(q, 1072))
            pluriel = true;
        else if (!ATrait(q, 1066))
            return false;
    } else if (!d->FonctionsFilsParmi(nullptr, nullptr, false, 223) || d->EstCoordination()) {
        return false;
    }
    // 5-6.
    if (!EstEnDebutOuPrecedeDeFrontiere(h, true)) return false;
    // The group must be closed on its right, and one of the three signs is enough: the
    // punctuation, the sentence end, or a conjunction with or without its comma.
    if (!MotApres<&MotEstPonctuation180Trait1232>(d) && !d->EstEnFinDePhrase() &&
        !MotApres<&MotEstConjonctionOuVirguleConjonction>(d))
        return false;
    // 7-8.
    if (!pluriel || mot->EstLexie(122)) return true;
    if (!mot->EstCategorie(133, false)) return false;
    // q cannot be null here, since pluriel is set only where q was tested. The number is read as
    // bits: 3 & 2 is 2 and passes, 1 & 2 is 0 and refuses.
    return (q->DonneNombre() & 2) != 0;
}
