#pragma once
// The bench of the display record's tests: one sentence of a test
// controller, its display record ready to record analyses, records and
// items made by hand, and the steps that finalise and show them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "tests/app/corrector/ControleurEssai.h"

namespace essai_affichage {
// The sense data of a reading without sense.
const void* const kSansSens = reinterpret_cast<const void*>(std::uintptr_t{1});

// A sentence's display record ready to record analyses.
struct Banc {
    explicit Banc(const std::string& phrase) : ctrl({phrase}), affichage(ctrl.mesCellules[0], &ctrl)
    {
        ctrl.mesCellules[0]->DecoupeEnJetons();
        affichage.PrepareAnalyse();
    }
    Tas* tas() { return affichage.monTasAnalyse; }
    const JetonPhrase& jeton(int i) const { return ctrl.mesCellules[0]->mesJetons[i]; }
    std::string texteJeton(int i) const
    {
        const CellulePhrase* c = ctrl.mesCellules[0];
        return std::string(c->monTexteJetons + c->mesJetons[i].debutCopie,
                           static_cast<std::size_t>(c->mesJetons[i].longueurCopie));
    }

    // A record whose every token has its own plain item.
    sAnalyseEnregistree* Enregistrement(std::uint8_t poids)
    {
        auto* e = new (tas()) sAnalyseEnregistree;
        e->monPoids = poids;
        e->mesAffiches = static_cast<Affiche**>(tas()->Alloue(sizeof(Affiche*) * affichage.monNbJetons));
        for (int i = 0; i < affichage.monNbJetons; ++i) {
            e->mesAffiches[i] = new (tas()) Affiche;
            e->mesAffiches[i]->maDefinition = kSansSens;
        }
        return e;
    }
    // Gives token i an item with a correction of the token (text, blanks,
    // flags) and one message of the given number.
    AfficheErr* Corrige(sAnalyseEnregistree* e, int i, const char* texte, std::int16_t drapeaux = 0,
                        std::uint16_t numero = 314)
    {
        auto* a = new (tas()) AfficheErr;
        a->maDefinition = kSansSens;
        auto* c = new (tas()) sCorrectionMot;
        c->monTexte = const_cast<char*>(texte);
        c->maLongueur = static_cast<std::int16_t>(std::strlen(texte));
        c->monPremierJeton = static_cast<std::int16_t>(i);
        c->monJetonFin = static_cast<std::int16_t>(i + 1);
        c->mesBlancs = jeton(i).espacesApres;
        c->mesDrapeaux = drapeaux;
        a->maCorrection = c;
        a->mesMessages = Messages({numero});
        e->mesAffiches[i] = a;
        return a;
    }
    Liste* Messages(const std::vector<std::uint16_t>& numeros)
    {
        auto* l = new (tas()) Liste(tas());
        for (const std::uint16_t n : numeros) {
            auto* m = new (tas()) typMessageDetection{};
            m->monNoMessage = n;
            m->maGravite = 2;
            l->AjouteFin(m);
        }
        return l;
    }
    std::vector<int> Poids() const
    {
        std::vector<int> p;
        for (Cellule* c = affichage.mesAnalyses->Debut; c != nullptr; c = c->suivant)
            p.push_back(static_cast<sAnalyseEnregistree*>(c->donnee)->monPoids);
        return p;
    }

    RemiseArretEssai remise;
    ControleurEssai ctrl;
    Affichage affichage;
};

// A reading with chosen messages, written form, new-spelling mark,
// indicators and state bit 4.
class MotEssai : public Mot {
public:
    Liste* DonneMessagesDetections(Tas* /*tas*/, bool demande, const typLien* /*lien*/) override
    {
        monDemande = demande;
        return mesMessages;
    }
    bool EstModifie() const override { return estModifie; }
    const char* DonneForme() const override { return maForme.c_str(); }
    std::int32_t DonneNoLexie() const override { return -12; }
    bool AIndicateurs(std::uint64_t masque) const override { return (mesIndicateurs & masque) == masque; }
    bool AEtatBit4() const override { return etatBit4; }

    // The reading of tokens [debut, fin) of the bench's sentence, read as
    // `forme`, with messages of the given numbers.
    void Lis(Banc& b, int debut, int fin, const char* forme, const std::vector<std::uint16_t>& numeros)
    {
        const std::string texte = b.texteJeton(debut);
        Initialise(debut, fin, texte.c_str(), texte.c_str(), static_cast<std::int32_t>(texte.size()), 0, nullptr);
        maForme = forme;
        mesMessages = b.Messages(numeros);
    }

    Liste* mesMessages = nullptr;
    std::uint64_t mesIndicateurs = 0;
    bool etatBit4 = false;
    bool estModifie = true;
    bool monDemande = false;
    std::string maForme;
};

// Finalises the record with the given analyses (lowest weight first).
inline void Finalise(Banc& b, const std::vector<sAnalyseEnregistree*>& analyses)
{
    for (sAnalyseEnregistree* e : analyses) b.affichage.InsereAnalyse(e);
    b.affichage.TermineAnalyse();
    b.affichage.mesEtats |= Affichage::kAnalyseComplete;
    b.affichage.Finalise();
}

inline std::vector<std::vector<int>> Ensembles(const Liste* l)
{
    std::vector<std::vector<int>> v;
    if (l == nullptr) return v;
    for (const Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
        v.emplace_back();
        for (const Cellule* i = static_cast<const Liste*>(c->donnee)->Debut; i != nullptr; i = i->suivant)
            v.back().push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(i->donnee)));
    }
    return v;
}

// Makes the finalised sentence of the bench displayable.
inline void RendsAffichable(Banc& b)
{
    b.ctrl.mesCellules[0]->SignaleAnalyseFinie();
    b.ctrl.mesCellules[0]->MetsAnalyseeBis(0);
    ASSERT_TRUE(b.affichage.EstAffichable());
}

// Gives token i an item with the messages (number, gravity) and no
// correction.
inline AfficheErr* Signale(Banc& b, sAnalyseEnregistree* e, int i, const std::vector<std::pair<int, int>>& messages)
{
    auto* a = new (b.tas()) AfficheErr;
    a->maDefinition = kSansSens;
    a->mesMessages = new (b.tas()) Liste(b.tas());
    for (const auto& [numero, gravite] : messages) {
        auto* m = new (b.tas()) typMessageDetection{};
        m->monNoMessage = static_cast<std::uint16_t>(numero);
        m->maGravite = static_cast<std::uint16_t>(gravite);
        const std::string texte = "Message " + std::to_string(numero) + "\r";
        m->monTexte = b.tas()->CopieChaine(texte.c_str(), texte.size());
        a->mesMessages->AjouteFin(m);
    }
    e->mesAffiches[i] = a;
    return a;
}

}  // namespace essai_affichage
