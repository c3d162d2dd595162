/*
 * Binds the settings to the user's preferences domain through a tree of PrefItem objects that tie
 * keys to the addresses of members. The constructor's order matters: MetsValeursParDefaut looks
 * for the registered fonts and colours, and LisPrefs needs both the context and the tree. Reading,
 * writing and the exchanges with the preferences window go through this same tree, so a field
 * without an item takes part in none of them. Fonts and highlight colours live in monInterface,
 * with fallbacks when no default can be decoded. The engine version keeps a smaller tree and
 * registers no defaults.
 */
#include "settings/PrefsMacCocoa.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "base/io/DossierPreferences.h"
#include "base/text/ServiceAlertes.h"
#include "settings/Appli.h"

using plat::ValeurPref;

namespace {

// The stored message "Impossible d’écrire les préférences.".
constexpr int kMessageEcriturePrefs = 24;

// Indexed by font number, in the order of monInterface.polices. Each string spells the path of
// that font in the tree, as in preferences, interfaceGenerale and policeGuides joined by
// underscores, so the names here and in ConstruisArbre have to agree.
const char* const kClesPolices[4] = {
    "preferences_interfaceGenerale_policeDictionnairesLing",
    "preferences_interfaceGenerale_policeDictionnairesMetaLing",
    "preferences_interfaceGenerale_policeGuides",
    "preferences_interfaceGenerale_policeCorrecteur",
};
const char* const kCleCouleurSurlignes = "preferences_interfaceGenerale_couleurSurlignes";
const char* const kCleCouleurSurlignesSecondaires = "preferences_interfaceGenerale_couleurSurlignesSecondaires";

std::string NomUtilisateur()
{
    // sysconf answers -1 when the system sets no limit, hence the 16384 bytes used instead.
    // getpwuid_r puts its strings in tampon, so the name is copied into the returned string before
    // the buffer goes; a failed call or a user without an entry gives an empty name.
    long taille = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> tampon(taille > 0 ? static_cast<std::size_t>(taille) : 16384);
    passwd pw{};
    passwd* trouve = nullptr;
    if (::getpwuid_r(::getuid(), &pw, tampon.data(), tampon.size(), &trouve) == 0 && trouve != nullptr &&
        trouve->pw_name != nullptr)
        return trouve->pw_name;
    return std::string();
}

std::string DossierOuDefaut(const std::string& dossier)
{
    return dossier.empty() ? DonneCheminDossierPreferences() : dossier;
}

using Items = PrefItem::Items;

std::unique_ptr<PrefItem> Drapeau(const char* cle, std::uint8_t& membre)
{
    return PrefItem::Valeur(cle, &membre, PrefItem::kDrapeau);
}

// The width comes from the member's own type: 1 for demarrage, 2 for repetitionsEmpan, 4 for
// ouvrage. Drapeau, in contrast, binds to one-byte members only, so a wider field given to it does
// not compile.
template <class T>
std::unique_ptr<PrefItem> Entier(const char* cle, T& membre)
{
    return PrefItem::Valeur(cle, &membre, PrefItem::kEntier, static_cast<int>(sizeof(T)));
}

// Moves the items in one by one because a unique_ptr cannot be copied out of a braced initializer
// list. The fold over the comma runs left to right, so the items keep the order of the arguments.
template <class... A>
Items Items_(std::unique_ptr<A>... items)
{
    Items liste;
    (liste.push_back(std::move(items)), ...);
    return liste;
}

// Every field of the corrector settings block, as 1-byte integers: the
// three-state codes need more than a flag, and an integer reads a stored
// boolean as well.
Items ArbreReglages(_Reglages& r)
{
// The field name serves as the stored key too: E(auteur, region) becomes Entier("region",
// r.auteur.region). Renaming a field of the block therefore renames its key, and a value stored
// under the old one would no longer be found.
#define E(s, f) Entier(#f, r.s.f)
#define T(s, f) PrefItem::Valeur(#f, r.s.f, PrefItem::kTexte, kTailleBalise)
    // The items keep addresses inside r, which must outlive the tree. Assigning a whole new block
    // to mesReglages is fine, since its fields stay where they are.
    Items groupes;
    groupes.push_back(PrefItem::Groupe(
        "general", Items_(E(general, retourDeChariotEstFinDePhrase), E(general, retourDeChariotEstFinDeParagraphe),
                          E(general, filtreDesDetections))));
    groupes.push_back(PrefItem::Groupe(
        "tolerances",
        Items_(E(tolerances, tolere2emePour2e), E(tolerances, tolereNonFeminisationDesTitres),
               E(tolerances, tolereNeManquant), E(tolerances, tolereSMTelQuel), E(tolerances, tolereInterroAffirm),
               E(tolerances, tolereSymboleDegre), E(tolerances, tolereOEspagnol))));
    groupes.push_back(PrefItem::Groupe(
        "balises", Items_(E(balises, exclureTexteEntreBalises), T(balises, baliseOuvrante), T(balises, baliseFermante),
                          T(balises, baliseOuvrante2), T(balises, baliseFermante2), T(balises, baliseOuvrante3),
                          T(balises, baliseFermante3), E(balises, exclureTexteReprisCourriel))));
    groupes.push_back(
        PrefItem::Groupe("pronoms", Items_(E(pronoms, genreJe), E(pronoms, genreTu), E(pronoms, genreVous),
                                           E(pronoms, genreNous), E(pronoms, nombreNous), E(pronoms, nombreVous))));
    groupes.push_back(
        PrefItem::Groupe("auteur", Items_(E(auteur, nonFrancophone), E(auteur, habilete), E(auteur, region))));
    groupes.push_back(PrefItem::Groupe(
        "regionalismes",
        Items_(E(regionalismes, alerterRegionalismes), E(regionalismes, alerterBelgique),
               E(regionalismes, alerterFrance), E(regionalismes, alerterQuebec), E(regionalismes, alerterSuisse),
               E(regionalismes, alerterAntilles), E(regionalismes, alerterAutres))));
    groupes.push_back(PrefItem::Groupe(
        "niveaux",
        Items_(E(niveaux, alerterNiveauxDeLangue), E(niveaux, alerterLitteraires), E(niveaux, alerterFamiliers),
               E(niveaux, alerterVulgaires), E(niveaux, alerterArgotiques), E(niveaux, alerterArchaiques))));
    groupes.push_back(PrefItem::Groupe(
        "confusions",
        Items_(E(confusions, alerterConfusions), E(confusions, alerterHomonymes), E(confusions, alerterParonymes),
               E(confusions, alerterSemantiques), E(confusions, alerterDiverses), E(confusions, alerterMotsRares))));
    groupes.push_back(
        PrefItem::Groupe("expressionsAnglaises",
                         Items_(E(expressionsAnglaises, alerterAnglicismes),
                                E(expressionsAnglaises, remplacerAnglicismes), E(expressionsAnglaises, alerterCalques),
                                E(expressionsAnglaises, remplacerCalques), E(expressionsAnglaises, alerterFauxAmis))));
    groupes.push_back(PrefItem::Groupe(
        "ponctuation", Items_(E(ponctuation, alerterVirgulesManquantes), E(ponctuation, alerterVirguleDevantMaisOuCar),
                              E(ponctuation, aleterVirguleDesNosDePorte))));
    groupes.push_back(PrefItem::Groupe(
        "guillemets", Items_(E(guillemets, alerterGuillemets), E(guillemets, appliquerNorme),
                             E(guillemets, tolererGuillemetsFrancais), E(guillemets, tolererGuillemetsAnglais),
                             E(guillemets, tolererGuillemetsAnglaisSimples), E(guillemets, tolererGuillemetsDroits),
                             E(guillemets, alerterGuillemetsMalJumeles))));
    groupes.push_back(PrefItem::Groupe(
        "majuscules",
        Items_(E(majuscules, alerterMotsInconnus), E(majuscules, alerterMotsInconnusEnMajusculePremiereFois),
               E(majuscules, alerterMajusculesFacultatives), E(majuscules, alerterGentiles),
               E(majuscules, tolererMajusculesNonAccentuees), E(majuscules, tolererMajusculesApresDeuxPoints),
               E(majuscules, tolererMajusculesInhabituelles), E(majuscules, proposerDicoPerso))));
    groupes.push_back(PrefItem::Groupe(
        "espacements",
        Items_(E(espacements, corrigerEspacesSuperflues), E(espacements, corrigerEspacesSignesPonctuation),
               E(espacements, corrigerEspacesSignesPonctuationParPaire), E(espacements, corrigerEspacesAutres),
               E(espacements, espaceAvantPointVirgule), E(espacements, espaceAvantPourcentage),
               E(espacements, espaceAvantNumeraires), E(espacements, espaceAvantUnitesDeMesure),
               E(espacements, espaceNombreDe4Chiffres), E(espacements, espaceTriades), E(espacements, espacePrenomNom),
               E(espacements, espaceMmeNP), E(espacements, espaceJourMois), E(espacements, espaceMoisAnnee),
               E(espacements, espaceApposNum), E(espacements, espaceAvantDeuxPoints),
               E(espacements, espaceApresDeuxPoints), E(espacements, espaceAvantPointsExclEtInterr),
               E(espacements, espaceApresPointsExclEtInterr), E(espacements, espaceApresPointFinal),
               E(espacements, espaceCrochets), E(espacements, espaceParentheses),
               E(espacements, espaceGuillemetsFrancais), E(espacements, espaceGuillemetsDroits),
               E(espacements, espaceGuillemetsAnglais), E(espacements, espaceGuillemetsAngSimples),
               E(espacements, espaceTirets))));
    groupes.push_back(PrefItem::Groupe("typographie", Items_(E(typographie, tirets), E(typographie, exigerTiret))));
    groupes.push_back(PrefItem::Groupe("motsTus", Items_(E(motsTus, marquerMotsIgnores))));
    groupes.push_back(PrefItem::Groupe("rectification", Items_(E(rectification, choixRectificationOrthographe),
                                                               E(rectification, choixAmbiguiteRectification))));
    groupes.push_back(PrefItem::Groupe("elision", Items_(E(elision, choixElisionLorsque))));
    groupes.push_back(PrefItem::Groupe(
        "inconvenants",
        Items_(E(inconvenants, alerterInconvenants), E(inconvenants, alerterJuron), E(inconvenants, alerterScato),
               E(inconvenants, alerterSexuel), E(inconvenants, alerterViolent))));
    groupes.push_back(PrefItem::Groupe(
        "offensants",
        Items_(E(offensants, alerterOffensants), E(offensants, alerterSexiste), E(offensants, alerterRaciste),
               E(offensants, alerterInjurieux), E(offensants, alerterMetier), E(offensants, alerterClasseSociale),
               E(offensants, alerterPolitique), E(offensants, alerterHomophobe), E(offensants, alerterPejoratifHumain),
               E(offensants, alerterPejoratifChose))));
    groupes.push_back(Entier("indexDuPanneau", r.indexDuPanneau));
    groupes.push_back(Entier("abreviations", r.abreviations));
    groupes.push_back(Entier("doublerRetoursDeChariot", r.doublerRetoursDeChariot));
#undef E
#undef T
    return groupes;
}

}  // namespace

// Two domains are set up: the user's, named identifiant, and a protected one with a suffix, so
// essai gives essai.secure. An empty dossier or dossierSysteme selects the standard folder. The
// virtual calls in the body run this class's versions, even when a derived object is being built.
PrefsMacCocoa::PrefsMacCocoa(const std::string& identifiant, const std::string& dossier,
                             const std::string& dossierSysteme, bool versionMoteur)
    : maVersionMoteur(versionMoteur),
      mesPreferences(identifiant, DossierOuDefaut(dossier)),
      monDomaineProtege(identifiant + ".secure",
                        dossierSysteme.empty() ? plat::DossierPreferencesSysteme() : dossierSysteme, true)
{
    monContexte.preferences = &mesPreferences;
    monContexte.domaineProtege = &monDomaineProtege;
    monContexte.nomUtilisateur = NomUtilisateur();
    // Both steps come before any reading: ChargePoliceDefaut and ChargeCouleursDefaut look for the
    // registered defaults, and LisPrefs must find the bibliotheque dictionary already migrated.
    if (!maVersionMoteur) {
        EnregistreDefauts();
        MigreBibliotheque();
    }
    // The members get their defaults before the reading, whose values then go over them; the tree
    // must exist by then, since LisPrefs walks mesItemsPrefs.
    MetsValeursParDefaut();
    ConstruisArbre();
    LisPrefs();
    ActiveBundlesCourrielleur();
}

PrefsMacCocoa::~PrefsMacCocoa() = default;

// Fonts and colours are registered in archived form, the one that ChargePoliceDefaut and
// ChargeCouleursDefaut decode. The same values stand there as fallbacks, so a new default has to
// be changed in both places.
void PrefsMacCocoa::EnregistreDefauts()
{
    const int taille = DonneTaillePoliceDefaut();
    const Police texte{"Cochin", static_cast<double>(taille)};
    const Police liste{"Lucida Grande", static_cast<double>(taille)};
    mesPreferences.EnregistreDefaut(kCleCouleurSurlignes,
                                    ValeurPref::Donnees(ArchiveCouleur({1, 1, 0.61176470588, 1, true})));
    mesPreferences.EnregistreDefaut(kCleCouleurSurlignesSecondaires,
                                    ValeurPref::Donnees(ArchiveCouleur({1, 0.7843, 0.3529, 1, true})));
    mesPreferences.EnregistreDefaut(kClesPolices[0], ValeurPref::Donnees(ArchivePolice(texte)));
    mesPreferences.EnregistreDefaut(kClesPolices[2], ValeurPref::Donnees(ArchivePolice(texte)));
    mesPreferences.EnregistreDefaut(kClesPolices[1], ValeurPref::Donnees(ArchivePolice(liste)));
    mesPreferences.EnregistreDefaut(kClesPolices[3], ValeurPref::Donnees(ArchivePolice(liste)));
}

void PrefsMacCocoa::MigreBibliotheque()
{
    const ValeurPref* bibliotheque = mesPreferences.DonneValeurUtilisateur("bibliotheque");
    // modulateurAccents marks a dictionary still to migrate: once it is gone, later runs return
    // here. The two other keys alone do not start the migration.
    if (bibliotheque == nullptr || bibliotheque->Cherche("modulateurAccents") == nullptr) return;
    // The value found is const, so the keys are removed from a copy, which then replaces the whole
    // dictionary; its other entries, such as mot and ouvrage, are kept.
    ValeurPref copie = *bibliotheque;
    for (const char* cle : {"modulateurAccents", "modulateurFlexions", "modulateurNonAlphaNum"})
        copie.ModifieDictionnaire().erase(cle);
    mesPreferences.Mets("bibliotheque", std::move(copie));
}

void PrefsMacCocoa::ChargePoliceDefaut(int index)
{
    const ValeurPref* v = mesPreferences.DonneDefaut(kClesPolices[index]);
    // Decoding goes into a local, so a failed attempt cannot leave half a font in monInterface.
    // The fallback also serves the engine version, where EnregistreDefauts is not called: index 2
    // then gives Cochin and index 3 Lucida Grande, both at 12. The index must be 0 to 3; the
    // callers see to it.
    Police police;
    if (v != nullptr && v->EstDonnees() && DesarchivePolice(v->DonneDonnees(), police))
        monInterface.polices[index] = police;
    else
        monInterface.polices[index] = {index == 0 || index == 2 ? "Cochin" : "Lucida Grande",
                                       static_cast<double>(DonneTaillePoliceDefaut())};
}

void PrefsMacCocoa::ChargeCouleursDefaut()
{
    const struct {
        const char* cle;
        CouleurRVBA* couleur;
        CouleurRVBA secours;
    } couleurs[] = {
        {kCleCouleurSurlignes, &monInterface.couleurSurlignes, {1, 1, 0.61176470588, 1, true}},
        {kCleCouleurSurlignesSecondaires, &monInterface.couleurSurlignesSecondaires, {1, 0.7843, 0.3529, 1, true}},
    };
    // Here the decoding writes straight into the interface colour, so on failure secours replaces
    // the whole of it, whatever was already written.
    for (const auto& c : couleurs) {
        const ValeurPref* v = mesPreferences.DonneDefaut(c.cle);
        if (v == nullptr || !v->EstDonnees() || !DesarchiveCouleur(v->DonneDonnees(), *c.couleur))
            *c.couleur = c.secours;
    }
}

void PrefsMacCocoa::MetsValeursParDefaut()
{
    // monInterface is unknown to the base class, so its fonts and colours are reset here and the
    // base then resets the rest. All of it changes in place, which keeps the tree's addresses
    // valid.
    for (int index : {0, 1, 3, 2}) ChargePoliceDefaut(index);
    ChargeCouleursDefaut();
    Prefs::MetsValeursParDefaut();
}

void PrefsMacCocoa::ConstruisArbre()
{
    // Clearing first lets the method run again without doubling the items. The items keep
    // addresses of this object's members, so a setting added to the class is neither read nor
    // written until it has an item here.
    Items& items = mesItemsPrefs;
    items.clear();
    items.push_back(PrefItem::Groupe("reglages", ArbreReglages(mesReglages)));
    // Both sets share one group, so the prefix keeps their keys apart: afficherAlertes exists in
    // each.
    items.push_back(PrefItem::Groupe(
        "reglagesRapides", Items_(Drapeau("documents.afficherAlertesTypographie", documents.afficherAlertesTypographie),
                                  Drapeau("documents.afficherAlertes", documents.afficherAlertes),
                                  Drapeau("documents.afficherAmbiguites", documents.afficherAmbiguites),
                                  Drapeau("documents.afficherHiatus", documents.afficherHiatus),
                                  Drapeau("courriels.afficherAlertesTypographie", courriels.afficherAlertesTypographie),
                                  Drapeau("courriels.afficherAlertes", courriels.afficherAlertes),
                                  Drapeau("courriels.afficherAmbiguites", courriels.afficherAmbiguites),
                                  Drapeau("courriels.afficherHiatus", courriels.afficherHiatus))));
    // Without these items, the members of an engine version keep what MetsValeursParDefaut gave
    // them, for instance demarrage 1 and delaiTooltip 2.
    if (!maVersionMoteur) {
        InterfaceGenerale& g = monInterface;
        items.push_back(PrefItem::Groupe(
            "preferences",
            Items_(PrefItem::Groupe(
                       "interfaceGenerale",
                       Items_(Drapeau("alerteSonoreSurMotInconnu", alerteSonoreSurMotInconnu),
                              Drapeau("imprimeSurlignesNoirBlanc", imprimeSurlignesNoirBlanc),
                              PrefItem::Valeur("couleurSurlignes", &g.couleurSurlignes, PrefItem::kCouleur),
                              PrefItem::Valeur("couleurSurlignesSecondaires", &g.couleurSurlignesSecondaires,
                                               PrefItem::kCouleur),
                              Entier("couleurSoulignes", couleurSoulignes), Entier("delaiTooltip", delaiTooltip),
                              PrefItem::Valeur("policeDictionnairesLing", &g.polices[0], PrefItem::kPolice),
                              PrefItem::Valeur("policeDictionnairesMetaLing", &g.polices[1], PrefItem::kPolice),
                              PrefItem::Valeur("policeGuides", &g.polices[2], PrefItem::kPolice),
                              PrefItem::Valeur("policeCorrecteur", &g.polices[3], PrefItem::kPolice))),
                   PrefItem::Groupe("interfaceCorrecteur",
                                    Items_(Drapeau("detectionsMultiples", detectionsMultiples),
                                           PrefItem::Valeur("couleurSurligneTemporaireListe",
                                                            &couleurSurligneTemporaireListe, PrefItem::kCouleur),
                                           Entier("couleurCorrigesListe", couleurCorrigesListe))),
                   PrefItem::Groupe("fenetres",
                                    Items_(Drapeau("fermeSurRemplace", fermeSurRemplace),
                                           Drapeau("fermeSurCorrecteur", fermeSurCorrecteur),
                                           Drapeau("multiCorr", multiCorr), Entier("demarrage", demarrage))))));
    }
    _ReglagesPrisme& p = mesReglagesPrisme;
    items.push_back(PrefItem::Groupe(
        "reglagesPrisme",
        Items_(Entier("repetitionsEmpan", p.repetitionsEmpan), Entier("longueurPhrases", p.longueurPhrases),
               Entier("sensibiliteSemantique", p.sensibiliteSemantique),
               Entier("sensibiliteMotsRares", p.sensibiliteMotsRares),
               Drapeau("repetitionsFamille", p.repetitionsFamille), Drapeau("phrVerbeNonPrinc", p.phrVerbeNonPrinc),
               Drapeau("sigles", p.sigles), Drapeau("argent", p.argent), Drapeau("pourcentages", p.pourcentages),
               Drapeau("quantitesPrecises", p.quantitesPrecises), Drapeau("quantitesFloues", p.quantitesFloues),
               Drapeau("quandDates", p.quandDates), Drapeau("quandDeictiques", p.quandDeictiques),
               Drapeau("quandAutres", p.quandAutres), Drapeau("coordonnees", p.coordonnees),
               Drapeau("nomsDeLieux", p.nomsDeLieux), Drapeau("ouDeictiques", p.ouDeictiques),
               Drapeau("ouAutres", p.ouAutres), Drapeau("motEntier", p.motEntier),
               Drapeau("respecterCasse", p.respecterCasse), Drapeau("flexions", p.flexions),
               Drapeau("mesures", p.mesures), Drapeau("exclureCitRepetitions", p.exclureCitRepetitions),
               Drapeau("exclureCitVerbesTernes", p.exclureCitVerbesTernes),
               Drapeau("exclureCitTournuresPassives", p.exclureCitTournuresPassives),
               Drapeau("exclureCitTournuresNegatives", p.exclureCitTournuresNegatives),
               Drapeau("exclureCitTournuresImpersonnelles", p.exclureCitTournuresImpersonnelles),
               Drapeau("exclureCitTournuresParticipiales", p.exclureCitTournuresParticipiales),
               Drapeau("exclureCitLocuteurs", p.exclureCitLocuteurs))));
    items.push_back(
        PrefItem::Groupe("guides", Items_(Drapeau("estSurRecherche", estSurRecherche),
                                          PrefItem::Valeur("mot", motGuides, PrefItem::kTexte, kTailleMotPrefs),
                                          Entier("numeroDeLArticle", numeroDeLArticle))));
    items.push_back(PrefItem::Groupe(
        "bibliotheque", Items_(PrefItem::Valeur("mot", motDictionnaires, PrefItem::kTexte, kTailleMotPrefs),
                               Entier("ouvrage", ouvrage))));
    items.push_back(
        PrefItem::Groupe("prefsAlertes", Items_(Drapeau("nePlusAlerterCopierFermer", nePlusAlerterCopierFermer))));
    items.push_back(
        PrefItem::Groupe("favoris", Items_(PrefItem::Valeur("filtresFavoris", &filtresFavoris, PrefItem::kVecteur),
                                           PrefItem::Valeur("reglesFavorites", &reglesFavorites, PrefItem::kVecteur))));
    // motsExclus is a list of objects rather than a fixed field: the nested item describes one
    // element and has no address of its own, since the strings exist only once the list is filled.
    items.push_back(PrefItem::Groupe(
        "ulvani", Items_(Drapeau("detectePiecesJointesManquantes", detectePiecesJointesManquantes),
                         Drapeau("correctionAutomatiqueCourriel", correctionAutomatiqueCourriel),
                         PrefItem::AvecElement("motsExclus", &motsExclus, PrefItem::kListe,
                                               PrefItem::Valeur("objet", nullptr, PrefItem::kUniChaine)))));
    // Also absent from the engine version, where Item therefore answers null for accesWikipedia
    // and EnregistreAccesWikipedia does nothing.
    if (!maVersionMoteur) {
        items.push_back(
            PrefItem::AvecFils("accesWikipedia", &accesWikipedia, PrefItem::kAccesWikipedia,
                               Items_(Entier("accesPermis", accesWikipedia.accesPermis),
                                      Entier("filtrerContenuAdulte", accesWikipedia.filtrerContenuAdulte))));
        items.push_back(PrefItem::Valeur("choixFiltres", &choixFiltres, PrefItem::kEnsemble));
        items.push_back(PrefItem::Valeur("sousPrismesChoisis", &sousPrismesChoisis, PrefItem::kEnsemble));
    }
}

// Looks among the top-level items only: reglages is found, a nested key such as demarrage is not.
// The pointer stays owned by the tree and is valid until ConstruisArbre runs again.
PrefItem* PrefsMacCocoa::Item(const std::string& cle)
{
    for (auto& item : mesItemsPrefs)
        if (item->Cle() == cle) return item.get();
    return nullptr;
}

void PrefsMacCocoa::AppliqueReglagesPredefinis(std::uint16_t niveau)
{
    if (mesValeursFenetre == nullptr) {
        Prefs::AppliqueReglagesPredefinis(niveau);
        return;
    }
    _Reglages copie = mesReglages;
    // The values shown in the window may differ from mesReglages, so they are laid over the copy
    // before the predefined set; those that the set leaves alone are kept. The result then goes
    // back to the window, which shows the set being applied.
    ReglagesSelonVue(*mesValeursFenetre, copie);
    AppliqueJeuPredefini(copie, niveau);
    VueSelonReglages(*mesValeursFenetre, copie);
    ChangeReglages(copie, false);
    AppliqueChangements();
}

bool PrefsMacCocoa::LisPrefs()
{
    const bool lu = PrefItem::LisPrefs(mesItemsPrefs, monContexte);
    // Validation follows whatever the reading answers, because a stored value can be out of range:
    // a demarrage of 3 read from the preferences becomes 1. The answer returned is that of the
    // reading alone.
    ValideReglages();
    return lu;
}

bool PrefsMacCocoa::EcrisPrefs()
{
    return PrefItem::EcrisPrefs(mesItemsPrefs, monContexte);
}

void PrefsMacCocoa::EcrisPrefsOuAlerte()
{
    if (!EcrisPrefs()) MessageAlerte(TypesDialogue::kNiveauAvertissement, kMessageEcriturePrefs, -1);
}

void PrefsMacCocoa::EnregistreAccesWikipedia()
{
    if (PrefItem* item = Item("accesWikipedia")) item->DonneValeur(monContexte);
}

void PrefsMacCocoa::ActiveBundlesCourrielleur() {}

UniChaine PrefsMacCocoa::DonneCouleurSurlignesHex()
{
    if (!monInterface.couleurSurlignes.definie) ChargeCouleursDefaut();
    const CouleurRVBA& c = monInterface.couleurSurlignes;
    char texte[8];
    // Each component is cut, not rounded: 1 gives 255, or ff, and 0.61176470588 times 255 falls
    // just under 156, so 155, or 9b, hence ffff9b for the default. The mask keeps each part to two
    // digits, so six digits and the terminator fit in the 8 characters.
    std::snprintf(texte, sizeof texte, "%02x%02x%02x", static_cast<unsigned>(c.rouge * 255) & 0xFF,
                  static_cast<unsigned>(c.vert * 255) & 0xFF, static_cast<unsigned>(c.bleu * 255) & 0xFF);
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

UniChaine PrefsMacCocoa::DonneNomPolice(std::uint8_t index)
{
    // polices has entries 0 to 3, so a larger index must stop before the array is read;
    // DonneTaillePolice answers the default size in that case. A font still undefined is loaded
    // from its default and stays in monInterface.
    if (index > 3) return UniChaine();
    if (!monInterface.polices[index].EstDefinie()) ChargePoliceDefaut(index);
    return UniChaine(monInterface.polices[index].famille.c_str(), UniChaine::kCodageUTF8);
}

int PrefsMacCocoa::DonneTaillePolice(std::uint8_t index)
{
    if (index > 3) return DonneTaillePoliceDefaut();
    if (!monInterface.polices[index].EstDefinie()) ChargePoliceDefaut(index);
    return static_cast<int>(monInterface.polices[index].taille);
}

bool PrefsMacCocoa::ReglagesExistent() const
{
    // Asks for the user's own value and not for a registered default, so the answer tells whether
    // the user's preferences hold a settings group.
    return mesPreferences.DonneValeurUtilisateur("reglages") != nullptr;
}

InterfaceGenerale PrefsMacCocoa::DonneInterface() const
{
    InterfaceGenerale copie = monInterface;
    // The tree reads couleurSoulignes into the member of Prefs, not into monInterface; without
    // this line, two copies given to CompareInterface could hide a change of underlining.
    copie.couleurSoulignes = couleurSoulignes;
    return copie;
}

void PrefsMacCocoa::CompareInterface(const InterfaceGenerale& ancien, const InterfaceGenerale& nouveau)
{
    bool polices = false;
    // One differing font is enough to set the flag for all four. The application is told which
    // kinds to apply again: a change of colour alone passes false, true, false, and no difference
    // at all makes no call.
    for (int i = 0; i < 4; ++i) polices = polices || !(ancien.polices[i] == nouveau.polices[i]);
    const bool couleurs = !(ancien.couleurSurlignes == nouveau.couleurSurlignes) ||
                          !(ancien.couleurSurlignesSecondaires == nouveau.couleurSurlignesSecondaires);
    const bool soulignement = ancien.couleurSoulignes != nouveau.couleurSoulignes;
    Appli* appli = Appli::DonneInstance();
    if ((polices || couleurs || soulignement) && appli != nullptr)
        appli->AppliqueReglagesInterface(polices, couleurs, soulignement);
}

void PrefsMacCocoa::RempliVueAvecDonnees(ValeursPreferences& vue) const
{
    for (const auto& item : mesItemsPrefs) item->RempliVue("", vue);
}

void PrefsMacCocoa::RempliDonneesAvecVue(const ValeursPreferences& vue, const std::string* cheminCle)
{
    // The members are written through the addresses in the tree, and cheminCle is handed to each
    // item as given. Nothing in this method notifies the subscribers or writes the preferences;
    // the caller sees to both.
    for (const auto& item : mesItemsPrefs) item->RempliDonnees("", vue, cheminCle);
}

void PrefsMacCocoa::ReglagesSelonVue(const ValeursPreferences& vue, _Reglages& dest) const
{
    // The items hold addresses inside mesReglages, so that block is given along with dest: the two
    // starting addresses let a field of one be matched with the same field of the other. The other
    // groups are passed over because their members lie outside mesReglages.
    for (const auto& item : mesItemsPrefs)
        if (item->Cle() == "reglages") item->ReglagesSelonVue("", vue, &mesReglages, &dest);
}

void PrefsMacCocoa::VueSelonReglages(ValeursPreferences& vue, const _Reglages& source) const
{
    for (const auto& item : mesItemsPrefs)
        if (item->Cle() == "reglages") item->VueSelonReglages("", vue, &mesReglages, &source);
}

void PrefsMacCocoa::MetsValeursFenetre(ValeursPreferences* vue)
{
    // The window's values are borrowed, not owned. Both pointers must change together, since this
    // class and the items' context each use their own. Null sends AppliqueReglagesPredefinis back
    // to the base version, so it has to be set before the values are destroyed.
    mesValeursFenetre = vue;
    monContexte.valeursFenetre = vue;
}

void PrefsMacCocoa::RelisSiModifie()
{
    const std::string& chemin = mesPreferences.Domaine().Chemin();
    // With no file path there is no date to compare, and the preferences are read again at each
    // call. A file that cannot be examined, for instance one not yet written, leaves the settings
    // as they are.
    if (!chemin.empty()) {
        struct stat etat {};
        if (::stat(chemin.c_str(), &etat) != 0) return;
        const timespec& date = etat.st_mtim;
        // Seconds decide first, nanoseconds when the seconds are equal. After a date of 100 s and
        // 500 ns, the same date or an earlier one returns, while 100 s and 501 ns goes on to the
        // reading.
        if (date.tv_sec < maDerniereDate.tv_sec ||
            (date.tv_sec == maDerniereDate.tv_sec && date.tv_nsec <= maDerniereDate.tv_nsec))
            return;
        maDerniereDate = date;
    }
    // The domain is reloaded before the tree reads from it, and motsExclus is emptied in between
    // so that it holds only what this reading finds. Emptying frees the strings, so a pointer to
    // one must not be kept across this call.
    mesPreferences.Relis();
    motsExclus.EnleveTout();
    LisPrefs();
}
