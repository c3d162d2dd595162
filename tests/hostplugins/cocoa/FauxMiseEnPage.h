/*
 * Stands in for a page-layout host in memory: a test fills public fields, passes the objects to
 * the code under test, then reads the counters and vectors left behind. Text replacements made
 * through a text controller end in its storage, which changes the string and logs the range. The
 * table owns its cells and a cell holds its storage by value, while positions and iterators keep
 * plain pointers or references into them, so the table has to outlive both. Boolean fields make a
 * call fail, go unanswered or answer no.
 */
#pragma once
// Fakes of a page-layout document's objects: a storage with smart fields
// and attachments, a flowing-text controller, a table of cells with its
// search positions. They answer what the box adapters send and record it.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostplugins/cocoa/ObjetsMiseEnPage.h"

namespace faux {

// An empty modifiable gives a third answer: editable() returns false and leaves m alone, which
// differs from returning true with m set to false. Code under test has to look at the return value
// before it reads m.
struct Champ : ChampIntelligentMiseEnPage {
    Champ(PlageMiseEnPage p, std::optional<bool> modif, bool fantome = false)
        : plage(p), modifiable(modif), fantome(fantome)
    {}
    bool findRange(PlageMiseEnPage& p) override
    {
        // With repondPlage off, p keeps whatever the caller had in it.
        if (!repondPlage) return false;
        p = plage;
        return true;
    }
    bool editable(bool& m) override
    {
        if (!modifiable) return false;
        m = *modifiable;
        return true;
    }
    bool estTexteFantome() override { return fantome; }
    PlageMiseEnPage plage;
    std::optional<bool> modifiable;
    bool fantome = false;
    bool repondPlage = true;
};

// Fields and attachments are plain lists beside the text. A replacement does not move them, so a
// test that edits and then asks about them gets their old positions.
struct Stockage : StockageMiseEnPage {
    explicit Stockage(std::u16string t) : texte(std::move(t)) {}
    bool string(std::u16string& t) override
    {
        // nil affects this method alone: characterCount() and replaceCharactersInRange() go on
        // working with texte.
        if (nil) return false;
        t = texte;
        return true;
    }
    // Counts UTF-16 units, the same unit as the ranges; a character outside the basic plane counts
    // for two.
    std::int32_t characterCount() override { return static_cast<std::int32_t>(texte.size()); }
    bool repondChampsIntelligents() override { return repondChamps; }
    // The range is ignored, so one field anywhere answers true for any range. To know which text a
    // field covers, the caller must ask that field's findRange().
    bool hasSmartFieldsInRange(PlageMiseEnPage) override { return !champs.empty(); }
    std::vector<ChampIntelligentMiseEnPage*> arrayOfSmartFields() override
    {
        // Hands out borrowed pointers; champs keeps ownership, and they hold as long as the fields
        // stay in it.
        std::vector<ChampIntelligentMiseEnPage*> v;
        for (auto& c : champs) v.push_back(c.get());
        return v;
    }
    bool contientAttachement(PlageMiseEnPage p) override
    {
        for (std::int32_t a : attachements)
            if (a >= p.location && a < p.Fin()) return true;
        return false;
    }
    // editions is the number of open begin calls, back to 0 when begins and ends balance and
    // negative after an end without a begin. editionsFinies counts the ends, so a test can tell
    // balanced editing from no editing.
    void beginEditing() override { ++editions; }
    void endEditing() override
    {
        --editions;
        ++editionsFinies;
    }
    void replaceCharactersInRange(PlageMiseEnPage p, const std::u16string& t) override
    {
        // Checked before the text or the log changes. Without it std::u16string::replace would
        // silently shorten a range that runs past the end, and a wrong range from an adapter would
        // go unnoticed.
        if (p.location < 0 || p.Fin() > characterCount()) throw std::out_of_range("storage");
        texte.replace(static_cast<std::size_t>(p.location), static_cast<std::size_t>(p.length), t);
        // Logged in the coordinates that held before this edit. After {0, 1} is replaced by three
        // units, what stood at 4 stands at 6, so later entries count from the changed text.
        remplacements.push_back(p);
    }
    Champ& AjouteChamp(PlageMiseEnPage p, std::optional<bool> modif, bool fantome = false)
    {
        champs.push_back(std::make_unique<Champ>(p, modif, fantome));
        // The reference survives further additions, because the vector moves its unique_ptrs and
        // not the fields themselves.
        return *champs.back();
    }
    std::u16string texte;
    std::vector<std::unique_ptr<Champ>> champs;
    std::vector<std::int32_t> attachements;
    std::vector<PlageMiseEnPage> remplacements;
    bool nil = false;
    bool repondChamps = true;
    int editions = 0;
    int editionsFinies = 0;
};

// s may be null, for a place that has no cell: hasStorage() is then false and the text comes back
// empty. The storage is borrowed.
struct Position : PositionRechercheMiseEnPage {
    Position(CoordonneesCellule c, PlageMiseEnPage p, Stockage* s) : coord(c), plage(p), stock(s) {}
    PlageMiseEnPage range() override { return plage; }
    CoordonneesCellule coordonnees() override { return coord; }
    void beginSearchingWithReplace(bool r) override
    {
        ++recherches;
        remplace = r;
    }
    void endSearchingWithCommit(bool v) override
    {
        --recherches;
        valide = v;
    }
    std::u16string stringWithoutNullTerminator() override
    {
        // Enforces the order of calls: the text may be read only between
        // beginSearchingWithReplace() and the matching endSearchingWithCommit().
        if (recherches <= 0) throw std::logic_error("not searching");
        // Gives the whole text of the storage, not the part inside plage.
        return stock != nullptr ? stock->texte : std::u16string();
    }
    bool hasStorage() override { return stock != nullptr; }
    StockageMiseEnPage* storage() override { return stock; }
    bool matches(PositionRechercheMiseEnPage& autre) override
    {
        // Storages are not compared. Positions from two text controllers share the default
        // coordinates, so they match as soon as their ranges are equal.
        return autre.coordonnees() == coord && autre.range() == plage;
    }
    std::shared_ptr<ControleurTexteMiseEnPage> servicesTexte() override { return texteServices; }
    std::shared_ptr<ControleurTableMiseEnPage> servicesTable() override { return tableServices; }
    std::shared_ptr<PageMiseEnPage> page() override { return saPage; }
    void setPage(std::shared_ptr<PageMiseEnPage> p) override { saPage = std::move(p); }
    void activatePage() override { ++activationsPage; }
    std::shared_ptr<ControleurTexteMiseEnPage> texteServices;
    std::shared_ptr<ControleurTableMiseEnPage> tableServices;
    std::shared_ptr<PageMiseEnPage> saPage;
    int activationsPage = 0;
    CoordonneesCellule coord;
    PlageMiseEnPage plage;
    Stockage* stock;
    int recherches = 0;
    bool remplace = false;
    bool valide = false;
};

struct ControleurTexte : ControleurTexteMiseEnPage {
    explicit ControleurTexte(Stockage* s) : stock(s) {}
    StockageMiseEnPage* storage() override { return stock; }
    std::vector<PlageMiseEnPage> selectionRanges() override { return selection; }
    std::int32_t insertionCharIndex() override { return insertion; }
    bool conformeServicesRecherche() override { return servicesRecherche; }
    std::shared_ptr<PositionRechercheMiseEnPage> searchPosition(PlageMiseEnPage p) override
    {
        // Makes a new object at each call, so two positions for the same range differ as pointers
        // and have to be compared with matches().
        return std::make_shared<Position>(CoordonneesCellule{}, p, stock);
    }
    void activateSearchPosition(std::shared_ptr<PositionRechercheMiseEnPage> p) override
    {
        // Keeps the range and drops the position; p must not be null.
        activees.push_back(p->range());
    }
    // Logs the request but leaves selection alone, so selectionRanges() still answers what the
    // test put there.
    void selectRange(PlageMiseEnPage p) override { selectionnees.push_back(p); }
    bool canReplaceRange(PlageMiseEnPage, bool) override { return peutRemplacer; }
    bool replaceAjuste(PlageMiseEnPage p, const std::u16string& t, bool ajuster) override
    {
        // Refuses before anything is recorded, which lets a test see whether the caller turns to
        // replace() instead. With repondRemplace off as well, both ways of replacing are closed.
        if (!repondAjuste) return false;
        ajustes.push_back(ajuster);
        stock->replaceCharactersInRange(p, t);
        return true;
    }
    bool replace(PlageMiseEnPage p, const std::u16string& t) override
    {
        if (!repondRemplace) return false;
        stock->replaceCharactersInRange(p, t);
        return true;
    }
    bool autoScrollDocumentToSelection() override
    {
        if (!repondDefilement) return false;
        ++defilements;
        return true;
    }
    bool autoScrollDocumentToUserSelection() override
    {
        ++defilementsUtilisateur;
        return true;
    }
    std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> controleursDesAttachements() override
    {
        return attachements;
    }
    std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> attachements;
    Stockage* stock;
    std::vector<PlageMiseEnPage> selection;
    std::int32_t insertion = 0;
    bool servicesRecherche = false;
    bool peutRemplacer = true;
    bool repondAjuste = true;
    bool repondRemplace = true;
    bool repondDefilement = true;
    int defilements = 0;
    int defilementsUtilisateur = 0;
    std::vector<PlageMiseEnPage> activees;
    std::vector<PlageMiseEnPage> selectionnees;
    std::vector<bool> ajustes;
};

// The storage sits inside the cell, and search positions point at it. The table holds cells
// through unique_ptr so that this address stays put when more are added.
struct Cellule : CelluleMiseEnPage {
    Cellule(CoordonneesCellule c, std::u16string t) : coord(c), stock(std::move(t)) {}
    bool editable() override { return modifiable; }
    bool estCelluleTexte() override { return texte; }
    bool aClasseCellule() override { return classe; }
    std::u16string string() override { return stock.texte; }
    CoordonneesCellule coordonnees() override { return coord; }
    CoordonneesCellule coord;
    Stockage stock;
    bool modifiable = true;
    bool texte = true;
    bool classe = false;
};

struct Iterateur : IterateurCellulesMiseEnPage {
    Iterateur(std::vector<std::unique_ptr<Cellule>>& c, std::size_t limite) : cellules(c), limite(limite) {}
    // Stops at the end of the cells or at limite, whichever comes first: with 5 cells and a limit
    // of 2 it gives two, then null at each further call. Using an index over the live vector lets
    // cells be added during the walk.
    CelluleMiseEnPage* suivante() override { return i < cellules.size() && i < limite ? cellules[i++].get() : nullptr; }
    std::vector<std::unique_ptr<Cellule>>& cellules;
    std::size_t limite;
    std::size_t i = 0;
};

struct ControleurTable : ControleurTableMiseEnPage {
    std::unique_ptr<IterateurCellulesMiseEnPage> cellules() override
    {
        // The limit is copied here; changing it afterwards affects the next iterator, not this
        // one.
        return std::make_unique<Iterateur>(lesCellules, limite);
    }
    std::shared_ptr<PositionRechercheMiseEnPage> activeSearchPosition() override { return active; }
    void endEditing() override { ++finsEdition; }
    std::shared_ptr<PositionRechercheMiseEnPage> searchPosition(CoordonneesCellule c, PlageMiseEnPage p) override
    {
        ++positionsFaites;
        // The first cell with these coordinates wins if a test adds duplicates. Without one, the
        // position is still made, but with no storage.
        for (auto& cel : lesCellules)
            if (cel->coord == c) return std::make_shared<Position>(c, p, &cel->stock);
        return std::make_shared<Position>(c, p, nullptr);
    }
    void setActiveSearchPosition(std::shared_ptr<PositionRechercheMiseEnPage> p) override { active = p; }
    void setTextIsActive(bool a) override { texteActif = a; }
    void activateSearchPosition() override { ++activations; }
    Cellule& Ajoute(std::int32_t ligne, std::int32_t colonne, std::u16string t)
    {
        lesCellules.push_back(std::make_unique<Cellule>(CoordonneesCellule{ligne, colonne}, std::move(t)));
        return *lesCellules.back();
    }
    // The cast is unchecked: active must hold a faux::Position, as those from searchPosition()
    // are, or null, which stays null.
    Position* Active() { return static_cast<Position*>(active.get()); }
    std::vector<std::unique_ptr<Cellule>> lesCellules;
    // The conversion of -1 gives the largest size_t, so by default the number of cells alone ends
    // the walk.
    std::size_t limite = static_cast<std::size_t>(-1);
    std::shared_ptr<PositionRechercheMiseEnPage> active;
    int finsEdition = 0;
    int positionsFaites = 0;
    int activations = 0;
    bool texteActif = false;
};

}  // namespace faux
