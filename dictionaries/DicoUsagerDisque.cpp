/*
 * Keeps the user's own words in a block file whose trie of keys, records and strings are loaded
 * whole into three memory heaps. Ouvre checks and loads them, EcrisMot and SupprimeMot change them
 * in memory, and Enregistre writes them as new chains before the header that names them. The
 * public methods take the reader or writer lock and the private ones count on it being held. The
 * lexicon levels hold raw pointers into the heaps, so they must be given the buffers again after
 * each load, save or closing. After a failed change, Termine or RelisApresEchec goes back to a
 * file on disk and the store refuses further changes until it is opened again.
 */
#include "dictionaries/DicoUsagerDisque.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "base/text/ErreurGlobale.h"
#include "base/text/ServiceAlertes.h"
#include "base/text/UniChaine.h"
#include "dictionaries/JournalDicoUsager.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/MotDicoUsager.h"
#include "engine/lexicon/ErreurMoteur.h"
#include "engine/lexicon/Fichier.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/RecuperationDicoPerso.h"
#include "engine/words/Mot.h"

const char DicoUsagerDisque::kTexteTropRecent[] =
    "Votre dictionnaire personnel est trop récent; il ne peut être utilisé.";

namespace {

// The heaps of strings and records: one-byte units, each block preceded by
// its 2-byte size, at least 8 bytes, grown by 512 bytes, a free block reused
// when it wastes at most 3 units.
constexpr int kIncrementTas = 512;
constexpr int kToleranceTas = 3;
constexpr int kSupplementTas = 2;
constexpr int kMinimumTas = 8;

// Positions in the header.
constexpr int kPosVersion = 0;
// Position 4, between the version and the root, holds the number of words. Each heap then takes 12
// bytes: first block of its chain, size in bytes, first free unit. That gives 12, 24 and 36, with
// the last one ending at 48.
constexpr int kPosRacine = 8;
constexpr int kPosTrie = 12;
constexpr int kPosChaines = 24;
constexpr int kPosEnregistrements = 36;
// The text fills the start of the information area and has no closing zero when it takes all 30
// bytes, hence the strnlen calls where it is read or copied.
constexpr std::size_t kTailleVersionApplication = 30;
// Room made before a word is written.
constexpr int kPlaceTrie = 2000;
constexpr int kPlaceEnregistrements = 200;
constexpr int kPlaceChaines = 500;

std::mutex gMutexInstance;
DicoUsagerDisque* gInstance = nullptr;

IDicoUsager* DonneInstanceInterface()
{
    return DicoUsagerDisque::DonneInstance();
}

// Holds the writer lock for a scope.
class VerrouRedacteur {
public:
    explicit VerrouRedacteur(bdx::DMutexLMRU& verrou) : monVerrou(verrou) { monVerrou.VerrouilleRedacteur(); }
    ~VerrouRedacteur() { monVerrou.DeverrouilleRedacteur(); }
    VerrouRedacteur(const VerrouRedacteur&) = delete;
    VerrouRedacteur& operator=(const VerrouRedacteur&) = delete;

private:
    bdx::DMutexLMRU& monVerrou;
};

std::unique_ptr<GestBloc> NouveauTas()
{
    return std::make_unique<GestBloc>(kIncrementTas, kToleranceTas, 1, kSupplementTas, kMinimumTas);
}

// Most significant byte first whatever the machine's own order, as Lis32 reads it back: 258 is
// stored as 0, 0, 1, 2.
void Ecris32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

}  // namespace

// ---- Instance

DicoUsagerDisque* DicoUsagerDisque::DonneInstance()
{
    std::lock_guard<std::mutex> garde(gMutexInstance);
    if (gInstance == nullptr) gInstance = new DicoUsagerDisque();
    return gInstance;
}

// A pointer obtained from DonneInstance is dead after this call. The next DonneInstance makes a
// new, closed instance.
void DicoUsagerDisque::DetruisInstance()
{
    std::lock_guard<std::mutex> garde(gMutexInstance);
    delete gInstance;
    gInstance = nullptr;
}

void DicoUsagerDisque::Installe()
{
    // Only hands over the two functions: the instance itself is made at the first call of
    // DonneInstance.
    InstalleDicoUsager(&DonneInstanceInterface, &DicoUsagerDisque::DetruisInstance);
}

namespace {

IDicoUsager* DonneInstanceLectureSeule()
{
    DicoUsagerDisque* dico = DicoUsagerDisque::DonneInstance();
    // An instance made again after DetruisInstance is read-only too.
    dico->MetsLectureSeule(true);
    return dico;
}

}  // namespace

void DicoUsagerDisque::InstalleEnLectureSeule()
{
    DonneInstance()->MetsLectureSeule(true);
    InstalleDicoUsager(&DonneInstanceLectureSeule, &DicoUsagerDisque::DetruisInstance);
}

DicoUsagerDisque::DicoUsagerDisque() = default;

DicoUsagerDisque::~DicoUsagerDisque()
{
    VerrouRedacteur verrou(monVerrou);
    Libere();
    // Each level is told to forget the dictionary, since it would otherwise keep a pointer to a
    // destroyed object as well as to its heaps.
    for (Niveau12DeTRIE* niveau : mesNiveaux) niveau->OublieDicoUsager(this);
    mesNiveaux.clear();
}

uint32_t DicoUsagerDisque::Lis32(const unsigned char* p, int position)
{
    p += position;
    // The bytes are widened to unsigned 32 bits before the shift: a first byte of 0x80 or more
    // would otherwise be shifted into the sign bit of an int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// ---- Lexicon side

void DicoUsagerDisque::AjouteNiveau(Niveau12DeTRIE* niveau)
{
    if (niveau == nullptr) return;
    VerrouRedacteur verrou(monVerrou);
    // A level added twice is listed once, so one RetireNiveau is enough to remove it. It still
    // receives the buffers again.
    if (std::find(mesNiveaux.begin(), mesNiveaux.end(), niveau) == mesNiveaux.end()) mesNiveaux.push_back(niveau);
    niveau->MetsDicoUsager(this);
    // A level that arrives after the opening gets the loaded heaps at once. With a closed store it
    // gets an empty description.
    niveau->MetsTamponsUsager(DonneTampons());
}

void DicoUsagerDisque::RetireNiveau(Niveau12DeTRIE* niveau)
{
    VerrouRedacteur verrou(monVerrou);
    auto trouve = std::find(mesNiveaux.begin(), mesNiveaux.end(), niveau);
    if (trouve == mesNiveaux.end()) return;
    mesNiveaux.erase(trouve);
    // Its buffers would outlive the next reload.
    niveau->OublieDicoUsager(this);
}

void DicoUsagerDisque::OuvreDicoUsager(const plat::URLFichier& dossier, const char* nom)
{
    // Declared before the lock, so it is destroyed after the lock has been released. Swapping the
    // two lines would run its destructor with the writer lock still held.
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    // In writing mode a failure goes on to the caller with gNoErr and gNoSousErr set, and the
    // caller can act on the damaged file.
    if (!maLectureSeule) {
        Ouvre(dossier, nom);
        return;
    }
    try {
        Ouvre(dossier, nom);
    } catch (...) {
        // A reader never recovers a file: the dictionary stays closed.
        gNoErr = 0;
        gNoSousErr = 0;
        estValide = false;
    }
}

// Closing the personal dictionary also forgets its folder and name: a
// closed store names no file, so it takes no word (a file not made yet
// is not made after its dictionary was closed). The failures' own closing
// (Ferme) keeps them, for the store is read again from them.
void DicoUsagerDisque::FermeDicoUsager()
{
    VerrouRedacteur verrou(monVerrou);
    Ferme();
    monNom.clear();
    monDossier = plat::URLFichier();
    monEtatOuverture = kEtatAbsent;
}

void DicoUsagerDisque::RouvreDicoUsager()
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    Rouvre();
}

bool DicoUsagerDisque::EstCharge()
{
    VerrouRedacteur verrou(monVerrou);
    return estOuvert;
}

void DicoUsagerDisque::MontreAlerteEnAttente()
{
    // The exchange takes the alert and clears it in one step, so one noted alert is shown once
    // even if two threads come here together. For the failure message, -1 means that none is
    // waiting.
    if (monAlerteTropRecent.exchange(false)) {
        MessageAlerteChaines(TypesDialogue::kNiveauCritique, UniChaine(kTexteTropRecent, UniChaine::kCodageUTF8),
                             UniChaine(), TypesDialogue::kSorteOK);
    }
    const int echec = monAlerteEchec.exchange(-1);
    if (echec >= 0) MessageAlerte(TypesDialogue::kNiveauCritique, echec, -1);
}

bool DicoUsagerDisque::ModifieMotDicoUsager(bool remplace, MotDicoUsager& ancien, MotDicoUsager& nouveau,
                                            JournalDicoUsager* journal, bool discret)
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    if (!estValide) return false;
    return EcrisMot(remplace, ancien, nouveau, journal, discret);
}

bool DicoUsagerDisque::SupprimeMotDicoUsager(const MotDicoUsager& mot, bool sansCopie, JournalDicoUsager* journal,
                                             bool discret)
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    if (!estValide) return false;
    try {
        return SupprimeMot(mot, sansCopie, journal, discret);
    } catch (...) {
        // Without copies the failure comes back here: the heaps are read
        // again as the file is on disk.
        NoteEchec();
        RelisApresEchec();
        return false;
    }
}

bool DicoUsagerDisque::EnregistreDicoUsager()
{
    VerrouRedacteur verrou(monVerrou);
    if (!estOuvert || maLectureSeule) return false;
    try {
        Enregistre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        return false;
    }
    return true;
}

bool DicoUsagerDisque::PeutModifierDicoUsager()
{
    VerrouRedacteur verrou(monVerrou);
    return PeutEcrire();
}

// Copies a definition from the file into the caller's buffer and returns its length without the
// closing zero, or 0 when there is nothing to give. The raw bytes are read under the reader lock
// and reshaped after it is released.
int DicoUsagerDisque::DonneDefinitionDicoUsager(int bloc, char* tampon, int taille)
{
    if (tampon == nullptr || taille <= 0) return 0;
    tampon[0] = '\0';
    // The lock is only tried: while a writer is at work the call answers 0 at once instead of
    // waiting for the save to finish.
    if (bloc <= 0 || !monVerrou.EssaieVerrouilleLecteur()) return 0;
    std::vector<char> brut(kTailleMaxDefinition);
    int n = 0;
    try {
        if (estOuvert && monFichier) n = monFichier->LisChaine(brut.data(), static_cast<int>(brut.size()), bloc);
    } catch (int) {
        n = 0;
    }
    monVerrou.DeverrouilleLecteur();
    std::string texte;
    texte.reserve(static_cast<std::size_t>(std::max(n, 0)) + 2);
    for (int i = 0; i < n; ++i) {
        const char c = brut[static_cast<std::size_t>(i)];
        // Line ends are brought down to a single carriage return: "a\r\nb" and "a\nb" both become
        // "a\rb".
        if (c == '\r' && i + 1 < n && brut[static_cast<std::size_t>(i) + 1] == '\n') continue;
        texte.push_back(c == '\n' ? '\r' : c);
    }
    // Empty lines at both ends are dropped. A definition made only of line ends counts as none.
    const std::size_t debut = texte.find_first_not_of('\r');
    if (debut == std::string::npos) return 0;
    texte = texte.substr(debut, texte.find_last_not_of('\r') - debut + 1);
    // The text handed out starts with the byte 0xD7. It is added with a space when the stored text
    // lacks it, which is what the 2 extra bytes reserved above are for.
    if (static_cast<unsigned char>(texte[0]) != 0xD7) texte.insert(0, "\xD7 ");
    const int longueur = std::min(static_cast<int>(texte.size()), taille - 1);
    std::memcpy(tampon, texte.data(), static_cast<std::size_t>(longueur));
    tampon[longueur] = '\0';
    return longueur;
}

// Checks a record number before anything is read at it, since it may come from a caller or from
// the file. The two bytes before the record give its size, high byte first. In a heap of 100
// bytes, record 90 with a stored size of 12 is refused because only 10 bytes remain. The minimum
// is 10 for a main record and 12 for a secondary one.
bool DicoUsagerDisque::LongueurEnregistrement(int n, int minimum, int* longueur) const
{
    if (!estOuvert || !monTasEnregistrements || n < 2) return false;
    const int tailleTas = monTasEnregistrements->DonneTailleImage();
    if (n >= tailleTas) return false;
    const unsigned char* entete = monTasEnregistrements->DonneTampon() + n - 2;
    const int taille = (entete[0] << 8) | entete[1];
    if (taille < minimum || taille > tailleTas - n) return false;
    *longueur = taille;
    return true;
}

// Finds the text attached to a record under one engine code, truncated to the buffer. An unknown
// code, a busy lock, a bad record number and a missing text all give 0 with an empty buffer.
int DicoUsagerDisque::DonneChaineParCodeDicoUsager(int enregistrement, int code, char* tampon, int taille)
{
    if (tampon == nullptr || taille <= 0) return 0;
    tampon[0] = 0;
    if (!((code >= 9 && code <= 112) || code == 2739 || code == 2927)) return 0;
    if (!monVerrou.EssaieVerrouilleLecteur()) return 0;
    // Releases the reader lock on each of the returns below. It is set up only after the lock has
    // been obtained, so it never releases one that was refused.
    struct Deverrou {
        bdx::DMutexLMRU& verrou;
        ~Deverrou() { verrou.DeverrouilleLecteur(); }
    } deverrou{monVerrou};
    int longueur = 0;
    if (!LongueurEnregistrement(enregistrement, 10, &longueur)) return 0;
    const unsigned char* principal = monTasEnregistrements->DonneAdresse(enregistrement);
    // The heap can give a block slightly larger than was asked for, so the size is cut to that of
    // a record before the cells are walked.
    longueur = std::min<int>(longueur, EntreeDicoUsager::kTailleEnregistrement);
    int chaine = 0;
    // From byte 10 on, a main record is a run of 4-byte cells: one byte of code and a 24-bit
    // value. The bound leaves out a last cell that would be incomplete.
    for (int position = 10; position + 4 <= longueur; position += 4) {
        const unsigned char cellule = principal[position];
        if (cellule == kCelluleFin) break;
        const int codeCellule = CodeMoteurDeCellule(cellule);
        if (codeCellule == code) {
            const int valeur = Lis24Bits(principal + position + 1);
            // For 2927 the value is the position of the string itself. For the other codes it is
            // the number of a secondary record, whose bytes 8 to 11 hold the string's position.
            if (code == 2927) {
                chaine = valeur;
            } else {
                int longueurSecondaire = 0;
                if (LongueurEnregistrement(valeur, 12, &longueurSecondaire))
                    chaine = static_cast<int>(Lis32(monTasEnregistrements->DonneAdresse(valeur), 8));
            }
            break;
        }
        // Nothing after such a cell is looked at: EcrisEntrees writes the cell of the main
        // record's own text last.
        if (codeCellule > 2926) break;
    }
    const char* texte = chaine > 0 ? DonneChaineDicoUsager(chaine) : nullptr;
    if (texte == nullptr) return 0;
    const int n = static_cast<int>(strnlen(texte, static_cast<std::size_t>(taille - 1)));
    std::memcpy(tampon, texte, static_cast<std::size_t>(n));
    tampon[n] = 0;
    return n;
}

bool DicoUsagerDisque::DonneInfoVerbeDicoUsager(int enregistrement, InfoVerbeUsager* info)
{
    if (info == nullptr || !monVerrou.EssaieVerrouilleLecteur()) return false;
    struct Deverrou {
        bdx::DMutexLMRU& verrou;
        ~Deverrou() { verrou.DeverrouilleLecteur(); }
    } deverrou{monVerrou};
    int longueur = 0;
    if (!LongueurEnregistrement(enregistrement, 10, &longueur)) return false;
    const unsigned char* e = monTasEnregistrements->DonneAdresse(enregistrement);
    info->drapeaux = TraduitClasseRadical(e[1]);
    info->classeConjugaison = e[2];
    // Byte 3 is an index read from the file, so it is checked before the table is used. An index
    // past the table gives -1.
    info->conjugaison = e[3] < kNbModelesVerbes ? TableModelesVerbes[e[3]].conjugaison : -1;
    return true;
}

// Prepares a dictionary record from a word of the text, or from a typed form when there is no
// word. A word already in this dictionary gets its number, attributes or verb model, and
// definition position from its stored record. For another word the attributes are deduced from the
// word itself.
void DicoUsagerDisque::RempliMotDicoUsager(Mot* mot, MotDicoUsager& record, std::uint16_t categorie, int genre,
                                           int nombre, int codeAppelant, std::uint8_t modele)
{
    if (mot == nullptr) {
        record.RemplisMotTape(categorie, genre, nombre, codeAppelant, modele);
        return;
    }
    // The caller's record may have served before: what it kept from another word is cleared first,
    // so that no old definition or number is saved with this one.
    record.MetsDefinition(nullptr, 0);
    record.maPositionDefinition = 0;
    record.monNoEnregistrement = 0;
    record.mesAttributs = 0;
    record.monMot = mot;
    // 1.
    const std::uint16_t categorieLexie = mot->DonneCategorieLexie();
    record.DetermineSorte(categorieLexie, modele, mot);
    // 2. (The definition is built before the lock is taken.)
    std::int32_t longueurDefinition = 0;
    const char* definition = mot->DonneTexteDefinition(&longueurDefinition);
    if (definition != nullptr && longueurDefinition > 0)
        record.MetsDefinition(
            definition, std::min<std::uint32_t>(static_cast<std::uint32_t>(longueurDefinition), kTailleMaxDefinition));
    // 3. A word of this dictionary: its record read back.
    const std::int32_t noLexie = mot->DonneNoLexie();
    // A word of this dictionary has the number -(record + dictionary * 2^21), and this line undoes
    // it. With dictionary 1, -2097252 gives 2097252 - 2097152 = record 100. Numbers of other
    // dictionaries fall outside 1 to 2^21 - 1. The 64 bits keep the negation and the product from
    // overflowing.
    const std::int64_t code = -static_cast<std::int64_t>(noLexie) - std::int64_t{monNoDico} * (1 << 21);
    bool usager = false;
    if (noLexie < 0 && code > 0 && code < (1 << 21)) {
        // Waits for the lock, unlike the lookups that only try it: giving up here would make a
        // stored word look like a new one.
        monVerrou.VerrouilleLecteur();
        int longueur = 0;
        const int no = static_cast<int>(code);
        if (LongueurEnregistrement(no, 10, &longueur)) {
            const unsigned char* e = monTasEnregistrements->DonneAdresse(no);
            usager = true;
            // The use of the bytes depends on the category: a verb keeps its model in byte 3,
            // while other words keep their attributes in bytes 8 and 9, low byte first, unlike the
            // numbers written by Ecris32.
            if (record.maCategorie == MotDicoUsager::kCategorieVerbe) {
                record.monModeleVerbe = e[3];
            } else {
                record.mesAttributs =
                    FiltreAttributsSelonCategorie(record.maCategorie, static_cast<std::uint16_t>(e[8] | (e[9] << 8)));
                if (mot->ATrait(451)) record.mesAttributs |= 0x0800;
            }
            record.monNoEnregistrement = no;
            // The position of the stored definition, in bytes 5 to 7, is taken only when the word
            // really gave a definition text. Otherwise it stays at 0, as set above.
            if (record.DonneDefinition() != nullptr)
                record.maPositionDefinition = static_cast<std::uint32_t>(e[5] << 16 | e[6] << 8 | e[7]);
        }
        monVerrou.DeverrouilleLecteur();
    }
    if (usager) {
        record.monEtat = static_cast<std::uint8_t>(mot->DonneValeurTraitNumerique(437));
        record.monNePasUtiliserPourAnalyse = mot->ATrait(1293);
    } else {
        // 4.
        record.DeduisAttributs(mot);
        record.monNoEnregistrement = noLexie;
    }
    // 5.
    if (record.maCategorie < MotDicoUsager::kCategorieFlechieMin ||
        record.maCategorie > MotDicoUsager::kCategorieFlechieMax)
        return;
    if (categorieLexie >= MotDicoUsager::kCategorieFlechieMin &&
        categorieLexie <= MotDicoUsager::kCategorieFlechieMax) {
        char tampon[Mot::kTailleTamponTexte];
        // The four forms are asked for as the pairs (1,1), (1,2), (2,1) and (2,2). The buffer
        // serves for each of them, so a form is copied into the record before the next pass
        // overwrites it.
        for (int i = 0; i < 4; ++i) {
            tampon[0] = '\0';
            const char* forme = mot->DonneFormeFlechieNominale(0, static_cast<std::uint16_t>(1 + i / 2),
                                                               static_cast<std::uint16_t>(1 + i % 2), 0, 0, tampon);
            char* champ = record.DonneForme(i);
            const std::size_t n = forme != nullptr ? strnlen(forme, MotDicoUsager::kTailleForme - 1) : 0;
            if (n > 0) std::memcpy(champ, forme, n);
            champ[n] = '\0';
        }
    } else {
        // The word was not of an inflected category, so it has no forms to copy and they are
        // computed instead.
        record.CalculeFormesFlechies(3, 3, 3, 3);
    }
}

int DicoUsagerDisque::LisDefinitionUsager(int32_t reference, char* dest, int capacite)
{
    return DonneDefinitionDicoUsager(reference, dest, capacite);
}

// ---- Opening

void DicoUsagerDisque::Libere()
{
    // Chains of words removed from heaps that are dropped unsaved: the file
    // still names them.
    mesChainesALiberer.clear();
    if (monFichier) monFichier->FermeFichBloc();
    monFichier.reset();
    estOuvert = false;
    // The levels may still point into these heaps. A caller must therefore hand out the buffers
    // again before it gives up the writer lock, as Ferme does.
    monTrie.reset();
    monTasChaines.reset();
    monTasEnregistrements.reset();
    std::memset(monEntete, 0, sizeof monEntete);
    std::memset(maPositionInfo, 0, sizeof maPositionInfo);
    std::memset(maZoneInfo, 0, sizeof maZoneInfo);
    maZoneInfoAJour = false;
    monTasChainesAJour = false;
}

// Unlike FermeDicoUsager this keeps the folder and the name, which Rouvre needs to read the file
// again.
void DicoUsagerDisque::Ferme()
{
    Libere();
    DonneTamponsAuxNiveaux();
}

TamponsDicoUsager DicoUsagerDisque::DonneTampons() const
{
    TamponsDicoUsager t;
    // A closed store gives an empty description, which is how the levels are made to drop their
    // pointers.
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return t;
    t.noeuds = monTrie->DonneTampon();
    t.tailleNoeuds = static_cast<uint32_t>(monTrie->DonneTailleImage());
    t.racine = monTrie->DonneRacine();
    t.enregistrements = monTasEnregistrements->DonneTampon();
    t.tailleEnregistrements = static_cast<uint32_t>(monTasEnregistrements->DonneTailleImage());
    t.chaines = monTasChaines->DonneTampon();
    t.tailleChaines = static_cast<uint32_t>(monTasChaines->DonneTailleImage());
    return t;
}

void DicoUsagerDisque::DonneTamponsAuxNiveaux()
{
    TamponsDicoUsager t = DonneTampons();
    for (Niveau12DeTRIE* niveau : mesNiveaux) niveau->MetsTamponsUsager(t);
}

int DicoUsagerDisque::LisChaineFichier(void* destination, int capacite, int premier)
{
    return monFichier->LisChaine(destination, capacite, premier);
}

// Tells a disk that cannot be read from a file whose content is wrong. It reads the whole file
// once: a failed read raises kErrLectureFichier, and a normal return lets the caller report
// damaged structures. Without it a passing read error would be taken for damage.
void DicoUsagerDisque::VerifieLecture()
{
    int descripteur = monFichier ? monFichier->DonneDescripteur() : -1;
    if (descripteur < 0) LeveException(kErrLectureFichier, EBADF);
    std::vector<unsigned char> piece(64 * 1024);
    off_t position = 0;
    for (;;) {
        // Reads at an explicit position, so the descriptor's own file offset, which other code may
        // use, does not move.
        ssize_t n = ::pread(descripteur, piece.data(), piece.size(), position);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) LeveException(kErrLectureFichier, errno);
        if (n == 0) return;
        position += n;
    }
}

// Loads one heap from its chain, with the size and first free unit given by the header. The heap
// is used only if the chain gives exactly the announced number of bytes. Otherwise the error
// number passed in says which heap was at fault.
void DicoUsagerDisque::ChargeTas(GestBloc& tas, int premier, int taille, int libre, int erreur)
{
    // The sizes come from the file: checked before anything is allocated.
    long capaciteFichier = static_cast<long>(std::max(monFichier->DonneNbBlocs() - 1, 0)) * FichBloc::kTailleCharge;
    // Block 0 holds the header, so a file of 10 blocks can hold at most 9 charges of data. A size
    // and a first block must be both present or both zero. The first free unit is counted in
    // units, so it is multiplied before being compared with the size in bytes.
    if (taille < 0 || taille > GestBloc::kTailleMaxTampon || taille > capaciteFichier || premier < 0 ||
        (taille > 0) != (premier > 0) || libre < 0 ||
        (libre != 0 && static_cast<long>(libre) * tas.DonneTailleUnite() >= taille)) {
        LeveException(kErrStructures, erreur);
    }
    tas.Initialise(taille, libre, 0);
    int lu = 0;
    try {
        lu = LisChaineFichier(tas.DonneTampon(), taille, premier);
    } catch (int groupe) {
        if (groupe != kErrStructures) throw;
        VerifieLecture();
        LeveException(kErrStructures, erreur);
    }
    // A chain that ends too early gets the same treatment as a broken one: the disk is checked
    // before the content is blamed.
    if (lu != taille) {
        VerifieLecture();
        LeveException(kErrStructures, erreur);
    }
}

// Opens the named file and loads it whole. The outcome lies in three fields: estOuvert when the
// heaps are loaded, monEtatOuverture for what was found on disk, and estValide for whether changes
// are allowed. A damaged file raises an exception, while an absent or too recent one returns
// normally with the store closed.
void DicoUsagerDisque::Ouvre(const plat::URLFichier& dossier, const char* nom)
{
    std::string nouveau = nom != nullptr ? nom : "";
    // Asking again for the file already open costs nothing, and a too recent one is not tried or
    // announced again. A file that was absent or failed to open is tried again.
    if (nouveau == monNom && dossier == monDossier && (estOuvert || estTropRecent)) return;
    Libere();
    monEtatOuverture = kEtatAbsent;
    estValide = true;
    estTropRecent = false;
    monNom = nouveau;
    monDossier = dossier;
    try {
        auto fichier = std::make_unique<FichBloc>(dossier, monNom.c_str());
        fichier->MetsVerrouillageVoulu(!maLectureSeule);
        fichier->MetsLectureSeule(maLectureSeule);
        gNoErr = 0;
        gNoSousErr = 0;
        short etat = kEtatEchec;
        fichier->OuvreFichBloc(etat);
        monEtatOuverture = etat;
        if (etat == kEtatEchec) {
            estValide = false;
            // A file whose header is not a block file's is damaged; the other
            // failures (folder, rights, reads) say nothing of its content.
            if (gNoErr == kErrStructures) {
                int numero = gNoSousErr;
                LeveException(kErrStructures, numero);
            }
            gNoErr = 0;
            gNoSousErr = 0;
            DonneTamponsAuxNiveaux();
            return;
        }
        // An absent file leaves estValide true: the store is closed but may take a word, and
        // EcrisMot then creates the file.
        if (etat == kEtatAbsent) {
            DonneTamponsAuxNiveaux();
            return;
        }
        monFichier = std::move(fichier);
        // Flushed by the saves only (Enregistre).
        monFichier->DiffereSynchronisation(true);
        monFichier->DonneDonneesEntete(monEntete, kTailleEntete, 0);
        uint32_t version = Lis32(monEntete, kPosVersion);
        if (version > kVersionSansZoneInfo) {
            monFichier->DonneDonneesEntete(maPositionInfo, kTaillePositionInfo, kTailleEntete);
        }
        // Decided before any heap is read, since the layout of a later version is not known here.
        // The alert is only noted, because the writer lock is held. estTropRecent then keeps
        // PeutEcrire from allowing a change.
        if (version > kVersion) {
            monAlerteTropRecent.store(true);
            Libere();
            estValide = false;
            estTropRecent = true;
            DonneTamponsAuxNiveaux();
            return;
        }
        // The current format's file is written back in the current version.
        if (monNom == "Dico perso v2") Ecris32(monEntete + kPosVersion, kVersion);

        // The information area; older files have none and read as empty.
        if (version > kVersionSansZoneInfo) {
            int premier = static_cast<int>(Lis32(maPositionInfo, 0));
            int lu = 0;
            // A version that must have an information area but names no chain for it is damaged,
            // not old.
            if (premier <= 0) LeveException(kErrStructures, kErrChargeZoneInfo);
            try {
                lu = LisChaineFichier(maZoneInfo, kTailleZoneInfo, premier);
            } catch (int groupe) {
                if (groupe != kErrStructures) throw;
                VerifieLecture();
                LeveException(kErrStructures, kErrChargeZoneInfo);
            }
            if (lu != kTailleZoneInfo) {
                VerifieLecture();
                LeveException(kErrStructures, kErrChargeZoneInfo);
            }
        }
        // The heaps are built in local variables and moved into the members only after the three
        // loads and the root's check have passed. A failure on the last one therefore leaves no
        // mix of loaded and missing heaps.
        auto trie = std::make_unique<TrieU>();
        auto chaines = NouveauTas();
        auto enregistrements = NouveauTas();
        auto champ = [this](int position) { return static_cast<int>(Lis32(monEntete, position)); };
        ChargeTas(*trie, champ(kPosTrie), champ(kPosTrie + 4), champ(kPosTrie + 8), kErrChargeTrie);
        ChargeTas(*chaines, champ(kPosChaines), champ(kPosChaines + 4), champ(kPosChaines + 8), kErrChargeChaines);
        ChargeTas(*enregistrements, champ(kPosEnregistrements), champ(kPosEnregistrements + 4),
                  champ(kPosEnregistrements + 8), kErrChargeEnregistrements);
        int racine = champ(kPosRacine);
        // A root of 0 is an empty trie. Any other root must be a unit inside the trie that was
        // just loaded.
        if (racine < 0 || (racine != 0 && racine >= trie->DonneNbUnites()))
            LeveException(kErrStructures, kErrChargeTrie);
        trie->MetsRacine(racine);
        monTrie = std::move(trie);
        monTasChaines = std::move(chaines);
        monTasEnregistrements = std::move(enregistrements);
        estOuvert = true;
        // The chains named by the header hold what was loaded; a file without
        // information area gets one at its next save.
        maZoneInfoAJour = version > kVersionSansZoneInfo;
        monTasChainesAJour = true;
        // Kept for RechargeSiModifie, which compares it with the date on disk to notice a file
        // changed by another process.
        maDateModification = Fichier(monDossier, monNom.c_str()).DonneDateModification();
    } catch (...) {
        // Closed after any failure; the error goes on to the caller.
        int noErr = gNoErr;
        int noSousErr = gNoSousErr;
        Libere();
        DonneTamponsAuxNiveaux();
        gNoErr = noErr;
        gNoSousErr = noSousErr;
        throw;
    }
    DonneTamponsAuxNiveaux();
}

void DicoUsagerDisque::Rouvre()
{
    // Copies are needed: the members are cleared here and reset by Ouvre, which takes the folder
    // by reference. Clearing the name is what defeats the early return of Ouvre for a file already
    // open.
    plat::URLFichier dossier = monDossier;
    std::string nom = monNom;
    monNom.clear();
    estTropRecent = false;
    Ouvre(dossier, nom.c_str());
}

// ---- Writing

bool DicoUsagerDisque::Cree(const char* versionApplication)
{
    if (maLectureSeule) return false;
    Libere();
    estValide = true;
    estTropRecent = false;
    try {
        auto fichier = std::make_unique<FichBloc>(monDossier, monNom.c_str());
        fichier->MetsVerrouillageVoulu(true);
        short etat = kEtatEchec;
        fichier->CreeFichBloc(etat);
        monEtatOuverture = etat;
        // Any state but open means that no file was made. The store stays closed, and EcrisMot
        // answers false for its word.
        if (etat != kEtatOuvert) {
            gNoErr = 0;
            gNoSousErr = 0;
            DonneTamponsAuxNiveaux();
            return false;
        }
        monFichier = std::move(fichier);
        monFichier->DiffereSynchronisation(true);
        std::memset(monEntete, 0, sizeof monEntete);
        std::memset(maPositionInfo, 0, sizeof maPositionInfo);
        std::memset(maZoneInfo, 0, sizeof maZoneInfo);
        Ecris32(monEntete + kPosVersion, kVersion);
        MetsVersionDicoUsager(versionApplication);
        monTrie = std::make_unique<TrieU>();
        monTasChaines = NouveauTas();
        monTasEnregistrements = NouveauTas();
        // The heaps start with 4 bytes rather than none, so the first save has a chain to write
        // for each of them.
        monTrie->Initialise(4, 0, 0);
        monTasChaines->Initialise(4, 0, 0);
        monTasEnregistrements->Initialise(4, 0, 0);
        // Must come before the save: Enregistre returns without writing anything when the store is
        // not open.
        estOuvert = true;
        Enregistre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        Libere();
        DonneTamponsAuxNiveaux();
        return false;
    }
    return true;
}

// Saves without touching what the header on disk names: new chains first, then the header, and
// only then the release of the old chains. A stop before the header is written leaves the former
// dictionary whole. A failure before that point is thrown and leaves monEntete on the former
// chains.
void DicoUsagerDisque::Enregistre()
{
    if (maLectureSeule || !estOuvert || !monFichier || !monTrie || !monTasChaines || !monTasEnregistrements) return;
    const bool avecZone = Lis32(monEntete, kPosVersion) > kVersionSansZoneInfo;
    // The information area and the string heap are written again only when
    // they changed since the chains the header names were written (most
    // words store no text of their own); the trie and the records change
    // with every word.
    const bool zoneAEcrire = !avecZone || !maZoneInfoAJour || Lis32(maPositionInfo, 0) == 0;
    const bool chainesAEcrire = !monTasChainesAJour || Lis32(monEntete, kPosChaines) == 0;
    std::vector<int> aLiberer;
    // The old chains are noted from the header still in force. They are released only at the end,
    // because until then they are the dictionary on disk.
    if (zoneAEcrire && avecZone) aLiberer.push_back(static_cast<int>(Lis32(maPositionInfo, 0)));
    aLiberer.push_back(static_cast<int>(Lis32(monEntete, kPosTrie)));
    if (chainesAEcrire) aLiberer.push_back(static_cast<int>(Lis32(monEntete, kPosChaines)));
    aLiberer.push_back(static_cast<int>(Lis32(monEntete, kPosEnregistrements)));
    // The store's file flushes only here (its writes are deferred from its
    // opening): the new chains once, before block 0 names them, then block 0,
    // which makes the save durable. The freed old chains reach the disk with
    // the next save's first flush: a crash before it loses free blocks at
    // most, never a word.
    monFichier->DiffereSynchronisation(true);
    // The chains' blocks, which interleave in the file, written together.
    struct Groupe {
        FichBloc& fichier;
        explicit Groupe(FichBloc& f) : fichier(f) { fichier.GroupeEcritures(true); }
        // A failure drops what was not written: the caller opens the file
        // again.
        ~Groupe() { fichier.AbandonneEcrituresGroupees(); }
    };
    Groupe groupe(*monFichier);
    // The new chains, named by a copy of the header until all are written.
    unsigned char entete[kTailleEntete + kTaillePositionInfo] = {};
    std::memcpy(entete, monEntete, kTailleEntete);
    std::memcpy(entete + kTailleEntete, maPositionInfo, kTaillePositionInfo);
    Ecris32(entete + kPosVersion, kVersion);
    // The chain's number goes into the copy of the header just after its first kTailleEntete
    // bytes, where Ouvre reads it back as maPositionInfo.
    if (zoneAEcrire)
        Ecris32(entete + kTailleEntete, static_cast<uint32_t>(monFichier->EcrisChaine(maZoneInfo, kTailleZoneInfo)));
    struct Tas {
        const GestBloc* tas;
        int position;
        bool aEcrire;
    };
    for (const Tas& t : {Tas{monTrie.get(), kPosTrie, true}, Tas{monTasChaines.get(), kPosChaines, chainesAEcrire},
                         Tas{monTasEnregistrements.get(), kPosEnregistrements, true}}) {
        // A string heap that has not changed keeps its old chain, and the copy of the header
        // already holds that chain's three numbers.
        if (!t.aEcrire) continue;
        const int taille = t.tas->DonneTailleImage();
        const int premier = monFichier->EcrisChaine(t.tas->DonneTampon(), taille);
        Ecris32(entete + t.position, static_cast<uint32_t>(premier));
        Ecris32(entete + t.position + 4, static_cast<uint32_t>(taille));
        Ecris32(entete + t.position + 8, static_cast<uint32_t>(t.tas->DonnePremierLibre()));
    }
    Ecris32(entete + kPosRacine, static_cast<uint32_t>(monTrie->DonneRacine()));
    // The chains on disk first (a failure goes on to the caller), then
    // block 0, in one write and flushed: from here the file is the new one.
    monFichier->Vide();
    monFichier->MetsDonneesEntete(entete, sizeof entete, 0);
    monFichier->Vide();
    // The header in memory follows the one on disk only once it has been flushed, so a failed save
    // cannot make it name chains that were dropped.
    std::memcpy(monEntete, entete, kTailleEntete);
    std::memcpy(maPositionInfo, entete + kTailleEntete, kTaillePositionInfo);
    maZoneInfoAJour = true;
    monTasChainesAJour = true;
    // The file is whole already: an old chain that cannot be freed only
    // keeps its blocks.
    aLiberer.insert(aLiberer.end(), mesChainesALiberer.begin(), mesChainesALiberer.end());
    mesChainesALiberer.clear();
    for (int premier : aLiberer) {
        // A new file has no former chains: its header holds zeros, which name nothing.
        if (premier <= 0) continue;
        try {
            monFichier->LibereChaine(premier);
        } catch (int) {
            gNoErr = 0;
            gNoSousErr = 0;
        }
    }
    // The header of the freed chains written (not flushed).
    try {
        monFichier->GroupeEcritures(false);
    } catch (int) {
        gNoErr = 0;
        gNoSousErr = 0;
    }
    // The heaps may have grown, and so moved, since the levels last received their addresses.
    DonneTamponsAuxNiveaux();
    // Without this the store's own save would look like a change by another process at the next
    // RechargeSiModifie.
    maDateModification = Fichier(monDossier, monNom.c_str()).DonneDateModification();
}

void DicoUsagerDisque::MetsVersionApplication(const char* texte)
{
    maVersionApplication = texte != nullptr ? std::string(texte, strnlen(texte, kTailleVersionApplication)) : "";
}

void DicoUsagerDisque::MetsVersionDicoUsager(const char* texte)
{
    MetsVersionApplication(texte);
    maZoneInfoAJour = false;
    // Only the version's 30 bytes are cleared: the rest of the information area is kept. Clearing
    // first removes the end of a longer former text.
    std::memset(maZoneInfo, 0, kTailleVersionApplication);
    if (texte != nullptr) std::memcpy(maZoneInfo, texte, strnlen(texte, kTailleVersionApplication));
}

std::string DicoUsagerDisque::DonneVersionDicoUsager() const
{
    const auto* texte = reinterpret_cast<const char*>(maZoneInfo);
    return std::string(texte, strnlen(texte, kTailleVersionApplication));
}

// Makes sure that each heap has a fixed reserve before a word is written. False means that a heap
// could not grow, and EcrisMot then writes nothing, not even the definition.
bool DicoUsagerDisque::FaisPlacePourUnMot()
{
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return false;
    struct Besoin {
        GestBloc* tas;
        int octets;
    };
    for (const Besoin& b :
         {Besoin{monTrie.get(), kPlaceTrie}, Besoin{monTasEnregistrements.get(), kPlaceEnregistrements},
          Besoin{monTasChaines.get(), kPlaceChaines}}) {
        while (b.tas->DonneOctetsLibres() < b.octets) {
            // Growing changes the size of the heap's image, so the string chain on disk no longer
            // matches and must be written by the next save.
            if (b.tas == monTasChaines.get()) monTasChainesAJour = false;
            if (!b.tas->Agrandis(b.octets)) return false;
        }
    }
    return true;
}

// Puts the entries of one word into the three heaps: a main record at index 0 and secondary ones
// after it, each with an optional key and text. The checks and the growth come first, so a refusal
// leaves the dictionary's content as it was. Nothing reaches the disk until Enregistre.
bool DicoUsagerDisque::EcrisEntrees(MotDicoUsager& mot)
{
    if (!estOuvert || !monTrie || !monTasChaines || !monTasEnregistrements) return false;
    const int n = std::clamp(mot.monNbEntrees, 0, MotDicoUsager::kNbEntreesMax);
    if (n == 0 || mot.mesEntrees[0].maLongueurEnregistrement == 0) return false;
    // Every key the trie can hold and room for every record and text, before
    // anything changes.
    int octetsChaines = 0, octetsEnregistrements = 0;
    for (int i = 0; i < n; ++i) {
        const EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        if (e.mInsereCle) {
            if (e.maLongueurCle == 0 || e.maLongueurCle >= static_cast<std::uint32_t>(TrieU::kLongueurMaxMot) ||
                e.maLongueurCle >= EntreeDicoUsager::kTailleCle)
                return false;
            for (std::uint32_t k = 0; k < e.maLongueurCle; ++k) {
                const auto c = static_cast<unsigned char>(e.maCle[k]);
                // Codes below the first letter mark the end of a word in the trie, and kCodeFin
                // closes a node. Such a byte inside a key would be read back as structure, so the
                // word is refused.
                if (c < TrieU::kPremiereLettre || c == TrieU::kCodeFin) return false;
            }
        }
        const char* texte = mot.DonneForme(e.monChampTexte);
        // An upper estimate for one text: its length, the closing zero, the least size of a block
        // and 4 bytes for its size and rounding. A text of 6 letters counts for 6 + 1 + 8 + 4 =
        // 19.
        if (e.mStockeTexte && texte != nullptr) octetsChaines += std::max(0, e.maLongueurTexte) + 1 + kMinimumTas + 4;
        octetsEnregistrements += static_cast<int>(EntreeDicoUsager::kTailleEnregistrement) + kMinimumTas + 4;
    }
    for (const auto& [tas, octets] : {std::pair{monTasChaines.get(), octetsChaines},
                                      std::pair{monTasEnregistrements.get(), octetsEnregistrements}}) {
        while (tas->DonneOctetsLibres() < octets) {
            if (tas == monTasChaines.get()) monTasChainesAJour = false;
            if (!tas->Agrandis(octets)) return false;
        }
    }
    int chaines[MotDicoUsager::kNbEntreesMax] = {};
    // The main record's length counts the cells of the secondary entries.
    EntreeDicoUsager& principale = mot.mesEntrees[0];
    // The first 10 bytes are the fixed part and each engine attribute takes one cell: with 2
    // attributes the cells of the secondary entries start at 18. Each cell counted below leaves 4
    // bytes free for the closing one.
    const std::uint32_t debutCellules = 10 + 4 * static_cast<std::uint32_t>(std::max(0, mot.monNbAttributsMoteur));
    std::uint32_t nbCellules = 0;
    for (int i = 1; i < n; ++i)
        if (mot.mesEntrees[i].maLongueurEnregistrement != 0 &&
            debutCellules + 4 * (nbCellules + 1) + 4 <= EntreeDicoUsager::kTailleEnregistrement)
            ++nbCellules;
    principale.maLongueurEnregistrement = std::min<std::uint32_t>(principale.maLongueurEnregistrement + 4 * nbCellules,
                                                                  EntreeDicoUsager::kTailleEnregistrement);
    for (int i = 0; i < n; ++i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        // The records are all allocated before any is filled, because the main one holds the
        // numbers of the secondary ones and they hold its number.
        e.monNoEnregistrement = monTasEnregistrements->Alloue(static_cast<int>(e.maLongueurEnregistrement));
        const char* texte = mot.DonneForme(e.monChampTexte);
        if (e.mStockeTexte && texte != nullptr) monTasChainesAJour = false;
        if (e.mStockeTexte && texte != nullptr)
            chaines[i] = monTasChaines->AlloueEtCopie(texte, std::max(0, e.maLongueurTexte), true, 0);
    }
    // The main record's cells after its engine attribute cells.
    std::uint32_t position = debutCellules;
    // Goes from the last entry to the first and stops at the number of cells that fit, so the main
    // record is never written past its array.
    for (int i = n - 1; i >= 1 && position < debutCellules + 4 * nbCellules; --i) {
        const EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        principale.monEnregistrement[position] = e.monCode;
        Ecris24Bits(principale.monEnregistrement + position + 1, e.monNoEnregistrement);
        position += 4;
    }
    if (position + 4 <= EntreeDicoUsager::kTailleEnregistrement) {
        // The last cell carries the main record's own text when there is one, or else the end
        // mark. The readers stop at either of them.
        if (chaines[0] > 0) {
            principale.monEnregistrement[position] = kCelluleGraphie;
            Ecris24Bits(principale.monEnregistrement + position + 1, chaines[0]);
        } else {
            principale.monEnregistrement[position] = kCelluleFin;
        }
    }
    for (int i = 1; i < n; ++i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        // A secondary record has three 32-bit numbers: the descriptor, the number of the main
        // record and the position of its text, 0 when it has none. This is why readers ask for at
        // least 12 bytes.
        Ecris32(e.monEnregistrement, e.monDescripteur);
        Ecris32(e.monEnregistrement + 4, static_cast<uint32_t>(principale.monNoEnregistrement));
        Ecris32(e.monEnregistrement + 8, static_cast<uint32_t>(chaines[i]));
    }
    Ecris32(monEntete + 4, Lis32(monEntete, 4) + 1);
    for (int i = n - 1; i >= 0; --i) {
        EntreeDicoUsager& e = mot.mesEntrees[i];
        if (e.maLongueurEnregistrement == 0) continue;
        // The mark passed last is 0 for the main key and 1 for a secondary one. RetireEntrees
        // looks for the same pair of mark and record number to find the key again.
        if (e.mInsereCle)
            monTrie->AjouteMot(reinterpret_cast<const unsigned char*>(e.maCle), static_cast<int>(e.maLongueurCle),
                               e.monNoEnregistrement, i == 0 ? 0 : 1);
        std::memcpy(monTasEnregistrements->DonneAdresse(e.monNoEnregistrement), e.monEnregistrement,
                    std::min<std::size_t>(e.maLongueurEnregistrement, EntreeDicoUsager::kTailleEnregistrement));
    }
    return true;
}

// ---- Words written and removed

namespace {

constexpr char kSuffixeTemporaire[] = ".tmp";
constexpr char kSuffixeCopieUnique[] = " ancien";

// Same length and bytes; a null text counts as empty.
bool DefinitionsEgales(const MotDicoUsager& a, const MotDicoUsager& b)
{
    const std::uint32_t la = a.DonneDefinition() != nullptr ? a.maLongueurDefinition : 0;
    const std::uint32_t lb = b.DonneDefinition() != nullptr ? b.maLongueurDefinition : 0;
    return la == lb && (la == 0 || std::memcmp(a.DonneDefinition(), b.DonneDefinition(), la) == 0);
}

bool FichierExiste(const plat::URLFichier& dossier, const std::string& nom)
{
    Fichier fichier(dossier, nom.c_str());
    return fichier.Existe();
}

void SupprimeSiPresent(const plat::URLFichier& dossier, const std::string& nom)
{
    Fichier fichier(dossier, nom.c_str());
    fichier.Supprime(kErrRemplacementFichier);
}

}  // namespace

// Forgets the global error, stops further changes and notes the message, which is shown only once
// the writer lock is released.
void DicoUsagerDisque::NoteEchec()
{
    gNoErr = 0;
    gNoSousErr = 0;
    estValide = false;
    monAlerteEchec.store(kMessageEchecChangement);
}

void DicoUsagerDisque::RelisApresEchec()
{
    try {
        Rouvre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        Ferme();
        monAlerteEchec.store(kMessageEchecFin);
    }
    // Ouvre sets estValide back to true, so it must be cleared after the reading: words can be
    // looked up again but not changed.
    estValide = false;
}

// The copy is made under a temporary name and then renamed, so the destination is either its
// former self or a whole copy, never part of one.
void DicoUsagerDisque::CopieSure(const std::string& source, const std::string& destination)
{
    const std::string temporaire = destination + kSuffixeTemporaire;
    try {
        Fichier original(monDossier, source.c_str());
        original.CopieVers(temporaire.c_str());
        Fichier copie(monDossier, temporaire.c_str());
        copie.RemplaceParRenommage(destination.c_str());
    } catch (...) {
        // No partial copy stays behind.
        const int noErr = gNoErr;
        try {
            SupprimeSiPresent(monDossier, temporaire);
        } catch (...) {
        }
        gNoErr = noErr;
        throw;
    }
}

bool DicoUsagerDisque::MigreNom()
{
    const std::string ancien = monNom;
    try {
        // A file of the current name made meanwhile is never overwritten:
        // it is the one written to.
        if (!FichierExiste(monDossier, kNomDicoPerso)) CopieSure(ancien, kNomDicoPerso);
        Ouvre(monDossier, kNomDicoPerso);
    } catch (...) {
        // The previous file was not touched: it opens again as it was.
        gNoErr = 0;
        gNoSousErr = 0;
        try {
            Ouvre(monDossier, ancien.c_str());
        } catch (...) {
            gNoErr = 0;
            gNoSousErr = 0;
        }
        return false;
    }
    // Ouvre can also return without an exception and without an open store, for an absent or too
    // recent file, so the result is tested here.
    return estOuvert && monNom == kNomDicoPerso;
}

// Makes the copies that come before a change: one kept for good, one in the numbered series when
// asked, and the one that Termine puts back or deletes.
void DicoUsagerDisque::FaisCopies(bool numerotee)
{
    const std::string unique = monNom + kSuffixeCopieUnique;
    // Made only when missing, so it keeps the file as it was before the first change that was
    // backed up.
    if (!FichierExiste(monDossier, unique)) CopieSure(monNom, unique);
    if (numerotee) CopieSure(monNom, DonneCopieDicoPerso(kCopiePlusAncienne, monDossier, monNom));
    // The roll-back copy is only read back by this process: flushed by the
    // copy, it need not be renamed into place.
    Fichier original(monDossier, monNom.c_str());
    original.CopieVers((monNom + kSuffixeTemporaire).c_str());
}

// Ends a change. With retablit true the temporary copy takes the place of the file, which is then
// read again. Otherwise only the copy is deleted. A failure here closes the store and replaces the
// message noted before.
bool DicoUsagerDisque::Termine(bool retablit)
{
    const std::string temporaire = monNom + kSuffixeTemporaire;
    try {
        if (retablit) {
            // The heaps in memory may hold part of the change: the file as
            // it was comes back, then is read again.
            Libere();
            Fichier copie(monDossier, temporaire.c_str());
            copie.RemplaceParRenommage(monNom.c_str());
            Rouvre();
            // Rouvre returns quietly when the file is absent or too recent. After a restoration
            // that is a failure, so it is sent to the handler below.
            if (!estOuvert) throw 0;
        }
        SupprimeSiPresent(monDossier, temporaire);
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        Ferme();
        estValide = false;
        monAlerteEchec.store(kMessageEchecFin);
        return false;
    }
    return true;
}

bool DicoUsagerDisque::PeutEcrire()
{
    if (maLectureSeule || !estValide || estTropRecent || monDossier.EstNulle() || monEtatOuverture == kEtatEchec)
        return false;
    // A closed store accepts a change only when its file does not exist yet, since EcrisMot will
    // create it.
    if (!estOuvert) return monEtatOuverture == kEtatAbsent;
    return monFichier && monFichier->EstModifiable() && EstModifiableSansVerrou();
}

// Adds a word, or replaces one, as a single save. It returns true only when the word has been
// written. The step numbers in the body do not follow the order of the code: room is made before
// the definition is written.
bool DicoUsagerDisque::EcrisMot(bool remplace, MotDicoUsager& ancien, MotDicoUsager& nouveau,
                                JournalDicoUsager* journal, bool discret)
{
    // 1. The file, created or migrated.
    if (maLectureSeule || !estValide || monDossier.EstNulle()) return false;
    // A replacement that changes nothing is refused before any backup or write is made.
    if (remplace && DefinitionsEgales(ancien, nouveau) && ancien.EstEgal(nouveau)) return false;
    if (!estOuvert) {
        if (monEtatOuverture != kEtatAbsent || !Cree(maVersionApplication.c_str())) return false;
    } else if (monNom != kNomDicoPerso && !MigreNom()) {
        return false;
    }
    if (!PeutEcrire()) return false;
    // True while the temporary copy must be put back. It also stays true when there was no room
    // for the word, so that Termine rereads the file and drops the heaps that were grown or partly
    // filled.
    bool retablit = false;
    bool place = false;
    bool echec = false;
    // Not zero while a new definition is in the file but no saved record names it, so that its
    // blocks can be given back if the word is not stored.
    int nouvelleChaine = 0;
    try {
        // 2. The backups; from here a failure puts the file back.
        if (!discret) {
            FaisCopies(true);
            retablit = true;
        }
        // 5. Room first: a word that cannot be stored writes nothing, not
        // even its definition.
        place = FaisPlacePourUnMot();
        // 3. The definition.
        const std::uint32_t longueur =
            nouveau.DonneDefinition() != nullptr ? std::min(nouveau.maLongueurDefinition, kTailleMaxDefinition) : 0;
        if (!place) {
            // Nothing to write.
        } else if (remplace && DefinitionsEgales(ancien, nouveau)) {
            // An unchanged definition is not written again: its chain passes from the old word to
            // the new one. RetireEntrees is then given this position so as not to release it.
            nouveau.maPositionDefinition = ancien.maPositionDefinition;
            ancien.maPositionDefinition = 0;
        } else if (longueur == 0) {
            nouveau.maPositionDefinition = 0;
        } else {
            nouvelleChaine = monFichier->EcrisChaine(nouveau.DonneDefinition(), static_cast<int>(longueur));
            nouveau.maPositionDefinition = static_cast<std::uint32_t>(nouvelleChaine);
        }
        // 4. The replaced word for the journal.
        if (place && remplace && !discret && journal != nullptr && !ancien.EstEgal(nouveau))
            journal->AjouteLexie(NoLexie(ancien.monNoEnregistrement));
        // 6. The word.
        if (place) {
            nouveau.PrepareEntrees();
            nouveau.DonneAttributs();
            place = EcrisEntrees(nouveau);
        }
        if (place) {
            nouveau.monNoEnregistrement = nouveau.mesEntrees[0].monNoEnregistrement;
            // The replaced word goes in the same save as the new one: the
            // file on disk holds one list or the other, never both words.
            if (remplace && ancien.monNoEnregistrement > 0 &&
                DonneEntreeDicoUsager(ancien.monNoEnregistrement) != nullptr) {
                RetireEntrees(ancien.monNoEnregistrement, static_cast<int>(nouveau.maPositionDefinition));
            }
            Enregistre();
            nouvelleChaine = 0;
            // The keys go to the journal only after the save has succeeded, so it does not
            // announce a word that is not on disk.
            if (!discret && journal != nullptr) {
                for (int i = 0; i < std::clamp(nouveau.monNbEntrees, 0, MotDicoUsager::kNbEntreesMax); ++i) {
                    const EntreeDicoUsager& e = nouveau.mesEntrees[i];
                    if (e.mInsereCle && e.maLongueurEnregistrement != 0)
                        journal->AjouteCle(e.maCle, static_cast<int>(e.maLongueurCle));
                }
            }
            retablit = false;
        } else if (nouvelleChaine > 0) {
            // Named by no record: its blocks go back at once.
            monFichier->LibereChaine(nouvelleChaine);
            nouvelleChaine = 0;
        }
    } catch (...) {
        // 7.
        NoteEchec();
        echec = true;
        place = false;
    }
    // 8. The end step.
    if (!Termine(retablit)) return false;
    if (echec && !retablit) {
        // A quiet write has no copy to go back to: the heaps are read again
        // as the file is on disk (the save is whole or not there at all).
        RelisApresEchec();
    }
    // Opened again, the store stays invalid after a failure.
    if (echec) estValide = false;
    return place;
}

bool DicoUsagerDisque::SupprimeMot(const MotDicoUsager& mot, bool sansCopie, JournalDicoUsager* journal, bool discret)
{
    if (maLectureSeule || !estOuvert || !monTasEnregistrements) return false;
    const int no = mot.monNoEnregistrement;
    if (no <= 0 || DonneEntreeDicoUsager(no) == nullptr) return false;
    // The word is journalled before its removal, while its record still exists.
    if (!discret && journal != nullptr) journal->AjouteLexie(NoLexie(no));
    // Without copies nothing is caught here: SupprimeMotDicoUsager handles the failure and reads
    // the file again.
    if (sansCopie) {
        RetireEntrees(no, 0);
        Enregistre();
        return true;
    }
    if (!PeutEcrire()) return false;
    bool retablit = false;
    bool echec = false;
    try {
        // A removal refreshes the unique and temporary copies but adds none to the numbered
        // series.
        FaisCopies(false);
        retablit = true;
        RetireEntrees(no, 0);
        Enregistre();
        retablit = false;
    } catch (...) {
        NoteEchec();
        echec = true;
    }
    if (!Termine(retablit)) return false;
    if (echec) estValide = false;
    return !echec;
}

// Finds a key from the mark and value that end it, because a record does not hold its key. It
// walks the trie depth first and compares each end mark: if a then b lead to a node with mark 0
// and value 120, a search for 0 and 120 gives "ab". In the worst case the whole trie is visited.
bool DicoUsagerDisque::CleDeFin(unsigned char marque, int valeur, std::string* cle) const
{
    if (!monTrie || monTrie->DonneRacine() <= 0) return false;
    // An explicit stack: a node, its next entry; the key is the letters
    // followed. A damaged trie cannot make it loop: no key is longer than
    // the trie's longest word.
    struct Etape {
        int noeud;
        int index;
        int nb;
    };
    std::vector<Etape> pile;
    std::string lettres;
    auto entre = [&](int noeud) {
        // A node number is read from the trie, so one outside it is refused. The caller then takes
        // back the letter it had just added.
        if (noeud <= 0 || noeud >= monTrie->DonneNbUnites()) return false;
        pile.push_back({noeud, 0, monTrie->CompteEntrees(noeud)});
        return true;
    };
    if (!entre(monTrie->DonneRacine())) return false;
    while (!pile.empty()) {
        Etape& e = pile.back();
        if (e.index >= e.nb) {
            pile.pop_back();
            // Leaving a node removes the letter that led to it. The root was reached by none,
            // hence the test.
            if (!lettres.empty()) lettres.pop_back();
            continue;
        }
        const unsigned char code = monTrie->DonneCode(e.noeud, e.index);
        const int nombre = monTrie->DonneNombre(e.noeud, e.index);
        // Must be done before entre is called: adding a step can move the stack's memory, after
        // which e no longer refers to anything.
        ++e.index;
        if (code == TrieU::kCodeFin) {
            // The entries after kCodeFin are not used, so the node is treated as finished.
            e.index = e.nb;
        } else if (code < TrieU::kPremiereLettre) {
            if (code == marque && nombre == valeur && !lettres.empty()) {
                *cle = lettres;
                return true;
            }
        } else if (static_cast<int>(lettres.size()) + 1 < TrieU::kLongueurMaxMot) {
            lettres.push_back(static_cast<char>(code));
            if (!entre(nombre)) lettres.pop_back();
        }
    }
    return false;
}

// Removes a main record, its secondary records, their keys and texts from the heaps. garde is the
// position of a definition that must survive because a new record uses it, or 0 for none. The
// change reaches the disk with the next Enregistre.
void DicoUsagerDisque::RetireEntrees(int no, int garde)
{
    const unsigned char* principal = DonneEntreeDicoUsager(no);
    // The record is read within its heap's bytes only.
    const int tailleTas = monTasEnregistrements->DonneTailleImage();
    const int longueur = std::min<int>(EntreeDicoUsager::kTailleEnregistrement, tailleTas - no);
    if (principal == nullptr || longueur < 10) LeveException(kErrStructures, kErrChargeEnregistrements);
    // Worked from a copy because the definition's position is read after the record has been given
    // back to its heap.
    unsigned char copie[EntreeDicoUsager::kTailleEnregistrement] = {};
    std::memcpy(copie, principal, static_cast<std::size_t>(longueur));
    auto retireCle = [this](unsigned char marque, int valeur) {
        std::string cle;
        if (CleDeFin(marque, valeur, &cle))
            monTrie->SupprimeMot(cle.c_str(), static_cast<int>(cle.size()), valeur, static_cast<char>(marque));
    };
    // Reads the cells as DonneChaineParCodeDicoUsager does, and skips the engine attribute cells
    // whose codes name no secondary record.
    for (int position = 10; position + 4 <= longueur; position += 4) {
        const unsigned char cellule = copie[position];
        if (cellule == kCelluleFin) break;
        const int valeur = Lis24Bits(copie + position + 1);
        const int code = CodeMoteurDeCellule(cellule);
        if ((code >= 9 && code <= 112) || code == 2739) {
            const unsigned char* secondaire = DonneEntreeDicoUsager(valeur);
            // A damaged cell that names a record outside the heap is passed over, so the rest of
            // the word is still removed.
            if (secondaire == nullptr || valeur + 12 > tailleTas) continue;
            const int chaine = static_cast<int>(Lis32(secondaire, 8));
            // The key is removed while its record number still identifies it. Once the number is
            // released, a later record could receive it.
            retireCle(1, valeur);
            if (chaine > 0 && DonneChaineDicoUsager(chaine) != nullptr) {
                monTasChainesAJour = false;
                monTasChaines->Libere(chaine);
            }
            monTasEnregistrements->Libere(valeur);
        } else if (code == 2927) {
            if (valeur > 0 && DonneChaineDicoUsager(valeur) != nullptr) {
                monTasChainesAJour = false;
                monTasChaines->Libere(valeur);
            }
            break;
        }
    }
    // The main key ends with the record's number, whatever the text's cell.
    retireCle(0, no);
    monTasEnregistrements->Libere(no);
    const int definition = Lis24Bits(copie + 5);
    // The chain is only noted: the header on disk still names a record that uses it until the next
    // save is complete, and Enregistre releases it after that.
    if (definition > 0 && definition != garde) mesChainesALiberer.push_back(definition);
    const uint32_t nb = Lis32(monEntete, 4);
    if (nb > 0) Ecris32(monEntete + 4, nb - 1);
}

// ---- Between processes

bool DicoUsagerDisque::EstModifiable()
{
    VerrouRedacteur verrou(monVerrou);
    return EstModifiableSansVerrou();
}

// For callers that already hold monVerrou. It may take the lock on the file between processes,
// which then stays held until LibereVerrou or the closing. With no file open the answer is true,
// since nothing stands in the way yet.
bool DicoUsagerDisque::EstModifiableSansVerrou()
{
    if (!monFichier || !monFichier->EstOuvert()) return true;
    if (!monFichier->EstModifiable()) return false;
    if (!monFichier->DonneVerrouillageVoulu() || monFichier->EstVerrouille()) return true;
    return monFichier->Verrouille();
}

void DicoUsagerDisque::LibereVerrou()
{
    VerrouRedacteur verrou(monVerrou);
    if (monFichier && monFichier->EstVerrouille()) monFichier->Deverrouille();
}

// Reads the file again when its date differs from the one noted at the last load or save. It
// returns true only after a reading that raised no error. While this process holds the file's
// lock, nothing is reloaded.
bool DicoUsagerDisque::RechargeSiModifie()
{
    AlerteApresVerrou alerte(*this);
    VerrouRedacteur verrou(monVerrou);
    if (!estOuvert || !monFichier || monFichier->EstVerrouille()) return false;
    double date = Fichier(monDossier, monNom.c_str()).DonneDateModification();
    // Any difference counts, not only a later date, so an older file put back in place is noticed
    // too.
    if (date == maDateModification) return false;
    maDateModification = date;
    try {
        Rouvre();
    } catch (...) {
        gNoErr = 0;
        gNoSousErr = 0;
        estValide = false;
        return false;
    }
    return true;
}

// ---- Accessors

const unsigned char* DicoUsagerDisque::DonneEntreeDicoUsager(int n) const
{
    if (!estOuvert || !monTasEnregistrements || n <= 0 || n >= monTasEnregistrements->DonneTailleImage()) {
        return nullptr;
    }
    return monTasEnregistrements->DonneAdresse(n);
}

const char* DicoUsagerDisque::DonneChaineDicoUsager(int n) const
{
    if (!estOuvert || !monTasChaines || n <= 0 || n >= monTasChaines->DonneTailleImage()) return nullptr;
    const unsigned char* debut = monTasChaines->DonneAdresse(n);
    size_t reste = static_cast<size_t>(monTasChaines->DonneTailleImage() - n);
    // A string must end inside the heap: the closing zero is looked for in the bytes left after n,
    // so callers can treat the result as an ordinary C string.
    if (std::memchr(debut, 0, reste) == nullptr) return nullptr;
    return reinterpret_cast<const char*>(debut);
}
