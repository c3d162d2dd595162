#pragma once
// The messages the box adapters send to the objects of a page-layout
// program's document: a flowing-text box's controller and its storage, the
// storage's smart fields, a table's controller, its cells and the search
// positions that select and edit inside a cell. The host implements them
// (its own classes, reached by name there); the adapters rely on nothing
// else. A message the host's object may not answer returns whether it was
// answered.
//
// Positions are UTF-16 units of a storage or of a cell's text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A storage range: its first position and its length.
struct PlageMiseEnPage {
    std::int32_t location = 0;
    std::int32_t length = 0;
    std::int32_t Fin() const { return location + length; }
    bool operator==(const PlageMiseEnPage&) const = default;
};

// A cell's coordinates in its table (row and column, 32 bits each).
struct CoordonneesCellule {
    std::int32_t ligne = 0;
    std::int32_t colonne = 0;
    bool operator==(const CoordonneesCellule&) const = default;
};

class ControleurTexteMiseEnPage;
class ControleurTableMiseEnPage;

// A page, slide or sheet of a document (what the document shows at once).
class PageMiseEnPage {
public:
    virtual ~PageMiseEnPage();
};

// A smart field of a storage (a date, a page number, a placeholder).
class ChampIntelligentMiseEnPage {
public:
    virtual ~ChampIntelligentMiseEnPage();
    // findRange; false when the field does not answer it.
    virtual bool findRange(PlageMiseEnPage& plage) = 0;
    // editable; false when the field does not answer it.
    virtual bool editable(bool& modifiable) = 0;
    // A placeholder's ghost text (never edited in place).
    virtual bool estTexteFantome() = 0;
};

class StockageMiseEnPage {
public:
    virtual ~StockageMiseEnPage();
    // The whole text; false for none (nil).
    virtual bool string(std::u16string& texte) = 0;
    virtual std::int32_t characterCount() = 0;
    // lengthWithoutInstructionalText (a placeholder's prompt left out);
    // false when not answered.
    virtual bool lengthWithoutInstructionalText(std::int32_t& /*longueur*/) { return false; }
    // Whether the storage answers arrayOfSmartFields and
    // hasSmartFieldsInRange:.
    virtual bool repondChampsIntelligents() = 0;
    virtual bool hasSmartFieldsInRange(PlageMiseEnPage plage) = 0;
    // Not owned: they live with the storage.
    virtual std::vector<ChampIntelligentMiseEnPage*> arrayOfSmartFields() = 0;
    // Whether an attachment (a picture, a shape) lies in the range.
    virtual bool contientAttachement(PlageMiseEnPage plage) = 0;
    virtual void beginEditing() = 0;
    virtual void endEditing() = 0;
    virtual void replaceCharactersInRange(PlageMiseEnPage plage, const std::u16string& texte) = 0;
};

// A place in a cell's text (or in a box) the host selects and edits
// through.
class PositionRechercheMiseEnPage {
public:
    virtual ~PositionRechercheMiseEnPage();
    virtual PlageMiseEnPage range() = 0;
    virtual CoordonneesCellule coordonnees() = 0;
    virtual void beginSearchingWithReplace(bool remplacer) = 0;
    virtual void endSearchingWithCommit(bool valider) = 0;
    // The live text of its storage (between the two messages above).
    virtual std::u16string stringWithoutNullTerminator() = 0;
    virtual bool hasStorage() = 0;
    // Null when it has none.
    virtual StockageMiseEnPage* storage() = 0;
    // matches:matchRanges: — the same place as the other.
    virtual bool matches(PositionRechercheMiseEnPage& autre) = 0;
    // Its searchServices: a text box's or a table's controller (at most
    // one of the two; none for another kind of box).
    virtual std::shared_ptr<ControleurTexteMiseEnPage> servicesTexte() { return nullptr; }
    virtual std::shared_ptr<ControleurTableMiseEnPage> servicesTable() { return nullptr; }
    // The page, slide or sheet it was found on; null for none.
    virtual std::shared_ptr<PageMiseEnPage> page() { return nullptr; }
    virtual void setPage(std::shared_ptr<PageMiseEnPage> /*page*/) {}
    // Brings its page to the front.
    virtual void activatePage() {}
};

// A flowing-text box's controller.
class ControleurTexteMiseEnPage {
public:
    virtual ~ControleurTexteMiseEnPage();
    // Null when it has none.
    virtual StockageMiseEnPage* storage() = 0;
    // selection: its ranges (none: a caret at the insertion index).
    virtual std::vector<PlageMiseEnPage> selectionRanges() = 0;
    virtual std::int32_t insertionCharIndex() = 0;
    // Whether it conforms to the search services (then it selects through a
    // search position).
    virtual bool conformeServicesRecherche() = 0;
    // searchPositionWithSearchServices:range: with itself and the range.
    virtual std::shared_ptr<PositionRechercheMiseEnPage> searchPosition(PlageMiseEnPage plage) = 0;
    virtual void activateSearchPosition(std::shared_ptr<PositionRechercheMiseEnPage> position) = 0;
    virtual void selectRange(PlageMiseEnPage plage) = 0;
    virtual bool canReplaceRange(PlageMiseEnPage plage, bool bipSinon) = 0;
    // replaceCharactersInRange:withString:adjustCaretAndSelection:; false
    // when not answered.
    virtual bool replaceAjuste(PlageMiseEnPage plage, const std::u16string& texte, bool ajuster) = 0;
    // replaceCharactersInRange:withString:; false when not answered.
    virtual bool replace(PlageMiseEnPage plage, const std::u16string& texte) = 0;
    // autoScrollDocumentToSelection and autoScrollDocumentToUserSelection;
    // false when not answered.
    virtual bool autoScrollDocumentToSelection() = 0;
    virtual bool autoScrollDocumentToUserSelection() = 0;
    // The controllers of the text storages of the attachments (shapes, text
    // boxes) anchored in its storage, in storage order.
    virtual std::vector<std::shared_ptr<ControleurTexteMiseEnPage>> controleursDesAttachements() { return {}; }
};

class CelluleMiseEnPage {
public:
    virtual ~CelluleMiseEnPage();
    virtual bool editable() = 0;
    virtual bool estCelluleTexte() = 0;
    // Whether it answers a cellClass (a number, a date, a checkbox).
    virtual bool aClasseCellule() = 0;
    virtual std::u16string string() = 0;
    virtual CoordonneesCellule coordonnees() = 0;
};

// The cells of a table model in iteration order.
class IterateurCellulesMiseEnPage {
public:
    virtual ~IterateurCellulesMiseEnPage();
    // The next cell (owned by the table); null at the end.
    virtual CelluleMiseEnPage* suivante() = 0;
};

// A table's controller.
class ControleurTableMiseEnPage {
public:
    virtual ~ControleurTableMiseEnPage();
    // An iterator over its tableModel's cells; null when it has none.
    virtual std::unique_ptr<IterateurCellulesMiseEnPage> cellules() = 0;
    // Null when none is active.
    virtual std::shared_ptr<PositionRechercheMiseEnPage> activeSearchPosition() = 0;
    // Ends the cell edit in progress.
    virtual void endEditing() = 0;
    // A search position for a cell's coordinates and a range of its text.
    virtual std::shared_ptr<PositionRechercheMiseEnPage> searchPosition(CoordonneesCellule coordonnees,
                                                                        PlageMiseEnPage plage) = 0;
    // Makes it the active one.
    virtual void setActiveSearchPosition(std::shared_ptr<PositionRechercheMiseEnPage> position) = 0;
    virtual void setTextIsActive(bool actif) = 0;
    virtual void activateSearchPosition() = 0;
};
