/*
 * Turns the corrector's choices and explanation into what the tooltip panel displays. Rows go from
 * MetsContenu through MetsItems into a pool, and Rafraichis hands them to the panel. For the
 * bubble, the calls that add icons and buttons queue markers in order; RemplisBulle then places
 * their icons in the text, so they must come before it, and Vide starts a new series. The panel is
 * held weakly: without one, contents are still prepared but nothing is displayed. Clicks and
 * followed links reach the controller through the panel.
 */
#include "app/corrector/window/TooltipCocoa.h"

#include <cstdio>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/corrector/window/TexoTextAttachmentCell.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/shell/RemplisTexteAttribueDeFlux.h"
#include "base/styled/oSTstream.h"

void MultipliePolicesBulle(plat::ui::TexteAttribue& bulle, double facteur)
{
    // The new fonts are gathered first and applied in a second pass, so the runs are not changed
    // while they are being walked.
    std::vector<std::pair<long, plat::ui::AttributsTexte>> polices;
    for (const plat::ui::PlageAttributs& r : bulle.Plages()) {
        plat::ui::AttributsTexte a = r.Attributs();
        // A run without a font gets the small system font explicitly, otherwise it would escape
        // the scaling. With a factor of 1.5, a size of 12 becomes 18.
        plat::ui::Police police = a.police.value_or(plat::ui::Police{"system", kTaillePetitePoliceSysteme});
        police.taille *= facteur;
        a.police = police;
        polices.emplace_back(r.longueur, a);
    }
    long debut = 0;
    for (const auto& [longueur, a] : polices) {
        bulle.AjouteAttributs(debut, longueur, a, plat::ui::AttributPolice);
        debut += longueur;
    }
}

TooltipCocoa::~TooltipCocoa()
{
    // The panel no longer reads this tooltip's rows.
    if (auto texo = monTexoTooltip.lock()) texo->oublieTooltip(this);
}

void TooltipCocoa::MetsTexoTooltip(std::weak_ptr<TexoTooltip> texo)
{
    // A panel being replaced must forget this tooltip, since it may still refer to its rows.
    // Setting the same panel again skips this.
    if (auto ancien = monTexoTooltip.lock(); ancien != nullptr && ancien != texo.lock()) ancien->oublieTooltip(this);
    monTexoTooltip = std::move(texo);
}

int TooltipCocoa::MetsItems(int n, const Item* items)
{
    // A negative count or a null array means no rows, whatever the other argument says.
    if (n < 0 || items == nullptr) n = 0;
    monNbItems = static_cast<std::int16_t>(n);
    monIndexCoche = -1;
    for (int i = 0; i < n; ++i) {
        // The pool grows but is not shrunk here, so rows past the current count keep old contents.
        // Loops must stop at monNbItems, not at the pool's size.
        if (static_cast<std::size_t>(i) >= mesItems.size()) mesItems.push_back(std::make_unique<sDonneesTT>());
        sDonneesTT& d = *mesItems[static_cast<std::size_t>(i)];
        const Item& item = items[i];
        d.messageAttribue = TexteAttribueDeMessage(item.message);
        d.message = d.messageAttribue.Texte();
        d.graphie = item.graphie;
        // An empty spelling leaves the style from the row's previous use.
        if (!item.graphie.empty()) d.styleGraphie = item.styleGraphie;
        d.styleMessage = item.styleMessage;
        d.nbCas = static_cast<std::uint32_t>(item.nbCas < 0 ? 0 : item.nbCas);
        if (n > 1) {
            // The spellings line up after the check mark's column.
            d.graphie.insert(0, "\t");
            d.paragrapheGraphie = TexoTooltip::paragraphStyleWithTabsAt(16, false, 0);
            // The mark goes in after the tab was inserted, both at the front, so the text reads
            // mark, tab, spelling. If several items are checked, the last one becomes the current
            // index.
            if (item.coche) {
                d.graphie.insert(0, kCrochet);
                monIndexCoche = static_cast<std::int16_t>(i);
            }
        } else {
            // A single row has no check column: the paragraph style of an earlier, longer list is
            // dropped, and only here can the partial analysis icon precede the spelling.
            d.paragrapheGraphie.reset();
            if (item.analysePartielle) {
                if (monIconeBreve == nullptr) monIconeBreve = CelluleAnalysePartielle(false);
                d.graphie = std::string(kCaractereIcone) + kEspaceFine + d.graphie;
            }
        }
    }
    return n;
}

void TooltipCocoa::MetsCrochet(int ligne)
{
    // A row beyond the items: nothing moves.
    if (ligne < 0 || ligne >= monNbItems) return;
    // The old mark is removed only if the text really begins with it, and before the new one is
    // inserted, so checking the same row twice does not double the mark.
    const std::string crochet = kCrochet;
    if (const sDonneesTT* d = DonneItem(monIndexCoche); d != nullptr && d->graphie.rfind(crochet, 0) == 0)
        mesItems[static_cast<std::size_t>(monIndexCoche)]->graphie.erase(0, crochet.size());
    if (ligne >= 0 && ligne < monNbItems) {
        mesItems[static_cast<std::size_t>(ligne)]->graphie.insert(0, crochet);
        monIndexCoche = static_cast<std::int16_t>(ligne);
    }
    Rafraichis();
}

void TooltipCocoa::Rafraichis()
{
    const auto texo = monTexoTooltip.lock();
    // With no flag set the panel is left as it is, not emptied.
    if (mesDrapeaux == 0 || texo == nullptr) return;
    // Bit 0 asks for the rows. Without it the panel gets zero rows, so that only the bubble can
    // remain. A single row is passed as the current one although it carries no mark.
    if ((mesDrapeaux & 1) != 0) {
        texo->setNbItems(monNbItems, this, monNbItems == 1 ? 0 : monIndexCoche);
        for (int i = 0; i < monNbItems; ++i) texo->afficheItem(*mesItems[static_cast<std::size_t>(i)], i);
    } else {
        texo->setNbItems(0, this, -1);
    }
    texo->sizeToFit();
}

bool TooltipCocoa::EstVisible() const
{
    const auto texo = monTexoTooltip.lock();
    return texo != nullptr && texo->isVisible();
}

bool TooltipCocoa::EstAfficheeDansSaFenetre() const
{
    const auto texo = monTexoTooltip.lock();
    // Without a panel, the flag that Montre sets answers in its place.
    return texo != nullptr ? texo->isVisible() : estMontre;
}

void TooltipCocoa::MetsContenu(std::int16_t nombre, const sChoixAffiche* rows)
{
    TooltipTexte::MetsContenu(nombre, rows);
    std::vector<Item> items;
    // Null rows give an empty list, whatever the count.
    for (std::int16_t i = 0; rows != nullptr && i < nombre; ++i) {
        const sChoixAffiche& r = rows[i];
        Item item;
        item.graphie = r.monLibelle.PreteCString(UniChaine::kCodageUTF8);
        item.message = r.mesClasses.PreteCString(UniChaine::kCodageUTF8);
        // The text as typed in red, a correction in green bold, the others
        // plain.
        item.styleGraphie = r.maSorte == 1 ? 2 : r.maSorte == 3 ? 3 : r.maSorte == 4 ? 1 : 0;
        item.coche = r.estCourant != 0;
        // The flag is set for each such row, but MetsItems uses it only when the list has a single
        // one.
        item.analysePartielle = r.estDouteux != 0 || r.maSorte == 4;
        items.push_back(std::move(item));
    }
    MetsItems(static_cast<int>(items.size()), items.data());
}

void TooltipCocoa::Montre(plat::ui::Point point)
{
    monPoint = point;
    estMontre = true;
    ++monNbAffichages;
    if (const auto texo = monTexoTooltip.lock()) {
        // The refresh comes first because it ends by fitting the panel's size, which should be
        // settled before the panel is placed at the point.
        Rafraichis();
        texo->showAtPoint(point);
    }
}

void TooltipCocoa::Cache()
{
    TooltipTexte::Cache();
    if (const auto texo = monTexoTooltip.lock()) texo->hide();
}

// ---- The icons and the bubble

std::shared_ptr<TexoTextAttachmentCell> TooltipCocoa::NouvelleCellule(int sorte) const
{
    if (const auto texo = monTexoTooltip.lock())
        return sorte == 0 ? texo->celluleBoutonPlusOff() : texo->celluleBoutonPlus(sorte);
    return TexoTooltip::CelluleDeBouton(sorte, 1);
}

std::shared_ptr<TexoTextAttachmentCell> TooltipCocoa::CelluleAnalysePartielle(bool bulle) const
{
    if (const auto texo = monTexoTooltip.lock())
        return bulle ? texo->celluleAnalysePartBulle() : texo->celluleAnalysePartBref();
    return TexoTooltip::CelluleDAnalysePartielle(1);
}

int TooltipCocoa::AjouteIconeAnalysePartielle()
{
    TooltipTexte::AjouteIconeAnalysePartielle();
    // A full marker table drops the icon and returns the count unchanged.
    if (monNbMarqueurs >= kMaxIcones) {
        std::fprintf(stderr, "elvorin: infobulle de la détection %d : plus de %d icônes, la suivante est omise\n",
                     static_cast<int>(monNoDetection), kMaxIcones);
        return monNbMarqueurs;
    }
    // One cell serves all the markers of this kind, and it is kept for later bubbles.
    if (monIconeBulle == nullptr) monIconeBulle = CelluleAnalysePartielle(true);
    mesMarqueurs[monNbMarqueurs++] = kAnalysePartielle;
    return monNbMarqueurs;
}

int TooltipCocoa::AjouteBoutonLien(std::uint16_t numero, int sorte)
{
    TooltipTexte::AjouteBoutonLien(numero, sorte);
    if (monNbMarqueurs >= kMaxIcones) {
        std::fprintf(stderr, "elvorin: infobulle de la détection %d : plus de %d icônes, le lien %u est omis\n",
                     static_cast<int>(monNoDetection), kMaxIcones, static_cast<unsigned>(numero));
        return -1;
    }
    const int position = monNbMarqueurs;
    // Any other kind becomes an inactive button, which keeps no number and stays out of the
    // keyboard navigation.
    if (sorte != 1 && sorte != 2) sorte = 0;
    Reserve& reserve = sorte == 1 ? mesBoutonsGuide : sorte == 2 ? mesBoutonsDico : mesBoutonsInactifs;
    mesMarqueurs[monNbMarqueurs++] = sorte == 1 ? kGuide : sorte == 2 ? kDictionnaire : kInactif;
    // Cells are reused from one bubble to the next: a new one is made only when the reserve has
    // none left. After a bubble with three guide buttons, the next one with two makes none.
    if (reserve.prochaine >= reserve.cellules.size()) reserve.cellules.push_back(NouvelleCellule(sorte));
    TexoTextAttachmentCell* cellule = reserve.cellules[reserve.prochaine++].get();
    if (sorte == 0) {
        cellule->setRepresentedObject(std::nullopt);
    } else {
        cellule->setRepresentedObject(numero);
        // The navigation list holds plain pointers; the reserve owns the cells and must keep them
        // as long as they are listed.
        maNavigation.push_back(cellule);
    }
    return position;
}

void TooltipCocoa::Vide()
{
    TooltipTexte::Vide();
    // The reserves are only rewound. Their cells stay for reuse and receive a new number, or none,
    // when they are taken again.
    mesBoutonsGuide.prochaine = 0;
    mesBoutonsDico.prochaine = 0;
    mesBoutonsInactifs.prochaine = 0;
    monNbMarqueurs = 0;
    maNavigation.clear();
}

void TooltipCocoa::DonneNbTabulations(std::int16_t& premiere, std::int16_t& autres) const
{
    premiere = 1;
    autres = 1;
}

void TooltipCocoa::MetsSelectionBulle(long debut, long longueur)
{
    maSelectionDebut = debut;
    maSelectionLongueur = longueur;
}

bool TooltipCocoa::DonneSelection(std::string& selection) const
{
    // A negative length means that no selection was set since the bubble was last filled.
    if (maSelectionLongueur < 0) return false;
    // Copies are adjusted to the text's bounds, so the stored selection stays as it was given.
    long debut = maSelectionDebut, longueur = maSelectionLongueur;
    maBulle.Borne(debut, longueur);
    selection = maBulle.Texte().substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(longueur));
    return !selection.empty();
}

UniChaine TooltipCocoa::DonneMot() const
{
    std::string selection;
    if (DonneSelection(selection)) return UniChaine(selection, UniChaine::kCodageUTF8);
    return TooltipTexte::DonneMot();
}

TexoTextAttachmentCell* TooltipCocoa::IconeA(long position) const
{
    // The position is the byte where the icon's character starts; any other byte finds nothing.
    for (const IconeBulle& i : mesIconesBulle)
        if (i.position == position) return i.cellule.get();
    return nullptr;
}

namespace {

// The range of the link over a byte: the neighbouring runs with the same
// link.
void PlageDuLien(const plat::ui::TexteAttribue& t, long position, long& debut, long& fin)
{
    const plat::ui::PlageAttributs& p = t.AttributsA(position);
    // The link is compared by value, run by run, because one title may be split into runs of
    // different looks. From a run at 5 to 8 followed by one at 8 to 12 with the same link, the
    // range is 5 to 12.
    const std::string lien = p.Attributs().lien;
    debut = p.debut;
    fin = p.debut + p.longueur;
    while (debut > 0 && t.AttributsA(debut - 1).Attributs().lien == lien) debut = t.AttributsA(debut - 1).debut;
    while (fin < t.Longueur() && t.AttributsA(fin).Attributs().lien == lien) {
        const plat::ui::PlageAttributs& suivante = t.AttributsA(fin);
        fin = suivante.debut + suivante.longueur;
    }
}

}  // namespace

void TooltipCocoa::RemplisBulle(oSTstream& flux, int choix)
{
    TooltipTexte::RemplisBulle(flux, choix);
    const auto texo = monTexoTooltip.lock();
    const double m = texo != nullptr ? texo->textSizeMultiplier() : 1.0;
    RemplisTexteAttribueDeFlux(flux, maBulle, nullptr, false, true);
    // The old icons and selection belong to the previous text, so they are cleared before the
    // early return for an empty one.
    mesIconesBulle.clear();
    maSelectionLongueur = -1;
    monIndexNavigation = 1;
    // A stream without text shows nothing: no tab, no icon.
    if (DonneTexte().empty()) {
        maBulle = plat::ui::TexteAttribue();
        return;
    }
    const std::string& texte = maBulle.Texte();

    // Underlined runs at the start or after a tab: the headings.
    std::vector<std::pair<long, long>> titres;
    for (const plat::ui::PlageAttributs& p : maBulle.Plages())
        if (p.Attributs().soulignement != plat::ui::StyleSoulignement::Aucun &&
            (p.debut == 0 || texte[static_cast<std::size_t>(p.debut) - 1] == '\t'))
            titres.emplace_back(p.debut, p.longueur);
    // The headings were listed beforehand because this loop changes the runs they were found in.
    for (const auto& [debut, longueur] : titres) {
        plat::ui::AttributsTexte a = maBulle.AttributsA(debut).Attributs();
        a.soulignement = plat::ui::StyleSoulignement::Aucun;
        plat::ui::Police police = a.police.value_or(plat::ui::Police{"system", kTaillePetitePoliceSysteme});
        police.gras = true;
        a.police = police;
        // This placeholder marks the title for the icon loop below, which recognises it by its
        // non-empty link and then replaces it with the button's number or removes it.
        a.lien = kLienSansNumero;
        maBulle.AjouteAttributs(debut, longueur, a,
                                plat::ui::AttributSoulignement | plat::ui::AttributPolice | plat::ui::AttributLien);
    }

    // The icons, each before the tab of its paragraph.
    std::size_t guide = 0, dico = 0, inactif = 0;
    const std::string icone = kCaractereIcone;
    long p = 0;
    for (std::uint16_t i = 0; i < monNbMarqueurs; ++i) {
        std::shared_ptr<TexoTextAttachmentCell> cellule;
        switch (mesMarqueurs[i]) {
            case kGuide:
                if (guide < mesBoutonsGuide.prochaine) cellule = mesBoutonsGuide.cellules[guide++];
                break;
            case kInactif:
                if (inactif < mesBoutonsInactifs.prochaine) cellule = mesBoutonsInactifs.cellules[inactif++];
                break;
            case kAnalysePartielle: cellule = monIconeBulle; break;
            default:
                if (dico < mesBoutonsDico.prochaine) cellule = mesBoutonsDico.cellules[dico++];
                break;
        }
        const std::string& t = maBulle.Texte();
        // Each marker after the first moves to the next paragraph. In "\tA\r\tB" with a 3-byte
        // icon, the first goes in at 0 and leaves p at 4, on the A; the second finds the return at
        // 5, so p becomes 6, where the next tab stands.
        if (p != 0) {
            const std::size_t retour = t.find('\r', static_cast<std::size_t>(p));
            p = retour == std::string::npos ? maBulle.Longueur() : static_cast<long>(retour) + 1;
        }
        const std::size_t tab = t.find('\t', static_cast<std::size_t>(p));
        if (tab == std::string::npos) {
            p = maBulle.Longueur();
            continue;
        }
        // A marker without a cell still uses up its tab, which keeps the following icons on their
        // own paragraphs.
        if (cellule == nullptr) {
            p = static_cast<long>(tab) + 1;
            continue;
        }
        const long position = static_cast<long>(tab);
        maBulle.Remplace(position, 0, icone);
        plat::ui::AttributsTexte a = maBulle.AttributsA(position).Attributs();
        // The icon must not carry a link taken over from the text around it.
        a.lien.clear();
        a.pieceJointe = plat::ui::PieceJointe(cellule->image(), {});
        maBulle.MetsAttributs(position, static_cast<long>(icone.size()), a);
        mesIconesBulle.push_back(IconeBulle{position, cellule});
        p = position + static_cast<long>(icone.size()) + 1;
        // The title after the tab follows the button's number, or nothing.
        if (p < maBulle.Longueur() && !maBulle.AttributsA(p).Attributs().lien.empty()) {
            long debut = 0, fin = 0;
            PlageDuLien(maBulle, p, debut, fin);
            plat::ui::AttributsTexte l;
            // A cell without a number leaves the new link empty. As the mask below includes the
            // link, the placeholder is erased and the title becomes plain grey text.
            if (cellule->representedObject().has_value()) {
                l.lien = std::to_string(*cellule->representedObject());
                l.premierPlan = kOrangeLien;
            } else {
                l.premierPlan = kGrisLien;
            }
            maBulle.AjouteAttributs(debut, fin - debut, l, plat::ui::AttributLien | plat::ui::AttributPremierPlan);
        }
    }
    if (maBulle.Texte().find('\t') == std::string::npos) {
        maBulle.Remplace(0, 0, "\t");
        for (IconeBulle& i : mesIconesBulle) ++i.position;
    }

    // Every font at the text size, and the paragraphs' tab stops.
    if (m != 1) MultipliePolicesBulle(maBulle, m);
    // Bit 1 of the flags asks for the indent. At a text size of 1.5 the stop is at 24 and the last
    // argument is 12, or 0 without the indent.
    const bool indente = (mesDrapeaux & 2) != 0;
    monStyleBulle = TexoTooltip::paragraphStyleWithTabsAt(16 * m, indente, indente ? 8 * m : 0);
    monIndexNavigation = 1;
}

bool TooltipCocoa::ActiveLienSuivant()
{
    if (maNavigation.empty()) return false;
    // The index counts from 1 and wraps. With two buttons, successive calls activate the first,
    // the second, then the first again, as 3 is past the end.
    if (monIndexNavigation > static_cast<std::int32_t>(maNavigation.size()) || monIndexNavigation < 1)
        monIndexNavigation = 1;
    TexoTextAttachmentCell* cellule = maNavigation[static_cast<std::size_t>(monIndexNavigation - 1)];
    cellule->performClick();
    if (cellule->representedObject().has_value()) SuisLien(*cellule->representedObject());
    ++monIndexNavigation;
    return true;
}

// ---- To the controller

CtrlCorrecteur* TooltipCocoa::Controleur() const
{
    const auto texo = monTexoTooltip.lock();
    return texo != nullptr ? texo->controleur() : nullptr;
}

void TooltipCocoa::DoubleClicBulle()
{
    if (CtrlCorrecteur* ctrl = Controleur()) ctrl->ChercheSelectionTooltip();
}

void TooltipCocoa::SuisLien(std::uint16_t numero)
{
    if (CtrlCorrecteur* ctrl = Controleur()) ctrl->SuisLienTooltip(numero);
}

void TooltipCocoa::ClicLigne(bool graphie, int ligne, int nbClics, unsigned masque)
{
    CtrlCorrecteur* ctrl = Controleur();
    // Rows past the count may still exist in the pool with old contents, so a click on one is
    // ignored.
    if (ctrl == nullptr || ligne < 0 || ligne >= monNbItems) return;
    // Option is bit 19 of the mask, Shift bit 17.
    ctrl->ClicDansTooltip(this, graphie, static_cast<std::int16_t>(ligne), nbClics, (masque & (1u << 19)) != 0,
                          (masque & (1u << 17)) != 0);
}
