/*
 * Holds the state of one reading of a word and the behaviour shared by its subclasses. Initialise
 * resets the object, attaches the lexeme and derives category and weight; analysis steps then
 * change the current state, and Fige takes the snapshot against which CalculeModification and the
 * variant tests compare. Questions about traits go to the lexeme, with neutral answers when there
 * is none, and the diagnostics are reached through a service that may be absent. Lists, texts and
 * detections live in the lexeme's memory pool, so a reading without a lexeme has no pool of its
 * own.
 */
#include "engine/words/Mot.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <typeinfo>

#include "base/bytes/SeparateursMots.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/HachageJenkins.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "base/containers/TranstypageParClasse.h"
#include "base/text/TamponMemoire.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesAnalexLexie.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableCategoriesGenrees.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/TableInfoDetections.h"
#include "settings/_Reglages.h"

namespace {

// Bits of the state word.
constexpr uint32_t kBitMajuscule = 1u << 3;
// The state word also packs fields read by shifts: gender in bits 5-6, number in 7-8, modes in
// 9-15, tense in 16-19, persons in 20-25 and two form codes in 26-27 and 30-31. The current and
// the initial state share this layout, which is what allows them to be compared with one exclusive
// or.
constexpr uint32_t kBitEtat4 = 1u << 4;
constexpr uint32_t kBitVariante4096 = 1u << 28;
constexpr uint32_t kBitVariante64 = 1u << 29;
constexpr uint32_t kBitsVariantes = kBitVariante4096 | kBitVariante64;
// The two form codes lie on either side of the variant bits 28 and 29, so this mask must not be
// widened into one run.
constexpr uint32_t kBitsCodesForme = (3u << 26) | (3u << 30);
// A difference in one of these bits between the current and initial states is enough for
// CalculeModification to call the word modified.
constexpr uint32_t kBitsModification = 1u | kBitMajuscule | kBitsVariantes;

// Indicator bits.
constexpr uint64_t kIndicateurDouble = uint64_t{1} << 23;
// Bits 6 and 7 are those set by MetsIndicateur64 and MetsIndicateur128; one of the four bits is
// enough to mark the word as modified.
constexpr uint64_t kIndicateursModification =
    (uint64_t{1} << 6) | (uint64_t{1} << 7) | (uint64_t{1} << 18) | (uint64_t{1} << 27);

inline void MetsBit(uint32_t& mot, uint32_t masque, bool v)
{
    mot = v ? (mot | masque) : (mot & ~masque);
}

inline void MetsBit8(uint8_t& octet, unsigned masque, bool v)
{
    octet = static_cast<uint8_t>(v ? (octet | masque) : (octet & ~masque));
}

inline void MetsBit64(uint64_t& mot, uint64_t masque, bool v)
{
    mot = v ? (mot | masque) : (mot & ~masque);
}

// A note of the word written by the diagnostics; false without them.
bool EcrisNoteSelon(Mot* mot, bdx::TamponMemoire* tampon, ServicesDiagnosticsMot::SorteNote sorte, int code)
{
    // The service is fetched at each call, so nothing here depends on the diagnostics having been
    // installed before the word was made.
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr && tampon != nullptr && s->EcrisNote(mot, tampon, sorte, code);
}

// A null text and an empty one both give 0, the value by which callers recognise that there is no
// letter.
inline unsigned char PremierOctet(const char* texte)
{
    return texte != nullptr ? static_cast<unsigned char>(texte[0]) : 0;
}

inline unsigned char DernierOctet(const char* texte)
{
    if (texte == nullptr || texte[0] == 0) return 0;
    return static_cast<unsigned char>(texte[std::strlen(texte) - 1]);
}

// The class tests in this group fit together: 0 and 1 are lowercase, 3 and 4 capitals, 1 and 4
// vowels. A capital vowel is therefore class 4 and a lowercase vowel class 1.
inline bool EstMajuscule(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == 3 || k == 4;
}

inline bool EstMinuscule(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == 0 || k == 1;
}

inline bool EstVoyelle(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == 1 || k == 4;
}

// a, e, i, o, u, (y), œ, æ in either case.
bool EstVoyelleSimple(unsigned char c, bool avecY)
{
    // Accented letters fall to the default: é (0x8E) is not a simple vowel here. The four byte
    // codes are the Mac Roman ligatures Œ, œ, Æ and æ.
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U':
        case 0xCF:
        case 0xCE:
        case 0xBE:
        case 0xAE: return true;
        case 'y':
        case 'Y': return avecY;
        default: return false;
    }
}

// "e", é, è, ê, ë.
inline bool EstE(unsigned char c)
{
    // Bytes 0x8E to 0x91 are é, è, ê and ë in Mac Roman. Capitals are not covered, so callers pass
    // a byte of the lowercase form.
    return c == 'e' || (c >= 0x8E && c <= 0x91);
}

// A word separator of the base library, or one of the characters that split
// the forms of the lexicon: apostrophes and quotes, dashes, "<", ">", "&",
// "+", "=", "/", line feed and carriage return.
bool ContientSeparateur(const char* texte)
{
    if (texte == nullptr) return false;
    for (const char* p = texte; *p != 0; ++p) {
        switch (static_cast<unsigned char>(*p)) {
            case 0x27:
            case 0x60:
            case 0xD4:
            case 0xD5:
            case 0xAB:
            case 0xD0:
            case 0xD1:
            case '-':
            case '<':
            case '>':
            case '&':
            case '+':
            case '=':
            case '/':
            case '\n':
            case '\r': return true;
            default:
                if (EstSeparateurMotMacRoman(*p)) return true;
        }
    }
    return false;
}

// Clears a text out argument and its length; the operation answers null.
inline char* Efface(char* tampon, int32_t* longueur)
{
    // Both arguments may be null; a caller that ignores the null answer still finds an empty text
    // in its buffer.
    if (tampon != nullptr) *tampon = 0;
    if (longueur != nullptr) *longueur = 0;
    return nullptr;
}

// The prepositions carry both genders and numbers.
inline bool PortePrepositions(uint16_t categorie)
{
    return categorie == 5 || categorie == 6;
}

// Category 207 is not among them, although DonneLexieAuxiliaire treats it together with 206.
inline bool EstCategorieVerbale(uint16_t categorie)
{
    return categorie == 151 || categorie == 205 || categorie == 206 || categorie == 208;
}

// The copiers of the subclasses of Mot.
struct EntreeCopieur {
    const std::type_info* classe = nullptr;
    Mot::Copieur copieur = nullptr;
};
constexpr int kNbCopieursMax = 8;
// Entries are only ever added. Writers hold the mutex, while CopieDans reads without it, relying
// on the atomic count to see only finished entries.
std::array<EntreeCopieur, kNbCopieursMax> gCopieurs;
std::atomic<int> gNbCopieurs{0};
std::mutex gMutexCopieurs;

}  // namespace

// Null when there is no lexeme, when the lexeme has no analyser, or when the analyser does not
// offer this interface; callers test for it before use.
ServicesAnalexMot* DonneServicesAnalexMot(const Lexie* lexie)
{
    if (lexie == nullptr) return nullptr;
    ServicesAnalexLexie* analex = lexie->DonneAnalex();
    if (analex == nullptr) return nullptr;
    // The sideways cast costs more than the rest of a copy.
    return TranstypageParClasse<ServicesAnalexMot>(analex);
}

Mot::~Mot() = default;

// The pool is the lexeme's. Without a lexeme this is null, and then no list, text or detection can
// be made for the reading.
Tas* Mot::DonneTasMot() const
{
    return maLexie != nullptr ? maLexie->DonneTasLexie() : nullptr;
}

// Registers how a subclass is copied. Registering a class twice succeeds and keeps the first
// copier; a full table or a null copier is refused. CopieDans hands the copier a block of
// sizeof(Mot) bytes, so the object it builds must fit in that size.
bool Mot::EnregistreCopieur(const std::type_info& classe, Copieur copieur)
{
    std::lock_guard<std::mutex> verrou(gMutexCopieurs);
    const int n = gNbCopieurs.load(std::memory_order_relaxed);
    for (int i = 0; i < n; ++i)
        if (*gCopieurs[static_cast<std::size_t>(i)].classe == classe) return true;
    if (n == kNbCopieursMax || copieur == nullptr) return false;
    gCopieurs[static_cast<std::size_t>(n)] = EntreeCopieur{&classe, copieur};
    // The count is published after the entry is written, with release order: a reader that
    // acquires the new count also sees the complete entry.
    gNbCopieurs.store(n + 1, std::memory_order_release);
    return true;
}

void Mot::AppliqueCasse()
{
    // Sets the capital bit but never clears it, so a capital noted by an earlier step survives a
    // lowercase written form.
    if (maFormeEcrite != nullptr && EstMajuscule(maFormeEcrite[0])) monEtatMorpho |= kBitMajuscule;
}

bool Mot::AProprieteLexicale(uint64_t masque) const
{
    // One common bit is enough here, unlike AIndicateurs, which wants the whole mask.
    return (mesProprietesLexicales & masque) != 0;
}

bool Mot::AProprieteEtat(uint64_t masque) const
{
    return (mesProprietesEtat & masque) != 0;
}

// In this class the requested gender is ignored and the category is answered unchanged; the mode,
// person and tense counterparts answer 0 instead.
uint16_t Mot::ImposeGenre(uint16_t /*genre*/)
{
    return DonneCategorie();
}

uint16_t Mot::ImposeGenreOctet(uint8_t genre)
{
    return ImposeGenre(genre);
}

uint16_t Mot::ImposeMode(uint16_t /*modes*/)
{
    return 0;
}

uint16_t Mot::ImposeNombre(uint16_t /*nombre*/)
{
    return DonneCategorie();
}

uint16_t Mot::ImposeNombreOctet(uint8_t nombre)
{
    return ImposeNombre(nombre);
}

uint16_t Mot::ImposePersonne(uint16_t /*personnes*/)
{
    return 0;
}

uint16_t Mot::ImposeTemps(uint16_t /*temps*/)
{
    return 0;
}

void Mot::MetsProprieteLexicale(uint64_t masque)
{
    mesProprietesLexicales |= masque;
}

void Mot::MetsProprieteEtat(uint64_t masque)
{
    mesProprietesEtat |= masque;
}

// Indicators 128 and 64 make the word count as modified at the next CalculeModification. Indicator
// 32 does not do so for its own word: that method looks for it in the other word it is given.
void Mot::MetsIndicateur128()
{
    mesIndicateursAnalyse |= 128;
}

void Mot::MetsIndicateur64()
{
    mesIndicateursAnalyse |= 64;
}

void Mot::MetsIndicateur32()
{
    mesIndicateursAnalyse |= 32;
}

void Mot::ExpliqueNoeud(typContexte* contexte, SArbre* noeud, int valeur)
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->ExpliqueNoeud(this, contexte, noeud, valeur);
}

bool Mot::AjusteMorphoVerbe(Mot* /*autre*/)
{
    return false;
}

void Mot::ExpliqueFonctionNoeud(typContexte* contexte, const void* parcours, int valeur)
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot())
        s->ExpliqueFonctionNoeud(this, contexte, parcours, valeur);
}

// Sets or clears this variant alone and leaves the other as it is; both may be allowed at once, as
// after Initialise. The Choisis methods make the choice exclusive.
void Mot::MetsVariante64(bool v)
{
    MetsBit(monEtatMorpho, kBitVariante64, v);
}

void Mot::MetsVariante4096(bool v)
{
    MetsBit(monEtatMorpho, kBitVariante4096, v);
}

void Mot::MetsVariante64Initiale(bool v)
{
    MetsBit(monEtatMorphoInitial, kBitVariante64, v);
}

void Mot::MetsVariante4096Initiale(bool v)
{
    MetsBit(monEtatMorphoInitial, kBitVariante4096, v);
}

// Allows this variant and forbids the other in one assignment, so that AVariante64Seule holds
// afterwards. The initial state is not touched, which lets the choice show as a modification.
void Mot::ChoisisVariante64()
{
    monEtatMorpho = (monEtatMorpho | kBitVariante64) & ~kBitVariante4096;
}

void Mot::ChoisisVariante4096()
{
    monEtatMorpho = (monEtatMorpho | kBitVariante4096) & ~kBitVariante64;
}

void Mot::ChoisisVariante64Initiale()
{
    monEtatMorphoInitial = (monEtatMorphoInitial | kBitVariante64) & ~kBitVariante4096;
}

void Mot::ChoisisVariante4096Initiale()
{
    monEtatMorphoInitial = (monEtatMorphoInitial | kBitVariante4096) & ~kBitVariante64;
}

// Makes the present state the reference: every comparison with the initial state then finds no
// difference until the current one changes again. Fige does the same along with its other
// snapshots.
void Mot::MemoriseEtat()
{
    monEtatMorphoInitial = monEtatMorpho;
}

bool Mot::AGenreInitialFixe() const
{
    return false;
}

bool Mot::AIndicateur12() const
{
    return (mesIndicateursAnalyse & (uint64_t{1} << 12)) != 0;
}

bool Mot::AIndicateur17() const
{
    return (mesIndicateursAnalyse & (uint64_t{1} << 17)) != 0;
}

bool Mot::EstVerbeSansTrait1280() const
{
    return EstCategorieVerbale(monCodeCategorie) && !ATrait(1280);
}

bool Mot::AEtatBit4Octet() const
{
    return (monEtatMorpho & kBitEtat4) != 0;
}

bool Mot::ATrait(uint16_t code) const
{
    // Most codes asked are in none of the lexeme's traits: its print answers
    // without the virtual call.
    return maLexie != nullptr && !maLexie->SansTraitSelonEmpreinte(code) && maLexie->ATrait(code);
}

bool Mot::AUnTraitEntre(uint16_t premier, uint16_t dernier) const
{
    return maLexie != nullptr && maLexie->ATraitEntre(premier, dernier);
}

// The byte value is tested first. When it is 0, `vide` is not written, so a caller that reads it
// must test the answer or set it beforehand.
bool Mot::ATraitOctetAvecValeurVide(uint16_t code, bool* vide)
{
    return DonneValeurTraitOctet(code) != 0 && ATraitAvecValeurVide(code, vide);
}

bool Mot::ATraitOctetSansValeurOuMarque(uint16_t code)
{
    return DonneValeurTraitOctet(code) != 0 && ATraitSansValeurOuMarque(code);
}

bool Mot::AdmetPersonneNombre(uint16_t /*personne*/, uint16_t /*nombre*/) const
{
    return false;
}

bool Mot::LexieEstDansListeB() const
{
    return maLexie != nullptr && maLexie->EstDansListeB();
}

bool Mot::AUnParticipePasse() const
{
    return false;
}

bool Mot::AParticipeInvariable(bool /*strict*/) const
{
    return false;
}

uint8_t Mot::DonneOctetLexie2() const
{
    return maLexie != nullptr ? maLexie->DonneOctetEtat(2) : 0;
}

bool Mot::DetectionEstValide(uint16_t type, uint16_t indiceListe)
{
    // Without the diagnostics nothing re-checks a detection: it stays valid.
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s == nullptr || s->DetectionEstValide(this, type, indiceListe);
}

bool Mot::CommenceAvant(const Mot* autre) const
{
    return autre != nullptr && monDebut < autre->monDebut;
}

void Mot::AppliquePourcentagePoids(uint32_t pourcent)
{
    // The result is truncated: 35 percent of 128 is 44, not 45. Repeated calls multiply, so 50
    // percent twice leaves a quarter.
    monPoids = static_cast<uint8_t>(monPoids * pourcent / 100);
}

bool Mot::VerbeAConstruction(int32_t /*sorte*/, int32_t /*code*/) const
{
    return false;
}

bool Mot::ConstruitAvec(void* /*donnees*/, SArbre* /*noeud*/, const Mot* /*autre*/, int /*relation*/,
                        void* /*enregistrement*/, bool /*evalue*/) const
{
    return false;
}

bool Mot::PeutConstruireAvec(const Mot* /*autre*/, int /*relation*/) const
{
    return false;
}

void Mot::CalculeDrapeauxDetection()
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->CalculeDrapeauxDetection(this);
}

bool Mot::TesteMajusculeInitiale() const
{
    return true;
}

void Mot::MetsCategorie16(uint32_t categorie)
{
    MetsCategorie(static_cast<uint16_t>(categorie));
}

bool Mot::EstStrictementDans(int32_t a, int32_t b) const
{
    // Tells whether the word overlaps the half-open span from a to b, not whether it lies inside.
    // A word on tokens 2 to 5 (end excluded) answers true for a = 4, b = 8 and false for a = 5, b
    // = 8.
    return monDebut < b && a < maFin;
}

// The written form is tested here and the fixed form in FormeCommenceParMajuscule. They can differ
// once the written form has been replaced after Fige.
bool Mot::FormeCouranteCommenceParMajuscule() const
{
    return PremierOctet(maFormeEcrite) != 0 && EstMajuscule(PremierOctet(maFormeEcrite));
}

bool Mot::FormeCouranteCommenceParMinuscule() const
{
    return PremierOctet(maFormeEcrite) != 0 && EstMinuscule(PremierOctet(maFormeEcrite));
}

bool Mot::CommenceAuMemeJeton(const Mot* autre) const
{
    return autre != nullptr && monDebut == autre->monDebut;
}

bool Mot::FormeCommenceParMajuscule() const
{
    return PremierOctet(maFormeFigee) != 0 && EstMajuscule(PremierOctet(maFormeFigee));
}

bool Mot::FormeCommenceParMinuscule() const
{
    return PremierOctet(maFormeFigee) != 0 && EstMinuscule(PremierOctet(maFormeFigee));
}

bool Mot::CommenceParVoyelleSimple() const
{
    return EstVoyelleSimple(PremierOctet(maFormeMinuscule), true);
}

bool Mot::CommenceParE() const
{
    return EstE(PremierOctet(maFormeMinuscule));
}

bool Mot::CommencePar(char c) const
{
    return maFormeMinuscule != nullptr && maFormeMinuscule[0] == c;
}

// No conjugation in this class: the buffer and length are cleared, so that a caller never reads
// the text of an earlier request. The forms with pronouns and the compound forms do the same.
char* Mot::DonneFormeConjuguee(char* tampon, int32_t* longueur, uint16_t /*modes*/, uint16_t /*temps*/,
                               uint16_t /*personnes*/, uint16_t /*genre*/, uint16_t /*nombre*/, int32_t /*indice*/,
                               uint16_t /*options*/)
{
    return Efface(tampon, longueur);
}

char* Mot::DonneFormeAvecPronoms(char* tampon, int32_t* longueur, uint16_t /*modes*/, uint16_t /*temps*/,
                                 uint16_t /*personnes*/, uint16_t /*options*/)
{
    return Efface(tampon, longueur);
}

char* Mot::DonneFormeComposee(char* tampon, int32_t* longueur, uint16_t /*modes*/, uint16_t /*temps*/,
                              uint16_t /*personnes*/, uint16_t /*options*/)
{
    return Efface(tampon, longueur);
}

void Mot::DiagnostiqueDeterminant(Mot* /*nom*/) {}

bool Mot::CouvreIntervalle(int32_t a, int32_t b) const
{
    // The whole span must lie in the word: for a word on tokens 2 to 5, end excluded, 3 to 5 is
    // covered and 3 to 6 is not.
    return a >= monDebut && maFin >= b;
}

bool Mot::ContientJeton(int32_t jeton) const
{
    // The end token is outside the word: a word from 2 to 5 holds tokens 2, 3 and 4.
    return monDebut <= jeton && jeton < maFin;
}

void Mot::EnleveEtatBit4()
{
    monEtatMorpho &= ~kBitEtat4;
}

int32_t Mot::DonneNoEntree() const
{
    return maLexie != nullptr ? maLexie->DonneCodeEntree() : 0;
}

int32_t Mot::DonneAttributLexieF() const
{
    return maLexie != nullptr ? maLexie->DonneAttributF() : 0;
}

int32_t Mot::DonneValeurTraitEntierB(uint16_t code) const
{
    return maLexie != nullptr ? maLexie->DonneValeur2389(code) : 0;
}

int32_t Mot::DonneValeurTraitEntierA(uint16_t code) const
{
    return maLexie != nullptr ? maLexie->DonneValeur255(code) : 0;
}

ServicesAnalexLexie* Mot::DonneAnalex() const
{
    return maLexie != nullptr ? maLexie->DonneAnalex() : nullptr;
}

Dico* Mot::DonneDico() const
{
    return maLexie != nullptr ? maLexie->DonneDico() : nullptr;
}

bool Mot::ATrait1131() const
{
    return ATrait(1131);
}

void* Mot::DonneDonneeExterne() const
{
    return monDonneeExterne;
}

int32_t Mot::DonneNoLexieOrigine() const
{
    return monNoLexieOrigine;
}

int32_t Mot::DonneAuxiliaires(Mot** premier, Mot** second)
{
    // Both answers are cleared before returning, so a caller may test the pointers without looking
    // at the count.
    if (premier != nullptr) *premier = nullptr;
    if (second != nullptr) *second = nullptr;
    return 0;
}

bool Mot::AIndicateurs(uint64_t masque) const
{
    // Every bit of the mask must be set. A zero mask therefore answers true here, while the
    // property tests answer false for it.
    return (mesIndicateursAnalyse & masque) == masque;
}

uint8_t Mot::DonneRang() const
{
    return monRang;
}

uint8_t Mot::DonneCasseLexie() const
{
    return maLexie != nullptr ? maLexie->DonneCasse() : 0;
}

uint8_t Mot::DonneCasse() const
{
    // Three bits are read here and four in DonneCasseEtendue, from the same place: a value of 9
    // stored by MetsCasseEtendue reads back as 1 through this method.
    return (mesDrapeauxLecture >> 4) & 7;
}

uint8_t Mot::DonneCasseEtendue() const
{
    return (mesDrapeauxLecture >> 4) & 15;
}

uint16_t Mot::DonneCategorieLexie() const
{
    return maLexie != nullptr ? maLexie->DonneCategorie() : 0;
}

bool Mot::EstSousLocution() const
{
    return maLexie != nullptr && EstDebutLocution(maLexie->DonneCategorie());
}

const char* Mot::DonneEtiquetteCategorieMot(int a, int b, int c, int d)
{
    // The first argument chooses the length of the label: 0 short, 1 ordinary and 2 long, as the
    // neighbouring methods pass it.
    return DonneEtiquetteCategorie(1, a, b, c, d);
}

const char* Mot::DonneEtiquetteCategorieLongue(int a, int b, int c)
{
    return DonneEtiquetteCategorie(2, a, b, c, 0);
}

const char* Mot::DonneEtiquetteCategorieCourteDefaut()
{
    return DonneEtiquetteCategorieCourte(0, 0, 0, 1);
}

const char* Mot::DonneTexteLexie() const
{
    return maLexie != nullptr ? maLexie->DonneTexteSelon(3) : nullptr;
}

const char* Mot::DonneTexteValeurTrait(uint16_t code, char* tampon)
{
    return DonneTexteTraitOptions(code, nullptr, tampon, 0, 0, 0);
}

bool Mot::EcrisEtiquetteVerbe(char* /*tampon*/, int32_t /*capacite*/) const
{
    return false;
}

void* Mot::DonneLienAnalyse() const
{
    return monLienAnalyse;
}

char* Mot::DonneInfinitif(char* tampon) const
{
    return Efface(tampon, nullptr);
}

char* Mot::DonneFormeCanonique(uint16_t options, char* tampon)
{
    // With a null buffer the capacity is passed as 0. A buffer given by the caller must hold
    // kTailleTamponTexte bytes, since its real size is not asked.
    return maLexie != nullptr
               ? maLexie->DonneFormeCanonique(options, tampon, tampon != nullptr ? kTailleTamponTexte : 0)
               : nullptr;
}

char* Mot::DonneFormeCanonique2(uint16_t options, char* tampon)
{
    return maLexie != nullptr
               ? maLexie->DonneFormeCanonique(options, tampon, tampon != nullptr ? kTailleTamponTexte : 0)
               : nullptr;
}

const char* Mot::DonneTexteTrait(uint16_t code, char* tampon)
{
    return DonneTexteTrait(code, tampon, kTailleTamponTexte, 0);
}

const char* Mot::DonneTexteTrait(uint16_t code, char* tampon, int32_t capacite, uint8_t mode) const
{
    // A buffer must have room for at least one character and its NUL; there is no fallback to the
    // lexeme's own buffer here, unlike DonneTexteTraitOptions.
    if (maLexie == nullptr || tampon == nullptr || capacite < 2) return nullptr;
    return maLexie->DonneTexteTrait(code, tampon, capacite, mode);
}

char* Mot::DonneFormeFlechie(uint16_t options, char* tampon)
{
    // Bit 4 added to the options is the whole difference from the canonical form; the bits given
    // by the caller are kept.
    return DonneFormeCanonique(static_cast<uint16_t>(options | 4), tampon);
}

const char* Mot::DonneTexteTraitDefaut(uint16_t code, char* tampon)
{
    return DonneTexteTraitOptions(code, nullptr, tampon, 4, 1, 0);
}

const char* Mot::DonneTexteTraitBrut(uint16_t code, int options)
{
    // With a null buffer the text is written in the lexeme's own buffer, so it must be used or
    // copied before that buffer is written again.
    return DonneTexteTraitOptions(code, nullptr, nullptr, options, 1, 0);
}

const char* Mot::DonneTexteTraitBrut2(uint16_t code, int options)
{
    return DonneTexteTraitOptions(code, nullptr, nullptr, options, 0, 0);
}

const char* Mot::DonneTexteValeurs(uint16_t code)
{
    return maLexie != nullptr ? maLexie->DonneTexteValeurs(code) : nullptr;
}

int32_t Mot::DonneInfoVerbe5() const
{
    return 0;
}

const char* Mot::DonneTexteFictif() const
{
    return "grrr!";
}

const char* Mot::DonneTexteDerive(uint16_t code)
{
    return maLexie != nullptr ? maLexie->DonneTexteDerive(code) : nullptr;
}

bool Mot::EcrisNoteLexie(bdx::TamponMemoire* tampon, int code)
{
    return EcrisNoteSelon(this, tampon, ServicesDiagnosticsMot::SorteNote::kLexie, code);
}

bool Mot::EcrisNoteUsage(bdx::TamponMemoire* tampon, int code)
{
    return EcrisNoteSelon(this, tampon, ServicesDiagnosticsMot::SorteNote::kUsage, code);
}

bool Mot::EcrisNoteTraits(bdx::TamponMemoire* tampon, int code)
{
    return EcrisNoteSelon(this, tampon, ServicesDiagnosticsMot::SorteNote::kTraits, code);
}

bool Mot::EcrisNoteSens(bdx::TamponMemoire* tampon, int code)
{
    return EcrisNoteSelon(this, tampon, ServicesDiagnosticsMot::SorteNote::kSens, code);
}

const char* Mot::DonneEtiquetteCategorieCourte(int a, int b, int c, int d)
{
    return DonneEtiquetteCategorie(0, a, b, c, d);
}

const char* Mot::DonneValeurTraitTexte(uint16_t code)
{
    return maLexie != nullptr ? maLexie->DonneValeurTraitTexte(code) : nullptr;
}

uint64_t Mot::DonneProprietesLexicales() const
{
    return mesProprietesLexicales;
}

uint64_t Mot::DonneProprietesEtat() const
{
    return mesProprietesEtat;
}

Liste* Mot::DonneDefinitions(Tas* /*tas*/)
{
    return nullptr;
}

uint16_t Mot::DonneGenre() const
{
    // The value 3 sets both bits, as for a word that takes either gender. Only categories 5 and 6
    // get it here; others answer 0, none.
    return PortePrepositions(monCodeCategorie) ? 3 : 0;
}

uint16_t Mot::DonneGenreInitial() const
{
    return (monEtatMorphoInitial >> 5) & 3;
}

uint16_t Mot::DonneGenreCourant() const
{
    // Reads the field of the state word, where DonneGenre answers from the category. The two are
    // separate sources and need not agree.
    return (monEtatMorpho >> 5) & 3;
}

uint8_t Mot::DonneGenreOctet() const
{
    return static_cast<uint8_t>(DonneGenre());
}

uint8_t Mot::DonneGenreFige() const
{
    // The fixed gender sits in bits 4-5 and the fixed number in bits 6-7 of a byte whose low four
    // bits are independent flags; their setters must keep those.
    return (mesDrapeauxMorpho >> 4) & 3;
}

uint8_t Mot::DonneGenreAccord() const
{
    return monAccordMorpho & 3;
}

uint8_t Mot::DonneNombreAccord() const
{
    return (monAccordMorpho >> 2) & 3;
}

void Mot::MetsGenreAccord(uint8_t genre)
{
    // Gender takes bits 0-1 and number bits 2-3. Fige fills both from the fixed values, after
    // which they can be changed without losing the fixed ones.
    monAccordMorpho = static_cast<uint8_t>((monAccordMorpho & ~0x03) | (genre & 3));
}

void Mot::MetsNombreAccord(uint8_t nombre)
{
    monAccordMorpho = static_cast<uint8_t>((monAccordMorpho & ~0x0C) | ((nombre & 3) << 2));
}

const char* Mot::DonneForme() const
{
    return maFormeEcrite;
}

bool Mot::TesteVerbeF() const
{
    return false;
}

bool Mot::TesteVerbeG() const
{
    return false;
}

int32_t Mot::DonneNoLexieMemorise() const
{
    return monNoLexie;
}

int32_t Mot::DonneAttributLexieC() const
{
    return maLexie != nullptr ? maLexie->DonneAttributC() : 0;
}

Mot* Mot::DonneMotReference()
{
    return monMotReference;
}

int32_t Mot::DonneAttributLexieD() const
{
    return maLexie != nullptr ? maLexie->DonneAttributD() : 0;
}

int32_t Mot::DonneAttributLexieE() const
{
    return maLexie != nullptr ? maLexie->DonneAttributE() : 0;
}

int32_t Mot::DonneLongueur() const
{
    return maFormeEcrite != nullptr ? static_cast<int32_t>(std::strlen(maFormeEcrite)) : 0;
}

int32_t Mot::DonneNombreJetons() const
{
    return maFin - monDebut;
}

char* Mot::DonneFlexionsCommunesArticle(char* /*tampon*/, int32_t /*capacite*/)
{
    return nullptr;
}

char* Mot::DonneFlexionsCommunes(char* /*tampon*/, int32_t /*capacite*/)
{
    return nullptr;
}

char* Mot::DonneTexteFlexionsCommunes(char* /*tampon*/, int32_t /*capacite*/)
{
    return nullptr;
}

Liste* Mot::DonneListe(uint16_t indice) const
{
    // An index beyond the lists gives null, and so may a valid one: a reading without a pool, or a
    // copy made without its lists, holds null pointers.
    return indice < kNbListesDetections ? mesListesDetections[indice] : nullptr;
}

uint16_t Mot::DonneModes() const
{
    return 0;
}

uint16_t Mot::DonneModesCourants() const
{
    return (monEtatMorpho >> 9) & 0x7F;
}

uint16_t Mot::DonneGenreLexie() const
{
    return 0;
}

uint16_t Mot::DonneNombreLexie() const
{
    return 0;
}

Mot* Mot::DonneMotPrincipal() const
{
    return monMotPrincipal;
}

Mot* Mot::DonneMotPrincipal2() const
{
    return monMotPrincipal;
}

int32_t Mot::DonneAttributLexieA() const
{
    return maLexie != nullptr ? maLexie->DonneAttributA() : 0;
}

uint8_t Mot::DonneEcart() const
{
    return monEcart;
}

int32_t Mot::DonneNoLexie() const
{
    return maLexie != nullptr ? maLexie->DonneNoLexie() : 0;
}

// Gives a 32-bit key in which bit 31 tells the two sources apart: clear for a lexeme number, set
// for a hash of the written form. Lexeme 1234 gives 1234, while an unknown word gives a value from
// 0x80000000 up. Zero means neither a lexeme nor a form. Two different unknown forms may share a
// hash, so equal keys do not prove equal forms.
uint32_t Mot::DonneIdentifiant() const
{
    const int32_t lexie = DonneNoLexie();
    if (lexie > 0) return static_cast<uint32_t>(lexie) & 0x7FFFFFFFu;
    const char* forme = DonneForme();
    if (forme == nullptr || *forme == 0) return 0;
    return HacheOctets(forme, std::strlen(forme), 0) | 0x80000000u;
}

uint16_t Mot::DonneNombre() const
{
    return PortePrepositions(monCodeCategorie) ? 3 : 0;
}

uint16_t Mot::DonneNombreInitial() const
{
    return (monEtatMorphoInitial >> 7) & 3;
}

uint16_t Mot::DonneNombreCourant() const
{
    return (monEtatMorpho >> 7) & 3;
}

uint8_t Mot::DonneNombreOctet() const
{
    return static_cast<uint8_t>(DonneNombre());
}

uint8_t Mot::DonneNombreFige() const
{
    return (mesDrapeauxMorpho >> 6) & 3;
}

uint16_t Mot::DonnePersonnes() const
{
    return 0;
}

uint16_t Mot::DonnePersonnesCourantes() const
{
    return (monEtatMorpho >> 20) & 0x3F;
}

uint16_t Mot::DonnePersonnesLexie() const
{
    return 0;
}

uint8_t Mot::DonnePoids() const
{
    return monPoids;
}

uint8_t Mot::DonnePoidsSauve() const
{
    return monPoidsSauve;
}

int32_t Mot::DonneValeurTraitNumerique(uint16_t code) const
{
    return maLexie != nullptr ? maLexie->DonneValeurTraitNumerique(code) : 0;
}

const char* Mot::DonneComplementForme() const
{
    return monComplementForme;
}

bool Mot::LexieEstDansListeA() const
{
    return maLexie != nullptr && maLexie->EstDansListeA();
}

bool Mot::DonneObjetAssocie(void** objet) const
{
    if (objet != nullptr) *objet = monObjetAssocie;
    // The answer is the flag set by MetsDonneeAnalyse, not whether the pointer is non-null: a null
    // object that was recorded still answers true.
    return (mesDrapeauxAnalyse & 1) != 0;
}

Mot* Mot::DonneMotLie() const
{
    return monMotLie;
}

uint8_t Mot::DonneNiveau() const
{
    return monNiveau;
}

uint8_t Mot::DonneEtatElimination() const
{
    return monEtatElimination;
}

Mot* Mot::DonneMotAssocie() const
{
    return monMotAssocie;
}

const char* Mot::DonneInsertion() const
{
    return monInsertion;
}

uint16_t Mot::DonneTemps() const
{
    return 0;
}

uint16_t Mot::DonneTempsCourants() const
{
    return (monEtatMorpho >> 16) & 0xF;
}

int32_t Mot::DonneAttributLexieB() const
{
    return maLexie != nullptr ? maLexie->DonneAttributB() : 0;
}

int32_t Mot::DonneValeurQualifiee()
{
    return DonneValeurQualifieeDe(0);
}

int32_t Mot::DonneValeurQualifieeDe(int32_t /*code*/)
{
    return 0;
}

uint16_t Mot::DonneValeurTrait(uint16_t code) const
{
    return maLexie != nullptr ? maLexie->DonneValeurTrait(code) : 0;
}

int32_t Mot::DonneInfoMorpho() const
{
    return 0;
}

Mot* Mot::Duplique(Tas* tas)
{
    // The copy keeps this reading's lexeme and gets its own texts and detection lists. With a null
    // pool it goes into the pool of the reading itself.
    return CopieDans(false, tas, nullptr, false, false);
}

bool Mot::EcrisExplication(bdx::TamponMemoire* tampon, const char* texte, const void* enregistrement)
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr && s->EcrisExplication(this, tampon, texte, enregistrement);
}

void Mot::TransmetsLexieA()
{
    if (maLexie != nullptr) maLexie->TransmetsA(this);
}

void Mot::TransmetsLexieB()
{
    if (maLexie != nullptr) maLexie->TransmetsB(this);
}

void Mot::MetsInfoMorpho(int32_t /*info*/) {}

bool Mot::RefuseElision()
{
    // Not the plain opposite of PermetElision: a word with trait 1229 or of category 84 answers
    // false to both questions.
    return !PermetElision() && !ATrait(1229) && monCodeCategorie != 84;
}

void Mot::EnleveProprieteLexicale(uint64_t masque)
{
    mesProprietesLexicales &= ~masque;
}

void Mot::EnleveProprieteEtat(uint64_t masque)
{
    mesProprietesEtat &= ~masque;
}

uint8_t Mot::DonneCodeFormeA() const
{
    return (monEtatMorpho >> 26) & 3;
}

bool Mot::EstAffixe() const
{
    return monCodeCategorie == 2 || monCodeCategorie == 3;
}

bool Mot::EstLexie(uint16_t code) const
{
    // The code is an index into the table of known lexemes, not a lexeme number. It is checked
    // against the table size before the table is read.
    return code < kNbLexiesConnues && maLexie != nullptr && maLexie->DonneNoLexie() == DonneTableLexiesConnues()[code];
}

bool Mot::ATrait337A339Ou345() const
{
    return ATrait(337) || ATrait(338) || ATrait(339) || ATrait(345);
}

bool Mot::EstCategorie108Ou146A150() const
{
    return monCodeCategorie == 108 || (monCodeCategorie >= 146 && monCodeCategorie <= 150);
}

bool Mot::EstNombreDeLongueur5() const
{
    return EstNombreDeLongueur(5);
}

bool Mot::AEtatBit0() const
{
    return (monEtatMorpho & 1) != 0;
}

bool Mot::ADrapeauAnalyse3() const
{
    return (mesDrapeauxAnalyse & 8) != 0;
}

bool Mot::ADrapeauAnalyse6() const
{
    return (mesDrapeauxAnalyse & 64) != 0;
}

bool Mot::ADrapeauAnalyse7() const
{
    return (mesDrapeauxAnalyse & 128) != 0;
}

bool Mot::EstModifie() const
{
    return (mesDrapeauxLecture & 8) != 0;
}

bool Mot::ADrapeauLecture1() const
{
    return (mesDrapeauxLecture & 2) != 0;
}

bool Mot::ADrapeauLexie() const
{
    return maLexie != nullptr && maLexie->ADrapeau();
}

bool Mot::ADrapeauAnalyse5() const
{
    return (mesDrapeauxAnalyse & 32) != 0;
}

bool Mot::EstVerbeLexieA() const
{
    return false;
}

bool Mot::AEtatBit1() const
{
    return (monEtatMorpho & 2) != 0;
}

bool Mot::EstEnFinDePhrase() const
{
    // The end token settles most of the question without a search. Otherwise a following word must
    // satisfy the installed predicate; without that predicate the answer is false.
    if (FinitLaPhrase()) return true;
    return DonnePredicatsLexicaux().finDePhrase != nullptr &&
           ChercheMotSuivant([](Mot* m, void*) { return Teste(DonnePredicatsLexicaux().finDePhrase, m); }, nullptr) !=
               nullptr;
}

bool Mot::ADrapeauMorpho1() const
{
    return (mesDrapeauxMorpho & 2) != 0;
}

bool Mot::ATrait56A58() const
{
    return ATrait(58) || ATrait(56) || ATrait(57);
}

bool Mot::ADrapeauAnalyse1() const
{
    return (mesDrapeauxAnalyse & 2) != 0;
}

bool Mot::ADrapeauAnalyse2() const
{
    return (mesDrapeauxAnalyse & 4) != 0;
}

bool Mot::ADrapeauAnalyse1OuTrait56A58() const
{
    // The flag is read first, as it spares up to three trait lookups.
    return (mesDrapeauxAnalyse & 2) != 0 || ATrait56A58();
}

bool Mot::AGenreLexie23() const
{
    return false;
}

bool Mot::ADrapeauLecture2() const
{
    return (mesDrapeauxLecture & 4) != 0;
}

bool Mot::ADrapeauEtat1() const
{
    return (mesDrapeauxEtat & 2) != 0;
}

bool Mot::ASemantique1641Ou321Sans1668() const
{
    return (ATraitSemantique(1641) || ATrait(321)) && !ATraitSemantique(1668);
}

uint8_t Mot::DonneOctetLexieA() const
{
    return maLexie != nullptr ? maLexie->DonneOctetA() : 0;
}

bool Mot::AVariante64() const
{
    return (monEtatMorpho & kBitVariante64) != 0;
}

bool Mot::ADrapeauEtat2() const
{
    return (mesDrapeauxEtat & 4) != 0;
}

bool Mot::ADrapeauEtat3Seul() const
{
    // Bit 3 must be set and bit 2 clear: when both are set, ADrapeauEtat3 answers true and this
    // method false.
    return (mesDrapeauxEtat & 12) == 8;
}

bool Mot::AVariante4096() const
{
    return (monEtatMorpho & kBitVariante4096) != 0;
}

uint8_t Mot::DonneValeurTraitOctet(uint16_t code) const
{
    return maLexie != nullptr ? maLexie->DonneValeurOctet(code) : 0;
}

bool Mot::ADrapeauMorpho0() const
{
    return (mesDrapeauxMorpho & 1) != 0;
}

bool Mot::LexieEstDansListeC() const
{
    return maLexie != nullptr && maLexie->EstDansListeC();
}

bool Mot::EstNombreEcrit() const
{
    // Two conditions take words out of the three categories: being the known lexeme unNombre, or
    // having the morphological value 1. In this class that value is 0, so only a subclass can be
    // excluded by it.
    return (monCodeCategorie == 69 || monCodeCategorie == 71 || monCodeCategorie == 76) && !EstLexie(lexie::unNombre) &&
           DonneInfoMorpho() != 1;
}

bool Mot::EstNomCommercial() const
{
    return maLexie != nullptr && maLexie->EstNomDeSocieteOuMarque();
}

bool Mot::ADrapeauMorpho2() const
{
    return (mesDrapeauxMorpho & 4) != 0;
}

bool Mot::EstLexie249_882_250() const
{
    return EstLexie(lexie::nousClitique) || EstLexie(lexie::nousTonique) || EstLexie(lexie::nousSujet);
}

bool Mot::AIndicateur34() const
{
    return (mesIndicateursAnalyse & (uint64_t{1} << 34)) != 0;
}

bool Mot::AIndicateur35() const
{
    return (mesIndicateursAnalyse & (uint64_t{1} << 35)) != 0;
}

bool Mot::AIndicateur36() const
{
    return (mesIndicateursAnalyse & (uint64_t{1} << 36)) != 0;
}

uint8_t Mot::DonneOctetLexieB() const
{
    return maLexie != nullptr ? maLexie->DonneOctetB() : 0;
}

bool Mot::ANombreLexie6() const
{
    return false;
}

bool Mot::ADrapeauMorpho3() const
{
    return (mesDrapeauxMorpho & 8) != 0;
}

bool Mot::EstFige() const
{
    return (mesDrapeauxEtat & 1) != 0;
}

bool Mot::ADrapeauEtat2Ou3() const
{
    return (mesDrapeauxEtat & 12) != 0;
}

bool Mot::ADrapeauAnalyse4() const
{
    return (mesDrapeauxAnalyse & 16) != 0;
}

bool Mot::AVariante64Seule() const
{
    // Both variant bits are compared at once, so a reading that still allows the two variants
    // answers false, as does one that allows neither.
    return (monEtatMorpho & kBitsVariantes) == kBitVariante64;
}

bool Mot::AVariante4096Seule() const
{
    return (monEtatMorpho & kBitsVariantes) == kBitVariante4096;
}

bool Mot::EstNombreDeLongueur(int32_t n) const
{
    // Flag 4 of the analysis byte is required besides the category, and the length is that of the
    // written form in bytes, since DonneLongueur uses strlen.
    return (monCodeCategorie == 71 || monCodeCategorie == 100) && (mesDrapeauxAnalyse & 16) != 0 &&
           DonneLongueur() == n;
}

bool Mot::AFinaleVerbeParticuliere() const
{
    return false;
}

bool Mot::AMajusculeInitiale() const
{
    return (monEtatMorpho & kBitMajuscule) != 0;
}

bool Mot::EstNombreDeLongueur4Ou2() const
{
    return EstNombreDeLongueur(4) || EstNombreDeLongueur(2);
}

bool Mot::AEtatBit4() const
{
    return (monEtatMorpho & kBitEtat4) != 0;
}

bool Mot::EstFormeVerbale() const
{
    return EstCategorieVerbale(monCodeCategorie);
}

bool Mot::EstVerbe() const
{
    return EstCategorie(151);
}

bool Mot::EstVerbeEnAyer() const
{
    return false;
}

bool Mot::EstLexie365_1167_366() const
{
    return EstLexie(365) || EstLexie(lexie::vousTonique) || EstLexie(lexie::vousSujet);
}

bool Mot::EstEnTeteDePhrase() const
{
    return monDebut == 0;
}

bool Mot::FinitLaPhrase() const
{
    // Without an analyser on the thread there is no sentence to end.
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    void* analyseur = services->DonneAnalyseurCourant();
    // The end of a word is excluded from it, so the last word of a sentence of 6 tokens ends at 6,
    // the token count itself.
    return analyseur != nullptr && maFin == services->DonneNbJetonsAnalyseur(analyseur);
}

bool Mot::AEtatInitialBit0() const
{
    return (monEtatMorphoInitial & 1) != 0;
}

bool Mot::AEtatInitialBit1() const
{
    return (monEtatMorphoInitial & 2) != 0;
}

bool Mot::AEtatInitialBit2() const
{
    return (monEtatMorphoInitial & kBitEtat2) != 0;
}

bool Mot::AVariante64Initiale() const
{
    return (monEtatMorphoInitial & kBitVariante64) != 0;
}

bool Mot::AVariante4096Initiale() const
{
    return (monEtatMorphoInitial & kBitVariante4096) != 0;
}

bool Mot::AVariante64InitialeSeule() const
{
    return (monEtatMorphoInitial & kBitsVariantes) == kBitVariante64;
}

bool Mot::AVariante4096InitialeSeule() const
{
    return (monEtatMorphoInitial & kBitsVariantes) == kBitVariante4096;
}

bool Mot::AEtatInitialBit4() const
{
    return (monEtatMorphoInitial & kBitEtat4) != 0;
}

bool Mot::AppliqueRegleVerbe(uint16_t /*regle*/)
{
    return false;
}

void Mot::SignaleAlertesLexie(typContexte* contexte)
{
    if (maLexie != nullptr) maLexie->SignaleAlertes(contexte, this);
}

void Mot::VerifieAlertesAdjectif(typLien* lien)
{
    // The lexeme makes the check from the link alone; nothing of this reading is passed to it.
    if (maLexie != nullptr && lien != nullptr) maLexie->VerifieAlertes(lien, 0);
}

void Mot::PrepareMessages()
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->PrepareMessages(this);
}

uint8_t Mot::DonneOctetLexie1() const
{
    return maLexie != nullptr ? maLexie->DonneOctetEtat(1) : 0;
}

uint8_t Mot::DonneOctetLexie0() const
{
    return maLexie != nullptr ? maLexie->DonneOctetEtat(0) : 0;
}

bool Mot::FinitAuMemeJeton(const Mot* autre) const
{
    return autre != nullptr && maFin == autre->maFin;
}

bool Mot::FinitParE() const
{
    // Reads the last byte of the lowercase form, accents included: a final é answers true here as
    // well as in EcritAvecAccentAigu.
    return EstE(DernierOctet(maFormeMinuscule));
}

bool Mot::LexieTesteInitiale(const char* texte, int code) const
{
    return maLexie != nullptr && maLexie->TesteInitiale(texte, code);
}

char* Mot::ConvertisTexte(const char* texte, int32_t longueur, int32_t mode)
{
    return maLexie != nullptr ? maLexie->ConvertisTexte(texte, longueur, static_cast<uint16_t>(mode)) : nullptr;
}

Liste* Mot::DonneMessagesDetections(Tas* tas, bool demande, const typLien* lien)
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr ? s->DonneMessagesDetections(this, tas, demande, lien) : nullptr;
}

uint8_t Mot::DonneOctetLexieC() const
{
    return maLexie != nullptr ? maLexie->DonneOctetC() : 0;
}

char* Mot::DonneFormeFlechieNominale(int /*mode*/, uint16_t /*genre*/, uint16_t /*nombre*/, int /*combinaison*/,
                                     uint16_t /*options*/, char* tampon)
{
    return Efface(tampon, nullptr);
}

bool Mot::FormeLexieContientSeparateur() const
{
    return ContientSeparateur(DonneFormeLexie());
}

bool Mot::MemeLexieHorsListeC(const Mot* autre) const
{
    // Only the other word is tested against list C, so the answer may change when the two words
    // are exchanged.
    return autre != nullptr && DonneNoLexie() == autre->DonneNoLexie() && !autre->LexieEstDansListeC();
}

void Mot::MetsMajusculeInitialeOctet(uint8_t v)
{
    MetsBit(monEtatMorpho, kBitMajuscule, v != 0);
}

bool Mot::EstMemeLexieQue(const Mot* autre, int32_t noEntree) const
{
    // A non-zero entry number takes over entirely: the other word is then neither read nor
    // required, and may be null.
    return noEntree != 0 ? ANoEntree(noEntree) : autre != nullptr && ANoLexie(autre->DonneNoLexie());
}

bool Mot::ANoLexie(int32_t n) const
{
    return DonneNoLexie() == n;
}

bool Mot::ANoEntree(int32_t n) const
{
    return DonneNoEntree() == n;
}

bool Mot::DonneInfoMorpho2(uint16_t /*genre*/, uint16_t /*nombre*/, bool* drapeau) const
{
    // The flag is cleared in both methods of this pair, but this one answers true and the longer
    // one false.
    if (drapeau != nullptr) *drapeau = false;
    return true;
}

bool Mot::DonneInfoMorpho3(uint16_t /*genre1*/, uint16_t /*nombre1*/, uint16_t /*genre2*/, uint16_t /*nombre2*/,
                           bool* drapeau) const
{
    if (drapeau != nullptr) *drapeau = false;
    return false;
}

bool Mot::DetectionEstCorrigee(uint16_t type, int32_t valeur)
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr && s->DetectionEstCorrigee(this, type, valeur);
}

void Mot::MetsIndicateur20(bool v)
{
    MetsBit64(mesIndicateursAnalyse, uint64_t{1} << 20, v);
}

void Mot::MetsIndicateur25(bool v)
{
    MetsBit64(mesIndicateursAnalyse, uint64_t{1} << 25, v);
}

void Mot::MetsDonneeExterne(void* donnee)
{
    monDonneeExterne = donnee;
}

void Mot::MetsIndicateurs(uint64_t masque, bool v)
{
    // The mask may hold several bits, all set or all cleared together; the bits outside it are
    // kept.
    MetsBit64(mesIndicateursAnalyse, masque, v);
}

void Mot::MetsCalculFait(uint8_t masque, bool v)
{
    // The byte mask reaches the low eight bits of a 16-bit field; the high eight are kept whether
    // v is true or false.
    mesCalculsFaits = static_cast<uint16_t>(v ? (mesCalculsFaits | masque) : (mesCalculsFaits & ~masque));
}

void Mot::MetsValeurCalculee(uint8_t masque, bool v)
{
    mesValeursCalculees = static_cast<uint16_t>(v ? (mesValeursCalculees | masque) : (mesValeursCalculees & ~masque));
}

void Mot::MetsRang(uint8_t rang)
{
    monRang = rang;
}

void Mot::MetsCasse(uint8_t casse)
{
    // The four high bits are cleared although three are written, so storing an ordinary case mode
    // also erases the extra bit that DonneCasseEtendue reads.
    mesDrapeauxLecture = static_cast<uint8_t>((mesDrapeauxLecture & 0x0F) | ((casse & 7) << 4));
}

void Mot::MetsCasseEtendue(uint8_t casse)
{
    mesDrapeauxLecture = static_cast<uint8_t>((mesDrapeauxLecture & 0x0F) | ((casse & 15) << 4));
}

void Mot::MetsDebut(int32_t debut)
{
    monDebut = debut;
}

void Mot::MetsLienAnalyse(void* lien)
{
    monLienAnalyse = lien;
}

void Mot::MetsDrapeauAnalyse6(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 64, v);
}

void Mot::MetsDrapeauAnalyse7(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 128, v);
}

void Mot::MetsModifie(bool v)
{
    MetsBit8(mesDrapeauxLecture, 8, v);
}

void Mot::MetsDrapeauLecture1(bool v)
{
    MetsBit8(mesDrapeauxLecture, 2, v);
}

void Mot::MetsDrapeauAnalyse5(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 32, v);
}

void Mot::MetsDrapeauAnalyse1(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 2, v);
}

void Mot::MetsDrapeauAnalyse2(bool v)
{
    // Flag 2 drives flag 1 both ways. Clearing it also clears a flag 1 set on its own, and setting
    // it makes the word count as modified, since CalculeModification tests flag 1.
    MetsBit8(mesDrapeauxAnalyse, 4, v);
    MetsBit8(mesDrapeauxAnalyse, 2, v);
}

void Mot::MetsDrapeauLecture2(bool v)
{
    MetsBit8(mesDrapeauxLecture, 4, v);
}

void Mot::MetsOctetLexieA(uint8_t v)
{
    // The byte belongs to the lexeme, not to the reading: another reading attached to the same
    // lexeme sees the new value. The setters for bytes B, C and D work likewise.
    if (maLexie != nullptr) maLexie->MetsOctetA(v);
}

void Mot::MetsDrapeauMorpho0(bool v)
{
    MetsBit8(mesDrapeauxMorpho, 1, v);
}

void Mot::MetsDrapeauMorpho2(bool v)
{
    MetsBit8(mesDrapeauxMorpho, 4, v);
}

void Mot::MetsDrapeauMorpho1(bool v)
{
    MetsBit8(mesDrapeauxMorpho, 2, v);
}

void Mot::MetsDrapeauEtat1(bool v)
{
    MetsBit8(mesDrapeauxEtat, 2, v);
}

void Mot::MetsDrapeauMorpho3(bool v)
{
    MetsBit8(mesDrapeauxMorpho, 8, v);
}

void Mot::MetsFige(bool v)
{
    MetsBit8(mesDrapeauxEtat, 1, v);
}

void Mot::MetsDrapeauAnalyse4(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 16, v);
}

void Mot::MetsEtatBit0(bool v)
{
    MetsBit(monEtatMorpho, 1, v);
}

void Mot::MetsDrapeauAnalyse3(bool v)
{
    MetsBit8(mesDrapeauxAnalyse, 8, v);
}

void Mot::MetsEtatBit1(bool v)
{
    MetsBit(monEtatMorpho, 2, v);
}

void Mot::MetsEtatBit2(bool v)
{
    MetsBit(monEtatMorpho, kBitEtat2, v);
}

void Mot::MetsMajusculeInitiale(bool v)
{
    MetsBit(monEtatMorpho, kBitMajuscule, v);
}

void Mot::MetsOctetLexieB(uint8_t v)
{
    if (maLexie != nullptr) maLexie->MetsOctetB(v);
}

void Mot::MetsDrapeauEtat2(bool v)
{
    MetsBit8(mesDrapeauxEtat, 4, v);
}

void Mot::MetsDrapeauEtat3(bool v)
{
    MetsBit8(mesDrapeauxEtat, 8, v);
}

void Mot::MetsEtatBit4(bool v)
{
    MetsBit(monEtatMorpho, kBitEtat4, v);
}

void Mot::MetsEtatInitialBit4(bool v)
{
    MetsBit(monEtatMorphoInitial, kBitEtat4, v);
}

void Mot::MetsFin(int32_t fin)
{
    maFin = fin;
}

void Mot::MetsFormeLexie(const char* texte, int32_t longueur)
{
    if (maLexie != nullptr) maLexie->MetsGraphie(texte, longueur);
}

void Mot::ReprendsLexieDe(const Mot* autre)
{
    if (maLexie != nullptr && autre != nullptr && autre->maLexie != nullptr)
        maLexie->ReprendsSpecialisation(*autre->maLexie);
}

void Mot::MetsGenreCourant(uint16_t genre)
{
    // The field is cleared before the new value is put in, and the value is cut to two bits so
    // that it cannot spill into the number field at bit 7.
    monEtatMorpho = (monEtatMorpho & ~(3u << 5)) | ((genre & 3u) << 5);
}

void Mot::MetsGenreFige(uint8_t genre)
{
    mesDrapeauxMorpho = static_cast<uint8_t>((mesDrapeauxMorpho & ~0x30) | ((genre & 3) << 4));
}

void Mot::MetsNoLexieMemorise(int32_t no)
{
    monNoLexie = no;
}

void Mot::MetsOctetLexieC(uint8_t v)
{
    if (maLexie != nullptr) maLexie->MetsOctetC(v);
}

void Mot::MetsModesCourants(uint16_t modes)
{
    // Seven bits, from 9 to 15, are replaced. As several modes can be held together, testing for
    // one mode needs a mask, and an equality test means that mode and no other.
    monEtatMorpho = (monEtatMorpho & ~(0x7Fu << 9)) | ((modes & 0x7Fu) << 9);
}

void Mot::MetsDrapeauLecture0(bool v)
{
    MetsBit8(mesDrapeauxLecture, 1, v);
}

void Mot::MetsMorphoVerbe(uint16_t /*modes*/, uint16_t /*temps*/, uint16_t /*personnes*/, uint16_t /*genre*/,
                          uint16_t /*nombre*/)
{}

void Mot::MetsCodesForme(uint8_t codeA, uint8_t codeB)
{
    // Bits 28 and 29 between the two fields are the variants and stay untouched. With codeA = 2
    // and codeB = 1, the method sets bit 27 and bit 30.
    monEtatMorpho = (monEtatMorpho & ~((3u << 26) | (3u << 30))) | ((codeA & 3u) << 26) | ((codeB & 3u) << 30);
}

void Mot::MetsEcart(uint8_t ecart)
{
    monEcart = ecart;
}

void Mot::MetsNombreCourant(uint16_t nombre)
{
    // Leaving "both numbers" chooses the special-form variant of the number.
    if (DonneNombreCourant() == 3) {
        // This must run before the number is replaced below, because the test above reads the old
        // one. Going from 3 to 1 with trait 526 chooses variant 64; going from 2 to 1 chooses
        // nothing.
        if ((nombre & 3) == 1 && ATrait(526)) {
            ChoisisVariante64();
        } else if ((nombre & 3) == 2) {
            if (ATrait(1356)) {
                ChoisisVariante4096();
                // The initial state follows, so that the two states agree on the variant and the
                // choice does not by itself make the word modified. The branches that choose
                // variant 64 leave the initial state alone.
                ChoisisVariante4096Initiale();
            } else if (ATrait(515)) {
                ChoisisVariante64();
            }
        }
    }
    monEtatMorpho = (monEtatMorpho & ~(3u << 7)) | ((nombre & 3u) << 7);
}

void Mot::MetsNombreFige(uint8_t nombre)
{
    mesDrapeauxMorpho = static_cast<uint8_t>((mesDrapeauxMorpho & ~0xC0) | ((nombre & 3) << 6));
}

void Mot::MetsPersonnesCourantes(uint16_t personnes)
{
    monEtatMorpho = (monEtatMorpho & ~(0x3Fu << 20)) | ((personnes & 0x3Fu) << 20);
}

void Mot::MetsPoids(uint8_t poids)
{
    monPoids = poids;
}

void Mot::MetsPoidsSauve(uint8_t poids)
{
    monPoidsSauve = poids;
}

void Mot::MetsComplementForme(const char* complement)
{
    // Only the pointer is kept: the text must live as long as the reading may use it, and nothing
    // is written through the pointer here.
    monComplementForme = const_cast<char*>(complement);
}

void Mot::MetsDonneeAnalyse(void* objet)
{
    // Only an analyser that records keeps the datum; nothing without one.
    ServicesEtapesAnalex* services = DonneServicesEtapesAnalex();
    void* analyseur = services->DonneAnalyseurCourant();
    if (analyseur == nullptr || !services->EstEnregistrementAnalyseur(analyseur)) return;
    monObjetAssocie = objet;
    // Bit 0 records that an object was given, which DonneObjetAssocie reports even when the
    // pointer is null.
    mesDrapeauxAnalyse |= 1;
}

void Mot::MetsMotLie(Mot* mot)
{
    monMotLie = mot;
}

void Mot::MetsNiveau(uint8_t niveau)
{
    monNiveau = niveau;
}

void Mot::MetsEtatElimination(uint8_t etat)
{
    monEtatElimination = etat;
}

void Mot::MetsMotAssocie(Mot* mot)
{
    monMotAssocie = mot;
}

void Mot::MetsInsertion(const char* texte, uint8_t sorte)
{
    monInsertion = const_cast<char*>(texte);
    // The kind takes bits 4-6 of the state flags. Bit 7 is left alone, because Fige keeps there
    // whether variant 4096 was allowed.
    mesDrapeauxEtat = static_cast<uint8_t>((mesDrapeauxEtat & ~0x70) | ((sorte & 7) << 4));
}

void Mot::MetsTempsCourants(uint16_t temps)
{
    monEtatMorpho = (monEtatMorpho & ~(0xFu << 16)) | ((temps & 0xFu) << 16);
}

int32_t Mot::AppelleLexieA()
{
    return maLexie != nullptr ? maLexie->AppelleA() : 0;
}

void Mot::MetsOctetLexieD(uint8_t v)
{
    if (maLexie != nullptr) maLexie->MetsOctetD(v);
}

void Mot::RemetsPoids()
{
    // 128 is the full weight, the one Initialise gives to a reading at distance 0.
    monPoids = 128;
}

void Mot::NormalisePoids(uint32_t diviseur)
{
    // Scales so that a weight equal to the divisor becomes 128: with a divisor of 96, 96 gives 128
    // and 48 gives 64. A divisor at least as large as the weight keeps the result within 128. Zero
    // leaves the weight unchanged.
    if (diviseur != 0) monPoids = static_cast<uint8_t>(monPoids * 128u / diviseur);
}

bool Mot::ADrapeauLecture0() const
{
    return (mesDrapeauxLecture & 1) != 0;
}

bool Mot::FormeContientSeparateur() const
{
    return ContientSeparateur(maFormeFigee);
}

bool Mot::FormeCouranteContientSeparateur() const
{
    return ContientSeparateur(maFormeEcrite);
}

void Mot::SignaleDetectionListe0(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                 int32_t categorie, uint16_t indicateur, uint8_t octetRegle)
{
    // The four methods of this group differ only in the list index they insert. That index also
    // matters beyond filing: list 2 raises another indicator than the rest in AjouteDetection.
    SignaleDetection(type, gravite, numero, contexte, categorie, 0, indicateur, octetRegle);
}

void Mot::SignaleDetectionListe1(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                 int32_t categorie, uint16_t indicateur, uint8_t octetRegle)
{
    SignaleDetection(type, gravite, numero, contexte, categorie, 1, indicateur, octetRegle);
}

void Mot::SignaleDetectionListe3(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                 int32_t categorie, uint16_t indicateur, uint8_t octetRegle)
{
    SignaleDetection(type, gravite, numero, contexte, categorie, 3, indicateur, octetRegle);
}

void Mot::SignaleDetectionListe2(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte,
                                 int32_t categorie, uint16_t indicateur, uint8_t octetRegle)
{
    SignaleDetection(type, gravite, numero, contexte, categorie, 2, indicateur, octetRegle);
}

uint8_t Mot::DonneCodeFormeB() const
{
    return (monEtatMorpho >> 30) & 3;
}

void Mot::MetsIndicateur17EtAccordBit1()
{
    mesIndicateursAnalyse |= uint64_t{1} << 17;
    // Bit 1 of the state matters to a neighbour: when this word is passed as `autre` to
    // CalculeModification, that word takes over this one's end.
    monEtatMorpho |= 2;
}

void Mot::MetsIndicateur16EtAccordBit1()
{
    mesIndicateursAnalyse |= uint64_t{1} << 16;
    monEtatMorpho |= 2;
}

bool Mot::NEstPasEcarte() const
{
    return monEtatElimination != 1;
}

bool Mot::FinitPar(char c) const
{
    // The last byte of a null or empty form is 0, so a NUL argument is refused or it would match a
    // word without letters.
    return DernierOctet(maFormeMinuscule) == static_cast<unsigned char>(c) && c != 0;
}

bool Mot::DrapeauxMorpho60Incomplets() const
{
    // The exact class is compared, not the ancestry: a reading of a class derived from these two
    // answers false, like a plain Mot.
    const std::type_info& classe = typeid(*this);
    if (classe != typeid(Mot_AvecMorpho) && classe != typeid(Mot_Verbe)) return false;
    // 0x60 covers the two gender bits, so the answer is true as long as the current gender is not
    // 3.
    return (monEtatMorpho & 0x60) != 0x60;
}

bool Mot::PorteGenre() const
{
    return monCodeCategorie == 6;
}

bool Mot::PorteNombre() const
{
    return PortePrepositions(monCodeCategorie);
}

bool Mot::PortePersonne() const
{
    return false;
}

void Mot::MarqueRemplace()
{
    // 0x10000 is indicator 16, the one MetsIndicateur16EtAccordBit1 sets. It is not among the
    // indicators that CalculeModification looks at, so the modified flag is set explicitly.
    MetsIndicateurs(0x10000, true);
    MetsModifie(true);
}

void Mot::MarqueSuppressionDevant()
{
    // 0x20000 is indicator 17, read back by AIndicateur17; the deletion after the word uses
    // indicator 16 instead.
    MetsIndicateurs(0x20000, true);
    FixeMarqueI(true);
}

void Mot::MarqueSuppressionApres()
{
    MetsIndicateurs(0x10000, true);
    FixeMarqueI(true);
}

bool Mot::EcritAvecAccentAigu() const
{
    return DernierOctet(maFormeMinuscule) == 0x8E;  // «é» in MacRoman
}

bool Mot::EcritAvecAccentGrave() const
{
    return DernierOctet(maFormeMinuscule) == 0x8F;  // «è»
}

void Mot::MetsMarquePremiere1()
{
    // The two bits end as after ChoisisVariante4096: variant 4096 allowed and 64 not.
    // MetsMarquePremiere2 is the mirror case.
    MetsBit(monEtatMorpho, kBitVariante64, false);
    MetsBit(monEtatMorpho, kBitVariante4096, true);
}

void Mot::MetsMarquePremiere2()
{
    MetsBit(monEtatMorpho, kBitVariante4096, false);
    MetsBit(monEtatMorpho, kBitVariante64, true);
}

bool Mot::EstNonTraite() const
{
    // 16 is a mask, that is, indicator bit 4, not indicator number 16.
    return !AIndicateurs(16);
}

bool Mot::EstMorphoVariable() const
{
    return false;
}

bool Mot::ExclutTrait2659EtLexie104()
{
    // The morphological test comes first and in this class answers false, so here the result
    // depends on trait 2659 and on the known lexeme aller.
    return !AParticipeInvariable(false) && !ATrait(2659) && !EstLexie(lexie::aller);
}

bool Mot::FinitParVoyelleSimple() const
{
    // "y" does not count at the end of a word, while CommenceParVoyelleSimple accepts it at the
    // start.
    return EstVoyelleSimple(DernierOctet(maFormeMinuscule), false);
}

const char* Mot::DonneFormeFigee() const
{
    return maFormeFigee;
}

const char* Mot::DonneFormeMinusculeFigee() const
{
    return maFormeMinusculeFigee;
}

const char* Mot::DonneFormeLexie() const
{
    return maLexie != nullptr ? maLexie->DonneForme() : nullptr;
}

Liste* Mot::DonneListeLexie() const
{
    return maLexie != nullptr ? maLexie->DonneListe() : nullptr;
}

bool Mot::ADrapeauEtat2Bis() const
{
    return (mesDrapeauxEtat & 4) != 0;
}

uint8_t Mot::ADrapeauEtat2Octet() const
{
    return ADrapeauEtat2Bis() ? 1 : 0;
}

uint8_t Mot::ADrapeauEtat3SeulOctet() const
{
    return ADrapeauEtat3Seul() ? 1 : 0;
}

bool Mot::ADrapeauEtat3() const
{
    return (mesDrapeauxEtat & 8) != 0;
}

void Mot::ExpliqueVariante(typContexte* contexte)
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->ExpliqueVariante(this, contexte);
}

void Mot::SignaleGraphieRectifiee()
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->SignaleGraphieRectifiee(this);
}

void Mot::VerifieTraitDUnion(const typLien* lien, SArbre* noeud, bool drapeauPasse)
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot())
        s->VerifieTraitDUnion(this, lien, noeud, drapeauPasse);
}

void Mot::MetsPoidsPourcent(uint32_t pourcent)
{
    // Sets the weight from the full 128 instead of scaling the present one: 50 gives 64 whatever
    // the weight was. Percentages up to 199 fit in the byte.
    monPoids = static_cast<uint8_t>(pourcent * 128 / 100);
}

void Mot::RetablisPoids()
{
    // Undoes the weighing made since SauvePoids, which must have been called first for the saved
    // value to mean anything.
    monPoids = monPoidsSauve;
    // 0x3F clears flags 6 and 7 of the analysis byte and keeps the six others, among them flag 0,
    // which goes with the associated object.
    mesDrapeauxAnalyse &= 0x3F;
    // State 1 is final: NEstPasEcarte keeps answering false after the weights are restored. Other
    // states go back to 0.
    if (monEtatElimination != 1) monEtatElimination = 0;
}

void Mot::SauvePoids()
{
    monPoidsSauve = monPoids;
}

bool Mot::ADrapeauDetectionPour(uint16_t type) const
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr && s->ADrapeauDetectionPour(this, type);
}

Mot* Mot::ReprendsDe(Mot* autre)
{
    // The word given is attached to and handed back; the caller goes on with `autre`, not with
    // this object.
    AttacheA(autre);
    return autre;
}

bool Mot::ATraitsVerbe2671Et1453(bool /*drapeau*/) const
{
    return false;
}

bool Mot::AuxiliaireAccepte(uint16_t /*relation*/, uint16_t /*code*/) const
{
    return false;
}

void Mot::MetsEtatBit4Vrai()
{
    monEtatMorpho |= kBitEtat4;
}

bool Mot::EstGenreVariable() const
{
    return false;
}

bool Mot::EstPersonneVariable() const
{
    return false;
}

bool Mot::EstNombreVariable() const
{
    return false;
}

bool Mot::AdmetPersonne(uint16_t /*personne*/) const
{
    return false;
}

bool Mot::EstVerbeConjugable() const
{
    return false;
}

uint8_t Mot::DonneOctetLexieD() const
{
    return maLexie != nullptr ? maLexie->DonneOctetD() : 0;
}

bool Mot::ANiveau1() const
{
    return monNiveau == 1;
}

bool Mot::ANiveau5() const
{
    return monNiveau == 5;
}

bool Mot::ANiveau3() const
{
    return monNiveau == 3;
}

bool Mot::ANiveau1A4() const
{
    return monNiveau >= 1 && monNiveau <= 4;
}

int32_t Mot::CompteDetections(bool gravesSeules)
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    return s != nullptr ? s->CompteDetections(this, gravesSeules) : 0;
}

void Mot::SignaleRemarquesDUsage(const typLien* lien, bool tout)
{
    if (ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot()) s->SignaleRemarquesDUsage(this, lien, tout);
}

bool Mot::EvalueLecture(uint8_t* poids)
{
    ServicesDiagnosticsMot* s = DonneServicesDiagnosticsMot();
    // Without the diagnostics the weight is not written: the answer only says whether a place for
    // it was given, so the caller must have put a usable value there.
    return s != nullptr ? s->EvalueLecture(this, poids) : poids != nullptr;
}

// ---------------------------------------------------------------------------
// Life of the object

void Mot::Initialise(int32_t debut, int32_t fin, const char* forme, const char* formeMinuscule, int32_t longueur,
                     int32_t ecart, Lexie* lexie)
{
    // 1. Every field that a previous life may have left.
    monEtatMorpho = 0;
    // The object can be used again for another reading, so nothing may be left over from the
    // previous one; a flag forgotten here would leak into the next word.
    mesDrapeauxLecture = mesDrapeauxMorpho = mesDrapeauxAnalyse = mesDrapeauxEtat = mesDrapeauxEtat2 = 0;
    monAccordMorpho = 0;
    mesMarquesB = 0;
    mesMarquesForme = 0;
    monEcart = 0;
    monLienAnalyse = nullptr;
    monDebut = maFin = 0;
    monComplementForme = monInsertion = nullptr;
    monObjetAssocie = monDonneeExterne = nullptr;
    monNoLexieOrigine = 0;
    mesProprietesLexicales = mesProprietesEtat = mesMarques = mesMarques2 = 0;
    mesDrapeauxDetection = 0;
    mesDrapeauxDetectionInitiaux = 0;
    monMotPrincipal = monMotLie = monMotAssocie = monDouble = nullptr;
    monRang = 0;
    monEspacement = 0;
    mesIndicateursAnalyse = 0;
    mesCalculsFaits = mesValeursCalculees = 0;
    monReferent.valeur = nullptr;
    monAnaphore.valeur = nullptr;
    // The lexeme must be in place before the next step: the pool, the traits and the category are
    // all reached through it.
    maLexie = lexie;

    // 2. The four detection lists, in the pool of the reading.
    Tas* tas = DonneTasMot();
    // Without a pool the pointers are null, not left unset, and ListeDetectionsPourAjout can still
    // create a list later.
    for (Liste*& liste : mesListesDetections) liste = tas != nullptr ? new (tas) Liste(tas) : nullptr;

    // 3. A new reading allows both variants.
    MetsDebut(debut);
    MetsFin(fin);
    MetsNiveau(0);
    MetsEtatElimination(0);
    // Flag 0 of the reading byte starts set, unlike the other flags, which the reset above left at
    // zero.
    MetsDrapeauLecture0(true);
    MetsDrapeauEtat2(false);
    MetsDrapeauEtat3(false);
    MetsVariante4096(true);
    MetsVariante64(true);

    // 4. The forms, copied with their NUL; the fixed forms are the same texts.
    if (longueur < 0) longueur = 0;
    if (tas != nullptr) {
        // One length serves both forms, so the lowercase form must have as many bytes as the
        // written one. A null form becomes an empty text instead of a null pointer.
        maFormeEcrite = tas->CopieChaine(forme != nullptr ? forme : "", forme != nullptr ? longueur : 0);
        maFormeMinuscule =
            tas->CopieChaine(formeMinuscule != nullptr ? formeMinuscule : "", formeMinuscule != nullptr ? longueur : 0);
    } else {
        maFormeEcrite = maFormeMinuscule = nullptr;
    }
    // Sharing the pointer is deliberate information: CopieDans compares the two and keeps the
    // copy's forms shared in the same way.
    maFormeFigee = maFormeEcrite;
    maFormeMinusculeFigee = maFormeMinuscule;

    // 5 and 6. The capital of the first token, the form codes of the last
    // one, the case mode of the span and the case step.
    ServicesAnalexMot* analex = DonneServicesAnalexMot(lexie);
    // An analyser may be there without any text; the token questions are then skipped and the form
    // codes are 0, while the case mode is still asked.
    const bool sansTexte = analex == nullptr || analex->EstSansTexte();
    const bool majuscule = !sansTexte && analex->JetonCommenceParMajuscule(debut);
    uint8_t codeA = 0;
    uint8_t codeB = 0;
    // The end is excluded, so the last token is fin - 1; an end of 0 has no such token.
    if (!sansTexte && fin > 0) analex->DonneCodesForme(fin - 1, codeA, codeB);
    MetsCodesForme(codeA, codeB);
    MetsCasse(analex != nullptr ? analex->DonneCasse(debut, fin) : 0);
    // The analyser's case step runs before AppliqueCasse, which can only add the capital bit: a
    // capital written form keeps the bit whatever the first step decided.
    if (analex != nullptr) analex->AppliqueCasse(this, majuscule);
    AppliqueCasse();

    // 7. The category; a proper noun or adjective of a people is a gentilic.
    uint16_t categorie = lexie != nullptr ? lexie->DonneCategorie() : 0;
    // The lexeme's flag is a plain test and is placed first; the semantic trait, the costliest
    // question, is asked only for categories 68 and 51.
    if (ADrapeauLexie() && (categorie == 68 || categorie == 51) && ATraitSemantique(1641)) {
        // For the adjective the lexeme itself is changed: case 1 becomes 0, except in mode 13.
        // Without an analyser the mode does not stand in the way.
        if (categorie == 51 && (analex == nullptr || analex->DonneMode() != 13) && lexie->DonneCasse() == 1)
            lexie->MetsCasse(0);
        categorie = 67;
    }
    MetsCategorie(categorie);

    // 8 and 9. The distance and the weight.
    const int32_t distance = ecart < 0 ? 0 : ecart;
    // The distance is stored in one byte: a negative one counts as 0 and one above 255 is stored
    // as 255.
    MetsEcart(static_cast<uint8_t>(distance > 255 ? 255 : distance));
    // Four points are lost per unit up to 10, then the weight falls to a fixed 64: distance 3
    // gives 116, 10 gives 88 and 11 gives 64. AjouteEcart uses the same rate of four.
    MetsPoids(distance == 0 ? 128 : distance > 10 ? 64 : static_cast<uint8_t>(128 - 4 * distance));
    // At most one reduction applies, the first trait found winning. It works on the weight just
    // computed: at distance 0, trait 1223 leaves 44, 1224 leaves 14, 1226 leaves 108 and 1227
    // leaves 76.
    if (ATrait(1223))
        AppliquePourcentagePoids(35);
    else if (ATrait(1224))
        AppliquePourcentagePoids(11);
    else if (ATrait(1226))
        AppliquePourcentagePoids(85);
    else if (ATrait(1227))
        AppliquePourcentagePoids(60);

    // 10. The lexeme number, and the analyser records the word.
    monNoLexie = DonneNoLexie();
    // Zero means not yet looked up: DonneNoLexieReference fills it at the first request.
    monNoLexieReference = 0;
    monMotReference = nullptr;
    // The word is handed over last, so that the analyser receives it with its category, weight and
    // lexeme number set.
    if (analex != nullptr) analex->EnregistreMot(this);
}

// Takes the snapshot to which later changes are compared. The steps depend on one another: the
// properties are computed first, the fixed gender and number come from the current state, and the
// agreement values come from the fixed ones.
bool Mot::Fige()
{
    // A second call changes nothing, so the first snapshot is kept even if the word has been
    // altered since.
    if (EstFige()) return true;
    MetsFige(true);
    CalculeProprietes();
    monLienAnalyse = nullptr;
    MetsGenreFige(static_cast<uint8_t>(DonneGenreCourant()));
    MetsNombreFige(static_cast<uint8_t>(DonneNombreCourant()));
    MetsGenreAccord(DonneGenreFige());
    MetsNombreAccord(DonneNombreFige());
    // From here CalculeModification finds no difference in state until the current one changes.
    // Taking this copy before CalculeProprietes could count that method's own changes as
    // corrections.
    monEtatMorphoInitial = monEtatMorpho;
    maFinInitiale = maFin;
    monDebutInitial = monDebut;
    // The allowed variants are noted apart from the initial state as well:
    // ChoisisVariante4096Initiale and its like can change the latter afterwards, but not these two
    // bits.
    MetsBit8(mesDrapeauxEtat, 0x80, AVariante4096());
    MetsBit8(mesDrapeauxEtat2, 1, AVariante64());
    mesDrapeauxDetection = static_cast<uint16_t>(mesDrapeauxDetectionInitiaux);
    if (maLexie != nullptr) maLexie->NoteFixation();
    // The fixed forms take the current pointers without copying. A later correction must therefore
    // give the written form a new text, since writing into the old one would change the fixed form
    // too.
    maFormeFigee = maFormeEcrite;
    maFormeMinusculeFigee = maFormeMinuscule;
    return true;
}

Mot* Mot::CopieDetachee(Tas* tas)
{
    // The pool must be named: falling back on the pool of the reading would tie the copy to the
    // lexeme it is meant to be free of.
    if (tas == nullptr) return nullptr;
    // With the reading asked and the lists left out, the copy has no lexeme.
    Mot* copie = CopieDans(true, tas, nullptr, false, true);
    if (copie == nullptr) return nullptr;
    // The copied pointers still lead to the data of the original and its sentence; they are
    // cleared so that the copy can be kept without them. The texts need nothing, since CopieDans
    // has already put them in the target pool.
    copie->monLienAnalyse = nullptr;
    copie->monMotReference = nullptr;
    copie->monComplementForme = nullptr;
    copie->monInsertion = nullptr;
    copie->monObjetAssocie = nullptr;
    copie->monDonneeExterne = nullptr;
    copie->monMotLie = nullptr;
    copie->monArticleContracte = nullptr;
    copie->monMotAssocie = nullptr;
    copie->monMotPrincipal = nullptr;
    copie->monDouble = nullptr;
    return copie;
}

// Builds the copy in three steps: an object of the same class, then its lexeme, then texts and
// lists of its own. Without `avecLexie` the lexeme pointer stays the one copied from this reading;
// with it the lexeme is cloned, or removed if the lists are left out too. Null means that no pool
// was found or that the class has no copier.
Mot* Mot::CopieDans(bool avecLexie, Tas* tas, ServicesAnalexLexie* analex, bool /*drapeau*/, bool sansListes)
{
    // A reading without a lexeme has no pool to fall back on, so it can be copied only into a pool
    // given by the caller.
    Tas* cible = tas != nullptr ? tas : DonneTasMot();
    if (cible == nullptr) return nullptr;
    // The copy has the class of this reading; a class whose copier was
    // never registered is not copied rather than copied as another class.
    void* bloc = cible->Alloue(sizeof(Mot));
    Mot* copie = nullptr;
    const std::type_info& classe = typeid(*this);
    // Comparing addresses settles the common case cheaply. Equal addresses prove the same type,
    // but different ones do not prove different types, hence the full comparisons further down.
    if (&classe == &typeid(Mot)) {
        copie = ::new (bloc) Mot(*this);
    } else {
        // The registered class by the address of its type first (no name
        // comparison), then by the comparison of types.
        const int n = gNbCopieurs.load(std::memory_order_acquire);
        // The acquired count bounds both loops; entries below it are complete and do not change
        // again, so no lock is needed.
        for (int i = 0; i < n && copie == nullptr; ++i) {
            const EntreeCopieur& e = gCopieurs[static_cast<std::size_t>(i)];
            if (e.classe == &classe) copie = e.copieur(bloc, *this);
        }
        if (copie == nullptr && classe == typeid(Mot)) copie = ::new (bloc) Mot(*this);
        for (int i = 0; i < n && copie == nullptr; ++i) {
            const EntreeCopieur& e = gCopieurs[static_cast<std::size_t>(i)];
            if (*e.classe == classe) copie = e.copieur(bloc, *this);
        }
        // The block already taken stays in the pool; no copy was built in it.
        if (copie == nullptr) return nullptr;
    }
    // Asked with its reading, a copy without readings has none.
    if (avecLexie && sansListes)
        copie->maLexie = nullptr;
    else if (avecLexie && maLexie != nullptr)
        if (Lexie* lexie = maLexie->Clone(cible, analex, false)) copie->maLexie = lexie;
    // The forms, in the target pool; a fixed form that is the current one
    // stays shared with it.
    auto copieTexte = [cible](const char* t) -> char* {
        return t != nullptr ? cible->CopieChaine(t, std::strlen(t)) : nullptr;
    };
    copie->maFormeEcrite = copieTexte(maFormeEcrite);
    copie->maFormeMinuscule = copieTexte(maFormeMinuscule);
    // If the fixed and current forms are one text, the copy also gets one text for both. Otherwise
    // the fixed form is copied apart, so the difference made by a correction is preserved.
    copie->maFormeFigee = maFormeFigee == maFormeEcrite ? copie->maFormeEcrite : copieTexte(maFormeFigee);
    copie->maFormeMinusculeFigee =
        maFormeMinusculeFigee == maFormeMinuscule ? copie->maFormeMinuscule : copieTexte(maFormeMinusculeFigee);
    // The lists, cell by cell; the records are shared.
    for (int i = 0; i < kNbListesDetections; ++i) {
        Liste* source = mesListesDetections[i];
        // The new list has its own cells, so adding a detection to the copy does not lengthen the
        // original's list. The detection records are the same objects, so a change made in one is
        // seen from both.
        copie->mesListesDetections[i] = sansListes || source == nullptr ? nullptr : new (cible) Liste(*source, cible);
    }
    return copie;
}

Mot* Mot::CreeDouble(Mot* autre)
{
    if (autre == nullptr) return nullptr;
    // It is `autre` that is copied, into its own pool and with its detections, while this word
    // becomes the principal one.
    Mot* copie = autre->CopieDans(false, nullptr, nullptr, false, false);
    if (copie == nullptr) return nullptr;
    // The link goes both ways: monDouble leads from this word to the copy and monMotPrincipal
    // leads back. A later double replaces the first in monDouble.
    monDouble = copie;
    copie->MetsIndicateurs(kIndicateurDouble, true);
    copie->monMotPrincipal = this;
    return copie;
}

// ---------------------------------------------------------------------------
// Weights

void Mot::AjouteEcart(uint8_t n)
{
    if (n == 0) return;
    // The distance grows even when the weight cannot pay for it: with n = 3, a weight of 100
    // becomes 88, but a weight of 10 stays 10.
    monEcart = static_cast<uint8_t>(monEcart + n);
    const unsigned penalite = 4u * n;
    // A weight below the penalty is left as it is.
    if (monPoids >= penalite) monPoids = static_cast<uint8_t>(monPoids - penalite);
}

void Mot::DivisePoidsPourcent(uint32_t pourcent)
{
    // A zero percentage leaves the weight unchanged.
    if (pourcent == 0) return;
    // Reverses AppliquePourcentagePoids up to rounding: 128 at 35 percent became 44, and 44 gives
    // back 125. The result is capped at the full weight of 128.
    const uint32_t q = monPoids * 100u / pourcent;
    monPoids = static_cast<uint8_t>(q <= 128 ? q : 128);
}

// ---------------------------------------------------------------------------
// Modification tracking and variants

void Mot::CalculeModification(const Mot* autre)
{
    // When the other word has state bit 1, this one extends or shrinks to its end. This happens
    // before the tests, but the end itself is not one of the things compared.
    if (autre != nullptr && autre->AEtatBit1()) maFin = autre->maFin;
    // A word whose blanks after were corrected is modified too.
    bool modifie = (mesDrapeauxAnalyse & 2) != 0 || (mesIndicateursAnalyse & kIndicateursModification) != 0 ||
                   AEspacementFixe() || (autre != nullptr && (autre->mesIndicateursAnalyse & (uint64_t{1} << 5)) != 0);
    // The state words are compared only if no flag or indicator has already decided.
    if (!modifie) {
        // The exclusive or keeps the bits that changed. Bit 4, the capital, bit 0 and the variants
        // count at once; a change of form code counts unless indicator 26 excuses it. Gender,
        // number, mode, tense and person are not looked at here.
        const uint32_t difference = monEtatMorpho ^ monEtatMorphoInitial;
        modifie = difference != 0 &&
                  ((difference & kBitEtat4) != 0 ||
                   ((difference & kBitsCodesForme) != 0 && (mesIndicateursAnalyse & (uint64_t{1} << 26)) == 0) ||
                   (difference & kBitsModification) != 0);
    }
    MetsModifie(modifie);
}

void Mot::VerifieModification(const Mot* autre)
{
    // A change of kBitEtat2 settles the question alone. CalculeModification is then not called, so
    // the word's end is not taken from `autre` either.
    if (((monEtatMorpho ^ monEtatMorphoInitial) & kBitEtat2) == 0)
        CalculeModification(autre);
    else
        MetsModifie(true);
}

// Decides from traits, number and gender whether variant 64 is allowed, and stores the answer in
// the current state. The chain is ordered: without trait 2678 the variant is allowed at once, and
// the trait tests that follow apply only to categories 42 to 150.
bool Mot::CalculeVariante64(bool force)
{
    bool v = false;
    const uint16_t nombre = DonneNombreCourant();
    const uint16_t genre = DonneGenreCourant();
    if (force || !ATrait(2678))
        v = true;
    else if (monCodeCategorie < 42 || monCodeCategorie > 150)
        v = false;
    else if (ATrait(1357))
        v = (nombre & 1) != 0;
    else if (ATrait(1359))
        v = (genre & 1) != 0;
    else if (ATrait(1360))
        v = nombre == 1 && genre == 1;
    else if (ATrait(1414)) {
        v = true;
        // With trait 9 or 10 the number must include bit 0, so number 2 alone refuses the variant
        // and 3 allows it. Trait 1358 lifts this condition as soon as the number includes bit 1.
        if ((!ATrait(1358) || (nombre & 2) == 0) && (ATrait(10) || ATrait(9))) v = (nombre & 1) != 0;
    }
    // The bit is written in both cases, so a refusal also removes a variant allowed earlier; the
    // other variant is untouched.
    MetsVariante64(v);
    return v;
}

// Answers 4096, 64 or 0 for no preference. A variant gained since the initial state comes first,
// then one that stands alone, and the settings are asked only when both were and still are allowed
// on a word with trait 2678.
uint16_t Mot::DonneVarianteDemandee() const
{
    const bool courant4096 = AVariante4096();
    const bool courant64 = AVariante64();
    const bool initial4096 = AVariante4096Initiale();
    const bool initial64 = AVariante64Initiale();
    // A gained variant wins even if the other is still allowed: initial 64 alone and current both
    // gives 4096.
    if (!initial4096 && courant4096) return 4096;
    if (!initial64 && courant64) return 64;
    if (AVariante64Seule()) return 64;
    if (AVariante4096Seule()) return 4096;
    if (courant4096 && courant64 && initial4096 && initial64 && ATrait(2678)) {
        const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
        const _Reglages* reglages = analex != nullptr ? analex->DonneReglages() : nullptr;
        // Without an analyser or without settings the choice falls to 4096, like the setting
        // values not listed below.
        if (reglages != nullptr) {
            const _Reforme& r = reglages->rectification;
            if (r.choixRectificationOrthographe == 1 ||
                (r.choixRectificationOrthographe == 2 && r.choixAmbiguiteRectification == 1))
                return 64;
        }
        return 4096;
    }
    return 0;
}

bool Mot::TesteChangementA() const
{
    // This test and TesteChangementB exclude each other: one needs kBitEtat2 to have changed, the
    // other needs it unchanged.
    if (((monEtatMorpho ^ monEtatMorphoInitial) & kBitEtat2) == 0) return false;
    const uint16_t personnes = DonnePersonnesCourantes();
    // The field holds a set of persons, so equality with 1 or 4 means that one bit alone. A set
    // such as 5 does not pass.
    if (personnes == 1 || personnes == 4) return true;
    const uint16_t personnesInitiales = (monEtatMorphoInitial >> 20) & 0x3F;
    // With mode 8 alone, a word that initially had person bit 2 passes only if it now has that
    // person alone and number 1.
    if (DonneModesCourants() == 8 && (personnesInitiales & 2) != 0) return DonneNombreCourant() == 1 && personnes == 2;
    return false;
}

bool Mot::TesteChangementB() const
{
    if (((monEtatMorpho ^ monEtatMorphoInitial) & kBitEtat2) != 0) return false;
    if (DonnePersonnesCourantes() != 2) return false;
    const uint16_t modes = DonneModesCourants();
    // Mode 8 alone is left to TesteChangementA, which has its own rule for it.
    if (modes == 8) return false;
    const uint16_t personnesInitiales = (monEtatMorphoInitial >> 20) & 0x3F;
    if ((personnesInitiales & 4) != 0) return true;
    const uint16_t modesInitiaux = (monEtatMorphoInitial >> 9) & 0x7F;
    // The last case is kept for the known lexeme avoir: person bit 1 and mode bit 8 initially,
    // mode 2 alone now.
    return EstLexie(lexie::avoir) && (personnesInitiales & 1) != 0 && (modesInitiaux & 8) != 0 && modes == 2;
}

// ---------------------------------------------------------------------------
// Traits

bool Mot::ATraitSemantique(uint16_t code) const
{
    // These codes are refused whatever the lexeme says as soon as one of the indicators in the
    // mask is set, since the test is for a non-zero intersection.
    if ((mesIndicateursAnalyse & kIndicateurs33A36) != 0) {
        switch (code) {
            case 1511:
            case 1524:
            case 1532:
            case 1645:
            case 1647:
            case 1692:
            case 1726:
            case 1783:
            case 1811: return false;
            default: break;
        }
    }
    // A lexeme without sememes has no semantic trait (most readings asked):
    // answered without its virtual call.
    return maLexie != nullptr && maLexie->DonneSememes() != nullptr && maLexie->ATraitSemantique(code) &&
           SemantiqueCompatibleGenre(code);
}

bool Mot::SemantiqueCompatibleGenre(uint16_t code) const
{
    // Words that are not ordinary nominals have no gender condition, so they accept every code the
    // lexeme carries.
    if (maLexie == nullptr || !EstNominalOrdinaire()) return true;
    const uint16_t genre = DonneGenre();
    // Gender 3, both, and 0, none, cannot contradict a condition; only a single gender is checked.
    if (genre != 1 && genre != 2) return true;
    const uint32_t qualificatif = maLexie->DonneCodeConditionSemantique(code, 2311);
    // 2241 goes with gender 1 and 2242 with gender 2, so each gender refuses the other's code. A
    // lexeme without a condition for this code passes, as neither value comes back.
    return genre == 1 ? qualificatif != 2242 : qualificatif != 2241;
}

bool Mot::EstNominalOrdinaire() const
{
    if (monCodeCategorie < 45 || monCodeCategorie > 150) return false;
    if (ATrait(58) || ATrait(56)) return false;
    if (!ATrait(346)) return true;
    // With trait 346 the lexeme's form must have at least two bytes: a single letter is not an
    // ordinary nominal.
    const char* texte = DonneFormeLexie();
    return texte != nullptr && texte[0] != 0 && texte[1] != 0;
}

// Common path of the trait texts. The text goes to the caller's buffer, which must hold
// kTailleTamponTexte bytes, or to the lexeme's own one if `tampon` is null. A non-zero `d` asks
// the lexeme for the text by levels, zero for the raw one. An empty result gives null, and
// `valeurSimple` is set on every path.
const char* Mot::DonneTexteTraitOptions(uint16_t code, bool* valeurSimple, char* tampon, int options, int d, int /*e*/)
{
    if (valeurSimple != nullptr) *valeurSimple = false;
    if (maLexie == nullptr) return nullptr;
    char* dest = tampon != nullptr ? tampon : maLexie->DonneTampon();
    if (dest == nullptr) return nullptr;
    // The two buffers have different sizes, so the capacity must follow the choice made just
    // above.
    const int capacite = tampon != nullptr ? kTailleTamponTexte : Lexie::kTailleTampon;
    bool marque = false;
    const int n = d != 0 ? maLexie->DonneTexteTraitNiveaux(code, options, dest, capacite, &marque)
                         : maLexie->DonneTexteTraitBrut(code, options, dest, capacite, &marque);
    if (valeurSimple != nullptr) *valeurSimple = marque;
    return n > 0 ? dest : nullptr;
}

// True when the trait is there but says nothing usable: it has no text, or the lexeme carries
// trait 1423. A word without the trait answers false, so false does not mean that a value exists.
bool Mot::ATraitSansValeurOuMarque(uint16_t code)
{
    if (!ATrait(code)) return false;
    char tampon[kTailleTamponTexte];
    const char* texte = DonneTexteValeurTrait(code, tampon);
    if (texte == nullptr || texte[0] == 0) return true;
    return ATrait(1423);
}

bool Mot::ATraitAvecValeurVide(uint16_t code, bool* vide)
{
    // `vide` is left unwritten when the trait is absent; it has a meaning only if the answer is
    // true.
    if (!ATrait(code)) return false;
    char tampon[kTailleTamponTexte];
    const char* texte = DonneTexteValeurTrait(code, tampon);
    // Trait 1423 makes the value count as empty even if there is a text, the same rule as in
    // ATraitSansValeurOuMarque.
    const bool valeur = texte != nullptr && texte[0] != 0 && !ATrait(1423);
    if (vide != nullptr) *vide = !valeur;
    return true;
}

int32_t Mot::DonneIndiceEtiquette(uint16_t code)
{
    if (maLexie == nullptr) return 0;
    char* reste = nullptr;
    int indice = 0;
    // Only the index is wanted; the label and the rest of its text are dropped. The index starts
    // at 0, the answer left if the lexeme writes none.
    maLexie->DonneEtiquetteTrait(code, &reste, &indice);
    return indice;
}

bool Mot::ATrait1293OuClasseNegative() const
{
    return ATrait(1293) || (monCodeCategorie >= 42 && monCodeCategorie <= 150 && maLexie != nullptr &&
                            maLexie->DonneValeurSigneeA() < 0);
}

int32_t Mot::DonneClasseLexie(bool demande) const
{
    if (ADrapeauLexie()) return demande ? 30 : -1;
    const int32_t valeur = maLexie != nullptr ? maLexie->DonneClasse() : 0;
    // On request, the two values 0 and -1 are replaced by 1, unless trait 1293 or a negative
    // signed value lets them stand. Other values pass through unchanged.
    if (demande && (valeur == 0 || valeur == -1)) return ATrait1293OuClasseNegative() ? valeur : 1;
    return valeur;
}

bool Mot::PeutEtreAdjectifEpithete(bool strict) const
{
    // Traits 1390 here and 1391 in PeutEtrePrecede count only in strict mode; the other tests are
    // the same in both modes.
    if (strict && ATrait(1390)) return false;
    for (uint16_t t : {107, 108, 112, 111, 58, 105, 110, 106, 109})
        if (ATrait(t)) return false;
    if (ATraitSemantique(1671)) return false;
    if (ATrait(1402) || ATrait(1225) || ATrait(1224)) return false;
    // Without any of the traits 1396 to 1399 nothing restricts the place of the adjective. With
    // one of them, a trait of the list below is needed to allow it.
    if (!ATrait(1396) && !ATrait(1397) && !ATrait(1398) && !ATrait(1399)) return true;
    for (uint16_t t : {1393, 1400, 1401, 1395, 1394, 1392})
        if (ATrait(t)) return true;
    return false;
}

bool Mot::PeutEtrePrecede(bool strict)
{
    if (strict && ATrait(1391)) return false;
    // Traits 308 and 164 refuse only together, and both must be without a usable value; any other
    // condition in the list refuses alone.
    return !(ATrait(60) || ATrait(61) || ATrait(1301) || ATraitOctetSansValeurOuMarque(322) ||
             (ATraitSansValeurOuMarque(308) && ATraitSansValeurOuMarque(164)) || ATraitOctetSansValeurOuMarque(307) ||
             ATraitSansValeurOuMarque(148) || ATraitSansValeurOuMarque(166));
}

bool Mot::MotAssocieATrait105A112Ou58() const
{
    // Asks the traits of the associated word, not of this one. The method after it has the same
    // list without trait 58.
    if (monMotAssocie == nullptr) return false;
    for (uint16_t t : {105, 110, 106, 109, 107, 108, 111, 58, 112})
        if (monMotAssocie->ATrait(t)) return true;
    return false;
}

bool Mot::MotAssocieATrait105A112() const
{
    if (monMotAssocie == nullptr) return false;
    for (uint16_t t : {105, 110, 106, 109, 107, 108, 111, 112})
        if (monMotAssocie->ATrait(t)) return true;
    return false;
}

uint8_t Mot::DonneExposantPrefixe() const
{
    if (!ATrait(1198)) return 0;
    // Gives the power of a thousand of an SI prefix: "km" gives 1 and "GHz" gives 3. Case matters,
    // since only a lowercase k and the listed capitals are known; the written form is therefore
    // read, not the lowercase one.
    switch (PremierOctet(maFormeEcrite)) {
        case 'k': return 1;
        case 'M': return 2;
        case 'G': return 3;
        case 'T': return 4;
        case 'P': return 5;
        case 'E': return 6;
        case 'Z': return 7;
        case 'Y': return 8;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Categories, lexemes and texts of the reading

uint16_t Mot::DonneCategorieAffichage() const
{
    const uint16_t categorie = DonneCategorieLexie();
    switch (categorie) {
        // For a lexeme of category 67 the reading's own category is shown. The others come from
        // the lexeme, so the change to 67 made in Initialise does not show here.
        case 67: return monCodeCategorie;
        case 46: return 45;
        case 38: return 35;
        default: return categorie;
    }
}

const char* Mot::DonneEtiquetteEtGenre(uint16_t* genre)
{
    // The answers 2241 and 2242 are the codes SemantiqueCompatibleGenre compares. A category
    // beyond the table counts as 2242, and the size is tested before the table is read.
    if (genre != nullptr)
        *genre = monCodeCategorie < kNbCategoriesMot && TableCategoriesGenrees[monCodeCategorie] == 1 ? 2241 : 2242;
    return DonneEtiquetteCategorieLongue(0, 0, 0);
}

char* Mot::DonneFormeCanoniqueOuVariante(uint16_t options, char* tampon)
{
    if (ATrait56A58() && maLexie != nullptr) {
        char* dest = tampon != nullptr ? tampon : maLexie->DonneTampon();
        const char* texte = dest != nullptr ? DonneTexteTrait(58, dest) : nullptr;
        // The text of trait 58 is preferred. A word that has only trait 56 or 57 comes through the
        // same test, gets no text and falls back on the canonical form.
        if (texte != nullptr && texte[0] != 0) return const_cast<char*>(texte);
    }
    return DonneFormeCanonique(options, tampon);
}

Lexie* Mot::DonneLexieAuxiliaire() const
{
    if (monCodeCategorie == 206 || monCodeCategorie == 207 || maLexie == nullptr) return nullptr;
    return maLexie->DonneLexieAuxiliaire();
}

int32_t Mot::DonneNoLexieReference()
{
    // Looked up once and then kept; without a reference the lexeme's own number is stored, which
    // is how the flexion methods below recognise a word that is its own reference. Replacing the
    // lexeme later does not refresh the kept number.
    if (monNoLexieReference == 0 && maLexie != nullptr) {
        const Lexie* reference = maLexie->DonneLexieReference();
        monNoLexieReference = reference != nullptr ? reference->DonneNoLexie() : maLexie->DonneNoLexie();
    }
    return monNoLexieReference;
}

int32_t Mot::CopieFlexionDe(char* tampon, int32_t capacite)
{
    // When the word is its own reference, its lexeme answers. Otherwise the question passes to the
    // reference word, which applies the same rule in turn.
    if (DonneNoLexieReference() == DonneNoLexie())
        return maLexie != nullptr ? maLexie->CopieFlexion(tampon, capacite) : 0;
    Mot* reference = DonneMotReference();
    // The test against this object stops a word that refers to itself from calling itself without
    // end; the buffer is then emptied and 0 answered.
    if (reference != nullptr && reference != this) return reference->CopieFlexionDe(tampon, capacite);
    if (tampon != nullptr && capacite > 0) *tampon = 0;
    return 0;
}

int32_t Mot::DonneFlexionReference()
{
    if (DonneNoLexieReference() == DonneNoLexie()) return maLexie != nullptr ? maLexie->DonneModeleFlexion() : 0;
    Mot* reference = DonneMotReference();
    return reference != nullptr && reference != this ? reference->DonneFlexionReference() : 0;
}

int32_t Mot::DonneFlexionReference2()
{
    if (DonneNoLexieReference() == DonneNoLexie()) return maLexie != nullptr ? maLexie->DonneModeleFlexion2() : 0;
    Mot* reference = DonneMotReference();
    return reference != nullptr && reference != this ? reference->DonneFlexionReference2() : 0;
}

bool Mot::DonneIntervalleMotLie(int32_t* debut, int32_t* fin) const
{
    const bool lie = monMotLie != nullptr;
    // Both ends are set to 0 when there is no linked word; the answer must be tested, since 0 is
    // also a real start.
    if (debut != nullptr) *debut = lie ? monMotLie->DonneDebut() : 0;
    if (fin != nullptr) *fin = lie ? monMotLie->DonneFin() : 0;
    return lie;
}

// ---------------------------------------------------------------------------
// Letters of the forms

bool Mot::CommenceParVoyelle(bool* majuscule) const
{
    const unsigned char c = PremierOctet(maFormeMinuscule);
    const unsigned char k = ClasseCar(static_cast<char>(c));
    // The capital is judged on the lowercase form, like the vowel itself, and the empty form is
    // excluded because a byte of 0 would otherwise be given a class too.
    if (majuscule != nullptr) *majuscule = c != 0 && k == 4;
    return c != 0 && (k == 1 || k == 4);
}

bool Mot::CommenceParA() const
{
    const unsigned char c = PremierOctet(maFormeMinuscule);
    // Bytes 0x87 to 0x8C are á, à, â, ä, ã and å in Mac Roman.
    return c == 'a' || (c >= 0x87 && c <= 0x8C);
}

bool Mot::FinitParVoyelle() const
{
    const unsigned char c = DernierOctet(maFormeMinuscule);
    return c != 0 && EstVoyelle(c);
}

bool Mot::CommenceParVoyelleOuH() const
{
    // Every initial h passes here, aspirated or not; the callers then take out words by traits
    // 1230 and 1229.
    return CommenceParVoyelle(nullptr) || PremierOctet(maFormeMinuscule) == 'h';
}

bool Mot::PermetElision()
{
    // Stricter than EstElidable, which stops after the two traits: categories 84, 70 and 74 are
    // refused here too.
    return CommenceParVoyelleOuH() && !ATrait(1230) && monCodeCategorie != 84 && !ATrait(1229) &&
           monCodeCategorie != 70 && monCodeCategorie != 74;
}

bool Mot::AccepteCaractere(char /*caractere*/) const
{
    // The compiled lexicon keeps no list of the final characters a lexeme
    // admits after it: no character is admitted.
    return false;
}

bool Mot::EstElidable() const
{
    return CommenceParVoyelleOuH() && !ATrait(1230) && !ATrait(1229);
}

bool Mot::FormeLexieContientEspace() const
{
    const char* texte = DonneFormeLexie();
    return texte != nullptr && std::strchr(texte, ' ') != nullptr;
}

bool Mot::EstLettreSeule() const
{
    const char* texte = DonneFormeLexie();
    // Counts bytes: in Mac Roman an accented letter or a ligature is one byte, so "à" is a single
    // letter here.
    return texte != nullptr && texte[0] != 0 && texte[1] == 0;
}

bool Mot::FormeLexieEstLettresPuisChiffres() const
{
    const char* texte = DonneFormeLexie();
    if (texte == nullptr) return false;
    bool lettre = false;
    bool chiffre = false;
    for (const char* p = texte; *p != 0; ++p) {
        const unsigned char k = ClasseCar(*p);
        // Classes 0 to 4 are letters and 6 digits; other characters are passed over. "B52" answers
        // true, "3D" false at its D, and "ABC" false for lack of a digit.
        if (k <= 4) {
            if (chiffre) return false;
            lettre = true;
        } else if (k == 6) {
            chiffre = true;
        }
    }
    return lettre && chiffre;
}

// ---------------------------------------------------------------------------
// Detections

Liste* Mot::ListeDetectionsPourAjout(uint16_t indice)
{
    // Null for an index beyond the lists, and also for a missing list when the reading has no pool
    // to create it in.
    if (indice >= kNbListesDetections) return nullptr;
    Liste*& liste = mesListesDetections[indice];
    // A copy made without its lists gets the list when it is first filed.
    if (liste == nullptr)
        if (Tas* tas = DonneTasMot()) liste = new (tas) Liste(tas);
    return liste;
}

void Mot::SignaleDetection(uint16_t type, uint8_t gravite, uint16_t numero, typContexte* contexte, int32_t categorie,
                           uint16_t indiceListe, uint16_t indicateur, uint8_t octetRegle)
{
    // The message and its references move into the pool; the context is
    // emptied even when the detection is then refused.
    Tas* tas = DonneTasMot();
    char* message = nullptr;
    Liste* references = nullptr;
    if (contexte != nullptr) {
        bdx::TamponMemoire& tampon = contexte->DonneTampon();
        if (tas != nullptr) {
            const char* octets = reinterpret_cast<const char*>(tampon.DonneDonnees());
            const auto taille = static_cast<uint64_t>(tampon.DonneTaille());
            // The message must be copied before the context is emptied below, since the pointer
            // leads into the context's own buffer.
            message = tas->CopieChaine(octets != nullptr ? octets : "", octets != nullptr ? taille : 0);
            references = new (tas) Liste(tas);
            references->AjouteFin(contexte->DonneReferences());
        }
        tampon.Vide();
        contexte->DonneReferences().Vide();
    }
    // Subtracting 1 in 16 bits turns number 0 into 65535, so one comparison accepts 1 to 505 and
    // refuses the rest.
    if (gravite > 2 || static_cast<uint16_t>(numero - 1) > 504) return;
    // The unsigned difference tests both ends at once: 117 to 956 pass, while 116 wraps to a huge
    // value and is replaced by 136.
    if (static_cast<uint32_t>(categorie - 117) >= 840) categorie = 136;
    // The indicator must be exactly one of the five low bits; a combination such as 3, or 0, is
    // brought back to 1.
    if (indicateur != 1 && indicateur != 2 && indicateur != 4 && indicateur != 8 && indicateur != 16) indicateur = 1;
    // A list index beyond the four lists is refused.
    if (indiceListe >= kNbListesDetections) return;
    AjouteDetection(type, gravite, numero, categorie, indiceListe, indicateur, octetRegle, message, references);
}

void Mot::AjouteDetection(uint16_t type, uint8_t gravite, uint16_t numero, int32_t categorie, uint16_t indiceListe,
                          uint16_t indicateur, uint8_t octetRegle, char* message, Liste* references)
{
    // A detection always has a message, possibly empty. A call without a context, or on a reading
    // without a pool, therefore files nothing.
    if (message == nullptr) return;
    Tas* tas = DonneTasMot();
    Liste* liste = ListeDetectionsPourAjout(indiceListe);
    if (tas == nullptr || liste == nullptr) return;
    auto* detection = new (tas) typDetection;
    detection->monType = type;
    detection->maGravite = gravite;
    detection->monOctetRegle = octetRegle;
    detection->monNoDetection = numero;
    detection->mesIndicateurs = indicateur;
    detection->monMessage = message;
    detection->mesReferences = references;
    detection->maCategorie = categorie;
    // A detection of kind 2 with the highest severity marks the word, except for the comma.
    // Indicator 64 makes this word count as modified, while 32, used for list 2, acts on the word
    // that is compared with this one.
    if (DonneSorteDetection(numero) == 2 && gravite == 2 && !EstLexie(lexie::virgule))
        MetsIndicateurs(indiceListe == 2 ? 32 : 64, true);
    // Detections are appended, so a list keeps the order in which they were reported.
    liste->AjouteFin(detection);
}
