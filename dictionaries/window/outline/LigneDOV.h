#pragma once
// One row of the dictionaries' outline: its values by column identifier and
// reserved key, its child rows (none for a leaf; an empty list makes a
// parent with no children) and its parent (not owned). A row built
// truncatable with more than six children shows only its first five and a
// truncation row, which shows or hides the rest; the truncation row is
// never one of the children. The row also sorts its children, searches
// the tree for the find panel and the keyboard moves, flattens its open
// rows for printing and saves and restores which rows are open.
//
// Reserved keys: "Premiere" (the first column's value, the truncation
// row's gray text), "Troncage" (present on truncation rows only), "Fonte"
// (the row's font) and "Couleur" (its text colour).
//
// Main thread only.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/window/outline/EtatLigneDOV.h"
#include "dictionaries/window/outline/RangeeImprimee.h"
#include "dictionaries/window/outline/ValeurDOV.h"
#include "dictionaries/window/outline/sParamRechercheDOV.h"

class DOutlineView;

class LigneDOV {
public:
    using Dic = std::map<std::string, ValeurDOV>;
    using Enfants = std::vector<std::unique_ptr<LigneDOV>>;
    // A comparison of two rows with a context: negative, 0 or positive.
    using FonctionTri = int (*)(const LigneDOV& a, const LigneDOV& b, void* contexte);

    static constexpr const char* kPremiere = "Premiere";
    static constexpr const char* kTroncage = "Troncage";
    static constexpr const char* kFonte = "Fonte";
    static constexpr const char* kCouleur = "Couleur";
    // The shown part of a truncated list.
    static constexpr long kEnfantsMontres = 5;
    // A list is cut only when it holds more rows than this.
    static constexpr long kEnfantsSansTroncage = 6;

    // A row of the dictionary (none for the root) and children (none for a
    // leaf); with `tronque` and more than six children, truncatable and
    // truncated at once. Every child's parent becomes the new row.
    explicit LigneDOV(std::optional<Dic> dic, std::optional<Enfants> enfants = std::nullopt, bool tronque = false);
    static std::unique_ptr<LigneDOV> ligneDOVAvecDic(std::optional<Dic> dic);
    static std::unique_ptr<LigneDOV> ligneDOVAvecDic(std::optional<Dic> dic, std::optional<Enfants> enfants);
    static std::unique_ptr<LigneDOV> ligneDOVAvecDic(std::optional<Dic> dic, std::optional<Enfants> enfants,
                                                     bool tronque);
    LigneDOV(const LigneDOV&) = delete;
    LigneDOV& operator=(const LigneDOV&) = delete;

    // The row's values (nothing for a missing key or on the root).
    const ValeurDOV& objectForKey(const std::string& cle) const;
    void setObject(ValeurDOV valeur, const std::string& cle);
    void removeObjectForKey(const std::string& cle);
    const ValeurDOV& valueForKey(const std::string& cle) const { return objectForKey(cle); }
    void setValue(ValeurDOV valeur, const std::string& cle) { setObject(std::move(valeur), cle); }
    bool aUnDic() const { return monDic.has_value(); }

    LigneDOV* parent() const { return monParent; }
    void prendsParent(LigneDOV* parent) { monParent = parent; }
    void setTrieEnfants(bool oui) { jeTrieEnfants = oui; }
    bool trieEnfants() const { return jeTrieEnfants; }
    void setOuvreParDefaut(bool oui) { jOuvreParDefaut = oui; }
    bool ouvreParDefaut() const { return jOuvreParDefaut; }
    void setPermetSelMemeSiParent(bool oui) { jePermetsSelMemeSiParent = oui; }
    bool permetSelMemeSiParent() const { return jePermetsSelMemeSiParent; }
    bool estTronque() const { return jeSuisTronque; }
    bool estTronquable() const { return jeTronque; }
    // The children (null for a leaf), the truncation row (null unless
    // truncatable).
    const Enfants* enfants() const { return mesEnfants ? &*mesEnfants : nullptr; }
    LigneDOV* ligneTroncage() const { return maLigneTroncage.get(); }

    bool estFeuille() const { return !mesEnfants.has_value(); }
    bool estLaRacine() const { return monParent == nullptr; }
    // A leaf, or a parent that may be selected.
    bool estLigneDonnee() const { return estFeuille() || jePermetsSelMemeSiParent; }
    bool estLigneTroncage() const;
    // The view says the row opens and it may not be selected: a click opens
    // or closes it.
    bool estParentNonSelectionnable(const DOutlineView& vue) const;

    // The rows shown under this one: -1 for a leaf; 6 while truncated (five
    // children and the truncation row); else the children, plus the
    // truncation row last when truncatable.
    long nbDEnfants() const;
    // The shown row at an index; null for a leaf or out of range.
    LigneDOV* enfantALIndex(long index) const;
    // Cut the list to its first five and the row «et N autres…» / show it
    // whole with the row «Montrer les 5 premiers…»; nothing unless
    // truncatable, or when already so.
    void tronque();
    void detronque();

    // Sorts the data rows of every list with the descriptors (the first
    // that tells two rows apart decides; rows equal by all keep their
    // order); a list whose first row is a heading keeps its order; the
    // children are sorted in turn.
    void sortUsingDescriptors(const std::vector<DescripteurTri>& descripteurs);
    // Sorts every list whose row re-sorts its children with the function
    // (stable); the children in turn.
    void sortUsingFunction(FonctionTri fonction, void* contexte);

    // The next matching data row in display order from the search's start
    // (also hidden children, which are then shown); null when none.
    LigneDOV* cherche(sParamRechercheDOV& p);
    // This row when it matches the search (never the start row in the first
    // pass; the start row met again in the wrap-around pass stops it).
    LigneDOV* chercheNoeudCourant(sParamRechercheDOV& p);

    // Appends this row (unless the root) and, when it is open, its children
    // (all of them, never the truncation row) at the next level.
    std::vector<RangeeImprimee>& extraitRangeesDuOutlineView(DOutlineView& vue, std::vector<RangeeImprimee>& rangees,
                                                             long niveau);

    // Saves or restores the open state of this row (unless the root) and of
    // the children that are not leaves, matched by position.
    void donneEtat(EtatLigneDOV& etat, const DOutlineView& vue) const;
    void retablisEtat(const EtatLigneDOV& etat, DOutlineView& vue);

private:
    void MetsTexteTroncage(const std::string& cle, const std::string& defaut, long nombre);

    std::optional<Dic> monDic;
    std::optional<Enfants> mesEnfants;
    LigneDOV* monParent = nullptr;
    bool jeTronque = false;
    bool jeSuisTronque = false;
    bool jeTrieEnfants = true;
    bool jOuvreParDefaut = true;
    bool jePermetsSelMemeSiParent = false;
    std::unique_ptr<LigneDOV> maLigneTroncage;
};
