#pragma once
// What the web-view adapter asks of an editable web document view: its
// position converter (the view's frame, or the frame's bridge of an older
// engine), the document's nodes, ranges and tree walker, the selection and
// the editing messages. The host implements it with its engine's objects;
// a message they may not answer returns whether it was answered.
//
// Positions are those of the converter: characters of the document's text
// as the engine counts them.

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

class NoeudDOM {
public:
    virtual ~NoeudDOM();
    virtual bool hasChildNodes() = 0;
    // quoteLevelDelta: how much deeper in quoted mail the node is.
    virtual int quoteLevelDelta() = 0;
};

// A range of the document, with the DOM's boundary comparisons (mode 0
// start to start, 1 start to end, 2 end to end, 3 end to start; -1, 0, 1).
class PlageDOM {
public:
    virtual ~PlageDOM();
    virtual std::unique_ptr<PlageDOM> cloneRange() = 0;
    virtual void selectNode(NoeudDOM& noeud) = 0;
    virtual void setEndBefore(NoeudDOM& noeud) = 0;
    // Moves its start to the other's start; its end to the other's end.
    virtual void setStartAtStartOf(PlageDOM& autre) = 0;
    virtual void setEndAtEndOf(PlageDOM& autre) = 0;
    virtual int compareBoundaryPoints(int mode, PlageDOM& source) = 0;
};

// A walker over all nodes of a document (all kinds, no filter, entity
// references expanded), from its root.
class ParcoursDOM {
public:
    virtual ~ParcoursDOM();
    virtual NoeudDOM* currentNode() = 0;
    // Move to it and answer it; null (not moving) when there is none.
    virtual NoeudDOM* nextSibling() = 0;
    virtual NoeudDOM* nextNode() = 0;
};

// The frame or the bridge: positions to ranges and back, a range's text,
// the selection.
class ConvertisseurWeb {
public:
    virtual ~ConvertisseurWeb();
    // Null when it answers no method of conversion.
    virtual std::unique_ptr<PlageDOM> versPlageDOM(std::int64_t location, std::int64_t longueur) = 0;
    // False when it does not answer the conversion (or the location is
    // not found: then location is kIntrouvable).
    virtual bool versPositions(PlageDOM& plage, std::int64_t& location, std::int64_t& longueur) = 0;
    // False when it answers no text method.
    virtual bool texte(PlageDOM& plage, std::u16string& texte) = 0;
    // False when it answers no selection method.
    virtual bool selection(std::int64_t& location, std::int64_t& longueur) = 0;
    // The bridge's isSelectionEditable; false when not answered.
    virtual bool isSelectionEditable(bool& /*modifiable*/) { return false; }
    // The bridge's ensureSelectionVisible; false when not answered.
    virtual bool ensureSelectionVisible() { return false; }
    // A walker over the document of the range's start container.
    virtual std::unique_ptr<ParcoursDOM> parcours(PlageDOM& plage) = 0;
    static constexpr std::int64_t kIntrouvable = INT64_MAX;
};

class VueWeb {
public:
    virtual ~VueWeb();
    virtual bool estPresente() = 0;
    // The bridge when the view answers _bridge and the bridge answers
    // stringForRange:; else null.
    virtual ConvertisseurWeb* pont() = 0;
    // The view's _frame; null when none.
    virtual ConvertisseurWeb* cadre() = 0;
    // The engine's bundle version ("528.4", "5530.17").
    virtual std::string versionMoteur() = 0;
    // Whether the document's nodes answer quoteLevelDelta (a mail
    // composer's engine).
    virtual bool noeudsAvecNiveauCitation() = 0;
    virtual void setSelectedDOMRange(PlageDOM* plage, int affinite) = 0;
    virtual bool isEditable() = 0;
    virtual void replaceSelectionWithMarkupString(const std::u16string& balisage) = 0;
    virtual void replaceSelectionWithText(const std::u16string& texte) = 0;
    // scrollDOMRangeToVisible: with its selected range; false when not
    // answered.
    virtual bool scrollSelectionToVisible() = 0;
    virtual void selectAll() = 0;
    virtual std::u16string selectedString() = 0;
    virtual void fenetreAuPremierPlan() = 0;
    virtual void activeApplication() = 0;
};
