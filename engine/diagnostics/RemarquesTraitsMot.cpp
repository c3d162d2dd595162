/*
 * Turns the usage traits of one word into remarks, through a fixed series of steps started by
 * SignaleRemarquesDUsageMot. A step looks for its trait codes, checks what the word and sentence
 * allow, composes a text and files a detection. The word, its link, the flag tout and two
 * suppression flags travel together in an Appel that the steps only read. Some steps share one
 * text context, which has to be emptied between them, and the others make their own. Anglicisme
 * and Registres can end the series early. Setting tout bypasses the sentence filter and many of
 * the gender, number and tense tests.
 */
#include "engine/diagnostics/RemarquesTraitsMot.h"

#include <cstring>
#include <initializer_list>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/FiltreRemarquesUsage.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/diagnostics/donnees/RemarquesTraitsMot.h"
#include "engine/lexicon/Lexie.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RemarquesUsage.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TablesMarques.h"
#include "engine/words/contexte/typContexte.h"

// The operations of the word under their names here: Mot::EstFormeComposee
// (on the entry form) is Mot::FormeLexieContientSeparateur; Mot::DonneSensTrait
// and Mot::DonneTexteTrait (the replacement text) are Mot::CopieTexteTrait.

namespace {

constexpr int32_t kTailleTexte = Mot::kTailleTamponTexte;
// The free texts of the remark traits are read into a buffer of this size.
constexpr int32_t kTailleTexteLibre = 256;

// A text of the lexeme for a code, empty when it has none.
struct Texte {
    char octets[kTailleTexte];
    // The buffer is not cleared beforehand, so Present relies on CopieTexteTrait leaving an empty
    // string when the code has no text. Donne points into this object and is valid only as long as
    // it lives.
    Texte(const Mot* mot, uint16_t code) { mot->CopieTexteTrait(code, octets, sizeof octets); }
    bool Present() const { return octets[0] != 0; }
    const char* Donne() const { return octets; }
};

// The definition of the word (the gloss of its sense), null when it has
// none.
const char* Definition(const Mot* mot)
{
    const char* d = mot->DonneQualificatifSens();
    // An empty gloss is turned into null, so callers need to test the pointer alone.
    return d != nullptr && d[0] != 0 ? d : nullptr;
}

// The state of one call: the word, its link, the flag T and the two
// suppression flags of the link.
struct Appel {
    Mot* mot;
    const typLien* lien;
    bool tout;
    bool s1 = false;
    bool s2 = false;

    Appel(Mot* m, const typLien* l, bool t) : mot(m), lien(l), tout(t)
    {
        SArbre* noeud = l != nullptr ? l->monNoeud : nullptr;
        // Without a link or a node both flags stay false, so a word examined outside a tree is not
        // suppressed.
        if (noeud == nullptr) return;
        // Both flags are read once here, so the steps of one call work from the same values.
        s1 = (l->mesDrapeaux & 0x1) != 0 || noeud->AUnFilsMarque();
        s2 = (l->mesDrapeaux & 0x40) != 0 || noeud->AFilsDrapeau40();
    }
    SArbre* Noeud() const { return lien != nullptr ? lien->monNoeud : nullptr; }
    // F(code, s): T, or the filter of the sentence.
    bool F(uint16_t code, bool sens) const { return tout || RemarqueDUsageEstASignalerSelon(code, sens, 0, lien); }
    bool Trait(uint16_t code) const { return mot->ATrait(code); }
    // The entry is a multi-word expression.
    bool Expression() const { return mot->FormeLexieContientSeparateur(); }
    uint16_t Genre() const { return mot->DonneGenre(); }
    uint16_t Nombre() const { return mot->DonneNombre(); }
};

// "Le mot [W] doit être remplacé par R, car il" (or the expression's
// wording).
void ComposeRemplacement(typContexte& c, const Appel& a, const char* remplacement)
{
    if (a.Expression())
        ComposeRemplacementExpression(c, a.mot, remplacement);
    else
        ComposeRemplacementMot(c, a.mot, remplacement);
}

// The replacement remark of a code (an impropriety, a calque, a
// pleonasm), as a correction with the code's ending; nothing without a text.
void SignaleRemplacement(const Appel& a, typContexte& c, uint16_t code)
{
    const Texte r(a.mot, code);
    // The text is tested before anything is composed, so a missing one leaves the context as it
    // was received.
    if (!r.Present()) return;
    ComposeRemplacement(c, a, r.Donne());
    SignaleRemarqueDUsage(a.mot, code, true, &c, true, true, false);
}

void Signale(Mot* mot, const ValeursDetection& v, typContexte& c)
{
    mot->SignaleDetectionListe1(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

// 1. The impropriety to replace (trait 111).
void ImproprieteRemplacee(const Appel& a, typContexte& c)
{
    // Neither the sentence filter nor the suppression flags are asked here, unlike the calque and
    // pleonasm steps: the trait and the setting decide.
    if (a.Trait(111) && !EstTolereeParReglageTelQuel(a.mot)) SignaleRemplacement(a, c, 111);
}

// 2. The impropriety of one sense (291, 292, 294, 305).
void ImproprieteDeSens(const Appel& a, typContexte& c)
{
    if (a.s1 || a.s2) return;
    uint16_t code = 0;
    const char* fragment = "";
    // The first branch that matches decides. A singular word carrying both 291 and 292 fails the
    // plural test, takes 292 and gets «au singulier»; with tout set, the same word stops at 291.
    // Code 305 comes before them and adds no fragment.
    if (a.Trait(305)) {
        code = 305;
    } else if (a.Trait(291) && (a.tout || a.Nombre() == 2)) {
        code = 291;
        fragment = ", au pluriel,";
    } else if (a.Trait(292) && (a.tout || a.Nombre() == 1)) {
        code = 292;
        fragment = ", au singulier,";
    } else if (a.Trait(294) && a.mot->DonneCategorie() == 208) {
        code = 294;
        fragment = ", au participe passé,"_mr;
    } else {
        return;
    }
    if (!a.F(code, true)) return;
    const Texte m(a.mot, code);
    // Without a text there is no replacement to offer, so the remark only says that the use
    // depends on the sense.
    if (!m.Present()) {
        ComposeImproprieteSelonSens(c, a.mot);
        SignaleRemarqueDUsage(a.mot, code, true, &c, false, true, false);
        return;
    }
    if (const char* d = Definition(a.mot))
        ComposeImproprieteDeSensDefinie(c, a.mot, d, fragment, m.Donne());
    else
        ComposeImproprieteDeSens(c, fragment, m.Donne(), a.mot);
    SignaleRemarqueDUsage(a.mot, code, false, &c, true, true, false);
}

// 3. The forbidden agreement (traits 56, 57).
void AccordInterdit(const Appel& a)
{
    if (!a.Trait(56) && !a.Trait(57)) return;
    typContexte c;
    // A word carrying both traits gets the remark of 56 alone.
    if (a.Trait(56)) {
        ComposeAccordInterdit(c);
        Signale(a.mot, kAccordInterdit, c);
    } else if (a.Trait(57)) {
        ComposeAccordInterditSelonSens(c);
        Signale(a.mot, kAccordInterditSelonSens, c);
    }
}

// The first code of the list that the word carries, 0 when none.
uint16_t PremierPorte(const Appel& a, std::initializer_list<uint16_t> codes, bool filtre)
{
    // The order of the list is the priority. With filtre set, a code that the sentence filter
    // refuses is passed over and the next one is tried.
    for (uint16_t code : codes)
        if (a.Trait(code) && (!filtre || a.F(code, false))) return code;
    return 0;
}

// 4. The anglicism to replace; false when the call ends here.
bool Anglicisme(const Appel& a, typContexte& c)
{
    if (PremierPorte(a, {105, 110, 106, 109}, true) == 0) return true;
    if (EstAnglicismeAvecVariante(a.mot)) return false;
    // This list and the one for pourMot differ in the rank of 106 and 110. For a word carrying
    // both, with the filter accepting both, the text is read from 110 and the replacement word
    // from 106.
    const uint16_t premier = PremierPorte(a, {105, 110, 106, 109}, true);
    const Texte r(a.mot, premier);
    const uint16_t pourMot = PremierPorte(a, {105, 106, 110, 109}, true);
    Mot* remplacant = a.mot->DonneMotRemplacement(pourMot, nullptr);
    const bool marque = EstMarqueDeposee(a.mot);
    // A replacement word for an entry that is not a registered trademark ends this step without a
    // remark, but the series goes on.
    if (remplacant != nullptr && !marque) return true;
    // Past the return above, a replacement word implies a trademark, so both arms amount to
    // !marque.
    const bool correction = remplacant != nullptr ? false : !marque;
    if (!r.Present()) return true;
    uint16_t code = 0;
    if (a.Trait(106)) {
        code = 106;
        ComposeAnglicismeQuebec(c, r.Donne(), a.mot);
    } else if (a.Trait(109)) {
        code = 109;
        ComposeAnglicismeSuggere(c, r.Donne(), a.mot);
    } else {
        code = a.Trait(110) ? 110 : 105;
        // The pieces are appended in call order: the Quebec prefix, the trademark prefix, the
        // replacement sentence, then its ending.
        if (code == 110) ComposePrefixeQuebec(c);
        if (marque) ComposePrefixeMarqueDeposee(c);
        ComposeRemplacement(c, a, r.Donne());
        ComposeFinAnglicisme(c);
    }
    SignaleRemarqueDUsage(a.mot, code, correction, &c, false, true, false);
    return true;
}

// 5. The calque to replace (107, else 108).
void Calque(const Appel& a, typContexte& c)
{
    uint16_t code = 0;
    // If the filter refuses 107, code 108 still gets its chance.
    if (a.Trait(107) && a.F(107, false))
        code = 107;
    else if (a.Trait(108) && a.F(108, false))
        code = 108;
    else
        return;
    // As in Anglicisme, a code that supplies a replacement word raises nothing here. The text is
    // checked before the Quebec prefix is written.
    if (!Texte(a.mot, code).Present() || a.mot->DonneMotRemplacement(code, nullptr) != nullptr) return;
    if (code == 108) ComposePrefixeQuebec(c);
    SignaleRemplacement(a, c, code);
}

// 6. The anglicism of meaning (a false friend).
void AnglicismeDeSens(const Appel& a)
{
    if (a.s1 || a.s2) return;
    // The filter is not asked during this search, so the first code carried is final: a word with
    // 150 and 159 takes 150, and if the filter then refuses 150, code 159 is not tried.
    const uint16_t f = PremierPorte(a, {150, 151, 152, 153, 154, 161, 159, 162, 163, 160}, false);
    if (f == 0) return;
    const bool restreint = f == 152 || f == 162 || f == 153 || f == 163 || f == 154;
    if (!a.tout) {
        if (!a.F(f, true)) return;
        // Gender and number are tested as bits: a gender of 3 passes (3 & 1 = 1) where 2 fails,
        // and a number of 3 passes (3 & 2 = 2) where 1 fails.
        if ((f == 152 || f == 162) && (a.Genre() & 1) == 0) return;
        if ((f == 153 || f == 163) && (a.Nombre() & 2) == 0) return;
        if (f == 154 && a.mot->DonneCategorie() != 208) return;
    }
    // Form 129 is used only when one of the restrictions above was really checked on this word;
    // with tout set they were skipped, so form 130 is used.
    const uint8_t forme = !a.tout && restreint ? 129 : 130;
    const Texte m(a.mot, f);
    const char* d = Definition(a.mot);
    typContexte c;
    if (f == 159 || f == 161 || f == 162 || f == 163) ComposePrefixeQuebec(c);
    // With neither a text nor a definition only a general warning can be given. Otherwise the
    // definition, when there is one, leads the message and the text completes it.
    if (!m.Present() && d == nullptr) {
        ComposeSensPrenezGarde(c);
        c.AjouteMot(a.mot, forme);
        ComposeSensPrenezGardeFin(c);
    } else {
        if (d != nullptr)
            ComposeSensEnFrancais(c);
        else
            ComposeSensAttention(c);
        c.AjouteMot(a.mot, forme);
        if (d != nullptr) {
            ComposeSensSignifie(c, d);
            // Code 160 keeps its own wording with or without a text; the text only adds the French
            // equivalent in the middle.
            if (f == 160) {
                ComposeSensTraduitLitteralement(c);
                if (m.Present()) ComposeSensEquivalentFrancais(c, m.Donne());
                ComposeSensConsultez(c);
            } else if (m.Present()) {
                ComposeSensElleConstitue(c, m.Donne());
            } else {
                ComposeSensPrenezGardeSens(c);
            }
        } else {
            // The definition is null here, so the first test guarantees that m holds a text.
            ComposeSensConstitue(c, m.Donne());
        }
    }
    // The table is indexed from code 113: code 150 reads entry 37 and code 163 entry 50. A code
    // below 113 added to the list above would index before its start.
    const uint16_t numero = DonneTablesMarques().usages.noGravite0[f - 113];
    a.mot->SignaleDetectionListe1(36, 0, numero, &c, a.mot->EstLexie(1175) ? 278 : 274, 1, 0);
}

// 7. The pleonasm to replace (trait 112).
void Pleonasme(const Appel& a, typContexte& c)
{
    // Only the first suppression flag counts here; the second does not hold back a pleonasm.
    if (a.Trait(112) && !a.s1 && a.F(112, false)) SignaleRemplacement(a, c, 112);
}

// 8. The gender that depends on the sense (289 feminine, 290 masculine).
void GenreSelonSens(const Appel& a, typContexte& c)
{
    if (a.s1 || a.s2) return;
    // With tout set, a word carrying both traits is handled as 289, since the feminine case is
    // decided first. Without it, the gender of the word must match the trait.
    const bool feminin = a.Trait(289) && (a.tout || a.Genre() == 2);
    if (!feminin && !(a.Trait(290) && (a.tout || a.Genre() == 1))) return;
    const Texte m(a.mot, feminin ? 289 : 290);
    if (!m.Present()) {
        ComposeGenreSelonSens(c, a.mot);
        Signale(a.mot, kGenreSelonSens, c);
    } else if (feminin) {
        // The names cross: a word taken as feminine gets the masculine text, and one taken as
        // masculine gets the feminine text.
        ComposeGenreSelonSensMasculin(c, a.mot, m.Donne());
        Signale(a.mot, kGenreSelonSensMasculin, c);
    } else {
        ComposeGenreSelonSensFeminin(c, a.mot, m.Donne());
        Signale(a.mot, kGenreSelonSensFeminin, c);
    }
}

// A free note: the remark text of the trait as the whole message (type 4,
// gravity 1); nothing without a text.
void NoteLibre(const Appel& a, uint16_t trait, uint16_t numero, int32_t categorie)
{
    char texte[kTailleTexteLibre];
    int32_t sorte = 0;
    a.mot->DonneRemarqueTrait(trait, texte, sizeof texte, &sorte);
    // The trait alone is not enough: an empty text would give an empty message, so nothing is
    // filed.
    if (texte[0] == 0) return;
    typContexte c;
    c.AjouteTexte(texte);
    a.mot->SignaleDetectionListe1(4, 1, numero, &c, categorie, 1, 0);
}

bool EstPreposition5(Mot* mot, void* /*argument*/)
{
    return mot->DonneCategorie() == 5;
}

// 9. The free usage note (trait 365).
void NoteDUsage(const Appel& a)
{
    Mot* w = a.mot;
    if (!a.Trait(365) || a.s1 || a.s2 || w->DonneCategorie() == 176) return;
    // Lexeme 586 gets no note when the search forward finds a word of category 5.
    if (w->EstLexie(586) && w->ChercheMotSuivant(&EstPreposition5, nullptr) != nullptr) return;
    if (EstTolereeParReglageTelQuel(w) || EstTolereeParReglageSymbole(w)) return;
    int32_t categorie = 740;
    if (w->EstLexie(1090)) {
        categorie = 293;
    } else if (w->EstLexie(1161)) {
        // Category 740 stays when none of these branches applies. For instance 337 without 345
        // keeps 740, whereas 337 with 345, or none of 337 to 339, gives 125 (582 for a word of
        // category 180). Trait 346 or category 197 brings it back to 740.
        categorie = 225;
    } else if ((a.Trait(345) || (!a.Trait(337) && !a.Trait(338) && !a.Trait(339))) && !a.Trait(346) &&
               w->DonneCategorie() != 197) {
        categorie = w->DonneCategorie() == 180 ? 582 : 125;
    }
    // Read past the checks above, which need no text.
    char texte[kTailleTexteLibre];
    int32_t sorte = 0;
    w->DonneRemarqueTrait(365, texte, sizeof texte, &sorte);
    if (texte[0] == 0) return;
    typContexte c;
    c.AjouteTexte(texte);
    w->SignaleDetectionListe1(4, 1, 485, &c, categorie, 1, 0);
}

// 10. The free notes by number and gender.
void NotesSelonGenreNombre(const Appel& a)
{
    // This note is read before the suppression test, so a marked node still gets it.
    if (a.Trait(363)) NoteLibre(a, 363, 485, 121);
    if (a.s1) return;
    // The tests are independent, so one word can receive several notes: a feminine plural with 350
    // and 352 gets both. The flag tout does not lift the number test of 351 or the gender test of
    // 353.
    if (a.Trait(351) && a.Nombre() == 1) NoteLibre(a, 351, 485, 125);
    if (a.Trait(350) && (a.tout || a.Genre() == 2)) NoteLibre(a, 350, 485, 125);
    if (a.Trait(352) && (a.tout || a.Nombre() == 2)) NoteLibre(a, 352, 485, 125);
    if (a.Trait(353) && (a.tout || a.Nombre() == 2) && a.Genre() == 1) NoteLibre(a, 353, 485, 125);
}

// 11. The free note with a value (trait 364).
void NoteAvecValeur(const Appel& a)
{
    // The filter is asked about code 136, the Quebec use, and not about 364 itself.
    if (!a.Trait(364) || a.s1 || a.s2 || !a.F(136, false)) return;
    char texte[kTailleTexteLibre];
    int32_t valeur = 0;
    a.mot->DonneRemarqueTrait(364, texte, sizeof texte, &valeur);
    if (texte[0] == 0) return;
    typContexte c;
    c.AjouteTexte(texte);
    // The value stored with the trait chooses the detection number: 63 gives 264, any other value
    // gives 262.
    a.mot->SignaleDetectionListe1(4, 1, valeur == 63 ? 264 : 262, &c, 662, 1, 0);
}

// 12. The usual number (430 plural, 426 singular).
void NombreUsuel(const Appel& a)
{
    if (a.s1) return;
    // The plural remark needs a singular word even with tout set, while the singular remark
    // accepts any number then.
    const bool pluriel = a.Trait(430) && a.Nombre() == 1;
    if (!pluriel && !(a.Trait(426) && (a.tout || a.Nombre() == 2))) return;
    // A quantifier or a cardinal determiner, as in «trois», calls for the plural itself, so a
    // counted word is left alone. The exemption hangs on trait 426 and not on the remark chosen,
    // so it also covers a word carrying both traits.
    if (a.Trait(426)) {
        SArbre* noeud = a.Noeud();
        SArbre* determinant = noeud != nullptr ? noeud->DonneFilsGaucheDeFonction(fonction::determinant) : nullptr;
        if (noeud != nullptr && noeud->DonneFilsGaucheDeFonction(fonction::quantifieur) != nullptr) return;
        if (determinant != nullptr && determinant->EstCardinal()) return;
    }
    typContexte c;
    if (pluriel) {
        ComposeNombreUsuelPluriel(c, a.mot);
        Signale(a.mot, kNombreUsuelPluriel, c);
    } else {
        ComposeNombreUsuelSingulier(c, a.mot);
        Signale(a.mot, kNombreUsuelSingulier, c);
    }
}

// The gender that step 13 compares: a proper noun's determiner's, else the
// word's own.
bool AGenre(const Appel& a, uint16_t genre)
{
    if (a.mot->DonneCategorie() != 68) return a.Genre() == genre;
    SArbre* noeud = a.Noeud();
    SArbre* determinant = noeud != nullptr ? noeud->DonneFilsGaucheDeFonction(fonction::determinant) : nullptr;
    // A proper noun without a determiner matches neither gender, so the gender it carries in the
    // lexicon is not used.
    if (determinant == nullptr) return false;
    uint8_t g = 0;
    uint8_t n = 0;
    DonneServicesReglesPhrase().DonneGenreNombreNoeud(determinant, g, n);
    return g == genre;
}

// 13. The usual gender (425 feminine, 424 masculine).
void GenreUsuel(const Appel& a)
{
    if (a.s1) return;
    // A remark needs the usual gender to differ from the one used: 425, usually feminine, is
    // compared with gender 1, and 424, usually masculine, with gender 2. The flag tout lifts the
    // comparison for 424 only.
    if (!(a.Trait(425) && AGenre(a, 1)) && !(a.Trait(424) && (a.tout || AGenre(a, 2)))) return;
    const bool feminin = a.Genre() == 1 && a.Trait(425);
    const char* usage =
        a.mot->EstLexie(403) ? " dans l’usage (mais l’Académie française préconise encore le masculin)"_mr : "";
    typContexte c;
    if (feminin) {
        ComposeGenreUsuelFeminin(c, a.mot, usage);
        Signale(a.mot, kGenreUsuelFeminin, c);
    } else {
        ComposeGenreUsuelMasculin(c, a.mot, usage);
        Signale(a.mot, kGenreUsuelMasculin, c);
    }
}

// 14. The Quebec gender (trait 275).
void GenreQuebec(const Appel& a)
{
    if (!a.Trait(275) || a.s1 || !a.F(136, false)) return;
    // Here the stored value and the gender must go together: 2241 with gender 1, or 2242 with
    // gender 2. A crossed pair such as 2241 with gender 2 raises nothing.
    const uint16_t valeur = a.mot->DonneValeurTrait(275);
    typContexte c;
    if (valeur == 2241 && a.Genre() == 1) {
        ComposeGenreQuebecMasculin(c, a.mot);
        Signale(a.mot, kGenreQuebecMasculin, c);
    } else if (valeur == 2242 && a.Genre() == 2) {
        ComposeGenreQuebecFeminin(c, a.mot);
        Signale(a.mot, kGenreQuebecFeminin, c);
    }
}

// 15. The rare form.
void FormeRare(const Appel& a)
{
    if (a.s1 || a.s2 || a.mot->EstLexie(836)) return;
    // This test guards the two that follow: without one of its three traits neither is run, and
    // only 1225 can still bring a remark.
    const bool rare = MotATrait1223Ou1224Ou1227(a.mot);
    const bool premier = rare && EstFormeRare(a.mot);
    const bool second = rare && EstFormeRareSelonGenreNombre(a.mot);
    if (!premier && !second && !a.Trait(1225)) return;
    typContexte c;
    // The cases run from the most specific to the least, and one remark at most is raised. Trait
    // 1225 speaks only when both tests failed.
    if (premier && second) {
        ComposeFormeRareDeuxTests(c, a.mot);
        Signale(a.mot, kFormeRareDeuxTests, c);
    } else if (premier) {
        ComposeFormeRare(c, a.mot);
        Signale(a.mot, kFormeRare, c);
    } else if (second) {
        ComposeFormeRareSelonGenreNombre(c, a.mot);
        Signale(a.mot, kFormeRareSelonGenreNombre, c);
    } else {
        ComposeFormeRareParTrait(c, a.mot);
        Signale(a.mot, kFormeRareParTrait, c);
    }
}

// Both loops of Registres follow this order, so it is also the order of the remarks for a word
// with several registers.
constexpr uint16_t kRegistres[] = {164, 165, 166};

// The combined Quebec-and-register remark of register i (step 18).
void QuebecEtRegistre(const Appel& a, uint16_t i)
{
    Mot* w = a.mot;
    const char* d = Definition(w);
    const Texte ms(w, i);
    const Texte mq(w, 136);
    // For each side at most one of the two flags is true: «sens» when the code has a text,
    // «simple» when it has none. Both false means that the filter refused that side. A Quebec use
    // without a text and a register with one give qSimple and rSens.
    const bool qSens = mq.Present() && a.F(136, true);
    const bool qSimple = !mq.Present() && a.F(136, false);
    const bool rSens = ms.Present() && a.F(i, true);
    const bool rSimple = !ms.Present() && a.F(i, false);
    // With the Quebec side refused, the register is handled as for a word without trait 136.
    if (!qSens && !qSimple) {
        if (rSens || rSimple) SignaleRemarqueDeRegistre(w, i, false, a.lien, a.tout);
        return;
    }
    // Each register has its own code for the pair: 164 gives 147, 165 gives 146 and 166 gives 148.
    // It is used only if both sides passed the filter.
    const uint16_t codeRegistre = i == 164 ? 147 : i == 166 ? 148 : 146;
    typContexte c;
    if (d != nullptr) ComposeDefinition(c, w, d);
    // The lead of the sentence: "Il" / "il" after the definition, else the
    // word.
    auto tete = [&](const char* pronom) {
        if (d != nullptr)
            c.AjouteTexte(pronom);
        else
            c.AjouteMot(w, 130);
    };
    const char* registre = i == 164   ? "de la langue familière"_mr
                           : i == 166 ? "de la langue très familière"_mr
                                      : "d’un style soutenu"_mr;
    if (rSens || rSimple) {
        // Neither side has a text, so only the subject is written here; the statement itself has
        // to come from SignaleRemarqueDUsage for the combined code.
        if (qSimple && rSimple) {
            tete("Il");
            SignaleRemarqueDUsage(w, codeRegistre, true, &c, true, true, false);
            return;
        }
        if (qSimple) {
            tete("Il");
            ComposeQuebecDePlusRegistre(c, ms.Donne(), registre);
            SignaleRemarqueDUsage(w, codeRegistre, false, &c, false, true, false);
            return;
        }
        if (rSimple) {
            tete("Il");
            ComposeRegistreDePlusQuebec(c,
                                        i == 164   ? "familière"_mr
                                        : i == 166 ? "très familière"_mr
                                                   : "de style soutenu",
                                        mq.Donne());
            SignaleRemarqueDUsage(w, codeRegistre, false, &c, false, true, false);
            return;
        }
        // The mixed cases have returned, so both sides have a text from here on. The register's
        // sense opens the sentence, hence the small «il» afterwards.
        ComposeAuSensDeTexte(c, ms.Donne());
        if (i == 165 && d != nullptr) {
            c.AjouteTexte("il");
            SignaleRemarqueDUsage(w, codeRegistre, false, &c, true, true, false);
            return;
        }
        if (i == 165)
            c.AjouteMot(w, 130);
        else
            tete("il");
        ComposeRegistreSensDePlusQuebec(c,
                                        i == 164   ? "relève de la langue familière"_mr
                                        : i == 166 ? "constitue une expression très familière"_mr
                                                   : "relève d’un style soutenu"_mr,
                                        mq.Donne());
        SignaleRemarqueDUsage(w, codeRegistre, false, &c, false, true, false);
        return;
    }
    // The filter refused the register, so the remark falls back to the plain code 136 in place of
    // the combined one.
    if (qSimple) {
        tete("Il");
        SignaleRemarqueDUsage(w, 136, true, &c, true, true, false);
        return;
    }
    ComposeAuSensDeTexte(c, mq.Donne());
    tete("il");
    SignaleRemarqueDUsage(w, 136, false, &c, true, true, false);
}

// 17 and 18: the old usage and the registers; false when the call ends here.
bool Registres(const Appel& a)
{
    Mot* w = a.mot;
    bool registresFaits = false;
    if (a.Trait(149) && a.F(149, false)) {
        // Without trait 2679 the old usage gets a remark of its own and the registers are handled
        // in the loop further down. With it, the registers are raised here in their combined form
        // and that loop is skipped.
        if (!a.Trait(2679) || (!a.tout && EstLexie830AvecNomSemantique1511(a.lien))) {
            SignaleMotVieilli(w);
        } else {
            registresFaits = true;
            bool vieilli = false;
            bool tousAvecSens = true;
            for (uint16_t code : kRegistres) {
                if (!a.Trait(code)) continue;
                const bool leve = SignaleRemarqueDeRegistre(w, code, true, a.lien, a.tout);
                if (!Texte(w, code).Present()) tousAvecSens = false;
                // A register that the filter refused cannot carry the mention of old usage, so the
                // mention is filed separately, once at most however many registers are refused.
                if (!leve && !vieilli) {
                    SignaleMotVieilli(w);
                    vieilli = true;
                }
                if (!leve) tousAvecSens = false;
            }
            // This covers registers tied to a sense. If 164 is the only one, raised with a text,
            // the general mention is still added; raised without a text, it is not. A word with no
            // register also arrives here with both starting values and gets the mention.
            if (!vieilli && tousAvecSens) SignaleMotVieilli(w);
        }
    }
    // The same condition is asked again because the branch above does not return. False here also
    // skips the later steps, «haïr» included.
    if (a.Trait(2679) && !a.tout && EstLexie830AvecNomSemantique1511(a.lien)) return false;
    bool boucle = false;
    if (!registresFaits) {
        for (uint16_t i : kRegistres) {
            if (!a.Trait(i)) continue;
            // Set as soon as one register is carried, whether or not its remark passed the filter.
            // It stays false when the registers were raised with the old usage, so the Quebec use
            // is then given on its own.
            boucle = true;
            if (a.Trait(136))
                QuebecEtRegistre(a, i);
            else
                SignaleRemarqueDeRegistre(w, i, false, a.lien, a.tout);
        }
    }
    // 19. The Quebec use, unless the combined remarks gave it.
    if (a.Trait(136) && !boucle) SignaleRemarqueDeSens(w, 136, a.s1, a.lien, a.tout);
    return true;
}

// Which families of traits the lexeme of the word carries, in one pass over
// its traits: any trait read by the remarks, the codes 113 to 139, the
// codes 307 to 335.
struct TraitsPortes {
    bool usage = false;
    bool regions = false;
    bool sensibles = false;
};

TraitsPortes DonneTraitsPortes(const Mot* mot)
{
    TraitsPortes p;
    const Lexie* lexie = mot->DonneLexieLecture();
    const TraitLexie* t = lexie != nullptr ? lexie->DonneTraits() : nullptr;
    // The list ends at the first zero code, and a word without a lexeme or traits keeps the three
    // flags false.
    for (; t != nullptr && t->monCode != 0; ++t) {
        const int c = t->monCode;
        p.regions = p.regions || (c >= 113 && c <= 139);
        p.sensibles = p.sensibles || (c >= 307 && c <= 335);
        // Any code that can open a remark must be covered here: a new step whose code is missing
        // would be skipped for a word with no other listed trait. Codes such as 337, 345, 346 and
        // 2679 are left out because they only alter what another code opens.
        p.usage = p.usage || c == 56 || c == 57 || (c >= 105 && c <= 166) || c == 275 || (c >= 289 && c <= 294) ||
                  c == 305 || (c >= 307 && c <= 335) || (c >= 350 && c <= 365) || (c >= 424 && c <= 430) ||
                  (c >= 1223 && c <= 1227);
    }
    return p;
}

// 22. «haïr» in the passé simple singular.
void HairPasseSimple(const Appel& a)
{
    Mot* w = a.mot;
    // The flag tout lifts the tense test alone; the word must still be a verb in the singular.
    if (!w->EstLexie(lexie::hair) || !w->EstVerbe() || !(a.tout || w->DonneTemps() == 8) || w->DonneNombre() != 1)
        return;
    typContexte c;
    ComposeHairPasseSimple(c);
    Signale(w, kHairPasseSimple, c);
}

}  // namespace

void SignaleRemarquesDUsageMot(Mot* mot, const typLien* lien, bool tout)
{
    if (mot == nullptr) return;
    // A word without any of the traits read below gets at most the remark
    // of «haïr».
    const TraitsPortes portes = DonneTraitsPortes(mot);
    // Most of the cost is avoided here: one pass over the traits replaces the whole series of
    // searches.
    if (!portes.usage) {
        HairPasseSimple(Appel(mot, lien, tout));
        return;
    }
    const Appel a(mot, lien, tout);
    // The context of steps 1, 2, 4, 5, 7 and 8: each detection empties it,
    // and what a step composed for a remark it did not raise is dropped
    // before the next step.
    typContexte c;
    ImproprieteRemplacee(a, c);
    c.Vide();
    ImproprieteDeSens(a, c);
    c.Vide();
    AccordInterdit(a);
    // A false result ends the call, so neither the later steps nor the remark of «haïr» are
    // reached.
    if (!Anglicisme(a, c)) return;
    c.Vide();
    Calque(a, c);
    c.Vide();
    // No emptying follows this step because it composes in a context of its own, as AccordInterdit
    // does.
    AnglicismeDeSens(a);
    Pleonasme(a, c);
    c.Vide();
    GenreSelonSens(a, c);
    c.Vide();
    NoteDUsage(a);
    NotesSelonGenreNombre(a);
    NoteAvecValeur(a);
    NombreUsuel(a);
    GenreUsuel(a);
    GenreQuebec(a);
    FormeRare(a);
    // 16. The senses of the regional and register codes 113 to 139 but 136.
    if (portes.regions)
        for (uint16_t code = 113; code <= 139; ++code)
            if (code != 136 && a.Trait(code)) SignaleRemarqueDeSens(mot, code, a.s1, lien, tout);
    if (!Registres(a)) return;
    // 20. The pairs of combined registers.
    for (uint16_t code : {146, 147, 148, 144, 140, 145})
        if (a.Trait(code)) SignaleRemarqueDeSens(mot, code, a.s1, lien, tout);
    // 21. The sensitive words.
    if (!a.s1 && portes.sensibles)
        for (uint16_t code = 307; code <= 335; ++code)
            if (a.Trait(code)) SignaleRemarqueDeSens(mot, code, a.s2, lien, tout);
    HairPasseSimple(a);
}

void SignaleRemarqueDeSens(Mot* mot, uint16_t code, bool suppression, const typLien* lien, bool tout)
{
    if (mot == nullptr || suppression) return;
    const Texte m(mot, code);
    typContexte c;
    // The presence of a text decides both the wording and the question put to the filter: with
    // one, the remark concerns that sense; without one, the word in general.
    if (m.Present()) {
        if (!tout && !RemarqueDUsageEstASignalerSelon(code, true, 0, lien)) return;
        ComposeAuSensDe(c, m.Donne(), mot);
        SignaleRemarqueDUsage(mot, code, false, &c, true, true, false);
        return;
    }
    if (!tout && !RemarqueDUsageEstASignalerSelon(code, false, 0, lien)) return;
    c.AjouteMot(mot, 141);
    const char* d = Definition(mot);
    // The definition follows in brackets to identify the word, except for code 325.
    if (d != nullptr && code != 325) {
        c.AjouteTexte(" (");
        c.AjouteTexte(d);
        c.AjouteTexte(")");
    }
    SignaleRemarqueDUsage(mot, code, true, &c, true, true, false);
}

bool SignaleRemarqueDeRegistre(Mot* mot, uint16_t code, bool avecAutres, const typLien* lien, bool tout)
{
    if (mot == nullptr) return false;
    const Texte m(mot, code);
    typContexte c;
    bool correction = true;
    if (m.Present()) {
        // False tells the caller that nothing was filed; Registres relies on it to give the old
        // usage separately.
        if (!tout && !RemarqueDUsageEstASignalerSelon(code, true, 0, lien)) return false;
        ComposeAuSensDe(c, m.Donne(), mot);
        correction = false;
    } else {
        if (!tout && !RemarqueDUsageEstASignalerSelon(code, false, 0, lien)) return false;
        c.AjouteMot(mot, mot->DonneCategorie() == 205 ? 130 : 141);
        if (const char* d = Definition(mot)) {
            c.AjouteTexte(" (");
            c.AjouteTexte(d);
            c.AjouteTexte(")");
        }
    }
    uint16_t leve = code;
    // Combined with the old usage, 164 is filed under 141 and 165 under 143. Code 166 keeps its
    // number, so the old usage follows as a second remark below.
    if (avecAutres && code == 164) leve = 141;
    if (avecAutres && code == 165) leve = 143;
    SignaleRemarqueDUsage(mot, leve, correction, &c, true, true, false);
    if (avecAutres && code == 166) SignaleMotVieilli(mot);
    return true;
}

bool EstLexie830AvecNomSemantique1511(const typLien* lien)
{
    SArbre* noeud = lien != nullptr ? lien->monNoeud : nullptr;
    Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if (tete == nullptr || !tete->EstLexie(lexie::ministere)) return false;
    SArbre* b = noeud->DonneFilsDroitDeFonction(85);
    // The child is tested first, so the service is called only with two existing nodes.
    return b != nullptr && DonneServicesReglesPhrase().EstNomSemantique1511AvecEpithete(noeud, b);
}

bool EstAnglicismeAvecVariante(const Mot* /*mot*/)
{
    return false;
}
