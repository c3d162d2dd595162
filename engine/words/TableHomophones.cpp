/*
 * Turns the compiled homophone rows into a checked table whose named conditions and operations are
 * resolved to function pointers. The program's rows go through the same byte format as a file:
 * LignesDonnees gives rows, Ecris makes bytes of them, and Lis checks these and resolves the names
 * in the registry. The registry is shared by the whole process and carries a version number;
 * DonneTableHomophones compares it with the one its current table was read at and reads a new
 * table when they differ. A malformed row makes Lis fail as a whole, whereas an unknown name costs
 * only its own row.
 */
#include "engine/words/TableHomophones.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "engine/words/AjustementsHomophones.h"
#include "engine/words/ConditionsHomophones.h"
#include "engine/words/SourcesMotsEternels.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/donnees/Homophones.h"

namespace {

constexpr uint16_t kVersion = 1;
constexpr std::size_t kTailleEntete = 16;
constexpr int kDerniereLexieConnue = 1250;
constexpr uint16_t kFinTable = 0xFFFF;

// The lock guards the three maps. The version is atomic so that DonneTableHomophones can compare
// it without taking the lock. Tests on the word and on the candidate share one map, so a name
// means the same function in both places.
struct Registre {
    std::mutex verrou;
    std::map<std::string, ConditionHomophoneMot> conditionsMot;
    std::map<std::string, ConditionHomophoneSeule> conditionsSeules;
    std::map<std::string, OperationHomophone> operations;
    // Counts the registrations that changed what a name resolves to (a
    // name given again with the same function changes nothing).
    std::atomic<uint64_t> version{0};
};

// Gives the name that function, under the registry's lock: the version
// moves when the name was unknown or named another function.
template <typename F>
void Enregistre(Registre& r, std::map<std::string, F>& table, const std::string& nom, F f, bool remplace)
{
    // emplace leaves an existing entry as it was, and `nouveau` tells the two cases apart.
    const auto [it, nouveau] = table.emplace(nom, f);
    if (!nouveau) {
        // A default registration stops here whenever the name is taken. Stopping on an equal
        // function too keeps a repeated registration from forcing a new table.
        if (!remplace || it->second == f) return;
        it->second = f;
    }
    r.version.fetch_add(1, std::memory_order_release);
}

// The registry is built on the first call, so code that registers names during static
// initialisation finds it ready whatever the order of the source files.
Registre& DonneRegistre()
{
    static Registre registre;
    return registre;
}

// Bytes are written one by one, low byte first, so the file is the same whatever the machine's
// byte order.
void Ecris16(std::vector<uint8_t>& o, std::size_t pos, uint16_t v)
{
    o[pos] = static_cast<uint8_t>(v);
    o[pos + 1] = static_cast<uint8_t>(v >> 8);
}

void Ecris32(std::vector<uint8_t>& o, std::size_t pos, uint32_t v)
{
    for (int i = 0; i < 4; ++i) o[pos + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t Lis16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before its shift: a top byte of 0x80 or more shifted by 24 would not fit a
// signed int.
uint32_t Lis32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Appends a text to the area and writes its reference (none for an empty
// text).
void EcrisReference(std::vector<uint8_t>& o, std::size_t pos, const std::string& texte, std::string& zone)
{
    // The eight reference bytes stay as the caller's buffer has them, which is zero in Ecris. Lis
    // counts on this: it refuses a reference of length 0 whose offset is not 0.
    if (texte.empty()) return;
    // The offset is the area's size before the text is added: with 10 bytes already there, a
    // 4-byte text gets offset 10 and length 4, and the area grows to 14.
    Ecris32(o, pos, static_cast<uint32_t>(zone.size()));
    Ecris32(o, pos + 4, static_cast<uint32_t>(texte.size()));
    zone += texte;
}

// Checks each number of a packed set against the range of the fixed readings. The value 0 stands
// for no set at all, which a row may have for its second set but not for its first.
bool EnsembleValide(uint32_t ensemble, bool facultatif)
{
    if (ensemble == 0) return facultatif;
    for (int n : DepaqueteNumeros(ensemble))
        if (n < 1 || n > TableMotsEternels::kNbMotsEternels) return false;
    return true;
}

// The result is false in every case, so that Lis can report a bad row and leave in one statement.
bool Erreur(std::string* erreur, std::size_t ligne, const char* raison)
{
    if (erreur != nullptr) *erreur = "table des homophones, ligne " + std::to_string(ligne) + " : " + raison;
    return false;
}

}  // namespace

std::vector<int> DepaqueteNumeros(uint32_t ensemble)
{
    std::vector<int> numeros;
    if (ensemble == 0) return numeros;
    do {
        // The lowest 9 bits hold the first number. For 3589, the first pass gives 5 (3589 & 0x1FF)
        // and leaves 7, the second gives 7 and leaves 0, which ends the loop.
        numeros.push_back(static_cast<int>(ensemble & 0x1FF));
        ensemble >>= 9;
    } while (ensemble != 0);
    return numeros;
}

uint32_t PaqueteNumeros(const std::vector<int>& numeros)
{
    uint32_t ensemble = 0;
    // Packing goes from the last number to the first, so that the first ends in the low bits and
    // DepaqueteNumeros returns the same order. For {5, 7}: 7, then 7 * 512 + 5 = 3589. Three
    // numbers fill 27 bits; a fourth would not fit in 32.
    for (std::size_t i = numeros.size(); i-- > 0;)
        ensemble = (ensemble << 9) | static_cast<uint32_t>(numeros[i] & 0x1FF);
    return ensemble;
}

void EnregistreConditionHomophoneMot(const std::string& nom, ConditionHomophoneMot f)
{
    Registre& r = DonneRegistre();
    std::lock_guard<std::mutex> garde(r.verrou);
    Enregistre(r, r.conditionsMot, nom, f, true);
}

// Unlike the function above, this one leaves a name that is already taken, and the version with
// it, as they were.
void EnregistreConditionHomophoneMotParDefaut(const std::string& nom, ConditionHomophoneMot f)
{
    Registre& r = DonneRegistre();
    std::lock_guard<std::mutex> garde(r.verrou);
    Enregistre(r, r.conditionsMot, nom, f, false);
}

void EnregistreConditionHomophoneSeule(const std::string& nom, ConditionHomophoneSeule f)
{
    Registre& r = DonneRegistre();
    std::lock_guard<std::mutex> garde(r.verrou);
    Enregistre(r, r.conditionsSeules, nom, f, true);
}

void EnregistreOperationHomophone(const std::string& nom, OperationHomophone f)
{
    Registre& r = DonneRegistre();
    std::lock_guard<std::mutex> garde(r.verrou);
    Enregistre(r, r.operations, nom, f, true);
}

// Lays the rows out at the fixed offsets that Lis reads, so an offset changed here must change
// there too. Only the names of conditions and operations are written, not the resolved pointers,
// which mean nothing outside the process.
std::vector<uint8_t> TableHomophones::Ecris(const std::vector<LigneHomophone>& lignes)
{
    const std::size_t nbLignes = lignes.size() + 1;
    // Filling with zeros settles the bytes that no field covers as well as the references of empty
    // texts.
    std::vector<uint8_t> o(kTailleEntete + nbLignes * LigneHomophone::kTaille, 0);
    std::string zone;
    std::memcpy(o.data(), "HOMO", 4);
    Ecris16(o, 4, kVersion);
    Ecris32(o, 8, static_cast<uint32_t>(nbLignes));
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const LigneHomophone& l = lignes[i];
        const std::size_t b = kTailleEntete + i * LigneHomophone::kTaille;
        Ecris16(o, b + 0, l.lexieConnue);
        Ecris16(o, b + 2, l.categorieSuivant);
        Ecris16(o, b + 4, l.rang);
        EcrisReference(o, b + 8, l.conditionMot, zone);
        EcrisReference(o, b + 16, l.conditionCandidat, zone);
        EcrisReference(o, b + 24, l.conditionSeule, zone);
        Ecris32(o, b + 32, l.premierEnsemble);
        Ecris32(o, b + 36, l.secondEnsemble);
        EcrisReference(o, b + 40, l.operationPremier, zone);
        EcrisReference(o, b + 48, l.operationSecond, zone);
        o[b + 56] = l.octetNiveau;
        o[b + 57] = l.drapeauxCopie;
        o[b + 58] = l.pourcentPoids;
        Ecris16(o, b + 60, l.noDetection);
        EcrisReference(o, b + 64, l.message, zone);
        Ecris32(o, b + 72, static_cast<uint32_t>(l.categorieDetection));
        Ecris16(o, b + 76, l.indicateur);
    }
    // The end row has nothing but its first field, a value above the last known lexeme.
    Ecris16(o, kTailleEntete + lignes.size() * LigneHomophone::kTaille, kFinTable);
    // The area's size is known only now that every row has added its texts.
    Ecris32(o, 12, static_cast<uint32_t>(zone.size()));
    o.insert(o.end(), zone.begin(), zone.end());
    return o;
}

// Checks the header and the total size first, then each row in turn. Rows and refusals are
// gathered in local lists and moved into the members at the very end, so a failed read leaves the
// table as it was.
bool TableHomophones::Lis(const uint8_t* octets, std::size_t taille, std::string* erreur)
{
    if (octets == nullptr || taille < kTailleEntete || std::memcmp(octets, "HOMO", 4) != 0) {
        if (erreur != nullptr) *erreur = "table des homophones : en-tête absent";
        return false;
    }
    if (Lis16(octets + 4) != kVersion) {
        if (erreur != nullptr) *erreur = "table des homophones : version inconnue";
        return false;
    }
    const uint64_t nbLignes = Lis32(octets + 8);
    const uint64_t tailleZone = Lis32(octets + 12);
    // The size must match exactly, which is what lets the loop below read rows without further
    // bounds checks. Two rows, the end row and 20 bytes of texts make 16 + 3 * 80 + 20 = 276. The
    // sums are done in 64 bits, where counts read as 32-bit values cannot wrap.
    if (nbLignes == 0 || kTailleEntete + nbLignes * LigneHomophone::kTaille + tailleZone != taille) {
        if (erreur != nullptr) *erreur = "table des homophones : taille du fichier incohérente";
        return false;
    }
    const uint8_t* zone = octets + kTailleEntete + nbLignes * LigneHomophone::kTaille;
    std::vector<LigneHomophone> lignes;
    std::vector<std::string> refus;
    std::vector<uint16_t> lexiesLues;
    Registre& registre = DonneRegistre();
    // Held for the whole loop, so that all rows resolve against one state of the registry. Nothing
    // called from the loop may register a name, since this mutex cannot be locked twice by one
    // thread.
    std::lock_guard<std::mutex> garde(registre.verrou);
    for (std::size_t i = 0; i < nbLignes; ++i) {
        const uint8_t* b = octets + kTailleEntete + i * LigneHomophone::kTaille;
        const uint16_t lexie = Lis16(b);
        // The end row must be the last one, and the last one must be an end row; both mismatches
        // are errors.
        if (lexie > kDerniereLexieConnue) {
            if (i + 1 != nbLignes) return Erreur(erreur, i, "ligne de fin avant la dernière ligne");
            break;
        }
        if (i + 1 == nbLignes) return Erreur(erreur, i, "ligne de fin absente");
        if (lexie == 0) return Erreur(erreur, i, "lexie connue hors de 1 à 1250");
        // A string reference inside the area, or none (length 0).
        auto texte = [&](std::size_t pos, std::string& sortie) {
            const uint64_t debut = Lis32(b + pos);
            const uint64_t longueur = Lis32(b + pos + 4);
            if (longueur == 0) return debut == 0;
            // Both terms are 64-bit, so a large offset plus a large length cannot wrap round and
            // pass the test.
            if (debut + longueur > tailleZone) return false;
            sortie.assign(reinterpret_cast<const char*>(zone + debut), static_cast<std::size_t>(longueur));
            return sortie.find('\0') == std::string::npos;
        };
        LigneHomophone l;
        l.lexieConnue = lexie;
        l.categorieSuivant = Lis16(b + 2);
        l.rang = Lis16(b + 4);
        l.premierEnsemble = Lis32(b + 32);
        l.secondEnsemble = Lis32(b + 36);
        l.octetNiveau = b[56];
        l.drapeauxCopie = b[57];
        l.pourcentPoids = b[58];
        l.noDetection = Lis16(b + 60);
        l.categorieDetection = static_cast<int32_t>(Lis32(b + 72));
        l.indicateur = Lis16(b + 76);
        if (!texte(8, l.conditionMot) || !texte(16, l.conditionCandidat) || !texte(24, l.conditionSeule) ||
            !texte(40, l.operationPremier) || !texte(48, l.operationSecond) || !texte(64, l.message))
            return Erreur(erreur, i, "référence de texte hors de la zone des textes");
        if (!EnsembleValide(l.premierEnsemble, false) || !EnsembleValide(l.secondEnsemble, true))
            return Erreur(erreur, i, "numéro de lecture fixe hors de 1 à 369");
        if (l.message.empty()) return Erreur(erreur, i, "message absent");
        if (l.categorieSuivant > 1023) return Erreur(erreur, i, "catégorie du mot suivant invalide");
        if (l.octetNiveau > 1) return Erreur(erreur, i, "octet de niveau autre que 0 ou 1");
        if (l.pourcentPoids == 0 || l.pourcentPoids > 100) return Erreur(erreur, i, "pourcentage de poids invalide");
        if (l.noDetection < 1 || l.noDetection > 505) return Erreur(erreur, i, "numéro de détection hors de 1 à 505");
        if (l.categorieDetection < 117 || l.categorieDetection > 956)
            return Erreur(erreur, i, "catégorie de détection hors de 117 à 956");
        if (l.indicateur != 1 && l.indicateur != 2 && l.indicateur != 4 && l.indicateur != 8 && l.indicateur != 16)
            return Erreur(erreur, i, "indicateur invalide");
        // When the lexeme changes, it must not have appeared before: 12, 12, 40 passes, 12, 40, 12
        // fails at the third row. The walk from PremiereLigne would otherwise miss the later rows.
        // Rows refused for an unknown name are in this list too, as the number is added before
        // names are resolved.
        if (i > 0 && lexiesLues.back() != lexie)
            for (uint16_t avant : lexiesLues)
                if (avant == lexie) return Erreur(erreur, i, "lignes d'une même lexie non contiguës");
        lexiesLues.push_back(lexie);
        // Names resolve against the registry; a row with a name unknown
        // there is left out alone, named by the first such name.
        std::string inconnu;
        auto resous = [&inconnu](const auto& table, const std::string& nom, auto& f) {
            // A row without a name here is resolved, and its pointer stays null.
            if (nom.empty()) return true;
            const auto it = table.find(nom);
            if (it == table.end()) {
                if (inconnu.empty()) inconnu = nom;
                return false;
            }
            f = it->second;
            return true;
        };
        const bool resolue = resous(registre.conditionsMot, l.conditionMot, l.testMot) &
                             resous(registre.conditionsMot, l.conditionCandidat, l.testCandidat) &
                             resous(registre.conditionsSeules, l.conditionSeule, l.testSeul) &
                             resous(registre.operations, l.operationPremier, l.actionPremier) &
                             resous(registre.operations, l.operationSecond, l.actionSecond);
        if (!resolue) {
            // The refusal gives the row's source number, or its index in the file when it has
            // none.
            refus.push_back("ligne " + std::to_string(l.rang != 0 ? l.rang : i) + " : nom inconnu " + inconnu);
            continue;
        }
        lignes.push_back(std::move(l));
    }
    mesLignes = std::move(lignes);
    mesRefus = std::move(refus);
    mesPremieres.assign(kDerniereLexieConnue + 1, -1);
    // Going backwards lets the lowest index have the last word: for lexemes 12, 12, 40, entry 40
    // gets 2, then entry 12 gets 1 and finally 0. The indexes count kept rows only.
    for (std::size_t i = mesLignes.size(); i-- > 0;) mesPremieres[mesLignes[i].lexieConnue] = static_cast<int16_t>(i);
    return true;
}

bool TableHomophones::LisFichier(const std::string& chemin, std::string* erreur)
{
    std::ifstream f(chemin, std::ios::binary);
    if (!f) {
        if (erreur != nullptr) *erreur = "table des homophones : ouverture impossible de " + chemin;
        return false;
    }
    const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return Lis(octets.data(), octets.size(), erreur);
}

bool TableHomophones::EcrisFichier(const std::string& chemin, std::string* erreur) const
{
    const std::vector<uint8_t> octets = Ecris(mesLignes);
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at that point.
    f.close();
    if (!f) {
        if (erreur != nullptr) *erreur = "table des homophones : écriture impossible de " + chemin;
        return false;
    }
    return true;
}

int TableHomophones::PremiereLigne(int lexieConnue) const
{
    // The empty test covers a table that has not been read yet.
    if (lexieConnue < 1 || lexieConnue > kDerniereLexieConnue || mesPremieres.empty()) return -1;
    return mesPremieres[static_cast<std::size_t>(lexieConnue)];
}

namespace {

// The fixed-reading numbers of a list "spelling category / N spelling
// category ...": a leading number is the fixed reading of that known lexeme;
// otherwise the first fixed reading of the spelling and category. False
// when a reading names no fixed reading (its text in `fautive`).
bool NumerosLectures(const char* liste, std::vector<int>& numeros, std::string& fautive)
{
    numeros.clear();
    const std::string texte = liste != nullptr ? liste : "";
    std::size_t debut = 0;
    while (debut < texte.size()) {
        std::size_t fin = texte.find(" / ", debut);
        if (fin == std::string::npos) fin = texte.size();
        const std::string lecture = texte.substr(debut, fin - debut);
        // Steps over the three bytes of " / "; after the last reading this lands past the end and
        // stops the loop.
        debut = fin + 3;
        // Set before the checks, so it holds the faulty reading on a false return; after success
        // it is just the last one read.
        fautive = lecture;
        const std::size_t espace = lecture.find_last_of(' ');
        // Refuses a reading without a category or without a spelling, and a fourth reading, for
        // which the packed set has no room.
        if (espace == std::string::npos || espace == 0 || numeros.size() == LigneHomophone::kNbMaxNumeros) return false;
        const int categorie = std::atoi(lecture.c_str() + espace + 1);
        std::string forme = lecture.substr(0, espace);
        int numero = 0;
        const std::size_t chiffres = forme.find_first_not_of("0123456789");
        // Digits count as a number only when a space follows them: "12 son 40" leaves the form "12
        // son" and gives number 12, while "12 40" leaves "12", which is looked up as a spelling.
        if (chiffres != 0 && chiffres != std::string::npos && forme[chiffres] == ' ') {
            numero = std::atoi(forme.c_str());
            if (DonneSourceMotEternel(numero) == nullptr) return false;
        } else {
            numero = DonneNumeroMotEternel(forme.c_str(), static_cast<uint16_t>(categorie));
        }
        if (numero < 1 || numero > TableMotsEternels::kNbMotsEternels) return false;
        numeros.push_back(numero);
    }
    return true;
}

// A std::string cannot be made from a null pointer, so an absent name becomes an empty text.
const char* Nom(const char* nom)
{
    return nom != nullptr ? nom : "";
}

}  // namespace

// Rows come out in the order of the data, which must therefore keep the rows of one lexeme
// together for Lis to accept them.
std::vector<LigneHomophone> TableHomophones::LignesDonnees(std::vector<std::string>* refus)
{
    std::vector<LigneHomophone> lignes;
    for (const LigneDonneesHomophone& d : TableDonneesHomophones) {
        LigneHomophone l;
        l.rang = static_cast<uint16_t>(d.rang);
        l.lexieConnue = static_cast<uint16_t>(d.cle);
        l.categorieSuivant = static_cast<uint16_t>(d.suivant);
        l.conditionMot = Nom(d.testMot);
        l.conditionCandidat = Nom(d.testSuivant);
        l.conditionSeule = Nom(d.reglages);
        std::vector<int> premiers;
        std::vector<int> seconds;
        std::string fautive;
        // The first list must give at least one number; the second may be empty, which packs to 0.
        if (!NumerosLectures(d.lectures, premiers, fautive) || premiers.empty() ||
            !NumerosLectures(d.lecturesSuite, seconds, fautive)) {
            if (refus != nullptr)
                refus->push_back("ligne " + std::to_string(d.rang) + " : lecture sans lecture fixe " + fautive);
            continue;
        }
        l.premierEnsemble = PaqueteNumeros(premiers);
        l.secondEnsemble = PaqueteNumeros(seconds);
        l.operationPremier = Nom(d.ajuste);
        l.operationSecond = Nom(d.ajusteSuite);
        l.octetNiveau = d.niveau;
        l.drapeauxCopie = d.copie;
        l.pourcentPoids = d.poids;
        l.noDetection = static_cast<uint16_t>(d.detection);
        l.message = Nom(d.message);
        l.categorieDetection = d.categorie;
        l.indicateur = static_cast<uint16_t>(d.drapeaux);
        lignes.push_back(std::move(l));
    }
    return lignes;
}

// Returns the current table without a lock as long as the registry has not moved, and otherwise
// builds a new one under a lock of its own. That lock is taken before the registry's, which the
// registrations and Lis take in turn.
const TableHomophones& DonneTableHomophones()
{
    // The rows resolve their names against the registry as it stands when
    // the table is read: a layer that registers its tests after the first
    // sentence (or changes one) gets a new table on the next call, where
    // rows refused for want of those names now take them. Every table read
    // stays alive, so a reader that holds an earlier one keeps valid rows.
    static std::mutex verrou;
    static std::deque<TableHomophones> tables;
    static std::atomic<const TableHomophones*> courante{nullptr};
    const Registre& registre = DonneRegistre();
    const TableHomophones* table = courante.load(std::memory_order_acquire);
    if (table != nullptr && table->maVersionRegistre == registre.version.load(std::memory_order_acquire)) return *table;
    std::lock_guard<std::mutex> garde(verrou);
    EnregistreConditionsHomophones();
    EnregistreAjustementsHomophones();
    // Read after the registrations above, so that they are counted, and before the rows are
    // resolved. A name registered in between leaves this number behind the registry's, and the
    // next call reads the table again.
    const uint64_t version = registre.version.load(std::memory_order_acquire);
    // Another thread may have built the table while this one waited for the lock.
    table = courante.load(std::memory_order_relaxed);
    if (table != nullptr && table->maVersionRegistre == version) return *table;
    // A deque does not move its elements when one is added at the end, so references returned
    // earlier stay good.
    TableHomophones& nouvelle = tables.emplace_back();
    std::vector<std::string> refus;
    const std::vector<uint8_t> octets = TableHomophones::Ecris(TableHomophones::LignesDonnees(&refus));
    nouvelle.Lis(octets.data(), octets.size(), nullptr);
    // Refusals from reading the data come first, then those from resolving the names.
    refus.insert(refus.end(), nouvelle.mesRefus.begin(), nouvelle.mesRefus.end());
    nouvelle.mesRefus = std::move(refus);
    nouvelle.maVersionRegistre = version;
    // Published last: a thread that sees the pointer also sees the finished table and its version.
    courante.store(&nouvelle, std::memory_order_release);
    return nouvelle;
}
