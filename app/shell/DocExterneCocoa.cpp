#include "app/shell/DocExterneCocoa.h"

#include <memory>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/IDocDeTravail.h"
#include "app/shell/TexoDocDeTravail.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/UtilAE.h"
#include "platform/appleevents/CodesAE.h"

using plat::CodeQuatreCar;
using plat::typeUnicodeText;
using plat::typeUTF8Text;

namespace {

constexpr plat::OSType kSelection = CodeQuatreCar("sele");
constexpr plat::OSType kContenu = CodeQuatreCar("ctnt");
constexpr plat::OSType kSelectionPublique = CodeQuatreCar("pusl");

DocExterneCocoa::Lanceur& LanceurInstalle()
{
    static DocExterneCocoa::Lanceur lanceur;
    return lanceur;
}

UniChaine TexteUtf8(const AEDesc& desc)
{
    const auto& octets = desc.Donnees();
    return UniChaine(std::string(octets.begin(), octets.end()), UniChaine::kCodageUTF8);
}

UniChaine TexteUnicode(const AEDesc& desc)
{
    UniChaine texte;
    UtilAE::LisUniChaineDescOuVide(desc, texte);
    return texte;
}

}  // namespace

void DocExterneCocoa::MetsLanceur(Lanceur lanceur)
{
    LanceurInstalle() = std::move(lanceur);
}

LienCourriel* DocExterneCocoa::CreeLienCourriel(const plat::ProcessSerialNumber& client, const std::string& fenetre,
                                                bool publique)
{
    auto lien = std::make_unique<DocExterneCocoa>(kProvenanceCourriel);
    lien->InitialiseCible(client, fenetre);
    lien->MetsSelectionPublique(publique);
    // The link owns itself from here (it ends by Ferme).
    return lien.release();
}

DocExterneCocoa::DocExterneCocoa(int provenance) : maProvenance(provenance)
{
    DonneServeurRequetesExternes().AjouteDocExterne(this);
}

DocExterneCocoa::~DocExterneCocoa()
{
    DonneServeurRequetesExternes().EnleveDocExterne(this);
}

void DocExterneCocoa::InitialiseCible(const plat::ProcessSerialNumber& psn, const std::string& nomFenetre)
{
    monPSN = psn;
    monNom = nomFenetre.substr(0, kTailleMaxNom);
    UtilAE::CreeAdresseClient(psn, maCible);
    UtilAE::CreeSpecNomSansConteneur(CodeQuatreCar("cwin"), monNom.c_str(), maFenetre);
    UtilAE::CreeDescNul(monConteneurNul);
}

void DocExterneCocoa::MetsSelectionPublique(bool publique)
{
    if (maProvenance == kProvenanceCourriel) selectionPublique = publique;
}

bool DocExterneCocoa::LisContenu(AEDesc& sortie)
{
    try {
        UtilAE::DonnePropriete(maCible, maFenetre, sortie, kContenu, typeUnicodeText);
        return true;
    } catch (...) {
        return false;
    }
}

void DocExterneCocoa::LisSelectionBrute(AEDesc& sortie)
{
    if (selectionPublique)
        UtilAE::DonnePropriete(maCible, monConteneurNul, sortie, kSelectionPublique, typeUTF8Text);
    else
        UtilAE::DonnePropriete(maCible, maFenetre, sortie, kSelection, typeUTF8Text);
}

bool DocExterneCocoa::LisSelection()
{
    maSelection.Vide();
    if (selectionPublique) {
        // A failure here goes to the request server.
        LisSelectionBrute(maSelection);
    } else {
        try {
            LisSelectionBrute(maSelection);
        } catch (...) {
            return false;
        }
    }
    const AEDesc& d = maSelection;
    if (d.Donnees().empty()) return false;
    if (monDocument != nullptr) monDocument->MetsTexte(TexteUtf8(d));
    return true;
}

bool DocExterneCocoa::LisTexteComplet()
{
    monContenu.Vide();
    if (!LisContenu(monContenu)) return false;
    const AEDesc& d = monContenu;
    if (d.Donnees().empty()) return false;
    if (monDocument != nullptr) monDocument->MetsTexte(TexteUnicode(d));
    return true;
}

void DocExterneCocoa::LisTexte()
{
    texteDeLaSelection = LisSelection();
    if (!texteDeLaSelection) LisTexteComplet();
}

void DocExterneCocoa::MetsIcone()
{
    try {
        plat::DescriptionProcessus description;
        if (monDocument != nullptr && plat::DecrisProcessus(static_cast<pid_t>(monPSN.lowLongOfPSN), description) &&
            !description.cheminExecutable.empty())
            monDocument->MetsIconeTexteur(description.cheminExecutable);
    } catch (...) {
    }
}

void DocExterneCocoa::OuvreDocDeTravail()
{
    if (monDocument != nullptr) return;
    monDocument = OuvreDocDeTravailAvecDocExterne(maProvenance, this);
    if (monDocument == nullptr) return;
    MetsIcone();
    LisTexte();
    monDocument->MetsTitreBoutonFermer("Reporter les corrections", TexoDocDeTravail::kAideReporter);
    monDocument->MetsActifBoutonFermer(false);
    if (LanceurInstalle()) {
        LanceurInstalle()(monDocument);
    } else if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr) {
        app->DonneAppli()->ExecuteCommandeSurDocument(monDocument, 1, 0);
    }
}

bool DocExterneCocoa::PeutReporter(int& ligneMessage, int& ligneInformation)
{
    if (texteDeLaSelection) {
        try {
            StAEDescriptor relue;
            LisSelectionBrute(relue);
            const AEDesc& a = relue;
            const AEDesc& b = maSelection;
            if (a.Donnees().size() == b.Donnees().size() && TexteUtf8(a).Egal(TexteUtf8(b))) return true;
        } catch (...) {
        }
        ligneMessage = kLigneSelectionChangee;
        ligneInformation = kLigneCopierVousMeme;
        return false;
    }
    StAEDescriptor relu;
    if (LisContenu(relu)) {
        const AEDesc& a = relu;
        const AEDesc& b = monContenu;
        if (a.Donnees().size() == b.Donnees().size() && TexteUnicode(a).Egal(TexteUnicode(b))) return true;
    }
    ligneMessage = kLigneTexteChange;
    ligneInformation = 0;
    return false;
}

void DocExterneCocoa::EcrisTexte(plat::OSType propriete)
{
    if (monDocument == nullptr) return;
    try {
        const UniChaine texte = monDocument->DonneTexte();
        std::u16string unites(texte.Vue());
        for (char16_t& c : unites)
            if (c == u'\n') c = u'\r';
        StAEDescriptor donnees;
        UtilAE::CreeDescUniTexte(UniChaine(unites.data(), static_cast<int>(unites.size())), donnees);
        if (selectionPublique)
            UtilAE::MetsPropriete(maCible, monConteneurNul, donnees, kSelectionPublique);
        else
            UtilAE::MetsPropriete(maCible, maFenetre, donnees, propriete);
    } catch (...) {
    }
}

void DocExterneCocoa::AmeneAuPremierPlan()
{
    try {
        UtilAE::EnvoieEvenementSimple(maCible, monConteneurNul, CodeQuatreCar("actv"), CodeQuatreCar("misc"));
    } catch (...) {
    }
}

void DocExterneCocoa::ReporteCorrections()
{
    EcrisTexte(texteDeLaSelection ? kSelection : kContenu);
    AmeneAuPremierPlan();
    try {
        UtilAE::EnvoieEvenementSimple(maCible, maFenetre, CodeQuatreCar("slct"), CodeQuatreCar("misc"));
    } catch (...) {
    }
    Ferme();
}

void DocExterneCocoa::Ferme()
{
    if (monDocument != nullptr) {
        if (AgentTexteur* agent = monDocument->DonneTexteur()) {
            CtrlApp* app = CtrlApp::DonneInstance();
            AppliElvorin* appli = app != nullptr ? app->DonneAppli() : nullptr;
            if (appli == nullptr || appli->CorrecteurExiste(agent->DonneCorrecteur())) agent->FermeCorrecteurVisible();
        }
        IDocDeTravail* document = monDocument;
        monDocument = nullptr;
        document->Ferme();
    }
    delete this;
}
