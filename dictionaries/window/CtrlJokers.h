#pragma once
// The pattern search: the words matching a pattern with joker characters,
// listed by the query interface's pattern search. A pattern it refuses
// leaves the previous lines, is not searched and gives no state. The
// selected line's definition shows in the side pane.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlJokers : public CtrlDictionnaires {
public:
    // Option bits (0x20 always set).
    static constexpr std::uint32_t kToujours = 0x20;
    static constexpr std::uint32_t kAccents = 0x1;
    static constexpr std::uint32_t kSansFormesFlechies = 0x2;
    static constexpr std::uint32_t kPonctuation = 0x4;

    CtrlJokers(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);
    ~CtrlJokers() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    std::int32_t DonneGenreOuvrage() override;
    std::int32_t DonneGenreAffichage() override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    bool CalculeResultats() override;
    // The text alone is the pattern (the record is not used).
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    void ChangeMotTexte(const UniChaine& texte) override;
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    UniChaine DonneMotParDefaut() override;
    const ListeResultats* DonneListeResultats() override;
    const std::vector<ListeResultats*>* DonneListesResultats() override;
    // Null for a refused pattern.
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // The tab's boxes; a change requires a computation.
    void MetsOptions(bool accents, bool formesFlechies, bool ponctuation);
    std::uint32_t DonneOptions() const { return mesOptions; }
    std::int32_t DonneNbTotal() const { return monNbTotal; }
    bool EstMotifInvalide() const { return estMotifInvalide; }

protected:
    UniChaine monMotif;
    ListeResultats mesResultats;
    std::vector<ListeResultats*> mesListesResultats;
    std::uint32_t mesOptions = kToujours;
    std::int32_t monNbTotal = 0;
    bool estMotifInvalide = false;
};
