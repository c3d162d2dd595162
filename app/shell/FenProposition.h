#pragma once
// Proposals under a text field as the user types: the delegate gives them
// (at once or later through metsPropositions), the pop-up shows them in a
// borderless window just under the field's text area, the arrows move in
// the list, Return chooses (Shift-Return or a hidden pop-up chooses the
// typed text, passed as "Forme"), Delete removes a completion with the last
// typed letter. The columns' widths, fonts and the proposals' colours come
// from attribute dictionaries: the pop-up knows nothing of the proposals.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/FenBorderLessProposition.h"
#include "app/shell/PropositionTableView.h"
#include "app/shell/TexoSearchField.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/TexteAttribue.h"

// The attribute keys.
inline constexpr const char* kFPIdentificateur = "FPIdentificateur";
inline constexpr const char* kFPGrandeurColonne = "FPGrandeurColonne";
inline constexpr const char* kFPMasqueRedimensionnement = "FPMasqueRedimensionnement";
inline constexpr const char* kFPPoliceDeCaractere = "FPPoliceDeCaractere";
inline constexpr const char* kFPLargeur = "FPLargeur";
inline constexpr const char* kFPHauteurLigne = "FPHauteurLigne";
inline constexpr const char* kFPCouleur = "FPCouleur";
inline constexpr const char* kFPVedette = "FPVedette";
// The key of the typed text when it is chosen.
inline constexpr const char* kFPForme = "Forme";

// One column: "FPIdentificateur", "FPGrandeurColonne" (a fraction of the
// pop-up's width), "FPMasqueRedimensionnement", "FPPoliceDeCaractere".
struct AttributsColonneProposition {
    std::string identificateur;
    double grandeurColonne = 1;
    int masqueRedimensionnement = 0;
    std::optional<plat::ui::Police> police;
};
// The table: "FPLargeur" (points) and "FPHauteurLigne".
struct AttributsTableProposition {
    std::optional<int> largeur;
    std::optional<double> hauteurLigne;
};
// A proposal: a value per column identifier, "FPCouleur" and "FPVedette".
struct Proposition {
    std::map<std::string, plat::ui::TexteAttribue> valeurs;
    std::optional<plat::ui::Couleur> couleur;
    std::string vedette;
    std::string Valeur(const std::string& cle) const
    {
        auto it = valeurs.find(cle);
        return it == valeurs.end() ? std::string{} : it->second.Texte();
    }
};

class FenProposition;

// Every message is optional (answers false: not implemented).
class DelegueFenProposition {
public:
    virtual ~DelegueFenProposition() = default;
    // The synchronous way: fills the list at once.
    virtual bool fenPropositionADesPropositionsPour(FenProposition&, const std::string&, std::vector<Proposition>&)
    {
        return false;
    }
    // The asynchronous way: answers later through metsPropositions.
    virtual bool fenPropositionDemandeDesPropositionsPour(FenProposition&, const std::string&) { return false; }
    // A choice; `onFerme` (true beforehand) may be cleared to keep the
    // pop-up open.
    virtual bool fenPropositionAChoisitProposition(FenProposition&, const Proposition&, bool& onFerme)
    {
        (void)onFerme;
        return false;
    }
};

// A field's command: the editor's selector names.
inline constexpr const char* kInsereLigne = "insertNewline:";
inline constexpr const char* kDescend = "moveDown:";
inline constexpr const char* kMonte = "moveUp:";
inline constexpr const char* kEffaceArriere = "deleteBackward:";

class FenProposition : public DelegueChampRecherche {
public:
    // The field must stay alive as long as the pop-up; the window is made
    // at once, and the pop-up becomes the field's delegate (a delegate the
    // field had is dropped, with a line in the log).
    FenProposition(TexoSearchField& champ, std::vector<AttributsColonneProposition> attributsColonnes,
                   std::optional<AttributsTableProposition> attributsTable);
    ~FenProposition() override;
    FenProposition(const FenProposition&) = delete;
    FenProposition& operator=(const FenProposition&) = delete;

    void metsDeleguay(DelegueFenProposition* d) { monDeleguay = d; }
    void metsCompleteForme(bool oui) { onCompleteForme = oui; }
    void metsPropositions(std::vector<Proposition> propositions);

    // The table's data source.
    long numberOfRowsInTableView() const { return static_cast<long>(mesDonnees.size()); }
    std::string tableViewObjectValue(int colonne, long rangee) const;
    // The attributed value of a cell as drawn (colours applied).
    plat::ui::TexteAttribue tableViewWillDisplayCell(int colonne, long rangee) const;

    // The field's delegate messages (the field's text has changed; editing
    // ended; a command of the field editor, with the modifiers held; true:
    // the pop-up took it).
    void controlTextDidChange() override;
    void controlTextDidEndEditing() override;
    bool controlTextViewDoCommandBySelector(const std::string& commande, unsigned modificateurs = 0) override;
    // The double click of the list.
    void choisirSelection() { choisirSelectionEnvoieChaine(false); }

    FenBorderLessProposition& fenetre() { return *maFenetre; }
    PropositionTableView& tablePropositions() { return *maTablePropositions; }
    // The widths of the columns.
    const std::vector<double>& largeursColonnes() const { return mesLargeurs; }
    bool estAttachee() const;
    const std::string& vedetteTapee() const { return maVedetteTapee; }
    bool refuseProposition() const { return onRefuseProposition; }

private:
    void arrangeTableViewSelonAttributs();
    void cache();
    void choisirSelectionEnvoieChaine(bool envoieChaine);

    PropositionTableView* maTablePropositions = nullptr;
    TexoSearchField& monChamp;
    std::vector<Proposition> mesDonnees;
    std::vector<AttributsColonneProposition> mesAttributsColonnes;
    std::optional<AttributsTableProposition> mesAttributsTable;
    std::vector<double> mesLargeurs;
    std::string maVedetteTapee;
    bool onCompleteForme = true;
    bool onRefuseProposition = false;
    DelegueFenProposition* monDeleguay = nullptr;
    std::unique_ptr<FenBorderLessProposition> maFenetre;
};
