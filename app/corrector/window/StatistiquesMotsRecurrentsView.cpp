/*
 * Turns the controller's word counts into table rows and draws the most frequent as histogram bars
 * with a label button each. A refresh rebuilds the rows, then filters and sorts them into a list
 * of pointers read by the table, the bars and the labels, so a rank means the same word in all
 * three. A choice made on a bar or label first becomes a table selection, whose keys then go to
 * the controller. A shared flag mutes that last step while the code itself changes the table. The
 * pointers lead into the row vector, so the list must be rebuilt whenever that vector is replaced.
 */
#include "app/corrector/window/StatistiquesMotsRecurrentsView.h"

#include <algorithm>
#include <chrono>

#include "app/corrector/CtrlCorrecteur.h"
#include "controls/QCHistogramme.h"
#include "platform/ui/AnimationDeVues.h"
#include "platform/ui/Controle.h"

using plat::ui::Controle;
using plat::ui::EtatControle;
using plat::ui::GenreControle;
using plat::ui::Rect;

StatistiquesMotsRecurrentsView::StatistiquesMotsRecurrentsView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    monTriangleDevoilementHistogramme = &AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, h - 24, l - 20, 18});
    monTriangleDevoilementHistogramme->MetsIdentifiant("monTriangleDevoilementHistogramme");
    monTriangleDevoilementHistogramme->MetsTitre("Histogramme");
    monTriangleDevoilementHistogramme->MetsEtat(EtatControle::Allume);
    monTriangleDevoilementHistogramme->MetsAction(
        [this](Controle& c) { devoileHistogramme(c.Etat() == EtatControle::Allume); });
    // The histogram's container above the table's: 190 points for ten bars
    // of 11 points and their labels.
    monConteneurHistogramme = &AjouteNouvelle<plat::ui::Vue>(Rect{0, h - 220, l, 190}, "conteneur-histogramme");
    monHistogramme = &monConteneurHistogramme->AjouteNouvelle<QCHistogramme>(Rect{l * 0.45, 10, l * 0.55 - 10, 172});
    monHistogramme->MetsIdentifiant("monHistogramme");
    monConteneurTableau = &AjouteNouvelle<plat::ui::Vue>(Rect{0, 0, l, h - 228}, "conteneur-tableau");
    monTableauFrequences = &monConteneurTableau->AjouteNouvelle<TexoTableView>(Rect{10, 30, l - 20, h - 268});
    monTableauFrequences->MetsIdentifiant("monTableauFrequences");
    // The two text columns and the 60 points of the count add up to l - 20, the table's own width.
    monTableauFrequences->ajouteColonne(ColonneTable{"Mot", "Mot", (l - 80) / 2});
    monTableauFrequences->ajouteColonne(ColonneTable{"Categorie", "Catégorie", (l - 80) / 2});
    monTableauFrequences->ajouteColonne(ColonneTable{"Frequence", "Fréquence", 60});
}

// The selection callback captures this object and the table holds it as its data source, so both
// links are cut before the members they use are destroyed. The animation, which was given the two
// containers, is stopped first.
StatistiquesMotsRecurrentsView::~StatistiquesMotsRecurrentsView()
{
    if (monAnimation) monAnimation->Arrete();
    monTableauFrequences->MetsQuandSelection(nullptr);
    monTableauFrequences->setDataSource(nullptr);
}

// Meant to run once, since a second call would append ten more labels.
void StatistiquesMotsRecurrentsView::awakeFromNib()
{
    monTableauFrequences->setDataSource(this);
    monTableauFrequences->MetsQuandSelection([this] { selectionAChange(); });
    monHistogramme->setLargeurBandes(11);
    monHistogramme->setCouleurBordureDesBandes(std::nullopt);
    monHistogramme->setCouleurs({CouleurSection{std::vector<plat::ui::Couleur>{
        plat::ui::Couleur{0.4, 0.663, 0.302, 1}, plat::ui::Couleur{0.318, 0.576, 0.004, 1}}}});
    monHistogramme->setAction([this](QCHistogramme&) { selectionHistogrammeAChange(); });
    // Tag 0 means no filter. The labels don't exist yet, so the histogram simply receives an empty
    // series here.
    changerFiltre(0);
    const double x = monHistogramme->Cadre().x;
    // From 166 down to 22 in steps of 16 gives ten labels, matching kNbEtiquettes. The first one
    // made is the top one, so label index 0 stands for the most frequent word.
    for (double y = 166; y >= 22; y -= 16) {
        Controle& b = monConteneurHistogramme->AjouteNouvelle<Controle>(GenreControle::Case, Rect{10, y, x - 18, 14});
        b.MetsIdentifiant("etiquette");
        b.MetsTaillePolice(11);
        b.MetsTitre("");
        // A label stays disabled until afficherHistogramme ties it to a row.
        b.MetsActif(false);
        b.MetsAction([this](Controle& c) { etiquetteSelectionnee(c); });
        mesEtiquettes.push_back(&b);
    }
}

void StatistiquesMotsRecurrentsView::rafraichirAffichage()
{
    std::vector<sFrequenceMot> mots;
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->DonneFrequencesMots(mots);
    std::vector<Frequence> lignes;
    std::vector<long> choisies;
    long tag = 0;
    for (const sFrequenceMot& m : mots) {
        Frequence f;
        // A word without a result keeps its row, with empty texts but its real count and key.
        if (m.resultat != nullptr) {
            f.mot = UniChaine(m.resultat->mot, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
            f.categorie =
                UniChaine(m.resultat->categorieMot, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
        }
        f.frequence = m.nombre;
        f.cle = m.cle;
        // Tags are numbered from 1 at each refresh because 0 stands for no word. They don't
        // survive a refresh, so the selection is restored by asking the controller about each key.
        f.tag = ++tag;
        if (monCtrlCorrecteur != nullptr && monCtrlCorrecteur->EstMotChoisi(&m.cle)) choisies.push_back(f.tag);
        lignes.push_back(std::move(f));
    }
    // The table's own selection is not sent back to the controller.
    monMotNeDoitPasChanger = true;
    // Replacing the rows leaves the pointers in mesLignesAffichees dangling until arrange rebuilds
    // them, so nothing may read that list between these two calls.
    mesFrequences = std::move(lignes);
    arrange();
    afficherHistogramme();
    selectionneTags(choisies);
    // The labels are lit by hand because selectionAChange, which normally does it, returns early
    // while muted.
    ajusteSelectionDansGraphique();
    monMotNeDoitPasChanger = false;
    MetsBesoinAffichage();
}

void StatistiquesMotsRecurrentsView::arrange()
{
    mesLignesAffichees.clear();
    for (const Frequence& f : mesFrequences) {
        if (monFiltre) {
            const bool egale = f.cle.categ == monFiltre->second;
            // The first member tells which side to drop. With (true, 0) a word of category 0 is
            // equal and skipped; with (false, 2) a word of category 3 is not equal and skipped,
            // while one of category 2 stays.
            if (monFiltre->first == egale) continue;
        }
        mesLignesAffichees.push_back(&f);
    }
    // The sort is stable, so counts 3, 7, 3 become 7, then the two 3s in the order the controller
    // gave them.
    std::stable_sort(mesLignesAffichees.begin(), mesLignesAffichees.end(),
                     [](const Frequence* a, const Frequence* b) { return a->frequence > b->frequence; });
    monTableauFrequences->reloadData();
}

// Label j and bar j both take row j of the filtered list. With four rows shown, labels 0 to 3 get
// a word and the other six are blanked. Since this changes the labels' tags,
// ajusteSelectionDansGraphique has to run afterwards to light the right ones.
void StatistiquesMotsRecurrentsView::afficherHistogramme()
{
    std::vector<double> donnees;
    const std::size_t n = std::min<std::size_t>(kNbEtiquettes, mesLignesAffichees.size());
    for (std::size_t j = 0; j < mesEtiquettes.size(); ++j) {
        Controle& e = *mesEtiquettes[j];
        if (j < n) {
            const Frequence& f = *mesLignesAffichees[j];
            donnees.push_back(f.frequence);
            e.MetsTitre(f.mot);
            e.MetsActif(true);
            e.MetsTag(f.tag);
        } else {
            e.MetsTitre("");
            e.MetsActif(false);
            // Tag 0 keeps a blank label from ever being lit as a chosen word.
            e.MetsTag(0);
        }
    }
    monHistogramme->setDonnees(std::move(donnees));
}

void StatistiquesMotsRecurrentsView::changerFiltre(long tag)
{
    // Indexed by tag - 2: tag 4 reads entry 2 and keeps coarse category 4.
    static constexpr std::uint8_t kEgales[] = {2, 1, 4, 3, 5};
    if (tag == 1)
        monFiltre = std::pair<bool, std::uint8_t>{true, 0};
    else if (tag >= 2 && tag <= 6)
        monFiltre = std::pair<bool, std::uint8_t>{false, kEgales[tag - 2]};
    else
        monFiltre.reset();
    // The chosen tags are read before arrange, because the table's row numbers refer to the old
    // list. A word hidden by the new filter drops out of the table's selection without the
    // controller being told.
    const std::vector<long> choisies = tagsChoisis();
    monMotNeDoitPasChanger = true;
    arrange();
    selectionneTags(choisies);
    monMotNeDoitPasChanger = false;
    afficherHistogramme();
    ajusteSelectionDansGraphique();
    if (monTableauFrequences->LignesChoisies().empty())
        monTableauFrequences->scrollRowToVisible(0);
    else
        monTableauFrequences->scrollSelectionToVisibleAndCenter();
}

std::vector<long> StatistiquesMotsRecurrentsView::tagsChoisis() const
{
    std::vector<long> tags;
    for (const long r : monTableauFrequences->LignesChoisies())
        if (r >= 0 && r < static_cast<long>(mesLignesAffichees.size()))
            tags.push_back(mesLignesAffichees[static_cast<std::size_t>(r)]->tag);
    return tags;
}

// Reselects by tag, as row numbers change with filter and sort. Tags that are not among the rows
// shown are ignored. Callers raise monMotNeDoitPasChanger around it so that the intermediate
// selections are not reported.
void StatistiquesMotsRecurrentsView::selectionneTags(const std::vector<long>& tags)
{
    monTableauFrequences->DeselectionneTout();
    bool premiere = true;
    for (std::size_t r = 0; r < mesLignesAffichees.size(); ++r) {
        if (std::find(tags.begin(), tags.end(), mesLignesAffichees[r]->tag) == tags.end()) continue;
        // The flag is false for the first match and true for later ones, so that these add to the
        // selection instead of replacing it.
        monTableauFrequences->SelectionneLigne(static_cast<long>(r), !premiere);
        premiere = false;
    }
}

void StatistiquesMotsRecurrentsView::selectionHistogrammeAChange()
{
    const std::int64_t barre = monHistogramme->clickedBar();
    // A negative index means no bar was hit. The label at the same index supplies the word's tag.
    if (barre < 0 || barre >= static_cast<std::int64_t>(mesEtiquettes.size())) return;
    setTagSelectionne(mesEtiquettes[static_cast<std::size_t>(barre)]->Tag());
}

// Common path for bars and labels: selects the one row with this tag, or none for tag 0, then
// reports the result.
void StatistiquesMotsRecurrentsView::setTagSelectionne(long tag)
{
    monTagSelectionne = tag;
    // The controller hears of the new selection once, when it is made.
    monMotNeDoitPasChanger = true;
    selectionneTags(tag != 0 ? std::vector<long>{tag} : std::vector<long>{});
    monMotNeDoitPasChanger = false;
    selectionAChange();
    monTableauFrequences->scrollSelectionToVisibleAndCenter();
}

void StatistiquesMotsRecurrentsView::etiquetteSelectionnee(Controle& bouton)
{
    // Turning a label off clears the whole selection, even if several rows were chosen in the
    // table.
    setTagSelectionne(bouton.Etat() == EtatControle::Allume ? bouton.Tag() : 0);
}

void StatistiquesMotsRecurrentsView::ajusteSelectionDansGraphique()
{
    const std::vector<long> tags = tagsChoisis();
    for (Controle* e : mesEtiquettes) {
        const bool choisie = e->Tag() != 0 && std::find(tags.begin(), tags.end(), e->Tag()) != tags.end();
        e->MetsEtat(choisie ? EtatControle::Allume : EtatControle::Eteint);
    }
}

// Sends keys rather than tags, since tags mean something only inside this panel. An empty
// selection is sent too, as an empty list.
void StatistiquesMotsRecurrentsView::selectionAChange()
{
    if (monMotNeDoitPasChanger || monCtrlCorrecteur == nullptr) return;
    std::vector<sNoMotCateg> cles;
    for (const long r : monTableauFrequences->LignesChoisies())
        if (r >= 0 && r < static_cast<long>(mesLignesAffichees.size()))
            cles.push_back(mesLignesAffichees[static_cast<std::size_t>(r)]->cle);
    monCtrlCorrecteur->ChoisisMots(cles);
    ajusteSelectionDansGraphique();
}

void StatistiquesMotsRecurrentsView::devoileHistogramme(bool devoile)
{
    const Rect h = monConteneurHistogramme->Cadre();
    const Rect t = monConteneurTableau->Cadre();
    // From the constructor's frames, g is 172 + 8 = 180. Hiding shrinks the histogram's container
    // from 190 to 10 points while its top edge stays at h - 30, and the table grows from h - 228
    // to h - 48, which keeps the gap of 8 points between them.
    const double g = monHistogramme->Cadre().hauteur + 8;
    const Rect finH =
        devoile ? Rect{h.x, h.y - g, h.largeur, h.hauteur + g} : Rect{h.x, h.y + g, h.largeur, h.hauteur - g};
    const Rect finT = devoile ? Rect{t.x, t.y, t.largeur, t.hauteur - g} : Rect{t.x, t.y, t.largeur, t.hauteur + g};
    if (monAnimation) monAnimation->Arrete();
    monAnimation = std::make_unique<plat::ui::AnimationDeVues>(
        std::vector<plat::ui::AnimationDeVues::Description>{{monConteneurHistogramme, h, finH},
                                                            {monConteneurTableau, t, finT}},
        std::chrono::duration<double>(kDureeDevoilement));
    // The call returns while the views are still moving, so the animation is kept in a member
    // rather than a local variable.
    monAnimation->MetsBloquante(false);
    monAnimation->Demarre();
}

long StatistiquesMotsRecurrentsView::numberOfRowsInTableView(TexoTableView&)
{
    return static_cast<long>(mesLignesAffichees.size());
}

plat::ui::TexteAttribue StatistiquesMotsRecurrentsView::tableViewObjectValue(TexoTableView&,
                                                                             const ColonneTable& colonne, long rangee)
{
    if (rangee < 0 || rangee >= static_cast<long>(mesLignesAffichees.size())) return plat::ui::TexteAttribue();
    const Frequence& f = *mesLignesAffichees[static_cast<std::size_t>(rangee)];
    if (colonne.identifiant == "Mot") return plat::ui::TexteAttribue(f.mot);
    if (colonne.identifiant == "Categorie") return plat::ui::TexteAttribue(f.categorie);
    // Any column other than the two text ones shows the count.
    return plat::ui::TexteAttribue(std::to_string(f.frequence));
}
