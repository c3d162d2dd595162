/*
 * Decides for one word of the tree whether its hyphen is required, missing or uncalled for, and
 * raises the matching remark. VerifieTraitDUnionDuMot reads the word's function and parent, then
 * sends eligible words to rules chosen by category. These either settle the word (kFin) or leave
 * it to ParDefaut (kDefaut). The words themselves carry the shared state: a rule that accepts a
 * hyphen marks it as required, and ParDefaut reports a written hyphen only when that mark is
 * absent. The mark must therefore be set before ParDefaut runs.
 */
#include "engine/diagnostics/TraitDUnionMot.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/diagnostics/NombresComposes.h"
#include "engine/diagnostics/OutilsTraitsDUnion.h"
#include "engine/diagnostics/PredicatsExplications.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/TraitsDUnionComposes.h"
#include "engine/diagnostics/TraitsDUnionPaires.h"
#include "engine/diagnostics/donnees/TraitsUnionMajuscules.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/LecturesAutourDuNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations under their names here: Mot::EstEcritAvecTraitDUnion is
// Mot::AEtatBit4; Mot::TraitDUnionEstRequis is Mot::AMarqueB4;
// Mot::EstEnDebutDePhrase is Mot::SuitDebutOuMarque; Mot::EstPronomPersonnel
// is Mot::EstCategorie108Ou146A150; Mot::ACodeSecondaire is Mot::ANiveau1A4;
// Mot::FormeLexieContientTraitDUnion is Mot::FormeLexieContientTrait;
// NoeudAMajusculeSignificative is SArbre::AMajusculeSignificative(false);
// SArbre::ChercheFilsGauche is SArbre::DonneFilsGaucheSatisfaisantAvecCode;
// bit 0x400 of the packed category field is SArbre::ADeterminant.

using namespace outils_noeud;
using namespace outils_traits_dunion;

namespace {

// Whether the caller goes on with the default step (a hyphen written where
// nothing requires it) or is done.
enum class Suite { kFin, kDefaut };

// Accepts a hyphen that is there without asking for one that is not: the mark keeps ParDefaut from
// reporting it, and an unhyphenated word is left alone.
void GardeSiEcrit(Mot* w)
{
    if (w->AEtatBit4()) w->MetsTraitDUnionRequis();
}

// The adverb's rules (and those of a noun apposed without a decision).
Suite CommeAdverbe(Mot* w, SArbre* n, SArbre* p, uint16_t f)
{
    if (w->EstLexie(lexie::non) || w->EstLexie(1009)) {
        VerifieTraitDUnionAvecNom(w, p, f);
        return Suite::kFin;
    }
    if (w->ATrait(991)) {
        // Trait 991 acts only under function 23 with the parent right beside the word; elsewhere a
        // written hyphen still goes to ParDefaut.
        if (f != 23 || !Contigus(n, p)) return Suite::kDefaut;
        SignaleTraitDUnionMotSuivant(w, p);
        return Suite::kFin;
    }
    // From here on only written hyphens matter, so a word without one is finished.
    if (!w->AEtatBit4()) return Suite::kFin;
    if (!w->EstLexie(lexie::la)) return Suite::kDefaut;
    // The remark needs the backward search to fail; when it finds a match, the hyphen passes
    // without a remark.
    if (w->ChercheMotPrecedent(&Rappel<&MotEstNomApresDeterminant1068>, nullptr) == nullptr)
        Remarque(w, kAdverbeHorsNomSansTraitDUnion,
                 [&](typContexte& c) { ComposeAdverbeHorsNomSansTraitDUnion(c, w); });
    return Suite::kFin;
}

Suite CommeNom(Mot* w, SArbre* n, SArbre* p, uint16_t f)
{
    switch (f) {
        case 194: GardeSiEcrit(w); return Suite::kFin;
        // The reverse of 194: here a written hyphen is itself the error, so it is reported and not
        // marked.
        case 192:
            if (w->AEtatBit4())
                Remarque(w, kNomCommunDevantCouleurSansTraitDUnion,
                         [&](typContexte& c) { ComposeNomCommunDevantCouleurSansTraitDUnion(c, w); });
            return Suite::kFin;
        case 36: {
            // The apposition check says through fait whether it settled the hyphen. If it did not,
            // the noun goes through the adverb's rules.
            bool fait = false;
            VerifieTraitDUnionApposition(n, p, &fait);
            return fait ? Suite::kFin : CommeAdverbe(w, n, p, f);
        }
        default: return Suite::kDefaut;
    }
}

Suite CommeAdjectif(Mot* w, const typLien* l, SArbre* n, SArbre* p, uint16_t f)
{
    switch (f) {
        case 138:
            if (w->ATrait(991)) {
                SignaleTraitDUnionNomSuivant(w, p);
            } else if (w->EstLexie(192) && w->DonneGenre() == 1 && Ecrit(p)) {
                Remarque(p, kComposesAvecFauxSansTraitDUnion,
                         [](typContexte& c) { ComposeComposesAvecFauxSansTraitDUnion(c); });
            } else if (w->EstLexie(1046) && Contigus(n, p)) {
                // As with appositions, fait tells whether the check settled the matter; otherwise
                // ParDefaut still looks at the word.
                bool fait = false;
                bool nonConcerne = false;
                VerifieTraitDUnionVoie(l, p, &fait, &nonConcerne);
                return fait ? Suite::kFin : Suite::kDefaut;
            } else {
                return Suite::kDefaut;
            }
            return Suite::kFin;
        case 137:
            if (!w->ATrait(996) || !AvecNoyau(p) || p->DonneNoyau()->DonneCategorie() != 68) return Suite::kDefaut;
            GardeSiEcrit(w);
            return Suite::kFin;
        case 15:
            // Lexeme 804 under a parent of lexeme 472 is the one exception to the colour remark.
            // The word is finished in either case, so ParDefaut does not see it.
            if (w->ATraitSemantique(1547) && !(EstLexie(p, 472) && w->EstLexie(804)))
                SignaleCouleurSansTraitDUnion(w, p);
            return Suite::kFin;
        case 157: SignalePointCardinalSansTraitDUnion(l, w, p); return Suite::kFin;
        // A left child of function 23 with trait 991 ends the matter for the adjective; without
        // this, a hyphen written on it would go on to ParDefaut.
        default: return ATrait(FilsGauche(n, 23), 991) ? Suite::kFin : Suite::kDefaut;
    }
}

// «Tout-Paris»: the hyphen of the city after «tout».
void CommeTout(Mot* w, SArbre* p)
{
    if (!AvecNoyau(p)) return;
    // The determiner reverses the rule: with one, the hyphen is requested and its absence
    // reported; without one, a written hyphen is reported.
    if (p->ADeterminant()) {
        DemandeTraitDUnion(p);
        if (!Ecrit(p))
            Remarque(p, kToutDevantVilleTraitDUnion,
                     [&](typContexte& c) { ComposeToutDevantVilleTraitDUnion(c, Designe(p), w); });
    } else if (Ecrit(p)) {
        Remarque(p, kToutSansLeSansTraitDUnion,
                 [&](typContexte& c) { ComposeToutSansLeSansTraitDUnion(c, w, Designe(p)); });
    }
}

// Step 7: a hyphen written that nothing requires, unless the word starts
// the sentence, is under function 1, or is «cinq-à-sept»-like lexeme 1036
// after lexeme 128.
void ParDefaut(Mot* w, SArbre* n, SArbre* p, uint16_t f)
{
    if (!w->AEtatBit4()) return;
    // The exemptions work by setting the mark, so the single test of AMarqueB4 below covers both
    // them and any mark set earlier by another rule.
    if (w->SuitDebutOuMarque() || f == 1) w->MetsTraitDUnionRequis();
    if (w->EstLexie(1036) && f == 137 && AvecNoyau(p) && EstLexie(p, 128) && p->DonneNoyau()->ANiveau1A4() &&
        Contigus(p, n))
        w->MetsTraitDUnionRequis();
    if (w->AMarqueB4()) return;
    // The function changes only the wording: 137 gets the message for a word after a noun.
    if (f == 137)
        Remarque(w, kTraitDUnionNonRequisApresNom, [](typContexte& c) { ComposeTraitDUnionNonRequisApresNom(c); });
    else
        Remarque(w, kTraitDUnionNonRequisIci, [](typContexte& c) { ComposeTraitDUnionNonRequisIci(c); });
}

bool MotEstVous(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstForme("vous");
}

bool MotEstNous(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstForme("nous");
}

// «vous devez vous assurer», «nous devons nous rendre»: the verb's subject
// is the same pronoun right before it, and the one after it is the object
// of the infinitive that follows, not an inverted subject.
bool EstPronomDeLInfinitifSuivant(const Mot* w, SArbre* v)
{
    // Any form other than these two leaves the pointer null and the answer false. The verb must
    // have a head word, which the caller has checked under function 270 before calling.
    bool (*meme)(Mot*, void*) = w->EstForme("vous") ? &MotEstVous : w->EstForme("nous") ? &MotEstNous : nullptr;
    return meme != nullptr && v->DonneNoyau()->ChercheMotPrecedent(meme, nullptr) != nullptr &&
           w->ChercheMotSuivant(&lectures_noeud::SurMot<&MotEstVerbeInfinitif>, nullptr) != nullptr;
}

bool EstEligible(const Mot* w, uint16_t f)
{
    // These functions and words are admitted whatever their category; the others must belong to
    // the list below. A word refused here skips the category rules but still reaches ParDefaut.
    if (f == 222 || f == 152 || w->EstCategorie108Ou146A150() || w->EstLexie(lexie::enPreposition)) return true;
    return Parmi(w->DonneCategorie(), {45, 68, 113, 122, 63, 69, 73, 34, 35, 51});
}

Suite ParCategorie(Mot* w, const typLien* l, SArbre* n, SArbre* p, uint16_t f, bool x)
{
    // v stays null unless the parent is a verb, so the pronoun rules test it before use.
    SArbre* v = p != nullptr && p->EstVerbe() ? p->DonneNoeudVerbal() : nullptr;
    const uint16_t c = w->DonneCategorie();
    switch (c) {
        case 2:
        case 151:
            // Outside function 222 nothing is checked, yet the word is finished: these two
            // categories do not reach ParDefaut.
            if (f == 222) VerifieTraitDUnionApresPrefixe(w, p);
            return Suite::kFin;
        case 4:
            if (!w->EstLexie(lexie::enPreposition)) return Suite::kDefaut;
            SignalePrepositionAvecTraitDUnion(w);
            return Suite::kFin;
        case 34:
            if (f != 204) return Suite::kDefaut;
            VerifieTraitDUnionLocution(n, p);
            return Suite::kFin;
        case 45: return CommeNom(w, n, p, f);
        case 35: return CommeAdverbe(w, n, p, f);
        case 51: return CommeAdjectif(w, l, n, p, f);
        case 63:
            if (f != 286) return Suite::kDefaut;
            CommeTout(w, p);
            return Suite::kFin;
        case 68:
            if (f != 193 && f != 194) return Suite::kDefaut;
            GardeSiEcrit(w);
            return Suite::kFin;
        case 108:
        case 146:
        case 148:
        case 149:
        case 150:
            // The imperative check needs a verb with no subject child and at least one of the mode
            // bits 8 and 16. Otherwise a written hyphen is left to ParDefaut.
            if (!AvecNoyau(v) || Fils(v, fonction::sujet) != nullptr || f == 1 || f == 131 ||
                (v->DonneModes() & (8 | 16)) == 0)
                return Suite::kDefaut;
            // A verb right after a subject pronoun left unattached (« vous
            // voulez en faire ») is no imperative.
            if (v->DonneNoyau()->ChercheMotPrecedent(&lectures_noeud::SurMot<&MotEstPronomPersonnel113>, nullptr) !=
                nullptr)
                return Suite::kDefaut;
            VerifieTraitDUnionImperatif(n, p, v, c, x);
            return Suite::kFin;
        case 113:
        case 122:
            // Function 258 is enough alone, while 270 also needs the verb to come before the
            // pronoun.
            if (!(f == 258 || (f == 270 && AvecNoyau(v) && SArbre::Precede(v, n)))) return Suite::kDefaut;
            if (f == 270 && EstPronomDeLInfinitifSuivant(w, v)) return Suite::kDefaut;
            // The mark is set whether or not the hyphen is written; only its absence then raises
            // the remark.
            w->MetsTraitDUnionRequis();
            if (!w->AEtatBit4())
                Remarque(w, kPronomApresVerbeTraitDUnion,
                         [&](typContexte& t) { ComposePronomApresVerbeTraitDUnion(t, w); });
            return Suite::kFin;
        default: return Suite::kDefaut;
    }
}

// The letters of a written form, the hyphens at either end left out.
struct Lettres {
    // Points into the word's own form, without a copy, so it must not outlive that form.
    const char* debut = nullptr;
    std::size_t n = 0;
    // Reading past the end gives '\0' and letters come back in lower case, so callers may read
    // index 0 of an empty form and compare with lower-case text only.
    char operator[](std::size_t i) const { return i < n ? DonneMinusculeEtCasse(debut[i]) : '\0'; }
};

// "anti-" gives the four letters of "anti", so its last letter is the vowel and not the hyphen. A
// null form, or one made of hyphens only, gives a length of 0.
Lettres LettresDe(const Mot* m)
{
    Lettres l;
    const char* f = m->DonneForme();
    if (f == nullptr) return l;
    std::size_t n = std::strlen(f);
    while (n > 0 && *f == '-') {
        ++f;
        --n;
    }
    while (n > 0 && f[n - 1] == '-') --n;
    l.debut = f;
    l.n = n;
    return l;
}

// The ligatures æ and œ as single MacRoman bytes, written as escapes so that the source file's
// encoding cannot change them.
constexpr char kAE = '\xBE';
constexpr char kOE = '\xCF';

bool EstVoyellePrefixe(char c)
{
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == kOE || c == kAE;
}

// The meetings of the prefix's last vowel c with the word's first letters
// h1 h2 that keep the hyphen («anti-inflammatoire», «micro-informatique»,
// «extra-utérin»). A second letter the word lacks is '\0'.
bool RencontreGardeLeTrait(char c, char h1, char h2)
{
    // The table depends on the pair, not on vowels meeting as such: 'o' before 'i' keeps the
    // hyphen, 'o' before 'o' does not. The second letter counts only for 'e' before 'a', which
    // needs 'u' or 'i' next.
    switch (c) {
        case 'a': return h1 == 'i' || h1 == 'u';
        case 'e': return (h1 == 'a' && (h2 == 'u' || h2 == 'i')) || h1 == 'i' || h1 == 'u';
        case 'i': return h1 == 'i';
        case 'o': return h1 == 'e' || h1 == 'i' || h1 == 'u';
        case 'u': return h1 == 'i';
        default: return false;
    }
}

bool EstFilsNom138(SArbre* fils, ValeurArbre noeud, uint16_t fonction)
{
    // The child search passes its extra value as a ValeurArbre; this turns it back into the node
    // pointer that VerifieTraitDUnionApresPrefixe supplied.
    return EstFilsNom138ImmediatementAvant(fils, reinterpret_cast<SArbre*>(noeud), fonction);
}

bool LettresEgales(const Lettres& l, const char* texte)
{
    const std::size_t n = std::strlen(texte);
    // Comparing lengths first keeps a mere prefix from matching: "poste" is not "post".
    if (l.n != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (l[i] != texte[i]) return false;
    return true;
}

}  // namespace

// Settles the hyphen between prefix w and the word after it. The tests run from the firmest to the
// most conditional and each one returns, so their order decides which remark is raised. The mark
// goes on the following word h, not on the prefix.
void VerifieTraitDUnionApresPrefixe(Mot* w, SArbre* p)
{
    if (w == nullptr || !AvecNoyau(p)) return;
    // A noun may have an adjective between it and the prefix; that left child is then the word the
    // prefix touches. Without one, the parent itself is used, so a has a head word from here on.
    SArbre* a = p->DonneFilsGaucheSatisfaisantAvecCode(&EstFilsNom138, reinterpret_cast<ValeurArbre>(p));
    if (!AvecNoyau(a)) a = p;
    Mot* h = a->DonneNoyau();
    // Trait 2087 lets a missing hyphen through to the tests below; for other prefixes its absence
    // is reported at once.
    if (!h->AEtatBit4() && !w->ATrait(2087)) {
        h->MetsTraitDUnionRequis();
        Remarque(a, kPrefixeAvecTraitDUnion, [&](typContexte& c) { ComposePrefixeAvecTraitDUnion(c, w); });
        return;
    }
    // A true value here overrides two tests: it cancels the requirement just below and replaces
    // trait 972 further down. Trait 2035 is tested without it and keeps the hyphen regardless.
    const bool rectifiable = MotEstVerbeRectifiableDevant133(w, p);
    if ((w->ATrait(991) || w->ATrait(2154) || w->DonneCategorie() == 151) && !rectifiable) {
        h->MetsTraitDUnionRequis();
        return;
    }
    if (w->ATrait(2035)) {
        h->MetsTraitDUnionRequis();
        return;
    }
    // Past this point the prefix is one that can be joined to its word, and the remaining tests
    // look for reasons to keep the hyphen all the same.
    if (!w->ATrait(972) && !rectifiable) {
        Remarque(a, kPrefixeSepareSansTraitDUnion, [&](typContexte& c) { ComposePrefixeSepareSansTraitDUnion(c, w); });
        return;
    }
    const Lettres lw = LettresDe(w);
    const Lettres lh = LettresDe(h);
    if (lw.n > 0 && lh.n > 0) {
        const char c = lw[lw.n - 1];
        const char h1 = lh[0];
        // The second letter only when both forms have two letters: a
        // one-letter word has none to read.
        const char h2 = lw.n >= 2 && lh.n >= 2 ? lh[1] : '\0';
        // For "anti" before "inflammatoire", c is 'i', h1 is 'i' and h2 is 'n', so the hyphen is
        // kept. "micro" before "onde" gives 'o' and 'o' and goes on to the tests below.
        if (EstVoyellePrefixe(c) && (EstVoyellePrefixe(h1) || h1 == 'y') && RencontreGardeLeTrait(c, h1, h2)) {
            h->MetsTraitDUnionRequis();
            return;
        }
    }
    // "post" before a word in 't', such as "traumatique", keeps its hyphen unless the spelling
    // setting is 1. The prefix must match whole, in any case.
    const bool post = DonneReglagesPredicats().rectification.choixRectificationOrthographe != 1 &&
                      LettresEgales(lw, "post") && lh[0] == 't';
    // Any one of these is enough to keep the hyphen, among them a word of case 2 after a prefix
    // that is not, or a lexical form that already contains a hyphen or a space.
    if (a->DonneCategorie() == 68 || h->ATrait(345) || (h->DonneCasse() == 2 && w->DonneCasse() != 2) ||
        h->FormeLexieContientTrait() || h->FormeLexieContientEspace() || post) {
        h->MetsTraitDUnionRequis();
        return;
    }
    // No reason to keep the hyphen was found, so the remark proposes the joined form and h is left
    // unmarked.
    Remarque(a, kPrefixeJointSansTraitDUnion,
             [&](typContexte& c) { ComposePrefixeJointSansTraitDUnion(c, w, w, Designe(a)); });
}

// Entry point for one word. Without a link, both functions count as 0 and there is no parent, yet
// a written hyphen is still examined by ParDefaut.
void VerifieTraitDUnionDuMot(Mot* w, const typLien* l, SArbre* n, bool x)
{
    if (w == nullptr || !AvecNoyau(n) || TraitDUnionApposeEstExclu(n)) return;
    const typLien* lp = l != nullptr ? l->monLienParent : nullptr;
    SArbre* p = lp != nullptr ? lp->monNoeud : nullptr;
    const uint16_t f = l != nullptr ? l->maFonction : 0;
    const uint16_t g = lp != nullptr ? lp->maFonction : 0;
    if (EstEligible(w, f)) {
        const uint16_t c = w->DonneCategorie();
        // Function 152 and categories 69 and 73 pass EstEligible only to stop here, so even a
        // written hyphen on them raises nothing. Refusing them there would send them to ParDefaut
        // instead.
        if (f == 152 || c == 69 || c == 73) return;
        // When the word precedes its parent, neither has a hyphen and their heads do not meet,
        // there is nothing to join. Leaving now keeps the category rules from asking for a hyphen
        // across the gap.
        if (AvecNoyau(p) && SArbre::Precede(n, p) && !w->AEtatBit4() && !Ecrit(p) &&
            n->DonneFinNoyau() != p->DonneDebutNoyau())
            return;
        // A hyphen that the sentence rules tie to an address number is accepted before the
        // category rules can report it. The service is asked last, once the tests on the tree have
        // passed.
        if (w->AEtatBit4() && AvecNoyau(p) && p->AMajusculeSignificative(false) && Contigus(p, n) &&
            (f == 137 || f == 36) && (g == 85 || g == 193) &&
            DonneServicesReglesPhrase().LienConcerneNumeroDAdresse(l)) {
            w->MetsTraitDUnionRequis();
            return;
        }
        if (ParCategorie(w, l, n, p, f, x) == Suite::kFin) return;
    }
    // Reached by ineligible words and by those whose rules answered kDefaut; a word without a
    // written hyphen leaves at once.
    ParDefaut(w, n, p, f);
}
