/*
 * Loads the tools-menu items from the configuration file or the built-in lines, writes them back,
 * and lays them out in a host's menu. Loading parses each line into an item, counts the items by
 * level and group, and derives from the counts whether the menu is gathered under one product
 * submenu and where dictionaries and guides go. The items are then split into three lists of ids;
 * saving goes the other way, rebuilding the items from those lists with the built-in items as
 * templates, so the defaults must be loaded before a save. Menu building walks the current items
 * and acts on the host only through the hook methods, which do nothing here.
 */
#include "settings/InfoMenuElvorin.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "base/io/DossierPreferences.h"
#include "base/text/UniChaine.h"

namespace {

// Appended to the preferences folder as it is, without a separator.
constexpr const char* kNomFichierConfig = "ConfigurationMenuElvorin7";
// Written as the first line of the file; reading accepts 300 to 399.
constexpr const char* kVersionFormat = "300";
// Longest line taken from the file, LF excluded.
constexpr std::size_t kLongueurLigneMax = 1023;

// The built-in lines, in UTF-8 here, converted to Mac Roman once.
constexpr const char* kLignesParDefaut[] = {
    "1/oui/Correcteur/Elvorin - Correcteur/Correcteur//non//C0",
    "1/oui/Dictionnaires/Elvorin - Dictionnaires/Dictionnaires//non//D0",
    "1/oui/Guides/Elvorin - Guides/Guides//non//G0",
    "2/non/Définitions/Elvorin - Définitions/Dictionnaire de définitions/Dictionnaires/non//D1",
    "2/non/Locutions/Elvorin - Locutions/Dictionnaire de locutions/Dictionnaires/non//D4",
    "2/non/Synonymes/Elvorin - Synonymes/Dictionnaire de synonymes/Dictionnaires/non//D2",
    "2/non/Antonymes/Elvorin - Antonymes/Dictionnaire de antonymes/Dictionnaires/non//D3",
    "2/non/Cooccurrences/Elvorin - Cooccurrences/Dictionnaire de cooccurrences/Dictionnaires/non//D5",
    "2/non/Conjugaison/Elvorin - Conjugaison/Dictionnaire de conjugaison/Dictionnaires/non//D10",
    "2/non/Famille/Elvorin - Famille/Dictionnaire de familles/Dictionnaires/non//D6",
    "2/non/Analogies/Elvorin - Analogies/Dictionnaire d’analogies/Dictionnaires/non//D7",
    "2/non/Citations/Elvorin - Citations/Dictionnaire de citations/Dictionnaires/non//D8",
    "2/non/Historique/Elvorin - Historique/Dictionnaire historique/Dictionnaires/non//D11",
    "2/non/Anagrammes/Elvorin - Anagrammes/Dictionnaire d’anagrammes/Dictionnaires/non//D9",
    "2/non/Illustrations/Elvorin - Illustrations/Dictionnaire d’illustrations/Dictionnaires/non//D12",
    "2/non/Orthographe/Elvorin - Orthographe/Guide d’orthographe/Guides/non//G1",
    "2/non/Lexique/Elvorin - Lexique/Guide du lexique/Guides/non//G2",
    "2/non/Grammaire/Elvorin - Grammaire/Guide de grammaire/Guides/non//G3",
    "2/non/Syntaxe/Elvorin - Syntaxe/Guide de syntaxe/Guides/non//G4",
    "2/non/Ponctuation/Elvorin - Ponctuation/Guide de ponctuation/Guides/non//G5",
    "2/non/Style/Elvorin - Style/Guide de style/Guides/non//G6",
    "2/non/Rédaction/Elvorin - Rédaction/Guide de rédaction/Guides/non//G7",
    "2/non/Typographie/Elvorin - Typographie/Guide de typographie/Guides/non//G8",
    "2/non/Historique/Elvorin - Historique/Guide historique/Guides/non//G11",
    "2/non/Rectifications/Elvorin - Rectifications/Guide des rectifications/Guides/non//G10",
    "2/non/Points de langue/Elvorin - Points de langue/Guide des points de langue/Guides/non//G9",
    "2/non/Favoris/Elvorin - Favoris/Guide des favoris/Guides/non//G12",
};

// Gives the built-in lines in the encoding of the file, so that both sources go through the same
// parser.
const std::vector<std::string>& LignesParDefautMacRoman()
{
    // call_once lets one thread convert while other first callers wait. The vector is never freed,
    // so the reference stays valid even while static objects are destroyed at exit.
    static std::once_flag fait;
    static std::vector<std::string>* lignes = nullptr;
    std::call_once(fait, [] {
        auto* v = new std::vector<std::string>();
        for (const char* ligne : kLignesParDefaut)
            v->emplace_back(UniChaine(ligne, UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman));
        lignes = v;
    });
    return *lignes;
}

// Ties the command text stored in an item to the id used by the lists and to the name of the tool
// it starts.
struct Commande {
    const char* code;
    // Follows neither the number in the code nor the order of the built-in lines (D10 is 11, D9 is
    // 10, D11 is 23), so go through the table rather than compute it.
    idElementMenuElvorin id;
    const char* outil;
};

// The command ids with their id values and tool names. "C1" has a tool but
// no id of its own (it takes the G0 id, as any text outside the table).
constexpr Commande kCommandes[] = {
    {"C0", 0, "Correcteur"},
    {"C1", 12, "CorrecteurAutomatiqueCourriel"},
    {"D0", 1, "DictionnaireDernierChoisi"},
    {"D1", 2, "Definitions"},
    {"D4", 3, "Locutions"},
    {"D2", 4, "Synonymes"},
    {"D3", 5, "Antonymes"},
    {"D5", 6, "Cooccurrences"},
    {"D6", 7, "Famille"},
    {"D7", 8, "Analogies"},
    {"D8", 9, "Citations"},
    {"D9", 10, "Anagrammes"},
    {"D10", 11, "Conjugaison"},
    {"G0", 12, "GuideDernierChoisi"},
    {"G1", 13, "Orthographe"},
    {"G2", 14, "Lexique"},
    {"G3", 15, "Grammaire"},
    {"G4", 16, "Syntaxe"},
    {"G5", 17, "Ponctuation"},
    {"G6", 18, "Style"},
    {"G8", 19, "Typographie"},
    {"G7", 20, "Redaction"},
    {"G9", 21, "PointsDeLangue"},
    {"G10", 22, "Rectifications"},
    {"D11", 23, "DictionnaireHistorique"},
    {"D12", 24, "Illustrations"},
    {"G11", 25, "GuideHistorique"},
    {"G12", 26, "Favoris"},
};

// Whole texts are compared, so "D1" does not find "D10". Gives null for a null or unknown code,
// and the callers then choose their own fallback.
const Commande* TrouveCommande(const char* code)
{
    if (code == nullptr) return nullptr;
    for (const Commande& c : kCommandes)
        if (std::strcmp(c.code, code) == 0) return &c;
    return nullptr;
}

// Reads one "/"-ended token from `position`; false when the text is already
// exhausted (the position does not move).
bool LisJeton(const char*& position, const char*& debut, std::size_t& longueur)
{
    // An empty token between two slashes is still a token of length 0; only the end of the text
    // gives false. "a//b" therefore yields "a", "" and "b", then false.
    if (*position == '\0') return false;
    debut = position;
    const char* fin = std::strchr(position, '/');
    if (fin == nullptr) {
        longueur = std::strlen(position);
        position += longueur;
    } else {
        longueur = static_cast<std::size_t>(fin - position);
        // Steps over the slash, so a text that ends with one has no further empty token after it.
        position = fin + 1;
    }
    return true;
}

// Decimal value of a text: leading blanks and a sign allowed, reading stops
// at the first other character, 0 without a digit; kept within 32 bits.
std::int32_t EntierDe(const char* texte, std::size_t longueur)
{
    std::string copie(texte, longueur);
    long valeur = std::strtol(copie.c_str(), nullptr, 10);
    // strtol itself stops at the limits of long, which can be wider than 32 bits; these two tests
    // bring the value down to the range of the result.
    if (valeur > INT32_MAX) return INT32_MAX;
    if (valeur < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(valeur);
}

// Exact match only: "Oui", "oui " or an empty token all count as no.
bool EstOui(const char* texte, std::size_t longueur)
{
    return longueur == 3 && std::memcmp(texte, "oui", 3) == 0;
}

// Reads a line of at most kLongueurLigneMax bytes up to LF (the LF is
// consumed, not kept). `tronquee` tells that the line went on beyond the
// limit. False at the end of the file with nothing read.
bool LisLigne(std::FILE* f, std::string& ligne, bool& tronquee)
{
    ligne.clear();
    tronquee = false;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') return true;
        ligne.push_back(static_cast<char>(c));
        if (ligne.size() == kLongueurLigneMax) {
            // At the limit, one more byte tells whether the line ended exactly there. If it did
            // not, that byte is lost, so a caller must not go on reading after a truncated line as
            // if a new one began.
            const int suivant = std::fgetc(f);
            if (suivant != '\n' && suivant != EOF) tronquee = true;
            return true;
        }
    }
    // A last line without LF still counts as a line; only an end of file with nothing before it
    // gives false.
    return !ligne.empty();
}

// Lines are written with CR LF and only the LF is removed on reading, so an empty line may still
// hold its CR.
bool EstLigneVide(const std::string& ligne)
{
    return ligne.empty() || ligne == "\r";
}

// The text is not escaped. The fields written come from the built-in items, themselves cut at
// slashes by the parser, so they hold none that would shift the following fields.
void AjouteChamp(std::string& sortie, const char* champ)
{
    sortie.append(champ, strnlen(champ, kTailleChampMenu - 1));
    sortie.push_back('/');
}

// Writes the whole text to a new file beside `chemin`, then renames it over
// `chemin`, so that readers see the old file or the new one, never a part.
bool RemplaceFichier(const std::string& chemin, const std::string& contenu)
{
    // The temporary file stands in the same folder because rename replaces a file in one step only
    // within one file system.
    std::string modele = chemin + ".XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0) return false;
    bool ok = true;
    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (ok && reste > 0) {
        // write may take only part of the text, hence the loop; a call interrupted by a signal is
        // tried again with the same bytes.
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
        } else {
            p += n;
            reste -= static_cast<std::size_t>(n);
        }
    }
    // The data is forced to disk before the rename; otherwise a crash could leave the new name on
    // an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first in the test so that the descriptor is closed even after an earlier
    // failure.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(modele.c_str(), chemin.c_str()) == 0;
    // After a failure the previous file stays in place and only the temporary one is removed.
    if (!ok) ::unlink(modele.c_str());
    return ok;
}

}  // namespace

// ---- Construction

InfoMenuElvorin::InfoMenuElvorin()
{
    // Must come first: the split into lists reads the items and the gathered flag set here.
    MetsAJourListeMenuItem();
    RemplisListesPreferences();
}

InfoMenuElvorin::~InfoMenuElvorin() = default;

// ---- Hooks of the base class

int InfoMenuElvorin::AjouteElementMenu(void*, const char*, const char*, const char*, std::int32_t, long, void*, void**,
                                       bool)
{
    // The parameters before the code are the list, the title and the label; the position, the
    // command value and the host menu follow. The element is passed by address, so an override may
    // replace it.
    return 0;
}

int InfoMenuElvorin::AjouteElementMenuPopup(void*, const char*, const char*, const char*, std::int32_t, long, void*,
                                            void**, bool)
{
    return 0;
}

int InfoMenuElvorin::AjouteSeparateurDsMenu(void*, void*)
{
    return 0;
}

void* InfoMenuElvorin::CreeElementMenu()
{
    // Null is a possible element for the menu building, which hands it on to the other hooks
    // untested in several places; an override of TueElementMenu must accept whatever its
    // CreeElementMenu can return.
    return nullptr;
}

void* InfoMenuElvorin::CreeListeElementsMenu()
{
    return nullptr;
}

long InfoMenuElvorin::DonneElementMenuCorrespondant(const char*)
{
    // The value is passed unchanged as the command of the element when it is added.
    return 0;
}

int InfoMenuElvorin::PretesListeElementMenu(void*, void*)
{
    return 0;
}

void InfoMenuElvorin::TueListeElementsMenu(void*) {}

void InfoMenuElvorin::TueElementMenu(void*) {}

// ---- Reading and defaults

void InfoMenuElvorin::EntreesSousMenus::Note(const InfoElementMenuElvorin& element)
{
    // The submenu flag and the level are taken from the exact codes only, whereas the presence
    // flags below go by id, which several codes can share.
    if (std::strcmp(element.monCodeCommande, "D0") == 0) {
        sousMenuD0 = element.estSousMenu;
        niveauD0 = element.monNiveau;
    } else if (std::strcmp(element.monCodeCommande, "G0") == 0) {
        sousMenuG0 = element.estSousMenu;
        niveauG0 = element.monNiveau;
    }
    const idElementMenuElvorin id = ConvertisCmdIdElementMenu(element.monCodeCommande);
    if (id == kIdDictionnaires)
        aD0 = true;
    else if (id == kIdGuides)
        aG0 = true;
    // The counters add up over the whole list, so the modes can be derived only after the last
    // item has been noted.
    ComptabiliseNbElementsParNiveau(element, niveauCorrecteur, nbDictionnaires2, nbGuides2, nbDictionnaires3,
                                    nbGuides3);
}

void InfoMenuElvorin::TermineModes(const EntreesSousMenus& e)
{
    // Sets both modes from the counts first; the lines below then correct them. With the built-in
    // items, 12 dictionaries at level 2 give mode 1, and D0, which opens no submenu, sets it to
    // its own level, again 1.
    MetsMenusNiveaux(e.niveauCorrecteur, e.nbDictionnaires2, e.nbGuides2, e.nbDictionnaires3, e.nbGuides3);
    // An entry that does not open a submenu is placed at its own level.
    if (!e.sousMenuD0) monModeDictionnaires = e.niveauD0;
    if (!e.sousMenuG0) monModeGuides = e.niveauG0;
}

void InfoMenuElvorin::MetsAJourListeMenuItem()
{
    // The built-in items are reloaded in both cases because saving uses them as templates. They
    // also become the current items when the file could not be used, replacing whatever part of it
    // had been read.
    const bool lu = MetsListeMenuItem();
    MetsListeMenuItemParDefaut(!lu);
}

bool InfoMenuElvorin::MetsListeMenuItem()
{
    // Cleared before anything can fail, so that items from an earlier reading never survive an
    // early return.
    mesElements.clear();
    monModeDictionnaires = 0;
    monModeGuides = 0;
    monMenuRassemble = false;

    char chemin[1024];
    if (!DonneCheminFichierConfig(chemin, sizeof chemin)) return false;
    // The pointer closes the file on each of the early returns below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin, "rb"), &std::fclose);
    if (!fichier) return false;

    std::string ligne;
    bool tronquee = false;
    if (!LisLigne(fichier.get(), ligne, tronquee) || tronquee) return false;
    // The number stops at the CR, so "300\r" reads as 300.
    const std::int32_t version = EntierDe(ligne.data(), ligne.size());
    if (version < 300 || version > 399) return false;

    EntreesSousMenus entrees;
    // The first blank line ends the list, and anything after it is ignored. A line with too few
    // fields is only skipped.
    while (LisLigne(fichier.get(), ligne, tronquee) && !EstLigneVide(ligne)) {
        bool ok = false;
        const InfoElementMenuElvorin element = CreeInfoElementMenu(ligne.c_str(), ok);
        if (ok) {
            mesElements.push_back(element);
            entrees.Note(element);
        }
        // The rest of an overlong line would be read as an item of its own, so reading stops here;
        // the item already parsed from its start is kept if it had all its fields.
        if (tronquee) break;
    }
    fichier.reset();
    TermineModes(entrees);
    // A file without both entries is refused as a whole, and the caller then puts the built-in
    // items in place.
    return entrees.aD0 && entrees.aG0;
}

void InfoMenuElvorin::MetsListeMenuItemParDefaut(bool aussiCourante)
{
    mesElementsParDefaut.clear();
    // When false, the current items, modes and gathered flag read from the file are left untouched
    // and only the templates are renewed.
    if (aussiCourante) {
        mesElements.clear();
        monModeDictionnaires = 0;
        monModeGuides = 0;
        monMenuRassemble = false;
    }
    EntreesSousMenus entrees;
    for (const std::string& ligne : LignesParDefautMacRoman()) {
        bool ok = false;
        const InfoElementMenuElvorin element = CreeInfoElementMenu(ligne.c_str(), ok);
        if (!ok) continue;
        mesElementsParDefaut.push_back(element);
        if (aussiCourante) mesElements.push_back(element);
        entrees.Note(element);
    }
    if (aussiCourante) TermineModes(entrees);
}

// Fills the nine fields in the order of the line. ok becomes false when a token is missing, and
// the fields not reached keep their initial values: "2/non/Style" sets three fields and is
// refused.
InfoElementMenuElvorin InfoMenuElvorin::CreeInfoElementMenu(const char* ligne, bool& ok)
{
    InfoElementMenuElvorin element;
    ok = true;
    const char* position = ligne != nullptr ? ligne : "";
    const char* debut = nullptr;
    std::size_t longueur = 0;
    // Once the text is exhausted the position no longer moves, so each later call fails too and ok
    // stays false.
    auto lis = [&]() {
        if (LisJeton(position, debut, longueur)) return true;
        ok = false;
        debut = "";
        longueur = 0;
        return false;
    };
    if (lis()) element.monNiveau = EntierDe(debut, longueur);
    if (lis()) element.estAffiche = EstOui(debut, longueur);
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monNomCourt, debut, static_cast<std::ptrdiff_t>(longueur));
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monNomLong, debut, static_cast<std::ptrdiff_t>(longueur));
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monIntitule, debut, static_cast<std::ptrdiff_t>(longueur));
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monGroupe, debut, static_cast<std::ptrdiff_t>(longueur));
    if (lis()) element.estSousMenu = EstOui(debut, longueur);
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monChampReserve, debut, static_cast<std::ptrdiff_t>(longueur));
    // Tokens after the ninth are ignored, which is how the CR behind the final slash of a saved
    // line stays out of the code.
    if (lis()) InfoElementMenuElvorin::MetsChamp(element.monCodeCommande, debut, static_cast<std::ptrdiff_t>(longueur));
    return element;
}

void InfoMenuElvorin::ComptabiliseNbElementsParNiveau(const InfoElementMenuElvorin& element, int& niveauCorrecteur,
                                                      int& nbDictionnaires2, int& nbGuides2, int& nbDictionnaires3,
                                                      int& nbGuides3)
{
    // Recognised by its short name, not by its code. With several such items the last one gives
    // the level.
    if (std::strcmp(element.monNomCourt, "Correcteur") == 0) niveauCorrecteur = element.monNiveau;
    const bool dictionnaire = std::strcmp(element.monGroupe, "Dictionnaires") == 0;
    const bool guide = std::strcmp(element.monGroupe, "Guides") == 0;
    // Items at other levels are not counted; level 1 stands directly in the host menu and needs no
    // submenu.
    if (element.monNiveau == 2) {
        if (dictionnaire)
            ++nbDictionnaires2;
        else if (guide)
            ++nbGuides2;
    } else if (element.monNiveau == 3) {
        if (dictionnaire)
            ++nbDictionnaires3;
        else if (guide)
            ++nbGuides3;
    }
}

// Derives the modes: 2 when the group has items at level 3, 1 when it has some at level 2 only, 0
// for neither. A level 3 in either group, or a corrector at level 2 or more, means that the menu
// is gathered.
void InfoMenuElvorin::MetsMenusNiveaux(int niveauCorrecteur, int nbDictionnaires2, int nbGuides2, int nbDictionnaires3,
                                       int nbGuides3)
{
    monModeGuides = nbGuides3 > 0 ? 2 : (nbGuides2 > 0 ? 1 : 0);
    bool rassemble;
    if (nbDictionnaires3 > 0) {
        monModeDictionnaires = 2;
        rassemble = true;
    } else {
        monModeDictionnaires = nbDictionnaires2 > 0 ? 1 : 0;
        rassemble = monModeGuides == 2 || niveauCorrecteur >= 2;
    }
    if (!rassemble) {
        monMenuRassemble = false;
        return;
    }
    monMenuRassemble = true;
    // In a gathered menu level 2 is the product submenu itself, so items there do not make a
    // submenu of their own. With the corrector at 2, dictionaries at 3 and guides at 2, the
    // dictionaries keep mode 2 and the guides go from 1 to 0.
    if (monModeDictionnaires != 2) monModeDictionnaires = 0;
    if (monModeGuides != 2) monModeGuides = 0;
}

// Splits the current items into the main list and the two submenu lists, keeping their order.
// Items that belong to no group and are neither the corrector, D0 nor G0 are left out.
void InfoMenuElvorin::RemplisListesPreferences()
{
    maListePrincipale.clear();
    maListeDictionnaires.clear();
    maListeGuides.clear();
    // The level of the main list, the same as in saving. A dictionary at level 2 goes to its
    // submenu list in a plain menu but to the main list in a gathered one, where the submenu
    // starts at 3.
    const std::int32_t niveauHaut = monMenuRassemble ? 2 : 1;
    for (const InfoElementMenuElvorin& element : mesElements) {
        const idElementMenuElvorin id = ConvertisCmdIdElementMenu(element.monCodeCommande);
        if (std::strcmp(element.monGroupe, "Guides") == 0) {
            (element.monNiveau > niveauHaut ? maListeGuides : maListePrincipale).push_back(id);
        } else if (std::strcmp(element.monGroupe, "Dictionnaires") == 0) {
            (element.monNiveau > niveauHaut ? maListeDictionnaires : maListePrincipale).push_back(id);
        } else if (std::strcmp(element.monNomCourt, "Correcteur") == 0) {
            maListePrincipale.push_back(id);
        } else if (std::strcmp(element.monCodeCommande, "D0") == 0) {
            monSousMenuDictionnaires = element.estSousMenu;
            maListePrincipale.push_back(id);
        } else if (std::strcmp(element.monCodeCommande, "G0") == 0) {
            monSousMenuGuides = element.estSousMenu;
            maListePrincipale.push_back(id);
        }
    }
}

// Compares ids, not texts. The first item added wins, so an id present in both the main list and a
// submenu list is saved at the main level.
void InfoMenuElvorin::AjouteElementSiAbsent(const InfoElementMenuElvorin& element)
{
    const idElementMenuElvorin id = ConvertisCmdIdElementMenu(element.monCodeCommande);
    for (const InfoElementMenuElvorin& present : mesElements)
        if (ConvertisCmdIdElementMenu(present.monCodeCommande) == id) return;
    mesElements.push_back(element);
}

// Rebuilds the current items from the three lists, then writes them. The items are replaced even
// when the path or the writing fails and false is returned.
bool InfoMenuElvorin::EnregistreListeMenuItem()
{
    mesElements.clear();
    const std::int32_t niveauHaut = monMenuRassemble ? 2 : 1;
    const std::int32_t niveauSousMenu = monMenuRassemble ? 3 : 2;

    InfoElementMenuElvorin element;
    // The corrector is put first whether or not the main list holds it; its later occurrence in
    // that list is then passed over as a duplicate.
    if (DonneElementMenuParDefaut(kIdCorrecteur, element)) {
        element.monNiveau = niveauHaut;
        AjouteElementSiAbsent(element);
    }
    for (idElementMenuElvorin id : maListePrincipale) {
        InfoElementMenuElvorin e;
        // Titles, group and code come from the built-in item; an id without one is dropped.
        if (!DonneElementMenuParDefaut(id, e)) continue;
        e.monNiveau = niveauHaut;
        e.estAffiche = true;
        e.estSousMenu =
            id == kIdDictionnaires ? monSousMenuDictionnaires : (id == kIdGuides ? monSousMenuGuides : false);
        AjouteElementSiAbsent(e);
    }
    // The entries of a sub-menu, shown when it is one.
    const auto ajouteSousMenu = [&](const auto& liste, bool sousMenu) {
        for (idElementMenuElvorin id : liste) {
            InfoElementMenuElvorin e;
            if (!DonneElementMenuParDefaut(id, e)) continue;
            e.monNiveau = niveauSousMenu;
            // Entries of a closed submenu are saved as hidden rather than omitted, so the next
            // reading puts them back in their list.
            e.estAffiche = sousMenu;
            AjouteElementSiAbsent(e);
        }
    };
    ajouteSousMenu(maListeDictionnaires, monSousMenuDictionnaires);
    ajouteSousMenu(maListeGuides, monSousMenuGuides);

    char chemin[1024];
    if (!DonneCheminFichierConfig(chemin, sizeof chemin)) return false;
    std::string contenu = std::string(kVersionFormat) + "\r\n";
    for (const InfoElementMenuElvorin& e : mesElements) {
        contenu += std::to_string(e.monNiveau);
        contenu += '/';
        contenu += e.estAffiche ? "oui/" : "non/";
        AjouteChamp(contenu, e.monNomCourt);
        AjouteChamp(contenu, e.monNomLong);
        AjouteChamp(contenu, e.monIntitule);
        AjouteChamp(contenu, e.monGroupe);
        contenu += e.estSousMenu ? "oui/" : "non/";
        AjouteChamp(contenu, e.monChampReserve);
        // The last field also ends with a slash, which separates the code from the CR that
        // follows.
        AjouteChamp(contenu, e.monCodeCommande);
        contenu += "\r\n";
    }
    return RemplaceFichier(chemin, contenu);
}

// ---- Queries

bool InfoMenuElvorin::DonneElementMenu(idElementMenuElvorin id, InfoElementMenuElvorin& element) const
{
    for (const InfoElementMenuElvorin& e : mesElements) {
        if (ConvertisCmdIdElementMenu(e.monCodeCommande) == id) {
            element = e;
            return true;
        }
    }
    return false;
}

// Searches the built-in items, not the current ones, and leaves the output untouched when it
// returns false.
bool InfoMenuElvorin::DonneElementMenuParDefaut(idElementMenuElvorin id, InfoElementMenuElvorin& element) const
{
    for (const InfoElementMenuElvorin& e : mesElementsParDefaut) {
        if (ConvertisCmdIdElementMenu(e.monCodeCommande) == id) {
            element = e;
            return true;
        }
    }
    return false;
}

// Empty when the current items have no corrector.
std::string InfoMenuElvorin::DonneNomLongCorrecteur() const
{
    InfoElementMenuElvorin element;
    if (!DonneElementMenu(kIdCorrecteur, element)) return std::string();
    return std::string(element.monNomLong, strnlen(element.monNomLong, kTailleChampMenu - 1));
}

// An unknown or null code gives the id of the guides entry, so a result of kIdGuides does not
// prove that the code was "G0".
idElementMenuElvorin InfoMenuElvorin::ConvertisCmdIdElementMenu(const char* codeCommande)
{
    const Commande* c = TrouveCommande(codeCommande);
    return c != nullptr ? c->id : kIdGuides;
}

// "C1" has its own tool name here although its id is that of G0, so the name must be looked up by
// code and not by id.
const char* InfoMenuElvorin::DonneNomCmdElementMenu(const char* codeCommande)
{
    const Commande* c = TrouveCommande(codeCommande);
    return c != nullptr ? c->outil : "GuideDernierChoisi";
}

bool InfoMenuElvorin::DonneCheminFichierConfig(char* tampon, std::size_t taille)
{
    if (tampon == nullptr || taille == 0) return false;
    // The buffer holds an empty text on the failures below.
    tampon[0] = '\0';
    const std::string dossier = DonneCheminDossierPreferences(nullptr);
    if (dossier.empty()) return false;
    const std::string chemin = dossier + kNomFichierConfig;
    // Equality is refused as well because the NUL needs a byte: a buffer of 1024 takes a path of
    // at most 1023 bytes.
    if (chemin.size() >= taille) return false;
    std::memcpy(tampon, chemin.c_str(), chemin.size() + 1);
    return true;
}

// ---- Menu building

void InfoMenuElvorin::AjouteElementsMenuElvorin(void* menuHote, bool sousMenusPermis, bool transmis)
{
    void* elementProduit = CreeElementMenu();
    void* listePrincipale = CreeListeElementsMenu();
    void* listeProduit = CreeListeElementsMenu();
    void* listeDictionnaires = CreeListeElementsMenu();
    void* listeGuides = CreeListeElementsMenu();
    // Each list has its own counter, advanced as elements are added to it; the three submenus
    // start from the same position.
    std::int32_t positionPrincipale = maPositionDepart;
    std::int32_t positionProduit = maPositionDepartSousMenus;
    std::int32_t positionDictionnaires = maPositionDepartSousMenus;
    std::int32_t positionGuides = maPositionDepartSousMenus;
    void* elementDictionnaires = nullptr;
    void* elementGuides = nullptr;
    bool sousMenuDictionnairesFait = false;
    bool sousMenuGuidesFait = false;

    PretesListeElementMenu(menuHote, listePrincipale);
    AjouteSeparateurDsMenu(listePrincipale, menuHote);

    // The product submenu must be added and its list obtained before the loop, since the corrector
    // and the gathered entries go into that list.
    if (monMenuRassemble) {
        AjouteElementMenuPopup(listePrincipale, "Elvorin", "Elvorin", "A0", positionPrincipale, 12, menuHote,
                               &elementProduit, transmis);
        PretesListeElementMenu(elementProduit, listeProduit);
        ++positionPrincipale;
    }

    InfoElementMenuElvorin correcteur;
    // Placed ahead of the loop, so the corrector comes first whatever its rank among the items.
    if (DonneElementMenu(kIdCorrecteur, correcteur)) {
        const long commande = DonneElementMenuCorrespondant(correcteur.monCodeCommande);
        void* element = CreeElementMenu();
        if (monMenuRassemble)
            AjouteElementMenu(listeProduit, correcteur.monNomCourt, correcteur.monIntitule, correcteur.monCodeCommande,
                              positionProduit++, commande, menuHote, &element, transmis);
        else
            AjouteElementMenu(listePrincipale, correcteur.monNomLong, correcteur.monIntitule,
                              correcteur.monCodeCommande, positionPrincipale++, commande, menuHote, &element, transmis);
        TueElementMenu(element);
    }

    // The entry of the last chosen dictionary or guide: in the product
    // submenu with the short title or in the host menu with the long one, as
    // a submenu when the item asks for it.
    auto ajouteEntree = [&](const InfoElementMenuElvorin& element, std::int32_t mode, void*& elementEntree,
                            const char* titreCourt, const char* titreLong, const char* code, void* listeSousMenu,
                            bool& sousMenuFait, long commande) {
        if (elementEntree != nullptr) TueElementMenu(elementEntree);  // a second entry of the same kind
        elementEntree = CreeElementMenu();
        // In mode 0 the entry is created but not added, and its submenu stays closed to the items
        // that follow. This happens in a gathered menu when D0 opens a submenu but there is no
        // dictionary at level 3.
        if (mode <= 0) return;
        // Mode 2 alone is not enough: without a gathered menu there is no product list to add to.
        const bool dansProduit = monMenuRassemble && mode == 2;
        void* liste = dansProduit ? listeProduit : listePrincipale;
        std::int32_t& position = dansProduit ? positionProduit : positionPrincipale;
        const char* titre = dansProduit ? titreCourt : titreLong;
        if (element.estSousMenu)
            AjouteElementMenuPopup(liste, titre, titreCourt, code, position++, commande, menuHote, &elementEntree,
                                   transmis);
        else
            AjouteElementMenu(liste, titre, titreCourt, code, position++, commande, menuHote, &elementEntree, transmis);
        if (element.estSousMenu) {
            PretesListeElementMenu(elementEntree, listeSousMenu);
            // Tells the loop that the submenu's list can now receive items.
            sousMenuFait = true;
        }
    };

    // The order of the items matters: a dictionary or guide enters its submenu only if D0 or G0
    // came before it.
    for (const InfoElementMenuElvorin& element : mesElements) {
        const long commande = DonneElementMenuCorrespondant(element.monCodeCommande);
        const idElementMenuElvorin id = ConvertisCmdIdElementMenu(element.monCodeCommande);
        if (id == kIdDictionnaires) {
            ajouteEntree(element, monModeDictionnaires, elementDictionnaires, "Dictionnaires",
                         "Elvorin - Dictionnaires", "D0", listeDictionnaires, sousMenuDictionnairesFait, commande);
            continue;
        }
        if (id == kIdGuides) {
            ajouteEntree(element, monModeGuides, elementGuides, "Guides", "Elvorin - Guides", "G0", listeGuides,
                         sousMenuGuidesFait, commande);
            continue;
        }
        // Tested after D0 and G0, so their own shown flag has no effect.
        if (!element.estAffiche) continue;

        void* liste = nullptr;
        std::int32_t* position = nullptr;
        bool repli = false;
        if (element.monNiveau == 1) {
            liste = listePrincipale;
            position = &positionPrincipale;
        } else if (std::strcmp(element.monGroupe, "Guides") == 0) {
            // The level must be deeper than the entry's mode. In a plain menu a guide at 2 passes
            // against mode 1; in a gathered one a guide at 3 passes against mode 2, while one at 2
            // does not and falls back to the product submenu.
            if (element.monNiveau > monModeGuides && monModeGuides > 0 && sousMenuGuidesFait) {
                liste = listeGuides;
                position = &positionGuides;
            } else {
                repli = true;
            }
        } else if (std::strcmp(element.monGroupe, "Dictionnaires") == 0) {
            if (element.monNiveau > monModeDictionnaires && monModeDictionnaires > 0 && sousMenuDictionnairesFait) {
                liste = listeDictionnaires;
                position = &positionDictionnaires;
            } else {
                repli = true;
            }
        } else {
            continue;
        }
        if (repli) {
            // Without a gathered menu there is no product submenu to fall back on, so the item is
            // not shown.
            if (element.monNiveau < 2 || !monMenuRassemble) continue;
            liste = listeProduit;
            position = &positionProduit;
        }
        // Already added before the loop; a corrector at level 1 reaches this point and would
        // appear twice.
        if (std::strcmp(element.monCodeCommande, "C0") == 0) continue;

        void* nouvel = CreeElementMenu();
        // The address of the counter tells which list was chosen. Directly in the host menu the
        // title is the long one, "Elvorin - Synonymes"; inside a submenu it is "Synonymes".
        const char* titre = position == &positionPrincipale ? element.monNomLong : element.monNomCourt;
        if (element.estSousMenu && sousMenusPermis)
            AjouteElementMenuPopup(liste, titre, element.monIntitule, element.monCodeCommande, (*position)++, commande,
                                   menuHote, &nouvel, transmis);
        else
            AjouteElementMenu(liste, titre, element.monIntitule, element.monCodeCommande, (*position)++, commande,
                              menuHote, &nouvel, transmis);
        TueElementMenu(nouvel);
    }

    // The submenu lists are released before the elements that opened them, and the main list last.
    TueListeElementsMenu(listeDictionnaires);
    TueListeElementsMenu(listeGuides);
    TueListeElementsMenu(listeProduit);
    // Null here means that the loop met no such entry, or that the hook created none.
    if (elementGuides != nullptr) TueElementMenu(elementGuides);
    if (elementDictionnaires != nullptr) TueElementMenu(elementDictionnaires);
    TueElementMenu(elementProduit);
    TueListeElementsMenu(listePrincipale);
}
