/*
 * Turns the flat walk of the guide table into a tree of items, and can drop it again. A map from
 * entry number to item links each entry to its parent while the walk runs. The roots list doubles
 * as the mark that the outline exists.
 */
#include "guides/window/PlanGuides.h"

#include <map>

#include "base/text/UniChaine.h"
#include "guides/TableEntreesGuides.h"
#include "guides/window/ItemGrammaire.h"
#include "guides/window/ItemGrammaireFavoris.h"

namespace {

std::string TitreUTF8(const char* macRoman)
{
    const UniChaine texte(macRoman, UniChaine::kCodageMacRoman);
    const char* utf8 = texte.PreteCString(UniChaine::kCodageUTF8);
    // The returned string copies the characters before texte, which lends them, is destroyed.
    return utf8 != nullptr ? utf8 : "";
}

}  // namespace

std::size_t ConstruisPlanGuides()
{
    auto& racines = ItemGrammaire::Racines();
    if (!racines.empty()) return 0;
    std::map<int, ItemGrammaire*> parNumero;
    uint16_t curseur = 0;
    bool enAttente = false;
    ElementPlan element;
    std::size_t nb = 0;
    while (DonneElementSuivantPlan(curseur, enAttente, element)) {
        // After each step the cursor holds the number of the entry just given; it becomes the rule
        // number and the key under which children find their parent.
        const int no = curseur;
        std::shared_ptr<ItemGrammaire> item;
        if (element.noParent == 0) {
            item = no == kRacineFavorisGuides ? std::shared_ptr<ItemGrammaire>(ItemGrammaireFavoris::initWithString(
                                                    TitreUTF8(element.titre), nullptr, -1))
                                              : ItemGrammaire::initWithString(TitreUTF8(element.titre), nullptr, -1);
            // A root goes into both lists, so dropping the outline has to empty both.
            racines.push_back(item);
            ItemGrammaire::RacineTout().addChild(item);
        } else {
            auto parent = parNumero.find(element.noParent);
            if (parent == parNumero.end()) continue;  // the walk yields each parent first
            item = ItemGrammaire::initWithString(TitreUTF8(element.titre), parent->second, -1);
        }
        item->setNoRegle(no);
        item->setIdUnique(element.idUnique);
        item->setEstItalique(element.italique);
        parNumero[no] = item.get();
        ++nb;
    }
    return nb;
}

void OubliePlanGuides()
{
    // Emptying the roots also lets ConstruisPlanGuides build again.
    ItemGrammaire::Racines().clear();
    auto& tout = ItemGrammaire::RacineTout();
    while (tout.numberOfChildren() > 0) tout.removeChildAtIndex(tout.numberOfChildren() - 1);
}
