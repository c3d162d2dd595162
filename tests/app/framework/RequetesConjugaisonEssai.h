#pragma once
// Fixtures of the conjugation table: query answers that the test gives (rows
// by query, auxiliaries, notes, infinitives, predicates), every conjugation
// query recorded, forms that count how many of them are alive, and a verb
// reading.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/containers/Tas.h"
#include "dictionaries/RequetesConjugaison.h"
#include "tests/engine/words/MotEssai.h"

// A form that counts the forms alive, so that a test sees each freed once.
class FormeComptee : public UniChaine {
public:
    explicit FormeComptee(const std::string& utf8) : UniChaine(utf8.c_str(), kCodageUTF8) { ++theVivantes; }
    ~FormeComptee() override { --theVivantes; }
    static inline int theVivantes = 0;
};

class RequetesConjugaisonEssai : public RequetesConjugaison {
public:
    // One row to give: no form when `forme` is null.
    struct Rangee {
        const char* forme;
        const UniChaine* pronom = nullptr;
        int terminaison = 0;
        int debutCod = 0;
        int longueurCod = 0;
    };
    struct Appel {
        int auxiliaire, mode, temps, options;
        bool pronominal, optionEtre;
        int modeAccord;
    };
    // A query: auxiliary kind, mood, tense; the options, or -1 for any.
    using Cle = std::tuple<int, int, int, int>;

    int DonneConjugaison(MotResultat&, int auxiliaire, int mode, int temps, int options, ListeConjugaison& lignes,
                         int* nbFormes, bool pronominal, bool optionEtre, int modeAccord) override
    {
        appels.push_back({auxiliaire, mode, temps, options, pronominal, optionEtre, modeAccord});
        auto it = rangees.find({auxiliaire, mode, temps, options});
        if (it == rangees.end()) it = rangees.find({auxiliaire, mode, temps, -1});
        if (it != rangees.end()) {
            for (const Rangee& r : it->second) {
                auto ligne = std::make_unique<LigneConjugaison>();
                if (r.forme != nullptr) ligne->maForme = std::make_unique<FormeComptee>(r.forme);
                ligne->monPronom = r.pronom;
                ligne->maLongueurTerminaison = r.terminaison;
                ligne->monDebutCod = r.debutCod;
                ligne->maLongueurCod = r.longueurCod;
                lignes.push_back(std::move(ligne));
                if (nbFormes != nullptr) ++*nbFormes;
            }
        }
        if (lance == Cle{auxiliaire, mode, temps, -1}) throw std::runtime_error("requête interrompue");
        const auto code = codes.find({auxiliaire, mode, temps, -1});
        return code != codes.end() ? code->second : kConjugaisonFaite;
    }
    int DonneAuxiliaires(MotResultat&, int& sorte1, int& sorte2, int& sorte3) override
    {
        sorte1 = sortes[0];
        sorte2 = sortes[1];
        sorte3 = sortes[2];
        return nbSortes;
    }
    UniChaine DonneInfinitifVoix(MotResultat&, bool pronominal) override
    {
        return pronominal ? infinitifPronominal : infinitif;
    }
    void DonneNoteConjugaison(MotResultat&, UniChaine& note, int& numero) override
    {
        note = noteGenerale;
        numero = noNoteGenerale;
    }
    void DonneNoteAuxiliaire(MotResultat&, UniChaine& note, int& numero, int sorte, bool pronominal) override
    {
        sortesNotees.push_back(sorte);
        voixNotes.push_back(pronominal);
        note = notes[sorte];
        numero = 10 + sorte;
    }
    bool EstSansOptionAccord(MotResultat&) override { return sansAccord; }
    bool EstSansOptionAccordPronominal(MotResultat&) override { return sansAccordPronominal; }
    bool AOptionAccordAvoir(MotResultat&) override { return optionAccordAvoir; }
    bool EstVerbeATrait2109(MotResultat&) override { return trait2109; }
    bool EstVerbeATrait2671(MotResultat&) override { return trait2671; }
    bool EstVerbeSansTrait2671Ni2026Ni2025(MotResultat&) override { return sansTraitsPronominaux; }

    // The queries of the slots with the given query codes, in order.
    std::vector<Appel> AppelsDe(int auxiliaire, int mode, int temps) const
    {
        std::vector<Appel> r;
        for (const Appel& a : appels)
            if (a.auxiliaire == auxiliaire && a.mode == mode && a.temps == temps) r.push_back(a);
        return r;
    }

    std::map<Cle, std::vector<Rangee>> rangees;
    std::map<Cle, int> codes;
    Cle lance{-1, -1, -1, -1};
    std::vector<Appel> appels;
    int sortes[3] = {0, 1, 0};
    int nbSortes = 2;
    UniChaine infinitif{"aimer", UniChaine::kCodageUTF8};
    UniChaine infinitifPronominal{"s'aimer", UniChaine::kCodageUTF8};
    UniChaine noteGenerale;
    int noNoteGenerale = 0;
    std::map<int, UniChaine> notes;
    std::vector<int> sortesNotees;
    std::vector<bool> voixNotes;
    bool sansAccord = false;
    bool sansAccordPronominal = false;
    bool optionAccordAvoir = true;
    bool trait2109 = false;
    bool trait2671 = false;
    bool sansTraitsPronominaux = false;
};

// A reading of a lexeme of the given category and lemma, in a pool of its
// own.
class LectureEssai {
public:
    LectureEssai(uint16_t categorie, const char* lemme, const char* forme) : maLexie(&monTas, categorie)
    {
        maLexie.MetsLemme(lemme);
        monMot = NouveauMot(monTas, maLexie, forme);
    }
    Mot* DonneMot() const { return monMot; }

private:
    Tas monTas{4096, 4096};
    LexieTextesEssai maLexie;
    Mot* monMot = nullptr;
};
