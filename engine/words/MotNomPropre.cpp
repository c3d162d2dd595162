// Whether a capitalised common word may also be read as a proper noun (a
// first name or a place name that is also a common word), and the weight of
// that extra reading.
#include "base/containers/TranstypageParClasse.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/PredicatsLexicaux.h"

namespace {

// Judges a capitalised reading in two stages. PeutEtreNomPropre first lets EstExcluDuNomPropre
// refuse it outright, then accepts some verbs on their surroundings and puts the rest to the
// lexicon's predicates. An accepted reading gets a weight of 128, which AjustePoidsNomPropre may
// scale down. The tests look at neighbouring readings through AutreLecture and Precedent, which
// pack a test and the starting word into a Voisin for the searches of Mot.
constexpr uint16_t kNom = 45;
constexpr uint16_t kAdjectif = 51;
constexpr uint16_t kVerbe = 151;
constexpr uint16_t kParticipe208 = 208;

// Searches of the neighbouring readings with a test of one reading and the
// word the search starts from.
struct Voisin {
    // Carried beside the test because a lambda converts to a plain function pointer only when it
    // captures nothing; a test that needs the starting word receives it as its second parameter.
    const Mot* mot;
    bool (*test)(const Mot* candidat, const Mot* mot);
};

bool TesteVoisin(Mot* candidat, void* argument)
{
    // The cast is unchecked: whoever passes TesteVoisin to a search must pass the address of a
    // Voisin with it.
    const auto* v = static_cast<const Voisin*>(argument);
    return v->test(candidat, v->mot);
}

Mot* AutreLecture(const Mot* mot, bool (*test)(const Mot*, const Mot*))
{
    Voisin v{mot, test};
    return mot->ChercheAutreLecture(&TesteVoisin, &v);
}

Mot* Precedent(const Mot* mot, bool (*test)(const Mot*, const Mot*))
{
    Voisin v{mot, test};
    return mot->ChercheMotPrecedent(&TesteVoisin, &v);
}

bool MemeSpan(const Mot* c, const Mot* mot)
{
    // Compares the ends alone, so it proves an equal span only for a candidate that starts where
    // the word starts.
    return c->DonneFin() == mot->DonneFin();
}

bool EstNomCommunSansNiveau(const Mot* c)
{
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    // Stands for a competing common noun. It sends a verb on to the lexicon test, but refuses an
    // adjective or participle there.
    return c->DonneCategorie() == kNom && !Teste(p.trait1223Ou1224Ou1227OuValeur219Basse, c) && !c->EstLexie(926) &&
           !c->ANiveau1A4();
}

bool EstVerbeConjugueSimple(const Mot* c)
{
    // One of the bits 1, 4 or 8 is enough: modes 20 (16 and 4) pass, modes 16 alone do not.
    return c->DonneCategorie() == kVerbe && (c->DonneModesCourants() & (1 | 4 | 8)) != 0;
}

bool EstAdjectifOuParticipeNonMarque(const Mot* c)
{
    return (c->DonneCategorie() == kAdjectif || c->DonneCategorie() == kParticipe208) &&
           !Teste(DonnePredicatsLexicaux().trait1223Ou1224Ou1227OuValeur219Basse, c);
}

bool EstEnumerateurDeNomPropre(const Mot* c)
{
    // The inner search starts from the candidate, not from the word being judged: it is the
    // category 85 word that needs a second reading as a proper noun.
    return c->DonneCategorie() == 85 &&
           AutreLecture(c, [](const Mot* a, const Mot*) { return Teste(DonnePredicatsLexicaux().nomPropre1212, a); });
}

}  // namespace

bool Mot::SuitDebutOuMarque() const
{
    // Nothing precedes position 0, so the answer is known without an analyser.
    if (DonneDebut() == 0) return true;
    // The analyser cast once, by its kept cast, for the test and the search
    // (Mot::ChercheMotPrecedent's own, the readings ending where this one
    // starts): the same readings read, the same answer.
    const Analex* analex = TranstypageParClasse<Analex>(DonneAnalex());
    if (analex == nullptr) return false;
    return analex->ChercheMotFinissantA(
               DonneDebut(), [](Mot* c, void*) { return Teste(DonnePredicatsLexicaux().marqueDebut, c); }, nullptr,
               false) != nullptr;
}

bool Mot::EstExcluDuNomPropre() const
{
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    // 1. A word that is not written with a capital.
    if (ADrapeauAnalyse5() || !FormeCouranteCommenceParMajuscule() || DonneCasse() == 2) return true;
    // 2.
    const bool apresDebut = SuitDebutOuMarque();
    // The length limit depends on the position: after a start or a mark a length of 3 is refused
    // and 4 passes, while elsewhere 2 is enough.
    if (DonneCasseLexie() == 0 || DonneLongueur() < 2 || (apresDebut && DonneLongueur() <= 3) ||
        FormeContientSeparateur() ||
        AutreLecture(this, [](const Mot* c, const Mot*) { return c->AIndicateurs33A36(); }) || ANiveau1A5())
        return true;
    // 3. An associated word, or a reading of the same span that already
    // names it.
    if (DonneMotAssocie() != nullptr) return true;
    // The span must match: a reading of one of these categories that ends elsewhere does not
    // exclude the word.
    if (AutreLecture(this, [](const Mot* c, const Mot* m) {
            const uint16_t k = c->DonneCategorie();
            return MemeSpan(c, m) && (k == 68 || k == 53 || k == 131 || k == 4 || k == 113);
        }))
        return true;
    // 4.
    if (apresDebut && AutreLecture(this, [](const Mot* c, const Mot*) {
            return Teste(DonnePredicatsLexicaux().interjectionNonMarquee, c);
        }))
        return true;
    // One other reading that fails the wider test is enough to refuse; a word with no other
    // reading stays in.
    if (Teste(p.trait1223Ou1224Ou1227, this) && AutreLecture(this, [](const Mot* c, const Mot*) {
            return !Teste(DonnePredicatsLexicaux().trait1223Ou1224Ou1227OuValeur219Basse, c);
        }))
        return true;
    // 5 and 6.
    const uint16_t categorie = DonneCategorie();
    // The last exclusions concern nouns and adjectives; a verb or a participle that got this far
    // is kept.
    if (categorie != kNom && categorie != kAdjectif) return false;
    if (ATrait(1417) || ATrait(2151)) return true;
    // This trait excludes the word unless a title or a proper noun stands just before it.
    return ATraitSemantique(1641) && !Precedent(this, [](const Mot* c, const Mot*) {
               const PredicatsLexicaux& q = DonnePredicatsLexicaux();
               return Teste(q.titreAvantNomPropre, c) || Teste(q.nomPropre1212, c);
           });
}

// The weight is written only when the answer is true; on a refusal *poids keeps its old value. A
// null pointer is accepted when the caller wants just the answer.
bool Mot::PeutEtreNomPropre(uint8_t* poids, bool ajuste)
{
    if (EstExcluDuNomPropre()) return false;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    const uint16_t categorie = DonneCategorie();
    bool accepte = false;
    if (categorie == kVerbe) {
        // These verbs are not refused here: accepte stays false, so the lexicon still decides in
        // step 3.
        if (EstLexie(lexie::faire) || EstLexie(lexie::etre) || EstLexie(lexie::avoir) ||
            AutreLecture(this, [](const Mot* c, const Mot*) { return EstNomCommunSansNiveau(c); })) {
            // step 3
        } else if (DonneDebut() == 0) {
            // A verb at position 0 must also end the sentence to be accepted on its surroundings.
            accepte = FinitLaPhrase() && ATrait(2671) && DonneEcart() != 0;
        } else {
            const bool finSegment = Precedent(
                this, [](const Mot* c, const Mot*) { return Teste(DonnePredicatsLexicaux().finDeSegment, c); });
            const bool enumerateur =
                Precedent(this, [](const Mot* c, const Mot*) { return EstEnumerateurDeNomPropre(c); });
            const bool precede = Precedent(
                this, [](const Mot* c, const Mot*) { return Teste(DonnePredicatsLexicaux().precedeNomPropre, c); });
            // Several readings can end where the verb starts, so the three searches may all
            // succeed; an enumerator or an introducing word then outweighs the end of segment.
            if ((finSegment && !enumerateur && !precede) || ANiveau1A5()) {
                // step 3
            } else if (DonneModesCourants() != 16) {
                // Modes 17 (16 and 1) are accepted here; exactly 16 must still pass the quotation
                // mark test.
                accepte = true;
            } else {
                Voisin v{this, [](const Mot* c, const Mot*) {
                             return Teste(DonnePredicatsLexicaux().guillemetSansMarque303, c);
                         }};
                const bool guillemet = Precedent(this,
                                                 [](const Mot* c, const Mot*) {
                                                     return Teste(DonnePredicatsLexicaux().guillemetAvecMarque303, c);
                                                 }) != nullptr ||
                                       ChercheMotSuivant(&TesteVoisin, &v) != nullptr;
                accepte = !guillemet;
            }
        }
    }
    if (!accepte) {
        // 3. Words the lexicon does not give as names: only adjectives and
        // participles without a competing common noun.
        if (!Teste(p.peutEtreNomPropreSelonLexique, this)) {
            // A verb that was not accepted above and that the lexicon does not allow ends here,
            // being neither adjective nor participle.
            if (categorie != kAdjectif && categorie != kParticipe208) return false;
            if (AutreLecture(this, [](const Mot* c, const Mot*) { return EstNomCommunSansNiveau(c); })) return false;
            if (categorie == kAdjectif && (EstLexie(1064) || EstLexie(226))) return false;
            if (categorie == kParticipe208 && EstLexie(1104)) return false;
        }
        // 4.
        if (SuitDebutOuMarque() &&
            AutreLecture(this, [](const Mot* c, const Mot*) { return EstVerbeConjugueSimple(c); }))
            return false;
    }
    // 128 is the full weight: the factors 108, 44 and 115 of the adjustment are parts of 128.
    uint8_t w = 128;
    if (ajuste) AjustePoidsNomPropre(&w);
    if (poids != nullptr) *poids = w;
    return true;
}

void Mot::AjustePoidsNomPropre(uint8_t* poids)
{
    if (poids == nullptr) return;
    const PredicatsLexicaux& p = DonnePredicatsLexicaux();
    // An introducing word settles the matter: 64 goes to MetsPoids and *poids keeps the value it
    // came with, 128 when PeutEtreNomPropre calls.
    if (Precedent(this, [](const Mot* c, const Mot*) { return Teste(DonnePredicatsLexicaux().precedeNomPropre, c); })) {
        MetsPoids(64);
        return;
    }
    // Wider than the byte for the products (128 * 115 = 14720). No factor exceeds 1, so the result
    // fits the byte again.
    unsigned w = *poids;
    const bool isole = !Teste(p.voisinageNomPropre, this);
    // From 128, a category 1 reading of the same span leaves 32; failing that, an isolated word
    // keeps 108.
    if (SuitDebutOuMarque()) {
        if (DonneCategorie() == 1 ||
            AutreLecture(this, [](const Mot* c, const Mot* m) { return c->DonneCategorie() == 1 && MemeSpan(c, m); }))
            w /= 4;
        else if (isole)
            w = w * 108 / 128;
    }
    if ((ATrait(337) || ATrait(338) || ATrait(339)) && !ATrait(345)) w /= 2;
    if (AutreLecture(this, [](const Mot* c, const Mot*) { return c->EstLexie(689); })) w = w * 44 / 128;
    if (isole)
        w /= 2;
    else
        MetsPoids(19);
    // Comes after the halving above: an isolated word goes 128, 64, 48, then 36 with trait 372;
    // another goes 128, 115, then 103, each division rounding down.
    if (AutreLecture(this, [](const Mot* c, const Mot*) { return EstAdjectifOuParticipeNonMarque(c); })) {
        const auto facteur = [isole](unsigned v) { return isole ? v * 3 / 4 : v * 115 / 128; };
        w = facteur(w);
        if (ATrait(372)) w = facteur(w);
    }
    *poids = static_cast<uint8_t>(w);
}
