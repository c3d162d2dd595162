/*
 * Asks a scriptable mail program, through Apple events, for its windows and selected text. Both
 * searches address the program by its process serial number, clear the name first and walk the
 * window list in order, passing over items that cannot be read and floating windows.
 * TrouveMessageACorriger lets the first remaining window's class decide, while
 * TrouveFenetreEtSelection needs the selection and treats the name as optional. A false result
 * follows an alert or a question already shown here, so callers need not add one.
 */
#include "connectors/core/FenetresCourrielleur.h"

#include "base/text/ServiceAlertes.h"
#include "connectors/core/ObjetAE.h"
#include "connectors/core/UtilAE.h"

using plat::CodeQuatreCar;
using plat::OSType;

namespace {

UniChaine Utf8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

constexpr const char* kMessageNonEditable = "Vous devez appeler Elvorin à partir d’un message éditable.";

// Gives false in every case, so a search can show the alert and give up in one return statement.
bool NonEditable()
{
    MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, Utf8(kMessageNonEditable), UniChaine(),
                         TypesDialogue::kSorteOK);
    return false;
}

// The question of a message in HTML: true when the user goes on.
bool ContinueMalgreHTML()
{
    const auto bouton = MessageAlerteChaines(
        static_cast<TypesDialogue::typNiveauDlg>(1),
        Utf8("Ce message est en format html. Ce format sera perdu si vous reportez les corrections à partir "
             "d’Elvorin. Désirez-vous continuer ?"),
        UniChaine(), TypesDialogue::kSorteOuiNon);
    // Only the Yes button goes on; any other result counts as a refusal.
    return bouton == TypesDialogue::kBoutonOui;
}

AEDesc Cible(const plat::ProcessSerialNumber& hote)
{
    AEDesc cible;
    UtilAE::CreeAdresseClient(hote, cible);
    return cible;
}

}  // namespace

bool TrouveMessageACorriger(const plat::ProcessSerialNumber& hote, std::string& nom, bool& selection)
{
    nom.clear();
    selection = false;
    const ObjetAE application(Cible(hote));
    AEDesc fenetres;
    if (!application.DonneFenetres(fenetres)) return NonEditable();
    const long n = ObjetAE::Compte(fenetres);
    // Items are numbered from 1, so the bound is inclusive; an empty list skips the loop and ends
    // in the alert below it.
    for (long i = 1; i <= n; ++i) {
        ObjetAE fenetre(application.DonneCible());
        OSType classe = 0;
        if (!application.DonneItem(fenetres, i, fenetre, classe)) continue;
        if (fenetre.EstFlottant()) continue;
        // For these classes the format matters only when the message is HTML: "cInW" is then
        // refused outright, the other two depend on the user's answer. A message that is not HTML
        // is accepted without a question.
        if (classe == CodeQuatreCar("cDfW") || classe == CodeQuatreCar("cDnW") || classe == CodeQuatreCar("cInW")) {
            if (fenetre.DonneMessage().EstHTML()) {
                if (classe == CodeQuatreCar("cInW")) return NonEditable();
                if (!ContinueMalgreHTML()) return false;
            }
            nom = fenetre.DonneNom();
            return true;
        }
        if (classe == CodeQuatreCar("cwin")) {
            // Set before the selection is read, so it can be true on a false return; it has a
            // meaning only when the function succeeds.
            selection = true;
            UniChaine texte;
            if (!application.DonneTexteSelectionne(texte)) return NonEditable();
            if (texte.EstVide()) {
                MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, Utf8("Il n'y a pas de texte sélectionné."),
                                     Utf8("Vous ne pouvez pas utiliser le correcteur dans ce cas."),
                                     TypesDialogue::kSorteOK);
                return false;
            }
            // This path does not test for HTML, so the question is put for every selection that is
            // not empty.
            return ContinueMalgreHTML();
        }
        if (classe == CodeQuatreCar("wind")) {
            nom = fenetre.DonneNom();
            return true;
        }
        // The search stops at the first window that is not floating, even of another class: a
        // "cDfW" window behind it is not looked at.
        return NonEditable();
    }
    return NonEditable();
}

bool TrouveFenetreEtSelection(const plat::ProcessSerialNumber& hote, std::string& nom, UniChaine& texte)
{
    nom.clear();
    const ObjetAE application(Cible(hote));
    // Read before the windows, since nothing can be done without it. An empty selection that reads
    // well is accepted here, unlike in TrouveMessageACorriger.
    if (!application.DonneTexteSelectionne(texte)) {
        MessageAlerteChaines(TypesDialogue::kNiveauAvertissement, Utf8("La sélection n’a pas le bon format."),
                             UniChaine(), TypesDialogue::kSorteOK);
        return false;
    }
    AEDesc fenetres;
    // The text is already in hand, so a missing window list is no failure; `nom` simply stays
    // empty.
    if (!application.DonneFenetres(fenetres)) return true;
    const long n = ObjetAE::Compte(fenetres);
    for (long i = 1; i <= n; ++i) {
        ObjetAE fenetre(application.DonneCible());
        OSType classe = 0;
        if (!application.DonneItem(fenetres, i, fenetre, classe) || fenetre.EstFlottant()) continue;
        nom = fenetre.DonneNom();
        break;
    }
    return true;
}
