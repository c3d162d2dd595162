// The shared agreement messages (AccordsEtMessagesPartages.h): each tests
// its condition, settles what it says, composes the catalogue's text and
// raises it.

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/donnees/TextesAccords.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

namespace {

using outils_noeud::AvecNoyau;
using outils_noeud::AvecNoyaux;
using outils_noeud::FilsDroit;

// Gives the composers the node they cite. n is dereferenced untested, so callers check it with
// AvecNoyau or AvecNoyaux beforehand.
const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The catalogue's values with another type.
ValeursDetection AvecType(const ValeursDetection& v, uint8_t type)
{
    // Works on a copy, which leaves the shared catalogue entry as it was; everything but the type
    // is kept.
    ValeursDetection autre = v;
    autre.type = type;
    return autre;
}

// A singular (plural) against a plural (singular) meaning: the wording by
// pronoun or noun.
void SignaleNombreMalgreSens(SArbre* a, SArbre* b, bool pronom, uint8_t type, bool singulier)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    if (singulier) {
        // The pronoun flag changes the wording only. Both wordings are raised with the values of
        // the noun entry, under the type chosen by the caller.
        if (pronom)
            ComposeSingulierMalgrePlurielPronom(contexte, D(a), D(b), D(b));
        else
            ComposeSingulierMalgrePlurielNom(contexte, D(a), D(b), D(b));
        SignaleAvecValeurs(a, AvecType(kSingulierMalgrePlurielNom, type), contexte);
    } else {
        if (pronom)
            ComposePlurielMalgreSingulierPronom(contexte, D(a), D(b), D(b));
        else
            ComposePlurielMalgreSingulierNom(contexte, D(a), D(b), D(b));
        SignaleAvecValeurs(a, AvecType(kPlurielMalgreSingulierNom, type), contexte);
    }
}

// The apposed invariable noun, raised with the type given.
void SignaleInvariableAppose(SArbre* noeud, uint8_t type)
{
    typContexte contexte;
    ComposeInvariableEnApposition(contexte, D(noeud));
    SignaleAvecValeurs(noeud, AvecType(kInvariableEnApposition, type), contexte);
}

}  // namespace

void SignaleReferenceAuNom(SArbre* a, SArbre* b, const typCadreNoeud* /*lien*/)
{
    if (!AvecNoyaux(a, b)) return;
    // The text cites three nodes, so without a right child of function 277 under b that has a head
    // word, nothing is raised.
    SArbre* c = FilsDroit(b, 277);
    if (!AvecNoyau(c)) return;
    typContexte contexte;
    ComposeReferenceAuNom(contexte, D(b), D(a), D(c));
    SignaleAvecValeurs(b, kReferenceAuNom, contexte);
}

void SignaleAccordGenreNombreAvecMot(SArbre* a, SArbre* b, const typCadreNoeud* /*lien*/)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    ComposeAccordGenreNombreAvecMot(contexte, D(b), D(a), D(b));
    SignaleAvecValeurs(b, kAccordGenreNombreAvecMot, contexte);
}

void SignaleAccordTelQuel(SArbre* a, SArbre* b, const typCadreNoeud* /*lien*/)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    // The text cites a, while the message is raised on b.
    ComposeAccordTelQuel(contexte, D(a));
    SignaleAvecValeurs(b, kAccordTelQuel, contexte);
}

void SignaleSingulierMalgrePluriel(SArbre* a, SArbre* b, bool pronom, uint8_t type)
{
    SignaleNombreMalgreSens(a, b, pronom, type, true);
}

void SignalePlurielMalgreSingulier(SArbre* a, SArbre* b, bool pronom, uint8_t type)
{
    SignaleNombreMalgreSens(a, b, pronom, type, false);
}

void SignaleNeutreConstructionImpersonnelle(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    ComposeNeutreConstructionImpersonnelle(contexte, D(noeud));
    SignaleAvecValeurs(noeud, kNeutreConstructionImpersonnelle, contexte);
}

void SignaleOccurrenceAuSingulier(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    ComposeOccurrenceAuSingulier(contexte, D(noeud));
    SignaleAvecValeurs(noeud, kOccurrenceAuSingulier, contexte);
}

void SignaleRemplacerParChacun(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    typContexte contexte;
    ComposeRemplacerParChacun(contexte, D(noeud));
    SignaleAvecValeurs(noeud, kRemplacerParChacun, contexte);
}

void SignaleCoordinationGenresOpposes(SArbre* coordination, SArbre* partage)
{
    if (!AvecNoyaux(coordination, partage)) return;
    typContexte contexte;
    ComposeCoordinationGenresOpposes(contexte, D(coordination), D(partage));
    SignaleAvecValeurs(partage, kCoordinationGenresOpposes, contexte);
}

void SignaleDesaccordNombre(SArbre* a, SArbre* b, uint8_t nombre)
{
    if (!AvecNoyaux(a, b)) return;
    // The number is imposed on a, the node the message is raised on; b is cited but left
    // unchanged.
    AccordeEnNombre(a, nombre, false);
    typContexte contexte;
    ComposeDesaccordNombre(contexte, D(a), D(b));
    SignaleAvecValeurs(a, kDesaccordNombre, contexte);
}

void SignaleInvariableEnApposition(SArbre* noeud, uint8_t nombre)
{
    // A number of exactly 1 needs no correction and stays silent. A mask of 3 does not count as
    // singular here and is corrected and reported like 2.
    if (!AvecNoyau(noeud) || nombre == 1) return;
    AccordeEnNombre(noeud, 1, false);
    SignaleInvariableAppose(noeud, 55);
}

void VerifieInvariableEnApposition(SArbre* noeud, uint8_t genre, uint8_t nombre)
{
    if (!AvecNoyau(noeud)) return;
    // Goes on when the number mask includes the plural (2 or 3), or when a word of variable gender
    // is asked to be feminine. With number 1, genre 2 continues for such a word, whereas genre 1
    // or 3 returns.
    if ((nombre & 2) == 0 && !(noeud->EstGenreVariable() && genre == 2)) return;
    // A word of fixed gender keeps it; the number is brought to singular in either case. The
    // message has type 40 here, against 55 in SignaleInvariableEnApposition.
    if (noeud->EstGenreVariable()) AccordeEnGenre(noeud, 1, false);
    AccordeEnNombre(noeud, 1, false);
    SignaleInvariableAppose(noeud, 40);
}

void SignalePlurielApresDe(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return;
    // The plural is imposed without looking at the present number, so deciding that the rule
    // applies is up to the caller.
    AccordeEnNombre(noeud, 2, false);
    typContexte contexte;
    ComposePlurielApresDe(contexte);
    SignaleAvecValeurs(noeud, kPlurielApresDe, contexte);
}

void SignaleFeuInvariable(SArbre* noeud)
{
    bool genreChange = false;
    bool nombreChange = false;
    // The two flags report what the helper really changed. If both stay false the word needed no
    // correction and no message is raised.
    AccordeAuMasculinSingulierSiVariable(noeud, genreChange, nombreChange);
    if (!genreChange && !nombreChange) return;
    typContexte contexte;
    ComposeFeuInvariable(contexte);
    SignaleAvecValeurs(noeud, kFeuInvariable, contexte);
}

void SignaleAccordAvecMotModifie(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    ComposeAccordAvecMotModifie(contexte, D(b), D(a));
    SignaleAvecValeurs(b, kAccordAvecMotModifie, contexte);
}

void SignaleInvariableCommeIlAEte(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    typContexte contexte;
    // The text cites b in three places and a in the last one; the order of the arguments is the
    // order of the composer's slots.
    ComposeInvariableCommeIlAEte(contexte, D(b), D(b), D(b), D(a));
    SignaleAvecValeurs(b, kInvariableCommeIlAEte, contexte);
}

void SignaleAccordParticipePronominal(SArbre* participe, SArbre* repli, int32_t categorie, bool pronominal)
{
    if (!AvecNoyau(participe)) return;
    SArbre* sujet = participe->DonneFilsDeFonction(fonction::sujet);
    // The fallback node serves only when the participle has no subject child. The choice of
    // wording below tests sujet again, not s, to tell the two cases apart.
    SArbre* s = sujet != nullptr ? sujet : repli;
    if (!AvecNoyau(s)) return;
    // Three wordings: a real subject child; otherwise a fallback verb whose mood is exactly 8, for
    // its implied logical subject; otherwise an agent. A fallback noun, for instance, takes the
    // last.
    const char* accord = sujet != nullptr ? " s’accorde avec son sujet, "_mr
                         : s->EstVerbe() && s->DonneModes() == 8
                             ? " s’accorde avec le sujet logique (sous-entendu) de "_mr
                             : " s’accorde avec son agent, "_mr;
    typContexte contexte;
    if (pronominal)
        ComposeParticipePronominal(contexte, accord, D(s));
    else
        ComposeParticipeAvecEtre(contexte, D(participe), accord, D(s));
    // Both wordings share one catalogue entry; the category comes from the caller and not from the
    // entry.
    SignaleAvecValeurs(participe, kParticipePronominal, categorie, contexte);
}

void VerifieNombreMotsToujoursSingulierOuPluriel(SArbre* a, SArbre* b)
{
    if (!AvecNoyaux(a, b)) return;
    // Both numbers are read before any correction, so the branches below compare the words as they
    // stood on entry.
    const uint16_t nb = b->DonneNombre();
    const uint16_t na = a->DonneNombre();
    // Puts b in the singular and cites a as its model; shared by the unequal case and the case of
    // two plurals.
    const auto memeNombre = [&] {
        AccordeEnNombre(b, 1, false);
        typContexte contexte;
        ComposeMemeGenreEtMemeNombre(contexte, D(b), D(a));
        SignaleAvecValeurs(b, kMemeGenreEtMemeNombre, contexte);
    };
    if (nb != na) {
        // A b that fits both numbers simply takes a's, without a message: nb 3 and na 2 give b the
        // number 2.
        if (nb == 3) {
            AccordeEnNombre(b, static_cast<uint8_t>(na), false);
        } else if (b->EstNombreVariable()) {
            memeNombre();
        } else if (!a->EstNombreVariable()) {
            // Neither word can change, so the conflict is reported on a and nothing is corrected.
            typContexte contexte;
            ComposeSingulierEtPlurielIncompatibles(contexte, D(a), D(b));
            SignaleAvecValeurs(a, kSingulierEtPlurielIncompatibles, contexte);
        } else {
            // Only a can change. With na 1 and nb 2, a goes to the plural to follow b.
            AccordeEnNombre(a, 2, false);
            typContexte contexte;
            ComposePlurielExceptionnel(contexte, D(a), D(b));
            SignaleAvecValeurs(a, kPlurielExceptionnel, contexte);
        }
        return;
    }
    // Equal numbers matter only when both are exactly plural; 1 with 1 or 3 with 3 ends here. Two
    // plurals are then treated independently, so if both words are variable, both go to the
    // singular and two messages are raised.
    if (nb != 2) return;
    if (b->EstNombreVariable()) memeNombre();
    if (a->EstNombreVariable()) {
        AccordeEnNombre(a, 1, false);
        typContexte contexte;
        ComposeToujoursSingulierSauf(contexte, D(a), D(b));
        SignaleAvecValeurs(a, kToujoursSingulierSauf, contexte);
    }
}

SArbre* VerifieNeutreEtDonneAttribut(const typCadreNoeud* lien)
{
    // A null link gives a null result, and a node without a head word is returned untouched.
    // Otherwise the result is the node the caller should go on with: d itself or the child that
    // stands for it.
    SArbre* d = lien != nullptr ? lien->monNoeud : nullptr;
    if (!AvecNoyau(d)) return d;
    const uint16_t k = d->DonneCategorie();
    if (k == 352) {
        SArbre* attribut = FilsDroit(d, fonction::attributDuSujet);
        return attribut != nullptr ? attribut : d;
    }
    if (k != 358) return d;
    // Exactly plural and masculine is exempt from the correction. The comparison is with whole
    // masks: number 2 with gender 3 still goes through it.
    if (!(d->DonneNombre() == 2 && d->DonneGenre() == 1)) {
        bool genreChange = false;
        bool nombreChange = false;
        AccordeAuMasculinSingulierSiVariable(d, genreChange, nombreChange);
        if (genreChange || nombreChange) {
            typContexte contexte;
            ComposeToujoursNeutre(contexte, D(d));
            SignaleAvecValeurs(d, kToujoursNeutre, contexte);
        }
    }
    // The child of function 91 replaces d only if its category is 507; any other complement leaves
    // d as the result.
    SArbre* complement = FilsDroit(d, 91);
    return complement != nullptr && complement->DonneCategorie() == 507 ? complement : d;
}
