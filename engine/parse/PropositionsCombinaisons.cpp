// After the analysis: a head word whose traits 73-104 list preferred
// alternatives is compared with the combinations the analysis found for it;
// an alternative that combines clearly better is proposed (and takes the
// head's place), otherwise the usage of the trait may be reported.

#include <atomic>
#include <cstdio>
#include <cstring>

#include "base/containers/Liste.h"
#include "engine/lexicon/Installations.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using combi2::CombiAnalyse;

namespace {

// Null means no exemption. The release store pairs with the acquire load, so a thread that reads
// the pointer also sees what was written before it was installed.
std::atomic<ExemptionCombinaisons> gExemption{nullptr};

// Bounds of the stack arrays below: records past the 64th are left out of the comparison, and the
// source of alternatives is told to stop at 32.
constexpr int kMaxCollectees = 64;
constexpr int kMaxAlternatives = 32;

// The head may stand on either side of a record, so code that needs the other word has to compare
// with the reference again to find the side.
bool ConcerneTete(const CombiAnalyse& r, int32_t reference)
{
    return static_cast<int32_t>(r.lexie1) == reference || static_cast<int32_t>(r.lexie2) == reference;
}

// Genders are bit masks that agree when they share a bit: 1 and 3 agree, 1 and 2 do not. An absent
// child never refuses the word, but a child with mask 0 does.
bool AccordeGenreAvecFils(SArbre* noeud, Mot* w)
{
    const uint16_t g = w->DonneGenre();
    for (uint16_t f : {110, 234, 138}) {
        SArbre* fils = noeud->DonneFilsDeFonction(f);
        if (fils != nullptr && (fils->DonneGenre() & g) == 0) return false;
    }
    // The child of function 260 is looked at only when there is none of function 137.
    SArbre* fils = noeud->DonneFilsDeFonction(137);
    if (fils == nullptr) fils = noeud->DonneFilsDeFonction(260);
    return fils == nullptr || (fils->DonneGenre() & g) != 0;
}

// The diagnostic of trait t: kind, number and category.
struct Diagnostic {
    uint16_t sorte, numero;
    int32_t categorie;
};

bool ATraitsUsage(Mot* tete)
{
    return tete->ATrait(1223) || tete->ATrait(1224) || tete->ATrait(1225) || tete->ATrait(1227);
}

// The ranges are tested in order, so the last line serves traits 73 to 80, given that the caller
// passes 73 to 104.
Diagnostic DiagnosticProposition(uint16_t t)
{
    if (t >= 81 && t <= 93) return {42, 115, 200};
    if (t >= 94) return {60, 116, 303};
    return {21, 117, 304};
}

Diagnostic DiagnosticUsage(uint16_t t, Mot* tete)
{
    if (t >= 81 && t <= 93) {
        // Only this range lets the head change the category; the number 2 condition applies to the
        // first two words, not to 1016 and 1017.
        const int32_t c =
            ((tete->EstLexie(lexie::ceDeterminant) || tete->EstLexie(lexie::son)) && tete->DonneNombre() == 2) ? 207
            : (tete->EstLexie(1016) || tete->EstLexie(1017))                                                   ? 251
                                                                                                               : 200;
        return {41, static_cast<uint16_t>(ATraitsUsage(tete) ? 106 : 107), c};
    }
    if (t >= 94) return {59, static_cast<uint16_t>(ATraitsUsage(tete) ? 109 : 110), 303};
    // Trait 80 is looked for on the head, whatever t is, and wins over the four usage traits.
    return {20, static_cast<uint16_t>(tete->ATrait(80) ? 119 : ATraitsUsage(tete) ? 112 : 113), 304};
}

void Signale(SArbre* noeud, bool proposition, const Diagnostic& d, Mot* mot, const char* texte)
{
    // Starts as an empty string, so a composer that writes nothing still leaves valid text. The
    // fallback formats cut a long form at 511 characters.
    char message[512];
    message[0] = 0;
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    if (t.composeMessage != nullptr)
        t.composeMessage(proposition, d.numero, mot, texte, message, static_cast<int>(sizeof message));
    else if (proposition)
        std::snprintf(message, sizeof message, "\vG%s\vg", texte != nullptr ? texte : "");
    else
        std::snprintf(message, sizeof message, "%s", texte != nullptr ? texte : "");
    typContexte contexte;
    contexte.AjouteTexte(message);
    noeud->SignaleDetection(d.sorte, proposition ? 2 : 0, d.numero, &contexte, d.categorie, 0, 0);
}

}  // namespace

void InstalleExemptionCombinaisons(ExemptionCombinaisons exemption)
{
    NoteInstallation("InstalleExemptionCombinaisons", exemption != nullptr);
    gExemption.store(exemption, std::memory_order_release);
}

// Sorts the head's records by raw score, then hands them to ProposeMeilleurMot. With `force`,
// neither the frame's flag nor the installed exemption can stop the check.
void VerifieCombinaisonsNoeud(SArbre* noeud, const typCadreNoeud* cadre, bool force)
{
    Analyseur* a = DonneAnalyseurCourant();
    Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (a == nullptr || tete == nullptr || !tete->AUnTraitEntre(73, 104)) return;
    if (!force && cadre != nullptr && (cadre->mesDrapeaux & typFils::kCombinaison) != 0) return;
    if (!force) {
        const ExemptionCombinaisons exemption = gExemption.load(std::memory_order_acquire);
        if (exemption != nullptr && exemption(noeud, cadre)) return;
    }
    // 2. Gathering, in filing order (each record once, at its first token).
    const int32_t reference = tete->DonneNoLexieReference();
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    CombiAnalyse* collectees[kMaxCollectees];
    int n = 0;
    const CombiAnalyse* courante = nullptr;
    for (int jeton = 0; jeton < a->DonneNbJetons() && jeton < Analyseur::kNbPositions; ++jeton) {
        const Liste* l = a->DonneCombinaisonsParJeton(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
            CombiAnalyse* r = static_cast<CombiAnalyse*>(c->donnee);
            if (r->debut1 != jeton || !ConcerneTete(*r, reference)) continue;
            if (t.accepteRecord != nullptr && !t.accepteRecord(tete, r)) continue;
            // One record above 200 ends the check with nothing reported or proposed, whatever was
            // gathered before it.
            if (r->scoreBrut > 200.0f) return;
            if (r->scoreBrut > 0.0f) {
                // At most one record may score above 0 and up to 200. Scores 0, 12, 0 give two
                // collected records and 12 as the current one; scores 0, 12, 5 stop at the 5.
                if (courante != nullptr) return;
                courante = r;
            } else if (n < kMaxCollectees) {
                collectees[n++] = r;
            }
        }
    }
    // Called even when nothing was collected, since the usage of a trait can still be reported
    // then.
    ProposeMeilleurMot(noeud, collectees, n, courante, force);
}

// Puts each alternative in the head's place in the collected records, scores the result and keeps
// the best word over all the traits. `courante` may be null; when set, it raises the bar for a
// proposal and silences the usage reports.
void ProposeMeilleurMot(SArbre* noeud, CombiAnalyse* const* collectees, int n, const CombiAnalyse* courante,
                        bool /*force*/)
{
    Analyseur* a = DonneAnalyseurCourant();
    Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (a == nullptr || tete == nullptr) return;
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    const combi2::DonneesCombi* donnees = DonneDonneesCombinaisons();
    const int32_t reference = tete->DonneNoLexieReference();
    Mot* proposition = nullptr;
    float meilleur = 0.0f;
    const CombiAnalyse* recordProposition = nullptr;
    uint16_t traitProposition = 0;
    for (uint16_t trait = 73; trait <= 104; ++trait) {
        if (!tete->ATrait(trait)) continue;
        if (t.admetTraitAlternatives != nullptr && !t.admetTraitAlternatives(noeud, trait)) continue;
        // Left uninitialised: only the first `nb` entries may be read.
        Mot* mots[kMaxAlternatives];
        const int nb = t.motsAlternatifs != nullptr ? t.motsAlternatifs(tete, trait, mots, kMaxAlternatives) : 0;
        // These four traits skip the scoring but still reach the usage report below.
        if (n > 0 && trait != 76 && trait != 85 && trait != 86 && trait != 97 && donnees != nullptr) {
            for (int i = 0; i < nb; ++i) {
                Mot* w = mots[i];
                if (w == nullptr) continue;
                // The children stay when the head is replaced, so for a head of category 45 the
                // new word has to agree with them.
                if (tete->DonneCategorie() == 45 && !AccordeGenreAvecFils(noeud, w)) continue;
                float score = 0.0f;
                const CombiAnalyse* meilleurRecord = nullptr;
                for (int k = 0; k < n; ++k) {
                    // The change is made on a copy, because the next alternative and the final
                    // search for the partner word need the head's own reference in the record.
                    CombiAnalyse copie(*collectees[k], a->DonneTas());
                    const bool premier = static_cast<int32_t>(copie.lexie1) == reference;
                    if (premier) {
                        copie.categorie1 = w->DonneCategorieAffichage();
                        copie.lexie1 = static_cast<uint32_t>(w->DonneNoLexieReference());
                    } else {
                        copie.categorie2 = w->DonneCategorieAffichage();
                        copie.lexie2 = static_cast<uint32_t>(w->DonneNoLexieReference());
                    }
                    // Evaluated after the substitution, so that the score is that of the new word.
                    // The test that follows cancels it for a function 74 record when flag and node
                    // disagree: flagged with a determiner present, or unflagged without one.
                    donnees->EvalueAnalyse(copie);
                    // The data gave the score for the head's side that was replaced.
                    if (copie.fonction == 74 && copie.categorie2 == 45 &&
                        static_cast<int32_t>(copie.lexie2) == w->DonneNoLexieReference() &&
                        ((DrapeauxDe(copie) & kCombiSansDeterminant) != 0) == noeud->ADeterminant())
                        copie.score = 0.0f;
                    // Strictly greater, from 0: a tie keeps the earlier record, and a word that
                    // never scores above 0 is dropped by the next test, so a proposal always has
                    // its record.
                    if (copie.score > score) {
                        score = copie.score;
                        meilleurRecord = collectees[k];
                    }
                }
                if (score <= meilleur) continue;
                // Against a current record of score 5 and a function other than 85, a word needs
                // at least 40 from a function 85 record. When the current record is itself of
                // function 85, no word passes.
                if (courante != nullptr && !(score >= 8.0f * courante->scoreBrut && meilleurRecord != nullptr &&
                                             meilleurRecord->fonction == 85 && courante->fonction != 85))
                    continue;
                proposition = w;
                meilleur = score;
                recordProposition = meilleurRecord;
                traitProposition = trait;
            }
        }
        // Decided trait by trait: an earlier trait may be reported before a later one yields a
        // proposal, while traits after the proposal stay silent. The text is the alternative's
        // form when there is exactly one, otherwise empty.
        if (proposition == nullptr && courante == nullptr && trait != 77 && trait != 78)
            Signale(noeud, false, DiagnosticUsage(trait, tete), tete,
                    nb == 1 && mots[0] != nullptr ? mots[0]->DonneForme() : "");
    }
    if (proposition == nullptr) return;
    // 4. The proposal takes the head's place.
    Signale(noeud, true, DiagnosticProposition(traitProposition), proposition, proposition->DonneForme());
    // The detection is filed while the node still carries the old head, and the new word takes
    // over from that head before it replaces it.
    proposition->ReprendsDe(tete);
    noeud->MetsNoyau(proposition);
    if (recordProposition != nullptr) {
        // The collected record was never altered, so the old reference still tells which side was
        // the head and which word is its partner.
        const bool premier = static_cast<int32_t>(recordProposition->lexie1) == reference;
        const uint32_t autre = premier ? recordProposition->lexie2 : recordProposition->lexie1;
        SArbre* porteur = noeud->DonneNoeudDesFils();
        const typFils* e = porteur->DonneEntrees();
        for (int i = 0; i < porteur->DonneNbFils(); ++i) {
            // The loop does not stop at a match: each child whose head word has the partner's
            // reference gets the flag.
            Mot* m = e[i].monFils->DonneNoyau();
            if (m != nullptr && static_cast<uint32_t>(m->DonneNoLexieReference()) == autre)
                m->AjouteDrapeauxDetection(0x1000);
        }
    }
}
