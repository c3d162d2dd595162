#include "hostplugins/cocoa/TexoInterfaceSFTTableController.h"

#include <algorithm>
#include <cstdint>

#include "platform/strings/Formatage.h"

namespace {

// The positions a cell of `n` units takes.
std::int64_t PositionsCellule(std::size_t n)
{
    return n == 0 ? 0 : static_cast<std::int64_t>(n) + 1;
}

// The live text of a search position's storage.
std::u16string TexteVivant(PositionRechercheMiseEnPage& position)
{
    position.beginSearchingWithReplace(false);
    std::u16string texte;
    try {
        texte = position.stringWithoutNullTerminator();
    } catch (...) {
        position.endSearchingWithCommit(false);
        throw;
    }
    position.endSearchingWithCommit(false);
    return texte;
}

}  // namespace

TexoInterfaceSFTTableController::TexoInterfaceSFTTableController(std::shared_ptr<ControleurTableMiseEnPage> controleur)
    : mID(std::move(controleur))
{}

TexoInterfaceSFTTableController::~TexoInterfaceSFTTableController()
{
    shutdown();
}

std::int32_t TexoInterfaceSFTTableController::LongueurTable(ControleurTableMiseEnPage& table)
{
    std::shared_ptr<PositionRechercheMiseEnPage> active = table.activeSearchPosition();
    std::int64_t n = 0;
    if (auto cellules = table.cellules()) {
        while (CelluleMiseEnPage* c = cellules->suivante()) {
            const std::size_t l =
                active && active->coordonnees() == c->coordonnees() ? TexteVivant(*active).size() : c->string().size();
            n += PositionsCellule(l);
            if (n > INT32_MAX) return INT32_MAX;
        }
    }
    return static_cast<std::int32_t>(n);
}

void TexoInterfaceSFTTableController::shutdown()
{
    OublieSelection();
    mID.reset();
}

void TexoInterfaceSFTTableController::OublieSelection()
{
    lastSelection.reset();
    lastSelPosStart = lastSelPosEnd = 0;
}

bool TexoInterfaceSFTTableController::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        if (!mID) return false;
        std::shared_ptr<PositionRechercheMiseEnPage> active = mID->activeSearchPosition();
        if (!active) {
            debut = fin = 0;
            OublieSelection();
            return true;
        }
        const CoordonneesCellule sa = active->coordonnees();
        std::int64_t avant = 0;
        std::size_t longueurCellule = 0;
        bool trouvee = false;
        if (auto cellules = mID->cellules()) {
            while (CelluleMiseEnPage* c = cellules->suivante()) {
                if (c->coordonnees() == sa) {
                    longueurCellule = c->string().size();
                    trouvee = true;
                    break;
                }
                avant += PositionsCellule(c->string().size());
            }
        }
        // A position in no cell of the table: nothing of the table is
        // selected.
        if (!trouvee) {
            debut = fin = 0;
            OublieSelection();
            return true;
        }
        PlageMiseEnPage r = active->range();
        const std::int64_t l = static_cast<std::int64_t>(longueurCellule);
        const std::int64_t d = std::clamp<std::int64_t>(r.location, 0, l);
        const std::int64_t f = std::clamp<std::int64_t>(std::int64_t{r.location} + std::max(r.length, 0), d, l);
        debut = static_cast<std::int32_t>(avant + d);
        fin = static_cast<std::int32_t>(avant + f);
        lastSelection = std::move(active);
        lastSelPosStart = debut;
        lastSelPosEnd = fin;
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceSFTTableController::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    texte.clear();
    try {
        if (!mID || debut < 0 || fin < debut) return false;
        std::shared_ptr<PositionRechercheMiseEnPage> active = mID->activeSearchPosition();
        std::u16string tout;
        if (auto cellules = mID->cellules()) {
            while (tout.size() < static_cast<std::size_t>(fin)) {
                CelluleMiseEnPage* c = cellules->suivante();
                if (c == nullptr) break;
                std::u16string t;
                if (!c->editable() || (!c->estCelluleTexte() && c->aClasseCellule()))
                    t.assign(c->string().size(), 0x0007);
                else if (active && active->coordonnees() == c->coordonnees())
                    t = TexteVivant(*active);
                else
                    t = c->string();
                if (t.empty()) continue;
                tout += t;
                tout.push_back(u'\f');
            }
        }
        if (tout.size() < static_cast<std::size_t>(fin)) {
            shutdown();
            return false;
        }
        texte = tout.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
        for (char16_t& c : texte)
            if (c == 0x0004 || c == 0x0005 || c == 0x0007) c = u'\f';
        return true;
    } catch (...) {
        texte.clear();
        return false;
    }
}

bool TexoInterfaceSFTTableController::CelluleDe(std::int32_t debut, std::int32_t fin, CoordonneesCellule& coordonnees,
                                                PlageMiseEnPage& plage)
{
    auto cellules = mID->cellules();
    if (!cellules) return false;
    std::int64_t d = debut;
    std::int64_t f = fin;
    while (CelluleMiseEnPage* c = cellules->suivante()) {
        const std::size_t n = c->string().size();
        const std::int64_t positions = PositionsCellule(n);
        if (positions > d) {
            const std::int64_t l = static_cast<std::int64_t>(n);
            const std::int64_t a = std::clamp<std::int64_t>(d, 0, l);
            const std::int64_t b = std::clamp<std::int64_t>(f, a, l);
            coordonnees = c->coordonnees();
            plage = {static_cast<std::int32_t>(a), static_cast<std::int32_t>(b - a)};
            return true;
        }
        d -= positions;
        f -= positions;
    }
    return false;
}

bool TexoInterfaceSFTTableController::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (!mID || debut < 0 || fin < debut) return false;
        OublieSelection();
        mID->endEditing();
        CoordonneesCellule coordonnees;
        PlageMiseEnPage plage;
        if (!CelluleDe(debut, fin, coordonnees, plage)) return false;
        auto position = mID->searchPosition(coordonnees, plage);
        if (!position) return false;
        mID->setActiveSearchPosition(std::move(position));
        mID->setTextIsActive(true);
        mID->activateSearchPosition();
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoInterfaceSFTTableController::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    bool fait = false;
    try {
        if (!mID || texteUtf8 == nullptr || debut < 0 || fin < debut) {
            OublieSelection();
            return false;
        }
        std::shared_ptr<PositionRechercheMiseEnPage> position;
        std::shared_ptr<PositionRechercheMiseEnPage> active = mID->activeSearchPosition();
        if (lastSelection && debut == lastSelPosStart && fin == lastSelPosEnd && active &&
            active->matches(*lastSelection)) {
            const PlageMiseEnPage plage = active->range();
            const CoordonneesCellule coordonnees = active->coordonnees();
            mID->endEditing();
            position = mID->searchPosition(coordonnees, plage);
        } else {
            mID->endEditing();
            CoordonneesCellule coordonnees;
            PlageMiseEnPage plage;
            if (CelluleDe(debut, fin, coordonnees, plage))
                position = mID->searchPosition(coordonnees, plage);
            else
                position = active;
        }
        if (position) {
            mID->setActiveSearchPosition(position);
            position->beginSearchingWithReplace(true);
            StockageMiseEnPage* stockage = position->hasStorage() ? position->storage() : nullptr;
            if (stockage != nullptr) {
                std::u16string texte;
                plat::DecodeUTF8(texteUtf8, texte);
                PlageMiseEnPage p = position->range();
                const std::int32_t n = std::max(stockage->characterCount(), 0);
                const std::int32_t a = std::clamp(p.location, 0, n);
                const std::int32_t b = std::clamp(p.location + std::max(p.length, 0), a, n);
                stockage->replaceCharactersInRange({a, b - a}, texte);
                position->endSearchingWithCommit(true);
                fait = true;
            }
        }
    } catch (...) {
        fait = false;
    }
    OublieSelection();
    return fait;
}
