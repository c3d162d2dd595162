#pragma once
// The unknown-word work: shown when the consulted text is no word of the
// dictionaries, or holds several words. It asks the query interface for the
// multi-word results of the text (the items of the dictionaries that bring
// its words together) and shows them as one article, whose links open the
// other works: each link becomes a consultation state of another work that
// the application shows, or the personal dictionary's editor on the text.

#include <cstdint>
#include <memory>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLGenerateurMultiMots.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlMotInconnu : public CtrlDictionnaires {
public:
    // The option values of the personal dictionary's editor opened by a
    // link to add the text.
    static constexpr int kOptionsAjout[6] = {1, 0, 0, 0, 4, 0};

    explicit CtrlMotInconnu(CtrlOuvrages* ctrlOuvrages);
    ~CtrlMotInconnu() override;

    // ---- Operations of the base, in their order
    // The noun of the results (the clipboard's, for a state that shows
    // them); the count is not used.
    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTitreResultats(std::int32_t nb, const EtatAbstrait* etat);
    // «Résultats extraits du presse-papier (N)» after a clipboard search,
    // «Résultats multimots (N)» when results were found, else «Mot
    // inconnu»; N the results' total. The word is not used.
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    // Never listed; gives its place back.
    std::int32_t DonneGenreOuvrage() override;
    std::int32_t DonneGenreAffichage() override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    // The multi-word article of the consulted text, once after each change.
    bool CalculeResultats() override;
    // The text is what is consulted; the record is not kept.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    const UniChaine& DonneTexteArticle() override;
    EtatAbstrait* CreeEtat() override;
    // A state of this work: its clipboard request, and its text and
    // document unless its text is empty; the results computed again. Any
    // other state changes nothing.
    void RestaureEtat(const EtatAbstrait* etat) override;
    // The ten kinds of links of the results article; another kind to the
    // base. A link of those kinds with another field count is accepted and
    // does nothing.
    bool TraiteLien(const UniChaine& lien) override;

    // The next computation takes the text as pasted from the clipboard.
    void DemandePressePapier() { maDemandePressePapier = true; }
    const UniChaine& DonneTexteConsulte() const { return monTexteConsulte; }
    const XMLGenerateurMultiMots* DonneGenerateur() const { return monGenerateur.get(); }
    bool AResultatsPressePapier() const { return mesResultatsPressePapier; }

protected:
    UniChaine monTexteConsulte;
    std::unique_ptr<XMLGenerateurMultiMots> monGenerateur;
    bool maDemandePressePapier = false;
    bool mesResultatsPressePapier = false;
    UniChaine monDocument;
};
