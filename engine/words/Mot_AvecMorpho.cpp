/*
 * Carries the gender, number and person of a word, lets agreement change them, and rebuilds the
 * written form from them. Two sources work together: the current values, held by the word, and the
 * codes of its dictionary entry, which say whether a value may vary. The Impose methods consult
 * the second before changing the first. RegenereForme then compares the current state with the
 * initial one and, if the word has changed, asks the entry for the matching form. An entry may be
 * absent: its codes then read as 0 and the fixed form serves in place of an inflected one.
 */
#include "engine/words/Mot_AvecMorpho.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "base/bytes/TableCarsMacRoman.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/EtiquettesMot.h"

void Mot_AvecMorpho::InitialiseAvecMorpho(int32_t debut, int32_t fin, const char* forme, const char* formeMinuscule,
                                          int32_t longueur, int32_t ecart, Lexie* lexie, uint8_t genre, uint8_t nombre)
{
    // Must come first: the category read below and the values set after it belong to the word this
    // call fills in.
    Initialise(debut, fin, forme, formeMinuscule, longueur, ecart, lexie);
    MetsGenreCourant(genre);
    Mot::MetsNombreCourant(static_cast<uint16_t>(nombre & 3));
    uint16_t personne = 4;
    const uint16_t categorie = DonneCategorie();
    if (categorie >= 108 && categorie <= 113 && lexie != nullptr) {
        // 0 third, 1 second, 2 first person; 3 is not a person and keeps the third.
        const int v = (lexie->DonneCodeMorpho() >> 10) & 3;
        // Turns the two-bit field into one person bit: 0 gives 1 << 2 = 4, 1 gives 2, and 2 gives
        // 1.
        if (v <= 2) personne = static_cast<uint16_t>(1u << (2 - v));
    }
    MetsPersonnesCourantes(personne);
    if (lexie != nullptr && lexie->DonneCategorie() == 67) MetsOctetLexieA(1);
}

// Returns the gender in force after the attempt, so a caller learns whether it succeeded by
// comparing it with the one asked. Only 1 and 2 can be imposed; 3, both at once, changes nothing.
// Asking 2 of a masculine word that cannot vary returns 1.
uint16_t Mot_AvecMorpho::ImposeGenre(uint16_t genre)
{
    if ((genre == 1 || genre == 2) && DonneGenre() != genre && EstGenreVariable()) MetsGenreCourant(genre);
    return DonneGenre();
}

// Sets the agreement value directly, with none of the tests made by ImposeGenre, and returns the
// current gender.
uint16_t Mot_AvecMorpho::ImposeGenreOctet(uint8_t genre)
{
    MetsGenreAccord(genre);
    return DonneGenre();
}

uint16_t Mot_AvecMorpho::ImposeNombre(uint16_t nombre)
{
    if ((nombre == 1 || nombre == 2) && DonneNombre() != nombre && EstNombreVariable()) MetsNombreCourant(nombre);
    return DonneNombre();
}

uint16_t Mot_AvecMorpho::ImposeNombreOctet(uint8_t nombre)
{
    MetsNombreAccord(nombre);
    return DonneNombre();
}

uint16_t Mot_AvecMorpho::ImposePersonne(uint16_t personnes)
{
    // Persons are bits, and one must be asked at a time: 3, first and second together, is ignored.
    if ((personnes == 1 || personnes == 2 || personnes == 4) && DonnePersonnes() != personnes &&
        AdmetPersonne(personnes))
        MetsPersonnesCourantes(personnes);
    return DonnePersonnes();
}

bool Mot_AvecMorpho::AGenreInitialFixe() const
{
    // 3 is the two gender bits together; any other initial value, 0 included, counts as fixed.
    return DonneGenreInitial() != 3;
}

const char* Mot_AvecMorpho::DonneTexteFictif() const
{
    return "-LePlurDeLArgument-";
}

uint16_t Mot_AvecMorpho::DonneGenre() const
{
    return DonneGenreCourant();
}

uint8_t Mot_AvecMorpho::DonneGenreOctet() const
{
    return DonneGenreAccord();
}

uint16_t Mot_AvecMorpho::DonneGenreLexie() const
{
    const Lexie* lexie = DonneLexieMot();
    return lexie != nullptr ? static_cast<uint16_t>(lexie->DonneGenre()) : 0;
}

uint16_t Mot_AvecMorpho::DonneNombreLexie() const
{
    const Lexie* lexie = DonneLexieMot();
    return lexie != nullptr ? static_cast<uint16_t>(lexie->DonneNombre()) : 0;
}

uint16_t Mot_AvecMorpho::DonneNombre() const
{
    return DonneNombreCourant();
}

uint8_t Mot_AvecMorpho::DonneNombreOctet() const
{
    return DonneNombreAccord();
}

uint16_t Mot_AvecMorpho::DonnePersonnes() const
{
    return DonnePersonnesCourantes();
}

uint16_t Mot_AvecMorpho::DonnePersonnesLexie() const
{
    return static_cast<uint16_t>(DonneValeurTrait(442) & 0xFF);
}

bool Mot_AvecMorpho::PorteGenre() const
{
    return true;
}

bool Mot_AvecMorpho::PorteNombre() const
{
    return true;
}

bool Mot_AvecMorpho::PortePersonne() const
{
    return true;
}

// Judged on the category alone: an invariable adjective of category 51 still answers yes. Whether
// a given value may change is the business of EstGenreVariable and EstNombreVariable.
bool Mot_AvecMorpho::EstMorphoVariable() const
{
    const uint16_t c = DonneCategorie();
    return c == 44 || c == 45 || c == 51 || (c >= 67 && c <= 76) || c == 84 || (c >= 87 && c <= 91) ||
           (c >= 108 && c <= 150) || c == 208;
}

namespace {

// A determiner or an adjective of whole forms (bit 0x200 of its code: «le»,
// «la», «les»; «beau», «belle», «beaux»; «gros», «grosse») whose reading is
// fixed in a feature but whose entry lists a form of the other value (9 the
// feminine singular, 10 the plural, 11 the feminine plural; 12 another
// masculine singular, the lemma being one): the feature may change, its form
// then read from the list. Without it, «une belles voiture» would read
// «belles» as always plural and tell the writer so.
bool LexieFormesEntieresVarieEn(const Lexie* lexie, bool genre)
{
    if (lexie == nullptr || (lexie->DonneCategorie() != 53 && lexie->DonneCategorie() != 51) ||
        (lexie->DonneCodeMorpho() & 0x200) == 0)
        return false;
    if (genre) return lexie->ATrait(9) || lexie->ATrait(11);
    // An entry fixed in the singular can vary only if it lists a plural, masculine or feminine.
    if (lexie->DonneNombre() == 4) return lexie->ATrait(10) || lexie->ATrait(11);
    return lexie->ATrait(9) || lexie->ATrait(10) || lexie->ATrait(12);
}

}  // namespace

// Only the codes 21 and 22 fix the gender. A word without an entry reads as 0 and so counts as
// variable; EstNombreVariable follows the same rule with 4 and 5.
bool Mot_AvecMorpho::EstGenreVariable() const
{
    const uint16_t g = DonneGenreLexie();
    return (g != 21 && g != 22) || LexieFormesEntieresVarieEn(DonneLexieMot(), true);
}

bool Mot_AvecMorpho::EstNombreVariable() const
{
    const uint16_t n = DonneNombreLexie();
    return (n != 4 && n != 5) || LexieFormesEntieresVarieEn(DonneLexieMot(), false);
}

bool Mot_AvecMorpho::AdmetPersonne(uint16_t /*personne*/) const
{
    return true;
}

// Writes the form into the caller's buffer, which must hold kTailleTamponTexte bytes, and returns
// that buffer, always terminated. If the entry gives nothing, mode 0 falls back on the fixed form,
// cut to the buffer if need be; the other modes leave an empty string.
char* Mot_AvecMorpho::DonneFormeFlechieNominale(int mode, uint16_t genre, uint16_t nombre, int combinaison,
                                                uint16_t options, char* tampon)
{
    if (tampon == nullptr) return nullptr;
    tampon[0] = 0;
    Lexie* lexie = DonneLexieMot();
    int n = 0;
    if (lexie != nullptr) {
        const int drapeaux = options | (AEtatBit2() ? 2 : 0);
        lexie->DonneFormeFlechie(mode, genre, nombre, combinaison, drapeaux, tampon, kTailleTamponTexte, n);
    }
    if (n <= 0) {
        tampon[0] = 0;
        const char* figee = DonneFormeFigee();
        if (mode == 0 && figee != nullptr) {
            const size_t lg = std::min(std::strlen(figee), static_cast<size_t>(kTailleTamponTexte - 1));
            std::memcpy(tampon, figee, lg);
            tampon[lg] = 0;
        }
    }
    return tampon;
}

// Goes through masculine then feminine, singular then plural, splits each answer at '/' and lists
// every form once, separated by blanks: «rouge» gives "rouge rouges", the feminine adding nothing.
char* Mot_AvecMorpho::DonneFormesFlechies(char* tampon, int32_t capacite)
{
    if (tampon == nullptr || capacite <= 0) return tampon;
    tampon[0] = 0;
    int32_t longueur = 0;
    char forme[kTailleTamponTexte];
    constexpr int kMaxFormes = 64;
    int32_t debuts[kMaxFormes];
    size_t longueurs[kMaxFormes];
    int nb = 0;
    for (uint16_t genre = 1; genre <= 2; ++genre) {
        for (uint16_t nombre = 1; nombre <= 2; ++nombre) {
            DonneFormeFlechieNominale(0, genre, nombre, 0, 0x800, forme);
            for (const char* piece = forme; *piece != 0;) {
                const char* fin = std::strchr(piece, '/');
                const size_t lg = fin != nullptr ? static_cast<size_t>(fin - piece) : std::strlen(piece);
                // Forms may hold blanks (multi-word nouns): the list keeps
                // where each one starts.
                bool vue = lg == 0;
                for (int i = 0; i < nb && !vue; ++i)
                    vue = longueurs[i] == lg && std::memcmp(tampon + debuts[i], piece, lg) == 0;
                if (!vue) {
                    const int32_t ajout = static_cast<int32_t>(lg) + (longueur > 0 ? 1 : 0);
                    // One byte stays reserved for the final zero: "rouge rouges" takes 5 + 1 + 6 =
                    // 12 bytes and needs a capacity of 13. When a form does not fit, the list is
                    // emptied, so a caller never takes a partial list for a whole one.
                    if (nb == kMaxFormes || longueur + ajout >= capacite) {
                        tampon[0] = 0;
                        return tampon;
                    }
                    if (longueur > 0) tampon[longueur++] = ' ';
                    debuts[nb] = longueur;
                    longueurs[nb++] = lg;
                    std::memcpy(tampon + longueur, piece, lg);
                    longueur += static_cast<int32_t>(lg);
                    tampon[longueur] = 0;
                }
                piece += lg + (fin != nullptr ? 1 : 0);
            }
        }
    }
    return tampon;
}

Mot* Mot_AvecMorpho::Copie(void* bloc, const Mot& source)
{
    // Builds the copy in the block supplied, which must be large enough and aligned for this
    // class. The cast is not checked at run time: it relies on the registration below, which ties
    // this function to this exact type.
    return ::new (bloc) Mot_AvecMorpho(static_cast<const Mot_AvecMorpho&>(source));
}

// The call is made when this static member is initialised; the copier is registered under the
// exact type, so a class derived from this one is not covered by it.
const bool Mot_AvecMorpho::estEnregistre = Mot::EnregistreCopieur(typeid(Mot_AvecMorpho), &Mot_AvecMorpho::Copie);

bool Mot_AvecMorpho::RegenereForme(Mot* autre, int /*a*/)
{
    // Must precede EstModifie, whose answer depends on this check. An unchanged word, or one that
    // keeps its written form, has only its hyphen dealt with.
    VerifieModification(autre);
    if (!EstModifie() || GardeFormeEcrite()) return MetsTraitDUnionDevant();
    char forme[kTailleTamponTexte];
    const auto options = static_cast<uint16_t>(DonneVarianteDemandee() | 0x400);
    DonneFormeFlechieNominale(0, DonneGenreCourant(), DonneNombreCourant(), 0, options, forme);
    PrendFormeDevantVoyelle(autre, options, forme);
    const auto n = static_cast<int32_t>(std::strlen(forme));
    // Measured after PrendFormeDevantVoyelle, which may have replaced the form. An empty form
    // gives false and leaves the word's earlier form in place.
    if (n == 0) return false;
    // Written elided (flag B) when the word elides: «l’» for «le».
    PoseFormeRegeneree(forme, n, AEtatBit2() && ATrait(1228));
    return true;
}

// Turns «ma» into «mon» before a word that admits elision, as in «mon amie». The determiner must
// be feminine singular, and the next word must not begin before this one ends, which rules out
// another reading at the same place.
void Mot_AvecMorpho::PrendFormeDevantVoyelle(const Mot* suivant, uint16_t options, char* forme)
{
    if (suivant == nullptr || suivant == this || AEtatBit2() || DonneCategorie() != 53 || !ATrait(1072)) return;
    if (DonneGenreCourant() != 2 || DonneNombreCourant() != 1 || suivant->DonneDebut() < DonneFin()) return;
    if (!suivant->AdmetElision()) return;
    Lexie* lexie = DonneLexieMot();
    if (lexie == nullptr) return;
    char masculin[kTailleTamponTexte];
    int n = 0;
    masculin[0] = 0;
    lexie->DonneFormeFlechie(0, 1, 1, 0, options, masculin, kTailleTamponTexte, n);
    if (n != 3) return;
    // The possessives of one possessor, «mon», «ton», «son», in either case.
    const char* const kPossessifs[] = {"mon", "ton", "son"};
    bool possessif = false;
    for (const char* p : kPossessifs) {
        bool egal = true;
        // Setting bit 0x20 lowers an ASCII letter: 'M', 0x4D, becomes 0x6D, 'm'. The comparison
        // thus ignores case while the copied form keeps its own.
        for (int i = 0; i < 3 && egal; ++i) egal = (masculin[i] | 0x20) == p[i];
        possessif = possessif || egal;
    }
    // Four bytes: the three letters and the final zero.
    if (possessif) std::memcpy(forme, masculin, 4);
}

namespace {

constexpr uint32_t kBitEuphonie = 1u << 2;
constexpr uint32_t kChampGenre = 3u << 5;
constexpr uint32_t kChampNombre = 3u << 7;
// Gender, number, moods, tenses and persons.
constexpr uint32_t kChampsMorpho = ((1u << 21) - 1) << 5;

inline bool SousEnsemble(uint32_t courant, uint32_t initial, uint32_t champ)
{
    // True if the current value adds no bit to the initial one: from 3, both genders, to 1 is a
    // narrowing and passes; from 1 to 2 does not.
    return (courant & champ & ~(initial & champ)) == 0;
}

}  // namespace

// Decides whether the word must be rewritten. A change of gender or number to a value the written
// form did not admit marks it as modified at once; an equal state, or a mere narrowing with the
// same euphony bit, leaves the decision to CalculeModification.
void Mot_AvecMorpho::VerifieModification(const Mot* autre)
{
    const uint32_t c = DonneEtatMorphoCourant();
    const uint32_t i = DonneEtatMorphoInitial();
    if (((c ^ i) & (kChampsMorpho | kBitEuphonie)) == 0) return CalculeModification(autre);
    if (SousEnsemble(c, i, kChampGenre) && SousEnsemble(c, i, kChampNombre)) {
        if (((c ^ i) & kBitEuphonie) == 0) return CalculeModification(autre);
        // "cet"/"ce": a masculine singular determiner with trait 1072.
        if (DonneCategorie() == 53 && ATrait(1072) && ((c >> 7) & 3) == 1 && ((i >> 7) & 3) == 1 &&
            ((c >> 5) & 1) != 0 && ((i >> 5) & 1) != 0)
            return CalculeModification(autre);
    }
    MetsModifie(true);
}

bool Mot_AvecMorpho::AGenreLexie23() const
{
    return DonneGenreLexie() == 23;
}

bool Mot_AvecMorpho::ANombreLexie6() const
{
    return DonneNombreLexie() == 6;
}

bool Mot_AvecMorpho::DonneInfoMorpho2(uint16_t genre, uint16_t nombre, bool* drapeau) const
{
    uint16_t g1 = DonneGenre(), n1 = DonneNombre(), g2 = genre, n2 = nombre;
    // Puts the smaller gender first, then the smaller number, because DonneInfoMorpho3 branches on
    // the first gender. A feminine singular word, (2, 1), compared with (1, 2) is passed on as (1,
    // 2), (2, 1).
    if (g2 < g1 || (g2 == g1 && n2 < n1)) {
        std::swap(g1, g2);
        std::swap(n1, n2);
    }
    return DonneInfoMorpho3(g1, n1, g2, n2, drapeau);
}

// Gives two answers: the return value, and through the flag whether the question was decided; a
// false with the flag unset means undecided. Plural and mixed cases are brought back to the
// masculine and feminine singular, (1, 1, 2, 1), which calls itself no further, so the recursion
// ends.
bool Mot_AvecMorpho::DonneInfoMorpho3(uint16_t g1, uint16_t n1, uint16_t g2, uint16_t n2, bool* drapeau) const
{
    bool decide = false;
    bool* d = drapeau != nullptr ? drapeau : &decide;
    *d = false;
    const uint16_t G = DonneGenreLexie();
    const uint16_t K = DonneNombreLexie();
    if (g1 == 1) {
        // The comma sets the flag first, then returns false: a decided no.
        if (G == 22) return *d = true, false;
        if (n1 != 1) {
            if (G == 21) return *d = true, false;
            if (K != 0 && !ATrait(11)) return DonneInfoMorpho3(1, 1, 2, 1, d);
            return *d = true, false;
        }
        if (g2 != 2) {
            *d = K < 7;
            return K >= 1 && K <= 6;
        }
        bool reponse = false;
        if (G == 21) {
            *d = true;
        } else if (G == 20) {
            // A masculine that takes the feminine by its ending: a vowel, l
            // or r.
            *d = true;
            const char* lemme = DonneFormeLexie();
            const size_t n = lemme != nullptr ? std::strlen(lemme) : 0;
            const unsigned char c = n > 0 ? static_cast<unsigned char>(lemme[n - 1]) : 0;
            const unsigned char k = ClasseCar(static_cast<char>(c));
            reponse = k == kClasseMinVoyelle || k == kClasseMajVoyelle || c == 'l' || c == 'r';
        } else if (G == 23 || G == 13 || G == 0) {
            *d = true;
            reponse = true;
        } else if (G == 24 || G < 20) {
            *d = true;
        }
        if (n2 != 2) return reponse;
        *d = false;
        return DonneInfoMorpho3(1, 1, 2, 1, d);
    }
    if (g1 == 2) {
        if (G == 21) return *d = true, false;
        if (g2 == 2) {
            // Between two feminines, entry codes up to 20 give a decided yes, 21 has already been
            // refused, and those above leave the question open.
            if (G > 20) return false;
            return *d = true, true;
        }
        return DonneInfoMorpho3(1, 1, 2, 1, d);
    }
    return false;
}

// The code serves only as a yes or no: any non-zero value makes the same choice.
int32_t Mot_AvecMorpho::DonneValeurQualifieeDe(int32_t code)
{
    const Lexie* lexie = DonneLexieMot();
    return lexie != nullptr ? lexie->DonneCodeMorphoChoisi(code != 0) : 0;
}

int64_t Mot_AvecMorpho::DonneValeurNombre() const
{
    const int32_t v = DonneInfoMorpho();
    // Multipliers are moved above 1000, which separates them from plain numbers of the same value:
    // 6 becomes 1006. Zero and negative values are returned unchanged, and the sum is made in 64
    // bits so that a large value cannot overflow.
    return v > 0 && EstMultiplicateur() ? 1000 + int64_t{v} : v;
}

int32_t Mot_AvecMorpho::DonneInfoMorpho() const
{
    const Lexie* lexie = DonneLexieMot();
    return lexie != nullptr ? lexie->DonneValeurMorpho() : 0;
}
