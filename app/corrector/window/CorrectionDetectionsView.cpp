/*
 * Keeps the rows of the corrections list and carries choices and selections between the table and
 * the controller. Rows pass through three vectors sharing the same row objects: mesRangees holds
 * them in list order, donneContenu copies it to monContenu, and Arrange filters that into
 * mesArrangees, whose indexes are the ones the table uses. Added rows wait for a refresh, whereas
 * removed rows leave all three vectors at once, because a row holds a bare pointer to its record.
 * Two flags, held through Drapeau, keep selection changes made by the code from being sent to the
 * controller or coming back from it.
 */
#include "app/corrector/window/CorrectionDetectionsView.h"

#include <algorithm>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/window/ListeFormatee.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TableViewCorr.h"
#include "app/corrector/window/UniChaineFormatee.h"
#include "controls/ChangementsAttributs.h"
#include "controls/Couleurs.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PressePapiers.h"
#include "settings/Prefs.h"

using plat::ui::Couleur;
using plat::ui::Rect;
using plat::ui::TexteAttribue;

namespace {

// The window's records: their title and proposal lines.
CorrectionDetectionsView::TexteDetection LisSouligneCocoa(const Souligne& s)
{
    CorrectionDetectionsView::TexteDetection t;
    const auto* c = dynamic_cast<const SouligneCocoa*>(&s);
    // A record of another type gives an empty text and no proposals, so its row is blank but still
    // exists.
    if (c == nullptr) return t;
    UniChaineFormatee titre;
    ListeFormatee liste;
    int preferee = 0;
    c->DonneTitreEtPropositions(titre, liste, preferee);
    t.texte = titre.Texte();
    for (const UniChaineFormatee& p : liste.Elements()) t.propositions.push_back(p.Texte());
    t.choix = preferee;
    return t;
}

CorrectionDetectionsView::LecteurDetection& Lecteur()
{
    // One reader serves every view, and it is built on first use, so MetsLecteur may be called
    // before any view exists.
    static CorrectionDetectionsView::LecteurDetection lecteur = LisSouligneCocoa;
    return lecteur;
}

}  // namespace

void CorrectionDetectionsView::MetsLecteur(LecteurDetection lecteur)
{
    // An empty function brings the default reader back; stored as it is, it would make
    // LisDetection throw. Rows already filled keep their texts until they are read again.
    Lecteur() = lecteur ? std::move(lecteur) : LecteurDetection(LisSouligneCocoa);
}

CorrectionDetectionsView::TexteDetection CorrectionDetectionsView::LisDetection(const Souligne& s)
{
    return Lecteur()(s);
}

CorrectionDetectionsView::CorrectionDetectionsView(plat::ui::Rect cadre) : DetectionsView(cadre, "liste-corrections")
{
    mesAttributsDefaut.police = plat::ui::Police{"system", kTaillePetitePoliceSysteme, false, false};
    mesAttributsDefaut.coupure = plat::ui::ModeCoupure::TronqueFin;
    mesAttributsGrasDefaut = mesAttributsDefaut;
    mesAttributsGrasDefaut.police->gras = true;
    maTableDetections->ajouteColonne(ColonneTable{kCol1, "", 300});
    maTableDetections->ajouteColonne(ColonneTable{kCol2, "", 270});
    maCelluleCol1 = std::make_unique<CelluleCorr>(7, 7);
    maCelluleCol2 = std::make_unique<CelluleCorr>(3, 5);
    maCelluleCol1->metsDessineFond(true);
    maCelluleCol2->metsDessineFond(true);
    maTableDetections->metsDeplacementLateral([this](int d) { changeDeChoixAvecClavier(d); });
    // The pop-ups of proposals as a back end shows them: the items of the
    // row's menu in the second column.
    maTableDetections->metsChoixCellules(
        [this](long rangee, std::vector<std::string>& choix, int& choisi, Rect& cadre) {
            // A row without a menu answers false and leaves the output arguments alone.
            const Rangee* r = objectAtIndex(rangee);
            if (r == nullptr || r->leMenu == nullptr) return false;
            for (const auto& e : r->leMenu->Elements()) choix.push_back(e->Titre());
            choisi = r->choix;
            // The left edge is the sum of the widths before the second column: with the initial
            // widths, x is 300 and the width 270.
            double x = 0, largeur = 0;
            for (const ColonneTable& c : maTableDetections->colonnes()) {
                if (c.identifiant == kCol2) {
                    largeur = c.largeur;
                    break;
                }
                x += c.largeur;
            }
            const Rect l = maTableDetections->RectDeLigne(rangee);
            cadre = Rect{maTableDetections->Limites().x + x, l.y, largeur, l.hauteur};
            return true;
        },
        [this](long rangee, int index) { tableViewSetObjectValue(kCol2, rangee, index); });
    CalculePredicat();
}

CorrectionDetectionsView::~CorrectionDetectionsView()
{
    // Both callbacks capture this view and read its rows, so the table must drop them before the
    // rows are destroyed.
    maTableDetections->metsChoixCellules(nullptr, nullptr);
}

bool CorrectionDetectionsView::EstVisible(const Souligne& s)
{
    // States 0 and 2 are the ones listed; a record in another state keeps its row in mesRangees
    // but is filtered out.
    return s.DonneSorte() != 0 && s.EstListe() && !s.EstEfface() && (s.DonneEtat() == 0 || s.DonneEtat() == 2);
}

// ---- Rows

void CorrectionDetectionsView::RemplisRangee(Rangee& r, Souligne* s) const
{
    // Starting from a blank row matters when one is filled again: a record going from three
    // proposals to one would otherwise keep its old menu, and the menu wins over the second
    // column's text.
    r = Rangee{};
    r.detect = s;
    if (s == nullptr) return;
    const TexteDetection t = LisDetection(*s);
    r.premiereColonne = TexteAttribue(t.texte, mesAttributsDefaut);
    // No proposal leaves the second column empty, one gives plain text, and two or more give a
    // menu; only the last case sets choix.
    if (t.propositions.size() == 1) {
        r.deuxiemeColonne = TexteAttribue(t.propositions.front(), mesAttributsDefaut);
    } else if (t.propositions.size() >= 2) {
        auto menu = std::make_shared<plat::ui::Menu>();
        for (const std::string& p : t.propositions) menu->AjouteElement(p);
        r.leMenu = std::move(menu);
        // The reader's choice is forced into the menu: with 3 proposals, 5 becomes 2 and -1
        // becomes 0.
        r.choix = std::clamp(t.choix, 0, static_cast<int>(t.propositions.size()) - 1);
    }
    // These three values are copies of the record's state, which actualiseListeDetections compares
    // with the record later.
    r.estVisible = EstVisible(*s);
    r.estSurligneTemporairement = s->EstSurligneTemporairement();
    r.nbDetectionsMultiples = s->DonneNbDetectionsMultiples();
}

std::shared_ptr<CorrectionDetectionsView::Rangee> CorrectionDetectionsView::donneDonnees(Souligne* souligne) const
{
    auto r = std::make_shared<Rangee>();
    RemplisRangee(*r, souligne);
    return r;
}

// The result serves both as an insertion position and as a number of rows to keep. A record at
// index 2 gives 3; a null or unknown one gives 0, the front of the list.
long CorrectionDetectionsView::donneIndexDetectSuiv(const Souligne* souligne) const
{
    if (souligne == nullptr) return 0;
    for (std::size_t i = 0; i < mesRangees.size(); ++i)
        if (mesRangees[i]->detect == souligne) return static_cast<long>(i) + 1;
    return 0;
}

void CorrectionDetectionsView::ajouteDetectionsDansListe(const std::vector<Souligne*>& soulignes, bool aLaFin,
                                                         Souligne* precedente)
{
    Note("ajouteDetectionsDansListe");
    Drapeau d(monIgnoreChgmtSel);
    std::vector<std::shared_ptr<Rangee>> nouvelles;
    nouvelles.reserve(soulignes.size());
    for (Souligne* s : soulignes) {
        if (s == nullptr) continue;
        // The mark is cleared just before the record is read, so the next actualiseListeDetections
        // doesn't fill this new row a second time.
        s->OublieModification();
        nouvelles.push_back(donneDonnees(s));
    }
    // With `precedente` at index 2, the new rows start at index 3 and push the old row 3 down;
    // without a row for it they go to the front.
    const long ou = aLaFin ? static_cast<long>(mesRangees.size()) : donneIndexDetectSuiv(precedente);
    mesRangees.insert(mesRangees.begin() + ou, nouvelles.begin(), nouvelles.end());
    // Only mesRangees has changed so far; this flag is what lets the next
    // rafraichisListeDetections go past its early return.
    mesDetectionsModifiees = true;
}

void CorrectionDetectionsView::oteDetectionsDansListe(const std::vector<Souligne*>* soulignes)
{
    Note("oteDetectionsDansListe");
    Drapeau d(monIgnoreChgmtSel);
    // The rows go from the array controller at once too: none of them may
    // be read once its record is gone.
    auto ote = [&](std::vector<std::shared_ptr<Rangee>>& v) {
        // A null pointer means every row, whereas an empty vector removes none.
        if (soulignes == nullptr)
            v.clear();
        else
            std::erase_if(v, [&](const std::shared_ptr<Rangee>& r) {
                return std::find(soulignes->begin(), soulignes->end(), r->detect) != soulignes->end();
            });
    };
    ote(mesRangees);
    ote(monContenu);
    // Until this call mesArrangees still shares the removed rows; it is rebuilt from the reduced
    // content before the table reloads.
    Arrange();
    mesDetectionsModifiees = true;
}

void CorrectionDetectionsView::oteDetectionsApres(Souligne* souligne)
{
    Note("oteDetectionsDansListe");
    Drapeau d(monIgnoreChgmtSel);
    // This is the number of rows kept: for a record at index 1 of 5, it is 2, and rows 2 to 4 go.
    // A null or unknown record gives 0 and empties the list.
    const long garde = donneIndexDetectSuiv(souligne);
    std::vector<Souligne*> otes;
    // The records are collected before the resize drops their rows, since the content is then
    // purged by record and not by position.
    for (std::size_t i = static_cast<std::size_t>(garde); i < mesRangees.size(); ++i)
        otes.push_back(mesRangees[i]->detect);
    mesRangees.resize(static_cast<std::size_t>(garde));
    std::erase_if(monContenu, [&](const std::shared_ptr<Rangee>& r) {
        return std::find(otes.begin(), otes.end(), r->detect) != otes.end();
    });
    Arrange();
    mesDetectionsModifiees = true;
}

void CorrectionDetectionsView::actualiseListeDetections()
{
    Note("actualiseListeDetections");
    for (const std::shared_ptr<Rangee>& r : mesRangees) {
        Souligne* u = r->detect;
        if (u == nullptr) continue;
        // A modified record has its whole row read again, texts and menu included; the others take
        // the cheaper path below, which doesn't call the reader.
        if (u->EstModifie()) {
            u->OublieModification();
            RemplisRangee(*r, u);
            continue;
        }
        const bool visible = EstVisible(*u);
        const bool surligne = u->EstSurligneTemporairement();
        const std::uint32_t nb = u->DonneNbDetectionsMultiples();
        // The rows are shared with monContenu, so writing estVisible here is enough for Arrange to
        // show or hide the row.
        if (visible != r->estVisible || surligne != r->estSurligneTemporairement || nb != r->nbDetectionsMultiples) {
            r->estVisible = visible;
            r->estSurligneTemporairement = surligne;
            r->nbDetectionsMultiples = nb;
        }
    }
    // The selection may move when rows appear or vanish, and that must not reach the controller as
    // a user's choice.
    Drapeau d(monIgnoreChgmtSel);
    Arrange();
}

void CorrectionDetectionsView::rafraichisTout()
{
    Note("rafraichisTout");
    // The modification marks stay set here, so the next actualiseListeDetections fills the
    // modified rows once more.
    for (const std::shared_ptr<Rangee>& r : mesRangees) RemplisRangee(*r, r->detect);
    rechargeTable();
}

void CorrectionDetectionsView::rafraichisTable()
{
    Note("rafraichisTable");
    rechargeTable();
}

void CorrectionDetectionsView::donneContenu()
{
    // Pointers are copied, not rows: a row changed through mesRangees changes here too, but one
    // added there is absent until the next copy.
    monContenu = mesRangees;
    Arrange();
}

void CorrectionDetectionsView::rafraichisListeDetections()
{
    // With no row added or removed, the call is noted and the arranged rows and the selection stay
    // untouched.
    if (!mesDetectionsModifiees) {
        Note("rafraichisListeDetections");
        return;
    }
    DetectionsView::rafraichisListeDetections();
    // The multiple detection's members are asked for again once the rows are up to date, as its
    // records may have come or gone.
    calculePredicatDetectionsMultiples();
}

void CorrectionDetectionsView::selectionneDetectionDansListe(Souligne* souligne)
{
    Note("selectionneDetectionDansListe");
    // The flag is up while selectionAChange tells the controller of a selection; a call back from
    // there would select again and overwrite what the user just chose.
    if (monJeProvoqueChgmtSel) return;
    // The search runs over arranged rows, so a record that is filtered out leaves the current
    // selection as it is.
    for (std::size_t i = 0; i < mesArrangees.size(); ++i)
        if (mesArrangees[i]->detect == souligne) {
            prendsSelection({static_cast<long>(i)});
            centreSelectionDansListe();
            return;
        }
}

void CorrectionDetectionsView::donneDetectionsSelectionnees(std::vector<Souligne*>& soulignes) const
{
    for (long l : selectionIndexes())
        if (l >= 0 && l < nombreRangeesArrangees())
            soulignes.push_back(mesArrangees[static_cast<std::size_t>(l)]->detect);
}

const CorrectionDetectionsView::Rangee* CorrectionDetectionsView::objectAtIndex(long index) const
{
    // The pointer is borrowed from the arranged rows: don't keep it across a call that may arrange
    // or remove rows.
    return index >= 0 && index < nombreRangeesArrangees() ? mesArrangees[static_cast<std::size_t>(index)].get()
                                                          : nullptr;
}

// ---- Filter

bool CorrectionDetectionsView::Garde(const Rangee& r) const
{
    // During a multiple detection, membership replaces the visibility test, so a member appears
    // even when estVisible is false. The search narrows the result in both cases.
    const bool membre = mesMembresMultiples ? mesMembresMultiples->count(r.detect) != 0 : r.estVisible;
    return membre && (!monPredicatRecherche || (*monPredicatRecherche)(r));
}

void CorrectionDetectionsView::Arrange()
{
    // The selection is remembered by row, because filtering shifts indexes: if two rows above the
    // selected row 4 vanish, it must be selected again as row 2. These addresses are only compared
    // after the clear, never read through.
    std::vector<const Rangee*> choisies;
    for (long l : selectionIndexes())
        if (l >= 0 && l < nombreRangeesArrangees()) choisies.push_back(mesArrangees[static_cast<std::size_t>(l)].get());
    mesArrangees.clear();
    for (const std::shared_ptr<Rangee>& r : monContenu)
        if (Garde(*r)) mesArrangees.push_back(r);
    std::set<long> selection;
    for (std::size_t i = 0; i < mesArrangees.size(); ++i)
        if (std::find(choisies.begin(), choisies.end(), mesArrangees[i].get()) != choisies.end())
            selection.insert(static_cast<long>(i));
    {
        // Reloading and restoring the selection are not the user's doing, so selectionAChange must
        // stay silent during both.
        Drapeau d(monIgnoreChgmtSel);
        maTableDetections->reloadData();
        prendsSelection(selection);
    }
    // With selectionAChange silenced above, the header menu has to be brought up to date here.
    ajusteTitreListe();
}

void CorrectionDetectionsView::setPredicatRecherche(std::optional<Predicat> predicat)
{
    // Only the change from none to none can be skipped: two std::function objects can't be
    // compared, so a new search arranges again each time.
    if (!predicat && !monPredicatRecherche) return;
    monPredicatRecherche = std::move(predicat);
    CalculePredicat();
}

void CorrectionDetectionsView::setPredicatDetectionsMultiples(std::optional<std::set<const Souligne*>> membres)
{
    // An unchanged set of members stops here, which spares the table a reload on each refresh.
    if (membres == mesMembresMultiples) return;
    mesMembresMultiples = std::move(membres);
    CalculePredicat();
}

void CorrectionDetectionsView::calculePredicatDetectionsMultiples()
{
    std::optional<std::set<const Souligne*>> membres;
    if (monCtrlCorrecteur != nullptr) {
        const std::vector<Souligne*> m = monCtrlCorrecteur->DonneDetectionsMultiples();
        // An empty answer leaves the optional without a value, which brings the listed rows back;
        // an empty set would filter out every row.
        if (!m.empty()) membres = std::set<const Souligne*>(m.begin(), m.end());
    }
    setPredicatDetectionsMultiples(std::move(membres));
}

void CorrectionDetectionsView::recalculePredicat()
{
    Note("recalculePredicat");
    calculePredicatDetectionsMultiples();
    // Filtering can move the selected row, so it is centred again afterwards.
    centreSelectionDansListe();
}

// ---- Table

TexteAttribue CorrectionDetectionsView::tableViewObjectValue(TexoTableView&, const ColonneTable& colonne, long rangee)
{
    const Rangee* r = objectAtIndex(rangee);
    if (r == nullptr) return {};
    if (colonne.identifiant == kCol1) return r->premiereColonne;
    if (colonne.identifiant != kCol2) return {};
    // A row has either a menu or a plain second text; with a menu, the text shown is the title of
    // the chosen item.
    if (r->leMenu == nullptr) return r->deuxiemeColonne;
    const auto& items = r->leMenu->Elements();
    return r->choix >= 0 && static_cast<std::size_t>(r->choix) < items.size()
               ? TexteAttribue(items[static_cast<std::size_t>(r->choix)]->Titre(), mesAttributsDefaut)
               : TexteAttribue();
}

std::unique_ptr<CelluleCorrPopup> CorrectionDetectionsView::tableViewDataCellForTableColumn(const std::string& colonne,
                                                                                            long rangee) const
{
    const Rangee* r = objectAtIndex(rangee);
    if (colonne != kCol2 || r == nullptr || r->leMenu == nullptr) return nullptr;
    // Each call makes a new cell that the caller owns, but its menu is the row's own, shared and
    // not copied.
    auto c = std::make_unique<CelluleCorrPopup>();
    c->metsDessineFond(true);
    c->setBordered(false);
    c->setMenu(r->leMenu);
    c->selectItemAtIndex(r->choix);
    return c;
}

CelluleCorr* CorrectionDetectionsView::celluleColonne(const std::string& colonne)
{
    if (colonne == kCol1) return maCelluleCol1.get();
    if (colonne == kCol2) return maCelluleCol2.get();
    return nullptr;
}

Couleur CorrectionDetectionsView::couleurDeFondRangee(long rangee) const
{
    const Rangee* r = objectAtIndex(rangee);
    const Souligne* u = r != nullptr ? r->detect : nullptr;
    const Prefs* prefs = Prefs::DonneInstance();
    // The temporary highlight takes precedence over the state colours, except while a multiple
    // detection is shown.
    if (u != nullptr && !mesMembresMultiples && u->EstSurligneTemporairement()) {
        // Without preferences, a built-in colour stands in for the configured one.
        const CouleurRVBA c =
            prefs != nullptr ? prefs->couleurSurligneTemporaireListe : CouleurRVBA{1, 0.8666667, 0.4, 1, true};
        return Couleur{c.rouge, c.vert, c.bleu, c.alpha};
    }
    // A missing row or record counts as state 0 and gets the ordinary background.
    switch (u != nullptr ? u->DonneEtat() : 0) {
        // EstVisible refuses states 1 and 3, so this grey is mostly for members of a multiple
        // detection, which are shown whatever their state.
        case 1:
        case 3: return Couleur{0.85, 0.85, 0.85, 1};
        case 2:
            if (prefs != nullptr && prefs->couleurCorrigesListe == 1)
                return Couleur{170.0 / 255, 187.0 / 255, 247.0 / 255, 1};
            return Couleur{193.0 / 255, 236.0 / 255, 193.0 / 255, 1};
        default: return donneCouleurListe(4).value_or(couleurFondListe());
    }
}

// One body serves the plain and the pop-up cell; both types must offer metsCouleurDeFond and
// metsNbCas.
template <class C>
void CorrectionDetectionsView::PrepareCellule(C& cellule, const std::string& colonne, long rangee) const
{
    cellule.metsCouleurDeFond(couleurDeFondRangee(rangee));
    const Rangee* r = objectAtIndex(rangee);
    // The column's cell is reused from row to row, so a count of 0 is written too; otherwise the
    // previous row's count would remain.
    if (colonne == kCol2)
        cellule.metsNbCas(r != nullptr && r->detect != nullptr ? r->detect->DonneNbDetectionsMultiples() : 0);
}

void CorrectionDetectionsView::tableViewWillDisplayCell(CelluleCorr& cellule, const std::string& colonne,
                                                        long rangee) const
{
    PrepareCellule(cellule, colonne, rangee);
}

void CorrectionDetectionsView::tableViewWillDisplayCell(CelluleCorrPopup& cellule, const std::string& colonne,
                                                        long rangee) const
{
    PrepareCellule(cellule, colonne, rangee);
}

void CorrectionDetectionsView::tableViewSetObjectValue(const std::string& colonne, long rangee, int valeur)
{
    if (colonne != kCol2 || rangee < 0 || rangee >= nombreRangeesArrangees()) return;
    // The row is held: choosing may change the rows.
    const std::shared_ptr<Rangee> r = mesArrangees[static_cast<std::size_t>(rangee)];
    // The index must name an item of this row's menu, since it is stored in choix and sent to the
    // controller as it is.
    if (r->leMenu == nullptr || valeur < 0 || static_cast<std::size_t>(valeur) >= r->leMenu->Elements().size()) return;
    // The row takes the choice before the controller hears of it, so anything read during that
    // call already sees the new value.
    r->choix = valeur;
    if (r->detect != nullptr) envoieChoix(r->detect, valeur, false);
}

void CorrectionDetectionsView::changeDeChoixAvecClavier(int direction)
{
    // The keyboard acts on exactly one selected row; with none or several, the key does nothing.
    if (selectionIndexes().size() != 1) return;
    const Rangee* r = objectAtIndex(*selectionIndexes().begin());
    if (r == nullptr || r->leMenu == nullptr || r->detect == nullptr) return;
    const int n = static_cast<int>(r->leMenu->Elements().size());
    // The choice wraps at both ends: with 3 proposals, right from 2 gives 3, then 0, and left from
    // 0 gives -1, then 2. The row's own choix isn't written here; only the controller is told.
    int choix = r->choix + direction;
    if (choix < 0) choix = n - 1;
    if (choix >= n) choix = 0;
    envoieChoix(r->detect, choix, true);
}

std::optional<TexteAttribue> CorrectionDetectionsView::texteDesRangees(const std::set<long>& rangees) const
{
    TexteAttribue t;
    // A line break follows each row when several are asked for, the last included; a single row
    // has none.
    const bool plusieurs = rangees.size() > 1;
    for (long l : rangees) {
        const Rangee* r = objectAtIndex(l);
        if (r == nullptr) continue;
        t.Ajoute(r->premiereColonne);
        t.Ajoute(TexteAttribue("\t", mesAttributsDefaut));
        if (r->leMenu != nullptr) {
            std::string tous;
            // All the proposals are copied, not just the chosen one: "a" and "b" give "a/b".
            for (const auto& e : r->leMenu->Elements()) tous += (tous.empty() ? "" : "/") + e->Titre();
            t.Ajoute(TexteAttribue(tous, mesAttributsDefaut));
        } else {
            t.Ajoute(r->deuxiemeColonne);
        }
        if (plusieurs) t.Ajoute(TexteAttribue("\n", mesAttributsDefaut));
    }
    // Each row found adds at least a tab, so an empty text means that no index named an arranged
    // row.
    if (t.Longueur() == 0) return std::nullopt;
    return t;
}

bool CorrectionDetectionsView::tableViewWriteRowsWithIndexes(TexoTableView&, const std::set<long>& rangees,
                                                             plat::ui::PressePapiers& pp)
{
    const std::optional<TexteAttribue> t = texteDesRangees(rangees);
    // Leaving before the types are declared keeps the pasteboard's present content when there is
    // nothing to copy.
    if (!t) return false;
    pp.DeclareTypes({plat::ui::PressePapiers::kTypeRTF, plat::ui::PressePapiers::kTypeTexte});
    pp.MetsDonnees(plat::ui::PressePapiers::kTypeRTF, plat::ui::ConversionRTF::Ecris(*t));
    pp.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, t->Texte());
    return true;
}

// ---- Actions

void CorrectionDetectionsView::doubleClicDetection()
{
    Note("doubleClicDetection");
    if (selectionIndexes().size() != 1 || monCtrlCorrecteur == nullptr) return;
    if (monCtrlCorrecteur->DoubleClicDetection()) Note("menuContextuel2");
}

void CorrectionDetectionsView::cliqueSurNbCas(long rangee)
{
    const Rangee* r = objectAtIndex(rangee);
    if (r == nullptr) return;
    // The record is taken out of the row first, because selecting may reach the controller and
    // change the rows, after which r may no longer be valid.
    Souligne* u = r->detect;
    setSelectionIndexes({rangee});
    if (u != nullptr) envoieBascule(u);
}

bool CorrectionDetectionsView::cliqueDansBadge(long rangee, const std::vector<plat::ui::Point>& chemin)
{
    if (objectAtIndex(rangee) == nullptr) return false;
    const plat::ui::Rect ligne = maTableDetections->RectDeLigne(rangee);
    // The second column starts where the first ends: with the initial widths, at 300, for a width
    // of 270.
    const double x = maTableDetections->colonnes().front().largeur;
    const plat::ui::Rect cadre{x, ligne.y, maTableDetections->colonnes().back().largeur, ligne.hauteur};
    CelluleCorr& c = *maCelluleCol2;
    // One cell serves the whole column, so the targets are set again for each click; otherwise
    // they would still name the row of an earlier one.
    c.metsCible([this, rangee](plat::ui::Vue*) { cliqueSurNbCas(rangee); });
    if (c.ovale() != nullptr) c.ovale()->metsCible([this, rangee](plat::ui::Vue*) { cliqueSurNbCas(rangee); });
    // The shared cell must carry this row's count and background before it tracks the mouse.
    tableViewWillDisplayCell(c, kCol2, rangee);
    return c.trackMouse(chemin, cadre, maTableDetections);
}

void CorrectionDetectionsView::envoieSelection(const std::vector<Souligne*>& soulignes)
{
    // The three envoie methods are virtual, so a subclass can receive what the list sends; without
    // a controller, they do nothing.
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->SelectionneDetections(soulignes);
}

void CorrectionDetectionsView::envoieChoix(Souligne* souligne, int choix, bool clavier)
{
    if (monCtrlCorrecteur != nullptr)
        monCtrlCorrecteur->ChoisisCorrection(souligne, static_cast<std::int16_t>(choix), clavier);
}

void CorrectionDetectionsView::envoieBascule(Souligne* souligne)
{
    if (monCtrlCorrecteur != nullptr) monCtrlCorrecteur->BasculeDetectionMultiple(souligne);
}

void CorrectionDetectionsView::selectionAChange()
{
    // Changes made by the list itself, as in Arrange, stop here; only the others go to the
    // controller.
    if (monIgnoreChgmtSel) return;
    std::vector<Souligne*> choisies;
    donneDetectionsSelectionnees(choisies);
    {
        // The flag covers just the sending, so selectionneDetectionDansListe works again as soon
        // as the controller returns.
        Drapeau d(monJeProvoqueChgmtSel);
        envoieSelection(choisies);
    }
    ajusteTitreListe();
}

void CorrectionDetectionsView::ajusteTitreListe()
{
    // Without a controller, the former menu and choice stay as they are.
    if (monCtrlCorrecteur == nullptr) return;
    std::vector<CtrlCorrecteur::sTitreListe> items;
    std::vector<Souligne*> choisies;
    donneDetectionsSelectionnees(choisies);
    monCtrlCorrecteur->DonneMenuTitreListe(items, choisies);
    auto menu = std::make_shared<plat::ui::Menu>("Liste");
    int choix = -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& e = items[i];
        // The item's tag joins sorte and prisme bit by bit in a single number.
        menu->AjouteElement(e.texte.PreteCString(UniChaine::kCodageUTF8), static_cast<long>(e.sorte | e.prisme));
        if (e.choisi) choix = static_cast<int>(i);
    }
    // The menu is replaced whole, so a pointer obtained from menuTitre() doesn't last beyond this
    // call.
    monMenuTitre = std::move(menu);
    monChoixTitre = choix;
}

// ---- What the tests and the window read

std::vector<Souligne*> CorrectionDetectionsView::Rangees() const
{
    std::vector<Souligne*> v;
    for (const auto& r : mesRangees) v.push_back(r->detect);
    return v;
}

std::vector<Souligne*> CorrectionDetectionsView::RangeesVisibles() const
{
    std::vector<Souligne*> v;
    for (const auto& r : mesArrangees) v.push_back(r->detect);
    return v;
}

Souligne* CorrectionDetectionsView::Selection() const
{
    const Rangee* r = selectionIndexes().empty() ? nullptr : objectAtIndex(*selectionIndexes().begin());
    return r != nullptr ? r->detect : nullptr;
}

std::string CorrectionDetectionsView::ValeurArbre() const
{
    // This counts the rows left after filtering, not those of the whole list.
    return std::to_string(mesArrangees.size());
}
