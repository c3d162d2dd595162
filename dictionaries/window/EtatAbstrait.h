#pragma once
// One state of the consultation of one dictionary work: which work, which
// word, which chosen proposal, which scroll position. The work's controller
// creates it in its own class and the work's tab adds its view data; the
// history (CtrlEtats) keeps it.
//
// Two states are equal when their work, their chosen proposal and their word
// are (in that order of tests); no class changes that. The copy builds a
// plain EtatAbstrait whatever the class of the source, with its own copy of
// the record.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/window/TexoDefs.h"

class EtatAbstrait {
public:
    using MotResultat = InterfaceAnalexAbs::MotResultat;

    EtatAbstrait() = default;
    // Every field, the record copied (null stays null).
    EtatAbstrait(const EtatAbstrait& autre);
    EtatAbstrait& operator=(const EtatAbstrait&) = delete;
    virtual ~EtatAbstrait();

    virtual bool EstEgal(const EtatAbstrait& autre) const;
    virtual bool EstDifferent(const EtatAbstrait& autre) const;

    // Keeps a copy of the record (null: none).
    void MetsMotResultat(const MotResultat* resultat);

    // This state stands for what the window shows now (at most one state of
    // a history has it).
    bool estEtatCourant = false;
    // Its title in the arrow menus (a word, " - " and the work's title).
    UniChaine monTexte;
    // The word consulted.
    UniChaine monMot;
    TexoDefs::eTypeDictionnaire monTypeDictionnaire = TexoDefs::kAucunDictionnaire;
    // Owned copy of the record consulted, or null.
    MotResultat* monMotResultat = nullptr;
    // The chosen line of the window's list of near words.
    std::int32_t monIndexProposition = -1;
    // The work view's vertical scroll position.
    std::int32_t maPositionDefilement = 0;
};
