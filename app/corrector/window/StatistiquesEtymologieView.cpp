/*
 * Shows the origins of a text's words as a pie of three periods and a table of languages by
 * frequency. The chosen slice acts as a filter: it is translated into a period and passed to the
 * controller both when asking for statistics and when sending the chosen languages. Selections
 * travel two ways, from the user through selectionAChange to the controller and from the
 * controller through rafraichirAffichage to the table, with maLangueNeDoitPasChanger keeping the
 * second from setting off the first. The panel is the table's data source, so mesFrequences must
 * match the rows on show.
 */
#include "app/corrector/window/StatistiquesEtymologieView.h"

#include <algorithm>
#include <memory>

#include "app/corrector/CtrlCorrecteur.h"
#include "controls/QCPointeDeTarte.h"
#include "controls/QCTarte.h"
#include "dictionaries/DicoDiacro.h"

using plat::ui::Rect;

namespace {

// The periods of the three slices, in order.
constexpr std::uint8_t kPeriodes[] = {1, 4, 2};

std::string Utf8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s != nullptr ? s : "";
}

}  // namespace

StatistiquesEtymologieView::StatistiquesEtymologieView(Rect cadre) : PanneauDetails(cadre)
{
    const double l = cadre.largeur;
    const double h = cadre.hauteur;
    // The pie is a square limited by the width or by half the height. For 300 by 400 its side is
    // min(280, 190) = 190, centred at x = 45 in its container, which leaves 180 for the table.
    const double cote = std::min(l - 20, h / 2 - 10);
    monConteneurTarte = &AjouteNouvelle<plat::ui::Vue>(Rect{10, h - 10 - cote, l - 20, cote}, "conteneur-tarte");
    maTarte = &monConteneurTarte->AjouteNouvelle<QCTarte>(Rect{(l - 20 - cote) / 2, 0, cote, cote});
    maTarte->MetsIdentifiant("maTarte");
    monConteneurTableau = &AjouteNouvelle<plat::ui::Vue>(Rect{10, 10, l - 20, h - 30 - cote}, "conteneur-tableau");
    monTableauFrequences = &monConteneurTableau->AjouteNouvelle<TexoTableView>(Rect{0, 0, l - 20, h - 30 - cote});
    monTableauFrequences->MetsIdentifiant("monTableauFrequences");
    // The two widths add up to the table's, l - 20. The identifier "Langue" is compared in
    // tableViewObjectValue.
    monTableauFrequences->ajouteColonne(ColonneTable{"Langue", "Langue", l - 80});
    monTableauFrequences->ajouteColonne(ColonneTable{"Frequence", "Fréquence", 60});
}

StatistiquesEtymologieView::~StatistiquesEtymologieView()
{
    // 0 means awakeFromNib registered nothing. The notification centre outlives the panel, so an
    // observer left there would call into a destroyed object.
    if (monObservateur != 0) plat::CentreNotifications::ParDefaut().RetireObservateur(monObservateur);
    // The table belongs to the subviews, destroyed after this class's own members; it must no
    // longer ask for rows by then.
    monTableauFrequences->MetsQuandSelection(nullptr);
    monTableauFrequences->setDataSource(nullptr);
}

// To be called once: a second call would add three more slices and overwrite the handle of the
// first observer.
void StatistiquesEtymologieView::awakeFromNib()
{
    monFiltreSelectionnay = -1;
    monTableauFrequences->setDataSource(this);
    monTableauFrequences->MetsQuandSelection([this] { selectionAChange(); });
    mesCouleurs = {plat::ui::Couleur{167 / 255.0, 167 / 255.0, 67 / 255.0, 1},
                   plat::ui::Couleur{67 / 255.0, 120 / 255.0, 120 / 255.0, 1},
                   plat::ui::Couleur{120 / 255.0, 167 / 255.0, 67 / 255.0, 1}};
    for (int i = 0; i < 3; ++i) {
        auto pointe = std::make_shared<QCPointeDeTarte>();
        pointe->setCouleur(mesCouleurs[static_cast<std::size_t>(i)]);
        pointe->setEtiquette(QCPointeDeTarteEtiquetteChaineEtPourcentage);
        std::string nom = DicoDiacro::DonneNomOrigine(kPeriodes[i]);
        // Puts each word of the period's name on its own line of the slice label.
        std::replace(nom.begin(), nom.end(), ' ', '\n');
        pointe->setChaine(nom);
        maTarte->ajoutePointe(std::move(pointe));
    }
    monObservateur = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        kTarteSelectionDidChange, maTarte, [this](const plat::Notification& n) {
            // The pointer form of any_cast gives null for another content type instead of
            // throwing, so such a notification is ignored.
            if (const auto* infos = std::any_cast<InfosSelectionTarte>(&n.infos); infos != nullptr)
                tarteSelectionDidChange(infos->index);
        });
}

// Slice 0, 1 or 2 gives period 1, 4 or 2; no slice, -1, gives 0.
std::uint8_t StatistiquesEtymologieView::filtreNaissanceMot() const
{
    return monFiltreSelectionnay >= 0 && monFiltreSelectionnay < 3 ? kPeriodes[monFiltreSelectionnay] : 0;
}

// Rebuilds rows, pie and selection from the controller; without one the table empties and the
// slices go to 0.
void StatistiquesEtymologieView::rafraichirAffichage()
{
    sStatsEtymologie etymologie;
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->DonneStatsEtymologie(etymologie, filtreNaissanceMot());
    std::vector<Frequence> lignes;
    std::vector<long> choisies;
    long tag = 0;
    for (const auto& [langue, l] : etymologie.parLangue) {
        // Tags are numbered before the sort, so a chosen language can be found wherever it lands.
        // With counts 3 and 7 the tags are 1 and 2; if the second is chosen, tag 2 is looked for
        // and found in row 0.
        lignes.push_back(Frequence{Utf8(l.nom), l.nombre, langue, ++tag});
        if (monCtrlCorrecteur != nullptr && monCtrlCorrecteur->EstLangueChoisie(langue)) choisies.push_back(tag);
    }
    for (int i = 0; i < 3; ++i) {
        const auto it = etymologie.parOrigine.find(kPeriodes[i]);
        maTarte->setValeur(it != etymologie.parOrigine.end() ? it->second : 0, static_cast<std::size_t>(i));
    }
    // The table's own selection is not sent back to the controller.
    maLangueNeDoitPasChanger = true;
    // Most frequent first; languages with equal counts keep the order of parLangue.
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const Frequence& a, const Frequence& b) { return a.frequence > b.frequence; });
    // Must come before reloadData, which makes the table read its rows from this vector.
    mesFrequences = std::move(lignes);
    monTableauFrequences->reloadData();
    selectionneTags(choisies);
    maLangueNeDoitPasChanger = false;
    maTarte->MetsBesoinAffichage();
    MetsBesoinAffichage();
}

void StatistiquesEtymologieView::selectionneTags(const std::vector<long>& tags)
{
    monTableauFrequences->DeselectionneTout();
    bool premiere = true;
    for (std::size_t r = 0; r < mesFrequences.size(); ++r) {
        if (std::find(tags.begin(), tags.end(), mesFrequences[r].tag) == tags.end()) continue;
        // The first match passes false and starts a new selection; the following ones pass true
        // and extend it.
        monTableauFrequences->SelectionneLigne(static_cast<long>(r), !premiere);
        premiere = false;
    }
}

void StatistiquesEtymologieView::selectionAChange()
{
    // Set while the panel itself is changing the selection, which the controller already knows.
    if (maLangueNeDoitPasChanger || monCtrlCorrecteur == nullptr) return;
    std::vector<std::uint8_t> langues;
    for (const long r : monTableauFrequences->LignesChoisies())
        if (r >= 0 && r < static_cast<long>(mesFrequences.size()))
            langues.push_back(mesFrequences[static_cast<std::size_t>(r)].noLangue);
    monCtrlCorrecteur->ChoisisLangues(filtreNaissanceMot(), langues);
}

void StatistiquesEtymologieView::tarteSelectionDidChange(std::int64_t index)
{
    // Stops the echo: setFiltreSelectionnay stores the index before moving the pie, so a
    // notification caused by that move arrives with an equal index and ends here.
    if (index != monFiltreSelectionnay) setFiltreSelectionnay(index);
}

void StatistiquesEtymologieView::setFiltreSelectionnay(std::int64_t index)
{
    monFiltreSelectionnay = index;
    if (maTarte->selectedIndex() != index) maTarte->setSelectedIndex(index);
    rafraichirAffichage();
    // The refresh restored the selection silently, so the controller is told explicitly which
    // languages go with the new period.
    selectionAChange();
}

long StatistiquesEtymologieView::numberOfRowsInTableView(TexoTableView&)
{
    return static_cast<long>(mesFrequences.size());
}

// A row outside the data gives an empty text; any column other than "Langue" shows the count.
plat::ui::TexteAttribue StatistiquesEtymologieView::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne,
                                                                         long rangee)
{
    if (rangee < 0 || rangee >= static_cast<long>(mesFrequences.size())) return plat::ui::TexteAttribue();
    const Frequence& f = mesFrequences[static_cast<std::size_t>(rangee)];
    return plat::ui::TexteAttribue(colonne.identifiant == "Langue" ? f.langue : std::to_string(f.frequence));
}
