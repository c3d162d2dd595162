// Children and head positions of a coordination, and the agreement of
// coordinated groups: a masculine conjunct makes the whole masculine, a first
// person wins over a second and a second over a third, several conjuncts are
// plural unless the coordinator or the determiner says otherwise.

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/CoordonnantMarches.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"

namespace {

// Answers for a whole coordination by scanning its child entries: those before the first conjunct
// and after the last are the shared left and right children. With a conjunct in focus, most
// queries go to the base SArbre method or to the current conjunct; without one, the conjuncts' own
// answers are combined. Entries run up to monNbFils, while the mark and cooccurrence arrays have
// one slot per conjunct, up to monNbCoordonnes. The number is computed once and kept in the flag
// word. The setters run the base method under focus, conjunct by conjunct.
constexpr uint16_t kConjoint = Coordonnant::kFonctionConjoint;
constexpr uint16_t kCoordonnant = Coordonnant::kFonctionCoordonnant;

bool EstIntroducteurDe(uint16_t f)
{
    return f == 223 || f == 224 || f == 227 || f == 229 || f == 230;
}

}  // namespace

// ---------------------------------------------------------------------------
// Children and head positions

SArbre* Coordonnant::DonnePremierElement()
{
    return Coordonne(0);
}

// Without focus the head of the group spans from the head of the first conjunct to the head of the
// last. With conjunct heads at 3 to 4 and 7 to 8, this gives 3 and DonneFinNoyau gives 8. A group
// without conjuncts falls back to its own bounds.
uint16_t Coordonnant::DonneDebutNoyau()
{
    if (EstFocalise() && monNoyau != nullptr) return static_cast<uint16_t>(monNoyau->DonneDebut());
    SArbre* premier = Coordonne(0);
    return premier != nullptr ? premier->DonneDebutNoyau() : DonneDebut();
}

uint16_t Coordonnant::DonneFinNoyau()
{
    if (EstFocalise() && monNoyau != nullptr) return static_cast<uint16_t>(monNoyau->DonneFin());
    SArbre* dernier = DonneDernierCoordonne();
    return dernier != nullptr ? dernier->DonneFinNoyau() : DonneFin();
}

// Scans inwards from the left edge and stops before the first conjunct. The mark is written only
// when a child is found, so on null the caller's variable keeps its old value.
SArbre* Coordonnant::DonnePremierFilsGauche(bool* marque)
{
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e) {
        if (mesFils[e].A(typFils::kSansEtendue)) continue;
        if (marque) *marque = mesFils[e].A(typFils::kMarque);
        return mesFils[e].monFils;
    }
    return nullptr;
}

// Mirror of the left search: it goes from the last entry down to the one just after the last
// conjunct. Both outputs are optional and stay untouched when null is returned.
SArbre* Coordonnant::DonneDernierFilsDroitEtFonction(bool* marque, uint16_t* fonction)
{
    for (int e = monNbFils - 1, fin = DerniereEntreeCoordonne(); e > fin; --e) {
        if (mesFils[e].A(typFils::kSansEtendue)) continue;
        if (marque) *marque = mesFils[e].A(typFils::kMarque);
        if (fonction) *fonction = mesFils[e].maFonction;
        return mesFils[e].monFils;
    }
    return nullptr;
}

SArbre* Coordonnant::DonneDernierFilsDroit(bool* marque)
{
    return DonneDernierFilsDroitEtFonction(marque, nullptr);
}

// Rank 1 is the leftmost unmarked child. With entries marked, A, B, then a conjunct, rank 1 gives
// A, rank 2 gives B and rank 3 gives null.
SArbre* Coordonnant::DonneFilsGaucheDeRang(int rang)
{
    if (rang < 1) return nullptr;
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (!mesFils[e].A(typFils::kMarque) && --rang == 0) return mesFils[e].monFils;
    return nullptr;
}

SArbre* Coordonnant::DonneFilsDroitDeRang(int rang)
{
    // Numbered from the last entry down to 1 at the innermost one.
    const int derniere = DerniereEntreeCoordonne();
    int k = 0;
    for (int e = derniere + 1; e < monNbFils; ++e)
        if (!mesFils[e].A(typFils::kMarque)) ++k;
    // With two unmarked right children, rank 3 stops here. The second scan counts the rank down
    // from the innermost entry, so rank 1 is the child nearest to the last conjunct.
    if (rang < 1 || k < rang) return nullptr;
    for (int e = derniere + 1; e < monNbFils; ++e)
        if (!mesFils[e].A(typFils::kMarque) && --rang == 0) return mesFils[e].monFils;
    return nullptr;
}

// A shared child hides one of the same function inside the focused conjunct, since the conjunct is
// asked only when no entry matches. Conjunct entries never match here, even when their own
// function is asked for. Without focus and without a match, neither output is written.
SArbre* Coordonnant::DonneFilsDeFonctionEtMarques(uint16_t f, bool* marque, bool* sansEtendue)
{
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint || x.maFonction != f) continue;
        if (marque) *marque = x.A(typFils::kMarque);
        if (sansEtendue) *sansEtendue = x.A(typFils::kSansEtendue);
        return x.monFils;
    }
    return monCoordonneCourant != nullptr ? monCoordonneCourant->DonneFilsDeFonctionEtMarques(f, marque, sansEtendue)
                                          : nullptr;
}

SArbre* Coordonnant::DonneFilsDeFonctionMarque(uint16_t f)
{
    for (int e = 0; e < monNbFils; ++e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint || x.maFonction != f) continue;
        // The first entry with this function settles the answer: if it is neither marked nor a
        // cooccurrence, the result is null and the focused conjunct is not asked.
        return x.A(typFils::kMarque | typFils::kCooc) ? x.monFils : nullptr;
    }
    return monCoordonneCourant != nullptr ? monCoordonneCourant->DonneFilsDeFonctionMarque(f) : nullptr;
}

// Conjunct entries are left out of the scan, so a conjunct, or a node that is no shared child,
// gets true only from the base method under focus.
bool Coordonnant::EstFilsMarqueOuCooc(const SArbre* fils)
{
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction != kConjoint && mesFils[e].monFils == fils)
            return mesFils[e].A(typFils::kMarque | typFils::kCooc);
    return EstFocalise() ? SArbre::EstFilsMarqueOuCooc(fils) : false;
}

// A shared introducer in front of the group comes before the focused conjunct's own. Without focus
// only the shared one can be found.
SArbre* Coordonnant::DonneIntroducteurCoordination()
{
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (!mesFils[e].A(typFils::kIgnorable) && EstIntroducteurDe(mesFils[e].maFonction)) return mesFils[e].monFils;
    return monCoordonneCourant != nullptr ? monCoordonneCourant->DonneIntroducteur() : nullptr;
}

// Follows the right edge of the group. The loop moves left only past marked entries and, on
// request, heads of category 184; the first entry left decides alone. A group where every entry is
// skipped gives false.
bool Coordonnant::BordDroitSatisfaitAvecNoeud(PredicatAvecNoeud p, SArbre* autre, bool sauteVirgules)
{
    for (int e = monNbFils - 1; e >= 0; --e) {
        const typFils& x = mesFils[e];
        if (x.A(typFils::kMarque)) continue;
        SArbre* fils = x.monFils;
        if (sauteVirgules && fils->DonneNoyau() != nullptr && fils->DonneNoyau()->DonneCategorie() == 184) continue;
        // A nested coordination is not tested itself, only its right edge. Another node that fails
        // the test hands the question to its own right edge, so one satisfying node along the edge
        // is enough.
        if (fils->EstCoordination() || !p(fils, autre))
            return fils->BordDroitSatisfaitAvecNoeud(p, autre, sauteVirgules);
        return true;
    }
    return false;
}

// Entries that do not count as dependents of the group. The pause function depends on the side:
// callers pass 294 after the last conjunct and 295 before the first, and it is transparent only
// when virgules is set.
bool Coordonnant::EstEntreeTransparente(const typFils& e, bool virgules, uint16_t pause) const
{
    return e.A(typFils::kParCooccurrence) || e.maFonction == kCoordonnant || (virgules && e.maFonction == pause);
}

// The shared right children are checked first, as they concern every conjunct. Then the focused
// conjunct alone answers, or without focus all of them must be free of right children.
bool Coordonnant::SansFilsDroit(bool virgules)
{
    for (int e = DerniereEntreeCoordonne() + 1; e < monNbFils; ++e)
        if (!EstEntreeTransparente(mesFils[e], virgules, 294)) return false;
    if (EstFocalise()) return monCoordonneCourant != nullptr && monCoordonneCourant->SansFilsDroit(virgules);
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !mesFils[e].monFils->SansFilsDroit(virgules)) return false;
    return true;
}

bool Coordonnant::SansFilsGauche(bool virgules)
{
    // The restriction flag counts as something on the left, as it does in
    // ADependantHorsCoordonnes, so no entry needs to be read.
    if (A(kCoordonneRestreint)) return false;
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (!EstEntreeTransparente(mesFils[e], virgules, 295)) return false;
    if (EstFocalise()) return monCoordonneCourant != nullptr && monCoordonneCourant->SansFilsGauche(virgules);
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !mesFils[e].monFils->SansFilsGauche(virgules)) return false;
    return true;
}

bool Coordonnant::SansFilsSignificatif(bool virgules)
{
    // This covers both sides of the group, so only the inside of the conjuncts remains to be
    // checked below.
    if (ADependantHorsCoordonnes(virgules)) return false;
    if (EstFocalise()) return monCoordonneCourant != nullptr && monCoordonneCourant->SansFilsSignificatif(virgules);
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !mesFils[e].monFils->SansFilsSignificatif(virgules)) return false;
    return true;
}

// Only the two outer zones are read. Entries lying between the first and the last conjunct do not
// count as dependents here.
bool Coordonnant::ADependantHorsCoordonnesSansRestriction(bool virgules) const
{
    for (int e = DerniereEntreeCoordonne() + 1; e < monNbFils; ++e)
        if (!EstEntreeTransparente(mesFils[e], virgules, 294)) return true;
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e)
        if (!EstEntreeTransparente(mesFils[e], virgules, 295)) return true;
    return false;
}

bool Coordonnant::ADependantHorsCoordonnes(bool virgules) const
{
    return A(kCoordonneRestreint) || ADependantHorsCoordonnesSansRestriction(virgules);
}

SArbre* Coordonnant::DonneFilsDeFonctionAvantCoordonnes(uint16_t f, bool* marque)
{
    for (int e = 0, fin = PremiereEntreeCoordonne(); e < fin; ++e) {
        if (mesFils[e].maFonction != f) continue;
        if (marque) *marque = mesFils[e].A(typFils::kMarque);
        return mesFils[e].monFils;
    }
    // The mark is not written on this path, so a caller that reads it must have set it beforehand.
    return DonneFilsGaucheCommun(f);
}

int Coordonnant::NonAnalyseDernierCoordonne()
{
    SArbre* dernier = DonneDernierCoordonne();
    return dernier != nullptr ? dernier->NonAnalyseDansSousArbreBis() : 0;
}

// ---------------------------------------------------------------------------
// Marks

bool Coordonnant::AMarqueAuDebut(uint64_t masque)
{
    return monNbCoordonnes > 0 && (mesMarquesCoordonnes[0] & masque) != 0;
}

bool Coordonnant::AMarqueCoordination(uint64_t masque)
{
    // The last slot holds the marks of the last conjunct. The count test must come first, as an
    // empty group would give index -1.
    return monNbCoordonnes > 0 && (mesMarquesCoordonnes[monNbCoordonnes - 1] & masque) != 0;
}

bool Coordonnant::AMarqueEtatCoordination(uint64_t masque)
{
    return monNbCoordonnes > 0 && (mesMarquesEtatCoordonnes[monNbCoordonnes - 1] & masque) != 0;
}

// ---------------------------------------------------------------------------
// Agreement

int Coordonnant::PremierCoordonneCompte(int* premier, uint16_t* sorte) const
{
    *premier = 0;
    if (sorte != nullptr) *sorte = maSorteCoordination;
    // Without bit 32 every conjunct counts, from slot 0. With it, the walk below runs from the
    // right and stops at the first coordinator of category 167 it meets. For A, B, such a
    // coordinator, then C, the result is 1 and premier is 2.
    if ((mesSortesCoordonnants & 32) == 0) return monNbCoordonnes;
    // From here 1 means that no coordinator has been met. The first one replaces it with its own
    // bit, an equal one keeps that bit, and a different one turns it into kSorteMixte. The
    // coordinator that ends the walk adds nothing.
    if (sorte != nullptr) *sorte = 1;
    int i = 0;
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint) ++i;
    int comptes = 0;
    for (int e = monNbFils - 1; e >= 0; --e) {
        const typFils& x = mesFils[e];
        if (x.maFonction == kConjoint) {
            --i;
            // A conjunct entry without a slot still lowers the index but is not counted, so
            // premier stays a valid slot number.
            if (i < monNbCoordonnes) {
                *premier = i;
                ++comptes;
            }
        } else if (x.maFonction == kCoordonnant) {
            const Mot* mot = x.monFils->DonneNoyau();
            if (mot != nullptr && mot->DonneCategorie() == 167) break;
            if (sorte != nullptr) {
                const uint16_t bit = SorteDeCoordonnant(x.monFils);
                *sorte = *sorte == 1 ? bit : (*sorte == bit ? *sorte : kSorteMixte);
            }
        }
    }
    return comptes;
}

// Without focus the last conjunct alone gives the modes; a group without conjuncts gives 0.
uint16_t Coordonnant::DonneModes()
{
    if (EstFocalise()) return SArbre::DonneModes();
    SArbre* dernier = DonneDernierCoordonne();
    return dernier != nullptr ? dernier->DonneModes() : 0;
}

// With sansFocus the group answers even while a conjunct has the focus. Among the conjuncts that
// count, one 1 wins at once, otherwise one 3 gives 3, otherwise the result is 2: 2 and 3 give 3,
// while 2, 3 and 1 give 1. A conjunct answering 0 has no effect.
uint8_t Coordonnant::DonneGenreOctet(bool sansFocus)
{
    if ((EstFocalise() && !sansFocus) || monNbCoordonnes <= 1) return SArbre::DonneGenreOctet();
    int premier = 0;
    const int comptes = PremierCoordonneCompte(&premier, nullptr);
    // A single counted conjunct passes its value through as it is, so 0 can come out here but not
    // from the loop below.
    if (comptes == 1) {
        SArbre* seul = Coordonne(premier);
        return seul != nullptr ? seul->DonneGenreOctet() : 0;
    }
    bool deux = false;
    for (int i = premier; i < monNbCoordonnes; ++i) {
        SArbre* c = Coordonne(i);
        if (c == nullptr) break;
        const uint8_t g = c->DonneGenreOctet();
        if (g == 1) return 1;
        deux = deux || g == 3;
    }
    return deux ? 3 : 2;
}

// Unlike DonneNombreOctet, this keeps no result and does not consult the determiner. One conjunct
// that fails EstCoordonneSingulier is enough for 2. For a category of class 632 the first conjunct
// alone decides.
uint16_t Coordonnant::DonneNombre()
{
    if (EstFocalise() || monNbCoordonnes <= 1) return SArbre::DonneNombre();
    if (EstCategorieDeClasse(DonneCategorie(), 632)) {
        SArbre* premier = Coordonne(0);
        return premier != nullptr ? premier->DonneNombre() : 0;
    }
    for (int e = 0; e < monNbFils; ++e)
        if (mesFils[e].maFonction == kConjoint && !EstCoordonneSingulier(mesFils[e].monFils)) return 2;
    return 1;
}

uint8_t Coordonnant::DonneNombreOctet(bool sansFocus)
{
    if ((EstFocalise() && !sansFocus) || monNbCoordonnes <= 1) return SArbre::DonneNombreOctet();
    // The result sits in bits 4 and 5, and the flag tells a computed 0 from a missing result.
    // While the flag is set, later changes to the children do not show in the answer.
    if (A(kNombreCalcule)) return static_cast<uint8_t>((mesDrapeauxCoordination >> 4) & 3);
    const uint8_t n = CalculeNombre();
    // The two bits are cleared before the new value goes in, or an old 1 combined with a new 2
    // would read as 3. For n = 2 the field adds 32 to the word.
    mesDrapeauxCoordination = static_cast<uint16_t>((mesDrapeauxCoordination & ~(3u << 4)) | ((n & 3u) << 4));
    Mets(kNombreCalcule, true);
    return n;
}

// The order of the cases matters: a determiner decides first, then a verbal group, then a single
// counted conjunct, then the kind of coordination. Only a group that passes all of these is plural
// by default.
uint8_t Coordonnant::CalculeNombre()
{
    // Plural as soon as a conjunct from slot `premier` on is; otherwise
    // `sinon` (or 1 when `singulier` and some conjunct is singular). The
    // entries are read once, in order.
    auto parConjoints = [this](int premier, uint8_t sinon, bool singulier) -> uint8_t {
        bool unSingulier = false;
        int i = -1;
        for (int e = 0; e < monNbFils; ++e) {
            // The index moves only on conjunct entries, because the first test cuts the second
            // short. It therefore stays the slot number even for conjuncts before premier.
            if (mesFils[e].maFonction != kConjoint || ++i < premier) continue;
            if (i >= monNbCoordonnes) break;
            const uint8_t n = mesFils[e].monFils->DonneNombreOctet();
            if (n == 2) return 2;
            unSingulier = unSingulier || n == 1;
        }
        // With no plural, conjuncts 1 and 3 give 1 when singulier is set and otherwise the value
        // of sinon.
        return singulier && unSingulier ? 1 : sinon;
    };
    SArbre* determinant = nullptr;
    for (int e = 0; e < monNbFils && determinant == nullptr; ++e)
        if (mesFils[e].maFonction == fonction::determinant) determinant = mesFils[e].monFils;
    if (determinant == nullptr) determinant = DonneFilsGaucheCommun(fonction::determinant);
    if (determinant != nullptr) {
        const uint8_t n = determinant->DonneNombreOctet();
        // Any number other than 3 from the determiner is final, 0 included, and the conjuncts are
        // not read.
        if (n != 3) return n;
        // Both: a plural conjunct decides; else both when one is, else singular.
        bool trois = false;
        for (int e = 0; e < monNbFils; ++e) {
            if (mesFils[e].maFonction != kConjoint) continue;
            const uint8_t m = mesFils[e].monFils->DonneNombreOctet();
            if (m == 2) return 2;
            trois = trois || m == 3;
        }
        return trois ? 3 : 1;
    }
    // A verbal coordination (a shared auxiliary, or every conjunct verbal):
    // the first conjunct's number.
    bool verbale = A(kComposeeCommune);
    if (!verbale) {
        verbale = true;
        for (int e = 0; e < monNbFils && verbale; ++e) {
            if (mesFils[e].maFonction != kConjoint) continue;
            SArbre* c = mesFils[e].monFils;
            verbale = c->EstFormeComposee() || (c->DonneNoyau() != nullptr && c->DonneNoyau()->DonneCategorie() == 151);
        }
    }
    if (verbale) {
        SArbre* premier = Coordonne(0);
        return premier != nullptr ? premier->DonneNombreOctet() : 0;
    }
    int premier = 0;
    uint16_t sorte = maSorteCoordination;
    // The call also replaces sorte, so the tests below judge only the coordinators between the
    // conjuncts that count.
    if (PremierCoordonneCompte(&premier, &sorte) == 1) {
        SArbre* seul = Coordonne(premier);
        return seul != nullptr ? seul->DonneNombreOctet() : 0;
    }
    if (EstCoordinationDistributive(this, sorte)) return parConjoints(premier, 3, false);
    if (!EstCoordinationDeDeterminants(this, sorte)) return 2;
    // Two conjuncts of number 1 give 1 here, 3 in the distributive case and 2 in the default case
    // above.
    return parConjoints(premier, 3, true);
}

uint16_t Coordonnant::DonnePersonnes()
{
    // Only a focused verb answers for itself. A focused conjunct that is no verb goes on to the
    // calculation for the group.
    if (EstFocalise() && SArbre::EstVerbe()) return SArbre::DonnePersonnes();
    // In a verbal group the auxiliary carries the person, be it an entry of this node or a shared
    // left child.
    if (EstVerbe()) {
        SArbre* auxiliaire = nullptr;
        for (int e = 0; e < monNbFils && auxiliaire == nullptr; ++e)
            if (mesFils[e].maFonction == fonction::auxiliaire) auxiliaire = mesFils[e].monFils;
        if (auxiliaire == nullptr) auxiliaire = DonneFilsGaucheCommun(fonction::auxiliaire);
        if (auxiliaire != nullptr) return auxiliaire->DonnePersonnes();
    }
    // The smallest mask wins, and 4 is both the ceiling and the answer when no conjunct takes
    // part. Masks 4 and 2 give 2; 4, 2 and 1 give 1.
    uint16_t personnes = 4;
    for (int e = 0; e < monNbFils; ++e) {
        SArbre* c = mesFils[e].monFils;
        if (mesFils[e].maFonction != kConjoint || !c->EstMorphoVariable()) continue;
        const uint16_t p = c->DonnePersonnes();
        // A conjunct without a person mask does not take part.
        if (p != 0 && p < personnes) personnes = p;
    }
    return personnes;
}

// Without focus the base method is applied to each conjunct in turn. The return value is that of
// the last conjunct visited, not a combination, and 0 if there was none. ImposePersonne and
// ImposeTemps follow the same rule.
uint16_t Coordonnant::ImposeMode(uint16_t modes)
{
    if (EstFocalise()) return SArbre::ImposeMode(modes);
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposeMode(modes); });
    return r;
}

uint16_t Coordonnant::ImposePersonne(uint8_t personnes)
{
    if (EstFocalise()) return SArbre::ImposePersonne(personnes);
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposePersonne(personnes); });
    return r;
}

uint16_t Coordonnant::ImposeTemps(uint8_t temps)
{
    if (EstFocalise()) return SArbre::ImposeTemps(temps);
    uint16_t r = 0;
    ChaqueCoordonneFocalise([&] { r = SArbre::ImposeTemps(temps); });
    return r;
}

// Without focus every conjunct must accept the person and number, and one without a head word
// makes the answer false. The two variability tests below work the same way, and all three give
// true when there are no conjuncts.
bool Coordonnant::AdmetPersonne(uint8_t personne, uint8_t nombre)
{
    if (EstFocalise()) return SArbre::AdmetPersonne(personne, nombre);
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        Mot* mot = mesFils[e].monFils->DonneNoyau();
        if (mot == nullptr || !mot->AdmetPersonneNombre(personne, nombre)) return false;
    }
    return true;
}

bool Coordonnant::EstGenreVariable()
{
    if (EstFocalise()) return SArbre::EstGenreVariable();
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        Mot* mot = mesFils[e].monFils->DonneNoyau();
        if (mot == nullptr || !mot->EstGenreVariable()) return false;
    }
    return true;
}

bool Coordonnant::EstNombreVariable()
{
    if (EstFocalise()) return SArbre::EstNombreVariable();
    for (int e = 0; e < monNbFils; ++e) {
        if (mesFils[e].maFonction != kConjoint) continue;
        Mot* mot = mesFils[e].monFils->DonneNoyau();
        if (mot == nullptr || !mot->EstNombreVariable()) return false;
    }
    return true;
}

bool Coordonnant::DonneObjetAssocie(void** objet)
{
    if (EstFocalise() && monCoordonneCourant != nullptr) return monCoordonneCourant->DonneObjetAssocie(objet);
    // The output is cleared so that a caller who ignores the return value does not read an old
    // pointer.
    if (objet != nullptr) *objet = nullptr;
    return false;
}

void Coordonnant::MetsObjetAssocie(void* objet)
{
    // Without focus there is no conjunct to receive the object, and the call does nothing.
    if (EstFocalise() && monCoordonneCourant != nullptr) monCoordonneCourant->MetsObjetAssocie(objet);
}

// ---------------------------------------------------------------------------
// Comparison

bool Coordonnant::EstMemeNoeudQue(SArbre* autre)
{
    if (autre == this) return true;
    // The coordination test first: it is cheap, and most nodes of the chart
    // compared with a coordination are none. A coordination is always a
    // Coordonnant (the only class answering true), so no dynamic cast.
    if (autre == nullptr || !autre->EstCoordination()) return false;
    auto* o = static_cast<Coordonnant*>(autre);
    // These two bits belong to the focus, as FocusSauve saves and restores them. Left in, they
    // could make equal coordinations differ merely because their focus differs.
    constexpr uint32_t kBits = kDeterminant | kComposee;
    if ((monPaquet & ~kBits) != (o->monPaquet & ~kBits)) return false;
    const uint16_t c = DonneCategorie();
    if (c >= 563 && c <= 572 && maCategorieAnterieure != o->maCategorieAnterieure) return false;
    // The counts must agree before any array is compared, since the loops below use this node's
    // counts to index both nodes.
    if (monNbCoordonnes != o->monNbCoordonnes || monNbFils != o->monNbFils) return false;
    if (!MemesEntreesFils(mesFils, o->mesFils, monNbFils)) return false;
    constexpr uint64_t kIgnorees = kMarqueRefuse | kMarqueCategorie276;
    for (int i = 0; i < monNbCoordonnes; ++i) {
        if (mesMarquesEtatCoordonnes[i] != o->mesMarquesEtatCoordonnes[i]) return false;
        if ((mesMarquesCoordonnes[i] & ~kIgnorees) != (o->mesMarquesCoordonnes[i] & ~kIgnorees)) return false;
    }
    // The same pointer covers the case where both are null. If just one is null the nodes differ;
    // otherwise the slots are compared one by one.
    if (mesCoocsCoordonnes == o->mesCoocsCoordonnes) return true;
    if (mesCoocsCoordonnes == nullptr || o->mesCoocsCoordonnes == nullptr) return false;
    for (int i = 0; i < monNbCoordonnes; ++i)
        if (!SCoocs::SontEgaux(mesCoocsCoordonnes[i], o->mesCoocsCoordonnes[i])) return false;
    return true;
}
