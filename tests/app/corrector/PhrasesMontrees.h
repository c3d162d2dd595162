#pragma once
// Sentences shown by a corrector without a window, each with one analysis
// made by hand: every token its own plain item, whose reading summary the
// test fills before the record is finalised.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "base/containers/IterListe.h"
#include "base/containers/ListeD.h"
#include "base/containers/Tas.h"
#include "engine/words/CellulePhrase.h"

namespace phrases_montrees {

// The summary of a reading: its number, category and word class, and the
// indicators of word 2.
inline sInfoMot Lecture(std::int32_t numero, int categorie, int classe, std::uint32_t indicateurs)
{
    sInfoMot info;
    const auto magnitude = static_cast<std::uint32_t>(numero < 0 ? -numero : numero) & 0x3FFFFF;
    info.mots[0] = magnitude | (numero < 0 ? 1u << 22 : 0u);
    info.mots[1] = static_cast<std::uint32_t>(categorie & 0xFF) << 21;
    info.mots[2] = indicateurs | static_cast<std::uint32_t>(classe) << sInfoMot::kDecalageClasse;
    return info;
}

// A reading that looks for its repetitions both ways.
constexpr std::uint32_t kDeuxSens = sInfoMot::kRepeteAvant | sInfoMot::kRepeteApres;

struct PhrasesMontrees {
    using Remplis = std::function<void(std::vector<sInfoMot>& lectures)>;

    // A sentence shown after the others, its readings given by `remplis`
    // (one per token, all zero by default).
    Affichage* Ajoute(const std::string& texte, const Remplis& remplis = nullptr, bool debutParagraphe = false)
    {
        auto* c = new CellulePhrase(texte.c_str(), debut, precedente, 1, 0, false, &ctrl);
        debut += static_cast<std::int32_t>(texte.size()) + 1;
        precedente = c;
        ctrl.AjoutePhrase(c);
        c->DecoupeEnJetons();
        ctrl.PreparePhrase(c, true);
        Affichage* a = CtrlCorr::DonneAffichage(c);
        if (a == nullptr) return nullptr;
        Tas* tas = a->monTasAnalyse;
        auto* e = new (tas) sAnalyseEnregistree;
        e->monPoids = 128;
        e->mesAffiches = static_cast<Affiche**>(tas->Alloue(sizeof(Affiche*) * a->monNbJetons));
        std::vector<sInfoMot> lectures(static_cast<std::size_t>(a->monNbJetons));
        if (remplis) remplis(lectures);
        for (int i = 0; i < a->monNbJetons; ++i) {
            e->mesAffiches[i] = new (tas) Affiche;
            e->mesAffiches[i]->maDefinition = reinterpret_cast<const void*>(std::uintptr_t{1});
            e->mesAffiches[i]->monInfo = lectures[static_cast<std::size_t>(i)];
        }
        a->InsereAnalyse(e);
        a->TermineAnalyse();
        a->mesEtats |= Affichage::kAnalyseComplete;
        a->Finalise();
        c->SignaleAnalyseFinie();
        c->MetsAnalyseeBis(0);
        a->AfficheApresAnalyse(false);
        // A paragraph begins after a sentence followed by a line break.
        if (debutParagraphe && !affichages.empty()) affichages.back()->mesEtats |= Affichage::kSuiviSaut;
        if (debutParagraphe || ctrl.mesAffichages->Grandeur == 0) a->mesEtats |= Affichage::kDebutParagraphe;
        a->mesEtats |= Affichage::kAffichee;
        a->maPosition = position;
        position += a->maLongueur;
        ctrl.mesAffichages->AjouteFin(a);
        ++ctrl.monNbAffichages;
        ctrl.monNbPhrasesAffichees = ctrl.monNbAffichages;
        affichages.push_back(a);
        return a;
    }

    // A cursor standing on the index-th shown sentence.
    IterListe Curseur(std::size_t index)
    {
        IterListe it(ctrl.mesAffichages);
        void* v = nullptr;
        for (std::size_t i = 0; i <= index; ++i) it.Suivant(&v);
        return it;
    }

    // Unless the corrector's own destructor is to stop the thread, the
    // thread stops and the list empties first.
    ~PhrasesMontrees()
    {
        if (!arreteParLeDestructeur) {
            ctrl.ArreteStatsRepetitions();
            ctrl.mesAffichages->Vide();
        }
    }

    bool arreteParLeDestructeur = false;

    CtrlCorrecteur ctrl;
    std::vector<Affichage*> affichages;
    const CellulePhrase* precedente = nullptr;
    std::int32_t debut = 0;
    std::int32_t position = 0;
};

}  // namespace phrases_montrees
