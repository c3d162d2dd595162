#pragma once
// The fixture of the link check's tests: nodes of fixture words that may
// have other readings over their span, the node bits the analyser sets
// (determiner, compound form, secondary category), and frames chained by
// hand from the root down to the node checked.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <deque>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

// A fixture word whose other readings over the same span the test gives.
// It lives in the fixture's pool, which never runs destructors: the readings
// are held in place, not on the heap.
class MotAutresLectures : public MotMasques {
public:
    Mot* ChercheAutreLecture(bool (*predicat)(Mot*, void*), void* argument) const override
    {
        for (std::size_t i = 0; i < nbAutres; ++i)
            if (predicat(autres[i], argument)) return autres[i];
        return nullptr;
    }
    bool ExisteAutreLectureDeCategorie(uint16_t categorie) const override
    {
        for (std::size_t i = 0; i < nbAutres; ++i)
            if (autres[i]->EstCategorie(categorie)) return true;
        return false;
    }
    void AjouteAutre(Mot* m)
    {
        ASSERT_LT(nbAutres, autres.size());
        autres[nbAutres++] = m;
    }
    std::array<Mot*, 8> autres{};
    std::size_t nbAutres = 0;
};

// Reaches the node fields the analyser sets.
struct AccesChampsNoeud : SArbre {
    static void Determine(SArbre* n) { n->*(&AccesChampsNoeud::monPaquet) |= AccesChampsNoeud::kDeterminant; }
    static void Compose(SArbre* n) { n->*(&AccesChampsNoeud::monPaquet) |= AccesChampsNoeud::kComposee; }
    static void Anterieure(SArbre* n, uint16_t c) { n->*(&AccesChampsNoeud::maCategorieAnterieure) = c; }
};

class LienFinalEssai : public PremierParcoursEssai {
protected:
    // A node of weight 128 whose word may receive other readings.
    SArbre* L(const tetes_essai::Tete& t)
    {
        SArbre* n = N<MotAutresLectures>(t);
        n->MetsPoids(128);
        return n;
    }
    // Another reading of n's word over its span.
    void Autre(SArbre* n, const tetes_essai::Tete& t)
    {
        static_cast<MotAutresLectures*>(n->DonneNoyau())->AjouteAutre(N<MotAutresLectures>(t)->DonneNoyau());
    }
    // The frame of `noeud` hung under `fonction` (flags `drapeaux`) below
    // `parent` (null: the root frame).
    const typCadreNoeud* Cadre(const typCadreNoeud* parent, SArbre* noeud, uint16_t fonction = 0, uint16_t drapeaux = 0)
    {
        return &mesCadres.emplace_back(typCadreNoeud{parent, noeud, fonction, drapeaux});
    }
    static TraitLexie T(uint16_t code) { return TraitLexie{0, code, 0, 255}; }
    std::deque<typCadreNoeud> mesCadres;
};
