// The groups of identical detections: the map of groups, the current choice
// that filters the detections list, and the menu of the list's title.

#include <algorithm>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IFenCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "engine/parse/TableInfoPrismes.h"

namespace {

// The row that shows all the detections: the fallback when the current prism is outside 72 to 162,
// and the level from which RemplisTitresListe measures its indents.
constexpr std::uint16_t kPrismeDetections = 70;

// Equality is drawn from operator<: neither key sorts before the other. A member that this
// operator leaves out of account makes no difference here, nor in Egales.
bool EstVide(const sDetectionMultiple& cle)
{
    const sDetectionMultiple vide;
    return !(cle < vide) && !(vide < cle);
}

bool Egales(const sDetectionMultiple& a, const sDetectionMultiple& b)
{
    return !(a < b) && !(b < a);
}

// The parent of a prism: the nearest entry before it one level up.
int ParentPrisme(int prisme)
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    if (info == nullptr) return -1;
    // The table lists a parent before its children, so walking back to the first lower level finds
    // it. With levels 1, 2, 3, 3, 2, entry 3 has parent 1 and entry 4 has parent 0. -1 means there
    // is none.
    for (int k = prisme - 1; k >= 0; --k)
        if (TableInfoPrismes[k].niveau < info->niveau) return k;
    return -1;
}

int NiveauPrisme(int prisme)
{
    const InfoPrisme* info = DonneInfoPrisme(prisme);
    // An unknown prism has level 0, which ends the climb in RemplisTitresListe, since that needs
    // at least 2.
    return info != nullptr ? info->niveau : 0;
}

}  // namespace

// The address serves as an identity and is compared without being read, so one kept from a group
// since removed is harmless to look up. It works because the map does not move its keys when
// others are added or removed.
CtrlCorrecteur::GroupeCas CtrlCorrecteur::GroupeParCle(const void* cle)
{
    for (auto it = mesCasIdentiques.begin(); it != mesCasIdentiques.end(); ++it)
        if (&it->first == cle) return it;
    return mesCasIdentiques.end();
}

// Files a detection under its key and returns the group. A null detection creates or finds the
// group without adding a member.
CtrlCorrecteur::GroupeCas CtrlCorrecteur::AjouteCasIdentique(const sDetectionMultiple& cle, Souligne* detection,
                                                             bool notifie)
{
    // An existing group is returned as it is, so a second detection with the same key joins the
    // first.
    auto groupe = mesCasIdentiques.try_emplace(cle).first;
    if (detection != nullptr) groupe->second.insert(detection);
    const auto n = static_cast<std::uint32_t>(groupe->second.size());
    bool montre = false;
    for (Souligne* s : groupe->second) {
        // Each member carries the size of its group, so one arrival changes them all: a third
        // detection takes the first two from 2 to 3.
        s->MetsNbDetectionsMultiples(n);
        if (notifie && monTooltip != nullptr && EstDetectionDeBulle(s)) montre = true;
    }
    // The tooltip is redrawn once, after the loop, when the whole group has its new count. Its own
    // flags are passed back so that it keeps the parts it was showing.
    if (montre) AfficheTooltip(monTooltip->mesDrapeaux, true, nullptr, true);
    return groupe;
}

void CtrlCorrecteur::RetireCasIdentique(void*& groupe, Souligne* detection, bool notifie)
{
    if (groupe == nullptr) return;
    const void* cle = groupe;
    // The caller's cell is emptied before the search, so a second call for the same detection
    // stops at the first test, whether the group was found or not.
    groupe = nullptr;
    // Found by the key's address: a map emptied meanwhile leaves nothing
    // to read.
    auto it = GroupeParCle(cle);
    if (it == mesCasIdentiques.end()) return;
    // The group stays in the map even when its last member leaves, which is why RemplisTitresListe
    // also checks that the chosen group has members.
    it->second.erase(detection);
    // The detection that leaves belongs to no group now, so its count returns to 0, while the loop
    // below lowers the count of those that stay.
    if (detection != nullptr) detection->MetsNbDetectionsMultiples(0);
    const auto n = static_cast<std::uint32_t>(it->second.size());
    bool montre = false;
    for (Souligne* s : it->second) {
        s->MetsNbDetectionsMultiples(n);
        if (notifie && monTooltip != nullptr && EstDetectionDeBulle(s)) montre = true;
    }
    if (montre) AfficheTooltip(monTooltip->mesDrapeaux, true, nullptr, true);
}

// Tries the short way first, through the key address kept in the word's choices record, then
// searches the groups for the detection itself. The end of the map means no group, as it does at
// once for a null detection or one of sort 1.
CtrlCorrecteur::GroupeCas CtrlCorrecteur::GroupeDe(const Souligne* detection)
{
    if (detection == nullptr || detection->DonneSorte() == 1) return mesCasIdentiques.end();
    // The group cell of the word's choices record, when filed.
    if (const Affichage* a = detection->DonneAffichage(); a != nullptr && a->mesChoixMots != nullptr) {
        const std::int16_t t = detection->DonneIndex();
        // maCleDetection points to a cell, and the cell holds the address of the key: hence two
        // steps, each tested for null. A cell whose group is no longer in the map falls through to
        // the full search.
        if (t >= 0 && t < a->monNbJetons && a->mesChoixMots[t] != nullptr &&
            a->mesChoixMots[t]->maCleDetection != nullptr)
            if (const void* cle = *static_cast<void**>(a->mesChoixMots[t]->maCleDetection); cle != nullptr) {
                auto it = GroupeParCle(cle);
                if (it != mesCasIdentiques.end()) return it;
            }
    }
    // The slow way, through the set of each group. The const_cast is there because the sets hold
    // non-const pointers; the detection is just looked up, not changed.
    for (auto it = mesCasIdentiques.begin(); it != mesCasIdentiques.end(); ++it)
        if (it->second.count(const_cast<Souligne*>(detection)) != 0) return it;
    return mesCasIdentiques.end();
}

// Appends the members of the group, then sorts the whole vector, including what the caller had
// already put in it. The members can be read without a null test because AjouteCasIdentique does
// not insert null.
void CtrlCorrecteur::CollecteCas(GroupeCas groupe, std::vector<Souligne*>& cas)
{
    if (groupe == mesCasIdentiques.end()) return;
    cas.insert(cas.end(), groupe->second.begin(), groupe->second.end());
    std::stable_sort(cas.begin(), cas.end(), [](const Souligne* a, const Souligne* b) {
        const Affichage* pa = a->DonneAffichage();
        const Affichage* pb = b->DonneAffichage();
        const std::int32_t da = pa != nullptr ? pa->maPosition : 0;
        const std::int32_t db = pb != nullptr ? pb->maPosition : 0;
        // Text order: first the position of the sentence, then the token within it. Token 7 of a
        // sentence at 0 comes before token 2 of a sentence at 40.
        if (da != db) return da < db;
        return a->DonneIndex() < b->DonneIndex();
    });
}

void CtrlCorrecteur::CollecteCasCourants(std::vector<Souligne*>& cas)
{
    // A choice whose group is not in the map gives the end of the map, and CollecteCas then leaves
    // the vector as it was.
    CollecteCas(mesCasIdentiques.find(monChoixCasIdentiques), cas);
}

// Works as a switch. With A not chosen, a detection of A chooses A; the same call again removes
// the choice; one from group B replaces A by B. A null detection removes the choice in force,
// which is how kCmdOteChoixCas is carried out.
void CtrlCorrecteur::ChoisisCasIdentiques(Souligne* detection)
{
    GroupeCas groupe = GroupeDe(detection);
    if (groupe != mesCasIdentiques.end() && !Egales(groupe->first, monChoixCasIdentiques)) {
        monChoixCasIdentiques = groupe->first;
        monChoixCasIdentiques.action = groupe->first.action;
    } else if (!EstVide(monChoixCasIdentiques)) {
        monChoixCasIdentiques = sDetectionMultiple{};
    } else {
        // No group and no choice to remove: the list is not filtered again and the commands are
        // not recomputed.
        return;
    }
    if (maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->RecalculePredicat();
    }
    // Comes after the choice is changed, since CalculeMasque compares it with the detection's
    // group to offer choosing or removing it.
    CalculeCommandes();
}

void CtrlCorrecteur::CliqueSurNbCas(Souligne* detection)
{
    // Null is refused here because ChoisisCasIdentiques would take it as an order to remove the
    // current choice.
    if (detection == nullptr) return;
    const std::uint16_t p = DonnePrismeCourant();
    // The prisms a detection is classed under come with the sentence's
    // prisms: until then, a class prism shows all the detections first.
    if (p >= 72 && p <= 162 && maFenetre != nullptr) {
        GardeFenetre garde(*this);
        maFenetre->SelectionneLignePrisme(kPrismeDetections);
    }
    ChoisisCasIdentiques(detection);
}

void CtrlCorrecteur::RemplisTitresListe(std::vector<sTitreListe>& items, const std::vector<Souligne*>& selection)
{
    // The set removes duplicates and keeps the prisms in rising order. A parent has a smaller
    // number than its children, so it is listed above them.
    std::set<std::uint16_t> prismes;
    const std::uint16_t p = DonnePrismeCourant();
    if (p >= 72 && p <= 162)
        for (int k = p; k >= 0 && NiveauPrisme(k) >= 2; k = ParentPrisme(k))
            prismes.insert(static_cast<std::uint16_t>(k));
    prismes.insert(kPrismeDetections);
    auto choix = mesCasIdentiques.find(monChoixCasIdentiques);
    // A choice can outlive its group, or the members of its group. It then counts as not in force,
    // and the row of the prism is marked again.
    const bool enVigueur = !EstVide(monChoixCasIdentiques) && choix != mesCasIdentiques.end() && !choix->second.empty();
    // The number shown is the size of the chosen group, or else the count carried by the single
    // selected detection. It stays 0 in the other cases, and the row of identical cases is then
    // left out.
    std::uint32_t n = 0;
    if (enVigueur)
        n = static_cast<std::uint32_t>(choix->second.size());
    else if (selection.size() == 1 && selection.front() != nullptr)
        n = selection.front()->DonneNbDetectionsMultiples();
    const std::uint16_t effectif = p >= 72 && p <= 162 ? p : kPrismeDetections;
    const int niveau70 = NiveauPrisme(kPrismeDetections);
    for (std::uint16_t k : prismes) {
        const InfoPrisme* info = DonneInfoPrisme(k);
        // Two blanks for each level below prism 70: if that one is at level 1, a prism at level 3
        // gets 4. The lower bound of 0 matters because a negative number would become a huge size
        // in the conversion.
        std::string texte(static_cast<std::size_t>(std::max(0, NiveauPrisme(k) - niveau70) * 2), ' ');
        texte += info != nullptr && info->libelle != nullptr ? info->libelle : "";
        texte += " (" + std::to_string(mesStats.tabOccurPrisme[k]) + ")";
        sTitreListe item;
        item.sorte = k == kPrismeDetections ? sTitreListe::kToutes : sTitreListe::kPrisme;
        // The row for all detections carries 0 instead of 70, so it must be recognised by its
        // sort, not by its prism.
        item.prisme = k == kPrismeDetections ? 0 : k;
        item.texte = UniChaine(texte, UniChaine::kCodageUTF8);
        // Either the current prism's row or the row of identical cases is marked, not both: a
        // group in force takes the mark from the prism.
        item.choisi = k == effectif && !enVigueur;
        items.push_back(std::move(item));
    }
    if (n > 0) {
        sTitreListe item;
        item.sorte = sTitreListe::kCasIdentiques;
        item.texte = UniChaine("Cas identiques (" + std::to_string(n) + ")", UniChaine::kCodageUTF8);
        item.choisi = enVigueur;
        items.push_back(std::move(item));
    }
}

void CtrlCorrecteur::RemplisMenuGroupes(std::vector<sTitreListe>& items)
{
    // The entries "N’afficher que les …" of the current detection, made by
    // its sentence's display from the detection's prisms.
    if (!jAiUneDetectionCourante) return;
    Affichage* a = DonneAffichageCourant();
    if (Souligne* s = a != nullptr ? SouligneDe(a, monJetonCourant, maDetectionEstDePhrase) : nullptr; s != nullptr)
        a->DonneFiltresPrismes(s, items);
}

// Keeps the prism filters from the menu entries, each with its UTF-8 text copied into a string of
// its own, because the entries go away on return. Without a current detection the result is empty.
std::vector<std::pair<std::uint16_t, std::string>> CtrlCorrecteur::DonneGroupesDetection()
{
    std::vector<sTitreListe> entrees;
    RemplisMenuGroupes(entrees);
    std::vector<std::pair<std::uint16_t, std::string>> groupes;
    for (const sTitreListe& e : entrees)
        if ((e.sorte & sTitreListe::kPrisme) != 0)
            groupes.emplace_back(e.prisme, e.texte.PreteCString(UniChaine::kCodageUTF8));
    return groupes;
}

bool CtrlCorrecteur::AccepteGroupe(std::uint16_t groupe)
{
    // 0 is not a group to filter on: RemplisTitresListe gives it to the row for all detections.
    // Other numbers are accepted when the current detection offers them now, so one kept from an
    // earlier detection can be refused.
    if (groupe == 0) return false;
    for (const auto& g : DonneGroupesDetection())
        if (g.first == groupe) return true;
    return false;
}

bool CtrlCorrecteur::EstAutreChoix(std::uint16_t prisme) const
{
    if (prisme != DonnePrismeCourant()) return true;
    // The prism already current still counts as another choice while a group of identical cases is
    // chosen, because the list is then narrowed further than the prism alone would do.
    return !EstVide(monChoixCasIdentiques);
}
