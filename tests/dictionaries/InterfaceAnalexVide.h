#pragma once
// A query interface that knows no lexicon, for the tests and measures of
// the code that only reaches the interface's base (the article frame marks
// the forms of a word): every query answers nothing (null, an empty list or
// text, false; the lookup of a typed word a new cleared record), the
// messenger is null, reports are dropped; the forms of a
// record are the base's (its own form and canonical form) unless a derived
// fake gives others.

#include "dictionaries/InterfaceAnalexAbs.h"

struct InterfaceAnalexVide : InterfaceAnalexAbs {
    MotResultat* AnalyseMot(const UniChaine&, MotResultat&) override { return nullptr; }
    MotResultat* CreeMotResultatTexte(std::int32_t, const UniChaine&, Tas*) override { return nullptr; }
    ListeMotsResultat DonneListeFormes(const UniChaine&, int*, int*, bool, bool) override { return {}; }
    bool DecodeLienHomographe(const UniChaine&, int*, UniChaine&) override { return false; }
    bool DecodeLienSynonyme(const UniChaine&, int*, UniChaine&) override { return false; }
    void CompleteMotResultat(MotResultat&) override {}
    UniChaine GenereArticleDefinitions(const UniChaine&, int*, bool*, MotResultat*) override { return {}; }
    UniChaine GenereEntete(const UniChaine&, MotResultat*) override { return {}; }
    UniChaine GenereArticleSynonymes(const UniChaine&, int*, MotResultat*) override { return {}; }
    UniChaine DonneMotAuHasard() override { return {}; }
    MotResultat* ChercheMotResultat(UniChaine&, bool) override { return new MotResultat; }
    void DemandePropositions(const UniChaine&, bool, std::uint16_t) override {}
    void RecoisResultatsRecherche(bdx::RechercheDico*, const UniChaine&, const bdx::ListeInfoPourFormeDico&) override {}
    bdx::EnvoieMessageReceveurDonnePropositions* DonneMessagerPropositions(bdx::ReceveurDonnePropositions*) override
    {
        return nullptr;
    }
};
