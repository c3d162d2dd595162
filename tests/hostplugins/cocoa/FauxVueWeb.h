/*
 * Models a web document as one string, the converter's ligne, in which DOM ranges are pairs of
 * positions. A test adds nodes under racine and then calls Dispose(), which writes the leaf texts
 * one after another and gives each node its start and end. The selection is kept in the converter
 * too, so the view and the converter read the same selLoc and selLon. Replacing text changes ligne
 * but not the nodes; another Dispose() rebuilds the line from the nodes' texts.
 */
#pragma once
// A fake web document view: a tree of nodes laid out on one line of
// positions (a line-break node takes a position and has no text), ranges
// of two positions with the DOM's comparisons (an older engine's swap of
// modes 1 and 3 on demand), a tree walker in document order, and a frame
// or bridge converting positions.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/VueWeb.h"

namespace faux {

// U+FFFF is a Unicode noncharacter, so it can mark a position without clashing with ordinary text.
constexpr char16_t kSansTexte = 0xFFFF;

struct Noeud : NoeudDOM {
    Noeud(std::u16string t, int q = 0) : texte(std::move(t)), citation(q) {}
    bool hasChildNodes() override { return !enfants.empty(); }
    int quoteLevelDelta() override { return citation; }
    Noeud& Ajoute(std::unique_ptr<Noeud> n)
    {
        // The walker climbs through parent, so a child put in enfants without this link would end
        // the walk early.
        n->parent = this;
        enfants.push_back(std::move(n));
        return *enfants.back();
    }
    std::u16string texte;  // a leaf's text (kSansTexte: a position without text)
    int citation = 0;
    std::vector<std::unique_ptr<Noeud>> enfants;
    Noeud* parent = nullptr;
    // Half-open positions in the line, both 0 until Place() has visited the node.
    std::int64_t debut = 0, fin = 0;
};

struct Plage : PlageDOM {
    // inverse is bound by reference to the converter's flag, so switching the flag also changes
    // ranges made earlier, and the converter has to outlive its ranges and their clones.
    Plage(std::int64_t a, std::int64_t b, const bool& inverse) : a(a), b(b), inverse(inverse) {}
    std::unique_ptr<PlageDOM> cloneRange() override { return std::make_unique<Plage>(a, b, inverse); }
    void selectNode(NoeudDOM& n) override
    {
        a = static_cast<Noeud&>(n).debut;
        b = static_cast<Noeud&>(n).fin;
    }
    // The max keeps the end from passing before the start: a range starting at 5, ended before a
    // node at 3, becomes the empty range 5 to 5.
    void setEndBefore(NoeudDOM& n) override { b = std::max(a, static_cast<Noeud&>(n).debut); }
    void setStartAtStartOf(PlageDOM& o) override { a = static_cast<Plage&>(o).a; }
    void setEndAtEndOf(PlageDOM& o) override { b = static_cast<Plage&>(o).b; }
    int compareBoundaryPoints(int mode, PlageDOM& source) override
    {
        const Plage& s = static_cast<Plage&>(source);
        // 4 - mode exchanges 1 and 3; modes 0 and 2 compare like with like and need no change.
        if (inverse && (mode == 1 || mode == 3)) mode = 4 - mode;
        std::int64_t x = 0, y = 0;
        switch (mode) {
            case 0: x = a, y = s.a; break;
            // Mode 1 sets this range's end against the source's start, mode 3 this start against
            // the source's end. For 2 to 5 against 5 to 8, mode 1 gives 0 and mode 3 gives -1;
            // with inverse the two answers change places.
            case 1: x = b, y = s.a; break;
            case 2: x = b, y = s.b; break;
            default: x = a, y = s.b; break;
        }
        return x < y ? -1 : x > y ? 1 : 0;
    }
    std::int64_t a, b;
    const bool& inverse;
};

struct Parcours : ParcoursDOM {
    explicit Parcours(Noeud& racine) : courant(&racine) {}
    NoeudDOM* currentNode() override { return courant; }
    NoeudDOM* nextSibling() override
    {
        Noeud* p = courant->parent;
        if (p == nullptr) return nullptr;
        // The bound leaves out the last child, which has no next sibling. On null, courant stays
        // where it was.
        for (std::size_t i = 0; i + 1 < p->enfants.size(); ++i)
            if (p->enfants[i].get() == courant) return courant = p->enfants[i + 1].get();
        return nullptr;
    }
    NoeudDOM* nextNode() override
    {
        if (!courant->enfants.empty()) return courant = courant->enfants.front().get();
        // A leaf without a next sibling hands over to its nearest ancestor that has one. With a
        // root holding A and B, and A holding x and y, the step from y climbs to A and lands on B.
        for (Noeud* n = courant; n->parent != nullptr; n = n->parent) {
            Noeud* p = n->parent;
            for (std::size_t i = 0; i + 1 < p->enfants.size(); ++i)
                if (p->enfants[i].get() == n) return courant = p->enfants[i + 1].get();
        }
        return nullptr;
    }
    Noeud* courant;
};

struct Convertisseur : ConvertisseurWeb {
    std::unique_ptr<PlageDOM> versPlageDOM(std::int64_t loc, std::int64_t lon) override
    {
        if (!convertit) return nullptr;
        const std::int64_t n = static_cast<std::int64_t>(ligne.size());
        // The start is brought into the line first, then serves as lower bound for the end. On a
        // line of 10, location 8 with length 5 gives 8 to 10, and location 12 gives the empty
        // range 10 to 10.
        const std::int64_t a = std::clamp<std::int64_t>(loc, 0, n);
        return std::make_unique<Plage>(a, std::clamp<std::int64_t>(loc + lon, a, n), inverse);
    }
    bool versPositions(PlageDOM& p, std::int64_t& loc, std::int64_t& lon) override
    {
        if (!convertit) return false;
        // A different failure from convertit: the call succeeds, but the location it reports is
        // kIntrouvable, so a caller checking only the return value would go on with it.
        if (introuvable) {
            loc = kIntrouvable;
            lon = 0;
            return true;
        }
        loc = static_cast<Plage&>(p).a;
        lon = static_cast<Plage&>(p).b - loc;
        return true;
    }
    bool texte(PlageDOM& p, std::u16string& t) override
    {
        const auto& r = static_cast<Plage&>(p);
        t.clear();
        // Marked positions are skipped, so the text can be shorter than the range: five positions
        // with one line break give four units.
        for (std::int64_t i = r.a; i < r.b; ++i)
            if (ligne[static_cast<std::size_t>(i)] != kSansTexte) t.push_back(ligne[static_cast<std::size_t>(i)]);
        return true;
    }
    bool selection(std::int64_t& loc, std::int64_t& lon) override
    {
        if (!aSelection) return false;
        loc = selLoc;
        lon = selLon;
        return true;
    }
    bool isSelectionEditable(bool& m) override
    {
        // Off by default: the question goes unanswered and m is untouched.
        if (!repondModifiable) return false;
        m = modifiable;
        return true;
    }
    bool ensureSelectionVisible() override
    {
        ++visibles;
        return true;
    }
    // The range is ignored and the walk starts at the root. racine is null until Dispose() sets
    // it, so that call has to come first.
    std::unique_ptr<ParcoursDOM> parcours(PlageDOM&) override { return std::make_unique<Parcours>(*racine); }

    Noeud* racine = nullptr;
    std::u16string ligne;
    bool inverse = false;
    bool convertit = true;
    bool introuvable = false;
    bool aSelection = true;
    std::int64_t selLoc = 0, selLon = 0;
    bool repondModifiable = false;
    bool modifiable = true;
    int visibles = 0;
};

struct VueWebFausse : VueWeb {
    // A document of the given top-level nodes.
    explicit VueWebFausse(bool avecPont = false) : avecPont(avecPont) {}
    void Dispose()
    {
        conv.ligne.clear();
        Place(racine);
        conv.racine = &racine;
    }
    void Place(Noeud& n)
    {
        n.debut = static_cast<std::int64_t>(conv.ligne.size());
        // Text counts on leaves alone; a node with children takes the span of its children. Leaves
        // "ab", a break and "c" get 0 to 2, 2 to 3 and 3 to 4, and their parent 0 to 4.
        if (n.enfants.empty())
            conv.ligne += n.texte;
        else
            for (auto& e : n.enfants) Place(*e);
        n.fin = static_cast<std::int64_t>(conv.ligne.size());
    }
    bool estPresente() override { return presente; }
    // Bridge and frame lead to the same converter, so a test selects which path exists, not
    // different answers.
    ConvertisseurWeb* pont() override { return avecPont ? &conv : nullptr; }
    ConvertisseurWeb* cadre() override { return avecCadre ? &conv : nullptr; }
    std::string versionMoteur() override { return version; }
    bool noeudsAvecNiveauCitation() override { return niveauxCitation; }
    void setSelectedDOMRange(PlageDOM* p, int affinite) override
    {
        // A null range is counted, and the previous selection stays in the converter.
        if (p == nullptr) {
            ++selectionsVides;
            return;
        }
        conv.selLoc = static_cast<Plage*>(p)->a;
        conv.selLon = static_cast<Plage*>(p)->b - conv.selLoc;
        derniereAffinite = affinite;
    }
    bool isEditable() override { return modifiable; }
    void replaceSelectionWithMarkupString(const std::u16string& b) override { balisage = b; }
    void replaceSelectionWithText(const std::u16string& t) override
    {
        // selLoc and selLon are not adjusted: after five positions are replaced by two, the
        // selection still claims five.
        conv.ligne.replace(static_cast<std::size_t>(conv.selLoc), static_cast<std::size_t>(conv.selLon), t);
    }
    bool scrollSelectionToVisible() override
    {
        if (!repondDefilement) return false;
        ++defilements;
        return true;
    }
    void selectAll() override
    {
        conv.selLoc = 0;
        conv.selLon = static_cast<std::int64_t>(conv.ligne.size());
    }
    std::u16string selectedString() override
    {
        // A raw slice of the line: unlike the converter's texte(), it keeps the kSansTexte marks.
        return conv.ligne.substr(static_cast<std::size_t>(conv.selLoc), static_cast<std::size_t>(conv.selLon));
    }
    void fenetreAuPremierPlan() override { ++premierPlan; }
    void activeApplication() override { ++activations; }

    Noeud racine{u""};
    Convertisseur conv;
    bool avecPont;
    bool avecCadre = true;
    bool presente = true;
    std::string version = "530.17";
    bool niveauxCitation = true;
    bool modifiable = true;
    bool repondDefilement = true;
    int defilements = 0;
    int selectionsVides = 0;
    int derniereAffinite = -1;
    std::u16string balisage;
    int premierPlan = 0;
    int activations = 0;
};

}  // namespace faux
