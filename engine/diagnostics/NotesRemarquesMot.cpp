/*
 * Composes the notes of a word whose texts come from its remark traits or from the label tables,
 * and appends them to the caller's buffer in reading order. The usual path is to test the word's
 * traits, count the note, write a title and then the text. Remark texts pass through Remarque,
 * which pairs a text with its kind, and the kind decides who writes it: grammatical kinds belong
 * to EcrisNotesGenreNombre, the rectified-spelling kind to EcrisNotesGraphieRectifiee, the others
 * to EcrisRemarqueTrait. The caller's counter is shared, and the first two of these set it back to
 * 0 partway, so call order affects the final count.
 */
#include "engine/diagnostics/NotesRemarquesMot.h"

#include <cstring>

#include "base/bytes/TableCarsMacRoman.h"
#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/NotesUsageMot.h"
#include "engine/diagnostics/donnees/NotesUsageMot.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

// The operations of the word under their names here: Mot::DonneTexteTrait
// (variants 2 and 4) is Mot::CopieTexteTrait (the lexeme keeps one text a
// trait, whatever the presentation), Mot::DonneValeurTexteTrait
// Mot::DonneTexteValeurTrait, Mot::DonneGraphieRectifiee
// Mot::DonneFormeVariante64.

namespace {

// Remark texts are read into a buffer of this size.
constexpr int32_t kTailleRemarque = 256;

// A remark text and its kind.
struct Remarque {
    // Both members start empty, so a read that supplies nothing leaves an empty text of kind 0, a
    // kind found in none of the lists of kinds.
    char texte[kTailleRemarque] = {};
    int32_t sorte = 0;
    Remarque(const Mot* mot, uint16_t trait) { mot->DonneRemarqueTrait(trait, texte, sizeof texte, &sorte); }
    const char* Libelle() const { return typContexte::DonneEtiquetteRemarque(sorte); }
    // The first character past the style markers becomes small (a control
    // character or a blank becomes a space); a marker cut from its letter
    // at the end of the text ends the search.
    void AbaisseInitiale()
    {
        // A marker takes two bytes, '\v' and its style letter, so the search moves two at a time.
        // With '\v', a letter and then 'L', i goes from 0 to 2 and the 'L' at index 2 is the
        // character changed. Each index is checked against the buffer size before it is read.
        std::size_t i = 0;
        while (i < sizeof texte && texte[i] == '\v') {
            if (i + 1 >= sizeof texte || texte[i + 1] == 0) return;
            i += 2;
        }
        if (i >= sizeof texte || texte[i] == 0) return;
        const InfoCarMacRoman& info = InfoCar(texte[i]);
        if (info.classe > kClasseMinVoyelle) texte[i] = static_cast<char>(info.autreCasse);
    }
};

const char* TitreRemarque(uint16_t trait)
{
    // The table starts at trait 337, so 345 reads entry 8 and 365 reads entry 28, the last one
    // allowed. Traits 366 and 367 give null.
    return trait >= 337 && trait <= 365 ? DonneTablesMarques().titresRemarques[trait - 337] : nullptr;
}

const char* TitreHomophone(uint16_t trait)
{
    // Traits 81 to 104 become entries 0 to 23, the same offset that EcrisHomophonesEtParonymes
    // uses for its array of titles.
    return trait >= 81 && trait <= 104 ? DonneTablesMarques().titresHomophones[trait - 81] : nullptr;
}

const char* DescriptionVariante(uint16_t variante)
{
    const TableVariantesGraphiques& v = DonneTablesMarques().variantes;
    // The code minus kPremiereValeur is a row number, so codes outside the rows must be stopped
    // first. EcrisFormeEtVariante takes the null answer to mean that there is no description to
    // write.
    if (variante < TableVariantesGraphiques::kPremiereValeur ||
        variante >= TableVariantesGraphiques::kPremiereValeur + TableVariantesGraphiques::kNbLignes)
        return nullptr;
    return v.description[variante - TableVariantesGraphiques::kPremiereValeur];
}

bool EstEntre(uint16_t v, uint16_t a, uint16_t b)
{
    return v >= a && v <= b;
}

}  // namespace

uint8_t DonnePreferenceGraphie(const Mot* mot)
{
    // The settings are reached through the lexeme of the reading and its analysis services. A null
    // word, services or settings gives 0, which is also the traditional choice, so a caller cannot
    // tell the two apart.
    const ServicesAnalexMot* analex = mot != nullptr ? DonneServicesAnalexMot(mot->DonneLexieLecture()) : nullptr;
    const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
    return reglages != nullptr ? reglages->rectification.choixRectificationOrthographe : 0;
}

void EcrisRemarqueTrait(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint16_t t, bool compact,
                        bool /*articleVerbe*/, bool titresSeuls, bool optionA, bool optionB)
{
    // The tests down to CompteNote decide whether the trait belongs in this presentation; a trait
    // stopped by one of them is not counted.
    if (mot == nullptr || !mot->ATrait(t)) return;
    if ((t == 337 || t == 345) && !mot->ATrait(336)) return;
    // These traits appear only in compact notes. Combined with the tests below, 360 needs compact
    // with optionB, 362 needs compact without it, and 361 needs compact with both options off.
    if (!compact && (t == 348 || (t >= 356 && t <= 357) || (t >= 360 && t <= 362))) return;
    if (optionA && (t == 356 || t == 357 || t == 359 || t == 361)) return;
    // Preference 2, both spellings, stops trait 357 just as preference 0 does.
    if (t == 357 && DonnePreferenceGraphie(mot) != 1) return;
    if (compact && !optionA && (t == 358 || t == 367)) return;
    if (optionB ? (t == 361 || t == 362) : t == 360) return;
    // Counting happens before the kind is known, so a remark dropped further down, such as a
    // warning in the full layout when titresSeuls is false, is counted although nothing is
    // written.
    CompteNote(compteur);
    if (Lexie::EstTraitRemarque(t)) {
        Remarque r(mot, t);
        const int k = r.sorte;
        if (EstSorteDe(kSortesRemarquesGrammaticales, k) || k == kSorteRemarqueGraphieRectifiee) return;
        // Compact is tested first, so titresSeuls does not filter remark texts in that mode and a
        // bullet replaces the title. In the full layout titresSeuls splits the work: true lets
        // only warnings through, false only the other kinds, so two calls with opposite values do
        // not write the same remark twice.
        if (compact) {
            ComposeNotePuce(sortie);
        } else if (EstSorteDe(kSortesRemarquesAvertissements, k)) {
            if (!titresSeuls) return;
            ComposeNoteAvertissement(sortie, r.Libelle());
        } else if (titresSeuls) {
            return;
        } else if (EstSorteDe(kSortesRemarquesRelations, k)) {
            ComposeNoteTitreRelation(sortie, r.Libelle());
        } else if (k == kSorteRemarqueLibre) {
            ComposeNoteTitreRemarque(sortie);
        } else {
            ComposeNoteTitre(sortie, r.Libelle());
        }
        if (t == 364) ComposeNoteQuebec(sortie);
        // The text now follows a title or a bullet instead of opening the note, hence the small
        // initial. Only the local copy in r changes.
        r.AbaisseInitiale();
        sortie.Ecris(r.texte);
    } else {
        if (titresSeuls) return;
        if (compact)
            ComposeNotePuce(sortie);
        else
            sortie.Ecris(TitreRemarque(t));
        sortie.Ecris(TexteNote::DuTrait(mot, t).Donne());
        // Texts of traits up to 346 get their full stop here; those of later traits are written as
        // they stand.
        if (t <= 346) ComposeNotePoint(sortie);
    }
    if (!compact) ComposeNoteLigne(sortie);
}

void EcrisNoteNombreInusite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    // The caller has checked that 430 or 426 is present, so the second sentence stands for 426
    // alone. A word with both gets the singular sentence.
    CompteNote(compteur);
    if (mot->ATrait(430))
        ComposeNoteRareAuSingulier(sortie);
    else
        ComposeNoteRareAuPluriel(sortie);
}

void EcrisNoteGenreInusite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    // Same scheme as for the number: with both 425 and 424, the masculine sentence wins.
    CompteNote(compteur);
    if (mot->ATrait(425))
        ComposeNoteRareAuMasculin(sortie);
    else
        ComposeNoteRareAuFeminin(sortie);
}

void EcrisNoteGenreQuebec(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    if (mot->DonneValeurTrait(275) == 2241)
        ComposeNoteGenreQuebecMasculin(sortie);
    else
        ComposeNoteGenreQuebecFeminin(sortie);
}

uint32_t EcrisNotesGenreNombre(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    uint32_t local = 0;
    // The counter is reset and read back below, so a null one is replaced by a local.
    if (compteur == nullptr) compteur = &local;
    if (mot == nullptr) return *compteur;
    if (mot->ATrait(430) || mot->ATrait(426)) EcrisNoteNombreInusite(compteur, mot, sortie);
    if (mot->ATrait(425) || mot->ATrait(424)) EcrisNoteGenreInusite(compteur, mot, sortie);
    if (mot->ATrait(275)) EcrisNoteGenreQuebec(compteur, mot, sortie);
    *compteur = 0;
    // The counter has just been set to 0, so the rare and Quebec notes above drop out of the
    // answer. Each trait of the range that the word has then counts, whatever its kind: a word
    // with 430, 350 and 355 answers 2 even if neither remark is grammatical.
    for (uint16_t t = 347; t <= 365; ++t) {
        if (!mot->ATrait(t)) continue;
        CompteNote(compteur);
        if (!Lexie::EstTraitRemarque(t)) continue;
        const Remarque r(mot, t);
        if (!EstSorteDe(kSortesRemarquesGrammaticales, r.sorte)) continue;
        ComposeNoteTitre(sortie, r.Libelle());
        sortie.Ecris(r.texte);
        ComposeNoteLigne(sortie);
    }
    return *compteur;
}

uint32_t EcrisNotesDeSens(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode)
{
    if (mot == nullptr) return 1;
    struct Note {
        uint16_t trait;
        void (*titre)(bdx::TamponMemoire&);
    };
    // The order of the table is the order of the lines. Some titles serve two traits, as for 150
    // and 151, and a word with both gets two lines.
    static constexpr Note kNotes[] = {{305, &ComposeNoteTitreImpropre},
                                      {291, &ComposeNoteTitreImproprePluriel},
                                      {292, &ComposeNoteTitreImpropreSingulier},
                                      {294, &ComposeNoteTitreImpropreParticipe},
                                      {150, &ComposeNoteTitreFauxAmi},
                                      {151, &ComposeNoteTitreFauxAmi},
                                      {153, &ComposeNoteTitreFauxAmiPluriel},
                                      {154, &ComposeNoteTitreFauxAmiParticipe},
                                      {152, &ComposeNoteTitreFauxAmiMasculin},
                                      {161, &ComposeNoteTitreFauxAmiQuebec},
                                      {159, &ComposeNoteTitreFauxAmiQuebec},
                                      {163, &ComposeNoteTitreFauxAmiQuebecPluriel},
                                      {162, &ComposeNoteTitreFauxAmiQuebecMasculin}};
    for (const Note& n : kNotes) EcrisNoteDeTrait(compteur, mot, sortie, n.trait, n.titre, true);
    // Trait 360 cannot pass here, because it needs optionB. The value for mode 3 goes to a
    // parameter that EcrisRemarqueTrait does not use.
    for (uint16_t t = 347; t <= 365; ++t)
        EcrisRemarqueTrait(compteur, mot, sortie, t, mode == 2, mode == 3, true, false, false);
    return 1;
}

void EcrisHomophonesEtParonymes(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    if (mot == nullptr) return;
    // A trait standing for each title, in the order of the lines.
    static constexpr uint16_t kOrdre[] = {81, 84, 93, 83, 91, 82, 92, 87, 94, 95, 104, 96, 103};
    const bool groupe = mot->EstGroupableHomophone() && !mot->EstGenreVariable();
    uint16_t titres[24] = {};
    bool present = false;
    for (uint16_t t = 81; t <= 104; ++t) {
        if (!mot->ATrait(t)) continue;
        uint16_t d = t;
        // The array keeps the trait that gives the title. With grouping, a word with 81 and 83 has
        // 81 in both entries, so one line under the title of 81 lists the two texts; without
        // grouping, 83 is filed under its own title.
        if (groupe && (t == 82 || t == 83 || t == 86)) d = 81;
        if (groupe && (t == 95 || t == 104)) d = 94;
        titres[t - 81] = d;
        present = true;
    }
    if (!present) return;
    const bool certaines = mot->ATrait(284) || mot->ATrait(288);
    for (uint16_t modele : kOrdre) {
        const char* titre = TitreHomophone(modele);
        bool premier = true;
        for (uint16_t t = 81; t <= 104; ++t) {
            const uint16_t d = titres[t - 81];
            const char* sien = d != 0 ? TitreHomophone(d) : nullptr;
            // Titles are compared by their text, so traits with different numbers but the same
            // title share a line. Two entries of kOrdre must therefore not have equal titles, or
            // the line would be written twice, and a trait whose title matches no entry is not
            // written at all.
            if (sien == nullptr || titre == nullptr || std::strcmp(sien, titre) != 0) continue;
            if (premier) {
                CompteNote(compteur);
                sortie.Ecris(titre);
                premier = false;
            } else {
                ComposeNoteSeparateur(sortie);
            }
            // The text comes from t, the trait the word really has; d only chose the title.
            sortie.Ecris(TexteNote::DuTrait(mot, t).Donne());
        }
        // No trait matched this title, so nothing was written and no line must be closed.
        if (premier) continue;
        if (certaines) ComposeNoteACertainesFormes(sortie);
        ComposeNoteFin(sortie);
    }
}

void EcrisFormeEtVariante(bdx::TamponMemoire& sortie, const char* forme, uint16_t variante)
{
    ComposeNoteFormeEtEspace(sortie, forme != nullptr ? forme : "");
    if (const char* d = DescriptionVariante(variante)) ComposeNoteDescriptionVariante(sortie, d);
}

void EcrisGraphieRectifiee(Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode, bool deLaLexie, uint16_t variante)
{
    if (mode == 2)
        ComposeNoteGraphieRectifieeCompacte(sortie);
    else
        ComposeNoteGraphieRectifiee(sortie);
    if (deLaLexie) {
        // lu is only working space for the call; the result is copied into a TexteNote that lives
        // until EcrisFormeEtVariante returns.
        char lu[Mot::kTailleTamponTexte];
        lu[0] = 0;
        EcrisFormeEtVariante(sortie, TexteNote::Copie(mot->DonneFormeVariante64(lu)).Donne(), variante);
    } else {
        EcrisFormeEtVariante(sortie, TexteNote::Valeur(mot, 42).Donne(), variante);
    }
}

void EcrisFormesRectifiees(Mot* mot, bdx::TamponMemoire& sortie, const char* forme1, const char* forme2)
{
    if (!mot->EstGenreVariable()) {
        ComposeNoteForme(sortie, forme1);
        return;
    }
    // EcrisNotesGraphieRectifiee comes here only for words without 42, 31 and 20, so its words of
    // variable gender go to the branches on 22 and 23 below.
    if (mot->ATrait(42) || mot->ATrait(31)) {
        ComposeNoteForme(sortie, forme1);
        if (mot->ATrait(20)) {
            ComposeNoteBarre(sortie);
            ComposeNoteForme(sortie, forme2);
        }
    } else if (mot->ATrait(22)) {
        ComposeNoteForme(sortie, forme1);
        if (mot->ATrait(23)) {
            ComposeNoteBarre(sortie);
            ComposeNoteForme(sortie, forme2);
        }
    } else if (mot->ATrait(23)) {
        ComposeNoteForme(sortie, forme2);
    }
}

namespace {

// The conjugation rectified by the variant code (step 4).
void EcrisConjugaisonRectifiee(bdx::TamponMemoire& sortie, bool compact, uint16_t c)
{
    if (compact)
        ComposeNoteConjugaisonRectifieeCompacte(sortie);
    else
        ComposeNoteConjugaisonRectifiee(sortie);
    // The pointer stays null for a code without a sentence of its own; the note then refers to the
    // conjugation, or in compact mode only closes with a full stop.
    void (*texte)(bdx::TamponMemoire&) = nullptr;
    switch (c) {
        case 495: texte = &ComposeNoteConjugaisonAccentuation; break;
        case 496: texte = &ComposeNoteConjugaisonFutur; break;
        case 499: texte = &ComposeNoteConjugaisonEl; break;
        case 506: texte = &ComposeNoteConjugaisonFamille; break;
        case 514: texte = &ComposeNoteConjugaisonEt; break;
        case 523: texte = &ComposeNoteConjugaisonSimplifiee; break;
        case 524: texte = &ComposeNoteConjugaisonCirconflexe; break;
        case 525: texte = &ComposeNoteConjugaisonNumeral; break;
        default: break;
    }
    if (texte != nullptr) {
        texte(sortie);
        ComposeNotePoint(sortie);
        if (!compact) ComposeNoteLigne(sortie);
    } else if (compact) {
        ComposeNotePoint(sortie);
    } else {
        ComposeNoteVoirConjugaison(sortie);
        ComposeNoteFin(sortie);
    }
}

// The rectified form by the variant code alone (step 5, not compact).
void EcrisFormeRectifieeSelonCode(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode, uint16_t c)
{
    // The codes listed here are fully described by fixed sentences, so they return before any form
    // is looked up.
    switch (c) {
        case 493:
        case 498: ComposeNotePlurielRegulier(sortie); return;
        case 511:
        case 513:
        case 516:
            if (c == 513) ComposeNoteAccentuationRectifiee(sortie);
            ComposeNoteFemininRegulier(sortie);
            ComposeNotePlurielRegulier(sortie);
            CompteNote(compteur);
            return;
        case 512: ComposeNoteFemininRegulier(sortie); return;
        default: break;
    }
    if (mot->ATrait(45) && EstEntre(c, 473, 527)) {
        EcrisGraphieRectifiee(mot, sortie, mode, true, c);
        ComposeNoteFin(sortie);
        return;
    }
    ComposeNoteGraphieRectifieeLaForme(sortie);
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    const TexteNote r = TexteNote::Copie(mot->DonneFormeVariante64(lu));
    // The parentheses exist only to set the description apart from the form. With code 480 and a
    // form, the note gives the form, then the description in parentheses; with an empty form the
    // description stands alone, without them.
    if (!r.EstVide()) {
        ComposeNoteForme(sortie, r.Donne());
        ComposeNoteParentheseOuvrante(sortie);
    }
    if (EstEntre(c, 473, 527))
        sortie.Ecris(DescriptionVariante(c));
    else
        ComposeNotePlusConforme(sortie);
    if (!r.EstVide()) ComposeNoteParentheseFermante(sortie);
    ComposeNoteEstRecommandee(sortie);
}

}  // namespace

void EcrisNotesGraphieRectifiee(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode, uint8_t optionA)
{
    if (mot == nullptr) return;
    const uint16_t c = mot->DonneValeurTrait(2678);
    const bool compact = mode == 2;
    if (!compact) {
        CompteNote(compteur);
        // This return leaves before the reset further down, so the counter keeps the note just
        // counted and no remark is written. In compact mode the lexeme goes through the general
        // path instead.
        if (mot->EstLexie(lexie::laisser)) {
            ComposeNoteRectifieLaisser(sortie);
            return;
        }
    }
    // The first group of traits that matches decides the note, and within this one 42 comes before
    // 31 and 31 before 20. In compact mode a word with only 31 or 20 gets just a full stop.
    if (mot->ATrait(42) || mot->ATrait(31) || mot->ATrait(20)) {
        if (mot->ATrait(42)) {
            EcrisGraphieRectifiee(mot, sortie, mode, false, c);
            ComposeNotePoint(sortie);
            if (!compact) ComposeNoteLigne(sortie);
        } else if (compact) {
            ComposeNotePoint(sortie);
        } else if (mot->ATrait(31)) {
            ComposeNoteAutreGraphie(sortie);
            EcrisFormeEtVariante(sortie, TexteNote::Valeur(mot, 31).Donne(), c);
            ComposeNoteFin(sortie);
        } else {
            ComposeNoteTitreFemininRectifie(sortie);
            EcrisFormeEtVariante(sortie, TexteNote::Valeur(mot, 20).Donne(), c);
            ComposeNoteFin(sortie);
        }
    } else if (mot->ATrait(22) || mot->ATrait(23)) {
        if (!compact) {
            if (mot->ATrait(22))
                ComposeNoteTitrePlurielRectifie(sortie);
            else
                ComposeNoteTitreFemininRectifie(sortie);
            EcrisFormesRectifiees(mot, sortie, TexteNote::Valeur(mot, 22).Donne(), TexteNote::Valeur(mot, 23).Donne());
            ComposeNoteFin(sortie);
        }
    } else if (mot->ATrait(1273)) {
        // Only a compact note with optionA leaves out these three codes; any other combination
        // writes the conjugation note.
        if (!(compact && optionA != 0 && (c == 496 || c == 499 || c == 514)))
            EcrisConjugaisonRectifiee(sortie, compact, c);
    } else if (!compact) {
        EcrisFormeRectifieeSelonCode(compteur, mot, sortie, mode, c);
    }
    // The remarks of the rectified spelling.
    if (compteur != nullptr) *compteur = 0;
    // After the reset, the notes counted above no longer show in the counter, which now counts the
    // remark traits of the range whatever their kind.
    for (uint16_t t = 347; t <= 365; ++t) {
        if (!mot->ATrait(t)) continue;
        CompteNote(compteur);
        if (!Lexie::EstTraitRemarque(t)) continue;
        const Remarque r(mot, t);
        if (r.sorte != kSorteRemarqueGraphieRectifiee) continue;
        sortie.Ecris(r.texte);
        ComposeNoteLigne(sortie);
    }
}
