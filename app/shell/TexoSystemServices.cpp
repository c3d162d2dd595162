/*
 * Offers a tool to the front application first and falls back to the text on the pasteboard.
 * Correcteur, Dictionnaires and Guides follow one path: ServiceDepuisApplicationActive looks at
 * the front process, and its result decides whether the service stops there or activates this
 * application and opens its own window. A false result is therefore no error but the signal to
 * work locally, possibly with a sub-tool number already filled in. The delegate must be set
 * beforehand, since that local path does nothing without it.
 */
#include "app/shell/TexoSystemServices.h"

#include "app/shell/CtrlApp.h"
#include "app/shell/FenModule.h"
#include "app/shell/ITexoDocument.h"
#include "base/io/DatesEtProcessus.h"
#include "connectors/core/OutilsDemande.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/core/UtilAE.h"
#include "platform/ui/PressePapiers.h"

using plat::CodeQuatreCar;
using plat::OSType;

namespace {

// A pasteboard without a string gives an empty one, so the dictionaries or guides still open, with
// no text.
std::string ChaineDe(const plat::ui::PressePapiers& pp)
{
    return pp.Chaine().value_or(std::string());
}

}  // namespace

TexoSystemServices& TexoSystemServices::Instance()
{
    // Allocated and not deleted, so no destructor runs at exit while other static objects are
    // going away.
    static TexoSystemServices* instance = new TexoSystemServices();
    return *instance;
}

bool TexoSystemServices::ServiceDepuisApplicationActive(std::size_t ligne, plat::ui::PressePapiers& pressePapiers,
                                                        int* numero)
{
    // 1. The tool of the row.
    const OutilDemande& outil = DonneOutilDemande(ligne);
    // Without a finder the default structure says this application is in front, so no event is
    // sent.
    const ProcessusDevant devant = monProcessusDevant ? monProcessusDevant() : ProcessusDevant{};
    // 2. This application in front: the in-process connector, when loaded,
    // gives the sub-tool.
    if (devant.estCetteApplication) {
        if (monModule && numero != nullptr) {
            int sorte = 0;
            DecodeOutilDemande(outil.outil, monModule(outil.outil), sorte, *numero);
        }
        return false;
    }
    // 3. The front process loads its scripting additions, then is asked the
    // services question.
    if (DonneVersionSysteme() <= 0x104F) return false;
    UtilAE::ChargeAdditions(devant.psn);
    AppleEvent reponse;
    OSErr err = plat::noErr;
    // An exception while asking counts as no answer: the service goes on locally.
    try {
        err = UtilAE::DemarreService(devant.psn, reponse);
    } catch (...) {
        return false;
    }
    if (err != plat::noErr || reponse.Elements().empty()) return false;
    // 4. A host served in place: the reply becomes a 'Modu' request.
    if (reponse.Parametre(CodeQuatreCar("txtr")) != nullptr) {
        // The reply is reused as the request: the tool's code becomes its direct object and its
        // other parameters stay.
        reponse.MetsParametre(plat::keyDirectObject, AEDesc::Code(plat::typeEnumerated, outil.outil));
        // The word is optional: if its conversion fails, the request goes out without it.
        if (auto mot = pressePapiers.Chaine()) {
            try {
                AEDesc texte;
                UtilAE::CreeDescTexte(
                    UniChaine(mot->c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman), texte);
                reponse.MetsParametre(CodeQuatreCar("mot "), texte);
            } catch (...) {
            }
        }
        DonneServeurRequetesExternes().LisRequete(CodeQuatreCar("Modu"), reponse);
        if (monDelegue != nullptr) monDelegue->ProgrammeRequeteExterne();
        return true;
    }
    // 5. Else the sub-tool the host asks.
    if (numero != nullptr) {
        const AEDesc* o = reponse.Parametre(CodeQuatreCar("Ouvr"));
        // A code is four bytes; any other size leaves the caller's default number in place.
        if (o != nullptr && o->Donnees().size() == 4) {
            int sorte = 0;
            DecodeOutilDemande(outil.outil, plat::CodeDesDonnees(o->Donnees()), sorte, *numero);
        }
    }
    return false;
}

void TexoSystemServices::Correcteur(plat::ui::PressePapiers& pressePapiers)
{
    // Null because this tool takes no sub-tool number.
    if (ServiceDepuisApplicationActive(kLigneOutilCorrecteur, pressePapiers, nullptr)) return;
    if (monDelegue == nullptr) return;
    monDelegue->Active();
    AppliElvorin* appli = monDelegue->DonneAppli();
    if (appli == nullptr) return;
    if (ITexoDocument* document = appli->OuvreDocumentAvecPressePapiers(pressePapiers.Nom()))
        appli->ExecuteCommandeSurDocument(document, FenModule::kCorrecteur, 0);
}

void TexoSystemServices::Dictionnaires(plat::ui::PressePapiers& pressePapiers)
{
    // The default number, kept unless the front host or the module names another.
    int numero = 1;
    if (ServiceDepuisApplicationActive(kLigneOutilDictionnaires, pressePapiers, &numero)) return;
    if (monDelegue == nullptr) return;
    monDelegue->Active();
    AppliElvorin* appli = monDelegue->DonneAppli();
    if (appli == nullptr) return;
    const std::string mot = ChaineDe(pressePapiers);
    appli->OuvreDictionnaires(numero, UniChaine(mot.c_str(), UniChaine::kCodageUTF8), nullptr, nullptr);
}

void TexoSystemServices::Guides(plat::ui::PressePapiers& pressePapiers)
{
    int numero = 0;
    if (ServiceDepuisApplicationActive(kLigneOutilGuides, pressePapiers, &numero)) return;
    if (monDelegue == nullptr) return;
    monDelegue->Active();
    AppliElvorin* appli = monDelegue->DonneAppli();
    if (appli == nullptr) return;
    const std::string texte = ChaineDe(pressePapiers);
    appli->OuvreGuidesTexte(numero, UniChaine(texte.c_str(), UniChaine::kCodageUTF8));
}
