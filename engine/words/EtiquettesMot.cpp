/*
 * Builds the texts that present a word reading: its category label, its description, its
 * abbreviated category, its sort key and its displayed form. Descriptions are composed in a string
 * of free length, then handed to LivreTexte, which copies them to the caller's buffer or, without
 * one, to the word's Tas. The versions for readings with a morphology and for verbs return to the
 * base version when state bit 0 is set, as it writes the contractions. The label class computed
 * from category and gender selects the abbreviation and also enters the sort key. Literals and
 * byte escapes are Mac Roman.
 */
#include "engine/words/EtiquettesMot.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/EtiquettesCategories.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/words/ListesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/NomsLexies.h"

namespace {

// The order is fixed by IndiceContraction: six forms with «de», then six with «à», each half
// holding three plain forms and then three for trait 1067.
const char* const kContractions[kNbContractions] = {"du", "des", "des", "dudit", "desdits", "desdites",
                                                    "au", "aux", "aux", "audit", "auxdits", "auxdites"};

// Removes `fin` from the end of a text of more than two characters that
// ends with it.
void EnleveFin(char* texte, int32_t& n, const char* fin)
{
    const auto m = static_cast<int32_t>(std::strlen(fin));
    // The strict comparison with the ending's length keeps a text that is nothing but the ending
    // from becoming empty: \" f.\" stays as it is.
    if (n > 2 && n > m && std::memcmp(texte + n - m, fin, static_cast<size_t>(m)) == 0) {
        n -= m;
        texte[n] = 0;
    }
}

}  // namespace

// Must be paired with FermetureLemme in the same mode. The emphasis letter matters only in mode 3,
// where the closing mark is the same whichever letter opened.
std::string OuvertureLemme(uint8_t mode, char emphase)
{
    if (mode != 3) return " \xC7";  // « after a blank
    return std::string(" \v") + emphase;
}

std::string FermetureLemme(uint8_t mode)
{
    return mode == 3 ? "\vg" : "\xC8";  // »
}

// The closing parenthesis is left to the caller, since more notes may follow: two calls sharing
// one flag give \" (élidé, euphonisé\". Without a flag each note opens its own parenthesis.
void AjouteNoteDescription(std::string& texte, const char* note, bool* ouverte)
{
    if (note == nullptr) return;
    const bool dejaOuverte = ouverte != nullptr && *ouverte;
    texte += dejaOuverte ? ", " : " (";
    texte += note;
    if (ouverte != nullptr) *ouverte = true;
}

// With a buffer, the buffer itself is returned, even when the text did not fit, so a caller
// detects that by its emptiness and not by null. Null comes back only when there is neither buffer
// nor Tas, or when the Tas gives null.
char* LivreTexte(const std::string& texte, char* tampon, int32_t capacite, Tas* tas)
{
    // Whole or nothing: a text that does not fit is given empty.
    const auto n = static_cast<int32_t>(texte.size());
    if (tampon != nullptr) {
        // A buffer with no room is returned untouched, without even a terminator.
        if (capacite <= 0) return tampon;
        // The comparison is strict to leave a byte for the terminating zero: a text of 5
        // characters needs a capacity of 6.
        const int32_t copie = n > 0 && n < capacite ? n : 0;
        std::memcpy(tampon, texte.data(), static_cast<size_t>(copie));
        tampon[copie] = 0;
        return tampon;
    }
    return tas != nullptr ? tas->CopieChaine(texte.data(), static_cast<uint64_t>(n)) : nullptr;
}

// Plural and feminine add one each, so a feminine plural is two slots after the masculine
// singular. With «à», trait 1067, plural and feminine the sum is 6 + 3 + 1 + 1 = 11, «auxdites».
int IndiceContraction(bool prepositionA, bool article1067, bool pluriel, bool feminin)
{
    return (prepositionA ? 6 : 0) + (article1067 ? 3 : 0) + (pluriel ? 1 : 0) + (feminin ? 1 : 0);
}

const char* TexteContraction(int indice)
{
    return indice >= 0 && indice < kNbContractions ? kContractions[indice] : nullptr;
}

// Returns the length of the shortened label, or 0 with an empty destination when the label is null
// or does not fit whole with its terminator. \"n. m. pl.\" loses \" pl.\", then \" m.\", and gives
// \"n.\" with length 2.
int32_t EnleveGenreNombreEtiquette(char* destination, int32_t capacite, const char* etiquette)
{
    if (destination == nullptr || capacite <= 0) return 0;
    destination[0] = 0;
    if (etiquette == nullptr) return 0;
    auto n = static_cast<int32_t>(std::strlen(etiquette));
    if (n >= capacite) return 0;
    std::memcpy(destination, etiquette, static_cast<size_t>(n) + 1);
    // The number comes after the gender in a label ("n. m. pl."): it goes
    // first.
    const int32_t avant = n;
    EnleveFin(destination, n, " pl.");
    // An unchanged length means that no plural was removed; one number at most is taken off, and
    // likewise one gender below.
    if (n == avant) EnleveFin(destination, n, " s.");
    const int32_t avantGenre = n;
    EnleveFin(destination, n, " m.");
    if (n == avantGenre) EnleveFin(destination, n, " f.");
    return n;
}

// The result is either a constant label or, once a gender or number is appended, a copy in the
// word's Tas, so the caller must not free it as its own.
const char* Mot::DonneEtiquetteCategorie(int longueur, int avecGenre, int avecNombre, int categorieLexie,
                                         int participeCommeVerbe)
{
    const bool longue = longueur != 0 && longueur != 1;
    // These four identities come before the category and return at once, so gender and number are
    // not added to them.
    if (EstNomCommercial()) return longueur == 0 ? "n. comm." : "nom commercial";
    if (ATrait(1280)) return longueur == 0 ? "introd." : "introducteur";
    if (ATrait(1440)) return longueur == 0 ? "dét."_mr : "déterminant"_mr;
    if (EstLexie(488)) return longue ? "conjonction de coordination" : "conj.";
    int categorie = categorieLexie != 0 ? DonneCategorieLexie() : DonneCategorie();
    // A participle can take the verb's label on request, whether its category came from the
    // reading or from the lexeme.
    if (categorie == 205 && participeCommeVerbe != 0) categorie = 151;
    const char* etiquette = ::DonneEtiquetteCategorie(categorie, longue ? 2 : longueur);
    // Only categories 45 to 150 with a zero attribute D can carry a gender or number; the others
    // keep the bare label.
    if (etiquette == nullptr || categorie < 45 || categorie > 150 || DonneAttributLexieD() != 0) return etiquette;
    // The long adjectives agree with the label's own noun and not with the word: a feminine word
    // under a masculine label is \" féminin\", under another label \" féminine\".
    const bool masculin = DonneGenreEtiquetteCategorie(categorie) == 1;
    const char* genre = nullptr;
    if (avecGenre != 0) {
        const uint16_t g = DonneGenreLexie();
        if (g == 21) genre = !longue ? " m." : masculin ? " masculin" : " masculine";
        if (g == 22) genre = !longue ? " f." : masculin ? " féminin"_mr : " féminine"_mr;
    }
    const char* nombre = nullptr;
    if (avecNombre != 0) {
        const uint16_t k = DonneNombreLexie();
        if (k == 5) nombre = !longue ? " pl." : masculin ? " pluriel" : " plurielle";
        if (k == 4) nombre = !longue ? " s." : masculin ? " singulier" : " singulière"_mr;
    }
    if (genre == nullptr && nombre == nullptr) return etiquette;
    Tas* tas = DonneTasMot();
    // Without a Tas, or with a text that would fill the local array, the label is still given,
    // only without its gender and number.
    if (tas == nullptr) return etiquette;
    char texte[128];
    const size_t n1 = std::strlen(etiquette);
    const size_t n2 = genre != nullptr ? std::strlen(genre) : 0;
    const size_t n3 = nombre != nullptr ? std::strlen(nombre) : 0;
    if (n1 + n2 + n3 >= sizeof texte) return etiquette;
    std::memcpy(texte, etiquette, n1);
    if (n2 != 0) std::memcpy(texte + n1, genre, n2);
    if (n3 != 0) std::memcpy(texte + n1 + n2, nombre, n3);
    // The local array has no terminator; the length passed marks the end of the text.
    return tas->CopieChaine(texte, n1 + n2 + n3);
}

char* Mot::DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode) const
{
    // The description is built from its pieces, whatever their lengths, and
    // handed over whole or not at all.
    std::string d;
    auto* moi = const_cast<Mot*>(this);
    // Both conditions are needed: with bit 0 set but no article attached, the plain description
    // below is given.
    if (AEtatBit0() && monArticleContracte != nullptr) {
        const Mot* article = monArticleContracte;
        // Category 5 selects the «à» half of the contractions, and the article supplies the rest:
        // with trait 1067 absent and the number plural, the text starts with \"contraction aux
        // (\".
        const char* contraction = TexteContraction(IndiceContraction(DonneCategorie() == 5, article->ATrait(1067),
                                                                     (article->DonneNombreCourant() & 2) != 0,
                                                                     (article->DonneGenreCourant() & 2) != 0));
        d = "contraction ";
        d += contraction != nullptr ? contraction : "";
        d += " (";
        char genreNombre[64] = {};
        EcrisGenreNombre(genreNombre, sizeof genreNombre, static_cast<uint8_t>(article->DonneGenreCourant()),
                         static_cast<uint8_t>(article->DonneNombreCourant()));
        d += genreNombre;
        // The parenthesis stays open: the caller continues the note.
    } else {
        const uint16_t c = DonneCategorie();
        const char* etiquette = moi->DonneEtiquetteCategorie(1, 0, 0, 0, 0);
        d = etiquette != nullptr ? etiquette : "";
        const bool ouvrant = EstOuvrant();
        if (c == 178 || c == 179) d += ouvrant ? " ouvrante" : " fermante";
        // The straight guillemet is tested first because one sign serves both sides, so neither
        // opening nor closing is stated for it.
        if (c == 176 || c == 177) d += EstLexie(lexie::guillemetDroit) ? " droit" : ouvrant ? " ouvrant" : " fermant";
        if (c >= 181 && c <= 183) d += ATrait(1232) ? " d’exclamation inversé"_mr : " d’interrogation inversé"_mr;
        if (c == 180)
            d += ATrait(1232)   ? " d’exclamation"_mr
                 : ATrait(1233) ? " d’interrogation"_mr
                 : ATrait(1234) ? "s de suspension"
                                : " assertif";
        d += OuvertureLemme(mode, 'I');
        if (const char* lemme = DonneFormeLexie()) d += lemme;
        // The particle is added before the closing mark, so that it is quoted along with the
        // lemma: in category 14 a lemma X reads « X de ».
        if (c == 12 || c == 13) d += " \x88";  // à
        if (c == 14 || c == 15) d += " de";
        if (c == 17) d += " que";
        if (c == 10) d += " si";
        if (c == 16) d += " o\x9D";  // où
        d += FermetureLemme(mode);
        // A note is added here without condition, so the parenthesis can be closed without looking
        // at the flag.
        if (AEtatBit2()) {
            bool ouverte = false;
            AjouteNoteDescription(d, ::DonneGenreEtiquetteCategorie(c) == 1 ? "élidé"_mr : "élidée"_mr, &ouverte);
            d += ")";
        }
    }
    return LivreTexte(d, tampon, capacite, DonneTasMot());
}

// The result indexes the abbreviations of DonneAbregeCategorie, so the two must change together.
// Category 45 with gender 22 gives 7 + 2 = 9, \"n. f.\"; category 68 with gender 21 gives 10 + 1 =
// 11, \"n. p. m.\". 0 means no class.
int32_t DonneClasseEtiquettePour(int categorie, int genreLexie)
{
    const int32_t selonGenre = genreLexie == 21 ? 1 : genreLexie == 22 ? 2 : 0;
    switch (categorie) {
        case 45: return 7 + selonGenre;
        case 68: return 10 + selonGenre;
        case 51:
        case 52:
        case 66: return 4;
        case 73: return 3;
        case 151:
        case 205:
        case 208: return 6;
        // Answered here so that the list tests after the switch are not applied to this category.
        case 67: return 0;
        default: break;
    }
    if (categorie == 38 || EstAdverbe(categorie)) return 5;
    if (categorie == 163 || EstConjonction(categorie)) return 1;
    if (EstPreposition(categorie)) return 2;
    return 0;
}

int32_t Mot::DonneClasseEtiquette() const
{
    return DonneClasseEtiquettePour(DonneCategorie(), DonneGenreLexie());
}

char* Mot::DonneAbregeCategorie(const char* separateur, char* tampon, int32_t capacite) const
{
    // Unlike the descriptions, this text has no copy in the Tas: without a buffer the result is
    // null.
    if (tampon == nullptr || capacite <= 0) return tampon;
    std::string t;
    const char* forme = DonneForme();
    // A blank in the form marks a locution unless the word is a compound noun written with blanks.
    const bool locution = forme != nullptr && std::strchr(forme, ' ') != nullptr && !EstNomComposeEspace();
    if (locution) t = "loc. ";
    // Slot 0 is null and must not be read; class 0 takes the ordinary label instead.
    static const char* const kAbreges[13] = {nullptr, "conj.", "prép."_mr, "num.",  "adj.",     "adv.",    "v.",
                                             "n.",    "n. m.", "n. f.",    "n. p.", "n. p. m.", "n. p. f."};
    static const char* const kAbregesLocution[3] = {"nom.", "nom. m.", "nom. f."};
    const int32_t classe = DonneClasseEtiquette();
    if (classe <= 0 || classe > 12) {
        const char* etiquette = const_cast<Mot*>(this)->DonneEtiquetteCategorieMot(0, 0, 0, 0);
        // Replaces the text, so a locution without a class loses its \"loc. \" prefix.
        t = etiquette != nullptr ? etiquette : "";
    } else if (locution && classe >= 7 && classe <= 9) {
        // Classes 7 to 9 map to 0 to 2, so a masculine noun locution reads \"loc. nom. m.\".
        t += kAbregesLocution[classe - 7];
    } else {
        t += kAbreges[classe];
    }
    const uint16_t c = DonneCategorie();
    if (EstNominalOrdinaire() && (c < 108 || c > 150) && !EstNombreVariable()) {
        const uint16_t nombre = DonneNombre();
        // The search avoids writing the number twice when the label already holds it. Here 2 is
        // plural and 1 singular, unlike the codes 5 and 4 of DonneNombreLexie.
        if (nombre == 2 && t.find("pl.") == std::string::npos) t += " pl.";
        if (nombre == 1 && t.find("sing.") == std::string::npos) t += " sing.";
    }
    std::string resultat;
    const std::string sep = separateur != nullptr ? separateur : " ";
    // The separator replaces blanks only once the text is complete, as the search for \"pl.\" and
    // the pieces above use plain blanks. With \"_\", \"n. m. pl.\" becomes \"n._m._pl.\".
    for (const char ch : t) {
        if (ch == ' ')
            resultat += sep;
        else
            resultat += ch;
    }
    return LivreTexte(resultat, tampon, capacite, nullptr);
}

// The key is the folded form, three numbers, then the form as written. Words that fold alike are
// thus ordered by the numbers first and by their own spelling last.
char* Mot::DonneCleTri(char* tampon, int32_t capacite) const
{
    if (tampon == nullptr || capacite <= 0) return tampon;
    const char* forme = DonneForme() != nullptr ? DonneForme() : "";
    std::string cle;
    for (const char* p = forme; *p != 0; ++p) cle += static_cast<char>(InfoCar(*p).plie);
    // Numbers written in digits sort with their names.
    auto remplace = [&cle](const char* chiffres, const char* nom) {
        const size_t n = std::strlen(chiffres);
        if (cle.compare(0, n, chiffres) != 0) return false;
        cle.replace(0, n, nom);
        return true;
    };
    // The chain stops at the first replacement, so only the start of the key changes and only
    // once. \"110\" is replaced whole, the other three by their first digit.
    if (!cle.empty() && cle[0] >= '0' && cle[0] <= '9')
        (void)(remplace("110", "cent-dix") || remplace("2", "deux ") || remplace("3", "trois ") ||
               remplace("4", "quatre "));
    const int trait441 = ATrait(441) ? DonneValeurTrait(441) : 0;
    char nombres[64];
    // Two-digit padding makes the text order agree with the numeric order from 0 to 99: 3, 8 and 0
    // give \" 03 08 00 \". The leading blank sorts before letters, which puts a word ahead of
    // longer ones that begin with it.
    std::snprintf(nombres, sizeof nombres, " %02d %02d %02d ", trait441, static_cast<int>(DonneClasseEtiquette()),
                  static_cast<int>(DonneAttributLexieC()));
    return LivreTexte(cle + nombres + forme, tampon, capacite, nullptr);
}

// Fills two texts: `tampon` receives the form with the separator in place of blanks, `sortie` the
// full form with plain blanks. Either may be null; the result concerns `tampon` alone.
char* Mot::DonneFormeAffichage(const char* separateur, char* tampon, int32_t capacite, char* sortie,
                               int32_t capaciteSortie) const
{
    // Both buffers start empty, so neither keeps an earlier text.
    if (tampon != nullptr && capacite > 0) tampon[0] = 0;
    if (sortie != nullptr && capaciteSortie > 0) sortie[0] = 0;
    std::string forme = DonneForme() != nullptr ? DonneForme() : "";
    for (char& ch : forme)
        if (ch == '\'') ch = static_cast<char>(0xD5);  // ’
    const std::string sep = separateur != nullptr ? separateur : " ";
    std::string affichage;
    for (const char ch : forme) {
        if (ch == ' ')
            affichage += sep;
        else
            affichage += ch;
    }
    std::string complete = forme;
    // With trait 2671 the pronoun follows in parentheses in one text and precedes the form in the
    // other: «laver» gives «laver (se)» and «se laver».
    if (ATrait(2671)) {
        // A vowel elides, and so does an initial that the lexeme accepts under code 0, as some
        // words in «h» need. The elided «s’» is joined without a blank.
        const bool elision = CommenceParVoyelle(nullptr) || LexieTesteInitiale(DonneForme(), 0);
        affichage += sep + "(" + (elision ? "s’"_mr : "se") + ")";
        complete = (elision ? "s’"_mr : "se ") + complete;
    }
    if (sortie != nullptr) LivreTexte(complete, sortie, capaciteSortie, nullptr);
    return tampon != nullptr ? LivreTexte(affichage, tampon, capacite, nullptr) : nullptr;
}

// ---------------------------------------------------------------------------
// Descriptions of the readings with a morphology

char* Mot_AvecMorpho::DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode) const
{
    // Bit 0 goes to the base version, which writes the contraction or, without an article, a
    // description with no gender or number.
    if (AEtatBit0()) return Mot::DonneDescriptionMorpho(tampon, capacite, mode);
    auto* moi = const_cast<Mot_AvecMorpho*>(this);
    const uint16_t c = DonneCategorie();
    const char* lemme = DonneFormeLexie() != nullptr ? DonneFormeLexie() : "";
    const char* etiquette = moi->DonneEtiquetteCategorie(1, 0, 0, 0, 0);
    std::string d;
    // For these categories the preposition belongs to the quoted lemma, «du» in category 54 and
    // «de» in the five others.
    if (c >= 54 && c <= 59) {
        d = etiquette != nullptr ? etiquette : "";
        d += OuvertureLemme(mode, 'G') + lemme + (c == 54 ? " du" : " de") + FermetureLemme(mode);
    } else {
        if (EstLexie(lexie::il) && AProprieteLexicale(16))
            d = "pron. impers.";
        else
            d = etiquette != nullptr ? etiquette : "";
        if (c != 44) d += OuvertureLemme(mode, 'G') + lemme + FermetureLemme(mode);
    }
    if (c != 42 && c != 44) {
        uint8_t genre = static_cast<uint8_t>(DonneGenreCourant());
        // In mode 3 a nonzero value of trait 275 overrides the reading's gender: 2241 gives
        // feminine (2), another value masculine (1).
        if (mode == 3 && ATrait(275) && DonneValeurTrait(275) != 0) genre = DonneValeurTrait(275) == 2241 ? 2 : 1;
        char genreNombre[64] = {};
        EcrisGenreNombre(genreNombre, sizeof genreNombre, genre, static_cast<uint8_t>(DonneNombreCourant()));
        d += ", ";
        d += genreNombre;
    }
    if (AEtatBit2()) {
        bool ouverte = false;
        if (ATrait(1228))
            AjouteNoteDescription(d, ::DonneGenreEtiquetteCategorie(c) == 1 ? "élidé"_mr : "élidée"_mr, &ouverte);
        // Either note may be missing, so the parenthesis is closed only if one of them opened it.
        if (ATrait(19) || (DonneGenreCourant() & 2) != 0) AjouteNoteDescription(d, "euphonisé"_mr, &ouverte);
        if (ouverte) d += ")";
    }
    return LivreTexte(d, tampon, capacite, DonneTasMot());
}

char* Mot_Verbe::DonneDescriptionMorpho(char* tampon, int32_t capacite, uint8_t mode) const
{
    if (AEtatBit0()) return Mot::DonneDescriptionMorpho(tampon, capacite, mode);
    char infinitif[kTailleTamponTexte];
    // Without an infinitive the lemma is empty, and the description keeps its marks with nothing
    // between them.
    if (DonneInfinitif(infinitif) == nullptr) infinitif[0] = 0;
    std::string d;
    if (ATrait(1280)) {
        d = "introducteur" + OuvertureLemme(mode, 'I') + infinitif + FermetureLemme(mode);
    } else {
        uint16_t c = DonneCategorie();
        // Categories 205 and 208 take the label of 151; the mode and the other traits written
        // after the lemma tell the readings apart.
        if (c == 205 || c == 208) c = 151;
        const char* etiquette = ::DonneEtiquetteCategorie(c, 1);
        d = etiquette != nullptr ? etiquette : "";
        d += OuvertureLemme(mode, 'I') + infinitif + FermetureLemme(mode);
        char traits[128] = {};
        EcrisTraitsVerbaux(traits, sizeof traits, static_cast<uint8_t>(DonneModesCourants()),
                           static_cast<uint8_t>(DonneTempsCourants()), static_cast<uint8_t>(DonnePersonnesCourantes()),
                           static_cast<uint8_t>(DonneGenreCourant()), static_cast<uint8_t>(DonneNombreCourant()));
        d += ", ";
        d += traits;
    }
    if (AEtatBit2()) {
        bool ouverte = false;
        AjouteNoteDescription(d, "euphonique", &ouverte);
        d += ")";
    }
    return LivreTexte(d, tampon, capacite, DonneTasMot());
}
