/*
 * Builds the personal dictionary window, shows what the editing logic sends it and reports the
 * person's actions back. Construis creates the views and wires their callbacks; code that calls
 * the logic tests maLogique first, as it can be null until MetsLogique attaches an editor. Rows
 * live in mesLignes in display order, while the logic counts in its own order, so RangeeLogique
 * and RangeeAffichee translate between them once a column is sorted. monDelegueAttache mutes
 * selection messages while the window changes the list itself. Alerts go through FeuilleAlerte one
 * at a time, and alertDidEnd turns the answer into a call on the logic.
 */
#include "dictionaries/personal/window/FenDicoPerso.h"

#include <algorithm>
#include <mutex>

#include "app/shell/DDialogue.h"
#include "app/shell/DTextView.h"
#include "app/shell/TextesBulles.h"
#include "base/text/UniChaine.h"
#include "controls/FenetreComplements.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/LigneDicoPerso.h"
#include "dictionaries/personal/window/BoutonBulle.h"
#include "dictionaries/personal/window/FenResultatImportation.h"
#include "dictionaries/personal/window/ListeMotPersoToolTipTableView.h"
#include "dictionaries/personal/window/MenuCtxlControle.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"
#include "dictionaries/personal/window/TableViewMotsDeleguay.h"
#include "dictionaries/personal/window/TableViewMotsSource.h"
#include "dictionaries/personal/window/TextFieldNouveauMot.h"
#include "dictionaries/personal/window/TextViewDefinition.h"
#include "platform/strings/Collation.h"
#include "platform/sys/EcritureAtomique.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/Images.h"
#include "platform/ui/NatureControle.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/StockageTexte.h"
#include "platform/ui/VueDefilement.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueScindee.h"

using plat::ui::BoutonDeroulant;
using plat::ui::Controle;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

constexpr double kLargeur = 940;
// The properties panel, right of the word's fields.
constexpr double kGaucheProprietes = 640;
constexpr double kHauteur = 440;
constexpr double kGaucheGraphie = 330;
constexpr double kDroiteGraphie = 628;
// The no-break space as UTF-8: afficheDef removes it from link prefixes, and the add alert puts it
// inside its guillemets.
constexpr char kInsecable[] = "\u00A0";
// The split view of the forms and the definition: its top and bottom in
// the window, the forms' pane height, and the definition's label and text
// in their pane.
constexpr double kHautSplitDef = 80;
constexpr double kBasSplitDef = kHauteur - 52;
constexpr double kHauteurFormes = 59;
constexpr double kHautEtiquetteDef = 2;
constexpr double kHautTexteDef = 24;

// The category pop-up's items, tagged 0 to 7 (categories 1 to 8).
constexpr const char* kCategories[] = {"Adjectif",   "Adverbe",           "Interjection", "Nom commun",
                                       "Nom propre", "Sigle ou acronyme", "Verbe",        "Locution latine"};

// Application messages are asked for by number; the window's texts are UTF-8, so each is
// converted.
std::string Message(int numero)
{
    return DDialogue::MessageStocke(numero).PreteCString(UniChaine::kCodageUTF8);
}

// A push button with its help text (the application's table, entry n).
Controle& AjouteBouton(plat::ui::Vue& vue, Rect cadre, const std::string& titre, const char* identifiant, int aide)
{
    auto& b = vue.AjouteNouvelle<BoutonBulle>(cadre);
    b.MetsTitre(titre);
    b.MetsIdentifiant(identifiant);
    b.MetsBulle(DonneTexteBulle(aide).PreteCString(UniChaine::kCodageUTF8));
    return b;
}

Controle& AjouteControle(plat::ui::Vue& vue, GenreControle genre, Rect cadre, const std::string& titre,
                         const char* identifiant)
{
    auto& c = vue.AjouteNouvelle<Controle>(genre, cadre);
    c.MetsTitre(titre);
    c.MetsIdentifiant(identifiant);
    return c;
}

}  // namespace

FenDicoPerso::FenDicoPerso()
{
    // The state images, known by name before the list draws them.
    static std::once_flag inscrites;
    // The image folder is registered once for the process, however many windows are built.
    std::call_once(inscrites, [] { plat::ui::Images::AjouteDossier(ELVORIN_RESSOURCES_DICO_PERSO); });
    Construis();
    // The results window saves through EnregistreRapport, with this window as the dialog's parent.
    maFenResultat = std::make_unique<FenResultatImportation>();
    maFenResultat->MetsSauvegarde(
        [this](const ResultatImportationDicoU& r) { return EnregistreRapport(r, maFenetre.get()); });
}

void FenDicoPerso::afficheResultatImpBref(const ResultatImportationDicoU& resultat)
{
    // No word added as it was: there is nothing to announce, so no alert.
    if (resultat.DonneNbAjoutsTels() == 0) return;
    const std::string phrase = UniChaine(resultat.DonnePhraseAjouts(true).c_str(), UniChaine::kCodageMacRoman)
                                   .PreteCString(UniChaine::kCodageUTF8);
    FeuilleAlerte(phrase, "", {"OK"}, 0);
}

void FenDicoPerso::afficheResultatImp(const ResultatImportationDicoU& resultat)
{
    // The report is dropped when a sheet or an earlier report is already up.
    if (maFeuilleOuverte || maFenResultat->EstMontree()) return;
    maFenResultat->rempliAvecResultat(resultat);
    maFenResultat->Montre(*maFenetre);
}

void FenDicoPerso::afficheResultat(const ResultatImportationDicoU& resultat)
{
    // The two counts together cover each kept line, so one refused or modified line is enough for
    // the full report: 10 plain additions give the short sentence, 10 and 1 modified give the
    // window.
    if (resultat.DonneNbNonAjoutes() + resultat.DonneNbModifies() > 0)
        afficheResultatImp(resultat);
    else
        afficheResultatImpBref(resultat);
}

std::optional<std::string> FenDicoPerso::demandeFichierEtCodage(bool pourEnregistrer)
{
    plat::ui::PanneauFichier::Demande d;
    d.sorte = pourEnregistrer ? plat::ui::PanneauFichier::Sorte::Enregistrer : plat::ui::PanneauFichier::Sorte::Ouvrir;
    if (pourEnregistrer) d.nom = "Dictionnaire personnel.txt";
    // Text files: the export written as one, the import read from one.
    d.types = pourEnregistrer ? std::vector<std::string>{"txt"} : std::vector<std::string>{"txt", "text"};
    d.parent = maFenetre.get();
    return plat::ui::PanneauFichier::LanceModal(d);
}

void FenDicoPerso::rafraichisAttributs(bool montres)
{
    // Hides the whole properties view, with its options and the four forms.
    maVueOptionCategorie->MetsCachee(!montres);
}

bool FenDicoPerso::EnregistreRapport(const ResultatImportationDicoU& resultat, plat::ui::Fenetre* parent)
{
    plat::ui::PanneauFichier::Demande d;
    d.sorte = plat::ui::PanneauFichier::Sorte::Enregistrer;
    d.nom = "Dictionnaire personnel.txt";
    d.types = {"txt"};
    d.parent = parent;
    const std::optional<std::string> chemin = plat::ui::PanneauFichier::LanceModal(d);
    if (!chemin) return false;
    // The report is Mac Roman; it is written as UTF-8, and atomically, so a failed write does not
    // leave half a file at that path. False stands for a cancel as well as for a failed write.
    const std::string texte = UniChaine(resultat.DonneTexteRapport().c_str(), UniChaine::kCodageMacRoman)
                                  .PreteCString(UniChaine::kCodageUTF8);
    return plat::EcrisFichierAtomique(*chemin, texte);
}

// Unhooks the callbacks before any member goes: they capture this or lead to members about to be
// destroyed. Hiding comes last, so that it can no longer call windowWillClose or the selection
// handler.
FenDicoPerso::~FenDicoPerso()
{
    monEnTete->MetsSource(nullptr);
    monSplitViewDef->MetsQuandPlace(nullptr);
    maListeDesMots->MetsQuandSelection(nullptr);
    maListeDesMots->setDataSource(nullptr);
    maListeDesMots->setDelegate(nullptr);
    maFenetre->MetsPeutFermer(nullptr);
    maFenetre->MetsQuandFerme(nullptr);
    if (maFenetre->EstVisible()) maFenetre->Cache();
}

void FenDicoPerso::Construis()
{
    maFenetre = std::make_unique<plat::ui::Fenetre>(Rect{120, 120, kLargeur, kHauteur});
    maFenetre->MetsIdentifiant("DicoPersonnel");
    maFenetre->MetsTitre(AjoutDico::kTitre);
    plat::ui::Vue& contenu = maFenetre->VueContenu();
    monMenuCtxlControle = std::make_unique<MenuCtxlControle>();
    // Captures only this, so the copies given to the fields stay valid after Construis returns.
    const auto menuChamp = [this](TextFieldNouveauMot& c) { return monMenuCtxlControle->pourChamp(c); };

    // The new word and its add button.
    AjouteControle(contenu, GenreControle::Etiquette, Rect{12, 14, 92, 18}, "Nouveau mot :", "etiquetteVedette");
    monEntreeNouvMot = &contenu.AjouteNouvelle<TextFieldNouveauMot>(Rect{104, 12, 300, 22});
    monEntreeNouvMot->MetsIdentifiant("monEntreeNouvMot");
    monEntreeNouvMot->MetsMenuContextuel(menuChamp);
    // Each edit lets the logic decide whether the word can be added, and moves the bold title to
    // the add button until editing ends.
    monEntreeNouvMot->MetsQuandChange([this] {
        if (maLogique != nullptr) maLogique->MajBoutonAjouter();
        montreBoutonAjouterEnGras(true);
    });
    monEntreeNouvMot->MetsQuandFinEdition([this] { montreBoutonAjouterEnGras(false); });
    // The field's action and the button run the same command.
    monEntreeNouvMot->MetsAction([this](Controle&) { AjouterNouveauMot(); });
    monBoutonAjouter = &AjouteBouton(contenu, Rect{412, 10, 100, 26}, "Ajouter", "monBoutonAjouter", 37);
    monBoutonAjouter->MetsAction([this](Controle&) { AjouterNouveauMot(); });
    // Disabled until the logic enables it.
    monBoutonAjouter->MetsActif(false);

    // The list: its columns' header, and the rows in a scroll view under
    // it (the table is as tall as its rows).
    monEnTete =
        &contenu.AjouteNouvelle<plat::ui::VueEnTeteTable>(Rect{12, 48, 300, plat::ui::VueEnTeteTable::kHauteur});
    monEnTete->MetsIdentifiant("enTeteListe");
    auto& defilement = contenu.AjouteNouvelle<plat::ui::VueDefilement>(
        Rect{12, 48 + plat::ui::VueEnTeteTable::kHauteur, 300, kHauteur - 100 - plat::ui::VueEnTeteTable::kHauteur});
    defilement.MetsIdentifiant("defilementListe");
    auto table = std::make_unique<ListeMotPersoToolTipTableView>(Rect{0, 0, 300, 0});
    // The pointer is taken before the move; the scroll view then owns the table.
    maListeDesMots = table.get();
    defilement.MetsVueDocument(std::move(table));
    maListeDesMots->MetsIdentifiant("maListeDesMots");
    maListeDesMots->ajouteColonne(ColonneTable{ListeMotPersoToolTipTableView::kColonneEtat, "", 24, 24, 24});
    maListeDesMots->ajouteColonne(ColonneTable{ListeMotPersoToolTipTableView::kColonneMot, "Mot (0)", 170});
    maListeDesMots->ajouteColonne(ColonneTable{ListeMotPersoToolTipTableView::kColonneCategorie, "Catégorie", 106});
    monTableViewMotsSource = std::make_unique<TableViewMotsSource>(mesLignes);
    monTableViewMotsDeleguay = std::make_unique<TableViewMotsDeleguay>(mesLignes);
    maListeDesMots->setDataSource(monTableViewMotsSource.get());
    maListeDesMots->setDelegate(monTableViewMotsDeleguay.get());
    monEnTete->MetsSource(maListeDesMots);
    // The delegate speaks to the logic, which knows rows by its own order, not by the sorted one.
    monTableViewMotsDeleguay->MetsRangeeLogique([this](long rangee) { return RangeeLogique(rangee); });
    monTableViewMotsDeleguay->MetsQuandClicColonne([this](const std::string& id) { trieSelon(id); });
    // Muted while monDelegueAttache is false, or the window's own changes to the selection would
    // come back to the logic as choices of the person.
    maListeDesMots->MetsQuandSelection([this] {
        if (monDelegueAttache) monTableViewMotsDeleguay->tableViewSelectionDidChange(*maListeDesMots);
    });
    maListeDesMots->MetsBulleCellule([this](long ligne, int colonne) {
        return monTableViewMotsDeleguay->toolTipForTableColumn(*maListeDesMots, colonne, ligne);
    });
    maListeDesMots->MetsImageDeLigne([this](long ligne) {
        // Checked before the cast: a row outside mesLignes, such as -1, gets no image.
        return ligne >= 0 && ligne < static_cast<long>(mesLignes.size())
                   ? mesLignes[static_cast<std::size_t>(ligne)].imageEtat().nom()
                   : std::string();
    });

    // The word's panel.
    AjouteControle(contenu, GenreControle::Etiquette, Rect{kGaucheGraphie, 50, 70, 18},
                   "Catégorie :", "etiquetteCategorie");
    monMenuCategorie = &contenu.AjouteNouvelle<BoutonDeroulant>(Rect{kGaucheGraphie + 74, 46, 200, 24});
    monMenuCategorie->MetsIdentifiant("monMenuCategorie");
    // Added in tag order, so index and tag agree and both are the category minus 1: "Verbe" has
    // tag 6 and is category 7.
    for (long i = 0; i < 8; ++i) monMenuCategorie->AjouteElement(kCategories[i], i);
    monMenuCategorie->MetsAction([this](Controle&) { ChangementCategorie(); });
    monMenuCategorie->MetsActif(false);
    // The word's forms and its definition share the column below the
    // category pop-up in a split view, one above the other: the top pane
    // holds the written form's panel and the lemma, the bottom one the
    // definition's label and text. Dragging the divider up gives a long
    // definition the room the forms do not need (the panel of the four
    // inflected forms is in the properties, not here); the definition's
    // text follows its pane's size, the forms keep theirs. The ground is a
    // light grey over the window's texture, so the two panes read as one
    // area.
    monSplitViewDef = &contenu.AjouteNouvelle<plat::ui::VueScindee>(
        Rect{kGaucheGraphie, kHautSplitDef, kDroiteGraphie - kGaucheGraphie, kBasSplitDef - kHautSplitDef}, false);
    monSplitViewDef->MetsIdentifiant("monSplitViewDef");
    monSplitViewDef->MetsCouleurFond(plat::ui::Couleur{0.94, 0.94, 0.94, 1});
    auto& formes = monSplitViewDef->AjoutePanneau(
        std::make_unique<plat::ui::Vue>(Rect{0, 0, kDroiteGraphie - kGaucheGraphie, kHauteurFormes}));
    formes.MetsIdentifiant("panneauFormes");
    // The definition takes what is left: 388 - 80 - 59 gives 249, less 1 for the divider, 248.
    auto& definition = monSplitViewDef->AjoutePanneau(std::make_unique<plat::ui::Vue>(
        Rect{0, 0, kDroiteGraphie - kGaucheGraphie, kBasSplitDef - kHautSplitDef - kHauteurFormes - 1}));
    definition.MetsIdentifiant("panneauDefinition");
    // The written form's panel: its label and its field.
    monPanneauGraphie = &formes.AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, kDroiteGraphie - kGaucheGraphie, 26});
    monPanneauGraphie->MetsIdentifiant("monPanneauGraphie");
    monEtiquetteGraphie = &AjouteControle(*monPanneauGraphie, GenreControle::Etiquette, Rect{0, 4, 60, 18}, "Graphie",
                                          "monEtiquetteGraphie");
    // The written form: a field the person types in, each change checked.
    maGraphie = &monPanneauGraphie->AjouteNouvelle<TextFieldNouveauMot>(Rect{65, 2, 233, 22});
    maGraphie->MetsIdentifiant("maGraphie");
    maGraphie->MetsMenuContextuel(menuChamp);
    maGraphie->MetsQuandChange([this] {
        if (maLogique != nullptr) maLogique->VerifieGraphie();
    });
    maGraphie->MetsActif(false);
    monEtiquetteFCanon2 = &AjouteControle(formes, GenreControle::Etiquette,
                                          Rect{0, 34, kDroiteGraphie - kGaucheGraphie, 18}, "", "monEtiquetteFCanon2");
    AjouteControle(definition, GenreControle::Etiquette, Rect{0, kHautEtiquetteDef, 120, 18},
                   "Définition :", "etiquetteDefinition");
    monTexteDef = &definition.AjouteNouvelle<TextViewDefinition>(
        Rect{0, kHautTexteDef, kDroiteGraphie - kGaucheGraphie, definition.Cadre().hauteur - kHautTexteDef});
    monTexteDef->MetsIdentifiant("monTexteDef");
    monTexteDef->MetsMenuContextuel([this](TextViewDefinition& t) { return monMenuCtxlControle->pourTexte(t); });
    // The text keeps its distance from the pane's top, under the label: a pane 248 high gives a
    // text 224 high. A pane shorter than 24 would give a negative height, hence the floor at 0.
    monSplitViewDef->MetsQuandPlace([this, &definition] {
        const Rect pane = definition.Cadre();
        monTexteDef->MetsCadre(Rect{0, kHautTexteDef, pane.largeur, std::max(0.0, pane.hauteur - kHautTexteDef)});
    });

    // The properties of the word shown.
    auto& vueProprietes = contenu.AjouteNouvelle<plat::ui::Vue>(Rect{kGaucheProprietes, 46, 288, kHauteur - 100});
    vueProprietes.MetsIdentifiant("maVueOptionCategorie");
    maVueOptionCategorie = &vueProprietes;
    // Built before the lines that use it, MontrePanneauGM among them, which reaches the forms'
    // panel through it.
    mesProprietes = std::make_unique<ProprietesMotsDicoU>(vueProprietes);
    for (int code = 0; code < 4; ++code) mesProprietes->champMorpho(code).MetsMenuContextuel(menuChamp);
    mesProprietes->onActiveLesControles(false);
    MontrePanneauGM(PanneauGM::Graphie);

    // The buttons below.
    monBoutonDupliquer =
        &AjouteBouton(contenu, Rect{12, kHauteur - 38, 100, 26}, "Dupliquer", "monBoutonDupliquer", 38);
    monBoutonDupliquer->MetsAction([this](Controle&) { DupliquerMot(); });
    monBoutonSupprimer =
        &AjouteBouton(contenu, Rect{120, kHauteur - 38, 100, 26}, "Supprimer", "monBoutonSupprimer", 39);
    monBoutonSupprimer->MetsAction([this](Controle&) { SupprimerMot(); });
    monBoutonFermer =
        &AjouteBouton(contenu, Rect{kLargeur - 112, kHauteur - 38, 100, 26}, "Fermer", "monBoutonFermer", 40);
    // Asks for the close instead of hiding the window, so windowShouldClose can still refuse it.
    monBoutonFermer->MetsAction([this](Controle&) { maFenetre->DemandeFermeture(); });
    monBoutonDupliquer->MetsActif(false);
    monBoutonSupprimer->MetsActif(false);
    montreBoutonAjouterEnGras(false);

    maFenetre->MetsFiltreTouches([this](const plat::ui::EvenementClavier& e) { return redirigeTouche(e); });
    // The controls' textured ground, as the other windows of the
    // application have it.
    useITunesTexture(*maFenetre);
    maFenetre->MetsPeutFermer([this] { return windowShouldClose(); });
    maFenetre->MetsQuandFerme([this] { windowWillClose(); });
}

// Called with null when the editor goes; the table's delegate and the properties panel are told
// too, so none of them keeps a pointer to a destroyed editor.
void FenDicoPerso::MetsLogique(AjoutDico* logique)
{
    maLogique = logique;
    monTableViewMotsDeleguay->MetsLogique(logique);
    mesProprietes->MetsLogique(logique);
}

void FenDicoPerso::activeBouton(Controle* bouton, bool actif)
{
    if (bouton != nullptr) bouton->MetsActif(actif);
}

void FenDicoPerso::MetsListeMots(std::vector<MotControlleur> lignes)
{
    // Detached: the rebuilt list's selection reaches no one.
    monDelegueAttache = false;
    mesLignes = std::move(lignes);
    // Old row numbers mean nothing in the new list, so the selection is cleared, the current sort
    // applied, then the table reloaded. The column's word count is left to ajusteEnTeteColonne.
    maListeDesMots->DeselectionneTout();
    AppliqueTri();
    maListeDesMots->reloadData();
    monDelegueAttache = true;
}

void FenDicoPerso::trieSelon(const std::string& identifiant)
{
    if (identifiant != ListeMotPersoToolTipTableView::kColonneMot &&
        identifiant != ListeMotPersoToolTipTableView::kColonneCategorie &&
        identifiant != ListeMotPersoToolTipTableView::kColonneEtat)
        return;
    // A second click on the same column reverses the order; another column starts ascending.
    // Clicking Mot, Mot, Catégorie gives ascending, descending, ascending.
    monTriAscendant = identifiant == monTriColonne ? !monTriAscendant : true;
    monTriColonne = identifiant;
    // The same words selected after the sort, the last one last.
    std::vector<std::int32_t> choisis;
    // Rows are about to move, so the choice is remembered by noInsertion. The last chosen row is
    // kept apart and appended at the end, to become the last chosen again.
    for (long l : maListeDesMots->LignesChoisies())
        if (l != maListeDesMots->LigneChoisie() && l < static_cast<long>(mesLignes.size()))
            choisis.push_back(mesLignes[static_cast<std::size_t>(l)].noInsertion());
    const long derniere = maListeDesMots->LigneChoisie();
    if (derniere >= 0 && derniere < static_cast<long>(mesLignes.size()))
        choisis.push_back(mesLignes[static_cast<std::size_t>(derniere)].noInsertion());
    monDelegueAttache = false;
    AppliqueTri();
    maListeDesMots->reloadData();
    maListeDesMots->DeselectionneTout();
    // Each word is looked for at its new place; true adds it to the selection instead of replacing
    // it.
    for (std::int32_t n : choisis) {
        for (std::size_t i = 0; i < mesLignes.size(); ++i)
            if (mesLignes[i].noInsertion() == n) {
                maListeDesMots->SelectionneLigne(static_cast<long>(i), true);
                break;
            }
    }
    monDelegueAttache = true;
    monEnTete->MetsBesoinAffichage();
}

void FenDicoPerso::AppliqueTri()
{
    // Only the sorted column shows a mark: 1 ascending, -1 descending, 0 for the others.
    for (const char* id : {ListeMotPersoToolTipTableView::kColonneMot, ListeMotPersoToolTipTableView::kColonneCategorie,
                           ListeMotPersoToolTipTableView::kColonneEtat})
        maListeDesMots->setIndicatorImage(id == monTriColonne ? (monTriAscendant ? 1 : -1) : 0, id);
    // No column chosen yet: the rows stay in the order the logic gave.
    if (monTriColonne.empty()) return;
    const auto texte = [](const std::string& s) { return UniChaine(s.c_str(), UniChaine::kCodageUTF8); };
    const std::string colonne = monTriColonne;
    const bool ascendant = monTriAscendant;
    // Each row's key once, then the rows in their order.
    struct Cle {
        UniChaine texte;
        int priorite = 0;
        std::size_t rangee = 0;
    };
    // Texts are converted once per row here, not at each comparison of the sort.
    std::vector<Cle> cles;
    cles.reserve(mesLignes.size());
    for (std::size_t i = 0; i < mesLignes.size(); ++i) {
        const MotControlleur& m = mesLignes[i];
        Cle c;
        if (colonne == ListeMotPersoToolTipTableView::kColonneEtat)
            c.priorite = m.imageEtat().priorite();
        else
            c.texte = texte(colonne == ListeMotPersoToolTipTableView::kColonneMot ? m.mot() : m.categorie());
        c.rangee = i;
        cles.push_back(std::move(c));
    }
    // Sorts the keys, not the rows, because the comparison reads mesLignes through rangee and
    // needs it unmoved. Reversing flips only the column's result; equal rows stay in insertion
    // order both ways. Two verbs numbered 4 and 9 sorted by category keep 4 before 9, ascending or
    // descending.
    std::stable_sort(cles.begin(), cles.end(), [&](const Cle& a, const Cle& b) {
        const MotControlleur& ma = mesLignes[a.rangee];
        const MotControlleur& mb = mesLignes[b.rangee];
        int c = colonne == ListeMotPersoToolTipTableView::kColonneEtat
                    ? ma.imageEtat().compare(mb.imageEtat())
                    : plat::CompareLocaliseSansCasse(a.texte.Vue(), b.texte.Vue());
        if (!ascendant) c = -c;
        if (c != 0) return c < 0;
        return ma.noInsertion() < mb.noInsertion();
    });
    std::vector<MotControlleur> triees;
    triees.reserve(mesLignes.size());
    // Moves start only once the order is settled; each row is moved out once and mesLignes is then
    // replaced whole.
    for (const Cle& c : cles) triees.push_back(std::move(mesLignes[c.rangee]));
    mesLignes = std::move(triees);
}

// Screen row to the logic's row. With the logic's rows 0 "zoo" and 1 "ami" sorted by word,
// ascending, "ami" is on top and row 0 gives 1. Unsorted, the two orders agree; a row out of range
// comes back as it is.
int FenDicoPerso::RangeeLogique(long affichee) const
{
    if (monTriColonne.empty() || affichee < 0 || affichee >= static_cast<long>(mesLignes.size()))
        return static_cast<int>(affichee);
    return mesLignes[static_cast<std::size_t>(affichee)].noInsertion();
}

// The way back: in the same example the logic's row 0, "zoo", is shown at row 1. -1 means that no
// row carries that number; unsorted, the number is returned unchecked.
long FenDicoPerso::RangeeAffichee(int logique) const
{
    if (monTriColonne.empty()) return logique;
    for (std::size_t i = 0; i < mesLignes.size(); ++i)
        if (mesLignes[i].noInsertion() == logique) return static_cast<long>(i);
    return -1;
}

void FenDicoPerso::videLaListe()
{
    MetsListeMots({});
}

void FenDicoPerso::ajusteEnTeteColonne()
{
    const std::size_t n = mesLignes.size();
    // The plural starts at 2: "Mot (0)", "Mot (1)", "Mots (2)".
    maListeDesMots->setTitreColonne(ListeMotPersoToolTipTableView::kColonneMot,
                                    std::string(n < 2 ? "Mot" : "Mots") + " (" + std::to_string(n) + ")");
    monEnTete->MetsBesoinAffichage();
}

// The logic chose this row, so the delegate is muted to keep the choice from being reported back
// to it. The list then becomes first responder, and the bold title returns to the close button.
void FenDicoPerso::selectionneItemDsListe(int rangee)
{
    monDelegueAttache = false;
    const long affichee = RangeeAffichee(rangee);
    maListeDesMots->SelectionneLigne(affichee);
    maListeDesMots->scrollRowToVisible(affichee);
    maFenetre->PrendsPremierRepondeur(maListeDesMots);
    montreBoutonAjouterEnGras(false);
    monDelegueAttache = true;
}

void FenDicoPerso::enleveSelectionDsListe()
{
    maListeDesMots->DeselectionneTout();
    // The delegate is called by hand so that it hears of the empty selection, unless it is muted.
    if (monDelegueAttache) monTableViewMotsDeleguay->tableViewSelectionDidChange(*maListeDesMots);
}

int FenDicoPerso::donneNbMotsSelectionnay() const
{
    return static_cast<int>(maListeDesMots->LignesChoisies().size());
}

int FenDicoPerso::donnePosDernierMotSelectionnay() const
{
    const long derniere = maListeDesMots->LigneChoisie();
    return derniere < 0 ? -1 : RangeeLogique(derniere);
}

// Appends to rangees. With a sort active, display rows 0 and 2 numbered 5 and 1 are appended as 1,
// 5, so the result does not depend on the sort; an empty selection appends a single -1.
void FenDicoPerso::donneIndexMotsSelectionnes(std::vector<int>& rangees) const
{
    const auto& choisies = maListeDesMots->LignesChoisies();
    if (choisies.empty()) rangees.push_back(-1);
    // In the editor's order, as it reads them.
    std::vector<int> logiques;
    for (long l : choisies) logiques.push_back(RangeeLogique(l));
    std::sort(logiques.begin(), logiques.end());
    rangees.insert(rangees.end(), logiques.begin(), logiques.end());
}

void FenDicoPerso::afficheVedette(const std::string& texte)
{
    // The button is updated by hand, without counting on the field's change callback.
    monEntreeNouvMot->setStringValue(texte);
    if (maLogique != nullptr) maLogique->MajBoutonAjouter();
}

void FenDicoPerso::effaceLaVedette()
{
    // Unlike afficheVedette, this does not ask the logic to update the add button.
    monEntreeNouvMot->setStringValue("");
}

void FenDicoPerso::montreBoutonAjouterEnGras(bool ajouter)
{
    // One of the two titles is bold at a time, since both follow the same flag.
    monBoutonAjouter->MetsTitreGras(ajouter);
    monBoutonFermer->MetsTitreGras(!ajouter);
}

void FenDicoPerso::metsTargetSurVedette()
{
    maFenetre->PrendsPremierRepondeur(monEntreeNouvMot);
    montreBoutonAjouterEnGras(true);
    if (maLogique != nullptr) maLogique->MajBoutonAjouter();
}

std::string FenDicoPerso::donneTexteVedette() const
{
    // Surrounding blanks go, so a field of spaces reads as empty.
    return lignedicoperso::RogneBlancs(monEntreeNouvMot->texte());
}

void FenDicoPerso::afficheLemme(const std::string& texte)
{
    monEtiquetteFCanon2->MetsTitre(texte);
}

void FenDicoPerso::afficheTitre(const std::string& texte)
{
    maFenetre->MetsTitre(texte);
}

bool FenDicoPerso::estOuvert() const
{
    return maFenetre->EstVisible();
}

void FenDicoPerso::afficheDef(const std::string& texte)
{
    std::string montre = texte;
    for (const char* protocole : {"http", "https", "ftp"}) {
        const std::string coupe = std::string(protocole) + kInsecable + "://";
        const std::string entier = std::string(protocole) + "://";
        for (std::size_t p = montre.find(coupe); p != std::string::npos; p = montre.find(coupe))
            montre.replace(p, coupe.size(), entier);
    }
    plat::ui::StockageTexte& s = monTexteDef->Stockage();
    s.Remplace(0, static_cast<long>(s.Texte().size()), montre);
    monTexteDef->MetsBesoinAffichage();
}

void FenDicoPerso::effaceDef()
{
    afficheDef("");
}

std::string FenDicoPerso::donneDefinition() const
{
    return lignedicoperso::RogneBlancs(monTexteDef->Stockage().Texte());
}

void FenDicoPerso::afficheLaGraphie(const std::string& texte, bool actif)
{
    maGraphie->setStringValue(texte);
    maGraphie->MetsActif(actif);
}

std::string FenDicoPerso::donneLaGraphie() const
{
    return lignedicoperso::RogneBlancs(maGraphie->texte());
}

bool FenDicoPerso::afficheCateg(std::uint16_t categorie, bool actif)
{
    // Read before the menu changes, as the answer tells whether the shown category differs from
    // the previous one.
    const std::uint16_t avant = donneCateg();
    // A category outside 1 to 8 is shown as 5, "Nom propre".
    const std::uint16_t montree = categorie >= 1 && categorie <= 8 ? categorie : 5;
    // 1.
    monMenuCategorie->SelectionneIndex(montree - 1);
    monMenuCategorie->MetsActif(actif);
    // 2. and 3.
    monEtiquetteGraphie->MetsTitre(montree == 7 ? "Forme à l’infinitif" : "Graphie");
    // The label's text may have changed width, so it is measured again and the field gives up or
    // regains room on its left, its right edge fixed. With that edge at 298 and a text measured at
    // 100, the label is 105 wide, the field starts at 110 and is 188 wide.
    Rect e = monEtiquetteGraphie->Cadre();
    plat::ui::Police police;
    police.taille = monEtiquetteGraphie->TaillePolice();
    e.largeur = plat::ui::GeometrieTexte::Installee().TailleTexte(monEtiquetteGraphie->Titre(), police).largeur + 5;
    monEtiquetteGraphie->MetsCadre(e);
    Rect g = maGraphie->Cadre();
    const double droite = g.x + g.largeur;
    g.x = e.x + e.largeur + 5;
    g.largeur = std::max(0.0, droite - g.x);
    maGraphie->MetsCadre(g);
    // 4. The category's options in the panel.
    mesProprietes->montreOptions(montree);
    // 5.
    mesProprietes->onActiveLesControles(actif);
    maGraphie->MetsActif(actif);
    // 6.
    return montree != avant;
}

// Shows at most one of the two panels and records which; Aucun hides both. The four calls below
// rely on that record to skip a change that is already made.
void FenDicoPerso::MontrePanneauGM(PanneauGM panneau)
{
    monPanneauGMCourant = panneau;
    monPanneauGraphie->MetsCachee(panneau != PanneauGM::Graphie);
    mesProprietes->panneauMorpho().MetsCachee(panneau != PanneauGM::Morpho);
    maFenetre->VueContenu().MetsBesoinAffichage();
}

void FenDicoPerso::affichePanneauGraphie()
{
    if (monPanneauGMCourant != PanneauGM::Graphie) MontrePanneauGM(PanneauGM::Graphie);
}

void FenDicoPerso::affichePanneauMorpho()
{
    if (monPanneauGMCourant != PanneauGM::Morpho) MontrePanneauGM(PanneauGM::Morpho);
}

void FenDicoPerso::cachePanneauGraphie()
{
    // Acts only if this panel is the one shown; otherwise it would hide the forms' panel.
    if (monPanneauGMCourant == PanneauGM::Graphie) MontrePanneauGM(PanneauGM::Aucun);
}

void FenDicoPerso::cachePanneauMorpho()
{
    if (monPanneauGMCourant == PanneauGM::Morpho) MontrePanneauGM(PanneauGM::Aucun);
}

std::uint16_t FenDicoPerso::donneCateg() const
{
    const BoutonDeroulant::Element* e = monMenuCategorie->ElementChoisi();
    // The tag plus 1; 0 means that nothing is selected in the menu.
    return e != nullptr ? static_cast<std::uint16_t>(e->tag + 1) : 0;
}

const std::string& FenDicoPerso::etiquetteGraphie() const
{
    return monEtiquetteGraphie->Titre();
}

Rect FenDicoPerso::cadreGraphie() const
{
    return maGraphie->Cadre();
}

void FenDicoPerso::FeuilleAlerte(const std::string& titre, const std::string& information,
                                 const std::vector<std::string>& boutons, int contexte)
{
    // One sheet at a time: a second request while one is up is dropped
    // (its context would be lost).
    if (maFeuilleOuverte) return;
    // Shared with the answer's callback, which keeps the alert alive after this method returns.
    auto alerte = std::make_shared<plat::ui::Alerte>();
    alerte->MetsMessage(titre);
    alerte->MetsInformation(information);
    for (const std::string& b : boutons) alerte->AjouteBouton(b);
    alerte->Dispose();
    // Raised before the sheet starts and lowered before alertDidEnd, so the logic can open another
    // sheet in reply to the answer.
    maFeuilleOuverte = true;
    alerte->CommenceFeuilleAlerte(*maFenetre, [this, alerte, contexte](long reponse) {
        maFeuilleOuverte = false;
        alertDidEnd(reponse, contexte);
    });
}

void FenDicoPerso::afficheFeuilletGeneral(int message, int explication)
{
    FeuilleAlerte(Message(message), Message(explication), {"OK"}, 0);
}

// Oui is the second button here, so consent is answer 1; the two other confirmations put OK first,
// so theirs is 0. alertDidEnd depends on this order.
void FenDicoPerso::afficheFeuilletConfirmationSupprimer(int nombre)
{
    FeuilleAlerte(Message(78), Message(nombre < 2 ? 79 : 82), {"Non", "Oui"}, kContexteSupprimer);
}

void FenDicoPerso::afficheFeuilletConfirmationDupliquer()
{
    FeuilleAlerte(Message(104), Message(105), {"OK", "Annuler"}, kContexteDupliquer);
}

// The quoted word opens the title, followed directly by the text of the message number.
void FenDicoPerso::afficheFeuilletConfirmationAjouter(int message, int explication, const std::string& mot)
{
    FeuilleAlerte("«" + std::string(kInsecable) + mot + kInsecable + "»" + Message(message), Message(explication),
                  {"OK", "Annuler"}, kContexteAjouter);
}

// Only the add request has a call for refusal, AnnuleAjout; refusing the other two leaves the
// logic untouched. Plain alerts use context 0, so the three kContexte values have to stay
// different from 0.
void FenDicoPerso::alertDidEnd(long reponse, int contexte)
{
    if (maLogique == nullptr) return;
    if (contexte == kContexteSupprimer && reponse == 1) {
        maLogique->SupprimeMotsSelectionnes();
    } else if (contexte == kContexteDupliquer && reponse == 0) {
        maLogique->DupliqueMot();
    } else if (contexte == kContexteAjouter) {
        if (reponse == 0)
            maLogique->AjouteMotDemande();
        else if (reponse == 1)
            maLogique->AnnuleAjout();
    }
}

bool FenDicoPerso::validateMenuItem(long tag) const
{
    // Tag 100 needs at least one chosen word, tag 101 exactly one; other tags are left enabled.
    if (tag == 100) return donneNbMotsSelectionnay() >= 1;
    if (tag == 101) return donneNbMotsSelectionnay() == 1;
    return true;
}

void FenDicoPerso::AjouterNouveauMot()
{
    if (maLogique != nullptr) maLogique->AjouteNouveauMot();
}

void FenDicoPerso::SupprimerMot()
{
    // A request only; the removal itself is SupprimeMotsSelectionnes, called once Oui is answered.
    if (maLogique != nullptr) maLogique->DemandeSuppression();
}

void FenDicoPerso::DupliquerMot()
{
    if (maLogique != nullptr) maLogique->DemandeDuplication();
}

void FenDicoPerso::ChangementCategorie()
{
    if (maLogique != nullptr) maLogique->ChangeCategorie(donneCateg());
}

bool FenDicoPerso::windowShouldClose()
{
    // Without an editor nothing can object; otherwise PeutQuitterFiche may keep the window open.
    return maLogique == nullptr || maLogique->PeutQuitterFiche();
}

// Lets the person start typing a new word while the list, for instance, has the focus. A first
// byte of 0x80 or more marks a multi-byte UTF-8 character: "a" and "é" pass as text, "Up" does
// not. False leaves the key to its usual responder.
bool FenDicoPerso::redirigeTouche(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    // A combination of Control or Command goes to the menus; the key being
    // sent again is left to its responder.
    if (monRenvoiEnCours || (e.modificateurs & (kModControle | kModCommande)) != 0) return false;
    // A text typed where no field edits it: one character or more, none a
    // control character (named keys such as "Up" or "Return" have a
    // responder of their own).
    const bool texte = !e.caracteres.empty() && static_cast<unsigned char>(e.caracteres[0]) >= 0x20 &&
                       e.caracteres[0] != 0x7F && (e.caracteres.size() == 1 || (e.caracteres[0] & 0x80) != 0);
    // Keys stay with whatever already edits text or is a native control; other views give them up.
    Vue* premier = maFenetre->PremierRepondeur();
    if (!texte || premier == monEntreeNouvMot || dynamic_cast<plat::ui::NatureControle*>(premier) != nullptr ||
        (premier != nullptr && premier->CommeVueTexte() != nullptr))
        return false;
    // The new-word field takes the keys and the key is sent to it again.
    monRenvoiEnCours = true;
    // Focus first, then the field's whole new text, the old one and the typed characters together.
    // The flag makes a nested call of this filter return at once.
    maFenetre->PrendsPremierRepondeur(monEntreeNouvMot);
    montreBoutonAjouterEnGras(true);
    monEntreeNouvMot->TexteEditeNatif(monEntreeNouvMot->texte() + e.caracteres, 0, 0);
    monRenvoiEnCours = false;
    return true;
}

void FenDicoPerso::windowWillClose()
{
    // The fade is ended first, before the logic reacts to the closing.
    mesProprietes->termineFondu();
    if (maLogique != nullptr) maLogique->FenetreSeFerme();
}

void FenDicoPerso::Montre()
{
    maFenetre->OrdonneDevant();
    maFenetre->DevientCle();
    maFenetre->DevientPrincipale();
}
