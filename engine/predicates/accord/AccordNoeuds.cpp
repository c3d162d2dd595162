/*
 * Settles a node's number or gender on a value, and recognises quantity expressions whose
 * agreement may follow their complement. Both features share the routine Accorde, driven by a
 * table of member pointers that also names the opposite feature. Accorde first asks
 * AccordEstGouverne whether something else governs the node, then uses EstQuantiteAvecComplement
 * to find the complement to settle with it. Masks use 1 and 2 for the two values and 3 for
 * undecided. The quantity test can also apply agreement to determiner and complement, calling back
 * into the settlement.
 */
#include "engine/predicates/accord/AccordNoeuds.h"

#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RelationsEtLiens.h"
#include "engine/predicates/accord/AccordNombres.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

namespace {

using outils_noeud::ATrait;
using outils_noeud::AvecNoyau;
using outils_noeud::DeCategorie;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;

constexpr uint16_t kFonctionComplementQuantite = 85;

// A verbal node or an auxiliary node of category 206 keeps its agreement
// value: only its own mask is narrowed.
bool GardeSonAccord(SArbre* noeud)
{
    return noeud->EstVerbe() || noeud->DonneCategorie() == 206;
}

// One feature (number or gender) of the settlement, the other one being the
// feature carried across a quantity and its complement.
struct Trait {
    // Selects the few steps that hold for number alone; the pointers below cover everything that
    // is symmetrical.
    bool pourNombre;
    // `masque` reads the word's possible values and `accord` its agreement value; `impose` narrows
    // the former and `fixe` sets the latter. Confusing the two pairs would alter a word's own
    // reading when only its agreement was meant to be settled.
    uint16_t (SArbre::*masque)();
    uint8_t (SArbre::*accord)(bool);
    uint16_t (SArbre::*impose)(uint16_t);
    uint16_t (SArbre::*fixe)(uint8_t);
    // The opposite feature: for number this pair reads and fixes gender, for gender it reads and
    // fixes number.
    uint16_t (SArbre::*masqueAutre)();
    uint16_t (SArbre::*fixeAutre)(uint8_t);
    // The public entry point for the same feature, used to settle one side of a quantity by the
    // full rules rather than by a bare narrowing.
    void (*accorde)(SArbre*, uint8_t, bool);
};

const Trait kNombre{true,
                    &SArbre::DonneNombre,
                    &SArbre::DonneNombreOctet,
                    &SArbre::ImposeNombre,
                    &SArbre::ImposeNombreOctet,
                    &SArbre::DonneGenre,
                    &SArbre::ImposeGenreOctet,
                    &AccordeEnNombre};
const Trait kGenre{false,
                   &SArbre::DonneGenre,
                   &SArbre::DonneGenreOctet,
                   &SArbre::ImposeGenre,
                   &SArbre::ImposeGenreOctet,
                   &SArbre::DonneNombre,
                   &SArbre::ImposeNombreOctet,
                   &AccordeEnGenre};

void Impose(const Trait& t, SArbre* n, uint8_t v)
{
    (n->*t.impose)(v);
}
void Fixe(const Trait& t, SArbre* n, uint8_t v)
{
    (n->*t.fixe)(v);
}
// The other feature of `source` becomes N's agreement value of it.
void PorteAutre(const Trait& t, SArbre* n, SArbre* source)
{
    (n->*t.fixeAutre)(static_cast<uint8_t>((source->*t.masqueAutre)()));
}

void Accorde(const Trait& t, SArbre* n, uint8_t v, bool avecComplement)
{
    if (!AvecNoyau(n)) return;
    // An ungoverned node simply takes the value: its mask is narrowed and, unless it keeps its own
    // agreement, its agreement value follows.
    if (!AccordEstGouverne(n, t.pourNombre)) {
        Impose(t, n, v);
        if (!GardeSonAccord(n)) Fixe(t, n, v);
        return;
    }
    if (!avecComplement) {
        if (NoyauEstLexie506Ou356(n)) {
            // For these two lexemes number touches only the agreement value, leaving the word's
            // own number mask as it was, while gender is treated as on an ungoverned node.
            if (t.pourNombre) {
                Fixe(t, n, v);
            } else {
                Impose(t, n, v);
                if (!GardeSonAccord(n)) Fixe(t, n, v);
            }
        } else {
            Impose(t, n, v);
        }
        return;
    }
    SArbre* c = nullptr;
    bool sansComplement = false;
    // Governed for another reason than a quantity: the word keeps its own mask and only its
    // agreement value changes.
    if (!EstQuantiteAvecComplement(n, &c, &sansComplement, false, false)) {
        Fixe(t, n, v);
        return;
    }
    const uint8_t a = (n->*t.accord)(false);
    // Only an undecided agreement value is settled. With v = 2, a = 3 goes on, while a = 1 stops
    // here, so an earlier decision is not overwritten.
    if (a == v || a != 3) return;
    Fixe(t, n, v);
    const uint16_t b = (n->*t.masque)();
    if (c == nullptr) {
        // Only the singular of a number carries the quantity's own gender.
        if (!t.pourNombre || v != 1) return;
        if (b == 3) Impose(t, n, 1);
        PorteAutre(t, n, n);
        return;
    }
    const uint16_t k = (c->*t.masque)();
    // Quantity and complement both carry the value already, so there is no side to choose and the
    // other feature stays as it is.
    if (b == v && k == v) return;
    // Both sides are open, so both are narrowed to v and neither is preferred as the source of the
    // other feature.
    if (b == 3 && k == 3) {
        Impose(t, n, v);
        Impose(t, c, v);
    } else if (b == v && k != 3) {
        // The side that holds v supplies the other feature. For number with v = 1, b = 1 and k =
        // 2, the gender comes from the quantity; with v = 2 and the same masks, the next branch
        // takes it from the complement.
        PorteAutre(t, n, n);
    } else if (k == v && b != 3) {
        PorteAutre(t, n, c);
    } else if (k == 3 && b != v) {
        // The quantity is fixed on the other value, so the open complement must carry v: with v =
        // 2, b = 1 and k = 3 it is made plural and then gives its gender. Passing false stops this
        // call from opening a further quantity.
        t.accorde(c, v, false);
        PorteAutre(t, n, c);
    } else if (b == 3 && k != v) {
        // The mirror case: with v = 1, b = 3 and k = 2 the quantity is made singular and gives its
        // own gender. Where one side holds v and the other is 3, no branch applies and only the
        // agreement value has changed.
        t.accorde(n, v, false);
        PorteAutre(t, n, n);
    }
}

// The complement of category 405 or 403 under a word of trait 1419, which
// may itself be a word of 1419 whose complement carries the number, at most
// three levels down.
SArbre* ComplementDe1419(SArbre* c)
{
    if (!ATrait(c, 1419)) return c;
    SArbre* c2 = c->DonneFilsDroitDeFonction(kFonctionComplementQuantite);
    if (!DeCategorie(c2, {405, 403})) return c;
    if (!ATrait(c2, 1419)) return c2;
    SArbre* c3 = c2->DonneFilsDroitDeFonction(kFonctionComplementQuantite);
    // A failure at the second level falls back on `c`, but a failure here yields null: the
    // quantity is then accepted with no complement and without `sansComplement` being set.
    return DeCategorie(c3, {405, 403}) ? c3 : nullptr;
}

}  // namespace

void AccordeEnNombre(SArbre* noeud, uint8_t nombre, bool avecComplement)
{
    Accorde(kNombre, noeud, nombre, avecComplement);
}

void AccordeEnGenre(SArbre* noeud, uint8_t genre, bool avecComplement)
{
    Accorde(kGenre, noeud, genre, avecComplement);
}

bool AccordEstGouverne(SArbre* noeud, bool pourNombre)
{
    if (!AvecNoyau(noeud)) return false;
    // Asked without applying, since a question about agreement must not itself make the determiner
    // or complement agree.
    if (EstQuantiteAvecComplementVerifiee(noeud)) return true;
    const uint16_t k = noeud->DonneCategorie();
    if (k == 276 || (k == 374 && noeud->DonneCategorieAnterieure() == 276)) return true;
    if (InfinitifOuImperatifAuxiliaire(noeud) || NoyauEstLexie506Ou356(noeud)) return true;
    if (!pourNombre) {
        SArbre* complement = nullptr;
        return NomAvecComplement40Determine1066(noeud, &complement);
    }
    return noeud->DonneFilsDeFonction(fonction::montant) != nullptr || EstClasse633DeSorte8(noeud) ||
           EstNom45ASemantique1703AvecFils110_197_264(noeud) || lectures_noeud::AutreEtendue<&MotEstNom76>(noeud) ||
           EstLexie(noeud, lexie::vousSujet) || EstLexie(noeud, lexie::nousSujet);
}

bool EstQuantiteAvecComplement(SArbre* n, SArbre** complement, bool* sansComplement, bool applique, bool verifie)
{
    // Null out-parameters are replaced by local variables, so the steps below can write through
    // both references without testing them.
    SArbre* ignore = nullptr;
    bool drapeauIgnore = false;
    SArbre*& r = complement != nullptr ? *complement : ignore;
    bool& drapeau = sansComplement != nullptr ? *sansComplement : drapeauIgnore;
    if (!AvecNoyau(n)) return false;
    if (!EstCategorie(n, 86) && !ATrait(n, 2040) && !ATrait(n, 1421)) return false;
    if (AvecFilsDroit87OuSelonBool(n, verifie)) return false;
    if (verifie && !DeterminantCompatibleAvecNoyauDeNombre(n)) return false;
    // Refusals above this line leave the caller's complement untouched, hence the null
    // initialisation in Accorde.
    r = nullptr;
    SArbre* c = n->DonneFilsDroitDeFonction(kFonctionComplementQuantite);
    bool etape6 = false;
    // The order of the branches matters: a word with trait 1419 is handled here even if it also
    // has trait 2040, so the latter's refusals do not apply to it.
    if (ATrait(n, 1419)) {
        if (c == nullptr)
            drapeau = true;
        else if (DeCategorie(c, {405, 403}))
            r = ComplementDe1419(c);
        else
            etape6 = true;
    } else if (EstLexie(n, 871) || EstLexie(n, 1007) || EstLexie(n, 1108)) {
        if (c != nullptr && EstCategorieArbre405Ou403AutreSansTrait2103(c, n))
            r = c;
        else
            etape6 = true;
    } else if (NoyauATrait1166OuEstFraction(n) || ATrait(n, 1195)) {
        // Without a suitable complement, trait 1166 or a fraction still counts as a quantity with
        // the flag set, while trait 1195 alone is refused.
        if (c != nullptr && (EstCategorieArbre405Ou403AutreSansTrait2103(c, n) ||
                             (c->DonneCategorie() == 407 && ComplementDeNombreAccorde(c, n, &r, false, applique))))
            r = c;
        else if (NoyauATrait1166OuEstFraction(n))
            drapeau = true;
        else
            return false;
    } else if (ATrait(n, 2040)) {
        if (c == nullptr || c->DonneFilsDeFonction(fonction::determinant) != nullptr) return false;
        const Mot* m = c->DonneNoyau();
        if (m == nullptr) return false;
        if (EstLexie(n, 655) && m->ATraitSemantiqueQualifie(1874, 0) && !m->ATraitSemantiqueQualifie(1645, 0))
            return false;
        if (EstLexie(n, 1136)) {
            if (m->ADrapeauMorpho0() && m->DonneCasse() == 6) return false;
            if (m->EstCategorie(68, false) &&
                (m->ATraitSemantique(1647) || m->ATraitSemantique(1811) || m->ATraitSemantique(1524)))
                return false;
        }
        r = c;
    } else {
        // The only call here with the lenient form, which lets a determiner of class 583 through.
        if (c == nullptr || !(EstCategorieArbre405Ou403AutreSansTrait2103(c, n) ||
                              (c->DonneCategorie() == 407 && ComplementDeNombreAccorde(c, n, &r, true, applique))))
            return false;
        r = c;
    }
    // Second chance for a complement the branch above did not take: category 407 may still qualify
    // as a counted noun. Failing that, the expression remains a quantity, but without a
    // complement.
    if (etape6) {
        if (c != nullptr && c->DonneCategorie() == 407 && ComplementDeNombreAccorde(c, n, &r, false, applique))
            r = c;
        else
            drapeau = true;
    }
    if (!applique) return true;
    if (SArbre* determinant = n->DonneFilsGaucheDeFonction(fonction::determinant))
        AccordeDeterminantAvecNoyau(n, determinant, false, false);
    // Runs after the determiner is settled. A complement still undecided, mask 3, becomes plural;
    // true is passed so that a complement which is itself a quantity settles its own complement
    // too.
    if (r != nullptr && r->DonneNombre() == 3 && !ATrait(n, 2040)) AccordeEnNombre(r, 2, true);
    return true;
}

bool EstQuantiteAvecComplementVerifiee(SArbre* noeud)
{
    return EstQuantiteAvecComplement(noeud, nullptr, nullptr, false, true);
}
