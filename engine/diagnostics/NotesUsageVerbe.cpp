/*
 * Writes the usage notes of a verb straight into the caller's buffer, driven by the values of its
 * four construction traits and by a series of single traits. The main entry resets the counter,
 * writes the type, the other uses and the remarks in modes 2 and 3, then in every mode ends with
 * the agreement of the past participle. Constructions and auxiliaries go through the same helpers
 * for the type line, the compact header and the article. Text is only appended, so the order of
 * the calls is the order of the notes.
 */
#include "engine/diagnostics/NotesUsageVerbe.h"

#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/NotesRemarquesMot.h"
#include "engine/diagnostics/NotesUsageMot.h"
#include "engine/diagnostics/donnees/NotesUsageMot.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

// The operations of the verb under their names here:
// Mot::DonneFormeCanoniqueVerbe is Mot::DonneInfinitif,
// Mot_Verbe::ATempsComposes Mot::AUnParticipePasse (a verb has compound
// tenses when it has a past participle), Mot_Verbe::AVariantesAieAye
// Mot::EstVerbeEnAyer (the verbs in -ayer have both forms).

namespace {

constexpr uint16_t kPrincipale = 2930;
constexpr uint16_t kConstructions[] = {2681, 2682, 2683, 2684};

// Decides whether auxiliaries are shown at all. EcrisAuxiliaireConstruction then tells the two
// traits apart, 2665 being tested there first.
bool AvecAuxiliaire(const Mot* verbe)
{
    return verbe->ATrait(2665) || verbe->ATrait(2666);
}

bool EstAutreEmploi(uint16_t valeur)
{
    // For example, 4 is listed and 0x14 is not, because bit 0x10 is set.
    return valeur != 0 && valeur != kPrincipale && (valeur & 0x10) == 0;
}

// The main constructions separated by ", " and " ou " before the last, each
// with its auxiliary when asked.
bool EcrisConstructions(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie, bool auxiliaires)
{
    uint16_t principales[4] = {};
    int n = 0;
    // Collected before writing, since the choice between ", " and " ou " needs the total. With
    // three main constructions, the second gets the comma and the third " ou "; with two, the
    // second gets " ou " at once. The order is that of kConstructions.
    for (uint16_t k : kConstructions)
        if (verbe->DonneValeurTrait(k) == kPrincipale) principales[n++] = k;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (i == n - 1)
                ComposeNoteOu(sortie);
            else
                ComposeNoteSeparateur(sortie);
        }
        switch (principales[i]) {
            case 2681: ComposeNoteTransitifDirect(sortie); break;
            case 2682: ComposeNoteTransitifIndirectA(sortie); break;
            case 2683: {
                // The wording for «de» depends on the verb's value for «à», whether or not that
                // one is a main construction. A value of 0, or of bit 0x10 alone, counts as no «à»
                // and gives the full transitive indirect wording.
                const uint16_t a = verbe->DonneValeurTrait(2682);
                if (a != 0 && (a & ~0x10) != 0)
                    ComposeNoteAvecDe(sortie);
                else
                    ComposeNoteTransitifIndirectDe(sortie);
                break;
            }
            default: ComposeNoteIntransitif(sortie); break;
        }
        if (auxiliaires) EcrisAuxiliaireConstruction(compteur, verbe, sortie, principales[i]);
    }
    return n > 0;
}

}  // namespace

void EcrisTypeVerbe(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie)
{
    if (verbe == nullptr) return;
    ComposeNoteVerbe(sortie);
    if (verbe->ATrait(2671)) ComposeNotePronominal(sortie);
    if (verbe->ATrait(2670)) ComposeNoteImpersonnel(sortie);
    EcrisConstructions(compteur, verbe, sortie, AvecAuxiliaire(verbe));
}

void EcrisAuxiliaireConstruction(uint32_t* /*compteur*/, Mot* verbe, bdx::TamponMemoire& sortie, uint16_t k)
{
    // These two lexemes choose their auxiliary by construction and must be tested before the
    // general rules, which would otherwise answer for them.
    if (verbe->EstLexie(lexie::convenir)) {
        if (k == 2682)
            ComposeNoteAuxAvoir(sortie);
        else if (k == 2683)
            ComposeNoteAuxEtreSoutenuOuAvoir(sortie);
        else
            ComposeNoteAuxEtre(sortie);
    } else if (verbe->EstLexie(lexie::demeurer)) {
        if (k == 2682)
            ComposeNoteAuxAvoir(sortie);
        else
            ComposeNoteAuxEtre(sortie);
    } else if (k == 2681) {
        // Transitive direct takes avoir even for a verb with trait 2665, so this test has to
        // precede the next one.
        ComposeNoteAuxAvoir(sortie);
    } else if (verbe->ATrait(2665)) {
        ComposeNoteAuxEtre(sortie);
    } else {
        // The calls in this file ask for an auxiliary only when the verb has 2665 or 2666, so a
        // verb that gets here has 2666 without 2665.
        ComposeNoteAuxAvoirOuEtre(sortie);
    }
}

void EcrisFormePronominale(uint32_t* /*compteur*/, Mot* verbe, bdx::TamponMemoire& sortie, uint16_t code, uint16_t k)
{
    ComposeNoteDeuxEspaces(sortie);
    // The code is 2450 plus the low four bits of the construction value: a value of 4 gives 2454,
    // «se» or its elided form. A code outside 2452 to 2455 writes no pronoun, and the infinitive
    // follows directly.
    switch (code) {
        case 2452: ComposeNotePronomEn(sortie); break;
        case 2453: ComposeNotePronomSEn(sortie); break;
        case 2454:
            if (verbe->AdmetElision())
                ComposeNotePronomSElide(sortie);
            else
                ComposeNotePronomSe(sortie);
            break;
        case 2455: ComposeNotePronomY(sortie); break;
        default: break;
    }
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    ComposeNoteForme(sortie, TexteNote::Copie(verbe->DonneInfinitif(lu)).Donne());
    switch (k) {
        case 2681: ComposeNoteSuiteDirecte(sortie); break;
        case 2682: ComposeNoteSuiteA(sortie); break;
        case 2683: ComposeNoteSuiteDe(sortie); break;
        default: break;
    }
}

void EcrisTypeEtEmploisVerbe(uint32_t* compteur, Mot* verbe, bool compact, bool article, uint8_t sorte,
                             uint8_t pronominal, bool premier, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    // The other uses, listed in the article.
    int autres = 0;
    // Counted ahead of the listing because the title there is singular or plural. The same test
    // filters the listing loop, and the two must stay in step.
    for (uint16_t k : kConstructions)
        if (EstAutreEmploi(verbe->DonneValeurTrait(k))) ++autres;
    // 2. to 5. The header, the constructions and the types.
    bool types = true;
    bool entete = true;
    bool auxiliaires = false;
    // Three outcomes follow. A compact call in a non-pronominal context with trait 2666 gets a
    // header with auxiliaries; any other call outside an article gets neither header nor types. In
    // an article, the first reading skips the header but keeps the type notes.
    if (compact && sorte != 0 && pronominal == 0 && verbe->ATrait(2666)) {
        ComposeNoteEnteteVerbe(sortie);
        auxiliaires = true;
    } else if (!article) {
        types = false;
        entete = false;
    } else if (premier) {
        entete = false;
    } else {
        ComposeNoteEnteteType(sortie);
    }
    if (entete) {
        if (compact && verbe->ATrait(2670)) ComposeNoteImpersonnel(sortie);
        const bool ecrites = EcrisConstructions(compteur, verbe, sortie, auxiliaires);
        // The compact header has already given the impersonal mark inline, so the separate type
        // notes are dropped.
        if (compact)
            types = false;
        else if (article && ecrites)
            ComposeNoteLigne(sortie);
    }
    if (types) {
        if (verbe->ATrait(2670)) {
            CompteNote(compteur);
            ComposeNoteTypeImpersonnel(sortie);
        }
        if (verbe->ATrait(2671)) {
            CompteNote(compteur);
            ComposeNoteTypePronominal(sortie);
        }
    }
    // 6. No compound tenses.
    if (verbe->ATrait(2423)) {
        // The note is counted even when the condition below writes nothing, as in an article.
        CompteNote(compteur);
        if (compact && !verbe->AUnParticipePasse() && (sorte == 0 || !verbe->ATrait(1350)))
            ComposeNoteSansTempsComposes(sortie);
    }
    // 7. Formerly transitive direct.
    if (verbe->ATrait(2660)) {
        CompteNote(compteur);
        if (compact)
            ComposeNoteJadisTransitifCompacte(sortie);
        else
            ComposeNoteJadisTransitif(sortie);
    }
    // 8. Reciprocity.
    if (verbe->ATrait(2664)) {
        CompteNote(compteur);
        // Trait 2664 alone adds to the count; the text also needs 1453.
        if (verbe->ATrait(1453)) {
            if (compact)
                ComposeNoteReciprociteCompacte(sortie);
            else
                ComposeNoteReciprocite(sortie);
        }
    }
    // 9. The general notes, then the other uses.
    if (article) {
        // This call starts the counter again at 0, so in an article the notes counted above do not
        // stay in the total. The other uses listed below add nothing to it. Passing `premier`
        // leaves the register, gender-by-sense and capital notes out of the first reading.
        EcrisNotesDUsage(compteur, verbe, sortie, premier, 3, 0, 0);
        if (autres > 0) {
            if (autres == 1)
                ComposeNoteAutreEmploi(sortie);
            else
                ComposeNoteAutresEmplois(sortie);
            for (uint16_t k : kConstructions) {
                const uint16_t v = verbe->DonneValeurTrait(k);
                if (!EstAutreEmploi(v)) continue;
                EcrisFormePronominale(compteur, verbe, sortie, static_cast<uint16_t>(2450 + (v & 0xF)), k);
                if (k == 2681)
                    ComposeNoteEmploiMetaphorique(sortie);
                else if (k == 2684)
                    ComposeNoteEmploiIntransitif(sortie);
                else
                    ComposeNoteEmploiIndirect(sortie);
                if (AvecAuxiliaire(verbe)) EcrisAuxiliaireConstruction(compteur, verbe, sortie, k);
                ComposeNoteLigne(sortie);
            }
        }
    }
    // 10. The -aie and -aye variants.
    if (compact && sorte == 0 && verbe->EstVerbeEnAyer()) ComposeNoteVariantesAieAye(sortie);
    // 11.
    if (article) ComposeNoteLigne(sortie);
}

namespace {

// The agreement of the past participle (step 5).
void EcrisAccordParticipe(Mot* verbe, bdx::TamponMemoire& sortie, uint8_t sorte, bool pronominal)
{
    // Invariability settles the matter before any other rule; without a known auxiliary (`sorte`
    // 0) it is not even mentioned.
    if (verbe->AParticipeInvariable(false)) {
        if (sorte == 1 || sorte == 2) ComposeNoteParticipeToujoursInvariable(sortie);
        return;
    }
    if (sorte == 1) {
        const uint16_t v = verbe->DonneValeurTrait(2681);
        // The main value must be compared by itself: 2930 is 0xB72 and has bit 0x10 set, so the
        // bit test alone would reject it.
        const bool cod = verbe->ATrait(2681) && (v == kPrincipale || (v & 0x10) == 0);
        if (cod)
            ComposeNoteParticipeAvecCOD(sortie);
        else
            ComposeNoteParticipeSansCOD(sortie);
        return;
    }
    if (sorte != 2) return;
    if (!pronominal) {
        ComposeNoteParticipeAvecEtre(sortie);
        return;
    }
    // The first matching trait wins, so the order is a priority: a verb with both 2671 and 2067
    // gets the agreement with the subject. The last branch serves verbs with none of these traits.
    if (verbe->ATrait(2671))
        ComposeNoteParticipePronominalSujet(sortie);
    else if (verbe->ATrait(2067))
        ComposeNoteParticipeReflechiIndirect(sortie);
    else if (verbe->ATrait(2082))
        ComposeNoteParticipeImpersonnel(sortie);
    else if (verbe->ATrait(2112))
        ComposeNoteParticipeCODSinonInvariable(sortie);
    else if (verbe->ATrait(2110))
        ComposeNoteParticipeCOD(sortie);
    else if (verbe->ATrait(2068) || verbe->ATrait(2069) || verbe->ATrait(2074))
        ComposeNoteParticipeSelonReflechi(sortie);
    else
        ComposeNoteParticipePronominal(sortie);
}

}  // namespace

uint32_t EcrisNotesDUsageVerbe(uint32_t* compteur, Mot* verbe, bdx::TamponMemoire& sortie, bool premier, uint8_t mode,
                               uint8_t sorte, uint8_t pronominal)
{
    uint32_t local = 0;
    // A null counter is replaced by a local one, so the function can still answer a count. The
    // reset comes before the early return, which leaves the caller's counter at 0.
    if (compteur == nullptr) compteur = &local;
    *compteur = 0;
    if (verbe == nullptr || verbe->ATrait(1280)) return 0;
    if (mode == 2 || mode == 3) {
        EcrisTypeEtEmploisVerbe(compteur, verbe, mode == 2, mode == 3, sorte, pronominal, premier, sortie);
        if (MotEstLexie767OuTrait2678(verbe)) EcrisNotesGraphieRectifiee(compteur, verbe, sortie, mode, sorte);
        // The remarks are written in the order of this list, not in numeric order.
        for (uint16_t t : {348, 356, 357, 360, 362, 361, 349, 358, 359})
            EcrisRemarqueTrait(compteur, verbe, sortie, t, mode == 2, mode == 3, false, sorte != 0, pronominal != 0);
    }
    // The test covers the whole buffer, so text the caller had already put there also brings a
    // line end.
    if (sortie.DonneTaille() > 0) ComposeNoteLigne(sortie);
    if (pronominal != 0) {
        if (verbe->ATrait(2065)) ComposeNoteSujetTroisiemePersonne(sortie);
        if (verbe->ATrait(2082)) ComposeNoteToujoursImpersonnel(sortie);
        if (verbe->ATrait(2066)) ComposeNoteImpliqueReciprocite(sortie);
    }
    // Neither the agreement nor the pronominal notes above it touch the counter. In modes other
    // than 2 and 3 the answer is therefore 0 even when text was written.
    EcrisAccordParticipe(verbe, sortie, sorte, pronominal != 0);
    return *compteur;
}
