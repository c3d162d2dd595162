#pragma once
// A working document: an application document holding a text brought from
// the general pasteboard (provenance 1), the Services menu (2) or a
// mail-client message (3), with its origin line, the icon of the text's
// application and one button: copy and close (the corrected text goes back
// to the general pasteboard) or, for a message, report the corrections.
// Closing a modified working document asks first.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/IDocDeTravail.h"
#include "app/shell/TexoDocument.h"

class DocExterneCocoa;
class Prefs;

namespace plat::ui {
class Alerte;
class Controle;
class PressePapiers;
}  // namespace plat::ui

class TexoDocDeTravail : public TexoDocument {
public:
    static constexpr const char* kTypeDocument = "Document de travail";
    static constexpr const char* kNomNib = "TexoDocDeTravail";
    // The help-text rows of the button.
    static constexpr int kAideCopierFermer = 5;
    static constexpr int kAideReporter = 6;
    // The alert-table rows.
    static constexpr int kLigneFermerSansReporter = 93;

    explicit TexoDocDeTravail(plat::PreferencesUtilisateur* prefs = nullptr);
    ~TexoDocDeTravail() override;

    // The window with the origin line, the icon and the button.
    void awakeFromNib();

    void setProvenance(int provenance);
    int provenance() const { return maProvenance; }
    void setDocExterne(DocExterneCocoa* lien) { monDocExterne = lien; }
    DocExterneCocoa* DocExterne() const { return monDocExterne; }

    // The first of HTML, RTF, RTFD and string (a flat RTFD, which is not
    // read, passes to the next); nothing for none.
    void prendsPasteboard(plat::ui::PressePapiers& pb);
    void metsTexte(const UniChaine& texte);
    UniChaine donneTexte() const;
    std::int32_t donneLongueurTexte() const;
    void metsIconeTexteur(const std::string& chemin);
    void metsVisibleIconeTexteur(bool visible);
    void metsActifBoutonFermer(bool actif);
    void metsTitreBoutonFermer(const std::string& titre, int ligneAide);
    // The text view's changes enable the button.
    void saisieNotificationTextChange() { monObserveChangements = true; }

    // The button: report the corrections (a message) or copy and close.
    void clicSurBoutonFermer();
    // Whether the document may close (asks with row 93 when it is
    // edited); the answer goes to `reponse`.
    void canCloseDocument(const std::function<void(bool)>& reponse) override;
    // Closes the document and its window.
    void FermeDocument() override;
    bool EstFerme() const { return estFerme; }
    bool EstFermeDocument() const override { return estFerme; }
    // The button's tool tip.
    const std::string& AideBouton() const { return monAideBouton; }

    std::string displayName() const override;
    void textDidChange() override;

    // The settings read for `nePlusAlerterCopierFermer` (by default the
    // process's).
    void MetsReglages(Prefs* reglages) { mesReglages = reglages; }
    // The copy-and-close alert; answers whether "Ne plus montrer ce
    // dialogue" was ticked. By default a sheet on the window with "OK" and
    // the check box (kIdCaseNePlusMontrer), whose end closes the document.
    using AlerteCopie = std::function<bool(const std::string& message)>;
    void MetsAlerteCopie(AlerteCopie alerte) { monAlerteCopie = std::move(alerte); }
    static constexpr const char* kIdCaseNePlusMontrer = "nePlusMontrer";
    // The copy-and-close sheet while it is up (or after it ended); null.
    plat::ui::Alerte* AlerteCopieFeuille() const { return monAlerteCopieFeuille.get(); }

    // The members, in order.
    plat::ui::Controle* monTexteProvenance = nullptr;
    plat::ui::Controle* monBoutonCopierFermer = nullptr;
    plat::ui::Controle* monIconeTexteur = nullptr;

private:
    Prefs* DonneReglages() const;
    // The end of the copy-and-close alert: the setting takes the box, the
    // document closes.
    void FinAlerteCopie(bool coche);

    int maProvenance = 0;
    DocExterneCocoa* monDocExterne = nullptr;
    Prefs* mesReglages = nullptr;
    AlerteCopie monAlerteCopie;
    std::unique_ptr<plat::ui::Alerte> monAlerteCopieFeuille;
    bool monObserveChangements = false;
    bool estFerme = false;
    std::string monAideBouton;
};

// The two opening functions: a new working document, shown, with the
// provenance and the pasteboard's text or the link; null when none opened.
IDocDeTravail* OuvreDocDeTravailAvecPressePapiers(int provenance, plat::ui::PressePapiers& pb);
IDocDeTravail* OuvreDocDeTravailAvecDocExterne(int provenance, DocExterneCocoa* lien);
// The working documents open (they own themselves until they close).
std::vector<TexoDocDeTravail*> DocumentsDeTravailOuverts();
