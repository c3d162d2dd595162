#include "app/corrector/window/TooltipCocoa.h"

#include "app/corrector/sChoixAffiche.h"
#include "app/corrector/window/TexoTooltip.h"

TooltipCocoa::~TooltipCocoa()
{
    // The panel no longer reads this tooltip's rows.
    if (auto texo = monTexoTooltip.lock()) texo->oublieTooltip(this);
}

void TooltipCocoa::MetsTexoTooltip(std::weak_ptr<TexoTooltip> texo)
{
    if (auto ancien = monTexoTooltip.lock(); ancien != nullptr && ancien != texo.lock()) ancien->oublieTooltip(this);
    monTexoTooltip = std::move(texo);
}

int TooltipCocoa::MetsItems(int n, const Item* items)
{
    if (n < 0 || items == nullptr) n = 0;
    monNbItems = static_cast<std::int16_t>(n);
    monIndexCoche = -1;
    for (int i = 0; i < n; ++i) {
        if (static_cast<std::size_t>(i) >= mesItems.size()) mesItems.push_back(std::make_unique<sDonneesTT>());
        sDonneesTT& d = *mesItems[static_cast<std::size_t>(i)];
        const Item& item = items[i];
        d.message = item.message;
        d.graphie = item.graphie;
        if (!item.graphie.empty()) d.styleGraphie = item.styleGraphie;
        d.styleMessage = item.styleMessage;
        d.nbCas = static_cast<std::uint32_t>(item.nbCas < 0 ? 0 : item.nbCas);
        if (n > 1) {
            // The spellings line up after the check mark's column.
            d.graphie.insert(0, "\t");
            if (item.coche) {
                d.graphie.insert(0, kCrochet);
                monIndexCoche = static_cast<std::int16_t>(i);
            }
        } else if (item.analysePartielle) {
            d.graphie = std::string("\uFFFC") + kEspaceFine + d.graphie;
        }
    }
    return n;
}

void TooltipCocoa::MetsCrochet(int ligne)
{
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
    if (mesDrapeaux == 0 || texo == nullptr) return;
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

void TooltipCocoa::MetsContenu(std::int16_t nombre, const sChoixAffiche* rows)
{
    TooltipTexte::MetsContenu(nombre, rows);
    std::vector<Item> items;
    for (std::int16_t i = 0; rows != nullptr && i < nombre; ++i) {
        const sChoixAffiche& r = rows[i];
        Item item;
        item.graphie = r.monLibelle.PreteCString(UniChaine::kCodageUTF8);
        item.message = r.mesClasses.PreteCString(UniChaine::kCodageUTF8);
        // The text as typed in red, a correction in green bold, the others
        // plain.
        item.styleGraphie = r.maSorte == 1 ? 2 : r.maSorte == 3 ? 3 : r.maSorte == 4 ? 1 : 0;
        item.coche = r.estCourant != 0;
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
        Rafraichis();
        texo->showAtPoint(point);
    }
}

void TooltipCocoa::Cache()
{
    TooltipTexte::Cache();
    if (const auto texo = monTexoTooltip.lock()) texo->hide();
}
