#pragma once
// A fake input client: a document's text, a selection moved by the
// standard commands (each counted), marked text that replaces its range.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostplugins/cocoa/ClientSaisieTexte.h"

namespace faux {

struct ClientSaisie : ClientSaisieTexte {
    explicit ClientSaisie(std::u16string t) : texte(std::move(t)) {}
    std::int64_t Longueur() const { return static_cast<std::int64_t>(texte.size()); }
    bool estPresent() override { return present; }
    PlageSaisie selectedRange() override
    {
        if (jette) throw std::runtime_error("client gone");
        if (sansSelection) return {};
        return {std::min(ancre, tete), std::max(ancre, tete) - std::min(ancre, tete)};
    }
    std::u16string substringForProposedRange(PlageSaisie p) override
    {
        ++lectures;
        const auto d = static_cast<std::size_t>(std::clamp<std::int64_t>(p.location, 0, Longueur()));
        return texte.substr(d, static_cast<std::size_t>(std::max<std::int64_t>(p.length + enTrop, 0)));
    }
    void setMarkedText(const std::u16string& t, PlageSaisie sel, PlageSaisie remp) override
    {
        marque = t;
        selMarquee = sel;
        texte.replace(static_cast<std::size_t>(remp.location), static_cast<std::size_t>(remp.length), t);
        ancre = tete = remp.location + static_cast<std::int64_t>(t.size());
    }
    void unmarkText() override { ++demarquages; }
    void Caret(std::int64_t p)
    {
        ancre = tete = std::clamp<std::int64_t>(p, 0, Longueur());
        ++mouvements;
    }
    void moveToEndOfDocument() override
    {
        Caret(Longueur());
        ++versFin;
    }
    void moveToBeginningOfDocument() override
    {
        Caret(0);
        ++versDebut;
    }
    void moveLeft() override { Caret(ancre != tete ? std::min(ancre, tete) : tete - 1); }
    void moveRight() override { Caret(ancre != tete ? std::max(ancre, tete) : tete + 1); }
    void moveLeftAndModifySelection() override
    {
        tete = std::max<std::int64_t>(tete - 1, 0);
        ++mouvements;
    }
    void moveRightAndModifySelection() override
    {
        tete = std::min(tete + 1, Longueur());
        ++mouvements;
    }
    void fenetreAuPremierPlan() override { ++premierPlan; }
    void activeApplication() override { ++activations; }

    std::u16string texte;
    std::int64_t ancre = 0;
    std::int64_t tete = 0;
    bool present = true;
    bool jette = false;
    bool sansSelection = false;
    std::int64_t enTrop = 0;
    int lectures = 0;
    int mouvements = 0;
    int versFin = 0;
    int versDebut = 0;
    int demarquages = 0;
    int premierPlan = 0;
    int activations = 0;
    std::u16string marque;
    PlageSaisie selMarquee;
};

}  // namespace faux
