/*
 * Composes the error notes and the usage notes of a word. EcrisNotesDErreur and EcrisNotesDUsage
 * are the entries: they test the word's traits, category and presentation mode, then call one
 * small function per note, in a fixed order that is the order of the text. These small functions
 * rely on the tests made by their caller and do not check for a null word. Texts pass through
 * TexteNote, a fixed-size copy that can outlive the word's working buffers. The counter and the
 * output buffer are shared along the whole path, and the spelling notes reached from
 * EcrisNotesDUsage set the counter back to 0.
 */
#include "engine/diagnostics/NotesUsageMot.h"

#include <initializer_list>

#include "base/text/TamponMemoire.h"
#include "engine/diagnostics/NotesRemarquesMot.h"
#include "engine/diagnostics/donnees/NotesUsageMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TablesMarques.h"

// The operations of the word under their names here: Mot::DonneTexteTrait
// (variant 2) and Mot::DonneSensTrait are Mot::CopieTexteTrait,
// Mot::DonneValeurTexteTrait is Mot::DonneTexteValeurTrait,
// Mot::DonneFormeMemorisee Mot::DonneFormeFigee, Mot::AMarqueDErreur
// Mot::ATrait56A58, Mot::ATraitSemantiqueDUnSens Mot::ATraitSemantiqueQualifie
// with no qualifier, Mot::ConstruisForme Mot::DonneFormeFlechieNominale,
// Mot_Verbe::DonneFormeCorrecte Mot_Verbe::FormeSelonMorpho, and
// MotAAnglicismeOuCalque is MotATrait105_110_106_109_107_108.

TexteNote TexteNote::DuTrait(const Mot* mot, uint16_t trait)
{
    // A null word gives the empty note that the callers test with EstVide.
    TexteNote t;
    if (mot != nullptr) mot->CopieTexteTrait(trait, t.monTexte, sizeof t.monTexte);
    return t;
}

TexteNote TexteNote::Copie(const char* texte)
{
    TexteNote t;
    if (texte == nullptr) return t;
    std::size_t n = 0;
    // One byte is kept for the final 0. A longer text is cut without notice: if the note held 8
    // bytes, at most 7 characters would be copied.
    while (n + 1 < sizeof t.monTexte && texte[n] != 0) {
        t.monTexte[n] = texte[n];
        ++n;
    }
    // A style byte cut from its letter goes with it.
    if (texte[n] != 0 && n > 0 && t.monTexte[n - 1] == '\v') --n;
    t.monTexte[n] = 0;
    return t;
}

TexteNote TexteNote::Valeur(Mot* mot, uint16_t trait)
{
    if (mot == nullptr) return TexteNote();
    // The value may be built in this local buffer, so it must be copied before the function
    // returns.
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    return Copie(mot->DonneTexteValeurTrait(trait, lu));
}

bool MotATraitSemantique1466(const Mot* mot)
{
    if (mot == nullptr) return false;
    // The trait held in one sense is enough by itself, unless the word also has 1645 in one sense.
    // The unqualified trait is not subject to that exception.
    return mot->ATraitSemantique(1466) ||
           (mot->ATraitSemantiqueQualifie(1466, 0) && !mot->ATraitSemantiqueQualifie(1645, 0));
}

bool MotEstLexie767OuTrait2678(const Mot* mot)
{
    // The lexeme is accepted even without trait 2678, because EcrisNotesGraphieRectifiee has a
    // sentence of its own for it.
    return mot != nullptr && (mot->EstLexie(lexie::laisser) || mot->ATrait(2678));
}

namespace {

// The canonical form in the spelling the settings prefer.
TexteNote Canonique(Mot* mot)
{
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    return TexteNote::Copie(mot->DonneFormeCanonique(mot->DonneOptionGraphie(), lu));
}

// The form as written.
TexteNote Ecrite(const Mot* mot)
{
    return TexteNote::Copie(mot->DonneFormeFigee());
}

bool UnSens(const Mot* mot, uint16_t code)
{
    return mot->ATraitSemantiqueQualifie(code, 0);
}

// The correct form of an erroneous verb form: the form of the reading's own
// morphology (empty for a reading that is not a verb reading).
TexteNote FormeCorrecteVerbe(Mot* mot)
{
    TexteNote t;
    auto* verbe = dynamic_cast<Mot_Verbe*>(mot);
    if (verbe == nullptr) return t;
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    int32_t longueur = 0;
    verbe->FormeSelonMorpho(lu, sizeof lu, &longueur);
    // A length that is zero, negative or too large for the buffer gives an empty note rather than
    // a cut form. After this test the final 0 below is sure to fall inside lu.
    if (longueur <= 0 || longueur >= static_cast<int32_t>(sizeof lu)) return t;
    lu[longueur] = 0;
    return TexteNote::Copie(lu);
}

// The word's form for its gender and number in the preferred spelling.
TexteNote FormeConstruite(Mot* mot)
{
    char lu[Mot::kTailleTamponTexte];
    lu[0] = 0;
    return TexteNote::Copie(
        mot->DonneFormeFlechieNominale(1, mot->DonneGenre(), mot->DonneNombre(), 0, mot->DonneOptionGraphie(), lu));
}

// The usage label of a register trait (113 to 149) or of a sensitive-word
// trait (307 to 335); null when the trait has none.
const char* LibelleUsage(uint16_t trait)
{
    const TablesMarques& t = DonneTablesMarques();
    // Each table starts at the first trait of its range: 113 and 307 read entry 0, 149 reads entry
    // 36 and 335 entry 28.
    if (trait >= 113 && trait <= 149) return t.usages.libelle[trait - 113];
    if (trait >= 307 && trait <= 335) return t.sensibles.libelle[trait - 307];
    return nullptr;
}

// "Emploi: label[ dans le sens de S]." for a usage trait with a label; a
// trait without one writes nothing.
void EcrisNoteEmploi(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint16_t trait)
{
    const char* libelle = LibelleUsage(trait);
    // The label is checked before counting, so a trait without one leaves both the counter and the
    // output untouched.
    if (libelle == nullptr) return;
    CompteNote(compteur);
    ComposeNoteEmploi(sortie, libelle);
    const TexteNote sens = TexteNote::DuTrait(mot, trait);
    if (!sens.EstVide()) ComposeNoteDansLeSensDe(sortie, sens.Donne());
    ComposeNoteFin(sortie);
}

// The levels of language (these lines count no note).
void EcrisNiveauxDeLangue(Mot* mot, bdx::TamponMemoire& sortie)
{
    // The three levels are independent, so a word may get several lines, in the order 165, 164,
    // 166. Each has one sentence for the word as a whole and another for a level tied to a sense,
    // chosen by whether the trait has a text.
    if (mot->ATrait(165)) {
        const TexteNote s = TexteNote::DuTrait(mot, 165);
        if (s.EstVide())
            ComposeNoteNiveauSoutenu(sortie);
        else
            ComposeNoteNiveauSoutenuSens(sortie, s.Donne());
    }
    if (mot->ATrait(164)) {
        const TexteNote s = TexteNote::DuTrait(mot, 164);
        if (s.EstVide())
            ComposeNoteNiveauFamilier(sortie);
        else if (mot->EstLexie(1037))
            ComposeNoteNiveauFamilierRepondant(sortie, s.Donne());
        else
            ComposeNoteNiveauFamilierSens(sortie, s.Donne());
    }
    if (mot->ATrait(166)) {
        const TexteNote s = TexteNote::DuTrait(mot, 166);
        if (s.EstVide())
            ComposeNoteNiveauTresFamilier(sortie);
        else
            ComposeNoteNiveauTresFamilierSens(sortie, s.Donne());
    }
}

}  // namespace

void EcrisNotesDErreur(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode)
{
    // Mode 15 has no error notes. In the other modes the tests below are independent, so one word
    // can get several notes.
    if (mot == nullptr || mode == 15) return;
    if (mot->ATrait(58)) EcrisNoteErreur(compteur, mot, sortie);
    if (mot->ATrait(111)) EcrisNoteImpropriete(compteur, mot, sortie);
    if (MotATrait105_110_106_109_107_108(mot)) EcrisNotesAnglicismeCalque(compteur, mot, sortie);
    if (mot->ATrait(57)) EcrisNoteToujoursSingulier(compteur, mot, sortie);
    // The callee narrows this further: it writes only in mode 2, and only when the trait has no
    // sense text.
    if (mot->ATrait(166)) EcrisNoteTresFamilier(compteur, mot, sortie, mode);
    if (mot->EstFormeFautive()) EcrisNoteFormeFautive(compteur, mot, sortie);
}

void EcrisNoteErreur(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    // This lexeme has a fixed sentence, so its trait text is not read and no abbreviation is
    // looked for.
    if (mot->EstLexie(265)) {
        ComposeNoteErreurParceque(sortie);
        return;
    }
    ComposeNoteErreurFormeCorrecte(sortie, TexteNote::DuTrait(mot, 58).Donne());
    const bool a337 = mot->ATrait(337);
    // Without a full form to add, the line is closed here. Otherwise the sentence goes on with
    // what the form abbreviates, and 337 is preferred when the word has both traits.
    if (!a337 && !mot->ATrait(338)) {
        ComposeNoteFin(sortie);
        return;
    }
    const TexteNote complete = TexteNote::Valeur(mot, a337 ? 337 : 338);
    if (mot->ATrait(380) || mot->ATrait(1302) || mot->ATraitSemantique(1703))
        ComposeNoteSymboleDe(sortie, complete.Donne());
    else
        ComposeNoteAbreviationDe(sortie, complete.Donne());
}

void EcrisNoteImpropriete(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    ComposeNoteImpropriete(sortie, TexteNote::DuTrait(mot, 111).Donne());
}

void EcrisNotesAnglicismeCalque(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    struct Anglicisme {
        uint16_t trait;
        void (*compose)(bdx::TamponMemoire&, const char*);
    };
    static constexpr Anglicisme kAnglicismes[] = {{105, &ComposeNoteAnglicisme},
                                                  {110, &ComposeNoteAnglicismeQuebec},
                                                  {106, &ComposeNoteAnglicismeTolere},
                                                  {109, &ComposeNoteAnglicismeSuggere}};
    // The anglicism traits exclude one another: the first found in table order is written and the
    // loop stops. The calques below are independent. A word with 105, 106 and 107 thus gets two
    // notes, for 105 and for 107.
    for (const Anglicisme& a : kAnglicismes)
        if (mot->ATrait(a.trait)) {
            CompteNote(compteur);
            a.compose(sortie, TexteNote::DuTrait(mot, a.trait).Donne());
            break;
        }
    if (mot->ATrait(107)) {
        CompteNote(compteur);
        ComposeNoteCalque(sortie, TexteNote::DuTrait(mot, 107).Donne());
    }
    if (mot->ATrait(108)) {
        CompteNote(compteur);
        ComposeNoteCalqueQuebec(sortie, TexteNote::DuTrait(mot, 108).Donne());
    }
}

void EcrisNoteToujoursSingulier(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    ComposeNoteToujoursSingulier(sortie, TexteNote::DuTrait(mot, 57).Donne());
}

void EcrisNoteTresFamilier(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint8_t mode)
{
    // A trait with a sense text is left to EcrisNiveauxDeLangue, which writes that sense.
    if (mode != 2 || !TexteNote::DuTrait(mot, 166).EstVide()) return;
    CompteNote(compteur);
    ComposeNoteTresFamilier(sortie);
}

void EcrisNoteFormeFautive(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    ComposeNoteEtiquetteErreur(sortie);
    const uint16_t categorie = mot->DonneCategorie();
    const uint16_t nombre = mot->DonneNombreLexie();
    // Verbs come first because their categories lie above 150 and would otherwise fall into the
    // next branch. Either of the two bits of 0x18 is enough; a verb form with neither goes on to
    // the tests by category.
    if ((mot->EstVerbe() || categorie == 205 || categorie == 206 || categorie == 208) &&
        (mot->DonneIndicateursFormeFautive() & 0x18) != 0) {
        ComposeNoteVerbeFautif(sortie, Ecrite(mot).Donne(), FormeCorrecteVerbe(mot).Donne());
    } else if (categorie < 42 || categorie > 150) {
        if (mot->EstLexie(lexie::quelqueAdverbe))
            ComposeNoteAdverbeSansS(sortie, Canonique(mot).Donne());
        else if (categorie == 35 && mot->FormeLexieContientEspace())
            ComposeNoteLocutionAdverbiale(sortie);
        else if (categorie == 35)
            ComposeNoteAdverbesInvariables(sortie);
        else
            ComposeNoteJamaisPluriel(sortie, Canonique(mot).Donne());
    } else if (categorie == 68 && nombre == 6) {
        // Traits 1215 and 1216 take the word out of the sentence on names of persons, but it may
        // still match the geographical traits that follow.
        if ((mot->ATraitSemantique(1726) || mot->ATraitSemantique(1783) || mot->ATrait(1213)) && !mot->ATrait(1215) &&
            !mot->ATrait(1216))
            ComposeNoteNomsPropresPersonnes(sortie);
        else if (mot->ATraitSemantique(1524) || mot->ATraitSemantique(1811) || mot->ATraitSemantique(1647) ||
                 mot->ATraitSemantique(1560))
            ComposeNoteNomsPropresGeographiques(sortie);
        else
            return;
    } else if (nombre == 6) {
        if (categorie == 51 && mot->ATraitSemantique(1547))
            ComposeNoteAdjectifCouleur(sortie);
        else if (categorie == 69)
            ComposeNoteNombreInvariable(sortie, Canonique(mot).Donne());
        else
            ComposeNoteEstInvariable(sortie, Canonique(mot).Donne());
    } else if (nombre == 4) {
        if (mot->EstLexie(lexie::Himalaya))
            ComposeNoteHimalaya(sortie);
        else
            ComposeNoteSansPluriel(sortie, Canonique(mot).Donne());
    } else if (mot->EstLexie(lexie::cheval)) {
        ComposeNotePlurielChevaux(sortie, Ecrite(mot).Donne());
    } else if (mot->EstLexie(lexie::journal)) {
        ComposeNotePlurielJournaux(sortie, Ecrite(mot).Donne());
    } else {
        // The general case sets the form as written against the form built for the same gender and
        // number.
        ComposeNoteFormeFautive(sortie, Ecrite(mot).Donne(), FormeConstruite(mot).Donne());
    }
    CompteNote(compteur);
}

void EcrisNotesDUsage(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, bool sansRegistres, uint8_t mode,
                      uint8_t optionA, uint8_t optionB)
{
    // The reset comes before the null test, so a null word leaves 0 in the counter.
    if (compteur != nullptr) *compteur = 0;
    if (mot == nullptr) return;
    const uint16_t categorie = mot->DonneCategorie();
    // 1. Elided and euphonic forms.
    if (mode != 14 && (mot->ATrait(1228) || mot->ATrait(19) || mot->ATrait(18)))
        EcrisNoteFormeElidee(compteur, mot, sortie);
    if (mode != 15) {
        // 2. Variants.
        if (mot->ATrait(45) && !mot->ATrait(1028) && !mot->ATrait(105) && !mot->ATrait(110) && !mot->ATrait(1180) &&
            categorie != 8 && !mot->ATrait56A58())
            EcrisNoteDeTrait(compteur, mot, sortie, 45, &ComposeNoteTitrePeutSEcrire, false);
        // 3. Rectified spelling.
        if (!mot->EstVerbe() && categorie != 205 && categorie != 208 && MotEstLexie767OuTrait2678(mot))
            EcrisNotesGraphieRectifiee(compteur, mot, sortie, mode, optionA);
    }
    // 4. City names, male and female equivalents.
    if (mode != 14) {
        // The city sentence needs 1524 and is withheld when the word has 1645 in one sense or 1811
        // at all.
        if (mot->ATraitSemantique(1524) && !UnSens(mot, 1645) && !mot->ATraitSemantique(1811))
            EcrisNoteGenreVilles(compteur, mot, sortie);
        if (mot->ATrait(48) || mot->ATrait(47)) EcrisNoteMaleFemelle(compteur, mot, sortie);
        if (mode == 15) return;
    }
    // 5. Element and collective noun.
    if (mot->ATrait(55) || mot->ATrait(54)) EcrisNoteElementCollectif(compteur, mot, sortie);
    // 6. Capitals of adjectives and nouns of the class 1641.
    if (mot->ATraitSemantique(1641) && (categorie == 51 || categorie == 45)) EcrisNoteMajuscule(compteur, mot, sortie);
    // 7. Registers.
    if (!sansRegistres) {
        for (uint16_t t = 113; t <= 149; ++t)
            if (mot->ATrait(t)) EcrisNoteEmploi(compteur, mot, sortie, t);
        // For the sensitive words the trait is not enough: the word must also bear the usage mark
        // for it. The registers above need only the trait.
        for (uint16_t t = 307; t <= 335; ++t)
            if (mot->ATrait(t) && mot->AMarqueDUsage(t)) EcrisNoteEmploi(compteur, mot, sortie, t);
        // Trait 2679 gates the three levels of language, which add lines but no count.
        if (mot->ATrait(2679)) EcrisNiveauxDeLangue(mot, sortie);
        // With 289 a single note covers both genders and takes in 290 itself; writing 290
        // separately as well would repeat it.
        if (mot->ATrait(289))
            EcrisNoteGenreSelonSens(compteur, mot, sortie);
        else
            EcrisNoteDeTrait(compteur, mot, sortie, 290, &ComposeNoteTitreFemininSens, true);
        EcrisNoteDeTrait(compteur, mot, sortie, 306, &ComposeNoteTitreMajusculeSens, true);
        EcrisNoteDeTrait(compteur, mot, sortie, 303, &ComposeNoteTitreMajusculeDefini, true);
        EcrisNoteDeTrait(compteur, mot, sortie, 304, &ComposeNoteTitreMajusculeLes, true);
    }
    // 8. Homophones and paronyms.
    EcrisHomophonesEtParonymes(compteur, mot, sortie);
    // 9. Confusions.
    for (uint16_t t : {74, 76, 80}) EcrisNoteDeTrait(compteur, mot, sortie, t, &ComposeNoteTitreConfusion, false);
    EcrisNoteDeTrait(compteur, mot, sortie, 75, &ComposeNoteTitreConfusionFeminin, false);
    EcrisNoteDeTrait(compteur, mot, sortie, 73, &ComposeNoteTitreConfusionParticipe, false);
    // 10. Elision.
    if (!mot->EstSansElision() && (mot->ATrait(1230) || mot->ATrait(1229) || mot->CommencePar('h')))
        EcrisNoteElision(compteur, mot, sortie);
    // 11. Prefixes.
    if (categorie == 2) EcrisNoteTraitDUnion(compteur, mot, sortie);
    // 12. Small or capital letter.
    if (mot->ATrait(1180) || mot->ATrait(1318)) EcrisNoteMinusculeMajuscule(compteur, mot, sortie);
    // 13. Apposition.
    if (mot->EstApposable() && categorie == 45 && !mot->ATrait(1137)) EcrisNoteApposition(compteur, mot, sortie);
    // 14. The auxiliary of a verb.
    if (mot->EstVerbe() && mot->ATrait(2666)) EcrisNoteAuxiliaire(compteur, mot, sortie);
    // 15. The remarks of the traits.
    const bool compact = mode == 2;
    const bool article = mode == 3;
    // Trait 345 is outside the loop's range and is written ahead of it. Since titresSeuls is
    // false, the full layout leaves the warnings to EcrisNotesDeSens.
    EcrisRemarqueTrait(compteur, mot, sortie, 345, compact, article, false, optionA != 0, optionB != 0);
    const bool formeVerbale = mot->EstFormeVerbale();
    for (uint16_t t = 347; t <= 365; ++t) {
        // For a verb form these traits are stopped before EcrisRemarqueTrait, so they are neither
        // written nor counted.
        if (formeVerbale && (t == 348 || t == 349 || (t >= 356 && t <= 362))) continue;
        EcrisRemarqueTrait(compteur, mot, sortie, t, compact, article, false, optionA != 0, optionB != 0);
    }
}

void EcrisNoteDeTrait(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie, uint16_t trait,
                      void (*titre)(bdx::TamponMemoire&), bool sens)
{
    // The trait is tested here, so callers can pass a whole list of traits without testing each
    // one. Nothing is counted or written for a missing trait.
    if (!mot->ATrait(trait)) return;
    // The lexeme keeps one text a trait: its sense for the sense-bound
    // notes, its replacement for the others.
    (void)sens;
    CompteNote(compteur);
    if (titre != nullptr) titre(sortie);
    ComposeNoteEspace(sortie);
    sortie.Ecris(TexteNote::DuTrait(mot, trait).Donne());
    // The text of 45 is closed by the line end alone; the other traits get a full stop first.
    if (trait != 45) ComposeNotePoint(sortie);
    ComposeNoteLigne(sortie);
}

void EcrisNoteFormeElidee(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    const uint16_t categorie = mot->DonneCategorie();
    // The three traits are tried in turn and at most one note is written. With 1228, a text on
    // trait 366 replaces the composed sentence entirely.
    if (mot->ATrait(1228)) {
        CompteNote(compteur);
        if (mot->ATrait(366)) {
            sortie.Ecris(TexteNote::DuTrait(mot, 366).Donne());
            ComposeNoteFin(sortie);
            return;
        }
        char lu[Mot::kTailleTamponTexte];
        lu[0] = 0;
        ComposeNoteFormeElidee(sortie, TexteNote::Copie(mot->DonneFormeElidee(lu)).Donne());
        // The mention of the singular is reserved for words with category 53 or 148, within the
        // range of categories 42 to 150.
        if (categorie >= 42 && categorie <= 150 && (mot->EstCategorie(53) || mot->EstCategorie(148)))
            ComposeNoteAuSingulier(sortie);
        ComposeNoteFin(sortie);
    } else if (mot->ATrait(19)) {
        CompteNote(compteur);
        ComposeNoteEuphoniqueMasculin(sortie, TexteNote::Valeur(mot, 19).Donne());
    } else if (mot->ATrait(18)) {
        CompteNote(compteur);
        ComposeNoteEuphoniqueFeminin(sortie, TexteNote::Valeur(mot, 18).Donne());
    }
}

void EcrisNoteGenreVilles(uint32_t* compteur, Mot* /*mot*/, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    ComposeNoteGenreVilles(sortie);
}

void EcrisNoteMaleFemelle(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    const bool animal = MotATraitSemantique1466(mot);
    // Only one equivalent is written, and 48 wins when the word has both traits. The animal
    // wording depends on MotATraitSemantique1466; lexeme 683 here and lexeme 800 below keep the
    // general wording even when that test holds.
    if (mot->ATrait(48)) {
        CompteNote(compteur);
        const TexteNote t = TexteNote::DuTrait(mot, 48);
        if (animal && !mot->EstLexie(683))
            ComposeNoteMale(sortie, t.Donne());
        else
            ComposeNoteEquivalentMasculin(sortie, t.Donne());
    } else if (mot->ATrait(47)) {
        CompteNote(compteur);
        const TexteNote t = TexteNote::DuTrait(mot, 47);
        if (animal && !mot->EstLexie(800))
            ComposeNoteFemelle(sortie, t.Donne());
        else
            ComposeNoteEquivalentFeminin(sortie, t.Donne());
    }
}

void EcrisNoteElementCollectif(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    if (mot->ATrait(55)) {
        CompteNote(compteur);
        ComposeNoteElement(sortie, TexteNote::DuTrait(mot, 55).Donne());
    }
    // Not an alternative to the test above: a word with both traits gets two notes.
    if (mot->ATrait(54)) {
        CompteNote(compteur);
        ComposeNoteNomCollectif(sortie, TexteNote::DuTrait(mot, 54).Donne());
    }
}

void EcrisNoteMajuscule(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    // The flag keeps the count to cases where a sentence was written; the line end follows in
    // every case.
    bool ecrite = true;
    if (mot->DonneCategorie() == 51)
        ComposeNoteMinusculeAdjectif(sortie);
    else if (mot->ATraitSemantique(1668))
        ComposeNoteMajusculePersonneLangue(sortie);
    else if (mot->EstNomPropreAdjectivable())
        ComposeNoteMajusculeNom(sortie);
    else
        ecrite = false;
    if (ecrite) CompteNote(compteur);
    ComposeNoteLigne(sortie);
}

void EcrisNoteGenreSelonSens(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    CompteNote(compteur);
    ComposeNoteGenreMasculinSens(sortie, TexteNote::DuTrait(mot, 289).Donne());
    // The feminine continues the same line, so the line is closed once, after both, and one note
    // is counted.
    if (mot->ATrait(290)) ComposeNoteEtFemininSens(sortie, TexteNote::DuTrait(mot, 290).Donne());
    ComposeNoteFin(sortie);
}

void EcrisNoteElision(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    // A ban on elision outranks an optional one, and the initial h is used only when neither trait
    // settles the matter.
    if (mot->ATrait(1230)) {
        EcrisNoteElisionInterdite(compteur, mot, sortie);
    } else if (mot->ATrait(1229)) {
        CompteNote(compteur);
        ComposeNoteElisionFacultative(sortie);
    } else if (mot->CommencePar('h')) {
        CompteNote(compteur);
        ComposeNoteElisionObligatoire(sortie);
    }
}

void EcrisNoteElisionInterdite(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    if (mot->CommencePar('h')) {
        CompteNote(compteur);
        ComposeNoteElisionInterdite(sortie);
        // The mention of the h is dropped when the word has 1674 or 1672 in one sense.
        if (!UnSens(mot, 1674) && !UnSens(mot, 1672)) ComposeNoteHAspire(sortie);
        ComposeNoteFin(sortie);
    } else if (mot->CommenceParVoyelle(nullptr) && !mot->CommencePar('y')) {
        CompteNote(compteur);
        if (mot->ATraitSemantique(1674) || mot->ATraitSemantique(1672))
            ComposeNoteElisionInterditeSAgitDeVoyelle(sortie);
        else
            ComposeNoteElisionInterditeCommenceParVoyelle(sortie);
    }
}

void EcrisNoteTraitDUnion(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    // Trait 991 outranks 972, and a prefix with neither gets no note.
    if (mot->ATrait(991)) {
        CompteNote(compteur);
        ComposeNoteTraitDUnionRequis(sortie);
    } else if (mot->ATrait(972)) {
        CompteNote(compteur);
        ComposeNoteSansTraitDUnion(sortie);
        // The exception for a clash of vowels can arise only when the prefix itself ends in a
        // vowel.
        if (mot->FinitParVoyelle()) ComposeNoteSaufConflitVoyelles(sortie);
        ComposeNoteFin(sortie);
    }
}

void EcrisNoteMinusculeMajuscule(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    if (mot->ATrait(1180)) return;
    CompteNote(compteur);
    // With 1318, either 1131 or 1420 leaves the sentence out, while the note stays counted.
    if (!mot->ATrait(1318) || (!mot->ATrait(1131) && !mot->ATrait(1420))) ComposeNoteMinusculeOuMajuscule(sortie);
}

void EcrisNoteApposition(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    auto a = [mot](std::initializer_list<uint16_t> traits) {
        for (uint16_t t : traits)
            if (mot->ATrait(t)) return true;
        return false;
    };
    CompteNote(compteur);
    ComposeNoteApposition(sortie);
    // The sentence is built from two separate choices read from overlapping traits. For example,
    // 1150 gives the "AvecUn" part and then the two plurals, 1138 gives "AvecOuSans" and then the
    // plural that is always used, and a word with none of the listed traits gets "Sans" and the
    // invariable ending.
    if (a({1150, 1135}))
        ComposeNoteAppositionAvecUn(sortie);
    else if (a({1136, 1139, 1138, 1140}))
        ComposeNoteAppositionAvecOuSans(sortie);
    else
        ComposeNoteAppositionSans(sortie);
    ComposeNoteAppositionSuite(sortie);
    if (a({1132, 1150, 1136}))
        ComposeNoteAppositionDeuxPluriels(sortie);
    else if (a({1134, 1135}))
        ComposeNoteAppositionPlurielFacultatif(sortie);
    else if (a({1141, 1151, 1138}))
        ComposeNoteAppositionToujoursPluriel(sortie);
    else
        ComposeNoteAppositionInvariable(sortie);
    ComposeNoteFin(sortie);
}

void EcrisNoteAuxiliaire(uint32_t* compteur, Mot* mot, bdx::TamponMemoire& sortie)
{
    const bool a2667 = mot->ATrait(2667);
    const bool a2668 = mot->ATrait(2668);
    // Trait 2666 brought the call, but the sentence needs one of 2667, 2668 or 2669; without them
    // nothing is written or counted. The last branch below can therefore take 2669 as given.
    if (!a2667 && !a2668 && !mot->ATrait(2669)) return;
    CompteNote(compteur);
    ComposeNoteAuxiliaire(sortie);
    // When several of these traits are present, 2667 wins over 2668, and 2668 over 2669.
    if (a2667)
        ComposeNoteAuxiliaireActionEtat(sortie);
    else if (a2668)
        ComposeNoteAuxiliaireAvoirSurtout(sortie);
    else
        ComposeNoteAuxiliaireEtreSurtout(sortie);
}
