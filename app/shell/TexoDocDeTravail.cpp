/*
 * Opens temporary documents on text that came from elsewhere and sends the result back. Both
 * opening functions go through NouveauDocument, which builds the window and its controls and keeps
 * the document in a process-wide list; the caller receives only the controller. Text arrives from
 * a pasteboard or through metsTexte, and clicSurBoutonFermer returns it by the pasteboard or by
 * the DocExterneCocoa link. FermeDocument raises a flag and closes the window, while the object
 * itself is freed by a later opening.
 */
#include "app/shell/TexoDocDeTravail.h"

#include <iostream>
#include <vector>

#include "app/shell/DAlerte.h"
#include "app/shell/DocExterneCocoa.h"
#include "app/shell/TexteAttribueDeHTML.h"
#include "app/shell/TextesBulles.h"
#include "base/text/ServiceAlertes.h"
#include "connectors/core/AgentTexteur.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/PressePapiers.h"
#include "settings/Prefs.h"

IDocDeTravail::~IDocDeTravail() = default;

namespace {

// The type of RTFD on a pasteboard.
constexpr const char* kTypeRTFDPressePapiers = "com.apple.flat-rtfd";

std::string Localise(const std::string& cle, const std::string& defaut = {})
{
    // With no default given, the key itself is the fallback, so keys double as displayable French
    // text.
    return plat::Paquet::Principal().ChaineLocalisee(cle, defaut.empty() ? cle : defaut);
}

std::string Utf8(const UniChaine& u)
{
    return u.Longueur() == 0 ? std::string() : std::string(u.PreteCString(UniChaine::kCodageUTF8));
}

// The controller handed to the application's core. It refers to the document and the agent without
// owning either; the document owns it, so it must not be used once the document is freed.
class InterfaceDocDeTravail : public IDocDeTravail {
public:
    explicit InterfaceDocDeTravail(TexoDocDeTravail& doc) : monDoc(doc) {}
    std::string DonneIdConnexion() const override { return monDoc.connID(); }
    std::string DonneNomAffiche() const override { return monDoc.displayName(); }
    void MetsTexteur(AgentTexteur* agent) override { monAgent = agent; }
    AgentTexteur* DonneTexteur() const override { return monAgent; }
    std::int32_t DonneLongueurTexte() const override { return monDoc.donneLongueurTexte(); }
    UniChaine DonneTexte() const override { return monDoc.donneTexte(); }
    void Ferme() override { monDoc.FermeDocument(); }
    void MetsActifBoutonFermer(bool actif) override { monDoc.metsActifBoutonFermer(actif); }
    void MetsTitreBoutonFermer(const std::string& titre, int ligne) override
    {
        monDoc.metsTitreBoutonFermer(titre, ligne);
    }
    void MetsIconeTexteur(const std::string& chemin) override { monDoc.metsIconeTexteur(chemin); }
    void MetsTexte(const UniChaine& texte) override { monDoc.metsTexte(texte); }

private:
    TexoDocDeTravail& monDoc;
    AgentTexteur* monAgent = nullptr;
};

// The working documents of the process: they live until the process ends
// or until a later opening finds them closed (never deleted while one of
// their own operations runs).
std::vector<std::unique_ptr<TexoDocDeTravail>>& Documents()
{
    // Allocated and never freed, so no document is destroyed by static destruction at exit.
    static auto* documents = new std::vector<std::unique_ptr<TexoDocDeTravail>>;
    return *documents;
}

TexoDocDeTravail* NouveauDocument(int provenance)
{
    auto& documents = Documents();
    std::erase_if(documents, [](const auto& d) { return d->EstFerme(); });
    // Counts openings, not open documents: the second is "Sans titre 2" even when the first is
    // already closed. The name is set before the window is made, so the window's first title is
    // built from it.
    static int numero = 0;
    auto doc = std::make_unique<TexoDocDeTravail>();
    ++numero;
    doc->MetsNomFichier(numero == 1 ? "Sans titre" : "Sans titre " + std::to_string(numero));
    doc->windowControllerDidLoadNib();
    doc->awakeFromNib();
    // The provenance goes after awakeFromNib, which makes the label it fills.
    doc->setProvenance(provenance);
    if (doc->Fenetre() != nullptr) doc->Fenetre()->OrdonneDevant();
    documents.push_back(std::move(doc));
    return documents.back().get();
}

}  // namespace

TexoDocDeTravail::TexoDocDeTravail(plat::PreferencesUtilisateur* prefs) : TexoDocument(prefs)
{
    // Not saveable: the base class then puts no save question on the close box, no modified mark
    // in the title, and leaves Command-S unhandled.
    MetsEnregistrable(false);
    // Replaces the controller made by the base constructor; the casts to IDocDeTravail in the
    // opening functions rest on this.
    MetsControleur(std::make_unique<InterfaceDocDeTravail>(*this));
}

TexoDocDeTravail::~TexoDocDeTravail() = default;

// Places the controls in the band above the text view, which ends at 460 in a window 500 high; the
// button spans x 440 to 590 of 600. The document keeps plain pointers to them.
void TexoDocDeTravail::awakeFromNib()
{
    if (Fenetre() == nullptr) windowControllerDidLoadNib();
    auto& contenu = Fenetre()->VueContenu();
    monTexteProvenance = &contenu.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                                     plat::ui::Rect{40, 470, 400, 18});
    monTexteProvenance->MetsIdentifiant("provenance");
    monBoutonCopierFermer =
        &contenu.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, plat::ui::Rect{440, 466, 150, 24});
    monBoutonCopierFermer->MetsIdentifiant("copierFermer");
    monBoutonCopierFermer->MetsTitre(Localise("Copier et fermer"));
    monAideBouton = Utf8(DonneTexteBulle(kAideCopierFermer));
    monBoutonCopierFermer->MetsAction([this](plat::ui::Controle&) { clicSurBoutonFermer(); });
    monIconeTexteur = &contenu.AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Etiquette,
                                                                  plat::ui::Rect{10, 470, 18, 18});
    monIconeTexteur->MetsIdentifiant("iconeTexteur");
    // Stays hidden until metsIconeTexteur gives it a picture.
    monIconeTexteur->MetsCachee(true);
    Fenetre()->MetsPeutFermer([this] {
        // canCloseDocument answers before it returns, so the captured reference to this local is
        // still valid; without an answer the window stays open.
        bool peut = false;
        canCloseDocument([&peut](bool oui) { peut = oui; });
        return peut;
    });
}

void TexoDocDeTravail::setProvenance(int provenance)
{
    maProvenance = provenance;
    if (monTexteProvenance == nullptr) return;
    // With untranslated strings, 2 gives "Texte provenant du menu Services". A value outside 1 to
    // 3 leaves the line empty.
    const char* origine = provenance == 1   ? "du Presse-papiers"
                          : provenance == 2 ? "du menu Services"
                          : provenance == 3 ? "du logiciel de courrier"
                                            : nullptr;
    monTexteProvenance->MetsTitre(origine == nullptr ? std::string()
                                                     : Localise("Texte provenant") + " " + Localise(origine));
}

void TexoDocDeTravail::prendsPasteboard(plat::ui::PressePapiers& pb)
{
    using plat::ui::PressePapiers;
    // The order is the preference, and the first readable kind of data present decides: HTML that
    // cannot be converted ends the search with the old text kept, even if RTF is there too. A
    // successful conversion replaces the whole text and puts the insertion point at the start.
    for (const char* type :
         {PressePapiers::kTypeHTML, PressePapiers::kTypeRTF, kTypeRTFDPressePapiers, PressePapiers::kTypeTexte}) {
        const std::optional<std::string> donnees = pb.Donnees(type);
        if (!donnees) continue;
        // The flat form of a package is not read here: the string that a
        // pasteboard gives with it serves instead of an empty document.
        if (std::string(type) == kTypeRTFDPressePapiers) {
            std::clog << "TexoDocDeTravail: the pasteboard's flat RTFD is not read; the next type serves\n";
            continue;
        }
        std::optional<plat::ui::TexteAttribue> texte;
        if (std::string(type) == PressePapiers::kTypeTexte)
            texte = plat::ui::TexteAttribue(*donnees);
        else if (std::string(type) == PressePapiers::kTypeHTML)
            texte = TexteAttribueDeHTML(*donnees, 0, 0);
        else if (std::string(type) == PressePapiers::kTypeRTF)
            texte = plat::ui::ConversionRTF::Lis(*donnees);
        if (!texte) {
            std::clog << "TexoDocDeTravail: the pasteboard's " << type << " data cannot be read as text\n";
            return;
        }
        if (textView != nullptr) {
            textView->Stockage().Remplace(0, static_cast<long>(textView->Stockage().Texte().size()), *texte);
            textView->MetsSelection(0, 0);
        }
        return;
    }
}

void TexoDocDeTravail::metsTexte(const UniChaine& texte)
{
    if (textView == nullptr) return;
    textView->Stockage().Remplace(0, static_cast<long>(textView->Stockage().Texte().size()),
                                  plat::ui::TexteAttribue(Utf8(texte)));
    textView->MetsSelection(0, 0);
}

UniChaine TexoDocDeTravail::donneTexte() const
{
    // Once close() has dropped the view the answer is an empty text, and donneLongueurTexte gives
    // 0.
    if (textView == nullptr) return UniChaine();
    const std::u16string t = textView->Texte();
    return UniChaine(t.data(), static_cast<int>(t.size()));
}

std::int32_t TexoDocDeTravail::donneLongueurTexte() const
{
    return textView != nullptr ? textView->Longueur() : 0;
}

void TexoDocDeTravail::metsIconeTexteur(const std::string& chemin)
{
    if (monIconeTexteur == nullptr) return;
    monIconeTexteur->MetsNomImage(chemin);
    metsVisibleIconeTexteur(true);
}

void TexoDocDeTravail::metsVisibleIconeTexteur(bool visible)
{
    if (monIconeTexteur != nullptr) monIconeTexteur->MetsCachee(!visible);
}

void TexoDocDeTravail::metsActifBoutonFermer(bool actif)
{
    if (monBoutonCopierFermer != nullptr) monBoutonCopierFermer->MetsActif(actif);
}

void TexoDocDeTravail::metsTitreBoutonFermer(const std::string& titre, int ligneAide)
{
    if (monBoutonCopierFermer == nullptr) return;
    // The title is a localisation key with itself as fallback; ligneAide picks the help-text row,
    // such as kAideReporter.
    monBoutonCopierFermer->MetsTitre(Localise(titre));
    monAideBouton = Utf8(DonneTexteBulle(ligneAide));
}

void TexoDocDeTravail::textDidChange()
{
    // The base class marks the document modified first; the button follows only after
    // saisieNotificationTextChange.
    TexoDocument::textDidChange();
    if (monObserveChangements) metsActifBoutonFermer(true);
}

Prefs* TexoDocDeTravail::DonneReglages() const
{
    return mesReglages != nullptr ? mesReglages : Prefs::DonneInstance();
}

void TexoDocDeTravail::clicSurBoutonFermer()
{
    if (maProvenance == 3) {
        if (monDocExterne == nullptr) return;
        int message = 0, information = 0;
        // When the answer is no, message and information say why, and OK reports the corrections
        // all the same; Cancel leaves the document as it is. An information of 0 or less means no
        // explanation, passed on as -1.
        if (monDocExterne->PeutReporter(message, information)) {
            monDocExterne->ReporteCorrections();
            return;
        }
        DemandeAlerte demande{DDialogue::kNiveauAvertissement, DDialogue::kSorteOKAnnuler,
                              DDialogue::MessageStocke(message),
                              information > 0 ? DDialogue::MessageStocke(information) : UniChaine()};
        demande.noMessage = message;
        demande.noExplication = information > 0 ? information : -1;
        if (MontreDemandeAlerte(demande) == DDialogue::kBoutonOK) monDocExterne->ReporteCorrections();
        return;
    }
    // Copy and close.
    auto& pb = plat::ui::PressePapiers::General();
    // The copy comes before the closing, because close() drops the text view. An empty text
    // declares the type but writes no data.
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeRTF});
    if (textView != nullptr && textView->Longueur() > 0)
        pb.MetsDonnees(plat::ui::PressePapiers::kTypeRTF,
                       plat::ui::ConversionRTF::Ecris(textView->Stockage().TexteAvecAttributs()));
    // The agent is told to close its corrector before the document goes away under it.
    if (AgentTexteur* agent = controleur()->DonneTexteur()) agent->FermeCorrecteurVisible();
    Prefs* reglages = DonneReglages();
    if (reglages != nullptr && reglages->nePlusAlerterCopierFermer != 0) {
        FermeDocument();
        return;
    }
    const std::string message = Localise(
        "Le texte a ete copie dans le Presse-papiers. Vous n'avez qu'a le coller dans votre document original.",
        "Le texte a été copié dans le Presse-papiers. Vous n’avez qu’à le coller dans votre document original.");
    // A replacement alert answers at once. With neither a replacement nor a window, the box counts
    // as unticked and the document closes directly.
    if (monAlerteCopie || Fenetre() == nullptr) {
        FinAlerteCopie(monAlerteCopie && monAlerteCopie(message));
        return;
    }
    // A sheet on the window with "OK" and the check box; its end closes.
    monAlerteCopieFeuille = std::make_unique<plat::ui::Alerte>();
    plat::ui::Alerte& alerte = *monAlerteCopieFeuille;
    alerte.MetsStyle(plat::ui::StyleAlerte::Information);
    alerte.MetsMessage(message);
    alerte.AjouteBouton("OK");
    plat::ui::Controle& caseNePlus = alerte.VueContenu().AjouteNouvelle<plat::ui::Controle>(
        plat::ui::GenreControle::Case, plat::ui::Rect{20, 20, 200, 18});
    caseNePlus.MetsIdentifiant(kIdCaseNePlusMontrer);
    caseNePlus.MetsTitre(Localise("Ne plus montrer ce dialogue"));
    // The callback reads the box by reference, which works because monAlerteCopieFeuille still
    // holds the alert when the sheet ends.
    alerte.CommenceFeuilleAlerte(
        *Fenetre(), [this, &caseNePlus](long) { FinAlerteCopie(caseNePlus.Etat() == plat::ui::EtatControle::Allume); });
}

void TexoDocDeTravail::FinAlerteCopie(bool coche)
{
    if (Prefs* reglages = DonneReglages()) reglages->nePlusAlerterCopierFermer = coche ? 1 : 0;
    FermeDocument();
}

void TexoDocDeTravail::canCloseDocument(const std::function<void(bool)>& reponse)
{
    bool peut = true;
    if (isDocumentEdited()) {
        DemandeAlerte demande{DDialogue::kNiveauAvertissement, DDialogue::kSorteOKAnnuler,
                              DDialogue::MessageStocke(kLigneFermerSansReporter), UniChaine()};
        demande.noMessage = kLigneFermerSansReporter;
        peut = MontreDemandeAlerte(demande) == DDialogue::kBoutonOK;
    }
    // The link is closed only once the closing is granted; a refusal keeps it for a later report.
    // The member is cleared before Ferme, so a call coming back into this document finds no link
    // and cannot close it twice.
    if (peut && maProvenance == 3 && monDocExterne != nullptr) {
        DocExterneCocoa* lien = monDocExterne;
        monDocExterne = nullptr;
        lien->Ferme();
    }
    if (reponse) reponse(peut);
}

void TexoDocDeTravail::FermeDocument()
{
    if (estFerme) return;
    // Raised before close(), so a call that comes back while the window closes returns at once.
    estFerme = true;
    close();
}

std::string TexoDocDeTravail::displayName() const
{
    const std::string nom = TexoDocument::displayName();
    const std::string sansTitre = Localise("Untitled", "Sans titre");
    // Only the untitled prefix is exchanged and the number kept: "Sans titre 2" becomes "Document
    // de travail 2". A name with another beginning is returned unchanged.
    if (nom.size() < sansTitre.size() || nom.compare(0, sansTitre.size(), sansTitre) != 0) return nom;
    return Localise(kTypeDocument) + nom.substr(sansTitre.size());
}

IDocDeTravail* OuvreDocDeTravailAvecPressePapiers(int provenance, plat::ui::PressePapiers& pb)
{
    TexoDocDeTravail* doc = NouveauDocument(provenance);
    doc->prendsPasteboard(pb);
    // Filling the text can mark the document modified; clearing the mark lets an untouched
    // document close without a question.
    doc->MetsEdite(false);
    return static_cast<IDocDeTravail*>(doc->controleur());
}

IDocDeTravail* OuvreDocDeTravailAvecDocExterne(int provenance, DocExterneCocoa* lien)
{
    TexoDocDeTravail* doc = NouveauDocument(provenance);
    doc->setDocExterne(lien);
    // Unlike the pasteboard opening, this one lets changes of the text enable the button.
    doc->saisieNotificationTextChange();
    return static_cast<IDocDeTravail*>(doc->controleur());
}

std::vector<TexoDocDeTravail*> DocumentsDeTravailOuverts()
{
    std::vector<TexoDocDeTravail*> ouverts;
    // Closed documents can stay in the list until the next opening, hence the filter. The pointers
    // are borrowed: an opening frees those closed in the meantime.
    for (const auto& d : Documents())
        if (!d->EstFerme()) ouverts.push_back(d.get());
    return ouverts;
}
