/*
 * Writes short display texts in Mac Roman into buffers given by the caller, and measures marked
 * spans without copying them. Both text builders append through Redaction, which keeps the output
 * ended by a zero and cut to its capacity. The headword text is made in stages: facts about the
 * word from the services, then the codes that override them, then one of four renderings, and last
 * a capital and article. Nothing is kept between calls.
 */
#include "engine/lexicon/PresentationDefinitions.h"

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/ServicesMotsDefinitions.h"
#include "engine/lexicon/TablesDefinitions.h"

// The size and the list must change together: with fewer entries than the constant, the last
// pointers would be null. Entries with accents need the _mr suffix; plain ASCII has the same bytes
// in Mac Roman.
const char* const kPrepositionsRepetition[kNbPrepositionsRepetition] = {
    "que",       "à"_mr,   "de",          "dans",   "contre",  "sur",    "vers", "où"_mr, "après"_mr, "avant", "avec",
    "chez",      "depuis", "derrière"_mr, "dès"_mr, "devant",  "durant", "en",   "entre", "envers",   "hors",  "jusque",
    "malgré"_mr, "outre",  "par",         "parmi",  "pendant", "pour",   "sans", "sauf",  "selon",    "sous",
};

namespace {

// Appends to a NUL-ended text within its capacity; what does not fit is
// dropped.
class Redaction {
public:
    // The capacity must be at least 1, which both callers check first. The last byte is reserved
    // for the ending zero, so a capacity of 8 holds 7 characters.
    Redaction(char* sortie, int capacite) : monDebut(sortie), maFin(sortie + capacite - 1), monCurseur(sortie)
    {
        *monCurseur = 0;
    }
    void Ajoute(const char* texte, int longueur)
    {
        const int place = static_cast<int>(maFin - monCurseur);
        const int n = longueur < place ? longueur : place;
        if (n > 0) {
            std::memmove(monCurseur, texte, static_cast<size_t>(n));
            monCurseur += n;
        }
        *monCurseur = 0;
    }
    void Ajoute(const char* texte) { Ajoute(texte, static_cast<int>(std::strlen(texte))); }
    int DonneLongueur() const { return static_cast<int>(monCurseur - monDebut); }

private:
    char* monDebut;
    char* maFin;
    char* monCurseur;
};

// Only the two lower-case classes are converted, because autreCasse would turn a capital the other
// way.
char EnMajuscule(char c)
{
    const unsigned char classe = ClasseCar(c);
    if (classe == kClasseMinConsonne || classe == kClasseMinVoyelle) return static_cast<char>(InfoCar(c).autreCasse);
    return c;
}

constexpr int kTailleForme = 256;

}  // namespace

// With closing letter X, the four bytes a, b, 0x0B, X give a length of 2 and true; without the
// mark the length would be 4 and the result false. Null or empty input, or nothing beyond a
// skipped opening, gives 0 and false.
bool TrouveFinMarqueur(const char* debut, int reste, bool sauteOuverture, char fermeture, int& longueur)
{
    longueur = 0;
    if (debut == nullptr || reste <= 0) return false;
    const int depart = sauteOuverture ? 2 : 0;
    if (depart >= reste) return false;
    // Stops one byte early because the mark is two bytes long and its second byte must also lie
    // within the input.
    for (int i = depart; i + 1 < reste; ++i) {
        if (debut[i] == '\v' && debut[i + 1] == fermeture) {
            longueur = i - depart;
            return true;
        }
    }
    longueur = reste - depart;
    return false;
}

int DonneTexteEmploi(const uint8_t* marques, int nombre, char* sortie, int capacite)
{
    if (sortie == nullptr || capacite <= 0) return 0;
    Redaction r(sortie, capacite);
    r.Ajoute("(emploi");
    if (marques == nullptr) nombre = 0;
    // The labels that have a text: the others are left out.
    bool avecOu = false;
    // A first pass is needed because both " et " and the effect of "ou" depend on the whole list,
    // including labels not yet written.
    int utiles = 0;
    for (int i = 0; i < nombre; ++i) {
        if (marques[i] >= kNbMarquesUsage) continue;
        ++utiles;
        if (marques[i] == kMarqueUsageOu) avecOu = true;
    }
    int rang = 0;
    for (int i = 0; i < nombre; ++i) {
        const int m = marques[i];
        if (m >= kNbMarquesUsage) continue;
        // Three labels A, B, C give "(emploi A, B et C)". The rank counts only the labels kept, so
        // a skipped index neither leaves a stray separator nor moves the " et ".
        if (rang == 0 || avecOu)
            r.Ajoute(" ");
        else
            r.Ajoute(rang == utiles - 1 ? " et " : ", ");
        const char* adjectif = DonneMarqueUsageAdjectif(m);
        r.Ajoute(adjectif != nullptr && adjectif[0] != 0 ? adjectif : DonneMarqueUsage(m));
        ++rang;
    }
    r.Ajoute(")");
    return r.DonneLongueur();
}

int DonneFormeVedette(const char* codes, int longueurCodes, char* sortie, int capacite, Mot* mot)
{
    if (sortie == nullptr || capacite <= 0) return 0;
    Redaction r(sortie, capacite);
    ServicesMotsDefinitions* services = mot != nullptr ? DonneServicesMotsDefinitions() : nullptr;
    const bool variable = services != nullptr && services->EstNomOuAdjectifVariable(mot);
    const int genreLexie = services != nullptr ? services->DonneGenreLexie(mot) : 0;
    const bool elidable = services != nullptr && services->EstElidable(mot);
    int genre = 1;
    // 1 is masculine, 2 feminine and 3 both; an invariable word starts as masculine. The codes
    // below may replace this.
    if (variable) genre = genreLexie == 21 ? 1 : genreLexie == 22 ? 2 : 3;
    int nombre = 1;
    enum class Article { NonPrecise, Indefini, Defini, Aucun };
    Article article = Article::NonPrecise;
    bool montreGenre = false;
    bool montreNombre = false;
    bool pronominal = false;
    bool participe = false;
    bool capitale = false;
    bool partitif = false;
    char lemme[kTailleForme] = {};
    if (services != nullptr) {
        const int n = services->DonneFormeCanonique(mot, lemme, sizeof lemme);
        // A length from 1 to 255 ends the text there, zero or less makes it empty, and a longer
        // one cuts it at 255 bytes.
        lemme[n > 0 && n < kTailleForme ? n : (n <= 0 ? 0 : kTailleForme - 1)] = 0;
    }

    // Codes apply in order and the last one wins: 'j' then 'm' leaves no capital. 'k' and 'l' set
    // a value without asking for its label, unlike 'd' and 'f'.
    for (int i = 0; codes != nullptr && i < longueurCodes; ++i) {
        switch (codes[i]) {
            case 'd': genre = 1, montreGenre = true; break;
            case 'e': genre = 2, montreGenre = true; break;
            case 'f': nombre = 1, montreNombre = true; break;
            case 'g': nombre = 2, montreNombre = true; break;
            case 'h': pronominal = true; break;
            case 'i': participe = true; break;
            case 'j': capitale = true; break;
            case 'k': genre = 1; break;
            case 'l': nombre = 1; break;
            case 'm': capitale = false; break;
            case 'o': article = Article::Indefini; break;
            case 'p': article = Article::Defini; break;
            case 'q': article = Article::Aucun; break;
            case 'r': partitif = true; break;
            default: break;
        }
    }
    // Forms of a gender or number "both" are asked for as masculine or
    // singular.
    const int genreForme = genre == 2 ? 2 : 1;
    const int nombreForme = nombre == 2 ? 2 : 1;

    // Takes precedence over the pronominal and participle renderings, and is closed to verbs.
    if ((montreGenre || montreNombre) && !(services != nullptr && services->EstVerbe(mot))) {
        char forme[kTailleForme] = {};
        int n = 0;
        // variable can be true only when services is not null, so this call needs no test of its
        // own.
        if (variable) n = services->DonneFormeFlechie(mot, genreForme, nombreForme, forme, sizeof forme);
        if (n <= 0) {
            std::memcpy(forme, lemme, sizeof forme);
        } else {
            forme[n < kTailleForme ? n : kTailleForme - 1] = 0;
        }
        // The plural is tested before elision, since "les " is the same before a vowel.
        auto defini = [&]() -> const char* {
            if (nombre == 2) return "les ";
            if (nombre == 3) return "";
            if (elidable) return "l’"_mr;
            return genre == 2 ? "la " : "le ";
        };
        auto indefini = [&]() -> const char* {
            if (nombre == 2) return "des ";
            return genre == 2 ? "une " : "un ";
        };
        auto partitive = [&]() -> const char* {
            if (!partitif) return "";
            if (nombre == 2) return "des ";
            if (elidable) return "de l’ "_mr;
            return genre == 2 ? "de la " : "du ";
        };
        const char* texteArticle = "";
        // A capital brings the definite article unless 'q' was given; without a capital, an
        // article must be asked for by 'o', 'p' or 'r'. Codes "eo" on a feminine form "maison"
        // give "une maison, fém.".
        if (capitale) {
            forme[0] = EnMajuscule(forme[0]);
            texteArticle = article == Article::Aucun ? partitive() : defini();
        } else {
            texteArticle = article == Article::Defini     ? defini()
                           : article == Article::Indefini ? indefini()
                                                          : partitive();
        }
        r.Ajoute(texteArticle);
        r.Ajoute(forme);
        if (montreGenre) r.Ajoute(genre == 1 ? ", masc." : ", fém."_mr);
        if (montreNombre) {
            r.Ajoute(montreGenre ? " " : ", ");
            r.Ajoute(nombre == 1 ? "sing." : "plur.");
        }
        // The capital and article are already in place; left set, the final block would put a
        // second article in front.
        capitale = false;
    } else if (pronominal) {
        // Two bytes are enough for the first test because the curly apostrophe is a single byte in
        // Mac Roman.
        const bool dejaPronominal = std::strncmp(lemme, "s’"_mr, 2) == 0 || std::strncmp(lemme, "se ", 3) == 0;
        if (!dejaPronominal) r.Ajoute(elidable ? "s’"_mr : "se ");
        r.Ajoute(lemme);
    } else if (participe && services != nullptr && services->EstVerbeAParticipes(mot)) {
        char forme[kTailleForme] = {};
        // The form number runs 44 masculine singular, 45 feminine singular, 46 masculine plural,
        // 47 feminine plural.
        const int n = services->DonneFormeVerbale(mot, 41 + genreForme + 2 * nombreForme, genreForme, nombreForme,
                                                  forme, sizeof forme);
        forme[n > 0 && n < kTailleForme ? n : (n <= 0 ? 0 : kTailleForme - 1)] = 0;
        r.Ajoute(forme);
    } else {
        r.Ajoute(lemme);
    }

    if (capitale) {
        sortie[0] = EnMajuscule(sortie[0]);
        if (article != Article::Aucun) {
            // The text must be copied out first: the new Redaction starts on the same buffer and
            // clears its first byte. Here the article follows the word's own gender, not the one
            // set by the codes.
            char copie[kTailleForme * 2];
            std::strncpy(copie, sortie, sizeof copie - 1);
            copie[sizeof copie - 1] = 0;
            Redaction avecArticle(sortie, capacite);
            avecArticle.Ajoute(elidable ? "l’"_mr : genreLexie == 22 ? "la " : "le ");
            avecArticle.Ajoute(copie);
            return avecArticle.DonneLongueur();
        }
    }
    return r.DonneLongueur();
}
