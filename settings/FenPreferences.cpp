/*
 * Drives a preferences window: it loads stored settings into an observable set of view values,
 * lets the controls edit them, and writes them back when the user confirms. mesValeursUsagers is
 * the working copy; settings structures are derived from it on demand, to compare it with
 * recommended values and predefined sets. The context-menu tables and the list of silenced words
 * are separate working copies with their own load and store steps. metsValeurDansFenetre reloads
 * all three, cliqueOK validates the current panel and commits them, and cancel merely marks the
 * window closed. Resetting a font or colour to its default is an exception, as it reaches the
 * preferences at once.
 */
#include "settings/FenPreferences.h"

#include <algorithm>
#include <atomic>

#include "base/text/ServiceAlertes.h"
#include "platform/sys/Navigateur.h"
#include "settings/DescriptionsReglages.h"

using plat::ValeurPref;

namespace {

// At least one of these must be true before the typography panel may be left or confirmed;
// donneesValidesPourGroupePrefs checks them.
const char* const kClesGuillemets[] = {
    "reglages_guillemets_appliquerNorme",           "reglages_guillemets_tolererGuillemetsFrancais",
    "reglages_guillemets_tolererGuillemetsAnglais", "reglages_guillemets_tolererGuillemetsAnglaisSimples",
    "reglages_guillemets_tolererGuillemetsDroits",
};

// clePourTag picks keys from this array and the next one by position, so a reordering would attach
// controls to the wrong preference. The entry at index 1 has no tag there, yet its default state
// is still computed on loading.
const char* const kClesPolices[] = {
    "preferences_interfaceGenerale_policeDictionnairesLing",
    "preferences_interfaceGenerale_policeDictionnairesMetaLing",
    "preferences_interfaceGenerale_policeGuides",
    "preferences_interfaceGenerale_policeCorrecteur",
};
const char* const kClesCouleurs[] = {
    "preferences_interfaceGenerale_couleurSurlignes",
    "preferences_interfaceGenerale_couleurSurlignesSecondaires",
};

// The combined choice of a pronoun and its gender and number.
struct GenreNombre {
    int choix;
    int genre;
    int nombre;
};
// Each row reads choice, gender, number: gender 3 with number 2 is choice 2, and picking choice 4
// sets gender 3 and number 1. LiePronoms reads the table in both directions.
constexpr GenreNombre kGenresNombres[] = {{1, 1, 3}, {2, 3, 2}, {3, 2, 2}, {4, 3, 1}, {5, 2, 1}};

// The combined choice of a gender and a number; 0 for a pair not in the
// table. Gender 1 gives choice 1 whatever the number.
int ChoixCombine(long long genre, long long nombre)
{
    // The table lists gender 1 with number 3 only, so without this line a pair such as (1, 2)
    // would fall through to 0.
    if (genre == 1) return 1;
    for (const GenreNombre& g : kGenresNombres)
        if (g.genre == genre && g.nombre == nombre) return g.choix;
    return 0;
}

// Set at the end of the constructor and cleared by the destructor. It does not own the window.
std::atomic<FenPreferences*> gFenPartagee{nullptr};

}  // namespace

FenPreferences* FenPreferences::donneFenPartageeSiExiste()
{
    // The acquire load pairs with the release store in the constructor: a thread that sees the
    // pointer also sees the finished construction. The result is null when no window is published.
    return gFenPartagee.load(std::memory_order_acquire);
}

FenPreferences::FenPreferences(PrefsMacCocoa& prefs, Profil& profil, bool autorisationOuverte)
    : mesPrefs(prefs), monProfil(profil), mesItemsMenuContextuel(CreeItemsMenuContextuel())
{
    // The categories must exist before Selectionne, whose refresh indexes the list with the
    // selected row.
    ConstruisCategories();
    mesPrefs.MetsValeursFenetre(&mesValeursUsagers);
    // Row 0 is a heading, so row 1 is the first that can be selected.
    Selectionne(1);
    // Every edit made through a control refreshes the indicators.
    mesValeursUsagers.MetsObservateurGeneral([this](const std::string&) { mettreAJourInterfaceValCons(); });
    // Six keys are watched, three for each pronoun. A change to any of them goes to LiePronoms,
    // which brings the other keys of the same pronoun into line.
    for (const char* pronom : {"Nous", "Vous"})
        for (const char* partie :
             {"reglages_pronoms_genre", "reglages_pronoms_nombre", "reglages_pronoms_genreEtNombre"})
            mesValeursUsagers.Observe(std::string(partie) + pronom,
                                      [this](const std::string& cle, const ValeurPref&) { LiePronoms(cle); });
    for (const char* cle : kClesCouleurs)
        mesValeursUsagers.Observe(cle,
                                  [this](const std::string& c, const ValeurPref& v) { metsDefautActifPourCle(c, &v); });
    rempliVueAvecDonneesPref();
    if (autorisationOuverte)
        authorizationViewDidAuthorize();
    else
        authorizationViewReleasedAuthorization();
    // Publishing comes last so that donneFenPartageeSiExiste cannot hand out a window that is
    // still being filled.
    gFenPartagee.store(this, std::memory_order_release);
}

FenPreferences::~FenPreferences()
{
    // The exchange overwrites its expected value when it fails, hence the local copy of this. The
    // shared pointer is cleared only if it still designates this window; another one published
    // since then stays in place.
    FenPreferences* moi = this;
    gFenPartagee.compare_exchange_strong(moi, nullptr, std::memory_order_acq_rel);
    // Withdraws the address given in the constructor, because mesValeursUsagers is destroyed along
    // with this object.
    mesPrefs.MetsValeursFenetre(nullptr);
}

// ---- Categories

void FenPreferences::ConstruisCategories()
{
    // The row order is the numbering used by maLigne and changePanneau. The type selects the group
    // of settings for the recommended values, and 0 marks a row for which the button state is not
    // recomputed. Types 1 to 9 and 11 equal their row index, but the code reads the type field, so
    // moving a row does not require renumbering its type.
    const struct {
        const char* nom;
        std::uint8_t type;
        bool separateur;
    } kCategories[] = {
        {"LINGUISTIQUE", 0, true},     {"Locuteurs", 1, false},     {"Analyseur", 2, false},
        {"Langage", 3, false},         {"Confusions", 4, false},    {"Majuscules", 5, false},
        {"Ponctuation", 6, false},     {"Espaces", 7, false},       {"Typographie", 8, false},
        {"Tolérances", 9, false},      {"Mots ignorés", 0, false},  {"Rectifications", 11, false},
        {"Ulvani!", 0, false},         {"INTERFACE", 0, true},      {"Général", 0, false},
        {"Correcteur", 0, false},      {"Dictionnaires", 0, false}, {"Guides", 0, false},
        {"Menu contextuel", 0, false},
    };
    for (const auto& c : kCategories) mesCategoriesListe.push_back({c.nom, c.type, c.separateur});
}

bool FenPreferences::EstSelectionnable(int ligne) const
{
    // The bounds are tested first, so a negative or too large row gives false and does not index
    // the list.
    return ligne >= 0 && ligne < static_cast<int>(mesCategoriesListe.size()) &&
           !mesCategoriesListe[static_cast<std::size_t>(ligne)].estUnSeparateur;
}

void FenPreferences::Selectionne(int ligne)
{
    // No check is made here: callers pass a selectable row. The row is set before the refresh
    // because the refresh reads the type of the current panel.
    maLigne = ligne;
    mettreAJourInterfaceValCons();
}

void FenPreferences::changePanneau(int n)
{
    if (n > 0 && EstSelectionnable(n)) Selectionne(n);
}

// Returns whether the requested row is the selected one afterwards. Clicking the current row
// succeeds without validating its panel; moving to another row first requires the current panel to
// be valid, and a refusal leaves the selection where it was.
bool FenPreferences::cliqueLigne(int ligne)
{
    if (!EstSelectionnable(ligne)) return false;
    if (ligne == maLigne) return true;
    if (maLigne >= 0 && !donneesValidesPourGroupePrefs(mesCategoriesListe[static_cast<std::size_t>(maLigne)]))
        return false;
    Selectionne(ligne);
    return true;
}

bool FenPreferences::toucheClavier(char32_t touche, bool modificateurs)
{
    // False tells the caller that the key was not handled here. A plain up or down arrow returns
    // true even if the selection could not move.
    if (modificateurs || (touche != kFlecheHaut && touche != kFlecheBas)) return false;
    const int n = static_cast<int>(mesCategoriesListe.size());
    const int depart = maLigne >= 0 ? maLigne : 0;
    const int pas = touche == kFlecheHaut ? -1 : 1;
    int ligne = depart;
    do {
        // Adding n keeps the remainder non-negative, so the list wraps at both ends. With 19 rows,
        // going up from row 1 gives 0, a heading, then (0 - 1 + 19) % 19 = 18; going down from row
        // 12 skips heading 13 and stops at 14. Returning to the starting row ends the search.
        ligne = (ligne + pas + n) % n;
    } while (!EstSelectionnable(ligne) && ligne != depart);
    // The arrows leave a panel under the same rule as a click, so that the
    // typography panel cannot be left without a quotation-mark choice.
    if (EstSelectionnable(ligne)) cliqueLigne(ligne);
    return true;
}

// ---- Opening, confirming, cancelling

void FenPreferences::metsValeurDansFenetre()
{
    // Reloading at each opening is what discards edits left by a cancelled session, since cancel
    // restores nothing itself.
    rempliVueAvecDonneesPref();
    RempliMotsTus();
    monEstOuverte = true;
}

bool FenPreferences::cliqueOK()
{
    // The panel is validated before anything changes: a refused panel keeps
    // the window open with the profile untouched.
    if (maLigne >= 0 && !donneesValidesPourGroupePrefs(mesCategoriesListe[static_cast<std::size_t>(maLigne)]))
        return false;
    // Kept so that the profile can be put back if the settings change is declined below.
    const std::vector<std::int32_t> motsAvant = monProfil.DonneMotsTus();
    // The profile receives the new list before ChangeReglagesSelonFenetre is called, and only when
    // words were reactivated. An untouched list is not rewritten, so the sorting done for display
    // does not reach the profile.
    if (mesMotsTusOntChangay) {
        std::vector<std::int32_t> mots;
        for (const auto& m : mesMotsTus) mots.push_back(m->noMot());
        monProfil.MetsMotsTus(mots);
    }
    // Taken by value before the view is written back, because the comparison below needs the
    // interface settings from both before and after.
    const InterfaceGenerale interfaceAvant = mesPrefs.DonneInterface();
    const _Reglages reglages = reglagesSelonVue();
    if (!mesPrefs.ChangeReglagesSelonFenetre(reglages, mesMotsTusOntChangay)) {
        // The user cancelled the store's question: the window stays open
        // and the profile gets its list back.
        if (mesMotsTusOntChangay) monProfil.MetsMotsTus(motsAvant);
        return false;
    }
    // The remaining preferences and the menu structure are written only once the settings change
    // has been accepted.
    rempliDonneesPrefAvecVue();
    mesPrefs.CompareInterface(interfaceAvant, mesPrefs.DonneInterface());
    mesMotsTusOntChangay = false;
    monEstOuverte = false;
    return true;
}

void FenPreferences::cancel()
{
    monEstOuverte = false;
}

// ---- Values

void FenPreferences::CalculeChoixCombines()
{
    for (const char* pronom : {"Nous", "Vous"}) {
        const std::string p = pronom;
        const int choix = ChoixCombine(mesValeursUsagers.DonneEntier("reglages_pronoms_genre" + p),
                                       mesValeursUsagers.DonneEntier("reglages_pronoms_nombre" + p));
        // A pair outside the table stores 0 here, whereas LiePronoms keeps the former combined
        // choice in that case.
        mesValeursUsagers.MetsSansAvis("reglages_pronoms_genreEtNombre" + p, ValeurPref::Entier(choix));
    }
}

// Loads the view from the preferences. The order matters: the combined pronoun choices are
// computed from the gender and number just loaded, and the preview is built from the tables just
// read. The default indicators come last, using the loaded fonts and colours.
void FenPreferences::rempliVueAvecDonneesPref()
{
    mesPrefs.RempliVueAvecDonnees(mesValeursUsagers);
    CalculeChoixCombines();
    lireStructureMenuContextuel();
    monApercu = construireMenuContextuelApercu();
    mettreAJourInterfaceValCons();
    for (const char* cle : kClesPolices) metsDefautActifPourCle(cle, mesValeursUsagers.Donne(cle));
    for (const char* cle : kClesCouleurs) metsDefautActifPourCle(cle, mesValeursUsagers.Donne(cle));
}

void FenPreferences::rempliDonneesPrefAvecVue()
{
    mesPrefs.RempliDonneesAvecVue(mesValeursUsagers);
    // The menu structure must be back in mesPrefs before the preferences are written on the next
    // line.
    ecrireStructureMenuContextuel();
    mesPrefs.EcrisPrefsOuAlerte();
}

_Reglages FenPreferences::reglagesSelonVue() const
{
    // Starting from a copy of the current settings lets any field that the view does not set keep
    // its present value.
    _Reglages reglages = mesPrefs.mesReglages;
    mesPrefs.ReglagesSelonVue(mesValeursUsagers, reglages);
    return reglages;
}

// The reverse of reglagesSelonVue. The combined pronoun choices are recomputed because gender and
// number may have just changed.
void FenPreferences::vueSelonReglages(const _Reglages& reglages)
{
    mesPrefs.VueSelonReglages(mesValeursUsagers, reglages);
    CalculeChoixCombines();
    mettreAJourInterfaceValCons();
}

// Recomputes the check marks and the button state from the current view. The results go into
// mesEtatsValeursConseillees, not mesValeursUsagers, so writing them does not set off the general
// observer that calls this method.
void FenPreferences::mettreAJourInterfaceValCons()
{
    const _Reglages reglages = reglagesSelonVue();
    const std::uint16_t masque = DonneJeuxCorrespondants(reglages);
    const struct {
        const char* cle;
        int bit;
    } kCrochets[] = {{"crochetValeursConseillees", 1},
                     {"crochetAlertesMinimales", 2},
                     {"crochetAlertesCertaines", 3},
                     {"crochetAlertesToutes", 4}};
    // Bits 1 to 4 of the mask each stand for one set, and several can be on together. A mask of 6
    // (binary 110) gives 1 for the first two keys and 0 for the others.
    for (const auto& c : kCrochets) mesEtatsValeursConseillees.Mets(c.cle, ValeurPref::Entier((masque >> c.bit) & 1));
    if (maLigne >= 0) {
        const std::uint8_t type = mesCategoriesListe[static_cast<std::size_t>(maLigne)].type;
        // For a type of 0 the button state keeps the value computed for an earlier panel.
        if (type != 0) {
            // The recommended values are tried on a copy; the button is active only if applying
            // them would change something.
            _Reglages conseilles = reglages;
            MetsValeursConseillees(conseilles, type);
            mesEtatsValeursConseillees.Mets("boutonValeursConseilleesActif",
                                            ValeurPref::Booleen(!(conseilles == reglages)));
        }
    }
}

// Applies the recommended values of the current panel to the view alone. As with changementJeu,
// the preferences receive them when the user confirms.
void FenPreferences::cliqueValeursConseillees()
{
    if (maLigne < 0) return;
    _Reglages reglages = reglagesSelonVue();
    MetsValeursConseillees(reglages, mesCategoriesListe[static_cast<std::size_t>(maLigne)].type);
    vueSelonReglages(reglages);
}

void FenPreferences::changementJeu(int niveau)
{
    _Reglages reglages = reglagesSelonVue();
    AppliqueJeuPredefini(reglages, niveau);
    vueSelonReglages(reglages);
}

bool FenPreferences::donneesValidesPourGroupePrefs(const GroupePref& groupe)
{
    // Only type 8, the typography panel, has a condition. One true key is enough; if all five are
    // false, the user is alerted and the caller must stay on the panel.
    if (groupe.type != 8) return true;
    for (const char* cle : kClesGuillemets)
        if (mesValeursUsagers.DonneBooleen(cle)) return true;
    MessageAlerte(TypesDialogue::kNiveauAvertissement, kMessageGuillemetsRequis, -1);
    return false;
}

void FenPreferences::LiePronoms(const std::string& cle)
{
    // The Mets calls below touch keys that are themselves observed, so their observers can lead
    // back here. The flag stops that second pass from rewriting the values being set.
    if (onFaitChangementClef) return;
    onFaitChangementClef = true;
    // Taking four characters works because both pronouns have four letters:
    // "reglages_pronoms_genreVous" gives "Vous". A pronoun of another length would need a
    // different split.
    const std::string pronom = cle.substr(cle.size() - 4);  // "Nous" or "Vous"
    const std::string cleGenre = "reglages_pronoms_genre" + pronom;
    const std::string cleNombre = "reglages_pronoms_nombre" + pronom;
    const std::string cleChoix = "reglages_pronoms_genreEtNombre" + pronom;
    if (cle == cleChoix) {
        const long long choix = mesValeursUsagers.DonneEntier(cleChoix);
        // Choice 5, for instance, sets gender 2 and number 1. A choice absent from the table
        // leaves both values alone.
        for (const GenreNombre& g : kGenresNombres)
            if (g.choix == choix) {
                mesValeursUsagers.Mets(cleGenre, ValeurPref::Entier(g.genre));
                mesValeursUsagers.Mets(cleNombre, ValeurPref::Entier(g.nombre));
            }
    } else {
        const int choix =
            ChoixCombine(mesValeursUsagers.DonneEntier(cleGenre), mesValeursUsagers.DonneEntier(cleNombre));
        if (choix != 0) mesValeursUsagers.Mets(cleChoix, ValeurPref::Entier(choix));
    }
    onFaitChangementClef = false;
}

// ---- Fonts and colours

std::string FenPreferences::clePourTag(int tag)
{
    // A tag that is not listed gives an empty key, which cliqueRemettreDefaut and changeFont take
    // as nothing to do.
    switch (tag) {
        case 4900: return kClesCouleurs[0];
        case 4903: return kClesPolices[0];
        case 4906: return kClesPolices[2];
        case 4907: return kClesPolices[3];
        case 4910: return kClesCouleurs[1];
        default: return std::string();
    }
}

void FenPreferences::metsDefautActifPourCle(const std::string& cle, const ValeurPref* valeur)
{
    const ValeurPref* defaut = mesPrefs.DonnePreferences().DonneDefaut(cle);
    // A missing or empty value equals the default only if there is no default either. Otherwise
    // both must exist and compare equal.
    bool egal = (valeur == nullptr || valeur->EstRien()) ? defaut == nullptr : defaut != nullptr && *defaut == *valeur;
    // Archived values compare by what they hold, not by their bytes.
    if (!egal && valeur != nullptr && defaut != nullptr && valeur->EstDonnees() && defaut->EstDonnees()) {
        Police a, b;
        CouleurRVBA c, d;
        // The data is tried as a font, then as a colour. If both sides cannot be read as the same
        // kind, they stay unequal and the reset remains available.
        egal = (DesarchivePolice(valeur->DonneDonnees(), a) && DesarchivePolice(defaut->DonneDonnees(), b) && a == b) ||
               (DesarchiveCouleur(valeur->DonneDonnees(), c) && DesarchiveCouleur(defaut->DonneDonnees(), d) && c == d);
    }
    // True means that the value differs from its default, so there is something to reset.
    mesDefautsActifs["actif_defaut_" + cle] = !egal;
}

bool FenPreferences::defautActif(const std::string& cle) const
{
    // Uses find rather than the index operator, which would insert an entry; a key not yet
    // evaluated counts as inactive.
    auto it = mesDefautsActifs.find("actif_defaut_" + cle);
    return it != mesDefautsActifs.end() && it->second;
}

void FenPreferences::cliqueRemettreDefaut(int tag)
{
    const std::string cle = clePourTag(tag);
    if (cle.empty()) return;
    plat::PreferencesUtilisateur& preferences = mesPrefs.DonnePreferences();
    // The user's value is removed before Donne is called, so that the view takes whatever applies
    // without it. This happens immediately: cancelling the window afterwards does not bring the
    // old value back.
    preferences.Enleve(cle);
    preferences.Synchronise();
    const ValeurPref* defaut = preferences.Donne(cle);
    mesValeursUsagers.Mets(cle, defaut != nullptr ? *defaut : ValeurPref());
    mesDefautsActifs["actif_defaut_" + cle] = false;
}

Police FenPreferences::cliqueChoisirPolice(int tag)
{
    // The key is remembered because the chosen font arrives later, through changeFont. The
    // returned font is the starting point for the choice, and stays default-constructed if no
    // archived value is held.
    maCleChangementPoliceCourante = clePourTag(tag);
    Police police;
    const ValeurPref* v = mesValeursUsagers.Donne(maCleChangementPoliceCourante);
    if (v != nullptr && v->EstDonnees()) DesarchivePolice(v->DonneDonnees(), police);
    return police;
}

void FenPreferences::changeFont(const Police& police)
{
    // Ignores a font that arrives when no known control asked for one, or one that is undefined.
    if (maCleChangementPoliceCourante.empty() || !police.EstDefinie()) return;
    const ValeurPref donnees = ValeurPref::Donnees(ArchivePolice(police));
    mesValeursUsagers.Mets(maCleChangementPoliceCourante, donnees);
    // Fonts need this explicit call, whereas the colour keys have an observer from the constructor
    // that does the same.
    metsDefautActifPourCle(maCleChangementPoliceCourante, &donnees);
}

// ---- Help texts

std::string FenPreferences::messageDescrNo(int tag, int valeur)
{
    return DonneDescriptionReglage(tag, valeur);
}

std::optional<std::string> FenPreferences::messageDescrSiPresentNo(int tag, int valeur)
{
    // Tag 0 means a control without help. Any other tag gets a text, if only the general hint.
    if (tag == 0) return std::nullopt;
    return messageDescrNo(tag, valeur);
}

const std::string& FenPreferences::retablisDescription(const SousLeCurseur& sous)
{
    switch (sous.sorte) {
        case SousLeCurseur::kMatrice:
            // A pointer between the cells of a matrix designates no choice, so the description is
            // emptied instead of showing the general hint.
            maDescription = sous.celluleTrouvee ? messageDescrNo(sous.tag, sous.valeur) : std::string();
            break;
        case SousLeCurseur::kMenuLocal:
        case SousLeCurseur::kControle: maDescription = messageDescrNo(sous.tag, sous.valeur); break;
        default: maDescription.clear();
    }
    return maDescription;
}

// No value gives the integer 0, while a present value gives a boolean that is true only for 2.
// Callers therefore receive two different kinds of value.
ValeurPref FenPreferences::EtatChoixAmbiguiteSelectionnay(const ValeurPref* valeur)
{
    if (valeur == nullptr || valeur->EstRien()) return ValeurPref::Entier(0);
    return ValeurPref::Booleen(valeur->DonneEntier() == 2);
}

std::optional<std::string> FenPreferences::texteAideAccessibilite(int tag, int valeur)
{
    const std::optional<std::string> texte = messageDescrSiPresentNo(tag, valeur);
    if (!texte) return std::nullopt;
    // The byte 0x0B and the letter after it are style markers.
    std::string simple;
    for (std::size_t i = 0; i < texte->size(); ++i) {
        if ((*texte)[i] == '\v') {
            // Skips the letter, and the loop's own increment then moves past it: the bytes a,
            // 0x0B, B, b become "ab". A marker at the very end simply ends the loop.
            ++i;
            continue;
        }
        simple += (*texte)[i];
    }
    return simple;
}

// ---- Context-menu editor

const std::vector<idElementMenuElvorin>& FenPreferences::table(Table t) const
{
    return mesTables[t];
}

const std::set<std::size_t>& FenPreferences::selection(Table t) const
{
    return mesSelections[t];
}

void FenPreferences::lireStructureMenuContextuel()
{
    const InfoMenuElvorin copie = mesPrefs.monInfoMenu;
    monCheckRassembler = copie.monMenuRassemble;
    monCheckSousMenuDictionnaires = copie.monSousMenuDictionnaires;
    monCheckSousMenuGuides = copie.monSousMenuGuides;
    // The order must follow the numbering of Table, since t indexes both this array and mesTables.
    const std::vector<idElementMenuElvorin>* listes[3] = {&copie.maListePrincipale, &copie.maListeDictionnaires,
                                                          &copie.maListeGuides};
    for (int t = 0; t < 3; ++t) {
        mesTables[t].clear();
        mesSelections[t].clear();
        // The corrector entry is kept out of the editable table because
        // ecrireStructureMenuContextuel puts it back first. Identifiers with no known item are
        // dropped, as the tables are later used to look items up.
        for (idElementMenuElvorin id : *listes[t])
            if (id != InfoMenuElvorin::kIdCorrecteur && mesItemsMenuContextuel.count(id) != 0)
                mesTables[t].push_back(id);
    }
}

void FenPreferences::ecrireStructureMenuContextuel()
{
    InfoMenuElvorin& info = mesPrefs.monInfoMenu;
    info.monMenuRassemble = monCheckRassembler;
    info.monSousMenuDictionnaires = monCheckSousMenuDictionnaires;
    info.monSousMenuGuides = monCheckSousMenuGuides;
    // Rebuilds the list with the corrector at its head, then the main table in its displayed
    // order.
    info.maListePrincipale.assign(1, InfoMenuElvorin::kIdCorrecteur);
    info.maListePrincipale.insert(info.maListePrincipale.end(), mesTables[kTablePrincipale].begin(),
                                  mesTables[kTablePrincipale].end());
    info.maListeGuides = mesTables[kTableGuides];
    info.maListeDictionnaires = mesTables[kTableDictionnaires];
    info.EnregistreListeMenuItem();
}

std::vector<EntreeApercu> FenPreferences::construireMenuContextuelApercu() const
{
    std::vector<EntreeApercu> entrees;
    // Entries carry the prefix only when they are not gathered under one "Elvorin" submenu, where
    // it would be redundant.
    const std::string prefixe = monCheckRassembler ? "" : "Elvorin - ";
    std::vector<EntreeApercu>* cible = &entrees;
    if (monCheckRassembler) {
        entrees.push_back({"Elvorin", true, {}});
        // This points inside the last element of entrees, so nothing more may be added to entrees
        // itself in this mode: a reallocation would leave the pointer dangling. All later
        // additions go through cible.
        cible = &entrees.back().sousMenu;
    }
    cible->push_back({prefixe + "Correcteur", false, {}});
    auto entreeGenerale = [&](Table t, bool coche, const char* titre) -> std::optional<EntreeApercu> {
        // An empty submenu is omitted. With the submenu option off, the entry stays as a plain
        // line even if its table is empty.
        if (mesTables[t].empty() && coche) return std::nullopt;
        EntreeApercu e{prefixe + titre, coche, {}};
        if (coche)
            for (idElementMenuElvorin id : mesTables[t]) e.sousMenu.push_back({item(id).menu(), false, {}});
        return e;
    };
    const auto dictionnaires = entreeGenerale(kTableDictionnaires, monCheckSousMenuDictionnaires, "Dictionnaires");
    const auto guides = entreeGenerale(kTableGuides, monCheckSousMenuGuides, "Guides");
    // The main table decides the order, including where the dictionaries and guides entries go. A
    // general entry missing from this table does not appear in the preview.
    for (idElementMenuElvorin id : mesTables[kTablePrincipale]) {
        if (id == InfoMenuElvorin::kIdDictionnaires) {
            if (dictionnaires) cible->push_back(*dictionnaires);
        } else if (id == 12) {
            if (guides) cible->push_back(*guides);
        } else {
            cible->push_back({item(id).menuAvecPrefixe(prefixe), false, {}});
        }
    }
    return entrees;
}

void FenPreferences::cliqueMCtxlCheckRassembler(bool coche)
{
    monCheckRassembler = coche;
    monApercu = construireMenuContextuelApercu();
}

void FenPreferences::selectionneDansTable(Table t, std::set<std::size_t> rangees)
{
    if (t == kAucuneTable) return;
    // Rows past the end of the table are dropped, so that the lookups by row below stay within
    // bounds.
    std::erase_if(rangees, [&](std::size_t r) { return r >= mesTables[t].size(); });
    mesSelections[t] = std::move(rangees);
    // Only a non-empty selection clears the other tables, which leaves at most one table selected.
    // Clearing one table does not disturb the others.
    if (!mesSelections[t].empty())
        for (int autre = 0; autre < 3; ++autre)
            if (autre != t) mesSelections[autre].clear();
    // Removal applies to either secondary table. Adding needs at least one selected main entry
    // that is not general, since general entries cannot leave the main table.
    monBoutonEnleverActif = !mesSelections[kTableGuides].empty() || !mesSelections[kTableDictionnaires].empty();
    monBoutonAjouterActif = false;
    for (std::size_t r : mesSelections[kTablePrincipale])
        if (!item(mesTables[kTablePrincipale][r]).general()) monBoutonAjouterActif = true;
}

void FenPreferences::cliqueMCtxlEnleverMenuPrincipal()
{
    // selectionneDansTable allows a selection in one table at a time, so testing the dictionaries
    // is enough to find the source. With no selection at all, the guides are scanned and nothing
    // moves.
    Table source = !mesSelections[kTableDictionnaires].empty() ? kTableDictionnaires : kTableGuides;
    std::vector<idElementMenuElvorin> restants;
    // Selected entries go to the end of the main table in their original order. With rows A, B, C
    // and rows 0 and 2 selected, A then C are appended and B remains.
    for (std::size_t r = 0; r < mesTables[source].size(); ++r) {
        if (mesSelections[source].count(r) != 0)
            mesTables[kTablePrincipale].push_back(mesTables[source][r]);
        else
            restants.push_back(mesTables[source][r]);
    }
    mesTables[source] = std::move(restants);
    // Row numbers are stale once the table has shrunk, so the selection is emptied and the button
    // states are recomputed.
    selectionneDansTable(source, {});
    monApercu = construireMenuContextuelApercu();
}

void FenPreferences::cliqueMCtxlAjouterMenuPrincipal()
{
    std::vector<idElementMenuElvorin> restants;
    for (std::size_t r = 0; r < mesTables[kTablePrincipale].size(); ++r) {
        const idElementMenuElvorin id = mesTables[kTablePrincipale][r];
        // General entries stay in place even when selected; each of the others goes to the table
        // that matches its kind.
        if (mesSelections[kTablePrincipale].count(r) != 0 && !item(id).general())
            mesTables[item(id).dictionnaires() ? kTableDictionnaires : kTableGuides].push_back(id);
        else
            restants.push_back(id);
    }
    mesTables[kTablePrincipale] = std::move(restants);
    selectionneDansTable(kTablePrincipale, {});
    monApercu = construireMenuContextuelApercu();
}

std::optional<std::vector<std::uint8_t>> FenPreferences::ecrisRangees(Table source,
                                                                      const std::vector<std::size_t>& rangees) const
{
    // No table gives no data, whereas a table whose rows are all out of range still gives an
    // archive, of an empty list.
    if (source == kAucuneTable) return std::nullopt;
    std::vector<ItemMenuContextuel> items;
    for (std::size_t r : rangees)
        if (r < mesTables[source].size()) items.push_back(item(mesTables[source][r]));
    return ArchiveItemsMenuContextuel(items);
}

FenPreferences::OperationGlisser FenPreferences::valideDepot(Table source, Table cible, int,
                                                             const std::vector<std::uint8_t>& donnees) const
{
    // The main table takes every kind of entry, so the dragged data is not examined for it.
    if (source == kAucuneTable || cible == kAucuneTable || cible == kTablePrincipale) return kGlisserDeplacer;
    const auto items = DesarchiveItemsMenuContextuel(donnees);
    if (!items) return kGlisserAucune;
    for (const ItemMenuContextuel& i : *items) {
        // For the secondary tables, a single unsuitable entry refuses the whole drop: general
        // entries stay in the main table, and dictionaries and guides do not mix.
        if (i.general()) return kGlisserAucune;
        if (i.dictionnaires() && cible == kTableGuides) return kGlisserAucune;
        if (!i.dictionnaires() && cible == kTableDictionnaires) return kGlisserAucune;
    }
    return kGlisserDeplacer;
}

bool FenPreferences::accepteDepot(Table source, Table cible, int rangee, const std::vector<std::uint8_t>& donnees)
{
    // This test has to come before valideDepot, which answers with a move when a table is absent,
    // and before mesTables is indexed.
    if (source == kAucuneTable || cible == kAucuneTable) return false;
    // A drop that validation refuses is refused here too.
    if (valideDepot(source, cible, rangee, donnees) != kGlisserDeplacer) return false;
    const auto items = DesarchiveItemsMenuContextuel(donnees);
    if (!items) return false;
    // The entries of the table that the dragged ones stand for.
    std::vector<idElementMenuElvorin> deplaces;
    // The dragged data holds items, not identifiers, so each is matched by equality with the known
    // items. One without a match is ignored.
    for (const ItemMenuContextuel& i : *items)
        for (const auto& [valeur, candidat] : mesItemsMenuContextuel)
            if (candidat == i) {
                deplaces.push_back(valeur);
                break;
            }
    std::vector<idElementMenuElvorin>& tableSource = mesTables[source];
    if (source == cible)
        for (idElementMenuElvorin id : deplaces) {
            auto it = std::find(tableSource.begin(), tableSource.end(), id);
            if (it != tableSource.end() && it - tableSource.begin() <= rangee) --rangee;
        }
    std::vector<idElementMenuElvorin> presents;
    for (idElementMenuElvorin id : deplaces) {
        auto it = std::find(tableSource.begin(), tableSource.end(), id);
        // Only the entries that the source table holds move (an entry is in
        // at most one table).
        if (it == tableSource.end()) continue;
        tableSource.erase(it);
        presents.push_back(id);
    }
    std::vector<idElementMenuElvorin>& tableCible = mesTables[cible];
    // Computed after the removals, so the bound is the table's current size: row 9 in a table of
    // three entries becomes 3, and a negative row becomes 0.
    std::size_t position = rangee < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(rangee), tableCible.size());
    // Advancing the position keeps the dragged entries in order: two entries dropped at 1 land at
    // 1 and 2.
    for (idElementMenuElvorin id : presents) tableCible.insert(tableCible.begin() + static_cast<long>(position++), id);
    // Selections are row numbers, and the rows of both tables have just shifted.
    mesSelections[source].clear();
    mesSelections[cible].clear();
    monApercu = construireMenuContextuelApercu();
    return true;
}

// ---- Silenced words, ignored strings, the lock, the mail options

void FenPreferences::RempliMotsTus()
{
    mesMotsTus.clear();
    ServiceLexiqueProfil& analex = monProfil.DonneAnalyseur();
    for (std::int32_t no : monProfil.DonneMotsTus()) {
        std::string lemme;
        std::string categorie;
        // A word whose headword cannot be read stays listed under its
        // number: confirming must never drop a word the user did not touch.
        if (!analex.DonneLemme(no, lemme, categorie) || lemme.empty()) {
            lemme = "#" + std::to_string(no);
            categorie.clear();
        }
        mesMotsTus.push_back(std::make_unique<MotTuFenPref>(no, lemme, categorie, &analex));
    }
    // Sorted by name for display. Selections refer to rows of this sorted list, hence the reset
    // that follows.
    std::stable_sort(mesMotsTus.begin(), mesMotsTus.end(),
                     [](const auto& a, const auto& b) { return a->nom() < b->nom(); });
    maSelectionMotsTus.clear();
    mesMotsTusOntChangay = false;
}

void FenPreferences::cliqueReactiverMotsTus()
{
    if (maSelectionMotsTus.empty()) return;
    // The words kept are moved into a new list, so the selected row numbers stay valid throughout
    // the loop. The profile changes only when cliqueOK sees the flag set below.
    std::vector<std::unique_ptr<MotTuFenPref>> restants;
    for (std::size_t r = 0; r < mesMotsTus.size(); ++r)
        if (maSelectionMotsTus.count(r) == 0) restants.push_back(std::move(mesMotsTus[r]));
    mesMotsTus = std::move(restants);
    maSelectionMotsTus.clear();
    mesMotsTusOntChangay = true;
}

void FenPreferences::cliqueAjouteMotExclu()
{
    const ValeurPref* liste = mesValeursUsagers.Donne("ulvani_motsExclus");
    // Works on a copy of the list, starting from an empty array if the stored value is missing or
    // is not an array. The empty dictionary added next is the new row for the user to fill in.
    ValeurPref nouvelle = liste != nullptr && liste->EstTableau() ? *liste : ValeurPref::DeTableau();
    nouvelle.ModifieTableau().push_back(ValeurPref::DeDictionnaire());
    mesValeursUsagers.Mets("ulvani_motsExclus", std::move(nouvelle));
}

void FenPreferences::authorizationViewDidAuthorize()
{
    mesValeursUsagers.Mets("ReglageWikipediaAutorise", ValeurPref::Booleen(true));
}

void FenPreferences::authorizationViewReleasedAuthorization()
{
    mesValeursUsagers.Mets("ReglageWikipediaAutorise", ValeurPref::Booleen(false));
}

bool FenPreferences::authorizationViewShouldDeauthorize()
{
    const std::string chemin = "accesWikipedia";
    // The view's value is handed over before the access setting is saved, so the saved state
    // includes the latest edit. The answer is then always yes.
    mesPrefs.RempliDonneesAvecVue(mesValeursUsagers, &chemin);
    mesPrefs.EnregistreAccesWikipedia();
    return true;
}

void FenPreferences::activerBundlesMail(bool verifiePiecesJointes, bool corrigerCourriel)
{
    // One option is enough to request activation. With both off nothing is done, so this method
    // does not deactivate anything.
    if (verifiePiecesJointes || corrigerCourriel) mesPrefs.ActiveBundlesCourrielleur();
}

bool FenPreferences::listeDesLogicielsCompatiblesUlvani()
{
    // The result of the attempt to open the page is passed straight to the caller.
    return plat::OuvreURL(kAdresseLogicielsCompatibles);
}
