#pragma once
// Messages and choices records of a shown word made by hand, for the tests
// that read a display record's choices.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "base/containers/Liste.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/app/corrector/ControleurEssai.h"

// A message with its own copy of the text (Mac OS Roman).
struct MessageEssai {
    std::string texte;
    std::string complement;
    typMessageDetection m{};

    MessageEssai(const char* t, std::uint16_t no, std::uint16_t gravite, std::uint16_t indicateurs = 0,
                 std::uint16_t categorie = 0, const char* c = nullptr)
        : texte(t), complement(c != nullptr ? c : "")
    {
        m.monTexte = texte.data();
        m.monTexteComplementaire = c != nullptr ? complement.data() : nullptr;
        m.monNoMessage = no;
        m.maCategorie = categorie;
        m.maGravite = gravite;
        m.mesIndicateurs = indicateurs;
    }
};

// A choices record: n choices, each with its messages and error count.
struct ChoixEssai {
    std::unique_ptr<Liste[]> listes;
    std::vector<std::int16_t> erreurs;
    std::unique_ptr<SouligneLib> souligne;
    sChoixMot choix;

    ChoixEssai(Affichage* a, std::int16_t jeton, int sorte, const std::vector<std::vector<MessageEssai*>>& messages,
               const std::vector<std::int16_t>& nbErreurs)
        : listes(new Liste[messages.size()]), erreurs(nbErreurs), souligne(new SouligneLib(sorte, a, jeton))
    {
        for (std::size_t k = 0; k < messages.size(); ++k)
            for (MessageEssai* m : messages[k]) listes[k].AjouteFin(&m->m);
        choix.monSouligne = souligne.get();
        choix.monNbChoix = static_cast<std::int16_t>(messages.size());
        choix.mesDetections = listes.get();
        choix.mesNbErreurs = erreurs.data();
    }
};

// A displayable one-sentence record of a test controller whose choices
// records the test gives (null: none); the records stay the test's, and the
// record gets its own back at the end. `a` is null when the sentence gave
// no display record.
struct AffichageAChoix {
    explicit AffichageAChoix(const std::string& phrase) : ctrl({phrase})
    {
        while (ctrl.AnalyseProchainePhrase()) {
        }
        a = CtrlCorr::DonneAffichage(ctrl.mesCellules[0]);
        if (a == nullptr) return;
        a->mesEtats = Affichage::kAnalyseComplete;
        choix.assign(static_cast<std::size_t>(a->monNbJetons), nullptr);
        sesChoix = a->mesChoixMots;
        a->mesChoixMots = choix.data();
    }
    ~AffichageAChoix()
    {
        if (a != nullptr) a->mesChoixMots = sesChoix;
    }
    AffichageAChoix(const AffichageAChoix&) = delete;
    AffichageAChoix& operator=(const AffichageAChoix&) = delete;

    RemiseArretEssai remise;
    ControleurEssai ctrl;
    Affichage* a = nullptr;
    std::vector<sChoixMot*> choix;
    sChoixMot** sesChoix = nullptr;
};
