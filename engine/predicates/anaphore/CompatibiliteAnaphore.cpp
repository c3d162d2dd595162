/*
 * Weighs a candidate antecedent, or one tree node, against another node in gender and number, and
 * derives the description bits those tests rely on. Gender and number are handled as bit masks in
 * which 3 holds both values and so fits either one. The candidate tests read the Antecedent behind
 * an Anaphore, while the node tests read the tree directly; both follow the same pattern of
 * waivers first, then comparison. DecritQuantite sets the linked-word and not-compared bits that
 * GenreAAccorder, NombreAAccorder and the candidate tests consult under the same names. Nothing is
 * kept between calls, and the only candidate field changed here is its score.
 */
#include "engine/predicates/anaphore/CompatibiliteAnaphore.h"

#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPositionsEtRelations.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ReglesAccord.h"
#include "engine/predicates/anaphore/ConflitsAnaphore.h"
#include "engine/predicates/anaphore/OutilsAnaphore.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using namespace outils_noeud;

namespace {

using outils_anaphore::Bit;
using outils_anaphore::Description;
using outils_anaphore::kAvecMotLie;
using outils_anaphore::kDeterminant232;
using outils_anaphore::kGenreNonCompare;
using outils_anaphore::kNombreInverse;
using outils_anaphore::kNombreNonCompare;

// Strict: the same mask; loose: a shared bit.
bool GenresAccordes(uint16_t a, uint16_t b, bool strict)
{
    // With masks 3 and 1 the loose test passes (3 & 1 = 1) and the strict one fails. With 0 and 0
    // it is the reverse: strict passes, loose fails.
    return strict ? a == b : (a & b) != 0;
}

// The node is a pronoun node (113 or 148) whose gender has bit 1 and whose
// number has bit 2: a masculine plural may take up a collective of trait
// 1166 or 1195.
bool PronomMasculinPluriel(SArbre* pronom)
{
    // Bits are tested, not whole values, so a pronoun of gender 3 or number 3 qualifies too.
    return DeCategorie(pronom, {113, 148}) && (pronom->DonneGenre() & 1) != 0 && (pronom->DonneNombre() & 2) != 0;
}

bool ATrait1166Ou1195(SArbre* n)
{
    return ATrait(n, 1166) || ATrait(n, 1195);
}

}  // namespace

// The linked-word bit is examined first and, when set, settles the answer alone; the secondary
// gender is considered only without it. The result 0 means there is no description.
uint8_t GenreAAccorder(SArbre* n, Anaphore* c)
{
    const Antecedent* d = Description(c);
    if (d == nullptr) return 0;
    if (d->ADrapeau(kAvecMotLie)) {
        if (!d->ADrapeau(kGenreNonCompare)) return d->genre;
        // The resolved gender takes precedence over the raw second gender once its validity bit is
        // set.
        const uint8_t second = d->ADrapeau(Antecedent::kGenreResoluValide) ? d->genreResolu : d->genreSecond;
        const uint16_t nombre = n != nullptr ? n->DonneNombre() : 0;
        // A second gender of 3 decides nothing, so genreSecondaire is used, provided the numbers
        // are exactly equal: a candidate of number 3 does not match a node of number 1 here.
        if (second == 3 && d->nombre == nombre && !d->ADrapeau(kDeterminant232)) return d->genreSecondaire;
        return d->genreAutre;
    }
    // The secondary gender replaces the main one only when it adds something: it is not 3 and it
    // differs from the main gender.
    if (d->ADrapeau(Antecedent::kSecondaire) && d->ADrapeau(Antecedent::kGenreResoluValide) &&
        d->genreSecondaire != 3 && d->genreSecondaire != d->genre)
        return d->genreSecondaire;
    return d->genre;
}

uint8_t NombreAAccorder(SArbre* n, Anaphore* c)
{
    Antecedent* d = Description(c);
    if (d == nullptr) return 0;
    SArbre* noeud = c->DonneArbre();
    // Such a head imposes no number: the node gets its own number back, so a comparison with the
    // result cannot fail. A null node gives 0.
    if (AvecNoyau(noeud) && noeud->NoyauATroisiemeMarque0())
        return n != nullptr ? static_cast<uint8_t>(n->DonneNombre()) : 0;
    const uint8_t g = d->DonneGenre();
    const uint16_t genreN = n != nullptr ? n->DonneGenre() : 0;
    const uint16_t nombreN = n != nullptr ? n->DonneNombre() : 0;
    // A narrow exception: a candidate of gender 2 facing a node of gender 1 and number 1 yields 2,
    // whatever number the description holds.
    if (d->ADrapeau(Bit(39)) && AvecNoyau(noeud) && Noyau(noeud)->ATraitSemantiqueQualifie(10191, 0) && g == 2 &&
        genreN == 1 && nombreN == 1)
        return 2;
    // The genders are compared for exact equality, so 3 against 1 counts as different and selects
    // nombreAutre.
    if (d->ADrapeau(kAvecMotLie) && d->ADrapeau(kNombreNonCompare) && d->nombreSecond != 3 && g != genreN)
        return d->nombreAutre;
    return d->nombre;
}

bool GenreNoeudAdmis(Anaphore* c, SArbre* n)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || n == nullptr) return false;
    const uint16_t genre = n->DonneGenre();
    // While the number is still compared, a shared gender bit is not enough: one of these four
    // description bits must also be set. Otherwise only genreAutre counts.
    if (!d->ADrapeau(kNombreNonCompare))
        return (genre & d->DonneGenre()) != 0 &&
               (d->ADrapeau(kAvecMotLie) || d->ADrapeau(Bit(61)) || d->ADrapeau(Bit(42)) || d->ADrapeau(Bit(32)));
    return d->genreAutre != 0 && (d->genreAutre & genre) != 0;
}

void AjouteScoreMemeMot(Anaphore* c, SArbre* n)
{
    const Antecedent* d = Description(c);
    Mot* mot = Noyau(n);
    if (d == nullptr || mot == nullptr || !d->ADrapeau(Antecedent::kSecondaire)) return;
    // The repetition is judged on the word identifier, and a head of category 148 earns nothing
    // even when the identifiers match.
    if (d->noMot != mot->DonneIdentifiant() || mot->EstCategorie(148, false)) return;
    if (c->distance != 0) {
        c->score += 2;
        return;
    }
    // With 0x20 set, the secondary description applies unless 0x10 is set.
    const bool secondaireSansEffet = d->ADrapeau(Antecedent::kSpeciale);
    // The condition covers the whole `||`. With noMot 40 and noMotSecond 40 the score rises by 1;
    // with noMotSecond 52 it rises by 2, or by 1 if kSpeciale is set.
    c->score += d->noMot == d->noMotSecond || secondaireSansEffet ? 1 : 2;
}

void DecritQuantite(SArbre* n, uint64_t* drapeaux, uint8_t* genreAccord, uint8_t* nombreAccord,
                    uint8_t* genreComplement, uint8_t* nombreComplement, uint32_t* noMotComplement, SArbre** complement,
                    bool force)
{
    // The number must contain bit 1: values 1 and 3 go on, 2 stops. On this return and the next no
    // output is written, not even *complement, so the caller must initialise them all.
    if (!AvecNoyau(n) || drapeaux == nullptr || (n->DonneNombre() & 1) == 0) return;
    if (!(ATrait(n, 1421) || ATrait(n, 2040) || force)) return;
    *drapeaux |= kAvecMotLie;
    if (genreAccord != nullptr) *genreAccord = n->DonneGenreOctet();
    if (nombreAccord != nullptr) *nombreAccord = n->DonneNombreOctet();
    SArbre* c = nullptr;
    EstQuantiteAvecComplement(n, &c, nullptr, false, false);
    // From here *complement is always assigned, and becomes null when no complement was found.
    if (complement != nullptr) *complement = c;
    if (AvecNoyau(c)) {
        const uint16_t g = n->DonneGenre(), gc = c->DonneGenre();
        const uint16_t nb = n->DonneNombre(), nc = c->DonneNombre();
        if (genreComplement != nullptr) *genreComplement = static_cast<uint8_t>(gc);
        if (nombreComplement != nullptr) *nombreComplement = static_cast<uint8_t>(nc);
        if (noMotComplement != nullptr) *noMotComplement = c->DonneNoyau()->DonneIdentifiant();
        // A difference is recorded only between two definite values: genders 1 and 2 set the bit,
        // 3 and 2 do not. The number follows the same rule.
        if (g != gc && g != 3 && gc != 3) *drapeaux |= kGenreNonCompare;
        if (nb != nc && nb != 3 && nc != 3) *drapeaux |= kNombreNonCompare;
        if (Fils(FilsGauche(n, fonction::determinant), 232) != nullptr) *drapeaux |= kDeterminant232;
    } else if (n->FonctionsFilsParmi(nullptr, nullptr, false, fonction::determinant, 138)) {
        *drapeaux |= (1ULL << 11) | (1ULL << 62);
    }
}

void DecritNoeud(SArbre* n, uint64_t* drapeaux)
{
    Mot* mot = Noyau(n);
    if (mot == nullptr || drapeaux == nullptr) return;
    // Bit 0x40 is read here as the caller left it. The block at the end may set it later in the
    // same call, so swapping the two would change when 0x2000 is added.
    if (!mot->EstCategorie(113, false) && !mot->EstCategorie(68, false) && mot->CommenceParVoyelleOuH() &&
        (*drapeaux & 0x40) == 0)
        *drapeaux |= 0x2000;
    // Trait 2040 together with a child of function 85 suppresses both bits; either one alone does
    // not.
    if (!(mot->ATrait(2040) && Fils(n, 85) != nullptr)) {
        if (mot->ATrait(2028)) *drapeaux |= 0x100;
        if (mot->ATrait(2029)) *drapeaux |= 0x80;
    }
    if (EstCategorieDeClasse(n->DonneCategorie(), 613)) {
        if (GenreNonDoubleEtClasse613(n)) *drapeaux |= 0x40;
        if (HorsPronom112_113Personne3EtDemonstratifFeminin(n)) *drapeaux |= 0x200;
    }
}

bool AFilsEpitheteOuAttribut(SArbre* n, SArbre* second)
{
    if (n == nullptr) return false;
    return Fils(n, 138) != nullptr || Fils(n, 137) != nullptr || Fils(second, fonction::attributDuSujet) != nullptr;
}

bool EstNomDeGenreDifferent(Mot* mot, uint8_t genre)
{
    if (mot == nullptr || !mot->EstCategorie(45, false)) return false;
    const uint16_t g = mot->DonneGenre();
    // Gender 3 on either side is never a difference, but 0 against 1 is one.
    return g != 3 && genre != 3 && g != genre;
}

bool EstNomSansDeterminantNonPluriel(SArbre* n)
{
    // Number 3 passes as well, since only an exact 2 is refused.
    return EstCategorie(n, 45) && n->DonneNombre() != 2 && FilsGauche(n, fonction::determinant) == nullptr;
}

bool EstRelatifAttributDemonstratif(SArbre* n)
{
    return EstLexie(n, lexie::etre) && FilsGauche(n, 129) != nullptr &&
           EstCategorie(FilsGauche(n, fonction::sujet), 122) && FilsDroit(n, fonction::attributDuSujet) != nullptr;
}

bool ExclutReprisePar285(SArbre* a, SArbre* b)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    // Two independent patterns exclude the pair. This one needs both lexical matches on `a`, the
    // head test on `b`, and then either mark 0x10 or an attribute of category 146 on `b`.
    if (EstLexie(a, lexie::pouvoir) && NoyauEstLexie200MasculinSingulier(b) &&
        EstLexie(Fils(a, fonction::objetDirect), lexie::etre) &&
        ((b->DonneMarques() & 0x10) != 0 || EstCategorie(Fils(b, fonction::attributDuSujet), 146)))
        return true;
    return EstLexie(a, 631) && EstCategorie(b, 148);
}

bool GenreCompatibleAvecNoeud(Anaphore* c, SArbre* n, bool strict)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !AvecNoyau(n)) return false;
    // These waivers come before the comparison, so they hold in strict mode too.
    if (d->ADrapeau(kGenreNonCompare) || d->ADrapeau(Bit(39)) || PersonneDeGenreNonMarque(n)) return true;
    if (GenresAccordes(n->DonneGenre(), d->DonneGenre(), strict)) return true;
    // The exception runs one way: the node is the pronoun and the candidate's tree carries the
    // trait. GenresNoeudsCompatibles, which has no fixed roles, tries both directions.
    return PronomMasculinPluriel(n) && ATrait1166Ou1195(c->DonneArbre());
}

bool PersonneDeGenreNonMarque(SArbre* n)
{
    Mot* mot = Noyau(n);
    return mot != nullptr && mot->ATraitSemantique(1645) && !EstCategorieDeClasse(n->DonneCategorie(), 613) &&
           !mot->EstCategorie(108, false) && DonneSemantiqueGenree(n, 1645) == 1389;
}

bool GenresNoeudsCompatibles(SArbre* a, SArbre* b, bool strict)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    if (PersonneDeGenreNonMarque(a) || PersonneDeGenreNonMarque(b)) return true;
    if (GenresAccordes(b->DonneGenre(), a->DonneGenre(), strict)) return true;
    if (ATrait1166Ou1195(a) && PronomMasculinPluriel(b)) return true;
    return ATrait1166Ou1195(b) && PronomMasculinPluriel(a);
}

bool ADeterminantDeQuantite(SArbre* n)
{
    SArbre* determinant = FilsGauche(n, fonction::determinant);
    // The number must be exactly 1; a determiner of number 3 does not count.
    return DeterminantUnitaire(determinant) && determinant->DonneNombre() == 1;
}

bool ADeterminantLexie510Ou432(SArbre* n)
{
    SArbre* determinant = FilsGauche(n, fonction::determinant);
    return EstLexie(determinant, 510) || EstLexie(determinant, 432);
}

bool NombresNoeudsCompatibles(SArbre* a, SArbre* b)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    const uint16_t na = a->DonneNombre(), nb = b->DonneNombre();
    // Number 3 or one of the two determiner lexemes on either side accepts the pair before the
    // determiner rule applies. Under that rule, a unit determiner on `a` alone accepts numbers 1
    // and 2 and refuses 1 and 1; with unit determiners on both or neither, the numbers must be
    // equal.
    if (na == 3 || nb == 3 || ADeterminantLexie510Ou432(a) || ADeterminantLexie510Ou432(b)) return true;
    // A node with a unit determiner and one without must differ in number.
    return (ADeterminantDeQuantite(a) == ADeterminantDeQuantite(b)) == (na == nb);
}

bool NombreCompatibleAvecNoeud(Anaphore* c, SArbre* n)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !AvecNoyau(n)) return false;
    const uint16_t nn = n->DonneNombre();
    if (nn == 3 || d->nombre == 3 || ADeterminantLexie510Ou432(n) || d->ADrapeau(Bit(56))) return true;
    // kNombreInverse plays for the candidate the part the unit determiner plays for the node. If
    // only one side has its mark, numbers 1 and 2 are compatible and equal numbers are not.
    return (ADeterminantDeQuantite(n) == d->ADrapeau(kNombreInverse)) == (nn == d->nombre);
}

bool NombresCompatibles(Anaphore* a, Anaphore* b)
{
    const Antecedent* da = Description(a);
    const Antecedent* db = Description(b);
    if (da == nullptr || db == nullptr) return false;
    if (da->nombre == 3 || db->nombre == 3 || da->ADrapeau(Bit(56)) || db->ADrapeau(Bit(56))) return true;
    return (da->ADrapeau(kNombreInverse) == db->ADrapeau(kNombreInverse)) == (da->nombre == db->nombre);
}

bool NoeudsCompatibles(SArbre* a, SArbre* b, bool strict)
{
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    const Mot* ma = a->DonneNoyau();
    const Mot* mb = b->DonneNoyau();
    // A head that does not carry both gender and number makes the pair incompatible, rather than
    // exempting it from the comparison.
    return ma->PorteGenre() && ma->PorteNombre() && mb->PorteGenre() && mb->PorteNombre() &&
           GenresNoeudsCompatibles(a, b, strict) && NombresNoeudsCompatibles(a, b);
}

bool CandidatCompatibleAvecNoeud(Anaphore* c, SArbre* n, bool strict)
{
    const Antecedent* d = Description(c);
    if (d == nullptr || !AvecNoyau(n)) return false;
    const Mot* mot = n->DonneNoyau();
    if (!mot->PorteGenre() || !mot->PorteNombre() || !GenreCompatibleAvecNoeud(c, n, strict)) return false;
    // The not-compared bit waives the number only; the gender test has already had to pass.
    return d->ADrapeau(kNombreNonCompare) || NombreCompatibleAvecNoeud(c, n);
}

bool AccordsIncompatibles(SArbre* n, Anaphore* c, bool* genre, bool* nombre)
{
    const Antecedent* d = Description(c);
    // False here means that no conflict was established, so a missing description, a headless node
    // or a verb all answer false. This is therefore not the negation of
    // CandidatCompatibleAvecNoeud, which also answers false for the first two.
    if (d == nullptr || !AvecNoyau(n) || n->EstVerbe()) return false;
    // A node of gender exactly 2 is excused when the candidate has a linked word.
    const bool g = !(GenreCompatibleAvecNoeud(c, n, false) || (n->DonneGenre() == 2 && d->ADrapeau(kAvecMotLie)));
    const bool nb = !d->ADrapeau(kNombreNonCompare) && !NombreCompatibleAvecNoeud(c, n);
    // The flags are only raised, never cleared: the caller must set them to false beforehand, and
    // may accumulate several calls in them.
    if (g && genre != nullptr) *genre = true;
    if (nb && nombre != nullptr) *nombre = true;
    return g || nb;
}

bool AttributIncompatible(SArbre* n, Anaphore* c, bool* genre, bool* nombre)
{
    SArbre* attribut = FilsDroit(n, fonction::attributDuSujet);
    // Only an attribute on the right is examined; without one there is no conflict.
    return attribut != nullptr && AccordsIncompatibles(attribut, c, genre, nombre);
}

bool NoeudsDiscordants(SArbre* a, SArbre* p, SArbre* b, bool* genre, bool* nombre, bool* forme,
                       const MaillonParcours* lien)
{
    // Asking for the form flag without a link answers true before the nodes are looked at, and
    // leaves all three flags untouched.
    if (forme != nullptr && lien == nullptr) return true;
    if (!AvecNoyau(a) || !AvecNoyau(b)) return false;
    bool g = !GenresNoeudsCompatibles(b, a, false);
    // When the genders of `a` and `b` already fit, a category 148 node with a verb of category 205
    // built on the auxiliary avoir gets a second check: the verb's own gender must also fit `b`.
    if (!g && AvecNoyau(p) && EstCategorie(a, 148) && EstCategorie(p, 205) &&
        EstLexie(p->DonneAuxiliaire(), lexie::avoir))
        g = !GenresNoeudsCompatibles(p, b, false);
    const bool nb = !NombresNoeudsCompatibles(b, a);
    if (g && genre != nullptr) *genre = true;
    if (nb) {
        if (nombre != nullptr) *nombre = true;
        // The form flag is considered only after a number conflict and merely qualifies it; the
        // returned value does not depend on it.
        if (forme != nullptr && EstCategorie(a, 113) && NombreFormeAccepteParVerbe(lien)) *forme = true;
    }
    return g || nb;
}
