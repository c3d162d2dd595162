/*
 * Lists detections in one column, or in three with the context on either side, and links the
 * selected row to a range of the text. Data goes through three stages: additions and removals
 * change mesRangees, donneContenu copies it to monContenu, and Arrange filters and sorts that copy
 * into mesArrangees, whose positions are the table's row numbers. An addition therefore reaches
 * the table only after donneContenu. A single selected row is sent to the controller through a
 * zero-delay timer, and two flags keep the list's own selection changes from coming back as new
 * ones.
 */
#include "app/corrector/window/PrismeDetectionsView.h"

#include <algorithm>
#include <chrono>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/TableViewCorr.h"
#include "controls/ChangementsAttributs.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/PressePapiers.h"

using plat::ui::TexteAttribue;

namespace {

plat::ui::AttributsTexte Attributs(plat::ui::ModeCoupure coupure, plat::ui::AlignementParagraphe alignement)
{
    plat::ui::AttributsTexte a;
    a.police = plat::ui::Police{"system", kTaillePetitePoliceSysteme, false, false};
    a.coupure = coupure;
    a.alignement = alignement;
    return a;
}

}  // namespace

PrismeDetectionsView::PrismeDetectionsView(bool avecContexte, plat::ui::Rect cadre)
    : DetectionsView(cadre, avecContexte ? "liste-prisme-contexte" : "liste-prisme"), estAvecContexte(avecContexte)
{
    using plat::ui::AlignementParagraphe;
    using plat::ui::ModeCoupure;
    mesAttributsUneCol = Attributs(ModeCoupure::TronqueMilieu, AlignementParagraphe::Gauche);
    // The left context is cut at its start and aligned right, and the right context is the mirror
    // of it, so the words nearest the detection stay visible beside the centre column.
    mesAttributsGauche = Attributs(ModeCoupure::TronqueDebut, AlignementParagraphe::Droite);
    mesAttributsCentre = Attributs(ModeCoupure::Coupe, AlignementParagraphe::Centre);
    mesAttributsDroite = Attributs(ModeCoupure::TronqueFin, AlignementParagraphe::Gauche);
    const double l = maTableDetections->Cadre().largeur;
    if (avecContexte) {
        maTableDetections->ajouteColonne(ColonneTable{"contexteGauche", "", l / 3});
        maTableDetections->ajouteColonne(ColonneTable{"texte", "", l / 3});
        maTableDetections->ajouteColonne(ColonneTable{"contexteDroit", "", l / 3});
    } else {
        maTableDetections->ajouteColonne(ColonneTable{"texte", "", l});
    }
}

PrismeDetectionsView::~PrismeDetectionsView()
{
    // The timer's callback captures this and must not fire once the view is gone. An identifier of
    // 0 means that none is pending.
    if (monMinuteurSelection != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurSelection);
}

void PrismeDetectionsView::ajouteDetection(const std::string& texte, std::int32_t debut, std::int32_t longueur,
                                           std::optional<plat::ui::Couleur> couleur)
{
    mesRangees.push_back(Rangee{texte, {}, {}, debut, longueur, couleur});
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::ajouteDetection(const std::string& texte, const std::string& gauche,
                                           const std::string& droit, std::int32_t debut, std::int32_t longueur,
                                           std::optional<plat::ui::Couleur> couleur)
{
    const double largeur = plat::ui::GeometrieTexte::Installee().TailleTexte(texte, *mesAttributsCentre.police).largeur;
    // The centre column follows the widest text added so far, so a narrower text changes nothing.
    // The test on three columns leaves a list without contexts alone.
    if (largeur > maLargeurMinColCentre && maTableDetections->colonnes().size() == 3) {
        maLargeurMinColCentre = largeur;
        // The centre column takes the text's width and the two contexts
        // share the rest of the visible width.
        auto& colonnes = const_cast<std::vector<ColonneTable>&>(maTableDetections->colonnes());
        const double visible = maTableDetections->Cadre().largeur;
        colonnes[1].largeur = largeur + 6;
        // With 300 visible and a text 94 wide, the centre takes 100 and each context 100. With a
        // text 400 wide, the difference is negative and the contexts get 0.
        const double reste = std::max(0.0, visible - colonnes[1].largeur) / 2;
        colonnes[0].largeur = reste;
        colonnes[2].largeur = reste;
    }
    mesRangees.push_back(Rangee{texte, gauche, droit, debut, longueur, couleur});
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::setDetectAffichees(std::vector<Rangee> rangees)
{
    mesRangees = std::move(rangees);
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::enleveToutesLesDetections()
{
    Note("enleveToutesLesDetections");
    mesRangees.clear();
    // The next contents are measured from nothing, not against the widest text of the old ones.
    maLargeurMinColCentre = 0;
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::enleveDetectionsDansRange(std::int32_t debut, std::int32_t longueur)
{
    Note("enleveDetectionsDansRange");
    // A negative number would become a huge one in the unsigned casts below.
    if (debut < 0 || longueur < 0) return;
    const RangeTriable ote(static_cast<std::uint64_t>(debut), static_cast<std::uint64_t>(longueur));
    // Partial overlap with the range is enough to remove a row; it need not lie wholly inside.
    std::erase_if(mesRangees, [&](const Rangee& r) { return r.range().intersecte(ote); });
    mesDetectionsModifiees = true;
}

void PrismeDetectionsView::donneContenu()
{
    // A copy, so that later additions and removals in mesRangees do not shift the indices held in
    // mesArrangees.
    monContenu = mesRangees;
    Arrange();
}

void PrismeDetectionsView::Arrange()
{
    mesArrangees.clear();
    // Keeps indices into monContenu, not copies of the rows. Without a filter, each row passes.
    for (std::size_t i = 0; i < monContenu.size(); ++i)
        if (!monFiltre || (*monFiltre)(monContenu[i])) mesArrangees.push_back(i);
    // By position in the text; equal positions keep the order of additions.
    std::stable_sort(mesArrangees.begin(), mesArrangees.end(), [this](std::size_t a, std::size_t b) {
        return monContenu[a].range().compare(monContenu[b].range()) < 0;
    });
    {
        // While the flag is up, selectionAChange ignores what the reload and the cleared selection
        // set off. The selection is emptied because a row number may now stand for another
        // detection.
        Drapeau d(monIgnoreChgmtSel);
        maTableDetections->reloadData();
        prendsSelection({});
    }
    ajusteTitreListe();
}

void PrismeDetectionsView::setFiltre(std::optional<std::function<bool(const Rangee&)>> filtre)
{
    // Only the arrangement is redone: monContenu still holds the rows a filter hides, so clearing
    // the filter brings them back.
    monFiltre = std::move(filtre);
    Arrange();
}

std::vector<PrismeDetectionsView::Rangee> PrismeDetectionsView::RangeesArrangees() const
{
    std::vector<Rangee> v;
    for (std::size_t i : mesArrangees) v.push_back(monContenu[i]);
    return v;
}

std::vector<std::size_t> PrismeDetectionsView::Selection() const
{
    return std::vector<std::size_t>(selectionIndexes().begin(), selectionIndexes().end());
}

void PrismeDetectionsView::selectionneDetectionDansListe(std::int32_t debut, std::int32_t longueur)
{
    // The list is itself telling the controller about a selection at this moment, so a request
    // that comes back from that call is dropped.
    if (monJeProvoqueChgmtSel) return;
    std::set<long> s;
    // The clamping only gives the constructor values it can take. A negative start or length is
    // turned away in the loop, matches no row and so empties the selection.
    const RangeTriable cherche(static_cast<std::uint64_t>(std::max(0, debut)),
                               static_cast<std::uint64_t>(std::max(0, longueur)));
    // The range must be equal, not just overlap. Several rows can share one range, and they are
    // then selected together.
    for (std::size_t i = 0; i < mesArrangees.size(); ++i)
        if (debut >= 0 && longueur >= 0 && monContenu[mesArrangees[i]].range().isEqual(cherche))
            s.insert(static_cast<long>(i));
    prendsSelection(s);
    if (!s.empty()) centreSelectionDansListe();
}

TexteAttribue PrismeDetectionsView::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee)
{
    // mesArrangees is indexed by the table's row number, so a row outside it gets an empty text.
    if (rangee < 0 || rangee >= nombreRangeesArrangees()) return {};
    const Rangee& r = monContenu[mesArrangees[static_cast<std::size_t>(rangee)]];
    if (colonne.identifiant == "texte")
        return TexteAttribue(r.texte, estAvecContexte ? mesAttributsCentre : mesAttributsUneCol);
    if (colonne.identifiant == "contexteGauche") return TexteAttribue(r.contexteGauche, mesAttributsGauche);
    if (colonne.identifiant == "contexteDroit") return TexteAttribue(r.contexteDroit, mesAttributsDroite);
    return {};
}

std::optional<plat::ui::Couleur> PrismeDetectionsView::couleurDeFondRangee(long rangee) const
{
    if (rangee < 0 || rangee >= nombreRangeesArrangees()) return std::nullopt;
    return monContenu[mesArrangees[static_cast<std::size_t>(rangee)]].couleur;
}

bool PrismeDetectionsView::tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                                         plat::ui::PressePapiers& pp)
{
    std::string t;
    // Line ends are added only for several rows. One row with contexts gives "left, tab, text,
    // tab, right" and nothing after; two rows each end with a newline.
    const bool plusieurs = rangees.size() > 1;
    // The set is in ascending order, so the copied lines follow the order of the list.
    for (long l : rangees) {
        if (l < 0 || l >= nombreRangeesArrangees()) continue;
        const Rangee& r = monContenu[mesArrangees[static_cast<std::size_t>(l)]];
        if (estAvecContexte) t += r.contexteGauche + "\t";
        t += r.texte;
        if (estAvecContexte) t += "\t" + r.contexteDroit;
        if (plusieurs) t += "\n";
    }
    // Returns before the pasteboard is touched, which leaves its contents as they were.
    if (t.empty()) return false;
    pp.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pp.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, t);
    return true;
}

void PrismeDetectionsView::selectionAChange()
{
    // An empty or multiple selection has no single range to show in the text, so it is not sent.
    if (monIgnoreChgmtSel || selectionIndexes().size() != 1) return;
    // A change that comes before the timer fires replaces the pending one, so quick moves through
    // the list send only the last row.
    if (monMinuteurSelection != 0) plat::ui::Minuteur::Installe().Annule(monMinuteurSelection);
    monMinuteurSelection =
        plat::ui::Minuteur::Installe().Programme(std::chrono::steady_clock::duration::zero(), [this] {
            // Reset first, since this timer has fired and there is nothing left to cancel.
            monMinuteurSelection = 0;
            selectionAChange_();
        });
}

void PrismeDetectionsView::selectionAChange_()
{
    // Tested again because the selection or the rows may have changed between the scheduling and
    // the firing.
    if (selectionIndexes().size() != 1) return;
    const long l = *selectionIndexes().begin();
    if (l < 0 || l >= nombreRangeesArrangees()) return;
    const Rangee& r = monContenu[mesArrangees[static_cast<std::size_t>(l)]];
    {
        // Makes selectionneDetectionDansListe return at once if the controller calls it during
        // SelectionnePlage.
        Drapeau d(monJeProvoqueChgmtSel);
        // The second argument is the end, not the length: start 10 and length 4 give 10 and 14.
        if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->SelectionnePlage(r.debut, r.debut + r.longueur);
    }
    // Puts the selection back on this one row, whatever happened to it during the call.
    prendsSelection({l});
}

void PrismeDetectionsView::doubleClicDetection()
{
    Note("doubleClicDetection");
    // Acts at once, without the timer that a simple selection goes through.
    if (selectionIndexes().size() != 1 || monCtrlCorrecteur == nullptr) return;
    const long l = *selectionIndexes().begin();
    if (l < 0 || l >= nombreRangeesArrangees()) return;
    const Rangee& r = monContenu[mesArrangees[static_cast<std::size_t>(l)]];
    monCtrlCorrecteur->DoubleClicPlage(r.debut, r.debut + r.longueur);
}

void PrismeDetectionsView::ajusteTitreListe()
{
    std::string titre;
    if (monCtrlCorrecteur != nullptr) {
        UniChaine t;
        monCtrlCorrecteur->DonneTitreListePrisme(t);
        titre = t.PreteCString(UniChaine::kCodageUTF8);
    }
    // The number counts the rows left by the filter, not the whole contents: 12 rows of 40 show
    // "(12)".
    metsTitreEntete(titre + " (" + std::to_string(nombreRangeesArrangees()) + ")");
}

void PrismeDetectionsView::clicSurTermineRecherche()
{
    // The end of a search drops its filter, so the hidden rows are back in the list before the
    // base class does its part.
    setFiltre(std::nullopt);
    DetectionsView::clicSurTermineRecherche();
}
