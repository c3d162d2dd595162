/*
 * Compares the blanks recorded on the left word of a pair with the spacing chosen in the settings,
 * and reports a difference. VerifieEspacementSelonReglages is the dispatcher: it tries its steps
 * in a fixed order and the first step that recognises the pair ends the search. The signs come
 * first, then the contexts of numbers, names and dates found by ChercheContexte. The chosen
 * reporter builds a French message, takes a number from the table kNumerosEspace or its literal
 * equivalent, places the detection through Signale and records the correction on the left word. No
 * state is kept here between calls: the settings are read again through Reglages().
 */
#include "engine/rules/EspacementSelonReglages.h"

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

using outils_noeud::FilsDroit;

namespace {

// Type and severity are common to all the detections raised through Signale. The two categories
// separate a wrong count of spaces (742, the default) from a space of the wrong kind (741, passed
// by SignaleGenreEspaceErrone).
constexpr uint16_t kTypeEspacement = 27;
constexpr uint8_t kGraviteEspacement = 2;
constexpr int32_t kCategorieEspacement = 742;
constexpr int32_t kCategorieGenreEspace = 741;

// The detection numbers of one kind of context: the first number with no
// space present and with one, then the second number by the required kind.
struct NumerosEspace {
    // The rows below are filled by position, so the order of these fields is the order of the
    // columns. The first two serve when a space is added or removed, the last four when a space is
    // present but of the wrong kind.
    uint16_t sansEspace;
    uint16_t avecEspace;
    uint16_t secable;
    uint16_t insecable;
    uint16_t fine;
    // Used for any setting value that is not ordinary, non-breaking or thin, such as the 6 given
    // to a quote without a known trait.
    uint16_t autre;
};

// Rows 0 to 9 by kind of context, with the signs' row 8 split in two (after
// the sign, then before it), then the row of any other context.
constexpr NumerosEspace kNumerosEspace[] = {
    {466, 467, 469, 470, 471, 468},  // 0 triads
    {423, 425, 427, 428, 429, 426},  // 1 number and symbol or unit
    {430, 431, 433, 434, 435, 432},  // 2 day and month
    {442, 443, 445, 446, 447, 444},  // 3 month and year
    {448, 449, 451, 452, 453, 450},  // 4 noun and apposed number
    {454, 455, 457, 458, 459, 456},  // 5 title and proper noun
    {460, 461, 463, 464, 465, 462},  // 6 first name and name
    {436, 437, 439, 440, 441, 438},  // 7 numeral determiner and next word
    {410, 411, 413, 414, 415, 412},  // 8 after a sign
    {403, 404, 407, 408, 409, 406},  // 8 before a sign
    {416, 418, 420, 421, 422, 419},  // 9 pair signs
    {393, 394, 399, 398, 397, 396},  // any other
};
// These three rows no longer match the kind numbers, because kind 8 takes rows 8 and 9 and pushes
// kind 9 to row 10. Inserting a row in the table means updating them.
constexpr int kLigneAvantSigne = 9;
constexpr int kLigneSigneDouble = 10;
constexpr int kLigneAutre = 11;

const _Reglages& Reglages()
{
    return DonneReglagesPredicats();
}

int Region()
{
    return Reglages().auteur.region;
}

// Regions 3 and 4, called "québécoise" and "suisse" in the messages, replace an unavailable thin
// space by no space at all. In the other regions the replacement is a non-breaking space.
bool RegionSansFine()
{
    const int r = Region();
    return r == 3 || r == 4;
}

// The required kind of a setting value: 2 non-breaking, 5 thin, any other
// ordinary.
int GenreDeValeur(uint8_t valeur)
{
    // The setting values and the kinds are two different scales: 2 gives kind 1, 5 gives kind 2,
    // and everything else, including 1, 3 and 6, gives kind 0. Pass the result, not the setting
    // value, to MotDeGenre and CorrigeEspacement.
    return valeur == kEspaceInsecable ? 1 : valeur == kEspaceFine ? 2 : 0;
}

// Takes a kind, not a setting value. A kind other than 1 or 2 reads as ordinary.
const char* MotDeGenre(int genre)
{
    switch (genre) {
        case 1: return "insécable"_mr;
        case 2: return "fine"_mr;
        default: return "sécable"_mr;
    }
}

// Added at the end of a message when more than one space was typed, since the correction then also
// changes the count.
constexpr const char* kDeuxEspaces = " (Une seule espace est requise ici. Il y en avait deux.)"_mr;

// Puts the detection on `mot`, which may be either word of the pair. The correction is a separate
// call on the left word, and the callers give it the same word as target so that the two stay
// linked.
void Signale(Mot* mot, uint16_t numero, typContexte& c, uint16_t drapeaux, int32_t categorie = kCategorieEspacement)
{
    mot->SignaleDetectionListe1(kTypeEspacement, kGraviteEspacement, numero, &c, categorie, drapeaux, 0);
}

// The categories that DonneNomSigne names quote, bracket, parenthesis and dash. They are also the
// four that DonneReglageEspaceSigneDouble accepts, so a category added to one list belongs in the
// other.
bool EstSigneDouble(uint16_t c)
{
    return c == 176 || c == 177 || c == 179 || c == 188;
}

// A pair sign that closes its pair in the sentence's pairing: an unpaired
// sign, whose role the pairing could not tell, is neither opening nor
// closing.
bool EstSigneFermant(const Mot* mot)
{
    return mot->EstSigneFermant();
}

// True when the node has a child of this function whose head word passes `tete` and which the node
// directly precedes. The null tests come first because a child may be absent or have no head.
bool ADroiteDeFonctionImmediate(SArbre* noeud, uint16_t fonction, bool (*tete)(const Mot*))
{
    SArbre* f = FilsDroit(noeud, fonction);
    return f != nullptr && f->DonneNoyau() != nullptr && tete(f->DonneNoyau()) && noeud->EstImmediatementAvant(f);
}

bool EstCategorie100(const Mot* m)
{
    return m->DonneCategorie() == 100;
}

bool EstNombreOu84(const Mot* m)
{
    return m->DonneCategorie() == 71 || m->DonneCategorie() == 84;
}

// The unused second parameter gives the function the signature that ChercheAutreLecture expects
// for its test.
bool EstSymboleMonetaire(Mot* mot, void*)
{
    return mot != nullptr && mot->ATrait(346) && mot->ATraitSemantique(1717);
}

// The numeral-determiner context: a determiner of category 75 on a link of
// function 138, or a number on a link of 110 or 197 whose governor is not a
// month, followed by a word without a currency reading; never at the start
// of the sentence.
bool EstDeterminantNumeral(const Mot* gauche, Mot* droite, const typCadreNoeud* cadre)
{
    // Without a link context there is no function to test, so the pair is refused. A left word at
    // position 0 opens the sentence and is refused too.
    if (cadre == nullptr || gauche->DonneDebut() == 0) return false;
    const uint16_t f = cadre->maFonction;
    // A determiner of category 75 is settled by its function alone. The governor and currency
    // tests below concern numbers only.
    if (gauche->DonneCategorie() == 75) return f == 138;
    if (gauche->DonneCategorie() != 71 || (f != 110 && f != 197)) return false;
    // Either the previous frame or its head may be missing. That does not refuse the number: only
    // a governor known to be a month does.
    const SArbre* gouverneur = cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : nullptr;
    if (gouverneur != nullptr && gouverneur->DonneNoyau() != nullptr &&
        gouverneur->DonneNoyau()->ATraitSemantique(1711))
        return false;
    // The current reading is tested and then the other readings, so a word that could be a
    // currency symbol under another reading is refused as well.
    return !EstSymboleMonetaire(droite, nullptr) &&
           droite->ChercheAutreLecture(&EstSymboleMonetaire, nullptr) == nullptr;
}

// One context of the other-contexts table.
struct Contexte {
    // What SignaleEspacementContexte needs to report the pair: the setting value, the name shown
    // in the message, the kind that selects the row of numbers, and whether the norm asks for a
    // non-breaking space.
    uint8_t valeur;
    const char* nom;
    int sorte;
    bool normeInsecable;
};

// Finds the first context that fits the pair, so the order of the tests is part of the rule.
// `trouve` is written only when the answer is true.
bool ChercheContexte(Mot* gauche, Mot* droite, const typCadreNoeud* cadre, Contexte* trouve)
{
    const _Espacements& e = Reglages().espacements;
    SArbre* noeud = cadre != nullptr ? cadre->monNoeud : nullptr;
    // The tree tests below speak of the node's head word. If the head is not the left word, the
    // node is dropped and those tests fail, while the tests on the words alone still run.
    if (noeud != nullptr && noeud->DonneNoyau() != gauche) noeud = nullptr;
    if (EstChiffreEtSymbolePourcent(gauche, droite)) {
        *trouve = {e.espaceAvantPourcentage, "le chiffre et le symbole pour cent", kContexteChiffreEtSymbole, true};
        return true;
    }
    // The symbol tests share one kind and thus one row of numbers. They differ by the setting they
    // read and the name they show.
    if (EstChiffreEtSymboleMonetaire(gauche, droite)) {
        *trouve = {e.espaceAvantNumeraires, "le chiffre et le symbole monétaire"_mr, kContexteChiffreEtSymbole, true};
        return true;
    }
    if (EstChiffreEtUniteDeMesure(gauche, droite)) {
        *trouve = {e.espaceAvantUnitesDeMesure, "le chiffre et l’unité de mesure"_mr, kContexteChiffreEtSymbole, true};
        return true;
    }
    // The child need only exist here; unlike the tests of the month and of the apposed number,
    // this one does not ask that it follow immediately.
    if (noeud != nullptr && gauche->ATrait(1177) && gauche->ATrait337A339Ou345() && FilsDroit(noeud, 193) != nullptr) {
        *trouve = {e.espaceMmeNP, "le titre de civilité et le nom propre"_mr, kContexteTitreEtNom, true};
        return true;
    }
    if (noeud != nullptr && gauche->DonneCategorie() == 68 && gauche->ATraitSemantique(1783)) {
        SArbre* f = FilsDroit(noeud, 194);
        // A child of category 301 is accepted even when the node does not directly precede it.
        if (f != nullptr && (noeud->EstImmediatementAvant(f) || f->DonneCategorie() == 301)) {
            *trouve = {e.espacePrenomNom, "le prénom et le nom"_mr, kContextePrenomEtNom, false};
            return true;
        }
    }
    // Tested before the numeral determiner, so a number from 1 to 31 before a month is reported as
    // a date, with the numbers of row 2 and not those of row 7.
    if (EstJourEtMois(gauche, droite)) {
        *trouve = {e.espaceJourMois, "le jour et le mois", kContexteJourEtMois, false};
        return true;
    }
    if (EstDeterminantNumeral(gauche, droite, cadre)) {
        *trouve = {e.espaceJourMois, "le déterminant numéral et le mot qui suit"_mr, kContexteDeterminantNumeral,
                   false};
        return true;
    }
    // The month wants a following head of category 100, the apposed number one of category 71 or
    // 84. A month followed by a plain number therefore falls to the next test and is treated as a
    // noun with its number.
    if (noeud != nullptr && gauche->DonneCategorie() == 45 && gauche->ATraitSemantique(1711) &&
        ADroiteDeFonctionImmediate(noeud, 41, &EstCategorie100)) {
        *trouve = {e.espaceMoisAnnee, "le mois et l’année"_mr, kContexteMoisEtAnnee, false};
        return true;
    }
    if (noeud != nullptr && gauche->DonneCategorie() == 45 && ADroiteDeFonctionImmediate(noeud, 41, &EstNombreOu84)) {
        *trouve = {e.espaceApposNum, "le nom et le chiffre apposé"_mr, kContexteNomEtChiffre, true};
        return true;
    }
    return false;
}

// Step 6: before a semicolon, a question or an exclamation mark.
void SignaleAvantSigneFinal(Mot* gauche, Mot* droite, uint8_t valeur)
{
    const char* nom = DonneNomSigne(droite, droite->DonneCategorie());
    if (valeur == kEspaceNonVerifiee) return;
    // The count lives on the left word: it is the number of blanks between it and the right word.
    const int n = gauche->DonneNombreEspaces();
    const bool fineDisponible = gauche->EspaceFineDisponible();
    typContexte c;
    if (valeur != kEspaceAucune) {
        const int genre = GenreDeValeur(valeur);
        uint16_t premier = 0;
        uint16_t second = 0;
        DonneNumerosDetectionEspace(valeur, kContexteSignePonctuation, n == 0, false, &premier, &second);
        // A space is already there, so only its kind can be wrong. This comes before the regional
        // exception below, which concerns a pair with no space typed.
        if (n > 0) {
            SignaleGenreEspaceErrone(gauche, droite, genre, second, nom, 0, false, true);
            return;
        }
        // A thin space the host cannot hold is no space in these regions:
        // none was typed, nothing to say.
        if (valeur == kEspaceFine && !fineDisponible && RegionSansFine()) return;
        // From here no space is present and one must be added. The message states the setting,
        // then a note where the setting departs from the norm for this region and this host.
        c.AjouteTexte("Vos réglages demandent de mettre une espace "_mr)
            .AjouteTexte(MotDeGenre(genre))
            .AjouteTexte(" devant ")
            .AjouteTexte(nom)
            .AjouteTexte(".");
        // A thin space is the norm itself, so no note on the norm is due. The writer is only told
        // of the non-breaking replacement when the host has no thin space.
        if (genre == 2) {
            if (!fineDisponible)
                c.AjouteTexte(
                    " (En l’absence d’espace fine, Elvorin met une espace insécable dans ce contexte, conformément à la norme européenne.)"_mr);
        } else if (fineDisponible) {
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace fine."_mr);
        } else if (Region() == 3 || Region() == 4) {
            c.AjouteTexte(" Note.- En l’absence d’espace fine, la norme typographique "_mr)
                .AjouteTexte(Region() == 3 ? "québécoise"_mr : "suisse")
                .AjouteTexte(" prescrit plutôt l’absence d’espace."_mr);
        } else if (valeur == kEspaceSecable) {
            // With no thin space outside regions 3 and 4, the norm is the non-breaking space. Only
            // an ordinary space earns the note; a non-breaking setting already conforms.
            c.AjouteTexte(
                " Note.- En l’absence d’espace fine, la norme typographique européenne prescrit plutôt l’espace insécable."_mr);
        }
        // 403 is the table's number before a sign when no space is present.
        Signale(droite, 403, c, 4);
        // The arguments are the corrected number of spaces, their kind and the word that carries
        // the detection.
        gauche->CorrigeEspacement(1, genre, droite);
        return;
    }
    // The setting asks for no space and none was typed: nothing to report.
    if (n == 0) return;
    c.AjouteTexte("Vos réglages demandent d’enlever l’espace devant "_mr).AjouteTexte(nom);
    // The thin space is the norm wherever the host offers one. Without it, removing the space
    // agrees with the norm in regions 3 and 4 and departs from it elsewhere, which decides the
    // wording.
    if (fineDisponible)
        c.AjouteTexte(". Note.- La norme typographique prescrit plutôt l’espace fine."_mr);
    else if (Region() == 3)
        c.AjouteTexte(", ce qui est recommandé au Québec en l’absence d’espace fine."_mr);
    else if (Region() == 4)
        c.AjouteTexte(", ce qui est recommandé en Suisse en l’absence d’espace fine."_mr);
    else
        c.AjouteTexte(
            ". Note.- En l’absence d’espace fine, la norme typographique européenne prescrit plutôt l’espace insécable."_mr);
    if (n > 1) c.AjouteTexte(kDeuxEspaces);
    // 404 stands beside 403 in the same row: a space is present before the sign and must go.
    Signale(droite, 404, c, 4);
    gauche->CorrigeEspacement(0, 0, droite);
}

}  // namespace

// Reads one row of the table: the kind selects the row, the presence of a space selects the first
// number and the setting value selects the second. For a thin space (5) before a sign (kind 8)
// with none typed, the row is 9 and the numbers are 403 and 409. For a non-breaking space (2) in a
// pair sign (kind 9) with one typed, the row is 10 and the numbers are 418 and 421.
bool DonneNumerosDetectionEspace(uint8_t valeur, int sorte, bool sansEspace, bool apres, uint16_t* premier,
                                 uint16_t* second)
{
    const bool connu = sorte >= 0 && sorte <= 9;
    int ligne = kLigneAutre;
    // Kinds 0 to 7 are their own row, 9 goes to row 10, and 8 goes to row 8 after the sign or row
    // 9 before it. `apres` has no effect on the other kinds.
    if (connu) ligne = sorte < 8 ? sorte : sorte == 9 ? kLigneSigneDouble : apres ? 8 : kLigneAvantSigne;
    const NumerosEspace& r = kNumerosEspace[ligne];
    *premier = sansEspace ? r.sansEspace : r.avecEspace;
    switch (valeur) {
        case kEspaceSecable: *second = r.secable; break;
        case kEspaceInsecable: *second = r.insecable; break;
        case kEspaceFine: *second = r.fine; break;
        default: *second = r.autre; break;
    }
    // Both numbers are filled in even when the answer is false, so a caller that wants nothing for
    // an unknown kind must test the result, as SignaleEspacementContexte does.
    return connu;
}

// The category is given apart from the word, and the traits of the word are read only for quotes
// and points. Callers must pass the category of that same word.
const char* DonneNomSigne(const Mot* mot, uint16_t categorie)
{
    switch (categorie) {
        case 176:
            if (mot->ATrait(1334)) return "le guillemet français"_mr;
            if (mot->ATrait(1331)) return "le guillemet anglais";
            if (mot->ATrait(1332)) return "le guillemet anglais simple";
            // Any quote without the three traits above gets this name, including one that has no
            // quote trait at all.
            return "le guillemet droit";
        case 177: return "le crochet";
        case 179: return "la parenthèse"_mr;
        case 180:
            if (mot->ATrait(1231)) return "le point final";
            if (mot->ATrait(1233)) return "le point d’interrogation"_mr;
            if (mot->ATrait(1232) || mot->ATrait(1244)) return "le point d’exclamation"_mr;
            // The name of every other word of category 180, whether or not it has the trait 1234.
            return "les points de suspension";
        case 185: return "le deux-points";
        case 187: return "le point-virgule";
        case 188: return "le tiret";
        default: return "ce signe de ponctuation";
    }
}

// On false neither output is written, so the caller must give up. The norm depends on the region
// only for French quotes: thin in region 4, non-breaking elsewhere.
bool DonneReglageEspaceSigneDouble(const Mot* signe, uint16_t categorie, uint8_t* valeur, NormeEspace* norme)
{
    const _Espacements& e = Reglages().espacements;
    switch (categorie) {
        case 176:
            if (signe->ATrait(1334)) {
                *valeur = e.espaceGuillemetsFrancais;
                *norme = Region() == 4 ? NormeEspace::fine : NormeEspace::insecable;
            } else {
                *norme = NormeEspace::aucune;
                // The value 6 is outside the named settings: it escapes the tests for no space and
                // for no check, then gives kind 0 and the number 419 for a space of the wrong
                // kind.
                if (signe->ATrait(1331))
                    *valeur = e.espaceGuillemetsAnglais;
                else if (signe->ATrait(1332))
                    *valeur = e.espaceGuillemetsAngSimples;
                else if (signe->ATrait(1333))
                    *valeur = e.espaceGuillemetsDroits;
                else
                    *valeur = 6;
            }
            return true;
        case 177:
            *valeur = e.espaceCrochets;
            *norme = NormeEspace::aucune;
            return true;
        case 179:
            *valeur = e.espaceParentheses;
            *norme = NormeEspace::aucune;
            return true;
        case 188:
            *valeur = e.espaceTirets;
            *norme = NormeEspace::secable;
            return true;
        default: return false;
    }
}

bool EstChiffreEtSymbolePourcent(const Mot* gauche, const Mot* droite)
{
    return gauche->DonneCategorie() == 71 && droite->DonneCategorie() == 45 && droite->ATrait(1336);
}

bool EstChiffreEtSymboleMonetaire(const Mot* gauche, const Mot* droite)
{
    return gauche->DonneCategorie() == 71 && droite->ATrait(346) && droite->ATraitSemantique(1717);
}

// The trait 2121 marks the lone degree sign, which the first step of
// VerifieEspacementSelonReglages handles when a space is present. With no space the pair goes on
// to the contexts, and this exclusion keeps the unit setting from asking for one.
bool EstChiffreEtUniteDeMesure(const Mot* gauche, const Mot* droite)
{
    return gauche->DonneCategorie() == 71 && droite->DonneCategorie() == 45 && !droite->ATrait(2121) &&
           droite->ATraitSemantique(1703) && droite->ATrait337A339Ou345();
}

// The day is a number from 1 to 31 or a word with the trait 1082. 31 before a month qualifies; 32
// fails the range and qualifies only if it has the traits tested next.
bool EstJourEtMois(const Mot* gauche, const Mot* droite)
{
    bool jour = false;
    if (gauche->DonneCategorie() == 71) {
        const int64_t v = gauche->DonneValeurNombre();
        jour = v >= 1 && v <= 31;
    }
    if (!jour) jour = gauche->ATrait(1082) && gauche->ATrait337A339Ou345();
    return jour && droite->DonneCategorie() == 45 && droite->ATraitSemantique(1711);
}

// Handles a space that is present but of the wrong kind; callers deal with the count beforehand.
// It reports nothing when the kinds agree, so callers need not compare them first.
void SignaleGenreEspaceErrone(Mot* mot, Mot* autre, int genre, uint16_t numero, const char* nom, int position,
                              bool normeInsecable, bool normeFine, uint16_t drapeaux)
{
    static constexpr const char* kPositions[] = {"devant", "après"_mr, "entre", "entre le mot et"};
    // Both values are checked before use: `position` indexes the array above, and `genre` must be
    // one of the three kinds.
    if (position < 0 || position > 3 || genre < 0 || genre > 2) return;
    const int present = mot->DonneGenreEspace();
    const bool fineDisponible = mot->EspaceFineDisponible();
    if (present == genre) return;
    // A non-breaking space stands in for a thin one the host cannot hold, so it is accepted when
    // thin is required. Required 2 with 1 present is silent in region 1 but reported in region 3,
    // where the replacement is no space.
    if (genre == 2 && !fineDisponible && !RegionSansFine() && present == 1) return;
    typContexte c;
    c.AjouteTexte("Vos réglages demandent une espace \vG"_mr)
        .AjouteTexte(MotDeGenre(genre))
        .AjouteTexte("\vg ")
        .AjouteTexte(kPositions[position])
        .AjouteTexte(" ")
        .AjouteTexte(nom)
        .AjouteTexte(". Or, l’espace présente est \vG"_mr)
        .AjouteTexte(MotDeGenre(present))
        .AjouteTexte("\vg");
    constexpr const char* kConforme = ", ce qui est par ailleurs conforme à la norme typographique."_mr;
    // The end of the message weighs the required and present kinds against the norm. If the
    // setting follows the norm, a full stop is enough; if the typed space does, the writer is told
    // so; otherwise the norm is recalled. `normeInsecable` wins if both flags are set.
    if (normeInsecable) {
        if (genre == 1)
            c.AjouteTexte(".");
        else if (present == 1)
            c.AjouteTexte(kConforme);
        else
            c.AjouteTexte(". Note.— La norme typographique prescrit plutôt l’espace insécable."_mr);
    } else if (!normeFine) {
        // No norm was given by the caller, so none is mentioned.
        c.AjouteTexte(".");
    } else if (fineDisponible || present == 2) {
        // The thin space is the norm only if the host can hold one, or if one is already in the
        // text.
        if (genre == 2)
            c.AjouteTexte(".");
        else if (present == 2)
            c.AjouteTexte(kConforme);
        else
            c.AjouteTexte(". Note.— La norme typographique prescrit plutôt l’espace fine."_mr);
    } else if (RegionSansFine()) {
        c.AjouteTexte(
             ". (En l’absence d’espace fine, Elvorin ne met aucune espace dans ce contexte, ce qui est conforme à la norme typographique "_mr)
            .AjouteTexte(Region() == 3 ? "québécoise"_mr : "suisse")
            .AjouteTexte(".)");
    } else if (genre == 1) {
        c.AjouteTexte(".");
    } else if (present == 1) {
        // With no thin space available outside regions 3 and 4, the non-breaking space typed is
        // the one the norm accepts.
        c.AjouteTexte(", ce qui est par ailleurs conforme à la norme typographique en l’absence d’espace fine."_mr);
    } else {
        c.AjouteTexte(
            ". (En l’absence d’espace fine, Elvorin met une espace insécable dans ce contexte, ce qui est conforme à la norme typographique.)"_mr);
    }
    if (mot->DonneNombreEspaces() > 1) c.AjouteTexte(kDeuxEspaces);
    Signale(autre, numero, c, drapeaux, kCategorieGenreEspace);
    // The correction stays on the left word even when the detection is shown on the other one. It
    // sets one space, so it also reduces several to one.
    mot->CorrigeEspacement(1, genre, autre);
}

void SignaleEspacementContexte(Mot* gauche, Mot* droite, uint8_t valeur, bool sansEspaceToujours, bool normeInsecable,
                               bool normeFine, const char* nom, bool entre, int sorte)
{
    if (valeur == kEspaceNonVerifiee) return;
    // `entre` decides both the wording and the word that carries the detection: the left word for
    // "entre", the right word for "devant".
    Mot* cible = entre ? gauche : droite;
    const char* position = entre ? "entre" : "devant";
    const int n = gauche->DonneNombreEspaces();
    uint16_t premier = 0;
    uint16_t second = 0;
    // A kind outside 0 to 9 ends here without a report.
    if (!DonneNumerosDetectionEspace(valeur, sorte, n == 0, false, &premier, &second)) return;
    const int genre = GenreDeValeur(valeur);
    typContexte c;
    if (valeur != kEspaceAucune) {
        // Some space is present and one is wanted, so the question is its kind and the second
        // number applies.
        if (n > 0) {
            SignaleGenreEspaceErrone(gauche, cible, genre, second, nom, entre ? 2 : 0, normeInsecable, normeFine);
            return;
        }
        c.AjouteTexte("Vos réglages demandent de mettre une espace "_mr)
            .AjouteTexte(MotDeGenre(genre))
            .AjouteTexte(" ")
            .AjouteTexte(position)
            .AjouteTexte(" ")
            .AjouteTexte(nom)
            .AjouteTexte(".");
        const int present = gauche->DonneGenreEspace();
        // The norm is recalled only if the setting departs from it and the kind held by the left
        // word is not already the norm's.
        if (normeInsecable && valeur != kEspaceInsecable && present != 1)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace insécable."_mr);
        else if (normeFine && valeur != kEspaceFine && present != 2)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace fine."_mr);
        if (valeur == kEspaceFine && !gauche->EspaceFineDisponible())
            c.AjouteTexte(" (En l’absence d’espace fine, Elvorin met une espace insécable dans ce contexte.)"_mr);
        Signale(cible, premier, c, 4);
        gauche->CorrigeEspacement(1, genre, cible);
        return;
    }
    if (n == 0) return;
    // This wording states a fixed rule and not a choice of the writer. The norm flags are not read
    // on this path, so their values do not matter to such a caller.
    if (sansEspaceToujours) {
        c.AjouteTexte("On ne met aucune espace ")
            .AjouteTexte(entre ? "entre" : "entre le mot et")
            .AjouteTexte(" ")
            .AjouteTexte(nom)
            .AjouteTexte(".");
    } else {
        c.AjouteTexte("Vos réglages demandent d’enlever l’espace "_mr)
            .AjouteTexte(position)
            .AjouteTexte(" ")
            .AjouteTexte(nom);
        if (normeInsecable)
            c.AjouteTexte(". Note.- La norme typographique prescrit plutôt l’espace insécable."_mr);
        else if (normeFine)
            c.AjouteTexte(". Note.- La norme typographique prescrit plutôt l’espace fine."_mr);
        else
            c.AjouteTexte(".");
    }
    // A space is present here, so the first number comes from the second column: 404 before a
    // sign, 431 between a day and a month.
    Signale(cible, premier, c, 4);
    gauche->CorrigeEspacement(0, 0, cible);
}

void SignaleEspacementSigneDouble(Mot* gauche, uint16_t categorieGauche, Mot* droite, uint16_t categorieDroite,
                                  bool sansEspace, const char* nom)
{
    // The sign is the left word if it opens, otherwise the right one. The setting, the norm and
    // the detection all follow that sign, while the blanks are still read and corrected on the
    // left word.
    const bool ouvrant = gauche->EstSigneOuvrant();
    Mot* signe = ouvrant ? gauche : droite;
    uint8_t valeur = 0;
    NormeEspace norme = NormeEspace::aucune;
    if (!DonneReglageEspaceSigneDouble(signe, ouvrant ? categorieGauche : categorieDroite, &valeur, &norme)) return;
    if (valeur == kEspaceNonVerifiee) return;
    const uint16_t drapeaux = categorieGauche == 176 && gauche->ATrait(1332) ? 1 : 4;
    const int n = gauche->DonneNombreEspaces();
    const int genre = GenreDeValeur(valeur);
    typContexte c;
    if (valeur != kEspaceAucune) {
        uint16_t premier = 0;
        uint16_t second = 0;
        DonneNumerosDetectionEspace(valeur, kContexteSigneDouble, sansEspace, false, &premier, &second);
        // Exactly one space leaves only its kind to check. With none or several the count itself
        // must change, so the first number is used: 416 for none, 418 for two, both corrected to
        // one.
        if (n == 1) {
            SignaleGenreEspaceErrone(gauche, signe, genre, second, nom, 3, norme == NormeEspace::insecable,
                                     norme == NormeEspace::fine, drapeaux);
            return;
        }
        const int present = gauche->DonneGenreEspace();
        c.AjouteTexte("Vos réglages demandent une espace "_mr)
            .AjouteTexte(MotDeGenre(genre))
            .AjouteTexte(" entre le mot et ")
            .AjouteTexte(nom)
            .AjouteTexte(".");
        // For brackets, parentheses and quotes other than the French ones the norm is no space, so
        // any setting that asks for one gets this note.
        if (norme == NormeEspace::aucune)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt de ne mettre aucune espace."_mr);
        else if (norme == NormeEspace::insecable && valeur != kEspaceInsecable && present != 1)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace insécable."_mr);
        else if (norme == NormeEspace::secable && valeur != kEspaceSecable && present != 0)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace sécable."_mr);
        else if (norme == NormeEspace::fine && valeur != kEspaceFine && present != 2)
            c.AjouteTexte(" Note.- La norme typographique prescrit plutôt l’espace fine."_mr);
        if (valeur == kEspaceFine && !gauche->EspaceFineDisponible())
            c.AjouteTexte(RegionSansFine() ? " (En l’absence d’espace fine, Elvorin ne met aucune espace.)"_mr
                                           : " (En l’absence d’espace fine, Elvorin met une espace insécable.)"_mr);
        if (n > 1) c.AjouteTexte(kDeuxEspaces);
        Signale(signe, premier, c, drapeaux);
        gauche->CorrigeEspacement(1, genre, signe);
        return;
    }
    if (n == 0) return;
    // When the norm itself is no space, the message states a rule. Otherwise it presents the
    // removal as the writer's setting and recalls the kind the norm prefers.
    if (norme == NormeEspace::aucune) {
        c.AjouteTexte("On ne met aucune espace entre le mot et ").AjouteTexte(nom).AjouteTexte(".");
    } else {
        c.AjouteTexte("Vos réglages demandent d’enlever l’espace entre le mot et "_mr)
            .AjouteTexte(nom)
            .AjouteTexte(". Note.- La norme typographique prescrit plutôt ")
            .AjouteTexte(norme == NormeEspace::secable     ? "l’espace sécable"_mr
                         : norme == NormeEspace::insecable ? "l’espace insécable"_mr
                                                           : "l’espace fine"_mr)
            .AjouteTexte(".");
    }
    Signale(signe, 418, c, drapeaux);
    gauche->CorrigeEspacement(0, 0, signe);
}

void SignaleEspacementApresSigne(Mot* signe, uint16_t /*categorie*/, uint8_t valeur, const char* nom)
{
    if (valeur == kEspaceNonVerifiee) return;
    const int n = signe->DonneNombreEspaces();
    typContexte c;
    // The one setting that wants two spaces. Any other count, be it 0, 1 or 3, is reported and
    // corrected to two ordinary spaces.
    if (valeur == kEspaceDouble) {
        if (n == 2) return;
        c.AjouteTexte("Les réglages demandent deux espaces après "_mr)
            .AjouteTexte(nom)
            .AjouteTexte(". Note.- La norme typographique consisterait plutôt à mettre une seule espace (sécable)."_mr);
        Signale(signe, 410, c, 4);
        signe->CorrigeEspacement(2, 0, signe);
        return;
    }
    const int genre = GenreDeValeur(valeur);
    // One space has the right count, so only its kind is compared. `apres` selects row 8: a
    // non-breaking setting gives the number 414.
    if (n == 1) {
        uint16_t premier = 0;
        uint16_t second = 0;
        DonneNumerosDetectionEspace(valeur, kContexteSignePonctuation, false, true, &premier, &second);
        SignaleGenreEspaceErrone(signe, signe, genre, second, nom, 1, false, false);
        return;
    }
    // The wording tells too many spaces from none, and the number below follows the same test: 411
    // for too many, 410 for none.
    c.AjouteTexte(n > 0 ? "Une seule espace" : "Une espace")
        .AjouteTexte(" est requise \vGaprès\vg "_mr)
        .AjouteTexte(nom)
        .AjouteTexte(".");
    if (valeur == kEspaceInsecable)
        c.AjouteTexte(
            " Note.- Les réglages demandent une espace insécable, mais la norme dans ce contexte consisterait plutôt à mettre une espace sécable."_mr);
    Signale(signe, n > 0 ? 411 : 410, c, 4);
    // The sign is itself the left word here, so it holds the blanks, carries the detection and is
    // the target of the correction.
    signe->CorrigeEspacement(1, genre, signe);
}

// The categories come from the caller, while the context tests read those of the words themselves.
// The steps are exclusive: once one recognises the pair, later ones are not tried, even if it
// finds nothing to report.
void VerifieEspacementSelonReglages(Mot* gauche, uint16_t categorieGauche, Mot* droite, uint16_t categorieDroite,
                                    const typCadreNoeud* cadre, bool autresContextes)
{
    const int n = gauche->DonneNombreEspaces();
    const _Espacements& e = Reglages().espacements;
    // 1. The degree sign alone.
    if (categorieGauche == 71 && droite->ATrait(2121) && n > 0) {
        // This rule consults no setting: a number followed by a space and the lone degree sign is
        // reported whatever the writer chose for units.
        typContexte c;
        c.AjouteTexte("On ne met aucune espace entre le chiffre et le symbole de degré seul."_mr);
        Signale(droite, 402, c, 1);
        gauche->CorrigeEspacement(0, 0, droite);
        return;
    }
    // 2. Inside a pair sign.
    if (gauche->EstSigneOuvrant() || (EstSigneDouble(categorieDroite) && EstSigneFermant(droite))) {
        // If the left word opens a pair, its name is used even when the right word closes one, in
        // line with the choice of sign in SignaleEspacementSigneDouble.
        const bool ouvrant = gauche->EstSigneOuvrant();
        SignaleEspacementSigneDouble(
            gauche, categorieGauche, droite, categorieDroite, n == 0,
            ouvrant ? DonneNomSigne(gauche, categorieGauche) : DonneNomSigne(droite, categorieDroite));
        return;
    }
    // 3. Before a colon.
    if (categorieDroite == 185) {
        // The norm before a colon is thin in region 4 and non-breaking elsewhere, so exactly one
        // of the two flags is set.
        SignaleEspacementContexte(gauche, droite, e.espaceAvantDeuxPoints, false, Region() != 4, Region() == 4,
                                  DonneNomSigne(droite, 185), false, kContexteSignePonctuation);
        return;
    }
    // 4. Before a point: never a space before a final point or an ellipsis.
    if (categorieDroite == 180) {
        if (droite->ATrait(1231) || droite->ATrait(1234)) {
            // The value "no space" is passed in place of a setting, so the writer's choices cannot
            // allow a space here.
            SignaleEspacementContexte(gauche, droite, kEspaceAucune, true, true, false, DonneNomSigne(droite, 180),
                                      false, kContexteSignePonctuation);
            return;
        }
        // Question and exclamation marks share one setting. A word of category 180 with none of
        // the traits tested in this block goes on to the steps below.
        if (droite->ATrait(1232) || droite->ATrait(1233) || droite->ATrait(1244)) {
            SignaleAvantSigneFinal(gauche, droite, e.espaceAvantPointsExclEtInterr);
            return;
        }
    }
    // 6. Before a semicolon.
    if (categorieDroite == 187) {
        SignaleAvantSigneFinal(gauche, droite, e.espaceAvantPointVirgule);
        return;
    }
    // 5. After a colon, then the other contexts.
    if (categorieGauche == 185) {
        // Reached only when the right word was not recognised as a sign above: a closing quote
        // after a colon, for instance, is governed by the quote's setting.
        SignaleEspacementApresSigne(gauche, 185, e.espaceApresDeuxPoints, DonneNomSigne(gauche, 185));
        return;
    }
    Contexte k{};
    if (!ChercheContexte(gauche, droite, cadre, &k)) return;
    // `autresContextes` is passed as `entre`, so the caller's route decides between "entre" and
    // "devant" and which word carries the detection. None of these contexts has a thin space as
    // its norm, hence the fixed false.
    SignaleEspacementContexte(gauche, droite, k.valeur, false, k.normeInsecable, false, k.nom, autresContextes,
                              k.sorte);
}
