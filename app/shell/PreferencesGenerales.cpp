/*
 * Does two jobs around one instance made on demand: it writes the executable's path into a
 * resource file, and it turns a plain-text request into one call of monOuvre. Assure makes the
 * instance and records the location at once; after Detruis, Assure can make another. TraiteRequete
 * draws its fields one by one through LisChamp, which moves a common cursor, so the order of the
 * reads is the request's format. A failed record does not stop the instance from handling
 * requests.
 */
#include "app/shell/PreferencesGenerales.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "app/shell/RoutinesGeneralesMac.h"
#include "base/bytes/CasseMots.h"
#include "base/text/UniChaine.h"
#include "engine/words/ListesCategories.h"
#include "platform/legacyfiles/FichierRessources.h"
#include "platform/sys/AttributsMac.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Dossiers.h"

namespace {

PreferencesGenerales* gInstance = nullptr;

// "Préf" with its "é" in Mac Roman, as the older connectors look for it.
constexpr plat::OSType kTypeFichier = 0x50728E66;
constexpr plat::OSType kCreateur = plat::CodeQuatreCar("TeQX");
constexpr plat::OSType kTypeEmplacement = plat::CodeQuatreCar("PAV ");
constexpr std::int16_t kIdEmplacement = 1;

bool CreeDossiers(const std::string& chemin)
{
    // Starts at 1 so that a leading "/" never yields an empty prefix; "/a/b" tries "/a", then
    // "/a/b".
    for (std::size_t i = 1; i <= chemin.size(); ++i) {
        if (i < chemin.size() && chemin[i] != '/') continue;
        const std::string partie = chemin.substr(0, i);
        if (mkdir(partie.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST also covers a plain file of that name, so the final path is checked to be a folder.
    struct stat s {};
    return stat(chemin.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

const char* SansEspacesEnTete(const char* texte)
{
    while (*texte == ' ') ++texte;
    return texte;
}

// The index of a language code; a code not in the list counts as French.
int IndexLangue(const char* code)
{
    // The positions are the values compared with maLangue: "fr" must stay at index 1, which is
    // kLangueFrancais.
    static const char* const kCodes[] = {"esp", "fr", "itl", "ang"};
    for (int i = 0; i < 4; ++i) {
        if (EgalSansCasse(code, -1, kCodes[i], -1)) return i;
    }
    return PreferencesGenerales::kLangueFrancais;
}

}  // namespace

PreferencesGenerales::PreferencesGenerales(OuvreDictionnaires ouvre) : monOuvre(std::move(ouvre))
{
    if (!monOuvre) {
        monOuvre = [](int sorte, const UniChaine& mot) {
            if (AppliElvorin* appli = AppliElvorin::DonneInstance())
                appli->OuvreDictionnaires(sorte, mot, nullptr, nullptr);
        };
    }
}

PreferencesGenerales* PreferencesGenerales::DonneInstance()
{
    return gInstance;
}

PreferencesGenerales& PreferencesGenerales::Assure()
{
    if (gInstance == nullptr) {
        auto* nouvelle = new PreferencesGenerales();
        gInstance = nouvelle;
        nouvelle->Initialise(kLangueFrancais);
    }
    return *gInstance;
}

void PreferencesGenerales::Detruis()
{
    delete gInstance;
    gInstance = nullptr;
}

void PreferencesGenerales::Initialise(std::uint8_t langue)
{
    maLangue = langue;
    EnregistreEmplacement();
    maGeneration = 0;
}

std::string PreferencesGenerales::CheminFichier()
{
    const std::string configuration = plat::DossierConfigurationUtilisateur();
    if (configuration.empty()) return {};
    return configuration + "/elvorin/" + kNomFichier;
}

bool PreferencesGenerales::EnregistreEmplacement()
{
    // 1. The folder.
    const std::string chemin = CheminFichier();
    if (chemin.empty() || !CreeDossiers(chemin.substr(0, chemin.rfind('/')))) return false;
    // 2. The file, with its type and creator when it is new.
    struct stat s {};
    if (stat(chemin.c_str(), &s) != 0) {
        {
            // The inner block closes the new file before its type and creator are set.
            std::ofstream fichier(chemin, std::ios::binary);
            if (!fichier) return false;
        }
        plat::MetsTypeCreateur(chemin, kTypeFichier, kCreateur);
    } else if (!S_ISREG(s.st_mode)) {
        return false;
    }
    // 3. Its resources, current.
    const std::int16_t avant = plat::FichierRessourcesCourant();
    const std::int16_t ref = plat::OuvreFichierRessources(chemin, true);
    if (ref < 0) return false;
    // 4. The record.
    std::string alias;
    std::int32_t taille = 0;
    bool enregistre = false;
    if (CreeAliasExecutable(alias, taille) == 0) {
        const std::vector<std::uint8_t> octets(alias.begin(), alias.end());
        std::vector<std::uint8_t> present;
        std::int16_t erreur = 0;
        // Data already equal leaves erreur at 0, so it counts as recorded without a write.
        if (!plat::LisRessource(kTypeEmplacement, kIdEmplacement, present)) {
            erreur = plat::AjouteRessource(kTypeEmplacement, kIdEmplacement, octets, "");
        } else if (present != octets) {
            erreur = plat::RemplaceRessource(kTypeEmplacement, kIdEmplacement, octets);
        }
        enregistre = erreur == 0;
    }
    // 5.
    plat::FermeFichierRessources(ref);
    if (avant >= 0) plat::UtiliseFichierRessources(avant);
    return enregistre;
}

void PreferencesGenerales::LisChamp(const char*& curseur, char* sortie, std::size_t taille)
{
    std::size_t n = 0;
    auto ecris = [&](char c) {
        // Keeps one byte for the NUL; characters beyond that are dropped while the cursor still
        // advances, so the next field starts in the right place.
        if (taille > 0 && n + 1 < taille) sortie[n++] = c;
    };
    while (*curseur != '\0') {
        if (*curseur != '%') {
            ecris(*curseur++);
            continue;
        }
        std::size_t pourcents = 0;
        while (*curseur == '%') {
            ++pourcents;
            ++curseur;
        }
        // "a%%b%c" gives "a%b" and leaves the cursor on "c"; a run of three writes one "%" and
        // ends the field.
        for (std::size_t k = 0; k < pourcents / 2; ++k) ecris('%');
        if (pourcents % 2 == 1) break;
    }
    if (taille > 0) sortie[n] = '\0';
}

void PreferencesGenerales::TraiteRequete(const char* texte)
{
    if (texte == nullptr) texte = "";
    char copie[kTailleMaxRequete + 1];
    const std::size_t longueur = strnlen(texte, kTailleMaxRequete);
    std::memcpy(copie, texte, longueur);
    copie[longueur] = '\0';
    const char* curseur = copie;
    char champ[kTailleChamp];

    // 1. The version: every digit of the first field.
    LisChamp(curseur, champ, sizeof champ);
    long long version = 0;
    int chiffres = 0;
    for (const char* p = champ; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') continue;
        // Stops before an 18th digit is added, so version stays below 10^17 and cannot overflow;
        // the count of 18 then rejects the field.
        if (++chiffres > kChiffresMaxVersion) break;
        version = version * 10 + (*p - '0');
    }
    // "4.0.1" reads as 401 and gives generation 2; "3.5" reads as 35 and is out of range.
    if (chiffres <= kChiffresMaxVersion && version >= 400 && version <= 499) {
        maGeneration = 2;
    } else if (chiffres <= kChiffresMaxVersion && version >= 300 && version <= 399) {
        maGeneration = 1;
    } else {
        monOuvre(1, UniChaine());
        return;
    }

    // 2, 3. The first group.
    char code[kTailleChamp];
    char premier[kTailleChamp];
    char second[kTailleChamp];
    LisChamp(curseur, code, sizeof code);
    LisChamp(curseur, champ, sizeof champ);
    LisChamp(curseur, premier, sizeof premier);
    LisChamp(curseur, second, sizeof second);
    if (maGeneration == 2) LisChamp(curseur, champ, sizeof champ);
    const char* motSecond = SansEspacesEnTete(second);
    char motPremierGroupe[kTailleChamp];
    // Leading spaces go before the test, so a second word made only of spaces counts as empty and
    // the first word is taken. Each buffer has kTailleChamp bytes, which bounds the copies.
    std::strcpy(motPremierGroupe, *motSecond != '\0' ? motSecond : SansEspacesEnTete(premier));
    char mot[kTailleChamp];
    std::strcpy(mot, motPremierGroupe);

    // 4. The groups that follow, up to one in the preferred language.
    while (IndexLangue(code) != maLangue && *curseur != '\0') {
        // With French preferred, a code absent from kCodes also ends the loop. With maLangue 1,
        // "400%ang%x%cat%feline%y%fr%z%chat" first keeps "feline", then reads the "fr" group and
        // stops on "chat".
        LisChamp(curseur, code, sizeof code);
        LisChamp(curseur, champ, sizeof champ);
        LisChamp(curseur, second, sizeof second);
        std::strcpy(mot, SansEspacesEnTete(second));
    }
    // 5.
    if (IndexLangue(code) != maLangue) std::strcpy(mot, motPremierGroupe);

    // 6.
    NormaliseRequete(mot);
    monOuvre(1, UniChaine(mot, UniChaine::kCodageMacRoman));
}
