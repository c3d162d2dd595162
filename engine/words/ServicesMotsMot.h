#pragma once
// The queries that the lexicon's cooccurrence conditions ask of a node's head
// word, answered by the word reading. InstalleServicesMotsMot installs the
// process's one instance for the lexicon.

#include "engine/lexicon/ServicesArbre.h"

class ServicesMotsMot : public ServicesMots {
public:
    bool EstLexie(const Mot* mot, int connue) const override;
    int32_t DonneNoLexie(const Mot* mot) const override;
    int DonneCategorie(const Mot* mot) const override;
    bool ATrait(const Mot* mot, int trait) const override;
    bool ATraitSemantique(const Mot* mot, int trait, int argument) const override;
    // Level 1 to 4.
    bool AValeurUnAQuatre(const Mot* mot) const override;
    // Analysis flag 4.
    bool ADrapeau4(const Mot* mot) const override;
    bool ALexieVerbeMarquee(const Mot* mot) const override;
    // The analyser's tests on a word are not given yet: false.
    bool TesteDansAnalex(const Mot* mot, int code) const override;
    // The form begins with a capital (state bit 3).
    bool CommenceParMajuscule(const Mot* mot) const override;
    // A pronoun of category 108 or 146 to 150.
    bool EstPronomAccordable(const Mot* mot) const override;
    // Not given yet: false.
    bool ACooccurrenceAvec(const Mot* mot, const Mot* autre, int type) const override;
    Mot* DonneAutreLecture(const Mot* mot, int categorie) const override;
    // Not given yet: 0.
    int DonnePersonnesPossesseur(const Mot* mot) const override;
};

// Installs the word readings' answers for the lexicon (atomic; the instance
// lives as long as the process).
void InstalleServicesMotsMot();
